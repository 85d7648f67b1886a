/*
 * Implements arithmetic, component access and text input and output for a tensor with one stored
 * number, once for four variances. The constructors take a block from listdouble1() and point t at
 * it, and the destructor hands it back. Operators that return a new tensor allocate it as V::Soi
 * and register it in the variance's chain of temporaries; =, += and -= empty that chain once they
 * have read their operand.
 */
#include "tensors/ordre4/Tenseur1Q_commun.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Util_chaines.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre4/Tenseur1BBBB.h"
#include "tensors/ordre4/Tenseur1BBHH.h"
#include "tensors/ordre4/Tenseur1HHBB.h"
#include "tensors/ordre4/Tenseur1HHHH.h"
#include "tensors/ordre4/TenseurQ2Outils.h"

using namespace TenseurQOutils;
using namespace TenseurQ2Outils;

template <class V>
std::string Tenseur1Q_commun<V>::Texte(const char* avant, const char* apres)
{
  return std::string(avant) + V::nom + apres;
}

template <class V>
Tenseur1Q_commun<V>::Tenseur1Q_commun() : bloc(NouveauBloc(listdouble1()))
{
  dimension = 11;
  t = bloc->val;
}

template <class V>
Tenseur1Q_commun<V>::Tenseur1Q_commun(double val) : Tenseur1Q_commun() { t[0] = val; }

// The base is default-built and t is pointed at a new block: two tensors sharing one block would
// both give it back on destruction. The code is copied as it stands, sign included.
template <class V>
Tenseur1Q_commun<V>::Tenseur1Q_commun(const Tenseur1Q_commun& B) : Q(), bloc(NouveauBloc(listdouble1()))
{
  dimension = B.dimension;
  t = bloc->val;
  t[0] = B.t[0];
}

template <class V>
Tenseur1Q_commun<V>::~Tenseur1Q_commun() { RendBloc(listdouble1(), bloc); }

template <class V>
Tenseur1Q_commun<V>& Tenseur1Q_commun<V>::operator=(const Tenseur1Q_commun& B)
{
  // The cast selects the virtual overload taking Q; without it the call would resolve to this same
  // function and recurse without end.
  this->operator=(static_cast<const Q&>(B));
  return *this;
}

template <class V>
void Tenseur1Q_commun<V>::Inita(double val) { t[0] = val; }

template <class V>
typename V::Tenseur& Tenseur1Q_commun<V>::operator+(const Q& B) const
{
  if (!Code11(B.Dimension())) this->Message(1, Texte("", "::operator + ( etc.."));
  auto* res = new typename V::Soi(t[0] + B.t[0]);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V>
void Tenseur1Q_commun<V>::operator+=(const Q& B)
{
  if (!Code11(B.Dimension())) this->Message(1, Texte("", "::operator += ( etc.."));
  t[0] += B.t[0];
  // Comes last because B may itself be a temporary of this chain: in A += C + D the sum is read
  // first, then freed.
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& Tenseur1Q_commun<V>::operator-() const
{
  auto* res = new typename V::Soi(-t[0]);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V>
typename V::Tenseur& Tenseur1Q_commun<V>::operator-(const Q& B) const
{
  if (!Code11(B.Dimension())) this->Message(1, Texte("", "::operator - ( etc.."));
  auto* res = new typename V::Soi(t[0] - B.t[0]);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V>
void Tenseur1Q_commun<V>::operator-=(const Q& B)
{
  if (!Code11(B.Dimension())) this->Message(1, Texte("", "::operator -= ( etc.."));
  t[0] -= B.t[0];
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& Tenseur1Q_commun<V>::operator=(const Q& B)
{
  if (!Code11(B.Dimension())) this->Message(1, Texte("", "::operator = ( etc.."));
  t[0] = B.t[0];
  V::Maillons::Libere();
  return *this;
}

template <class V>
typename V::Tenseur& Tenseur1Q_commun<V>::operator*(const double& r) const
{
  auto* res = new typename V::Soi(t[0] * r);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

// Does not empty the chain, unlike += and -=, so earlier temporaries stay valid across a scaling.
template <class V>
void Tenseur1Q_commun<V>::operator*=(const double& r) { t[0] *= r; }

template <class V>
typename V::Tenseur& Tenseur1Q_commun<V>::operator/(const double& r) const
{
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  // The magnitude is tested, so a tiny negative divisor is reported like a tiny positive one. By
  // then res is already in the chain; its component is set only below.
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, Texte("\n ", "::operator / ( const double & b) ").c_str());
  res->t[0] = t[0] / r;
  return *res;
}

template <class V>
void Tenseur1Q_commun<V>::operator/=(const double& r)
{
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, Texte("\n ", "::operator /= ( const double & b) ").c_str());
  t[0] /= r;
}

template <class V>
void Tenseur1Q_commun<V>::Affectation_trans_dimension(const Q& B, bool)
{
  const int code = AbsCode(B.Dimension());
  switch (code) {
    case 10: case 11: case 106: case 22: case 206: case 30: case 33: case 306:
      // B is read through its virtual operator() and not through t, so its storage layout does not
      // matter here. A 3D tensor with B(1,1,1,1) = 7 leaves 7 in t[0], and its other components
      // are ignored.
      t[0] = B(1, 1, 1, 1);
      break;
    default:
      this->Message(1, TexteTransDimension(code, V::nom));
  }
}

template <class V>
int Tenseur1Q_commun<V>::operator==(const Q& B) const
{
  if (!Code11(B.Dimension())) this->Message(1, Texte("", "::operator == ( etc.."));
  return Egaux(t, B.t, 1);
}

template <class V>
void Tenseur1Q_commun<V>::Change(int i, int j, int k, int l, const double& val)
{
  if (!Uns(i, j, k, l))
    ComposanteInexistante1(i, j, k, l, Texte("", "::Change (int i,int j,int k,int l,const double& val) \n").c_str());
  t[0] = val;
}

template <class V>
void Tenseur1Q_commun<V>::ChangePlus(int i, int j, int k, int l, const double& val)
{
  if (!Uns(i, j, k, l))
    ComposanteInexistante1(i, j, k, l, (std::string(V::nom) + "::" + V::changePlus + " (int i,int j,int k,int l,const double& val) \n").c_str());
  t[0] += val;
}

template <class V>
double Tenseur1Q_commun<V>::operator()(int i, int j, int k, int l) const
{
  if (!Uns(i, j, k, l)) ComposanteInexistante1(i, j, k, l, Texte("", "::OPERATOR() (int i,int j,int k,int l) \n").c_str());
  return t[0];
}

template <class V>
double Tenseur1Q_commun<V>::MaxiComposante() const { return MaxiAbsQ(t, 1); }

template <class V>
std::istream& Tenseur1Q_commun<V>::Lecture(std::istream& entree)
{
  // The heading has to be consumed before the number can be read.
  LitEnteteQ(entree, V::nom);
  entree >> t[0];
  return entree;
}

template <class V>
std::ostream& Tenseur1Q_commun<V>::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, V::nom, t, 1);
  return sort;
}

template <class V>
const ChangementIndex& Tenseur1Q_commun<V>::Cdex()
{
  static const int un[1] = {1};
  static const ChangementIndex* c = new ChangementIndex(1, 2, un, un);
  return *c;
}

// The member bodies are visible only in this source file, so each variance must be instantiated
// here; another V without its own line would compile in the code using it and then fail at link
// time.
template class Tenseur1Q_commun<Tenseur1Q_var_BB>;
template class Tenseur1Q_commun<Tenseur1Q_var_HH>;
template class Tenseur1Q_commun<Tenseur1Q_mixte_var_BB>;
template class Tenseur1Q_commun<Tenseur1Q_mixte_var_HH>;
