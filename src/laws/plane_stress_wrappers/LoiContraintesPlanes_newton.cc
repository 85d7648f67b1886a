// Plane-stress wrapper: the thickness equation sig^33(h/h0) = 0 and its local Newton.
// Every configuration error (strain measure, number of values of a tolerance function) is
// refused when the law is read or activated, so that nothing inside the guarded solve can
// end in the error exit.

#include <cmath>
#include <iostream>
#include <limits>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "laws/plane_stress_wrappers/DefTransverse.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanes.h"
#include "numerics/ErrNonConvergence_Newton.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

bool LoiContraintesPlanes::Limitation_h(double& h)
{
  bool change = false;
  if (h < mini_hsurh0)
  {
    if (Permet_affichage() > 3)
      std::cout << "\n *** attention hsurh0 " << h << ", est inferieur a la limite fixee " << mini_hsurh0
                << " on le ramene a la limite ";
    h = mini_hsurh0;
    change = true;
  }
  if (h > maxi_hsurh0)
  {
    if (Permet_affichage() > 3)
      std::cout << "\n *** attention hsurh0 " << h << ", est superieur a la limite fixee " << maxi_hsurh0
                << " on le ramene a la limite ";
    h = maxi_hsurh0;
    change = true;
  }
  return change;
}

void LoiContraintesPlanes::Metrique_a_rapport(double h)
{
  CoordonneeB& gB3 = giB_tdt_3D.CoordoB(3);
  CoordonneeH& gH3 = giH_tdt_3D.CoordoH(3);
  for (int i = 1; i <= 3; ++i)
  {
    gB3(i) = h * normale_B(i);
    gH3(i) = normale_B(i) / h;
  }
  gijBB_tdt_3D.Coor(3, 3) = h * h;
  gijHH_tdt_3D.Coor(3, 3) = 1. / (h * h);
  Mise_a_jour_deformations_et_Jacobien_en_3D();
}

Vecteur& LoiContraintesPlanes::Residu_constitutif(const double& alpha, const Vecteur& x, int& err)
{
  err = 1;
  double h = x(1);
  if (Limitation_h(h))
  {
    if (Permet_affichage() > 3) std::cout << "\n LoiContraintesPlanes::Residu_constitutif(... ";
    err = -1;
    if (Permet_affichage() > 4)
    {
      std::cout << "\n giH_tdt: " << giH_tdt_3D << "\n defBB: ";
      eps_BB_3D.Ecriture(std::cout);
      std::cout << "\n DepsBB: ";
      Deps_BB_3D.Ecriture(std::cout);
    }
  }
  SaveResul_LoiContraintesPlanes& save = Save_en_cours();
  save.hsurh0 = h;
  Metrique_a_rapport(h);
  // the inner law's working quantities (a proportion by an equivalent strain...) follow
  // the trial's 3D strain, as they follow the iterate of an element of the 3D law; without
  // them the trial's invariants and equivalent strains are read by nothing (they are taken
  // again from the solution)
  if (const ContexteGrandeursTravail::Appel* a = contexte_travail.Actif())
  {
    Calcul_invariants_et_def_cumul();
    Transmet_grandeurs_travail(*a);
  }
  d_sigma_deps_3D.Inita(0.);
  loi_associee_CP->Calcul_dsigma_deps(false, sig_HH_t_3D, Deps_BB_3D, eps_BB_3D, delta_eps_BB_3D, jacobien_0_3D,
                                      jacobien_tdt_3D, sig_HH_3D, d_sigma_deps_3D, save.l_energ, save.l_energ_t,
                                      module_compressibilite, module_cisaillement, *umat_cont_3D);
  sig_transverse(1) = sig_HH_3D(3, 3);
  suivi.Residu(alpha, sig_transverse, residu);
  x_dernier_residu = x(1);
  err_dernier_residu = err;
  return residu;
}

Mat_abstraite& LoiContraintesPlanes::Mat_tangente_constitutif(const double& alpha, const Vecteur& x,
                                                              Vecteur& residu_sortie, int& err)
{
  // the solver asks the tangent where it has just evaluated the residual: the inner law's
  // stress and tangent of that evaluation are those of this ratio
  if (x(1) == x_dernier_residu)
    err = err_dernier_residu;
  else
    Residu_constitutif(alpha, x, err);
  sig_transverse(1) = sig_HH_3D(3, 3);
  suivi.Residu(alpha, sig_transverse, residu_sortie);
  // the measure was checked when the law was read or activated
  const DefTransverse::Famille f = DefTransverse::Famille_de(type_de_deformation, "\n LoiContraintesPlanes::Mat_tangente_constitutif \n");
  der_residu(1, 1) = d_sigma_deps_3D(3, 3, 3, 3) * DefTransverse::Pente_newton(f, Save_en_cours().hsurh0);
  suivi.Corrige(der_residu, x, sig_transverse);
  return der_residu;
}

double LoiContraintesPlanes::Valeur_tolerance(Fonction_nD* fct, const Met_abstraite::Impli* ex_impli,
                                              const Met_abstraite::Expli_t_tdt* ex_expli,
                                              const Met_abstraite::Umat_cont* ex_umat)
{
  const Tableau<double>* t =
      Loi_comp_Valeur_FnD_Evoluee(fct, 1, ex_impli, ex_expli, ex_umat, nullptr, nullptr, nullptr);
  return (*t)(1);
}

bool LoiContraintesPlanes::Resolution_newton(const char* message_initial, const char* prefixe_prec,
                                             const Met_abstraite::Impli* ex_impli,
                                             const Met_abstraite::Expli_t_tdt* ex_expli,
                                             const Met_abstraite::Umat_cont* ex_umat)
{
  SaveResul_LoiContraintesPlanes& save = Save_en_cours();
  if (sortie_post != 0 && save.indicateurs_resolution.Taille() != 2) save.indicateurs_resolution.Change_taille(2, 0.);
  double h0 = save.h_tsurh0;
  if (Limitation_h(h0) && Permet_affichage() > 3) std::cout << message_initial << h0;
  val_initiale(1) = h0;
  x_dernier_residu = std::numeric_limits<double>::quiet_NaN();
  suivi.Debut();
  bool echec = false;
  int nb_incr_total = 0, nb_iter_total = 0;
  try
  {
    racine.Zero();
    der_racine.Initialise(0.);
    if (fct_tolerance_residu || fct_tolerance_residu_rel)
    {
      double tol = 0., tol_rel = 0.;
      if (fct_tolerance_residu)
      {
        tol = Valeur_tolerance(fct_tolerance_residu.get(), ex_impli, ex_expli, ex_umat);
        algo_newton_equadiff.Modif_prec_res_abs(tol);
      }
      if (fct_tolerance_residu_rel)
      {
        tol_rel = Valeur_tolerance(fct_tolerance_residu_rel.get(), ex_impli, ex_expli, ex_umat);
        algo_newton_equadiff.Modif_prec_res_rel(tol_rel);
      }
      if (Permet_affichage() > 5) std::cout << prefixe_prec << tol << ", tol_relative= " << tol_rel;
    }
    const bool converge = algo_newton_equadiff.Newton_raphson(
        *this, &LoiContraintesPlanes::Residu_constitutif, &LoiContraintesPlanes::Mat_tangente_constitutif,
        val_initiale, racine, der_racine, nb_incr_total, nb_iter_total, maxi_delta_var_eps_sur_iter_pour_Newton);
    suivi.Debut();
    contexte_travail.Lacher();
    if (sortie_post != 0)
    {
      save.indicateurs_resolution(1) += nb_incr_total;
      save.indicateurs_resolution(2) += nb_iter_total;
    }
    const double m = racine.Max_val_abs();
    if (!converge || !std::isfinite(m))
    {
      if (Permet_affichage() > 0)
        std::cout << "\n loi CP: non convergence sur l'algo de la resolution de sig33(hsurh0)=0 "
                  << " h/h_0(t+dt)= " << racine(1) << " a t on avait: " << save.h_tsurh0
                  << "\n nb_incr_total=" << nb_incr_total << " nb_iter_total=" << nb_iter_total;
      echec = true;
    }
    if (racine(1) < 0.)
    {
      if (Permet_affichage() > 0)
        std::cout << "\n loi CP: **** erreur dans la resolution : on obtient une " << " epaisseur  negative "
                  << ", h/h_0(t+dt)= " << racine(1) << " a t on avait: " << save.h_tsurh0;
      echec = true;
    }
  }
  catch (ErrNonConvergence_Newton&)
  {
    suivi.Debut();
    contexte_travail.Lacher();
    if (Permet_affichage() > 0)
      std::cout << "\n loi CP: erreur de non convergence avec l'algo de la resolution de sig33(hsurh0)=0 "
                << " on obtient une valeur infinie  ou NaN ";
    echec = true;
  }
  catch (...)
  {
    suivi.Debut();
    contexte_travail.Lacher();
    // a final stop goes on; anything else (a first error exit included) is a failed solve
    RelanceSiSortie(false);
    if (Permet_affichage() > 0)
      std::cout << "\n loi CP: erreur non identifiee sur l'algo de la resolution de sig33(hsurh0)=0 ";
    echec = true;
  }
  if (echec) return false;
  // the stored ratio is the one the stress and tangent belong to
  double h = racine(1);
  Limitation_h(h);
  save.hsurh0 = h;
  return true;
}

void LoiContraintesPlanes::Echec_newton_local()
{
  // the ratio of t would give the stress of another state: the point fails instead
  if (Permet_affichage() > 0)
    std::cout << "\n loi CP: pas de contrainte sans convergence de la resolution locale, la loi est en echec "
              << "\n LoiContraintesPlanes::Echec_newton_local()";
  throw ErrNonConvergence_loiDeComportement();
}
