// Restart record of the control parameters.

#include <algorithm>
#include <iostream>

#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"

namespace
{
// Label, count, then each element after a blank; nothing for an empty list.
template <class T>
void EcritListe(std::ostream& sort, const char* label, const std::list<T>& liste)
{
  if (liste.empty())
    return;
  sort << label << liste.size() << " \n";
  for (const T& x : liste)
    sort << " " << x;
  sort << "\n";
}

// Count then that many words, converted by conv; replaces the list.
template <class T, class Conv>
void LitListe(std::istream& ent, std::list<T>& liste, Conv conv)
{
  int n = 0;
  ent >> n;
  if (!ent || n < 0)
  {
    std::cout << "\n erreur en lecture des listes pour matrices secondaires: taille incorrecte "
              << n << "\n ParaAlgoControle::Lecture_base_info_Para(.. " << std::endl;
    Sortie(1);
  }
  liste.clear();
  for (int i = 0; i < n && ent; ++i)
  {
    std::string mot;
    ent >> mot;
    liste.push_back(conv(mot));
  }
}
}  // namespace

void ParaAlgoControle::Ecriture_base_info_Para(std::ostream& sort, const int cas) const
{
  sort << "\n";
  if (cas == 2)
  {
    tempo_specifique_algo.Ecriture_base_info_temps(sort, 2);
    return;
  }
  if (cas != 1)
    return;
  // The exact-equality markers (DELTAt coefficients, function sentinels) need every digit.
  sort.precision(std::max(17, ParaGlob::NbdigdoCA()));
  sort << "PARAMETRES_DU_CALCUL_:\n"
       << "frequence_de_sauvegarde " << sauvegarde << "\n"
       << "casDeGestion_de_sauvegarde " << cas_de_sauvegarde << "\n"
       << "force_deltat_du_point_info " << force_deltat << "\n"
       << "coef_pas_critique_deltatmaxi " << coef_pas_critique_deltatmaxi << "\n"
       << "coef_pas_critique_deltatmini " << coef_pas_critique_deltatmini << "\n"
       << "typeDFC_pas_critique_deltatmaxi " << typeDFC_pas_critique_deltatmaxi << "\n"
       << "typeDFC_pas_critique_deltatmini " << typeDFC_pas_critique_deltatmini << "\n"
       << "maxi_d'iteration_pour_converger " << iterations << "\n"
       << "precision_de_la_convergence " << precision << "\n"
       << "type_de_norme_de_convergence " << norme << "\n"
       << "cinematique_sur_l'increment " << cinematique << "\n"
       << "convergence_forcee " << conv_forcee << "\n"
       << "multiplicateur_de_la_charge " << multiplicateur << "\n"
       << "coef_pas_critique_deltat " << coef_pas_critique_deltat << "\n"
       << "typeDFC_pas_critique_deltat " << typeDFC_pas_critique_deltat << "\n"
       << "maximum_d'increment_de_temps " << maxincre << "\n"
       << "maximum_d'essai_d'increment_de_temps " << max_essai_incre << "\n"
       << "increment_de_redemarage_de_calcul " << restart << "\n"
       << "maximum_de_puissance " << max_puissance << "\n"
       << "utilisation_du_line_search  " << line_search << "\n"
       << "var_charge_externe  " << var_charge_externe << "\n"
       << "var_jacobien  " << var_jacobien << "\n"
       << "var_D  " << var_D << "\n";
  tempo_specifique_algo.Ecriture_base_info_temps(sort, 1);
  sort.precision(std::max(17, ParaGlob::NbdigdoCA()));

  sort << "PARAMETRES_SYSTEM_LINEAIRE_:\n"
       << "type_de_matrice " << type_matrice << "\n"
       << "symetrie_matrice " << symetrie_matrice << "\n"
       << "type_de_resolution " << type_resolution << "\n"
       << "type_de_preconditionnement " << type_preconditionnement << "\n"
       << "nombre_iteration_non_directe " << nb_iter_nondirecte << "\n"
       << "tolerance_resol_non_directe " << tolerance << "\n"
       << "nb_vecteur_restart " << nb_vect_restart << "\n";
  sort << " liste_pour_matrice_secondaire_ \n ";
  EcritListe(sort, "type_matrice_secondaire(s)_taille: ", type_matrice_secondaire);
  EcritListe(sort, "type_resolution_secondaire(s)_taille: ", type_resolution_secondaire);
  EcritListe(sort, "type_preconditionnement_secondaire(s)_taille: ", type_preconditionnement_secondaire);
  EcritListe(sort, "nb_iter_nondirecte_secondaire(s)_taille: ", nb_iter_nondirecte_secondaire);
  EcritListe(sort, "tolerance_secondaire(s)_taille: ", tolerance_secondaire);
  EcritListe(sort, "nb_vect_restart_secondaire(s)_taille: ", nb_vect_restart_secondaire);
  sort << " fin_liste_pour_matrice_secondaire_ \n ";
  sort << "OPTIMISATION_POINTEURS_ASSEMBLAGE " << optimisation_pointeur_assemblage << "\n";

  sort << "PARAMETRES_PILOTAGE_EQUILIBRE_GLOBAL:\n"
       << "typ_de_pilotage " << Nom_TypePilotage(type_de_pilotage) << "\n"
       << "facteur_diminution " << facteur_diminution << "\n"
       << "facteur_augmentation " << facteur_augmentation << "\n"
       << "nb_bonne_convergence " << nb_bonne_convergence << "\n"
       << "fact_dim_en_mauvaiseConv " << fact_dim_en_mauvaiseConv << "\n"
       << "nb_iter_pour_bonne_convergence " << nb_iter_pour_bonne_convergence << "\n"
       << "nb_iter_pour_mauvaise_convergence " << nb_iter_pour_mauvaise_convergence << "\n"
       << "init_comp_tangent_simple " << init_comp_tangent_simple << "\n"
       << "sur_sous_relaxation " << sur_sous_relaxation << "\n"
       << "norme_maxi_increment " << norme_incre_max << "\n"
       << "norme_maxi_X_increment " << norme_incre_X_max << "\n"
       << "norme_maxi_V_increment " << norme_incre_V_max << "\n"
       << "maxi_variation_ddl_pour_convergence " << varMaxiDdl << "\n"
       << "mini_variation_ddl_pour_convergence " << varMiniDdl << "\n"
       << "nb_cycle_controle_residu " << nbCycleControleResidu << "\n"
       << "plage_controle_residu " << plageControleResidu << "\n"
       << "init_incre_avec_pas_prec " << initIncreAvecDeltaDdlPrec << "\n"
       << "jabobien_negatif " << jabobien_negatif << "\n"
       << "var_maxi_jacobien " << var_maxi_jacobien << "\n"
       << "cas_fctnD_charge " << cas_fctnD_charge << "\n";

  sort << "PARAMETRES_DEDIES_DYNAMIQUE:\n"
       << "type_calcul_masse " << type_calcul_masse << "\n"
       << "limitation_temps_maxi_stable " << limitation_temps_maxi_stable << "\n"
       << "amorti_visco_artificielle " << amort_visco_arti << "\n"
       << "coeff_visco_artificielle " << visco_arti << "\n"
       << "maxi_C_en_fonction_M " << maxi_C_en_fonction_M << "\n"
       << "coeff_rayleigh_masse " << coef_rayleigh_masse << "\n"
       << "coeff_rayleigh_raideur " << coef_rayleigh_raideur << "\n"
       << "bulk_viscosity " << bulk_viscosity << "\n"
       << "c_Tracebulk " << c_Tracebulk << "\n"
       << "c_Trace2bulk " << c_Trace2bulk << "\n";

  sort << "PARAMETRES_AFFICHAGE:\n"
       << "FREQUENCE_AFFICHAGE_INCREMENT " << frequence_affichage_increment << "\n"
       << "FREQUENCE_AFFICHAGE_ITERATION " << frequence_affichage_iteration << "\n"
       << "FREQUENCE_SORTIE_FIL_DU_CALCUL " << sortie_fil_calcul << "\n"
       << "CAS_DE_FREQUENCE_SORTIE_FIL_CALCUL " << cas_de_sortie_fil_calcul << "\n"
       << "NB_CHIFFRE_POUR_DOUBLE_CALCUL " << nb_diggit_double_calcul << "\n"
       << "NB_CHIFFRE_POUR_DOUBLE_GRAPHIQUE " << nb_diggit_double_graphique << "\n"
       << "NB_CHIFFRE_POUR_DOUBLE_ECRAN " << nb_diggit_double_ecran << "\n";

  const auto fct = [&sort](const char* label, double val, const char* label_fct,
                           const std::string& nom) {
    sort << label << val << " " << label_fct << " " << nom << "\n";
  };
  sort << "PARAMETRES_CONTACT:\n"
       << "PRECISION_POINT_INTERNE_DEBUT " << prec_pt_int_deb << "\n"
       << "FACT_POUR_RAYON_ACCOSTAGE " << factPourRayonAccostage << "\n"
       << "DISTANCE_MAXI_AU_PT_PROJETE " << distanceMaxiAuPtProjete << "\n"
       << "PRECISION_BOITE_PRELOCALISATION " << extra_boite_prelocalisation << "\n"
       << "MINI_EXTRA_BOITE_PRELOCALISATION " << mini_extra_boite_prelocalisation << "\n"
       << "AJOUT_EXTRA_BOITE_PRELOCALISATION " << ajout_extra_boite_prelocalisation << "\n"
       << "CONTACT_TYPE " << contact_type << "\n"
       << "FCT_ND_BASCUL_CONTACT_TYPE_4 " << fct_nD_bascul_contact_type_4 << "\n";
  fct("PENALISATION_PENETRATION ", penalisationPenetration, "FCT_ND_PENALISATION_PENETRATION",
      fct_nD_penalisationPenetration);
  sort << "TYPE_PENALISATION_PENETRATION " << typePenalisationPenetration << "\n";
  fct("PENETRATION_CONTACT_MAXI ", penetration_contact_maxi, "FCT_ND_PENETRATION_CONTACT_MAXI",
      fct_nD_penetration_contact_maxi);
  fct("PENETRATION_BORNE_REGULARISATION ", penetration_borne_regularisation,
      "FCT_ND_PENETRATION_BORNE_REGULARISATION", fct_nD_penetration_borne_regularisation);
  fct("FORCE_CONTACT_NOEUD_MAXI ", force_contact_noeud_maxi, "FCT_ND_FORCE_CONTACT_NOEUD_MAXI",
      fct_nD_force_contact_noeud_maxi);
  fct("PENALISATION_TANGENTIELLE ", penalisationTangentielle, "FCT_ND_PENALISATION_TANGENTIELLE",
      fct_nD_penalisationTangentielle);
  sort << "TYPE_PENALISATION_TANGENTIELLE " << typePenalisationTangentielle << "\n";
  fct("TANGENTIELLE_CONTACT_MAXI ", tangentielle_contact_maxi, "FCT_ND_TANGENTIELLE_CONTACT_MAXI",
      fct_nD_tangentielle_contact_maxi);
  fct("TANGENTIELLE_BORNE_REGULARISATION ", tangentielle_borne_regularisation,
      "FCT_ND_TANGENTIELLE_BORNE_REGULARISATION", fct_nD_tangentielle_borne_regularisation);
  fct("FORCE_TANGENTIELLE_NOEUD_MAXI ", force_tangentielle_noeud_maxi,
      "FCT_ND_FORCE_TANGENTIELLE_NOEUD_MAXI", fct_nD_force_tangentielle_noeud_maxi);
  sort << "PRECISION_PT_SUR_FRONTIERE " << prec_pt_sur_frontiere << "\n"
       << "NB_BOUCLE_NEWTON_SUR_POSITION_FRONTIERE " << nb_boucle_newton_position_frontiere << "\n"
       << "NB_DECOLLEMENT_MAXI " << nbDecolAutorise << "\n"
       << "TYPE_DE_DECOLLEMENT " << typeDeDecolement << "\n"
       << "NB_MOY_GLISSANT " << nb_glissant << "\n"
       << "NB_CHANGE_FRONTIERE_MAX " << nb_change_frontiere_max << "\n"
       << "NIVEAU_COMMENTAIRE_LESCONTACTS " << niveau_commentaire_lescontacts << " "
       << "FCT_ND_NIVEAU_COMMENTAIRE_LESCONTACT" << " " << fct_niveau_commentaire_lescontacts << "\n"
       << "NIVEAU_COMMENTAIRE_CONTACT " << niveau_commentaire_contact << " "
       << "FCT_ND_NIVEAU_COMMENTAIRE_CONTACT" << " " << fct_niveau_commentaire_contact << "\n"
       << "OPTIMISATION_NUMEROTATION " << optimisation_numerotation << "\n";

  sort << "PARAMETRES_ENERGIES:\n"
       << "NB_INCR_CAL_ENERG " << nb_incr_cal_ener << "\n"
       << "AFFICHE_INCR_ENERGIE " << affiche_incr_energie << "\n";

  sort << "PARAMETRES_CALCULS_GEOMETRIQUES:\n"
       << "POINT_INTERNE_DELTA_THETAI_MAXI " << point_interne_delta_thetai_maxi << "\n"
       << "POINT_INTERNE_PREC_THETAI_INTERNE " << point_interne_prec_thetai_interne << "\n"
       << "POINT_INTERNE_NB_BOUCLE_SUR_DELTA_THETAI " << point_interne_nb_boucle_sur_delta_thetai << "\n"
       << "POINT_INTERNE_NB_EXTERNE " << point_interne_nb_externe << "\n"
       << "CAL_VOL_TOTAL_ENTRE_SURFACE_ET_PLANS_REF " << cal_vol_total_entre_surface_et_plans_ref << "\n"
       << "RATIO_MAXI_JACOMEMBRANE_JACOPTI " << ratio_maxi_jacoMembrane_jacoPti << "\n"
       << "TYPE_CALNUM_INVERSION_METRIQUE " << type_calnum_inversion_metrique << "\n";
  sort << std::flush;
}

void ParaAlgoControle::Lecture_base_info_Para(std::istream& ent, const int cas)
{
  if (cas == 2)
  {
    const double pas_avant = tempo_specifique_algo.increment_temps;
    tempo_specifique_algo.Lecture_base_info_temps(ent, 2);
    if (force_deltat && restart != 0)
    {
      tempo_specifique_algo.increment_temps = pas_avant;
      force_deltat = false;
    }
    Variables_de_temps() = tempo_specifique_algo;
    return;
  }
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot;  // section header
  ent >> mot >> sauvegarde >> mot >> cas_de_sauvegarde >> mot >> force_deltat >> mot >>
      coef_pas_critique_deltatmaxi >> mot >> coef_pas_critique_deltatmini >> mot >>
      typeDFC_pas_critique_deltatmaxi >> mot >> typeDFC_pas_critique_deltatmini >> mot >>
      iterations >> mot >> precision >> mot >> norme >> mot >> cinematique >> mot >> conv_forcee >>
      mot >> multiplicateur >> mot >> coef_pas_critique_deltat >> mot >>
      typeDFC_pas_critique_deltat >> mot >> maxincre >> mot >> max_essai_incre >> mot >> restart >>
      mot >> max_puissance >> mot >> line_search >> mot >> var_charge_externe >> mot >>
      var_jacobien >> mot >> var_D;
  tempo_specifique_algo.Lecture_base_info_temps(ent, 1);

  ent >> mot;
  ent >> mot >> type_matrice >> mot >> symetrie_matrice >> mot >> type_resolution >> mot >>
      type_preconditionnement >> mot >> nb_iter_nondirecte >> mot >> tolerance >> mot >>
      nb_vect_restart;
  ent >> mot;  // opening of the secondary lists
  for (ent >> mot; ent && mot != "fin_liste_pour_matrice_secondaire_"; ent >> mot)
  {
    if (mot == "type_matrice_secondaire(s)_taille:")
      LitListe(ent, type_matrice_secondaire, [](const std::string& m) { return Id_nom_matrice(m); });
    else if (mot == "type_resolution_secondaire(s)_taille:")
      LitListe(ent, type_resolution_secondaire,
               [](const std::string& m) { return Id_nom_resolution(m); });
    else if (mot == "type_preconditionnement_secondaire(s)_taille:")
      LitListe(ent, type_preconditionnement_secondaire,
               [](const std::string& m) { return Id_nom_preconditionnement(m); });
    else if (mot == "nb_iter_nondirecte_secondaire(s)_taille:")
      LitListe(ent, nb_iter_nondirecte_secondaire, [](const std::string& m) { return ChangeEntier(m); });
    else if (mot == "tolerance_secondaire(s)_taille:")
      LitListe(ent, tolerance_secondaire, [](const std::string& m) { return ChangeReel(m); });
    else if (mot == "nb_vect_restart_secondaire(s)_taille:")
      LitListe(ent, nb_vect_restart_secondaire, [](const std::string& m) { return ChangeEntier(m); });
    else
    {
      std::cout << "\n erreur en lecture des listes pour matrices secondaires: "
                << " on a lu: " << mot << " et on ne sait pas quoi en faire !! "
                << "\n ParaAlgoControle::Lecture_base_info_Para(.. " << std::endl;
      Sortie(1);
    }
  }
  if (!ent)
  {
    std::cout << "\n erreur en lecture des listes pour matrices secondaires: "
              << " fin de fichier avant fin_liste_pour_matrice_secondaire_ "
              << "\n ParaAlgoControle::Lecture_base_info_Para(.. " << std::endl;
    Sortie(1);
  }
  ent >> mot >> optimisation_pointeur_assemblage;

  ent >> mot;
  ent >> mot >> type_de_pilotage >> mot >> facteur_diminution >> mot >> facteur_augmentation >>
      mot >> nb_bonne_convergence >> mot >> fact_dim_en_mauvaiseConv >> mot >>
      nb_iter_pour_bonne_convergence >> mot >> nb_iter_pour_mauvaise_convergence >> mot >>
      init_comp_tangent_simple >> mot >> sur_sous_relaxation >> mot >> norme_incre_max >> mot >>
      norme_incre_X_max >> mot >> norme_incre_V_max >> mot >> varMaxiDdl >> mot >> varMiniDdl >>
      mot >> nbCycleControleResidu >> mot >> plageControleResidu >> mot >>
      initIncreAvecDeltaDdlPrec >> mot >> jabobien_negatif >> mot >> var_maxi_jacobien >> mot >>
      cas_fctnD_charge;

  ent >> mot;
  ent >> mot >> type_calcul_masse >> mot >> limitation_temps_maxi_stable >> mot >>
      amort_visco_arti >> mot >> visco_arti >> mot >> maxi_C_en_fonction_M >> mot >>
      coef_rayleigh_masse >> mot >> coef_rayleigh_raideur >> mot >> bulk_viscosity >> mot >>
      c_Tracebulk >> mot >> c_Trace2bulk;

  ent >> mot;
  ent >> mot >> frequence_affichage_increment >> mot >> frequence_affichage_iteration >> mot >>
      sortie_fil_calcul >> mot >> cas_de_sortie_fil_calcul >> mot >> nb_diggit_double_calcul >>
      mot >> nb_diggit_double_graphique >> mot >> nb_diggit_double_ecran;

  ent >> mot;
  ent >> mot >> prec_pt_int_deb >> mot >> factPourRayonAccostage >> mot >>
      distanceMaxiAuPtProjete >> mot >> extra_boite_prelocalisation >> mot >>
      mini_extra_boite_prelocalisation >> mot >> ajout_extra_boite_prelocalisation >> mot >>
      contact_type >> mot >> fct_nD_bascul_contact_type_4;
  ent >> mot >> penalisationPenetration >> mot >> fct_nD_penalisationPenetration;
  ent >> mot >> typePenalisationPenetration;
  ent >> mot >> penetration_contact_maxi >> mot >> fct_nD_penetration_contact_maxi;
  ent >> mot >> penetration_borne_regularisation >> mot >> fct_nD_penetration_borne_regularisation;
  ent >> mot >> force_contact_noeud_maxi >> mot >> fct_nD_force_contact_noeud_maxi;
  ent >> mot >> penalisationTangentielle >> mot >> fct_nD_penalisationTangentielle;
  ent >> mot >> typePenalisationTangentielle;
  ent >> mot >> tangentielle_contact_maxi >> mot >> fct_nD_tangentielle_contact_maxi;
  ent >> mot >> tangentielle_borne_regularisation >> mot >> fct_nD_tangentielle_borne_regularisation;
  ent >> mot >> force_tangentielle_noeud_maxi >> mot >> fct_nD_force_tangentielle_noeud_maxi;
  ent >> mot >> prec_pt_sur_frontiere >> mot >> nb_boucle_newton_position_frontiere >> mot >>
      nbDecolAutorise >> mot >> typeDeDecolement >> mot >> nb_glissant >> mot >>
      nb_change_frontiere_max;
  ent >> mot >> niveau_commentaire_lescontacts >> mot >> fct_niveau_commentaire_lescontacts;
  ent >> mot >> niveau_commentaire_contact >> mot >> fct_niveau_commentaire_contact;
  ent >> mot >> optimisation_numerotation;

  ent >> mot;
  ent >> mot >> nb_incr_cal_ener >> mot >> affiche_incr_energie;

  ent >> mot;
  ent >> mot >> point_interne_delta_thetai_maxi >> mot >> point_interne_prec_thetai_interne >>
      mot >> point_interne_nb_boucle_sur_delta_thetai >> mot >> point_interne_nb_externe >> mot >>
      cal_vol_total_entre_surface_et_plans_ref >> mot >> ratio_maxi_jacoMembrane_jacoPti >> mot >>
      type_calnum_inversion_metrique;
}
