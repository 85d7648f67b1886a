#include "elements/NoyauImpliciteDense.h"

#include "elements/NoyauDenseSolide.h"
#include "frame/ConstMath.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

using noyau_dense_solide::place;

inline void Vect3(const double* u, const double* v, double* w)
{
  w[0] = u[1] * v[2] - u[2] * v[1];
  w[1] = u[2] * v[0] - u[0] * v[2];
  w[2] = u[0] * v[1] - u[1] * v[0];
}

// The terms of the point for N nodes (N = 0: nbne given at run time).
// With A(r) = dphi(., r) and the unknown (r, i):
//   d eps_ab = (A_a g_b^i + A_b g_a^i) / 2,   dJ = A . (g x g)_i (cofactors),
//   d sigma^c = sum_m T^c_m dg_m,             sigma : d2 eps = delta_ij sigma^ab A_a(r) A_b(s).
// The tangent's column (s, j) is X^ab = J w d sigma^ab + w dJ sigma^ab; its entry in the row
// (r, i) is X : d eps = sum_a A_a(r) Y_a^i with Y_a^i = X^ab g_b^i (X symmetric), and X, Y are
// linear in A(s): Y_a^i(s, j) = sum_e A_e(s) P_ae^ij, P formed once per point.
template <int N>
void Point_N(int nbne_dyn, const double* const dphi[3], const double* const g[3], const double* sig,
             const double* const T[6], double w, double J, double* R, double* const* K)
{
  const int nbne = N > 0 ? N : nbne_dyn;
  const double p = J * w;
  const double wJ = w * J;

  // residual: d eps_k as the metric's variation gives it, then the contraction
  for (int r = 0; r < nbne; r++)
  {
    const double A[3] = {dphi[0][r], dphi[1][r], dphi[2][r]};
    for (int i = 0; i < 3; i++)
    {
      double d[6];
      for (int a = 0; a < 3; a++)
        for (int b = 0; b <= a; b++) d[place[a][b]] = 0.5 * (A[a] * g[b][i] + A[b] * g[a][i]);
      R[3 * r + i] -= Contraction_sym3(sig, d) * p;
    }
  }
  if (K == nullptr) return;

  // cofactors: dJ for (s, j) is sum_a A_a(s) cof[a][j]
  double cof[3][3];
  Vect3(g[1], g[2], cof[0]);
  Vect3(g[2], g[0], cof[1]);
  Vect3(g[0], g[1], cof[2]);
  // Q[c][e][j]: X^c(s, j) = sum_e A_e(s) Q[c][e][j]
  double z[6][3][3];
  noyau_dense_solide::Variation_contrainte(T, g, z);
  double Q[6][3][3];
  for (int c = 0; c < 6; c++)
    for (int e = 0; e < 3; e++)
      for (int j = 0; j < 3; j++) Q[c][e][j] = wJ * z[c][e][j] + w * sig[c] * cof[e][j];
  // P, and the geometric term on i = j
  double P[3][3][3][3];
  noyau_dense_solide::Produit_base(Q, g, P);
  for (int a = 0; a < 3; a++)
    for (int e = 0; e < 3; e++)
      for (int i = 0; i < 3; i++) P[a][e][i][i] += wJ * sig[place[a][e]];
  constexpr int M = N > 0 ? 3 * N : 3 * NoyauImpliciteDense::nbne_max;
  double Y[3][3][M];
  noyau_dense_solide::Colonnes(nbne, dphi, P, Y);
  noyau_dense_solide::Ajoute_lignes(nbne, dphi, Y, K);
}

// Stored place of (a, b) in a symmetric 2D storage.
constexpr int place2[2][2] = {{0, 2}, {2, 1}};

// Cofactors of the plane Jacobian J = g_1^1 g_2^2 - g_1^2 g_2^1: dJ for (s, j) is
// sum_a A_a(s) cof[a][j].
inline void Cofacteurs_plan(const double* const g[2], double cof[2][2])
{
  cof[0][0] = g[1][1];
  cof[0][1] = -g[1][0];
  cof[1][0] = -g[0][1];
  cof[1][1] = g[0][0];
}

// The plane counterpart of Point_N, two unknowns per node.
template <int N>
void Point_plan_N(int nbne_dyn, const double* const dphi[2], const double* const g[2], const double* sig,
                  const double* const T[3], double w, double J, double* R, double* const* K)
{
  const int nbne = N > 0 ? N : nbne_dyn;
  const int nddl = 2 * nbne;
  const double p = J * w;
  const double wJ = w * J;

  // residual: the strain's variation, then the contraction of two symmetric 2D tensors
  for (int r = 0; r < nbne; r++)
  {
    const double A[2] = {dphi[0][r], dphi[1][r]};
    for (int i = 0; i < 2; i++)
    {
      double d[3];
      for (int a = 0; a < 2; a++)
        for (int b = 0; b <= a; b++) d[place2[a][b]] = 0.5 * (A[a] * g[b][i] + A[b] * g[a][i]);
      const double s = sig[0] * d[0] + sig[1] * d[1] + sig[2] * d[2] + sig[2] * d[2];
      R[2 * r + i] -= s * p;
    }
  }
  if (K == nullptr) return;

  double cof[2][2];
  Cofacteurs_plan(g, cof);
  double Q[3][2][2];
  for (int c = 0; c < 3; c++)
    for (int e = 0; e < 2; e++)
      for (int j = 0; j < 2; j++)
      {
        double z = 0.;
        for (int b = 0; b < 2; b++)
        {
          const double tf = b == e ? 2. * T[place2[e][b]][c] : T[place2[e][b]][c];
          z += tf * g[b][j];
        }
        Q[c][e][j] = wJ * z + w * sig[c] * cof[e][j];
      }
  double P[2][2][2][2];
  for (int a = 0; a < 2; a++)
    for (int e = 0; e < 2; e++)
      for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++)
        {
          double z = 0.;
          for (int b = 0; b < 2; b++) z += Q[place2[a][b]][e][j] * g[b][i];
          if (i == j) z += wJ * sig[place2[a][e]];
          P[a][e][i][j] = z;
        }
  constexpr int M = N > 0 ? 2 * N : 2 * NoyauImpliciteDense::nbne_max;
  double Y[2][2][M];
  for (int s = 0; s < nbne; s++)
  {
    const double A0 = dphi[0][s], A1 = dphi[1][s];
    for (int a = 0; a < 2; a++)
      for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++) Y[a][i][2 * s + j] = A0 * P[a][0][i][j] + A1 * P[a][1][i][j];
  }
  for (int r = 0; r < nbne; r++)
  {
    const double A0 = dphi[0][r], A1 = dphi[1][r];
    for (int i = 0; i < 2; i++)
    {
      double* __restrict k = K[2 * r + i];
      const double* __restrict y0 = Y[0][i];
      const double* __restrict y1 = Y[1][i];
      for (int l = 0; l < nddl; l++) k[l] += A0 * y0[l] + A1 * y1[l];
    }
  }
}

// Stored components (a, b) of a symmetric tensor of NC components (3: 2D, 6: 3D).
template <int NC>
struct Stockage
{
  static constexpr int dim = NC == 6 ? 3 : 2;
  static int Place(int a, int b) { return NC == 6 ? place[a][b] : place2[a][b]; }
  static constexpr int ia[6] = {0, 1, 2, 0, 1, 0};
  static constexpr int ib[6] = {0, 1, 2, 1, 2, 2};
  static int Ia(int m) { return NC == 6 ? ia[m] : (m == 2 ? 0 : m); }
  static int Ib(int m) { return NC == 6 ? ib[m] : (m == 2 ? 1 : m); }
  // sigma : d of two stored symmetric tensors, in the order of the tensors' contraction
  static double Contraction(const double* sig, const double* d)
  {
    if (NC == 6) return Contraction_sym3(sig, d);
    return sig[0] * d[0] + sig[1] * d[1] + sig[2] * d[2] + sig[2] * d[2];
  }
};

// A point whose metric varies linearly with NE values a_e(s) of each node s (shape
// functions or their derivatives): for the unknown (s, j), j < ND,
//   dg_m(s, j) = sum_e a_e(s) G[m][e][j]   (stored component m of the metric),
//   dJ(s, j)   = sum_e a_e(s) C[e][j],
//   sigma : d2 eps((r, i), (s, j)) = sum_{f, e} a_f(r) a_e(s) H[f][e][i][j].
// Each G[m][e][i] is a component of a base vector, twice one, or 0, as the metric's own
// variation forms it, so that the residual's strain variations are the general loop's
// to the bit. The tangent's column (s, j) is X = J w d sigma + w dJ sigma; its entry in
// the row (r, i) is X : d eps = sum_{f, e} a_f(r) a_e(s) P[f][e][i][j], P formed once
// per point.
template <int N, int NE, int ND, int NC>
void Point_lineaire(int nbne_dyn, const double* const a[NE], const double (&G)[NC][NE][ND],
                    const double (&C)[NE][ND], const double (&H)[NE][NE][ND][ND], const double* sig,
                    const double* const T[NC], double w, double J, double* R, double* const* K)
{
  using S = Stockage<NC>;
  const int nbne = N > 0 ? N : nbne_dyn;
  const int nddl = ND * nbne;
  const double p = J * w;
  const double wJ = w * J;

  for (int r = 0; r < nbne; r++)
  {
    double A[NE];
    for (int e = 0; e < NE; e++) A[e] = a[e][r];
    for (int i = 0; i < ND; i++)
    {
      double d[NC];
      for (int m = 0; m < NC; m++)
      {
        double z = A[0] * G[m][0][i];
        for (int e = 1; e < NE; e++) z += A[e] * G[m][e][i];
        d[m] = 0.5 * z;
      }
      R[ND * r + i] -= S::Contraction(sig, d) * p;
    }
  }
  if (K == nullptr) return;

  double Q[NC][NE][ND];
  for (int c = 0; c < NC; c++)
    for (int e = 0; e < NE; e++)
      for (int j = 0; j < ND; j++)
      {
        double z = 0.;
        for (int m = 0; m < NC; m++) z += T[m][c] * G[m][e][j];
        Q[c][e][j] = wJ * z + w * sig[c] * C[e][j];
      }
  double P[NE][NE][ND][ND];
  for (int f = 0; f < NE; f++)
    for (int e = 0; e < NE; e++)
      for (int i = 0; i < ND; i++)
        for (int j = 0; j < ND; j++)
        {
          double z = 0.;
          for (int c = 0; c < NC; c++)
          {
            const double poids = S::Ia(c) == S::Ib(c) ? 0.5 : 1.;  // half the metric, off-diagonals twice
            z += poids * G[c][f][i] * Q[c][e][j];
          }
          P[f][e][i][j] = z + wJ * H[f][e][i][j];
        }
  constexpr int M = ND * (N > 0 ? N : NoyauImpliciteDense::nbne_max);
  double Y[NE][ND][M];
  for (int s = 0; s < nbne; s++)
  {
    double A[NE];
    for (int e = 0; e < NE; e++) A[e] = a[e][s];
    for (int f = 0; f < NE; f++)
      for (int i = 0; i < ND; i++)
        for (int j = 0; j < ND; j++)
        {
          double z = 0.;
          for (int e = 0; e < NE; e++) z += A[e] * P[f][e][i][j];
          Y[f][i][ND * s + j] = z;
        }
  }
  for (int r = 0; r < nbne; r++)
  {
    double A[NE];
    for (int e = 0; e < NE; e++) A[e] = a[e][r];
    for (int i = 0; i < ND; i++)
    {
      double* __restrict k = K[ND * r + i];
      for (int f = 0; f < NE; f++)
      {
        const double af = A[f];
        const double* __restrict y = Y[f][i];
        for (int l = 0; l < nddl; l++) k[l] += af * y[l];
      }
    }
  }
}

// The variation's tables of a membrane: two base vectors of three components, a_e = dphi_e,
// dg_a(s, j) = dphi_a(s) e_j, the Jacobian |g_1 x g_2| = J.
struct Membrane
{
  double G[3][2][3];
  double C[2][3];

  Membrane(const double* const g[2], double J)
  {
    for (int a = 0; a < 2; a++)
      for (int b = 0; b <= a; b++)
        for (int e = 0; e < 2; e++)
          for (int j = 0; j < 3; j++)
          {
            double z = 0.;
            if (e == a) z += g[b][j];
            if (e == b) z += g[a][j];
            G[place2[a][b]][e][j] = z;
          }
    // dJ = n . (dg_1 x g_2 + g_1 x dg_2), n the unit normal
    double n[3];
    Vect3(g[0], g[1], n);
    for (int k = 0; k < 3; k++) n[k] /= J;
    Vect3(g[1], n, C[0]);
    Vect3(n, g[0], C[1]);
  }
  void Geometrique(const double* sig, double (&H)[2][2][3][3]) const
  {
    for (int f = 0; f < 2; f++)
      for (int e = 0; e < 2; e++)
        for (int i = 0; i < 3; i++)
          for (int j = 0; j < 3; j++) H[f][e][i][j] = i == j ? sig[place2[f][e]] : 0.;
  }
};

// The variation's tables of an axisymmetric surface: three base vectors of three
// components, g_3 round the axis; a = (dphi_1, dphi_2, 2 Pi phi) and, for the unknowns
// j = 0 (radius) and 1, dg_a = dphi_a e_j (a < 2), dg_3 = 2 Pi phi e_3 for j = 0 only.
struct Axisymetrique
{
  double G[6][3][2];
  double C[3][2];

  // Component of the unit vector U_a(e, j) (dg_a = sum_e a_e U_a(e, j)), or -1 for none.
  static int Unite(int a, int e, int j)
  {
    if (a < 2) return e == a ? j : -1;
    return e == 2 && j == 0 ? 2 : -1;
  }
  explicit Axisymetrique(const double* const g[3])
  {
    for (int a = 0; a < 3; a++)
      for (int b = 0; b <= a; b++)
        for (int e = 0; e < 3; e++)
          for (int j = 0; j < 2; j++)
          {
            double z = 0.;
            const int ua = Unite(a, e, j), ub = Unite(b, e, j);
            if (ua >= 0) z += g[b][ua];
            if (ub >= 0) z += g[a][ub];
            G[place[a][b]][e][j] = z;
          }
    double cof[3][3];
    Vect3(g[1], g[2], cof[0]);
    Vect3(g[2], g[0], cof[1]);
    Vect3(g[0], g[1], cof[2]);
    for (int e = 0; e < 3; e++)
      for (int j = 0; j < 2; j++)
      {
        double z = 0.;
        for (int a = 0; a < 3; a++)
        {
          const int u = Unite(a, e, j);
          if (u >= 0) z += cof[a][u];
        }
        C[e][j] = z;
      }
  }
  // sum_ab sigma^ab U_a(f, i) . U_b(e, j): the in-plane vectors for i = j, g_3's alone for
  // the radius
  static void Geometrique(const double* sig, double (&H)[3][3][2][2])
  {
    for (int f = 0; f < 3; f++)
      for (int e = 0; e < 3; e++)
        for (int i = 0; i < 2; i++)
          for (int j = 0; j < 2; j++)
          {
            double z = 0.;
            if (f < 2 && e < 2 && i == j) z = sig[place[f][e]];
            if (f == 2 && e == 2 && i == 0 && j == 0) z = sig[2];
            H[f][e][i][j] = z;
          }
  }
};

// Adds for every unknown (s, j) the variations of the Jacobian and of sigma^ij g_ij, from
// the tables of Point_lineaire and gBB the stored metric.
template <int NE, int ND, int NC>
void Sommes_trace_lineaire(int nbne, const double* const a[NE], const double (&G)[NC][NE][ND],
                           const double (&C)[NE][ND], const double* gBB, const double* sig, const double* const T[NC],
                           double* dJ, double* dS)
{
  using S = Stockage<NC>;
  // d(sigma^ij g_ij) = sum_m u_m dg_m, u_m = T_m : g + sigma_m, twice sigma_m off the diagonal
  double u[NC];
  for (int m = 0; m < NC; m++)
  {
    double z = 0.;
    for (int c = 0; c < NC; c++) z += (S::Ia(c) == S::Ib(c) ? 1. : 2.) * T[m][c] * gBB[c];
    u[m] = z + (S::Ia(m) == S::Ib(m) ? sig[m] : 2. * sig[m]);
  }
  double Z[NE][ND];
  for (int e = 0; e < NE; e++)
    for (int j = 0; j < ND; j++)
    {
      double z = 0.;
      for (int m = 0; m < NC; m++) z += u[m] * G[m][e][j];
      Z[e][j] = z;
    }
  for (int s = 0; s < nbne; s++)
    for (int j = 0; j < ND; j++)
    {
      double x = 0., y = 0.;
      for (int e = 0; e < NE; e++)
      {
        x += a[e][s] * C[e][j];
        y += a[e][s] * Z[e][j];
      }
      dJ[ND * s + j] += x;
      dS[ND * s + j] += y;
    }
}

}  // namespace

void NoyauImpliciteDense::Point(int nbne, const double* const dphi[3], const double* const g[3], const double* sig,
                                const double* const dsig_dg[6], double w, double J, double* R, double* const* K)
{
  switch (nbne)
  {
    case 4: Point_N<4>(nbne, dphi, g, sig, dsig_dg, w, J, R, K); break;
    case 6: Point_N<6>(nbne, dphi, g, sig, dsig_dg, w, J, R, K); break;
    case 8: Point_N<8>(nbne, dphi, g, sig, dsig_dg, w, J, R, K); break;
    case 10: Point_N<10>(nbne, dphi, g, sig, dsig_dg, w, J, R, K); break;
    case 15: Point_N<15>(nbne, dphi, g, sig, dsig_dg, w, J, R, K); break;
    case 20: Point_N<20>(nbne, dphi, g, sig, dsig_dg, w, J, R, K); break;
    case 27: Point_N<27>(nbne, dphi, g, sig, dsig_dg, w, J, R, K); break;
    default: Point_N<0>(nbne, dphi, g, sig, dsig_dg, w, J, R, K); break;
  }
}

void NoyauImpliciteDense::Point_plan(int nbne, const double* const dphi[2], const double* const g[2],
                                     const double* sig, const double* const dsig_dg[3], double w, double J,
                                     double* R, double* const* K)
{
  switch (nbne)
  {
    case 3: Point_plan_N<3>(nbne, dphi, g, sig, dsig_dg, w, J, R, K); break;
    case 4: Point_plan_N<4>(nbne, dphi, g, sig, dsig_dg, w, J, R, K); break;
    case 6: Point_plan_N<6>(nbne, dphi, g, sig, dsig_dg, w, J, R, K); break;
    case 8: Point_plan_N<8>(nbne, dphi, g, sig, dsig_dg, w, J, R, K); break;
    case 9: Point_plan_N<9>(nbne, dphi, g, sig, dsig_dg, w, J, R, K); break;
    default: Point_plan_N<0>(nbne, dphi, g, sig, dsig_dg, w, J, R, K); break;
  }
}

void NoyauImpliciteDense::Sommes_trace_plan(int nbne, const double* const dphi[2], const double* const g[2],
                                            const double* gBB, const double* sig, const double* const T[3],
                                            double* dJ, double* dS)
{
  // d(sigma^ij g_ij) = (d sigma : g) + (sigma : dg) = sum_m u_m dg_m over the stored
  // components, with u_m = T_m : g + sigma_m, twice sigma_m off the diagonal
  double u[3];
  for (int m = 0; m < 3; m++)
    u[m] = T[m][0] * gBB[0] + T[m][1] * gBB[1] + 2. * T[m][2] * gBB[2] + (m == 2 ? 2. * sig[m] : sig[m]);
  // dg_m for (s, j) is A_e g_b^j + A_b g_e^j: sum_m u_m dg_m = sum_e A_e Z[e][j]
  double Z[2][2];
  for (int e = 0; e < 2; e++)
    for (int j = 0; j < 2; j++)
    {
      double z = 0.;
      for (int b = 0; b < 2; b++) z += (b == e ? 2. * u[place2[e][b]] : u[place2[e][b]]) * g[b][j];
      Z[e][j] = z;
    }
  double cof[2][2];
  Cofacteurs_plan(g, cof);
  for (int s = 0; s < nbne; s++)
  {
    const double A0 = dphi[0][s], A1 = dphi[1][s];
    for (int j = 0; j < 2; j++)
    {
      dJ[2 * s + j] += A0 * cof[0][j] + A1 * cof[1][j];
      dS[2 * s + j] += A0 * Z[0][j] + A1 * Z[1][j];
    }
  }
}

void NoyauImpliciteDense::Geometrique(int nbne, const double* const dphi[3], const double* sig, double p,
                                      double* const* K)
{
  // sigma : d2 eps for the unknowns (r, i) and (s, j) is delta_ij sigma^ab A_a(r) A_b(s)
  double S[3][nbne_max];
  for (int a = 0; a < 3; a++)
    for (int s = 0; s < nbne; s++)
      S[a][s] = p * (sig[place[a][0]] * dphi[0][s] + sig[place[a][1]] * dphi[1][s] + sig[place[a][2]] * dphi[2][s]);
  for (int r = 0; r < nbne; r++)
  {
    const double A0 = dphi[0][r], A1 = dphi[1][r], A2 = dphi[2][r];
    for (int s = 0; s < nbne; s++)
    {
      const double gs = A0 * S[0][s] + A1 * S[1][s] + A2 * S[2][s];
      for (int i = 0; i < 3; i++) K[3 * r + i][3 * s + i] += gs;
    }
  }
}

void NoyauImpliciteDense::Point_membrane(int nbne, const double* const dphi[2], const double* const g[2],
                                         const double* sig, const double* const dsig_dg[3], double w, double J,
                                         double* R, double* const* K)
{
  const Membrane m(g, J);
  double H[2][2][3][3];
  m.Geometrique(sig, H);
  switch (nbne)
  {
    case 3: Point_lineaire<3, 2, 3, 3>(nbne, dphi, m.G, m.C, H, sig, dsig_dg, w, J, R, K); break;
    case 4: Point_lineaire<4, 2, 3, 3>(nbne, dphi, m.G, m.C, H, sig, dsig_dg, w, J, R, K); break;
    case 6: Point_lineaire<6, 2, 3, 3>(nbne, dphi, m.G, m.C, H, sig, dsig_dg, w, J, R, K); break;
    case 8: Point_lineaire<8, 2, 3, 3>(nbne, dphi, m.G, m.C, H, sig, dsig_dg, w, J, R, K); break;
    case 9: Point_lineaire<9, 2, 3, 3>(nbne, dphi, m.G, m.C, H, sig, dsig_dg, w, J, R, K); break;
    default: Point_lineaire<0, 2, 3, 3>(nbne, dphi, m.G, m.C, H, sig, dsig_dg, w, J, R, K); break;
  }
}

void NoyauImpliciteDense::Sommes_trace_membrane(int nbne, const double* const dphi[2], const double* const g[2],
                                                double J, const double* gBB, const double* sig,
                                                const double* const dsig_dg[3], double* dJ, double* dS)
{
  const Membrane m(g, J);
  Sommes_trace_lineaire<2, 3, 3>(nbne, dphi, m.G, m.C, gBB, sig, dsig_dg, dJ, dS);
}

void NoyauImpliciteDense::Point_axi(int nbne, const double* const dphi[2], const double* phi,
                                    const double* const g[3], const double* sig, const double* const dsig_dg[6],
                                    double w, double J, double* R, double* const* K)
{
  const Axisymetrique m(g);
  double H[3][3][2][2];
  Axisymetrique::Geometrique(sig, H);
  // 2 Pi phi: the factor of g_3's variation, as the metric forms it
  double tour[nbne_max];
  for (int s = 0; s < nbne; s++) tour[s] = 2. * ConstMath::Pi * phi[s];
  const double* a[3] = {dphi[0], dphi[1], tour};
  switch (nbne)
  {
    case 3: Point_lineaire<3, 3, 2, 6>(nbne, a, m.G, m.C, H, sig, dsig_dg, w, J, R, K); break;
    case 4: Point_lineaire<4, 3, 2, 6>(nbne, a, m.G, m.C, H, sig, dsig_dg, w, J, R, K); break;
    case 6: Point_lineaire<6, 3, 2, 6>(nbne, a, m.G, m.C, H, sig, dsig_dg, w, J, R, K); break;
    case 8: Point_lineaire<8, 3, 2, 6>(nbne, a, m.G, m.C, H, sig, dsig_dg, w, J, R, K); break;
    case 9: Point_lineaire<9, 3, 2, 6>(nbne, a, m.G, m.C, H, sig, dsig_dg, w, J, R, K); break;
    default: Point_lineaire<0, 3, 2, 6>(nbne, a, m.G, m.C, H, sig, dsig_dg, w, J, R, K); break;
  }
}
