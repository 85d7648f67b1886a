// Stress and tangent of the hyperelastic law ISOHYPER3DFAVIER3 at one point (Calcul_SigmaHH,
// and Calcul_DsigmaHH_tdt: the stress and its variation for 9 degrees of freedom), at a
// finite strain in a skew natural frame, beside a plain kernel computing the same on fixed
// arrays from the potential w(V, Q) = mu_inf Q^2 + (K/6) ln^2 V + (Qor^2/(2 mur)) ln cosh(2 mur Q/Qor):
//   eps_i^j = eps_ik g^kj, Ieps = eps_i^i, ebar = eps - Ieps/3 I, Q = |ebar|, V = J/J0,
//   r = w_Q/Q, sig^ij = g^ik (a0 d_k^j + a1 eps_k^j + a2 eps_k^m eps_m^j) with
//   a0 = w + V w_V - r Ieps/3, a1 = r (1 + 2 Ieps/3), a2 = -2 r;
//   per dof: d eps_i^j = dg_ik g^kj / 2 + eps_ik dg^kj, dV = dJ/J0, dQ = (d eps : ebar)/Q,
//   dr = (w_QQ - r) dQ/Q, da0 = (2 w_V + V w_VV) dV + w_Q dQ - (dr Ieps + r dIeps)/3,
//   da1 = dr (1 + 2 Ieps/3) + 2 r dIeps/3, da2 = -2 dr, and d sig by the product rule.
// Counters: heap allocations per call once warm (must be 0) and the largest gap between the
// two results, relative to the largest stress (variation).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "MesureLoi.h"
#include "NombreAllocations.h"
#include "PointMetriqueEssai.h"
#include "frame/ParaGlob.h"
#include "laws/hyperelastic_invariants/IsoHyper3DFavier3.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace {

using kvtest::Mat3;
using kvtest::PointMetriqueEssai;

const double K_f = 160000., Qor_f = 150., mur_f = 17000., mu_inf_f = 220.;
const Mat3 G_init = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
const Mat3 G_def = {{{1.15, 0.12, 0.03}, {0.17, 0.88, 0.08}, {0.02, -0.14, 1.09}}};

double Det(const Mat3& a)
{
  return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
         a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

// The test point with its Jacobians and their variations.
class PointFavierBench : public PointMetriqueEssai
{
 public:
  PointFavierBench(const Mat3& G_, const Mat3& g_) : PointMetriqueEssai(G_, g_)
  {
    jacobien_0 = Det(G);
    jacobien = Det(g);
    const Mat3 inv = kvtest::Inverse3(g);
    for (int a = 0; a < 3; ++a)
      for (int c = 0; c < 3; ++c) d_jacobien(3 * a + c + 1) = jacobien * inv[c][a];
  }
};

struct Contexte
{
  Contexte()
  {
    if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(3);
    loi = std::make_unique<IsoHyper3DFavier3>(K_f, Qor_f, mur_f, mu_inf_f);
    p = std::make_unique<PointFavierBench>(G_init, G_def);
    save.reset(loi->New_et_Initialise());
    loi->IndiqueSaveResult(save.get());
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
  std::unique_ptr<ParaGlob> para;
  std::unique_ptr<IsoHyper3DFavier3> loi;
  std::unique_ptr<PointFavierBench> p;
  std::unique_ptr<Loi_comp_abstraite::SaveResul> save;
  EnergieMeca energ, energ_t;
  double K = 0., G = 0.;
};

// The plain kernel.
class Reference
{
 public:
  explicit Reference(const PointFavierBench& p)
  {
    Lire(p.gijHH, gH);
    Lire(p.epsBB, e);
    for (int r = 0; r < 9; r++)
    {
      Lire(*p.d_gijHH(r + 1), dgH[r]);
      Lire(*p.d_gijBB(r + 1), dgB[r]);
      dJ[r] = p.d_jacobien(r + 1);
    }
    J0 = p.jacobien_0;
    J = p.jacobien;
  }

  void Contrainte()
  {
    Invariants();
    Tenseur(sig);
  }

  void Contrainte_tangente()
  {
    Invariants();
    Tenseur(sig);
    const double deux_wV_VwVV = 2. * wV + V * wVV;
    const double facteur_dr = (wQQ - r) / Q;
    for (int k = 0; k < 9; k++)
    {
      double de[3][3];
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
        {
          double s = 0.;
          for (int m = 0; m < 3; m++) s += 0.5 * dgB[k][i][m] * gH[m][j] + e[i][m] * dgH[k][m][j];
          de[i][j] = s;
        }
      const double dI = de[0][0] + de[1][1] + de[2][2];
      double db = 0.;
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) db += de[i][j] * eb[j][i];
      const double dV = dJ[k] / J0, dQ = db / Q, dr = facteur_dr * dQ;
      const double da0 = deux_wV_VwVV * dV + wQ * dQ - (dr * I + r * dI) / 3.;
      const double da1 = dr * (1. + 2. * I / 3.) + 2. * r * dI / 3.;
      const double da2 = -2. * dr;
      // dS = da0 I + da1 eps + a1 deps + da2 eps^2 + a2 (deps eps + eps deps)
      double dS[3][3];
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
        {
          double p2 = 0.;
          for (int m = 0; m < 3; m++) p2 += de[i][m] * em[m][j] + em[i][m] * de[m][j];
          dS[i][j] = (i == j ? da0 : 0.) + da1 * em[i][j] + a1 * de[i][j] + da2 * ee[i][j] + a2 * p2;
        }
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
        {
          double s = 0.;
          for (int m = 0; m < 3; m++) s += dgH[k][i][m] * S[m][j] + gH[i][m] * dS[m][j];
          dsig[k][i][j] = s;
        }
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
  void Invariants()
  {
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) em[i][j] = e[i][0] * gH[0][j] + e[i][1] * gH[1][j] + e[i][2] * gH[2][j];
    I = em[0][0] + em[1][1] + em[2][2];
    double b = 0.;
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) eb[i][j] = em[i][j] - (i == j ? I / 3. : 0.);
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) b += eb[i][j] * eb[j][i];
    Q = std::sqrt(b);
    V = J / J0;
    const double lnV = std::log(V), d = 2. * mur_f * Q / Qor_f, h = std::tanh(d);
    w = mu_inf_f * Q * Q + K_f / 6. * lnV * lnV + Qor_f * Qor_f / (2. * mur_f) * std::log(std::cosh(d));
    wV = K_f / 3. * lnV / V;
    wVV = (1. - lnV) * K_f / 3. / (V * V);
    wQ = 2. * mu_inf_f * Q + Qor_f * h;
    wQQ = 2. * mu_inf_f + 2. * mur_f * (1. - h * h);
    r = wQ / Q;
    a0 = w + V * wV - r * I / 3.;
    a1 = r * (1. + 2. * I / 3.);
    a2 = -2. * r;
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) ee[i][j] = em[i][0] * em[0][j] + em[i][1] * em[1][j] + em[i][2] * em[2][j];
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) S[i][j] = (i == j ? a0 : 0.) + a1 * em[i][j] + a2 * ee[i][j];
  }
  void Tenseur(double s[3][3]) const
  {
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) s[i][j] = gH[i][0] * S[0][j] + gH[i][1] * S[1][j] + gH[i][2] * S[2][j];
  }

  double gH[3][3], e[3][3], dgH[9][3][3], dgB[9][3][3], dJ[9], J0 = 1., J = 1.;
  double em[3][3], eb[3][3], ee[3][3], S[3][3];
  double I = 0., Q = 0., V = 1., w = 0., wV = 0., wVV = 0., wQ = 0., wQQ = 0., r = 0., a0 = 0., a1 = 0., a2 = 0.;
};


[[maybe_unused]] const bool enregistres = bench_loi::Enregistre<Contexte, Reference>("favier3");

}  // namespace
