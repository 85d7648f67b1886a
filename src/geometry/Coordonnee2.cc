/*
 * Implements a point whose two reals are stored inside the object and viewed by the base class
 * through coor. Constructors attach that view first and then fill the array, while the destructor
 * detaches it before the base is destroyed. The operators on two such points work on the arrays
 * directly, without a dimension test, since the type already fixes it at 2. Conversions from
 * variable-size sources do test the size, and refused calls end in the two local helpers.
 */
#include "geometry/Coordonnee2.h"

#include <cmath>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "geometry/MathUtil.h"
#include "geometry/Vecteur.h"

namespace {

// Being noreturn, it relies on Sortie never coming back; returning from here would be undefined
// behaviour.
[[noreturn]] void NaPasCours(const char* ligne)
{
  std::cout << "\nErreur cette fonction n'a pas cours !! !\n" << ligne;
  Sortie(1);
}

// Callers place the division right after the test with no else branch, which holds because this
// call does not return.
[[noreturn]] void DivisionParZero(const char* ligne)
{
  std::cout << "\n erreur, division par zero " << ligne << std::endl;
  Sortie(1);
}

}  // namespace

Coordonnee2::Coordonnee2() : Coordonnee(2, tab_coor)
{
  tab_coor[0] = 0.;
  tab_coor[1] = 0.;
}

// Neither component is set, whatever the argument; both must be written before they are read.
Coordonnee2::Coordonnee2(bool) : Coordonnee(2, tab_coor) {}

Coordonnee2::Coordonnee2(double x, double y) : Coordonnee(2, tab_coor)
{
  tab_coor[0] = x;
  tab_coor[1] = y;
}

// tt must give access to at least two reals; they are copied, so the array may go away afterwards.
Coordonnee2::Coordonnee2(const double* tt) : Coordonnee(2, tab_coor)
{
  tab_coor[0] = tt[0];
  tab_coor[1] = tt[1];
}

Coordonnee2::Coordonnee2(const Coordonnee2& c) : Coordonnee(2, tab_coor)
{
  tab_coor[0] = c.tab_coor[0];
  tab_coor[1] = c.tab_coor[1];
}

Coordonnee2::Coordonnee2(const Coordonnee& c) : Coordonnee(2, tab_coor)
{
  // Must precede the reads below, since a point of dimension 1 has no c(2).
  if (c.Dimension() != 2)
  {
    std::cout << "\nErreur la dimension de c est différente de 2 !! !\n"
              << "Coordonnee2::Coordonnee2 (const Coordonnee& c) \n";
    Sortie(1);
  }
  tab_coor[0] = c(1);
  tab_coor[1] = c(2);
}

Coordonnee2::Coordonnee2(const Vecteur& v) : Coordonnee(2, tab_coor)
{
  if (v.Taille() != 2)
  {
    std::cout << "\n erreur,pour convertir un vecteur en Coordonnee2 il faut que sa "
              << "dimension soit  2, ici elle est : " << v.Taille() << "\nCoordonnee2::Coordonnee2 (Vecteur& vec)" << std::endl;
    Sortie(1);
  }
  tab_coor[0] = v(1);
  tab_coor[1] = v(2);
}

// After this body the base destructor sees an empty point and keeps no pointer into the embedded
// array.
Coordonnee2::~Coordonnee2()
{
  dim = 0;
  coor = nullptr;
}

void Coordonnee2::Libere() { NaPasCours("Coordonnee2::Libere () \n"); }

void Coordonnee2::Change_dim(int) { NaPasCours("Coordonnee2::Change_dim(int dimen) \n"); }

Vecteur Coordonnee2::Vect() const { return Vecteur(2, tab_coor); }

void Coordonnee2::Zero()
{
  tab_coor[0] = 0.;
  tab_coor[1] = 0.;
}

// For (3, -4) this is sqrt(9 + 16) = 5.
double Coordonnee2::Norme() const { return std::sqrt(tab_coor[0] * tab_coor[0] + tab_coor[1] * tab_coor[1]); }

Coordonnee2& Coordonnee2::operator=(const Coordonnee2& c)
{
  tab_coor[0] = c.tab_coor[0];
  tab_coor[1] = c.tab_coor[1];
  return *this;
}

Coordonnee2 Coordonnee2::operator-() const { return Coordonnee2(-tab_coor[0], -tab_coor[1]); }

Coordonnee2 Coordonnee2::operator+(const Coordonnee2& c) const { return Coordonnee2(tab_coor[0] + c.tab_coor[0], tab_coor[1] + c.tab_coor[1]); }

Coordonnee2 Coordonnee2::operator-(const Coordonnee2& c) const { return Coordonnee2(tab_coor[0] - c.tab_coor[0], tab_coor[1] - c.tab_coor[1]); }

// Each component depends only on the one of equal index, so adding a point to itself correctly
// doubles it.
void Coordonnee2::operator+=(const Coordonnee2& c)
{
  tab_coor[0] += c.tab_coor[0];
  tab_coor[1] += c.tab_coor[1];
}

void Coordonnee2::operator-=(const Coordonnee2& c)
{
  tab_coor[0] -= c.tab_coor[0];
  tab_coor[1] -= c.tab_coor[1];
}

Coordonnee2 Coordonnee2::operator*(double r) const { return Coordonnee2(tab_coor[0] * r, tab_coor[1] * r); }

Coordonnee2 operator*(double r, const Coordonnee2& p) { return p * r; }

void Coordonnee2::operator*=(double r)
{
  tab_coor[0] *= r;
  tab_coor[1] *= r;
}

Coordonnee2 Coordonnee2::operator/(double r) const
{
  if (Dabs(r) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee2::operator/ (double val) ");
  return Coordonnee2(tab_coor[0] / r, tab_coor[1] / r);
}

// r is received by value, so dividing (2, 6) by its own first component gives (1, 3) even though
// that component is overwritten first.
void Coordonnee2::operator/=(double r)
{
  if (Dabs(r) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee2::operator/= (double val) ");
  tab_coor[0] /= r;
  tab_coor[1] /= r;
}

// There is no tolerance: values that differ only by rounding compare as different.
bool Coordonnee2::operator==(const Coordonnee2& c) const
{
  return tab_coor[0] == c.tab_coor[0] && tab_coor[1] == c.tab_coor[1];
}

// The norm is taken once, before either component changes: (3, 4) has norm 5 and becomes (0.6,
// 0.8).
Coordonnee2& Coordonnee2::Normer()
{
  const double n = Norme();
  if (Dabs(n) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee2::Normer () ");
  *this /= n;
  return *this;
}

// Signs count, unlike in the norm: (3, -4) gives -1.
double Coordonnee2::Somme() const { return tab_coor[0] + tab_coor[1]; }

double Coordonnee2::operator*(const Coordonnee2& c) const { return tab_coor[0] * c.tab_coor[0] + tab_coor[1] * c.tab_coor[1]; }
