// The family base of the hexahedra: reading the nodes of an element, attaching laws,
// completeness, physical points, and the two conversions (linear to 20 nodes, 20 to 27
// nodes).

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <vector>

#include "FichierCourbes.h"
#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "SolideEssai.h"
#include "containers/Basiques.h"

namespace {

using namespace hexatest;

// Eight mesh nodes (numbers 1 to 8) and a Hexa from the factory reading its line.
struct Lecture
{
  // The vector owns the nodes, while maillage holds plain pointers to them. Members are destroyed
  // in reverse order of declaration, so the element goes first and the nodes it points to outlive
  // it.
  std::vector<std::unique_ptr<Noeud>> noeuds;
  Tableau<Noeud*> maillage;
  std::unique_ptr<HexaMemb> el;
  Lecture() : maillage(8)
  {
    Prototypes();
    for (int r = 1; r <= 8; r++) {
      // Node r stands at height r and goes into slot r, so a number read from the file is also the
      // index in the table. No table of degrees of freedom is passed here.
      noeuds.push_back(std::make_unique<Noeud>(r, Coordonnee(0., 0., double(r)), 1));
      maillage(r) = noeuds.back().get();
    }
    el.reset(dynamic_cast<HexaMemb*>(Element::Choix_element(1, 3, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "")));
  }
};

TEST(HexaMemb, UneListeDeNoeudsSurDeuxLignesEstLueEntiere)
{
  // a blank ends the first record: the node after it is read on the next record
  FichierCourbes f("4 3 2 1 \n 8 7\n 6 5\n");
  Lecture l;
  l.el->LectureDonneesParticulieres(f.lecteur.get(), &l.maillage);
  // The file order is the local order: local node 5 is mesh node 8, the first number of the second
  // record. Nothing is sorted.
  const int attendu[8] = {4, 3, 2, 1, 8, 7, 6, 5};
  for (int i = 1; i <= 8; i++) EXPECT_EQ(l.el->Tab_noeud()(i)->Num_noeud(), attendu[i - 1]) << i;
  // The nodes were built without a table of degrees of freedom, so this checks that reading the
  // element put X3 on them.
  for (int i = 1; i <= 8; i++) EXPECT_TRUE(l.maillage(i)->Existe_ici(X3));
}

// The message counts positions in the list: "x" stands third, hence "noeud 3". This refusal is an
// exception of the reader, whereas the tests of laws and constructors expect a stop.
TEST(HexaMemb, UneLettreParmiLesNoeudsArreteLaLecture)
{
  FichierCourbes f("1 2 x 4 5 6 7 8\n");
  Lecture l;
  KV_EXPECT_EXCEPTION(l.el->LectureDonneesParticulieres(f.lecteur.get(), &l.maillage), UtilLecture::ErrNouvelleDonnee,
                      "le mot \"x\" lu a la place du numero de noeud 3 n'est pas un numero de noeud");
}

// A Hooke law of another space dimension.
class HookeDim : public Hooke
{
 public:
  // The assignment runs after the Hooke constructor, so it replaces whatever dimension the base
  // has set.
  explicit HookeDim(int dim) : Hooke(E_essai, nu_essai, DEFORMATION_STANDART) { dimension = dim; }
};

TEST(HexaMemb, LoisAcceptees)
{
  Element1 e(Genres()[0], Cube);
  ASSERT_TRUE(e.el);
  KV_EXPECT_STOP(e.el->DefLoi(nullptr), "\n Erreur, la loi de comportement n'est pas definit ");
  // Dimension 2 must be refused and dimension 4 accepted, so the rule is not an equality with 3.
  HookeDim deux(2), quatre(4);
  KV_EXPECT_STOP(e.el->DefLoi(&deux), " doit etre de type 3D, \n ici elle est de type = 2D !!! ");
  e.el->DefLoi(&quatre);
  // The addresses are compared: the element keeps the law it was given, not a copy.
  EXPECT_EQ(e.el->LoiDeComportement(), &quatre);
}

TEST(HexaMemb, CompletudeDesNoeuds)
{
  Prototypes();
  std::unique_ptr<HexaMemb> el(
      dynamic_cast<HexaMemb*>(Element::Choix_element(1, 3, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "")));
  // An incomplete element is reported by a return value of 0 and a text on the standard output,
  // without a stop, so the output is captured around the call.
  const std::string sans_noeud = kvtest::CaptureCout([&] { EXPECT_EQ(el->TestComplet(), 0); });
  EXPECT_NE(sans_noeud.find("\n les noeuds de l'element hexaedrique ne sont pas defini  \n"), std::string::npos);
  // nodes with X1 and X2 only
  std::vector<std::unique_ptr<Noeud>> noeuds;
  for (int r = 1; r <= 8; r++) {
    // X3 is left out on purpose: with all nodes set, the check gets past its first message and
    // reaches the one on the degrees of freedom.
    Tableau<Ddl> ddl(2);
    ddl(1) = Ddl(X1, 0., LIBRE);
    ddl(2) = Ddl(X2, 0., LIBRE);
    noeuds.push_back(std::make_unique<Noeud>(r, Coordonnee(0., 0., 0.), ddl, 1));
    el->Tab_noeud()(r) = noeuds.back().get();
  }
  const std::string sans_x3 = kvtest::CaptureCout([&] { EXPECT_EQ(el->TestComplet(), 0); });
  EXPECT_NE(sans_x3.find("\n les ddls Xi  des noeuds  ne sont pas defini  \n \n utilisez HexaMemb::ConstTabDdl() pour completer "),
            std::string::npos);
}

// Adding the element's degrees of freedom to nodes that already carry them leaves their
// values, the coordinates at t, as they were; a node lacking X3 gets it.
TEST(HexaMemb, LesDdlAjoutesGardentLesPositions)
{
  Element1 e(Genres()[0], Cube);
  ASSERT_TRUE(e.el);
  Tableau<Ddl> ddl(2);
  ddl(1) = Ddl(X1, 5., LIBRE);
  ddl(2) = Ddl(X2, 6., LIBRE);
  Noeud partiel(9, Coordonnee(5., 6., 7.), ddl, 1);
  Noeud* ancien = e.el->Tab_noeud()(8);
  // The partial node takes the place of node 8 only during ConstTabDdl. The old pointer is put
  // back straight after, because partiel is a local destroyed before the element.
  e.el->Tab_noeud()(8) = &partiel;
  e.el->ConstTabDdl();
  e.el->Tab_noeud()(8) = ancien;
  // Node 8 is left out since it was not in the element during the call. The body has not been
  // deformed, so the position at t must still be the initial one.
  for (int r = 1; r <= 7; r++) EXPECT_EQ(e.el->Tab_noeud()(r)->Coord1()(2), e.X0(r)(2)) << r;
  EXPECT_TRUE(partiel.Existe_ici(X3));
  EXPECT_EQ(partiel.Coord1()(1), 5.);
}

TEST(HexaMemb, ConstructionSurUnTableauDeNoeuds)
{
  Prototypes();
  std::vector<std::unique_ptr<Noeud>> noeuds;
  // The two tables share their first seven nodes; only the length differs, and that alone must
  // cause the refusal below.
  Tableau<Noeud*> huit(8), sept(7);
  for (int r = 1; r <= 8; r++) {
    noeuds.push_back(std::make_unique<Noeud>(r, Coordonnee(double(r), 0., 0.), 1));
    huit(r) = noeuds.back().get();
    if (r <= 7) sept(r) = huit(r);
  }
  {
    Hexa_cm27pti e(1, 4, huit);
    EXPECT_EQ(e.Tab_noeud()(8), huit(8));
    for (int r = 1; r <= 8; r++) EXPECT_TRUE(huit(r)->Existe_ici(X3));
    EXPECT_EQ(e.Pt_integ_meca().NbPti(), 27);
  }
  KV_EXPECT_STOP(Hexa_cm27pti e(1, 4, sept), "\n erreur de dimensionnement du tableau de noeud \n"
                                             " Hexa_cm27pti::Hexa_cm27pti (int num_mail,int num_id,const Tableau<Noeud *>& tab)\n");
}

TEST(HexaMemb, PointsPhysiques)
{
  Element1 e(Genres()[0], Cube);
  ASSERT_TRUE(e.el);
  // The stretch by 2 along X1 takes the cube centre from (0.5, 0.5, 0.5) to (1, 0.5, 0.5), which
  // the two checks at t+dt expect.
  e.Deforme({{{2., 0., 0.}, {0., 1., 0.}, {0., 0., 1.}}});
  const Coordonnee centre(0., 0., 0.);
  Coordonnee M(3);
  e.el->Point_physique(centre, M, TEMPS_tdt);
  EXPECT_DOUBLE_EQ(M(1), 1.);
  EXPECT_DOUBLE_EQ(M(2), 0.5);
  Tableau<Coordonnee> deux(2, Coordonnee(3));
  e.el->Point_physique(Coordonnee(1., 1., 1.), deux);
  EXPECT_DOUBLE_EQ(deux(1)(1), 1.);  // at 0
  EXPECT_DOUBLE_EQ(deux(2)(3), 1.);  // at t
  // The table size selects the times wanted. Two entries give 0 and t; with four the call writes
  // nothing, which the starting value -7, no coordinate of this body, makes visible.
  Tableau<Coordonnee> quatre(4, Coordonnee(-7., -7., -7.));
  e.el->Point_physique(centre, quatre);
  for (int i = 1; i <= 4; i++) EXPECT_EQ(quatre(i)(1), -7.);
}

// ------------------------------------------------------------------------ conversions

using solidetest::NoeudsCrees;

TEST(HexaMemb, QuadratiqueDepuisLineaire)
{
  const M3 F = {{{1.5, 0., 0.}, {0., 1., 0.}, {0., 0., 1.}}};
  Element1 lin(Genres()[0], Cube);
  ASSERT_TRUE(lin.el);
  lin.Deforme(F);
  std::unique_ptr<Element> q(Element::Choix_element(1, 3, HEXAEDRE, QUADRATIQUE, MECA_SOLIDE_DEFORMABLE, ""));
  // The list starts with three dummy pairs. Finding 12 pairs afterwards, with (1, 2) in front,
  // shows that the old content is dropped and not added to.
  std::list<DeuxEntiers> a_garder(3, DeuxEntiers(0, 0));
  NoeudsCrees nouveaux;
  nouveaux.li = q->Construct_from_lineaire(*lin.el, a_garder, 100);
  ASSERT_EQ(nouveaux.li.size(), 12u);
  ASSERT_EQ(a_garder.size(), 12u);
  EXPECT_EQ(a_garder.front().un, 1);
  EXPECT_EQ(a_garder.front().deux, 2);
  int k = 9;
  for (Noeud* n : nouveaux.li) {
    // The number passed in is the last one in use: local node 9 gets 100 + 9 - 8 = 101 and local
    // node 20 gets 112.
    EXPECT_EQ(n->Num_noeud(), 100 + k - 8);
    EXPECT_EQ(q->Tab_noeud()(k), n);
    // on the linear element's edge, at 0 and at t+dt
    const Coordonnee X = Cube(q->ElementGeometrique_const().PtelemRef()(k));
    for (int i = 1; i <= 3; i++) {
      EXPECT_DOUBLE_EQ(n->Coord0()(i), X(i));
      // Only X1 is stretched: a node midway along an X1 edge starts at 0.5 and must be at 0.75 at
      // t+dt.
      EXPECT_DOUBLE_EQ((*n->Coord2())(i), i == 1 ? 1.5 * X(1) : X(i));
    }
    k++;
  }
  // The eight vertices are the same node objects in both elements, compared by pointer.
  for (int i = 1; i <= 8; i++) EXPECT_EQ(q->Tab_noeud()(i), lin.el->Tab_noeud()(i));
}

TEST(HexaMemb, CompletDepuisIncomplet)
{
  Element1 inc(Genres()[4], Cube);
  ASSERT_TRUE(inc.el);
  std::unique_ptr<Element> c(Element::Choix_element(1, 3, HEXAEDRE, QUADRACOMPL, MECA_SOLIDE_DEFORMABLE, ""));
  std::list<DeuxEntiers> bornes;
  NoeudsCrees nouveaux;
  nouveaux.li = c->Construct_from_imcomplet(*inc.el, bornes, 40);
  ASSERT_EQ(nouveaux.li.size(), 7u);
  ASSERT_EQ(bornes.size(), 7u);
  int k = 21;
  // Same numbering rule from 40: local node 21 gets 41 and the last, local node 27, gets 47.
  for (Noeud* n : nouveaux.li) EXPECT_EQ(n->Num_noeud(), 40 + (k++) - 20);
  // face centres 21..26 on faces 1, 3, 5, 6, 2, 4; the nodes are numbered as their local numbers
  const int attendu[7][2] = {{1, 12}, {1, 17}, {2, 18}, {3, 19}, {1, 20}, {5, 20}, {1, 20}};
  int i = 0;
  // The pairs come in the order of the new nodes. The last one, 1 and 20, belongs to the body
  // centre and spans all the numbers of the 20-node element.
  for (const DeuxEntiers& b : bornes) {
    EXPECT_EQ(b.un, attendu[i][0]) << i;
    EXPECT_EQ(b.deux, attendu[i][1]) << i;
    i++;
  }
  const Coordonnee& centre = c->Tab_noeud()(27)->Coord0();
  for (int d = 1; d <= 3; d++) EXPECT_DOUBLE_EQ(centre(d), 0.5);
}

}  // namespace
