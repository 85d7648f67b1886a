// Stress and tangent of the 3D Hooke law at one point (Calcul_DsigmaHH_tdt: the stress and
// its variation for 9 degrees of freedom, at a finite strain in a skew natural frame),
// beside a plain hand-written closed form computing the same result on fixed arrays:
//   sigma^ab = lambda tr(eps) g^ab + 2 mu g^ac eps_cd g^db,
//   d sigma^ab = lambda (d tr g^ab + tr dg^ab) + 2 mu (dg^ac eps_cd g^db + g^ac d eps_cd g^db
//                + g^ac eps_cd dg^db), d tr = dg^cd eps_cd + g^cd d eps_cd.
// Counters: heap allocations per call once warm (must be 0) and the largest gap between the
// two results, relative to the largest stress variation.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "NombreAllocations.h"
#include "PointMetriqueEssai.h"
#include "points/EnergieMeca.h"
#include "frame/ParaGlob.h"
#include "laws/elastic/Loi_iso_elas3D.h"

namespace {

using kvtest::Mat3;
using kvtest::PointMetriqueEssai;

const double E_essai = 210000., nu_essai = 0.3;
const Mat3 G_init = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
const Mat3 G_def = {{{1.15, 0.12, 0.03}, {0.17, 0.88, 0.08}, {0.02, -0.14, 1.09}}};

struct Contexte
{
  Contexte()
  {
    if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(3);
    loi = std::make_unique<Loi_iso_elas3D>(E_essai, nu_essai);
    p = std::make_unique<PointMetriqueEssai>(G_init, G_def);
  }
  void Calcule()
  {
    loi->Calcul_DsigmaHH_tdt(p->sigHH_t, p->DepsBB, p->ddl, p->giB_t, p->gijBB_t, p->gijHH_t, p->giB, p->d_giB,
                             p->giH, p->d_giH, p->epsBB, p->d_epsBB, p->delta_epsBB, p->gijBB, p->gijHH, p->d_gijBB,
                             p->d_gijHH, p->jacobien_0, p->jacobien, p->d_jacobien, p->sigHH, p->d_sigHH, energ,
                             energ_t, K, G, p->ex);
  }
  std::unique_ptr<ParaGlob> para;
  std::unique_ptr<Loi_iso_elas3D> loi;
  std::unique_ptr<PointMetriqueEssai> p;
  EnergieMeca energ, energ_t;
  double K = 0., G = 0.;
};

// The closed form on plain arrays.
class Reference
{
 public:
  explicit Reference(const PointMetriqueEssai& p)
  {
    lambda = E_essai * nu_essai / ((1. + nu_essai) * (1. - 2. * nu_essai));
    deux_mu = E_essai / (1. + nu_essai);
    Lire(p.gijHH, g);
    Lire(p.epsBB, e);
    for (int r = 0; r < 9; r++) {
      Lire(*p.d_gijHH(r + 1), dg[r]);
      Lire(*p.d_epsBB(r + 1), de[r]);
    }
  }

  void Calcule()
  {
    const double tr = Contracte(g, e);
    double geg[3][3];
    Triple(g, e, g, geg);
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++) sig[a][b] = lambda * tr * g[a][b] + deux_mu * geg[a][b];
    for (int r = 0; r < 9; r++) {
      const double dtr = Contracte(dg[r], e) + Contracte(g, de[r]);
      double t1[3][3], t2[3][3], t3[3][3];
      Triple(dg[r], e, g, t1);
      Triple(g, de[r], g, t2);
      Triple(g, e, dg[r], t3);
      for (int a = 0; a < 3; a++)
        for (int b = 0; b < 3; b++)
          dsig[r][a][b] = lambda * (dtr * g[a][b] + tr * dg[r][a][b]) + deux_mu * (t1[a][b] + t2[a][b] + t3[a][b]);
    }
  }

  double sig[3][3];
  double dsig[9][3][3];

 private:
  template <class T>
  static void Lire(const T& t, double m[3][3])
  {
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++) m[a][b] = t(a + 1, b + 1);
  }
  static double Contracte(const double A[3][3], const double B[3][3])
  {
    double s = 0.;
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++) s += A[a][b] * B[a][b];
    return s;
  }
  static void Triple(const double A[3][3], const double B[3][3], const double C[3][3], double D[3][3])
  {
    double AB[3][3];
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++) {
        double s = 0.;
        for (int c = 0; c < 3; c++) s += A[a][c] * B[c][b];
        AB[a][b] = s;
      }
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++) {
        double s = 0.;
        for (int c = 0; c < 3; c++) s += AB[a][c] * C[c][b];
        D[a][b] = s;
      }
  }

  double lambda, deux_mu;
  double g[3][3], e[3][3], dg[9][3][3], de[9][3][3];
};

// Largest gap between the law's stress variations and the reference's, relative.
double Ecart(const PointMetriqueEssai& p, const Reference& ref)
{
  double ecart = 0., maxi = 0.;
  for (int a = 0; a < 3; a++)
    for (int b = 0; b < 3; b++) {
      ecart = std::max(ecart, std::fabs(p.sigHH(a + 1, b + 1) - ref.sig[a][b]));
      for (int r = 0; r < 9; r++) {
        ecart = std::max(ecart, std::fabs((*p.d_sigHH(r + 1))(a + 1, b + 1) - ref.dsig[r][a][b]));
        maxi = std::max(maxi, std::fabs(ref.dsig[r][a][b]));
      }
    }
  return ecart / maxi;
}

void Loi_contrainte_tangente(benchmark::State& state)
{
  Contexte c;
  c.Calcule();  // warm
  Reference ref(*c.p);
  ref.Calcule();
  state.counters["ecart_reference"] = Ecart(*c.p, ref);
  const long avant = kvtest::nb_allocations;
  long appels = 0;
  for (auto _ : state) {
    c.Calcule();
    benchmark::DoNotOptimize(c.p->d_sig[0].t);
    appels++;
  }
  state.counters["allocations_par_appel"] = double(kvtest::nb_allocations - avant) / double(appels);
}

void Reference_contrainte_tangente(benchmark::State& state)
{
  Contexte c;
  Reference ref(*c.p);
  for (auto _ : state) {
    ref.Calcule();
    benchmark::DoNotOptimize(ref.dsig);
  }
}

BENCHMARK(Loi_contrainte_tangente);
BENCHMARK(Reference_contrainte_tangente);

}  // namespace
