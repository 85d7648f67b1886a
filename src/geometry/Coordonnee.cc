/*
 * Implements a point of 0 to 3 reals whose block is either owned (memoire true) or borrowed from
 * another object as a view (memoire false). The methods share dim, coor and memoire: values can be
 * written through a view, but giving it another non-zero dimension is refused, since its block
 * belongs to someone else. Change_place and Meme_place turn a point into a view, or back into an
 * empty owner when the dimension is 0. The arithmetic switches on dim, and binary operations stop
 * on unequal dimensions.
 */
#include "geometry/Coordonnee.h"

#include <cmath>
#include <iomanip>
#include <iostream>
#include <string>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "enums/Enum_IO_XML.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/CoordonneeLecture.h"
#include "geometry/Coordonnee_erreurs.h"
#include "geometry/MathUtil.h"
#include "geometry/Vecteur.h"

namespace {

using coordonnee_erreurs::DimensionsNonEgales;
using coordonnee_erreurs::DivisionParZero;

}  // namespace

// Overwrites coor without freeing it and leaves memoire alone, so the caller releases any earlier
// block first. The parentheses after new double[n] set the components to 0; n = 0 gives a null
// pointer, never an empty block.
void Coordonnee::Alloue(int n)
{
  dim = static_cast<short>(n);
  coor = (n > 0) ? new double[n]() : nullptr;
}

Coordonnee::Coordonnee(int n)
{
  if (n < 0 || n > 3)
  {
    std::cout << "\nErreur de dimension !\n" << "COORDONNEE::COORDONNEE (int ) \n";
    Sortie(1);
  }
  Alloue(n);
}

// The argument type chooses the constructor: Coordonnee(3) is a null point of dimension 3, whereas
// Coordonnee(3.) is a point of dimension 1 with value 3.
Coordonnee::Coordonnee(double x) : dim(1), coor(new double[1])
{
  coor[0] = x;
}

Coordonnee::Coordonnee(double x, double y) : dim(2), coor(new double[2])
{
  coor[0] = x;
  coor[1] = y;
}

Coordonnee::Coordonnee(double x, double y, double z) : dim(3), coor(new double[3])
{
  coor[0] = x;
  coor[1] = y;
  coor[2] = z;
}

// The copy gets a block of its own even when c is a view, so later changes to one do not reach the
// other. Dimension 0 has left before the switch, so its default case means dimension 1.
Coordonnee::Coordonnee(const Coordonnee& c)
{
  const int n = c.Dimension();
  if (n == 0) return;
  Alloue(n);
  switch (n)
  {
    case 3: coor[2] = c.coor[2]; [[fallthrough]];
    case 2: coor[1] = c.coor[1]; [[fallthrough]];
    default: coor[0] = c.coor[0];
  }
}

Coordonnee::~Coordonnee()
{
  // A view leaves its block to the owner.
  if (!memoire) return;
  if (dim > 0)
    delete[] coor;
  else if (coor != nullptr)
    // never throw from a destructor: report and leave the block
    std::cout << "\nErreur de liberation de la place memoire\n" << "COORDONNEE::LIBERE () \n";
}

// memoire is not changed: a view emptied here is still marked as a view and keeps refusing to
// grow. Change_place and VueSur set the flag themselves just after this call.
void Coordonnee::Libere()
{
  if (memoire && dim > 0) delete[] coor;
  coor = nullptr;
  dim = 0;
}

// Indices start at 1, and a point of dimension 0 refuses them all. On a view, the reference writes
// into the block of the owner.
double& Coordonnee::operator()(int i)
{
  if (i < 1 || i > dim)
  {
    std::cout << "\nErreur de dimension !\n" << "COORDONNEE::OPERATOR() (int ) \n";
    Sortie(1);
  }
  return coor[i - 1];
}

double Coordonnee::operator()(int i) const
{
  if (i < 1 || i > dim)
  {
    std::cout << "\nErreur de dimension !\n" << "COORDONNEE::OPERATOR() (int ) \n";
    Sortie(1);
  }
  return coor[i - 1];
}

void Coordonnee::Affiche() const { Affiche(std::cout); }

void Coordonnee::Affiche(std::ostream& s) const
{
  s << "\t{  ";
  for (int i = 0; i < dim; ++i) s << coor[i] << " ";
  s << "}\n";
}

void Coordonnee::Affiche(std::ostream& s, int p) const
{
  // setprecision stays in force on the stream after the call.
  for (int i = 0; i < dim; ++i) s << std::setprecision(p) << coor[i] << " ";
}

void Coordonnee::Affiche_1(std::ostream& s) const
{
  for (int i = 0; i < dim; ++i) s << coor[i] << " ";
}

void Coordonnee::Lecture(UtilLecture& entreePrinc)
{
  CoordonneeLecture::LitEnregistrement(entreePrinc, coor, dim, "Coordonnee::Lecture(UtilLecture& entreePrinc)");
}

void Coordonnee::Lecture() { CoordonneeLecture::LitConsole(coor, dim); }

// The equal-dimension test comes first, so a view accepts its current dimension; it also accepts
// 0, which merely detaches it.
void Coordonnee::Change_dim(int n)
{
  if (n == dim) return;
  if (n < 0 || n > 3)
  {
    std::cout << "\n erreur, la nouvelle dimension doit etre comprise entre 0 et 3 ! "
              << "\n dim voulue = " << n << "\nCoordonnee::Change_dim(int dim) " << std::endl;
    Sortie(1);
  }
  if (n == 0)
  {
    Libere();
    return;
  }
  if (!memoire)
  {
    std::cout << "\n erreur, l'objet ne gere pas sa memoire, donc le changement de dim "
              << " n'est pas possible !! " << "\n dim voulue = " << n << " ancienne dimension: " << dim
              << "\nCoordonnee::Change_dim(int dim) " << std::endl;
    Sortie(1);
  }
  // The common components survive and new ones are 0: (1,2) becomes (1,2,0) in dimension 3 and (1)
  // in dimension 1. The old block is freed only after the copy.
  double* nouveau = new double[n]();
  const int commun = (n < dim) ? n : dim;
  for (int i = 0; i < commun; ++i) nouveau[i] = coor[i];
  delete[] coor;
  coor = nouveau;
  dim = static_cast<short>(n);
}

Vecteur Coordonnee::Vect() const { return Vecteur(dim, coor); }

void Coordonnee::Zero()
{
  // Enters at the highest component and falls through to the first, so dimension 2 clears coor[1],
  // then coor[0]. The compound operators below use the same pattern.
  switch (dim)
  {
    case 3: coor[2] = 0.; [[fallthrough]];
    case 2: coor[1] = 0.; [[fallthrough]];
    case 1: coor[0] = 0.; break;
    default: break;
  }
}

double Coordonnee::Norme() const
{
  switch (dim)
  {
    case 1: return std::sqrt(coor[0] * coor[0]);
    case 2: return std::sqrt(coor[0] * coor[0] + coor[1] * coor[1]);
    case 3: return std::sqrt(coor[0] * coor[0] + coor[1] * coor[1] + coor[2] * coor[2]);
    default: return 0.;
  }
}

// The block at t is borrowed: it is never freed here and must outlive the view. t must not be the
// block this point owns, because Libere frees that one before t is stored.
void Coordonnee::Change_place(int n, double* t)
{
  if (n < 0 || n > 3)
  {
    std::cout << "\n erreur la dimension n'est entre 0 et 3 : " << n
              << "\n Coordonnee::Change_place(int dimension,double* t)";
    Sortie(1);
  }
  Libere();
  dim = static_cast<short>(n);
  if (n == 0)
  {
    memoire = true;
    coor = nullptr;
  }
  else
  {
    memoire = false;
    coor = t;
  }
}

namespace {
// Shared by the two Meme_place: makes p a view of the n reals at t. A block that comes
// back at the address of the one p views may have another dimension: both must match.
template <class C>
void VueSur(C& p, short& dim, bool& memoire, double*& coor, int n, double* t)
{
  // A null t never takes this exit, so dimension 0 goes on to restore memoire. Past this line,
  // Libere resets dim and coor, which are references to the members of p; n and t are passed by
  // value and keep the new view's data.
  if (coor == t && t != nullptr && dim == n) return;
  p.Libere();
  dim = static_cast<short>(n);
  if (n == 0)
  {
    memoire = true;
    coor = nullptr;
  }
  else
  {
    memoire = false;
    coor = t;
  }
}
}  // namespace

void Coordonnee::Meme_place(CoordonneeB& v) { VueSur(*this, dim, memoire, coor, v.dim, v.coor); }

void Coordonnee::Meme_place(CoordonneeH& v) { VueSur(*this, dim, memoire, coor, v.dim, v.coor); }

// n may exceed the number of values given: the remaining components keep what Change_dim leaves.
// From (4,5), a call with n = 3 and x = 9 gives (9,5,0).
void Coordonnee::Change_Coordonnee(int n, double x)
{
  if (n != dim) Change_dim(n);
  (*this)(1) = x;
}

// n must be at least 2, otherwise the second indexed write stops the run.
void Coordonnee::Change_Coordonnee(int n, double x, double y)
{
  if (n != dim) Change_dim(n);
  (*this)(1) = x;
  (*this)(2) = y;
}

void Coordonnee::Change_Coordonnee(int n, double x, double y, double z)
{
  if (n != dim) Change_dim(n);
  (*this)(1) = x;
  (*this)(2) = y;
  (*this)(3) = z;
}

Coordonnee& Coordonnee::operator=(const Coordonnee& c)
{
  if (this == &c) return *this;
  const int n = c.dim;
  // Equal dimensions copy in place, so assigning to a view changes the values of the object it
  // views.
  if (n == dim)
  {
    for (int i = 0; i < n; ++i) coor[i] = c.coor[i];
    return *this;
  }
  if (n == 0)
  {
    Libere();
    return *this;
  }
  if (!memoire)
  {
    std::cout << "\n erreur, l'objet ne gere pas sa memoire, donc le changement de dim "
              << " n'est pas possible !! " << "\n dim voulue = " << n << " ancienne dimension: " << dim
              << "\nCoordonnee::operator= (const Coordonnee& c) " << std::endl;
    Sortie(1);
  }
  // Only a notice, and the assignment goes on; filling an empty point is silent.
  if (dim != 0)
    std::cout << "\n attention, on change la dimension du point !!!" << " de " << dim << " a " << n
              << " Coordonnee::operator= (const Coordonnee& c) " << std::endl;
  Libere();
  Alloue(n);
  for (int i = 0; i < n; ++i) coor[i] = c.coor[i];
  return *this;
}

void Coordonnee::Ajout_meme_valeur(double r)
{
  for (int i = 0; i < dim; ++i) coor[i] += r;
}

Coordonnee Coordonnee::operator-() const
{
  switch (dim)
  {
    case 1: return Coordonnee(-coor[0]);
    case 2: return Coordonnee(-coor[0], -coor[1]);
    case 3: return Coordonnee(-coor[0], -coor[1], -coor[2]);
    default: return Coordonnee();
  }
}

Coordonnee Coordonnee::operator+(const Coordonnee& c) const
{
  if (dim != c.dim) DimensionsNonEgales("COORDONNEE::OPERATOR+ (Coordonnee ) \n");
  switch (dim)
  {
    case 1: return Coordonnee(coor[0] + c.coor[0]);
    case 2: return Coordonnee(coor[0] + c.coor[0], coor[1] + c.coor[1]);
    case 3: return Coordonnee(coor[0] + c.coor[0], coor[1] + c.coor[1], coor[2] + c.coor[2]);
    default: return Coordonnee();
  }
}

Coordonnee Coordonnee::operator-(const Coordonnee& c) const
{
  if (dim != c.dim) DimensionsNonEgales("COORDONNEE::OPERATOR- (Coordonnee ) \n");
  switch (dim)
  {
    case 1: return Coordonnee(coor[0] - c.coor[0]);
    case 2: return Coordonnee(coor[0] - c.coor[0], coor[1] - c.coor[1]);
    case 3: return Coordonnee(coor[0] - c.coor[0], coor[1] - c.coor[1], coor[2] - c.coor[2]);
    default: return Coordonnee();
  }
}

void Coordonnee::operator+=(const Coordonnee& c)
{
  if (dim != c.dim) DimensionsNonEgales("COORDONNEE::OPERATOR+= (Coordonnee ) \n");
  switch (dim)
  {
    case 3: coor[2] += c.coor[2]; [[fallthrough]];
    case 2: coor[1] += c.coor[1]; [[fallthrough]];
    case 1: coor[0] += c.coor[0]; break;
    default: break;
  }
}

void Coordonnee::operator-=(const Coordonnee& c)
{
  if (dim != c.dim) DimensionsNonEgales("COORDONNEE::OPERATOR-= (Coordonnee ) \n");
  switch (dim)
  {
    case 3: coor[2] -= c.coor[2]; [[fallthrough]];
    case 2: coor[1] -= c.coor[1]; [[fallthrough]];
    case 1: coor[0] -= c.coor[0]; break;
    default: break;
  }
}

Coordonnee Coordonnee::operator*(double r) const
{
  switch (dim)
  {
    case 1: return Coordonnee(coor[0] * r);
    case 2: return Coordonnee(coor[0] * r, coor[1] * r);
    case 3: return Coordonnee(coor[0] * r, coor[1] * r, coor[2] * r);
    default: return Coordonnee();
  }
}

Coordonnee operator*(double r, const Coordonnee& p) { return p * r; }

void Coordonnee::operator*=(double r)
{
  switch (dim)
  {
    case 3: coor[2] *= r; [[fallthrough]];
    case 2: coor[1] *= r; [[fallthrough]];
    case 1: coor[0] *= r; break;
    default: break;
  }
}

Coordonnee Coordonnee::operator/(double r) const
{
  // The test covers tiny divisors as well as 0, and runs before the switch, so it also stops for
  // an empty point.
  if (Dabs(r) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee::operator/ (double val) ");
  switch (dim)
  {
    case 1: return Coordonnee(coor[0] / r);
    case 2: return Coordonnee(coor[0] / r, coor[1] / r);
    case 3: return Coordonnee(coor[0] / r, coor[1] / r, coor[2] / r);
    default: return Coordonnee();
  }
}

void Coordonnee::operator/=(double r)
{
  if (Dabs(r) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee::operator/= (double val) ");
  switch (dim)
  {
    case 3: coor[2] /= r; [[fallthrough]];
    case 2: coor[1] /= r; [[fallthrough]];
    case 1: coor[0] /= r; break;
    default: break;
  }
}

double Coordonnee::operator*(const Coordonnee& c) const
{
  // the right operand is read over the left's dimension: it must have it
  if (dim != c.dim) DimensionsNonEgales("COORDONNEE::OPERATOR* (Coordonnee ) \n");
  switch (dim)
  {
    case 1: return coor[0] * c.coor[0];
    case 2: return coor[0] * c.coor[0] + coor[1] * c.coor[1];
    case 3: return coor[0] * c.coor[0] + coor[1] * c.coor[1] + coor[2] * c.coor[2];
    default: return 0.;
  }
}

// Different dimensions compare unequal instead of stopping, and two empty points are equal. The
// comparison is exact, without tolerance; a NaN component makes a point unequal even to itself.
bool Coordonnee::operator==(const Coordonnee& c) const
{
  if (dim != c.dim) return false;
  for (int i = 0; i < dim; ++i)
    if (!(coor[i] == c.coor[i])) return false;
  return true;
}

void Coordonnee::Modif_en_max(const Coordonnee& c)
{
  if (dim != c.dim) DimensionsNonEgales(" Coordonnee::Modif_en_max(const Coordonnee& v) \n");
  for (int i = 0; i < dim; ++i) coor[i] = MaX(coor[i], c.coor[i]);
}

void Coordonnee::Modif_en_min(const Coordonnee& c)
{
  if (dim != c.dim) DimensionsNonEgales(" Coordonnee::Modif_en_min(const Coordonnee& v) \n");
  for (int i = 0; i < dim; ++i) coor[i] = MiN(coor[i], c.coor[i]);
}

// Works in place: (3,4) has norm 5 and becomes (0.6,0.8). An empty point has norm 0 and is refused
// like a null vector.
Coordonnee& Coordonnee::Normer()
{
  const double n = Norme();
  if (Dabs(n) <= ConstMath::trespetit) DivisionParZero("\nCoordonnee::Normer () ");
  *this /= n;
  return *this;
}

double Coordonnee::Max_val_abs() const
{
  double m = 0.;
  for (int i = dim - 1; i >= 0; --i) m = DabsMaX(m, coor[i]);
  return m;
}

// i is the 1-based position of the maximum, or 0 when the point is empty or all zeros. The walk
// goes from last to first with a strict test, so the highest index wins a tie: (-2,1,2) gives i =
// 3 and returns 2.
double Coordonnee::Max_val_abs(int& i) const
{
  i = 0;
  double m = 0.;
  for (int k = dim; k >= 1; --k)
    if (Dabs(coor[k - 1]) > m)
    {
      m = Dabs(coor[k - 1]);
      i = k;
    }
  return m;
}

double Coordonnee::Max_val_abs_signe() const
{
  int i;
  return Max_val_abs_signe(i);
}

double Coordonnee::Max_val_abs_signe(int& i) const
{
  Max_val_abs(i);
  // The sign is recovered by reading the component again: (-5,2) gives i = 1 and returns -5. The
  // test on i avoids reading coor[-1].
  return (i == 0) ? 0. : coor[i - 1];
}

// Unlike Max_val_abs(i), the search starts from the last component rather than from 0, so (0,0,0)
// gives 3; only an empty point gives 0.
int Coordonnee::Indice_max_val_abs() const
{
  if (dim == 0) return 0;
  int i = dim;
  double m = Dabs(coor[dim - 1]);
  for (int k = dim - 1; k >= 1; --k)
    if (Dabs(coor[k - 1]) > m)
    {
      m = Dabs(coor[k - 1]);
      i = k;
    }
  return i;
}

std::ostream& operator<<(std::ostream& s, const Coordonnee& p)
{
  // The space after dim= matters: operator>> reads that mark as one word and the dimension as the
  // next.
  s << "Coordonnee  dim= " << p.dim << " ";
  for (int i = 0; i < p.dim; ++i) s << std::setprecision(ParaGlob::NbdigdoCA()) << p.coor[i] << " ";
  return s;
}

std::istream& operator>>(std::istream& s, Coordonnee& p)
{
  std::string mot;
  s >> mot;
  if (mot != "Coordonnee")
  {
    std::cout << "\n *** erreur en lecture: on attendait le mot cle Coordonne et on a lue " << mot
              << "\n operator >> ( istream & ent, Coordonnee & coo)";
    Sortie(1);
  }
  int n = -1;
  s >> mot >> n;
  if (!s || n < 0 || n > 3)
  {
    std::cout << "\n *** erreur en lecture: la dimension lue n'est pas comprise entre 0 et 3 "
              << "\n operator >> ( istream & ent, Coordonnee & coo)" << std::endl;
    Sortie(1);
  }
  // A view is refused for any other dimension, 0 included, whereas operator= lets a view be
  // emptied. With equal dimensions the values go into the existing block, so reading into a view
  // fills the object it views.
  if (n != p.dim)
  {
    if (!p.memoire)
    {
      std::cout << "\n erreur en lecture la dimension du point conteneur " << p.dim
                << " est differente de celle lue\t" << n
                << " et memoire est faux, donc on ne peut pas changer la dimension "
                << "\n operator >> ( istream & ent, Coordonnee & coo) " << std::endl;
      Sortie(2);
    }
    // Alloue replaces both dim and coor just after, so freeing the block is enough here.
    if (p.dim > 0) delete[] p.coor;
    p.Alloue(n);
  }
  CoordonneeLecture::LitFlot(s, p.coor, n, "\n operator >> ( istream & ent, Coordonnee & coo)");
  return s;
}

void Coordonnee::SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t)
{
  switch (t)
  {
    case XML_TYPE_GLOBAUX:
      s << "\n <!--  *************************** Coordonnee ***************************  -->"
        << "\n<xs:complexType name=\"COORDONNEE\" >"
        << "\n    <xs:annotation>"
        << "\n      <xs:documentation> coordonnee de dimension 1 ou 2 ou 3: elements: "
        << "\n          un entier (dim) donnant la dimension, et dim reels "
        << "\n      </xs:documentation>"
        << "\n    </xs:annotation>"
        << "\n    <xs:sequence>"
        << "\n        <xs:element name=\"dimension\" type=\"xs:double\" />"
        << "\n        <xs:element name=\"coordonnees\" >"
        << "\n            <xs:simpleType>"
        << "\n          \t <xs:restriction base=\"liste_de_reels\">"
        << "\n                <xs:minLength value=\"1\" />"
        << "\n                <xs:maxLength value=\"3\" />"
        << "\n              </xs:restriction>"
        << "\n            </xs:simpleType>"
        << "\n        </xs:element>"
        << "\n    </xs:sequence>"
        << "\n</xs:complexType>";
      break;
    // These three cases are accepted and write nothing, while an unknown value puts its message
    // into s itself, among the schema text.
    case XML_IO_POINT_INFO:
    case XML_IO_POINT_BI:
    case XML_IO_ELEMENT_FINI: break;
    default: s << "\n SchemaXML: cas non pris en compte "; break;
  }
}
