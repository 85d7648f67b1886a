// Stress and tangent of the hyperelastic law MOONEY_RIVLIN_3D at one point (Calcul_SigmaHH,
// and Calcul_DsigmaHH_tdt: the stress and its variation for 9 degrees of freedom), at a
// finite strain in a skew natural frame, beside a plain kernel computing the same on fixed
// arrays from the potential W = C10 (J1 - 3) + C01 (J2 - 3) + K (1 - (1 + ln V)/V):
//   B^i_j = g0^ik g_kj, I = tr B, II = (I^2 - tr B.B)/2, V = J/J0, J1 = V^(-2/3) I,
//   J2 = V^(-4/3) II; sig^ij = (1/V) [C10 dJ1 + C01 dJ2 + W3 dJ3]^ij with
//   dJ1 = 2 V^(-2/3) (g0 - I/3 g), dJ2 = 2 V^(-4/3) (I g0 - (B.B) - 2/3 II g), dJ3 = 2 V^2 g,
//   W3 = K ln V / (2 V^3); per dof the derivative of that expression by the product rule
//   (d g^ij = -g^ik d g_kl g^lj, dV = dJ/J0).
// Counters: heap allocations per call once warm (must be 0) and the largest gap between the
// two results, relative to the largest stress (variation).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "MesureLoi.h"
#include "NombreAllocations.h"
#include "PointMetriqueEssai.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/hyper_potentials/MooneyRivlin3D.h"
#include "nodes/LesReferences.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace {

using kvtest::Mat3;
using kvtest::PointMetriqueEssai;

const double C10_m = 0.145, C01_m = 0.0167, K_m = 100.;
const Mat3 G_init = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
const Mat3 G_def = {{{1.15, 0.12, 0.03}, {0.17, 0.88, 0.08}, {0.02, -0.14, 1.09}}};

double Det(const Mat3& a)
{
  return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
         a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

// The test point with its initial metric, its Jacobians and their variations.
class PointMooneyBench : public PointMetriqueEssai
{
 public:
  PointMooneyBench(const Mat3& G_, const Mat3& g_) : PointMetriqueEssai(G_, g_)
  {
    jacobien_0 = Det(G);
    jacobien = Det(g);
    const Mat3 inv = kvtest::Inverse3(g);
    for (int a = 0; a < 3; ++a)
      for (int c = 0; c < 3; ++c) d_jacobien(3 * a + c + 1) = jacobien * inv[c][a];
    const Mat3 GB = kvtest::Gram(G), GH = kvtest::Inverse3(GB);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= i; ++j)
      {
        gijBB_0.Coor(i, j) = GB[i - 1][j - 1];
        gijHH_0.Coor(i, j) = GH[i - 1][j - 1];
      }
    ex.gijBB_0 = ex_expli.gijBB_0 = &gijBB_0;
    ex.gijHH_0 = ex_expli.gijHH_0 = &gijHH_0;
  }
  Tenseur3BB gijBB_0;
  Tenseur3HH gijHH_0;
};

// The law from its restart record (no command file): the coefficients, then the
// framework's part as a law of the defaults writes it.
std::unique_ptr<MooneyRivlin3D> Loi_mooney()
{
  MooneyRivlin3D modele;
  std::ostringstream o;
  modele.Ecriture_base_info_loi(o, 1);
  const std::string s = o.str();
  const char* const fin = " sortie_post= 0 ";
  const std::string cadre = s.substr(s.find(fin) + std::strlen(fin));
  std::ostringstream t;
  t.precision(17);
  t << "\n  C01= 0 " << C01_m << "  non_C01_nD   C10= 0 " << C10_m << "  non_C10_nD   K= 0 " << K_m
    << "  non_K_nD  typ_pot= 1  avec_courbure= 0 sortie_post= 0 " << cadre;
  auto loi = std::make_unique<MooneyRivlin3D>();
  std::istringstream in(t.str());
  LesReferences refs;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions(&courbes);
  loi->Lecture_base_info_loi(in, 1, refs, courbes, fonctions);
  return loi;
}

struct Contexte
{
  Contexte()
  {
    if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(3);
    loi = Loi_mooney();
    p = std::make_unique<PointMooneyBench>(G_init, G_def);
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
  std::unique_ptr<MooneyRivlin3D> loi;
  std::unique_ptr<PointMooneyBench> p;
  std::unique_ptr<Loi_comp_abstraite::SaveResul> save;
  EnergieMeca energ, energ_t;
  double K = 0., G = 0.;
};

// The plain kernel.
class Reference
{
 public:
  explicit Reference(const PointMooneyBench& p)
  {
    Lire(p.gijHH, gH);
    Lire(p.gijBB, gB);
    Lire(p.gijHH_0, g0H);
    for (int r = 0; r < 9; r++)
    {
      Lire(*p.d_gijHH(r + 1), dgH[r]);
      Lire(*p.d_gijBB(r + 1), dgB[r]);
      dJ[r] = p.d_jacobien(r + 1);
    }
    J0 = p.jacobien_0;
    J = p.jacobien;
  }

  void Contrainte() { Invariants(); }

  void Contrainte_tangente()
  {
    Invariants();
    for (int k = 0; k < 9; k++)
    {
      // d B.B^ij = g0^ia d g_ab g0^bj, d I = g0^ij d g_ij, d II = I dI - tr(B dB)
      double dBB[3][3], t1[3][3];
      Produit(g0H, dgB[k], t1);
      Produit(t1, g0H, dBB);
      double dI = 0., dtrB2 = 0.;
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
        {
          dI += g0H[i][j] * dgB[k][j][i];
          dtrB2 += 2. * BB[i][j] * dgB[k][j][i];
        }
      const double dII = I * dI - 0.5 * dtrB2;
      const double dV = dJ[k] / J0, dlnV = dV / V;
      const double dp23 = -2. / 3. * p23 * dlnV, dp43 = -4. / 3. * p43 * dlnV;
      const double dW3 = K_m * (1. - 3. * std::log(V)) / (2. * V * V * V) * dlnV;
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
        {
          const double d1 = 2. * dp23 * (g0H[i][j] - I / 3. * gH[i][j]) +
                            2. * p23 * (-dI / 3. * gH[i][j] - I / 3. * dgH[k][i][j]);
          const double d2 = 2. * dp43 * (I * g0H[i][j] - BB[i][j] - 2. / 3. * II * gH[i][j]) +
                            2. * p43 * (dI * g0H[i][j] - dBB[i][j] - 2. / 3. * (dII * gH[i][j] + II * dgH[k][i][j]));
          const double d3 = 4. * V * dV * gH[i][j] + 2. * V * V * dgH[k][i][j];
          const double dT = C10_m * d1 + C01_m * d2 + dW3 * 2. * V * V * gH[i][j] + W3 * d3;
          dsig[k][i][j] = dT / V - sig[i][j] * dlnV;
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
  static void Produit(const double a[3][3], const double b[3][3], double c[3][3])
  {
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) c[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
  }
  void Invariants()
  {
    double B[3][3], B2[3][3];
    Produit(g0H, gB, B);
    Produit(B, B, B2);
    Produit(B2, gH, BB);
    I = B[0][0] + B[1][1] + B[2][2];
    II = 0.5 * (I * I - (B2[0][0] + B2[1][1] + B2[2][2]));
    V = J / J0;
    p23 = std::pow(V, -2. / 3.);
    p43 = p23 * p23;
    W3 = K_m * std::log(V) / (2. * V * V * V);
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++)
        sig[i][j] = (2. * C10_m * p23 * (g0H[i][j] - I / 3. * gH[i][j]) +
                     2. * C01_m * p43 * (I * g0H[i][j] - BB[i][j] - 2. / 3. * II * gH[i][j]) +
                     W3 * 2. * V * V * gH[i][j]) /
                    V;
  }

  double gH[3][3], gB[3][3], g0H[3][3], dgH[9][3][3], dgB[9][3][3], dJ[9], J0 = 1., J = 1.;
  double BB[3][3];
  double I = 0., II = 0., V = 1., p23 = 1., p43 = 1., W3 = 0.;
};


[[maybe_unused]] const bool enregistres = bench_loi::Enregistre<Contexte, Reference>("mooney");

}  // namespace
