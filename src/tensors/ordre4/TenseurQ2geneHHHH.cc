/*
 * Implements the general two-dimensional tensor A^ijkl as 16 independent components in a block
 * taken from listdouble16(). The pointer t aims into that block, which the destructor gives back.
 * Operations that yield a new tensor allocate it, register it on the chain of its variance and
 * return a reference, so the chain owns the result. The assignments =, += and -= release the HHHH
 * chain once their operand has been read. Arithmetic and contractions with a fourth-order operand
 * use its raw storage and so require code 20 or -20, while Affectation_trans_dimension reads its
 * source component by component.
 */
#include "tensors/ordre4/TenseurQ2geneHHHH.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQ2geneBBHH.h"
#include "tensors/ordre4/TenseurQ2geneHHBB.h"

using namespace TenseurQOutils;
using namespace TenseurQ2Outils;

namespace {
bool Code20HHHH(int code) { return code == 20 || code == -20; }

// Components of the product of kind cas (1, 2 or 3).
template <class TA, class TB>
void ProduitGeneQ2geneHHHH(int cas, const TA& a, const TB& b, double* t)
{
  // Any value other than 1 or 2 ends up as croise_croise, so cas must already be within 1..3: the
  // constructors test it and the static products pass literals.
  const KindProduit kind = cas == 1 ? KindProduit::normal : (cas == 2 ? KindProduit::croise : KindProduit::croise_croise);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) t[Pos16(i, j, k, l)] = Produit(kind, a, b, i, j, k, l);
}


// Each index is tested on its own because a wrong one need not leave the block: at 8(i-1) + 4(j-1)
// + 2(k-1) + (l-1), (1,1,1,3) gives 2, the slot of (1,1,2,1), and a write would silently change
// that component.
bool HorsIndicesQ2geneHHHH(int i, int j, int k, int l)
{
  return i < 1 || i > 2 || j < 1 || j > 2 || k < 1 || k > 2 || l < 1 || l > 2;
}
}  // namespace

// bloc is an iterator into a std::list, whose elements never move, so t can keep the address of
// the values for the whole life of the object.
TenseurQ2geneHHHH::TenseurQ2geneHHHH() : bloc(NouveauBloc(listdouble16()))
{
  dimension = 20;
  t = bloc->val;
}

TenseurQ2geneHHHH::TenseurQ2geneHHHH(double val) : TenseurQ2geneHHHH()
{
  for (int k = 0; k < 16; ++k) t[k] = val;
}

TenseurQ2geneHHHH::TenseurQ2geneHHHH(int cas, const TenseurHH& a, const TenseurHH& b) : TenseurHHHH()
{
  dimension = 20;
  const char* fin = "TenseurQ2geneHHHH::TenseurQ2geneHHHH(int cas, const TenseurHH & aHH, const TenseurHH & bHH)";
  if (!Dim2(a.Dimension()))
    Message(2, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + fin);
  if (!Dim2(b.Dimension()))
    Message(2, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + fin);
  if (cas < 1 || cas > 3) Message(2, fin);
  bloc = NouveauBloc(listdouble16());
  t = bloc->val;
  ProduitGeneQ2geneHHHH(cas, a, b, t);
}

// Both operands are two-dimensional by type, so only cas needs a test. The body is not in a
// header, hence the explicit instantiation below, without which callers could not link.
template <class T2, class>
TenseurQ2geneHHHH::TenseurQ2geneHHHH(int cas, const T2& a, const T2& b) : TenseurHHHH()
{
  dimension = 20;
  if (cas < 1 || cas > 3)
    Message(2, "TenseurQ2geneHHHH::TenseurQ2geneHHHH(int cas, const Tenseur2HH & a2HH, const Tenseur2HH & b2HH)");
  bloc = NouveauBloc(listdouble16());
  t = bloc->val;
  ProduitGeneQ2geneHHHH(cas, a, b, t);
}

// The one type the template accepts.
template TenseurQ2geneHHHH::TenseurQ2geneHHHH(int cas, const Tenseur2HH& a, const Tenseur2HH& b);

// The sign of B's code is kept, so -20 stays -20. Copying by position is valid only because the
// code is tested first.
TenseurQ2geneHHHH::TenseurQ2geneHHHH(const TenseurHHHH& B) : TenseurHHHH()
{
  dimension = B.Dimension();
  if (!Code20HHHH(B.Dimension())) {
    std::cout << "\n erreur de dimension, elle devrait etre = 20 "
              << "\n TenseurQ2geneHHHH::TenseurQ2geneHHHH ( TenseurHHHH &) " << std::endl;
    Sortie(1);
  }
  bloc = NouveauBloc(listdouble16());
  t = bloc->val;
  for (int k = 0; k < 16; ++k) t[k] = B.t[k];
}

// A deep copy: sharing the iterator would make two destructors give back the same block.
TenseurQ2geneHHHH::TenseurQ2geneHHHH(const TenseurQ2geneHHHH& B) : TenseurHHHH(), bloc(NouveauBloc(listdouble16()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 16; ++k) t[k] = B.t[k];
}

TenseurQ2geneHHHH::~TenseurQ2geneHHHH() { RendBloc(listdouble16(), bloc); }

// Must be written out, because the implicit assignment would copy bloc and t and leave two objects
// on one block. It forwards to the version taking the base class, so it releases the HHHH
// temporaries too.
TenseurQ2geneHHHH& TenseurQ2geneHHHH::operator=(const TenseurQ2geneHHHH& B)
{
  this->operator=(static_cast<const TenseurHHHH&>(B));
  return *this;
}

void TenseurQ2geneHHHH::Inita(double val)
{
  for (int k = 0; k < 16; ++k) t[k] = val;
}

// The reference holds only until the HHHH chain is released, which the next =, += or -= on any
// HHHH tensor does; copy the value to keep it longer.
TenseurHHHH& TenseurQ2geneHHHH::operator+(const TenseurHHHH& B) const
{
  if (!Code20HHHH(B.Dimension())) Message(2, "TenseurQ2geneHHHH::operator + ( etc..");
  TenseurQ2geneHHHH* res = new TenseurQ2geneHHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

void TenseurQ2geneHHHH::operator+=(const TenseurHHHH& B)
{
  if (!Code20HHHH(B.Dimension())) Message(2, "TenseurQ2geneHHHH::operator += ( etc..");
  for (int k = 0; k < 16; ++k) t[k] += B.t[k];
  // B may itself be a temporary, as in A += C + D, so the chain can be released only after the
  // loop has read it.
  LesMaillonsHHHH::Libere();
}

TenseurHHHH& TenseurQ2geneHHHH::operator-() const
{
  TenseurQ2geneHHHH* res = new TenseurQ2geneHHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = -t[k];
  return *res;
}

TenseurHHHH& TenseurQ2geneHHHH::operator-(const TenseurHHHH& B) const
{
  if (!Code20HHHH(B.Dimension())) Message(2, "TenseurQ2geneHHHH::operator - ( etc..");
  TenseurQ2geneHHHH* res = new TenseurQ2geneHHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

void TenseurQ2geneHHHH::operator-=(const TenseurHHHH& B)
{
  if (!Code20HHHH(B.Dimension())) Message(2, "TenseurQ2geneHHHH::operator -= ( etc..");
  for (int k = 0; k < 16; ++k) t[k] -= B.t[k];
  LesMaillonsHHHH::Libere();
}

TenseurHHHH& TenseurQ2geneHHHH::operator=(const TenseurHHHH& B)
{
  if (!Code20HHHH(B.Dimension())) Message(2, "TenseurQ2geneHHHH::operator = ( etc..");
  if (&B != this)
    for (int k = 0; k < 16; ++k) t[k] = B.t[k];
  LesMaillonsHHHH::Libere();
  return *this;
}

TenseurHHHH& TenseurQ2geneHHHH::operator*(const double& r) const
{
  TenseurQ2geneHHHH* res = new TenseurQ2geneHHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] * r;
  return *res;
}

void TenseurQ2geneHHHH::operator*=(const double& r)
{
  for (int k = 0; k < 16; ++k) t[k] *= r;
}

TenseurHHHH& TenseurQ2geneHHHH::operator/(const double& r) const
{
  TenseurQ2geneHHHH* res = new TenseurQ2geneHHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n TenseurQ2geneHHHH::operator / ( const double & b) ");
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] / r;
  return *res;
}

void TenseurQ2geneHHHH::operator/=(const double& r)
{
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n TenseurQ2geneHHHH::operator /= ( const double & b) ");
  for (int k = 0; k < 16; ++k) t[k] /= r;
}

// Contracts the last pair of indices with b. Only i >= j is formed because the symmetric result
// has one slot for (1,2) and (2,1), and looping over both would add two sums into it. For example
// r(2,1) = t[8]b(1,1) + t[9]b(1,2) + t[10]b(2,1) + t[11]b(2,2); t[4] to t[7], the components
// A(1,2,k,l), are not read.
TenseurHH& TenseurQ2geneHHHH::operator&&(const TenseurBB& b) const
{
  if (!Dim2(b.Dimension())) Message(2, "TenseurQ2geneHHHH::operator && ( const TenseurBB & aBB)");
  Tenseur2HH* res = new Tenseur2HH;
  LesMaillonsHH::NouveauMaillon(res);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) res->Coor(i, j) += t[Pos16(i, j, k, l)] * b(k, l);
  return *res;
}

// Exchanges the pairs (i,j) and (k,l): A(1,2,1,1), at position 4, goes to R(1,1,1,2), at position
// 1. Writing into a new tensor keeps each source value intact until it has been read.
TenseurHHHH& TenseurQ2geneHHHH::Transpose1et2avec3et4() const
{
  TenseurQ2geneHHHH* res = new TenseurQ2geneHHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) res->t[Pos16(k, l, i, j)] = t[Pos16(i, j, k, l)];
  return *res;
}

void TenseurQ2geneHHHH::Affectation_trans_dimension(const TenseurHHHH& B, bool plusZero)
{
  const int code = AbsCode(B.Dimension());
  switch (code) {
    case 10: case 11: case 106:
      // Only component 1111 comes from B; with plusZero false the other 15 keep their previous
      // values.
      if (plusZero) Inita(0.);
      t[0] = B(1, 1, 1, 1);
      break;
    case 22: case 30: case 33: case 206: case 306:
      // All 16 values are overwritten, so plusZero has no effect here. B is read through its own
      // operator() because its storage need not follow the 16-value layout.
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
          for (int k = 1; k <= 2; ++k)
            for (int l = 1; l <= 2; ++l) t[Pos16(i, j, k, l)] = B(i, j, k, l);
      break;
    default:
      Message(2, TexteTransDimension(code, "TenseurQ2geneHHHH"));
  }
}

int TenseurQ2geneHHHH::operator==(const TenseurHHHH& B) const
{
  if (!Code20HHHH(B.Dimension())) Message(2, "TenseurQ2geneHHHH::operator == ( etc..");
  return Egaux(t, B.t, 16);
}

void TenseurQ2geneHHHH::Change(int i, int j, int k, int l, const double& val)
{
  if (HorsIndicesQ2geneHHHH(i, j, k, l)) ErreurIndiceQ(i, j, k, l, "TenseurQ2geneHHHH::Change(int i, int j, int k, int l, .. ) ");
  t[Pos16(i, j, k, l)] = val;
}

void TenseurQ2geneHHHH::ChangePlus(int i, int j, int k, int l, const double& val)
{
  if (HorsIndicesQ2geneHHHH(i, j, k, l)) ErreurIndiceQ(i, j, k, l, "TenseurQ2geneHHHH::ChangePlus(int i, int j, int k, int l, .. ) ");
  t[Pos16(i, j, k, l)] += val;
}

double TenseurQ2geneHHHH::operator()(int i, int j, int k, int l) const
{
  if (HorsIndicesQ2geneHHHH(i, j, k, l)) ErreurIndiceQ(i, j, k, l, "TenseurQ2geneHHHH::operator() (int i, int j, int k, int l) ");
  return t[Pos16(i, j, k, l)];
}

double TenseurQ2geneHHHH::MaxiComposante() const { return MaxiAbsQ(t, 16); }

std::istream& TenseurQ2geneHHHH::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, "TenseurQ2geneHHHH");
  for (int k = 0; k < 16; ++k) entree >> t[k];
  return entree;
}

std::ostream& TenseurQ2geneHHHH::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, "TenseurQ2geneHHHH", t, 16);
  return sort;
}

// Contracts b with the first pair instead of the last, so r(2,1) = b(1,1)t[2] + b(1,2)t[6] +
// b(2,1)t[10] + b(2,2)t[14]. As A(i,j,k,l) = A(k,l,i,j) is not assumed, this generally differs
// from &&.
TenseurHH& TenseurQ2geneHHHH::Prod_gauche(const TenseurBB& b) const
{
  if (!Dim2(b.Dimension())) Message(2, "TenseurQ2geneHHHH::Prod_gauche( const TenseurBB & F)");
  Tenseur2HH* res = new Tenseur2HH;
  LesMaillonsHH::NouveauMaillon(res);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) res->Coor(i, j) += b(k, l) * t[Pos16(k, l, i, j)];
  return *res;
}

TenseurHHHH& TenseurQ2geneHHHH::operator&&(const TenseurBBHH& F) const
{
  if (!Code20HHHH(F.Dimension())) Message(2, "TenseurQ2geneHHHH::operator && ( const TenseurBBHH & F)");
  TenseurQ2geneHHHH* res = new TenseurQ2geneHHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  // Contraction16 crosses the summed indices: R(i,j,k,l) = sum over m, n of A(i,j,m,n) F(n,m,k,l).
  // The crossing matters when neither tensor is symmetric in the summed pair.
  Contraction16(t, F.t, res->t);
  return *res;
}

TenseurHHHH& TenseurQ2geneHHHH::Prod_gauche(const TenseurHHBB& F) const
{
  if (!Code20HHHH(F.Dimension())) Message(2, "TenseurQ2geneHHHH::Prod_gauche( const TenseurHHBB & F)");
  TenseurQ2geneHHHH* res = new TenseurQ2geneHHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  Contraction16(F.t, t, res->t);
  return *res;
}

// The first pair comes from this tensor and the last from F, so the result has variance HHBB and
// sits on the HHBB chain; an assignment between HHHH tensors does not free it.
TenseurHHBB& TenseurQ2geneHHHH::operator&&(const TenseurBBBB& F) const
{
  if (!Code20HHHH(F.Dimension())) Message(2, "TenseurQ2geneHHHH::operator && ( const TenseurBBBB & F)");
  TenseurQ2geneHHBB* res = new TenseurQ2geneHHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  Contraction16(t, F.t, res->t);
  return *res;
}

// F supplies the leading BB pair and this tensor the trailing HH pair, which is why F is the left
// operand of the contraction.
TenseurBBHH& TenseurQ2geneHHHH::Prod_gauche(const TenseurBBBB& F) const
{
  if (!Code20HHHH(F.Dimension())) Message(2, "TenseurQ2geneHHHH::Prod_gauche( const TenseurBBBB & F)");
  TenseurQ2geneBBHH* res = new TenseurQ2geneBBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  Contraction16(F.t, t, res->t);
  return *res;
}

namespace {
TenseurHHHH& ProduitStatiqueQ2geneHHHH(int cas, const TenseurHH& a, const TenseurHH& b, const char* nom)
{
  TenseurQ2geneHHHH* res = new TenseurQ2geneHHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  if (!Dim2(a.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(true, nom, true, 2);
  if (!Dim2(b.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(false, nom, true, 2);
  ProduitGeneQ2geneHHHH(cas, a, b, res->t);
  return *res;
}
}  // namespace

TenseurHHHH& TenseurQ2geneHHHH::Prod_tensoriel(const TenseurHH& a, const TenseurHH& b)
{
  return ProduitStatiqueQ2geneHHHH(1, a, b, "TenseurQ2geneHHHH::Prod_tensoriel(const TenseurHH & aHH, const TenseurHH & bHH)");
}

TenseurHHHH& TenseurQ2geneHHHH::Prod_tensoriel_barre(const TenseurHH& a, const TenseurHH& b)
{
  return ProduitStatiqueQ2geneHHHH(2, a, b, "TenseurQ2geneHHHH::Prod_tensoriel_barre(const TenseurHH & aHH, const TenseurHH & bHH)");
}

TenseurHHHH& TenseurQ2geneHHHH::Prod_tensoriel_under_barre(const TenseurHH& a, const TenseurHH& b)
{
  return ProduitStatiqueQ2geneHHHH(3, a, b,
                         "TenseurQ2geneHHHH::Prod_tensoriel_under_barre(const TenseurHH & aHH, const TenseurHH & bHH)");
}

// Averages over the exchanges of i with j and of k with l, so the result is unchanged by either.
// If A(1,2,1,1) = 4 and the rest is 0, R(1,2,1,1) = 0.25 * (4 + 0 + 4 + 0) = 2, and R(2,1,1,1) is
// 2 as well.
TenseurHHHH& TenseurQ2geneHHHH::Symetrise1et2_3et4() const
{
  TenseurQ2geneHHHH* res = new TenseurQ2geneHHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l)
          res->t[Pos16(i, j, k, l)] =
              0.25 * (t[Pos16(i, j, k, l)] + t[Pos16(j, i, k, l)] + t[Pos16(i, j, l, k)] + t[Pos16(j, i, l, k)]);
  return *res;
}

std::ostream& operator<<(std::ostream& sort, const TenseurQ2geneHHHH& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, TenseurQ2geneHHHH& A)
{
  // Tested before Lecture, so a refused target consumes nothing from the stream.
  if (!Code20HHHH(A.Dimension())) A.Message(2, "operator >> (istream & entree, TenseurQ2geneHHHH & A)");
  return A.Lecture(entree);
}
