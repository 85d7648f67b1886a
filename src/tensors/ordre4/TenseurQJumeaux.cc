/*
 * Report texts for twin classes, swapped letter by letter in one pass, so BBHH gives HHBB; every
 * capital B or H changes, even inside an ordinary word.
 */
#include "tensors/ordre4/TenseurQJumeaux.h"

namespace TenseurQJumeaux {

std::string EchangeBH(const char* texte)
{
  std::string s(texte);
  for (char& c : s)
    if (c == 'B')
      c = 'H';
    else if (c == 'H')
      c = 'B';
  return s;
}

std::string TexteConversion(const char* nom, const char* entre, const char* variance)
{
  return std::string(nom) + "::" + nom + entre + variance + " & B)";
}

std::string Meme::Texte(const char* texte) { return texte; }

std::string Echange::Texte(const char* texte) { return EchangeBH(texte); }

}  // namespace TenseurQJumeaux
