/*
 * Holds the default settings of a computation and decides from them when to save, when to print
 * and which time step to use. Time is kept twice: in one VariablesTemps shared by all objects and
 * in each object's tempo_specifique_algo. The setters write the shared copy and then the object's
 * own, and the decisions read mainly the latter, so a new time or step has to go through them.
 * Step changes all pass through Change_deltat, which also forgets a landing step; callers that
 * need that memory read it beforehand.
 */
#include "control/ParaAlgoControle.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"

// Marks a coefficient as not set: later tests compare with != against this exact value, so the
// initialiser and the tests must share the constant.
const double ParaAlgoControle::coef_defaut_pa_critique = 0.853247689523;
const double ParaAlgoControle::coef_defaut_deltatmini = -3333256794.;

// The single shared instance is built on the first call, so it can be used whatever the order in
// which other static objects are initialised.
VariablesTemps& ParaAlgoControle::Variables_de_temps()
{
  static VariablesTemps tempo;
  return tempo;
}

// Fills every setting without touching the shared time variables. The public constructor delegates
// here, and Defauts() uses it directly.
ParaAlgoControle::ParaAlgoControle(SansTempsPartage)
    : sauvegarde(1.), cas_de_sauvegarde(1), iterations(100), precision(1.e-3),
      norme("Residu/Reaction", "_"), cinematique(false), conv_forcee(false),
      multiplicateur(1.), tempo_specifique_algo(), force_deltat(false),
      coef_pas_critique_deltat(coef_defaut_pa_critique), coef_pas_critique_deltatmaxi(0.),
      coef_pas_critique_deltatmini(coef_defaut_deltatmini), typeDFC_pas_critique_deltat(true),
      typeDFC_pas_critique_deltatmaxi(true), typeDFC_pas_critique_deltatmini(true),
      maxincre(400), max_essai_incre(400), restart(0), max_puissance(1.e10),
      line_search(false), var_charge_externe(true), var_jacobien(false), var_D(false),
      symetrie_matrice(true), type_matrice(BANDE_SYMETRIQUE), type_resolution(CHOLESKY),
      type_preconditionnement(DIAGONAL), nb_iter_nondirecte(30), tolerance(1.e-7),
      nb_vect_restart(32), optimisation_pointeur_assemblage(0),
      type_de_pilotage(PILOTAGE_BASIQUE), facteur_diminution(std::sqrt(3.)),
      facteur_augmentation(std::sqrt(2.)), fact_dim_en_mauvaiseConv(1.23),
      nb_bonne_convergence(3), nb_iter_pour_bonne_convergence(0),
      nb_iter_pour_mauvaise_convergence(0), varMiniDdl(0.), varMaxiDdl(ConstMath::tresgrand),
      nbCycleControleResidu(3), plageControleResidu(3), init_comp_tangent_simple(-1),
      sur_sous_relaxation(1.), norme_incre_max(ConstMath::tresgrand),
      norme_incre_X_max(ConstMath::tresgrand), norme_incre_V_max(ConstMath::tresgrand),
      initIncreAvecDeltaDdlPrec(1.), jabobien_negatif(1), var_maxi_jacobien(0.),
      cas_fctnD_charge(0), type_calcul_masse(MASSE_DIAG_COEF_EGAUX),
      limitation_temps_maxi_stable(true), amort_visco_arti(0), visco_arti(0.01),
      maxi_C_en_fonction_M(10000.), coef_rayleigh_masse(1.), coef_rayleigh_raideur(0.),
      bulk_viscosity(0), c_Tracebulk(1.5), c_Trace2bulk(0.06),
      frequence_affichage_increment(1), frequence_affichage_iteration(1),
      sortie_fil_calcul(-1000000.), cas_de_sortie_fil_calcul(1), nb_diggit_double_calcul(17),
      nb_diggit_double_graphique(12), nb_diggit_double_ecran(8), prec_pt_int_deb(1.e-6),
      factPourRayonAccostage(1.), distanceMaxiAuPtProjete(ConstMath::grand),
      extra_boite_prelocalisation(1.05), mini_extra_boite_prelocalisation(0.001),
      ajout_extra_boite_prelocalisation(0.), contact_type(0), fct_nD_bascul_contact_type_4("_"),
      penalisationPenetration(0.1), fct_nD_penalisationPenetration("_"),
      typePenalisationPenetration(2), penetration_contact_maxi(0.1),
      fct_nD_penetration_contact_maxi("_"), penetration_borne_regularisation(ConstMath::tresgrand),
      fct_nD_penetration_borne_regularisation("_"), force_contact_noeud_maxi(ConstMath::tresgrand),
      fct_nD_force_contact_noeud_maxi("_"), penalisationTangentielle(1.e6),
      fct_nD_penalisationTangentielle("_"), typePenalisationTangentielle(2),
      tangentielle_contact_maxi(0.1), fct_nD_tangentielle_contact_maxi("_"),
      tangentielle_borne_regularisation(ConstMath::tresgrand),
      fct_nD_tangentielle_borne_regularisation("_"),
      force_tangentielle_noeud_maxi(ConstMath::tresgrand),
      fct_nD_force_tangentielle_noeud_maxi("_"), prec_pt_sur_frontiere(1.e-4),
      nb_boucle_newton_position_frontiere(10), nbDecolAutorise(1), typeDeDecolement(0),
      nb_glissant(1), nb_change_frontiere_max(4), niveau_commentaire_lescontacts(0),
      fct_niveau_commentaire_lescontacts("_"), niveau_commentaire_contact(0),
      fct_niveau_commentaire_contact("_"), optimisation_numerotation(0), nb_incr_cal_ener(1),
      affiche_incr_energie(false), point_interne_delta_thetai_maxi(1.e-4),
      point_interne_prec_thetai_interne(1.e-6), point_interne_nb_boucle_sur_delta_thetai(10),
      point_interne_nb_externe(3), cal_vol_total_entre_surface_et_plans_ref(false),
      ratio_maxi_jacoMembrane_jacoPti(200.), type_calnum_inversion_metrique(CRAMER),
      sortieEquilibreGlobal(false), sortieEtatActuelDansBI(false),
      sortieEtatActuelDansCVisu(false)
{
  // Derived from iterations, with truncation: 100 iterations give thresholds of 25 and 50. A later
  // change of iterations does not update them.
  nb_iter_pour_bonne_convergence = static_cast<int>(0.25 * iterations);
  nb_iter_pour_mauvaise_convergence = static_cast<int>(0.5 * iterations);
  max_essai_incre = maxincre;
  tempo_specifique_algo.increment_temps = 1.;
  tempo_specifique_algo.increment_maxi = 1.;
  tempo_specifique_algo.increment_mini = 0.;
  tempo_specifique_algo.temps_fin = 1.;
  tempo_specifique_algo.precision_temps = 1e-12;
}

// Besides filling the defaults, this publishes them: the shared bounds and step are overwritten
// and handed to ParaGlob. Building another object this way therefore resets the step seen by
// everyone.
ParaAlgoControle::ParaAlgoControle() : ParaAlgoControle(SansTempsPartage{})
{
  VariablesTemps& tempo = Variables_de_temps();
  tempo.Mise_a_jour_bornes(tempo_specifique_algo);
  tempo.increment_temps = tempo_specifique_algo.increment_temps;
  ParaGlob::Init_temps(tempo);
}

// Built with the tag constructor, so that merely reading a default does not reset the shared time
// step.
const ParaAlgoControle& ParaAlgoControle::Defauts()
{
  static const ParaAlgoControle defauts{SansTempsPartage{}};
  return defauts;
}

// Both pointers are tested because parameters may be asked for before any are active; the defaults
// then answer. The reference names the object active at the time of the call, so ask again rather
// than keep it.
const ParaAlgoControle& ParaAlgoControle::EnVigueur()
{
  if (ParaGlob::param != nullptr && ParaGlob::param->ParaAlgoControleActifs() != nullptr)
    return *ParaGlob::param->ParaAlgoControleActifs();
  return Defauts();
}

// Applies x to both copies without testing it against the bounds. Zeroing deltat_avant_arrivee
// drops any landing in progress, which is why Modif_Deltat_final sets that field after this call
// and Modif_Deltat_interne restores it.
void ParaAlgoControle::Change_deltat(double x)
{
  deltat_avant_arrivee = 0.;
  Variables_de_temps().increment_temps = x;
  tempo_specifique_algo.increment_temps = Variables_de_temps().increment_temps;
}

// Moves the bound only; a current step that is now above it stays as it is until a later call
// corrects it.
void ParaAlgoControle::Change_deltatmaxi(double x)
{
  Variables_de_temps().increment_maxi = x;
  tempo_specifique_algo.increment_maxi = Variables_de_temps().increment_maxi;
}

void ParaAlgoControle::Change_deltatmini(double x)
{
  Variables_de_temps().increment_mini = x;
  tempo_specifique_algo.increment_mini = Variables_de_temps().increment_mini;
}

void ParaAlgoControle::Modif_Temps(double t)
{
  Variables_de_temps().temps_courant = t;
  tempo_specifique_algo.temps_courant = Variables_de_temps().temps_courant;
}

// Neither value is tested, and a landing step is forgotten through Change_deltat.
void ParaAlgoControle::Modif_temps(const double& t, const double& dt)
{
  Modif_Temps(t);
  Change_deltat(dt);
}

namespace
{
// Symmetric storage keeps only part of the matrix, so it cannot hold a non-symmetric one. Band
// types go to the LAPACK band, full types to the LAPACK full matrix, and a type not listed is
// returned unchanged.
Enum_matrice Stockage_pour_non_symetrique(Enum_matrice m)
{
  switch (m)
  {
    case BANDE_SYMETRIQUE:
    case BANDE_SYMETRIQUE_LAPACK:
    case BANDE_NON_SYMETRIQUE: return BANDE_NON_SYMETRIQUE_LAPACK;
    case CARREE:
    case CARREE_SYMETRIQUE:
    case RECTANGLE:
    case CARREE_SYMETRIQUE_LAPACK: return CARREE_LAPACK;
    default: return m;
  }
}

// Iterative solvers are kept; the others, such as CHOLESKY, which needs symmetry, become GAUSS.
Enum_type_resolution_matri Resolution_pour_non_symetrique(Enum_type_resolution_matri r)
{
  return Resolution_iterative(r) ? r : GAUSS;
}
}  // namespace

// With the default settings, BANDE_SYMETRIQUE and CHOLESKY become BANDE_NON_SYMETRIQUE_LAPACK and
// GAUSS. The secondary lists get the same mapping so that a fallback solver also fits the matrix.
// A second call changes nothing more, but the earlier choices are not kept.
void ParaAlgoControle::Passage_assemblage_non_symetrique()
{
  symetrie_matrice = false;
  type_matrice = Stockage_pour_non_symetrique(type_matrice);
  type_resolution = Resolution_pour_non_symetrique(type_resolution);
  for (Enum_matrice& m : type_matrice_secondaire) m = Stockage_pour_non_symetrique(m);
  for (Enum_type_resolution_matri& r : type_resolution_secondaire) r = Resolution_pour_non_symetrique(r);
}

// True when the critical step drives the step itself or its upper bound; a coefficient on the
// lower bound alone does not count.
bool ParaAlgoControle::DeltatOuDeltatmaxDependantTempsCritique() const
{
  return coef_pas_critique_deltat != coef_defaut_pa_critique || coef_pas_critique_deltatmaxi != 0.;
}

namespace
{
// Integer part of an interval in increments; an interval below 1 counts as every increment,
// so that the multiple test never divides by zero, and one beyond the largest int as that
// int (only increment 0 is then a multiple).
int PasEnIncrements(double intervalle)
{
  // Examples: 0.5 gives 1, 2.7 gives 2, 3e9 gives the largest int. The range test comes before the
  // cast because converting a double too large for int is undefined.
  if (!(intervalle < 1.))
    return (intervalle < std::numeric_limits<int>::max()) ? static_cast<int>(intervalle)
                                                           : std::numeric_limits<int>::max();
  return 1;
}
}  // namespace

// t_prec is the time from which the elapsed time is measured; the current time comes from this
// object's own copy.
bool ParaAlgoControle::SauvegardeAutorisee(int incre, const double& t_prec, bool dernier) const
{
  const double delta = tempo_specifique_algo.temps_courant - t_prec;
  // An interval of zero or less switches off the periodic saves, leaving just the last increment
  // in cases 4 and 5.
  const bool positif = sauvegarde > 0.;
  switch (cas_de_sauvegarde)
  {
    // The last increment gets no special treatment here: with an interval of 3, a run ending at
    // increment 10 last saves at 9.
    case 1:
      return positif && (incre % PasEnIncrements(sauvegarde)) == 0;
    // The comparison is strict: an elapsed time exactly equal to the interval does not save yet.
    case 2:
      return positif && delta > sauvegarde;
    case 3:
      return dernier;
    case 4:
      return dernier || (positif && (incre % PasEnIncrements(sauvegarde)) == 0);
    case 5:
      return dernier || (positif && delta > sauvegarde);
    default:
      std::cout << "\n *** warning ce n'est pas normal, aucun type de sauvegarde n'est definit ! "
                   "on continue quand meme ! "
                << std::endl;
      if (ParaGlob::NiveauImpression() > 3)
        std::cout << "\n  ParaAlgoControle::SauvegardeAutorisee(... " << std::endl;
      return false;
  }
}

// The sign of the frequency selects the rule: 5 prints at increments 0, 5, 10; 0 never prints; a
// negative value follows the save rule. That rule is asked with dernier false, so save case 3 then
// never prints.
bool ParaAlgoControle::Vrai_commande_sortie(int incre, const double& t_prec) const
{
  const int f = frequence_affichage_increment;
  if (f > 0)
    return (incre % f) == 0;
  if (f == 0)
    return false;
  return SauvegardeAutorisee(incre, t_prec, false);
}

bool ParaAlgoControle::SauvegardeFilCalculAutorisee(int incre, const double& t_prec,
                                                    bool dernier) const
{
  // The default is negative with case 1, so output is then allowed for the last increment alone.
  const double v = sortie_fil_calcul;
  switch (cas_de_sortie_fil_calcul)
  {
    case 1:
      return dernier || (v > 0. && (incre % PasEnIncrements(v)) == 0);
    case 2:
      return dernier || (v > 0. && (tempo_specifique_algo.temps_courant - t_prec) > v);
    case 3:
      return dernier;
    default:
      return false;
  }
}

// A step outside the bounds is refused, not clamped: with bounds 0 and 1, asking for 1.5 returns 1
// and leaves the step alone. The caller must test the result; 1 means too large, -1 too small.
int ParaAlgoControle::Modif_Deltat(double x)
{
  const double mini = tempo_specifique_algo.increment_mini;
  const double maxi = tempo_specifique_algo.increment_maxi;
  if (mini <= x && x <= maxi)
    Change_deltat(x);
  int reponse = 0;
  if (x > maxi)
    reponse = 1;
  // Tested last, so -1 wins if the bounds are crossed and x violates both.
  if (x < mini)
    reponse = -1;
  return reponse;
}

// A lower bound of 0, the default, would allow the step to shrink without limit, so a fraction of
// the end time replaces it. fabs keeps the floor from being negative when the end time is.
double ParaAlgoControle::Deltat_plancher() const
{
  const double mini = tempo_specifique_algo.increment_mini;
  return mini > 0. ? mini : Fraction_pas_plancher() * std::fabs(tempo_specifique_algo.temps_fin);
}

// Shortens the step to land on a given time. The lower bound is deliberately not applied, since
// the remaining distance may be smaller than it.
void ParaAlgoControle::Modif_Deltat_final(double x)
{
  // Has to be read before Change_deltat, which wipes the memory of the landing.
  const double avant = Deltat_du_pilotage();
  Change_deltat(std::min(x, tempo_specifique_algo.increment_maxi));
  // Only a real shortening is remembered: going from 0.3 to 0.1 stores 0.3 as the step to return
  // to and 0.1 as the landing step.
  if (Deltat() < avant)
  {
    deltat_avant_arrivee = avant;
    deltat_arrivee = Deltat();
  }
}

void ParaAlgoControle::Retour_au_pas_du_pilotage()
{
  // The upper bound may have been lowered since this step was remembered, hence the min below.
  // When the step is already right, nothing is written.
  const double pas = Deltat_du_pilotage();
  if (pas != Deltat())
    Change_deltat(std::min(pas, tempo_specifique_algo.increment_maxi));
}

void ParaAlgoControle::Modif_Deltat_interne(double x)
{
  // an inner time changes nothing of the step control: a landing stays known
  const double avant = deltat_avant_arrivee;
  // Clears deltat_avant_arrivee, so the saved value can only be put back afterwards.
  Change_deltat(x);
  deltat_avant_arrivee = avant;
}

// Clamps dt, which is both input and output. With bounds 0.01 and 1, dt = 2 sets step and dt to 1
// and returns true; dt = 0.5 returns false and is not stored as the step, which is left to the
// caller.
bool ParaAlgoControle::Modif_Detat_dans_borne(double& dt)
{
  bool change = false;
  VariablesTemps& tempo = Variables_de_temps();
  if (tempo_specifique_algo.increment_mini > dt)
  {
    Change_deltat(tempo.increment_mini);
    // Read back from the object's copy, which Change_deltat has just written, so that dt and the
    // step agree.
    dt = tempo_specifique_algo.increment_temps;
    change = true;
  }
  if (dt > tempo_specifique_algo.increment_maxi)
  {
    Change_deltat(tempo.increment_maxi);
    dt = tempo_specifique_algo.increment_temps;
    change = true;
  }
  return change;
}

// Each coefficient that is set multiplies one of the two critical steps, pc_dfc or pc, as its own
// flag selects. The result tells only whether the step changed; new bounds alone return false.
bool ParaAlgoControle::Modif_Deltat_DeltatMaxi(double pc, double pc_dfc)
{
  bool change = false;
  if (coef_pas_critique_deltat != coef_defaut_pa_critique)
  {
    const double base = typeDFC_pas_critique_deltat ? pc_dfc : pc;
    // With a coefficient of 0.8 and a critical step of 0.01 this gives 0.008, less a tiny margin.
    Change_deltat(coef_pas_critique_deltat * base - ConstMath::trespetit);
    change = true;
  }
  // The bounds change after the step, which is not compared with them here; Modif_Detat_dans_borne
  // does such a check.
  if (coef_pas_critique_deltatmaxi != 0.)
  {
    const double base = typeDFC_pas_critique_deltatmaxi ? pc_dfc : pc;
    Change_deltatmaxi(coef_pas_critique_deltatmaxi * base);
  }
  if (coef_pas_critique_deltatmini != coef_defaut_deltatmini)
  {
    const double base = typeDFC_pas_critique_deltatmini ? pc_dfc : pc;
    Change_deltatmini(coef_pas_critique_deltatmini * base);
  }
  return change;
}

// Plain forwarding to ParaGlob; nothing of this object is read or changed here.
void ParaAlgoControle::Mise_a_jour_Grandeurs_globales()
{
  ParaGlob::Mise_a_jour_Grandeurs_globales();
}
