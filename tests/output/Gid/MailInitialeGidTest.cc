// The GiD mesh file and the node references of the result file: offsets of the chosen
// meshes, sub-meshes by element kind, pentahedra as degenerate hexahedra, the pads of
// dimensions 1 and 2; checked against stored expected files.

#include <list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GidAttendus.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "SortiesEssai.h"
#include "containers/Tableau.h"
#include "frame/UtilLecture.h"
#include "output/Gid/Deformees_Gid.h"
#include "output/Gid/Mail_initiale_Gid.h"
#include "quantities/TypeQuelconque.h"

namespace {

Tableau<int> ListeGid(std::initializer_list<int> l)
{
  Tableau<int> t(static_cast<int>(l.size()));
  int i = 0;
  for (int m : l) t(++i) = m;
  return t;
}

// A mesh collection read from a command file, and the mesh order working on it.
struct MaillageGid
{
  explicit MaillageGid(int dim = 3) : c(dim) {}
  Calcul c;
  Mail_initiale_Gid mi;
  std::map<std::string, const double*> grandeurs;
  List_io<TypeQuelconque> vecteurs;

  std::vector<std::unique_ptr<Element> > prototypes;  // the program's first object of each kind

  // The prototype of a kind, built before a mesh that uses it.
  void Prototype(Enum_geom g, Enum_interpol i, const std::string& infos = "")
  {
    kvtest::CaptureCout(
        [&] { prototypes.emplace_back(Element::Choix_element(0, 0, g, i, MECA_SOLIDE_DEFORMABLE, infos)); });
  }
  void Lit(const std::string& info)
  {
    std::string lu;
    {
      kvtest::CoutCapture capture;
      try
      {
        c.Prepare(info);
        c.mails->LectureLesMaillages();
        mi.Initialisation(&c.para, c.mails.get(), &c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          OrdreVisu::PREMIER_INCRE, 0, grandeurs, vecteurs, false);
      }
      catch (...)
      {
        lu = "arret: " + capture.str();
      }
    }
    ASSERT_EQ(lu, "");
  }
  // Runs the order at the increment; returns the console.
  std::string Execute(const Tableau<int>& choisis, int incre)
  {
    return kvtest::CaptureCout([&] {
      mi.ExeOrdre(&c.para, choisis, c.mails.get(), true, &c.refs, nullptr, nullptr, nullptr, nullptr, nullptr,
                  nullptr, *c.lec, OrdreVisu::PREMIER_INCRE, incre, false, grandeurs, vecteurs);
    });
  }
  // The two files written for the chosen meshes at increment 0 (mesh file, result file).
  std::pair<std::string, std::string> Ecrit(const Tableau<int>& choisis)
  {
    c.lec->Ouverture_fichier_initial_Gid();
    c.lec->Ouverture_fichier_resultat_Gid();
    Execute(choisis, 0);
    c.lec->Fermeture_fichier_initial_Gid();
    c.lec->Fermeture_fichier_resultat_Gid();
    return {Contenu("calc_Gid.msh"), Contenu("calc_Gid.res")};
  }
};

}  // namespace

TEST(MailInitialeGid, DeuxMaillagesChoisisDansLOrdre2Puis1)
{
  MaillageGid f;
  f.Prototype(PENTAEDRE, LINEAIRE);
  f.Prototype(TETRAEDRE, LINEAIRE);
  // mesh 1: a pentahedron and a tetrahedron, 10 nodes; mesh 2: a tetrahedron and a node
  // that no element uses, 5 nodes
  RepertoireTemporaire::Ecrire("a.kor", "nom_maillage a\nnoeuds\n10 NOEUDS\n1 0 0 0\n2 1 0 0\n3 0 1 0\n4 0 0 1\n"
                                        "5 1 0 1\n6 0 1 1\n7 2 0 0\n8 3 0 0\n9 2 1 0\n10 2 0 1\n"
                                        "elements\n2 ELEMENTS\n1 PENTAEDRE LINEAIRE 1 2 3 4 5 6\n"
                                        "2 TETRAEDRE LINEAIRE 7 8 9 10\n");
  RepertoireTemporaire::Ecrire("a.lis", "N_a 1 7\nE_a 1\n");
  RepertoireTemporaire::Ecrire("b.kor", "nom_maillage b\nnoeuds\n5 NOEUDS\n1 5 0 0\n2 6 0 0\n3 5 1 0\n4 5 0 1\n"
                                        "5 9 9 9\nelements\n1 ELEMENTS\n1 TETRAEDRE LINEAIRE 1 2 3 4\n");
  RepertoireTemporaire::Ecrire("b.lis", "N_b 2 5\n");
  f.Lit("< a.kor\n< a.lis\n< b.kor\n< b.lis\nTYPE_DE_CALCUL\n");
  // the initialisation numbers over all meshes in their order
  EXPECT_EQ(f.mi.DecalNumNoeud(1), 0);
  EXPECT_EQ(f.mi.DecalNumNoeud(2), 10);
  const auto fichiers = f.Ecrit(ListeGid({2, 1}));
  EXPECT_EQ(f.mi.DecalNumNoeud(2), 0);
  EXPECT_EQ(f.mi.DecalNumNoeud(1), 5);
  EXPECT_EQ(f.mi.DecalNumElement(2), 0);
  EXPECT_EQ(f.mi.DecalNumElement(1), 1);
  ExpectAttendu("deux_maillages_2_1.msh", fichiers.first);
  ExpectAttendu("deux_maillages_2_1.res", fichiers.second);
  // the sub-meshes of mesh 1: one per kind, in order of appearance
  ASSERT_EQ(f.mi.Tab_listes_nom_sousMaillage()(1).size(), 2u);
  EXPECT_EQ(f.mi.Tab_listes_nom_sousMaillage()(1).front(), "a_1");
  EXPECT_EQ(f.mi.Tab_listes_nom_sousMaillage()(1).back(), "a_2");
  EXPECT_EQ(f.mi.Tableau_de_sous_maillage()(1)(2).size(), 1u);
  // a later increment writes nothing but follows the mesh choice
  f.c.lec->Ouverture_fichier_initial_Gid();
  f.Execute(ListeGid({1, 2}), 3);
  f.c.lec->Fermeture_fichier_initial_Gid();
  EXPECT_EQ(Contenu("calc_Gid.msh"), "");
  EXPECT_EQ(f.mi.DecalNumNoeud(1), 0);
  EXPECT_EQ(f.mi.DecalNumNoeud(2), 10);
}

TEST(MailInitialeGid, PentaedreEnHexaedreDegenere)
{
  MaillageGid f;
  f.Prototype(PENTAEDRE, LINEAIRE);
  RepertoireTemporaire::Ecrire("p.kor", "nom_maillage p\nnoeuds\n6 NOEUDS\n1 0 0 0\n2 1 0 0\n3 0 1 0\n4 0 0 1\n"
                                        "5 1 0 1\n6 0 1 1\nelements\n1 ELEMENTS\n1 PENTAEDRE LINEAIRE 1 2 3 4 5 6\n");
  f.Lit("< p.kor\nTYPE_DE_CALCUL\n");
  const std::string msh = f.Ecrit(ListeGid({1})).first;
  EXPECT_NE(msh.find("Elemtype Hexahedra  Nnode  8 "), std::string::npos) << msh;
  EXPECT_NE(msh.find("\n1 1 2 3 3 4 5 6 6 1"), std::string::npos) << msh;
}

TEST(MailInitialeGid, Dimension1DeuxComplementsParNoeud)
{
  MaillageGid f(1);
  f.Prototype(POUT, BIE1);
  RepertoireTemporaire::Ecrire("s.kor", "nom_maillage s\nnoeuds\n3 NOEUDS\n1 0\n2 0.5\n3 1\n"
                                        "elements\n2 ELEMENTS\n1 POUT BIE1 1 2\n2 POUT BIE1 2 3\n");
  f.Lit("< s.kor\nTYPE_DE_CALCUL\n");
  ExpectAttendu("segments_1D.msh", f.Ecrit(ListeGid({1})).first);
}

TEST(MailInitialeGid, Dimension2UnComplementEtMaillageSansElement)
{
  MaillageGid f(2);
  f.Prototype(TRIANGLE, LINEAIRE);
  RepertoireTemporaire::Ecrire("t.kor", "nom_maillage t\nnoeuds\n3 NOEUDS\n1 0 0\n2 1 0\n3 0 1\n"
                                        "elements\n1 ELEMENTS\n1 TRIANGLE LINEAIRE 1 2 3\n");
  RepertoireTemporaire::Ecrire("v.kor", "nom_maillage v\nnoeuds\n2 NOEUDS\n1 0 0\n2 1 0\nelements\n0 ELEMENTS\n");
  f.Lit("< t.kor\n< v.kor\nTYPE_DE_CALCUL\n");
  const auto fichiers = f.Ecrit(ListeGid({1, 2}));
  ExpectAttendu("triangle_2D_et_vide.msh", fichiers.first);
  // the mesh without elements has its banner and its reference block only
  EXPECT_EQ(Compte(fichiers.first, "MESH \""), 1);
  EXPECT_EQ(Compte(fichiers.second, "#  maillage : v"), 1);
}

TEST(MailInitialeGid, NomsNettoyesEntreGuillemets)
{
  struct Cas
  {
    const char* nom;
    const char* nettoye;
  };
  const Cas cas[] = {{"N_bas", "N_bas"}, {"a\"b", "a_b"}, {"a\\b", "a_b"}, {"a\nb\x7f", "a_b_"}, {"", "_"},
                     {"x y", "x y"}};
  for (const Cas& k : cas) EXPECT_EQ(Mail_initiale_Gid::NomPourGid(k.nom), k.nettoye) << k.nom;
}

TEST(DeformeesGid, NomsDAlerteSurUnMot)
{
  struct Cas
  {
    const char* nom;
    bool valide;
  };
  const Cas cas[] = {{"petit", true}, {"", false}, {"a b", false}, {"a\"b", false}, {"a\\b", false},
                     {"a\tb", false}, {"grand_2", true}};
  for (const Cas& k : cas) EXPECT_EQ(Deformees_Gid::NomAlerteValide(k.nom), k.valide) << k.nom;
}

TEST(DeformeesGid, DialogueDesAlertesRefuseUnNomAvecGuillemet)
{
  ParaGlob para(3);
  Deformees_Gid d;
  {
    // other parameters; a range open below up to 2.5 named petit; a range from 1, open
    // above, whose name holds a quote; the end
    kvtest::CinScript reponses("n\n1\nno\n2.5\npetit\n1\n1\nno\nmau\"vais\n0\n");
    const std::string console = kvtest::CaptureCout([&] { d.ChoixOrdre(); });
    EXPECT_NE(console.find("nom d'alerte refuse"), std::string::npos) << console;
  }
  EXPECT_TRUE(d.Actif());
  ASSERT_EQ(d.Liste_noms_alerte(), (std::list<std::string>{"petit"}));
  EXPECT_EQ(d.Liste_bornes_alerte().front().un, -1e-16);
  EXPECT_EQ(d.Liste_bornes_alerte().front().deux, 2.5);
}
