#include "geometry/Coordonnee3H.h"

#include <cmath>
#include <iostream>
#include <ostream>

#include "frame/ConstMath.h"
#include "enums/Enum_IO_XML.h"
#include "frame/Sortie.h"
#include "geometry/Coordonnee3B.h"
#include "geometry/Coordonnee_erreurs.h"
#include "geometry/MathUtil.h"
#include "geometry/Vecteur.h"

namespace {

using coordonnee_erreurs::DivisionParZero;
using coordonnee_erreurs::NaPasCours;

}  // namespace

Coordonnee3H::Coordonnee3H() : CoordonneeH(3, tab_coor)
{
  tab_coor[0] = 0.;
  tab_coor[1] = 0.;
  tab_coor[2] = 0.;
}

Coordonnee3H::Coordonnee3H(bool) : CoordonneeH(3, tab_coor) {}

Coordonnee3H::Coordonnee3H(double x, double y, double z) : CoordonneeH(3, tab_coor)
{
  tab_coor[0] = x;
  tab_coor[1] = y;
  tab_coor[2] = z;
}

Coordonnee3H::Coordonnee3H(const double* tt) : CoordonneeH(3, tab_coor)
{
  tab_coor[0] = tt[0];
  tab_coor[1] = tt[1];
  tab_coor[2] = tt[2];
}

Coordonnee3H::Coordonnee3H(const Coordonnee3H& c) : CoordonneeH(3, tab_coor)
{
  tab_coor[0] = c.tab_coor[0];
  tab_coor[1] = c.tab_coor[1];
  tab_coor[2] = c.tab_coor[2];
}

Coordonnee3H::Coordonnee3H(const CoordonneeH& c) : CoordonneeH(3, tab_coor)
{
  if (c.Dimension() != 3)
  {
    std::cout << "\nErreur la dimension de c est différente de 3 !! !\n"
              << "Coordonnee3H::Coordonnee3H (const Coordonnee& c) \n";
    Sortie(1);
  }
  tab_coor[0] = c(1);
  tab_coor[1] = c(2);
  tab_coor[2] = c(3);
}

Coordonnee3H::Coordonnee3H(const Vecteur& v) : CoordonneeH(3, tab_coor)
{
  if (v.Taille() != 3)
  {
    std::cout << "\n erreur,pour convertir un vecteur en Coordonnee3H il faut que sa "
              << "dimension soit  3, ici elle est : " << v.Taille() << "\nCoordonnee3H::Coordonnee3H (Vecteur& vec)" << std::endl;
    Sortie(1);
  }
  tab_coor[0] = v(1);
  tab_coor[1] = v(2);
  tab_coor[2] = v(3);
}

Coordonnee3H::~Coordonnee3H()
{
  dim = 0;
  coor = nullptr;
}

void Coordonnee3H::Libere() { NaPasCours("Coordonnee3H::Libere () \n"); }

void Coordonnee3H::Change_dim(int) { NaPasCours("Coordonnee3H::Change_dim(int dimen) \n"); }

Vecteur Coordonnee3H::Vect() const { return Vecteur(3, tab_coor); }

void Coordonnee3H::Zero()
{
  tab_coor[0] = 0.;
  tab_coor[1] = 0.;
  tab_coor[2] = 0.;
}

double Coordonnee3H::Norme() const { return std::sqrt(tab_coor[0] * tab_coor[0] + tab_coor[1] * tab_coor[1] + tab_coor[2] * tab_coor[2]); }

Coordonnee3H& Coordonnee3H::operator=(const Coordonnee3H& c)
{
  tab_coor[0] = c.tab_coor[0];
  tab_coor[1] = c.tab_coor[1];
  tab_coor[2] = c.tab_coor[2];
  return *this;
}

Coordonnee3H Coordonnee3H::operator-() const { return Coordonnee3H(-tab_coor[0], -tab_coor[1], -tab_coor[2]); }

Coordonnee3H Coordonnee3H::operator+(const Coordonnee3H& c) const { return Coordonnee3H(tab_coor[0] + c.tab_coor[0], tab_coor[1] + c.tab_coor[1], tab_coor[2] + c.tab_coor[2]); }

Coordonnee3H Coordonnee3H::operator-(const Coordonnee3H& c) const { return Coordonnee3H(tab_coor[0] - c.tab_coor[0], tab_coor[1] - c.tab_coor[1], tab_coor[2] - c.tab_coor[2]); }

void Coordonnee3H::operator+=(const Coordonnee3H& c)
{
  tab_coor[0] += c.tab_coor[0];
  tab_coor[1] += c.tab_coor[1];
  tab_coor[2] += c.tab_coor[2];
}

void Coordonnee3H::operator-=(const Coordonnee3H& c)
{
  tab_coor[0] -= c.tab_coor[0];
  tab_coor[1] -= c.tab_coor[1];
  tab_coor[2] -= c.tab_coor[2];
}

Coordonnee3H Coordonnee3H::operator*(double r) const { return Coordonnee3H(tab_coor[0] * r, tab_coor[1] * r, tab_coor[2] * r); }

Coordonnee3H operator*(double r, const Coordonnee3H& p) { return p * r; }

void Coordonnee3H::operator*=(double r)
{
  tab_coor[0] *= r;
  tab_coor[1] *= r;
  tab_coor[2] *= r;
}

Coordonnee3H Coordonnee3H::operator/(double r) const
{
  if (Dabs(r) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee3H::operator/ (double val) ");
  return Coordonnee3H(tab_coor[0] / r, tab_coor[1] / r, tab_coor[2] / r);
}

void Coordonnee3H::operator/=(double r)
{
  if (Dabs(r) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee3H::operator/= (double val) ");
  tab_coor[0] /= r;
  tab_coor[1] /= r;
  tab_coor[2] /= r;
}

bool Coordonnee3H::operator==(const Coordonnee3H& c) const
{
  return tab_coor[0] == c.tab_coor[0] && tab_coor[1] == c.tab_coor[1] && tab_coor[2] == c.tab_coor[2];
}

Coordonnee3H& Coordonnee3H::Normer()
{
  const double n = Norme();
  if (Dabs(n) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee3H::Normer () ");
  *this /= n;
  return *this;
}

double Coordonnee3H::Somme() const { return tab_coor[0] + tab_coor[1] + tab_coor[2]; }

double Coordonnee3H::operator*(const Coordonnee3B& c) const { return tab_coor[0] * c.tab_coor[0] + tab_coor[1] * c.tab_coor[1] + tab_coor[2] * c.tab_coor[2]; }

double Coordonnee3H::ScalHH(const Coordonnee3H& c) const { return tab_coor[0] * c.tab_coor[0] + tab_coor[1] * c.tab_coor[1] + tab_coor[2] * c.tab_coor[2]; }

void Coordonnee3H::SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t)
{
  switch (t)
  {
    case XML_TYPE_GLOBAUX:
      s << "\n <!--  *************************** CoordonneeH dim 3 ***************************  -->"
        << "\n<xs:complexType name=\"COORDONNEE_3H\" >"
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
    default:
      std::cout << "\n *** attention cas non pris en compte pour le moment " << " XML_TYPE_GLOBAUX= "
                << XML_TYPE_GLOBAUX << " Coordonnee3H::SchemaXML_Coordonnee(ostream& sort,const Enum_IO_XML enu) " << std::endl;
      break;
  }
}
