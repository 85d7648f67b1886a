#ifndef COORDONNEE_ERREURS_H
#define COORDONNEE_ERREURS_H

// Private to the Coordonnee*.cc files: the stops they share, each printing its message
// followed by ligne, then Sortie(1).

#include <iostream>

#include "frame/Sortie.h"

namespace coordonnee_erreurs {

[[noreturn]] inline void NaPasCours(const char* ligne)
{
  std::cout << "\nErreur cette fonction n'a pas cours !! !\n" << ligne;
  Sortie(1);
}

[[noreturn]] inline void DivisionParZero(const char* ligne)
{
  std::cout << "\n erreur, division par zero " << ligne << std::endl;
  Sortie(1);
}

[[noreturn]] inline void DimensionsNonEgales(const char* ligne)
{
  std::cout << "\nErreur : dimensions non egales !\n" << ligne;
  Sortie(1);
}

}  // namespace coordonnee_erreurs

#endif
