// Stress update, variations and fourth-order tangent of the 3D orthotropic hypoelastic
// law, on plain 3 x 3 arrays: nothing is allocated per point.

#include <cmath>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "laws/orthotropic/Hypo_ortho3D_entrainee.h"
#include "laws/orthotropic/MatricesOrtho.h"
#include "laws/orthotropic/ModulesOrtho.h"
#include "nodes/DdlElement.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre4/TenseurQ.h"

namespace {

using M3h = double[3][3];

// Variation of the mixed carried stress of t for a metric variation (dg_B, dg_H), by the
// objective rule.
void Variation_transport_hypo(int type_derivee, const M3h& sigt_B, const M3h& sigt_H, const M3h& dg_B,
                              const M3h& dg_H, M3h& ds)
{
  // Both rules keep components of the stress of t fixed and let the metric at t+dt move. t1 varies
  // s_i^j = sig_t_ik g^kj (covariant components kept, Rivlin), t2 varies g_ik sig_t^kj
  // (contravariant components kept, Oldroyd), and Jaumann is their mean. The first index is the
  // lower one, the second the upper one, as in s_mixte.
  double t1[3][3], t2[3][3];
  MatricesOrtho::Prod(sigt_B, dg_H, t1);
  MatricesOrtho::Prod(dg_B, sigt_H, t2);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      ds[i][j] = (type_derivee == 0) ? t1[i][j] : (type_derivee == 1) ? t2[i][j] : 0.5 * (t1[i][j] + t2[i][j]);
}

}  // namespace

// The metric quantities of a computation.
struct Hypo_ortho3D_entrainee::Entrees
{
  // These are borrowed pointers to the caller's arguments, used during one call of Mise_a_jour.
  // The callers fill the structure by position, so a change in the order of the fields must be
  // repeated in the three initialisers.
  const TenseurHH* sigHH_t;
  // Read only when the stress of t is transported; it may be null when sans_transport is true.
  const TenseurBB* gijBB_t;
  const TenseurBB* epsBB;
  const TenseurBB* delta_epsBB;
  const TenseurBB* gijBB;
  const TenseurHH* gijHH;
  const BaseH* giH_0;
  const BaseB* giB_0;
  // The Jacobians may be null when they come from the Umat record; the volume change is then taken
  // as zero.
  const double* jacobien_0;
  const double* jacobien_tdt;
  bool sans_transport;  // the stress of t enters as it is
  // Each caller sets one of these three records and leaves the other two null. A non-null umat
  // also selects the user-material form of the printouts.
  const Met_abstraite::Impli* impli;
  const Met_abstraite::Expli_t_tdt* expli;
  const Met_abstraite::Umat_cont* umat;
};

// The stress of t carried to t+dt by type_derivee (s_mixte, s_HH), the frame carried,
// the strain increment in the frame, the moduli at the point, the frame increment, the
// stress in the natural basis by cas_calcul (sig_nat, sig_mixte), the energy and the moduli.
void Hypo_ortho3D_entrainee::Mise_a_jour(const Entrees& e, TenseurHH& sigHH_tdt, EnergieMeca& energ,
                                         const EnergieMeca& energ_t, double& module_compressibilite,
                                         double& module_cisaillement, const char* calcul, const char* calcul_cas)
{
  // The point's record must be the current one before any computation starts: it holds the frame
  // that is carried and receives the post-processing values. The cast gives null for a record of
  // another law as well as for a missing one.
  auto* save = dynamic_cast<SaveResulHypo_ortho3D_entrainee*>(saveResul_en_cours);
  KV_VERIF(save != nullptr, "\n *** erreur, le point n'a pas d'enregistrement de la loi orthotrope "
                                << "\n" << calcul);
  MatricesOrtho::Lit_HH(*e.gijHH, g_H);
  MatricesOrtho::Lit_BB(*e.gijBB, g_B);
  MatricesOrtho::Lit_HH(*e.sigHH_t, sigt_H);
  MatricesOrtho::Lit_BB(*e.delta_epsBB, Deps_B);
  // carried stress of t
  if (e.sans_transport)
  {
    // The components are taken over unchanged, so no metric of t is needed. sigt_B is cleared
    // because the scratch would otherwise still hold the covariant stress of the point computed
    // before.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
      {
        s_HH[i][j] = sigt_H[i][j];
        sigt_B[i][j] = 0.;
      }
    // Lowers the first index with the metric at t+dt, so that s_mixte and s_HH describe the same
    // tensor as they do after a transport.
    MatricesOrtho::Prod(g_B, s_HH, s_mixte);
  }
  else
  {
    double g_Bt[3][3];
    MatricesOrtho::Lit_BB(*e.gijBB_t, g_Bt);
    // The indices are lowered with the metric of t, the one sigt_H belongs to; the metric at t+dt
    // enters only in the two products below. Example with diagonal metrics, g_11 going from 1 to
    // 1.21 and sig_t^11 = 100: t1 gives 100/1.21 = 82.6, t2 gives 121, and Jaumann gives 101.8.
    MatricesOrtho::Prod3(g_Bt, sigt_H, g_Bt, sigt_B);
    double t1[3][3], t2[3][3];
    MatricesOrtho::Prod(sigt_B, g_H, t1);
    MatricesOrtho::Prod(g_B, sigt_H, t2);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        s_mixte[i][j] = (type_derivee == 0)   ? t1[i][j]
                        : (type_derivee == 1) ? t2[i][j]
                        : (type_derivee == -1) ? 0.5 * (t1[i][j] + t2[i][j])
                                               : 0.;
    // Under Oldroyd the contravariant components are those of t, so they are copied rather than
    // lowered and raised again. The other rules raise the first index of s_mixte: in the example
    // above s^11 becomes 68.3 for Rivlin and 84.2 for Jaumann.
    if (type_derivee == 1)
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) s_HH[i][j] = sigt_H[i][j];
    else
      MatricesOrtho::Prod(g_H, s_mixte, s_HH);
  }
  // Must come before any VersRepere, VersNaturel, Beta or Gamma, since these use the matrices of
  // the current point. The callers read the same matrices again for their tangents after this
  // method returns.
  transport.Calcul(save->repere, type_transport, e.giH_0, e.giB_0, *e.gijBB, *e.gijHH, save->repere.Op_Htdt(),
                   *this, calcul);
  // The change of basis works on contravariant components, so both indices of the strain increment
  // are raised with the metric at t+dt first.
  MatricesOrtho::Prod3(g_H, Deps_B, g_H, Deps_nat);
  transport.VersRepere(Deps_nat, Deps_p);
  const ModulesOrtho::Metrique metrique{e.impli, e.expli, e.umat};
  const int niveau = Permet_affichage();
  const bool umat = (e.umat != nullptr);
  if (niveau > 5)
  {
    // the user-material form starts from the initial frame, the others from the carried one
    transport.Affiche(std::cout, save->repere, e.giH_0, metrique.GiB_tdt(), umat ? metrique.GiH_tdt() : nullptr,
                      umat && type_transport == 0, !umat);
    transport.Affiche_deformation(
        std::cout,
        {"\n delta_eps_BB en g^i: ", umat ? "\n delta_eps en absolu :" : nullptr, nullptr, "\n delta_eps_p_HH: ",
         nullptr},
        Deps_B, Deps_nat, Deps_p, g_B, g_H, metrique.GiH_tdt());
  }
  // From here on the moduli are read from p_pt and rig, not from para, because a parameter may be
  // given by a function. The callers' tangents use these same values.
  ModulesOrtho::Au_point_3D(*this, {nb_para, para, fct_para, para_constants, false}, metrique, inv_loi, p_pt, rig,
                            calcul);
  // The shear moduli are passed as a pointer to G12, so iG12, iG13 and iG23 must stay consecutive
  // and in this order in Parametre. For example G12 = 1000 and Deps'^12 = 0.001 give Dsig'^12 = 2.
  MatricesOrtho::Loi_repere(rig, p_pt + iG12, Deps_p, Dsig_p);
  if (sortie_post)
  {
    // The local tensors must exist before they are dereferenced. The lower triangle is enough as
    // they are symmetric, and the indices shift from 0-based arrays to 1-based tensors.
    save->Cree_locaux();
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j <= i; ++j)
      {
        save->delta_eps_loc_HH->Coor(i + 1, j + 1) = Deps_p[i][j];
        save->delta_sig_loc_HH->Coor(i + 1, j + 1) = Dsig_p[i][j];
      }
    for (int p = 0; p < nb_para; ++p) (*save->para_loi)(p + 1) = p_pt[p];
  }
  transport.VersNaturel(Dsig_p, Dsig_nat);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) sig_nat[i][j] = Dsig_nat[i][j] + s_HH[i][j];
  // This is stored before cas_calcul is applied, so sig_loc_HH holds the complete stress even when
  // the law returns its deviatoric or spherical part.
  if (sortie_post)
  {
    double eps_B[3][3], eps_nat[3][3], eps_p[3][3], sig_p[3][3];
    MatricesOrtho::Lit_BB(*e.epsBB, eps_B);
    MatricesOrtho::Prod3(g_H, eps_B, g_H, eps_nat);
    transport.VersRepere(eps_nat, eps_p);
    transport.VersRepere(sig_nat, sig_p);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j <= i; ++j)
      {
        save->eps_loc_HH->Coor(i + 1, j + 1) = eps_p[i][j];
        save->sig_loc_HH->Coor(i + 1, j + 1) = sig_p[i][j];
      }
  }
  // Reduces sig_nat in place and fills sig_mixte, so the returned stress, the work and the trace
  // below all refer to the retained part.
  MatricesOrtho::Partie_retenue(cas_calcul, g_B, g_H, sig_nat, sig_mixte, calcul_cas);
  MatricesOrtho::Ecrit_HH(sig_nat, sigHH_tdt);
  // Contravariant stress against covariant strain needs no metric. The sum runs over the nine
  // components, so each shear pair counts twice.
  double w = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) w += sig_nat[i][j] * Deps_B[i][j];
  energ.Inita(0.);
  energ.ChangeEnergieElastique(energ_t.EnergieElastique() + 0.5 * w);
  const double* p = p_pt;
  if (cas_calcul == 1)
  {
    module_compressibilite = 0.;
  }
  else
  {
    // A missing Jacobian gives zero, which leads to the modulus computed from the compliance.
    // Otherwise the secant value is used: a volume ratio of 1.01 and a trace of 30 give
    // 10/0.00995, about 1005.
    const double log_var_vol =
        (e.jacobien_0 != nullptr && e.jacobien_tdt != nullptr) ? std::log(*e.jacobien_tdt / *e.jacobien_0) : 0.;
    const double trace = sig_mixte[0][0] + sig_mixte[1][1] + sig_mixte[2][2];
    if (log_var_vol > ConstMath::petit)
    {
      module_compressibilite = (trace / 3.) / log_var_vol;
    }
    else
    {
      // Row sums of the normal compliance, whose symmetry lets nu12/E1 serve rows 1 and 2, nu13/E1
      // rows 1 and 3, and nu23/E2 rows 2 and 3. In the isotropic case E = 210000, nu = 0.3, each
      // inverse is 525000 and the modulus is 3 x 525000/9 = 175000, which is E/(3(1-2nu)).
      const double s1 = 1. / p[iE1] - p[inu12] / p[iE1] - p[inu13] / p[iE1];
      const double s2 = 1. / p[iE2] - p[inu12] / p[iE1] - p[inu23] / p[iE2];
      const double s3 = 1. / p[iE3] - p[inu13] / p[iE1] - p[inu23] / p[iE2];
      module_compressibilite = (1. / s1 + 1. / s2 + 1. / s3) / 9.;
    }
  }
  // Twice the mean of the three shear moduli, so three values of 80000 give 160000. It is zero
  // when only the spherical part is kept.
  module_cisaillement = (cas_calcul == 2) ? 0. : (p[iG12] + p[iG13] + p[iG23]) * 2. / 3.;
  if (niveau > 4)
    std::cout << "\n module_compressibilite= " << module_compressibilite;
  if (niveau > 5)
  {
    std::cout << "\n cas_calcul= " << cas_calcul;
    std::cout << "\n delta_sig_ab_HH :";
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) std::cout << " " << Dsig_p[i][j];
    double v[3][3];
    if (umat && metrique.GiB_tdt() != nullptr && TransportRepere::Absolus(*metrique.GiB_tdt(), 3, v))
    {
      MatricesOrtho::Affiche(std::cout, "\n sig_ijHH :", sig_nat);
      MatricesOrtho::Affiche_absolu(std::cout, "\n sig en absolu :", sig_nat, v);
    }
    double eps_B[3][3];
    MatricesOrtho::Lit_BB(*e.epsBB, eps_B);
    MatricesOrtho::Affiche(std::cout, "\n epsBB=", eps_B);
    MatricesOrtho::Affiche(std::cout, " gijBB_tdt= ", g_B);
    MatricesOrtho::Affiche(std::cout, " gijHH_tdt= ", g_H);
    std::cout << "\n sighh=";
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) std::cout << " " << sig_nat[i][j];
    std::cout << " " << std::endl;
  }
}

void Hypo_ortho3D_entrainee::Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB&, DdlElement&, TenseurBB& gijBB_t,
                                            TenseurHH&, BaseB&, BaseH&, TenseurBB& epsBB_tdt,
                                            TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt,
                                            Tableau<TenseurBB*>&, double& jacobien_0, double& jacobien,
                                            TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                                            double& module_compressibilite, double& module_cisaillement,
                                            const Met_abstraite::Expli_t_tdt& ex)
{
  const char* calcul = " Hypo_ortho3D_entrainee::Calcul_SigmaHH\n";
  if (epsBB_tdt.Dimension() != 3)
    KV_ARRET("\nErreur : la dimension devrait etre 3 !\n" << calcul);
  const Entrees e{&sigHH_t,    &gijBB_t,  &epsBB_tdt, &delta_epsBB, &gijBB_tdt, &gijHH_tdt, ex.giH_0,
                  ex.giB_0,    &jacobien_0, &jacobien, false,        nullptr,    &ex,        nullptr};
  Mise_a_jour(e, sigHH_tdt, energ, energ_t, module_compressibilite, module_cisaillement, calcul,
              "\n Hypo_ortho3D_entrainee::Calcul_SigmaHH (.... ");
}

// Mise_a_jour runs first and leaves the carried stress, the increments, the stiffness and the
// frame matrices in the scratch members. The loop over the degrees of freedom differentiates that
// same chain step by step, so nothing may overwrite them in between.
void Hypo_ortho3D_entrainee::Calcul_DsigmaHH_tdt(
    TenseurHH& sigHH_t, TenseurBB&, DdlElement& tab_ddl, BaseB&, TenseurBB& gijBB_t, TenseurHH&, BaseB&,
    Tableau<BaseB>&, BaseH&, Tableau<BaseH>&, TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB,
    TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt,
    Tableau<TenseurHH*>& d_gijHH_tdt, double& jacobien_0, double& jacobien, Vecteur&, TenseurHH& sigHH_tdt,
    Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t, double& module_compressibilite,
    double& module_cisaillement, const Met_abstraite::Impli& ex)
{
  const char* calcul = " Hypo_ortho3D_entrainee::Calcul_DsigmaHH_tdt\n";
  if (epsBB_tdt.Dimension() != 3)
    KV_ARRET("\nErreur : la dimension devrait etre 3 !\n" << calcul);
  const int nbddl = d_gijBB_tdt.Taille();
  if (tab_ddl.NbDdl() != nbddl)
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n" << calcul);
  KV_VERIF(d_epsBB.Taille() >= nbddl && d_gijHH_tdt.Taille() >= nbddl && d_sigHH.Taille() >= nbddl,
           "\nErreur : les tableaux de variations sont plus courts que le nombre de ddl " << nbddl << "\n"
                                                                                          << calcul);
  const Entrees e{&sigHH_t,    &gijBB_t,  &epsBB_tdt, &delta_epsBB, &gijBB_tdt, &gijHH_tdt, ex.giH_0,
                  ex.giB_0,    &jacobien_0, &jacobien, false,        &ex,        nullptr,    nullptr};
  Mise_a_jour(e, sigHH_tdt, energ, energ_t, module_compressibilite, module_cisaillement, calcul,
              "\n Hypo_ortho3D_entrainee::Calcul_DsigmaHH_tdt (.... ");
  // Tested after the stress update, so sigHH_tdt is already written when the run stops, and a call
  // without degrees of freedom goes through with either transport.
  if (nbddl > 0 && type_transport != 0)
    KV_ARRET("\n **** cas en attente "
             << "\n Hypo_ortho3D_entrainee::Calcul_DsigmaHH_tdt (.... "
             << "\n");
  const M3& beta = transport.Beta();
  const M3& gamma = transport.Gamma();
  const int niveau_ddl = Permet_affichage();
  for (int r = 1; r <= nbddl; ++r)
  {
    double dg_B[3][3], dg_H[3][3], deps_B[3][3], ds[3][3], dDeps[3][3], t1[3][3], t2[3][3];
    MatricesOrtho::Lit_BB(*d_gijBB_tdt(r), dg_B);
    MatricesOrtho::Lit_HH(*d_gijHH_tdt(r), dg_H);
    MatricesOrtho::Lit_BB(*d_epsBB(r), deps_B);
    Variation_transport_hypo(type_derivee, sigt_B, sigt_H, dg_B, dg_H, ds);
    const double dtr_t = ds[0][0] + ds[1][1] + ds[2][2];
    // d Deps^ij = dg^ik Deps_kl g^lj + g^ik deps_kl g^lj + g^ik Deps_kl dg^lj
    MatricesOrtho::Variation_ddl_naturelle(g_H, dg_H, Deps_B, deps_B, dDeps);
    double dbeta[3][3], dgamma[3][3];
    // The frame moves with the metric, so its matrices vary too; dbeta and dgamma feed the product
    // rules into and out of the frame below.
    transport.Variation(dg_B, dbeta, dgamma);
    if (niveau_ddl > 5)
      transport.Affiche_variation(std::cout, dbeta, dgamma);
    double dDeps_p[3][3], dDsig_p[3][3], dsig[3][3];
    MatricesOrtho::Variation_ddl_vers_repere(gamma, dgamma, Deps_nat, dDeps, dDeps_p);
    // The law is linear in the strain increment at fixed moduli, so the same stiffness applies to
    // its variation. A dependence of the moduli on the state through their functions is not
    // differentiated.
    MatricesOrtho::Loi_repere(rig, p_pt + iG12, dDeps_p, dDsig_p);
    double dDsig[3][3];
    MatricesOrtho::Variation_ddl_depuis_repere(beta, dbeta, Dsig_p, dDsig_p, dDsig);
    if (cas_calcul == 0)
    {
      // d sig = d Dsig + dg^ik s_k^j + g^ik ds_k^j
      MatricesOrtho::Prod(dg_H, s_mixte, t1);
      MatricesOrtho::Prod(g_H, ds, t2);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) dsig[i][j] = dDsig[i][j] + t1[i][j] + t2[i][j];
    }
    else
    {
      // variation of the mixed increment, projected, plus that of the carried stress
      double D[3][3];
      // The projection is varied in mixed components, where the trace needs no metric and the
      // identity is constant. D is the variation of g_ik Dsig^kj, hence one term for the metric
      // and one for the increment.
      MatricesOrtho::Prod(dg_B, Dsig_nat, t1);
      MatricesOrtho::Prod(g_B, dDsig, t2);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) D[i][j] = t1[i][j] + t2[i][j];
      const double trD = D[0][0] + D[1][1] + D[2][2];
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
          const double kron = (i == j) ? 1. : 0.;
          // With trD = 3 and dtr_t = 0, each diagonal term loses 1 in the deviatoric case, while
          // the spherical case keeps 1 on the diagonal and 0 elsewhere.
          D[i][j] = (cas_calcul == 1) ? D[i][j] - trD / 3. * kron + ds[i][j] - dtr_t / 3. * kron
                                      : (trD + dtr_t) / 3. * kron;
        }
      // Raises the first index again: the varied metric acts on the stress already projected by
      // Mise_a_jour, the metric itself on the projected variation.
      MatricesOrtho::Prod(dg_H, sig_mixte, t1);
      MatricesOrtho::Prod(g_H, D, t2);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) dsig[i][j] = t1[i][j] + t2[i][j];
    }
    MatricesOrtho::Ecrit_HH(dsig, *d_sigHH(r));
  }
}

void Hypo_ortho3D_entrainee::Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB&,
                                                TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, double&, double&,
                                                TenseurHH& sigHH_tdt, TenseurHHHH& d_sigma_deps,
                                                EnergieMeca& energ, const EnergieMeca& energ_t,
                                                double& module_compressibilite, double& module_cisaillement,
                                                const Met_abstraite::Umat_cont& ex)
{
  const char* calcul = " Hypo_ortho3D_entrainee::Calcul_dsigma_deps\n";
  if (epsBB_tdt.Dimension() != 3)
    KV_ARRET("\nErreur : la dimension devrait etre 3 !\n" << calcul);
  // The metric of t is required only when the stress is transported; in an orthonormal basis
  // Mise_a_jour does not read it.
  KV_VERIF(ex.gijBB_tdt != nullptr && ex.gijHH_tdt != nullptr && (en_base_orthonormee || ex.gijBB_t != nullptr),
           "\nErreur : la metrique manque !\n" << calcul);
  if (Permet_affichage() > 5)
    std::cout << "\n  --- loi de comportement orthotrope entrainee --- ";
  const Entrees e{&sigHH_t,  ex.gijBB_t,       &epsBB_tdt,        &delta_epsBB, ex.gijBB_tdt, ex.gijHH_tdt,
                  ex.giH_0,  ex.giB_0,         ex.jacobien_0,     ex.jacobien_tdt, en_base_orthonormee,
                  nullptr,   nullptr,          &ex};
  Mise_a_jour(e, sigHH_tdt, energ, energ_t, module_compressibilite, module_cisaillement, calcul, calcul);
  if (Permet_affichage() > 5)
    MatricesOrtho::Affiche_rigidite(std::cout, "\n var_sig_ab_cd_HHBB= ", rig, p_pt + iG12);

  const M3& beta = transport.Beta();
  const M3& gamma = transport.Gamma();
  double dbeta[3][3][3][3], dgamma[3][3][3][3];
  // The local arrays start undefined, so both branches must fill them. With the covariant
  // transport they are zero, and the tangent then treats the frame matrices as fixed.
  if (type_transport == 0)
    transport.Derivee_eps(dbeta, dgamma);
  else
  {
    MatricesOrtho::Zero(dbeta);
    MatricesOrtho::Zero(dgamma);
  }
  // d Deps^ij / d eps_kl = g^ik g^lj - 2 (g^ik Deps^lj + Deps^ik g^lj)
  double E[3][3][3][3], T[3][3][3][3];
  // E[a][b][k][l] is the derivative of Deps'^ab with respect to eps_kl, including the variation of
  // the frame through dgamma.
  MatricesOrtho::Variation_vers_repere(g_H, Deps_nat, gamma, dgamma, E);
  for (int k = 0; k < 3; ++k)
    for (int l = 0; l < 3; ++l)
    {
      // The frame law takes a 3 x 3 array, so the tangent is built one strain component (k, l) at
      // a time.
      double pe[3][3], ps[3][3];
      for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) pe[a][b] = E[a][b][k][l];
      MatricesOrtho::Loi_repere(rig, p_pt + iG12, pe, ps);
      // the carried stress of t moves with the metric (dg_kl = 2 d eps_kl) under Rivlin and
      // Jaumann: d s^ij = -2 (g^ik s_t^lj + s_t^ik g^lj) with s_t^ij = g^ia sig_t_ab g^bj,
      // halved for Jaumann
      double ds[3][3] = {};
      // ds stays zero under Oldroyd, whose carried s^ij does not depend on the metric at t+dt, and
      // when the stress enters without transport. With an identity metric and s_t^11 = 100, k = l
      // = 1 gives ds^11 = -400 for Rivlin and -200 for Jaumann.
      if (!en_base_orthonormee && (type_derivee == 0 || type_derivee == -1))
      {
        double st[3][3];
        MatricesOrtho::Prod3(g_H, sigt_B, g_H, st);
        const double f = (type_derivee == 0) ? 1. : 0.5;
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) ds[i][j] = -2. * f * (g_H[i][k] * st[l][j] + st[i][k] * g_H[l][j]);
      }
      // Fills the (k, l) slice of T from the varied frame increment, the variation of beta and the
      // carried stress; T is complete once the two loops have ended.
      MatricesOrtho::Variation_depuis_repere(beta, dbeta, Dsig_p, ps, &ds, k, l, T);
    }
  MatricesOrtho::Tangente(T, d_sigma_deps);
}
