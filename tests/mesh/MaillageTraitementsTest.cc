// Treatments of one mesh: unreferenced nodes, merging of close nodes, merging of superposed
// elements. Meshes of linear hexahedra read from .kor and .lis files.

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElementFactice.h"
#include "KvTestSupport.h"
#include "MaillageLu.h"
#include "RepertoireTemporaire.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "nodes/Ddl.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"

namespace {

// Inherits the MaillageLu constructors, which take the .kor text, the .lis text and, in some
// tests, extra records for the .info file. The helpers below turn the mesh state into plain
// vectors that can be compared in one line.
struct CasTraitement : MaillageLu
{
  using MaillageLu::MaillageLu;

  std::vector<int> Ref(const std::string& nom) const
  {
    // The cast is unchecked, so call this only for node and element references (N_ and E_). Face
    // references hold two tables and are read through ReferenceAF instead.
    const Tableau<int>& t = static_cast<const ReferenceNE&>(refs.Trouve(nom, 1)).Tab_num();
    std::vector<int> v;
    for (int i = 1; i <= t.Taille(); ++i)
      v.push_back(t(i));
    return v;
  }
  // Node numbers of element e.
  std::vector<int> Noeuds(int e) const
  {
    std::vector<int> v;
    const Tableau<Noeud*>& t = mail->Element_mail(e).Tab_noeud_const();
    for (int j = 1; j <= t.Taille(); ++j)
      v.push_back(t(j)->Num_noeud());
    return v;
  }
  // Every element's nodes are the mesh's objects, at the slot of their number.
  void VerifieCoherence() const
  {
    // The number has to match the slot first, because the last loop uses a node's number to find
    // the object it compares addresses with.
    for (int i = 1; i <= mail->Nombre_noeud(); ++i)
      EXPECT_EQ(mail->Noeud_mail(i).Num_noeud(), i);
    for (int e = 1; e <= mail->Nombre_element(); ++e)
    {
      EXPECT_EQ(mail->Element_mail(e).Num_elt_const(), e);
      const Tableau<Noeud*>& t = mail->Element_mail(e).Tab_noeud_const();
      for (int j = 1; j <= t.Taille(); ++j)
        EXPECT_EQ(t(j), &mail->Noeud_mail(t(j)->Num_noeud()));
    }
  }
};

// Records of nodes: number then x y z.
std::string Noeuds(const std::vector<std::vector<double> >& x)
{
  std::ostringstream s;
  // Seventeen digits make the coordinates read by the mesh equal to the doubles built here. The
  // merge distances tested further down sit right on the limit and depend on it.
  s.precision(17);
  s << "nom_maillage m\nnoeuds\n" << x.size() << " NOEUDS\n";
  for (std::size_t i = 0; i < x.size(); ++i)
    s << i + 1 << " " << x[i][0] << " " << x[i][1] << " " << x[i][2] << "\n";
  return s.str();
}

std::string Elements(const std::vector<std::vector<int> >& e)
{
  std::ostringstream s;
  s << "elements\n" << e.size() << " ELEMENTS\n";
  // Elements are numbered from 1 in the order given, and the node numbers are those given by
  // Noeuds(), also counted from 1.
  for (std::size_t i = 0; i < e.size(); ++i)
  {
    s << i + 1 << " HEXAEDRE LINEAIRE";
    for (int n : e[i])
      s << " " << n;
    s << "\n";
  }
  return s.str();
}

// Unit cube at (x0, 0, 0): its 8 corners, bottom face then top face.
std::vector<std::vector<double> > CoinsCube(double x0)
{
  // The order fixes which corners share a face: 1, 4, 5, 8 lie on x = x0 and 2, 3, 6, 7 on x = x0
  // + 1. In a second cube numbered from 9, the first group is 9, 12, 13, 16.
  return {{x0, 0, 0}, {x0 + 1, 0, 0}, {x0 + 1, 1, 0}, {x0, 1, 0},
          {x0, 0, 1}, {x0 + 1, 0, 1}, {x0 + 1, 1, 1}, {x0, 1, 1}};
}

// ---------------------------------------------------------------- unreferenced nodes

// 11 nodes; the hexahedron uses 1, 2, 4..9; 3, 10 and 11 are free.
std::string KorLibres()
{
  std::vector<std::vector<double> > x = CoinsCube(0);
  // The insertion puts a free node in third place, which moves corners 3 to 8 up to 4 to 9. A hole
  // in the middle forces a renumbering, while free nodes at the end alone would not.
  x.insert(x.begin() + 2, {7, 7, 7});
  x.push_back({8, 8, 8});
  x.push_back({9, 9, 9});
  return Noeuds(x) + Elements({{1, 2, 4, 5, 6, 7, 8, 9}});
}

TEST(MaillageNoeudsLibres, SuppressionRenumeroteEtSuitLesReferences)
{
  CasTraitement c(KorLibres(), "N_lib 3 9 10\nN_haut 6 7 8 9\n", "suppression_noeud_non_references_\n");
  c.para->Change_niveau_impression(3);
  // A copy and not a reference: the deletion renumbers the nodes, and old node 4 is expected in
  // slot 3 afterwards.
  const Coordonnee x4 = c.mail->Noeud_mail(4).Coord0();
  const std::string sortie = kvtest::CaptureCout([&] { c.mail->LectureEtSuppressionNoeudNonReferencer(c.lec.get(), c.refs); });
  ASSERT_EQ(c.mail->Nombre_noeud(), 8);
  EXPECT_EQ(c.mail->Noeud_mail(3).Coord0()(1), x4(1));
  EXPECT_EQ(c.mail->Noeud_mail(3).Coord0()(3), x4(3));
  EXPECT_EQ(c.Noeuds(1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Nodes 3 and 10 are deleted and 9 moves down to 8, so {3, 9, 10} becomes {8}. In N_haut each
  // number simply drops by one.
  EXPECT_EQ(c.Ref("N_lib"), (std::vector<int>{8}));
  EXPECT_EQ(c.Ref("N_haut"), (std::vector<int>{5, 6, 7, 8}));
  EXPECT_EQ(c.Ref("N_tout"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  c.VerifieCoherence();
  EXPECT_NE(sortie.find("\n delete of the node 3"), std::string::npos);
  EXPECT_NE(sortie.find("\n delete of the node 11"), std::string::npos);
  EXPECT_NE(sortie.find(" \n 3 nodes have been deleted  "), std::string::npos);
  // The reader has moved on to the next record.
  EXPECT_NE(c.lec->ligne_filtree.find("TYPE_DE_CALCUL"), std::string::npos);
  // The index follows the new numbers.
  EXPECT_EQ(c.mail->Indice().Taille(), 8);
  EXPECT_EQ(c.mail->Indice()(8).size(), 1u);
}

TEST(MaillageNoeudsLibres, LecteurSansMotCleNeFaitRien)
{
  CasTraitement c(KorLibres(), "");
  // The current record does not hold the keyword, so the call returns without touching the mesh.
  // The caller can try each treatment in turn on the same record.
  c.mail->LectureEtSuppressionNoeudNonReferencer(c.lec.get(), c.refs);
  EXPECT_EQ(c.mail->Nombre_noeud(), 11);
}

TEST(MaillageNoeudsLibres, ReferenceEtListage)
{
  CasTraitement c(KorLibres(), "");
  kvtest::CaptureCout([&] { c.mail->CreationRefNoeudNonReferencer(c.refs); });
  // The free nodes are only recorded in a reference here, so all 11 nodes stay in place.
  EXPECT_EQ(c.Ref("N_noeud_libre"), (std::vector<int>{3, 10, 11}));
  EXPECT_EQ(c.mail->Nombre_noeud(), 11);
  const std::string sortie = kvtest::CaptureCout([&] { c.mail->AffichageNoeudNonReferencer(); });
  EXPECT_EQ(sortie, "\n --- print nodes which are not referred in the mesh --- m"
                    "\n ** warning: the node 3 is not link with an element ! "
                    "\n ** warning: the node 10 is not link with an element ! "
                    "\n ** warning: the node 11 is not link with an element ! ");
}

TEST(MaillageNoeudsLibres, ToutUtilise)
{
  CasTraitement c(Noeuds(CoinsCube(0)) + Elements({{1, 2, 3, 4, 5, 6, 7, 8}}), "");
  kvtest::CaptureCout([&] { c.mail->CreationRefNoeudNonReferencer(c.refs); });
  // The reference is made even with no free node, and is then empty. The listing, on the other
  // hand, prints nothing at all, not even its heading.
  EXPECT_TRUE(c.Ref("N_noeud_libre").empty());
  EXPECT_EQ(kvtest::CaptureCout([&] { c.mail->AffichageNoeudNonReferencer(); }), "");
  kvtest::CaptureCout([&] { c.mail->SuppressionNoeudNonReferencer(c.refs); });
  EXPECT_EQ(c.mail->Nombre_noeud(), 8);
  EXPECT_EQ(c.Ref("N_tout"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// ---------------------------------------------------------------- merging close nodes

// Cube A on nodes 1..8; cube B on nodes 9..16 whose face x = 1 (nodes 9, 12, 13, 16) is
// shifted by 0.1, 0.2, 0.25 and 0.3 from A's face (nodes 2, 3, 6, 7).
std::string KorDeuxCubes()
{
  std::vector<std::vector<double> > x = CoinsCube(0), b = CoinsCube(1);
  b[0][0] += 0.1;   // node 9  near node 2
  b[3][0] += 0.2;   // node 12 near node 3
  b[4][0] += 0.25;  // node 13 near node 6
  b[7][0] += 0.3;   // node 16 near node 7
  // Moves the far face of cube B from x = 2 to 2.5. The shifted corners reach 1.3 at most, below
  // the 1.5 limit, so they stay where they were put.
  for (auto& p : b)
    if (p[0] > 1.5)
      p[0] += 0.5;
  x.insert(x.end(), b.begin(), b.end());
  return Noeuds(x) + Elements({{1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15, 16}});
}

TEST(MaillageFusionNoeuds, FusionneExactementLesPairesPlusProchesQueLaDistance)
{
  struct Attendu
  {
    double distance;
    std::vector<int> absorbes;  // nodes of B merged, in order 9, 12, 13, 16
  };
  // The comparison is strict: node 13 lies at exactly 0.25, a value binary holds exactly, and is
  // not merged at distance 0.25. A distance of zero or less merges nothing.
  const std::vector<Attendu> table = {
      {0., {}}, {-1., {}}, {0.15, {9}}, {0.25, {9, 12}}, {0.3, {9, 12, 13}}, {0.31, {9, 12, 13, 16}}};
  const std::map<int, int> partenaire = {{9, 2}, {12, 3}, {13, 6}, {16, 7}};
  for (const Attendu& a : table)
  {
    SCOPED_TRACE(a.distance);
    CasTraitement c(KorDeuxCubes(), "N_face 2 9 3 12\nE_b 2\n");
    std::map<int, const Noeud*> avant;
    // Addresses identify the nodes across the merge, as survivors keep their object and change
    // only their number.
    for (int i = 1; i <= 16; ++i)
      avant[i] = &c.mail->Noeud_mail(i);
    const std::string sortie = kvtest::CaptureCout([&] { c.mail->Collapse_noeuds_proches(a.distance, c.refs); });
    const int n = 16 - static_cast<int>(a.absorbes.size());
    ASSERT_EQ(c.mail->Nombre_noeud(), n);
    EXPECT_NE(sortie.find("\n collapse of " + std::to_string(a.absorbes.size()) + " node(s) "), std::string::npos);
    // Old number -> new number.
    std::map<int, int> nv;
    for (int i = 1; i <= n; ++i)
      for (const auto& e : avant)
        if (e.second == &c.mail->Noeud_mail(i))
          nv[e.first] = i;
    // An absorbed node takes the new number of its partner. With distance 0.15, node 9 goes to 2,
    // and nodes 10 to 16 become 9 to 15.
    for (int q : a.absorbes)
      nv[q] = nv[partenaire.at(q)];
    ASSERT_EQ(nv.size(), 16u);
    std::vector<int> b;
    for (int i = 9; i <= 16; ++i)
      b.push_back(nv[i]);
    EXPECT_EQ(c.Noeuds(2), b);
    EXPECT_EQ(c.Noeuds(1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // With distance 0.15 this gives {2, 2, 3, 11}, reduced to {2, 3, 11}. The reference read back
    // is sorted but not reduced, so a node left in it twice makes the test fail.
    std::vector<int> face = {nv[2], nv[9], nv[3], nv[12]};
    std::sort(face.begin(), face.end());
    face.erase(std::unique(face.begin(), face.end()), face.end());
    std::vector<int> ref = c.Ref("N_face");
    std::sort(ref.begin(), ref.end());
    EXPECT_EQ(ref, face);
    std::vector<int> tout;
    for (int i = 1; i <= n; ++i)
      tout.push_back(i);
    EXPECT_EQ(c.Ref("N_tout"), tout);
    EXPECT_EQ(c.Ref("E_b"), (std::vector<int>{2}));
    c.VerifieCoherence();
  }
}

TEST(MaillageFusionNoeuds, PremierRencontreAbsorbeLesAutres)
{
  std::vector<std::vector<double> > x = CoinsCube(0);
  // The three nodes are all within 0.1 of one another. The lowest number, 9, absorbs both others
  // and keeps its coordinates; no average is taken.
  x.push_back({5, 5, 5});
  x.push_back({5.01, 5, 5});
  x.push_back({5, 5.01, 5});
  CasTraitement c(Noeuds(x) + Elements({{1, 2, 3, 4, 5, 6, 7, 8}}), "N_trois 9 10 11\n");
  const std::string sortie = kvtest::CaptureCout([&] { c.mail->Collapse_noeuds_proches(0.1, c.refs); });
  ASSERT_EQ(c.mail->Nombre_noeud(), 9);
  EXPECT_EQ(c.mail->Noeud_mail(9).Coord0()(1), 5.);
  EXPECT_EQ(c.mail->Noeud_mail(9).Coord0()(2), 5.);
  EXPECT_EQ(c.Ref("N_trois"), (std::vector<int>{9}));
  EXPECT_NE(sortie.find("\n collapse of 2 node(s) "), std::string::npos);
}

TEST(MaillageFusionNoeuds, DeuxNoeudsDUnElementNeSontPasFusionnes)
{
  std::vector<std::vector<double> > x = CoinsCube(0);
  x[1] = {0.01, 0, 0};  // node 2 close to node 1, in the same element
  CasTraitement c(Noeuds(x) + Elements({{1, 2, 3, 4, 5, 6, 7, 8}}), "");
  // Merging nodes 1 and 2 would leave the hexahedron with the same node twice, so the pair is left
  // alone even though 0.01 is well below the distance.
  kvtest::CaptureCout([&] { c.mail->Collapse_noeuds_proches(0.1, c.refs); });
  EXPECT_EQ(c.mail->Nombre_noeud(), 8);
  EXPECT_EQ(c.Noeuds(1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(MaillageFusionNoeuds, LecteurLitLaDistance)
{
  CasTraitement c(KorDeuxCubes(), "");
  RepertoireTemporaire::Ecrire("t.info", "fusion_noeuds_proches_ 0.25\nTYPE_DE_CALCUL\n");
  std::unique_ptr<UtilLecture> t = Lecteur("t");
  kvtest::CaptureCout([&] {
    t->OuvrirFichier();
    t->NouvelleDonnee();
    c.mail->LectureEtCollapse_noeuds_proches(t.get(), c.refs);
  });
  // A distance of 0.25 merges nodes 9 and 12 only, as in the table above, and leaves 16 - 2 = 14.
  EXPECT_EQ(c.mail->Nombre_noeud(), 14);
  EXPECT_NE(t->ligne_filtree.find("TYPE_DE_CALCUL"), std::string::npos);
}

TEST(MaillageFusionNoeuds, MotCleMalPlaceArrete)
{
  CasTraitement c(KorDeuxCubes(), "");
  // The keyword is in the record but not at its start. That is an error, unlike a record without
  // the keyword, which is ignored.
  RepertoireTemporaire::Ecrire("t.info", "avant fusion_noeuds_proches_ 0.25\nTYPE_DE_CALCUL\n");
  std::unique_ptr<UtilLecture> t = Lecteur("t");
  kvtest::CaptureCout([&] {
    t->OuvrirFichier();
    t->NouvelleDonnee();
  });
  KV_EXPECT_STOP(c.mail->LectureEtCollapse_noeuds_proches(t.get(), c.refs),
                 "\n error : we expected the keyword: fusion_noeuds_proches_ but we read \"avant\" ");
}

// A merge replaces nodes of elements: their boundary tables, built on the former nodes,
// are released (a boundary would otherwise keep a deleted node).
TEST(MaillageFusionNoeuds, FrontieresDesElementsChangesLiberees)
{
  ParaGlob para(3);
  std::map<std::string, int> noms;
  LesReferences refs;
  std::list<Noeud*> noeuds = {new Noeud(1, Coordonnee(0, 0, 0), 1), new Noeud(2, Coordonnee(1, 0, 0), 1),
                              new Noeud(3, Coordonnee(1.01, 0, 0), 1), new Noeud(4, Coordonnee(2, 0, 0), 1)};
  // Keeps the pointers in an indexed form next to the list handed to the mesh, so the nodes can
  // still be reached one by one.
  std::vector<Noeud*> n(noeuds.begin(), noeuds.end());
  auto* e1 = new ElementFactice(1, 1, Tableau<Noeud*>(2), "LINEAIRE", "SEGMENT",
                                "MECA_SOLIDE_DEFORMABLE", "");
  e1->Change_noeud(1, n[0]);
  e1->Change_noeud(2, n[1]);
  // Starts as a copy of e1, so its number and both nodes must be replaced. The two elements share
  // no node, but n[1] and n[2] are 0.01 apart.
  auto* e2 = new ElementFactice(*e1);
  e2->Change_num_elt(2);
  e2->Change_noeud(1, n[2]);
  e2->Change_noeud(2, n[3]);
  Tableau<Noeud*> bord(2);
  bord(1) = n[2];
  bord(2) = n[3];
  e2->Tabb().Change_taille(1);
  e2->Tabb()(1) = new FrontFactice(bord, DdlElement(2));
  e1->Tabb().Change_taille(1);
  e1->Tabb()(1) = new FrontFactice(e1->Tab_noeud(), DdlElement(2));
  Maillage mail(noms, 3, noeuds, {e1, e2}, 1, "seg");
  Tableau<int> tout(4);
  for (int i = 1; i <= 4; ++i)
    tout(i) = i;
  // The mesh is built from pieces and not read, so the whole-mesh reference is supplied by hand.
  refs.Ajout_reference(new ReferenceNE(tout, 1, 1, "N_tout"));
  // The survivor gains the kinds it lacks and keeps the values of those it has.
  Tableau<Ddl> d2(1), d3(2);
  d2(1) = Ddl(TEMP, 1.);
  d3(1) = Ddl(TEMP, 5.);
  d3(2) = Ddl(EPAIS, 7.);
  // The survivor n[1] has TEMP = 1, the absorbed n[2] has TEMP = 5 and EPAIS = 7. After the merge
  // the survivor must hold TEMP = 1 and EPAIS = 7.
  n[1]->PlusTabDdl(d2);
  n[2]->PlusTabDdl(d3);
  const int vivants = FrontFactice::vivants;
  kvtest::CaptureCout([&] { mail.Collapse_noeuds_proches(0.1, refs); });
  ASSERT_EQ(mail.Nombre_noeud(), 3);
  EXPECT_EQ(mail.Element_mail(2).Tab_noeud_const()(1), &mail.Noeud_mail(2));
  EXPECT_EQ(e2->Tabb()(1), nullptr);
  EXPECT_NE(e1->Tabb()(1), nullptr);  // element 1 kept its nodes
  // Exactly one boundary was destroyed, that of e2, which lost node 3. A null slot alone would not
  // show that the object had been deleted.
  EXPECT_EQ(FrontFactice::vivants, vivants - 1);
  EXPECT_EQ(mail.Noeud_mail(2).Valeur_t(TEMP), 1.);
  ASSERT_TRUE(mail.Noeud_mail(2).Existe_ici(EPAIS));
  EXPECT_EQ(mail.Noeud_mail(2).Valeur_t(EPAIS), 7.);
}

// ---------------------------------------------------------------- superposed elements

TEST(MaillageFusionElements, SuperposesRetiresReferencesSuivent)
{
  // 1: cube A; 2: A again; 3: A turned upside down (nodes in reverse order); 4: the next cube along x, on
  // A's face x = 1 and four new nodes.
  std::vector<std::vector<double> > x = CoinsCube(0), b = CoinsCube(1);
  // Only the four corners at x = 2 are added, as nodes 9 to 12. Element 4 reuses 2, 3, 6, 7 for
  // the shared face, so sharing a face is not enough to be merged.
  x.push_back(b[1]);
  x.push_back(b[2]);
  x.push_back(b[5]);
  x.push_back(b[6]);
  const std::string kor = Noeuds(x) + Elements({{1, 2, 3, 4, 5, 6, 7, 8},
                                                 {1, 2, 3, 4, 5, 6, 7, 8},
                                                 {8, 7, 6, 5, 4, 3, 2, 1},
                                                 {2, 9, 10, 3, 6, 11, 12, 7}});
  // F_f holds pairs of element and face: (3, 2) and (4, 1). Element 3 is absorbed by 1 and element
  // 4 becomes 2, giving (1, 2) and (2, 1) with the face numbers unchanged.
  CasTraitement c(kor, "E_deux 2 4\nE_trois 3\nF_f 3 2 4 1\n");
  const std::string sortie = kvtest::CaptureCout([&] { c.mail->Collapse_element_superpose(c.refs); });
  ASSERT_EQ(c.mail->Nombre_element(), 2);
  EXPECT_EQ(c.Noeuds(2), (std::vector<int>{2, 9, 10, 3, 6, 11, 12, 7}));
  EXPECT_EQ(c.Ref("E_deux"), (std::vector<int>{1, 2}));
  // Element 3 has the nodes of element 1 in reverse order and is still removed: the set of nodes
  // counts, not their order.
  EXPECT_EQ(c.Ref("E_trois"), (std::vector<int>{1}));
  EXPECT_EQ(c.Ref("E_tout"), (std::vector<int>{1, 2}));
  const ReferenceAF& f = static_cast<const ReferenceAF&>(c.refs.Trouve("F_f", 1));
  ASSERT_EQ(f.Tab_Elem().Taille(), 2);
  EXPECT_EQ(f.Tab_Elem()(1), 1);
  EXPECT_EQ(f.Tab_FA()(1), 2);
  EXPECT_EQ(f.Tab_Elem()(2), 2);
  EXPECT_EQ(f.Tab_FA()(2), 1);
  EXPECT_EQ(c.mail->Nombre_noeud(), 12);
  EXPECT_NE(sortie.find("\n collapse of 2 element(s) "), std::string::npos);
  c.VerifieCoherence();
}

TEST(MaillageFusionElements, LecteurEtAucunSuperpose)
{
  // The two cubes are close but have no node in common. Elements are compared by their nodes and
  // not by position, so nothing is merged and the count printed is 0.
  CasTraitement c(KorDeuxCubes(), "");
  RepertoireTemporaire::Ecrire("t.info", "fusion_elements_superposes_\nTYPE_DE_CALCUL\n");
  std::unique_ptr<UtilLecture> t = Lecteur("t");
  const std::string sortie = kvtest::CaptureCout([&] {
    t->OuvrirFichier();
    t->NouvelleDonnee();
    c.mail->LectureEtCollapse_element_superpose(t.get(), c.refs);
  });
  EXPECT_EQ(c.mail->Nombre_element(), 2);
  EXPECT_NE(sortie.find("\n collapse of 0 element(s) "), std::string::npos);
  EXPECT_EQ(c.Ref("E_tout"), (std::vector<int>{1, 2}));
}

}  // namespace
