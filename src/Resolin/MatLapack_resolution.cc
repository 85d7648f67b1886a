// Factorisations, solutions and inversion of MatLapack through LAPACK.

#include <cmath>
#include <iostream>
#include <string>
#include <utility>

#include "Resolin/Copie_vecteurs.h"
#include "Resolin/ErrResolve_system_lineaire.h"
#include "Resolin/MatLapack.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"

// The prototypes of <lapack.h> pass the hidden lengths of the Fortran character
// arguments; hand-written ones without them break with gfortran-built libraries.
#include <complex>
// <lapack.h> falls back on C complex types unless these names exist, so they must be defined
// before it is included. They are undefined again once the last function is written.
#define lapack_complex_float std::complex<float>
#define lapack_complex_double std::complex<double>
#include <lapack.h>

namespace {

using resolin::Copie;

// Fortran takes arguments by address, so even constants need an object: U selects the upper
// triangle, N the system without transposition, un a single right-hand side.
const char U = 'U';
const char N = 'N';
const int un = 1;

// Largest order solved by Gauss_petit rather than by LAPACK.
constexpr int ordre_gauss_petit = 16;

// Partial-pivot Gauss of an n x n column-major block a (leading dimension lda), then the
// nrhs columns at x (leading dimension ldb). Factors and pivots are left as dgetrf leaves
// them, so that dgetrs applies afterwards; the code is the one of dgesv (k > 0: U(k,k) is
// exactly zero, the factorisation is complete, x is untouched).
int Gauss_petit(int n, int nrhs, double* a, int lda, int* ipiv, double* x, int ldb)
{
  // Example with columns (1, 4) and (2, 3) and right-hand side (3, 7): the pivot 4 is in row 2, so
  // ipiv[0] = 2 and the rows are swapped. The multiplier is 0.25 and U(2,2) = 2 - 0.25 * 3 = 1.25.
  // The right-hand side becomes (7, 3), then (7, 1.25), and back substitution gives (1, 1).
  int info = 0;
  for (int k = 0; k < n; ++k)
  {
    double* ck = a + k * lda;
    int p = k;
    double amax = std::fabs(ck[k]);
    for (int i = k + 1; i < n; ++i)
    {
      const double v = std::fabs(ck[i]);
      // The comparison is strict, so among equal magnitudes the first row is kept and no needless
      // swap is made.
      if (v > amax)
      {
        amax = v;
        p = i;
      }
    }
    // Pivot rows count from 1, the Fortran way, because dgetrs may read them later through
    // Substitution.
    ipiv[k] = p + 1;
    if (ck[p] == 0.)
    {
      // Nothing is left to eliminate in a column that is null from the diagonal down. info keeps
      // the first such column while the loop goes on to complete the factors.
      if (info == 0) info = k + 1;
      continue;
    }
    // Whole rows are swapped, including the multipliers already stored to the left of column k,
    // because dgetrs expects L permuted that way.
    if (p != k)
      for (int j = 0; j < n; ++j) std::swap(a[k + j * lda], a[p + j * lda]);
    const double inv = 1. / ck[k];
    for (int i = k + 1; i < n; ++i) ck[i] *= inv;
    // Subtracts from the columns on the right their multiple of column k. The inner loop runs down
    // a column, where values are adjacent in memory, and a null f saves it.
    for (int j = k + 1; j < n; ++j)
    {
      double* cj = a + j * lda;
      const double f = cj[k];
      if (f != 0.)
        for (int i = k + 1; i < n; ++i) cj[i] -= ck[i] * f;
    }
  }
  // The back substitution divides by U(k,k), so a null one has to be ruled out first.
  if (info != 0) return info;
  for (int r = 0; r < nrhs; ++r)
  {
    double* xr = x + r * ldb;
    // The swaps are replayed in the order they were made: a row may move more than once, and
    // another order would give another permutation.
    for (int k = 0; k < n; ++k)
      if (ipiv[k] - 1 != k) std::swap(xr[k], xr[ipiv[k] - 1]);
    // Forward substitution with L. Its diagonal is made of ones and is not stored, so there is no
    // division.
    for (int k = 0; k < n; ++k)
    {
      const double* ck = a + k * lda;
      const double v = xr[k];
      if (v != 0.)
        for (int i = k + 1; i < n; ++i) xr[i] -= ck[i] * v;
    }
    // Back substitution with U from the last unknown up: once xr[k] is known, its column is
    // subtracted from the rows above.
    for (int k = n - 1; k >= 0; --k)
    {
      const double* ck = a + k * lda;
      xr[k] /= ck[k];
      const double v = xr[k];
      if (v != 0.)
        for (int i = 0; i < k; ++i) xr[i] -= ck[i] * v;
    }
  }
  return 0;
}

}  // namespace

// ---------------------------------------------------------------- helpers

void MatLapack::Alloue_ipiv()
{
  // An existing array is kept. At least one int is allocated, so ipiv is not null even at order
  // zero. The packed symmetric kind gets one too: its Cholesky routines use no pivots, but
  // Verif_preparation looks at ipiv.
  if (!ipiv) ipiv.reset(new int[(nb_lign > 0) ? nb_lign : 1]());
}

// Tells whether the storage kind and the chosen resolution match a LAPACK factorisation: Gauss for
// full and non-symmetric band matrices, Cholesky for the symmetric ones. For another pair, such as
// a symmetric matrix with GAUSS, the solve methods turn to Resolution_syst while Preparation_resol
// refuses.
bool MatLapack::Direct() const
{
  switch (type_matrice)
  {
    case CARREE_LAPACK:
    case RECTANGLE_LAPACK:
    case BANDE_NON_SYMETRIQUE_LAPACK: return type_resolution == GAUSS;
    case CARREE_SYMETRIQUE_LAPACK:
    case BANDE_SYMETRIQUE_LAPACK: return type_resolution == CHOLESKY;
    default: return false;
  }
}

void MatLapack::Verif_second_membre(const Vecteur& b, const char* nom) const
{
  // the full and packed kinds must be square; every kind needs nb_lign components, or
  // LAPACK would work outside the vector
  if (Bande())
    KV_VERIF(b.Taille() == nb_lign, "\n erreur le nombre de composante du second membre: "
                                        << b.Taille() << " est differant du nombre de ligne de la matrice: "
                                        << nb_lign << "  "
                                        << "\n MatLapack::" << nom << "(..." << std::endl);
  else if (nb_lign != nb_col || nb_lign == 0 || b.Taille() != nb_lign)  // no string built on the usual path
    Verif_nb_composante(b, nom);
}

// Factorises and solves in one step and in place: mat receives the factors, x the nrhs solutions,
// stored as columns ldb apart. On entry mat must hold coefficients, not factors. Further
// right-hand sides for the same matrix go through the Simple_Resol methods. Callers test Direct()
// and the sizes beforehand.
void MatLapack::Resol_direct(double* x, int nrhs)
{
  int info = 0;
  const int n = nb_lign;
  double* a = mat.Pointeur_vect();
  switch (type_matrice)
  {
    case CARREE_LAPACK:
    case RECTANGLE_LAPACK:
      // small orders: the library's call overhead outweighs the elimination itself
      if (n <= ordre_gauss_petit)
        info = Gauss_petit(n, nrhs, a, lda, ipiv.get(), x, ldb);
      else
        LAPACK_dgesv(&n, &nrhs, a, &lda, ipiv.get(), x, &ldb, &info);
      GestionErreurDg_sv(info);
      break;
    case CARREE_SYMETRIQUE_LAPACK:
      LAPACK_dppsv(&U, &n, &nrhs, a, x, &ldb, &info);
      GestionErreurDg_sv(info);
      break;
    case BANDE_SYMETRIQUE_LAPACK:
      // Cholesky needs a positive definite matrix, which is known only once the factorisation has
      // run: a positive info reports the contrary.
      LAPACK_dpbsv(&U, &n, &ku, &nrhs, a, &lda, x, &ldb, &info);
      GestionErreurDpbsv(info);
      break;
    case BANDE_NON_SYMETRIQUE_LAPACK:
      // a is passed without the shift used for dgbmv in Prod_mat_vec. Row swaps can spread U over
      // kl + ku diagonals above the main one, and the reserved rows at the top of the columns
      // receive them: with kl = ku = 2, U may have 4.
      LAPACK_dgbsv(&n, &kl, &ku, &nrhs, a, &lda, ipiv.get(), x, &ldb, &info);
      GestionErreurDg_sv(info);
      break;
    default: break;
  }
  // Reached only if the error handler did not throw, so a failed solve does not set the flag.
  factorisee = Direct();
  code_retour_resolution = 0;
}

// Second half of a solve: reads the factors left in mat by Preparation_resol or Resol_direct and
// replaces x by the solution. mat is not modified, so the call can be repeated for other
// right-hand sides.
void MatLapack::Substitution(Vecteur& x) const
{
  int info = 0;
  const int n = nb_lign;
  const double* a = mat.Pointeur_vect();
  switch (type_matrice)
  {
    case CARREE_LAPACK:
    case RECTANGLE_LAPACK:
      // The factors may come from dgetrf or from Gauss_petit, since both leave the same layout and
      // the same pivot numbering.
      LAPACK_dgetrs(&N, &n, &un, a, &lda, ipiv.get(), x.Pointeur_vect(), &ldb, &info);
      GestionErreurDg_sv(info);
      break;
    case CARREE_SYMETRIQUE_LAPACK:
      LAPACK_dpptrs(&U, &n, &un, a, x.Pointeur_vect(), &ldb, &info);
      GestionErreurDg_sv(info);
      break;
    case BANDE_SYMETRIQUE_LAPACK:
      LAPACK_dpbtrs(&U, &n, &ku, &un, a, &lda, x.Pointeur_vect(), &ldb, &info);
      GestionErreurDpbsv(info);
      break;
    case BANDE_NON_SYMETRIQUE_LAPACK:
      // kl and ku must be the values used for the factorisation: dgbtrs locates the multipliers
      // and the widened U from them.
      LAPACK_dgbtrs(&N, &n, &kl, &ku, &un, a, &lda, ipiv.get(), x.Pointeur_vect(), &ldb, &info);
      GestionErreurDg_sv(info);
      break;
    default: break;
  }
  // Written even though the method is const, to record a successful solve. An error throws before
  // this line.
  code_retour_resolution = 0;
}

void MatLapack::Verif_preparation(const char* premier, const char* tag) const
{
  // the symmetric band has no pivots: its own flag says whether it holds factors
  KV_VERIF((type_matrice == BANDE_SYMETRIQUE_LAPACK) ? factorisee : bool(ipiv),
           premier << " le tableau ipiv n'est pas correcte, on ne peut pas continuer ! " << tag << std::endl);
}

// ---------------------------------------------------------------- one-shot solves

Vecteur MatLapack::Resol_syst(const Vecteur& b, const double& tol, int maxit, int restart)
{
  // b stays intact but the matrix does not: after a direct solve it holds its factors.
  Vecteur x = Copie(b);
  Resol_systID_2(b, x, tol, maxit, restart);
  return x;
}

Vecteur& MatLapack::Resol_systID(Vecteur& b, const double& tol, int maxit, int restart)
{
  Alloue_ipiv();
  KV_VERIF(Connue(), "\n **** erreur: mauvais choix de matrice: " << Nom_matrice(type_matrice)
                                                                  << "\n MatLapack::Resol_syst(..." << std::endl);
  if (Direct())
  {
    Verif_second_membre(b, "Resol_systID");
    Resol_direct(b.Pointeur_vect(), 1);
  }
  else
  {
    // Resolution_syst gets the right-hand side and the unknown as separate vectors. b takes the
    // result only after it has returned, so an exception leaves b unchanged.
    Vecteur x = Copie(b);
    Resolution_syst(b, x, tol, maxit, restart);
    b = x;
  }
  return b;
}

Vecteur& MatLapack::Resol_systID_2(const Vecteur& b, Vecteur& x, const double& tol, int maxit, int restart)
{
  Alloue_ipiv();
  KV_VERIF(Connue(), "\n **** erreur: mauvais choix de matrice: " << Nom_matrice(type_matrice)
                                                                  << "\n MatLapack::Resol_syst(..." << std::endl);
  // x may be b itself; the copy is then skipped and a direct solve works in place. Otherwise the
  // former contents of x are lost.
  if (&x != &b) x = b;
  if (Direct())
  {
    Verif_second_membre(x, "Resol_systID_2");
    Resol_direct(x.Pointeur_vect(), 1);
  }
  else
    Resolution_syst(b, x, tol, maxit, restart);
  return x;
}

Tableau<Vecteur> MatLapack::Resol_syst(const Tableau<Vecteur>& b, const double& tol, int maxit, int restart)
{
  Tableau<Vecteur> x = Copie(b);
  Resol_systID(x, tol, maxit, restart);
  return x;
}

// A direct solve hands the whole set to LAPACK in one call, so the matrix is factorised once.
// Looping over the one-vector form would not do: from the second vector on it would factorise the
// factors.
Tableau<Vecteur>& MatLapack::Resol_systID(Tableau<Vecteur>& b, const double& tol, int maxit, int restart)
{
  Alloue_ipiv();
  KV_VERIF(Connue(), "\n **** erreur: mauvais choix de matrice: " << Nom_matrice(type_matrice)
                                                                  << "\n MatLapack::Resol_syst(..." << std::endl);
  const int nrhs = b.Taille();
  if (!Direct())
  {
    Tableau<Vecteur> x = Copie(b);
    Resolution_syst(b, x, tol, maxit, restart);
    for (int k = 1; k <= nrhs; ++k) b(k) = x(k);
    return b;
  }
  // The sizes are tested before mat is overwritten by its factors.
  if (Bande())
    for (int k = 1; k <= nrhs; ++k) Verif_second_membre(b(k), "Resol_systID");
  else
    Verif_nb_composante(b, "Resol_systID");
  // mat_B is a full nb_lign x nrhs work matrix kept from one call to the next and resized only
  // when the order or the number of right-hand sides changes. Here it only carries the right-hand
  // sides, then the solutions.
  if (!mat_B)
    mat_B.reset(new MatLapack(nb_lign, nrhs, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT));
  else if (mat_B->nb_lign != nb_lign || mat_B->nb_col != nrhs)
    mat_B->Change_taille(nb_lign, nrhs, 0.);
  // LAPACK wants the right-hand sides as columns of one array, whereas b holds separate vectors.
  // Three vectors of length 100 become a 100 x 3 block in which b(2)(1) is at offset 100.
  for (int k = 1; k <= nrhs; ++k)
    for (int j = 1; j <= nb_lign; ++j) mat_B->Coor_GE(j, k) = b(k)(j);
  Resol_direct(mat_B->mat.Pointeur_vect(), nrhs);
  // Copied back after the solve, so an exception in Resol_direct leaves b as it was.
  for (int k = 1; k <= nrhs; ++k)
    for (int j = 1; j <= nb_lign; ++j) b(k)(j) = mat_B->Coor_GE_const(j, k);
  return b;
}

// ---------------------------------------------------------------- factorise once, solve many

void MatLapack::Preparation_resol()
{
  // Factorises without solving; the Simple_Resol methods then need only triangular substitutions.
  // Call it once per set of coefficients: mat holds the factors afterwards, and a second call
  // would factorise those.
  Alloue_ipiv();
  KV_VERIF(Connue(), "\n **** erreur: mauvais choix de matrice: " << Nom_matrice(type_matrice)
                                                                  << "\n MatLapack::Preparation_resol(..." << std::endl);
  KV_VERIF(Direct(), "\n erreur: cas de type de matrice: " << Nom_matrice(type_matrice) << " non implante "
                                                           << "\n MatLapack::Preparation_resol (.. " << std::endl);
  // the packed storage holds n(n+1)/2 slots only when square
  if (type_matrice == CARREE_SYMETRIQUE_LAPACK)
    KV_VERIF(nb_lign == nb_col, "\n erreur la matrice n'est pas carree, resolution impossible "
                                    << " nb_ligne= " << nb_lign << " nb_colonne= " << nb_col
                                    << "\n MatLapack::Preparation_resol(..." << std::endl);
  int info = 0;
  const int n = nb_lign;
  double* a = mat.Pointeur_vect();
  switch (type_matrice)
  {
    case CARREE_LAPACK:
    case RECTANGLE_LAPACK:
      // Row and column counts are passed separately, so a rectangular matrix can be factorised
      // here. Squareness is tested when a right-hand side arrives, in Verif_second_membre.
      LAPACK_dgetrf(&n, &nb_col, a, &lda, ipiv.get(), &info);
      GestionErreurDg_sv(info);
      break;
    case CARREE_SYMETRIQUE_LAPACK:
      // Computes A = U^T U in the packed upper triangle itself, without row swaps.
      LAPACK_dpptrf(&U, &n, a, &info);
      GestionErreurDg_sv(info);
      break;
    case BANDE_SYMETRIQUE_LAPACK:
      LAPACK_dpbtrf(&U, &n, &ku, a, &lda, &info);
      GestionErreurDpbsv(info);
      break;
    default:  // BANDE_NON_SYMETRIQUE_LAPACK
      LAPACK_dgbtrf(&n, &n, &kl, &ku, a, &lda, ipiv.get(), &info);
      GestionErreurDg_sv(info);
  }
  // Set last, after the handlers have had the chance to throw: for the symmetric band
  // Verif_preparation relies on this flag alone.
  factorisee = true;
}

// Solves with a matrix prepared beforehand, leaving both b and mat unchanged. The kind, the
// preparation and the vector length are tested here because Substitution tests none of them and
// passes an unknown kind by without solving.
Vecteur MatLapack::Simple_Resol_syst(const Vecteur& b, const double& tol, int maxit, int restart) const
{
  KV_VERIF(Connue(), "\n **** erreur: mauvais choix de matrice: " << Nom_matrice(type_matrice)
                                                                  << "\n MatLapack::Simple_Resol_syst (..." << std::endl);
  Verif_preparation("\n erreur: la methode MatLapack::Preparation_resol() n'a pas ete appelee ",
                    "\n MatLapack::Simple_Resol_syst (.... ");
  Vecteur x = Copie(b);
  if (Direct())
  {
    Verif_second_membre(x, "Simple_Resol_syst");
    Substitution(x);
  }
  else
    Resolution_syst(b, x, tol, maxit, restart);
  return x;
}

Vecteur& MatLapack::Simple_Resol_systID(Vecteur& b, const double& tol, int maxit, int restart) const
{
  KV_VERIF(Connue(), "\n **** erreur: mauvais choix de matrice: " << Nom_matrice(type_matrice)
                                                                  << "\n MatLapack::Simple_Resol_syst (..." << std::endl);
  Verif_preparation("\n erreur: la methode MatLapack::Preparation_resol() n'a pas ete appelee ",
                    "\n MatLapack::Simple_Resol_systID (.... ");
  // The direct path solves inside b. The other one builds its result in x, so b keeps its old
  // values if Resolution_syst throws.
  if (Direct())
  {
    Verif_second_membre(b, "Simple_Resol_systID");
    Substitution(b);
  }
  else
  {
    Vecteur x = Copie(b);
    Resolution_syst(b, x, tol, maxit, restart);
    b = x;
  }
  return b;
}

Tableau<Vecteur> MatLapack::Simple_Resol_syst(const Tableau<Vecteur>& b, const double& tol, int maxit,
                                              int restart) const
{
  KV_VERIF(Connue(), "\n **** erreur: mauvais choix de matrice: " << Nom_matrice(type_matrice)
                                                                  << "\n MatLapack::Simple_Resol_syst (..." << std::endl);
  Verif_preparation("\n erreur: la methode MatLapack::Preparation_resol() n'a pas ete appeled ",
                    "\n MatLapack::Simple_Resol_syst (Tableau <Vecteur>&.... ");
  Tableau<Vecteur> x = Copie(b);
  // The factors exist already, so the vectors are solved one at a time and the gathering into
  // mat_B done by Resol_systID is not needed.
  if (Direct())
    for (int k = 1; k <= x.Taille(); ++k)
    {
      Verif_second_membre(x(k), "Simple_Resol_systID");
      Substitution(x(k));
    }
  else
    Resolution_syst(b, x, tol, maxit, restart);
  return x;
}

Tableau<Vecteur>& MatLapack::Simple_Resol_systID(Tableau<Vecteur>& b, const double& tol, int maxit,
                                                 int restart) const
{
  KV_VERIF(Connue(), "\n **** erreur: mauvais choix de matrice: " << Nom_matrice(type_matrice)
                                                                  << "\n MatLapack::Simple_Resol_systID (..." << std::endl);
  Verif_preparation("\n erreur: la methode MatLapack::Preparation_resol() n'a pas ete appelee ",
                    "\n MatLapack::Simple_Resol_systID (Tableau <Vecteur>&.... ");
  if (Direct())
    for (int k = 1; k <= b.Taille(); ++k)
    {
      // The length is tested when a vector's turn comes: if b(3) is refused, b(1) and b(2) already
      // hold their solutions.
      Verif_second_membre(b(k), "Simple_Resol_systID");
      Substitution(b(k));
    }
  else
  {
    Tableau<Vecteur> x = Copie(b);
    Resolution_syst(b, x, tol, maxit, restart);
    for (int k = 1; k <= b.Taille(); ++k) b(k) = x(k);
  }
  return b;
}

Vecteur& MatLapack::Simple_Resol_systID_2(const Vecteur& b, Vecteur& x, const double& tol, int maxit,
                                          int restart) const
{
  KV_VERIF(Connue(), "\n **** erreur: mauvais choix de matrice: " << Nom_matrice(type_matrice)
                                                                  << "\n MatLapack::Simple_Resol_systID_2 (..." << std::endl);
  Verif_preparation("\n erreur: la methode MatLapack::Preparation_resol() n'a pas ete appelee ",
                    "\n MatLapack::Simple_Resol_systID_2 (.... ");
  // Passing the same object twice is accepted here too, and saves the copy.
  if (&x != &b) x = b;
  if (Direct())
  {
    Verif_second_membre(x, "Simple_Resol_systID_2");
    Substitution(x);
  }
  else
    Resolution_syst(b, x, tol, maxit, restart);
  return x;
}

// ---------------------------------------------------------------- inversion

MatLapack MatLapack::Inverse()
{
  KV_VERIF(type_resolution == GAUSS, "\n erreur , methode non implante pour la matrice lapack: "
                                         << Nom_resolution(type_resolution) << "\n MatLapack::Inverse()" << std::endl);
  // The work is done on a copy, so this matrix keeps its coefficients. The method is still not
  // const, as it uses the pivot and work arrays of this object.
  MatLapack c(*this);
  Inverse_en_place(c);
  return c;
}

MatLapack& MatLapack::Inverse(MatLapack& res)
{
  KV_VERIF(type_resolution == GAUSS, "\n erreur , methode non implante pour la matrice lapack: "
                                         << Nom_resolution(type_resolution) << "\n MatLapack::Inverse()" << std::endl);
  KV_VERIF(res.nb_lign == nb_lign, "\n erreur la matrice resultat n'a pas le meme nombre de ligne ("
                                       << res.nb_lign << ") que this (" << nb_lign << "), resolution impossible "
                                       << "\n MatLapack::Inverse(..." << std::endl);
  KV_VERIF(res.nb_col == nb_col, "\n erreur la matrice resultat n'a pas le meme nombre de colonne ("
                                     << res.nb_col << ") que this (" << nb_col << "), resolution impossible "
                                     << "\n MatLapack::Inverse(..." << std::endl);
  KV_VERIF(res.Pleine(), "\n erreur , inversion impossible dans une matrice resultat de type "
                             << Nom_matrice(res.type_matrice) << "\n MatLapack::Inverse(..." << std::endl);
  // The assignment overwrites res, so the checks on its size and kind come first. From here res
  // holds a copy of this matrix, which the next call turns into the inverse.
  res = *this;
  Inverse_en_place(res);
  return res;
}

// c comes in as a copy of this matrix and leaves as its inverse, with ipiv and travail of this
// object as working arrays. dgetri is called twice, first to learn the work size, then after
// dgetrf, whose factors and pivots it needs.
void MatLapack::Inverse_en_place(MatLapack& c)
{
  // dgetrf and dgetri need a full n x n array: the packed and band kinds are refused
  KV_VERIF(Pleine(), "\n erreur , inversion non implantee pour la matrice lapack de type "
                         << Nom_matrice(type_matrice) << "\n MatLapack::Inverse(..." << std::endl);
  KV_VERIF(nb_lign == nb_col, "\n erreur la matrice n'est pas carree, resolution impossible "
                                  << " nb_ligne= " << nb_lign << " nb_colonne= " << nb_col
                                  << "\n MatLapack::Inverse(..." << std::endl);
  KV_VERIF(nb_lign != 0, "\n erreur la matrice n'a pas de coefficient, resolution impossible "
                             << " nb_ligne= " << nb_lign << " nb_colonne= " << nb_col << "\n MatLapack::Inverse(..."
                             << std::endl);
  Alloue_ipiv();
  int info = 0;
  // With lwork = -1 dgetri only answers a query: the matrix is not touched and the best work size
  // comes back in travail(1), which must therefore exist.
  int lwork = -1;
  if (travail.Taille() < 1) travail.Change_taille(1);
  LAPACK_dgetri(&c.nb_lign, c.mat.Pointeur_vect(), &c.lda, ipiv.get(), travail.Pointeur_vect(), &lwork, &info);
  GestionErreurInverse(info, 1, "dgetri_");
  // The size comes back as a double, for instance 640 for order 10 with blocks of 64. It is kept
  // at 1 or more, the least dgetri accepts.
  lwork = static_cast<int>(travail(1));
  if (lwork < 1) lwork = 1;
  travail.Change_taille(lwork);
  LAPACK_dgetrf(&c.nb_lign, &c.nb_col, c.mat.Pointeur_vect(), &c.lda, ipiv.get(), &info);
  // An exactly singular matrix throws here, before the inversion is tried; c then holds factors
  // and not an inverse.
  GestionErreurInverse(info, 2, "dgetrf_");
  LAPACK_dgetri(&c.nb_lign, c.mat.Pointeur_vect(), &c.lda, ipiv.get(), travail.Pointeur_vect(), &lwork, &info);
  GestionErreurInverse(info, 3, "dgetri_");
}

// ---------------------------------------------------------------- LAPACK codes

void MatLapack::GestionErreurDg_sv(const int& info) const
{
  // Zero lets the caller go on; another code prints a diagnosis and throws, so callers do not test
  // info themselves. A negative code gives the rank of a bad argument: -4 means the fourth.
  if (info == 0) return;
  if (info < 0)
    std::cout << "\n pb resolution Dg_sv, le " << -info << " argument de la fonction"
              << " a une valeur illegale "
              << "\n arguments: ( N, NRHS, A, LDA, IPIV, B, LDB, INFO ) "
              << " \n MatLapack::GestionErreurDg_sv(const int& info) ";
  else
    std::cout << "\n pb resolution Dg_sv, U(" << info << "," << info << ") est exactement null"
              << " (cf doc lapack) la factorisation est complete, mais U est exactement singuliere"
              << " donc la solution ne peut-etre calculee "
              << " \n MatLapack::GestionErreurDg_sv(const int& info) ";
  std::cout << std::endl;
  throw ErrResolve_system_lineaire(1);
}

// A positive code is not a null pivot here: info = 3 says the leading minor of order 3 is not
// positive. Cholesky stopped there, leaving the matrix partly overwritten.
void MatLapack::GestionErreurDpbsv(const int& info) const
{
  if (info == 0) return;
  if (info < 0)
    std::cout << "\n pb resolution Dpbsv, le " << -info << " argument de la fonction"
              << " a une valeur illegale "
              << "\n arguments: ( UPLO, N, KD, NRHS, AB, LDAB, B, LDB, INFO ) "
              << " \n MatLapack::GestionErreurDpbsv(const int& info) ";
  else
    std::cout << "\n pb resolution Dpbsv, le mineur prindipal d'ordre (" << info
              << ") de la matrice est non defini positif"
              << " (cf doc lapack) la factorisation  complete ne peut-etre effectuee, "
              << " donc la solution ne peut-etre calculee "
              << " \n MatLapack::GestionErreurDpbsv(const int& info) ";
  std::cout << std::endl;
  throw ErrResolve_system_lineaire(1);
}

// cas gives the step of Inverse_en_place: 1 for the size query, 2 for dgetrf, 3 for dgetri.
// routine only serves the message.
void MatLapack::GestionErreurInverse(const int& info, int cas, const std::string& routine) const
{
  if (info == 0) return;
  if (cas < 1 || cas > 3)
  {
    std::cout << "\n **** erreur: cas= " << cas << " non pris en compte"
              << "\n MatLapack::GestionErreurInverse(..." << std::endl;
    throw ErrResolve_system_lineaire(1);
  }
  if (info < 0)
    std::cout << "\n pb resolution, le " << -info << " argument de la fonction"
              << " a une valeur illegale (cf doc lapack)";
  else
    std::cout << "\n pb resolution, U(" << info << "," << info << ") est exactement null"
              << " (cf doc lapack) la factorisation est complete, mais U est exactement singuliere"
              << " donc la solution ne peut-etre calculee ";
  // The rank in a negative info makes sense only against the right argument list: -3 is A for
  // dgetrf but LDA for dgetri.
  if (cas == 2)
    std::cout << "\n arguments: ( M, N, A, LDA, IPIV, INFO ) ";
  else
    std::cout << "\n arguments: ( N, A, LDA, IPIV, WORK, LWORK, INFO ) ";
  std::cout << " \n routine : " << routine << " cas = " << cas << "\n MatLapack::GestionErreurInverse(... "
            << std::endl;
  throw ErrResolve_system_lineaire(1);
}

#undef lapack_complex_float
#undef lapack_complex_double
