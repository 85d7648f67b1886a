// Uniaxial-stress wrapper built from a plane-stress wrapper (the criterion law computes a
// wrinkled membrane as uniaxial directions): the settings, the Newton and the 3D work
// state of the plane-stress wrapper, over this object's own storage.

#include "laws/plane_stress_wrappers/LoiContraintesPlanesDouble.h"

namespace {

template <class S, class P>
void Copie_table(const Tableau<S>& source, Tableau<S>& stock, Tableau<P*>& pointeurs)
{
  stock = source;
  pointeurs.Change_taille(stock.Taille());
  for (int i = 1; i <= stock.Taille(); ++i) pointeurs(i) = &stock(i);
}

}  // namespace

LoiContraintesPlanesDouble::LoiContraintesPlanesDouble(LoiContraintesPlanes& loi, bool calcul_3D_direction_quelconque)
  : Loi_comp_abstraite(LOI_CONTRAINTES_PLANES_DOUBLE, loi.Id_categorie(), 1),
    type_de_contrainte(loi.type_de_contrainte),
    fac_penal(loi.fac_penal),
    prec(loi.prec),
    loi_associee_CP2(loi.loi_associee_CP != nullptr ? loi.loi_associee_CP->Nouvelle_loi_identique() : nullptr),
    sortie_post(loi.sortie_post),
    calcul_en_3D_via_direction_quelconque(calcul_3D_direction_quelconque),
    algo_newton_equadiff(loi.algo_newton_equadiff),
    maxi_delta_var_eps_sur_iter_pour_Newton(loi.maxi_delta_var_eps_sur_iter_pour_Newton),
    mini_hsurh0(loi.mini_hsurh0),
    maxi_hsurh0(loi.maxi_hsurh0),
    mini_bsurb0(loi.mini_hsurh0),
    maxi_bsurb0(loi.maxi_hsurh0),
    giB_0_3D(loi.giB_0_3D),
    giB_t_3D(loi.giB_t_3D),
    giB_tdt_3D(loi.giB_tdt_3D),
    giH_0_3D(loi.giH_0_3D),
    giH_t_3D(loi.giH_t_3D),
    giH_tdt_3D(loi.giH_tdt_3D),
    gijBB_0_3D(loi.gijBB_0_3D),
    gijBB_t_3D(loi.gijBB_t_3D),
    gijBB_tdt_3D(loi.gijBB_tdt_3D),
    gijHH_0_3D(loi.gijHH_0_3D),
    gijHH_t_3D(loi.gijHH_t_3D),
    gijHH_tdt_3D(loi.gijHH_tdt_3D),
    gradVmoyBB_t_3D(loi.gradVmoyBB_t_3D),
    gradVmoyBB_tdt_3D(loi.gradVmoyBB_tdt_3D),
    gradVBB_tdt_3D(loi.gradVBB_tdt_3D),
    grad_t(loi.gradVmoyBB_t_3D_P != nullptr),
    grad_tdt(loi.gradVmoyBB_tdt_3D_P != nullptr),
    gradV_tdt(loi.gradVBB_tdt_3D_P != nullptr),
    jacobien_tdt_3D(loi.jacobien_tdt_3D),
    jacobien_t_3D(loi.jacobien_t_3D),
    jacobien_0_3D(loi.jacobien_0_3D),
    d_jacobien_tdt_3D(loi.d_jacobien_tdt_3D),
    d_giB_tdt_3D(loi.d_giB_tdt_3D),
    d_giH_tdt_3D(loi.d_giH_tdt_3D),
    sig_HH_t_3D(loi.sig_HH_t_3D),
    sig_HH_3D(loi.sig_HH_3D),
    Deps_BB_3D(loi.Deps_BB_3D),
    eps_BB_3D(loi.eps_BB_3D),
    delta_eps_BB_3D(loi.delta_eps_BB_3D),
    d_sigma_deps_3D(loi.d_sigma_deps_3D),
    pt_integ_3D(loi.pt_integ_3D)
{
  Copie_table(loi.d_gijBB_tdt_3D, d_gijBB_tdt_3D, d_gijBB_tdt_3D_P);
  Copie_table(loi.d_gijHH_tdt_3D, d_gijHH_tdt_3D, d_gijHH_tdt_3D_P);
  Copie_table(loi.d_eps_BB_3D, d_eps_BB_3D, d_eps_BB_3D_P);
  Copie_table(loi.d_sig_HH_3D, d_sig_HH_3D, d_sig_HH_3D_P);
  avec_d2 = loi.d2_gijBB_tdt_3D_P != nullptr;
  if (avec_d2)
  {
    d2_gijBB_tdt_3D = loi.d2_gijBB_tdt_3D;
    const int n1 = d2_gijBB_tdt_3D.Taille1(), n2 = d2_gijBB_tdt_3D.Taille2();
    d2_gijBB_tdt_3D_P.Change_taille(n1, n2);
    for (int i = 1; i <= n1; ++i)
      for (int j = 1; j <= n2; ++j) d2_gijBB_tdt_3D_P(i, j) = &d2_gijBB_tdt_3D(i, j);
  }
  const Tableau<TenseurBB*>* source_P[4] = {loi.d_gradVmoyBB_t_3D_P, loi.d_gradVmoyBB_tdt_3D_P, loi.d_gradVBB_t_3D_P,
                                            loi.d_gradVBB_tdt_3D_P};
  const Tableau<Tenseur_ns3BB>* source[4] = {&loi.d_gradVmoyBB_t_3D, &loi.d_gradVmoyBB_tdt_3D, &loi.d_gradVBB_t_3D,
                                             &loi.d_gradVBB_tdt_3D};
  Tableau<Tenseur_ns3BB>* stock[4] = {&d_gradVmoyBB_t_3D, &d_gradVmoyBB_tdt_3D, &d_gradVBB_t_3D, &d_gradVBB_tdt_3D};
  Tableau<TenseurBB*>* pointeurs[4] = {&d_gradVmoyBB_t_3D_P, &d_gradVmoyBB_tdt_3D_P, &d_gradVBB_t_3D_P,
                                       &d_gradVBB_tdt_3D_P};
  for (int g = 0; g < 4; ++g)
  {
    avec_d_grad[g] = source_P[g] != nullptr;
    if (avec_d_grad[g])
      Copie_table(*source[g], *stock[g], *pointeurs[g]);
  }
  Relie_metriques();
}
