#include "geometry/Coordonnee3B.h"

#include <cmath>
#include <iostream>
#include <ostream>

#include "frame/ConstMath.h"
#include "enums/Enum_IO_XML.h"
#include "frame/Sortie.h"
#include "geometry/Coordonnee3H.h"
#include "geometry/Coordonnee_erreurs.h"
#include "geometry/MathUtil.h"
#include "geometry/Vecteur.h"

namespace {

using coordonnee_erreurs::DivisionParZero;
using coordonnee_erreurs::NaPasCours;

}  // namespace

Coordonnee3B::Coordonnee3B() : CoordonneeB(3, tab_coor)
{
  tab_coor[0] = 0.;
  tab_coor[1] = 0.;
  tab_coor[2] = 0.;
}

Coordonnee3B::Coordonnee3B(bool) : CoordonneeB(3, tab_coor) {}

Coordonnee3B::Coordonnee3B(double x, double y, double z) : CoordonneeB(3, tab_coor)
{
  tab_coor[0] = x;
  tab_coor[1] = y;
  tab_coor[2] = z;
}

Coordonnee3B::Coordonnee3B(const double* tt) : CoordonneeB(3, tab_coor)
{
  tab_coor[0] = tt[0];
  tab_coor[1] = tt[1];
  tab_coor[2] = tt[2];
}

Coordonnee3B::Coordonnee3B(const Coordonnee3B& c) : CoordonneeB(3, tab_coor)
{
  tab_coor[0] = c.tab_coor[0];
  tab_coor[1] = c.tab_coor[1];
  tab_coor[2] = c.tab_coor[2];
}

Coordonnee3B::Coordonnee3B(const CoordonneeB& c) : CoordonneeB(3, tab_coor)
{
  if (c.Dimension() != 3)
  {
    std::cout << "\nErreur la dimension de c est différente de 3 !! !\n"
              << "Coordonnee3B::Coordonnee3B (const Coordonnee& c) \n";
    Sortie(1);
  }
  tab_coor[0] = c(1);
  tab_coor[1] = c(2);
  tab_coor[2] = c(3);
}

Coordonnee3B::Coordonnee3B(const Vecteur& v) : CoordonneeB(3, tab_coor)
{
  if (v.Taille() != 3)
  {
    std::cout << "\n erreur,pour convertir un vecteur en Coordonnee3B il faut que sa "
              << "dimension soit  3, ici elle est : " << v.Taille() << "\nCoordonnee3B::Coordonnee3B (Vecteur& vec)" << std::endl;
    Sortie(1);
  }
  tab_coor[0] = v(1);
  tab_coor[1] = v(2);
  tab_coor[2] = v(3);
}

Coordonnee3B::~Coordonnee3B()
{
  dim = 0;
  coor = nullptr;
}

void Coordonnee3B::Libere() { NaPasCours("Coordonnee3B::Libere () \n"); }

void Coordonnee3B::Change_dim(int) { NaPasCours("Coordonnee3B::Change_dim(int dimen) \n"); }

Vecteur Coordonnee3B::Vect() const { return Vecteur(3, tab_coor); }

void Coordonnee3B::Zero()
{
  tab_coor[0] = 0.;
  tab_coor[1] = 0.;
  tab_coor[2] = 0.;
}

double Coordonnee3B::Norme() const { return std::sqrt(tab_coor[0] * tab_coor[0] + tab_coor[1] * tab_coor[1] + tab_coor[2] * tab_coor[2]); }

Coordonnee3B& Coordonnee3B::operator=(const Coordonnee3B& c)
{
  tab_coor[0] = c.tab_coor[0];
  tab_coor[1] = c.tab_coor[1];
  tab_coor[2] = c.tab_coor[2];
  return *this;
}

Coordonnee3B Coordonnee3B::operator-() const { return Coordonnee3B(-tab_coor[0], -tab_coor[1], -tab_coor[2]); }

Coordonnee3B Coordonnee3B::operator+(const Coordonnee3B& c) const { return Coordonnee3B(tab_coor[0] + c.tab_coor[0], tab_coor[1] + c.tab_coor[1], tab_coor[2] + c.tab_coor[2]); }

Coordonnee3B Coordonnee3B::operator-(const Coordonnee3B& c) const { return Coordonnee3B(tab_coor[0] - c.tab_coor[0], tab_coor[1] - c.tab_coor[1], tab_coor[2] - c.tab_coor[2]); }

void Coordonnee3B::operator+=(const Coordonnee3B& c)
{
  tab_coor[0] += c.tab_coor[0];
  tab_coor[1] += c.tab_coor[1];
  tab_coor[2] += c.tab_coor[2];
}

void Coordonnee3B::operator-=(const Coordonnee3B& c)
{
  tab_coor[0] -= c.tab_coor[0];
  tab_coor[1] -= c.tab_coor[1];
  tab_coor[2] -= c.tab_coor[2];
}

Coordonnee3B Coordonnee3B::operator*(double r) const { return Coordonnee3B(tab_coor[0] * r, tab_coor[1] * r, tab_coor[2] * r); }

Coordonnee3B operator*(double r, const Coordonnee3B& p) { return p * r; }

void Coordonnee3B::operator*=(double r)
{
  tab_coor[0] *= r;
  tab_coor[1] *= r;
  tab_coor[2] *= r;
}

Coordonnee3B Coordonnee3B::operator/(double r) const
{
  if (Dabs(r) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee3B::operator/ (double val) ");
  return Coordonnee3B(tab_coor[0] / r, tab_coor[1] / r, tab_coor[2] / r);
}

void Coordonnee3B::operator/=(double r)
{
  if (Dabs(r) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee3B::operator/= (double val) ");
  tab_coor[0] /= r;
  tab_coor[1] /= r;
  tab_coor[2] /= r;
}

bool Coordonnee3B::operator==(const Coordonnee3B& c) const
{
  return tab_coor[0] == c.tab_coor[0] && tab_coor[1] == c.tab_coor[1] && tab_coor[2] == c.tab_coor[2];
}

Coordonnee3B& Coordonnee3B::Normer()
{
  const double n = Norme();
  if (Dabs(n) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee3B::Normer () ");
  *this /= n;
  return *this;
}

double Coordonnee3B::Somme() const { return tab_coor[0] + tab_coor[1] + tab_coor[2]; }

double Coordonnee3B::operator*(const Coordonnee3H& c) const { return tab_coor[0] * c.tab_coor[0] + tab_coor[1] * c.tab_coor[1] + tab_coor[2] * c.tab_coor[2]; }

double Coordonnee3B::ScalBB(const Coordonnee3B& c) const { return tab_coor[0] * c.tab_coor[0] + tab_coor[1] * c.tab_coor[1] + tab_coor[2] * c.tab_coor[2]; }

double Coordonnee3B::Determinant3B(const Coordonnee3B& a, const Coordonnee3B& b, const Coordonnee3B& c)
{
  const double* x = a.tab_coor;
  const double* y = b.tab_coor;
  const double* z = c.tab_coor;
  return z[0] * (x[1] * y[2] - x[2] * y[1]) + z[1] * (x[2] * y[0] - x[0] * y[2]) + z[2] * (x[0] * y[1] - x[1] * y[0]);
}

Coordonnee3H Coordonnee3B::Vectoriel(const Coordonnee3B& a, const Coordonnee3B& b)
{
  const double* x = a.tab_coor;
  const double* y = b.tab_coor;
  return Coordonnee3H(x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]);
}

void Coordonnee3B::SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t)
{
  switch (t)
  {
    case XML_TYPE_GLOBAUX:
      s << "\n <!--  *************************** CoordonneeB dim 3 ***************************  -->"
        << "\n<xs:complexType name=\"COORDONNEE_3B\" >"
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
                << XML_TYPE_GLOBAUX << " Coordonnee3B::SchemaXML_Coordonnee(ostream& sort,const Enum_IO_XML enu) " << std::endl;
      break;
  }
}
