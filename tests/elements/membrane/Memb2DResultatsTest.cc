// Results of the plane and membrane elements (membranes in a 3D workspace): the restart
// record written then read into a fresh element (cases 1 and 2, thicknesses exact), a
// damaged record, commit and roll back of the thickness, the output cases of a kind, the
// nodal-stress smoothing system times the thickness.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Memb2DFormesEssai.h"
#include "Memb2DSuiteEssai.h"
#include "RemonteeUniformeEssai.h"
#include "Resolin/Mat_pleine.h"
#include "elements/membrane/QuadranglesMemb.h"
#include "elements/membrane/TrianglesMemb.h"
#include "enums/Ddl_enum_etendu.h"
#include "geometry/Vecteur.h"

namespace {

using namespace memb2dsuite;

class Resultats2D : public ::testing::Test
{
 protected:
  void SetUp() override { Espace3D(); }
};

// Thicknesses that 6 significant digits would not give back.
void Epaisseurs_distinctes(Tableau<Epai>& tab)
{
  for (int i = 1; i <= tab.Taille(); i++)
    tab(i) = Epai(0.1 + i / 3., 0.2 + i / 7., 0.3 + i / 11.);
}

TEST_F(Resultats2D, RedemarrageCas1)
{
  Element2D a = Element2D::Nouveau<TriaMembQ3>(Tri6, 0.1, 1);
  Epaisseurs_distinctes(*a.el->Tab_epais());
  std::ostringstream sort;
  a.el->Ecriture_base_info(sort, 1);
  EXPECT_NE(sort.str().find("\n epaisStockeDansElement  pti: 1 epaisseur0= "), std::string::npos);
  Element2D b = Element2D::Nouveau<TriaMembQ3>(Tri6, 0.7, 1);
  std::istringstream ent(sort.str());
  b.el->Lecture_base_info(ent, &a.maillage, 1);
  const Tableau<Epai>& ta = *a.el->Tab_epais();
  const Tableau<Epai>& tb = *b.el->Tab_epais();
  ASSERT_EQ(tb.Taille(), ta.Taille());
  for (int i = 1; i <= ta.Taille(); i++) {
    EXPECT_EQ(tb(i).epaisseur0, ta(i).epaisseur0) << i;
    EXPECT_EQ(tb(i).epaisseur_t, ta(i).epaisseur_t) << i;
    EXPECT_EQ(tb(i).epaisseur_tdt, ta(i).epaisseur_tdt) << i;
  }
}

TEST_F(Resultats2D, RedemarrageCas2)
{
  Element2D a = Element2D::Nouveau<Quad>(Quad4, 0.1, 1);
  Epaisseurs_distinctes(*a.el->Tab_epais());
  std::ostringstream sort;
  a.el->Ecriture_base_info(sort, 2);
  Element2D b = Element2D::Nouveau<Quad>(Quad4, 0.7, 1);
  std::istringstream ent(sort.str());
  b.el->Lecture_base_info(ent, &a.maillage, 2);
  // the state of the saved increment: at t and at t+dt its thickness at t+dt
  for (int i = 1; i <= 4; i++) {
    const Epai& ea = (*a.el->Tab_epais())(i);
    const Epai& eb = (*b.el->Tab_epais())(i);
    EXPECT_EQ(eb.epaisseur_tdt, ea.epaisseur_tdt) << i;
    EXPECT_EQ(eb.epaisseur_t, ea.epaisseur_tdt) << i;
    EXPECT_EQ(eb.epaisseur0, 0.7) << i;
  }
}

TEST_F(Resultats2D, EnregistrementEndommage)
{
  Element2D a = Element2D::Nouveau<Quad>(Quad4, 0.1, 1);
  std::ostringstream sort;
  a.el->Ecriture_base_info(sort, 1);
  std::string texte = sort.str();
  const size_t p = texte.find("epaisStockeDansElement");
  ASSERT_NE(p, std::string::npos);
  // the marker missing: the record does not read as written, the run stops
  std::string sans_marque = texte;
  sans_marque.replace(p, std::string("epaisStockeDansElement").size(), "autre_mot");
  Element2D b = Element2D::Nouveau<Quad>(Quad4, 0.1, 1);
  std::istringstream ent(sans_marque);
  KV_EXPECT_STOP(b.el->Lecture_base_info(ent, &a.maillage, 1), "on attendait epaisStockeDansElement et on lit autre_mot");
  // a record cut in the thicknesses
  std::istringstream coupe(texte.substr(0, texte.rfind("epaisseur_tdt=")));
  Element2D c = Element2D::Nouveau<Quad>(Quad4, 0.1, 1);
  KV_EXPECT_STOP(c.el->Lecture_base_info(coupe, &a.maillage, 1), "erreur de lecture de l'epaisseur du point 4");
  // another case
  KV_EXPECT_STOP(c.el->Ecriture_base_info(sort, 3), "QuadraMemb::::Ecriture_base_info(ostream& sort,const int cas) cas= 3");
}

TEST_F(Resultats2D, ValidationEtRetourDeLEpaisseur)
{
  Element2D e = Element2D::Nouveau<TriaMembQ3>(Tri6, 0.1);
  Tableau<Epai>& tab = *e.el->Tab_epais();
  for (int i = 1; i <= 3; i++) tab(i).epaisseur_tdt = 0.08;
  e.el->TdtversT();
  for (int i = 1; i <= 3; i++) EXPECT_EQ(tab(i).epaisseur_t, 0.08);
  for (int i = 1; i <= 3; i++) tab(i).epaisseur_tdt = 0.05;
  e.el->TversTdt();
  for (int i = 1; i <= 3; i++) EXPECT_EQ(tab(i).epaisseur_tdt, 0.08);
  EXPECT_EQ(tab(1).epaisseur0, 0.1);
}

// A kind of its own for this test (the constants of QuadCCom_cm9pti, its own statics): the
// output case follows the first computations of a kind, and no other test computes with it.
class GenreSansCalcul final
  : public Memb2DType<GenreSansCalcul, QuadraMemb, memb2d::K_QuadCCom_cm9pti, FrontSegCub, FrontQuadCC>
{
 public:
  using Memb2DType<GenreSansCalcul, QuadraMemb, memb2d::K_QuadCCom_cm9pti, FrontSegCub, FrontQuadCC>::Memb2DType;
};

TEST_F(Resultats2D, CasDeSortieDuGenre)
{
  Element2D e = Element2D::Nouveau<GenreSansCalcul>(
      {Coordonnee(0., 0., 0.), Coordonnee(3., 0., 0.), Coordonnee(3., 3., 0.), Coordonnee(0., 3., 0.),
       Coordonnee(1., 0., 0.), Coordonnee(2., 0., 0.), Coordonnee(3., 1., 0.), Coordonnee(3., 2., 0.),
       Coordonnee(2., 3., 0.), Coordonnee(1., 3., 0.), Coordonnee(0., 2., 0.), Coordonnee(0., 1., 0.),
       Coordonnee(1., 1., 0.), Coordonnee(2., 1., 0.), Coordonnee(2., 2., 0.), Coordonnee(1., 2., 0.)},
      0.1);
  List_io<Ddl_enum_etendu> li;
  li.push_back(Ddl_enum_etendu("SIG11"));
  KV_EXPECT_STOP(e.el->Valeur_a_diff_temps(true, TEMPS_tdt, li, 1),
                 "\n warning: les grandeurs ne sont pas calculees : il faudrait au moins un pas de calcul");
}

// After an implicit computation of the kind, values at the points (the kind's first
// output, then the later ones).
TEST_F(Resultats2D, ValeursApresUnCalculImplicite)
{
  Element2D e = Element2D::Nouveau<TriaMembQ3_cm1pti>(Tri6, 0.1);
  // stretched by 1 % along x at t+dt
  for (int k = 0; k < 6; k++) e.Place(k, Coordonnee(1.01 * Tri6[k](1), Tri6[k](2), 0.));
  e.el->Calcul_implicit(e.pa);
  List_io<Ddl_enum_etendu> li;
  li.push_back(Ddl_enum_etendu("SIG11"));
  const Tableau<double> v = e.el->Valeur_a_diff_temps(true, TEMPS_tdt, li, 1);
  ASSERT_EQ(v.Taille(), 1);
  EXPECT_GT(v(1), 0.);
  EXPECT_EQ(e.el->Une_fois()->dualSortTria, 1);
  const Tableau<double> w = e.el->Valeur_a_diff_temps(true, TEMPS_tdt, li, 1);
  EXPECT_EQ(w(1), v(1));
}

TEST_F(Resultats2D, DdlDeContraintesAuxNoeuds)
{
  Element2D e = Element2D::Nouveau<TriaMembL1>({Coordonnee(0., 0., 0.), Coordonnee(2., 0., 0.), Coordonnee(0., 1., 0.)},
                                               0.1);
  e.el->Plus_ddl_Sigma();
  for (int k = 0; k < 3; k++)
    for (Enum_ddl s : {SIG11, SIG22, SIG33, SIG12, SIG23, SIG13}) {
      ASSERT_TRUE(e.noeuds[k]->Existe_ici(s));
      EXPECT_TRUE(e.noeuds[k]->En_service(s));
    }
  e.el->Inactive_ddl_Sigma();
  EXPECT_FALSE(e.noeuds[0]->En_service(SIG22));
  e.el->Active_premier_ddl_Sigma();
  EXPECT_TRUE(e.noeuds[0]->En_service(SIG11));
  EXPECT_FALSE(e.noeuds[0]->En_service(SIG22));
  e.el->Inactive_ddl_primaire();
  EXPECT_FALSE(e.noeuds[1]->En_service(X2));
  e.el->Active_ddl_primaire();
  EXPECT_TRUE(e.noeuds[1]->En_service(X2));
}

// The stresses in absolute axes share the first-pass flag of the residual at t: whichever
// comes first, the residual at t finds its metric quantities.
TEST_F(Resultats2D, ContraintesAbsoluesPuisResiduAt)
{
  Element2D e = Element2D::Nouveau<QuadQCom_cm4pti>(
      {Coordonnee(0., 0., 0.), Coordonnee(2., 0., 0.), Coordonnee(2., 2., 0.), Coordonnee(0., 2., 0.),
       Coordonnee(1., 0., 0.), Coordonnee(2., 1., 0.), Coordonnee(1., 2., 0.), Coordonnee(0., 1., 0.),
       Coordonnee(1., 1., 0.)},
      0.1);
  Tableau<Vecteur> sig;
  e.el->ContraintesAbsolues(sig);
  ASSERT_EQ(sig.Taille(), 4);
  for (int i = 1; i <= 4; i++) {
    ASSERT_EQ(sig(i).Taille(), 6);
    EXPECT_EQ(sig(i).Norme(), 0.);
  }
  const Vecteur& r = *e.el->CalculResidu_t(e.pa);
  ASSERT_EQ(r.Taille(), 27);
  EXPECT_NEAR(r.Norme(), 0., 1e-14);
}

TEST_F(Resultats2D, LissageFoisLEpaisseur)
{
  Element2D a = Element2D::Nouveau<Quad>(Quad4, 1., 1);
  const Mat_pleine m1 = *a.el->ContrainteAuNoeud_ResRaid().raidErr;
  Element2D b = Element2D::Nouveau<Quad>(Quad4, 0.25, 2);
  Element::Er_ResRaid r = b.el->ContrainteAuNoeud_ResRaid();
  ASSERT_EQ(r.raidErr->Nb_ligne(), 4);
  double trace = 0.;
  for (int i = 1; i <= 4; i++)
    for (int j = 1; j <= 4; j++) {
      EXPECT_NEAR((*r.raidErr)(i, j), 0.25 * m1(i, j), 1e-14);
      if (i == j) trace += m1(i, j);
    }
  EXPECT_GT(trace, 0.);
  // the element's area once every node's share is summed: the consistent mass of 1
  double total = 0.;
  for (int i = 1; i <= 4; i++)
    for (int j = 1; j <= 4; j++) total += m1(i, j);
  EXPECT_NEAR(total, 2., 1e-12);
}

TEST_F(Resultats2D, RemonteeDUnEtatUniforme)
{
  Remontee_uniforme_plans({1.5, -0.25, 2.75, 0.5, -1.125, 0.375});
}

}  // namespace
