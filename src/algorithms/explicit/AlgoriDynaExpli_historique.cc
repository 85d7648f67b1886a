// Central-difference calculation: the historical variants with velocities at half steps
// (1), and the same preceded by a pass at zero step that computes the acceleration at
// time 0 (2).

#include <cmath>
#include <iostream>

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
#include "laws/framework/LesLoisDeComp.h"
#include "mesh/LesMaillages.h"
#include "user_variables/VariablesExporter.h"

// Runs an explicit dynamic calculation from set-up to last output: Initialisation is called in its
// historical mode, then Boucle_historique makes the steps until the load ends, a stop is asked for
// or something fails. Each step predicts positions and half-step velocities from the accelerations
// at t, assembles the forces at those positions, solves the accelerations at t+dt, then commits.
// Up to the commit, the mesh still holds the state at t, so a step can be dropped or made again.
// The half-step velocity is carried from one step to the next in vitesse_a_tMoinsUnDemi, and
// icharge numbers the increment being made. The two entry points differ only in the last argument
// given to the loop, which adds a pass at zero step.
void AlgoriDynaExpli::Calcul_Equilibre(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                       LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                       VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                       DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                       LesContacts* lesContacts, Resultats* resultats)
{
  Initialisation(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock, charge,
                 lesCondLim, lesContacts, resultats, true);
  Boucle_historique(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                    charge, lesCondLim, lesContacts, resultats, false);
}

void AlgoriDynaExpli::Calcul_Equilibre2(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                        LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                        VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                        DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                        LesContacts* lesContacts, Resultats* resultats)
{
  // The set-up is the same as for the other entry point; the final true below makes the loop start
  // at increment 0, with a pass at zero step, instead of 1.
  Initialisation(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock, charge,
                 lesCondLim, lesContacts, resultats, true);
  Boucle_historique(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                    charge, lesCondLim, lesContacts, resultats, true);
}

// One turn of the loop is one increment. Three flags steer the way out: arret asks for a stop,
// echec_assemblage marks a failure, and avance_non_validee says that the load has moved on while
// the step is not yet committed.
void AlgoriDynaExpli::Boucle_historique(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                        LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                        VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                        DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                        LesContacts* lesContacts, Resultats* resultats, bool zero_initial)
{
  tempsCalEquilibre.Mise_en_route_du_comptage();
  const Nb_assemb casX = cas_assemblage(1);
  const Nb_assemb casG = cas_assemblage(3);
  const int contact_type = pa.ContactType();
  const int i_depart = zero_initial ? 0 : 1;
  // After a restart Initialisation has left icharge at the increment read, so the first one
  // computed is the next: restart at 20, first step 21. The zero pass is then never made, since
  // icharge cannot be 0.
  if (Num_restart() == 0)
    icharge = i_depart;
  else
    icharge++;
  bool arret = false;
  bool premier_calcul = true;
  bool avance_non_validee = false;
  int fin_chargement = 0;
  echec_assemblage = false;
  etat_non_fini = false;
  const int n = X_t.Taille();
  if (vitesse_intermediaire.Taille() != n)
    vitesse_intermediaire.Change_taille(n);

  while (true)
  {
    // The end test comes before the load advances, so leaving here needs no step back of the load.
    if (Fin_de_boucle(*charge, icharge == i_depart, arret, fin_chargement))
      break;
    Traite_signal_en_attente();
    lesMail->MiseAjourNormaleAuxNoeuds_de_tdt_vers_T();
    // Forces and global quantities go to the nodes before the user variables are filled, because
    // these are filled from the mesh.
    Passage_aux_noeuds_F_int_t_et_F_ext_t(lesMail);
    Passage_de_grandeurs_globales_vers_noeuds_pour_variables_globales(lesMail, varExpor, casX, *lesRef);
    if (varExpor != nullptr)
      varExpor->RenseigneVarUtilisateur(*lesMail, *lesRef);
    lesMail->CalStatistique();
    if (lesLoisDeComp != nullptr)
      lesLoisDeComp->MiseAJour_umat_nbincr(icharge);
    // With a step of 0 the prediction leaves the free positions where they are, so this pass
    // serves to solve the accelerations under the forces at time 0. It is committed to the nodes,
    // but it does not advance the load and writes no increment.
    const bool passe_zero = zero_initial && icharge == 0;
    bool affichage_increment = true;
    if (passe_zero)
      Gestion_pas_de_temps(false, lesMail, 0);
    else
    {
      // The zero pass left the step at 0. Case 2 acts only on a step above the bound and would
      // leave that 0 as it is, hence the initial rule (case 1) first.
      if (zero_initial && icharge == 1)
        Gestion_pas_de_temps(false, lesMail, 1);
      Gestion_pas_de_temps(false, lesMail, 2);
      // When Avance() returns true, the step is taken again from pa.Deltat() and bounded again
      // before any of its coefficients is used below.
      if (charge->Avance())
        Gestion_pas_de_temps(true, lesMail, 2);
      // From here until the commit, any break must give the load increment back; the test after
      // the loop does it from this flag.
      avance_non_validee = true;
      affichage_increment = Banniere_increment(*charge);
    }
    forces_internes.Zero();
    forces_externes.Zero();
    if (contact_type != 0)
      forces_contact.Zero();
    residu.Zero();
    // Reactions and the extended force dofs accumulate over a step, so the values of the previous
    // one are cleared before anything is assembled.
    lesMail->Force_Ddl_aux_noeuds_a_une_valeur(R_X1, 0., TEMPS_tdt, true);
    lesMail->Force_Ddl_etendu_aux_noeuds_a_zero(Ddl_enum_etendu::Tab_FN_FT());
    bool changement = false;
    // The imposed values at t+dt are written on the nodes here, and changement tells whether a dof
    // has changed status. The global vectors must therefore be read from the nodes after these
    // calls, not before.
    lesCondLim->MiseAJour_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                              charge->Temps_courant(), lesCourbes1D, lesFonctionsnD, charge->MultCharge(), changement,
                              cas_combinaison_ddl, NU_DDL);
    lesCondLim->MiseAJour_condilineaire_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                                            charge->Temps_courant(), lesCourbes1D, lesFonctionsnD,
                                            charge->MultCharge(), changement, cas_combinaison_ddl, NU_DDL);
    // from the initial state the accelerations imposed over the first step hold from it on
    if (passe_zero && Num_restart() == 0 &&
        Accelerations_imposees_au_depart(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge, lesCondLim,
                                         cas_combinaison_ddl))
      changement = true;
    if (Masse_apres_reprise())
      changement = true;
    // The list of blocked dofs and the vectors that go with it are rebuilt before the loops below
    // walk them. A stale list would impose values on dofs now free, or leave out new ones.
    if (changement)
      Indices_bloques(lesMail, lesRef, lesCondLim, charge->Temps_courant());
    // The mass is conditioned again not only on a change of status but at each step when linear
    // conditions or contact of type 1 exist. Masse_conditionnee leaves residu at zero, so it has
    // to stay ahead of the force sums.
    if (changement || lesCondLim->ExisteCondiLimite() || contact_type == 1)
      Masse_conditionnee(lesMail, lesRef, lesCondLim, true);
    // without a pass at zero step the first step starts from the initial accelerations, the
    // inertia of the imposed ones in the free rows
    if (!zero_initial && icharge == 1 && Num_restart() == 0)
      Accelerations_imposees_premier_pas(*matrice_masse, *matrice_masse_reference, ddl_bloques, casG, lesMail, lesRef,
                                         lesCourbes1D, lesFonctionsnD, charge, lesCondLim);
    else if (!passe_zero)
      Accelerations_imposees_debut_du_pas(ddl_bloques, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge,
                                          lesCondLim);
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, casG);
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, vitesse_t, V1, casG);
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, acceleration_t, GAMMA1, casG);
    Accelerations_de_depart(acceleration_t);
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, casG);
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casG);
    // The initial kinetic energy is taken once, on the first pass of a calculation that is not a
    // restart, from the velocities just read from the nodes.
    if (icharge == i_depart && Num_restart() == 0)
      E_cin_0 = Energie_cinetique(vitesse_t);
    // The scheme needs a velocity at t - dt/2, which the nodes do not hold. When the vector has
    // not yet the right size it is built by going back half a step: with dt = 0.1, V(t) = 2 and an
    // acceleration of 10, it is 2 - 0.05 * 10 = 1.5.
    if (vitesse_a_tMoinsUnDemi.Taille() != n)
    {
      vitesse_a_tMoinsUnDemi = vitesse_t;
      for (int i = 1; i <= n; ++i) vitesse_a_tMoinsUnDemi(i) -= demi_pas * acceleration_t(i);
    }
    int k = 1;
    // Imposed motion is worked out before the prediction and kept aside in vectors that follow the
    // order of ddl_bloques, k being the rank in that list. The three pointers give the places of
    // position, velocity and acceleration in the global vectors.
    for (const LesCondLim::Gene_asso& g : ddl_bloques)
    {
      const int pX = g.pointe(1), pV = g.pointe(2), pG = g.pointe(3);
      const Enum_ddl famille = PremierDdlFamille(g.enu);
      double& Xk = X_bloques(k);
      double& Vk = V_bloques(k);
      double& Vh = V_demi_bloques(k);
      double& Gk = gamma_bloques(k);
      if (famille == X1)
      {
        // Position imposed: the half-step velocity is the displacement over dt, and the
        // acceleration is the change of half-step velocity over dt. Going from 1 to 1.2 with dt =
        // 0.1 gives Vh = 2; with 1.5 half a step before t, Gk = 5.
        Xk = X_tdt(pX);
        Vh = (X_tdt(pX) - X_t(pX)) * inverse_pas;
        Vk = Vh + demi_pas * acceleration_t(pX);
        Gk = (Vh - vitesse_a_tMoinsUnDemi(pX)) * inverse_pas;
      }
      else if (famille == V1)
      {
        // Velocity imposed: the acceleration is its change over the step and the position follows
        // through the half-step velocity. From 2 to 3 with dt = 0.1, Gk = 10; with 1.5 at t -
        // dt/2, Vh = 2.5 and the position moves by 0.25.
        Vk = vitesse_tdt(pV);
        Gk = (vitesse_tdt(pV) - vitesse_t(pV)) * inverse_pas;
        Vh = vitesse_a_tMoinsUnDemi(pV) + pas_de_temps * Gk;
        Xk = X_t(pX) + pas_de_temps * Vh;
      }
      else if (famille == GAMMA1)
      {
        // Acceleration imposed: position and velocity come from Mouvement_accelere, then the
        // half-step velocity is taken as the mean velocity of that displacement, so that it agrees
        // with the position.
        Gk = acceleration_tdt(pG);
        Mouvement_accelere(X_t(pX), vitesse_t(pV), acceleration_t(pG), Gk, pas_de_temps, Xk, Vk);
        Vh = (Xk - X_t(pX)) * inverse_pas;
      }
      else
      {
        std::cout << "\n ERREUR bizarre de resolution :PremierDdlFamille(s.ty_prin)= " << Nom_ddl(famille)
                  << "\n AlgoriDynaExpli::CalEquilibre(...) ";
        Sortie(1);
      }
      ++k;
    }
    for (int i = 1; i <= n; ++i)
    {
      // The prediction runs over all dofs, blocked ones included. With dt = 0.1, 1.5 at t - dt/2
      // and an acceleration of 10, the half-step velocity is 2.5, the position moves by 0.25 and
      // the velocity at the end of the step is first put at 3.
      vitesse_intermediaire(i) = vitesse_a_tMoinsUnDemi(i) + pas_de_temps * acceleration_t(i);
      X_tdt(i) = X_t(i) + pas_de_temps * vitesse_intermediaire(i);
      vitesse_tdt(i) = vitesse_intermediaire(i) + demi_pas * acceleration_t(i);
    }
    k = 1;
    for (const LesCondLim::Gene_asso& g : ddl_bloques)
    {
      // The blocked dofs then take back their imposed motion, so this loop must follow the general
      // one. Their accelerations at t+dt are needed before the solve, for the inertia they put in
      // the residual.
      X_tdt(g.pointe(1)) = X_bloques(k);
      vitesse_intermediaire(g.pointe(2)) = V_demi_bloques(k);
      vitesse_tdt(g.pointe(2)) = V_bloques(k);
      acceleration_tdt(g.pointe(3)) = gamma_bloques(k);
      ++k;
    }
    double max_delta_X = 0., max_var_delta_X = 0.;
    // The largest displacement of the step is handed to the contact search below.
    Cal_Transfert_delta_et_var_X(max_delta_X, max_var_delta_X);
    // The elements work from the nodes, so the predicted positions and velocities go there before
    // any force is computed.
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_tdt, X1, casG);
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
    // the internal forces first: the contact's penalty takes the moduli and the volumes of the
    // elements at the positions it acts on (at the first step there were none yet, and it
    // fell back on a modulus of 1)
    if (!Forces_internes_pas(lesMail, *Ass_X, forces_internes))
    {
      echec_assemblage = true;
      break;
    }
    const double maxPuissInt = forces_internes.Max_val_abs();
    F_int_tdt = forces_internes;
    if (contact_type != 0)
    {
      // The boxes of the boundary elements must enclose the positions at t+dt before contacts are
      // looked for. The first search defines the contact elements; later ones drop those that are
      // definitively inactive, then add the new ones.
      lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_tdt);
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
      if (!SecondMembreEnergContact(lesContacts, *Ass_X, forces_externes, affichage_increment))
      {
        echec_assemblage = true;
        arret = true;
      }
    }
    if (!charge->ChargeSecondMembre_Ex_mecaSolid(*Ass_X, lesMail, lesRef, forces_externes, pa, lesCourbes1D,
                                                  lesFonctionsnD))
    {
      Change_PhaseDeConvergence(-10);
      echec_assemblage = true;
      break;
    }
    const double maxPuissExt = forces_externes.Max_val_abs();
    F_ext_tdt = forces_externes;
    // TdtversT() of the algorithm is not called for the zero pass, so its forces are copied by
    // hand as the forces at t of the first real step.
    if (passe_zero)
    {
      F_int_t = F_int_tdt;
      F_ext_t = F_ext_tdt;
    }
    // Both sets of forces are added: the internal ones already carry their sign, and the residual
    // vanishes when they balance the external ones.
    residu += forces_externes;
    residu += forces_internes;
    std::list<Condilineaire>* conditions_contact = nullptr;
    if (contact_type != 0)
    {
      bool decolle = false;
      lesContacts->CalculReaction(F_ext_tdt, decolle, casX, affichage_increment);
      conditions_contact = &lesContacts->ConditionLin(casX);
    }
    if (pa.Amort_visco_artificielle() != 0)
    {
      // at the velocity of mid-step the positions came with: V(t) lags the step and shrinks
      // its stable step under damping (to 0.48 of the undamped one at nu dt = 0.3)
      Retire_forces_visqueuses(*matrice_masse_reference, matrice_viscosite, forces_viscosite_num, residu,
                               &vitesse_intermediaire);
    }
    // Uses the accelerations of the blocked dofs set after the prediction; the conditions on the
    // residual and the solve come after it.
    Inertie_imposee(*matrice_masse_reference, ddl_bloques, acceleration_tdt, residu);
    double max_reaction = 0.;
    const bool modif = Conditions_du_residu(lesMail, lesRef, lesCondLim, lesContacts, casG, conditions_contact,
                                            affichage_increment && !passe_zero, max_reaction);
    bool arret_residu = false;
    // Static equilibrium is tested from the second increment on. If it is met while a simplified
    // law is in force, the law is switched back and the calculation goes on. Otherwise the loop
    // ends here, except with mode 2, which only raises arret_residu and leaves the decision to the
    // test made together with the kinetic relaxation.
    if (ArretEquilibreStatique() != 0 && icharge >= 2)
    {
      bool drapeau = false;
      bool statique = Convergence(affichage_increment, 0., residu, maxPuissExt, maxPuissInt, max_reaction, 0, drapeau);
      if (statique)
      {
        if (lesLoisDeComp != nullptr && lesLoisDeComp->Test_loi_simplife())
          lesLoisDeComp->Loi_simplifie(false);
        else if (ArretEquilibreStatique() != 2)
        {
          std::cout << "\n   critere equilibre statique satisfait pour l'increment : " << icharge << " "
                    << std::endl;
          break;
        }
        else
          arret_residu = true;
      }
    }
    Resout_accelerations(lesCondLim, lesContacts, casG, modif);
    // A state that is not finite is caught before the commit, so it never replaces the state at t.
    if (!Etat_fini(lesMail, casG, X_tdt, vitesse_tdt, acceleration_tdt, charge->Temps_courant()))
    {
      echec_assemblage = etat_non_fini = true;
      break;
    }
    // the contacts were searched at the positions the step reaches: a spring made that lowers
    // the step has the step made again from its start
    if (!passe_zero && contact_type != 0 && Pas_a_refaire_pour_le_contact(lesMail, *charge))
    {
      // The load goes back here, and the flag is cleared so that it does not go back a second time
      // after the loop. Neither icharge nor vitesse_a_tMoinsUnDemi has moved, so the same
      // increment starts again from the same half-step velocity.
      charge->Precedant(true);
      avance_non_validee = false;
      continue;
    }
    // the velocity at t+dt from the accelerations at t+dt now solved: with those at t it
    // overshoots by dt/2 (gamma(t) - gamma(t+dt)) wherever a force appears or vanishes (a
    // contact released), and its kinetic energy with it
    for (int i = 1; i <= n; ++i)
      vitesse_tdt(i) = vitesse_intermediaire(i) + demi_pas * acceleration_tdt(i);
    // The correction above covers all dofs, so the blocked ones get their imposed velocities
    // again. The nodes still hold the predicted velocities and are written once more.
    k = 1;
    for (const LesCondLim::Gene_asso& g : ddl_bloques)
    {
      vitesse_tdt(g.pointe(2)) = V_bloques(k);
      ++k;
    }
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
    if (!passe_zero)
    {
      Cal_Transfert_delta_et_var_X(max_delta_X, max_var_delta_X);
      CalEnergieAffichage(1.0, vitesse_tdt, *matrice_masse_reference, delta_X, icharge, apres_reprise,
                          acceleration_tdt, forces_viscosite_num);
    }
    // The kinetic damping works on vitesse_tdt; when it returns 1 or -1 the nodes are given the
    // velocities again.
    const int relax = AmortissementCinetique(delta_X, 1.0, X_tdt, *matrice_masse_reference, icharge, vitesse_tdt);
    if (std::abs(relax) == 1)
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
    // Leaving here drops the step: nothing is committed yet, and the load is stepped back after
    // the loop.
    if (Pilotage_fin_relaxation_et_ou_residu(relax, 0, icharge, arret_residu, arret))
      break;
    // commit
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casG);
    // the forces of the state committed go to the nodes before the nodes keep their copy
    if (!passe_zero)
    {
      Garde_accelerations_pas_precedent(lesMail, casG);
      Fin_depart_accelerations_equilibre();
      TdtversT();
      Passage_aux_noeuds_F_int_t_et_F_ext_t(lesMail);
    }
    lesMail->TdtversT();
    if (lesContacts != nullptr)
      lesContacts->TdtversT();
    avance_non_validee = false;
    // The half-step velocity of this step is the one at t - dt/2 of the next. It moves on only
    // with a committed step.
    vitesse_a_tMoinsUnDemi = vitesse_intermediaire;
    if (contact_type != 0)
    {
      // Contacts are updated and released on the committed state, the release being given the
      // largest displacement of the step.
      lesContacts->Actualisation(0);
      lesContacts->Relachement_fin_de_pas(delta_X.Max_val_abs());
    }
    if (!passe_zero)
    {
      lesCondLim->Validation_blocage(lesRef, charge->Temps_courant());
      Remontees_increment(avec_remontee, lesMail, type_incre, ddl_principaux);
      Sortie_increment_converge(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock,
                                charge, lesCondLim, lesContacts, resultats, type_incre);
      apres_reprise = false;
    }
    icharge++;
    Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
  }
  // A step begun but not committed has moved the load ahead of the mesh, so the load is brought
  // back to the last committed state before the final output.
  if (avance_non_validee)
    charge->Precedant(true);
  // At each way out icharge is the number of the increment not made: after ten committed
  // increments it is 11 and comes back to 10, the one the last output is for.
  icharge--;
  Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
  tempsCalEquilibre.Arret_du_comptage();
  // A failure is reported in preference to the account of the end of the load. The last output
  // that follows is made in both cases.
  if (echec_assemblage)
    Signale_echec(*charge);
  else if (fin_chargement == 2 || fin_chargement == 3)
    Bilan_fin_des_increments(*charge, fin_chargement, false, false);
  Sortie_dernier_increment(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                           lesCondLim, lesContacts, resultats, type_incre);
}
