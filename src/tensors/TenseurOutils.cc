#include "tensors/TenseurOutils.h"

#include <iostream>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"

namespace TenseurOutils {

void ErreurIndice(int i, int j, const std::string& fin)
{
  std::cout << "\nErreur : composante inexistante !\n"
            << " i = " << i << ", j = " << j << "\n"
            << fin;
  Sortie(1);
}

void ErreurVecteur(const std::string& classe)
{
  std::cout << "\nErreur : dimensions vecteur tenseur non egales !\n"
            << " " << classe << "::operator *\n";
  Sortie(1);
}

void ErreurDeterminant(const std::string& fin)
{
  std::cout << "\nErreur : le determinant du tenseur est nul !\n" << fin;
  Sortie(1);
}

void LitEntete(std::istream& entree, const char* nom)
{
  std::string mot;
  entree >> mot;
  if (mot != nom) Sortie(1);
}

int NiveauImpression() { return ParaGlob::NiveauImpression(); }

// The control parameters of the running algorithm do not carry the inversion method yet:
// CRAMER, their default, holds until they do.
bool InversionLU() { return false; }

}  // namespace TenseurOutils
