/*
 * Implements a three-dimensional HHHH tensor that stores 21 values instead of 81, since quadruples
 * (i,j,k,l) that differ by swapping i with j, k with l or the two pairs share one slot. Indexed
 * access goes through the map returned by cdex(), while arithmetic runs straight over the slots
 * and so requires operands of code 306 or -306. Operators that build a new result register it with
 * LesMaillonsHHHH, or with LesMaillonsHH for a second-order one. The assignments =, += and -= end
 * by freeing the registered fourth-order temporaries, so a reference kept from an earlier
 * expression is dead after them.
 */
#include "tensors/ordre4/TenseurQ3_troisSym_HHHH.h"

#include <iostream>

#include "containers/Tableau4.h"
#include "frame/ConstMath.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/TenseurQOutils.h"

using namespace TenseurQOutils;

// Reduces each index pair to a number from 0 to 5, then lets the two numbers select the slot. Both
// tables are symmetric, which is what makes swapped indices meet in one slot; an edit must keep
// that and stay in step with quadruplesQ3troisSymHHHH.
class TenseurQ3_troisSym_HHHH::ChangementIndex
{
 public:
  ChangementIndex() : odVect(3)
  {
    // Slot (from 0) of two index pairs numbered 11, 22, 33, 12, 13, 23.
    static constexpr int slots[6][6] = {{0, 3, 4, 6, 9, 12},   {3, 1, 5, 7, 10, 13},
                                        {4, 5, 2, 8, 11, 14},  {6, 7, 8, 15, 18, 19},
                                        {9, 10, 11, 18, 16, 20}, {12, 13, 14, 19, 20, 17}};
    static constexpr int paire[3][3] = {{0, 3, 4}, {3, 1, 5}, {4, 5, 2}};
    // For (2,1,3,3), paire gives 3 and 2, slots[3][2] is 8 and 9 is stored; (3,3,1,2) reads
    // slots[2][3], which is also 8.
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        for (int k = 1; k <= 3; ++k)
          for (int l = 1; l <= 3; ++l)
            odVect(i, j, k, l) = slots[paire[i - 1][j - 1]][paire[k - 1][l - 1]] + 1;
  }

  Tableau4<int> odVect;  // slot from 1 of (i,j,k,l); tests its indices
};

namespace {
const char* const nomQ3troisSymHHHH = "TenseurQ3_troisSym_HHHH";
bool Code306HHHH(int code) { return code == 306 || code == -306; }

// The quadruple that names each slot, in slot order.
constexpr int quadruplesQ3troisSymHHHH[21][4] = {
    {1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {1, 1, 2, 2}, {1, 1, 3, 3}, {2, 2, 3, 3},
    {1, 2, 1, 1}, {1, 2, 2, 2}, {1, 2, 3, 3}, {1, 3, 1, 1}, {1, 3, 2, 2}, {1, 3, 3, 3},
    {2, 3, 1, 1}, {2, 3, 2, 2}, {2, 3, 3, 3}, {1, 2, 1, 2}, {1, 3, 1, 3}, {2, 3, 2, 3},
    {1, 2, 1, 3}, {1, 2, 2, 3}, {1, 3, 2, 3}};

inline int SlotQ3troisSymHHHH(int i, int j, int k, int l)
{
  return TenseurQ3_troisSym_HHHH::cdex().odVect(i, j, k, l) - 1;
}
}  // namespace

// The tensor keeps one block for its whole life and t points into it, so the destructor must hand
// back this same bloc.
TenseurQ3_troisSym_HHHH::TenseurQ3_troisSym_HHHH() : bloc(NouveauBloc(listdouble21()))
{
  dimension = 306;
  t = bloc->val;
}

TenseurQ3_troisSym_HHHH::TenseurQ3_troisSym_HHHH(const double& x) : TenseurQ3_troisSym_HHHH()
{
  for (int k = 0; k < 21; ++k) t[k] = x;
}

TenseurQ3_troisSym_HHHH::TenseurQ3_troisSym_HHHH(
    const double& x1111, const double& x2222, const double& x3333, const double& x1122,
    const double& x1133, const double& x2233, const double& x1211, const double& x1222,
    const double& x1233, const double& x1311, const double& x1322, const double& x1333,
    const double& x2311, const double& x2322, const double& x2333, const double& x1212,
    const double& x1313, const double& x2323, const double& x1213, const double& x1223,
    const double& x1323)
    : TenseurQ3_troisSym_HHHH()
{
  const double x[21] = {x1111, x2222, x3333, x1122, x1133, x2233, x1211, x1222, x1233, x1311, x1322,
                        x1333, x2311, x2322, x2333, x1212, x1313, x2323, x1213, x1223, x1323};
  for (int k = 0; k < 21; ++k) t[k] = x[k];
}

// Reads B through its operator(), so B may have another storage layout. Nothing is averaged if B
// lacks the symmetries: slot 6 takes B(1,2,1,1) and B(2,1,1,1) is ignored.
TenseurQ3_troisSym_HHHH::TenseurQ3_troisSym_HHHH(const TenseurHHHH& B) : TenseurHHHH()
{
  dimension = 306;
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  // Only a three-dimensional source answers every index.
  if (code != 30 && code != 33 && code != 306)
    Message(3, "TenseurQ3_troisSym_HHHH::TenseurQ3_troisSym_HHHH(const TenseurHHHH & B)");
  bloc = NouveauBloc(listdouble21());
  t = bloc->val;
  for (int s = 0; s < 21; ++s) {
    const int* q = quadruplesQ3troisSymHHHH[s];
    t[s] = B(q[0], q[1], q[2], q[3]);
  }
}

// Takes a block of its own rather than B's, since each tensor gives its block back when destroyed.
TenseurQ3_troisSym_HHHH::TenseurQ3_troisSym_HHHH(const TenseurQ3_troisSym_HHHH& B)
    : TenseurHHHH(), bloc(NouveauBloc(listdouble21()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 21; ++k) t[k] = B.t[k];
}

TenseurQ3_troisSym_HHHH::~TenseurQ3_troisSym_HHHH() { RendBloc(listdouble21(), bloc); }

// Without this overload the implicit copy assignment would copy bloc and t, leaving two tensors on
// one block.
TenseurQ3_troisSym_HHHH& TenseurQ3_troisSym_HHHH::operator=(const TenseurQ3_troisSym_HHHH& B)
{
  this->operator=(static_cast<const TenseurHHHH&>(B));
  return *this;
}

void TenseurQ3_troisSym_HHHH::Inita(double x)
{
  for (int k = 0; k < 21; ++k) t[k] = x;
}

TenseurHHHH& TenseurQ3_troisSym_HHHH::operator+(const TenseurHHHH& B) const
{
  // Slot k names the same quadruple in both operands only if they share this layout, so the test
  // must precede any read of B.t.
  if (!Code306HHHH(B.Dimension())) Message(3, "TenseurQ3_troisSym_HHHH::operator + ( etc..");
  TenseurQ3_troisSym_HHHH* res = new TenseurQ3_troisSym_HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int k = 0; k < 21; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

void TenseurQ3_troisSym_HHHH::operator+=(const TenseurHHHH& B)
{
  if (!Code306HHHH(B.Dimension())) Message(3, "TenseurQ3_troisSym_HHHH::operator += ( etc..");
  for (int k = 0; k < 21; ++k) t[k] += B.t[k];
  // Comes last because B may itself be a temporary, as in A += C * 2., and the loop above still
  // needs its values.
  LesMaillonsHHHH::Libere();
}

TenseurHHHH& TenseurQ3_troisSym_HHHH::operator-() const
{
  TenseurQ3_troisSym_HHHH* res = new TenseurQ3_troisSym_HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int k = 0; k < 21; ++k) res->t[k] = -t[k];
  return *res;
}

TenseurHHHH& TenseurQ3_troisSym_HHHH::operator-(const TenseurHHHH& B) const
{
  if (!Code306HHHH(B.Dimension())) Message(3, "TenseurQ3_troisSym_HHHH::operator - ( etc..");
  TenseurQ3_troisSym_HHHH* res = new TenseurQ3_troisSym_HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int k = 0; k < 21; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

void TenseurQ3_troisSym_HHHH::operator-=(const TenseurHHHH& B)
{
  if (!Code306HHHH(B.Dimension())) Message(3, "TenseurQ3_troisSym_HHHH::operator -= ( etc..");
  for (int k = 0; k < 21; ++k) t[k] -= B.t[k];
  LesMaillonsHHHH::Libere();
}

TenseurHHHH& TenseurQ3_troisSym_HHHH::operator=(const TenseurHHHH& B)
{
  if (!Code306HHHH(B.Dimension())) Message(3, "TenseurQ3_troisSym_HHHH::operator = ( etc..");
  if (&B != this)
    for (int k = 0; k < 21; ++k) t[k] = B.t[k];
  LesMaillonsHHHH::Libere();
  return *this;
}

TenseurHHHH& TenseurQ3_troisSym_HHHH::operator*(const double& s) const
{
  TenseurQ3_troisSym_HHHH* res = new TenseurQ3_troisSym_HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int k = 0; k < 21; ++k) res->t[k] = t[k] * s;
  return *res;
}

// Takes no tensor operand, so it leaves the registered temporaries alive, unlike += and -=.
void TenseurQ3_troisSym_HHHH::operator*=(const double& s)
{
  for (int k = 0; k < 21; ++k) t[k] *= s;
}

TenseurHHHH& TenseurQ3_troisSym_HHHH::operator/(const double& s) const
{
  TenseurQ3_troisSym_HHHH* res = new TenseurQ3_troisSym_HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, "\n TenseurQ3_troisSym_HHHH::operator / ( const double & b) ");
  for (int k = 0; k < 21; ++k) res->t[k] = t[k] / s;
  return *res;
}

void TenseurQ3_troisSym_HHHH::operator/=(const double& s)
{
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, "\n TenseurQ3_troisSym_HHHH::operator /= ( const double & b) ");
  for (int k = 0; k < 21; ++k) t[k] /= s;
}

// Sums over all nine (k,l) without weights, so the off-diagonal terms enter twice: with a
// symmetric b, r(1,1) receives 2 * A1112 * b12, once from (1,2) and once from (2,1).
TenseurHH& TenseurQ3_troisSym_HHHH::operator&&(const TenseurBB& b) const
{
  if (!Dim3(b.Dimension())) Message(3, "TenseurQ3_troisSym_HHHH::operator && ( const TenseurBB & aBB)");
  Tenseur3HH* res = new Tenseur3HH;
  LesMaillonsHH::NouveauMaillon(res);
  const ChangementIndex& c = cdex();
  // Only j <= i is computed, six components, because swapping i and j would read the same slots
  // and give the same sum.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j) {
      double s = 0.;
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) s += t[c.odVect(i, j, k, l) - 1] * b(k, l);
      res->Coor(i, j) = s;
    }
  return *res;
}

TenseurHHHH& TenseurQ3_troisSym_HHHH::Transpose1et2avec3et4() const
{
  TenseurQ3_troisSym_HHHH* res = new TenseurQ3_troisSym_HHHH(*this);
  LesMaillonsHHHH::NouveauMaillon(res);
  return *res;
}

// With n = 2 the loops reach slots 0, 1, 3, 6, 7 and 15; the other 15 keep their values unless
// plusZero is set. With n = 1 they reach slot 0 alone. If B lacks the symmetries the last
// quadruple visited wins, so slot 6 ends with B(2,1,1,1), whereas the constructor takes
// B(1,2,1,1).
void TenseurQ3_troisSym_HHHH::Affectation_trans_dimension(const TenseurHHHH& B, bool plusZero)
{
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  int n = 0;
  switch (code) {
    case 10: case 11: case 106: n = 1; break;
    case 22: case 206: n = 2; break;
    // Three-dimensional sources fill every slot, so zeroing first would be wasted work.
    case 30: case 33: case 306: n = 3; plusZero = false; break;
    default: Message(3, TexteTransDimension(code, nomQ3troisSymHHHH));
  }
  if (plusZero) Inita(0.);
  const ChangementIndex& c = cdex();
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      for (int k = 1; k <= n; ++k)
        for (int l = 1; l <= n; ++l) t[c.odVect(i, j, k, l) - 1] = B(i, j, k, l);
}

int TenseurQ3_troisSym_HHHH::operator==(const TenseurHHHH& B) const
{
  if (!Code306HHHH(B.Dimension())) Message(3, "TenseurQ3_troisSym_HHHH::operator == ( etc..");
  return Egaux(t, B.t, 21);
}

void TenseurQ3_troisSym_HHHH::Change(int i, int j, int k, int l, const double& val)
{
  t[SlotQ3troisSymHHHH(i, j, k, l)] = val;
}

// Adds to the shared slot at each call, so a loop over all 81 quadruples adds once to 1111, twice
// to 1122 and eight times to 1213.
void TenseurQ3_troisSym_HHHH::ChangePlus(int i, int j, int k, int l, const double& val)
{
  t[SlotQ3troisSymHHHH(i, j, k, l)] += val;
}

double TenseurQ3_troisSym_HHHH::operator()(int i, int j, int k, int l) const
{
  return t[SlotQ3troisSymHHHH(i, j, k, l)];
}

double TenseurQ3_troisSym_HHHH::MaxiComposante() const { return MaxiAbsQ(t, 21); }

std::istream& TenseurQ3_troisSym_HHHH::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, nomQ3troisSymHHHH);
  for (int k = 0; k < 21; ++k) entree >> t[k];
  return entree;
}

std::ostream& TenseurQ3_troisSym_HHHH::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, nomQ3troisSymHHHH, t, 21);
  return sort;
}

// Contracting the first pair instead of the second reads the same slots, so one routine serves
// both sides.
TenseurHH& TenseurQ3_troisSym_HHHH::Prod_gauche(const TenseurBB& b) const
{
  return this->operator&&(b);
}

// The map is never deleted, so static tensors can still use it while they are being destroyed at
// exit.
const TenseurQ3_troisSym_HHHH::ChangementIndex& TenseurQ3_troisSym_HHHH::cdex()
{
  static const ChangementIndex* c = new ChangementIndex;
  return *c;
}

std::ostream& operator<<(std::ostream& sort, const TenseurQ3_troisSym_HHHH& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, TenseurQ3_troisSym_HHHH& A)
{
  if (!Code306HHHH(A.Dimension())) A.Message(3, "operator >> (istream & entree, TenseurQ3_troisSym_HHHH & A)");
  return A.Lecture(entree);
}
