/*
 * Implements a mixed HB tensor of dimension 1: a single double stored in a block from the pool
 * listdouble1(), with t pointing at it. Each object takes its block on construction and gives it
 * back on destruction, while arithmetic results are heap objects recorded in a LesMaillons list
 * and handed out by reference. Assigning to an HB tensor ends an expression: it copies the value,
 * then releases the HB list. Products and Transpose may change the variance, and the result then
 * goes into the list of its new type.
 */
#include "tensors/ordre2/Tenseur1HB.h"

#include <iomanip>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "Resolin/Mat_pleine.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeH.h"
#include "geometry/CoordonneeB.h"
#include "geometry/Sqr.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur1BH.h"
#include "tensors/ordre2/TenseurOutils.h"

using namespace TenseurOutils;

namespace {
// Any pair but (1,1) stops the run.
inline void Indice1HB(int i, int j)
{
  // Both indices must be 1; there is no second row or column to fall back on.
  if (i != 1 || j != 1) {
    std::cout << "\nErreur : composante " << i << "," << j << " inexistante !\n"
              << "Tenseur1HB::OPERATOR() (int,int ) \n";
    Sortie(1);
  }
}
}  // namespace

Tenseur1HB::Tenseur1HB() : bloc(NouveauBloc(listdouble1()))
{
  dimension = 1;
  t = bloc->val;
}

// Delegation comes first, so t already points at a block when x is stored.
Tenseur1HB::Tenseur1HB(double x) : Tenseur1HB() { t[0] = x; }

// Takes any TenseurHB, whose dimension is known only at run time; the copy constructor below can
// do without the test.
Tenseur1HB::Tenseur1HB(const TenseurHB& B) : TenseurHB()
{
  dimension = 1;
  // Checked before the block is taken, so that a stop leaves the pool as it was.
  if (B.Dimension() != 1) Message(1, "Tenseur1HB::Tenseur1HB  ( etc..");
  bloc = NouveauBloc(listdouble1());
  t = bloc->val;
  t[0] = B.t[0];
}

Tenseur1HB::Tenseur1HB(const Tenseur1HB& B) : Tenseur1HB() { t[0] = B.t[0]; }

// Returns the block to the same pool it was taken from; t must not be used afterwards.
Tenseur1HB::~Tenseur1HB() { RendBloc(listdouble1(), bloc); }

// Without this overload the generated assignment would copy bloc and t, leaving two tensors on one
// block and losing the other.
Tenseur1HB& Tenseur1HB::operator=(const Tenseur1HB& B)
{
  operator=(static_cast<const TenseurHB&>(B));
  return *this;
}

void Tenseur1HB::Inita(double x) { t[0] = x; }

// The operands stay unchanged; with components 2 and 3 the recorded result holds 5.
TenseurHB& Tenseur1HB::operator+(const TenseurHB& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1HB::operator + ( etc..");
  Tenseur1HB* res = new Tenseur1HB;
  LesMaillonsHB::NouveauMaillon(res);
  res->t[0] = t[0] + B.t[0];
  return *res;
}

void Tenseur1HB::operator+=(const TenseurHB& B)
{
  if (B.Dimension() != 1) Message(1, "Tenseur1HB::operator += ( etc..");
  t[0] += B.t[0];
}

TenseurHB& Tenseur1HB::operator-(const TenseurHB& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1HB::operator - ( etc..");
  Tenseur1HB* res = new Tenseur1HB;
  LesMaillonsHB::NouveauMaillon(res);
  res->t[0] = t[0] - B.t[0];
  return *res;
}

TenseurHB& Tenseur1HB::operator-() const
{
  Tenseur1HB* res = new Tenseur1HB;
  LesMaillonsHB::NouveauMaillon(res);
  res->t[0] = -t[0];
  return *res;
}

void Tenseur1HB::operator-=(const TenseurHB& B)
{
  if (B.Dimension() != 1) Message(1, "Tenseur1HB::operator -= ( etc..");
  t[0] -= B.t[0];
}

// Also accepts a result that is still recorded in LesMaillonsHB, which is why the component is
// read before Libere runs.
TenseurHB& Tenseur1HB::operator=(const TenseurHB& B)
{
  if (B.Dimension() != 1) Message(1, "Tenseur1HB::operator = ( etc..");
  t[0] = B.t[0];
  LesMaillonsHB::Libere();
  return *this;
}

TenseurHB& Tenseur1HB::operator*(const double& x) const
{
  Tenseur1HB* res = new Tenseur1HB;
  LesMaillonsHB::NouveauMaillon(res);
  res->t[0] = t[0] * x;
  return *res;
}

void Tenseur1HB::operator*=(const double& x) { t[0] *= x; }

TenseurHB& Tenseur1HB::operator/(const double& x) const
{
  Tenseur1HB* res = new Tenseur1HB;
  LesMaillonsHB::NouveauMaillon(res);
  res->t[0] = t[0] / x;
  return *res;
}

void Tenseur1HB::operator/=(const double& x) { t[0] /= x; }

// HB times HH contracts the inner B with the inner H and leaves HH, hence the other result type
// and list.
TenseurHH& Tenseur1HB::operator*(const TenseurHH& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1HB::operator * ( etc..");
  Tenseur1HH* res = new Tenseur1HH;
  LesMaillonsHH::NouveauMaillon(res);
  res->t[0] = t[0] * B.t[0];
  return *res;
}

// The vector comes back by value, so no list has to release it.
CoordonneeH Tenseur1HB::operator*(const CoordonneeH& v) const
{
  if (v.Dimension() != 1) ErreurVecteur("Tenseur1HB");
  CoordonneeH r(1);
  r(1) = t[0] * v(1);
  return r;
}

TenseurHB& Tenseur1HB::Prod_tensoriel(const CoordonneeH& a, const CoordonneeB& b)
{
  Tenseur1HB* res = new Tenseur1HB(a(1) * b(1));
  LesMaillonsHB::NouveauMaillon(res);
  return *res;
}

TenseurHB& Tenseur1HB::operator*(const TenseurHB& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1HB::operator * ( etc..");
  Tenseur1HB* res = new Tenseur1HB;
  LesMaillonsHB::NouveauMaillon(res);
  res->t[0] = t[0] * B.t[0];
  return *res;
}

// Double contraction, which for one component is a plain product: 2 and 3 give 6.
double Tenseur1HB::operator&&(const TenseurHB& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1HB::operator && ( etc..");
  return t[0] * B.t[0];
}

bool Tenseur1HB::operator==(const TenseurHB& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1HB::operator == ( etc..");
  return t[0] == B.t[0];
}

// Written as the negation of the equality test, so it disagrees with operator== even for NaN,
// which equals nothing.
bool Tenseur1HB::operator!=(const TenseurHB& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1HB::operator != ( etc..");
  return !(t[0] == B.t[0]);
}

TenseurHB& Tenseur1HB::Inverse() const
{
  Tenseur1HB* res = new Tenseur1HB;
  LesMaillonsHB::NouveauMaillon(res);
  // Stops before 1. / t[0] can be computed from a component judged to be null.
  if (DeterminantNul(t[0], Dabs(t[0]), 1)) {
    std::cout << "\nErreur : la coordonnee du tenseur est nulle !\n"
              << "Tenseur1HB::Inverse() \n";
    Sortie(1);
  }
  res->t[0] = 1. / t[0];
  return *res;
}

double Tenseur1HB::Trace() const { return t[0]; }
double Tenseur1HB::II() const { return t[0] * t[0]; }
double Tenseur1HB::III() const { return t[0] * t[0] * t[0]; }
double Tenseur1HB::Det() const { return t[0]; }

// The component is its own eigenvalue, and cas is set to 1 to go with the single value returned.
Coordonnee Tenseur1HB::ValPropre(int& cas) const
{
  Coordonnee ret(1);
  ret(1) = t[0];
  cas = 1;
  return ret;
}

// The caller must supply a 1 by 1 matrix, as it is checked and not resized; it receives the
// eigenvector 1.
Coordonnee Tenseur1HB::ValPropre(int& cas, Mat_pleine& mat) const
{
  if (mat.Nb_ligne() != 1 || mat.Nb_colonne() != 1) {
    std::cout << "\nErreur : la matrice en parametre doit etre de dimension " << 1 << " !\n"
              << "Tenseur1HB::ValPropre( Mat_pleine& mat)  \n";
    Sortie(1);
  }
  mat(1, 1) = 1.;
  return ValPropre(cas);
}

void Tenseur1HB::VecteursPropres(const Coordonnee&, int& cas, Tableau<Coordonnee>& V) const
{
  V.Change_taille(1, Coordonnee(1));
  V(1)(1) = 1.;
  cas = 1;
}

void Tenseur1HB::Affectation_trans_dimension(const TenseurHB& B, bool) { t[0] = B.t[0]; }

// Swapping the indices turns HB into BH, so the same value goes into a new BH tensor recorded in
// LesMaillonsBH.
TenseurBH& Tenseur1HB::Transpose() const
{
  Tenseur1BH* res = new Tenseur1BH(t[0]);
  LesMaillonsBH::NouveauMaillon(res);
  return *res;
}

// With one component there is nothing to exchange.
void Tenseur1HB::PermuteHautBas() {}

double Tenseur1HB::MaxiComposante() const { return Dabs(t[0]); }

double& Tenseur1HB::Coor(int i, int j)
{
  Indice1HB(i, j);
  return t[0];
}

double Tenseur1HB::operator()(int i, int j) const
{
  Indice1HB(i, j);
  return t[0];
}

// The heading has to be consumed first, otherwise the extraction below would meet the word
// Tenseur1HB instead of a number.
void Tenseur1HB::Lecture(std::istream& entree)
{
  LitEntete(entree, "Tenseur1HB");
  entree >> t[0];
}

void Tenseur1HB::Ecriture(std::ostream& sort) const
{
  sort << "Tenseur1HB " << std::setprecision(ParaGlob::NbdigdoCA()) << t[0] << " ";
}

std::ostream& operator<<(std::ostream& sort, const Tenseur1HB& A)
{
  A.Ecriture(sort);
  return sort;
}

std::istream& operator>>(std::istream& entree, Tenseur1HB& A)
{
  if (A.Dimension() != 1) A.Message(1, "operator >> (istream & entree, Tenseur1HB & A)");
  A.Lecture(entree);
  return entree;
}
