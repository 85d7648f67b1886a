#include "tensors/TenseurOutils.h"

#include <iostream>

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

// The global print level and the control parameters of the running algorithm are not
// part of the program frame yet: the default print level (2) and CRAMER hold until then.
int NiveauImpression() { return 2; }
bool InversionLU() { return false; }

}  // namespace TenseurOutils
