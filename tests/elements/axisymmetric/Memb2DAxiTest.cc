// The eleven axisymmetric kinds in the axisymmetric workspace (kept for the whole run of
// this folder's program, the plane workspace tests left out): their registration and
// counts, the law of dimension 3, no thickness, the loads on the surface an edge
// generates about the axis (pressure, surface force) against their exact resultants, the
// refused loads, and a thick cylinder under internal pressure against Lame's solution.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Memb2DSuiteEssai.h"
#include "RemonteeUniformeEssai.h"
#include "Resolin/Mat_pleine.h"
#include "elements/axisymmetric/QuadranglesAxi.h"
#include "elements/axisymmetric/TrianglesAxi.h"
#include "geometry/Vecteur.h"

namespace {

using namespace memb2dsuite;

struct GenreAxi
{
  const char* nom;
  Enum_geom geom;
  Enum_interpol interpol;
  const char* variante;
  int nbne;
  int nbi;
  const char* banniere;
};

const GenreAxi genres[] = {
    {"TriaAxiL1", TRIA_AXI, LINEAIRE, "", 3, 1, "\n Element TriaAxiL1 (triangle axisymetrique lineaire 1 pt d'integration) "},
    {"TriaAxiQ3", TRIA_AXI, QUADRACOMPL, "", 6, 3, "(triangle axisymetrique quadratique 3 pt d'integration) "},
    {"TriaAxiQ3_cm1pti", TRIA_AXI, QUADRACOMPL, "_cm1pti", 6, 1, "quadratique 1 pt d'integration) "},
    {"TriaAxiQ3_cmpti1003", TRIA_AXI, QUADRACOMPL, "_cm3pti", 6, 3, "quadratique 3 pt d'integration hors arretes) "},
    {"QuadAxiL1", QUAD_AXI, LINEAIRE, "", 4, 4, "(quadrangle axisymetrique lineaire 4 pt d'integration) "},
    {"QuadAxiL1_cm1pti", QUAD_AXI, LINEAIRE, "_cm1pti", 4, 1, "lineaire 1 pt d'integration) "},
    {"QuadAxiQ", QUAD_AXI, QUADRATIQUE, "", 8, 4, "(quadrangle axisymetrique quadratique 4 pt d'integration) "},
    {"QuadAxiQComp", QUAD_AXI, QUADRACOMPL, "", 9, 9, "quadratique complet 9 pt d'integration) "},
    {"QuadAxiQComp_cm4pti", QUAD_AXI, QUADRACOMPL, "_cm4pti", 9, 4, "quadratique complet 4 pt d'integration) "},
    {"QuadAxiCCom", QUAD_AXI, CUBIQUE, "", 16, 16, "(quad axi  cubique complet 16 pt d'integration"},
    {"QuadAxiCCom_cm9pti", QUAD_AXI, CUBIQUE, "_cm9pti", 16, 9, "(quad axi  cubique complet 9 pt d'integration"},
};

void Prototypes_axi()
{
  Prototype<TriaAxiL1>();
  Prototype<TriaAxiQ3>();
  Prototype<TriaAxiQ3_cm1pti>();
  Prototype<TriaAxiQ3_cmpti1003>();
  Prototype<QuadAxiL1>();
  Prototype<QuadAxiL1_cm1pti>();
  Prototype<QuadAxiQ>();
  Prototype<QuadAxiQComp>();
  Prototype<QuadAxiQComp_cm4pti>();
  Prototype<QuadAxiCCom>();
  Prototype<QuadAxiCCom_cm9pti>();
}

class Axi : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    Espace3D(true);
    Prototypes_axi();
  }
};

TEST_F(Axi, GenresEnregistres)
{
  int num = 1;
  for (const GenreAxi& g : genres) {
    Element* e = Element::Choix_element(1, num++, g.geom, g.interpol, MECA_SOLIDE_DEFORMABLE, g.variante);
    Element2D w;
    w.el.reset(dynamic_cast<ElemMemb2D*>(e));
    const std::unique_ptr<ElemMemb2D>& el = w.el;
    ASSERT_NE(el, nullptr) << g.nom;
    ASSERT_NE(el->Une_fois(), nullptr) << g.nom;
    EXPECT_EQ(el->Tab_noeud().Taille(), g.nbne) << g.nom;
    EXPECT_EQ(el->Nombres()->nbi, g.nbi) << g.nom;
    EXPECT_EQ(el->Dim_sig_eps(), 3) << g.nom;
    // the meridian plane: X1 and X2 at each node, six stress components
    EXPECT_EQ(el->TableauDdl().NbDdl(), 2 * g.nbne) << g.nom;
    EXPECT_EQ(el->don_com().ddl_contraintes.NbDdl(), 6 * g.nbne) << g.nom;
    EXPECT_EQ(el->Signature_element().infos_annexes, g.variante) << g.nom;
    // on nodes of its own (the reference element moved off the axis): once another test
    // has computed with the kind, the points follow the banner
    std::vector<Coordonnee> X;
    const Tableau<Coordonnee>& ref = el->ElementGeometrique_const().PtelemRef();
    for (int k = 1; k <= ref.Taille(); k++) X.push_back(Coordonnee(2. + ref(k)(1), ref(k)(2), 0.));
    w.Place_noeuds(X);
    std::ostringstream banniere;
    Tableau<std::string> rien;
    el->AfficheVarDual(banniere, rien);
    EXPECT_NE(banniere.str().find(g.banniere), std::string::npos) << banniere.str();
  }
  // the kind of the second three-point rule is the one named "_cm3pti"
  std::unique_ptr<Element> e(Element::Choix_element(1, 99, TRIA_AXI, QUADRACOMPL, MECA_SOLIDE_DEFORMABLE, "_cm3pti"));
  ASSERT_NE(dynamic_cast<TriaAxiQ3_cmpti1003*>(e.get()), nullptr);
  EXPECT_EQ(dynamic_cast<ElemMemb2D&>(*e).don_com().geom_princ->Nbi(), 3);
  EXPECT_EQ(dynamic_cast<ElemMemb2D&>(*e).don_com().geom_erreur->Nbi(), 6);
}

// A quadrangle of the meridian section between the radii 1 and 2, from z = 0 to z = 0.5:
// edge 2 lies on r = 2, edge 4 on r = 1.
const std::vector<Coordonnee> Quad4 = {Coordonnee(1., 0., 0.), Coordonnee(2., 0., 0.), Coordonnee(2., 0.5, 0.),
                                       Coordonnee(1., 0.5, 0.)};

// No axisymmetric kind completes an eight-node quadrangle: the complete quadratic kind
// refuses, the others give nothing.
TEST_F(Axi, LoiEtComplements)
{
  Element2D q = Element2D::Nouveau<QuadAxiL1>(Quad4, 0.);
  EXPECT_EQ(q.el->LoiDeComportement(), &q.loi3);
  KV_EXPECT_STOP(q.el->DefLoi(&q.loi2), "\n Erreur, la loi de comportement a utiliser avec des QuadAxiMembs"
                                        " doit etre de type 3D, \n ici elle est de type = 2D !!! ");
  // no thickness: the complement does not apply
  BlocGen b = Bloc("epaisseurs", "_", 0.1);
  EXPECT_EQ(q.el->Complete(b, nullptr), nullptr);
  const std::string s = kvtest::CaptureCout([&] { EXPECT_EQ(q.el->TestComplet(), 1); });
  // no thickness record in the restart record
  std::ostringstream sort;
  q.el->Ecriture_base_info(sort, 1);
  EXPECT_EQ(sort.str().find("epaisStockeDansElement"), std::string::npos);
}

TEST_F(Axi, PasDeCompletionDeQuadrangle)
{
  const std::vector<Coordonnee> X = {Coordonnee(1., 0., 0.),  Coordonnee(2., 0., 0.),  Coordonnee(2., 1., 0.),
                                     Coordonnee(1., 1., 0.),  Coordonnee(1.5, 0., 0.), Coordonnee(2., 0.5, 0.),
                                     Coordonnee(1.5, 1., 0.), Coordonnee(1., 0.5, 0.), Coordonnee(1.5, 0.5, 0.)};
  Element2D q = Element2D::Nouveau<QuadAxiQ>(std::vector<Coordonnee>(X.begin(), X.begin() + 8), 0.);
  Element2D c = Element2D::Nouveau<QuadAxiQComp>(X, 0.);
  std::list<DeuxEntiers> bornes;
  KV_EXPECT_STOP(c.el->Construct_from_imcomplet(*q.el, bornes, 40),
                 "\n fonction non implante actuellement pour l'element ");
  Element2D l = Element2D::Nouveau<QuadAxiL1>(Quad4, 0.);
  EXPECT_TRUE(l.el->Construct_from_imcomplet(*q.el, bornes, 40).empty());
}

TEST_F(Axi, RedemarrageSansEpaisseur)
{
  Element2D a = Element2D::Nouveau<TriaAxiQ3>({Coordonnee(1., 0., 0.), Coordonnee(2., 0., 0.), Coordonnee(1., 1., 0.),
                                                Coordonnee(1.5, 0., 0.), Coordonnee(1.5, 0.5, 0.), Coordonnee(1., 0.5, 0.)},
                                               0.);
  for (int cas = 1; cas <= 2; cas++) {
    std::ostringstream sort;
    a.el->Ecriture_base_info(sort, cas);
    sort << " suite";
    std::istringstream ent(sort.str());
    a.el->Lecture_base_info(ent, &a.maillage, cas);
    // the record is read to its end, no further
    std::string mot;
    ent >> mot;
    EXPECT_EQ(mot, "suite") << cas;
  }
}

TEST_F(Axi, Hourglass)
{
  // the one-point kind gets the fully integrated kind of its interpolation as internal element
  Element2D q = Element2D::Nouveau<QuadAxiL1_cm1pti>(Quad4, 0.);
  BlocGen b = Bloc("STABHOURGLASS_PAR_COMPORTEMENT", nullptr, 0.01);
  EXPECT_EQ(q.el->Complet_Hourglass(&q.loi3, b), q.el.get());
  EXPECT_EQ(q.el->Type_stabHourglass(), STABHOURGLASS_PAR_COMPORTEMENT);
  ASSERT_EQ(q.el->Elements_hourglass().Taille(), 1);
  EXPECT_NE(dynamic_cast<const QuadAxiL1*>(q.el->Elements_hourglass()(1)), nullptr);
  // a fully integrated triangle drops the request; a fully integrated axisymmetric
  // quadrangle keeps it, and an internal element of its own kind is refused
  Element2D t = Element2D::Nouveau<TriaAxiQ3>({Coordonnee(1., 0., 0.), Coordonnee(2., 0., 0.), Coordonnee(1., 1., 0.),
                                                Coordonnee(1.5, 0., 0.), Coordonnee(1.5, 0.5, 0.), Coordonnee(1., 0.5, 0.)},
                                               0.);
  EXPECT_EQ(t.el->Complet_Hourglass(&t.loi3, b), t.el.get());
  EXPECT_EQ(t.el->Type_stabHourglass(), STABHOURGLASS_NON_DEFINIE);
  Element2D l = Element2D::Nouveau<QuadAxiL1>(Quad4, 0.);
  KV_EXPECT_STOP(l.el->Complet_Hourglass(&l.loi3, b), "il ne peut pas servir au blocage d'hourglass");
}

// The 8-node quadrangle with hourglass control asked: the internal element is the same
// quadrangle integrated at its 9-point hourglass rule, on the same nodes; the stiffness,
// finite and symmetric, keeps only the translation along the axis as zero-energy mode.
TEST_F(Axi, HourglassDuQuadrangleQuadratique)
{
  const std::vector<Coordonnee> Q8 = {Coordonnee(1., 0., 0.),   Coordonnee(2., 0., 0.),    Coordonnee(2.2, 1., 0.),
                                      Coordonnee(1., 1.1, 0.),  Coordonnee(1.5, 0., 0.),   Coordonnee(2.1, 0.5, 0.),
                                      Coordonnee(1.6, 1.05, 0.), Coordonnee(1., 0.55, 0.)};
  Element2D q = Element2D::Nouveau<QuadAxiQ>(Q8, 0.);
  for (const char* genre : {"STABHOURGLASS_PAR_COMPORTEMENT", "STABHOURGLASS_PAR_COMPORTEMENT_REDUIT"}) {
    BlocGen b = Bloc(genre, nullptr, 0.01);
    ASSERT_EQ(q.el->Complet_Hourglass(&q.loi3, b), q.el.get()) << genre;
    const Tableau<ElemMeca*>& internes = q.el->Elements_hourglass();
    ASSERT_GE(internes.Taille(), 1) << genre;
    const ElemMemb2D* e = dynamic_cast<const ElemMemb2D*>(internes(1));
    ASSERT_NE(e, nullptr) << genre;
    ASSERT_NE(e->Nombres(), nullptr) << genre;
    ASSERT_NE(q.el->don_com().geom_hourg, nullptr);
    EXPECT_EQ(e->Nombres()->nbi, q.el->don_com().geom_hourg->Nbi()) << genre;
    EXPECT_EQ(e->ElementGeometrique_const().Nbi(), 9) << genre;
    EXPECT_EQ(e->ElementGeometrique_const().Nbne(), 8) << genre;
    EXPECT_EQ(e->Id_geometrie(), QUAD_AXI) << genre;
    for (int n = 1; n <= 8; n++) EXPECT_EQ(e->Tab_noeud_const()(n), q.el->Tab_noeud()(n)) << genre;
  }
  // the reduced control also holds an element of the host's own kind
  ASSERT_EQ(q.el->Elements_hourglass().Taille(), 2);
  EXPECT_NE(dynamic_cast<const QuadAxiQ*>(q.el->Elements_hourglass()(2)), nullptr);

  const Mat_pleine K = *q.el->Calcul_implicit(q.pa).raid;
  ASSERT_EQ(K.Nb_ligne(), 16);
  double echelle = 0.;
  for (int i = 1; i <= 16; i++)
    for (int j = 1; j <= 16; j++) {
      ASSERT_TRUE(std::isfinite(K(i, j))) << i << " " << j;
      echelle = std::max(echelle, std::fabs(K(i, j)));
    }
  for (int i = 1; i <= 16; i++)
    for (int j = 1; j < i; j++) EXPECT_NEAR(K(i, j), K(j, i), 1e-12 * echelle) << i << " " << j;
  std::vector<int> ddl;
  for (int i = 1; i <= 16; i++) ddl.push_back(i);
  EXPECT_EQ(Rang(K, ddl), 15);
}

TEST_F(Axi, PressionSurLaSurfaceEngendreeParLArete)
{
  Element2D q = Element2D::Nouveau<QuadAxiL1>(Quad4, 0.);
  const double p = 3.;
  // edge 4 on r = 1, 0.5 long: the surface 2 pi x 1 x 0.5; the pressure pushes into the
  // body, away from the axis
  const Vecteur v = q.el->SM_charge_pression_E_tdt(p, nullptr, 4, q.pa);
  EXPECT_NEAR(Somme(v, 1, 2, 2), p * 2. * M_PI * 1. * 0.5, 1e-10);
  EXPECT_NEAR(Somme(v, 2, 2, 2), 0., 1e-10);
  for (int i = 5; i <= v.Taille(); i++) EXPECT_EQ(v(i), 0.);
  // edge 2 on r = 2: towards the axis
  const Element::ResRaid rr = q.el->SMR_charge_pression_I(p, nullptr, 2, q.pa);
  EXPECT_NEAR(Somme(*rr.res, 1, 2, 2), -p * 2. * M_PI * 2. * 0.5, 1e-10);
  KV_EXPECT_STOP(q.el->SM_charge_pression_E_t(p, nullptr, 5, q.pa), "n'a pas d'arete numero 5");
}

TEST_F(Axi, ForceSurfaciqueSurLArete)
{
  // a force per unit area on the surface edge n generates: the edge's own layout
  Element2D q = Element2D::Nouveau<QuadAxiL1>(Quad4, 0.);
  const Coordonnee f(0., -2., 0.);
  const Vecteur v = q.el->SM_charge_surfacique_E_tdt(f, nullptr, 2, q.pa);
  ASSERT_GE(v.Taille(), 4);
  for (int i = 5; i <= v.Taille(); i++) EXPECT_EQ(v(i), 0.);
  EXPECT_NEAR(Somme(v, 1, 2, 2), 0., 1e-12);
  EXPECT_NEAR(Somme(v, 2, 2, 2), -2. * 2. * M_PI * 2. * 0.5, 1e-10);
  // on edge 1 (z = 0, from r = 1 to 2): the ring of area pi (4 - 1)
  const Element::ResRaid rr = q.el->SMR_charge_surfacique_I(f, nullptr, 1, q.pa);
  EXPECT_NEAR(Somme(*rr.res, 2, 2, 2), -2. * M_PI * 3., 1e-10);
  const Vecteur vt = q.el->SM_charge_surfacique_E_t(f, nullptr, 1, q.pa);
  for (int i = 1; i <= 4; i++) EXPECT_NEAR(vt(i), (*rr.res)(i), 1e-12);
  // the element's face tables are back as they were
  const Vecteur vp = q.el->SM_charge_pression_E_tdt(1., nullptr, 4, q.pa);
  EXPECT_NEAR(Somme(vp, 1, 2, 2), 2. * M_PI * 0.5, 1e-10);
}

TEST_F(Axi, ChargesRefusees)
{
  Element2D t = Element2D::Nouveau<TriaAxiL1>({Coordonnee(1., 0., 0.), Coordonnee(2., 0., 0.), Coordonnee(1., 1., 0.)},
                                              0.);
  const Coordonnee f(1., 0., 0.);
  KV_EXPECT_STOP(t.el->SM_charge_volumique_E_tdt(f, nullptr, t.pa, true), "utilisez à la place les charges surfaciques");
  KV_EXPECT_STOP(t.el->SM_charge_presUniDir_E_t(f, nullptr, 1, t.pa), "\n méthode : SM_charge_presUniDir_E_t( ");
}

// Thick cylinder a = 1, b = 2 under internal pressure p, no axial displacement (plane
// strain), meshed radially by n nine-node quadrangles: the radial displacement at the nodes
// against Lame's u(r) = (1 + nu) p a^2 / (E (b^2 - a^2)) ((1 - 2 nu) r + b^2 / r).
TEST_F(Axi, CylindreEpaisDeLame)
{
  const double a = 1., b = 2., hz = 0.2, p = 1.;
  const int n = 6;
  std::vector<std::unique_ptr<Noeud>> noeuds;
  std::map<std::pair<long, long>, int> index;  // node by its position (in 1e-9)
  auto noeud = [&](double r, double z) {
    const std::pair<long, long> cle(std::lround(r * 1e9), std::lround(z * 1e9));
    auto it = index.find(cle);
    if (it != index.end()) return it->second;
    Tableau<Ddl> ddl(3);
    ddl(1) = Ddl(X1, r, LIBRE);
    ddl(2) = Ddl(X2, z, LIBRE);
    ddl(3) = Ddl(X3, 0., HSLIBRE);
    const Coordonnee X(r, z, 0.);
    const int num = static_cast<int>(noeuds.size()) + 1;
    noeuds.push_back(std::make_unique<Noeud>(num, X, X, X, ddl, 1));
    index[cle] = num;
    return num;
  };
  Loi_iso_elas3D loi(E_essai, nu_essai);
  ParaAlgoControle pa;
  std::vector<std::unique_ptr<QuadAxiQComp>> elements;
  std::vector<std::vector<int>> connexion;
  const double dr = (b - a) / n;
  for (int e = 0; e < n; e++) {
    elements.push_back(std::make_unique<QuadAxiQComp>(1, e + 1));
    QuadAxiQComp& el = *elements.back();
    const Tableau<Coordonnee>& ref = el.ElementGeometrique().PtelemRef();
    std::vector<int> c;
    for (int k = 1; k <= ref.Taille(); k++) {
      const int m = noeud(a + e * dr + 0.5 * (ref(k)(1) + 1.) * dr, 0.5 * (ref(k)(2) + 1.) * hz);
      c.push_back(m);
      el.Tab_noeud()(k) = noeuds[m - 1].get();
    }
    connexion.push_back(c);
    el.DefLoi(&loi);
  }
  const int nn = static_cast<int>(noeuds.size());
  Mat_pleine K(2 * nn, 2 * nn, 0.);
  Vecteur F(2 * nn);
  for (int e = 0; e < n; e++) {
    QuadAxiQComp& el = *elements[e];
    const Element::ResRaid rr = el.Calcul_implicit(pa);
    const std::vector<int>& c = connexion[e];
    for (int k = 0; k < 9; k++)
      for (int i = 1; i <= 2; i++) {
        F(2 * (c[k] - 1) + i) += (*rr.res)(2 * k + i);  // no strain yet: nothing
        for (int l = 0; l < 9; l++)
          for (int j = 1; j <= 2; j++) K(2 * (c[k] - 1) + i, 2 * (c[l] - 1) + j) += (*rr.raid)(2 * k + i, 2 * l + j);
      }
  }
  EXPECT_NEAR(F.Norme(), 0., 1e-12);
  // the pressure on the inner edge of the first element
  {
    QuadAxiQComp& el = *elements[0];
    const Tableau<Tableau<int> >& aretes = el.ElementGeometrique().NonS();
    int interieure = 0;
    for (int s = 1; s <= aretes.Taille() && interieure == 0; s++) {
      bool sur_a = true;
      for (int k = 1; k <= aretes(s).Taille(); k++)
        sur_a = sur_a && std::fabs(el.Tab_noeud()(aretes(s)(k))->Coord0()(1) - a) < 1e-12;
      if (sur_a) interieure = s;
    }
    ASSERT_NE(interieure, 0);
    const Element::ResRaid rr = el.SMR_charge_pression_I(p, nullptr, interieure, pa);
    for (int k = 1; k <= aretes(interieure).Taille(); k++)
      for (int i = 1; i <= 2; i++)
        F(2 * (connexion[0][aretes(interieure)(k) - 1] - 1) + i) += (*rr.res)(2 * (k - 1) + i);
  }
  // the radial unknowns alone (no axial displacement)
  Mat_pleine Kr(nn, nn, 0.);
  Vecteur Fr(nn);
  for (int i = 1; i <= nn; i++) {
    Fr(i) = F(2 * i - 1);
    for (int j = 1; j <= nn; j++) Kr(i, j) = K(2 * i - 1, 2 * j - 1);
  }
  const Vecteur u = Kr.Resol_syst(Fr);
  const double coef = (1. + nu_essai) * p * a * a / (E_essai * (b * b - a * a));
  for (int i = 1; i <= nn; i++) {
    const double r = noeuds[i - 1]->Coord0()(1);
    const double lame = coef * ((1. - 2. * nu_essai) * r + b * b / r);
    EXPECT_NEAR(u(i), lame, 2e-3 * lame) << "r= " << r;
  }
}

// A uniform stress at the points is its own nodal projection on every kind, whatever the
// count of points against the projection's rule and the radius that weighs them: on the
// element of the reference (affine) and on a distorted one. The solve of a mass matrix of
// at most 16 nodes loses a few digits: 1e-10 of the stress.
TEST_F(Axi, RemonteeDUnEtatUniforme)
{
  const std::vector<double> sig = {1.5, -0.25, 2.75, 0.5, -1.125, 0.375};
  int num = 1;
  for (const GenreAxi& g : genres)
    for (bool distordu : {false, true}) {
      SCOPED_TRACE(std::string(g.nom) + (distordu ? " distordu" : " affine"));
      const GenreRemontee gr{g.nom, g.geom, g.interpol, g.variante};
      EXPECT_LE(Ecart_remontee_uniforme(gr, num++, distordu, sig), 1e-10);
    }
}

}  // namespace
