/*
 * Implements a 2D BB tensor that keeps 21 and 12 as separate values, in a pooled block ordered 11,
 * 22, 21, 12. BB and HH operands may have code 2 (symmetric) or -2 (this storage). Operators that
 * return a tensor allocate it and register it in the chain of its variance, so callers do not
 * delete it. Sums, differences and the product by a mixed tensor also pass through Resultat, which
 * may hand back a symmetric tensor. Assignment frees the BB chain after copying, which ends the
 * life of earlier BB temporaries.
 */
#include "geometry/Util.h"
#include "tensors/ordre2/Tenseur_ns2BB.h"

#include <iomanip>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/CoordonneeH.h"
#include "geometry/CoordonneeB.h"
#include "geometry/Sqr.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur_ns2HH.h"
#include "tensors/ordre2/Tenseur_ns3BB.h"
#include "tensors/ordre2/TenseurOutils.h"

using namespace TenseurOutils;

namespace {
// Components 11, 22, 21 of a 2D argument are its first three slots; 12 is read through
// its operator(), so symmetric and non-symmetric arguments share the same code.
inline double B12(const TenseurBB& B) { return B(1, 2); }
}  // namespace

// Takes a block from the pool and writes no component; the constructors that delegate here fill
// the four slots afterwards. t points into the block, so it is valid only while bloc is held.
Tenseur_ns2BB::Tenseur_ns2BB() : bloc(NouveauBloc(listdouble4()))
{
  dimension = -2;
  t = bloc->val;
}

Tenseur_ns2BB::Tenseur_ns2BB(double x) : Tenseur_ns2BB()
{
  for (int k = 0; k < 4; ++k) t[k] = x;
}

// The arguments follow the storage order, with 12 last: (4, 3, 2, 1) means 11=4, 22=3, 21=2, 12=1.
Tenseur_ns2BB::Tenseur_ns2BB(double x11, double x22, double x21, double x12) : Tenseur_ns2BB()
{
  t[0] = x11; t[1] = x22; t[2] = x21; t[3] = x12;
}

Tenseur_ns2BB::Tenseur_ns2BB(const TenseurBB& B) : TenseurBB()
{
  dimension = -2;
  // Checked before the block is taken, so that a stop leaves the pool as it was.
  if (B.Dimension() != 2 && B.Dimension() != -2) {
    std::cout << "\n erreur de dimension, elle devrait etre = 2 ou -2  ";
    Message(2, "Tenseur_ns2BB::Tenseur_ns2BB( etc..");
  }
  bloc = NouveauBloc(listdouble4());
  t = bloc->val;
  t[0] = B.t[0]; t[1] = B.t[1]; t[2] = B.t[2]; t[3] = B12(B);
}

Tenseur_ns2BB::Tenseur_ns2BB(const Tenseur_ns2BB& B) : Tenseur_ns2BB()
{
  for (int k = 0; k < 4; ++k) t[k] = B.t[k];
}

Tenseur_ns2BB::~Tenseur_ns2BB() { RendBloc(listdouble4(), bloc); }

Tenseur_ns2BB& Tenseur_ns2BB::operator=(const Tenseur_ns2BB& B)
{
  operator=(static_cast<const TenseurBB&>(B));
  return *this;
}

// Registers r, then returns either r itself or a symmetric copy. When diffpetit holds for 12 and
// 21, with the largest absolute component m passed along, r is kept; otherwise a Tenseur2BB is
// built from 11, 22 and 21, and the 12 value is not carried over. r stays in the chain in both
// cases, so it must not be deleted here. Callers cannot assume that a sum has code -2.
TenseurBB& Tenseur_ns2BB::Resultat(Tenseur_ns2BB* r)
{
  LesMaillonsBB::NouveauMaillon(r);
  const double m = r->MaxiComposante();
  if (diffpetit(r->t[3], r->t[2], m)) return *r;
  Tenseur2BB* s = new Tenseur2BB(r->t[0], r->t[1], r->t[2]);
  LesMaillonsBB::NouveauMaillon(s);
  return *s;
}

void Tenseur_ns2BB::Inita(double x)
{
  for (int k = 0; k < 4; ++k) t[k] = x;
}

TenseurBB& Tenseur_ns2BB::operator+(const TenseurBB& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur_ns2BB::operator + ( etc..");
  return Resultat(new Tenseur_ns2BB(t[0] + B.t[0], t[1] + B.t[1], t[2] + B.t[2], t[3] + B12(B)));
}

void Tenseur_ns2BB::operator+=(const TenseurBB& B)
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur_ns2BB::operator += ( etc..");
  t[0] += B.t[0]; t[1] += B.t[1]; t[2] += B.t[2]; t[3] += B12(B);
}

TenseurBB& Tenseur_ns2BB::operator-() const
{
  // Registered directly, without Resultat, so the negation keeps code -2 even when 12 equals 21.
  Tenseur_ns2BB* res = new Tenseur_ns2BB(-t[0], -t[1], -t[2], -t[3]);
  LesMaillonsBB::NouveauMaillon(res);
  return *res;
}

TenseurBB& Tenseur_ns2BB::operator-(const TenseurBB& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur_ns2BB::operator - ( etc..");
  return Resultat(new Tenseur_ns2BB(t[0] - B.t[0], t[1] - B.t[1], t[2] - B.t[2], t[3] - B12(B)));
}

void Tenseur_ns2BB::operator-=(const TenseurBB& B)
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur_ns2BB::operator -= ( etc..");
  t[0] -= B.t[0]; t[1] -= B.t[1]; t[2] -= B.t[2]; t[3] -= B12(B);
}

TenseurBB& Tenseur_ns2BB::operator=(const TenseurBB& B)
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur_ns2BB::operator = ( etc..");
  t[0] = B.t[0]; t[1] = B.t[1]; t[2] = B.t[2]; t[3] = B12(B);
  // Freed only after the copy, since B may itself be a temporary of this chain, as in a = b + c; a
  // temporary B must not be read after this line.
  LesMaillonsBB::Libere();
  return *this;
}

TenseurBB& Tenseur_ns2BB::operator*(const double& x) const
{
  Tenseur_ns2BB* res = new Tenseur_ns2BB(t[0] * x, t[1] * x, t[2] * x, t[3] * x);
  LesMaillonsBB::NouveauMaillon(res);
  return *res;
}

void Tenseur_ns2BB::operator*=(const double& x)
{
  for (int k = 0; k < 4; ++k) t[k] *= x;
}

TenseurBB& Tenseur_ns2BB::operator/(const double& x) const
{
  Tenseur_ns2BB* res = new Tenseur_ns2BB(t[0] / x, t[1] / x, t[2] / x, t[3] / x);
  LesMaillonsBB::NouveauMaillon(res);
  return *res;
}

void Tenseur_ns2BB::operator/=(const double& x)
{
  for (int k = 0; k < 4; ++k) t[k] /= x;
}

CoordonneeB Tenseur_ns2BB::operator*(const CoordonneeH& v) const
{
  if (v.Dimension() != 2) ErreurVecteur("Tenseur_ns2BB");
  double a[4];
  // LireGen spreads the slots out row by row, so a[i * 2 + j] is component (i+1, j+1), while the
  // coordinates of v and r count from 1.
  LireGen(2, t, a);
  CoordonneeB r(2);
  for (int i = 0; i < 2; ++i) {
    double s = 0.;
    for (int j = 0; j < 2; ++j) s += a[i * 2 + j] * v(j + 1);
    r(i + 1) = s;
  }
  return r;
}

TenseurBB& Tenseur_ns2BB::operator*(const TenseurHB& B) const
{
  if (B.Dimension() != 2) Message(2, "Tenseur_ns2BB::operator * ( etc..");
  const double A11 = t[0], A22 = t[1], A21 = t[2], A12 = t[3];
  const double B11 = B.t[0], B22 = B.t[1], B21 = B.t[2], B12 = B.t[3];
  return Resultat(new Tenseur_ns2BB(A11 * B11 + A12 * B21, A21 * B12 + A22 * B22,
                                    A21 * B11 + A22 * B21, A11 * B12 + A12 * B22));
}

TenseurBH& Tenseur_ns2BB::operator*(const TenseurHH& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur_ns2BB::operator * ( etc..");
  Tenseur2BH* res = new Tenseur2BH;
  LesMaillonsBH::NouveauMaillon(res);
  double b[4], c[4], a[4];
  LireGen(2, t, a);
  if (B.Dimension() == 2) LireSym(2, B.t, b); else LireGen(2, B.t, b);
  Produit(2, a, b, c);
  EcrireGen(2, c, res->t);
  return *res;
}

double Tenseur_ns2BB::operator&&(const TenseurHH& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur_ns2BB::operator && ( etc..");
  // In a symmetric B, slot 2 serves for both 21 and 12.
  const double b12 = (B.Dimension() == 2) ? B.t[2] : B.t[3];
  // Contracts A_ij with B^ji, so the off-diagonal terms cross: A12=1, A21=2, B21=5 and B12=7
  // contribute 1*5 + 2*7 = 19.
  return t[0] * B.t[0] + t[3] * B.t[2] + t[2] * b12 + t[1] * B.t[1];
}

bool Tenseur_ns2BB::operator==(const TenseurBB& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur_ns2BB::operator == ( etc..");
  return t[0] == B.t[0] && t[1] == B.t[1] && t[2] == B.t[2] && t[3] == B12(B);
}

bool Tenseur_ns2BB::operator!=(const TenseurBB& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur_ns2BB::operator != ( etc..");
  return !(*this == B);
}

double Tenseur_ns2BB::Det() const { return t[0] * t[1] - t[3] * t[2]; }

// Builds the inverse in the HH variance by the method that MethodeInversion selects. With CRAMER,
// 11=4, 22=3, 21=2, 12=1 gives d = 12 - 2 = 10 and the slots 0.3, 0.4, -0.2, -0.1: the diagonal
// terms swap, the other two change sign but keep their places.
TenseurHH& Tenseur_ns2BB::Inverse() const
{
  Tenseur_ns2HH* res = new Tenseur_ns2HH;
  LesMaillonsHH::NouveauMaillon(res);
  const Enum_type_resolution_matri methode = MethodeInversion();
  if (methode == CRAMER) {
    const double d = Det();
    if (DeterminantNul(d, MaxiAbs(t, 4), 2)) ErreurDeterminant("Tenseur_ns2BB::Inverse() \n");
    res->t[0] = t[1] / d;
    res->t[1] = t[0] / d;
    res->t[2] = -t[2] / d;
    res->t[3] = -t[3] / d;
  } else if (methode == LU_EQUILIBRE) {
    // The inversion works in place on the result's block, so this tensor keeps its components and
    // Det() below still uses them.
    for (int k = 0; k < 4; ++k) res->t[k] = t[k];
    Util::Inverse_mat2x2(res->bloc);
    // the pivots are judged against their own rows: a nearly singular tensor can pass
    if (!ToutFini(res->t, 4) || DeterminantNul(Det(), MaxiAbs(t, 4), 2)) {
      ErreurDeterminant("Tenseur_ns2BB::Inverse() \n");
    }
  } else {
    ErreurMethodeInversion(methode, "Tenseur_ns2BB::Inverse() \n");
  }
  return *res;
}

// Code 1 writes only component 11 and leaves the other three as they were unless plusZero is set.
// The other accepted codes write all four, so plusZero changes nothing there. Codes 2 and -2 go
// through operator= and therefore also free the BB chain.
void Tenseur_ns2BB::Affectation_trans_dimension(const TenseurBB& B, bool plusZero)
{
  switch (B.Dimension()) {
    case 1:
      if (plusZero) Inita(0.);
      t[0] = B.t[0];
      break;
    case 2:
    case -2: operator=(B); break;
    case 3: {
      // Copying the symmetric 3D form into a nine-slot tensor lets one extraction serve both 3D
      // codes.
      Tenseur_ns3BB local(B);
      Affectation_3D_a_2D(local);
      break;
    }
    case -3: Affectation_3D_a_2D(static_cast<const Tenseur_ns3BB&>(B)); break;
    default:
      std::cout << "\n this= ";
      Ecriture(std::cout);
      std::cout << " B= ";
      B.Ecriture(std::cout);
      Message(3, "erreur d'affectation, Tenseur_ns2BB::Affectation_trans_dimension( const TenseurBB & B, ..");
  }
}

TenseurBB& Tenseur_ns2BB::Transpose() const
{
  Tenseur_ns2BB* res = new Tenseur_ns2BB(t[0], t[1], t[3], t[2]);
  LesMaillonsBB::NouveauMaillon(res);
  return *res;
}

double Tenseur_ns2BB::MaxiComposante() const { return MaxiAbs(t, 4); }

// Changes the variance only: the values are copied as they are and no metric is applied.
TenseurHH& Tenseur_ns2BB::Monte2Indices() const
{
  Tenseur_ns2HH* res = new Tenseur_ns2HH(t[0], t[1], t[2], t[3]);
  LesMaillonsHH::NouveauMaillon(res);
  return *res;
}

TenseurHB& Tenseur_ns2BB::MontePremierIndice() const
{
  Tenseur2HB* res = new Tenseur2HB(t[0], t[1], t[2], t[3]);
  LesMaillonsHB::NouveauMaillon(res);
  return *res;
}

TenseurBH& Tenseur_ns2BB::MonteDernierIndice() const
{
  Tenseur2BH* res = new Tenseur2BH(t[0], t[1], t[2], t[3]);
  LesMaillonsBH::NouveauMaillon(res);
  return *res;
}

namespace {
// Slot of (i, j) in the order 11, 22, 21, 12; an index outside 1..2 stops the run.
inline int Position(int i, int j)
{
  if (i < 1 || i > 2 || j < 1 || j > 2) {
    std::cout << "\nErreur : composante inexistante !\n"
              << " i = " << i << "j = " << j << "\n";
    Sortie(1);
  }
  // (1,1) gives 0, (2,2) gives 1, (2,1) gives 2 and (1,2) gives 3.
  return (i == j) ? i - 1 : ((i == 2) ? 2 : 3);
}
}  // namespace

double& Tenseur_ns2BB::Coor(int i, int j) { return t[Position(i, j)]; }

double Tenseur_ns2BB::operator()(int i, int j) const { return t[Position(i, j)]; }

void Tenseur_ns2BB::Lecture(std::istream& entree)
{
  LitEntete(entree, "Tenseur_ns2BB");
  for (int k = 0; k < 4; ++k) entree >> t[k];
}

void Tenseur_ns2BB::Ecriture(std::ostream& sort) const
{
  sort << "Tenseur_ns2BB ";
  for (int k = 0; k < 4; ++k) sort << std::setprecision(ParaGlob::NbdigdoCA()) << t[k] << " ";
}

void Tenseur_ns2BB::Affectation_3D_a_2D(const Tenseur_ns3BB& B)
{
  // The 3D source is stored row by row, so (i,j) is at 3*(i-1) + (j-1): 22 is at 3 + 1 = 4 and 21
  // at 3. Terms with an index 3 are dropped.
  t[0] = B.t[0];  // 11
  t[1] = B.t[4];  // 22
  t[2] = B.t[3];  // 21
  t[3] = B.t[1];  // 12
}

const ChangementIndex& Tenseur_ns2BB::cdex()
{
  // These tables must list the pairs in the order used by Position, since both describe the same
  // slots.
  static const int ii[4] = {1, 2, 2, 1};
  static const int jj[4] = {1, 2, 1, 2};
  static const ChangementIndex* c = new ChangementIndex(4, 2, ii, jj);
  return *c;
}

int Tenseur_ns2BB::idx_i(int n) { return cdex().idx_i(n); }
int Tenseur_ns2BB::idx_j(int n) { return cdex().idx_j(n); }

std::ostream& operator<<(std::ostream& sort, const Tenseur_ns2BB& A)
{
  A.Ecriture(sort);
  return sort;
}

std::istream& operator>>(std::istream& entree, Tenseur_ns2BB& A)
{
  if (A.Dimension() != -2) A.Message(-2, "operator >> (istream & entree, Tenseur_ns2BB & A)");
  A.Lecture(entree);
  return entree;
}
