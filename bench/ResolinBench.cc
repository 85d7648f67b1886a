// Conjugate gradient with IC(0) on the seven-point Laplacian of a 50 x 50 x 50 grid
// (125,000 unknowns): the solve through the matrix layer (Mat_abstraite::Resolution_syst,
// preconditioner built by the driver) beside a plain compressed-row PCG written here
// (same matrix, right-hand side and tolerance, IC(0) factorised in the timed solve too).
// After the timings it prints both iteration counts, checked equal, the ratio of the
// times and the heap allocations per iteration of the layer's solve (global operator
// new is replaced in this program to count them).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "Resolin/ICPreconditioner_double.h"
#include "Resolin/Mat_abstraite.h"
#include "Resolin/iml/CG.h"
#include "Resolin/sparse/CompCol_Mat_double.h"
#include "containers/Tableau.h"
#include "frame/Sortie.h"
#include "geometry/Vecteur.h"

#include "NombreAllocations.h"

// ---------------------------------------------------------------- allocation count

using kvtest::nb_allocations;

namespace {

const int cote = 50;             // grid points per direction
const double tolerance = 1e-8;   // relative residual
const int budget = 1000;         // iterations

// ---------------------------------------------------------------- the problem

// Lower and upper neighbours included, rows sorted: a symmetric matrix, so these
// compressed rows are also its compressed columns.
struct Creuse
{
  int n = 0;
  std::vector<int> debut, indice;
  std::vector<double> valeur;
};

Creuse Laplacien()
{
  Creuse a;
  a.n = cote * cote * cote;
  a.debut.push_back(0);
  for (int k = 0; k < cote; ++k)
    for (int j = 0; j < cote; ++j)
      for (int i = 0; i < cote; ++i)
      {
        const int p = i + cote * (j + cote * k);
        auto lien = [&](int q, double v) {
          a.indice.push_back(q);
          a.valeur.push_back(v);
        };
        if (k > 0) lien(p - cote * cote, -1.);
        if (j > 0) lien(p - cote, -1.);
        if (i > 0) lien(p - 1, -1.);
        lien(p, 6.);
        if (i + 1 < cote) lien(p + 1, -1.);
        if (j + 1 < cote) lien(p + cote, -1.);
        if (k + 1 < cote) lien(p + cote * cote, -1.);
        a.debut.push_back(static_cast<int>(a.indice.size()));
      }
  return a;
}

std::vector<double> SecondMembre(int n)
{
  std::vector<double> b(n);
  for (int i = 0; i < n; ++i) b[i] = 1. + 0.25 * (i % 7) - 0.1 * (i % 3);
  return b;
}

// ---------------------------------------------------------------- through the layer

// The sparse storage as the driver and the IC(0) preconditioner see it: kind
// CREUSE_COMPRESSEE_COLONNE, compressed columns in the kit base, products by columns.
// Only what a solve uses is written; the other operations of a storage stop the run.
class MatCreuseBench : public Mat_abstraite, public CompCol_Mat_double
{
 public:
  explicit MatCreuseBench(const Creuse& a)
      : Mat_abstraite(CREUSE_COMPRESSEE_COLONNE, CONJUG_GRAD, ICP),
        CompCol_Mat_double(a.n, a.n, static_cast<int>(a.valeur.size()), a.valeur.data(), a.indice.data(),
                           a.debut.data())
  {
  }

  int Nb_ligne() const override { return dim_[0]; }
  int Nb_colonne() const override { return dim_[1]; }
  Vecteur& Prod_mat_vec(const Vecteur& v, Vecteur& r) const override
  {
    const double* x = v.Pointeur_vect();
    double* y = r.Pointeur_vect();
    for (int i = 0; i < dim_[0]; ++i) y[i] = 0.;
    for (int j = 0; j < dim_[1]; ++j)
    {
      const double xj = x[j];
      for (int k = colptr_(j); k < colptr_(j + 1); ++k) y[rowind_(k)] += val_(k) * xj;
    }
    return r;
  }
  Vecteur Prod_mat_vec(const Vecteur& v) const override
  {
    Vecteur r(dim_[0]);
    return Prod_mat_vec(v, r);
  }

  // ---- not used by a solve
  Mat_abstraite& operator=(const Mat_abstraite&) override { return Non_prevu(*this); }
  void Transfert_vers_mat(Mat_abstraite&) override { Non_prevu(0); }
  void operator+=(const Mat_abstraite&) override { Non_prevu(0); }
  void operator-=(const Mat_abstraite&) override { Non_prevu(0); }
  void operator*=(const double) override { Non_prevu(0); }
  bool operator==(const Mat_abstraite&) const override { return Non_prevu(false); }
  Mat_abstraite* NouvelElement() const override { return Non_prevu(nullptr); }
  void Affiche() const override { Non_prevu(0); }
  void Initialise(double) override { Non_prevu(0); }
  void Libere() override { Non_prevu(0); }
  int Symetrie() const override { return 1; }
  double& operator()(int, int) override { return Non_prevu(val_(0)); }
  bool Existe(int, int) const override { return Non_prevu(false); }
  double operator()(int, int) const override { return Non_prevu(0.); }
  Vecteur& Ligne_set(int) override { return Non_prevu(vide); }
  Vecteur Ligne(int) const override { return Non_prevu(vide); }
  Vecteur LigneSpe(int) const override { return Non_prevu(vide); }
  void RemplaceLigneSpe(int, const Vecteur&) override { Non_prevu(0); }
  void MetValLigne(int, double) override { Non_prevu(0); }
  Vecteur Colonne(int) const override { return Non_prevu(vide); }
  Vecteur ColonneSpe(int) const override { return Non_prevu(vide); }
  void RemplaceColonneSpe(int, const Vecteur&) override { Non_prevu(0); }
  void MetValColonne(int, double) override { Non_prevu(0); }
  Vecteur Resol_syst(const Vecteur&, const double&, int, int) override { return Non_prevu(vide); }
  Vecteur& Resol_systID(Vecteur&, const double&, int, int) override { return Non_prevu(vide); }
  Tableau<Vecteur> Resol_syst(const Tableau<Vecteur>&, const double&, int, int) override
  {
    return Non_prevu(Tableau<Vecteur>());
  }
  Tableau<Vecteur>& Resol_systID(Tableau<Vecteur>& b, const double&, int, int) override { return Non_prevu(b); }
  Vecteur& Resol_systID_2(const Vecteur&, Vecteur& x, const double&, int, int) override { return Non_prevu(x); }
  void Preparation_resol() override { Non_prevu(0); }
  Vecteur Simple_Resol_syst(const Vecteur&, const double&, int, int) const override { return Non_prevu(vide); }
  Vecteur& Simple_Resol_systID(Vecteur& b, const double&, int, int) const override { return Non_prevu(b); }
  Tableau<Vecteur> Simple_Resol_syst(const Tableau<Vecteur>&, const double&, int, int) const override
  {
    return Non_prevu(Tableau<Vecteur>());
  }
  Tableau<Vecteur>& Simple_Resol_systID(Tableau<Vecteur>& b, const double&, int, int) const override
  {
    return Non_prevu(b);
  }
  Vecteur& Simple_Resol_systID_2(const Vecteur&, Vecteur& x, const double&, int, int) const override
  {
    return Non_prevu(x);
  }
  Vecteur Prod_vec_mat(const Vecteur&) const override { return Non_prevu(vide); }
  Vecteur& Prod_vec_mat(const Vecteur&, Vecteur& r) const override { return Non_prevu(r); }
  double Prod_Ligne_vec(int, const Vecteur&) const override { return Non_prevu(0.); }
  double Prod_vec_col(int, const Vecteur&) const override { return Non_prevu(0.); }
  double vectT_mat_vec(const Vecteur&, const Vecteur&) const override { return Non_prevu(0.); }
  int Place() const override { return Non_prevu(0); }

 private:
  mutable Vecteur vide;
  template <class T>
  static T& Non_prevu(T& t)
  {
    std::fprintf(stderr, "MatCreuseBench: operation not used by the bench\n");
    Sortie(1);
    return t;
  }
  template <class T>
  static T Non_prevu(T&& t)
  {
    std::fprintf(stderr, "MatCreuseBench: operation not used by the bench\n");
    Sortie(1);
    return t;
  }
};

// ---------------------------------------------------------------- plain reference

// IC(0) of the lower triangle by compressed rows (diagonal last in each row), then PCG
// on the full compressed rows; returns the iterations done.
struct PcgPlain
{
  const Creuse& a;
  std::vector<int> ldebut, lindice;
  std::vector<double> lval;
  std::vector<double> r, z, p, q;

  explicit PcgPlain(const Creuse& a_) : a(a_), ldebut(a_.n + 1), r(a_.n), z(a_.n), p(a_.n), q(a_.n)
  {
    lindice.reserve(a.valeur.size());
    lval.reserve(a.valeur.size());
  }

  void Factorise()
  {
    lindice.clear();
    lval.clear();
    ldebut[0] = 0;
    for (int i = 0; i < a.n; ++i)
    {
      for (int k = a.debut[i]; k < a.debut[i + 1]; ++k)
        if (a.indice[k] <= i)
        {
          lindice.push_back(a.indice[k]);
          lval.push_back(a.valeur[k]);
        }
      ldebut[i + 1] = static_cast<int>(lindice.size());
    }
    for (int i = 0; i < a.n; ++i)
    {
      const int fin = ldebut[i + 1] - 1;  // the diagonal
      for (int k = ldebut[i]; k < fin; ++k)
      {
        const int j = lindice[k];
        // L(i,j) = (A(i,j) - sum_{m<j} L(i,m) L(j,m)) / L(j,j), on the common pattern
        double s = lval[k];
        int u = ldebut[i], w = ldebut[j];
        const int wfin = ldebut[j + 1] - 1;
        while (u < k && w < wfin)
        {
          if (lindice[u] < lindice[w]) ++u;
          else if (lindice[u] > lindice[w]) ++w;
          else s -= lval[u++] * lval[w++];
        }
        lval[k] = s / lval[wfin];
      }
      double d = lval[fin];
      for (int k = ldebut[i]; k < fin; ++k) d -= lval[k] * lval[k];
      lval[fin] = std::sqrt(d);
    }
  }

  // z = (L L^T)^-1 r
  void Precondition()
  {
    const int n = a.n;
    for (int i = 0; i < n; ++i)
    {
      double s = r[i];
      const int fin = ldebut[i + 1] - 1;
      for (int k = ldebut[i]; k < fin; ++k) s -= lval[k] * z[lindice[k]];
      z[i] = s / lval[fin];
    }
    for (int i = n - 1; i >= 0; --i)
    {
      const int fin = ldebut[i + 1] - 1;
      const double zi = (z[i] /= lval[fin]);
      for (int k = ldebut[i]; k < fin; ++k) z[lindice[k]] -= lval[k] * zi;
    }
  }

  void Produit(const std::vector<double>& x, std::vector<double>& y) const
  {
    for (int i = 0; i < a.n; ++i)
    {
      double s = 0.;
      for (int k = a.debut[i]; k < a.debut[i + 1]; ++k) s += a.valeur[k] * x[a.indice[k]];
      y[i] = s;
    }
  }

  static double Dot(const std::vector<double>& u, const std::vector<double>& v)
  {
    double s = 0.;
    for (std::size_t i = 0; i < u.size(); ++i) s += u[i] * v[i];
    return s;
  }

  int Resout(const std::vector<double>& b, std::vector<double>& x)
  {
    Factorise();
    const int n = a.n;
    Produit(x, q);
    for (int i = 0; i < n; ++i) r[i] = b[i] - q[i];
    double normb = std::sqrt(Dot(b, b));
    if (normb == 0.) normb = 1.;
    if (std::sqrt(Dot(r, r)) / normb <= tolerance) return 0;
    double rho_1 = 0.;
    for (int it = 1; it <= budget; ++it)
    {
      Precondition();
      const double rho = Dot(r, z);
      if (it == 1)
        p = z;
      else
      {
        const double beta = rho / rho_1;
        for (int i = 0; i < n; ++i) p[i] = z[i] + beta * p[i];
      }
      Produit(p, q);
      const double alpha = rho / Dot(p, q);
      for (int i = 0; i < n; ++i)
      {
        x[i] += alpha * p[i];
        r[i] -= alpha * q[i];
      }
      if (std::sqrt(Dot(r, r)) / normb <= tolerance) return it;
      rho_1 = rho;
    }
    return budget;
  }
};

// ---------------------------------------------------------------- benchmarks

const Creuse& Probleme()
{
  static const Creuse a = Laplacien();
  return a;
}

void CG_IC0_couche_matrices(benchmark::State& etat)
{
  const MatCreuseBench A(Probleme());
  const std::vector<double> bv = SecondMembre(Probleme().n);
  const Vecteur b(Probleme().n, bv.data());
  Vecteur x(Probleme().n);
  for (auto _ : etat)
  {
    x.Zero();
    benchmark::DoNotOptimize(A.Resolution_syst(b, x, tolerance, budget, 32));
  }
}
BENCHMARK(CG_IC0_couche_matrices)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void PCG_IC0_CSR_simple(benchmark::State& etat)
{
  PcgPlain pcg(Probleme());
  const std::vector<double> b = SecondMembre(Probleme().n);
  std::vector<double> x(Probleme().n);
  for (auto _ : etat)
  {
    for (double& v : x) v = 0.;
    benchmark::DoNotOptimize(pcg.Resout(b, x));
  }
}
BENCHMARK(PCG_IC0_CSR_simple)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps the real time per solve of each benchmark for the summary.
class Rapporteur : public benchmark::ConsoleReporter
{
 public:
  std::map<std::string, double> temps;  // name -> ms per solve
  void ReportRuns(const std::vector<Run>& runs) override
  {
    for (const Run& r : runs) temps[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  // Time of the benchmark whose name starts with debut (0 when it did not run).
  double Temps(const std::string& debut) const
  {
    for (const auto& t : temps)
      if (t.first.compare(0, debut.size(), debut) == 0) return t.second;
    return 0.;
  }
};

// Iterations of the layer's CG (the driver's path: CG on the Mat_abstraite with the IC(0)
// preconditioner built from it) and the allocations made by a driver solve of budget k.
int Iterations_couche(const MatCreuseBench& A, const std::vector<double>& bv)
{
  const ICPreconditioner_double M(static_cast<const Mat_abstraite&>(A));
  MV_Vector<double> b(static_cast<int>(bv.size())), x(static_cast<int>(bv.size()));
  for (int i = 0; i < b.size(); ++i) b(i) = bv[i];
  int iter = budget;
  double tol = tolerance;
  CG(static_cast<const Mat_abstraite&>(A), x, b, M, iter, tol);
  return iter;
}

long Allocations_solve(const MatCreuseBench& A, const Vecteur& b, int k)
{
  Vecteur x(b.Taille());
  const long avant = nb_allocations;
  A.Resolution_syst(b, x, 1e-300, k, 32);  // a tolerance never met: exactly k iterations
  return nb_allocations - avant;
}

}  // namespace

int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  Rapporteur rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);

  const MatCreuseBench A(Probleme());
  const std::vector<double> bv = SecondMembre(Probleme().n);
  const Vecteur b(Probleme().n, bv.data());
  const int it_couche = Iterations_couche(A, bv);
  PcgPlain pcg(Probleme());
  std::vector<double> x(Probleme().n);
  const int it_simple = pcg.Resout(bv, x);
  const int k1 = 5, k2 = 25;
  const long a1 = Allocations_solve(A, b, k1), a2 = Allocations_solve(A, b, k2);

  std::printf("\nCG + IC(0), 7-point Laplacian %d^3 (%d unknowns), tolerance %g\n", cote, Probleme().n,
              tolerance);
  const double t_couche = rapport.Temps("CG_IC0_couche_matrices");
  const double t_simple = rapport.Temps("PCG_IC0_CSR_simple");
  if (t_couche > 0. && t_simple > 0.)
    std::printf("  time per solve: matrix layer %.1f ms, plain CSR %.1f ms, ratio %.3f\n", t_couche, t_simple,
                t_couche / t_simple);
  std::printf("  iterations: matrix layer %d, plain CSR %d (%s)\n", it_couche, it_simple,
              it_couche == it_simple ? "equal" : "DIFFERENT");
  std::printf("  heap allocations of a driver solve: %ld for %d iterations, %ld for %d: %.2f per iteration\n", a1,
              k1, a2, k2, double(a2 - a1) / (k2 - k1));
  return 0;
}
