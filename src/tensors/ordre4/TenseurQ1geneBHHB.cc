/*
 * Implements a BHHB tensor whose whole content is one double, held in a block borrowed from
 * listdouble1() for the life of the object. Because the two index pairs differ, operator&& takes
 * an HB operand and yields BH, while Prod_gauche takes BH and yields HB. Results returned by
 * reference are new objects registered with the list of their own variance, to be copied before
 * that list is emptied. Assignment, += and -= empty the BHHB list once they have read their
 * operand. Tensors of other codes enter through the converting constructor or
 * Affectation_trans_dimension, which read B(1,1,1,1).
 */
#include "tensors/ordre4/TenseurQ1geneBHHB.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur1BH.h"
#include "tensors/ordre2/Tenseur1HB.h"
#include "tensors/ordre4/TenseurQ1geneHBBH.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQOutils.h"

using namespace TenseurQOutils;

namespace {
// Shared by Lecture and Ecriture, so the name expected on reading is the one written.
const char* const nomQ1geneBHHB = "TenseurQ1geneBHHB";
using TenseurQ2Outils::Dim1;
// Guards the direct reads of B.t[0]: a tensor of another code may lay out its components
// differently.
bool Code10BHHB(int code) { return code == 10 || code == -10; }

// Stops the run unless (i,j,k,l) = (1,1,1,1).
void IndicesQ1geneBHHB(int i, int j, int k, int l, const char* fin)
{
  if (i == 1 && j == 1 && k == 1 && l == 1) return;
  std::cout << "\n erreur d'adressage de composante d'un tenseur 1D, demande de (" << i << "," << j
            << "," << k << "," << l << ")" << fin << std::flush;
  Sortie(1);
}
}  // namespace

// Sets the invariant the other methods rely on: t points at the values of bloc for as long as the
// object lives.
TenseurQ1geneBHHB::TenseurQ1geneBHHB() : bloc(NouveauBloc(listdouble1()))
{
  dimension = 10;
  t = bloc->val;
}

TenseurQ1geneBHHB::TenseurQ1geneBHHB(const double& v) : TenseurQ1geneBHHB() { t[0] = v; }

TenseurQ1geneBHHB::TenseurQ1geneBHHB(const TenseurBHHB& B) : TenseurQ1geneBHHB() { t[0] = B(1, 1, 1, 1); }

TenseurQ1geneBHHB::TenseurQ1geneBHHB(const TenseurQ1geneBHHB& B)
    : TenseurBHHB(), bloc(NouveauBloc(listdouble1()))
{
  // Copies the code with its sign, so a source of -10 gives a copy of -10, whereas the other
  // constructors set 10.
  dimension = B.dimension;
  t = bloc->val;
  t[0] = B.t[0];
}

// The block goes back to the list, so a pointer taken from t must not outlive the tensor.
TenseurQ1geneBHHB::~TenseurQ1geneBHHB() { RendBloc(listdouble1(), bloc); }

TenseurQ1geneBHHB& TenseurQ1geneBHHB::operator=(const TenseurQ1geneBHHB& B)
{
  // Going through the base overload also brings its code test and the release of temporaries.
  // Self-assignment keeps the value but still frees them.
  this->operator=(static_cast<const TenseurBHHB&>(B));
  return *this;
}

void TenseurQ1geneBHHB::Inita(double v) { t[0] = v; }

TenseurBHHB& TenseurQ1geneBHHB::operator+(const TenseurBHHB& B) const
{
  if (B.Dimension() != 10) Message(1, "TenseurQ1geneBHHB::operator + ( etc..");
  TenseurQ1geneBHHB* res = new TenseurQ1geneBHHB(t[0] + B.t[0]);
  LesMaillonsBHHB::NouveauMaillon(res);
  return *res;
}

void TenseurQ1geneBHHB::operator+=(const TenseurBHHB& B)
{
  if (!Code10BHHB(B.Dimension())) Message(1, "TenseurQ1geneBHHB::operator += ( etc..");
  t[0] += B.t[0];
  LesMaillonsBHHB::Libere();
}

TenseurBHHB& TenseurQ1geneBHHB::operator-() const
{
  // Built from the negated value, so the operand is untouched: a component of 4 gives a temporary
  // of -4.
  TenseurQ1geneBHHB* res = new TenseurQ1geneBHHB(-t[0]);
  LesMaillonsBHHB::NouveauMaillon(res);
  return *res;
}

TenseurBHHB& TenseurQ1geneBHHB::operator-(const TenseurBHHB& B) const
{
  if (!Code10BHHB(B.Dimension())) Message(1, "TenseurQ1geneBHHB::operator - ( etc..");
  TenseurQ1geneBHHB* res = new TenseurQ1geneBHHB(t[0] - B.t[0]);
  LesMaillonsBHHB::NouveauMaillon(res);
  return *res;
}

void TenseurQ1geneBHHB::operator-=(const TenseurBHHB& B)
{
  if (!Code10BHHB(B.Dimension())) Message(1, "TenseurQ1geneBHHB::operator -= ( etc..");
  t[0] -= B.t[0];
  // Must follow the subtraction, since B may be one of the temporaries being freed.
  LesMaillonsBHHB::Libere();
}

TenseurBHHB& TenseurQ1geneBHHB::operator=(const TenseurBHHB& B)
{
  if (!Code10BHHB(B.Dimension())) Message(1, "TenseurQ1geneBHHB::operator = ( etc..");
  t[0] = B.t[0];
  // Any reference kept from an earlier BHHB operation is dead after this call, even if it had
  // nothing to do with B.
  LesMaillonsBHHB::Libere();
  return *this;
}

TenseurBHHB& TenseurQ1geneBHHB::operator*(const double& s) const
{
  TenseurQ1geneBHHB* res = new TenseurQ1geneBHHB(t[0] * s);
  LesMaillonsBHHB::NouveauMaillon(res);
  return *res;
}

// Works in place and creates no temporary; unlike += it leaves the existing ones alive.
void TenseurQ1geneBHHB::operator*=(const double& s) { t[0] *= s; }

TenseurBHHB& TenseurQ1geneBHHB::operator/(const double& s) const
{
  TenseurQ1geneBHHB* res = new TenseurQ1geneBHHB;
  // Registered before the divisor is tested, so the list already holds res whatever
  // DiviseurTropPetit does.
  LesMaillonsBHHB::NouveauMaillon(res);
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, "\n TenseurQ1geneBHHB::operator / ( const double & b) ");
  res->t[0] = t[0] / s;
  return *res;
}

void TenseurQ1geneBHHB::operator/=(const double& s)
{
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, "\n TenseurQ1geneBHHB::operator /= ( const double & b) ");
  t[0] /= s;
}

TenseurBH& TenseurQ1geneBHHB::operator&&(const TenseurHB& b) const
{
  if (!Dim1(b.Dimension())) Message(1, "TenseurQ1geneBHHB::operator && ( const TenseurHB & aHB)");
  Tenseur1BH* res = new Tenseur1BH;
  // The result goes into the second-order BH list, so a later assignment between BHHB tensors does
  // not free it.
  LesMaillonsBH::NouveauMaillon(res);
  res->Coor(1, 1) = t[0] * b(1, 1);
  return *res;
}

// Exchanging the pairs BH and HB gives variance HBBH, hence a result of another class, registered
// with the HBBH list.
TenseurHBBH& TenseurQ1geneBHHB::Transpose1et2avec3et4() const
{
  TenseurQ1geneHBBH* res = new TenseurQ1geneHBBH(t[0]);
  LesMaillonsHBBH::NouveauMaillon(res);
  return *res;
}

// The flag is left unnamed because a single component leaves nothing else to fill. For a larger
// source the remaining components are dropped.
void TenseurQ1geneBHHB::Affectation_trans_dimension(const TenseurBHHB& B, bool)
{
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  switch (code) {
    case 10: case 11: case 22: case 30: case 33: case 106: case 206: case 306: break;
    default: Message(1, TexteTransDimension(code, nomQ1geneBHHB));
  }
  t[0] = B(1, 1, 1, 1);
}

int TenseurQ1geneBHHB::operator==(const TenseurBHHB& B) const
{
  if (!Code10BHHB(B.Dimension())) Message(1, "TenseurQ1geneBHHB::operator == ( etc..");
  // The count 1 limits the comparison to the one stored component.
  return Egaux(t, B.t, 1);
}

void TenseurQ1geneBHHB::Change(int i, int j, int k, int l, const double& val)
{
  IndicesQ1geneBHHB(i, j, k, l, "\n void TenseurQ1geneBHHB::Change (int i, int j, int k, int l, const double& val) ");
  t[0] = val;
}

void TenseurQ1geneBHHB::ChangePlus(int i, int j, int k, int l, const double& val)
{
  // The indices are checked before the write, so a wrong index ends the run with t[0] unchanged.
  IndicesQ1geneBHHB(i, j, k, l, "\n void TenseurQ1geneBHHB::ChangePlus (int i, int j, int k, int l, const double& val) ");
  t[0] += val;
}

double TenseurQ1geneBHHB::operator()(int i, int j, int k, int l) const
{
  IndicesQ1geneBHHB(i, j, k, l, "\n double  TenseurQ1geneBHHB::operator () (int i, int j, int k, int l) const ");
  return t[0];
}

double TenseurQ1geneBHHB::MaxiComposante() const { return MaxiAbsQ(t, 1); }

std::istream& TenseurQ1geneBHHB::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, nomQ1geneBHHB);
  entree >> t[0];
  return entree;
}

std::ostream& TenseurQ1geneBHHB::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, nomQ1geneBHHB, t, 1);
  return sort;
}

// Consumes the first pair, BH, and leaves the second, HB: component 3 with b(1,1) = 2 gives 6 in a
// Tenseur1HB.
TenseurHB& TenseurQ1geneBHHB::Prod_gauche(const TenseurBH& b) const
{
  if (!Dim1(b.Dimension())) Message(1, "TenseurQ1geneBHHB::Prod_gauche( const TenseurHB & aHB)");
  Tenseur1HB* res = new Tenseur1HB;
  LesMaillonsHB::NouveauMaillon(res);
  res->Coor(1, 1) = t[0] * b(1, 1);
  return *res;
}

std::ostream& operator<<(std::ostream& sort, const TenseurQ1geneBHHB& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, TenseurQ1geneBHHB& A)
{
  // Tests the target before anything is taken from the stream.
  if (!Code10BHHB(A.Dimension())) A.Message(1, "operator >> (istream & entree, TenseurQ1geneBHHB & A)");
  return A.Lecture(entree);
}
