// Cost of the duplicate removal of a node reference, in milliseconds: the removal of the
// program (a sort of the items with their positions) beside the plain removal that compares
// every pair, kept here as the reference (it gives the same result, checked before timing),
// and the whole reading of a million-node reference from a command file, which removes the
// duplicates as it registers the reference.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceNE.h"

namespace {

// n numbers drawn among n/r, scattered: all distinct (a shuffled 1..n) for r = 1, the
// usual node reference; with r > 1 most of them repeat.
Tableau<int> Numeros(int n, int r)
{
  unsigned graine = 2024;
  const auto tirage = [&graine](unsigned m) {
    graine = graine * 1103515245u + 12345u;
    return (graine >> 8) % m;
  };
  Tableau<int> t(n);
  for (int i = 1; i <= n; ++i)
    t(i) = r == 1 ? i : 1 + static_cast<int>(tirage(static_cast<unsigned>(n / r)));
  if (r == 1)
    for (int i = n; i > 1; --i)
      std::swap(t(i), t(1 + static_cast<int>(tirage(static_cast<unsigned>(i)))));
  return t;
}

// The reference: entry i is dropped when an equal number occurs later; the kept entries
// move to the front in order.
void SupprimeDoublonsParPaires(Tableau<int>& t)
{
  const int n = t.Taille();
  std::vector<bool> garde(n + 1, true);
  int nb_gardes = n;
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (t(i) == t(j))
      {
        garde[i] = false;
        --nb_gardes;
        break;
      }
  int m = 0;
  for (int i = 1; i <= n; ++i)
    if (garde[i]) t(++m) = t(i);
  t.Change_taille(nb_gardes);
}

void DoublonsParPaires(benchmark::State& etat)
{
  const Tableau<int> numeros =
      Numeros(static_cast<int>(etat.range(0)), static_cast<int>(etat.range(1)));
  for (auto _ : etat)
  {
    etat.PauseTiming();
    Tableau<int> t(numeros);
    etat.ResumeTiming();
    SupprimeDoublonsParPaires(t);
    benchmark::DoNotOptimize(t.Taille());
  }
}
// Arguments: number of entries, then r (each number occurs about r times).
BENCHMARK(DoublonsParPaires)->Args({20000, 1})->Args({20000, 4})->Unit(benchmark::kMillisecond);

void DoublonsDuProgramme(benchmark::State& etat)
{
  const int n = static_cast<int>(etat.range(0));
  const Tableau<int> numeros = Numeros(n, static_cast<int>(etat.range(1)));
  if (n <= 20000)
  {
    Tableau<int> attendu(numeros);
    SupprimeDoublonsParPaires(attendu);
    ReferenceNE ref(numeros, 1, 1, "N_bench");
    ref.Supprime_doublons_internes();
    if (!(ref.Tab_num() == attendu))
    {
      etat.SkipWithError("not the result of the reference");
      return;
    }
  }
  std::unique_ptr<ReferenceNE> ref;
  for (auto _ : etat)
  {
    etat.PauseTiming();
    ref = std::make_unique<ReferenceNE>(numeros, 1, 1, "N_bench");
    etat.ResumeTiming();
    ref->Supprime_doublons_internes();
    benchmark::DoNotOptimize(ref->Taille());
  }
  etat.counters["gardes"] = ref != nullptr ? ref->Taille() : 0;
}
BENCHMARK(DoublonsDuProgramme)
    ->Args({20000, 1})
    ->Args({20000, 4})
    ->Args({1000000, 1})
    ->Args({1000000, 4})
    ->Unit(benchmark::kMillisecond);

// Standard output swallowed for the life of the object (the reader talks while opening).
class Silence
{
 public:
  Silence() : ancien_(std::cout.rdbuf(tampon_.rdbuf())) {}
  ~Silence() { std::cout.rdbuf(ancien_); }
  Silence(const Silence&) = delete;
  Silence& operator=(const Silence&) = delete;

 private:
  std::ostringstream tampon_;
  std::streambuf* ancien_;
};

// A command file holding one node reference of n numbers, 20 to a record, read through
// the command reader and registered.
void LectureDUneReference(benchmark::State& etat)
{
  namespace fs = std::filesystem;
  ParaGlob para(3);
  const fs::path ancien = fs::current_path();
  std::string modele = (fs::temp_directory_path() / "kvbench_XXXXXX").string();
  if (mkdtemp(&modele[0]) == nullptr)
  {
    etat.SkipWithError("no temporary directory");
    return;
  }
  fs::current_path(modele);
  const Tableau<int> numeros =
      Numeros(static_cast<int>(etat.range(0)), static_cast<int>(etat.range(1)));
  {
    std::ofstream f("calc.info");
    f << "N_grand";
    for (int i = 1; i <= numeros.Taille(); ++i) f << (i % 20 == 1 ? "\n" : " ") << numeros(i);
    f << "\nTYPE_DE_CALCUL\n";
  }
  int gardes = 0;
  for (auto _ : etat)
  {
    Silence silence;
    const char* argv[] = {"KVpp", "-f", "calc", nullptr};
    UtilLecture lecteur(3, argv);
    lecteur.OuvrirFichier();
    lecteur.NouvelleDonnee();
    LesReferences refs;
    refs.NbMaille(1);
    refs.Indic("rien_actuellement");
    refs.Lecture(lecteur);
    gardes = static_cast<const ReferenceNE&>(refs.Trouve("N_grand", 1)).Taille();
  }
  etat.counters["gardes"] = gardes;
  std::error_code ec;
  fs::current_path(ancien, ec);
  fs::remove_all(modele, ec);
}
BENCHMARK(LectureDUneReference)
    ->Args({1000000, 1})
    ->Args({1000000, 4})
    ->Unit(benchmark::kMillisecond);

}  // namespace
