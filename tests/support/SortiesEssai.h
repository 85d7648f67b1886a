#ifndef SORTIESESSAI_H
#define SORTIESESSAI_H

// What the output tests share: the text of a written file, the count of a pattern in a
// text, the comparison of two colours, a list of degrees of freedom given by their names.

#include <cstddef>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "containers/List_io.h"
#include "enums/Ddl_enum_etendu.h"
#include "output/vrml/Rgb.h"

namespace {

inline std::string Contenu(const std::string& nom)
{
  std::ifstream f(nom);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline int Compte(const std::string& texte, const std::string& motif)
{
  int n = 0;
  for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1))
    ++n;
  return n;
}

inline void ExpectCouleur(const Rgb& lu, const Rgb& a, const std::string& cas)
{
  EXPECT_NEAR(lu.r, a.r, 1e-6) << cas;
  EXPECT_NEAR(lu.v, a.v, 1e-6) << cas;
  EXPECT_NEAR(lu.b, a.b, 1e-6) << cas;
}

inline List_io<Ddl_enum_etendu> Ddls(std::initializer_list<const char*> noms)
{
  List_io<Ddl_enum_etendu> l;
  for (const char* n : noms) l.push_back(Ddl_enum_etendu(std::string(n)));
  return l;
}

}  // namespace

#endif
