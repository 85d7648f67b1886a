#ifndef ECHECCOURBE_H
#define ECHECCOURBE_H

// Expectation on a failed curve evaluation: ErrCalculCourbe1D after a given message, and
// the error exit of the run left unspent.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "frame/Sortie.h"
#include "functions/courbes/ErrCalculCourbe1D.h"

// Runs f with std::cout captured; true when f threw ErrCalculCourbe1D. What f printed goes
// to sortie.
inline bool EchecCourbe(const std::function<void()>& f, std::string& sortie)
{
  bool leve = false;
  sortie = kvtest::CaptureCout([&] {
    try
    {
      f();
    }
    catch (ErrCalculCourbe1D&)
    {
      leve = true;
    }
  });
  return leve;
}

// Expects `statement` to throw ErrCalculCourbe1D after printing `texte`, without a call
// of Sortie.
#define KV_EXPECT_ECHEC_COURBE(statement, texte)                                                    \
  do {                                                                                              \
    const int kv_appels_ = Nombre_appels_Sortie();                                                  \
    std::string kv_sortie_;                                                                         \
    EXPECT_TRUE(EchecCourbe([&] { statement; }, kv_sortie_)) << "no ErrCalculCourbe1D: " #statement \
                                                             << "\nprinted: " << kv_sortie_;        \
    EXPECT_NE(kv_sortie_.find(texte), std::string::npos)                                            \
        << "expected in the output: [" << (texte) << "]\nprinted: [" << kv_sortie_ << "]";          \
    EXPECT_EQ(Nombre_appels_Sortie(), kv_appels_) << #statement;                                    \
  } while (0)

#endif
