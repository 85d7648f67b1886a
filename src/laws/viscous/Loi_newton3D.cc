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

void Loi_newton3D::Calcul_dsigma_deps(bool, TenseurHH&, TenseurBB& DepsBB, TenseurBB& epsBB_tdt, TenseurBB&,
                                      double&, double&, TenseurHH& sigHH_tdt, TenseurHHHH& d_sigma_deps,
                                      EnergieMeca& energ, const EnergieMeca& energ_t, double&, double&,
                                      const Met_abstraite::Umat_cont&)
{
  newton3d::Liberation liberation;
  if (epsBB_tdt.Dimension() != 3)
    KV_ARRET("\nErreur : la dimension devrait etre 3 !\n"
             << " Loi_newton3D::Calcul_dsigma_deps\n");
  Mise_a_jour_parametres();
  // orthonormal frame: raising an index changes no component
  double Db[3][3], tr = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) Db[i][j] = DepsBB(i + 1, j + 1);
  tr = Db[0][0] + Db[1][1] + Db[2][2];
  for (int i = 0; i < 3; ++i) Db[i][i] -= tr / 3.;
  double II = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) II += Db[i][j] * Db[j][i];
  const bool puissance = !simple && II > ConstMath::trespetit;
  double facteur = mu;
  if (!simple && II >= ConstMath::trespetit)
    facteur *= std::pow(Deps0 + II, 0.5 * xn);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j) sigHH_tdt.Coor(i, j) = facteur * Db[i - 1][j - 1];
  // mu P with P the deviatoric projector over dt; the power law adds
  // mu (xn/2) (Deps0 + II)^(xn/2 - 1) D_bar (x) (P && D_bar + D_bar && P) = ... 2 D_bar (x) D_bar / dt
  const double unsurdt = Inverse_dt();
  const double b = puissance ? mu * std::pow(Deps0 + II, 0.5 * xn) : mu;
  const double a = puissance ? mu * xn * std::pow(Deps0 + II, 0.5 * xn - 1.) : 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l)
        {
          const double P = unsurdt * (0.5 * ((i == k && j == l ? 1. : 0.) + (i == l && j == k ? 1. : 0.)) -
                                      (i == j && k == l ? 1. / 3. : 0.));
          d_sigma_deps.Change(i + 1, j + 1, k + 1, l + 1, b * P + a * unsurdt * Db[i][j] * Db[k][l]);
        }
  Energie(sigHH_tdt, DepsBB, energ, energ_t);
}
