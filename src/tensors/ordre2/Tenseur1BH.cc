/*
 * Implements a mixed BH tensor of dimension 1 whose whole value is one double, held in a block
 * taken from the pool listdouble1() and reached through the pointer t. Operators that yield a
 * tensor allocate it, record it in the LesMaillons list of its own variance and return a
 * reference, so callers must not delete it. Assignment copies the value and then calls
 * LesMaillonsBH::Libere to let go of such intermediate results. In-place operators change t[0]
 * directly and record nothing.
 */
#include "tensors/ordre2/Tenseur1BH.h"

#include <iomanip>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "Resolin/Mat_pleine.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Sqr.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HB.h"
#include "tensors/ordre2/TenseurOutils.h"

using namespace TenseurOutils;

namespace {
// Any pair but (1,1) stops the run.
inline void Indice1BH(int i, int j)
{
  // Indices count from 1, so (0,0) is refused just as (1,2) is.
  if (i != 1 || j != 1) {
    std::cout << "\nErreur : composante " << i << "," << j << " inexistante !\n"
              << "Tenseur1BH::OPERATOR() (int,int ) \n";
    Sortie(1);
  }
}
}  // namespace

// No value is assigned here; the constructors that delegate to this one write t[0] once the block
// is in place.
Tenseur1BH::Tenseur1BH() : bloc(NouveauBloc(listdouble1()))
{
  dimension = 1;
  t = bloc->val;
}

Tenseur1BH::Tenseur1BH(double x) : Tenseur1BH() { t[0] = x; }

Tenseur1BH::Tenseur1BH(const TenseurBH& B) : TenseurBH()
{
  dimension = 1;
  // Checked before the block is taken, so that a stop leaves the pool as it was.
  if (B.Dimension() != 1) Message(1, "Tenseur1BH::Tenseur1BH ( etc..");
  bloc = NouveauBloc(listdouble1());
  t = bloc->val;
  t[0] = B.t[0];
}

// Needed besides the constructor above: a generated copy would duplicate the pointers bloc and t,
// and two destructors would then hand back the same block.
Tenseur1BH::Tenseur1BH(const Tenseur1BH& B) : Tenseur1BH() { t[0] = B.t[0]; }

Tenseur1BH::~Tenseur1BH() { RendBloc(listdouble1(), bloc); }

// Forwards to the base-class form so that the value is copied, not the block pointer, and the
// intermediate results are released here too.
Tenseur1BH& Tenseur1BH::operator=(const Tenseur1BH& B)
{
  operator=(static_cast<const TenseurBH&>(B));
  return *this;
}

void Tenseur1BH::Inita(double x) { t[0] = x; }

TenseurBH& Tenseur1BH::operator+(const TenseurBH& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1BH::operator + ( etc..");
  Tenseur1BH* res = new Tenseur1BH;
  LesMaillonsBH::NouveauMaillon(res);
  res->t[0] = t[0] + B.t[0];
  return *res;
}

void Tenseur1BH::operator+=(const TenseurBH& B)
{
  if (B.Dimension() != 1) Message(1, "Tenseur1BH::operator += ( etc..");
  t[0] += B.t[0];
}

TenseurBH& Tenseur1BH::operator-(const TenseurBH& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1BH::operator - ( etc..");
  Tenseur1BH* res = new Tenseur1BH;
  LesMaillonsBH::NouveauMaillon(res);
  res->t[0] = t[0] - B.t[0];
  return *res;
}

TenseurBH& Tenseur1BH::operator-() const
{
  Tenseur1BH* res = new Tenseur1BH;
  LesMaillonsBH::NouveauMaillon(res);
  res->t[0] = -t[0];
  return *res;
}

void Tenseur1BH::operator-=(const TenseurBH& B)
{
  if (B.Dimension() != 1) Message(1, "Tenseur1BH::operator -= ( etc..");
  t[0] -= B.t[0];
}

TenseurBH& Tenseur1BH::operator=(const TenseurBH& B)
{
  if (B.Dimension() != 1) Message(1, "Tenseur1BH::operator = ( etc..");
  t[0] = B.t[0];
  // Must follow the copy: in a = b + c, B is itself a result recorded in this list.
  LesMaillonsBH::Libere();
  return *this;
}

TenseurBH& Tenseur1BH::operator*(const double& x) const
{
  Tenseur1BH* res = new Tenseur1BH;
  LesMaillonsBH::NouveauMaillon(res);
  res->t[0] = t[0] * x;
  return *res;
}

void Tenseur1BH::operator*=(const double& x) { t[0] *= x; }

// The divisor is not tested: with IEEE doubles a zero x gives an infinity, or NaN when t[0] is
// zero too.
TenseurBH& Tenseur1BH::operator/(const double& x) const
{
  Tenseur1BH* res = new Tenseur1BH;
  LesMaillonsBH::NouveauMaillon(res);
  res->t[0] = t[0] / x;
  return *res;
}

void Tenseur1BH::operator/=(const double& x) { t[0] /= x; }

// The inner H and B indices contract and leave BB, so the result goes into LesMaillonsBB, a list
// that assignment to a BH tensor does not release.
TenseurBB& Tenseur1BH::operator*(const TenseurBB& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1BH::operator * ( etc..");
  Tenseur1BB* res = new Tenseur1BB;
  LesMaillonsBB::NouveauMaillon(res);
  res->t[0] = t[0] * B.t[0];
  return *res;
}

CoordonneeB Tenseur1BH::operator*(const CoordonneeB& v) const
{
  if (v.Dimension() != 1) ErreurVecteur("Tenseur1BH");
  CoordonneeB r(1);
  r(1) = t[0] * v(1);
  return r;
}

// Uses only the first component of each vector: a(1) = 2 and b(1) = 3 give 6.
TenseurBH& Tenseur1BH::Prod_tensoriel(const CoordonneeB& a, const CoordonneeH& b)
{
  Tenseur1BH* res = new Tenseur1BH(a(1) * b(1));
  LesMaillonsBH::NouveauMaillon(res);
  return *res;
}

TenseurBH& Tenseur1BH::operator*(const TenseurBH& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1BH::operator * ( etc..");
  Tenseur1BH* res = new Tenseur1BH;
  LesMaillonsBH::NouveauMaillon(res);
  res->t[0] = t[0] * B.t[0];
  return *res;
}

double Tenseur1BH::operator&&(const TenseurBH& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1BH::operator && ( etc..");
  return t[0] * B.t[0];
}

// Exact comparison without tolerance: 0.1 + 0.2 and 0.3 count as different.
bool Tenseur1BH::operator==(const TenseurBH& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1BH::operator == ( etc..");
  return t[0] == B.t[0];
}

bool Tenseur1BH::operator!=(const TenseurBH& B) const
{
  if (B.Dimension() != 1) Message(1, "Tenseur1BH::operator != ( etc..");
  return !(t[0] == B.t[0]);
}

TenseurBH& Tenseur1BH::Inverse() const
{
  Tenseur1BH* res = new Tenseur1BH;
  LesMaillonsBH::NouveauMaillon(res);
  // The single component is also the determinant, so it is tested before the division below; a
  // component of 4 gives 0.25.
  if (DeterminantNul(t[0], Dabs(t[0]), 1)) {
    std::cout << "\nErreur : la coordonnee du tenseur est nulle !\n"
              << "Tenseur1BH::Inverse() \n";
    Sortie(1);
  }
  res->t[0] = 1. / t[0];
  return *res;
}

// II and III are the traces of the square and the cube: for a component of 3 the four functions
// give 3, 9, 27 and 3.
double Tenseur1BH::Trace() const { return t[0]; }
double Tenseur1BH::II() const { return t[0] * t[0]; }
double Tenseur1BH::III() const { return t[0] * t[0] * t[0]; }
double Tenseur1BH::Det() const { return t[0]; }

Coordonnee Tenseur1BH::ValPropre(int& cas) const
{
  Coordonnee ret(1);
  ret(1) = t[0];
  cas = 1;
  return ret;
}

Coordonnee Tenseur1BH::ValPropre(int& cas, Mat_pleine& mat) const
{
  if (mat.Nb_ligne() != 1 || mat.Nb_colonne() != 1) {
    std::cout << "\nErreur : la matrice en parametre doit etre de dimension " << 1 << " !\n"
              << "Tenseur1BH::ValPropre( Mat_pleine& mat)  \n";
    Sortie(1);
  }
  mat(1, 1) = 1.;
  return ValPropre(cas);
}

// The eigenvalue argument is ignored, since the only unit direction in dimension 1 does not depend
// on it.
void Tenseur1BH::VecteursPropres(const Coordonnee&, int& cas, Tableau<Coordonnee>& V) const
{
  V.Change_taille(1, Coordonnee(1));
  V(1)(1) = 1.;
  cas = 1;
}

// Keeps the first stored component of B whatever its dimension, and unlike operator= leaves
// LesMaillonsBH alone.
void Tenseur1BH::Affectation_trans_dimension(const TenseurBH& B, bool) { t[0] = B.t[0]; }

TenseurHB& Tenseur1BH::Transpose() const
{
  Tenseur1HB* res = new Tenseur1HB(t[0]);
  LesMaillonsHB::NouveauMaillon(res);
  return *res;
}

void Tenseur1BH::PermuteHautBas() {}

double Tenseur1BH::MaxiComposante() const { return Dabs(t[0]); }

// Gives a writable reference into the pooled block, valid only while this tensor lives.
double& Tenseur1BH::Coor(int i, int j)
{
  Indice1BH(i, j);
  return t[0];
}

double Tenseur1BH::operator()(int i, int j) const
{
  Indice1BH(i, j);
  return t[0];
}

void Tenseur1BH::Lecture(std::istream& entree)
{
  LitEntete(entree, "Tenseur1BH");
  entree >> t[0];
}

// Writes the heading that Lecture expects, then the value; the trailing space separates it from
// whatever follows. The precision set here stays in force on the stream.
void Tenseur1BH::Ecriture(std::ostream& sort) const
{
  sort << "Tenseur1BH " << std::setprecision(ParaGlob::NbdigdoCA()) << t[0] << " ";
}

std::ostream& operator<<(std::ostream& sort, const Tenseur1BH& A)
{
  A.Ecriture(sort);
  return sort;
}

std::istream& operator>>(std::istream& entree, Tenseur1BH& A)
{
  if (A.Dimension() != 1) A.Message(1, "operator >> (istream & entree, Tenseur1BH & A)");
  A.Lecture(entree);
  return entree;
}
