// Law, completeness, complements and thickness quantities of the plane and membrane
// elements (membranes in a 3D workspace): the law of the family's dimension, the thickness
// given by a value, refused function names, the hourglass request of fully integrated
// kinds, the transverse stabilisation storage shared by the kind, the four thickness
// quantities.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "FichierCourbes.h"
#include "Memb2DFormesEssai.h"
#include "Memb2DSuiteEssai.h"
#include "Resolin/Mat_pleine.h"
#include "elements/membrane/QuadranglesMemb.h"
#include "elements/membrane/TrianglesMemb.h"
#include "enums/EnumTypeQuelconque.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/Vecteur.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace {

using namespace memb2dsuite;

class Loi2D : public ::testing::Test
{
 protected:
  void SetUp() override { Espace3D(); }
};

TEST_F(Loi2D, DimensionDeLaLoi)
{
  // a 2D law (and a law of any dimension) is taken; a 3D law stops with the family's text
  Element2D t = Element2D::Nouveau<TriaMembL1>(Tri3, 0.1);
  EXPECT_EQ(t.el->LoiDeComportement(), &t.loi2);
  KV_EXPECT_STOP(t.el->DefLoi(&t.loi3), "\n Erreur, la loi de comportement a utiliser avec des TriaMembs"
                                        " doit etre de type 2D, \n ici elle est de type = 3D !!! ");
  Element2D q = Element2D::Nouveau<Quad>(Quad4, 0.1);
  KV_EXPECT_STOP(q.el->DefLoi(&q.loi3), "\n Erreur, la loi de comportement a utiliser avec des QuadraMembs"
                                        " doit etre de type 2D, \n ici elle est de type = 3D !!! ");
}

TEST_F(Loi2D, EpaisseurDonneeEtCompletude)
{
  // no thickness: incomplete, with the thickness message
  Element2D e = Element2D::Nouveau<TriaMembQ3>(Tri6, 0.);
  std::string sortie = kvtest::CaptureCout([&] { EXPECT_EQ(e.el->TestComplet(), 0); });
  EXPECT_NE(sortie.find("\n l'epaisseur de l'element triangulaire n'est pas defini  \n"), std::string::npos);
  // "epaisseurs" "_" 0.5: the three times of every point
  BlocGen b = Bloc("epaisseurs", "_", 0.5);
  EXPECT_EQ(e.el->Complete(b, nullptr), e.el.get());
  const Tableau<Epai>& tab = *e.el->Tab_epais();
  ASSERT_EQ(tab.Taille(), 3);
  for (int i = 1; i <= 3; i++) {
    EXPECT_EQ(tab(i).epaisseur0, 0.5);
    EXPECT_EQ(tab(i).epaisseur_t, 0.5);
    EXPECT_EQ(tab(i).epaisseur_tdt, 0.5);
  }
  sortie = kvtest::CaptureCout([&] { EXPECT_EQ(e.el->TestComplet(), 1); });
  // a node without its positions: incomplete, naming the family
  e.el->Tab_noeud()(2) = nullptr;
  Noeud nu(20, 1);
  e.el->Tab_noeud()(2) = &nu;
  sortie = kvtest::CaptureCout([&] { EXPECT_EQ(e.el->TestComplet(), 0); });
  EXPECT_NE(sortie.find("\n les ddls Xi  des noeuds de la facette ne sont pas defini  \n \n utilisez TriaMemb::"
                        "ConstTabDdl() pour completer "),
            std::string::npos);
  e.el->Tab_noeud()(2) = e.noeuds[1].get();
}

TEST_F(Loi2D, EpaisseurParFonctionInconnue)
{
  Element2D e = Element2D::Nouveau<Quad>(Quad4, 0.1);
  BlocGen b = Bloc("epaisseurs", "fct_absente", 0.);
  LesFonctions_nD fonctions;
  KV_EXPECT_STOP(e.el->Complete(b, &fonctions),
                 "\n *** erreur dans la definition de l'epaisseur via la fonction nD fct_absente, a priori cette "
                 "fonction n'est pas disponible!! \n QuadraMemb::Complete(...)");
  // without any function store, the same
  KV_EXPECT_STOP(e.el->Complete(b, nullptr), "a priori cette fonction n'est pas disponible!! ");
}

// Functions of the store: of the initial position alone, of the current position, of both,
// with two values.
struct Fonctions
{
  Fonctions()
    : fichier("les_fonctions_nD\n"
              "ep0 FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= X1_t0 un_argument= X2_t0\n"
              "  fct= 0.1 + 0.01*X1_t0 + 0.02*X2_t0\nfin_parametres_fonction_expression_litterale_\n"
              "ep_courante FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= X1\n"
              "  fct= 0.1 + X1\nfin_parametres_fonction_expression_litterale_\n"
              "ep_mixte FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= X1 un_argument= X2_t0\n"
              "  fct= 0.1 + X1 + X2_t0\nfin_parametres_fonction_expression_litterale_\n"
              "deux FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1, 2\nfin_parametres_fonction_expression_litterale_\n"
              "resultats\n"),
      fonctions(&courbes)
  {
    kvtest::CaptureCout([&] { fonctions.Lecture(*fichier.lecteur); });
  }
  FichierCourbes fichier;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions;
};

TEST_F(Loi2D, EpaisseurParFonctionDeLaPositionInitiale)
{
  Fonctions f;
  Element2D e = Element2D::Nouveau<TriaMembQ3>(Tri6, 0.);
  BlocGen b = Bloc("epaisseurs", "ep0", 0.);
  EXPECT_EQ(e.el->Complete(b, &f.fonctions), e.el.get());
  // one thickness for the element, at the three times: the mean of the point values
  // weighted by the points' areas, here (straight triangle, equal weights) the plain mean
  const Tableau<Epai>& tab = *e.el->Tab_epais();
  ASSERT_EQ(tab.Taille(), 3);
  double moyenne = 0., moyenne_x = 0.;
  for (int i = 1; i <= 3; i++) {
    bool erreur = false;
    const Coordonnee M = e.el->CoordPtInteg(TEMPS_0, X1, i, erreur);
    ASSERT_FALSE(erreur);
    moyenne += (0.1 + 0.01 * M(1) + 0.02 * M(2)) / 3.;
    moyenne_x += (0.1 + M(1)) / 3.;
  }
  for (int i = 1; i <= 3; i++) {
    EXPECT_NEAR(tab(i).epaisseur0, moyenne, 1e-14) << i;
    EXPECT_EQ(tab(i).epaisseur_t, tab(i).epaisseur0);
    EXPECT_EQ(tab(i).epaisseur_tdt, tab(i).epaisseur0);
  }
  // a function of the current position is taken on the initial shape as well
  BlocGen c = Bloc("epaisseurs", "ep_courante", 0.);
  EXPECT_EQ(e.el->Complete(c, &f.fonctions), e.el.get());
  for (int i = 1; i <= 3; i++) EXPECT_NEAR(tab(i).epaisseur0, moyenne_x, 1e-14) << i;
  // a function of the position and of something else is refused
  BlocGen m = Bloc("epaisseurs", "ep_mixte", 0.);
  KV_EXPECT_STOP(e.el->Complete(m, &f.fonctions), "\n *** erreur dans le calcul de l'epaisseur via la fonction nD "
                                                  "ep_mixte, cette fonction ne depend pas seulement des "
                                                  "coordonnees initiales ! ");
  BlocGen d = Bloc("epaisseurs", "deux", 0.);
  KV_EXPECT_STOP(e.el->Complete(d, &f.fonctions), ", la fonction ramene  2 composantes !! au lieu d'une seule valeur !");
}

TEST_F(Loi2D, HourglassIgnoreParLesGenresIntegresCompletement)
{
  Element2D e = Element2D::Nouveau<TriaMembQ3>(Tri6, 0.1);
  BlocGen b = Bloc("STABHOURGLASS_PAR_COMPORTEMENT", nullptr, 0.01);
  EXPECT_EQ(e.el->Complet_Hourglass(&e.loi2, b), e.el.get());
  EXPECT_EQ(e.el->Type_stabHourglass(), STABHOURGLASS_NON_DEFINIE);
  EXPECT_EQ(e.el->Elements_hourglass().Taille(), 0);
}

TEST_F(Loi2D, HourglassDesGenresSousIntegres)
{
  // the reduced kind gets the fully integrated kind of its interpolation as internal element;
  // as in the program, every kind has its prototype before the factory is asked for one
  Prototype<Quad>();
  Prototype<TriaMembQ3>();
  Element2D q = Element2D::Nouveau<Quad_cm1pti>(Quad4, 0.1);
  BlocGen b = Bloc("STABHOURGLASS_PAR_COMPORTEMENT", nullptr, 0.01);
  EXPECT_EQ(q.el->Complet_Hourglass(&q.loi2, b), q.el.get());
  EXPECT_EQ(q.el->Type_stabHourglass(), STABHOURGLASS_PAR_COMPORTEMENT);
  ASSERT_EQ(q.el->Elements_hourglass().Taille(), 1);
  EXPECT_NE(dynamic_cast<const Quad*>(q.el->Elements_hourglass()(1)), nullptr);
  Element2D t = Element2D::Nouveau<TriaMembQ3_cm1pti>(Tri6, 0.1);
  EXPECT_EQ(t.el->Complet_Hourglass(&t.loi2, b), t.el.get());
  ASSERT_EQ(t.el->Elements_hourglass().Taille(), 1);
  EXPECT_NE(dynamic_cast<const TriaMembQ3*>(t.el->Elements_hourglass()(1)), nullptr);
}

// The in-plane positions (x, y) of nbne nodes carrying three positions each.
std::vector<int> Ddl_du_plan(int nbne)
{
  std::vector<int> d;
  for (int n = 0; n < nbne; n++) {
    d.push_back(3 * n + 1);
    d.push_back(3 * n + 2);
  }
  return d;
}

// The under-integrated quadrangles with hourglass control asked: the internal element is
// the same quadrangle integrated at the kind's hourglass rule, on the same nodes, per unit
// thickness; the stiffness, finite and symmetric, then keeps only the three rigid in-plane
// modes (without the control: also the zero-energy modes of the reduced rule), and in a
// homogeneous stretch the control adds c times the element's own response.
TEST_F(Loi2D, HourglassDesQuadrangles)
{
  // a parallelogram: a homogeneous state is integrated exactly by both rules
  const std::vector<Coordonnee> Quad8 = {Coordonnee(0., 0., 0.), Coordonnee(2., 0., 0.), Coordonnee(2.4, 1., 0.),
                                         Coordonnee(0.4, 1., 0.), Coordonnee(1., 0., 0.), Coordonnee(2.2, 0.5, 0.),
                                         Coordonnee(1.4, 1., 0.), Coordonnee(0.2, 0.5, 0.)};
  struct Cas
  {
    const char* nom;
    Element2D (*nouveau)(const std::vector<Coordonnee>&);
    const std::vector<Coordonnee>* X;
    int nbi_hourg;      // points of the hourglass rule
    int modes_parasites;  // zero-energy modes of the reduced rule
  };
  const Cas cas[] = {
      {"Quad_cm1pti", [](const std::vector<Coordonnee>& X) { return Element2D::Nouveau<Quad_cm1pti>(X, 0.1); },
       &Quad4, 4, 2},
      {"QuadQ", [](const std::vector<Coordonnee>& X) { return Element2D::Nouveau<QuadQ>(X, 0.1); }, &Quad8, 9, 1},
  };
  Prototype<Quad>();
  Prototype<QuadQ>();
  BlocGen b = Bloc("STABHOURGLASS_PAR_COMPORTEMENT", nullptr, 0.01);
  for (const Cas& c : cas) {
    const int nbne = static_cast<int>(c.X->size());
    Element2D sans = c.nouveau(*c.X);
    const Mat_pleine K0 = *sans.el->Calcul_implicit(sans.pa).raid;

    Element2D avec = c.nouveau(*c.X);
    ASSERT_EQ(avec.el->Complet_Hourglass(&avec.loi2, b), avec.el.get()) << c.nom;
    EXPECT_EQ(avec.el->Type_stabHourglass(), STABHOURGLASS_PAR_COMPORTEMENT) << c.nom;
    ASSERT_EQ(avec.el->Elements_hourglass().Taille(), 1) << c.nom;
    const ElemMemb2D* interne = dynamic_cast<const ElemMemb2D*>(avec.el->Elements_hourglass()(1));
    ASSERT_NE(interne, nullptr) << c.nom;
    ASSERT_NE(avec.el->don_com().geom_hourg, nullptr) << c.nom;
    EXPECT_EQ(avec.el->don_com().geom_hourg->Nbi(), c.nbi_hourg) << c.nom;
    ASSERT_NE(interne->Nombres(), nullptr) << c.nom;
    EXPECT_EQ(interne->Nombres()->nbi, c.nbi_hourg) << c.nom;
    EXPECT_EQ(interne->ElementGeometrique_const().Nbi(), c.nbi_hourg) << c.nom;
    EXPECT_EQ(interne->ElementGeometrique_const().Nbne(), nbne) << c.nom;
    EXPECT_EQ(interne->Id_interpolation(), avec.el->Id_interpolation()) << c.nom;
    for (int n = 1; n <= nbne; n++) EXPECT_EQ(interne->Tab_noeud_const()(n), avec.el->Tab_noeud()(n)) << c.nom;
    ASSERT_NE(interne->Tab_epais_const(), nullptr);
    ASSERT_EQ(interne->Tab_epais_const()->Taille(), c.nbi_hourg) << c.nom;
    EXPECT_EQ((*interne->Tab_epais_const())(c.nbi_hourg).epaisseur0, 1.) << c.nom;

    const Mat_pleine K1 = *avec.el->Calcul_implicit(avec.pa).raid;
    ASSERT_EQ(K1.Nb_ligne(), 3 * nbne);
    double echelle = 0.;
    for (int i = 1; i <= K1.Nb_ligne(); i++)
      for (int j = 1; j <= K1.Nb_colonne(); j++) {
        ASSERT_TRUE(std::isfinite(K1(i, j))) << c.nom << " " << i << " " << j;
        echelle = std::max(echelle, std::fabs(K1(i, j)));
      }
    for (int i = 1; i <= K1.Nb_ligne(); i++)
      for (int j = 1; j < i; j++) EXPECT_NEAR(K1(i, j), K1(j, i), 1e-12 * echelle) << c.nom << " " << i << " " << j;
    const std::vector<int> plan = Ddl_du_plan(nbne);
    EXPECT_EQ(Rang(K0, plan), 2 * nbne - 3 - c.modes_parasites) << c.nom;
    EXPECT_EQ(Rang(K1, plan), 2 * nbne - 3) << c.nom;

    // a copy builds its internal element again, with the same stiffness
    std::unique_ptr<Element> copie(avec.el->Nevez_copie());
    ElemMemb2D& m = dynamic_cast<ElemMemb2D&>(*copie);
    ASSERT_EQ(m.Elements_hourglass().Taille(), 1) << c.nom;
    EXPECT_EQ(dynamic_cast<const ElemMemb2D&>(*m.Elements_hourglass()(1)).Nombres()->nbi, c.nbi_hourg) << c.nom;
    const Mat_pleine K2 = *m.Calcul_implicit(avec.pa).raid;
    for (int i = 1; i <= K1.Nb_ligne(); i++)
      for (int j = 1; j <= K1.Nb_colonne(); j++) EXPECT_NEAR(K2(i, j), K1(i, j), 1e-12 * echelle) << c.nom;

    // homogeneous stretch of 1e-6 along x (the thickness change is then negligible)
    for (int k = 0; k < nbne; k++) {
      const Coordonnee x(1.000001 * (*c.X)[k](1), (*c.X)[k](2), 0.);
      sans.Place(k, x);
      avec.Place(k, x);
    }
    const Vecteur R0 = *sans.el->Calcul_implicit(sans.pa).res;
    const Vecteur R1 = *avec.el->Calcul_implicit(avec.pa).res;
    const double r = R0.Max_val_abs();
    ASSERT_GT(r, 0.) << c.nom;
    for (int i = 1; i <= R0.Taille(); i++) EXPECT_NEAR(R1(i), 1.01 * R0(i), 1e-7 * r) << c.nom << " " << i;
  }
}

TEST_F(Loi2D, StabilisationPartageeParLeGenre)
{
  Element2D a = Element2D::Nouveau<Quad_cm1pti>(Quad4, 0.1, 1);
  Element2D b = Element2D::Nouveau<Quad_cm1pti>(Quad4, 0.1, 2);
  BlocGen s(4, 0);
  s.Change_nom(1, "stabilisation_transvers_membrane_biel_");
  s.Change_nom(2, "STABMEMBRANE_BIEL_PREMIER_ITER");
  s.Change_nom(3, "une_valeur_numerique_");
  s.Change_nom(4, "0.1");
  EXPECT_EQ(a.el->Complete(s, nullptr), a.el.get());
  EXPECT_NE(a.el->Pt_StabMembBiel(), nullptr);
  Mat_pleine* m = *a.el->Mat_stab();
  Vecteur* v = *a.el->Vec_stab();
  ASSERT_NE(m, nullptr);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(m->Nb_ligne(), a.el->TableauDdl().NbDdl());
  EXPECT_EQ(v->Taille(), a.el->TableauDdl().NbDdl());
  // the second element of the kind shares them
  EXPECT_EQ(b.el->Complete(s, nullptr), b.el.get());
  EXPECT_EQ(*b.el->Mat_stab(), m);
  EXPECT_EQ(*b.el->Vec_stab(), v);
}

TEST_F(Loi2D, GrandeursEpaisseur)
{
  Element2D e = Element2D::Nouveau<TriaMembQ3>(Tri6, 0.1);
  Tableau<Epai>& tab = *e.el->Tab_epais();
  tab(1) = Epai(1., 1., 1.5);
  tab(2) = Epai(2., 2., 2.5);
  tab(3) = Epai(3., 3., 3.5);
  List_io<TypeQuelconque> li = e.el->Les_types_particuliers_internes(false);
  int trouves = 0;
  for (const TypeQuelconque& q : li) {
    const EnumTypeQuelconque c = q.EnuTypeQuelconque().EnumTQ();
    if (c == EPAISSEUR_MOY_INITIALE || c == EPAISSEUR_MOY_FINALE || c == EPAISSEUR_INITIALE ||
        c == EPAISSEUR_FINALE)
      trouves++;
  }
  EXPECT_EQ(trouves, 4);
  // only the four thickness quantities, asked at point 2
  List_io<TypeQuelconque> demande;
  for (EnumTypeQuelconque c : {EPAISSEUR_MOY_INITIALE, EPAISSEUR_MOY_FINALE, EPAISSEUR_INITIALE, EPAISSEUR_FINALE})
    demande.push_back(TypeQuelconque(c, SIG11, Grandeur_scalaire_double(0.)));
  e.el->Grandeur_particuliere(false, demande, 2);
  const double attendu[4] = {2., 2.5, 2., 2.5};
  int k = 0;
  for (TypeQuelconque& q : demande) {
    const double v = *static_cast<Grandeur_scalaire_double*>(q.Grandeur_pointee())->ConteneurDouble();
    EXPECT_DOUBLE_EQ(v, attendu[k]) << k;
    k++;
  }
}

}  // namespace
