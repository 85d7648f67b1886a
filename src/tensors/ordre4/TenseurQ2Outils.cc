/*
 * Provides the two double contractions of 16-component blocks, both from one template, and the two
 * error exits that print their text and then call Sortie.
 */
#include "tensors/ordre4/TenseurQ2Outils.h"

#include <iostream>

#include "frame/Sortie.h"

namespace TenseurQ2Outils {

namespace {
// The pairing is a template argument, fixed at compile time for each version. For R(1,1,1,1), the
// term m=1, n=2 multiplies A[1] by B[8] when crossed and by B[4] in order.
template <bool croise>
void Contraction16Gen(const double* A, const double* B, double* R)
{
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) {
          double s = 0.;
          for (int m = 1; m <= 2; ++m)
            for (int n = 1; n <= 2; ++n)
              s += A[Pos16(i, j, m, n)] * (croise ? B[Pos16(n, m, k, l)] : B[Pos16(m, n, k, l)]);
          // R is written while A and B are still being read, so it must not overlap either of
          // them.
          R[Pos16(i, j, k, l)] = s;
        }
}
}  // namespace

void Contraction16(const double* A, const double* B, double* R) { Contraction16Gen<true>(A, B, R); }
void Contraction16EnOrdre(const double* A, const double* B, double* R) { Contraction16Gen<false>(A, B, R); }

void ProduitNonSymetrique(bool premier, const char* nom, bool accent, int sortie)
{
  // accent changes only the spelling of the message.
  if (premier)
    std::cout << (accent ? "\n produit tensoriel a partir d'un premier tenseur non symétriques \n"
                         : "\n produit tensoriel a partir d'un premier tenseur non symetriques \n");
  else
    std::cout << (accent ? "\n produit tensoriel a partir d'un second tenseur non symétriques \n"
                         : "\n produit tensoriel a partir d'un second tenseur non symetriques \n");
  std::cout << nom;
  Sortie(sortie);
}

void ComposanteInexistante1(int i, int j, int k, int l, const char* nom)
{
  std::cout << "\nErreur : composante " << i << "," << j << "," << k << "," << l << "  inexistante !\n"
            << nom;
  Sortie(1);
}

}  // namespace TenseurQ2Outils
