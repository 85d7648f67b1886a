/*
 * Implements a 2D fourth-order tensor whose 16 components reduce to six stored values, through
 * symmetry within each index pair and between the two pairs. Slot maps indices to storage, and the
 * accessor and both modifiers go through it, so equivalent components cannot drift apart.
 * Operators between tensors of code 206 work slot by slot on t without that mapping. New results
 * are handed to the chain of BBBB or BB temporaries; +=, -= and = free the BBBB chain after using
 * their operand.
 */
#include "tensors/ordre4/TenseurQ2_troisSym_BBBB.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQOutils.h"

using namespace TenseurQOutils;

namespace {
const char* const nomQ2troisSymBBBB = "TenseurQ2_troisSym_BBBB";
using TenseurQ2Outils::Dim2;
bool Code206(int code) { return code == 206 || code == -206; }

// Slot of (i,j,k,l), or -1 when an index is outside 1..2.
int Slot(int i, int j, int k, int l)
{
  // Pairs 11, 22, 12 numbered 0, 1, 2.
  static constexpr int slots[3][3] = {{0, 2, 4}, {2, 1, 5}, {4, 5, 3}};
  // Tested before the table is used, since an index outside 1..2 could otherwise read beyond
  // slots.
  if (i < 1 || i > 2 || j < 1 || j > 2 || k < 1 || k > 2 || l < 1 || l > 2) return -1;
  const int p = i == j ? i - 1 : 2;
  const int q = k == l ? k - 1 : 2;
  // The table is symmetric, which gives the exchange of the two pairs. For (2,1,2,2), p = 2 and q
  // = 1 give slot 5, and (2,2,1,2) gives p = 1, q = 2 and slot 5 again.
  return slots[p][q];
}

// debut must end with an open parenthesis, which is closed here after the four indices.
[[noreturn]] void ErreurIndice(const char* debut, int i, int j, int k, int l, const char* fin)
{
  std::cout << debut << i << "," << j << "," << k << "," << l << ")" << fin << std::flush;
  Sortie(1);
}

// Shared by Change and ChangePlus so that the -1 from Slot never becomes an offset into t.
int SlotModifie(int i, int j, int k, int l, const char* fin)
{
  const int s = Slot(i, j, k, l);
  if (s < 0) ErreurIndice("\n erreur en modification d'une composante de tenseur: (", i, j, k, l, fin);
  return s;
}
}  // namespace

TenseurQ2_troisSym_BBBB::TenseurQ2_troisSym_BBBB() : bloc(NouveauBloc(listdouble6()))
{
  dimension = 206;
  t = bloc->val;
}

TenseurQ2_troisSym_BBBB::TenseurQ2_troisSym_BBBB(const double& x) : TenseurQ2_troisSym_BBBB()
{
  // Every one of the 16 components then reads as x, the shear ones included.
  for (int k = 0; k < 6; ++k) t[k] = x;
}

TenseurQ2_troisSym_BBBB::TenseurQ2_troisSym_BBBB(const double& x1111, const double& x2222,
                                                const double& x1122, const double& x1212,
                                                const double& x1211, const double& x1222)
    : TenseurQ2_troisSym_BBBB()
{
  // This order is the storage order that the slots table, operator&& and Lecture rely on; changing
  // it means changing them together.
  t[0] = x1111; t[1] = x2222; t[2] = x1122; t[3] = x1212; t[4] = x1211; t[5] = x1222;
}

TenseurQ2_troisSym_BBBB::TenseurQ2_troisSym_BBBB(const TenseurBBBB& B) : TenseurBBBB()
{
  dimension = 206;
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  // A 1D source has no index 2: reading its second component (2,2,2,2) stops the run in its
  // own accessor, before a block is taken. Only a source of dimension 2 or 3 answers it.
  if (code == 11 || code == 106) static_cast<void>(B(2, 2, 2, 2));
  // Codes are checked before a block is taken, and 1D sources are not accepted here, unlike in
  // Affectation_trans_dimension.
  if (code != 20 && code != 22 && code != 30 && code != 33 && code != 206 && code != 306)
    Message(2, "TenseurQ2_troisSym_BBBB::TenseurQ2_troisSym_BBBB(const TenseurBBBB & B)");
  bloc = NouveauBloc(listdouble6());
  t = bloc->val;
  // One representative is read per slot. B(2,1,1,1), for instance, is not consulted, so a source
  // lacking these symmetries is represented by the components listed here.
  t[0] = B(1, 1, 1, 1); t[1] = B(2, 2, 2, 2); t[2] = B(1, 1, 2, 2);
  t[3] = B(1, 2, 1, 2); t[4] = B(1, 2, 1, 1); t[5] = B(1, 2, 2, 2);
}

TenseurQ2_troisSym_BBBB::TenseurQ2_troisSym_BBBB(const TenseurQ2_troisSym_BBBB& B)
    : TenseurBBBB(), bloc(NouveauBloc(listdouble6()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 6; ++k) t[k] = B.t[k];
}

TenseurQ2_troisSym_BBBB::~TenseurQ2_troisSym_BBBB() { RendBloc(listdouble6(), bloc); }

TenseurQ2_troisSym_BBBB& TenseurQ2_troisSym_BBBB::operator=(const TenseurQ2_troisSym_BBBB& B)
{
  // The cast leads to the virtual overload, which checks the code and frees the temporaries;
  // without it the call would recurse.
  this->operator=(static_cast<const TenseurBBBB&>(B));
  return *this;
}

void TenseurQ2_troisSym_BBBB::Inita(double x)
{
  for (int k = 0; k < 6; ++k) t[k] = x;
}

TenseurBBBB& TenseurQ2_troisSym_BBBB::operator+(const TenseurBBBB& B) const
{
  if (!Code206(B.Dimension())) Message(2, "TenseurQ2_troisSym_BBBB::operator + ( etc..");
  TenseurQ2_troisSym_BBBB* res = new TenseurQ2_troisSym_BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  // Both operands have the same six-slot layout once the code is accepted, so slots can be added
  // directly.
  for (int k = 0; k < 6; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

void TenseurQ2_troisSym_BBBB::operator+=(const TenseurBBBB& B)
{
  if (!Code206(B.Dimension())) Message(2, "TenseurQ2_troisSym_BBBB::operator += ( etc..");
  for (int k = 0; k < 6; ++k) t[k] += B.t[k];
  // Must stay after the loop, because B may be a temporary that this call destroys.
  LesMaillonsBBBB::Libere();
}

TenseurBBBB& TenseurQ2_troisSym_BBBB::operator-() const
{
  TenseurQ2_troisSym_BBBB* res = new TenseurQ2_troisSym_BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = -t[k];
  return *res;
}

TenseurBBBB& TenseurQ2_troisSym_BBBB::operator-(const TenseurBBBB& B) const
{
  if (!Code206(B.Dimension())) Message(2, "TenseurQ2_troisSym_BBBB::operator - ( etc..");
  TenseurQ2_troisSym_BBBB* res = new TenseurQ2_troisSym_BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

void TenseurQ2_troisSym_BBBB::operator-=(const TenseurBBBB& B)
{
  if (!Code206(B.Dimension())) Message(2, "TenseurQ2_troisSym_BBBB::operator -= ( etc..");
  for (int k = 0; k < 6; ++k) t[k] -= B.t[k];
  LesMaillonsBBBB::Libere();
}

TenseurBBBB& TenseurQ2_troisSym_BBBB::operator=(const TenseurBBBB& B)
{
  if (!Code206(B.Dimension())) Message(2, "TenseurQ2_troisSym_BBBB::operator = ( etc..");
  // Self-assignment skips only the copy; the chain below is freed in either case.
  if (&B != this)
    for (int k = 0; k < 6; ++k) t[k] = B.t[k];
  LesMaillonsBBBB::Libere();
  return *this;
}

TenseurBBBB& TenseurQ2_troisSym_BBBB::operator*(const double& s) const
{
  TenseurQ2_troisSym_BBBB* res = new TenseurQ2_troisSym_BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = t[k] * s;
  return *res;
}

void TenseurQ2_troisSym_BBBB::operator*=(const double& s)
{
  for (int k = 0; k < 6; ++k) t[k] *= s;
}

TenseurBBBB& TenseurQ2_troisSym_BBBB::operator/(const double& s) const
{
  TenseurQ2_troisSym_BBBB* res = new TenseurQ2_troisSym_BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, "\n TenseurQ2_troisSym_BBBB::operator / ( const double & b) ");
  for (int k = 0; k < 6; ++k) res->t[k] = t[k] / s;
  return *res;
}

void TenseurQ2_troisSym_BBBB::operator/=(const double& s)
{
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, "\n TenseurQ2_troisSym_BBBB::operator /= ( const double & b) ");
  for (int k = 0; k < 6; ++k) t[k] /= s;
}

TenseurBB& TenseurQ2_troisSym_BBBB::operator&&(const TenseurHH& b) const
{
  if (!Dim2(b.Dimension())) Message(2, "TenseurQ2_troisSym_BBBB::operator && ( const TenseurBB & aHH)");
  Tenseur2BB* res = new Tenseur2BB;
  LesMaillonsBB::NouveauMaillon(res);
  // An off-diagonal pair stands for both of its orders.
  const double b12 = b.Dimension() == 2 ? 2. * b(1, 2) : b(1, 2) + b(2, 1);
  res->Coor(1, 1) = t[0] * b(1, 1) + t[2] * b(2, 2) + t[4] * b12;
  res->Coor(2, 2) = t[2] * b(1, 1) + t[1] * b(2, 2) + t[5] * b12;
  // Row 12 of the contraction: slots 4, 5 and 3 hold (1,2,1,1), (1,2,2,2) and (1,2,1,2). The
  // factor for both orders is already in b12, so t[3] is not doubled again.
  res->Coor(2, 1) = t[4] * b(1, 1) + t[5] * b(2, 2) + t[3] * b12;
  return *res;
}

TenseurBBBB& TenseurQ2_troisSym_BBBB::Transpose1et2avec3et4() const
{
  // Exchanging the pairs leaves this tensor unchanged, so a copy is enough. It is a separate
  // temporary, so modifying it does not affect the original.
  TenseurQ2_troisSym_BBBB* res = new TenseurQ2_troisSym_BBBB(*this);
  LesMaillonsBBBB::NouveauMaillon(res);
  return *res;
}

void TenseurQ2_troisSym_BBBB::Affectation_trans_dimension(const TenseurBBBB& B, bool plusZero)
{
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  int n = 0;
  switch (code) {
    case 10: case 11: case 106: n = 1; break;
    case 22: case 30: case 33: case 206: case 306: n = 2; break;
    default: Message(2, TexteTransDimension(code, nomQ2troisSymBBBB));
  }
  // This matters for 1D sources, where only slot 0 is written below; without it the other five
  // slots keep their former values. For n = 2 all six are rewritten anyway.
  if (plusZero) Inita(0.);
  // With n = 2, sixteen writes fall on six slots and the last one stays. Slot 5 receives
  // (1,2,2,2), (2,1,2,2), (2,2,1,2) and finally (2,2,2,1), so that last value is kept if the
  // source's components differ.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      for (int k = 1; k <= n; ++k)
        for (int l = 1; l <= n; ++l) Change(i, j, k, l, B(i, j, k, l));
}

int TenseurQ2_troisSym_BBBB::operator==(const TenseurBBBB& B) const
{
  if (!Code206(B.Dimension())) Message(2, "TenseurQ2_troisSym_BBBB::operator == ( etc..");
  return Egaux(t, B.t, 6);
}

void TenseurQ2_troisSym_BBBB::Change(int i, int j, int k, int l, const double& val)
{
  // One write changes all equivalent components: after Change(2,1,1,1,7.), (1,1,1,2) also reads 7.
  t[SlotModifie(i, j, k, l, "\n TenseurQ2_troisSym_BBBB::Change (int i, int j, int k, int l, const double& val) ")] = val;
}

void TenseurQ2_troisSym_BBBB::ChangePlus(int i, int j, int k, int l, const double& val)
{
  // Equivalent indices accumulate in one slot. Adding 1 at each of (1,1,1,2), (1,1,2,1), (1,2,1,1)
  // and (2,1,1,1) raises t[4] by 4, so a loop over all indices counts shear terms several times.
  t[SlotModifie(i, j, k, l, "\n TenseurQ2_troisSym_BBBB::ChangePlus (int i, int j, int k, int l, const double& val) ")] += val;
}

double TenseurQ2_troisSym_BBBB::operator()(int i, int j, int k, int l) const
{
  const int s = Slot(i, j, k, l);
  if (s < 0)
    ErreurIndice("\n erreur en acces lecture d'une composante de tenseur: (", i, j, k, l,
                 "\n double  TenseurQ2_troisSym_BBBB::operator () (int i, int j, int k, int l) const");
  return t[s];
}

double TenseurQ2_troisSym_BBBB::MaxiComposante() const { return MaxiAbsQ(t, 6); }

std::istream& TenseurQ2_troisSym_BBBB::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, nomQ2troisSymBBBB);
  // Values are expected in storage order: 1111, 2222, 1122, 1212, 1211, 1222.
  for (int k = 0; k < 6; ++k) entree >> t[k];
  return entree;
}

std::ostream& TenseurQ2_troisSym_BBBB::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, nomQ2troisSymBBBB, t, 6);
  return sort;
}

TenseurBB& TenseurQ2_troisSym_BBBB::Prod_gauche(const TenseurHH& b) const
{
  // Contracting on the left or on the right gives the same result because the two index pairs can
  // be exchanged, so the code check and the shear handling are those of &&.
  return this->operator&&(b);
}

std::ostream& operator<<(std::ostream& sort, const TenseurQ2_troisSym_BBBB& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, TenseurQ2_troisSym_BBBB& A)
{
  if (!Code206(A.Dimension())) A.Message(2, "operator >> (istream & entree, TenseurQ2_troisSym_BBBB & A)");
  return A.Lecture(entree);
}
