// Convergence test of the equilibrium iterations.

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <limits>
#include <string>

#include "containers/Contient.h"
#include "algorithms/Algori.h"
#include "frame/ConstMath.h"
#include "frame/GardePrecision.h"
#include "frame/ParaGlob.h"
#include "frame/Temps_CPU_KVpp.h"
#include "frame/VariablesTemps.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "geometry/Vecteur.h"

namespace
{
// Below this a divisor counts as zero.
constexpr double kPetit = 1e-8;
// Smallest force for which the norm "Residu/Reaction_et_Residu" becomes relative.
constexpr double kForceMiniAdmise = 4.0;
// Fraction of the force scale of the run below which the reactions no longer measure the
// equilibrium (self-balanced loads, reactions passing through zero): the norm
// Residu/Reaction then judges the residual against the scale itself, which its round-off
// stays far below.
constexpr double kFractionReactionNegligeable = 1e-2;
// Residual over reactions above which (and above kMargeReactionResidu times the precision)
// the reactions are held as made of the residual: a converging iteration under reactions
// that stay never comes near.
constexpr double kRapportReactionResidu = 0.1;
constexpr double kMargeReactionResidu = 1e2;

// The round-off of loads whose largest component is fmax: each component sums products of
// the loads with the normals, shape functions and weights of the points, each term
// rounded at a few epsilon, with the margin of the sums.
double Arrondi_des_charges(double fmax)
{
  return SuiviEchecs::Marge_plancher() * std::numeric_limits<double>::epsilon() * fmax;
}

// Stops a counter that may run before the run stops, so that the CPU report stays whole.
void ArretComptageEnCours(Temps_CPU_KVpp& t)
{
  if (t.Comptage_en_cours())
    t.Arret_du_comptage();
}

// Whether every component of a residual is finite (its largest absolute value skips a NaN
// that is not the first component).
bool Residu_fini(const Vecteur& residu)
{
  for (int i = 1; i <= residu.Taille(); ++i)
    if (!std::isfinite(residu(i)))
      return false;
  return true;
}

// The force scale that a round-off level of the forces stands for: the residual at that
// level, with the margin of the sums, gives a norm that is small at any force scale (a
// precision asked below it stays out of reach, as in statics).
double Echelle_arrondi_forces(double arrondi)
{
  return (arrondi > 0.) ? SuiviEchecs::Marge_plancher() * arrondi / SuiviEchecs::Norme_arrondi() : 0.;
}

// num/den, or num alone when den is small.
double Relatif(double num, double den)
{
  return (den < kPetit) ? num : num / den;
}

// A residual num relative to the force den, judged against the scale echelle of the forces
// of the increment (loads, reactions, internal forces): a force negligible at that scale
// (nothing to divide by) gives way to the scale itself, whatever the units. Only forces
// all exactly zero leave the residual as it is.
double Relatif_a_l_echelle(double num, double den, double echelle)
{
  if (den > kPetit * echelle)
    return num / den;
  return (echelle > 0.) ? num / echelle : num;
}
}  // namespace

bool Algori::Convergence(bool affiche, double max_var_ddl, Vecteur& residu, double maxPuissExt,
                         double maxPuissInt, double maxReaction, int compteur, bool& arret)
{
  const Deux_String norme = pa.Norme();
  const std::string& nom_norme = norme.nom1;
  arret = false;
  double maxResidu = residu.Max_val_abs();

  ParaGlob& para = *ParaGlob::param;
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(maxpuissext, maxPuissExt);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(maxpuissint, maxPuissInt);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(maxreaction, maxReaction);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(maxresiduglobal, maxResidu);

  double pa_precision = Precision_equilibre();

  // With numerical damping, a stop at static equilibrium judges the residual without the
  // damping forces.
  if (arret_a_equilibre_statique != 0 && (type_calcul_visqu_critique != 0 || pa.Amort_visco_artificielle() != 0))
  {
    if (vglob_stat == nullptr)
    {
      ArretComptageEnCours(tempsCalEquilibre);
      KV_ARRET("\n erreur le vecteur vglob_stat n'est pas attribue (=NULL)  "
               << " on ne peut pas effectuer la convergence avec arret en equilibre statique uniquement "
               << " revoir les parametres (ou se plaindre officiellement !! ) "
               << "\n Algori::Convergence(..");
    }
    maxResidu = vglob_stat->Max_val_abs();
  }

  GardePrecision precision(std::cout, ParaGlob::NbdigdoEC());
  const bool rapport = affiche && ParaGlob::NiveauImpression() > 1;
  if (rapport)
    std::cout << "\n   max puissance exterieure   =   " << maxPuissExt
              << "\n   max puissance interieurs   =   " << maxPuissInt
              << "\n   max des reactions          =   " << maxReaction
              << "\n   max du residu total        =   " << maxResidu;

  const double Q3 = std::max(maxReaction, std::max(maxPuissExt, maxPuissInt));
  auto energies = [&]() {
    if (rapport)
      std::cout << "\n   E_cinetique   =   " << E_cin_tdt << "\n   E_ext         =   " << -E_ext_tdt
                << "\n   E_int         =   " << E_int_tdt;
  };
  // Kinetic energy over static energy; the kinetic energy alone when the static one is
  // nearly zero (a quotient would be meaningless).
  const double Estat = std::max(std::fabs(E_ext_tdt), std::fabs(E_int_tdt));
  const double quotient_energie = Relatif(E_cin_tdt, Estat);

  // the scale of a force negligible for the relative norms: in dynamics the momentum the
  // step carries and the margin of the round-off the positions make count with the forces
  const double echelle_arrondi = Echelle_arrondi_forces(arrondi_forces);
  const double Q3_echelle = std::max(Q3, std::max(echelle_inertie, echelle_arrondi));
  double laNorme = 0.;
  const char* message = nullptr;
  if (Contient(nom_norme, "Residu/Reaction_et_Residu"))
  {
    std::cout << "\n *** norme exploratoire: ";
    laNorme = maxResidu;
    if (Q3 > kForceMiniAdmise)
    {
      laNorme = (maxReaction < kPetit) ? maxResidu : maxResidu / Q3;
      message = "\n**** Norme Residu/Reaction --> ";
      if (rapport)
        std::cout << message << laNorme;
    }
    else
    {
      pa_precision = kForceMiniAdmise / 50.;
      message = "\n**** Norme Residu        -->  ";
      if (rapport)
        std::cout << message << laNorme;
      std::cout << "\n: pa_precision est mis au mini de la force admise: " << pa_precision << std::endl;
    }
    message = nullptr;  // already reported
  }
  else if (Contient(nom_norme, "Residu/Reaction"))
  {
    // the scale: the forces of this iteration and of the converged ones of the run
    if (compteur == 0)
      echelle_forces_debut_essai = std::isfinite(Q3) ? Q3 : 0.;
    double echelle = std::max(Q3, echelle_forces_convergees);
    // Reactions no larger than a fraction of the residual that the precision could never
    // accept are made of the out-of-balance itself and vanish with it (a body held only
    // against its rigid motions, loaded by its temperature alone): the forces of the start
    // of the try, which the increment has to balance, join the scale.
    if (maxReaction > 0. &&
        maxReaction * std::max(kRapportReactionResidu, kMargeReactionResidu * pa_precision) <= maxResidu)
      echelle = std::max(echelle, echelle_forces_debut_essai);
    // in dynamics the residual changes the velocity: the momentum the step carries is a
    // force of the step, and a reaction that is round-off at its scale holds nothing (a
    // support that carries nothing under a free motion)
    echelle = std::max(echelle, echelle_inertie);
    if (maxReaction > 0. && maxReaction >= kFractionReactionNegligeable * echelle)
      laNorme = maxResidu / maxReaction;
    else
    {
      // nothing holds the body, and its forces may be no more than round-off
      echelle = std::max(echelle, echelle_arrondi);
      laNorme = (echelle > 0.) ? maxResidu / echelle : maxResidu;
    }
    message = "\n**** Norme Residu/Reaction --> ";
  }
  else if (Contient(nom_norme, "Residu/PVExterne"))
  {
    laNorme = Relatif_a_l_echelle(maxResidu, maxPuissExt, Q3_echelle);
    message = "\n*** Norme Residu/PVExterne --> ";
  }
  else if (Contient(nom_norme, "Residu/PVInterne"))
  {
    laNorme = Relatif_a_l_echelle(maxResidu, maxPuissInt, Q3_echelle);
    message = "\n*** Norme Residu/PVInterne --> ";
  }
  else if (Contient(nom_norme, "Residu/maxPVI"))
  {
    laNorme = Relatif_a_l_echelle(maxResidu, Q3, Q3_echelle);
    message = "\n*** Norme Residu/maxPVI --> ";
  }
  else if (Contient(nom_norme, "Residu"))
  {
    laNorme = maxResidu;
    message = "\n**** Norme Residu        -->  ";
  }
  else if (Contient(nom_norme, "min(Res,Res/Reaction)"))
  {
    laNorme = (maxReaction < kPetit) ? maxResidu : std::min(maxResidu, maxResidu / maxReaction);
    message = "\n**** Norme min(Res,Res/Reaction) --> ";
  }
  else if (Contient(nom_norme, "min(Res,Res/MaX(Reaction_et_PVExterne))"))
  {
    const double Q2 = std::max(maxReaction, maxPuissExt);
    laNorme = (Q2 < kPetit) ? maxResidu : std::min(maxResidu, maxResidu / Q2);
    message = "\n**** Norme min(Res,Res/MaX(Reaction_et_PVExterne)) --> ";
  }
  else if (Contient(nom_norme, "E_cinetique/E_statique_ET_ResSurReact"))
  {
    energies();
    if (std::max(Estat, maxReaction) < kPetit)
      laNorme = std::max(E_cin_tdt, maxResidu);
    else
      laNorme = std::max(quotient_energie, Relatif_a_l_echelle(maxResidu, maxReaction, Q3));
    message = "\n**** Norme E_cinetique/E_statique_ET_ResSurReact --> ";
  }
  else if (Contient(nom_norme, "E_cinetique/E_statique_ET_Res/Reac_et_Fext"))
  {
    energies();
    if (std::max(Estat, maxReaction) < kPetit)
      laNorme = std::max(E_cin_tdt, maxResidu);
    else
      laNorme = std::max(quotient_energie, Relatif_a_l_echelle(maxResidu, Q3, Q3));
    message = "\n**** E_cinetique/E_statique_ET_Res/Reac_et_Fext --> ";
  }
  else if (Contient(nom_norme, "E_cin/E_stat_ET_min(Res,Res/Reac_et_Fext)"))
  {
    energies();
    if (std::max(Estat, maxReaction) < kPetit)
      laNorme = std::max(E_cin_tdt, maxResidu);
    else
      laNorme = std::max(quotient_energie, (Q3 < kPetit) ? maxResidu : std::min(maxResidu, maxResidu / Q3));
    message = "\n**** E_cin/E_stat_ET_min(Res,Res/Reac_et_Fext) --> ";
  }
  else if (Contient(nom_norme, "E_cinetique"))
  {
    energies();
    laNorme = E_cin_tdt;
    message = "\n**** Norme E_cinetique --> ";
  }
  else if (Contient(nom_norme, "Bilan_puissance/Max(puiss)"))
  {
    const double P = std::max(std::fabs(P_acc_tdt), std::max(std::fabs(P_int_tdt), std::fabs(P_ext_tdt)));
    laNorme = (P < kPetit) ? bilan_P_tdt : std::max(bilan_P_tdt, bilan_P_tdt / P);
    message = "\n**** Norme Bilan_puissance/Max(puiss) --> ";
  }
  else if (Contient(nom_norme, "fonction_nD:"))
  {
    if (fct_nD_norme == nullptr)
    {
      ArretComptageEnCours(tempsCalEquilibre);
      KV_ARRET("\n erreur la fonction nD " << norme.nom2 << " de la norme de convergence n'est pas definie "
                                           << "\n Algori::Convergence(..");
    }
    energies();
    laNorme = (*fct_nD_norme->Valeur_pour_variables_globales())(1);
    if (rapport)
      std::cout << "\n**** Norme " << norme.nom2 << " --> " << laNorme;
  }
  else
  {
    ArretComptageEnCours(tempsCalEquilibre);
    KV_ARRET("\n erreur la norme de convergence " << nom_norme << " n'est pas connue "
                                                  << "\n Algori::Convergence(..");
  }
  if (rapport && message != nullptr)
    std::cout << message << laNorme;

  if (affiche && fct_nD_modulation_precision != nullptr)
    std::cout << "\n (precision= " << pa_precision << " ) ";
  if (rapport)
    std::cout << std::endl;

  // Verdict. At the first pass, internal forces that have not yet answered the loads (the
  // undeformed structure gives exactly 0) do not count as equilibrium, however small the
  // loads: at least one solve then takes place whenever a load is not zero. A residual no
  // larger than the round-off of the loads (every load on held unknowns: exactly 0 for
  // nodal forces, the rounding of the normal for a pressure) leaves a solve nothing to
  // change: it is equilibrium, and the relaxation, whose every check is a first pass, ends
  // on it.
  int verdict = 0;
  if (pa_precision >= laNorme)
  {
    verdict = 1;
    if (compteur == 0 && maxPuissExt > 0. && maxPuissInt <= ConstMath::trespetit * maxPuissExt &&
        maxResidu > Arrondi_des_charges(maxPuissExt))
      verdict = 0;
  }
  if (compteur == 0)
  {
    const VariablesTemps& temps = ParaAlgoControle::Variables_de_temps();
    suivi_echecs.Debut_essai(temps.IncreTempsCourant(), temps.TempsCourant() - temps.IncreTempsCourant());
  }
  suivi_echecs.Norme_iteration(laNorme);
  norme_avant_derniere = (compteur > 0 && compteur_norme == compteur - 1) ? norme_derniere : -1.;
  norme_derniere = laNorme;
  echelle_norme_derniere = (laNorme > 0. && std::isfinite(laNorme) && std::isfinite(maxResidu)) ? maxResidu / laNorme : 0.;
  precision_derniere = pa_precision;
  compteur_norme = compteur;

  // Transient tolerance, loosened after bad increments.
  if (Contient(nom_norme, "Residu/Reaction_et_Residu") && verdict == 0 && compteur > 1 &&
      nombre_de_mauvaises_convergences > 1)
  {
    const double transitoire = std::pow(10., nombre_de_mauvaises_convergences - 1) * pa_precision;
    std::cout << "\n norme transitoire = " << transitoire << std::endl;
    if (transitoire > laNorme)
      verdict = 1;
  }

  // Window of the last residual maxima.
  const int n = std::max(2, pa.NbCycleControleResidu());
  if (compteur == 1)
    max_var_residu.Change_taille(n, ConstMath::tresgrand);
  if (compteur >= 1)
  {
    if (max_var_residu.Taille() != n)  // a first call past the first iteration
      max_var_residu.Change_taille(n, ConstMath::tresgrand);
    if (compteur <= n)
      max_var_residu(compteur) = maxResidu;
    else
    {
      for (int i = 1; i < n; ++i)
        max_var_residu(i) = max_var_residu(i + 1);
      max_var_residu(n) = maxResidu;
    }
  }

  // Stop tests of the iterations.
  const bool gradient = pa.TypeDePilotage() == PILOT_GRADIENT;
  const bool test_residu = gradient || Contient(nom_norme, "et_VarRes");
  const bool test_mini = gradient || Contient(nom_norme, "et_miniVarDdl");
  const bool test_maxi = gradient || Contient(nom_norme, "et_maxiVarDdl");
  if (compteur > 0 && (test_residu || test_mini || test_maxi))
  {
    if (compteur == 1)
      nb_cycle_residu_croissant = 0;
    if (compteur > n && verdict == 0)
    {
      if (test_residu && max_var_residu(n) >= max_var_residu(1))
      {
        if (nb_cycle_residu_croissant > pa.PlageControleResidu())
        {
          arret = true;
          phase_de_convergence = -2;
        }
        else
          ++nb_cycle_residu_croissant;
      }
      if (test_mini && max_var_ddl <= pa.VarMiniDdl())
      {
        arret = true;
        phase_de_convergence = -3;
      }
      if (test_maxi && max_var_ddl >= pa.VarMaxiDdl())
      {
        arret = true;
        phase_de_convergence = -4;
      }
    }
  }

  // Double verification: two iterations in a row must meet the tolerance.
  if (Contient(nom_norme, "et_verification_ddouble"))
  {
    if (compteur == 0)
      verdict = 0;
    else if (compteur == 1)
    {
      a_converge_iterMoins1 = verdict;
      verdict = 0;
    }
    else if (a_converge_iterMoins1 == 0 && verdict == 1)
    {
      a_converge_iterMoins1 = 1;
      verdict = 0;
    }
  }

  Transfert_ParaGlob_NORME_CONVERGENCE(laNorme);

  const bool message_nan = ParaGlob::NiveauImpression() > 2 || permet_affichage > 0;
  const struct
  {
    double valeur;
    const char* texte;
  } forces[] = {{maxPuissExt, "\n ***  maxPuissExt inifni ou nan : divergence imposee *** "},
                {maxPuissInt, "\n ***  maxPuissInt inifni ou nan : divergence imposee *** "},
                {maxReaction, "\n ***  maxReaction inifni ou nan : divergence imposee *** "},
                {Residu_fini(residu) ? maxResidu : NAN, "\n ***  maxResidu infini ou nan : divergence imposee *** "}};
  for (const auto& f : forces)
    if (!std::isfinite(f.valeur))
    {
      if (message_nan)
        std::cout << f.texte;
      verdict = 0;
      phase_de_convergence = -11;
      arret = true;
    }

  a_converge = verdict;
  if (a_converge != 0 && std::isfinite(Q3))
    echelle_forces_convergees = std::max(echelle_forces_convergees, Q3);
  return a_converge != 0;
}
