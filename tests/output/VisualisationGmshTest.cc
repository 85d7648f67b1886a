// The Gmsh manager and its deformed-shape order: menu, drawing passes, file heads, the
// .CVisu blocks, and the files read back by Gmsh.

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "CVisuLu.h"
#include "GmshLecteur.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "SortiesEssai.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "nodes/Ddl.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "output/gmsh/Deformees_Gmsh.h"
#include "output/gmsh/Isovaleurs_Gmsh.h"
#include "output/gmsh/Mail_initiale_Gmsh.h"
#include "output/gmsh/Visualisation_Gmsh.h"
#include "quantities/TypeQuelconque.h"

namespace {

// One hexahedron, moved by (0.5 x, 0, 0), drawn by a manager as the drivers do.
class GestionGmsh : public ::testing::Test
{
 protected:
  Calcul c;
  std::unique_ptr<Visualisation_Gmsh> g;
  std::map<std::string, const double*> grandeurs;
  List_io<TypeQuelconque> vecteurs;
  std::list<int> dispo{0, 1};

  void SetUp() override { Monte(Barre("cube", 1, 0.)); }
  // Reads the mesh, lets avant_tdt add degrees of freedom to the nodes, moves the nodes
  // and initialises the manager.
  void Monte(const std::string& kor, const std::function<void(Noeud&)>& avant_tdt = nullptr)
  {
    RepertoireTemporaire::Ecrire("cube.kor", kor);
    RepertoireTemporaire::Ecrire("cube.lis", "\n");
    kvtest::CaptureCout([&] { c.Lit("< cube.kor\n< cube.lis\nTYPE_DE_CALCUL\n"); });
    if (avant_tdt)
      for (int n = 1; n <= c.mails->Nombre_noeud(1); ++n)
        avant_tdt(c.mails->Noeud_LesMaille(1, n));
    c.mails->Travail_tdt();
    for (int n = 1; n <= c.mails->Nombre_noeud(1); ++n)
    {
      Noeud& no = c.mails->Noeud_LesMaille(1, n);
      const Coordonnee& x = no.Coord0();
      no.Change_coord2(Coordonnee(1.5 * x(1), x(2), x(3)));
    }
    g = std::make_unique<Visualisation_Gmsh>(c.lec.get());
    g->List_increment_disponible(dispo);
    g->List_maillage_disponible(1);
    g->List_balaie_init(dispo);
    kvtest::CaptureCout([&] {
      for (int e : dispo)
        g->Initialisation(&c.para, c.mails.get(), &c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          e == 0 ? OrdreVisu::PREMIER_INCRE : OrdreVisu::DERNIER_INCRE, e, grandeurs, vecteurs,
                          false);
    });
  }
  // Opens the files of the list of names, writes the heads, draws increments 0 and 1.
  std::string Dessine()
  {
    return kvtest::CaptureCout([&] {
      c.lec->Ouverture_fichier_initial_Gmsh();
      c.lec->CreationRepertoireResultat();
      c.lec->Ouverture_fichier_resultat_Gmsh(g->NomsTousLesGrandeursSortie());
      g->Contexte_debut_visualisation();
      g->Visu(&c.para, c.mails.get(), &c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
              OrdreVisu::PREMIER_INCRE, 0, grandeurs, vecteurs);
      g->Visu(&c.para, c.mails.get(), &c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
              OrdreVisu::PREMIER_INCRE, 1, grandeurs, vecteurs);
      g->Contexte_fin_visualisation();
    });
  }
  int Menu(const std::string& reponses)
  {
    kvtest::CinScript script(reponses);
    int r = 0;
    kvtest::CaptureCout([&] { r = g->OrdresPossible(); });
    return r;
  }
  void Ferme()
  {
    c.lec->Fermeture_fichier_initial_Gmsh();
    c.lec->Fermeture_TousLesFichiersResultats_Gmsh();
  }
};

TEST_F(GestionGmsh, PassesDeDessinTetesUniquesEtFichiersRepartantAZero)
{
  // the deformed shape with velocity output (the menu offers no velocity without V1: the
  // deformed shape is taken with its defaults)
  EXPECT_EQ(Menu("de\no\nvisu\n"), 0);
  EXPECT_TRUE(g->Visu_Gmsh_valide());
  EXPECT_EQ(g->NomsTousLesGrandeursSortie(), (std::list<std::string>{"deplace"}));
  // the first drawn increment is not 0 here, so its kind is PREMIER_INCRE again
  Dessine();
  Ferme();
  const std::string msh = Contenu("calc_Gmsh.msh");
  const std::string pos = Contenu("calc_Gmsh/calc_deplace_Gmsh.pos");
  EXPECT_EQ(msh.rfind("$MeshFormat \n2.2 0 8 \n$EndMeshFormat \n \n // ----", 0), 0u) << msh;
  EXPECT_EQ(Compte(msh, "$MeshFormat"), 1);
  EXPECT_EQ(Compte(msh, "$Nodes"), 1);
  EXPECT_NE(msh.find("//  Visualisation elements finis : Korvel++ V" + ParaGlob::NbVersion()), std::string::npos);
  EXPECT_EQ(Compte(pos, "$MeshFormat"), 1);
  EXPECT_EQ(Compte(pos, "$Nodes"), 1);
  EXPECT_EQ(Compte(pos, "$NodeData"), 1);
  EXPECT_NE(pos.find("\n // grandeur visualisee: deplace\n // "), std::string::npos);
  // node 2 at (1, 0, 0) moved to (1.5, 0, 0)
  EXPECT_NE(pos.find("\n2 0.5 0 0 \n"), std::string::npos) << pos;
  EXPECT_NE(pos.find("\n1 0 0 0 \n"), std::string::npos) << pos;
  // a second pass of the same session starts the files afresh
  EXPECT_EQ(Menu("visu\n"), 0);
  Dessine();
  Ferme();
  EXPECT_EQ(Contenu("calc_Gmsh.msh"), msh);
  EXPECT_EQ(Contenu("calc_Gmsh/calc_deplace_Gmsh.pos"), pos);
  // the end of the input ends the session
  EXPECT_EQ(Menu(""), -1);
  if (!gmshtest::Disponible())
    GTEST_SKIP() << "module Python gmsh absent";
  // the mesh file with its two reference views (E_tout, N_tout), and the result file
  // with its own mesh block and the view of increment 1
  std::string lu = gmshtest::Lit({"calc_Gmsh.msh"});
  EXPECT_EQ(lu.find("Error"), std::string::npos) << lu;
  EXPECT_NE(lu.find("noeuds 8\nelements 9\ngroupes 2\nvues 2\n"), std::string::npos) << lu;
  lu = gmshtest::Lit({"calc_Gmsh/calc_deplace_Gmsh.pos"});
  EXPECT_EQ(lu.find("Error"), std::string::npos) << lu;
  // (Gmsh counts the steps up to the time step tag: increment 1 is step 0, the only one)
  EXPECT_NE(lu.find("noeuds 8\nelements 1\ngroupes 1\nvues 1\npas 1\n"), std::string::npos) << lu;
}

TEST_F(GestionGmsh, UnSecondAlgorithmeDuMemeCalculContinueLesFichiersSansSecondeTete)
{
  // the two sub-algorithms of a combined calculation: each has its manager, both draw
  // into the files of the run, which stay open between them
  EXPECT_EQ(Menu("de\no\nvisu\n"), 0);
  Dessine();
  std::unique_ptr<Visualisation_Gmsh> premier = std::move(g);
  g = std::make_unique<Visualisation_Gmsh>(c.lec.get());
  g->List_increment_disponible(dispo);
  g->List_maillage_disponible(1);
  g->List_balaie_init(dispo);
  // the second manager's deformed shape chosen without its menu, which would close the files
  {
    kvtest::CinScript script("o\n");
    kvtest::CaptureCout([&] { g->Deformees().ChoixOrdre(); });
  }
  kvtest::CaptureCout([&] {
    g->Initialisation(&c.para, c.mails.get(), &c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      OrdreVisu::PREMIER_INCRE, 0, grandeurs, vecteurs, false);
  });
  ASSERT_EQ(g->NomsTousLesGrandeursSortie(), (std::list<std::string>{"deplace"}));
  Dessine();
  Ferme();
  const std::string msh = Contenu("calc_Gmsh.msh");
  const std::string pos = Contenu("calc_Gmsh/calc_deplace_Gmsh.pos");
  EXPECT_EQ(Compte(msh, "$MeshFormat"), 1) << msh;
  EXPECT_EQ(Compte(msh, "$Nodes"), 1);
  EXPECT_EQ(Compte(msh, "Visualisation elements finis"), 1);
  EXPECT_EQ(Compte(pos, "$MeshFormat"), 1) << pos;
  EXPECT_EQ(Compte(pos, "$Nodes"), 1);
  EXPECT_EQ(Compte(pos, "grandeur visualisee"), 1);
  // one view per drawing of increment 1, both after the single mesh block, the second
  // algorithm's going on with the next step of the view
  EXPECT_EQ(Compte(pos, "$NodeData"), 2);
  EXPECT_EQ(Compte(pos, "\n3 \n0\n3\n8"), 1) << pos;
  EXPECT_EQ(Compte(pos, "\n3 \n1\n3\n8"), 1) << pos;
  EXPECT_LT(pos.find("$EndElements"), pos.find("$NodeData"));
  // a new output afterwards (the menu closes the files) starts them afresh, with one head
  EXPECT_EQ(Menu("visu\n"), 0);
  Dessine();
  Ferme();
  EXPECT_EQ(Compte(Contenu("calc_Gmsh/calc_deplace_Gmsh.pos"), "$MeshFormat"), 1);
  EXPECT_EQ(Compte(Contenu("calc_Gmsh/calc_deplace_Gmsh.pos"), "$NodeData"), 1);
  if (!gmshtest::Disponible())
    GTEST_SKIP() << "module Python gmsh absent";
  const std::string lu = gmshtest::Lit({"calc_Gmsh.msh"});
  EXPECT_EQ(lu.find("Error"), std::string::npos) << lu;
}

TEST_F(GestionGmsh, MenuOrdresEtReponses)
{
  EXPECT_EQ(g->Existe(""), nullptr);
  EXPECT_EQ(g->Existe("xyz"), nullptr);
  // matched by substring in list order after lower-casing: "DEF" holds "de" and "f"
  EXPECT_EQ(g->Existe("DEF"), &g->Deformees());
  EXPECT_EQ(g->Existe("mi"), &g->MailInitial());
  const std::string menu = kvtest::CaptureCout([&] { g->Affiche_options(); });
  EXPECT_EQ(menu.rfind(std::string(58, '-') + "\n \n.................................maillage initiale:         mi", 0),
            0u)
      << menu;
  EXPECT_NE(menu.find("\n.............arret de la visualisation interactive:          f\n reponse ? "),
            std::string::npos)
      << menu;
  kvtest::CinScript script("zz\nf\n");
  const std::string s = kvtest::CaptureCout([&] { EXPECT_EQ(g->OrdresPossible(), -1); });
  EXPECT_NE(s.find("\n ordre non connu !!, verifiez votre demande \n"), std::string::npos);
}

TEST_F(GestionGmsh, SansNomNiFichierResultatSeulLeMaillageEstEcrit)
{
  // the deformed shape inactive: its file, opened, receives only its head
  EXPECT_EQ(Menu("visu\n"), 0);
  const std::string sortie = Dessine();
  Ferme();
  EXPECT_NE(Contenu("calc_Gmsh.msh").find("$Elements"), std::string::npos);
  const std::string pos = Contenu("calc_Gmsh/calc_deplace_Gmsh.pos");
  EXPECT_EQ(pos.find("$Nodes"), std::string::npos);
  EXPECT_EQ(sortie.find("warning"), std::string::npos) << sortie;
}

TEST_F(GestionGmsh, FormatAncienEnTeteEtVueEnListe)
{
  CVisuLu cv("debut_visualisation_Gmsh\n debut_isovaleur_Gmsh\n actif 0\n ancien_format_ 1\n fin_isovaleur_Gmsh\n"
             " debut_deformee\n actif 1\n fin_deformee\nfin_visualisation_Gmsh\nfin_fichier_commande_visu\n",
             false);
  const std::string lu = kvtest::CaptureCout([&] { g->Lecture_parametres_OrdreVisu(*cv.lec); });
  ASSERT_TRUE(g->Isovaleurs().Use_hold_gmsh_format()) << lu;
  ASSERT_TRUE(g->Visu_Gmsh_valide());
  Dessine();
  Ferme();
  const std::string msh = Contenu("calc_Gmsh.msh");
  EXPECT_EQ(msh.rfind("$MeshFormat \n2.0 0 8 \n$EndMeshFormat \n ", 0), 0u);
  const std::string pos = Contenu("calc_Gmsh/calc_deplace_Gmsh.pos");
  EXPECT_EQ(pos.find("$MeshFormat"), std::string::npos);
  EXPECT_EQ(pos.rfind("// Gmsh Post Results File pour la version > 2.0 \n", 0), 0u);
  EXPECT_EQ(pos.find("$Nodes"), std::string::npos);
  EXPECT_NE(pos.find("\n//------------------- increment 1 ----------------------------\n"), std::string::npos);
  // one hexahedron: the vector code of code 5 and its 8 nodes in Gmsh order, then the
  // displacements (node 2 moved by 0.5 along x)
  EXPECT_NE(pos.find("\nVH(X1i1,Y1i1,Z1i1, X2i1,Y2i1,Z2i1, "), std::string::npos) << pos;
  EXPECT_NE(pos.find("){0, 0, 0, 0.5, 0, 0, "), std::string::npos) << pos;
  if (!gmshtest::Disponible())
    GTEST_SKIP() << "module Python gmsh absent";
  const std::string l = gmshtest::Lit({"calc_Gmsh.msh", "calc_Gmsh/calc_deplace_Gmsh.pos"});
  EXPECT_EQ(l.find("Error"), std::string::npos) << l;
  // the two reference views of the mesh file and the list view
  EXPECT_NE(l.find("noeuds 8\n"), std::string::npos) << l;
  EXPECT_NE(l.find("vues 3\n"), std::string::npos) << l;
}

// ------------------------------------------------------------------ .CVisu block of the manager

TEST_F(GestionGmsh, BlocEcritSeulementValideEtRelu)
{
  CVisuLu cv("suite", false);
  cv.Ecrire();
  g->Ecriture_parametres_OrdreVisu(*cv.lec);
  EXPECT_EQ(cv.Relire(), "");  // not validated: nothing, not even the comments
  cv.Relecture(
      "debut_visualisation_Gmsh\n debut_deformee\n actif 1\n deb_list_alerte\n -1 2 a\n 0 5 b\n fin_list_alerte\n"
      " avec_vitesse= 1 avec_acceleration= 0\n fin_deformee\n"
      " debut_maillage_initial\n actif 1\n visualisation_references_sur_les_maillages_ 0\n fin_maillage_initial\n"
      "fin_visualisation_Gmsh\nfin_fichier_commande_visu\n");
  EXPECT_EQ(kvtest::CaptureCout([&] { g->Lecture_parametres_OrdreVisu(*cv.lec); }), "");
  EXPECT_EQ(cv.lec->ligne_filtree_CVisu, "fin_fichier_commande_visu");
  EXPECT_TRUE(g->Visu_Gmsh_valide());
  EXPECT_EQ(g->Deformees().Noms_alertes(), (std::list<std::string>{"a", "b"}));
  EXPECT_EQ(g->MailInitial().Mode_references(), 0);
  // the reading rebuilds the names: velocity output on
  EXPECT_EQ(g->NomsTousLesGrandeursSortie(), (std::list<std::string>{"deplace", "vitesse"}));
  cv.Ecrire();
  g->Ecriture_parametres_OrdreVisu(*cv.lec);
  const std::string ecrit = cv.Relire();
  EXPECT_NE(ecrit.find("\n debut_visualisation_Gmsh \n"), std::string::npos);
  EXPECT_NE(ecrit.find("\n deb_list_alerte \n-1 2 a \n0 5 b \n fin_list_alerte  \n avec_vitesse= 1 avec_acceleration= 0 "),
            std::string::npos)
      << ecrit;
  EXPECT_LT(ecrit.find("debut_maillage_initial"), ecrit.find("debut_isovaleur_Gmsh"));
  EXPECT_LT(ecrit.find("debut_isovaleur_Gmsh"), ecrit.find("debut_deformee"));
  EXPECT_LT(ecrit.find("debut_deformee"), ecrit.find("debut_list_increment"));
  EXPECT_LT(ecrit.find("debut_list_increment"), ecrit.find("debut_choix_maillage"));
  EXPECT_NE(ecrit.find("\n fin_visualisation_Gmsh\n #  ====="), std::string::npos);
  // read back by a new manager and written again: the same text
  Visualisation_Gmsh autre(c.lec.get());
  autre.List_increment_disponible(dispo);
  autre.List_maillage_disponible(1);
  kvtest::CaptureCout([&] {
    autre.Initialisation(&c.para, c.mails.get(), &c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         OrdreVisu::PREMIER_INCRE, 0, grandeurs, vecteurs, false);
  });
  cv.Relecture(ecrit + "\nfin_fichier_commande_visu\n");
  EXPECT_EQ(kvtest::CaptureCout([&] { autre.Lecture_parametres_OrdreVisu(*cv.lec); }), "");
  cv.Ecrire();
  autre.Ecriture_parametres_OrdreVisu(*cv.lec);
  EXPECT_EQ(cv.Relire(), ecrit);
}

TEST_F(GestionGmsh, ErreursDuBlocDuGestionnaire)
{
  const int appels = Nombre_appels_Sortie();
  // an unknown record is passed over with a warning, the block goes on
  CVisuLu cv("debut_visualisation_Gmsh\n inconnu 3\n debut_deformee\n actif 1\n avec_vitesse= 1 avec_acceleration= 1\n"
             " fin_deformee\nfin_visualisation_Gmsh\nsuite\n",
             false);
  std::string s = kvtest::CaptureCout([&] { g->Lecture_parametres_OrdreVisu(*cv.lec); });
  EXPECT_NE(s.find("enregistrement non reconnu dans le bloc debut_visualisation_Gmsh : inconnu 3"), std::string::npos);
  EXPECT_EQ(cv.lec->ligne_filtree_CVisu, "suite");
  EXPECT_EQ(g->NomsTousLesGrandeursSortie(), (std::list<std::string>{"deplace", "vitesse", "acceleration"}));
  // a block without its end keyword ends at the end of the command file, left to the caller
  cv.Relecture("debut_visualisation_Gmsh\n debut_deformee\n actif 1\n fin_deformee\nfin_fichier_commande_visu\n");
  s = kvtest::CaptureCout([&] { g->Lecture_parametres_OrdreVisu(*cv.lec); });
  EXPECT_NE(s.find("sans le mot cle fin_visualisation_Gmsh"), std::string::npos) << s;
  EXPECT_EQ(cv.lec->ligne_filtree_CVisu, "fin_fichier_commande_visu");
  // the end of the file inside the block: not validated
  cv.Relecture("debut_visualisation_Gmsh\n debut_deformee\n actif 1\n");
  s = kvtest::CaptureCout([&] { g->Lecture_parametres_OrdreVisu(*cv.lec); });
  EXPECT_NE(s.find("\n Erreur en lecture de la visualisation Gmsh a partir d'un fichier .CVisu,"
                   " la visualisation Gmsh n'est pas validee !! "),
            std::string::npos)
      << s;
  EXPECT_FALSE(g->Visu_Gmsh_valide());
  // the keyword not first on its record
  cv.Relecture("x debut_visualisation_Gmsh\nsuite\n");
  s = kvtest::CaptureCout([&] { g->Lecture_parametres_OrdreVisu(*cv.lec); });
  EXPECT_NE(s.find(" le premier enregistrement doit etre le mot clef: debut_visualisation_Gmsh "), std::string::npos);
  EXPECT_EQ(cv.lec->ligne_filtree_CVisu, "suite");
  EXPECT_EQ(Nombre_appels_Sortie(), appels);
}

TEST_F(GestionGmsh, AlertesDeLaDeformee)
{
  Deformees_Gmsh& d = g->Deformees();
  CVisuLu cv("debut_deformee\n actif 1\n deb_list_alerte\n -1 2 a\n 0 5 a\n 3 4 b\n fin_list_alerte\n fin_deformee\n"
             "suite\n",
             false);
  std::string s = kvtest::CaptureCout([&] { d.Lecture_parametres_OrdreVisu(*cv.lec); });
  EXPECT_NE(s.find("\n lecture d'une alerte ( 0 ) errone ! on n'en tiens pas compte"), std::string::npos) << s;
  EXPECT_EQ(d.Noms_alertes(), (std::list<std::string>{"a", "b"}));
  EXPECT_EQ(d.Liste_alertes().back().deux, 4.);
  EXPECT_TRUE(d.Actif());
  // a bound that is not a number: message, the alerts kept from before
  cv.Relecture("debut_deformee\n actif 1\n deb_list_alerte\n 1 x c\n fin_list_alerte\n fin_deformee\nsuite\n");
  s = kvtest::CaptureCout([&] { d.Lecture_parametres_OrdreVisu(*cv.lec); });
  EXPECT_NE(s.find("\n lecture d'une alerte ( 1 x ) : on attendait deux bornes reelles puis un nom "), std::string::npos)
      << s;
  EXPECT_EQ(d.Noms_alertes(), (std::list<std::string>{"a", "b"}));
  // a bad flag: message, the alerts kept from before
  cv.Relecture("debut_deformee\n actif 1\n deb_list_alerte\n 1 2 c\n fin_list_alerte\n avec_vitesse= 7 avec_acceleration= 0\n"
               " fin_deformee\nsuite\n");
  s = kvtest::CaptureCout([&] { d.Lecture_parametres_OrdreVisu(*cv.lec); });
  EXPECT_NE(s.find("\n Erreur en lecture des parametres de deformee a partir d'un fichier .CVisu,"), std::string::npos);
  EXPECT_EQ(d.Noms_alertes(), (std::list<std::string>{"a", "b"}));
  EXPECT_EQ(d.Nom_Vitesse(), nullptr);
  // the menu lists every range and deletes the one asked; a new one is appended
  kvtest::CinScript script("n\n2\n1\n1\n-2\n3\nc\n0\n");
  s = kvtest::CaptureCout([&] { d.ChoixOrdre(); });
  EXPECT_NE(s.find("\n(1) a-1 2 \n(2) b3 4 "), std::string::npos) << s;
  EXPECT_EQ(d.Noms_alertes(), (std::list<std::string>{"b", "c"}));
  EXPECT_EQ(d.Liste_alertes().back().un, -2.);
  // a name of two words is kept as one; the end of the input gives no range
  {
    kvtest::CinScript noms("n\n1\nno\n3\nmon nom\n1\n");
    kvtest::CaptureCout([&] { d.ChoixOrdre(); });
  }
  EXPECT_EQ(d.Noms_alertes(), (std::list<std::string>{"b", "c", "mon_nom"}));
  EXPECT_EQ(d.Liste_alertes().back().un, -ConstMath::trespetit);
}

// ------------------------------------------------------------------ velocity, acceleration, legacy skips

class GestionGmshVitesse : public GestionGmsh
{
 protected:
  void SetUp() override
  {
    // every node but the last carries the velocity; every node the acceleration
    Monte(Barre("cube", 1, 0.), [](Noeud& no) {
      Ddl g(GAMMA1, 0.);
      no.PlusDdl(g);
      if (no.Num_noeud() != 8)
      {
        Ddl v(V1, 0.);
        no.PlusDdl(v);
      }
    });
    for (int n = 1; n <= 8; ++n)
    {
      Noeud& no = c.mails->Noeud_LesMaille(1, n);
      if (n != 8)
        for (int k = 0; k < 3; ++k)
          no.Change_val_tdt(static_cast<Enum_ddl>(V1 + k), n + k);
      no.Change_val_tdt(GAMMA3, -n);
    }
  }
};

TEST_F(GestionGmshVitesse, VuesDeVitesseEtDAccelerationDansLeursFichiers)
{
  // both are offered: choices 3 and 4
  EXPECT_EQ(Menu("de\nn\n3\n4\n0\nvisu\n"), 0);
  EXPECT_EQ(g->NomsTousLesGrandeursSortie(), (std::list<std::string>{"deplace", "vitesse", "acceleration"}));
  Dessine();
  Ferme();
  const std::string v = Contenu("calc_Gmsh/calc_vitesse_Gmsh.pos");
  const std::string a = Contenu("calc_Gmsh/calc_acceleration_Gmsh.pos");
  for (const std::string* f : {&v, &a})
  {
    EXPECT_EQ(Compte(*f, "$Nodes"), 1);
    EXPECT_EQ(Compte(*f, "$NodeData"), 1);
  }
  EXPECT_NE(v.find("\n\"vitesse\"\n1 \n"), std::string::npos);
  EXPECT_NE(v.find("\n1 1 2 3 \n2 2 3 4 \n"), std::string::npos) << v;
  // a node without the velocity gets the zero vector
  EXPECT_NE(v.find("\n8 0 0 0 \n$EndNodeData \n"), std::string::npos) << v;
  EXPECT_NE(a.find("\n3 0 0 -3 \n"), std::string::npos) << a;
  if (!gmshtest::Disponible())
    GTEST_SKIP() << "module Python gmsh absent";
  for (const char* f : {"calc_Gmsh/calc_vitesse_Gmsh.pos", "calc_Gmsh/calc_acceleration_Gmsh.pos"})
  {
    const std::string lu = gmshtest::Lit({f});
    EXPECT_EQ(lu.find("Error"), std::string::npos) << lu;
    EXPECT_NE(lu.find("noeuds 8\nelements 1\ngroupes 1\nvues 1\n"), std::string::npos) << f << "\n" << lu;
  }
}

class GestionGmshQuadratique : public GestionGmsh
{
 protected:
  void SetUp() override
  {
    ParaGlob::param->Change_niveau_impression(0);
    proto.reset(Element::Choix_element(0, 0, HEXAEDRE, QUADRATIQUE, MECA_SOLIDE_DEFORMABLE, ""));
    ParaGlob::param->Change_niveau_impression(2);
    // a linear hexahedron and a twenty-node one (no legacy view code) side by side
    std::ostringstream kor;
    kor << "nom_maillage cube\nnoeuds\n28 NOEUDS\n";
    for (int n = 1; n <= 28; ++n)
      kor << n << " " << n << " " << 2 * n << " " << 0.5 * n << "\n";
    kor << "elements\n2 ELEMENTS\n1 HEXAEDRE LINEAIRE 1 2 3 4 5 6 7 8\n2 HEXAEDRE QUADRATIQUE";
    for (int n = 9; n <= 28; ++n)
      kor << " " << n;
    Monte(kor.str() + "\n");
  }
  std::unique_ptr<Element> proto;
};

TEST_F(GestionGmshQuadratique, AncienFormatSauteLesElementsSansCodeDeVueAvecUnAvertissement)
{
  CVisuLu cv("debut_visualisation_Gmsh\n debut_isovaleur_Gmsh\n actif 0\n ancien_format_ 1\n fin_isovaleur_Gmsh\n"
             " debut_deformee\n actif 1\n fin_deformee\nfin_visualisation_Gmsh\nfin_fichier_commande_visu\n",
             false);
  kvtest::CaptureCout([&] { g->Lecture_parametres_OrdreVisu(*cv.lec); });
  ASSERT_TRUE(g->Isovaleurs().Use_hold_gmsh_format());
  const int appels = Nombre_appels_Sortie();
  const std::string sortie = Dessine();
  Ferme();
  EXPECT_EQ(Nombre_appels_Sortie(), appels);
  EXPECT_EQ(Compte(sortie, "element(s) sans type de vue dans l'ancien format Gmsh"), 1) << sortie;
  const std::string pos = Contenu("calc_Gmsh/calc_deplace_Gmsh.pos");
  EXPECT_EQ(Compte(pos, "\nVH("), 1) << pos;
  if (!gmshtest::Disponible())
    GTEST_SKIP() << "module Python gmsh absent";
  const std::string lu = gmshtest::Lit({"calc_Gmsh/calc_deplace_Gmsh.pos"});
  EXPECT_EQ(lu.find("Error"), std::string::npos) << lu;
  EXPECT_NE(lu.find("vues 1\n"), std::string::npos) << lu;
}

}  // namespace
