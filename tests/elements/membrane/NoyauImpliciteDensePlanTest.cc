// The dense kernel of the implicit loop for the plane elements in a 2D space and the
// membranes in a 3D space, against the general loop: the same residual to the last bit, the
// same tangent to round-off, for every triangle and quadrangle kind, in plane strain and in
// plane stress (where the thickness follows the stress and its variation enters the
// tangent), on a skew element under a large, non-homogeneous deformation (a membrane lifted
// out of its plane node by node), allocating nothing once warm; and the kernel's tangent
// against central differences.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "BoucleImpliciteGenerale.h"
#include "MembEssai.h"
#include "NombreAllocations.h"
#include "laws/elastic/Loi_iso_elas2D_C.h"
#include "laws/elastic/Loi_iso_elas2D_D.h"
#include "tensors/ordre2/TenseurBB.h"

namespace noyau_dense_plan {

using namespace membtest;

// A stretch with shear and rotation, then every node moved on its own (in a 3D space, out
// of the membrane's plane too).
void Deformation_essai(Patch& p)
{
  Transfo T;
  if (p.dim == 3)
  {
    T.F = {{{1.12, 0.09, 0.03}, {-0.07, 0.91, 0.05}, {0.04, -0.02, 1.06}}};
    T.c = {0.02, -0.01, 0.03};
  }
  else
  {
    T.F = {{{1.12, 0.09, 0.}, {-0.07, 0.91, 0.}, {0., 0., 1.}}};
    T.c = {0.02, -0.01, 0.};
  }
  p.Deforme(T);
  for (size_t k = 0; k < p.noeuds.size(); k++)
  {
    Coordonnee c = *p.noeuds[k]->Coord2();
    c(1) += 0.02 * std::sin(1. + 3. * k);
    c(2) += 0.017 * std::cos(2. + k);
    if (p.dim == 3) c(3) += 0.025 * std::sin(0.5 + 2. * k);
    p.noeuds[k]->Change_coord2(c);
  }
}

struct Cas
{
  const Genre* genre;
  bool contraintes_planes;
};

std::vector<Cas> Tous_les_cas()
{
  std::vector<Cas> c;
  for (const Genre& g : Genres())
    for (bool cp : {false, true}) c.push_back({&g, cp});
  return c;
}

std::string Nom(const ::testing::TestParamInfo<Cas>& i)
{
  return std::string(i.param.genre->nom) + (i.param.contraintes_planes ? "_CP" : "_DP");
}

// The dense and the general loop on one element of the case's kind, in the space of the
// test program.
void Compare_les_boucles(const Cas& c)
{
  Prototypes();
  Loi_iso_elas2D_D loi_dp{membtest::E_essai, membtest::nu_essai};
  Loi_iso_elas2D_C loi_cp{membtest::E_essai, membtest::nu_essai};
  const Genre& g = *c.genre;
  Patch p(g, Coins_un(g.triangle), 0.3,
          c.contraintes_planes ? static_cast<LoiAbstraiteGeneral&>(loi_cp) : loi_dp);
  Deformation_essai(p);
  ElemMemb2D& e = *p.elements[0];
  // the first computation stores the metric at 0 and t: both loops then start alike
  kvtest::Calcule_implicite(e, p.pa, false);
  const kvtest::ResiduTangente general = kvtest::Calcule_implicite(e, p.pa, false);
  // the dense loop leaves the points' strain variations as they were
  TenseurBB& d_eps1 = *e.don_com().var_epsBB(1);
  d_eps1.t[0] = 7.;
  const kvtest::ResiduTangente dense = kvtest::Calcule_implicite(e, p.pa, true);
  EXPECT_EQ(d_eps1.t[0], 7.);
  // once warm, the element's pass allocates nothing
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { e.Calcul_implicit(p.pa); }), 0);
  if (c.contraintes_planes) { EXPECT_NE(e.EpaisseurMoyenne(TEMPS_tdt), 0.3); }  // the thickness did follow
  ASSERT_EQ(general.R.Taille(), p.dim * g.nbne());
  EXPECT_LT(kvtest::Ecart_dense_general(general, dense), 1e-13);
  // the stress of the points is the law's, whichever loop
  EXPECT_GT(std::fabs(e.Pt_integ_meca()(1).SigHH_const()(1, 1)), 1.);
}

class NoyauDensePlan : public ::testing::TestWithParam<Cas>
{
 protected:
  void SetUp() override { Dimension(2); }
};

TEST_P(NoyauDensePlan, MemeResiduMemeTangenteQueLaBoucleGenerale) { Compare_les_boucles(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Plan2D, NoyauDensePlan, ::testing::ValuesIn(Tous_les_cas()), Nom);

class NoyauDenseMembrane : public ::testing::TestWithParam<Cas>
{
 protected:
  void SetUp() override { Dimension(3); }
};

TEST_P(NoyauDenseMembrane, MemeResiduMemeTangenteQueLaBoucleGenerale) { Compare_les_boucles(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Membranes3D, NoyauDenseMembrane, ::testing::ValuesIn(Tous_les_cas()), Nom);

// The kernel's tangent is the derivative of its residual (the thickness following the
// stress in plane stress), in the space of the test program: a quadratic quadrangle and a
// cubic triangle.
void Tangente_differences_centrees()
{
  Prototypes();
  for (const char* nom : {"QuadQCom", "TriaCub"})
    for (bool cp : {false, true})
    {
      SCOPED_TRACE(std::string(nom) + (cp ? " CP" : " DP"));
      Loi_iso_elas2D_D loi_dp(membtest::E_essai, membtest::nu_essai);
      Loi_iso_elas2D_C loi_cp(membtest::E_essai, membtest::nu_essai);
      const Genre& g = G(nom);
      Patch p(g, Coins_un(g.triangle), 0.3, cp ? static_cast<LoiAbstraiteGeneral&>(loi_cp) : loi_dp);
      Deformation_essai(p);
      ElemMemb2D& e = *p.elements[0];
      const Mat_pleine K = *e.Calcul_implicit(p.pa).raid;
      const int d = p.dim;
      const int n = d * g.nbne();
      const double h = 1e-6;
      double ecart = 0., maxi = 0.;
      for (int l = 1; l <= n; l++)
      {
        Noeud& nd = *p.noeuds[p.connexion[0][(l - 1) / d]];
        const int c = (l - 1) % d + 1;
        const Coordonnee x = *nd.Coord2();
        Coordonnee y = x;
        y(c) += h;
        nd.Change_coord2(y);
        const Vecteur Rp = *e.Calcul_implicit(p.pa).res;
        y(c) = x(c) - h;
        nd.Change_coord2(y);
        const Vecteur Rm = *e.Calcul_implicit(p.pa).res;
        nd.Change_coord2(x);
        for (int k = 1; k <= n; k++)
        {
          const double df = -(Rp(k) - Rm(k)) / (2. * h);  // residual = minus internal forces
          ecart = std::max(ecart, std::fabs(df - K(k, l)));
          maxi = std::max(maxi, std::fabs(K(k, l)));
        }
      }
      ASSERT_GT(maxi, 0.);
      EXPECT_LT(ecart / maxi, 1e-6);
    }
}

TEST(NoyauDensePlanTangente, EgaleLesDifferencesCentreesDuResidu)
{
  Dimension(2);
  Tangente_differences_centrees();
}

TEST(NoyauDenseMembraneTangente, EgaleLesDifferencesCentreesDuResidu)
{
  Dimension(3);
  Tangente_differences_centrees();
}

}  // namespace noyau_dense_plan
