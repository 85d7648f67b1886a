/*
 * Implements a fourth-order tensor A^ijkl with 81 independently stored components, including three
 * kinds of product of two second-order tensors and a symmetrisation within the index pairs. The
 * components are held in a block borrowed from listdouble81() and given back by the destructor,
 * with t as the working pointer. New results are allocated, recorded in the LesMaillons list of
 * their own variance and returned by reference. Contractions change the variance, so this code
 * also builds HHBB, BBHH and second-order HH results. Element access checks its indices, while
 * whole-tensor loops go straight to t.
 */
#include "tensors/ordre4/TenseurQ3geneHHHH.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/TenseurQ3geneBBHH.h"
#include "tensors/ordre4/TenseurQ3geneHHBB.h"
#include "tensors/ordre4/TenseurQOutils.h"

using namespace TenseurQOutils;

namespace {
// The sign is ignored because a tensor built from a TenseurHHHH keeps the code of its source,
// which may be -30.
bool Code30HHHH(int code) { return code == 30 || code == -30; }

// Components of the product of kind cas (1, 2 or 3).
template <class TA, class TB>
void ProduitGeneQ3geneHHHH(int cas, const TA& a, const TB& b, double* t)
{
  // No validation here: 3 and any unexpected value both select croise_croise. The constructors
  // therefore test cas themselves, and the static products pass the constants 1, 2 and 3.
  const KindProduit kind = cas == 1 ? KindProduit::normal : (cas == 2 ? KindProduit::croise : KindProduit::croise_croise);
  double ma[9], mb[9];
  // After these two calls the loops no longer touch a or b, so one template serves both the
  // general and the Tenseur3HH operands.
  Matrice3(a, ma);
  Matrice3(b, mb);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) t[Pos81(i, j, k, l)] = ProduitM(kind, ma, mb, i, j, k, l);
}

// Valid indices run from 1 to 3, not from 0. The accessors call this before they touch t.
void IndicesQ3geneHHHH(int i, int j, int k, int l)
{
  if (i < 1 || i > 3 || j < 1 || j > 3 || k < 1 || k > 3 || l < 1 || l > 3)
    ErreurIndiceQ(i, j, k, l, "TenseurQ3geneHHHH::Change(int i, int j, int k, int l, .. ) ou operator() ");
}
}  // namespace

TenseurQ3geneHHHH::TenseurQ3geneHHHH() : bloc(NouveauBloc(listdouble81()))
{
  dimension = 30;
  t = bloc->val;
}

// Delegates first so that t is valid when the fill starts.
TenseurQ3geneHHHH::TenseurQ3geneHHHH(double val) : TenseurQ3geneHHHH()
{
  for (int k = 0; k < 81; ++k) t[k] = val;
}

// The kind of product is chosen by cas: 1 normal, 2 croise, 3 croise_croise. Dimensions and cas
// are tested before a block is requested, so an exception from a test leaves no block outstanding.
TenseurQ3geneHHHH::TenseurQ3geneHHHH(int cas, const TenseurHH& a, const TenseurHH& b) : TenseurHHHH()
{
  dimension = 30;
  const char* fin = "TenseurQ3geneHHHH::TenseurQ3geneHHHH(bool normal, const TenseurHH & aHH, const TenseurHH & bHH);";
  if (!Dim3(a.Dimension()))
    Message(3, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + fin);
  if (!Dim3(b.Dimension()))
    Message(3, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + fin);
  if (cas < 1 || cas > 3)
    Message(3, "TenseurQ3geneHHHH::TenseurQ3geneHHHH(int cas, const TenseurHH & aHH, const TenseurHH & bHH)");
  bloc = NouveauBloc(listdouble81());
  t = bloc->val;
  ProduitGeneQ3geneHHHH(cas, a, b, t);
}

TenseurQ3geneHHHH::TenseurQ3geneHHHH(int cas, const Tenseur3HH& a, const Tenseur3HH& b) : TenseurHHHH()
{
  dimension = 30;
  // The operand types guarantee dimension 3, but cas is still a free integer and has to be tested.
  if (cas < 1 || cas > 3)
    Message(3, "TenseurQ3geneHHHH::TenseurQ3geneHHHH(int cas, const Tenseur3HH & a3HH, const Tenseur3HH & b3HH)");
  bloc = NouveauBloc(listdouble81());
  t = bloc->val;
  ProduitGeneQ3geneHHHH(cas, a, b, t);
}

TenseurQ3geneHHHH::TenseurQ3geneHHHH(const TenseurHHHH& B) : TenseurHHHH()
{
  dimension = B.Dimension();
  // Tested ahead of the copy because the loop below reads 81 values directly from B.t, which suits
  // the storage of codes 30 and -30.
  if (!Code30HHHH(B.Dimension())) {
    std::cout << "\n erreur de dimension, elle devrait etre = 30 "
              << "\n TenseurQ3geneHHHH::TenseurQ3geneHHHH ( TenseurHHHH &) " << std::endl;
    Sortie(1);
  }
  bloc = NouveauBloc(listdouble81());
  t = bloc->val;
  for (int k = 0; k < 81; ++k) t[k] = B.t[k];
}

// No code test is needed for a source of the same class. The values are copied into a separate
// block, so changing one tensor leaves the other untouched.
TenseurQ3geneHHHH::TenseurQ3geneHHHH(const TenseurQ3geneHHHH& B) : TenseurHHHH(), bloc(NouveauBloc(listdouble81()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 81; ++k) t[k] = B.t[k];
}

// Gives the block back to the list it came from; t points into that block and must not be used or
// deleted separately.
TenseurQ3geneHHHH::~TenseurQ3geneHHHH() { RendBloc(listdouble81(), bloc); }

// Forwards to the assignment from the base type, which copies values between the two existing
// blocks. An implicit assignment would copy the pointers and lose the block of the target.
TenseurQ3geneHHHH& TenseurQ3geneHHHH::operator=(const TenseurQ3geneHHHH& B)
{
  this->operator=(static_cast<const TenseurHHHH&>(B));
  return *this;
}

void TenseurQ3geneHHHH::Inita(double val)
{
  for (int k = 0; k < 81; ++k) t[k] = val;
}

TenseurHHHH& TenseurQ3geneHHHH::operator+(const TenseurHHHH& B) const
{
  if (B.Dimension() != 30) Message(3, "TenseurQ3geneHHHH::operator + ( etc..");
  TenseurQ3geneHHHH* res = new TenseurQ3geneHHHH;
  // Recording the result hands over its ownership, so it must not be deleted by the caller. Code
  // that needs a tensor of its own should copy the values into one.
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int k = 0; k < 81; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

void TenseurQ3geneHHHH::operator+=(const TenseurHHHH& B)
{
  if (!Code30HHHH(B.Dimension())) Message(3, "TenseurQ3geneHHHH::operator += ( etc..");
  for (int k = 0; k < 81; ++k) t[k] += B.t[k];
  // Placed last since B can be a temporary recorded in LesMaillonsHHHH, for example the sum in A
  // += C + D.
  LesMaillonsHHHH::Libere();
}

TenseurHHHH& TenseurQ3geneHHHH::operator-() const
{
  TenseurQ3geneHHHH* res = new TenseurQ3geneHHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int k = 0; k < 81; ++k) res->t[k] = -t[k];
  return *res;
}

TenseurHHHH& TenseurQ3geneHHHH::operator-(const TenseurHHHH& B) const
{
  if (!Code30HHHH(B.Dimension())) Message(3, "TenseurQ3geneHHHH::operator - ( etc..");
  TenseurQ3geneHHHH* res = new TenseurQ3geneHHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int k = 0; k < 81; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

void TenseurQ3geneHHHH::operator-=(const TenseurHHHH& B)
{
  if (!Code30HHHH(B.Dimension())) Message(3, "TenseurQ3geneHHHH::operator -= ( etc..");
  for (int k = 0; k < 81; ++k) t[k] -= B.t[k];
  LesMaillonsHHHH::Libere();
}

TenseurHHHH& TenseurQ3geneHHHH::operator=(const TenseurHHHH& B)
{
  if (!Code30HHHH(B.Dimension())) Message(3, "TenseurQ3geneHHHH::operator = ( etc..");
  // When B is this object there is nothing to copy, yet the intermediate results are still
  // released.
  if (&B != this)
    for (int k = 0; k < 81; ++k) t[k] = B.t[k];
  LesMaillonsHHHH::Libere();
  return *this;
}

TenseurHHHH& TenseurQ3geneHHHH::operator*(const double& r) const
{
  TenseurQ3geneHHHH* res = new TenseurQ3geneHHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int k = 0; k < 81; ++k) res->t[k] = t[k] * r;
  return *res;
}

// The operand is a plain number, so unlike += there is no tensor expression to consume and Libere
// is not called.
void TenseurQ3geneHHHH::operator*=(const double& r)
{
  for (int k = 0; k < 81; ++k) t[k] *= r;
}

TenseurHHHH& TenseurQ3geneHHHH::operator/(const double& r) const
{
  TenseurQ3geneHHHH* res = new TenseurQ3geneHHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n TenseurQ3geneHHHH::operator / ( const double & b) ");
  for (int k = 0; k < 81; ++k) res->t[k] = t[k] / r;
  return *res;
}

void TenseurQ3geneHHHH::operator/=(const double& r)
{
  // The test precedes the loop, so no component has been altered when DiviseurTropPetit is called.
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n TenseurQ3geneHHHH::operator /= ( const double & b) ");
  for (int k = 0; k < 81; ++k) t[k] /= r;
}

// The lower indices of a are contracted with the last pair kl, leaving the upper pair ij.
// Contraction on the first pair is done by Prod_gauche.
TenseurHH& TenseurQ3geneHHHH::operator&&(const TenseurBB& a) const
{
  if (!Dim3(a.Dimension())) Message(3, "TenseurQ3geneHHHH::operator && ( const TenseurBB & aBB)");
  Tenseur3HH* res = new Tenseur3HH;
  LesMaillonsHH::NouveauMaillon(res);
  double m[9];
  Matrice3(a, m);
  Contraction81(t, m, res->t);
  return *res;
}

// Swaps the pairs (ij) and (kl), so the value at (1,1,2,3) moves to (2,3,1,1). A separate result
// is needed because an in-place loop would overwrite components still to be read.
TenseurHHHH& TenseurQ3geneHHHH::Transpose1et2avec3et4() const
{
  TenseurQ3geneHHHH* res = new TenseurQ3geneHHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) res->t[Pos81(k, l, i, j)] = t[Pos81(i, j, k, l)];
  return *res;
}

void TenseurQ3geneHHHH::Affectation_trans_dimension(const TenseurHHHH& B, bool plusZero)
{
  // Codes -22 and 22 are treated alike. The code decides n, the highest index copied: n = 1 writes
  // a single component, n = 2 writes 16 and n = 3 writes 81.
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  int n = 0;
  switch (code) {
    case 10: case 11: case 106: n = 1; break;
    case 22: case 206: n = 2; break;
    // A full copy leaves no component to clear, so plusZero is dropped. This also keeps B intact
    // if it is this same tensor.
    case 30: case 33: case 306: n = 3; plusZero = false; break;
    default: Message(3, TexteTransDimension(code, "TenseurQ3geneHHHH"));
  }
  // Must precede the copy, or it would erase the components just transferred. With plusZero false,
  // components having an index above n keep their former values.
  if (plusZero) Inita(0.);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      for (int k = 1; k <= n; ++k)
        for (int l = 1; l <= n; ++l) t[Pos81(i, j, k, l)] = B(i, j, k, l);
}

int TenseurQ3geneHHHH::operator==(const TenseurHHHH& B) const
{
  // The code is checked first because Egaux reads 81 values from B.t.
  if (!Code30HHHH(B.Dimension())) Message(3, "TenseurQ3geneHHHH::operator == ( etc..");
  return Egaux(t, B.t, 81);
}

void TenseurQ3geneHHHH::Change(int i, int j, int k, int l, const double& val)
{
  IndicesQ3geneHHHH(i, j, k, l);
  t[Pos81(i, j, k, l)] = val;
}

void TenseurQ3geneHHHH::ChangePlus(int i, int j, int k, int l, const double& val)
{
  IndicesQ3geneHHHH(i, j, k, l);
  t[Pos81(i, j, k, l)] += val;
}

double TenseurQ3geneHHHH::operator()(int i, int j, int k, int l) const
{
  IndicesQ3geneHHHH(i, j, k, l);
  return t[Pos81(i, j, k, l)];
}

double TenseurQ3geneHHHH::MaxiComposante() const { return MaxiAbsQ(t, 81); }

std::istream& TenseurQ3geneHHHH::Lecture(std::istream& entree)
{
  // Reading follows the order of the storage, the same t that Ecriture passes to EcritQ.
  LitEnteteQ(entree, "TenseurQ3geneHHHH");
  for (int k = 0; k < 81; ++k) entree >> t[k];
  return entree;
}

std::ostream& TenseurQ3geneHHHH::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, "TenseurQ3geneHHHH", t, 81);
  return sort;
}

// Contracts a with the first index pair, giving the components left on the pair ij. For a tensor
// that differs from its own pair transpose the result is not that of operator&&.
TenseurHH& TenseurQ3geneHHHH::Prod_gauche(const TenseurBB& a) const
{
  if (!Dim3(a.Dimension())) Message(3, "TenseurQ3geneHHHH::Prod_gauche( const TenseurBB & F)");
  Tenseur3HH* res = new Tenseur3HH;
  LesMaillonsHH::NouveauMaillon(res);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j) {
      double s = 0.;
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) s += a(k, l) * t[Pos81(k, l, i, j)];
      res->Coor(i, j) += s;
    }
  return *res;
}

namespace {
// Common body of the three products below; nom is the signature text passed on when an operand
// fails Dim3. The result is recorded before these tests, so the list already holds it if one of
// them does not return.
TenseurHHHH& ProduitStatiqueQ3geneHHHH(int cas, const TenseurHH& a, const TenseurHH& b, const char* nom)
{
  TenseurQ3geneHHHH* res = new TenseurQ3geneHHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  if (!Dim3(a.Dimension())) ProduitNonSymetrique(true, nom);
  if (!Dim3(b.Dimension())) ProduitNonSymetrique(false, nom);
  ProduitGeneQ3geneHHHH(cas, a, b, res->t);
  return *res;
}
}  // namespace

TenseurHHHH& TenseurQ3geneHHHH::Prod_tensoriel(const TenseurHH& a, const TenseurHH& b)
{
  return ProduitStatiqueQ3geneHHHH(1, a, b, "TenseurQ3geneHHHH::Prod_tensoriel(const TenseurHH & aHH, const TenseurHH & bHH)");
}

TenseurHHHH& TenseurQ3geneHHHH::Prod_tensoriel_barre(const TenseurHH& a, const TenseurHH& b)
{
  return ProduitStatiqueQ3geneHHHH(2, a, b, "TenseurQ3geneHHHH::Prod_tensoriel_barre(const TenseurHH & aHH, const TenseurHH & bHH)");
}

TenseurHHHH& TenseurQ3geneHHHH::Prod_tensoriel_under_barre(const TenseurHH& a, const TenseurHH& b)
{
  return ProduitStatiqueQ3geneHHHH(3, a, b, "TenseurQ3geneHHHH::Prod_tensoriel_under_barre(const TenseurHH & aHH, const TenseurHH & bHH)");
}

// Averages over the exchanges i-j and k-l, without exchanging the pairs themselves. A lone value 4
// at (1,2,1,3) becomes 1 at (1,2,1,3), (2,1,1,3), (1,2,3,1) and (2,1,3,1), while (1,1,1,1)
// averages four equal terms and is unchanged. The source must stay intact during the loop, as a
// component may feed up to four results.
TenseurHHHH& TenseurQ3geneHHHH::Symetrise1et2_3et4() const
{
  TenseurQ3geneHHHH* res = new TenseurQ3geneHHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l)
          res->t[Pos81(i, j, k, l)] = 0.25 * (t[Pos81(i, j, k, l)] + t[Pos81(j, i, k, l)] +
                                              t[Pos81(i, j, l, k)] + t[Pos81(j, i, l, k)]);
  return *res;
}

// The lower first pair of F meets the upper last pair of this tensor, so the result keeps ij up
// and takes the lower last pair of F.
TenseurHHBB& TenseurQ3geneHHHH::operator&&(const TenseurBBBB& F) const
{
  if (!Code30HHHH(F.Dimension())) Message(3, "TenseurQ3geneHHHH::operator && ( const TenseurBBBB & F)");
  TenseurQ3geneHHBB* res = new TenseurQ3geneHHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  Contraction4_81(t, F.t, res->t, false);
  return *res;
}

TenseurHHHH& TenseurQ3geneHHHH::operator&&(const TenseurBBHH& F) const
{
  if (!Code30HHHH(F.Dimension())) Message(3, "TenseurQ3geneHHHH::operator && ( const TenseurBBHH & F)");
  TenseurQ3geneHHHH* res = new TenseurQ3geneHHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  Contraction4_81(t, F.t, res->t, false);
  return *res;
}

// Here F comes first in the contraction, with true as last argument: the result starts with the
// lower pair of F and ends with the upper pair of this tensor, hence BBHH and the list of that
// type.
TenseurBBHH& TenseurQ3geneHHHH::Prod_gauche(const TenseurBBBB& F) const
{
  if (!Code30HHHH(F.Dimension())) Message(3, "TenseurQ3geneHHHH::Prod_gauche( const TenseurBBBB & F)");
  TenseurQ3geneBBHH* res = new TenseurQ3geneBBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  Contraction4_81(F.t, t, res->t, true);
  return *res;
}

TenseurHHHH& TenseurQ3geneHHHH::Prod_gauche(const TenseurHHBB& F) const
{
  if (!Code30HHHH(F.Dimension())) Message(3, "TenseurQ3geneHHHH::Prod_gauche( const TenseurHHBB & F)");
  TenseurQ3geneHHHH* res = new TenseurQ3geneHHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  Contraction4_81(F.t, t, res->t, true);
  return *res;
}

std::ostream& operator<<(std::ostream& sort, const TenseurQ3geneHHHH& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, TenseurQ3geneHHHH& A)
{
  if (A.Dimension() != 30) A.Message(3, "operator >> (istream & entree, TenseurQ3geneHHHH & A)");
  return A.Lecture(entree);
}
