// The curvature variants of the SFE metric (curvature, variation, abnormal-curvature
// test) allocate nothing once warm: they run at every integration point.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "containers/TabOper.h"
#include "containers/Tableau.h"
#include "enums/EnuTypeCL.h"
#include "frame/ParaGlob.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Coordonnee3.h"
#include "kinematics/Met_Sfe1.h"
#include "tensors/ordre2/Tenseur_ns2BB.h"

#include "MetOutilsTest.h"
// the counter of the replaced operator new
#include "NombreAllocations.h"

namespace {

// The second derivatives are constant, 0.6 in x, -0.2 mixed and 0.8 in y, so the patch is curved
// everywhere and no curvature term drops out by symmetry.
Coordonnee3 SurfaceCourbe(double x, double y)
{
  return Coordonnee3(x, y, 0.3 * x * x - 0.2 * x * y + 0.4 * y * y);
}

}  // namespace

TEST(AllocationsCourbureSfe, AucuneUneFoisChaud)
{
  auto para = (ParaGlob::param == nullptr) ? std::make_unique<ParaGlob>(3) : nullptr;
  const double p[6][2] = {{0., 0.}, {1., 0.1}, {0.2, 0.9}, {1.2, 1.0}, {-0.8, 0.8}, {0.8, -0.7}};
  Tableau<Coordonnee3> A(6);
  // The plan positions are halved before the height is computed. Node 2 becomes (0.5, 0.05), with
  // height 0.075 - 0.005 + 0.001 = 0.071.
  for (int j = 0; j < 6; ++j) A(j + 1) = SurfaceCourbe(0.5 * p[j][0], 0.5 * p[j][1]);
  // facet base of the linear triangle, its dual base in the plane; variations arbitrary
  BaseB aiB(3, 2);
  BaseH aiH(3, 2);
  double a[2][3];
  for (int j = 0; j < 3; ++j)
  {
    a[0][j] = A(2)(j + 1) - A(1)(j + 1);
    a[1][j] = A(3)(j + 1) - A(1)(j + 1);
  }
  double g[2][2];
  for (int i = 0; i < 2; ++i)
    for (int k = 0; k < 2; ++k) g[i][k] = a[i][0] * a[k][0] + a[i][1] * a[k][1] + a[i][2] * a[k][2];
  const double det = g[0][0] * g[1][1] - g[0][1] * g[1][0];
  // Inverse of the 2 x 2 metric of the facet. The determinant is nonzero because the first three
  // nodes are not aligned. Combining the facet vectors with these coefficients gives the dual
  // vectors, which stay in the facet plane.
  const double gi[2][2] = {{g[1][1] / det, -g[0][1] / det}, {-g[1][0] / det, g[0][0] / det}};
  for (int al = 0; al < 2; ++al)
    for (int j = 0; j < 3; ++j)
    {
      aiB.CoordoB(al + 1)(j + 1) = a[al][j];
      aiH.CoordoH(al + 1)(j + 1) = gi[al][0] * a[0][j] + gi[al][1] * a[1][j];
    }
  // Eighteen variations, one for each of the three coordinates of the six nodes.
  Tableau<BaseB> daiB(18, BaseB(3, 2, 0.01));
  Tableau<BaseH> daiH(18, BaseH(3, 2, -0.02));
  Tableau<EnuTypeCL> type(3, RIEN_TYPE_CL);
  // One edge gets a tangent condition so that the variants also receive a case other than the free
  // edge.
  type(2) = TANGENTE_CL;
  Tableau<Coordonnee3> vplan(3, Coordonnee3(0.1, -0.2, 1.));

  struct Variante
  {
    Enum_interpol interpol;
    Met_Sfe1::Pt_courbure c;
    Met_Sfe1::Pt_dcourbure dc;
    Met_Sfe1::Pt_test_courbure_anormale t;
  };
  const Variante variantes[] = {
      {SFE1, &Met_Sfe1::Courbure1, &Met_Sfe1::Dcourbure1, &Met_Sfe1::Test_courbure_anormale1},
      {SFE1, &Met_Sfe1::Courbure2, &Met_Sfe1::Dcourbure2, &Met_Sfe1::Test_courbure_anormale2},
      {SFE2, &Met_Sfe1::Courbure3, &Met_Sfe1::Dcourbure3, &Met_Sfe1::Test_courbure_anormale3},
      {SFE3, &Met_Sfe1::Courbure4, &Met_Sfe1::Dcourbure4, &Met_Sfe1::Test_courbure_anormale4},
  };
  Met_Sfe1 met(mettest::Disposition(6, 3), 2, Liste({igiB_0}), SFE1, 3);
  Tenseur_ns2BB b;
  TabOper<Tenseur_ns2BB> db(18);
  int k = 0;
  for (const Variante& v : variantes)
  {
    ++k;
    auto Appels = [&] {
      // The order counts: the variation takes the curvature b just computed. All results go into
      // objects made outside the lambda, except the local c.
      const Tenseur_ns2BB c = (met.*v.c)(A, aiB, aiH, type, vplan);
      b = c;
      (met.*v.dc)(A, aiB, daiB, aiH, daiH, b, db, type, vplan);
      return (met.*v.t)(1e-10, A, aiB, aiH);
    };
    // Sizes the storage of this variant. Three further rounds must then add nothing, so growth
    // that shows only on a later call is also caught.
    Appels();
    const long avant = kvtest::nb_allocations;
    for (int n = 0; n < 3; ++n) Appels();
    EXPECT_EQ(kvtest::nb_allocations - avant, 0) << "variant " << k;
    // Rules out a zero count obtained with unusable results, by looking at the first curvature
    // term and the last variation.
    EXPECT_TRUE(std::isfinite(b(1, 1)) && std::isfinite(db(18)(2, 2))) << "variant " << k;
  }
}
