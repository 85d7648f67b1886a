/*
 * Stores a 1D tensor of variance BBBB as one double, t[0], since its four indices can only be 1.
 * An object takes a block from the listdouble1 pool when built and gives it back when destroyed; t
 * only points into that block. Operators such as + and * build a new object and hand it to
 * LesMaillonsBBBB, while =, += and -= write in place and then empty that chain. Operands with
 * other type codes come in through the converting constructor or Affectation_trans_dimension,
 * which read component (1,1,1,1) by its indices.
 */
#include "tensors/ordre4/TenseurQ1_troisSym_BBBB.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQOutils.h"

using namespace TenseurQOutils;

namespace {
const char* const nom = "TenseurQ1_troisSym_BBBB";
using TenseurQ2Outils::Dim1;
// Either sign is accepted. The arithmetic operators rely on this test before they read B.t[0]
// directly, so a 206 or 306 operand does not match.
bool Code106(int code) { return code == 106 || code == -106; }

// Stops the run unless (i,j,k,l) = (1,1,1,1).
void Indices(int i, int j, int k, int l, const char* fin)
{
  if (i == 1 && j == 1 && k == 1 && l == 1) return;
  std::cout << "\n erreur d'adressage de composante d'un tenseur 1D, demande de (" << i << "," << j
            << "," << k << "," << l << ")" << fin << std::flush;
  Sortie(1);
}
}  // namespace

TenseurQ1_troisSym_BBBB::TenseurQ1_troisSym_BBBB() : bloc(NouveauBloc(listdouble1()))
{
  // This constructor sets the code and the pointer but writes no value itself; t[0] is filled by
  // whoever calls it.
  dimension = 106;
  t = bloc->val;
}

TenseurQ1_troisSym_BBBB::TenseurQ1_troisSym_BBBB(const double& x) : TenseurQ1_troisSym_BBBB()
{
  t[0] = x;
}

TenseurQ1_troisSym_BBBB::TenseurQ1_troisSym_BBBB(const TenseurBBBB& B) : TenseurBBBB()
{
  dimension = 106;
  // The sign is dropped for the lookup, so -306 is treated as 306.
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  switch (code) {
    case 10: case 11: case 20: case 22: case 30: case 33: case 106: case 206: case 306: break;
    default: Message(1, "TenseurQ1_troisSym_BBBB::TenseurQ1_troisSym_BBBB(const TenseurBBBB & B)");
  }
  bloc = NouveauBloc(listdouble1());
  t = bloc->val;
  // Reading by indices does not depend on how B lays out its storage. From a 3D operand only
  // component 1111 is kept.
  t[0] = B(1, 1, 1, 1);
}

// The copy needs a block of its own: with a shared pointer, both destructors would give back the
// same block. The code is copied as it is, sign included.
TenseurQ1_troisSym_BBBB::TenseurQ1_troisSym_BBBB(const TenseurQ1_troisSym_BBBB& B)
    : TenseurBBBB(), bloc(NouveauBloc(listdouble1()))
{
  dimension = B.dimension;
  t = bloc->val;
  t[0] = B.t[0];
}

TenseurQ1_troisSym_BBBB::~TenseurQ1_troisSym_BBBB() { RendBloc(listdouble1(), bloc); }

TenseurQ1_troisSym_BBBB& TenseurQ1_troisSym_BBBB::operator=(const TenseurQ1_troisSym_BBBB& B)
{
  // The cast picks the overload on TenseurBBBB; without it this operator would call itself
  // endlessly.
  this->operator=(static_cast<const TenseurBBBB&>(B));
  return *this;
}

void TenseurQ1_troisSym_BBBB::Inita(double x) { t[0] = x; }

TenseurBBBB& TenseurQ1_troisSym_BBBB::operator+(const TenseurBBBB& B) const
{
  if (!Code106(B.Dimension())) Message(1, "TenseurQ1_troisSym_BBBB::operator + ( etc..");
  // With t[0] = 2 and B.t[0] = 3 the temporary holds 5. The operands are not freed, so in a + b +
  // c the first sum lives on until the chain is emptied.
  TenseurQ1_troisSym_BBBB* res = new TenseurQ1_troisSym_BBBB(t[0] + B.t[0]);
  LesMaillonsBBBB::NouveauMaillon(res);
  return *res;
}

void TenseurQ1_troisSym_BBBB::operator+=(const TenseurBBBB& B)
{
  if (!Code106(B.Dimension())) Message(1, "TenseurQ1_troisSym_BBBB::operator += ( etc..");
  t[0] += B.t[0];
  // Must follow the addition, because B may be a temporary of this chain and its value is gone
  // once it is freed.
  LesMaillonsBBBB::Libere();
}

TenseurBBBB& TenseurQ1_troisSym_BBBB::operator-() const
{
  TenseurQ1_troisSym_BBBB* res = new TenseurQ1_troisSym_BBBB(-t[0]);
  LesMaillonsBBBB::NouveauMaillon(res);
  return *res;
}

TenseurBBBB& TenseurQ1_troisSym_BBBB::operator-(const TenseurBBBB& B) const
{
  if (!Code106(B.Dimension())) Message(1, "TenseurQ1_troisSym_BBBB::operator - ( etc..");
  TenseurQ1_troisSym_BBBB* res = new TenseurQ1_troisSym_BBBB(t[0] - B.t[0]);
  LesMaillonsBBBB::NouveauMaillon(res);
  return *res;
}

void TenseurQ1_troisSym_BBBB::operator-=(const TenseurBBBB& B)
{
  if (!Code106(B.Dimension())) Message(1, "TenseurQ1_troisSym_BBBB::operator -= ( etc..");
  t[0] -= B.t[0];
  LesMaillonsBBBB::Libere();
}

TenseurBBBB& TenseurQ1_troisSym_BBBB::operator=(const TenseurBBBB& B)
{
  if (!Code106(B.Dimension())) Message(1, "TenseurQ1_troisSym_BBBB::operator = ( etc..");
  t[0] = B.t[0];
  // B is read before this call for the same reason. The target must not be a registered temporary
  // itself, or it would be destroyed here.
  LesMaillonsBBBB::Libere();
  return *this;
}

TenseurBBBB& TenseurQ1_troisSym_BBBB::operator*(const double& s) const
{
  TenseurQ1_troisSym_BBBB* res = new TenseurQ1_troisSym_BBBB(t[0] * s);
  LesMaillonsBBBB::NouveauMaillon(res);
  return *res;
}

void TenseurQ1_troisSym_BBBB::operator*=(const double& s) { t[0] *= s; }

TenseurBBBB& TenseurQ1_troisSym_BBBB::operator/(const double& s) const
{
  TenseurQ1_troisSym_BBBB* res = new TenseurQ1_troisSym_BBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  // The test uses the absolute value, so s = -2 is judged as 2. The result is already registered,
  // so the chain owns it whatever the helper does.
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, "\n TenseurQ1_troisSym_BBBB::operator / ( const double & b) ");
  res->t[0] = t[0] / s;
  return *res;
}

void TenseurQ1_troisSym_BBBB::operator/=(const double& s)
{
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, "\n TenseurQ1_troisSym_BBBB::operator /= ( const double & b) ");
  t[0] /= s;
}

TenseurBB& TenseurQ1_troisSym_BBBB::operator&&(const TenseurHH& b) const
{
  if (!Dim1(b.Dimension())) Message(1, "TenseurQ1_troisSym_BBBB::operator && ( const TenseurBB & aHH)");
  Tenseur1BB* res = new Tenseur1BB;
  // The result is of second order and goes into the BB chain, so emptying the BBBB chain does not
  // end its life.
  LesMaillonsBB::NouveauMaillon(res);
  res->Coor(1, 1) = t[0] * b(1, 1);
  return *res;
}

TenseurBBBB& TenseurQ1_troisSym_BBBB::Transpose1et2avec3et4() const
{
  // Swapping the two index pairs maps (1,1,1,1) onto itself, so the transpose is a plain copy.
  TenseurQ1_troisSym_BBBB* res = new TenseurQ1_troisSym_BBBB(*this);
  LesMaillonsBBBB::NouveauMaillon(res);
  return *res;
}

void TenseurQ1_troisSym_BBBB::Affectation_trans_dimension(const TenseurBBBB& B, bool)
{
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  switch (code) {
    case 10: case 11: case 22: case 30: case 33: case 106: case 206: case 306: break;
    default: Message(1, TexteTransDimension(code, nom));
  }
  // Unlike operator=, this does not empty the chain, so a temporary passed as B stays valid. The
  // boolean argument has no effect here.
  t[0] = B(1, 1, 1, 1);
}

int TenseurQ1_troisSym_BBBB::operator==(const TenseurBBBB& B) const
{
  if (!Code106(B.Dimension())) Message(1, "TenseurQ1_troisSym_BBBB::operator == ( etc..");
  return Egaux(t, B.t, 1);
}

void TenseurQ1_troisSym_BBBB::Change(int i, int j, int k, int l, const double& val)
{
  Indices(i, j, k, l, "\n void TenseurQ1_troisSym_BBBB::Change (int i, int j, int k, int l, const double& val) ");
  t[0] = val;
}

void TenseurQ1_troisSym_BBBB::ChangePlus(int i, int j, int k, int l, const double& val)
{
  // The check precedes the write: a request for (1,1,2,1) ends the run with t[0] unchanged.
  Indices(i, j, k, l, "\n void TenseurQ1_troisSym_BBBB::ChangePlus (int i, int j, int k, int l, const double& val) ");
  t[0] += val;
}

double TenseurQ1_troisSym_BBBB::operator()(int i, int j, int k, int l) const
{
  Indices(i, j, k, l, "\n double  TenseurQ1_troisSym_BBBB::operator () (int i, int j, int k, int l) const ");
  return t[0];
}

double TenseurQ1_troisSym_BBBB::MaxiComposante() const { return MaxiAbsQ(t, 1); }

std::istream& TenseurQ1_troisSym_BBBB::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, nom);
  // If the number cannot be parsed, the failure stays recorded in the returned stream for the
  // caller to test.
  entree >> t[0];
  return entree;
}

std::ostream& TenseurQ1_troisSym_BBBB::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, nom, t, 1);
  return sort;
}

TenseurBB& TenseurQ1_troisSym_BBBB::Prod_gauche(const TenseurHH& b) const
{
  // With one component, contracting from the left or from the right gives the same product, so
  // both share one path.
  return this->operator&&(b);
}

std::ostream& operator<<(std::ostream& sort, const TenseurQ1_troisSym_BBBB& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, TenseurQ1_troisSym_BBBB& A)
{
  // The target's code is tested before anything is taken from the stream.
  if (!Code106(A.Dimension())) A.Message(1, "operator >> (istream & entree, TenseurQ1_troisSym_BBBB & A)");
  return A.Lecture(entree);
}
