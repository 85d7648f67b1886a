/*
 * Provides the operations of an HBBH tensor with a single component, stored in a block of
 * listdouble1() that t points into. Binary operators test the operand's code and then read its
 * storage directly; the result is a new tensor handed to the list of its variance. A full
 * expression such as C = A + B therefore creates a temporary, copies its component and frees it
 * within operator=. Contraction with BH on the right gives HB, and Prod_gauche with HB gives BH.
 * Transposition leads to TenseurQ1geneBHHB, whose own transposition leads back here.
 */
#include "tensors/ordre4/TenseurQ1geneHBBH.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur1HB.h"
#include "tensors/ordre2/Tenseur1BH.h"
#include "tensors/ordre4/TenseurQ1geneBHHB.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQOutils.h"

using namespace TenseurQOutils;

namespace {
const char* const nomQ1geneHBBH = "TenseurQ1geneHBBH";
using TenseurQ2Outils::Dim1;
// Both signs of the code are accepted, because the copy constructor carries over whichever sign
// its source has.
bool Code10HBBH(int code) { return code == 10 || code == -10; }

// Stops the run unless (i,j,k,l) = (1,1,1,1).
void IndicesQ1geneHBBH(int i, int j, int k, int l, const char* fin)
{
  // The test is on all four indices together: (1,1,1,1) returns silently, while (2,1,1,1) or
  // (0,1,1,1) goes on to the message.
  if (i == 1 && j == 1 && k == 1 && l == 1) return;
  std::cout << "\n erreur d'adressage de composante d'un tenseur 1D, demande de (" << i << "," << j
            << "," << k << "," << l << ")" << fin << std::flush;
  Sortie(1);
}
}  // namespace

TenseurQ1geneHBBH::TenseurQ1geneHBBH() : bloc(NouveauBloc(listdouble1()))
{
  dimension = 10;
  t = bloc->val;
}

// The delegated constructor has finished before this body runs, so t already points at a block of
// its own.
TenseurQ1geneHBBH::TenseurQ1geneHBBH(const double& v) : TenseurQ1geneHBBH() { t[0] = v; }

// B may be of another code, as long as it accepts the indices (1,1,1,1); its component is fetched
// by its own operator().
TenseurQ1geneHBBH::TenseurQ1geneHBBH(const TenseurHBBH& B) : TenseurQ1geneHBBH() { t[0] = B(1, 1, 1, 1); }

// A memberwise copy would make two tensors share one block and give it back twice, so a second
// block is taken here and the value copied across.
TenseurQ1geneHBBH::TenseurQ1geneHBBH(const TenseurQ1geneHBBH& B)
    : TenseurHBBH(), bloc(NouveauBloc(listdouble1()))
{
  dimension = B.dimension;
  t = bloc->val;
  t[0] = B.t[0];
}

TenseurQ1geneHBBH::~TenseurQ1geneHBBH() { RendBloc(listdouble1(), bloc); }

TenseurQ1geneHBBH& TenseurQ1geneHBBH::operator=(const TenseurQ1geneHBBH& B)
{
  // The cast is needed to reach the base-type overload; a plain assignment of B would come back to
  // this same function.
  this->operator=(static_cast<const TenseurHBBH&>(B));
  return *this;
}

void TenseurQ1geneHBBH::Inita(double v) { t[0] = v; }

TenseurHBBH& TenseurQ1geneHBBH::operator+(const TenseurHBBH& B) const
{
  if (B.Dimension() != 10) Message(1, "TenseurQ1geneHBBH::operator + ( etc..");
  TenseurQ1geneHBBH* res = new TenseurQ1geneHBBH(t[0] + B.t[0]);
  // Hands res over to the HBBH list; the caller gets a reference to use or copy, not an object to
  // delete.
  LesMaillonsHBBH::NouveauMaillon(res);
  return *res;
}

void TenseurQ1geneHBBH::operator+=(const TenseurHBBH& B)
{
  if (!Code10HBBH(B.Dimension())) Message(1, "TenseurQ1geneHBBH::operator += ( etc..");
  t[0] += B.t[0];
  // The operand is read before this line because it can be a member of the list being emptied, as
  // in C += A - B.
  LesMaillonsHBBH::Libere();
}

TenseurHBBH& TenseurQ1geneHBBH::operator-() const
{
  TenseurQ1geneHBBH* res = new TenseurQ1geneHBBH(-t[0]);
  LesMaillonsHBBH::NouveauMaillon(res);
  return *res;
}

TenseurHBBH& TenseurQ1geneHBBH::operator-(const TenseurHBBH& B) const
{
  if (!Code10HBBH(B.Dimension())) Message(1, "TenseurQ1geneHBBH::operator - ( etc..");
  TenseurQ1geneHBBH* res = new TenseurQ1geneHBBH(t[0] - B.t[0]);
  LesMaillonsHBBH::NouveauMaillon(res);
  return *res;
}

void TenseurQ1geneHBBH::operator-=(const TenseurHBBH& B)
{
  if (!Code10HBBH(B.Dimension())) Message(1, "TenseurQ1geneHBBH::operator -= ( etc..");
  t[0] -= B.t[0];
  LesMaillonsHBBH::Libere();
}

TenseurHBBH& TenseurQ1geneHBBH::operator=(const TenseurHBBH& B)
{
  if (!Code10HBBH(B.Dimension())) Message(1, "TenseurQ1geneHBBH::operator = ( etc..");
  // The value is copied, not the pointer, so both tensors keep their own blocks.
  t[0] = B.t[0];
  LesMaillonsHBBH::Libere();
  return *this;
}

TenseurHBBH& TenseurQ1geneHBBH::operator*(const double& s) const
{
  TenseurQ1geneHBBH* res = new TenseurQ1geneHBBH(t[0] * s);
  LesMaillonsHBBH::NouveauMaillon(res);
  return *res;
}

void TenseurQ1geneHBBH::operator*=(const double& s) { t[0] *= s; }

TenseurHBBH& TenseurQ1geneHBBH::operator/(const double& s) const
{
  TenseurQ1geneHBBH* res = new TenseurQ1geneHBBH;
  LesMaillonsHBBH::NouveauMaillon(res);
  // The magnitude is tested so that small negative divisors are caught as well as small positive
  // ones.
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, "\n TenseurQ1geneHBBH::operator / ( const double & b) ");
  res->t[0] = t[0] / s;
  return *res;
}

void TenseurQ1geneHBBH::operator/=(const double& s)
{
  // The test comes before the division, so t[0] still holds its old value when DiviseurTropPetit
  // is called.
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, "\n TenseurQ1geneHBBH::operator /= ( const double & b) ");
  t[0] /= s;
}

TenseurHB& TenseurQ1geneHBBH::operator&&(const TenseurBH& b) const
{
  if (!Dim1(b.Dimension())) Message(1, "TenseurQ1geneHBBH::operator && ( const TenseurBH & aBH)");
  Tenseur1HB* res = new Tenseur1HB;
  // Second-order results have their own list, apart from the HBBH temporaries, so the two kinds
  // are released separately.
  LesMaillonsHB::NouveauMaillon(res);
  res->Coor(1, 1) = t[0] * b(1, 1);
  return *res;
}

TenseurBHHB& TenseurQ1geneHBBH::Transpose1et2avec3et4() const
{
  // With one component no value moves: a tensor holding 7 gives a BHHB tensor holding 7.
  TenseurQ1geneBHHB* res = new TenseurQ1geneBHHB(t[0]);
  LesMaillonsBHHB::NouveauMaillon(res);
  return *res;
}

void TenseurQ1geneHBBH::Affectation_trans_dimension(const TenseurHBBH& B, bool)
{
  // Works on the absolute value, so -106 is accepted like 106.
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  switch (code) {
    case 10: case 11: case 22: case 30: case 33: case 106: case 206: case 306: break;
    default: Message(1, TexteTransDimension(code, nomQ1geneHBBH));
  }
  // Reading through operator() copes with sources that store their components in another layout.
  // The code of this tensor stays as it was.
  t[0] = B(1, 1, 1, 1);
}

int TenseurQ1geneHBBH::operator==(const TenseurHBBH& B) const
{
  // Needed because the comparison below reads B.t directly.
  if (!Code10HBBH(B.Dimension())) Message(1, "TenseurQ1geneHBBH::operator == ( etc..");
  return Egaux(t, B.t, 1);
}

void TenseurQ1geneHBBH::Change(int i, int j, int k, int l, const double& val)
{
  IndicesQ1geneHBBH(i, j, k, l, "\n void TenseurQ1geneHBBH::Change (int i, int j, int k, int l, const double& val) ");
  t[0] = val;
}

void TenseurQ1geneHBBH::ChangePlus(int i, int j, int k, int l, const double& val)
{
  IndicesQ1geneHBBH(i, j, k, l, "\n void TenseurQ1geneHBBH::Changeplus (int i, int j, int k, int l, const double& val) ");
  t[0] += val;
}

double TenseurQ1geneHBBH::operator()(int i, int j, int k, int l) const
{
  IndicesQ1geneHBBH(i, j, k, l, "\n double  TenseurQ1geneHBBH::operator () (int i, int j, int k, int l) const ");
  return t[0];
}

double TenseurQ1geneHBBH::MaxiComposante() const { return MaxiAbsQ(t, 1); }

std::istream& TenseurQ1geneHBBH::Lecture(std::istream& entree)
{
  // Receives the same name that Ecriture passes to EcritQ, so text written by this class can be
  // matched on reading.
  LitEnteteQ(entree, nomQ1geneHBBH);
  entree >> t[0];
  return entree;
}

std::ostream& TenseurQ1geneHBBH::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, nomQ1geneHBBH, t, 1);
  return sort;
}

// Contracts the first pair, HB, and leaves BH, the reverse of operator&&. Component 5 with b(1,1)
// = 0.5 gives 2.5.
TenseurBH& TenseurQ1geneHBBH::Prod_gauche(const TenseurHB& b) const
{
  if (!Dim1(b.Dimension())) Message(1, "TenseurQ1geneHBBH::Prod_gauche( const TenseurHB & aHB)");
  Tenseur1BH* res = new Tenseur1BH;
  LesMaillonsBH::NouveauMaillon(res);
  res->Coor(1, 1) = t[0] * b(1, 1);
  return *res;
}

std::ostream& operator<<(std::ostream& sort, const TenseurQ1geneHBBH& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, TenseurQ1geneHBBH& A)
{
  // Checks the target's code first, so the check precedes any reading from the stream.
  if (!Code10HBBH(A.Dimension())) A.Message(1, "operator >> (istream & entree, TenseurQ1geneHBBH & A)");
  return A.Lecture(entree);
}
