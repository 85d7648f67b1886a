// The mesh collection on a command file holding two cubes of N x N x N linear hexahedra
// (N from KV_COTE, default 30), the first numbered along x, y, z, the second with its
// nodes numbered at random. Each operation of the program beside a plain reference
// computing the same result on flat arrays, checked against it:
// - global numbering of one assembly case vs consecutive positions of X1..X3 per node;
// - one global vector round trip (increment at t+dt, then t -> t+dt difference);
// - a statistic of X1 over "N_tout" of the first mesh vs a loop over its X1;
// - global renumbering vs a reverse Cuthill-McKee on a compressed adjacency graph (band
//   widths in nodes before and after as counters).
// Times in milliseconds.

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <numeric>
#include <random>
#include <streambuf>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "blocks/Bloc.h"
#include "blocks/BlocDdlLim.h"
#include "nodes/Condilineaire.h"
#include "containers/Basiques.h"
#include "containers/Tableau.h"
#include "elements/Element.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"
#include "Silence.h"

namespace {

const int kCote = std::getenv("KV_COTE") ? std::atoi(std::getenv("KV_COTE")) : 30;  // elements a side
const int kP = kCote + 1;                                                           // nodes a side
const int kNbNoeuds = kP * kP * kP;  // per mesh
const int kNbElements = kCote * kCote * kCote;

using bench::Silence;

// One mesh as flat arrays: coordinates by node number (3 per node) and connexions
// (8 per element, numbers from 1).
struct Plat
{
  std::vector<double> x;
  std::vector<int> connexions;
};

// The cube number m (1 or 2) shifted by 5 (m - 1) along x; numbered at random when
// melange.
Plat Cube(int m, bool melange)
{
  std::vector<int> perm(kNbNoeuds);
  std::iota(perm.begin(), perm.end(), 1);
  if (melange)
  {
    std::mt19937 gen(2026);
    std::shuffle(perm.begin(), perm.end(), gen);
  }
  Plat p;
  p.x.resize(3 * static_cast<size_t>(kNbNoeuds));
  for (int idx = 0; idx < kNbNoeuds; ++idx)
  {
    const size_t n = static_cast<size_t>(perm[idx]) - 1;
    p.x[3 * n] = 5. * (m - 1) + (idx % kP) * 0.1;
    p.x[3 * n + 1] = ((idx / kP) % kP) * 0.1;
    p.x[3 * n + 2] = (idx / (kP * kP)) * 0.1;
  }
  auto num = [&](int i, int j, int k) { return perm[i + kP * j + kP * kP * k]; };
  p.connexions.reserve(8 * static_cast<size_t>(kNbElements));
  for (int k = 0; k < kCote; ++k)
    for (int j = 0; j < kCote; ++j)
      for (int i = 0; i < kCote; ++i)
        for (int c : {num(i, j, k), num(i + 1, j, k), num(i + 1, j + 1, k), num(i, j + 1, k), num(i, j, k + 1),
                      num(i + 1, j, k + 1), num(i + 1, j + 1, k + 1), num(i, j + 1, k + 1)})
          p.connexions.push_back(c);
  return p;
}

bool Ecrit(const std::string& nom, const Plat& p)
{
  std::ofstream f(nom + ".kor");
  f.precision(17);
  f << "nom_maillage " << nom << "\nnoeuds\n" << kNbNoeuds << " NOEUDS\n";
  for (int n = 1; n <= kNbNoeuds; ++n)
    f << n << " " << p.x[3 * (n - 1)] << " " << p.x[3 * (n - 1) + 1] << " " << p.x[3 * (n - 1) + 2] << "\n";
  f << "elements\n" << kNbElements << " ELEMENTS\n";
  for (int e = 0; e < kNbElements; ++e)
  {
    f << e + 1 << " HEXAEDRE LINEAIRE";
    for (int k = 0; k < 8; ++k) f << " " << p.connexions[8 * e + k];
    f << "\n";
  }
  return f.good();
}

// The folder of the files, made once, with cube1.kor, cube2.kor and calc.info (which
// includes them); the program works in it from then on. Keeps the flat meshes.
struct Fichiers
{
  std::string dossier;
  bool ok = false;
  Plat plat[2];
  Fichiers()
  {
    namespace fs = std::filesystem;
    std::string modele = (fs::temp_directory_path() / "kvbench_lesmaillages_XXXXXX").string();
    if (mkdtemp(&modele[0]) == nullptr) return;
    dossier = modele;
    fs::current_path(dossier);
    plat[0] = Cube(1, false);
    plat[1] = Cube(2, true);
    std::ofstream c("calc.info");
    c << "< cube1.kor\n< cube2.kor\nTYPE_DE_CALCUL\n";
    ok = c.good() && Ecrit("cube1", plat[0]) && Ecrit("cube2", plat[1]);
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

// The collection read by the program from calc.info.
struct Collection
{
  LesReferences refs;
  std::unique_ptr<UtilLecture> lec;
  std::unique_ptr<LesMaillages> mails;
  LesMaillages& M() { return *mails; }
};

std::unique_ptr<Collection> Lit()
{
  Silence silence;
  auto c = std::make_unique<Collection>();
  const char* argv[] = {"KVpp", "-f", "calc", nullptr};
  c->lec = std::make_unique<UtilLecture>(3, argv);
  c->lec->OuvrirFichier();
  c->lec->NouvelleDonnee();
  c->mails = std::make_unique<LesMaillages>(c->lec.get(), &Le_programme().para, &c->refs);
  c->mails->LectureLesMaillages();
  return c;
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

// Half band width in nodes of mesh i.
int Largeur(LesMaillages& m, int i)
{
  Tableau<Element*> t(m.Nombre_element(i));
  for (int e = 1; e <= t.Taille(); ++e) t(e) = &m.Element_LesMaille(i, e);
  return Maillage::LargeurBandeEnNoeuds(t);
}

// Over both meshes (each numbered on its own).
int Largeur(LesMaillages& m) { return std::max(Largeur(m, 1), Largeur(m, 2)); }

// Small increments, different at each position.
std::vector<double> Increments(int n)
{
  std::vector<double> v(n);
  for (int p = 0; p < n; ++p) v[p] = 1e-3 * std::sin(0.7 * p + 0.3);
  return v;
}

// ---- the plain reference: positions of X1..X3 over both meshes

// Start position (from 0) of each node of both meshes (mesh 1 first), and the reverse
// table: for each position, the flat index 3 * global node + component.
struct Positions
{
  std::vector<int> debut;
  std::vector<int> inverse;
};

void Numerote_plat(Positions& r)
{
  const int nn = 2 * kNbNoeuds;
  r.debut.assign(nn, 0);
  r.inverse.assign(3 * static_cast<size_t>(nn), 0);
  int compteur = 0;
  for (int g = 0; g < nn; ++g)
  {
    r.debut[g] = compteur;
    for (int k = 0; k < 3; ++k) r.inverse[compteur++] = 3 * g + k;
  }
}

// ---- 1. global numbering of one assembly case

void Programme_Numerotation(benchmark::State& etat)
{
  if (!Pret(etat)) return;
  std::unique_ptr<Collection> c;
  Nb_assemb nb(1);
  for (auto _ : etat)
  {
    etat.PauseTiming();
    c.reset();
    c = Lit();
    etat.ResumeTiming();
    nb = c->M().InitNouveauCasAssemblage(1);
    c->M().MiseAJourPointeurAssemblage(nb);
  }
  Positions r;
  Numerote_plat(r);
  if (c->M().NbTotalDdlActifs() != static_cast<int>(r.inverse.size()))
  {
    etat.SkipWithError("wrong number of positions");
    return;
  }
  static const Enum_ddl xk[3] = {X1, X2, X3};
  for (int m = 1; m <= 2; ++m)
    for (int n = 1; n <= kNbNoeuds; ++n)
    {
      const Noeud& noe = c->M().Noeud_LesMaille(m, n);
      const int debut = r.debut[(m - 1) * kNbNoeuds + n - 1];
      for (int k = 0; k < 3; ++k)
        if (noe.Pointeur_assemblage(xk[k], nb.n) != debut + k + 1)
        {
          etat.SkipWithError("position differs from the reference");
          return;
        }
    }
  etat.counters["positions"] = static_cast<double>(r.inverse.size());
}
BENCHMARK(Programme_Numerotation)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same case numbered again on the same collection (the heap no longer fresh from the
// reading): the steady cost of MiseAJourPointeurAssemblage alone.
void Programme_Numerotation_encore(benchmark::State& etat)
{
  if (!Pret(etat)) return;
  std::unique_ptr<Collection> c = Lit();
  const Nb_assemb nb = c->M().InitNouveauCasAssemblage(1);
  for (auto _ : etat) c->M().MiseAJourPointeurAssemblage(nb);
  Positions r;
  Numerote_plat(r);
  static const Enum_ddl xk[3] = {X1, X2, X3};
  for (int m = 1; m <= 2; ++m)
    for (int n = 1; n <= kNbNoeuds; ++n)
      for (int k = 0; k < 3; ++k)
        if (c->M().Noeud_LesMaille(m, n).Pointeur_assemblage(xk[k], nb.n) != r.debut[(m - 1) * kNbNoeuds + n - 1] + k + 1)
        {
          etat.SkipWithError("position differs from the reference");
          return;
        }
  etat.counters["positions"] = static_cast<double>(r.inverse.size());
}
BENCHMARK(Programme_Numerotation_encore)->Unit(benchmark::kMillisecond);

void Reference_Numerotation(benchmark::State& etat)
{
  if (!Pret(etat)) return;
  Positions r;
  for (auto _ : etat)
  {
    Positions neuf;
    Numerote_plat(neuf);
    benchmark::DoNotOptimize(neuf.inverse.data());
    r = std::move(neuf);
  }
  etat.counters["positions"] = static_cast<double>(r.inverse.size());
}
BENCHMARK(Reference_Numerotation)->Unit(benchmark::kMillisecond);

// ---- 2. global vector round trip

void Programme_AllerRetour(benchmark::State& etat)
{
  if (!Pret(etat)) return;
  std::unique_ptr<Collection> c = Lit();
  LesMaillages& m = c->M();
  m.Travail_tdt();
  m.Init_Xi_t_et_tdt_de_0();  // X1..X3 at t and t+dt: the initial coordinates
  const Nb_assemb nb = m.InitNouveauCasAssemblage(1);
  m.MiseAJourPointeurAssemblage(nb);
  const int n = m.NbTotalDdlActifs();
  const std::vector<double> inc = Increments(n);
  Vecteur v(n), d(n);
  for (int p = 1; p <= n; ++p) v(p) = inc[p - 1];
  long tours = 0;
  for (auto _ : etat)
  {
    m.PlusDelta_tdt(v, nb);
    m.RecupDepde_tatdt(d, nb);
    benchmark::DoNotOptimize(&d(1));
    ++tours;
  }
  // After k round trips the difference t -> t+dt is k times the increment.
  for (int p = 1; p <= n; ++p)
    if (std::fabs(d(p) - tours * v(p)) > 1e-9 * (1. + tours * std::fabs(v(p))))
    {
      etat.SkipWithError("difference t -> t+dt differs from the increments sent");
      return;
    }
  etat.counters["positions"] = n;
}
BENCHMARK(Programme_AllerRetour)->Unit(benchmark::kMillisecond);

void Reference_AllerRetour(benchmark::State& etat)
{
  if (!Pret(etat)) return;
  Positions r;
  Numerote_plat(r);
  const int n = static_cast<int>(r.inverse.size());
  std::vector<double> x_t(n), x_tdt(n);
  for (int m = 0; m < 2; ++m)
    std::copy(Les_fichiers().plat[m].x.begin(), Les_fichiers().plat[m].x.end(),
              x_t.begin() + 3 * static_cast<size_t>(m) * kNbNoeuds);
  x_tdt = x_t;
  const std::vector<double> v = Increments(n);
  std::vector<double> d(n);
  long tours = 0;
  for (auto _ : etat)
  {
    for (int p = 0; p < n; ++p) x_tdt[r.inverse[p]] += v[p];
    for (int p = 0; p < n; ++p) d[p] = x_tdt[r.inverse[p]] - x_t[r.inverse[p]];
    benchmark::DoNotOptimize(d.data());
    ++tours;
  }
  for (int p = 0; p < n; ++p)
    if (std::fabs(d[p] - tours * v[p]) > 1e-9 * (1. + tours * std::fabs(v[p])))
    {
      etat.SkipWithError("reference round trip is wrong");
      return;
    }
  etat.counters["positions"] = n;
}
BENCHMARK(Reference_AllerRetour)->Unit(benchmark::kMillisecond);

// ---- 3. statistic of X1 over the nodes of mesh 1

// The 10 slots over the values x of nodes 1..n: sum, mean, maximum, minimum, largest and
// smallest magnitude (signed), then the nodes of slots 3 to 6. The maximum and the largest
// magnitude start from 0 (node 0), the others from a huge value; the first node met keeps
// a tie.
void Statistique_plate(const std::vector<double>& x, double s[10])
{
  std::fill(s, s + 10, 0.);
  s[3] = s[5] = ConstMath::tresgrand;
  const int n = static_cast<int>(x.size());
  for (int k = 0; k < n; ++k)
  {
    const double v = x[k];
    s[0] += v;
    if (v > s[2]) s[2] = v, s[6] = k + 1;
    if (s[3] > v) s[3] = v, s[7] = k + 1;
    if (std::fabs(v) > std::fabs(s[4])) s[4] = v, s[8] = k + 1;
    if (std::fabs(s[5]) > std::fabs(v)) s[5] = v, s[9] = k + 1;
  }
  s[1] = s[0] / n;
}

std::vector<double> X1_maillage_1()
{
  const Plat& p = Les_fichiers().plat[0];
  std::vector<double> x(kNbNoeuds);
  for (int n = 0; n < kNbNoeuds; ++n) x[n] = p.x[3 * static_cast<size_t>(n)];
  return x;
}

void Programme_Statistique(benchmark::State& etat)
{
  if (!Pret(etat)) return;
  std::unique_ptr<Collection> c = Lit();
  LesMaillages& m = c->M();
  m.Travail_tdt();
  m.Init_Xi_t_et_tdt_de_0();  // X1..X3 at t and t+dt: the initial coordinates
  Tableau<BlocDdlLim<BlocGen_3_0> > requetes(1);
  BlocGen_3_0 b;
  b.Change_nom(1, "N_tout");
  b.Change_nom(2, "un_ddl_etendu_");
  b.Change_nom(3, "X1");
  const std::string nom_maillage = "cube1";
  requetes(1) = BlocDdlLim<BlocGen_3_0>(&nom_maillage, b);
  m.Declare_statistiques(requetes, false, nullptr);
  for (auto _ : etat) m.CalStatistique();
  const TypeQuelconque* q = Le_programme().para.GrandeurGlobal("statistique_cube1_N_tout_ddl_etendu_X1");
  if (q == nullptr || q->Const_Grandeur_pointee() == nullptr || q->NbMaxiNumeroOrdre() != 10)
  {
    etat.SkipWithError("statistic not published");
    return;
  }
  double s[10];
  Statistique_plate(X1_maillage_1(), s);
  for (int i = 0; i < 10; ++i)
    if (std::fabs(q->GrandeurNumOrdre(i + 1) - s[i]) > 1e-12 * (1. + std::fabs(s[i])))
    {
      etat.SkipWithError("statistic differs from the reference");
      return;
    }
  etat.counters["noeuds"] = kNbNoeuds;
}
BENCHMARK(Programme_Statistique)->Unit(benchmark::kMillisecond);

void Reference_Statistique(benchmark::State& etat)
{
  if (!Pret(etat)) return;
  const std::vector<double> x = X1_maillage_1();
  double s[10];
  for (auto _ : etat)
  {
    Statistique_plate(x, s);
    benchmark::DoNotOptimize(s);
  }
  etat.counters["noeuds"] = kNbNoeuds;
}
BENCHMARK(Reference_Statistique)->Unit(benchmark::kMillisecond);

// ---- 4. global renumbering

// Each element of both meshes still joins the nodes at the places of the files.
bool Memes_elements(LesMaillages& m)
{
  for (int i = 1; i <= 2; ++i)
  {
    const Plat& p = Les_fichiers().plat[i - 1];
    for (int e = 1; e <= kNbElements; ++e)
    {
      const Tableau<Noeud*>& t = m.Element_LesMaille(i, e).Tab_noeud_const();
      for (int k = 1; k <= 8; ++k)
      {
        const size_t ancien = static_cast<size_t>(p.connexions[8 * static_cast<size_t>(e - 1) + k - 1]) - 1;
        const Coordonnee x = t(k)->Coord0();
        for (int j = 1; j <= 3; ++j)
          if (x(j) != p.x[3 * ancien + j - 1]) return false;
      }
    }
  }
  return true;
}

// Half band width in nodes of the reference renumbering (computed once).
int Largeur_rcm();

void Programme_Renumerotation(benchmark::State& etat)
{
  if (!Pret(etat)) return;
  int avant = 0, apres = 0, apres_1 = 0;
  for (auto _ : etat)
  {
    etat.PauseTiming();
    std::unique_ptr<Collection> c = Lit();
    avant = Largeur(c->M());
    etat.ResumeTiming();
    TroisEntiers res;
    bool adopte = false;
    {
      Silence silence;
      adopte = c->M().Renumerotation(c->refs, Tableau<Tableau<Condilineaire> >(), res, nullptr, false);
    }
    etat.PauseTiming();
    if (!adopte)
    {
      etat.SkipWithError("no renumbering adopted");
      return;
    }
    for (int m = 1; m <= 2; ++m)
      for (int n = 1; n <= kNbNoeuds; ++n)
        if (c->M().Noeud_LesMaille(m, n).Num_noeud() != n)
        {
          etat.SkipWithError("node numbers are not 1..n");
          return;
        }
    if (!Memes_elements(c->M()))
    {
      etat.SkipWithError("an element lost its nodes in the renumbering");
      return;
    }
    apres = Largeur(c->M());
    apres_1 = Largeur(c->M(), 1);
    c.reset();
    etat.ResumeTiming();
  }
  etat.counters["largeur_avant"] = avant;
  etat.counters["largeur_apres"] = apres;
  etat.counters["largeur_apres_m1"] = apres_1;  // mesh 1 alone (well numbered before)
  if (apres > avant) etat.SkipWithError("band width widened");
  // Both are Cuthill-McKee orders from a far node: the program's may differ, not by much.
  if (apres > 2 * Largeur_rcm()) etat.SkipWithError("band width more than twice the reference's");
}
BENCHMARK(Programme_Renumerotation)->Unit(benchmark::kMillisecond)->Iterations(3);

// Node-sharing graph of both meshes in compressed rows (mesh 1 nodes first, from 0).
void Graphe(std::vector<int>& debut, std::vector<int>& voisins)
{
  const int n = 2 * kNbNoeuds;
  std::vector<std::vector<int> > lignes(n);
  for (int m = 0; m < 2; ++m)
  {
    const std::vector<int>& cx = Les_fichiers().plat[m].connexions;
    const int decalage = m * kNbNoeuds - 1;
    const size_t ne = cx.size() / 8;
    for (size_t e = 0; e < ne; ++e)
      for (int a = 0; a < 8; ++a)
        for (int b = 0; b < 8; ++b)
          if (a != b) lignes[cx[8 * e + a] + decalage].push_back(cx[8 * e + b] + decalage);
  }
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

// Breadth-first order from r over its connected part; returns the last node reached.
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

// Reverse Cuthill-McKee, connected part after connected part, each from a
// pseudo-peripheral node (farthest node, twice); nouveau[i] is the new number (from 1,
// within the whole graph) of node i.
std::vector<int> Rcm(const std::vector<int>& debut, const std::vector<int>& voisins)
{
  const int n = static_cast<int>(debut.size()) - 1;
  std::vector<int> niveau, ordre, enfants;
  ordre.reserve(n);
  std::vector<char> marque(n, 0);
  auto degre = [&debut](int i) { return debut[i + 1] - debut[i]; };
  for (int graine = 0; graine < n; ++graine)
  {
    if (marque[graine]) continue;
    int depart = Largeur_dabord(graine, debut, voisins, niveau);
    depart = Largeur_dabord(depart, debut, voisins, niveau);
    const size_t premier = ordre.size();
    ordre.push_back(depart);
    marque[depart] = 1;
    for (size_t t = premier; t < ordre.size(); ++t)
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
    std::reverse(ordre.begin() + static_cast<long>(premier), ordre.end());
  }
  std::vector<int> nouveau(n);
  for (int i = 0; i < n; ++i) nouveau[ordre[i]] = i + 1;
  return nouveau;
}

// Half band width in nodes over the elements of both meshes, or of mesh seul (1 or 2)
// alone (nouveau: new numbers of the global nodes, else the numbers of the files).
int Largeur_plate(const std::vector<int>* nouveau, int seul = 0)
{
  int largeur = 0;
  for (int m = 0; m < 2; ++m)
  {
    if (seul != 0 && m != seul - 1) continue;
    const std::vector<int>& cx = Les_fichiers().plat[m].connexions;
    const size_t ne = cx.size() / 8;
    for (size_t e = 0; e < ne; ++e)
    {
      int mini = 1 << 30, maxi = 0;
      for (int k = 0; k < 8; ++k)
      {
        const int v = nouveau ? (*nouveau)[cx[8 * e + k] - 1 + m * kNbNoeuds] : cx[8 * e + k];
        mini = std::min(mini, v);
        maxi = std::max(maxi, v);
      }
      largeur = std::max(largeur, maxi - mini);
    }
  }
  return largeur;
}

int Largeur_rcm()
{
  static const int largeur = [] {
    std::vector<int> debut, voisins;
    Graphe(debut, voisins);
    const std::vector<int> nouveau = Rcm(debut, voisins);
    return Largeur_plate(&nouveau);
  }();
  return largeur;
}

void Reference_Rcm(benchmark::State& etat)
{
  if (!Pret(etat)) return;
  std::vector<int> nouveau;
  for (auto _ : etat)
  {
    std::vector<int> debut, voisins;
    Graphe(debut, voisins);
    nouveau = Rcm(debut, voisins);
  }
  // The new numbers are a permutation of 1..n.
  std::vector<char> vu(nouveau.size() + 1, 0);
  for (int v : nouveau)
  {
    if (v < 1 || v > static_cast<int>(nouveau.size()) || vu[v])
    {
      etat.SkipWithError("reference numbering is no permutation");
      return;
    }
    vu[v] = 1;
  }
  etat.counters["largeur_avant"] = Largeur_plate(nullptr);
  etat.counters["largeur_apres"] = Largeur_plate(&nouveau);
  etat.counters["largeur_apres_m1"] = Largeur_plate(&nouveau, 1);
}
BENCHMARK(Reference_Rcm)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
