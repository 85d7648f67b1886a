#ifndef TEXTEVARIANCE_H
#define TEXTEVARIANCE_H

// The error texts of a pair of variance twins are written once, as the first twin says
// them; the other twin says them with every B and H exchanged (echange). They are built
// out of line, on the error paths only: the callers' fast paths carry no string.

#include <string>

namespace TexteVariance {
// texte, its B and H exchanged when echange.
[[gnu::cold]] std::string Echange(const char* texte, bool echange);
// ErreurIndiceQ and DiviseurTropPetit (TenseurQOutils) with the text exchanged.
[[noreturn, gnu::cold]] void ErreurIndice(int i, int j, int k, int l, const char* texte, bool echange);
[[noreturn, gnu::cold]] void Diviseur(double r, const char* texte, bool echange);
}  // namespace TexteVariance

#endif
