/*
 * Implements a symmetric 3x3 tensor with two upper indices, storing six doubles in a pooled block:
 * the diagonal, then 21, 32, 31. Matrix-like operations expand these values into nine, compute,
 * and place the result in a new tensor whose type depends on the index positions and on whether
 * symmetry survives. New tensors belong to the chain of temporaries of their own family;
 * assignment, += and -= end by releasing the HH chain. The dimension code of an argument, 3 or -3,
 * selects how its components are read.
 */
#include "geometry/Util.h"
#include "tensors/ordre2/Tenseur3HH.h"

#include <iomanip>
#include <iostream>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/ConstMath.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Sqr.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HB.h"
#include "tensors/ordre2/Tenseur_ns3HH.h"
#include "tensors/ordre2/TenseurOutils.h"

using namespace TenseurOutils;

namespace {
// Stored position (from 0) of (i, j).
const int pos3HH[3][3] = {{0, 3, 5}, {3, 1, 4}, {5, 4, 2}};

// Symmetric part of a code -3 argument into t.
void PartieSymetrique(const TenseurHH& B, double* t)
{
  // Goes through B(i, j), so the nine-value layout of B is not assumed. With B(1, 3) = 5 and B(3,
  // 1) = 1, t[5] becomes 3 and the antisymmetric part is dropped.
  t[0] = B(1, 1); t[1] = B(2, 2); t[2] = B(3, 3);
  t[3] = (B(1, 2) + B(2, 1)) * 0.5;
  t[4] = (B(2, 3) + B(3, 2)) * 0.5;
  t[5] = (B(1, 3) + B(3, 1)) * 0.5;
}

// A non-symmetric argument that fails the test: shown above print level 5, then reported.
[[noreturn]] void NonSymetrique(const TenseurHH& A, const TenseurHH& B, const char* texte)
{
  if (NiveauImpression() > 5) {
    std::cout << "\n tenseur = ";
    B.Ecriture(std::cout);
  }
  A.Message(3, texte);
}
}  // namespace

Tenseur3HH::Tenseur3HH() : bloc(NouveauBloc(listdouble6()))
{
  dimension = 3;
  t = bloc->val;
}

Tenseur3HH::Tenseur3HH(double x) : Tenseur3HH()
{
  for (int k = 0; k < 6; ++k) t[k] = x;
}

// The arguments follow the storage order, diagonal first and then 21, 32, 31, not the rows of the
// matrix.
Tenseur3HH::Tenseur3HH(double x11, double x22, double x33, double x21, double x32, double x31)
  : Tenseur3HH()
{
  t[0] = x11; t[1] = x22; t[2] = x33; t[3] = x21; t[4] = x32; t[5] = x31;
}

Tenseur3HH::Tenseur3HH(const TenseurHH& B) : TenseurHH()
{
  dimension = 3;
  // Checked before the block is taken, so that a stop leaves the pool as it was.
  if (B.Dimension() == -3 && !PasseTestSymetrie(B, 3))
    NonSymetrique(*this, B, "erreur d'affectation, tenseur non symetrique, Tenseur3HH::Tenseur3HH ( TenseurHH &)");
  if (B.Dimension() != 3 && B.Dimension() != -3) {
    std::cout << "\n erreur de dimension, elle devrait etre = 3 "
              << "\n Tenseur3HH::Tenseur3HH ( TenseurHH &) " << std::endl;
    Sortie(1);
  }
  bloc = NouveauBloc(listdouble6());
  t = bloc->val;
  // A code 3 argument has the same six positions and is copied as is; a code -3 argument has nine
  // components and goes through the symmetric part.
  if (B.Dimension() == 3)
    for (int k = 0; k < 6; ++k) t[k] = B.t[k];
  else
    PartieSymetrique(B, t);
}

// The new tensor gets its own block, since the destructor of each tensor gives its block back to
// the pool.
Tenseur3HH::Tenseur3HH(const Tenseur3HH& B) : Tenseur3HH()
{
  for (int k = 0; k < 6; ++k) t[k] = B.t[k];
}

Tenseur3HH::~Tenseur3HH() { RendBloc(listdouble6(), bloc); }

Tenseur3HH& Tenseur3HH::operator=(const Tenseur3HH& B)
{
  operator=(static_cast<const TenseurHH&>(B));
  return *this;
}

Tenseur3HH& Tenseur3HH::operator=(const Tenseur_ns3HH& B)
{
  operator=(static_cast<const TenseurHH&>(B));
  return *this;
}

void Tenseur3HH::Inita(double x)
{
  for (int k = 0; k < 6; ++k) t[k] = x;
}

TenseurHH& Tenseur3HH::operator+(const TenseurHH& B) const
{
  // Addition commutes, so the nine-component operand is asked to carry out the sum.
  if (B.Dimension() == -3) return B + *this;
  if (B.Dimension() != 3) Message(3, "Tenseur3HH::operator + ( etc..");
  Tenseur3HH* res = new Tenseur3HH;
  LesMaillonsHH::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

void Tenseur3HH::operator+=(const TenseurHH& B)
{
  if (B.Dimension() == 3) {
    for (int k = 0; k < 6; ++k) t[k] += B.t[k];
  } else if (B.Dimension() == -3) {
    if (!PasseTestSymetrie(B, 3))
      NonSymetrique(*this, B, "erreur d'affectation, tenseur non symetrique, Tenseur3HH::operator += ( etc..");
    double s[6];
    PartieSymetrique(B, s);
    for (int k = 0; k < 6; ++k) t[k] += s[k];
  } else {
    Message(3, "Tenseur3HH::operator += ( etc..");
  }
  // Comes after the last read of B, which may be a temporary in the chain being released.
  LesMaillonsHH::Libere();
}

TenseurHH& Tenseur3HH::operator-() const
{
  Tenseur3HH* res = new Tenseur3HH;
  LesMaillonsHH::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = -t[k];
  return *res;
}

TenseurHH& Tenseur3HH::operator-(const TenseurHH& B) const
{
  if (B.Dimension() == -3) {
    Tenseur_ns3HH* res = new Tenseur_ns3HH;
    LesMaillonsHH::NouveauMaillon(res);
    // Two layouts meet here: rows for the result and B, pos3HH for this tensor. Component (3, 1)
    // goes to 3 * 2 + 1 - 1 = 6 and takes t[5] - B.t[6].
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) res->t[3 * (i - 1) + j - 1] = t[pos3HH[i - 1][j - 1]] - B.t[3 * (i - 1) + j - 1];
    return *res;
  }
  if (B.Dimension() != 3) Message(3, "Tenseur3HH::operator - ( etc..");
  Tenseur3HH* res = new Tenseur3HH;
  LesMaillonsHH::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

void Tenseur3HH::operator-=(const TenseurHH& B)
{
  if (B.Dimension() == 3) {
    for (int k = 0; k < 6; ++k) t[k] -= B.t[k];
  } else if (B.Dimension() == -3) {
    // A difference with a tensor that fails the symmetry test stops here, before t is touched;
    // operator= would warn and go on.
    if (!PasseTestSymetrie(B, 3))
      NonSymetrique(*this, B, "erreur d'affectation, tenseur non symetrique, Tenseur3HH::operator -= ( etc..");
    double s[6];
    PartieSymetrique(B, s);
    for (int k = 0; k < 6; ++k) t[k] -= s[k];
  } else {
    Message(3, "Tenseur3HH::operator -= ( etc..");
  }
  LesMaillonsHH::Libere();
}

TenseurHH& Tenseur3HH::operator=(const TenseurHH& B)
{
  if (B.Dimension() == 3) {
    for (int k = 0; k < 6; ++k) t[k] = B.t[k];
  } else if (B.Dimension() == -3) {
    // The symmetric part is stored; an argument that is not symmetric is signalled.
    if (!PasseTestSymetrie(B, 3) && NiveauImpression() > 0) {
      if (NiveauImpression() > 5) {
        std::cout << "\n tenseur = ";
        B.Ecriture(std::cout);
      }
      std::cout << "\nWARNING ** erreur d'affectation, tenseur non symetrique, Tenseur3HH::operator = ( etc..";
    }
    // Done whether or not the symmetry test passed, and it overwrites all six components, so
    // nothing of the former value remains.
    PartieSymetrique(B, t);
  } else {
    Message(3, "Tenseur3HH::operator = ( etc..");
  }
  LesMaillonsHH::Libere();
  return *this;
}

TenseurHH& Tenseur3HH::operator*(const double& x) const
{
  Tenseur3HH* res = new Tenseur3HH;
  LesMaillonsHH::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = t[k] * x;
  return *res;
}

void Tenseur3HH::operator*=(const double& x)
{
  for (int k = 0; k < 6; ++k) t[k] *= x;
}

TenseurHH& Tenseur3HH::operator/(const double& x) const
{
  Tenseur3HH* res = new Tenseur3HH;
  LesMaillonsHH::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = t[k] / x;
  return *res;
}

void Tenseur3HH::operator/=(const double& x)
{
  for (int k = 0; k < 6; ++k) t[k] /= x;
}

CoordonneeH Tenseur3HH::operator*(const CoordonneeB& v) const
{
  if (v.Dimension() != 3) ErreurVecteur("Tenseur3HH");
  double a[9];
  // With t = {1, 2, 3, 4, 5, 6} the rows of a are 1 4 6, 4 2 5 and 6 5 3, so v = (1, 0, 0) gives
  // (1, 4, 6).
  LireSym(3, t, a);
  CoordonneeH r(3);
  for (int i = 0; i < 3; ++i) {
    double s = 0.;
    for (int j = 0; j < 3; ++j) s += a[i * 3 + j] * v(j + 1);
    r(i + 1) = s;
  }
  return r;
}

TenseurHH& Tenseur3HH::Prod_tensoriel(const CoordonneeH& a, const CoordonneeH& b)
{
  if (a.Dimension() != 3 || b.Dimension() != 3) {
    std::cout << "\n erreur de dimension dans les coordonnees d'entree, dim1 et dim2 =" << a.Dimension() << " " << b.Dimension() << std::endl;
    Sortie(1);
  }
  // The type of the result depends on the values: equal vectors give a symmetric code 3 tensor,
  // different ones a code -3 tensor with all nine products, even if these happen to be symmetric.
  if (a == b) {
    Tenseur3HH* res = new Tenseur3HH;
    LesMaillonsHH::NouveauMaillon(res);
    double m[9];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) m[i * 3 + j] = a(i + 1) * a(j + 1);
    EcrireSym(3, m, res->t);
    return *res;
  }
  Tenseur_ns3HH* res = new Tenseur_ns3HH;
  LesMaillonsHH::NouveauMaillon(res);
  double m[9];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i * 3 + j] = a(i + 1) * b(j + 1);
  EcrireGen(3, m, res->t);
  return *res;
}

// Symmetry is not kept by this product in general, so the result is stored with nine components.
// The mixed operand is already a full matrix by rows and needs no expansion.
TenseurHH& Tenseur3HH::operator*(const TenseurBH& B) const
{
  if (B.Dimension() != 3) Message(3, "Tenseur3HH::operator * ( etc..");
  Tenseur_ns3HH* res = new Tenseur_ns3HH;
  LesMaillonsHH::NouveauMaillon(res);
  double a[9];
  LireSym(3, t, a);
  Produit(3, a, B.t, res->t);
  return *res;
}

TenseurHB& Tenseur3HH::operator*(const TenseurBB& B) const
{
  if (B.Dimension() != 3 && B.Dimension() != -3) Message(3, "Tenseur3HH::operator * ( etc..");
  Tenseur3HB* res = new Tenseur3HB;
  LesMaillonsHB::NouveauMaillon(res);
  double a[9], b[9];
  LireSym(3, t, a);
  // The code of B tells whether B.t holds six values to expand or nine to read as a full matrix.
  if (B.Dimension() == 3) LireSym(3, B.t, b); else LireGen(3, B.t, b);
  Produit(3, a, b, res->t);
  return *res;
}

// Works on the full matrices because an off-diagonal value stored once stands for two terms of the
// sum: t[3] = 2 against B.t[3] = 3 contributes 6 + 6 = 12.
double Tenseur3HH::Contraction_generale(const TenseurBB& B) const
{
  if (B.Dimension() != 3 && B.Dimension() != -3) Message(3, "Tenseur3HH::operator && ( etc..");
  double a[9], b[9];
  LireSym(3, t, a);
  if (B.Dimension() == 3) LireSym(3, B.t, b); else LireGen(3, B.t, b);
  return TraceProduit(3, a, b);
}

bool Tenseur3HH::operator==(const TenseurHH& B) const
{
  if (B.Dimension() == -3) return B == *this;
  if (B.Dimension() != 3) Message(3, "Tenseur3HH::operator == ( etc..");
  // Exact comparison without tolerance. The form !(x == y) makes a NaN on either side count as a
  // difference.
  for (int k = 0; k < 6; ++k)
    if (!(t[k] == B.t[k])) return false;
  return true;
}

bool Tenseur3HH::operator!=(const TenseurHH& B) const
{
  // The codes are checked here too, so that the message names this operator; the comparison itself
  // is left to operator ==.
  if (B.Dimension() != 3 && B.Dimension() != -3) Message(3, "Tenseur3HH::operator != ( etc..");
  return !(*this == B);
}

double Tenseur3HH::Det() const
{
  // first row, with 21 = 12, 31 = 13, 32 = 23
  const double A11 = t[0], A22 = t[1], A33 = t[2], A21 = t[3], A32 = t[4], A31 = t[5];
  double d = 0.;
  d += A11 * (A33 * A22 - A32 * A32);
  d -= A21 * (A33 * A21 - A31 * A32);
  d += A31 * (A32 * A21 - A22 * A31);
  return d;
}

TenseurBB& Tenseur3HH::Inverse() const
{
  Tenseur3BB* res = new Tenseur3BB;
  LesMaillonsBB::NouveauMaillon(res);
  const Enum_type_resolution_matri methode = MethodeInversion();
  if (methode == CRAMER) {
    const double det = Det();
    // Must precede the division by det. The determinant is judged relative to the largest
    // component, as its size alone depends on the units of the tensor.
    if (DeterminantNul(det, MaxiAbs(t, 6), 3)) ErreurDeterminant("Tenseur3HH::Inverse() \n");
    const double q = 1. / det;
    // Cofactors of a symmetric matrix are symmetric, so six are enough. For t = {2, 3, 4, 1, 0, 0}
    // det is 20 and q is 0.05, which gives {0.6, 0.4, 0.25, -0.2, 0, 0}; the first row times the
    // first column is then 2 * 0.6 - 1 * 0.2 = 1.
    const double A11 = t[0], A22 = t[1], A33 = t[2], A21 = t[3], A32 = t[4], A31 = t[5];
    res->t[0] = (A33 * A22 - A32 * A32) * q;
    res->t[3] = (A32 * A31 - A33 * A21) * q;
    res->t[5] = (A32 * A21 - A22 * A31) * q;
    res->t[1] = (A33 * A11 - A31 * A31) * q;
    res->t[4] = (A31 * A21 - A11 * A32) * q;
    res->t[2] = (A22 * A11 - A21 * A21) * q;
  } else if (methode == LU_EQUILIBRE) {
    for (int k = 0; k < 6; ++k) res->t[k] = t[k];
    // Works in place on the copied components; this tensor must stay unchanged because Det() and
    // MaxiAbs read it just below.
    Util::Inverse_mat3x3(res->bloc);
    // the pivots are judged against their own rows: a nearly singular tensor can pass
    if (!ToutFini(res->t, 6) || DeterminantNul(Det(), MaxiAbs(t, 6), 3)) {
      ErreurDeterminant("Tenseur3HH::Inverse() \n");
    }
  } else {
    ErreurMethodeInversion(methode, "Tenseur3HH::Inverse() \n");
  }
  return *res;
}

void Tenseur3HH::Affectation_trans_dimension(const TenseurHH& B, bool plusZero)
{
  switch (B.Dimension()) {
    case 1:
      if (plusZero) Inita(0.);
      t[0] = B.t[0];
      break;
    case 2: Affectation_2D_a_3D(static_cast<const Tenseur2HH&>(B), plusZero); break;
    case -2: {
      // Affectation_2D_a_3D reads the three-value symmetric layout, so a code -2 argument is
      // converted to a Tenseur2HH first.
      Tenseur2HH local(B);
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
      Message(3, "erreur d'affectation, Tenseur3HH::Affectation_trans_dimension( const TenseurHH & B, ..");
  }
}

TenseurHH& Tenseur3HH::Transpose() const
{
  // A symmetric tensor equals its transpose, so a copy with its own block is enough.
  Tenseur3HH* res = new Tenseur3HH(*this);
  LesMaillonsHH::NouveauMaillon(res);
  return *res;
}

double Tenseur3HH::MaxiComposante() const { return MaxiAbs(t, 6); }

// Changes the type and keeps the numbers: no metric is applied, so the result is exact where the
// metric is the identity.
TenseurBB& Tenseur3HH::Baisse2Indices() const
{
  Tenseur3BB* res = new Tenseur3BB;
  LesMaillonsBB::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = t[k];
  return *res;
}

TenseurBH& Tenseur3HH::BaissePremierIndice() const
{
  Tenseur3BH* res = new Tenseur3BH;
  LesMaillonsBH::NouveauMaillon(res);
  // A mixed tensor has no six-value storage, so the symmetric values are written out as nine, by
  // rows.
  LireSym(3, t, res->t);
  return *res;
}

TenseurHB& Tenseur3HH::BaisseDernierIndice() const
{
  Tenseur3HB* res = new Tenseur3HB;
  LesMaillonsHB::NouveauMaillon(res);
  LireSym(3, t, res->t);
  return *res;
}

// Gives write access to the stored double shared by (i, j) and (j, i): changing (2, 3) changes (3,
// 2) too, both at t[4].
double& Tenseur3HH::Coor(int i, int j)
{
  if (i < 1 || i > 3 || j < 1 || j > 3) ErreurIndice(i, j, "Tenseur3HH::Coor(int,int ) \n");
  return t[pos3HH[i - 1][j - 1]];
}

double Tenseur3HH::operator()(int i, int j) const
{
  if (i < 1 || i > 3 || j < 1 || j > 3) ErreurIndice(i, j, "Tenseur3HH::OPERATOR() (int,int ) \n");
  return t[pos3HH[i - 1][j - 1]];
}

void Tenseur3HH::Lecture(std::istream& entree)
{
  LitEntete(entree, "Tenseur3HH");
  for (int k = 0; k < 6; ++k) entree >> t[k];
}

// The type name is followed by the six values in storage order, the order in which Lecture reads
// them back. The precision set here stays in force on the stream.
void Tenseur3HH::Ecriture(std::ostream& sort) const
{
  sort << "Tenseur3HH ";
  for (int k = 0; k < 6; ++k) sort << std::setprecision(ParaGlob::NbdigdoCA()) << t[k] << " ";
}

void Tenseur3HH::Affectation_2D_a_3D(const Tenseur2HH& B, bool plusZero)
{
  t[0] = B.t[0];
  t[1] = B.t[1];
  t[3] = B.t[2];
  // 33, 32 and 31 lie outside the plane; without plusZero they keep their former values.
  if (plusZero) t[2] = t[4] = t[5] = 0.;
}

const ChangementIndex& Tenseur3HH::cdex()
{
  // These tables list the indices of t[0] to t[5] and must agree with pos3HH: the fifth entry is
  // (3, 2), and pos3HH[2][1] is 4.
  static const int ii[6] = {1, 2, 3, 2, 3, 3};
  static const int jj[6] = {1, 2, 3, 1, 2, 1};
  static const ChangementIndex* c = new ChangementIndex(6, 3, ii, jj);
  return *c;
}

int Tenseur3HH::idx_i(int n) { return cdex().idx_i(n); }
int Tenseur3HH::idx_j(int n) { return cdex().idx_j(n); }

std::ostream& operator<<(std::ostream& sort, const Tenseur3HH& A)
{
  A.Ecriture(sort);
  return sort;
}

std::istream& operator>>(std::istream& entree, Tenseur3HH& A)
{
  if (A.Dimension() != 3) A.Message(3, "operator >> (istream & entree, Tenseur3HH & A)");
  A.Lecture(entree);
  return entree;
}
