// Tchamwa calculation: driver and time loop of variants 1 and 3.

#include <cmath>
#include <iostream>

#include "Resolin/Mat_abstraite.h"
#include "algorithms/explicit/AlgoriTchamwa.h"
#include "assembly/Assemblage.h"
#include "conditions/Charge.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/ConstMath.h"
#include "frame/Handler_signal.h"
#include "frame/ParaGlob.h"
#include "frame/Util_chaines.h"
#include "frame/VariablesTemps.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/ErrCalculCourbe1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "mesh/LesMaillages.h"
#include "user_variables/VariablesExporter.h"

// ------------------------------------------------------------------ driver

void AlgoriTchamwa::Execution(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                              LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                              VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock,
                              Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats)
{
  const bool calcul_principal = soustypeDeCalcul->empty() || avec_typeDeCalcul;
  if (typeCalEqui == 2 || typeCalEqui == 4)
  {
    if (calcul_principal && !paraGlob->SousTypeCalcul(commandeInteractive))
    {
      // the variant does its own set-up (the loads first), loop and closing
      if (typeCalEqui == 2)
        Calcul_Equilibre2(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp,
                          divStock, charge, lesCondLim, lesContacts, resultats);
      else
        Calcul_Equilibre4(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp,
                          divStock, charge, lesCondLim, lesContacts, resultats);
      if (!soustypeDeCalcul->empty())
        Passe_sous_types(TEMPS_tdt, lesMail, lesRef, divStock, charge, lesCondLim, lesContacts, resultats);
      if (pa.EtatSortieEquilibreGlobal())
        pa.ChangeSortieEquilibreGlobal(false);
      return;
    }
  }
  Execution_increments(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                       charge, lesCondLim, lesContacts, resultats);
}

// ------------------------------------------------------------------ blocked unknowns

void AlgoriTchamwa::Valeurs_bloquees()
{
  int k = 1;
  for (const LesCondLim::Gene_asso& g : liste_ddl_bloques)
  {
    const int i = g.pointe(3);
    const Enum_ddl famille = PremierDdlFamille(g.enu);
    if (famille == X1)
    {
      X_bloque(k) = X_tdt(i);
      V_bloque(k) = (X_tdt(i) - X_t(i)) * unSurDeltat;
      G_bloque(k) = (V_bloque(k) - vitesse_t(i)) * unSurDeltat;
    }
    else if (famille == V1)
    {
      X_bloque(k) = X_t(i) + deltat * vitesse_tdt(i);
      V_bloque(k) = vitesse_tdt(i);
      G_bloque(k) = (vitesse_tdt(i) - vitesse_t(i)) * unSurDeltat;
    }
    else if (famille == GAMMA1)
    {
      G_bloque(k) = acceleration_tdt(i);
      Mouvement_accelere(X_t(i), vitesse_t(i), acceleration_t(i), G_bloque(k), deltat, X_bloque(k), V_bloque(k));
    }
    else
    {
      // another family: the current values stay
      X_bloque(k) = X_tdt(i);
      V_bloque(k) = vitesse_tdt(i);
      G_bloque(k) = acceleration_t(i);
    }
    ++k;
  }
  k = 1;
  for (const LesCondLim::Gene_asso& g : liste_ddl_bloques)
    acceleration_t(g.pointe(3)) = G_bloque(k++);
}

void AlgoriTchamwa::Remet_valeurs_bloquees()
{
  int k = 1;
  for (const LesCondLim::Gene_asso& g : liste_ddl_bloques)
  {
    const int i = g.pointe(3);
    X_tdt(i) = X_bloque(k);
    vitesse_tdt(i) = V_bloque(k);
    acceleration_tdt(i) = G_bloque(k);
    ++k;
  }
}

void AlgoriTchamwa::Correction_pade()
{
  const double seuil = ConstMath::trespetit;
  const int n = X_t.Taille();
  for (int i = 1; i <= n; ++i)
  {
    const double X = X_t(i), V = vitesse_t(i), G = acceleration_t(i), dt = deltat;
    if (std::fabs(V) <= seuil)
      continue;
    if (degre_deno_ == 1)
    {
      const double a = V - G * X / (2. * V);
      const double b = -G / (2. * V);
      const double den = 1. + b * dt;
      if (std::fabs(den) < ConstMath::pasmalpetit)
        continue;  // the values of the plain scheme stay
      const double num = X + a * dt;
      X_tdt(i) = num / den;
      vitesse_tdt(i) = (a * den - b * num) / (den * den);
    }
    else
    {
      const double c = G * X - 2. * V * V;
      if (std::fabs(c) <= seuil)
        continue;
      const double b = V * G / c;
      const double a = V + X * b;
      const double e = -0.5 * b * G / V;
      const double den = 1. + b * dt + e * dt * dt;
      if (std::fabs(den) < ConstMath::pasmalpetit)
        continue;
      const double num = X + a * dt;
      X_tdt(i) = num / den;
      // derivative of num / den with respect to the step
      const double d_den = b + 2. * e * dt;
      vitesse_tdt(i) = (a * den - d_den * num) / (den * den);
    }
  }
}

// ------------------------------------------------------------------ time loop

bool AlgoriTchamwa::Equilibre_accelerations_de_t(LesMaillages* lesMail, LesReferences* lesRef,
                                                 LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                                 Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts)
{
  const Nb_assemb casG = tab_nb_assemb(3);
  const bool avec_contact = pa.ContactType() != 0 && lesContacts != nullptr;
  vglob_int.Zero();
  vglob_ext.Zero();
  if (!Forces_internes_pas(lesMail, *Ass_X, vglob_int) ||
      !charge->ChargeSecondMembre_Ex_mecaSolid(*Ass_X, lesMail, lesRef, vglob_ext, pa, lesCourbes1D,
                                                lesFonctionsnD))
    return false;
  if (avec_contact)
  {
    vglob_contact.Zero();
    lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_tdt);
    if (!SecondMembreEnergContact(lesContacts, *Ass_X, vglob_contact, false))
      return false;
    vglob_ext += vglob_contact;
  }
  // with linear conditions the mass starts from its reference, as at every pass
  if (lesCondLim->ExisteCondiLimite())
    Masse_avec_conditions(lesMail, lesRef, lesCondLim, *mat_masse, *mat_masse_sauve, vglob_total, casG, cas_combi_ddl,
                          false);
  vglob_total = vglob_ext;
  vglob_total += vglob_int;
  if (pa.Amort_visco_artificielle() != 0)
    Retire_forces_visqueuses(*mat_masse_sauve, mat_visqueuse, forces_visqueuses, vglob_total);
  // the imposed unknowns keep their accelerations of t
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, acceleration_t, GAMMA1, casG);
  Inertie_imposee(*mat_masse_sauve, liste_ddl_bloques, acceleration_t, vglob_total);
  lesCondLim->InitSauve(casG);
  const bool chgt_reperes = lesCondLim->CoLinCHrepere_int(*mat_masse, vglob_total, casG, vglob_stat);
  lesCondLim->ImposeConLimtdt(lesMail, lesRef, vglob_total, casG, cas_combi_ddl, vglob_stat);
  lesCondLim->CoLinBlocage(*mat_masse, vglob_total, casG, vglob_stat);
  if (chgt_reperes)
  {
    mat_masse->Resol_systID(vglob_total, pa.Tolerance(), pa.Nb_iter_nondirecte(), pa.Nb_vect_restart());
    acceleration_tdt = vglob_total;
  }
  else
  {
    if (lesCondLim->ExisteCondiLimite())
      mat_masse->Preparation_resol();
    mat_masse->Simple_Resol_systID_2(vglob_total, acceleration_tdt, pa.Tolerance(), pa.Nb_iter_nondirecte(),
                                     pa.Nb_vect_restart());
  }
  lesCondLim->RepInitiaux(acceleration_tdt, casG);
  lesCondLim->EffMarque();
  if (avec_contact)
    lesContacts->EffMarque();
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, acceleration_t, GAMMA1, casG);
  for (const LesCondLim::Gene_asso& g : liste_ddl_bloques)
    acceleration_tdt(g.pointe(3)) = acceleration_t(g.pointe(3));
  lesMail->Vect_glob_vers_local(TEMPS_t, X1, acceleration_tdt, GAMMA1, casG);
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casG);
  return true;
}

void AlgoriTchamwa::CalEquilibre(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                 LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                 VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock,
                                 Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts,
                                 Resultats* resultats, Tableau<Fonction_nD*>* tb_combiner)
{
  tempsCalEquilibre.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_explicite_tchamwa);
  Transfert_ParaGlob_COMPTEUR_ITERATION_ALGO_GLOBAL(1);
  const Nb_assemb casX = tab_nb_assemb(1);
  const Nb_assemb casG = tab_nb_assemb(3);
  const bool avec_contact = pa.ContactType() != 0;
  const bool avec_visco = pa.Amort_visco_artificielle() != 0;
  int validation = 1;
  int sortie_boucle = 0;
  bool arret = false;
  bool arret_pilotage = false;
  // after a restart the contacts read are followed as from one step to the next
  bool premier_contact = !(restart_recent && Reprise_dans_la_boucle()) && !Contacts_suivis_combiner(tb_combiner);
  bool essai_en_cours = false;  // the time is that of an increment not validated
  bool echec = false;           // an increment whose forces could not be computed
  int fin_chargement = 0;
  const bool phi_variable = typeCalEqui == 2 || typeCalEqui == 4;
  // a chained calculation comes here without the set-up of these variants
  if (phi_variable && CGamma_pourVarPhi == nullptr)
    Verifie_phi_variable(typeCalEqui, lesCondLim, lesCourbes1D);
  if (typeCalEqui == 2 && n_ > 0 && moy_gamma.Taille() != X_t.Taille())
  {
    moy_gamma.Change_taille(X_t.Taille());
    somme_gamma.Change_taille(X_t.Taille());
    compteur_moy = 0;
  }
  // the mean acceleration is kept only with n_ > 0
  auto moy_gamma_i = [this](int i) { return n_ > 0 ? moy_gamma(i) : 0.; };
  icharge++;
  // reference of the energy balance: the kinetic energy of the start (a restart takes it
  // from its record)
  if (!restart_recent && icharge == 1)
  {
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, vitesse_t, V1, casG);
    E_cin_0 = Energie_cinetique_t();
  }

  while (true)
  {
    Traite_signal_en_attente();
    if (Fin_de_boucle(*charge, icharge == 1, false, fin_chargement))
      break;

    // 1-2: step, time and load
    lesMail->MiseAjourNormaleAuxNoeuds_de_tdt_vers_T();
    Passage_aux_noeuds_F_int_t_et_F_ext_t(lesMail);
    Passage_de_grandeurs_globales_vers_noeuds_pour_variables_globales(lesMail, varExpor, casX, *lesRef);
    if (varExpor != nullptr)
      varExpor->RenseigneVarUtilisateur(*lesMail, *lesRef);
    lesMail->CalStatistique();
    // a state taken over whose accelerations of t are not in balance with it: those of its
    // balance, before the step
    if (accelerations_a_equilibrer)
    {
      accelerations_a_equilibrer = false;
      if (!Equilibre_accelerations_de_t(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge, lesCondLim,
                                        lesContacts))
      {
        echec = true;
        break;
      }
    }
    Gestion_pas_de_temps(false, lesMail, 2, 0.);
    if (charge->Avance())
      Gestion_pas_de_temps(true, lesMail, 2, 0.);
    essai_en_cours = true;

    // 3-4: zeroed forces, imposed values at t+dt
    vglob_int.Zero();
    vglob_ext.Zero();
    if (avec_contact)
      vglob_contact.Zero();
    vglob_total.Zero();
    lesMail->Force_Ddl_aux_noeuds_a_une_valeur(R_X1, 0., TEMPS_tdt, true);
    lesMail->Force_Ddl_etendu_aux_noeuds_a_zero(Ddl_enum_etendu::Tab_FN_FT());
    bool changement_statut = false;
    lesCondLim->MiseAJour_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                              charge->Temps_courant(), lesCourbes1D, lesFonctionsnD, charge->MultCharge(),
                              changement_statut, cas_combi_ddl, NU_DDL);
    const bool avec_cond_lineaires = lesCondLim->ExisteCondiLimite();
    if (Masse_apres_reprise())
      changement_statut = true;
    if (changement_statut)
      Indices_bloques(lesMail, lesRef, lesCondLim, charge->Temps_courant());
    // with linear conditions each pass starts from the reference mass with the blocked
    // unknowns imposed again; a change of blocking renews it likewise
    if (avec_cond_lineaires || changement_statut)
      Masse_avec_conditions(lesMail, lesRef, lesCondLim, *mat_masse, *mat_masse_sauve, vglob_total, casG,
                            cas_combi_ddl, !avec_cond_lineaires);

    // 5-10: kinematics of t+dt; from the initial state the free rows start with the imposed
    // accelerations' inertia
    if (icharge == 1 && !restart_recent)
      Accelerations_imposees_premier_pas(*mat_masse, *mat_masse_sauve, liste_ddl_bloques, casG, lesMail, lesRef,
                                         lesCourbes1D, lesFonctionsnD, charge, lesCondLim);
    else
      Accelerations_imposees_debut_du_pas(liste_ddl_bloques, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge,
                                          lesCondLim);
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, casG);
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, vitesse_t, V1, casG);
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, acceleration_t, GAMMA1, casG);
    Accelerations_de_depart(acceleration_t);
    // from another kind's state: velocities whose step reaches the positions the other's
    // next step reaches (its own lead the second-order ones by (phi - 1/2) dt a)
    if (vitesses_d_un_autre)
    {
      ecart_propre = acceleration_t;
      ecart_propre *= (*phi - 0.5) * deltat;
    }
    Vitesses_d_un_autre(vitesse_t, &ecart_propre);
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, casG);
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casG);
    Valeurs_bloquees();
    const int n = X_t.Taille();
    if (phi_variable)
    {
      // a curve that cannot give its value fails the step, as a force that cannot be computed
      try
      {
        for (int i = 1; i <= n; ++i)
        {
          vitesse_tdt(i) = vitesse_t(i) + deltat * acceleration_t(i);
          const double phi_modif =
              typeCalEqui == 2 ? Phi_modifie(*phi, n_, std::fabs(moy_gamma_i(i)), valmin_, valmax_) : *phi;
          const double phi_utilise =
              1. + (phi_modif - 1.) * CGamma_pourVarPhi->Valeur(std::fabs(acceleration_t(i)));
          X_tdt(i) = X_t(i) + deltat * vitesse_t(i) + phi_utilise * deltat2 * acceleration_t(i);
        }
      }
      catch (ErrCalculCourbe1D&)
      {
        std::cout << "\n *** erreur : la courbe de moderation de phi " << nom_CGamma_pourVarPhi
                  << " n'a pu etre evaluee a t= " << charge->Temps_courant() << ", le pas n'est pas retenu "
                  << std::endl;
        echec = true;
        break;
      }
    }
    else
      for (int i = 1; i <= n; ++i)
      {
        vitesse_tdt(i) = vitesse_t(i) + dt_V_Gt * acceleration_t(i);
        X_tdt(i) = X_t(i) + dt_X_Vt * vitesse_t(i) + dt2_X_Gt * acceleration_t(i) + dt_X_Vtdt * vitesse_tdt(i);
      }
    if (typeCalEqui == 3 && icharge > 10)
      Correction_pade();
    Remet_valeurs_bloquees();
    if (typeCalEqui == 2 && n_ > 0)
      Moyenne_des_accelerations();
    double max_delta_X = 0., max_var_delta_X = 0.;
    Cal_Transfert_delta_et_var_X(max_delta_X, max_var_delta_X);
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_tdt, X1, casG);
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
    lesMail->Vect_glob_vers_local(TEMPS_t, X1, acceleration_t, GAMMA1, casG);
    lesCondLim->MiseAJour_condilineaire_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                                            charge->Temps_courant(), lesCourbes1D, lesFonctionsnD,
                                            charge->MultCharge(), changement_statut, cas_combi_ddl, NU_DDL);

    // the internal forces first: the contact's penalty takes the moduli and the volumes of
    // the elements at the positions it acts on (at the first step there were none yet, and
    // it fell back on a modulus of 1)
    if (lesLoisDeComp != nullptr)
      lesLoisDeComp->MiseAJour_umat_nbincr(icharge);
    if (!Forces_internes_pas(lesMail, *Ass_X, vglob_int))
    {
      echec = true;
      break;
    }

    // 12-14: contact
    if (avec_contact)
    {
      lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_tdt);
      if (premier_contact)
      {
        lesContacts->DefElemCont(max_delta_X);
        premier_contact = false;
      }
      else
      {
        lesContacts->SuppressionDefinitiveElemInactif();
        lesContacts->Nouveau(max_delta_X);
      }
      const bool aff_contact = pa.Vrai_commande_sortie(icharge, tempsDerniereSauvegarde);
      if (!SecondMembreEnergContact(lesContacts, *Ass_X, vglob_contact, aff_contact))
        arret = true;
      // the step the contact elements propose applies from the next increment (without
      // contact there is none, and the check of the step was made at the start)
      Gestion_pas_de_temps(false, lesMail, 3, lesContacts->Pas_de_temps_ideal());
    }
    if (arret)
    {
      echec = true;
      break;
    }
    // the contacts were searched at the positions the step reaches: a spring made that lowers
    // the step has the step made again from its start
    if (avec_contact && Pas_a_refaire_pour_le_contact(lesMail, *charge))
    {
      charge->Precedant(true);
      essai_en_cours = false;
      continue;
    }

    // 15-18: forces
    const bool aff = Banniere_increment(*charge);
    if (!charge->ChargeSecondMembre_Ex_mecaSolid(*Ass_X, lesMail, lesRef, vglob_ext, pa, lesCourbes1D,
                                                 lesFonctionsnD))
    {
      Change_PhaseDeConvergence(-10);
      echec = true;
      break;
    }
    if (avec_contact)
      vglob_ext += vglob_contact;
    const double max_ext = vglob_ext.Max_val_abs();
    F_ext_tdt = vglob_ext;
    const double max_int = vglob_int.Max_val_abs();
    F_int_tdt = vglob_int;
    vglob_total += vglob_ext;
    vglob_total += vglob_int;
    std::list<Condilineaire>* conditions_contact = nullptr;
    if (avec_contact)
    {
      bool decolle = false;
      lesContacts->CalculReaction(F_ext_tdt, decolle, casX, aff);
      conditions_contact = &lesContacts->ConditionLin(casX);
    }

    // 20: numerical viscosity, at the velocity of t+dt the step has already given: taken at
    // V(t), it lags the stiffness by a step and the scheme loses its stability well below
    // its critical step (the penalty of a contact is enough to reach it)
    if (avec_visco)
    {
      Retire_forces_visqueuses(*mat_masse_sauve, mat_visqueuse, forces_visqueuses, vglob_total, &vitesse_tdt);
    }

    // 21: conditions on the acceleration system, the imposed unknowns' inertia first
    Inertie_imposee(*mat_masse_sauve, liste_ddl_bloques, acceleration_tdt, vglob_total);
    lesCondLim->InitSauve(casG);
    Reactions_avant_changement_repere(vglob_total, lesMail, lesRef, lesCondLim, lesContacts, casG, cas_combi_ddl);
    bool chgt_reperes = lesCondLim->CoLinCHrepere_int(*mat_masse, vglob_total, casG, vglob_stat);
    if (pa.ContactType() == 1 && conditions_contact != nullptr &&
        lesCondLim->CoLinCHrepere_ext(*mat_masse, vglob_total, *conditions_contact, casG, vglob_stat))
      chgt_reperes = true;
    lesCondLim->ImposeConLimtdt(lesMail, lesRef, vglob_total, casG, cas_combi_ddl, vglob_stat);
    lesCondLim->CoLinBlocage(*mat_masse, vglob_total, casG, vglob_stat);
    int inReaction = 0;
    const double maxReaction = lesCondLim->MaxEffort(inReaction, casG);
    if (aff)
      InfoIncrementReac(lesMail, inReaction, maxReaction, casG);

    // 22: static equilibrium
    if (ArretEquilibreStatique() != 0 && icharge > 1)
    {
      bool arret_convergence = false;
      if (Convergence(aff, 0., vglob_total, max_ext, max_int, maxReaction, 0, arret_convergence))
      {
        if (lesLoisDeComp != nullptr && lesLoisDeComp->TabLoi().Taille() > 0 && lesLoisDeComp->Test_loi_simplife())
          lesLoisDeComp->Loi_simplifie(false);
        else if (ArretEquilibreStatique() == 2)
          arret_pilotage = true;
        else
        {
          std::cout << "\n   critere equilibre statique satisfait pour l'increment : " << icharge << " "
                    << std::endl;
          break;
        }
      }
    }

    // 23-25: accelerations at t+dt
    residu_global = vglob_total;
    tempsResolSystemLineaire.Mise_en_route_du_comptage();
    if (chgt_reperes)
    {
      mat_masse->Resol_systID(vglob_total, pa.Tolerance(), pa.Nb_iter_nondirecte(), pa.Nb_vect_restart());
      acceleration_tdt = vglob_total;
    }
    else
    {
      if (avec_cond_lineaires)
        mat_masse->Preparation_resol();
      mat_masse->Simple_Resol_systID_2(vglob_total, acceleration_tdt, pa.Tolerance(), pa.Nb_iter_nondirecte(),
                                       pa.Nb_vect_restart());
    }
    tempsResolSystemLineaire.Arret_du_comptage();
    // the display asks at the console: only when there is one
    if (ParaGlob::NiveauImpression() > 9 && Console_interactive())
      acceleration_tdt.Affichage_ecran(" affichage du vecteur solution acceleration ");
    lesCondLim->RepInitiaux(acceleration_tdt, casG);
    Accelerations_imposees(liste_ddl_bloques, acceleration_tdt);
    lesCondLim->EffMarque();
    if (avec_contact)
      lesContacts->EffMarque();
    if (!Etat_fini(lesMail, casG, X_tdt, vitesse_tdt, acceleration_tdt, charge->Temps_courant()))
    {
      echec = true;
      break;
    }

    // 26-28: combined calculation, energies, kinetic damping
    Lecture_drapeaux_combiner(tb_combiner, validation, sortie_boucle);
    int inSol = 0;
    const double maxAcc = acceleration_tdt.Max_val_abs(inSol);
    if (aff && ParaGlob::NiveauImpression() > 1 && inSol > 0)
      InfoIncrementDdl(lesMail, inSol, maxAcc, casG);
    Cal_Transfert_delta_et_var_X(max_delta_X, max_var_delta_X);
    CalEnergieAffichage(1.0, vitesse_tdt, *mat_masse_sauve, delta_X, icharge, restart_recent, acceleration_tdt,
                        forces_visqueuses);
    const int r = AmortissementCinetique(delta_X, 1.0, X_tdt, *mat_masse_sauve, icharge, vitesse_tdt);
    if (r == 1 || r == -1)
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
    if (Pilotage_fin_relaxation_et_ou_residu(r, 0, icharge, arret_pilotage, arret))
      break;

    // 29: validation
    if (validation != 0)
    {
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casG);
      Garde_accelerations_pas_precedent(lesMail, casG);
      Fin_depart_accelerations_equilibre();
      Fin_vitesses_d_un_autre();
      // the forces of the state committed go to the nodes before the nodes keep their copy
      TdtversT();
      Passage_aux_noeuds_F_int_t_et_F_ext_t(lesMail);
      lesMail->TdtversT();
      if (avec_contact)
        lesContacts->TdtversT();
      essai_en_cours = false;
      if (avec_contact)
      {
        lesContacts->Actualisation(0);
        lesContacts->Relachement_fin_de_pas(delta_X.Max_val_abs());
        // the contacts so followed and released are of the state committed: a pass not
        // validated (under combiner) gives back this state, not the one before them
        lesContacts->TdtversT();
      }
      lesCondLim->Validation_blocage(lesRef, charge->Temps_courant());
      Remontees_increment(avec_remontee, lesMail, type_incre, tab_ddl_XVG);
      Sortie_increment_converge(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock,
                                charge, lesCondLim, lesContacts, resultats, type_incre);
      icharge++;
      Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
    }
    restart_recent = false;
    if (sortie_boucle != 0)
      break;
  }
  // an increment left before its validation: the time goes back to the last one validated
  if (essai_en_cours)
    charge->Precedant(true);
  if (validation != 0)
  {
    icharge--;
    Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
  }
  Bilan_fin_des_increments(*charge, fin_chargement, false, echec);
  tempsCalEquilibre.Arret_du_comptage();
}
