/*
 * Implements a symmetric 2 x 2 tensor stored as three numbers in the order 11, 22, 12. Dimension()
 * acts as a storage tag that is tested before another tensor's t is read: 2 means this layout, -2
 * a non-symmetric one with 21 in t[2] and 12 in t[3]. Differences and products that lose the
 * symmetry return a Tenseur_ns2BB through the same TenseurBB reference, whereas construction and
 * assignment average the two off-diagonal terms. New results belong to the chain of their
 * variance, and operator= empties the BB chain.
 */
#include "geometry/Util.h"
#include "tensors/ordre2/Tenseur2BB.h"

#include <iomanip>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/CoordonneeH.h"
#include "geometry/CoordonneeB.h"
#include "geometry/Sqr.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur_ns2BB.h"
#include "tensors/ordre2/TenseurOutils.h"

using namespace TenseurOutils;

namespace {
// True when a code -2 argument counts as non-symmetric.
bool NonSymetrique(const TenseurBB& B)
{
  // The gap between 21 and 12 is judged relative to the largest component. The second condition
  // makes a tensor that is almost zero count as symmetric, since a relative gap means little
  // there.
  const double m = B.MaxiComposante();
  return diffpourcent(B(2, 1), B(1, 2), m, ConstMath::unpeupetit) && Dabs(m) >= ConstMath::petit;
}
}  // namespace

Tenseur2BB::Tenseur2BB() : bloc(NouveauBloc(listdouble3()))
{
  dimension = 2;
  t = bloc->val;
}

// x also goes to the off-diagonal term: Tenseur2BB(1.) is the matrix full of ones, not the
// identity.
Tenseur2BB::Tenseur2BB(double x) : Tenseur2BB() { t[0] = t[1] = t[2] = x; }

// The arguments follow the storage order, so the off-diagonal term comes last.
Tenseur2BB::Tenseur2BB(double x11, double x22, double x12) : Tenseur2BB()
{
  t[0] = x11; t[1] = x22; t[2] = x12;
}

Tenseur2BB::Tenseur2BB(const TenseurBB& B) : TenseurBB()
{
  dimension = 2;
  // Checked before the block is taken, so that a stop leaves the pool as it was.
  if (B.Dimension() != 2 && B.Dimension() != -2) {
    std::cout << "\n erreur constructeur de copie: Tenseur2BB (const  TenseurBB & B)" << " B= ";
    B.Ecriture(std::cout);
    Message(2, "Tenseur2BB::Tenseur2BB( etc..");
  }
  bloc = NouveauBloc(listdouble3());
  t = bloc->val;
  if (B.Dimension() == 2) {
    t[0] = B.t[0]; t[1] = B.t[1]; t[2] = B.t[2];
    return;
  }
  // This test only decides whether a message is printed; the averaging below takes place in either
  // case.
  if (NonSymetrique(B) && NiveauImpression() > 5) {
    std::cout << "\n constructeur de copie tenseurBB ";
    B.Ecriture(std::cout);
    std::cout << " erreur, tenseur non symetrique, on symetrise, " << "\n Tenseur2BB::Tenseur2BB( etc..";
  }
  // With 21 = 1 and 12 = 3 the stored off-diagonal term is 2.
  t[0] = B.t[0]; t[1] = B.t[1]; t[2] = (B.t[2] + B.t[3]) * 0.5;
}

Tenseur2BB::Tenseur2BB(const Tenseur2BB& B) : Tenseur2BB()
{
  t[0] = B.t[0]; t[1] = B.t[1]; t[2] = B.t[2];
}

Tenseur2BB::~Tenseur2BB() { RendBloc(listdouble3(), bloc); }

// Needed because the implicit version would copy bloc and t and leave two tensors sharing one
// block.
Tenseur2BB& Tenseur2BB::operator=(const Tenseur2BB& B)
{
  operator=(static_cast<const TenseurBB&>(B));
  return *this;
}

void Tenseur2BB::Inita(double x) { t[0] = t[1] = t[2] = x; }

TenseurBB& Tenseur2BB::operator+(const TenseurBB& B) const
{
  // The sum can be non-symmetric, which this class cannot store. Addition commutes, so the
  // operator of the non-symmetric operand does the work.
  if (B.Dimension() == -2) return B + *this;
  if (B.Dimension() != 2) Message(2, "Tenseur2BB::operator + ( etc..");
  Tenseur2BB* res = new Tenseur2BB;
  LesMaillonsBB::NouveauMaillon(res);
  for (int k = 0; k < 3; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

// A code -2 argument is refused here, since three components cannot hold the sum; operator=
// accepts one and symmetrises it.
void Tenseur2BB::operator+=(const TenseurBB& B)
{
  if (B.Dimension() != 2) Message(2, "Tenseur2BB::operator += ( etc..");
  for (int k = 0; k < 3; ++k) t[k] += B.t[k];
}

TenseurBB& Tenseur2BB::operator-() const
{
  Tenseur2BB* res = new Tenseur2BB;
  LesMaillonsBB::NouveauMaillon(res);
  for (int k = 0; k < 3; ++k) res->t[k] = -t[k];
  return *res;
}

TenseurBB& Tenseur2BB::operator-(const TenseurBB& B) const
{
  // Subtraction does not commute, so the non-symmetric case is written out here. The single
  // off-diagonal term serves twice: with 12 = 5 here and 21 = 1, 12 = 2 in B, the result has 21 =
  // 4 and 12 = 3.
  if (B.Dimension() == -2) {
    Tenseur_ns2BB* res = new Tenseur_ns2BB;
    LesMaillonsBB::NouveauMaillon(res);
    res->t[0] = t[0] - B.t[0];
    res->t[1] = t[1] - B.t[1];
    res->t[2] = t[2] - B.t[2];
    res->t[3] = t[2] - B.t[3];
    return *res;
  }
  if (B.Dimension() != 2) Message(2, "Tenseur2BB::operator - ( etc..");
  Tenseur2BB* res = new Tenseur2BB;
  LesMaillonsBB::NouveauMaillon(res);
  for (int k = 0; k < 3; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

void Tenseur2BB::operator-=(const TenseurBB& B)
{
  if (B.Dimension() != 2) Message(2, "Tenseur2BB::operator -= ( etc..");
  for (int k = 0; k < 3; ++k) t[k] -= B.t[k];
}

TenseurBB& Tenseur2BB::operator=(const TenseurBB& B)
{
  if (B.Dimension() == 2) {
    t[0] = B.t[0]; t[1] = B.t[1]; t[2] = B.t[2];
  } else if (B.Dimension() == -2) {
    if (NonSymetrique(B) && NiveauImpression() > 5) {
      std::cout << "\n tenseur = ";
      B.Ecriture(std::cout);
      std::cout << " erreur d'affectation, tenseur non symetrique, on symetrise, "
                << "\n Tenseur2BB::operator = ( etc..";
    }
    t[0] = B.t[0]; t[1] = B.t[1]; t[2] = (B.t[2] + B.t[3]) * 0.5;
  } else {
    Message(2, "Tenseur2BB::operator = ( etc..");
  }
  // Comes last because B may be a temporary of this chain, and its components must be read before
  // it is freed.
  LesMaillonsBB::Libere();
  return *this;
}

TenseurBB& Tenseur2BB::operator*(const double& x) const
{
  Tenseur2BB* res = new Tenseur2BB;
  LesMaillonsBB::NouveauMaillon(res);
  for (int k = 0; k < 3; ++k) res->t[k] = t[k] * x;
  return *res;
}

void Tenseur2BB::operator*=(const double& x)
{
  for (int k = 0; k < 3; ++k) t[k] *= x;
}

TenseurBB& Tenseur2BB::operator/(const double& x) const
{
  Tenseur2BB* res = new Tenseur2BB;
  LesMaillonsBB::NouveauMaillon(res);
  for (int k = 0; k < 3; ++k) res->t[k] = t[k] / x;
  return *res;
}

void Tenseur2BB::operator/=(const double& x)
{
  for (int k = 0; k < 3; ++k) t[k] /= x;
}

CoordonneeB Tenseur2BB::operator*(const CoordonneeH& v) const
{
  if (v.Dimension() != 2) ErreurVecteur("Tenseur2BB");
  // The three stored values are expanded to a full row-major matrix, so that a[i * 2 + j] is
  // component (i+1, j+1); the vectors are indexed from 1.
  double a[4];
  LireSym(2, t, a);
  CoordonneeB r(2);
  for (int i = 0; i < 2; ++i) {
    double s = 0.;
    for (int j = 0; j < 2; ++j) s += a[i * 2 + j] * v(j + 1);
    r(i + 1) = s;
  }
  return r;
}

// The class of the result depends on the values: equal vectors give a symmetric Tenseur2BB, others
// a Tenseur_ns2BB. Callers must look at Dimension() before they rely on the layout of t.
TenseurBB& Tenseur2BB::Prod_tensoriel(const CoordonneeB& a, const CoordonneeB& b)
{
  if (a.Dimension() != 2 || b.Dimension() != 2) {
    std::cout << "\n erreur de dimension dans les coordonnees d'entree, dim1 et dim2 =" << a.Dimension() << " " << b.Dimension() << "\n Tenseur2BB::Prod_tensoriel( etc.." << std::endl;
    Sortie(1);
  }
  if (a == b) {
    Tenseur2BB* res = new Tenseur2BB;
    LesMaillonsBB::NouveauMaillon(res);
    double m[4];
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) m[i * 2 + j] = a(i + 1) * a(j + 1);
    EcrireSym(2, m, res->t);
    return *res;
  }
  Tenseur_ns2BB* res = new Tenseur_ns2BB;
  LesMaillonsBB::NouveauMaillon(res);
  // For a = (1, 2) and b = (3, 4), m is 3, 4, 6, 8 by rows, so 12 = 4 and 21 = 6.
  double m[4];
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) m[i * 2 + j] = a(i + 1) * b(j + 1);
  EcrireGen(2, m, res->t);
  return *res;
}

// The product of a symmetric tensor and a mixed one is in general not symmetric, so both
// off-diagonal terms are computed before the class of the result is chosen. With A11 = 1, A22 = 2,
// A12 = 0 and B having only B21 = B12 = 1, C21 = 2 and C12 = 1, and the non-symmetric form is
// returned.
TenseurBB& Tenseur2BB::operator*(const TenseurHB& B) const
{
  if (B.Dimension() != 2) Message(2, "Tenseur2BB::operator * ( etc..");
  const double A11 = t[0], A22 = t[1], A12 = t[2];
  const double B11 = B.t[0], B22 = B.t[1], B21 = B.t[2], B12 = B.t[3];
  const double C11 = A11 * B11 + A12 * B21, C22 = A12 * B12 + A22 * B22;
  const double C21 = A12 * B11 + A22 * B21, C12 = A11 * B12 + A12 * B22;
  Tenseur2BB* res = new Tenseur2BB(C11, C22, C21);
  LesMaillonsBB::NouveauMaillon(res);
  // When the two terms are close enough, C21 is kept and C12 dropped. Otherwise res is not
  // returned, but it is already in the chain and is freed with it.
  if (!difftrespetit(C12, C21)) return *res;
  Tenseur_ns2BB* ns = new Tenseur_ns2BB(C11, C22, C21, C12);
  LesMaillonsBB::NouveauMaillon(ns);
  return *ns;
}

TenseurBH& Tenseur2BB::operator*(const TenseurHH& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur2BB::operator * ( etc..");
  Tenseur2BH* res = new Tenseur2BH;
  LesMaillonsBH::NouveauMaillon(res);
  double a[4], b[4], c[4];
  LireSym(2, t, a);
  // The tag selects the reader, because t[3] exists only in the non-symmetric layout of B.
  if (B.Dimension() == 2) LireSym(2, B.t, b); else LireGen(2, B.t, b);
  Produit(2, a, b, c);
  EcrireGen(2, c, res->t);
  return *res;
}

// Sums the products of all four components, so the off-diagonal term counts twice: (1, 2, 3) with
// a symmetric (4, 5, 6) gives 4 + 10 + 18 + 18 = 50.
double Tenseur2BB::operator&&(const TenseurHH& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur2BB::operator && ( etc..");
  const double B21 = B.t[2], B12 = (B.Dimension() == 2) ? B.t[2] : B.t[3];
  return t[0] * B.t[0] + t[1] * B.t[1] + t[2] * B21 + t[2] * B12;
}

bool Tenseur2BB::operator==(const TenseurBB& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur2BB::operator == ( etc..");
  for (int k = 0; k < 3; ++k)
    if (!(t[k] == B.t[k])) return false;
  // The loop has compared 12 here with 21 of B exactly; the 12 of B needs only to be within
  // tolerance of its 21.
  if (B.Dimension() == -2 && difftrespetit(B.t[2], B.t[3])) return false;
  return true;
}

bool Tenseur2BB::operator!=(const TenseurBB& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur2BB::operator != ( etc..");
  return !(*this == B);
}

double Tenseur2BB::Det() const { return t[0] * t[1] - t[2] * t[2]; }

// Both methods leave this tensor unchanged and write to a new HH temporary. A determinant judged
// null prints the tensor and calls Sortie(1), where the one-dimensional twins throw an exception.
TenseurHH& Tenseur2BB::Inverse() const
{
  Tenseur2HH* res = new Tenseur2HH;
  LesMaillonsHH::NouveauMaillon(res);
  const Enum_type_resolution_matri methode = MethodeInversion();
  if (methode == CRAMER) {
    const double det = t[0] * t[1] - t[2] * t[2];
    if (DeterminantNul(det, MaxiAbs(t, 3), 2)) {
      std::cout << "\nErreur : le determinant du tenseur est nul !\n" << "Tenseur2BB::Inverse() \n";
      Ecriture(std::cout);
      Sortie(1);
    }
    // For 11 = 2, 22 = 3, 12 = 1, det is 5 and the inverse has 11 = 0.6, 22 = 0.4, 12 = -0.2.
    res->t[0] = t[1] / det;
    res->t[2] = -t[2] / det;
    res->t[1] = t[0] / det;
  } else if (methode == LU_EQUILIBRE) {
    // The inversion works in place on the block of res, hence the copy first. Det() in the test
    // below still reads the original values.
    for (int k = 0; k < 3; ++k) res->t[k] = t[k];
    Util::Inverse_mat2x2(res->bloc);
    // the pivots are judged against their own rows: a nearly singular tensor can pass
    if (!ToutFini(res->t, 3) || DeterminantNul(Det(), MaxiAbs(t, 3), 2)) {
      std::cout << "\nErreur : le determinant du tenseur est nul !\n" << "Tenseur2BB::Inverse() \n";
      Ecriture(std::cout);
      Sortie(1);
    }
  } else {
    ErreurMethodeInversion(methode, "Tenseur2BB::Inverse() \n");
  }
  return *res;
}

void Tenseur2BB::Affectation_trans_dimension(const TenseurBB& B, bool plusZero)
{
  switch (B.Dimension()) {
    case 1:
      // Clearing must come before the copy, or it would erase the new 11. Without plusZero, 22 and
      // 12 keep their former values.
      if (plusZero) Inita(0.);
      t[0] = B.t[0];
      break;
    case 2:
    // This branch goes through operator= and so also frees the BB temporaries; the branches for 1
    // and 3 free nothing.
    case -2: operator=(B); break;
    // The cast relies on code 3 being carried by Tenseur3BB objects only.
    case 3: Affectation_3D_a_2D(static_cast<const Tenseur3BB&>(B)); break;
    case -3: {
      // A non-symmetric source is first converted to a local Tenseur3BB, whose layout
      // Affectation_3D_a_2D can read.
      Tenseur3BB local(B);
      Affectation_3D_a_2D(local);
      break;
    }
    default:
      std::cout << "\n this= ";
      Ecriture(std::cout);
      std::cout << " B= ";
      B.Ecriture(std::cout);
      Message(3, "erreur d'affectation, Tenseur2BB::Affectation_trans_dimension( const TenseurBB & B, ..");
  }
}

// Symmetry makes the transpose a plain copy, returned as a new temporary.
TenseurBB& Tenseur2BB::Transpose() const
{
  Tenseur2BB* res = new Tenseur2BB(*this);
  LesMaillonsBB::NouveauMaillon(res);
  return *res;
}

double Tenseur2BB::MaxiComposante() const { return MaxiAbs(t, 3); }

// The components pass unchanged, which amounts to an identity metric; this holds for the two mixed
// forms below as well.
TenseurHH& Tenseur2BB::Monte2Indices() const
{
  Tenseur2HH* res = new Tenseur2HH(t[0], t[1], t[2]);
  LesMaillonsHH::NouveauMaillon(res);
  return *res;
}

TenseurHB& Tenseur2BB::MontePremierIndice() const
{
  // The mixed layout has separate places for 21 and 12, so the one stored term is given twice.
  Tenseur2HB* res = new Tenseur2HB(t[0], t[1], t[2], t[2]);
  LesMaillonsHB::NouveauMaillon(res);
  return *res;
}

TenseurBH& Tenseur2BB::MonteDernierIndice() const
{
  Tenseur2BH* res = new Tenseur2BH(t[0], t[1], t[2], t[2]);
  LesMaillonsBH::NouveauMaillon(res);
  return *res;
}

// Coor(1, 2) and Coor(2, 1) refer to the same number: writing one changes the other, and adding to
// both adds twice.
double& Tenseur2BB::Coor(int i, int j)
{
  if (i < 1 || i > 2 || j < 1 || j > 2) ErreurIndice(i, j, "TenseurBB::Coor(int,int ) \n");
  return (i == j) ? t[i - 1] : t[2];
}

double Tenseur2BB::operator()(int i, int j) const
{
  if (i < 1 || i > 2 || j < 1 || j > 2)
    ErreurIndice(i, j, "TenseurBB::OPERATOR() ( const int, const int )  const\n");
  return (i == j) ? t[i - 1] : t[2];
}

// Reads the three components in storage order, 11, 22, 12, as Ecriture writes them.
void Tenseur2BB::Lecture(std::istream& entree)
{
  LitEntete(entree, "Tenseur2BB");
  for (int k = 0; k < 3; ++k) entree >> t[k];
}

void Tenseur2BB::Ecriture(std::ostream& sort) const
{
  sort << "Tenseur2BB ";
  for (int k = 0; k < 3; ++k) sort << std::setprecision(ParaGlob::NbdigdoCA()) << t[k] << " ";
}

// Keeps the in-plane part: the 12 term is fourth in the three-dimensional storage, so index 3 goes
// to index 2, and the terms that involve direction 3 are dropped.
void Tenseur2BB::Affectation_3D_a_2D(const Tenseur3BB& B)
{
  t[0] = B.t[0];
  t[1] = B.t[1];
  t[2] = B.t[3];
}

// Gives the index pairs in storage order, (1,1), (2,2), (1,2), and must follow any change of that
// order. The table is built on the first call and never deleted, so it stays usable while static
// objects are being destroyed.
const ChangementIndex& Tenseur2BB::cdex()
{
  static const int ii[3] = {1, 2, 1};
  static const int jj[3] = {1, 2, 2};
  static const ChangementIndex* c = new ChangementIndex(3, 2, ii, jj);
  return *c;
}

int Tenseur2BB::idx_i(int n) { return cdex().idx_i(n); }
int Tenseur2BB::idx_j(int n) { return cdex().idx_j(n); }

std::ostream& operator<<(std::ostream& sort, const Tenseur2BB& A)
{
  A.Ecriture(sort);
  return sort;
}

std::istream& operator>>(std::istream& entree, Tenseur2BB& A)
{
  if (A.Dimension() != 2) A.Message(2, "operator >> (istream & entree, Tenseur2BB & A)");
  A.Lecture(entree);
  return entree;
}
