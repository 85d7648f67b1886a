// Loads of the hexahedra: on a cube moved by a homogeneous deformation the nodal forces of
// a pressure, a surface, a line and a volume density sum to the closed-form resultant at
// t and at t+dt, explicit and implicit; on a distorted body the load stiffness is minus
// the derivative of the load residual (central differences); scaling by a function; the
// hydrostatic depth rule; no load stiffness when the control parameters say so.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "FichierCourbes.h"
#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "SolideEssai.h"
#include "boundary/ElFrontiere.h"
#include "elements/LesChargeExtSurElement.h"
#include "functions/fonctions_nD/ErrCalculFct_nD.h"
#include "functions/fonctions_nD/Fonction_expression_litterale_nD.h"

namespace {

using namespace hexatest;

// A homogeneous deformation with stretch, shear and rotation.
const M3 F_charges = {{{1.10, 0.20, -0.05}, {0.05, 0.95, 0.10}, {-0.10, 0.08, 1.05}}};

using solidetest::Det;

// Area vector (area times unit outward normal) of the unit cube's face of outward normal
// N0 after the deformation F: det(F) F^-T N0.
Coordonnee Aire_vecteur(const M3& F, const Coordonnee& N0)
{
  const M3 Fi = Inverse(F);
  const double J = Det(F);
  Coordonnee a(3);
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) a(i + 1) += J * Fi[j][i] * N0(j + 1);
  return a;
}

using solidetest::Centre;

// Outward unit normal of face f of the unit cube.
Coordonnee Normale_cube(Element1& e, int f)
{
  const Tableau<int>& nf = e.el->ElementGeometrique_const().Nonf()(f);
  Tableau<Noeud*> tn(nf.Taille());
  for (int k = 1; k <= nf.Taille(); k++) tn(k) = e.el->Tab_noeud()(nf(k));
  Coordonnee n = Centre(tn) - Centre(e.el->Tab_noeud());
  return n / n.Norme();
}

// Sum over the nodes of a residual with three components per node.
Coordonnee Somme(const Vecteur& R)
{
  Coordonnee s(3);
  for (int r = 1; r <= R.Taille(); r++) s((r - 1) % 3 + 1) += R(r);
  return s;
}

void Expect_proches(const Coordonnee& a, const Coordonnee& b, double tol, const std::string& quoi)
{
  for (int i = 1; i <= 3; i++) EXPECT_NEAR(a(i), b(i), tol) << quoi << " component " << i;
}

using solidetest::Lire_controle;

// An expression function of no argument.
std::unique_ptr<Fonction_expression_litterale_nD> Fonction(const std::string& expression)
{
  FichierCourbes f("f FONCTION_EXPRESSION_LITTERALE_nD\n  fct= " + expression +
                   "\nfin_parametres_fonction_expression_litterale_\n");
  auto fct = std::make_unique<Fonction_expression_litterale_nD>();
  kvtest::CaptureCout([&] { fct->LectDonnParticulieres_Fonction_nD("f", f.lecteur.get()); });
  return fct;
}

class ChargesParGenre : public ::testing::TestWithParam<Genre>
{
};


INSTANTIATE_TEST_SUITE_P(Hexaedres, ChargesParGenre, ::testing::ValuesIn(Genres_constructibles()), NomGenre);

}  // namespace

// A uniform pressure p on each face: the nodal forces sum to -p times the area vector, on
// the initial cube (at t) and on the deformed one (at t+dt, explicit and implicit).
TEST_P(ChargesParGenre, PressionSommeMoinsPFoisAire)
{
  Element1 e(GetParam(), Cube);
  ASSERT_TRUE(e.el);
  e.Deforme(F_charges);
  const double p = 2.5;
  for (int f = 1; f <= 6; f++)
  {
    const Coordonnee N0 = Normale_cube(e, f);
    const Coordonnee attendu_t = -p * N0;
    const Coordonnee attendu_tdt = -p * Aire_vecteur(F_charges, N0);
    const std::string quoi = "face " + std::to_string(f);
    Expect_proches(Somme(e.el->SM_charge_pression_E_t(p, nullptr, f, e.pa)), attendu_t, 1e-12, quoi + " at t");
    Expect_proches(Somme(e.el->SM_charge_pression_E_tdt(p, nullptr, f, e.pa)), attendu_tdt, 1e-12,
                   quoi + " at t+dt");
    Expect_proches(Somme(*e.el->SMR_charge_pression_I(p, nullptr, f, e.pa).res), attendu_tdt, 1e-12,
                   quoi + " implicit");
  }
}

// A force per unit area sums to the force times the current area; per unit length, to the
// force times the current length of the edge.
TEST_P(ChargesParGenre, DensitesSurfaciqueEtLineique)
{
  Element1 e(GetParam(), Cube);
  ASSERT_TRUE(e.el);
  e.Deforme(F_charges);
  const Coordonnee F0(0.3, -1.2, 0.7);
  for (int f = 1; f <= 6; f++)
  {
    const double aire = Aire_vecteur(F_charges, Normale_cube(e, f)).Norme();
    const std::string quoi = "face " + std::to_string(f);
    Expect_proches(Somme(e.el->SM_charge_surfacique_E_t(F0, nullptr, f, e.pa)), F0, 1e-12, quoi + " at t");
    Expect_proches(Somme(e.el->SM_charge_surfacique_E_tdt(F0, nullptr, f, e.pa)), aire * F0, 1e-12,
                   quoi + " at t+dt");
    Expect_proches(Somme(*e.el->SMR_charge_surfacique_I(F0, nullptr, f, e.pa).res), aire * F0, 1e-12,
                   quoi + " implicit");
  }
  const Tableau<Tableau<int> >& nons = e.el->ElementGeometrique_const().NonS();
  for (int a = 1; a <= 12; a++)
  {
    // the edge's chord: its two nodes farthest apart
    Coordonnee T(3);
    for (int i = 1; i <= nons(a).Taille(); i++)
      for (int j = 1; j <= nons(a).Taille(); j++)
        if ((e.X0(nons(a)(j)) - e.X0(nons(a)(i))).Norme() > T.Norme()) T = e.X0(nons(a)(j)) - e.X0(nons(a)(i));
    Coordonnee t(3);
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) t(i + 1) += F_charges[i][j] * T(j + 1);
    const std::string quoi = "edge " + std::to_string(a);
    Expect_proches(Somme(e.el->SM_charge_lineique_E_t(F0, nullptr, a, e.pa)), F0, 1e-12, quoi + " at t");
    Expect_proches(Somme(e.el->SM_charge_lineique_E_tdt(F0, nullptr, a, e.pa)), t.Norme() * F0, 1e-12,
                   quoi + " at t+dt");
    Expect_proches(Somme(*e.el->SMR_charge_lineique_I(F0, nullptr, a, e.pa).res), t.Norme() * F0, 1e-12,
                   quoi + " implicit");
  }
}

// A force per unit current volume sums to the force times the current volume; per unit
// initial volume, to the force times the initial volume, with no load stiffness.
TEST_P(ChargesParGenre, DensiteVolumique)
{
  Element1 e(GetParam(), Cube);
  ASSERT_TRUE(e.el);
  e.Deforme(F_charges);
  const Coordonnee F0(0., 0., -9.81);
  const double V = Det(F_charges);
  Expect_proches(Somme(e.el->SM_charge_volumique_E_t(F0, nullptr, e.pa, true)), F0, 1e-12, "at t");
  Expect_proches(Somme(e.el->SM_charge_volumique_E_tdt(F0, nullptr, e.pa, true)), V * F0, 1e-12, "at t+dt");
  Expect_proches(Somme(e.el->SM_charge_volumique_E_tdt(F0, nullptr, e.pa, false)), F0, 1e-12, "initial volume");
  const Element::ResRaid rr = e.el->SMR_charge_volumique_I(F0, nullptr, e.pa, true);
  Expect_proches(Somme(*rr.res), V * F0, 1e-12, "implicit");
  const Element::ResRaid r0 = e.el->SMR_charge_volumique_I(F0, nullptr, e.pa, false);
  Expect_proches(Somme(*r0.res), F0, 1e-12, "implicit, initial volume");
  double maxi = 0.;
  for (int i = 1; i <= r0.raid->Nb_ligne(); i++)
    for (int j = 1; j <= r0.raid->Nb_colonne(); j++) maxi = std::max(maxi, std::fabs((*r0.raid)(i, j)));
  EXPECT_EQ(maxi, 0.);
}

namespace {

// Largest gap between the load stiffness K and minus the central differences of the load
// residual, relative to the largest term of K; calcul gives (residual, stiffness) and
// noeud(k) the element node of column group k.
double Ecart_raideur_charge(Element1& e, const std::function<Element::ResRaid()>& calcul,
                            const std::function<int(int)>& noeud)
{
  const Element::ResRaid rr = calcul();
  const Mat_pleine K(*rr.raid);
  const int n = K.Nb_colonne();
  const double h = 1e-6;
  double ecart = 0., maxi = 0.;
  for (int k = 1; k <= n / 3; k++)
    for (int i = 1; i <= 3; i++)
    {
      const int c = 3 * (k - 1) + i;
      e.Bouge(noeud(k), i, h);
      const Vecteur Rp(*calcul().res);
      e.Bouge(noeud(k), i, -2. * h);
      const Vecteur Rm(*calcul().res);
      e.Bouge(noeud(k), i, h);
      for (int l = 1; l <= K.Nb_ligne(); l++)
      {
        const double df = -(Rp(l) - Rm(l)) / (2. * h);
        ecart = std::max(ecart, std::fabs(df - K(l, c)));
        maxi = std::max(maxi, std::fabs(K(l, c)));
      }
    }
  EXPECT_GT(maxi, 0.);
  return ecart / maxi;
}

}  // namespace

// On a distorted body moved at t+dt, the stiffness of every geometry-following load is
// minus the derivative of its residual.
TEST_P(ChargesParGenre, RaideurDeChargeEgaleDifferencesFinies)
{
  Element1 e(GetParam(), Distordu);
  ASSERT_TRUE(e.el);
  e.Deforme(F_charges);
  const Tableau<Tableau<int> >& nonf = e.el->ElementGeometrique_const().Nonf();
  const Tableau<Tableau<int> >& nons = e.el->ElementGeometrique_const().NonS();
  const Coordonnee F0(0.3, -1.2, 0.7);
  const Coordonnee N0(0.1, 0.2, 1.);
  const Coordonnee A(0., 0., 3.);
  for (int f : {1, 4})
  {
    auto face = [&](int k) { return nonf(f)(k); };
    const std::string quoi = " face " + std::to_string(f);
    EXPECT_LT(Ecart_raideur_charge(e, [&] { return e.el->SMR_charge_pression_I(2.5, nullptr, f, e.pa); }, face), 1e-6)
        << "pressure" << quoi;
    EXPECT_LT(Ecart_raideur_charge(e, [&] { return e.el->SMR_charge_surfacique_I(F0, nullptr, f, e.pa); }, face),
              1e-6)
        << "surface density" << quoi;
    EXPECT_LT(Ecart_raideur_charge(
                  e, [&] { return e.el->SMR_charge_hydrostatique_I(N0, 10., f, A, e.pa, false); }, face),
              1e-6)
        << "hydrostatic" << quoi;
  }
  EXPECT_LT(Ecart_raideur_charge(e, [&] { return e.el->SMR_charge_lineique_I(F0, nullptr, 5, e.pa); },
                                 [&](int k) { return nons(5)(k); }),
            1e-6)
      << "line density";
  EXPECT_LT(Ecart_raideur_charge(e, [&] { return e.el->SMR_charge_volumique_I(F0, nullptr, e.pa, true); },
                                 [](int k) { return k; }),
            1e-6)
      << "volume density";
}

// Without the load variation in the stiffness, the implicit forms give the same residual
// and leave the load stiffness zero.
TEST(HexaCharges, SansVariationDeChargeRaideurNulle)
{
  Element1 e(Genres()[0], Distordu);
  ASSERT_TRUE(e.el);
  e.Deforme(F_charges);
  const Vecteur R(*e.el->SMR_charge_pression_I(2.5, nullptr, 2, e.pa).res);
  Lire_controle(e.pa, "VARIATION_CHARGE_EXTERNE_SUR_RAIDEUR 0");
  ASSERT_FALSE(e.pa.Var_charge_externe());
  const Element::ResRaid rr = e.el->SMR_charge_pression_I(2.5, nullptr, 2, e.pa);
  for (int r = 1; r <= R.Taille(); r++) EXPECT_EQ((*rr.res)(r), R(r));
  for (int i = 1; i <= rr.raid->Nb_ligne(); i++)
    for (int j = 1; j <= rr.raid->Nb_colonne(); j++) EXPECT_EQ((*rr.raid)(i, j), 0.);
}

// A function of one value scales every component, of three values component by
// component; a pressure takes the first value only; two values for a 3-component force
// stop the run.
TEST(HexaCharges, EchelleParFonction)
{
  Element1 e(Genres()[0], Cube);
  ASSERT_TRUE(e.el);
  const Coordonnee F0(1., 2., 3.);
  auto un = Fonction("2.");
  auto trois = Fonction("2., 3., 4.");
  auto deux = Fonction("2., 3.");
  Expect_proches(Somme(e.el->SM_charge_surfacique_E_t(F0, un.get(), 1, e.pa)), Coordonnee(2., 4., 6.), 1e-12,
                 "one value");
  Expect_proches(Somme(*e.el->SMR_charge_surfacique_I(F0, trois.get(), 1, e.pa).res), Coordonnee(2., 6., 12.),
                 1e-12, "three values");
  Expect_proches(Somme(e.el->SM_charge_volumique_E_t(F0, trois.get(), e.pa, true)), Coordonnee(2., 6., 12.), 1e-12,
                 "volume, three values");
  const Coordonnee n = Normale_cube(e, 3);
  Expect_proches(Somme(e.el->SM_charge_pression_E_t(1.5, trois.get(), 3, e.pa)), -3. * n, 1e-12, "pressure");
  KV_EXPECT_STOP(e.el->SM_charge_surfacique_E_t(F0, deux.get(), 1, e.pa),
                 " surfacique: la dimension de la fct nD 2 devrait etre soit 1, soit 3");
  KV_EXPECT_STOP(e.el->SMR_charge_volumique_I(F0, deux.get(), e.pa, true),
                 " volumique: la dimension de la fct nD 2 devrait etre soit 1, soit 3");
}

// The explicit line form with a failing function: with the default control the failure
// reaches the caller; with a non-zero CAS_PB_FCTND_CHARGE the point gets no force.
TEST(HexaCharges, FonctionEnEchecSurUneArete)
{
  Element1 e(Genres()[0], Cube);
  ASSERT_TRUE(e.el);
  const Coordonnee F0(1., 2., 3.);
  auto deux = Fonction("2., 3.");
  // the active control parameters for the test's length
  struct Actifs
  {
    ParaAlgoControle pa;
    ParaAlgoControle* ancien = ParaGlob::param->ParaAlgoControleActifs();
    Actifs() { ParaGlob::param->ChangeParaAlgoControleActifs(&pa); }
    ~Actifs() { ParaGlob::param->ChangeParaAlgoControleActifs(ancien); }
  } a;
  ParaAlgoControle& actifs = a.pa;
  EXPECT_TRUE(kvtest::Leve<ErrCalculFct_nD>([&] { e.el->SM_charge_lineique_E_t(F0, deux.get(), 1, e.pa); }));
  Lire_controle(actifs, "para_pilotage_equi_global\nCAS_PB_FCTND_CHARGE 1");
  ASSERT_EQ(actifs.Cas_fctnD_charge(), 1);
  Vecteur R;
  kvtest::CaptureCout([&] { R = e.el->SM_charge_lineique_E_t(F0, deux.get(), 1, e.pa); });
  ASSERT_GT(R.Taille(), 0);
  for (int r = 1; r <= R.Taille(); r++) EXPECT_EQ(R(r), 0.);
}

// Hydrostatic load on the bottom face of the unit cube under a liquid whose free surface
// is at height h: force g0 h upwards; a point on the free surface or above it carries no
// load unless the no-limit flag is set; a weight below 1e-16 gives nothing.
TEST(HexaCharges, Hydrostatique)
{
  Element1 e(Genres()[0], Cube);
  ASSERT_TRUE(e.el);
  int bas = 0;
  for (int f = 1; f <= 6; f++)
    if (Normale_cube(e, f)(3) < -0.5) bas = f;
  ASSERT_NE(bas, 0);
  const Coordonnee N0(0., 0., 1.);
  const double g0 = 9.81e3;
  Expect_proches(Somme(*e.el->SMR_charge_hydrostatique_I(N0, g0, bas, Coordonnee(0., 0., 2.), e.pa, false).res),
                 Coordonnee(0., 0., 2. * g0), 1e-8, "below");
  Expect_proches(Somme(e.el->SM_charge_hydrostatique_E_t(N0, g0, bas, Coordonnee(0., 0., 2.), e.pa, false)),
                 Coordonnee(0., 0., 2. * g0), 1e-8, "explicit");
  Expect_proches(Somme(e.el->SM_charge_hydrostatique_E_tdt(N0, g0, bas, Coordonnee(0., 0., 0.), e.pa, false)),
                 Coordonnee(0., 0., 0.), 0., "on the free surface");
  Expect_proches(Somme(e.el->SM_charge_hydrostatique_E_tdt(N0, g0, bas, Coordonnee(0., 0., -1.), e.pa, false)),
                 Coordonnee(0., 0., 0.), 0., "above");
  Expect_proches(Somme(e.el->SM_charge_hydrostatique_E_tdt(N0, g0, bas, Coordonnee(0., 0., -1.), e.pa, true)),
                 Coordonnee(0., 0., -g0), 1e-8, "above, no limit");
  Expect_proches(Somme(e.el->SM_charge_hydrostatique_E_tdt(N0, 1e-17, bas, Coordonnee(0., 0., 2.), e.pa, false)),
                 Coordonnee(0., 0., 0.), 0., "no weight");
}

// The applied loads are recorded per face and point: a surface density by assignment (the
// last one stays), pressures and volume densities by addition; the zeroing before a load
// evaluation starts the sums again.
TEST(HexaCharges, EnregistrementDesChargesAppliquees)
{
  Element1 e(Genres()[0], Cube);
  ASSERT_TRUE(e.el);
  const int nbiS = e.el->Nombres()->nbiS;
  const Coordonnee F1(1., 2., 3.), F2(-4., 0.5, 2.);
  e.el->SM_charge_surfacique_E_t(F1, nullptr, 2, e.pa);
  e.el->SMR_charge_surfacique_I(F2, nullptr, 2, e.pa);
  e.el->SM_charge_pression_E_t(1.5, nullptr, 3, e.pa);
  e.el->SMR_charge_pression_I(2., nullptr, 3, e.pa);
  e.el->SM_charge_volumique_E_t(F1, nullptr, e.pa, true);
  e.el->SMR_charge_volumique_I(F2, nullptr, e.pa, false);
  LesChargeExtSurElement& ch = e.el->Charges_ext_stockees();
  ASSERT_NE(ch.LesEffortsDirFixe(), nullptr);
  ASSERT_EQ(ch.LesEffortsDirFixe()->Taille(), 6);
  const Tableau<Coordonnee>& surf = (*ch.LesEffortsDirFixe())(2);
  ASSERT_EQ(surf.Taille(), nbiS);
  for (int p = 1; p <= nbiS; p++) Expect_proches(surf(p), F2, 0., "surface density");
  EXPECT_EQ((*ch.LesEffortsDirFixe())(1).Taille(), 0);
  ASSERT_NE(ch.LesPressionsExternes(), nullptr);
  const Tableau<Pression_appliquee>& pres = (*ch.LesPressionsExternes())(3);
  ASSERT_EQ(pres.Taille(), nbiS);
  const Coordonnee n = Normale_cube(e, 3);
  for (int p = 1; p <= nbiS; p++)
  {
    EXPECT_DOUBLE_EQ(pres(p).press, 3.5);
    Expect_proches(pres(p).P, -3.5 * n, 1e-14, "pressure force");
  }
  ASSERT_NE(ch.Force_volume(), nullptr);
  ASSERT_EQ(ch.Force_volume()->Taille(), e.el->Nombres()->nbi);
  for (int p = 1; p <= e.el->Nombres()->nbi; p++) Expect_proches((*ch.Force_volume())(p), F1 + F2, 1e-15, "volume");
  e.el->Initialisation_avant_chargement();
  e.el->SM_charge_pression_E_tdt(1., nullptr, 3, e.pa);
  EXPECT_DOUBLE_EQ((*ch.LesPressionsExternes())(3)(1).press, 1.);
}
