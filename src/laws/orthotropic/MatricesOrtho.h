#ifndef MATRICESORTHO_H
#define MATRICESORTHO_H

// The small matrix operations of the orthotropic laws' computations, on plain 3 x 3 arrays
// of which the first n rows and columns are used (n = 2 or 3): nothing is allocated. The
// kernels of the stress and tangent loops are defined in this header, so that they inline
// into each law whatever the batches of the unity build.

#include <iosfwd>

class TenseurBB;
class TenseurHH;
class TenseurHHHH;

class MatricesOrtho
{
 public:
  using M3 = double[3][3];
  using M3x3 = double[3][3][3][3];

  // a = the components of A.
  static void Lit_HH(const TenseurHH& A, M3& a, int n = 3);
  static void Lit_BB(const TenseurBB& A, M3& a, int n = 3);
  // Symmetric storage of a into A (the mean of each off-diagonal pair).
  static void Ecrit_HH(const M3& a, TenseurHH& A, int n = 3);
  // c = a b
  static void Prod(const M3& a, const M3& b, M3& c, int n = 3);
  // r = a b c
  static void Prod3(const M3& a, const M3& b, const M3& c, M3& r, int n = 3);
  // 3D frame stress of a frame strain: normal part by the stiffness rig, shear part 2 G eps'
  // (G: G12 G13 G23).
  static void Loi_repere(const M3& rig, const double* G, const M3& e, M3& s);
  // Normal stiffness of the moduli p (E1 E2 E3 nu12 nu13 nu23 first): the inverse of the
  // normal compliance block; false when it is singular.
  static bool Rigidite(const double* p, M3& res);
  // sig_mixte = g_B sig_nat, then the part cas_calcul keeps of both: 0 all, 1 the
  // deviatoric part, 2 the spherical part (trace / 3); another value stops (calcul_cas: the
  // name line of the message).
  static void Partie_retenue(int cas_calcul, const M3& g_B, const M3& g_H, M3& sig_nat, M3& sig_mixte,
                             const char* calcul_cas, int n = 3);

  // Diagnostics: titre then the n x n matrix a, row after row.
  static void Affiche(std::ostream& sort, const char* titre, const M3& a, int n = 3);
  // titre then the 3 x 3 absolute components sum a^ij v_i v_j of the n x n matrix a on the
  // vectors v (rows, absolute components).
  static void Affiche_absolu(std::ostream& sort, const char* titre, const M3& a, const M3& v, int n = 3);

  // titre then the table of a fourth-order tangent by index pairs (11 22 33 12 13 23, or
  // 11 22 12 for n = 2).
  static void Affiche_tangente(std::ostream& sort, const char* titre, const TenseurHHHH& d, int n = 3);
  // titre then the frame stiffness as the same table: (aa, bb) rig(a, b), (ab, ab) G_ab
  // (G: G12 G13 G23, or G12 for n = 2).
  static void Affiche_rigidite(std::ostream& sort, const char* titre, const M3& rig, const double* G, int n = 3);
  // titre then every component of T as "(" i "," j "," k "," l ")= " value " ; ".
  static void Affiche_composantes(std::ostream& sort, const char* titre, const M3x3& T, int n = 3);

  // The pieces of the variations per degree of freedom (d: the variation of one).
  // dx of x^ij = g^ik X_kl g^lj: dg_H X g_H + g_H dX g_H + g_H X dg_H.
  static void Variation_ddl_naturelle(const M3& g_H, const M3& dg_H, const M3& X_B, const M3& dX_B, M3& dx,
                                      int n = 3);
  // dx' of the frame components x' = gamma x gamma^T: dgamma x gamma^T + gamma dx gamma^T
  // + gamma x dgamma^T.
  static void Variation_ddl_vers_repere(const M3& gamma, const M3& dgamma, const M3& x, const M3& dx, M3& dxp,
                                        int n = 3);
  // ds of the natural components s = beta^T s' beta: dbeta^T s' beta + beta^T ds' beta
  // + beta^T s' dbeta.
  static void Variation_ddl_depuis_repere(const M3& beta, const M3& dbeta, const M3& sp, const M3& dsp, M3& ds,
                                          int n = 3);
  // ds of the part Partie_retenue keeps (cas_calcul 1 or 2; 0 leaves ds), from the complete
  // stress sig_nat, the mixed form it kept (sig_mixte) and ds of the complete stress.
  static void Variation_ddl_partie_retenue(int cas_calcul, const M3& g_B, const M3& dg_B, const M3& g_H,
                                           const M3& dg_H, const M3& sig_nat, const M3& sig_mixte, M3& ds,
                                           int n = 3);

  // The tangent pieces, d / d eps_kl in the natural basis.
  // a = 0.
  static void Zero(M3x3& a, int n = 3);
  // P^ab_kl = d (gamma x gamma^T)^ab / d eps_kl, where x^ij varies by
  // g^ik g^lj - 2 (g^ik x^lj + x^ik g^lj).
  static void Variation_vers_repere(const M3& g_H, const M3& x, const M3& gamma, const M3x3& dgamma, M3x3& P,
                                    int n = 3);
  // T^ij_kl = s0^ij (0 when s0 is null) + d (beta^T s beta)^ij / d eps_kl, ps being the
  // variation of the frame tensor s for this k l.
  static void Variation_depuis_repere(const M3& beta, const M3x3& dbeta, const M3& s, const M3& ps, const M3* s0,
                                      int k, int l, M3x3& T, int n = 3);
  // d = T made symmetric in (i j) and in (k l).
  static void Tangente(const M3x3& T, TenseurHHHH& d, int n = 3);

 private:
  // The variations to and from the frame for N vectors.
  template <int N>
  static void Vers_repere_ddl(const M3& gamma, const M3& dgamma, const M3& x, const M3& dx, M3& dxp);
  template <int N>
  static void Depuis_repere_ddl(const M3& beta, const M3& dbeta, const M3& sp, const M3& dsp, M3& ds);
};

// The small kernels are defined here so that every law's computations can inline them; those
// called once per degree of freedom always are.

template <int N>
__attribute__((always_inline))
inline void MatricesOrtho::Vers_repere_ddl(const M3& gamma, const M3& dgamma, const M3& x, const M3& dx, M3& dxp)
{
  for (int a = 0; a < N; ++a)
    for (int b = 0; b < N; ++b)
    {
      double s = 0.;
      for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j)
          s += dgamma[a][i] * x[i][j] * gamma[b][j] + gamma[a][i] * dx[i][j] * gamma[b][j] +
               gamma[a][i] * x[i][j] * dgamma[b][j];
      dxp[a][b] = s;
    }
}

template <int N>
__attribute__((always_inline))
inline void MatricesOrtho::Depuis_repere_ddl(const M3& beta, const M3& dbeta, const M3& sp, const M3& dsp, M3& ds)
{
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j)
    {
      double s = 0.;
      for (int a = 0; a < N; ++a)
        for (int b = 0; b < N; ++b)
          s += dbeta[a][i] * sp[a][b] * beta[b][j] + beta[a][i] * dsp[a][b] * beta[b][j] +
               beta[a][i] * sp[a][b] * dbeta[b][j];
      ds[i][j] = s;
    }
}

inline void MatricesOrtho::Prod(const M3& a, const M3& b, M3& c, int n)
{
  if (n == 3)
  {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) c[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
  }
  else
  {
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) c[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j];
  }
}

inline void MatricesOrtho::Prod3(const M3& a, const M3& b, const M3& c, M3& r, int n)
{
  double t[3][3];
  Prod(a, b, t, n);
  Prod(t, c, r, n);
}

inline void MatricesOrtho::Loi_repere(const M3& rig, const double* G, const M3& e, M3& s)
{
  for (int a = 0; a < 3; ++a) s[a][a] = rig[a][0] * e[0][0] + rig[a][1] * e[1][1] + rig[a][2] * e[2][2];
  s[0][1] = s[1][0] = 2. * G[0] * 0.5 * (e[0][1] + e[1][0]);
  s[0][2] = s[2][0] = 2. * G[1] * 0.5 * (e[0][2] + e[2][0]);
  s[1][2] = s[2][1] = 2. * G[2] * 0.5 * (e[1][2] + e[2][1]);
}

__attribute__((always_inline))
inline void MatricesOrtho::Variation_ddl_naturelle(const M3& g_H, const M3& dg_H, const M3& X_B, const M3& dX_B, M3& dx,
                                                   int n)
{
  double t1[3][3], t2[3][3], t3[3][3];
  Prod3(dg_H, X_B, g_H, t1, n);
  Prod3(g_H, dX_B, g_H, t2, n);
  Prod3(g_H, X_B, dg_H, t3, n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) dx[i][j] = t1[i][j] + t2[i][j] + t3[i][j];
}

__attribute__((always_inline))
inline void MatricesOrtho::Variation_ddl_vers_repere(const M3& gamma, const M3& dgamma, const M3& x, const M3& dx,
                                                     M3& dxp, int n)
{
  if (n == 3)
    Vers_repere_ddl<3>(gamma, dgamma, x, dx, dxp);
  else
    Vers_repere_ddl<2>(gamma, dgamma, x, dx, dxp);
}

__attribute__((always_inline))
inline void MatricesOrtho::Variation_ddl_depuis_repere(const M3& beta, const M3& dbeta, const M3& sp, const M3& dsp,
                                                       M3& ds, int n)
{
  if (n == 3)
    Depuis_repere_ddl<3>(beta, dbeta, sp, dsp, ds);
  else
    Depuis_repere_ddl<2>(beta, dbeta, sp, dsp, ds);
}

__attribute__((always_inline))
inline void MatricesOrtho::Variation_ddl_partie_retenue(int cas_calcul, const M3& g_B, const M3& dg_B, const M3& g_H,
                                                        const M3& dg_H, const M3& sig_nat, const M3& sig_mixte, M3& ds,
                                                        int n)
{
  if (cas_calcul != 1 && cas_calcul != 2)
    return;
  double t1[3][3], t2[3][3], dmix[3][3];
  Prod(dg_B, sig_nat, t1, n);
  Prod(g_B, ds, t2, n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) dmix[i][j] = t1[i][j] + t2[i][j];
  double dtr = 0.;
  for (int i = 0; i < n; ++i) dtr += dmix[i][i];
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      dmix[i][j] = (cas_calcul == 1) ? dmix[i][j] - (i == j ? dtr / 3. : 0.) : (i == j ? dtr / 3. : 0.);
  Prod(dg_H, sig_mixte, t1, n);
  Prod(g_H, dmix, t2, n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) ds[i][j] = t1[i][j] + t2[i][j];
}

inline void MatricesOrtho::Zero(M3x3& a, int n)
{
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < n; ++k)
        for (int l = 0; l < n; ++l) a[i][j][k][l] = 0.;
}

inline void MatricesOrtho::Variation_vers_repere(const M3& g_H, const M3& x, const M3& gamma, const M3x3& dgamma,
                                                 M3x3& P, int n)
{
  double Q[3][3][3][3];
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < n; ++k)
        for (int l = 0; l < n; ++l)
          Q[i][j][k][l] = g_H[i][k] * g_H[l][j] - 2. * (g_H[i][k] * x[l][j] + x[i][k] * g_H[l][j]);
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b)
      for (int k = 0; k < n; ++k)
        for (int l = 0; l < n; ++l)
        {
          double s = 0.;
          for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
              s += dgamma[a][i][k][l] * x[i][j] * gamma[b][j] + gamma[a][i] * Q[i][j][k][l] * gamma[b][j] +
                   gamma[a][i] * x[i][j] * dgamma[b][j][k][l];
          P[a][b][k][l] = s;
        }
}

inline void MatricesOrtho::Variation_depuis_repere(const M3& beta, const M3x3& dbeta, const M3& s, const M3& ps,
                                                   const M3* s0, int k, int l, M3x3& T, int n)
{
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
    {
      double t = (s0 != nullptr) ? (*s0)[i][j] : 0.;
      for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
          t += dbeta[a][i][k][l] * s[a][b] * beta[b][j] + beta[a][i] * ps[a][b] * beta[b][j] +
               beta[a][i] * s[a][b] * dbeta[b][j][k][l];
      T[i][j][k][l] = t;
    }
}

#endif
