/*
 * Holds the one arithmetic body shared by the covariant and contravariant points of dimension 2,
 * with V supplying the types and the printed names. Each constructor first gives the base part the
 * address of tab_coor, then fills the two components, so values read or written through the base
 * land in the embedded array. Operators that make a new point return V::Soi, the concrete twin,
 * while the pairing takes V::Duale, the other one. Wrong sizes, tiny divisors and requests to
 * change the storage go to the error functions.
 */
#include "geometry/Coordonnee2_var.h"

#include <cmath>
#include <iostream>
#include <ostream>

#include "frame/ConstMath.h"
#include "enums/Enum_IO_XML.h"
#include "frame/Sortie.h"
#include "geometry/Coordonnee2B.h"
#include "geometry/Coordonnee2H.h"
#include "geometry/Coordonnee_erreurs.h"
#include "geometry/MathUtil.h"
#include "geometry/Vecteur.h"

// The base is built before tab_coor is filled, so at that moment it can only be given the address;
// the values must be written here in the body.
template <class V>
Coordonnee2_var<V>::Coordonnee2_var() : Parent(2, tab_coor)
{
  tab_coor[0] = 0.;
  tab_coor[1] = 0.;
}

// The argument only selects this overload: true and false act alike. Both components must be
// written before anything reads them.
template <class V>
Coordonnee2_var<V>::Coordonnee2_var(bool) : Parent(2, tab_coor) {}

template <class V>
Coordonnee2_var<V>::Coordonnee2_var(double x, double y) : Parent(2, tab_coor)
{
  tab_coor[0] = x;
  tab_coor[1] = y;
}

template <class V>
Coordonnee2_var<V>::Coordonnee2_var(const double* tt) : Parent(2, tab_coor)
{
  tab_coor[0] = tt[0];
  tab_coor[1] = tt[1];
}

template <class V>
Coordonnee2_var<V>::Coordonnee2_var(const Coordonnee2_var& c) : Parent(2, tab_coor)
{
  tab_coor[0] = c.tab_coor[0];
  tab_coor[1] = c.tab_coor[1];
}

// The size is tested before any component is read. Access through the base is numbered from 1 and
// the array from 0, so c(1) goes to tab_coor[0] and c(2) to tab_coor[1].
template <class V>
Coordonnee2_var<V>::Coordonnee2_var(const Parent& c) : Parent(2, tab_coor)
{
  if (c.Dimension() != 2)
  {
    std::cout << "\nErreur la dimension de c est différente de 2 !! !\n"
              << V::nom << "::" << V::nom << " (const Coordonnee& c) \n";
    Sortie(1);
  }
  tab_coor[0] = c(1);
  tab_coor[1] = c(2);
}

template <class V>
Coordonnee2_var<V>::Coordonnee2_var(const Vecteur& v) : Parent(2, tab_coor)
{
  if (v.Taille() != 2)
  {
    std::cout << "\n erreur,pour convertir un vecteur en " << V::nom << " il faut que sa "
              << "dimension soit  2, ici elle est : " << v.Taille() << "\n" << V::nom << "::" << V::nom << " (Vecteur& vec)" << std::endl;
    Sortie(1);
  }
  tab_coor[0] = v(1);
  tab_coor[1] = v(2);
}

// This body runs before the base destructor, which therefore finds dimension 0 and a null pointer
// instead of the address of the embedded array. The this-> is required because the base depends on
// V and a bare name would not be looked up there.
template <class V>
Coordonnee2_var<V>::~Coordonnee2_var()
{
  this->dim = 0;
  this->coor = nullptr;
}

// Overrides the base so that a call made through a base reference is refused too.
template <class V>
void Coordonnee2_var<V>::Libere() { coordonnee_erreurs::NaPasCours(V::nom, "Libere () \n"); }

template <class V>
void Coordonnee2_var<V>::Change_dim(int) { coordonnee_erreurs::NaPasCours(V::nom, "Change_dim(int dimen) \n"); }

template <class V>
Vecteur Coordonnee2_var<V>::Vect() const { return Vecteur(2, tab_coor); }

template <class V>
void Coordonnee2_var<V>::Zero()
{
  tab_coor[0] = 0.;
  tab_coor[1] = 0.;
}

// Components (3, 4) give sqrt(9 + 16) = 5. The squares are formed first, so a component beyond
// about 1.3e154 makes the result infinite.
template <class V>
double Coordonnee2_var<V>::Norme() const { return std::sqrt(tab_coor[0] * tab_coor[0] + tab_coor[1] * tab_coor[1]); }

// Only the values move. The base part is left alone because its pointer must keep aiming at this
// object's own array, not at that of c. Assigning a point to itself changes nothing.
template <class V>
Coordonnee2_var<V>& Coordonnee2_var<V>::operator=(const Coordonnee2_var& c)
{
  tab_coor[0] = c.tab_coor[0];
  tab_coor[1] = c.tab_coor[1];
  return *this;
}

template <class V>
typename V::Soi Coordonnee2_var<V>::operator-() const { return Soi(-tab_coor[0], -tab_coor[1]); }

template <class V>
typename V::Soi Coordonnee2_var<V>::operator+(const Soi& c) const { return Soi(tab_coor[0] + c.tab_coor[0], tab_coor[1] + c.tab_coor[1]); }

template <class V>
typename V::Soi Coordonnee2_var<V>::operator-(const Soi& c) const { return Soi(tab_coor[0] - c.tab_coor[0], tab_coor[1] - c.tab_coor[1]); }

// Each component is read and written independently of the other, so c may be this same point: (1,
// 2) += itself gives (2, 4).
template <class V>
void Coordonnee2_var<V>::operator+=(const Soi& c)
{
  tab_coor[0] += c.tab_coor[0];
  tab_coor[1] += c.tab_coor[1];
}

template <class V>
void Coordonnee2_var<V>::operator-=(const Soi& c)
{
  tab_coor[0] -= c.tab_coor[0];
  tab_coor[1] -= c.tab_coor[1];
}

template <class V>
typename V::Soi Coordonnee2_var<V>::operator*(double r) const { return Soi(tab_coor[0] * r, tab_coor[1] * r); }

template <class V>
void Coordonnee2_var<V>::operator*=(double r)
{
  tab_coor[0] *= r;
  tab_coor[1] *= r;
}

template <class V>
typename V::Soi Coordonnee2_var<V>::operator/(double r) const
{
  if (Dabs(r) <= ConstMath::trespetit) coordonnee_erreurs::DivisionParZero(V::nom, "operator/ (double val) ");
  return Soi(tab_coor[0] / r, tab_coor[1] / r);
}

// The test precedes the first write, so the components are still unchanged when the error is
// raised. Since r is received by value, it may come from a component of this very point.
template <class V>
void Coordonnee2_var<V>::operator/=(double r)
{
  if (Dabs(r) <= ConstMath::trespetit) coordonnee_erreurs::DivisionParZero(V::nom, "operator/= (double val) ");
  tab_coor[0] /= r;
  tab_coor[1] /= r;
}

// There is no tolerance: two points that differ by one rounding are unequal, whereas 0. and -0.
// compare equal.
template <class V>
bool Coordonnee2_var<V>::operator==(const Soi& c) const
{
  return tab_coor[0] == c.tab_coor[0] && tab_coor[1] == c.tab_coor[1];
}

// For (3, 4) the norm is 5 and the point becomes (0.6, 0.8). The operator /= repeats the threshold
// test; testing here first makes the message name Normer.
template <class V>
typename V::Soi& Coordonnee2_var<V>::Normer()
{
  const double n = Norme();
  if (Dabs(n) <= ConstMath::trespetit) coordonnee_erreurs::DivisionParZero(V::nom, "Normer () ");
  *this /= n;
  // The cast is valid only if the object really is a V::Soi, so a class deriving from this
  // template must be the twin that its V names.
  return static_cast<Soi&>(*this);
}

template <class V>
double Coordonnee2_var<V>::Somme() const { return tab_coor[0] + tab_coor[1]; }

// Reads the components of a different instantiation, which the friend template declaration in the
// class permits. For (1, 2) and (3, 4) the result is 3 + 8 = 11.
template <class V>
double Coordonnee2_var<V>::operator*(const Duale& c) const { return tab_coor[0] * c.tab_coor[0] + tab_coor[1] * c.tab_coor[1]; }

template <class V>
double Coordonnee2_var<V>::Scal(const Soi& c) const { return tab_coor[0] * c.tab_coor[0] + tab_coor[1] * c.tab_coor[1]; }

template <class V>
void Coordonnee2_var<V>::SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t)
{
  switch (t)
  {
    // Equal minLength and maxLength demand exactly two reals. The base type liste_de_reels is only
    // referred to here, so the schema must define it elsewhere.
    case XML_TYPE_GLOBAUX:
      s << "\n <!--  *************************** " << V::nom_parent << " dim 2 ***************************  -->"
        << "\n<xs:complexType name=\"" << V::xml_type << "\" >"
        << "\n    <xs:annotation>"
        << "\n      <xs:documentation> coordonnee de dimension  2: elements: "
        << "\n          2 reels "
        << "\n      </xs:documentation>"
        << "\n    </xs:annotation>"
        << "\n    <xs:sequence>"
        << "\n        <xs:element name=\"coordonnees\" >"
        << "\n            <xs:simpleType>"
        << "\n          \t <xs:restriction base=\"liste_de_reels\">"
        << "\n                <xs:minLength value=\"2\" />"
        << "\n                <xs:maxLength value=\"2\" />"
        << "\n              </xs:restriction>"
        << "\n            </xs:simpleType>"
        << "\n        </xs:element>"
        << "\n    </xs:sequence>"
        << "\n</xs:complexType>";
      break;
    case XML_IO_POINT_INFO:
    case XML_IO_POINT_BI:
    case XML_IO_ELEMENT_FINI: break;
    // The warning goes to std::cout, never into the schema stream s, and the function then returns
    // normally.
    default:
      std::cout << "\n *** attention cas non pris en compte pour le moment " << " XML_TYPE_GLOBAUX= "
                << XML_TYPE_GLOBAUX << " " << V::nom << "::SchemaXML_Coordonnee(ostream& sort,const Enum_IO_XML enu) " << std::endl;
      break;
  }
}

// The bodies are in this source file, so other sources can link only to the two instantiations
// made here. Both twin headers are included above because Soi is returned by value and must be
// complete.
template class Coordonnee2_var<Coordonnee2_var_B>;
template class Coordonnee2_var<Coordonnee2_var_H>;
