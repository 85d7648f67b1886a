/*
 * Implements a 3x3 mixed tensor, first index up and second down, held as nine doubles stored by
 * rows in a pooled block. Since that layout is already a full matrix, the determinant, the trace
 * and the transposition work on t directly. Operators that return a tensor allocate it, give it to
 * the chain of its family and return a reference; in this class operator= is what releases the HB
 * chain, after copying. The trace and the trace of the square detect a spherical tensor, which the
 * eigenvalue and eigenvector methods treat apart, and these methods pass a case code through cas.
 */
#include "geometry/Util.h"
#include "tensors/ordre2/Tenseur3HB.h"

#include <cmath>
#include <iomanip>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeH.h"
#include "geometry/CoordonneeB.h"
#include "geometry/Sqr.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur_ns3HH.h"
#include "tensors/ordre2/TenseurOutils.h"

using namespace TenseurOutils;

Tenseur3HB::Tenseur3HB() : bloc(NouveauBloc(listdouble9()))
{
  dimension = 3;
  t = bloc->val;
}

Tenseur3HB::Tenseur3HB(double x) : Tenseur3HB()
{
  for (int k = 0; k < 9; ++k) t[k] = x;
}

Tenseur3HB::Tenseur3HB(double x11, double x12, double x13, double x21, double x22, double x23,
                       double x31, double x32, double x33)
  : Tenseur3HB()
{
  t[0] = x11; t[1] = x12; t[2] = x13; t[3] = x21; t[4] = x22; t[5] = x23;
  t[6] = x31; t[7] = x32; t[8] = x33;
}

Tenseur3HB::Tenseur3HB(const TenseurHB& B) : TenseurHB()
{
  dimension = 3;
  // Checked before the block is taken, so that a stop leaves the pool as it was.
  if (B.Dimension() != 3) {
    std::cout << "\n erreur de dimension, elle devrait etre = 3 "
              << "\n Tenseur3HB::Tenseur3HB ( TenseurHB &) " << std::endl;
    Sortie(1);
  }
  bloc = NouveauBloc(listdouble9());
  t = bloc->val;
  for (int k = 0; k < 9; ++k) t[k] = B.t[k];
}

Tenseur3HB::Tenseur3HB(const Tenseur3HB& B) : Tenseur3HB()
{
  for (int k = 0; k < 9; ++k) t[k] = B.t[k];
}

Tenseur3HB::~Tenseur3HB() { RendBloc(listdouble9(), bloc); }

Tenseur3HB& Tenseur3HB::operator=(const Tenseur3HB& B)
{
  // The cast picks the general overload; calling operator=(B) here would recurse without end.
  operator=(static_cast<const TenseurHB&>(B));
  return *this;
}

void Tenseur3HB::Inita(double x)
{
  for (int k = 0; k < 9; ++k) t[k] = x;
}

TenseurHB& Tenseur3HB::operator+(const TenseurHB& B) const
{
  if (B.Dimension() != 3) Message(3, "Tenseur3HB::operator + ( etc..");
  Tenseur3HB* res = new Tenseur3HB;
  LesMaillonsHB::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

void Tenseur3HB::operator+=(const TenseurHB& B)
{
  if (B.Dimension() != 3) Message(3, "Tenseur3HB::operator += ( etc..");
  for (int k = 0; k < 9; ++k) t[k] += B.t[k];
}

TenseurHB& Tenseur3HB::operator-(const TenseurHB& B) const
{
  if (B.Dimension() != 3) Message(3, "Tenseur3HB::operator - ( etc..");
  Tenseur3HB* res = new Tenseur3HB;
  LesMaillonsHB::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

TenseurHB& Tenseur3HB::operator-() const
{
  Tenseur3HB* res = new Tenseur3HB;
  LesMaillonsHB::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = -t[k];
  return *res;
}

void Tenseur3HB::operator-=(const TenseurHB& B)
{
  if (B.Dimension() != 3) Message(3, "Tenseur3HB::operator -= ( etc..");
  for (int k = 0; k < 9; ++k) t[k] -= B.t[k];
}

TenseurHB& Tenseur3HB::operator=(const TenseurHB& B)
{
  if (B.Dimension() != 3) Message(3, "Tenseur3HB::operator = ( etc..");
  for (int k = 0; k < 9; ++k) t[k] = B.t[k];
  // The values are copied before the release, because B may be a temporary held in the chain being
  // released.
  LesMaillonsHB::Libere();
  return *this;
}

TenseurHB& Tenseur3HB::operator*(const double& x) const
{
  Tenseur3HB* res = new Tenseur3HB;
  LesMaillonsHB::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] * x;
  return *res;
}

void Tenseur3HB::operator*=(const double& x)
{
  for (int k = 0; k < 9; ++k) t[k] *= x;
}

TenseurHB& Tenseur3HB::operator/(const double& x) const
{
  Tenseur3HB* res = new Tenseur3HB;
  LesMaillonsHB::NouveauMaillon(res);
  for (int k = 0; k < 9; ++k) res->t[k] = t[k] / x;
  return *res;
}

void Tenseur3HB::operator/=(const double& x)
{
  for (int k = 0; k < 9; ++k) t[k] /= x;
}

// The product of a mixed tensor and a symmetric one is not symmetric in general, so the result has
// the nine-component type whatever the code of B. B may come with six values or nine, and b holds
// it as a full matrix either way.
TenseurHH& Tenseur3HB::operator*(const TenseurHH& B) const
{
  if (B.Dimension() != 3 && B.Dimension() != -3) Message(3, "Tenseur3HB::operator * ( etc..");
  Tenseur_ns3HH* res = new Tenseur_ns3HH;
  LesMaillonsHH::NouveauMaillon(res);
  double b[9];
  if (B.Dimension() == 3) LireSym(3, B.t, b); else LireGen(3, B.t, b);
  Produit(3, t, b, res->t);
  return *res;
}

CoordonneeH Tenseur3HB::operator*(const CoordonneeH& v) const
{
  if (v.Dimension() != 3) ErreurVecteur("Tenseur3HB");
  double a[9];
  LireGen(3, t, a);
  CoordonneeH r(3);
  for (int i = 0; i < 3; ++i) {
    double s = 0.;
    for (int j = 0; j < 3; ++j) s += a[i * 3 + j] * v(j + 1);
    r(i + 1) = s;
  }
  return r;
}

TenseurHB& Tenseur3HB::Prod_tensoriel(const CoordonneeH& a, const CoordonneeB& b)
{
  if (a.Dimension() != 3 || b.Dimension() != 3) {
    std::cout << "\n erreur de dimension dans les coordonnées d'entrée, dim1 et dim2 =" << a.Dimension() << " " << b.Dimension() << std::endl;
    Sortie(1);
  }
  Tenseur3HB* res = new Tenseur3HB;
  LesMaillonsHB::NouveauMaillon(res);
  double m[9];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i * 3 + j] = a(i + 1) * b(j + 1);
  EcrireGen(3, m, res->t);
  return *res;
}

TenseurHB& Tenseur3HB::operator*(const TenseurHB& B) const
{
  if (B.Dimension() != 3) Message(3, "Tenseur3HB::operator * ( etc..");
  Tenseur3HB* res = new Tenseur3HB;
  LesMaillonsHB::NouveauMaillon(res);
  Produit(3, t, B.t, res->t);
  return *res;
}

// Trace of the product, the sum of A(i, j) * B(j, i). For tensors that are not symmetric this
// differs from the sum of products at equal positions.
double Tenseur3HB::operator&&(const TenseurHB& B) const
{
  if (B.Dimension() != 3) Message(3, "Tenseur3HB::operator && ( etc..");
  return TraceProduit(3, t, B.t);
}

bool Tenseur3HB::operator==(const TenseurHB& B) const
{
  if (B.Dimension() != 3) Message(3, "Tenseur3HB::operator == ( etc..");
  for (int k = 0; k < 9; ++k)
    if (!(t[k] == B.t[k])) return false;
  return true;
}

bool Tenseur3HB::operator!=(const TenseurHB& B) const
{
  if (B.Dimension() != 3) Message(3, "Tenseur3HB::operator != ( etc..");
  return !(*this == B);
}

TenseurHB& Tenseur3HB::Inverse() const
{
  Tenseur3HB* res = new Tenseur3HB;
  LesMaillonsHB::NouveauMaillon(res);
  const Enum_type_resolution_matri methode = MethodeInversion();
  if (methode == CRAMER) {
    const double det = Det();
    // Tested before the division by det. A determinant grows with the cube of the components, so
    // it is judged together with the largest of them and the order 3.
    if (DeterminantNul(det, MaxiAbs(t, 9), 3)) ErreurDeterminant("Tenseur3HB::Inverse() \n");
    Adjointe(3, t, 1. / det, res->t);
  } else if (methode == LU_EQUILIBRE) {
    // Inverse_mat3x3 replaces the content of the block, so it is given a copy; t stays intact for
    // the Det() and MaxiAbs test below.
    for (int k = 0; k < 9; ++k) res->t[k] = t[k];
    Util::Inverse_mat3x3(res->bloc);
    // the pivots are judged against their own rows: a nearly singular tensor can pass
    if (!ToutFini(res->t, 9) || DeterminantNul(Det(), MaxiAbs(t, 9), 3)) {
      ErreurDeterminant("Tenseur3HB::Inverse() \n");
    }
  } else {
    ErreurMethodeInversion(methode, "");
  }
  return *res;
}

double Tenseur3HB::Trace() const { return (t[0] + t[4]) + t[8]; }

// Trace of the square, through the overloaded operator &&, which is not a logical test here. A
// real matrix that is not symmetric can give a negative value: with only t[1] = 1 and t[3] = -1
// the trace is -2, and 0 is returned.
double Tenseur3HB::II() const
{
  const double x = *this && *this;
  return x < 0. ? 0. : x;
}

// For the diagonal tensor 1, 2, 3 the square is 1, 4, 9 and the result is 1 + 8 + 27 = 36.
double Tenseur3HB::III() const
{
  // trace of the cube from the components: no temporary, no release of the chain
  double a2[9];
  Produit(3, t, t, a2);
  return TraceProduit(3, a2, t);
}

double Tenseur3HB::Det() const { return Determinant(3, t); }

Coordonnee Tenseur3HB::ValPropre(int& cas) const
{
  const double T = Trace();
  // Three equal eigenvalues give II = T * T / 3: for 2, 2, 2, T is 6 and II is 12. That case
  // returns T / 3 three times with cas = 0, without the general solver.
  if (Spherique3(T, II())) {
    cas = 0;
    Coordonnee ret(3);
    ret(1) = ret(2) = ret(3) = T / 3.;
    return ret;
  }
  return ValeursPropres3(t, T, cas);
}

// Returns the eigenvalues and puts eigenvector k in column k of mat, which the caller supplies as
// a 3x3 matrix.
Coordonnee Tenseur3HB::ValPropre(int& cas, Mat_pleine& mat) const
{
  const double T = Trace();
  if (Spherique3(T, II())) {
    // Any direction is an eigenvector of a spherical tensor, so the identity serves as basis.
    mat.Initialise(0.);
    mat(1, 1) = mat(2, 2) = mat(3, 3) = 1.;
    cas = 0;
    Coordonnee l(3);
    l(1) = l(2) = l(3) = T / 3.;
    return l;
  }
  Coordonnee l = ValPropre(cas);
  if (mat.Nb_ligne() != 3 || mat.Nb_colonne() != 3) {
    std::cout << "\nErreur : la matrice en parametre doit etre de dimension 3x3 ";
    Sortie(1);
  }
  const Tableau<Coordonnee> V = VecteursPropres3(t, MaxiComposante(), l, cas);
  // Read after both the eigenvalue and the eigenvector steps; -1 marks a failure, and then both
  // mat and the eigenvalues come back as zeros.
  if (cas == -1) {
    mat.Zero();
    l.Zero();
    return l;
  }
  for (int k = 1; k <= 3; ++k)
    for (int i = 1; i <= 3; ++i) mat(i, k) = V(k)(i);
  return l;
}

// cas is both input and output: it must be the code that came with valPropres. If the tensor is
// spherical and cas is not 0, it becomes -1 and V holds three zero vectors.
void Tenseur3HB::VecteursPropres(const Coordonnee& valPropres, int& cas, Tableau<Coordonnee>& V) const
{
  const Coordonnee zero(3);
  V.Change_taille(3, zero);
  // The spherical branch sets just the diagonal entries, so the vectors must be zero beforehand.
  for (int k = 1; k <= 3; ++k) V(k) = zero;
  if (Spherique3(Trace(), II())) {
    if (cas != 0) {
      std::cout << "\nErreur : les valeurs propres devraient etre identiques alors qu'en entree: cas= " << cas
                << "\n Tenseur3HB::VecteursPropres(...  \n";
      cas = -1;
      return;
    }
    for (int k = 1; k <= 3; ++k) V(k)(k) = 1.;
    return;
  }
  V = VecteursPropres3(t, MaxiComposante(), valPropres, cas);
}

void Tenseur3HB::Affectation_trans_dimension(const TenseurHB& B, bool plusZero)
{
  switch (B.Dimension()) {
    case 1:
      if (plusZero) Inita(0.);
      t[0] = B.t[0];
      break;
    case 2: Affectation_2D_a_3D(static_cast<const Tenseur2HB&>(B), plusZero); break;
    case 3: operator=(B); break;
    default:
      std::cout << "\n this= ";
      Ecriture(std::cout);
      std::cout << " B= ";
      B.Ecriture(std::cout);
      Message(3, "erreur d'affectation, Tenseur3HB::Affectation_trans_dimension( const TenseurHB & B, ..");
  }
}

TenseurBH& Tenseur3HB::Transpose() const
{
  Tenseur3BH* res = new Tenseur3BH;
  LesMaillonsBH::NouveauMaillon(res);
  Transposee(3, t, res->t);
  return *res;
}

// Transposes in place by swapping the pairs 12/21, 13/31 and 23/32. The tensor stays HB, whereas
// Transpose() leaves it unchanged and returns a new BH tensor.
void Tenseur3HB::PermuteHautBas()
{
  double x = t[1]; t[1] = t[3]; t[3] = x;
  x = t[2]; t[2] = t[6]; t[6] = x;
  x = t[5]; t[5] = t[7]; t[7] = x;
}

double Tenseur3HB::MaxiComposante() const { return MaxiAbs(t, 9); }

// Stored by rows with indices from 1: (2, 3) is at 3 * 1 + 3 - 1 = 5. The result is a reference,
// so callers can write through it.
double& Tenseur3HB::Coor(int i, int j)
{
  if (i < 1 || i > 3 || j < 1 || j > 3) ErreurIndice(i, j, "");
  return t[3 * (i - 1) + j - 1];
}

double Tenseur3HB::operator()(int i, int j) const
{
  if (i < 1 || i > 3 || j < 1 || j > 3) ErreurIndice(i, j, "");
  return t[3 * (i - 1) + j - 1];
}

void Tenseur3HB::Lecture(std::istream& entree)
{
  LitEntete(entree, "Tenseur3HB");
  for (int k = 0; k < 9; ++k) entree >> t[k];
}

void Tenseur3HB::Ecriture(std::ostream& sort) const
{
  sort << "Tenseur3HB ";
  for (int k = 0; k < 9; ++k) sort << std::setprecision(ParaGlob::NbdigdoCA()) << t[k] << " ";
}

// The two-dimensional order is 11, 22, 21, 12 and not by rows, hence the crossed positions.
// plusZero clears the five components that involve index 3; otherwise they keep their values.
void Tenseur3HB::Affectation_2D_a_3D(const Tenseur2HB& B, bool plusZero)
{
  t[0] = B.t[0];  // 11
  t[4] = B.t[1];  // 22
  t[3] = B.t[2];  // 21
  t[1] = B.t[3];  // 12
  if (plusZero) t[2] = t[5] = t[6] = t[7] = t[8] = 0.;
}

const ChangementIndex& Tenseur3HB::cdex()
{
  static const int ii[9] = {1, 1, 1, 2, 2, 2, 3, 3, 3};
  static const int jj[9] = {1, 2, 3, 1, 2, 3, 1, 2, 3};
  // Built on the first call and not deleted, so it does not depend on the initialisation order of
  // static objects and remains usable while they are destroyed.
  static const ChangementIndex* c = new ChangementIndex(9, 3, ii, jj);
  return *c;
}

int Tenseur3HB::idx_i(int n) { return cdex().idx_i(n); }
int Tenseur3HB::idx_j(int n) { return cdex().idx_j(n); }
int Tenseur3HB::OdVect(int i, int j) { return cdex().odVect(i, j); }

std::ostream& operator<<(std::ostream& sort, const Tenseur3HB& A)
{
  A.Ecriture(sort);
  return sort;
}

std::istream& operator>>(std::istream& entree, Tenseur3HB& A)
{
  if (A.Dimension() != 3) A.Message(3, "operator >> (istream & entree, Tenseur3HB & A)");
  A.Lecture(entree);
  return entree;
}
