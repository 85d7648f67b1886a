// Stress and tangent of HYPER_EXTERNE_W at one point (Calcul_SigmaHH, and Calcul_DsigmaHH_tdt
// for 9 degrees of freedom) with the Mooney-Rivlin potential given as an expression function
// of J1, J2, J3 (C10 0.145, C01 0.0167, K 100, volumetric type 1), at a finite strain in a
// skew natural frame; beside it the evaluation of that function alone, which is what the law
// adds to the framework's assembly.
// Counter: heap allocations per call once warm (must be 0).

#include <benchmark/benchmark.h>

#include <memory>

#include "DeformationVide.h"
#include "NombreAllocations.h"
#include "PointMetriqueEssai.h"
#include "frame/ParaGlob.h"
#include "functions/fonctions_nD/Fonction_expression_litterale_nD.h"
#include "laws/hyper_potentials/Hyper_externe_W.h"
#include "points/EnergieMeca.h"
#include "points/PtIntegMecaInterne.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace {

using kvtest::Mat3;

const Mat3 G_init_w = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
const Mat3 G_def_w = {{{1.15, 0.12, 0.03}, {0.17, 0.88, 0.08}, {0.02, -0.14, 1.09}}};

// The point, with its initial metric in the records and its Jacobians.
class PointExterneBench : public kvtest::PointMetriqueEssai
{
 public:
  PointExterneBench() : PointMetriqueEssai(G_init_w, G_def_w)
  {
    const Mat3 GB = kvtest::Gram(G), GH = kvtest::Inverse3(GB);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= i; ++j)
      {
        gijBB_0.Coor(i, j) = GB[i - 1][j - 1];
        gijHH_0.Coor(i, j) = GH[i - 1][j - 1];
      }
    ex.gijBB_0 = ex_expli.gijBB_0 = &gijBB_0;
    ex.gijHH_0 = ex_expli.gijHH_0 = &gijHH_0;
    jacobien_0 = kvtest::Det3(G);
    jacobien = kvtest::Det3(g);
  }
  Tenseur3BB gijBB_0;
  Tenseur3HH gijHH_0;
};

struct ContexteW
{
  ContexteW()
  {
    if (ParaGlob::param == nullptr)
      para = std::make_unique<ParaGlob>(3);
    Tableau<std::string> noms(3);
    noms(1) = "J1";
    noms(2) = "J2";
    noms(3) = "J3";
    f = std::make_unique<Fonction_expression_litterale_nD>(
        "f_MR", noms, Tableau<Enum_GrandeurGlobale>(), Tableau<std::string>(),
        "0.145*(J1-3)+0.0167*(J2-3), 100*(1-(1+ln(sqrt(J3)))/sqrt(J3)), 0.145, 0.0167, 0, 0, 0,"
        " 100*ln(sqrt(J3))/(2*J3*sqrt(J3)), 100*(1-3*ln(sqrt(J3)))/(4*J3*J3*sqrt(J3))");
    loi.Change_W_potentiel(f.get());
    save.reset(loi.New_et_Initialise());
    loi.IndiqueSaveResult(save.get());
    loi.IndiquePtIntegMecaInterne(&pt);
    loi.IndiqueDef_en_cours(&def);
  }
  ~ContexteW() { loi.Change_W_potentiel(nullptr); }
  void Contrainte()
  {
    loi.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB, p.delta_epsBB,
                       p.gijBB, p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, p.sigHH, energ, energ_t, K, G,
                       p.ex_expli);
  }
  void Contrainte_tangente()
  {
    loi.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH,
                            p.d_giH, p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH,
                            p.jacobien_0, p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, energ, energ_t, K, G, p.ex);
  }
  std::unique_ptr<ParaGlob> para;
  std::unique_ptr<Fonction_expression_litterale_nD> f;
  Hyper_externe_W loi;
  PointExterneBench p;
  PtIntegMecaInterne pt{3};
  kvtest::DeformationVide def;
  std::unique_ptr<Loi_comp_abstraite::SaveResul> save;
  EnergieMeca energ, energ_t;
  double K = 0., G = 0.;
};

template <class F>
void Mesure(benchmark::State& state, F&& f)
{
  f();  // warm
  const long avant = kvtest::nb_allocations;
  long appels = 0;
  for (auto _ : state)
  {
    f();
    ++appels;
  }
  state.counters["allocations_par_appel"] = double(kvtest::nb_allocations - avant) / double(appels);
}

void Loi_externe_contrainte(benchmark::State& state)
{
  ContexteW c;
  Mesure(state, [&] {
    c.Contrainte();
    benchmark::DoNotOptimize(c.p.sigHH.t);
  });
}

void Loi_externe_contrainte_tangente(benchmark::State& state)
{
  ContexteW c;
  Mesure(state, [&] {
    c.Contrainte_tangente();
    benchmark::DoNotOptimize(c.p.sigHH.t);
  });
}

void Fonction_potentiel_seule(benchmark::State& state)
{
  ContexteW c;
  Tableau<double> x(3);
  x(1) = 3.1;
  x(2) = 3.05;
  x(3) = 1.02;
  Mesure(state, [&] { benchmark::DoNotOptimize(c.f->Valeur_FnD_tab_scalaire(&x)); });
}

}  // namespace

BENCHMARK(Loi_externe_contrainte);
BENCHMARK(Loi_externe_contrainte_tangente);
BENCHMARK(Fonction_potentiel_seule);
