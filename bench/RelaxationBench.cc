// Dynamic relaxation of an N x N x N cube of 8-node hexahedra ISOELAS (N from KV_COTE,
// default 40; side 1, bottom face fixed, downward traction on the top face), run once by
// the program (a few iterations: the increment ends on the displacement criterion of the
// kinetic damping). Then, on the state reached, the internal forces of one relaxation
// iteration (the pass over every element, assembled) beside a plain loop computing the
// same forces with fixed arrays (trilinear shape functions, 2 x 2 x 2 points, Almansi
// strain, Hooke law in convected components), checked equal before either is timed.
// Counters: time per element of each pass (ns), the largest gap relative to the largest
// force, the heap allocations of one pass once warm (must be 0), and the whole run's time
// per element and per iteration (set-up included).

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "NombreAllocations.h"
#include "algorithms/Algori.h"
#include "assembly/Assemblage.h"
#include "geometry/Vecteur.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "project/Projet.h"
#include "project/PrototypesElements.h"

namespace {

// Read once, during static initialisation, so KV_COTE must be set before the program starts; the
// mesh, the run and the per-element counters share this value. The default of 40 gives 40^3 =
// 64000 elements and 41^3 = 68921 nodes.
const int kCote = std::getenv("KV_COTE") ? std::atoi(std::getenv("KV_COTE")) : 40;
const double kE = 210000., kNu = 0.3;

// Writes cube.kor (mesh), cube.lis (references) and relax.info (commands) into the current
// directory, so the caller must already be in its own folder. The streams close on return, which
// puts the whole text on disk before the reader opens it.
void Ecrit_cube(int n)
{
  const int m = n + 1;
  std::ofstream f("cube.kor");
  f.precision(17);
  f << "nom_maillage CUBE\nnoeuds\n" << m * m * m << " NOEUDS\n";
  int num = 1;
  for (int k = 0; k < m; ++k)
    for (int j = 0; j < m; ++j)
      for (int i = 0; i < m; ++i)
        f << num++ << " " << double(i) / n << " " << double(j) / n << " " << double(k) / n << "\n";
  f << "elements\n" << n * n * n << " ELEMENTS\n";
  num = 1;
  for (int k = 0; k < n; ++k)
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i)
      {
        // Nodes are numbered from 1, x fastest, then y, then z, so a step in y adds m and a step
        // in z adds m * m. For n = 2 (m = 3), the element i = 1, j = 0, k = 0 has a, b, c, d = 2,
        // 3, 6, 5 and the upper nodes 11, 12, 15, 14.
        const int a = 1 + i + m * j + m * m * k, b = a + 1, c = a + 1 + m, d = a + m;
        f << num++ << " HEXAEDRE LINEAIRE " << a << " " << b << " " << c << " " << d << " " << a + m * m << " "
          << b + m * m << " " << c + m * m << " " << d + m * m << "\n";
      }
  std::ofstream l("cube.lis");
  l << " N_BAS";
  // The layer z = 0 is written first, so the bottom nodes are exactly 1 to m * m; changing the
  // node order above would fix the wrong nodes.
  for (int i = 1; i <= m * m; ++i) l << " " << i << ((i % 20 == 0) ? "\n  " : "");
  l << "\n F_HAUT";
  // The last n * n elements form the top layer: for n = 2 these are 5 to 8. Each is followed by 4,
  // the local number of its loaded face, which depends on the node order used in cube.kor.
  for (int e = 1; e <= n * n; ++e) l << " " << e + n * n * (n - 1) << " 4" << ((e % 10 == 0) ? "\n  " : "");
  l << "\n E_CUBE";
  for (int e = 1; e <= n * n * n; ++e) l << " " << e << ((e % 20 == 0) ? "\n  " : "");
  l << "\n";
  std::ofstream c("relax.info");
  c << "TYPE_DE_CALCUL\ndynamique_relaxation_dynam\nPARA_TYPE_DE_CALCUL\n  typeCalRelaxation= 1\n"
    << "  avec_amortissement_cinetique_\n  max_deltaX_pourRelaxDyn_ 1.e10\n  nb_max_dX_OK_pourRelaxDyn_ 1\n"
    << "  nb_deb_testfin_pourRelaxDyn_ 8\n  fi_parametre_amortissement_cinetique_\n"
    << "< cube.kor\n< cube.lis\nchoix_materiaux\n  E_CUBE ACIER\nmateriaux\n  ACIER ISOELAS\n    " << kE << " " << kNu
    << "\nmasse_volumique\n  E_CUBE 7.8e-9\ncharges\n  F_HAUT UNIFORME 0. 0. -1000.\nblocages\n  N_BAS UX UY UZ\n"
    << "controle\n  DELTAt 1.\n  TEMPSFIN 1.\n  ITERATIONS 100\n  SAUVEGARDE 0\n"
    << "para_affichage\n  FREQUENCE_AFFICHAGE_ITERATION 100000\nresultats\n  COPIE 0\n_fin_point_info_\n";
}

// The run, made once in a temporary folder: the program, its console, its time.
struct Calcul
{
  std::string dossier;
  // Declared before projet, so the prototypes exist when the project is built and outlive it at
  // destruction.
  PrototypesElements prototypes;
  std::unique_ptr<Projet> projet;
  std::string console;
  double secondes = 0.;
  int iterations = 0;
  bool ok = false;
  // Does the whole run; any failure leaves ok false, which the users of this object must test
  // before touching projet.
  Calcul()
  {
    namespace fs = std::filesystem;
    std::string modele = (fs::temp_directory_path() / "kvbench_relaxation_XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place. On failure dossier stays empty, and the destructor
    // then deletes nothing.
    if (mkdtemp(&modele[0]) == nullptr) return;
    dossier = modele;
    fs::current_path(dossier);
    Ecrit_cube(kCote);
    std::ostringstream capture;
    // The console goes to a local buffer, so std::cout must get its own buffer back before capture
    // is destroyed. The catch-all below guarantees that the restoring line is reached even when
    // the run throws.
    std::streambuf* ancien = std::cout.rdbuf(capture.rdbuf());
    try
    {
      const char* argv[] = {"KVpp", "-f", "relax", nullptr};
      std::string mode;
      const auto t0 = std::chrono::steady_clock::now();
      projet = std::make_unique<Projet>(mode, 3, argv);
      projet->Lecture();
      projet->Calcul();
      secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      ok = true;
    }
    catch (...)
    {
      ok = false;
    }
    std::cout.rdbuf(ancien);
    console = capture.str();
    std::smatch m;
    // The iteration count exists only as text in the console. If the program's message changes,
    // nothing matches, iterations stays 0 and the run is counted as failed.
    if (std::regex_search(console, m, std::regex(" \\.\\.\\. convergence en (\\d+) iterations ")))
      iterations = std::stoi(m[1]);
    ok = ok && iterations > 0;
    if (!ok)
      std::cerr << "\n relaxation run failed, end of its console:\n"
                << console.substr(console.size() > 3000 ? console.size() - 3000 : 0) << std::endl;
  }
  ~Calcul()
  {
    // The project goes first, while its working folder still exists; the error_code overload then
    // keeps a failed removal from throwing out of the destructor.
    projet.reset();
    std::error_code ec;
    if (!dossier.empty()) std::filesystem::remove_all(dossier, ec);
  }
};

Calcul& Le_calcul()
{
  // Built at the first call, so that call pays for the whole relaxation run and later calls return
  // the same state.
  static Calcul c;
  return c;
}

// The plain internal forces: per element, its 8 nodes' initial and current positions.
struct Plat
{
  std::vector<int> connexions;  // 8 node numbers (from 0) an element
  std::vector<double> X0, x;    // 3 a node
  std::vector<double> F;        // 3 a node
  // Lamé coefficients from kE and kNu: 210000 and 0.3 give lambda of about 121154 and mu of about
  // 80769.
  double lambda = kE * kNu / ((1. + kNu) * (1. - 2. * kNu)), mu = kE / (2. * (1. + kNu));
  // Derivatives in the parent cube, identical for every element, hence computed once in the
  // constructor.
  double dphi[8][3][8];         // point, direction, node

  // Takes a copy of the positions, so it must be built after the run and does not follow later
  // moves of the nodes. Node numbers serve directly as indices into X0, x and F, which requires
  // them to run from 1 to nn in mesh order.
  explicit Plat(LesMaillages& m)
  {
    const int nn = m.Nombre_noeud(1);
    X0.resize(3 * nn);
    x.resize(3 * nn);
    F.resize(3 * nn);
    for (int i = 1; i <= nn; ++i)
    {
      const Noeud& no = m.Noeud_LesMaille(1, i);
      for (int a = 0; a < 3; ++a)
      {
        X0[3 * (i - 1) + a] = no.Coord0()(a + 1);
        x[3 * (i - 1) + a] = (*no.Coord2())(a + 1);
      }
    }
    for (int e = 1; e <= m.Nombre_element(1); ++e)
    {
      const Tableau<Noeud*>& t = m.Element_LesMaille(1, e).Tab_noeud();
      for (int k = 1; k <= 8; ++k) connexions.push_back(t(k)->Num_noeud() - 1);
    }
    const double s[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                            {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    // Gauss points of the 2 x 2 x 2 rule lie at plus or minus 1/sqrt(3) in each direction, all
    // with weight 1.
    const double g = 1. / std::sqrt(3.);
    for (int p = 0; p < 8; ++p)
    {
      const double xi[3] = {g * s[p][0], g * s[p][1], g * s[p][2]};
      for (int r = 0; r < 8; ++r)
        for (int a = 0; a < 3; ++a)
        {
          // The shape function is 1/8 of the product of (1 + s_b xi_b); deriving along a replaces
          // factor a by s_a and keeps the other two. For node 0 at point 0 this gives -0.125 *
          // 1.57735^2, about -0.311, in each direction.
          double v = 0.125 * s[r][a];
          for (int b = 0; b < 3; ++b)
            if (b != a) v *= 1. + s[r][b] * xi[b];
          dphi[p][a][r] = v;
        }
    }
  }

  void Calcule()
  {
    // Elements add into shared nodes, so F must restart from zero; the positions are only read,
    // and repeated calls give the same forces.
    std::fill(F.begin(), F.end(), 0.);
    const int ne = static_cast<int>(connexions.size() / 8);
    for (int e = 0; e < ne; ++e)
    {
      const int* c = &connexions[8 * static_cast<size_t>(e)];
      double Xe[8][3], xe[8][3], R[24] = {};
      for (int r = 0; r < 8; ++r)
        for (int i = 0; i < 3; ++i)
        {
          Xe[r][i] = X0[3 * c[r] + i];
          xe[r][i] = x[3 * c[r] + i];
        }
      for (int p = 0; p < 8; ++p) Point(dphi[p], Xe, xe, R);
      for (int r = 0; r < 8; ++r)
        for (int i = 0; i < 3; ++i) F[3 * c[r] + i] += R[3 * r + i];
    }
  }

 private:
  // Adds the contribution of one integration point to R: base vectors, metrics, strain, stress,
  // then the product with the strain variation.
  void Point(const double dp[3][8], const double Xe[8][3], const double xe[8][3], double R[24]) const
  {
    // Row a holds the derivative of the position along parent direction a, from the current
    // positions in g and from the initial ones in G.
    double g[3][3] = {}, G[3][3] = {};
    for (int a = 0; a < 3; ++a)
      for (int r = 0; r < 8; ++r)
        for (int i = 0; i < 3; ++i)
        {
          g[a][i] += dp[a][r] * xe[r][i];
          G[a][i] += dp[a][r] * Xe[r][i];
        }
    double gij[3][3], eps[3][3];
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b)
      {
        double s = 0., S = 0.;
        for (int i = 0; i < 3; ++i)
        {
          s += g[a][i] * g[b][i];
          S += G[a][i] * G[b][i];
        }
        gij[a][b] = s;
        // Half the difference of the two metrics gives the covariant Almansi components in the
        // convected frame; without displacement it is zero.
        eps[a][b] = 0.5 * (s - S);
      }
    const double J = g[0][0] * (g[1][1] * g[2][2] - g[1][2] * g[2][1]) - g[0][1] * (g[1][0] * g[2][2] - g[1][2] * g[2][0]) +
                     g[0][2] * (g[1][0] * g[2][1] - g[1][1] * g[2][0]);
    // The metric is the product of the base matrix and its transpose, so its determinant is J
    // squared and needs no separate expansion.
    const double detg = J * J;
    double gHH[3][3];
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b)
      {
        // Cyclic indices give the cofactors with their sign included. For a = 0, b = 1 the
        // numerator is g21 g02 - g22 g01, already the signed term of the inverse.
        const int a1 = (b + 1) % 3, a2 = (b + 2) % 3, b1 = (a + 1) % 3, b2 = (a + 2) % 3;
        gHH[a][b] = (gij[a1][b1] * gij[a2][b2] - gij[a1][b2] * gij[a2][b1]) / detg;
      }
    double tr = 0.;
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) tr += gHH[a][b] * eps[a][b];
    // The strain has lower indices and the stress needs upper ones, so eps is multiplied by the
    // inverse metric on both sides, in two products of 27 terms instead of one of 81.
    double ge[3][3] = {}, geg[3][3] = {};
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b)
        for (int c = 0; c < 3; ++c) ge[a][b] += gHH[a][c] * eps[c][b];
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b)
        for (int c = 0; c < 3; ++c) geg[a][b] += ge[a][c] * gHH[c][b];
    double sig[3][3];
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) sig[a][b] = lambda * tr * gHH[a][b] + 2. * mu * geg[a][b];
    // sig : d eps / d x_ri, with d eps_ab = (dp_a^r g_b^i + dp_b^r g_a^i) / 2
    for (int r = 0; r < 8; ++r)
      for (int i = 0; i < 3; ++i)
      {
        double sde = 0.;
        for (int a = 0; a < 3; ++a)
          for (int b = 0; b < 3; ++b) sde += sig[a][b] * 0.5 * (dp[a][r] * g[b][i] + dp[b][r] * g[a][i]);
        // J brings the parent volume to the current one: for an undeformed element of side h, J =
        // (h/2)^3 and the eight points add up to h^3. The minus sign matches the program's vector,
        // which is compared without a change of sign.
        R[3 * r + i] -= sde * J;  // weights 1
      }
  }
};

// The program's internal forces of the state reached, assembled in a case of the
// positions alone, and the plain ones; both made once.
struct Passes
{
  // This pointer and algo belong to the project held by Calcul; they are not to be deleted here.
  LesMaillages* m = nullptr;
  Algori* algo = nullptr;
  std::unique_ptr<Assemblage> ass;
  Vecteur v;
  std::unique_ptr<Plat> plat;
  // A negative value means that no comparison was made, and both benchmarks then skip.
  double ecart = -1.;
  Passes()
  {
    Calcul& c = Le_calcul();
    if (!c.ok) return;
    m = c.projet->LesMaillages_projet();
    algo = c.projet->Algori_projet();
    // Everything is switched off before the positions alone are activated, so that the assembly
    // case, its pointers and the size of v all count the same unknowns. These steps must stay in
    // this order.
    m->Inactive_ddl();
    m->Active_un_type_ddl_particulier(X1);
    ass = std::make_unique<Assemblage>(m->InitNouveauCasAssemblage(1));
    m->MiseAJourPointeurAssemblage(ass->Nb_cas_assemb());
    v.Change_taille(m->NbTotalDdlActifs(X1));
    Programme();
    plat = std::make_unique<Plat>(*m);
    plat->Calcule();
    const int cas = ass->Nb_cas_assemb().n;
    double maxi = 0., gap = 0.;
    for (int i = 1; i <= m->Nombre_noeud(1); ++i)
    {
      const Noeud& no = m->Noeud_LesMaille(1, i);
      // Position of the node's first coordinate in v; the other two follow it. The plain forces
      // are ordered by node number instead, hence the two different indices below.
      const int p = no.Pointeur_assemblage(X1, cas);
      for (int a = 0; a < 3; ++a)
      {
        const double f = plat->F[3 * (i - 1) + a];
        maxi = std::max(maxi, std::fabs(f));
        gap = std::max(gap, std::fabs(v(p + a) - f));
      }
    }
    // Relative to the largest force, as many nodal forces may be near zero. If all plain forces
    // vanish the result is -1, so an empty comparison cannot pass as agreement.
    ecart = maxi > 0. ? gap / maxi : -1.;
  }
  bool Programme()
  {
    v.Zero();
    return algo->SecondMembreEnerg(m, *ass, v);
  }
};

Passes& Les_passes()
{
  // Its constructor completes Le_calcul first, so this object is destroyed before the project its
  // pointers refer to.
  static Passes p;
  return p;
}

void Compteurs(benchmark::State& state, double ns_total)
{
  const Calcul& c = Le_calcul();
  const double ne = double(kCote) * kCote * kCote;
  // ns_total covers all iterations of the benchmark; kAvgIterations divides it by their number,
  // leaving the time of one pass per element.
  state.counters["ns/elem"] = benchmark::Counter(ns_total / ne, benchmark::Counter::kAvgIterations);
  state.counters["ecart"] = Les_passes().ecart;
  // With 64000 elements and 8 iterations, the run time is divided by 64000 * 10 = 640000.
  state.counters["ns/elem/iter_run"] = 1e9 * c.secondes / (ne * (c.iterations + 2));
  state.counters["iterations_run"] = c.iterations;
}

void Relaxation_forces_programme(benchmark::State& state)
{
  // The first benchmark to get here triggers the run and the comparison, outside its timed loop.
  Passes& p = Les_passes();
  if (p.ecart < 0. || p.ecart > 1e-10)
  {
    state.SkipWithError(p.ecart < 0. ? "the relaxation run failed" : "the forces differ from the plain loop");
    return;
  }
  // Counted apart from the timed loop, so the measure of allocations does not weigh on the times.
  const long allocations = kvtest::AllocationsAChaud([&] { p.Programme(); });
  double total = 0.;
  for (auto _ : state)
  {
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(p.Programme());
    total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
  }
  Compteurs(state, total);
  state.counters["allocations"] = double(allocations);
}

void Relaxation_forces_boucle_simple(benchmark::State& state)
{
  Passes& p = Les_passes();
  if (p.ecart < 0. || p.ecart > 1e-10)
  {
    state.SkipWithError(p.ecart < 0. ? "the relaxation run failed" : "the forces differ from the plain loop");
    return;
  }
  double total = 0.;
  for (auto _ : state)
  {
    const auto t0 = std::chrono::steady_clock::now();
    // Works on the copied positions only, so it neither reads nor changes the program's nodes
    // while timed.
    p.plat->Calcule();
    benchmark::DoNotOptimize(p.plat->F.data());
    total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
  }
  Compteurs(state, total);
}

// The fixed count keeps the library from searching for one by running the function repeatedly;
// five passes are averaged.
BENCHMARK(Relaxation_forces_programme)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Relaxation_forces_boucle_simple)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
