/*
 * Implements an HH tensor of dimension 1, one double in a block of the pool listdouble1() that the
 * pointer t gives access to. Besides sums and scalings it links the four variances: products, the
 * inverse and the index-lowering methods build a tensor of the resulting type, record it in the
 * list for that type and return a reference. These references serve within an expression, and
 * assignment to an HH tensor copies the value before releasing the HH list.
 */
#include "tensors/ordre2/Tenseur1HH.h"

#include <iomanip>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Sqr.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1BH.h"
#include "tensors/ordre2/Tenseur1HB.h"
#include "tensors/ordre2/TenseurOutils.h"

using namespace TenseurOutils;

namespace {
// Any pair but (1,1) stops the run.
inline void Indice1HH(int i, int j)
{
  // The test guards both Coor and operator(), which would otherwise return t[0] for a pair that
  // does not exist.
  if (i != 1 || j != 1) {
    std::cout << "\nErreur : composante " << i << "," << j << "  inexistante !\n"
              << "Tenseur1HH::OPERATOR() (int,int ) \n";
    Sortie(1);
  }
}
}  // namespace

Tenseur1HH::Tenseur1HH() : bloc(NouveauBloc(listdouble1()))
{
  dimension = 1;
  t = bloc->val;
}

Tenseur1HH::Tenseur1HH(double x) : Tenseur1HH() { t[0] = x; }

// The argument may be any TenseurHH, so its dimension is tested here before its component is read.
Tenseur1HH::Tenseur1HH(const TenseurHH& B) : TenseurHH()
{
  dimension = 1;
  // Checked before the block is taken, so that a stop leaves the pool as it was.
  if (B.Dimension() != 1) Message(1, "Tenseur1HH::Tenseur1HH ( etc..");
  bloc = NouveauBloc(listdouble1());
  t = bloc->val;
  t[0] = B.t[0];
}

// Gives the copy a block of its own; sharing one would let a change to either tensor show in the
// other and return the block twice.
Tenseur1HH::Tenseur1HH(const Tenseur1HH& B) : Tenseur1HH() { t[0] = B.t[0]; }

Tenseur1HH::~Tenseur1HH() { RendBloc(listdouble1(), bloc); }

// Goes through the general form so that assigning one Tenseur1HH to another releases the recorded
// HH results as well.
Tenseur1HH& Tenseur1HH::operator=(const Tenseur1HH& B)
{
  operator=(static_cast<const TenseurHH&>(B));
  return *this;
}

void Tenseur1HH::Inita(double x) { t[0] = x; }

// The new tensor belongs to LesMaillonsHH, not to the caller; components 1.5 and 2 give 3.5.
TenseurHH& Tenseur1HH::operator+(const TenseurHH& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1HH::operator + ( etc..");
  Tenseur1HH* res = new Tenseur1HH;
  LesMaillonsHH::NouveauMaillon(res);
  res->t[0] = t[0] + B.t[0];
  return *res;
}

void Tenseur1HH::operator+=(const TenseurHH& B)
{
  if (B.Dimension() != 1) Message(1, "Tenseur1HH::operator += ( etc..");
  t[0] += B.t[0];
}

TenseurHH& Tenseur1HH::operator-() const
{
  Tenseur1HH* res = new Tenseur1HH;
  LesMaillonsHH::NouveauMaillon(res);
  res->t[0] = -t[0];
  return *res;
}

TenseurHH& Tenseur1HH::operator-(const TenseurHH& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1HH::operator - ( etc..");
  Tenseur1HH* res = new Tenseur1HH;
  LesMaillonsHH::NouveauMaillon(res);
  res->t[0] = t[0] - B.t[0];
  return *res;
}

void Tenseur1HH::operator-=(const TenseurHH& B)
{
  if (B.Dimension() != 1) Message(1, "Tenseur1HH::operator -= ( etc..");
  t[0] -= B.t[0];
}

TenseurHH& Tenseur1HH::operator=(const TenseurHH& B)
{
  if (B.Dimension() != 1) Message(1, "Tenseur1HH::operator = ( etc..");
  t[0] = B.t[0];
  // Last on purpose, because B may be one of the results this call releases. Results in the BB, BH
  // and HB lists are not affected.
  LesMaillonsHH::Libere();
  return *this;
}

TenseurHH& Tenseur1HH::operator*(const double& x) const
{
  Tenseur1HH* res = new Tenseur1HH;
  LesMaillonsHH::NouveauMaillon(res);
  res->t[0] = t[0] * x;
  return *res;
}

void Tenseur1HH::operator*=(const double& x) { t[0] *= x; }

TenseurHH& Tenseur1HH::operator/(const double& x) const
{
  Tenseur1HH* res = new Tenseur1HH;
  LesMaillonsHH::NouveauMaillon(res);
  res->t[0] = t[0] / x;
  return *res;
}

void Tenseur1HH::operator/=(const double& x) { t[0] /= x; }

// Contracting the second H index with a B vector leaves an H vector: 2 times 3 gives 6.
CoordonneeH Tenseur1HH::operator*(const CoordonneeB& v) const
{
  if (v.Dimension() != 1) ErreurVecteur("Tenseur1HH");
  CoordonneeH r(1);
  r(1) = t[0] * v(1);
  return r;
}

TenseurHH& Tenseur1HH::Prod_tensoriel(const CoordonneeH& a, const CoordonneeH& b)
{
  Tenseur1HH* res = new Tenseur1HH(a(1) * b(1));
  LesMaillonsHH::NouveauMaillon(res);
  return *res;
}

// The inner H and B contract, and the two outer indices are both H, so the type is kept.
TenseurHH& Tenseur1HH::operator*(const TenseurBH& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1HH::operator * ( etc..");
  Tenseur1HH* res = new Tenseur1HH;
  LesMaillonsHH::NouveauMaillon(res);
  res->t[0] = t[0] * B.t[0];
  return *res;
}

// Here the outer indices are H and B, so the product is a mixed tensor and is recorded in
// LesMaillonsHB.
TenseurHB& Tenseur1HH::operator*(const TenseurBB& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1HH::operator * ( etc..");
  Tenseur1HB* res = new Tenseur1HB;
  LesMaillonsHB::NouveauMaillon(res);
  res->t[0] = t[0] * B.t[0];
  return *res;
}

// Takes a BB operand because each H index has to meet a B index in the double contraction; the
// result is a plain number.
double Tenseur1HH::operator&&(const TenseurBB& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1HH::operator && ( etc..");
  return t[0] * B.t[0];
}

// Compares the doubles exactly, so values that differ only by rounding are unequal.
bool Tenseur1HH::operator==(const TenseurHH& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1HH::operator == ( etc..");
  return t[0] == B.t[0];
}

bool Tenseur1HH::operator!=(const TenseurHH& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1HH::operator != ( etc..");
  return !(t[0] == B.t[0]);
}

double Tenseur1HH::Det() const { return t[0]; }

// The inverse of an HH tensor is BB, so that their product is the mixed unit tensor: 4 gives 0.25,
// and 4 times 0.25 is 1.
TenseurBB& Tenseur1HH::Inverse() const
{
  Tenseur1BB* res = new Tenseur1BB;
  LesMaillonsBB::NouveauMaillon(res);
  if (DeterminantNul(t[0], Dabs(t[0]), 1)) {
    std::cout << "\nErreur : la coordonnee du tenseur est nulle !\n"
              << "Tenseur1HH::Inverse() \n";
    Sortie(1);
  }
  res->t[0] = 1. / t[0];
  return *res;
}

// Takes the first stored component of B without a dimension test; the bool plays no part.
void Tenseur1HH::Affectation_trans_dimension(const TenseurHH& B, bool) { t[0] = B.t[0]; }

// The value and the type stay the same, but the result is a separate tensor, so changing it leaves
// this one intact.
TenseurHH& Tenseur1HH::Transpose() const
{
  Tenseur1HH* res = new Tenseur1HH(t[0]);
  LesMaillonsHH::NouveauMaillon(res);
  return *res;
}

double Tenseur1HH::MaxiComposante() const { return Dabs(t[0]); }

// Only the variance changes and no metric enters: a component of 4 stays 4, whereas Inverse, which
// also returns BB, gives 0.25.
TenseurBB& Tenseur1HH::Baisse2Indices() const
{
  Tenseur1BB* res = new Tenseur1BB(t[0]);
  LesMaillonsBB::NouveauMaillon(res);
  return *res;
}

// Lowers the first H, giving BH; BaisseDernierIndice lowers the second and gives HB, with the same
// value in both cases.
TenseurBH& Tenseur1HH::BaissePremierIndice() const
{
  Tenseur1BH* res = new Tenseur1BH(t[0]);
  LesMaillonsBH::NouveauMaillon(res);
  return *res;
}

TenseurHB& Tenseur1HH::BaisseDernierIndice() const
{
  Tenseur1HB* res = new Tenseur1HB(t[0]);
  LesMaillonsHB::NouveauMaillon(res);
  return *res;
}

double& Tenseur1HH::Coor(int i, int j)
{
  Indice1HH(i, j);
  return t[0];
}

double Tenseur1HH::operator()(int i, int j) const
{
  Indice1HH(i, j);
  return t[0];
}

void Tenseur1HH::Lecture(std::istream& entree)
{
  LitEntete(entree, "Tenseur1HH");
  entree >> t[0];
}

// Must keep the layout Lecture reads, heading first and then the number; setprecision also affects
// later output on the same stream.
void Tenseur1HH::Ecriture(std::ostream& sort) const
{
  sort << "Tenseur1HH " << std::setprecision(ParaGlob::NbdigdoCA()) << t[0] << " ";
}

std::ostream& operator<<(std::ostream& sort, const Tenseur1HH& A)
{
  A.Ecriture(sort);
  return sort;
}

std::istream& operator>>(std::istream& entree, Tenseur1HH& A)
{
  A.Lecture(entree);
  return entree;
}
