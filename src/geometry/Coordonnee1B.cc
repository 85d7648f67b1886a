#include "geometry/Coordonnee1B.h"

#include <cmath>
#include <iostream>
#include <ostream>

#include "frame/ConstMath.h"
#include "enums/Enum_IO_XML.h"
#include "frame/Sortie.h"
#include "geometry/Coordonnee1H.h"
#include "geometry/Coordonnee_erreurs.h"
#include "geometry/MathUtil.h"
#include "geometry/Vecteur.h"

namespace {

using coordonnee_erreurs::DivisionParZero;
using coordonnee_erreurs::NaPasCours;

}  // namespace

Coordonnee1B::Coordonnee1B() : CoordonneeB(1, tab_coor)
{
  tab_coor[0] = 0.;
}

Coordonnee1B::Coordonnee1B(bool) : CoordonneeB(1, tab_coor) {}

Coordonnee1B::Coordonnee1B(double x) : CoordonneeB(1, tab_coor)
{
  tab_coor[0] = x;
}

Coordonnee1B::Coordonnee1B(const double* tt) : CoordonneeB(1, tab_coor)
{
  tab_coor[0] = tt[0];
}

Coordonnee1B::Coordonnee1B(const Coordonnee1B& c) : CoordonneeB(1, tab_coor)
{
  tab_coor[0] = c.tab_coor[0];
}

Coordonnee1B::Coordonnee1B(const CoordonneeB& c) : CoordonneeB(1, tab_coor)
{
  if (c.Dimension() != 1)
  {
    std::cout << "\nErreur la dimension de c est différente de 1 !! !\n"
              << "Coordonnee1B::Coordonnee1B (const Coordonnee& c) \n";
    Sortie(1);
  }
  tab_coor[0] = c(1);
}

Coordonnee1B::Coordonnee1B(const Vecteur& v) : CoordonneeB(1, tab_coor)
{
  if (v.Taille() != 1)
  {
    std::cout << "\n erreur,pour convertir un vecteur en Coordonnee1B il faut que sa "
              << "dimension soit  1, ici elle est : " << v.Taille() << "\nCoordonnee1B::Coordonnee1B (Vecteur& vec)" << std::endl;
    Sortie(1);
  }
  tab_coor[0] = v(1);
}

Coordonnee1B::~Coordonnee1B()
{
  dim = 0;
  coor = nullptr;
}

void Coordonnee1B::Libere() { NaPasCours("Coordonnee1B::Libere () \n"); }

void Coordonnee1B::Change_dim(int) { NaPasCours("Coordonnee1B::Change_dim(int dimen) \n"); }

Vecteur Coordonnee1B::Vect() const { return Vecteur(1, tab_coor); }

void Coordonnee1B::Zero()
{
  tab_coor[0] = 0.;
}

double Coordonnee1B::Norme() const { return std::sqrt(tab_coor[0] * tab_coor[0]); }

Coordonnee1B& Coordonnee1B::operator=(const Coordonnee1B& c)
{
  tab_coor[0] = c.tab_coor[0];
  return *this;
}

Coordonnee1B Coordonnee1B::operator-() const { return Coordonnee1B(-tab_coor[0]); }

Coordonnee1B Coordonnee1B::operator+(const Coordonnee1B& c) const { return Coordonnee1B(tab_coor[0] + c.tab_coor[0]); }

Coordonnee1B Coordonnee1B::operator-(const Coordonnee1B& c) const { return Coordonnee1B(tab_coor[0] - c.tab_coor[0]); }

void Coordonnee1B::operator+=(const Coordonnee1B& c)
{
  tab_coor[0] += c.tab_coor[0];
}

void Coordonnee1B::operator-=(const Coordonnee1B& c)
{
  tab_coor[0] -= c.tab_coor[0];
}

Coordonnee1B Coordonnee1B::operator*(double r) const { return Coordonnee1B(tab_coor[0] * r); }

Coordonnee1B operator*(double r, const Coordonnee1B& p) { return p * r; }

void Coordonnee1B::operator*=(double r)
{
  tab_coor[0] *= r;
}

Coordonnee1B Coordonnee1B::operator/(double r) const
{
  if (Dabs(r) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee1B::operator/ (double val) ");
  return Coordonnee1B(tab_coor[0] / r);
}

void Coordonnee1B::operator/=(double r)
{
  if (Dabs(r) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee1B::operator/= (double val) ");
  tab_coor[0] /= r;
}

bool Coordonnee1B::operator==(const Coordonnee1B& c) const
{
  return tab_coor[0] == c.tab_coor[0];
}

Coordonnee1B& Coordonnee1B::Normer()
{
  const double n = Norme();
  if (Dabs(n) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee1B::Normer () ");
  *this /= n;
  return *this;
}

double Coordonnee1B::Somme() const { return tab_coor[0]; }

double Coordonnee1B::operator*(const Coordonnee1H& c) const { return tab_coor[0] * c.tab_coor[0]; }

double Coordonnee1B::ScalBB(const Coordonnee1B& c) const { return tab_coor[0] * c.tab_coor[0]; }

void Coordonnee1B::SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t)
{
  switch (t)
  {
    case XML_TYPE_GLOBAUX:
      s << "\n <!--  *************************** CoordonneeB dim 1 ***************************  -->"
        << "\n<xs:complexType name=\"COORDONNEE_1B\" >"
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
    default: s << "\n SchemaXML: cas non pris en compte "; break;
  }
}
