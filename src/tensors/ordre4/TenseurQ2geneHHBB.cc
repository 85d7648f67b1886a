/*
 * Handles two-dimensional tensors A^ij_kl, whose 16 components sit in a block of listdouble16()
 * reached through t. The block is taken at construction and returned at destruction. Results
 * returned by reference, apart from those of assignments and streams, are heap objects registered
 * in the list of their own variance, so a contraction giving a BBBB tensor outlives an HHBB
 * assignment. The =, += and -= operators first read their operand, then release the HHBB
 * temporaries. Fourth-order operands of a base type must have code 20 or -20 wherever their t is
 * read directly.
 */
#include "tensors/ordre4/TenseurQ2geneHHBB.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre4/TenseurQ2geneHHHH.h"
#include "tensors/ordre4/TenseurQ2geneBBBB.h"
#include "tensors/ordre4/TenseurQ2geneBBHH.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQOutils.h"

using namespace TenseurQOutils;
using namespace TenseurQ2Outils;

namespace {
// Used for writing, for reading the header back and in the message about an unsupported code, so
// these uses stay in agreement.
const char* const nomQ2geneHHBB = "TenseurQ2geneHHBB";
// Guards the loops that run over 16 values of another tensor's t; the codes 20 and -20 are treated
// alike.
bool Code20HHBB(int code) { return code == 20 || code == -20; }

// Stops the run when an index is outside 1..2: the position would leave the block.
inline void IndicesQ2geneHHBB(int i, int j, int k, int l, const char* operation)
{
  // A test of the position alone would not be enough: (1,1,1,3) gives 2, a valid place that
  // belongs to (1,1,2,1).
  if (i < 1 || i > 2 || j < 1 || j > 2 || k < 1 || k > 2 || l < 1 || l > 2)
    ErreurIndiceQ(i, j, k, l, operation);
}

// Writes a(i,j) b(k,l) into the 16 places of t, whatever they held. For example a(1,2) = 4 and
// b(2,1) = 0.5 put 2 at position 4 + 2 = 6. The operands are read by index, so the way they store
// their symmetric components does not matter.
template <class TA, class TB>
void ProduitQ2geneHHBB(const TA& a, const TB& b, double* t)
{
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) t[Pos16(i, j, k, l)] = a(i, j) * b(k, l);
}


}  // namespace

// Sets up the state the rest of the class relies on: t points into the block held by bloc, and
// stays so for the life of the object.
TenseurQ2geneHHBB::TenseurQ2geneHHBB() : bloc(NouveauBloc(listdouble16()))
{
  dimension = 20;
  t = bloc->val;
}

TenseurQ2geneHHBB::TenseurQ2geneHHBB(double v) : TenseurQ2geneHHBB()
{
  for (int k = 0; k < 16; ++k) t[k] = v;
}

// Both operands are tested before a block is taken, so an exception from Message would leave no
// block behind; the destructor does not run for an object whose constructor did not finish.
TenseurQ2geneHHBB::TenseurQ2geneHHBB(const TenseurHH& a, const TenseurBB& b) : TenseurHHBB()
{
  dimension = 20;
  const char* fin = "TenseurQ2geneHHBB::TenseurQ2geneHHBB(bool normal, const"
                    " TenseurHH & aHH, const TenseurBB & bBB);";
  if (!Dim2(a.Dimension()))
    Message(2, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + fin);
  if (!Dim2(b.Dimension()))
    Message(2, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + fin);
  bloc = NouveauBloc(listdouble16());
  t = bloc->val;
  ProduitQ2geneHHBB(a, b, t);
}

// Needs no dimension test, since the concrete operand types settle it. Supporting another pair of
// types would require another explicit instantiation next to the one below.
template <class TH, class TB, class>
TenseurQ2geneHHBB::TenseurQ2geneHHBB(const TH& a, const TB& b) : TenseurQ2geneHHBB()
{
  ProduitQ2geneHHBB(a, b, t);
}

// The one type the template accepts.
template TenseurQ2geneHHBB::TenseurQ2geneHHBB(const Tenseur2HH& a, const Tenseur2BB& b);

// The code of B is copied with its sign, then tested; the block is taken and B.t read after that
// test.
TenseurQ2geneHHBB::TenseurQ2geneHHBB(const TenseurHHBB& B) : TenseurHHBB()
{
  dimension = B.Dimension();
  if (!Code20HHBB(B.Dimension())) {
    std::cout << "\n erreur de dimension, elle devrait etre = 20 "
              << "\n TenseurQ2geneHHBB::TenseurQ2geneHHBB ( TenseurHHBB &) " << std::endl;
    Sortie(1);
  }
  bloc = NouveauBloc(listdouble16());
  t = bloc->val;
  for (int k = 0; k < 16; ++k) t[k] = B.t[k];
}

// Gives the copy its own block. B needs no code test because it is already of this class.
TenseurQ2geneHHBB::TenseurQ2geneHHBB(const TenseurQ2geneHHBB& B) : TenseurHHBB(), bloc(NouveauBloc(listdouble16()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 16; ++k) t[k] = B.t[k];
}

TenseurQ2geneHHBB::~TenseurQ2geneHHBB() { RendBloc(listdouble16(), bloc); }

// Replaces the implicit assignment, which would copy the block iterator and the pointer instead of
// the 16 values.
TenseurQ2geneHHBB& TenseurQ2geneHHBB::operator=(const TenseurQ2geneHHBB& B)
{
  // Without the cast to the base class, overload resolution would pick this same operator again
  // and recurse.
  this->operator=(static_cast<const TenseurHHBB&>(B));
  return *this;
}

void TenseurQ2geneHHBB::Inita(double v)
{
  for (int k = 0; k < 16; ++k) t[k] = v;
}

TenseurHHBB& TenseurQ2geneHHBB::operator+(const TenseurHHBB& B) const
{
  if (!Code20HHBB(B.Dimension())) Message(2, "TenseurQ2geneHHBB::operator + ( etc..");
  TenseurQ2geneHHBB* res = new TenseurQ2geneHHBB;
  // Hands ownership to the HHBB list. The returned reference holds until that list is released,
  // for instance by the next =, += or -= on an HHBB tensor.
  LesMaillonsHHBB::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

void TenseurQ2geneHHBB::operator+=(const TenseurHHBB& B)
{
  if (!Code20HHBB(B.Dimension())) Message(2, "TenseurQ2geneHHBB::operator += ( etc..");
  for (int k = 0; k < 16; ++k) t[k] += B.t[k];
  // Must follow the loop: in A += C * 2. the operand is a temporary of the list being released.
  LesMaillonsHHBB::Libere();
}

TenseurHHBB& TenseurQ2geneHHBB::operator-() const
{
  TenseurQ2geneHHBB* res = new TenseurQ2geneHHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = -t[k];
  return *res;
}

TenseurHHBB& TenseurQ2geneHHBB::operator-(const TenseurHHBB& B) const
{
  if (!Code20HHBB(B.Dimension())) Message(2, "TenseurQ2geneHHBB::operator - ( etc..");
  TenseurQ2geneHHBB* res = new TenseurQ2geneHHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

void TenseurQ2geneHHBB::operator-=(const TenseurHHBB& B)
{
  if (!Code20HHBB(B.Dimension())) Message(2, "TenseurQ2geneHHBB::operator -= ( etc..");
  for (int k = 0; k < 16; ++k) t[k] -= B.t[k];
  // As in +=, B may be among the temporaries released here, so it must not be read beyond this
  // point.
  LesMaillonsHHBB::Libere();
}

TenseurHHBB& TenseurQ2geneHHBB::operator=(const TenseurHHBB& B)
{
  if (!Code20HHBB(B.Dimension())) Message(2, "TenseurQ2geneHHBB::operator = ( etc..");
  // Self-assignment skips the copy but still reaches the release below.
  if (&B != this)
    for (int k = 0; k < 16; ++k) t[k] = B.t[k];
  LesMaillonsHHBB::Libere();
  return *this;
}

TenseurHHBB& TenseurQ2geneHHBB::operator*(const double& s) const
{
  TenseurQ2geneHHBB* res = new TenseurQ2geneHHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] * s;
  return *res;
}

void TenseurQ2geneHHBB::operator*=(const double& s)
{
  for (int k = 0; k < 16; ++k) t[k] *= s;
}

TenseurHHBB& TenseurQ2geneHHBB::operator/(const double& s) const
{
  TenseurQ2geneHHBB* res = new TenseurQ2geneHHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  // The sign is removed first, so the threshold applies equally to negative divisors.
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, "\n TenseurQ2geneHHBB::operator / ( const double & b) ");
  for (int k = 0; k < 16; ++k) res->t[k] = t[k] / s;
  return *res;
}

// Changes the values in place and leaves the temporaries alone, as *= does.
void TenseurQ2geneHHBB::operator/=(const double& s)
{
  if ((s < 0. ? -s : s) < ConstMath::trespetit)
    DiviseurTropPetit(s, "\n TenseurQ2geneHHBB::operator /= ( const double & b) ");
  for (int k = 0; k < 16; ++k) t[k] /= s;
}

// Computes R^ij as the sum over k and l of A^ij_kl b^kl. The terms are added onto the components
// of the new tensor, which must therefore start at zero.
TenseurHH& TenseurQ2geneHHBB::operator&&(const TenseurHH& b) const
{
  if (!Dim2(b.Dimension())) Message(2, "TenseurQ2geneHHBB::operator && ( const TenseurHH & aHH)");
  Tenseur2HH* res = new Tenseur2HH;
  LesMaillonsHH::NouveauMaillon(res);
  // Three pairs are formed: (1,1), (2,1) and (2,2). The symmetric result has one off-diagonal
  // value, taken from A(2,1,k,l); if A differs in (1,2,k,l), that difference does not appear in
  // the result.
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) res->Coor(i, j) += t[Pos16(i, j, k, l)] * b(k, l);
  return *res;
}

// Exchanges the two index pairs without changing the order inside a pair: (2,1,1,2) at position 9
// goes to (1,2,2,1) at position 6. Applying the transposition twice gives back the original
// components.
TenseurBBHH& TenseurQ2geneHHBB::Transpose1et2avec3et4() const
{
  TenseurQ2geneBBHH* res = new TenseurQ2geneBBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) res->t[Pos16(k, l, i, j)] = t[Pos16(i, j, k, l)];
  return *res;
}

// Accepts sources of other codes, with the sign removed before the choice. Values come through B's
// index accessor because B.t may be laid out differently from the 16-value block.
void TenseurQ2geneHHBB::Affectation_trans_dimension(const TenseurHHBB& B, bool plusZero)
{
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  switch (code) {
    case 10: case 11: case 106:
      // Clearing comes before the copy of component 1111; the other order would erase it. When
      // plusZero is false the remaining components are kept.
      if (plusZero) Inita(0.);
      t[0] = B(1, 1, 1, 1);
      break;
    case 20: case 22: case 206: case 30: case 33: case 306:
      // Reads B for indices 1 and 2 and fills the whole block, which is why plusZero is not
      // consulted.
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
          for (int k = 1; k <= 2; ++k)
            for (int l = 1; l <= 2; ++l) t[Pos16(i, j, k, l)] = B(i, j, k, l);
      break;
    default:
      Message(2, TexteTransDimension(code, nomQ2geneHHBB));
  }
}

// The code test comes first because the comparison covers 16 values of B.t.
int TenseurQ2geneHHBB::operator==(const TenseurHHBB& B) const
{
  if (!Code20HHBB(B.Dimension())) Message(2, "TenseurQ2geneHHBB::operator == ( etc..");
  return Egaux(t, B.t, 16);
}

void TenseurQ2geneHHBB::Change(int i, int j, int k, int l, const double& val)
{
  IndicesQ2geneHHBB(i, j, k, l, "TenseurQ2geneHHBB::Change(int i, int j, int k, int l, const double& val)");
  t[Pos16(i, j, k, l)] = val;
}

// Adds to a single component; (i,j,k,l) and (j,i,k,l) are separate places, so a caller wanting
// symmetry must update both.
void TenseurQ2geneHHBB::ChangePlus(int i, int j, int k, int l, const double& val)
{
  IndicesQ2geneHHBB(i, j, k, l, "TenseurQ2geneHHBB::ChangePlus(int i, int j, int k, int l, const double& val)");
  t[Pos16(i, j, k, l)] += val;
}

// Returns a copy of the value, so components are modified through Change or ChangePlus instead.
double TenseurQ2geneHHBB::operator()(int i, int j, int k, int l) const
{
  IndicesQ2geneHHBB(i, j, k, l, "TenseurQ2geneHHBB::operator () (int i, int j, int k, int l) const");
  return t[Pos16(i, j, k, l)];
}

double TenseurQ2geneHHBB::MaxiComposante() const { return MaxiAbsQ(t, 16); }

// Values follow the header in the order of the block, the last index varying fastest, and replace
// the current components one by one.
std::istream& TenseurQ2geneHHBB::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, nomQ2geneHHBB);
  for (int k = 0; k < 16; ++k) entree >> t[k];
  return entree;
}

std::ostream& TenseurQ2geneHHBB::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, nomQ2geneHHBB, t, 16);
  return sort;
}

// Computes R_ij as the sum of b_kl A^kl_ij, so b acts on the first pair. With b(1,2) = 2 and
// A(1,2,2,1) = 3, read at position 6, this term adds 6 to the stored (2,1) value.
TenseurBB& TenseurQ2geneHHBB::Prod_gauche(const TenseurBB& b) const
{
  if (!Dim2(b.Dimension())) Message(2, "TenseurQ2geneHHBB::Prod_gauche( const TenseurBB & F)");
  Tenseur2BB* res = new Tenseur2BB;
  LesMaillonsBB::NouveauMaillon(res);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= 2; ++l) res->Coor(i, j) += b(k, l) * t[Pos16(k, l, i, j)];
  return *res;
}

// The lower pair of this tensor is contracted with the first upper pair of F. What remains is the
// upper pair of each, hence the HHHH result and its list.
TenseurHHHH& TenseurQ2geneHHBB::operator&&(const TenseurHHHH& F) const
{
  if (!Code20HHBB(F.Dimension())) Message(2, "TenseurQ2geneHHBB::operator && ( const TenseurHHHH & F)");
  TenseurQ2geneHHHH* res = new TenseurQ2geneHHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  Contraction16EnOrdre(t, F.t, res->t);
  return *res;
}

// The variance is unchanged by this contraction, so the result joins the HHBB list and is released
// by the next HHBB assignment.
TenseurHHBB& TenseurQ2geneHHBB::operator&&(const TenseurHHBB& F) const
{
  if (!Code20HHBB(F.Dimension())) Message(2, "TenseurQ2geneHHBB::operator && ( const TenseurHHBB & F)");
  TenseurQ2geneHHBB* res = new TenseurQ2geneHHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  Contraction16EnOrdre(t, F.t, res->t);
  return *res;
}

// Here F stands on the left: its lower pair is contracted with the upper pair of this tensor. The
// order of the arguments to Contraction16 carries this, and swapping them would compute a
// different product.
TenseurHHBB& TenseurQ2geneHHBB::Prod_gauche(const TenseurHHBB& F) const
{
  if (!Code20HHBB(F.Dimension())) Message(2, "TenseurQ2geneHHBB::Prod_gauche( const TenseurHHBB & F)");
  TenseurQ2geneHHBB* res = new TenseurQ2geneHHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  Contraction16(F.t, t, res->t);
  return *res;
}

// F keeps its first lower pair and this tensor its second, which gives four lower indices.
TenseurBBBB& TenseurQ2geneHHBB::Prod_gauche(const TenseurBBBB& F) const
{
  if (!Code20HHBB(F.Dimension())) Message(2, "TenseurQ2geneHHBB::Prod_gauche( const TenseurBBBB & F)");
  TenseurQ2geneBBBB* res = new TenseurQ2geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  Contraction16(F.t, t, res->t);
  return *res;
}

// The operand order is fixed by the variance: a gives the upper pair (i,j) and b the lower pair
// (k,l).
TenseurHHBB& TenseurQ2geneHHBB::Prod_tensoriel(const TenseurHH& a, const TenseurBB& b)
{
  TenseurQ2geneHHBB* res = new TenseurQ2geneHHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  const char* nom_produit = "TenseurQ2geneHHBB::Prod_tensoriel(const TenseurHH & aHH, const TenseurBB & bBB)";
  // The boolean names the operand at fault, true for a and false for b.
  if (!Dim2(a.Dimension())) ProduitNonSymetrique(true, nom_produit);
  if (!Dim2(b.Dimension())) ProduitNonSymetrique(false, nom_produit);
  ProduitQ2geneHHBB(a, b, res->t);
  return *res;
}

std::ostream& operator<<(std::ostream& sort, const TenseurQ2geneHHBB& A) { return A.Ecriture(sort); }

// Checks the target's code, then leaves the parsing to Lecture and returns the same stream, so
// reads can be chained.
std::istream& operator>>(std::istream& entree, TenseurQ2geneHHBB& A)
{
  if (!Code20HHBB(A.Dimension())) A.Message(2, "operator >> (istream & entree, TenseurQ2geneHHBB & A)");
  return A.Lecture(entree);
}
