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

// The same, their place "nom::fonction" named after the twin class nom (OPERATORop
// (nom ) for the dimensions).
[[noreturn]] inline void NaPasCours(const char* nom, const char* fonction)
{
  std::cout << "\nErreur cette fonction n'a pas cours !! !\n" << nom << "::" << fonction;
  Sortie(1);
}

[[noreturn]] inline void DivisionParZero(const char* nom, const char* fonction)
{
  std::cout << "\n erreur, division par zero " << "\n" << nom << "::" << fonction << std::endl;
  Sortie(1);
}

[[noreturn]] inline void DimensionsNonEgales(const char* nom, const char* op)
{
  std::cout << "\nErreur : dimensions non egales !\n" << nom << "::OPERATOR" << op << " (" << nom << " ) \n";
  Sortie(1);
}

}  // namespace coordonnee_erreurs

#endif
