// Records of the command file: one fixture tree (main file, an included file, an empty
// included file) read record after record.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "frame/UtilLecture.h"

namespace {

// Code of the ErrNouvelleDonnee thrown by the next request, 0 when a record came.
int CodeProchain(UtilLecture& l, bool sans_inf = false)
{
  // The catch names ErrNouvelleDonnee alone, so another exception passes through this helper to
  // the test that called it. A record gives 0, the end of the data 1 and a read error -1 in the
  // tests below.
  try
  {
    if (sans_inf)
      l.NouvelleDonneeSansInf();
    else
      l.NouvelleDonnee();
  }
  catch (UtilLecture::ErrNouvelleDonnee& e)
  {
    return e.code;
  }
  return 0;
}

// Longest physical line the reader accepts: the tests below show that one more character gives a
// read error. It stands before kPrincipal because constants of one source file are initialised in
// the order of their definitions, and both kPrincipal and the expected records copy it.
const std::string kLigne2499(2499, 'x');

// Main file: one physical line per element, joined with '\n'.
const std::vector<std::string> kPrincipal = {
    "# ligne entiere de commentaire",  // 1
    "  # commentaire decale",          // 2
    "",                                // 3
    "   abc   # commentaire",          // 4
    "\tabc\t# commentaire",            // 5
    "abc\t",                           // 6
    "a \\",                            // 7
    "b",                               // 8
    "a\\",                             // 9
    "   b",                            // 10
    "a \\ # note",                     // 11
    "b",                               // 12
    "a # note \\",                     // 13
    "b",                               // 14
    "a \\",                            // 15
    "",                                // 16
    "   \t  ",                         // 17
    "crlf 1 2\r",                      // 18
    "  <  inclus.txt # maillage",      // 19
    "# a < b",                         // 20
    "apres_inclusion",                 // 21
    kLigne2499,                        // 22
    "  \\",                            // 23: blanks and a mark only: no record
    "fin",                             // 24, last line without its end of line
};

const std::vector<std::string> kInclus = {
    "premier_inclus",  // 1
    "",                // 2
    "< vide.txt",      // 3
    "dernier_inclus",  // 4
    "perdu \\",        // 5: the file ends inside this record
};

// Puts '\n' between the elements, and after the last one only when fin_ligne_finale is true: {"a",
// "b"} gives "a\nb" or "a\nb\n". An empty list gives an empty text in both cases.
std::string Joindre(const std::vector<std::string>& lignes, bool fin_ligne_finale)
{
  std::string s;
  for (std::size_t i = 0; i < lignes.size(); ++i)
  {
    s += lignes[i];
    if (i + 1 < lignes.size() || fin_ligne_finale)
      s += '\n';
  }
  return s;
}

// Each test gets its own directory, the three files and a reader already opened on the main file,
// standing before its first record.
class Enregistrements : public ::testing::Test
{
 protected:
  // The files are written before the reader opens the main one. calc.info is joined without a
  // final '\n', so "fin" also checks a last line cut by the end of the file; inclus.txt gets its
  // final '\n', so "perdu \\" is a whole line followed by nothing.
  void SetUp() override
  {
    RepertoireTemporaire::Ecrire("calc.info", Joindre(kPrincipal, false));
    RepertoireTemporaire::Ecrire("inclus.txt", Joindre(kInclus, true));
    RepertoireTemporaire::Ecrire("vide.txt", "");
    lec = Lecteur("calc");
    // Lives to the end of SetUp, so it covers what the opening prints.
    kvtest::CoutCapture capture;
    lec->OuvrirFichier();
  }
  // Declared before lec: it is built before SetUp writes its files, and, as members are destroyed
  // in reverse order, the reader goes first and the directory after it.
  RepertoireTemporaire rep;
  std::unique_ptr<UtilLecture> lec;
};

struct Attendu
{
  std::string record;   // ligne_filtree
  std::string fichier;  // file being read
  int ligne;            // physical lines read so far in that file
};

TEST_F(Enregistrements, RecordsOfTheFixtureTreeInOrder)
{
  const std::vector<Attendu> attendus = {
      {"abc", "calc.info", 4},
      {"abc", "calc.info", 5},
      {"abc\t", "calc.info", 6},
      {"a b", "calc.info", 8},
      {"a   b", "calc.info", 10},
      {"a b", "calc.info", 12},
      {"a", "calc.info", 13},
      {"b", "calc.info", 14},
      {"a ", "calc.info", 16},
      {"crlf 1 2", "calc.info", 18},
      {"premier_inclus", "inclus.txt", 1},
      // the empty file is left at once
      {"dernier_inclus", "inclus.txt", 4},
      // the started record "perdu " is dropped with its file; the main file goes on
      {"apres_inclusion", "calc.info", 21},
      {kLigne2499, "calc.info", 22},
      {"fin", "calc.info", 24},
  };
  for (std::size_t i = 0; i < attendus.size(); ++i)
  {
    const Attendu& a = attendus[i];
    // An assertion rather than an expectation: once a request fails, the later records would be
    // compared with the wrong entries.
    ASSERT_EQ(CodeProchain(*lec), 0) << "record " << i;
    EXPECT_EQ(lec->ligne_filtree, a.record) << "record " << i;
    const std::string etat = kvtest::CaptureCout([&] { lec->MessageBuffer("etat"); });
    EXPECT_NE(etat.find(" fichier courant ouvert en lecture =     " + a.fichier + "\n"), std::string::npos)
        << "record " << i << "\n" << etat;
    EXPECT_NE(etat.find(" numero de la ligne  courante =    " + std::to_string(a.ligne) + "\n"),
              std::string::npos)
        << "record " << i << "\n" << etat;
  }
  // the end of the data, raised again on each request; the main file stays current
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(CodeProchain(*lec), 1);
  // A request that ends on the end of the data leaves the last record in place.
  EXPECT_EQ(lec->ligne_filtree, "fin");
}

TEST_F(Enregistrements, RecordStreamIsRebuiltOverEachRecord)
{
  for (int k = 0; k < 10; ++k)
    ASSERT_EQ(CodeProchain(*lec), 0);
  ASSERT_EQ(lec->ligne_filtree, "crlf 1 2");
  std::string mot;
  int a = 0, b = 0;
  *lec->flot_donnee >> mot >> a >> b;
  EXPECT_EQ(mot, "crlf");
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  // Reading the 2 runs into the end of the record, which sets the end flag of the stream; the next
  // reads need it put back into a usable state.
  EXPECT_TRUE(lec->flot_donnee->fail() || lec->flot_donnee->eof());
  // Goes back to the start of the same record without asking for a new one: the first word is read
  // again.
  lec->FlotDebutDonnee();
  *lec->flot_donnee >> mot;
  EXPECT_EQ(mot, "crlf");
  // The new request comes while the stream stands in the middle of the old record; the word read
  // next must come from the new one.
  ASSERT_EQ(CodeProchain(*lec), 0);
  *lec->flot_donnee >> mot;
  EXPECT_EQ(mot, "premier_inclus");
}

TEST_F(Enregistrements, MessageBufferReportsTheBuffers)
{
  for (int k = 0; k < 4; ++k)
    ASSERT_EQ(CodeProchain(*lec), 0);
  const std::string etat = kvtest::CaptureCout([&] { lec->MessageBuffer("lecture de a b"); });
  // The whole text is compared, so a change of a blank or a line end in the message fails here.
  EXPECT_EQ(etat,
            "\n****** lecture de a b******** \n"
            "\n**  information sur les buffers  **\n"
            " contenu de la ligne courante filtree lue =  a b\n"
            " contenu de la ligne courante non filtree lue =  b\n"
            "racine du fichier principal =    calc\n"
            " fichier courant ouvert en lecture =     calc.info\n"
            " numero de la ligne  courante =    8\n"
            "\n");
}

TEST(EnregistrementsLimites, LineOf2500CharactersIsAReadError)
{
  RepertoireTemporaire rep;
  // The short first line shows that the error belongs to the request that meets the long line: the
  // opening and the first record go through.
  RepertoireTemporaire::Ecrire("calc.info", "avant\n" + std::string(2500, 'y') + "\napres\n");
  auto lec = Lecteur("calc");
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  EXPECT_EQ(CodeProchain(*lec), 0);
  EXPECT_EQ(CodeProchain(*lec), -1);
}

TEST(EnregistrementsLimites, JoinedRecordBeyondTheLineLimitIsAReadError)
{
  RepertoireTemporaire rep;
  // Each half is well under the line limit, but 1300 + 1300 = 2600 characters exceed 2499 once
  // joined, so the limit has to hold for the record as well as for the line.
  const std::string moitie(1300, 'z');
  RepertoireTemporaire::Ecrire("calc.info", moitie + "\\\n" + moitie + "\n");
  auto lec = Lecteur("calc");
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  EXPECT_EQ(CodeProchain(*lec), -1);
}

TEST(EnregistrementsLimites, FileOfCommentsAndBlanksEndsAtTheFirstRequest)
{
  RepertoireTemporaire rep;
  // Lines holding blanks, tabs or a comment give no record. The mark that ends the last comment
  // belongs to the comment, and the mark alone on the last line joins nothing, so the first
  // request already meets the end.
  RepertoireTemporaire::Ecrire("calc.info", "# rien\n\n   \n\t\n  # rien \\\n\\\n");
  auto lec = Lecteur("calc");
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  EXPECT_EQ(CodeProchain(*lec), 1);
  EXPECT_EQ(CodeProchain(*lec), 1);
}

TEST(EnregistrementsLimites, IncludeOfAMissingFileStopsNamingIt)
{
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("calc.info", "< absent.kor\n");
  auto lec = Lecteur("calc");
  // The opening does not look at the inclusions: it goes through here, and the stop comes with the
  // request that reads the '<' line.
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  KV_EXPECT_STOP(lec->NouvelleDonnee(),
                 " cas d'un fichier decrit par la commande < \n erreur en ouverture du fichier = absent.kor\n");
}

TEST(EnregistrementsLimites, IncludeOfAMissingFileNamesTheRecordThatAsksForIt)
{
  RepertoireTemporaire rep;
  // from the main file, then from an included one: the file being read and its line
  RepertoireTemporaire::Ecrire("calc.info", "# tete\nmot\n\n< absent.kor\n");
  RepertoireTemporaire::Ecrire("haut.info", "premier\n< inclus.lis\n");
  RepertoireTemporaire::Ecrire("inclus.lis", "a\n# rien\n < manque.lis\n");
  const std::pair<const char*, const char*> cas[] = {
      {"calc", " erreur en ouverture du fichier = absent.kor\n fichier calc.info ligne 4 : < absent.kor\n"},
      {"haut", " erreur en ouverture du fichier = manque.lis\n fichier inclus.lis ligne 3 : < manque.lis\n"}};
  for (const auto& c : cas)
  {
    SCOPED_TRACE(c.first);
    auto lec = Lecteur(c.first);
    kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
    // Several requests are needed since records come first: "mot" for calc, then the stop at the
    // second request; "premier" and "a" for haut, then the stop at the third. Four requests cover
    // both.
    KV_EXPECT_STOP(for (int i = 0; i < 4; ++i) lec->NouvelleDonnee(), c.second);
  }
}

TEST(EnregistrementsLimites, LessThanSignWithAndWithoutIncludeHandling)
{
  RepertoireTemporaire rep;
  // The first and third lines carry '<' inside an expression and the second is a true inclusion,
  // so the way of reading is chosen request by request.
  RepertoireTemporaire::Ecrire("calc.info", "x = 1 < 2\n< inclus\nf(x) = x < 3\n");
  RepertoireTemporaire::Ecrire("inclus", "dedans\n");
  auto lec = Lecteur("calc");
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  ASSERT_EQ(CodeProchain(*lec, true), 0);
  EXPECT_EQ(lec->ligne_filtree, "x = 1 < 2");
  // The same reader now takes '<' as an inclusion: the record returned is the first one of the
  // named file, not the '<' line.
  ASSERT_EQ(CodeProchain(*lec), 0);
  EXPECT_EQ(lec->ligne_filtree, "dedans");
  // the record after the end of the included file keeps its '<' as text
  ASSERT_EQ(CodeProchain(*lec, true), 0);
  // This request meets the end of the included file, goes back to the main one and returns its
  // third line, all without include handling.
  EXPECT_EQ(lec->ligne_filtree, "f(x) = x < 3");
  EXPECT_EQ(CodeProchain(*lec, true), 1);

  // read with include handling, the first record names the file "2"
  auto lec2 = Lecteur("calc");
  kvtest::CaptureCout([&] { lec2->OuvrirFichier(); });
  // The '<' need not open the line: in "x = 1 < 2" what follows the sign is taken as the file
  // name. Records that may hold a comparison therefore have to be read with NouvelleDonneeSansInf.
  KV_EXPECT_STOP(lec2->NouvelleDonnee(), " erreur en ouverture du fichier = 2\n");
}

TEST(EnregistrementsLimites, NestedIncludesKeepTheirOwnLineCounters)
{
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("calc.info", "un\n< niveau1\ndeux\n");
  RepertoireTemporaire::Ecrire("niveau1", "\n< niveau2\nn1\n");
  RepertoireTemporaire::Ecrire("niveau2", "\n\n\nn2\n");
  auto lec = Lecteur("calc");
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  const std::vector<Attendu> attendus = {
      {"un", "calc.info", 1}, {"n2", "niveau2", 4}, {"n1", "niveau1", 3}, {"deux", "calc.info", 3}};
  for (const Attendu& a : attendus)
  {
    ASSERT_EQ(CodeProchain(*lec), 0);
    EXPECT_EQ(lec->ligne_filtree, a.record);
    const std::string etat = kvtest::CaptureCout([&] { lec->MessageBuffer(""); });
    // File and number are searched as one text, which ties the number to that file.
    EXPECT_NE(etat.find("ouvert en lecture =     " + a.fichier + "\n numero de la ligne  courante =    " +
                        std::to_string(a.ligne) + "\n"),
              std::string::npos)
        << etat;
  }
  EXPECT_EQ(CodeProchain(*lec), 1);
}

TEST(EnregistrementsLimites, RefreshSeesTextAppendedAfterTheEnd)
{
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("calc.info", "premier\n");
  auto lec = Lecteur("calc");
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  ASSERT_EQ(CodeProchain(*lec), 0);
  // The end has to be met before the text is appended: the test is about a reader that already
  // stands at the end.
  EXPECT_EQ(CodeProchain(*lec), 1);
  {
    // The inner block closes the stream, so the text is in the file before the reader looks again.
    std::ofstream f("calc.info", std::ios::app);
    f << "_suite_point_info_\n";
  }
  // Lets the reader go on after an end already met. It keeps its position: the next record is the
  // appended one, not "premier" again.
  lec->Raffraichir_pointInfo();
  ASSERT_EQ(CodeProchain(*lec), 0);
  EXPECT_EQ(lec->ligne_filtree, "_suite_point_info_");
}

// For a calculation's command file the end of the main file reads once as the end marker
// (the end of an included file never does), then as the end; text appended later is read
// and the end reads as the marker again.
TEST(EnregistrementsLimites, EndOfTheMainFileReadsOnceAsTheEndMarker)
{
  RepertoireTemporaire rep;
  // The inclusion is the last line of the main file, so the two ends follow each other directly;
  // the single marker after "second" is that of the main file.
  RepertoireTemporaire::Ecrire("calc.info", "premier\n< inclus.txt\n");
  RepertoireTemporaire::Ecrire("inclus.txt", "second\n");
  auto lec = Lecteur("calc");
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  lec->Fin_fichier_comme_fin_point_info(true);
  for (const char* attendu : {"premier", "second", "_fin_point_info_"})
  {
    ASSERT_EQ(CodeProchain(*lec), 0) << attendu;
    EXPECT_EQ(lec->ligne_filtree, attendu);
    // True just while the marker is the current record, so a caller can tell a marker made by the
    // reader from ordinary records.
    EXPECT_EQ(lec->Fin_fichier_principal(), std::string(attendu) == "_fin_point_info_") << attendu;
  }
  std::string mot;
  // The marker goes into the record stream too, so code that reads words from flot_donnee meets it
  // like any written keyword.
  EXPECT_TRUE(*lec->flot_donnee >> mot);
  EXPECT_EQ(mot, "_fin_point_info_");
  EXPECT_EQ(CodeProchain(*lec), 1);
  {
    std::ofstream f("calc.info", std::ios::app);
    f << "troisieme\n";
  }
  lec->Raffraichir_pointInfo();
  ASSERT_EQ(CodeProchain(*lec), 0);
  EXPECT_EQ(lec->ligne_filtree, "troisieme");
  // A record read after the refresh lowers the flag again, and the next end gives a second marker
  // before code 1.
  EXPECT_FALSE(lec->Fin_fichier_principal());
  ASSERT_EQ(CodeProchain(*lec), 0);
  EXPECT_EQ(lec->ligne_filtree, "_fin_point_info_");
  EXPECT_EQ(CodeProchain(*lec), 1);
}

TEST(EnregistrementsLimites, SearchAndReadErrorReport)
{
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("calc.info", "a\nb\nmot_cherche 3\nc\n");
  auto lec = Lecteur("calc");
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  // The search goes forward record by record and accepts the word anywhere in one: "cherche" is
  // found inside "mot_cherche".
  lec->Cherche("cherche");
  EXPECT_EQ(lec->ligne_filtree, "mot_cherche 3");
  // A failed search reads on to the end and throws, which leaves "c", the last record, as the
  // current one; the report below quotes it.
  EXPECT_THROW(lec->Cherche("absent"), UtilLecture::ErrNouvelleDonnee);
  const std::string rapport =
      kvtest::CaptureCout([&] { lec->ErreurLecture(UtilLecture::ErrNouvelleDonnee(1), "msg"); });
  // rfind with position 0 can match at the very start alone, so this compares the beginning of the
  // report and leaves the rest free.
  EXPECT_EQ(rapport.rfind("\n***** erreur en lecture *********\nmsg\n fin de fichier atteinte\n"
                          " contenu de la ligne courante filtree lue c\n",
                          0),
            0u)
      << rapport;
  // Four blanks follow the '=' here, against five in the text of MessageBuffer.
  EXPECT_NE(rapport.find(" fichier courant ouvert en lecture =    calc.info\n"), std::string::npos);
}

}  // namespace

#include "frame/ScrutationLecture.h"
#include "frame/Sortie.h"

namespace {

// A global counter, because the polling function is a plain function without argument and has no
// other place to keep its count.
int nombre_scrutations = 0;
void CompteScrutation() { ++nombre_scrutations; }
// Ends the run from inside a request, as a stop asked by the user during the reading would.
void ArretScrutation() { Sortie(0); }

TEST(EnregistrementsScrutation, PollingFunctionRunsBeforeEachRecordRequest)
{
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("calc.info", "un\n< inclus\ntrois\n");
  RepertoireTemporaire::Ecrire("inclus", "deux\n");
  auto lec = Lecteur("calc");
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  // Reset after the opening, so the count covers the requests alone.
  nombre_scrutations = 0;
  DefinirScrutationLecture(&CompteScrutation);
  for (const char* attendu : {"un", "deux", "trois"})
  {
    lec->NouvelleDonnee();
    EXPECT_EQ(lec->ligne_filtree, attendu);
  }
  // One call for each request, not for each line or file: the second request opens inclus and the
  // third comes back from it, and each still counts once.
  EXPECT_EQ(nombre_scrutations, 3);
  // a stop asked at the polling point ends the reading there
  DefinirScrutationLecture(&ArretScrutation);
  KV_EXPECT_STOP(lec->NouvelleDonneeSansInf(), "fin du programme demande");
  // The function is set without naming a reader, so it would stay in force for later readings of
  // this program; it is taken away before the next request.
  DefinirScrutationLecture(nullptr);
  EXPECT_EQ(CodeProchain(*lec), 1);
}

}  // namespace

namespace {

// Every record of a main file, up to the end of the data.
std::vector<std::string> TousLesRecords(const std::string& contenu)
{
  // Writes into the current directory, so the caller must hold a RepertoireTemporaire. Each call
  // replaces calc.info and starts a new reader.
  RepertoireTemporaire::Ecrire("calc.info", contenu);
  auto lec = Lecteur("calc");
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  std::vector<std::string> r;
  // A code other than 0 ends the loop, the end of the data and a read error alike: an error shows
  // up as a list that is too short.
  while (CodeProchain(*lec) == 0)
    r.push_back(lec->ligne_filtree);
  return r;
}

TEST(EnregistrementsLimites, CrLfLinesGiveTheSameRecordsAsLfLines)
{
  RepertoireTemporaire rep;
  const std::vector<std::string> lignes = {"abc   ", "\tdef\t# c", "a \\", "b  ", "  x \\ # n", "y", "z\t"};
  std::string lf, crlf;
  for (const std::string& l : lignes)
  {
    lf += l + "\n";
    crlf += l + "\r\n";
  }
  const std::vector<std::string> attendu = {"abc", "def", "a b", "x y", "z\t"};
  EXPECT_EQ(TousLesRecords(lf), attendu);
  EXPECT_EQ(TousLesRecords(crlf), attendu);
}

}  // namespace

#include <filesystem>

namespace {

// Content of a stored input that once broke the reader.
std::string CasStocke(const std::string& nom)
{
  return RepertoireTemporaire::Lire(std::string(KV_TEST_DATA_DIR) + "/donnees/" + nom);
}

// Code of the next request and what the reader printed meanwhile.
int CodeEtMessage(UtilLecture& l, std::string& sortie)
{
  // Declared outside the lambda because the capture returns the printed text; the code has to come
  // out by reference. The text replaces what an earlier call left in sortie.
  int code = 0;
  sortie = kvtest::CaptureCout([&] { code = CodeProchain(l); });
  return code;
}

TEST(EnregistrementsErreurs, FileThatCannotBeReadIsAReadErrorNamingIt)
{
  struct Cas
  {
    std::string description;
    std::string contenu;  // of calc.info; empty: calc.info is a directory
    std::string fichier;  // named by the message
  };
  // The expected name is the one written after '<', "./" included, not a resolved path.
  const std::vector<Cas> cas = {
      {"include of a directory", CasStocke("utillecture_inclusion_repertoire"), "."},
      {"include of a directory on the last line", CasStocke("lis_inclusion_repertoire"), "."},
      {"include of a directory after a record", "premier\n<  ./\n", "./"},
      {"main file that is a directory", "", "calc.info"},
  };
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    if (c.contenu.empty())
      std::filesystem::create_directory("calc.info");
    else
      RepertoireTemporaire::Ecrire("calc.info", c.contenu);
    auto lec = Lecteur("calc");
    // Opening a directory goes through; the failure appears at the first read, so the code and the
    // message are looked for in the requests below.
    kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
    std::string sortie;
    int code = CodeEtMessage(*lec, sortie);
    // One case has a readable record before the inclusion, so its error comes with the second
    // request.
    if (code == 0 && lec->ligne_filtree == "premier")
      code = CodeEtMessage(*lec, sortie);
    EXPECT_EQ(code, -1) << c.description;
    EXPECT_NE(sortie.find("\n erreur de lecture du fichier " + c.fichier + " , ligne 1 : le fichier ne peut pas etre lu"),
              std::string::npos)
        << c.description << "\n" << sortie;
    // asked again, the reader gives the same error rather than failing otherwise
    EXPECT_EQ(CodeEtMessage(*lec, sortie), -1) << c.description;
  }
}

TEST(EnregistrementsErreurs, OverLongLineAndRecordNameTheFileAndTheLine)
{
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("calc.info", "< inclus\n");
  const std::string moitie(1300, 'z');
  RepertoireTemporaire::Ecrire("inclus", "un\n" + moitie + "\\\n" + moitie + "\n" + std::string(2500, 'y') + "\n");
  auto lec = Lecteur("calc");
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  std::string sortie;
  ASSERT_EQ(CodeEtMessage(*lec, sortie), 0);
  EXPECT_EQ(CodeEtMessage(*lec, sortie), -1);
  EXPECT_EQ(sortie, "\n erreur de lecture du fichier inclus , ligne 3 : enregistrement de plus de 2499 caracteres \n");
  EXPECT_EQ(CodeEtMessage(*lec, sortie), -1);
  EXPECT_EQ(sortie, "\n erreur de lecture du fichier inclus , ligne 4 : ligne de plus de 2499 caracteres \n");
}

TEST(EnregistrementsErreurs, IncludeCycleStopsNamingTheChain)
{
  struct Cas
  {
    std::string description;
    std::string principal;  // calc.info
    std::string inclus;     // the file "inclus", when not empty
    std::string chaine;     // expected in the message
  };
  // The chain lists each file as its inclusion spells it, while the cycle is found on the file
  // itself: "sous/../calc.info" and "./calc.info" are recognised as calc.info. The chain starts at
  // the main file even when the cycle lies wholly in an included one.
  const std::vector<Cas> cas = {
      {"file including itself", CasStocke("utillecture_inclusion_cyclique"), "",
       " chaine des inclusions : calc.info -> calc.info\n"},
      {"same file under another spelling", "un\n< sous/../calc.info\n", "",
       " chaine des inclusions : calc.info -> sous/../calc.info\n"},
      {"cycle through a second file", "un\n< inclus\n", "deux\n< ./calc.info\n",
       " chaine des inclusions : calc.info -> inclus -> ./calc.info\n"},
      {"included file including itself", "< inclus\n", "< inclus\n",
       " chaine des inclusions : calc.info -> inclus -> inclus\n"},
  };
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    // The system resolves "sous/../calc.info" only if the directory sous exists; without it the
    // inclusion would fail as a missing file.
    std::filesystem::create_directory("sous");
    RepertoireTemporaire::Ecrire("calc.info", c.principal);
    if (!c.inclus.empty())
      RepertoireTemporaire::Ecrire("inclus", c.inclus);
    auto lec = Lecteur("calc");
    kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
    // Counted outside the lambda so that the number is still there after the stop.
    int records = 0;
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] {
      // The bound ends the loop if the cycle is not detected, so the test then fails instead of
      // running on without end.
      while (records < 10)
      {
        lec->NouvelleDonnee();
        ++records;
      }
    });
    EXPECT_TRUE(r.arrete) << c.description;
    EXPECT_NE(r.sortie.find(" cas d'un fichier decrit par la commande < \n inclusion cyclique : le fichier "),
              std::string::npos)
        << c.description << "\n" << r.sortie;
    EXPECT_NE(r.sortie.find(c.chaine), std::string::npos) << c.description << "\n" << r.sortie;
    // the records before the cycle were read once each
    EXPECT_LE(records, 2) << c.description;
  }
}

TEST(EnregistrementsLimites, TabsAroundAnIncludedFileNameAreBlanks)
{
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("inclus", "dedans\n");
  // Tabs stand before, after and on both sides of the name in turn; a tab kept in the name would
  // make the opening fail.
  EXPECT_EQ(TousLesRecords("<\tinclus\nentre\n< inclus\t\nfin\n\t<  \t inclus \t\n"),
            (std::vector<std::string>{"dedans", "entre", "dedans", "fin", "dedans"}));
}

TEST(EnregistrementsErreurs, SameFileIncludedTwiceInTurnIsNoCycle)
{
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("inclus", "dedans\n");
  // Only the files still being read count for a cycle: inclus has been left when "./inclus" asks
  // for it again.
  EXPECT_EQ(TousLesRecords("< inclus\nentre\n< ./inclus\nfin\n"),
            (std::vector<std::string>{"dedans", "entre", "dedans", "fin"}));
}

}  // namespace
