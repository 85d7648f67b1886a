#ifndef PARAALGOCONTROLE_H
#define PARAALGOCONTROLE_H

// Control parameters of one calculation algorithm: saving, time stepping and convergence,
// linear system, piloting of the global equilibrium, dynamics, display, contact, energies
// and geometric computations, with their reading from the eight control sections of the
// command file, their restart record, their display and the command template.
//
// Each algorithm owns one object for its whole life. Every time value set here goes first
// to the shared time variables (Variables_de_temps()) and is then copied into the own ones.

#include <iosfwd>
#include <list>
#include <string>
#include <vector>

#include "containers/Basiques.h"
#include "enums/EnumTypePilotage.h"
#include "enums/Enum_calcul_masse.h"
#include "enums/Enum_matrice.h"
#include "enums/Enum_preconditionnement.h"
#include "enums/Enum_type_resolution_matri.h"
#include "enums/EnumTypeCalcul.h"
#include "frame/VariablesTemps.h"

class UtilLecture;

class ParaAlgoControle
{
 public:
  // Default of the DELTAt coefficient; marks a step not tied to the critical step (exact tests).
  static const double coef_defaut_pa_critique;
  // Marker of a DELTAtMINI not tied to the critical step (exact tests).
  static const double coef_defaut_deltatmini;

  // ---- construction ------------------------------------------------------------------

  // Every parameter at its default; step 1, maximum step 1, minimum step 0, final time 1,
  // precision 1e-12 written first into the shared time variables (whose current time stays),
  // then copied into the own ones (own current time 0); the shared time variables are then
  // handed to ParaGlob::Init_temps.
  ParaAlgoControle();
  // The parameters at their defaults, built once, for readers that run without an active
  // algorithm. Building it leaves the shared time variables alone: a default met in the
  // middle of a run must not reset its step and final time.
  static const ParaAlgoControle& Defauts();
  // The parameters of the running algorithm, or Defauts() when none is active.
  static const ParaAlgoControle& EnVigueur();
  // Copy of every member; the shared time variables are not touched.
  ParaAlgoControle(const ParaAlgoControle&) = default;
  ParaAlgoControle& operator=(const ParaAlgoControle&) = default;
  ~ParaAlgoControle() = default;

  // ---- reading, restart, display, template ------------------------------------------------

  // Reads the control sections met from the current record on; returns on the first record
  // holding a section keyword that opens no control section. Throws ErrNouvelleDonnee.
  void Lecture_paraAlgoControle(UtilLecture& entree);
  // Whether the record opens one of the eight control sections: it holds a section's name
  // other than inside a longer section keyword (controle_contact does not open controle).
  static bool Ouvre_une_section(const std::string& ligne);
  // Every parameter keyword of the eight sections, section by section.
  static std::vector<std::string> Mots_cles_parametres();
  // Whether the calculation refuses the contact types held by linear conditions, 1 and 3:
  // the explicit schemes, whose mass (lumped, or the band of the mesh) has no room for the
  // terms that tie a slave node to its face.
  static bool Contact_par_conditions_refuse(EnumTypeCalcul calcul);
  // Whether the calculation takes no contact at all, of any type: Runge-Kutta and Bonelli,
  // whose right-hand side has no contact forces.
  static bool Contact_refuse(EnumTypeCalcul calcul);
  // Restart record: cas 1 complete, cas 2 current time only, other cas a single "\n".
  // Sets its own precision (ParaGlob::NbdigdoCA()) on sort.
  void Ecriture_base_info_Para(std::ostream& sort, const int cas) const;
  // Reads the record written by Ecriture_base_info_Para with the same cas.
  void Lecture_base_info_Para(std::istream& ent, const int cas);
  // Every parameter on standard output.
  void Affiche() const;
  // Console dialogue of the command-file builder: for each group of parameters visited,
  // writes its section header and one record per parameter answered into the command file
  // being built (entree.Commande_pointInfo()), in the form the section readers accept; the
  // answers are also stored here. Ends at "f", "0", an empty answer or the end of input.
  void Info_commande_ParaAlgoControle(UtilLecture& entree);

  // ---- decisions at the end of an increment ----------------------------------------------

  // Display of the summary of increment incre; t_prec: time of the previous save.
  bool Vrai_commande_sortie(int incre, const double& t_prec) const;
  // Restart save due at increment incre; dernier: last increment of the calculation.
  bool SauvegardeAutorisee(int incre, const double& t_prec, bool dernier) const;
  // Output during the calculation due; t_prec: time of the previous output.
  bool SauvegardeFilCalculAutorisee(int incre, const double& t_prec, bool dernier) const;

  // ---- time step -------------------------------------------------------------------------

  // Takes x as the step when within the bounds: 0; 1 above the maximum, -1 below the minimum.
  int Modif_Deltat(double x);
  // Brings dt and the step to the bound dt crossed; true when changed.
  bool Modif_Detat_dans_borne(double& dt);
  // The last step, landing on the final time: x taken even below the minimum (the final
  // time wins), held below the maximum.
  void Modif_Deltat_final(double x);
  // The step the step control is in, which a step landed on the final time shortened for
  // that step only: the step before the landing while the landed one is in force, else Deltat().
  double Deltat_du_pilotage() const
  {
    return deltat_avant_arrivee > 0. && Deltat() == deltat_arrivee ? deltat_avant_arrivee : Deltat();
  }
  // Back to the step of the step control after a landing on the final time (a run taken on
  // past it), held below the maximum; nothing when no landed step is in force.
  void Retour_au_pas_du_pilotage();
  // A step to a time inside an increment (an inner time of a scheme), which the bounds of the
  // increments' steps do not hold: x taken as it is.
  void Modif_Deltat_interne(double x);
  // Step and bounds from the critical steps (pc: running scheme, pc_dfc: central
  // difference) where coefficients were given; true when the step was recomputed.
  bool Modif_Deltat_DeltatMaxi(double pc, double pc_dfc);
  // Hands the table of global values back untouched.
  void Mise_a_jour_Grandeurs_globales();

  // ---- time variables ----------------------------------------------------------------------

  // Shared time variables of the running calculation; built on first use, process-wide.
  static VariablesTemps& Variables_de_temps();
  // This algorithm's own time variables.
  VariablesTemps& Variables_de_temps_specifiques_algo() { return tempo_specifique_algo; }
  const VariablesTemps& Variables_de_temps_specifiques_algo() const { return tempo_specifique_algo; }
  double Deltat() const { return tempo_specifique_algo.increment_temps; }     // step
  double Deltatmaxi() const { return tempo_specifique_algo.increment_maxi; }  // maximum step
  double Deltatmini() const { return tempo_specifique_algo.increment_mini; }  // minimum step
  double Tempsfin() const { return tempo_specifique_algo.temps_fin; }         // final time
  // Smallest step that a cut of the step may give: DELTAtMINI when set, else
  // Fraction_pas_plancher() of TEMPSFIN.
  double Deltat_plancher() const;
  static constexpr double Fraction_pas_plancher() { return 1e-12; }
  double Prectemps() const { return tempo_specifique_algo.precision_temps; }  // time precision
  // Sets the current time, shared first, then own.
  void Modif_Temps(double t);
  // Sets the current time and the step, each shared first, then own.
  void Modif_temps(const double& t, const double& dt);

  // ---- section controle ----------------------------------------------------------------------

  bool Sauvegarde() const { return sauvegarde != 0.; }            // SAUVEGARDE interval not 0
  double Intervalle_sauvegarde() const { return sauvegarde; }     // SAUVEGARDE interval
  int CasDeGestion_de_sauvegarde() const { return cas_de_sauvegarde; }  // save mode 1..5
  int Iterations() const { return iterations; }                   // ITERATIONS
  double Precision() const { return precision; }                  // PRECISION
  Deux_String Norme() const { return norme; }                     // NORME: type, function
  bool Cinematique() const { return cinematique; }                // CINEMATIQUE
  bool Conv_forcee() const { return conv_forcee; }                // CONV_FORCEE
  double Multiplicateur() const { return multiplicateur; }        // MULTIPLICATEUR
  bool Force_deltat_du_point_info() const { return force_deltat; }  // FORCE_DELTAT_DU_.INFO
  double Coefficient_pas_critique_deltat() const { return coef_pas_critique_deltat; }  // DELTAt coefficient
  double Coefficient_pas_critique_deltatmaxi() const { return coef_pas_critique_deltatmaxi; }  // DELTAtMAXI coefficient
  double Coefficient_pas_critique_deltatmini() const { return coef_pas_critique_deltatmini; }  // DELTAtMINI coefficient
  bool TypeDFC_pas_critique_deltat() const { return typeDFC_pas_critique_deltat; }  // DELTAt DFC flag
  bool TypeDFC_pas_critique_deltatmaxi() const { return typeDFC_pas_critique_deltatmaxi; }  // DELTAtMAXI DFC flag
  bool TypeDFC_pas_critique_deltatmini() const { return typeDFC_pas_critique_deltatmini; }  // DELTAtMINI DFC flag
  int Maxincre() const { return maxincre; }                       // MAXINCRE
  int Max_essai_incre() const { return max_essai_incre; }         // MAX_ESSAI_INCRE
  int Restart() const { return restart; }                         // RESTART
  double Max_puissance() const { return max_puissance; }          // MAX_PUISSANCE
  bool Line_search() const { return line_search; }                // LINE_SEARCH
  bool Var_charge_externe() const { return var_charge_externe; }  // VARIATION_CHARGE_EXTERNE_SUR_RAIDEUR
  bool Var_jacobien() const { return var_jacobien; }              // VARIATION_JACOBIEN_SUR_RAIDEUR
  bool Var_D() const { return var_D; }                            // VARIATION_VITESSE_DEFORMATION_SUR_RAIDEUR
  // DELTAt coefficient or DELTAtMAXI coefficient given (exact comparisons).
  bool DeltatOuDeltatmaxDependantTempsCritique() const;
  // DELTAtMAXI given in the command file, in any of its forms.
  bool Deltatmaxi_lu() const { return deltatmaxi_lu; }
  // How many times DELTAt was read (the first part of the command file, then further parts).
  int Nb_deltat_lus() const { return nb_deltat_lus; }
  bool Type_matrice_lu() const { return type_matrice_lu; }  // TYPE_MATRICE given in the command file

  // ---- section para_syteme_lineaire -----------------------------------------------------------

  bool Symetrie_matrice() const { return symetrie_matrice; }                   // SYMETRIE_MATRICE
  Enum_matrice Type_Matrice() const { return type_matrice; }                   // TYPE_MATRICE
  Enum_type_resolution_matri Type_resolution() const { return type_resolution; }  // TYPE_RESOLUTION
  Enum_preconditionnement Type_preconditionnement() const { return type_preconditionnement; }  // TYPE_PRECONDITIONNEMENT
  int Nb_iter_nondirecte() const { return nb_iter_nondirecte; }                // NB_ITER_NONDIRECTE
  double Tolerance() const { return tolerance; }                               // TOLERANCE
  int Nb_vect_restart() const { return nb_vect_restart; }                      // NB_VECT_RESTART
  // Secondary settings, tried in turn when a solution fails; valid while the object lives.
  const std::list<Enum_matrice>& Type_matrice_secondaire() const { return type_matrice_secondaire; }
  const std::list<Enum_type_resolution_matri>& Type_resolution_secondaire() const { return type_resolution_secondaire; }
  const std::list<Enum_preconditionnement>& Type_preconditionnement_secondaire() const { return type_preconditionnement_secondaire; }
  const std::list<int>& Nb_iter_nondirecte_secondaire() const { return nb_iter_nondirecte_secondaire; }
  const std::list<double>& Tolerance_secondaire() const { return tolerance_secondaire; }
  const std::list<int>& Nb_vect_restart_secondaire() const { return nb_vect_restart_secondaire; }
  int Optimisation_pointeur_assemblage() const { return optimisation_pointeur_assemblage; }  // OPTIMISATION_POINTEURS_ASSEMBLAGE
  // Non-symmetric assembly: each storage, the secondary ones too, that keeps one triangle or
  // that has no non-symmetric direct solve becomes its non-symmetric LAPACK form, and the
  // direct methods other than GAUSS become GAUSS.
  void Passage_assemblage_non_symetrique();

  // ---- section para_pilotage_equi_global --------------------------------------------------------

  EnumTypePilotage TypeDePilotage() const { return type_de_pilotage; }          // TYPE_DE_PILOTAGE
  double Facteur_diminution() const { return facteur_diminution; }              // FACTEUR_DIMINUTION
  double Facteur_augmentation() const { return facteur_augmentation; }          // FACTEUR_AUGMENTATION
  double Fact_dim_en_mauvaiseConv() const { return fact_dim_en_mauvaiseConv; }  // FACT_DIM_EN_MAUVAISE_CONVERGENCE
  int Nb_bonne_convergence() const { return nb_bonne_convergence; }             // NB_BONNE_CONVERGENCE
  int Nb_iter_pour_bonne_convergence() const { return nb_iter_pour_bonne_convergence; }  // NB_ITER_POUR_BONNE_CONVERGENCE
  int Nb_iter_pour_mauvaise_convergence() const { return nb_iter_pour_mauvaise_convergence; }  // NB_ITER_POUR_MAUVAISE_CONVERGENCE
  double VarMiniDdl() const { return varMiniDdl; }                              // MINI_VARIATION_DDL_POUR_CONVERGENCE
  double VarMaxiDdl() const { return varMaxiDdl; }                              // MAXI_VARIATION_DDL_POUR_CONVERGENCE
  int NbCycleControleResidu() const { return nbCycleControleResidu; }           // NB_CYCLE_CONTROLE_RESIDU
  int PlageControleResidu() const { return plageControleResidu; }               // PLAGE_CONTROLE_RESIDU
  int Init_comp_tangent_simple() const { return init_comp_tangent_simple; }     // INIT_COMP_TANGENT_SIMPLE
  double SurSousRelaxation() const { return sur_sous_relaxation; }              // SUR_SOUS_RELAXATION
  double NormeMax_increment() const { return norme_incre_max; }                 // NORME_MAXI_INCREMENT
  double NormeMax_X_increment() const { return norme_incre_X_max; }             // NORME_MAXI_X_INCREMENT
  double NormeMax_V_increment() const { return norme_incre_V_max; }             // NORME_MAXI_V_INCREMENT
  double IniIncreAvecDeltaDdlPrec() const { return initIncreAvecDeltaDdlPrec; }  // INIT_INCRE_AVEC_PAS_PREC
  int JabobienNegatif() const { return jabobien_negatif; }                      // CAS_JACOBIEN_NEGATIF
  double MaxiVarJacobien() const { return var_maxi_jacobien; }                  // VAR_MAXI_JACOBIEN
  int Cas_fctnD_charge() const { return cas_fctnD_charge; }                     // CAS_PB_FCTND_CHARGE

  // ---- section para_dedies_dynamique ---------------------------------------------------------------

  Enum_calcul_masse Type_calcul_masse() const { return type_calcul_masse; }     // TYPE_CALCUL_MATRICE_MASSE
  bool Limit_temps_stable() const { return limitation_temps_maxi_stable; }      // LIMITATION_TEMPS_MAXI_STABLE
  int Amort_visco_artificielle() const { return amort_visco_arti; }             // AMORTISSEMENT_VISCOSITE_ARTIFICIELLE
  void Change_amort_visco_artificielle(int n) { amort_visco_arti = n; }         // sets it
  // "fichier <name> ligne <n>" of the record that set the numerical damping, empty when none
  const std::string& Lieu_amort_visco_artificielle() const { return lieu_amort_visco_arti; }
  void Change_lieu_amort_visco_artificielle(const std::string& lieu) { lieu_amort_visco_arti = lieu; }
  double Visco_artificielle() const { return visco_arti; }                      // VISCOSITE_ARTIFICIELLE
  double BorneMaxiSurCfonctionDeLaMasse() const { return maxi_C_en_fonction_M; }  // MAXI_C_EN_FONCTION_M
  double CoefRayleighMasse() const { return coef_rayleigh_masse; }              // COEFFICIENT_DE_RAYLEIGH_POUR_LA_MASSE
  double CoefRayleighRaideur() const { return coef_rayleigh_raideur; }          // COEFFICIENT_DE_RAYLEIGH_POUR_LA_RAIDEUR
  int BulkViscosity() const { return bulk_viscosity; }                          // BULK_VISCOSITY
  DeuxDoubles CoefsBulk() const { return DeuxDoubles(c_Tracebulk, c_Trace2bulk); }  // COEFF_TRACE, COEFF_CARRE_TRACE

  // ---- section para_affichage -----------------------------------------------------------------------

  int Freq_affich_incre() const { return frequence_affichage_increment; }       // FREQUENCE_AFFICHAGE_INCREMENT
  int freq_affich_iter() const { return frequence_affichage_iteration; }        // FREQUENCE_AFFICHAGE_ITERATION
  bool Sortie_fil_calcul() const { return sortie_fil_calcul > 0.; }             // periodic output wanted
  double Valeur_sortie_fil_calcul() const { return sortie_fil_calcul; }         // FREQUENCE_SORTIE_FIL_DU_CALCUL value
  int Cas_de_sortie_fil_calcul() const { return cas_de_sortie_fil_calcul; }     // its mode 1..3
  int Nb_diggit_double_calcul() const { return nb_diggit_double_calcul; }       // NB_CHIFFRE_POUR_DOUBLE_CALCUL
  int Nb_diggit_double_graphique() const { return nb_diggit_double_graphique; }  // NB_CHIFFRE_POUR_DOUBLE_GRAPHIQUE
  int Nb_diggit_double_ecran() const { return nb_diggit_double_ecran; }         // NB_CHIFFRE_POUR_DOUBLE_ECRAN

  // ---- section para_contact ("_": no function) ----------------------------------------------------------

  double Prec_pt_int_deb() const { return prec_pt_int_deb; }                    // PRECISION_POINT_INTERNE_DEBUT
  double FacPourRayonAccostage() const { return factPourRayonAccostage; }       // FACT_POUR_RAYON_ACCOSTAGE
  double DistanceMaxiAuPtProjete() const { return distanceMaxiAuPtProjete; }    // DISTANCE_MAXI_AU_PT_PROJETE
  double Extra_boite_prelocalisation() const { return extra_boite_prelocalisation; }  // PRECISION_BOITE_PRELOCALISATION
  double Rapport_Extra_boite_mini_prelocalisation() const { return mini_extra_boite_prelocalisation; }  // MINI_EXTRA_BOITE_PRELOCALISATION
  double Ajout_extra_boite_prelocalisation() const { return ajout_extra_boite_prelocalisation; }  // AJOUT_EXTRA_BOITE_PRELOCALISATION
  int ContactType() const { return contact_type; }                              // CONTACT_TYPE
  // "fichier <name> ligne <n>" of the CONTACT_TYPE record read last, empty when none was read
  const std::string& Lieu_contact_type() const { return lieu_contact_type; }
  std::string Fct_nD_bascul_contact_type_4() const { return fct_nD_bascul_contact_type_4; }  // FCT_ND_BASCUL_CONTACT_TYPE_4
  double PenalisationPenetrationContact() const { return penalisationPenetration; }  // PENALISATION_PENETRATION
  std::string Fct_nD_penalisationPenetration() const { return fct_nD_penalisationPenetration; }  // its function
  int TypeCalculPenalisationPenetration() const { return typePenalisationPenetration; }  // TYPE_PENALISATION_PENETRATION
  double Penetration_contact_maxi() const { return penetration_contact_maxi; }  // PENETRATION_CONTACT_MAXI
  // As a length on a boundary of size longueur: the value read, else the default relative
  // to that size.
  double Penetration_contact_maxi(double longueur) const
  {
    return penetration_contact_maxi_lue ? penetration_contact_maxi : penetration_contact_maxi * longueur;
  }
  std::string Fct_nD_penetration_contact_maxi() const { return fct_nD_penetration_contact_maxi; }  // its function
  double Penetration_borne_regularisation() const { return penetration_borne_regularisation; }  // PENETRATION_BORNE_REGULARISATION
  std::string Fct_nD_penetration_borne_regularisation() const { return fct_nD_penetration_borne_regularisation; }  // its function
  double Force_contact_noeud_maxi() const { return force_contact_noeud_maxi; }  // FORCE_CONTACT_NOEUD_MAXI
  std::string Fct_nD_force_contact_noeud_maxi() const { return fct_nD_force_contact_noeud_maxi; }  // its function
  double PenalisationTangentielleContact() const { return penalisationTangentielle; }  // PENALISATION_TANGENTIELLE
  std::string Fct_nD_penalisationTangentielle() const { return fct_nD_penalisationTangentielle; }  // its function
  int TypeCalculPenalisationTangentielle() const { return typePenalisationTangentielle; }  // TYPE_PENALISATION_TANGENTIELLE
  double Tangentielle_contact_maxi() const { return tangentielle_contact_maxi; }  // TANGENTIELLE_CONTACT_MAXI
  double Tangentielle_contact_maxi(double longueur) const  // as Penetration_contact_maxi(longueur)
  {
    return tangentielle_contact_maxi_lue ? tangentielle_contact_maxi : tangentielle_contact_maxi * longueur;
  }
  std::string Fct_nD_tangentielle_contact_maxi() const { return fct_nD_tangentielle_contact_maxi; }  // its function
  double Tangentielle_borne_regularisation() const { return tangentielle_borne_regularisation; }  // TANGENTIELLE_BORNE_REGULARISATION
  std::string Fct_nD_tangentielle_borne_regularisation() const { return fct_nD_tangentielle_borne_regularisation; }  // its function
  double Force_tangentielle_noeud_maxi() const { return force_tangentielle_noeud_maxi; }  // FORCE_TANGENTIELLE_NOEUD_MAXI
  std::string Fct_nD_force_tangentielle_noeud_maxi() const { return fct_nD_force_tangentielle_noeud_maxi; }  // its function
  double Precision_pt_sur_front() const { return prec_pt_sur_frontiere; }       // PRECISION_PT_SUR_FRONTIERE
  // As a distance on a boundary of size longueur: the value read, else the default
  // relative to that size.
  double Precision_pt_sur_front(double longueur) const
  {
    return prec_pt_sur_frontiere_lue ? prec_pt_sur_frontiere : prec_pt_sur_frontiere * longueur;
  }
  int Nb_boucle_newton_position_sur_frontiere() const { return nb_boucle_newton_position_frontiere; }  // NB_BOUCLE_NEWTON_SUR_POSITION_FRONTIERE
  int NbDecolAutorise() const { return nbDecolAutorise; }                       // NB_DECOLLEMENT_MAXI
  int TypeDeDecolement() const { return typeDeDecolement; }                     // TYPE_DE_DECOLLEMENT
  int Nb_moy_glissant() const { return nb_glissant; }                           // NB_MOY_GLISSANT
  int NB_change_frontiere_max() const { return nb_change_frontiere_max; }        // NB_CHANGE_FRONTIERE_MAX
  int Niveau_commentaire_LesContact() const { return niveau_commentaire_lescontacts; }  // NIVEAU_COMMENTAIRE_LESCONTACTS
  std::string Fct_niveau_commentaire_LesContact() const { return fct_niveau_commentaire_lescontacts; }  // its function
  int Niveau_commentaire_contact() const { return niveau_commentaire_contact; }  // NIVEAU_COMMENTAIRE_CONTACT
  std::string Fct_niveau_commentaire_contact() const { return fct_niveau_commentaire_contact; }  // its function
  int Optimisation_numerotation() const { return optimisation_numerotation; }   // OPTIMISATION_NUMEROTATION

  // ---- section para_energie ------------------------------------------------------------------------

  int NbIncrCalEnergie() const { return nb_incr_cal_ener; }                     // NB_INCR_CAL_ENERG
  bool AfficheIncrEnergie() const { return affiche_incr_energie; }              // AFFICHE_INCR_ENERGIE

  // ---- section para_calculs_geometriques -------------------------------------------------------------

  double PointInterneDeltaThetaiMaxi() const { return point_interne_delta_thetai_maxi; }  // POINT_INTERNE_DELTA_THETAI_MAXI
  double PointInternePrecThetaiInterne() const { return point_interne_prec_thetai_interne; }  // POINT_INTERNE_PREC_THETAI_INTERNE
  int PointInterneNbBoucleSurDeltaThetai() const { return point_interne_nb_boucle_sur_delta_thetai; }  // POINT_INTERNE_NB_BOUCLE_SUR_DELTA_THETAI
  int PointInterneNbExterne() const { return point_interne_nb_externe; }        // POINT_INTERNE_NB_EXTERNE
  bool CalVolTotalEntreSurfaceEtPlansRef() const { return cal_vol_total_entre_surface_et_plans_ref; }  // CAL_VOL_TOTAL_ENTRE_SURFACE_ET_PLANS_REF
  double Ratio_maxi_jacoMembrane_jacoPti() const { return ratio_maxi_jacoMembrane_jacoPti; }  // RATIO_MAXI_JACOMEMBRANE_JACOPTI
  Enum_type_resolution_matri Type_calnum_inversion_metrique() const { return type_calnum_inversion_metrique; }  // TYPE_CALNUM_INVERSION_METRIQUE

  // ---- run-time requests (not saved, not displayed) -------------------------------------------------

  bool EtatSortieEquilibreGlobal() const { return sortieEquilibreGlobal; }      // leave the global equilibrium
  void ChangeSortieEquilibreGlobal(bool b) { sortieEquilibreGlobal = b; }
  bool EtatSortieEtatActuelDansBI() const { return sortieEtatActuelDansBI; }    // save the state in the .BI
  void ChangeSortieEtatActuelDansBI(bool b) { sortieEtatActuelDansBI = b; }
  bool EtatSortieEtatActuelDansCVisu() const { return sortieEtatActuelDansCVisu; }  // write the state for visualisation
  void ChangeSortieEtatActuelDansCVisu(bool b) { sortieEtatActuelDansCVisu = b; }

 private:
  struct SansTempsPartage {};
  // The defaults with the own time variables only.
  explicit ParaAlgoControle(SansTempsPartage);
  // section controle
  double sauvegarde;                     // SAUVEGARDE interval
  int cas_de_sauvegarde;                 // save mode 1..5
  int iterations;                        // ITERATIONS
  double precision;                      // PRECISION
  Deux_String norme;                     // NORME: type, then function name ("_")
  bool cinematique;                      // CINEMATIQUE
  bool conv_forcee;                      // CONV_FORCEE
  double multiplicateur;                 // MULTIPLICATEUR
  VariablesTemps tempo_specifique_algo;  // own time variables
  double deltat_avant_arrivee = 0.;       // step before the landing on the final time (0: none)
  double deltat_arrivee = 0.;             // the landed step
  bool force_deltat;                     // FORCE_DELTAT_DU_.INFO
  double coef_pas_critique_deltat;       // DELTAt coefficient
  double coef_pas_critique_deltatmaxi;   // DELTAtMAXI coefficient
  double coef_pas_critique_deltatmini;   // DELTAtMINI coefficient
  bool typeDFC_pas_critique_deltat;      // DELTAt DFC flag
  bool typeDFC_pas_critique_deltatmaxi;  // DELTAtMAXI DFC flag
  bool typeDFC_pas_critique_deltatmini;  // DELTAtMINI DFC flag
  bool deltatmaxi_lu = false;            // DELTAtMAXI given in the command file
  int nb_deltat_lus = 0;                 // DELTAt records read
  bool type_matrice_lu = false;          // TYPE_MATRICE given in the command file
  int maxincre;                          // MAXINCRE
  int max_essai_incre;                   // MAX_ESSAI_INCRE
  int restart;                           // RESTART
  double max_puissance;                  // MAX_PUISSANCE
  bool line_search;                      // LINE_SEARCH
  bool var_charge_externe;               // VARIATION_CHARGE_EXTERNE_SUR_RAIDEUR
  bool var_jacobien;                     // VARIATION_JACOBIEN_SUR_RAIDEUR
  bool var_D;                            // VARIATION_VITESSE_DEFORMATION_SUR_RAIDEUR
  // section para_syteme_lineaire
  bool symetrie_matrice;                                      // SYMETRIE_MATRICE
  Enum_matrice type_matrice;                                  // TYPE_MATRICE
  Enum_type_resolution_matri type_resolution;                 // TYPE_RESOLUTION
  Enum_preconditionnement type_preconditionnement;            // TYPE_PRECONDITIONNEMENT
  int nb_iter_nondirecte;                                     // NB_ITER_NONDIRECTE
  double tolerance;                                           // TOLERANCE
  int nb_vect_restart;                                        // NB_VECT_RESTART
  std::list<Enum_matrice> type_matrice_secondaire;            // MATRICE_S_SECONDAIRE_S_
  std::list<Enum_type_resolution_matri> type_resolution_secondaire;  // TYPE_RESOLUTION_S_SECONDAIRE_S_
  std::list<Enum_preconditionnement> type_preconditionnement_secondaire;  // TYPE_PRECONDITIONNEMENT_S_SECONDAIRE_S_
  std::list<int> nb_iter_nondirecte_secondaire;               // NB_ITER_NONDIRECTE_S_SECONDAIRE_S_
  std::list<double> tolerance_secondaire;                     // TOLERANCE_S_SECONDAIRE_S_
  std::list<int> nb_vect_restart_secondaire;                  // NB_VECT_RESTART_S_SECONDAIRE_S_
  int optimisation_pointeur_assemblage;                       // OPTIMISATION_POINTEURS_ASSEMBLAGE
  // section para_pilotage_equi_global
  EnumTypePilotage type_de_pilotage;       // TYPE_DE_PILOTAGE
  double facteur_diminution;               // FACTEUR_DIMINUTION
  double facteur_augmentation;             // FACTEUR_AUGMENTATION
  double fact_dim_en_mauvaiseConv;         // FACT_DIM_EN_MAUVAISE_CONVERGENCE
  int nb_bonne_convergence;                // NB_BONNE_CONVERGENCE
  int nb_iter_pour_bonne_convergence;      // NB_ITER_POUR_BONNE_CONVERGENCE
  int nb_iter_pour_mauvaise_convergence;   // NB_ITER_POUR_MAUVAISE_CONVERGENCE
  double varMiniDdl;                       // MINI_VARIATION_DDL_POUR_CONVERGENCE
  double varMaxiDdl;                       // MAXI_VARIATION_DDL_POUR_CONVERGENCE
  int nbCycleControleResidu;               // NB_CYCLE_CONTROLE_RESIDU
  int plageControleResidu;                 // PLAGE_CONTROLE_RESIDU
  int init_comp_tangent_simple;            // INIT_COMP_TANGENT_SIMPLE
  double sur_sous_relaxation;              // SUR_SOUS_RELAXATION
  double norme_incre_max;                  // NORME_MAXI_INCREMENT
  double norme_incre_X_max;                // NORME_MAXI_X_INCREMENT
  double norme_incre_V_max;                // NORME_MAXI_V_INCREMENT
  double initIncreAvecDeltaDdlPrec;        // INIT_INCRE_AVEC_PAS_PREC
  int jabobien_negatif;                    // CAS_JACOBIEN_NEGATIF
  double var_maxi_jacobien;                // VAR_MAXI_JACOBIEN
  int cas_fctnD_charge;                    // CAS_PB_FCTND_CHARGE
  // section para_dedies_dynamique
  Enum_calcul_masse type_calcul_masse;     // TYPE_CALCUL_MATRICE_MASSE
  bool limitation_temps_maxi_stable;       // LIMITATION_TEMPS_MAXI_STABLE
  int amort_visco_arti;                    // AMORTISSEMENT_VISCOSITE_ARTIFICIELLE
  std::string lieu_amort_visco_arti;       // where the numerical damping was set
  double visco_arti;                       // VISCOSITE_ARTIFICIELLE
  double maxi_C_en_fonction_M;             // MAXI_C_EN_FONCTION_M
  double coef_rayleigh_masse;              // COEFFICIENT_DE_RAYLEIGH_POUR_LA_MASSE
  double coef_rayleigh_raideur;            // COEFFICIENT_DE_RAYLEIGH_POUR_LA_RAIDEUR
  int bulk_viscosity;                      // BULK_VISCOSITY
  double c_Tracebulk;                      // COEFF_TRACE
  double c_Trace2bulk;                     // COEFF_CARRE_TRACE
  // section para_affichage
  int frequence_affichage_increment;       // FREQUENCE_AFFICHAGE_INCREMENT
  int frequence_affichage_iteration;       // FREQUENCE_AFFICHAGE_ITERATION
  double sortie_fil_calcul;                // FREQUENCE_SORTIE_FIL_DU_CALCUL value
  int cas_de_sortie_fil_calcul;            // its mode 1..3
  int nb_diggit_double_calcul;             // NB_CHIFFRE_POUR_DOUBLE_CALCUL
  int nb_diggit_double_graphique;          // NB_CHIFFRE_POUR_DOUBLE_GRAPHIQUE
  int nb_diggit_double_ecran;              // NB_CHIFFRE_POUR_DOUBLE_ECRAN
  // section para_contact
  double prec_pt_int_deb;                          // PRECISION_POINT_INTERNE_DEBUT
  double factPourRayonAccostage;                   // FACT_POUR_RAYON_ACCOSTAGE
  double distanceMaxiAuPtProjete;                  // DISTANCE_MAXI_AU_PT_PROJETE
  double extra_boite_prelocalisation;              // PRECISION_BOITE_PRELOCALISATION
  double mini_extra_boite_prelocalisation;         // MINI_EXTRA_BOITE_PRELOCALISATION
  double ajout_extra_boite_prelocalisation;        // AJOUT_EXTRA_BOITE_PRELOCALISATION
  int contact_type;                                // CONTACT_TYPE
  std::string lieu_contact_type;                   // where CONTACT_TYPE was read
  std::string fct_nD_bascul_contact_type_4;        // FCT_ND_BASCUL_CONTACT_TYPE_4
  double penalisationPenetration;                  // PENALISATION_PENETRATION
  std::string fct_nD_penalisationPenetration;      // FCT_ND_PENALISATION_PENETRATION
  int typePenalisationPenetration;                 // TYPE_PENALISATION_PENETRATION
  double penetration_contact_maxi;                 // PENETRATION_CONTACT_MAXI
  bool penetration_contact_maxi_lue = false;       // given in the command file
  std::string fct_nD_penetration_contact_maxi;     // FCT_ND_PENETRATION_CONTACT_MAXI
  double penetration_borne_regularisation;         // PENETRATION_BORNE_REGULARISATION
  std::string fct_nD_penetration_borne_regularisation;  // FCT_ND_PENETRATION_BORNE_REGULARISATION
  double force_contact_noeud_maxi;                 // FORCE_CONTACT_NOEUD_MAXI
  std::string fct_nD_force_contact_noeud_maxi;     // FCT_ND_FORCE_CONTACT_NOEUD_MAXI
  double penalisationTangentielle;                 // PENALISATION_TANGENTIELLE
  std::string fct_nD_penalisationTangentielle;     // FCT_ND_PENALISATION_TANGENTIELLE
  int typePenalisationTangentielle;                // TYPE_PENALISATION_TANGENTIELLE
  double tangentielle_contact_maxi;                // TANGENTIELLE_CONTACT_MAXI
  bool tangentielle_contact_maxi_lue = false;      // given in the command file
  std::string fct_nD_tangentielle_contact_maxi;    // FCT_ND_TANGENTIELLE_CONTACT_MAXI
  double tangentielle_borne_regularisation;        // TANGENTIELLE_BORNE_REGULARISATION
  std::string fct_nD_tangentielle_borne_regularisation;  // FCT_ND_TANGENTIELLE_BORNE_REGULARISATION
  double force_tangentielle_noeud_maxi;            // FORCE_TANGENTIELLE_NOEUD_MAXI
  std::string fct_nD_force_tangentielle_noeud_maxi;  // FCT_ND_FORCE_TANGENTIELLE_NOEUD_MAXI
  double prec_pt_sur_frontiere;                    // PRECISION_PT_SUR_FRONTIERE
  bool prec_pt_sur_frontiere_lue = false;          // given in the command file
  int nb_boucle_newton_position_frontiere;         // NB_BOUCLE_NEWTON_SUR_POSITION_FRONTIERE
  int nbDecolAutorise;                             // NB_DECOLLEMENT_MAXI
  int typeDeDecolement;                            // TYPE_DE_DECOLLEMENT
  int nb_glissant;                                 // NB_MOY_GLISSANT
  int nb_change_frontiere_max;                     // NB_CHANGE_FRONTIERE_MAX
  int niveau_commentaire_lescontacts;              // NIVEAU_COMMENTAIRE_LESCONTACTS
  std::string fct_niveau_commentaire_lescontacts;  // FCT_ND_NIVEAU_COMMENTAIRE_LESCONTACTS
  int niveau_commentaire_contact;                  // NIVEAU_COMMENTAIRE_CONTACT
  std::string fct_niveau_commentaire_contact;      // FCT_ND_NIVEAU_COMMENTAIRE_CONTACT
  int optimisation_numerotation;                   // OPTIMISATION_NUMEROTATION
  // section para_energie
  int nb_incr_cal_ener;                    // NB_INCR_CAL_ENERG
  bool affiche_incr_energie;               // AFFICHE_INCR_ENERGIE
  // section para_calculs_geometriques
  double point_interne_delta_thetai_maxi;            // POINT_INTERNE_DELTA_THETAI_MAXI
  double point_interne_prec_thetai_interne;          // POINT_INTERNE_PREC_THETAI_INTERNE
  int point_interne_nb_boucle_sur_delta_thetai;      // POINT_INTERNE_NB_BOUCLE_SUR_DELTA_THETAI
  int point_interne_nb_externe;                      // POINT_INTERNE_NB_EXTERNE
  bool cal_vol_total_entre_surface_et_plans_ref;     // CAL_VOL_TOTAL_ENTRE_SURFACE_ET_PLANS_REF
  double ratio_maxi_jacoMembrane_jacoPti;            // RATIO_MAXI_JACOMEMBRANE_JACOPTI
  Enum_type_resolution_matri type_calnum_inversion_metrique;  // TYPE_CALNUM_INVERSION_METRIQUE
  // run-time requests
  bool sortieEquilibreGlobal;      // leave the global equilibrium
  bool sortieEtatActuelDansBI;     // save the current state in the .BI
  bool sortieEtatActuelDansCVisu;  // write the current state for visualisation

  // Readers of the sections; each starts on the record after the section name and returns on
  // the record that ends the section.
  void Lecture_controle(UtilLecture& entree, bool& max_essai_lu);
  void Lecture_systeme_lineaire(UtilLecture& entree);
  void Lecture_pilotage(UtilLecture& entree);
  void Lecture_dynamique(UtilLecture& entree);
  void Lecture_affichage(UtilLecture& entree);
  void Lecture_contact(UtilLecture& entree);
  void Lecture_energie(UtilLecture& entree);
  void Lecture_geometrique(UtilLecture& entree);
  // Dialogues of the groups of the command-file builder; each writes its records on sort.
  void Info_commande_controle(std::ostream& sort);
  void Info_commande_systeme_lineaire(std::ostream& sort);
  void Info_commande_affichage(std::ostream& sort);
  void Info_commande_contact(std::ostream& sort);
  void Info_commande_geometrique(std::ostream& sort);
  // Sets one of the time values, shared first, then own.
  void Change_deltat(double x);
  void Change_deltatmaxi(double x);
  void Change_deltatmini(double x);
};

#endif
