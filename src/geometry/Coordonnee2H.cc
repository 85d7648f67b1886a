#include "geometry/Coordonnee2H.h"

#include <cmath>
#include <iostream>
#include <ostream>

#include "frame/ConstMath.h"
#include "enums/Enum_IO_XML.h"
#include "frame/Sortie.h"
#include "geometry/Coordonnee2B.h"
#include "geometry/Coordonnee_erreurs.h"
#include "geometry/MathUtil.h"
#include "geometry/Vecteur.h"

namespace {

using coordonnee_erreurs::DivisionParZero;
using coordonnee_erreurs::NaPasCours;

}  // namespace

Coordonnee2H::Coordonnee2H() : CoordonneeH(2, tab_coor)
{
  tab_coor[0] = 0.;
  tab_coor[1] = 0.;
}

Coordonnee2H::Coordonnee2H(bool) : CoordonneeH(2, tab_coor) {}

Coordonnee2H::Coordonnee2H(double x, double y) : CoordonneeH(2, tab_coor)
{
  tab_coor[0] = x;
  tab_coor[1] = y;
}

Coordonnee2H::Coordonnee2H(const double* tt) : CoordonneeH(2, tab_coor)
{
  tab_coor[0] = tt[0];
  tab_coor[1] = tt[1];
}

Coordonnee2H::Coordonnee2H(const Coordonnee2H& c) : CoordonneeH(2, tab_coor)
{
  tab_coor[0] = c.tab_coor[0];
  tab_coor[1] = c.tab_coor[1];
}

Coordonnee2H::Coordonnee2H(const CoordonneeH& c) : CoordonneeH(2, tab_coor)
{
  if (c.Dimension() != 2)
  {
    std::cout << "\nErreur la dimension de c est différente de 2 !! !\n"
              << "Coordonnee2H::Coordonnee2H (const Coordonnee& c) \n";
    Sortie(1);
  }
  tab_coor[0] = c(1);
  tab_coor[1] = c(2);
}

Coordonnee2H::Coordonnee2H(const Vecteur& v) : CoordonneeH(2, tab_coor)
{
  if (v.Taille() != 2)
  {
    std::cout << "\n erreur,pour convertir un vecteur en Coordonnee2H il faut que sa "
              << "dimension soit  2, ici elle est : " << v.Taille() << "\nCoordonnee2H::Coordonnee2H (Vecteur& vec)" << std::endl;
    Sortie(1);
  }
  tab_coor[0] = v(1);
  tab_coor[1] = v(2);
}

Coordonnee2H::~Coordonnee2H()
{
  dim = 0;
  coor = nullptr;
}

void Coordonnee2H::Libere() { NaPasCours("Coordonnee2H::Libere () \n"); }

void Coordonnee2H::Change_dim(int) { NaPasCours("Coordonnee2H::Change_dim(int dimen) \n"); }

Vecteur Coordonnee2H::Vect() const { return Vecteur(2, tab_coor); }

void Coordonnee2H::Zero()
{
  tab_coor[0] = 0.;
  tab_coor[1] = 0.;
}

double Coordonnee2H::Norme() const { return std::sqrt(tab_coor[0] * tab_coor[0] + tab_coor[1] * tab_coor[1]); }

Coordonnee2H& Coordonnee2H::operator=(const Coordonnee2H& c)
{
  tab_coor[0] = c.tab_coor[0];
  tab_coor[1] = c.tab_coor[1];
  return *this;
}

Coordonnee2H Coordonnee2H::operator-() const { return Coordonnee2H(-tab_coor[0], -tab_coor[1]); }

Coordonnee2H Coordonnee2H::operator+(const Coordonnee2H& c) const { return Coordonnee2H(tab_coor[0] + c.tab_coor[0], tab_coor[1] + c.tab_coor[1]); }

Coordonnee2H Coordonnee2H::operator-(const Coordonnee2H& c) const { return Coordonnee2H(tab_coor[0] - c.tab_coor[0], tab_coor[1] - c.tab_coor[1]); }

void Coordonnee2H::operator+=(const Coordonnee2H& c)
{
  tab_coor[0] += c.tab_coor[0];
  tab_coor[1] += c.tab_coor[1];
}

void Coordonnee2H::operator-=(const Coordonnee2H& c)
{
  tab_coor[0] -= c.tab_coor[0];
  tab_coor[1] -= c.tab_coor[1];
}

Coordonnee2H Coordonnee2H::operator*(double r) const { return Coordonnee2H(tab_coor[0] * r, tab_coor[1] * r); }

Coordonnee2H operator*(double r, const Coordonnee2H& p) { return p * r; }

void Coordonnee2H::operator*=(double r)
{
  tab_coor[0] *= r;
  tab_coor[1] *= r;
}

Coordonnee2H Coordonnee2H::operator/(double r) const
{
  if (Dabs(r) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee2H::operator/ (double val) ");
  return Coordonnee2H(tab_coor[0] / r, tab_coor[1] / r);
}

void Coordonnee2H::operator/=(double r)
{
  if (Dabs(r) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee2H::operator/= (double val) ");
  tab_coor[0] /= r;
  tab_coor[1] /= r;
}

bool Coordonnee2H::operator==(const Coordonnee2H& c) const
{
  return tab_coor[0] == c.tab_coor[0] && tab_coor[1] == c.tab_coor[1];
}

Coordonnee2H& Coordonnee2H::Normer()
{
  const double n = Norme();
  if (Dabs(n) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee2H::Normer () ");
  *this /= n;
  return *this;
}

double Coordonnee2H::Somme() const { return tab_coor[0] + tab_coor[1]; }

double Coordonnee2H::operator*(const Coordonnee2B& c) const { return tab_coor[0] * c.tab_coor[0] + tab_coor[1] * c.tab_coor[1]; }

double Coordonnee2H::ScalHH(const Coordonnee2H& c) const { return tab_coor[0] * c.tab_coor[0] + tab_coor[1] * c.tab_coor[1]; }

void Coordonnee2H::SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t)
{
  switch (t)
  {
    case XML_TYPE_GLOBAUX:
      s << "\n <!--  *************************** CoordonneeH dim 2 ***************************  -->"
        << "\n<xs:complexType name=\"COORDONNEE_2H\" >"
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
    default:
      std::cout << "\n *** attention cas non pris en compte pour le moment " << " XML_TYPE_GLOBAUX= "
                << XML_TYPE_GLOBAUX << " Coordonnee2H::SchemaXML_Coordonnee(ostream& sort,const Enum_IO_XML enu) " << std::endl;
      break;
  }
}
