// Plane-stress wrapper: the 3D picture of a membrane point. The element's two base
// vectors, plus the unit normal stretched by h/h0; the element's strains, plus the
// thickness strain that follows from h/h0; the PERTURBATION update of h/h0 from the volume
// change; the strain invariants and cumulated strains kept in the record.

#include <cmath>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Verif.h"
#include "laws/plane_stress_wrappers/DefTransverse.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanes.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BH.h"

namespace {

// c = a x b, on raw components (vectors of dimension 3, no temporary allocated).
void ProdVec_cp(const CoordonneeB& a, const CoordonneeB& b, double c[3])
{
  c[0] = a(2) * b(3) - a(3) * b(2);
  c[1] = a(3) * b(1) - a(1) * b(3);
  c[2] = a(1) * b(2) - a(2) * b(1);
}

// Third vectors of one time: the unit normal of the first two (norm of the cross product
// returned, the cross product itself in v), the contravariant one with the same
// components.
double Normale_passage_cp(BaseB& gB, BaseH& gH, double v[3])
{
  ProdVec_cp(gB(1), gB(2), v);
  const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  KV_VERIF(n > ConstMath::trespetit, "\n erreur, division par zero ");
  CoordonneeB& b3 = gB.CoordoB(3);
  CoordonneeH& h3 = gH.CoordoH(3);
  for (int i = 1; i <= 3; ++i) b3(i) = h3(i) = v[i - 1] / n;
  return n;
}
double Normale_passage_cp(BaseB& gB, BaseH& gH)
{
  double v[3];
  return Normale_passage_cp(gB, gH, v);
}

// 2x2 block of a 2D tensor into a 3D one, other components zero.
void Bloc_2D_cp(Tenseur3BB& c, const TenseurBB& a)
{
  c.Inita(0.);
  c.Coor(1, 1) = a(1, 1);
  c.Coor(2, 2) = a(2, 2);
  c.Coor(1, 2) = a(1, 2);
}

}  // namespace

// ------------------------------------------------------------------ metric

const Met_abstraite::Expli_t_tdt& LoiContraintesPlanes::Passage_metrique_ordre2_vers_3(
    const Met_abstraite::Expli_t_tdt& ex)
{
  if (ex.gradVmoyBB_t != nullptr) expli_3D->gradVmoyBB_t = gradVmoyBB_t_3D_P = &gradVmoyBB_t_3D;
  if (ex.gradVmoyBB_tdt != nullptr) expli_3D->gradVmoyBB_tdt = gradVmoyBB_tdt_3D_P = &gradVmoyBB_tdt_3D;
  if (ex.gradVBB_tdt != nullptr) expli_3D->gradVBB_tdt = gradVBB_tdt_3D_P = &gradVBB_tdt_3D;
  impli_3D->gradVmoyBB_t = umat_cont_3D->gradVmoyBB_t = gradVmoyBB_t_3D_P;
  impli_3D->gradVmoyBB_tdt = umat_cont_3D->gradVmoyBB_tdt = gradVmoyBB_tdt_3D_P;
  impli_3D->gradVBB_tdt = umat_cont_3D->gradVBB_tdt = gradVBB_tdt_3D_P;
  if (ex.d_gijBB_tdt != nullptr && d_gijBB_tdt_3D.Taille() != ex.d_gijBB_tdt->Taille())
    Dimensionne(d_gijBB_tdt_3D, d_gijBB_tdt_3D_P, ex.d_gijBB_tdt->Taille());
  expli_3D->Passage_de_Ordre2_vers_Ordre3(ex, true, 0);
  Normale_passage_cp(giB_0_3D, giH_0_3D);
  Normale_passage_cp(giB_t_3D, giH_t_3D);
  Normale_passage_cp(giB_tdt_3D, giH_tdt_3D);
  normale_B = giB_tdt_3D(3);
  gijBB_0_3D.Coor(3, 3) = gijHH_0_3D.Coor(3, 3) = 1.;
  gijBB_t_3D.Coor(3, 3) = gijHH_t_3D.Coor(3, 3) = 1.;
  gijBB_tdt_3D.Coor(3, 3) = gijHH_tdt_3D.Coor(3, 3) = 1.;
  jacobien_t_2D = (ex.jacobien_t != nullptr) ? *ex.jacobien_t : jacobien_0_3D;
  jacobien_t_3D = jacobien_t_2D;  // times h/h0 at t with the strains
  return *expli_3D;
}

const Met_abstraite::Umat_cont& LoiContraintesPlanes::Passage_metrique_ordre2_vers_3(
    const Met_abstraite::Umat_cont& ex)
{
  if (ex.gradVmoyBB_t != nullptr) umat_cont_3D->gradVmoyBB_t = gradVmoyBB_t_3D_P = &gradVmoyBB_t_3D;
  if (ex.gradVmoyBB_tdt != nullptr) umat_cont_3D->gradVmoyBB_tdt = gradVmoyBB_tdt_3D_P = &gradVmoyBB_tdt_3D;
  if (ex.gradVBB_tdt != nullptr) umat_cont_3D->gradVBB_tdt = gradVBB_tdt_3D_P = &gradVBB_tdt_3D;
  impli_3D->gradVmoyBB_t = expli_3D->gradVmoyBB_t = gradVmoyBB_t_3D_P;
  impli_3D->gradVmoyBB_tdt = expli_3D->gradVmoyBB_tdt = gradVmoyBB_tdt_3D_P;
  impli_3D->gradVBB_tdt = expli_3D->gradVBB_tdt = gradVBB_tdt_3D_P;
  umat_cont_3D->Passage_de_Ordre2_vers_Ordre3(ex, true, 0);
  Normale_passage_cp(giB_0_3D, giH_0_3D);
  Normale_passage_cp(giB_t_3D, giH_t_3D);
  Normale_passage_cp(giB_tdt_3D, giH_tdt_3D);
  normale_B = giB_tdt_3D(3);
  gijBB_0_3D.Coor(3, 3) = gijHH_0_3D.Coor(3, 3) = 1.;
  gijBB_t_3D.Coor(3, 3) = gijHH_t_3D.Coor(3, 3) = 1.;
  gijBB_tdt_3D.Coor(3, 3) = gijHH_tdt_3D.Coor(3, 3) = 1.;
  jacobien_t_2D = (ex.jacobien_t != nullptr) ? *ex.jacobien_t : jacobien_0_3D;
  jacobien_t_3D = jacobien_t_2D;  // times h/h0 at t with the strains
  return *umat_cont_3D;
}

namespace {

// An optional table of variations of the 3D record: created (owned) with n entries when
// absent, and the storage resized; its entries point into the storage.
template <class S>
void Table_optionnelle_cp(Tableau<TenseurBB*>*& ptr, Tableau<S>& stock, int n)
{
  if (ptr == nullptr)
    ptr = new Tableau<TenseurBB*>(n);
  else if (ptr->Taille() != n)
    ptr->Change_taille(n);
  if (stock.Taille() != n) stock.Change_taille(n);
  for (int i = 1; i <= n; ++i) (*ptr)(i) = &stock(i);
}

}  // namespace

const Met_abstraite::Impli& LoiContraintesPlanes::Passage_metrique_ordre2_vers_3(const Met_abstraite::Impli& ex)
{
  if (ex.gradVmoyBB_t != nullptr) impli_3D->gradVmoyBB_t = gradVmoyBB_t_3D_P = &gradVmoyBB_t_3D;
  if (ex.gradVmoyBB_tdt != nullptr) impli_3D->gradVmoyBB_tdt = gradVmoyBB_tdt_3D_P = &gradVmoyBB_tdt_3D;
  if (ex.gradVBB_tdt != nullptr) impli_3D->gradVBB_tdt = gradVBB_tdt_3D_P = &gradVBB_tdt_3D;
  expli_3D->gradVmoyBB_t = umat_cont_3D->gradVmoyBB_t = gradVmoyBB_t_3D_P;
  expli_3D->gradVmoyBB_tdt = umat_cont_3D->gradVmoyBB_tdt = gradVmoyBB_tdt_3D_P;
  expli_3D->gradVBB_tdt = umat_cont_3D->gradVBB_tdt = gradVBB_tdt_3D_P;
  if (ex.d_gradVmoyBB_t != nullptr)
  {
    Table_optionnelle_cp(d_gradVmoyBB_t_3D_P, d_gradVmoyBB_t_3D, ex.d_gradVmoyBB_t->Taille());
    impli_3D->d_gradVmoyBB_t = d_gradVmoyBB_t_3D_P;
  }
  if (ex.d_gradVmoyBB_tdt != nullptr)
  {
    Table_optionnelle_cp(d_gradVmoyBB_tdt_3D_P, d_gradVmoyBB_tdt_3D, ex.d_gradVmoyBB_tdt->Taille());
    impli_3D->d_gradVmoyBB_tdt = d_gradVmoyBB_tdt_3D_P;
  }
  if (ex.d_gradVBB_t != nullptr)
  {
    Table_optionnelle_cp(d_gradVBB_t_3D_P, d_gradVBB_t_3D, ex.d_gradVBB_t->Taille());
    impli_3D->d_gradVBB_t = d_gradVBB_t_3D_P;
  }
  if (ex.d_gradVBB_tdt != nullptr)
  {
    Table_optionnelle_cp(d_gradVBB_tdt_3D_P, d_gradVBB_tdt_3D, ex.d_gradVBB_tdt->Taille());
    impli_3D->d_gradVBB_tdt = d_gradVBB_tdt_3D_P;
  }
  if (ex.d_giB_tdt != nullptr && d_giB_tdt_3D.Taille() != ex.d_giB_tdt->Taille())
    d_giB_tdt_3D.Change_taille(ex.d_giB_tdt->Taille());
  if (ex.d_giH_tdt != nullptr && d_giH_tdt_3D.Taille() != ex.d_giH_tdt->Taille())
    d_giH_tdt_3D.Change_taille(ex.d_giH_tdt->Taille());
  if (ex.d_gijBB_tdt != nullptr && d_gijBB_tdt_3D.Taille() != ex.d_gijBB_tdt->Taille())
    Dimensionne(d_gijBB_tdt_3D, d_gijBB_tdt_3D_P, ex.d_gijBB_tdt->Taille());
  if (ex.d_gijHH_tdt != nullptr && d_gijHH_tdt_3D.Taille() != ex.d_gijHH_tdt->Taille())
    Dimensionne(d_gijHH_tdt_3D, d_gijHH_tdt_3D_P, ex.d_gijHH_tdt->Taille());
  if (ex.d_jacobien_tdt != nullptr && d_jacobien_tdt_3D.Taille() != ex.d_jacobien_tdt->Taille())
    d_jacobien_tdt_3D.Change_taille(ex.d_jacobien_tdt->Taille());
  if (ex.d2_gijBB_tdt != nullptr)
  {
    const int n1 = ex.d2_gijBB_tdt->Taille1(), n2 = ex.d2_gijBB_tdt->Taille2();
    const bool a_creer = (d2_gijBB_tdt_3D_P == nullptr);
    if (a_creer || d2_gijBB_tdt_3D.Taille1() != n1 || d2_gijBB_tdt_3D.Taille2() != n2)
    {
      if (a_creer)
        d2_gijBB_tdt_3D_P = new Tableau2<TenseurBB*>(n1, n2);
      else
        d2_gijBB_tdt_3D_P->Change_taille(n1, n2);
      d2_gijBB_tdt_3D.Change_taille(n1, n2);
      for (int i = 1; i <= n1; ++i)
        for (int j = 1; j <= n2; ++j) (*d2_gijBB_tdt_3D_P)(i, j) = &d2_gijBB_tdt_3D(i, j);
      impli_3D->d2_gijBB_tdt = d2_gijBB_tdt_3D_P;
    }
  }
  impli_3D->Passage_de_Ordre2_vers_Ordre3(ex, true, 0);
  Normale_passage_cp(giB_0_3D, giH_0_3D);
  Normale_passage_cp(giB_t_3D, giH_t_3D);
  // the variation of the unit normal is taken with the cross product itself, whose norm
  // is not 1 in general
  double v[3];
  const double norme = Normale_passage_cp(giB_tdt_3D, giH_tdt_3D, v);
  normale_B = giB_tdt_3D(3);
  gijBB_0_3D.Coor(3, 3) = gijHH_0_3D.Coor(3, 3) = 1.;
  gijBB_t_3D.Coor(3, 3) = gijHH_t_3D.Coor(3, 3) = 1.;
  gijBB_tdt_3D.Coor(3, 3) = gijHH_tdt_3D.Coor(3, 3) = 1.;
  jacobien_t_2D = (ex.jacobien_t != nullptr) ? *ex.jacobien_t : jacobien_0_3D;
  jacobien_t_3D = jacobien_t_2D;  // times h/h0 at t with the strains
  const int n = (ex.d_giB_tdt != nullptr) ? ex.d_giB_tdt->Taille() : 0;
  const int nH = (ex.d_giH_tdt != nullptr) ? ex.d_giH_tdt->Taille() : 0;
  KV_VERIF(n == nH, "\n **** sans doute une erreur: (ex.d_giB_tdt->Taille() "
                        << n << " != ex.d_giH_tdt->Taille()) " << nH
                        << "\n LoiContraintesPlanes::Passage_metrique_ordre2_vers_3(const Met_abstraite::Impli& ex");
  for (int i = 1; i <= n; ++i)
  {
    BaseB& dgB = d_giB_tdt_3D(i);
    double a[3], b[3];
    ProdVec_cp(dgB(1), giB_tdt_3D(2), a);
    ProdVec_cp(giB_tdt_3D(1), dgB(2), b);
    // d(v/|v|) = dv/|v| - v (v.dv)/|v|^3
    const double vdv = v[0] * (a[0] + b[0]) + v[1] * (a[1] + b[1]) + v[2] * (a[2] + b[2]);
    CoordonneeB& d3 = dgB.CoordoB(3);
    for (int k = 1; k <= 3; ++k) d3(k) = (a[k - 1] + b[k - 1]) / norme - v[k - 1] * vdv / (norme * norme * norme);
  }
  return *impli_3D;
}

// ------------------------------------------------------------------ h/h0 on the metric

void LoiContraintesPlanes::Prise_en_compte_h_sur_metrique()
{
  SaveResul_LoiContraintesPlanes& save = Save_en_cours();
  if (save.h_tsurh0 == 0.)
  {
    save.h_tsurh0 = 1.;
    save.hsurh0 = 1.;
  }
  if (save.hsurh0 == 0.) save.hsurh0 = save.h_tsurh0;
  const double h_t = save.h_tsurh0, h = save.hsurh0;
  giB_t_3D.CoordoB(3) *= h_t;
  giH_t_3D.CoordoH(3) /= h_t;
  giB_tdt_3D.CoordoB(3) *= h;
  giH_tdt_3D.CoordoH(3) /= h;
  gijBB_t_3D.Coor(3, 3) = h_t * h_t;
  gijHH_t_3D.Coor(3, 3) = 1. / (h_t * h_t);
  gijBB_tdt_3D.Coor(3, 3) = h * h;
  gijHH_tdt_3D.Coor(3, 3) = 1. / (h * h);
}

void LoiContraintesPlanes::Prise_en_compte_h_et_variation_sur_metrique(const Met_abstraite::Impli& ex)
{
  SaveResul_LoiContraintesPlanes& save = Save_en_cours();
  const int n = (ex.d_giB_tdt != nullptr) ? ex.d_giB_tdt->Taille() : 0;
  if (save.d_hsurh0.Taille() != n) save.d_hsurh0.Change_taille(n);
  const bool premier = (save.h_tsurh0 == 0.);
  Prise_en_compte_h_sur_metrique();
  const double h = save.hsurh0;  // 1 on the first call, whose ratio does not vary
  for (int i = 1; i <= n; ++i)
  {
    const double dh = premier ? 0. : save.d_hsurh0(i);
    // g_3 = h n and g^3 = n / h: d g_3 = h dn + dh n, d g^3 = dn / h - dh n / h^2 (dn, the unit
    // normal's variation, lies in the plane)
    CoordonneeB& dg3 = d_giB_tdt_3D(i).CoordoB(3);
    CoordonneeH& dgH3 = d_giH_tdt_3D(i).CoordoH(3);
    for (int k = 1; k <= 3; ++k)
    {
      const double dn = dg3(k);
      dg3(k) = h * dn + dh * normale_B(k);
      dgH3(k) = dn / h - dh * normale_B(k) / (h * h);
    }
    d_gijBB_tdt_3D(i).Coor(3, 3) = 2. * dg3.ScalBB(giB_tdt_3D(3));
    const CoordonneeH& gH3 = giH_tdt_3D(3);
    d_gijHH_tdt_3D(i).Coor(3, 3) = 2. * (dgH3(1) * gH3(1) + dgH3(2) * gH3(2) + dgH3(3) * gH3(3));
  }
}

// ------------------------------------------------------------------ strains

void LoiContraintesPlanes::Passage_deformation_volume_ordre2_vers_3(TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                                                                    const Tableau<TenseurBB*>* d_epsBB,
                                                                    TenseurBB& delta_epsBB, const double& jacobien_0,
                                                                    const double& jacobien_tdt,
                                                                    const Vecteur* d_jacobien_tdt)
{
  SaveResul_LoiContraintesPlanes& save = Save_en_cours();
  Bloc_2D_cp(Deps_BB_3D, DepsBB);
  Bloc_2D_cp(eps_BB_3D, epsBB_tdt);
  Bloc_2D_cp(delta_eps_BB_3D, delta_epsBB);
  if (d_epsBB != nullptr)
  {
    const int n = d_epsBB->Taille();
    if (d_eps_BB_3D.Taille() != n) Dimensionne(d_eps_BB_3D, d_eps_BB_3D_P, n);
    for (int j = 1; j <= n; ++j) Bloc_2D_cp(d_eps_BB_3D(j), *(*d_epsBB)(j));
    if (save.d_hsurh0.Taille() != n) save.d_hsurh0.Change_taille(n);
  }
  jacobien_0_3D = jacobien_0;
  jacobien_tdt_2D = jacobien_tdt;
  const double h = save.hsurh0, h_t = save.h_tsurh0;
  jacobien_tdt_3D = h * jacobien_tdt_2D;
  jacobien_t_3D = h_t * jacobien_t_2D;  // the thickness at t enters the volume at t
  const DefTransverse::Famille f =
      DefTransverse::Famille_de(type_de_deformation, "\n LoiContraintesPlanes::Passage_deformation_volume_ordre2_vers_3 \n");
  eps_BB_3D.Coor(3, 3) = DefTransverse::Composante(f, h);
  delta_eps_BB_3D.Coor(3, 3) = DefTransverse::Increment(f, h, h_t);
  // the rate of the same increment (a direct call uses it as it is)
  Deps_BB_3D.Coor(3, 3) = delta_eps_BB_3D(3, 3) * DefTransverse::Inverse_pas_de_temps("");
  if (d_epsBB != nullptr)
  {
    const double fac = DefTransverse::Derivee(f, h);
    for (int l = 1; l <= d_eps_BB_3D.Taille(); ++l) d_eps_BB_3D(l).Coor(3, 3) = fac * save.d_hsurh0(l);
  }
  if (d_jacobien_tdt != nullptr)
  {
    const int n = d_jacobien_tdt->Taille();
    if (d_jacobien_tdt_3D.Taille() != n) d_jacobien_tdt_3D.Change_taille(n);
    for (int i = 1; i <= n; ++i)
      d_jacobien_tdt_3D(i) = h * (*d_jacobien_tdt)(i) + jacobien_tdt * (i <= save.d_hsurh0.Taille() ? save.d_hsurh0(i) : 0.);
  }
}

void LoiContraintesPlanes::Mise_a_jour_deformations_et_Jacobien_en_3D()
{
  const SaveResul_LoiContraintesPlanes& save = Save_en_cours();
  const double h = save.hsurh0, h_t = save.h_tsurh0;
  jacobien_tdt_3D = h * jacobien_tdt_2D;
  jacobien_t_3D = h_t * jacobien_t_2D;  // the thickness at t enters the volume at t
  const DefTransverse::Famille f = DefTransverse::Famille_de(
      type_de_deformation, "\n LoiContraintesPlanes::Mise_a_jour_deformations_et_Jacobien_en_3D \n");
  eps_BB_3D.Coor(3, 3) = DefTransverse::Composante(f, h);
  delta_eps_BB_3D.Coor(3, 3) = DefTransverse::Increment(f, h, h_t);
  Deps_BB_3D.Coor(3, 3) = delta_eps_BB_3D(3, 3) * DefTransverse::Inverse_pas_de_temps("");
}

// ------------------------------------------------------------------ PERTURBATION

double LoiContraintesPlanes::Trace_mixte_plan(const TenseurBB& eps, const TenseurHH& gHH)
{
  double tr = 0.;
  for (int a = 1; a <= 2; ++a)
    for (int b = 1; b <= 2; ++b) tr += eps(a, b) * gHH(b, a);
  return tr;
}

// The new ratio makes the 3D strain's trace in the wrapper's measure tr sigma / 3K, sigma the
// in-plane stress: the fixed point of a Hooke law on that measure is sigma33 = 0. Logarithmic:
// ln(h/h0) + ln(J/J0) = tr sigma / 3K; Almansi: 1/2 (1 - (h0/h)^2) + eps_a^a = tr sigma / 3K.
double LoiContraintesPlanes::Rapport_parVarVolume(double J0, double K, double J, double tr_sig, double tr_eps,
                                                  double& dh_dJ, double& dh_dsig, double& dh_deps) const
{
  if (DefTransverse::Famille_de(type_de_deformation, "\n LoiContraintesPlanes::Calcul_eps33_parVarVolume \n") ==
      DefTransverse::LOGARITHMIQUE)
  {
    const double c = std::exp(tr_sig / (3. * K));
    dh_dJ = -(J0 / (J * J)) * c;
    dh_dsig = (J0 / J) * c / (3. * K);
    dh_deps = 0.;
    return (J0 / J) * c;
  }
  const double q = 1. - 2. * (tr_sig / (3. * K) - tr_eps);
  dh_dJ = dh_dsig = dh_deps = 0.;
  if (!(q > 0.)) return maxi_hsurh0;  // no ratio gives that trace: the bound
  const double h = 1. / std::sqrt(q), h3 = h * h * h;
  dh_dsig = h3 / (3. * K);
  dh_deps = -h3;
  return h;
}

void LoiContraintesPlanes::Calcul_eps33_parVarVolume(double jacobien_0, double K, double jacobien_tdt,
                                                     const TenseurBH& sigBH, double tr_eps)
{
  double h = 1.;
  if (std::fabs(K) > 0.)
  {
    double dJ, dsig, deps;
    h = Rapport_parVarVolume(jacobien_0, K, jacobien_tdt, sigBH.Trace(), tr_eps, dJ, dsig, deps);
    Limitation_h(h);
  }
  Save_en_cours().hsurh0 = h;
}

void LoiContraintesPlanes::Calcul_d_eps33_parVarVolume(double J0, double K, double J, const TenseurHH& sigHH,
                                                       const Vecteur& dJ, const Tableau<TenseurHH*>& d_sigHH,
                                                       const Tableau<TenseurBB*>& dgBB, const TenseurBB& gBB,
                                                       const TenseurBB& epsBB, const Tableau<TenseurBB*>& d_epsBB,
                                                       const TenseurHH& gHH, const Tableau<TenseurHH*>* d_gHH)
{
  SaveResul_LoiContraintesPlanes& save = Save_en_cours();
  if (std::fabs(K) > 0.)
  {
    const Tenseur2BH sig(gBB * sigHH);
    double h_dJ, h_dsig, h_deps;
    double h = Rapport_parVarVolume(J0, K, J, sig.Trace(), Trace_mixte_plan(epsBB, gHH), h_dJ, h_dsig, h_deps);
    Limitation_h(h);
    save.hsurh0 = h;
    for (int i = 1; i <= save.d_hsurh0.Taille(); ++i)
    {
      Tenseur2BH dsig(gBB * (*d_sigHH(i)));
      const Tenseur2BH terme(*dgBB(i) * sigHH);
      dsig += terme;
      double d = h_dJ * dJ(i) + h_dsig * dsig.Trace();
      if (h_deps != 0.)
      {
        double deps = Trace_mixte_plan(*d_epsBB(i), gHH);
        if (d_gHH != nullptr) deps += Trace_mixte_plan(epsBB, *(*d_gHH)(i));
        d += h_deps * deps;
      }
      save.d_hsurh0(i) = d;
    }
  }
  else
  {
    save.hsurh0 = 1.;
    save.d_hsurh0.Zero();
  }
}

// ------------------------------------------------------------------ invariants

void LoiContraintesPlanes::Calcul_invariants_et_def_cumul()
{
  SaveResul_LoiContraintesPlanes& save = Save_en_cours();
  // as at every point: the invariants mixed with the metric at t, the equivalent strains
  // (of the deviators) with that of t+dt
  const Tenseur3BH eps_t(eps_BB_3D * gijHH_t_3D);
  const Tenseur3BH D_t(Deps_BB_3D * gijHH_t_3D);
  save.invariants_deformation(1) = eps_t.Trace();
  save.invariants_deformation(2) = eps_t.II();
  save.invariants_deformation(3) = eps_t.Det();
  save.invariants_vitesse_de_deformation(1) = D_t.Trace();
  save.invariants_vitesse_de_deformation(2) = D_t.II();
  save.invariants_vitesse_de_deformation(3) = D_t.Det();
  const Tenseur3BH eps(eps_BB_3D * gijHH_tdt_3D);
  const Tenseur3BH delta(delta_eps_BB_3D * gijHH_tdt_3D);
  const double tr_delta = delta.Trace();
  const double q = 2. / 3. * ((delta && delta) - tr_delta * tr_delta / 3.);
  const double delta_equi = std::sqrt(q > 0. ? q : 0.);
  save.def_cumulees(1) = save.def_cumulees_t(1) + delta_equi;
  const double tr = eps.Trace();
  const double q_eps = 2. / 3. * ((eps && eps) - tr * tr / 3.);
  save.def_cumulees(2) = std::sqrt(q_eps > 0. ? q_eps : 0.);
  // the largest value reached, never a trial value left by an earlier call of the step
  save.def_cumulees(3) = (save.def_cumulees(2) > save.def_cumulees_t(3)) ? save.def_cumulees(2) : save.def_cumulees_t(3);
  save.def_cumulees(4) = delta_equi;
}
