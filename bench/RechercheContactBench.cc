// The whole search of the contact manager (LesContacts::DefElemCont) for a slave block of
// m x m x 1 hexahedra (all its nodes slave, n = 2 (m+1)^2 nodes) whose bottom nodes lie just
// inside the top faces of a master block of (m+1) x (m+1) x 1 hexahedra (2 (m+1)^2 + 4 (m+1)
// faces, about n), through the bucket grids of the manager beside its literal scan of every
// face for every node (comment level 7), up to n = 10^4. The searches of a size run on one
// manager initialised once (not timed), each taken back before the next; the time of a size
// is the best of several searches. The counter us/nlogn is that time in microseconds divided
// by n ln n. Both searches create the same elements in the same order (checked before the
// literal scan is timed, and at every run).

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "contact/ElContact.h"
#include "contact/LesContacts.h"
#include "control/ParaAlgoControle.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"

namespace {

// Swallows what the program prints while it is alive.
class Silence
{
 public:
  Silence() : ancien(std::cout.rdbuf(&nul)) {}
  ~Silence() { std::cout.rdbuf(ancien); }

 private:
  struct Nul : std::streambuf
  {
    int overflow(int c) override { return c; }
  } nul;
  std::streambuf* ancien;
};

// A temporary working directory for the life of the program.
const std::string& Repertoire()
{
  // never released: removed by the handler at exit, after the statics are gone
  static const std::string* chemin = [] {
    std::string modele = (std::filesystem::temp_directory_path() / "kvbench_XXXXXX").string();
    if (mkdtemp(&modele[0]) == nullptr)
      std::abort();
    std::filesystem::current_path(modele);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(Repertoire(), ec);
    });
    return new std::string(modele);
  }();
  return *chemin;
}

void Ecrit(const std::string& nom, const std::string& texte)
{
  std::ofstream f(nom, std::ios::trunc);
  f << texte;
  if (!f)
    std::abort();
}

// Block of k x k x 1 hexahedra of side h from (x0, x0, z0), nodes x fastest.
std::string Bloc(const std::string& nom, int k, double h, double x0, double z0)
{
  std::ostringstream s;
  s.precision(17);
  const int p = k + 1;
  s << "nom_maillage " << nom << "\nnoeuds\n" << 2 * p * p << " NOEUDS\n";
  int num = 0;
  for (int c = 0; c <= 1; ++c)
    for (int j = 0; j <= k; ++j)
      for (int i = 0; i <= k; ++i) s << ++num << " " << x0 + h * i << " " << x0 + h * j << " " << z0 + h * c << "\n";
  s << "elements\n" << k * k << " ELEMENTS\n";
  auto no = [p](int i, int j, int c) { return 1 + i + p * j + p * p * c; };
  int e = 0;
  for (int j = 0; j < k; ++j)
    for (int i = 0; i < k; ++i)
      s << ++e << " HEXAEDRE LINEAIRE " << no(i, j, 0) << " " << no(i + 1, j, 0) << " " << no(i + 1, j + 1, 0) << " "
        << no(i, j + 1, 0) << " " << no(i, j, 1) << " " << no(i + 1, j, 1) << " " << no(i + 1, j + 1, 1) << " "
        << no(i, j + 1, 1) << "\n";
  return s.str();
}

std::unique_ptr<UtilLecture> Lecteur(const std::string& racine)
{
  const char* argv[] = {"KVpp", "-f", racine.c_str(), nullptr};
  auto lec = std::make_unique<UtilLecture>(3, argv);
  lec->OuvrirFichier();
  lec->NouvelleDonnee();
  return lec;
}

struct Modele
{
  LesReferences refs;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  std::unique_ptr<UtilLecture> lec;
  std::unique_ptr<LesMaillages> mails;
  ParaAlgoControle grille, litteral;  // comment levels 0 and 7
  int n_esclaves = 0, n_faces = 0;
};

void Lit_controle(ParaAlgoControle& pa, const std::string& racine, double distance, int niveau)
{
  std::ostringstream s;
  s.precision(17);
  s << "controle\npara_contact\nCONTACT_TYPE 2\nDISTANCE_MAXI_AU_PT_PROJETE " << distance
    << "\nNIVEAU_COMMENTAIRE_LESCONTACTS " << niveau << "\nresultats\nfin_du_fichier\n";
  Ecrit(racine + ".info", s.str());
  std::unique_ptr<UtilLecture> lec = Lecteur(racine);
  pa.Lecture_paraAlgoControle(*lec);
}

Modele& Modele_de(int m)
{
  static ParaGlob para(3);
  // the program builds a prototype of the kind before any mesh
  static std::unique_ptr<Element> prototype(Element::Choix_element(0, 0, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, ""));
  static std::map<int, std::unique_ptr<Modele> > faits;
  std::unique_ptr<Modele>& p = faits[m];
  if (p)
    return *p;
  Repertoire();
  Silence silence;
  p = std::make_unique<Modele>();
  Modele& mo = *p;
  const double h = 1. / (m + 1);
  const std::string s = std::to_string(m);
  // slave nodes a third of a side off the master nodes, 1e-6 h inside the master block (within
  // the margin of the face boxes)
  Ecrit("haut" + s + ".kor", Bloc("haut" + s, m, h, h / 3., 1. - 1e-6 * h));
  Ecrit("bas" + s + ".kor", Bloc("bas" + s, m + 1, h, 0., 1. - h));
  Ecrit("calc" + s + ".info", "< haut" + s + ".kor\n< bas" + s + ".kor\ndomaine_esclave\n1\nTYPE_DE_CALCUL\nfin_du_fichier\n");
  mo.lec = Lecteur("calc" + s);
  mo.mails = std::make_unique<LesMaillages>(mo.lec.get(), &para, &mo.refs);
  mo.mails->LectureLesMaillages();
  LesMaillages& M = *mo.mails;
  M.CreeElemFront();
  for (int i = 1; i <= M.NbMaillage(); ++i)
    for (int n = 1; n <= M.Nombre_noeud(i); ++n)
    {
      Noeud& N = M.Noeud_LesMaille(i, n);
      if (!N.ExisteCoord1())
        N.Insert_coord1();
    }
  M.Travail_tdt();
  for (int i = 1; i <= M.NbMaillage(); ++i)
    for (int n = 1; n <= M.Nombre_noeud(i); ++n)
    {
      Noeud& N = M.Noeud_LesMaille(i, n);
      N.Change_coord1(N.Coord0());
      N.Change_coord2(N.Coord0());
    }
  M.Mise_a_jour_boite_encombrement_elem_front(TEMPS_t);
  Lit_controle(mo.grille, "grille" + s, 0.25 * h, 0);
  Lit_controle(mo.litteral, "litteral" + s, 0.25 * h, 7);
  mo.n_esclaves = M.Nombre_noeud(1);
  const int k = m + 1;
  mo.n_faces = 2 * k * k + 4 * k;
  return mo;
}

using Signature = std::vector<std::array<int, 4> >;

// (slave node, master element, boundary, zone) of the elements, in list order.
Signature Signature_de(const LesContacts& lc)
{
  Signature r;
  for (const ElContact* e : lc.LesElementsDeContact())
    r.push_back({e->Const_Esclave()->Num_noeud(), e->Elfront()->PtEI()->Num_elt_const(), e->Elfront()->Num_frontiere(),
                 e->Const_Num_zone_contact()});
  return r;
}

// A manager initialised on the model under the control pa, made active.
std::unique_ptr<LesContacts> Gestionnaire(Modele& mo, ParaAlgoControle& pa)
{
  ParaGlob::param->ChangeParaAlgoControleActifs(&pa);
  auto lc = std::make_unique<LesContacts>();
  lc->Init_contact(*mo.mails, mo.refs, &mo.fonctions);
  return lc;
}

Signature Une_recherche(Modele& mo, ParaAlgoControle& pa)
{
  Silence silence;
  std::unique_ptr<LesContacts> lc = Gestionnaire(mo, pa);
  lc->DefElemCont(0.);
  return Signature_de(*lc);
}

// Best of several timed searches on one manager, as a calculation repeats them: each search
// is taken back (TversTdt, the roll-back of an increment, not timed) before the next, so
// that every run starts from the same state, the buffers of the grids in place. At least
// mini runs, more while the runs timed add up to less than budget seconds (at most maxi).
// Every run must create the elements attendu, in the same order.
struct Meilleur
{
  double secondes = 0.;
  int runs = 0;
  bool identiques = true;
};

Meilleur Meilleur_temps(Modele& mo, ParaAlgoControle& pa, const Signature& attendu, int mini, int maxi,
                        double budget)
{
  Meilleur m;
  double total = 0.;
  Silence silence;
  std::unique_ptr<LesContacts> lc = Gestionnaire(mo, pa);
  while (m.runs < maxi && (m.runs < mini || total < budget))
  {
    const auto debut = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(lc->DefElemCont(0.));
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    benchmark::ClobberMemory();
    m.identiques = m.identiques && Signature_de(*lc) == attendu;
    lc->TversTdt();
    m.identiques = m.identiques && lc->LesElementsDeContact().empty();
    m.secondes = m.runs == 0 ? t : std::min(m.secondes, t);
    total += t;
    ++m.runs;
  }
  return m;
}

void Mesure(benchmark::State& state, bool litteral)
{
  const int m = static_cast<int>(state.range(0));
  Modele& mo = Modele_de(m);
  ParaAlgoControle& pa = litteral ? mo.litteral : mo.grille;
  // also the warm-up of the size: the model's boxes and the heap touched once before timing
  const Signature attendu = Une_recherche(mo, mo.grille);
  // every bottom node of the slave block finds its face
  if (attendu.size() != static_cast<std::size_t>((m + 1) * (m + 1)))
  {
    state.SkipWithError(("nombre d'elements de contact inattendu: " + std::to_string(attendu.size()) + " au lieu de " +
                         std::to_string((m + 1) * (m + 1)))
                            .c_str());
    return;
  }
  if (litteral && Une_recherche(mo, mo.litteral) != attendu)
  {
    state.SkipWithError("elements differents de ceux de la grille");
    return;
  }
  Meilleur best;
  for (auto _ : state)
  {
    best = litteral ? Meilleur_temps(mo, pa, attendu, 2, 5, 2.) : Meilleur_temps(mo, pa, attendu, 10, 100, 3.);
    state.SetIterationTime(best.secondes);
  }
  if (!best.identiques)
  {
    state.SkipWithError("recherche repetee differente");
    return;
  }
  const double n = mo.n_esclaves;
  state.counters["n"] = n;
  state.counters["faces"] = mo.n_faces;
  state.counters["elements"] = static_cast<double>(attendu.size());
  state.counters["runs"] = best.runs;
  // microseconds per n ln n, of the best run
  state.counters["us/nlogn"] = best.secondes * 1e6 / (n * std::log(n));
}

// The check that a converged increment makes before it is kept (Reprise_noeuds_dedans),
// after the search: the slave nodes that no element carries (the top layer of the slave
// block, half of them) are tested against the faces of the zone; none lies inside, none is
// taken. Best of several runs; the counter "recherche" is the best time of the search
// alone, on the same manager, for the ratio of the two.
void BM_ControleDedans(benchmark::State& state)
{
  const int m = static_cast<int>(state.range(0));
  Modele& mo = Modele_de(m);
  const Signature attendu = Une_recherche(mo, mo.grille);
  Silence silence;
  std::unique_ptr<LesContacts> lc = Gestionnaire(mo, mo.grille);
  double controle = 0., recherche = 0.;
  int repris = 0;
  for (auto _ : state)
  {
    for (int r = 0; r < 10; ++r)
    {
      auto debut = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(lc->DefElemCont(0.));
      const double t1 = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
      debut = std::chrono::steady_clock::now();
      repris += lc->Reprise_noeuds_dedans();
      const double t2 = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
      benchmark::ClobberMemory();
      lc->TversTdt();
      recherche = r == 0 ? t1 : std::min(recherche, t1);
      controle = r == 0 ? t2 : std::min(controle, t2);
    }
    state.SetIterationTime(controle);
  }
  if (repris != 0)
  {
    state.SkipWithError("le controle a repris des noeuds qui ne sont pas dans le maitre");
    return;
  }
  state.counters["n"] = mo.n_esclaves;
  state.counters["recherche_ms"] = recherche * 1e3;
  state.counters["controle/recherche"] = controle / recherche;
}

void BM_RechercheGrille(benchmark::State& state) { Mesure(state, false); }
void BM_RechercheLitterale(benchmark::State& state) { Mesure(state, true); }

// n = 2 (m+1)^2 slave nodes: 1058, 3200, 10368, 31752, 101250; the time reported is that of
// the best run of the size (manual time)
BENCHMARK(BM_RechercheGrille)
    ->Arg(22)
    ->Arg(39)
    ->Arg(71)
    ->Arg(125)
    ->Arg(224)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK(BM_ControleDedans)
    ->Arg(22)
    ->Arg(71)
    ->Arg(224)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK(BM_RechercheLitterale)->Arg(22)->Arg(39)->Arg(71)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
