#include "geometry/Coordonnee1H.h"

#include <cmath>
#include <iostream>
#include <ostream>

#include "frame/ConstMath.h"
#include "enums/Enum_IO_XML.h"
#include "frame/Sortie.h"
#include "geometry/Coordonnee1B.h"
#include "geometry/Coordonnee_erreurs.h"
#include "geometry/MathUtil.h"
#include "geometry/Vecteur.h"

namespace {

using coordonnee_erreurs::DivisionParZero;
using coordonnee_erreurs::NaPasCours;

}  // namespace

Coordonnee1H::Coordonnee1H() : CoordonneeH(1, tab_coor)
{
  tab_coor[0] = 0.;
}

Coordonnee1H::Coordonnee1H(bool) : CoordonneeH(1, tab_coor) {}

Coordonnee1H::Coordonnee1H(double x) : CoordonneeH(1, tab_coor)
{
  tab_coor[0] = x;
}

Coordonnee1H::Coordonnee1H(const double* tt) : CoordonneeH(1, tab_coor)
{
  tab_coor[0] = tt[0];
}

Coordonnee1H::Coordonnee1H(const Coordonnee1H& c) : CoordonneeH(1, tab_coor)
{
  tab_coor[0] = c.tab_coor[0];
}

Coordonnee1H::Coordonnee1H(const CoordonneeH& c) : CoordonneeH(1, tab_coor)
{
  if (c.Dimension() != 1)
  {
    std::cout << "\nErreur la dimension de c est différente de 1 !! !\n"
              << "Coordonnee1H::Coordonnee1H (const Coordonnee& c) \n";
    Sortie(1);
  }
  tab_coor[0] = c(1);
}

Coordonnee1H::Coordonnee1H(const Vecteur& v) : CoordonneeH(1, tab_coor)
{
  if (v.Taille() != 1)
  {
    std::cout << "\n erreur,pour convertir un vecteur en Coordonnee1H il faut que sa "
              << "dimension soit  1, ici elle est : " << v.Taille() << "\nCoordonnee1H::Coordonnee1H (Vecteur& vec)" << std::endl;
    Sortie(1);
  }
  tab_coor[0] = v(1);
}

Coordonnee1H::~Coordonnee1H()
{
  dim = 0;
  coor = nullptr;
}

void Coordonnee1H::Libere() { NaPasCours("Coordonnee1H::Libere () \n"); }

void Coordonnee1H::Change_dim(int) { NaPasCours("Coordonnee1H::Change_dim(int dimen) \n"); }

Vecteur Coordonnee1H::Vect() const { return Vecteur(1, tab_coor); }

void Coordonnee1H::Zero()
{
  tab_coor[0] = 0.;
}

double Coordonnee1H::Norme() const { return std::sqrt(tab_coor[0] * tab_coor[0]); }

Coordonnee1H& Coordonnee1H::operator=(const Coordonnee1H& c)
{
  tab_coor[0] = c.tab_coor[0];
  return *this;
}

Coordonnee1H Coordonnee1H::operator-() const { return Coordonnee1H(-tab_coor[0]); }

Coordonnee1H Coordonnee1H::operator+(const Coordonnee1H& c) const { return Coordonnee1H(tab_coor[0] + c.tab_coor[0]); }

Coordonnee1H Coordonnee1H::operator-(const Coordonnee1H& c) const { return Coordonnee1H(tab_coor[0] - c.tab_coor[0]); }

void Coordonnee1H::operator+=(const Coordonnee1H& c)
{
  tab_coor[0] += c.tab_coor[0];
}

void Coordonnee1H::operator-=(const Coordonnee1H& c)
{
  tab_coor[0] -= c.tab_coor[0];
}

Coordonnee1H Coordonnee1H::operator*(double r) const { return Coordonnee1H(tab_coor[0] * r); }

Coordonnee1H operator*(double r, const Coordonnee1H& p) { return p * r; }

void Coordonnee1H::operator*=(double r)
{
  tab_coor[0] *= r;
}

Coordonnee1H Coordonnee1H::operator/(double r) const
{
  if (Dabs(r) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee1H::operator/ (double val) ");
  return Coordonnee1H(tab_coor[0] / r);
}

void Coordonnee1H::operator/=(double r)
{
  if (Dabs(r) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee1H::operator/= (double val) ");
  tab_coor[0] /= r;
}

bool Coordonnee1H::operator==(const Coordonnee1H& c) const
{
  return tab_coor[0] == c.tab_coor[0];
}

Coordonnee1H& Coordonnee1H::Normer()
{
  const double n = Norme();
  if (Dabs(n) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee1H::Normer () ");
  *this /= n;
  return *this;
}

double Coordonnee1H::Somme() const { return tab_coor[0]; }

double Coordonnee1H::operator*(const Coordonnee1B& c) const { return tab_coor[0] * c.tab_coor[0]; }

double Coordonnee1H::ScalHH(const Coordonnee1H& c) const { return tab_coor[0] * c.tab_coor[0]; }

void Coordonnee1H::SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t)
{
  switch (t)
  {
    case XML_TYPE_GLOBAUX:
      s << "\n <!--  *************************** CoordonneeH dim 1 ***************************  -->"
        << "\n<xs:complexType name=\"COORDONNEE_1H\" >"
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
      std::cout << "\n *** attention cas non pris en compte pour le moment " << " XML_TYPE_GLOBAUX= "
                << XML_TYPE_GLOBAUX << " Coordonnee1H::SchemaXML_Coordonnee(ostream& sort,const Enum_IO_XML enu) " << std::endl;
      break;
  }
}
