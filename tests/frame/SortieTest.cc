/*
 * Checks how Sortie ends a run, using ExecuteJusquArret to run a call and record what it printed
 * and whether the stop was recoverable or final. An error code gives a recoverable stop on the
 * first call and a final one on the next, while 0 or -1 is final at once. The call counter, the
 * error flag, the increment mark and the language outlive each call, so the order of calls inside
 * a test matters. The reset function and EtatSortie are the two ways shown here to put that state
 * back.
 */
#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "frame/Sortie.h"

namespace {

const char* kPassage = "\n passage dans la methode Sortie \n ";
const char* kBoxErreur = "\n *************************************************************** "
                         "\n **                    arret apres une erreur                 ** "
                         "\n ***************************************************************\n ";
// Ends with two newlines where the error box has one; the comparisons are exact.
const char* kBoxDemande = "\n *************************************************************** "
                          "\n **                    fin du programme demande               ** "
                          "\n ***************************************************************\n\n ";

// CTest runs each test in its own process, so the call counter starts at 0 here.
TEST(Sortie, FirstErrorThrowsErrSortieAfterThePassageLineOnly)
{
  const auto r = kvtest::ExecuteJusquArret([] { Sortie(1); });
  EXPECT_TRUE(r.arrete);
  EXPECT_FALSE(r.finale);
  EXPECT_EQ(r.sortie, kPassage);
  EXPECT_EQ(Nombre_appels_Sortie(), 1);
}

TEST(Sortie, SecondErrorIsFinalAndPrintsTheErrorBox)
{
  // Only uses up the recoverable stop. Its passage line is captured separately and so is absent
  // from r.sortie below.
  kvtest::ExecuteJusquArret([] { Sortie(1); });
  const auto r = kvtest::ExecuteJusquArret([] { Sortie(3); });
  EXPECT_TRUE(r.finale);
  EXPECT_EQ(r.sortie, kBoxErreur);
}

TEST(Sortie, RequestedStopIsFinalFromTheFirstCall)
{
  for (int n : {0, -1})
  {
    const auto r = kvtest::ExecuteJusquArret([n] { Sortie(n); });
    EXPECT_TRUE(r.finale) << n;
    // the passage line comes once per process
    const std::string attendu = std::string(n == 0 ? kPassage : "") + kBoxDemande;
    EXPECT_EQ(r.sortie, attendu) << n;
  }
  // Final stops are counted as well, one for each value of n.
  EXPECT_EQ(Nombre_appels_Sortie(), 2);
}

TEST(Sortie, ErrorFlagIsRaisedByAnErrorExitOnly)
{
  kvtest::ExecuteJusquArret([] { Sortie(0); });
  EXPECT_FALSE(Sortie_sur_erreur());
  kvtest::ExecuteJusquArret([] { Sortie(1); });
  EXPECT_TRUE(Sortie_sur_erreur());
  // A requested stop after an error must not clear the flag.
  kvtest::ExecuteJusquArret([] { Sortie(0); });
  EXPECT_TRUE(Sortie_sur_erreur());
}

TEST(Sortie, StopMarkedWithinAnIncrementIsKeptUntilTheReset)
{
  EXPECT_FALSE(Arret_dans_l_increment_marque());
  // an error exit alone marks nothing
  kvtest::ExecuteJusquArret([] { Sortie(1); });
  EXPECT_FALSE(Arret_dans_l_increment_marque());
  // Puts the call counter back to 0; otherwise the next Sortie(1) would be the second error and
  // its stop final.
  Sortie_remise_a_zero();
  const auto r = kvtest::ExecuteJusquArret([] {
    Marque_arret_dans_l_increment();
    Sortie(1);
  });
  EXPECT_TRUE(r.arrete);
  EXPECT_FALSE(r.finale);
  EXPECT_TRUE(Arret_dans_l_increment_marque());
  Sortie_remise_a_zero();
  EXPECT_FALSE(Arret_dans_l_increment_marque());
}

// RelanceSiSortie is called inside a catch-all handler and rethrows the current exception when it
// is a stop. With false, a recoverable ErrSortie is swallowed, but ErrSortieFinale still passes.
TEST(Sortie, CatchAllRoutingLetsTheErrorExitPass)
{
  // any other exception is swallowed
  EXPECT_NO_THROW({
    try { throw 3; } catch (...) { RelanceSiSortie(); }
  });
  EXPECT_THROW({
    try { throw ErrSortieFinale(); } catch (...) { RelanceSiSortie(false); }
  }, ErrSortieFinale);
  EXPECT_THROW({
    try { throw ErrSortie(); } catch (...) { RelanceSiSortie(); }
  }, ErrSortie);
  EXPECT_NO_THROW({
    try { throw ErrSortie(); } catch (...) { RelanceSiSortie(false); }
  });
}

TEST(Sortie, ExpectStopMacroSeesTheMessageBeforeTheStop)
{
  KV_EXPECT_STOP({ std::cout << "message du conteneur"; Sortie(1); }, "message du conteneur");
}

}  // namespace

#include <sstream>

#include "frame/ParaGlob.h"

namespace {

// The language is read from a "lang" record of the command file head.
void PasseEnAnglais()
{
  std::istringstream is("lang ENGLISH");
  ParaGlob::Lecture_Langue(is);
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_TRUE(ParaGlob::Anglais());
}

TEST(Sortie, MessagesInEnglish)
{
  PasseEnAnglais();
  const auto premiere = kvtest::ExecuteJusquArret([] { Sortie(1); });
  EXPECT_FALSE(premiere.finale);
  EXPECT_EQ(premiere.sortie, "\n call to the method Sortie  \n ");
  const auto seconde = kvtest::ExecuteJusquArret([] { Sortie(2); });
  EXPECT_EQ(seconde.sortie, "\n *************************************************************** "
                            "\n **                    stop after an error                    ** "
                            "\n ***************************************************************\n ");
  const auto demande = kvtest::ExecuteJusquArret([] { Sortie(0); });
  EXPECT_TRUE(demande.finale);
  EXPECT_EQ(demande.sortie, "\n *************************************************************** "
                            "\n **                    stop after a call to stop              ** "
                            "\n ***************************************************************\n\n ");
}

// Here the requested stop is the first call, so the passage line precedes the box; in the previous
// test two errors had already come before it. rfind with position 0 checks that the output starts
// with the line.
TEST(Sortie, RequestedStopInEnglishPrintsThePassageLineFirst)
{
  PasseEnAnglais();
  const auto r = kvtest::ExecuteJusquArret([] { Sortie(0); });
  EXPECT_EQ(r.sortie.rfind("\n call to the method Sortie  \n ", 0), 0u);
  EXPECT_NE(r.sortie.find("stop after a call to stop"), std::string::npos);
}

}  // namespace

TEST(Sortie, ErreurRattrapeeParUnDialogueNeConsommePasLaSortieRecuperable)
{
  {
    // Must be built before the error so that it holds the state to return to. After Restaure the
    // counter is 0 and the error flag is down, as if the stop had not happened.
    const EtatSortie etat;
    EXPECT_FALSE(kvtest::ExecuteJusquArret([] { Sortie(1); }).finale);
    etat.Restaure();
  }
  EXPECT_EQ(Nombre_appels_Sortie(), 0);
  EXPECT_FALSE(Sortie_sur_erreur());
  // the run's own first error exit is still recoverable
  const auto r = kvtest::ExecuteJusquArret([] { Sortie(1); });
  EXPECT_TRUE(r.arrete);
  EXPECT_FALSE(r.finale);
  EXPECT_TRUE(Sortie_sur_erreur());
}
