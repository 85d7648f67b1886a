// Stress of HYSTERESIS_3D at one point (Calcul_SigmaHH, local Newton, one increment on a
// first-loading branch: no reversal, no coincidence), beside a plain kernel solving the same
// backward step on fixed arrays:
//   R(x) = x - 2 mu de - phi beta (s_t + x),  phi = (s_t + x) : de,
//   beta = -2 mu Q^(np-2) / Q0^np,  Q = |s_t + x|,
// by Newton from x = 0 with the same Jacobian, the same tolerances and a 9 x 9 Gauss solve.
// Counters: heap allocations per call once warm (must be 0), the largest gap between the
// two stresses relative to the largest stress, and the Newton iterations of each.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "MesureLoi.h"
#include "PointMetriqueEssai.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/hysteresis/Hysteresis3D.h"
#include "nodes/LesReferences.h"

// The program runs OpenBLAS on one thread (main); so does the measure.
extern "C" void openblas_set_num_threads(int) __attribute__((weak));
#include "points/EnergieMeca.h"

namespace {

using kvtest::Mat3;
using kvtest::PointMetriqueEssai;

const double np_essai = 1.5, mu_essai = 1000., Q0_essai = 200.;
const Mat3 I3 = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// the strain increment of the step: shear and tension, deviatoric
const double de_essai[3][3] = {{0.002, 0.003, 0.}, {0.003, -0.001, 0.0005}, {0., 0.0005, -0.001}};

struct Contexte
{
  Contexte()
  {
    if (ParaGlob::param == nullptr)
      para = std::make_unique<ParaGlob>(3);
    if (openblas_set_num_threads)
      openblas_set_num_threads(1);
    loi = std::make_unique<Hysteresis3D>();
    Lire_loi();
    p = std::make_unique<PointMetriqueEssai>(I3, I3);
    save.reset(loi->New_et_Initialise());
    loi->IndiqueSaveResult(save.get());
    // a committed state on the first-loading branch
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= i; ++j) p->delta_epsBB.Coor(i, j) = 5. * de_essai[i - 1][j - 1];
    for (int k = 0; k < 4; ++k)
    {
      Contrainte();
      save->TdtversT();
    }
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= i; ++j) p->delta_epsBB.Coor(i, j) = de_essai[i - 1][j - 1];
  }
  // The law's data through its own record (its reader of the restart file).
  void Lire_loi()
  {
    std::ostringstream sort;
    Hysteresis3D modele;
    modele.Ecriture_base_info_loi(sort, 1);
    std::string r = sort.str();
    auto remplace = [&r](const std::string& etiquette, double v) {
      const size_t a = r.find(etiquette) + etiquette.size();
      const size_t b = r.find(' ', r.find_first_not_of(' ', a));
      r.replace(a, b - a, std::to_string(v));
    };
    remplace(" param_prager_(np) 0 ", np_essai);
    remplace(" limite_plasticite_(Q0) 0 ", Q0_essai);
    remplace(" param_lame_(mu) 0 ", mu_essai);
    std::istringstream ent(r);
    loi->Lecture_base_info_loi(ent, 1, *lesRef, *lesCourbes, *lesFonctions);
  }
  // The stress of the increment from the committed state (nothing committed).
  void Contrainte()
  {
    loi->Calcul_SigmaHH(p->sigHH_t, p->DepsBB, p->ddl, p->gijBB_t, p->gijHH_t, p->giB, p->giH, p->epsBB,
                        p->delta_epsBB, p->gijBB, p->gijHH, p->d_gijBB, p->jacobien_0, p->jacobien, p->sigHH, energ,
                        energ_t, K, G, p->ex_expli);
  }
  std::unique_ptr<ParaGlob> para;
  std::unique_ptr<LesReferences> lesRef = std::make_unique<LesReferences>();
  std::unique_ptr<LesCourbes1D> lesCourbes = std::make_unique<LesCourbes1D>();
  std::unique_ptr<LesFonctions_nD> lesFonctions = std::make_unique<LesFonctions_nD>(lesCourbes.get());
  std::unique_ptr<Hysteresis3D> loi;
  std::unique_ptr<PointMetriqueEssai> p;
  std::unique_ptr<Loi_comp_abstraite::SaveResul> save;
  EnergieMeca energ, energ_t;
  double K = 0., G = 0.;
};

// The plain kernel: the committed deviator s_t of the point and the deviatoric increment.
class Reference
{
 public:
  explicit Reference(const PointMetriqueEssai& p_) : p(p_)
  {
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b)
      {
        s_t[3 * a + b] = 0.;
        de[3 * a + b] = de_essai[a][b];
      }
  }
  // The committed deviator of the law's point (the kernel has no memory to manage).
  void Etat(const Tenseur3BH& s)
  {
    for (int k = 0; k < 9; ++k) s_t[k] = s.t[k];
  }
  void Contrainte()
  {
    double x[9] = {0., 0., 0., 0., 0., 0., 0., 0., 0.};
    const double tol_abs = 1.e-3, tol_rel = 1.e-5;
    const double c = 2. * mu_essai / std::pow(Q0_essai, np_essai);
    iterations = 0;
    for (int it = 0; it <= 6; ++it)
    {
      double DR[9], r[9];
      for (int k = 0; k < 9; ++k) DR[k] = s_t[k] + x[k];
      const double Q = std::sqrt(std::max(0., Contr(DR, DR)));
      const double phi = Contr(DR, de);
      const double beta = (Q < 1.e-10) ? 0. : -c * std::pow(Q, np_essai - 2.);
      double norme = 0.;
      for (int k = 0; k < 9; ++k)
      {
        r[k] = x[k] - 2. * mu_essai * de[k] - phi * beta * DR[k];
        norme = std::max(norme, std::fabs(r[k]));
      }
      if (norme <= tol_abs + tol_rel * norme)
        break;
      double J[81], dphi[9], dbeta[9];
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
          dphi[3 * i + j] = de[3 * j + i];
          dbeta[3 * i + j] = (Q < 1.e-10) ? 0. : (np_essai - 2.) * beta * DR[3 * j + i] / (Q * Q);
        }
      for (int m = 0; m < 9; ++m)
        for (int n = 0; n < 9; ++n)
          J[9 * m + n] = (m == n ? 1. - phi * beta : 0.) - DR[m] * (beta * dphi[n] + phi * dbeta[n]);
      Gauss(J, r);
      for (int k = 0; k < 9; ++k) x[k] -= r[k];
      ++iterations;
    }
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) sig[a][b] = 0.5 * ((s_t[3 * a + b] + x[3 * a + b]) + (s_t[3 * b + a] + x[3 * b + a]));
  }

  double sig[3][3];
  int iterations = 0;

 private:
  static double Contr(const double* a, const double* b)
  {
    double s = 0.;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) s += a[3 * i + j] * b[3 * j + i];
    return s;
  }
  // b = A^-1 b, partial pivoting (A is overwritten).
  static void Gauss(double* A, double* b)
  {
    for (int c = 0; c < 9; ++c)
    {
      int piv = c;
      for (int r = c + 1; r < 9; ++r)
        if (std::fabs(A[9 * r + c]) > std::fabs(A[9 * piv + c]))
          piv = r;
      if (piv != c)
      {
        for (int k = 0; k < 9; ++k) std::swap(A[9 * piv + k], A[9 * c + k]);
        std::swap(b[piv], b[c]);
      }
      for (int r = c + 1; r < 9; ++r)
      {
        const double f = A[9 * r + c] / A[9 * c + c];
        for (int k = c; k < 9; ++k) A[9 * r + k] -= f * A[9 * c + k];
        b[r] -= f * b[c];
      }
    }
    for (int c = 8; c >= 0; --c)
    {
      double s = b[c];
      for (int k = c + 1; k < 9; ++k) s -= A[9 * c + k] * b[k];
      b[c] = s / A[9 * c + c];
    }
  }
  const PointMetriqueEssai& p;
  double s_t[9], de[9];
};

void Loi_hysteresis3d_contrainte(benchmark::State& state)
{
  Contexte c;
  c.Contrainte();  // warm
  Reference ref(*c.p);
  ref.Etat(static_cast<Hysteresis3D::SaveResulHysteresis3D&>(*c.save).sigma_barre_BH_t);
  ref.Contrainte();
  state.counters["ecart_reference"] = bench_loi::Ecart_contrainte(*c.p, ref);
  state.counters["iterations_reference"] = ref.iterations;
  bench_loi::Mesure_loi(state, [&] { c.Contrainte(); }, c.p->sigHH.t);
}

void Reference_hysteresis3d_contrainte(benchmark::State& state)
{
  Contexte c;
  Reference ref(*c.p);
  ref.Etat(static_cast<Hysteresis3D::SaveResulHysteresis3D&>(*c.save).sigma_barre_BH_t);
  bench_loi::Mesure_reference(state, [&] { ref.Contrainte(); }, ref.sig);
}

BENCHMARK(Loi_hysteresis3d_contrainte);
BENCHMARK(Reference_hysteresis3d_contrainte);

}  // namespace
