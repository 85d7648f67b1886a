/*
 * Implements the 21-slot symmetric tensor once for both variances, with V supplying the tensor
 * types, the temporary lists and the message texts. Results are built as V::Soi, the concrete
 * class, and registered with V::Maillons or V::MaillonsXX, so callers receive a reference and not
 * ownership. Indexed access passes through the map of cdex(), whereas slot-by-slot operators first
 * test the operand for code 306 or -306 and then read its t directly. The two explicit
 * instantiations at the end supply what the header declares extern.
 */
#include "tensors/ordre4/TenseurQ3_troisSym_var.h"

#include <iostream>

#include "containers/Tableau4.h"
#include "frame/ConstMath.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/TenseurQ3_troisSym_BBBB.h"
#include "tensors/ordre4/TenseurQ3_troisSym_HHHH.h"
#include "tensors/ordre4/TenseurQOutils.h"
#include "tensors/ordre4/TexteVariance.h"

using namespace TenseurQOutils;

// Each V has its own map, with the same contents. The symmetry of slots merges the two pairs and
// that of paire merges the indices inside a pair, so neither table can be changed on one side of
// its diagonal only.
template <class V>
class TenseurQ3_troisSym_var<V>::ChangementIndex
{
 public:
  ChangementIndex() : odVect(3)
  {
    // Slot (from 0) of two index pairs numbered 11, 22, 33, 12, 13, 23.
    static constexpr int slots[6][6] = {{0, 3, 4, 6, 9, 12},   {3, 1, 5, 7, 10, 13},
                                        {4, 5, 2, 8, 11, 14},  {6, 7, 8, 15, 18, 19},
                                        {9, 10, 11, 18, 16, 20}, {12, 13, 14, 19, 20, 17}};
    static constexpr int paire[3][3] = {{0, 3, 4}, {3, 1, 5}, {4, 5, 2}};
    // For (3,1,2,2), paire gives 4 and 1, slots[4][1] is 10 and 11 is stored; slot 10 is the one
    // that quadruples names 1322.
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        for (int k = 1; k <= 3; ++k)
          for (int l = 1; l <= 3; ++l)
            odVect(i, j, k, l) = slots[paire[i - 1][j - 1]][paire[k - 1][l - 1]] + 1;
  }

  Tableau4<int> odVect;  // slot from 1 of (i,j,k,l); tests its indices
};

namespace Q3troisSym_outils {
// The quadruple that names each slot, in slot order.
constexpr int quadruples[21][4] = {
    {1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {1, 1, 2, 2}, {1, 1, 3, 3}, {2, 2, 3, 3},
    {1, 2, 1, 1}, {1, 2, 2, 2}, {1, 2, 3, 3}, {1, 3, 1, 1}, {1, 3, 2, 2}, {1, 3, 3, 3},
    {2, 3, 1, 1}, {2, 3, 2, 2}, {2, 3, 3, 3}, {1, 2, 1, 2}, {1, 3, 1, 3}, {2, 3, 2, 3},
    {1, 2, 1, 3}, {1, 2, 2, 3}, {1, 3, 2, 3}};

// V cannot be deduced from typename V::Soi, so callers have to name it. The code is tested through
// Dimension() because Code306 is private to the class.
template <class V>
std::istream& Lit(std::istream& entree, typename V::Soi& A)
{
  if (A.Dimension() != 306 && A.Dimension() != -306)
    A.Message(3, TexteVariance::Modele("operator >> (istream & entree, %N & A)", V::nom, V::xx, V::yy));
  return A.Lecture(entree);
}
}  // namespace Q3troisSym_outils

// Lets both variances share one message model, in which %N stands for V::nom and %X for V::xx.
template <class V>
std::string TenseurQ3_troisSym_var<V>::Texte(const char* modele)
{
  return TexteVariance::Modele(modele, V::nom, V::xx, V::yy);
}

template <class V>
int TenseurQ3_troisSym_var<V>::Slot(int i, int j, int k, int l) { return cdex().odVect(i, j, k, l) - 1; }

template <class V>
TenseurQ3_troisSym_var<V>::TenseurQ3_troisSym_var() : bloc(NouveauBloc(listdouble21()))
{
  dimension = 306;
  t = bloc->val;
}

// Delegating first means that t already points to a block when the loop writes to it.
template <class V>
TenseurQ3_troisSym_var<V>::TenseurQ3_troisSym_var(const double& x) : TenseurQ3_troisSym_var()
{
  for (int k = 0; k < 21; ++k) t[k] = x;
}

template <class V>
TenseurQ3_troisSym_var<V>::TenseurQ3_troisSym_var(
    const double& x1111, const double& x2222, const double& x3333, const double& x1122,
    const double& x1133, const double& x2233, const double& x1211, const double& x1222,
    const double& x1233, const double& x1311, const double& x1322, const double& x1333,
    const double& x2311, const double& x2322, const double& x2333, const double& x1212,
    const double& x1313, const double& x2323, const double& x1213, const double& x1223,
    const double& x1323)
    : TenseurQ3_troisSym_var()
{
  const double x[21] = {x1111, x2222, x3333, x1122, x1133, x2233, x1211, x1222, x1233, x1311, x1322,
                        x1333, x2311, x2322, x2333, x1212, x1313, x2323, x1213, x1223, x1323};
  for (int k = 0; k < 21; ++k) t[k] = x[k];
}

// Does not delegate, so that the code of B is tested before a block is taken. Each slot gets a
// single value of B, without averaging: for a B lacking the symmetries, slot 18 holds B(1,2,1,3)
// whatever B(1,3,1,2) is.
template <class V>
TenseurQ3_troisSym_var<V>::TenseurQ3_troisSym_var(const TenseurXXXX& B) : TenseurXXXX()
{
  dimension = 306;
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  // Only a three-dimensional source answers every index.
  if (code != 30 && code != 33 && code != 306)
    Message(3, Texte("%N::%N(const Tenseur%X%X & B)"));
  bloc = NouveauBloc(listdouble21());
  t = bloc->val;
  for (int s = 0; s < 21; ++s) {
    const int* q = Q3troisSym_outils::quadruples[s];
    t[s] = B(q[0], q[1], q[2], q[3]);
  }
}

template <class V>
TenseurQ3_troisSym_var<V>::TenseurQ3_troisSym_var(const TenseurQ3_troisSym_var& B)
    : TenseurXXXX(), bloc(NouveauBloc(listdouble21()))
{
  // Copied rather than set to 306, so that a source of code -306 keeps its sign.
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 21; ++k) t[k] = B.t[k];
}

template <class V>
TenseurQ3_troisSym_var<V>::~TenseurQ3_troisSym_var() { RendBloc(listdouble21(), bloc); }

// The virtual operator= does not replace the implicit copy assignment, which would copy bloc and t
// and make two tensors give back the same block.
template <class V>
TenseurQ3_troisSym_var<V>& TenseurQ3_troisSym_var<V>::operator=(const TenseurQ3_troisSym_var& B)
{
  this->operator=(static_cast<const TenseurXXXX&>(B));
  return *this;
}

template <class V>
void TenseurQ3_troisSym_var<V>::Inita(double x) { for (int k = 0; k < 21; ++k) t[k] = x; }

template <class V>
typename V::Tenseur& TenseurQ3_troisSym_var<V>::operator+(const TenseurXXXX& B) const
{
  if (!Code306(B.Dimension())) Message(3, Texte("%N::operator + ( etc.."));
  typename V::Soi* res = new typename V::Soi;
  // From here on the list of temporaries holds the result, so callers must not delete it.
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 21; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

template <class V>
void TenseurQ3_troisSym_var<V>::operator+=(const TenseurXXXX& B)
{
  if (!Code306(B.Dimension())) Message(3, Texte("%N::operator += ( etc.."));
  for (int k = 0; k < 21; ++k) t[k] += B.t[k];
  // B may be one of the temporaries freed here, so this has to stay after the loop that reads it.
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& TenseurQ3_troisSym_var<V>::operator-() const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 21; ++k) res->t[k] = -t[k];
  return *res;
}

template <class V>
typename V::Tenseur& TenseurQ3_troisSym_var<V>::operator-(const TenseurXXXX& B) const
{
  if (!Code306(B.Dimension())) Message(3, Texte("%N::operator - ( etc.."));
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 21; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

template <class V>
void TenseurQ3_troisSym_var<V>::operator-=(const TenseurXXXX& B)
{
  if (!Code306(B.Dimension())) Message(3, Texte("%N::operator -= ( etc.."));
  for (int k = 0; k < 21; ++k) t[k] -= B.t[k];
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& TenseurQ3_troisSym_var<V>::operator=(const TenseurXXXX& B)
{
  if (!Code306(B.Dimension())) Message(3, Texte("%N::operator = ( etc.."));
  // Self-assignment skips only the copy; the temporaries are freed in both cases.
  if (&B != this)
    for (int k = 0; k < 21; ++k) t[k] = B.t[k];
  V::Maillons::Libere();
  return *this;
}

template <class V>
typename V::Tenseur& TenseurQ3_troisSym_var<V>::operator*(const double& s) const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 21; ++k) res->t[k] = t[k] * s;
  return *res;
}

template <class V>
void TenseurQ3_troisSym_var<V>::operator*=(const double& s) { for (int k = 0; k < 21; ++k) t[k] *= s; }

template <class V>
typename V::Tenseur& TenseurQ3_troisSym_var<V>::operator/(const double& s) const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  // The string returned by Texte lives until the end of this statement, so the pointer from
  // c_str() stays valid during the call.
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, Texte("\n %N::operator / ( const double & b) ").c_str());
  for (int k = 0; k < 21; ++k) res->t[k] = t[k] / s;
  return *res;
}

template <class V>
void TenseurQ3_troisSym_var<V>::operator/=(const double& s)
{
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, Texte("\n %N::operator /= ( const double & b) ").c_str());
  for (int k = 0; k < 21; ++k) t[k] /= s;
}

// Each (k,l) is visited, so no factor 2 is applied for off-diagonal terms: with A1112 = 3 and b12
// = b21 = 2, the two visits add 6 + 6 = 12 to r(1,1).
template <class V>
typename V::TenseurXX& TenseurQ3_troisSym_var<V>::operator&&(const TenseurYY& b) const
{
  if (!Dim3(b.Dimension())) Message(3, V::texteEt);
  typename V::Tenseur3XX* res = new typename V::Tenseur3XX;
  V::MaillonsXX::NouveauMaillon(res);
  const ChangementIndex& c = cdex();
  // The result is symmetric because (i,j) and (j,i) share their slots, so the lower triangle is
  // enough.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j) {
      double s = 0.;
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) s += t[c.odVect(i, j, k, l) - 1] * b(k, l);
      res->Coor(i, j) = s;
    }
  return *res;
}

template <class V>
typename V::Tenseur& TenseurQ3_troisSym_var<V>::Transpose1et2avec3et4() const
{
  // The cast requires *this to be a V::Soi, so tensors must be created as the concrete class and
  // not as the bare template.
  typename V::Soi* res = new typename V::Soi(static_cast<const typename V::Soi&>(*this));
  V::Maillons::NouveauMaillon(res);
  return *res;
}

// Goes through B's operator() and so accepts other layouts, unlike operator=. Several quadruples
// write the same slot and the last one stays: slot 3 first gets B(1,1,2,2), then B(2,2,1,1). The
// constructor would keep the first, a difference that shows only if B lacks the major symmetry.
template <class V>
void TenseurQ3_troisSym_var<V>::Affectation_trans_dimension(const TenseurXXXX& B, bool plusZero)
{
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  int n = 0;
  switch (code) {
    case 10: case 11: case 106: n = 1; break;
    case 22: case 206: n = 2; break;
    case 30: case 33: case 306: n = 3; plusZero = false; break;
    default: Message(3, TexteTransDimension(code, V::nom));
  }
  // Matters for n = 1 or 2, where 20 or 15 slots are out of reach of the loops and would otherwise
  // keep their old values.
  if (plusZero) Inita(0.);
  const ChangementIndex& c = cdex();
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      for (int k = 1; k <= n; ++k)
        for (int l = 1; l <= n; ++l) t[c.odVect(i, j, k, l) - 1] = B(i, j, k, l);
}

template <class V>
int TenseurQ3_troisSym_var<V>::operator==(const TenseurXXXX& B) const
{
  if (!Code306(B.Dimension())) Message(3, Texte("%N::operator == ( etc.."));
  return Egaux(t, B.t, 21);
}

// Changes every component that shares the slot: setting (1,2,1,2) also sets (2,1,1,2), (1,2,2,1)
// and (2,1,2,1).
template <class V>
void TenseurQ3_troisSym_var<V>::Change(int i, int j, int k, int l, const double& val) { t[Slot(i, j, k, l)] = val; }

// Call it once per slot and not once per quadruple: adding 5 at (1,2,3,3) and again at (2,1,3,3)
// raises slot 8 by 10.
template <class V>
void TenseurQ3_troisSym_var<V>::ChangePlus(int i, int j, int k, int l, const double& val)
{
  t[Slot(i, j, k, l)] += val;
}

template <class V>
double TenseurQ3_troisSym_var<V>::operator()(int i, int j, int k, int l) const { return t[Slot(i, j, k, l)]; }

template <class V>
double TenseurQ3_troisSym_var<V>::MaxiComposante() const { return MaxiAbsQ(t, 21); }

// Values are expected in slot order. If extraction fails, the slots already read have been
// replaced and those after the failure keep their old values, so the caller should test the
// returned stream.
template <class V>
std::istream& TenseurQ3_troisSym_var<V>::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, V::nom);
  for (int k = 0; k < 21; ++k) entree >> t[k];
  return entree;
}

template <class V>
std::ostream& TenseurQ3_troisSym_var<V>::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, V::nom, t, 21);
  return sort;
}

template <class V>
typename V::TenseurXX& TenseurQ3_troisSym_var<V>::Prod_gauche(const TenseurYY& b) const { return this->operator&&(b); }

// Built on the first call for this V and then only read. It is left allocated so that it outlasts
// static tensors.
template <class V>
const typename TenseurQ3_troisSym_var<V>::ChangementIndex& TenseurQ3_troisSym_var<V>::cdex()
{
  static const ChangementIndex* c = new ChangementIndex;
  return *c;
}

std::ostream& operator<<(std::ostream& sort, const TenseurQ3_troisSym_BBBB& A) { return A.Ecriture(sort); }
std::istream& operator>>(std::istream& entree, TenseurQ3_troisSym_BBBB& A)
{
  return Q3troisSym_outils::Lit<TenseurQ3_troisSym_var_BB>(entree, A);
}
std::ostream& operator<<(std::ostream& sort, const TenseurQ3_troisSym_HHHH& A) { return A.Ecriture(sort); }
std::istream& operator>>(std::istream& entree, TenseurQ3_troisSym_HHHH& A)
{
  return Q3troisSym_outils::Lit<TenseurQ3_troisSym_var_HH>(entree, A);
}

// Must follow the member definitions above, since an explicit instantiation covers only the
// members defined by that point.
template class TenseurQ3_troisSym_var<TenseurQ3_troisSym_var_BB>;
template class TenseurQ3_troisSym_var<TenseurQ3_troisSym_var_HH>;
