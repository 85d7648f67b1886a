// Linear buckling of columns of 20-node hexahedra, the whole calculation run in this
// process as KVpp runs it (command file, static increments, matrices, eigenvalues), then,
// on the stiffness K and the geometric stiffness KG of its eigenvalue problem (boundary
// conditions imposed, kept by the algorithm), the eigenvalue solve of the program
// (IterationSousEspace, the one the calculation used) beside the pair-by-pair inverse
// iteration of the matrix layer (Mat_abstraite::V_Propres, which refactorises K at each
// iteration: the solve the calculation used before) and plain references computing the
// same eigenvalues:
// - dense: the generalised symmetric problem KG x = mu K x of LAPACK (dsygv on full
//   copies of both matrices, eigenvalues only, lambda = 1 / mu), up to KV_DENSE_MAX
//   unknowns (default 3000: its cost grows as n^3);
// - band: LAPACK's band Cholesky of K once (dpbtrf), then a plain block inverse iteration
//   of q = max(2p, p + 8) vectors with a Rayleigh-Ritz step (dsygv on q x q) until the p
//   eigenvalues settle to 1e-12.
// Problems (KV_FLAMBAGE: poutre, colonne or both, default both): "poutre", 32 elements in a
// row, section 1 x 2, 10 modes; "colonne", 30 x 3 x 3 elements, section 3 x 3, 4 modes.
// Clamped at x = 0 (held along x, the axis lines of the section across), a pressure on
// x = L. Times are wall-clock seconds, the best of three for the eigenvalue solves (one
// run for the whole calculation and the dense reference). LAPACK runs on one thread.

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <streambuf>
#include <string>
#include <tuple>
#include <vector>

#include <complex>
#define lapack_complex_float std::complex<float>
#define lapack_complex_double std::complex<double>
#include <lapack.h>

#include "Resolin/Mat_abstraite.h"
#include "algorithms/buckling/AlgoriFlambLineaire.h"
#include "algorithms/buckling/IterationSousEspace.h"
#include "containers/Tableau.h"
#include "numerics/VeurPropre.h"
#include "project/Projet.h"
#include "project/PrototypesElements.h"
#include "ColonneQuadratique.h"
#include "Silence.h"

extern "C" void openblas_set_num_threads(int) __attribute__((weak));

namespace {

using bench::Silence;

double Maintenant()
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Probleme
{
  const char* nom;
  double L, B, H;
  int nx, ny, nz, modes;
};

// colonne.kor, colonne.lis and colonne.info of a problem.
bool Ecrit(const Probleme& p)
{
  if (!Ecrit_maillage_colonne(p.L, p.B, p.H, p.nx, p.ny, p.nz)) return false;
  std::ofstream info("colonne.info");
  info << "TYPE_DE_CALCUL\nflamb_lineaire\nPARA_TYPE_DE_CALCUL\n  methode_et_nbDeValeurPropre= 1 " << p.modes
       << "\n< colonne.kor\n< colonne.lis\n"
       << "choix_materiaux\n  E_POUTRE ACIER\nmateriaux\n  ACIER ISOELAS\n    200000. 0.3\n"
       << "masse_volumique\n  E_POUTRE 7.8e-9\ncharges\n  F_BOUT PRESSION 10.\n"
       << "blocages\n  N_ENC_X UX\n  N_ENC_Y UX UY\n  N_ENC_Z UX UZ\n"
       << "controle\n  DELTAt 0.5\n  TEMPSFIN 1.\n  ITERATIONS 20\n  PRECISION 1.e-8\n  SAUVEGARDE 0\n"
       << "resultats\n  COPIE 0\n_fin_point_info_\n";
  return info.good();
}

// Upper triangle (i <= j) of a symmetric matrix, column by column, through f(i, j, value)
// (0-based); the band width kd of K.
template <class F> void Parcourt(const Mat_abstraite& A, int kd, F f)
{
  const int n = A.Nb_ligne();
  for (int j = 1; j <= n; ++j)
    for (int i = std::max(1, j - kd); i <= j; ++i)
    {
      const double v = A(i, j);
      if (v != 0.) f(i - 1, j - 1, v);
    }
}

int Demi_bande(const Mat_abstraite& A)
{
  const int n = A.Nb_ligne();
  int kd = 0;
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i < j; ++i)
      if (A.Existe(i, j) && A(i, j) != 0.) kd = std::max(kd, j - i);
  return kd;
}

// The p eigenvalues of smallest magnitude from the mu of KG x = mu K x.
std::vector<double> Plus_petites(const std::vector<double>& mu, int p)
{
  std::vector<double> m(mu);
  std::sort(m.begin(), m.end(), [](double a, double b) { return std::fabs(a) > std::fabs(b); });
  std::vector<double> l;
  for (int k = 0; k < p && k < static_cast<int>(m.size()); ++k) l.push_back(1. / m[k]);
  return l;
}

// Dense reference: dsygv on full copies, eigenvalues only.
std::vector<double> Dense(const Mat_abstraite& K, const Mat_abstraite& KG, int kd, int p)
{
  const int n = K.Nb_ligne();
  std::vector<double> a(static_cast<std::size_t>(n) * n, 0.), b(a.size(), 0.), w(n);
  Parcourt(KG, kd, [&](int i, int j, double v) { a[i + static_cast<std::size_t>(n) * j] = v; });
  Parcourt(K, kd, [&](int i, int j, double v) { b[i + static_cast<std::size_t>(n) * j] = v; });
  const int un = 1;
  const char jobz = 'N', uplo = 'U';
  int info = 0, lwork = -1;
  double t = 0.;
  LAPACK_dsygv(&un, &jobz, &uplo, &n, a.data(), &n, b.data(), &n, w.data(), &t, &lwork, &info);
  lwork = static_cast<int>(t);
  std::vector<double> travail(lwork);
  LAPACK_dsygv(&un, &jobz, &uplo, &n, a.data(), &n, b.data(), &n, w.data(), travail.data(), &lwork, &info);
  if (info != 0) std::fprintf(stderr, "dsygv: info = %d\n", info);
  return Plus_petites(w, p);
}

// Band reference: dpbtrf once, block inverse iteration, Rayleigh-Ritz by dsygv.
std::vector<double> Bande(const Mat_abstraite& K, const Mat_abstraite& KG, int kd, int p, int& iterations)
{
  const int n = K.Nb_ligne(), ldab = kd + 1, q = std::min(n, std::max(2 * p, p + 8));
  std::vector<double> ab(static_cast<std::size_t>(ldab) * n, 0.);
  Parcourt(K, kd, [&](int i, int j, double v) { ab[kd + i - j + static_cast<std::size_t>(ldab) * j] = v; });
  const char uplo = 'U';
  int info = 0;
  LAPACK_dpbtrf(&uplo, &n, &kd, ab.data(), &ldab, &info);
  if (info != 0) std::fprintf(stderr, "dpbtrf: info = %d\n", info);
  // KG in compressed columns of its upper triangle, for the products
  std::vector<int> debut(1, 0), ligne;
  std::vector<double> valeur;
  {
    int col = 0;
    Parcourt(KG, kd, [&](int i, int j, double v) {
      while (col < j) { debut.push_back(static_cast<int>(ligne.size())); ++col; }
      ligne.push_back(i);
      valeur.push_back(v);
    });
    while (col < n) { debut.push_back(static_cast<int>(ligne.size())); ++col; }
  }
  auto produit = [&](const double* x, double* y) {
    std::fill(y, y + n, 0.);
    for (int j = 0; j < n; ++j)
      for (int k = debut[j]; k < debut[j + 1]; ++k)
      {
        const int i = ligne[k];
        y[i] += valeur[k] * x[j];
        if (i != j) y[j] += valeur[k] * x[i];
      }
  };
  std::vector<double> X(static_cast<std::size_t>(n) * q), Y(X.size()), Z(X.size());
  unsigned long long s = 12345;
  for (double& x : X)
  {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    x = static_cast<double>(s >> 11) / 9007199254740992. - 0.5;
  }
  std::vector<double> mu_prec(q, 0.), a(static_cast<std::size_t>(q) * q), b(a.size()), w(q);
  iterations = 0;
  for (bool fini = false; !fini && iterations < 500; ++iterations)
  {
    for (int c = 0; c < q; ++c) produit(&X[static_cast<std::size_t>(c) * n], &Y[static_cast<std::size_t>(c) * n]);
    Z = Y;
    LAPACK_dpbtrs(&uplo, &n, &kd, &q, ab.data(), &ldab, Z.data(), &n, &info);
    // Z = K^-1 KG X: K Z = Y, so Z^T K Z = Z^T Y; A = Z^T KG Z
    for (int c = 0; c < q; ++c) produit(&Z[static_cast<std::size_t>(c) * n], &X[static_cast<std::size_t>(c) * n]);
    for (int i = 0; i < q; ++i)
      for (int j = 0; j < q; ++j)
      {
        double sa = 0., sb = 0.;
        const double* zi = &Z[static_cast<std::size_t>(i) * n];
        for (int k = 0; k < n; ++k)
        {
          sa += zi[k] * X[static_cast<std::size_t>(j) * n + k];
          sb += zi[k] * Y[static_cast<std::size_t>(j) * n + k];
        }
        a[i + static_cast<std::size_t>(q) * j] = sa;
        b[i + static_cast<std::size_t>(q) * j] = sb;
      }
    const int un = 1;
    const char jobz = 'V';
    int lwork = 8 * q;
    std::vector<double> travail(lwork);
    LAPACK_dsygv(&un, &jobz, &uplo, &q, a.data(), &q, b.data(), &q, w.data(), travail.data(), &lwork, &info);
    if (info != 0)
    {
      std::fprintf(stderr, "dsygv (Ritz): info = %d\n", info);
      break;
    }
    // X = Z V, in the order of decreasing |mu|
    std::vector<int> ordre(q);
    for (int c = 0; c < q; ++c) ordre[c] = c;
    std::sort(ordre.begin(), ordre.end(), [&](int u, int v) { return std::fabs(w[u]) > std::fabs(w[v]); });
    std::fill(X.begin(), X.end(), 0.);
    for (int c = 0; c < q; ++c)
      for (int j = 0; j < q; ++j)
      {
        const double v = a[j + static_cast<std::size_t>(q) * ordre[c]];
        double* x = &X[static_cast<std::size_t>(c) * n];
        const double* z = &Z[static_cast<std::size_t>(j) * n];
        for (int k = 0; k < n; ++k) x[k] += v * z[k];
      }
    fini = iterations > 0;
    for (int c = 0; c < p; ++c)
    {
      const double m = w[ordre[c]];
      fini = fini && std::fabs(m - mu_prec[c]) <= 1e-12 * std::fabs(m);
      mu_prec[c] = m;
    }
  }
  std::vector<double> l;
  for (int c = 0; c < p; ++c) l.push_back(1. / mu_prec[c]);
  return l;
}

void Lance(const Probleme& p, const std::string& dossier)
{
  namespace fs = std::filesystem;
  const fs::path rep = fs::path(dossier) / p.nom;
  fs::create_directories(rep);
  fs::current_path(rep);
  if (!Ecrit(p))
  {
    std::fprintf(stderr, "%s: fichiers non ecrits\n", p.nom);
    return;
  }
  PrototypesElements prototypes;
  std::string mode;
  const char* args[] = {"KVpp", "-f", "colonne"};
  std::unique_ptr<Projet> projet;
  double t_calcul = 0.;
  try
  {
    Silence silence;
    projet = std::make_unique<Projet>(mode, 3, args);
    projet->Lecture();
    const double t0 = Maintenant();
    projet->Calcul();
    t_calcul = Maintenant() - t0;
  }
  catch (...)
  {
    std::fprintf(stderr, "%s: le calcul s'est arrete\n", p.nom);
    return;
  }
  const AlgoriFlambLineaire* algo = dynamic_cast<const AlgoriFlambLineaire*>(projet->Algori_projet());
  if (algo == nullptr || algo->Raideur_flambement() == nullptr || algo->Raideur_geometrique() == nullptr)
  {
    std::fprintf(stderr, "%s: pas de probleme aux valeurs propres\n", p.nom);
    return;
  }
  const Mat_abstraite& K = *algo->Raideur_flambement();
  const Mat_abstraite& KG = *algo->Raideur_geometrique();
  const int n = K.Nb_ligne(), kd = Demi_bande(K);

  IterationSousEspace::Parametres para;
  para.tol_resolution = Mat_abstraite::tol_defaut;
  para.maxit_resolution = Mat_abstraite::maxit_defaut;
  para.restart_resolution = Mat_abstraite::restart_defaut;
  IterationSousEspace iteration;
  double t_nous = 1e30, t_bande = 1e30, t_dense = 0.;
  std::vector<double> nous, bande, dense;
  int it_bande = 0;
  for (int r = 0; r < 3; ++r)
  {
    double t0 = Maintenant();
    iteration.Calcul(K, KG, p.modes, 0., para);
    t_nous = std::min(t_nous, Maintenant() - t0);
    t0 = Maintenant();
    bande = Bande(K, KG, kd, p.modes, it_bande);
    t_bande = std::min(t_bande, Maintenant() - t0);
  }
  for (int k = 1; k <= iteration.Modes().Taille(); ++k) nous.push_back(iteration.Modes()(k).Val());
  // the inverse iteration of the matrix layer, one pair after the other, which refactorises
  // K at each iteration (one run)
  std::vector<double> ancienne;
  double t_ancienne = 0.;
  {
    Tableau<VeurPropre> table(p.modes);
    Silence silence;
    const double t0 = Maintenant();
    const_cast<Mat_abstraite&>(K).V_Propres(const_cast<Mat_abstraite&>(KG), table);
    t_ancienne = Maintenant() - t0;
    for (int k = 1; k <= table.Taille(); ++k) ancienne.push_back(table(k).Val());
  }
  const int dense_max = std::getenv("KV_DENSE_MAX") ? std::atoi(std::getenv("KV_DENSE_MAX")) : 3000;
  if (n <= dense_max)
  {
    const double t0 = Maintenant();
    dense = Dense(K, KG, kd, p.modes);
    t_dense = Maintenant() - t0;
  }

  std::printf("\n%s: %d x %d x %d hexaedres a 20 noeuds, %d inconnues, demi-bande %d, %d modes\n", p.nom, p.nx,
              p.ny, p.nz, n, kd, p.modes);
  std::printf("  calcul complet (increments statiques, matrices, valeurs propres) : %.3f s\n", t_calcul);
  std::printf("  valeurs propres, IterationSousEspace : %.4f s (%d iterations, une factorisation)\n", t_nous,
              iteration.Nb_iterations());
  std::printf("  iteration inverse par paire, K refactorisee a chaque iteration (Mat_abstraite::V_Propres) : %.4f s\n",
              t_ancienne);
  std::printf("  reference bande (dpbtrf + iteration inverse par blocs) : %.4f s (%d iterations)\n", t_bande, it_bande);
  if (n <= dense_max)
    std::printf("  reference dense (dsygv) : %.4f s\n", t_dense);
  else
    std::printf("  reference dense : non calculee (%d inconnues > KV_DENSE_MAX = %d)\n", n, dense_max);
  std::printf("  %4s %20s %18s %18s %10s %18s\n", "mode", "IterationSousEspace", "bande", "dense", "ecart max",
              "V_Propres");
  double ecart_max = 0.;
  for (int k = 0; k < p.modes; ++k)
  {
    const double a = k < static_cast<int>(nous.size()) ? nous[k] : NAN;
    const double b = k < static_cast<int>(bande.size()) ? bande[k] : NAN;
    const double c = k < static_cast<int>(dense.size()) ? dense[k] : NAN;
    double e = std::fabs(a - b) / std::fabs(b);
    if (!dense.empty()) e = std::max(e, std::fabs(a - c) / std::fabs(c));
    ecart_max = std::max(ecart_max, e);
    const double d = k < static_cast<int>(ancienne.size()) ? ancienne[k] : NAN;
    std::printf("  %4d %20.12g %18.12g %18.12g %10.2e %18.12g\n", k + 1, a, b, c, e, d);
  }
  std::printf("  ecart relatif max d'IterationSousEspace aux references : %.2e\n", ecart_max);
  std::fflush(stdout);
}

}  // namespace

int main()
{
  if (openblas_set_num_threads != nullptr) openblas_set_num_threads(1);
  namespace fs = std::filesystem;
  std::string modele = (fs::temp_directory_path() / "kvbench_flambement_XXXXXX").string();
  if (mkdtemp(&modele[0]) == nullptr) return 1;
  const fs::path depart = fs::current_path();
  const std::string choix = std::getenv("KV_FLAMBAGE") ? std::getenv("KV_FLAMBAGE") : "";
  const Probleme problemes[] = {{"poutre", 32., 1., 2., 32, 1, 1, 10}, {"colonne", 30., 3., 3., 30, 3, 3, 4}};
  for (const Probleme& p : problemes)
    if (choix.empty() || choix == p.nom) Lance(p, modele);
  fs::current_path(depart);
  std::error_code ec;
  fs::remove_all(modele, ec);
  return 0;
}
