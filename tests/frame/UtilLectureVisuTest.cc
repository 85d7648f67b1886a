// Visualisation command file and output files of a run.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "frame/UtilLecture.h"

namespace {

// Records of the visualisation file up to its end; the code that ended the reading.
std::vector<std::string> Records(UtilLecture& l, int& code)
{
  std::vector<std::string> r;
  // Stays 0 only if no exception of this type came, which the endless loop below excludes on a
  // normal return.
  code = 0;
  try
  {
    // The exception is the way out of this loop. Records read before it stay in the list, so a
    // test can check both what was read and why the reading ended.
    while (true)
    {
      l.NouvelleDonneeCVisu();
      r.push_back(l.ligne_filtree_CVisu);
    }
  }
  catch (UtilLecture::ErrNouvelleDonneeCVisu& e)
  {
    code = e.code;
  }
  return r;
}

TEST(CommandeVisu, RecordGrammar)
{
  struct Cas
  {
    std::string contenu;
    std::vector<std::string> records;
  };
  const std::vector<Cas> cas = {
      {"debut_fichier_commande_visu\n# note\n\n   fin_fichier_commande_visu  \n",
       {"debut_fichier_commande_visu", "fin_fichier_commande_visu"}},
      {"abc # comment\n   # comment\n\tdef\n", {"abc", "def"}},
      // blanks are spaces or tabs: a line of them is skipped, around the words they go
      {"\t\ndebut \t\n \t \nfin\t# comment\n", {"debut", "fin"}},
      {"a \\\nb\r\n", {"a \\", "b\r"}},  // no continuation, the carriage return stays
      // a last line without its line end is a record as any other
      {"premier\ndernier_sans_fin_de_ligne", {"premier", "dernier_sans_fin_de_ligne"}},
  };
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    RepertoireTemporaire::Ecrire("calc.CVisu", c.contenu);
    auto l = Lecteur("calc");
    // The command file has to be opened in reading before records are asked for;
    // NouvelleDonneeCVisu gets no file name.
    l->Ouverture_CommandeVisu("lecture");
    int code = 0;
    EXPECT_EQ(Records(*l, code), c.records) << c.contenu;
    // Read after the call above, which sets the code: 1 is the end of the file, as for the main
    // command file.
    EXPECT_EQ(code, 1);
  }
}

TEST(CommandeVisu, OverLongLineIsAReadError)
{
  RepertoireTemporaire rep;
  // 2499 characters pass and 2500 do not, the same limit as for the main command file; the one
  // record returned is the line of 'a'.
  RepertoireTemporaire::Ecrire("calc.CVisu", std::string(2499, 'a') + "\n" + std::string(2500, 'b') + "\n");
  auto l = Lecteur("calc");
  l->Ouverture_CommandeVisu("lecture");
  int code = 0;
  EXPECT_EQ(Records(*l, code).size(), 1u);
  EXPECT_EQ(code, -1);
}

TEST(CommandeVisu, DirectoryInPlaceOfTheFileIsAReadError)
{
  RepertoireTemporaire rep;
  std::filesystem::create_directory("calc.CVisu");
  auto l = Lecteur("calc");
  // The opening of a directory goes through here as well, and the first record request gives the
  // error.
  l->Ouverture_CommandeVisu("lecture");
  int code = 0;
  EXPECT_TRUE(Records(*l, code).empty());
  EXPECT_EQ(code, -1);
}

TEST(CommandeVisu, SearchAlwaysStartsFromTheFirstRecord)
{
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("calc.CVisu",
                               "debut_fichier_commande_visu\n liste_increments 0 1\nfin_fichier_commande_visu\n"
                               "bloc_gmsh 3\nfin_bloc\n");
  auto l = Lecteur("calc");
  // An absent keyword is an ordinary answer: false, and nothing printed.
  EXPECT_EQ(kvtest::CaptureCout([&] { EXPECT_FALSE(l->PositionEtExisteCVisu("absent")); }), "");
  ASSERT_TRUE(l->PositionEtExisteCVisu("fin_fichier_commande_visu"));
  // This keyword stands before the one just found, so a search that went on from the current
  // position would miss it.
  ASSERT_TRUE(l->PositionEtExisteCVisu("debut_fichier_commande_visu"));
  // the record held already contains the keyword: the input still stands after it
  ASSERT_TRUE(l->PositionEtExisteCVisu("debut_fichier_commande_visu"));
  // A successful search leaves its record as the current one; the next request gives the following
  // line, without its leading blank.
  l->NouvelleDonneeCVisu();
  EXPECT_EQ(l->ligne_filtree_CVisu, "liste_increments 0 1");
  // The stream starts at the beginning of the record found, not after the keyword: mot takes
  // "bloc_gmsh" and n the 3.
  ASSERT_TRUE(l->PositionEtExisteCVisu("bloc_gmsh"));
  int n = 0;
  std::string mot;
  *l->flot_donnee_CVisu >> mot >> n;
  EXPECT_EQ(n, 3);
}

TEST(CommandeVisu, MissingFileIsReportedWithoutStopping)
{
  RepertoireTemporaire rep;
  auto l = Lecteur("calc");
  // Starts as true so that the false checked below has to come from the call.
  bool trouve = true;
  const std::string sortie = kvtest::CaptureCout([&] { trouve = l->PositionEtExisteCVisu("debut"); });
  EXPECT_FALSE(trouve);
  EXPECT_EQ(sortie,
            "\n erreur en ouverture pour la lecture du fichier calc.CVisu\n UtilLecture::Ouverture_CommandeVisu() \n"
            "\n **** ERREUR en lecture du fichier de  commande de visualisation "
            "\n on continue quand meme, mais il y aura peut-etre un probleme de coherence pour la suite");
  // PositionEtExisteCVisu turns the failed opening into a message and false; the opening called
  // directly throws instead. Its code 0 differs from the 1 of an end of file and the -1 of a read
  // error.
  try
  {
    kvtest::CaptureCout([&] { l->Ouverture_CommandeVisu("lecture"); });
    ADD_FAILURE() << "no exception";
  }
  catch (UtilLecture::ErrNouvelleDonneeCVisu& e)
  {
    EXPECT_EQ(e.code, 0);
  }
}

TEST(CommandeVisu, RewritingAShorterFileLeavesNoOldTail)
{
  RepertoireTemporaire rep;
  // There is no separate opening here: Sort_CommandeVisu opens the file for writing when asked for
  // the stream. The closing in between makes the second request start a new, empty file, so the
  // longer first text leaves nothing behind.
  auto l = Lecteur("calc");
  *l->Sort_CommandeVisu() << "debut_fichier_commande_visu\n bloc_long_avec_vieux_mot_cle\nfin_fichier_commande_visu\n";
  l->Fermeture_CommandeVisu();
  *l->Sort_CommandeVisu() << "debut_fichier_commande_visu\nfin_fichier_commande_visu\n";
  l->Fermeture_CommandeVisu();
  EXPECT_EQ(RepertoireTemporaire::Lire("calc.CVisu"), "debut_fichier_commande_visu\nfin_fichier_commande_visu\n");
  // The search reads the file again from disk, where the old keyword must be gone.
  EXPECT_FALSE(l->PositionEtExisteCVisu("vieux_mot_cle"));
  // reading then writing: the input is closed first
  ASSERT_TRUE(l->PositionEtExisteCVisu("debut"));
  ASSERT_NE(l->Sort_CommandeVisu(), nullptr);
  // opening for writing empties the file: no record is left, not even an empty keyword's
  EXPECT_FALSE(l->PositionEtExisteCVisu(""));
}

TEST(CommandeVisu, ChangeOfTheVisualisationRoot)
{
  struct Cas
  {
    std::string nom;
    const char* console;
    std::string racine;
  };
  // A name given as argument is taken without a question; an empty one makes the function read the
  // console, whose text is the second column. A final ".CVisu" is removed: "essai.CVisu" and
  // "essai" both give the root "essai".
  const std::vector<Cas> cas = {
      {"direct", "", "direct"},
      {"", "essai.CVisu\n", "essai"},
      {"", "essai\n", "essai"},
      {"", "", "calc"},    // end of input: the root stays
      {"", "\n", "calc"},  // empty answer: the root stays
  };
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    auto l = Lecteur("calc");
    // Has to exist before the call, which reads the console when nom is empty.
    kvtest::CinScript cin(c.console);
    kvtest::CaptureCout([&] { l->Changement_NomCVisu(c.nom); });
    EXPECT_EQ(l->Racine_visu(), c.racine) << c.console;
    // The opening alone creates the file, and its name shows which root the output files take:
    // after "essai" it is essai_princ.maple.
    l->Ouverture_fichier_principal_maple();
    EXPECT_TRUE(RepertoireTemporaire::Existe(c.racine + "_princ.maple"));
    // the main root is unchanged
    EXPECT_STREQ(l->RacineNom(), "calc");
  }
}

// The nine single output files: opening, closing, stream, suffix of the name.
struct FichierSimple
{
  using Ouvre = void (UtilLecture::*)();
  using Flot = std::ofstream* (UtilLecture::*)();
  // Pointers to members let one loop drive the whole table; a new output file needs just a new row
  // to be covered by the tests that use it. flot gives null while the file is closed.
  Ouvre ouvre;
  Ouvre ferme;
  Flot flot;
  const char* suffixe;
};

std::vector<FichierSimple> FichiersSimples()
{
  return {
      {&UtilLecture::Ouverture_fichier_temps_cpu, &UtilLecture::Fermeture_fichier_temps_cpu, &UtilLecture::Sort_temps_cpu, "_temps.cpu"},
      {&UtilLecture::Ouverture_fichier_principal_vrml, &UtilLecture::Fermeture_fichier_principal_vrml, &UtilLecture::Sort_princ_vrml, "_princ.wrl"},
      {&UtilLecture::Ouverture_fichier_legende_vrml, &UtilLecture::Fermeture_fichier_legende_vrml, &UtilLecture::Sort_legende_vrml, "_legende.wrl"},
      {&UtilLecture::Ouverture_fichier_principal_maple, &UtilLecture::Fermeture_fichier_principal_maple, &UtilLecture::Sort_princ_maple, "_princ.maple"},
      {&UtilLecture::Ouverture_fichier_principal_geomview, &UtilLecture::Fermeture_fichier_principal_geomview, &UtilLecture::Sort_princ_geomview, "_princ.oogl"},
      {&UtilLecture::Ouverture_fichier_legende_geomview, &UtilLecture::Fermeture_fichier_legende_geomview, &UtilLecture::Sort_legende_geomview, "_legende.oogl"},
      {&UtilLecture::Ouverture_fichier_initial_Gid, &UtilLecture::Fermeture_fichier_initial_Gid, &UtilLecture::Sort_initial_Gid, "_Gid.msh"},
      {&UtilLecture::Ouverture_fichier_resultat_Gid, &UtilLecture::Fermeture_fichier_resultat_Gid, &UtilLecture::Sort_resultat_Gid, "_Gid.res"},
      {&UtilLecture::Ouverture_fichier_initial_Gmsh, &UtilLecture::Fermeture_fichier_initial_Gmsh, &UtilLecture::Sort_initial_Gmsh, "_Gmsh.msh"},
  };
}

TEST(FichiersSortie, NamesOpeningOnceAndTruncation)
{
  RepertoireTemporaire rep;
  auto l = Lecteur("essai");
  for (const FichierSimple& c : FichiersSimples())
  {
    const std::string nom = std::string("essai") + c.suffixe;
    // A null stream is how a caller learns that the file is not open, both before the opening and
    // after the closing.
    EXPECT_EQ((l.get()->*c.flot)(), nullptr) << nom;
    (l.get()->*c.ouvre)();
    ASSERT_NE((l.get()->*c.flot)(), nullptr) << nom;
    *(l.get()->*c.flot)() << "un" << std::flush;
    (l.get()->*c.ouvre)();  // already open: neither reopened nor truncated
    *(l.get()->*c.flot)() << "deux";
    (l.get()->*c.ferme)();
    EXPECT_EQ((l.get()->*c.flot)(), nullptr) << nom;
    // "un" was flushed before the second opening, so a truncation there would have lost it, and a
    // second stream would not have given the two words in sequence.
    EXPECT_EQ(RepertoireTemporaire::Lire(nom), "undeux") << nom;
    (l.get()->*c.ouvre)();
    (l.get()->*c.ferme)();
    // After a closing, opening again starts an empty file: the old "undeux" is gone although
    // nothing was written.
    EXPECT_EQ(RepertoireTemporaire::Lire(nom), "") << nom;
  }
  EXPECT_FALSE(l->Existe_resultat_Gid());
  l->Ouverture_fichier_resultat_Gid();
  EXPECT_TRUE(l->Existe_resultat_Gid());
  l->Fermeture_fichier_resultat_Gid();
  EXPECT_FALSE(l->Existe_resultat_Gid());
}

TEST(FichiersSortie, GmshResultDirectoryAndFiles)
{
  RepertoireTemporaire rep;
  auto l = Lecteur("essai");
  l->CreationRepertoireResultat();
  ASSERT_TRUE(std::filesystem::is_directory("essai_Gmsh"));
  // A file placed in the directory shows that the second creation neither empties nor replaces it.
  RepertoireTemporaire::Ecrire("essai_Gmsh/garde", "x");
  l->CreationRepertoireResultat();  // an existing directory is used as it is
  EXPECT_EQ(RepertoireTemporaire::Lire("essai_Gmsh/garde"), "x");

  // A name asked for twice is opened and listed once, in the order of the first request; the next
  // line asks for EPS11 again and adds nothing either.
  l->Ouverture_fichier_resultat_Gmsh(std::list<std::string>{"SIG11", "EPS11", "SIG11"});
  l->Ouverture_fichier_resultat_Gmsh(std::string("EPS11"));
  EXPECT_EQ(l->Noms_base_fichiers_gmsh(), (std::list<std::string>{"SIG11", "EPS11"}));
  *l->Sort_resultat_Gmsh("SIG11") << "vue";
  l->Fermeture_fichier_resultat_Gmsh("SIG11");
  // The path is built from the root and the name: "essai" and "SIG11" give
  // essai_Gmsh/essai_SIG11_Gmsh.pos. The file of EPS11 exists from its opening, with nothing
  // written to it.
  EXPECT_EQ(RepertoireTemporaire::Lire("essai_Gmsh/essai_SIG11_Gmsh.pos"), "vue");
  EXPECT_TRUE(RepertoireTemporaire::Existe("essai_Gmsh/essai_EPS11_Gmsh.pos"));
  // Closing a file also takes its name off the list.
  EXPECT_EQ(l->Noms_base_fichiers_gmsh(), (std::list<std::string>{"EPS11"}));

  // Closing a name that is not open just prints a message and goes on, whereas asking for its
  // stream below stops the run, since there is nothing to write to.
  EXPECT_EQ(kvtest::CaptureCout([&] { l->Fermeture_fichier_resultat_Gmsh("SIG11"); }),
            "\n erreur en fermeture du fichier relatif au nom SIG11 ce fichier n'existe pas ??? , on continue mais ...."
            "\n UtilLecture::Fermeture_fichier_resultat_Gmsh(string nom)");
  KV_EXPECT_STOP(l->Sort_resultat_Gmsh("SIG11"),
                 "\n erreur en recuperation du fichier relatif au nom SIG11 ce fichier n'existe pas ??? ");
  l->Fermeture_TousLesFichiersResultats_Gmsh();
  EXPECT_TRUE(l->Noms_base_fichiers_gmsh().empty());
}

TEST(FichiersSortie, FailuresStopTheRun)
{
  RepertoireTemporaire rep;
  auto l = Lecteur("essai");
  // a plain file where the directory should be
  RepertoireTemporaire::Ecrire("essai_Gmsh", "");
  KV_EXPECT_STOP(l->CreationRepertoireResultat(),
                 "\n erreur en creation du repertoire  essai_Gmsh\n UtilLecture::CreationRepertoireResultat(.. \n");
  // The root names a directory that does not exist, so the file cannot be created.
  auto m = Lecteur("pas_de_repertoire/x");
  KV_EXPECT_STOP(m->Ouverture_fichier_initial_Gid(),
                 "\n erreur en ouverture pour l'ecriture du fichier pas_de_repertoire/x_Gid.msh\n"
                 " UtilLecture::Ouverture_fichier_initial_Gid() \n");
  // After a failed opening the stream is null again, not a stream in error.
  EXPECT_EQ(m->Sort_initial_Gid(), nullptr);
}

// Writes that fail (the files are /dev/full) stop the run at the check or the closing
// that finds them, naming the file; the file is let go.
TEST(FichiersSortie, FailedWritesStopTheRunNamingTheFile)
{
  RepertoireTemporaire rep;
  auto l = Lecteur("plein");
  for (const FichierSimple& c : FichiersSimples())
  {
    const std::string nom = std::string("plein") + c.suffixe;
    // On /dev/full the opening succeeds and the writes fail for lack of space. A text as short as
    // "un" waits in the buffer of the stream, so the failure appears when the closing flushes it.
    ASSERT_EQ(symlink("/dev/full", nom.c_str()), 0) << nom;
    (l.get()->*c.ouvre)();
    *(l.get()->*c.flot)() << "un";
    KV_EXPECT_STOP((l.get()->*c.ferme)(), "\n erreur en ecriture du fichier " + nom);
    // The file is released in spite of the stop, so a later closing does not report it again.
    EXPECT_EQ((l.get()->*c.flot)(), nullptr) << nom;
  }
  ASSERT_EQ(symlink("/dev/full", "plein.CVisu"), 0);
  *l->Sort_CommandeVisu() << "debut_fichier_commande_visu";
  KV_EXPECT_STOP(l->Fermeture_CommandeVisu(), "\n erreur en ecriture du fichier plein.CVisu");

  // during a calculation: the check after each output flushes every file
  auto m = Lecteur("essai");
  // The directory has to be there before the link is placed in it, and the link before the files
  // are opened through it.
  m->CreationRepertoireResultat();
  ASSERT_EQ(symlink("/dev/full", "essai_Gmsh/essai_SIG11_Gmsh.pos"), 0);
  m->Ouverture_fichier_resultat_Gmsh(std::list<std::string>{"EPS11", "SIG11"});
  m->Ouverture_fichier_principal_vrml();
  *m->Sort_resultat_Gmsh("EPS11") << "vue";
  *m->Sort_resultat_Gmsh("SIG11") << "vue";
  *m->Sort_princ_vrml() << "#VRML";
  KV_EXPECT_STOP(m->Verif_fichiers_sortie(), "\n erreur en ecriture du fichier essai_Gmsh/essai_SIG11_Gmsh.pos");
  // The check takes the failed file off the list and leaves the others open.
  EXPECT_EQ(m->Noms_base_fichiers_gmsh(), (std::list<std::string>{"EPS11"}));
  // the others reached their files
  EXPECT_EQ(RepertoireTemporaire::Lire("essai_Gmsh/essai_EPS11_Gmsh.pos"), "vue");
  EXPECT_EQ(RepertoireTemporaire::Lire("essai_princ.wrl"), "#VRML");
  // A second check finds nothing more to report, as the failed file is no longer held; the final
  // closing then succeeds.
  EXPECT_EQ(kvtest::CaptureCout([&] { m->Verif_fichiers_sortie(); }), "");
  bool reussi = false;
  EXPECT_EQ(kvtest::CaptureCout([&] { reussi = m->Fermeture_fichiers_sans_arret(); }), "");
  EXPECT_TRUE(reussi);
}

TEST(FichiersSortie, ClosingAfterAStopReportsEveryFailedFile)
{
  RepertoireTemporaire rep;
  auto l = Lecteur("plein");
  // Three files go to /dev/full and the Gmsh one to the disk, so failures and a success are met in
  // the same closing.
  for (const char* nom : {"plein_princ.wrl", "plein_temps.cpu", "plein.BI"})
    ASSERT_EQ(symlink("/dev/full", nom), 0);
  l->Ouverture_fichier_principal_vrml();
  l->Ouverture_fichier_temps_cpu();
  l->Ouverture_fichier_initial_Gmsh();
  *l->Sort_princ_vrml() << "un";
  *l->Sort_temps_cpu() << "un";
  *l->Sort_initial_Gmsh() << "un";
  // The restart file is placed at its start and an increment is recorded in the index before the
  // write, so there is an index entry that the failed file would make wrong.
  l->Sort_BI_Positionnement_offset(l->debut_BI);
  l->Enregistrement_position_increment_base_info(0);
  *l->Sort_BI() << "un";
  bool reussi = true;
  // Unlike the single closings, this one does not stop at the first failure: it goes through the
  // files, prints a message for each that failed and returns false.
  const std::string sortie = kvtest::CaptureCout([&] { reussi = l->Fermeture_fichiers_sans_arret(); });
  EXPECT_FALSE(reussi);
  for (const char* nom : {"plein_princ.wrl", "plein_temps.cpu", "plein.BI"})
    EXPECT_NE(sortie.find(std::string("\n erreur en ecriture du fichier ") + nom), std::string::npos) << sortie;
  // The file that could be written keeps its content even though others failed in the same call.
  EXPECT_EQ(RepertoireTemporaire::Lire("plein_Gmsh.msh"), "un");
  // a restart file that failed leaves no index behind
  EXPECT_FALSE(RepertoireTemporaire::Existe("plein.PI") && !RepertoireTemporaire::Lire("plein.PI").empty());
  EXPECT_EQ(l->Sort_princ_vrml(), nullptr);
}

}  // namespace
