/*
 * Implements the HH counterpart of the 2D non-symmetric tensor, with four independent components
 * held in a pooled block in the order 11, 22, 21, 12. Operands with two like indices are accepted
 * with code 2 or -2, and their 12 component is read according to that code. Results are allocated,
 * registered in the chain of their own variance and returned by reference, so they last until that
 * chain is freed. Inversion and index lowering lead to the BB or mixed classes, while assignment
 * copies first and then frees the HH chain.
 */
#include "geometry/Util.h"
#include "tensors/ordre2/Tenseur_ns2HH.h"

#include <iomanip>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Sqr.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur_ns2BB.h"
#include "tensors/ordre2/Tenseur_ns3HH.h"
#include "tensors/ordre2/TenseurOutils.h"

using namespace TenseurOutils;

namespace {
// Components 11, 22, 21 of a 2D argument are its first three slots; 12 is read through
// its operator(), so symmetric and non-symmetric arguments share the same code.
inline double B12(const TenseurHH& B) { return B(1, 2); }
}  // namespace

Tenseur_ns2HH::Tenseur_ns2HH() : bloc(NouveauBloc(listdouble4()))
{
  dimension = -2;
  t = bloc->val;
}

Tenseur_ns2HH::Tenseur_ns2HH(double x) : Tenseur_ns2HH()
{
  for (int k = 0; k < 4; ++k) t[k] = x;
}

Tenseur_ns2HH::Tenseur_ns2HH(double x11, double x22, double x21, double x12) : Tenseur_ns2HH()
{
  t[0] = x11; t[1] = x22; t[2] = x21; t[3] = x12;
}

// Accepts a symmetric or a non-symmetric source and ends with four separate slots; from a code 2
// source, 12 and 21 start equal and can then be changed independently.
Tenseur_ns2HH::Tenseur_ns2HH(const TenseurHH& B) : TenseurHH()
{
  dimension = -2;
  // Checked before the block is taken, so that a stop leaves the pool as it was.
  if (B.Dimension() != 2 && B.Dimension() != -2) {
    std::cout << "\n erreur de dimension, elle devrait etre = 2 ou -2  ";
    Message(2, "Tenseur_ns2HH::Tenseur_ns2HH( etc..");
  }
  bloc = NouveauBloc(listdouble4());
  t = bloc->val;
  t[0] = B.t[0]; t[1] = B.t[1]; t[2] = B.t[2]; t[3] = B12(B);
}

Tenseur_ns2HH::Tenseur_ns2HH(const Tenseur_ns2HH& B) : Tenseur_ns2HH()
{
  for (int k = 0; k < 4; ++k) t[k] = B.t[k];
}

// The block goes back to the pool it came from, so t and references obtained from Coor must not
// outlive the tensor.
Tenseur_ns2HH::~Tenseur_ns2HH() { RendBloc(listdouble4(), bloc); }

Tenseur_ns2HH& Tenseur_ns2HH::operator=(const Tenseur_ns2HH& B)
{
  operator=(static_cast<const TenseurHH&>(B));
  return *this;
}

// Decides the storage of a computed result. If diffpetit holds for the pair 12, 21, the four-slot
// tensor r is returned; if not, a Tenseur2HH takes its place and component 21 stands for both.
// Both objects are registered, so the unused r is released with the rest of the chain. The
// returned code may thus be 2 or -2, and code reading slot 3 must test it first.
TenseurHH& Tenseur_ns2HH::Resultat(Tenseur_ns2HH* r)
{
  LesMaillonsHH::NouveauMaillon(r);
  const double m = r->MaxiComposante();
  if (diffpetit(r->t[3], r->t[2], m)) return *r;
  Tenseur2HH* s = new Tenseur2HH(r->t[0], r->t[1], r->t[2]);
  LesMaillonsHH::NouveauMaillon(s);
  return *s;
}

void Tenseur_ns2HH::Inita(double x)
{
  for (int k = 0; k < 4; ++k) t[k] = x;
}

TenseurHH& Tenseur_ns2HH::operator+(const TenseurHH& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur_ns2HH::operator + ( etc..");
  return Resultat(new Tenseur_ns2HH(t[0] + B.t[0], t[1] + B.t[1], t[2] + B.t[2], t[3] + B12(B)));
}

// Each slot reads only its own counterpart in B, so adding a tensor to itself doubles it.
void Tenseur_ns2HH::operator+=(const TenseurHH& B)
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur_ns2HH::operator += ( etc..");
  t[0] += B.t[0]; t[1] += B.t[1]; t[2] += B.t[2]; t[3] += B12(B);
}

TenseurHH& Tenseur_ns2HH::operator-() const
{
  Tenseur_ns2HH* res = new Tenseur_ns2HH(-t[0], -t[1], -t[2], -t[3]);
  LesMaillonsHH::NouveauMaillon(res);
  return *res;
}

TenseurHH& Tenseur_ns2HH::operator-(const TenseurHH& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur_ns2HH::operator - ( etc..");
  return Resultat(new Tenseur_ns2HH(t[0] - B.t[0], t[1] - B.t[1], t[2] - B.t[2], t[3] - B12(B)));
}

void Tenseur_ns2HH::operator-=(const TenseurHH& B)
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur_ns2HH::operator -= ( etc..");
  t[0] -= B.t[0]; t[1] -= B.t[1]; t[2] -= B.t[2]; t[3] -= B12(B);
}

TenseurHH& Tenseur_ns2HH::operator=(const TenseurHH& B)
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur_ns2HH::operator = ( etc..");
  t[0] = B.t[0]; t[1] = B.t[1]; t[2] = B.t[2]; t[3] = B12(B);
  // Must come last: B can be a temporary of the HH chain, and freeing it before the copy would
  // leave its slots unreadable.
  LesMaillonsHH::Libere();
  return *this;
}

TenseurHH& Tenseur_ns2HH::operator*(const double& x) const
{
  // Scaling does not go through Resultat, so the result keeps code -2 whatever its values.
  Tenseur_ns2HH* res = new Tenseur_ns2HH(t[0] * x, t[1] * x, t[2] * x, t[3] * x);
  LesMaillonsHH::NouveauMaillon(res);
  return *res;
}

void Tenseur_ns2HH::operator*=(const double& x)
{
  for (int k = 0; k < 4; ++k) t[k] *= x;
}

TenseurHH& Tenseur_ns2HH::operator/(const double& x) const
{
  Tenseur_ns2HH* res = new Tenseur_ns2HH(t[0] / x, t[1] / x, t[2] / x, t[3] / x);
  LesMaillonsHH::NouveauMaillon(res);
  return *res;
}

void Tenseur_ns2HH::operator/=(const double& x)
{
  for (int k = 0; k < 4; ++k) t[k] /= x;
}

CoordonneeH Tenseur_ns2HH::operator*(const CoordonneeB& v) const
{
  if (v.Dimension() != 2) ErreurVecteur("Tenseur_ns2HH");
  double a[4];
  LireGen(2, t, a);
  CoordonneeH r(2);
  for (int i = 0; i < 2; ++i) {
    double s = 0.;
    // Row i of the tensor times v: with 11=4, 12=1 and v = (2, 3), the first coordinate is 4*2 +
    // 1*3 = 11.
    for (int j = 0; j < 2; ++j) s += a[i * 2 + j] * v(j + 1);
    r(i + 1) = s;
  }
  return r;
}

TenseurHH& Tenseur_ns2HH::operator*(const TenseurBH& B) const
{
  if (B.Dimension() != 2) Message(2, "Tenseur_ns2HH::operator * ( etc..");
  const double A11 = t[0], A22 = t[1], A21 = t[2], A12 = t[3];
  // The 2D mixed operand uses the same slot order as this class, so its 12 component is read
  // straight from slot 3.
  const double B11 = B.t[0], B22 = B.t[1], B21 = B.t[2], B12 = B.t[3];
  // The sums are passed in storage order 11, 22, 21, 12, not row by row; the second argument is
  // therefore row 2 times column 2.
  return Resultat(new Tenseur_ns2HH(A11 * B11 + A12 * B21, A21 * B12 + A22 * B22,
                                    A21 * B11 + A22 * B21, A11 * B12 + A12 * B22));
}

TenseurHB& Tenseur_ns2HH::operator*(const TenseurBB& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur_ns2HH::operator * ( etc..");
  Tenseur2HB* res = new Tenseur2HB;
  LesMaillonsHB::NouveauMaillon(res);
  double b[4], c[4], a[4];
  LireGen(2, t, a);
  // A symmetric operand holds 12 and 21 in one slot, so it needs its own reader to fill the full 2
  // x 2 array b.
  if (B.Dimension() == 2) LireSym(2, B.t, b); else LireGen(2, B.t, b);
  Produit(2, a, b, c);
  EcrireGen(2, c, res->t);
  return *res;
}

double Tenseur_ns2HH::operator&&(const TenseurBB& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur_ns2HH::operator && ( etc..");
  const double b12 = (B.Dimension() == 2) ? B.t[2] : B.t[3];
  // The first index of one tensor meets the second of the other, so A12 multiplies B21 and A21
  // multiplies B12; this matters as soon as neither tensor is symmetric.
  return t[0] * B.t[0] + t[3] * B.t[2] + t[2] * b12 + t[1] * B.t[1];
}

bool Tenseur_ns2HH::operator==(const TenseurHH& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur_ns2HH::operator == ( etc..");
  return t[0] == B.t[0] && t[1] == B.t[1] && t[2] == B.t[2] && t[3] == B12(B);
}

bool Tenseur_ns2HH::operator!=(const TenseurHH& B) const
{
  // Tested here as well as in ==, so that the report names the operator that was called.
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur_ns2HH::operator != ( etc..");
  return !(*this == B);
}

double Tenseur_ns2HH::Det() const { return t[0] * t[1] - t[3] * t[2]; }

// Returns the inverse as a BB temporary that keeps four separate slots. With CRAMER, 11=2, 22=3,
// 21=4, 12=1 gives d = 6 - 4 = 2 and the slots 1.5, 1, -2, -0.5. An unhandled method goes to
// ErreurMethodeInversion.
TenseurBB& Tenseur_ns2HH::Inverse() const
{
  Tenseur_ns2BB* res = new Tenseur_ns2BB;
  LesMaillonsBB::NouveauMaillon(res);
  const Enum_type_resolution_matri methode = MethodeInversion();
  if (methode == CRAMER) {
    const double d = Det();
    // The determinant is judged together with the largest absolute component, and before the
    // divisions by d.
    if (DeterminantNul(d, MaxiAbs(t, 4), 2)) ErreurDeterminant("Tenseur_ns2HH::Inverse() \n");
    res->t[0] = t[1] / d;
    res->t[1] = t[0] / d;
    res->t[2] = -t[2] / d;
    res->t[3] = -t[3] / d;
  } else if (methode == LU_EQUILIBRE) {
    // The components are copied first because the inversion overwrites the block it receives; this
    // tensor stays intact for the Det() test that follows.
    for (int k = 0; k < 4; ++k) res->t[k] = t[k];
    Util::Inverse_mat2x2(res->bloc);
    // the pivots are judged against their own rows: a nearly singular tensor can pass
    if (!ToutFini(res->t, 4) || DeterminantNul(Det(), MaxiAbs(t, 4), 2)) {
      ErreurDeterminant("Tenseur_ns2HH::Inverse() \n");
    }
  } else {
    ErreurMethodeInversion(methode, "Tenseur_ns2HH::Inverse() \n");
  }
  return *res;
}

// Takes the components that both dimensions share. Only a code 1 source leaves slots unwritten, so
// only there does plusZero matter. A code 2 or -2 source is a plain assignment, with its freeing
// of the HH chain.
void Tenseur_ns2HH::Affectation_trans_dimension(const TenseurHH& B, bool plusZero)
{
  switch (B.Dimension()) {
    case 1:
      // Zeroing comes before the copy because Inita clears slot 0 as well.
      if (plusZero) Inita(0.);
      t[0] = B.t[0];
      break;
    case 2:
    case -2: operator=(B); break;
    case 3: {
      Tenseur_ns3HH local(B);
      Affectation_3D_a_2D(local);
      break;
    }
    case -3: Affectation_3D_a_2D(static_cast<const Tenseur_ns3HH&>(B)); break;
    default:
      std::cout << "\n this= ";
      Ecriture(std::cout);
      std::cout << " B= ";
      B.Ecriture(std::cout);
      Message(3, "erreur d'affectation, Tenseur_ns2HH::Affectation_trans_dimension( const TenseurHH & B, ..");
  }
}

TenseurHH& Tenseur_ns2HH::Transpose() const
{
  // Exchanging the last two arguments swaps 21 and 12; this tensor is not modified.
  Tenseur_ns2HH* res = new Tenseur_ns2HH(t[0], t[1], t[3], t[2]);
  LesMaillonsHH::NouveauMaillon(res);
  return *res;
}

double Tenseur_ns2HH::MaxiComposante() const { return MaxiAbs(t, 4); }

TenseurBB& Tenseur_ns2HH::Baisse2Indices() const
{
  Tenseur_ns2BB* res = new Tenseur_ns2BB(t[0], t[1], t[2], t[3]);
  LesMaillonsBB::NouveauMaillon(res);
  return *res;
}

TenseurBH& Tenseur_ns2HH::BaissePremierIndice() const
{
  // The mixed class takes its values in the same order, so each component keeps its value and its
  // (i,j) place; no metric enters.
  Tenseur2BH* res = new Tenseur2BH(t[0], t[1], t[2], t[3]);
  LesMaillonsBH::NouveauMaillon(res);
  return *res;
}

TenseurHB& Tenseur_ns2HH::BaisseDernierIndice() const
{
  Tenseur2HB* res = new Tenseur2HB(t[0], t[1], t[2], t[3]);
  LesMaillonsHB::NouveauMaillon(res);
  return *res;
}

namespace {
// Slot of (i, j) in the order 11, 22, 21, 12; an index outside 1..2 stops the run.
inline int PositionNs2HH(int i, int j)
{
  if (i < 1 || i > 2 || j < 1 || j > 2) {
    std::cout << "\nErreur : composante inexistante !\n"
              << " i = " << i << "j = " << j << "\n";
    Sortie(1);
  }
  // The diagonal maps to slots 0 and 1; off it, the row alone decides, giving 2 for (2,1) and 3
  // for (1,2).
  return (i == j) ? i - 1 : ((i == 2) ? 2 : 3);
}
}  // namespace

double& Tenseur_ns2HH::Coor(int i, int j) { return t[PositionNs2HH(i, j)]; }

double Tenseur_ns2HH::operator()(int i, int j) const { return t[PositionNs2HH(i, j)]; }

void Tenseur_ns2HH::Lecture(std::istream& entree)
{
  // The class name is handled first, then the values are read as 11, 22, 21, 12, the order in
  // which Ecriture writes them.
  LitEntete(entree, "Tenseur_ns2HH");
  for (int k = 0; k < 4; ++k) entree >> t[k];
}

void Tenseur_ns2HH::Ecriture(std::ostream& sort) const
{
  sort << "Tenseur_ns2HH ";
  for (int k = 0; k < 4; ++k) sort << std::setprecision(ParaGlob::NbdigdoCA()) << t[k] << " ";
}

void Tenseur_ns2HH::Affectation_3D_a_2D(const Tenseur_ns3HH& B)
{
  t[0] = B.t[0];  // 11
  // The 3D source stores nine components row by row, so row 2 starts at slot 3: 21 is there and 22
  // follows at 4.
  t[1] = B.t[4];  // 22
  t[2] = B.t[3];  // 21
  t[3] = B.t[1];  // 12
}

const ChangementIndex& Tenseur_ns2HH::cdex()
{
  static const int ii[4] = {1, 2, 2, 1};
  static const int jj[4] = {1, 2, 1, 2};
  // Built on the first call and never deleted, so the reference returned stays valid for the whole
  // run.
  static const ChangementIndex* c = new ChangementIndex(4, 2, ii, jj);
  return *c;
}

int Tenseur_ns2HH::idx_i(int n) { return cdex().idx_i(n); }
int Tenseur_ns2HH::idx_j(int n) { return cdex().idx_j(n); }

std::ostream& operator<<(std::ostream& sort, const Tenseur_ns2HH& A)
{
  A.Ecriture(sort);
  return sort;
}

std::istream& operator>>(std::istream& entree, Tenseur_ns2HH& A)
{
  if (A.Dimension() != -2) A.Message(-2, "operator >> (istream & entree, Tenseur_ns2HH & A)");
  A.Lecture(entree);
  return entree;
}
