#include "tensors/ordre4/TexteVariance.h"

#include "tensors/ordre4/TenseurQOutils.h"

[[gnu::noinline]] std::string TexteVariance::Echange(const char* texte, bool echange)
{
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
