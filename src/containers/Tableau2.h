#ifndef TABLEAU2_H
#define TABLEAU2_H

// Two-index array: taille1 rows of taille2 columns, stored row by row in the base array.
// Both indices count from 1 and are tested on every access.

#include "containers/Tableau.h"

// Cold paths of Tableau2: each prints its message and stops the run.
namespace Tableau2Erreur {
[[noreturn]] void Indice(int i, int j);
[[noreturn]] void NonCarre(int taille1, int taille2);
[[noreturn]] void TailleNegative(int n);
[[noreturn]] void TaillesNegatives(int n1, int n2);
[[noreturn]] void TailleNonDisponible();
}  // namespace Tableau2Erreur

template <class T>
class Tableau2 : public Tableau<T>
{
 public:
  // Empty 0 x 0 table.
  Tableau2() : Tableau<T>(), taille1(0), taille2(0) {}
  // n x n table of default values.
  explicit Tableau2(int n) : Tableau<T>(n * n), taille1(n), taille2(n) {}
  // n1 x n2 table of default values.
  Tableau2(int n1, int n2) : Tableau<T>(n1 * n2), taille1(n1), taille2(n2) {}
  // n1 x n2 copies of x.
  Tableau2(int n1, int n2, const T& x) : Tableau<T>(n1 * n2, x), taille1(n1), taille2(n2) {}
  Tableau2(const Tableau2<T>& a) : Tableau<T>(a), taille1(a.taille1), taille2(a.taille2) {}
  ~Tableau2() override { taille1 = taille2 = 0; }

  // Element (i, j); valid until the block changes.
  T& operator()(int i, int j);
  // Copy of element (i, j).
  T operator()(int i, int j) const;
  // Number of rows.
  int Taille1() const { return taille1; }
  // Number of columns.
  int Taille2() const { return taille2; }
  // Refused: a two-index table has no single size (stops the run).
  int Taille() const { Tableau2Erreur::TailleNonDisponible(); }

  // Square resize to n x n (only for a square table); elements keep their storage positions.
  void Change_taille(int n);
  // Resize to n1 x n2; elements keep their storage positions.
  void Change_taille(int n1, int n2);
  // Resize to n1 x n2 with every element set to x.
  void Change_taille(int n1, int n2, const T& x);
  // Frees the block; the table becomes 0 x 0.
  void Libere()
  {
    Tableau<T>::Libere();
    taille1 = taille2 = 0;
  }

  Tableau2<T>& operator=(const Tableau2<T>& a)
  {
    Tableau<T>::operator=(a);
    taille1 = a.taille1;
    taille2 = a.taille2;
    return *this;
  }

 protected:
  int taille1;  // rows: range of the first index
  int taille2;  // columns: range of the second index

  // Zero-based offset of (i, j) after the index test.
  int Position(int i, int j) const
  {
    if (i <= 0 || i > taille1 || j <= 0 || j > taille2)
      Tableau2Erreur::Indice(i, j);
    const int p = (i - 1) * taille2 + (j - 1);
    // the base part may have been resized through a reference to the base
    if (p >= this->nb_composantes)
      Tableau2Erreur::Indice(i, j);
    return p;
  }
};

template <class T>
inline T& Tableau2<T>::operator()(int i, int j)
{
  return this->composantes[Position(i, j)];
}

template <class T>
inline T Tableau2<T>::operator()(int i, int j) const
{
  return this->composantes[Position(i, j)];
}

template <class T>
void Tableau2<T>::Change_taille(int n)
{
  if (taille1 != taille2)
    Tableau2Erreur::NonCarre(taille1, taille2);
  if (n < 0)
    Tableau2Erreur::TailleNegative(n);
  Tableau<T>::Change_taille(n * n);
  taille1 = taille2 = n;
}

template <class T>
void Tableau2<T>::Change_taille(int n1, int n2)
{
  if (n1 < 0 || n2 < 0)
    Tableau2Erreur::TaillesNegatives(n1, n2);
  Tableau<T>::Change_taille(n1 * n2);
  taille1 = n1;
  taille2 = n2;
}

template <class T>
void Tableau2<T>::Change_taille(int n1, int n2, const T& x)
{
  if (n1 < 0 || n2 < 0)
    Tableau2Erreur::TaillesNegatives(n1, n2);
  Tableau<T>::Change_taille(n1 * n2, x);
  taille1 = n1;
  taille2 = n2;
}

#endif
