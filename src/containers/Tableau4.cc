/*
 * Reports four indices of which at least one is out of range, with the caller's label, then ends
 * the run.
 */
#include "containers/Tableau4.h"

#include <iostream>

#include "frame/Sortie.h"

namespace Tableau4Erreur {

void Indice(int i, int j, int k, int l, const char* label)
{
  std::cout << "\nErreur : composante inexistante !, (i,j) demandé = (" << i << "," << j << ","
            << k << "," << l << ")"
            << "\n"
            << label;
  Sortie(1);
}

}  // namespace Tableau4Erreur
