/*
 * Implements the point of dimension 3 that has no variance, so that its product with another point
 * is a plain scalar product. Every constructor passes the address of tab_coor to the Coordonnee
 * part and then sets the components, except the one taking a bool, which leaves them unset. The
 * methods work directly on the array, while code holding a Coordonnee reference reaches the same
 * three reals through the base. The destructor cuts that link before the base is destroyed.
 */
#include "geometry/Coordonnee3.h"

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

// The zeros are written in the body because the base part is constructed before the array it
// views.
Coordonnee3::Coordonnee3() : Coordonnee(3, tab_coor)
{
  tab_coor[0] = 0.;
  tab_coor[1] = 0.;
  tab_coor[2] = 0.;
}

// The value of the argument is ignored; it only tells this constructor from the one that writes
// zeros. Reading a component before writing it is undefined.
Coordonnee3::Coordonnee3(bool) : Coordonnee(3, tab_coor) {}

Coordonnee3::Coordonnee3(double x, double y, double z) : Coordonnee(3, tab_coor)
{
  tab_coor[0] = x;
  tab_coor[1] = y;
  tab_coor[2] = z;
}

// The caller must supply at least three readable reals; neither a null pointer nor a shorter array
// is detected.
Coordonnee3::Coordonnee3(const double* tt) : Coordonnee(3, tab_coor)
{
  tab_coor[0] = tt[0];
  tab_coor[1] = tt[1];
  tab_coor[2] = tt[2];
}

// The base is built afresh on this object's array rather than copied from c, otherwise it could
// view the components of c and outlive them.
Coordonnee3::Coordonnee3(const Coordonnee3& c) : Coordonnee(3, tab_coor)
{
  tab_coor[0] = c.tab_coor[0];
  tab_coor[1] = c.tab_coor[1];
  tab_coor[2] = c.tab_coor[2];
}

// Takes a point whose dimension is known only at run time, hence the test before the reads. The
// base counts from 1, so c(3) fills tab_coor[2].
Coordonnee3::Coordonnee3(const Coordonnee& c) : Coordonnee(3, tab_coor)
{
  if (c.Dimension() != 3)
  {
    std::cout << "\nErreur la dimension de c est différente de 3 !! !\n"
              << "Coordonnee3::Coordonnee3 (const Coordonnee& c) \n";
    Sortie(1);
  }
  tab_coor[0] = c(1);
  tab_coor[1] = c(2);
  tab_coor[2] = c(3);
}

// Same test and same shift of index as for a Coordonnee: v(1) to v(3) fill tab_coor[0] to
// tab_coor[2].
Coordonnee3::Coordonnee3(const Vecteur& v) : Coordonnee(3, tab_coor)
{
  if (v.Taille() != 3)
  {
    std::cout << "\n erreur,pour convertir un vecteur en Coordonnee3 il faut que sa "
              << "dimension soit  3, ici elle est : " << v.Taille() << "\nCoordonnee3::Coordonnee3 (Vecteur& vec)" << std::endl;
    Sortie(1);
  }
  tab_coor[0] = v(1);
  tab_coor[1] = v(2);
  tab_coor[2] = v(3);
}

// Runs before the base destructor, so the base no longer holds the address of an array that ends
// with this object.
Coordonnee3::~Coordonnee3()
{
  dim = 0;
  coor = nullptr;
}

void Coordonnee3::Libere() { NaPasCours("Coordonnee3::Libere () \n"); }

// The parameter is unnamed because no value is accepted, not even the present dimension.
void Coordonnee3::Change_dim(int) { NaPasCours("Coordonnee3::Change_dim(int dimen) \n"); }

Vecteur Coordonnee3::Vect() const { return Vecteur(3, tab_coor); }

void Coordonnee3::Zero()
{
  tab_coor[0] = 0.;
  tab_coor[1] = 0.;
  tab_coor[2] = 0.;
}

// Components (2, 3, 6) give sqrt(4 + 9 + 36) = 7. Squares of very small components can underflow
// to 0, which makes the norm 0 for a point that is not null.
double Coordonnee3::Norme() const { return std::sqrt(tab_coor[0] * tab_coor[0] + tab_coor[1] * tab_coor[1] + tab_coor[2] * tab_coor[2]); }

// Leaves dim and coor untouched: both points have dimension 3 and each keeps viewing its own
// array.
Coordonnee3& Coordonnee3::operator=(const Coordonnee3& c)
{
  tab_coor[0] = c.tab_coor[0];
  tab_coor[1] = c.tab_coor[1];
  tab_coor[2] = c.tab_coor[2];
  return *this;
}

Coordonnee3 Coordonnee3::operator-() const { return Coordonnee3(-tab_coor[0], -tab_coor[1], -tab_coor[2]); }

Coordonnee3 Coordonnee3::operator+(const Coordonnee3& c) const { return Coordonnee3(tab_coor[0] + c.tab_coor[0], tab_coor[1] + c.tab_coor[1], tab_coor[2] + c.tab_coor[2]); }

Coordonnee3 Coordonnee3::operator-(const Coordonnee3& c) const { return Coordonnee3(tab_coor[0] - c.tab_coor[0], tab_coor[1] - c.tab_coor[1], tab_coor[2] - c.tab_coor[2]); }

void Coordonnee3::operator+=(const Coordonnee3& c)
{
  tab_coor[0] += c.tab_coor[0];
  tab_coor[1] += c.tab_coor[1];
  tab_coor[2] += c.tab_coor[2];
}

// Passing the point itself is allowed and gives zeros for finite components, as each component is
// read once and then overwritten.
void Coordonnee3::operator-=(const Coordonnee3& c)
{
  tab_coor[0] -= c.tab_coor[0];
  tab_coor[1] -= c.tab_coor[1];
  tab_coor[2] -= c.tab_coor[2];
}

Coordonnee3 Coordonnee3::operator*(double r) const { return Coordonnee3(tab_coor[0] * r, tab_coor[1] * r, tab_coor[2] * r); }

Coordonnee3 operator*(double r, const Coordonnee3& p) { return p * r; }

void Coordonnee3::operator*=(double r)
{
  tab_coor[0] *= r;
  tab_coor[1] *= r;
  tab_coor[2] *= r;
}

// Divides each component by r itself instead of multiplying by 1/r, which would round twice and
// could change the last digits.
Coordonnee3 Coordonnee3::operator/(double r) const
{
  if (Dabs(r) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee3::operator/ (double val) ");
  return Coordonnee3(tab_coor[0] / r, tab_coor[1] / r, tab_coor[2] / r);
}

// The divisor is a copy, so dividing a point by one of its own components uses the same r for all
// three.
void Coordonnee3::operator/=(double r)
{
  if (Dabs(r) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee3::operator/= (double val) ");
  tab_coor[0] /= r;
  tab_coor[1] /= r;
  tab_coor[2] /= r;
}

bool Coordonnee3::operator==(const Coordonnee3& c) const
{
  return tab_coor[0] == c.tab_coor[0] && tab_coor[1] == c.tab_coor[1] && tab_coor[2] == c.tab_coor[2];
}

// (2, 3, 6) has norm 7 and becomes (2/7, 3/7, 6/7). The threshold is tested here, ahead of the
// same test in /=, so that the message names this method. The reference returned allows chained
// calls.
Coordonnee3& Coordonnee3::Normer()
{
  const double n = Norme();
  if (Dabs(n) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee3::Normer () ");
  *this /= n;
  return *this;
}

// Signs are kept: (3, -4, 2) gives 1, so this is not a norm.
double Coordonnee3::Somme() const { return tab_coor[0] + tab_coor[1] + tab_coor[2]; }

// For (1, 2, 3) and (4, 5, 6) the result is 4 + 10 + 18 = 32.
double Coordonnee3::operator*(const Coordonnee3& c) const { return tab_coor[0] * c.tab_coor[0] + tab_coor[1] * c.tab_coor[1] + tab_coor[2] * c.tab_coor[2]; }

void Coordonnee3::SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t)
{
  switch (t)
  {
    // The sequence holds one element, coordonnees, whose list must have exactly three reals as
    // both length limits are 3. The type name COORDONNEE_3 is what other parts of a schema must
    // use to refer to it.
    case XML_TYPE_GLOBAUX:
      s << "\n <!--  *************************** Coordonnee dim 3 ***************************  -->"
        << "\n<xs:complexType name=\"COORDONNEE_3\" >"
        << "\n    <xs:annotation>"
        << "\n      <xs:documentation> coordonnee de dimension  3: elements: "
        << "\n          3 reels "
        << "\n      </xs:documentation>"
        << "\n    </xs:annotation>"
        << "\n    <xs:sequence>"
        << "\n        <xs:element name=\"coordonnees\" >"
        << "\n            <xs:simpleType>"
        << "\n          \t <xs:restriction base=\"liste_de_reels\">"
        << "\n                <xs:minLength value=\"3\" />"
        << "\n                <xs:maxLength value=\"3\" />"
        << "\n              </xs:restriction>"
        << "\n            </xs:simpleType>"
        << "\n        </xs:element>"
        << "\n    </xs:sequence>"
        << "\n</xs:complexType>";
      break;
    // Known sections for which a point has nothing to declare; listing them keeps them out of the
    // warning below.
    case XML_IO_POINT_INFO:
    case XML_IO_POINT_BI:
    case XML_IO_ELEMENT_FINI: break;
    default:
      std::cout << "\n *** attention cas non pris en compte pour le moment " << " XML_TYPE_GLOBAUX= "
                << XML_TYPE_GLOBAUX << " Coordonnee3::SchemaXML_Coordonnee(ostream& sort,const Enum_IO_XML enu) " << std::endl;
      break;
  }
}
