// Reading of the calculation-type record from a command file, and the command-template
// dialogue read back.
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "enums/EnumSousTypeCalcul.h"
#include "enums/EnumTypeCalcul.h"
#include "frame/Handler_signal.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"

namespace {

namespace fs = std::filesystem;

// A fresh working directory for the life of the test.
class TypeDeCalculLu : public ::testing::Test
{
 protected:
  // Moves the process into a directory of its own, so the tests can use bare relative names such
  // as types.info. If mkdtemp fails, the ASSERT leaves before the move: the test body is skipped,
  // TearDown still runs, and chemin_ is still empty.
  void SetUp() override
  {
    // Read before the move below, since afterwards the old directory could no longer be asked for.
    ancien_ = fs::current_path();
    // mkdtemp overwrites the six X in place, so the template has to be a writable string and holds
    // the real name after the call.
    std::string modele = (fs::temp_directory_path() / "kvtypecalcul_XXXXXX").string();
    ASSERT_NE(mkdtemp(&modele[0]), nullptr);
    chemin_ = modele;
    fs::current_path(chemin_);
  }
  // Steps out of the directory before deleting it, so that the process is not left in a directory
  // that has gone.
  void TearDown() override
  {
    // The error_code overloads do not throw on a file system error, so a failed clean-up does not
    // turn into a test failure.
    std::error_code ec;
    fs::current_path(ancien_, ec);
    fs::remove_all(chemin_, ec);
  }

  // Reader on <racine>.info, console output swallowed.
  static std::unique_ptr<UtilLecture> Lecteur(const char* mode, const char* racine)
  {
    // Laid out like the arguments of main: the count passed is 3 and the closing nullptr is not
    // part of it.
    const char* argv[] = {"KVpp", mode, racine, nullptr};
    // Lives until the function returns, so it covers the constructor as well as the opening of the
    // file.
    kvtest::CoutCapture capture;
    auto l = std::make_unique<UtilLecture>(3, argv);
    l->OuvrirFichier();
    return l;
  }

  fs::path ancien_, chemin_;
};

// What a type record gives.
struct Lu
{
  // No row of TypeRecords expects this start value, so a type the reader left unset shows up in
  // the comparison.
  EnumTypeCalcul type = aucun_TYPE_de_CALCUL;
  bool avec = false;
  std::list<EnumSousTypeCalcul> sous_types;
  std::list<bool> actifs;
};

// Reads the first record of the file as a type record; the record stays current.
Lu LitPremierEnregistrement(UtilLecture& l)
{
  // The record has to be loaded before LectureTypeCalcul looks at it. Each call therefore moves
  // one record further, which the read-back tests use to step past the keyword.
  l.NouvelleDonnee();
  Lu r;
  LectureTypeCalcul(l, r.type, r.avec, r.sous_types, r.actifs);
  return r;
}

// One row of the table: the text of a record and the four results its reading must give.
struct Cas
{
  const char* record;
  EnumTypeCalcul type;
  // True for a bare type name and after the word avec; false when sub-types follow the type
  // without that word.
  bool avec;
  std::list<EnumSousTypeCalcul> sous_types;
  // Runs parallel to sous_types, one entry for each: true when the sub-type came after plus, false
  // after moins.
  std::list<bool> actifs;
};

// Writes all the rows to one file and reads them in the same order through one reader, so a record
// that is not consumed properly also upsets the rows after it.
TEST_F(TypeDeCalculLu, TypeRecords)
{
  // Traced on one row: "non_dynamique avec plus visualisation moins frontieres" gives avec true,
  // the sub-types {visualisation, frontieres} and the flags {true, false}. Case counts for one
  // marker and not the other: AVEC is still taken as avec, whereas PLUS gives the flag false.
  const std::vector<Cas> cas = {
      {"non_dynamique", non_dynamique, true, {}, {}},
      {"non_dynamique avec plus visualisation", non_dynamique, true, {visualisation}, {true}},
      {"non_dynamique plus visualisation", non_dynamique, false, {visualisation}, {true}},
      {"non_dynamique avec", non_dynamique, true, {}, {}},
      {"non_dynamique AVEC plus visualisation", non_dynamique, true, {visualisation}, {true}},
      {"non_dynamique avec PLUS visualisation", non_dynamique, true, {visualisation}, {false}},
      {"non_dynamique avec plus visualisation moins frontieres", non_dynamique, true,
       {visualisation, frontieres}, {true, false}},
      {"non_dynamique avec     plus visualisation", non_dynamique, true, {visualisation}, {true}},
      {"mixte_statique_dynamique_explicite", mixte_statique_dynamique_explicite, true, {}, {}},
      {"dynamique_relaxation_dynam", dynamique_relaxation_dynam, true, {}, {}},
      {"non_dyna_contact", non_dynamique_avec_contact, true, {}, {}},
      {"flamb_lineaire", flambement_lineaire_en_implicite_non_dynamique, true, {}, {}},
      {"dynamique_explicite", dynamique_explicite, true, {}, {}},
      {"dynamique_explicite_chung_lee", dynamique_explicite_chung_lee, true, {}, {}},
      {"dynamique_Runge_Kutta", dynamique_Runge_Kutta, true, {}, {}},
      {"combiner", combiner, true, {}, {}},
      {"informations plus frontieres plus calcul_geometrique", informations, false,
       {frontieres, calcul_geometrique}, {true, true}},
      // the printed name of the static calculation with contact holds non_dynamique, which
      // the reader tests first: it selects the plain static calculation
      {"non_dynamique_avec_contact", non_dynamique, true, {}, {}},
      {"NON_DYNA_CONT", non_dynamique_avec_contact, true, {}, {}},
      // the names the command-template writer puts read back as themselves
      {"flambement_lineaire_en_implicite_non_dynamique", flambement_lineaire_en_implicite_non_dynamique,
       true, {}, {}},
      {"flambement_lineaire_en_implicite_non_dynamique avec     plus visualisation",
       flambement_lineaire_en_implicite_non_dynamique, true, {visualisation}, {true}},
      {"dynamique_explicite_bonelli", dynamique_explicite_bonelli, true, {}, {}},
      {"FLAMB_LINEAIRE", flambement_lineaire_en_implicite_non_dynamique, true, {}, {}},
      // keywords found anywhere in the record when the first word is no name
      {"calcul_flamb_lineaire", flambement_lineaire_en_implicite_non_dynamique, true, {}, {}},
      {"mon_calcul visualisation_non_dynamique", non_dynamique, true, {}, {}},
  };
  std::ofstream f("types.info");
  for (const Cas& c : cas)
    f << c.record << "\n";
  // The text must have left the stream's buffer before the reader opens the same file by name.
  f.close();
  auto l = Lecteur("-f", "types");
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.record);
    Lu r;
    r.sous_types.push_back(aucun_sous_TYPE_de_CALCUL);  // the lists are appended to
    r.actifs.push_back(false);
    l->NouvelleDonnee();
    LectureTypeCalcul(*l, r.type, r.avec, r.sous_types, r.actifs);
    EXPECT_EQ(r.type, c.type);
    EXPECT_EQ(r.avec, c.avec);
    // The expected lists get the same leading entry as the lists handed in: for {visualisation}
    // the result must be {aucun_sous_TYPE_de_CALCUL, visualisation}. A reader that cleared the
    // lists first would fail here.
    std::list<EnumSousTypeCalcul> attendus = c.sous_types;
    attendus.push_front(aucun_sous_TYPE_de_CALCUL);
    std::list<bool> actifs = c.actifs;
    actifs.push_front(false);
    EXPECT_EQ(r.sous_types, attendus);
    EXPECT_EQ(r.actifs, actifs);
    // the record is left to be read again from its start
    std::string premier;
    *l->flot_donnee >> premier;
    // ligne_filtree holds the whole record, so its beginning must equal the word just read. Had
    // the reader left the stream after the type, "avec" would be compared with "non_" and differ.
    EXPECT_EQ(premier, l->ligne_filtree.substr(0, premier.size()));
  }
}

// Covers three kinds of bad record: an unknown type, a bad word after a known type, and one very
// long word. A new reader is opened for each record.
TEST_F(TypeDeCalculLu, UnknownTypesAndSubTypesStopTheRun)
{
  // The unnamed stream is destroyed at the end of this statement, which closes the file before the
  // reader opens it.
  std::ofstream("a.info") << "statique_lineaire avec plus visualisation\n";
  auto la = Lecteur("-f", "a");
  KV_EXPECT_STOP(LitPremierEnregistrement(*la),
                 "\nErreur : nom de type de calcul : statique_lineaire avec plus visualisation,  inconnu !\n"
                 "LectureTypeCalcul(UtilLecture& lec);");
  // after a type named exactly, every word is a sub-type or the marker before one: the
  // word at fault is named with the file and the line
  const std::pair<const char*, const char*> fautes[] = {
      {"non_dynamique avec plus Visualisation", "Visualisation"},
      {"non_dynamique zzz", "zzz"},
      {"non_dynamique visualisation", "visualisation"},
      {"non_dynamique avec visualisation", "visualisation"},
      {"non_dynamique avec plus visualisation plus", "plus"},
      {"dynamique_explicite plus visualisation zzz", "zzz"},
  };
  for (const auto& f : fautes)
  {
    SCOPED_TRACE(f.first);
    std::ofstream("b.info") << "\n" << f.first << "\n";
    auto lb = Lecteur("-f", "b");
    // The type quoted in the message is the record cut at its first space, for instance
    // dynamique_explicite for "dynamique_explicite plus visualisation zzz".
    KV_EXPECT_STOP(LitPremierEnregistrement(*lb),
                   std::string("\nErreur : nom de sous type de calcul inconnu : le mot \"") + f.second +
                       "\" apres le type de calcul " + std::string(f.first).substr(0, std::string(f.first).find(' ')) +
                       " n'est ni un sous-type ni un marqueur suivi d'un sous-type\n fichier b.info ligne 2");
  }
  // A single word of 600 characters with no keyword in it must end in the ordinary unknown-type
  // stop, whatever its length.
  std::ofstream("c.info") << std::string(600, 'w') << "\n";
  auto lc = Lecteur("-f", "c");
  KV_EXPECT_STOP(LitPremierEnregistrement(*lc), ",  inconnu !\n");
}

// Runs the dialogue with the given console answers; returns the record written.
std::string Dialogue(const std::string& reponses, Lu& r)
{
  std::string ecrit;
  // A test may call this helper more than once, so the file of the run before is removed and the
  // text returned is of this run only.
  fs::remove("gabarit.info");
  {
    const char* argv[] = {"KVpp", "-n", "gabarit", nullptr};
    std::unique_ptr<UtilLecture> l;
    {
      // This capture ends with its block, before the one around the dialogue begins.
      kvtest::CoutCapture capture;
      l = std::make_unique<UtilLecture>(3, argv);
      l->OuvrirFichier();
    }
    // The scripted answers must be in place before the dialogue asks its first question.
    kvtest::CinScript script(reponses);
    kvtest::CoutCapture capture;
    Info_commande_type_calcul(*l, r.type, r.avec, r.sous_types, r.actifs);
    // The command file is closed before it is read back below, so that the text is complete.
    l->fermeture_pointInfo();
  }
  std::ifstream f("gabarit.info");
  std::ostringstream tout;
  tout << f.rdbuf();
  ecrit = tout.str();
  return ecrit;
}

// Answers 7, 5 and f select non_dynamique, add visualisation and end the questions. The file
// written is then read by the ordinary reader and must give the same choice.
TEST_F(TypeDeCalculLu, TemplateOfTheDialogueReadsBack)
{
  Lu r;
  const std::string ecrit = Dialogue("7\n5\nf\n", r);
  EXPECT_NE(ecrit.find("\n#-------------------------------\n# definition du type de calcul |"
                       "\n#-------------------------------\n TYPE_DE_CALCUL\n \n"
                       "non_dynamique avec     plus visualisation\n"),
            std::string::npos)
      << ecrit;
  EXPECT_EQ(r.type, non_dynamique);
  EXPECT_TRUE(r.avec);
  // After the answer f the list in memory ends with aucun_sous_TYPE_de_CALCUL. That marker is not
  // written to the file, which is why the list read back below holds visualisation alone.
  EXPECT_EQ(r.sous_types, (std::list<EnumSousTypeCalcul>{visualisation, aucun_sous_TYPE_de_CALCUL}));

  fs::rename("gabarit.info", "relu.info");
  auto l = Lecteur("-f", "relu");
  Lu lu;
  l->NouvelleDonnee();  // TYPE_DE_CALCUL
  // The helper calls NouvelleDonnee itself, so this goes from the keyword to the record with the
  // type.
  lu = LitPremierEnregistrement(*l);
  EXPECT_EQ(lu.type, non_dynamique);
  EXPECT_TRUE(lu.avec);
  EXPECT_EQ(lu.sous_types, (std::list<EnumSousTypeCalcul>{visualisation}));
  EXPECT_EQ(lu.actifs, (std::list<bool>{true}));
}

TEST_F(TypeDeCalculLu, EveryTypeOfTheMenuReadsBackAsItself)
{
  // In menu order, counted from 1 on the screen and from 0 here: answer 9 is attendus[8],
  // flambement_lineaire_en_implicite_non_dynamique. A change in the order of the menu has to be
  // made here too.
  const EnumTypeCalcul attendus[15] = {
      dynamique_implicite, dynamique_explicite_zhai, dynamique_explicite_chung_lee,
      dynamique_explicite_tchamwa, dynamique_explicite, dynamique_Runge_Kutta, non_dynamique,
      non_dynamique_avec_contact, flambement_lineaire_en_implicite_non_dynamique, informations,
      utilitaires, umat_abaqus, dynamique_explicite_bonelli, dynamique_relaxation_dynam, combiner};
  for (int menu = 1; menu <= 15; ++menu)
  {
    SCOPED_TRACE(menu);
    Lu r;
    // The second answer, 0, ends the dialogue without a sub-type; the record read back still has
    // avec true and an empty list.
    Dialogue(std::to_string(menu) + "\n0\n", r);
    EXPECT_EQ(r.type, attendus[menu - 1]);
    // Replaces the relu.info left by the previous turn of the loop.
    fs::rename("gabarit.info", "relu.info");
    auto l = Lecteur("-f", "relu");
    l->NouvelleDonnee();
    const Lu lu = LitPremierEnregistrement(*l);
    EXPECT_EQ(lu.type, attendus[menu - 1]);
    EXPECT_TRUE(lu.avec);
    EXPECT_TRUE(lu.sous_types.empty());
  }
}

TEST_F(TypeDeCalculLu, DialogueDefaultsAtTheEndOfInputAndRepeatedAnswers)
{
  Lu r;
  const std::string ecrit = Dialogue("", r);
  EXPECT_EQ(r.type, non_dynamique);
  // When the input ends, the default sub-type stands alone, without the closing marker that the
  // answer f leaves in the list.
  EXPECT_EQ(r.sous_types, (std::list<EnumSousTypeCalcul>{visualisation}));
  EXPECT_NE(ecrit.find("non_dynamique avec     plus visualisation\n"), std::string::npos) << ecrit;

  Lu r2;
  // 99 is no entry of the menu and the question goes on to take 9. The sub-type answers 5, 6 and
  // 42 leave visualisation twice in the list, and a repeated sub-type is kept and written twice.
  const std::string ecrit2 = Dialogue("99\n9\n5\n6\n42\nf\n", r2);
  EXPECT_EQ(r2.type, flambement_lineaire_en_implicite_non_dynamique);
  EXPECT_EQ(r2.sous_types,
            (std::list<EnumSousTypeCalcul>{visualisation, visualisation, aucun_sous_TYPE_de_CALCUL}));
  // The flags keep the same length as the sub-types, the closing marker included: three entries
  // for three.
  EXPECT_EQ(r2.actifs, (std::list<bool>{true, true, true}));
  EXPECT_NE(ecrit2.find("flambement_lineaire_en_implicite_non_dynamique avec     plus visualisation  "
                        "plus visualisation\n"),
            std::string::npos)
      << ecrit2;
}

TEST_F(TypeDeCalculLu, InterruptAtEitherQuestionOfTheDialogueStopsTheRun)
{
  ParaGlob para(3);
  // Ctrl-C at a question leaves the console looking ended: the stop must come, not the
  // default answer
  for (const char* avant : {"", "7\n"})
  {
    // With nothing before the interrupt it falls on the question of the type; with "7\n" the type
    // is already chosen and it falls on the question of the sub-type.
    const char* argv[] = {"KVpp", "-n", "gabarit", nullptr};
    std::unique_ptr<UtilLecture> l;
    {
      kvtest::CoutCapture capture;
      l = std::make_unique<UtilLecture>(3, argv);
      l->OuvrirFichier();
    }
    Lu r;
    // The answers given last would let the dialogue run to its normal end, so a stop can only come
    // from the signal.
    kvtest::CinInterrompu console(avant, SIGINT, "7\n5\nf\n");
    const kvtest::ResultatArret arret = kvtest::ExecuteJusquArret(
        [&] { Info_commande_type_calcul(*l, r.type, r.avec, r.sous_types, r.actifs); });
    EXPECT_TRUE(arret.finale) << avant;
    EXPECT_NE(arret.sortie.find("fin du programme demande"), std::string::npos) << arret.sortie;
    // The stop must have consumed the signal; one still pending would disturb the next turn of the
    // loop.
    EXPECT_FALSE(Signal_en_attente());
    l->fermeture_pointInfo();
    fs::remove("gabarit.info");
  }
}

// The word fin_prog is tried at both questions: as the first answer, then after a type has been
// chosen.
TEST_F(TypeDeCalculLu, FinProgStopsTheDialogue)
{
  Lu r;
  KV_EXPECT_STOP(Dialogue("fin_prog\n", r), "");
  Lu r2;
  KV_EXPECT_STOP(Dialogue("7\nfin_prog\n", r2), "");
}

}  // namespace
