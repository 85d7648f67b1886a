/*
 * Carries out the algebra of a one-component tensor once for both twins, V supplying the types,
 * the chains of temporaries and the texts. A tensor takes a block from the listdouble1() pool when
 * it is built, works on it through t and gives it back when it is destroyed. Methods that create a
 * tensor allocate it, hand it to NouveauMaillon() of the result's variance and leave its release
 * to that chain. Assignment empties the chain of the assigned tensor's variance, so a reference to
 * a temporary must not be kept across one.
 */
#include "tensors/ordre2/Tenseur1_var.h"

#include <iomanip>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/CoordonneeH.h"
#include "geometry/CoordonneeB.h"
#include "geometry/ErrInverseSinguliere.h"
#include "geometry/Sqr.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur1HB.h"
#include "tensors/ordre2/Tenseur1BH.h"
#include "tensors/ordre2/TenseurOutils.h"

using namespace TenseurOutils;

template <class V>
std::string Tenseur1_var<V>::Texte(const char* suite)
{
  return std::string(V::nom) + suite;
}

template <class V>
inline void Tenseur1_var<V>::Indice(int i, int j)
{
  if (i != 1 || j != 1) {
    std::cout << V::composante << i << "," << j << "  inexistante !\n"
              << V::texte_indice;
    Sortie(1);
  }
}

// t points into the block held by bloc, so the two must stay together: the arithmetic goes through
// t, and bloc is kept so that the destructor can give the block back.
template <class V>
Tenseur1_var<V>::Tenseur1_var() : bloc(NouveauBloc(listdouble1()))
{
  dimension = 1;
  t = bloc->val;
}

template <class V>
Tenseur1_var<V>::Tenseur1_var(double x) : Tenseur1_var() { t[0] = x; }

template <class V>
Tenseur1_var<V>::Tenseur1_var(const typename V::Tenseur& B) : V::Tenseur()
{
  dimension = 1;
  // Checked before the block is taken, so that a stop leaves the pool as it was.
  if (B.Dimension() != 1) Message(1, Texte("::") + V::nom + " ( etc..");
  bloc = NouveauBloc(listdouble1());
  t = bloc->val;
  t[0] = B.t[0];
}

template <class V>
Tenseur1_var<V>::Tenseur1_var(const Tenseur1_var& B) : Tenseur1_var() { t[0] = B.t[0]; }

template <class V>
Tenseur1_var<V>::~Tenseur1_var() { RendBloc(listdouble1(), bloc); }

// Must stay defined: the implicit copy assignment would copy bloc and t, leaving two tensors on
// one block that both destructors would give back.
template <class V>
Tenseur1_var<V>& Tenseur1_var<V>::operator=(const Tenseur1_var& B)
{
  operator=(static_cast<const typename V::Tenseur&>(B));
  return *this;
}

template <class V>
void Tenseur1_var<V>::Inita(double x) { t[0] = x; }

template <class V>
typename V::Tenseur& Tenseur1_var<V>::operator+(const typename V::Tenseur& B) const
{
  if (B.Dimension() != 1) Message(1, Texte("::operator + ( etc.."));
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  res->t[0] = t[0] + B.t[0];
  return *res;
}

// Works in place and frees nothing: in a loop of A += B * x the temporaries accumulate until an
// assignment or a LibereTenseur().
template <class V>
void Tenseur1_var<V>::operator+=(const typename V::Tenseur& B)
{
  if (B.Dimension() != 1) Message(1, Texte("::operator += ( etc.."));
  t[0] += B.t[0];
}

template <class V>
typename V::Tenseur& Tenseur1_var<V>::operator-() const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  res->t[0] = -t[0];
  return *res;
}

template <class V>
typename V::Tenseur& Tenseur1_var<V>::operator-(const typename V::Tenseur& B) const
{
  if (B.Dimension() != 1) Message(1, Texte("::operator - ( etc.."));
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  res->t[0] = t[0] - B.t[0];
  return *res;
}

template <class V>
void Tenseur1_var<V>::operator-=(const typename V::Tenseur& B)
{
  if (B.Dimension() != 1) Message(1, Texte("::operator -= ( etc.."));
  t[0] -= B.t[0];
}

template <class V>
typename V::Tenseur& Tenseur1_var<V>::operator=(const typename V::Tenseur& B)
{
  if (B.Dimension() != 1) Message(1, Texte("::operator = ( etc.."));
  // B may itself be a temporary of the chain, as in A = B + C, so its value is read before
  // Libere() frees it.
  t[0] = B.t[0];
  V::Maillons::Libere();
  return *this;
}

template <class V>
typename V::Tenseur& Tenseur1_var<V>::operator*(const double& x) const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  res->t[0] = t[0] * x;
  return *res;
}

template <class V>
void Tenseur1_var<V>::operator*=(const double& x) { t[0] *= x; }

template <class V>
typename V::Tenseur& Tenseur1_var<V>::operator/(const double& x) const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  res->t[0] = t[0] / x;
  return *res;
}

template <class V>
void Tenseur1_var<V>::operator/=(const double& x) { t[0] /= x; }

template <class V>
typename V::Coord Tenseur1_var<V>::operator*(const typename V::CoordD& v) const
{
  if (v.Dimension() != 1) ErreurVecteur(V::nom);
  typename V::Coord r(1);
  r(1) = t[0] * v(1);
  return r;
}

// With a(1) = 2 and b(1) = 3 the temporary holds A11 = 6.
template <class V>
typename V::Tenseur& Tenseur1_var<V>::Prod_tensoriel(const typename V::Coord& a, const typename V::Coord& b)
{
  typename V::Soi* res = new typename V::Soi(a(1) * b(1));
  V::Maillons::NouveauMaillon(res);
  return *res;
}

// A mixed factor leaves the variance unchanged, so the result joins the own chain.
template <class V>
typename V::Tenseur& Tenseur1_var<V>::operator*(const typename V::Mixte1& B) const
{
  if (B.Dimension() != 1) Message(1, Texte("::operator * ( etc.."));
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  res->t[0] = t[0] * B.t[0];
  return *res;
}

// A dual factor gives a mixed tensor, which joins the chain of that mixed variance; assigning to a
// tensor of this class does not free it.
template <class V>
typename V::Mixte2& Tenseur1_var<V>::operator*(const typename V::TenseurD& B) const
{
  if (B.Dimension() != 1) Message(1, Texte("::operator * ( etc.."));
  typename V::Mixte2_n* res = new typename V::Mixte2_n;
  V::Maillons2::NouveauMaillon(res);
  res->t[0] = t[0] * B.t[0];
  return *res;
}

template <class V>
double Tenseur1_var<V>::operator&&(const typename V::TenseurD& B) const
{
  if (B.Dimension() != 1) Message(1, Texte("::operator && ( etc.."));
  return t[0] * B.t[0];
}

template <class V>
bool Tenseur1_var<V>::operator==(const typename V::Tenseur& B) const
{
  if (B.Dimension() != 1) Message(1, Texte("::operator == ( etc.."));
  return t[0] == B.t[0];
}

// The comparison is exact, without tolerance. As the negation of ==, it reports a NaN component as
// different, even from itself.
template <class V>
bool Tenseur1_var<V>::operator!=(const typename V::Tenseur& B) const
{
  if (B.Dimension() != 1) Message(1, Texte("::operator != ( etc.."));
  return !(t[0] == B.t[0]);
}

template <class V>
double Tenseur1_var<V>::Det() const { return t[0]; }

template <class V>
typename V::TenseurD& Tenseur1_var<V>::Inverse() const
{
  typename V::Duale* res = new typename V::Duale;
  V::MaillonsD::NouveauMaillon(res);
  // In one dimension the determinant is the component, which also serves as the scale of the test.
  // The test comes before the division, and the exception ends the run unless a caller catches it;
  // the result is already in its chain, which will free it in that case.
  if (DeterminantNul(t[0], Dabs(t[0]), 1)) {
    std::cout << "\nErreur : la coordonnee du tenseur est nulle !\n"
              << V::nom << "::Inverse() \n";
    throw ErrInverseSinguliere();
  }
  res->t[0] = 1. / t[0];
  return *res;
}

// Component (1,1) comes first in the storage, so B.t[0] is the right value for a larger B too. The
// flag is ignored because there is no other component to clear.
template <class V>
void Tenseur1_var<V>::Affectation_trans_dimension(const typename V::Tenseur& B, bool) { t[0] = B.t[0]; }

// A 1 x 1 tensor equals its transpose, but the result is a separate temporary: changing it leaves
// this tensor alone.
template <class V>
typename V::Tenseur& Tenseur1_var<V>::Transpose() const
{
  typename V::Soi* res = new typename V::Soi(t[0]);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V>
double Tenseur1_var<V>::MaxiComposante() const { return Dabs(t[0]); }

// The value passes unchanged, which amounts to a metric whose single component is 1. The three
// index changes differ only in the class and the chain of the result.
template <class V>
typename V::TenseurD& Tenseur1_var<V>::Change2Indices() const
{
  typename V::Duale* res = new typename V::Duale(t[0]);
  V::MaillonsD::NouveauMaillon(res);
  return *res;
}

template <class V>
typename V::Mixte1& Tenseur1_var<V>::ChangePremierIndice() const
{
  typename V::Mixte1_n* res = new typename V::Mixte1_n(t[0]);
  V::Maillons1::NouveauMaillon(res);
  return *res;
}

template <class V>
typename V::Mixte2& Tenseur1_var<V>::ChangeDernierIndice() const
{
  typename V::Mixte2_n* res = new typename V::Mixte2_n(t[0]);
  V::Maillons2::NouveauMaillon(res);
  return *res;
}

// The reference points into the tensor's block: writing through it changes A11, and it must not
// outlive the tensor.
template <class V>
double& Tenseur1_var<V>::Coor(int i, int j)
{
  Indice(i, j);
  return t[0];
}

template <class V>
double Tenseur1_var<V>::operator()(int i, int j) const
{
  Indice(i, j);
  return t[0];
}

// Takes the class name first, then one component, the order in which Ecriture writes them.
template <class V>
void Tenseur1_var<V>::Lecture(std::istream& entree)
{
  LitEntete(entree, V::nom);
  LitComposantes(entree, t, 1, V::nom);
}

template <class V>
void Tenseur1_var<V>::Ecriture(std::ostream& sort) const
{
  // setprecision stays in force on the stream after the call.
  sort << V::entete << std::setprecision(ParaGlob::NbdigdoCA()) << t[0] << " ";
}

// The member bodies are in this source and not in the header, so these two instantiations supply
// the code the twins link with; another variance would need its own line.
template class Tenseur1_var<Tenseur1_var_BB>;
template class Tenseur1_var<Tenseur1_var_HH>;

// The twins add nothing to release: the base destructor gives the block back.
Tenseur1BB::~Tenseur1BB() = default;
Tenseur1HH::~Tenseur1HH() = default;

std::ostream& operator<<(std::ostream& sort, const Tenseur1BB& A)
{
  A.Ecriture(sort);
  return sort;
}

std::istream& operator>>(std::istream& entree, Tenseur1BB& A)
{
  A.Lecture(entree);
  return entree;
}

std::ostream& operator<<(std::ostream& sort, const Tenseur1HH& A)
{
  A.Ecriture(sort);
  return sort;
}

std::istream& operator>>(std::istream& entree, Tenseur1HH& A)
{
  A.Lecture(entree);
  return entree;
}
