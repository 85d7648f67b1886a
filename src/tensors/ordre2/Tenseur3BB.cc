/*
 * Implements a symmetric 3x3 tensor with two lower indices, held as six doubles in a pooled block
 * in the order 11, 22, 33, 21, 32, 31. Operators that return a tensor allocate it, hand it to the
 * chain of temporaries of its family and return a reference, so callers must not delete it. Plain
 * assignment, += and -= release the BB chain once their argument has been read. Arguments carry
 * dimension code 3 when stored with six values and -3 when stored with nine; results that can lose
 * symmetry take the nine-component type.
 */
#include "geometry/Util.h"
#include "tensors/ordre2/Tenseur3BB.h"

#include <iomanip>
#include <iostream>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/ConstMath.h"
#include "geometry/CoordonneeH.h"
#include "geometry/CoordonneeB.h"
#include "geometry/Sqr.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/Tenseur3HB.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur_ns3BB.h"
#include "tensors/ordre2/TenseurOutils.h"

using namespace TenseurOutils;

namespace {
// Stored position (from 0) of (i, j).
const int pos3[3][3] = {{0, 3, 5}, {3, 1, 4}, {5, 4, 2}};

// Symmetric part of a code -3 argument into t.
void PartieSymetrique(const TenseurBB& B, double* t)
{
  // B is read through its (i, j) operator, so its storage order does not matter. Off-diagonal
  // pairs are replaced by their mean: B(2, 3) = 4 and B(3, 2) = 2 give t[4] = 3.
  t[0] = B(1, 1); t[1] = B(2, 2); t[2] = B(3, 3);
  t[3] = (B(1, 2) + B(2, 1)) * 0.5;
  t[4] = (B(2, 3) + B(3, 2)) * 0.5;
  t[5] = (B(1, 3) + B(3, 1)) * 0.5;
}

// A non-symmetric argument that fails the test: shown above print level 5, then reported.
[[noreturn]] void NonSymetrique(const TenseurBB& A, const TenseurBB& B, const char* texte)
{
  if (NiveauImpression() > 5) {
    std::cout << "\n tenseur = ";
    B.Ecriture(std::cout);
  }
  A.Message(3, texte);
}
}  // namespace

// Takes a six-double block from the pool and points t into it; bloc is kept because the destructor
// gives it back. No component is set here, so constructors that delegate to this one fill t.
Tenseur3BB::Tenseur3BB() : bloc(NouveauBloc(listdouble6()))
{
  dimension = 3;
  t = bloc->val;
}

Tenseur3BB::Tenseur3BB(double x) : Tenseur3BB()
{
  for (int k = 0; k < 6; ++k) t[k] = x;
}

Tenseur3BB::Tenseur3BB(double x11, double x22, double x33, double x21, double x32, double x31)
  : Tenseur3BB()
{
  t[0] = x11; t[1] = x22; t[2] = x33; t[3] = x21; t[4] = x32; t[5] = x31;
}

Tenseur3BB::Tenseur3BB(const TenseurBB& B) : TenseurBB()
{
  dimension = 3;
  // Checked before the block is taken, so that a stop leaves the pool as it was.
  if (B.Dimension() == -3 && !PasseTestSymetrie(B, 3))
    NonSymetrique(*this, B, "erreur d'affectation, tenseur non symetrique, Tenseur3BB::Tenseur3BB ( TenseurBB &)");
  if (B.Dimension() != 3 && B.Dimension() != -3) {
    std::cout << "\n erreur de dimension, elle devrait etre = 3 "
              << "\n Tenseur3BB::Tenseur3BB ( TenseurBB &) " << std::endl;
    Sortie(1);
  }
  bloc = NouveauBloc(listdouble6());
  t = bloc->val;
  if (B.Dimension() == 3)
    for (int k = 0; k < 6; ++k) t[k] = B.t[k];
  else
    PartieSymetrique(B, t);
}

// Takes its own block and copies the values. A member-wise copy would share bloc, and both
// destructors would give back the same block.
Tenseur3BB::Tenseur3BB(const Tenseur3BB& B) : Tenseur3BB()
{
  for (int k = 0; k < 6; ++k) t[k] = B.t[k];
}

Tenseur3BB::~Tenseur3BB() { RendBloc(listdouble6(), bloc); }

Tenseur3BB& Tenseur3BB::operator=(const Tenseur3BB& B)
{
  // The cast selects the general overload; without it this operator would call itself.
  operator=(static_cast<const TenseurBB&>(B));
  return *this;
}

Tenseur3BB& Tenseur3BB::operator=(const Tenseur_ns3BB& B)
{
  operator=(static_cast<const TenseurBB&>(B));
  return *this;
}

void Tenseur3BB::Inita(double x)
{
  for (int k = 0; k < 6; ++k) t[k] = x;
}

TenseurBB& Tenseur3BB::operator+(const TenseurBB& B) const
{
  if (B.Dimension() == -3) return B + *this;
  if (B.Dimension() != 3) Message(3, "Tenseur3BB::operator + ( etc..");
  Tenseur3BB* res = new Tenseur3BB;
  LesMaillonsBB::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

void Tenseur3BB::operator+=(const TenseurBB& B)
{
  if (B.Dimension() == 3) {
    for (int k = 0; k < 6; ++k) t[k] += B.t[k];
  } else if (B.Dimension() == -3) {
    if (!PasseTestSymetrie(B, 3))
      NonSymetrique(*this, B, "erreur d'affectation, tenseur non symetrique, Tenseur3BB::operator += ( etc..");
    // The symmetric part goes into s first, since PartieSymetrique overwrites its target while t
    // has to be accumulated.
    double s[6];
    PartieSymetrique(B, s);
    for (int k = 0; k < 6; ++k) t[k] += s[k];
  } else {
    Message(3, "Tenseur3BB::operator += ( etc..");
  }
  // Released last: B may be a temporary of this same chain, as in a += b + c, and is read up to
  // here.
  LesMaillonsBB::Libere();
}

TenseurBB& Tenseur3BB::operator-() const
{
  Tenseur3BB* res = new Tenseur3BB;
  LesMaillonsBB::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = -t[k];
  return *res;
}

TenseurBB& Tenseur3BB::operator-(const TenseurBB& B) const
{
  if (B.Dimension() == -3) {
    Tenseur_ns3BB* res = new Tenseur_ns3BB;
    LesMaillonsBB::NouveauMaillon(res);
    // The result is stored by rows, this tensor by pos3. For (2, 3) the target is 3 * 1 + 3 - 1 =
    // 5, and its value is t[4] - B.t[5].
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) res->t[3 * (i - 1) + j - 1] = t[pos3[i - 1][j - 1]] - B.t[3 * (i - 1) + j - 1];
    return *res;
  }
  if (B.Dimension() != 3) Message(3, "Tenseur3BB::operator - ( etc..");
  Tenseur3BB* res = new Tenseur3BB;
  LesMaillonsBB::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

void Tenseur3BB::operator-=(const TenseurBB& B)
{
  if (B.Dimension() == 3) {
    for (int k = 0; k < 6; ++k) t[k] -= B.t[k];
  } else if (B.Dimension() == -3) {
    if (!PasseTestSymetrie(B, 3))
      NonSymetrique(*this, B, "erreur d'affectation, tenseur non symetrique, Tenseur3BB::operator -= ( etc..");
    double s[6];
    PartieSymetrique(B, s);
    for (int k = 0; k < 6; ++k) t[k] -= s[k];
  } else {
    Message(3, "Tenseur3BB::operator -= ( etc..");
  }
  LesMaillonsBB::Libere();
}

TenseurBB& Tenseur3BB::operator=(const TenseurBB& B)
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
      std::cout << "\nWARNING ** erreur d'affectation, tenseur non symetrique, Tenseur3BB::operator = ( etc..";
    }
    // Reached even after the warning: the assignment completes with the symmetric part, whereas
    // the constructor, += and -= stop when the symmetry test fails.
    PartieSymetrique(B, t);
  } else {
    Message(3, "Tenseur3BB::operator = ( etc..");
  }
  LesMaillonsBB::Libere();
  return *this;
}

TenseurBB& Tenseur3BB::operator*(const double& x) const
{
  Tenseur3BB* res = new Tenseur3BB;
  LesMaillonsBB::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = t[k] * x;
  return *res;
}

void Tenseur3BB::operator*=(const double& x)
{
  for (int k = 0; k < 6; ++k) t[k] *= x;
}

TenseurBB& Tenseur3BB::operator/(const double& x) const
{
  Tenseur3BB* res = new Tenseur3BB;
  LesMaillonsBB::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = t[k] / x;
  return *res;
}

void Tenseur3BB::operator/=(const double& x)
{
  for (int k = 0; k < 6; ++k) t[k] /= x;
}

CoordonneeB Tenseur3BB::operator*(const CoordonneeH& v) const
{
  if (v.Dimension() != 3) ErreurVecteur("Tenseur3BB");
  // Expanded to a full matrix by rows; a counts from 0 while v and r count from 1.
  double a[9];
  LireSym(3, t, a);
  CoordonneeB r(3);
  for (int i = 0; i < 3; ++i) {
    double s = 0.;
    for (int j = 0; j < 3; ++j) s += a[i * 3 + j] * v(j + 1);
    r(i + 1) = s;
  }
  return r;
}

TenseurBB& Tenseur3BB::Prod_tensoriel(const CoordonneeB& a, const CoordonneeB& b)
{
  if (a.Dimension() != 3 || b.Dimension() != 3) {
    std::cout << "\n erreur de dimension dans les coordonnees d'entree, dim1 et dim2 =" << a.Dimension() << " " << b.Dimension() << std::endl;
    Sortie(1);
  }
  // The product of a vector with itself is symmetric and fits code 3: a = (1, 2, 3) gives t = {1,
  // 4, 9, 2, 6, 3}. Otherwise the nine products are kept in a code -3 tensor, so callers must look
  // at Dimension() before assuming six components.
  if (a == b) {
    Tenseur3BB* res = new Tenseur3BB;
    LesMaillonsBB::NouveauMaillon(res);
    double m[9];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) m[i * 3 + j] = a(i + 1) * a(j + 1);
    EcrireSym(3, m, res->t);
    return *res;
  }
  Tenseur_ns3BB* res = new Tenseur_ns3BB;
  LesMaillonsBB::NouveauMaillon(res);
  double m[9];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i * 3 + j] = a(i + 1) * b(j + 1);
  EcrireGen(3, m, res->t);
  return *res;
}

// A symmetric matrix times a mixed one is not symmetric in general, so the result takes the
// nine-component type. B.t is passed directly because a mixed tensor is already stored by rows.
TenseurBB& Tenseur3BB::operator*(const TenseurHB& B) const
{
  if (B.Dimension() != 3) Message(3, "Tenseur3BB::operator * ( etc..");
  Tenseur_ns3BB* res = new Tenseur_ns3BB;
  LesMaillonsBB::NouveauMaillon(res);
  double a[9];
  LireSym(3, t, a);
  Produit(3, a, B.t, res->t);
  return *res;
}

TenseurBH& Tenseur3BB::operator*(const TenseurHH& B) const
{
  if (B.Dimension() != 3 && B.Dimension() != -3) Message(3, "Tenseur3BB::operator * ( etc..");
  Tenseur3BH* res = new Tenseur3BH;
  LesMaillonsBH::NouveauMaillon(res);
  double a[9], b[9];
  LireSym(3, t, a);
  if (B.Dimension() == 3) LireSym(3, B.t, b); else LireGen(3, B.t, b);
  Produit(3, a, b, res->t);
  return *res;
}

// Trace of the product, the sum of a(i, j) * b(j, i) over the nine pairs. Both tensors are
// expanded first because off-diagonal terms count twice: {1, 0, 0, 2, 0, 0} on both sides gives 1
// + 4 + 4 = 9, where summing over the six stored values would give 5.
double Tenseur3BB::Contraction_generale(const TenseurHH& B) const
{
  if (B.Dimension() != 3 && B.Dimension() != -3) Message(3, "Tenseur3BB::operator && ( etc..");
  double a[9], b[9];
  LireSym(3, t, a);
  if (B.Dimension() == 3) LireSym(3, B.t, b); else LireGen(3, B.t, b);
  return TraceProduit(3, a, b);
}

bool Tenseur3BB::operator==(const TenseurBB& B) const
{
  if (B.Dimension() == -3) return B == *this;
  if (B.Dimension() != 3) Message(3, "Tenseur3BB::operator == ( etc..");
  for (int k = 0; k < 6; ++k)
    if (!(t[k] == B.t[k])) return false;
  return true;
}

bool Tenseur3BB::operator!=(const TenseurBB& B) const
{
  if (B.Dimension() != 3 && B.Dimension() != -3) Message(3, "Tenseur3BB::operator != ( etc..");
  return !(*this == B);
}

// Expansion along the first row. With t = {2, 3, 4, 1, 0, 0} the three terms are 2 * 12 = 24, then
// -1 * 4 and 0, which gives 20.
double Tenseur3BB::Det() const
{
  // first row, with 21 = 12, 31 = 13, 32 = 23
  const double A11 = t[0], A22 = t[1], A33 = t[2], A21 = t[3], A32 = t[4], A31 = t[5];
  double d = 0.;
  d += A11 * (A33 * A22 - A32 * A32);
  d -= A21 * (A33 * A21 - A31 * A32);
  d += A31 * (A32 * A21 - A22 * A31);
  return d;
}

TenseurHH& Tenseur3BB::Inverse() const
{
  Tenseur3HH* res = new Tenseur3HH;
  // The result is chained before the inversion, so it already has an owner if Inverse_dans stops
  // on an error.
  LesMaillonsHH::NouveauMaillon(res);
  Inverse_dans(*res);
  return *res;
}

// The argument must be a different tensor: in the LU branch it is overwritten first, and Det() and
// MaxiAbs then still read this tensor's own components.
void Tenseur3BB::Inverse_dans(Tenseur3HH& inverse) const
{
  Tenseur3HH* res = &inverse;
  const Enum_type_resolution_matri methode = MethodeInversion();
  if (methode == CRAMER) {
    if (!InverseSym3(t, res->t)) ErreurDeterminant("Tenseur3BB::Inverse() \n");
  } else if (methode == LU_EQUILIBRE) {
    for (int k = 0; k < 6; ++k) res->t[k] = t[k];
    Util::Inverse_mat3x3(res->bloc);
    // the pivots are judged against their own rows: a nearly singular tensor can pass
    if (!ToutFini(res->t, 6) || DeterminantNul(Det(), MaxiAbs(t, 6), 3)) {
      ErreurDeterminant("Tenseur3BB::Inverse() \n");
    }
  } else {
    ErreurMethodeInversion(methode, "Tenseur3BB::Inverse() \n");
  }
}

void Tenseur3BB::Affectation_trans_dimension(const TenseurBB& B, bool plusZero)
{
  switch (B.Dimension()) {
    case 1:
      // Zeroing comes before the write to t[0], which it would otherwise erase. Without plusZero
      // the five other components keep their values.
      if (plusZero) Inita(0.);
      t[0] = B.t[0];
      break;
    case 2: Affectation_2D_a_3D(static_cast<const Tenseur2BB&>(B), plusZero); break;
    case -2: {
      Tenseur2BB local(B);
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
      Message(3, "erreur d'affectation, Tenseur3BB::Affectation_trans_dimension( const TenseurBB & B, ..");
  }
}

TenseurBB& Tenseur3BB::Transpose() const
{
  Tenseur3BB* res = new Tenseur3BB(*this);
  LesMaillonsBB::NouveauMaillon(res);
  return *res;
}

double Tenseur3BB::MaxiComposante() const { return MaxiAbs(t, 6); }

// The values are copied without any metric, which is exact only where the metric is the identity,
// as in an orthonormal basis.
TenseurHH& Tenseur3BB::Monte2Indices() const
{
  Tenseur3HH* res = new Tenseur3HH;
  LesMaillonsHH::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = t[k];
  return *res;
}

TenseurHB& Tenseur3BB::MontePremierIndice() const
{
  Tenseur3HB* res = new Tenseur3HB;
  LesMaillonsHB::NouveauMaillon(res);
  LireSym(3, t, res->t);
  return *res;
}

TenseurBH& Tenseur3BB::MonteDernierIndice() const
{
  Tenseur3BH* res = new Tenseur3BH;
  LesMaillonsBH::NouveauMaillon(res);
  LireSym(3, t, res->t);
  return *res;
}

// (i, j) and (j, i) lead to the same stored double: writing Coor(1, 3) also changes component (3,
// 1), both at t[5]. Indices count from 1 and are checked before the table is read.
double& Tenseur3BB::Coor(int i, int j)
{
  if (i < 1 || i > 3 || j < 1 || j > 3) ErreurIndice(i, j, "Tenseur3BB::Coor(int,int ) \n");
  return t[pos3[i - 1][j - 1]];
}

double Tenseur3BB::operator()(int i, int j) const
{
  if (i < 1 || i > 3 || j < 1 || j > 3) ErreurIndice(i, j, "Tenseur3BB::OPERATOR() (int,int ) \n");
  return t[pos3[i - 1][j - 1]];
}

void Tenseur3BB::Lecture(std::istream& entree)
{
  LitEntete(entree, "Tenseur3BB");
  for (int k = 0; k < 6; ++k) entree >> t[k];
}

void Tenseur3BB::Ecriture(std::ostream& sort) const
{
  sort << "Tenseur3BB ";
  for (int k = 0; k < 6; ++k) sort << std::setprecision(ParaGlob::NbdigdoCA()) << t[k] << " ";
}

// The plane values 11, 22, 21 sit at positions 0, 1, 2 in two dimensions; 21 moves to position 3
// here because position 2 holds 33.
void Tenseur3BB::Affectation_2D_a_3D(const Tenseur2BB& B, bool plusZero)
{
  t[0] = B.t[0];
  t[1] = B.t[1];
  t[3] = B.t[2];
  if (plusZero) t[2] = t[4] = t[5] = 0.;
}

const ChangementIndex& Tenseur3BB::cdex()
{
  // Entry k gives the indices of t[k], the inverse of pos3: the fourth entry is (2, 1), the last
  // (3, 1). The tables must change together.
  static const int ii[6] = {1, 2, 3, 2, 3, 3};
  static const int jj[6] = {1, 2, 3, 1, 2, 1};
  static const ChangementIndex* c = new ChangementIndex(6, 3, ii, jj);
  return *c;
}

int Tenseur3BB::idx_i(int n) { return cdex().idx_i(n); }
int Tenseur3BB::idx_j(int n) { return cdex().idx_j(n); }

std::ostream& operator<<(std::ostream& sort, const Tenseur3BB& A)
{
  A.Ecriture(sort);
  return sort;
}

std::istream& operator>>(std::istream& entree, Tenseur3BB& A)
{
  if (A.Dimension() != 3) A.Message(3, "operator >> (istream & entree, Tenseur3BB & A)");
  A.Lecture(entree);
  return entree;
}
