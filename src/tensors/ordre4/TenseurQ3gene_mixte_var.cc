/*
 * Carries out the arithmetic, contractions and text input and output of a full 3D fourth-order
 * tensor whose two index pairs differ in variance, written once as a template over a variance
 * description V. The 81 values sit in a block taken from listdouble81(), reached through t and
 * given back by the destructor. Operators that return a reference create a new tensor and hand it
 * to a chain of V, which owns it from then on. Assignments and compound additions therefore read
 * their operand first and release the chain last. Raw loops over t are preceded by a check of the
 * operand's type code, since they rely on both sides sharing the same 81-value layout.
 */
#include "tensors/ordre4/TenseurQ3gene_mixte_var.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/TenseurQ3geneBBBB.h"
#include "tensors/ordre4/TenseurQ3geneBBHH.h"
#include "tensors/ordre4/TenseurQ3geneHHBB.h"
#include "tensors/ordre4/TenseurQ3geneHHHH.h"
#include "tensors/ordre4/TenseurQOutils.h"
#include "tensors/ordre4/TexteVariance.h"

using namespace TenseurQOutils;

template <class V>
std::string TenseurQ3gene_mixte_var<V>::Texte(const char* modele)
{
  // The placeholders let one text serve both variances: with the BB description, "%N ( Tenseur%X%Y
  // &)" stands for "TenseurQ3geneBBHH ( TenseurBBHH &)".
  return TexteVariance::Modele(modele, V::nom, V::xx, V::yy);
}

// Components of the product of kind cas (1, 2 or 3).
template <class V>
template <class TA, class TB>
void TenseurQ3gene_mixte_var<V>::ProduitGene(int cas, const TA& a, const TB& b, double* t)
{
  // Any cas other than 1 or 2 ends up as croise_croise, without a check. The callers in this class
  // pass 1, which gives a(i,j) b(k,l).
  const KindProduit kind = cas == 1 ? KindProduit::normal : (cas == 2 ? KindProduit::croise : KindProduit::croise_croise);
  // The operands are unpacked once into plain 3x3 arrays, so the 81-fold loop does not go back
  // through the tensor interface and one body serves both the general and the 3D operand types.
  double ma[9], mb[9];
  Matrice3(a, ma);
  Matrice3(b, mb);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) t[Pos81(i, j, k, l)] = ProduitM(kind, ma, mb, i, j, k, l);
}

template <class V>
void TenseurQ3gene_mixte_var<V>::Indices(int i, int j, int k, int l)
{
  // The test has to come before Pos81, because a bad index can land on a valid position: (1,1,1,4)
  // gives 3, which is the place of (1,1,2,1).
  if (i < 1 || i > 3 || j < 1 || j > 3 || k < 1 || k > 3 || l < 1 || l > 3)
    ErreurIndiceQ(i, j, k, l, Texte("%N::Change(int i, int j, int k, int l, .. ) ou operator() ").c_str());
}

template <class V>
TenseurQ3gene_mixte_var<V>::TenseurQ3gene_mixte_var() : bloc(NouveauBloc(listdouble81()))
{
  dimension = 30;
  // t points inside a list element. Elements of a std::list do not move when others are added or
  // removed, so t and bloc stay valid while other tensors come and go.
  t = bloc->val;
}

template <class V>
TenseurQ3gene_mixte_var<V>::TenseurQ3gene_mixte_var(double val) : TenseurQ3gene_mixte_var()
{
  for (int k = 0; k < 81; ++k) t[k] = val;
}

template <class V>
TenseurQ3gene_mixte_var<V>::TenseurQ3gene_mixte_var(const TenseurXX& a, const TenseurYY& b) : TenseurXXYY()
{
  dimension = 30;
  const char* fin = "%N::%N(bool normal, const Tenseur%X & a%X, const Tenseur%Y & b%Y);";
  if (!Dim3(a.Dimension()))
    Message(3, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + Texte(fin));
  if (!Dim3(b.Dimension()))
    Message(3, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + Texte(fin));
  // The block is requested after both dimension checks, so an operand refused by Message takes
  // none. Until this line bloc and t refer to no block of this object.
  bloc = NouveauBloc(listdouble81());
  t = bloc->val;
  ProduitGene(1, a, b, t);
}

template <class V>
TenseurQ3gene_mixte_var<V>::TenseurQ3gene_mixte_var(const typename V::Tenseur3XX& a, const typename V::Tenseur3YY& b)
    : TenseurXXYY()
{
  // No Dim3 check is made here, as the parameter types already fix the dimension to 3.
  dimension = 30;
  bloc = NouveauBloc(listdouble81());
  t = bloc->val;
  ProduitGene(1, a, b, t);
}

template <class V>
TenseurQ3gene_mixte_var<V>::TenseurQ3gene_mixte_var(const TenseurXXYY& B) : TenseurXXYY()
{
  // The sign of the code is kept: a source of code -30 is accepted and gives a copy of code -30.
  dimension = B.Dimension();
  if (!Code30(B.Dimension())) {
    std::cout << "\n erreur de dimension, elle devrait etre = 30 "
              << Texte("\n %N::%N ( Tenseur%X%Y &) ") << std::endl;
    Sortie(1);
  }
  bloc = NouveauBloc(listdouble81());
  t = bloc->val;
  for (int k = 0; k < 81; ++k) t[k] = B.t[k];
}

// The copy needs a block of its own: sharing B's block would make a change to one tensor show in
// the other, and both destructors would give back the same block.
template <class V>
TenseurQ3gene_mixte_var<V>::TenseurQ3gene_mixte_var(const TenseurQ3gene_mixte_var& B) : TenseurXXYY(), bloc(NouveauBloc(listdouble81()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 81; ++k) t[k] = B.t[k];
}

template <class V>
TenseurQ3gene_mixte_var<V>::~TenseurQ3gene_mixte_var() { RendBloc(listdouble81(), bloc); }

template <class V>
TenseurQ3gene_mixte_var<V>& TenseurQ3gene_mixte_var<V>::operator=(const TenseurQ3gene_mixte_var& B)
{
  // The cast selects the overload taking the base type. Without it this operator would call itself
  // without end.
  this->operator=(static_cast<const TenseurXXYY&>(B));
  return *this;
}

template <class V>
void TenseurQ3gene_mixte_var<V>::Inita(double val) { for (int k = 0; k < 81; ++k) t[k] = val; }

template <class V>
typename V::Tenseur& TenseurQ3gene_mixte_var<V>::operator+(const TenseurXXYY& B) const
{
  if (B.Dimension() != 30) Message(3, Texte("%N::operator + ( etc.."));
  typename V::Soi* res = new typename V::Soi;
  // The chain receives the result before it is filled, and the caller gets a reference it must not
  // delete. A result needed for longer has to be copied into a named tensor.
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 81; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

template <class V>
void TenseurQ3gene_mixte_var<V>::operator+=(const TenseurXXYY& B)
{
  if (!Code30(B.Dimension())) Message(3, Texte("%N::operator += ( etc.."));
  for (int k = 0; k < 81; ++k) t[k] += B.t[k];
  // This comes after the loop because B may itself be a temporary of this chain, as in A += C + D.
  // Releasing first would leave B.t dangling.
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& TenseurQ3gene_mixte_var<V>::operator-() const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 81; ++k) res->t[k] = -t[k];
  return *res;
}

template <class V>
typename V::Tenseur& TenseurQ3gene_mixte_var<V>::operator-(const TenseurXXYY& B) const
{
  if (!Code30(B.Dimension())) Message(3, Texte("%N::operator - ( etc.."));
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 81; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

template <class V>
void TenseurQ3gene_mixte_var<V>::operator-=(const TenseurXXYY& B)
{
  if (!Code30(B.Dimension())) Message(3, Texte("%N::operator -= ( etc.."));
  for (int k = 0; k < 81; ++k) t[k] -= B.t[k];
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& TenseurQ3gene_mixte_var<V>::operator=(const TenseurXXYY& B)
{
  if (!Code30(B.Dimension())) Message(3, Texte("%N::operator = ( etc.."));
  // Self-assignment skips the copy but still releases the chain below.
  if (&B != this)
    for (int k = 0; k < 81; ++k) t[k] = B.t[k];
  V::Maillons::Libere();
  return *this;
}

template <class V>
typename V::Tenseur& TenseurQ3gene_mixte_var<V>::operator*(const double& r) const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 81; ++k) res->t[k] = t[k] * r;
  return *res;
}

// Unlike += and -=, scaling in place takes no tensor operand and leaves the chain alone, so
// temporaries obtained earlier remain usable.
template <class V>
void TenseurQ3gene_mixte_var<V>::operator*=(const double& r) { for (int k = 0; k < 81; ++k) t[k] *= r; }

template <class V>
typename V::Tenseur& TenseurQ3gene_mixte_var<V>::operator/(const double& r) const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  // The test is on the absolute value, so small negative divisors are caught as well as small
  // positive ones.
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, Texte("\n %N::operator / ( const double & b) ").c_str());
  for (int k = 0; k < 81; ++k) res->t[k] = t[k] / r;
  return *res;
}

template <class V>
void TenseurQ3gene_mixte_var<V>::operator/=(const double& r)
{
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, Texte("\n %N::operator /= ( const double & b) ").c_str());
  for (int k = 0; k < 81; ++k) t[k] /= r;
}

template <class V>
typename V::TenseurXX& TenseurQ3gene_mixte_var<V>::operator&&(const TenseurXX& a) const
{
  if (!Dim3(a.Dimension())) Message(3, Texte("%N::operator && ( const Tenseur%X & a%X)"));
  typename V::Tenseur3XX* res = new typename V::Tenseur3XX;
  V::MaillonsXX::NouveauMaillon(res);
  double m[9];
  Matrice3(a, m);
  // The sum runs over the second pair of this tensor. For R(2,1) the nine values used are
  // consecutive, from t[27] for (2,1,1,1) to t[35] for (2,1,3,3).
  Contraction81(t, m, res->t);
  return *res;
}

template <class V>
typename V::TenseurYYXX& TenseurQ3gene_mixte_var<V>::Transpose1et2avec3et4() const
{
  typename V::GeneYYXX* res = new typename V::GeneYYXX;
  V::MaillonsYYXX::NouveauMaillon(res);
  // Only the places change, not the values: A(1,2,3,1) at position 15 goes to R(3,1,1,2) at
  // position 55.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) res->t[Pos81(k, l, i, j)] = t[Pos81(i, j, k, l)];
  return *res;
}

template <class V>
void TenseurQ3gene_mixte_var<V>::Affectation_trans_dimension(const TenseurXXYY& B, bool plusZero)
{
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  int n = 0;
  switch (code) {
    case 10: case 11: case 106: n = 1; break;
    case 22: case 206: n = 2; break;
    // With n = 3 the loops overwrite all 81 components, so clearing them first would be wasted
    // work and plusZero is dropped.
    case 30: case 33: case 306: n = 3; plusZero = false; break;
    default: Message(3, TexteTransDimension(code, V::nom));
  }
  if (plusZero) Inita(0.);
  // B is read through its operator() rather than B.t, since tensors of other type codes need not
  // store their components in the 81-value order. For n = 2, 16 components are written; the other
  // 65 are zero if plusZero was set and otherwise keep their old values.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      for (int k = 1; k <= n; ++k)
        for (int l = 1; l <= n; ++l) t[Pos81(i, j, k, l)] = B(i, j, k, l);
}

template <class V>
int TenseurQ3gene_mixte_var<V>::operator==(const TenseurXXYY& B) const
{
  if (!Code30(B.Dimension())) Message(3, Texte("%N::operator == ( etc.."));
  return Egaux(t, B.t, 81);
}

template <class V>
void TenseurQ3gene_mixte_var<V>::Change(int i, int j, int k, int l, const double& val)
{
  Indices(i, j, k, l);
  t[Pos81(i, j, k, l)] = val;
}

template <class V>
void TenseurQ3gene_mixte_var<V>::ChangePlus(int i, int j, int k, int l, const double& val)
{
  Indices(i, j, k, l);
  t[Pos81(i, j, k, l)] += val;
}

template <class V>
double TenseurQ3gene_mixte_var<V>::operator()(int i, int j, int k, int l) const
{
  Indices(i, j, k, l);
  return t[Pos81(i, j, k, l)];
}

template <class V>
double TenseurQ3gene_mixte_var<V>::MaxiComposante() const { return MaxiAbsQ(t, 81); }

template <class V>
std::istream& TenseurQ3gene_mixte_var<V>::Lecture(std::istream& entree)
{
  // The heading must be consumed before the numbers. The values then follow in storage order, with
  // the last index varying fastest.
  LitEnteteQ(entree, V::nom);
  for (int k = 0; k < 81; ++k) entree >> t[k];
  return entree;
}

template <class V>
std::ostream& TenseurQ3gene_mixte_var<V>::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, V::nom, t, 81);
  return sort;
}

template <class V>
typename V::TenseurYY& TenseurQ3gene_mixte_var<V>::Prod_gauche(const TenseurYY& a) const
{
  if (!Dim3(a.Dimension())) Message(3, Texte("%N::Prod_gauche( const Tenseur%Y & F)"));
  typename V::Tenseur3YY* res = new typename V::Tenseur3YY;
  V::MaillonsYY::NouveauMaillon(res);
  // Six entries are formed, those with i >= j. Values of this tensor whose second pair has i < j,
  // such as A(1,1,1,2) at t[1], are not read.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j) {
      double s = 0.;
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) s += a(k, l) * t[Pos81(k, l, i, j)];
      res->Coor(i, j) += s;
    }
  return *res;
}

template <class V>
typename V::Tenseur& TenseurQ3gene_mixte_var<V>::Prod_tensoriel(const TenseurXX& a, const TenseurYY& b)
{
  const char* nom = "%N::Prod_tensoriel(const Tenseur%X & a%X, const Tenseur%Y & b%Y)";
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  // The flag tells which operand is refused, true for the first and false for the second.
  if (!Dim3(a.Dimension())) ProduitNonSymetrique(true, Texte(nom).c_str());
  if (!Dim3(b.Dimension())) ProduitNonSymetrique(false, Texte(nom).c_str());
  ProduitGene(1, a, b, res->t);
  return *res;
}

template <class V>
typename V::TenseurXXXX& TenseurQ3gene_mixte_var<V>::operator&&(const typename V::TenseurXXXX& F) const
{
  if (!Code30(F.Dimension())) Message(3, Texte("%N::operator && ( const Tenseur%X%X & F)"));
  typename V::GeneXXXX* res = new typename V::GeneXXXX;
  V::MaillonsXXXX::NouveauMaillon(res);
  // This tensor is the left operand and the inner pairs are taken in the same order: R(1,1,1,1)
  // contains t[1] * F.t[9], that is A(1,1,1,2) F(1,2,1,1).
  Contraction4_81(t, F.t, res->t, false);
  return *res;
}

template <class V>
typename V::Tenseur& TenseurQ3gene_mixte_var<V>::operator&&(const TenseurXXYY& F) const
{
  if (!Code30(F.Dimension())) Message(3, Texte("%N::operator && ( const Tenseur%X%Y & F)"));
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  Contraction4_81(t, F.t, res->t, false);
  return *res;
}

template <class V>
typename V::Tenseur& TenseurQ3gene_mixte_var<V>::Prod_gauche(const TenseurXXYY& F) const
{
  if (!Code30(F.Dimension())) Message(3, Texte("%N::Prod_gauche( const Tenseur%X%Y & F)"));
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  // F is now the left operand, and true crosses the inner pair: R(1,1,1,1) contains F.t[1] *
  // t[27], that is F(1,1,1,2) A(2,1,1,1). Swapping the first two arguments or the flag changes the
  // result.
  Contraction4_81(F.t, t, res->t, true);
  return *res;
}

template <class V>
typename V::TenseurYYYY& TenseurQ3gene_mixte_var<V>::Prod_gauche(const typename V::TenseurYYYY& F) const
{
  if (!Code30(F.Dimension())) Message(3, Texte("%N::Prod_gauche( const Tenseur%Y%Y & F)"));
  typename V::GeneYYYY* res = new typename V::GeneYYYY;
  V::MaillonsYYYY::NouveauMaillon(res);
  Contraction4_81(F.t, t, res->t, true);
  return *res;
}

namespace Q3gene_mixte_outils {
// V cannot be deduced from a parameter of type V::Soi, so callers have to name the variance
// description explicitly.
template <class V>
std::istream& Lit(std::istream& entree, typename V::Soi& A)
{
  if (A.Dimension() != 30) A.Message(3, TexteVariance::Modele("operator >> (istream & entree, %N & A)", V::nom, V::xx, V::yy));
  return A.Lecture(entree);
}
}  // namespace Q3gene_mixte_outils

std::ostream& operator<<(std::ostream& sort, const TenseurQ3geneBBHH& A) { return A.Ecriture(sort); }
std::istream& operator>>(std::istream& entree, TenseurQ3geneBBHH& A) { return Q3gene_mixte_outils::Lit<TenseurQ3gene_mixte_var_BB>(entree, A); }
std::ostream& operator<<(std::ostream& sort, const TenseurQ3geneHHBB& A) { return A.Ecriture(sort); }
std::istream& operator>>(std::istream& entree, TenseurQ3geneHHBB& A) { return Q3gene_mixte_outils::Lit<TenseurQ3gene_mixte_var_HH>(entree, A); }

// The member definitions live in this source file and the header declares these instantiations
// extern, so another variance would need a line in both places.
template class TenseurQ3gene_mixte_var<TenseurQ3gene_mixte_var_BB>;
template class TenseurQ3gene_mixte_var<TenseurQ3gene_mixte_var_HH>;
