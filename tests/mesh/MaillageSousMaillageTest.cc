// Restriction of a mesh to an element reference, addition of nodes and of elements with
// their references. Meshes of linear hexahedra read from .kor and .lis files.

#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ElementFactice.h"
#include "KvTestSupport.h"
#include "MaillageKor.h"
#include "boundary/Front.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "nodes/LesReferences.h"
#include "nodes/DdlElement.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceNE.h"

namespace {

using kvtest::MaillagesLus;

std::vector<int> UnA(int n)
{
  std::vector<int> v;
  for (int i = 1; i <= n; ++i)
    v.push_back(i);
  return v;
}

// ---------------------------------------------------------------- restriction

// A row of 10 unit cubes along x: node (i, j, k) is 1 + i + 11 j + 22 k.
std::string KorRangee()
{
  const kvtest::Grille g = kvtest::GrilleHexa(10, 1, 1);
  return kvtest::Kor("rangee", g.x, g.e);
}
const char* const lis_rangee =
    "N_x0 1 12 23 34\n"
    "N_x3 4 15 26 37\n"
    "N_mixte 3 4 7 8\n"
    "E_sel 3 7\n"
    "E_autre 1 7 9\n"
    "F_f 7 2 5 1 3 4\n"
    "A_a 1 1\n";

TEST(MaillageSousMaillage, RestrictionGardeLesElementsDeLaReferenceEtRenumerote)
{
  MaillagesLus c({{KorRangee(), lis_rangee}});
  Maillage& m = c.M();
  ASSERT_EQ(m.Nombre_element(), 10);
  ASSERT_EQ(m.Nombre_noeud(), 44);
  const Element* e3 = &m.Element_mail(3);
  const Element* e7 = &m.Element_mail(7);
  EXPECT_EQ(m.Indice().Taille(), 44);

  kvtest::CaptureCout([&] { m.Restreint_sous_maillage(&c.refs, "E_sel"); });

  ASSERT_EQ(m.Nombre_element(), 2);
  EXPECT_EQ(&m.Element_mail(1), e3);
  EXPECT_EQ(&m.Element_mail(2), e7);
  // Kept nodes, old numbers in order: 3 4 7 8 14 15 18 19 25 26 29 30 36 37 40 41.
  ASSERT_EQ(m.Nombre_noeud(), 16);
  c.VerifieCoherence();
  EXPECT_EQ(c.Noeuds(1), (std::vector<int>{1, 2, 6, 5, 9, 10, 14, 13}));
  EXPECT_EQ(c.Noeuds(2), (std::vector<int>{3, 4, 8, 7, 11, 12, 16, 15}));
  EXPECT_EQ(m.Noeud_mail(1).Coord0(), Coordonnee(2., 0., 0.));
  EXPECT_EQ(m.Noeud_mail(16).Coord0(), Coordonnee(7., 1., 1.));
  EXPECT_TRUE(c.Ref("N_x0").empty());
  EXPECT_EQ(c.Ref("N_x3"), (std::vector<int>{2, 6, 10, 14}));
  EXPECT_EQ(c.Ref("N_mixte"), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(c.Ref("E_sel"), (std::vector<int>{1, 2}));
  EXPECT_EQ(c.Ref("E_autre"), (std::vector<int>{2}));
  EXPECT_EQ(c.RefAF("F_f"), (std::vector<std::pair<int, int> >{{2, 2}, {1, 4}}));
  EXPECT_TRUE(c.RefAF("A_a").empty());
  EXPECT_EQ(c.Ref("E_tout"), UnA(2));
  EXPECT_EQ(c.Ref("N_tout"), UnA(16));
  // The node-to-element index was released and is rebuilt on the new numbers.
  ASSERT_EQ(m.Indice().Taille(), 16);
  EXPECT_EQ(m.Indice()(4).size(), 1u);
  EXPECT_EQ(m.Indice()(4).front(), e7);
}

// The boundary of the whole row is cleared; the sub-mesh builds its own: two separate
// cubes, 12 faces.
TEST(MaillageSousMaillage, FrontiereEffaceeEtRefaite)
{
  MaillagesLus c({{KorRangee(), lis_rangee}});
  Maillage& m = c.M();
  kvtest::CaptureCout([&] { m.CreeElemFront(); });
  ASSERT_EQ(m.ListFront().size(), 42u);
  kvtest::CaptureCout([&] { m.Restreint_sous_maillage(&c.refs, "E_sel"); });
  EXPECT_TRUE(m.ListFront().empty());
  EXPECT_EQ(m.Tab_noeud_front().Taille(), 0);
  kvtest::CaptureCout([&] { m.CreeElemFront(); });
  EXPECT_EQ(m.ListFront().size(), 12u);
  EXPECT_EQ(m.Tab_noeud_front().Taille(), 16);
}

TEST(MaillageSousMaillage, RestrictionAUneReferenceQuiNEstPasDElementsArrete)
{
  MaillagesLus c({{KorRangee(), lis_rangee}});
  KV_EXPECT_STOP(c.M().Restreint_sous_maillage(&c.refs, "N_x3"),
                 "\n *** erreur: la reference N_x3 n'est pas une ref d'element  on ne peut pas continuer ");
  EXPECT_EQ(c.M().Nombre_element(), 10);
  EXPECT_EQ(c.M().Nombre_noeud(), 44);
}

// ---------------------------------------------------------------- addition of nodes

// Mesh 1: the unit cube; mesh 2: the unit cube at x = 5.
MaillagesLus DeuxCubes(const std::string& lis1, const std::string& lis2, double x2 = 5.)
{
  const kvtest::Grille a = kvtest::GrilleHexa(1, 1, 1);
  const kvtest::Grille b = kvtest::GrilleHexa(1, 1, 1, x2);
  return MaillagesLus({{kvtest::Kor("a", a.x, a.e), lis1}, {kvtest::Kor("b", b.x, b.e), lis2}});
}

TEST(MaillageAjout, NoeudsDUnAutreMaillageCopiesEtReferencesRenommees)
{
  MaillagesLus c = DeuxCubes("N_bord 1 2\nN_bord_1 3\n", "N_bord 1 2 8\nN_loin 7\nE_b 1\n");
  Maillage& a = c.M(1);
  Maillage& b = c.M(2);
  std::vector<Noeud*> de_b;
  for (int i = 1; i <= 8; ++i)
    de_b.push_back(&b.Noeud_mail(i));
  const std::list<Noeud*> taN = {de_b[7], de_b[0], de_b[1]};
  std::list<const Reference*> lref = {&c.refs.Trouve("N_bord", 2), &c.refs.Trouve("N_loin", 2),
                                      &c.refs.Trouve("E_b", 2)};
  const std::string sortie = kvtest::CaptureCout([&] { a.Ajout_de_Noeuds(taN, &lref, &c.refs); });

  ASSERT_EQ(a.Nombre_noeud(), 11);
  c.VerifieCoherence(1);
  EXPECT_EQ(a.Noeud_mail(9).Coord0(), de_b[7]->Coord0());
  EXPECT_EQ(a.Noeud_mail(10).Coord0(), de_b[0]->Coord0());
  EXPECT_EQ(a.Noeud_mail(11).Coord0(), de_b[1]->Coord0());
  // Mesh b is left intact: copies were added.
  ASSERT_EQ(b.Nombre_noeud(), 8);
  for (int i = 1; i <= 8; ++i)
  {
    EXPECT_EQ(&b.Noeud_mail(i), de_b[i - 1]);
    for (int k = 1; k <= a.Nombre_noeud(); ++k)
      EXPECT_NE(&a.Noeud_mail(k), de_b[i - 1]);
  }
  c.VerifieCoherence(2);
  // N_bord and N_bord_1 exist: the carried reference becomes N_bord_2.
  EXPECT_EQ(c.Ref("N_bord_2"), (std::vector<int>{10, 11, 9}));
  EXPECT_EQ(c.Ref("N_bord"), (std::vector<int>{1, 2}));
  EXPECT_NE(sortie.find("\n >>> attention la reference N_bord a ajouter au maillage a a un nouveau nom N_bord_2"),
            std::string::npos);
  // A reference whose entries all stayed out is not created; element references are not
  // carried by this operation; N_tout is left as it was.
  EXPECT_FALSE(c.refs.Existe("N_loin", 1));
  EXPECT_NE(sortie.find("\n le noeud 7 de la ref N_loin n'existe plus dans le nouveau maillage a"), std::string::npos);
  EXPECT_FALSE(c.refs.Existe("E_b", 1));
  EXPECT_EQ(c.Ref("N_tout"), UnA(8));
}

// A node already in the table, or listed twice, is taken over once; a node numbered 0 is
// added with no map entry.
TEST(MaillageAjout, NoeudDejaPresentPasRepris)
{
  MaillagesLus c = DeuxCubes("", "");
  Maillage& a = c.M(1);
  Noeud* libre = new Noeud(0, Coordonnee(9., 9., 9.), 0);
  Noeud* trois = &a.Noeud_mail(3);
  const std::list<Noeud*> taN = {trois, libre, libre};
  ReferenceNE moi(Tableau<int>(1, 3), 1, 1, "N_moi");
  std::list<const Reference*> lref = {&moi};
  kvtest::CaptureCout([&] { a.Ajout_de_Noeuds(taN, &lref, &c.refs); });
  ASSERT_EQ(a.Nombre_noeud(), 9);
  EXPECT_EQ(&a.Noeud_mail(3), trois);
  EXPECT_EQ(&a.Noeud_mail(9), libre);
  c.VerifieCoherence(1);
  EXPECT_EQ(c.Ref("N_moi"), (std::vector<int>{3}));
}

TEST(MaillageAjout, ReferencesSansConteneurArrete)
{
  MaillagesLus c = DeuxCubes("", "");
  std::list<const Reference*> lref = {&c.refs.Trouve("N_tout", 2)};
  std::list<Noeud*> taN = {&c.M(2).Noeud_mail(1)};
  KV_EXPECT_STOP(c.M(1).Ajout_de_Noeuds(taN, &lref, nullptr), "\n erreur le conteneur de reference n'est pas defini ");
  KV_EXPECT_STOP(c.M(1).Ajout_elements_et_noeuds(taN, {}, &lref, nullptr),
                 "\n erreur le conteneur de reference n'est pas defini \n Maillage::Ajout_elements_et_noeuds(... ");
  EXPECT_EQ(c.M(1).Nombre_noeud(), 8);
}

// ---------------------------------------------------------------- addition of elements

TEST(MaillageAjout, ElementsDUnAutreMaillageAvecLeursReferences)
{
  MaillagesLus c = DeuxCubes("E_a 1\nE_b 1\n", "N_g 1 4 5 8\nE_b 1\nF_b 1 3\nA_b 1 2\nN_rien 9\n", 1.);
  Maillage& a = c.M(1);
  Maillage& b = c.M(2);
  std::list<Noeud*> taN;
  for (int i = 1; i <= 8; ++i)
    taN.push_back(&b.Noeud_mail(i));
  Element* source = &b.Element_mail(1);
  std::list<const Reference*> lref;
  for (const char* nom : {"N_g", "E_b", "F_b", "A_b"})
    lref.push_back(&c.refs.Trouve(nom, 2));
  const std::string sortie = kvtest::CaptureCout([&] { a.Ajout_elements_et_noeuds(taN, {source}, &lref, &c.refs); });

  ASSERT_EQ(a.Nombre_noeud(), 16);
  ASSERT_EQ(a.Nombre_element(), 2);
  c.VerifieCoherence(1);
  const Element& el = a.Element_mail(2);
  EXPECT_NE(&el, source);
  EXPECT_EQ(el.Id_geometrie(), HEXAEDRE);
  EXPECT_EQ(el.Id_interpolation(), LINEAIRE);
  EXPECT_EQ(c.Noeuds(2, 1), (std::vector<int>{9, 10, 12, 11, 13, 14, 16, 15}));
  for (int j = 1; j <= 8; ++j)
    EXPECT_EQ(el.Tab_noeud_const()(j)->Coord0(), source->Tab_noeud_const()(j)->Coord0());
  // Mesh b is left intact.
  EXPECT_EQ(&b.Element_mail(1), source);
  EXPECT_EQ(b.Nombre_noeud(), 8);
  c.VerifieCoherence(2);

  EXPECT_EQ(c.Ref("N_g"), (std::vector<int>{9, 12, 13, 16}));
  EXPECT_EQ(c.Ref("E_b_1"), (std::vector<int>{2}));
  EXPECT_EQ(c.Ref("E_b"), (std::vector<int>{1}));
  EXPECT_EQ(c.RefAF("F_b"), (std::vector<std::pair<int, int> >{{2, 3}}));
  EXPECT_EQ(c.RefAF("A_b"), (std::vector<std::pair<int, int> >{{2, 2}}));
  EXPECT_EQ(c.Ref("E_tout"), UnA(2));
  EXPECT_EQ(c.Ref("N_tout"), UnA(16));
  EXPECT_NE(sortie.find("a un nouveau nom E_b_1"), std::string::npos);
  EXPECT_EQ(a.Indice().Taille(), 16);
}

// An element of no mesh whose nodes are all nodes of the mesh: adopted, with taN empty;
// an element already in the table, or listed twice, is not taken over twice.
TEST(MaillageAjout, ElementSurLesNoeudsDuMaillage)
{
  MaillagesLus c = DeuxCubes("", "");
  Maillage& a = c.M(1);
  Element* nouveau = Element::Choix_element(0, 0, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "");
  ASSERT_NE(nouveau, nullptr);
  nouveau->Tab_noeud().Change_taille(8);
  for (int j = 1; j <= 8; ++j)
    nouveau->Change_noeud(j, a.Element_mail(1).Tab_noeud_const()(j));
  Element* premier = &a.Element_mail(1);
  kvtest::CaptureCout([&] { a.Ajout_elements_et_noeuds({}, {nouveau, premier, nouveau}, nullptr, &c.refs); });
  ASSERT_EQ(a.Nombre_element(), 2);
  EXPECT_EQ(&a.Element_mail(1), premier);
  EXPECT_EQ(&a.Element_mail(2), nouveau);
  EXPECT_EQ(a.Nombre_noeud(), 8);
  c.VerifieCoherence(1);
  EXPECT_EQ(c.Ref("E_tout"), UnA(2));
  EXPECT_EQ(c.Ref("N_tout"), UnA(8));
}

TEST(MaillageAjout, ConnexionInconnueArreteSansRienChanger)
{
  MaillagesLus c = DeuxCubes("", "");
  Maillage& a = c.M(1);
  std::unique_ptr<Noeud> etranger(new Noeud(0, Coordonnee(7., 7., 7.), 0));
  std::unique_ptr<Element> el(Element::Choix_element(0, 0, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, ""));
  el->Tab_noeud().Change_taille(8);
  for (int j = 1; j <= 7; ++j)
    el->Change_noeud(j, &a.Noeud_mail(j));
  el->Change_noeud(8, etranger.get());
  KV_EXPECT_STOP(a.Ajout_elements_et_noeuds({}, {el.get()}, nullptr, &c.refs),
                 "\n erreur, la connexion de l'element a ajouter n'est pas recevable  le noeud 0 de l'element 2"
                 " n'existe pas dans le maillage initial \n Maillage::Ajout_elements_et_noeuds(... \n");
  EXPECT_EQ(a.Nombre_element(), 1);
  EXPECT_EQ(a.Nombre_noeud(), 8);
  EXPECT_EQ(el->Num_maillage(), 0);
}

// An added element whose nodes are replaced by their copies loses the boundaries it had
// built on the former nodes.
TEST(MaillageAjout, FrontieresDesElementsReconnectesLiberees)
{
  ParaGlob para(3);
  std::map<std::string, int> noms;
  LesReferences refs;
  std::list<Noeud*> noeuds_a = {new Noeud(1, Coordonnee(0, 0, 0), 1), new Noeud(2, Coordonnee(1, 0, 0), 1)};
  auto* ea = new ElementFactice(1, 1, Tableau<Noeud*>(2), "LINEAIRE", "SEGMENT", "MECA_SOLIDE_DEFORMABLE", "");
  ea->Change_noeud(1, noeuds_a.front());
  ea->Change_noeud(2, noeuds_a.back());
  Maillage a(noms, 3, noeuds_a, {ea}, 1, "a");
  // Node 3 of mesh 2 (not owned by a mesh in this test), and an element of no mesh on
  // node 2 of a and on it, with one boundary.
  Noeud ailleurs(3, Coordonnee(2, 0, 0), 2);
  auto* eb = new ElementFactice(0, 4, Tableau<Noeud*>(2), "LINEAIRE", "SEGMENT", "MECA_SOLIDE_DEFORMABLE", "");
  eb->Change_noeud(1, &a.Noeud_mail(2));
  eb->Change_noeud(2, &ailleurs);
  eb->Tabb().Change_taille(1);
  eb->Tabb()(1) = new FrontFactice(eb->Tab_noeud(), DdlElement(2));
  const int vivants = FrontFactice::vivants;
  kvtest::CaptureCout([&] { a.Ajout_elements_et_noeuds({&ailleurs}, {eb}, nullptr, &refs); });
  ASSERT_EQ(a.Nombre_noeud(), 3);
  ASSERT_EQ(a.Nombre_element(), 2);
  EXPECT_EQ(&a.Element_mail(2), eb);
  EXPECT_EQ(eb->Tab_noeud_const()(2), &a.Noeud_mail(3));
  EXPECT_NE(&a.Noeud_mail(3), &ailleurs);
  EXPECT_EQ(ailleurs.Num_noeud(), 3);
  EXPECT_EQ(ailleurs.Num_Mail(), 2);
  EXPECT_EQ(eb->Tabb()(1), nullptr);
  EXPECT_EQ(FrontFactice::vivants, vivants - 1);
}

}  // namespace
