/*
 * Implements a 2D fourth-order tensor that keeps all 16 components, with no symmetry assumed
 * between its indices. Components are placed by Pos16, and operations between two tensors work
 * directly on the 16-real arrays, so they accept only codes 20 and -20. Tensors are built from
 * second-order products of three kinds, by copy, or by transfer from tensors of other codes.
 * Results returned by reference are heap objects registered in the chain of their own type, and =,
 * += and -= free the BBBB chain after reading their operand.
 */
#include "tensors/ordre4/TenseurQ2geneBBBB.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQ2geneBBHH.h"
#include "tensors/ordre4/TenseurQ2geneHHBB.h"

using namespace TenseurQOutils;
using namespace TenseurQ2Outils;

namespace {
// The sign of the code is ignored: both values denote the same 16-component layout.
bool Code20(int code) { return code == 20 || code == -20; }

// Components of the product of kind cas (1, 2 or 3).
template <class TA, class TB>
void ProduitGene(int cas, const TA& a, const TB& b, double* t)
{
  // Any cas other than 1 or 2 selects croise_croise, so callers have to make sure that cas lies in
  // 1..3 beforehand.
  const KindProduit kind = cas == 1 ? KindProduit::normal : (cas == 2 ? KindProduit::croise : KindProduit::croise_croise);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) t[Pos16(i, j, k, l)] = Produit(kind, a, b, i, j, k, l);
}


// Tested before Pos16 is used, so that a bad index is reported instead of addressing the wrong
// component.
bool HorsIndices(int i, int j, int k, int l)
{
  return i < 1 || i > 2 || j < 1 || j > 2 || k < 1 || k > 2 || l < 1 || l > 2;
}
}  // namespace

// bloc records which block of listdouble16() is held and t points to its values; every constructor
// must set both.
TenseurQ2geneBBBB::TenseurQ2geneBBBB() : bloc(NouveauBloc(listdouble16()))
{
  dimension = 20;
  t = bloc->val;
}

TenseurQ2geneBBBB::TenseurQ2geneBBBB(double val) : TenseurQ2geneBBBB()
{
  for (int k = 0; k < 16; ++k) t[k] = val;
}

// Both factors and cas are checked before the block is taken, so a refused call takes nothing from
// listdouble16(). The base constructor is named, and not the default one of this class, for the
// same reason.
TenseurQ2geneBBBB::TenseurQ2geneBBBB(int cas, const TenseurBB& a, const TenseurBB& b) : TenseurBBBB()
{
  dimension = 20;
  const char* fin = "TenseurQ2geneBBBB::TenseurQ2geneBBBB(int cas, const TenseurBB & aBB, const TenseurBB & bBB)";
  if (!Dim2(a.Dimension()))
    Message(2, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + fin);
  if (!Dim2(b.Dimension()))
    Message(2, std::string("produit tensoriel a partir d un second tenseur non symétriques \n") + fin);
  if (cas < 1 || cas > 3) Message(2, fin);
  bloc = NouveauBloc(listdouble16());
  t = bloc->val;
  ProduitGene(cas, a, b, t);
}

// Same product for factors whose static type is already Tenseur2BB, hence no dimension test; only
// cas remains to be checked.
template <class T2, class>
TenseurQ2geneBBBB::TenseurQ2geneBBBB(int cas, const T2& a, const T2& b) : TenseurBBBB()
{
  dimension = 20;
  if (cas < 1 || cas > 3)
    Message(2, "TenseurQ2geneBBBB::TenseurQ2geneBBBB(int cas, const Tenseur2BB & a2BB, const Tenseur2BB & b2BB)");
  bloc = NouveauBloc(listdouble16());
  t = bloc->val;
  ProduitGene(cas, a, b, t);
}

// The one type the template accepts.
template TenseurQ2geneBBBB::TenseurQ2geneBBBB(int cas, const Tenseur2BB& a, const Tenseur2BB& b);

// Accepts any TenseurBBBB of code 20 or -20 and keeps the sign of its code. The values are copied
// by position, which requires B to use the same 16-component layout.
TenseurQ2geneBBBB::TenseurQ2geneBBBB(const TenseurBBBB& B) : TenseurBBBB()
{
  dimension = B.Dimension();
  if (!Code20(B.Dimension())) {
    std::cout << "\n erreur de dimension, elle devrait etre = 20 "
              << "\n TenseurQ2geneBBBB::TenseurQ2geneBBBB ( TenseurBBBB &) " << std::endl;
    Sortie(1);
  }
  bloc = NouveauBloc(listdouble16());
  t = bloc->val;
  for (int k = 0; k < 16; ++k) t[k] = B.t[k];
}

// Takes a block of its own, so later changes to either tensor do not show in the other.
TenseurQ2geneBBBB::TenseurQ2geneBBBB(const TenseurQ2geneBBBB& B) : TenseurBBBB(), bloc(NouveauBloc(listdouble16()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 16; ++k) t[k] = B.t[k];
}

TenseurQ2geneBBBB::~TenseurQ2geneBBBB() { RendBloc(listdouble16(), bloc); }

// Replaces the implicit assignment, which would copy bloc and t and make both tensors give back
// one block. Forwarding to the base-class form means that temporaries are freed here as well.
TenseurQ2geneBBBB& TenseurQ2geneBBBB::operator=(const TenseurQ2geneBBBB& B)
{
  this->operator=(static_cast<const TenseurBBBB&>(B));
  return *this;
}

void TenseurQ2geneBBBB::Inita(double val)
{
  for (int k = 0; k < 16; ++k) t[k] = val;
}

// Works by position in the arrays, so B must be a 16-component tensor. A 206 operand holds 6 reals
// and is refused before its array is read.
TenseurBBBB& TenseurQ2geneBBBB::operator+(const TenseurBBBB& B) const
{
  if (!Code20(B.Dimension())) Message(2, "TenseurQ2geneBBBB::operator + ( etc..");
  TenseurQ2geneBBBB* res = new TenseurQ2geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

void TenseurQ2geneBBBB::operator+=(const TenseurBBBB& B)
{
  if (!Code20(B.Dimension())) Message(2, "TenseurQ2geneBBBB::operator += ( etc..");
  for (int k = 0; k < 16; ++k) t[k] += B.t[k];
  // Has to follow the loop: in A += C + D, the operand B is a temporary that this call frees.
  LesMaillonsBBBB::Libere();
}

TenseurBBBB& TenseurQ2geneBBBB::operator-() const
{
  TenseurQ2geneBBBB* res = new TenseurQ2geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = -t[k];
  return *res;
}

// The result is a separate tensor, so either operand may appear again in the same expression.
TenseurBBBB& TenseurQ2geneBBBB::operator-(const TenseurBBBB& B) const
{
  if (!Code20(B.Dimension())) Message(2, "TenseurQ2geneBBBB::operator - ( etc..");
  TenseurQ2geneBBBB* res = new TenseurQ2geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

void TenseurQ2geneBBBB::operator-=(const TenseurBBBB& B)
{
  if (!Code20(B.Dimension())) Message(2, "TenseurQ2geneBBBB::operator -= ( etc..");
  for (int k = 0; k < 16; ++k) t[k] -= B.t[k];
  LesMaillonsBBBB::Libere();
}

// Only the values are copied; this tensor keeps its own block and its own dimension code. Any
// reference to a BBBB temporary obtained earlier is invalid afterwards, even when B is this
// tensor.
TenseurBBBB& TenseurQ2geneBBBB::operator=(const TenseurBBBB& B)
{
  if (!Code20(B.Dimension())) Message(2, "TenseurQ2geneBBBB::operator = ( etc..");
  if (&B != this)
    for (int k = 0; k < 16; ++k) t[k] = B.t[k];
  LesMaillonsBBBB::Libere();
  return *this;
}

TenseurBBBB& TenseurQ2geneBBBB::operator*(const double& r) const
{
  TenseurQ2geneBBBB* res = new TenseurQ2geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] * r;
  return *res;
}

// Scales in place and frees no temporaries, in contrast to += and -=.
void TenseurQ2geneBBBB::operator*=(const double& r)
{
  for (int k = 0; k < 16; ++k) t[k] *= r;
}

TenseurBBBB& TenseurQ2geneBBBB::operator/(const double& r) const
{
  TenseurQ2geneBBBB* res = new TenseurQ2geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  // Compares the magnitude with the threshold, so zero and tiny divisors of either sign reach
  // DiviseurTropPetit before the division loop.
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n TenseurQ2geneBBBB::operator / ( const double & b) ");
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] / r;
  return *res;
}

void TenseurQ2geneBBBB::operator/=(const double& r)
{
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n TenseurQ2geneBBBB::operator /= ( const double & b) ");
  for (int k = 0; k < 16; ++k) t[k] /= r;
}

// Contracts the last pair with b, r(i,j) = sum of A(i,j,k,l) b(k,l). Both orders of (k,l) are
// summed separately because A(i,j,1,2) and A(i,j,2,1) may differ. If A(2,1,1,2) = 3 and b(1,2) =
// 4, that term adds 12 to r(2,1).
TenseurBB& TenseurQ2geneBBBB::operator&&(const TenseurHH& b) const
{
  if (!Dim2(b.Dimension())) Message(2, "TenseurQ2geneBBBB::operator && ( const TenseurHH & aHH)");
  Tenseur2BB* res = new Tenseur2BB;
  LesMaillonsBB::NouveauMaillon(res);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) res->Coor(i, j) += t[Pos16(i, j, k, l)] * b(k, l);
  return *res;
}

// Moves each value to the place with its pairs exchanged: the one at (1,2,1,1) goes to (1,1,1,2).
// Writing into a new tensor keeps the source values intact while they are being read.
TenseurBBBB& TenseurQ2geneBBBB::Transpose1et2avec3et4() const
{
  TenseurQ2geneBBBB* res = new TenseurQ2geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) res->t[Pos16(k, l, i, j)] = t[Pos16(i, j, k, l)];
  return *res;
}

// Copies from tensors of other codes through B's accessor, since their storage differs from this
// one. Codes 20 and -20 are not in the list and end in the default branch; operator= handles them.
void TenseurQ2geneBBBB::Affectation_trans_dimension(const TenseurBBBB& B, bool plusZero)
{
  const int code = AbsCode(B.Dimension());
  switch (code) {
    case 10: case 11: case 106:
      // A 1D source provides only component 1111, so without plusZero the other 15 components keep
      // their values.
      if (plusZero) Inita(0.);
      t[0] = B(1, 1, 1, 1);
      break;
    case 22: case 30: case 33: case 206: case 306:
      // All 16 components are overwritten here, so plusZero makes no difference. From a 3D source,
      // only the components with indices 1 and 2 are read.
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
          for (int k = 1; k <= 2; ++k)
            for (int l = 1; l <= 2; ++l) t[Pos16(i, j, k, l)] = B(i, j, k, l);
      break;
    default:
      Message(2, TexteTransDimension(code, "TenseurQ2geneBBBB"));
  }
}

// The code test guarantees that both arrays hold 16 reals in the same order before they are
// compared.
int TenseurQ2geneBBBB::operator==(const TenseurBBBB& B) const
{
  if (!Code20(B.Dimension())) Message(2, "TenseurQ2geneBBBB::operator == ( etc..");
  return Egaux(t, B.t, 16);
}

// Sets exactly one component; the ones with exchanged indices, such as (j,i,k,l), are left as they
// are.
void TenseurQ2geneBBBB::Change(int i, int j, int k, int l, const double& val)
{
  if (HorsIndices(i, j, k, l)) ErreurIndiceQ(i, j, k, l, "TenseurQ2geneBBBB::Change(int i, int j, int k, int l, .. ) ");
  t[Pos16(i, j, k, l)] = val;
}

void TenseurQ2geneBBBB::ChangePlus(int i, int j, int k, int l, const double& val)
{
  if (HorsIndices(i, j, k, l)) ErreurIndiceQ(i, j, k, l, "TenseurQ2geneBBBB::ChangePlus(int i, int j, int k, int l, .. ) ");
  t[Pos16(i, j, k, l)] += val;
}

double TenseurQ2geneBBBB::operator()(int i, int j, int k, int l) const
{
  if (HorsIndices(i, j, k, l)) ErreurIndiceQ(i, j, k, l, "TenseurQ2geneBBBB::operator() (int i, int j, int k, int l) ");
  return t[Pos16(i, j, k, l)];
}

// All 16 values are examined, since none can be deduced from another.
double TenseurQ2geneBBBB::MaxiComposante() const { return MaxiAbsQ(t, 16); }

// Expects the header with the type name, then 16 values in storage order, as Ecriture passes them
// to EcritQ.
std::istream& TenseurQ2geneBBBB::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, "TenseurQ2geneBBBB");
  for (int k = 0; k < 16; ++k) entree >> t[k];
  return entree;
}

std::ostream& TenseurQ2geneBBBB::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, "TenseurQ2geneBBBB", t, 16);
  return sort;
}

// Contracts b with the first pair, r(i,j) = sum of b(k,l) A(k,l,i,j). Without major symmetry this
// differs from operator&&: A(2,2,1,1) multiplies b(2,2) in r(1,1) here, but b(1,1) in r(2,2)
// there.
TenseurBB& TenseurQ2geneBBBB::Prod_gauche(const TenseurHH& b) const
{
  if (!Dim2(b.Dimension())) Message(2, "TenseurQ2geneBBBB::Prod_gauche( const TenseurHH & F)");
  Tenseur2BB* res = new Tenseur2BB;
  LesMaillonsBB::NouveauMaillon(res);
  // As in operator&&, only (1,1), (2,1) and (2,2) are accumulated, so the components A(k,l,1,2)
  // are not read.
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) res->Coor(i, j) += b(k, l) * t[Pos16(k, l, i, j)];
  return *res;
}

// The result takes its first index pair from the left operand and its second from the right one;
// the inner BB and HH pairs are summed.
TenseurBBBB& TenseurQ2geneBBBB::operator&&(const TenseurHHBB& F) const
{
  if (!Code20(F.Dimension())) Message(2, "TenseurQ2geneBBBB::operator && ( const TenseurHHBB & F)");
  TenseurQ2geneBBBB* res = new TenseurQ2geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  Contraction16(t, F.t, res->t);
  return *res;
}

TenseurBBBB& TenseurQ2geneBBBB::Prod_gauche(const TenseurBBHH& F) const
{
  if (!Code20(F.Dimension())) Message(2, "TenseurQ2geneBBBB::Prod_gauche( const TenseurBBHH & F)");
  TenseurQ2geneBBBB* res = new TenseurQ2geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  // F comes first because it stands on the left of the product; swapping the arguments would give
  // the contraction of operator&& instead.
  Contraction16(F.t, t, res->t);
  return *res;
}

// This tensor leaves its first BB pair and F its last HH pair, so the result is of type BBHH and
// is registered in that chain, not in the BBBB one.
TenseurBBHH& TenseurQ2geneBBBB::operator&&(const TenseurHHHH& F) const
{
  if (!Code20(F.Dimension())) Message(2, "TenseurQ2geneBBBB::operator && ( const TenseurHHHH & F)");
  TenseurQ2geneBBHH* res = new TenseurQ2geneBBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  Contraction16(t, F.t, res->t);
  return *res;
}

// Mirror case, with F on the left: the result starts with F's HH pair and ends with the BB pair of
// this tensor.
TenseurHHBB& TenseurQ2geneBBBB::Prod_gauche(const TenseurHHHH& F) const
{
  if (!Code20(F.Dimension())) Message(2, "TenseurQ2geneBBBB::Prod_gauche( const TenseurHHHH & F)");
  TenseurQ2geneHHBB* res = new TenseurQ2geneHHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  Contraction16(F.t, t, res->t);
  return *res;
}

namespace {
// Common body of the three static products. The callers pass cas as a constant from 1 to 3, so it
// is not tested here, and nom is the signature handed on for the error message.
TenseurBBBB& ProduitStatiqueQ2geneBBBB(int cas, const TenseurBB& a, const TenseurBB& b, const char* nom)
{
  TenseurQ2geneBBBB* res = new TenseurQ2geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  // The first argument tells which factor is at fault, true for a and false for b.
  if (!Dim2(a.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(true, nom, true, 2);
  if (!Dim2(b.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(false, nom, true, 2);
  ProduitGene(cas, a, b, res->t);
  return *res;
}
}  // namespace

TenseurBBBB& TenseurQ2geneBBBB::Prod_tensoriel(const TenseurBB& a, const TenseurBB& b)
{
  return ProduitStatiqueQ2geneBBBB(1, a, b, "TenseurQ2geneBBBB::Prod_tensoriel(const TenseurBB & aBB, const TenseurBB & bBB)");
}

TenseurBBBB& TenseurQ2geneBBBB::Prod_tensoriel_barre(const TenseurBB& a, const TenseurBB& b)
{
  return ProduitStatiqueQ2geneBBBB(2, a, b, "TenseurQ2geneBBBB::Prod_tensoriel_barre(const TenseurBB & aBB, const TenseurBB & bBB)");
}

TenseurBBBB& TenseurQ2geneBBBB::Prod_tensoriel_under_barre(const TenseurBB& a, const TenseurBB& b)
{
  return ProduitStatiqueQ2geneBBBB(3, a, b,
                         "TenseurQ2geneBBBB::Prod_tensoriel_under_barre(const TenseurBB & aBB, const TenseurBB & bBB)");
}

// Averages over the exchanges i-j and k-l, giving both minor symmetries but not the major one. If
// A(1,2,1,1) = 8 and A(2,1,1,1) = 0, the results at (1,2,1,1) and (2,1,1,1) are both 0.25 * (8 + 0
// + 8 + 0) = 4. Equal indices just repeat terms, so the weights still add up to 1.
TenseurBBBB& TenseurQ2geneBBBB::Symetrise1et2_3et4() const
{
  TenseurQ2geneBBBB* res = new TenseurQ2geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l)
          res->t[Pos16(i, j, k, l)] =
              0.25 * (t[Pos16(i, j, k, l)] + t[Pos16(j, i, k, l)] + t[Pos16(i, j, l, k)] + t[Pos16(j, i, l, k)]);
  return *res;
}

std::ostream& operator<<(std::ostream& sort, const TenseurQ2geneBBBB& A) { return A.Ecriture(sort); }

// The target's code is checked before anything is read, so a refused target leaves the stream
// where it was.
std::istream& operator>>(std::istream& entree, TenseurQ2geneBBBB& A)
{
  if (!Code20(A.Dimension())) A.Message(2, "operator >> (istream & entree, TenseurQ2geneBBBB & A)");
  return A.Lecture(entree);
}
