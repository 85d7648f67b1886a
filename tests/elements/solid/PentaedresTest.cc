// The twelve pentahedron kinds through one table: the factory's keys, the shared data of a
// kind, the numbering of faces and edges; with a 3D Hooke law on one element (unit,
// affine and curved wedges) and on a distorted patch of sixteen elements filling the unit
// cube, under a homogeneous deformation, the stress of every integration point against
// the closed form and the balance of the internal forces; the tangent against central
// differences of the residual; the mass summing to rho V per direction.

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "KvTestSupport.h"
#include "SolideEssai.h"
#include "PentaEssai.h"
#include "boundary/ElFrontiere.h"
#include "blocks/Bloc.h"
#include "containers/Basiques.h"

namespace {

using namespace pentatest;
using pentatest::EcartTangente;
using pentatest::Element1;
using pentatest::Genre;
using pentatest::Genres;
using pentatest::NomGenre;
using pentatest::Prototypes;

std::type_index ClassePenta(const std::string& nom)
{
  if (nom == "PentaL") return typeid(PentaL);
  if (nom == "PentaL_cm1pti") return typeid(PentaL_cm1pti);
  if (nom == "PentaL_cm6pti") return typeid(PentaL_cm6pti);
  if (nom == "PentaQ") return typeid(PentaQ);
  if (nom == "PentaQ_cm3pti") return typeid(PentaQ_cm3pti);
  if (nom == "PentaQ_cm9pti") return typeid(PentaQ_cm9pti);
  if (nom == "PentaQ_cm12pti") return typeid(PentaQ_cm12pti);
  if (nom == "PentaQ_cm18pti") return typeid(PentaQ_cm18pti);
  if (nom == "PentaQComp") return typeid(PentaQComp);
  if (nom == "PentaQComp_cm9pti") return typeid(PentaQComp_cm9pti);
  if (nom == "PentaQComp_cm12pti") return typeid(PentaQComp_cm12pti);
  return typeid(PentaQComp_cm18pti);
}

class PentaParGenre : public ::testing::TestWithParam<Genre>
{
};


INSTANTIATE_TEST_SUITE_P(Pentaedres, PentaParGenre, ::testing::ValuesIn(Genres()), NomGenre);

const M3 F_penta = {{{1.08, 0.05, 0.02}, {-0.03, 0.95, 0.04}, {0.01, 0.06, 1.03}}};

// ------------------------------------------------------------------------ factory

TEST_P(PentaParGenre, LaFabriqueDonneLaClasseDuGenre)
{
  const Genre& g = GetParam();
  Prototypes();
  std::unique_ptr<Element> e(
      Element::Choix_element(2, 17, PENTAEDRE, g.interpol, MECA_SOLIDE_DEFORMABLE, g.variante));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(std::type_index(typeid(*e)), ClassePenta(g.nom));
  EXPECT_EQ(e->Infos_annexe(), g.variante);
  EXPECT_EQ(e->Nombre_noeud(), g.nbne);
  EXPECT_EQ(e->Id_geometrie(), PENTAEDRE);
  const PentaMemb& p = dynamic_cast<const PentaMemb&>(*e);
  ASSERT_EQ(p.Pt_integ_meca().NbPti(), g.nbi);
  EXPECT_EQ(p.ElementGeometrique_const().Nbi(), g.nbi);
  for (int i = 1; i <= g.nbi; i++) {
    EXPECT_EQ(p.Pt_integ_meca()(i).Nb_mail(), 2);
    EXPECT_EQ(p.Pt_integ_meca()(i).Nb_ele(), 17);
    EXPECT_EQ(p.Pt_integ_meca()(i).Nb_pti(), i);
  }
  // error, mass and hourglass rules: 6 points for the linear kinds, 18 for the others
  const int nb_er = g.interpol == LINEAIRE ? 6 : 18;
  EXPECT_EQ(p.doCoMemb().elemGeomEr->Nbi(), nb_er);
  EXPECT_EQ(p.doCoMemb().elemGeomMas->Nbi(), nb_er);
  EXPECT_EQ(p.doCoMemb().elemGeomHourglass != nullptr, g.hourglass);
  // face and edge rules: triangles 1 point (linear) or 3, quadrangles 4 points (1 for
  // PentaL_cm1pti), edges 1 point (linear) or 2
  const bool lin = g.interpol == LINEAIRE;
  EXPECT_EQ(p.doCoMemb().faceTria.Nbi(), lin ? 1 : 3);
  EXPECT_EQ(p.doCoMemb().faceQuad.Nbi(), std::string(g.nom) == "PentaL_cm1pti" ? 1 : 4);
  EXPECT_EQ(p.doCoMemb().areteRec.Nbi(), lin ? 1 : 2);
  EXPECT_EQ(p.doCoMemb().areteTri.Nbi(), lin ? 1 : 2);
}

TEST(FabriquePentaedres, ClesSansGenre)
{
  Prototypes();
  struct Cle
  {
    Enum_interpol interpol;
    const char* variante;
  };
  // the 6-point quadratic kinds are those without variant; no 3-point complete kind
  const Cle cles[] = {{QUADRATIQUE, "_cm6pti"}, {QUADRACOMPL, "_cm6pti"}, {QUADRACOMPL, "_cm3pti"},
                      {LINEAIRE, "_cm2pti"},    {LINEAIRE, "_CM6PTI"},    {QUADRATIQUE, "_cm9pti "}};
  for (const Cle& c : cles)
    EXPECT_EQ(Element::Choix_element(1, 1, PENTAEDRE, c.interpol, MECA_SOLIDE_DEFORMABLE, c.variante), nullptr)
        << "[" << c.variante << "]";
  std::unique_ptr<Element> e(Element::Choix_element(1, 1, PENTAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "_cm6pti"));
  EXPECT_EQ(std::type_index(typeid(*e)), std::type_index(typeid(PentaL_cm6pti)));
}

TEST(FabriquePentaedres, OrdreDEnregistrement)
{
  std::vector<std::pair<Enum_interpol, std::string> > vus;
  for (const Element::NouvelleTypeElement& t : Element::listTypeElement())
    if (t.id_geom == PENTAEDRE && t.id_problem == MECA_SOLIDE_DEFORMABLE) vus.emplace_back(t.id_interpol, t.infos_annexes);
  ASSERT_EQ(vus.size(), Genres().size());
  for (size_t i = 0; i < vus.size(); i++) {
    EXPECT_EQ(vus[i].first, Genres()[i].interpol);
    EXPECT_EQ(vus[i].second, Genres()[i].variante);
  }
}

TEST(FabriquePentaedres, TableauDeNoeudsDeMauvaiseTaille)
{
  Prototypes();
  std::vector<std::unique_ptr<Noeud>> noeuds;
  Tableau<Noeud*> cinq(5), six(6);
  for (int r = 1; r <= 6; r++) {
    noeuds.push_back(Nouveau_noeud(r, Coordonnee(double(r), 0., 0.)));
    six(r) = noeuds.back().get();
    if (r <= 5) cinq(r) = six(r);
  }
  {
    PentaL e(1, 4, six);
    EXPECT_EQ(e.Tab_noeud()(6), six(6));
    EXPECT_EQ(e.Pt_integ_meca().NbPti(), 2);
  }
  KV_EXPECT_STOP(PentaL e(1, 4, cinq), "\n erreur de dimensionnement du tableau de noeud \n"
                                       " PentaL::PentaL (double epaiss,int num_maill, int num_id,const Tableau<Noeud *>& tab)\n");
}

// ------------------------------------------------------------------------ shared data

TEST_P(PentaParGenre, DeuxElementsPartagentLesDonneesDuGenre)
{
  Element1 a(GetParam(), Unite, DEFORMATION_STANDART, 1), b(GetParam(), Unite, DEFORMATION_STANDART, 2);
  ASSERT_TRUE(a.el && b.el);
  EXPECT_EQ(&a.el->doCoMemb(), &b.el->doCoMemb());
  std::unique_ptr<Element> c(a.el->Nevez_copie());
  EXPECT_EQ(&dynamic_cast<PentaMemb&>(*c).doCoMemb(), &a.el->doCoMemb());
  EXPECT_FALSE(a.el->SurfExiste(0));
  EXPECT_TRUE(a.el->SurfExiste(1));
  EXPECT_TRUE(a.el->SurfExiste(5));
  EXPECT_FALSE(a.el->SurfExiste(6));
  EXPECT_FALSE(a.el->AreteExiste(0));
  EXPECT_TRUE(a.el->AreteExiste(9));
  EXPECT_FALSE(a.el->AreteExiste(10));
}

// ------------------------------------------------------------------------ faces and edges

// Faces: 1 (1, 3, 2) and 4 (4, 5, 6) triangles, 2 (1, 4, 6, 3), 3 (1, 2, 5, 4) and 5
// (2, 3, 6, 5) quadrangles; edges 1-2, 2-3, 3-1, 1-4, 2-5, 3-6, 4-5, 5-6, 6-4. The
// frontiers carry the element's nodes in that order, corners first, with the node count
// of their kind; their load storage has the matching size.
TEST_P(PentaParGenre, NumerotationDesFacesEtDesAretes)
{
  const Genre& g = GetParam();
  Element1 e(g, Unite);
  ASSERT_TRUE(e.el);
  const int faces[5][4] = {{1, 3, 2, 0}, {1, 4, 6, 3}, {1, 2, 5, 4}, {4, 5, 6, 0}, {2, 3, 6, 5}};
  const int tri = g.interpol == LINEAIRE ? 3 : 6;
  const int quad = g.interpol == LINEAIRE ? 4 : (g.interpol == QUADRATIQUE ? 8 : 9);
  const Tableau<ElFrontiere*>& front = e.el->Frontiere(false);
  ASSERT_EQ(front.Taille(), 5);
  for (int f = 1; f <= 5; f++) {
    SCOPED_TRACE("face " + std::to_string(f));
    const bool triangle = f == 1 || f == 4;
    const Tableau<Noeud*>& tn = front(f)->TabNoeud();
    ASSERT_EQ(tn.Taille(), triangle ? tri : quad);
    for (int k = 0; k < (triangle ? 3 : 4); k++) EXPECT_EQ(tn(k + 1), e.el->Tab_noeud()(faces[f - 1][k])) << k;
    EXPECT_EQ(front(f), e.el->Frontiere_surfacique(f, false));
    EXPECT_EQ(e.el->doCoMemb().residus_externeS(f)->Taille(), 3 * tn.Taille());
  }
  const int aretes[9][2] = {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {2, 5}, {3, 6}, {4, 5}, {5, 6}, {6, 4}};
  for (int a = 1; a <= 9; a++) {
    SCOPED_TRACE("arete " + std::to_string(a));
    ElFrontiere* fr = e.el->Frontiere_lineique(a, true);
    ASSERT_NE(fr, nullptr);
    const Tableau<Noeud*>& tn = fr->TabNoeud();
    ASSERT_EQ(tn.Taille(), g.interpol == LINEAIRE ? 2 : 3);
    EXPECT_EQ(tn(1), e.el->Tab_noeud()(aretes[a - 1][0]));
    EXPECT_EQ(tn(tn.Taille()), e.el->Tab_noeud()(aretes[a - 1][1]));
    EXPECT_EQ(e.el->doCoMemb().residus_externeA(a)->Taille(), 3 * tn.Taille());
  }
  // one storage per kind of face and of edge
  const auto& S = e.el->doCoMemb().residus_externeS;
  EXPECT_EQ(S(1), S(4));
  EXPECT_EQ(S(2), S(3));
  EXPECT_EQ(S(2), S(5));
  EXPECT_NE(S(1), S(2));
  const auto& A = e.el->doCoMemb().residus_externeA;
  for (int a : {2, 3, 7, 8, 9}) EXPECT_EQ(A(a), A(1)) << a;
  for (int a : {5, 6}) EXPECT_EQ(A(a), A(4)) << a;
  EXPECT_NE(A(1), A(4));
}

// A pressure p on each face of the unit wedge: the nodal forces sum to p times the face's
// area along the inward normal, each face integrated with its own reference element.
TEST_P(PentaParGenre, PressionSurChaqueFace)
{
  Element1 e(GetParam(), Unite);
  ASSERT_TRUE(e.el);
  const double p = 2.5;
  // outward normal times area of faces 1 to 5
  const double n_aire[5][3] = {{0., 0., -0.5}, {-1., 0., 0.}, {0., -1., 0.}, {0., 0., 0.5}, {1., 1., 0.}};
  for (int f = 1; f <= 5; f++) {
    SCOPED_TRACE("face " + std::to_string(f));
    for (int cas = 0; cas < 2; cas++) {
      const Vecteur R = cas == 0 ? e.el->SM_charge_pression_E_tdt(p, nullptr, f, e.pa)
                                 : Vecteur(*e.el->SMR_charge_pression_I(p, nullptr, f, e.pa).res);
      double somme[3] = {0., 0., 0.};
      for (int k = 1; k <= R.Taille(); k++) somme[(k - 1) % 3] += R(k);
      for (int d = 0; d < 3; d++) EXPECT_NEAR(somme[d], -p * n_aire[f - 1][d], 1e-12) << "direction " << d + 1;
    }
  }
}

// ------------------------------------------------------------------------ homogeneous deformation

struct FormePenta
{
  const char* nom;
  Coordonnee (*initial)(const Coordonnee&);
  double volume;  // initial volume, 0 when not known in closed form
};
const FormePenta formes_penta[] = {{"unite", Unite, 0.5}, {"affine", Affine, Volume_affine()}, {"courbe", Courbe, 0.}};

using solidetest::Det;

// Stress of every point against the closed form; internal forces summing to zero; the
// element's volume at t+dt is the initial volume times det F.
TEST_P(PentaParGenre, ContrainteHomogeneEtEquilibre)
{
  const M3 attendu = Contrainte_Hooke(F_penta, E_essai, nu_essai);
  for (const FormePenta& f : formes_penta) {
    SCOPED_TRACE(f.nom);
    Element1 e(GetParam(), f.initial);
    ASSERT_TRUE(e.el);
    e.Deforme(F_penta);
    const Element::ResRaid rr = e.el->Calcul_implicit(e.pa);
    if (f.volume > 0.) {
      EXPECT_NEAR(e.el->Volume(), f.volume * Det(F_penta), 1e-13);
    }
    for (int p = 1; p <= GetParam().nbi; p++) {
      const M3 s = Contrainte(*e.el, p);
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) EXPECT_NEAR(s[i][j], attendu[i][j], 1e-9 * E_essai) << "point " << p;
    }
    const Vecteur& R = *rr.res;
    for (int k = 1; k <= 3; k++) {
      double somme = 0., norme = 0.;
      for (int r = 1; r <= GetParam().nbne; r++) {
        somme += R(3 * (r - 1) + k);
        norme += std::fabs(R(3 * (r - 1) + k));
      }
      EXPECT_GT(norme, 1.);
      EXPECT_NEAR(somme, 0., 1e-11 * norme) << "direction " << k;
    }
  }
}

// Rows of a mass matrix that hold the result: the lumped forms are the first row (the
// kind's matrix may be square after a consistent mass).
int Lignes(const Mat_pleine& m, Enum_calcul_masse t) { return t == MASSE_CONSISTANTE ? m.Nb_ligne() : 1; }

// The distorted patch under a homogeneous deformation: the exact stress at every point of
// every element; the assembled internal forces vanish at every node inside the cube; the
// total mass of the patch is rho times the cube's volume, per direction.
TEST_P(PentaParGenre, PatchDistordu)
{
  const Genre& g = GetParam();
  Patch patch(g);
  ASSERT_EQ(patch.elements.size(), 16u);
  const M3 attendu = Contrainte_Hooke(F_penta, E_essai, nu_essai);
  patch.Deforme(F_penta);
  std::vector<double> assemble(3 * patch.noeuds.size(), 0.);
  double norme = 0.;
  for (auto& el : patch.elements) {
    const Vecteur& R = *el->Calcul_implicit(patch.pa).res;
    for (int p = 1; p <= g.nbi; p++) {
      const M3 s = Contrainte(*el, p);
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
          EXPECT_NEAR(s[i][j], attendu[i][j], 1e-9 * E_essai) << "element " << el->Num_elt_const() << " point " << p;
    }
    for (int r = 1; r <= g.nbne; r++)
      for (int k = 1; k <= 3; k++) {
        assemble[3 * (el->Tab_noeud()(r)->Num_noeud() - 1) + k - 1] += R(3 * (r - 1) + k);
        norme = std::max(norme, std::fabs(R(3 * (r - 1) + k)));
      }
  }
  // The one-point triangle rules of PentaL_cm1pti (one point in all) and PentaQ_cm3pti do
  // not integrate the distorted elements' forces exactly: their points carry the exact
  // stress, but the interior nodes are not in balance.
  const bool integration_exacte = g.nbi != 1 && g.nbi != 3;
  int interieurs = 0;
  for (const auto& n : patch.noeuds) {
    if (!integration_exacte) break;
    const Coordonnee& X = n->Coord0();
    bool bord = false;
    for (int d = 1; d <= 3; d++) bord = bord || std::fabs(X(d)) < 1e-12 || std::fabs(X(d) - 1.) < 1e-12;
    if (bord) continue;
    interieurs++;
    for (int k = 0; k < 3; k++)
      EXPECT_NEAR(assemble[3 * (n->Num_noeud() - 1) + k], 0., 1e-10 * norme) << "noeud " << n->Num_noeud();
  }
  if (integration_exacte) {
    EXPECT_GT(interieurs, 0);
  }

  const double rho = 2.;
  double total[3][3] = {};  // per form, per direction
  const Enum_calcul_masse types[3] = {MASSE_DIAG_COEF_EGAUX, MASSE_DIAG_COEF_VAR, MASSE_CONSISTANTE};
  for (auto& el : patch.elements) {
    BlocGen b(1, 1);
    b.Change_nom(1, "masse_volumique");
    b.Change_val(1, rho);
    el->Complete(b, nullptr);
    for (int t = 0; t < 3; t++) {
      const Mat_pleine m(*el->CalculMatriceMasse(types[t]));
      for (int i = 1; i <= Lignes(m, types[t]); i++)
        for (int j = 1; j <= m.Nb_colonne(); j++) total[t][(j - 1) % 3] += m(i, j);
    }
  }
  for (int t = 0; t < 3; t++)
    for (int d = 0; d < 3; d++) EXPECT_NEAR(total[t][d], rho, 1e-12) << "forme " << t << " direction " << d + 1;
}

// The explicit residual at t+dt gives the same point stresses and residual as the
// implicit computation under a homogeneous deformation.
TEST_P(PentaParGenre, ResiduExpliciteEgalImplicite)
{
  Element1 e(GetParam(), Courbe);
  ASSERT_TRUE(e.el);
  e.Deforme(F_penta);
  const Vecteur RI(*e.el->Calcul_implicit(e.pa).res);
  const Vecteur RE(*e.el->CalculResidu_tdt(e.pa));
  ASSERT_EQ(RE.Taille(), RI.Taille());
  for (int i = 1; i <= RI.Taille(); i++) EXPECT_NEAR(RE(i), RI(i), 1e-10 * E_essai) << i;
  const M3 attendu = Contrainte_Hooke(F_penta, E_essai, nu_essai);
  for (int p = 1; p <= GetParam().nbi; p++) {
    const M3 s = Contrainte(*e.el, p);
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) EXPECT_NEAR(s[i][j], attendu[i][j], 1e-9 * E_essai) << "point " << p;
  }
}

// ------------------------------------------------------------------------ mass of one element

// The three forms of the mass matrix of one element sum to rho V per direction (V exact
// for the unit and affine wedges); the lumped forms are positive.
TEST_P(PentaParGenre, MasseDUnElement)
{
  const Genre& g = GetParam();
  const double rho = 2.;
  const struct
  {
    Coordonnee (*initial)(const Coordonnee&);
    double volume;
  } cas[] = {{Unite, 0.5}, {Affine, Volume_affine()}};
  for (const auto& c : cas) {
    Element1 e(g, c.initial);
    ASSERT_TRUE(e.el);
    BlocGen b(1, 1);
    b.Change_nom(1, "masse_volumique");
    b.Change_val(1, rho);
    e.el->Complete(b, nullptr);
    for (Enum_calcul_masse t : {MASSE_DIAG_COEF_EGAUX, MASSE_DIAG_COEF_VAR, MASSE_CONSISTANTE}) {
      const Mat_pleine m(*e.el->CalculMatriceMasse(t));
      double somme[3] = {0., 0., 0.};
      for (int i = 1; i <= Lignes(m, t); i++)
        for (int j = 1; j <= m.Nb_colonne(); j++) somme[(j - 1) % 3] += m(i, j);
      for (int d = 0; d < 3; d++) EXPECT_NEAR(somme[d], rho * c.volume, 1e-13) << "forme " << t;
      if (t == MASSE_DIAG_COEF_VAR) {
        for (int j = 1; j <= m.Nb_colonne(); j++) EXPECT_GT(m(1, j), 0.) << j;
      }
    }
  }
}

// ------------------------------------------------------------------------ tangent

TEST_P(PentaParGenre, TangenteEgaleAuxDifferencesCentrees)
{
  Element1 e(GetParam(), Courbe);
  ASSERT_TRUE(e.el);
  e.Deforme(F_penta);
  EXPECT_LT(EcartTangente(*e.el, e.pa, [&e](int r, int i, double h) { e.Bouge(r, i, h); }), 1e-6);
}

TEST(TangentePentaedres, DeformationLogarithmique)
{
  for (const char* nom : {"PentaL", "PentaQ"}) {
    SCOPED_TRACE(nom);
    Element1 e(Genre_nom(nom), Courbe, DEFORMATION_LOGARITHMIQUE);
    ASSERT_TRUE(e.el);
    e.Deforme(F_penta);
    EXPECT_LT(EcartTangente(*e.el, e.pa, [&e](int r, int i, double h) { e.Bouge(r, i, h); }), 1e-6);
  }
}

// ------------------------------------------------------------------------ hourglass

using solidetest::Bloc;

// The kinds with a hourglass reference element stabilise with an internal element of a
// fully integrated kind that is never their own (the linear wedges with the 6-point one,
// the quadratic ones with the 9-point one); the others switch the control off.
TEST_P(PentaParGenre, HourglassParUnElementInterneDUnAutreGenre)
{
  const Genre& g = GetParam();
  Element1 e(g, Courbe);
  ASSERT_TRUE(e.el);
  EXPECT_EQ(e.el->Complet_Hourglass(&e.loi, Bloc("STABHOURGLASS_PAR_COMPORTEMENT", 0.05)), e.el.get());
  const Tableau<ElemMeca*>& internes = e.el->Elements_hourglass();
  if (!g.hourglass) {
    EXPECT_EQ(e.el->Type_stabHourglass(), STABHOURGLASS_NON_DEFINIE);
    EXPECT_EQ(internes.Taille(), 0);
    return;
  }
  EXPECT_EQ(e.el->Type_stabHourglass(), STABHOURGLASS_PAR_COMPORTEMENT);
  ASSERT_EQ(internes.Taille(), 1);
  const std::string attendu = g.interpol == LINEAIRE ? "_cm6pti" : "_cm9pti";
  EXPECT_EQ(internes(1)->Infos_annexe(), attendu);
  EXPECT_NE(internes(1)->Infos_annexe(), e.el->Infos_annexe());
  EXPECT_EQ(internes(1)->Id_interpolation(), g.interpol);
  for (int r = 1; r <= g.nbne; r++) EXPECT_EQ(internes(1)->Tab_noeud()(r), e.el->Tab_noeud()(r));
  // the stabilised element still computes: the internal element has its own storage
  e.Deforme(F_penta);
  const Element::ResRaid rr = e.el->Calcul_implicit(e.pa);
  double norme = 0.;
  for (int i = 1; i <= rr.res->Taille(); i++) norme += std::fabs((*rr.res)(i));
  EXPECT_GT(norme, 1.);

  // second mode: a second internal element, of the host's own kind, gives the stiffness
  // used as a linear spring
  Element1 r(g, Courbe);
  r.el->Complet_Hourglass(&r.loi, Bloc("STABHOURGLASS_PAR_COMPORTEMENT_REDUIT", 0.05));
  EXPECT_EQ(r.el->Type_stabHourglass(), STABHOURGLASS_PAR_COMPORTEMENT_REDUIT);
  ASSERT_EQ(r.el->Elements_hourglass().Taille(), 2);
  EXPECT_EQ(r.el->Elements_hourglass()(1)->Infos_annexe(), attendu);
  EXPECT_EQ(r.el->Elements_hourglass()(2)->Infos_annexe(), r.el->Infos_annexe());
  r.Deforme(F_penta);
  const Vecteur Rr(*r.el->Calcul_implicit(r.pa).res);
  double norme_r = 0.;
  for (int i = 1; i <= Rr.Taille(); i++) norme_r += std::fabs(Rr(i));
  EXPECT_GT(norme_r, 1.);
}

// ------------------------------------------------------------------------ 15 to 18 nodes

using solidetest::NoeudsCrees;

TEST(ConversionPentaQComp, CompletDepuisIncomplet)
{
  const M3 F = {{{1.5, 0., 0.}, {0., 1., 0.}, {0., 0., 1.}}};
  Element1 inc(Genre_nom("PentaQ"), Affine);
  ASSERT_TRUE(inc.el);
  inc.Deforme(F);
  std::unique_ptr<Element> c(Element::Choix_element(1, 3, PENTAEDRE, QUADRACOMPL, MECA_SOLIDE_DEFORMABLE, ""));
  ASSERT_TRUE(c);
  std::list<DeuxEntiers> bornes(2, DeuxEntiers(0, 0));
  NoeudsCrees nouveaux;
  nouveaux.li = c->Construct_from_imcomplet(*inc.el, bornes, 40);
  ASSERT_EQ(nouveaux.li.size(), 3u);
  ASSERT_EQ(bornes.size(), 3u);
  for (int i = 1; i <= 15; i++) EXPECT_EQ(c->Tab_noeud()(i), inc.el->Tab_noeud()(i));
  int k = 16;
  for (Noeud* n : nouveaux.li) {
    EXPECT_EQ(n->Num_noeud(), 40 + k - 15);
    EXPECT_EQ(c->Tab_noeud()(k), n);
    // where the 15-node element puts the reference point, at 0 and at t+dt
    const Coordonnee X = Affine(c->ElementGeometrique_const().PtelemRef()(k));
    for (int i = 1; i <= 3; i++) {
      EXPECT_NEAR(n->Coord0()(i), X(i), 1e-14);
      EXPECT_NEAR((*n->Coord2())(i), i == 1 ? 1.5 * X(1) : X(i), 1e-14);
    }
    k++;
  }
  // centres of faces 3 (1 2 5 4 7 11 13 10), 5 (2 3 6 5 8 12 14 11), 2 (1 4 6 3 10 15 12 9)
  const int attendu[3][2] = {{1, 13}, {2, 14}, {1, 15}};
  int i = 0;
  for (const DeuxEntiers& b : bornes) {
    EXPECT_EQ(b.un, attendu[i][0]) << i;
    EXPECT_EQ(b.deux, attendu[i][1]) << i;
    i++;
  }
}

}  // namespace
