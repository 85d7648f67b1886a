// Central-difference calculation: driver, time loop of variant 3, end of the calculation.

#include <cmath>
#include <iostream>
#include <sstream>
#include <string>

#include "Resolin/Mat_abstraite.h"
#include "algorithms/explicit/AlgoriDynaExpli.h"
#include "assembly/Assemblage.h"
#include "conditions/Charge.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/Handler_signal.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "frame/VariablesTemps.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "mesh/LesMaillages.h"
#include "user_variables/VariablesExporter.h"

// ------------------------------------------------------------------ driver

void AlgoriDynaExpli::Sous_types(Enum_dure temps, LesMaillages* lesMail, LesReferences* lesRef,
                                 DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                 LesContacts* lesContacts, Resultats* resultats)
{
  Passe_sous_types(temps, lesMail, lesRef, divStock, charge, lesCondLim, lesContacts, resultats);
}

void AlgoriDynaExpli::Execution(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock,
                                Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts,
                                Resultats* resultats)
{
  if (type_cal_equilibre == 3 || (!soustypeDeCalcul->empty() && !avec_typeDeCalcul))
  {
    Execution_increments(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                         charge, lesCondLim, lesContacts, resultats);
    return;
  }
  // the historical variants carry their own initialisation (the loads' included) and ending;
  // their loop tests the end of the loading
  if (type_cal_equilibre == 1)
    Calcul_Equilibre(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                     charge, lesCondLim, lesContacts, resultats);
  else
    Calcul_Equilibre2(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                      charge, lesCondLim, lesContacts, resultats);
  if (!soustypeDeCalcul->empty())
    Sous_types(TEMPS_tdt, lesMail, lesRef, divStock, charge, lesCondLim, lesContacts, resultats);
}

void AlgoriDynaExpli::Signale_echec(const Charge& charge)
{
  Marque_calcul_non_abouti();
  if (Passe_combiner_a_ne_pas_valider())
  {
    std::cout << "\n *** passe non validee de combiner : elle s'arrete sur un pas "
              << (etat_non_fini ? "dont l'etat n'est pas fini" : "dont les efforts n'ont pu etre calcules")
              << ", rien n'en est garde *** " << std::endl;
    return;
  }
  std::cout << (etat_non_fini ? "\n *** calcul non abouti : l'etat d'un pas de temps n'est pas fini,"
                              : "\n *** calcul non abouti : les efforts d'un pas de temps n'ont pu etre calcules,")
            << " la fin du chargement n'est pas atteinte *** "
            << "\n *** temps atteint : " << charge.Temps_courant() << " (TEMPSFIN " << pa.Tempsfin() << ") *** "
            << std::endl;
}

// ------------------------------------------------------------------ parts of a pass

void AlgoriDynaExpli::Debut_passe(LesMaillages* lesMail, LesReferences* lesRef, VariablesExporter* varExpor,
                                  LesLoisDeComp* lesLoisDeComp)
{
  Traite_signal_en_attente();
  lesMail->MiseAjourNormaleAuxNoeuds_de_tdt_vers_T();
  Passage_aux_noeuds_F_int_t_et_F_ext_t(lesMail);
  Passage_de_grandeurs_globales_vers_noeuds_pour_variables_globales(lesMail, varExpor, cas_assemblage(1), *lesRef);
  if (varExpor != nullptr)
    varExpor->RenseigneVarUtilisateur(*lesMail, *lesRef);
  lesMail->CalStatistique();
  if (lesLoisDeComp != nullptr)
    lesLoisDeComp->MiseAJour_umat_nbincr(icharge);
}

void AlgoriDynaExpli::Zero_forces(LesMaillages* lesMail)
{
  forces_internes.Zero();
  forces_externes.Zero();
  if (pa.ContactType() != 0)
    forces_contact.Zero();
  residu.Zero();
  lesMail->Force_Ddl_aux_noeuds_a_une_valeur(R_X1, 0., TEMPS_tdt, true);
  lesMail->Force_Ddl_etendu_aux_noeuds_a_zero(Ddl_enum_etendu::Tab_FN_FT());
}

bool AlgoriDynaExpli::Equilibre_accelerations_de_t(LesMaillages* lesMail, LesReferences* lesRef,
                                                   LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                                   LesLoisDeComp* lesLoisDeComp, Charge* charge,
                                                   LesCondLim* lesCondLim, LesContacts* lesContacts,
                                                   bool& premier_calcul)
{
  const Nb_assemb casG = cas_assemblage(3);
  const int contact_type = pa.ContactType();
  const bool contact_actif = contact_type != 0;
  Zero_forces(lesMail);
  if (contact_actif)
  {
    lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_tdt);
    if (contact_type == 4)
      lesContacts->Actualisation(0);
  }
  // with linear conditions the mass starts from its reference, as at every pass
  if (lesCondLim->ExisteCondiLimite() || contact_type == 1)
    Masse_conditionnee(lesMail, lesRef, lesCondLim, false);
  // the imposed unknowns keep their accelerations of t
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, acceleration_tdt, GAMMA1, casG);
  // the contacts of the state, no search beyond it
  bool arret_residu = false;
  if (Resout_passe(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, charge, lesCondLim, lesContacts,
                   contact_actif, false, premier_calcul, false, arret_residu, 0., false) != PASSE_RESOLUE)
    return false;
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, acceleration_t, GAMMA1, casG);
  for (const LesCondLim::Gene_asso& g : ddl_bloques)
    acceleration_tdt(g.pointe(3)) = acceleration_t(g.pointe(3));
  lesMail->Vect_glob_vers_local(TEMPS_t, X1, acceleration_tdt, GAMMA1, casG);
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casG);
  return true;
}

AlgoriDynaExpli::Etat_passe AlgoriDynaExpli::Resout_passe(
    LesMaillages* lesMail, LesReferences* lesRef, LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
    LesLoisDeComp* lesLoisDeComp, Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts,
    bool contact_actif, bool affichage_increment, bool& premier_calcul, bool test_statique, bool& arret_residu,
    double max_delta_X, bool zero, const Vecteur* vitesse)
{
  const Nb_assemb casX = cas_assemblage(1);
  const Nb_assemb casG = cas_assemblage(3);
  bool changement = false;
  lesCondLim->MiseAJour_condilineaire_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                                          charge->Temps_courant(), lesCourbes1D, lesFonctionsnD,
                                          charge->MultCharge(), changement, cas_combinaison_ddl, NU_DDL);
  if (contact_actif)
  {
    if (premier_calcul)
    {
      lesContacts->DefElemCont(max_delta_X);
      premier_calcul = false;
    }
    else
    {
      lesContacts->SuppressionDefinitiveElemInactif();
      lesContacts->Nouveau(max_delta_X);
    }
  }
  // forces: the internal ones come with the sign of a residual
  if (!Forces_internes_pas(lesMail, *Ass_X, forces_internes))
    return PASSE_ECHEC;
  const double maxPuissInt = forces_internes.Max_val_abs();
  F_int_tdt = forces_internes;
  if (!charge->ChargeSecondMembre_Ex_mecaSolid(*Ass_X, lesMail, lesRef, forces_externes, pa, lesCourbes1D,
                                                lesFonctionsnD))
  {
    Change_PhaseDeConvergence(-10);
    return PASSE_ECHEC;
  }
  if (contact_actif)
  {
    if (!SecondMembreEnergContact(lesContacts, *Ass_X, forces_contact, affichage_increment))
      return PASSE_ECHEC;
    forces_externes += forces_contact;
  }
  const double maxPuissExt = forces_externes.Max_val_abs();
  F_ext_tdt = forces_externes;
  if (zero)
  {
    // the forces of the state reached, those at t of the next step's work; a balance taken
    // over from behind this state is brought up to it first
    Compte_travail_avant_l_etat_t(F_int_tdt, F_ext_tdt);
    F_int_t = F_int_tdt;
    F_ext_t = F_ext_tdt;
  }
  residu += forces_externes;
  residu += forces_internes;
  std::list<Condilineaire>* conditions_contact = nullptr;
  if (contact_actif)
  {
    bool decolle = false;
    lesContacts->CalculReaction(F_ext_tdt, decolle, casX, affichage_increment);
    conditions_contact = &lesContacts->ConditionLin(casX);
  }
  // numerical viscosity
  if (pa.Amort_visco_artificielle() != 0)
  {
    Retire_forces_visqueuses(*matrice_masse_reference, matrice_viscosite, forces_viscosite_num, residu, vitesse);
  }
  // boundary and linear conditions, the imposed unknowns' inertia first
  Inertie_imposee(*matrice_masse_reference, ddl_bloques, acceleration_tdt, residu);
  double max_reaction = 0.;
  const bool modif = Conditions_du_residu(lesMail, lesRef, lesCondLim, lesContacts, casG, conditions_contact,
                                          affichage_increment && !zero, max_reaction);
  // static equilibrium
  arret_residu = false;
  if (test_statique && ArretEquilibreStatique() != 0)
  {
    bool drapeau = false;
    if (Convergence(affichage_increment, 0., residu, maxPuissExt, maxPuissInt, max_reaction, 0, drapeau))
    {
      if (lesLoisDeComp != nullptr && lesLoisDeComp->Test_loi_simplife())
        lesLoisDeComp->Loi_simplifie(false);
      else if (ArretEquilibreStatique() != 2)
      {
        std::cout << "\n   critere equilibre statique satisfait pour l'increment : " << icharge << " " << std::endl;
        return PASSE_STATIQUE;
      }
      else
        arret_residu = true;
    }
  }
  // accelerations
  Resout_accelerations(lesCondLim, lesContacts, casG, modif);
  return PASSE_RESOLUE;
}

bool AlgoriDynaExpli::Conditions_du_residu(LesMaillages* lesMail, LesReferences* lesRef, LesCondLim* lesCondLim,
                                           LesContacts* lesContacts, const Nb_assemb& casG, std::list<Condilineaire>* conditions_contact,
                                           bool affiche, double& max_reaction)
{
  lesCondLim->InitSauve(casG);
  Reactions_avant_changement_repere(residu, lesMail, lesRef, lesCondLim, lesContacts, casG, cas_combinaison_ddl);
  bool modif = lesCondLim->CoLinCHrepere_int(*matrice_masse, residu, casG, vglob_stat);
  if (pa.ContactType() == 1 && conditions_contact != nullptr)
    if (lesCondLim->CoLinCHrepere_ext(*matrice_masse, residu, *conditions_contact, casG, vglob_stat))
      modif = true;
  lesCondLim->ImposeConLimtdt(lesMail, lesRef, residu, casG, cas_combinaison_ddl, vglob_stat);
  lesCondLim->CoLinBlocage(*matrice_masse, residu, casG, vglob_stat);
  int position_reaction = 0;
  max_reaction = lesCondLim->MaxEffort(position_reaction, casG);
  if (affiche)
    InfoIncrementReac(lesMail, position_reaction, max_reaction, casG);
  return modif;
}

void AlgoriDynaExpli::Resout_accelerations(LesCondLim* lesCondLim, LesContacts* lesContacts, const Nb_assemb& casG,
                                           bool modif)
{
  residu_global = residu;
  tempsResolSystemLineaire.Mise_en_route_du_comptage();
  if (modif)
    acceleration_tdt =
        matrice_masse->Resol_systID(residu, pa.Tolerance(), pa.Nb_iter_nondirecte(), pa.Nb_vect_restart());
  else
  {
    // with linear conditions the mass is left unprepared for the solve of a changed frame:
    // a pass where none applied (the first one) prepares it here
    if (lesCondLim->ExisteCondiLimite())
      matrice_masse->Preparation_resol();
    matrice_masse->Simple_Resol_systID_2(residu, acceleration_tdt, pa.Tolerance(), pa.Nb_iter_nondirecte(),
                                         pa.Nb_vect_restart());
  }
  tempsResolSystemLineaire.Arret_du_comptage();
  // the display asks questions: only on a terminal
  if (ParaGlob::NiveauImpression() > 9 && Console_interactive())
    acceleration_tdt.Affichage_ecran(" affichage du vecteur solution acceleration ");
  lesCondLim->RepInitiaux(acceleration_tdt, casG);
  Accelerations_imposees(ddl_bloques, acceleration_tdt);
  lesCondLim->EffMarque();
  if (pa.ContactType() != 0)
    lesContacts->EffMarque();
}

void AlgoriDynaExpli::Valide_pas(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                 LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                 LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock, Charge* charge,
                                 LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats,
                                 bool contact_actif, bool compte)
{
  // the forces of the state committed go to the nodes before the nodes keep their copy
  if (compte)
  {
    TdtversT();
    Passage_aux_noeuds_F_int_t_et_F_ext_t(lesMail);
  }
  lesMail->TdtversT();
  if (lesContacts != nullptr)
    lesContacts->TdtversT();
  if (contact_actif)
  {
    lesContacts->Actualisation(0);
    lesContacts->Relachement_fin_de_pas(delta_X.Max_val_abs());
    // the contacts so followed and released are of the state committed: a pass not
    // validated (under combiner) gives back this state, not the one before them
    lesContacts->TdtversT();
  }
  if (!compte)
    return;
  lesCondLim->Validation_blocage(lesRef, charge->Temps_courant());
  Etat_ecrit_du_pas(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge, lesCondLim,
                    lesContacts, resultats, false);
  Remontees_increment(avec_remontee, lesMail, type_incre, ddl_principaux);
  Sortie_increment_converge(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                            lesCondLim, lesContacts, resultats, type_incre);
  Apres_sortie_du_pas(lesMail);
  icharge++;
  Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
}

void AlgoriDynaExpli::Fin_boucle(Charge* charge, bool avance_non_validee, bool decompte, int fin_chargement)
{
  // a step left uncommitted is not a state reached: time and load go back to the last one
  if (avance_non_validee)
    charge->Precedant(true);
  if (decompte)
  {
    icharge--;
    Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
  }
  if (echec_assemblage)
    Signale_echec(*charge);
  else if (fin_chargement == 2 || fin_chargement == 3)
    Bilan_fin_des_increments(*charge, fin_chargement, false, false);
}

// ------------------------------------------------------------------ time loop, variant 3

void AlgoriDynaExpli::CalEquilibre(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                   LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                   VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                   DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                   LesContacts* lesContacts, Resultats* resultats, Tableau<Fonction_nD*>* tb_combiner)
{
  tempsCalEquilibre.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_explicite);
  Transfert_ParaGlob_COMPTEUR_ITERATION_ALGO_GLOBAL(1);
  const Nb_assemb casG = cas_assemblage(3);
  const int contact_type = pa.ContactType();
  icharge++;
  // a sub-calculation of combiner is called once per increment: its pass at zero step,
  // which gives the accelerations at the start, is made at its first call only; a further
  // part of the command file goes on from the state the part before reached, as a restart
  // from its last increment (below) does
  const bool suite_d_une_partie = tb_combiner == nullptr && compteur_passes > 1;
  if (tb_combiner == nullptr)
    compteur_passes = 0;
  etat_non_fini = false;
  int validation = 1;
  int sortie = 0;
  // the contacts are searched from nothing at the first step only (at a later call of
  // combiner, they are followed from the step before)
  bool premier_calcul = compteur_passes <= 1;
  // taking over from another scheme, the pass at zero step commits the accelerations of
  // this one at t: a step that is then not validated gives the state at t back as the
  // other left it (the meshes' state of t, kept before that commit)
  std::string etat_avant_reprise;
  const bool reprise_d_un_autre = accelerations_a_refaire;
  if (accelerations_a_refaire)
  {
    compteur_passes = 0;  // the contacts are still followed
    accelerations_a_refaire = false;
  }
  bool arret = false;
  bool avance_non_validee = false;  // time advanced by a step not committed
  int fin_chargement = 0;
  echec_assemblage = false;
  if ((apres_reprise && record_de_ce_type && !reprise_d_un_autre) || suite_d_une_partie || suite_du_meme_schema)
  {
    // the state read (or left by the part before) is that of a pass of the run it
    // continues, accelerations (contact forces included) and contact elements with it: no
    // pass at zero step recomputes the accelerations, and the contacts are followed as from
    // one pass to the next, under combiner too, whose calls after the first make no such
    // pass (a record of another calculation holds the accelerations of its own scheme:
    // they are computed again, as when this one takes over from another in a combination);
    // the same when this part takes over from another of its scheme
    compteur_passes = 2;
    premier_calcul = false;
  }
  suite_du_meme_schema = false;

  while (true)
  {
    if (Fin_de_boucle(*charge, compteur_passes == 0, arret, fin_chargement))
      break;
    Debut_passe(lesMail, lesRef, varExpor, lesLoisDeComp);
    // time step; the first pass of a call is at zero step
    bool affichage_increment = true;
    if (compteur_passes == 0)
      Gestion_pas_de_temps(false, lesMail, 0);
    else
    {
      if (compteur_passes == 1)
        Gestion_pas_de_temps(false, lesMail, 1);
      Gestion_pas_de_temps(false, lesMail, 2);
      if (charge->Avance())
        Gestion_pas_de_temps(true, lesMail, 2);
      avance_non_validee = true;
      affichage_increment = Banniere_increment(*charge);
    }
    Zero_forces(lesMail);
    // imposed values at t+dt
    bool changement = false;
    lesCondLim->MiseAJour_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                              charge->Temps_courant(), lesCourbes1D, lesFonctionsnD, charge->MultCharge(), changement,
                              cas_combinaison_ddl, NU_DDL);
    // the pass at zero step gives the accelerations at t: past the first increment (taking
    // over from another scheme, or from the record of one) with the forces of the contacts
    // holding the bodies at t, which that state is in balance with
    const bool contact_actif = contact_type != 0 && (compteur_passes > 0 || icharge > 1);
    if (contact_actif)
    {
      lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_tdt);
      if (contact_type == 4)
        lesContacts->Actualisation(0);
    }
    // a new set of blocked dofs: the mass from its reference; with linear conditions the
    // mass starts from its reference at every pass, the rotations of a pass not compounding
    const bool lineaires = lesCondLim->ExisteCondiLimite() || (contact_type == 1 && contact_actif);
    // from the initial state the accelerations imposed over the first step hold from it on
    if (compteur_passes == 0 && icharge == 1 && !apres_reprise &&
        Accelerations_imposees_au_depart(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge, lesCondLim,
                                         cas_combinaison_ddl))
      changement = true;
    if (Masse_apres_reprise())
      changement = true;
    if (changement)
      Indices_bloques(lesMail, lesRef, lesCondLim, charge->Temps_courant());
    if (changement || lineaires)
      Masse_conditionnee(lesMail, lesRef, lesCondLim, false);
    if (compteur_passes > 0)
      Accelerations_imposees_debut_du_pas(ddl_bloques, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge,
                                          lesCondLim);
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, casG);
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, vitesse_t, V1, casG);
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, acceleration_t, GAMMA1, casG);
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, casG);
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casG);
    if (compteur_passes == 0 && icharge == 1 && !apres_reprise)
      E_cin_0 = Energie_cinetique(vitesse_t);  // reference of the balances: the initial state
    // from another kind's state: the velocities whose step reaches the positions its next
    // step reaches
    if (compteur_passes != 0)
      Vitesses_d_un_autre(vitesse_t, nullptr);
    // values of the blocked dofs
    int k = 1;
    for (const LesCondLim::Gene_asso& g : ddl_bloques)
    {
      const int pX = g.pointe(1), pV = g.pointe(2), pG = g.pointe(3);
      const Enum_ddl famille = PremierDdlFamille(g.enu);
      if (compteur_passes == 0)
      {
        // the pass at zero step leaves the state at t as it is (after a restart, the velocity
        // a support imposed at t carries its dof on once the support stops)
        X_bloques(k) = famille == X1 ? X_tdt(pX) : X_t(pX);
        V_bloques(k) = famille == V1 ? vitesse_tdt(pV) : vitesse_t(pV);
        gamma_bloques(k) = famille == GAMMA1 ? acceleration_tdt(pG) : acceleration_t(pG);
      }
      else if (famille == X1)
      {
        X_bloques(k) = X_tdt(pX);
        V_bloques(k) = (X_tdt(pX) - X_t(pX)) * inverse_pas;
        gamma_bloques(k) = (V_bloques(k) - vitesse_t(pV)) * inverse_pas;
      }
      else if (famille == V1)
      {
        V_bloques(k) = vitesse_tdt(pV);
        gamma_bloques(k) = (vitesse_tdt(pV) - vitesse_t(pV)) * inverse_pas;
        X_bloques(k) = X_t(pX) + pas_de_temps * vitesse_tdt(pV);
      }
      else if (famille == GAMMA1)
      {
        gamma_bloques(k) = acceleration_tdt(pG);
        Mouvement_accelere(X_t(pX), vitesse_t(pV), acceleration_t(pG), acceleration_tdt(pG), pas_de_temps,
                           X_bloques(k), V_bloques(k));
      }
      else
      {
        std::cout << "\n ERREUR bizarre de resolution :PremierDdlFamille(s.ty_prin)= " << Nom_ddl(famille)
                  << "\n AlgoriDynaExpli::CalEquilibre(...) ";
        Sortie(1);
      }
      ++k;
    }
    // prediction
    const int n = X_t.Taille();
    for (int i = 1; i <= n; ++i)
    {
      X_tdt(i) = X_t(i) + pas_de_temps * vitesse_t(i) + demi_pas_carre * acceleration_t(i);
      vitesse_tdt(i) = vitesse_t(i) + pas_de_temps * acceleration_t(i);
    }
    k = 1;
    for (const LesCondLim::Gene_asso& g : ddl_bloques)
    {
      X_tdt(g.pointe(1)) = X_bloques(k);
      vitesse_tdt(g.pointe(2)) = V_bloques(k);
      acceleration_tdt(g.pointe(3)) = gamma_bloques(k);
      ++k;
    }
    double max_delta_X = 0., max_var_delta_X = 0.;
    Cal_Transfert_delta_et_var_X(max_delta_X, max_var_delta_X);
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_tdt, X1, casG);
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
    // the viscosity at the velocity of mid-step: at V(t) it lags the step, whose stable step
    // then shrinks (by a fifth under a light damping already)
    const bool amorti = pa.Amort_visco_artificielle() != 0;
    if (amorti && vitesse_viscosite.Taille() != n)
      vitesse_viscosite.Change_taille(n);
    if (amorti)
      for (int i = 1; i <= n; ++i)
        vitesse_viscosite(i) = 0.5 * (vitesse_t(i) + vitesse_tdt(i));
    // forces and accelerations at the predicted state
    bool arret_residu = false;
    const Etat_passe etat =
        Resout_passe(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, charge, lesCondLim, lesContacts,
                     contact_actif, affichage_increment, premier_calcul, compteur_passes >= 2, arret_residu,
                     max_delta_X, compteur_passes == 0, amorti ? &vitesse_viscosite : nullptr);
    if (etat == PASSE_ECHEC)
      echec_assemblage = true;
    if (etat != PASSE_RESOLUE)
      break;
    // the pass searched the contacts at the positions the step reaches: a spring it made that
    // lowers the step has the step made again from its start
    if (compteur_passes != 0 && contact_actif && Pas_a_refaire_pour_le_contact(lesMail, *charge))
    {
      charge->Precedant(true);
      avance_non_validee = false;
      continue;
    }
    // velocity corrected
    for (int i = 1; i <= n; ++i)
      vitesse_tdt(i) = vitesse_t(i) + demi_pas * (acceleration_t(i) + acceleration_tdt(i));
    k = 1;
    for (const LesCondLim::Gene_asso& g : ddl_bloques)
    {
      vitesse_tdt(g.pointe(2)) = V_bloques(k);
      ++k;
    }
    if (!Etat_fini(lesMail, casG, X_tdt, vitesse_tdt, acceleration_tdt, charge->Temps_courant()))
    {
      echec_assemblage = etat_non_fini = true;
      break;
    }
    if (compteur_passes != 0)
    {
      Cal_Transfert_delta_et_var_X(max_delta_X, max_var_delta_X);
      // the pass at zero step gave the forces at t: the work of every step is a trapezoid
      CalEnergieAffichage(1.0, vitesse_tdt, *matrice_masse_reference, delta_X, icharge, false, acceleration_tdt,
                          forces_viscosite_num);
    }
    // kinetic damping, end of relaxation
    const int relax = AmortissementCinetique(delta_X, 1.0, X_tdt, *matrice_masse_reference, icharge, vitesse_tdt);
    if (std::abs(relax) == 1)
    {
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
      vitesse_intermediaire = vitesse_tdt;
    }
    if (Pilotage_fin_relaxation_et_ou_residu(relax, 0, icharge, arret_residu, arret))
      break;
    // the pass at zero step is no increment: combiner's flags apply to the steps
    if (compteur_passes != 0)
      Lecture_drapeaux_combiner(tb_combiner, validation, sortie);
    if (validation != 0)
    {
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casG);
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
      avance_non_validee = false;
      if (compteur_passes != 0)
        Garde_accelerations_pas_precedent(lesMail, casG);
      if (compteur_passes == 0 && reprise_d_un_autre)
      {
        std::stringstream etat;
        lesMail->Ecriture_base_info(etat, 2);
        etat_avant_reprise = etat.str();
      }
      Valide_pas(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                 lesCondLim, lesContacts, resultats, contact_actif, compteur_passes != 0);
    }
    else if (!etat_avant_reprise.empty())
    {
      std::stringstream etat(etat_avant_reprise);
      lesMail->Lecture_base_info(etat, 2);
      std::string().swap(etat_avant_reprise);
    }
    if (compteur_passes != 0 && validation != 0)
    {
      std::string().swap(etat_avant_reprise);
      Fin_vitesses_d_un_autre();
    }
    if (compteur_passes != 0)
      apres_reprise = false;
    compteur_passes++;
    if (sortie != 0)
      break;
  }
  Fin_boucle(charge, avance_non_validee, validation != 0, fin_chargement);
  tempsCalEquilibre.Arret_du_comptage();
}

void AlgoriDynaExpli::FinCalcul(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD, VariablesExporter*,
                                LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock, Charge* charge,
                                LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats)
{
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(TypeDeCalcul());
  Sortie_dernier_increment(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                           lesCondLim, lesContacts, resultats, type_incre);
}
