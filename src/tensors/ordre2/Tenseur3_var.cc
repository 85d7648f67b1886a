/*
 * Carries out the algebra of the symmetric three-dimensional tensors once, for the two pure
 * variances. Six components are stored, in the order 11, 22, 33, 21, 32, 31, and products first
 * spread them over a full 3x3 matrix. An argument may have code 3 (six components) or -3 (nine,
 * not necessarily symmetric), and the operations branch on that code before touching its storage.
 * Results whose symmetry is not assured are built as V::Ns. New tensors returned by reference
 * belong to the chain of temporaries of their variance, which the assignments release once their
 * argument has been read.
 */
#include "geometry/Util.h"
#include "tensors/ordre2/Tenseur3_var.h"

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
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/Tenseur3HB.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur_ns3BB.h"
#include "tensors/ordre2/Tenseur_ns3HH.h"
#include "tensors/ordre2/TenseurOutils.h"

using namespace TenseurOutils;

// Stored position of (i, j), both counted from 0. The table is symmetric, so (1,3) and (3,1) share
// position 5. It must agree with the order used in the constructors, in PartieSymetrique and in
// cdex().
template <class V>
const int Tenseur3_var<V>::pos3[3][3] = {{0, 3, 5}, {3, 1, 4}, {5, 4, 2}};

template <class V>
std::string Tenseur3_var<V>::Texte(const char* suite)
{
  return std::string(V::nom) + suite;
}

// Reads B through its index operator, so its storage order does not matter here. Opposite
// components are averaged: 12 = 4 and 21 = 6 give 5 in t[3].
template <class V>
void Tenseur3_var<V>::PartieSymetrique(const typename V::Tenseur& B, double* t)
{
  t[0] = B(1, 1); t[1] = B(2, 2); t[2] = B(3, 3);
  t[3] = (B(1, 2) + B(2, 1)) * 0.5;
  t[4] = (B(2, 3) + B(3, 2)) * 0.5;
  t[5] = (B(1, 3) + B(3, 1)) * 0.5;
}

template <class V>
void Tenseur3_var<V>::NonSymetrique(const typename V::Tenseur& B, const std::string& texte) const
{
  if (NiveauImpression() > 5) {
    std::cout << "\n tenseur = ";
    B.Ecriture(std::cout);
  }
  Message(3, texte);
}

template <class V>
Tenseur3_var<V>::Tenseur3_var() : bloc(NouveauBloc(listdouble6()))
{
  dimension = 3;
  t = bloc->val;
}

template <class V>
Tenseur3_var<V>::Tenseur3_var(double x) : Tenseur3_var()
{
  for (int k = 0; k < 6; ++k) t[k] = x;
}

// The diagonal comes first, then 21, 32, 31. This is not the row-by-row order of the mixed
// tensors' constructor.
template <class V>
Tenseur3_var<V>::Tenseur3_var(double x11, double x22, double x33, double x21, double x32, double x31)
  : Tenseur3_var()
{
  t[0] = x11; t[1] = x22; t[2] = x33; t[3] = x21; t[4] = x32; t[5] = x31;
}

// Stricter than operator=: an argument of code -3 that fails the symmetry test is reported through
// Message, where the assignment prints a warning and keeps the symmetric part.
template <class V>
Tenseur3_var<V>::Tenseur3_var(const typename V::Tenseur& B) : V::Tenseur()
{
  dimension = 3;
  // Checked before the block is taken, so that a stop leaves the pool as it was.
  if (B.Dimension() == -3 && !PasseTestSymetrie(B, 3))
    NonSymetrique(B, "erreur d'affectation, tenseur non symetrique, " + Texte("::") + V::nom + " ( " +
                         V::nom_base + " &)");
  if (B.Dimension() != 3 && B.Dimension() != -3) {
    std::cout << "\n erreur de dimension, elle devrait etre = 3 "
              << "\n " << V::nom << "::" << V::nom << " ( " << V::nom_base << " &) " << std::endl;
    Sortie(1);
  }
  bloc = NouveauBloc(listdouble6());
  t = bloc->val;
  if (B.Dimension() == 3)
    for (int k = 0; k < 6; ++k) t[k] = B.t[k];
  else
    PartieSymetrique(B, t);
}

// The new tensor takes its own block; sharing the iterator would make two destructors give back
// the same one.
template <class V>
Tenseur3_var<V>::Tenseur3_var(const Tenseur3_var& B) : Tenseur3_var()
{
  for (int k = 0; k < 6; ++k) t[k] = B.t[k];
}

template <class V>
Tenseur3_var<V>::~Tenseur3_var() { RendBloc(listdouble6(), bloc); }

template <class V>
Tenseur3_var<V>& Tenseur3_var<V>::operator=(const Tenseur3_var& B)
{
  operator=(static_cast<const typename V::Tenseur&>(B));
  return *this;
}

template <class V>
typename V::Soi& Tenseur3_var<V>::operator=(const typename V::Ns& B)
{
  // The cast leads to the overload for the base type, which treats code -3. Without it this
  // overload would match again and recurse without end.
  operator=(static_cast<const typename V::Tenseur&>(B));
  return static_cast<typename V::Soi&>(*this);
}

template <class V>
void Tenseur3_var<V>::Inita(double x)
{
  for (int k = 0; k < 6; ++k) t[k] = x;
}

template <class V>
typename V::Tenseur& Tenseur3_var<V>::operator+(const typename V::Tenseur& B) const
{
  // Addition commutes, so the nine-component operand does the work with its own operator.
  if (B.Dimension() == -3) return B + *this;
  if (B.Dimension() != 3) Message(3, Texte("::operator + ( etc.."));
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

template <class V>
void Tenseur3_var<V>::operator+=(const typename V::Tenseur& B)
{
  if (B.Dimension() == 3) {
    for (int k = 0; k < 6; ++k) t[k] += B.t[k];
  } else if (B.Dimension() == -3) {
    if (!PasseTestSymetrie(B, 3))
      NonSymetrique(B, "erreur d'affectation, tenseur non symetrique, " + Texte("::operator += ( etc.."));
    // The symmetric part goes through a local array because B has nine components in another order
    // and cannot be added position by position.
    double s[6];
    PartieSymetrique(B, s);
    for (int k = 0; k < 6; ++k) t[k] += s[k];
  } else {
    Message(3, Texte("::operator += ( etc.."));
  }
  // Comes last because B may be a temporary of this very chain. References to earlier temporaries
  // of this variance are no longer valid after a += or -=, whereas *= and /= leave them alone.
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& Tenseur3_var<V>::operator-() const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = -t[k];
  return *res;
}

template <class V>
typename V::Tenseur& Tenseur3_var<V>::operator-(const typename V::Tenseur& B) const
{
  // A difference does not commute, so it cannot be handed over to B as the sum is. The six
  // components are read through pos3 to fill nine: with 31 = 7 here and 13 = 2, 31 = 4 in B, the
  // result has 13 = 5 and 31 = 3.
  if (B.Dimension() == -3) {
    typename V::Ns* res = new typename V::Ns;
    V::Maillons::NouveauMaillon(res);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) res->t[3 * (i - 1) + j - 1] = t[pos3[i - 1][j - 1]] - B.t[3 * (i - 1) + j - 1];
    return *res;
  }
  if (B.Dimension() != 3) Message(3, Texte("::operator - ( etc.."));
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

template <class V>
void Tenseur3_var<V>::operator-=(const typename V::Tenseur& B)
{
  if (B.Dimension() == 3) {
    for (int k = 0; k < 6; ++k) t[k] -= B.t[k];
  } else if (B.Dimension() == -3) {
    if (!PasseTestSymetrie(B, 3))
      NonSymetrique(B, "erreur d'affectation, tenseur non symetrique, " + Texte("::operator -= ( etc.."));
    double s[6];
    PartieSymetrique(B, s);
    for (int k = 0; k < 6; ++k) t[k] -= s[k];
  } else {
    Message(3, Texte("::operator -= ( etc.."));
  }
  V::Maillons::Libere();
}

template <class V>
typename V::Tenseur& Tenseur3_var<V>::operator=(const typename V::Tenseur& B)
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
      std::cout << "\nWARNING ** erreur d'affectation, tenseur non symetrique, " << V::nom
                << "::operator = ( etc..";
    }
    PartieSymetrique(B, t);
  } else {
    Message(3, Texte("::operator = ( etc.."));
  }
  // Released after the copy, since the right-hand side of A = B + C is a temporary held by this
  // chain.
  V::Maillons::Libere();
  return *this;
}

template <class V>
typename V::Tenseur& Tenseur3_var<V>::operator*(const double& x) const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = t[k] * x;
  return *res;
}

template <class V>
void Tenseur3_var<V>::operator*=(const double& x)
{
  for (int k = 0; k < 6; ++k) t[k] *= x;
}

template <class V>
typename V::Tenseur& Tenseur3_var<V>::operator/(const double& x) const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = t[k] / x;
  return *res;
}

template <class V>
void Tenseur3_var<V>::operator/=(const double& x)
{
  for (int k = 0; k < 6; ++k) t[k] /= x;
}

// The vector has the variance opposite to the tensor's, and the result has the tensor's own. It is
// returned by value, so there is nothing to release.
template <class V>
typename V::Coord Tenseur3_var<V>::operator*(const typename V::CoordD& v) const
{
  if (v.Dimension() != 3) ErreurVecteur(V::nom);
  double a[9];
  LireSym(3, t, a);
  typename V::Coord r(3);
  for (int i = 0; i < 3; ++i) {
    double s = 0.;
    for (int j = 0; j < 3; ++j) s += a[i * 3 + j] * v(j + 1);
    r(i + 1) = s;
  }
  return r;
}

template <class V>
typename V::Tenseur& Tenseur3_var<V>::Prod_tensoriel(const typename V::Coord& a, const typename V::Coord& b)
{
  if (a.Dimension() != 3 || b.Dimension() != 3) {
    std::cout << "\n erreur de dimension dans les coordonnees d'entree, dim1 et dim2 =" << a.Dimension() << " " << b.Dimension() << std::endl;
    Sortie(1);
  }
  // Only equality of the two vectors leads to the symmetric class, so the caller must expect code
  // 3 or -3. With a = b = (1, 2, 3) the stored components are 1, 4, 9, 2, 6, 3.
  if (a == b) {
    typename V::Soi* res = new typename V::Soi;
    V::Maillons::NouveauMaillon(res);
    double m[9];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) m[i * 3 + j] = a(i + 1) * a(j + 1);
    EcrireSym(3, m, res->t);
    return *res;
  }
  typename V::Ns* res = new typename V::Ns;
  V::Maillons::NouveauMaillon(res);
  double m[9];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i * 3 + j] = a(i + 1) * b(j + 1);
  EcrireGen(3, m, res->t);
  return *res;
}

// A symmetric tensor times a mixed one is generally not symmetric, hence the nine-component
// result. B.t is passed as it is, being already a full matrix row by row, while this tensor has to
// be spread first.
template <class V>
typename V::Tenseur& Tenseur3_var<V>::operator*(const typename V::Mixte1& B) const
{
  if (B.Dimension() != 3) Message(3, Texte("::operator * ( etc.."));
  typename V::Ns* res = new typename V::Ns;
  V::Maillons::NouveauMaillon(res);
  double a[9];
  LireSym(3, t, a);
  Produit(3, a, B.t, res->t);
  return *res;
}

template <class V>
typename V::Mixte2& Tenseur3_var<V>::operator*(const typename V::TenseurD& B) const
{
  if (B.Dimension() != 3 && B.Dimension() != -3) Message(3, Texte("::operator * ( etc.."));
  typename V::Mixte2_3* res = new typename V::Mixte2_3;
  // The product of two opposite variances is mixed, so it goes into the chain of that mixed
  // variance and not into this tensor's.
  V::Maillons2::NouveauMaillon(res);
  double a[9], b[9];
  LireSym(3, t, a);
  if (B.Dimension() == 3) LireSym(3, B.t, b); else LireGen(3, B.t, b);
  Produit(3, a, b, res->t);
  return *res;
}

template <class V>
double Tenseur3_var<V>::Contraction_generale(const typename V::TenseurD& B) const
{
  if (B.Dimension() != 3 && B.Dimension() != -3) Message(3, Texte("::operator && ( etc.."));
  // Spreading to nine components makes the off-diagonal terms count twice, as they must: two
  // tensors whose sole stored component is 21 = 1 contract to 2, where a sum over the six
  // positions would give 1.
  double a[9], b[9];
  LireSym(3, t, a);
  if (B.Dimension() == 3) LireSym(3, B.t, b); else LireGen(3, B.t, b);
  return TraceProduit(3, a, b);
}

template <class V>
bool Tenseur3_var<V>::operator==(const typename V::Tenseur& B) const
{
  // With nine components on the other side, B's own operator makes the comparison. Between two
  // tensors of code 3 it is exact, without tolerance.
  if (B.Dimension() == -3) return B == *this;
  if (B.Dimension() != 3) Message(3, Texte("::operator == ( etc.."));
  for (int k = 0; k < 6; ++k)
    if (!(t[k] == B.t[k])) return false;
  return true;
}

template <class V>
bool Tenseur3_var<V>::operator!=(const typename V::Tenseur& B) const
{
  if (B.Dimension() != 3 && B.Dimension() != -3) Message(3, Texte("::operator != ( etc.."));
  return !(*this == B);
}

template <class V>
double Tenseur3_var<V>::Det() const
{
  // first row, with 21 = 12, 31 = 13, 32 = 23
  const double A11 = t[0], A22 = t[1], A33 = t[2], A21 = t[3], A32 = t[4], A31 = t[5];
  // Expansion along the first row. With 11 = 2, 22 = 3, 33 = 4, 21 = 1 and zeros elsewhere: 2 * 12
  // = 24, minus 1 * 4, plus 0, gives 20.
  double d = 0.;
  d += A11 * (A33 * A22 - A32 * A32);
  d -= A21 * (A33 * A21 - A31 * A32);
  d += A31 * (A32 * A21 - A22 * A31);
  return d;
}

// Allocates and registers a temporary, then leaves the computation to Inverse_vers, which can also
// be given a tensor the caller owns and then adds nothing to the chain.
template <class V>
typename V::TenseurD& Tenseur3_var<V>::Inverse() const
{
  typename V::Duale* res = new typename V::Duale;
  V::MaillonsD::NouveauMaillon(res);
  Inverse_vers(*res);
  return *res;
}

// The inverse has the opposite variance, so it is an object of another class with its own block,
// and t can still be read while res->t is being filled.
template <class V>
void Tenseur3_var<V>::Inverse_vers(typename V::Duale& inverse) const
{
  typename V::Duale* res = &inverse;
  const Enum_type_resolution_matri methode = MethodeInversion();
  if (methode == CRAMER) {
    // Settled at compile time for each variance: the branch not taken is not instantiated.
    // InverseSym3 reports an unusable matrix by returning false, while the other branch tests the
    // determinant itself.
    if constexpr (V::inverse_sym3) {
      if (!InverseSym3(t, res->t)) ErreurDeterminant(Texte("::Inverse() \n"));
    } else {
      const double det = Det();
      if (DeterminantNul(det, MaxiAbs(t, 6), 3)) ErreurDeterminant(Texte("::Inverse() \n"));
      const double q = 1. / det;
      const double A11 = t[0], A22 = t[1], A33 = t[2], A21 = t[3], A32 = t[4], A31 = t[5];
      // The inverse is symmetric too, so six cofactors are enough. With 11 = 2, 22 = 3, 33 = 4, 21
      // = 1 and zeros elsewhere, det = 20 and q = 0.05: the inverse has 11 = 12q = 0.6, 21 = -4q =
      // -0.2, 22 = 8q = 0.4 and 33 = 5q = 0.25.
      res->t[0] = (A33 * A22 - A32 * A32) * q;
      res->t[3] = (A32 * A31 - A33 * A21) * q;
      res->t[5] = (A32 * A21 - A22 * A31) * q;
      res->t[1] = (A33 * A11 - A31 * A31) * q;
      res->t[4] = (A31 * A21 - A11 * A32) * q;
      res->t[2] = (A22 * A11 - A21 * A21) * q;
    }
  } else if (methode == LU_EQUILIBRE) {
    // The inversion overwrites its block, so it works on a copy in the result. Det() and MaxiAbs
    // below therefore still judge the original components.
    for (int k = 0; k < 6; ++k) res->t[k] = t[k];
    Util::Inverse_mat3x3(res->bloc);
    // the pivots are judged against their own rows: a nearly singular tensor can pass
    if (!ToutFini(res->t, 6) || DeterminantNul(Det(), MaxiAbs(t, 6), 3)) {
      ErreurDeterminant(Texte("::Inverse() \n"));
    }
  } else {
    ErreurMethodeInversion(methode, Texte("::Inverse() \n"));
  }
}

// The code of B tells its class and so which cast is valid. With plusZero false, components absent
// from B keep their values. Codes 3 and -3 follow operator=, with its symmetry warning and its
// release of the chain.
template <class V>
void Tenseur3_var<V>::Affectation_trans_dimension(const typename V::Tenseur& B, bool plusZero)
{
  switch (B.Dimension()) {
    case 1:
      if (plusZero) Inita(0.);
      t[0] = B.t[0];
      break;
    case 2: Affectation_2D_a_3D(static_cast<const typename V::Tenseur2&>(B), plusZero); break;
    case -2: {
      // A non-symmetric 2D tensor is first turned into the symmetric 2D class, because
      // Affectation_2D_a_3D reads three stored components by position.
      typename V::Tenseur2 local(B);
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
      Message(3, "erreur d'affectation, " + Texte("::Affectation_trans_dimension( const ") + V::nom_base +
                     " & B, ..");
  }
}

// A symmetric tensor is its own transpose, so a copy is enough. It is a separate temporary, and
// changing it does not touch this tensor.
template <class V>
typename V::Tenseur& Tenseur3_var<V>::Transpose() const
{
  typename V::Soi* res = new typename V::Soi(static_cast<const typename V::Soi&>(*this));
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V>
double Tenseur3_var<V>::MaxiComposante() const { return MaxiAbs(t, 6); }

// The numbers are copied unchanged and only the variance differs. No metric enters, which amounts
// to an orthonormal basis; the same holds for the two changes of a single index below.
template <class V>
typename V::TenseurD& Tenseur3_var<V>::Change2Indices() const
{
  typename V::Duale* res = new typename V::Duale;
  V::MaillonsD::NouveauMaillon(res);
  for (int k = 0; k < 6; ++k) res->t[k] = t[k];
  return *res;
}

template <class V>
typename V::Mixte1& Tenseur3_var<V>::ChangePremierIndice() const
{
  typename V::Mixte1_3* res = new typename V::Mixte1_3;
  V::Maillons1::NouveauMaillon(res);
  // The mixed tensor stores nine components row by row, so the full matrix can be written straight
  // into its block.
  LireSym(3, t, res->t);
  return *res;
}

template <class V>
typename V::Mixte2& Tenseur3_var<V>::ChangeDernierIndice() const
{
  typename V::Mixte2_3* res = new typename V::Mixte2_3;
  V::Maillons2::NouveauMaillon(res);
  LireSym(3, t, res->t);
  return *res;
}

template <class V>
double& Tenseur3_var<V>::Coor(int i, int j)
{
  if (i < 1 || i > 3 || j < 1 || j > 3) ErreurIndice(i, j, Texte("::Coor(int,int ) \n"));
  // One stored value serves both (i,j) and (j,i): writing through Coor(1, 3) also changes
  // component (3,1).
  return t[pos3[i - 1][j - 1]];
}

template <class V>
double Tenseur3_var<V>::operator()(int i, int j) const
{
  if (i < 1 || i > 3 || j < 1 || j > 3) ErreurIndice(i, j, Texte("::OPERATOR() (int,int ) \n"));
  return t[pos3[i - 1][j - 1]];
}

template <class V>
void Tenseur3_var<V>::Lecture(std::istream& entree)
{
  LitEntete(entree, V::nom);
  // Six values are expected in stored order, 11, 22, 33, 21, 32, 31, the order in which Ecriture
  // writes them.
  LitComposantes(entree, t, 6, V::nom);
}

template <class V>
void Tenseur3_var<V>::Ecriture(std::ostream& sort) const
{
  sort << V::entete;
  for (int k = 0; k < 6; ++k) sort << std::setprecision(ParaGlob::NbdigdoCA()) << t[k] << " ";
}

template <class V>
void Tenseur3_var<V>::Affectation_2D_a_3D(const typename V::Tenseur2& B, bool plusZero)
{
  t[0] = B.t[0];
  t[1] = B.t[1];
  // The third component of the 2D tensor is 21, which belongs in position 3 here; position 2 is
  // 33. When plusZero is set, 33, 32 and 31 become zero.
  t[3] = B.t[2];
  if (plusZero) t[2] = t[4] = t[5] = 0.;
}

template <class V>
const ChangementIndex& Tenseur3_var<V>::cdex()
{
  // Names the lower-triangle pair of each stored position, in step with pos3: the sixth is (3,1),
  // and pos3[2][0] is 5.
  static const int ii[6] = {1, 2, 3, 2, 3, 3};
  static const int jj[6] = {1, 2, 3, 1, 2, 1};
  static const ChangementIndex* c = new ChangementIndex(6, 3, ii, jj);
  return *c;
}

template <class V>
int Tenseur3_var<V>::idx_i(int n) { return cdex().idx_i(n); }
template <class V>
int Tenseur3_var<V>::idx_j(int n) { return cdex().idx_j(n); }

template <class V>
std::ostream& Tenseur3_var<V>::Ecrit(std::ostream& sort, const typename V::Soi& A)
{
  A.Ecriture(sort);
  return sort;
}

template <class V>
std::istream& Tenseur3_var<V>::Lit(std::istream& entree, typename V::Soi& A)
{
  if (A.Dimension() != 3)
    A.Message(3, std::string("operator >> (istream & entree, ") + V::nom + " & A)");
  A.Lecture(entree);
  return entree;
}

// The template's bodies are compiled here for these two variances, which requires the concrete
// tensor classes included above to be complete.
template class Tenseur3_var<Tenseur3_var_BB>;
template class Tenseur3_var<Tenseur3_var_HH>;

// Neither destructor adds work of its own: the base destructor gives the block back to the pool.
Tenseur3BB::~Tenseur3BB() = default;
Tenseur3HH::~Tenseur3HH() = default;

std::ostream& operator<<(std::ostream& sort, const Tenseur3BB& A) { return Tenseur3BB::Ecrit(sort, A); }
std::istream& operator>>(std::istream& entree, Tenseur3BB& A) { return Tenseur3BB::Lit(entree, A); }
std::ostream& operator<<(std::ostream& sort, const Tenseur3HH& A) { return Tenseur3HH::Ecrit(sort, A); }
std::istream& operator>>(std::istream& entree, Tenseur3HH& A) { return Tenseur3HH::Lit(entree, A); }
