// Choice of the mode and of the main file at start-up, and "ancienNom".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "frame/UtilLecture.h"

namespace {

// Plain copies of what one start-up produced, so a test can check them after the reader itself is
// gone. Demarre fills the fields by position, so their order must match its return statement.
struct Demarrage
{
  int mode;
  std::string racine;
  std::string sortie;
  bool fautive;  // the command line was misused
};

// Runs one start-up in the current directory and returns its outcome. The caller passes only the
// arguments after the program name: {"-f", "calc"} becomes KVpp -f calc with a count of 3, and an
// empty list gives a count of 1, which leads to the dialogue.
Demarrage Demarre(std::vector<const char*> args, const std::string& console = "")
{
  args.insert(args.begin(), "KVpp");
  kvtest::CinScript cin(console);
  // The console script and this capture must exist before the reader, because its constructor
  // already prints and may ask its question.
  kvtest::CoutCapture capture;
  UtilLecture l(static_cast<int>(args.size()), args.data());
  return {l.Lec_ent_info(), l.RacineNom(), capture.str(), l.Ligne_de_commande_fautive()};
}

// Ends without a newline, which matters to the dialogue test: it compares this text with the very
// last characters of the output.
const char* const kUsage1 =
    "\n usage: KVpp -[fnxh] <fichier>\n    -h rappel de l'usage\n    -f execution avec le fichier de commande qui suit"
    "\n    -x creation du schema XML pour fichier de commande: Korvelpp.xsd"
    "\n    -n creation interactive d'un fichier de commande";

TEST(Demarrage, CommandLinesThatSettleTheMode)
{
  struct Cas
  {
    std::vector<const char*> args;
    int mode;
    std::string racine;
    std::string texte;  // expected in the output
    bool fautive = false;  // a misuse: the usage follows
  };
  const std::vector<Cas> cas = {
      {{"-f", "calc"}, 0, "calc", " racine du nom  de fichier principal = calc\n"},
      {{"-f", "calc.info"}, 0, "calc", ""},
      {{"toto", "-n", "new"}, -11, "new", ""},
      {{"-x"}, -12, "Korvelpp", ""},
      {{"-f"}, -100, "", "\n usage: -f <nom_fichier_entree>\n", true},
      {{"-n"}, -100, "", "\n usage: -n <nom_fichier_sortie(sans le .info)>\n", true},
      {{"-u"}, -100, "", "\n usage: -uf <nom_fichier_entree>\n", true},
      {{"-h"}, -100, "", kUsage1},
      {{"-q"}, -100, "", "", true},
  };
  // Each row gets its own directory, so an "ancienNom" written by one row cannot satisfy or spoil
  // the checks of the next.
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    // Demarre takes the list by value, so c.args[0] in the messages below is still the first
    // argument of the row and not KVpp.
    const Demarrage d = Demarre(c.args);
    EXPECT_EQ(d.mode, c.mode) << c.args[0];
    EXPECT_EQ(d.racine, c.racine) << c.args[0];
    EXPECT_NE(d.sortie.find(c.texte), std::string::npos) << c.args[0] << "\n" << d.sortie;
    // rfind with position 0 can match only at the start, so the result 0 means that the output
    // begins with this banner.
    EXPECT_EQ(d.sortie.rfind("\n -- initialisation de l'entree des donnees  ", 0), 0u);
    EXPECT_EQ(d.fautive, c.fautive) << c.args[0];
    if (c.fautive)
    {
      // Searching for the joined string requires the usage to follow the specific message
      // directly, with nothing printed in between.
      EXPECT_NE(d.sortie.find(c.texte + kUsage1), std::string::npos) << c.args[0] << "\n" << d.sortie;
    }
    // "ancienNom" is written for the modes 0 and -11 only
    if (c.mode == 0 || c.mode == -11)
    {
      EXPECT_EQ(RepertoireTemporaire::Lire("ancienNom"), c.racine);
    }
    else
    {
      EXPECT_FALSE(RepertoireTemporaire::Existe("ancienNom")) << c.args[0];
    }
  }
}

// The number of words matters as well as the option: "-q" alone stops with -100 and "-x" alone
// gives -12 in the test above, while "-q -r" and "-x y" end up at the console question, where the
// scripted answer calc.info yields mode 0 and root calc.
TEST(Demarrage, UnsettledCommandLinesFallBackToTheDialogue)
{
  struct Cas
  {
    std::vector<const char*> args;
    std::string texte;
  };
  const std::vector<Cas> cas = {
      {{"-q", "-r"}, ""},
      {{"a", "-f"}, "\n usage: -f <nom_fichier_entree>\n"},
      {{"-x", "y"}, "\n usage: -x \n"},
      {{"-h", "y"}, "\n    -x creation d'un schema XML pour fichier de commande: Korvelpp.xsd"},
  };
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    const Demarrage d = Demarre(c.args, "calc.info\n");
    EXPECT_EQ(d.mode, 0) << c.args[0];
    EXPECT_EQ(d.racine, "calc") << c.args[0];
    EXPECT_NE(d.sortie.find(c.texte), std::string::npos) << c.args[0] << "\n" << d.sortie;
    // The colon followed directly by a newline belongs to the question asked when no name is
    // remembered; with one, the name in parentheses follows the colon.
    EXPECT_NE(d.sortie.find("\n entrer la racine du nom du fichier .info :\n"), std::string::npos);
  }
}

TEST(Demarrage, DialogueWithAndWithoutARememberedName)
{
  struct Cas
  {
    const char* ancien;  // content of "ancienNom", null: no file
    const char* console;
    int mode;
    std::string racine;
  };
  // The same answer depends on the remembered name: "o" gives root calc when calc is remembered,
  // but is itself the root when there is none. In "n\n\nneuf\n", n selects the creation mode, the
  // blank line is skipped and neuf becomes the root, hence -11.
  const std::vector<Cas> cas = {
      {nullptr, "calc.info\n", 0, "calc"},
      {nullptr, "\ncalc\n", 0, "calc"},  // a bare end of line asks again
      {nullptr, "o\n", 0, "o"},
      {"calc", "o\n", 0, "calc"},
      {"calc", "0\n", 0, "calc"},
      {"calc", "y\n", 0, "y"},
      {"calc", "autre\n", 0, "autre"},
      {"calc", "n\n\nneuf\n", -11, "neuf"},
      {"calc", "x\n", -12, "Korvelpp"},
      // a restart at start-up is refused and the question asked again
      {"calc", "1\no\n", 0, "calc"},
      {"calc", "1\nreprise\n", 0, "reprise"},
      {"calc", "1\n", -100, ""},
      {nullptr, "1\n", -100, ""},
      // the console closed: a clean stop instead of asking forever
      {"calc", "", -100, ""},
      {nullptr, "\n\n", -100, ""},
      {"calc", "n\n", -100, ""},
  };
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    if (c.ancien)
      RepertoireTemporaire::Ecrire("ancienNom", c.ancien);
    const Demarrage d = Demarre({}, c.console);
    EXPECT_EQ(d.mode, c.mode) << c.console;
    EXPECT_EQ(d.racine, c.racine) << c.console;
    // no command line and no answer: a misuse, the usage ends the output
    EXPECT_EQ(d.fautive, c.mode == -100) << c.console;
    // The size test comes first because the subtraction is unsigned: on output shorter than the
    // usage it would wrap round and compare would throw. Comparing the result with the mode also
    // proves that successful starts do not end with the usage.
    EXPECT_EQ(d.sortie.size() >= std::string(kUsage1).size() &&
                  d.sortie.compare(d.sortie.size() - std::string(kUsage1).size(), std::string::npos, kUsage1) == 0,
              c.mode == -100)
        << c.console << "\n" << d.sortie;
    if (c.ancien)
    {
      EXPECT_NE(d.sortie.find(std::string("\n entrer la racine du nom du fichier .info : (") + c.ancien +
                              ").info \n ou repondre o ou 0 si l'on veut l'ancien nom \n"),
                std::string::npos);
    }
    // A stop or a schema run must leave the remembered name alone: answering x with calc
    // remembered returns root Korvelpp, yet "ancienNom" still holds calc.
    if (c.mode == -100 || c.mode == -12)
    {
      EXPECT_EQ(RepertoireTemporaire::Existe("ancienNom") ? RepertoireTemporaire::Lire("ancienNom") : "",
                c.ancien ? c.ancien : "")
          << c.console;
    }
    else
    {
      EXPECT_EQ(RepertoireTemporaire::Lire("ancienNom"), c.racine) << c.console;
    }
  }
}

TEST(Demarrage, RestartAtStartUpIsRefusedWithTheWayToRestart)
{
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("ancienNom", "calc");
  // The script ends right after the refused answer, so the question asked again finds no input and
  // the mode becomes -100.
  const Demarrage d = Demarre({}, "1\n");
  EXPECT_EQ(d.mode, -100);
  EXPECT_NE(d.sortie.find("indiquer RESTART n (n: increment sauvegarde) dans la section controle"),
            std::string::npos)
      << d.sortie;
}

TEST(Demarrage, RestartServerIsRefused)
{
  RepertoireTemporaire rep;
  kvtest::CinScript cin("2\n");
  // The declaration itself is the statement under test, since the stop comes from the constructor.
  KV_EXPECT_STOP(UtilLecture l(1, std::vector<const char*>{"KVpp"}.data()),
                 " cas actuellement non traite = entree de donnees via un serveur base-info \n UtilLecture::UtilLecture () \n");
}

TEST(Demarrage, OpeningTheMainFileByMode)
{
  RepertoireTemporaire rep;
  KV_EXPECT_STOP(Lecteur("absent")->OuvrirFichier(), "\n erreur en ouverture du fichier absent.info\n");

  auto x = LecteurArguments({"KVpp", "-x"});
  EXPECT_EQ(kvtest::CaptureCout([&] { EXPECT_EQ(x->OuvrirFichier(), -12); }), "");
  // Fatal on failure, because the next statement dereferences this pointer.
  ASSERT_NE(x->ShemaXML(), nullptr);
  *x->ShemaXML() << "<schema/>";
  // Closing comes before the file is read back, as a stream may still hold written text in its
  // buffer; it also resets the pointer to null.
  x->fermetureSchemaXML();
  EXPECT_EQ(x->ShemaXML(), nullptr);
  EXPECT_EQ(RepertoireTemporaire::Lire("Korvelpp.xsd"), "<schema/>");

  auto n = LecteurArguments({"KVpp", "-n", "neuf"});
  EXPECT_EQ(n->OuvrirFichier(), -11);
  *n->Commande_pointInfo() << "_fin_point_info_\n";
  n->fermeture_pointInfo();
  EXPECT_EQ(RepertoireTemporaire::Lire("neuf.info"), "_fin_point_info_\n");
}

TEST(Demarrage, ExistingCommandFileIsOverwrittenOnlyOnYes)
{
  // Refusal is the default: a bare end of line keeps the file just as n does.
  for (const char* reponse : {"n\n", "\n", ""})
  {
    RepertoireTemporaire rep;
    RepertoireTemporaire::Ecrire("neuf.info", "ancien contenu\n");
    auto n = LecteurArguments({"KVpp", "-n", "neuf"});
    kvtest::CinScript cin(reponse);
    KV_EXPECT_STOP(n->OuvrirFichier(), "\n pas d'ecrasement ==> donc on termine l'execution ");
    // The old text must survive, so the question has to be settled before the file is opened for
    // writing.
    EXPECT_EQ(RepertoireTemporaire::Lire("neuf.info"), "ancien contenu\n");
  }
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("neuf.info", "ancien contenu\n");
  auto n = LecteurArguments({"KVpp", "-n", "neuf"});
  kvtest::CinScript cin("o\n");
  const std::string sortie = kvtest::CaptureCout([&] { EXPECT_EQ(n->OuvrirFichier(), -11); });
  EXPECT_EQ(sortie, "\n ****** attention, le fichier neuf.info existe deja !!\n voulez-vous vraiment l'ecraser ? (o / n) ");
  n->fermeture_pointInfo();
  EXPECT_EQ(RepertoireTemporaire::Lire("neuf.info"), "");
}

}  // namespace
