/*
 * Implements a fourth-order tensor A^ij_kl that stores its 81 components separately, with no
 * symmetry assumed. The values sit in a block taken from listdouble81(), reached through t and
 * addressed by Pos81 with indices starting at 1. Operators that yield a new tensor build it on the
 * heap, record it in a LesMaillons list and return a reference to it. The assigning operators that
 * take a tensor read their operand first and then call Libere on that list. Fourth-order operands
 * of the operators and contractions have their type code tested before their values are read
 * straight from t.
 */
#include "tensors/ordre4/TenseurQ3geneHHBB.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/TenseurQ3geneBBHH.h"
#include "tensors/ordre4/TenseurQ3geneBBBB.h"
#include "tensors/ordre4/TenseurQ3geneHHHH.h"
#include "tensors/ordre4/TenseurQOutils.h"

using namespace TenseurQOutils;

namespace {
// Both signs are accepted because the constructor from a TenseurHHBB copies the code of its
// source, so an object of this class can itself carry -30.
bool Code30HHBB(int code) { return code == 30 || code == -30; }

// Components of the product of kind cas (1, 2 or 3).
template <class TA, class TB>
void ProduitGeneQ3geneHHBB(int cas, const TA& a, const TB& b, double* t)
{
  // Any cas other than 1 or 2 falls through to croise_croise, so a range check belongs to the
  // caller. The calls in this file pass 1.
  const KindProduit kind = cas == 1 ? KindProduit::normal : (cas == 2 ? KindProduit::croise : KindProduit::croise_croise);
  double ma[9], mb[9];
  // Both operands are expanded to plain 3x3 arrays once, ahead of the 81 evaluations of ProduitM.
  Matrice3(a, ma);
  Matrice3(b, mb);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) t[Pos81(i, j, k, l)] = ProduitM(kind, ma, mb, i, j, k, l);
}

// Guards the element accessors. The loops of this file index t through Pos81 directly, since their
// bounds already keep the indices within 1 to 3.
void IndicesQ3geneHHBB(int i, int j, int k, int l)
{
  if (i < 1 || i > 3 || j < 1 || j > 3 || k < 1 || k > 3 || l < 1 || l > 3)
    ErreurIndiceQ(i, j, k, l, "TenseurQ3geneHHBB::Change(int i, int j, int k, int l, .. ) ou operator() ");
}
}  // namespace

// The block must be obtained before t can point into it; the other methods work through t.
TenseurQ3geneHHBB::TenseurQ3geneHHBB() : bloc(NouveauBloc(listdouble81()))
{
  dimension = 30;
  t = bloc->val;
}

TenseurQ3geneHHBB::TenseurQ3geneHHBB(double val) : TenseurQ3geneHHBB()
{
  for (int k = 0; k < 81; ++k) t[k] = val;
}

// Does not delegate to the default constructor: the block is taken after both dimension tests, so
// none is held if a test leaves by an exception, in which case the destructor would not run.
TenseurQ3geneHHBB::TenseurQ3geneHHBB(const TenseurHH& a, const TenseurBB& b) : TenseurHHBB()
{
  dimension = 30;
  const char* fin = "TenseurQ3geneHHBB::TenseurQ3geneHHBB(bool normal, const TenseurHH & aHH, const TenseurBB & bBB);";
  if (!Dim3(a.Dimension()))
    Message(3, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + fin);
  if (!Dim3(b.Dimension()))
    Message(3, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + fin);
  bloc = NouveauBloc(listdouble81());
  t = bloc->val;
  ProduitGeneQ3geneHHBB(1, a, b, t);
}

// The static types already fix the dimension to 3, so no Dim3 test is made.
TenseurQ3geneHHBB::TenseurQ3geneHHBB(const Tenseur3HH& a, const Tenseur3BB& b) : TenseurHHBB()
{
  dimension = 30;
  bloc = NouveauBloc(listdouble81());
  t = bloc->val;
  ProduitGeneQ3geneHHBB(1, a, b, t);
}

TenseurQ3geneHHBB::TenseurQ3geneHHBB(const TenseurHHBB& B) : TenseurHHBB()
{
  // The sign of the code is kept: a source of code -30 gives a tensor of code -30.
  dimension = B.Dimension();
  if (!Code30HHBB(B.Dimension())) {
    std::cout << "\n erreur de dimension, elle devrait etre = 30 "
              << "\n TenseurQ3geneHHBB::TenseurQ3geneHHBB ( TenseurHHBB &) " << std::endl;
    Sortie(1);
  }
  bloc = NouveauBloc(listdouble81());
  t = bloc->val;
  for (int k = 0; k < 81; ++k) t[k] = B.t[k];
}

// Takes a block of its own. Copying the pointer instead would make two destructors return the same
// block.
TenseurQ3geneHHBB::TenseurQ3geneHHBB(const TenseurQ3geneHHBB& B) : TenseurHHBB(), bloc(NouveauBloc(listdouble81()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 81; ++k) t[k] = B.t[k];
}

TenseurQ3geneHHBB::~TenseurQ3geneHHBB() { RendBloc(listdouble81(), bloc); }

// Needed because the implicit assignment would copy bloc and t, leaving two objects on one block.
// The cast selects the overload for the base type; without it this operator would call itself
// without end.
TenseurQ3geneHHBB& TenseurQ3geneHHBB::operator=(const TenseurQ3geneHHBB& B)
{
  this->operator=(static_cast<const TenseurHHBB&>(B));
  return *this;
}

void TenseurQ3geneHHBB::Inita(double val)
{
  for (int k = 0; k < 81; ++k) t[k] = val;
}

// The result belongs to LesMaillonsHHBB from NouveauMaillon on, so the caller gets a reference and
// must not delete it. The other operators returning a new tensor follow the same scheme.
TenseurHHBB& TenseurQ3geneHHBB::operator+(const TenseurHHBB& B) const
{
  if (B.Dimension() != 30) Message(3, "TenseurQ3geneHHBB::operator + ( etc..");
  TenseurQ3geneHHBB* res = new TenseurQ3geneHHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  for (int k = 0; k < 81; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

void TenseurQ3geneHHBB::operator+=(const TenseurHHBB& B)
{
  if (!Code30HHBB(B.Dimension())) Message(3, "TenseurQ3geneHHBB::operator += ( etc..");
  for (int k = 0; k < 81; ++k) t[k] += B.t[k];
  // Comes after the loop because B may be an intermediate result recorded in this list, as in A +=
  // C - D, and its values must have been read by then.
  LesMaillonsHHBB::Libere();
}

TenseurHHBB& TenseurQ3geneHHBB::operator-() const
{
  TenseurQ3geneHHBB* res = new TenseurQ3geneHHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  for (int k = 0; k < 81; ++k) res->t[k] = -t[k];
  return *res;
}

TenseurHHBB& TenseurQ3geneHHBB::operator-(const TenseurHHBB& B) const
{
  if (!Code30HHBB(B.Dimension())) Message(3, "TenseurQ3geneHHBB::operator - ( etc..");
  TenseurQ3geneHHBB* res = new TenseurQ3geneHHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  for (int k = 0; k < 81; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

void TenseurQ3geneHHBB::operator-=(const TenseurHHBB& B)
{
  if (!Code30HHBB(B.Dimension())) Message(3, "TenseurQ3geneHHBB::operator -= ( etc..");
  for (int k = 0; k < 81; ++k) t[k] -= B.t[k];
  LesMaillonsHHBB::Libere();
}

TenseurHHBB& TenseurQ3geneHHBB::operator=(const TenseurHHBB& B)
{
  if (!Code30HHBB(B.Dimension())) Message(3, "TenseurQ3geneHHBB::operator = ( etc..");
  // Self-assignment skips the copy but still reaches Libere. The type code of the target is left
  // as it was.
  if (&B != this)
    for (int k = 0; k < 81; ++k) t[k] = B.t[k];
  LesMaillonsHHBB::Libere();
  return *this;
}

TenseurHHBB& TenseurQ3geneHHBB::operator*(const double& r) const
{
  TenseurQ3geneHHBB* res = new TenseurQ3geneHHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  for (int k = 0; k < 81; ++k) res->t[k] = t[k] * r;
  return *res;
}

void TenseurQ3geneHHBB::operator*=(const double& r)
{
  for (int k = 0; k < 81; ++k) t[k] *= r;
}

TenseurHHBB& TenseurQ3geneHHBB::operator/(const double& r) const
{
  TenseurQ3geneHHBB* res = new TenseurQ3geneHHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  // The magnitude of r is tested, so small negative divisors are caught too. The result is already
  // recorded at this point and stays reachable through the list if the call does not return.
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n TenseurQ3geneHHBB::operator / ( const double & b) ");
  for (int k = 0; k < 81; ++k) res->t[k] = t[k] / r;
  return *res;
}

void TenseurQ3geneHHBB::operator/=(const double& r)
{
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n TenseurQ3geneHHBB::operator /= ( const double & b) ");
  for (int k = 0; k < 81; ++k) t[k] /= r;
}

// Double contraction with a second-order tensor: the upper indices of a meet the lower pair kl,
// which leaves the upper pair ij.
TenseurHH& TenseurQ3geneHHBB::operator&&(const TenseurHH& a) const
{
  if (!Dim3(a.Dimension())) Message(3, "TenseurQ3geneHHBB::operator && ( const TenseurHH & aHH)");
  Tenseur3HH* res = new Tenseur3HH;
  LesMaillonsHH::NouveauMaillon(res);
  double m[9];
  Matrice3(a, m);
  Contraction81(t, m, res->t);
  return *res;
}

// Exchanges the two index pairs, hence the BBHH result: the value at (1,2,3,1) goes to (3,1,1,2).
TenseurBBHH& TenseurQ3geneHHBB::Transpose1et2avec3et4() const
{
  TenseurQ3geneBBHH* res = new TenseurQ3geneBBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) res->t[Pos81(k, l, i, j)] = t[Pos81(i, j, k, l)];
  return *res;
}

void TenseurQ3geneHHBB::Affectation_trans_dimension(const TenseurHHBB& B, bool plusZero)
{
  // Copies from a tensor of equal or lower dimension, ignoring the sign of the code. Code 22 gives
  // n = 2, so 2^4 = 16 components are written and the other 65 are zeroed or kept according to
  // plusZero.
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  int n = 0;
  switch (code) {
    case 10: case 11: case 106: n = 1; break;
    case 22: case 206: n = 2; break;
    // With n = 3 the 81 components are overwritten, so clearing first is useless; it would also
    // wipe the source if B were this very object.
    case 30: case 33: case 306: n = 3; plusZero = false; break;
    default: Message(3, TexteTransDimension(code, "TenseurQ3geneHHBB"));
  }
  if (plusZero) Inita(0.);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      for (int k = 1; k <= n; ++k)
        for (int l = 1; l <= n; ++l) t[Pos81(i, j, k, l)] = B(i, j, k, l);
}

int TenseurQ3geneHHBB::operator==(const TenseurHHBB& B) const
{
  // Codes 30 and -30 can compare equal, since just the components are handed to Egaux.
  if (!Code30HHBB(B.Dimension())) Message(3, "TenseurQ3geneHHBB::operator == ( etc..");
  return Egaux(t, B.t, 81);
}

void TenseurQ3geneHHBB::Change(int i, int j, int k, int l, const double& val)
{
  IndicesQ3geneHHBB(i, j, k, l);
  t[Pos81(i, j, k, l)] = val;
}

void TenseurQ3geneHHBB::ChangePlus(int i, int j, int k, int l, const double& val)
{
  IndicesQ3geneHHBB(i, j, k, l);
  t[Pos81(i, j, k, l)] += val;
}

double TenseurQ3geneHHBB::operator()(int i, int j, int k, int l) const
{
  IndicesQ3geneHHBB(i, j, k, l);
  return t[Pos81(i, j, k, l)];
}

double TenseurQ3geneHHBB::MaxiComposante() const { return MaxiAbsQ(t, 81); }

std::istream& TenseurQ3geneHHBB::Lecture(std::istream& entree)
{
  // The header has to be consumed before the 81 values, which are read in storage order. A read
  // failure shows in the state of the returned stream.
  LitEnteteQ(entree, "TenseurQ3geneHHBB");
  for (int k = 0; k < 81; ++k) entree >> t[k];
  return entree;
}

std::ostream& TenseurQ3geneHHBB::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, "TenseurQ3geneHHBB", t, 81);
  return sort;
}

TenseurBB& TenseurQ3geneHHBB::Prod_gauche(const TenseurBB& a) const
{
  if (!Dim3(a.Dimension())) Message(3, "TenseurQ3geneHHBB::Prod_gauche( const TenseurBB & F)");
  Tenseur3BB* res = new Tenseur3BB;
  LesMaillonsBB::NouveauMaillon(res);
  // Sums a(k,l) over the first index pair of this tensor. Since j stops at i, six pairs are
  // computed; entry (2,1), for instance, uses the components (k,l,2,1).
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j) {
      double s = 0.;
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) s += a(k, l) * t[Pos81(k, l, i, j)];
      res->Coor(i, j) += s;
    }
  return *res;
}

// Reads nothing from a tensor object of this class: the result depends on a and b alone.
TenseurHHBB& TenseurQ3geneHHBB::Prod_tensoriel(const TenseurHH& a, const TenseurBB& b)
{
  const char* nom = "TenseurQ3geneHHBB::Prod_tensoriel(const TenseurHH & aHH, const TenseurBB & bBB)";
  TenseurQ3geneHHBB* res = new TenseurQ3geneHHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  if (!Dim3(a.Dimension())) ProduitNonSymetrique(true, nom);
  if (!Dim3(b.Dimension())) ProduitNonSymetrique(false, nom);
  ProduitGeneQ3geneHHBB(1, a, b, res->t);
  return *res;
}

TenseurHHBB& TenseurQ3geneHHBB::operator&&(const TenseurHHBB& F) const
{
  if (!Code30HHBB(F.Dimension())) Message(3, "TenseurQ3geneHHBB::operator && ( const TenseurHHBB & F)");
  TenseurQ3geneHHBB* res = new TenseurQ3geneHHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  // The output is a fresh block, so F may be this same tensor without its values being overwritten
  // during the sum.
  Contraction4_81(t, F.t, res->t, false);
  return *res;
}

TenseurHHHH& TenseurQ3geneHHBB::operator&&(const TenseurHHHH& F) const
{
  if (!Code30HHBB(F.Dimension())) Message(3, "TenseurQ3geneHHBB::operator && ( const TenseurHHHH & F)");
  TenseurQ3geneHHHH* res = new TenseurQ3geneHHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  Contraction4_81(t, F.t, res->t, false);
  return *res;
}

// F stands on the left: it is passed first and the last argument becomes true, the reverse of
// operator&&. The result takes its first pair from F and its last pair from this tensor.
TenseurBBBB& TenseurQ3geneHHBB::Prod_gauche(const TenseurBBBB& F) const
{
  if (!Code30HHBB(F.Dimension())) Message(3, "TenseurQ3geneHHBB::Prod_gauche( const TenseurBBBB & F)");
  TenseurQ3geneBBBB* res = new TenseurQ3geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  Contraction4_81(F.t, t, res->t, true);
  return *res;
}

TenseurHHBB& TenseurQ3geneHHBB::Prod_gauche(const TenseurHHBB& F) const
{
  if (!Code30HHBB(F.Dimension())) Message(3, "TenseurQ3geneHHBB::Prod_gauche( const TenseurHHBB & F)");
  TenseurQ3geneHHBB* res = new TenseurQ3geneHHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  Contraction4_81(F.t, t, res->t, true);
  return *res;
}

std::ostream& operator<<(std::ostream& sort, const TenseurQ3geneHHBB& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, TenseurQ3geneHHBB& A)
{
  if (A.Dimension() != 30) A.Message(3, "operator >> (istream & entree, TenseurQ3geneHHBB & A)");
  return A.Lecture(entree);
}
