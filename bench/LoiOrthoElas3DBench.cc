// Stress and tangents of the 3D orthotropic elastic law ORTHOELA3D at one point
// (Calcul_SigmaHH; Calcul_DsigmaHH_tdt: the stress and its variation for 9 degrees of
// freedom; Calcul_dsigma_deps: the stress and d sigma^ij / d eps_kl), at a finite strain
// in a skew natural frame with a skew material frame, beside a plain kernel computing the
// same on fixed arrays:
//   frame carried contravariantly: alpha(a)^j = O_a . g^j(0), n_a = |alpha(a)|_g,
//   beta(a, j) = alpha(a)^j / n_a, gamma = (beta^T)^-1;
//   eps^ij = g^ik eps_kl g^lj, eps' = gamma EPS gamma^T, sig'^aa = C eps'^bb,
//   sig'^ab = 2 G_ab eps'^ab, sig = beta^T sig' beta;
//   per dof: d eps^ij, d beta(a, j) = -alpha(a)^j (alpha(a) dg alpha(a)) / (2 n_a^3),
//   d gamma = -gamma d beta^T gamma, d eps', d sig' and d sig by the product rule;
//   d / d eps_kl: the same with d g_ij = 2 (unit at kl), d g^ij = -2 g^ik g^lj, then made
//   symmetric in (i j) and in (k l).
// Counters: heap allocations per call once warm (must be 0) and the largest gap between the
// two results, relative to the largest stress (variation).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "MesureLoi.h"
#include "NombreAllocations.h"
#include "PointMetriqueEssai.h"
#include "blocks/Bloc.h"
#include "containers/Tableau.h"
#include "frame/ParaGlob.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Coordonnee.h"
#include "laws/orthotropic/Loi_ortho_elas3D.h"
#include "laws/orthotropic/SaveResulLoi_ortho_elas3D.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

namespace {

using kvtest::Mat3;
using kvtest::PointMetriqueEssai;

// E1 E2 E3 nu12 nu13 nu23 G12 G13 G23
const double para_essai[9] = {100000., 50000., 20000., 0.2, 0.3, 0.1, 20000., 10000., 2000.};
const Mat3 G_init = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
const Mat3 G_def = {{{1.15, 0.12, 0.03}, {0.17, 0.88, 0.08}, {0.02, -0.14, 1.09}}};
// the material frame: O_1, O_2 orthonormal, O_3 = O_1 x O_2
const double c30 = std::sqrt(3.) / 2.;
const double O_essai[3][3] = {{c30, 0.5, 0.}, {-0.5 * 0.8, c30 * 0.8, 0.6}, {0.5 * 0.6, -c30 * 0.6, 0.8}};

// The test point with the initial natural bases its records must give to carry the frame.
class PointOrthoBench : public PointMetriqueEssai
{
 public:
  PointOrthoBench(const Mat3& G_, const Mat3& g_) : PointMetriqueEssai(G_, g_)
  {
    const Mat3 GH = kvtest::Transpose3(kvtest::Inverse3(G));
    for (int i = 1; i <= 3; ++i)
      for (int k = 1; k <= 3; ++k)
      {
        giB_0.CoordoB(i)(k) = G[i - 1][k - 1];
        giH_0.CoordoH(i)(k) = GH[i - 1][k - 1];
      }
    ex.giB_0 = ex_expli.giB_0 = ex_umat.giB_0 = &giB_0;
    ex.giH_0 = ex_expli.giH_0 = ex_umat.giH_0 = &giH_0;
    ex_umat.jacobien_0 = &jacobien_0;
    ex_umat.jacobien_tdt = &jacobien;
  }
  BaseB giB_0{3, 3};
  BaseH giH_0{3, 3};
};

struct Contexte
{
  Contexte()
  {
    if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(3);
    const double* v = para_essai;
    loi = std::make_unique<Loi_ortho_elas3D>(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], "repere1");
    p = std::make_unique<PointOrthoBench>(G_init, G_def);
    BlocGen bloc(5, 0);
    bloc.Change_nom(1, "repere_anisotropie_");
    bloc.Change_nom(2, "repere1");
    bloc.Change_nom(3, "orthonorme_");
    bloc.Change_nom(4, "par_fonction_nD_");
    bloc.Change_nom(5, "f");
    Tableau<Coordonnee> o(3, Coordonnee(3));
    for (int a = 1; a <= 3; ++a)
      for (int k = 1; k <= 3; ++k) o(a)(k) = O_essai[a - 1][k - 1];
    save.Complete_SaveResul(bloc, o, loi.get());
    loi->IndiqueSaveResult(&save);
  }
  void Contrainte()
  {
    loi->Calcul_SigmaHH(p->sigHH_t, p->DepsBB, p->ddl, p->gijBB_t, p->gijHH_t, p->giB, p->giH, p->epsBB,
                        p->delta_epsBB, p->gijBB, p->gijHH, p->d_gijBB, p->jacobien_0, p->jacobien, p->sigHH, energ,
                        energ_t, K, G, p->ex_expli);
  }
  void Contrainte_tangente()
  {
    loi->Calcul_DsigmaHH_tdt(p->sigHH_t, p->DepsBB, p->ddl, p->giB_t, p->gijBB_t, p->gijHH_t, p->giB, p->d_giB,
                             p->giH, p->d_giH, p->epsBB, p->d_epsBB, p->delta_epsBB, p->gijBB, p->gijHH, p->d_gijBB,
                             p->d_gijHH, p->jacobien_0, p->jacobien, p->d_jacobien, p->sigHH, p->d_sigHH, energ,
                             energ_t, K, G, p->ex);
  }
  void Tangente_eps()
  {
    loi->Calcul_dsigma_deps(false, p->sigHH_t, p->DepsBB, p->epsBB, p->delta_epsBB, p->jacobien_0, p->jacobien,
                            sig_eps, d_sigma_deps, energ, energ_t, K, G, p->ex_umat);
  }
  std::unique_ptr<ParaGlob> para;
  std::unique_ptr<Loi_ortho_elas3D> loi;
  std::unique_ptr<PointOrthoBench> p;
  SaveResulLoi_ortho_elas3D save;
  Tenseur3HH sig_eps;
  Tenseur3HHHH d_sigma_deps;
  EnergieMeca energ, energ_t;
  double K = 0., G = 0.;
};

using M3b = double[3][3];

// c = a b, c = a b^T, c = a^T b
void Mul(const M3b& a, const M3b& b, M3b& c)
{
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) c[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
}
void MulT(const M3b& a, const M3b& b, M3b& c)
{
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) c[i][j] = a[i][0] * b[j][0] + a[i][1] * b[j][1] + a[i][2] * b[j][2];
}
void TMul(const M3b& a, const M3b& b, M3b& c)
{
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) c[i][j] = a[0][i] * b[0][j] + a[1][i] * b[1][j] + a[2][i] * b[2][j];
}

// The plain kernel.
class Reference
{
 public:
  explicit Reference(const PointOrthoBench& p)
  {
    Lire(p.gijHH, g);
    Lire(p.gijBB, gB);
    Lire(p.epsBB, e);
    for (int r = 0; r < 9; r++)
    {
      Lire(*p.d_gijHH(r + 1), dg[r]);
      Lire(*p.d_gijBB(r + 1), dgB[r]);
      Lire(*p.d_epsBB(r + 1), de[r]);
    }
    for (int j = 0; j < 3; j++)
      for (int k = 0; k < 3; k++) gH0[j][k] = p.giH_0(j + 1)(k + 1);
    // the normal stiffness: inverse of the compliance block
    const double* v = para_essai;
    const double S[3][3] = {{1. / v[0], -v[3] / v[0], -v[4] / v[0]},
                            {-v[3] / v[0], 1. / v[1], -v[5] / v[1]},
                            {-v[4] / v[0], -v[5] / v[1], 1. / v[2]}};
    Inverse(S, C);
    deuxG[0][1] = deuxG[1][0] = 2. * v[6];
    deuxG[0][2] = deuxG[2][0] = 2. * v[7];
    deuxG[1][2] = deuxG[2][1] = 2. * v[8];
  }

  void Contrainte()
  {
    // carried frame, beta, gamma
    for (int a = 0; a < 3; a++)
    {
      for (int j = 0; j < 3; j++)
        alpha[a][j] = O_essai[a][0] * gH0[j][0] + O_essai[a][1] * gH0[j][1] + O_essai[a][2] * gH0[j][2];
      double n2 = 0.;
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) n2 += alpha[a][i] * gB[i][j] * alpha[a][j];
      n[a] = std::sqrt(n2);
      for (int j = 0; j < 3; j++) beta[a][j] = alpha[a][j] / n[a];
    }
    double bt[3][3];
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) bt[i][j] = beta[j][i];
    Inverse(bt, gamma);
    // strain and stress in the frame, stress back in the natural basis
    double t[3][3];
    Mul(g, e, t);
    Mul(t, g, EPS);
    Mul(gamma, EPS, t);
    MulT(t, gamma, ep);
    Loi(ep, sp);
    TMul(beta, sp, t);
    Mul(t, beta, sig);
  }

  void Contrainte_tangente()
  {
    Contrainte();
    for (int r = 0; r < 9; r++) Variation(dg[r], dgB[r], de[r], dsig[r]);
  }

  // d sig^ij / d eps_kl: the variation for d eps = unit at kl, the metric following, made
  // symmetric.
  void Tangente_eps()
  {
    Contrainte();
    double T[3][3][3][3];
    for (int k = 0; k < 3; k++)
      for (int l = 0; l < 3; l++)
      {
        double dgk[3][3], dgBk[3][3] = {}, dek[3][3] = {}, ds[3][3];
        dgBk[k][l] = 2.;
        dek[k][l] = 1.;
        for (int i = 0; i < 3; i++)
          for (int j = 0; j < 3; j++) dgk[i][j] = -2. * g[i][k] * g[l][j];
        Variation(dgk, dgBk, dek, ds);
        for (int i = 0; i < 3; i++)
          for (int j = 0; j < 3; j++) T[i][j][k][l] = ds[i][j];
      }
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++)
        for (int k = 0; k < 3; k++)
          for (int l = 0; l < 3; l++)
            D[i][j][k][l] = 0.25 * (T[i][j][k][l] + T[j][i][k][l] + T[i][j][l][k] + T[j][i][l][k]);
  }

  double sig[3][3];
  double dsig[9][3][3];
  double D[3][3][3][3];

 private:
  // d sig of the variations dg (g^ij), dgB (g_ij) and de (eps_ij), Contrainte being done.
  void Variation(const M3b& dgr, const M3b& dgBr, const M3b& der, M3b& ds) const
  {
    double t[3][3], u[3][3], dEPS[3][3], db[3][3], dga[3][3], dep[3][3], dsp[3][3];
    // d eps^ij = dg^ik eps_kl g^lj + g^ik deps_kl g^lj + g^ik eps_kl dg^lj
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) dEPS[i][j] = 0.;
    const M3b* f[3][3] = {{&dgr, &e, &g}, {&g, &der, &g}, {&g, &e, &dgr}};
    for (auto& terme : f)
    {
      Mul(*terme[0], *terme[1], t);
      Mul(t, *terme[2], u);
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) dEPS[i][j] += u[i][j];
    }
    // d beta, d gamma = -gamma d beta^T gamma
    for (int a = 0; a < 3; a++)
    {
      double s = 0.;
      for (int k = 0; k < 3; k++)
        for (int l = 0; l < 3; l++) s += alpha[a][k] * dgBr[k][l] * alpha[a][l];
      for (int j = 0; j < 3; j++) db[a][j] = -0.5 * alpha[a][j] * s / (n[a] * n[a] * n[a]);
    }
    TMul(db, gamma, t);  // d beta^T gamma
    Mul(gamma, t, u);
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) dga[i][j] = -u[i][j];
    // d eps' = d gamma EPS gamma^T + gamma dEPS gamma^T + gamma EPS d gamma^T
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) dep[i][j] = 0.;
    const M3b* h[3][3] = {{&dga, &EPS, &gamma}, {&gamma, &dEPS, &gamma}, {&gamma, &EPS, &dga}};
    for (auto& terme : h)
    {
      Mul(*terme[0], *terme[1], t);
      MulT(t, *terme[2], u);
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) dep[i][j] += u[i][j];
    }
    Loi(dep, dsp);
    // d sig = d beta^T sig' beta + beta^T d sig' beta + beta^T sig' d beta
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) ds[i][j] = 0.;
    const M3b* k[3][3] = {{&db, &sp, &beta}, {&beta, &dsp, &beta}, {&beta, &sp, &db}};
    for (auto& terme : k)
    {
      TMul(*terme[0], *terme[1], t);
      Mul(t, *terme[2], u);
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) ds[i][j] += u[i][j];
    }
  }

  template <class T>
  static void Lire(const T& t, double m[3][3])
  {
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++) m[a][b] = t(a + 1, b + 1);
  }
  // Cofactors over the determinant.
  static void Inverse(const M3b& a, M3b& r)
  {
    const double d = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                     a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                     a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++)
      {
        const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
        r[i][j] = (a[i1][j1] * a[i2][j2] - a[i1][j2] * a[i2][j1]) / d;
      }
  }
  // Frame stress of a frame strain.
  void Loi(const M3b& x, M3b& y) const
  {
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++)
        y[a][b] = (a == b) ? C[a][0] * x[0][0] + C[a][1] * x[1][1] + C[a][2] * x[2][2] : deuxG[a][b] * x[a][b];
  }

  double g[3][3], gB[3][3], e[3][3], dg[9][3][3], dgB[9][3][3], de[9][3][3], gH0[3][3];
  double C[3][3], deuxG[3][3] = {};
  double alpha[3][3], n[3], beta[3][3], gamma[3][3], EPS[3][3], ep[3][3], sp[3][3];
};

// The same for d sigma / d eps, relative to its largest component.
double Ecart_tangente_eps(const Contexte& c, const Reference& ref)
{
  double ecart = 0., maxi = 0.;
  for (int a = 0; a < 3; a++)
    for (int b = 0; b < 3; b++)
    {
      ecart = std::max(ecart, std::fabs(c.sig_eps(a + 1, b + 1) - ref.sig[a][b]));
      for (int k = 0; k < 3; k++)
        for (int l = 0; l < 3; l++)
        {
          ecart = std::max(ecart, std::fabs(c.d_sigma_deps(a + 1, b + 1, k + 1, l + 1) - ref.D[a][b][k][l]));
          maxi = std::max(maxi, std::fabs(ref.D[a][b][k][l]));
        }
    }
  return ecart / maxi;
}

using bench_loi::Mesure_loi;
using bench_loi::Mesure_reference;

[[maybe_unused]] const bool enregistres = bench_loi::Enregistre<Contexte, Reference>("ortho");

void Loi_ortho_dsigma_deps(benchmark::State& state)
{
  Contexte c;
  c.Tangente_eps();  // warm
  Reference ref(*c.p);
  ref.Tangente_eps();
  state.counters["ecart_reference"] = Ecart_tangente_eps(c, ref);
  Mesure_loi(state, [&] { c.Tangente_eps(); }, c.d_sigma_deps);
}

void Reference_ortho_dsigma_deps(benchmark::State& state)
{
  Contexte c;
  Reference ref(*c.p);
  Mesure_reference(state, [&] { ref.Tangente_eps(); }, ref.D);
}

BENCHMARK(Loi_ortho_dsigma_deps);
BENCHMARK(Reference_ortho_dsigma_deps);

}  // namespace
