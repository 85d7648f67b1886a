// Direct solutions, inverse and determinant of the dense matrix.

#include <cmath>
#include <iostream>

#include "Resolin/Copie_vecteurs.h"
#include "Resolin/ErrResolve_system_lineaire.h"
#include "Resolin/Mat_pleine.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"

namespace {

using resolin::Copie;

// Solves A x = b for the dense matrix and computes its inverse and determinant. The Resol_ methods
// pick a kind through Choix_methode: Cholesky factorises into a separate L and then substitutes,
// Cramer applies an explicit inverse of order 1 to 3, and the remaining kinds go to
// Resolution_syst. The prepared path splits this work: Preparation_resol factorises in place, then
// the Simple_Resol_ methods reuse that factor for as many right-hand sides as needed, so it must
// run first for the Cholesky kinds. Direct branches set code_retour_resolution to 0; a singular
// Cramer solve is reported by exception instead.
bool Direct(Enum_type_resolution_matri t) { return t == CHOLESKY || t == SYMETRISATION_PUIS_CHOLESKY || t == CRAMER; }

// Messages of the order test of Cramer, Inverse and Determinant.
void Verif_ordre(int n, int m, const char* methode)
{
  if (n != m)
  {
    std::cout << "\nErreur : le nombre de ligne est different du nb de colonne !\n" << methode << std::endl;
    Sortie(1);
  }
  // This bound protects the helpers below: their default branch assumes order 3, and the
  // coefficient arrays hold 9 values.
  if (n < 1 || n > 3)
  {
    std::cout << "\nErreur : desole, actuellement seule les cas dim = 1 ou 2 ou 3"
              << " sont implante !\n"
              << methode << std::endl;
    Sortie(1);
  }
}

// Determinant of order 1 to 3 of the entries a(i,j).
template <class F>
double Det(int n, F a)
{
  switch (n)
  {
    case 1:
      return a(1, 1);
    case 2:
      return a(2, 2) * a(1, 1) - a(2, 1) * a(1, 2);
    default:
      // Expansion along the first row. The entries come through a functor, so the same formula
      // serves the raw matrix and the scaled one used by Inverse.
      return (a(3, 3) * a(2, 2) - a(3, 2) * a(2, 3)) * a(1, 1) - (a(3, 3) * a(2, 1) - a(3, 1) * a(2, 3)) * a(1, 2) +
             (a(3, 2) * a(2, 1) - a(3, 1) * a(2, 2)) * a(1, 3);
  }
}

// Adjugate over det, order 1 to 3: C(i,j) into c[(i-1)*3 + j-1].
template <class F>
void Comatrice(int n, F a, double det, double c[9])
{
  switch (n)
  {
    case 1:
      // Order 1 inverts the entry directly and ignores det.
      c[0] = 1. / a(1, 1);
      break;
    case 2:
      // The row stride stays 3 for order 2, so the second row starts at c[3], and c[2] and c[5] to
      // c[8] stay unset. With rows (4, 2) and (2, 3), det is 8 and c[0], c[1], c[3], c[4] are
      // 0.375, -0.25, -0.25, 0.5.
      c[0] = a(2, 2) / det;
      c[1] = -a(1, 2) / det;
      c[3] = -a(2, 1) / det;
      c[4] = a(1, 1) / det;
      break;
    default:
      c[0] = (a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3)) / det;
      c[1] = (a(1, 3) * a(3, 2) - a(1, 2) * a(3, 3)) / det;
      c[2] = (a(1, 2) * a(2, 3) - a(2, 2) * a(1, 3)) / det;
      c[3] = (a(2, 3) * a(3, 1) - a(2, 1) * a(3, 3)) / det;
      c[4] = (a(1, 1) * a(3, 3) - a(3, 1) * a(1, 3)) / det;
      c[5] = (a(1, 3) * a(2, 1) - a(1, 1) * a(2, 3)) / det;
      c[6] = (a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2)) / det;
      c[7] = (a(1, 2) * a(3, 1) - a(1, 1) * a(3, 2)) / det;
      c[8] = (a(1, 1) * a(2, 2) - a(2, 1) * a(1, 2)) / det;
  }
}

// x = C b, every component of b read before x is written (x may be b).
void Applique(int n, const double c[9], const Vecteur& b, Vecteur& x)
{
  // Without this buffer, writing x(1) would change b(1) before the second row reads it when both
  // are the same vector.
  double bb[3] = {0., 0., 0.};
  for (int i = 0; i < n; ++i) bb[i] = b(i + 1);
  for (int i = 0; i < n; ++i)
  {
    double s = 0.;
    for (int j = 0; j < n; ++j) s += c[i * 3 + j] * bb[j];
    x(i + 1) = s;
  }
}

}  // namespace

// ---------------------------------------------------------------- method choice

Enum_type_resolution_matri Mat_pleine::Methode_simple() const
{
  // One row goes to Cramer whatever kind is declared: the matrix (5) with b = (10) gives x = (2)
  // without any factorisation. Both the preparation and the prepared solutions decide here, so
  // they agree as long as type_resolution and the row count do not change in between.
  return (Nb_ligne() == 1) ? CRAMER : type_resolution;
}

// The tested kind and the returned kind can differ. For a 1 x 3 matrix declared with an iterative
// kind, sur_methode false tests the iterative kind and lets the shape pass, leaving Cramer's own
// order test to stop the run; sur_methode true tests CRAMER and stops here.
Enum_type_resolution_matri Mat_pleine::Choix_methode(const char* ligne_methode, int variante, bool sur_methode) const
{
  const Enum_type_resolution_matri methode = Methode_simple();
  const Enum_type_resolution_matri teste = sur_methode ? methode : type_resolution;
  // This is a warning and not an error: the solve goes on with the lower triangle.
  // SYMETRISATION_PUIS_CHOLESKY is left out because its callers symmetrise the matrix before
  // factorising.
  if (teste == CHOLESKY && !Symetrie() && ParaGlob::NiveauImpression() > 2)
  {
    if (variante == 0)
      std::cout << "\n warning : attention ne fonctionne qu'avec une  matrice  symetrique !"
                << " ce qui n'est pas le cas ici !! ";
    else
      std::cout << "\n warning : attention ne fonction qu'avec une  matrice  symetrique !"
                << " ce qui n'est pas le cas ici !!";
    std::cout << "\n on utilise ici le triangle inferieure pour la resolution ! \n" << ligne_methode;
    AfficheNonSymetries();
  }
  // Iterative kinds are not held to a square shape at this point.
  if (Direct(teste) && Nb_ligne() != Nb_colonne())
  {
    std::cout << "Erreur : la matrice doit etre carree !\n" << ligne_methode << std::endl;
    Sortie(1);
  }
  return methode;
}

// ---------------------------------------------------------------- solve family

Vecteur Mat_pleine::Resol_syst(const Vecteur& b, const double& tol, int maxit, int restart)
{
  // The tests run before any change to the matrix, so the symmetry warning describes the matrix as
  // the caller built it.
  const Enum_type_resolution_matri methode = Choix_methode("MAT_PLEINE::RESOL_SYST (const Vecteur& )\n", 0, false);
  const int n = Nb_ligne();
  switch (methode)
  {
    case SYMETRISATION_PUIS_CHOLESKY:
      // This changes the matrix itself, not a copy: entries 2 and 4 at (1,2) and (2,1) both become
      // 3 and stay so after the solve.
      Symetrisation();
      [[fallthrough]];
    case CHOLESKY:
    {
      code_retour_resolution = 0;
      // The factor goes into a local matrix, so the matrix keeps its values and can be solved
      // again or reassembled by increments.
      Mat_pleine L(n, n, 0.);
      Triangulation(n, L);
      Vecteur x(n);
      Resolution(n, L, b, x);
      return x;
    }
    case CRAMER:
    {
      code_retour_resolution = 0;
      Vecteur x(n);
      Cramer(b, x);
      return x;
    }
    default:
    {
      // The right-hand side and the unknown are passed as two separate vectors; x enters the call
      // initialised from b.
      Vecteur x = Copie(b);
      Resolution_syst(b, x, tol, maxit, restart);
      return x;
    }
  }
}

// The solution replaces b. The direct branches can pass b as both arguments because Resolution and
// Applique accept the same vector on both sides.
Vecteur& Mat_pleine::Resol_systID(Vecteur& b, const double& tol, int maxit, int restart)
{
  const Enum_type_resolution_matri methode = Choix_methode("MAT_PLEINE::RESOL_SYST ( Vecteur& )\n", 1, false);
  const int n = Nb_ligne();
  switch (methode)
  {
    case SYMETRISATION_PUIS_CHOLESKY:
      Symetrisation();
      [[fallthrough]];
    case CHOLESKY:
    {
      code_retour_resolution = 0;
      Mat_pleine L(n, n, 0.);
      Triangulation(n, L);
      Resolution(n, L, b, b);
      return b;
    }
    case CRAMER:
      code_retour_resolution = 0;
      Cramer(b, b);
      return b;
    default:
    {
      Vecteur x = Copie(b);
      Resolution_syst(b, x, tol, maxit, restart);
      // The iterative result is built in x, then brought back into b.
      b = x;
      return b;
    }
  }
}

// One factorisation, or one set of Cramer coefficients, serves all the right-hand sides.
Tableau<Vecteur> Mat_pleine::Resol_syst(const Tableau<Vecteur>& b, const double& tol, int maxit, int restart)
{
  const Enum_type_resolution_matri methode =
      Choix_methode("MAT_PLEINE::RESOL_SYST ( const Tableau <Vecteur>..)\n", 1, false);
  const int n = Nb_ligne();
  switch (methode)
  {
    case SYMETRISATION_PUIS_CHOLESKY:
      Symetrisation();
      [[fallthrough]];
    case CHOLESKY:
    {
      code_retour_resolution = 0;
      Mat_pleine L(n, n, 0.);
      Triangulation(n, L);
      Tableau<Vecteur> x(b.Taille());
      for (int k = 1; k <= b.Taille(); ++k)
      {
        // Resolution does not size its result, so x(k) must be given its length first. It reads
        // and writes components 1 to n, hence each b(k) needs at least n.
        x(k).Change_taille(b(k).Taille());
        Resolution(n, L, b(k), x(k));
      }
      return x;
    }
    case CRAMER:
    {
      code_retour_resolution = 0;
      // Left empty on purpose: Cramer sizes the table and each of its vectors.
      Tableau<Vecteur> x;
      Cramer(b, x);
      return x;
    }
    default:
    {
      Tableau<Vecteur> x = Copie(b);
      Resolution_syst(b, x, tol, maxit, restart);
      return x;
    }
  }
}

Tableau<Vecteur>& Mat_pleine::Resol_systID(Tableau<Vecteur>& b, const double& tol, int maxit, int restart)
{
  const Enum_type_resolution_matri methode =
      Choix_methode("MAT_PLEINE::RESOL_SYST (  Tableau <Vecteur>..)\n", 1, false);
  const int n = Nb_ligne();
  switch (methode)
  {
    case SYMETRISATION_PUIS_CHOLESKY:
      Symetrisation();
      [[fallthrough]];
    case CHOLESKY:
    {
      code_retour_resolution = 0;
      Mat_pleine L(n, n, 0.);
      Triangulation(n, L);
      for (int k = 1; k <= b.Taille(); ++k) Resolution(n, L, b(k), b(k));
      return b;
    }
    case CRAMER:
      code_retour_resolution = 0;
      Cramer(b, b);
      return b;
    default:
    {
      Tableau<Vecteur> x = Copie(b);
      Resolution_syst(b, x, tol, maxit, restart);
      // Copied back vector by vector, so the table b itself is kept and only its vectors receive
      // new values.
      for (int k = 1; k <= b.Taille(); ++k) b(k) = x(k);
      return b;
    }
  }
}

// x is not resized in the direct branches: the caller must supply n components. It may be b there.
Vecteur& Mat_pleine::Resol_systID_2(const Vecteur& b, Vecteur& x, const double& tol, int maxit, int restart)
{
  const Enum_type_resolution_matri methode = Choix_methode("Mat_pleine::Resol_systID_2 (...\n", 1, false);
  const int n = Nb_ligne();
  switch (methode)
  {
    case SYMETRISATION_PUIS_CHOLESKY:
      Symetrisation();
      [[fallthrough]];
    case CHOLESKY:
    {
      code_retour_resolution = 0;
      // L starts as a copy of the matrix and its lower triangle is overwritten. The values left
      // above the diagonal do no harm, since Resolution reads the diagonal and the entries below
      // it.
      Mat_pleine L(*this);
      Triangulation(n, L);
      Resolution(n, L, b, x);
      return x;
    }
    case CRAMER:
      code_retour_resolution = 0;
      Cramer(b, x);
      return x;
    default:
      Resolution_syst(b, x, tol, maxit, restart);
      return x;
  }
}

// ---------------------------------------------------------------- prepared protocol

void Mat_pleine::Preparation_resol()
{
  // With sur_methode true, the tests bear on the kind that the prepared solutions will really use,
  // CRAMER for a single row.
  const Enum_type_resolution_matri methode = Choix_methode("Mat_pleine::Preparation_resol() \n", 1, true);
  const int n = Nb_ligne();
  if (methode == SYMETRISATION_PUIS_CHOLESKY) Symetrisation();
  // From here the lower triangle holds the factor and no longer A, so products with the matrix do
  // not give A v any more. A second call without refilling the matrix would factorise the factor.
  if (methode == CHOLESKY || methode == SYMETRISATION_PUIS_CHOLESKY) Triangulation(n, *this);
}

// For the Cholesky kinds the matrix is read as the factor left by Preparation_resol. For Cramer
// and the iterative kinds the preparation changes no value, so the matrix is used as it stands.
Vecteur Mat_pleine::Simple_Resol_syst(const Vecteur& b, const double& tol, int maxit, int restart) const
{
  const int n = Nb_ligne();
  switch (Methode_simple())
  {
    case CHOLESKY:
    case SYMETRISATION_PUIS_CHOLESKY:
    {
      code_retour_resolution = 0;
      Vecteur x(n);
      Resolution(n, *this, b, x);
      return x;
    }
    case CRAMER:
    {
      code_retour_resolution = 0;
      Vecteur x(n);
      Cramer(b, x);
      return x;
    }
    default:
    {
      Vecteur x = Copie(b);
      Resolution_syst(b, x, tol, maxit, restart);
      return x;
    }
  }
}

// In-place form: the factor is not modified by the substitution, so successive calls with
// different b are independent.
Vecteur& Mat_pleine::Simple_Resol_systID(Vecteur& b, const double& tol, int maxit, int restart) const
{
  const int n = Nb_ligne();
  switch (Methode_simple())
  {
    case CHOLESKY:
    case SYMETRISATION_PUIS_CHOLESKY:
      code_retour_resolution = 0;
      Resolution(n, *this, b, b);
      return b;
    case CRAMER:
      code_retour_resolution = 0;
      Cramer(b, b);
      return b;
    default:
    {
      Vecteur x = Copie(b);
      Resolution_syst(b, x, tol, maxit, restart);
      b = x;
      return b;
    }
  }
}

Tableau<Vecteur> Mat_pleine::Simple_Resol_syst(const Tableau<Vecteur>& b, const double& tol, int maxit,
                                               int restart) const
{
  Tableau<Vecteur> x = Copie(b);
  // The call returns a reference to the local x; the result is copied from it before x is
  // destroyed.
  return Simple_Resol_systID(x, tol, maxit, restart);
}

// The matrix must already be prepared for the Cholesky kinds; each b(k) is then overwritten by its
// own solution. An empty table goes through the Cholesky loop without any work.
Tableau<Vecteur>& Mat_pleine::Simple_Resol_systID(Tableau<Vecteur>& b, const double& tol, int maxit,
                                                  int restart) const
{
  const int n = Nb_ligne();
  switch (Methode_simple())
  {
    case CHOLESKY:
    case SYMETRISATION_PUIS_CHOLESKY:
      code_retour_resolution = 0;
      for (int k = 1; k <= b.Taille(); ++k) Resolution(n, *this, b(k), b(k));
      return b;
    case CRAMER:
      code_retour_resolution = 0;
      Cramer(b, b);
      return b;
    default:
    {
      Tableau<Vecteur> x = Copie(b);
      Resolution_syst(b, x, tol, maxit, restart);
      for (int k = 1; k <= b.Taille(); ++k) b(k) = x(k);
      return b;
    }
  }
}

// x must already hold n components for the direct kinds, as neither Resolution nor the
// single-vector Cramer resizes it.
Vecteur& Mat_pleine::Simple_Resol_systID_2(const Vecteur& b, Vecteur& x, const double& tol, int maxit,
                                           int restart) const
{
  const int n = Nb_ligne();
  switch (Methode_simple())
  {
    case CHOLESKY:
    case SYMETRISATION_PUIS_CHOLESKY:
      code_retour_resolution = 0;
      Resolution(n, *this, b, x);
      return x;
    case CRAMER:
      code_retour_resolution = 0;
      Cramer(b, x);
      return x;
    default:
      Resolution_syst(b, x, tol, maxit, restart);
      return x;
  }
}

// ---------------------------------------------------------------- Cholesky

// A = L S L^T, S the signs of the pivots: L(i,i) holds sign(d_i) sqrt(|d_i|), so that a
// tangent past its loss of positive definiteness is factorised as a L D L^T would; with
// every pivot positive the operations are those of the plain Cholesky.
void Mat_pleine::Triangulation(int n, Mat_pleine& L)
{
  // L may be this matrix. Work goes column by column: step i reads A(i,i) and each A(j,i) before
  // writing the same place in L, and earlier columns are read only as L. The upper triangle is
  // neither read nor written, so changing the loop order could break the in-place use.
  const Mat_pleine& A = *this;
  for (int i = 1; i <= n; ++i)
  {
    double s = 0.;
    for (int j = 1; j < i; ++j)
    {
      // The sign stored on an earlier diagonal tells whether that column counts as plus or minus
      // in L S L^T. For rows (-4, 2) and (2, 3), the first column gives L(1,1) = -2 and L(2,1) =
      // -1, so s = -1 and the second pivot is 3 + 1 = 4.
      if (L(j, j) < 0.)
        s -= L(i, j) * L(i, j);
      else
        s += L(i, j) * L(i, j);
    }
    const double d = A(i, i) - s;
    // The sign of the pivot is carried by the diagonal, so no separate array is needed for S; the
    // true diagonal of L is the absolute value.
    L(i, i) = (d < 0.) ? -std::sqrt(-d) : std::sqrt(d);
    for (int j = i + 1; j <= n; ++j)
    {
      double t = 0.;
      for (int k = 1; k < i; ++k)
      {
        if (L(k, k) < 0.)
          t -= L(j, k) * L(i, k);
        else
          t += L(j, k) * L(i, k);
      }
      // Dividing by the signed diagonal includes the factor S of this column, which is why the
      // absolute value is not taken here, unlike in Resolution.
      L(j, i) = (A(j, i) - t) / L(i, i);
    }
  }
}

void Mat_pleine::Resolution(int n, const Mat_pleine& L, const Vecteur& b, Vecteur& x) const
{
  // Forward step, L y = b. Component i of b is read just before x(i) is written, and later steps
  // need only the y already found, so x may be b. With the factor -2, -1, 2 of rows (-4, 2) and
  // (2, 3), b = (-2, 5) gives y = (-1, 2).
  for (int i = 1; i <= n; ++i)
  {
    x(i) = b(i);
    for (int j = 1; j < i; ++j) x(i) -= L(i, j) * x(j);
    x(i) /= std::fabs(L(i, i));
  }
  for (int i = n; i >= 1; --i)
  {
    // Applies S before the backward step, L^T x = S y; the flip must precede the subtractions,
    // which concern S y and not y. In the same example x(2) = 2 / 2 = 1, then y(1) = -1 becomes 1
    // and x(1) = (1 + 1) / 2 = 1.
    if (L(i, i) < 0.) x(i) = -x(i);
    // L(k,i) with k > i reads the lower triangle as the transpose, so the upper triangle is not
    // used.
    for (int k = i + 1; k <= n; ++k) x(i) -= L(k, i) * x(k);
    x(i) /= std::fabs(L(i, i));
  }
}

// ---------------------------------------------------------------- Cramer, inverse, determinant

void Mat_pleine::Cramer(const Vecteur& b, Vecteur& x) const
{
  const int n = Nb_ligne();
  Verif_ordre(n, Nb_colonne(), "void Mat_pleine::Cramer(..  \n");
  auto a = [this](int i, int j) { return (*this)(i, j); };
  const double det = Det(n, a);
  // The threshold is absolute and applies to the unscaled determinant, so it depends on the
  // magnitude of the entries, unlike the test in Inverse. The exception leaves before x is
  // written.
  if (std::fabs(det) <= ConstMath::trespetit)
  {
    std::cout << "\nErreur : le determinant est nulle !\n"
              << "Mat_pleine::Cramer(..  \n"
              << std::endl;
    throw ErrResolve_system_lineaire(1);
  }
  double c[9];
  Comatrice(n, a, det, c);
  Applique(n, c, b, x);
}

void Mat_pleine::Cramer(const Tableau<Vecteur>& b, Tableau<Vecteur>& x) const
{
  const int n = Nb_ligne();
  Verif_ordre(n, Nb_colonne(), "void Mat_pleine::Cramer(..  \n");
  auto a = [this](int i, int j) { return (*this)(i, j); };
  const double det = Det(n, a);
  if (std::fabs(det) <= ConstMath::trespetit)
  {
    std::cout << "\nErreur : le determinant est nulle !\n"
              << "Mat_pleine::Cramer(..  \n"
              << std::endl;
    throw ErrResolve_system_lineaire(1);
  }
  double c[9];
  Comatrice(n, a, det, c);
  const int nb = b.Taille();
  // When x is b, its vectors still hold the right-hand sides, so nothing is resized and each must
  // already have n components. Otherwise the sizes are set here, after the singularity test.
  if (&x != &b) x.Change_taille(nb);
  for (int k = 1; k <= nb; ++k)
  {
    if (&x != &b) x(k).Change_taille(n);
    Applique(n, c, b(k), x(k));
  }
}

namespace {
// Report of a failed inversion: message, matrix above print level 3 when asked, then
// the exception.
[[noreturn]] void Echec_inverse(const Mat_pleine& m, const char* message, bool affiche)
{
  std::cout << message;
  if (affiche && ParaGlob::NiveauImpression() > 3) m.Affiche();
  std::cout << "Mat_pleine::Inverse()  \n" << std::endl;
  throw ErrResolve_system_lineaire(1);
}
}  // namespace

Mat_pleine Mat_pleine::Inverse() const
{
  const int n = Nb_ligne();
  Verif_ordre(n, Nb_colonne(), "Mat_pleine::Inverse()  \n");
  Mat_pleine res(n, n, 0.);
  // Order 1 needs no scaling: the entry itself is tested and inverted.
  if (n == 1)
  {
    if (std::fabs((*this)(1, 1)) <= ConstMath::trespetit)
      Echec_inverse(*this, "\nErreur1 : le determinant est nulle !\n", true);
    res(1, 1) = 1. / (*this)(1, 1);
    return res;
  }
  int i0, j0;
  const double s = MaxiValAbs(i0, j0);
  // Tested before the division below, since a null matrix has no usable scale.
  if (s <= ConstMath::trespetit)
    Echec_inverse(*this, (n == 2) ? "\nErreur11 : la matrice est nulle !\n" : "\nErreur12 : la matrice est nulle !\n",
                  true);
  const double d = 1. / s;
  // B is the matrix divided by its largest absolute entry, computed on the fly, so its entries lie
  // within -1 and 1 up to rounding and the determinant test no longer depends on the overall
  // scale.
  auto B = [this, d](int i, int j) { return (*this)(i, j) * d; };
  const double det = Det(n, B);
  if (std::fabs(det) <= ConstMath::trespetit)
    Echec_inverse(*this,
                  (n == 2) ? "\nErreur2 : le determinant est nulle !\n" : "\nErreur3 : le determinant est nulle !\n",
                  true);
  double c[9];
  Comatrice(n, B, det, c);
  // Since B = d A, the inverse of A is d times the inverse of B. For diag(1000, 500), d = 0.001, B
  // is diag(1, 0.5) with inverse diag(1, 2), and the result is diag(0.001, 0.002).
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) res(i, j) = c[(i - 1) * 3 + j - 1] * d;
  return res;
}

// Same computation as the version returning a new matrix, but res is filled in place and must have
// the right shape beforehand. On a singular matrix the exception comes before any write to res.
Mat_pleine& Mat_pleine::Inverse(Mat_pleine& res) const
{
  const int n = Nb_ligne();
  Verif_ordre(n, Nb_colonne(), "Mat_pleine::Inverse()  \n");
  if (res.Nb_ligne() != n)
  {
    std::cout << "\nErreur : le nombre de ligne est different entre this " << n << " et res " << res.Nb_ligne()
              << "!\n"
              << "Mat_pleine::Inverse()  \n"
              << std::endl;
    Sortie(1);
  }
  if (res.Nb_colonne() != n)
  {
    std::cout << "\nErreur : le nombre de colonne est different entre this " << n << " et res "
              << res.Nb_colonne() << "!\n"
              << "Mat_pleine::Inverse()  \n"
              << std::endl;
    Sortie(1);
  }
  if (n == 1)
  {
    if (std::fabs((*this)(1, 1)) <= ConstMath::trespetit)
      Echec_inverse(*this, "\nErreur : le determinant est nulle !\n", false);
    res(1, 1) = 1. / (*this)(1, 1);
    return res;
  }
  int i0, j0;
  const double s = MaxiValAbs(i0, j0);
  if (s <= ConstMath::trespetit)
    Echec_inverse(*this,
                  (n == 2) ? "\nErreur110 : la matrice est nulle !\n" : "\nErreur12 : la matrice est nulle !\n", true);
  const double d = 1. / s;
  auto B = [this, d](int i, int j) { return (*this)(i, j) * d; };
  const double det = Det(n, B);
  if (std::fabs(det) <= ConstMath::trespetit) Echec_inverse(*this, "\nErreur : le determinant est nulle !\n", false);
  double c[9];
  Comatrice(n, B, det, c);
  // res may be this matrix: every entry was read above
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) res(i, j) = c[(i - 1) * 3 + j - 1] * d;
  return res;
}

double Mat_pleine::Determinant() const
{
  // No scaling and no singularity test: a singular matrix gives a value at or near 0 instead of an
  // exception, while a non-square matrix or an order outside 1 to 3 still stops the run.
  const int n = Nb_ligne();
  Verif_ordre(n, Nb_colonne(), "Mat_pleine::Determinant()  \n");
  return Det(n, [this](int i, int j) { return (*this)(i, j); });
}
