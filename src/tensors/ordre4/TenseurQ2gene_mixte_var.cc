/*
 * Implements, for the twins BBHH and HHBB together, the general two-dimensional tensor whose first
 * and last index pairs have opposite variances. The parameter V supplies the base class, the
 * concrete result types and the chains that hold them, so each body is written once and
 * instantiated for both twins at the end. Each object owns a 16-value block, and t points into it.
 * Operations that yield a tensor register it on the chain of the result's variance, while =, +=
 * and -= release only the chain of their own variance, after reading the operand.
 */
#include "tensors/ordre4/TenseurQ2gene_mixte_var.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQ2geneBBBB.h"
#include "tensors/ordre4/TenseurQ2geneBBHH.h"
#include "tensors/ordre4/TenseurQ2geneHHBB.h"
#include "tensors/ordre4/TenseurQ2geneHHHH.h"
#include "tensors/ordre4/TenseurQOutils.h"
#include "tensors/ordre4/TexteVariance.h"

using namespace TenseurQOutils;
using namespace TenseurQ2Outils;

namespace Q2geneMixteVar {
// A stop of the product, its text as the twin V says it.
template <class V> [[noreturn, gnu::noinline, gnu::cold]] void NonSymetrique(bool premier, const char* texte)
{
  TenseurQOutils::ProduitNonSymetrique(premier, TexteVariance::Echange(texte, V::echange).c_str());
}

// Stops the run when an index is outside 1..2: the position would leave the block.
template <class V> inline void Indices(int i, int j, int k, int l, const char* operation)
{
  // For example (2,2,2,3) would give 8 + 4 + 2 + 2 = 16, one past the last slot, 15.
  if (i < 1 || i > 2 || j < 1 || j > 2 || k < 1 || k > 2 || l < 1 || l > 2)
    TexteVariance::ErreurIndice(i, j, k, l, operation, V::echange);
}

// Reads a(1,2) and a(2,1) separately, so it needs no symmetry from its operands. With a(1,2) = 3
// and b(2,1) = 5, the value 15 goes to position 4 + 2 = 6.
template <class TA, class TB>
void Produit(const TA& a, const TB& b, double* t)
{
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) t[Pos16(i, j, k, l)] = a(i, j) * b(k, l);
}

// The code is tested before anything is taken from the stream. texte is used as given, with no
// exchange of B and H, so each caller must word it for its own variance.
template <class T>
std::istream& Lit(std::istream& entree, T& A, const char* texte)
{
  if (AbsCode(A.Dimension()) != 20) A.Message(2, texte);
  return A.Lecture(entree);
}
}  // namespace Q2geneMixteVar

// Nothing here writes the components, so the zero tensor depends on NouveauBloc handing over a
// block of zeros.
template <class V> TenseurQ2gene_mixte_var<V>::TenseurQ2gene_mixte_var() : bloc(NouveauBloc(listdouble16()))
{
  dimension = 20;
  t = bloc->val;
}

template <class V> TenseurQ2gene_mixte_var<V>::TenseurQ2gene_mixte_var(double v) : TenseurQ2gene_mixte_var()
{
  for (int k = 0; k < 16; ++k) t[k] = v;
}

// Starts from Base() and not from the default constructor, so both operands are tested before a
// block is taken from listdouble16().
template <class V> TenseurQ2gene_mixte_var<V>::TenseurQ2gene_mixte_var(const Premier& a, const Second& b) : Base()
{
  dimension = 20;
  const char* fin = "TenseurQ2geneBBHH::TenseurQ2geneBBHH(bool normal, const"
                    " TenseurBB & aBB, const TenseurHH & bHH);";
  if (!Dim2(a.Dimension()))
    Message(2, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") +
                   Texte(fin));
  if (!Dim2(b.Dimension()))
    Message(2, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") +
                   Texte(fin));
  bloc = NouveauBloc(listdouble16());
  t = bloc->val;
  Q2geneMixteVar::Produit(a, b, t);
}

template <class V>
template <class T1, class T2, class>
TenseurQ2gene_mixte_var<V>::TenseurQ2gene_mixte_var(const T1& a, const T2& b) : TenseurQ2gene_mixte_var()
{
  Q2geneMixteVar::Produit(a, b, t);
}

// The code is copied with its sign. The test must precede the copy by position, since a tensor of
// another code may be stored differently.
template <class V> TenseurQ2gene_mixte_var<V>::TenseurQ2gene_mixte_var(const Base& B) : Base()
{
  dimension = B.Dimension();
  if (!Code20(B.Dimension())) {
    std::cout << "\n erreur de dimension, elle devrait etre = 20 "
              << Texte("\n TenseurQ2geneBBHH::TenseurQ2geneBBHH ( TenseurBBHH &) ") << std::endl;
    Sortie(1);
  }
  bloc = NouveauBloc(listdouble16());
  t = bloc->val;
  for (int k = 0; k < 16; ++k) t[k] = B.t[k];
}

// Takes a block of its own; copying the iterator would lead two destructors to give back the same
// block.
template <class V> TenseurQ2gene_mixte_var<V>::TenseurQ2gene_mixte_var(const TenseurQ2gene_mixte_var& B)
    : Base(), bloc(NouveauBloc(listdouble16()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 16; ++k) t[k] = B.t[k];
}

template <class V> TenseurQ2gene_mixte_var<V>::~TenseurQ2gene_mixte_var() { RendBloc(listdouble16(), bloc); }

// Without this, the implicit assignment would copy bloc and t and leave both objects on one block.
template <class V> TenseurQ2gene_mixte_var<V>& TenseurQ2gene_mixte_var<V>::operator=(const TenseurQ2gene_mixte_var& B)
{
  this->operator=(static_cast<const Base&>(B));
  return *this;
}

template <class V> void TenseurQ2gene_mixte_var<V>::Inita(double v)
{
  for (int k = 0; k < 16; ++k) t[k] = v;
}

// Allocates the concrete twin V::Soi and hands it to the chain, which owns it from then on: the
// caller must not delete it, and must copy the value to keep it past the next release.
template <class V> typename V::Tenseur& TenseurQ2gene_mixte_var<V>::operator+(const Base& B) const
{
  if (!Code20(B.Dimension())) Message(2, Texte("TenseurQ2geneBBHH::operator + ( etc.."));
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

template <class V> void TenseurQ2gene_mixte_var<V>::operator+=(const Base& B)
{
  if (!Code20(B.Dimension())) Message(2, Texte("TenseurQ2geneBBHH::operator += ( etc.."));
  for (int k = 0; k < 16; ++k) t[k] += B.t[k];
  // Must come last: in A += C + D the operand is a temporary of this very chain, and an earlier
  // release would free it before the loop read it.
  V::Maillons::Libere();
}

template <class V> typename V::Tenseur& TenseurQ2gene_mixte_var<V>::operator-() const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = -t[k];
  return *res;
}

template <class V> typename V::Tenseur& TenseurQ2gene_mixte_var<V>::operator-(const Base& B) const
{
  if (!Code20(B.Dimension())) Message(2, Texte("TenseurQ2geneBBHH::operator - ( etc.."));
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

template <class V> void TenseurQ2gene_mixte_var<V>::operator-=(const Base& B)
{
  if (!Code20(B.Dimension())) Message(2, Texte("TenseurQ2geneBBHH::operator -= ( etc.."));
  for (int k = 0; k < 16; ++k) t[k] -= B.t[k];
  V::Maillons::Libere();
}

template <class V> typename V::Tenseur& TenseurQ2gene_mixte_var<V>::operator=(const Base& B)
{
  if (!Code20(B.Dimension())) Message(2, Texte("TenseurQ2geneBBHH::operator = ( etc.."));
  // Self-assignment skips only the copy; the chain is released either way.
  if (&B != this)
    for (int k = 0; k < 16; ++k) t[k] = B.t[k];
  V::Maillons::Libere();
  return *this;
}

template <class V> typename V::Tenseur& TenseurQ2gene_mixte_var<V>::operator*(const double& s) const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] * s;
  return *res;
}

// Leaves the chain alone, so temporaries obtained earlier outlive a scaling in place.
template <class V> void TenseurQ2gene_mixte_var<V>::operator*=(const double& s)
{
  for (int k = 0; k < 16; ++k) t[k] *= s;
}

template <class V> typename V::Tenseur& TenseurQ2gene_mixte_var<V>::operator/(const double& s) const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  // The magnitude is compared, so a tiny negative divisor is caught like a positive one, and
  // before any division takes place.
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    TexteVariance::Diviseur(s, "\n TenseurQ2geneBBHH::operator / ( const double & b) ", V::echange);
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] / s;
  return *res;
}

template <class V> void TenseurQ2gene_mixte_var<V>::operator/=(const double& s)
{
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    TexteVariance::Diviseur(s, "\n TenseurQ2geneBBHH::operator /= ( const double & b) ", V::echange);
  for (int k = 0; k < 16; ++k) t[k] /= s;
}

// b has the variance of the first pair, opposite to that of the last pair it is summed with, so
// the result has b's variance. The symmetric result keeps a single slot for (1,2) and (2,1);
// looping over all j would pile the sums of A(1,2,k,l) and A(2,1,k,l) into it.
template <class V> typename V::Premier& TenseurQ2gene_mixte_var<V>::operator&&(const Premier& b) const
{
  if (!Dim2(b.Dimension())) Message(2, Texte("TenseurQ2geneBBHH::operator && ( const TenseurBB & aBB)"));
  typename V::Tenseur2Premier* res = new typename V::Tenseur2Premier;
  V::MaillonsPremier::NouveauMaillon(res);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) res->Coor(i, j) += t[Pos16(i, j, k, l)] * b(k, l);
  return *res;
}

// Exchanging the pairs exchanges their variances, so the result belongs to the other twin and to
// its chain: an = on this variance does not free it, an = on the other does. A(1,2,2,1), at
// position 6, goes to R(2,1,1,2), at position 9.
template <class V> typename V::Autre& TenseurQ2gene_mixte_var<V>::Transpose1et2avec3et4() const
{
  typename V::GeneAutre* res = new typename V::GeneAutre;
  V::MaillonsAutre::NouveauMaillon(res);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) res->t[Pos16(k, l, i, j)] = t[Pos16(i, j, k, l)];
  return *res;
}

// Changes the values but not this tensor's own code, and releases no temporaries, so a B held by
// the chain survives the call.
template <class V> void TenseurQ2gene_mixte_var<V>::Affectation_trans_dimension(const Base& B, bool plusZero)
{
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  switch (code) {
    case 10: case 11: case 106:
      if (plusZero) Inita(0.);
      t[0] = B(1, 1, 1, 1);
      break;
    case 20: case 22: case 206: case 30: case 33: case 306:
      // Code 20 takes this path as well, through the index-checked operator(). plusZero is not
      // consulted because all 16 slots are written.
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
          for (int k = 1; k <= 2; ++k)
            for (int l = 1; l <= 2; ++l) t[Pos16(i, j, k, l)] = B(i, j, k, l);
      break;
    default:
      Message(2, TexteTransDimension(code, V::nom));
  }
}

template <class V> int TenseurQ2gene_mixte_var<V>::operator==(const Base& B) const
{
  // Another code stops the run; it does not count as inequality.
  if (!Code20(B.Dimension())) Message(2, Texte("TenseurQ2geneBBHH::operator == ( etc.."));
  return Egaux(t, B.t, 16);
}

template <class V> void TenseurQ2gene_mixte_var<V>::Change(int i, int j, int k, int l, const double& val)
{
  Q2geneMixteVar::Indices<V>(i, j, k, l, "TenseurQ2geneBBHH::Change(int i, int j, int k, int l, const double& val)");
  t[Pos16(i, j, k, l)] = val;
}

template <class V> void TenseurQ2gene_mixte_var<V>::ChangePlus(int i, int j, int k, int l, const double& val)
{
  Q2geneMixteVar::Indices<V>(i, j, k, l, "TenseurQ2geneBBHH::ChangePlus(int i, int j, int k, int l, const double& val)");
  t[Pos16(i, j, k, l)] += val;
}

template <class V> double TenseurQ2gene_mixte_var<V>::operator()(int i, int j, int k, int l) const
{
  Q2geneMixteVar::Indices<V>(i, j, k, l, "TenseurQ2geneBBHH::operator () (int i, int j, int k, int l) const");
  return t[Pos16(i, j, k, l)];
}

template <class V> double TenseurQ2gene_mixte_var<V>::MaxiComposante() const
{
  return MaxiAbsQ(t, 16);
}

template <class V> std::istream& TenseurQ2gene_mixte_var<V>::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, V::nom);
  // The text must give the values in storage order, last index fastest: 1111, 1112, 1121, 1122,
  // 1211 and so on up to 2222.
  for (int k = 0; k < 16; ++k) entree >> t[k];
  return entree;
}

template <class V> std::ostream& TenseurQ2gene_mixte_var<V>::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, V::nom, t, 16);
  return sort;
}

// Sums over the first pair, so r(2,1) is built from positions 2, 6, 10 and 14. Positions 1, 5, 9
// and 13, where the last pair is (1,2), do not enter.
template <class V> typename V::Second& TenseurQ2gene_mixte_var<V>::Prod_gauche(const Second& b) const
{
  if (!Dim2(b.Dimension())) Message(2, Texte("TenseurQ2geneBBHH::Prod_gauche( const TenseurHH & F)"));
  typename V::Tenseur2Second* res = new typename V::Tenseur2Second;
  V::MaillonsSecond::NouveauMaillon(res);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) res->Coor(i, j) += b(k, l) * t[Pos16(k, l, i, j)];
  return *res;
}

template <class V>
typename V::QuatrePremier& TenseurQ2gene_mixte_var<V>::operator&&(const typename V::QuatrePremier& F) const
{
  if (!Code20(F.Dimension()))
    Message(2, Texte("TenseurQ2geneBBHH::operator && ( const TenseurBBBB & F)"));
  typename V::GeneQuatrePremier* res = new typename V::GeneQuatrePremier;
  V::MaillonsQuatrePremier::NouveauMaillon(res);
  // The summed indices are matched in order, unlike in Contraction16, and the two must not be
  // interchanged. If A(1,1,1,2) = 2 and F(1,2,1,1) = 3 are the only nonzero components, R(1,1,1,1)
  // = 6; crossed indices would pair A(1,1,1,2) with F(2,1,1,1) = 0 and give 0.
  Contraction16EnOrdre(t, F.t, res->t);
  return *res;
}

template <class V> typename V::Tenseur& TenseurQ2gene_mixte_var<V>::operator&&(const Base& F) const
{
  if (!Code20(F.Dimension()))
    Message(2, Texte("TenseurQ2geneBBHH::operator && ( const TenseurBBHH & F)"));
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  Contraction16EnOrdre(t, F.t, res->t);
  return *res;
}

template <class V> typename V::Tenseur& TenseurQ2gene_mixte_var<V>::Prod_gauche(const Base& F) const
{
  if (!Code20(F.Dimension()))
    Message(2, Texte("TenseurQ2geneBBHH::Prod_gauche( const TenseurBBHH & F)"));
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  // F stands on the left and the summed indices are crossed, so A.Prod_gauche(F) is sure to equal
  // F && A only when F is symmetric in its last pair or A in its first.
  Contraction16(F.t, t, res->t);
  return *res;
}

// F supplies the first pair of the result and this tensor the last, both of variance V::Second,
// hence a result with a single variance, kept on the chain of that variance.
template <class V>
typename V::QuatreSecond& TenseurQ2gene_mixte_var<V>::Prod_gauche(const typename V::QuatreSecond& F) const
{
  if (!Code20(F.Dimension()))
    Message(2, Texte("TenseurQ2geneBBHH::Prod_gauche( const TenseurHHHH & F)"));
  typename V::GeneQuatreSecond* res = new typename V::GeneQuatreSecond;
  V::MaillonsQuatreSecond::NouveauMaillon(res);
  Contraction16(F.t, t, res->t);
  return *res;
}

template <class V> typename V::Tenseur& TenseurQ2gene_mixte_var<V>::Prod_tensoriel(const Premier& a, const Second& b)
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  const char* nom_produit = "TenseurQ2geneBBHH::Prod_tensoriel(const TenseurBB & aBB, const TenseurHH & bHH)";
  // NonSymetrique does not return, so Produit runs only on operands that passed Dim2.
  if (!Dim2(a.Dimension())) Q2geneMixteVar::NonSymetrique<V>(true, nom_produit);
  if (!Dim2(b.Dimension())) Q2geneMixteVar::NonSymetrique<V>(false, nom_produit);
  Q2geneMixteVar::Produit(a, b, res->t);
  return *res;
}

// The header declares these two instantiations extern, so other units link to the code generated
// here. They do not cover the constructor template, because instantiating a class leaves its
// member templates out; it is therefore instantiated separately for each twin.
template class TenseurQ2gene_mixte_var<TenseurQ2gene_mixte_var_BBHH>;
template class TenseurQ2gene_mixte_var<TenseurQ2gene_mixte_var_HHBB>;
// The one pair of types the constructor template accepts.
template TenseurQ2gene_mixte_var<TenseurQ2gene_mixte_var_BBHH>::TenseurQ2gene_mixte_var(const Tenseur2BB& a,
                                                                                       const Tenseur2HH& b);
template TenseurQ2gene_mixte_var<TenseurQ2gene_mixte_var_HHBB>::TenseurQ2gene_mixte_var(const Tenseur2HH& a,
                                                                                       const Tenseur2BB& b);

std::ostream& operator<<(std::ostream& sort, const TenseurQ2geneBBHH& A) { return A.Ecriture(sort); }
std::ostream& operator<<(std::ostream& sort, const TenseurQ2geneHHBB& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, TenseurQ2geneBBHH& A)
{
  return Q2geneMixteVar::Lit(entree, A, "operator >> (istream & entree, TenseurQ2geneBBHH & A)");
}

std::istream& operator>>(std::istream& entree, TenseurQ2geneHHBB& A)
{
  return Q2geneMixteVar::Lit(entree, A, "operator >> (istream & entree, TenseurQ2geneHHBB & A)");
}
