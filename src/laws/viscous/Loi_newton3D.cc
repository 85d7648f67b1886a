#include "laws/viscous/Loi_newton3D.h"

#include <cmath>

#include "frame/ConstMath.h"
#include "frame/Verif.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre4/TenseurQ.h"

namespace newton3d {

struct Liberation
{
  ~Liberation()
  {
    LibereTenseur();
    LibereTenseurQ();
  }
};

}  // namespace newton3d

double Loi_newton3D::HsurH0(SaveResul*) const { return ConstMath::tresgrand; }

void Loi_newton3D::Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH&, TenseurBB& DepsBB,
                                      TenseurBB& epsBB_tdt, TenseurBB&, double&, double&, TenseurHH& sigHH_tdt,
                                      TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca& energ_t,
                                      double&, double&, const Met_abstraite::Umat_cont& ex)
{
  newton3d::Liberation liberation;
  if (epsBB_tdt.Dimension() != 3)
    KV_ARRET("\nErreur : la dimension devrait etre 3 !\n"
             << " Loi_newton3D::Calcul_dsigma_deps\n");
  KV_VERIF(en_base_orthonormee || ex.gijHH_tdt != nullptr,
           "\nErreur : la metrique a t+dt manque pour un calcul en base naturelle !\n"
               << " Loi_newton3D::Calcul_dsigma_deps\n");
  Mise_a_jour_parametres();
  // g^ij: the identity in an orthonormal frame, else the natural basis's (the covariant
  // components of the rate are raised by it, as on the element's path)
  double g[9], D[9], Db[9], S[9];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      g[3 * i + j] = en_base_orthonormee ? (i == j ? 1. : 0.) : (*ex.gijHH_tdt)(i + 1, j + 1);
      D[3 * i + j] = DepsBB(i + 1, j + 1);
    }
  // Db = D_bar_i^j, the deviator of the mixed rate, and S = facteur Db
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      double x = 0.;
      for (int k = 0; k < 3; ++k) x += D[3 * i + k] * g[3 * k + j];
      Db[3 * i + j] = x;
    }
  const double tr = Db[0] + Db[4] + Db[8];
  for (int i = 0; i < 3; ++i) Db[4 * i] -= tr / 3.;
  double II = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) II += Db[3 * i + j] * Db[3 * j + i];
  const bool puissance = !simple && II > ConstMath::trespetit;
  double facteur = mu;
  if (!simple && II >= ConstMath::trespetit)
    facteur *= std::pow(Deps0 + II, 0.5 * xn);
  for (int k = 0; k < 9; ++k) S[k] = facteur * Db[k];
  // sigma^ij = g^ik S_k^j
  double sig[9];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      double x = 0.;
      for (int k = 0; k < 3; ++k) x += g[3 * i + k] * S[3 * k + j];
      sig[3 * i + j] = x;
    }
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j)
      sigHH_tdt.Coor(i, j) = 0.5 * (sig[3 * (i - 1) + j - 1] + sig[3 * (j - 1) + i - 1]);
  // the tangent: a unit symmetric variation of eps_kl varies the rate by 1/dt and, in the
  // natural basis, the metric by 2 (g^ij then by -g^im 2 d eps_mn g^nj); the power law adds
  // the variation of its factor, a (D_bar : d D_bar) D_bar
  const double unsurdt = Inverse_dt();
  const double b = puissance ? mu * std::pow(Deps0 + II, 0.5 * xn) : mu;
  const double a = puissance ? mu * xn * std::pow(Deps0 + II, 0.5 * xn - 1.) : 0.;
  for (int k = 0; k < 3; ++k)
    for (int l = 0; l <= k; ++l)
    {
      double de[9], dg[9], t[9], dS[9];
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          de[3 * i + j] = 0.5 * (((i == k && j == l) ? 1. : 0.) + ((i == l && j == k) ? 1. : 0.));
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
          double x = 0.;
          if (!en_base_orthonormee)
            for (int m = 0; m < 3; ++m)
              for (int n = 0; n < 3; ++n) x -= 2. * g[3 * i + m] * de[3 * m + n] * g[3 * n + j];
          dg[3 * i + j] = x;
        }
      // t = d(D_i^j) = (1/dt) d eps_im g^mj + D_im dg^mj, then its deviator
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
          double x = 0.;
          for (int m = 0; m < 3; ++m) x += unsurdt * de[3 * i + m] * g[3 * m + j] + D[3 * i + m] * dg[3 * m + j];
          t[3 * i + j] = x;
        }
      const double trt = t[0] + t[4] + t[8];
      for (int i = 0; i < 3; ++i) t[4 * i] -= trt / 3.;
      double tD = 0.;
      if (puissance)
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) tD += t[3 * i + j] * Db[3 * j + i];
      for (int m = 0; m < 9; ++m) dS[m] = a * tD * Db[m] + b * t[m];
      // d sigma^ij = dg^im S_m^j + g^im dS_m^j
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j <= i; ++j)
        {
          double x = 0., y = 0.;
          for (int m = 0; m < 3; ++m)
          {
            x += dg[3 * i + m] * S[3 * m + j] + g[3 * i + m] * dS[3 * m + j];
            y += dg[3 * j + m] * S[3 * m + i] + g[3 * j + m] * dS[3 * m + i];
          }
          const double v = 0.5 * (x + y);
          d_sigma_deps.Change(i + 1, j + 1, k + 1, l + 1, v);
          d_sigma_deps.Change(j + 1, i + 1, k + 1, l + 1, v);
          d_sigma_deps.Change(i + 1, j + 1, l + 1, k + 1, v);
          d_sigma_deps.Change(j + 1, i + 1, l + 1, k + 1, v);
        }
    }
  Energie(sigHH_tdt, DepsBB, energ, energ_t);
}
