// The interactive template of the mesh sections: scripted console answers, the text
// written into the command file being built, and that text read back by the collection's
// reader. Also the reset of typed quantities at the nodes of every mesh.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "elements/Element.h"
#include "elements/bars/BielMemb.h"
#include "elements/solid/ElemSolide.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "geometry/Coordonnee.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace {

// One element of every kind alive, as the program keeps them for the whole run: the
// first object of a kind holds the data the kind's other elements share.
struct Prototypes
{
  Prototypes() : tab(Element::Info_commande_Element(nullptr)) {}
  ~Prototypes()
  {
    for (int i = 1; i <= tab.Taille(); ++i) delete tab(i);
  }
  Prototypes(const Prototypes&) = delete;
  Prototypes& operator=(const Prototypes&) = delete;
  Tableau<Element*> tab;
};

// A command file built by the dialogue in a temporary directory, and the collection that
// reads it back there.
struct Modele
{
  explicit Modele(int dim = 3) : c(dim) {}

  Calcul c;                             // temporary directory, global parameters, reader
  Prototypes prototypes;
  LesReferences refs_dialogue;          // the dialogue's own reference store
  std::unique_ptr<UtilLecture> ecrivain;  // reader in the mode that builds a command file
  std::unique_ptr<LesMaillages> dialogue;
  std::string console;                  // what the dialogue printed
  std::string texte;                    // what it wrote

  // Runs the dialogue of the collection on these answers (then the end of input).
  void Collection(const std::string& reponses)
  {
    Ouvre();
    dialogue = std::make_unique<LesMaillages>(ecrivain.get(), &c.para, &refs_dialogue);
    Execute(reponses, [&] { dialogue->Info_commande_lesMaillages(); });
  }
  // Runs the dialogue of one mesh (case cas) on these answers.
  void Maillage_seul(int cas, const std::string& reponses)
  {
    Ouvre();
    mail = std::make_unique<Maillage>(noms, 1, ParaGlob::Dimension(), ".");
    Execute(reponses, [&] { mail->Info_commande_Maillages(ecrivain.get(), refs_dialogue, cas); });
  }
  // Reads the text written back through the collection's reader.
  std::string Relit() { return c.Lit(texte + "\nTYPE_DE_CALCUL\n"); }

  std::map<std::string, int> noms;
  std::unique_ptr<Maillage> mail;

 private:
  void Ouvre()
  {
    ecrivain = LecteurArguments({"KVpp", "-n", "modele"});
    kvtest::CaptureCout([&] { ecrivain->OuvrirFichier(); });
    ASSERT_NE(ecrivain->Commande_pointInfo(), nullptr);
  }
  void Execute(const std::string& reponses, const std::function<void()>& f)
  {
    {
      kvtest::CinScript script(reponses);
      console = kvtest::CaptureCout(f);
    }
    ecrivain->fermeture_pointInfo();
    texte = RepertoireTemporaire::Lire("modele.info");
  }
};

// A bar of one hexahedron (nodes 1-8) with a free node 9 at 0.05 from node 1.
std::string BarreEtNoeudLibre(const std::string& nom)
{
  std::string t = Barre(nom, 1, 0.);
  t.replace(t.find("8 NOEUDS"), 8, "9 NOEUDS");
  t.insert(t.find("elements"), "9 0.05 0 0\n");
  return t;
}

// A bar whose one hexahedron is given twice.
std::string BarreDoublee(const std::string& nom)
{
  std::string t = Barre(nom, 1, 0.);
  t.replace(t.find("1 ELEMENTS"), 10, "2 ELEMENTS");
  const std::string ligne = t.substr(t.find("1 HEXAEDRE"));
  t += "2" + ligne.substr(1);
  return t;
}

// The first real written after the keyword, read as the treatment reader reads it.
double ValeurApres(const std::string& texte, const std::string& cle)
{
  const std::size_t p = texte.find(cle);
  EXPECT_NE(p, std::string::npos) << cle;
  if (p == std::string::npos) return -1.;
  std::istringstream flot(texte.substr(p + cle.size()));
  double x = -1.;
  flot >> x;
  return x;
}

// Menu index of the first example element of that kind, of a class of the program (the
// test executable also registers kinds of its own).
int IndiceGenre(const std::string& geom, const std::string& interpol)
{
  Tableau<Element*> tab = Element::Info_commande_Element(nullptr);
  int trouve = 0;
  for (int i = 1; i <= tab.Taille(); ++i)
  {
    const bool du_programme = dynamic_cast<ElemSolide*>(tab(i)) != nullptr || dynamic_cast<BielMemb*>(tab(i)) != nullptr;
    if (trouve == 0 && du_programme && tab(i)->Geometrie() == geom && tab(i)->Interpolation() == interpol) trouve = i;
    delete tab(i);
  }
  return trouve;
}

// Answers of the collection's dialogue that include one mesh file with treatments given
// as answers to the treatment menu, then end the menu and refuse slave meshes.
std::string Inclusion(const std::string& nom, const std::string& traitements)
{
  return "1\n" + nom + "\nn\n" + traitements + "f\nf\nf\nn\n";
}

// ----------------------------------------------------------------------------------------
// Read back: each row scripts the console, and checks what the collection reads back
// from the written text against what was answered.
TEST(LesMaillagesInfoCommande, TemplateReadBackGivesTheValuesOfTheDialogue)
{
  struct Cas
  {
    const char* nom;
    std::string reponses;
    std::function<void(Modele&)> verif;
  };
  const std::vector<Cas> cas = {
      {"inclusion .kor", Inclusion("a", ""),
       [](Modele& m) {
         EXPECT_EQ(m.c.mails->NbMaillage(), 1);
         EXPECT_EQ(m.c.mails->NomMaillage(1), "a");
         EXPECT_EQ(m.c.mails->Nombre_noeud(1), 8);
       }},
      {"inclusion .kor et .lis", "1\na\no\na\nf\nf\nf\nn\n",
       [](Modele& m) {
         EXPECT_NE(m.texte.find("\n< a.kor\n< a.lis"), std::string::npos);
         EXPECT_TRUE(m.c.refs.Existe("N_bout", 1));
       }},
      {"nom nettoye", Inclusion("../a\"\\\x01", ""),
       [](Modele& m) {
         EXPECT_NE(m.texte.find("\n< a.kor"), std::string::npos);
         EXPECT_NE(m.console.find("nom retenu : a"), std::string::npos);
         EXPECT_EQ(m.c.mails->NomMaillage(1), "a");
       }},
      {"nom vide redemande", "1\n/\"\nlibre\nn\nf\nf\nf\nn\n",
       [](Modele& m) {
         EXPECT_NE(m.console.find("nom inutilisable comme nom de fichier"), std::string::npos);
         EXPECT_EQ(m.c.mails->Nombre_noeud(1), 9);
       }},
      {"mouvement solide", Inclusion("a", "1\n1\n1 2 3\nf\n"),
       [](Modele& m) {
         const Coordonnee& x = m.c.mails->Noeud_LesMaille(1, 1).Coord0();
         EXPECT_DOUBLE_EQ(x(1), 1.);
         EXPECT_DOUBLE_EQ(x(2), 2.);
         EXPECT_DOUBLE_EQ(x(3), 3.);
       }},
      {"mouvement solide vide", Inclusion("a", "1\nf\n"),
       [](Modele& m) { EXPECT_DOUBLE_EQ(m.c.mails->Noeud_LesMaille(1, 8).Coord0()(1), 1.); }},
      {"suppression des noeuds libres", Inclusion("libre", "2\n"),
       [](Modele& m) { EXPECT_EQ(m.c.mails->Nombre_noeud(1), 8); }},
      {"fusion a 0.1", Inclusion("libre", "3\n0.1\n"),
       [](Modele& m) {
         EXPECT_DOUBLE_EQ(ValeurApres(m.texte, "fusion_noeuds_proches_"), 0.1);
         EXPECT_EQ(m.c.mails->Nombre_noeud(1), 8);
       }},
      {"fusion a -0.01 (valeur absolue)", Inclusion("libre", "3\n-0.01\n"),
       [](Modele& m) {
         EXPECT_DOUBLE_EQ(ValeurApres(m.texte, "fusion_noeuds_proches_"), 0.01);
         EXPECT_EQ(m.c.mails->Nombre_noeud(1), 9);
       }},
      {"fusion, toutes les decimales", Inclusion("libre", "3\n0.0512345678912345\n"),
       [](Modele& m) {
         EXPECT_EQ(ValeurApres(m.texte, "fusion_noeuds_proches_"), 0.0512345678912345);
         EXPECT_EQ(m.c.mails->Nombre_noeud(1), 8);
       }},
      {"elements superposes", Inclusion("double", "4\n"),
       [](Modele& m) { EXPECT_EQ(m.c.mails->Nombre_element(1), 1); }},
      {"references frontieres", Inclusion("a", "5\n"),
       [](Modele& m) { EXPECT_TRUE(m.c.refs.Existe("N_tout_front", 1)); }},
      {"renumerotation", Inclusion("a", "6\n"),
       [](Modele& m) {
         EXPECT_NE(m.texte.find("\n renumerotation_des_noeuds_"), std::string::npos);
         EXPECT_EQ(m.c.mails->Nombre_noeud(1), 8);
       }},
      {"reference des noeuds libres", Inclusion("libre", "7\n"),
       [](Modele& m) { EXPECT_TRUE(m.c.refs.Existe("N_noeud_libre", 1)); }},
      {"petits elements", Inclusion("a", "8\n0.25\n"),
       [](Modele& m) {
         EXPECT_DOUBLE_EQ(ValeurApres(m.texte, "suppression_elements_2noeuds_tres_proches_"), 0.25);
         EXPECT_EQ(m.c.mails->Nombre_element(1), 1);
       }},
      {"plusieurs traitements", Inclusion("libre", "7\n3\n0.1\n"),
       [](Modele& m) {
         EXPECT_TRUE(m.c.refs.Existe("N_noeud_libre", 1));
         EXPECT_EQ(m.c.mails->Nombre_noeud(1), 8);
       }},
      {"fusion avec le precedent", "1\na\nn\nf\no\nb\nn\nf\nf\n2\nf\nf\nn\n",
       [](Modele& m) {
         EXPECT_EQ(m.c.mails->NbMaillage(), 1);
         EXPECT_EQ(m.c.mails->Nombre_noeud(1), 16);
         EXPECT_EQ(m.c.mails->Nombre_element(1), 2);
       }},
      {"fusion puis traitement", "1\na\nn\nf\no\nlibre\nn\nf\nf\n2\n2\nf\nf\nn\n",
       [](Modele& m) {
         EXPECT_EQ(m.c.mails->NbMaillage(), 1);
         EXPECT_EQ(m.c.mails->Nombre_noeud(1), 16);
       }},
      {"deux esclaves (2.7)", "1\na\nn\nf\no\nb\nn\nf\nf\nf\no\n2.7\n",
       [](Modele& m) {
         EXPECT_EQ(m.c.mails->NbMaillage(), 2);
         EXPECT_EQ(m.c.mails->NbEsclave(), 2);
       }},
      {"esclaves : 0 et -3 refuses", "1\na\nn\nf\nf\nf\nO\n0\n-3\n1\n",
       [](Modele& m) {
         EXPECT_NE(m.console.find("au moins egal a 1, recommencez"), std::string::npos);
         EXPECT_EQ(m.c.mails->NbEsclave(), 1);
       }},
      {"menu : F, puis esclaves refuses", "1\na\nn\nf\nf\nF\n\n",
       [](Modele& m) {
         EXPECT_EQ(m.texte.find("domaine_esclave"), std::string::npos);
         EXPECT_EQ(m.c.mails->NbEsclave(), 0);
       }},
      {"menu : mauvais choix puis defaut", "7\nx\n\na\nn\nf\nf\nf\nn\n",
       [](Modele& m) {
         EXPECT_NE(m.console.find("\n le cas 7 n'est pas  traite !!, bizarre, il faut se plaindre !! "),
                   std::string::npos);
         EXPECT_EQ(m.c.mails->NomMaillage(1), "a");
       }},
  };
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.nom);
    Modele m;
    RepertoireTemporaire::Ecrire("a.kor", Barre("a", 1, 0.));
    RepertoireTemporaire::Ecrire("a.lis", "N_bout 1 5\n");
    RepertoireTemporaire::Ecrire("b.kor", Barre("b", 1, 3.));
    RepertoireTemporaire::Ecrire("libre.kor", BarreEtNoeudLibre("libre"));
    RepertoireTemporaire::Ecrire("double.kor", BarreDoublee("double"));
    m.Collection(k.reponses);
    EXPECT_EQ(m.dialogue->NbMaillage(), 1);
    m.Relit();
    k.verif(m);
  }
}

// The example (menu 3, then "?"): the nodes and the chosen elements the dialogue's mesh
// holds are those the reader finds in the written text, in 3D and in 2D.
TEST(LesMaillagesInfoCommande, ExampleReadBackIsTheDialogueMesh)
{
  struct Cas
  {
    int dim;
    const char* geom;
    const char* interpol;
  };
  for (const Cas& k : {Cas{3, "HEXAEDRE", "LINEAIRE"}, Cas{3, "POUT", "BIE2"}, Cas{2, "POUT", "BIE1"}})
  {
    SCOPED_TRACE(std::to_string(k.dim) + " " + k.geom);
    Modele m(k.dim);
    const int i = IndiceGenre(k.geom, k.interpol);
    ASSERT_GT(i, 0);
    // the kind twice (refused the second time), a number out of the menu, then the end
    const int appels = Nombre_appels_Sortie();
    m.Collection("3\n?\n" + std::to_string(i) + "\n" + std::to_string(i) + "\n999\n0\nf\nf\nn\n");
    // in 3D a kind that cannot be built is left out of the menu without using up the
    // run's recoverable error exit
    EXPECT_EQ(Nombre_appels_Sortie(), appels);
    EXPECT_NE(m.console.find("type d'element deja choisit, recommencer"), std::string::npos) << m.console;
    EXPECT_NE(m.console.find("Erreur on attendait un entier entre 0 et "), std::string::npos);
    EXPECT_NE(m.texte.find("\n    1  ELEMENTS"), std::string::npos);

    ASSERT_EQ(m.dialogue->NbMaillage(), 1) << m.console;
    const int n = k.dim == 3 ? 27 : 9;
    ASSERT_EQ(m.dialogue->Nombre_noeud(1), n);
    ASSERT_EQ(m.dialogue->Nombre_element(1), 1);
    m.Relit();
    ASSERT_EQ(m.c.mails->NbMaillage(), 1);
    EXPECT_EQ(m.c.mails->NomMaillage(1), "plaque_troue");
    ASSERT_EQ(m.c.mails->Nombre_noeud(1), n);
    for (int j = 1; j <= n; ++j)
    {
      const Coordonnee& a = m.dialogue->Noeud_LesMaille(1, j).Coord0();
      const Coordonnee& b = m.c.mails->Noeud_LesMaille(1, j).Coord0();
      for (int d = 1; d <= k.dim; ++d) EXPECT_EQ(a(d), b(d)) << "noeud " << j;
    }
    ASSERT_EQ(m.c.mails->Nombre_element(1), 1);
    const Element& ea = m.dialogue->Element_LesMaille(1, 1);
    const Element& eb = m.c.mails->Element_LesMaille(1, 1);
    EXPECT_EQ(ea.Geometrie(), eb.Geometrie());
    EXPECT_EQ(ea.Interpolation(), eb.Interpolation());
    ASSERT_EQ(ea.Nombre_noeud(), eb.Nombre_noeud());
    for (int j = 1; j <= ea.Nombre_noeud(); ++j)
      EXPECT_EQ(ea.Tab_noeud_const()(j)->Num_noeud(), eb.Tab_noeud_const()(j)->Num_noeud());
  }
}

// The 2D grid: nodes (1,1), (1,2), (1,3), (2,1) ... (3,3); no element chosen gives a block
// of 0 elements; a second example replaces the first.
TEST(LesMaillagesInfoCommande, ExampleGridIn2DAndNoElement)
{
  Modele m(2);
  m.Collection("3\n?\n0\nf\n3\n?\n0\nf\nf\nn\n");
  ASSERT_EQ(m.dialogue->Nombre_noeud(1), 9);
  EXPECT_EQ(m.dialogue->Nombre_element(1), 0);
  for (int j = 1; j <= 9; ++j)
  {
    const Coordonnee& x = m.dialogue->Noeud_LesMaille(1, j).Coord0();
    EXPECT_EQ(x(1), 1 + (j - 1) / 3) << j;
    EXPECT_EQ(x(2), 1 + (j - 1) % 3) << j;
  }
  EXPECT_NE(m.texte.find("\n    0  ELEMENTS"), std::string::npos);
  EXPECT_NE(m.texte.find("\n     9 3.00000000000000000e+00 3.00000000000000000e+00 0.00000000000000000e+00 "), std::string::npos);
}

// End of input at every question: the dialogue returns, and what it wrote reads back.
// The script visits every question of both dialogues; each run stops it after k lines.
TEST(LesMaillagesInfoCommande, EndOfInputAtEveryQuestionEndsCleanly)
{
  const int hexa = [] {
    Calcul c;
    return IndiceGenre("HEXAEDRE", "LINEAIRE");
  }();
  ASSERT_GT(hexa, 0);
  const std::vector<std::string> lignes = {
      "x",                                  // menu: not a number, the menu again
      "1",                                  // inclusion
      "libre",                              // .kor
      "o",                                  // .lis?
      "a",                                  // .lis
      "1", "1", "0.5 0 0", "f",             // rigid motion
      "3", "0.1",                           // merge of close nodes
      "8", "0.2",                           // small elements
      "12",                                 // wrong treatment
      "f",                                  // end of treatments
      "o",                                  // another file
      "b", "n", "f",                        //
      "f",                                  // no more files
      "2", "2", "f",                        // fusion, then a treatment
      "3", "?", std::to_string(hexa), "0", "f",  // example
      "f",                                  // end of the menu
      "o", "-1", "1",                       // slave meshes
  };
  for (std::size_t k = 0; k <= lignes.size(); ++k)
  {
    SCOPED_TRACE("arret apres " + std::to_string(k) + " lignes");
    std::string script;
    for (std::size_t i = 0; i < k; ++i) script += lignes[i] + "\n";
    Modele m;
    RepertoireTemporaire::Ecrire("a.lis", "N_bout 1 5\n");
    RepertoireTemporaire::Ecrire("b.kor", Barre("b", 1, 3.));
    RepertoireTemporaire::Ecrire("libre.kor", BarreEtNoeudLibre("libre"));
    EXPECT_NO_THROW(m.Collection(script));
    if (m.texte.find("< libre.kor") == std::string::npos) continue;
    m.Relit();
    EXPECT_GE(m.c.mails->NbMaillage(), 1);
  }
}

// ----------------------------------------------------------------------------------------
// The dialogue of one mesh.
TEST(MaillageInfoCommande, CasesOfTheMeshDialogue)
{
  struct Cas
  {
    const char* nom;
    int cas;
    std::string reponses;
    std::vector<std::string> ecrit;      // in the file
    std::vector<std::string> pas_ecrit;  // not in the file
    std::vector<std::string> affiche;    // on the console
  };
  const std::string menu = " (1)  mouvement solide     ";
  const std::vector<Cas> cas = {
      {"cas 2, reponse vide", 2, "\n", {}, {"def maillage", "nom_maillage"}, {}},
      {"cas 2, fin de l'entree", 2, "", {}, {"def maillage", "nom_maillage"}, {}},
      {"cas 1, sans .lis", 1, "cube\nn\nf\n", {"\n\n # -- def maillage \n< cube.kor"}, {".lis"},
       {"non du fichier .kor (sans l'extension .kor) a inclure ? ", menu}},
      {"cas 2, inclusion par 0", 2, "0\ncube\no\ncube\nf\n", {"\n< cube.kor\n< cube.lis"}, {}, {menu}},
      {"cas 3, traitements seuls", 3, "2\nf\n", {"\n suppression_noeud_non_references_ "}, {"def maillage"}, {menu}},
      {"cas 2, autre reponse", 2, "x\n6\n", {"\n renumerotation_des_noeuds_ "}, {"def maillage"}, {menu}},
      {"fusion 0.01", 3, "3\n0.01\nf\n", {"\n fusion_noeuds_proches_ 0.01"}, {}, {" valeur lue 0.01"}},
      {"informations", 3, "?\nf\n", {}, {"_ "},
       {" en dehors de la signification intuitive des differents ordres"}},
      {"choix 12", 3, "12\nf\n", {}, {"_ "},
       {"\nErreur on attendait un entier entre 0 et 9 !!, ",
        "\nle cas 12 n'est pas encore traite !!, mais cela devrait ce faire sans tarder "}},
      {"distance a la fin de l'entree", 3, "4\n3\n", {"\n fusion_elements_superposes_ "}, {"fusion_noeuds_proches_"}, {}},
      {"nom a la fin de l'entree", 1, "", {}, {"def maillage"}, {}},
      {".lis a la fin de l'entree", 1, "cube\no\n", {"\n< cube.kor"}, {".lis"}, {}},
  };
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.nom);
    Modele m;
    m.Maillage_seul(k.cas, k.reponses);
    for (const std::string& t : k.ecrit) EXPECT_NE(m.texte.find(t), std::string::npos) << t << "\n" << m.texte;
    for (const std::string& t : k.pas_ecrit) EXPECT_EQ(m.texte.find(t), std::string::npos) << t << "\n" << m.texte;
    for (const std::string& t : k.affiche) EXPECT_NE(m.console.find(t), std::string::npos) << t;
    if (k.nom == std::string("cas 2, reponse vide") || k.nom == std::string("cas 2, fin de l'entree"))
    {
      EXPECT_EQ(m.console.find(menu), std::string::npos);
    }
  }
}

// "fin_prog" at the element menu is a stop the user asks for: final, even as the first
// error exit of the run.
TEST(MaillageInfoCommande, FinProgStopsTheRun)
{
  Modele m;
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { m.Maillage_seul(2, "?\nfin_prog\n"); });
  EXPECT_TRUE(r.finale);
  EXPECT_FALSE(Sortie_sur_erreur());
}

// ----------------------------------------------------------------------------------------
// Reset of typed quantities at the nodes of every mesh.
TEST(LesMaillagesInitParDefaut, ListedQuantitiesOfEveryNodeBackToZero)
{
  Calcul c;
  RepertoireTemporaire::Ecrire("a.kor", Barre("a", 1, 0.));
  RepertoireTemporaire::Ecrire("b.kor", Barre("b", 2, 3.));
  c.Lit("< a.kor\n< b.kor\nTYPE_DE_CALCUL\n");
  ASSERT_EQ(c.mails->NbMaillage(), 2);

  const TypeQuelconque_enum_etendu id_s(VOLUME_ELEMENT);
  const TypeQuelconque_enum_etendu id_c(POSITION_GEOMETRIQUE);
  TypeQuelconque scalaire(id_s, X1, Grandeur_scalaire_double(0.));
  TypeQuelconque vecteur(id_c, X1, Grandeur_coordonnee(Coordonnee(3)));
  c.mails->AjoutConteneurAuNoeud(scalaire);
  c.mails->AjoutConteneurAuNoeud(vecteur);
  auto remplit = [&] {
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= c.mails->Nombre_noeud(i); ++j)
      {
        Noeud& n = c.mails->Noeud_LesMaille(i, j);
        *static_cast<Grandeur_scalaire_double*>(n.ModifGrandeur_quelconque(id_s).Grandeur_pointee())
             ->ConteneurDouble() = 10. * i + j;
        Coordonnee& x =
            static_cast<Grandeur_coordonnee*>(n.ModifGrandeur_quelconque(id_c).Grandeur_pointee())->ConteneurCoordonnee();
        x(1) = i;
        x(3) = -j;
        n.Mise_non_update_grandeurs_quelconques();
      }
  };
  auto scal = [&](int i, int j) {
    return c.mails->Noeud_LesMaille(i, j).Grandeur_quelconque(id_s).Const_Grandeur_pointee()->GrandeurNumOrdre(1);
  };
  auto norme = [&](int i, int j) {
    return static_cast<const Grandeur_coordonnee*>(c.mails->Noeud_LesMaille(i, j).Grandeur_quelconque(id_c).Const_Grandeur_pointee())
        ->ConteneurCoordonnee_const()
        .Norme();
  };

  // an empty list changes nothing
  remplit();
  List_io<TypeQuelconque> vide;
  c.mails->Init_par_defaut_conteneurs(vide);
  EXPECT_EQ(scal(2, 12), 32.);
  EXPECT_GT(norme(1, 1), 0.);
  EXPECT_EQ(c.mails->Noeud_LesMaille(1, 1).Grandeur_quelconque_update(id_s), 0);

  // the list: every listed quantity of every node reads zero, each access counted once
  List_io<TypeQuelconque> liste;
  liste.push_back(scalaire);
  liste.push_back(vecteur);
  c.mails->Init_par_defaut_conteneurs(liste);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= c.mails->Nombre_noeud(i); ++j)
    {
      EXPECT_EQ(scal(i, j), 0.);
      EXPECT_EQ(norme(i, j), 0.);
      EXPECT_EQ(c.mails->Noeud_LesMaille(i, j).Grandeur_quelconque_update(id_s), 1);
    }

  // one identifier: that one only
  remplit();
  c.mails->Init_par_defaut_conteneurs(id_c);
  EXPECT_EQ(scal(1, 3), 13.);
  EXPECT_EQ(norme(2, 12), 0.);
  EXPECT_EQ(norme(1, 1), 0.);
}

// A node lacking a listed quantity stops the run.
TEST(LesMaillagesInitParDefaut, NodeLackingTheQuantityStops)
{
  Calcul c;
  RepertoireTemporaire::Ecrire("a.kor", Barre("a", 1, 0.));
  c.Lit("< a.kor\nTYPE_DE_CALCUL\n");
  const kvtest::ResultatArret r =
      kvtest::ExecuteJusquArret([&] { c.mails->Init_par_defaut_conteneurs(TypeQuelconque_enum_etendu(VOLUME_ELEMENT)); });
  EXPECT_TRUE(r.arrete);
}

}  // namespace
