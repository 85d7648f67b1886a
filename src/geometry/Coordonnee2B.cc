#include "geometry/Coordonnee2B.h"

#include <cmath>
#include <iostream>
#include <ostream>

#include "frame/ConstMath.h"
#include "enums/Enum_IO_XML.h"
#include "frame/Sortie.h"
#include "geometry/Coordonnee2H.h"
#include "geometry/Coordonnee_erreurs.h"
#include "geometry/MathUtil.h"
#include "geometry/Vecteur.h"

namespace {

using coordonnee_erreurs::DivisionParZero;
using coordonnee_erreurs::NaPasCours;

}  // namespace

Coordonnee2B::Coordonnee2B() : CoordonneeB(2, tab_coor)
{
  tab_coor[0] = 0.;
  tab_coor[1] = 0.;
}

Coordonnee2B::Coordonnee2B(bool) : CoordonneeB(2, tab_coor) {}

Coordonnee2B::Coordonnee2B(double x, double y) : CoordonneeB(2, tab_coor)
{
  tab_coor[0] = x;
  tab_coor[1] = y;
}

Coordonnee2B::Coordonnee2B(const double* tt) : CoordonneeB(2, tab_coor)
{
  tab_coor[0] = tt[0];
  tab_coor[1] = tt[1];
}

Coordonnee2B::Coordonnee2B(const Coordonnee2B& c) : CoordonneeB(2, tab_coor)
{
  tab_coor[0] = c.tab_coor[0];
  tab_coor[1] = c.tab_coor[1];
}

Coordonnee2B::Coordonnee2B(const CoordonneeB& c) : CoordonneeB(2, tab_coor)
{
  if (c.Dimension() != 2)
  {
    std::cout << "\nErreur la dimension de c est différente de 2 !! !\n"
              << "Coordonnee2B::Coordonnee2B (const Coordonnee& c) \n";
    Sortie(1);
  }
  tab_coor[0] = c(1);
  tab_coor[1] = c(2);
}

Coordonnee2B::Coordonnee2B(const Vecteur& v) : CoordonneeB(2, tab_coor)
{
  if (v.Taille() != 2)
  {
    std::cout << "\n erreur,pour convertir un vecteur en Coordonnee2B il faut que sa "
              << "dimension soit  2, ici elle est : " << v.Taille() << "\nCoordonnee2B::Coordonnee2B (Vecteur& vec)" << std::endl;
    Sortie(1);
  }
  tab_coor[0] = v(1);
  tab_coor[1] = v(2);
}

Coordonnee2B::~Coordonnee2B()
{
  dim = 0;
  coor = nullptr;
}

void Coordonnee2B::Libere() { NaPasCours("Coordonnee2B::Libere () \n"); }

void Coordonnee2B::Change_dim(int) { NaPasCours("Coordonnee2B::Change_dim(int dimen) \n"); }

Vecteur Coordonnee2B::Vect() const { return Vecteur(2, tab_coor); }

void Coordonnee2B::Zero()
{
  tab_coor[0] = 0.;
  tab_coor[1] = 0.;
}

double Coordonnee2B::Norme() const { return std::sqrt(tab_coor[0] * tab_coor[0] + tab_coor[1] * tab_coor[1]); }

Coordonnee2B& Coordonnee2B::operator=(const Coordonnee2B& c)
{
  tab_coor[0] = c.tab_coor[0];
  tab_coor[1] = c.tab_coor[1];
  return *this;
}

Coordonnee2B Coordonnee2B::operator-() const { return Coordonnee2B(-tab_coor[0], -tab_coor[1]); }

Coordonnee2B Coordonnee2B::operator+(const Coordonnee2B& c) const { return Coordonnee2B(tab_coor[0] + c.tab_coor[0], tab_coor[1] + c.tab_coor[1]); }

Coordonnee2B Coordonnee2B::operator-(const Coordonnee2B& c) const { return Coordonnee2B(tab_coor[0] - c.tab_coor[0], tab_coor[1] - c.tab_coor[1]); }

void Coordonnee2B::operator+=(const Coordonnee2B& c)
{
  tab_coor[0] += c.tab_coor[0];
  tab_coor[1] += c.tab_coor[1];
}

void Coordonnee2B::operator-=(const Coordonnee2B& c)
{
  tab_coor[0] -= c.tab_coor[0];
  tab_coor[1] -= c.tab_coor[1];
}

Coordonnee2B Coordonnee2B::operator*(double r) const { return Coordonnee2B(tab_coor[0] * r, tab_coor[1] * r); }

Coordonnee2B operator*(double r, const Coordonnee2B& p) { return p * r; }

void Coordonnee2B::operator*=(double r)
{
  tab_coor[0] *= r;
  tab_coor[1] *= r;
}

Coordonnee2B Coordonnee2B::operator/(double r) const
{
  if (Dabs(r) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee2B::operator/ (double val) ");
  return Coordonnee2B(tab_coor[0] / r, tab_coor[1] / r);
}

void Coordonnee2B::operator/=(double r)
{
  if (Dabs(r) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee2B::operator/= (double val) ");
  tab_coor[0] /= r;
  tab_coor[1] /= r;
}

bool Coordonnee2B::operator==(const Coordonnee2B& c) const
{
  return tab_coor[0] == c.tab_coor[0] && tab_coor[1] == c.tab_coor[1];
}

Coordonnee2B& Coordonnee2B::Normer()
{
  const double n = Norme();
  if (Dabs(n) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee2B::Normer () ");
  *this /= n;
  return *this;
}

double Coordonnee2B::Somme() const { return tab_coor[0] + tab_coor[1]; }

double Coordonnee2B::operator*(const Coordonnee2H& c) const { return tab_coor[0] * c.tab_coor[0] + tab_coor[1] * c.tab_coor[1]; }

double Coordonnee2B::ScalBB(const Coordonnee2B& c) const { return tab_coor[0] * c.tab_coor[0] + tab_coor[1] * c.tab_coor[1]; }

double Coordonnee2B::Determinant2B(const Coordonnee2B& a, const Coordonnee2B& b)
{
  return a.tab_coor[0] * b.tab_coor[1] - a.tab_coor[1] * b.tab_coor[0];
}

void Coordonnee2B::SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t)
{
  switch (t)
  {
    case XML_TYPE_GLOBAUX:
      s << "\n <!--  *************************** CoordonneeB dim 2 ***************************  -->"
        << "\n<xs:complexType name=\"COORDONNEE_2B\" >"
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
                << XML_TYPE_GLOBAUX << " Coordonnee2B::SchemaXML_Coordonnee(ostream& sort,const Enum_IO_XML enu) " << std::endl;
      break;
  }
}
