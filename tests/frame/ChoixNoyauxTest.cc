#include "frame/ChoixNoyaux.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "ProcessusNeuf.h"

namespace {

bool Processeur_avx2()
{
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}

struct CasVariable
{
  const char* valeur;  // nullptr: the variable unset
  bool defaut_impose;
};

class ChoixNoyauxVariable : public ::testing::TestWithParam<CasVariable>
{
};

// The choice is read once per process: each row runs in a fresh one, started with the
// variable as the row says.
TEST_P(ChoixNoyauxVariable, LaVariableRetientLesNoyauxSurLeCheminParDefaut)
{
  const CasVariable c = GetParam();
  const char* avant = std::getenv("KV_NOYAUX_DEFAUT");
  const std::string garde = avant ? avant : "";
  if (c.valeur)
    setenv("KV_NOYAUX_DEFAUT", c.valeur, 1);
  else
    unsetenv("KV_NOYAUX_DEFAUT");
  kvtest::DansUnProcessusNeuf([&] {
    EXPECT_EQ(ChoixNoyaux::Defaut_impose(), c.defaut_impose);
    EXPECT_EQ(ChoixNoyaux::Avx2(), Processeur_avx2() && !c.defaut_impose);
    EXPECT_FALSE(ChoixNoyaux::Avx2(true) && !ChoixNoyaux::Avx2());
  });
  if (avant)
    setenv("KV_NOYAUX_DEFAUT", garde.c_str(), 1);
  else
    unsetenv("KV_NOYAUX_DEFAUT");
}

INSTANTIATE_TEST_SUITE_P(Valeurs, ChoixNoyauxVariable,
                         ::testing::Values(CasVariable{nullptr, false}, CasVariable{"", false},
                                           CasVariable{"0", false}, CasVariable{"1", true},
                                           CasVariable{"oui", true}));

}  // namespace
