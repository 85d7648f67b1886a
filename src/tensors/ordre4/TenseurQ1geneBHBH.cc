/*
 * Implements arithmetic, contraction, checked access and text input/output for a BHBH tensor
 * reduced to one double. Each object takes a block from listdouble1(), points t into it and gives
 * it back on destruction, so t and bloc must stay in step. Operators that return a reference
 * allocate a new tensor and register it with the list of the result's variance, which then has
 * charge of it. The forms =, += and -= read their operand first and empty the BHBH list
 * afterwards, whereas scaling and component setting leave that list alone.
 */
#include "tensors/ordre4/TenseurQ1geneBHBH.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur1BH.h"
#include "tensors/ordre4/TenseurQ1geneHBHB.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQOutils.h"

using namespace TenseurQOutils;

namespace {
const char* const nomQ1geneBHBH = "TenseurQ1geneBHBH";
using TenseurQ2Outils::Dim1;
// The sign is ignored: 10 and -10 pass, 11 and 30 do not.
bool Code10(int code) { return code == 10 || code == -10; }

// Stops the run unless (i,j,k,l) = (1,1,1,1).
void IndicesQ1geneBHBH(int i, int j, int k, int l, const char* fin)
{
  if (i == 1 && j == 1 && k == 1 && l == 1) return;
  // For (1,1,1,2) the text shows the four indices and then fin, which names the calling method;
  // the flush makes it visible before the run ends.
  std::cout << "\n erreur d'adressage de composante d'un tenseur 1D, demande de (" << i << "," << j
            << "," << k << "," << l << ")" << fin << std::flush;
  Sortie(1);
}
}  // namespace

// The block is taken first because t only points into it. The two converting constructors delegate
// here, so t is ready when they store their component.
TenseurQ1geneBHBH::TenseurQ1geneBHBH() : bloc(NouveauBloc(listdouble1()))
{
  dimension = 10;
  t = bloc->val;
}

TenseurQ1geneBHBH::TenseurQ1geneBHBH(const double& v) : TenseurQ1geneBHBH() { t[0] = v; }

// Reads through B's own operator() and not B.t, so B's storage layout does not matter.
TenseurQ1geneBHBH::TenseurQ1geneBHBH(const TenseurBHBH& B) : TenseurQ1geneBHBH() { t[0] = B(1, 1, 1, 1); }

TenseurQ1geneBHBH::TenseurQ1geneBHBH(const TenseurQ1geneBHBH& B)
    : TenseurBHBH(), bloc(NouveauBloc(listdouble1()))
{
  dimension = B.dimension;
  // Aimed at the new block, not copied from B: a shared pointer would dangle once B gave its block
  // back.
  t = bloc->val;
  t[0] = B.t[0];
}

TenseurQ1geneBHBH::~TenseurQ1geneBHBH() { RendBloc(listdouble1(), bloc); }

TenseurQ1geneBHBH& TenseurQ1geneBHBH::operator=(const TenseurQ1geneBHBH& B)
{
  // The cast selects the overload on the base type; without it this operator would call itself
  // endlessly.
  this->operator=(static_cast<const TenseurBHBH&>(B));
  return *this;
}

void TenseurQ1geneBHBH::Inita(double v) { t[0] = v; }

TenseurBHBH& TenseurQ1geneBHBH::operator+(const TenseurBHBH& B) const
{
  if (B.Dimension() != 10) Message(1, "TenseurQ1geneBHBH::operator + ( etc..");
  TenseurQ1geneBHBH* res = new TenseurQ1geneBHBH(t[0] + B.t[0]);
  // The list now has charge of res, so the caller must not delete it.
  LesMaillonsBHBH::NouveauMaillon(res);
  return *res;
}

void TenseurQ1geneBHBH::operator+=(const TenseurBHBH& B)
{
  if (!Code10(B.Dimension())) Message(1, "TenseurQ1geneBHBH::operator += ( etc..");
  t[0] += B.t[0];
  // Comes last because B may itself be a BHBH temporary, as in C += A * 2.
  LesMaillonsBHBH::Libere();
}

TenseurBHBH& TenseurQ1geneBHBH::operator-() const
{
  TenseurQ1geneBHBH* res = new TenseurQ1geneBHBH(-t[0]);
  LesMaillonsBHBH::NouveauMaillon(res);
  return *res;
}

TenseurBHBH& TenseurQ1geneBHBH::operator-(const TenseurBHBH& B) const
{
  if (!Code10(B.Dimension())) Message(1, "TenseurQ1geneBHBH::operator - ( etc..");
  TenseurQ1geneBHBH* res = new TenseurQ1geneBHBH(t[0] - B.t[0]);
  LesMaillonsBHBH::NouveauMaillon(res);
  return *res;
}

void TenseurQ1geneBHBH::operator-=(const TenseurBHBH& B)
{
  if (!Code10(B.Dimension())) Message(1, "TenseurQ1geneBHBH::operator -= ( etc..");
  t[0] -= B.t[0];
  LesMaillonsBHBH::Libere();
}

TenseurBHBH& TenseurQ1geneBHBH::operator=(const TenseurBHBH& B)
{
  if (!Code10(B.Dimension())) Message(1, "TenseurQ1geneBHBH::operator = ( etc..");
  t[0] = B.t[0];
  // In C = A + B the sum is a temporary of this list: its component is copied above, then it is
  // released here.
  LesMaillonsBHBH::Libere();
  return *this;
}

TenseurBHBH& TenseurQ1geneBHBH::operator*(const double& s) const
{
  TenseurQ1geneBHBH* res = new TenseurQ1geneBHBH(t[0] * s);
  LesMaillonsBHBH::NouveauMaillon(res);
  return *res;
}

void TenseurQ1geneBHBH::operator*=(const double& s) { t[0] *= s; }

TenseurBHBH& TenseurQ1geneBHBH::operator/(const double& s) const
{
  TenseurQ1geneBHBH* res = new TenseurQ1geneBHBH;
  LesMaillonsBHBH::NouveauMaillon(res);
  // Compares the magnitude, so -2 is judged as 2. A NaN divisor fails the comparison and reaches
  // the division.
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, "\n TenseurQ1geneBHBH::operator / ( const double & b) ");
  res->t[0] = t[0] / s;
  return *res;
}

void TenseurQ1geneBHBH::operator/=(const double& s)
{
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, "\n TenseurQ1geneBHBH::operator /= ( const double & b) ");
  t[0] /= s;
}

TenseurBH& TenseurQ1geneBHBH::operator&&(const TenseurBH& b) const
{
  if (!Dim1(b.Dimension())) Message(1, "TenseurQ1geneBHBH::operator && ( const TenseurBH & aBH)");
  Tenseur1BH* res = new Tenseur1BH;
  LesMaillonsBH::NouveauMaillon(res);
  // In one dimension the double contraction has a single term: 3 with b(1,1) = 2 gives 6.
  res->Coor(1, 1) = t[0] * b(1, 1);
  return *res;
}

TenseurHBHB& TenseurQ1geneBHBH::Transpose1et2avec3et4() const
{
  // Only the variance changes; the single component is carried over as it is.
  TenseurQ1geneHBHB* res = new TenseurQ1geneHBHB(t[0]);
  LesMaillonsHBHB::NouveauMaillon(res);
  return *res;
}

void TenseurQ1geneBHBH::Affectation_trans_dimension(const TenseurBHBH& B, bool)
{
  // Drops the sign, so a source of code -30 is treated as 30.
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  switch (code) {
    case 10: case 11: case 22: case 30: case 33: case 106: case 206: case 306: break;
    default: Message(1, TexteTransDimension(code, nomQ1geneBHBH));
  }
  // The target keeps its own code, and no temporary is freed here, unlike in operator=.
  t[0] = B(1, 1, 1, 1);
}

int TenseurQ1geneBHBH::operator==(const TenseurBHBH& B) const
{
  if (!Code10(B.Dimension())) Message(1, "TenseurQ1geneBHBH::operator == ( etc..");
  return Egaux(t, B.t, 1);
}

void TenseurQ1geneBHBH::Change(int i, int j, int k, int l, const double& val)
{
  IndicesQ1geneBHBH(i, j, k, l, "\n void TenseurQ1geneBHBH::Change (int i, int j, int k, int l, const double& val) ");
  t[0] = val;
}

void TenseurQ1geneBHBH::ChangePlus(int i, int j, int k, int l, const double& val)
{
  IndicesQ1geneBHBH(i, j, k, l, "\n void TenseurQ1geneBHBH::ChangePlus (int i, int j, int k, int l, const double& val) ");
  t[0] += val;
}

double TenseurQ1geneBHBH::operator()(int i, int j, int k, int l) const
{
  IndicesQ1geneBHBH(i, j, k, l, "\n double  TenseurQ1geneBHBH::operator () (int i, int j, int k, int l) const ");
  return t[0];
}

double TenseurQ1geneBHBH::MaxiComposante() const { return MaxiAbsQ(t, 1); }

std::istream& TenseurQ1geneBHBH::Lecture(std::istream& entree)
{
  // The heading has to be consumed before the number can be read. The stream state is not tested
  // here, so the caller must check for a failed read.
  LitEnteteQ(entree, nomQ1geneBHBH);
  entree >> t[0];
  return entree;
}

std::ostream& TenseurQ1geneBHBH::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, nomQ1geneBHBH, t, 1);
  return sort;
}

// Gives the same value as operator&&, since with one component the side of the contraction makes
// no difference.
TenseurBH& TenseurQ1geneBHBH::Prod_gauche(const TenseurBH& b) const
{
  if (!Dim1(b.Dimension())) Message(1, "TenseurQ1geneBHBH::Prod_gauche( const TenseurBH & aBH)");
  Tenseur1BH* res = new Tenseur1BH;
  LesMaillonsBH::NouveauMaillon(res);
  res->Coor(1, 1) = t[0] * b(1, 1);
  return *res;
}

std::ostream& operator<<(std::ostream& sort, const TenseurQ1geneBHBH& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, TenseurQ1geneBHBH& A)
{
  if (!Code10(A.Dimension())) A.Message(1, "operator >> (istream & entree, TenseurQ1geneBHBH & A)");
  return A.Lecture(entree);
}
