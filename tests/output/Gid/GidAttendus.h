#ifndef GIDATTENDUS_H
#define GIDATTENDUS_H

// Stored expected texts of the GiD writers (attendus/<name> beside the tests). With the
// variable KV_GID_ECRIT_ATTENDUS set, the texts are written there instead of compared
// (to make a new one, which is then read through before it is kept), and the test fails.

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace {

inline void ExpectAttendu(const std::string& nom, const std::string& texte)
{
  const std::string chemin = std::string(KV_TEST_DATA_DIR) + "/attendus/" + nom;
  if (std::getenv("KV_GID_ECRIT_ATTENDUS") != nullptr)
  {
    std::ofstream f(chemin);
    f << texte;
    f.close();
    ADD_FAILURE() << (f ? "attendu ecrit, a relire: " : "attendu non ecrit: ") << chemin;
    return;
  }
  std::ifstream f(chemin);
  ASSERT_TRUE(f.good()) << "pas de fichier attendu " << chemin;
  const std::string attendu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(texte, attendu) << nom;
}

}  // namespace

#endif
