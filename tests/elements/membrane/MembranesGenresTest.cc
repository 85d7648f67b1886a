// The thirteen plane and membrane kinds in a 3D space (membranes): construction and shared
// data per kind, the first-object protocol, copies, banners, frontiers, geometric queries
// and the completion of a nine-node quadrangle from an eight-node one.

#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <string>

#include "MembEssai.h"
#include "boundary/ElFrontiere.h"
#include "frame/Sortie.h"
#include "laws/elastic/Loi_iso_elas2D_C.h"

namespace {

using namespace membtest;

class ParGenre : public ::testing::TestWithParam<Genre>
{
 protected:
  void SetUp() override
  {
    Dimension(3);
    Prototypes();
  }
};
INSTANTIATE_TEST_SUITE_P(Membranes, ParGenre, ::testing::ValuesIn(Genres()), NomGenre);

// Kinds of their own for single tests (the constants of TriaMembL1, their own statics, so
// that their first object is built by the test).
template <int N>
class GenreSeul final
  : public Memb2DType<GenreSeul<N>, TriaMemb, memb2d::K_TriaMembL1, FrontSegLine, FrontTriaLine>
{
 public:
  using Memb2DType<GenreSeul<N>, TriaMemb, memb2d::K_TriaMembL1, FrontSegLine, FrontTriaLine>::Memb2DType;
};
using GenreCopie = GenreSeul<1>;
using GenreBanniere = GenreSeul<2>;

// Puts a kind of its own, none of whose objects is alive, back in its start-up state (no
// prototype, no shared data), as at the program's start; a test that checks the
// first-object protocol begins there however often it runs.
template <class C>
void Genre_au_demarrage()
{
  C::uneFois.~UneFois();  // gives back the shared data
  new (&C::uneFois) memb2d::UneFois();
}

}  // namespace

// Every kind: signature, counts, the shared record (one per kind, kept when the elements
// go) and its pieces sized after the kind's counts in a 3D space.
TEST_P(ParGenre, ConstructionEtDonneesPartagees)
{
  const Genre& g = GetParam();
  memb2d::UneFois* u = nullptr;
  memb2d::DonnCom* d = nullptr;
  int compte = 0;
  {
    std::unique_ptr<ElemMemb2D> a = Nouveau(g, 1), b = Nouveau(g, 2);
    ASSERT_NE(a->Une_fois(), nullptr);
    u = a->Une_fois();
    d = &a->don_com();
    compte = u->nb_instances;
    EXPECT_GE(compte, 3);  // the prototype and these two
    EXPECT_EQ(&b->don_com(), d);
    EXPECT_EQ(a->Id_geometrie(), g.triangle ? TRIANGLE : QUADRANGLE);
    EXPECT_EQ(a->Id_interpolation(), g.interpol);
    EXPECT_EQ(a->Signature_element().infos_annexes, g.variante);
    ASSERT_EQ(a->Tab_noeud().Taille(), g.nbne());
    for (int i = 1; i <= g.nbne(); i++) EXPECT_EQ(a->Tab_noeud()(i), nullptr);
    const memb2d::NombresConstruire& n = *a->Nombres();
    const std::array<int, 8> lu{n.nbne, n.nbne_arete, n.nbi, n.nbi_err, n.nbi_surf, n.nbi_arete, n.nbi_masse, n.nbi_hourg};
    EXPECT_EQ(lu, g.nombres);
    EXPECT_EQ(a->Pt_integ_meca().NbPti(), n.nbi);
    EXPECT_EQ(a->Dim_sig_eps(), 2);
    // membrane in 3D: three positions and six stress components per node
    EXPECT_EQ(a->TableauDdl().NbDdl(), 3 * n.nbne);
    EXPECT_EQ(d->ddl_contraintes.NbDdl(), 6 * n.nbne);
    EXPECT_EQ(a->Tableau_de_Sig1().NbDdl(), n.nbne);
    EXPECT_EQ(d->resid_contraintes.Taille(), 6);
    EXPECT_EQ(d->geom_princ->Nbi(), n.nbi);
    EXPECT_EQ(d->geom_princ->Nbne(), n.nbne);
    EXPECT_EQ(d->geom_erreur->Nbi(), n.nbi_err);
    EXPECT_EQ(d->geom_masse->Nbi(), n.nbi_masse);
    EXPECT_EQ(d->geom_surf->Nbi(), n.nbi_surf);
    EXPECT_EQ(d->geom_arete.Nbi(), n.nbi_arete);
    EXPECT_EQ(d->geom_arete.Nbne(), n.nbne_arete);
    if (n.nbi_hourg == 0)
      EXPECT_EQ(d->geom_hourg, nullptr);
    else {
      ASSERT_NE(d->geom_hourg, nullptr);
      EXPECT_EQ(d->geom_hourg->Nbi(), n.nbi_hourg);
    }
    // one vector shared by every edge, sized for one edge's positions
    const int nb_aretes = g.triangle ? 3 : 4;
    ASSERT_EQ(d->resids_aretes.Taille(), nb_aretes);
    for (int i = 2; i <= nb_aretes; i++) EXPECT_EQ(d->resids_aretes(i), d->resids_aretes(1));
    EXPECT_EQ(d->resids_aretes(1)->Taille(), 3 * n.nbne_arete);
    EXPECT_EQ(d->resids_noeuds(1)->Taille(), 3);
    EXPECT_EQ(d->var2_epsBB.Taille(), n.nbi);
    EXPECT_EQ(d->var_epsBB.Taille(), 3 * n.nbne);
    EXPECT_TRUE(a->SurfExiste(1));
    EXPECT_FALSE(a->SurfExiste(2));
    EXPECT_TRUE(a->AreteExiste(nb_aretes));
    EXPECT_FALSE(a->AreteExiste(0));
    EXPECT_FALSE(a->AreteExiste(nb_aretes + 1));
  }
  // the elements gone, the record stays for the next ones
  EXPECT_EQ(u->nb_instances, compte - 2);
  EXPECT_EQ(u->don_com, d);
  std::unique_ptr<ElemMemb2D> c = Nouveau(g, 3);
  EXPECT_EQ(&c->don_com(), d);
}

// The builder: elements of the kind with the given numbers, possible in 2D and 3D spaces.
TEST_P(ParGenre, Constructeur)
{
  const Genre& g = GetParam();
  Element::ConstrucElement* cons = g.cons();
  EXPECT_TRUE(cons->Element_possible());
  std::unique_ptr<Element> e(cons->NouvelElement(4, 7));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Num_elt(), 7);
  EXPECT_EQ(e->Num_maillage(), 4);
  EXPECT_EQ(e->Tab_noeud().Taille(), g.nbne());
  ElemMemb2D* m = dynamic_cast<ElemMemb2D*>(e.get());
  ASSERT_NE(m, nullptr);
  EXPECT_STREQ(m->Famille_2D().classe, g.triangle ? "TriaMemb" : "QuadraMemb");
}

// The printout begins with the banner: the title between two rows of asterisks, with the
// kind's point count; once the kind has computed, the points follow.
TEST_P(ParGenre, Banniere)
{
  const Genre& g = GetParam();
  Loi_iso_elas2D_C loi(membtest::E_essai, membtest::nu_essai);
  Patch p(g, Coins_un(g.triangle), 0.1, loi);
  const std::string etoiles = "\n" + std::string(g.etoiles, '*');
  const std::string banniere = etoiles + g.titre + etoiles;
  Tableau<std::string> rien;
  std::ostringstream s;
  p.elements[0]->AfficheVarDual(s, rien);
  EXPECT_EQ(s.str().substr(0, banniere.size()), banniere);
  p.elements[0]->Calcul_implicit(p.pa);
  std::ostringstream s2;
  p.elements[0]->AfficheVarDual(s2, rien);
  EXPECT_EQ(s2.str().substr(0, banniere.size()), banniere);
  EXPECT_GT(s2.str().size(), banniere.size());
}

// Before any computation of its kind an element prints the banner alone.
TEST(Membranes, BanniereSeuleAvantCalcul)
{
  Dimension(3);
  std::unique_ptr<GenreBanniere> premier(new GenreBanniere), a(new GenreBanniere(1, 1));
  std::ostringstream s;
  Tableau<std::string> rien;
  a->AfficheVarDual(s, rien);
  const std::string etoiles = "\n" + std::string(66, '*');
  EXPECT_EQ(s.str(), etoiles + "\n Element TriaMembL1 (triangle lineaire 1 pt d'integration) " + etoiles);
}

// A copy shares the kind's record and counts; the copy of the prototype is refused with
// the copy message before anything reads the (absent) shared data.
TEST_P(ParGenre, Copies)
{
  const Genre& g = GetParam();
  std::unique_ptr<ElemMemb2D> a = Nouveau(g, 1);
  const int n = a->Une_fois()->nb_instances;
  {
    std::unique_ptr<Element> c(a->Nevez_copie());
    ElemMemb2D* m = dynamic_cast<ElemMemb2D*>(c.get());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(&m->don_com(), &a->don_com());
    EXPECT_EQ(a->Une_fois()->nb_instances, n + 1);
  }
  EXPECT_EQ(a->Une_fois()->nb_instances, n);
  std::unique_ptr<Element> proto(g.prototype());  // not the first object: a real element
  EXPECT_NE(dynamic_cast<ElemMemb2D*>(proto.get())->Une_fois(), nullptr);
}

// A kind of its own for this test (the same constants as TriaMembL1, its own statics):
// its first object is its prototype, never attached; copying it is refused.
TEST(Membranes, CopieDuPremierObjetRefusee)
{
  Dimension(3);
  Genre_au_demarrage<GenreCopie>();
  std::unique_ptr<GenreCopie> premier(new GenreCopie);
  EXPECT_EQ(premier->Une_fois(), nullptr);
  EXPECT_EQ(GenreCopie::uneFois.nb_instances, 1);
  EXPECT_EQ(GenreCopie::uneFois.don_com, nullptr);
  testing::internal::CaptureStdout();
  EXPECT_THROW(GenreCopie copie(*premier), ErrSortie);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_NE(sortie.find("\n **** erreur pour l'element TriaMembL1, le constructeur de copie ne doit pas etre utilise"
                        " pour le premier element !! "),
            std::string::npos)
      << sortie;
  EXPECT_EQ(GenreCopie::uneFois.nb_instances, 1);
  // the next object is a real element, which builds the kind's record
  std::unique_ptr<GenreCopie> second(new GenreCopie);
  EXPECT_NE(second->Une_fois(), nullptr);
  EXPECT_NE(GenreCopie::uneFois.don_com, nullptr);
  EXPECT_EQ(GenreCopie::uneFois.nb_instances, 2);
}

// Every membrane gets its edges and its face, the face on all the element's nodes.
TEST_P(ParGenre, FrontieresDeLaMembrane)
{
  const Genre& g = GetParam();
  Loi_iso_elas2D_C loi(membtest::E_essai, membtest::nu_essai);
  Patch p(g, Coins_un(g.triangle), 0.1, loi);
  ElemMemb2D& e = *p.elements[0];
  const Tableau<ElFrontiere*>& f = e.Frontiere(false);
  const int nb_aretes = g.triangle ? 3 : 4;
  ASSERT_EQ(f.Taille(), nb_aretes + 1);
  for (int i = 1; i <= f.Taille(); i++) ASSERT_NE(f(i), nullptr) << i;
  EXPECT_EQ(f(1)->TabNoeud().Taille(), g.nbne());
  EXPECT_EQ(f(2)->TabNoeud().Taille(), g.nombres[1]);
}

// Physical points from local coordinates at the times the table asks (4: none), and the
// node box enlarged by 0.525 h with the default pre-localisation parameters.
TEST(Membranes, PointPhysiqueEtBoite)
{
  Dimension(3);
  const Genre& g = G("Quad");
  Loi_iso_elas2D_C loi(membtest::E_essai, membtest::nu_essai);
  Patch p(g, Coins_un(false), 0.2, loi);
  Transfo T;
  T.c = {0.1, 0.2, 0.3};
  p.Deforme(T);
  ElemMemb2D& e = *p.elements[0];
  const Coordonnee centre(0., 0.);
  // the bilinear map of the corners at the centre
  Coordonnee attendu = p.plan(0.25 * (0. + 1.2 + 1.1 - 0.1), 0.25 * (0. + 0.1 + 0.9 + 1.));
  Tableau<Coordonnee> t2(2);
  e.Point_physique(centre, t2);
  for (int i = 1; i <= 3; i++) EXPECT_NEAR(t2(1)(i), attendu(i), 1e-14);
  Coordonnee M(3);
  e.Point_physique(centre, M, TEMPS_tdt);
  const Coordonnee Md = T(attendu);
  for (int i = 1; i <= 3; i++) EXPECT_NEAR(M(i), Md(i), 1e-14);
  Tableau<Coordonnee> t4(4);
  e.Point_physique(centre, t4);
  for (int k = 1; k <= 4; k++) EXPECT_EQ(t4(k).Dimension(), 0);

  QuadraMemb& q = static_cast<QuadraMemb&>(e);
  EXPECT_DOUBLE_EQ(q.EpaisseurMoyenne(TEMPS_tdt), 0.2);
  // the box of the nodes at t+dt, then 0.525 h more on every side
  DeuxCoordonnees sans = static_cast<Element&>(e).Element::Boite_encombre_element(TEMPS_tdt);
  DeuxCoordonnees avec = e.Boite_encombre_element(TEMPS_tdt);
  for (int i = 1; i <= 3; i++) {
    EXPECT_NEAR(avec.Premier()(i), sans.Premier()(i) - 0.525 * 0.2, 1e-14);
    EXPECT_NEAR(avec.Second()(i), sans.Second()(i) + 0.525 * 0.2, 1e-14);
  }
}

// The kind "hors arretes": its main and surface rules are the second three-point rule of
// the triangle, its error and mass rules the usual six-point ones, and an element built
// without thickness holds the value of a thickness not given.
TEST(Membranes, TriangleHorsArretes)
{
  Dimension(3);
  std::unique_ptr<ElemMemb2D> a = Nouveau(G("TriaQ3_cmpti1003"), 1), b = Nouveau(G("TriaMembQ3"), 1);
  const memb2d::DonnCom &da = a->don_com(), &db = b->don_com();
  ASSERT_EQ(da.geom_princ->Nbi(), 3);
  bool differents = false;
  for (int i = 1; i <= 3; i++)
    if ((da.geom_princ->CoorPtInteg(i) - db.geom_princ->CoorPtInteg(i)).Norme() > 1e-6) differents = true;
  EXPECT_TRUE(differents);
  for (int i = 1; i <= 3; i++)
    EXPECT_NEAR((da.geom_surf->CoorPtInteg(i) - da.geom_princ->CoorPtInteg(i)).Norme(), 0., 1e-15);
  for (int i = 1; i <= 6; i++)
    EXPECT_NEAR((da.geom_erreur->CoorPtInteg(i) - db.geom_erreur->CoorPtInteg(i)).Norme(), 0., 1e-15);
  const TriaMemb::Donnee_specif& s = static_cast<TriaMemb&>(*a).Donnee_part();
  EXPECT_EQ(s.regle_princ, 1);
  EXPECT_EQ(s.regle_erreur, 0);
  EXPECT_EQ(s.regle_surf, 1);
  EXPECT_EQ(s.regle_masse, 0);
  ASSERT_EQ(s.tab_epais.Taille(), 3);
  EXPECT_EQ(s.tab_epais(2).epaisseur0, Element::epaisseur_defaut);
  EXPECT_EQ(static_cast<TriaMemb&>(*b).Donnee_part().tab_epais.Taille(), 0);
}

// Elements of two kinds of one family have their own records.
TEST(Membranes, DeuxGenresDeuxEnregistrements)
{
  Dimension(3);
  std::unique_ptr<ElemMemb2D> a = Nouveau(G("Quad"), 1), b = Nouveau(G("Quad_cm1pti"), 1);
  EXPECT_NE(&a->don_com(), &b->don_com());
  EXPECT_NE(a->Une_fois(), b->Une_fois());
}

// An eight-node quadrangle (nodes 5 to 12 of a mesh of 40) completed into a nine-node one:
// one new node, numbered 41, at its centre; the bounds (5, 12).
TEST(Membranes, QuadrangleCompleteDepuisHuitNoeuds)
{
  Dimension(3);
  Loi_iso_elas2D_C loi(membtest::E_essai, membtest::nu_essai);
  Patch p(G("QuadQ"), Coins_un(false), 0.1, loi);
  ElemMemb2D& q8 = *p.elements[0];
  for (int i = 1; i <= 8; i++) q8.Tab_noeud()(i)->Change_num_noeud(4 + i);
  for (const char* nom : {"QuadQCom", "QuadQCom_cm4pti"}) {
    std::unique_ptr<ElemMemb2D> q9 = Nouveau(G(nom), 1);
    std::list<DeuxEntiers> bornes{DeuxEntiers(1, 1), DeuxEntiers(2, 2)};
    std::list<Noeud*> nouveaux = q9->Construct_from_imcomplet(q8, bornes, 40);
    ASSERT_EQ(nouveaux.size(), 1u);
    std::unique_ptr<Noeud> n(nouveaux.front());
    EXPECT_EQ(n->Num_noeud(), 41);
    EXPECT_EQ(q9->Tab_noeud()(9), n.get());
    for (int i = 1; i <= 8; i++) EXPECT_EQ(q9->Tab_noeud()(i), q8.Tab_noeud()(i));
    const Coordonnee centre = p.plan(0.25 * (0. + 1.2 + 1.1 - 0.1), 0.25 * (0. + 0.1 + 0.9 + 1.));
    for (int i = 1; i <= 3; i++) {
      EXPECT_NEAR(n->Coord0()(i), centre(i), 1e-14);
      EXPECT_NEAR(n->Coord2()->operator()(i), centre(i), 1e-14);
    }
    ASSERT_EQ(bornes.size(), 1u);
    EXPECT_EQ(bornes.front().un, 5);
    EXPECT_EQ(bornes.front().deux, 12);
  }
}
