// Hourglass control of the under-integrated hexahedra: the internal fully integrated
// element removes the zero-energy modes (stiffness rank), adds its scaled residual (kind 1)
// or acts as a stored linear spring on the increment (kind 2).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "SolideEssai.h"
#include "blocks/Bloc.h"

namespace {

using namespace hexatest;

const Genre& Genre_nom_hexa(const std::string& nom)
{
  for (const Genre& g : Genres())
    if (nom == g.nom) return g;
  throw std::runtime_error("genre inconnu");
}

using solidetest::Bloc;

// Eigenvalues of a symmetric matrix (cyclic Jacobi).
std::vector<double> ValeursPropres(const Mat_pleine& K)
{
  const int n = K.Nb_ligne();
  std::vector<std::vector<double>> a(n, std::vector<double>(n));
  for (int i = 0; i < n; i++)
    for (int j = 0; j < n; j++) a[i][j] = 0.5 * (K(i + 1, j + 1) + K(j + 1, i + 1));
  for (int balayage = 0; balayage < 100; balayage++) {
    double hors = 0.;
    for (int p = 0; p < n; p++)
      for (int q = p + 1; q < n; q++) hors += a[p][q] * a[p][q];
    if (hors < 1e-30) break;
    for (int p = 0; p < n; p++)
      for (int q = p + 1; q < n; q++) {
        if (std::fabs(a[p][q]) < 1e-300) continue;
        const double theta = (a[q][q] - a[p][p]) / (2. * a[p][q]);
        const double t = (theta >= 0 ? 1. : -1.) / (std::fabs(theta) + std::sqrt(theta * theta + 1.));
        const double c = 1. / std::sqrt(t * t + 1.), s = t * c;
        for (int k = 0; k < n; k++) {
          const double akp = a[k][p], akq = a[k][q];
          a[k][p] = c * akp - s * akq;
          a[k][q] = s * akp + c * akq;
        }
        for (int k = 0; k < n; k++) {
          const double apk = a[p][k], aqk = a[q][k];
          a[p][k] = c * apk - s * aqk;
          a[q][k] = s * apk + c * aqk;
        }
      }
  }
  std::vector<double> v(n);
  for (int i = 0; i < n; i++) v[i] = a[i][i];
  return v;
}

int NbValeursNulles(const Mat_pleine& K)
{
  const std::vector<double> v = ValeursPropres(K);
  const double maxi = std::fabs(*std::max_element(v.begin(), v.end(), [](double x, double y) {
    return std::fabs(x) < std::fabs(y);
  }));
  return static_cast<int>(std::count_if(v.begin(), v.end(), [&](double x) { return std::fabs(x) < 1e-9 * maxi; }));
}

}  // namespace

TEST(HexaHourglass, SixValeursPropresNullesAvecControleDavantageSans)
{
  // the three under-integrated kinds offering the control, on a distorted body at rest
  for (const char* nom : {"Hexa_cm1pti", "HexaQ_cm1pti", "HexaQComp_cm1pti", "HexaQComp"}) {
    SCOPED_TRACE(nom);
    Element1 sans(Genre_nom_hexa(nom), Distordu);
    ASSERT_TRUE(sans.el);
    const int nuls_sans = NbValeursNulles(*sans.el->Calcul_implicit(sans.pa).raid);
    EXPECT_GT(nuls_sans, 6);
    Element1 avec(Genre_nom_hexa(nom), Distordu);
    ASSERT_EQ(avec.el->Complet_Hourglass(&avec.loi, Bloc("STABHOURGLASS_PAR_COMPORTEMENT", 0.05)), avec.el.get());
    EXPECT_EQ(avec.el->Type_stabHourglass(), STABHOURGLASS_PAR_COMPORTEMENT);
    EXPECT_EQ(NbValeursNulles(*avec.el->Calcul_implicit(avec.pa).raid), 6);
  }
}

TEST(HexaHourglass, Genre1AjouteLeResiduEtLaRaideurDeLElementCompletPonderes)
{
  const M3 F = {{{1.04, 0.02, 0.}, {0.01, 0.98, 0.03}, {0., 0.02, 1.01}}};
  const double c = 0.2;
  Element1 h(Genre_nom_hexa("Hexa_cm1pti"), Distordu, DEFORMATION_STANDART, 7);
  ASSERT_TRUE(h.el);
  h.el->Complet_Hourglass(&h.loi, Bloc("STABHOURGLASS_PAR_COMPORTEMENT", c));
  // the internal element: a Hexa on the same nodes, numbered from the host
  const Tableau<ElemMeca*>& internes = h.el->Elements_hourglass();
  ASSERT_EQ(internes.Taille(), 1);
  EXPECT_EQ(internes(1)->Num_elt_const(), 1000007);
  EXPECT_EQ(internes(1)->Num_maillage(), 7);
  EXPECT_EQ(internes(1)->TypeProblem(), h.el->TypeProblem());
  for (int r = 1; r <= 8; r++) EXPECT_EQ(internes(1)->Tab_noeud()(r), h.el->Tab_noeud()(r));

  Element1 sans(Genre_nom_hexa("Hexa_cm1pti"), Distordu);
  Element1 complet(Genre_nom_hexa("Hexa"), Distordu);
  h.Deforme(F);
  sans.Deforme(F);
  complet.Deforme(F);
  const Vecteur Rs(*sans.el->Calcul_implicit(sans.pa).res);
  const Mat_pleine Ks(*sans.el->Calcul_implicit(sans.pa).raid);
  const Vecteur Rc(*complet.el->Calcul_implicit(complet.pa).res);
  const Mat_pleine Kc(*complet.el->Calcul_implicit(complet.pa).raid);
  const double Ec = complet.el->EnergieTotaleElement().EnergieElastique();
  const Element::ResRaid rr = h.el->Calcul_implicit(h.pa);
  for (int i = 1; i <= 24; i++) {
    EXPECT_NEAR((*rr.res)(i), Rs(i) + c * Rc(i), 1e-10) << i;
    for (int j = 1; j <= 24; j++) EXPECT_NEAR((*rr.raid)(i, j), Ks(i, j) + c * Kc(i, j), 1e-9) << i << " " << j;
  }
  EXPECT_GT(Ec, 0.);
  EXPECT_NEAR(h.el->Energie_Hourglass(), c * Ec, 1e-12);
  // the explicit residual adds the same scaled residual; the energy stays
  const Vecteur Re(*h.el->CalculResidu_tdt(h.pa));
  const Vecteur Rse(*sans.el->CalculResidu_tdt(sans.pa));
  const Vecteur Rce(*complet.el->CalculResidu_tdt(complet.pa));
  for (int i = 1; i <= 24; i++) EXPECT_NEAR(Re(i), Rse(i) + c * Rce(i), 1e-10) << i;
  EXPECT_NEAR(h.el->Energie_Hourglass(), c * Ec, 1e-12);
}

TEST(HexaHourglass, Genre2RessortLineaireDeLaPremiereRaideur)
{
  const double c = 0.1;
  Element1 h(Genre_nom_hexa("Hexa_cm1pti"), Cube, DEFORMATION_STANDART, 3);
  ASSERT_TRUE(h.el);
  h.el->Complet_Hourglass(&h.loi, Bloc("STABHOURGLASS_PAR_COMPORTEMENT_REDUIT", c));
  const Tableau<ElemMeca*>& internes = h.el->Elements_hourglass();
  ASSERT_EQ(internes.Taille(), 2);
  EXPECT_EQ(internes(2)->Num_elt_const(), 20000003);
  EXPECT_EQ(internes(2)->Infos_annexe(), "_cm1pti");

  Element1 sans(Genre_nom_hexa("Hexa_cm1pti"), Cube);
  Element1 complet(Genre_nom_hexa("Hexa"), Cube);
  const Mat_pleine K0(*complet.el->Calcul_implicit(complet.pa).raid);  // stiffness at rest
  // unchanged positions: no force, no energy, c K0 added
  // (the two elements share their kind's storage: each result is copied at once)
  {
    const Element::ResRaid rr = h.el->Calcul_implicit(h.pa);
    const Vecteur R(*rr.res);
    const Mat_pleine K(*rr.raid);
    const Vecteur Rs(*sans.el->Calcul_implicit(sans.pa).res);
    const Mat_pleine Ks(*sans.el->Calcul_implicit(sans.pa).raid);
    for (int i = 1; i <= 24; i++) {
      EXPECT_NEAR(R(i), Rs(i), 1e-12) << i;
      for (int j = 1; j <= 24; j++) EXPECT_NEAR(K(i, j), Ks(i, j) + c * K0(i, j), 1e-9);
    }
    EXPECT_EQ(h.el->Energie_Hourglass(), 0.);
  }
  // a displacement of node 3 from t: residual minus c K0 dX, energy c dX K0 dX / 2, with the
  // stiffness of the first evaluation (not recomputed on the moved nodes)
  const double d = 0.01;
  h.Bouge(3, 2, d);
  sans.Bouge(3, 2, d);
  const Element::ResRaid rr = h.el->Calcul_implicit(h.pa);
  const Vecteur R(*rr.res);
  const Mat_pleine K(*rr.raid);
  const double E = h.el->Energie_Hourglass();
  const Vecteur Rs(*sans.el->Calcul_implicit(sans.pa).res);
  const Mat_pleine Ks(*sans.el->Calcul_implicit(sans.pa).raid);
  const int l = 3 * 2 + 2;
  for (int i = 1; i <= 24; i++) {
    EXPECT_NEAR(R(i), Rs(i) - c * K0(i, l) * d, 1e-10) << i;
    for (int j = 1; j <= 24; j++) EXPECT_NEAR(K(i, j), Ks(i, j) + c * K0(i, j), 1e-9);
  }
  EXPECT_NEAR(E, 0.5 * c * K0(l, l) * d * d, 1e-14);
  // the explicit form uses the same stored spring
  const Vecteur Re(*h.el->CalculResidu_tdt(h.pa));
  const Vecteur Rse(*sans.el->CalculResidu_tdt(sans.pa));
  for (int i = 1; i <= 24; i++) EXPECT_NEAR(Re(i), Rse(i) - c * K0(i, l) * d, 1e-10) << i;
}

TEST(HexaHourglass, GenresSansElementDeReferenceEtBlocsRefuses)
{
  // Hexa and HexaQ have no hourglass reference element: the control ends off
  for (const char* nom : {"Hexa", "HexaQ", "Hexa_cm27pti"}) {
    Element1 e(Genre_nom_hexa(nom), Cube);
    ASSERT_TRUE(e.el);
    e.el->Complet_Hourglass(&e.loi, Bloc("STABHOURGLASS_PAR_COMPORTEMENT", 0.1));
    EXPECT_EQ(e.el->Type_stabHourglass(), STABHOURGLASS_NON_DEFINIE) << nom;
    EXPECT_EQ(e.el->Elements_hourglass().Taille(), 0) << nom;
  }
  Element1 e(Genre_nom_hexa("Hexa_cm1pti"), Cube);
  KV_EXPECT_STOP(e.el->Complet_Hourglass(&e.loi, Bloc("STABHOURGLASS_INCONNUE", 0.1)),
                 "\n erreur, le type STABHOURGLASS_INCONNUE de gestion d'hourglass n'existe pas !!");
  KV_EXPECT_STOP(e.el->Complet_Hourglass(&e.loi, Bloc("STABHOURGLASS_NON_DEFINIE", 0.1)),
                 "\n*** Erreur : cas de gestop, d'hourglass non defini !\n");
}

TEST(HexaHourglass, LaCopieGardeSonControle)
{
  const M3 F = {{{1.04, 0.02, 0.}, {0.01, 0.98, 0.03}, {0., 0.02, 1.01}}};
  for (const char* genre : {"STABHOURGLASS_PAR_COMPORTEMENT", "STABHOURGLASS_PAR_COMPORTEMENT_REDUIT"}) {
    SCOPED_TRACE(genre);
    Element1 h(Genre_nom_hexa("Hexa_cm1pti"), Distordu);
    h.el->Complet_Hourglass(&h.loi, Bloc(genre, 0.2));
    h.el->Calcul_implicit(h.pa);  // kind 2 stores its stiffness here
    std::unique_ptr<Element> copie(h.el->Nevez_copie());
    HexaMemb& c = dynamic_cast<HexaMemb&>(*copie);
    ASSERT_EQ(c.Elements_hourglass().Taille(), h.el->Elements_hourglass().Taille());
    EXPECT_NE(c.Elements_hourglass()(1), h.el->Elements_hourglass()(1));
    EXPECT_EQ(c.Elements_hourglass()(1)->Num_elt_const(), h.el->Elements_hourglass()(1)->Num_elt_const());
    h.Deforme(F);
    const Vecteur R(*h.el->Calcul_implicit(h.pa).res);
    const Vecteur Rc(*c.Calcul_implicit(h.pa).res);
    for (int i = 1; i <= 24; i++) EXPECT_EQ(Rc(i), R(i)) << i;
  }
}

namespace {

// Unit cubes along X1 for the bending patch: element k spans [k-1, k].
int brique_courante = 1;
Coordonnee Brique(const Coordonnee& p)
{
  return Coordonnee(0.5 * (p(1) + 1.) + (brique_courante - 1), 0.5 * (p(2) + 1.), 0.5 * (p(3) + 1.));
}

// Energy U K U / 2 of the displacement field u(x) over a row of n hexahedra of a kind,
// clamped on X1 = 0, with the hourglass control of the given kind (null: none), and the
// largest stiffness term met.
struct Energie
{
  double energie = 0., maxi = 0.;
};
template <class Champ>
Energie Energie_rangee(int n, const char* nom, const char* genre, Champ u)
{
  Energie r;
  for (int k = 1; k <= n; k++) {
    brique_courante = k;
    Element1 e(Genre_nom_hexa(nom), Brique);
    if (genre != nullptr) e.el->Complet_Hourglass(&e.loi, Bloc(genre, 0.05));
    const Mat_pleine K(*e.el->Calcul_implicit(e.pa).raid);  // at rest: the first evaluation
    Vecteur U(24);
    for (int a = 1; a <= 8; a++) {
      const Coordonnee& x = *e.noeuds[a - 1]->Coord2();
      const Coordonnee v = (x(1) == 0.) ? Coordonnee(3) : u(x);
      for (int i = 1; i <= 3; i++) U(3 * (a - 1) + i) = v(i);
    }
    for (int i = 1; i <= 24; i++)
      for (int j = 1; j <= 24; j++) {
        r.energie += 0.5 * U(i) * K(i, j) * U(j);
        r.maxi = std::max(r.maxi, std::fabs(K(i, j)));
      }
  }
  return r;
}

}  // namespace

// A row of four one-point hexahedra clamped at one end, one element through the
// thickness. Without control it is a mechanism: the bending field (u1 = -x1 (x3 - 1/2),
// u3 = x1^2 / 2) and the axial warping (2 x2 - 1)(2 x3 - 1) have no strain at any element
// centre and cost no energy. With either kind of control both cost energy, the bending
// exactly the control's fraction of what the fully integrated row takes.
TEST(HexaHourglass, RangeeEnFlexionMecanismeSansControle)
{
  const auto sablier = [](const Coordonnee& x) { return Coordonnee((2. * x(2) - 1.) * (2. * x(3) - 1.), 0., 0.); };
  const auto flexion = [](const Coordonnee& x) { return Coordonnee(-x(1) * (x(3) - 0.5), 0., 0.5 * x(1) * x(1)); };
  const Energie complet = Energie_rangee(4, "Hexa", nullptr, flexion);
  ASSERT_GT(complet.energie, 1e-3 * complet.maxi);
  for (const auto& champ : {std::function<Coordonnee(const Coordonnee&)>(sablier),
                            std::function<Coordonnee(const Coordonnee&)>(flexion)}) {
    const Energie sans = Energie_rangee(4, "Hexa_cm1pti", nullptr, champ);
    EXPECT_LT(std::fabs(sans.energie), 1e-12 * sans.maxi);
    for (const char* genre : {"STABHOURGLASS_PAR_COMPORTEMENT", "STABHOURGLASS_PAR_COMPORTEMENT_REDUIT"}) {
      SCOPED_TRACE(genre);
      const Energie avec = Energie_rangee(4, "Hexa_cm1pti", genre, champ);
      EXPECT_GT(avec.energie, 1e-4 * avec.maxi);
    }
  }
  for (const char* genre : {"STABHOURGLASS_PAR_COMPORTEMENT", "STABHOURGLASS_PAR_COMPORTEMENT_REDUIT"}) {
    SCOPED_TRACE(genre);
    EXPECT_NEAR(Energie_rangee(4, "Hexa_cm1pti", genre, flexion).energie, 0.05 * complet.energie,
                1e-12 * complet.energie);
  }
}
