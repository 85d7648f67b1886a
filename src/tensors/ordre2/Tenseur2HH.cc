/*
 * Implements a symmetric 2x2 tensor held as three doubles in the order 11, 22, 12, in a block
 * taken from a pool and given back on destruction. Operands announce their layout through
 * Dimension(): 2 means this three-value form, -2 a four-value form whose slots 2 and 3 hold 21 and
 * 12 separately. Operations that return a tensor by reference allocate it and register it with the
 * LesMaillons list of its variance, so the caller does not own it. Assignment calls
 * LesMaillonsHH::Libere() last, once its operand has been read. Some products and differences come
 * back in the four-value form, so check Dimension() before reading slots.
 */
#include "geometry/Util.h"
#include "tensors/ordre2/Tenseur2HH.h"

#include <iomanip>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Sqr.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/Tenseur_ns2HH.h"
#include "tensors/ordre2/TenseurOutils.h"

using namespace TenseurOutils;

namespace {
// True when a code -2 argument counts as non-symmetric.
bool NonSymetrique(const TenseurHH& B)
{
  // m is both the scale of the comparison and a floor: when it stays below petit in magnitude, the
  // tensor counts as symmetric whatever its 21 and 12 are.
  const double m = B.MaxiComposante();
  return diffpourcent(B(2, 1), B(1, 2), m, ConstMath::unpeupetit) && Dabs(m) >= ConstMath::petit;
}
}  // namespace

Tenseur2HH::Tenseur2HH() : bloc(NouveauBloc(listdouble3()))
{
  dimension = 2;
  t = bloc->val;
}

Tenseur2HH::Tenseur2HH(double x) : Tenseur2HH() { t[0] = t[1] = t[2] = x; }

Tenseur2HH::Tenseur2HH(double x11, double x22, double x12) : Tenseur2HH()
{
  t[0] = x11; t[1] = x22; t[2] = x12;
}

// Accepts both layouts: three values are copied as they are, four are reduced to three by
// averaging 21 and 12.
Tenseur2HH::Tenseur2HH(const TenseurHH& B) : TenseurHH()
{
  dimension = 2;
  // Checked before the block is taken, so that a stop leaves the pool as it was.
  if (B.Dimension() != 2 && B.Dimension() != -2) {
    std::cout << "\n erreur constructeur de copie: Tenseur2HH (const  TenseurHH & B)" << " B= ";
    B.Ecriture(std::cout);
    Message(2, "Tenseur2HH::Tenseur2HH( etc..");
  }
  bloc = NouveauBloc(listdouble3());
  t = bloc->val;
  if (B.Dimension() == 2) {
    t[0] = B.t[0]; t[1] = B.t[1]; t[2] = B.t[2];
    return;
  }
  // The print level governs the message alone; the averaging below happens at any level.
  if (NonSymetrique(B) && NiveauImpression() > 5) {
    std::cout << "\n constructeur de copie tenseurHH ";
    B.Ecriture(std::cout);
    std::cout << " erreur, tenseur non symetrique, on symetrise, " << "\n Tenseur2HH::Tenseur2HH( etc..";
  }
  // With 21 = 1 and 12 = 3 the stored value becomes (1 + 3) * 0.5 = 2.
  t[0] = B.t[0]; t[1] = B.t[1]; t[2] = (B.t[2] + B.t[3]) * 0.5;
}

Tenseur2HH::Tenseur2HH(const Tenseur2HH& B) : Tenseur2HH()
{
  t[0] = B.t[0]; t[1] = B.t[1]; t[2] = B.t[2];
}

// t points into bloc, so it must not be used once the block is back in the pool.
Tenseur2HH::~Tenseur2HH() { RendBloc(listdouble3(), bloc); }

// Without this overload the implicit copy assignment would copy the pointers bloc and t, and two
// tensors would then give back the same block.
Tenseur2HH& Tenseur2HH::operator=(const Tenseur2HH& B)
{
  operator=(static_cast<const TenseurHH&>(B));
  return *this;
}

void Tenseur2HH::Inita(double x) { t[0] = t[1] = t[2] = x; }

TenseurHH& Tenseur2HH::operator+(const TenseurHH& B) const
{
  // Addition commutes, so the four-value operand does the work and its own operator decides the
  // layout of the result.
  if (B.Dimension() == -2) return B + *this;
  if (B.Dimension() != 2) Message(2, "Tenseur2HH::operator + ( etc..");
  Tenseur2HH* res = new Tenseur2HH;
  LesMaillonsHH::NouveauMaillon(res);
  for (int k = 0; k < 3; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

// Takes the three-value layout alone, since distinct 21 and 12 terms could not both be kept in
// slot 2.
void Tenseur2HH::operator+=(const TenseurHH& B)
{
  if (B.Dimension() != 2) Message(2, "Tenseur2HH::operator += ( etc..");
  for (int k = 0; k < 3; ++k) t[k] += B.t[k];
}

TenseurHH& Tenseur2HH::operator-() const
{
  Tenseur2HH* res = new Tenseur2HH;
  LesMaillonsHH::NouveauMaillon(res);
  for (int k = 0; k < 3; ++k) res->t[k] = -t[k];
  return *res;
}

TenseurHH& Tenseur2HH::operator-(const TenseurHH& B) const
{
  // Swapping the operands would change the sign, so this case is computed here. The single 12
  // value serves both off-diagonal slots: with t[2] = 5, B21 = 1 and B12 = 2, the result holds 4
  // and 3.
  if (B.Dimension() == -2) {
    Tenseur_ns2HH* res = new Tenseur_ns2HH;
    LesMaillonsHH::NouveauMaillon(res);
    res->t[0] = t[0] - B.t[0];
    res->t[1] = t[1] - B.t[1];
    res->t[2] = t[2] - B.t[2];
    res->t[3] = t[2] - B.t[3];
    return *res;
  }
  if (B.Dimension() != 2) Message(2, "Tenseur2HH::operator - ( etc..");
  Tenseur2HH* res = new Tenseur2HH;
  LesMaillonsHH::NouveauMaillon(res);
  for (int k = 0; k < 3; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

void Tenseur2HH::operator-=(const TenseurHH& B)
{
  if (B.Dimension() != 2) Message(2, "Tenseur2HH::operator -= ( etc..");
  for (int k = 0; k < 3; ++k) t[k] -= B.t[k];
}

TenseurHH& Tenseur2HH::operator=(const TenseurHH& B)
{
  if (B.Dimension() == 2) {
    t[0] = B.t[0]; t[1] = B.t[1]; t[2] = B.t[2];
  } else if (B.Dimension() == -2) {
    if (NonSymetrique(B) && NiveauImpression() > 5) {
      std::cout << "\n tenseur = ";
      B.Ecriture(std::cout);
      std::cout << " erreur d'affectation, tenseur non symetrique, on symetrise, "
                << "\n Tenseur2HH::operator = ( etc..";
    }
    t[0] = B.t[0]; t[1] = B.t[1]; t[2] = (B.t[2] + B.t[3]) * 0.5;
  } else {
    Message(2, "Tenseur2HH::operator = ( etc..");
  }
  // Must stay after the reads of B, which may itself be a result registered in this list.
  LesMaillonsHH::Libere();
  return *this;
}

TenseurHH& Tenseur2HH::operator*(const double& x) const
{
  Tenseur2HH* res = new Tenseur2HH;
  LesMaillonsHH::NouveauMaillon(res);
  for (int k = 0; k < 3; ++k) res->t[k] = t[k] * x;
  return *res;
}

void Tenseur2HH::operator*=(const double& x)
{
  for (int k = 0; k < 3; ++k) t[k] *= x;
}

// x is not tested: under IEEE arithmetic a zero divisor gives infinities, or NaN for zero
// components.
TenseurHH& Tenseur2HH::operator/(const double& x) const
{
  Tenseur2HH* res = new Tenseur2HH;
  LesMaillonsHH::NouveauMaillon(res);
  for (int k = 0; k < 3; ++k) res->t[k] = t[k] / x;
  return *res;
}

void Tenseur2HH::operator/=(const double& x)
{
  for (int k = 0; k < 3; ++k) t[k] /= x;
}

// Expands the three values to a full row-major 2x2 array, then sums over the second index. The
// tensor (4, 3, 2) times v = (1, 2) gives 4*1 + 2*2 = 8 and 2*1 + 3*2 = 8. The result is returned
// by value and joins no list.
CoordonneeH Tenseur2HH::operator*(const CoordonneeB& v) const
{
  if (v.Dimension() != 2) ErreurVecteur("Tenseur2HH");
  double a[4];
  LireSym(2, t, a);
  CoordonneeH r(2);
  for (int i = 0; i < 2; ++i) {
    double s = 0.;
    for (int j = 0; j < 2; ++j) s += a[i * 2 + j] * v(j + 1);
    r(i + 1) = s;
  }
  return r;
}

TenseurHH& Tenseur2HH::Prod_tensoriel(const CoordonneeH& a, const CoordonneeH& b)
{
  if (a.Dimension() != 2 || b.Dimension() != 2) {
    std::cout << "\n erreur de dimension dans les coordonnees d'entree, dim1 et dim2 =" << a.Dimension() << " " << b.Dimension() << "\n Tenseur2HH::Prod_tensoriel( etc.." << std::endl;
    Sortie(1);
  }
  // Equal vectors give a symmetric product, which fits in three values: a = b = (1, 2) gives 11 =
  // 1, 22 = 4, 12 = 2. Otherwise a(1)*b(2) and a(2)*b(1) can differ and need separate slots.
  if (a == b) {
    Tenseur2HH* res = new Tenseur2HH;
    LesMaillonsHH::NouveauMaillon(res);
    double m[4];
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) m[i * 2 + j] = a(i + 1) * a(j + 1);
    EcrireSym(2, m, res->t);
    return *res;
  }
  Tenseur_ns2HH* res = new Tenseur_ns2HH;
  LesMaillonsHH::NouveauMaillon(res);
  double m[4];
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) m[i * 2 + j] = a(i + 1) * b(j + 1);
  EcrireGen(2, m, res->t);
  return *res;
}

// The product of a symmetric and a mixed tensor is generally not symmetric, so C21 and C12 are
// both computed and their difference picks the layout. With A = (1, 1, 0), B21 = 3 and B12 = 0,
// C21 is 3 and C12 is 0, hence four values.
TenseurHH& Tenseur2HH::operator*(const TenseurBH& B) const
{
  if (B.Dimension() != 2) Message(2, "Tenseur2HH::operator * ( etc..");
  const double A11 = t[0], A22 = t[1], A12 = t[2];
  const double B11 = B.t[0], B22 = B.t[1], B21 = B.t[2], B12 = B.t[3];
  const double C11 = A11 * B11 + A12 * B21, C22 = A12 * B12 + A22 * B22;
  const double C21 = A12 * B11 + A22 * B21, C12 = A11 * B12 + A12 * B22;
  Tenseur2HH* res = new Tenseur2HH(C11, C22, C21);
  // Registered before the symmetry test, so this object still belongs to the list when the
  // four-value result is returned instead.
  LesMaillonsHH::NouveauMaillon(res);
  if (!difftrespetit(C12, C21)) return *res;
  Tenseur_ns2HH* ns = new Tenseur_ns2HH(C11, C22, C21, C12);
  LesMaillonsHH::NouveauMaillon(ns);
  return *ns;
}

TenseurHB& Tenseur2HH::operator*(const TenseurBB& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur2HH::operator * ( etc..");
  Tenseur2HB* res = new Tenseur2HB;
  LesMaillonsHB::NouveauMaillon(res);
  double a[4], b[4], c[4];
  LireSym(2, t, a);
  // The layout of B selects the reader; both fill the same full array, so the product needs no
  // further case.
  if (B.Dimension() == 2) LireSym(2, B.t, b); else LireGen(2, B.t, b);
  Produit(2, a, b, c);
  EcrireGen(2, c, res->t);
  return *res;
}

// Double contraction, the sum of A_ij * B_ji. The 12 value counts twice, once against each
// off-diagonal term of B: (1, 2, 3) with (1, 1, 1) gives 1 + 2 + 3 + 3 = 9.
double Tenseur2HH::operator&&(const TenseurBB& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur2HH::operator && ( etc..");
  const double B21 = B.t[2], B12 = (B.Dimension() == 2) ? B.t[2] : B.t[3];
  return t[0] * B.t[0] + t[1] * B.t[1] + t[2] * B21 + t[2] * B12;
}

// Three values are compared exactly, slot 2 standing against the 21 term of B. For a four-value B,
// its 12 term then has to match its own 21 term within the tolerance of difftrespetit.
bool Tenseur2HH::operator==(const TenseurHH& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur2HH::operator == ( etc..");
  for (int k = 0; k < 3; ++k)
    if (!(t[k] == B.t[k])) return false;
  if (B.Dimension() == -2 && difftrespetit(B.t[2], B.t[3])) return false;
  return true;
}

bool Tenseur2HH::operator!=(const TenseurHH& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, "Tenseur2HH::operator != ( etc..");
  return !(*this == B);
}

double Tenseur2HH::Det() const { return t[0] * t[1] - t[2] * t[2]; }

// The inverse of an HH tensor is a BB tensor, still symmetric, so three values are enough. Both
// methods refuse a determinant judged null relative to the largest component.
TenseurBB& Tenseur2HH::Inverse() const
{
  Tenseur2BB* res = new Tenseur2BB;
  LesMaillonsBB::NouveauMaillon(res);
  const Enum_type_resolution_matri methode = MethodeInversion();
  if (methode == CRAMER) {
    // For (4, 3, 2) the determinant is 12 - 4 = 8, and the inverse has 11 = 3/8, 22 = 4/8 and 12 =
    // -2/8. The test has to precede the divisions.
    const double det = t[0] * t[1] - t[2] * t[2];
    if (DeterminantNul(det, MaxiAbs(t, 3), 2)) ErreurDeterminant("Tenseur2HH::Inverse() \n");
    res->t[0] = t[1] / det;
    res->t[2] = -t[2] / det;
    res->t[1] = t[0] / det;
  } else if (methode == LU_EQUILIBRE) {
    // The inversion works in place on the block of the result, so this tensor keeps its values and
    // Det() below still describes the original.
    for (int k = 0; k < 3; ++k) res->t[k] = t[k];
    Util::Inverse_mat2x2(res->bloc);
    // the pivots are judged against their own rows: a nearly singular tensor can pass
    if (!ToutFini(res->t, 3) || DeterminantNul(Det(), MaxiAbs(t, 3), 2)) {
      ErreurDeterminant("Tenseur2HH::Inverse() \n");
    }
  } else {
    ErreurMethodeInversion(methode, "Tenseur2HH::Inverse() \n");
  }
  return *res;
}

void Tenseur2HH::Affectation_trans_dimension(const TenseurHH& B, bool plusZero)
{
  switch (B.Dimension()) {
    case 1:
      // Clearing comes before the 11 value is written. Without plusZero, 22 and 12 keep their
      // former values.
      if (plusZero) Inita(0.);
      t[0] = B.t[0];
      break;
    case 2:
    case -2: operator=(B); break;
    case 3: Affectation_3D_a_2D(static_cast<const Tenseur3HH&>(B)); break;
    // The reduction reads the symmetric 3D layout, so a non-symmetric tensor first goes through a
    // local Tenseur3HH.
    case -3: {
      Tenseur3HH local(B);
      Affectation_3D_a_2D(local);
      break;
    }
    default:
      std::cout << "\n this= ";
      Ecriture(std::cout);
      std::cout << " B= ";
      B.Ecriture(std::cout);
      Message(3, "erreur d'affectation, Tenseur2HH::Affectation_trans_dimension( const TenseurHH & B, ..");
  }
}

TenseurHH& Tenseur2HH::Transpose() const
{
  Tenseur2HH* res = new Tenseur2HH(*this);
  LesMaillonsHH::NouveauMaillon(res);
  return *res;
}

double Tenseur2HH::MaxiComposante() const { return MaxiAbs(t, 3); }

// The three values are carried over unchanged: no metric enters, the result differs by its
// variance alone.
TenseurBB& Tenseur2HH::Baisse2Indices() const
{
  Tenseur2BB* res = new Tenseur2BB(t[0], t[1], t[2]);
  LesMaillonsBB::NouveauMaillon(res);
  return *res;
}

// The mixed layout stores 21 and 12 apart, so the shared value is passed twice.
TenseurBH& Tenseur2HH::BaissePremierIndice() const
{
  Tenseur2BH* res = new Tenseur2BH(t[0], t[1], t[2], t[2]);
  LesMaillonsBH::NouveauMaillon(res);
  return *res;
}

TenseurHB& Tenseur2HH::BaisseDernierIndice() const
{
  Tenseur2HB* res = new Tenseur2HB(t[0], t[1], t[2], t[2]);
  LesMaillonsHB::NouveauMaillon(res);
  return *res;
}

// (1,2) and (2,1) return a reference to the same slot: writing one writes the other.
double& Tenseur2HH::Coor(int i, int j)
{
  if (i < 1 || i > 2 || j < 1 || j > 2) ErreurIndice(i, j, "TenseurHH::Coor(int,int ) \n");
  return (i == j) ? t[i - 1] : t[2];
}

double Tenseur2HH::operator()(int i, int j) const
{
  if (i < 1 || i > 2 || j < 1 || j > 2)
    ErreurIndice(i, j, "TenseurHH::OPERATOR() ( const int, const int ) const \n");
  return (i == j) ? t[i - 1] : t[2];
}

void Tenseur2HH::Lecture(std::istream& entree)
{
  LitEntete(entree, "Tenseur2HH");
  for (int k = 0; k < 3; ++k) entree >> t[k];
}

void Tenseur2HH::Ecriture(std::ostream& sort) const
{
  sort << "Tenseur2HH ";
  // setprecision stays in force on the stream after the call.
  for (int k = 0; k < 3; ++k) sort << std::setprecision(ParaGlob::NbdigdoCA()) << t[k] << " ";
}

void Tenseur2HH::Affectation_3D_a_2D(const Tenseur3HH& B)
{
  t[0] = B.t[0];
  t[1] = B.t[1];
  // The 12 term sits in slot 3 of the 3D layout; terms that involve direction 3 are dropped.
  t[2] = B.t[3];
}

// Maps storage rank to index pair, in the order (1,1), (2,2), (1,2), which must match Coor. The
// table is built on the first call and stays allocated.
const ChangementIndex& Tenseur2HH::cdex()
{
  static const int ii[3] = {1, 2, 1};
  static const int jj[3] = {1, 2, 2};
  static const ChangementIndex* c = new ChangementIndex(3, 2, ii, jj);
  return *c;
}

int Tenseur2HH::idx_i(int n) { return cdex().idx_i(n); }
int Tenseur2HH::idx_j(int n) { return cdex().idx_j(n); }

std::ostream& operator<<(std::ostream& sort, const Tenseur2HH& A)
{
  A.Ecriture(sort);
  return sort;
}

std::istream& operator>>(std::istream& entree, Tenseur2HH& A)
{
  if (A.Dimension() != 2) A.Message(2, "operator >> (istream & entree, Tenseur2HH & A)");
  A.Lecture(entree);
  return entree;
}
