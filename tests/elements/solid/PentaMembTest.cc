// The family base of the pentahedra: line loads on the two kinds of edges, the face-load
// flags kept per face number, the kind's banner, and the restart round trip of a computed
// element.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "RemonteeEssai.h"
#include "KvTestSupport.h"
#include "SolideEssai.h"
#include "PentaEssai.h"
#include "boundary/ElFrontiere.h"

namespace {

using namespace pentatest;
using pentatest::Element1;
using pentatest::Genre;
using pentatest::Genres;
using pentatest::NomGenre;
using pentatest::RepartDeZero;

class PentaMembParGenre : public ::testing::TestWithParam<Genre>
{
};


INSTANTIATE_TEST_SUITE_P(Pentaedres, PentaMembParGenre, ::testing::ValuesIn(Genres()), NomGenre);

// A force per unit length on each edge of the unit wedge: the nodal forces sum to the
// force times the edge's length (edges 2 and 8 are the hypotenuses), the residual has the
// size of the edge's kind, the implicit form gives the same resultant.
TEST_P(PentaMembParGenre, ChargeLineiqueSurChaqueArete)
{
  const Genre& g = GetParam();
  Element1 e(g, Unite);
  ASSERT_TRUE(e.el);
  const Coordonnee f(1.5, -0.5, 2.);
  for (int a = 1; a <= 9; a++) {
    SCOPED_TRACE("arete " + std::to_string(a));
    const double longueur = (a == 2 || a == 8) ? std::sqrt(2.) : 1.;
    const Vecteur R = e.el->SM_charge_lineique_E_tdt(f, nullptr, a, e.pa);
    ASSERT_EQ(R.Taille(), 3 * (g.interpol == LINEAIRE ? 2 : 3));
    const Vecteur RI(*e.el->SMR_charge_lineique_I(f, nullptr, a, e.pa).res);
    for (int d = 1; d <= 3; d++) {
      double s = 0., sI = 0.;
      for (int k = d; k <= R.Taille(); k += 3) {
        s += R(k);
        sI += RI(k);
      }
      EXPECT_NEAR(s, f(d) * longueur, 1e-12) << "direction " << d;
      EXPECT_NEAR(sI, f(d) * longueur, 1e-12) << "direction " << d;
    }
  }
}

// Largest gap between the stiffness of a load and central differences of its residual,
// relative to the largest stiffness term; noeud(k): the element's node of the load's k-th.
double Ecart_raideur_charge(Element1& e, const std::function<Element::ResRaid()>& calcul,
                            const std::function<int(int)>& noeud)
{
  const Mat_pleine K(*calcul().raid);
  const int n = K.Nb_colonne();
  const double h = 1e-6;
  double ecart = 0., maxi = 0.;
  for (int k = 1; k <= n / 3; k++)
    for (int i = 1; i <= 3; i++) {
      const int c = 3 * (k - 1) + i;
      e.Bouge(noeud(k), i, h);
      const Vecteur Rp(*calcul().res);
      e.Bouge(noeud(k), i, -2. * h);
      const Vecteur Rm(*calcul().res);
      e.Bouge(noeud(k), i, h);
      for (int l = 1; l <= K.Nb_ligne(); l++) {
        ecart = std::max(ecart, std::fabs(-(Rp(l) - Rm(l)) / (2. * h) - K(l, c)));
        maxi = std::max(maxi, std::fabs(K(l, c)));
      }
    }
  EXPECT_GT(maxi, 0.);
  return ecart / maxi;
}

// On the curved wedge moved at t+dt, the stiffness of the geometry-following loads on a
// triangular and a quadrangular face, on a rec and a tri edge, is minus the derivative of
// their residual: each integrates with the reference element of its own face or edge.
TEST_P(PentaMembParGenre, RaideurDesChargesEgaleDifferencesFinies)
{
  Element1 e(GetParam(), Courbe);
  ASSERT_TRUE(e.el);
  e.Deforme({{{1.08, 0.05, 0.02}, {-0.03, 0.95, 0.04}, {0.01, 0.06, 1.03}}});
  const Tableau<Tableau<int> >& nonf = e.el->ElementGeometrique_const().Nonf();
  const Tableau<Tableau<int> >& nons = e.el->ElementGeometrique_const().NonS();
  const Coordonnee F0(0.3, -1.2, 0.7), N0(0.1, 0.2, 1.), A(0., 0., 2.);
  for (int f : {4, 5}) {
    SCOPED_TRACE("face " + std::to_string(f));
    auto face = [&](int k) { return nonf(f)(k); };
    EXPECT_LT(Ecart_raideur_charge(e, [&] { return e.el->SMR_charge_pression_I(2.5, nullptr, f, e.pa); }, face), 1e-6);
    EXPECT_LT(Ecart_raideur_charge(e, [&] { return e.el->SMR_charge_hydrostatique_I(N0, 10., f, A, e.pa, false); },
                                   face),
              1e-6);
  }
  for (int a : {5, 8}) {
    SCOPED_TRACE("arete " + std::to_string(a));
    EXPECT_LT(Ecart_raideur_charge(e, [&] { return e.el->SMR_charge_lineique_I(F0, nullptr, a, e.pa); },
                                   [&](int k) { return nons(a)(k); }),
              1e-6);
  }
}


// A homogeneous stretch computed and committed: the stresses recovered at the nodes (the
// error rule's system, 6 points for the linear kinds, 18 for the others) are the exact
// stress at every node, and the element's stress error vanishes. PentaQ_cm3pti is left
// out: the right-hand sides are integrated over its own three points, at the centre of
// the triangle, which does not integrate the quadratic shape functions.
class PentaRemontee : public ::testing::TestWithParam<Genre>
{
};

std::vector<Genre> Genres_remontee()
{
  std::vector<Genre> v;
  for (const Genre& g : Genres())
    if (std::string(g.nom) != "PentaQ_cm3pti") v.push_back(g);
  return v;
}

INSTANTIATE_TEST_SUITE_P(Pentaedres, PentaRemontee, ::testing::ValuesIn(Genres_remontee()), NomGenre);

TEST_P(PentaRemontee, ContraintesAuxNoeudsExactesEtErreurNulle)
{
  const Genre& g = GetParam();
  const M3 F = {{{1.04, 0.02, 0.01}, {-0.01, 0.98, 0.02}, {0.01, 0.03, 1.02}}};
  Element1 e(g, Affine);
  ASSERT_TRUE(e.el);
  e.Deforme(F);
  e.el->Calcul_implicit(e.pa);
  for (auto& n : e.noeuds) n->TdtversT();
  e.el->TdtversT();
  const M3 S = Contrainte_Hooke(F, E_essai, nu_essai);
  const Element::Er_ResRaid r = e.el->ContrainteAuNoeud_ResRaid();
  ASSERT_EQ(r.raidErr->Nb_ligne(), g.nbne);
  e.el->Plus_ddl_Sigma();
  const int ordre[6][2] = {{0, 0}, {1, 1}, {2, 2}, {0, 1}, {1, 2}, {0, 2}};
  for (int k = 0; k < 6; k++) {
    const std::vector<double> s = remonteeessai::Resout_dense(*r.raidErr, *(*r.resErr)(k + 1));
    for (int n = 0; n < g.nbne; n++) {
      EXPECT_NEAR(s[n], S[ordre[k][0]][ordre[k][1]], 1e-9 * E_essai) << "composante " << k << " noeud " << n + 1;
      e.noeuds[n]->Change_val_t(Enum_ddl(SIG11 + k), s[n]);
    }
  }
  double relative = -1., erreur = -1., reference = -1.;
  e.el->ErreurElement(1, relative, erreur, reference);
  EXPECT_GT(reference, 1.);
  EXPECT_LT(erreur, 1e-6 * reference);  // the square root of a squared round-off
}

// The face-load flags are per face number: a load on face 1 declares the quantities of
// the triangle faces' metric only; the first load on face 2, of another element, still
// declares those of the quadrangles'. (Explicit loads at t: no other test uses them.)
TEST(PentaMemb, DrapeauxDesChargesParFace)
{
  RepartDeZero(Genre_nom("PentaQ"));
  Element1 a(Genre_nom("PentaQ"), Unite, DEFORMATION_STANDART, 1), b(Genre_nom("PentaQ"), Unite,
                                                                      DEFORMATION_STANDART, 2);
  ASSERT_TRUE(a.el && b.el);
  const penta::UneFois& u = PentaQ::uneFois;
  a.el->SM_charge_pression_E_t(1., nullptr, 1, a.pa);
  ASSERT_EQ(u.CalSMsurf_t.Taille(), 5);
  EXPECT_EQ(u.CalSMsurf_t(1), 1);
  EXPECT_EQ(u.CalSMsurf_t(2), 0);
  const Vecteur R = b.el->SM_charge_pression_E_t(1., nullptr, 2, b.pa);
  EXPECT_EQ(u.CalSMsurf_t(2), 1);
  EXPECT_EQ(u.CalSMsurf_t(3), 0);
  double s = 0.;
  for (int k = 1; k <= R.Taille(); k += 3) s += R(k);
  EXPECT_NEAR(s, 1., 1e-12);  // face 2 is the plane X1 = 0, of area 1
}

TEST(PentaMemb, BandeauDuGenre)
{
  struct Cas
  {
    const char* nom;
    const char* texte;
  } cas[] = {{"PentaL", "\n Element PentaL (pentaedre trilineaire 2 pt d'integration) "},
             {"PentaL_cm6pti", "\n Element PentaL_cm6pti (pentaedre trilineaire 6 pt d'integration) "},
             {"PentaQ_cm12pti", "\n Element PentaQ_cm12pti (pentaedre trilquadratique incomplet 12 pt d'integration) "},
             {"PentaQComp_cm18pti", "\n Element PentaQComp_cm18pti (pentaedre trilquadratique complet 18 pt d'integration) "}};
  const int etoiles[4] = {66, 86, 80, 80};
  for (int i = 0; i < 4; i++) {
    RepartDeZero(Genre_nom(cas[i].nom));
    Element1 e(Genre_nom(cas[i].nom), Unite);
    ASSERT_TRUE(e.el);
    std::ostringstream s;
    Tableau<std::string> tab;
    e.el->AfficheVarDual(s, tab);  // before any computation: the banner alone
    const std::string ligne = "\n" + std::string(etoiles[i], '*');
    EXPECT_EQ(s.str(), ligne + cas[i].texte + ligne) << cas[i].nom;
  }
}

using solidetest::Ecrit;

// Written, read into a fresh element of the kind on the same nodes, written again
// identically, and computing the same residual and tangent at the next increment.
TEST(PentaMemb, RedemarrageMemeResiduApresRelecture)
{
  const M3 F1 = {{{1.03, 0.01, 0.}, {0., 0.99, 0.02}, {0.01, 0., 1.02}}};
  const M3 F2 = {{{1.06, 0.02, 0.}, {0.01, 0.97, 0.03}, {0.02, 0., 1.03}}};
  for (const char* nom : {"PentaL", "PentaQ", "PentaQComp_cm18pti"}) {
    SCOPED_TRACE(nom);
    const Genre& g = Genre_nom(nom);
    Element1 e(g, Courbe);
    ASSERT_TRUE(e.el);
    e.Deforme(F1);
    e.el->Calcul_implicit(e.pa);
    e.el->TdtversT();
    for (auto& n : e.noeuds) n->Change_coord1(*n->Coord2());
    const std::string cas1 = Ecrit(*e.el, 1), cas2 = Ecrit(*e.el, 2);

    Tableau<Noeud*> maillage(g.nbne);
    for (int r = 1; r <= g.nbne; r++) maillage(r) = e.noeuds[r - 1].get();
    std::unique_ptr<PentaMemb> h = Nouvel_element(g, 1);
    ASSERT_TRUE(h);
    h->DefLoi(&e.loi);
    std::istringstream ent1(cas1), ent2(cas2);
    h->Lecture_base_info(ent1, &maillage, 1);
    h->Lecture_base_info(ent2, &maillage, 2);
    ASSERT_FALSE(ent2.fail());
    h->TversTdt();
    EXPECT_EQ(Ecrit(*h, 1), cas1);
    EXPECT_EQ(Ecrit(*h, 2), cas2);

    e.Deforme(F2);
    const Vecteur R(*e.el->Calcul_implicit(e.pa).res);
    const Mat_pleine K(*e.el->Calcul_implicit(e.pa).raid);
    const Element::ResRaid rr = h->Calcul_implicit(e.pa);
    for (int i = 1; i <= R.Taille(); i++) {
      EXPECT_EQ((*rr.res)(i), R(i)) << i;
      for (int j = 1; j <= R.Taille(); j++) EXPECT_EQ((*rr.raid)(i, j), K(i, j)) << i << " " << j;
    }
  }
}

TEST(PentaMemb, ElementSansNoeudsIncomplet)
{
  const std::string vide = kvtest::CaptureCout([&] {
    Element1 sans(Genre_nom("PentaL"), Unite);
    for (int r = 1; r <= 6; r++) sans.el->Tab_noeud()(r) = nullptr;
    EXPECT_EQ(sans.el->TestComplet(), 0);
  });
  EXPECT_NE(vide.find("\n les noeuds de l'element pentaedre ne sont pas defini  \n"), std::string::npos);
}

}  // namespace
