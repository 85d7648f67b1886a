// Curvature variants of the SFE metric on six-point patches: flat, spherical and
// cylindrical patches, border edges, the edge conditions of variant 4, the variations
// against central differences of the curvature, and the abnormal-curvature tests.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "KvTestSupport.h"
#include "MetOutilsTest.h"
#include "Resolin/ErrResolve_system_lineaire.h"
#include "Resolin/Mat_pleine.h"
#include "containers/TabOper.h"
#include "frame/ParaGlob.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Coordonnee3.h"
#include "geometry/Vecteur.h"
#include "kinematics/Met_Sfe1.h"
#include "tensors/ordre2/Tenseur_ns2BB.h"

namespace {

// One variant: its three members, and whether its tensor is symmetric by construction.
struct Variante
{
  const char* nom;
  Met_Sfe1::Pt_courbure courbure;
  Met_Sfe1::Pt_dcourbure dcourbure;
  Met_Sfe1::Pt_test_courbure_anormale test;
  bool symetrique;
};

const Variante variantes[] = {
    {"1", &Met_Sfe1::Courbure1, &Met_Sfe1::Dcourbure1, &Met_Sfe1::Test_courbure_anormale1, true},
    {"2", &Met_Sfe1::Courbure2, &Met_Sfe1::Dcourbure2, &Met_Sfe1::Test_courbure_anormale2, false},
    {"3", &Met_Sfe1::Courbure3, &Met_Sfe1::Dcourbure3, &Met_Sfe1::Test_courbure_anormale3, false},
    {"4", &Met_Sfe1::Courbure4, &Met_Sfe1::Dcourbure4, &Met_Sfe1::Test_courbure_anormale4, true},
};

void PrintTo(const Variante& v, std::ostream* os) { *os << "variant " << v.nom; }

using Surface = std::function<Coordonnee3(double, double)>;

// Facet of the linear triangle A1 A2 A3: a_1 = A2 - A1, a_2 = A3 - A1, the dual base in
// the facet plane, and their variations for the nbddl position dof (vertex k: dof
// 3 (k-1) + c; the other nodes do not move the facet).
struct Facette
{
  BaseB aiB{3, 2};
  BaseH aiH{3, 2};
  Tableau<BaseB> daiB;
  Tableau<BaseH> daiH;

  Facette(const Tableau<Coordonnee3>& A, int nbddl) : daiB(nbddl, BaseB(3, 2, 0.)), daiH(nbddl, BaseH(3, 2, 0.))
  {
    double a[2][3], g[2][2], gi[2][2];
    for (int j = 0; j < 3; ++j)
    {
      a[0][j] = A(2)(j + 1) - A(1)(j + 1);
      a[1][j] = A(3)(j + 1) - A(1)(j + 1);
    }
    Metrique(a, g, gi);
    for (int al = 0; al < 2; ++al)
      for (int j = 0; j < 3; ++j)
      {
        aiB.CoordoB(al + 1)(j + 1) = a[al][j];
        aiH.CoordoH(al + 1)(j + 1) = gi[al][0] * a[0][j] + gi[al][1] * a[1][j];
      }
    for (int q = 1; q <= std::min(nbddl, 9); ++q)
    {
      const int m = (q - 1) / 3 + 1, c = (q - 1) % 3;
      double da[2][3] = {{0., 0., 0.}, {0., 0., 0.}};
      da[0][c] = (m == 2) ? 1. : (m == 1 ? -1. : 0.);
      da[1][c] = (m == 3) ? 1. : (m == 1 ? -1. : 0.);
      double dg[2][2];
      for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 2; ++k)
        {
          dg[i][k] = 0.;
          for (int j = 0; j < 3; ++j) dg[i][k] += da[i][j] * a[k][j] + a[i][j] * da[k][j];
        }
      double dgi[2][2];
      for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 2; ++k)
        {
          dgi[i][k] = 0.;
          for (int l = 0; l < 2; ++l)
            for (int n = 0; n < 2; ++n) dgi[i][k] -= gi[i][l] * dg[l][n] * gi[n][k];
        }
      for (int al = 0; al < 2; ++al)
        for (int j = 0; j < 3; ++j)
        {
          daiB(q).CoordoB(al + 1)(j + 1) = da[al][j];
          daiH(q).CoordoH(al + 1)(j + 1) =
              dgi[al][0] * a[0][j] + dgi[al][1] * a[1][j] + gi[al][0] * da[0][j] + gi[al][1] * da[1][j];
        }
    }
  }
  static void Metrique(const double a[2][3], double g[2][2], double gi[2][2])
  {
    for (int i = 0; i < 2; ++i)
      for (int k = 0; k < 2; ++k) g[i][k] = a[i][0] * a[k][0] + a[i][1] * a[k][1] + a[i][2] * a[k][2];
    const double det = g[0][0] * g[1][1] - g[0][1] * g[1][0];
    gi[0][0] = g[1][1] / det;
    gi[1][1] = g[0][0] / det;
    gi[0][1] = gi[1][0] = -g[0][1] / det;
  }
  double a(int i, int j) const { return aiB(i).ScalBB(aiB(j)); }
};

// A metric whose facet has nb_facette nodes (the curvature members read only that count).
struct MetriqueCourbure
{
  std::unique_ptr<ParaGlob> para = (ParaGlob::param == nullptr) ? std::make_unique<ParaGlob>(3) : nullptr;
  Met_Sfe1 met;
  explicit MetriqueCourbure(int nb_facette = 3, Enum_interpol interpol = SFE1)
    : met(mettest::Disposition(nb_facette + 3, 3), 2, Liste({igiB_0}), interpol, nb_facette)
  {
  }
};

// Edge conditions: none, or TANGENTE_CL on one edge with its direction.
struct Conditions
{
  Tableau<EnuTypeCL> type{3, RIEN_TYPE_CL};
  Tableau<Coordonnee3> vplan{3, Coordonnee3()};
};

// Shapes of patch: vertices and outer nodes at natural points (x, y) scaled by h.
enum Forme
{
  IRREGULIER,   // a general triangle, outer nodes anywhere across each edge
  PARALLELE,    // a general triangle, outer node across edge i at Q + R - P
  EQUILATERAL   // an equilateral triangle and its mirror images across the edges
};

// Patch of a parametrised surface S(x, y); sans_voisin[i] puts vertex i in the outer slot
// of edge i (no neighbour).
Tableau<Coordonnee3> Nappe(const Surface& S, double h, const bool sans_voisin[3] = nullptr, Forme forme = IRREGULIER)
{
  const double r3 = std::sqrt(3.);
  const double p[3][6][2] = {
      {{0., 0.}, {1., 0.15}, {0.25, 0.9}, {1.3, 1.0}, {-0.7, 0.8}, {0.8, -0.6}},
      {{0., 0.}, {1., 0.15}, {0.25, 0.9}, {1.25, 1.05}, {-0.75, 0.75}, {0.75, -0.75}},
      {{0., 0.}, {1., 0.}, {0.5, 0.5 * r3}, {1.5, 0.5 * r3}, {-0.5, 0.5 * r3}, {0.5, -0.5 * r3}}};
  Tableau<Coordonnee3> A(6);
  for (int j = 0; j < 6; ++j) A(j + 1) = S(h * p[forme][j][0], h * p[forme][j][1]);
  if (sans_voisin)
    for (int i = 1; i <= 3; ++i)
      if (sans_voisin[i - 1]) A(3 + i) = A(i);
  return A;
}

Coordonnee3 Plan(double x, double y) { return Coordonnee3(0.3 + x + 0.2 * y, -0.1 + 0.4 * x + y, 0.5 * x - 0.7 * y); }

// A general curved surface, tilted.
Coordonnee3 Bosse(double x, double y)
{
  const double z = 0.3 * x * x - 0.25 * x * y + 0.5 * y * y + 0.1 * x * x * y;
  return Coordonnee3(x + 0.1 * z, y - 0.2 * z, z + 0.05 * x);
}

// Sphere of radius R tangent to the plane z = 0 at the origin, centre on +z: the facet
// normal (x right-handed) points to the centre.
Surface Sphere(double R)
{
  return [R](double x, double y) { return Coordonnee3(x, y, R - std::sqrt(R * R - x * x - y * y)); };
}

// Cylinder of radius R whose axis is the direction (cos t, sin t) of the plane z = 0,
// lifted by R and tangent to the plane.
Surface Cylindre(double R, double t)
{
  return [R, t](double x, double y) {
    const double s = -std::sin(t) * x + std::cos(t) * y;  // across the axis
    return Coordonnee3(x, y, R - std::sqrt(R * R - s * s));
  };
}

// b_ab: the largest |b_ab - expected_ab| over the four components.
double Ecart(const Tenseur_ns2BB& b, const std::function<double(int, int)>& attendu)
{
  double e = 0.;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) e = std::fmax(e, std::fabs(b(i, j) - attendu(i, j)));
  return e;
}

// Eigenvalues of the mixed tensor a^ac b_cb (b symmetrised), in increasing order.
void Principales(const Tenseur_ns2BB& b, const Facette& f, double& k1, double& k2)
{
  const double g11 = f.a(1, 1), g12 = f.a(1, 2), g22 = f.a(2, 2);
  const double det = g11 * g22 - g12 * g12;
  const double h11 = g22 / det, h22 = g11 / det, h12 = -g12 / det;
  const double s12 = 0.5 * (b(1, 2) + b(2, 1));
  const double m11 = h11 * b(1, 1) + h12 * s12, m12 = h11 * s12 + h12 * b(2, 2);
  const double m21 = h12 * b(1, 1) + h22 * s12, m22 = h12 * s12 + h22 * b(2, 2);
  const double tr = m11 + m22, dt = m11 * m22 - m12 * m21;
  const double r = std::sqrt(std::fmax(0., tr * tr / 4. - dt));
  k1 = tr / 2. - r;
  k2 = tr / 2. + r;
}

Tenseur_ns2BB Courbure(Met_Sfe1& met, const Variante& v, const Tableau<Coordonnee3>& A,
                       const Conditions& cl = Conditions())
{
  const Facette f(A, 3 * (met.NbNoeudFacette() + 3));
  return (met.*v.courbure)(A, f.aiB, f.aiH, cl.type, cl.vplan);
}

// The variation of the variant against central differences of its curvature, for every
// position dof moving one patch point (the bases follow the vertices). Also checks that
// the variation writes the curvature of the curvature operation.
void VerifieVariation(Met_Sfe1& met, const Variante& v, const Tableau<Coordonnee3>& A, const Conditions& cl,
                      double tol)
{
  const int nbf = met.NbNoeudFacette();
  const int nbddl = 3 * (nbf + 3);
  const Facette f(A, nbddl);
  Tenseur_ns2BB b(99.);
  TabOper<Tenseur_ns2BB> db(nbddl, Tenseur_ns2BB(99.));
  (met.*v.dcourbure)(A, f.aiB, f.daiB, f.aiH, f.daiH, b, db, cl.type, cl.vplan);
  const Tenseur_ns2BB b0 = (met.*v.courbure)(A, f.aiB, f.aiH, cl.type, cl.vplan);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(b(i, j), b0(i, j)) << "variant " << v.nom;
  const double h = 1e-6;
  for (int q = 1; q <= nbddl; ++q)
  {
    const int noeud = (q - 1) / 3 + 1, c = (q - 1) % 3 + 1;
    // the patch point of that node: vertices 1..3, outer node nbf + k in slot 3 + k
    int point = 0;
    if (noeud <= 3) point = noeud;
    else if (noeud > nbf) point = 3 + noeud - nbf;
    if (point == 0)
    {
      // a mid-side node of a six-node facet moves none of the patch points
      if (v.courbure == &Met_Sfe1::Courbure4)
      {
        for (int i = 1; i <= 2; ++i)
          for (int j = 1; j <= 2; ++j) EXPECT_EQ(db(q)(i, j), 0.) << "dof " << q;
      }
      continue;
    }
    // an outer slot without neighbour holds the vertex: no dof of its own
    const bool repete = point > 3 && A(point) == A(point - 3);
    Tenseur_ns2BB bp, bm;
    if (!repete)
    {
      Tableau<Coordonnee3> Ap(A), Am(A);
      Ap(point)(c) += h;
      Am(point)(c) -= h;
      // a vertex repeated in an outer slot moves with it
      for (int k = 4; k <= 6; ++k)
        if (point <= 3 && A(k) == A(point))
        {
          Ap(k) = Ap(point);
          Am(k) = Am(point);
        }
      const Facette fp(Ap, nbddl), fm(Am, nbddl);
      bp = (met.*v.courbure)(Ap, fp.aiB, fp.aiH, cl.type, cl.vplan);
      bm = (met.*v.courbure)(Am, fm.aiB, fm.aiH, cl.type, cl.vplan);
    }
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j)
      {
        const double num = (bp(i, j) - bm(i, j)) / (2. * h);
        EXPECT_NEAR(db(q)(i, j), num, tol * std::fmax(1., std::fabs(num)))
            << "variant " << v.nom << " dof " << q << " component " << i << j;
      }
  }
}

}  // namespace

class CourbureSfe : public ::testing::TestWithParam<Variante>
{
};

INSTANTIATE_TEST_SUITE_P(Variantes, CourbureSfe, ::testing::ValuesIn(variantes),
                         [](const ::testing::TestParamInfo<Variante>& i) { return std::string("V") + i.param.nom; });

TEST_P(CourbureSfe, PlanEtFacetteIsoleeDonnentZero)
{
  MetriqueCourbure m;
  const Variante& v = GetParam();
  const bool aucun[3] = {true, true, true};
  const bool un[3] = {false, true, false};
  for (const bool* sv : {static_cast<const bool*>(nullptr), un, aucun})
  {
    const Tableau<Coordonnee3> A = Nappe(Plan, 0.7, sv);
    const Tenseur_ns2BB b = Courbure(m.met, v, A);
    EXPECT_LT(Ecart(b, [](int, int) { return 0.; }), 1e-13) << "variant " << v.nom;
  }
  // an isolated facet of a curved surface: no information on the curvature
  const Tenseur_ns2BB b = Courbure(m.met, v, Nappe(Sphere(2.), 0.5, aucun));
  EXPECT_LT(Ecart(b, [](int, int) { return 0.; }), 1e-14) << "variant " << v.nom;
}

TEST_P(CourbureSfe, SphereDonneLaMetriqueSurR)
{
  MetriqueCourbure m;
  const Variante& v = GetParam();
  const double R = 3.;
  // Consistency needs a regular patch: variant 1 reads the angle of the facet normals
  // over the distance of the centroids (right when they are the circumcentres, on
  // equilateral triangles), variants 2 and 3 place the edge normals at fixed points
  // (right when the neighbours complete parallelograms); variant 4 fits any patch.
  const bool v1 = v.courbure == &Met_Sfe1::Courbure1, v4 = v.courbure == &Met_Sfe1::Courbure4;
  for (Forme forme : {EQUILATERAL, PARALLELE, IRREGULIER})
  {
  if ((forme == PARALLELE && v1) || (forme == IRREGULIER && !v4)) continue;
  double ecart_precedent = 0.;
  for (double h : {0.4, 0.2, 0.1, 0.05})
  {
    const Tableau<Coordonnee3> A = Nappe(Sphere(R), h, nullptr, forme);
    const Facette f(A, 18);
    const Tenseur_ns2BB b = Courbure(m.met, v, A);
    // relative to the size of a_ab / R
    const double echelle = f.a(1, 1) / R;
    const double ecart = Ecart(b, [&](int i, int j) { return f.a(i, j) / R; }) / echelle;
    EXPECT_LT(ecart, 0.1) << "variant " << v.nom << " shape " << forme << " h " << h;
    if (ecart_precedent > 0.)
    {
      EXPECT_LT(ecart, 0.75 * ecart_precedent) << "variant " << v.nom << " shape " << forme << " h " << h;
    }
    ecart_precedent = ecart;
    if (v.symetrique)
    {
      EXPECT_DOUBLE_EQ(b(1, 2), b(2, 1));
    }
  }
  }
}

TEST_P(CourbureSfe, CylindreDonneUneSeuleCourburePrincipale)
{
  MetriqueCourbure m;
  const Variante& v = GetParam();
  const double R = 2.;
  // the patches on which each variant is consistent (see the sphere); variant 1 places
  // the facet normals of a cylinder at the middle of their extent across the axis, not at
  // the centroids: only the mean curvature comes out right
  const bool v1 = v.courbure == &Met_Sfe1::Courbure1, v4 = v.courbure == &Met_Sfe1::Courbure4;
  for (Forme forme : {EQUILATERAL, PARALLELE, IRREGULIER})
    for (double t : {0., 0.7, 2.})
    {
      if ((forme == PARALLELE && v1) || (forme == IRREGULIER && !v4)) continue;
      const Tableau<Coordonnee3> A = Nappe(Cylindre(R, t), 0.02, nullptr, forme);
      const Facette f(A, 18);
      double k1, k2;
      Principales(Courbure(m.met, v, A), f, k1, k2);
      EXPECT_NEAR(k1 + k2, 1. / R, 0.02 / R) << "variant " << v.nom << " shape " << forme << " axis " << t;
      if (v1) continue;
      EXPECT_NEAR(k1, 0., 0.02 / R) << "variant " << v.nom << " shape " << forme << " axis " << t;
      EXPECT_NEAR(k2, 1. / R, 0.02 / R) << "variant " << v.nom << " shape " << forme << " axis " << t;
    }
}

TEST_P(CourbureSfe, VariationEgaleAuxDifferencesCentrees)
{
  MetriqueCourbure m;
  const Variante& v = GetParam();
  const bool un[3] = {false, false, true};
  VerifieVariation(m.met, v, Nappe(Bosse, 0.8), Conditions(), 1e-6);
  VerifieVariation(m.met, v, Nappe(Sphere(1.5), 0.3), Conditions(), 1e-6);
  // a border edge: the dof of its outer slot get nothing
  VerifieVariation(m.met, v, Nappe(Bosse, 0.8, un), Conditions(), 1e-6);
}

TEST_P(CourbureSfe, BordSansVoisin)
{
  MetriqueCourbure m;
  const Variante& v = GetParam();
  const bool un[3] = {true, false, false};
  const Tableau<Coordonnee3> A = Nappe(Bosse, 0.5, un);
  const Facette f(A, 18);
  Tenseur_ns2BB b;
  TabOper<Tenseur_ns2BB> db(18, Tenseur_ns2BB(7.));
  Conditions cl;
  (m.met.*v.dcourbure)(A, f.aiB, f.daiB, f.aiH, f.daiH, b, db, cl.type, cl.vplan);
  // the outer slot of edge 1 (dof 10 to 12) holds vertex 1 and carries no variation
  for (int q = 10; q <= 12; ++q)
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) EXPECT_EQ(db(q)(i, j), 0.) << "variant " << v.nom << " dof " << q;
  // a position that differs from the vertex, however little, is a neighbour
  Tableau<Coordonnee3> B(A);
  B(4) = Nappe(Bosse, 0.5)(4);
  const Tenseur_ns2BB bv = Courbure(m.met, v, B);
  EXPECT_GT(Ecart(bv, [&](int i, int j) { return b(i, j); }), 1e-6) << "variant " << v.nom;
}

TEST_P(CourbureSfe, TestsDeCourbureAnormale)
{
  MetriqueCourbure m;
  const Variante& v = GetParam();
  const Tableau<Coordonnee3> normal = Nappe(Sphere(3.), 0.3);
  // every neighbour folded back over the facet: its outer node above the opposite vertex
  Tableau<Coordonnee3> plie(normal);
  const Facette fn(normal, 18);
  const Coordonnee3 a1(fn.aiB.Coordo(1)), a2(fn.aiB.Coordo(2));
  Coordonnee3 N(a1(2) * a2(3) - a1(3) * a2(2), a1(3) * a2(1) - a1(1) * a2(3), a1(1) * a2(2) - a1(2) * a2(1));
  N.Normer();
  for (int i = 1; i <= 3; ++i) plie(3 + i) = normal(i) + N * 0.05;
  const Facette fp(plie, 18);
  const double seuil = 1e-8;
  const std::string sortie = kvtest::CaptureCout([&] {
    const int rn = (m.met.*v.test)(seuil, normal, fn.aiB, fn.aiH);
    const int rp = (m.met.*v.test)(seuil, plie, fp.aiB, fp.aiH);
    EXPECT_EQ(rn, 1) << "variant " << v.nom;
    // only variant 4 tests anything
    EXPECT_EQ(rp, (v.test == &Met_Sfe1::Test_courbure_anormale4) ? 0 : 1) << "variant " << v.nom;
  });
  // nothing printed at the default print level
  EXPECT_EQ(sortie, "") << "variant " << v.nom;
}

// ------------------------------------------------------------------------ variants 1 to 3

TEST(CourbureSfe123, AvertissementDesTestsNonImplantesAuDessusDuNiveau8)
{
  MetriqueCourbure m;
  const Tableau<Coordonnee3> A = Nappe(Sphere(3.), 0.3);
  const Facette f(A, 18);
  ParaGlob::param->Change_niveau_impression(9);
  const char* fin[] = {"\n Met_Sfe1::Test_courbure_anormale1(... ", "\n Met_Sfe1::Test_courbure_anormale2(... ", ""};
  for (int k = 0; k < 3; ++k)
  {
    const Variante& v = variantes[k];
    int r = 0;
    const std::string s = kvtest::CaptureCout([&] { r = (m.met.*v.test)(1e-8, A, f.aiB, f.aiH); });
    EXPECT_EQ(r, 1);
    EXPECT_EQ(s, std::string("\n *** attention, cette methode n'est pas implante pour la courbure ") + v.nom + " " +
                     fin[k] + "\n")
        << "variant " << v.nom;
  }
  ParaGlob::param->Change_niveau_impression(2);
}

TEST(CourbureSfe123, PatchDegenereEchoueSansValeurNonFinie)
{
  MetriqueCourbure m;
  // outer node of edge 1 on the line of the edge: no neighbour normal
  Tableau<Coordonnee3> A = Nappe(Bosse, 0.5);
  A(4) = Coordonnee3(2. * A(2)(1) - A(3)(1), 2. * A(2)(2) - A(3)(2), 2. * A(2)(3) - A(3)(3));
  const Facette f(A, 18);
  Conditions cl;
  // variant 2 divides by the norms with no test: the failure is reported, not a NaN
  KV_EXPECT_EXCEPTION(m.met.Courbure2(A, f.aiB, f.aiH, cl.type, cl.vplan), ErrResolve_system_lineaire,
                      "courbure non finie");
  Tenseur_ns2BB b;
  TabOper<Tenseur_ns2BB> db(18);
  KV_EXPECT_EXCEPTION(m.met.Dcourbure2(A, f.aiB, f.daiB, f.aiH, f.daiH, b, db, cl.type, cl.vplan),
                      ErrResolve_system_lineaire, "courbure non finie");
  // variants 1 and 3 normalise the neighbour normal with the zero test: the run stops
  KV_EXPECT_STOP(m.met.Courbure1(A, f.aiB, f.aiH, cl.type, cl.vplan), "");
  KV_EXPECT_STOP(m.met.Courbure3(A, f.aiB, f.aiH, cl.type, cl.vplan), "");
}

TEST(CourbureSfe123, SymetrieDesVariantes2Et3)
{
  MetriqueCourbure m;
  const Tableau<Coordonnee3> A = Nappe(Bosse, 0.8);
  // variant 3 is not symmetric in general
  const Tenseur_ns2BB b3 = Courbure(m.met, variantes[2], A);
  EXPECT_GT(std::fabs(b3(1, 2) - b3(2, 1)), 1e-6);
  // variant 2 is, although it is not symmetrised: each edge normal is orthogonal to its
  // edge (a_2 - a_1, a_2 and a_1), so N_1.(a_2 - a_1) = N_2.a_2 = N_3.a_1 = 0
  const Tenseur_ns2BB b2 = Courbure(m.met, variantes[1], A);
  EXPECT_NEAR(b2(1, 2), b2(2, 1), 1e-14);
  EXPECT_GT(std::fabs(b2(1, 2)), 1e-3);
}

// ------------------------------------------------------------------------ variant 4

namespace {

// Height z = X1 t1 (t1 - 1) + X2 t2 (t2 - 1) + X3 t1 t2 along N over the tilted facet
// O, O + a1, O + a2; outer node i at natural coordinates t[i].
struct Quadrique
{
  double X[3] = {0.3, -0.2, 0.45};
  Coordonnee3 O{0.1, 0.2, -0.3}, a1{1.1, 0.2, 0.3}, a2{0.3, 0.9, -0.2}, N;
  double t[3][2] = {{1.1, 0.9}, {-0.8, 0.6}, {0.7, -0.9}};
  Quadrique()
  {
    N = Coordonnee3(a1(2) * a2(3) - a1(3) * a2(2), a1(3) * a2(1) - a1(1) * a2(3), a1(1) * a2(2) - a1(2) * a2(1));
    N.Normer();
  }
  double z(double t1, double t2) const { return X[0] * t1 * (t1 - 1.) + X[1] * t2 * (t2 - 1.) + X[2] * t1 * t2; }
  Coordonnee3 Point(double t1, double t2) const { return O + a1 * t1 + a2 * t2 + N * z(t1, t2); }
  Tableau<Coordonnee3> Patch() const
  {
    Tableau<Coordonnee3> A(6);
    A(1) = Point(0., 0.);
    A(2) = Point(1., 0.);
    A(3) = Point(0., 1.);
    for (int i = 1; i <= 3; ++i) A(3 + i) = Point(t[i - 1][0], t[i - 1][1]);
    return A;
  }
  // Normal of the surface at the natural point (t1, t2).
  Coordonnee3 Normale(double t1, double t2) const
  {
    const Coordonnee3 r1 = a1 + N * ((2. * t1 - 1.) * X[0] + X[2] * t2);
    const Coordonnee3 r2 = a2 + N * ((2. * t2 - 1.) * X[1] + X[2] * t1);
    return Coordonnee3(r1(2) * r2(3) - r1(3) * r2(2), r1(3) * r2(1) - r1(1) * r2(3), r1(1) * r2(2) - r1(2) * r2(1));
  }
  double b(int i, int j) const { return (i == j) ? 2. * X[i - 1] : X[2]; }
};

const Variante& V4 = variantes[3];

}  // namespace

TEST(CourbureSfe4, SurfaceQuadratiqueExacte)
{
  MetriqueCourbure m(3, SFE3);
  const Quadrique s;
  const Tenseur_ns2BB b = Courbure(m.met, V4, s.Patch());
  EXPECT_LT(Ecart(b, [&](int i, int j) { return s.b(i, j); }), 1e-12);
  // heights on the side of N are positive: the opposite surface has the opposite sign
  Quadrique o;
  for (double& x : o.X) x = -x;
  const Tenseur_ns2BB bo = Courbure(m.met, V4, o.Patch());
  EXPECT_LT(Ecart(bo, [&](int i, int j) { return -s.b(i, j); }), 1e-12);
}

TEST(CourbureSfe4, CoteLibreSansCourbureNormale)
{
  MetriqueCourbure m(3, SFE3);
  const Quadrique s;
  Tableau<Coordonnee3> A = s.Patch();
  A(4) = A(1);  // side 1 (vertices 2 and 3) without neighbour
  const Facette f(A, 18);
  const Tenseur_ns2BB b = Courbure(m.met, V4, A);
  // in-plane normal of the side, on the dual base
  const Coordonnee3 bc = A(2) - A(3);
  const Coordonnee3 t(s.N(2) * bc(3) - s.N(3) * bc(2), s.N(3) * bc(1) - s.N(1) * bc(3),
                      s.N(1) * bc(2) - s.N(2) * bc(1));
  double th[3];
  for (int al = 1; al <= 2; ++al) th[al] = t * Coordonnee3(f.aiH.Coordo(al));
  double kn = 0.;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) kn += b(i, j) * th[i] * th[j];
  EXPECT_NEAR(kn, 0., 1e-12);
  EXPECT_GT(std::fabs(b(1, 1)) + std::fabs(b(2, 2)), 0.1);
  // three free sides and no condition: nothing to bend the facet
  for (int i = 1; i <= 3; ++i) A(3 + i) = A(i);
  EXPECT_LT(Ecart(Courbure(m.met, V4, A), [](int, int) { return 0.; }), 1e-14);
}

TEST(CourbureSfe4, ConditionTangenteSurUneArete)
{
  MetriqueCourbure m(3, SFE3);
  const Quadrique s;
  // side 1 (outer slot 4, between vertices 2 and 3) is element edge 2
  Conditions cl;
  cl.type(2) = TANGENTE_CL;
  cl.vplan(2) = s.Normale(0.5, 0.5);
  Tableau<Coordonnee3> A = s.Patch();
  // the tangent row replaces the neighbour's: the outer node no longer counts
  A(4) = A(4) + Coordonnee3(0.3, -0.7, 0.9);
  EXPECT_LT(Ecart(Courbure(m.met, V4, A, cl), [&](int i, int j) { return s.b(i, j); }), 1e-12);
  // without the condition the moved outer node changes the curvature
  EXPECT_GT(Ecart(Courbure(m.met, V4, A), [&](int i, int j) { return s.b(i, j); }), 1e-3);
  // a condition on another edge does not touch side 1
  Conditions autre;
  autre.type(3) = TANGENTE_CL;
  autre.vplan(3) = s.Normale(0., 0.5);
  EXPECT_LT(Ecart(Courbure(m.met, V4, s.Patch(), autre), [&](int i, int j) { return s.b(i, j); }), 1e-12);

  // variation: the outer node of the tangent side (dof 10 to 12) carries nothing
  const Facette f(A, 18);
  Tenseur_ns2BB b;
  TabOper<Tenseur_ns2BB> db(18, Tenseur_ns2BB(5.));
  m.met.Dcourbure4(A, f.aiB, f.daiB, f.aiH, f.daiH, b, db, cl.type, cl.vplan);
  for (int q = 10; q <= 12; ++q)
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) EXPECT_EQ(db(q)(i, j), 0.) << "dof " << q;
  VerifieVariation(m.met, V4, A, cl, 1e-6);
  cl.vplan(2) = Coordonnee3(0.2, -0.4, 1.);
  VerifieVariation(m.met, V4, Nappe(Bosse, 0.6), cl, 1e-6);
}

TEST(CourbureSfe4, FacetteASixNoeuds)
{
  // outer node of side i = element node 6 + i: dof 19 to 27; the mid-side nodes
  // (dof 10 to 18) are taken as not moving the facet
  MetriqueCourbure m(6, QSFE3);
  const Quadrique s;
  const Tableau<Coordonnee3> A = s.Patch();
  EXPECT_LT(Ecart(Courbure(m.met, V4, A), [&](int i, int j) { return s.b(i, j); }), 1e-12);
  VerifieVariation(m.met, V4, A, Conditions(), 1e-6);
  const Facette f(A, 27);
  Tenseur_ns2BB b;
  TabOper<Tenseur_ns2BB> db(27, Tenseur_ns2BB(5.));
  m.met.Dcourbure4(A, f.aiB, f.daiB, f.aiH, f.daiH, b, db, Conditions().type, Conditions().vplan);
  double somme = 0.;
  for (int q = 19; q <= 27; ++q) somme += std::fabs(db(q)(1, 1)) + std::fabs(db(q)(2, 2)) + std::fabs(db(q)(1, 2));
  EXPECT_GT(somme, 0.1);
}

TEST(CourbureSfe4, TestDuDeterminant)
{
  MetriqueCourbure m(3, SFE3);
  const Quadrique s;
  const Tableau<Coordonnee3> A = s.Patch();
  const Facette f(A, 18);
  // the determinant of the fitting system of the patch, by the rows of its three sides
  double th[4][2];
  for (int i = 1; i <= 3; ++i)
  {
    th[i][0] = s.t[i - 1][0];
    th[i][1] = s.t[i - 1][1];
  }
  double mat[3][3];
  for (int i = 1; i <= 3; ++i)
  {
    mat[i - 1][0] = th[i][0] * (th[i][0] - 1.);
    mat[i - 1][1] = th[i][1] * (th[i][1] - 1.);
    mat[i - 1][2] = th[i][0] * th[i][1];
  }
  const double det = mat[0][0] * (mat[1][1] * mat[2][2] - mat[2][1] * mat[1][2]) -
                     mat[0][1] * (mat[1][0] * mat[2][2] - mat[2][0] * mat[1][2]) +
                     mat[0][2] * (mat[1][0] * mat[2][1] - mat[2][0] * mat[1][1]);
  ASSERT_GT(std::fabs(det), 1e-3);
  EXPECT_EQ(m.met.Test_courbure_anormale4(0.5 * std::fabs(det), A, f.aiB, f.aiH), 1);
  EXPECT_EQ(m.met.Test_courbure_anormale4(2. * std::fabs(det), A, f.aiB, f.aiH), 0);
  // only a determinant strictly below the threshold is abnormal
  EXPECT_EQ(m.met.Test_courbure_anormale4(std::fabs(det) * (1. - 1e-9), A, f.aiB, f.aiH), 1);
  EXPECT_EQ(m.met.Test_courbure_anormale4(std::fabs(det) * (1. + 1e-9), A, f.aiB, f.aiH), 0);

  // the diagnostic above print level 5
  Tableau<Coordonnee3> plie(A);
  for (int i = 1; i <= 3; ++i) plie(3 + i) = A(i) + s.N * 0.05;
  const Facette fp(plie, 18);
  ParaGlob::param->Change_niveau_impression(6);
  int r = 1;
  const std::string sortie = kvtest::CaptureCout([&] { r = m.met.Test_courbure_anormale4(1e-8, plie, fp.aiB, fp.aiH); });
  ParaGlob::param->Change_niveau_impression(2);
  EXPECT_EQ(r, 0);
  EXPECT_NE(sortie.find("\n *** Met_Sfe1::Test_courbure_anormale4, determinant trop petit = "), std::string::npos);
  EXPECT_NE(sortie.find("triangle principal DBC et     secondaire BAC"), std::string::npos);
  EXPECT_NE(sortie.find("\n  sm(ncot) = theta3"), std::string::npos);

  // a degenerate facet (two vertices at the same place) gives a non-finite determinant:
  // abnormal, not normal
  Tableau<Coordonnee3> deg(A);
  deg(2) = deg(1);
  const Facette fd(deg, 18);
  EXPECT_EQ(m.met.Test_courbure_anormale4(1e-8, deg, fd.aiB, fd.aiH), 0);
  // and the curvature of such a facet is a failed computation
  KV_EXPECT_EXCEPTION(Courbure(m.met, V4, deg), ErrResolve_system_lineaire, "Mat_pleine::Inverse()");
}

// ------------------------------------------------------------------------ derivative check

namespace {

// A linear SFE triangle with its three neighbours' outer nodes on a curved surface, at 0,
// t and t+dt, and the data of one point (centroid, lower part of the thickness).
struct TriangleSfe
{
  std::unique_ptr<ParaGlob> para = (ParaGlob::param == nullptr) ? std::make_unique<ParaGlob>(3) : nullptr;
  mettest::Noeuds noeuds;
  Met_Sfe1 met;
  Mat_pleine dphi{2, 3}, dphiH{1, 2};
  Vecteur phi{3, 1. / 3.}, phiH{2};
  Epai epais{0.1, 0.1, 0.1};
  Conditions cl;

  static Tableau<Coordonnee> Positions(double s)
  {
    const Tableau<Coordonnee3> A = Nappe([s](double x, double y) { return Bosse((1. + 0.1 * s) * x, y + 0.05 * s * x); },
                                         0.8, nullptr, PARALLELE);
    Tableau<Coordonnee> X(6);
    for (int i = 1; i <= 6; ++i) X(i) = A(i);
    return X;
  }
  explicit TriangleSfe(Enum_interpol interpol)
    : noeuds(Positions(0.), Positions(0.5), Positions(1.)),
      met(mettest::Disposition(6, 3), 2,
          Liste({iM0, iMt, iMtdt, igiB_0, igiB_t, igiB_tdt, igiH_0, igiH_t, igiH_tdt, igijBB_0, igijBB_t,
                 igijBB_tdt, igijHH_0, igijHH_t, igijHH_tdt, id_giB_t, id_giB_tdt, id_giH_t, id_giH_tdt,
                 id_gijBB_t, id_gijBB_tdt, id_gijHH_tdt, id_jacobien_tdt}),
          interpol, 3)
  {
    dphi(1, 1) = -1.; dphi(1, 2) = 1.;
    dphi(2, 1) = -1.; dphi(2, 3) = 1.;
    dphiH(1, 1) = -0.5; dphiH(1, 2) = 0.5;
    phiH(1) = 0.8; phiH(2) = 0.2;
  }
  void Implicite(bool premier)
  {
    met.CalSfe1_implicit(noeuds.tab, false, dphi, 6, phi, premier, dphiH, phiH, &epais, cl.type, cl.vplan);
  }
  std::string Verifie()
  {
    return kvtest::CaptureCout(
        [&] { met.Verif_Dcourbure(noeuds.tab, false, dphi, 6, phi, dphiH, phiH, &epais, cl.type, cl.vplan); });
  }
};

}  // namespace

TEST(CourbureSfeVerification, VariationsExactesSansErreur)
{
  Met_Sfe1::indic_Verif_DcourbureSFE = 0;
  int passage = 0;
  for (Enum_interpol interpol : {SFE1, SFE2, SFE3})
  {
    TriangleSfe e(interpol);
    e.Implicite(true);
    const std::string s = e.Verifie();
    ++passage;
    EXPECT_EQ(Met_Sfe1::indic_Verif_DcourbureSFE, passage);
    // the heading only at the first call of the process
    EXPECT_EQ(s.find("\n ****verification du calcul de la variation de courbure ****") != std::string::npos,
              passage == 1);
    EXPECT_EQ(s.find("erreur dans le calcul analytique"), std::string::npos) << Nom_interpol(interpol) << s;
  }
}

TEST(CourbureSfeVerification, VariationsPerimeesSignalees)
{
  Met_Sfe1::indic_Verif_DcourbureSFE = 0;
  TriangleSfe e(SFE3);
  e.Implicite(true);
  // an outer node moves after the computation: the analytic values are those of before
  e.noeuds.Bouge_tdt(5, 3, 0.2);
  const std::string s = e.Verifie();
  EXPECT_NE(s.find("\nd_curb("), std::string::npos) << s;
  EXPECT_NE(s.find("\n erreur dans le calcul analytique des derivees de la courbure"
                   "\n Met_Sfe1::Verif_Dcourbure(.. , numero de passage = 1 erreur = "),
            std::string::npos)
      << s;
}

TEST(CourbureSfe4, SystemePresqueSingulierSignaleAuDessusDuNiveau3)
{
  MetriqueCourbure m(3, SFE3);
  const Quadrique s;
  Tableau<Coordonnee3> A = s.Patch();
  // the outer node of side 1 projects next to vertex 1: its row nearly vanishes
  const double eps = 1e-11;
  A(4) = s.Point(eps, eps) + s.N * 0.01;
  const Facette f(A, 18);
  Tenseur_ns2BB b;
  TabOper<Tenseur_ns2BB> db(18);
  Conditions cl;
  for (int niveau : {3, 4})
  {
    ParaGlob::param->Change_niveau_impression(niveau);
    const std::string sortie =
        kvtest::CaptureCout([&] { m.met.Dcourbure4(A, f.aiB, f.daiB, f.aiH, f.daiH, b, db, cl.type, cl.vplan); });
    ParaGlob::param->Change_niveau_impression(2);
    const bool vu = sortie.find("\n *** Met_Sfe1::Dcourbure4, mati.MaxiValAbs(i,j) est trop grand  :\n mat= ") !=
                    std::string::npos;
    EXPECT_EQ(vu, niveau > 3) << sortie;
    if (niveau > 3)
    {
      EXPECT_NE(sortie.find("\n inverse de mat: mati= "), std::string::npos);
      EXPECT_NE(sortie.find("\n OpAp = OpA - theta3 * N= "), std::string::npos);
    }
    // the computation goes on
    EXPECT_TRUE(std::isfinite(b(1, 1)) && std::isfinite(db(4)(2, 2)));
    EXPECT_GT(std::fabs(b(1, 1)) + std::fabs(b(2, 2)), 1e3);
  }
}
