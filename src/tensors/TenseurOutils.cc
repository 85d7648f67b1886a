#include "tensors/TenseurOutils.h"

#include <cmath>
#include <iostream>

#include "control/ParaAlgoControle.h"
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

Enum_type_resolution_matri MethodeInversion()
{
  if (ParaGlob::param == nullptr) return CRAMER;
  const ParaAlgoControle* p = ParaGlob::param->ParaAlgoControleActifs();
  return p == nullptr ? CRAMER : p->Type_calnum_inversion_metrique();
}

void ErreurMethodeInversion(Enum_type_resolution_matri m, const std::string& fin)
{
  std::cout << "\nErreur **** : la methode de resolution de l'inversion de tenseur " << m
            << " n'est pas implante \n" << fin;
  Sortie(1);
}

bool ToutFini(const double* r, int n)
{
  for (int k = 0; k < n; ++k)
    if (!std::isfinite(r[k])) return false;
  return true;
}

void LitEntete(std::istream& entree, const char* nom)
{
  std::string mot;
  entree >> mot;
  if (mot != nom) Sortie(1);
}

int NiveauImpression() { return ParaGlob::NiveauImpression(); }


}  // namespace TenseurOutils
