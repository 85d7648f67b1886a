/*
 * Implements 3x3 HH tensors without symmetry, stored row by row in a nine-value block from the
 * pool listdouble9(). Arguments of code 3 are first expanded from their symmetric storage, so the
 * arithmetic sees nine values in a single order. Results returned by reference are new tensors
 * registered in the chain of their own variance, and assigning to an HH tensor frees the HH chain.
 * Conversions to and from lower dimensions map slots explicitly, because the 2D class orders its
 * components differently.
 */
#include "geometry/Util.h"
#include "tensors/ordre2/Tenseur_ns3HH.h"

#include <iomanip>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Sqr.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HB.h"
#include "tensors/ordre2/Tenseur_ns2HH.h"
#include "tensors/ordre2/Tenseur_ns3BB.h"
#include "tensors/ordre2/TenseurOutils.h"

using namespace TenseurOutils;

namespace {
// Nine components of an argument of code 3 or -3, row by row.
inline void Lire(const TenseurHH& B, double* m)
{
  // Any code other than 3 is read as nine stored values, so callers check the code before coming
  // here.
  if (B.Dimension() == 3) LireSym(3, B.t, m); else LireGen(3, B.t, m);
}
}  // namespace

Tenseur_ns3HH::Tenseur_ns3HH() : bloc(NouveauBloc(listdouble9()))
{
  // The negative code marks full storage; other operators use it to choose between LireSym and
  // LireGen.
  dimension = -3;
  t = bloc->val;
}

Tenseur_ns3HH::Tenseur_ns3HH(double x) : Tenseur_ns3HH()
{
  for (int k = 0; k < 9; ++k) t[k] = x;
}

// Arguments come in row order, unlike the 2D class, whose constructor takes 11, 22, 21, 12.
Tenseur_ns3HH::Tenseur_ns3HH(double x11, double x12, double x13, double x21, double x22,
                             double x23, double x31, double x32, double x33)
  : Tenseur_ns3HH()
{
  t[0] = x11; t[1] = x12; t[2] = x13; t[3] = x21; t[4] = x22; t[5] = x23;
  t[6] = x31; t[7] = x32; t[8] = x33;
}

Tenseur_ns3HH::Tenseur_ns3HH(const TenseurHH& B) : TenseurHH()
{
  dimension = -3;
  // Checked before the block is taken, so that a stop leaves the pool as it was.
  if (B.Dimension() != 3 && B.Dimension() != -3) {
    std::cout << "\n erreur de dimension, elle devrait etre = 3 ou -3 "
              << "\n Tenseur_ns3HH::Tenseur_ns3HH ( TenseurHH &) " << std::endl;
    Sortie(1);
  }
  bloc = NouveauBloc(listdouble9());
  t = bloc->val;
  // A symmetric B is expanded here, so both members of each off-diagonal pair are filled.
  Lire(B, t);
}

Tenseur_ns3HH::Tenseur_ns3HH(const Tenseur_ns3HH& B) : Tenseur_ns3HH()
{
  for (int k = 0; k < 9; ++k) t[k] = B.t[k];
}

// The block goes back to the pool and t dangles, so a reference obtained from Coor must not
// outlive the tensor.
Tenseur_ns3HH::~Tenseur_ns3HH() { RendBloc(listdouble9(), bloc); }

Tenseur_ns3HH& Tenseur_ns3HH::operator=(const Tenseur_ns3HH& B)
{
  // Without the cast, overload resolution would pick this same function and recurse without end.
  operator=(static_cast<const TenseurHH&>(B));
  return *this;
}

void Tenseur_ns3HH::Inita(double x)
{
  for (int k = 0; k < 9; ++k) t[k] = x;
}

// The result has code -3 even when the sum is symmetric; the 2D class, in contrast, may return its
// symmetric type.
TenseurHH& Tenseur_ns3HH::operator+(const TenseurHH& B) const
{
  if (B.Dimension() != 3 && B.Dimension() != -3) Message(3, "Tenseur_ns3HH::operator + ( etc..");
  Tenseur_ns3HH* res = new Tenseur_ns3HH;
  // From here the chain owns res: the caller must not delete it, and must copy it to keep it
  // beyond the next release of the HH chain.
  LesMaillonsHH::NouveauMaillon(res);
  double b[9];
  Lire(B, b);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] + b[k];
  return *res;
}

void Tenseur_ns3HH::operator+=(const TenseurHH& B)
{
  if (B.Dimension() != 3 && B.Dimension() != -3) Message(3, "Tenseur_ns3HH::operator + ( etc..");
  double b[9];
  // All of B is read before t changes, so the tensor may be its own argument.
  Lire(B, b);
  for (int k = 0; k < 9; ++k) t[k] += b[k];
}

TenseurHH& Tenseur_ns3HH::operator-() const
{
  Tenseur_ns3HH* res = new Tenseur_ns3HH;
  LesMaillonsHH::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = -t[k];
  return *res;
}

TenseurHH& Tenseur_ns3HH::operator-(const TenseurHH& B) const
{
  if (B.Dimension() != 3 && B.Dimension() != -3) Message(3, "Tenseur_ns3HH::operator - ( etc..");
  Tenseur_ns3HH* res = new Tenseur_ns3HH;
  LesMaillonsHH::NouveauMaillon(res);
  double b[9];
  Lire(B, b);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] - b[k];
  return *res;
}

void Tenseur_ns3HH::operator-=(const TenseurHH& B)
{
  if (B.Dimension() != 3 && B.Dimension() != -3) Message(3, "Tenseur_ns3HH::operator -= ( etc..");
  double b[9];
  Lire(B, b);
  for (int k = 0; k < 9; ++k) t[k] -= b[k];
}

TenseurHH& Tenseur_ns3HH::operator=(const TenseurHH& B)
{
  if (B.Dimension() != 3 && B.Dimension() != -3) Message(3, "Tenseur_ns3HH::operator = ( etc..");
  Lire(B, t);
  // Released only after B has been read, since B is often a temporary of this very chain, as in A
  // = B + C.
  LesMaillonsHH::Libere();
  return *this;
}

TenseurHH& Tenseur_ns3HH::operator*(const double& x) const
{
  Tenseur_ns3HH* res = new Tenseur_ns3HH;
  LesMaillonsHH::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] * x;
  return *res;
}

void Tenseur_ns3HH::operator*=(const double& x)
{
  for (int k = 0; k < 9; ++k) t[k] *= x;
}

TenseurHH& Tenseur_ns3HH::operator/(const double& x) const
{
  Tenseur_ns3HH* res = new Tenseur_ns3HH;
  LesMaillonsHH::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] / x;
  return *res;
}

// x is not tested: under IEEE arithmetic zero produces infinities or NaN in place.
void Tenseur_ns3HH::operator/=(const double& x)
{
  for (int k = 0; k < 9; ++k) t[k] /= x;
}

CoordonneeH Tenseur_ns3HH::operator*(const CoordonneeB& v) const
{
  if (v.Dimension() != 3) ErreurVecteur("Tenseur_ns3HH");
  double a[9];
  LireGen(3, t, a);
  CoordonneeH r(3);
  for (int i = 0; i < 3; ++i) {
    double s = 0.;
    // a is row-ordered and 0-based while v and r are indexed from 1, hence the shifts.
    for (int j = 0; j < 3; ++j) s += a[i * 3 + j] * v(j + 1);
    r(i + 1) = s;
  }
  return r;
}

TenseurHH& Tenseur_ns3HH::operator*(const TenseurBH& B) const
{
  if (B.Dimension() != 3) Message(3, "Tenseur_ns3HH::operator * ( etc..");
  Tenseur_ns3HH* res = new Tenseur_ns3HH;
  LesMaillonsHH::NouveauMaillon(res);
  // Both operands already hold nine values in row order, so they are used without scratch arrays;
  // the result has its own block, so no input is overwritten.
  Produit(3, t, B.t, res->t);
  return *res;
}

TenseurHB& Tenseur_ns3HH::operator*(const TenseurBB& B) const
{
  if (B.Dimension() != 3 && B.Dimension() != -3) Message(3, "Tenseur_ns3HH::operator * ( etc..");
  Tenseur3HB* res = new Tenseur3HB;
  LesMaillonsHB::NouveauMaillon(res);
  double b[9];
  // A symmetric BB operand stores fewer than nine values and must be expanded; reading its t as a
  // full matrix would pair the wrong components.
  if (B.Dimension() == 3) LireSym(3, B.t, b); else LireGen(3, B.t, b);
  Produit(3, t, b, res->t);
  return *res;
}

double Tenseur_ns3HH::operator&&(const TenseurBB& B) const
{
  if (B.Dimension() != 3 && B.Dimension() != -3) Message(3, "Tenseur_ns3HH::operator && ( etc..");
  double b[9];
  if (B.Dimension() == 3) LireSym(3, B.t, b); else LireGen(3, B.t, b);
  return TraceProduit(3, t, b);
}

bool Tenseur_ns3HH::operator==(const TenseurHH& B) const
{
  if (B.Dimension() != 3 && B.Dimension() != -3) Message(3, "Tenseur_ns3HH::operator == ( etc..");
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      if (!(t[3 * (i - 1) + j - 1] == B(i, j))) return false;
  return true;
}

bool Tenseur_ns3HH::operator!=(const TenseurHH& B) const
{
  if (B.Dimension() != 3 && B.Dimension() != -3) Message(3, "Tenseur_ns3HH::operator != ( etc..");
  return !(*this == B);
}

double Tenseur_ns3HH::Det() const { return Determinant(3, t); }

// Returns a BB temporary, owned by the BB chain, so assigning to an HH tensor leaves it alive
// while assigning to a BB tensor frees it.
TenseurBB& Tenseur_ns3HH::Inverse() const
{
  Tenseur_ns3BB* res = new Tenseur_ns3BB;
  LesMaillonsBB::NouveauMaillon(res);
  const Enum_type_resolution_matri methode = MethodeInversion();
  if (methode == CRAMER) {
    const double det = Det();
    if (DeterminantNul(det, MaxiAbs(t, 9), 3)) ErreurDeterminant("Tenseur_ns3HH::Inverse() \n");
    // The reciprocal is formed after the zero test and scales the adjugate. For diag(2, 4, 5), det
    // = 40 and the 11 term is 20 * 0.025 = 0.5.
    Adjointe(3, t, 1. / det, res->t);
  } else if (methode == LU_EQUILIBRE) {
    // Inverse_mat3x3 works in place, so it gets a copy; Det() and t in the check below remain
    // those of the source.
    for (int k = 0; k < 9; ++k) res->t[k] = t[k];
    Util::Inverse_mat3x3(res->bloc);
    // the pivots are judged against their own rows: a nearly singular tensor can pass
    if (!ToutFini(res->t, 9) || DeterminantNul(Det(), MaxiAbs(t, 9), 3)) {
      ErreurDeterminant("Tenseur_ns3HH::Inverse() \n");
    }
  } else {
    ErreurMethodeInversion(methode, "Tenseur_ns3HH::Inverse() \n");
  }
  return *res;
}

// Codes 1, 2 and -2 fill only part of the tensor: with plusZero the rest becomes zero, otherwise
// it keeps its earlier values. Codes 3 and -3 replace all nine values and, through operator=, free
// the HH temporaries.
void Tenseur_ns3HH::Affectation_trans_dimension(const TenseurHH& B, bool plusZero)
{
  switch (B.Dimension()) {
    case 1:
      if (plusZero) Inita(0.);
      t[0] = B.t[0];
      break;
    case 2:
    case -2: {
      // The local copy gives a symmetric B an explicit 12. Stored values 11 = 1, 22 = 2, 21 = 3
      // become (1, 2, 3, 3), then go to slots 0, 4, 3 and 1.
      Tenseur_ns2HH local(B);
      Affectation_2D_a_3D(local, plusZero);
      break;
    }
    case 3:
    case -3: operator=(B); break;
    default:
      std::cout << "\n this= ";
      Ecriture(std::cout);
      std::cout << " B= ";
      B.Ecriture(std::cout);
      Message(3, "erreur d'affectation, Tenseur_ns3HH::Affectation_trans_dimension( const TenseurHH & B, ..");
  }
}

TenseurHH& Tenseur_ns3HH::Transpose() const
{
  Tenseur_ns3HH* res = new Tenseur_ns3HH;
  LesMaillonsHH::NouveauMaillon(res);
  // Writes into the separate block of res, so no component is overwritten before it is read.
  Transposee(3, t, res->t);
  return *res;
}

double Tenseur_ns3HH::MaxiComposante() const { return MaxiAbs(t, 9); }

// Changes the variance only: the nine numbers are copied without a metric, so they equal true
// covariant components only in an orthonormal basis.
TenseurBB& Tenseur_ns3HH::Baisse2Indices() const
{
  Tenseur_ns3BB* res = new Tenseur_ns3BB;
  LesMaillonsBB::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k];
  return *res;
}

TenseurBH& Tenseur_ns3HH::BaissePremierIndice() const
{
  Tenseur3BH* res = new Tenseur3BH;
  LesMaillonsBH::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k];
  return *res;
}

TenseurHB& Tenseur_ns3HH::BaisseDernierIndice() const
{
  Tenseur3HB* res = new Tenseur3HB;
  LesMaillonsHB::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k];
  return *res;
}

double& Tenseur_ns3HH::Coor(int i, int j)
{
  if (i < 1 || i > 3 || j < 1 || j > 3) ErreurIndice(i, j, "Tenseur_ns3HH::Coor(int,int ) \n");
  // Row-major slot: (2, 3) gives 3*1 + 3 - 1 = 5. The reference is writable and points into the
  // tensor's block.
  return t[3 * (i - 1) + j - 1];
}

double Tenseur_ns3HH::operator()(int i, int j) const
{
  if (i < 1 || i > 3 || j < 1 || j > 3) ErreurIndice(i, j, "Tenseur_ns3HH::OPERATOR() (int,int ) \n");
  return t[3 * (i - 1) + j - 1];
}

// Expects the class name, then nine values in row order, as Ecriture writes them.
void Tenseur_ns3HH::Lecture(std::istream& entree)
{
  LitEntete(entree, "Tenseur_ns3HH");
  for (int k = 0; k < 9; ++k) entree >> t[k];
}

void Tenseur_ns3HH::Ecriture(std::ostream& sort) const
{
  sort << "Tenseur_ns3HH ";
  // setprecision persists on the stream after the call, and its digit count limits how closely a
  // reread tensor matches.
  for (int k = 0; k < 9; ++k) sort << std::setprecision(ParaGlob::NbdigdoCA()) << t[k] << " ";
}

void Tenseur_ns3HH::Affectation_2D_a_3D(const Tenseur_ns2HH& B, bool plusZero)
{
  t[0] = B.t[0];  // 11
  t[4] = B.t[1];  // 22
  t[3] = B.t[2];  // 21
  t[1] = B.t[3];  // 12
  // These slots are 13, 23, 31, 32 and 33, the components with an index 3 that a 2D tensor cannot
  // supply.
  if (plusZero) t[2] = t[5] = t[6] = t[7] = t[8] = 0.;
}

// Maps a 1-based position to its indices, n = 6 giving (2, 3). The tables must stay in step with
// the 3*(i-1) + j-1 formula.
const ChangementIndex& Tenseur_ns3HH::cdex()
{
  static const int ii[9] = {1, 1, 1, 2, 2, 2, 3, 3, 3};
  static const int jj[9] = {1, 2, 3, 1, 2, 3, 1, 2, 3};
  static const ChangementIndex* c = new ChangementIndex(9, 3, ii, jj);
  return *c;
}

int Tenseur_ns3HH::idx_i(int n) { return cdex().idx_i(n); }
int Tenseur_ns3HH::idx_j(int n) { return cdex().idx_j(n); }

std::ostream& operator<<(std::ostream& sort, const Tenseur_ns3HH& A)
{
  A.Ecriture(sort);
  return sort;
}

std::istream& operator>>(std::istream& entree, Tenseur_ns3HH& A)
{
  // Checked before reading, so that nine values are not stored in a tensor of another code.
  if (A.Dimension() != -3) A.Message(-3, "operator >> (istream & entree, Tenseur_ns3HH & A)");
  A.Lecture(entree);
  return entree;
}
