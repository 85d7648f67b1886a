// Logarithmic strain: the logarithm of the metric change through its spectral
// decomposition, in the natural frame of the current configuration.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "kinematics/Deformation.h"
#include "kinematics/MatSpectre.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurBH.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// Stops on an eigenvalue of B that has no logarithm (zero included, whatever the case).
void RefusValeurPropre(int numero)
{
  std::cout << "\n erreur (" << numero
            << ") on trouve une valeur propre negative pour le tenseur B (Cauchy Green droit)"
            << "\n on ne peut pas calculer le tenseur log correspondant : val= ";
}

void FinRefus()
{
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << "\n Met_abstraite::Expli& Deformation::Cal_explicit_Logarithmique (...";
  Sortie(1);
}

// g G^-1 - I with each product and each sum carried with its rounding error (twice the
// working precision), so that a small change of metric keeps its relative accuracy.
MatSpectre ChangementMetrique(const MatSpectre& g, const MatSpectre& GH)
{
  const int n = g.Dim();
  MatSpectre X(n);
  for (int i = 1; i <= n; i++)
    for (int j = 1; j <= n; j++)
    {
      double s = (i == j) ? -1. : 0., c = 0.;
      for (int k = 1; k <= n; k++)
      {
        const double a = g(i, k), b = GH(k, j);
        const double p = a * b;
        const double ep = std::fma(a, b, -p);
        const double t = s + p;
        const double z = t - s;
        c += ((s - (t - z)) + (p - z)) + ep;
        s = t;
      }
      X(i, j) = s + c;
    }
  return X;
}

// (ln(1 + a) - ln(1 + b)) / (a - b), with its limit when a and b meet: written with
// ln((1 + a)/(1 + b)) = log1p((a - b)/(1 + b)), it keeps full accuracy however close they are.
double DiffLog1p(double a, double b)
{
  const double d = a - b;
  const double t = d / (1. + b);
  if (t == 0.) return 1. / (1. + 0.5 * (a + b));
  return std::log1p(t) / d;
}

// Eigenvalues closer than this, relative to the largest change of metric, are reported as
// one (case code and projections). The strain itself never merges them.
const double ecart_valeurs_egales = 1e-9;

// Products of the leading N x N blocks of 3 x 3 arrays, unrolled by the compiler: the
// loop over the degrees of freedom runs on them without temporaries or virtual calls.
template <int N>
inline void Produit(const double a[3][3], const double b[3][3], double c[3][3])
{
  for (int i = 0; i < N; i++)
    for (int j = 0; j < N; j++)
    {
      double s = 0.;
      for (int k = 0; k < N; k++) s += a[i][k] * b[k][j];
      c[i][j] = s;
    }
}

// Components into a mixed tensor of dimension N (any other through its Coor).
template <int N>
inline void VersMixte(const double m[3][3], TenseurBH& A)
{
  if (A.Dimension() == N) StockageTenseur::EcrireGen(N, m, A.t);
  else
    for (int i = 0; i < N; i++)
      for (int j = 0; j < N; j++) A.Coor(i + 1, j + 1) = m[i][j];
}

// Components into a covariant tensor of dimension N: a symmetric one takes the mean of each
// off-diagonal pair.
template <int N>
inline void VersCovariant(const double m[3][3], TenseurBB& A)
{
  const int code = A.Dimension();
  if (code == N || code == -N)
  {
    if constexpr (N == 1)
      A.t[0] = m[0][0];  // the only component of either storage
    else
      StockageTenseur::Ecrire(code, m, A.t);
    return;
  }
  const bool sym = code > 0;
  for (int i = 0; i < N; i++)
    for (int j = 0; j < N; j++)
      if (!sym || j <= i) A.Coor(i + 1, j + 1) = sym ? 0.5 * (m[i][j] + m[j][i]) : m[i][j];
}

// Variations of the logarithmic strain and of the spectral work data for each degree of
// freedom, from the quantities of the point (see Log_spectral).
struct VariationLog
{
  double GH[3][3] = {}, g[3][3] = {}, L[3][3] = {};     // g^ij(0), g_ij, L
  double S[3][3] = {}, R[3][3] = {}, Rt[3][3] = {};     // S, R and R^T
  double F[3][3] = {};                                  // divided differences of 1/2 log1p
  int ng = 1, groupe[3] = {0, 0, 0}, nb[3] = {0, 0, 0}; // groups of equal eigenvalues
  double mug[3] = {0., 0., 0.};                         // eigenvalue of each group, minus 1

  template <int N>
  void Calcule(const Tableau<TenseurBB*>& d_gijBB, Tableau<TenseurBH*>& d_B,
               Tableau<TenseurBB*>& d_eps, Tableau<Coordonnee>& d_val,
               Tableau<Tableau<TenseurBH*> >& d_proj) const
  {
    const int n = d_eps.Taille();
    for (int r = 1; r <= n; r++)
    {
      const TenseurBB& dgr = *d_gijBB(r);
      double dg[3][3] = {}, a[3][3], b[3][3], Y[3][3];
      if (std::abs(dgr.Dimension()) == N) StockageTenseur::Lire(dgr.Dimension(), dgr.t, dg);
      else
        for (int i = 0; i < N; i++)
          for (int j = 0; j < N; j++) dg[i][j] = dgr(i + 1, j + 1);
      Produit<N>(dg, GH, a);
      VersMixte<N>(a, *d_B(r));
      // variation of Xs in its eigenbasis
      Produit<N>(Rt, dg, a);
      Produit<N>(a, R, Y);
      for (int k = 0; k < N; k++)
        for (int l = 0; l < N; l++) b[k][l] = F[k][l] * Y[k][l];
      Produit<N>(S, b, a);
      Produit<N>(a, Rt, b);  // dL
      Produit<N>(b, g, a);
      Produit<N>(L, dg, b);
      for (int i = 0; i < N; i++)
        for (int j = 0; j < N; j++) a[i][j] = a[i][j] + b[i][j];
      VersCovariant<N>(a, *d_eps(r));

      // variations of the grouped eigenvalues and of their projections
      Coordonnee& dl = d_val(r);
      Tableau<TenseurBH*>& dP = d_proj(r);
      for (int gr = 0; gr < ng; gr++)
      {
        double m = 0.;
        for (int k = 0; k < N; k++)
          if (groupe[k] == gr) m += Y[k][k];
        dl(gr + 1) = m / nb[gr];
        double Z[3][3] = {};
        for (int k = 0; k < N; k++)
          for (int l = 0; l < N; l++)
            if (groupe[k] == gr && groupe[l] != gr)
            {
              const double x = Y[k][l] / (mug[gr] - mug[groupe[l]]);
              Z[k][l] = x;
              Z[l][k] = x;
            }
        Produit<N>(S, Z, a);
        Produit<N>(a, Rt, b);
        VersMixte<N>(b, *dP(gr + 1));
      }
    }
  }
};

} // namespace

void Deformation::Cal_Logarithmique(const TenseurHH& gijHH_0, const TenseurBB& gijBB,
                                    const Tableau<TenseurBB*>& d_gijBB, TenseurBB& epsBB,
                                    Tableau<TenseurBB*>& d_epsBB, bool variation)
{
  Log_spectral(nullptr, gijHH_0, gijBB, d_gijBB, epsBB, d_epsBB, variation);
}

void Deformation::Cal_Logarithmique(const TenseurBB& gijBB_0, const TenseurHH& gijHH_0,
                                    const TenseurBB& gijBB, const Tableau<TenseurBB*>& d_gijBB,
                                    TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB, bool variation)
{
  Log_spectral(&gijBB_0, gijHH_0, gijBB, d_gijBB, epsBB, d_epsBB, variation);
}

// B = g G^-1 is self-adjoint for the initial metric: with G^-1 = K K^T (Cholesky), the
// change of metric X = B - I is similar to the symmetric Xs = K^T X K^-T = K^T (g - G) K,
// whose Jacobi rotations Q give eigenvalues mu accurate relative to |X| and orthonormal
// eigenvectors however close the eigenvalues are. With S = K^-T Q and R = K Q (S R^T = I):
// B - I = S diag(mu) R^T, L = 1/2 log(B) = S diag(1/2 log1p(mu)) R^T, and the variation of L
// for dB = dg G^-1 is S (F o R^T dg R) R^T, F_ab the divided differences of 1/2 log1p.
// Nothing divides by a difference of eigenvalues, so distinct, close and multiple ones
// are all exact, at any size of strain.
void Deformation::Log_spectral(const TenseurBB* gijBB_0, const TenseurHH& gijHH_0,
                               const TenseurBB& gijBB, const Tableau<TenseurBB*>& d_gijBB,
                               TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB, bool variation)
{
  const int n = d_epsBB.Taille();
  const int dim = std::abs(gijBB.Dimension());
  DimensionementVarLog(dim, variation, n);
  const MatSpectre GH(gijHH_0), g(gijBB);
  (g * GH).Vers(*B_BH);

  MatSpectre K(dim);
  if (!GH.Cholesky(K))
  {
    std::cout << "\n erreur : la metrique initiale n'est pas definie positive, on ne peut pas"
              << " calculer le tenseur log correspondant "
              << "\n Deformation::Cal_Logarithmique(...";
    Sortie(1);
  }
  const MatSpectre Kt = K.Transpose(), Kit = K.InverseTriangulaireInf().Transpose();
  MatSpectre Xs(dim);
  if (gijBB_0 != nullptr)
    Xs = (Kt * (g - MatSpectre(*gijBB_0)) * K).Sym();
  else
    Xs = (Kt * ChangementMetrique(g, GH) * Kit).Sym();
  double mu[3] = {0., 0., 0.};
  MatSpectre Q(dim);
  Xs.SpectreSymetrique(mu, Q);
  const MatSpectre S = Kit * Q, R = K * Q;

  // groups of equal eigenvalues, for the case code, the work data and the checks
  const double echelle = std::max(std::fabs(mu[0]), std::fabs(mu[dim - 1]));
  const double tol = ecart_valeurs_egales * echelle;
  int groupe[3] = {0, 0, 0}, ng = 1;
  for (int k = 1; k < dim; k++)
  {
    if (mu[k - 1] - mu[k] > tol) ng++;
    groupe[k] = ng - 1;
  }
  double mug[3] = {0., 0., 0.};
  int nb[3] = {0, 0, 0};
  for (int k = 0; k < dim; k++) { mug[groupe[k]] += mu[k]; nb[groupe[k]]++; }
  for (int a = 0; a < ng; a++) mug[a] /= nb[a];
  if (valPropre.Dimension() != dim) valPropre.Change_dim(dim);
  for (int k = 0; k < dim; k++) valPropre(k + 1) = 1. + mug[groupe[k]];
  int cas = 1;
  if (dim > 1 && ng == 1) cas = 0;
  else if (dim == 3 && ng == 2) cas = (groupe[1] == 0) ? 2 : 3;

  // eigenvalues of the case, each with its projection
  const double seuil = ConstMath::trespetit;
  const double lam[3] = {1. + mug[0], 1. + mug[1], 1. + mug[2]};
  if (dim == 1)
  {
    if (lam[0] <= seuil) { RefusValeurPropre(8); std::cout << valPropre; FinRefus(); }
  }
  else if (cas == 0)
  {
    if (lam[0] <= seuil) { RefusValeurPropre(dim == 2 ? 6 : 2); std::cout << lam[0]; FinRefus(); }
  }
  else if (cas == 1)
  {
    for (int a = 0; a < dim; a++)
      if (lam[a] <= seuil) { RefusValeurPropre(dim == 2 ? 5 : 1); std::cout << valPropre; FinRefus(); }
  }
  else if (lam[0] <= seuil || lam[1] <= seuil)
  {
    RefusValeurPropre(3);
    std::cout << lam[0] << " " << lam[1];
    FinRefus();
  }
  // projections, the identity exactly for a single group
  for (int a = 0; a < ng; a++)
  {
    MatSpectre P(dim);
    if (ng == 1) P = MatSpectre::Id(dim);
    else
      for (int i = 1; i <= dim; i++)
        for (int j = 1; j <= dim; j++)
          for (int k = 0; k < dim; k++)
            if (groupe[k] == a) P(i, j) += S(i, k + 1) * R(j, k + 1);
    P.Vers(*(*projection_BH)(a + 1));
  }

  // the strain, from every eigenvalue: never merged
  double lnr[3] = {0., 0., 0.};
  for (int k = 0; k < dim; k++) lnr[k] = 0.5 * std::log1p(mu[k]);
  MatSpectre Sl(dim);
  for (int i = 1; i <= dim; i++)
    for (int k = 1; k <= dim; k++) Sl(i, k) = S(i, k) * lnr[k - 1];
  const MatSpectre L = Sl * R.Transpose();
  (L * g).Vers(epsBB);
  if (!variation) return;

  VariationLog v;
  for (int i = 0; i < dim; i++)
    for (int j = 0; j < dim; j++)
    {
      v.GH[i][j] = GH(i + 1, j + 1); v.g[i][j] = g(i + 1, j + 1); v.L[i][j] = L(i + 1, j + 1);
      v.S[i][j] = S(i + 1, j + 1); v.R[i][j] = R(i + 1, j + 1); v.Rt[i][j] = R(j + 1, i + 1);
      v.F[i][j] = 0.5 * DiffLog1p(mu[i], mu[j]);
    }
  v.ng = ng;
  for (int k = 0; k < 3; k++) { v.groupe[k] = groupe[k]; v.nb[k] = nb[k]; v.mug[k] = mug[k]; }
  switch (dim)
  {
    case 1: v.Calcule<1>(d_gijBB, *d_B_BH, d_epsBB, *d_valPropre, *d_projection_BH); break;
    case 2: v.Calcule<2>(d_gijBB, *d_B_BH, d_epsBB, *d_valPropre, *d_projection_BH); break;
    default: v.Calcule<3>(d_gijBB, *d_B_BH, d_epsBB, *d_valPropre, *d_projection_BH);
  }
}

const Met_abstraite::Impli& Deformation::Cal_implicit_Logarithmique(
    bool, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB, TenseurBB& DepsBB,
    TenseurBB& delta_epsBB, bool premier_calcul, const Met_abstraite::Impli& ex)
{
  const double deltat = Deltat();
  if (!premier_calcul) Recup_0_t_sauvegarde();
  Log_spectral(ex.gijBB_0, *ex.gijHH_0, *ex.gijBB_tdt, *ex.d_gijBB_tdt, epsBB, d_epsBB, true);
  StockageTenseur::EcartFois(delta_epsBB, 0.5, *ex.gijBB_tdt, *ex.gijBB_t);
  if (std::fabs(deltat) >= ConstMath::trespetit)
    StockageTenseur::Divise(DepsBB, delta_epsBB, deltat);
  else
    DepsBB = saveDefResul->D_BB_t();
  return ex;
}

const Met_abstraite::Expli_t_tdt& Deformation::Cal_explicit_logarithmique_tdt(
    bool, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB, TenseurBB& DepsBB,
    TenseurBB& delta_epsBB, bool premier_calcul, const Met_abstraite::Expli_t_tdt& ex)
{
  const double deltat = Deltat();
  if (!premier_calcul) Recup_0_t_sauvegarde();
  Log_spectral(ex.gijBB_0, *ex.gijHH_0, *ex.gijBB_tdt, *ex.d_gijBB_tdt, epsBB, d_epsBB, false);
  StockageTenseur::EcartFois(delta_epsBB, 0.5, *ex.gijBB_tdt, *ex.gijBB_t);
  if (std::fabs(deltat) >= ConstMath::trespetit)
    StockageTenseur::Divise(DepsBB, delta_epsBB, deltat);
  else
    DepsBB = saveDefResul->D_BB_t();
  return ex;
}

// At t only the metric at 0 and t exists: nothing is read from, or saved for, t+dt.
const Met_abstraite::Expli& Deformation::Cal_explicit_Logarithmique(
    bool, TenseurBB& epsBB, Tableau<TenseurBB*>& d_epsBB, TenseurBB& DepsBB,
    TenseurBB& delta_epsBB, bool premier_calcul, const Met_abstraite::Expli& ex)
{
  const double deltat = Deltat();
  const double temps = TempsCourant();
  if (!premier_calcul) Recup_0_sauvegarde();
  Tableau<TenseurBB*> vide;
  Log_spectral(ex.gijBB_0, *ex.gijHH_0, *ex.gijBB_t, vide, epsBB, d_epsBB, false);
  if (std::fabs(temps) <= ConstMath::trespetit)
  {
    delta_epsBB.Inita(0.);
    DepsBB = saveDefResul->D_BB_t();
  }
  else if (std::fabs(deltat) < ConstMath::trespetit)
  {
    delta_epsBB = epsBB;
    StockageTenseur::Divise(DepsBB, delta_epsBB, temps);
  }
  else
  {
    StockageTenseur::Fois(delta_epsBB, deltat / temps, epsBB);
    StockageTenseur::Divise(DepsBB, delta_epsBB, deltat);
  }
  return ex;
}

void Deformation::Cal_logarithmique_auTemps(Enum_dure temps, TenseurBB& epsBB)
{
  Tableau<TenseurBB*> vide;
  switch (temps)
  {
    case TEMPS_t:
    {
      const Met_abstraite::InfoExp_t& ex = metrique->Recup_InfoExp_t();
      Log_spectral(ex.gijBB_0, *ex.gijHH_0, *ex.gijBB_t, vide, epsBB, vide, false);
      break;
    }
    case TEMPS_tdt:
    {
      const Met_abstraite::InfoExp_tdt& ex = metrique->Recup_InfoExp_tdt();
      Log_spectral(ex.gijBB_0, *ex.gijHH_0, *ex.gijBB_tdt, vide, epsBB, vide, false);
      break;
    }
    default:
      std::cout << "\n erreur: on demande la def a t=0 , elle n'est pas calculee ! ";
      if (ParaGlob::NiveauImpression() > 0) std::cout << "\n Deformation::Cal_logarithmique_auTemps (.. ";
      std::cout << std::endl;
      Sortie(1);
  }
}
