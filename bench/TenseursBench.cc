// Cost of the tensor operations that the laws use most, in nanoseconds per operation.
// The temporaries are released every 64 operations, as a law releases them at the end
// of its computation; the release is part of the measured cost.

#include <benchmark/benchmark.h>

#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace {

const int nb_avant_liberation = 64;

void Produit3BH(benchmark::State& etat)
{
  Tenseur3BH A(2., 1., 0., 0.5, 3., 1., 1., 0., 4.), B(1., 0.2, 0.3, 0., 1., 0.1, 0.4, 0., 2.);
  int k = 0;
  for (auto _ : etat) {
    benchmark::DoNotOptimize(&(A * B));
    if (++k == nb_avant_liberation) { LibereTenseur(); k = 0; }
  }
  LibereTenseur();
}
BENCHMARK(Produit3BH);

void Produit3HHpar3BB(benchmark::State& etat)
{
  Tenseur3HH A(4., 5., 6., 1., 2., 3.);
  Tenseur3BB B(1., 2., 3., 0.1, 0.2, 0.3);
  int k = 0;
  for (auto _ : etat) {
    benchmark::DoNotOptimize(&(A * B));
    if (++k == nb_avant_liberation) { LibereTenseur(); k = 0; }
  }
  LibereTenseur();
}
BENCHMARK(Produit3HHpar3BB);

void DoubleContraction3(benchmark::State& etat)
{
  Tenseur3HH A(4., 5., 6., 1., 2., 3.);
  Tenseur3BB B(1., 2., 3., 0.1, 0.2, 0.3);
  for (auto _ : etat) benchmark::DoNotOptimize(A && B);
}
BENCHMARK(DoubleContraction3);

void Inverse3HH(benchmark::State& etat)
{
  Tenseur3HH A(4., 5., 6., 1., 2., 3.);
  int k = 0;
  for (auto _ : etat) {
    benchmark::DoNotOptimize(&A.Inverse());
    if (++k == nb_avant_liberation) { LibereTenseur(); k = 0; }
  }
  LibereTenseur();
}
BENCHMARK(Inverse3HH);

void Inverse3BH(benchmark::State& etat)
{
  Tenseur3BH A(2., 1., 0., 0.5, 3., 1., 1., 0., 4.);
  int k = 0;
  for (auto _ : etat) {
    benchmark::DoNotOptimize(&A.Inverse());
    if (++k == nb_avant_liberation) { LibereTenseur(); k = 0; }
  }
  LibereTenseur();
}
BENCHMARK(Inverse3BH);

// One temporary created, registered and freed per operation.
void CreationEtLiberationDeTemporaires(benchmark::State& etat)
{
  Tenseur3HH A(1.), B(2.);
  for (auto _ : etat) {
    benchmark::DoNotOptimize(&(A + B));
    LibereTenseur();
  }
}
BENCHMARK(CreationEtLiberationDeTemporaires);

// An assignment from a sum: the usual way a law keeps a result.
void AffectationDUneSomme(benchmark::State& etat)
{
  Tenseur3HH A(1.), B(2.), C;
  for (auto _ : etat) {
    C = A + B;
    benchmark::DoNotOptimize(C.t[0]);
  }
}
BENCHMARK(AffectationDUneSomme);

}  // namespace
