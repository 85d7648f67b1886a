// The mesh collection: creating, merging, deleting and deriving meshes, and the merge of
// a mesh with the previous one in the mesh sections of a command file.

#include <fstream>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "boundary/Front.h"
#include "MaillageKor.h"
#include "RepertoireTemporaire.h"
#include "containers/List_io.h"
#include "elements/Element.h"
#include "elements/membrane/TrianglesMemb.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceNE.h"
#include "Resolin/Nb_assemb.h"

namespace {

// .kor text of a bar of n unit hexahedra along x from x0 (node (i, j, k) is
// 1 + i + (n+1) j + 2 (n+1) k), with nb_libres extra nodes that no element uses.
std::string BarreLibres(const std::string& nom, int n, double x0, int nb_libres = 0)
{
  kvtest::Grille g = kvtest::GrilleHexa(n, 1, 1, x0);
  for (int k = 0; k < nb_libres; ++k)
    g.x.push_back({x0 + 50. + k, 0., 0.});
  return kvtest::Kor(nom, g.x, g.e);
}

// The collection of a command file, read in a temporary working directory.
struct Collection
{
  ParaGlob para{3};
  // The program builds a prototype of the kind before any mesh.
  std::unique_ptr<Element> prototype{
      Element::Choix_element(0, 0, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "")};
  RepertoireTemporaire rep;
  LesReferences refs;
  std::unique_ptr<UtilLecture> lec;
  std::unique_ptr<LesMaillages> mails;

  // Writes the files of each mesh, then reads the command file made of their includes,
  // each followed by the records `apres` of its mesh, then by `fin`.
  struct Fichier
  {
    std::string nom, kor, lis;
    std::string apres = "";
  };
  void Lit(const std::vector<Fichier>& fichiers, const std::string& fin = "")
  {
    std::string info;
    for (const Fichier& f : fichiers)
    {
      RepertoireTemporaire::Ecrire(f.nom + ".kor", f.kor);
      info += "< " + f.nom + ".kor\n";
      if (!f.lis.empty())
      {
        RepertoireTemporaire::Ecrire(f.nom + ".lis", f.lis);
        info += "< " + f.nom + ".lis\n";
      }
      info += f.apres;
    }
    info += fin;
    RepertoireTemporaire::Ecrire("calc.info", info + "TYPE_DE_CALCUL\n");
    lec = Lecteur("calc");
    {
      kvtest::CoutCapture capture;
      lec->OuvrirFichier();
    }
    lec->NouvelleDonnee();
    mails = std::make_unique<LesMaillages>(lec.get(), &para, &refs);
    kvtest::CaptureCout([&] { mails->LectureLesMaillages(); });
  }
  LesMaillages& M() { return *mails; }

  // Numbers of the node or element reference nom of mesh i.
  std::vector<int> Ref(const std::string& nom, int i) const
  {
    const Tableau<int>& t = static_cast<const ReferenceNE&>(refs.Trouve(nom, i)).Tab_num();
    std::vector<int> v;
    for (int k = 1; k <= t.Taille(); ++k)
      v.push_back(t(k));
    return v;
  }
  // Every node and element of mesh i carries its slot and the mesh's number, and the
  // elements hold the mesh's own nodes.
  void VerifieCoherence(int i)
  {
    for (int n = 1; n <= M().Nombre_noeud(i); ++n)
    {
      EXPECT_EQ(M().Noeud_LesMaille(i, n).Num_noeud(), n);
      EXPECT_EQ(M().Noeud_LesMaille(i, n).Num_Mail(), i);
    }
    for (int e = 1; e <= M().Nombre_element(i); ++e)
    {
      const Element& el = M().Element_LesMaille(i, e);
      EXPECT_EQ(el.Num_elt_const(), e);
      EXPECT_EQ(el.Num_maillage(), i);
      const Tableau<Noeud*>& t = el.Tab_noeud_const();
      for (int j = 1; j <= t.Taille(); ++j)
        EXPECT_EQ(t(j), &M().Noeud_LesMaille(i, t(j)->Num_noeud()));
    }
  }
};

std::vector<int> De_a(int debut, int fin)
{
  std::vector<int> v;
  for (int k = debut; k <= fin; ++k)
    v.push_back(k);
  return v;
}

// Meshes a (one hexahedron, x from 0), b (two, from 5) and c (one, from 10), each with
// its references.
std::vector<Collection::Fichier> TroisMaillages()
{
  return {{"a", BarreLibres("a", 1, 0.), "N_x0 1 3 5 7\nE_a 1\n"},
          {"b", BarreLibres("b", 2, 5.), "N_x0 1 4 7 10\nE_droite 2\n"},
          {"c", BarreLibres("c", 1, 10.), "N_x0 1 3 5 7\nN_c 2\n"}};
}

}  // namespace

// ---------------------------------------------------------------- merge while reading

TEST(LesMaillagesFusionLecture, LeMaillageFusionneAvecLePrecedentGardeSesReferences)
{
  Collection c;
  // b carries a free node; the treatment after the merge record removes it from the
  // merged mesh.
  std::vector<Collection::Fichier> f = TroisMaillages();
  f[1].kor = BarreLibres("b", 2, 5., 1);
  f[1].apres = "fusion_avec_le_maillage_precedent_\nsuppression_noeud_non_references_\n";
  c.Lit(f);
  LesMaillages& m = c.M();
  ASSERT_EQ(m.NbMaillage(), 2);
  EXPECT_EQ(m.NomMaillage(1), "a");
  EXPECT_EQ(m.NomMaillage(2), "c");
  EXPECT_EQ(m.NumMaillage("b"), 0);
  EXPECT_EQ(m.Nombre_noeud(1), 8 + 12);
  EXPECT_EQ(m.Nombre_element(1), 3);
  c.VerifieCoherence(1);
  c.VerifieCoherence(2);
  // The nodes of b follow those of a, in their order.
  EXPECT_DOUBLE_EQ(m.Noeud_LesMaille(1, 9).Coord0()(1), 5.);
  EXPECT_DOUBLE_EQ(m.Noeud_LesMaille(1, 11).Coord0()(1), 7.);

  // References of a keep their numbers, those of b follow its nodes and elements; the
  // whole-mesh references hold everything, their former sets kept under new names.
  EXPECT_EQ(c.Ref("N_x0", 1), (std::vector<int>{1, 3, 5, 7}));
  EXPECT_EQ(c.Ref("E_a", 1), (std::vector<int>{1}));
  EXPECT_EQ(c.Ref("N_x0_1", 1), (std::vector<int>{9, 12, 15, 18}));
  EXPECT_EQ(c.Ref("E_droite", 1), (std::vector<int>{3}));
  EXPECT_EQ(c.Ref("E_tout", 1), De_a(1, 3));
  EXPECT_EQ(c.Ref("N_tout", 1), De_a(1, 20));
  EXPECT_EQ(c.Ref("E_tout_1", 1), De_a(1, 1));
  EXPECT_EQ(c.Ref("N_tout_1", 1), De_a(1, 8));
  EXPECT_EQ(c.Ref("E_tout_2", 1), De_a(2, 3));
  // The mesh after the merge is mesh 2 with its own references.
  EXPECT_EQ(c.Ref("N_c", 2), (std::vector<int>{2}));
  EXPECT_EQ(c.refs.NbMaillages(), 2);
  EXPECT_FALSE(c.refs.Existe("E_droite", 2));
}

// ---------------------------------------------------------------- deletion

TEST(LesMaillagesSuppression, LesMaillagesSuivantsEtLeursReferencesEtNumerotationsSuivent)
{
  Collection c;
  c.Lit(TroisMaillages(), "domaine_esclave\n2\n");
  LesMaillages& m = c.M();
  // Case 1 over every mesh, case 2 over the nodes of c alone.
  const Nb_assemb tous = m.InitNouveauCasAssemblage(2);
  const Nb_assemb de_c(tous.n + 1);
  m.MiseAJourPointeurAssemblage(tous);
  Tableau<Noeud*> noeuds_c = m.Tab_noeud(3);
  m.MiseAJourPointeurAssemblage_interne(de_c, noeuds_c, false);
  Noeud* premier_de_c = &m.Noeud_LesMaille(3, 1);
  const int pos_c = premier_de_c->Pointeur_assemblage(X1, de_c.n);
  kvtest::CaptureCout([&] {
    m.CreeElemFront();
    m.CreeListFrontiere_ligne_3D();
  });
  const std::list<Front>* front_a = m.ListFrontiere()(1);
  const std::list<Front>* front_c = m.ListFrontiere()(3);
  const std::list<Front>* lignes_c = m.ListFront_ligne_3D()(3);

  m.Suppression_maillage("b", true);
  ASSERT_EQ(m.NbMaillage(), 2);
  EXPECT_EQ(m.NomMaillage(2), "c");
  EXPECT_EQ(m.NumMaillage("c"), 2);
  EXPECT_EQ(m.NumMaillage("b"), 0);
  EXPECT_EQ(m.NbEsclave(), 1);
  c.VerifieCoherence(1);
  c.VerifieCoherence(2);
  EXPECT_EQ(c.Ref("N_c", 2), (std::vector<int>{2}));
  EXPECT_EQ(c.Ref("N_x0", 2), (std::vector<int>{1, 3, 5, 7}));
  EXPECT_FALSE(c.refs.Existe("E_droite", 2));
  EXPECT_EQ(c.refs.NbMaillages(), 2);
  // Boundary lists follow their meshes.
  ASSERT_EQ(m.ListFrontiere().Taille(), 2);
  EXPECT_EQ(m.ListFrontiere()(1), front_a);
  EXPECT_EQ(m.ListFrontiere()(2), front_c);
  EXPECT_EQ(front_c->front().PtEI()->Num_maillage(), 2);
  ASSERT_EQ(m.ListFront_ligne_3D().Taille(), 2);
  EXPECT_EQ(m.ListFront_ligne_3D()(2), lignes_c);
  EXPECT_EQ(m.Tab_noeud_frontiere_esclave().Taille(), 1);
  EXPECT_FALSE(m.CreeElemFront());

  // The case that numbered b's unknowns is numbered again over a then c, densely.
  const int nb_ddl = 3 * (8 + 8);
  for (int p = 1; p <= nb_ddl; ++p)
  {
    int nn = 0, nm = 0;
    const Ddl d = m.NoeudIndice(p, nn, nm, tous);
    ASSERT_TRUE(nm == 1 || nm == 2) << p;
    EXPECT_EQ(m.Noeud_LesMaille(nm, nn).Pointeur_assemblage(d.Id_nom(), tous.n), p);
  }
  EXPECT_EQ(m.Noeud_LesMaille(2, 1).Pointeur_assemblage(X1, tous.n), 3 * 8 + 1);
  // The case without b keeps its positions and names c by its new number.
  int nn = 0, nm = 0;
  m.NoeudIndice(pos_c, nn, nm, de_c);
  EXPECT_EQ(nm, 2);
  EXPECT_EQ(&m.Noeud_LesMaille(nm, nn), premier_de_c);
  EXPECT_EQ(premier_de_c->Pointeur_assemblage(X1, de_c.n), pos_c);

  // A name no mesh has is ignored.
  m.Suppression_maillage("b", true);
  EXPECT_EQ(m.NbMaillage(), 2);
}

TEST(LesMaillagesSuppression, SansSesNoeudsEtElementsIlsRestentVivants)
{
  Collection c;
  c.Lit({TroisMaillages()[0], TroisMaillages()[1]});
  LesMaillages& m = c.M();
  std::vector<std::unique_ptr<Noeud> > noeuds;
  for (int i = 1; i <= m.Nombre_noeud(2); ++i)
    noeuds.emplace_back(&m.Noeud_LesMaille(2, i));
  std::vector<std::unique_ptr<Element> > elements;
  for (int e = 1; e <= m.Nombre_element(2); ++e)
    elements.emplace_back(&m.Element_LesMaille(2, e));
  m.Suppression_maillage("b", false);
  EXPECT_EQ(m.NbMaillage(), 1);
  // Still alive (the sanitizer watches), and now released here.
  EXPECT_DOUBLE_EQ(noeuds[1]->Coord0()(1), 6.);
  EXPECT_EQ(elements[1]->Tab_noeud_const()(1), noeuds[1].get());
}

// ---------------------------------------------------------------- merging

TEST(LesMaillagesFusion, DansUnNouveauMaillage)
{
  Collection c;
  c.Lit({TroisMaillages()[0], TroisMaillages()[1]});
  LesMaillages& m = c.M();
  List_io<std::string> noms{"a", "b"};
  kvtest::CaptureCout([&] { m.Fusion_maillages(noms, "ab", &c.refs); });
  ASSERT_EQ(m.NbMaillage(), 3);
  EXPECT_EQ(m.NumMaillage("ab"), 3);
  EXPECT_EQ(m.Nombre_noeud(3), 20);
  EXPECT_EQ(m.Nombre_element(3), 3);
  c.VerifieCoherence(3);
  // The sources stay as they were.
  EXPECT_EQ(m.Nombre_noeud(1), 8);
  EXPECT_EQ(m.Nombre_noeud(2), 12);
  c.VerifieCoherence(2);
  EXPECT_EQ(c.Ref("E_tout", 3), De_a(1, 3));
  EXPECT_EQ(c.Ref("N_x0", 3), (std::vector<int>{1, 3, 5, 7}));
  EXPECT_EQ(c.Ref("E_droite", 3), (std::vector<int>{3}));
  EXPECT_TRUE(c.refs.Existe("N_x0_1", 3));
}

TEST(LesMaillagesFusion, DansUnMaillageExistantDeuxFois)
{
  Collection c;
  c.Lit({TroisMaillages()[0], TroisMaillages()[1]});
  LesMaillages& m = c.M();
  List_io<std::string> noms{"b"};
  kvtest::CaptureCout([&] { m.Fusion_maillages(noms, "a", &c.refs); });
  const std::string sortie = kvtest::CaptureCout([&] { m.Fusion_maillages(noms, "a", &c.refs); });
  EXPECT_EQ(m.NbMaillage(), 2);
  EXPECT_EQ(m.Nombre_noeud(1), 8 + 12 + 12);
  c.VerifieCoherence(1);
  // First merge: E_tout_1 (a alone), E_tout_2 (b); second: the target's E_tout becomes
  // E_tout_1_1, b's E_tout takes the first free counter.
  EXPECT_EQ(c.Ref("E_tout_1", 1), De_a(1, 1));
  EXPECT_EQ(c.Ref("E_tout_2", 1), De_a(2, 3));
  EXPECT_EQ(c.Ref("E_tout_1_1", 1), De_a(1, 3));
  EXPECT_EQ(c.Ref("E_tout_3", 1), De_a(4, 5));
  EXPECT_EQ(c.Ref("E_tout", 1), De_a(1, 5));
  EXPECT_EQ(c.Ref("E_droite_1", 1), (std::vector<int>{5}));
  EXPECT_NE(sortie.find("\n >>> attention la reference E_tout du maillage a a un nouveau nom E_tout_1_1"),
            std::string::npos);
  EXPECT_NE(sortie.find("\n >>> attention la reference E_droite du maillage b a un nouveau nom E_droite_1"),
            std::string::npos);
}

TEST(LesMaillagesFusion, UnNomSansMaillageEstRefuseAvantToutChangement)
{
  Collection c;
  c.Lit({TroisMaillages()[0], TroisMaillages()[1]});
  List_io<std::string> noms{"b", "inconnu"};
  KV_EXPECT_STOP(c.M().Fusion_maillages(noms, "a", &c.refs), "le maillage de nom inconnu");
  EXPECT_EQ(c.M().Nombre_noeud(1), 8);
  EXPECT_FALSE(c.refs.Existe("E_tout_1", 1));
}

// ---------------------------------------------------------------- creation, sub-mesh

TEST(LesMaillagesCreation, NouveauMaillageDeNoeudsEtElementsDonnes)
{
  Collection c;
  c.Lit({TroisMaillages()[0], TroisMaillages()[1]});
  LesMaillages& m = c.M();
  // Copies of the nodes and elements of a, numbered from 11 on.
  std::list<Noeud*> noeuds;
  for (int i = 1; i <= 8; ++i)
  {
    noeuds.push_back(new Noeud(m.Noeud_LesMaille(1, i)));
    noeuds.back()->Change_num_noeud(10 + i);
  }
  Element* el = m.Element_LesMaille(1, 1).Nevez_copie();
  Tableau<Noeud*>& tn = el->Tab_noeud();
  std::vector<Noeud*> v(noeuds.begin(), noeuds.end());
  for (int j = 1; j <= tn.Taille(); ++j)
    tn(j) = v[static_cast<std::size_t>(tn(j)->Num_noeud()) - 1];
  el->Change_num_elt(7);
  std::list<Element*> elements{el};
  int num = 0;
  kvtest::CaptureCout([&] { num = m.Creation_nouveau_maillage(noeuds, elements, "neuf"); });
  EXPECT_EQ(num, 3);
  EXPECT_EQ(m.NbMaillage(), 3);
  EXPECT_EQ(m.NumMaillage("neuf"), 3);
  c.VerifieCoherence(3);
}

TEST(LesMaillagesCreation, SousMaillageNumeroteApresLesAutres)
{
  Collection c;
  c.Lit(TroisMaillages());
  LesMaillages& m = c.M();
  m.Cree_sous_maillage(2, &c.refs, "E_droite", "sous");
  ASSERT_EQ(m.NbMaillage(), 4);
  EXPECT_EQ(m.NumMaillage("sous"), 4);
  EXPECT_EQ(m.Nombre_element(4), 1);
  EXPECT_EQ(m.Nombre_noeud(4), 8);
  c.VerifieCoherence(4);
  EXPECT_DOUBLE_EQ(m.Noeud_LesMaille(4, 1).Coord0()(1), 6.);
  EXPECT_EQ(c.Ref("E_droite", 4), (std::vector<int>{1}));
  EXPECT_EQ(c.Ref("E_tout", 4), (std::vector<int>{1}));
  EXPECT_EQ(m.Nombre_element(2), 2);  // the source is untouched
  // A name in use is extended.
  m.Cree_sous_maillage(2, &c.refs, "E_droite", "a");
  EXPECT_EQ(m.NumMaillage("a_nevez"), 5);
}

// Names of new meshes become file names: one that would leave the run folder is refused
// before anything changes.
TEST(LesMaillagesCreation, NomDeFichierDangereuxRefuse)
{
  Collection c;
  c.Lit({TroisMaillages()[0], TroisMaillages()[1]});
  LesMaillages& m = c.M();
  List_io<std::string> noms{"a"};
  KV_EXPECT_STOP(m.Fusion_maillages(noms, "../ailleurs", &c.refs), "nom de maillage refuse : \"../ailleurs\"");
  KV_EXPECT_STOP(m.Cree_sous_maillage(2, &c.refs, "E_droite", "/tmp/x"), "nom de maillage refuse : \"/tmp/x\"");
  EXPECT_EQ(m.NbMaillage(), 2);
  EXPECT_EQ(m.NumMaillage("../ailleurs"), 0);
}

// ---------------------------------------------------------------- derivations

TEST(LesMaillagesDerivation, QuadratiquesPuisCompletsNommesEtNumerotesApresLesAutres)
{
  Collection c;
  c.Lit({TroisMaillages()[0], TroisMaillages()[1]});
  LesMaillages& m = c.M();
  kvtest::CaptureCout([&] { m.CreeMaillagesQuadratiques_a_partir_des_lineaires(&c.refs); });
  ASSERT_EQ(m.NbMaillage(), 4);
  EXPECT_EQ(m.NumMaillage("a_nevez"), 3);
  EXPECT_EQ(m.NumMaillage("b_nevez"), 4);
  EXPECT_EQ(m.Nombre_noeud(1), 8);
  EXPECT_EQ(m.Nombre_noeud(3), 20);
  c.VerifieCoherence(3);
  c.VerifieCoherence(4);
  EXPECT_EQ(c.Ref("E_droite", 4), (std::vector<int>{2}));
  EXPECT_EQ(c.Ref("N_x0", 3).size(), 4u);

  // Only meshes 3 and 4 hold incomplete quadratic elements.
  kvtest::CaptureCout([&] { m.CreeMaillagesQuadratiquesComplets_a_partir_des_incomplets(&c.refs); });
  ASSERT_EQ(m.NbMaillage(), 6);
  EXPECT_EQ(m.NumMaillage("a_nevez_nevez"), 5);
  EXPECT_EQ(m.NumMaillage("b_nevez_nevez"), 6);
  EXPECT_EQ(m.Nombre_noeud(5), 27);
  EXPECT_EQ(m.Nombre_noeud(3), 20);

  // Meshes 1 and 2 are linear still: copies of them take the next free names.
  kvtest::CaptureCout([&] { m.CreeMaillagesQuadratiques_a_partir_des_lineaires(&c.refs); });
  ASSERT_EQ(m.NbMaillage(), 8);
  EXPECT_EQ(m.NumMaillage("a_nevez_nevez_nevez"), 7);
}

TEST(LesMaillagesDerivation, SansMaillageQuiSeQualifieRienNestCree)
{
  Collection c;
  c.Lit({TroisMaillages()[0]});
  kvtest::CaptureCout([&] { c.M().CreeMaillagesQuadratiquesComplets_a_partir_des_incomplets(&c.refs); });
  EXPECT_EQ(c.M().NbMaillage(), 1);
}

TEST(LesMaillagesDerivation, ChaqueMaillageDonneUneCopieNumeroteeIPlusN)
{
  Collection c;
  std::vector<Collection::Fichier> f;
  for (int i = 1; i <= 6; ++i)
    f.push_back({"m" + std::to_string(i), BarreLibres("m" + std::to_string(i), 1, 2. * i), ""});
  c.Lit(f);
  LesMaillages& m = c.M();
  const std::string sortie = kvtest::CaptureCout([&] { m.Collapse_element_supperpose(&c.refs); });
  EXPECT_NE(sortie.find("\n il y a 6 maillages a considerer \n"), std::string::npos);
  ASSERT_EQ(m.NbMaillage(), 12);
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(m.NumMaillage("m" + std::to_string(i) + "_nevez"), i + 6);
  c.VerifieCoherence(9);
}

TEST(LesMaillagesDerivation, LesCopiesSontTraiteesLesSourcesNon)
{
  // a: two hexahedra over the same nodes; b: two hexahedra side by side that do not share
  // their interface nodes.
  kvtest::Grille g = kvtest::GrilleHexa(1, 1, 1);
  g.e.push_back(g.e[0]);
  kvtest::Grille h = kvtest::GrilleHexa(1, 1, 1);
  kvtest::Grille h2 = kvtest::GrilleHexa(1, 1, 1, 1.);
  for (auto x : h2.x)
    h.x.push_back(x);
  std::vector<int> decale;
  for (int n : h2.e[0].noeuds)
    decale.push_back(n + 8);
  h.e.push_back({h2.e[0].genre, decale});
  Collection c;
  c.Lit({{"a", kvtest::Kor("a", g.x, g.e), ""}, {"b", kvtest::Kor("b", h.x, h.e), ""}});
  LesMaillages& m = c.M();
  kvtest::CaptureCout([&] { m.Collapse_element_supperpose(&c.refs); });
  ASSERT_EQ(m.NbMaillage(), 4);
  EXPECT_EQ(m.Nombre_element(1), 2);
  EXPECT_EQ(m.Nombre_element(3), 1);
  kvtest::CaptureCout([&] { m.Collapse_noeuds_proches(1e-6, &c.refs); });
  ASSERT_EQ(m.NbMaillage(), 8);
  EXPECT_EQ(m.NumMaillage("b_nevez"), 4);
  EXPECT_EQ(m.NumMaillage("b_nevez_nevez"), 6);
  EXPECT_EQ(m.Nombre_noeud(2), 16);
  EXPECT_EQ(m.Nombre_noeud(6), 12);
  c.VerifieCoherence(6);
}

// ---------------------------------------------------------------- every mesh

TEST(LesMaillagesTousLesMaillages, EcritureDesMaillages)
{
  Collection c;
  c.Lit({TroisMaillages()[0], TroisMaillages()[1]});
  kvtest::CaptureCout([&] { c.M().Affiche_maillage_dans_kor_lis(TEMPS_0, c.refs, -1); });
  EXPECT_TRUE(std::ifstream("a.kor").good());
  EXPECT_TRUE(std::ifstream("b.lis").good());
  for (int faux : {0, 3, -2})
    KV_EXPECT_STOP(c.M().Affiche_maillage_dans_kor_lis(TEMPS_0, c.refs, faux),
                   "\n erreur dans l'affichage d'un maillage en format .kor et .lis\n le numero propose: " +
                       std::to_string(faux) + " de maillage n'existe pas !! ");
}

TEST(LesMaillagesTousLesMaillages, AjoutDeNoeudsPuisSuppressionDesNoeudsLibres)
{
  Collection c;
  c.Lit({TroisMaillages()[0], TroisMaillages()[1]});
  LesMaillages& m = c.M();
  Noeud& venu = m.Noeud_LesMaille(2, 2);
  m.Ajout_de_Noeuds({&venu}, 1);
  ASSERT_EQ(m.Nombre_noeud(1), 9);
  EXPECT_NE(&m.Noeud_LesMaille(1, 9), &venu);  // a copy: the node belongs to mesh 2
  EXPECT_DOUBLE_EQ(m.Noeud_LesMaille(1, 9).Coord0()(1), 6.);
  c.VerifieCoherence(1);
  kvtest::CaptureCout([&] { m.SuppressionNoeudNonReferencer(c.refs); });
  EXPECT_EQ(m.Nombre_noeud(1), 8);
  EXPECT_EQ(m.Nombre_noeud(2), 12);
}

// ---- SFE shell meshes
// Two flat triangles of a 3D problem, numbered so that they share the edge 2-3.
const char* const kTrianglesSfe =
    "nom_maillage t\nnoeuds\n4 NOEUDS\n1 0 0 0\n2 1 0 0\n3 0 1 0\n4 1 1 0\n"
    "elements\n2 ELEMENTS\n1 TRIANGLE LINEAIRE 1 2 3\n2 TRIANGLE LINEAIRE 2 4 3\n";

// Only the mesh of triangles gets an SFE copy, numbered after the others, with its
// references; a dialogue ended by the end of input leaves no copy.
TEST(LesMaillagesDerivation, MaillageSfeDesSeulsMaillagesDeTriangles)
{
  static TriaMembL1 prototype;  // the program builds one before any mesh
  Collection c;
  c.Lit({TroisMaillages()[0], {"t", kTrianglesSfe, "N_t 1 2\nE_t 2\n"}});
  LesMaillages& m = c.M();
  {
    kvtest::CinScript reponses("2\n");
    const std::string s = kvtest::CaptureCout([&] { m.CreationMaillageSFE(); });
    EXPECT_NE(s.find("does not contain only linear triangular element"), std::string::npos) << s;
  }
  ASSERT_EQ(m.NbMaillage(), 3);
  EXPECT_EQ(m.NumMaillage("t_nevez"), 3);
  EXPECT_EQ(m.Nombre_element(3), 2);
  EXPECT_EQ(m.Nombre_noeud(3), 4);
  for (int e = 1; e <= 2; ++e)
  {
    EXPECT_EQ(m.Element_LesMaille(3, e).Id_interpolation(), SFE2);
    EXPECT_EQ(m.Element_LesMaille(3, e).Nombre_noeud(), 6);
    EXPECT_EQ(m.Element_LesMaille(2, e).Id_interpolation(), LINEAIRE) << "the source is left as it was";
  }
  EXPECT_EQ(c.Ref("E_t", 3), (std::vector<int>{2}));
  EXPECT_EQ(c.Ref("N_t", 3), (std::vector<int>{1, 2}));
  {
    kvtest::CinScript reponses("");
    kvtest::CaptureCout([&] { m.CreationMaillageSFE(); });
  }
  EXPECT_EQ(m.NbMaillage(), 3) << "the copies left in triangles are deleted";
  EXPECT_EQ(m.NumMaillage("t_nevez_nevez"), 0);
}
