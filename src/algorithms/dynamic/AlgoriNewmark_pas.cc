// Newmark calculation: time step, coefficients of the scheme and piloting of the mass.

#include <cmath>
#include <iostream>

#include "Resolin/Mat_abstraite.h"
#include "algorithms/dynamic/AlgoriNewmark.h"
#include "conditions/Charge.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/Sqr.h"
#include "mesh/LesMaillages.h"

// Turns the time step held by pa into the coefficients of the Newmark scheme, limits that step
// when the scheme is only conditionally stable, and rescales the mass matrix towards target
// ratios. Gestion_pas_de_temps with cas 1 settles the step, then builds the coefficients and
// damping factors; with cas 2 it rebuilds those that follow the step. Pas_stable_apres_avance uses
// coef_delta_crit, so cas 1 has to come before it. When it returns true the step has changed and
// the coefficients no longer match until cas 2 runs.
void AlgoriNewmark::Calcul_coefficients(bool all)
{
  const double beta = beta_newmark();
  const double gamma = gamma_newmark();
  deltat = pa.Deltat();
  deltat2 = deltat * deltat;
  // With a step of 0.1, beta = 0.25 and gamma = 0.5 this block gives a0 = 400, a1 = 20, a3 =
  // 0.0025, a4 = a5 = 0.05 and a6 = 40. The step, beta and gamma are divisors, so none of them may
  // be zero.
  a0 = (1. / deltat2) / beta;
  betaDeltat2 = deltat2 * beta;
  a1 = 1. / (gamma * deltat);
  a3 = (1. - 2. * beta) * (deltat2 / 2.);
  a4 = (1. - gamma) * deltat;
  a5 = gamma * deltat;
  a6 = 1. / (deltat * beta);
  // a2 and a7 depend on beta and gamma alone, so a change of step leaves them valid.
  if (all)
  {
    a2 = (1. - gamma) / gamma;
    a7 = (1. - 2. * beta) / (2. * beta);
  }
}

void AlgoriNewmark::Termes_amortissement()
{
  const double nu = pa.Visco_artificielle();
  // A zero Rayleigh coefficient leaves its factors as they were, so the caller puts the neutral
  // values in place first. a0, a6 and betaDeltat2 must already belong to the current step.
  if (pa.CoefRayleighMasse() != 0.)
  {
    a_M = nu * pa.CoefRayleighMasse();
    // Since a0 * betaDeltat2 is 1, this equals 1 + gamma * a_M * deltat: gamma = 0.5, a_M = 2 and
    // a step of 0.1 give 1.1.
    F_amort = (gamma_newmark() * a_M * a6 + a0) * betaDeltat2;
    un_sur_F = 1. / F_amort;
    a_M_sur_F = a_M / F_amort;
  }
  if (pa.CoefRayleighRaideur() != 0.)
  {
    a_K = nu * pa.CoefRayleighRaideur();
    F_K = gamma_newmark() * a_K * a6 + 1.;
  }
}

void AlgoriNewmark::Pas_demande_du_pas_critique(LesMaillages* lesMail)
{
  const double l = lesMail->Longueur_arrete_mini_sur_c(TEMPS_0);
  double dt_crit = l;
  // The square root needs gamma / 2 greater than beta; gamma = 0.5 with beta = 0.25 would divide
  // by zero.
  if (!stabilite_inconditionnelle)
  {
    coef_delta_crit = ConstMath::Pi / std::sqrt(gamma_newmark() / 2. - beta_newmark());
    dt_crit = coef_delta_crit * l;
  }
  pa.Modif_Deltat_DeltatMaxi(dt_crit, l);
  coef_pas_demande = pa.Coefficient_pas_critique_deltat();
  dfc_pas_demande = pa.TypeDFC_pas_critique_deltat();
}

void AlgoriNewmark::Gestion_pas_de_temps(LesMaillages* lesMail, int cas)
{
  if (cas == 1)
  {
    if (pa.DeltatOuDeltatmaxDependantTempsCritique() || !stabilite_inconditionnelle)
    {
      const double deltat0 = pa.Deltat();
      Pas_demande_du_pas_critique(lesMail);
      double dt = pa.Deltat();
      const double dt_crit = coef_delta_crit * lesMail->Longueur_arrete_mini_sur_c(TEMPS_0);
      if (!stabilite_inconditionnelle && pa.Limit_temps_stable() && dt > dt_crit)
      {
        std::cout << "\n ** ATTENTION ** , l'increment de temps propose : " << dt
                  << ", ne satisfait pas la condition de stabilite conditionnelle de Newmark, "
                  << "\n on le regle donc pour que cette condition soit satisfaite: nouvel increment: " << dt_crit;
        dt = dt_crit;
        switch (pa.Modif_Deltat(dt_crit))
        {
          case 1:
            pa.Modif_Detat_dans_borne(dt);
            std::cout << "\n >>>> rectification du pas de temps " << deltat0
                      << " dans les bornes : nouvel increment:" << dt;
            break;
          case -1:
            std::cout << "\n initialisation du pas de temps avec la condition de Courant impossible, le nouveau pas"
                      << "\n de temps calcule est plus petit que le pas de temps mini limite: " << pa.Deltatmini();
            Sortie(1);
            break;
          default: break;
        }
      }
      if (pa.Modif_Detat_dans_borne(dt))
        std::cout << "\n **** modification du pas de temps " << deltat0 << "   entre les bornes mini et maxi "
                  << " le nouveau pas de temps = " << dt << std::endl;
    }
    coef_pas_demande = pa.Coefficient_pas_critique_deltat();
    dfc_pas_demande = pa.TypeDFC_pas_critique_deltat();
    // Comes after the limits have been applied, otherwise the coefficients could belong to a step
    // that was changed afterwards.
    Calcul_coefficients(true);
    a_M = 0.;
    F_amort = 1.;
    a_M_sur_F = 0.;
    un_sur_F = 1.;
    a_K = 0.;
    F_K = 1.;
    if (pa.Amort_visco_artificielle() != 0)
      Termes_amortissement();
    return;
  }
  if (cas != 2)
    return;
  // the clock has moved by pa.Deltat(): the scheme takes the same step
  coef_masse_prec = a0 * F_amort;
  // Overwrites a0, which is why coef_masse_prec is taken just before. With beta = 0.25 and no
  // damping, going from a step of 0.1 to 0.2 brings a0 from 400 to 100 while coef_masse_prec keeps
  // 400.
  Calcul_coefficients(false);
  F_amort = 1.;
  if (pa.Amort_visco_artificielle() != 0)
  {
    if (Arret_A_Equilibre_Statique() != 0 && vglob_stat != nullptr)
      *vglob_stat = vglobaal;
    Termes_amortissement();
  }
}

bool AlgoriNewmark::Pas_stable_apres_avance(LesMaillages* lesMail, Charge* charge)
{
  if (stabilite_inconditionnelle || !pa.Limit_temps_stable())
    return false;
  // The limit is measured again at TEMPS_t, because the ratio of edge length to wave speed may
  // have changed since TEMPS_0.
  const double dt_crit = coef_delta_crit * lesMail->Longueur_arrete_mini_sur_c(TEMPS_t);
  const double dt_avant = pa.Deltat();
  if (!(dt_avant > dt_crit))
    return false;
  // back to the start of the step, which moves on again by the stable step
  charge->Precedant(true);
  // The load has already gone back while pa still held the step it had advanced by; only then is
  // the step replaced.
  double dt = pa.Coefficient_pas_critique_deltat() * dt_crit;
  switch (pa.Modif_Deltat(dt))
  {
    case 1: pa.Modif_Detat_dans_borne(dt); break;
    case -1:
      std::cout << "\n **** modification du pas de temps  impossible,"
                << " le nouveau pas de temps calcule est plus petit que le pas de temps mini limite: "
                << pa.Deltatmini();
      Sortie(1);
      break;
    default: break;
  }
  charge->Avance();
  return true;
}

void AlgoriNewmark::Pilotage_masse_scaling(const double& diag_masse, const double& diag_raideur, const int& phase)
{
  if (mat_masse == nullptr)
    return;
  const double eps = ConstMath::trespetit;
  const bool bavard = ParaGlob::NiveauImpression() > 3;
  // eps keeps the quotient defined when the forces vanish: with both terms at zero the ratio is 1.
  const double r_F = (P_acc_t + eps) / (eps + std::fabs(-P_int_t - P_ext_t));
  auto debug = [&]() {
    std::cout << "\n debug: P_acc_t=  " << P_acc_t << ",  abs(- P_int_t - P_ext_t)= " << std::fabs(-P_int_t - P_ext_t)
              << " ratio_actuel= " << r_F << ", ratio_cible= " << ratio_cible << std::endl;
  };
  // The matrix is scaled in place, so factors accumulate: two calls in divergence multiply the
  // mass by 25.
  if (phase < 0)
  {
    *mat_masse *= 5.;
    if (bavard)
      std::cout << "\n Pilotage_masse_scaling: divergence donc multi mat_mass= " << 5 << std::endl;
    return;
  }
  // Without a usable stiffness the two diagonal branches are skipped, and control by force alone
  // can still act.
  const bool raideur_ok = std::fabs(diag_raideur) > eps;
  const double r_D = raideur_ok ? diag_masse / diag_raideur : 0.;
  if (et_pilotage_diag && et_pilotage_force && raideur_ok)
  {
    if (std::fabs(ratio_cible_diag / r_D) <= std::fabs(ratio_cible_diag / r_F))
      return;
    if (diffpourcent(r_D, ratio_cible_diag, ratio_cible_diag, 0.03))
    {
      const double f = std::fabs(ratio_cible_diag / r_D);
      *mat_masse *= f;
      if (bavard)
        std::cout << "\n Pilotage_masse_scaling diag : modif coeff mat_mass= " << f << std::endl;
    }
    else if (diffpourcent(r_F, ratio_cible, ratio_cible, 0.03))
    {
      const double f = std::fabs(ratio_cible / r_F);
      *mat_masse *= f;
      if (bavard)
      {
        std::cout << "\n Pilotage_masse_scaling puiss : modif coeff mat_mass= " << f;
        debug();
      }
    }
    // Leaving here prevents the next block from applying a second factor computed from the ratio
    // before scaling.
    return;
  }
  if (et_pilotage_diag && raideur_ok)
  {
    if (diffpourcent(r_D, ratio_cible_diag, ratio_cible_diag, 0.03))
    {
      // A target of 10 with a current ratio of 2 gives a factor of 5, which brings the mass to
      // stiffness ratio onto the target.
      const double f = std::fabs(ratio_cible_diag / r_D);
      *mat_masse *= f;
      if (bavard)
        std::cout << "\n Pilotage_masse_scaling: modif coeff mat_mass= " << f << std::endl;
    }
    return;
  }
  if (et_pilotage_force && diffpourcent(r_F, ratio_cible, ratio_cible, 0.03))
  {
    const double f = std::fabs(ratio_cible / r_F);
    *mat_masse *= f;
    if (bavard)
    {
      std::cout << "\n Pilotage_masse_scaling: modif coeff mat_mass= " << f;
      debug();
    }
  }
}
