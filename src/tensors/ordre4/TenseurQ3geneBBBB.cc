/*
 * Implements a three-dimensional BBBB tensor without assumed symmetry, storing all 81 components
 * at the offsets given by Pos81. Slot-by-slot operations read an operand's t directly, so they
 * need an operand with this same storage, while Affectation_trans_dimension reads by indices and
 * accepts other layouts. Tensor products of two second-order tensors share one routine, used by
 * constructors and static functions alike. New results are registered with the temporary list of
 * their own variance, and =, += and -= free the BBBB list once their operand has been read.
 */
#include "tensors/ordre4/TenseurQ3geneBBBB.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre4/TenseurQ3geneBBHH.h"
#include "tensors/ordre4/TenseurQ3geneHHBB.h"
#include "tensors/ordre4/TenseurQOutils.h"

using namespace TenseurQOutils;

namespace {
bool Code30(int code) { return code == 30 || code == -30; }

// Components of the product of kind cas (1, 2 or 3).
template <class TA, class TB>
void ProduitGeneQ3geneBBBB(int cas, const TA& a, const TB& b, double* t)
{
  // The caller must have checked cas: a value other than 1 or 2 falls through to croise_croise.
  const KindProduit kind = cas == 1 ? KindProduit::normal : (cas == 2 ? KindProduit::croise : KindProduit::croise_croise);
  // Copying both operands into plain arrays lets one formula serve TenseurBB and Tenseur3BB, and
  // avoids reading them again for each of the 81 components.
  double ma[9], mb[9];
  Matrice3(a, ma);
  Matrice3(b, mb);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) t[Pos81(i, j, k, l)] = ProduitM(kind, ma, mb, i, j, k, l);
}

// Tests the indices before they are turned into an offset, so that a 0 or a 4 is reported and does
// not select a wrong component.
void IndicesQ3geneBBBB(int i, int j, int k, int l)
{
  if (i < 1 || i > 3 || j < 1 || j > 3 || k < 1 || k > 3 || l < 1 || l > 3)
    ErreurIndiceQ(i, j, k, l, "TenseurQ3geneBBBB::Change(int i, int j, int k, int l, .. ) ou operator() ");
}
}  // namespace

// The block belongs to this tensor until the destructor returns it, and t must go on pointing into
// it.
TenseurQ3geneBBBB::TenseurQ3geneBBBB() : bloc(NouveauBloc(listdouble81()))
{
  dimension = 30;
  t = bloc->val;
}

TenseurQ3geneBBBB::TenseurQ3geneBBBB(double val) : TenseurQ3geneBBBB()
{
  for (int k = 0; k < 81; ++k) t[k] = val;
}

// All three tests come before the block is taken, because ProduitGeneQ3geneBBBB checks neither the
// dimensions nor cas.
TenseurQ3geneBBBB::TenseurQ3geneBBBB(int cas, const TenseurBB& a, const TenseurBB& b) : TenseurBBBB()
{
  dimension = 30;
  const char* fin = "TenseurQ3geneBBBB::TenseurQ3geneBBBB(bool normal, const TenseurBB & aBB, const TenseurBB & bBB);";
  if (!Dim3(a.Dimension()))
    Message(3, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + fin);
  if (!Dim3(b.Dimension()))
    Message(3, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + fin);
  if (cas < 1 || cas > 3)
    Message(3, "TenseurQ3geneBBBB::TenseurQ3geneBBBB(int cas, const TenseurBB & aBB, const TenseurBB & bBB)");
  bloc = NouveauBloc(listdouble81());
  t = bloc->val;
  ProduitGeneQ3geneBBBB(cas, a, b, t);
}

// The operand types already fix the dimension, so cas is the only thing left to test.
TenseurQ3geneBBBB::TenseurQ3geneBBBB(int cas, const Tenseur3BB& a, const Tenseur3BB& b) : TenseurBBBB()
{
  dimension = 30;
  if (cas < 1 || cas > 3)
    Message(3, "TenseurQ3geneBBBB::TenseurQ3geneBBBB(int cas, const Tenseur3BB & a3BB, const Tenseur3BB & b3BB)");
  bloc = NouveauBloc(listdouble81());
  t = bloc->val;
  ProduitGeneQ3geneBBBB(cas, a, b, t);
}

// Copies raw storage and keeps the sign of the code, so only a source of code 30 or -30 will do. A
// symmetric tensor of code 306 holds 21 values, and reading 81 from it would run past its block;
// Affectation_trans_dimension is the way to convert one.
TenseurQ3geneBBBB::TenseurQ3geneBBBB(const TenseurBBBB& B) : TenseurBBBB()
{
  dimension = B.Dimension();
  if (!Code30(B.Dimension())) {
    std::cout << "\n erreur de dimension, elle devrait etre = 30 "
              << "\n TenseurQ3geneBBBB::TenseurQ3geneBBBB ( TenseurBBBB &) " << std::endl;
    Sortie(1);
  }
  bloc = NouveauBloc(listdouble81());
  t = bloc->val;
  for (int k = 0; k < 81; ++k) t[k] = B.t[k];
}

// The new block is taken in the initializer list, so the two tensors never share storage.
TenseurQ3geneBBBB::TenseurQ3geneBBBB(const TenseurQ3geneBBBB& B) : TenseurBBBB(), bloc(NouveauBloc(listdouble81()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 81; ++k) t[k] = B.t[k];
}

TenseurQ3geneBBBB::~TenseurQ3geneBBBB() { RendBloc(listdouble81(), bloc); }

// Forwards to the virtual operator=, since the implicit copy assignment would copy bloc and t and
// leave both tensors on one block.
TenseurQ3geneBBBB& TenseurQ3geneBBBB::operator=(const TenseurQ3geneBBBB& B)
{
  this->operator=(static_cast<const TenseurBBBB&>(B));
  return *this;
}

void TenseurQ3geneBBBB::Inita(double val)
{
  for (int k = 0; k < 81; ++k) t[k] = val;
}

TenseurBBBB& TenseurQ3geneBBBB::operator+(const TenseurBBBB& B) const
{
  if (B.Dimension() != 30) Message(3, "TenseurQ3geneBBBB::operator + ( etc..");
  TenseurQ3geneBBBB* res = new TenseurQ3geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int k = 0; k < 81; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

void TenseurQ3geneBBBB::operator+=(const TenseurBBBB& B)
{
  if (!Code30(B.Dimension())) Message(3, "TenseurQ3geneBBBB::operator += ( etc..");
  for (int k = 0; k < 81; ++k) t[k] += B.t[k];
  // Placed after the loop because B may be a temporary of this list, for example the result of a
  // product.
  LesMaillonsBBBB::Libere();
}

TenseurBBBB& TenseurQ3geneBBBB::operator-() const
{
  TenseurQ3geneBBBB* res = new TenseurQ3geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int k = 0; k < 81; ++k) res->t[k] = -t[k];
  return *res;
}

TenseurBBBB& TenseurQ3geneBBBB::operator-(const TenseurBBBB& B) const
{
  if (!Code30(B.Dimension())) Message(3, "TenseurQ3geneBBBB::operator - ( etc..");
  TenseurQ3geneBBBB* res = new TenseurQ3geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int k = 0; k < 81; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

void TenseurQ3geneBBBB::operator-=(const TenseurBBBB& B)
{
  if (!Code30(B.Dimension())) Message(3, "TenseurQ3geneBBBB::operator -= ( etc..");
  for (int k = 0; k < 81; ++k) t[k] -= B.t[k];
  LesMaillonsBBBB::Libere();
}

TenseurBBBB& TenseurQ3geneBBBB::operator=(const TenseurBBBB& B)
{
  if (!Code30(B.Dimension())) Message(3, "TenseurQ3geneBBBB::operator = ( etc..");
  // With B being this tensor there is nothing to copy, yet the temporaries are still freed below.
  if (&B != this)
    for (int k = 0; k < 81; ++k) t[k] = B.t[k];
  LesMaillonsBBBB::Libere();
  return *this;
}

TenseurBBBB& TenseurQ3geneBBBB::operator*(const double& r) const
{
  TenseurQ3geneBBBB* res = new TenseurQ3geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int k = 0; k < 81; ++k) res->t[k] = t[k] * r;
  return *res;
}

// Works in place and frees nothing, so references to temporaries remain usable after it.
void TenseurQ3geneBBBB::operator*=(const double& r)
{
  for (int k = 0; k < 81; ++k) t[k] *= r;
}

TenseurBBBB& TenseurQ3geneBBBB::operator/(const double& r) const
{
  TenseurQ3geneBBBB* res = new TenseurQ3geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n TenseurQ3geneBBBB::operator / ( const double & b) ");
  for (int k = 0; k < 81; ++k) res->t[k] = t[k] / r;
  return *res;
}

void TenseurQ3geneBBBB::operator/=(const double& r)
{
  // The magnitude is tested, so -2. is judged as 2. is, and the test comes before any component
  // has changed.
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n TenseurQ3geneBBBB::operator /= ( const double & b) ");
  for (int k = 0; k < 81; ++k) t[k] /= r;
}

// Contracts the last index pair with a. The operand is first copied into nine values, then the
// sums go straight into the storage of the new Tenseur3BB.
TenseurBB& TenseurQ3geneBBBB::operator&&(const TenseurHH& a) const
{
  if (!Dim3(a.Dimension())) Message(3, "TenseurQ3geneBBBB::operator && ( const TenseurHH & aHH)");
  Tenseur3BB* res = new Tenseur3BB;
  LesMaillonsBB::NouveauMaillon(res);
  double m[9];
  Matrice3(a, m);
  Contraction81(t, m, res->t);
  return *res;
}

// Writes to a new tensor, as an exchange in place would overwrite values still to be read:
// component (1,2,3,3) goes to (3,3,1,2).
TenseurBBBB& TenseurQ3geneBBBB::Transpose1et2avec3et4() const
{
  TenseurQ3geneBBBB* res = new TenseurQ3geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) res->t[Pos81(k, l, i, j)] = t[Pos81(i, j, k, l)];
  return *res;
}

// Each quadruple has a slot of its own here, so the visiting order does not matter. With n = 2 the
// loops write 16 components and with n = 1 only (1,1,1,1); the rest are zeroed or kept according
// to plusZero.
void TenseurQ3geneBBBB::Affectation_trans_dimension(const TenseurBBBB& B, bool plusZero)
{
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  int n = 0;
  switch (code) {
    case 10: case 11: case 106: n = 1; break;
    case 22: case 206: n = 2; break;
    // All 81 components get overwritten in this case, which makes zeroing pointless.
    case 30: case 33: case 306: n = 3; plusZero = false; break;
    default: Message(3, TexteTransDimension(code, "TenseurQ3geneBBBB"));
  }
  if (plusZero) Inita(0.);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      for (int k = 1; k <= n; ++k)
        for (int l = 1; l <= n; ++l) t[Pos81(i, j, k, l)] = B(i, j, k, l);
}

int TenseurQ3geneBBBB::operator==(const TenseurBBBB& B) const
{
  if (!Code30(B.Dimension())) Message(3, "TenseurQ3geneBBBB::operator == ( etc..");
  return Egaux(t, B.t, 81);
}

void TenseurQ3geneBBBB::Change(int i, int j, int k, int l, const double& val)
{
  IndicesQ3geneBBBB(i, j, k, l);
  t[Pos81(i, j, k, l)] = val;
}

// Affects exactly one component, since no symmetry is applied: adding at (1,2,1,1) leaves
// (2,1,1,1) as it was.
void TenseurQ3geneBBBB::ChangePlus(int i, int j, int k, int l, const double& val)
{
  IndicesQ3geneBBBB(i, j, k, l);
  t[Pos81(i, j, k, l)] += val;
}

double TenseurQ3geneBBBB::operator()(int i, int j, int k, int l) const
{
  IndicesQ3geneBBBB(i, j, k, l);
  return t[Pos81(i, j, k, l)];
}

double TenseurQ3geneBBBB::MaxiComposante() const { return MaxiAbsQ(t, 81); }

// Expects the 81 values in storage order, the order in which Ecriture passes them on. The caller
// should test the returned stream, because a failure part way leaves new values followed by old
// ones.
std::istream& TenseurQ3geneBBBB::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, "TenseurQ3geneBBBB");
  for (int k = 0; k < 81; ++k) entree >> t[k];
  return entree;
}

std::ostream& TenseurQ3geneBBBB::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, "TenseurQ3geneBBBB", t, 81);
  return sort;
}

// Contracts a with the first index pair, whereas operator&& uses the last; without major symmetry
// the two results differ. Component (2,1) sums a(k,l) times the entries (k,l,2,1).
TenseurBB& TenseurQ3geneBBBB::Prod_gauche(const TenseurHH& a) const
{
  if (!Dim3(a.Dimension())) Message(3, "TenseurQ3geneBBBB::Prod_gauche( const TenseurHH & F)");
  Tenseur3BB* res = new Tenseur3BB;
  LesMaillonsBB::NouveauMaillon(res);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j) {
      double s = 0.;
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) s += a(k, l) * t[Pos81(k, l, i, j)];
      // Adds to the component as constructed, so it relies on a new Tenseur3BB being zero.
      res->Coor(i, j) += s;
    }
  return *res;
}

namespace {
// Common body of the three static products. It does not check cas, so callers must pass 1, 2 or 3.
TenseurBBBB& ProduitStatiqueQ3geneBBBB(int cas, const TenseurBB& a, const TenseurBB& b, const char* nom)
{
  TenseurQ3geneBBBB* res = new TenseurQ3geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  // The flag tells which operand is at fault, true for the first and false for the second; both
  // tests precede the reading of a and b.
  if (!Dim3(a.Dimension())) ProduitNonSymetrique(true, nom);
  if (!Dim3(b.Dimension())) ProduitNonSymetrique(false, nom);
  ProduitGeneQ3geneBBBB(cas, a, b, res->t);
  return *res;
}
}  // namespace

TenseurBBBB& TenseurQ3geneBBBB::Prod_tensoriel(const TenseurBB& a, const TenseurBB& b)
{
  return ProduitStatiqueQ3geneBBBB(1, a, b, "TenseurQ3geneBBBB::Prod_tensoriel(const TenseurBB & aBB, const TenseurBB & bBB)");
}

TenseurBBBB& TenseurQ3geneBBBB::Prod_tensoriel_barre(const TenseurBB& a, const TenseurBB& b)
{
  return ProduitStatiqueQ3geneBBBB(2, a, b, "TenseurQ3geneBBBB::Prod_tensoriel_barre(const TenseurBB & aBB, const TenseurBB & bBB)");
}

TenseurBBBB& TenseurQ3geneBBBB::Prod_tensoriel_under_barre(const TenseurBB& a, const TenseurBB& b)
{
  return ProduitStatiqueQ3geneBBBB(3, a, b, "TenseurQ3geneBBBB::Prod_tensoriel_under_barre(const TenseurBB & aBB, const TenseurBB & bBB)");
}

// Averages the four components obtained by swapping i with j and k with l. If (1,2,1,3) is 4 and
// its three partners are 0, all four become 1; where i = j and k = l the value is unchanged. The
// major symmetry is not imposed.
TenseurBBBB& TenseurQ3geneBBBB::Symetrise1et2_3et4() const
{
  TenseurQ3geneBBBB* res = new TenseurQ3geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l)
          res->t[Pos81(i, j, k, l)] = 0.25 * (t[Pos81(i, j, k, l)] + t[Pos81(j, i, k, l)] +
                                              t[Pos81(i, j, l, k)] + t[Pos81(j, i, l, k)]);
  return *res;
}

// F.t is read as 81 values, hence the test on its code. The final false goes with this tensor on
// the left; the Prod_gauche versions pass true with F on the left.
TenseurBBBB& TenseurQ3geneBBBB::operator&&(const TenseurHHBB& F) const
{
  if (!Code30(F.Dimension())) Message(3, "TenseurQ3geneBBBB::operator && ( const TenseurHHBB & F)");
  TenseurQ3geneBBBB* res = new TenseurQ3geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  Contraction4_81(t, F.t, res->t, false);
  return *res;
}

// The result keeps the first pair of this tensor and the last pair of F, which makes it BBHH. It
// is registered in the BBHH list, so an assignment between BBBB tensors does not free it.
TenseurBBHH& TenseurQ3geneBBBB::operator&&(const TenseurHHHH& F) const
{
  if (!Code30(F.Dimension())) Message(3, "TenseurQ3geneBBBB::operator && ( const TenseurHHHH & F)");
  TenseurQ3geneBBHH* res = new TenseurQ3geneBBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  Contraction4_81(t, F.t, res->t, false);
  return *res;
}

// F is the left factor, so its storage is passed first; exchanging the two arguments would compute
// another product.
TenseurBBBB& TenseurQ3geneBBBB::Prod_gauche(const TenseurBBHH& F) const
{
  if (!Code30(F.Dimension())) Message(3, "TenseurQ3geneBBBB::Prod_gauche( const TenseurBBHH & F)");
  TenseurQ3geneBBBB* res = new TenseurQ3geneBBBB;
  LesMaillonsBBBB::NouveauMaillon(res);
  Contraction4_81(F.t, t, res->t, true);
  return *res;
}

// The outer pairs are HH from F and BB from this tensor, hence an HHBB result held by the HHBB
// list.
TenseurHHBB& TenseurQ3geneBBBB::Prod_gauche(const TenseurHHHH& F) const
{
  if (!Code30(F.Dimension())) Message(3, "TenseurQ3geneBBBB::Prod_gauche( const TenseurHHHH & F)");
  TenseurQ3geneHHBB* res = new TenseurQ3geneHHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  Contraction4_81(F.t, t, res->t, true);
  return *res;
}

std::ostream& operator<<(std::ostream& sort, const TenseurQ3geneBBBB& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, TenseurQ3geneBBBB& A)
{
  if (A.Dimension() != 30) A.Message(3, "operator >> (istream & entree, TenseurQ3geneBBBB & A)");
  return A.Lecture(entree);
}
