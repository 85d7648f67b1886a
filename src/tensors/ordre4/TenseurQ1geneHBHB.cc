/*
 * Carries out the algebra of an HBHB tensor that has one component, kept in a block lent by
 * listdouble1(). Both index pairs are HB, so operator&& and Prod_gauche take and return the same
 * second-order variance. New results are allocated on the heap and registered with a list that
 * later frees them; callers keep a value by copying it into a tensor of their own. An assignment,
 * += or -= on an HBHB tensor ends the life of the pending HBHB temporaries, so references to them
 * must not be held across one.
 */
#include "tensors/ordre4/TenseurQ1geneHBHB.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur1HB.h"
#include "tensors/ordre4/TenseurQ1geneBHBH.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQOutils.h"

using namespace TenseurQOutils;

namespace {
const char* const nomQ1geneHBHB = "TenseurQ1geneHBHB";
using TenseurQ2Outils::Dim1;
// Used where B.t[0] is read without going through B's operator(), so that operands of another code
// are reported first.
bool Code10HBHB(int code) { return code == 10 || code == -10; }

// Stops the run unless (i,j,k,l) = (1,1,1,1).
void IndicesQ1geneHBHB(int i, int j, int k, int l, const char* fin)
{
  if (i == 1 && j == 1 && k == 1 && l == 1) return;
  // Prints the requested indices followed by the caller's signature in fin, and flushes so that
  // the text is out before Sortie(1).
  std::cout << "\n erreur d'adressage de composante d'un tenseur 1D, demande de (" << i << "," << j
            << "," << k << "," << l << ")" << fin << std::flush;
  Sortie(1);
}
}  // namespace

TenseurQ1geneHBHB::TenseurQ1geneHBHB() : bloc(NouveauBloc(listdouble1()))
{
  // The code is fixed at 10 here; in this file only the copy constructor gives a new tensor
  // another value, that of its source.
  dimension = 10;
  t = bloc->val;
}

TenseurQ1geneHBHB::TenseurQ1geneHBHB(const double& v) : TenseurQ1geneHBHB() { t[0] = v; }

TenseurQ1geneHBHB::TenseurQ1geneHBHB(const TenseurHBHB& B) : TenseurQ1geneHBHB() { t[0] = B(1, 1, 1, 1); }

TenseurQ1geneHBHB::TenseurQ1geneHBHB(const TenseurQ1geneHBHB& B)
    : TenseurHBHB(), bloc(NouveauBloc(listdouble1()))
{
  dimension = B.dimension;
  // Must come from the new bloc: taking B.t would tie this tensor to storage that B returns on
  // destruction.
  t = bloc->val;
  t[0] = B.t[0];
}

// Returns exactly the block obtained at construction, which is why bloc is never reassigned.
TenseurQ1geneHBHB::~TenseurQ1geneHBHB() { RendBloc(listdouble1(), bloc); }

// Defined explicitly because a memberwise assignment would overwrite bloc and t, losing this
// tensor's block and sharing that of B.
TenseurQ1geneHBHB& TenseurQ1geneHBHB::operator=(const TenseurQ1geneHBHB& B)
{
  this->operator=(static_cast<const TenseurHBHB&>(B));
  return *this;
}

void TenseurQ1geneHBHB::Inita(double v) { t[0] = v; }

TenseurHBHB& TenseurQ1geneHBHB::operator+(const TenseurHBHB& B) const
{
  if (B.Dimension() != 10) Message(1, "TenseurQ1geneHBHB::operator + ( etc..");
  TenseurQ1geneHBHB* res = new TenseurQ1geneHBHB(t[0] + B.t[0]);
  // Registration is what gets res freed later; without it each sum would leak a tensor and its
  // block.
  LesMaillonsHBHB::NouveauMaillon(res);
  return *res;
}

void TenseurQ1geneHBHB::operator+=(const TenseurHBHB& B)
{
  if (!Code10HBHB(B.Dimension())) Message(1, "TenseurQ1geneHBHB::operator += ( etc..");
  t[0] += B.t[0];
  // Freed after the addition, since B may be a temporary: in C += A * 2. with C = 1 and A = 3, the
  // product 6 is read, C becomes 7, then the product is released.
  LesMaillonsHBHB::Libere();
}

TenseurHBHB& TenseurQ1geneHBHB::operator-() const
{
  TenseurQ1geneHBHB* res = new TenseurQ1geneHBHB(-t[0]);
  LesMaillonsHBHB::NouveauMaillon(res);
  return *res;
}

TenseurHBHB& TenseurQ1geneHBHB::operator-(const TenseurHBHB& B) const
{
  if (!Code10HBHB(B.Dimension())) Message(1, "TenseurQ1geneHBHB::operator - ( etc..");
  TenseurQ1geneHBHB* res = new TenseurQ1geneHBHB(t[0] - B.t[0]);
  // Does not empty the list, so in A - B - C the first difference is still alive while the second
  // is computed.
  LesMaillonsHBHB::NouveauMaillon(res);
  return *res;
}

void TenseurQ1geneHBHB::operator-=(const TenseurHBHB& B)
{
  if (!Code10HBHB(B.Dimension())) Message(1, "TenseurQ1geneHBHB::operator -= ( etc..");
  t[0] -= B.t[0];
  LesMaillonsHBHB::Libere();
}

TenseurHBHB& TenseurQ1geneHBHB::operator=(const TenseurHBHB& B)
{
  if (!Code10HBHB(B.Dimension())) Message(1, "TenseurQ1geneHBHB::operator = ( etc..");
  t[0] = B.t[0];
  // Frees the right-hand side if it was a temporary, which is safe only because its component has
  // just been copied.
  LesMaillonsHBHB::Libere();
  return *this;
}

TenseurHBHB& TenseurQ1geneHBHB::operator*(const double& s) const
{
  TenseurQ1geneHBHB* res = new TenseurQ1geneHBHB(t[0] * s);
  LesMaillonsHBHB::NouveauMaillon(res);
  return *res;
}

// No temporary is released here, so s may be applied while other results are still in use.
void TenseurQ1geneHBHB::operator*=(const double& s) { t[0] *= s; }

TenseurHBHB& TenseurQ1geneHBHB::operator/(const double& s) const
{
  TenseurQ1geneHBHB* res = new TenseurQ1geneHBHB;
  LesMaillonsHBHB::NouveauMaillon(res);
  // Takes the absolute value by hand, so s = -4 is compared as 4. The test is strict: a magnitude
  // equal to trespetit is divided normally.
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, "\n TenseurQ1geneHBHB::operator / ( const double & b) ");
  res->t[0] = t[0] / s;
  return *res;
}

void TenseurQ1geneHBHB::operator/=(const double& s)
{
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, "\n TenseurQ1geneHBHB::operator /= ( const double & b) ");
  t[0] /= s;
}

// The result is a separate Tenseur1HB, so b and this tensor are left unchanged.
TenseurHB& TenseurQ1geneHBHB::operator&&(const TenseurHB& b) const
{
  if (!Dim1(b.Dimension())) Message(1, "TenseurQ1geneHBHB::operator && ( const TenseurHB & aHB)");
  Tenseur1HB* res = new Tenseur1HB;
  LesMaillonsHB::NouveauMaillon(res);
  res->Coor(1, 1) = t[0] * b(1, 1);
  return *res;
}

TenseurBHBH& TenseurQ1geneHBHB::Transpose1et2avec3et4() const
{
  TenseurQ1geneBHBH* res = new TenseurQ1geneBHBH(t[0]);
  // Goes to the BHBH list, the variance of the result, so an assignment between HBHB tensors does
  // not release it.
  LesMaillonsBHBH::NouveauMaillon(res);
  return *res;
}

// Takes over one component from a tensor of any listed code, without the strict code 10 test of
// operator=. Temporaries are not freed, so B remains valid afterwards even if it is one.
void TenseurQ1geneHBHB::Affectation_trans_dimension(const TenseurHBHB& B, bool)
{
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  switch (code) {
    case 10: case 11: case 22: case 30: case 33: case 106: case 206: case 306: break;
    default: Message(1, TexteTransDimension(code, nomQ1geneHBHB));
  }
  t[0] = B(1, 1, 1, 1);
}

int TenseurQ1geneHBHB::operator==(const TenseurHBHB& B) const
{
  if (!Code10HBHB(B.Dimension())) Message(1, "TenseurQ1geneHBHB::operator == ( etc..");
  return Egaux(t, B.t, 1);
}

void TenseurQ1geneHBHB::Change(int i, int j, int k, int l, const double& val)
{
  IndicesQ1geneHBHB(i, j, k, l, "\n void TenseurQ1geneHBHB::Change (int i, int j, int k, int l, const double& val) ");
  t[0] = val;
}

void TenseurQ1geneHBHB::ChangePlus(int i, int j, int k, int l, const double& val)
{
  IndicesQ1geneHBHB(i, j, k, l, "\n void TenseurQ1geneHBHB::ChangePlus (int i, int j, int k, int l, const double& val) ");
  t[0] += val;
}

double TenseurQ1geneHBHB::operator()(int i, int j, int k, int l) const
{
  // Indices start at 1, while the storage starts at 0: the request (1,1,1,1) returns t[0].
  IndicesQ1geneHBHB(i, j, k, l, "\n double  TenseurQ1geneHBHB::operator () (int i, int j, int k, int l) const ");
  return t[0];
}

double TenseurQ1geneHBHB::MaxiComposante() const { return MaxiAbsQ(t, 1); }

std::istream& TenseurQ1geneHBHB::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, nomQ1geneHBHB);
  // A failed extraction shows only in the state of the returned stream, which the caller has to
  // test.
  entree >> t[0];
  return entree;
}

std::ostream& TenseurQ1geneHBHB::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, nomQ1geneHBHB, t, 1);
  return sort;
}

TenseurHB& TenseurQ1geneHBHB::Prod_gauche(const TenseurHB& b) const
{
  if (!Dim1(b.Dimension())) Message(1, "TenseurQ1geneHBHB::Prod_gauche( const TenseurHB & aHB)");
  Tenseur1HB* res = new Tenseur1HB;
  LesMaillonsHB::NouveauMaillon(res);
  // The same single product as in operator&&: 4 with b(1,1) = -2 gives -8.
  res->Coor(1, 1) = t[0] * b(1, 1);
  return *res;
}

std::ostream& operator<<(std::ostream& sort, const TenseurQ1geneHBHB& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, TenseurQ1geneHBHB& A)
{
  // Accepts a target of code 10 or -10, then leaves the reading to Lecture.
  if (!Code10HBHB(A.Dimension())) A.Message(1, "operator >> (istream & entree, TenseurQ1geneHBHB & A)");
  return A.Lecture(entree);
}
