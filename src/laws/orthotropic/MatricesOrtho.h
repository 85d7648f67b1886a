#ifndef MATRICESORTHO_H
#define MATRICESORTHO_H

// The small matrix operations of the orthotropic laws' computations, on plain 3 x 3 arrays
// of which the first n rows and columns are used (n = 2 or 3): nothing is allocated.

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
};

#endif
