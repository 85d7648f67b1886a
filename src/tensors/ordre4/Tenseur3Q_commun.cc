#include "tensors/ordre4/Tenseur3Q_commun.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre4/Tenseur3BBBB.h"
#include "tensors/ordre4/Tenseur3BBHH.h"
#include "tensors/ordre4/Tenseur3HHBB.h"
#include "tensors/ordre4/Tenseur3HHHH.h"
#include "tensors/ordre4/TenseurQOutils.h"

using namespace TenseurQOutils;

template <class V>
std::string Tenseur3Q_commun<V>::Texte(const char* avant, const char* apres)
{
  return std::string(avant) + V::nom + apres;
}

template <class V>
Tenseur3Q_commun<V>::Tenseur3Q_commun() : bloc(NouveauBloc(listdouble36()))
{
  dimension = 33;
  t = bloc->val;
}

template <class V>
Tenseur3Q_commun<V>::Tenseur3Q_commun(double val) : Tenseur3Q_commun()
{
  for (int k = 0; k < 36; ++k) t[k] = val;
}

// The block is a new one because the destructor gives bloc back: two tensors sharing one would
// return it twice.
template <class V>
Tenseur3Q_commun<V>::Tenseur3Q_commun(const Tenseur3Q_commun& B) : Q(), bloc(NouveauBloc(listdouble36()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 36; ++k) t[k] = B.t[k];
}

template <class V>
Tenseur3Q_commun<V>::~Tenseur3Q_commun() { RendBloc(listdouble36(), bloc); }

// Without this overload the implicit assignment would copy bloc and t, leaving two tensors on one
// block. The cast to Q selects the virtual operator=, which copies the numbers; without the cast
// the call would come back here.
template <class V>
Tenseur3Q_commun<V>& Tenseur3Q_commun<V>::operator=(const Tenseur3Q_commun& B)
{
  this->operator=(static_cast<const Q&>(B));
  return *this;
}

template <class V>
void Tenseur3Q_commun<V>::Inita(double val)
{
  for (int k = 0; k < 36; ++k) t[k] = val;
}

template <class V>
typename V::Tenseur& Tenseur3Q_commun<V>::operator+(const Q& B) const
{
  if (!Code33(B.Dimension())) this->Message(3, Texte("", "::operator + ( etc.."));
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

template <class V>
void Tenseur3Q_commun<V>::operator+=(const Q& B)
{
  if (!Code33(B.Dimension())) this->Message(3, Texte("", "::operator += ( etc.."));
  for (int k = 0; k < 36; ++k) t[k] += B.t[k];
  // Comes last because B may itself be a temporary of this chain, as in A += B * 2.; released
  // earlier, its numbers would be gone before the loop read them.
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& Tenseur3Q_commun<V>::operator-() const
{
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = -t[k];
  return *res;
}

template <class V>
typename V::Tenseur& Tenseur3Q_commun<V>::operator-(const Q& B) const
{
  if (!Code33(B.Dimension())) this->Message(3, Texte("", "::operator - ( etc.."));
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

template <class V>
void Tenseur3Q_commun<V>::operator-=(const Q& B)
{
  if (!Code33(B.Dimension())) this->Message(3, Texte("", "::operator -= ( etc.."));
  for (int k = 0; k < 36; ++k) t[k] -= B.t[k];
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& Tenseur3Q_commun<V>::operator=(const Q& B)
{
  if (!Code33(B.Dimension())) this->Message(3, Texte("", "::operator = ( etc.."));
  // Self-assignment skips the copy but still releases the temporaries.
  if (&B != this)
    for (int k = 0; k < 36; ++k) t[k] = B.t[k];
  V::Maillons::Libere();
  return *this;
}

template <class V>
typename V::Tenseur& Tenseur3Q_commun<V>::operator*(const double& r) const
{
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] * r;
  return *res;
}

template <class V>
void Tenseur3Q_commun<V>::operator*=(const double& r)
{
  for (int k = 0; k < 36; ++k) t[k] *= r;
}

template <class V>
typename V::Tenseur& Tenseur3Q_commun<V>::operator/(const double& r) const
{
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  // The test is on the absolute value, so a tiny negative divisor is reported too.
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, Texte("\n ", "::operator / ( const double & b) ").c_str());
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] / r;
  return *res;
}

template <class V>
void Tenseur3Q_commun<V>::operator/=(const double& r)
{
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, Texte("\n ", "::operator /= ( const double & b) ").c_str());
  for (int k = 0; k < 36; ++k) t[k] /= r;
}

// The sign of B's code is ignored. plusZero matters only for codes whose source does not reach
// index 3: when it is false, the entries that source cannot supply keep their old values. Unlike
// operator=, this leaves the temporaries alone.
template <class V>
void Tenseur3Q_commun<V>::Affectation_trans_dimension(const Q& B, bool plusZero)
{
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  switch (code) {
    case 10: case 11: case 106:
      if (plusZero) Inita(0.);
      t[0] = B(1, 1, 1, 1);
      break;
    case 22: case 206: {
      if (plusZero) Inita(0.);
      // Positions of the pairs 11, 22 and 21, the ones without an index 3. I = 3, J = 1 puts
      // B(2,1,2,2) in t[19]; nine entries are written in all.
      const int paires[3] = {0, 1, 3};
      for (int I : paires)
        for (int J : paires) t[6 * I + J] = B(ii6[I], jj6[I], ii6[J], jj6[J]);
      break;
    }
    case 30: case 33: case 306:
      TransfertDunTenseurGeneral(B);
      break;
    default:
      this->Message(3, TexteTransDimension(code, V::nom));
  }
}

template <class V>
int Tenseur3Q_commun<V>::operator==(const Q& B) const
{
  if (!Code33(B.Dimension())) this->Message(3, Texte("", "::operator == ( etc.."));
  return Egaux(t, B.t, 36);
}

template <class V>
void Tenseur3Q_commun<V>::Change(int i, int j, int k, int l, const double& val)
{
  const ChangementIndex& c = Cdex();
  // odVect numbers the pairs from 1, hence each - 1. For (3,1,2,2) the pairs are 6 and 2, which
  // gives t[6 * 5 + 1] = t[31], the entry (1,3,2,2) also uses.
  t[6 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1] = val;
}

// One stored value serves up to four index orders, so adding for (2,1,1,1) and then for (1,2,1,1)
// adds twice to t[18].
template <class V>
void Tenseur3Q_commun<V>::ChangePlus(int i, int j, int k, int l, const double& val)
{
  const ChangementIndex& c = Cdex();
  t[6 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1] += val;
}

template <class V>
double Tenseur3Q_commun<V>::operator()(int i, int j, int k, int l) const
{
  const ChangementIndex& c = Cdex();
  return t[6 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1];
}

template <class V>
double Tenseur3Q_commun<V>::MaxiComposante() const { return MaxiAbsQ(t, 36); }

template <class V>
std::istream& Tenseur3Q_commun<V>::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, V::nom);
  for (int k = 0; k < 36; ++k) entree >> t[k];
  return entree;
}

template <class V>
std::ostream& Tenseur3Q_commun<V>::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, V::nom, t, 36);
  return sort;
}

// Reads B with the larger index of each pair first. If B lacks the minor symmetries, its values at
// (1,2,k,l) and the like are dropped without a report.
template <class V>
void Tenseur3Q_commun<V>::TransfertDunTenseurGeneral(const Q& B)
{
  for (int I = 0; I < 6; ++I)
    for (int J = 0; J < 6; ++J) t[6 * I + J] = B(ii6[I], jj6[I], ii6[J], jj6[J]);
}

template <class V>
void Tenseur3Q_commun<V>::Affiche_bidim(std::ostream& sort) const { AfficheTable(sort, t, 6); }

template <class V>
const ChangementIndex& Tenseur3Q_commun<V>::Cdex()
{
  static const ChangementIndex* c = new ChangementIndex(6, 3, ii6, jj6);
  return *c;
}

// The template bodies are visible only here, so a new variance needs its own line below, with its
// V::Soi a complete type.
template class Tenseur3Q_commun<Tenseur3Q_var_BB>;
template class Tenseur3Q_commun<Tenseur3Q_var_HH>;
template class Tenseur3Q_commun<Tenseur3Q_mixte_var_BB>;
template class Tenseur3Q_commun<Tenseur3Q_mixte_var_HH>;
