// One radial return of the 3D Prandtl-Reuss law at a plastic point, per point: the law's
// explicit entry (stress only) and implicit entry (stress and its variation for 9 degrees
// of freedom, at finite strain), beside a plain kernel of the same return on fixed arrays
// (trial state, Newton iteration on the plastic multiplier with the same curve, final
// stress; and the consistent tangent). The point is stretched by a symmetric F from the
// unit frame, so that its mixed strain is the Cartesian Almansi strain the kernel takes.
// Counters: heap allocations per call once warm (must be 0), Newton passes, epsilon_bar of
// both and their gap.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "NombreAllocations.h"
#include "PointMetriqueEssai.h"
#include "containers/Tableau.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/CourbePolyLineaire1D.h"
#include "geometry/Coordonnee2.h"
#include "laws/plasticity/Prandtl_Reuss.h"
#include "points/EnergieMeca.h"

namespace {

using kvtest::Mat3;
using kvtest::PointMetriqueEssai;

const double E_essai = 210000., nu_essai = 0.3;
const Mat3 G_init = {{{1., 0., 0.}, {0., 1., 0.}, {0., 0., 1.}}};
const Mat3 G_def = {{{1.012, 0.003, 0.001}, {0.003, 0.994, 0.002}, {0.001, 0.002, 0.995}}};

std::unique_ptr<Courbe1D> Ecrouissage()
{
  Tableau<Coordonnee2> pts(2);
  pts(1) = Coordonnee2(0., 800.);
  pts(2) = Coordonnee2(0.1, 1600.);
  return std::make_unique<CourbePolyLineaire1D>(pts, "ecr");
}

struct Contexte
{
  Contexte()
  {
    if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(3);
    courbe = Ecrouissage();
    loi.Change_donnees(E_essai, nu_essai, courbe.get());
    rec.reset(loi.New_et_Initialise());
    loi.IndiqueSaveResult(rec.get());
    p = std::make_unique<PointMetriqueEssai>(G_init, G_def);
  }
  void Implicite()
  {
    loi.Calcul_DsigmaHH_tdt(p->sigHH_t, p->DepsBB, p->ddl, p->giB_t, p->gijBB_t, p->gijHH_t, p->giB, p->d_giB,
                            p->giH, p->d_giH, p->epsBB, p->d_epsBB, p->delta_epsBB, p->gijBB, p->gijHH, p->d_gijBB,
                            p->d_gijHH, p->jacobien_0, p->jacobien, p->d_jacobien, p->sigHH, p->d_sigHH, energ,
                            energ_t, K, G, p->ex);
  }
  void Explicite()
  {
    loi.Calcul_SigmaHH(p->sigHH_t, p->DepsBB, p->ddl, p->gijBB_t, p->gijHH_t, p->giB, p->giH, p->epsBB,
                       p->delta_epsBB, p->gijBB, p->gijHH, p->d_gijBB, p->jacobien_0, p->jacobien, p->sigHH, energ,
                       energ_t, K, G, p->ex_expli);
  }
  std::unique_ptr<ParaGlob> para;
  std::unique_ptr<Courbe1D> courbe;
  Prandtl_Reuss loi;
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec;
  std::unique_ptr<PointMetriqueEssai> p;
  EnergieMeca energ, energ_t;
  double K = 0., G = 0.;
};

// The plain kernel: small-strain radial return in an orthonormal frame, strain e (symmetric
// 3x3), no plastic strain at t; the same iteration and tolerance as the law.
struct Noyau
{
  explicit Noyau(Courbe1D& f_) : f(f_) {}
  void Calcule(const double e[3][3], bool tangente)
  {
    const double deux_G = E_essai / (1. + nu_essai), K = E_essai / (3. * (1. - 2. * nu_essai));
    const double tr = e[0][0] + e[1][1] + e[2][2];
    double d[3][3], q = 0.;
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) {
        d[i][j] = e[i][j] - (i == j ? tr / 3. : 0.);
        q += d[i][j] * d[i][j];
      }
    const double rq = std::sqrt(q), r23 = std::sqrt(2. / 3.);
    double lambda = 0., O = 1., sy = 0., dsy = 0., D = 0.;
    passes = 0;
    for (int k = 1; k <= 100; k++) {
      passes = k;
      O = 1. / (1. + deux_G * lambda);
      epsb = lambda * r23 * deux_G * O * rq;
      const Courbe1D::ValDer v = f.Valeur_Et_derivee(epsb);
      sy = v.valeur;
      dsy = v.derivee;
      const double R = 0.5 * deux_G * deux_G * O * O * q - sy * sy / 3.;
      D = -deux_G * deux_G * deux_G * O * O * O * q - (2. / 3.) * sy * dsy * r23 * deux_G * rq * O * O;
      if (k != 1 && std::fabs(R) < 1.e-9) break;
      lambda -= R / D;
    }
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) sig[i][j] = deux_G * O * d[i][j] + (i == j ? K * tr : 0.);
    if (!tangente) return;
    const double dRdq = 0.5 * deux_G * deux_G * O * O - (2. / 3.) * sy * dsy * lambda * r23 * deux_G * O / (2. * rq);
    const double a = deux_G * deux_G * O * O * 2. * dRdq / D;
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++)
        for (int k = 0; k < 3; k++)
          for (int l = 0; l < 3; l++)
            C[i][j][k][l] = deux_G * O * ((i == k && j == l) ? 1. : 0.) +
                            ((i == j && k == l) ? K - deux_G * O / 3. : 0.) + a * d[i][j] * d[k][l];
  }
  Courbe1D& f;
  double sig[3][3], C[3][3][3][3], epsb = 0.;
  int passes = 0;
};

// The mixed strain of the point (its components in an orthonormal frame up to the frame).
void Mixte(const PointMetriqueEssai& p, double e[3][3])
{
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) {
      double s = 0.;
      for (int k = 0; k < 3; k++) s += p.epsBB(i + 1, k + 1) * p.gijHH(k + 1, j + 1);
      e[i][j] = s;
    }
}

void Loi_retour_implicite(benchmark::State& state)
{
  Contexte c;
  c.Implicite();
  const long avant = kvtest::nb_allocations;
  long appels = 0;
  for (auto _ : state) {
    c.Implicite();
    benchmark::DoNotOptimize(c.p->d_sig[0].t);
    appels++;
  }
  state.counters["allocations_par_appel"] = double(kvtest::nb_allocations - avant) / double(appels);
  state.counters["epsilon_barre"] = dynamic_cast<Prandtl_Reuss::SaveResulPrandtl_Reuss&>(*c.rec).epsilon_barre;
}

void Loi_retour_explicite(benchmark::State& state)
{
  Contexte c;
  c.Explicite();
  const long avant = kvtest::nb_allocations;
  long appels = 0;
  for (auto _ : state) {
    c.Explicite();
    benchmark::DoNotOptimize(c.p->sigHH.t);
    appels++;
  }
  state.counters["allocations_par_appel"] = double(kvtest::nb_allocations - avant) / double(appels);
}

void Noyau_retour(benchmark::State& state, bool tangente)
{
  Contexte c;
  Noyau n(*c.courbe);
  double e[3][3];
  Mixte(*c.p, e);
  for (auto _ : state) {
    n.Calcule(e, tangente);
    benchmark::DoNotOptimize(n.sig);
    benchmark::DoNotOptimize(n.C);
  }
  state.counters["passes"] = n.passes;
  state.counters["epsilon_barre"] = n.epsb;
  c.Explicite();
  state.counters["ecart_epsilon_barre"] =
      std::fabs(n.epsb - dynamic_cast<Prandtl_Reuss::SaveResulPrandtl_Reuss&>(*c.rec).epsilon_barre);
}

void Noyau_retour_contrainte(benchmark::State& state) { Noyau_retour(state, false); }
void Noyau_retour_tangente(benchmark::State& state) { Noyau_retour(state, true); }

BENCHMARK(Loi_retour_explicite);
BENCHMARK(Loi_retour_implicite);
BENCHMARK(Noyau_retour_contrainte);
BENCHMARK(Noyau_retour_tangente);

}  // namespace
