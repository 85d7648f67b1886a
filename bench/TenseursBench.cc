// Cost of the tensor operations that the laws use most, in nanoseconds per operation,
// each beside a plain-array kernel computing the same result, with the number of heap
// allocations per operation (a replaced global operator new counts them). After the
// benchmarks a table gives, from the same run, each operation's time, its plain
// kernel's (CPU times), their ratio and the allocations per call.
//
// The operator forms return temporaries, released every 64 operations as a law releases
// them at the end of its computation; the release is part of the measured cost. The
// into-result forms (Contracte, Somme, Prod_tensoriel into an existing tensor) create
// no temporary.

#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "geometry/CoordonneeH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/Tenseur_ns3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"
#include "tensors/ordre4/TenseurQ3geneHHHH.h"

#include "NombreAllocations.h"

// ------------------------------------------------------------------ allocation count
using kvtest::nb_allocations;

namespace {

// Bounds how many operator temporaries can pile up between two releases in the timed loop, and
// spreads the cost of one release over 64 calls.
const int nb_avant_liberation = 64;

// Allocations per iteration since `debut`, as a benchmark counter.
void CompteAllocations(benchmark::State& etat, std::size_t debut)
{
  // kAvgIterations makes the library divide the difference by the iteration count, so 128
  // allocations over 64 iterations are reported as 2.
  etat.counters["allocs"] =
      benchmark::Counter(static_cast<double>(nb_allocations - debut), benchmark::Counter::kAvgIterations);
}

// Runs `corps` once before timing (the warm-up: pools, reserves and free lists filled),
// then times it, counting the allocations of the timed part.
template <class F>
void Mesure(benchmark::State& etat, F corps)
{
  // This call and the two releases stay outside the loop, so first-use costs are neither timed nor
  // counted and the loop starts with k = 0 and no pending temporary.
  corps();
  LibereTenseur();
  LibereTenseurQ();
  // Read after the warm-up; taken any earlier, its allocations would be averaged into the result.
  const std::size_t debut = nb_allocations;
  int k = 0;
  for (auto _ : etat) {
    corps();
    // With 200 iterations the releases fall at 64, 128 and 192, and the last 8 calls are left to
    // the release after the loop.
    if (++k == nb_avant_liberation) {
      LibereTenseur();
      LibereTenseurQ();
      k = 0;
    }
  }
  // The count is closed before the final release, which belongs to no timed iteration. That
  // release is still needed so that the next benchmark does not inherit these temporaries.
  CompteAllocations(etat, debut);
  LibereTenseur();
  LibereTenseurQ();
}

// Plain arrays of the operands, shared by the kernels.
struct Donnees
{
  double A36[36];  // 6x6 over the pairs 11, 22, 33, 21, 32, 31
  // Flattened as 27 * i + 9 * j + 3 * k + l, the last index varying fastest.
  double A81[81];  // general (i,j,k,l)
  double eps[6];   // symmetric, storage order
  double a6[6], b6[6];
  // Filled as u = (1, 2, 3) and v = (2, 1, 0), the same vectors as the operands of the
  // DyadeVecteurs tensor cases.
  double u[3], v[3];
  double m[9], n[9];
  Donnees()
  {
    for (int k = 0; k < 36; ++k) A36[k] = 1. + 0.1 * k;
    for (int k = 0; k < 81; ++k) A81[k] = 0.5 - 0.01 * k;
    for (int k = 0; k < 6; ++k) {
      eps[k] = 1e-3 * (k + 1);
      a6[k] = 4. - k;
      b6[k] = 0.3 * k;
    }
    for (int k = 0; k < 3; ++k) {
      u[k] = 1. + k;
      v[k] = 2. - k;
    }
    for (int k = 0; k < 9; ++k) {
      m[k] = 1. + 0.2 * k;
      n[k] = 0.5 * k - 1.;
    }
  }
};
// Built on the first call and shared from then on. The kernels call it before Mesure, so its
// construction is not timed. The reference is non-const: a kernel that wrote to it would change
// the inputs of the benchmarks run after it.
Donnees& D()
{
  static Donnees d;
  return d;
}

// Copies by flat index, so the tensor case and the plain kernel work on the same coefficients only
// while the tensor's storage follows the 6 * I + J layout of A36.
Tenseur3HHHH Q36()
{
  Tenseur3HHHH A;
  for (int k = 0; k < 36; ++k) A.t[k] = D().A36[k];
  return A;
}
TenseurQ3geneHHHH Q81()
{
  TenseurQ3geneHHHH A;
  for (int k = 0; k < 81; ++k) A.t[k] = D().A81[k];
  return A;
}
// The constructor takes the three diagonal components first, then 21, 32 and 31, matching the
// order of eps.
Tenseur3BB Eps()
{
  const double* e = D().eps;
  return Tenseur3BB(e[0], e[1], e[2], e[3], e[4], e[5]);
}

// ------------------------------------------------------------------ sig = A && eps
void Contraction36_Operateur(benchmark::State& etat)
{
  const Tenseur3HHHH A = Q36();
  const Tenseur3BB eps = Eps();
  // The overloaded && is a double contraction and evaluates both operands, without the
  // short-circuit of the built-in operator. Passing .t to DoNotOptimize keeps the otherwise unused
  // result from being removed.
  Mesure(etat, [&] { benchmark::DoNotOptimize((A && eps).t); });
}
// Registration happens during static initialisation, in the order of these macros, which is
// therefore also the order of the rows in the summary.
BENCHMARK(Contraction36_Operateur);

void Contraction36_Contracte(benchmark::State& etat)
{
  const Tenseur3HHHH A = Q36();
  const Tenseur3BB eps = Eps();
  // Created once outside the timed body, so the measure covers the contraction and not the
  // construction of its result.
  Tenseur3HH sig;
  Mesure(etat, [&] {
    A.Contracte(sig, eps);
    benchmark::DoNotOptimize(sig.t);
    benchmark::ClobberMemory();
  });
}
BENCHMARK(Contraction36_Contracte);

void Contraction36_Tableau(benchmark::State& etat)
{
  Donnees& d = D();
  double sig[6];
  Mesure(etat, [&] {
    // Makes the compiler assume that the input may have changed; otherwise it could compute the
    // constant result once and hoist it out of the loop.
    benchmark::DoNotOptimize(d.eps);
    // A symmetric eps holds each off-diagonal value once, while the sum over (k,l) meets it twice,
    // hence the factor 2. With these data e = (0.001, 0.002, 0.003, 0.008, 0.010, 0.012), and row
    // 0 of A36 (1.0 to 1.5) gives sig[0] = 0.0492.
    const double e[6] = {d.eps[0], d.eps[1], d.eps[2], 2. * d.eps[3], 2. * d.eps[4], 2. * d.eps[5]};
    for (int I = 0; I < 6; ++I) {
      double s = 0.;
      for (int J = 0; J < 6; ++J) s += d.A36[6 * I + J] * e[J];
      sig[I] = s;
    }
    benchmark::DoNotOptimize(sig);
    // Forces the writes to sig to be treated as observed, so that no iteration's stores can be
    // dropped in favour of the next one's.
    benchmark::ClobberMemory();
  });
}
BENCHMARK(Contraction36_Tableau);

void Contraction81_Operateur(benchmark::State& etat)
{
  const TenseurQ3geneHHHH A = Q81();
  const Tenseur3BB eps = Eps();
  Mesure(etat, [&] { benchmark::DoNotOptimize((A && eps).t); });
}
BENCHMARK(Contraction81_Operateur);

void Contraction81_Contracte(benchmark::State& etat)
{
  const TenseurQ3geneHHHH A = Q81();
  const Tenseur3BB eps = Eps();
  Tenseur3HH sig;
  Mesure(etat, [&] {
    A.Contracte(sig, eps);
    benchmark::DoNotOptimize(sig.t);
    benchmark::ClobberMemory();
  });
}
BENCHMARK(Contraction81_Contracte);

void Contraction81_Tableau(benchmark::State& etat)
{
  Donnees& d = D();
  // Maps (i,j) to the slot of a symmetric tensor: diagonal in 0 to 2, then 21, 32, 31 in 3 to 5.
  // The table is symmetric, so (0,2) and (2,0) both give 5.
  static const int p[3][3] = {{0, 3, 5}, {3, 1, 4}, {5, 4, 2}};
  double sig[6];
  Mesure(etat, [&] {
    benchmark::DoNotOptimize(d.eps);
    // Eps is expanded to its nine components, so each off-diagonal value appears twice and no
    // factor 2 is applied, unlike in the 36-coefficient kernel.
    double e[9];
    for (int k = 0; k < 3; ++k)
      for (int l = 0; l < 3; ++l) e[3 * k + l] = d.eps[p[k][l]];
    // Only j <= i is computed, since the result has six slots. For (2,1) the row starts at 27 * 2
    // + 9 * 1 = 63 and the sum goes to sig[4]; the coefficients of (1,2) are not read.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j <= i; ++j) {
        double s = 0.;
        for (int kl = 0; kl < 9; ++kl) s += d.A81[27 * i + 9 * j + kl] * e[kl];
        sig[p[i][j]] = s;
      }
    benchmark::DoNotOptimize(sig);
    benchmark::ClobberMemory();
  });
}
BENCHMARK(Contraction81_Tableau);

// ------------------------------------------------------------------ sum of two 3D tensors
void Somme3HH_Operateur(benchmark::State& etat)
{
  const Tenseur3HH A(4., 5., 6., 1., 2., 3.), B(1., 2., 3., 0.1, 0.2, 0.3);
  Mesure(etat, [&] { benchmark::DoNotOptimize((A + B).t); });
}
BENCHMARK(Somme3HH_Operateur);

void Somme3HH_Affectation(benchmark::State& etat)
{
  const Tenseur3HH A(4., 5., 6., 1., 2., 3.), B(1., 2., 3., 0.1, 0.2, 0.3);
  Tenseur3HH C;
  Mesure(etat, [&] {
    // Measures the temporary plus its copy into an existing tensor, to be compared with the bare
    // operator above and with Somme below, which writes straight into C.
    C = A + B;
    benchmark::DoNotOptimize(C.t);
    benchmark::ClobberMemory();
  });
}
BENCHMARK(Somme3HH_Affectation);

void Somme3HH_Somme(benchmark::State& etat)
{
  const Tenseur3HH A(4., 5., 6., 1., 2., 3.), B(1., 2., 3., 0.1, 0.2, 0.3);
  Tenseur3HH C;
  Mesure(etat, [&] {
    A.Somme(C, B);
    benchmark::DoNotOptimize(C.t);
    benchmark::ClobberMemory();
  });
}
BENCHMARK(Somme3HH_Somme);

void Somme3HH_Tableau(benchmark::State& etat)
{
  Donnees& d = D();
  double c[6];
  Mesure(etat, [&] {
    benchmark::DoNotOptimize(d.a6);
    // Both operands are symmetric, so six additions cover the nine components.
    for (int k = 0; k < 6; ++k) c[k] = d.a6[k] + d.b6[k];
    benchmark::DoNotOptimize(c);
    benchmark::ClobberMemory();
  });
}
BENCHMARK(Somme3HH_Tableau);

// ------------------------------------------------------------------ dyadic products
void DyadeVecteurs_Operateur(benchmark::State& etat)
{
  const CoordonneeH a(1., 2., 3.), b(2., 1., 0.);
  Mesure(etat, [&] { benchmark::DoNotOptimize(Tenseur3HH::Prod_tensoriel(a, b).t); });
}
BENCHMARK(DyadeVecteurs_Operateur);

void DyadeVecteurs_Dans(benchmark::State& etat)
{
  const CoordonneeH a(1., 2., 3.), b(2., 1., 0.);
  // The product of two different vectors is not symmetric: here component 12 is 1 * 1 = 1 and
  // component 21 is 2 * 2 = 4, so the result needs all nine components.
  Tenseur_ns3HH R;
  Mesure(etat, [&] {
    TenseurHH::Prod_tensoriel(R, a, b);
    benchmark::DoNotOptimize(R.t);
    benchmark::ClobberMemory();
  });
}
BENCHMARK(DyadeVecteurs_Dans);

void DyadeVecteurs_Tableau(benchmark::State& etat)
{
  Donnees& d = D();
  double r[9];
  Mesure(etat, [&] {
    benchmark::DoNotOptimize(d.u);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) r[3 * i + j] = d.u[i] * d.v[j];
    benchmark::DoNotOptimize(r);
    benchmark::ClobberMemory();
  });
}
BENCHMARK(DyadeVecteurs_Tableau);

void DyadeTenseurs_Operateur(benchmark::State& etat)
{
  const Tenseur3HH a(4., 5., 6., 1., 2., 3.), b(1., 2., 3., 0.1, 0.2, 0.3);
  Mesure(etat, [&] { benchmark::DoNotOptimize(Tenseur3HHHH::Prod_tensoriel(a, b).t); });
}
BENCHMARK(DyadeTenseurs_Operateur);

void DyadeTenseurs_Dans(benchmark::State& etat)
{
  const Tenseur3HH a(4., 5., 6., 1., 2., 3.), b(1., 2., 3., 0.1, 0.2, 0.3);
  Tenseur3HHHH R;
  Mesure(etat, [&] {
    TenseurHHHH::Prod_tensoriel(R, a, b);
    benchmark::DoNotOptimize(R.t);
    benchmark::ClobberMemory();
  });
}
BENCHMARK(DyadeTenseurs_Dans);

void DyadeTenseurs_Tableau(benchmark::State& etat)
{
  Donnees& d = D();
  double r[36];
  Mesure(etat, [&] {
    benchmark::DoNotOptimize(d.a6);
    // No factor 2 here, because nothing is summed over a pair: entry (1,2) is simply a6[1] * b6[2]
    // = 3 * 0.6 = 1.8, stored at index 8.
    for (int I = 0; I < 6; ++I)
      for (int J = 0; J < 6; ++J) r[6 * I + J] = d.a6[I] * d.b6[J];
    benchmark::DoNotOptimize(r);
    benchmark::ClobberMemory();
  });
}
BENCHMARK(DyadeTenseurs_Tableau);

// ------------------------------------------------------------------ earlier cases
void Produit3BH_Operateur(benchmark::State& etat)
{
  const Tenseur3BH A(2., 1., 0., 0.5, 3., 1., 1., 0., 4.), B(1., 0.2, 0.3, 0., 1., 0.1, 0.4, 0., 2.);
  Mesure(etat, [&] { benchmark::DoNotOptimize((A * B).t); });
}
BENCHMARK(Produit3BH_Operateur);

void Produit3BH_Multiplie(benchmark::State& etat)
{
  const Tenseur3BH A(2., 1., 0., 0.5, 3., 1., 1., 0., 4.), B(1., 0.2, 0.3, 0., 1., 0.1, 0.4, 0., 2.);
  Tenseur3BH C;
  Mesure(etat, [&] {
    A.Multiplie(C, B);
    benchmark::DoNotOptimize(C.t);
    benchmark::ClobberMemory();
  });
}
BENCHMARK(Produit3BH_Multiplie);

void Produit3BH_Tableau(benchmark::State& etat)
{
  Donnees& d = D();
  double c[9];
  Mesure(etat, [&] {
    benchmark::DoNotOptimize(d.m);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        double s = 0.;
        // Row of m times column of n, both row-major. For c[0]: 1 * (-1) + 1.2 * 0.5 + 1.4 * 2 =
        // 2.4.
        for (int k = 0; k < 3; ++k) s += d.m[3 * i + k] * d.n[3 * k + j];
        c[3 * i + j] = s;
      }
    benchmark::DoNotOptimize(c);
    benchmark::ClobberMemory();
  });
}
BENCHMARK(Produit3BH_Tableau);

// Has no plain kernel, so its row shows dashes for the plain time and the ratio.
void Produit3HHpar3BB(benchmark::State& etat)
{
  const Tenseur3HH A(4., 5., 6., 1., 2., 3.);
  const Tenseur3BB B(1., 2., 3., 0.1, 0.2, 0.3);
  Mesure(etat, [&] { benchmark::DoNotOptimize((A * B).t); });
}
BENCHMARK(Produit3HHpar3BB);

void DoubleContraction3_Operateur(benchmark::State& etat)
{
  const Tenseur3HH A(4., 5., 6., 1., 2., 3.);
  const Tenseur3BB B(1., 2., 3., 0.1, 0.2, 0.3);
  // The contraction of two second-order tensors is a scalar, so the value itself is kept alive
  // rather than a component array.
  Mesure(etat, [&] { benchmark::DoNotOptimize(A && B); });
}
BENCHMARK(DoubleContraction3_Operateur);

void DoubleContraction3_Tableau(benchmark::State& etat)
{
  Donnees& d = D();
  Mesure(etat, [&] {
    benchmark::DoNotOptimize(d.a6);
    double s = 0.;
    for (int k = 0; k < 3; ++k) s += d.a6[k] * d.b6[k];
    // Off-diagonal products count twice, for ij and ji. With these data the diagonal gives 2.1 and
    // this loop adds 1.8 + 0 - 3, so s = 0.9.
    for (int k = 3; k < 6; ++k) s += 2. * d.a6[k] * d.b6[k];
    benchmark::DoNotOptimize(s);
  });
}
BENCHMARK(DoubleContraction3_Tableau);

void Inverse3HH(benchmark::State& etat)
{
  // The operand must be invertible: with diagonal 4, 5, 6 and off-diagonals 1, 2, 3 for 21, 32, 31
  // the determinant is 65.
  const Tenseur3HH A(4., 5., 6., 1., 2., 3.);
  Mesure(etat, [&] { benchmark::DoNotOptimize(A.Inverse().t); });
}
BENCHMARK(Inverse3HH);

void Inverse3BH(benchmark::State& etat)
{
  const Tenseur3BH A(2., 1., 0., 0.5, 3., 1., 1., 0., 4.);
  Mesure(etat, [&] { benchmark::DoNotOptimize(A.Inverse().t); });
}
BENCHMARK(Inverse3BH);

// One temporary created, registered and freed per operation.
void CreationEtLiberationDeTemporaires(benchmark::State& etat)
{
  const Tenseur3HH A(1.), B(2.);
  // Warm-up: the discarded sum creates a first temporary, which the next line releases before
  // counting starts.
  A + B;
  LibereTenseur();
  const std::size_t debut = nb_allocations;
  for (auto _ : etat) {
    benchmark::DoNotOptimize((A + B).t);
    // Released at every iteration, which is why this case has its own loop instead of going
    // through Mesure and its release every 64 calls.
    LibereTenseur();
  }
  CompteAllocations(etat, debut);
}
BENCHMARK(CreationEtLiberationDeTemporaires);

// ------------------------------------------------------------------ summary table
// Keeps every run, then prints the table: each operation beside the plain kernel of its
// group (the benchmark named <group>_Tableau).
class Recapitulatif : public benchmark::ConsoleReporter
{
 public:
  // The time is in the unit of the run. It is nanoseconds because no benchmark here sets another
  // unit; adding one would falsify the ns columns.
  struct Ligne { std::string nom; double ns; double allocs; };
  std::vector<Ligne> lignes;

  void ReportRuns(const std::vector<Run>& runs) override
  {
    // The base class still prints its usual console lines; the rows are only stored here for
    // Imprime.
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      const auto it = r.counters.find("allocs");
      // A run without the allocs counter is recorded with 0 allocations.
      lignes.push_back({r.benchmark_name(), r.GetAdjustedCPUTime(), it == r.counters.end() ? 0. : double(it->second)});
    }
  }

  void Imprime() const
  {
    // Plain times are collected in a first pass, because a group's kernel is registered after its
    // other forms and so comes later in lignes.
    std::map<std::string, double> tableau;
    for (const Ligne& l : lignes) {
      const auto p = l.nom.rfind("_Tableau");
      if (p != std::string::npos) tableau[l.nom.substr(0, p)] = l.ns;
    }
    std::printf("\n%-36s %10s %10s %8s %12s\n", "operation", "ns", "plain ns", "ratio", "allocs/call");
    for (const Ligne& l : lignes) {
      if (l.nom.find("_Tableau") != std::string::npos) continue;
      // The group is the text before the first underscore: Contraction36_Contracte looks up
      // Contraction36. A group name must therefore contain no underscore, or its kernel would be
      // stored under a longer key than the one sought. A name without any underscore is looked up
      // whole.
      const auto it = tableau.find(l.nom.substr(0, l.nom.find('_')));
      // Reached when the group has no plain kernel, or when a filter on the command line left it
      // out of the run.
      if (it == tableau.end())
        std::printf("%-36s %10.1f %10s %8s %12.2f\n", l.nom.c_str(), l.ns, "-", "-", l.allocs);
      else
        std::printf("%-36s %10.1f %10.1f %8.2f %12.2f\n", l.nom.c_str(), l.ns, it->second, l.ns / it->second, l.allocs);
    }
  }
};

}  // namespace

int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  // Initialize removes the options it knows from argv; anything left over is reported and ends the
  // program before a benchmark runs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Recapitulatif rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  // Must follow the run, since the rows are filled by ReportRuns while the benchmarks execute.
  rapport.Imprime();
  return 0;
}
