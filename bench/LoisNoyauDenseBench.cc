// One residual + tangent of a distorted 8-node hexahedron (8 points) and of a 20-node one
// (27 points) under a large stretch with shear, for laws whose tangent goes through the
// metric: the dense kernel of the implicit loop (the law answers for the six variations
// of the metric) against the general loop (the law answers for every degree of freedom).
// Counters: the general loop's time per pass (CPU, as many passes) and its ratio to the
// dense kernel's; the largest gap between the two tangents relative to the largest term;
// the heap allocations per integration point of the dense kernel once warm.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <sstream>
#include <string>

#include "BoucleImpliciteGenerale.h"
#include "HexaLoiEssai.h"
#include "NombreAllocations.h"
#include "functions/courbes/CourbePolyLineaire1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/Coordonnee2.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "laws/hyper_potentials/MooneyRivlin3D.h"
#include "laws/hysteresis/Hysteresis3D.h"
#include "laws/plasticity/Prandtl_Reuss.h"
#include "nodes/LesReferences.h"

namespace {

using namespace hexatest;

double Cpu_ns()
{
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return 1e9 * double(t.tv_sec) + double(t.tv_nsec);
}

// Replaces the value after each label of a law's restart record.
void Remplace(std::string& r, const std::string& etiquette, double v)
{
  const size_t a = r.find(etiquette) + etiquette.size();
  const size_t b = r.find(' ', r.find_first_not_of(' ', a));
  std::ostringstream s;
  s.precision(17);
  s << v;
  r.replace(a, b - a, s.str());
}

// The laws of the bench, built without a command file (from their data or their record).
struct Lois
{
  Lois()
  {
    Dimension3();
    Tableau<Coordonnee2> pts(2);
    pts(1) = Coordonnee2(0., 800.);
    pts(2) = Coordonnee2(1., 8800.);
    ecrouissage = std::make_unique<CourbePolyLineaire1D>(pts, "ecr");
    prandtl.Change_donnees(210000., 0.3, ecrouissage.get());
    {
      std::ostringstream sort;
      Hysteresis3D().Ecriture_base_info_loi(sort, 1);
      std::string r = sort.str();
      Remplace(r, " param_prager_(np) 0 ", 1.5);
      Remplace(r, " limite_plasticite_(Q0) 0 ", 20.);
      Remplace(r, " param_lame_(mu) 0 ", 1000.);
      std::istringstream ent(r);
      hysteresis.Lecture_base_info_loi(ent, 1, refs, courbes, fonctions);
    }
    {
      std::ostringstream sort;
      MooneyRivlin3D().Ecriture_base_info_loi(sort, 1);
      std::string r = sort.str();
      Remplace(r, " C01= 0 ", 0.0167);
      Remplace(r, " C10= 0 ", 0.145);
      Remplace(r, " K= 0 ", 100.);
      std::istringstream ent(r);
      mooney.Lecture_base_info_loi(ent, 1, refs, courbes, fonctions);
    }
  }
  LesReferences refs;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  std::unique_ptr<Courbe1D> ecrouissage;
  Loi_iso_elas3D hooke{1000., 0.3};
  Prandtl_Reuss prandtl;
  Hysteresis3D hysteresis;
  MooneyRivlin3D mooney;
};

Lois& Les_lois()
{
  static Lois l;
  return l;
}

// Times the pass of the element with the dense kernel (the timed loop) and then, on as many
// passes, the general loop; the law at a second increment, after a first one accepted.
void Passe(benchmark::State& state, Loi_comp_abstraite* (*choix)(Lois&), int genre)
{
  Loi_comp_abstraite& loi = *choix(Les_lois());
  ElementLoi e(Genres()[genre], loi);
  e.pa.Modif_temps(0.1, 0.1);
  e.Deforme(0.5);
  e.el->Calcul_implicit(e.pa);
  e.Accepte();
  e.pa.Modif_temps(0.2, 0.1);
  e.Deforme(1.);
  Mat_pleine K_general;
  {
    const kvtest::BoucleImpliciteGenerale generale;
    for (int i = 0; i < 2; i++) K_general = *e.el->Calcul_implicit(e.pa).raid;
  }
  Element::ResRaid rr;
  for (int i = 0; i < 2; i++) rr = e.el->Calcul_implicit(e.pa);
  double ecart = 0., maxi = 0.;
  for (int k = 1; k <= K_general.Nb_ligne(); k++)
    for (int l = 1; l <= K_general.Nb_colonne(); l++) {
      ecart = std::max(ecart, std::fabs((*rr.raid)(k, l) - K_general(k, l)));
      maxi = std::max(maxi, std::fabs(K_general(k, l)));
    }
  state.counters["ecart_tangentes"] = ecart / maxi;
  long appels = 0;
  const long avant = kvtest::nb_allocations;
  const double debut_dense = Cpu_ns();
  for (auto _ : state) {
    rr = e.el->Calcul_implicit(e.pa);
    benchmark::DoNotOptimize(rr.raid);
    appels++;
  }
  const double ns_dense = (Cpu_ns() - debut_dense) / double(appels);
  state.counters["allocations_par_point"] =
      double(kvtest::nb_allocations - avant) / double(appels * Genres()[genre].nbi);
  const kvtest::BoucleImpliciteGenerale generale;
  const double debut = Cpu_ns();
  for (long i = 0; i < appels; i++) {
    rr = e.el->Calcul_implicit(e.pa);
    benchmark::DoNotOptimize(rr.raid);
  }
  const double ns_general = (Cpu_ns() - debut) / double(appels);
  state.counters["general_ns"] = ns_general;
  state.counters["rapport_general_dense"] = ns_general / ns_dense;
}

Loi_comp_abstraite* Hooke(Lois& l) { return &l.hooke; }
Loi_comp_abstraite* Prandtl(Lois& l) { return &l.prandtl; }
Loi_comp_abstraite* Hysteresis(Lois& l) { return &l.hysteresis; }
Loi_comp_abstraite* Mooney(Lois& l) { return &l.mooney; }

// Hexa (8 nodes, 8 points) and HexaQ_cm27pti (20 nodes, 27 points).
BENCHMARK_CAPTURE(Passe, Hooke_Hexa_8pti, &Hooke, 0);
BENCHMARK_CAPTURE(Passe, Hooke_HexaQ_27pti, &Hooke, 6);
BENCHMARK_CAPTURE(Passe, MooneyRivlin3D_Hexa_8pti, &Mooney, 0);
BENCHMARK_CAPTURE(Passe, MooneyRivlin3D_HexaQ_27pti, &Mooney, 6);
BENCHMARK_CAPTURE(Passe, Prandtl_Reuss_Hexa_8pti, &Prandtl, 0);
BENCHMARK_CAPTURE(Passe, Prandtl_Reuss_HexaQ_27pti, &Prandtl, 6);
BENCHMARK_CAPTURE(Passe, Hysteresis3D_Hexa_8pti, &Hysteresis, 0);
BENCHMARK_CAPTURE(Passe, Hysteresis3D_HexaQ_27pti, &Hysteresis, 6);

}  // namespace
