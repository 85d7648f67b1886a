#ifndef TENSEURQJUMEAUX_H
#define TENSEURQJUMEAUX_H

// Helpers of the templates that hold the body of two fourth-order twins (Tenseur3Q_var, …):
// each body is written once, in the words of one twin; its reports are written
// in that twin's words and the other twin reads them with B and H exchanged.

#include <string>

namespace TenseurQJumeaux {

// `texte` with every B turned into H and every H into B.
inline std::string EchangeBH(const char* texte)
{
  std::string s(texte);
  for (char& c : s)
    if (c == 'B')
      c = 'H';
    else if (c == 'H')
      c = 'B';
  return s;
}

// Variance traits: the report text of the twin that writes the body (Meme), of the other
// one (Echange).
struct Meme {
  static std::string Texte(const char* texte) { return texte; }
};
struct Echange {
  static std::string Texte(const char* texte) { return EchangeBH(texte); }
};

}  // namespace TenseurQJumeaux

#endif
