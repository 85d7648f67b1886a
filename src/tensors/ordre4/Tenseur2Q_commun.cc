/*
 * Gives the two-dimensional tensors their storage, arithmetic, component access and text form,
 * once for four variances. Each object takes a block of nine numbers on construction, works on it
 * through t and returns it on destruction. Operators that yield a tensor put a new object in the
 * chain of their variance, and =, += and -= empty that chain once they have finished reading.
 * Index access goes through the map of Cdex, while whole-tensor operations run straight over the
 * nine numbers.
 */
#include "tensors/ordre4/Tenseur2Q_commun.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Util_chaines.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre4/Tenseur2BBBB.h"
#include "tensors/ordre4/Tenseur2BBHH.h"
#include "tensors/ordre4/Tenseur2HHBB.h"
#include "tensors/ordre4/Tenseur2HHHH.h"
#include "tensors/ordre4/TenseurQ2Outils.h"

using namespace TenseurQOutils;
using namespace TenseurQ2Outils;

template <class V>
std::string Tenseur2Q_commun<V>::Texte(const char* avant, const char* apres)
{
  return std::string(avant) + V::nom + apres;
}

template <class V>
Tenseur2Q_commun<V>::Tenseur2Q_commun() : bloc(NouveauBloc(listdouble9()))
{
  dimension = 22;
  // t is only a view of the block; the iterator bloc is what the destructor needs to give it back.
  t = bloc->val;
}

template <class V>
Tenseur2Q_commun<V>::Tenseur2Q_commun(double val) : Tenseur2Q_commun()
{
  for (int k = 0; k < 9; ++k) t[k] = val;
}

// The copy takes its own block because each destructor returns one: with a shared block, the first
// destruction would leave the other tensor on released storage. The code is copied from B with its
// sign.
template <class V>
Tenseur2Q_commun<V>::Tenseur2Q_commun(const Tenseur2Q_commun& B) : Q(), bloc(NouveauBloc(listdouble9()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 9; ++k) t[k] = B.t[k];
}

template <class V>
Tenseur2Q_commun<V>::~Tenseur2Q_commun() { RendBloc(listdouble9(), bloc); }

template <class V>
Tenseur2Q_commun<V>& Tenseur2Q_commun<V>::operator=(const Tenseur2Q_commun& B)
{
  // The cast selects the overload taking the common base; without it this operator would call
  // itself endlessly.
  this->operator=(static_cast<const Q&>(B));
  return *this;
}

template <class V>
void Tenseur2Q_commun<V>::Inita(double val)
{
  for (int k = 0; k < 9; ++k) t[k] = val;
}

template <class V>
typename V::Tenseur& Tenseur2Q_commun<V>::operator+(const Q& B) const
{
  if (!Code22(B.Dimension())) this->Message(2, Texte("", "::operator + ( etc.."));
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

template <class V>
void Tenseur2Q_commun<V>::operator+=(const Q& B)
{
  if (!Code22(B.Dimension())) this->Message(2, Texte("", "::operator += ( etc.."));
  for (int k = 0; k < 9; ++k) t[k] += B.t[k];
  // Freeing comes last because B may itself be a temporary of this chain, as in A += C * 2. where
  // the product lives there. References to earlier temporaries of this variance are dead after
  // this call.
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& Tenseur2Q_commun<V>::operator-() const
{
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = -t[k];
  return *res;
}

template <class V>
typename V::Tenseur& Tenseur2Q_commun<V>::operator-(const Q& B) const
{
  if (!Code22(B.Dimension())) this->Message(2, Texte("", "::operator - ( etc.."));
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

template <class V>
void Tenseur2Q_commun<V>::operator-=(const Q& B)
{
  if (!Code22(B.Dimension())) this->Message(2, Texte("", "::operator -= ( etc.."));
  for (int k = 0; k < 9; ++k) t[k] -= B.t[k];
  // As for +=, B must be read completely before the chain is emptied.
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& Tenseur2Q_commun<V>::operator=(const Q& B)
{
  if (!Code22(B.Dimension())) this->Message(2, Texte("", "::operator = ( etc.."));
  // Assigning a tensor to itself skips the copy but still frees the temporaries, so the effect on
  // the chain does not depend on the operand.
  if (&B != this)
    for (int k = 0; k < 9; ++k) t[k] = B.t[k];
  V::Maillons::Libere();
  return *this;
}

template <class V>
typename V::Tenseur& Tenseur2Q_commun<V>::operator*(const double& r) const
{
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] * r;
  return *res;
}

template <class V>
void Tenseur2Q_commun<V>::operator*=(const double& r)
{
  // Scaling in place leaves the chain alone, so temporaries obtained earlier stay valid, unlike
  // after += or =.
  for (int k = 0; k < 9; ++k) t[k] *= r;
}

template <class V>
typename V::Tenseur& Tenseur2Q_commun<V>::operator/(const double& r) const
{
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  // The sign is removed first so that small negative divisors are caught like small positive ones,
  // before any division.
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, Texte("\n ", "::operator / ( const double & b) ").c_str());
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] / r;
  return *res;
}

template <class V>
void Tenseur2Q_commun<V>::operator/=(const double& r)
{
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, Texte("\n ", "::operator /= ( const double & b) ").c_str());
  for (int k = 0; k < 9; ++k) t[k] /= r;
}

// Unlike operator=, this reads B by indices, since a tensor of code 33 has another layout, and it
// does not free the temporaries. For I = 2 and J = 0, t[6] receives the component of pairs 12 and
// 11.
template <class V>
void Tenseur2Q_commun<V>::Affectation_trans_dimension(const Q& B, bool plusZero)
{
  const int code = AbsCode(B.Dimension());
  switch (code) {
    case 22: case 33:
      for (int I = 0; I < 3; ++I)
        for (int J = 0; J < 3; ++J) t[3 * I + J] = B(ii3[I], jj3[I], ii3[J], jj3[J]);
      break;
    case 11:
      // plusZero matters only for a 1D source, which supplies one number: true clears the other
      // eight, false keeps their present values. The 2D and 3D sources overwrite all nine.
      if (plusZero) Inita(0.);
      t[0] = B(1, 1, 1, 1);
      break;
    default:
      this->Message(2, TexteTransDimension(code, V::nom));
  }
}

template <class V>
int Tenseur2Q_commun<V>::operator==(const Q& B) const
{
  if (!Code22(B.Dimension())) this->Message(2, Texte("", "::operator == ( etc.."));
  return Egaux(t, B.t, 9);
}

template <class V>
void Tenseur2Q_commun<V>::Change(int i, int j, int k, int l, const double& val)
{
  const ChangementIndex& c = Cdex();
  // odVect counts pairs from 1, hence the two subtractions. For (1,2,2,2) the pairs have ranks 3
  // and 2, giving t[3 * 2 + 2 - 1] = t[7]. The same slot stands for (2,1,2,2), so one call sets
  // both components.
  t[3 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1] = val;
}

template <class V>
void Tenseur2Q_commun<V>::ChangePlus(int i, int j, int k, int l, const double& val)
{
  const ChangementIndex& c = Cdex();
  // Since (i,j) and (j,i) share a slot, adding to both in a loop over all indices would count the
  // value twice.
  t[3 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1] += val;
}

template <class V>
double Tenseur2Q_commun<V>::operator()(int i, int j, int k, int l) const
{
  const ChangementIndex& c = Cdex();
  return t[3 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1];
}

template <class V>
double Tenseur2Q_commun<V>::MaxiComposante() const { return MaxiAbsQ(t, 9); }

template <class V>
std::istream& Tenseur2Q_commun<V>::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, V::nom);
  // The numbers come in storage order, row by row: 1111, 1122, 1112, then the rows of pairs 22 and
  // 12. A failed extraction shows only in the state of the returned stream.
  for (int k = 0; k < 9; ++k) entree >> t[k];
  return entree;
}

template <class V>
std::ostream& Tenseur2Q_commun<V>::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, V::nom, t, 9);
  return sort;
}

template <class V>
const ChangementIndex& Tenseur2Q_commun<V>::Cdex()
{
  // Keeping a pointer that is never deleted lets tensors still be indexed while static objects are
  // being destroyed at exit.
  static const ChangementIndex* c = new ChangementIndex(3, 2, ii3, jj3);
  return *c;
}

// Creating results of type V::Soi requires the complete classes, which is why the four concrete
// headers are included above.
template class Tenseur2Q_commun<Tenseur2Q_var_BB>;
template class Tenseur2Q_commun<Tenseur2Q_var_HH>;
template class Tenseur2Q_commun<Tenseur2Q_mixte_var_BB>;
template class Tenseur2Q_commun<Tenseur2Q_mixte_var_HH>;
