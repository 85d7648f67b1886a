#ifndef TEXTEVARIANCE_H
#define TEXTEVARIANCE_H

// The error texts of a pair of variance twins are written once, as the first twin says
// them; the other twin says them with every B and H exchanged. Only built on the error
// paths.

#include <string>

namespace TexteVariance {
inline std::string Echange(const char* texte, bool echange)
{
  std::string s(texte);
  if (echange)
    for (char& c : s) c = c == 'B' ? 'H' : (c == 'H' ? 'B' : c);
  return s;
}
}  // namespace TexteVariance

#endif
