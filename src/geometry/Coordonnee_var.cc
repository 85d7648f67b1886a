/*
 * Implements storage, arithmetic, norms and text input/output once for both variances, with V
 * supplying the types and the names printed in messages. Three fields carry the state: dim, coor
 * and memoire, and a non-empty point has dim reals at coor. Operations that resize test memoire
 * first, because a block that is not owned may be neither freed nor replaced. Loops on coor are
 * 0-based while operator() is 1-based and range-tested. Results returned by value are new owning
 * points, whatever the operands own.
 */
#include "geometry/Coordonnee_var.h"

#include <cmath>
#include <iomanip>
#include <iostream>
#include <string>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "enums/Enum_IO_XML.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/CoordonneeLecture.h"
#include "geometry/Coordonnee_erreurs.h"
#include "geometry/MathUtil.h"
#include "geometry/Vecteur.h"

namespace coordonnee_var {

// Prints the class name twice because the message imitates a constructor's qualified name, as in
// "CoordonneeB::CoordonneeB (int )".
[[noreturn]] void ErreurDimension(const char* nom)
{
  std::cout << "\nErreur de dimension !\n" << nom << "::" << nom << " (int ) \n";
  Sortie(1);
}

}  // namespace coordonnee_var

// Overwrites coor without looking at it, so callers must already have released or never had a
// block. The trailing () on new zeroes the reals; n = 0 gives a null pointer, matching the empty
// state.
template <class V>
void Coordonnee_var<V>::Alloue(int n)
{
  dim = static_cast<short>(n);
  coor = (n > 0) ? new double[n]() : nullptr;
}

template <class V>
Coordonnee_var<V>::Coordonnee_var(int n)
{
  // The range test comes before Alloue, which narrows n to short and does no check of its own.
  if (n < 1 || n > 3) coordonnee_var::ErreurDimension(V::nom);
  Alloue(n);
}

template <class V>
Coordonnee_var<V>::Coordonnee_var(double x) : dim(1), coor(new double[1])
{
  coor[0] = x;
}

template <class V>
Coordonnee_var<V>::Coordonnee_var(double x, double y) : dim(2), coor(new double[2])
{
  coor[0] = x;
  coor[1] = y;
}

template <class V>
Coordonnee_var<V>::Coordonnee_var(double x, double y, double z) : dim(3), coor(new double[3])
{
  coor[0] = x;
  coor[1] = y;
  coor[2] = z;
}

// The copy owns its block even when the source borrows one, since memoire keeps its default of
// true. An empty source returns early, leaving the default null block.
template <class V>
Coordonnee_var<V>::Coordonnee_var(const Coordonnee_var& c)
{
  const int n = c.Dimension();
  if (n == 0) return;
  Alloue(n);
  for (int i = 0; i < n; ++i) coor[i] = c.coor[i];
}

template <class V>
Coordonnee_var<V>::~Coordonnee_var()
{
  // Tests the fields directly instead of calling Libere, which is virtual and may stop the run.
  if (!memoire) return;
  if (dim > 0)
    delete[] coor;
  else if (coor != nullptr)
    // never throw from a destructor: report and leave the block
    std::cout << "\nErreur de liberation de la place memoire\n" << V::nom << "::LIBERE () \n";
}

template <class V>
void Coordonnee_var<V>::Libere()
{
  // An owned block with dimension 0 means the fields disagree, so the run stops before the pointer
  // is lost.
  if (dim <= 0 && coor != nullptr && memoire)
  {
    std::cout << "\nErreur de liberation de la place memoire\n" << V::nom << "::LIBERE () \n";
    Sortie(1);
  }
  // a borrowed block is never freed
  if (dim > 0 && memoire) delete[] coor;
  // memoire is left as it was: a borrowed point that has been emptied still counts as borrowed,
  // and operator= relies on this to refuse it a new block.
  coor = nullptr;
  dim = 0;
}

template <class V>
double& Coordonnee_var<V>::operator()(int i)
{
  if (i < 1 || i > dim)
  {
    std::cout << "\nErreur de dimension !\n" << V::nom << "::OPERATOR() (int ) \n";
    Sortie(1);
  }
  // The index is 1-based: on a point of dimension 3, i = 3 reads coor[2], while i = 0 and i = 4
  // have stopped above.
  return coor[i - 1];
}

template <class V>
double Coordonnee_var<V>::operator()(int i) const
{
  if (i < 1 || i > dim)
  {
    std::cout << "\nErreur de dimension !\n" << V::nom << "::OPERATOR() (int ) \n";
    Sortie(1);
  }
  return coor[i - 1];
}

template <class V>
void Coordonnee_var<V>::Affiche() const { Affiche(std::cout); }

// Goes through the virtual Dimension and operator(), so a derived class's overrides are honoured;
// the form with a width reads the fields directly.
template <class V>
void Coordonnee_var<V>::Affiche(std::ostream& s) const
{
  s << "\t{  ";
  for (int i = 1; i <= Dimension(); ++i) s << (*this)(i) << "  ";
  s << "}\n";
}

template <class V>
void Coordonnee_var<V>::Affiche(std::ostream& s, int w) const
{
  for (int i = 0; i < dim; ++i) s << std::setw(w) << coor[i] << " ";
}

template <class V>
void Coordonnee_var<V>::Lecture(UtilLecture& entreePrinc)
{
  // The reader goes through a buffer of three reals, which the limit of 3 on the dimension
  // respects; coor is written once all the words have been accepted.
  CoordonneeLecture::LitEnregistrement(entreePrinc, coor, Dimension(), V::ou_lecture);
}

template <class V>
void Coordonnee_var<V>::Change_dim(int n)
{
  if (n < 1 || n > 3)
  {
    std::cout << "\n erreur, la nouvelle dimension doit etre comprise entre 1 et 3 ! "
              << "\n dim voulue = " << n << "\n" << V::nom << "::Change_dim(int dim) " << std::endl;
    Sortie(1);
  }
  // Returning before the ownership test lets a borrowed point accept a request for the dimension
  // it already has.
  if (n == dim) return;
  if (!memoire)
  {
    std::cout << "\n erreur, l'objet ne gere pas sa memoire, donc le changement de dim "
              << " n'est pas possible !! " << "\n dim voulue = " << n << " ancienne dimension: " << dim
              << "\n" << V::nom << "::Change_dim(int dim) " << std::endl;
    Sortie(1);
  }
  // The old components are copied before their block is freed. Growing (1, 2) to dimension 3 gives
  // (1, 2, 0); shrinking (1, 2, 3) to dimension 2 gives (1, 2).
  double* nouveau = new double[n]();
  const int commun = (n < dim) ? n : dim;
  for (int i = 0; i < commun; ++i) nouveau[i] = coor[i];
  if (dim > 0) delete[] coor;
  coor = nouveau;
  dim = static_cast<short>(n);
}

template <class V>
Vecteur Coordonnee_var<V>::Vect() const { return Vecteur(dim, coor); }

// Copies the values one by one, so the result does not depend on this point's lifetime, unlike
// that of Coor_const.
template <class V>
Coordonnee Coordonnee_var<V>::Coor() const
{
  switch (dim)
  {
    case 1: return Coordonnee(coor[0]);
    case 2: return Coordonnee(coor[0], coor[1]);
    case 3: return Coordonnee(coor[0], coor[1], coor[2]);
    default:
      std::cout << "\n erreur de dimension: dim= " << dim << " il n'est pas possible de transformer en Coordonnee !"
                << "\n " << V::nom << "::Coor()const";
      Sortie(1);
  }
}

template <class V>
Coordonnee Coordonnee_var<V>::Coor_const() const
{
  // An empty point has no block to lend, so a default Coordonnee is returned instead of a view.
  if (dim == 0) return Coordonnee();
  return Coordonnee(static_cast<int>(dim), coor);
}

template <class V>
void Coordonnee_var<V>::Zero()
{
  for (int i = 0; i < dim; ++i) coor[i] = 0.;
}

// Plain sum of squares with no metric: (3, 4) gives sqrt(9 + 16) = 5.
template <class V>
double Coordonnee_var<V>::Norme() const
{
  switch (dim)
  {
    case 1: return std::sqrt(coor[0] * coor[0]);
    case 2: return std::sqrt(coor[0] * coor[0] + coor[1] * coor[1]);
    case 3: return std::sqrt(coor[0] * coor[0] + coor[1] * coor[1] + coor[2] * coor[2]);
    default: return 0.;
  }
}

template <class V>
void Coordonnee_var<V>::Change_val(const Coordonnee& c)
{
  const int n = c.Dimension();
  // An empty c stops in Change_dim, which refuses 0, unless this point is empty too; then nothing
  // is done.
  if (n != Dimension()) Change_dim(n);
  for (int i = 1; i <= n; ++i) coor[i - 1] = c(i);
}

template <class V>
Coordonnee_var<V>& Coordonnee_var<V>::operator=(const Coordonnee_var& c)
{
  if (this == &c) return *this;
  const int n = c.dim;
  // Equal dimensions copy in place without touching the storage, so this is the path by which a
  // borrowed point can be assigned: the values go into the block it views.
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
  // The warning is limited to points that already had components; filling an empty point is
  // silent.
  if (dim != 0) std::cout << "\n attention, on change la dimension du point !!!" << " de " << dim << " a " << n << std::endl;
  // The virtual Libere runs before the ownership test, so a derived class that overrides it can
  // refuse the change first. Old components are not kept, unlike in Change_dim.
  Libere();
  if (!memoire)
  {
    // a plain borrowed point: it cannot take a block of its own
    std::cout << "\n erreur, l'objet ne gere pas sa memoire, donc le changement de dim "
              << " n'est pas possible !! " << "\n dim voulue = " << n
              << "\n" << V::nom << "::operator= (const " << V::nom << "& c) " << std::endl;
    Sortie(1);
  }
  Alloue(n);
  for (int i = 0; i < n; ++i) coor[i] = c.coor[i];
  return *this;
}

template <class V>
void Coordonnee_var<V>::Ajout_meme_valeur(double r)
{
  for (int i = 0; i < dim; ++i) coor[i] += r;
}

template <class V>
typename V::Soi Coordonnee_var<V>::operator-() const
{
  // The int argument selects the dimensioning constructor; a double would build a one-component
  // point instead. With dim 0 that constructor stops.
  Soi r(static_cast<int>(dim));
  for (int i = 0; i < dim; ++i) r.coor[i] = -coor[i];
  return r;
}

template <class V>
typename V::Soi Coordonnee_var<V>::operator+(const Soi& c) const
{
  if (dim != c.dim) coordonnee_erreurs::DimensionsNonEgales(V::nom, "+");
  Soi r(static_cast<int>(dim));
  switch (dim)
  {
    // Cases fall through from the highest component down to the first. The default branch can only
    // be dimension 1 here, since building r has already stopped on 0.
    case 3: r.coor[2] = coor[2] + c.coor[2]; [[fallthrough]];
    case 2: r.coor[1] = coor[1] + c.coor[1]; [[fallthrough]];
    default: r.coor[0] = coor[0] + c.coor[0];
  }
  return r;
}

template <class V>
typename V::Soi Coordonnee_var<V>::operator-(const Soi& c) const
{
  if (dim != c.dim) coordonnee_erreurs::DimensionsNonEgales(V::nom, "-");
  Soi r(static_cast<int>(dim));
  switch (dim)
  {
    case 3: r.coor[2] = coor[2] - c.coor[2]; [[fallthrough]];
    case 2: r.coor[1] = coor[1] - c.coor[1]; [[fallthrough]];
    default: r.coor[0] = coor[0] - c.coor[0];
  }
  return r;
}

template <class V>
void Coordonnee_var<V>::operator+=(const Soi& c)
{
  if (dim != c.dim) coordonnee_erreurs::DimensionsNonEgales(V::nom, "+=");
  // No result is built, so dimension 0 is reachable, unlike in operator+: two empty points pass
  // the test and nothing is added.
  switch (dim)
  {
    case 3: coor[2] += c.coor[2]; [[fallthrough]];
    case 2: coor[1] += c.coor[1]; [[fallthrough]];
    case 1: coor[0] += c.coor[0]; break;
    default: break;
  }
}

template <class V>
void Coordonnee_var<V>::operator-=(const Soi& c)
{
  if (dim != c.dim) coordonnee_erreurs::DimensionsNonEgales(V::nom, "-=");
  switch (dim)
  {
    case 3: coor[2] -= c.coor[2]; [[fallthrough]];
    case 2: coor[1] -= c.coor[1]; [[fallthrough]];
    case 1: coor[0] -= c.coor[0]; break;
    default: break;
  }
}

template <class V>
typename V::Soi Coordonnee_var<V>::operator*(double r) const
{
  Soi res(static_cast<int>(dim));
  // Same descending fall-through as the sum, with dimension 0 already stopped by the constructor
  // of res.
  switch (dim)
  {
    case 3: res.coor[2] = coor[2] * r; [[fallthrough]];
    case 2: res.coor[1] = coor[1] * r; [[fallthrough]];
    default: res.coor[0] = coor[0] * r;
  }
  return res;
}

template <class V>
void Coordonnee_var<V>::operator*=(double r)
{
  // An empty point is left as it is, whereas the form returning a new point stops on it.
  switch (dim)
  {
    case 3: coor[2] *= r; [[fallthrough]];
    case 2: coor[1] *= r; [[fallthrough]];
    case 1: coor[0] *= r; break;
    default: break;
  }
}

template <class V>
typename V::Soi Coordonnee_var<V>::operator/(double r) const
{
  // The divisor is compared with a threshold, not with exact zero, and tested before res is built,
  // so an empty point with a tiny divisor reports the division.
  if (Dabs(r) <= ConstMath::trespetit) coordonnee_erreurs::DivisionParZero(V::nom, "operator/ (double val) ");
  Soi res(static_cast<int>(dim));
  switch (dim)
  {
    case 3: res.coor[2] = coor[2] / r; [[fallthrough]];
    case 2: res.coor[1] = coor[1] / r; [[fallthrough]];
    default: res.coor[0] = coor[0] / r;
  }
  return res;
}

template <class V>
void Coordonnee_var<V>::operator/=(double r)
{
  if (Dabs(r) <= ConstMath::trespetit) coordonnee_erreurs::DivisionParZero(V::nom, "operator/= (double val) ");
  switch (dim)
  {
    case 3: coor[2] /= r; [[fallthrough]];
    case 2: coor[1] /= r; [[fallthrough]];
    case 1: coor[0] /= r; break;
    default: break;
  }
}

template <class V>
double Coordonnee_var<V>::operator*(const Duale& h) const
{
  // Asking for the index just past h's end triggers its range error: with dim 3 and h of dimension
  // 2, h(3) stops. This guards the raw reads below. A longer h is accepted and its extra
  // components are ignored: (1, 2) with (3, 4, 5) gives 3 + 8 = 11.
  if (h.Dimension() < dim) h(h.Dimension() + 1);  // stops with h's own message
  switch (dim)
  {
    case 1: return coor[0] * h.coor[0];
    case 2: return coor[0] * h.coor[0] + coor[1] * h.coor[1];
    case 3: return coor[0] * h.coor[0] + coor[1] * h.coor[1] + coor[2] * h.coor[2];
    default: return 0.;
  }
}

template <class V>
double Coordonnee_var<V>::Scal(const Soi& c) const
{
  // Same guard as the dual pairing, so a longer c is accepted here too; only the leading dim
  // components count.
  if (c.Dimension() < dim) c(c.Dimension() + 1);  // stops with c's own message
  switch (dim)
  {
    case 1: return coor[0] * c.coor[0];
    case 2: return coor[0] * c.coor[0] + coor[1] * c.coor[1];
    case 3: return coor[0] * c.coor[0] + coor[1] * c.coor[1] + coor[2] * c.coor[2];
    default: return 0.;
  }
}

template <class V>
bool Coordonnee_var<V>::operator==(const Soi& c) const
{
  if (dim != c.dim) return false;
  // Exact comparison with no tolerance. Two empty points are equal, as the loop does not run.
  for (int i = 0; i < dim; ++i)
    if (!(coor[i] == c.coor[i])) return false;
  return true;
}

// v is read through its range-tested operator(), so a shorter v stops the run at its first absent
// component, and a longer one has its extra components ignored. (1, 5) with (3, 2) becomes (3, 5).
template <class V>
void Coordonnee_var<V>::Modif_en_max(const Soi& v)
{
  for (int i = 1; i <= dim; ++i)
    if (v(i) > coor[i - 1]) coor[i - 1] = v(i);
}

// Mirror of Modif_en_max with the same rules on the length of v: (1, 5) with (3, 2) becomes (1,
// 2).
template <class V>
void Coordonnee_var<V>::Modif_en_min(const Soi& v)
{
  for (int i = 1; i <= dim; ++i)
    if (v(i) < coor[i - 1]) coor[i - 1] = v(i);
}

template <class V>
typename V::Soi& Coordonnee_var<V>::Normer()
{
  // The norm is taken once, before any component changes, and an empty point has norm 0 and so
  // stops. (3, 4) has norm 5 and becomes (0.6, 0.8).
  const double n = Norme();
  if (Dabs(n) <= ConstMath::trespetit) coordonnee_erreurs::DivisionParZero(V::nom, "Normer () ");
  *this /= n;
  return static_cast<Soi&>(*this);
}

template <class V>
double Coordonnee_var<V>::Max_val_abs() const
{
  double m = 0.;
  for (int i = dim - 1; i >= 0; --i) m = DabsMaX(m, coor[i]);
  return m;
}

template <class V>
double Coordonnee_var<V>::Max_val_abs(int& i) const
{
  // Index 0 is reported when no component exceeds 0 in absolute value, which covers the empty
  // point; callers must test it before using it as an index.
  i = 0;
  double m = 0.;
  // Walking down with a strict comparison keeps the highest index on ties: (-5, 2, 5) sets i to 3,
  // and the -5 met later does not replace it.
  for (int k = dim; k >= 1; --k)
    if (Dabs(coor[k - 1]) > m)
    {
      m = Dabs(coor[k - 1]);
      i = k;
    }
  return m;
}

template <class V>
double Coordonnee_var<V>::Max_val_abs_signe() const
{
  int i;
  return Max_val_abs_signe(i);
}

template <class V>
double Coordonnee_var<V>::Max_val_abs_signe(int& i) const
{
  // Called for the index alone; the signed value is then read back from the block. (-7, 3) gives i
  // = 1 and returns -7. The test on 0 prevents a read before the block.
  Max_val_abs(i);
  return (i == 0) ? 0. : coor[i - 1];
}

template <class V>
void Coordonnee_var<V>::SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t)
{
  switch (t)
  {
    case XML_TYPE_GLOBAUX:
      s << "\n <!--  *************************** " << V::xml_titre << "***************************  -->"
        << "\n<xs:complexType name=\"" << V::xml_type << "\" >"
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
    case XML_IO_POINT_INFO:
    case XML_IO_POINT_BI:
    case XML_IO_ELEMENT_FINI: break;
    default: break;
  }
}

template <class V>
void Coordonnee_var<V>::PrendValeursDuale(const Duale& h)
{
  const int n = h.Dimension();
  // Same path as Change_val: an empty h stops in Change_dim unless this point is empty as well.
  if (n != Dimension()) Change_dim(n);
  for (int i = 1; i <= n; ++i) coor[i - 1] = h(i);
}

// fonction is used only in the error text, so that the message names the public method of the twin
// that was called.
template <class V>
typename V::Duale Coordonnee_var<V>::VarianceOpposee(const char* fonction) const
{
  switch (dim)
  {
    case 1: return Duale(coor[0]);
    case 2: return Duale(coor[0], coor[1]);
    case 3: return Duale(coor[0], coor[1], coor[2]);
    default:
      std::cout << "\n erreur de dimension: dim= " << dim
                << " il n'est pas possible de transformer en " << V::nom_duale << " !"
                << "\n " << V::nom << "::" << fonction << "()const";
      Sortie(1);
  }
}

template <class V>
std::ostream& Coordonnee_var<V>::Ecrit(std::ostream& s, const Coordonnee_var& p)
{
  // The name and "dim=" are separate words because Lit extracts them one at a time; changing this
  // layout breaks rereading. The point (1, 2) gives "CoordonneeB  dim= 2 1 2 ". The precision set
  // in the loop stays on the stream afterwards.
  s << V::nom << "  dim= " << p.dim << " ";
  for (int i = 0; i < p.dim; ++i) s << std::setprecision(ParaGlob::NbdigdoCA()) << p.coor[i] << " ";
  return s;
}

template <class V>
std::istream& Coordonnee_var<V>::Lit(std::istream& s, Coordonnee_var& p)
{
  std::string mot;
  s >> mot;
  if (mot != V::nom) SortieMotInattendu(mot, V::nom);
  int n = -1;
  // Takes the "dim=" word without checking its text, then the dimension. Testing the stream state
  // also catches input that ends early or has no integer there.
  s >> mot >> n;
  if (!s || n < 0 || n > 3)
  {
    std::cout << "\n *** erreur en lecture: la dimension lue n'est pas comprise entre 0 et 3 "
              << V::ou_flot << std::endl;
    Sortie(1);
  }
  // Resizes directly instead of through Change_dim, which refuses 0 and would keep old components
  // that are about to be overwritten. Dimension 0 is valid here and leaves a null block.
  if (n != p.dim)
  {
    if (!p.memoire)
    {
      std::cout << "\n erreur en lecture la dimension du point conteneur " << p.dim
                << " est differente de celle lue\t" << n
                << " et memoire est faux, donc on ne peut pas changer la dimension "
                << V::ou_flot << " " << std::endl;
      Sortie(2);
    }
    if (p.dim > 0) delete[] p.coor;
    p.Alloue(n);
  }
  // With n = 0 the reader's loop does not run, so the null coor is never dereferenced.
  CoordonneeLecture::LitFlot(s, p.coor, n, V::ou_flot);
  return s;
}

// The member bodies are in this source file, so these instantiations provide them to the rest of
// the program; another variance would need its own line here.
template class Coordonnee_var<Coordonnee_var_B>;
template class Coordonnee_var<Coordonnee_var_H>;
