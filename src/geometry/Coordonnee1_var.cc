/*
 * Holds the single body shared by the covariant and contravariant points of dimension 1. The
 * parameter V supplies the base class, the concrete type returned by the operators, the type of
 * the other variance and the names printed in messages. Construction points the base part at the
 * embedded tab_coor, and the operations then work directly on that array. The bodies live here
 * rather than in the header, so the explicit instantiations at the end are what make them
 * available to other translation units.
 */
#include "geometry/Coordonnee1_var.h"

#include <cmath>
#include <iostream>
#include <ostream>

#include "frame/ConstMath.h"
#include "enums/Enum_IO_XML.h"
#include "frame/Sortie.h"
#include "geometry/Coordonnee1B.h"
#include "geometry/Coordonnee1H.h"
#include "geometry/Coordonnee_erreurs.h"
#include "geometry/MathUtil.h"
#include "geometry/Vecteur.h"

template <class V>
Coordonnee1_var<V>::Coordonnee1_var() : Parent(1, tab_coor)
{
  tab_coor[0] = 0.;
}

// The argument only selects the overload; true and false both leave the component unset, so it
// must be filled before any read.
template <class V>
Coordonnee1_var<V>::Coordonnee1_var(bool) : Parent(1, tab_coor) {}

template <class V>
Coordonnee1_var<V>::Coordonnee1_var(double x) : Parent(1, tab_coor)
{
  tab_coor[0] = x;
}

template <class V>
Coordonnee1_var<V>::Coordonnee1_var(const double* tt) : Parent(1, tab_coor)
{
  tab_coor[0] = tt[0];
}

// Passes its own tab_coor to the base instead of copying the base part, so the new point never
// views the storage of c.
template <class V>
Coordonnee1_var<V>::Coordonnee1_var(const Coordonnee1_var& c) : Parent(1, tab_coor)
{
  tab_coor[0] = c.tab_coor[0];
}

// Parent fixes the variance: the covariant twin accepts a CoordonneeB here and the contravariant
// one a CoordonneeH.
template <class V>
Coordonnee1_var<V>::Coordonnee1_var(const Parent& c) : Parent(1, tab_coor)
{
  // The dimension is known only at run time for a Parent, so it is checked before component 1 is
  // read.
  if (c.Dimension() != 1)
  {
    std::cout << "\nErreur la dimension de c est différente de 1 !! !\n"
              << V::nom << "::" << V::nom << " (const Coordonnee& c) \n";
    Sortie(1);
  }
  tab_coor[0] = c(1);
}

template <class V>
Coordonnee1_var<V>::Coordonnee1_var(const Vecteur& v) : Parent(1, tab_coor)
{
  if (v.Taille() != 1)
  {
    std::cout << "\n erreur,pour convertir un vecteur en " << V::nom << " il faut que sa "
              << "dimension soit  1, ici elle est : " << v.Taille() << "\n" << V::nom << "::" << V::nom << " (Vecteur& vec)" << std::endl;
    Sortie(1);
  }
  tab_coor[0] = v(1);
}

// The explicit this is required because dim and coor come from a base that depends on V. Clearing
// them leaves the base destructor an empty point.
template <class V>
Coordonnee1_var<V>::~Coordonnee1_var()
{
  this->dim = 0;
  this->coor = nullptr;
}

// The storage is part of the object and cannot be released separately, so the call ends in the
// refusal message, prefixed with the twin's name.
template <class V>
void Coordonnee1_var<V>::Libere() { coordonnee_erreurs::NaPasCours(V::nom, "Libere () \n"); }

template <class V>
void Coordonnee1_var<V>::Change_dim(int) { coordonnee_erreurs::NaPasCours(V::nom, "Change_dim(int dimen) \n"); }

template <class V>
Vecteur Coordonnee1_var<V>::Vect() const { return Vecteur(1, tab_coor); }

template <class V>
void Coordonnee1_var<V>::Zero()
{
  tab_coor[0] = 0.;
}

template <class V>
double Coordonnee1_var<V>::Norme() const { return std::sqrt(tab_coor[0] * tab_coor[0]); }

// Leaves the view alone: each object keeps pointing at its own array and only the value crosses
// over.
template <class V>
Coordonnee1_var<V>& Coordonnee1_var<V>::operator=(const Coordonnee1_var& c)
{
  tab_coor[0] = c.tab_coor[0];
  return *this;
}

// Returns a freshly built Soi directly, constructed in the caller's object; a named local would
// need the move constructor, which the twins delete.
template <class V>
typename V::Soi Coordonnee1_var<V>::operator-() const { return Soi(-tab_coor[0]); }

template <class V>
typename V::Soi Coordonnee1_var<V>::operator+(const Soi& c) const { return Soi(tab_coor[0] + c.tab_coor[0]); }

template <class V>
typename V::Soi Coordonnee1_var<V>::operator-(const Soi& c) const { return Soi(tab_coor[0] - c.tab_coor[0]); }

template <class V>
void Coordonnee1_var<V>::operator+=(const Soi& c)
{
  tab_coor[0] += c.tab_coor[0];
}

template <class V>
void Coordonnee1_var<V>::operator-=(const Soi& c)
{
  tab_coor[0] -= c.tab_coor[0];
}

template <class V>
typename V::Soi Coordonnee1_var<V>::operator*(double r) const { return Soi(tab_coor[0] * r); }

template <class V>
void Coordonnee1_var<V>::operator*=(double r)
{
  tab_coor[0] *= r;
}

template <class V>
typename V::Soi Coordonnee1_var<V>::operator/(double r) const
{
  // Checked before dividing, with the bound itself refused; V::nom makes the message name the
  // concrete twin.
  if (Dabs(r) <= ConstMath::trespetit) coordonnee_erreurs::DivisionParZero(V::nom, "operator/ (double val) ");
  return Soi(tab_coor[0] / r);
}

template <class V>
void Coordonnee1_var<V>::operator/=(double r)
{
  if (Dabs(r) <= ConstMath::trespetit) coordonnee_erreurs::DivisionParZero(V::nom, "operator/= (double val) ");
  tab_coor[0] /= r;
}

template <class V>
bool Coordonnee1_var<V>::operator==(const Soi& c) const
{
  return tab_coor[0] == c.tab_coor[0];
}

// With a component of -5, Norme gives 5 and the component becomes -1.
template <class V>
typename V::Soi& Coordonnee1_var<V>::Normer()
{
  const double n = Norme();
  if (Dabs(n) <= ConstMath::trespetit) coordonnee_erreurs::DivisionParZero(V::nom, "Normer () ");
  *this /= n;
  // The downcast is valid because the object is the base part of a Soi; it lets calls be chained
  // on the concrete type.
  return static_cast<Soi&>(*this);
}

template <class V>
double Coordonnee1_var<V>::Somme() const { return tab_coor[0]; }

// Reads the protected array of the other instantiation, which the friend template declaration in
// the header permits. With components 2 and 3 it gives 6.
template <class V>
double Coordonnee1_var<V>::operator*(const Duale& c) const { return tab_coor[0] * c.tab_coor[0]; }

template <class V>
double Coordonnee1_var<V>::Scal(const Soi& c) const { return tab_coor[0] * c.tab_coor[0]; }

// Both twins write the same layout; only the comment title and the type name come from V, so the
// two schema types stay distinct.
template <class V>
void Coordonnee1_var<V>::SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t)
{
  switch (t)
  {
    case XML_TYPE_GLOBAUX:
      s << "\n <!--  *************************** " << V::nom_parent << " dim 1 ***************************  -->"
        << "\n<xs:complexType name=\"" << V::xml_type << "\" >"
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
    case XML_IO_POINT_INFO:
    case XML_IO_POINT_BI:
    case XML_IO_ELEMENT_FINI: break;
    default:
      // A compile-time constant picks the destination: the covariant twin adds a line to the
      // schema stream, while the contravariant one leaves s untouched and warns on standard
      // output.
      if (V::schema_autre_cas_sur_s)
        s << "\n SchemaXML: cas non pris en compte ";
      else
        std::cout << "\n *** attention cas non pris en compte pour le moment " << " XML_TYPE_GLOBAUX= "
                  << XML_TYPE_GLOBAUX << " " << V::nom << "::SchemaXML_Coordonnee(ostream& sort,const Enum_IO_XML enu) " << std::endl;
      break;
  }
}

// A third variance would need its own instantiation here, otherwise its members would be undefined
// at link time.
template class Coordonnee1_var<Coordonnee1_var_B>;
template class Coordonnee1_var<Coordonnee1_var_H>;
