// Box stage of the contact search: n slave nodes (a facing m x m mesh, in its order) against
// a waved master surface of n quadrangle faces (m x m, n = m^2), through the bucket grid of the boxes (built anew in
// each search) beside the literal scan of every face for every node (up to 10^4). The
// counter t/nlogn is the time of one search divided by n ln n; both give the same candidates
// in the same order (checked before the literal scan is timed).

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "ElementFactice.h"
#include "boundary/Front.h"
#include "contact/GrilleFrontieres.h"
#include "frame/ParaGlob.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"

namespace {

struct Surface
{
  std::vector<std::unique_ptr<Noeud>> noeuds;
  std::list<Front> fronts;
  std::vector<Front*> ordre;
  std::vector<Coordonnee> esclaves;
  std::vector<Coordonnee> melanges;
};

Noeud* Nouveau_noeud(Surface& s, const Coordonnee& X)
{
  Tableau<Ddl> ddl(3);
  for (int i = 1; i <= 3; i++)
    ddl(i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1));
  s.noeuds.emplace_back(new Noeud(static_cast<int>(s.noeuds.size()) + 1, X, X, X, ddl, 2));
  return s.noeuds.back().get();
}

Surface& Plaque(int m)
{
  static ParaGlob para(3);
  static std::map<int, std::unique_ptr<Surface>> faites;
  std::unique_ptr<Surface>& p = faites[m];
  if (p)
    return *p;
  p.reset(new Surface);
  Surface& s = *p;
  const double h = 1. / m;
  auto z = [](double x, double y) { return 0.05 * std::sin(6. * x) * std::cos(4. * y); };
  std::vector<Noeud*> grille;
  for (int j = 0; j <= m; j++)
    for (int i = 0; i <= m; i++)
      grille.push_back(Nouveau_noeud(s, Coordonnee(i * h, j * h, z(i * h, j * h))));
  auto n = [&](int i, int j) { return grille[static_cast<size_t>(i + (m + 1) * j)]; };
  for (int j = 0; j < m; j++)
    for (int i = 0; i < m; i++)
    {
      Tableau<Noeud*> tab(4);
      tab(1) = n(i, j);
      tab(2) = n(i + 1, j);
      tab(3) = n(i + 1, j + 1);
      tab(4) = n(i, j + 1);
      s.fronts.emplace_back(FrontFactice(tab, DdlElement(4)), nullptr, static_cast<int>(s.fronts.size()) + 1);
      s.ordre.push_back(&s.fronts.back());
    }
  for (Front* f : s.ordre)
    f->Boite_encombrement_frontiere(TEMPS_t, 0.);
  // the slave nodes: those of a facing mesh of m x m nodes, in its own order (row after row),
  // just above the surface; the same nodes scattered in a random order beside them
  std::mt19937 aleat(7);
  std::uniform_real_distribution<double> u(0., 1.);
  for (int j = 0; j < m; j++)
    for (int i = 0; i < m; i++)
    {
      const double x = (i + 0.3 + 0.4 * u(aleat)) * h, y = (j + 0.3 + 0.4 * u(aleat)) * h;
      s.esclaves.emplace_back(x, y, z(x, y) + 0.1 * h * u(aleat));
    }
  s.melanges = s.esclaves;
  std::shuffle(s.melanges.begin(), s.melanges.end(), aleat);
  return s;
}

void Compteurs(benchmark::State& state, int n)
{
  state.counters["n"] = n;
  state.counters["t/nlogn"] = benchmark::Counter(n * std::log(static_cast<double>(n)),
                                                 benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

GrilleFrontieres grille_bench;

long Recherche_grille(Surface& s, bool melange = false)
{
  grille_bench.Vide();
  for (Front* f : s.ordre)
    grille_bench.Ajout(*f);
  grille_bench.Construction(0.);
  long nb = 0;
  for (const Coordonnee& P : melange ? s.melanges : s.esclaves)
    nb += static_cast<long>(grille_bench.Candidats(P).size());
  return nb;
}

void BM_Grille(benchmark::State& state)
{
  Surface& s = Plaque(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(Recherche_grille(s));
  Compteurs(state, static_cast<int>(s.ordre.size()));
}

// The slave nodes in a random order: each query lands far from the previous one.
void BM_GrilleMelange(benchmark::State& state)
{
  Surface& s = Plaque(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(Recherche_grille(s, true));
  Compteurs(state, static_cast<int>(s.ordre.size()));
}

// The queries alone, on a grid built once.
void BM_GrilleRequetes(benchmark::State& state)
{
  Surface& s = Plaque(static_cast<int>(state.range(0)));
  const long nb = Recherche_grille(s);
  for (auto _ : state)
  {
    long c = 0;
    for (const Coordonnee& P : s.esclaves)
      c += static_cast<long>(grille_bench.Candidats(P).size());
    benchmark::DoNotOptimize(c);
  }
  Compteurs(state, static_cast<int>(s.ordre.size()));
  state.counters["candidats/noeud"] = static_cast<double>(nb) / static_cast<double>(s.esclaves.size());
  state.counters["cellules"] = grille_bench.Nb_cellules();
}

void BM_Litteral(benchmark::State& state)
{
  Surface& s = Plaque(static_cast<int>(state.range(0)));
  // same candidates in the same order as the grid
  Recherche_grille(s);
  for (const Coordonnee& P : s.esclaves)
  {
    std::vector<int> attendu;
    for (size_t k = 0; k < s.ordre.size(); k++)
      if (s.ordre[k]->In_boite_emcombrement_front(P))
        attendu.push_back(static_cast<int>(k));
    if (attendu != grille_bench.Candidats(P))
    {
      state.SkipWithError("candidats differents");
      return;
    }
  }
  for (auto _ : state)
  {
    long nb = 0;
    for (const Coordonnee& P : s.esclaves)
      for (Front* f : s.ordre)
        nb += f->In_boite_emcombrement_front(P) ? 1 : 0;
    benchmark::DoNotOptimize(nb);
  }
  Compteurs(state, static_cast<int>(s.ordre.size()));
}

// m x m faces: n = 1024, 3025, 10000, 29929, 99856
BENCHMARK(BM_Grille)->Arg(32)->Arg(55)->Arg(100)->Arg(173)->Arg(316)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrilleMelange)->Arg(32)->Arg(55)->Arg(100)->Arg(173)->Arg(316)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrilleRequetes)->Arg(32)->Arg(55)->Arg(100)->Arg(173)->Arg(316)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Litteral)->Arg(32)->Arg(55)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
