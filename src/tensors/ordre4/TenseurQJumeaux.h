#ifndef TENSEURQJUMEAUX_H
#define TENSEURQJUMEAUX_H

// Helpers of the templates that hold the body of two fourth-order twins (Tenseur3Q_var, …):
// each body is written once, in the words of one twin; its reports are written
// in that twin's words and the other twin reads them with B and H exchanged.

#include <string>

namespace TenseurQJumeaux {

// `texte` with every B turned into H and every H into B.
std::string EchangeBH(const char* texte);

// "<nom>::<nom>" entre "<variance> & B)": the report of a conversion constructor.
std::string TexteConversion(const char* nom, const char* entre, const char* variance);

// Variance traits: the report text of the twin that writes the body (Meme), of the other
// one (Echange). Out of line: reports are built on the error paths only.
struct Meme {
  static std::string Texte(const char* texte);
};
struct Echange {
  static std::string Texte(const char* texte);
};

}  // namespace TenseurQJumeaux

#endif
