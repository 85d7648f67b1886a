/*
 * Builds the error texts of twin tensor classes from one wording, by exchanging letters or filling
 * in a model, and passes the finished text to the reports of TenseurQOutils.
 */
#include "tensors/ordre4/TexteVariance.h"

#include "tensors/ordre4/TenseurQOutils.h"

[[gnu::noinline]] std::string TexteVariance::Echange(const char* texte, bool echange)
{
  // One pass decides each letter from its old value, so HHBB becomes BBHH; two successive
  // replacements would merge both letters into one.
  std::string s(texte);
  if (echange)
    for (char& c : s) c = c == 'B' ? 'H' : (c == 'H' ? 'B' : c);
  return s;
}

[[gnu::noinline]] void TexteVariance::ErreurIndice(int i, int j, int k, int l, const char* texte, bool echange)
{
  TenseurQOutils::ErreurIndiceQ(i, j, k, l, Echange(texte, echange).c_str());
}

[[gnu::noinline]] void TexteVariance::Diviseur(double r, const char* texte, bool echange)
{
  TenseurQOutils::DiviseurTropPetit(r, Echange(texte, echange).c_str());
}

[[gnu::noinline]] std::string TexteVariance::Modele(const char* modele, const char* nom, const char* xx,
                                                    const char* yy)
{
  std::string texte;
  for (const char* c = modele; *c != '\0'; ++c)
  {
    // Reading c[1] is valid because the text ends with a null character. A % before another letter
    // is copied unchanged.
    if (c[0] == '%' && (c[1] == 'N' || c[1] == 'X' || c[1] == 'Y'))
    {
      texte += c[1] == 'N' ? nom : (c[1] == 'X' ? xx : yy);
      ++c;
    }
    else
      texte += *c;
  }
  return texte;
}

[[gnu::noinline]] std::string TexteVariance::Conversion(const char* nom, const char* entre, const char* variance)
{
  return std::string(nom) + "::" + nom + entre + variance + " & B)";
}

std::string TexteVariance::Meme::Texte(const char* texte) { return texte; }

std::string TexteVariance::Echangee::Texte(const char* texte) { return Echange(texte, true); }
