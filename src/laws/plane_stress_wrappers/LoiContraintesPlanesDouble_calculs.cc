// Uniaxial-stress wrapper: the three stress entries (explicit, implicit, exchange record)
// and the local Newton on (b/b0, h/h0) that drives both transverse stresses to zero.

#include <cmath>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "laws/plane_stress_wrappers/DefTransverse.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanesDouble.h"
#include "numerics/ErrNonConvergence_Newton.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre4/TenseurQ.h"

namespace {

// Common tail of the diagnostics: callers append a method name, so a trace ends with the class and
// the entry that asked for the calculation.
const char* const fin_msg_CP2 = "\n LoiContraintesPlanesDouble::";

// Prints the 3D tangent twice, first as held in the local basis, then after ChangeBase with giB.
// The conversion goes to a separate tensor, so D itself is left unchanged for the calculation that
// follows.
void Affiche_D_CP2(const Tenseur3HHHH& D, const BaseB& giB)
{
  auto ecrit = [](const TenseurHHHH& T) {
    int n = 0;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        for (int k = 1; k <= 3; ++k)
          for (int l = 1; l <= 3; ++l)
          {
            std::cout << "(" << i << "," << j << "," << k << "," << l << ")= " << T(i, j, k, l) << " ; ";
            // The 81 components come out nine per row. Since k and l run fastest, each row holds
            // one (i,j) pair.
            if (++n % 9 == 0) std::cout << "\n";
          }
  };
  std::cout << "\n dans le repere locale d_sigma_deps_3D=  \n";
  ecrit(D);
  Tenseur3HHHH absolu;
  D.ChangeBase(absolu, giB);
  std::cout << "\n dans le repere orthonormee d_sigma_deps_3D=  \n";
  ecrit(absolu);
}

}  // namespace

// Clamps both ratios in place and returns true as soon as one was moved. A value equal to a limit
// is accepted. A NaN fails all four comparisons and passes through unchanged, which is why
// Resolution_newton tests the root for finiteness itself. Note the argument order, h then b, the
// reverse of the Newton unknowns.
bool LoiContraintesPlanesDouble::Limitation_h_b(double& h, double& b)
{
  bool limite = false;
  if (h < mini_hsurh0)
  {
    if (Permet_affichage() > 3)
      std::cout << "\n *** attention hsurh0 " << h << ", est inferieur a la limite fixee " << mini_hsurh0
                << " on le ramene a la limite ";
    h = mini_hsurh0;
    limite = true;
  }
  if (b < mini_bsurb0)
  {
    if (Permet_affichage() > 3)
      std::cout << "\n *** attention bsurb0 " << b << ", est inferieur a la limite fixee " << mini_bsurb0
                << " on le ramene a la limite ";
    b = mini_bsurb0;
    limite = true;
  }
  if (h > maxi_hsurh0)
  {
    if (Permet_affichage() > 3)
      std::cout << "\n *** attention hsurh0 " << h << ", est superieur a la limite fixee " << maxi_hsurh0
                << " on le ramene a la limite ";
    h = maxi_hsurh0;
    limite = true;
  }
  if (b > maxi_bsurb0)
  {
    if (Permet_affichage() > 3)
      std::cout << "\n *** attention bsurb0 " << b << ", est superieur a la limite fixee " << maxi_bsurb0
                << " on le ramene a la limite ";
    b = maxi_bsurb0;
    limite = true;
  }
  return limite;
}

// Evaluates the inner 3D law at the strains currently held in the 3D members. The first argument,
// false, asks for the tangent in the local basis, the one in which Mat_tangente_constitutif reads
// its components. Stress, tangent and moduli land in members and the energy in save.l_energ, so
// each call replaces the results of the one before.
void LoiContraintesPlanesDouble::Appel_interne_umat(SaveCP2& save)
{
  d_sigma_deps_3D.Inita(0.);
  loi_associee_CP2->Calcul_dsigma_deps(false, sig_HH_t_3D, Deps_BB_3D, eps_BB_3D, delta_eps_BB_3D, jacobien_0_3D,
                                       jacobien_tdt_3D, sig_HH_3D, d_sigma_deps_3D, save.l_energ, save.l_energ_t,
                                       module_compressibilite_CP2, module_cisaillement_CP2, umat_cont_3D);
}

// Common evaluation of a trial, used by both the residual and the tangent so that they see the
// same state. The order matters: the ratios go into the metric, strains and Jacobian are rebuilt
// from it, the invariants follow, and the inner law comes last because it consumes them all. The
// ratios actually used come back through b and h.
void LoiContraintesPlanesDouble::Etat_essai_newton(const Vecteur& x, int& err, const char* lieu, double& b, double& h)
{
  SaveCP2& save = Save_en_cours();
  err = 1;
  // The unknowns are ordered b/b0 then h/h0. The same order holds for val_initiale, racine and the
  // columns of der_residu.
  b = x(1);
  h = x(2);
  if (Limitation_h_b(h, b))
  {
    if (Permet_affichage() > 3)
      std::cout << lieu << std::endl;
    // A clamped trial is signalled by -1 instead of 1, but the evaluation still goes on with the
    // limited ratios. The stresses then belong to the limits and not to x, which is const and
    // keeps its out-of-range value.
    err = -1;
    if (Permet_affichage() > 4)
      std::cout << "\n giH_tdt: " << *umat_cont_3D.giH_tdt << "\n defBB: " << eps_BB_3D << "\n DepsBB: " << Deps_BB_3D;
  }
  // The record follows the trials, so after a solve it holds the ratios of the last evaluation.
  // Accepte_racine must overwrite them with the root before they are used as a result.
  save.hsurh0 = h;
  save.bsurb0 = b;
  Ratios_dans_metrique_tdt(h, b);
  Mise_a_jour_deformations_et_Jacobien_en_3D();
  Calcul_invariants_et_def_cumul();
  // the inner law's working quantities (a proportion by an equivalent strain...) follow
  // the trial's 3D strain, as they follow the iterate of an element of the 3D law
  if (const ContexteGrandeursTravail::Appel* a = contexte_travail.Actif())
    Transmet_grandeurs_travail(*a);
  Appel_interne_umat(save);
}

// The residual is built from the two transverse stresses, sigma22 for the first equation and
// sigma33 for the second. The factor alpha does not touch the stresses; it goes to suivi, which
// forms the residual from them.
Vecteur& LoiContraintesPlanesDouble::Residu_constitutif(const double& alpha, const Vecteur& x, int& err)
{
  double b = 1., h = 1.;
  Etat_essai_newton(x, err, "\n LoiContraintesPlanesDouble::Residu_constitutif(... ", b, h);
  sig_transverse(1) = sig_HH_3D(2, 2);
  sig_transverse(2) = sig_HH_3D(3, 3);
  suivi.Residu(alpha, sig_transverse, residu);
  return residu;
}

// Gives the residual and its derivative from a single evaluation of the inner law. The inner
// tangent is with respect to strains while the unknowns are ratios, so each column is multiplied
// by the slope of strain against ratio for the deformation measure in use.
Mat_abstraite& LoiContraintesPlanesDouble::Mat_tangente_constitutif(const double& alpha, const Vecteur& x,
                                                                    Vecteur& residu_out, int& err)
{
  double b = 1., h = 1.;
  Etat_essai_newton(x, err, "\n LoiContraintesPlanesDouble::Mat_tangente_constitutif(... ", b, h);
  sig_transverse(1) = sig_HH_3D(2, 2);
  sig_transverse(2) = sig_HH_3D(3, 3);
  suivi.Residu(alpha, sig_transverse, residu_out);
  const DefTransverse::Famille f =
      DefTransverse::Famille_de(type_de_deformation, "\n LoiContraintesPlanesDouble::Mat_tangente_constitutif \n");
  // The slopes are taken at the b and h returned by the trial, hence after clamping, so they match
  // the state at which D was computed.
  const double f_b = DefTransverse::Pente_newton(f, b), f_h = DefTransverse::Pente_newton(f, h);
  const Tenseur3HHHH& D = d_sigma_deps_3D;
  // Row i is the stress equation, column j the ratio. For instance, with D(3,3,2,2) = 100 and f_b
  // = 1.1, a change of b/b0 alone moves sigma33 at a rate of 110, stored in entry (2,1).
  der_residu(1, 1) = f_b * D(2, 2, 2, 2);
  der_residu(1, 2) = f_h * D(2, 2, 3, 3);
  der_residu(2, 1) = f_b * D(3, 3, 2, 2);
  der_residu(2, 2) = f_h * D(3, 3, 3, 3);
  // The correction is applied to the complete matrix, so it has to come after the four entries are
  // filled, and it needs the transverse stresses of this same trial.
  suivi.Corrige(der_residu, x, sig_transverse);
  return der_residu;
}

// Re-evaluates the user functions for the Newton tolerances before a solve. Each is optional, and
// without it the corresponding precision of the algorithm is left as it stands. The entry that is
// running passes its own metric and null for the two others.
void LoiContraintesPlanesDouble::Tolerances_pilotees(const Met_abstraite::Impli* ex_impli,
                                                     const Met_abstraite::Expli_t_tdt* ex_expli,
                                                     const Met_abstraite::Umat_cont* ex_umat)
{
  if (fct_tolerance_residu)
  {
    const Tableau<double>& v = *Loi_comp_Valeur_FnD_Evoluee(fct_tolerance_residu.get(), 1, ex_impli, ex_expli,
                                                            ex_umat, nullptr, nullptr, nullptr);
    algo_newton_equadiff.Modif_prec_res_abs(v(1));
    if (Permet_affichage() > 5)
      std::cout << "\n Newton_prec: tol_= " << v(1);
  }
  if (fct_tolerance_residu_rel)
  {
    const Tableau<double>& v = *Loi_comp_Valeur_FnD_Evoluee(fct_tolerance_residu_rel.get(), 1, ex_impli, ex_expli,
                                                            ex_umat, nullptr, nullptr, nullptr);
    algo_newton_equadiff.Modif_prec_res_rel(v(1));
    if (Permet_affichage() > 5)
      std::cout << ", tol_relative= " << v(1);
  }
}

// Solves sigma22 = sigma33 = 0 for the two ratios, starting from those of time t. The root is left
// in racine, while stress, tangent and moduli stay in the members filled by the last trial.
// Returns false on failure; numerical exceptions are absorbed here, so the caller decides what a
// failed solve means.
bool LoiContraintesPlanesDouble::Resolution_newton(Entree entree, const Met_abstraite::Impli* ex_impli,
                                                   const Met_abstraite::Expli_t_tdt* ex_expli,
                                                   const Met_abstraite::Umat_cont* ex_umat)
{
  SaveCP2& save = Save_en_cours();
  const char* nom = entree == ENTREE_EXPLI ? "Calcul_SigmaHH" : entree == ENTREE_IMPLI ? "Calcul_DsigmaHH_tdt"
                                                                                       : "Calcul_dsigma_deps";
  if (sortie_post && save.indicateurs_resolution.Taille() != 2)
    save.indicateurs_resolution.Change_taille(2);
  // Working copies are limited rather than the record, so the converged ratios of time t remain
  // untouched and can still be quoted in the failure messages.
  double b0 = save.b_tsurb0, h0 = save.h_tsurh0;
  if (Limitation_h_b(h0, b0) && Permet_affichage() > 3)
  {
    if (entree == ENTREE_EXPLI)
      std::cout << "\n val initiales:  LoiContraintesPlanesDouble::Calcul_SigmaHH(... " << std::endl;
    else if (entree == ENTREE_IMPLI)
      std::cout << "\n val initiales:  LoiContraintesPlanesDouble::Calcul_DsigmaHH_tdt(... " << std::endl;
    else
      std::cout << "\n val initiales: LoiContraintesPlanesDouble::Calcul_dsigma_deps(... " << std::endl;
  }
  val_initiale(1) = b0;
  val_initiale(2) = h0;
  bool ok = false;
  try
  {
    racine.Zero();
    der_racine.Initialise(0.);
    Tolerances_pilotees(ex_impli, ex_expli, ex_umat);
    // The tracking object is reset before the solve and again on each way out, normal or by
    // exception, so that nothing recorded during this solve reaches the next one.
    suivi.Debut();
    int nb_incr_total = 0, nb_iter_total = 0;
    ok = algo_newton_equadiff.Newton_raphson(*this, &LoiContraintesPlanesDouble::Residu_constitutif,
                                             &LoiContraintesPlanesDouble::Mat_tangente_constitutif, val_initiale,
                                             racine, der_racine, nb_incr_total, nb_iter_total,
                                             maxi_delta_var_eps_sur_iter_pour_Newton);
    suivi.Debut();
    // Ends the hold taken by contexte_travail.Prendre() in Debut_calcul. Both exception handlers
    // do the same, so the context is let go whatever the outcome of the solve.
    contexte_travail.Lacher();
    if (sortie_post)
    {
      // The counters are added to, not replaced: two solves of 3 and 4 iterations leave 7 in the
      // second slot. They are also updated when the solve did not converge.
      save.indicateurs_resolution(1) += nb_incr_total;
      save.indicateurs_resolution(2) += nb_iter_total;
    }
    // The convergence flag is not enough, since a NaN or infinite root would spread to the metric
    // and the stress. Such a root is therefore turned into a failure.
    if (!ok || !std::isfinite(racine.Max_val_abs()))
    {
      ok = false;
      if (Permet_affichage() > 0)
        std::cout << "\n non convergence sur l'algo de la resolution de sig22_33(bsurb0,hsurh0)=(0,0) "
                  << "\n b/b_0(t+dt)= " << racine(1) << " a t = " << save.b_tsurb0 << " h/h_0(t+dt)= " << racine(2)
                  << " a t = " << save.h_tsurh0 << "\n nb_incr_total=" << nb_incr_total
                  << " nb_iter_total=" << nb_iter_total << fin_msg_CP2 << nom << " (...";
    }
    // The sign test has to be made on the raw root. Once past Accepte_racine, a ratio of -0.2
    // would have been raised to the lower limit and would look like an ordinary clamped value.
    if (racine(1) < 0. || racine(2) < 0.)
    {
      if (Permet_affichage() > 0)
        std::cout << "\n **** erreur dans la resolution : on obtient une "
                  << " dimension transversale negative "
                  << "\n b/b_0(t+dt)= " << racine(1) << " a t = " << save.b_tsurb0 << ", h/h_0(t+dt)= " << racine(2)
                  << " a t = " << save.h_tsurh0 << fin_msg_CP2 << nom << " (...";
      ok = false;
    }
  }
  catch (ErrNonConvergence_Newton&)
  {
    suivi.Debut();
    contexte_travail.Lacher();
    if (Permet_affichage() > 0)
      std::cout << "\n erreur de non convergence avec l'algo de la resolution de sig22_33(bsurb0,hsurh0)=(0,0) "
                << " on obtient une valeur infinie  ou NaN " << fin_msg_CP2 << nom << " (...";
    ok = false;
  }
  catch (...)
  {
    // The reset and release come before RelanceSiSortie because that call may leave the method, in
    // which case the lines after it do not run.
    suivi.Debut();
    contexte_travail.Lacher();
    // only the final stop leaves the solve; anything else (ErrSortie included) is a failure
    RelanceSiSortie(false);
    if (Permet_affichage() > 0)
      std::cout << "\n erreur non identifiee sur l'algo de la resolution de sig22_33(bsurb0,hsurh0)=(0,0) "
                << fin_msg_CP2 << nom << " (...";
    ok = false;
  }
  return ok;
}

// ------------------------------------------------------------------ shared steps of the entries

void LoiContraintesPlanesDouble::Debut_calcul(SaveCP2& save, TenseurHH& sigHH_t, double& module_compressibilite,
                                              double& module_cisaillement, EnergieMeca& energ, double& h_repli,
                                              double& b_repli)
{
  // Common start of the three entries: outputs are zeroed, the stress of t is extended to 3D and
  // the fallback ratios are chosen. It must run before any trial, because trials overwrite the
  // ratios read here.
  module_cisaillement = 0.;
  module_compressibilite = 0.;
  energ.Inita(0.);
  sig_HH_t_3D.Inita(0.);
  // The transverse stresses at t are taken as zero, in keeping with the uniaxial assumption; the
  // axial component is the one carried over.
  sig_HH_t_3D.Coor(1, 1) = sigHH_t(1, 1);
  Contexte_interne(save);
  contexte_travail.Prendre();
  h_repli = save.hsurh0;
  b_repli = save.bsurb0;
  // Zero marks a ratio that has not been set yet. The fallback takes the current value, then that
  // of t, then 1: with hsurh0 = 0 and h_tsurh0 = 0.98 it is 0.98, and with both at zero the
  // section is taken as undeformed.
  if (h_repli == 0.)
    h_repli = (save.h_tsurh0 != 0.) ? save.h_tsurh0 : 1.;
  if (b_repli == 0.)
    b_repli = (save.b_tsurb0 != 0.) ? save.b_tsurb0 : 1.;
}

// Puts the limited fallback ratios in the record for a calculation without Newton. The entries
// call it before they rebuild the 3D metric and strains, so the direct call to the inner law
// follows the stored ratios.
void LoiContraintesPlanesDouble::Ratios_repli(SaveCP2& save, double& h_repli, double& b_repli, const char* nom_entree)
{
  if (Limitation_h_b(h_repli, b_repli) && Permet_affichage() > 3)
    std::cout << "calcul direct sans Newton " << fin_msg_CP2 << nom_entree << "(... " << std::endl;
  save.hsurh0 = h_repli;
  save.bsurb0 = b_repli;
}

// Turns the root into the result of the step. The Newton vector may lie outside the limits, since
// trials clamp their own copies, so the limits are applied again: with mini_hsurh0 = 0.5, a root
// of 0.4 is stored as 0.5, the ratio at which its stress was evaluated. The moduli are those left
// by the last call of the inner law.
void LoiContraintesPlanesDouble::Accepte_racine(SaveCP2& save, double& module_compressibilite,
                                                double& module_cisaillement)
{
  double b = racine(1), h = racine(2);
  Limitation_h_b(h, b);
  save.bsurb0 = b;
  save.hsurh0 = h;
  module_compressibilite = module_compressibilite_CP2;
  module_cisaillement = module_cisaillement_CP2;
}

// Fills the variation of each ratio for every degree of freedom by the chain rule, from axial
// strain to transverse strain and then to ratio. With d_eps_ef_11(1) = -0.3, a slope of 1 and an
// axial variation of 0.001, b/b0 varies by -0.0003.
void LoiContraintesPlanesDouble::Variations_ratios_newton(SaveCP2& save, const Tableau<TenseurBB*>& d_epsBB)
{
  // at sigma22 = sigma33 = 0 each transverse strain follows the axial one by d_eps_ef_11, and
  // the Newton's slope turns a strain of the ratio's direction into the ratio
  const DefTransverse::Famille f =
      DefTransverse::Famille_de(type_de_deformation, "\n LoiContraintesPlanesDouble::Calcul_DsigmaHH_tdt \n");
  const double p_b = DefTransverse::Pente_newton(f, save.bsurb0), p_h = DefTransverse::Pente_newton(f, save.hsurh0);
  // A zero slope would make the division meaningless; the ratio is then given no variation.
  const double c_b = p_b != 0. ? d_eps_ef_11(1) / p_b : 0., c_h = p_h != 0. ? d_eps_ef_11(2) / p_h : 0.;
  const int n = d_epsBB.Taille();
  if (save.d_bsurb0.Taille() != n)
    save.d_bsurb0.Change_taille(n);
  if (save.d_hsurh0.Taille() != n)
    save.d_hsurh0.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    const double de11 = (*d_epsBB(i))(1, 1);
    save.d_bsurb0(i) = c_b * de11;
    save.d_hsurh0(i) = c_h * de11;
  }
}

// Prepares the stress tensor handed to the inner law: the caller's axial value and zeros
// elsewhere, so that no component of a previous calculation remains.
void LoiContraintesPlanesDouble::Sigma_axiale_3D(const TenseurHH& sigHH_tdt)
{
  sig_HH_3D.Inita(0.);
  sig_HH_3D.Coor(1, 1) = sigHH_tdt(1, 1);
}

// Does not return: the exception reports the failure of the law to the caller. The closing steps
// of the entry, among them the copy of the stress into the record, are therefore skipped.
void LoiContraintesPlanesDouble::Echec_newton_local()
{
  // the ratios of t would give the stress of another state: the point fails instead
  if (Permet_affichage() > 0)
    std::cout << "\n loi CP2: pas de contrainte sans convergence de la resolution locale, "
              << "la loi est en echec " << fin_msg_CP2 << "Echec_newton_local()";
  throw ErrNonConvergence_loiDeComportement();
}

// Common end of the three entries. The invariants are recomputed from the final state, because the
// last time they were updated may have been for a trial. The energy is taken from the record,
// where the inner law wrote it.
void LoiContraintesPlanesDouble::Fin_calcul(SaveCP2& save, EnergieMeca& energ)
{
  *save.l_sigoHH = sig_HH_3D;
  Calcul_invariants_et_def_cumul();
  energ = save.l_energ;
}

// ------------------------------------------------------------------ explicit

void LoiContraintesPlanesDouble::Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl,
                                                TenseurBB&, TenseurHH&, BaseB&, BaseH&, TenseurBB& epsBB_tdt,
                                                TenseurBB& delta_epsBB, TenseurBB&, TenseurHH&,
                                                Tableau<TenseurBB*>&, double& jacobien_0, double& jacobien,
                                                TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca&,
                                                double& module_compressibilite, double& module_cisaillement,
                                                const Met_abstraite::Expli_t_tdt& ex)
{
  // Explicit entry. In NEWTON_LOCAL mode the ratios are solved for and the stress is read from the
  // members; in the other modes the inner law is called once at fallback ratios. Both ways meet at
  // Fin_calcul.
  SaveCP2& save = Save_en_cours();
  double h_repli = 1., b_repli = 1.;
  Debut_calcul(save, sigHH_t, module_compressibilite, module_cisaillement, energ, h_repli, b_repli);
  // The Jacobian at t may be absent from the metric record; the current one then stands in for it.
  const double jacobien_t = ex.jacobien_t != nullptr ? *ex.jacobien_t : jacobien;
  // The 3D metric and strains must exist before the solve, since the trials only update the part
  // that depends on the ratios.
  Passage_metrique_ordre1_vers_3(ex);
  Passage_deformation_volume_ordre1_vers_3(DepsBB, epsBB_tdt, nullptr, delta_epsBB, jacobien_0, jacobien, nullptr,
                                           jacobien_t);
  bool newton = false;
  if (type_de_contrainte == NEWTON_LOCAL)
  {
    Sigma_axiale_3D(sigHH_tdt);
    newton = Resolution_newton(ENTREE_EXPLI, nullptr, &ex, nullptr);
    if (!newton)
      Echec_newton_local();
    if (newton)
    {
      Accepte_racine(save, module_compressibilite, module_cisaillement);
      sigHH_tdt.Coor(1, 1) = sig_HH_3D(1, 1);
    }
  }
  if (!newton)
  {
    Sigma_axiale_3D(sigHH_tdt);
    Ratios_repli(save, h_repli, b_repli, "Calcul_SigmaHH");
    // The extension to 3D is done again because Ratios_repli has just changed the stored ratios
    // after the first pass.
    Passage_metrique_ordre1_vers_3(ex);
    Passage_deformation_volume_ordre1_vers_3(DepsBB, epsBB_tdt, nullptr, delta_epsBB, jacobien_0, jacobien, nullptr,
                                             jacobien_t);
    loi_associee_CP2->Calcul_SigmaHH(sig_HH_t_3D, Deps_BB_3D, tab_ddl, gijBB_t_3D, gijHH_t_3D, giB_tdt_3D,
                                     giH_tdt_3D, eps_BB_3D, delta_eps_BB_3D, gijBB_tdt_3D, gijHH_tdt_3D,
                                     d_gijBB_tdt_3D_P, jacobien_0_3D, jacobien_tdt_3D, sig_HH_3D, save.l_energ,
                                     save.l_energ_t, module_compressibilite, module_cisaillement, expli_3D);
    sigHH_tdt.Coor(1, 1) = sig_HH_3D(1, 1);
  }
  Fin_calcul(save, energ);
  // In this mode the transverse strains are deduced afterwards from the volume change, so the
  // compressibility modulus must already be known. The products with the metric give mixed
  // components, independent of the length of g_1: with g_11 = 4 and sigma^11 = 25 the stress
  // passed is 100.
  if (type_de_contrainte == PERTURBATION)
    Calcul_eps_trans_axial_parVarVolume(jacobien_0, module_compressibilite, jacobien,
                                        gijBB_tdt_3D(1, 1) * sig_HH_3D(1, 1), epsBB_tdt(1, 1) * gijHH_tdt_3D(1, 1));
  LibereTenseur();
  LibereTenseurQ();
}

// ------------------------------------------------------------------ implicit

void LoiContraintesPlanesDouble::Variations_bh_eliminees(const Tableau<BaseB>& d_giB, const Tableau<BaseH>& d_giH,
                                                         const Tableau<Tenseur3BB>& d_gijBB,
                                                         const Tableau<Tenseur3BB>& d_eps, const Vecteur& d_jacobien_tdt,
                                                         Tableau<TenseurHH*>& d_sigHH, bool garde_rapports)
{
  // Computes the axial tangent with the transverse stresses held at zero. The two ratios are added
  // as extra degrees of freedom after the n real ones, the inner law gives all the stress
  // variations in one call, and the ratios are then eliminated through the 2x2 system on sigma22
  // and sigma33.
  SaveCP2& save = Save_en_cours();
  const int n = d_sigHH.Taille();
  const int m = n + 2;
  const double b = save.bsurb0, h = save.hsurh0;
  // the root's metric and strains (the last trial of the solve may be other ratios)
  Ratios_dans_metrique_tdt(h, b);
  Mise_a_jour_deformations_et_Jacobien_en_3D();
  // The work arrays are resized only when the number of unknowns changes. The pointer tables are
  // refilled along with them, since resizing may move the tensors they point to.
  if (ddl_bh.NbDdl() != m)
  {
    ddl_bh = DdlElement(1, m);
    d_giB_bh.Change_taille(m);
    d_giH_bh.Change_taille(m);
    auto taille = [m](auto& stock, auto& ptr) {
      stock.Change_taille(m);
      ptr.Change_taille(m);
      for (int i = 1; i <= m; ++i) ptr(i) = &stock(i);
    };
    taille(d_gijBB_bh, d_gijBB_bh_P);
    taille(d_eps_bh, d_eps_bh_P);
    taille(d_gijHH_bh, d_gijHH_bh_P);
    taille(d_sig_bh, d_sig_bh_P);
    d_jacobien_bh.Change_taille(m);
  }
  // the ddl at held ratios: the transverse vectors do not vary
  for (int i = 1; i <= n; ++i)
  {
    d_giB_bh(i) = d_giB(i);
    d_giH_bh(i) = d_giH(i);
    for (int a = 2; a <= 3; ++a)
      for (int k = 1; k <= 3; ++k)
      {
        d_giB_bh(i).CoordoB(a)(k) = 0.;
        d_giH_bh(i).CoordoH(a)(k) = 0.;
      }
    d_gijBB_bh(i).Inita(0.);
    d_gijBB_bh(i).Coor(1, 1) = d_gijBB(i)(1, 1);
    d_gijHH_bh(i).Inita(0.);
    // With a metric diagonal in direction 1, g^11 = 1/g_11, so its variation is -(g^11)^2 dg_11.
    // For g_11 = 2 and dg_11 = 0.1 this gives -0.025.
    d_gijHH_bh(i).Coor(1, 1) = -gijHH_tdt_3D(1, 1) * gijHH_tdt_3D(1, 1) * d_gijBB(i)(1, 1);
    d_eps_bh(i).Inita(0.);
    d_eps_bh(i).Coor(1, 1) = d_eps(i)(1, 1);
    d_jacobien_bh(i) = b * h * d_jacobien_tdt(i);
  }
  // along b/b0 (direction 2) and h/h0 (direction 3): g_a = r v_a, g^a = v_a / r, g_aa = r^2,
  // the measure's eps_aa, J = b h J_1D
  const DefTransverse::Famille f = DefTransverse::Famille_de(type_de_deformation, fin_msg_CP2);
  for (int a = 2; a <= 3; ++a)
  {
    // Direction 2 goes to column n+1 and direction 3 to column n+2, the order in which the
    // elimination below reads them.
    const int c = n + a - 1;
    const double r = (a == 2) ? b : h;
    BaseB& dB = d_giB_bh(c);
    BaseH& dH = d_giH_bh(c);
    // Assigning a complete basis gives the storage three vectors of dimension three; its values do
    // not matter, as all nine components are written in the loop that follows.
    if (dB.NbVecteur() != 3 || dB.Dimension() != 3) dB = giB_tdt_3D;
    if (dH.NbVecteur() != 3 || dH.Dimension() != 3) dH = giH_tdt_3D;
    for (int v = 1; v <= 3; ++v)
      for (int k = 1; k <= 3; ++k)
      {
        const double u = save.meti_ref_tdt.GiB(a, k);
        dB.CoordoB(v)(k) = (v == a) ? u : 0.;
        dH.CoordoH(v)(k) = (v == a) ? -u / (r * r) : 0.;
      }
    d_gijBB_bh(c).Inita(0.);
    d_gijBB_bh(c).Coor(a, a) = 2. * r;
    d_gijHH_bh(c).Inita(0.);
    // Derivative of g^aa = 1/r^2. At r = 0.5 the covariant term above is 1 and this one is -16, so
    // small ratios weigh heavily on the contravariant side.
    d_gijHH_bh(c).Coor(a, a) = -2. / (r * r * r);
    d_eps_bh(c).Inita(0.);
    d_eps_bh(c).Coor(a, a) = DefTransverse::Derivee(f, r);
    // J is the product of b, h and the 1D Jacobian, so its derivative along one ratio keeps the
    // other one as factor.
    d_jacobien_bh(c) = jacobien_tdt_1D * ((a == 2) ? h : b);
  }
  for (int i = 1; i <= m; ++i) d_sig_bh(i).Inita(0.);
  // The extended record starts as a copy, and only its variation pointers are redirected. impli_3D
  // keeps its own, sized for the real degrees of freedom, for the direct path.
  impli_bh = impli_3D;
  impli_bh.d_giB_tdt = &d_giB_bh;
  impli_bh.d_giH_tdt = &d_giH_bh;
  impli_bh.d_gijBB_tdt = &d_gijBB_bh_P;
  impli_bh.d_gijHH_tdt = &d_gijHH_bh_P;
  impli_bh.d_jacobien_tdt = &d_jacobien_bh;
  // no second variations nor velocity-gradient variations along the ratios
  impli_bh.d2_gijBB_tdt = nullptr;
  impli_bh.d_gradVmoyBB_t = impli_bh.d_gradVmoyBB_tdt = impli_bh.d_gradVBB_t = impli_bh.d_gradVBB_tdt = nullptr;
  loi_associee_CP2->Calcul_DsigmaHH_tdt(
      sig_HH_t_3D, Deps_BB_3D, ddl_bh, giB_t_3D, gijBB_t_3D, gijHH_t_3D, giB_tdt_3D, d_giB_bh, giH_tdt_3D, d_giH_bh,
      eps_BB_3D, d_eps_bh_P, delta_eps_BB_3D, gijBB_tdt_3D, gijHH_tdt_3D, d_gijBB_bh_P, d_gijHH_bh_P, jacobien_0_3D,
      jacobien_tdt_3D, d_jacobien_bh, sig_HH_3D, d_sig_bh_P, save.l_energ, save.l_energ_t, module_compressibilite_CP2,
      module_cisaillement_CP2, impli_bh);
  // [d sig22 / db, d sig22 / dh; d sig33 / db, d sig33 / dh] (db, dh) = -(d sig22, d sig33)
  const Tenseur3HH& sb = d_sig_bh(n + 1);
  const Tenseur3HH& sh = d_sig_bh(n + 2);
  const double a11 = sb(2, 2), a12 = sh(2, 2), a21 = sb(3, 3), a22 = sh(3, 3);
  // Determinant for Cramer's rule. With a11 = 4, a12 = a21 = 1, a22 = 3, ds22 = 1 and ds33 = 2, it
  // is 11, db = -1/11 and dh = -7/11; then 4 db + dh = -1 and db + 3 dh = -2 cancel both
  // variations.
  const double det = a11 * a22 - a12 * a21;
  // When the system is nearly singular the ratios are taken as fixed, and the tangent becomes the
  // one at constant section instead of a division by a tiny number.
  const bool elimine = std::fabs(det) > ConstMath::petit;
  if (garde_rapports && save.d_bsurb0.Taille() != n)
    save.d_bsurb0.Change_taille(n);
  if (garde_rapports && save.d_hsurh0.Taille() != n)
    save.d_hsurh0.Change_taille(n);
  for (int i = 1; i <= n; ++i)
  {
    const Tenseur3HH& ds = d_sig_bh(i);
    double db = 0., dh = 0.;
    if (elimine)
    {
      db = (-ds(2, 2) * a22 + a12 * ds(3, 3)) / det;
      dh = (-a11 * ds(3, 3) + a21 * ds(2, 2)) / det;
    }
    // Total axial variation: the part at fixed section plus what the induced changes of b and h
    // bring.
    d_sigHH(i)->Coor(1, 1) = ds(1, 1) + sb(1, 1) * db + sh(1, 1) * dh;
    // the ratios' own variations, the section's
    if (garde_rapports)
    {
      save.d_bsurb0(i) = db;
      save.d_hsurh0(i) = dh;
    }
  }
}

// Axial tangent for the exchange entry, where no element degrees of freedom are available. g_11
// plays the part of a single degree of freedom with unit variation, the ratios are eliminated as
// in the implicit entry, and the result is converted from a derivative by g_11 into one by eps_11.
double LoiContraintesPlanesDouble::Tangente_axiale_mesure(const TenseurBB& epsBB_tdt)
{
  // dg_11 = 1: d g_1 = g_1 / (2 g_11), d g^1 = -g_1 / (2 g_11^2), dJ_1D = J_1D / (2 g_11)
  const double g11 = gijBB_tdt_3D(1, 1);
  BaseB& dB = d_giB_g11(1);
  BaseH& dH = d_giH_g11(1);
  if (dB.NbVecteur() != 3 || dB.Dimension() != 3) dB = giB_tdt_3D;
  if (dH.NbVecteur() != 3 || dH.Dimension() != 3) dH = giH_tdt_3D;
  for (int v = 1; v <= 3; ++v)
    for (int k = 1; k <= 3; ++k)
    {
      const double g = giB_tdt_3D(1)(k);
      dB.CoordoB(v)(k) = (v == 1) ? g / (2. * g11) : 0.;
      dH.CoordoH(v)(k) = (v == 1) ? -g / (2. * g11 * g11) : 0.;
    }
  // L is the mixed axial strain. For a strain of the form eps_11 = g_11 ln(g_11/G)/2, the
  // derivative by g_11 is 1/2 + L: g_11 = 1.21 and eps_11 = 0.121 give L = 0.1 and a derivative of
  // 0.6.
  const double L = epsBB_tdt(1, 1) / g11;
  d_gijBB_g11(1).Inita(0.);
  d_gijBB_g11(1).Coor(1, 1) = 1.;
  d_eps_g11(1).Inita(0.);
  d_eps_g11(1).Coor(1, 1) = 0.5 + L;
  d_jacobien_g11(1) = jacobien_tdt_1D / (2. * g11);
  d_sig_g11_P(1) = &d_sig_g11;
  // The last argument is false so that this unit variation does not replace the stored variations
  // of the ratios, which are counted per element degree of freedom.
  Variations_bh_eliminees(d_giB_g11, d_giH_g11, d_gijBB_g11, d_eps_g11, d_jacobien_g11, d_sig_g11_P, false);
  // Chain rule: dividing by d eps_11 / d g_11 leaves d sigma^11 / d eps_11. A stress variation of
  // 120 with the factor 0.6 gives 200.
  return d_sig_g11(1, 1) / (0.5 + L);
}

// Implicit entry: stress plus its variation for each degree of freedom. After a converged solve,
// the tangent comes either from a second call of the inner law with the ratios as extra unknowns,
// or, for Almansi, from condensing the d_sigma_deps_3D already computed. Without Newton, the inner
// law's own variations are used at fixed ratios.
void LoiContraintesPlanesDouble::Calcul_DsigmaHH_tdt(
    TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB&, TenseurBB&, TenseurHH&, BaseB&,
    Tableau<BaseB>&, BaseH&, Tableau<BaseH>&, TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB,
    TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt, TenseurHH&, Tableau<TenseurBB*>& d_gijBB_tdt,
    Tableau<TenseurHH*>&, double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
    Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca&, double& module_compressibilite,
    double& module_cisaillement, const Met_abstraite::Impli& ex)
{
  // This mode is handled entirely by the other method, including the outputs, so none of the
  // shared preparation below may run first.
  if (calcul_en_3D_via_direction_quelconque)
  {
    Passage_Calcul_1D_3D_dsigma_DsigmaHH_tdt(sigHH_t, DepsBB, epsBB_tdt, d_epsBB, delta_epsBB, jacobien_0, jacobien,
                                             sigHH_tdt, d_sigHH, energ, module_compressibilite, module_cisaillement,
                                             ex);
    return;
  }
  SaveCP2& save = Save_en_cours();
  double h_repli = 1., b_repli = 1.;
  module_cisaillement = module_compressibilite = 0.;
  energ.Inita(0.);
  {
    const int n = d_sigHH.Taille();
    if (d_sig_HH_3D.Taille() != n || d_sig_HH_3D_P.Taille() != n)
    {
      d_sig_HH_3D.Change_taille(n);
      d_sig_HH_3D_P.Change_taille(n);
      for (int i = 1; i <= n; ++i) d_sig_HH_3D_P(i) = &d_sig_HH_3D(i);
    }
    for (int i = 1; i <= n; ++i) d_sig_HH_3D(i).Inita(0.);
  }
  Debut_calcul(save, sigHH_t, module_compressibilite, module_cisaillement, energ, h_repli, b_repli);
  const double jacobien_t = ex.jacobien_t != nullptr ? *ex.jacobien_t : jacobien;
  bool newton = false;
  if (type_de_contrainte == NEWTON_LOCAL)
  {
    Sigma_axiale_3D(sigHH_tdt);
    Passage_metrique_ordre1_vers_3(ex);
    Passage_deformation_volume_ordre1_vers_3(DepsBB, epsBB_tdt, &d_epsBB, delta_epsBB, jacobien_0, jacobien,
                                             &d_jacobien_tdt, jacobien_t);
    newton = Resolution_newton(ENTREE_IMPLI, &ex, nullptr, nullptr);
    if (!newton)
      Echec_newton_local();
    if (newton)
    {
      Accepte_racine(save, module_compressibilite, module_cisaillement);
      if (DefTransverse::Famille_de(type_de_deformation, fin_msg_CP2) != DefTransverse::ALMANSI)
      {
        // d sigma / d eps varies the metric as twice the strain: only Almansi's is condensed
        Variations_bh_eliminees(d_giB_tdt_3D, d_giH_tdt_3D, d_gijBB_tdt_3D, d_eps_BB_3D, d_jacobien_tdt, d_sigHH, true);
        // The stress and moduli are read again because the elimination has called the inner law
        // once more, at the accepted ratios.
        sigHH_tdt.Coor(1, 1) = sig_HH_3D(1, 1);
        module_compressibilite = module_compressibilite_CP2;
        module_cisaillement = module_cisaillement_CP2;
      }
      else
      {
        // Has to precede the condensation: d_eps_ef_11 is read just below and again in
        // Variations_ratios_newton.
        Calcul_d_eps_eg_11();
        const Tenseur3HHHH& D = d_sigma_deps_3D;
        // Axial stiffness at zero transverse stress: the strains 2 and 3 follow the axial one and
        // bring their share. With D(1,1,1,1) = 100, both coupling terms at 40 and both strain
        // ratios at -0.3, it falls to 76.
        const double D1D = D(1, 1, 1, 1) + D(1, 1, 2, 2) * d_eps_ef_11(1) + D(1, 1, 3, 3) * d_eps_ef_11(2);
        sigHH_tdt.Coor(1, 1) = sig_HH_3D(1, 1);
        if (Permet_affichage() > 7)
        {
          std::cout << "\n ContraintesPlanes: dans le repere locale d_sigma_deps_3D=  \n";
          Affiche_D_CP2(D, giB_tdt_3D);
        }
        for (int i = 1; i <= d_sigHH.Taille(); ++i) d_sigHH(i)->Coor(1, 1) = D1D * (*d_epsBB(i))(1, 1);
        Variations_ratios_newton(save, d_epsBB);
      }
    }
  }
  if (!newton)
  {
    Sigma_axiale_3D(sigHH_tdt);
    Ratios_repli(save, h_repli, b_repli, "Calcul_DsigmaHH_tdt");
    Passage_metrique_ordre1_vers_3(ex);
    Passage_deformation_volume_ordre1_vers_3(DepsBB, epsBB_tdt, &d_epsBB, delta_epsBB, jacobien_0, jacobien,
                                             &d_jacobien_tdt, jacobien_t);
    loi_associee_CP2->Calcul_DsigmaHH_tdt(
        sig_HH_t_3D, Deps_BB_3D, tab_ddl, giB_t_3D, gijBB_t_3D, gijHH_t_3D, giB_tdt_3D, d_giB_tdt_3D, giH_tdt_3D,
        d_giH_tdt_3D, eps_BB_3D, d_eps_BB_3D_P, delta_eps_BB_3D, gijBB_tdt_3D, gijHH_tdt_3D, d_gijBB_tdt_3D_P,
        d_gijHH_tdt_3D_P, jacobien_0_3D, jacobien_tdt_3D, d_jacobien_tdt_3D, sig_HH_3D, d_sig_HH_3D_P, save.l_energ,
        save.l_energ_t, module_compressibilite, module_cisaillement, impli_3D);
    sigHH_tdt.Coor(1, 1) = sig_HH_3D(1, 1);
    // The transverse stress variations of the inner law are dropped here; this path makes no
    // correction for them.
    for (int i = 1; i <= d_sigHH.Taille(); ++i) d_sigHH(i)->Coor(1, 1) = d_sig_HH_3D(i)(1, 1);
  }
  if (Permet_affichage() > 7)
    std::cout << "\nLoiContraintesPlanesDouble::Calcul_DsigmaHH_tdt " << "\n sigma apres CP2: " << sig_HH_3D;
  Fin_calcul(save, energ);
  if (type_de_contrainte == PERTURBATION)
    Calcul_d_eps_trans_parVarVolume(jacobien_0, module_compressibilite, jacobien, sigHH_tdt, d_jacobien_tdt, d_sigHH,
                                    d_gijBB_tdt, gijBB_tdt, epsBB_tdt, d_epsBB, *ex.gijHH_tdt, ex.d_gijHH_tdt);
  LibereTenseur();
  LibereTenseurQ();
}

// ------------------------------------------------------------------ exchange record

void LoiContraintesPlanesDouble::Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB,
                                                    TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, double& jacobien_0,
                                                    double& jacobien, TenseurHH& sigHH_tdt, TenseurHHHH& d_sigma_deps,
                                                    EnergieMeca& energ, const EnergieMeca& energ_t,
                                                    double& module_compressibilite, double& module_cisaillement,
                                                    const Met_abstraite::Umat_cont& ex)
{
  // Exchange-record entry: same course as the implicit one, but the tangent is a fourth-order
  // tensor with respect to strain instead of variations per degree of freedom.
  if (calcul_en_3D_via_direction_quelconque)
  {
    Passage_Calcul_1D_3D_dsigma_deps(en_base_orthonormee, sigHH_t, DepsBB, epsBB_tdt, delta_epsBB, jacobien_0, jacobien,
                                     sigHH_tdt, d_sigma_deps, energ, energ_t, module_compressibilite,
                                     module_cisaillement, ex);
    return;
  }
  SaveCP2& save = Save_en_cours();
  double h_repli = 1., b_repli = 1.;
  Debut_calcul(save, sigHH_t, module_compressibilite, module_cisaillement, energ, h_repli, b_repli);
  const double jacobien_t = ex.jacobien_t != nullptr ? *ex.jacobien_t : jacobien;
  // Reports a tangent that is not finite, with the integration point if one is known. It prints
  // and lets the calculation go on; it does not signal a failure to the caller.
  auto signale_infini = [this]() {
    if (!std::isfinite(d_sigma_deps_3D(1, 1, 1, 1)))
    {
      std::cout << "\n *** attention d_sigma_deps_3D(1,1,1,1)= " << d_sigma_deps_3D(1, 1, 1, 1);
      if (ptintmeca_en_cours != nullptr)
        ptintmeca_en_cours->Signature();
      std::cout << "\nLoiContraintesPlanesDouble::Calcul_dsigma_deps:";
    }
  };
  bool newton = false;
  if (type_de_contrainte == NEWTON_LOCAL)
  {
    Sigma_axiale_3D(sigHH_tdt);
    Passage_metrique_ordre1_vers_3(ex);
    Passage_deformation_volume_ordre1_vers_3(DepsBB, epsBB_tdt, nullptr, delta_epsBB, jacobien_0, jacobien, nullptr,
                                             jacobien_t);
    newton = Resolution_newton(ENTREE_UMAT, nullptr, nullptr, &ex);
    if (!newton)
      Echec_newton_local();
    if (newton)
    {
      Accepte_racine(save, module_compressibilite, module_cisaillement);
      Calcul_d_eps_eg_11();
      const Tenseur3HHHH& D = d_sigma_deps_3D;
      if (Permet_affichage() > 8)
        std::cout << "\nLoiContraintesPlanesDouble::Calcul_dsigma_deps: bonne convergence de Newton "
                  << "\n d_sigma_deps_3D(1,1,1,1) " << D(1, 1, 1, 1) << "\n d_sigma_deps_3D(1,1,2,2) "
                  << D(1, 1, 2, 2) << "\n d_sigma_deps_3D(1,1,3,3) " << D(1, 1, 3, 3) << "\n d_eps_ef_11(1) "
                  << d_eps_ef_11(1) << ", d_eps_ef_11(2) " << d_eps_ef_11(2);
      // d sigma / d eps varies the metric as twice the strain: only Almansi's is condensed
      const bool almansi = DefTransverse::Famille_de(type_de_deformation, fin_msg_CP2) == DefTransverse::ALMANSI;
      // For Almansi the tangent of the last trial is condensed directly. For the other measures
      // the axial stiffness is obtained by varying g_11, at the cost of another call of the inner
      // law.
      const double D1D = almansi ? D(1, 1, 1, 1) + D(1, 1, 2, 2) * d_eps_ef_11(1) + D(1, 1, 3, 3) * d_eps_ef_11(2)
                                 : Tangente_axiale_mesure(epsBB_tdt);
      if (!almansi)
      {
        module_compressibilite = module_compressibilite_CP2;
        module_cisaillement = module_cisaillement_CP2;
      }
      // The wrapper answers for one direction, so the 1111 component is set and all the others are
      // zero.
      d_sigma_deps.Inita(0.);
      d_sigma_deps.Change(1, 1, 1, 1, D1D);
      signale_infini();
      sigHH_tdt.Coor(1, 1) = sig_HH_3D(1, 1);
      if (Permet_affichage() > 7)
        std::cout << "\nLoiContraintesPlanesDouble::Calcul_dsigma_deps: bonne convergence de Newton "
                  << "\n sigma apres CP2: " << sig_HH_3D;
      if (Permet_affichage() > 8)
        Affiche_D_CP2(D, giB_tdt_3D);
    }
  }
  if (!newton)
  {
    Sigma_axiale_3D(sigHH_tdt);
    Ratios_repli(save, h_repli, b_repli, "Calcul_dsigma_deps");
    Passage_metrique_ordre1_vers_3(ex);
    Passage_deformation_volume_ordre1_vers_3(DepsBB, epsBB_tdt, nullptr, delta_epsBB, jacobien_0, jacobien, nullptr,
                                             jacobien_t);
    loi_associee_CP2->Calcul_dsigma_deps(false, sig_HH_t_3D, Deps_BB_3D, eps_BB_3D, delta_eps_BB_3D, jacobien_0_3D,
                                         jacobien_tdt_3D, sig_HH_3D, d_sigma_deps_3D, save.l_energ, save.l_energ_t,
                                         module_compressibilite, module_cisaillement, umat_cont_3D);
    signale_infini();
    sigHH_tdt.Coor(1, 1) = sig_HH_3D(1, 1);
    d_sigma_deps.Inita(0.);
    // Without Newton the axial component is passed on uncondensed: it is the stiffness at fixed
    // transverse strains.
    d_sigma_deps.Change(1, 1, 1, 1, d_sigma_deps_3D(1, 1, 1, 1));
  }
  Fin_calcul(save, energ);
  if (type_de_contrainte == PERTURBATION)
    Calcul_eps_trans_axial_parVarVolume(jacobien_0, module_compressibilite, jacobien,
                                        gijBB_tdt_3D(1, 1) * sig_HH_3D(1, 1), epsBB_tdt(1, 1) * gijHH_tdt_3D(1, 1));
  LibereTenseur();
  LibereTenseurQ();
}
