/*
 * Exercises the checking macros: KV_VERIF lets a true condition pass silently and otherwise prints
 * its streamed text and stops, while KV_ARRET stops unconditionally.
 */
#include "frame/Verif.h"

#include <gtest/gtest.h>

#include "KvTestSupport.h"

namespace {

int Composante(int i)
{
  KV_VERIF(i >= 1 && i <= 3, "\nErreur : composante inexistante ! i= " << i << '\n');
  return 10 * i;
}

TEST(Verif, PassingCheckPrintsNothing)
{
  int r = 0;
  const std::string sortie = kvtest::CaptureCout([&] { r = Composante(2); });
  EXPECT_EQ(r, 20);
  EXPECT_EQ(sortie, "");
}

TEST(Verif, FailedCheckPrintsTheStreamedTextThenStops)
{
  // The count is taken before the call and compared as a difference, since other tests of the same
  // process may already have stopped a run.
  const int avant = Nombre_appels_Sortie();
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([] { Composante(4); });
  EXPECT_TRUE(r.arrete);
  EXPECT_EQ(Nombre_appels_Sortie(), avant + 1);
  // The text comes first, then the notice of the error exit.
  EXPECT_EQ(r.sortie.rfind("\nErreur : composante inexistante ! i= 4\n", 0), 0u) << r.sortie;
}

TEST(Verif, ArretStopsUnconditionally)
{
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([] { KV_ARRET("fin " << 1.5); });
  EXPECT_TRUE(r.arrete);
  EXPECT_EQ(r.sortie.rfind("fin 1.5", 0), 0u);
}

}  // namespace
