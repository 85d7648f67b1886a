/*
 * Implements mixed 2x2 tensors once for both variances, BH and HB, with the Var parameter
 * supplying the related types, result lists and message texts. Four doubles are stored in the
 * order 11, 22, 21, 12, in a block taken from a pool; the methods depend on that order throughout.
 * Results returned by reference are allocated and registered with a Maillons list, and assignment
 * calls Libere() on the list of its own variance once its operand is read. For eigenvalues, both
 * ValPropre overloads go through CalculValPropres, while the matrix overload and VecteursPropres
 * share VecteurPropre1. The cas code then tells callers whether the values are distinct, equal or
 * failed.
 */
#include "tensors/ordre2/Tenseur2_mixte_var.h"

#include <cmath>
#include <iomanip>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "Resolin/Mat_pleine.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "numerics/Algo_zero.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Sqr.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "geometry/Util.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HB.h"
#include "tensors/ordre2/Tenseur_ns2BB.h"
#include "tensors/ordre2/Tenseur_ns2HH.h"
#include "tensors/ordre2/TenseurOutils.h"

using namespace TenseurOutils;

template <class Var>
Tenseur2_mixte_var<Var>::Tenseur2_mixte_var(double x) : Tenseur2_mixte_var()
{
  for (int k = 0; k < 4; ++k) t[k] = x;
}

// Note the argument order: 21 comes before 12, as in storage. Passing (1, 4, 3, 2) describes the
// matrix with rows (1, 2) and (3, 4), which the examples below call M.
template <class Var>
Tenseur2_mixte_var<Var>::Tenseur2_mixte_var(double x11, double x22, double x21, double x12)
  : Tenseur2_mixte_var()
{
  t[0] = x11; t[1] = x22; t[2] = x21; t[3] = x12;
}

// Unlike the symmetric tensors, a mixed one has the single code 2, so there is no -2 case to
// convert.
template <class Var>
Tenseur2_mixte_var<Var>::Tenseur2_mixte_var(const TV& B) : TV()
{
  dimension = 2;
  // Checked before the block is taken, so that a stop leaves the pool as it was.
  if (B.Dimension() != 2) Message(2, Nom("::") + Var::nom + "( etc..");
  bloc = NouveauBloc(listdouble4());
  t = bloc->val;
  for (int k = 0; k < 4; ++k) t[k] = B.t[k];
}

template <class Var>
Tenseur2_mixte_var<Var>::Tenseur2_mixte_var(const Tenseur2_mixte_var& B) : Tenseur2_mixte_var()
{
  for (int k = 0; k < 4; ++k) t[k] = B.t[k];
}

// Keeps assignment to a copy of the four values: the implicit operator would copy bloc and t,
// leaving two tensors on one block.
template <class Var>
Tenseur2_mixte_var<Var>& Tenseur2_mixte_var<Var>::operator=(const Tenseur2_mixte_var& B)
{
  operator=(static_cast<const TV&>(B));
  return *this;
}

template <class Var>
void Tenseur2_mixte_var<Var>::Inita(double x)
{
  for (int k = 0; k < 4; ++k) t[k] = x;
}

template <class Var>
typename Var::Tenseur& Tenseur2_mixte_var<Var>::operator+(const TV& B) const
{
  if (B.Dimension() != 2) Message(2, Nom("::operator + ( etc.."));
  Soi* res = new Soi;
  Var::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 4; ++k) res->t[k] = t[k] + B.t[k];
  return *res;
}

template <class Var>
void Tenseur2_mixte_var<Var>::operator+=(const TV& B)
{
  if (B.Dimension() != 2) Message(2, Nom("::operator += ( etc.."));
  for (int k = 0; k < 4; ++k) t[k] += B.t[k];
}

template <class Var>
typename Var::Tenseur& Tenseur2_mixte_var<Var>::operator-(const TV& B) const
{
  if (B.Dimension() != 2) Message(2, Var::message_moins);
  Soi* res = new Soi;
  Var::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 4; ++k) res->t[k] = t[k] - B.t[k];
  return *res;
}

template <class Var>
typename Var::Tenseur& Tenseur2_mixte_var<Var>::operator-() const
{
  Soi* res = new Soi;
  Var::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 4; ++k) res->t[k] = -t[k];
  return *res;
}

template <class Var>
void Tenseur2_mixte_var<Var>::operator-=(const TV& B)
{
  if (B.Dimension() != 2) Message(2, Nom("::operator -= ( etc.."));
  for (int k = 0; k < 4; ++k) t[k] -= B.t[k];
}

template <class Var>
typename Var::Tenseur& Tenseur2_mixte_var<Var>::operator=(const TV& B)
{
  if (B.Dimension() != 2) Message(2, Nom("::operator = ( etc.."));
  for (int k = 0; k < 4; ++k) t[k] = B.t[k];
  // Comes after the copy because B may be a result held by this very list.
  Var::Maillons::Libere();
  return *this;
}

template <class Var>
typename Var::Tenseur& Tenseur2_mixte_var<Var>::operator*(const double& x) const
{
  Soi* res = new Soi;
  Var::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 4; ++k) res->t[k] = t[k] * x;
  return *res;
}

template <class Var>
void Tenseur2_mixte_var<Var>::operator*=(const double& x)
{
  for (int k = 0; k < 4; ++k) t[k] *= x;
}

// No test on x: a zero divisor yields infinities or NaN under IEEE arithmetic.
template <class Var>
typename Var::Tenseur& Tenseur2_mixte_var<Var>::operator/(const double& x) const
{
  Soi* res = new Soi;
  Var::Maillons::NouveauMaillon(res);
  for (int k = 0; k < 4; ++k) res->t[k] = t[k] / x;
  return *res;
}

template <class Var>
void Tenseur2_mixte_var<Var>::operator/=(const double& x)
{
  for (int k = 0; k < 4; ++k) t[k] /= x;
}

// Product with a tensor whose two indices have the same variance. The result uses the four-value
// type even for a symmetric B, because the product is not symmetric in general.
template <class Var>
typename Var::Pur& Tenseur2_mixte_var<Var>::operator*(const typename Var::Pur& B) const
{
  if (B.Dimension() != 2 && B.Dimension() != -2) Message(2, Nom("::operator * ( etc.."));
  auto* res = new typename Var::Pur_ns;
  Var::Maillons_pur::NouveauMaillon(res);
  const double A11 = t[0], A22 = t[1], A21 = t[2], A12 = t[3];
  const double B11 = B.t[0], B22 = B.t[1], B21 = B.t[2];
  // A symmetric B has no slot 3, so its slot 2 serves as both 21 and 12.
  const double B12 = (B.Dimension() == 2) ? B.t[2] : B.t[3];
  res->t[0] = A11 * B11 + A12 * B21;
  res->t[1] = A21 * B12 + A22 * B22;
  res->t[2] = A21 * B11 + A22 * B21;
  res->t[3] = A11 * B12 + A12 * B22;
  return *res;
}

// Sums each row of the full array against v, whose indices start at 1 while those of the array
// start at 0. M times (1, 1) gives 1 + 2 = 3 and 3 + 4 = 7.
template <class Var>
typename Var::Coord Tenseur2_mixte_var<Var>::operator*(const typename Var::Coord& v) const
{
  if (v.Dimension() != 2) ErreurVecteur(Var::nom);
  double a[4];
  LireGen(2, t, a);
  typename Var::Coord r(2);
  for (int i = 0; i < 2; ++i) {
    double s = 0.;
    for (int j = 0; j < 2; ++j) s += a[i * 2 + j] * v(j + 1);
    r(i + 1) = s;
  }
  return r;
}

template <class Var>
typename Var::Tenseur& Tenseur2_mixte_var<Var>::Prod_tensoriel(const typename Var::Coord& a,
                                                               const typename Var::Coord_duale& b)
{
  if (a.Dimension() != 2 || b.Dimension() != 2) {
    std::cout << "\n erreur de dimension dans les coordonnées d'entrée, dim1 et dim2 =" << a.Dimension() << " " << b.Dimension() << "\n " << Var::nom << "::Prod_tensoriel( etc.." << std::endl;
    Sortie(1);
  }
  Soi* res = new Soi;
  Var::Maillons::NouveauMaillon(res);
  double m[4];
  // a supplies the row index and b the column index: a = (1, 2) and b = (3, 4) give 11 = 3, 12 =
  // 4, 21 = 6 and 22 = 8. The array is row-major, and EcrireGen puts it into storage order.
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) m[i * 2 + j] = a(i + 1) * b(j + 1);
  EcrireGen(2, m, res->t);
  return *res;
}

// Matrix product with this tensor on the left; the order of the operands matters. M times itself
// gives 11 = 1*1 + 2*3 = 7, 22 = 3*2 + 4*4 = 22, 21 = 3*1 + 4*3 = 15 and 12 = 1*2 + 2*4 = 10.
template <class Var>
typename Var::Tenseur& Tenseur2_mixte_var<Var>::operator*(const TV& B) const
{
  if (B.Dimension() != 2) Message(2, Nom("::operator * ( etc.."));
  Soi* res = new Soi;
  Var::Maillons::NouveauMaillon(res);
  const double A11 = t[0], A22 = t[1], A21 = t[2], A12 = t[3];
  const double B11 = B.t[0], B22 = B.t[1], B21 = B.t[2], B12 = B.t[3];
  res->t[0] = A11 * B11 + A12 * B21;
  res->t[1] = A21 * B12 + A22 * B22;
  res->t[2] = A21 * B11 + A22 * B21;
  res->t[3] = A11 * B12 + A12 * B22;
  return *res;
}

// Double contraction, the sum of A_ij * B_ji: the 12 term meets the 21 term of B and conversely.
// Applied to a tensor and itself it gives the trace of the square, which II() uses; for M it is 1
// + 6 + 6 + 16 = 29.
template <class Var>
double Tenseur2_mixte_var<Var>::operator&&(const TV& B) const
{
  if (B.Dimension() != 2) Message(2, Nom("::operator && ( etc.."));
  return t[0] * B.t[0] + t[3] * B.t[2] + t[2] * B.t[3] + t[1] * B.t[1];
}

// Exact comparison of the four values, with no tolerance.
template <class Var>
bool Tenseur2_mixte_var<Var>::operator==(const TV& B) const
{
  if (B.Dimension() != 2) Message(2, Nom("::operator == ( etc.."));
  return t[0] == B.t[0] && t[1] == B.t[1] && t[2] == B.t[2] && t[3] == B.t[3];
}

template <class Var>
bool Tenseur2_mixte_var<Var>::operator!=(const TV& B) const
{
  if (B.Dimension() != 2) Message(2, Nom("::operator != ( etc.."));
  return !(*this == B);
}

// The inverse has the same variance as the tensor itself. Both methods stop on a determinant
// judged null against the largest component, and any other method is refused.
template <class Var>
typename Var::Tenseur& Tenseur2_mixte_var<Var>::Inverse() const
{
  Soi* res = new Soi;
  Var::Maillons::NouveauMaillon(res);
  const Enum_type_resolution_matri methode = MethodeInversion();
  if (methode == CRAMER) {
    // For M the determinant is 1*4 - 2*3 = -2, which gives 11 = -2, 22 = -0.5, 21 = 1.5 and 12 =
    // 1. The diagonal terms change places, the off-diagonal ones change sign in place.
    const double det = Det();
    if (DeterminantNul(det, MaxiAbs(t, 4), 2)) ErreurDeterminant(Nom("::Inverse() \n"));
    res->t[0] = t[1] / det;
    res->t[1] = t[0] / det;
    res->t[2] = -t[2] / det;
    res->t[3] = -t[3] / det;
  } else if (methode == LU_EQUILIBRE) {
    // Inverts a copy inside the block of the result, so the determinant tested below is that of
    // the untouched original.
    for (int k = 0; k < 4; ++k) res->t[k] = t[k];
    Util::Inverse_mat2x2(res->bloc);
    // the pivots are judged against their own rows: a nearly singular tensor can pass
    if (!ToutFini(res->t, 4) || DeterminantNul(Det(), MaxiAbs(t, 4), 2)) {
      ErreurDeterminant(Nom("::Inverse() \n"));
    }
  } else {
    ErreurMethodeInversion(methode, Nom("::Inverse() \n"));
  }
  return *res;
}

template <class Var>
double Tenseur2_mixte_var<Var>::Trace() const { return t[0] + t[1]; }

// Trace of the square, hence the sum of the squared eigenvalues when these are real. It can be
// negative for off-diagonal terms of opposite sign: a zero diagonal with 12 = 1 and 21 = -1 gives
// -2, returned as 0.
template <class Var>
double Tenseur2_mixte_var<Var>::II() const
{
  const double x = *this && *this;
  return x < 0. ? 0. : x;
}

// Trace of the cube, written out on the components. For M: 1 + 64 + 3*2*3*5 = 155.
template <class Var>
double Tenseur2_mixte_var<Var>::III() const
{
  const double A11 = t[0], A22 = t[1], A21 = t[2], A12 = t[3];
  return A11 * A11 * A11 + A22 * A22 * A22 + 3. * A12 * A21 * (A11 + A22);
}

template <class Var>
double Tenseur2_mixte_var<Var>::Det() const { return t[0] * t[1] - t[3] * t[2]; }

// Fills l with the eigenvalues, largest first. Returns true when the two are taken as equal, in
// which case nb is left untouched; returns false otherwise, with nb at zero or below if no real
// roots were found. l must already have two entries.
template <class Var>
bool Tenseur2_mixte_var<Var>::CalculValPropres(Coordonnee& l, int& nb, const char* fin) const
{
  l(1) = l(2) = 0.;
  const double tr = t[0] + t[1];
  // For real eigenvalues this is |l1 - l2| / sqrt(2): values 3 and 1 give II = 10 and tr = 4, so
  // sqrt(10 - 8) = 1.41. Dabs guards the root against a negative argument.
  const double dev = std::sqrt(Dabs(II() - tr * tr / 2.));
  // The comparison includes equality so that the zero tensor, where both sides are 0, takes this
  // branch.
  if (dev <= ConstMath::unpeupetit * Dabs(tr)) {
    l(1) = l(2) = tr / 2.;
    return true;
  }
  const double det = t[0] * t[1] - t[3] * t[2];
  double l1 = 0., l2 = 0.;
  // Roots of x*x - tr*x + det = 0. With tr = 4 and det = 3 they are 3 and 1.
  alg_zero().SecondDegre(1., -tr, det, l1, l2, nb);
  if (nb <= 0) {
    // two repairs of complex roots; the case still counts as a failure
    const double disc = tr * tr - 4. * det;
    // A negligible trace and determinant give two zero roots; a discriminant just below zero gives
    // the double root tr / 2. nb is not corrected, which lets the callers report the failure.
    if (Dabs(tr) < ConstMath::petit && Dabs(det) < ConstMath::petit) {
      l1 = l2 = 0.;
    } else if (Dabs(disc) < ConstMath::petit && disc < 0.) {
      l1 = l2 = tr / 2.;
    }
    std::cout << "\n warning **** recherche de valeurs propre du tenseur: pas de racine correcte ! "
              << "\n tenseur= ";
    Ecriture(std::cout);
    std::cout << "\n on laisse le calcul se poursuivre cependant" << fin;
  }
  l(1) = l1;
  l(2) = l2;
  // Callers rely on l(1) being the larger value: it is the one they give to VecteurPropre1.
  if (l(2) > l(1)) {
    l(1) = l2;
    l(2) = l1;
  }
  return false;
}

// Finds a unit eigenvector for l1. It must be orthogonal to both rows of A - l1*I, so one row
// turned by a right angle and divided by its length is enough. The longer row is used, which
// avoids dividing by a tiny norm. With a diagonal of 2, off-diagonal terms of 1 and l1 = 3, both
// rows have length sqrt(2) and the vector is (-1, -1) / sqrt(2).
template <class Var>
bool Tenseur2_mixte_var<Var>::VecteurPropre1(double l1, double& v1, double& v2, double& r) const
{
  const double A11 = t[0], A22 = t[1], A21 = t[2], A12 = t[3];
  const double r1 = std::sqrt(A12 * A12 + (A11 - l1) * (A11 - l1));
  const double r2 = std::sqrt(A21 * A21 + (A22 - l1) * (A22 - l1));
  const bool ligne2 = r2 > r1;  // a tie keeps the first row
  r = ligne2 ? r2 : r1;
  // Both rows are nearly zero, so no direction stands out. v1 and v2 are left as they were, but r
  // is set and the callers print it.
  if (r < ConstMath::pasmalpetit) return false;
  if (ligne2) {
    v1 = (A22 - l1) / r2;
    v2 = -A21 / r2;
  } else {
    v1 = -A12 / r1;
    v2 = (A11 - l1) / r1;
  }
  return true;
}

// Returns the eigenvalues, largest first, and sets cas: 1 when they differ, 0 when they are equal,
// -1 when no real roots were found.
template <class Var>
Coordonnee Tenseur2_mixte_var<Var>::ValPropre(int& cas) const
{
  Coordonnee l(2);
  int nb = 1;
  if (CalculValPropres(l, nb, Var::fin_valpropre)) {
    cas = 0;
    return l;
  }
  cas = difftrespetit(l(1), l(2)) ? 1 : 0;
  // Placed last so that a failure overrides the comparison of the two values.
  if (nb <= 0) cas = -1;
  return l;
}

// Same eigenvalues and codes as the overload above, with the eigenvectors placed in the columns of
// mat, which must already be 2x2.
template <class Var>
Coordonnee Tenseur2_mixte_var<Var>::ValPropre(int& cas, Mat_pleine& mat) const
{
  if (mat.Nb_ligne() != 2 || mat.Nb_colonne() != 2) {
    std::cout << "\nErreur : la matrice en parametre doit etre de dimension " << 2 << " !\n"
              << Var::nom << "::ValPropre( Mat_pleine& mat)  \n";
    Sortie(1);
  }
  Coordonnee l(2);
  int nb = 1;
  if (CalculValPropres(l, nb, Var::fin_valpropre_mat)) {
    cas = 0;
    mat.Initialise(0.);
    // With equal eigenvalues the unit axes are used as the vectors.
    mat(1, 1) = mat(2, 2) = 1.;
    return l;
  }
  // the code follows the eigenvalues on every path, the default vectors included
  cas = difftrespetit(l(1), l(2)) ? 1 : 0;
  if (nb <= 0) cas = -1;
  double v1 = 0., v2 = 0., r = 0.;
  if (!VecteurPropre1(l(1), v1, v2, r)) {
    const int niveau = NiveauImpression();
    if (niveau >= 5)
      std::cout << Var::vecteurs_nuls_5;
    else if (niveau == 4)
      std::cout << Var::vecteurs_nuls_4;
    if (niveau >= 4) {
      std::cout << "\n tenseur= ";
      Ecriture(std::cout);
      std::cout << "\n valeur propres= " << l << ", norme = " << r
                << Var::fin_valpropre_mat;
    }
    // The matrix is cleared first because its former contents could remain off the diagonal. cas
    // keeps the code found from the eigenvalues.
    mat.Zero();
    mat(1, 1) = mat(2, 2) = 1.;
    return l;
  }
  mat(1, 1) = v1;
  mat(2, 1) = v2;
  // The second column is the first turned by a right angle; it is not solved from l(2). It has
  // unit length and is orthogonal to V1, and is the second eigenvector when the 12 and 21 terms
  // are equal.
  mat(1, 2) = -v2;
  mat(2, 2) = v1;
  // This block prints diagnostics and changes neither mat, l nor cas.
  if (NiveauImpression() > 2) {
    // self-check: V1 must be an eigenvector of l1, V1 and V2 orthogonal
    typename Var::Coord U(v1, v2);
    typename Var::Coord P = *this * U;
    typename Var::Coord lU = U * l(1);
    const double d = (P - lU).Norme(), p = P.Norme(), q = lU.Norme();
    if (diffpourcent(p, q, (p > q ? p : q), ConstMath::unpeupetit)) {
      std::cout << "\n erreur le vecteur propre 1 ";
      U.Affiche();
      std::cout << "\n n'est pas un vecteur propre pour la premiere valeur propre: " << l(1)
                << " concernant la matrice: ";
      Ecriture(std::cout);
      std::cout << "\n A*V = " << P << Var::texte_vpropre << lU << "\n diff= " << d
                << " W6.Norme()= " << p << " (Vpropre * ret(1)).Norme()= " << q << "\n cas= " << cas
                << "\n les val propres: " << l(1) << " et " << l(2) << "\n " << Var::nom_transpose << "::ValPropre(..." << std::endl;
    }
    const double ps = mat(1, 1) * mat(1, 2) + mat(2, 1) * mat(2, 2);
    int ii = 0, jj = 0;
    // The tolerance is scaled by the largest entry of mat in absolute value.
    if (Dabs(ps) > ConstMath::unpeupetit * mat.MaxiValAbs(ii, jj))
      std::cout << "\n erreur le produit scalaire des deux vecteurs propres n'est pas nul !! "
                << "\n V1= " << mat(1, 1) << " " << mat(2, 1) << " V2= " << mat(1, 2) << " " << mat(2, 2)
                << "\n " << Var::nom_transpose << "::ValPropre(..." << std::endl;
  }
  return l;
}

// Builds the eigenvectors from eigenvalues computed beforehand. valPropres must hold the larger
// value first, as ValPropre returns it, and cas is both read and written: it becomes -1 when the
// vectors cannot be built, and otherwise stays as passed.
template <class Var>
void Tenseur2_mixte_var<Var>::VecteursPropres(const Coordonnee& valPropres, int& cas,
                                              Tableau<Coordonnee>& V) const
{
  V.Change_taille(2, Coordonnee(2));
  const double tr = t[0] + t[1];
  const double dev = std::sqrt(Dabs(II() - tr * tr / 2.));
  // Same criterion as in CalculValPropres, so a tensor classed there as having equal eigenvalues
  // is classed likewise here. Its cas must then be 0; any other entry value is reported and V gets
  // no vectors.
  if (dev <= ConstMath::unpeupetit * Dabs(tr)) {
    if (cas != 0) {
      std::cout << "\nErreur : les valeurs propres devraient etre identiques alors qu'en entree: cas= " << cas
                << "\n " << Var::nom << "::VecteursPropres(...  \n";
      cas = -1;
      return;
    }
    V(1)(1) = 1.;
    V(2)(2) = 1.;
    return;
  }
  double v1 = 0., v2 = 0., r = 0.;
  if (!VecteurPropre1(valPropres(1), v1, v2, r)) {
    const int niveau = NiveauImpression();
    if (niveau >= 5)
      std::cout << "\n attention, construction des vecteurs propres impossible car valeurs propres nulles"
                << "\n on met des vecteurs par defaut ";
    if (niveau >= 4) {
      std::cout << "\n tenseur= ";
      Ecriture(std::cout);
      std::cout << "\n valeur propres= " << valPropres << ", norme = " << r << "\n " << Var::nom << "::VecteursPropres(...";
    }
    V(1)(1) = 1.;
    V(2)(2) = 1.;
    // Here the fallback to the unit axes counts as a failure, whereas ValPropre with a matrix
    // keeps the code of the eigenvalues.
    cas = -1;
    return;
  }
  V(1)(1) = v1;
  V(1)(2) = v2;
  // As in ValPropre, the second vector is the first turned by a right angle, with one vector per
  // entry of V instead of one per column.
  V(2)(1) = -v2;
  V(2)(2) = v1;
}

// Copies from a tensor of another dimension, keeping what fits in the plane. The code returned by
// B.Dimension() is what justifies the cast to the 3D type.
template <class Var>
void Tenseur2_mixte_var<Var>::Affectation_trans_dimension(const TV& B, bool plusZero)
{
  switch (B.Dimension()) {
    case 2: operator=(B); break;
    case 3: Affectation_3D_a_2D(static_cast<const typename Var::Soi3&>(B)); break;
    case 1:
      // Zeroing precedes the write of 11; when plusZero is false the other three components
      // survive.
      if (plusZero) Inita(0.);
      t[0] = B.t[0];
      break;
    default:
      std::cout << "\n this= ";
      Ecriture(std::cout);
      std::cout << " B= ";
      B.Ecriture(std::cout);
      Message(3, "erreur d'affectation, " + Nom("::Affectation_trans_dimension( const ") + Var::nom_base + " & B, ..");
  }
}

// The result has the opposite mixed variance, so it joins the list of that variance. The
// constructor expects 21 then 12, and passing t[3] before t[2] makes the exchange: (1, 4, 3, 2)
// becomes (1, 4, 2, 3).
template <class Var>
typename Var::Transpose& Tenseur2_mixte_var<Var>::Transpose() const
{
  auto* res = new typename Var::Soi_transpose(t[0], t[1], t[3], t[2]);
  Var::Maillons_transpose::NouveauMaillon(res);
  return *res;
}

// Exchanges the 21 and 12 values in place, while the type and its variance stay the same.
template <class Var>
void Tenseur2_mixte_var<Var>::PermuteHautBas()
{
  const double x = t[2];
  t[2] = t[3];
  t[3] = x;
}

template <class Var>
double Tenseur2_mixte_var<Var>::MaxiComposante() const { return MaxiAbs(t, 4); }

template <class Var>
double& Tenseur2_mixte_var<Var>::Coor(int i, int j)
{
  if (i < 1 || i > 2 || j < 1 || j > 2) ErreurIndice(i, j, std::string(Var::nom_indice) + "::Coor(int,int ) \n");
  // Diagonal terms go to slots 0 and 1, (2,1) to slot 2 and (1,2) to slot 3. Testing i alone is
  // enough off the diagonal because the range check has already run.
  return t[(i == j) ? i - 1 : ((i == 2) ? 2 : 3)];
}

template <class Var>
double Tenseur2_mixte_var<Var>::operator()(int i, int j) const
{
  if (i < 1 || i > 2 || j < 1 || j > 2) ErreurIndice(i, j, std::string(Var::nom_indice) + "::OPERATOR() (int,int ) \n");
  return t[(i == j) ? i - 1 : ((i == 2) ? 2 : 3)];
}

template <class Var>
void Tenseur2_mixte_var<Var>::Lecture(std::istream& entree)
{
  LitEntete(entree, Var::nom);
  LitComposantes(entree, t, 4, Var::nom);
}

template <class Var>
void Tenseur2_mixte_var<Var>::Ecriture(std::ostream& sort) const
{
  sort << Var::entete;
  // The precision set here remains on the stream afterwards.
  for (int k = 0; k < 4; ++k) sort << std::setprecision(ParaGlob::NbdigdoCA()) << t[k] << " ";
}

// The slots read are those of a row-major 3x3 array, (i-1)*3 + (j-1): 22 is at 4, 21 at 3 and 12
// at 1. Terms in direction 3 are ignored.
template <class Var>
void Tenseur2_mixte_var<Var>::Affectation_3D_a_2D(const typename Var::Soi3& B)
{
  t[0] = B.t[0];  // 11
  t[1] = B.t[4];  // 22
  t[2] = B.t[3];  // 21
  t[3] = B.t[1];  // 12
}

// Storage rank to index pair, in the order (1,1), (2,2), (2,1), (1,2); it has to agree with Coor.
// Each instantiation of the template has its own table, built on first use.
template <class Var>
const ChangementIndex& Tenseur2_mixte_var<Var>::cdex()
{
  static const int ii[4] = {1, 2, 2, 1};
  static const int jj[4] = {1, 2, 1, 2};
  static const ChangementIndex* c = new ChangementIndex(4, 2, ii, jj);
  return *c;
}

template <class Var>
int Tenseur2_mixte_var<Var>::idx_i(int n) { return cdex().idx_i(n); }
template <class Var>
int Tenseur2_mixte_var<Var>::idx_j(int n) { return cdex().idx_j(n); }


// The member bodies above are compiled for these two variances here; using the template with
// another Var would need a further line.
template class Tenseur2_mixte_var<Tenseur2_mixte_var_BH>;
template class Tenseur2_mixte_var<Tenseur2_mixte_var_HB>;

std::ostream& operator<<(std::ostream& sort, const Tenseur2BH& A)
{
  A.Ecriture(sort);
  return sort;
}

std::ostream& operator<<(std::ostream& sort, const Tenseur2HB& A)
{
  A.Ecriture(sort);
  return sort;
}

std::istream& operator>>(std::istream& entree, Tenseur2BH& A)
{
  // Checked before any text is read, so a wrong dimension leaves the stream where it was.
  if (A.Dimension() != 2) A.Message(2, "operator >> (istream & entree, Tenseur2BH & A)");
  A.Lecture(entree);
  return entree;
}

std::istream& operator>>(std::istream& entree, Tenseur2HB& A)
{
  if (A.Dimension() != 2) A.Message(2, "operator >> (istream & entree, Tenseur2HB & A)");
  A.Lecture(entree);
  return entree;
}
