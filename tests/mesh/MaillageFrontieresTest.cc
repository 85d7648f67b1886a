// Boundaries of meshes of linear hexahedra: exterior faces and their neighbours, boundary
// nodes, 3D edge list, per-element boundaries, the automatic boundary references, the
// check of references, the renumbering of a mesh, and the release of the boundary data by
// the treatments that change nodes or elements.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceAF.h"
#include "nodes/ReferenceNE.h"
#include "nodes/ReferencePtiAF.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

// A block of nx x ny x nz unit hexahedra; node (i, j, k) is 1 + i + (nx+1) j + (nx+1)(ny+1) k.
// Extra nodes and hexahedra (given by node numbers) may be appended.
struct Bloc
{
  // The mesh works on this map after construction too (a change of mesh number shows up here), so
  // it is declared before mail: members are destroyed in reverse order, and the mesh goes first.
  std::map<std::string, int> noms;
  LesReferences refs;
  std::unique_ptr<Maillage> mail;

  // Extra nodes take the numbers following the grid's: a 2 x 1 x 1 block has 12 nodes, so the
  // first extra one is 13. The hexahedra in hexas_en_plus use these final numbers, counted from 1,
  // and may mix grid nodes and extra ones.
  Bloc(int nx, int ny, int nz, const std::vector<Coordonnee>& noeuds_en_plus = {},
       const std::vector<std::vector<int> >& hexas_en_plus = {})
  {
    refs.MiseAJourMap(noms);
    std::vector<Noeud*> nds;
    // i must run fastest and k slowest: a node's number is simply its rank of creation, and num
    // below recomputes it from (i, j, k).
    for (int k = 0; k <= nz; ++k)
      for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
          nds.push_back(new Noeud(static_cast<int>(nds.size() + 1), Coordonnee(i, j, k), 1));
    for (const Coordonnee& c : noeuds_en_plus)
      nds.push_back(new Noeud(static_cast<int>(nds.size() + 1), c, 1));
    // For a 2 x 1 x 1 block, node (1, 1, 1) gets 1 + 1 + 3 + 6 = 11, the rank at which the loops
    // above created it.
    auto num = [&](int i, int j, int k) { return 1 + i + (nx + 1) * j + (nx + 1) * (ny + 1) * k; };
    std::vector<std::vector<int> > hexas;
    // Each hexahedron lists the four nodes of its lower face turning round it, then the four above
    // them in the same order. The first one of a 2 x 1 x 1 block is 1 2 5 4 7 8 11 10.
    for (int k = 0; k < nz; ++k)
      for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
          hexas.push_back({num(i, j, k), num(i + 1, j, k), num(i + 1, j + 1, k), num(i, j + 1, k),
                           num(i, j, k + 1), num(i + 1, j, k + 1), num(i + 1, j + 1, k + 1), num(i, j + 1, k + 1)});
    hexas.insert(hexas.end(), hexas_en_plus.begin(), hexas_en_plus.end());
    std::list<Element*> le;
    for (size_t e = 0; e < hexas.size(); ++e)
    {
      Element* el = Element::Choix_element(1, static_cast<int>(e + 1), HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "");
      Tableau<Noeud*>& tn = el->Tab_noeud();
      // Two shifts by one: the local rank r and the node numbers count from 1, the vectors from 0.
      for (int r = 1; r <= 8; ++r)
        tn(r) = nds[hexas[e][r - 1] - 1];
      el->ConstTabDdl();
      le.push_back(el);
    }
    std::list<Noeud*> ln(nds.begin(), nds.end());
    mail = std::make_unique<Maillage>(noms, 3, ln, le, 1, "cube");
    Ajoute_tout();
  }
  // Needs mail, since the sizes come from the mesh. The two references hold 1..n, all the nodes
  // (kind 1) and all the elements (kind 2), so the treatments that take refs have real content to
  // keep up to date.
  void Ajoute_tout()
  {
    auto tout = [](int n) {
      Tableau<int> t(n);
      for (int i = 1; i <= n; ++i) t(i) = i;
      return t;
    };
    refs.Ajout_reference(new ReferenceNE(tout(mail->Nombre_noeud()), 1, 1, "N_tout"));
    refs.Ajout_reference(new ReferenceNE(tout(mail->Nombre_element()), 1, 2, "E_tout"));
  }
};

// Nodes are compared by address, and the set drops their order: two faces that run through the
// same nodes in different directions give equal sets. The range is formed from the address of
// entry 1, so the table must hold at least one node.
std::set<const Noeud*> Noeuds(const Front& f)
{
  const Tableau<Noeud*>& t = f.Eleme_const()->TabNoeud_const();
  return std::set<const Noeud*>(&t(1), &t(1) + t.Taille());
}

// std::set iterates in increasing order of address, the sorted input that set_intersection
// requires. The count tells contacts apart: 4 is the same quadrangle, 2 a common edge, 1 a common
// corner.
int Communs(const Front& a, const Front& b)
{
  const std::set<const Noeud*> x = Noeuds(a), y = Noeuds(b);
  std::vector<const Noeud*> c;
  std::set_intersection(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(c));
  return static_cast<int>(c.size());
}

// A face removed from the boundary leaves a null entry in its place, so the size of the table does
// not tell how many faces remain; the entries have to be counted.
int Non_nuls(const Element& el)
{
  const Tableau<ElFrontiere*>& t = el.Tab_frontiere();
  int n = 0;
  for (int i = 1; i <= t.Taille(); ++i)
    n += t(i) != nullptr;
  return n;
}

// Every exterior face has 4 neighbours, each sharing one edge (2 nodes) with it.
void Verifie_quatre_voisins(const std::list<Front>& lf)
{
  // A failed ASSERT leaves this helper only; the calling test goes on with its next checks.
  for (const Front& f : lf)
  {
    ASSERT_NE(f.TabMitoyen(), nullptr);
    const Tableau<Front*>& m = *f.TabMitoyen();
    ASSERT_EQ(m.Taille(), 4);
    for (int i = 1; i <= 4; ++i)
    {
      // A face must not be listed as its own neighbour. Exactly two common nodes also rules out a
      // second copy of the same face, which would have four, and faces that meet at a corner only.
      EXPECT_NE(m(i), &f);
      EXPECT_EQ(Communs(f, *m(i)), 2);
    }
  }
}

// Looks only among the references of mesh 1. The name must be that of a non-empty node or element
// reference: the cast is not checked, and the address of entry 1 is taken.
std::vector<int> NumerosNE(const LesReferences& refs, const char* nom)
{
  const ReferenceNE& r = static_cast<const ReferenceNE&>(refs.Trouve(nom, 1));
  return std::vector<int>(&r.Tab_num()(1), &r.Tab_num()(1) + r.Taille());
}

// Keeps the stored order of the pairs (element, face or edge), which some tests check as such. The
// name must designate a face or edge reference, as the cast is not checked.
std::vector<std::pair<int, int> > PairesAF(const LesReferences& refs, const char* nom)
{
  const ReferenceAF& r = static_cast<const ReferenceAF&>(refs.Trouve(nom, 1));
  std::vector<std::pair<int, int> > v;
  for (int i = 1; i <= r.Taille(); ++i)
    v.emplace_back(r.NumeroElem(i), r.NumeroFA(i));
  return v;
}

// A 3D problem with a prototype of the linear hexahedron, built first as the program does.
class Hexa3D : public ::testing::Test
{
 protected:
  // Some tests raise the print level to 4 or 6; it is put back to 2 for the following ones. This
  // body runs before the members are destroyed, so para still exists.
  ~Hexa3D() override { ParaGlob::param->Change_niveau_impression(2); }
  // Must stay ahead of prototype: members are initialised in order of declaration, and the
  // dimension has to be 3 when the element is built. It is also destroyed after the prototype.
  ParaGlob para{3};
  std::unique_ptr<Element> prototype{
      Element::Choix_element(0, 0, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "")};
};
using FrontieresHexa = Hexa3D;
using RefFrontiere = Hexa3D;
using VerifReference = Hexa3D;
using ChangeNumeroMaillage = Hexa3D;

TEST_F(FrontieresHexa, UnHexaedreSixFacesQuatreVoisinsDouzeAretes)
{
  Bloc b(1, 1, 1);
  b.mail->CreeElemFront();
  const std::list<Front>& lf = b.mail->ListFront();
  ASSERT_EQ(lf.size(), 6u);
  // With a single element nothing is shared, so the list must give the faces 1 to 6 in their local
  // order, without a gap.
  int num = 0;
  for (const Front& f : lf)
  {
    EXPECT_EQ(f.PtEI(), &b.mail->Element_mail(1));
    EXPECT_EQ(f.Num_frontiere(), ++num);
    EXPECT_EQ(f.Eleme_const()->Type_geom_front(), SURFACE);
  }
  Verifie_quatre_voisins(lf);
  EXPECT_EQ(b.mail->Tab_noeud_front().Taille(), 8);
  EXPECT_EQ(Non_nuls(b.mail->Element_mail(1)), 6);

  // The edges go to a list of their own, numbered 1 to 12 within the element. lf refers to the
  // mesh's own list, so its size read again at the end shows whether this call changed it.
  b.mail->CreeListFrontiere_ligne_3D();
  const std::list<Front>& la = b.mail->ListFront_ligne_3D();
  ASSERT_EQ(la.size(), 12u);
  num = 0;
  for (const Front& a : la)
  {
    EXPECT_EQ(a.Num_frontiere(), ++num);
    EXPECT_EQ(a.Eleme_const()->Type_geom_front(), LIGNE);
  }
  // The exterior boundary is not touched.
  EXPECT_EQ(lf.size(), 6u);
}

TEST_F(FrontieresHexa, DeuxHexaedresDixFacesDouzeNoeuds)
{
  Bloc b(2, 1, 1);
  b.mail->CreeElemFront();
  const std::list<Front>& lf = b.mail->ListFront();
  // Two times 6 faces, less the two copies of the common one: 12 - 2 = 10.
  ASSERT_EQ(lf.size(), 10u);
  Verifie_quatre_voisins(lf);
  // The shared face (x = 1) is emptied in both tables.
  for (int e = 1; e <= 2; ++e)
    EXPECT_EQ(Non_nuls(b.mail->Element_mail(e)), 5) << e;
  for (const Front& f : lf)
  {
    // Stays true only if all the nodes of the face are at x = 1. The coordinates come from small
    // integers, so the exact comparison is valid.
    bool en_x1 = true;
    for (const Noeud* n : Noeuds(f))
      en_x1 = en_x1 && n->Coord0()(1) == 1.;
    EXPECT_FALSE(en_x1);
  }
  const Tableau<Noeud*>& tf = b.mail->Tab_noeud_front();
  // The four nodes of the shared face are still boundary nodes, because outer faces pass through
  // them too; so all 12 are expected.
  ASSERT_EQ(tf.Taille(), 12);
  for (int i = 1; i <= 12; ++i)
    EXPECT_EQ(tf(i)->Num_noeud(), i);
  // Node-to-Front index: a corner node is on 3 faces, a node of the middle on 4.
  const Tableau<List_io<Front*> >& ind = b.mail->Indice_NFr();
  // Node 1 is a corner of the first hexahedron alone, hence three faces. Node 2, at (1, 0, 0), is
  // on the faces y = 0 and z = 0 of both hexahedra, hence four.
  EXPECT_EQ(ind(1).size(), 3u);
  EXPECT_EQ(ind(2).size(), 4u);

  // Edges: twelve per element, the shared ones once per element.
  b.mail->CreeListFrontiere_ligne_3D();
  // The mesh has 20 distinct edges; the four around the shared face count twice, which gives 2 x
  // 12 = 24.
  EXPECT_EQ(b.mail->ListFront_ligne_3D().size(), 24u);
}

TEST_F(FrontieresHexa, TroisHexaedresSurUneFace)
{
  // A third hexahedron on the face x = 1 of the two, on the side of the second.
  Bloc b(2, 1, 1, {Coordonnee(2, 0, 2), Coordonnee(2, 1, 2), Coordonnee(2, 0, 3), Coordonnee(2, 1, 3)},
         {{2, 13, 14, 5, 8, 15, 16, 11}});
  // Only the node numbers matter here: the third element uses nodes 2, 5, 8 and 11 like the other
  // two. All three copies of that face must go, 3 x 6 - 3 = 15; removing copies in pairs would
  // leave one behind and give 16.
  b.mail->CreeElemFront();
  EXPECT_EQ(b.mail->ListFront().size(), 15u);
  for (int e = 1; e <= 3; ++e)
    EXPECT_EQ(Non_nuls(b.mail->Element_mail(e)), 5) << e;
  for (const Front& f : b.mail->ListFront())
    EXPECT_NE(Noeuds(f), (std::set<const Noeud*>{&b.mail->Noeud_mail(2), &b.mail->Noeud_mail(5),
                                                 &b.mail->Noeud_mail(8), &b.mail->Noeud_mail(11)}));
}

TEST_F(FrontieresHexa, CubeDeTroisToutesLesFacesOntQuatreVoisins)
{
  const int n = 3;
  Bloc b(n, n, n);
  b.mail->CreeElemFront();
  EXPECT_EQ(b.mail->ListFront().size(), static_cast<size_t>(6 * n * n));
  Verifie_quatre_voisins(b.mail->ListFront());
  // For n = 3 this is 64 - 8 = 56: the 4 x 4 x 4 grid less its inner 2 x 2 x 2 nodes.
  EXPECT_EQ(b.mail->Tab_noeud_front().Taille(), (n + 1) * (n + 1) * (n + 1) - (n - 1) * (n - 1) * (n - 1));
  // The interior node (1,1,1)+... is not on the boundary: Tab_noeud_front is increasing.
  const Tableau<Noeud*>& tf = b.mail->Tab_noeud_front();
  // A strict increase also proves that no node is listed twice, although several faces share it.
  for (int i = 2; i <= tf.Taille(); ++i)
    EXPECT_LT(tf(i - 1)->Num_noeud(), tf(i)->Num_noeud());
}

TEST_F(FrontieresHexa, TousLesFrontsEtLeursMitoyensEtCopie)
{
  Bloc b(2, 1, 1);
  // Unlike the exterior boundary, this keeps every face of every element. A neighbour here is the
  // copy of the same face in another element, not a face across an edge.
  b.mail->Calcul_tous_les_front_et_leurs_mitoyens();
  const Tableau<Tableau<Front> >& t = b.mail->Mitoyen_de_chaque_element();
  ASSERT_EQ(t.Taille(), 2);
  int partagees = 0;
  for (int e = 1; e <= 2; ++e)
  {
    ASSERT_EQ(t(e).Taille(), 6);
    EXPECT_EQ(Non_nuls(b.mail->Element_mail(e)), 6);  // rebuilt in full
    for (int j = 1; j <= 6; ++j)
    {
      EXPECT_EQ(t(e)(j).PtEI(), &b.mail->Element_mail(e));
      EXPECT_EQ(t(e)(j).Num_frontiere(), j);
      // A null table means that no other element has this face. That is the case for 10 of the 12
      // faces.
      const Tableau<Front*>* m = t(e)(j).TabMitoyen();
      if (m == nullptr)
        continue;
      ++partagees;
      ASSERT_EQ(m->Taille(), 1);
      // 3 - e is the other of the two elements.
      EXPECT_EQ((*m)(1)->PtEI(), &b.mail->Element_mail(3 - e));
      EXPECT_EQ(Communs(t(e)(j), *(*m)(1)), 4);
    }
  }
  // One shared face, counted once from each side.
  EXPECT_EQ(partagees, 2);

  // The copy under a new name builds its own, on its own elements.
  Maillage copie(b.noms, 2, "copie", *b.mail);
  // The pointers must not lead back into the source mesh: both the owner of each face and the
  // owner of its neighbour are compared with the elements of the copy.
  const Tableau<Tableau<Front> >& tc = copie.Mitoyen_de_chaque_element();
  ASSERT_EQ(tc.Taille(), 2);
  for (int e = 1; e <= 2; ++e)
    for (int j = 1; j <= 6; ++j)
    {
      EXPECT_EQ(tc(e)(j).PtEI(), &copie.Element_mail(e));
      if (const Tableau<Front*>* m = tc(e)(j).TabMitoyen())
      {
        EXPECT_EQ((*m)(1)->PtEI(), &copie.Element_mail(3 - e));
      }
    }
  // A copy of a mesh without them has none.
  Bloc c(1, 1, 1);
  Maillage copie2(c.noms, 2, "copie", *c.mail);
  EXPECT_EQ(copie2.Mitoyen_de_chaque_element().Taille(), 0);
}

// Every treatment that removes or renumbers nodes or elements releases the boundary data.
TEST_F(FrontieresHexa, TraitementsLibererLaFrontiere)
{
  struct Cas
  {
    const char* nom;
    std::function<void(Bloc&)> traitement;
  };
  // The grid nodes are 1 apart and no element lies on another, so with a distance of 0.5 the
  // collapses and the removal find nothing to merge or delete in the row. The boundary data must
  // be released even then.
  const std::vector<Cas> cas = {
      {"noeud libre supprime", [](Bloc& b) { b.mail->SuppressionNoeudNonReferencer(b.refs); }},
      {"noeuds proches fusionnes", [](Bloc& b) { b.mail->Collapse_noeuds_proches(0.5, b.refs); }},
      {"elements superposes", [](Bloc& b) { b.mail->Collapse_element_superpose(b.refs); }},
      {"elements a noeuds proches", [](Bloc& b) { b.mail->Sup_Elem_noeudsConfondu(0.5, b.refs); }},
      {"renumerotation", [](Bloc& b) { ASSERT_TRUE(b.mail->Renumerotation(b.refs)); }},
  };
  // In the 4 x 1 x 1 row the numbers run along the length, and the nodes of the first hexahedron
  // range from 1 to 17; numbered across the row they would range from 1 to 8. This leaves the
  // renumbering something to gain, and its return value is asserted.
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    // A free node far away; for the renumbering a row numbered across.
    std::unique_ptr<Bloc> pb = std::string(c.nom) == "renumerotation"
                                   ? std::make_unique<Bloc>(4, 1, 1)
                                   : std::make_unique<Bloc>(1, 1, 4, std::vector<Coordonnee>{Coordonnee(9, 9, 9)});
    Bloc& b = *pb;
    // Everything is filled first, the node-to-Front index included (its result is not used here);
    // otherwise the empty tables checked after the treatment would prove nothing.
    b.mail->CreeElemFront();
    b.mail->Calcul_tous_les_front_et_leurs_mitoyens();
    b.mail->CreeListFrontiere_ligne_3D();
    b.mail->Indice_NFr();
    ASSERT_FALSE(b.mail->ListFront().empty());
    kvtest::CaptureCout([&] { c.traitement(b); });
    EXPECT_TRUE(b.mail->ListFront().empty());
    EXPECT_EQ(b.mail->Tab_noeud_front().Taille(), 0);
    EXPECT_EQ(b.mail->Mitoyen_de_chaque_element().Taille(), 0);
    EXPECT_TRUE(b.mail->ListFront_ligne_3D().empty());
    // Rebuilt from the current mesh.
    b.mail->CreeElemFront();
    // Each of the E - 1 contacts in a row removes two faces. With the 4 elements kept in every
    // case: 24 - 6 = 18.
    EXPECT_EQ(b.mail->ListFront().size(), 6u * b.mail->Nombre_element() - 2u * (b.mail->Nombre_element() - 1));
    // The node count is read after the treatment: once the free node is gone it is 20 instead of
    // 21, and an index kept from before would have the wrong size.
    EXPECT_EQ(b.mail->Indice_NFr().Taille(), b.mail->Nombre_noeud());
    for (int i = 2; i <= b.mail->Tab_noeud_front().Taille(); ++i)
      EXPECT_LT(b.mail->Tab_noeud_front()(i - 1)->Num_noeud(), b.mail->Tab_noeud_front()(i)->Num_noeud());
  }
}

// ------------------------------------------------------------------ automatic references

TEST_F(RefFrontiere, CubesNFacesEtNoeuds)
{
  // The three sizes cover different interiors: none for n = 1, one inner node but no inner element
  // for n = 2, eight inner nodes and one inner element for n = 3.
  for (int n = 1; n <= 3; ++n)
  {
    SCOPED_TRACE(n);
    Bloc b(n, n, n);
    kvtest::CaptureCout([&] { b.mail->CreationRefFrontiere(b.refs); });
    const int interieur = n > 1 ? (n - 1) * (n - 1) * (n - 1) : 0;
    EXPECT_EQ(NumerosNE(b.refs, "N_tout_front").size(), static_cast<size_t>((n + 1) * (n + 1) * (n + 1) - interieur));
    const std::vector<std::pair<int, int> > faces = PairesAF(b.refs, "F_front");
    EXPECT_EQ(faces.size(), static_cast<size_t>(6 * n * n));
    EXPECT_TRUE(std::is_sorted(faces.begin(), faces.end()));
    // adjacent_find sees only equal pairs that follow each other, which is enough to exclude all
    // duplicates because the list was just checked to be sorted.
    EXPECT_EQ(std::adjacent_find(faces.begin(), faces.end()), faces.end());
    const std::vector<int> elems = NumerosNE(b.refs, "E_front");
    // The guard is needed for n = 1, where (n - 2) cubed is -1 and would make the expected count 2
    // instead of 1.
    const int e_interieurs = n > 2 ? (n - 2) * (n - 2) * (n - 2) : 0;
    EXPECT_EQ(elems.size(), static_cast<size_t>(n * n * n - e_interieurs));
    EXPECT_TRUE(std::is_sorted(elems.begin(), elems.end()));
    // Faces only: no edge references.
    EXPECT_FALSE(b.refs.Existe("A_front", 1));
    EXPECT_FALSE(b.refs.Existe("N_A_front", 1));
    if (n == 1)
    {
      EXPECT_EQ(faces, (std::vector<std::pair<int, int> >{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}}));
      EXPECT_EQ(NumerosNE(b.refs, "N_tout_front"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
      EXPECT_EQ(elems, std::vector<int>{1});
    }
  }
}

TEST_F(RefFrontiere, DeuxHexaedresSansLaFacePartagee)
{
  Bloc b(2, 1, 1);
  kvtest::CaptureCout([&] { b.mail->CreationRefFrontiere(b.refs); });
  EXPECT_EQ(NumerosNE(b.refs, "E_front"), (std::vector<int>{1, 2}));
  const std::vector<std::pair<int, int> > faces = PairesAF(b.refs, "F_front");
  ASSERT_EQ(faces.size(), 10u);
  // Find the shared face's numbers in each element from the per-element boundaries.
  for (const auto& p : faces)
  {
    const Tableau<Noeud*>& tn = b.mail->Element_mail(p.first).Tab_noeud_const();
    // Nonf gives the nodes of the face as local ranks in the element; tn turns them into nodes of
    // the mesh. This checks that the face numbers stored in the reference follow the numbering of
    // the reference element.
    const Tableau<int>& loc = b.mail->Element_mail(p.first).ElementGeometrique().Nonf()(p.second);
    bool en_x1 = true;
    for (int i = 1; i <= loc.Taille(); ++i)
      en_x1 = en_x1 && tn(loc(i))->Coord0()(1) == 1.;
    EXPECT_FALSE(en_x1) << p.first << " " << p.second;
  }
}

TEST_F(RefFrontiere, MessagesEtSecondAppelSansEffet)
{
  Bloc b(1, 1, 1);
  // At this level the names of the references created are printed between the opening and closing
  // messages.
  ParaGlob::param->Change_niveau_impression(4);
  const std::string s1 = kvtest::CaptureCout([&] { b.mail->CreationRefFrontiere(b.refs); });
  EXPECT_NE(s1.find(" automatic definition of frontier references \n N_tout_front  ref E_front  F_front \n"),
            std::string::npos)
      << s1;
  EXPECT_NE(s1.find(" end of automatic definition of frontier references \n"), std::string::npos) << s1;
  const std::string s2 = kvtest::CaptureCout([&] { b.mail->CreationRefFrontiere(b.refs); });
  // Full equality, not a search: with all the references already there, nothing may be printed
  // between the two messages.
  EXPECT_EQ(s2, " automatic definition of frontier references \n end of automatic definition of frontier references \n");
  // An existing reference of that name is kept, even when it no longer fits.
  Bloc c(1, 1, 1);
  // A single node, number 3, where the boundary has eight: if the reference were replaced, its
  // content would show it. The face reference, which did not exist, must still be created.
  c.refs.Ajout_reference(new ReferenceNE(Tableau<int>(1, 3), 1, 1, "N_tout_front"));
  kvtest::CaptureCout([&] { c.mail->CreationRefFrontiere(c.refs); });
  EXPECT_EQ(NumerosNE(c.refs, "N_tout_front"), std::vector<int>{3});
  EXPECT_TRUE(c.refs.Existe("F_front", 1));
}

TEST_F(RefFrontiere, LectureDuMotCle)
{
  Bloc b(1, 1, 1);
  RepertoireTemporaire rep;
  // The first line is a keyword that this reading must leave alone, the second the one it handles,
  // the third shows where the reader stands afterwards.
  RepertoireTemporaire::Ecrire("t.info", "autre_chose_\ndef_auto_ref_frontiere_\nfin\n");
  auto lec = Lecteur("t");
  {
    // The inner block ends this capture before the next one starts.
    kvtest::CoutCapture capture;
    lec->OuvrirFichier();
    lec->NouvelleDonnee();
  }
  // The current line holds another keyword: nothing is created and the line is not consumed, so
  // that it stays available to the next reader.
  kvtest::CaptureCout([&] { b.mail->CreationRefFrontiere(lec.get(), b.refs); });
  EXPECT_FALSE(b.refs.Existe("F_front", 1));
  EXPECT_NE(lec->ligne_filtree.find("autre_chose_"), std::string::npos);
  lec->NouvelleDonnee();
  // Once its keyword is recognised, the call also moves on to the following line, here "fin".
  kvtest::CaptureCout([&] { b.mail->CreationRefFrontiere(lec.get(), b.refs); });
  EXPECT_TRUE(b.refs.Existe("F_front", 1));
  EXPECT_NE(lec->ligne_filtree.find("fin"), std::string::npos);
}

TEST_F(RefFrontiere, TriDesPaires)
{
  std::list<Maillage::NBelemEtFace> l;
  for (auto p : std::vector<std::pair<int, int> >{{3, 2}, {1, 5}, {3, 1}, {1, 5}})
    l.push_back(Maillage::NBelemEtFace{p.first, p.second});
  // unique removes only neighbouring equal entries, so the sort has to come first: it brings the
  // two {1, 5} together, and one is left.
  l.sort();
  l.unique();
  std::vector<std::pair<int, int> > v;
  for (const auto& p : l)
    v.emplace_back(p.nbElem, p.nbFace);
  EXPECT_EQ(v, (std::vector<std::pair<int, int> >{{1, 5}, {3, 1}, {3, 2}}));
  // The element number decides first: 2 against 1 wins in spite of the 1 against 9 that follows.
  // The next number counts only when those before it are equal, as in {1, 3, 1} > {1, 2, 4}.
  EXPECT_TRUE((Maillage::NBelemEtArete{2, 1} > Maillage::NBelemEtArete{1, 9}));
  EXPECT_TRUE((Maillage::NBelemEtptInteg{2, 1} < Maillage::NBelemEtptInteg{2, 3}));
  EXPECT_TRUE((Maillage::NBelemFAEtptInteg{1, 2, 3} < Maillage::NBelemFAEtptInteg{1, 2, 4}));
  EXPECT_TRUE((Maillage::NBelemFAEtptInteg{1, 3, 1} > Maillage::NBelemFAEtptInteg{1, 2, 4}));
}

// ------------------------------------------------------------------ reference check

TEST_F(VerifReference, FautesArretentAvecLeurMessage)
{
  struct Cas
  {
    const char* nom;
    // A function rather than a pointer: the reference is created only when its case runs, and is
    // handed to the block of that case.
    std::function<Reference*()> ref;
    const char* message;
  };
  // indic gives the kind: 1 for nodes, 2 for elements; with af below, 3 for faces and 4 for edges.
  auto ne = [](std::vector<int> v, int indic, const char* nom) {
    Tableau<int> t(static_cast<int>(v.size()));
    for (int i = 1; i <= t.Taille(); ++i) t(i) = v[i - 1];
    return new ReferenceNE(t, 1, indic, nom);
  };
  // The two lists go in parallel: {1, 1} with {6, 7} gives face 6 of element 1, which exists, then
  // face 7, which does not. The check must therefore go past a valid first entry.
  auto af = [](std::vector<int> e, std::vector<int> f, int indic, const char* nom) {
    return new ReferenceAF(std::list<int>(e.begin(), e.end()), std::list<int>(f.begin(), f.end()), 1, indic, nom);
  };
  // One hexahedron: 8 nodes, 1 element.
  const std::vector<Cas> cas = {
      {"noeud 0", [&] { return ne({1, 0}, 1, "N_faux"); },
       "\n **** error, the node number 0 don't belong to the range of nodes of the mesh cube [1,8] "
       "\n error of definition of the reference of nodes : N_faux\n"},
      {"noeud nn+1", [&] { return ne({9}, 1, "N_faux"); },
       "\n **** error, the node number 9 don't belong to the range of nodes of the mesh cube [1,8] "},
      {"element ne+1", [&] { return ne({2}, 2, "E_faux"); },
       "\n **** error, the element number  2 don't belong to the range of element of the mesh cube [1,1] "
       "\n error of definition of the reference of elements : E_faux\n"},
      {"face 7", [&] { return af({1, 1}, {6, 7}, 3, "F_faux"); },
       "\n **** error, the surface number 7 of the element 1 don't belong to the range of possible surfaces "
       "numbers of the element  [1,6] \n error of definition of the reference of elements surfaces : F_faux\n"},
      {"element d'une face", [&] { return af({0}, {1}, 3, "F_faux"); },
       "\n **** error, the element number 0 don't belong to the range of element of the mesh cube [1,1] "
       "\n error of definition of the reference of elements surfaces : F_faux\n"},
      {"arete 13", [&] { return af({1}, {13}, 4, "A_faux"); },
       "\n **** error, the edge number 13 of the element 1 don't belong to the range of possible edges numbers "
       "of the element  [1,12] \n error of definition of the reference of elements edges : A_faux\n"},
      {"element d'une arete", [&] { return af({5}, {1}, 4, "A_faux"); },
       "\n error of definition of the reference of elements edge : A_faux\n"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    // A new block for each case: the references it starts with are within range, so the one added
    // is the only possible cause of the stop.
    Bloc b(1, 1, 1);
    b.refs.Ajout_reference(c.ref());
    KV_EXPECT_STOP(b.mail->VerifReference(b.refs), c.message);
  }
}

TEST_F(VerifReference, ReferencesJustesEtPointsDIntegrationPassent)
{
  Bloc b(1, 1, 1);
  // The generated references are added first, so the check also runs over real boundary nodes,
  // faces and elements, and must accept them.
  kvtest::CaptureCout([&] { b.mail->CreationRefFrontiere(b.refs); });
  // Integration-point references are not checked; other meshes' references neither.
  b.refs.Ajout_reference(new ReferenceAF(std::list<int>{7}, std::list<int>{99}, 1, 6, "G_faux"));
  b.refs.Ajout_reference(
      new ReferencePtiAF(std::list<int>{7}, std::list<int>{99}, std::list<int>{99}, 1, 7, "P_faux"));
  // Node 50 is far beyond the 8 of this block, but the reference belongs to mesh 2, so the check
  // on mesh 1 must pass over it.
  b.refs.Ajout_reference(new ReferenceNE(Tableau<int>(1, 50), 2, 1, "N_autre"));
  ParaGlob::param->Change_niveau_impression(6);
  const std::string s = kvtest::CaptureCout([&] { b.mail->VerifReference(b.refs); });
  EXPECT_NE(s.find(" \n indication  ! no verification for reference on element node and on gauss point "),
            std::string::npos);
}

TEST_F(ChangeNumeroMaillage, NoeudsElementsEtCarte)
{
  Bloc b(1, 1, 1);
  // 7 is a marker: the mesh already has number 1, and if the call wrote to the map all the same,
  // the entry would become 1.
  b.noms["cube"] = 7;  // left alone when the number does not change
  b.mail->Change_numero_maillage(1);
  EXPECT_EQ(b.noms["cube"], 7);
  // A real change, from 1 to 3, must reach the mesh, its nodes, its element and the entry of the
  // map, where it replaces the marker.
  b.mail->Change_numero_maillage(3);
  EXPECT_EQ(b.mail->Num_maillage(), 3);
  EXPECT_EQ(b.noms["cube"], 3);
  for (int i = 1; i <= 8; ++i)
    EXPECT_EQ(b.mail->Noeud_mail(i).Num_Mail(), 3);
  EXPECT_EQ(b.mail->Element_mail(1).Num_maillage(), 3);
  EXPECT_EQ(b.refs.Trouve("N_tout", 1).Nbmaille(), 1);  // references stay
}

}  // namespace
