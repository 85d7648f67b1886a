// Quantities the meshes of a collection can give for output, containers at the nodes, the
// transfer of element values to the nodes, and the nearest node or element.

#include <algorithm>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElementFactice.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "MaillageLu.h"
#include "RepertoireTemporaire.h"
#include "control/ParaAlgoControle.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Ddl_etendu.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "nodes/Ddl.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace {

// ------------------------------------------------------------ a test kind that counts
// A test element kind (variant "_sorties") that reads its node numbers and answers each
// list question with one entry shared by all elements and one of its own number, counting
// the questions.
enum Question { DDL, EVOLUES, PARTICULIERS, FACE, ARETE, NB_QUESTIONS };
// One counter per Question, kept outside the elements because the questions are const methods and
// the count runs across elements and meshes. Nothing resets it between tests, so a test that
// checks counts has to zero it first.
int appels[NB_QUESTIONS] = {};

// Returned by each element next to its own entry, so a merged list that holds it once shows that
// duplicates were removed.
const Enum_ddl ddl_commun = SIG11;
// Indexed by num_elt - 1. With four entries, an element of this kind can be questioned only if its
// number is between 1 and 4; the entry found in a result tells which element was asked.
const Enum_ddl ddl_propre[] = {X1, X2, X3, TEMP};
const EnumTypeQuelconque tq_commun = VECT_FORCE_VOLUM;
// Same rule as ddl_propre: entry num_elt - 1, four elements at most. Element 3 answers with
// VECT_REAC, for example.
const EnumTypeQuelconque tq_propre[] = {CONTRAINTE_MISES, VECT_PRESSION, VECT_REAC, VECT_LINE};

class ElemSorties : public ElementFactice
{
 public:
  ElemSorties(int mail, int num, Enum_geom geom, int nbne)
      : ElementFactice(mail, num, LINEAIRE, geom, MECA_SOLIDE_DEFORMABLE, "_sorties"), nb_noeuds(nbne)
  {
  }
  // Reads nb_noeuds integers from the current data line. They are 1-based positions in the node
  // table of the mesh, and the element keeps the pointers found there, so it shares its nodes with
  // its neighbours.
  void LectureDonneesParticulieres(UtilLecture* entree, Tableau<Noeud*>* tab) override
  {
    tab_noeud.Change_taille(nb_noeuds);
    for (int i = 1; i <= nb_noeuds; ++i)
    {
      int k = 0;
      *entree->flot_donnee >> k;
      tab_noeud(i) = (*tab)(k);
    }
  }
  Element* Nevez_copie() const override { return new ElemSorties(*this); }
  // The bool is ignored, so the answer is the same for true and false. The element's own entry
  // comes first and the shared one second, whatever their enum order: sorting is left to the
  // collection.
  List_io<Ddl_enum_etendu> Les_type_de_ddl_internes(bool) const override
  {
    ++appels[DDL];
    return {Ddl_enum_etendu(ddl_propre[num_elt - 1]), Ddl_enum_etendu(ddl_commun)};
  }
  List_io<TypeQuelconque> Les_type_evolues_internes(bool) const override { return Typees(EVOLUES); }
  List_io<TypeQuelconque> Les_types_particuliers_internes(bool) const override { return Typees(PARTICULIERS); }
  List_io<TypeQuelconque> Les_type_quelconque_de_face(bool) const override { return Typees(FACE); }
  List_io<TypeQuelconque> Les_type_quelconque_de_arete(bool) const override { return Typees(ARETE); }

 private:
  // Common body of the four typed questions. They differ only in the counter they raise, which
  // lets one expected list serve for all four in the test below.
  List_io<TypeQuelconque> Typees(Question q) const
  {
    ++appels[q];
    return {TypeQuelconque(tq_propre[num_elt - 1]), TypeQuelconque(tq_commun)};
  }
  int nb_noeuds;
};

// Registers the element kind from its constructor, so defining an object is enough to make the
// kind readable from a mesh file. The registration keeps the pointer this, hence the object has to
// live as long as meshes are read.
class ConsSorties : public Element::ConstrucElement
{
 public:
  ConsSorties(Enum_geom g, int nbne) : geom(g), nb(nbne)
  {
    Element::Enregistre_type(Element::NouvelleTypeElement(g, LINEAIRE, MECA_SOLIDE_DEFORMABLE, this, "_sorties"),
                             "ElemSorties");
  }
  // Geometry and node count come from the registered object, so the single class ElemSorties
  // serves the three geometries.
  Element* NouvelElement(int mail, int num) override { return new ElemSorties(mail, num, geom, nb); }
  bool Element_possible() override { return true; }
  Enum_geom geom;
  int nb;
};

// Namespace-scope objects, which gives them the lifetime the registration needs. The second
// argument must equal the count of node numbers written on an element line: 8 for a hexahedron, 4
// for the two others.
ConsSorties cons_hexa(HEXAEDRE, 8);
ConsSorties cons_tetra(TETRAEDRE, 4);
ConsSorties cons_quad(QUADRANGLE, 4);

// Eight nodes of a unit cube.
const char* const huit_noeuds =
    "noeuds\n8 NOEUDS\n1 0 0 0\n2 1 0 0\n3 1 1 0\n4 0 1 0\n5 0 0 1\n6 1 0 1\n7 1 1 1\n8 0 1 1\n";

// ------------------------------------------------------------ helpers

template <class T>
std::vector<T> En_vecteur(const List_io<T>& l)
{
  // The list order is kept, so a comparison of the result also checks the order unless Trie is
  // applied to it.
  return std::vector<T>(l.begin(), l.end());
}

std::vector<EnumTypeQuelconque> Identifiants(const List_io<TypeQuelconque>& l)
{
  // Duplicates are kept: an entry listed twice makes the vector longer than the expected one and
  // the comparison fails.
  std::vector<EnumTypeQuelconque> v;
  for (const TypeQuelconque& q : l) v.push_back(q.EnuTypeQuelconque().EnumTQ());
  return v;
}

std::vector<Enum_ddl> Enums(const List_io<Ddl_enum_etendu>& l)
{
  std::vector<Enum_ddl> v;
  for (const Ddl_enum_etendu& d : l) v.push_back(d.Enum());
  return v;
}

// Takes its argument by value and returns the sorted copy. Used on both sides of a comparison when
// the content matters and the enum order should not be assumed.
template <class T>
std::vector<T> Trie(std::vector<T> v)
{
  std::sort(v.begin(), v.end());
  return v;
}

// ------------------------------------------------------------ lists per element kind

TEST(LesMaillagesSorties, UnSeulElementDeChaqueTypeEstInterrogeParMaillage)
{
  Calcul c;
  // Mesh 1 mixes hexahedra (1, 2, 4) and a tetrahedron (3); mesh 2 has hexahedra only.
  RepertoireTemporaire::Ecrire("mixte.kor", std::string("nom_maillage mixte\n") + huit_noeuds +
                                                "elements\n4 ELEMENTS\n"
                                                "1 HEXAEDRE LINEAIRE _sorties 1 2 3 4 5 6 7 8\n"
                                                "2 HEXAEDRE LINEAIRE _sorties 1 2 3 4 5 6 7 8\n"
                                                "3 TETRAEDRE LINEAIRE _sorties 1 2 4 5\n"
                                                "4 HEXAEDRE LINEAIRE _sorties 1 2 3 4 5 6 7 8\n");
  RepertoireTemporaire::Ecrire("hexa.kor", std::string("nom_maillage hexa\n") + huit_noeuds +
                                               "elements\n3 ELEMENTS\n"
                                               "1 HEXAEDRE LINEAIRE _sorties 1 2 3 4 5 6 7 8\n"
                                               "2 HEXAEDRE LINEAIRE _sorties 1 2 3 4 5 6 7 8\n"
                                               "3 HEXAEDRE LINEAIRE _sorties 1 2 3 4 5 6 7 8\n");
  // The meshes are numbered in the order of these lines: mixte is mesh 1 and hexa is mesh 2.
  c.Lit("< mixte.kor\n< hexa.kor\nTYPE_DE_CALCUL\n");
  LesMaillages& m = *c.mails;
  ASSERT_EQ(m.NbMaillage(), 2);

  // One reset is enough for the whole test, since each of the five questions raises its own
  // counter and is put to the collection once.
  std::fill(std::begin(appels), std::end(appels), 0);
  const Tableau<List_io<Ddl_enum_etendu> > ddl = m.Les_type_de_ddl_par_element(true);
  // Elements 1 and 3 of mesh 1 are asked, then the first element of mesh 2 (the kinds
  // seen are forgotten from one mesh to the next).
  EXPECT_EQ(appels[DDL], 3);
  ASSERT_EQ(ddl.Taille(), 2);
  // Copies in the order returned, for the is_sorted checks; the content is compared separately
  // through Trie.
  const std::vector<Ddl_enum_etendu> d1 = En_vecteur(ddl(1)), d2 = En_vecteur(ddl(2));
  EXPECT_TRUE(std::is_sorted(d1.begin(), d1.end()));
  // Element 1 gives X1 and SIG11, element 3 gives X3 and SIG11, which merge into three entries. X2
  // or TEMP in the list would mean that element 2 or 4 had been asked as well.
  EXPECT_EQ(Trie(Enums(ddl(1))), Trie(std::vector<Enum_ddl>{ddl_commun, ddl_propre[0], ddl_propre[2]}));
  EXPECT_EQ(Trie(Enums(ddl(2))), Trie(std::vector<Enum_ddl>{ddl_commun, ddl_propre[0]}));
  EXPECT_TRUE(std::is_sorted(d2.begin(), d2.end()));

  using Operation = Tableau<List_io<TypeQuelconque> > (LesMaillages::*)(bool) const;
  // The four operations have the same signature, so a table of member pointers, each paired with
  // the counter it should raise, runs the same checks on them.
  const struct
  {
    Question q;
    Operation op;
  } cas[] = {{EVOLUES, &LesMaillages::Les_type_de_donnees_evolues_internes_par_element},
             {PARTICULIERS, &LesMaillages::Les_type_de_donnees_particulieres_par_element},
             {FACE, &LesMaillages::Les_type_de_donnees_evolues_internes_par_face_element},
             {ARETE, &LesMaillages::Les_type_de_donnees_evolues_internes_par_arete_element}};
  for (const auto& k : cas)
  {
    const Tableau<List_io<TypeQuelconque> > t = (m.*k.op)(false);
    // Two kinds in mesh 1 and one in mesh 2 give 3, as for the degrees of freedom.
    EXPECT_EQ(appels[k.q], 3) << k.q;
    ASSERT_EQ(t.Taille(), 2);
    const std::vector<TypeQuelconque> t1 = En_vecteur(t(1));
    EXPECT_TRUE(std::is_sorted(t1.begin(), t1.end())) << k.q;
    EXPECT_EQ(Trie(Identifiants(t(1))), Trie(std::vector<EnumTypeQuelconque>{tq_commun, tq_propre[0], tq_propre[2]}))
        << k.q;
    EXPECT_EQ(Trie(Identifiants(t(2))), Trie(std::vector<EnumTypeQuelconque>{tq_commun, tq_propre[0]})) << k.q;
  }
}

TEST(LesMaillagesSorties, UnMaillageDHexaedresNInterrogeQuUnElement)
{
  Calcul c;
  RepertoireTemporaire::Ecrire("cube.kor", Kor_cube_hexa(2));
  c.Lit("< cube.kor\nTYPE_DE_CALCUL\n");
  // Two elements along each edge of the cube: 2 x 2 x 2 = 8, all of one kind.
  ASSERT_EQ(c.mails->Nombre_element(1), 8);
  const Element& premier = c.mails->Element_LesMaille_const(1, 1);
  const Tableau<List_io<Ddl_enum_etendu> > ddl = c.mails->Les_type_de_ddl_par_element(false);
  // The expected list is the answer of element 1 alone, brought to the form the collection
  // returns. The sort has to come before unique, which removes only adjacent duplicates.
  List_io<Ddl_enum_etendu> attendu = premier.Les_type_de_ddl_internes(false);
  attendu.sort();
  attendu.unique();
  EXPECT_EQ(En_vecteur(ddl(1)), En_vecteur(attendu));
}

// ------------------------------------------------------------ lists at the nodes

TEST(LesMaillagesSorties, ListesAuxNoeuds)
{
  Calcul c;
  // Barre lays unit cubes along x from the given abscissa: mesh a covers x from 0 to 1, mesh b
  // covers x from 3 to 5 with two elements and 12 nodes.
  RepertoireTemporaire::Ecrire("a.kor", Barre("a", 1, 0.));
  RepertoireTemporaire::Ecrire("b.kor", Barre("b", 2, 3.));
  c.Lit("< a.kor\n< b.kor\nTYPE_DE_CALCUL\n");
  LesMaillages& m = *c.mails;

  // No node carries a reaction vector, yet every mesh lists it.
  const Tableau<List_io<TypeQuelconque> > tq = m.Les_type_de_TypeQuelconque_par_noeud(true);
  ASSERT_EQ(tq.Taille(), 2);
  for (int i = 1; i <= 2; ++i)
    EXPECT_EQ(Identifiants(tq(i)), std::vector<EnumTypeQuelconque>{VECT_REAC_N}) << i;

  // A container added everywhere, and reaction vectors asked for: each listed once.
  TypeQuelconque mises(CONTRAINTE_MISES, X1, Grandeur_scalaire_double(0.));
  m.AjoutConteneurAuNoeud(mises);
  m.Intro_Conteneurs_internes_noeud_relier_auto_autres_grandeur(List_io<TypeQuelconque>(1, TypeQuelconque(VECT_REAC_N)));
  // Checked on the last node of the last mesh, to show that the containers were created beyond the
  // first mesh.
  EXPECT_TRUE(m.Noeud_LesMaille(2, 12).Existe_ici(TypeQuelconque_enum_etendu(VECT_REAC_N)));
  const Tableau<List_io<TypeQuelconque> > tq2 = m.Les_type_de_TypeQuelconque_par_noeud(true);
  for (int i = 1; i <= 2; ++i)
  {
    // The reaction vector is now carried by the nodes as well as listed for each mesh without
    // condition. A second copy of it would give three entries and fail here.
    EXPECT_EQ(Trie(Identifiants(tq2(i))), Trie(std::vector<EnumTypeQuelconque>{CONTRAINTE_MISES, VECT_REAC_N})) << i;
    const std::vector<TypeQuelconque> v = En_vecteur(tq2(i));
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
  }

  // Degrees of freedom: the union over the nodes of each mesh (one node of mesh 2 carries
  // reactions), as extended identifiers.
  Tableau<Ddl> reactions(3);
  reactions(1) = Ddl(R_X1);
  reactions(2) = Ddl(R_X2);
  reactions(3) = Ddl(R_X3);
  // A single node in the middle of the numbering is changed, so looking at the first or last node
  // of the mesh would not be enough to find the reactions.
  m.Noeud_LesMaille(2, 5).PlusTabDdl(reactions);
  const Tableau<List_io<Ddl_enum_etendu> > ddl = m.Les_type_de_ddl_par_noeud(true);
  // Compared without Trie: the expected order, displacements before reactions, is part of the
  // check.
  EXPECT_EQ(Enums(ddl(1)), (std::vector<Enum_ddl>{X1, X2, X3}));
  EXPECT_EQ(Enums(ddl(2)), (std::vector<Enum_ddl>{X1, X2, X3, R_X1, R_X2, R_X3}));

  // Extended degrees of freedom added to mesh 2 only.
  const List_io<Ddl_enum_etendu> li = {Ddl_enum_etendu("contrainte_mises"), Ddl_enum_etendu("def_equivalente")};
  // The overload that starts with a mesh number leaves the other mesh alone. Both pointers of the
  // table are null, so no typed quantity is added with the extended degrees of freedom.
  m.AjoutConteneurAuNoeud(2, li, Tableau<List_io<TypeQuelconque>*>(2, nullptr));
  const Tableau<List_io<Ddl_enum_etendu> > etendus = m.Les_type_de_ddl_etendu_par_noeud(true);
  EXPECT_TRUE(etendus(1).empty());
  List_io<Ddl_enum_etendu> attendu = li;
  // The collection returns its lists sorted, while li keeps the order in which it was written.
  attendu.sort();
  EXPECT_EQ(En_vecteur(etendus(2)), En_vecteur(attendu));
}

// ------------------------------------------------------------ reaction vectors

// Each node of a square of side 1 in dimension dim; node 1 carries reactions.
class PassageReactions : public ::testing::TestWithParam<int>
{
};

TEST_P(PassageReactions, LesComposantesDeReactionRemplissentLeVecteur)
{
  const int dim = GetParam();
  Calcul c(dim);
  std::ostringstream kor;
  if (dim == 2)
    kor << "nom_maillage plan\nnoeuds\n4 NOEUDS\n1 0 0\n2 1 0\n3 1 1\n4 0 1\n"
        << "elements\n1 ELEMENTS\n1 QUADRANGLE LINEAIRE _sorties 1 2 3 4\n";
  else
    kor << "nom_maillage cube\n" << huit_noeuds << "elements\n1 ELEMENTS\n1 TETRAEDRE LINEAIRE _sorties 1 2 4 5\n";
  RepertoireTemporaire::Ecrire("m.kor", kor.str());
  c.Lit("< m.kor\nTYPE_DE_CALCUL\n");
  LesMaillages& m = *c.mails;
  Noeud& n1 = m.Noeud_LesMaille(1, 1);
  // Three different values, so that a swap of two components cannot go unnoticed.
  const double valeurs[] = {3., 4., 5.};
  const Enum_ddl reactions[] = {R_X1, R_X2, R_X3};
  // Only as many reactions as the space has dimensions: in dimension 2 the node receives R_X1 and
  // R_X2 but not R_X3.
  Tableau<Ddl> r(dim);
  for (int k = 1; k <= dim; ++k) r(k) = Ddl(reactions[k - 1], 0., HS_LISIBLE_LIBRE);
  n1.PlusTabDdl(r);
  // The reactions are written at tdt below, so this call comes after they have been added to the
  // node and before Change_val_tdt.
  m.Travail_tdt();
  for (int k = 0; k < dim; ++k)
    n1.Change_val_tdt(reactions[k], valeurs[k]);

  // The vector container has to exist at the nodes before the components are passed into it. Nodes
  // without reactions receive one too, which is what the checks on node 2 rely on.
  m.Intro_Conteneurs_internes_noeud_relier_auto_autres_grandeur(List_io<TypeQuelconque>(1, TypeQuelconque(VECT_REAC_N)));
  m.PassageInterneDansNoeud_composantes_vers_vectorielles();

  const TypeQuelconque_enum_etendu id(VECT_REAC_N);
  const TypeQuelconque& q1 = n1.Grandeur_quelconque(id);
  // A fatal check, because the loop below reads the components 1 to dim. GrandeurNumOrdre counts
  // from 1 and valeurs from 0, hence the shift by one.
  ASSERT_EQ(q1.NbMaxiNumeroOrdre(), dim);
  for (int k = 1; k <= dim; ++k)
    EXPECT_DOUBLE_EQ(q1.GrandeurNumOrdre(k), valeurs[k - 1]) << k;
  // A node without reactions is left alone.
  const Noeud& n2 = m.Noeud_LesMaille(1, 2);
  // The update count distinguishes a container that was not written from one in which a zero was
  // stored.
  EXPECT_EQ(n2.Grandeur_quelconque_update(id), 0);
  for (int k = 1; k <= dim; ++k)
    EXPECT_EQ(n2.Grandeur_quelconque(id).GrandeurNumOrdre(k), 0.);
}

INSTANTIATE_TEST_SUITE_P(Dimensions, PassageReactions, ::testing::Values(2, 3));

// ------------------------------------------------------------ transfer to the nodes

// A cube of 2 x 2 x 2 hexahedra with one more node that no element uses (node 28).
class TransfertAuxNoeuds : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    std::string kor = Kor_cube_hexa(2);
    // Three nodes along each edge give 27. The announced count and the number of node lines must
    // change together, so the header goes to 28 and the extra line is inserted just before the
    // elements section. The search is case sensitive and does not stop on the word ELEMENTS.
    kor.replace(kor.find("27 NOEUDS\n"), 10, "28 NOEUDS\n");
    kor.replace(kor.find("elements\n"), 9, "28 5 5 5\nelements\n");
    RepertoireTemporaire::Ecrire("cube.kor", kor);
    c.Lit("< cube.kor\nTYPE_DE_CALCUL\n");
    // A fatal failure in SetUp keeps the test body from running on a mesh without the free node.
    ASSERT_EQ(c.mails->Nombre_noeud(1), 28);
  }
  // Value of element e at every point, for quantity k (1 or 2).
  static double Valeur(int e, int k) { return k == 1 ? e : 10. * e; }
  // Node numbers: a corner (element 1 only), the middle of the bottom face (elements 1 to
  // 4), the centre (all 8), the free node.
  static constexpr int coin = 1, milieu_bas = 5, centre = 14, libre = 28;
  Calcul c;
};

TEST_F(TransfertAuxNoeuds, ChaqueNoeudPrendLaMoyenneDesElementsQuiLUtilisent)
{
  LesMaillages& m = *c.mails;
  // The order of this list fixes the meaning of the second index of val below: k = 1 is the first
  // entry, k = 2 the second.
  const List_io<Ddl_enum_etendu> li = {Ddl_enum_etendu("contrainte_mises"), Ddl_enum_etendu("def_equivalente")};
  const Tableau<List_io<TypeQuelconque>*> aucun(2, nullptr);
  m.AjoutConteneurAuNoeud(li, aucun);
  // Twice, so that the second pass starts from the containers the first one filled.
  for (int passe = 1; passe <= 2; ++passe)
  {
    // Starts each pass from cleared containers. Without it the averages left by the first pass
    // would enter the sums of the second.
    m.InitUpdateAuNoeud(li, aucun, 1);
    for (int e = 1; e <= m.Nombre_element(1); ++e)
    {
      Element& el = m.Element_LesMaille(1, e);
      // One row per integration point, one column per quantity. The value is constant within an
      // element, so carrying it from the points to the nodes must return it unchanged and only the
      // averaging between elements is tested.
      Tableau<Tableau<double> > val(8, Tableau<double>(2));
      for (int p = 1; p <= 8; ++p)
        for (int k = 1; k <= 2; ++k) val(p)(k) = Valeur(e, k);
      m.TransfertPtIntegAuNoeud(1, el, li, val, 1);
    }
    // Has to follow the last element, since the average needs the complete sum. The free node has
    // received nothing and must come out as 0, not as a division by zero.
    m.FinTransfertPtIntegAuNoeud(li, aucun, 1);
    // Corner: element 1 alone gives 1. Middle of the bottom face: (1 + 2 + 3 + 4) / 4 = 2.5.
    // Centre: (1 + ... + 8) / 8 = 36 / 8 = 4.5.
    const struct
    {
      int noeud;
      double moyenne;
    } attendus[] = {{coin, 1.}, {milieu_bas, 2.5}, {centre, 4.5}, {libre, 0.}};
    for (const auto& a : attendus)
    {
      const Noeud& n = m.Noeud_LesMaille(1, a.noeud);
      EXPECT_NEAR(n.DdlEtendue(li.front()).ConstValeur(), a.moyenne, 1e-12) << a.noeud;
      // The second quantity is ten times the first, and so is its tolerance.
      EXPECT_NEAR(n.DdlEtendue(li.back()).ConstValeur(), 10. * a.moyenne, 1e-11) << a.noeud;
    }
  }
}

TEST_F(TransfertAuxNoeuds, GrandeursTypeesAuxNoeuds)
{
  LesMaillages& m = *c.mails;
  List_io<TypeQuelconque> lq(1, TypeQuelconque(CONTRAINTE_MISES, X1, Grandeur_scalaire_double(0.)));
  Tableau<List_io<TypeQuelconque>*> tab(2, nullptr);
  // The table holds pointers, so lq has to outlive the calls that receive tab. The second entry
  // stays null.
  tab(1) = &lq;
  m.AjoutConteneurAuNoeud(List_io<Ddl_enum_etendu>(), tab);
  m.InitUpdateAuNoeud(1, List_io<Ddl_enum_etendu>(), tab, 1);
  // A work list with the same identifiers for the transfer, kept apart from lq because tab still
  // points to that one.
  List_io<TypeQuelconque> travail = lq;
  for (int e = 1; e <= m.Nombre_element(1); ++e)
  {
    // Here each of the 8 points has its own list, with one typed scalar of value e, instead of the
    // rows and columns of doubles used in the previous test.
    Tableau<List_io<TypeQuelconque> > val(
        8, List_io<TypeQuelconque>(1, TypeQuelconque(CONTRAINTE_MISES, X1, Grandeur_scalaire_double(Valeur(e, 1)))));
    m.TransfertPtIntegAuNoeud(1, m.Element_LesMaille(1, e), val, travail, 1);
  }
  m.FinTransfertPtIntegAuNoeud(1, List_io<Ddl_enum_etendu>(), tab, 1);
  const TypeQuelconque_enum_etendu id(CONTRAINTE_MISES);
  const struct
  {
    int noeud;
    double moyenne;
  } attendus[] = {{coin, 1.}, {milieu_bas, 2.5}, {centre, 4.5}, {libre, 0.}};
  for (const auto& a : attendus)
    EXPECT_NEAR(m.Noeud_LesMaille(1, a.noeud).Grandeur_quelconque(id).GrandeurNumOrdre(1), a.moyenne, 1e-12)
        << a.noeud;

  // A table of per-point lists of the wrong size is refused.
  Tableau<List_io<TypeQuelconque> > faux(3, lq);
  // The table has 3 lists where the element has 8 integration points; both numbers appear in the
  // expected message. This comes last, after the averages have been checked.
  KV_EXPECT_STOP(m.TransfertPtIntegAuNoeud(1, m.Element_LesMaille(1, 1), faux, travail, 1),
                 "\n erreur de dimension, la taille de tab_liQ= 3 n'est pas egale  au nombre de pt_d'integ de "
                 "l'element : 8\n ElemMeca::TransfertAjoutAuNoeuds(... ");
}

TEST_F(TransfertAuxNoeuds, UnDdlEtenduSeulMoyenneParCompteur)
{
  LesMaillages& m = *c.mails;
  const Ddl_enum_etendu masse("masse_relax_dyn");
  m.AjoutConteneurAuNoeud(List_io<Ddl_enum_etendu>(1, masse));
  m.InitUpdateAuNoeud(masse);
  // Each element adds 8 to each of its nodes.
  for (int e = 1; e <= m.Nombre_element(1); ++e)
  {
    Element& el = m.Element_LesMaille(1, e);
    // The elements write straight to their nodes. Asking for the value through ModifDdl_etendu is
    // what raises the node's counter, as nothing else here does, so using it merely to read would
    // change the average.
    for (int j = 1; j <= el.Nombre_noeud(); ++j) el.Tab_noeud()(j)->ModifDdl_etendu(masse).Valeur() += 8.;
  }
  m.MoyenneCompteurAuNoeud(masse);
  // Eight contributions of 8 make 64, divided by a count of 8. The corner has one contribution and
  // a count of 1, so both give 8, whereas a plain sum would tell them apart.
  EXPECT_DOUBLE_EQ(m.Noeud_LesMaille(1, centre).DdlEtendue(masse).ConstValeur(), 8.);
  EXPECT_DOUBLE_EQ(m.Noeud_LesMaille(1, coin).DdlEtendue(masse).ConstValeur(), 8.);
  // No element reached this node: its count is 0 and the value has to stay at 0.
  EXPECT_DOUBLE_EQ(m.Noeud_LesMaille(1, libre).DdlEtendue(masse).ConstValeur(), 0.);
}

TEST_F(TransfertAuxNoeuds, CasDeFinDeTransfertEtNumeroDeMaillageRefuses)
{
  LesMaillages& m = *c.mails;
  const List_io<Ddl_enum_etendu> li(1, Ddl_enum_etendu("contrainte_mises"));
  const Tableau<List_io<TypeQuelconque>*> aucun(2, nullptr);
  // With the containers in place, the case number 2 is the only thing wrong in the first call
  // below.
  m.AjoutConteneurAuNoeud(li, aucun);
  KV_EXPECT_STOP(m.FinTransfertPtIntegAuNoeud(li, aucun, 2),
                 "\n *** cas non implante, cas = 2\n  FinTransfertPtIntegAuNoeud(... ");
  // The collection holds a single mesh, so 2 is the first number past the end.
  KV_EXPECT_STOP(m.InitUpdateAuNoeud(2, li, aucun, 1), "le maillage 2 n'existe pas");
}

TEST_F(TransfertAuxNoeuds, AccumulationDesChargesEnregistrees)
{
  LesMaillages& m = *c.mails;
  List_io<TypeQuelconque> charges(1, TypeQuelconque(VECT_PRESSION, X1, Grandeur_coordonnee(Coordonnee(3))));
  Tableau<List_io<TypeQuelconque>*> tab(2, nullptr);
  tab(1) = &charges;
  m.AjoutConteneurAuNoeud(List_io<Ddl_enum_etendu>(), tab);
  m.InitUpdateAuNoeud(List_io<Ddl_enum_etendu>(), tab, 1);
  // No element has a recorded load: nothing is added, silently.
  EXPECT_EQ(kvtest::CaptureCout([&] { m.Accumul_aux_noeuds(1, List_io<Ddl_enum_etendu>(), charges, 1); }), "");
  const TypeQuelconque_enum_etendu id(VECT_PRESSION);
  // The centre node belongs to the eight elements, so a count of 0 shows that none of them added
  // anything.
  EXPECT_EQ(m.Noeud_LesMaille(1, centre).Grandeur_quelconque_update(id), 0);
  // A quantity that is no load is reported by each element and skipped.
  List_io<TypeQuelconque> autre(1, TypeQuelconque(CONTRAINTE_MISES, X1, Grandeur_scalaire_double(0.)));
  // This quantity was given no container at the nodes, so the elements have to give up on it
  // before they reach the nodes.
  const std::string sortie =
      kvtest::CaptureCout([&] { m.Accumul_aux_noeuds(1, List_io<Ddl_enum_etendu>(), autre, 1); });
  // The text is compared in two pieces, on either side of the place where the quantity is named,
  // so the way it is printed is not fixed by the test.
  EXPECT_NE(sortie.find("\n cas de grandeur actuellement non traité \n pas de grandeur "), std::string::npos);
  EXPECT_NE(sortie.find("  dans l'element \n ou cas non implante pour l'instant\n ElemMeca::Accumul_aux_noeuds(...."),
            std::string::npos);
}

// ------------------------------------------------------------ nearest node and element

TEST(LesMaillagesSorties, NoeudEtElementLesPlusProches)
{
  Calcul c;
  RepertoireTemporaire::Ecrire("a.kor", Barre("a", 1, 0.));
  RepertoireTemporaire::Ecrire("b.kor", Barre("b", 2, 3.));
  c.Lit("< a.kor\n< b.kor\nTYPE_DE_CALCUL\n");
  LesMaillages& m = *c.mails;
  // The inside test reads the active control parameters.
  ParaAlgoControle pa;
  // Sets the parameters for the duration of the test and clears them on leaving. It is declared
  // after pa and therefore destroyed before it, so the global pointer is reset while pa still
  // exists.
  struct Actifs
  {
    explicit Actifs(ParaAlgoControle* p) { ParaGlob::param->ChangeParaAlgoControleActifs(p); }
    ~Actifs() { ParaGlob::param->ChangeParaAlgoControleActifs(nullptr); }
  } actifs(&pa);
  // Halfway between nodes 1 and 2 of each mesh: the later node wins.
  EXPECT_EQ(m.Noeud_le_plus_proche_0(Coordonnee(0.5, 0., 0.), 1), 2);
  // Node numbers are local to the mesh. The point is 0.5 from node 1 at x = 3 and 0.5 from node 2
  // at x = 4.
  EXPECT_EQ(m.Noeud_le_plus_proche_0(Coordonnee(3.5, 0., 0.), 2), 2);
  // The last node, at (5, 1, 1), is 0.1 away; the next candidate, at (4, 1, 1), is 0.9 away.
  EXPECT_EQ(m.Noeud_le_plus_proche_0(Coordonnee(4.9, 1., 1.), 2), 12);

  const List_io<Ddl_enum_etendu> li(1, Ddl_enum_etendu(SIG11));
  // Inside the second element of mesh 2, near its corner (5, 1, 1).
  const Maillage::NBelemEtptInteg dedans = m.Element_le_plus_proche(TEMPS_0, li, Coordonnee(4.9, 0.9, 0.9), 2);
  EXPECT_EQ(dedans.nbElem, 2);
  // The expected point is asked of the element itself, with the same time, the same SIG11 and the
  // same position, so the test does not depend on how the integration points are numbered.
  EXPECT_EQ(dedans.nbPtInteg, m.Element_LesMaille(2, 2).PointLePlusPres(TEMPS_0, SIG11, Coordonnee(4.9, 0.9, 0.9)));
  // Rules out the case where both sides of the previous comparison are 0, the value that stands
  // for no point.
  EXPECT_GE(dedans.nbPtInteg, 1);
  // Outside every element of mesh 2 (but inside mesh 1).
  const Maillage::NBelemEtptInteg dehors = m.Element_le_plus_proche(TEMPS_0, li, Coordonnee(0.5, 0.5, 0.5), 2);
  // Not finding an element is reported by zeros, not by a stop. Zero is free for this because
  // elements and integration points are numbered from 1.
  EXPECT_EQ(dehors.nbElem, 0);
  EXPECT_EQ(dehors.nbPtInteg, 0);
}

}  // namespace
