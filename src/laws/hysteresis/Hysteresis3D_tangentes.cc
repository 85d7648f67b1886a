#include <cmath>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "nodes/DdlElement.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre4/TenseurQ.h"
#include "laws/hysteresis/Hysteresis3D.h"

namespace {

// B = A^-1 B for 9 x 9 matrices stored row by row (Gauss with partial pivoting on a copy of A).
void Resout9_h3d(const double* A, double* B)
{
  double a[81];
  for (int k = 0; k < 81; ++k) a[k] = A[k];
  for (int c = 0; c < 9; ++c)
  {
    int p = c;
    for (int r = c + 1; r < 9; ++r)
      if (std::fabs(a[9 * r + c]) > std::fabs(a[9 * p + c]))
        p = r;
    if (p != c)
      for (int k = 0; k < 9; ++k)
      {
        std::swap(a[9 * p + k], a[9 * c + k]);
        std::swap(B[9 * p + k], B[9 * c + k]);
      }
    const double piv = a[9 * c + c];
    for (int r = c + 1; r < 9; ++r)
    {
      const double f = a[9 * r + c] / piv;
      if (f == 0.)
        continue;
      for (int k = c; k < 9; ++k) a[9 * r + k] -= f * a[9 * c + k];
      for (int k = 0; k < 9; ++k) B[9 * r + k] -= f * B[9 * c + k];
    }
  }
  for (int c = 8; c >= 0; --c)
    for (int k = 0; k < 9; ++k)
    {
      double s = B[9 * c + k];
      for (int j = c + 1; j < 9; ++j) s -= a[9 * c + j] * B[9 * j + k];
      B[9 * c + k] = s / a[9 * c + c];
    }
}

// Deviatoric projector in mixed components, positions m = 3 i + j.
double P_h3d(int J, int K)
{
  const int iJ = J / 3, jJ = J % 3, iK = K / 3, jK = K % 3;
  return (iJ == iK && jK == jJ ? 1. : 0.) - (iJ == jJ && iK == jK ? 1. / 3. : 0.);
}

class LiberationTenseursH3DT
{
 public:
  LiberationTenseursH3DT() = default;
  ~LiberationTenseursH3DT()
  {
    LibereTenseur();
    LibereTenseurQ();
  }
  LiberationTenseursH3DT(const LiberationTenseursH3DT&) = delete;
  LiberationTenseursH3DT& operator=(const LiberationTenseursH3DT&) = delete;
};

}  // namespace

void Hysteresis3D::Dsig_d_(double* M)
{
  // The tangent is that of the stress returned: of the branch of the last solve, also when a
  // coincidence at the end of the step has sent the memory on to the next branch.
  const int wBase_memoire = wBase;
  wBase = wBase_resolution;
  Dsig_d_branche(M);
  wBase = wBase_memoire;
}

void Hysteresis3D::Dsig_d_branche(double* M)
{
  if (type_calcul_comportement_tangent_ == 2)
  {
    Dsig_d_Runge(M);
    if (chaine_coincidence)
    {
      // through the coincidences of the step: the rate tangent acts on the strain left,
      // d(strain left)/d(delta eps) = B, after the start moved by A: M B - A
      for (int k = 0; k < 81; ++k) G_trav[k] = M[k];
      for (int J = 0; J < 9; ++J)
        for (int K = 0; K < 9; ++K)
        {
          double x = 0.;
          for (int L = 0; L < 9; ++L) x += G_trav[9 * J + L] * B_chaine[9 * L + K];
          M[9 * J + K] = x - A_chaine[9 * J + K];
        }
    }
    return;
  }
  const Tenseur3BH& D_R = delta_sigma_barre_BH_Ratdt;
  const double b = trajet_neutre ? 0. : Beta_hyst(QdeltaSigmaRatdt);
  if (!tangente_calculee)
  {
    for (int k = 0; k < 9; ++k) x_solution(k + 1) = delta_sigma_barre_tdt_BH.t[k];
    int err = 0;
    Mat_tangente_constitutif(1., x_solution, dy_fin, err);
  }
  if (!chaine_coincidence)
  {
    for (int J = 0; J < 9; ++J)
      for (int K = 0; K < 9; ++K)
      {
        const int iK = K / 3, jK = K % 3;
        double g = -2. * xmu * P_h3d(J, K);
        if (!trajet_neutre)
          g -= D_R.t[J] * b * D_R.t[3 * jK + iK];
        M[9 * J + K] = g;
      }
    Resout9_h3d(K_derniere, M);
    return;
  }
  // Through the coincidences of the step: with G = dr/d(strain left) = -2 mu I - b D_R D_R^T,
  // M = K^-1 (G B - A); K^-1 G B - A when the reference is the start point itself (a reversal
  // after them), the start then moving the reference with it.
  double DB[9];
  for (int K = 0; K < 9; ++K)
  {
    double x = 0.;
    if (!trajet_neutre)
      for (int L = 0; L < 9; ++L) x += b * D_R.t[3 * (L % 3) + L / 3] * B_chaine[9 * L + K];
    DB[K] = x;
  }
  bool reference_au_depart = true;
  for (int k = 0; k < 9 && reference_au_depart; ++k)
    reference_au_depart = (sigma_barre_BH_R.t[k] == sigma_i_barre_BH.t[k]);
  // with the variation of w', w'_point also depends on the sub-step's stress increment x alone:
  // dr/d sigma_i = K - I - R, R = b Q^2 / (2 mu w') D_R (d w'_point / d x)^T
  double RA[9] = {};
  if (avecVarWprimeS_ && !trajet_neutre && !reference_au_depart)
  {
    double c[9];
    D_wprime_point_t3(QdeltaSigmaRatdt, D_R, Q_OiaR, delta_sigma_barre_BH_OiaR, static_cast<double>(wBase), c);
    const double coef = b * QdeltaSigmaRatdt * QdeltaSigmaRatdt / (2. * xmu * wprime);
    for (int K = 0; K < 9; ++K)
    {
      double x = 0.;
      for (int L = 0; L < 9; ++L) x += c[L] * A_chaine[9 * L + K];
      RA[K] = coef * x;
    }
  }
  for (int J = 0; J < 9; ++J)
    for (int K = 0; K < 9; ++K)
      M[9 * J + K] = -2. * xmu * B_chaine[9 * J + K] - D_R.t[J] * (DB[K] + RA[K]) -
                     (reference_au_depart ? 0. : A_chaine[9 * J + K]);
  Resout9_h3d(K_derniere, M);
  if (reference_au_depart)
    for (int k = 0; k < 81; ++k) M[k] -= A_chaine[k];
}

void Hysteresis3D::Ouvre_chaine()
{
  if (chaine_coincidence)
    return;
  for (int J = 0; J < 9; ++J)
    for (int K = 0; K < 9; ++K)
    {
      A_chaine[9 * J + K] = 0.;
      B_chaine[9 * J + K] = P_h3d(J, K);
    }
  chaine_coincidence = true;
}

void Hysteresis3D::Chaine_fermeture(double s, const double* e)
{
  Ouvre_chaine();
  // sigma_c, the branch solved over s e from the sub-step's start, stays on the hypersphere
  // |sigma_c - O| = Q_OiaR: d sigma_c = -C + v ds, C = Dsig_d_ with s held (the strain of the
  // solve s B), v = d sigma_c / ds = -T e with T = Dsig_d_ of the branch alone; n : d sigma_c = 0
  // gives ds
  double B_passe[81], C[81], T[81];
  for (int k = 0; k < 81; ++k)
  {
    B_passe[k] = B_chaine[k];
    B_chaine[k] *= s;
  }
  Dsig_d_(C);
  chaine_coincidence = false;
  Dsig_d_(T);
  chaine_coincidence = true;
  double v[9], nT[9], nv = 0.;
  for (int J = 0; J < 9; ++J)
  {
    double x = 0.;
    for (int K = 0; K < 9; ++K) x -= T[9 * J + K] * e[K];
    v[J] = x;
  }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) nT[3 * i + j] = sigma_t_barre_tdt.t[3 * j + i] - oc_BH_R.t[3 * j + i];
  for (int J = 0; J < 9; ++J) nv += nT[J] * v[J];
  // ds divides by n : v, the cosine of the crossing times the norms: it amplifies the error of
  // a Jacobian without the variation of w' (avecVarWprimeS_ 0) on a grazing path, and is then
  // left out (the point of the coincidence held); a path tangent to the hypersphere leaves it too
  const bool s_varie = avecVarWprimeS_ && std::fabs(nv) > ConstMath::pasmalpetit;
  double ds[9];
  for (int K = 0; K < 9; ++K)
  {
    double a = 0.;
    if (s_varie)
      for (int J = 0; J < 9; ++J) a += nT[J] * C[9 * J + K];
    ds[K] = s_varie ? a / nv : 0.;
  }
  for (int J = 0; J < 9; ++J)
    for (int K = 0; K < 9; ++K)
    {
      const int k = 9 * J + K;
      A_chaine[k] = -C[k] + v[J] * ds[K];
      B_chaine[k] = (1. - s) * B_passe[k] - e[J] * ds[K];
    }
}

void Hysteresis3D::Chaine_coincidence(double s, const double* x, const double* d, const double* e, const double* M)
{
  Ouvre_chaine();
  // sigma_c = sigma_i + s x stays on the hypersphere |sigma_c - O| = Q_OiaR: with n = sigma_c - O,
  // n^T (A + s X + x ds) = 0 gives ds, X = dx = -M - A the pass's own
  double nT[9], nx = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      const int ij = 3 * i + j, ji = 3 * j + i;
      nT[ij] = d[ji] + s * x[ji];
    }
  for (int J = 0; J < 9; ++J) nx += nT[J] * x[J];
  // ds divides by n : x, the cosine of the crossing times the norms: it amplifies the error of
  // a Jacobian without the variation of w' (avecVarWprimeS_ 0) on a grazing path, and is then
  // left out (the point of the coincidence held); a path tangent to the hypersphere leaves it too
  double ds[9];
  const bool s_varie = avecVarWprimeS_ && std::fabs(nx) > ConstMath::pasmalpetit;
  for (int K = 0; K < 9; ++K)
  {
    double a = 0.;
    if (s_varie)
      for (int J = 0; J < 9; ++J) a += nT[J] * ((1. - s) * A_chaine[9 * J + K] - s * M[9 * J + K]);
    ds[K] = s_varie ? -a / nx : 0.;
  }
  for (int J = 0; J < 9; ++J)
    for (int K = 0; K < 9; ++K)
    {
      const int k = 9 * J + K;
      A_chaine[k] = (1. - s) * A_chaine[k] - s * M[k] + x[J] * ds[K];
      B_chaine[k] = (1. - s) * B_chaine[k] - e[J] * ds[K];
    }
}

void Hysteresis3D::Dsig_d_Runge(double* M)
{
  auto elastique = [&]() {
    for (int J = 0; J < 9; ++J)
      for (int K = 0; K < 9; ++K) M[9 * J + K] = -2. * xmu * P_h3d(J, K);
  };
  if (trajet_neutre)
  {
    elastique();
    return;
  }
  const Tenseur3BH& D_R = delta_sigma_barre_BH_Ratdt;
  const double Q = Norme(D_R);
  QdeltaSigmaRatdt = Q;
  if (avecVarWprimeS_)
    Cal_wprime_et_der(Q, D_R, Q_OiaR, delta_sigma_barre_BH_OiaR, static_cast<double>(wBase), delta_sigma_barre_tdt_BH,
                      wprime, d_wprime, wprime_point, d_wprime_point, trajet_neutre);
  else
  {
    Cal_wprime(Q, D_R, Q_OiaR, delta_sigma_barre_BH_OiaR, static_cast<double>(wBase), delta_sigma_barre_tdt_BH, wprime,
               wprime_point, trajet_neutre);
    d_wprime.Inita(0.);
  }
  if (trajet_neutre)
  {
    elastique();
    return;
  }
  const double b = (Q < 1.e-10) ? 0. : Beta_hyst(Q);
  const double d = Q * (Q * b) / (2. * xmu * wprime);
  for (int J = 0; J < 9; ++J)
    for (int K = 0; K < 9; ++K)
    {
      const int iK = K / 3, jK = K % 3;
      M[9 * J + K] = -(2. * xmu * P_h3d(J, K) + D_R.t[J] * b * D_R.t[3 * jK + iK]);
    }
  if (!avecVarWprimeS_)
    return;
  for (int J = 0; J < 9; ++J)
    for (int K = 0; K < 9; ++K) A_trav[9 * J + K] = (J == K ? 1. : 0.) + d * d_wprime.t[K];
  Resout9_h3d(A_trav, M);
}

void Hysteresis3D::Dsig_depsilon(bool en_base_orthonormee, const Tenseur3HH& gijHH, TenseurHHHH& d_sigma_deps,
                                 TenseurHH& sigHH)
{
  double* M = M_tangente;
  Dsig_d_(M);
  if (!en_base_orthonormee)
  {
    // the mixed increment delta eps_k^p = delta eps_kq g^qp moves with the metric too
    // (d g^qp / d eps_ab = -2 g^qa g^bp): M((m,j),(k,p)) - 2 M((m,j),(k',p)) delta eps_k'^k
    double N[81];
    for (int J = 0; J < 9; ++J)
      for (int k = 0; k < 3; ++k)
        for (int p = 0; p < 3; ++p)
        {
          double x = M[9 * J + 3 * k + p];
          for (int q = 0; q < 3; ++q) x -= 2. * M[9 * J + 3 * q + p] * delta_eps_BH_pas[3 * q + k];
          N[9 * J + 3 * k + p] = x;
        }
    for (int k = 0; k < 81; ++k) M[k] = N[k];
  }
  // value(i,j,k,l): -M in an orthonormal frame; otherwise - g^im M((m,j),(k,p)) g^lp - 2 g^ik sigma^lj.
  // Symmetrised on (i,j) and (k,l) in both cases: the tangent acts on a symmetric strain and
  // the stored tensor keeps one value per pair
  double v[81];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l)
        {
          double x = 0.;
          if (en_base_orthonormee)
            x = -M[9 * (3 * i + j) + (3 * k + l)];
          else
          {
            double s = 0.;
            for (int m = 0; m < 3; ++m)
              for (int p = 0; p < 3; ++p)
                s += gijHH(i + 1, m + 1) * M[9 * (3 * m + j) + (3 * k + p)] * gijHH(l + 1, p + 1);
            x = -s - 2. * gijHH(i + 1, k + 1) * sigHH(l + 1, j + 1);
          }
          v[27 * i + 9 * j + 3 * k + l] = x;
        }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l)
        {
          const double x = 0.25 * (v[27 * i + 9 * j + 3 * k + l] + v[27 * j + 9 * i + 3 * k + l] +
                                   v[27 * i + 9 * j + 3 * l + k] + v[27 * j + 9 * i + 3 * l + k]);
          d_sigma_deps.Change(i + 1, j + 1, k + 1, l + 1, x);
        }
}

void Hysteresis3D::Dsig_d_ddl(Tableau<TenseurHH*>& d_sigHH, TenseurBB& delta_epsBB, TenseurHH& gijHH,
                              Tableau<TenseurBB*>& d_gijBB, Tableau<TenseurHH*>& d_gijHH)
{
  double* M = M_tangente;
  Dsig_d_(M);
  const int nbddl = d_gijBB.Taille();
  for (int r = 1; r <= nbddl; ++r)
  {
    // the increment (g_tdt - g_t) / 2 in either measure, and its mixed components
    // delta eps_ik g^kj moving with the metric
    const TenseurBB& dgB = *d_gijBB(r);
    const TenseurHH& dg = *d_gijHH(r);
    double dE[9], dS[9];
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
      {
        double s = 0.;
        for (int k = 1; k <= 3; ++k) s += 0.5 * dgB(i, k) * gijHH(k, j) + delta_epsBB(i, k) * dg(k, j);
        dE[3 * (i - 1) + (j - 1)] = s;
      }
    for (int J = 0; J < 9; ++J)
    {
      double s = 0.;
      for (int K = 0; K < 9; ++K) s += M[9 * J + K] * dE[K];
      dS[J] = -s;
    }
    TenseurHH& ds = *d_sigHH(r);
    for (int i = 1; i <= 3; ++i)
      for (int j = i; j <= 3; ++j)
      {
        double pij = 0., pji = 0.;
        for (int k = 1; k <= 3; ++k)
        {
          pij += gijHH(i, k) * dS[3 * (k - 1) + (j - 1)] + dg(i, k) * sigma_t_barre_tdt.t[3 * (k - 1) + (j - 1)];
          pji += gijHH(j, k) * dS[3 * (k - 1) + (i - 1)] + dg(j, k) * sigma_t_barre_tdt.t[3 * (k - 1) + (i - 1)];
        }
        ds.Coor(i, j) = 0.5 * (pij + pji);
      }
  }
}

void Hysteresis3D::Calcul_DsigmaHH_tdt(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, BaseB&, TenseurBB&, TenseurHH&,
                                       BaseB&, Tableau<BaseB>&, BaseH&, Tableau<BaseH>&, TenseurBB& epsBB_tdt,
                                       Tableau<TenseurBB*>&, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                                       TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt,
                                       Tableau<TenseurHH*>& d_gijHH_tdt, double&, double&, Vecteur&,
                                       TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ,
                                       const EnergieMeca& energ_t, double&, double&, const Met_abstraite::Impli&)
{
  LiberationTenseursH3DT liberation;
  if (epsBB_tdt.Dimension() != 3)
  {
    std::cout << "\nErreur : la dimension devrait etre 3 !\n" << " Hysteresis3D::Calcul_DsigmaHH_tdt\n";
    Sortie(1);
  }
  if (tab_ddl.NbDdl() != d_gijBB_tdt.Taille())
  {
    std::cout << "\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
              << " Hysteresis3D::Calcul_DsigmaHH_tdt\n";
    Sortie(1);
  }
  const auto& gHH = static_cast<const Tenseur3HH&>(gijHH_tdt);
  const auto& gBB = static_cast<const Tenseur3BB&>(gijBB_tdt);
  SaveResulHysteresis3D& save = Debut_calcul(gHH, static_cast<const Tenseur3BB&>(epsBB_tdt));
  Avancement_temporel(static_cast<const Tenseur3BB&>(delta_epsBB), gHH, gBB, 1, save, sigHH_tdt, energ_t, energ);
  Dsig_d_ddl(d_sigHH, delta_epsBB, gijHH_tdt, d_gijBB_tdt, d_gijHH_tdt);
}

void Hysteresis3D::Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH&, TenseurBB&, TenseurBB& epsBB_tdt,
                                      TenseurBB& delta_epsBB, double&, double&, TenseurHH& sigHH_tdt,
                                      TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca& energ_t,
                                      double&, double&, const Met_abstraite::Umat_cont& ex)
{
  LiberationTenseursH3DT liberation;
  if (epsBB_tdt.Dimension() != 3)
  {
    std::cout << "\nErreur : la dimension devrait etre 3 !\n" << " Hysteresis3D::Calcul_dsigma_deps\n";
    Sortie(1);
  }
  const Tenseur3HH& gHH = en_base_orthonormee ? IdHH3() : static_cast<const Tenseur3HH&>(*ex.gijHH_tdt);
  const Tenseur3BB& gBB = en_base_orthonormee ? IdBB3() : static_cast<const Tenseur3BB&>(*ex.gijBB_tdt);
  SaveResulHysteresis3D& save = Debut_calcul(gHH, static_cast<const Tenseur3BB&>(epsBB_tdt));
  Avancement_temporel(static_cast<const Tenseur3BB&>(delta_epsBB), gHH, gBB, 1, save, sigHH_tdt, energ_t, energ);
  Dsig_depsilon(en_base_orthonormee, gHH, d_sigma_deps, sigHH_tdt);
}
