// Views of the Gmsh iso-value order: the value writers, the $NodeData views and the
// legacy list views of two small hexahedral meshes with known nodal fields, read back
// by Gmsh itself when its Python module is installed.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CVisuLu.h"
#include "CollectionLue.h"
#include "GmshLecteur.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "MaillageLu.h"
#include "RepertoireTemporaire.h"
#include "SortiesEssai.h"
#include "contact/LesContacts.h"
#include "control/ParaAlgoControle.h"
#include "geometry/Vecteur.h"
#include "frame/Sortie.h"
#include "nodes/Noeud.h"
#include "output/gmsh/Isovaleurs_Gmsh.h"
#include "output/gmsh/Mail_initiale_Gmsh.h"
#include "output/gmsh/Visualisation_Gmsh.h"
#include "geometry/BaseH.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace {

// A number as the tensor writers put it: right-aligned on 12 characters, 12 digits.
std::string W(double x)
{
  // Precision 12 in the default notation adds no trailing zeros, so W(1) is eleven blanks followed
  // by 1. The width is a minimum: a longer number is not cut.
  std::ostringstream s;
  s << std::setw(12) << std::setprecision(12) << x;
  return s.str();
}

// The numbers of a text, separators (blanks and commas) dropped.
std::vector<double> Nombres(std::string t)
{
  // The text is taken by value, so the caller's string keeps its commas. Forms such as 0. are read
  // as 0, and a word that is not a number makes std::stod throw, which fails the test instead of
  // skipping the word.
  for (char& c : t)
    if (c == ',') c = ' ';
  std::istringstream s(t);
  std::vector<double> v;
  std::string mot;
  while (s >> mot) v.push_back(std::stod(mot));
  return v;
}

std::string Lire(const std::string& chemin)
{
  // A file that cannot be opened gives an empty string, so the error shows up in the caller's next
  // check on the contents.
  std::ifstream f(chemin);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Runs f with the console captured; returns what it printed. When f stops, the printed
// text is reported with the failure.
std::string Console(const std::function<void()>& f)
{
  std::string texte;
  std::exception_ptr echec;
  {
    // The capture lives in its own scope. The text has to be copied before the scope ends, and the
    // failure has to be reported after it, otherwise the report would go into the captured stream
    // and disappear.
    kvtest::CoutCapture capture;
    try
    {
      f();
    }
    catch (...)
    {
      echec = std::current_exception();
    }
    texte = capture.str();
  }
  if (echec)
  {
    ADD_FAILURE() << "arret, console:\n" << texte;
    // The original exception goes on after the report, so the test stops there instead of checking
    // files that were left half written.
    std::rethrow_exception(echec);
  }
  return texte;
}

// -------------------------------------------------------------------------- value writers

TEST(IsovaleursGmshValeurs, TenseurHHDeDimension2AuxNeufComposantes)
{
  ParaGlob para(3);
  const Isovaleurs_Gmsh iso;
  Tenseur2HH t(1., 3., 2.);  // 11, 22, 12
  std::ostringstream s;
  iso.SortieTenseurHH(s, t);
  // The nine values are written row by row: 1 2 0, then 2 3 0, then 0 0 0. The missing third row
  // and column are filled with the literal 0. and not with a padded number, which is why the exact
  // text is compared as well as the values.
  EXPECT_EQ(s.str(), W(1) + " " + W(2) + "  0.  " + W(2) + "  " + W(3) + "  " + " 0.  0.  0.  0. ");
  EXPECT_EQ(Nombres(s.str()), (std::vector<double>{1, 2, 0, 2, 3, 0, 0, 0, 0}));
}

TEST(IsovaleursGmshValeurs, TenseursParDimensionEtVariance)
{
  ParaGlob para(3);
  const Isovaleurs_Gmsh iso;
  struct Cas
  {
    std::string nom, texte;
    std::vector<double> valeurs;
  };
  std::vector<Cas> cas;
  auto ecrit = [](auto f) { std::ostringstream s; f(s); return s.str(); };
  // With these arguments the rows are 1 4 7, 4 5 8 and 7 8 9. The six stored components are all
  // different, so an exchange of two of them changes the expected list.
  Tenseur3HH t3(1., 5., 9., 4., 8., 7.);  // 11 22 33 21 32 31
  cas.push_back({"3HH", ecrit([&](std::ostream& s) { iso.SortieTenseurHH(s, t3); }),
                 {1, 4, 7, 4, 5, 8, 7, 8, 9}});
  Tenseur2BB b2(1., 3., 2.);
  cas.push_back({"2BB", ecrit([&](std::ostream& s) { iso.SortieTenseurBB(s, b2); }),
                 {1, 2, 0, 2, 3, 0, 0, 0, 0}});
  Tenseur1HH h1(6.);
  cas.push_back({"1HH", ecrit([&](std::ostream& s) { iso.SortieTenseurHH(s, h1); }),
                 {6, 0, 0, 0, 0, 0, 0, 0, 0}});
  Tenseur1BB b1(6.);
  cas.push_back({"1BB", ecrit([&](std::ostream& s) { iso.SortieTenseurBB(s, b1); }),
                 {6, 0, 0, 0, 0, 0, 0, 0, 0}});
  cas.push_back({"2HH ancien", ecrit([&](std::ostream& s) { iso.SortieTenseurHH_ancien_format(s, Tenseur2HH(1., 3., 2.)); }),
                 {1, 2, 0, 2, 3, 0, 0, 0, 0}});
  cas.push_back({"3HH ancien", ecrit([&](std::ostream& s) { iso.SortieTenseurHH_ancien_format(s, t3); }),
                 {1, 4, 7, 4, 5, 8, 7, 8, 9}});
  cas.push_back({"1BB ancien", ecrit([&](std::ostream& s) { iso.SortieTenseurBB_ancien_format(s, b1); }),
                 {6, 0, 0, 0, 0, 0, 0, 0, 0}});
  // The values are compared without regard to blanks and commas, which lets the current and the
  // legacy writers share one expectation. The exact texts are checked separately below.
  for (const Cas& c : cas) EXPECT_EQ(Nombres(c.texte), c.valeurs) << c.nom << ": " << c.texte;
  // exact texts of the 1D forms: the contravariant legacy component has no width
  EXPECT_EQ(cas[2].texte, W(6) + " " + std::string(" 0.  ") + " 0.  " + " 0.  " + " 0.  " + " 0.  " + " 0.  " +
                              " 0.  " + " 0.  ");
  EXPECT_EQ(ecrit([&](std::ostream& s) { iso.SortieTenseurHH_ancien_format(s, h1); }),
            "6,  0.,  0.,  0.,  0.,  0.,  0.,  0.,  0. ");
  // the legacy writers separate every value by a comma: 8 commas for 9 values
  EXPECT_EQ(Compte(cas[4].texte, ","), 8);
  EXPECT_EQ(Compte(cas[5].texte, ","), 8);
}

TEST(IsovaleursGmshValeurs, VecteursSelonLeurTaille)
{
  ParaGlob para(3);
  const Isovaleurs_Gmsh iso;
  struct Cas
  {
    int taille;
    std::string attendu;
  };
  // Two components are completed to three, four and five are completed to six, and one stays
  // alone. The padding is written 0. in the first case and 0 in the second.
  const std::vector<Cas> cas = {{1, "1 "},
                                {2, "1 2 0. "},
                                {3, "1 2 3 "},
                                {4, "1 2 3 4 0 0 "},
                                {5, "1 2 3 4 5 0 "},
                                {6, "1 2 3 4 5 6 "}};
  for (const Cas& c : cas)
  {
    Vecteur v(c.taille);
    for (int i = 1; i <= c.taille; ++i) v(i) = i;
    std::ostringstream s;
    iso.SortieVecteur(s, v);
    EXPECT_EQ(s.str(), c.attendu) << "taille " << c.taille;
  }
  // Both sizes lie outside the range 1 to 6. Nothing at all goes to the stream, and the
  // explanation goes to the console.
  for (int taille : {0, 7})
  {
    Vecteur v(taille, 1.);
    std::ostringstream s;
    const std::string console = kvtest::CaptureCout([&] { iso.SortieVecteur(s, v); });
    EXPECT_EQ(s.str(), "") << "taille " << taille;
    EXPECT_NE(console.find("nombre de composante du vecteur superieur a 6"), std::string::npos);
  }
}

// -------------------------------------------------------------------------- views of two meshes

// Mesh 1 "cube": the unit hexahedron, nodes (i, j, k) numbered 1 + i + 2j + 4k; mesh 2
// "barre": two hexahedra. Every node is moved to (2x + z, 3y, 4z) at t+dt.
class VuesGmsh : public ::testing::Test
{
 protected:
  kvtest::CollectionLue c;
  LesContacts contacts;
  Mail_initiale_Gmsh mail;
  Isovaleurs_Gmsh iso;
  // Created by Choix. Visu and Fichier dereference it, so a test has to call Choix before either
  // of them.
  std::unique_ptr<CVisuLu> cvisu;
  Tableau<int> tab_mail;
  std::map<std::string, const double*> globales;
  List_io<TypeQuelconque> vecteurs;

  void SetUp() override
  {
    ParaGlob::Init_temps(ParaAlgoControle::Variables_de_temps());
    ParaAlgoControle().Modif_Temps(0.);  // the time variables are shared by the process
    Maillages();
    c.Lit("< a.kor\n< b.kor\nresultats\n");
    // The t+dt state is set up before the loop, which then writes the t+dt coordinates of each
    // node.
    c.M().Travail_tdt();
    for (int m = 1; m <= 2; ++m)
      for (int i = 1; i <= c.M().Nombre_noeud(m); ++i)
      {
        Noeud& noe = c.M().Noeud_LesMaille(m, i);
        const Coordonnee& p = noe.Coord0();
        // The map mixes z into x so that the displacement along x is x + z and varies over the
        // nodes. Node 8 of the cube, at (1, 1, 1), goes to (3, 3, 4), a displacement of (2, 2, 3).
        noe.Change_coord2(Coordonnee(2 * p(1) + p(3), 3 * p(2), 4 * p(3)));
      }
    tab_mail.Change_taille(2);
    tab_mail(1) = 1;
    tab_mail(2) = 2;
  }

  // Writes the two meshes a.kor and b.kor.
  virtual void Maillages()
  {
    // SetUp calls this method, not the constructor, so a derived fixture's override is used. An
    // override has to keep the two file names, because SetUp reads them by name.
    RepertoireTemporaire::Ecrire("a.kor", Kor_cube_hexa(1));
    RepertoireTemporaire::Ecrire("b.kor", Barre("barre", 2, 5.));
  }

  // Stress at the nodes of mesh 1 only: sigma^11 = node number, sigma^22 = 2, sigma^12 = 1.
  void ContraintesMaillage1()
  {
    TypeQuelconque sig(CONTRAINTE_COURANTE, X1, Grandeur_TenseurHH(Tenseur3HH()));
    List_io<TypeQuelconque> l;
    l.push_back(sig);
    // Of the two entries only the first points to a list, the other stays null. Tests that look at
    // the stress call this method before Choix, so the nodes already carry it when the order is
    // initialised.
    Tableau<List_io<TypeQuelconque>*> t(2, nullptr);
    t(1) = &l;
    c.M().AjoutConteneurAuNoeud(1, List_io<Ddl_enum_etendu>(), t);
    for (int i = 1; i <= c.M().Nombre_noeud(1); ++i)
    {
      Noeud& noe = c.M().Noeud_LesMaille(1, i);
      // The cast to a reference throws if the stored quantity is of another kind, so a change of
      // container cannot go unnoticed.
      auto& g = dynamic_cast<Grandeur_TenseurHH&>(
          *noe.ModifGrandeur_quelconque(sig.EnuTypeQuelconque()).Grandeur_pointee());
      g.RefConteneurTenseur().Coor(1, 1) = i;
      g.RefConteneurTenseur().Coor(2, 2) = 2.;
      // The tensor is symmetric, so this one assignment also provides component 21. Node n is then
      // written as n 1 0, 1 2 0, 0 0 0.
      g.RefConteneurTenseur().Coor(1, 2) = 1.;
    }
  }

  // Reads the order's .CVisu block, opens the files it names.
  // bloc_mail: a block of the initial-mesh order read first (its settings).
  void Choix(const std::string& bloc, const std::string& bloc_mail = "")
  {
    // The mesh order is initialised first and joined to the iso-value order before the latter is
    // initialised. The settings of bloc_mail come first in the text, so the mesh order has to read
    // its block before the iso-value order reads its own.
    Console([&] {
      mail.Initialisation(&c.para, &c.M(), &c.refs, nullptr, nullptr, nullptr, nullptr, &contacts, nullptr,
                          OrdreVisu::PREMIER_INCRE, 0, globales, vecteurs, false);
      iso.Jonction_MaillageInitiale(&mail);
      iso.Initialisation(&c.para, &c.M(), &c.refs, nullptr, nullptr, nullptr, nullptr, &contacts, nullptr,
                         OrdreVisu::PREMIER_INCRE, 0, globales, vecteurs, false);
      cvisu = std::make_unique<CVisuLu>(bloc_mail + bloc, false);
      if (!bloc_mail.empty()) mail.Lecture_parametres_OrdreVisu(*cvisu->lec);
      iso.Lecture_parametres_OrdreVisu(*cvisu->lec);
    });
    UtilLecture& lec = *cvisu->lec;
    // The files can be opened only after the block is read, because there is one per chosen
    // quantity and the names come from the choices. The directory is created before the files that
    // go into it.
    lec.Ouverture_fichier_initial_Gmsh();
    lec.CreationRepertoireResultat();
    lec.Ouverture_fichier_resultat_Gmsh(iso.NomsGrandeurSortie());
    // the manager's head of each result file, in the $NodeData format
    if (!iso.Use_hold_gmsh_format())
      for (const std::string& nom : iso.NomsGrandeurSortie())
        *lec.Sort_resultat_Gmsh(nom) << "$MeshFormat \n2.2 0 8 \n$EndMeshFormat \n ";
  }

  // Draws one increment (the mesh order first, as the manager does); returns the console.
  std::string Visu(OrdreVisu::EnumTypeIncre type, int incre)
  {
    return Console([&] {
      mail.ExeOrdre(&c.para, tab_mail, &c.M(), false, &c.refs, nullptr, nullptr, nullptr, nullptr, &contacts,
                    nullptr, *cvisu->lec, type, incre, false, globales, vecteurs);
      iso.ExeOrdre(&c.para, tab_mail, &c.M(), false, &c.refs, nullptr, nullptr, nullptr, nullptr, &contacts,
                   nullptr, *cvisu->lec, type, incre, false, globales, vecteurs);
    });
  }

  std::string Fichier(const std::string& nom)
  {
    // All the files are closed, not just the one asked for, so that buffered text reaches the
    // disk. The others can then be read directly or given to Gmsh, while drawing again needs the
    // files to be reopened first.
    cvisu->lec->Fermeture_TousLesFichiersResultats_Gmsh();
    cvisu->lec->Fermeture_fichier_initial_Gmsh();
    return Lire("calc_Gmsh/calc_" + nom + "_Gmsh.pos");
  }
};

// Mesh 1 asks for X1 as a variation, X2 as a plain value and the stress. Mesh 2 asks for X2 alone.
// X1 and the stress are thus chosen on one mesh and must be completed with zeros on the other.
const char* const bloc_ddl =
    "debut_isovaleur_Gmsh\n"
    " actif 1\n"
    " ancien_format_ 0\n"
    " 1\n"
    " debut_tableau_ddl_aux_noeuds X1 X2 fin_tableau_ddl_aux_noeuds\n"
    " debut_tableau_choix_var_ddl_aux_noeuds 1 0 fin_tableau_choix_var_ddl_aux_noeuds\n"
    " deb_list_GrandEvoluee_noeud CONTRAINTE_COURANTE fin_list_GrandEvoluee_noeud\n"
    " 2\n"
    " debut_tableau_ddl_aux_noeuds X2 fin_tableau_ddl_aux_noeuds\n"
    " debut_tableau_choix_var_ddl_aux_noeuds 0 fin_tableau_choix_var_ddl_aux_noeuds\n"
    "fin_isovaleur_Gmsh\n"
    "fin_fichier_commande_visu\n";

TEST_F(VuesGmsh, NodeDataExactDUnDdlEnVariationEtZerosSurLeMaillageQuiNeLeChoisitPas)
{
  ContraintesMaillage1();
  Choix(bloc_ddl);
  ASSERT_EQ(iso.NomsGrandeurSortie(),
            (std::list<std::string>{"X1_ddl_noe", "X2_ddl_noe", "CONTRAINTE_COURANTE_evolue_noe"}));
  Visu(OrdreVisu::PREMIER_INCRE, 0);
  ParaAlgoControle pa;
  // The time is set through a separate object, which works because the time variables are shared.
  // The value 0.5 has to appear as the time of the view.
  pa.Modif_Temps(0.5);
  Visu(OrdreVisu::DERNIER_INCRE, 1);
  const std::string x1 = Fichier("X1_ddl_noe");
  // After the keyword come one text tag (the name), one real tag (the time) and three integer
  // tags: the step, the number of components and the number of nodes. For X1 these integers are 0,
  // 1 and 20.
  const std::size_t debut = x1.find("\n\n$NodeData");
  ASSERT_NE(debut, std::string::npos);
  // x1 - x1_0 = x + z on mesh 1; mesh 2 (nodes 9 to 20) did not choose X1; the first set
  // of values of the view is its step 0
  std::string attendu = "\n\n$NodeData \n1 \n\"X1\"\n1 \n0.5\n3 \n0\n1\n20"
                        "\n1 0\n2 1\n3 0\n4 1\n5 1\n6 2\n7 1\n8 2";
  // The numbering goes on across the meshes: the cube has 8 nodes, so the twelve nodes of mesh 2
  // are 9 to 20. They are listed with 0 instead of being left out.
  for (int n = 9; n <= 20; ++n) attendu += "\n" + std::to_string(n) + " 0";
  attendu += "\n$EndNodeData \n";
  EXPECT_EQ(x1.substr(debut), attendu);
  // the file carries its own mesh, once, before the view (its header is the manager's)
  EXPECT_EQ(Compte(x1, "$Nodes"), 1);
  EXPECT_LT(x1.find("$EndElements"), debut);
}

TEST_F(VuesGmsh, NodeDataUnTenseurChoisiSurUnMaillageDonneLeDefautEnEntierAilleurs)
{
  ContraintesMaillage1();
  Choix(bloc_ddl);
  Visu(OrdreVisu::PREMIER_INCRE, 0);
  Visu(OrdreVisu::DERNIER_INCRE, 1);
  const std::string sig = Fichier("CONTRAINTE_COURANTE_evolue_noe");
  const std::size_t debut = sig.find("\n\n$NodeData");
  ASSERT_NE(debut, std::string::npos);
  // The search starts at the view, since the mesh block before it may contain the same text. The 4
  // skips the node count with its two line ends, so that reading starts on the line of node 1.
  std::istringstream lignes(sig.substr(sig.find("\n20\n", debut) + 4));
  std::string ligne;
  int nb = 0;
  while (std::getline(lignes, ligne) && ligne.find("$EndNodeData") == std::string::npos)
  {
    const std::vector<double> v = Nombres(ligne);
    ASSERT_EQ(v.size(), 10u) << ligne;
    const int n = static_cast<int>(v[0]);
    // The counter grows with each line, so this checks at once that the numbers are consecutive,
    // start at 1 and have no gap between the two meshes.
    EXPECT_EQ(n, ++nb);
    const std::vector<double> valeurs(v.begin() + 1, v.end());
    if (n <= 8)
      EXPECT_EQ(valeurs, (std::vector<double>{double(n), 1, 0, 1, 2, 0, 0, 0, 0})) << ligne;
    else
      EXPECT_EQ(valeurs, std::vector<double>(9, 0.)) << ligne;
  }
  EXPECT_EQ(nb, 20);
  // The component count is 9 for a tensor. A zero written as a single value on mesh 2 would
  // contradict it, hence the check of ten numbers per line above.
  EXPECT_NE(sig.find("\n3 \n0\n9\n20\n"), std::string::npos);
}

TEST_F(VuesGmsh, RienALIncrementZeroEtUnMaillageParFichierMemeSiUnIncrementEstDeNouveauPremier)
{
  Choix(bloc_ddl);
  Visu(OrdreVisu::PREMIER_INCRE, 0);
  // a list of increments without 0 starts again with the first increment kind
  Visu(OrdreVisu::PREMIER_INCRE, 2);
  Visu(OrdreVisu::DERNIER_INCRE, 3);
  const std::string x2 = Fichier("X2_ddl_noe");
  // The increment kind alone cannot decide whether to write the mesh, because it was the first
  // kind twice. A second mesh block would otherwise appear in the file.
  EXPECT_EQ(Compte(x2, "$Nodes"), 1);
  // no view of increment 0: increments 2 and 3 are the steps 0 and 1
  EXPECT_EQ(Compte(x2, "$NodeData"), 2);
  // The pattern is the three integer tags: three of them, the step, 1 component, 20 nodes. The
  // step counts the views already written to the file and does not follow the increment number.
  EXPECT_EQ(Compte(x2, "\n3 \n0\n1\n20\n"), 1);
  EXPECT_EQ(Compte(x2, "\n3 \n1\n1\n20\n"), 1);
  EXPECT_LT(x2.find("\n3 \n0\n1\n20\n"), x2.find("\n3 \n1\n1\n20\n"));
}

TEST_F(VuesGmsh, IncrementDIterationDonneLeNumeroDIterationCommeTempsEtLePasSuivantDeLaVue)
{
  Choix(bloc_ddl);
  Visu(OrdreVisu::PREMIER_INCRE, 0);
  // The number combines two counters: 3000012 leaves 12 when the millions are taken off, and 12 is
  // what the view gives as its time. The next call gives 13 as the time and moves the step from 0
  // to 1.
  Visu(OrdreVisu::INCRE_COURANT, 3 * 1000000 + 12);
  Visu(OrdreVisu::INCRE_COURANT, 3 * 1000000 + 13);
  const std::string x2 = Fichier("X2_ddl_noe");
  EXPECT_NE(x2.find("\"X2\"\n1 \n12\n3 \n0\n1\n20\n"), std::string::npos) << x2.substr(x2.find("$NodeData"));
  EXPECT_NE(x2.find("\"X2\"\n1 \n13\n3 \n1\n1\n20\n"), std::string::npos) << x2.substr(x2.find("$NodeData"));
}

// Mesh 2 makes no choice here, so its elements must stay out of the views. The flag 0 asks for the
// value of X1 itself, the moved x coordinate, not its variation.
const char* const bloc_ancien =
    "debut_isovaleur_Gmsh\n"
    " actif 1\n"
    " ancien_format_ 1\n"
    " 1\n"
    " debut_tableau_ddl_aux_noeuds X1 fin_tableau_ddl_aux_noeuds\n"
    " debut_tableau_choix_var_ddl_aux_noeuds 0 fin_tableau_choix_var_ddl_aux_noeuds\n"
    " deb_list_GrandEvoluee_noeud CONTRAINTE_COURANTE fin_list_GrandEvoluee_noeud\n"
    "fin_isovaleur_Gmsh\n"
    "fin_fichier_commande_visu\n";

TEST_F(VuesGmsh, AncienFormatVariablesDeCoordonneesEtElementsDuSeulMaillageQuiAChoisi)
{
  ContraintesMaillage1();
  Choix(bloc_ancien);
  Visu(OrdreVisu::PREMIER_INCRE, 0);
  Visu(OrdreVisu::DERNIER_INCRE, 3);
  const std::string x1 = Fichier("X1_ddl_noe");
  // no mesh block in the legacy format; every output defines its variables
  EXPECT_EQ(x1.find("$MeshFormat"), std::string::npos);
  // Unlike the $NodeData format, increment 0 is written here too, with its own set of coordinate
  // variables.
  EXPECT_NE(x1.find("\n//------------------- increment 0 ----------------------------\n"), std::string::npos);
  EXPECT_NE(x1.find("\n//------------------- increment 3 ----------------------------\n"), std::string::npos);
  // node 8 of mesh 1 is (1, 1, 1), at t+dt (3, 3, 4); node 1 of mesh 2 is node 9
  EXPECT_NE(x1.find("\nZ8i3 = 4 ; Y8i3 = 3 ; X8i3 = 3 ; "), std::string::npos);
  // A variable name joins the axis, the node number in the whole collection and the increment.
  // Node 1 of barre starts at x = 5, so its moved x is 2 * 5 + 0 = 10.
  EXPECT_NE(x1.find("\nZ9i3 = 0 ; Y9i3 = 0 ; X9i3 = 10 ; "), std::string::npos);
  // the dof view is written at increment 0 too, with mesh 1's single element only
  EXPECT_EQ(Compte(x1, "View \"X1 incre= "), 2);
  // The mesh numbers its nodes row by row while Gmsh goes round each face, hence 1 2 4 3 then 5 6
  // 8 7. The values 2x + z in that order are 0 2 2 0 on the lower face and 1 3 3 1 on the upper
  // one.
  const std::string bloc = "\nSH(X1i3,Y1i3,Z1i3, X2i3,Y2i3,Z2i3, X4i3,Y4i3,Z4i3, X3i3,Y3i3,Z3i3, "
                           "X5i3,Y5i3,Z5i3, X6i3,Y6i3,Z6i3, X8i3,Y8i3,Z8i3, X7i3,Y7i3,Z7i3){0,2,2,0,1,3,3,1};";
  EXPECT_NE(x1.find("\n\n View \"X1 incre= 3\" { " + bloc + "\n }; "), std::string::npos) << x1;
  // One scalar hexahedron for each of the two outputs. The two elements of mesh 2 would bring the
  // count to 6.
  EXPECT_EQ(Compte(x1, "\nSH("), 2);
}

// -------------------------------------------------------------------------- read back by Gmsh

// Opens the files in Gmsh; one line per view: its name, its number of steps, then per
// non-empty step "step:number of values:first values...". For a list view the line gives
// the list counts.
std::string ParGmsh(const std::vector<std::string>& fichiers)
{
  // The script first asks for list data and turns to the data per step when there is none. For the
  // latter it prints only the first component of each node, so a tensor view shows its component
  // 11. Steps without values are left out of the line.
  RepertoireTemporaire::Ecrire("lit.py",
                               "import sys, gmsh\n"
                               "gmsh.initialize()\n"
                               "gmsh.option.setNumber('General.Terminal', 0)\n"
                               "for f in sys.argv[1:]:\n"
                               "    gmsh.merge(f)\n"
                               "for t in gmsh.view.getTags():\n"
                               "    i = gmsh.view.getIndex(t)\n"
                               "    n = int(gmsh.option.getNumber('View[%d].NbTimeStep' % i))\n"
                               "    out = [gmsh.option.getString('View[%d].Name' % i), str(n)]\n"
                               "    try:\n"
                               "        l = gmsh.view.getListData(t)\n"
                               "    except Exception:\n"
                               "        l = [[]]\n"
                               "    if len(l[0]):\n"
                               "        out += ['%s=%d:%s' % (l[0][k], l[1][k], ' '.join('%g' % x for x in l[2][k])) for k in range(len(l[0]))]\n"
                               "    else:\n"
                               "        for s in range(n):\n"
                               "            d = gmsh.view.getModelData(t, s)\n"
                               "            if len(d[1]):\n"
                               "                out.append('%d:%d:%s' % (s, len(d[1]), ' '.join('%g' % x[0] for x in d[2])))\n"
                               "    print('|'.join(out))\n"
                               "gmsh.finalize()\n");
  std::string commande = "/usr/bin/python3 lit.py";
  for (const std::string& f : fichiers) commande += " " + f;
  commande += " > lu.txt 2> lu_err.txt";
  // A macro that returns from the function cannot be used in one that returns a value, so a failed
  // run is recorded with the script's error text and the caller compares whatever was printed.
  EXPECT_EQ(std::system(commande.c_str()), 0) << Lire("lu_err.txt");
  return Lire("lu.txt");
}

TEST_F(VuesGmsh, GmshLitLesVuesNodeDataDeDeuxIncrements)
{
  // Without the module the test is skipped, not failed. The text of the files is still checked by
  // the tests that do not need Gmsh.
  if (!gmshtest::Disponible()) GTEST_SKIP() << "module Python gmsh absent: lecture par Gmsh non verifiee";
  ContraintesMaillage1();
  Choix(bloc_ddl);
  Visu(OrdreVisu::PREMIER_INCRE, 0);
  Visu(OrdreVisu::INCRE_COURANT, 1);
  Visu(OrdreVisu::DERNIER_INCRE, 2);
  // Called for its closing of the files. The returned text is not needed, because Gmsh reads the
  // files itself.
  Fichier("X1_ddl_noe");
  // The fields are the same at both increments because the nodes do not move between them. X2 is
  // 3y, so the cube gives 0 0 3 3 twice and barre, with three nodes per row, gives 0 0 0 3 3 3
  // twice. The stress shows the node numbers, then zeros.
  const std::string lu = ParGmsh({"calc_Gmsh/calc_X1_ddl_noe_Gmsh.pos", "calc_Gmsh/calc_X2_ddl_noe_Gmsh.pos",
                                  "calc_Gmsh/calc_CONTRAINTE_COURANTE_evolue_noe_Gmsh.pos"});
  // one view per file, two steps (increments 1 and 2 at the steps 0 and 1, none empty),
  // 20 values each
  EXPECT_EQ(lu,
            "X1|2|0:20:0 1 0 1 1 2 1 2 0 0 0 0 0 0 0 0 0 0 0 0|1:20:0 1 0 1 1 2 1 2 0 0 0 0 0 0 0 0 0 0 0 0\n"
            "X2|2|0:20:0 0 3 3 0 0 3 3 0 0 0 3 3 3 0 0 0 3 3 3|1:20:0 0 3 3 0 0 3 3 0 0 0 3 3 3 0 0 0 3 3 3\n"
            "CONTRAINTE_COURANTE|2|0:20:1 2 3 4 5 6 7 8 0 0 0 0 0 0 0 0 0 0 0 0|"
            "1:20:1 2 3 4 5 6 7 8 0 0 0 0 0 0 0 0 0 0 0 0\n");
}

TEST_F(VuesGmsh, GmshLitLesVuesDeLAncienFormat)
{
  if (!gmshtest::Disponible()) GTEST_SKIP() << "module Python gmsh absent: lecture par Gmsh non verifiee";
  Choix(bloc_ancien);
  Visu(OrdreVisu::PREMIER_INCRE, 0);
  Visu(OrdreVisu::DERNIER_INCRE, 3);
  Fichier("X1_ddl_noe");
  // Gmsh returns the eight x values, then the eight y, then the eight z, and last the values. As
  // the quantity drawn is the moved x, the last eight numbers repeat the first eight.
  const std::string lu = ParGmsh({"calc_Gmsh/calc_X1_ddl_noe_Gmsh.pos"});
  // one scalar hexahedron per view (the nodes were moved before increment 0 here): 24
  // coordinates then 8 values
  EXPECT_EQ(lu,
            "X1 incre= 0|1|SH=1:0 2 2 0 1 3 3 1 0 0 3 3 0 0 3 3 0 0 0 0 4 4 4 4 0 2 2 0 1 3 3 1\n"
            "X1 incre= 3|1|SH=1:0 2 2 0 1 3 3 1 0 0 3 3 0 0 3 3 0 0 0 0 4 4 4 4 0 2 2 0 1 3 3 1\n");
}

TEST_F(VuesGmsh, UnTableauDeScalairesDonneUneVueParEntree)
{
  // a table of three scalars at the nodes of mesh 1: entry e of node n is 10 e + n
  TypeQuelconque mises(CONTRAINTE_MISES, X1, Tab_Grandeur_scalaire_double(Tableau<double>(3, 0.)));
  List_io<TypeQuelconque> l;
  l.push_back(mises);
  Tableau<List_io<TypeQuelconque>*> t(2, nullptr);
  t(1) = &l;
  c.M().AjoutConteneurAuNoeud(1, List_io<Ddl_enum_etendu>(), t);
  for (int n = 1; n <= 8; ++n)
  {
    auto& g = dynamic_cast<Tab_Grandeur_scalaire_double&>(
        *c.M().Noeud_LesMaille(1, n).ModifGrandeur_quelconque(mises.EnuTypeQuelconque()).Grandeur_pointee());
    // Each number tells its origin: 23 is entry 2 at node 3. An exchange of entries or of nodes
    // would change the printed values.
    for (int e = 1; e <= 3; ++e) g(e) = 10 * e + n;
  }
  Choix("debut_isovaleur_Gmsh\n actif 1\n 1\n"
        " deb_list_GrandEvoluee_noeud CONTRAINTE_MISES fin_list_GrandEvoluee_noeud\n"
        "fin_isovaleur_Gmsh\nfin_fichier_commande_visu\n");
  ASSERT_EQ(iso.NomsGrandeurSortie(), (std::list<std::string>{"CONTRAINTE_MISES_evolue_noe"}));
  Visu(OrdreVisu::PREMIER_INCRE, 0);
  Visu(OrdreVisu::DERNIER_INCRE, 1);
  const std::string texte = Fichier("CONTRAINTE_MISES_evolue_noe");
  // The entry number is added to the view's name. The three views share the time 0 and the step 0,
  // because they belong to the same increment and not to three successive ones.
  for (int e = 1; e <= 3; ++e)
    EXPECT_NE(texte.find("\"CONTRAINTE_MISES_" + std::to_string(e) + "\"\n1 \n0\n3 \n0\n1\n20\n"), std::string::npos)
        << texte.substr(texte.find("$NodeData"));
  EXPECT_EQ(Compte(texte, "$NodeData"), 3);
  if (!gmshtest::Disponible()) GTEST_SKIP() << "module Python gmsh absent: lecture par Gmsh non verifiee";
  EXPECT_EQ(ParGmsh({"calc_Gmsh/calc_CONTRAINTE_MISES_evolue_noe_Gmsh.pos"}),
            "CONTRAINTE_MISES_1|1|0:20:11 12 13 14 15 16 17 18 0 0 0 0 0 0 0 0 0 0 0 0\n"
            "CONTRAINTE_MISES_2|1|0:20:21 22 23 24 25 26 27 28 0 0 0 0 0 0 0 0 0 0 0 0\n"
            "CONTRAINTE_MISES_3|1|0:20:31 32 33 34 35 36 37 38 0 0 0 0 0 0 0 0 0 0 0 0\n");
}

TEST_F(VuesGmsh, NomsEntreGuillemetsNettoyes)
{
  std::ostringstream s;
  // A quote would end the title too early, and a backslash or a line break would spoil the quoted
  // string, so each of them becomes an underscore.
  iso.EnteteView(s, 2, "a\"b\\c\nd", 0);
  EXPECT_EQ(s.str(), "\n\n View \"a_b_c_d incre= 2\" { ");
  std::ostringstream t;
  // With 0 as last argument the title holds no table number. Any reader of the legacy files can
  // tell the views of a table apart by the number added here.
  iso.EnteteView(t, 2, "V", 3);
  EXPECT_EQ(t.str(), "\n\n View \"V incre= 2,  NB tab  3\" { ");
}

// Mesh 2 holds a linear and a twenty-node hexahedron: the latter has no legacy view code.
class VuesGmshQuadratique : public VuesGmsh
{
 protected:
  std::unique_ptr<Element> proto;
  void Maillages() override
  {
    // The fixture owns the element that Choix_element returns and keeps it until the end of the
    // test. What its creation prints is captured and dropped.
    kvtest::CaptureCout([&] { proto.reset(Element::Choix_element(0, 0, HEXAEDRE, QUADRATIQUE, MECA_SOLIDE_DEFORMABLE, "")); });
    RepertoireTemporaire::Ecrire("a.kor", Kor_cube_hexa(1));
    std::ostringstream kor;
    kor << "nom_maillage mixte\nnoeuds\n28 NOEUDS\n";
    // The 28 nodes are 8 for the linear element and 20 for the quadratic one, with none shared.
    // They lie on one line, which is enough here because the test counts elements and does not
    // look at their shape.
    for (int n = 1; n <= 28; ++n) kor << n << " " << n << " " << 2 * n << " " << 0.5 * n << "\n";
    kor << "elements\n2 ELEMENTS\n1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n2 HEXAEDRE QUADRATIQUE";
    for (int n = 9; n <= 28; ++n) kor << " " << n;
    kor << "\n";
    RepertoireTemporaire::Ecrire("b.kor", kor.str());
  }
};

TEST_F(VuesGmshQuadratique, AncienFormatLaisseLesElementsSansCodeAvecUnAvertissement)
{
  Choix("debut_isovaleur_Gmsh\n actif 1\n ancien_format_ 1\n 1\n"
        " debut_tableau_ddl_aux_noeuds X1 fin_tableau_ddl_aux_noeuds\n"
        " debut_tableau_choix_var_ddl_aux_noeuds 0 fin_tableau_choix_var_ddl_aux_noeuds\n 2\n"
        " debut_tableau_ddl_aux_noeuds X1 fin_tableau_ddl_aux_noeuds\n"
        " debut_tableau_choix_var_ddl_aux_noeuds 0 fin_tableau_choix_var_ddl_aux_noeuds\n"
        "fin_isovaleur_Gmsh\nfin_fichier_commande_visu\n");
  Visu(OrdreVisu::PREMIER_INCRE, 0);
  const std::string console = Visu(OrdreVisu::DERNIER_INCRE, 1);
  // The count concerns this output alone, since the console of the first call was not kept. One
  // element lacks a code, hence one message.
  EXPECT_EQ(Compte(console, "sans type de vue Gmsh"), 1) << console;
  const std::string x1 = Fichier("X1_ddl_noe");
  // per view: the hexahedron of mesh 1 and the linear one of mesh 2
  EXPECT_EQ(Compte(x1, "\nSH("), 4);
  EXPECT_EQ(Compte(x1, "View \""), 2);
  if (!gmshtest::Disponible()) GTEST_SKIP() << "module Python gmsh absent: lecture par Gmsh non verifiee";
  const std::string lu = ParGmsh({"calc_Gmsh/calc_X1_ddl_noe_Gmsh.pos"});
  EXPECT_EQ(Compte(lu, "SH=2:"), 2) << lu;
}

TEST_F(VuesGmsh, PointsSansPasCalculeRienALIncrementZeroPuisUneVueAuxCountsExacts)
{
  // the elements have no computed step: their values at the points cannot be had
  Choix("debut_isovaleur_Gmsh\n actif 1\n 1\n"
        " debut_tableau_ddl_aux_elements EPS11 fin_tableau_ddl_aux_elements\n 2\n"
        " debut_tableau_ddl_aux_elements EPS11 fin_tableau_ddl_aux_elements\n"
        "fin_isovaleur_Gmsh\nfin_fichier_commande_visu\n");
  ASSERT_EQ(iso.NomsGrandeurSortie(), (std::list<std::string>{"EPS11_pti"}));
  // The count is taken first so that the check below sees only what increment 0 adds. The error
  // exit must not be reached there, since the point values are not needed yet.
  const int avant = Nombre_appels_Sortie();
  // nothing of the points is written at increment 0: nothing is computed there
  const std::string console0 = Visu(OrdreVisu::PREMIER_INCRE, 0);
  EXPECT_EQ(Nombre_appels_Sortie(), avant) << console0;
  EXPECT_EQ(console0.find("erreur dans le calcul"), std::string::npos) << console0;
  // From this increment on the point values are requested. The failed computation is reported on
  // the console, and the drawing still goes on to its end.
  const std::string console1 = Visu(OrdreVisu::DERNIER_INCRE, 1);
  EXPECT_NE(console1.find("\n erreur dans le calcul aux points d'integration, pour la sortie d'isovaleur "
                          " les fichiers de sortie seront errones "),
            std::string::npos)
      << console1;
  // the view is still complete: one line per node
  const std::string texte = Fichier("EPS11_pti");
  // The nodes keep the value 0, and the view announces 20 nodes and gives 20 lines. A shorter view
  // would make the file unreadable for the count it declares.
  EXPECT_NE(texte.find("\"EPS11\"\n1 \n0\n3 \n0\n1\n20\n1 0\n2 0\n"), std::string::npos) << texte;
  EXPECT_NE(texte.find("\n20 0\n$EndNodeData \n"), std::string::npos);
  if (!gmshtest::Disponible()) GTEST_SKIP() << "module Python gmsh absent: lecture par Gmsh non verifiee";
  EXPECT_EQ(ParGmsh({"calc_Gmsh/calc_EPS11_pti_Gmsh.pos"}), "EPS11|1|0:20:" + [] {
    std::string z;
    for (int i = 0; i < 20; ++i) z += i ? " 0" : "0";
    return z;
  }() + "\n");
}

// Node lines of the $NodeData view named nom (first one in the text): per line the node
// number then the values.
std::vector<std::vector<double> > LignesVue(const std::string& texte, const std::string& nom)
{
  std::vector<std::vector<double> > lignes;
  // The name is searched with its quotes and line ends, so that a name which is the beginning of
  // another one does not match it. An absent view gives an empty result, which the caller's size
  // check reports.
  const std::size_t debut = texte.find("\n\"" + nom + "\"\n");
  if (debut == std::string::npos) return lignes;
  std::istringstream s(texte.substr(debut));
  std::string ligne;
  // The text starts with a line end, so the eight reads consume an empty line, the name, the real
  // tag count, the time, the integer tag count, the step, the component count and the node count.
  // The next line is that of node 1.
  for (int i = 0; i < 8; ++i) std::getline(s, ligne);  // up to the node count
  while (std::getline(s, ligne) && ligne.find("$EndNodeData") == std::string::npos) lignes.push_back(Nombres(ligne));
  return lignes;
}

TEST_F(VuesGmsh, PointVecteurEtBaseAuxNoeudsParLeursComposantes)
{
  // at node n of mesh 1: the point (n, 2n, 3n), the vector of 5 components k n, the base
  // of unit vectors
  TypeQuelconque point(SIGMA_PRINCIPALES, X1, Grandeur_coordonnee(Coordonnee(3)));
  TypeQuelconque vecteur(STATISTIQUE, X1, Grandeur_Vecteur(5));
  TypeQuelconque base(REPERE_D_ANISOTROPIE, X1, Grandeur_BaseH(3, 3));
  List_io<TypeQuelconque> l;
  l.push_back(point);
  l.push_back(vecteur);
  l.push_back(base);
  Tableau<List_io<TypeQuelconque>*> t(2, nullptr);
  t(1) = &l;
  c.M().AjoutConteneurAuNoeud(1, List_io<Ddl_enum_etendu>(), t);
  for (int n = 1; n <= 8; ++n)
  {
    Noeud& noe = c.M().Noeud_LesMaille(1, n);
    Coordonnee& p = dynamic_cast<Grandeur_coordonnee&>(
        *noe.ModifGrandeur_quelconque(point.EnuTypeQuelconque()).Grandeur_pointee()).ConteneurCoordonnee();
    Vecteur& v = dynamic_cast<Grandeur_Vecteur&>(
        *noe.ModifGrandeur_quelconque(vecteur.EnuTypeQuelconque()).Grandeur_pointee()).ConteneurVecteur();
    // The base is left as created and is expected to hold the unit vectors. The point and the
    // vector are multiples of the node number, so each component can be traced to its node.
    for (int k = 1; k <= 3; ++k) p(k) = k * n;
    for (int k = 1; k <= 5; ++k) v(k) = k * n;
  }
  Choix("debut_isovaleur_Gmsh\n actif 1\n 1\n"
        " deb_list_GrandEvoluee_noeud SIGMA_PRINCIPALES STATISTIQUE REPERE_D_ANISOTROPIE fin_list_GrandEvoluee_noeud\n"
        "fin_isovaleur_Gmsh\nfin_fichier_commande_visu\n");
  ASSERT_EQ(iso.NomsGrandeurSortie().size(), 3u);
  Visu(OrdreVisu::PREMIER_INCRE, 0);
  Visu(OrdreVisu::DERNIER_INCRE, 1);
  // One closing is enough for the three files, which are then read directly.
  cvisu->lec->Fermeture_TousLesFichiersResultats_Gmsh();
  const std::string p = Lire("calc_Gmsh/calc_SIGMA_PRINCIPALES_evolue_noe_Gmsh.pos");
  const std::string v = Lire("calc_Gmsh/calc_STATISTIQUE_evolue_noe_Gmsh.pos");
  const std::string b = Lire("calc_Gmsh/calc_REPERE_D_ANISOTROPIE_evolue_noe_Gmsh.pos");
  struct Cas
  {
    std::string texte, vue;
    int compo;
    std::vector<double> noeud3, noeud9;
  };
  // The vector has 5 components but its view declares 6, so node 3 gives 3 6 9 12 15 and a final
  // 0. The base gives one view of 3 components per vector. Node 9 is the first of mesh 2 and shows
  // the zeros, as many as the view declares.
  const std::vector<Cas> cas = {{p, "SIGMA_PRINCIPALES", 3, {3, 3, 6, 9}, {9, 0, 0, 0}},
                                {v, "STATISTIQUE", 6, {3, 3, 6, 9, 12, 15, 0}, {9, 0, 0, 0, 0, 0, 0}},
                                {b, "REPERE_D_ANISOTROPIE_1", 3, {3, 1, 0, 0}, {9, 0, 0, 0}},
                                {b, "REPERE_D_ANISOTROPIE_2", 3, {3, 0, 1, 0}, {9, 0, 0, 0}},
                                {b, "REPERE_D_ANISOTROPIE_3", 3, {3, 0, 0, 1}, {9, 0, 0, 0}}};
  for (const Cas& k : cas)
  {
    EXPECT_NE(k.texte.find("\"" + k.vue + "\"\n1 \n0\n3 \n0\n" + std::to_string(k.compo) + "\n20\n"),
              std::string::npos)
        << k.vue;
    const auto lignes = LignesVue(k.texte, k.vue);
    ASSERT_EQ(lignes.size(), 20u) << k.vue;
    for (const auto& ligne : lignes) EXPECT_EQ(ligne.size(), static_cast<std::size_t>(k.compo + 1)) << k.vue;
    EXPECT_EQ(lignes[2], k.noeud3) << k.vue;
    EXPECT_EQ(lignes[8], k.noeud9) << k.vue;
  }
  if (!gmshtest::Disponible()) GTEST_SKIP() << "module Python gmsh absent: lecture par Gmsh non verifiee";
  const std::string lu = gmshtest::Lit({"calc_Gmsh/calc_SIGMA_PRINCIPALES_evolue_noe_Gmsh.pos",
                                        "calc_Gmsh/calc_STATISTIQUE_evolue_noe_Gmsh.pos",
                                        "calc_Gmsh/calc_REPERE_D_ANISOTROPIE_evolue_noe_Gmsh.pos"});
  EXPECT_EQ(lu.find("Error"), std::string::npos) << lu;
  // One view for the point, one for the vector and three for the base.
  EXPECT_NE(lu.find("vues 5\n"), std::string::npos) << lu;
}

TEST_F(VuesGmsh, AncienFormatVueDUnTenseurEtVueVidePourUnGenreNonGere)
{
  ContraintesMaillage1();
  Choix(bloc_ancien);
  Visu(OrdreVisu::PREMIER_INCRE, 0);
  // One list of flags per mesh, with a single quantity in each: chosen on mesh 1, not on mesh 2.
  // The two elements of mesh 2 must therefore not appear in the text.
  Tableau<List_io<bool> > choisi(2);
  choisi(1).push_back(true);
  choisi(2).push_back(false);
  const TypeQuelconque_enum_etendu sig = TypeQuelconque(CONTRAINTE_COURANTE).EnuTypeQuelconque();
  std::ostringstream s;
  iso.SortirUneViewTypeQuelconque_old_format(s, sig, TYPE_SIMPLE, 0, choisi, 2, tab_mail, TENSEURHH, &c.M(), 4);
  const std::string texte = s.str();
  // the hexahedron of mesh 1 only, its 8 nodes in Gmsh order with 9 values each
  ASSERT_EQ(texte.rfind("\n\n View \"CONTRAINTE_COURANTE incre= 4\" { \nTH(X1i4,Y1i4,Z1i4, X2i4,", 0), 0u) << texte;
  EXPECT_EQ(Compte(texte, "\nTH("), 1);
  // The values lie between the brace that follows the coordinates and the next closing brace. The
  // 2 removes the two characters of the opening mark from the start and from the length.
  const std::string valeurs = texte.substr(texte.find("){") + 2, texte.find("};") - texte.find("){") - 2);
  const std::vector<double> v = Nombres(valeurs);
  ASSERT_EQ(v.size(), 72u) << valeurs;
  // The values must follow the same node order as the coordinates. Since component 11 is the node
  // number, the first number of each group of nine shows directly which node was written.
  const int ordre[8] = {1, 2, 4, 3, 5, 6, 8, 7};
  for (int j = 0; j < 8; ++j)
    EXPECT_EQ(std::vector<double>(v.begin() + 9 * j, v.begin() + 9 * j + 9),
              (std::vector<double>{double(ordre[j]), 1, 0, 1, 2, 0, 0, 0, 0}))
        << "noeud " << ordre[j];
  EXPECT_EQ(texte.substr(texte.size() - 5), "\n }; ");
  // a kind without legacy view code: a message, and the view is closed empty
  std::ostringstream vide;
  const std::string console = kvtest::CaptureCout([&] {
    iso.SortirUneViewTypeQuelconque_old_format(vide, sig, TYPE_SIMPLE, 0, choisi, 2, tab_mail, VECTEUR, &c.M(), 4);
  });
  EXPECT_NE(console.find("n'est pas gere par gmsh"), std::string::npos);
  // The header is written before the kind is found to have no code, so the view has to be closed
  // all the same, otherwise the rest of the file could not be parsed.
  EXPECT_EQ(vide.str(), "\n\n View \"CONTRAINTE_COURANTE incre= 4\" { \n }; ");
}

TEST_F(VuesGmsh, UneSecondePasseRecommenceSesFichiers)
{
  Choix(bloc_ddl);
  Visu(OrdreVisu::PREMIER_INCRE, 0);
  Visu(OrdreVisu::DERNIER_INCRE, 1);
  // the next interactive pass closes the files and opens them afresh
  cvisu->lec->Fermeture_TousLesFichiersResultats_Gmsh();
  // Reopening starts each file from empty, so the mesh and the views of the first pass are gone.
  // The order must then write the mesh again and restart its step count, though it is the same
  // object.
  cvisu->lec->Ouverture_fichier_resultat_Gmsh(iso.NomsGrandeurSortie());
  Visu(OrdreVisu::PREMIER_INCRE, 0);
  Visu(OrdreVisu::DERNIER_INCRE, 2);
  const std::string x2 = Fichier("X2_ddl_noe");
  EXPECT_EQ(Compte(x2, "$Nodes"), 1);
  // the reopened file starts its steps again at 0
  EXPECT_EQ(Compte(x2, "$NodeData"), 1);
  // Increment 2 is the first one with a view in this pass, so it takes step 0 and not the step
  // that would follow the first pass.
  EXPECT_NE(x2.find("\n3 \n0\n1\n20\n"), std::string::npos);
}

TEST_F(VuesGmsh, AncienFormatCoordonneesAvecPseudoHomothetieDuMaillage)
{
  // mesh 1 scaled by 2 along x about the origin; mesh 2 left as it is
  Choix(bloc_ancien,
        "debut_maillage_initial\n actif 1\n pseudo-homothetie_sur_les_maillages_ 1\n"
        " maillage_ 1\n pseudo-homothetie_ 1\n centre_homothetie_ Coordonnee dim= 3 0 0 0\n"
        " fact_mult_ Coordonnee dim= 3 2 1 1\n maillage_ 2\n pseudo-homothetie_ 0\n"
        " visualisation_references_sur_les_maillages_ 1\nfin_maillage_initial\n");
  // Stops the test if the settings were not taken, since the coordinates below would then differ
  // for another reason.
  ASSERT_TRUE(mail.Considerer_homothetie());
  Visu(OrdreVisu::PREMIER_INCRE, 0);
  Visu(OrdreVisu::DERNIER_INCRE, 3);
  // For node 8 the x coordinate is 2 * 1 + 2 = 4. Scaling the moved position instead would give 2
  // * 3 = 6, so the expected text tells the two apart. The factors along y and z are 1, which
  // leaves 3 and 4.
  const std::string x1 = Fichier("X1_ddl_noe");
  // node 8: initial (1, 1, 1), at t+dt (3, 3, 4): the initial shape is scaled, the
  // displacement (2, 2, 3) added as it is
  EXPECT_NE(x1.find("\nZ8i3 = 4 ; Y8i3 = 3 ; X8i3 = 4 ; "), std::string::npos) << x1;
  EXPECT_NE(x1.find("\nZ9i3 = 0 ; Y9i3 = 0 ; X9i3 = 10 ; "), std::string::npos);
}

TEST_F(VuesGmsh, ParLeGestionnaireRejouantLeCVisuLesFichiersSontLusParGmsh)
{
  // the replay road of the .CVisu file, through the manager and its seven orders
  ContraintesMaillage1();
  // The block is placed behind the manager's start keyword, because here the manager reads the
  // text and passes it on to its orders.
  CVisuLu cv(std::string("debut_visualisation_Gmsh\n") + bloc_ddl, false);
  Visualisation_Gmsh g(cv.lec.get());
  std::list<int> dispo{0, 1, 2};
  Console([&] {
    g.List_increment_disponible(dispo);
    g.List_maillage_disponible(2);
    g.List_balaie_init(dispo);
    // The manager is initialised once per available increment before the block is read. 0 is given
    // as the first increment, 2 as the last and 1 as a current one, and the drawing loop below
    // repeats the same kinds.
    for (int e : dispo)
      g.Initialisation(&c.para, &c.M(), &c.refs, nullptr, nullptr, nullptr, nullptr, &contacts, nullptr,
                       e == 0 ? OrdreVisu::PREMIER_INCRE : (e == 2 ? OrdreVisu::DERNIER_INCRE : OrdreVisu::INCRE_COURANT),
                       e, globales, vecteurs, false);
    g.Lecture_parametres_OrdreVisu(*cv.lec);
  });
  ASSERT_TRUE(g.Visu_Gmsh_valide());
  UtilLecture& lec = *cv.lec;
  Console([&] {
    lec.Ouverture_fichier_initial_Gmsh();
    lec.CreationRepertoireResultat();
    // The names come from the manager, so the file of each quantity chosen in the block exists
    // before drawing starts. The opening context follows, once the files can receive their header.
    lec.Ouverture_fichier_resultat_Gmsh(g.NomsTousLesGrandeursSortie());
    g.Contexte_debut_visualisation();
    for (int e : dispo)
      g.Visu(&c.para, &c.M(), &c.refs, nullptr, nullptr, nullptr, nullptr, &contacts, nullptr,
             e == 0 ? OrdreVisu::PREMIER_INCRE : (e == 2 ? OrdreVisu::DERNIER_INCRE : OrdreVisu::INCRE_COURANT), e,
             globales, vecteurs);
    g.Contexte_fin_visualisation();
  });
  lec.Fermeture_TousLesFichiersResultats_Gmsh();
  lec.Fermeture_fichier_initial_Gmsh();
  for (const std::string nom : {"X1_ddl_noe", "X2_ddl_noe", "CONTRAINTE_COURANTE_evolue_noe"})
  {
    const std::string texte = Lire("calc_Gmsh/calc_" + nom + "_Gmsh.pos");
    // The header has to be at the very start of the file. In the fixture Choix writes it, while
    // here it comes from the manager.
    EXPECT_EQ(texte.rfind("$MeshFormat \n2.2 0 8 \n", 0), 0u) << nom;
    EXPECT_EQ(Compte(texte, "$Nodes"), 1) << nom;
    EXPECT_EQ(Compte(texte, "$NodeData"), 2) << nom;
    // A missing module skips the rest of this turn only, so the text of the remaining files is
    // still checked.
    if (!gmshtest::Disponible()) continue;
    const std::string lu = gmshtest::Lit({"calc_Gmsh/calc_" + nom + "_Gmsh.pos"});
    EXPECT_EQ(lu.find("Error"), std::string::npos) << lu;
    // The cube and barre give 8 + 12 = 20 nodes and 1 + 2 = 3 elements, a sign that both meshes
    // were merged into the file's single mesh.
    EXPECT_NE(lu.find("noeuds 20\nelements 3\n"), std::string::npos) << lu;
    // increments 1 and 2, steps 0 and 1: no step without values
    EXPECT_NE(lu.find("vues 1\npas 2\n"), std::string::npos) << lu;
  }
}

}  // namespace

// Heap bytes in use, from the sanitizer runtime when the tests run under it.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

// The running output draws every increment through the same order: its storage stays the
// same from one drawn increment to the next.
class VuesGmshFilDuCalcul : public VuesGmsh
{
 protected:
  // Bytes in use after 5 and after 105 drawn increments of the block.
  std::pair<size_t, size_t> Memoire(const char* bloc)
  {
    ContraintesMaillage1();
    Choix(bloc);
    Visu(OrdreVisu::PREMIER_INCRE, 0);
    // Each turn initialises the order again and then draws, as an output during the computation
    // does. Both steps are in the loop because either could add to the stored lists.
    auto dessine = [&](int k) {
      Console([&] {
        iso.Initialisation(&c.para, &c.M(), &c.refs, nullptr, nullptr, nullptr, nullptr, &contacts, nullptr,
                           OrdreVisu::PREMIER_INCRE, k, globales, vecteurs, true);
      });
      Visu(OrdreVisu::DERNIER_INCRE, k);
    };
    // The first five increments let buffers and lists reach their working size. The measure starts
    // after them, so that one-time allocations do not count as growth.
    for (int k = 1; k <= 5; ++k) dessine(k);
    const size_t avant = __sanitizer_get_current_allocated_bytes();
    for (int k = 6; k <= 105; ++k) dessine(k);
    return {avant, __sanitizer_get_current_allocated_bytes()};
  }
};

TEST_F(VuesGmshFilDuCalcul, MemoireBorneeAuFormatNodeData)
{
  // The function is declared weak, so its address is null when the runtime is not linked in. This
  // test has to come before Memoire, which calls the function without checking.
  if (__sanitizer_get_current_allocated_bytes == nullptr) GTEST_SKIP() << "sans le runtime du sanitizer";
  const auto m = Memoire(bloc_ddl);
  // Equality is exact: with a hundred increments between the two measures, even a few bytes kept
  // per increment would make them differ.
  EXPECT_EQ(m.second, m.first);
}

TEST_F(VuesGmshFilDuCalcul, MemoireBorneeAuFormatAncien)
{
  if (__sanitizer_get_current_allocated_bytes == nullptr) GTEST_SKIP() << "sans le runtime du sanitizer";
  // The legacy format takes another path, with coordinate variables written at each output, so it
  // is measured separately.
  const auto m = Memoire(bloc_ancien);
  EXPECT_EQ(m.second, m.first);
}

}  // namespace
