// Helpers of the load blocks.

#include <cstdlib>
#include <iostream>

#include "conditions/BlocCharge.h"

namespace bloc_charge
{
bool Reel_du_mot(const std::string& mot, double& x)
{
  const char* debut = mot.c_str();
  char* fin = nullptr;
  const double v = std::strtod(debut, &fin);
  // Nothing converted, or text left after the number: "12" gives 12, while "12a" and an empty word
  // are refused and x keeps its value.
  if (fin == debut || *fin != '\0')
    return false;
  x = v;
  return true;
}

void Verifie_flot(std::istream& ent, const char* quoi)
{
  // Tests fail and bad only, so end of file alone passes.
  if (!ent)
  {
    std::cout << "\n *** erreur en lecture d'un bloc de chargement, " << quoi
              << "\n operator >> (istream & ent, BlocCharge<T> & a)" << std::endl;
    Sortie(1);
  }
}
}  // namespace bloc_charge
