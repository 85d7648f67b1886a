// Base of the W-potential hyperelastic laws: the reduced invariants and their derivatives,
// and the stress and tangent assembled from the derivatives of the law's potential.

#include "laws/hyper_potentials/Hyper_W_gene_3D.h"

#include <cmath>
#include <iostream>
#include <string>

#include "nodes/DdlElement.h"
#include "frame/ConstMath.h"
#include "frame/Verif.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre4/TenseurQ.h"

namespace {

inline double Kw(int i, int j) { return i == j ? 1. : 0.; }

// S(a,b)^ijkl = 1/4 (a^ik b^jl + a^jk b^il + a^il b^jk + a^jl b^ik)
inline double Sw(const double a[3][3], const double b[3][3], int i, int j, int k, int l)
{
  // The average over both index swaps gives the form an inverse's derivative takes against a
  // symmetric strain: d g^ij = -2 S(g,g)^ijkl d eps_kl when the metric follows the strain. With a
  // = b = identity, S_1111 = 1 but S_2121 = 0.25 * (1 + 0 + 0 + 1) = 0.5, the other half sitting
  // in S_2112.
  return 0.25 * (a[i][k] * b[j][l] + a[j][k] * b[i][l] + a[i][l] * b[j][k] + a[j][l] * b[i][k]);
}

// Component (i, j, k, l), i >= j, k >= l, copied to the three others of its minor symmetries.
inline void SymetriseW(double t[3][3][3][3], int i, int j, int k, int l)
{
  // Callers compute 6 x 6 = 36 of the 81 components and get the rest here. Pairs (i, j) and (k, l)
  // are not exchanged: the tangent has no such symmetry in general. For i = j or k = l the copy
  // lands on itself.
  const double v = t[i][j][k][l];
  t[j][i][k][l] = v;
  t[i][j][l][k] = v;
  t[j][i][l][k] = v;
}

// c is written while a and b are still being read, so it must be a different array from both; a
// and b may be the same one.
inline void ProduitW(const double a[3][3], const double b[3][3], double c[3][3])
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      c[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
}

// The components of a second-order tensor; a symmetric 3D one (code 3) straight from its
// storage, order 11, 22, 33, 21, 32, 31.
template <class T> inline void LitBBw(const T& t, double m[3][3])
{
  if (t.Dimension() == 3)
  {
    const double* v = t.t;
    m[0][0] = v[0];
    m[1][1] = v[1];
    m[2][2] = v[2];
    m[0][1] = m[1][0] = v[3];
    m[1][2] = m[2][1] = v[4];
    m[0][2] = m[2][0] = v[5];
    return;
  }
  // For another storage the components are read one by one through the tensor's accessor, whose
  // indices start at 1.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      m[i][j] = t(i + 1, j + 1);
}

// Writes the symmetric matrix m into the tensor (code 3 straight into its storage).
inline void EcritHHw(const double m[3][3], TenseurHH& t)
{
  // Only the lower triangle of m is read, so the caller must have made m symmetric; an upper value
  // that differs would be lost.
  if (t.Dimension() == 3)
  {
    double* v = t.t;
    v[0] = m[0][0];
    v[1] = m[1][1];
    v[2] = m[2][2];
    v[3] = m[1][0];
    v[4] = m[2][1];
    v[5] = m[2][0];
    return;
  }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j <= i; ++j)
      t.Coor(i + 1, j + 1) = m[i][j];
}

}  // namespace

// ------------------------------------------------------------------ kinematics

void Hyper_W_gene_3D::Cinematique(const double g0H[3][3], const double gB[3][3], const double gH[3][3],
                                  double jacobien_0, double jacobien, bool avec_var2)
{
  // B^i_j comes from raising the first index of the current metric with the initial one; the last
  // product raises the second index of B.B with g^ij, because the derivative of II_B needs it
  // fully contravariant. The later lines read all three matrices.
  ProduitW(g0H, gB, B_HB);
  ProduitW(B_HB, B_HB, B2_HB);
  ProduitW(B2_HB, gH, B2_HH);
  I_B = B_HB[0][0] + B_HB[1][1] + B_HB[2][2];
  trace_B2 = B2_HB[0][0] + B2_HB[1][1] + B2_HB[2][2];
  II_B = (I_B * I_B - trace_B2) * 0.5;
  V = jacobien / jacobien_0;
  III_B = V * V;
  // The bound keeps the cube root and its inverse usable for a flattened volume. V is left as it
  // is, and Calcule tests V itself: with V = -1, III_B = 1 passes here and the point is stopped
  // there. A NaN V also fails this comparison and is caught later.
  if (III_B <= ConstMath::petit)
  {
    const int affichage = Permet_affichage();
    if (affichage > 0)
      std::cout << "\n **** erreur, le volume final sur volume initial est quasi-nulle ! III_B=" << III_B
                << " on limite (V**(2)) a : " << ConstMath::petit;
    if (affichage > 4)
      std::cout << "\n Hyper_W_gene_3D::Invariants_et_var1( ";
    III_B = ConstMath::petit;
  }
  // The powers take the volume change out of the invariants. For a pure dilation by 2 in each
  // direction, V = 8 and III_B = 64, so the powers are 4, 0.25 and 0.0625; with I_B = 12 and II_B
  // = 48, J_r(1) = J_r(2) = 3, as at rest.
  powIII[0] = std::cbrt(III_B);
  powIII[1] = 1. / powIII[0];
  powIII[2] = powIII[1] * powIII[1];
  powIII[3] = powIII[2] * powIII[2];
  const double p13 = powIII[1], p23 = powIII[2];
  J_r(1) = p13 * I_B;
  J_r(2) = p23 * II_B;
  J_r(3) = III_B;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      // From dI_B = 2 g0^ij and dIII_B = 2 III_B g^ij. Contracting with g_ij gives I_B - I_B = 0,
      // so this tensor brings no mean stress.
      d_J_r[0][i][j] = 2. * p13 * (g0H[i][j] - I_B / 3. * gH[i][j]);
      // Here dII_B = 2 (I_B g0^ij - (B.B)^ij). The contraction with g_ij is I_B^2 - tr(B.B) - 2
      // II_B = 0, so J_r(2) brings no mean stress either; only J_r(3) does.
      d_J_r[1][i][j] = 2. * p23 * (I_B * g0H[i][j] - B2_HH[i][j] - 2. / 3. * II_B * gH[i][j]);
      d_J_r[2][i][j] = 2. * III_B * gH[i][j];
      // In this form the tensors of the stress are also the strain derivatives of J_r, so both
      // arrays hold the same values. The orthonormal form replaces h_J and d_lnV after this method
      // returns, since there the two differ.
      for (int n = 0; n < 3; ++n)
        h_J[n][i][j] = d_J_r[n][i][j];
      d_lnV[i][j] = gH[i][j];
    }
  if (Permet_affichage() > 4)
  {
    std::cout << "\nHyper_W_gene_3D::InvariantsEtVar1(...";
    std::cout << "\n I_B= " << I_B << ", II_B= " << II_B << ", III_B= " << III_B;
    std::cout << "\n J_r(1)= " << J_r(1) << ", J_r(2)= " << J_r(2) << ", J_r(3)= " << J_r(3);
    for (int n = 0; n < 3; ++n)
    {
      std::cout << (n == 0 ? "\n d_J_r_epsBB_HH(1)= " : n == 1 ? ", d_J_r_epsBB_HH(2)= " : ", d_J_r_epsBB_HH(3)= ");
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j <= i; ++j)
          std::cout << d_J_r[n][i][j] << " ";
    }
  }
  if (!avec_var2)
    return;
  // both minor symmetries: the components i >= j, k >= l, then their copies
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j <= i; ++j)
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l <= k; ++l)
        {
          // Products shared by the three second derivatives. G and Gg0 come from differentiating
          // the powers of III_B and the invariants, Gs from differentiating g^ij itself; g0^ij is
          // fixed and adds no term of its own.
          const double G = gH[i][j] * gH[k][l];
          const double Gs = Sw(gH, gH, i, j, k, l);
          const double Gg0 = gH[i][j] * g0H[k][l];
          const double G0g = g0H[i][j] * gH[k][l];
          d2_J_r[0][i][j][k][l] = -4. / 3. * p13 * (G0g + Gg0 - I_B * (G / 3. + Gs));
          d2_J_r[1][i][j][k][l] =
              -8. / 3. * p23 * (I_B * G0g - B2_HH[i][j] * gH[k][l] - 2. / 3. * II_B * G) +
              4. * p23 *
                  (g0H[i][j] * g0H[k][l] - Sw(g0H, g0H, i, j, k, l) -
                   2. / 3. * (I_B * Gg0 - gH[i][j] * B2_HH[k][l]) + 2. / 3. * II_B * Gs);
          // Product rule on 2 III_B g^ij: III_B gives 4 III_B g^ij g^kl and g^ij gives -4 III_B
          // S(g,g).
          d2_J_r[2][i][j][k][l] = 4. * III_B * (G - Gs);
          for (int n = 0; n < 3; ++n)
            SymetriseW(d2_J_r[n], i, j, k, l);
        }
}

// The covariant initial metric is not needed: B is built from g0^ij and g_ij, and V comes from the
// Jacobians. The second derivatives keep the values of an earlier call, so an ordre 2 computation
// must not follow this method.
void Hyper_W_gene_3D::Invariants_et_var1(const TenseurBB&, const TenseurHH& gijHH_0,
                                         const TenseurBB& gijBB_tdt, const TenseurHH& gijHH_tdt,
                                         const double& jacobien_0, const double& jacobien)
{
  double g0H[3][3], gB[3][3], gH[3][3];
  LitBBw(gijHH_0, g0H);
  LitBBw(gijBB_tdt, gB);
  LitBBw(gijHH_tdt, gH);
  Cinematique(g0H, gB, gH, jacobien_0, jacobien, false);
}

// Must precede Calcule with ordre 2, whose tangent reads the second derivatives filled here.
void Hyper_W_gene_3D::Invariants_et_var2(const TenseurBB&, const TenseurHH& gijHH_0,
                                         const TenseurBB& gijBB_tdt, const TenseurHH& gijHH_tdt,
                                         const double& jacobien_0, const double& jacobien)
{
  double g0H[3][3], gB[3][3], gH[3][3];
  LitBBw(gijHH_0, g0H);
  LitBBw(gijBB_tdt, gB);
  LitBBw(gijHH_tdt, gH);
  Cinematique(g0H, gB, gH, jacobien_0, jacobien, true);
}

void Hyper_W_gene_3D::Invariants_et_var2_orthonormee(const TenseurBB& epsBB, const double& jacobien_0,
                                                     const double& jacobien)
{
  // g = I held, g0_ij = delta_ij - 2 eps_ij, A = g0^ij its inverse
  double I3[3][3], g0B[3][3], A[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      I3[i][j] = Kw(i, j);
      g0B[i][j] = Kw(i, j) - 2. * epsBB(i + 1, j + 1);
    }
  // positive definite: the three leading minors
  const double m1 = g0B[0][0];
  // With eps_11 = 0.25 alone, g0_11 = 0.5 and the minors are 0.5, so A_11 = 2 and I_B = 2 + 1 + 1
  // = 4. With eps_11 = 0.6, g0_11 = -0.2 and the point is stopped.
  const double m2 = g0B[0][0] * g0B[1][1] - g0B[0][1] * g0B[1][0];
  // Cofactors of the first row: they give the determinant and, divided by it, the first column of
  // the inverse.
  const double c00 = g0B[1][1] * g0B[2][2] - g0B[1][2] * g0B[2][1];
  const double c01 = g0B[1][2] * g0B[2][0] - g0B[1][0] * g0B[2][2];
  const double c02 = g0B[1][0] * g0B[2][1] - g0B[1][1] * g0B[2][0];
  const double det = g0B[0][0] * c00 + g0B[0][1] * c01 + g0B[0][2] * c02;
  // The test is written as a negation so that a NaN minor, for which every comparison is false,
  // also stops the point. It must come before the divisions by det.
  if (!(m1 > 0. && m2 > 0. && det > 0.) || !std::isfinite(det))
    Echec_numerique("la deformation donnee en base orthonormee donne une metrique initiale (I - 2 eps) non definie "
                    "positive");
  A[0][0] = c00 / det;
  A[0][1] = (g0B[0][2] * g0B[2][1] - g0B[0][1] * g0B[2][2]) / det;
  A[0][2] = (g0B[0][1] * g0B[1][2] - g0B[0][2] * g0B[1][1]) / det;
  A[1][0] = c01 / det;
  A[1][1] = (g0B[0][0] * g0B[2][2] - g0B[0][2] * g0B[2][0]) / det;
  A[1][2] = (g0B[0][2] * g0B[1][0] - g0B[0][0] * g0B[1][2]) / det;
  A[2][0] = c02 / det;
  A[2][1] = (g0B[0][1] * g0B[2][0] - g0B[0][0] * g0B[2][1]) / det;
  A[2][2] = (g0B[0][0] * g0B[1][1] - g0B[0][1] * g0B[1][0]) / det;
  // Averages away the round-off between the two triangles, so that the products below start from
  // an exactly symmetric A.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < i; ++j)
      A[i][j] = A[j][i] = 0.5 * (A[i][j] + A[j][i]);
  // With g = I, B is A itself. This call supplies the invariants, the powers and the tensors of
  // the stress, all read below. Its second derivatives are not asked for, because they assume a
  // metric that follows the strain with g0 fixed.
  Cinematique(A, I3, I3, jacobien_0, jacobien, false);
  // derivatives with g held: dA/deps_kl = 2 S(A,A), B.B = A^2
  const double p13 = powIII[1], p23 = powIII[2];
  double A2[3][3], A3[3][3], dIB[3][3], dIIB[3][3], Y[3][3], X1[3][3];
  ProduitW(A, A, A2);
  ProduitW(A2, A, A3);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      // Strain derivatives through A alone: the trace of 2 S(A,A) is 2 A^2, and half the
      // derivative of tr(A^2) is 2 A^3. In one dimension A = 1 / (1 - 2 eps), whose derivative is
      // 2 A^2.
      dIB[i][j] = 2. * A2[i][j];
      dIIB[i][j] = 2. * I_B * A2[i][j] - 2. * A3[i][j];
      h_J[0][i][j] = p13 * (dIB[i][j] - 2. / 3. * I_B * A[i][j]);
      h_J[1][i][j] = p23 * (dIIB[i][j] - 4. / 3. * II_B * A[i][j]);
      h_J[2][i][j] = 2. * III_B * A[i][j];
      // III_B is 1 / det(I - 2 eps), so d ln V is A here and not the identity metric. X1 and Y are
      // the brackets of d_J_r(1) and d_J_r(2), kept for the product rule below.
      d_lnV[i][j] = A[i][j];
      X1[i][j] = A[i][j] - I_B / 3. * Kw(i, j);
      Y[i][j] = I_B * A[i][j] - A2[i][j] - 2. / 3. * II_B * Kw(i, j);
    }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j <= i; ++j)
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l <= k; ++l)
        {
          // dA2 is the product rule on A.A, with both factors varying; the two terms are kept
          // apart because the matrix products do not commute.
          const double dA = 2. * Sw(A, A, i, j, k, l);
          double dA2 = 0.;
          for (int m = 0; m < 3; ++m)
            dA2 += 2. * Sw(A, A, i, m, k, l) * A[m][j] + A[i][m] * 2. * Sw(A, A, m, j, k, l);
          d2_J_r[0][i][j][k][l] = -4. / 3. * p13 * X1[i][j] * A[k][l] + 2. * p13 * (dA - Kw(i, j) / 3. * dIB[k][l]);
          d2_J_r[1][i][j][k][l] =
              -8. / 3. * p23 * Y[i][j] * A[k][l] +
              2. * p23 * (A[i][j] * dIB[k][l] + I_B * dA - dA2 - 2. / 3. * Kw(i, j) * dIIB[k][l]);
          // Only III_B varies since g is held, so the S term of the convected form is absent, and
          // exchanging (i, j) with (k, l) changes the value.
          d2_J_r[2][i][j][k][l] = 4. * III_B * Kw(i, j) * A[k][l];
          for (int n = 0; n < 3; ++n)
            SymetriseW(d2_J_r[n], i, j, k, l);
        }
}

// ------------------------------------------------------------------ stress and tangent

void Hyper_W_gene_3D::Calcule(int ordre, double sig[3][3], EnergieMeca& energ, double& module_compressibilite,
                              double& module_cisaillement)
{
  // Tested before the law is asked for anything, so Potentiel_et_var can take ln V or divide by V.
  if (!std::isfinite(V) || V <= 0.)
    Echec_numerique("le rapport de volume V= " + std::to_string(V) + " devrait etre strictement positif");
  Verifie_fini(I_B, "I_B");
  Verifie_fini(II_B, "II_B");
  // Must come before both Para_loi_actuels and Potentiel_et_var, which use the coefficients set
  // for this point.
  Parametres_actuels();
  SaveResulHyper_W_gene_3D* rec =
      sortie_post != 0 ? dynamic_cast<SaveResulHyper_W_gene_3D*>(saveResul_en_cours) : nullptr;
  if (rec != nullptr)
  {
    // a record prepared before sortie_post was switched on receives its storage once
    rec->Cree_potentiel();
    rec->Cree_para(nb_para_loi);
    Para_loi_actuels(*rec->para_loi);
  }
  // Starting from zeros, a derivative the law does not set counts as absent instead of keeping the
  // previous point's value.
  derivees = DeriveesW();
  Potentiel_et_var(ordre, derivees);
  const DeriveesW& w = derivees;
  for (double x : {w.W, w.W_energie, w.W1, w.W2, w.W3, w.K_s})
    Verifie_fini(x, "le potentiel ou une de ses derivees");
  if (ordre > 1)
    for (double x : {w.W11, w.W12, w.W13, w.W22, w.W23, w.W33})
      Verifie_fini(x, "le potentiel ou une de ses derivees");
  // Written only once the values are known to be finite; a failed evaluation throws before
  // reaching this line.
  if (rec != nullptr)
    rec->invP->potentiel = w.W;
  const double unsurV = 1. / V;
  // The J_r(3) term reduces to 2 V W3 g^ij, a pure pressure: V = 2 and W3 = 0.5 give 2 g^ij.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      sig[i][j] = unsurV * (w.W1 * d_J_r[0][i][j] + w.W2 * d_J_r[1][i][j] + w.W3 * d_J_r[2][i][j]);
  energ.Inita(0.);
  energ.ChangeEnergieElastique(w.W_energie * unsurV);
  module_compressibilite = w.K_s;
  module_cisaillement = 0.;
  if (ordre > 1)
    Tangente(sig);
}

void Hyper_W_gene_3D::Tangente(const double sig[3][3])
{
  const DeriveesW& w = derivees;
  const double Wab[3][3] = {{w.W11, w.W12, w.W13}, {w.W12, w.W22, w.W23}, {w.W13, w.W23, w.W33}};
  const double Wa[3] = {w.W1, w.W2, w.W3};
  const double unsurV = 1. / V;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j <= i; ++j)
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l <= k; ++l)
        {
          double e = 0.;
          for (int a = 0; a < 3; ++a)
          {
            // The left factor is the tensor of the stress and the right one its strain derivative
            // partner; swapping d_J_r and h_J would change nothing in the convected form but would
            // spoil the orthonormal one.
            e += Wa[a] * d2_J_r[a][i][j][k][l];
            for (int b = 0; b < 3; ++b)
              if (Wab[a][b] != 0.)
                e += Wab[a][b] * d_J_r[a][i][j] * h_J[b][k][l];
          }
          // The last term is the derivative of the 1/V in front of the stress, so sig must come
          // from the same derivees and kinematics.
          D[i][j][k][l] = unsurV * e - sig[i][j] * d_lnV[k][l];
          SymetriseW(D, i, j, k, l);
        }
}

void Hyper_W_gene_3D::Calcul_SigmaHH(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, TenseurBB&, TenseurHH&, BaseB&,
                                     BaseH&, TenseurBB& epsBB_tdt, TenseurBB&, TenseurBB& gijBB_tdt,
                                     TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double& jacobien_0,
                                     double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca&,
                                     double& module_compressibilite, double& module_cisaillement,
                                     const Met_abstraite::Expli_t_tdt& ex)
{
  if (Permet_affichage() > 4)
    std::cout << "\n" << Nom_classe() << "::Calcul_SigmaHH(... ";
  KV_VERIF(epsBB_tdt.Dimension() == 3,
           "\nErreur : la dimension devrait etre 3 !\n" << " " << Nom_classe() << "::Calcul_SigmaHH\n");
  KV_VERIF(tab_ddl.NbDdl() == d_gijBB.Taille(), "\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n"
                                                    << " " << Nom_classe() << "::Calcul_SigmaHH\n");
  // The functions nD read the record during Calcule, so it is set first. All three pointers are
  // assigned at entry, which replaces whatever an earlier call left, including one ended by an
  // exception.
  expli_en_cours = &ex;
  impli_en_cours = nullptr;
  umat_cont_en_cours = nullptr;
  Invariants_et_var1(*ex.gijBB_0, *ex.gijHH_0, gijBB_tdt, gijHH_tdt, jacobien_0, jacobien);
  double sig[3][3];
  Calcule(1, sig, energ, module_compressibilite, module_cisaillement);
  EcritHHw(sig, sigHH_tdt);
  expli_en_cours = nullptr;
}

void Hyper_W_gene_3D::Calcul_DsigmaHH_tdt(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, BaseB&, TenseurBB&,
                                          TenseurHH&, BaseB&, Tableau<BaseB>&, BaseH&, Tableau<BaseH>&,
                                          TenseurBB& epsBB_tdt, Tableau<TenseurBB*>&, TenseurBB&,
                                          TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt,
                                          Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>&,
                                          double& jacobien_0, double& jacobien, Vecteur&, TenseurHH& sigHH_tdt,
                                          Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca&,
                                          double& module_compressibilite, double& module_cisaillement,
                                          const Met_abstraite::Impli& ex)
{
  if (Permet_affichage() > 4)
    std::cout << "\n" << Nom_classe() << "::Calcul_DsigmaHH_tdt(... ";
  KV_VERIF(epsBB_tdt.Dimension() == 3,
           "\nErreur : la dimension devrait etre 3 !\n" << " " << Nom_classe() << "::Calcul_DsigmaHH_tdt\n");
  KV_VERIF(tab_ddl.NbDdl() == d_gijBB_tdt.Taille(), "\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
                                                        << " " << Nom_classe() << "::Calcul_SDsigmaHH_tdt\n");
  impli_en_cours = &ex;
  expli_en_cours = nullptr;
  umat_cont_en_cours = nullptr;
  Invariants_et_var2(*ex.gijBB_0, *ex.gijHH_0, gijBB_tdt, gijHH_tdt, jacobien_0, jacobien);
  double sig[3][3];
  Calcule(2, sig, energ, module_compressibilite, module_cisaillement);
  EcritHHw(sig, sigHH_tdt);
  // the stress is a function of the metric alone, whatever the strain measure: D is its
  // variation with half the metric, so it takes half the metric's variation (the strain's
  // with Almansi, not with the logarithmic measure)
  const int nbddl = d_gijBB_tdt.Taille();
  // D is computed once and contracted for each degree of freedom, so d_sigHH needs an allocated
  // tensor for every entry of d_gijBB_tdt.
  for (int r = 1; r <= nbddl; ++r)
  {
    double e[3][3];
    LitBBw(*d_gijBB_tdt(r), e);
    // A metric variation of 0.02 in component 21 becomes e_21 = 0.01, and then counts as 2 *
    // D_ij21 * 0.01 in the sum below.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) e[i][j] *= 0.5;
    double ds[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j <= i; ++j)
      {
        // e symmetric: each pair k > l twice
        double s = D[i][j][0][0] * e[0][0] + D[i][j][1][1] * e[1][1] + D[i][j][2][2] * e[2][2];
        s += 2. * (D[i][j][1][0] * e[1][0] + D[i][j][2][1] * e[2][1] + D[i][j][2][0] * e[2][0]);
        ds[i][j] = ds[j][i] = s;
      }
    EcritHHw(ds, *d_sigHH(r));
  }
  impli_en_cours = nullptr;
}

void Hyper_W_gene_3D::Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH&, TenseurBB&, TenseurBB& epsBB_tdt,
                                         TenseurBB&, double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                                         TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca&,
                                         double& module_compressibilite, double& module_cisaillement,
                                         const Met_abstraite::Umat_cont& ex)
{
  if (Permet_affichage() > 4)
    std::cout << "\n" << Nom_classe() << "::Calcul_dsigma_deps(... ";
  KV_VERIF(epsBB_tdt.Dimension() == 3,
           "\nErreur : la dimension devrait etre 3 !\n" << " " << Nom_classe() << "::Calcul_dsigma_deps\n");
  umat_cont_en_cours = &ex;
  impli_en_cours = nullptr;
  expli_en_cours = nullptr;
  // The choice fixes the components of the results too: stress and D come out in the frame of the
  // strain given, or in the natural base of the metrics of ex.
  if (en_base_orthonormee)
    Invariants_et_var2_orthonormee(epsBB_tdt, jacobien_0, jacobien);
  else
    Invariants_et_var2(*ex.gijBB_0, *ex.gijHH_0, *ex.gijBB_tdt, *ex.gijHH_tdt, jacobien_0, jacobien);
  double sig[3][3];
  Calcule(2, sig, energ, module_compressibilite, module_cisaillement);
  EcritHHw(sig, sigHH_tdt);
  // Passes the 36 components with i >= j and k >= l; the copies D holds for the other index orders
  // are not sent.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j <= i; ++j)
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l <= k; ++l)
          d_sigma_deps.Change(i + 1, j + 1, k + 1, l + 1, D[i][j][k][l]);
  umat_cont_en_cours = nullptr;
}
