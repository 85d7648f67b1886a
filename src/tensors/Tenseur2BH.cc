/*
 * Implements a 2 x 2 mixed tensor on a pooled block of four reals, stored in the order 11, 22, 21,
 * 12. Arithmetic that yields a new tensor allocates it on the heap, registers it in the chain of
 * its variance and returns a reference. Assignment copies the components, then releases the whole
 * BH chain, so A = B + C leaves no BH temporary behind. A reference to a BH temporary must
 * therefore not be kept across an assignment.
 */
#include "tensors/Tenseur2BH.h"

#include <iomanip>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Sqr.h"
#include "tensors/ChangementIndex.h"
#include "tensors/Tenseur2HB.h"
#include "tensors/Tenseur3BH.h"
#include "tensors/Tenseur_ns2BB.h"
#include "tensors/TenseurOutils.h"

using namespace TenseurOutils;

// The block comes first because t points into it; bloc is kept so that the destructor can erase
// exactly this block.
Tenseur2BH::Tenseur2BH() : bloc(NouveauBloc(listdouble4()))
{
  dimension = 2;
  t = bloc->val;
}

Tenseur2BH::Tenseur2BH(double x) : Tenseur2BH()
{
  for (int k = 0; k < 4; ++k) t[k] = x;
}

Tenseur2BH::Tenseur2BH(double x11, double x22, double x21, double x12) : Tenseur2BH()
{
  t[0] = x11; t[1] = x22; t[2] = x21; t[3] = x12;
}

Tenseur2BH::Tenseur2BH(const TenseurBH& B) : TenseurBH()
{
  dimension = 2;
  // Checked before the block is taken, so that a stop leaves the pool as it was.
  if (B.Dimension() != 2) Message(2, "Tenseur2BH::Tenseur2BH( etc..");
  bloc = NouveauBloc(listdouble4());
  t = bloc->val;
  for (int k = 0; k < 4; ++k) t[k] = B.t[k];
}

// The copy gets a block of its own through the default constructor, so the two tensors never share
// components.
Tenseur2BH::Tenseur2BH(const Tenseur2BH& B) : Tenseur2BH()
{
  for (int k = 0; k < 4; ++k) t[k] = B.t[k];
}

Tenseur2BH::~Tenseur2BH() { listdouble4().erase(bloc); }

// Needed because a generated assignment would copy bloc, and two destructors would then erase the
// same block.
Tenseur2BH& Tenseur2BH::operator=(const Tenseur2BH& B)
{
  operator=(static_cast<const TenseurBH&>(B));
  return *this;
}

void Tenseur2BH::Inita(double x)
{
  for (int k = 0; k < 4; ++k) t[k] = x;
}

TenseurBH& Tenseur2BH::operator+(const TenseurBH& B) const
{
  if (B.Dimension() != 2) Message(2, "Tenseur2BH::operator + ( etc..");
  Tenseur2BH* res = new Tenseur2BH;
  // Registration hands ownership to the chain: the caller must not delete the result.
  LesMaillonsBH::NouveauMaillon(res);
  for (int k = 0; k < 4; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

void Tenseur2BH::operator+=(const TenseurBH& B)
{
  if (B.Dimension() != 2) Message(2, "Tenseur2BH::operator += ( etc..");
  for (int k = 0; k < 4; ++k) t[k] += B.t[k];
}

TenseurBH& Tenseur2BH::operator-(const TenseurBH& B) const
{
  if (B.Dimension() != 2) Message(2, "Tenseur2BH::operator + ( etc..");
  Tenseur2BH* res = new Tenseur2BH;
  LesMaillonsBH::NouveauMaillon(res);
  for (int k = 0; k < 4; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

TenseurBH& Tenseur2BH::operator-() const
{
  Tenseur2BH* res = new Tenseur2BH;
  LesMaillonsBH::NouveauMaillon(res);
  for (int k = 0; k < 4; ++k) res->t[k] = -t[k];
  return *res;
}

void Tenseur2BH::operator-=(const TenseurBH& B)
{
  if (B.Dimension() != 2) Message(2, "Tenseur2BH::operator -= ( etc..");
  for (int k = 0; k < 4; ++k) t[k] -= B.t[k];
}

TenseurBH& Tenseur2BH::operator=(const TenseurBH& B)
{
  if (B.Dimension() != 2) Message(2, "Tenseur2BH::operator = ( etc..");
  for (int k = 0; k < 4; ++k) t[k] = B.t[k];
  // Must follow the copy, since B is often itself a temporary of this chain. Temporaries of the
  // other three variances stay alive.
  LesMaillonsBH::Libere();
  return *this;
}

TenseurBH& Tenseur2BH::operator*(const double& x) const
{
  Tenseur2BH* res = new Tenseur2BH;
  LesMaillonsBH::NouveauMaillon(res);
  for (int k = 0; k < 4; ++k) res->t[k] = t[k] * x;
  return *res;
}

void Tenseur2BH::operator*=(const double& x)
{
  for (int k = 0; k < 4; ++k) t[k] *= x;
}

TenseurBH& Tenseur2BH::operator/(const double& x) const
{
  Tenseur2BH* res = new Tenseur2BH;
  LesMaillonsBH::NouveauMaillon(res);
  for (int k = 0; k < 4; ++k) res->t[k] = t[k] / x;
  return *res;
}

void Tenseur2BH::operator/=(const double& x)
{
  for (int k = 0; k < 4; ++k) t[k] /= x;
}

TenseurBB& Tenseur2BH::operator*(const TenseurBB& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur2BH::operator * ( etc..");
  // The product of two symmetric tensors is in general not symmetric, so the result takes the
  // four-component BB type.
  Tenseur_ns2BB* res = new Tenseur_ns2BB;
  LesMaillonsBB::NouveauMaillon(res);
  const double A11 = t[0], A22 = t[1], A21 = t[2], A12 = t[3];
  const double B11 = B.t[0], B22 = B.t[1], B21 = B.t[2];
  // Dimension 2 marks a symmetric BB, where 12 is read from the slot of 21; dimension -2 marks a
  // general one with its own fourth component.
  const double B12 = (B.Dimension() == 2) ? B.t[2] : B.t[3];
  res->t[0] = A11 * B11 + A12 * B21;
  res->t[1] = A21 * B12 + A22 * B22;
  res->t[2] = A21 * B11 + A22 * B21;
  res->t[3] = A11 * B12 + A12 * B22;
  return *res;
}

CoordonneeB Tenseur2BH::operator*(const CoordonneeB& v) const
{
  if (v.Dimension() != 2) ErreurVecteur("Tenseur2BH");
  double a[4];
  // Unpacks the storage into rows, so that a[i * 2 + j] is component (i+1, j+1). The result is
  // returned by value and enters no chain.
  LireGen(2, t, a);
  CoordonneeB r(2);
  for (int i = 0; i < 2; ++i) {
    double s = 0.;
    for (int j = 0; j < 2; ++j) s += a[i * 2 + j] * v(j + 1);
    r(i + 1) = s;
  }
  return r;
}

TenseurBH& Tenseur2BH::Prod_tensoriel(const CoordonneeB& a, const CoordonneeH& b)
{
  if (a.Dimension() != 2 || b.Dimension() != 2) {
    std::cout << "\n erreur de dimension dans les coordonnées d'entrée, dim1 et dim2 =" << a.Dimension() << " " << b.Dimension() << "\n Tenseur2BH::Prod_tensoriel( etc.." << std::endl;
    Sortie(1);
  }
  Tenseur2BH* res = new Tenseur2BH;
  LesMaillonsBH::NouveauMaillon(res);
  double m[4];
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) m[i * 2 + j] = a(i + 1) * b(j + 1);
  // Reorders rows into storage: a = (1, 2) and b = (3, 4) give m = 3, 4, 6, 8, stored as 3, 8, 6,
  // 4.
  EcrireGen(2, m, res->t);
  return *res;
}

TenseurBH& Tenseur2BH::operator*(const TenseurBH& B) const
{
  if (B.Dimension() != 2) Message(2, "Tenseur2BH::operator * ( etc..");
  Tenseur2BH* res = new Tenseur2BH;
  LesMaillonsBH::NouveauMaillon(res);
  const double A11 = t[0], A22 = t[1], A21 = t[2], A12 = t[3];
  const double B11 = B.t[0], B22 = B.t[1], B21 = B.t[2], B12 = B.t[3];
  res->t[0] = A11 * B11 + A12 * B21;
  res->t[1] = A21 * B12 + A22 * B22;
  res->t[2] = A21 * B11 + A22 * B21;
  res->t[3] = A11 * B12 + A12 * B22;
  return *res;
}

double Tenseur2BH::operator&&(const TenseurBH& B) const
{
  if (B.Dimension() != 2) Message(2, "Tenseur2BH::operator && ( etc..");
  // Sums A_ij * B_ji, hence the crossing of slots 2 and 3: 12 of one operand meets 21 of the
  // other.
  return t[0] * B.t[0] + t[3] * B.t[2] + t[2] * B.t[3] + t[1] * B.t[1];
}

bool Tenseur2BH::operator==(const TenseurBH& B) const
{
  if (B.Dimension() != 2) Message(2, "Tenseur2BH::operator == ( etc..");
  // Exact comparison without tolerance: results that differ by rounding are unequal, and a NaN
  // component makes a tensor differ even from itself.
  return t[0] == B.t[0] && t[1] == B.t[1] && t[2] == B.t[2] && t[3] == B.t[3];
}

bool Tenseur2BH::operator!=(const TenseurBH& B) const
{
  if (B.Dimension() != 2) Message(2, "Tenseur2BH::operator != ( etc..");
  return !(*this == B);
}

TenseurBH& Tenseur2BH::Inverse() const
{
  Tenseur2BH* res = new Tenseur2BH;
  LesMaillonsBH::NouveauMaillon(res);
  const double det = Det();
  // The threshold is absolute, not scaled by the size of the components. With 11 = 1, 22 = 2, 21 =
  // 3, 12 = 4, det is -10 and the stored inverse is -0.2, -0.1, 0.3, 0.4.
  if (Dabs(det) <= ConstMath::trespetit) ErreurDeterminant("Tenseur2BH::Inverse() \n");
  res->t[0] = t[1] / det;
  res->t[1] = t[0] / det;
  res->t[2] = -t[2] / det;
  res->t[3] = -t[3] / det;
  return *res;
}

double Tenseur2BH::Trace() const { return t[0] + t[1]; }

double Tenseur2BH::II() const
{
  // This is the overloaded double contraction, not a logical and. It gives the trace of A.A, which
  // can be negative when 12 and 21 have opposite signs: 0, 0, 1, -1 gives -2, returned as 0.
  const double x = *this && *this;
  return x < 0. ? 0. : x;
}

double Tenseur2BH::III() const
{
  const double A11 = t[0], A22 = t[1], A21 = t[2], A12 = t[3];
  // Trace of A.A.A written out. For 11 = 1, 22 = 2, 21 = 3, 12 = 4 it is 1 + 8 + 3 * 12 * 3 = 117.
  return A11 * A11 * A11 + A22 * A22 * A22 + 3. * A12 * A21 * (A11 + A22);
}

double Tenseur2BH::Det() const { return t[0] * t[1] - t[3] * t[2]; }

void Tenseur2BH::Affectation_trans_dimension(const TenseurBH& B, bool plusZero)
{
  switch (B.Dimension()) {
    // This case goes through operator= and so also releases the BH temporaries; the cases 3 and 1
    // only write components.
    case 2: operator=(B); break;
    case 3: Affectation_3D_a_2D(static_cast<const Tenseur3BH&>(B)); break;
    case 1:
      // Without plusZero, the components 22, 21 and 12 keep their former values.
      if (plusZero) Inita(0.);
      t[0] = B.t[0];
      break;
    default:
      std::cout << "\n this= ";
      Ecriture(std::cout);
      std::cout << " B= ";
      B.Ecriture(std::cout);
      Message(3, "erreur d'affectation, Tenseur2BH::Affectation_trans_dimension( const TenseurBH & B, ..");
  }
}

TenseurHB& Tenseur2BH::Transpose() const
{
  // The last two arguments are swapped to exchange 12 and 21. The result joins the HB chain, so an
  // assignment to a Tenseur2BH does not release it.
  Tenseur2HB* res = new Tenseur2HB(t[0], t[1], t[3], t[2]);
  LesMaillonsHB::NouveauMaillon(res);
  return *res;
}

// Transposes the components in place; unlike Transpose, the variance stays BH and no temporary is
// created.
void Tenseur2BH::PermuteHautBas()
{
  const double x = t[2];
  t[2] = t[3];
  t[3] = x;
}

double Tenseur2BH::MaxiComposante() const { return MaxiAbs(t, 4); }

double& Tenseur2BH::Coor(int i, int j)
{
  if (i < 1 || i > 2 || j < 1 || j > 2) ErreurIndice(i, j, "TenseurBH::Coor(int,int ) \n");
  // Diagonal (1,1) and (2,2) go to slots 0 and 1, (2,1) to 2 and (1,2) to 3. The reference points
  // into the block and lives as long as the tensor.
  return t[(i == j) ? i - 1 : ((i == 2) ? 2 : 3)];
}

double Tenseur2BH::operator()(int i, int j) const
{
  if (i < 1 || i > 2 || j < 1 || j > 2) ErreurIndice(i, j, "TenseurBH::OPERATOR() (int,int ) \n");
  return t[(i == j) ? i - 1 : ((i == 2) ? 2 : 3)];
}

void Tenseur2BH::Lecture(std::istream& entree)
{
  LitEntete(entree, "Tenseur2BH");
  // Reads in storage order 11, 22, 21, 12, the order in which Ecriture writes after the type name.
  for (int k = 0; k < 4; ++k) entree >> t[k];
}

void Tenseur2BH::Ecriture(std::ostream& sort) const
{
  sort << "Tenseur2BH ";
  for (int k = 0; k < 4; ++k) sort << std::setprecision(ParaGlob::NbdigdoCA()) << t[k] << " ";
}

void Tenseur2BH::Affectation_3D_a_2D(const Tenseur3BH& B)
{
  // The source is stored by rows of three, so (i, j) sits at 3 * (i - 1) + j - 1; components with
  // an index 3 are dropped.
  t[0] = B.t[0];  // 11
  t[1] = B.t[4];  // 22
  t[2] = B.t[3];  // 21
  t[3] = B.t[1];  // 12
}

const ChangementIndex& Tenseur2BH::cdex()
{
  // These index pairs must follow the storage order: the third entry, (2, 1), describes t[2]. The
  // table is built on the first call and kept until the process ends.
  static const int ii[4] = {1, 2, 2, 1};
  static const int jj[4] = {1, 2, 1, 2};
  static const ChangementIndex* c = new ChangementIndex(4, 2, ii, jj);
  return *c;
}

int Tenseur2BH::idx_i(int n) { return cdex().idx_i(n); }
int Tenseur2BH::idx_j(int n) { return cdex().idx_j(n); }

std::ostream& operator<<(std::ostream& sort, const Tenseur2BH& A)
{
  A.Ecriture(sort);
  return sort;
}

std::istream& operator>>(std::istream& entree, Tenseur2BH& A)
{
  if (A.Dimension() != 2) A.Message(2, "operator >> (istream & entree, Tenseur2BH & A)");
  A.Lecture(entree);
  return entree;
}
