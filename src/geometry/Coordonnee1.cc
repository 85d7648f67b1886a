/*
 * Implements a point that keeps its single real inside the object. Each constructor gives the base
 * class the address of the embedded tab_coor, so base operations working through coor and the
 * direct accesses here reach the same number. Requests that would change the dimension or release
 * the storage are refused with a message. Division and normalisation compare the divisor with
 * ConstMath::trespetit before using it, and arithmetic results are new points built from the
 * computed real.
 */
#include "geometry/Coordonnee1.h"

#include <cmath>
#include <iostream>
#include <ostream>

#include "frame/ConstMath.h"
#include "enums/Enum_IO_XML.h"
#include "frame/Sortie.h"
#include "geometry/Coordonnee_erreurs.h"
#include "geometry/MathUtil.h"
#include "geometry/Vecteur.h"

namespace {

using coordonnee_erreurs::DivisionParZero;
using coordonnee_erreurs::NaPasCours;

}  // namespace

// The base part is built before tab_coor and only stores its address, so the value can be set
// afterwards in the body.
Coordonnee1::Coordonnee1() : Coordonnee(1, tab_coor)
{
  tab_coor[0] = 0.;
}

// The bool only selects this form and its value is ignored; the component must be written before
// it is read.
Coordonnee1::Coordonnee1(bool) : Coordonnee(1, tab_coor) {}

Coordonnee1::Coordonnee1(double x) : Coordonnee(1, tab_coor)
{
  tab_coor[0] = x;
}

Coordonnee1::Coordonnee1(const double* tt) : Coordonnee(1, tab_coor)
{
  tab_coor[0] = tt[0];
}

// The view is attached to this object's own array; keeping c's address would leave it dangling
// once c is destroyed.
Coordonnee1::Coordonnee1(const Coordonnee1& c) : Coordonnee(1, tab_coor)
{
  tab_coor[0] = c.tab_coor[0];
}

Coordonnee1::Coordonnee1(const Coordonnee& c) : Coordonnee(1, tab_coor)
{
  // Tested before c(1) is read, because an empty point has no component 1.
  if (c.Dimension() != 1)
  {
    std::cout << "\nErreur la dimension de c est différente de 1 !! !\n"
              << "Coordonnee1::Coordonnee1 (const Coordonnee& c) \n";
    Sortie(1);
  }
  tab_coor[0] = c(1);
}

Coordonnee1::Coordonnee1(const Vecteur& v) : Coordonnee(1, tab_coor)
{
  if (v.Taille() != 1)
  {
    std::cout << "\n erreur,pour convertir un vecteur en Coordonnee1 il faut que sa "
              << "dimension soit  1, ici elle est : " << v.Taille() << "\nCoordonnee1::Coordonnee1 (Vecteur& vec)" << std::endl;
    Sortie(1);
  }
  tab_coor[0] = v(1);
}

// Runs before the base destructor, which then finds dimension 0 and no address of the embedded
// array.
Coordonnee1::~Coordonnee1()
{
  dim = 0;
  coor = nullptr;
}

void Coordonnee1::Libere() { NaPasCours("Coordonnee1::Libere () \n"); }

void Coordonnee1::Change_dim(int) { NaPasCours("Coordonnee1::Change_dim(int dimen) \n"); }

Vecteur Coordonnee1::Vect() const { return Vecteur(1, tab_coor); }

void Coordonnee1::Zero()
{
  tab_coor[0] = 0.;
}

double Coordonnee1::Norme() const { return std::sqrt(tab_coor[0] * tab_coor[0]); }

// Only the number is copied; dim and coor keep the values set at construction, so self-assignment
// changes nothing.
Coordonnee1& Coordonnee1::operator=(const Coordonnee1& c)
{
  tab_coor[0] = c.tab_coor[0];
  return *this;
}

Coordonnee1 Coordonnee1::operator-() const { return Coordonnee1(-tab_coor[0]); }

Coordonnee1 Coordonnee1::operator+(const Coordonnee1& c) const { return Coordonnee1(tab_coor[0] + c.tab_coor[0]); }

Coordonnee1 Coordonnee1::operator-(const Coordonnee1& c) const { return Coordonnee1(tab_coor[0] - c.tab_coor[0]); }

void Coordonnee1::operator+=(const Coordonnee1& c)
{
  tab_coor[0] += c.tab_coor[0];
}

void Coordonnee1::operator-=(const Coordonnee1& c)
{
  tab_coor[0] -= c.tab_coor[0];
}

Coordonnee1 Coordonnee1::operator*(double r) const { return Coordonnee1(tab_coor[0] * r); }

Coordonnee1 operator*(double r, const Coordonnee1& p) { return p * r; }

void Coordonnee1::operator*=(double r)
{
  tab_coor[0] *= r;
}

Coordonnee1 Coordonnee1::operator/(double r) const
{
  // The bound is inclusive: a divisor whose magnitude equals trespetit is refused too.
  if (Dabs(r) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee1::operator/ (double val) ");
  return Coordonnee1(tab_coor[0] / r);
}

void Coordonnee1::operator/=(double r)
{
  if (Dabs(r) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee1::operator/= (double val) ");
  tab_coor[0] /= r;
}

bool Coordonnee1::operator==(const Coordonnee1& c) const
{
  return tab_coor[0] == c.tab_coor[0];
}

// A component of -4 has norm 4 and becomes -1: the sign is kept.
Coordonnee1& Coordonnee1::Normer()
{
  const double n = Norme();
  if (Dabs(n) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee1::Normer () ");
  *this /= n;
  return *this;
}

double Coordonnee1::Somme() const { return tab_coor[0]; }

double Coordonnee1::operator*(const Coordonnee1& c) const { return tab_coor[0] * c.tab_coor[0]; }

void Coordonnee1::SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t)
{
  switch (t)
  {
    case XML_TYPE_GLOBAUX:
      s << "\n <!--  *************************** Coordonnee dim 1 ***************************  -->"
        << "\n<xs:complexType name=\"COORDONNEE_1\" >"
        << "\n    <xs:annotation>"
        << "\n      <xs:documentation> coordonnee de dimension  1: elements: "
        << "\n          1 reel "
        << "\n      </xs:documentation>"
        << "\n    </xs:annotation>"
        << "\n    <xs:sequence>"
        << "\n       <xs:element name=\"coordonnees\" type=\"xs:double\" />"
        << "\n    </xs:sequence>"
        << "\n</xs:complexType>";
      break;
    // These sections are listed apart from the default so that they write nothing at all.
    case XML_IO_POINT_INFO:
    case XML_IO_POINT_BI:
    case XML_IO_ELEMENT_FINI: break;
    default: s << "\n SchemaXML: cas non pris en compte "; break;
  }
}
