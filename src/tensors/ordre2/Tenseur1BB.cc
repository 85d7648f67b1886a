/*
 * Carries out the algebra of a BB tensor of dimension 1, whose single component t[0] lives in a
 * block taken from a pool and given back by the destructor. Operators and conversions that make a
 * new tensor register it in the chain of its own variance, which owns it until that chain is
 * released. Operands arrive through the abstract classes, so the operators test their dimension
 * before reading t[0]. Assignment copies the value and then releases the BB chain.
 */
#include "tensors/ordre2/Tenseur1BB.h"

#include <iomanip>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/CoordonneeH.h"
#include "geometry/CoordonneeB.h"
#include "geometry/Sqr.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur1HB.h"
#include "tensors/ordre2/Tenseur1BH.h"
#include "tensors/ordre2/TenseurOutils.h"

using namespace TenseurOutils;

namespace {
// Any pair but (1,1) stops the run.
inline void Indice(int i, int j)
{
  if (i != 1 || j != 1) {
    std::cout << "\nErreur : composante  " << i << "," << j << "  inexistante !\n"
              << " Tenseur1BB::OPERATOR() (int,int ) \n";
    Sortie(1);
  }
}
}  // namespace

Tenseur1BB::Tenseur1BB() : bloc(NouveauBloc(listdouble1()))
{
  dimension = 1;
  t = bloc->val;
}

Tenseur1BB::Tenseur1BB(double x) : Tenseur1BB() { t[0] = x; }

Tenseur1BB::Tenseur1BB(const TenseurBB& B) : TenseurBB()
{
  dimension = 1;
  // Checked before the block is taken, so that a stop leaves the pool as it was.
  if (B.Dimension() != 1) Message(1, "Tenseur1BB::Tenseur1BB ( etc..");
  bloc = NouveauBloc(listdouble1());
  t = bloc->val;
  t[0] = B.t[0];
}

// The copy takes a block of its own; a memberwise copy would share bloc and give it back twice.
Tenseur1BB::Tenseur1BB(const Tenseur1BB& B) : Tenseur1BB() { t[0] = B.t[0]; }

Tenseur1BB::~Tenseur1BB() { RendBloc(listdouble1(), bloc); }

// Forwards to the TenseurBB version, so this form also releases the BB chain, and copies the value
// rather than the pointers bloc and t.
Tenseur1BB& Tenseur1BB::operator=(const Tenseur1BB& B)
{
  operator=(static_cast<const TenseurBB&>(B));
  return *this;
}

void Tenseur1BB::Inita(double x) { t[0] = x; }

TenseurBB& Tenseur1BB::operator+(const TenseurBB& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1BB::operator + ( etc..");
  Tenseur1BB* res = new Tenseur1BB;
  LesMaillonsBB::NouveauMaillon(res);
  res->t[0] = t[0] + B.t[0];
  return *res;
}

void Tenseur1BB::operator+=(const TenseurBB& B)
{
  if (B.Dimension() != 1) Message(1, "Tenseur1BB::operator += ( etc..");
  t[0] += B.t[0];
}

TenseurBB& Tenseur1BB::operator-() const
{
  Tenseur1BB* res = new Tenseur1BB;
  LesMaillonsBB::NouveauMaillon(res);
  res->t[0] = -t[0];
  return *res;
}

TenseurBB& Tenseur1BB::operator-(const TenseurBB& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1BB::operator - ( etc..");
  Tenseur1BB* res = new Tenseur1BB;
  LesMaillonsBB::NouveauMaillon(res);
  res->t[0] = t[0] - B.t[0];
  return *res;
}

void Tenseur1BB::operator-=(const TenseurBB& B)
{
  if (B.Dimension() != 1) Message(1, "Tenseur1BB::operator -= ( etc..");
  t[0] -= B.t[0];
}

TenseurBB& Tenseur1BB::operator=(const TenseurBB& B)
{
  if (B.Dimension() != 1) Message(1, "Tenseur1BB::operator = ( etc..");
  t[0] = B.t[0];
  // Comes after the copy because B may itself be a temporary: in a = b + c the sum is deleted
  // here. References to other BB temporaries become invalid too, and *this must not be one of
  // them. The HH, HB and BH chains are left alone.
  LesMaillonsBB::Libere();
  return *this;
}

TenseurBB& Tenseur1BB::operator*(const double& x) const
{
  Tenseur1BB* res = new Tenseur1BB;
  LesMaillonsBB::NouveauMaillon(res);
  res->t[0] = t[0] * x;
  return *res;
}

void Tenseur1BB::operator*=(const double& x) { t[0] *= x; }

TenseurBB& Tenseur1BB::operator/(const double& x) const
{
  Tenseur1BB* res = new Tenseur1BB;
  LesMaillonsBB::NouveauMaillon(res);
  res->t[0] = t[0] / x;
  return *res;
}

void Tenseur1BB::operator/=(const double& x) { t[0] /= x; }

CoordonneeB Tenseur1BB::operator*(const CoordonneeH& v) const
{
  if (v.Dimension() != 1) ErreurVecteur("Tenseur1BB");
  CoordonneeB r(1);
  r(1) = t[0] * v(1);
  return r;
}

TenseurBB& Tenseur1BB::Prod_tensoriel(const CoordonneeB& a, const CoordonneeB& b)
{
  Tenseur1BB* res = new Tenseur1BB(a(1) * b(1));
  LesMaillonsBB::NouveauMaillon(res);
  return *res;
}

// The inner indices are contracted: BB by HB leaves BB, while BB by HH below leaves BH, hence the
// different chains.
TenseurBB& Tenseur1BB::operator*(const TenseurHB& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1BB::operator * ( etc..");
  Tenseur1BB* res = new Tenseur1BB;
  LesMaillonsBB::NouveauMaillon(res);
  res->t[0] = t[0] * B.t[0];
  return *res;
}

TenseurBH& Tenseur1BB::operator*(const TenseurHH& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1BB::operator * ( etc..");
  Tenseur1BH* res = new Tenseur1BH;
  LesMaillonsBH::NouveauMaillon(res);
  res->t[0] = t[0] * B.t[0];
  return *res;
}

// Double contraction, not a logical test: both operands are always evaluated. && binds more
// loosely than + and ==, so a sum containing it needs parentheses.
double Tenseur1BB::operator&&(const TenseurHH& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1BB::operator && ( etc..");
  return t[0] * B.t[0];
}

// Exact comparison with no tolerance; a NaN component makes == false and != true.
bool Tenseur1BB::operator==(const TenseurBB& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1BB::operator == ( etc..");
  return t[0] == B.t[0];
}

bool Tenseur1BB::operator!=(const TenseurBB& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1BB::operator != ( etc..");
  return !(t[0] == B.t[0]);
}

double Tenseur1BB::Det() const { return t[0]; }

TenseurHH& Tenseur1BB::Inverse() const
{
  Tenseur1HH* res = new Tenseur1HH;
  LesMaillonsHH::NouveauMaillon(res);
  if (DeterminantNul(t[0], Dabs(t[0]), 1)) {
    std::cout << "\nErreur : la coordonnee du tenseur est nulle !\n"
              << "Tenseur1BB::Inverse() \n";
    Sortie(1);
  }
  res->t[0] = 1. / t[0];
  return *res;
}

// Takes only the first stored component of B, without testing its dimension, and ignores the flag.
// Unlike operator=, it does not release the BB chain, so a temporary B stays registered.
void Tenseur1BB::Affectation_trans_dimension(const TenseurBB& B, bool) { t[0] = B.t[0]; }

TenseurBB& Tenseur1BB::Transpose() const
{
  Tenseur1BB* res = new Tenseur1BB(t[0]);
  LesMaillonsBB::NouveauMaillon(res);
  return *res;
}

double Tenseur1BB::MaxiComposante() const { return Dabs(t[0]); }

// The value is carried over unchanged, with no metric applied; only the variance of the result
// differs. The two conversions that follow work likewise.
TenseurHH& Tenseur1BB::Monte2Indices() const
{
  Tenseur1HH* res = new Tenseur1HH(t[0]);
  LesMaillonsHH::NouveauMaillon(res);
  return *res;
}

TenseurHB& Tenseur1BB::MontePremierIndice() const
{
  Tenseur1HB* res = new Tenseur1HB(t[0]);
  LesMaillonsHB::NouveauMaillon(res);
  return *res;
}

TenseurBH& Tenseur1BB::MonteDernierIndice() const
{
  Tenseur1BH* res = new Tenseur1BH(t[0]);
  LesMaillonsBH::NouveauMaillon(res);
  return *res;
}

double& Tenseur1BB::Coor(int i, int j)
{
  Indice(i, j);
  return t[0];
}

double Tenseur1BB::operator()(int i, int j) const
{
  Indice(i, j);
  return t[0];
}

// Reads back what Ecriture writes, such as "Tenseur1BB 2.5 "; LitEntete calls Sortie when the
// first word differs.
void Tenseur1BB::Lecture(std::istream& entree)
{
  LitEntete(entree, "Tenseur1BB");
  entree >> t[0];
}

void Tenseur1BB::Ecriture(std::ostream& sort) const
{
  // The precision set here stays on the stream after the call.
  sort << "Tenseur1BB " << std::setprecision(ParaGlob::NbdigdoCA()) << t[0] << " ";
}

std::ostream& operator<<(std::ostream& sort, const Tenseur1BB& A)
{
  A.Ecriture(sort);
  return sort;
}

std::istream& operator>>(std::istream& entree, Tenseur1BB& A)
{
  A.Lecture(entree);
  return entree;
}
