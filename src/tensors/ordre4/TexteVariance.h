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
// modele with %N replaced by nom, %X by the twin's own index pair xx ("BB" or "HH") and %Y
// by the other one yy.
[[gnu::cold]] std::string Modele(const char* modele, const char* nom, const char* xx, const char* yy);
// "<nom>::<nom>" entre "<variance> & B)": the report of a conversion constructor.
[[gnu::cold]] std::string Conversion(const char* nom, const char* entre, const char* variance);

// Variance traits: the report text of the twin that writes the body (Meme), of the other
// one (Echangee).
struct Meme {
  static std::string Texte(const char* texte);
};
struct Echangee {
  static std::string Texte(const char* texte);
};
}  // namespace TexteVariance

#endif
