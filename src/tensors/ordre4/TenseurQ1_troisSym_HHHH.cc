/*
 * Implements the 1D tensor of variance HHHH, whose whole content is the double t[0] inside a block
 * borrowed from the listdouble1 pool. Results of +, -, * and / are heap objects registered in
 * LesMaillonsHHHH, so callers hold references and never delete them. Assigning operators finish by
 * emptying that chain, which ends the life of every such result. Contraction with a BB tensor
 * gives an HH tensor, registered in the separate LesMaillonsHH chain. Operators that combine two
 * HHHH tensors demand code 106 on the operand; conversion from other codes has its own constructor
 * and method.
 */
#include "tensors/ordre4/TenseurQ1_troisSym_HHHH.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQOutils.h"

using namespace TenseurQOutils;

namespace {
const char* const nomQ1troisSymHHHH = "TenseurQ1_troisSym_HHHH";
using TenseurQ2Outils::Dim1;
bool Code106HHHH(int code) { return code == 106 || code == -106; }

// Stops the run unless (i,j,k,l) = (1,1,1,1).
void IndicesQ1troisSymHHHH(int i, int j, int k, int l, const char* fin)
{
  // Valid requests leave here. Others, such as (1,2,1,1), print the indices and the text in fin,
  // which names the calling method, and flush it before Sortie is called.
  if (i == 1 && j == 1 && k == 1 && l == 1) return;
  std::cout << "\n erreur d'adressage de composante d'un tenseur 1D, demande de (" << i << "," << j
            << "," << k << "," << l << ")" << fin << std::flush;
  Sortie(1);
}
}  // namespace

TenseurQ1_troisSym_HHHH::TenseurQ1_troisSym_HHHH() : bloc(NouveauBloc(listdouble1()))
{
  dimension = 106;
  t = bloc->val;
}

// Delegating first guarantees that the block exists and t points to it before the value is stored.
TenseurQ1_troisSym_HHHH::TenseurQ1_troisSym_HHHH(const double& x) : TenseurQ1_troisSym_HHHH()
{
  t[0] = x;
}

TenseurQ1_troisSym_HHHH::TenseurQ1_troisSym_HHHH(const TenseurHHHH& B) : TenseurHHHH()
{
  dimension = 106;
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  switch (code) {
    case 10: case 11: case 20: case 22: case 30: case 33: case 106: case 206: case 306: break;
    default: Message(1, "TenseurQ1_troisSym_HHHH::TenseurQ1_troisSym_HHHH(const TenseurHHHH & B)");
  }
  // No block is requested until the operand's code has gone through the switch above.
  bloc = NouveauBloc(listdouble1());
  t = bloc->val;
  // The index operator of B finds the component whatever B's storage is; for a 2D or 3D tensor the
  // other components are dropped.
  t[0] = B(1, 1, 1, 1);
}

TenseurQ1_troisSym_HHHH::TenseurQ1_troisSym_HHHH(const TenseurQ1_troisSym_HHHH& B)
    : TenseurHHHH(), bloc(NouveauBloc(listdouble1()))
{
  // Copies the code rather than writing 106, so a copy of a tensor with code -106 keeps its sign.
  dimension = B.dimension;
  t = bloc->val;
  t[0] = B.t[0];
}

// The block must return to the list it came from, listdouble1. After this t points to storage the
// object no longer owns.
TenseurQ1_troisSym_HHHH::~TenseurQ1_troisSym_HHHH() { RendBloc(listdouble1(), bloc); }

TenseurQ1_troisSym_HHHH& TenseurQ1_troisSym_HHHH::operator=(const TenseurQ1_troisSym_HHHH& B)
{
  // Sends same-type assignment through the checked overload. The implicit operator would copy bloc
  // and t instead of the value, leaving two owners of one block.
  this->operator=(static_cast<const TenseurHHHH&>(B));
  return *this;
}

void TenseurQ1_troisSym_HHHH::Inita(double x) { t[0] = x; }

TenseurHHHH& TenseurQ1_troisSym_HHHH::operator+(const TenseurHHHH& B) const
{
  if (!Code106HHHH(B.Dimension())) Message(1, "TenseurQ1_troisSym_HHHH::operator + ( etc..");
  TenseurQ1_troisSym_HHHH* res = new TenseurQ1_troisSym_HHHH(t[0] + B.t[0]);
  LesMaillonsHHHH::NouveauMaillon(res);
  return *res;
}

void TenseurQ1_troisSym_HHHH::operator+=(const TenseurHHHH& B)
{
  if (!Code106HHHH(B.Dimension())) Message(1, "TenseurQ1_troisSym_HHHH::operator += ( etc..");
  // In a += b + c the sum b + c is a temporary of this chain, so its value has to be added before
  // Libere destroys it.
  t[0] += B.t[0];
  LesMaillonsHHHH::Libere();
}

TenseurHHHH& TenseurQ1_troisSym_HHHH::operator-() const
{
  TenseurQ1_troisSym_HHHH* res = new TenseurQ1_troisSym_HHHH(-t[0]);
  LesMaillonsHHHH::NouveauMaillon(res);
  return *res;
}

TenseurHHHH& TenseurQ1_troisSym_HHHH::operator-(const TenseurHHHH& B) const
{
  if (!Code106HHHH(B.Dimension())) Message(1, "TenseurQ1_troisSym_HHHH::operator - ( etc..");
  // With t[0] = 5 and B.t[0] = 2 the temporary holds 3; this tensor and B are left as they were.
  TenseurQ1_troisSym_HHHH* res = new TenseurQ1_troisSym_HHHH(t[0] - B.t[0]);
  LesMaillonsHHHH::NouveauMaillon(res);
  return *res;
}

void TenseurQ1_troisSym_HHHH::operator-=(const TenseurHHHH& B)
{
  if (!Code106HHHH(B.Dimension())) Message(1, "TenseurQ1_troisSym_HHHH::operator -= ( etc..");
  t[0] -= B.t[0];
  LesMaillonsHHHH::Libere();
}

TenseurHHHH& TenseurQ1_troisSym_HHHH::operator=(const TenseurHHHH& B)
{
  if (!Code106HHHH(B.Dimension())) Message(1, "TenseurQ1_troisSym_HHHH::operator = ( etc..");
  t[0] = B.t[0];
  // References kept from earlier HHHH expressions are invalid after this, not only B. Only a
  // tensor outside the chain can be the target, since *this is still returned below.
  LesMaillonsHHHH::Libere();
  return *this;
}

TenseurHHHH& TenseurQ1_troisSym_HHHH::operator*(const double& s) const
{
  // The expression r * A also ends here, because the free operator swaps its operands.
  TenseurQ1_troisSym_HHHH* res = new TenseurQ1_troisSym_HHHH(t[0] * s);
  LesMaillonsHHHH::NouveauMaillon(res);
  return *res;
}

// Works in place, creates no temporary and, unlike += and -=, leaves the chain alone.
void TenseurQ1_troisSym_HHHH::operator*=(const double& s) { t[0] *= s; }

TenseurHHHH& TenseurQ1_troisSym_HHHH::operator/(const double& s) const
{
  TenseurQ1_troisSym_HHHH* res = new TenseurQ1_troisSym_HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  // Registration comes first, so the chain already owns res if the helper does not return. A
  // negative divisor is judged by its size: -4 is tested as 4.
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, "\n TenseurQ1_troisSym_HHHH::operator / ( const double & b) ");
  res->t[0] = t[0] / s;
  return *res;
}

void TenseurQ1_troisSym_HHHH::operator/=(const double& s)
{
  // Tested before t[0] is overwritten, since the old value is lost after the division.
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, "\n TenseurQ1_troisSym_HHHH::operator /= ( const double & b) ");
  t[0] /= s;
}

TenseurHH& TenseurQ1_troisSym_HHHH::operator&&(const TenseurBB& b) const
{
  if (!Dim1(b.Dimension())) Message(1, "TenseurQ1_troisSym_HHHH::operator && ( const TenseurBB & aBB)");
  Tenseur1HH* res = new Tenseur1HH;
  LesMaillonsHH::NouveauMaillon(res);
  // The double contraction reduces to one product: 4 with b(1,1) = 0.5 gives 2. The result
  // outlives an emptying of the HHHH chain.
  res->Coor(1, 1) = t[0] * b(1, 1);
  return *res;
}

TenseurHHHH& TenseurQ1_troisSym_HHHH::Transpose1et2avec3et4() const
{
  // The transpose equals the tensor itself, yet a separate object is returned, so changing the
  // result does not touch the original.
  TenseurQ1_troisSym_HHHH* res = new TenseurQ1_troisSym_HHHH(*this);
  LesMaillonsHHHH::NouveauMaillon(res);
  return *res;
}

void TenseurQ1_troisSym_HHHH::Affectation_trans_dimension(const TenseurHHHH& B, bool)
{
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  switch (code) {
    case 10: case 11: case 22: case 30: case 33: case 106: case 206: case 306: break;
    default: Message(1, TexteTransDimension(code, nomQ1troisSymHHHH));
  }
  // Only the value changes: the target keeps its own code, and the HHHH chain is not emptied, so a
  // temporary B remains usable.
  t[0] = B(1, 1, 1, 1);
}

int TenseurQ1_troisSym_HHHH::operator==(const TenseurHHHH& B) const
{
  if (!Code106HHHH(B.Dimension())) Message(1, "TenseurQ1_troisSym_HHHH::operator == ( etc..");
  return Egaux(t, B.t, 1);
}

void TenseurQ1_troisSym_HHHH::Change(int i, int j, int k, int l, const double& val)
{
  IndicesQ1troisSymHHHH(i, j, k, l, "\n void TenseurQ1_troisSym_HHHH::Change (int i, int j, int k, int l, const double& val) ");
  t[0] = val;
}

void TenseurQ1_troisSym_HHHH::ChangePlus(int i, int j, int k, int l, const double& val)
{
  IndicesQ1troisSymHHHH(i, j, k, l, "\n void TenseurQ1_troisSym_HHHH::ChangePlus (int i, int j, int k, int l, const double& val) ");
  t[0] += val;
}

double TenseurQ1_troisSym_HHHH::operator()(int i, int j, int k, int l) const
{
  IndicesQ1troisSymHHHH(i, j, k, l, "\n double  TenseurQ1_troisSym_HHHH::operator () (int i, int j, int k, int l) const ");
  return t[0];
}

double TenseurQ1_troisSym_HHHH::MaxiComposante() const { return MaxiAbsQ(t, 1); }

std::istream& TenseurQ1_troisSym_HHHH::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, nomQ1troisSymHHHH);
  // Extraction follows the header step. A parse error shows only in the state of the returned
  // stream.
  entree >> t[0];
  return entree;
}

std::ostream& TenseurQ1_troisSym_HHHH::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, nomQ1troisSymHHHH, t, 1);
  return sort;
}

TenseurHH& TenseurQ1_troisSym_HHHH::Prod_gauche(const TenseurBB& b) const
{
  // Serves b && A, which the free operator turns into A.Prod_gauche(b). Left and right products
  // agree because 1111 is the only component.
  return this->operator&&(b);
}

std::ostream& operator<<(std::ostream& sort, const TenseurQ1_troisSym_HHHH& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, TenseurQ1_troisSym_HHHH& A)
{
  // The code test comes before Lecture, so it runs before any input is consumed.
  if (!Code106HHHH(A.Dimension())) A.Message(1, "operator >> (istream & entree, TenseurQ1_troisSym_HHHH & A)");
  return A.Lecture(entree);
}
