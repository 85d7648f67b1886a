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
  if (type_calcul_comportement_tangent_ == 2)
  {
    Dsig_d_Runge(M);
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

void Hysteresis3D::Dsig_d_ddl(Tableau<TenseurHH*>& d_sigHH, TenseurBB& epsBB, TenseurHH& gijHH,
                              Tableau<TenseurBB*>& d_gijBB, Tableau<TenseurHH*>& d_gijHH, Tableau<TenseurBB*>& d_epsBB)
{
  double* M = M_tangente;
  Dsig_d_(M);
  const int nbddl = d_gijBB.Taille();
  for (int r = 1; r <= nbddl; ++r)
  {
    const TenseurBB& de = *d_epsBB(r);
    const TenseurHH& dg = *d_gijHH(r);
    double dE[9], dS[9];
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
      {
        double s = 0.;
        for (int k = 1; k <= 3; ++k) s += de(i, k) * gijHH(k, j) + epsBB(i, k) * dg(k, j);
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
                                       Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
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
  Dsig_d_ddl(d_sigHH, epsBB_tdt, gijHH_tdt, d_gijBB_tdt, d_gijHH_tdt, d_epsBB);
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
