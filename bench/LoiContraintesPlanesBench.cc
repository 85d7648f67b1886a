// One membrane point of the plane-stress wrapper LOI_CONTRAINTES_PLANES over ISOELAS (E 200000,
// nu 0.3, its local Newton on h/h0 at the default settings included), beside ISOELAS2D_C at the
// same point: the explicit stress (Calcul_SigmaHH) and the stress with its variation for the 6
// degrees of freedom of the point (Calcul_DsigmaHH_tdt), at a finite strain of a skew element
// in a 3D space. The wrapper starts each call from h/h0 at t, as in every global iteration.
// Counters: heap allocations per call once warm (must be 0), the largest gap to ISOELAS2D_C
// relative to the largest stress (variation), and for the wrapper the Newton's iterations per
// call.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "MesureLoi.h"
#include "NombreAllocations.h"
#include "PointMembraneEssai.h"
#include "frame/ParaGlob.h"
#include "laws/elastic/Loi_iso_elas2D_C.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanes.h"
#include "points/EnergieMeca.h"

namespace {

using kvtest::Base2;
using kvtest::PointMembrane;

const double E_b = 200000., nu_b = 0.3;
const Base2 G_b = {{{0.9, 0.2, 0.3}, {-0.1, 1.05, 0.25}}};
const Base2 g_b = {{{0.95, 0.24, 0.31}, {-0.13, 1.02, 0.29}}};

// The wrapper as its command-file entry "NEWTON_LOCAL" then "ISOELAS 200000 0.3" makes it.
class LoiCPBench : public LoiContraintesPlanes
{
 public:
  LoiCPBench()
  {
    type_de_contrainte = NEWTON_LOCAL;
    loi_associee_CP = new Loi_iso_elas3D(E_b, nu_b);
    ChangeCategorie(loi_associee_CP->Id_categorie());
    sortie_post = 1;
  }
};

// A law, its point record and the point.
struct Contexte
{
  explicit Contexte(Loi_comp_abstraite* l) : loi(l), save(l->New_et_Initialise()), p(G_b, G_b, g_b)
  {
    loi->IndiqueSaveResult(save.get());
  }
  void Explicite()
  {
    loi->Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB, p.delta_epsBB,
                        p.gijBB, p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, p.sigHH, energ, energ_t, K, G,
                        p.ex_expli);
  }
  void Implicite()
  {
    loi->Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH,
                             p.d_giH, p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH,
                             p.jacobien_0, p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, energ, energ_t, K, G, p.ex);
  }
  std::unique_ptr<Loi_comp_abstraite> loi;
  std::unique_ptr<Loi_comp_abstraite::SaveResul> save;
  PointMembrane p;
  EnergieMeca energ, energ_t;
  double K = 0., G = 0.;
};

ParaGlob& Para()
{
  static ParaGlob para(3);
  return para;
}

double Ecart_sig(const PointMembrane& a, const PointMembrane& b)
{
  double ecart = 0., maxi = 0.;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
    {
      ecart = std::max(ecart, std::fabs(a.sigHH(i, j) - b.sigHH(i, j)));
      maxi = std::max(maxi, std::fabs(b.sigHH(i, j)));
    }
  return ecart / maxi;
}

double Ecart_dsig(const PointMembrane& a, const PointMembrane& b)
{
  double ecart = 0., maxi = 0.;
  for (int r = 1; r <= 6; ++r)
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j)
      {
        ecart = std::max(ecart, std::fabs((*a.d_sigHH(r))(i, j) - (*b.d_sigHH(r))(i, j)));
        maxi = std::max(maxi, std::fabs((*b.d_sigHH(r))(i, j)));
      }
  return ecart / maxi;
}

// Newton iterations per call (the indicators add up over the calls of the step, the warm
// one included).
void Iterations(benchmark::State& state, Contexte& c, long appels)
{
  auto* s = static_cast<LoiContraintesPlanes::SaveResul_LoiContraintesPlanes*>(c.save.get());
  if (s->indicateurs_resolution.Taille() == 2 && appels > 0)
    state.counters["iterations_newton_par_appel"] = s->indicateurs_resolution(2) / double(appels + 1);
}

void Loi_CP_isoelas_contrainte(benchmark::State& state)
{
  Para();
  Contexte c(new LoiCPBench), ref(new Loi_iso_elas2D_C(E_b, nu_b));
  c.Explicite();
  ref.Explicite();
  state.counters["ecart_isoelas2D_C"] = Ecart_sig(c.p, ref.p);
  long appels = 0;
  bench_loi::Mesure_loi(state, [&] { c.Explicite(); ++appels; }, c.p.sigHH);
  Iterations(state, c, appels);
}

void Reference_isoelas2D_C_contrainte(benchmark::State& state)
{
  Para();
  Contexte ref(new Loi_iso_elas2D_C(E_b, nu_b));
  ref.Explicite();
  bench_loi::Mesure_loi(state, [&] { ref.Explicite(); }, ref.p.sigHH);
}

void Loi_CP_isoelas_contrainte_tangente(benchmark::State& state)
{
  Para();
  Contexte c(new LoiCPBench), ref(new Loi_iso_elas2D_C(E_b, nu_b));
  c.Implicite();
  ref.Implicite();
  state.counters["ecart_isoelas2D_C"] = std::max(Ecart_sig(c.p, ref.p), Ecart_dsig(c.p, ref.p));
  long appels = 0;
  bench_loi::Mesure_loi(state, [&] { c.Implicite(); ++appels; }, c.p.d_sig[0]);
  Iterations(state, c, appels);
}

void Reference_isoelas2D_C_contrainte_tangente(benchmark::State& state)
{
  Para();
  Contexte ref(new Loi_iso_elas2D_C(E_b, nu_b));
  ref.Implicite();
  bench_loi::Mesure_loi(state, [&] { ref.Implicite(); }, ref.p.d_sig[0]);
}

BENCHMARK(Loi_CP_isoelas_contrainte);
BENCHMARK(Reference_isoelas2D_C_contrainte);
BENCHMARK(Loi_CP_isoelas_contrainte_tangente);
BENCHMARK(Reference_isoelas2D_C_contrainte_tangente);

}  // namespace
