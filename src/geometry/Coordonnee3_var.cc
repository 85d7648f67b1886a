/*
 * Carries out the operations common to the covariant and contravariant points of dimension 3, once
 * for both. The parameter V names the base class, the twin returned by value and the twin of the
 * other variance, which keeps sums within one variance and lets the pairing accept only the other.
 * All values live in tab_coor, and the base part holds a pointer to it from construction until the
 * destructor clears that pointer. The size of a source and the magnitude of a divisor are tested
 * before they are used.
 */
#include "geometry/Coordonnee3_var.h"

#include <cmath>
#include <iostream>
#include <ostream>

#include "frame/ConstMath.h"
#include "enums/Enum_IO_XML.h"
#include "frame/Sortie.h"
#include "geometry/Coordonnee3B.h"
#include "geometry/Coordonnee3H.h"
#include "geometry/Coordonnee_erreurs.h"
#include "geometry/MathUtil.h"
#include "geometry/Vecteur.h"

// The base receives the address of tab_coor before the array holds any value, so the zeros have to
// be written afterwards, in the body.
template <class V>
Coordonnee3_var<V>::Coordonnee3_var() : Parent(3, tab_coor)
{
  tab_coor[0] = 0.;
  tab_coor[1] = 0.;
  tab_coor[2] = 0.;
}

// Saves the three writes of the default constructor when the caller fills the point at once. The
// argument, true or false, has no effect.
template <class V>
Coordonnee3_var<V>::Coordonnee3_var(bool) : Parent(3, tab_coor) {}

template <class V>
Coordonnee3_var<V>::Coordonnee3_var(double x, double y, double z) : Parent(3, tab_coor)
{
  tab_coor[0] = x;
  tab_coor[1] = y;
  tab_coor[2] = z;
}

// Three reals are read from tt without any test of the pointer or of the length behind it.
template <class V>
Coordonnee3_var<V>::Coordonnee3_var(const double* tt) : Parent(3, tab_coor)
{
  tab_coor[0] = tt[0];
  tab_coor[1] = tt[1];
  tab_coor[2] = tt[2];
}

// Builds a new view on this object's own array and copies only the values, so the two points stay
// independent.
template <class V>
Coordonnee3_var<V>::Coordonnee3_var(const Coordonnee3_var& c) : Parent(3, tab_coor)
{
  tab_coor[0] = c.tab_coor[0];
  tab_coor[1] = c.tab_coor[1];
  tab_coor[2] = c.tab_coor[2];
}

// The argument may be any object of the base type, whatever its storage, since it is read only
// through Dimension() and the access numbered from 1: c(1) to c(3) fill tab_coor[0] to
// tab_coor[2].
template <class V>
Coordonnee3_var<V>::Coordonnee3_var(const Parent& c) : Parent(3, tab_coor)
{
  if (c.Dimension() != 3)
  {
    std::cout << "\nErreur la dimension de c est différente de 3 !! !\n"
              << V::nom << "::" << V::nom << " (const Coordonnee& c) \n";
    Sortie(1);
  }
  tab_coor[0] = c(1);
  tab_coor[1] = c(2);
  tab_coor[2] = c(3);
}

// The vector is also numbered from 1. A size other than 3, including an empty vector, is reported
// with the size found.
template <class V>
Coordonnee3_var<V>::Coordonnee3_var(const Vecteur& v) : Parent(3, tab_coor)
{
  if (v.Taille() != 3)
  {
    std::cout << "\n erreur,pour convertir un vecteur en " << V::nom << " il faut que sa "
              << "dimension soit  3, ici elle est : " << v.Taille() << "\n" << V::nom << "::" << V::nom << " (Vecteur& vec)" << std::endl;
    Sortie(1);
  }
  tab_coor[0] = v(1);
  tab_coor[1] = v(2);
  tab_coor[2] = v(3);
}

// Clears the view before the base destructor runs, so that it meets a null pointer and dimension 0
// rather than embedded storage. As the base depends on V, its members are reached through this->.
template <class V>
Coordonnee3_var<V>::~Coordonnee3_var()
{
  this->dim = 0;
  this->coor = nullptr;
}

template <class V>
void Coordonnee3_var<V>::Libere() { coordonnee_erreurs::NaPasCours(V::nom, "Libere () \n"); }

// Refused because tab_coor has a fixed length of 3 and cannot follow another dimension.
template <class V>
void Coordonnee3_var<V>::Change_dim(int) { coordonnee_erreurs::NaPasCours(V::nom, "Change_dim(int dimen) \n"); }

template <class V>
Vecteur Coordonnee3_var<V>::Vect() const { return Vecteur(3, tab_coor); }

template <class V>
void Coordonnee3_var<V>::Zero()
{
  tab_coor[0] = 0.;
  tab_coor[1] = 0.;
  tab_coor[2] = 0.;
}

// Components (1, 2, 2) give sqrt(1 + 4 + 4) = 3. The result is the plain root of squares, with no
// metric, for either variance.
template <class V>
double Coordonnee3_var<V>::Norme() const { return std::sqrt(tab_coor[0] * tab_coor[0] + tab_coor[1] * tab_coor[1] + tab_coor[2] * tab_coor[2]); }

// Copies values only; replacing the pointer held by the base would make this point view the array
// of c. The twins' defaulted assignments come through here.
template <class V>
Coordonnee3_var<V>& Coordonnee3_var<V>::operator=(const Coordonnee3_var& c)
{
  tab_coor[0] = c.tab_coor[0];
  tab_coor[1] = c.tab_coor[1];
  tab_coor[2] = c.tab_coor[2];
  return *this;
}

// Goes through the constructor from three reals, as do the other operators that return a point, so
// the result views its own array.
template <class V>
typename V::Soi Coordonnee3_var<V>::operator-() const { return Soi(-tab_coor[0], -tab_coor[1], -tab_coor[2]); }

template <class V>
typename V::Soi Coordonnee3_var<V>::operator+(const Soi& c) const { return Soi(tab_coor[0] + c.tab_coor[0], tab_coor[1] + c.tab_coor[1], tab_coor[2] + c.tab_coor[2]); }

template <class V>
typename V::Soi Coordonnee3_var<V>::operator-(const Soi& c) const { return Soi(tab_coor[0] - c.tab_coor[0], tab_coor[1] - c.tab_coor[1], tab_coor[2] - c.tab_coor[2]); }

// Works when c is this same point, since no component depends on another: (1, 2, 3) becomes (2, 4,
// 6).
template <class V>
void Coordonnee3_var<V>::operator+=(const Soi& c)
{
  tab_coor[0] += c.tab_coor[0];
  tab_coor[1] += c.tab_coor[1];
  tab_coor[2] += c.tab_coor[2];
}

template <class V>
void Coordonnee3_var<V>::operator-=(const Soi& c)
{
  tab_coor[0] -= c.tab_coor[0];
  tab_coor[1] -= c.tab_coor[1];
  tab_coor[2] -= c.tab_coor[2];
}

template <class V>
typename V::Soi Coordonnee3_var<V>::operator*(double r) const { return Soi(tab_coor[0] * r, tab_coor[1] * r, tab_coor[2] * r); }

template <class V>
void Coordonnee3_var<V>::operator*=(double r)
{
  tab_coor[0] *= r;
  tab_coor[1] *= r;
  tab_coor[2] *= r;
}

// The absolute value is tested, so small negative divisors are refused like small positive ones,
// and a divisor exactly at the threshold is refused too.
template <class V>
typename V::Soi Coordonnee3_var<V>::operator/(double r) const
{
  if (Dabs(r) <= ConstMath::trespetit) coordonnee_erreurs::DivisionParZero(V::nom, "operator/ (double val) ");
  return Soi(tab_coor[0] / r, tab_coor[1] / r, tab_coor[2] / r);
}

// Tested before the first write, so no component has been divided when the error is reported.
template <class V>
void Coordonnee3_var<V>::operator/=(double r)
{
  if (Dabs(r) <= ConstMath::trespetit) coordonnee_erreurs::DivisionParZero(V::nom, "operator/= (double val) ");
  tab_coor[0] /= r;
  tab_coor[1] /= r;
  tab_coor[2] /= r;
}

// Exact comparison: a point computed in two ways may differ in the last digit and so be unequal.
template <class V>
bool Coordonnee3_var<V>::operator==(const Soi& c) const
{
  return tab_coor[0] == c.tab_coor[0] && tab_coor[1] == c.tab_coor[1] && tab_coor[2] == c.tab_coor[2];
}

// (1, 2, 2) has norm 3 and becomes (1/3, 2/3, 2/3). The norm is kept in n before the division
// starts, so all three components are divided by the same value.
template <class V>
typename V::Soi& Coordonnee3_var<V>::Normer()
{
  const double n = Norme();
  if (Dabs(n) <= ConstMath::trespetit) coordonnee_erreurs::DivisionParZero(V::nom, "Normer () ");
  *this /= n;
  // Valid only for an object whose real type is V::Soi, which holds for the twins because each
  // derives from the instantiation that names it.
  return static_cast<Soi&>(*this);
}

template <class V>
double Coordonnee3_var<V>::Somme() const { return tab_coor[0] + tab_coor[1] + tab_coor[2]; }

// Mixes the two variances, so it reads the array of another instantiation through the friend
// declaration. For (1, 0, 2) and (3, 5, 4) the result is 3 + 0 + 8 = 11.
template <class V>
double Coordonnee3_var<V>::operator*(const Duale& c) const { return tab_coor[0] * c.tab_coor[0] + tab_coor[1] * c.tab_coor[1] + tab_coor[2] * c.tab_coor[2]; }

// Same sum as the pairing but between points of one variance; it is protected and reached through
// the twins' own named methods.
template <class V>
double Coordonnee3_var<V>::Scal(const Soi& c) const { return tab_coor[0] * c.tab_coor[0] + tab_coor[1] * c.tab_coor[1] + tab_coor[2] * c.tab_coor[2]; }

template <class V>
void Coordonnee3_var<V>::SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t)
{
  switch (t)
  {
    // V supplies the comment title and the type name, so the twins write two distinct types with
    // the same content: a list of exactly three reals.
    case XML_TYPE_GLOBAUX:
      s << "\n <!--  *************************** " << V::nom_parent << " dim 3 ***************************  -->"
        << "\n<xs:complexType name=\"" << V::xml_type << "\" >"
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
    case XML_IO_POINT_INFO:
    case XML_IO_POINT_BI:
    case XML_IO_ELEMENT_FINI: break;
    // Any other section only prints a warning to std::cout; nothing is added to s and the run goes
    // on.
    default:
      std::cout << "\n *** attention cas non pris en compte pour le moment " << " XML_TYPE_GLOBAUX= "
                << XML_TYPE_GLOBAUX << " " << V::nom << "::SchemaXML_Coordonnee(ostream& sort,const Enum_IO_XML enu) " << std::endl;
      break;
  }
}

// These two lines generate the code that other sources link to. Another parameter V would need its
// own line here, with its twin's header included above.
template class Coordonnee3_var<Coordonnee3_var_B>;
template class Coordonnee3_var<Coordonnee3_var_H>;
