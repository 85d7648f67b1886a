/*
 * Stores a three-dimensional A^ijkl with both minor symmetries as a 6x6 matrix of index pairs, row
 * by row in 36 doubles, and does its arithmetic, contractions, products and basis changes on them.
 * Each tensor holds a block taken from listdouble36(), with t pointing into it, and gives it back
 * on destruction. Operations that create a tensor link it into the chain of its variance; =, +=
 * and -= free the HHHH chain once their operand has been read. Index access goes through a map
 * built from ii6 and jj6, the tables the bulk transfers also use, so both see one layout.
 */
#include "tensors/ordre4/Tenseur3HHHH.h"

#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau2.h"
#include "frame/ConstMath.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre4/Tenseur3BBHH.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHBB.h"
#include "tensors/ordre4/TenseurQChangeBase.h"
#include "tensors/ordre4/TenseurQOutils.h"

using namespace TenseurQOutils;

namespace {
// Arithmetic callers go on to read B.t directly up to index 35, so only codes with the 36-number
// layout may pass.
bool Code33HHHH(int code) { return code == 33 || code == -33; }
}  // namespace

Tenseur3HHHH::Tenseur3HHHH() : bloc(NouveauBloc(listdouble36()))
{
  dimension = 33;
  t = bloc->val;
}

Tenseur3HHHH::Tenseur3HHHH(double val) : Tenseur3HHHH()
{
  for (int k = 0; k < 36; ++k) t[k] = val;
}

Tenseur3HHHH::Tenseur3HHHH(bool normal, const TenseurHH& a, const TenseurHH& b) : TenseurHHHH()
{
  dimension = 33;
  const char* fin = "Tenseur3HHHH::Tenseur3HHHH(bool normal, const TenseurHH & aHH, const TenseurHH & bHH);";
  if (!Dim3(a.Dimension()))
    Message(3, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + fin);
  if (!Dim3(b.Dimension()))
    Message(3, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + fin);
  // The block is taken only after both checks, because a constructor left by an exception does not
  // run the destructor that would give it back.
  bloc = NouveauBloc(listdouble36());
  t = bloc->val;
  Produit36(normal ? KindProduit::normal : KindProduit::barre, a, b, t);
}

Tenseur3HHHH::Tenseur3HHHH(const TenseurHHHH& B) : TenseurHHHH()
{
  dimension = 33;
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  // Only a three-dimensional source can answer every index.
  if (code != 33 && code != 30 && code != 306)
    Message(3, "Tenseur3HHHH::Tenseur3HHHH(const TenseurHHHH & B)");
  bloc = NouveauBloc(listdouble36());
  t = bloc->val;
  if (code == 33) {
    for (int k = 0; k < 36; ++k) t[k] = B.t[k];
    return;
  }
  const double m = B.MaxiComposante();
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= k; ++l) {
          // Six pairs on each side give 36 writes, one per stored number. The entry with the
          // larger index first is kept and its mirrors are only compared: B(2,1,1,1) = 5 and
          // B(1,2,1,1) = 7 store 5.
          const double v = B(i, j, k, l);
          const double vji = B(j, i, k, l), vlk = B(i, j, l, k);
          if (NonSymetriqueQ(v, vji, vlk, m))
            AvertitNonSymetrique("HHHH", i, j, k, l, v, vji, vlk,
                                 "Tenseur3HHHH::Tenseur3HHHH(const TenseurHHHH & B)", 1);
          Change(i, j, k, l, v);
        }
}

// A copy needs its own block: with a shared t, a write to one tensor would change the other. The
// sign of the code is copied too.
Tenseur3HHHH::Tenseur3HHHH(const Tenseur3HHHH& B) : TenseurHHHH(), bloc(NouveauBloc(listdouble36()))
{
  dimension = B.dimension;
  t = bloc->val;
  for (int k = 0; k < 36; ++k) t[k] = B.t[k];
}

Tenseur3HHHH::~Tenseur3HHHH() { RendBloc(listdouble36(), bloc); }

// Without this overload the implicit copy assignment would copy bloc and t themselves, and two
// destructors would give back one block. The cast selects the overload that copies the numbers.
Tenseur3HHHH& Tenseur3HHHH::operator=(const Tenseur3HHHH& B)
{
  this->operator=(static_cast<const TenseurHHHH&>(B));
  return *this;
}

void Tenseur3HHHH::Inita(double val)
{
  for (int k = 0; k < 36; ++k) t[k] = val;
}

TenseurHHHH& Tenseur3HHHH::operator+(const TenseurHHHH& B) const
{
  if (!Code33HHHH(B.Dimension())) Message(3, "Tenseur3HHHH::operator + ( etc..");
  Tenseur3HHHH* res = new Tenseur3HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

void Tenseur3HHHH::operator+=(const TenseurHHHH& B)
{
  if (!Code33HHHH(B.Dimension())) Message(3, "Tenseur3HHHH::operator += ( etc..");
  for (int k = 0; k < 36; ++k) t[k] += B.t[k];
  // Freed after the loop because B may itself be a temporary of this chain; references to earlier
  // HHHH results are dead from here on.
  LesMaillonsHHHH::Libere();
}

TenseurHHHH& Tenseur3HHHH::operator-() const
{
  Tenseur3HHHH* res = new Tenseur3HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = -t[k];
  return *res;
}

TenseurHHHH& Tenseur3HHHH::operator-(const TenseurHHHH& B) const
{
  if (!Code33HHHH(B.Dimension())) Message(3, "Tenseur3HHHH::operator - ( etc..");
  Tenseur3HHHH* res = new Tenseur3HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

void Tenseur3HHHH::operator-=(const TenseurHHHH& B)
{
  if (!Code33HHHH(B.Dimension())) Message(3, "Tenseur3HHHH::operator -= ( etc..");
  for (int k = 0; k < 36; ++k) t[k] -= B.t[k];
  LesMaillonsHHHH::Libere();
}

TenseurHHHH& Tenseur3HHHH::operator=(const TenseurHHHH& B)
{
  if (!Code33HHHH(B.Dimension())) Message(3, "Tenseur3HHHH::operator = ( etc..");
  // Self-assignment skips the copy but still frees the chain.
  if (&B != this)
    for (int k = 0; k < 36; ++k) t[k] = B.t[k];
  LesMaillonsHHHH::Libere();
  return *this;
}

TenseurHHHH& Tenseur3HHHH::operator*(const double& r) const
{
  Tenseur3HHHH* res = new Tenseur3HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] * r;
  return *res;
}

// Unlike += and -=, scaling leaves the chain alone, so references to temporaries stay valid.
void Tenseur3HHHH::operator*=(const double& r)
{
  for (int k = 0; k < 36; ++k) t[k] *= r;
}

TenseurHHHH& Tenseur3HHHH::operator/(const double& r) const
{
  Tenseur3HHHH* res = new Tenseur3HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur3HHHH::operator / ( const double & b) ");
  for (int k = 0; k < 36; ++k) res->t[k] = t[k] / r;
  return *res;
}

void Tenseur3HHHH::operator/=(const double& r)
{
  // The magnitude is tested, so a tiny negative divisor is caught too, and this happens before any
  // of the numbers has been changed.
  if ((r < 0. ? -r : r) < ConstMath::trespetit)
    DiviseurTropPetit(r, "\n Tenseur3HHHH::operator /= ( const double & b) ");
  for (int k = 0; k < 36; ++k) t[k] /= r;
}

TenseurHH& Tenseur3HHHH::operator&&(const TenseurBB& b) const
{
  if (!Dim3(b.Dimension())) Message(3, "Tenseur3HHHH::operator && ( const TenseurBB & aBB)");
  Tenseur3HH* res = new Tenseur3HH;
  LesMaillonsHH::NouveauMaillon(res);
  Contraction36(t, b, false, res->t);
  return *res;
}

TenseurHHHH& Tenseur3HHHH::Transpose1et2avec3et4() const
{
  Tenseur3HHHH* res = new Tenseur3HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  // Entry (I,J) goes to (J,I): t[1] lands in res->t[6]. The separate result keeps entries not yet
  // read from being overwritten.
  for (int I = 0; I < 6; ++I)
    for (int J = 0; J < 6; ++J) res->t[6 * J + I] = t[6 * I + J];
  return *res;
}

// With plusZero false, components that a 1D or 2D source lacks keep their former values. A 3D
// source rewrites all 36, so plusZero has no effect there.
void Tenseur3HHHH::Affectation_trans_dimension(const TenseurHHHH& B, bool plusZero)
{
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  switch (code) {
    case 10: case 11: case 106:
      if (plusZero) Inita(0.);
      t[0] = B(1, 1, 1, 1);
      break;
    case 22: case 206: {
      if (plusZero) Inita(0.);
      // Positions of the pairs without an index 3. The nine numbers land in rows and columns 0, 1
      // and 3, for example I = 1, J = 3 at t[9].
      const int paires[3] = {0, 1, 3};
      for (int I : paires)
        for (int J : paires) t[6 * I + J] = B(ii6[I], jj6[I], ii6[J], jj6[J]);
      break;
    }
    case 30: case 33: case 306:
      TransfertDunTenseurGeneral(B);
      break;
    default:
      Message(3, TexteTransDimension(code, "Tenseur3HHHH"));
  }
}

// A tensor of another code is reported, not simply found unequal.
int Tenseur3HHHH::operator==(const TenseurHHHH& B) const
{
  if (!Code33HHHH(B.Dimension())) Message(3, "Tenseur3HHHH::operator == ( etc..");
  return Egaux(t, B.t, 36);
}

void Tenseur3HHHH::Change(int i, int j, int k, int l, const double& val)
{
  const ChangementIndex& c = cdex3HHHH();
  // odVect numbers the pairs from 1, hence the two subtractions: pair numbers 2 and 4 give 6 * 1 +
  // 3 = 9.
  t[6 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1] = val;
}

// (i,j) and (j,i) share one stored number, so a loop that adds once for each order adds twice to
// it.
void Tenseur3HHHH::ChangePlus(int i, int j, int k, int l, const double& val)
{
  const ChangementIndex& c = cdex3HHHH();
  t[6 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1] += val;
}

double Tenseur3HHHH::operator()(int i, int j, int k, int l) const
{
  const ChangementIndex& c = cdex3HHHH();
  return t[6 * (c.odVect(i, j) - 1) + c.odVect(k, l) - 1];
}

double Tenseur3HHHH::MaxiComposante() const { return MaxiAbsQ(t, 36); }

std::istream& Tenseur3HHHH::Lecture(std::istream& entree)
{
  LitEnteteQ(entree, "Tenseur3HHHH");
  // The values are expected in storage order, row by row, once the heading has been consumed.
  for (int k = 0; k < 36; ++k) entree >> t[k];
  return entree;
}

std::ostream& Tenseur3HHHH::Ecriture(std::ostream& sort) const
{
  EcritQ(sort, "Tenseur3HHHH", t, 36);
  return sort;
}

TenseurHH& Tenseur3HHHH::Prod_gauche(const TenseurBB& b) const
{
  if (!Dim3(b.Dimension())) Message(3, "Tenseur3HHHH::Prod_gauche( const TenseurBB & F)");
  Tenseur3HH* res = new Tenseur3HH;
  LesMaillonsHH::NouveauMaillon(res);
  ProdGauche36(t, b, res->t);
  return *res;
}

// Runs the kernel of operator&& with its flag set to true; the check and the chain of the result
// are the same.
TenseurHH& Tenseur3HHHH::ContractionVerticale(const TenseurBB& b) const
{
  if (!Dim3(b.Dimension())) Message(3, "Tenseur3HHHH::ContractionVerticale( const TenseurBB & aBB)");
  Tenseur3HH* res = new Tenseur3HH;
  LesMaillonsHH::NouveauMaillon(res);
  Contraction36(t, b, true, res->t);
  return *res;
}

// The last pair of this tensor is summed with the BB pair of B, and the HH pair of B remains,
// which makes the result HHHH.
TenseurHHHH& Tenseur3HHHH::operator&&(const TenseurBBHH& B) const
{
  if (!Code33HHHH(B.Dimension())) Message(3, "Tenseur3HHHH::operator && ( const TenseurBBHH & aBBHH)");
  Tenseur3HHHH* res = new Tenseur3HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  Contraction4_36(t, B.t, res->t);
  return *res;
}

// Same kernel on the same layouts; the remaining pair of B is BB here, so the result is an HHBB
// tensor and belongs to that chain.
TenseurHHBB& Tenseur3HHHH::operator&&(const TenseurBBBB& B) const
{
  if (!Code33HHHH(B.Dimension())) Message(3, "Tenseur3HHHH::operator && ( const TenseurBBBB & aBBBB)");
  Tenseur3HHBB* res = new Tenseur3HHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  Contraction4_36(t, B.t, res->t);
  return *res;
}

namespace {
// The result is linked before the checks so that the chain owns it even if a report does not
// return. The static products have no object to call Message on, hence ProduitNonSymetrique.
TenseurHHHH& ProduitStatique3HHHH(KindProduit kind, const TenseurHH& a, const TenseurHH& b, const char* nom)
{
  Tenseur3HHHH* res = new Tenseur3HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  if (!Dim3(a.Dimension())) ProduitNonSymetrique(true, nom);
  if (!Dim3(b.Dimension())) ProduitNonSymetrique(false, nom);
  Produit36(kind, a, b, res->t);
  return *res;
}
}  // namespace

TenseurHHHH& Tenseur3HHHH::Prod_tensoriel(const TenseurHH& a, const TenseurHH& b)
{
  return ProduitStatique3HHHH(KindProduit::normal, a, b,
                         "Tenseur3HHHH::Prod_tensoriel(const TenseurHH & aHH, const TenseurHH & bHH)");
}

TenseurHHHH& Tenseur3HHHH::Prod_tensoriel_croise(const TenseurHH& a, const TenseurHH& b)
{
  return ProduitStatique3HHHH(KindProduit::croise, a, b,
                         "Tenseur3HHHH::Prod_tensoriel_croise(const TenseurHH & aHH, const TenseurHH & bHH)");
}

TenseurHHHH& Tenseur3HHHH::Prod_tensoriel_croise_croise(const TenseurHH& a, const TenseurHH& b)
{
  return ProduitStatique3HHHH(KindProduit::croise_croise, a, b,
                         "Tenseur3HHHH::Prod_tensoriel_croise_croise(const TenseurHH & aHH, const TenseurHH & bHH)");
}

TenseurHHHH& Tenseur3HHHH::Prod_tensoriel_barre(const TenseurHH& a, const TenseurHH& b)
{
  return ProduitStatique3HHHH(KindProduit::barre, a, b,
                         "Tenseur3HHHH::Prod_tensoriel_barre(const TenseurHH & aHH, const TenseurHH & bHH)");
}

// Overwrites all 36 numbers, reading each pair in the single order given by ii6 and jj6, so the
// minor symmetries of B are not tested as they are in the converting constructor. B must answer
// indices up to 3.
void Tenseur3HHHH::TransfertDunTenseurGeneral(const TenseurHHHH& B)
{
  for (int I = 0; I < 6; ++I)
    for (int J = 0; J < 6; ++J) t[6 * I + J] = B(ii6[I], jj6[I], ii6[J], jj6[J]);
}

// No metric enters: the numbers are copied as they stand, which equals lowering the indices only
// in an orthonormal basis.
TenseurBBHH& Tenseur3HHHH::Baisse2premiersIndices() const
{
  Tenseur3BBHH* res = new Tenseur3BBHH;
  LesMaillonsBBHH::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k];
  return *res;
}

TenseurHHBB& Tenseur3HHHH::Baisse2derniersIndices() const
{
  Tenseur3HHBB* res = new Tenseur3HHBB;
  LesMaillonsHHBB::NouveauMaillon(res);
  for (int k = 0; k < 36; ++k) res->t[k] = t[k];
  return *res;
}

TenseurHHHH& Tenseur3HHHH::Baselocale(TenseurHHHH& A, const BaseH& gi) const
{
  return TenseurQChangeBase::produit44(A, *this, gi);
}

TenseurHHHH& Tenseur3HHHH::ChangeBase(TenseurHHHH& A, const BaseB& gi) const
{
  return TenseurQChangeBase::produit55(A, *this, gi);
}

void Tenseur3HHHH::Affiche_bidim(std::ostream& sort) const { AfficheTable(sort, t, 6); }

const ChangementIndex& Tenseur3HHHH::cdex3HHHH()
{
  // Building on first use serves tensors created during static initialisation, and never deleting
  // the map keeps it usable while static objects are destroyed at exit.
  static const ChangementIndex* c = new ChangementIndex(6, 3, ii6, jj6);
  return *c;
}

// Varies S'(i,j) = sum over m, n of gamma(i,m) S(m,n) gamma(j,n) with the same kernel as the BBHH
// version: A holds the variation of S, and component (k,l) of dgamma(i,m) is the variation of
// gamma(i,m) with respect to component (k,l).
TenseurHHHH& Tenseur3HHHH::Var_tenseur_dans_nouvelle_base(const Mat_pleine& gamma, const Tenseur3HHHH& A,
                                                         const Tableau2<Tenseur3HH>& dgamma, const Tenseur3HH& S)
{
  Tenseur3HHHH* res = new Tenseur3HHHH;
  LesMaillonsHHHH::NouveauMaillon(res);
  double g[3][3], dg[3][3][3][3], x[3][3];
  for (int i = 0; i < 3; ++i)
    for (int m = 0; m < 3; ++m) {
      g[i][m] = gamma(i + 1, m + 1);
      x[i][m] = S(i + 1, m + 1);
      // One copy of the table entry serves the nine reads below.
      const Tenseur3HH d = dgamma(i + 1, m + 1);
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) dg[i][m][k][l] = d(k + 1, l + 1);
    }
  VarNouvelleBase36(g, dg, x, A.t, res->t);
  return *res;
}

std::ostream& operator<<(std::ostream& sort, const Tenseur3HHHH& A) { return A.Ecriture(sort); }

std::istream& operator>>(std::istream& entree, Tenseur3HHHH& A)
{
  // Checked before anything is taken from the stream.
  if (!Code33HHHH(A.Dimension())) A.Message(3, "operator >> (istream & entree, Tenseur3HHHH & A)");
  return A.Lecture(entree);
}
