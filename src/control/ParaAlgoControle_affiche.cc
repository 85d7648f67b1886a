// Display of the control parameters.

#include <iostream>

#include "control/ParaAlgoControle.h"

namespace
{
// Header of a secondary list, then its elements each after a blank; nothing when empty.
template <class T>
void AfficheListe(std::ostream& sort, const char* label, const std::list<T>& liste)
{
  // An empty list leaves no trace, not even its label, so a calculation without secondary choices
  // goes straight from the main solver settings to the pointer optimisation flag.
  if (liste.empty())
    return;
  // The count ends the label line and the elements go on the next one: a list holding 40 and 60
  // gives the label followed by 2, then a line with " 40 60".
  sort << label << liste.size() << " \n";
  for (const T& x : liste)
    sort << " " << x;
  // The loop writes no line end of its own, so this one is needed for the next label to start on a
  // fresh line.
  sort << "\n";
}
}  // namespace

// Prints the parameters to the standard output, section by section, in the same order of sections
// as Ecriture_base_info_Para. The text is meant for a person: many labels hold several words and
// an equals sign, while Lecture_base_info_Para takes a label as one word, so this display cannot
// serve as a restart record. The method is const and changes no parameter.
void ParaAlgoControle::Affiche() const
{
  // The alias keeps the whole display on one stream. No precision is set here, so the reals come
  // out with the number of digits the standard output has at the time of the call, unlike the
  // record, which asks for at least 17.
  std::ostream& s = std::cout;
  s << "\n  parametres de controle de l'algorithmes \n";
  // The general parameters come first. The two names held by norme are written one by one, where
  // the record hands norme to its own stream output. The record also holds
  // coef_pas_critique_deltat and typeDFC_pas_critique_deltat, which have no line in this display.
  s << "frequence de sauvegarde          = " << sauvegarde << '\n'
    << "casDeGestion_de_sauvegarde       = " << cas_de_sauvegarde << '\n'
    << "force deltat du point info       = " << force_deltat << '\n'
    << "coef pas_critique pour deltatmaxi= " << coef_pas_critique_deltatmaxi << '\n'
    << "coef pas_critique pour deltatmini= " << coef_pas_critique_deltatmini << '\n'
    << "type pas_critique DFC pour deltatmaxi= " << typeDFC_pas_critique_deltatmaxi << '\n'
    << "type pas_critique DFC pour deltatmini= " << typeDFC_pas_critique_deltatmini << '\n'
    << "maxi d'iteration pour converger  = " << iterations << '\n'
    << "precision de la convergence      = " << precision << '\n'
    << "type de norme de convergence     = " << norme.nom1 << " " << norme.nom2 << " " << '\n'
    << "cinematique sur l'increment      = " << cinematique << '\n'
    << "convergence forcee               = " << conv_forcee << '\n'
    << "multiplicateur de la charge      = " << multiplicateur << '\n'
    << "maximum d'increment de temps     = " << maxincre << '\n'
    << "maximum d'essai d'increment      = " << max_essai_incre << '\n'
    << "increment de redemarage de calcul = " << restart << '\n'
    << "maximum de puissance             = " << max_puissance << '\n'
    << "utilisation du line_search       = " << line_search << '\n'
    << "var_charge_externe               = " << var_charge_externe << '\n'
    << "var_jacobien                     = " << var_jacobien << '\n'
    << "var_D                            = " << var_D << '\n';
  // The time parameters belong to their own object, which displays itself. The call sits between
  // the general block and the linear system block, as the matching write does in the record.
  tempo_specifique_algo.Affiche();

  // Settings of the main linear system. The kinds of matrix, resolution and preconditioning go
  // directly to the stream, with no conversion call here, unlike the steering type further down.
  s << "PARAMETRES_SYSTEM_LINEAIRE_:\n"
    << "type de matrice " << type_matrice << '\n'
    << "symetrie de l'assemblage " << symetrie_matrice << '\n'
    << "type de resolution " << type_resolution << '\n'
    << "type de preconditionnement " << type_preconditionnement << '\n'
    << "nombre iteration non directe " << nb_iter_nondirecte << '\n'
    << "tolerance resol non directe " << tolerance << '\n'
    << "nb vecteur restart " << nb_vect_restart << '\n';
  // The six secondary lists are independent: each has its own count, and nothing here requires
  // them to have the same length. The labels are those of the record, so a list can be compared by
  // eye between the screen and a restart file.
  AfficheListe(s, "type_matrice_secondaire(s)_taille: ", type_matrice_secondaire);
  AfficheListe(s, "type_resolution_secondaire(s)_taille: ", type_resolution_secondaire);
  AfficheListe(s, "type_preconditionnement_secondaire(s)_taille: ", type_preconditionnement_secondaire);
  AfficheListe(s, "nb_iter_nondirecte_secondaire(s)_taille: ", nb_iter_nondirecte_secondaire);
  AfficheListe(s, "tolerance_secondaire(s)_taille: ", tolerance_secondaire);
  AfficheListe(s, "nb_vect_restart_secondaire(s)_taille: ", nb_vect_restart_secondaire);
  // This flag comes after the lists, as in the record, although it belongs to the same linear
  // system section.
  s << "OPTIMISATION_POINTEURS_ASSEMBLAGE" << optimisation_pointeur_assemblage << '\n';

  // The steering type is turned into its name by Nom_TypePilotage, as in the record. Several
  // labels differ from the member behind them, which matters when searching the code from a
  // printed line: norme_maxi_increment shows norme_incre_max, and
  // maxi_variation_ddl_pour_convergence shows varMaxiDdl.
  s << "PARAMETRES_PILOTAGE_EQUILIBRE_GLOBAL:\n"
    << "typ_de_pilotage " << Nom_TypePilotage(type_de_pilotage) << '\n'
    << "facteur_diminution" << facteur_diminution << '\n'
    << "facteur_augmentation" << facteur_augmentation << '\n'
    << "nb_bonne_convergence" << nb_bonne_convergence << '\n'
    << "fact_dim_en_mauvaiseConv" << fact_dim_en_mauvaiseConv << '\n'
    << "nb_iter_pour_bonne_convergence" << nb_iter_pour_bonne_convergence << '\n'
    << "nb_iter_pour_mauvaise_convergence " << nb_iter_pour_mauvaise_convergence << '\n'
    << "init_comp_tangent_simple" << init_comp_tangent_simple << '\n'
    << "sur_sous_relaxation" << sur_sous_relaxation << '\n'
    << "norme_maxi_increment" << norme_incre_max << '\n'
    << "norme_maxi_X_increment" << norme_incre_X_max << '\n'
    << "norme_maxi_V_increment" << norme_incre_V_max << '\n'
    << "maxi_variation_ddl_pour_convergence " << varMaxiDdl << '\n'
    << "mini_variation_ddl_pour_convergence " << varMiniDdl << '\n'
    << "nb_cycle_controle_residu " << nbCycleControleResidu << '\n'
    << "plage_controle_residu " << plageControleResidu << '\n'
    << "init_incre_avec_pas_prec " << initIncreAvecDeltaDdlPrec << '\n'
    << "jabobien_negatif " << jabobien_negatif << '\n'
    << "var_maxi_jacobien " << var_maxi_jacobien << '\n'
    << "cas_fctnD_charge " << cas_fctnD_charge << '\n';

  // Here too label and member can differ: amorti_visco_artificielle shows amort_visco_arti and
  // coeff_visco_artificielle shows visco_arti.
  s << "PARAMETRES_DEDIES_DYNAMIQUE:\n"
    << "type_calcul_masse" << type_calcul_masse << '\n'
    << "limitation_temps_maxi_stable" << limitation_temps_maxi_stable << '\n'
    << "amorti_visco_artificielle " << amort_visco_arti << '\n'
    << "coeff_visco_artificielle " << visco_arti << '\n'
    << "maxi_C_en_fonction_M " << maxi_C_en_fonction_M << '\n'
    << "coeff_rayleigh_masse " << coef_rayleigh_masse << '\n'
    << "coeff_rayleigh_raideur " << coef_rayleigh_raideur << '\n'
    << "bulk_viscosity " << bulk_viscosity << '\n'
    << "c_Tracebulk " << c_Tracebulk << '\n'
    << "c_Trace2bulk " << c_Trace2bulk << '\n';

  // The three digit counts are printed as plain values; showing them does not apply them to this
  // stream. The labels of this section are not those of the record, which writes
  // FREQUENCE_SORTIE_FIL_DU_CALCUL where this display has sortie_fil_calcul.
  s << "PARAMETRES_AFFICHAGE:\n"
    << "frequence_affichage_increment " << frequence_affichage_increment << '\n'
    << "frequence_affichage_iteration " << frequence_affichage_iteration << '\n'
    << "sortie_fil_calcul " << sortie_fil_calcul << '\n'
    << "CAS_DE_SORTIE_FIL_CALCUL " << cas_de_sortie_fil_calcul << '\n'
    << "nb_chiffre_pour_double_calcul " << nb_diggit_double_calcul << '\n'
    << "nb_chiffre_pour_double_graphique " << nb_diggit_double_graphique << '\n'
    << "nb_chiffre_pour_double_ecran " << nb_diggit_double_ecran << '\n';

  // A contact parameter that can be driven by a function shares its line with the name of that
  // function, so the line end comes after the FCT_ND_ item and not after the value. A new pair
  // should keep this layout. FCT_ND_BASCUL_CONTACT_TYPE_4 has a line to itself because it is a
  // function name with no value in front.
  s << "PARAMETRES_CONTACT:\n"
    << "PRECISION_POINT_INTERNE_DEBUT " << prec_pt_int_deb << '\n'
    << "FACT_POUR_RAYON_ACCOSTAGE " << factPourRayonAccostage << '\n'
    << "DISTANCE_MAXI_AU_PT_PROJETE" << distanceMaxiAuPtProjete << '\n'
    << "PRECISION_BOITE_PRELOCALISATION " << extra_boite_prelocalisation << '\n'
    << "MINI_EXTRA_BOITE_PRELOCALISATION " << mini_extra_boite_prelocalisation << '\n'
    << "AJOUT_EXTRA_BOITE_PRELOCALISATION " << ajout_extra_boite_prelocalisation << '\n'
    << "CONTACT_TYPE " << contact_type << '\n'
    << "FCT_ND_BASCUL_CONTACT_TYPE_4 " << fct_nD_bascul_contact_type_4 << '\n'
    << "PENALISATION_PENETRATION " << penalisationPenetration
    << "FCT_ND_PENALISATION_PENETRATION" << fct_nD_penalisationPenetration << '\n'
    << "TYPE_PENALISATION_PENETRATION " << typePenalisationPenetration << '\n'
    << "PENETRATION_CONTACT_MAXI " << penetration_contact_maxi
    << "FCT_ND_PENETRATION_CONTACT_MAXI" << fct_nD_penetration_contact_maxi << '\n'
    << "PENETRATION_BORNE_REGULARISATION " << penetration_borne_regularisation
    << "FCT_ND_PENETRATION_BORNE_REGULARISATION" << fct_nD_penetration_borne_regularisation << '\n'
    << "FORCE_CONTACT_NOEUD_MAXI " << force_contact_noeud_maxi
    << "FCT_ND_FORCE_CONTACT_NOEUD_MAXI" << fct_nD_force_contact_noeud_maxi << '\n'
    << "PENALISATION_TANGENTIELLE " << penalisationTangentielle
    << "FCT_ND_PENALISATION_TANGENTIELLE" << fct_nD_penalisationTangentielle << '\n'
    << "TYPE_PENALISATION_TANGENTIELLE " << typePenalisationTangentielle << '\n'
    << "TANGENTIELLE_CONTACT_MAXI " << tangentielle_contact_maxi
    << "FCT_ND_TANGENTIELLE_CONTACT_MAXI" << fct_nD_tangentielle_contact_maxi << '\n'
    << "TANGENTIELLE_BORNE_REGULARISATION " << tangentielle_borne_regularisation
    << "FCT_ND_TANGENTIELLE_BORNE_REGULARISATION" << fct_nD_tangentielle_borne_regularisation << '\n'
    << "FORCE_TANGENTIELLE_NOEUD_MAXI " << force_tangentielle_noeud_maxi
    << "FCT_ND_FORCE_TANGENTIELLE_NOEUD_MAXI" << fct_nD_force_tangentielle_noeud_maxi << '\n'
    << "PRECISION_PT_SUR_FRONTIERE " << prec_pt_sur_frontiere << '\n'
    << "NB_BOUCLE_NEWTON_SUR_POSITION_FRONTIERE " << nb_boucle_newton_position_frontiere << '\n'
    << "NB_DECOLLEMENT_MAXI " << nbDecolAutorise << '\n'
    << "TYPE_DE_DECOLLEMENT " << typeDeDecolement << '\n'
    << "NB_MOY_GLISSANT " << nb_glissant << '\n'
    << "NB_CHANGE_FRONTIERE_MAX " << nb_change_frontiere_max << '\n'
    << "NIVEAU_COMMENTAIRE_LESCONTACTS " << niveau_commentaire_lescontacts
    << "FCT_ND_NIVEAU_COMMENTAIRE_LESCONTACTS" << fct_niveau_commentaire_lescontacts << '\n'
    << "NIVEAU_COMMENTAIRE_CONTACT " << niveau_commentaire_contact
    << "FCT_ND_NIVEAU_COMMENTAIRE_CONTACT" << fct_niveau_commentaire_contact << '\n'
    << "OPTIMISATION_NUMEROTATION " << optimisation_numerotation << '\n';

  // Energy settings, under the same labels as in the record.
  s << "PARAMETRES_ENERGIES:\n"
    << "NB_INCR_CAL_ENERG " << nb_incr_cal_ener << '\n'
    << "AFFICHE_INCR_ENERGIE " << affiche_incr_energie << '\n';

  // Geometric settings, again with the labels of the record; the way of inverting the metric is an
  // enumeration sent directly to the stream.
  s << "PARAMETRES_CALCULS_GEOMETRIQUES:\n"
    << "POINT_INTERNE_DELTA_THETAI_MAXI " << point_interne_delta_thetai_maxi << '\n'
    << "POINT_INTERNE_PREC_THETAI_INTERNE " << point_interne_prec_thetai_interne << '\n'
    << "POINT_INTERNE_NB_BOUCLE_SUR_DELTA_THETAI " << point_interne_nb_boucle_sur_delta_thetai << '\n'
    << "POINT_INTERNE_NB_EXTERNE " << point_interne_nb_externe << '\n'
    << "CAL_VOL_TOTAL_ENTRE_SURFACE_ET_PLANS_REF " << cal_vol_total_entre_surface_et_plans_ref << '\n'
    << "RATIO_MAXI_JACOMEMBRANE_JACOPTI " << ratio_maxi_jacoMembrane_jacoPti << '\n'
    << "TYPE_CALNUM_INVERSION_METRIQUE " << type_calnum_inversion_metrique << '\n';
  // The line ends written by this method do not flush, so this single flush at the end pushes the
  // display out before the calculation goes on.
  s << std::flush;
}
