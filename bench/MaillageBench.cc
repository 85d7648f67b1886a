// A cube of 50 x 50 x 50 linear hexahedra (132,651 nodes, 125,000 elements) written as a
// .kor file with its nodes numbered at random: the program's reading of it
// (LectureMaillage), its check (Complet) and its renumbering (Renumerotation), beside a
// plain reference computing the same: a parse of the same file into flat arrays, and a
// reverse Cuthill-McKee on a compressed adjacency graph. Times in milliseconds; the
// counter "maxrss_Mo" is the peak resident memory of the process so far (run one
// benchmark alone with --benchmark_filter for its own peak).

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "Silence.h"

namespace {

int kCote = std::getenv("KV_COTE") ? std::atoi(std::getenv("KV_COTE")) : 50;  // elements a side
int kP = kCote + 1;  // nodes a side
int kNbNoeuds = kP * kP * kP;
int kNbElements = kCote * kCote * kCote;

double Maxrss_Mo()
{
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return static_cast<double>(r.ru_maxrss) / 1024.;  // kilobytes on Linux
}

using bench::Silence;

// The folder of the files, made once, with cube.kor and calc.info (which includes it); the
// program works in it from then on.
struct Fichiers
{
  std::string dossier;
  bool ok = false;
  Fichiers()
  {
    namespace fs = std::filesystem;
    std::string modele = (fs::temp_directory_path() / "kvbench_maillage_XXXXXX").string();
    if (mkdtemp(&modele[0]) == nullptr) return;
    dossier = modele;
    fs::current_path(dossier);
    std::vector<int> perm(kNbNoeuds);
    std::iota(perm.begin(), perm.end(), 1);
    std::mt19937 gen(2026);
    std::shuffle(perm.begin(), perm.end(), gen);
    auto num = [&](int i, int j, int k) { return perm[i + kP * j + kP * kP * k]; };
    std::vector<int> position(kNbNoeuds + 1);  // number -> lexicographic index
    for (int idx = 0; idx < kNbNoeuds; ++idx) position[perm[idx]] = idx;
    std::ofstream f("cube.kor");
    f << "nom_maillage cube\nnoeuds\n" << kNbNoeuds << " NOEUDS\n";
    for (int n = 1; n <= kNbNoeuds; ++n)
    {
      const int idx = position[n];
      f << n << " " << (idx % kP) * 0.1 << " " << ((idx / kP) % kP) * 0.1 << " " << (idx / (kP * kP)) * 0.1 << "\n";
    }
    f << "elements\n" << kNbElements << " ELEMENTS\n";
    int e = 0;
    for (int k = 0; k < kCote; ++k)
      for (int j = 0; j < kCote; ++j)
        for (int i = 0; i < kCote; ++i)
          f << ++e << " HEXAEDRE LINEAIRE " << num(i, j, k) << " " << num(i + 1, j, k) << " " << num(i + 1, j + 1, k)
            << " " << num(i, j + 1, k) << " " << num(i, j, k + 1) << " " << num(i + 1, j, k + 1) << " "
            << num(i + 1, j + 1, k + 1) << " " << num(i, j + 1, k + 1) << "\n";
    f.close();
    std::ofstream c("calc.info");
    c << "< cube.kor\nTYPE_DE_CALCUL\n";
    ok = c.good();
  }
  ~Fichiers()
  {
    std::error_code ec;
    if (!dossier.empty()) std::filesystem::remove_all(dossier, ec);
  }
};

Fichiers& Les_fichiers()
{
  static Fichiers f;
  return f;
}

// The program's set-up for hexahedra: 3D, and the kind's prototype built before any mesh.
struct Programme
{
  ParaGlob para{3};
  std::unique_ptr<Element> prototype{Element::Choix_element(0, 0, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "")};
};

Programme& Le_programme()
{
  static Programme p;
  return p;
}

// One mesh read by the program.
struct Lu
{
  std::map<std::string, int> noms;
  LesReferences refs;
  std::unique_ptr<Maillage> mail;
};

std::unique_ptr<Lu> Lit()
{
  Silence silence;
  auto l = std::make_unique<Lu>();
  const char* argv[] = {"KVpp", "-f", "calc", nullptr};
  UtilLecture lecteur(3, argv);
  lecteur.OuvrirFichier();
  lecteur.NouvelleDonnee();
  l->refs.MiseAJourMap(l->noms);
  l->mail = std::make_unique<Maillage>(l->noms, 1, 3, ".");
  l->mail->LectureMaillage(&lecteur, l->refs);
  return l;
}

int Largeur(const Maillage& m)
{
  Tableau<Element*> t(m.Nombre_element());
  for (int e = 1; e <= t.Taille(); ++e) t(e) = &m.Element_mail(e);
  return Maillage::LargeurBandeEnNoeuds(t);
}

bool Pret(benchmark::State& etat)
{
  if (!Les_fichiers().ok)
  {
    etat.SkipWithError("no temporary directory or file");
    return false;
  }
  Le_programme();
  return true;
}

// ---- the program

void Programme_Lecture(benchmark::State& etat)
{
  if (!Pret(etat)) return;
  int nn = 0, ne = 0;
  for (auto _ : etat)
  {
    std::unique_ptr<Lu> l = Lit();
    nn = l->mail->Nombre_noeud();
    ne = l->mail->Nombre_element();
    etat.PauseTiming();
    l.reset();  // the release is not part of the reading
    etat.ResumeTiming();
  }
  if (nn != kNbNoeuds || ne != kNbElements) etat.SkipWithError("wrong counts");
  etat.counters["maxrss_Mo"] = Maxrss_Mo();
}
BENCHMARK(Programme_Lecture)->Unit(benchmark::kMillisecond)->Iterations(3);

void Programme_Complet(benchmark::State& etat)
{
  if (!Pret(etat)) return;
  std::unique_ptr<Lu> l = Lit();
  bool complet = true;
  for (auto _ : etat)
  {
    Silence silence;  // without laws every element reports what it lacks
    complet = l->mail->Complet();
    benchmark::DoNotOptimize(complet);
  }
  etat.counters["maxrss_Mo"] = Maxrss_Mo();
}
BENCHMARK(Programme_Complet)->Unit(benchmark::kMillisecond)->Iterations(3);

void Programme_Renumerotation(benchmark::State& etat)
{
  if (!Pret(etat)) return;
  int avant = 0, apres = 0;
  for (auto _ : etat)
  {
    etat.PauseTiming();
    std::unique_ptr<Lu> l = Lit();
    avant = Largeur(*l->mail);
    etat.ResumeTiming();
    Silence silence;
    if (!l->mail->Renumerotation(l->refs)) etat.SkipWithError("no renumbering");
    etat.PauseTiming();
    apres = Largeur(*l->mail);
    l.reset();
    etat.ResumeTiming();
  }
  etat.counters["largeur_avant"] = avant;
  etat.counters["largeur_apres"] = apres;
  etat.counters["maxrss_Mo"] = Maxrss_Mo();
}
BENCHMARK(Programme_Renumerotation)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- the plain reference

struct Plat
{
  std::vector<double> x;        // 3 per node
  std::vector<int> connexions;  // 8 per element, numbers from 1
};

// Parses the file: the counts after "noeuds" and "elements", then the records.
bool Lecture_plate(Plat& p)
{
  std::ifstream f("cube.kor", std::ios::binary);
  const std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const char* c = texte.c_str();
  auto saute_ligne = [&c]() {
    while (*c && *c != '\n') ++c;
    if (*c) ++c;
  };
  saute_ligne();  // nom_maillage
  saute_ligne();  // noeuds
  char* fin = nullptr;
  const long nn = std::strtol(c, &fin, 10);
  c = fin;
  saute_ligne();
  p.x.resize(3 * static_cast<size_t>(nn));
  for (long i = 0; i < nn; ++i)
  {
    const long num = std::strtol(c, &fin, 10);
    c = fin;
    for (int k = 0; k < 3; ++k)
    {
      p.x[3 * (num - 1) + k] = std::strtod(c, &fin);
      c = fin;
    }
  }
  saute_ligne();
  saute_ligne();  // elements
  const long ne = std::strtol(c, &fin, 10);
  c = fin;
  saute_ligne();
  p.connexions.resize(8 * static_cast<size_t>(ne));
  for (long e = 0; e < ne; ++e)
  {
    std::strtol(c, &fin, 10);
    c = fin;
    for (int w = 0; w < 2; ++w)  // HEXAEDRE LINEAIRE
    {
      while (*c == ' ') ++c;
      while (*c && *c != ' ') ++c;
    }
    for (int k = 0; k < 8; ++k)
    {
      p.connexions[8 * e + k] = static_cast<int>(std::strtol(c, &fin, 10));
      c = fin;
    }
  }
  return nn == kNbNoeuds && ne == kNbElements;
}

// Node-sharing graph in compressed rows (numbers from 0).
void Graphe(const Plat& p, int n, std::vector<int>& debut, std::vector<int>& voisins)
{
  std::vector<std::vector<int> > lignes(n);
  const size_t ne = p.connexions.size() / 8;
  for (size_t e = 0; e < ne; ++e)
    for (int a = 0; a < 8; ++a)
      for (int b = 0; b < 8; ++b)
        if (a != b) lignes[p.connexions[8 * e + a] - 1].push_back(p.connexions[8 * e + b] - 1);
  debut.assign(n + 1, 0);
  voisins.clear();
  for (int i = 0; i < n; ++i)
  {
    std::sort(lignes[i].begin(), lignes[i].end());
    lignes[i].erase(std::unique(lignes[i].begin(), lignes[i].end()), lignes[i].end());
    voisins.insert(voisins.end(), lignes[i].begin(), lignes[i].end());
    debut[i + 1] = static_cast<int>(voisins.size());
  }
}

// Breadth-first order from r; returns the last node reached and the number of levels.
int Largeur_dabord(int r, const std::vector<int>& debut, const std::vector<int>& voisins, std::vector<int>& niveau)
{
  const int n = static_cast<int>(debut.size()) - 1;
  niveau.assign(n, -1);
  std::vector<int> file{r};
  file.reserve(n);
  niveau[r] = 0;
  for (size_t t = 0; t < file.size(); ++t)
    for (int q = debut[file[t]]; q < debut[file[t] + 1]; ++q)
      if (niveau[voisins[q]] < 0)
      {
        niveau[voisins[q]] = niveau[file[t]] + 1;
        file.push_back(voisins[q]);
      }
  return file.back();
}

// Reverse Cuthill-McKee from a pseudo-peripheral node (farthest node, twice); new[i]
// is the new number (from 1) of node i.
std::vector<int> Rcm(const std::vector<int>& debut, const std::vector<int>& voisins)
{
  const int n = static_cast<int>(debut.size()) - 1;
  std::vector<int> niveau;
  int depart = Largeur_dabord(0, debut, voisins, niveau);
  depart = Largeur_dabord(depart, debut, voisins, niveau);
  std::vector<int> ordre{depart};
  ordre.reserve(n);
  std::vector<char> marque(n, 0);
  marque[depart] = 1;
  std::vector<int> enfants;
  auto degre = [&debut](int i) { return debut[i + 1] - debut[i]; };
  for (size_t t = 0; t < ordre.size(); ++t)
  {
    enfants.clear();
    for (int q = debut[ordre[t]]; q < debut[ordre[t] + 1]; ++q)
      if (!marque[voisins[q]])
      {
        marque[voisins[q]] = 1;
        enfants.push_back(voisins[q]);
      }
    std::stable_sort(enfants.begin(), enfants.end(), [&](int a, int b) { return degre(a) < degre(b); });
    ordre.insert(ordre.end(), enfants.begin(), enfants.end());
  }
  std::vector<int> nouveau(n);
  for (int i = 0; i < n; ++i) nouveau[ordre[i]] = n - i;
  return nouveau;
}

int Largeur_plate(const Plat& p, const std::vector<int>* nouveau)
{
  int largeur = 0;
  const size_t ne = p.connexions.size() / 8;
  for (size_t e = 0; e < ne; ++e)
  {
    int mini = 1 << 30, maxi = 0;
    for (int k = 0; k < 8; ++k)
    {
      const int v = nouveau ? (*nouveau)[p.connexions[8 * e + k] - 1] : p.connexions[8 * e + k];
      mini = std::min(mini, v);
      maxi = std::max(maxi, v);
    }
    largeur = std::max(largeur, maxi - mini);
  }
  return largeur;
}

void Reference_Lecture(benchmark::State& etat)
{
  if (!Pret(etat)) return;
  bool ok = true;
  for (auto _ : etat)
  {
    Plat p;
    ok = Lecture_plate(p) && ok;
    benchmark::DoNotOptimize(p.x.data());
  }
  if (!ok) etat.SkipWithError("wrong counts");
  etat.counters["maxrss_Mo"] = Maxrss_Mo();
}
BENCHMARK(Reference_Lecture)->Unit(benchmark::kMillisecond)->Iterations(3);

void Reference_Rcm(benchmark::State& etat)
{
  if (!Pret(etat)) return;
  Plat p;
  if (!Lecture_plate(p))
  {
    etat.SkipWithError("wrong counts");
    return;
  }
  int apres = 0;
  for (auto _ : etat)
  {
    std::vector<int> debut, voisins;
    Graphe(p, kNbNoeuds, debut, voisins);
    const std::vector<int> nouveau = Rcm(debut, voisins);
    etat.PauseTiming();
    apres = Largeur_plate(p, &nouveau);
    etat.ResumeTiming();
  }
  etat.counters["largeur_avant"] = Largeur_plate(p, nullptr);
  etat.counters["largeur_apres"] = apres;
  etat.counters["maxrss_Mo"] = Maxrss_Mo();
}
BENCHMARK(Reference_Rcm)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
