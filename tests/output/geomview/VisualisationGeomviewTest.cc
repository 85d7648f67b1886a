// The geomview manager: menu, initialisation dialogue, head of the main file, drawing
// passes and its .CVisu block (round trip, records skipped, block ends).

#include <fstream>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SortiesEssai.h"
#include "CVisuLu.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "MaillageKor.h"
#include "RepertoireTemporaire.h"
#include "frame/Banniere.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "mesh/LesMaillages.h"
#include "output/ChoixDesMaillages_vrml.h"
#include "output/Increment_vrml.h"
#include "output/geomview/Deformees_geomview.h"
#include "output/geomview/Frontiere_initiale.h"
#include "output/geomview/Mail_initiale_geomview.h"
#include "output/geomview/Visualisation_geomview.h"
#include "quantities/TypeQuelconque.h"

namespace {

// Counts the occurrences that do not overlap, since each search resumes after the whole match:
// "aa" in "aaaa" gives 2, not 3. The motif must not be empty, as the step would then be zero and
// the loop would not end.
int CompteDisjoint(const std::string& texte, const std::string& motif)
{
  int n = 0;
  for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + motif.size())) ++n;
  return n;
}

// Plays a whole menu session: the answers stand in for the console, the printed text is captured,
// and the code of OrdresPossible comes back through r, since CaptureCout returns the text. The
// tests below rely on two codes: 0 when the drawing is asked for, -1 when the menu is left by "f"
// or by the end of the answers.
int Menu(Visualisation_geomview& g, const std::string& reponses, std::string* sortie = nullptr)
{
  kvtest::CinScript script(reponses);
  int r = 0;
  const std::string s = kvtest::CaptureCout([&] { r = g.OrdresPossible(); });
  if (sortie)
    *sortie = s;
  return r;
}

// Stops just before the version number, so that a test can either append the current one or check
// the fixed part alone. The leading std::string is needed because two string literals cannot be
// joined with +.
const std::string kTete = std::string("\n # ----------------------------------") + "\n #     format  Geomview utf8         " +
                          "\n # ----------------------------------" + "\n # " + "\n # " +
                          "\n #  Visualisation elements finis : Korvel++ V";

TEST(VisualisationGeomview, MenuCommandesEtFin)
{
  CVisuLu f("rien\n");
  Visualisation_geomview g(f.lec.get());
  std::string sortie;
  // "fri" is the boundary order, not the end order; "maillage" is no order; "f" ends
  EXPECT_EQ(Menu(g, "fri\no\nmaillage\nf\n", &sortie), -1);
  // The "o" after "fri" accepts the parameters of the boundary order as they stand, which is
  // enough to make it active.
  EXPECT_TRUE(g.Frontiere().Actif());
  // This message answers "maillage"; the menu goes on afterwards, otherwise the final "f" would
  // not be read.
  EXPECT_NE(sortie.find("\n ordre non connu !!, verifiez votre demande \n"), std::string::npos);
  EXPECT_NE(sortie.find("\n..............................frontieres initiales:        fri"), std::string::npos);
  EXPECT_NE(sortie.find("\n....................................visualisation :       visu"), std::string::npos);
  EXPECT_NE(sortie.find("\n.............arret de la visualisation interactive:          f\n reponse ? "),
            std::string::npos);
  // Position 0 means that nothing is printed before the first menu.
  EXPECT_EQ(sortie.find("----------------------------------------------------------\n \n"), 0u) << sortie;
  EXPECT_TRUE(g.Visu_geomview_valide());
  // The upper case answer is taken as "visu", and 0 tells the caller to draw.
  EXPECT_EQ(Menu(g, "VISU\n"), 0);
  // at the end of the input the menu ends
  EXPECT_EQ(Menu(g, ""), -1);
}

TEST(VisualisationGeomview, TexteDuMenu)
{
  CVisuLu f("rien\n");
  Visualisation_geomview g(f.lec.get());
  // The whole text is compared, so a change of order, dots or spacing fails here even where the
  // searches of the previous test would still pass. The text ends on the prompt, without an end of
  // line.
  const std::string menu = kvtest::CaptureCout([&] { g.Affiche_options(); });
  EXPECT_EQ(menu, std::string(58, '-') + "\n " +
                      "\n.................................maillage initiale:         mi"
                      "\n..............................frontieres initiales:        fri"
                      "\n........................................isovaleurs:        iso"
                      "\n..........................................deformee:         de"
                      "\n.........................choix numeros d'increment:        cni"
                      "\n............choix du ou des maillages a visualiser:        cmv"
                      "\n.........................................animation:        ani"
                      "\n....................................visualisation :       visu"
                      "\n.............arret de la visualisation interactive:          f"
                      "\n reponse ? ");
}

TEST(VisualisationGeomview, IncrementsDeLInitialisation)
{
  CVisuLu f("rien\n");
  Visualisation_geomview g(f.lec.get());
  // The numbers have gaps, so a choice made by increment number cannot be confused with one made
  // by rank.
  std::list<int> dispo{0, 3, 7};
  g.List_increment_disponible(dispo);
  g.List_maillage_disponible(1);
  // "1": every recorded increment for the initialisation, the drawing stays at 0 alone
  std::list<int> init;
  {
    // "x" is refused and the question is put again, then "1" is taken.
    kvtest::CinScript script("x\n1\n");
    const std::string s = kvtest::CaptureCout([&] { init = g.List_balaie_init(); });
    EXPECT_NE(s.find("\n la reponse : x n'est pas utilisable, recommencez !"), std::string::npos);
  }
  EXPECT_EQ(init, dispo);
  EXPECT_EQ(g.List_balaie(), std::list<int>{0});
  // "2": the increment dialogue, whose choice is also the list drawn
  {
    // "2" opens the dialogue and "o" accepts its proposal, the first and last recorded increments:
    // {0, 3, 7} gives {0, 7}.
    kvtest::CinScript script("2\no\n");
    kvtest::CaptureCout([&] { init = g.List_balaie_init(); });
  }
  EXPECT_EQ(init, (std::list<int>{0, 7}));
  EXPECT_EQ(g.List_balaie(), (std::list<int>{0, 7}));
  // a list imposed by the other managers: every recorded increment
  EXPECT_EQ(g.List_balaie_init(std::list<int>{5}), dispo);
}

TEST(VisualisationGeomview, TeteDuFichierEtPassesDeDessin)
{
  Calcul c;
  const kvtest::Grille gr = kvtest::GrilleHexa(1, 1, 1);
  // Both files must exist before Lit, whose commands name them.
  RepertoireTemporaire::Ecrire("g.kor", kvtest::Kor("g", gr.x, gr.e));
  RepertoireTemporaire::Ecrire("g.lis", "\n");
  kvtest::CaptureCout([&] { c.Lit("< g.kor\n< g.lis\nTYPE_DE_CALCUL\n"); });
  Visualisation_geomview g(c.lec.get());
  std::list<int> dispo{0, 1};
  g.List_increment_disponible(dispo);
  g.List_maillage_disponible(1);
  std::map<std::string, const double*> grandeurs;
  List_io<TypeQuelconque> vecteurs;
  // The order has to be active before the first pass, or there would be no boundary drawing to
  // find in the main file.
  EXPECT_EQ(Menu(g, "fri\no\nvisu\n"), 0);
  // One complete output pass: open both files, start the context, draw increment 0, end the
  // context. It leaves the files open, so the caller must close them before reading their content.
  auto passe = [&]() {
    c.lec->Ouverture_fichier_principal_geomview();
    c.lec->Ouverture_fichier_legende_geomview();
    kvtest::CaptureCout([&] {
      g.Contexte_debut_visualisation();
      g.Visu(&c.para, c.mails.get(), &c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
             OrdreVisu::PREMIER_INCRE, 0, grandeurs, vecteurs);
      g.Contexte_fin_visualisation();
    });
  };
  passe();
  c.lec->Fermeture_fichier_principal_geomview();
  c.lec->Fermeture_fichier_legende_geomview();
  const std::string princ = Contenu("calc_princ.oogl");
  const std::string tete = kTete + ParaGlob::NbVersion() + "\n #" + "\n # " + Banniere::CopiPirate() + " \n";
  // rfind with position 0 can match only at the start of the text, so this is a "begins with"
  // test.
  EXPECT_EQ(princ.rfind(tete, 0), 0u) << princ;
  EXPECT_NE(princ.find("\n (geometry facettes-frontiere-maillage0  {OFF"), std::string::npos);
  // the end of the output adds nothing: the file ends with the drawing's two ends of line
  EXPECT_EQ(princ.substr(princ.size() - 3), "\n\n\n");
  // The boundary drawing puts nothing in the legend beyond this end of line.
  EXPECT_EQ(Contenu("calc_legende.oogl"), "\n");
  // a second pass of the same session starts the files afresh
  EXPECT_EQ(Menu(g, "visu\n"), 0);
  // The boundary order is still active from the first menu session; "fri" was not given again.
  passe();
  c.lec->Fermeture_fichier_principal_geomview();
  c.lec->Fermeture_fichier_legende_geomview();
  // Equality rules out both a drawing appended to the old content and a head written only once per
  // session.
  EXPECT_EQ(Contenu("calc_princ.oogl"), princ);
}

// Two algorithms of one combined calculation, each with its own manager, draw into the
// same open files: one head, and the first drawing is kept.
TEST(VisualisationGeomview, UnFichierCommenceParUnAutreAlgorithmeGardeSaTete)
{
  Calcul c;
  const kvtest::Grille gr = kvtest::GrilleHexa(1, 1, 1);
  RepertoireTemporaire::Ecrire("g.kor", kvtest::Kor("g", gr.x, gr.e));
  RepertoireTemporaire::Ecrire("g.lis", "\n");
  kvtest::CaptureCout([&] { c.Lit("< g.kor\n< g.lis\nTYPE_DE_CALCUL\n"); });
  // Two managers share one reader, hence the same pair of output files, while each keeps its own
  // orders.
  Visualisation_geomview premier(c.lec.get()), second(c.lec.get());
  std::list<int> dispo{0, 1};
  std::map<std::string, const double*> grandeurs;
  List_io<TypeQuelconque> vecteurs;
  // The loop goes over pointers so that the settings reach the two managers themselves and not
  // copies of them.
  for (Visualisation_geomview* g : {&premier, &second})
  {
    g->List_increment_disponible(dispo);
    g->List_maillage_disponible(1);
    EXPECT_EQ(Menu(*g, "fri\no\nvisu\n"), 0);
  }
  // The files are opened once, outside the loop: the second manager finds them already begun,
  // which is the case under test.
  c.lec->Ouverture_fichier_principal_geomview();
  c.lec->Ouverture_fichier_legende_geomview();
  kvtest::CaptureCout([&] {
    for (Visualisation_geomview* g : {&premier, &second})
    {
      g->Contexte_debut_visualisation();
      g->Visu(&c.para, c.mails.get(), &c.refs, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
              OrdreVisu::PREMIER_INCRE, 0, grandeurs, vecteurs);
      g->Contexte_fin_visualisation();
    }
  });
  c.lec->Fermeture_fichier_principal_geomview();
  c.lec->Fermeture_fichier_legende_geomview();
  const std::string princ = Contenu("calc_princ.oogl");
  EXPECT_EQ(princ.rfind(kTete, 0), 0u) << princ;
  // One head for two drawings: the second Contexte_debut_visualisation neither repeats the head
  // nor wipes what the first manager wrote.
  EXPECT_EQ(CompteDisjoint(princ, "format  Geomview utf8"), 1) << princ;
  EXPECT_EQ(CompteDisjoint(princ, "\n (geometry facettes-frontiere-maillage0  {OFF"), 2) << princ;
}

TEST(VisualisationGeomview, BlocCVisuAllerRetour)
{
  CVisuLu f("rien\n");
  Visualisation_geomview g(f.lec.get());
  int nb = 2;
  g.List_maillage_disponible(nb);
  std::list<int> dispo{0, 4, 9};
  g.List_increment_disponible(dispo);
  // not validated: no block
  f.Ecrire();
  g.Ecriture_parametres_OrdreVisu(*f.lec);
  EXPECT_EQ(f.Relire(), "");
  // Changes some defaults so that the round trip has something to carry. In "mi" the first "n"
  // opens the changes and the next one turns the wires off; "de" is accepted as it is; in "fri"
  // item 2 answered "n" turns the surface off and 0 leaves the dialogue. Leaving by "f" instead of
  // "visu" still lets the block be written.
  EXPECT_EQ(Menu(g, "mi\nn\nn\no\no\no\no\no\no\nde\no\nfri\nn\n2\nn\n0\nf\n"), -1);
  f.Ecrire();
  g.Ecriture_parametres_OrdreVisu(*f.lec);
  const std::string bloc = f.Relire();
  EXPECT_NE(bloc.find("\n debut_visualisation_geomview \n"), std::string::npos) << bloc;
  EXPECT_NE(bloc.find("\n fin_visualisation_geomview\n #  ====="), std::string::npos);
  EXPECT_NE(bloc.find("debut_frontiere_initiale"), std::string::npos);
  EXPECT_NE(bloc.find("debut_maillage_initial"), std::string::npos);
  EXPECT_NE(bloc.find("debut_deformee"), std::string::npos);
  // The mesh choice and the increment list are saved too, although the answers above used neither
  // "cmv" nor "cni".
  EXPECT_NE(bloc.find("debut_choix_maillage"), std::string::npos);
  EXPECT_NE(bloc.find("debut_list_increment"), std::string::npos);

  // A record is added after the block so that the reader has somewhere to stop, which is checked
  // further down.
  f.Relecture(bloc + "\nfin_fichier_commande_visu\n");
  Visualisation_geomview lu(f.lec.get());
  lu.List_maillage_disponible(nb);
  lu.List_increment_disponible(dispo);
  // The new manager is given its meshes and increments before the reading, as the block holds
  // choices made among them.
  lu.List_balaie_init(dispo);
  // the records before the block are not the manager's
  while (f.lec->ligne_filtree_CVisu.find("debut_visualisation_geomview") == std::string::npos)
    f.lec->NouvelleDonneeCVisu();
  // The reader must already stand on the opening keyword: the method takes the current record as
  // its first one.
  const std::string sortie = kvtest::CaptureCout([&] { lu.Lecture_parametres_OrdreVisu(*f.lec); });
  EXPECT_EQ(sortie.find("warning"), std::string::npos) << sortie;
  EXPECT_EQ(sortie.find("Erreur"), std::string::npos) << sortie;
  EXPECT_TRUE(lu.Visu_geomview_valide());
  EXPECT_TRUE(lu.Frontiere().Actif());
  EXPECT_FALSE(lu.Frontiere().Surface());
  EXPECT_TRUE(lu.MailInitial().Actif());
  EXPECT_FALSE(lu.MailInitial().Filaire());
  EXPECT_TRUE(lu.Deformees().Actif());
  EXPECT_EQ(lu.List_balaie(), std::list<int>{0});
  EXPECT_EQ(f.lec->ligne_filtree_CVisu.find("fin_fichier_commande_visu"), 0u);
  // written again, the same text
  f.Ecrire();
  lu.Ecriture_parametres_OrdreVisu(*f.lec);
  // Comparing the whole text also covers the parameters that have no check of their own above.
  EXPECT_EQ(f.Relire(), bloc);
}

TEST(VisualisationGeomview, BlocCVisuEnregistrementsInconnusEtFins)
{
  struct Cas
  {
    const char* texte;
    bool valide;
    const char* message;
    const char* suivant;  // the record the reader stands on afterwards, when any
  };
  // The cases separate what is tolerated from what invalidates the block. An unknown record or a
  // missing end keyword leaves it valid with a warning; running out of file or a wrong first word
  // does not. The last case contains the right keyword after an "x", so a mere search for the
  // keyword would wrongly accept it.
  const std::vector<Cas> cas = {
      // a record that no order takes is skipped with a warning; the orders' blocks are read
      {"debut_visualisation_geomview\n truc 1 2\n debut_frontiere_initiale\n actif 1\n fin_frontiere_initiale\n"
       "fin_visualisation_geomview\napres\n",
       true, "enregistrement non reconnu dans le bloc debut_visualisation_geomview : truc 1 2", "apres"},
      // no end keyword: the block ends at the end of the commands, left to the caller
      {"debut_visualisation_geomview\n debut_frontiere_initiale\n actif 1\n fin_frontiere_initiale\n"
       "fin_fichier_commande_visu\n",
       true, "bloc debut_visualisation_geomview sans le mot cle fin_visualisation_geomview",
       "fin_fichier_commande_visu"},
      // the end of the file: not validated
      {"debut_visualisation_geomview\n truc\n", false,
       "\n Erreur en lecture de la visualisation geomview a partir d'un fichier .CVisu, la visualisation geomview "
       "n'est pas validee !! ",
       nullptr},
      // a wrong first word
      {"xdebut_visualisation_geomview\napres\n", false,
       " le premier enregistrement doit etre le mot clef: debut_visualisation_geomview ", "apres"},
  };
  for (const Cas& k : cas)
  {
    // Shows the text of the case in any failure message, since all the cases share the same
    // checks.
    SCOPED_TRACE(k.texte);
    CVisuLu f(k.texte);
    Visualisation_geomview g(f.lec.get());
    g.List_maillage_disponible(1);
    const std::string sortie = kvtest::CaptureCout([&] { g.Lecture_parametres_OrdreVisu(*f.lec); });
    EXPECT_EQ(g.Visu_geomview_valide(), k.valide);
    EXPECT_NE(sortie.find(k.message), std::string::npos) << sortie;
    // Shows that the boundary block was really applied, in the first case after a skipped record.
    if (k.valide)
    {
      EXPECT_TRUE(g.Frontiere().Actif());
    }
    // A null entry means that the file is exhausted and no record is left to compare;
    // std::string::find must not receive a null pointer.
    if (k.suivant != nullptr)
    {
      EXPECT_EQ(f.lec->ligne_filtree_CVisu.find(k.suivant), 0u) << f.lec->ligne_filtree_CVisu;
    }
  }
}

}  // namespace
