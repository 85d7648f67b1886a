/*
 * Forms the mixed strain of a 3D point and reduces it to the scalars Ieps, II and V, with their
 * variations on request. Both entry points run the same sequence: contract the covariant strain
 * with the contravariant metric, store the result in epsBH, split off the deviator, then take the
 * volume ratio. The variation form reuses the strain and deviator of the point for its
 * derivatives, so these must be computed before its loop. Both hand back the tensor IdBH3().
 */
#include "laws/hyperelastic_invariants/Hyper3DN.h"

#include "frame/ConstMath.h"
#include "geometry/Vecteur.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// a(i,k) b(k,j) summed over k, indices from 1, into r (row-major, from 0).
template <class A, class B>
void Produit3DN(const A& a, const B& b, double r[3][3], double facteur_a = 1.)
{
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      r[i - 1][j - 1] = facteur_a * (a(i, 1) * b(1, j) + a(i, 2) * b(2, j) + a(i, 3) * b(3, j));
}

// Ieps and II of the mixed strain e.
void InvariantsDe3DN(const double e[3][3], double& Ieps, double& II, double dev[3][3])
{
  Ieps = e[0][0] + e[1][1] + e[2][2];
  // A third of the trace leaves the diagonal, so dev has zero trace. For e = diag(3, 0, 0): Ieps =
  // 3, dev = diag(2, -1, -1) and II = (4 + 1 + 1) / 2 = 3.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) dev[i][j] = e[i][j] - (i == j ? Ieps / 3. : 0.);
  double t = 0.;
  // Mixed components need not be symmetric, hence dev[i][k] * dev[k][i] and not a sum of squares.
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) t += dev[i][k] * dev[k][i];
  II = 0.5 * t;
}

}  // namespace

Hyper3DN::Hyper3DN() : HyperDN3(RIEN_COMP, RIEN_CATEGORIE_LOI_COMP, 3) {}

Hyper3DN::Hyper3DN(Enum_comp id_compor, Enum_categorie_loi_comp id_categorie) : HyperDN3(id_compor, id_categorie, 3) {}

Hyper3DN::Hyper3DN(const std::string& nom, Enum_categorie_loi_comp id_categorie) : HyperDN3(nom, id_categorie, 3) {}

double Hyper3DN::HsurH0(SaveResul*) const { return ConstMath::tresgrand; }

const Tenseur3BH& Hyper3DN::Invariants(TenseurBB& epsBB, TenseurBB&, TenseurHH& gijHH, double& jacobien_0,
                                       double& jacobien, double& Ieps, double& V, double& II, Tenseur3BH& epsBH)
{
  double e[3][3], dev[3][3];
  Produit3DN(epsBB, gijHH, e);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) epsBH.Coor(i + 1, j + 1) = e[i][j];
  InvariantsDe3DN(e, Ieps, II, dev);
  V = jacobien / jacobien_0;
  return IdBH3();
}

const Tenseur3BH& Hyper3DN::Invariants_et_var(TenseurBB& epsBB, TenseurBB&, Tableau<TenseurBB*>& d_epsBB,
                                              TenseurHH& gijHH, Tableau<TenseurHH*>& d_gijHH, double& jacobien_0,
                                              double& jacobien, Vecteur& d_jacobien, double& Ieps,
                                              Tableau<double>& dIeps, double& V, Tableau<double>& dV, double& II,
                                              Tableau<double>& dII, Tenseur3BH& epsBH, Tableau<Tenseur3BH>& d_epsBH)
{
  double e[3][3], dev[3][3];
  Produit3DN(epsBB, gijHH, e);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) epsBH.Coor(i + 1, j + 1) = e[i][j];
  InvariantsDe3DN(e, Ieps, II, dev);
  V = jacobien / jacobien_0;
  // The size of d_epsBH sets the number of variations; the other tables must hold at least as many
  // entries.
  for (int r = 1; r <= d_epsBH.Taille(); ++r)
  {
    double de[3][3], t[3][3];
    Produit3DN(*d_epsBB(r), gijHH, de);
    Produit3DN(epsBB, *d_gijHH(r), t);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
      {
        // The strain and the metric both vary, so the two products must be added before the trace
        // is taken below.
        de[i][j] += t[i][j];
        d_epsBH(r).Coor(i + 1, j + 1) = de[i][j];
      }
    const double di = de[0][0] + de[1][1] + de[2][2];
    double s = 0.;
    // The factor 1/2 of II disappears here because the two terms of its product rule have the same
    // trace.
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 3; ++k) s += dev[i][k] * (de[k][i] - (k == i ? di / 3. : 0.));
    dIeps(r) = di;
    dII(r) = s;
    // jacobien_0 belongs to the reference state and has no variation; it must not be zero.
    dV(r) = d_jacobien(r) / jacobien_0;
  }
  return IdBH3();
}
