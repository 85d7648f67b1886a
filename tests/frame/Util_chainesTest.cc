// Conversions between text and numbers, and the console questions.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "containers/Tableau.h"
#include "frame/Util_chaines.h"

namespace {

TEST(Conversions, NumbersAtTheStartOfAText)
{
  // Leading blanks are skipped and the reading ends at the first character that can't belong to
  // the number, so "  42abc" gives 42. A text that doesn't begin with a number gives 0 with no
  // error, so a caller can't tell "abc" from "0" by the result.
  EXPECT_EQ(ChangeEntier("  42abc"), 42);
  EXPECT_EQ(ChangeEntier(std::string("abc")), 0);
  EXPECT_EQ(ChangeEntier("-7"), -7);
  EXPECT_DOUBLE_EQ(ChangeReel("1.5e3"), 1500.);
  EXPECT_DOUBLE_EQ(ChangeReel(std::string(" 2.5x")), 2.5);
  EXPECT_DOUBLE_EQ(ChangeReel("x2"), 0.);
}

TEST(Conversions, IsNumeric)
{
  struct Cas
  {
    const char* texte;
    int base;
    bool attendu;
  };
  // The whole text has to be a number: a blank before it is accepted, but a blank after it, a
  // decimal comma or an empty text is refused. The base limits the digits, so "17" holds in base 8
  // while "18" doesn't, and "12" fails in base 2 because of its 2.
  const std::vector<Cas> cas = {
      {"12", 10, true},  {" 12", 10, true},  {"12 ", 10, false}, {"1.5e-3", 10, true},
      {"1A", 16, true},  {"17", 8, true},    {"18", 8, false},   {"12", 2, false},
      {"", 10, false},   {"abc", 10, false}, {"1,5", 10, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(isNumeric(c.texte, c.base), c.attendu) << "[" << c.texte << "] base " << c.base;
}

TEST(Conversions, NumbersToText)
{
  EXPECT_EQ(ChangeEntierSTring(0), "0");
  EXPECT_EQ(ChangeEntierSTring(1200), "1200");
  // A negative integer has no text here: the call stops the run, and the message names
  // ChangeEntierChar.
  KV_EXPECT_STOP(ChangeEntierSTring(-5), "\nErreur : l'entier n'est pas compris entre 0 et 9  !\nChangeEntierChar(int a) \n");
  // Reals come out with six significant digits and no trailing zeros, so 1234567 becomes
  // 1.23457e+06. Reading such a text back can therefore give a different value.
  EXPECT_EQ(ChangeReelSTring(0.1), "0.1");
  EXPECT_EQ(ChangeReelSTring(2.0), "2");
  EXPECT_EQ(ChangeReelSTring(1234567.), "1.23457e+06");
  EXPECT_EQ(ChangeReelSTring(1e-5), "1e-05");
  EXPECT_EQ(ChangeEntierChar(7), '7');
  EXPECT_EQ(Minuscules("ABC_d"), "abc_d");
}

TEST(Conversions, ExisteStringAndPicococar)
{
  // Tableau is indexed from 1, so the two elements are t(1) and t(2).
  Tableau<std::string> t(2);
  t(1) = "un";
  t(2) = "deux";
  EXPECT_TRUE(ExisteString(t, "deux"));
  // An element has to match in full: "deu" is the beginning of "deux" and still isn't found. An
  // empty table simply gives false.
  EXPECT_FALSE(ExisteString(t, "deu"));
  EXPECT_FALSE(ExisteString(Tableau<std::string>(), "un"));

  // Picococar passes over the blanks and looks at the next character without taking it, which is
  // why the extraction that follows still gets 'x'. When the stream holds nothing but blanks, it
  // answers ' '.
  std::istringstream flot("  x 3");
  EXPECT_EQ(Picococar(flot), 'x');
  char c = 0;
  flot >> c;
  EXPECT_EQ(c, 'x');
  std::istringstream vide("   ");
  EXPECT_EQ(Picococar(vide), ' ');
}

TEST(Conversions, MotMalEcritWithinTwoEdits)
{
  struct Cas
  {
    const char* lu;
    const char* attendu;
    bool mal_ecrit;
  };
  // The first text is the word read, the second the label expected. Up to two differences make a
  // misspelling: "etta_t:" differs from "etat_t:" at two places and is reported, "eQaQ_Q:" differs
  // at three and isn't. An exact match gives false too, so false alone doesn't mean that the word
  // is foreign to the label.
  const std::vector<Cas> cas = {
      {"etat_Q:", "etat_t:", true},                 // a letter changed
      {"etat_tt:", "etat_t:", true},                // a letter added
      {"eta_t:", "etat_t:", true},                  // a letter removed
      {"etta_t:", "etat_t:", true},                 // two neighbours swapped
      {"Mtdt_suivQnQ=", "Mtdt_suivant=", true},     // two letters changed
      {"eQaQ_Q:", "etat_t:", false},                // three letters changed
      {"etat_t:", "etat_t:", false},                // the label itself
      {"Mtdt_suivant=", "X_esclave_tdt=", false},
      {"fin_elements_contact", "etat_t:", false},   // another word, of another length
      {"abc", "abd", false},                        // too short to be told apart
      {"meti_t", "meti_t:", true},                  // the colon lost
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Mot_mal_ecrit(c.lu, c.attendu), c.mal_ecrit) << c.lu << " / " << c.attendu;
}

TEST(Console, LectChaineAndDefault)
{
  {
    kvtest::CinScript cin("une ligne  avec blancs\n");
    EXPECT_EQ(lect_chaine(), "une ligne  avec blancs");
  }
  {
    kvtest::CinScript cin("\nsuite\n");
    // CaptureCout returns the printed text, so the answer has to leave the lambda through r. On an
    // empty line lect_chaine prints its request to start again but returns "" at once; the line
    // "suite" is taken by the next call.
    std::string r;
    const std::string sortie = kvtest::CaptureCout([&] { r = lect_chaine(); });
    EXPECT_EQ(r, "");
    EXPECT_EQ(sortie, "\n Saisie incorrecte, recommencez : ");
    EXPECT_EQ(lect_chaine(), "suite");
  }
  {
    // Enter alone selects the default "3", and the echo of the chosen value is part of the output.
    kvtest::CinScript cin("\n");
    std::string r;
    const std::string sortie = kvtest::CaptureCout([&] { r = lect_return_defaut(true, "3"); });
    EXPECT_EQ(r, "3");
    EXPECT_EQ(sortie, "--> valeur par defaut : 3");
  }
  {
    kvtest::CinScript cin("");  // no console input at all
    // At the end of input the default is returned as well, here with nothing printed. The inner
    // expectation checks the answer, the outer one the output.
    EXPECT_EQ(kvtest::CaptureCout([] { EXPECT_EQ(lect_return_defaut(false, "d"), "d"); }), "");
    kvtest::CaptureCout([] { EXPECT_EQ(lect_chaine(), ""); });
  }
  {
    // lect_double takes 2.5 and drops the rest of its line; otherwise lect_chaine would return "
    // et plus". The last line is returned whole although no newline ends it.
    kvtest::CinScript cin("2.5 et plus\nsans fin de ligne");
    EXPECT_DOUBLE_EQ(lect_double(), 2.5);
    EXPECT_EQ(lect_chaine(), "sans fin de ligne");
  }
}

TEST(Console, YesNoAnswers)
{
  struct Cas
  {
    const char* script;
    std::string attendu;
    // Exact text printed, with each complaint in the order in which it appears.
    std::string sortie;
  };
  // The answer is put in lower case, and a word other than o or n is refused with message 3. An
  // empty line gives message 1, then message 3, and leaves the previous word in place: after "Yes"
  // and an empty line the input ends and "yes" is returned. A caller must therefore be ready for
  // an answer that is neither o nor n.
  const std::vector<Cas> cas = {
      {"O\n", "o", "--> valeur lue : o"},
      {"n\n", "n", "--> valeur lue : n"},
      {"yes\nn\n", "n", "\n Saisie incorrecte3, recommencez : --> valeur lue : n"},
      {"\n", "", "\n Saisie incorrecte1, recommencez : \n Saisie incorrecte3, recommencez : "},
      {"", "", ""},  // end of input: no answer, no complaint
      {"Yes\n\n", "yes",
       "\n Saisie incorrecte3, recommencez : \n Saisie incorrecte1, recommencez : \n Saisie incorrecte3, recommencez : "},
  };
  for (const Cas& c : cas)
  {
    kvtest::CinScript cin(c.script);
    std::string r;
    const std::string sortie = kvtest::CaptureCout([&] { r = lect_o_n(true); });
    EXPECT_EQ(r, c.attendu) << c.script;
    EXPECT_EQ(sortie, c.sortie) << c.script;
  }
}

TEST(Console, OneZeroAsksAgainThenStopsAtTheEndOfInput)
{
  {
    // The empty line and the 2 are both refused before the 1 is accepted.
    kvtest::CinScript cin("\n2\n1\n");
    std::string r;
    kvtest::CaptureCout([&] { r = lect_1_0(false); });
    EXPECT_EQ(r, "1");
  }
  {
    // Unlike lect_o_n, which returns what it has when the input ends, lect_1_0 stops the run if no
    // valid answer came before the end.
    kvtest::CinScript cin("\nx\n");
    KV_EXPECT_STOP(lect_1_0(false), "\n Saisie incorrecte1, recommencez : ");
  }
}

}  // namespace

#include <csignal>
#include <functional>
#include <memory>

#include "RepertoireTemporaire.h"
#include "frame/Handler_signal.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"

namespace {

const char* const kFinDemandee = "\n **                    fin du programme demande               ** ";

// Every console question of the frame, answered "1".
struct Question
{
  // Label used in the failure messages to tell which question went wrong.
  const char* nom;
  std::function<void()> poser;
};

// The answers are dropped inside each lambda, since the test looks at how a question stops and not
// at what it returns.
std::vector<Question> Questions()
{
  return {
      {"lect_chaine", [] { lect_chaine(); }},
      {"lect_return_defaut", [] { lect_return_defaut(false, "d"); }},
      {"lect_double", [] { lect_double(); }},
      {"lect_o_n", [] { lect_o_n(false); }},
      {"lect_1_0", [] { lect_1_0(false); }},
      {"change of a user constant", [] { UtilLecture::Modif_interactive_constante_utilisateur(); }},
      {"start-up dialogue", [] {
         // The argument list holds the program name alone and ends with a null pointer, as the one
         // given to main does. With no file named there, the constructor asks its questions on the
         // console.
         const char* argv[] = {"KVpp", nullptr};
         UtilLecture lecteur(1, argv);
       }},
  };
}

// Two signals, seven questions and two moments make 28 runs, all in one process, so each run must
// leave no signal behind for the next.
TEST(Console, SignalStopsTheRunAtEveryQuestionWithoutATerminal)
{
  RepertoireTemporaire rep;
  ParaGlob para(3);
  const kvtest::EntreeSansTerminal sans_terminal;
  for (int sig : {SIGINT, SIGTERM})
    for (const Question& q : Questions())
    {
      // recorded before the question, or cutting its read short (the console then looks
      // ended, which must not be taken for the end of input)
      for (const bool avant : {true, false})
      {
        // Both pointers are declared outside the branches so that the replaced console is still in
        // place when the question is asked.
        std::unique_ptr<kvtest::CinScript> script;
        std::unique_ptr<kvtest::CinInterrompu> coupe;
        if (avant)
        {
          // The script holds valid answers: a question that overlooked the signal would find its
          // "1", finish normally and fail the check on the stop.
          script = std::make_unique<kvtest::CinScript>("1\n1\n");
          // std::raise returns after the handler has run, so the signal is already recorded when
          // the question begins.
          std::raise(sig);
        }
        else
          coupe = std::make_unique<kvtest::CinInterrompu>("", sig, "1\n1\n");
        const kvtest::ResultatArret r = kvtest::ExecuteJusquArret(q.poser);
        // finale tells the requested end of the program from an error exit, for which it is false.
        EXPECT_TRUE(r.finale) << sig << " " << q.nom << (avant ? " before" : " during");
        EXPECT_NE(r.sortie.find(kFinDemandee), std::string::npos) << q.nom << "\n" << r.sortie;
        // no menu: nothing more is read from the console
        EXPECT_EQ(r.sortie.find("\n (1 ou c)  continue l'execution "), std::string::npos) << q.nom;
        // The stop must use up the recorded signal. If it stayed pending, the next question would
        // stop because of this one's signal and its own result would prove nothing.
        EXPECT_FALSE(Signal_en_attente()) << q.nom;
      }
    }
}

}  // namespace
