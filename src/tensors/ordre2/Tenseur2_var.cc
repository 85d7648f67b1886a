/*
 * Computes with symmetric 2 x 2 tensors held as three numbers, one body serving both variances.
 * Operators that return a tensor allocate it, register it in the list of the result's variance and
 * return a reference, so expressions chain without the caller deleting anything. Assignment closes
 * the cycle: it copies its argument, then releases the temporaries of its own variance. Arguments
 * are sorted by their dimension code, where -2 means four separate components 11, 22, 21, 12;
 * results that may lose symmetry move to such a four-slot class. Products and vector operations
 * expand the slots into full row-by-row arrays first.
 */
#include "geometry/Util.h"
#include "tensors/ordre2/Tenseur2_var.h"

#include <iomanip>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/CoordonneeH.h"
#include "geometry/CoordonneeB.h"
#include "geometry/ErrInverseSinguliere.h"
#include "geometry/Sqr.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/Tenseur_ns2BB.h"
#include "tensors/ordre2/Tenseur_ns2HH.h"
#include "tensors/ordre2/TenseurOutils.h"

using namespace TenseurOutils;

template <class V>
std::string Tenseur2_var<V>::Texte(const char* suite)
{
  return std::string(V::nom) + suite;
}

// Compares 21 with 12 relative to the largest component, so the verdict does not depend on the
// scale of the tensor. A tensor whose largest component is below ConstMath::petit counts as
// symmetric whatever its slots hold.
template <class V>
bool Tenseur2_var<V>::NonSymetrique(const typename V::Tenseur& B)
{
  const double m = B.MaxiComposante();
  return diffpourcent(B(2, 1), B(1, 2), m, ConstMath::unpeupetit) && Dabs(m) >= ConstMath::petit;
}

// The variance chooses the report at compile time: BB writes the tensor and throws here, HH hands
// over to ErreurDeterminant. Inverse relies on this call not returning, since nothing after it
// handles a null determinant.
template <class V>
void Tenseur2_var<V>::DeterminantNulInverse() const
{
  if constexpr (V::ecrit_si_determinant_nul) {
    std::cout << "\nErreur : le determinant du tenseur est nul !\n" << V::nom << "::Inverse() \n";
    Ecriture(std::cout);
    throw ErrInverseSinguliere();
  } else {
    ErreurDeterminant(Texte("::Inverse() \n"));
  }
}

// Takes the block that the destructor gives back. t is only a shortcut to bloc->val, so the two
// must change together. The constructors that delegate here already own a valid block when their
// bodies run.
template <class V>
Tenseur2_var<V>::Tenseur2_var() : bloc(NouveauBloc(listdouble3()))
{
  dimension = 2;
  t = bloc->val;
}

template <class V>
Tenseur2_var<V>::Tenseur2_var(double x) : Tenseur2_var() { t[0] = t[1] = t[2] = x; }

template <class V>
Tenseur2_var<V>::Tenseur2_var(double x11, double x22, double x12) : Tenseur2_var()
{
  t[0] = x11; t[1] = x22; t[2] = x12;
}

// Does not delegate to the default constructor, because the code of B has to be accepted before a
// block is taken.
template <class V>
Tenseur2_var<V>::Tenseur2_var(const typename V::Tenseur& B) : V::Tenseur()
{
  dimension = 2;
  // Checked before the block is taken, so that a stop leaves the pool as it was.
  if (B.Dimension() != 2 && B.Dimension() != -2) {
    std::cout << "\n erreur constructeur de copie: " << V::nom << " (const  " << V::nom_base << " & B)" << " B= ";
    B.Ecriture(std::cout);
    Message(2, Texte("::") + V::nom + "( etc..");
  }
  bloc = NouveauBloc(listdouble3());
  t = bloc->val;
  if (B.Dimension() == 2) {
    t[0] = B.t[0]; t[1] = B.t[1]; t[2] = B.t[2];
    return;
  }
  // The impression level governs the warning only; the symmetrisation below takes place in either
  // case.
  if (NonSymetrique(B) && NiveauImpression() > 5) {
    std::cout << "\n constructeur de copie tenseur" << V::var << " ";
    B.Ecriture(std::cout);
    std::cout << " erreur, tenseur non symetrique, on symetrise, " << "\n " << V::nom << "::" << V::nom << "( etc..";
  }
  // The shared slot receives the mean of 21 and 12: with 4 and 6 it becomes 5. The antisymmetric
  // part is lost.
  t[0] = B.t[0]; t[1] = B.t[1]; t[2] = (B.t[2] + B.t[3]) * 0.5;
}

// A member-by-member copy would leave two tensors on one block, which would then be given back
// twice.
template <class V>
Tenseur2_var<V>::Tenseur2_var(const Tenseur2_var& B) : Tenseur2_var()
{
  t[0] = B.t[0]; t[1] = B.t[1]; t[2] = B.t[2];
}

template <class V>
Tenseur2_var<V>::~Tenseur2_var() { RendBloc(listdouble3(), bloc); }

template <class V>
Tenseur2_var<V>& Tenseur2_var<V>::operator=(const Tenseur2_var& B)
{
  // The cast selects the overload taking the base class; without it this operator would call
  // itself endlessly.
  operator=(static_cast<const typename V::Tenseur&>(B));
  return *this;
}

template <class V>
void Tenseur2_var<V>::Inita(double x) { t[0] = t[1] = t[2] = x; }

template <class V>
typename V::Tenseur& Tenseur2_var<V>::operator+(const typename V::Tenseur& B) const
{
  // A sum with four separate components does not fit in three slots. Addition commutes, so the
  // operator of B does the work and picks the result class.
  if (B.Dimension() == -2) return B + *this;
  if (B.Dimension() != 2) Message(2, Texte("::operator + ( etc.."));
  typename V::Soi* res = new typename V::Soi;
  // From here the list owns the temporary. A reference kept beyond the next release of this
  // variance dangles.
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 3; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

// Works in place, so code -2 is refused: its 21 and 12 could not both be kept. No temporary is
// created or released.
template <class V>
void Tenseur2_var<V>::operator+=(const typename V::Tenseur& B)
{
  if (B.Dimension() != 2) Message(2, Texte("::operator += ( etc.."));
  for (int k = 0; k < 3; ++k) t[k] += B.t[k];
}

template <class V>
typename V::Tenseur& Tenseur2_var<V>::operator-() const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 3; ++k) res->t[k] = -t[k];
  return *res;
}

// Subtraction does not commute, so the code -2 case cannot be passed to B as in operator+ and is
// built here. The shared slot serves twice: with 12 = 5 here and 21 = 1, 12 = 3 in B, the result
// has 21 = 4 and 12 = 2.
template <class V>
typename V::Tenseur& Tenseur2_var<V>::operator-(const typename V::Tenseur& B) const
{
  if (B.Dimension() == -2) {
    typename V::Ns* res = new typename V::Ns;
    V::Maillons::NouveauMaillon(res);
    res->t[0] = t[0] - B.t[0];
    res->t[1] = t[1] - B.t[1];
    res->t[2] = t[2] - B.t[2];
    res->t[3] = t[2] - B.t[3];
    return *res;
  }
  if (B.Dimension() != 2) Message(2, Texte("::operator - ( etc.."));
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 3; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

template <class V>
void Tenseur2_var<V>::operator-=(const typename V::Tenseur& B)
{
  if (B.Dimension() != 2) Message(2, Texte("::operator -= ( etc.."));
  for (int k = 0; k < 3; ++k) t[k] -= B.t[k];
}

template <class V>
typename V::Tenseur& Tenseur2_var<V>::operator=(const typename V::Tenseur& B)
{
  if (B.Dimension() == 2) {
    t[0] = B.t[0]; t[1] = B.t[1]; t[2] = B.t[2];
  } else if (B.Dimension() == -2) {
    if (NonSymetrique(B) && NiveauImpression() > 5) {
      std::cout << "\n tenseur = ";
      B.Ecriture(std::cout);
      std::cout << " erreur d'affectation, tenseur non symetrique, on symetrise, "
                << "\n " << V::nom << "::operator = ( etc..";
    }
    t[0] = B.t[0]; t[1] = B.t[1]; t[2] = (B.t[2] + B.t[3]) * 0.5;
  } else {
    Message(2, Texte("::operator = ( etc.."));
  }
  // Must stay after the copy, since B is often itself a temporary of this list. It also ends the
  // life of the other temporaries of this variance, so a reference held across an assignment is no
  // longer usable.
  V::Maillons::Libere();
  return *this;
}

template <class V>
typename V::Tenseur& Tenseur2_var<V>::operator*(const double& x) const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 3; ++k) res->t[k] = t[k] * x;
  return *res;
}

template <class V>
void Tenseur2_var<V>::operator*=(const double& x)
{
  for (int k = 0; k < 3; ++k) t[k] *= x;
}

template <class V>
typename V::Tenseur& Tenseur2_var<V>::operator/(const double& x) const
{
  typename V::Soi* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 3; ++k) res->t[k] = t[k] / x;
  return *res;
}

template <class V>
void Tenseur2_var<V>::operator/=(const double& x)
{
  for (int k = 0; k < 3; ++k) t[k] /= x;
}

// The three slots are expanded to a full array a, where A(i,j) sits at a[(i-1)*2 + j-1];
// coordinates are numbered from 1, hence the shifts. The result is returned by value and joins no
// list.
template <class V>
typename V::Coord Tenseur2_var<V>::operator*(const typename V::CoordD& v) const
{
  if (v.Dimension() != 2) ErreurVecteur(V::nom);
  double a[4];
  LireSym(2, t, a);
  typename V::Coord r(2);
  for (int i = 0; i < 2; ++i) {
    double s = 0.;
    for (int j = 0; j < 2; ++j) s += a[i * 2 + j] * v(j + 1);
    r(i + 1) = s;
  }
  return r;
}

template <class V>
typename V::Tenseur& Tenseur2_var<V>::Prod_tensoriel(const typename V::Coord& a, const typename V::Coord& b)
{
  if (a.Dimension() != 2 || b.Dimension() != 2) {
    std::cout << "\n erreur de dimension dans les coordonnees d'entree, dim1 et dim2 =" << a.Dimension() << " " << b.Dimension() << "\n " << V::nom << "::Prod_tensoriel( etc.." << std::endl;
    Sortie(1);
  }
  // Equal vectors give a symmetric product, which three slots hold: a = (1, 2) gives 11 = 1, 22 =
  // 4, 12 = 2. With b = (3, 4) instead, 21 = 6 and 12 = 4 differ and the four-slot class is
  // needed.
  if (a == b) {
    typename V::Soi* res = new typename V::Soi;
    V::Maillons::NouveauMaillon(res);
    double m[4];
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) m[i * 2 + j] = a(i + 1) * a(j + 1);
    EcrireSym(2, m, res->t);
    return *res;
  }
  typename V::Ns* res = new typename V::Ns;
  V::Maillons::NouveauMaillon(res);
  double m[4];
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) m[i * 2 + j] = a(i + 1) * b(j + 1);
  EcrireGen(2, m, res->t);
  return *res;
}

// The class of the result depends on the values, so callers must not assume a twin. With A = (11:
// 1, 22: 2, 12: 0) and B = (11: 1, 22: 1, 21: 0, 12: 1), C12 = 1 while C21 = 0, and the four-slot
// tensor is returned.
template <class V>
typename V::Tenseur& Tenseur2_var<V>::operator*(const typename V::Mixte1& B) const
{
  if (B.Dimension() != 2) Message(2, Texte("::operator * ( etc.."));
  const double A11 = t[0], A22 = t[1], A12 = t[2];
  const double B11 = B.t[0], B22 = B.t[1], B21 = B.t[2], B12 = B.t[3];
  const double C11 = A11 * B11 + A12 * B21, C22 = A12 * B12 + A22 * B22;
  const double C21 = A12 * B11 + A22 * B21, C12 = A11 * B12 + A12 * B22;
  typename V::Soi* res = new typename V::Soi(C11, C22, C21);
  V::Maillons::NouveauMaillon(res);
  // When 12 and 21 agree within difftrespetit, the twin is returned and its shared slot holds C21;
  // the tiny gap is dropped.
  if (!difftrespetit(C12, C21)) return *res;
  typename V::Ns* ns = new typename V::Ns(C11, C22, C21, C12);
  V::Maillons::NouveauMaillon(ns);
  return *ns;
}

// The product of two symmetric tensors is in general not symmetric, so the result has four
// components even when B has code 2. It is registered in the list of the mixed variance, which an
// assignment of this variance does not release.
template <class V>
typename V::Mixte2& Tenseur2_var<V>::operator*(const typename V::TenseurD& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, Texte("::operator * ( etc.."));
  typename V::Mixte2_n* res = new typename V::Mixte2_n;
  V::Maillons2::NouveauMaillon(res);
  double a[4], b[4], c[4];
  LireSym(2, t, a);
  if (B.Dimension() == 2) LireSym(2, B.t, b); else LireGen(2, B.t, b);
  Produit(2, a, b, c);
  EcrireGen(2, c, res->t);
  return *res;
}

// Sums over all four index pairs, so the off-diagonal slot counts twice: (1, 2, 3) with (4, 5, 6)
// gives 4 + 10 + 18 + 18 = 50.
template <class V>
double Tenseur2_var<V>::operator&&(const typename V::TenseurD& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, Texte("::operator && ( etc.."));
  const double B21 = B.t[2], B12 = (B.Dimension() == 2) ? B.t[2] : B.t[3];
  return t[0] * B.t[0] + t[1] * B.t[1] + t[2] * B21 + t[2] * B12;
}

// The first three slots are compared exactly, slot 2 being 21 in a code -2 tensor. Tolerance
// applies only between the 21 and 12 of B. A NaN component makes the result false, even against
// the tensor itself.
template <class V>
bool Tenseur2_var<V>::operator==(const typename V::Tenseur& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, Texte("::operator == ( etc.."));
  for (int k = 0; k < 3; ++k)
    if (!(t[k] == B.t[k])) return false;
  if (B.Dimension() == -2 && difftrespetit(B.t[2], B.t[3])) return false;
  return true;
}

template <class V>
bool Tenseur2_var<V>::operator!=(const typename V::Tenseur& B) const
{
  // Tested here as well so that the message names this operator rather than operator==.
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, Texte("::operator != ( etc.."));
  return !(*this == B);
}

template <class V>
double Tenseur2_var<V>::Det() const { return t[0] * t[1] - t[2] * t[2]; }

template <class V>
typename V::TenseurD& Tenseur2_var<V>::Inverse() const
{
  typename V::Duale* res = new typename V::Duale;
  // Registered before any test, so the list still owns the result when a null determinant throws.
  // The list is that of the dual variance.
  V::MaillonsD::NouveauMaillon(res);
  const Enum_type_resolution_matri methode = MethodeInversion();
  if (methode == CRAMER) {
    // Worked case: (2, 3, 1) has det = 6 - 1 = 5, and the inverse is 11 = 0.6, 22 = 0.4, 12 =
    // -0.2.
    const double det = t[0] * t[1] - t[2] * t[2];
    if (DeterminantNul(det, MaxiAbs(t, 3), 2)) DeterminantNulInverse();
    res->t[0] = t[1] / det;
    res->t[2] = -t[2] / det;
    res->t[1] = t[0] / det;
  } else if (methode == LU_EQUILIBRE) {
    // The inversion works in place on the block of the result, so the components are copied there
    // first. This tensor stays unchanged, which lets Det() below still judge the original.
    for (int k = 0; k < 3; ++k) res->t[k] = t[k];
    Util::Inverse_mat2x2(res->bloc);
    // the pivots are judged against their own rows: a nearly singular tensor can pass
    if (!ToutFini(res->t, 3) || DeterminantNul(Det(), MaxiAbs(t, 3), 2)) {
      DeterminantNulInverse();
    }
  } else {
    ErreurMethodeInversion(methode, Texte("::Inverse() \n"));
  }
  return *res;
}

// Only codes 2 and -2 go through operator= and so release the temporaries of this variance; the
// other accepted codes leave them alive.
template <class V>
void Tenseur2_var<V>::Affectation_trans_dimension(const typename V::Tenseur& B, bool plusZero)
{
  switch (B.Dimension()) {
    case 1:
      // Comes before the copy of 11, which it would otherwise erase. Without plusZero, 22 and 12
      // keep their former values.
      if (plusZero) Inita(0.);
      t[0] = B.t[0];
      break;
    case 2:
    case -2: operator=(B); break;
    case 3: Affectation_3D_a_2D(static_cast<const typename V::Tenseur3&>(B)); break;
    case -3: {
      // A code -3 tensor lacks the slot order that Affectation_3D_a_2D reads, so it is first
      // converted to a local three-dimensional tensor, destroyed at the end of the block.
      typename V::Tenseur3 local(B);
      Affectation_3D_a_2D(local);
      break;
    }
    default:
      std::cout << "\n this= ";
      Ecriture(std::cout);
      std::cout << " B= ";
      B.Ecriture(std::cout);
      Message(3, "erreur d'affectation, " + Texte("::Affectation_trans_dimension( const ") + V::nom_base + " & B, ..");
  }
}

// A symmetric tensor is its own transpose, so a copy is enough. The cast requires the object to be
// a real twin, not a bare Tenseur2_var.
template <class V>
typename V::Tenseur& Tenseur2_var<V>::Transpose() const
{
  typename V::Soi* res = new typename V::Soi(static_cast<const typename V::Soi&>(*this));
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V>
double Tenseur2_var<V>::MaxiComposante() const { return MaxiAbs(t, 3); }

// The components pass unchanged to the dual variance, as a change of indices does when the metric
// is the identity. The two methods below do the same towards the mixed variances, writing the
// shared slot as both 21 and 12.
template <class V>
typename V::TenseurD& Tenseur2_var<V>::Change2Indices() const
{
  typename V::Duale* res = new typename V::Duale(t[0], t[1], t[2]);
  V::MaillonsD::NouveauMaillon(res);
  return *res;
}

template <class V>
typename V::Mixte1& Tenseur2_var<V>::ChangePremierIndice() const
{
  typename V::Mixte1_n* res = new typename V::Mixte1_n(t[0], t[1], t[2], t[2]);
  V::Maillons1::NouveauMaillon(res);
  return *res;
}

template <class V>
typename V::Mixte2& Tenseur2_var<V>::ChangeDernierIndice() const
{
  typename V::Mixte2_n* res = new typename V::Mixte2_n(t[0], t[1], t[2], t[2]);
  V::Maillons2::NouveauMaillon(res);
  return *res;
}

// Returns a reference into the block, so writing to (1,2) also changes (2,1). The diagonal index i
// maps to slot i - 1.
template <class V>
double& Tenseur2_var<V>::Coor(int i, int j)
{
  if (i < 1 || i > 2 || j < 1 || j > 2) ErreurIndice(i, j, std::string(V::nom_base) + "::Coor(int,int ) \n");
  return (i == j) ? t[i - 1] : t[2];
}

template <class V>
double Tenseur2_var<V>::operator()(int i, int j) const
{
  if (i < 1 || i > 2 || j < 1 || j > 2)
    ErreurIndice(i, j, V::texte_indice);
  return (i == j) ? t[i - 1] : t[2];
}

// Expects what Ecriture writes: the class name, then 11, 22, 12. The order must remain the same in
// both methods.
template <class V>
void Tenseur2_var<V>::Lecture(std::istream& entree)
{
  LitEntete(entree, V::nom);
  LitComposantes(entree, t, 3, V::nom);
}

template <class V>
void Tenseur2_var<V>::Ecriture(std::ostream& sort) const
{
  sort << V::entete;
  // setprecision persists, so the stream keeps this precision after the call.
  for (int k = 0; k < 3; ++k) sort << std::setprecision(ParaGlob::NbdigdoCA()) << t[k] << " ";
}

template <class V>
void Tenseur2_var<V>::Affectation_3D_a_2D(const typename V::Tenseur3& B)
{
  // Slots 0, 1 and 3 of the 3D storage are 11, 22 and 21; components involving the third direction
  // are dropped.
  t[0] = B.t[0];
  t[1] = B.t[1];
  t[2] = B.t[3];
}

template <class V>
const ChangementIndex& Tenseur2_var<V>::cdex()
{
  // Read by columns: positions 1, 2, 3 are (1,1), (2,2), (1,2). These tables must follow the
  // storage order used everywhere else in the class.
  static const int ii[3] = {1, 2, 1};
  static const int jj[3] = {1, 2, 2};
  static const ChangementIndex* c = new ChangementIndex(3, 2, ii, jj);
  return *c;
}

template <class V>
int Tenseur2_var<V>::idx_i(int n) { return cdex().idx_i(n); }
template <class V>
int Tenseur2_var<V>::idx_j(int n) { return cdex().idx_j(n); }

template <class V>
std::ostream& Tenseur2_var<V>::Ecrit(std::ostream& sort, const typename V::Soi& A)
{
  A.Ecriture(sort);
  return sort;
}

template <class V>
std::istream& Tenseur2_var<V>::Lit(std::istream& entree, typename V::Soi& A)
{
  // The dimension is checked before anything is read from the stream.
  if (A.Dimension() != 2)
    A.Message(2, std::string("operator >> (istream & entree, ") + V::nom + " & A)");
  A.Lecture(entree);
  return entree;
}

// The member bodies are visible only here, so both variances are instantiated here, after the last
// definition. A further variance would need its own line.
template class Tenseur2_var<Tenseur2_var_BB>;
template class Tenseur2_var<Tenseur2_var_HH>;

// Nothing to release at this level: the base destructor, which runs next, gives the block back.
Tenseur2BB::~Tenseur2BB() = default;
Tenseur2HH::~Tenseur2HH() = default;

std::ostream& operator<<(std::ostream& sort, const Tenseur2BB& A) { return Tenseur2BB::Ecrit(sort, A); }
std::istream& operator>>(std::istream& entree, Tenseur2BB& A) { return Tenseur2BB::Lit(entree, A); }
std::ostream& operator<<(std::ostream& sort, const Tenseur2HH& A) { return Tenseur2HH::Ecrit(sort, A); }
std::istream& operator>>(std::istream& entree, Tenseur2HH& A) { return Tenseur2HH::Lit(entree, A); }
