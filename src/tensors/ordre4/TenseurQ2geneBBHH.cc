/*
 * Stores the 16 components of a two-dimensional tensor A_ij^kl in a block taken from
 * listdouble16() and computes on them through the pointer t. Constructors take a block and the
 * destructor gives it back, so two tensors do not share storage. Operators that return a new
 * tensor by reference register it in the LesMaillons list of the result's variance, which owns it
 * from then on; =, += and -= release the BBHH list once they have read their operand. Fourth-order
 * operands of a base type are tested for code 20 or -20 before their t is read directly.
 */
#include "tensors/ordre4/TenseurQ2geneBBHH.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre4/TenseurQ2geneBBBB.h"
#include "tensors/ordre4/TenseurQ2geneHHHH.h"
#include "tensors/ordre4/TenseurQ2geneHHBB.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQOutils.h"

using namespace TenseurQOutils;
using namespace TenseurQ2Outils;

namespace {
// Passed to both EcritQ and LitEnteteQ, so the written text and the reader rely on one and the
// same name.
const char* const nomQ2geneBBHH = "TenseurQ2geneBBHH";
// The sign of the code is ignored. A true result is what allows the callers to read 16 values
// straight from the operand's t.
bool Code20BBHH(int code) { return code == 20 || code == -20; }

// Stops the run when an index is outside 1..2: the position would leave the block.
inline void IndicesQ2geneBBHH(int i, int j, int k, int l, const char* operation)
{
  // Each index is tested, not the final position, because a bad index can still land inside the
  // block: (1,1,3,1) gives 2*(3-1) = 4, which is the place of (1,2,1,1).
  if (i < 1 || i > 2 || j < 1 || j > 2 || k < 1 || k > 2 || l < 1 || l > 2)
    ErreurIndiceQ(i, j, k, l, operation);
}

// Fills t with a(i,j) b(k,l), overwriting what was there; t must have room for 16 values. For
// example a(2,1) = 3 and b(1,2) = 5 put 15 at position 8 + 1 = 9. As a template it serves both the
// base-class operands and the concrete 2D pair.
template <class TA, class TB>
void ProduitQ2geneBBHH(const TA& a, const TB& b, double* t)
{
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) t[Pos16(i, j, k, l)] = a(i, j) * b(k, l);
}


}  // namespace

// The other constructors that delegate here get the code, the block and t in one step, and then
// need only fill the values.
TenseurQ2geneBBHH::TenseurQ2geneBBHH() : bloc(NouveauBloc(listdouble16()))
{
  dimension = 20;
  t = bloc->val;
}

TenseurQ2geneBBHH::TenseurQ2geneBBHH(double v) : TenseurQ2geneBBHH()
{
  for (int k = 0; k < 16; ++k) t[k] = v;
}

// Does not delegate to the default constructor: the operands are tested first and the block is
// taken afterwards, so nothing is held if Message leaves by an exception, a case where the
// destructor would not run.
TenseurQ2geneBBHH::TenseurQ2geneBBHH(const TenseurBB& a, const TenseurHH& b) : TenseurBBHH()
{
  dimension = 20;
  const char* fin = "TenseurQ2geneBBHH::TenseurQ2geneBBHH(bool normal, const"
                    " TenseurBB & aBB, const TenseurHH & bHH);";
  if (!Dim2(a.Dimension()))
    Message(2, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + fin);
  if (!Dim2(b.Dimension()))
    Message(2, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + fin);
  bloc = NouveauBloc(listdouble16());
  t = bloc->val;
  ProduitQ2geneBBHH(a, b, t);
}

// The operand types already fix the dimension, so there is no Dimension() test. The body lives in
// this source file, hence the explicit instantiation below that makes it available to other
// translation units.
template <class TB, class TH, class>
TenseurQ2geneBBHH::TenseurQ2geneBBHH(const TB& a, const TH& b) : TenseurQ2geneBBHH()
{
  ProduitQ2geneBBHH(a, b, t);
}

// The one type the template accepts.
template TenseurQ2geneBBHH::TenseurQ2geneBBHH(const Tenseur2BB& a, const Tenseur2HH& b);

// Keeps the sign of B's code, so a copy of a tensor of code -20 is itself of code -20. The code is
// tested before 16 values are read from B.t.
TenseurQ2geneBBHH::TenseurQ2geneBBHH(const TenseurBBHH& B) : TenseurBBHH()
{
  dimension = B.Dimension();
  if (!Code20BBHH(B.Dimension())) {
    std::cout << "\n erreur de dimension, elle devrait etre = 20 "
              << "\n TenseurQ2geneBBHH::TenseurQ2geneBBHH ( TenseurBBHH &) " << std::endl;
    Sortie(1);
  }
  bloc = NouveauBloc(listdouble16());
  t = bloc->val;
  for (int k = 0; k < 16; ++k) t[k] = B.t[k];
}

// Takes a new block instead of copying bloc and t; sharing them would make both destructors return
// the same block.
TenseurQ2geneBBHH::TenseurQ2geneBBHH(const TenseurQ2geneBBHH& B) : TenseurBBHH(), bloc(NouveauBloc(listdouble16()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 16; ++k) t[k] = B.t[k];
}

TenseurQ2geneBBHH::~TenseurQ2geneBBHH() { RendBloc(listdouble16(), bloc); }

// Must be written out: the implicit version would copy bloc and t, leaving two tensors on one
// block.
TenseurQ2geneBBHH& TenseurQ2geneBBHH::operator=(const TenseurQ2geneBBHH& B)
{
  // The cast selects the base-class overload; without it this operator would call itself without
  // end.
  this->operator=(static_cast<const TenseurBBHH&>(B));
  return *this;
}

void TenseurQ2geneBBHH::Inita(double v)
{
  for (int k = 0; k < 16; ++k) t[k] = v;
}

TenseurBBHH& TenseurQ2geneBBHH::operator+(const TenseurBBHH& B) const
{
  if (!Code20BBHH(B.Dimension())) Message(2, "TenseurQ2geneBBHH::operator + ( etc..");
  TenseurQ2geneBBHH* res = new TenseurQ2geneBBHH;
  // The result is registered before it is filled, so the list already owns it and the caller must
  // not delete it.
  LesMaillonsBBHH::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

void TenseurQ2geneBBHH::operator+=(const TenseurBBHH& B)
{
  if (!Code20BBHH(B.Dimension())) Message(2, "TenseurQ2geneBBHH::operator += ( etc..");
  for (int k = 0; k < 16; ++k) t[k] += B.t[k];
  // Comes after the loop because B may itself be a temporary of this list, as in A += C + D.
  // References to BBHH temporaries kept from earlier are no longer valid after this.
  LesMaillonsBBHH::Libere();
}

TenseurBBHH& TenseurQ2geneBBHH::operator-() const
{
  TenseurQ2geneBBHH* res = new TenseurQ2geneBBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = -t[k];
  return *res;
}

TenseurBBHH& TenseurQ2geneBBHH::operator-(const TenseurBBHH& B) const
{
  if (!Code20BBHH(B.Dimension())) Message(2, "TenseurQ2geneBBHH::operator - ( etc..");
  TenseurQ2geneBBHH* res = new TenseurQ2geneBBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

void TenseurQ2geneBBHH::operator-=(const TenseurBBHH& B)
{
  if (!Code20BBHH(B.Dimension())) Message(2, "TenseurQ2geneBBHH::operator -= ( etc..");
  for (int k = 0; k < 16; ++k) t[k] -= B.t[k];
  LesMaillonsBBHH::Libere();
}

// The dimension of the target is left as it is, even if B has the opposite sign of code.
TenseurBBHH& TenseurQ2geneBBHH::operator=(const TenseurBBHH& B)
{
  if (!Code20BBHH(B.Dimension())) Message(2, "TenseurQ2geneBBHH::operator = ( etc..");
  if (&B != this)
    for (int k = 0; k < 16; ++k) t[k] = B.t[k];
  // Done even for self-assignment, so the temporaries of the expression are released in that case
  // too.
  LesMaillonsBBHH::Libere();
  return *this;
}

TenseurBBHH& TenseurQ2geneBBHH::operator*(const double& s) const
{
  TenseurQ2geneBBHH* res = new TenseurQ2geneBBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] * s;
  return *res;
}

// Unlike += and -=, scaling in place does not release the temporaries, since it has no tensor
// operand.
void TenseurQ2geneBBHH::operator*=(const double& s)
{
  for (int k = 0; k < 16; ++k) t[k] *= s;
}

TenseurBBHH& TenseurQ2geneBBHH::operator/(const double& s) const
{
  TenseurQ2geneBBHH* res = new TenseurQ2geneBBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  // Compares the absolute value, so a tiny negative divisor is caught as well as a tiny positive
  // one.
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, "\n TenseurQ2geneBBHH::operator / ( const double & b) ");
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] / s;
  return *res;
}

void TenseurQ2geneBBHH::operator/=(const double& s)
{
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, "\n TenseurQ2geneBBHH::operator /= ( const double & b) ");
  for (int k = 0; k < 16; ++k) t[k] /= s;
}

// Computes R_ij as the sum over k and l of A_ij^kl b_kl. The sums build up with += on the new
// tensor, so they rely on Tenseur2BB starting from zero.
TenseurBB& TenseurQ2geneBBHH::operator&&(const TenseurBB& b) const
{
  if (!Dim2(b.Dimension())) Message(2, "TenseurQ2geneBBHH::operator && ( const TenseurBB & aBB)");
  Tenseur2BB* res = new Tenseur2BB;
  LesMaillonsBB::NouveauMaillon(res);
  // With j <= i the passes are (1,1), (2,1) and (2,2). The components A(1,2,k,l) are therefore not
  // read: the symmetric result takes its 12 value from the (2,1) sums.
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) res->Coor(i, j) += t[Pos16(i, j, k, l)] * b(k, l);
  return *res;
}

// Swaps the index pairs, R^kl_ij = A_ij^kl: the value at (1,1,1,2), position 1, moves to
// (1,2,1,1), position 4. The result belongs to the HHBB list, so a BBHH assignment does not
// release it.
TenseurHHBB& TenseurQ2geneBBHH::Transpose1et2avec3et4() const
{
  TenseurQ2geneHHBB* res = new TenseurQ2geneHHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) res->t[Pos16(k, l, i, j)] = t[Pos16(i, j, k, l)];
  return *res;
}

// Copies from a tensor whose code may differ from 20. B is read through its index accessor, not
// through t, so its storage layout does not matter. Unlike operator=, this releases no
// temporaries.
void TenseurQ2geneBBHH::Affectation_trans_dimension(const TenseurBBHH& B, bool plusZero)
{
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  switch (code) {
    case 10: case 11: case 106:
      // Without plusZero the 15 other components keep their former values.
      if (plusZero) Inita(0.);
      t[0] = B(1, 1, 1, 1);
      break;
    case 20: case 22: case 206: case 30: case 33: case 306:
      // The 16 components are all overwritten here, so plusZero has no effect in this branch.
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
          for (int k = 1; k <= 2; ++k)
            for (int l = 1; l <= 2; ++l) t[Pos16(i, j, k, l)] = B(i, j, k, l);
      break;
    default:
      Message(2, TexteTransDimension(code, nomQ2geneBBHH));
  }
}

int TenseurQ2geneBBHH::operator==(const TenseurBBHH& B) const
{
  if (!Code20BBHH(B.Dimension())) Message(2, "TenseurQ2geneBBHH::operator == ( etc..");
  return Egaux(t, B.t, 16);
}

// Sets one component and no symmetric partner: Change(1,2,1,1,v) writes position 4 and leaves
// (2,1,1,1), position 8, alone.
void TenseurQ2geneBBHH::Change(int i, int j, int k, int l, const double& val)
{
  IndicesQ2geneBBHH(i, j, k, l, "TenseurQ2geneBBHH::Change(int i, int j, int k, int l, const double& val)");
  t[Pos16(i, j, k, l)] = val;
}

void TenseurQ2geneBBHH::ChangePlus(int i, int j, int k, int l, const double& val)
{
  IndicesQ2geneBBHH(i, j, k, l, "TenseurQ2geneBBHH::ChangePlus(int i, int j, int k, int l, const double& val)");
  t[Pos16(i, j, k, l)] += val;
}

double TenseurQ2geneBBHH::operator()(int i, int j, int k, int l) const
{
  IndicesQ2geneBBHH(i, j, k, l, "TenseurQ2geneBBHH::operator () (int i, int j, int k, int l) const");
  return t[Pos16(i, j, k, l)];
}

double TenseurQ2geneBBHH::MaxiComposante() const { return MaxiAbsQ(t, 16); }

// After the header, the 16 values are expected in storage order, with l varying fastest: 1111,
// 1112, 1121, 1122, 1211 and so on.
std::istream& TenseurQ2geneBBHH::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, nomQ2geneBBHH);
  for (int k = 0; k < 16; ++k) entree >> t[k];
  return entree;
}

std::ostream& TenseurQ2geneBBHH::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, nomQ2geneBBHH, t, 16);
  return sort;
}

// Contracts b with the first index pair, R^ij = sum of b^kl A_kl^ij, whereas && works on the
// second pair. Again the result is symmetric and its off-diagonal value comes from A(k,l,2,1).
TenseurHH& TenseurQ2geneBBHH::Prod_gauche(const TenseurHH& b) const
{
  if (!Dim2(b.Dimension())) Message(2, "TenseurQ2geneBBHH::Prod_gauche( const TenseurHH & F)");
  Tenseur2HH* res = new Tenseur2HH;
  LesMaillonsHH::NouveauMaillon(res);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) res->Coor(i, j) += b(k, l) * t[Pos16(k, l, i, j)];
  return *res;
}

// The upper pair of this tensor meets the first lower pair of F, which leaves four lower indices;
// the result goes to the BBBB list.
TenseurBBBB& TenseurQ2geneBBHH::operator&&(const TenseurBBBB& F) const
{
  if (!Code20BBHH(F.Dimension())) Message(2, "TenseurQ2geneBBHH::operator && ( const TenseurBBBB & F)");
  TenseurQ2geneBBBB* res = new TenseurQ2geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  Contraction16EnOrdre(t, F.t, res->t);
  return *res;
}

TenseurBBHH& TenseurQ2geneBBHH::operator&&(const TenseurBBHH& F) const
{
  if (!Code20BBHH(F.Dimension())) Message(2, "TenseurQ2geneBBHH::operator && ( const TenseurBBHH & F)");
  TenseurQ2geneBBHH* res = new TenseurQ2geneBBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  Contraction16EnOrdre(t, F.t, res->t);
  return *res;
}

// F is the left factor here and this tensor the right one. Prod_gauche and && use different
// contraction helpers, so one should not be rewritten as the other without comparing the helpers'
// summation order.
TenseurBBHH& TenseurQ2geneBBHH::Prod_gauche(const TenseurBBHH& F) const
{
  if (!Code20BBHH(F.Dimension())) Message(2, "TenseurQ2geneBBHH::Prod_gauche( const TenseurBBHH & F)");
  TenseurQ2geneBBHH* res = new TenseurQ2geneBBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  Contraction16(F.t, t, res->t);
  return *res;
}

// F supplies the first pair of the result and this tensor the second, both upper, hence a result
// of variance HHHH.
TenseurHHHH& TenseurQ2geneBBHH::Prod_gauche(const TenseurHHHH& F) const
{
  if (!Code20BBHH(F.Dimension())) Message(2, "TenseurQ2geneBBHH::Prod_gauche( const TenseurHHHH & F)");
  TenseurQ2geneHHHH* res = new TenseurQ2geneHHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  Contraction16(F.t, t, res->t);
  return *res;
}

// Same product as the constructor from two tensors, but delivered as a temporary owned by the BBHH
// list.
TenseurBBHH& TenseurQ2geneBBHH::Prod_tensoriel(const TenseurBB& a, const TenseurHH& b)
{
  TenseurQ2geneBBHH* res = new TenseurQ2geneBBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  const char* nom_produit = "TenseurQ2geneBBHH::Prod_tensoriel(const TenseurBB & aBB, const TenseurHH & bHH)";
  // The flag tells which operand failed the dimension test: true for the first, false for the
  // second.
  if (!Dim2(a.Dimension())) ProduitNonSymetrique(true, nom_produit);
  if (!Dim2(b.Dimension())) ProduitNonSymetrique(false, nom_produit);
  ProduitQ2geneBBHH(a, b, res->t);
  return *res;
}

std::ostream& operator<<(std::ostream& sort, const TenseurQ2geneBBHH& A) { return A.Ecriture(sort); }

// The code is tested before reading because Lecture writes 16 values into the existing block.
std::istream& operator>>(std::istream& entree, TenseurQ2geneBBHH& A)
{
  if (!Code20BBHH(A.Dimension())) A.Message(2, "operator >> (istream & entree, TenseurQ2geneBBHH & A)");
  return A.Lecture(entree);
}
