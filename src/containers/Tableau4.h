#ifndef TABLEAU4_H
#define TABLEAU4_H

// Four-index array n x n x n x n, the last index varying fastest; every index counts
// from 1 and is tested on every access.

#include "containers/Tableau.h"

namespace Tableau4Erreur {
// Prints the out-of-range message with the given label and stops the run.
[[noreturn]] void Indice(int i, int j, int k, int l, const char* label);
}

template <class T>
class Tableau4 : public Tableau<T>
{
 public:
  // n^4 elements of default value.
  explicit Tableau4(int n)
      : Tableau<T>(n * n * n * n), taille1(n), taille2(n), taille3(n), taille4(n) {}
  ~Tableau4() override { taille1 = taille2 = taille3 = taille4 = 0; }

  // Element (i, j, k, l); valid until the array is released.
  T& operator()(int i, int j, int k, int l)
  {
    return this->composantes[Position(i, j, k, l, "Tableau4_T::OPERATOR() (int, int, int, int ) \n")];
  }
  // Copy of element (i, j, k, l).
  T operator()(int i, int j, int k, int l) const
  {
    return this->composantes[Position(i, j, k, l, "Tableau4_T::OPERATOR() (int, int ) \n")];
  }
  // Frees the block; the four dimensions become 0.
  void Libere()
  {
    Tableau<T>::Libere();
    taille1 = taille2 = taille3 = taille4 = 0;
  }

 protected:
  int taille1, taille2, taille3, taille4;  // ranges of the four indices

  int Position(int i, int j, int k, int l, const char* label) const
  {
    if (i <= 0 || i > taille1 || j <= 0 || j > taille2 || k <= 0 || k > taille3 || l <= 0 ||
        l > taille4)
      Tableau4Erreur::Indice(i, j, k, l, label);
    return (((i - 1) * taille2 + (j - 1)) * taille3 + (k - 1)) * taille4 + (l - 1);
  }
};

#endif
