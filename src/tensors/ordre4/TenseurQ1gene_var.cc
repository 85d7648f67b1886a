/*
 * Implements arithmetic, component access, contraction and text input/output for a fourth-order
 * tensor with one stored component, written once for four mixed variances. The traits class V
 * supplies the base, the result classes, the chains of temporaries and the names for error texts,
 * so the bodies depend on no particular variance. Operators that return a new tensor create it on
 * the heap and hand it to the chain of its variance, while +=, -= and = read their operand first
 * and then free that chain. Operands whose t is read directly have their type code checked
 * beforehand; conversions go through the accessor B(1,1,1,1) instead.
 */
#include "tensors/ordre4/TenseurQ1gene_var.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur1BH.h"
#include "tensors/ordre2/Tenseur1HB.h"
#include "tensors/ordre4/TenseurQ1geneBHBH.h"
#include "tensors/ordre4/TenseurQ1geneBHHB.h"
#include "tensors/ordre4/TenseurQ1geneHBBH.h"
#include "tensors/ordre4/TenseurQ1geneHBHB.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQOutils.h"

using namespace TenseurQOutils;

namespace Q1geneVar {
using TenseurQ2Outils::Dim1;
// The sign of the code is ignored here, so 10 and -10 both mean one component reachable as t[0].
bool Code10(int code) { return code == 10 || code == -10; }

// An error text naming the twin V: avant, its name, apres. It and the stop below are
// built apart from their callers, whose fast paths stay as they were.
template <class V> [[gnu::noinline, gnu::cold]] std::string Texte(const char* avant, const char* apres)
{
  return std::string(avant) + V::nom + apres;
}

template <class V> [[noreturn, gnu::noinline, gnu::cold]] void Diviseur(double s, const char* apres)
{
  // The temporary string lives until the end of this full expression, so the pointer from c_str()
  // stays valid throughout the call.
  DiviseurTropPetit(s, Texte<V>("\n ", apres).c_str());
}

// Stops the run unless (i,j,k,l) = (1,1,1,1); the text names the operation.
template <class V> void Indices(int i, int j, int k, int l, const char* avant, const char* apres)
{
  // The accepted case leaves before any text is built, which keeps the check cheap in operator()
  // and Change.
  if (i == 1 && j == 1 && k == 1 && l == 1) return;
  std::cout << "\n erreur d'adressage de composante d'un tenseur 1D, demande de (" << i << "," << j
            << "," << k << "," << l << ")" << avant << V::nom << apres << std::flush;
  Sortie(1);
}

// V has to be given by the caller because only T can be deduced from A; V serves just to name the
// class in the error text.
template <class V, class T>
std::istream& Lit(std::istream& entree, T& A)
{
  if (!Code10(A.Dimension())) A.Message(1, Texte<V>("operator >> (istream & entree, ", " & A)"));
  return A.Lecture(entree);
}
}  // namespace Q1geneVar

template <class V> TenseurQ1gene_var<V>::TenseurQ1gene_var() : bloc(NouveauBloc(listdouble1()))
{
  dimension = 10;
  // t is only an alias of the block's storage: bloc owns the place in listdouble1(), and t must
  // follow it if the block ever changes.
  t = bloc->val;
}

template <class V> TenseurQ1gene_var<V>::TenseurQ1gene_var(const double& v) : TenseurQ1gene_var() { t[0] = v; }

template <class V> TenseurQ1gene_var<V>::TenseurQ1gene_var(const Base& B) : TenseurQ1gene_var()
{
  // Read through the virtual accessor, so the layout of B does not matter and its type code is not
  // tested.
  t[0] = B(1, 1, 1, 1);
}

template <class V>
TenseurQ1gene_var<V>::TenseurQ1gene_var(const TenseurQ1gene_var& B) : Base(), bloc(NouveauBloc(listdouble1()))
{
  dimension = B.dimension;
  // A new block is taken rather than B's pointer, so later changes to one tensor leave the other
  // alone and each destructor returns its own block.
  t = bloc->val;
  t[0] = B.t[0];
}

template <class V> TenseurQ1gene_var<V>::~TenseurQ1gene_var() { RendBloc(listdouble1(), bloc); }

template <class V> TenseurQ1gene_var<V>& TenseurQ1gene_var<V>::operator=(const TenseurQ1gene_var& B)
{
  // The cast selects the overload taking Base; without it this operator would be the better match
  // and would call itself without end.
  this->operator=(static_cast<const Base&>(B));
  return *this;
}

template <class V> void TenseurQ1gene_var<V>::Inita(double v) { t[0] = v; }

template <class V> typename V::Tenseur& TenseurQ1gene_var<V>::operator+(const Base& B) const
{
  if (B.Dimension() != 10) Message(1, Q1geneVar::Texte<V>("", "::operator + ( etc.."));
  typename V::Soi* res = new typename V::Soi(t[0] + B.t[0]);
  // Once in the chain, the result belongs to it: the caller gets a reference and must not delete
  // it.
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V> void TenseurQ1gene_var<V>::operator+=(const Base& B)
{
  if (!Q1geneVar::Code10(B.Dimension())) Message(1, Q1geneVar::Texte<V>("", "::operator += ( etc.."));
  t[0] += B.t[0];
  // Freed last, because B may itself be a temporary of this chain: in A += C * 2. the product must
  // still exist when its t[0] is added.
  V::Maillons::Libere();
}

template <class V> typename V::Tenseur& TenseurQ1gene_var<V>::operator-() const
{
  typename V::Soi* res = new typename V::Soi(-t[0]);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V> typename V::Tenseur& TenseurQ1gene_var<V>::operator-(const Base& B) const
{
  if (!Q1geneVar::Code10(B.Dimension())) Message(1, Q1geneVar::Texte<V>("", "::operator - ( etc.."));
  typename V::Soi* res = new typename V::Soi(t[0] - B.t[0]);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V> void TenseurQ1gene_var<V>::operator-=(const Base& B)
{
  if (!Q1geneVar::Code10(B.Dimension())) Message(1, Q1geneVar::Texte<V>("", "::operator -= ( etc.."));
  t[0] -= B.t[0];
  V::Maillons::Libere();
}

template <class V> typename V::Tenseur& TenseurQ1gene_var<V>::operator=(const Base& B)
{
  if (!Q1geneVar::Code10(B.Dimension())) Message(1, Q1geneVar::Texte<V>("", "::operator = ( etc.."));
  t[0] = B.t[0];
  // As in +=, the value is copied before the chain goes, since the right-hand side is often one of
  // its temporaries. Self-assignment merely copies t[0] onto itself.
  V::Maillons::Libere();
  return *this;
}

template <class V> typename V::Tenseur& TenseurQ1gene_var<V>::operator*(const double& s) const
{
  typename V::Soi* res = new typename V::Soi(t[0] * s);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

// The operand is a plain number, so this operator, like /=, leaves the chain of temporaries
// untouched.
template <class V> void TenseurQ1gene_var<V>::operator*=(const double& s) { t[0] *= s; }

template <class V> typename V::Tenseur& TenseurQ1gene_var<V>::operator/(const double& s) const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  // The magnitude is compared, since a plain s < trespetit would also reject ordinary negative
  // divisors.
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    Q1geneVar::Diviseur<V>(s, "::operator / ( const double & b) ");
  res->t[0] = t[0] / s;
  return *res;
}

template <class V> void TenseurQ1gene_var<V>::operator/=(const double& s)
{
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    Q1geneVar::Diviseur<V>(s, "::operator /= ( const double & b) ");
  t[0] /= s;
}

template <class V> typename V::EtRes& TenseurQ1gene_var<V>::operator&&(const typename V::EtArg& b) const
{
  if (!Q1geneVar::Dim1(b.Dimension()))
    Message(1, Q1geneVar::Texte<V>("", "::operator && ( const ") + V::texteEt + ")");
  typename V::Tenseur1EtRes* res = new typename V::Tenseur1EtRes;
  V::MaillonsEtRes::NouveauMaillon(res);
  // With one dimension the double contraction reduces to a single product: a component 3 and
  // b(1,1) = 2 give 6.
  res->Coor(1, 1) = t[0] * b(1, 1);
  return *res;
}

template <class V> typename V::Transpose& TenseurQ1gene_var<V>::Transpose1et2avec3et4() const
{
  // Exchanging the index pairs maps (1,1,1,1) onto itself, so only the variance changes. The
  // result joins the chain of the transposed variance, so a later += on this variance does not
  // free it.
  typename V::GeneTranspose* res = new typename V::GeneTranspose(t[0]);
  V::MaillonsTranspose::NouveauMaillon(res);
  return *res;
}

// The flag is unnamed because it has no effect: the only component is overwritten, which leaves
// nothing to set to zero.
template <class V> void TenseurQ1gene_var<V>::Affectation_trans_dimension(const Base& B, bool)
{
  // The sign is dropped so that, for example, -30 is treated as 30.
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  switch (code) {
    case 10: case 11: case 22: case 30: case 33: case 106: case 206: case 306: break;
    default: Message(1, TexteTransDimension(code, V::nom));
  }
  t[0] = B(1, 1, 1, 1);
}

template <class V> int TenseurQ1gene_var<V>::operator==(const Base& B) const
{
  if (!Q1geneVar::Code10(B.Dimension())) Message(1, Q1geneVar::Texte<V>("", "::operator == ( etc.."));
  return Egaux(t, B.t, 1);
}

template <class V> void TenseurQ1gene_var<V>::Change(int i, int j, int k, int l, const double& val)
{
  Q1geneVar::Indices<V>(i, j, k, l, "\n void ", "::Change (int i, int j, int k, int l, const double& val) ");
  t[0] = val;
}

template <class V> void TenseurQ1gene_var<V>::ChangePlus(int i, int j, int k, int l, const double& val)
{
  // The text comes from V because the wording of this message is not the same for all four
  // variances.
  Q1geneVar::Indices<V>(i, j, k, l, "\n void ", V::texteChangePlus);
  t[0] += val;
}

template <class V> double TenseurQ1gene_var<V>::operator()(int i, int j, int k, int l) const
{
  Q1geneVar::Indices<V>(i, j, k, l, "\n double  ", "::operator () (int i, int j, int k, int l) const ");
  return t[0];
}

template <class V> double TenseurQ1gene_var<V>::MaxiComposante() const
{
  return MaxiAbsQ(t, 1);
}

template <class V> std::istream& TenseurQ1gene_var<V>::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, V::nom);
  // No test follows the read; a caller learns of a failure from the state of the returned stream.
  entree >> t[0];
  return entree;
}

template <class V> std::ostream& TenseurQ1gene_var<V>::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, V::nom, t, 1);
  return sort;
}

// Same product as &&, but the types can differ: for BHHB, && takes an HB and gives a BH, while
// this takes a BH and gives an HB.
template <class V> typename V::GaucheRes& TenseurQ1gene_var<V>::Prod_gauche(const typename V::GaucheArg& b) const
{
  if (!Q1geneVar::Dim1(b.Dimension()))
    Message(1, Q1geneVar::Texte<V>("", "::Prod_gauche( const ") + V::texteGauche + ")");
  typename V::Tenseur1GaucheRes* res = new typename V::Tenseur1GaucheRes;
  V::MaillonsGaucheRes::NouveauMaillon(res);
  res->Coor(1, 1) = t[0] * b(1, 1);
  return *res;
}

// The bodies are visible only in this source file and the header declares these instantiations
// extern, so another variance needs its traits, an extern line there and an instantiation here.
template class TenseurQ1gene_var<TenseurQ1gene_var_BHBH>;
template class TenseurQ1gene_var<TenseurQ1gene_var_HBHB>;
template class TenseurQ1gene_var<TenseurQ1gene_var_BHHB>;
template class TenseurQ1gene_var<TenseurQ1gene_var_HBBH>;

std::ostream& operator<<(std::ostream& sort, const TenseurQ1geneBHBH& A) { return A.Ecriture(sort); }
std::ostream& operator<<(std::ostream& sort, const TenseurQ1geneHBHB& A) { return A.Ecriture(sort); }
std::ostream& operator<<(std::ostream& sort, const TenseurQ1geneBHHB& A) { return A.Ecriture(sort); }
std::ostream& operator<<(std::ostream& sort, const TenseurQ1geneHBBH& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, TenseurQ1geneBHBH& A)
{
  return Q1geneVar::Lit<TenseurQ1gene_var_BHBH>(entree, A);
}

std::istream& operator>>(std::istream& entree, TenseurQ1geneHBHB& A)
{
  return Q1geneVar::Lit<TenseurQ1gene_var_HBHB>(entree, A);
}

std::istream& operator>>(std::istream& entree, TenseurQ1geneBHHB& A)
{
  return Q1geneVar::Lit<TenseurQ1gene_var_BHHB>(entree, A);
}

std::istream& operator>>(std::istream& entree, TenseurQ1geneHBBH& A)
{
  return Q1geneVar::Lit<TenseurQ1gene_var_HBBH>(entree, A);
}
