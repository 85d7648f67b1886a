// Mass matrices of the hexahedron kinds (density 2 given as a complement) in the three
// forms, on the unit cube and on a distorted body, and the Barnes pseudo-mass of dynamic
// relaxation carried to the nodes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "SolideEssai.h"
#include "blocks/Bloc.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Ddl_etendu.h"

namespace {

using namespace hexatest;

constexpr double rho = 2.;

void Densite(Element1& e, double valeur)
{
  BlocGen b(1, 1);
  b.Change_nom(1, "masse_volumique");
  b.Change_val(1, valeur);
  ASSERT_EQ(e.el->Complete(b, nullptr), e.el.get());
}

// Initial volume of the trilinear map of the 8 corners, by a 3-point Gauss rule in each
// direction (exact for the linear kinds).
double Volume_trilineaire(const Element1& e)
{
  const Tableau<Coordonnee>& ref = e.el->ElementGeometrique_const().PtelemRef();
  const double xg[3] = {-std::sqrt(0.6), 0., std::sqrt(0.6)};
  const double wg[3] = {5. / 9., 8. / 9., 5. / 9.};
  double V = 0.;
  for (int a = 0; a < 3; a++)
    for (int b = 0; b < 3; b++)
      for (int c = 0; c < 3; c++)
      {
        const double xi[3] = {xg[a], xg[b], xg[c]};
        double J[3][3] = {};
        for (int r = 1; r <= 8; r++)
        {
          double f[3], df[3];
          for (int k = 0; k < 3; k++)
          {
            f[k] = 0.5 * (1. + xi[k] * ref(r)(k + 1));
            df[k] = 0.5 * ref(r)(k + 1);
          }
          const Coordonnee& x = e.X0(r);
          const double dN[3] = {df[0] * f[1] * f[2], f[0] * df[1] * f[2], f[0] * f[1] * df[2]};
          for (int i = 0; i < 3; i++)
            for (int k = 0; k < 3; k++) J[i][k] += x(i + 1) * dN[k];
        }
        V += wg[a] * wg[b] * wg[c] *
             (J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) - J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0]) +
              J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]));
      }
  return V;
}

// Sum of the first-row entries of direction d (1..3).
double Somme_ligne1(const Mat_pleine& m, int d)
{
  double s = 0.;
  for (int c = d; c <= m.Nb_colonne(); c += 3) s += m(1, c);
  return s;
}

class MasseParGenre : public ::testing::TestWithParam<Genre>
{
};


INSTANTIATE_TEST_SUITE_P(Hexaedres, MasseParGenre, ::testing::ValuesIn(Genres_constructibles()), NomGenre);

}  // namespace

// Unit cube, density 2: equal shares 2/nbne in every entry; lumping by the consistent
// diagonal positive and summing to 2 per direction (0.25 at every node of the 8-node
// kinds, by symmetry); consistent matrix symmetric, without coupling between directions,
// each direction summing to 2.
TEST_P(MasseParGenre, CubeUnitaireDensiteDeux)
{
  const Genre& g = GetParam();
  Element1 e(g, Cube);
  ASSERT_TRUE(e.el);
  Densite(e, rho);
  const int nddl = 3 * g.nbne;

  const Mat_pleine egaux(*e.el->CalculMatriceMasse(MASSE_DIAG_COEF_EGAUX));
  ASSERT_EQ(egaux.Nb_colonne(), nddl);
  for (int c = 1; c <= nddl; c++) EXPECT_NEAR(egaux(1, c), rho / g.nbne, 1e-14) << "ddl " << c;

  const Mat_pleine var(*e.el->CalculMatriceMasse(MASSE_DIAG_COEF_VAR));
  for (int c = 1; c <= nddl; c++)
  {
    EXPECT_GT(var(1, c), 0.) << "ddl " << c;
    if (g.nbne == 8)
    {
      EXPECT_NEAR(var(1, c), 0.25, 1e-14) << "ddl " << c;
    }
  }
  for (int d = 1; d <= 3; d++) EXPECT_NEAR(Somme_ligne1(var, d), rho, 1e-13) << "direction " << d;

  const Mat_pleine m(*e.el->CalculMatriceMasse(MASSE_CONSISTANTE));
  ASSERT_EQ(m.Nb_ligne(), nddl);
  ASSERT_EQ(m.Nb_colonne(), nddl);
  double somme[3] = {0., 0., 0.};
  for (int i = 1; i <= nddl; i++)
    for (int j = 1; j <= nddl; j++)
    {
      EXPECT_NEAR(m(i, j), m(j, i), 1e-15);
      if ((i - 1) % 3 != (j - 1) % 3)
        EXPECT_EQ(m(i, j), 0.) << i << " " << j;
      else
        somme[(i - 1) % 3] += m(i, j);
    }
  for (int d = 0; d < 3; d++) EXPECT_NEAR(somme[d], rho, 1e-13) << "direction " << d + 1;

  // A lumped mass after the consistent one is a lumped mass again in the first row.
  const Mat_pleine var2(*e.el->CalculMatriceMasse(MASSE_DIAG_COEF_VAR));
  for (int c = 1; c <= nddl; c++) EXPECT_NEAR(var2(1, c), var(1, c), 1e-15);
}

// On a distorted body the three forms carry the same total mass per direction, rho V0;
// for the linear kinds V0 is the exact volume of the trilinear map.
TEST_P(MasseParGenre, CorpsDistorduMemeMasseTotale)
{
  const Genre& g = GetParam();
  Element1 e(g, Distordu);
  ASSERT_TRUE(e.el);
  Densite(e, rho);
  const Mat_pleine egaux(*e.el->CalculMatriceMasse(MASSE_DIAG_COEF_EGAUX));
  const double total = egaux(1, 1) * g.nbne;
  if (g.interpol == LINEAIRE)
  {
    EXPECT_NEAR(total, rho * Volume_trilineaire(e), 1e-13);
  }
  EXPECT_GT(std::fabs(total - rho), 1e-3);  // not the unit cube's
  const Mat_pleine var(*e.el->CalculMatriceMasse(MASSE_DIAG_COEF_VAR));
  const Mat_pleine m(*e.el->CalculMatriceMasse(MASSE_CONSISTANTE));
  for (int d = 1; d <= 3; d++)
  {
    EXPECT_NEAR(Somme_ligne1(var, d), total, 1e-13) << "direction " << d;
    double s = 0.;
    for (int i = d; i <= 3 * g.nbne; i += 3)
      for (int j = d; j <= 3 * g.nbne; j += 3) s += m(i, j);
    EXPECT_NEAR(s, total, 1e-13) << "direction " << d;
  }
  // the nodes of the larger cells get more mass
  double mini = var(1, 1), maxi = var(1, 1);
  for (int c = 1; c <= 3 * g.nbne; c++)
  {
    EXPECT_GT(var(1, c), 0.);
    mini = std::min(mini, var(1, c));
    maxi = std::max(maxi, var(1, c));
  }
  EXPECT_GT(maxi - mini, 1e-4);
}

// The 8-node consistent matrix on the unit cube is the product of the 1D matrices
// (1/6)[2 1; 1 2]: rho (1+d1)(1+d2)(1+d3)/216, d_k = 1 when the two nodes share
// coordinate k.
TEST(HexaMasse, ConsistanteHexaLineaireExacte)
{
  Element1 e(Genres()[0], Cube);
  ASSERT_TRUE(e.el);
  Densite(e, rho);
  const Mat_pleine m(*e.el->CalculMatriceMasse(MASSE_CONSISTANTE));
  const Tableau<Coordonnee>& ref = e.el->ElementGeometrique_const().PtelemRef();
  for (int j = 1; j <= 8; j++)
    for (int l = 1; l <= 8; l++)
    {
      double attendu = rho / 216.;
      for (int k = 1; k <= 3; k++) attendu *= (ref(j)(k) == ref(l)(k)) ? 2. : 1.;
      for (int k = 1; k <= 3; k++)
        EXPECT_NEAR(m(3 * (j - 1) + k, 3 * (l - 1) + k), attendu, 1e-15) << j << " " << l << " " << k;
    }
}

// ------------------------------------------------------------------ dynamic relaxation

namespace {

// A unit-cube hexahedron stretched by F, with the relaxation-mass container at its nodes
// and the invariants switched on before the computation.
struct Relaxation
{
  Element1 e;
  double V;
  Relaxation(const M3& F, bool init = true) : e(Genres()[0], Cube)
  {
    if (init) e.el->InitCalculMatriceMassePourRelaxationDynamique(0);
    for (auto& n : e.noeuds) n->AjoutUnDdl_etendu(Ddl_enum_etendu("masse_relax_dyn"));
    e.Deforme(F);
    e.el->Calcul_implicit(e.pa);
    V = e.el->Volume();
  }
  double Masse(int r) const { return e.noeuds[r - 1]->DdlEtendue(ElemMeca::Masse_relax_dyn()).ConstValeur(); }
  void Change(int r, double x) { e.noeuds[r - 1]->ModifDdl_etendu(ElemMeca::Masse_relax_dyn()).Valeur() = x; }
};

const M3 Fr = {{{1.02, 0.01, 0.}, {0., 0.99, 0.}, {0., 0., 1.005}}};

double Mises(const M3& s)
{
  double tr = s[0][0] + s[1][1] + s[2][2], q = 0.;
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) q += s[i][j] * s[i][j];
  return std::sqrt(std::max(0., (3. * q - tr * tr) / 2.));
}

}  // namespace

// With lambda = 8, h = l (alpha K + beta G + gamma I1/3 + theta/2 Mises), l = V^(1/3):
// each factor alone against the closed forms of the Hooke law.
TEST(HexaMasseRelaxation, ChaqueFacteurSeul)
{
  const M3 s = Contrainte_Hooke(Fr, E_essai, nu_essai);
  const double K = E_essai / (3. * (1. - 2. * nu_essai)), G = E_essai / (2. * (1. + nu_essai));
  const double I1 = s[0][0] + s[1][1] + s[2][2];
  struct Cas
  {
    double alpha, beta, gamma, theta, m;
  };
  const Cas table[] = {{1., 0., 0., 0., K},
                       {0., 1., 0., 0., G},
                       {0., 0., 1., 0., I1 / 3.},
                       {0., 0., 0., 1., 0.5 * Mises(s)},
                       {2., 3., 0., 0., 2. * K + 3. * G}};
  for (const Cas& c : table)
  {
    Relaxation r(Fr);
    EXPECT_EQ(ElemMeca::Masse_relax_dyn().Nom(), "masse_relax_dyn");
    r.e.el->CalculMatriceMassePourRelaxationDynamique(c.alpha, c.beta, 8., c.gamma, c.theta, 1);
    const double h = c.m * std::cbrt(r.V);
    ASSERT_GT(std::fabs(h), 1e-3);
    for (int n = 1; n <= 8; n++) EXPECT_NEAR(r.Masse(n), h, 1e-9 * std::fabs(h)) << "node " << n;
  }
}

// Cases 1 and 3 add, 2 keeps the larger value, 4 and 5 add h/a (a = V/8) only where h is
// not below the node's value.
TEST(HexaMasseRelaxation, CasDAccumulation)
{
  Relaxation r(Fr);
  const double h = (E_essai / (3. * (1. - 2. * nu_essai))) * std::cbrt(r.V), a = r.V / 8.;
  for (int cas : {1, 3})
  {
    for (int n = 1; n <= 8; n++) r.Change(n, 0.);
    r.e.el->CalculMatriceMassePourRelaxationDynamique(1., 0., 8., 0., 0., cas);
    r.e.el->CalculMatriceMassePourRelaxationDynamique(1., 0., 8., 0., 0., cas);
    EXPECT_NEAR(r.Masse(1), 2. * h, 1e-9 * h) << cas;
  }
  for (int cas : {2, 4, 5})
  {
    SCOPED_TRACE(cas);
    for (int n = 1; n <= 8; n++) r.Change(n, 0.);
    r.Change(3, 10. * h);
    r.e.el->CalculMatriceMassePourRelaxationDynamique(1., 0., 8., 0., 0., cas);
    EXPECT_NEAR(r.Masse(1), cas == 2 ? h : h / a, 1e-9 * h / a);
    EXPECT_EQ(r.Masse(3), 10. * h);
  }
}

// A spherical stress has a null Mises value: the root of a round-off below 0 gives 0, not
// NaN.
TEST(HexaMasseRelaxation, ContrainteSpheriqueSansNaN)
{
  const M3 F = {{{1.01, 0., 0.}, {0., 1.01, 0.}, {0., 0., 1.01}}};
  Relaxation r(F);
  r.e.el->CalculMatriceMassePourRelaxationDynamique(0., 0., 8., 0., 1., 2);
  for (int n = 1; n <= 8; n++)
  {
    EXPECT_FALSE(std::isnan(r.Masse(n)));
    EXPECT_NEAR(r.Masse(n), 0., 1e-5);
  }
}

// Missing invariants (no initialisation), a node without the container, an unknown case
// stop with their messages.
TEST(HexaMasseRelaxation, Refus)
{
  {
    Relaxation r(Fr, false);
    KV_EXPECT_STOP(r.e.el->CalculMatriceMassePourRelaxationDynamique(1., 0., 8., 0., 0., 1),
                   "demande l'initialisation InitCalculMatriceMassePourRelaxationDynamique");
  }
  {
    Relaxation r(Fr);
    KV_EXPECT_STOP(r.e.el->CalculMatriceMassePourRelaxationDynamique(1., 0., 8., 0., 0., 6),
                   "\nErreur : pour l'instant le cas casMass_relax= 6 n'est pas pris en compte !\n");
    r.e.noeuds[4]->SupprimeUnDdl_etendu(ElemMeca::Masse_relax_dyn());
    KV_EXPECT_STOP(r.e.el->CalculMatriceMassePourRelaxationDynamique(1., 0., 8., 0., 0., 1),
                   "n'a pas de conteneur");
  }
}
