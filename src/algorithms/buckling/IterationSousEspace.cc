// Subspace iteration for the buckling eigenpairs: one factorisation of K, a block of
// vectors iterated together, Rayleigh-Ritz in the K metric.

#include "algorithms/buckling/IterationSousEspace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numeric>

#include "Resolin/ErrResolve_system_lineaire.h"
#include "Resolin/MatBand.h"
#include "Resolin/Mat_abstraite.h"
#include "Resolin/Mat_creuse_CompCol.h"
#include "Resolin/ProduitScalaire4.h"
#include "enums/Enum_matrice.h"
#include "frame/ChoixNoyaux.h"
#include "frame/Handler_signal.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"

// The prototypes of <lapack.h> pass the hidden lengths of the Fortran character arguments.
#include <complex>
#define lapack_complex_float std::complex<float>
#define lapack_complex_double std::complex<double>
#include <lapack.h>

namespace
{
// A solve of K gave a non-finite result: K is singular.
struct SolveNonFini
{
};
// An iterative solve of K did not converge, with its code.
struct SolveIteratifEchoue
{
  int code;
};

// Below this fraction of the stiffness terms, the smallest stiffness that inverse iteration
// finds is a null direction of K (a free rigid motion leaves a pivot of round-off size).
constexpr double kSeuilSingularite = 1e-13;
// A Ritz value of the K metric below this fraction of the largest is taken as 0 (no
// buckling mode, KG vanishes along it).
constexpr double kSeuilRitzNul = 1e-10;
// A vector whose squared K-norm falls under this fraction of its own once made orthogonal
// to the block is a dependent one.
constexpr double kSeuilDependance = 1e-16;
// x^T K x below minus this fraction of |x| |K x|: K is not positive definite.
constexpr double kSeuilNegatif = 1e-8;

// Reproducible pseudo-random components in [-1, 1] (xorshift64).
class SuiteAleatoire
{
 public:
  double Suivant()
  {
    etat ^= etat << 13;
    etat ^= etat >> 7;
    etat ^= etat << 17;
    return static_cast<double>(etat >> 11) * (2. / 9007199254740992.) - 1.;
  }

 private:
  std::uint64_t etat = 0x9E3779B97F4A7C15ULL;
};

bool Fini(const double* x, int n)
{
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(x[i]))
      return false;
  return true;
}


using resolin::Produit_scalaire_v4;

// The loops on the blocks below are compiled for AVX2 too, chosen at run time (the same
// operations). They call nothing that throws: an exception leaving a function compiled so
// ends the optimised process with GCC. Each is noexcept, checked beside it, so that a throw
// inside ends every build alike, the tested one too.

// xj, yj and gj made orthogonal to the r first columns of Xb (n components each), twice,
// by the coefficients c = xj . Yi, Y and Yb carried along.
inline __attribute__((always_inline)) void Orthogonalise_corps(double* xj, double* yj, double* gj,
                                                               const double* Xb, const double* Y,
                                                               const double* Yb, int r, int n) noexcept
{
  const std::size_t nn = static_cast<std::size_t>(n);
  for (int passe = 0; passe < 2; ++passe)
    for (int i = 0; i < r; ++i)
    {
      const double* xi = Xb + i * nn;
      const double* yi = Y + i * nn;
      const double* gi = Yb + i * nn;
      const double c = Produit_scalaire_v4(xj, yi, n);
      for (int k = 0; k < n; ++k)
      {
        xj[k] -= c * xi[k];
        yj[k] -= c * yi[k];
        gj[k] -= c * gi[k];
      }
    }
}
void Orthogonalise_base(double* xj, double* yj, double* gj, const double* Xb, const double* Y, const double* Yb, int r, int n) noexcept
{
  Orthogonalise_corps(xj, yj, gj, Xb, Y, Yb, r, n);
}
__attribute__((target("avx2"))) void Orthogonalise_avx2(double* xj, double* yj, double* gj, const double* Xb, const double* Y, const double* Yb, int r, int n) noexcept
{
  Orthogonalise_corps(xj, yj, gj, Xb, Y, Yb, r, n);
}
void Orthogonalise(double* xj, double* yj, double* gj, const double* Xb, const double* Y, const double* Yb, int r, int n) noexcept
{
  static const bool avx2 = ChoixNoyaux::Avx2();
  if (avx2) return Orthogonalise_avx2(xj, yj, gj, Xb, Y, Yb, r, n);
  Orthogonalise_base(xj, yj, gj, Xb, Y, Yb, r, n);
}
static_assert(noexcept(Orthogonalise(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0)),
              "compiled for several processors: it must throw nothing");

// xj, yj and gj (n components) times s.
inline __attribute__((always_inline)) void Echelle_corps(double* xj, double* yj, double* gj, double s,
                                                         int n) noexcept
{
  for (int k = 0; k < n; ++k)
  {
    xj[k] *= s;
    yj[k] *= s;
    gj[k] *= s;
  }
}
void Echelle_base(double* xj, double* yj, double* gj, double s, int n) noexcept
{
  Echelle_corps(xj, yj, gj, s, n);
}
__attribute__((target("avx2"))) void Echelle_avx2(double* xj, double* yj, double* gj, double s, int n) noexcept
{
  Echelle_corps(xj, yj, gj, s, n);
}
void Echelle(double* xj, double* yj, double* gj, double s, int n) noexcept
{
  static const bool avx2 = ChoixNoyaux::Avx2();
  if (avx2) return Echelle_avx2(xj, yj, gj, s, n);
  Echelle_base(xj, yj, gj, s, n);
}
static_assert(noexcept(Echelle(nullptr, nullptr, nullptr, 0., 0)),
              "compiled for several processors: it must throw nothing");

// C (r x r, column-major) = the symmetric part of Xb^T Yb.
inline __attribute__((always_inline)) void Projete_corps(double* C, const double* Xb, const double* Yb, int r,
                                                         int n) noexcept
{
  const std::size_t nn = static_cast<std::size_t>(n);
  for (int i = 0; i < r; ++i)
    for (int j = 0; j <= i; ++j)
      C[i + r * j] = C[j + r * i] =
          0.5 * (Produit_scalaire_v4(Xb + i * nn, Yb + j * nn, n) + Produit_scalaire_v4(Xb + j * nn, Yb + i * nn, n));
}
void Projete_base(double* C, const double* Xb, const double* Yb, int r, int n) noexcept
{
  Projete_corps(C, Xb, Yb, r, n);
}
__attribute__((target("avx2"))) void Projete_avx2(double* C, const double* Xb, const double* Yb, int r, int n) noexcept
{
  Projete_corps(C, Xb, Yb, r, n);
}
void Projete(double* C, const double* Xb, const double* Yb, int r, int n) noexcept
{
  static const bool avx2 = ChoixNoyaux::Avx2();
  if (avx2) return Projete_avx2(C, Xb, Yb, r, n);
  Projete_base(C, Xb, Yb, r, n);
}
static_assert(noexcept(Projete(nullptr, nullptr, nullptr, 0, 0)),
              "compiled for several processors: it must throw nothing");

// x += Xb u and y += Yb u (r columns of n components).
inline __attribute__((always_inline)) void Combine_corps(double* x, double* y, const double* u, const double* Xb,
                                                         const double* Yb, int r, int n) noexcept
{
  const std::size_t nn = static_cast<std::size_t>(n);
  for (int j = 0; j < r; ++j)
  {
    const double* xb = Xb + j * nn;
    const double* yb = Yb + j * nn;
    for (int k = 0; k < n; ++k)
    {
      x[k] += u[j] * xb[k];
      y[k] += u[j] * yb[k];
    }
  }
}
void Combine_base(double* x, double* y, const double* u, const double* Xb, const double* Yb, int r, int n) noexcept
{
  Combine_corps(x, y, u, Xb, Yb, r, n);
}
__attribute__((target("avx2"))) void Combine_avx2(double* x, double* y, const double* u, const double* Xb, const double* Yb, int r, int n) noexcept
{
  Combine_corps(x, y, u, Xb, Yb, r, n);
}
void Combine(double* x, double* y, const double* u, const double* Xb, const double* Yb, int r, int n) noexcept
{
  static const bool avx2 = ChoixNoyaux::Avx2();
  if (avx2) return Combine_avx2(x, y, u, Xb, Yb, r, n);
  Combine_base(x, y, u, Xb, Yb, r, n);
}
static_assert(noexcept(Combine(nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0)),
              "compiled for several processors: it must throw nothing");

// y = A x. The packed symmetric LAPACK storage gives no product with a vector but the
// product of a vector with it, the same for a symmetric matrix.
void Produit(const Mat_abstraite& A, const Vecteur& x, Vecteur& y)
{
  if (A.Type_matrice() == CARREE_SYMETRIQUE_LAPACK)
    A.Prod_vec_mat(x, y);
  else
    A.Prod_mat_vec(x, y);
}

// b <- K^-1 b with the prepared copy of K; a failure throws.
void Resout(const Mat_abstraite& facto, Vecteur& b, const IterationSousEspace::Parametres& p)
{
  facto.Simple_Resol_systID(b, p.tol_resolution, p.maxit_resolution, p.restart_resolution);
  if (facto.Code_retour_resolution() != 0)
    throw SolveIteratifEchoue{facto.Code_retour_resolution()};
  if (!Fini(b.Pointeur_vect(), b.Taille()))
    throw SolveNonFini();
}

// Eigenvalues in increasing order into w, orthonormal eigenvectors into the columns of a
// (symmetric, order m, column-major); false when LAPACK fails.
bool Spectre(std::vector<double>& a, int m, std::vector<double>& w)
{
  if (m == 0)
    return true;
  const char v = 'V', u = 'U';
  int info = 0, lwork = -1;
  double taille = 0.;
  w.assign(m, 0.);
  LAPACK_dsyev(&v, &u, &m, a.data(), &m, w.data(), &taille, &lwork, &info);
  lwork = std::max(1, static_cast<int>(taille));
  std::vector<double> travail(lwork);
  LAPACK_dsyev(&v, &u, &m, a.data(), &m, w.data(), travail.data(), &lwork, &info);
  return info == 0;
}

// False when three steps of inverse iteration from a spread start reach a Rayleigh
// quotient of K under kSeuilSingularite * echelle.
bool Raideur_reguliere(const Mat_abstraite& K, const Mat_abstraite& facto, double echelle,
                       const IterationSousEspace::Parametres& p)
{
  const int n = K.Nb_ligne();
  SuiteAleatoire alea;
  Vecteur v(n), kv(n);
  for (int i = 1; i <= n; ++i) v(i) = alea.Suivant();
  for (int k = 0; k < 3; ++k)
  {
    Resout(facto, v, p);
    const double m = v.Max_val_abs();
    if (m == 0.)
      return false;
    v *= 1. / m;
  }
  Produit(K, v, kv);
  const double rho = (v * kv) / (v * v);
  return rho > kSeuilSingularite * echelle;
}
}  // namespace

IterationSousEspace::Issue IterationSousEspace::Calcul(const Mat_abstraite& K, const Mat_abstraite& KG, int nb, double echelle,
                            const Parametres& para)
{
  modes = Tableau<VeurPropre>();
  rangs_non_converges.clear();
  valeurs_non_convergees.clear();
  nb_trouves = 0;
  nb_iterations = 0;
  code_resolution = 0;
  const int n = K.Nb_ligne();
  KV_VERIF(KG.Nb_ligne() == n && nb >= 0 && nb <= n,
           "\n erreur: " << nb << " valeurs propres demandees pour des matrices d'ordre " << n << " et "
                         << KG.Nb_ligne() << "\n IterationSousEspace::Calcul(...");
  if (nb == 0)
    return terminee;
  if (!(echelle > 0.))
    for (int i = 1; i <= n; ++i) echelle = std::max(echelle, std::fabs(K(i, i)));

  // m vectors of n components in each block, one after the other: X and Y = KG X; Xb =
  // K^-1 Y, so that K Xb = Y, and Yb = KG Xb
  int m = std::min(n, std::max(2 * nb, nb + 8));
  const std::size_t nq = static_cast<std::size_t>(n) * m;
  std::vector<double> X(nq), Y(nq), Xb(nq), Yb(nq);
  // a band KG gives the block's products in one sweep
  const MatBand* const KG_bande = KG.Nb_ligne() == n ? dynamic_cast<const MatBand*>(&KG) : nullptr;
  auto col = [n](std::vector<double>& bloc, int j) { return bloc.data() + static_cast<std::size_t>(j) * n; };
  auto vue = [n, &col](std::vector<double>& bloc, int j) { return Vecteur(n, col(bloc, j), false); };
  {
    SuiteAleatoire alea;
    for (int j = 0; j < m; ++j)
    {
      double* x = col(X, j);
      for (int i = 0; i < n; ++i) x[i] = (j == 0) ? 1. : alea.Suivant();
      Vecteur vx = vue(X, j), vy = vue(Y, j);
      Produit(KG, vx, vy);
    }
  }

  std::vector<double> mu, mu_prec;  // Ritz values of the last two iterations, by decreasing |mu|
  std::vector<double> C, lambda_C;
  std::vector<int> ordre;
  // Ritz value c has settled: its change is under the tolerance, or under the round-off of
  // the largest one
  auto stable = [&](int c) {
    if (nb_iterations < 2 || static_cast<int>(mu_prec.size()) <= c)
      return false;
    return std::fabs(mu[c] - mu_prec[c]) <= para.tol_valeur * std::fabs(mu[c]) +
                                                 100. * std::numeric_limits<double>::epsilon() * std::fabs(mu[0]);
  };
  try
  {
    // a storage whose factors are held apart is prepared itself (its analysis of the
    // pattern kept); another one on a copy, K giving its products
    std::unique_ptr<Mat_abstraite> copie;
    if (K.Preparation_garde_les_valeurs())
      const_cast<Mat_abstraite&>(K).Preparation_resol();
    else
    {
      copie.reset(K.NouvelElement());
      copie->Preparation_resol();
    }
    const Mat_abstraite* const facto = copie != nullptr ? copie.get() : &K;
    const Mat_creuse_CompCol* const creuse = dynamic_cast<const Mat_creuse_CompCol*>(facto);
    if (!Raideur_reguliere(K, *facto, echelle, para))
      return raideur_singuliere;
    bool fini = false;
    while (!fini && nb_iterations < para.max_iterations)
    {
      Traite_signal_en_attente();
      ++nb_iterations;
      // the block's solves at once where the storage takes several right-hand sides
      std::copy(Y.begin(), Y.begin() + static_cast<std::ptrdiff_t>(n) * m, Xb.begin());
      const bool en_bloc = creuse != nullptr && creuse->Simple_Resol_bloc(Xb.data(), m);
      if (en_bloc && !Fini(Xb.data(), n * m))
        throw SolveNonFini();
      for (int j = 0; j < m; ++j)
      {
        Vecteur vxb = vue(Xb, j), vyb = vue(Yb, j);
        if (!en_bloc)
          Resout(*facto, vxb, para);
        if (KG_bande == nullptr)
          Produit(KG, vxb, vyb);
      }
      if (KG_bande != nullptr)
        KG_bande->Prod_mat_vec_bloc(Xb.data(), Yb.data(), m);
      // Xb made K-orthonormal by modified Gram-Schmidt, twice, Y = K Xb and Yb = KG Xb
      // carried along; a dependent vector is left out
      int r = 0;
      for (int j = 0; j < m; ++j)
      {
        double* xj = col(Xb, j);
        double* yj = col(Y, j);
        double* gj = col(Yb, j);
        const double n0 = Produit_scalaire_v4(xj, yj, n);
        const double ref = std::sqrt(Produit_scalaire_v4(xj, xj, n) * Produit_scalaire_v4(yj, yj, n));
        if (n0 < -kSeuilNegatif * ref)
          return raideur_singuliere;
        Orthogonalise(xj, yj, gj, Xb.data(), Y.data(), Yb.data(), r, n);
        const double n1 = Produit_scalaire_v4(xj, yj, n);
        if (!std::isfinite(n1))
          return raideur_singuliere;
        if (!(n0 > 0.) || !(n1 > kSeuilDependance * n0))
          continue;
        Echelle(xj, yj, gj, 1. / std::sqrt(n1), n);
        if (j != r)
        {
          std::copy(xj, xj + n, col(Xb, r));
          std::copy(yj, yj + n, col(Y, r));
          std::copy(gj, gj + n, col(Yb, r));
        }
        ++r;
      }
      if (r == 0)
      {
        nb_trouves = 0;  // KG X = 0: no stress along the block, no mode
        return terminee;
      }
      // Rayleigh-Ritz: C = Xb^T KG Xb, eigenvalues mu = 1 / lambda
      C.assign(static_cast<std::size_t>(r) * r, 0.);
      Projete(C.data(), Xb.data(), Yb.data(), r, n);
      if (!Spectre(C, r, lambda_C))
        return raideur_singuliere;
      ordre.resize(r);
      std::iota(ordre.begin(), ordre.end(), 0);
      std::stable_sort(ordre.begin(), ordre.end(),
                       [&](int a, int b) { return std::fabs(lambda_C[a]) > std::fabs(lambda_C[b]); });
      mu_prec.swap(mu);
      mu.resize(r);
      // Ritz vectors in the order of mu: X = Xb U, Y = KG X = Yb U
      std::fill(X.begin(), X.end(), 0.);
      std::fill(Y.begin(), Y.end(), 0.);
      for (int c = 0; c < r; ++c)
      {
        mu[c] = lambda_C[ordre[c]];
        Combine(col(X, c), col(Y, c), C.data() + static_cast<std::size_t>(r) * ordre[c], Xb.data(), Yb.data(), r, n);
      }
      m = r;
      // found: the wanted Ritz values of a size that is not round-off
      const double mu1 = std::fabs(mu[0]);
      nb_trouves = 0;
      while (nb_trouves < std::min(nb, r) && mu1 > 0. && std::fabs(mu[nb_trouves]) > kSeuilRitzNul * mu1)
        ++nb_trouves;
      fini = true;
      for (int c = 0; fini && c < nb_trouves; ++c) fini = stable(c);
    }
  }
  catch (const ErrResolve_system_lineaire&)
  {
    return raideur_singuliere;
  }
  catch (const SolveNonFini&)
  {
    return raideur_singuliere;
  }
  catch (const SolveIteratifEchoue& e)
  {
    code_resolution = e.code;
    return resolution_non_convergee;
  }

  // converged modes, normed by |phi^T KG phi| = 1, largest component positive
  std::vector<VeurPropre> gardes;
  for (int c = 0; c < nb_trouves; ++c)
  {
    const double lambda = 1. / mu[c];
    if (!stable(c))
    {
      rangs_non_converges.push_back(c + 1);
      valeurs_non_convergees.push_back(lambda);
      continue;
    }
    Vecteur phi(n, col(X, c));
    int imax = 1;
    phi.Max_val_abs(imax);
    phi *= (phi(imax) < 0. ? -1. : 1.) * std::sqrt(std::fabs(lambda));
    gardes.emplace_back(lambda, phi);
  }
  modes = Tableau<VeurPropre>(static_cast<int>(gardes.size()));
  for (int k = 1; k <= modes.Taille(); ++k) modes(k) = gardes[k - 1];
  return terminee;
}
