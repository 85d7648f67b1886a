// Static implicit calculation: set-up, load increments, Newton iterations, end.

#include <cmath>
#include <fstream>
#include <iostream>
#include <string>

#include "Resolin/Mat_abstraite.h"
#include "algorithms/static/AlgoriNonDyna.h"
#include "assembly/Assemblage.h"
#include "conditions/Charge.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/ConstMath.h"
#include "frame/Handler_signal.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "elements/ElemMeca.h"
#include "mesh/LesMaillages.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/TypeQuelconque.h"
#include "user_variables/VariablesExporter.h"

// ------------------------------------------------------------------ set-up

void AlgoriNonDyna::InitAlgorithme(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                   LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                   VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                   DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                   LesContacts* lesContacts, Resultats* resultats)
{
  tempsInitialisation.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(non_dynamique);
  KV_VERIF(lesMail->NbEsclave() == 0 || lesContacts != nullptr,
           "\n *** erreur: maillages esclaves sans gestionnaire de contact \n AlgoriNonDyna::InitAlgorithme(..");
  cas_combi_ddl = 0;
  Positions_et_chargement_initiaux(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge);
  avec_remont = InitRemont(lesMail, lesRef, divStock, charge, lesCondLim, lesContacts, resultats);
  if (avec_remont)
  {
    lesMail->Inactive_ddl();
    lesMail->Active_un_type_ddl_particulier(X1);
  }
  if (assembleur == nullptr)
  {
    const Nb_assemb cas = lesMail->InitNouveauCasAssemblage(1);
    assembleur = new Assemblage(cas);
  }
  assemblage_principal = assembleur;
  const Nb_assemb cas = assembleur->Nb_cas_assemb();
  lesCondLim->InitNombreCasAssemblage(lesMail->Nb_total_en_cours_de_cas_Assemblage());
  lesMail->ZeroDdl(true, true);
  if (ParaGlob::NiveauImpression() > 2)
    lesMail->AffichageNoeudNonReferencer();
  lesCondLim->Initial(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, true, cas_combi_ddl);
  lesMail->Active_un_type_ddl_particulier(lesMail->Ddl_representatifs_des_physiques());
  lesMail->MiseAJourPointeurAssemblage(cas);
  lesMail->Init_bulk_viscosity(pa.BulkViscosity(), pa.CoefsBulk());
  const int nbddl = lesMail->NbTotalDdlActifs();

  // matrices
  Libere_matrices();
  Assemblage_non_symetrique_si_frottement(lesMail, lesContacts);
  Choix_matriciel(nbddl, tab_mato, lesMail, lesRef, cas, lesCondLim, nullptr);
  bool changement = false;
  Gestion_stockage_et_renumerotation_sans_contact(lesContacts, true, lesMail, changement, lesCondLim, lesRef,
                                                  tab_mato, cas, 0);
  // the other tables are made after the renumbering, with the positions it gave
  mato = tab_mato(1);
  if (deb_newton_modifie >= 0)
  {
    Choix_matriciel(nbddl, tab_mato_NM, lesMail, lesRef, cas, lesCondLim, nullptr);
    mato_NM = tab_mato_NM(1);
  }
  if (deb_raideur_moyenne >= 0)
  {
    tab_raideur_moyenne = Tableau<Tableau<Mat_abstraite*>*>(nb_raideur_moyenne, nullptr);
    for (int i = 1; i <= nb_raideur_moyenne; ++i)
    {
      tab_raideur_moyenne(i) = new Tableau<Mat_abstraite*>(tab_mato.Taille(), nullptr);
      Choix_matriciel(nbddl, *tab_raideur_moyenne(i), lesMail, lesRef, cas, lesCondLim, nullptr);
    }
  }
  mato->Change_Choix_resolution(pa.Type_resolution(), pa.Type_preconditionnement());
  VerifSingulariteRaideurMeca(nbddl, *lesMail);

  // vectors
  vglobin.Change_taille(nbddl);
  vglobex.Change_taille(nbddl);
  vglobaal.Change_taille(nbddl);
  if (lesMail->NbEsclave() > 0)
    vcontact.Change_taille(nbddl);
  delta_X_sur_dt.Change_taille(nbddl);
  if (pa.Amort_visco_artificielle() != 0)
    forces_visco_num.Change_taille(nbddl);
  for (Vecteur* v : {&F_int_t, &F_ext_t, &F_int_tdt, &F_ext_tdt, &residu_global, &X_t, &X_tdt, &delta_X,
                     &var_delta_X})
  {
    v->Change_taille(nbddl);
    v->Zero();
  }
  E_cin_tdt = E_int_t = E_ext_t = E_bilan = 0.;
  E_int_tdt = 0.;
  fonct_assemblage = pa.Symetrie_matrice() ? &Assemblage::AssembMatSym : &Assemblage::AssembMatnonSym;
  if (pa.Line_search())
  {
    for (Vecteur** v : {&ls_delta, &ls_residu, &ls_travail1, &ls_travail2})
    {
      delete *v;
      *v = new Vecteur(nbddl);
    }
  }
  else if (acceleration_convergence)
  {
    delete ls_residu;
    ls_residu = new Vecteur(nbddl);
    Dimensionne_acceleration(nbddl);
  }
  icharge = 0;
  lesMail->CreeElemFront();
  lesMail->InitNormaleAuxNoeuds();
  {
    TypeQuelconque tq(Xi_iter_0_aux_noeuds());
    lesMail->AjoutConteneurAuNoeud(tq);
  }
  if (lesMail->NbEsclave() > 0)
  {
    lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_t);
    lesContacts->Init_contact(*lesMail, *lesRef, lesFonctionsnD);
    lesContacts->Refuse_esclaves_tenus(*lesCondLim);
    lesContacts->Verification();
    if (pa.ContactType() == 4)
    {
      TypeQuelconque tq(Force_gene_int_aux_noeuds());
      lesMail->AjoutConteneurAuNoeud(tq);
    }
    try
    {
      bool changement = lesContacts->DefElemCont(0.0);
      Gestion_stockage_et_renumerotation_avec_contact(true, lesMail, changement, lesCondLim, lesRef, tab_mato, cas,
                                                      lesContacts, 0);
      mato = tab_mato(1);
    }
    catch (const ErrSortieFinale&)
    {
      throw ErrSortieFinale();
    }
    catch (...)
    {
      RelanceSiSortie();
      std::cout << "\n **** >>>>   ERREUR inconnuee en  en initialisant le contact *****  ";
      if (ParaGlob::NiveauImpression() > 3)
        std::cout << "\n AlgoriNonDyna::InitAlgorithme(..";
      std::cout << std::endl;
    }
  }
  brestart = false;

  if (Num_restart() != 0)
  {
    Lecture_increment_de_reprise(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                                 lesCondLim, lesContacts, resultats);
    Reprise_du_pas_de_temps();
    icharge = Num_restart();
    brestart = true;
    Ddl_liberes_apres_lecture(lesMail, cas_combi_ddl);
    lesCondLim->Validation_blocage(lesRef, charge->Temps_courant());
    if (pa.ContactType() != 0)
    {
      Verif_maillage_contact(*lesMail, lesContacts);
      lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_t);
      // the elements read carry on from the state saved: no following nor search here,
      // the next increment makes them as after the increment saved
      bool changement = true;
      Gestion_stockage_et_renumerotation_avec_contact(true, lesMail, changement, lesCondLim, lesRef, tab_mato, cas,
                                                      lesContacts, 0);
      mato = tab_mato(1);
      // the other matrices take the new storage
      if (deb_newton_modifie >= 0)
        *mato_NM = *mato;
      if (deb_raideur_moyenne >= 0)
        for (int i = 1; i <= tab_raideur_moyenne.Taille(); ++i) *(*tab_raideur_moyenne(i))(1) = *mato;
    }
  }
  Verif_maillage_contact(*lesMail, lesContacts);
  if (ParaGlob::param->TypeCalcul_maitre() == non_dynamique)
    Ouverture_base_info_en_ecriture(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock,
                                    charge, lesCondLim, lesContacts, resultats);
  Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
  type_incre = OrdreVisu::PREMIER_INCRE;
  MiseAJourAlgoMere(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                    charge, lesCondLim, lesContacts, resultats);
  Lecture_CVisu_avant_calcul(paraGlob, lesMail, lesRef, lesLoisDeComp, divStock, charge, lesCondLim, lesContacts,
                             resultats);
  tempsInitialisation.Arret_du_comptage();
}

void AlgoriNonDyna::MiseAJourAlgo(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                  LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                  VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                  DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                  LesContacts* lesContacts, Resultats* resultats)
{
  tempsMiseAjourAlgo.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(non_dynamique);
  const std::list<EnumElemTypeProblem> types = lesMail->Types_de_problemes();
  bool thermique = false;
  for (EnumElemTypeProblem t : types) thermique = thermique || t == THERMIQUE;
  const bool mecanique = Avec_elements_mecaniques(*lesMail);
  if (thermique || !mecanique)
  {
    if (!mecanique)
      lesMail->Init_Xi_t_et_tdt_de_0();
    tempsMiseAjourAlgo.Arret_du_comptage();
    Arret_non_mecanique();
  }
  lesMail->Inactive_un_type_ddl_particulier(V1);
  lesMail->Inactive_un_type_ddl_particulier(GAMMA1);
  lesMail->Active_un_type_ddl_particulier(X1);
  MiseAJourAlgoMere(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                    charge, lesCondLim, lesContacts, resultats);
  tempsMiseAjourAlgo.Arret_du_comptage();
}

// ------------------------------------------------------------------ load increments

void AlgoriNonDyna::CalEquilibre(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                 LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                 VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock,
                                 Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts,
                                 Resultats* resultats, Tableau<Fonction_nD*>* tb_combiner)
{
  tempsCalEquilibre.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(non_dynamique);
  {
    double dt = pa.Deltat();
    pa.Modif_Detat_dans_borne(dt);
  }
  // the step before is this calculation's own (a combination's next pass): predict from it
  // as the uninterrupted run does
  const bool variation_portee = icharge_variation >= 1 && icharge_variation == icharge;
  icharge_variation = -1;
  // in a combination, the change read with the restart record is that of the step before
  // only when this pass comes right after it
  const bool suite_de_la_reprise = Reprise_dans_la_boucle() || icharge == Num_restart();
  icharge++;
  const Nb_assemb cas = assembleur->Nb_cas_assemb();
  bool premier_calcul = true;
  bool a_refaire = true;
  bool increment_en_echec = false;  // the last increment tried did not converge
  bool arret_pilotage = false;
  bool essai_en_cours = false;  // the time is that of a step not yet converged
  int fin_chargement = 0;       // answer of Charge::Fin that ended the loop
  int validation_calcul = 1;
  int sortie_boucle_controler_par_fctnD = 0;
  double max_delta = 0., max_var_delta = 0.;
  const bool avec_contact = pa.ContactType() != 0;
  // after a restart, the first increment starts as the uninterrupted run's from the change
  // of the increment read
  const bool variation_reprise = brestart && suite_de_la_reprise && Reprise_variation_precedente();
  // 0: no contact re-analysis; 1: redo after new contacts; 2: redone; 3: redo after a release
  int etat_contact = 0;
  // the pass to come redoes the increment for nodes taken again: one more try, counted as it starts
  bool passe_comptee = false;
  bool depart_extrapole = false;    // the try started from the state extrapolated from the last change
  bool reprise_sans_extrapolation = false;  // the same step again, from the converged state

  do
  {
    // loop head: a signal waiting stops the run here, between two increments (polling point)
    Traite_signal_en_attente();
    // a contact re-analysis is a pass to redo too: the end of the loading must not cut it
    // at the last increment, which would leave that increment converged but not validated
    const int fin = charge->Fin(icharge, !a_refaire && etat_contact == 0);
    if (fin != 0 && !a_refaire && etat_contact == 0 && icharge != 1)
    {
      fin_chargement = fin;
      break;
    }
    // the passes of a contact re-analysis are tries too, at the final time as before it
    if (Arret_en_fin_de_chargement(*charge, fin_chargement, increment_en_echec || passe_comptee))
      break;
    if (passe_comptee)
      charge->Compte_essai();
    passe_comptee = false;

    Transfert_ParaGlob_NORME_CONVERGENCE(ConstMath::grand);
    const bool aff_incr = pa.Vrai_commande_sortie(icharge, tempsDerniereSauvegarde);
    lesMail->MiseAjourNormaleAuxNoeuds_de_tdt_vers_T();
    Passage_aux_noeuds_F_int_t_et_F_ext_t(lesMail);

    if (etat_contact != 0)
    {
      // the same increment again, for the new contact situation
      if (arret_pilotage)
        break;
      Banniere_increment_de_charge(*charge, ParaGlob::Variables_de_temps()->IncreTempsCourant(), true);
    }
    else
    {
    if (reprise_sans_extrapolation)
    {
      // back to the start of the failed try, the step kept
      charge->Precedant(false);
      Change_PhaseDeConvergence(0);
    }
    Pilotage_du_temps(charge, arret_pilotage);
    essai_en_cours = true;
    if (arret_pilotage)
      break;
    if (aff_incr)
      Banniere_increment_de_charge(*charge, charge->Increment_de_Temps(), false);
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, cas);
    // (a start from no change at all is the converged state itself)
    depart_extrapole = !reprise_sans_extrapolation && (!premier_calcul || variation_reprise || variation_portee) &&
                       delta_t_precedent > 0. && pa.IniIncreAvecDeltaDdlPrec() != 0. && Pilotage_init_Xtdt() &&
                       delta_X_sur_dt.Max_val_abs() > 0.;
    reprise_sans_extrapolation = false;
    if (depart_extrapole)
    {
      delta_X = delta_X_sur_dt;
      delta_X *= pa.IniIncreAvecDeltaDdlPrec() * pa.Deltat();
      X_tdt = X_t;
      X_tdt += delta_X;
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_tdt, X1, cas);
    }
    bool chang_statut = false;
    lesCondLim->MiseAJour_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                              charge->Temps_courant(), lesCourbes1D, lesFonctionsnD, charge->MultCharge(),
                              chang_statut, cas_combi_ddl, NU_DDL);
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, cas);
    Cal_Transfert_delta_et_var_X(max_delta, max_var_delta);
    if (avec_contact)
    {
      bool changement = false;
      // after a restart the elements read are searched on like after any increment
      if (premier_calcul && !brestart)
        changement = lesContacts->DefElemCont(max_delta);
      else
      {
        changement = lesContacts->SuppressionDefinitiveElemInactif();
        const bool nouveau = lesContacts->Nouveau(max_delta);
        changement = nouveau || changement;
      }
      if (premier_calcul || changement)
      {
        Gestion_stockage_et_renumerotation_avec_contact(premier_calcul, lesMail, changement, lesCondLim, lesRef,
                                                        tab_mato, cas, lesContacts, 0);
        mato = tab_mato(1);
      }
    }
    }

    // common start of the iterations
    if (lesLoisDeComp != nullptr)
      lesLoisDeComp->MiseAJour_umat_nbincr(icharge);
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, cas);
    {
      TypeQuelconque tq(Xi_iter_0_aux_noeuds());
      lesMail->Quelconque_glob_vers_local(X1, X_tdt, tq, cas);
    }
    indice_raideur_moyenne = 0;
    compteur = 0;
    max_derniere_correction = 0.;
    bool converge = false;
    while (compteur <= pa.Iterations() && !pa.EtatSortieEquilibreGlobal())
    {
      Traite_signal_en_attente();  // polling point of each iteration
      if (!Iteration_gardee([&] {
            return Iteration(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp,
                             divStock, charge, lesCondLim, lesContacts, resultats, aff_incr, premier_calcul, converge);
          }))
        break;
    }

    lesCondLim->EffMarque();
    Lecture_drapeaux_combiner(tb_combiner, validation_calcul, sortie_boucle_controler_par_fctnD);
    if (pa.ContactType() == 1 || pa.ContactType() == 3)
      lesContacts->EffMarque();

    bool increment_converge = Pilotage_fin_iteration_implicite(compteur);
    // the contact after the iterations: new contacts, releases, slave nodes inside a master
    // with no element. Its search reads the master faces, which the increment may have
    // crushed flat: the try then fails, and the step is cut
    bool changement_contact = false, relache = false;
    if (increment_converge && !pa.EtatSortieEquilibreGlobal() && avec_contact && !Iteration_gardee([&] {
          changement_contact = lesContacts->Actualisation(0);
          // after a pass of releases the nodes left are tested again: a release may make
          // another tied node pull (each pass releases at least one, and none is taken back)
          if (etat_contact != 0)
            etat_contact = (etat_contact == 1 || etat_contact == 3) ? 2 : 0;
          else
          {
            const bool nouveau = lesContacts->Nouveau(lesMail->Max_var_dep_t_a_tdt());
            changement_contact = nouveau || changement_contact;
            etat_contact = changement_contact ? 1 : 2;
          }
          if (etat_contact == 2)
          {
            relache = lesContacts->RelachementNoeudcolle();
            etat_contact = relache ? 3 : 0;
          }
          // no increment is kept with a slave node inside a master and no element
          if (etat_contact == 0 && !changement_contact && lesContacts->Reprise_noeuds_dedans() > 0)
          {
            changement_contact = true;
            etat_contact = 1;
          }
          return true;
        }))
      increment_converge = Pilotage_fin_iteration_implicite(compteur);
    if (!increment_converge || pa.EtatSortieEquilibreGlobal())
    {
      // the state of t+dt is reset from t, the next step control reduces the step
      a_refaire = true;
      increment_en_echec = true;
      Conseil_apres_premier_echec(*charge);
      etat_contact = 0;
      const bool relu = Retour_apres_echec_increment(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp,
                                                     divStock, charge, lesCondLim, lesContacts, resultats,
                                                     cas_combi_ddl, avec_contact);
      if (avec_contact)
      {
        // the contact elements are those of t again (or of the record read): the storage
        // made for the failed try's last ones may not hold their boundaries
        bool changement = true;
        Gestion_stockage_et_renumerotation_avec_contact(false, lesMail, changement, lesCondLim, lesRef, tab_mato, cas,
                                                        lesContacts, 0);
        mato = tab_mato(1);
      }
      if (relu)
      {
        essai_en_cours = false;
        brestart = true;
      }
      if (suivi_echecs.Dernier_echec_sans_remede() || suivi_echecs.Blocage_etabli() ||
          Arret_precision_hors_d_atteinte())
        break;  // a smaller step would meet the same failure
      // a start extrapolated from the last change may be what failed (the loading turned
      // back): the first failure after a converged increment tries the same step once more
      // from the converged state before any cut
      if (depart_extrapole && essai_en_cours && suivi_echecs.Nb_echecs_consecutifs() == 1 &&
          !pa.EtatSortieEquilibreGlobal())
      {
        reprise_sans_extrapolation = true;
        if (ParaGlob::NiveauImpression() > 1)
          std::cout << "\n depart extrapole de l'increment abandonne : le meme pas repart de l'etat converge "
                    << std::endl;
      }
      continue;
    }

    a_refaire = false;
    increment_en_echec = false;
    if (permet_affichage > 0)
      std::cout << "\n --- |max_var_DeltaDdl|= " << max_var_delta << " , |max_deltaDdl|= " << max_delta;
    if (avec_contact)
    {
      // a pass caused by such nodes, or by nodes released and taken back within the
      // increment, is one more try: a cycle of them ends on MAX_ESSAI_INCRE
      passe_comptee = lesContacts->Prend_nb_reprises() > 0 && etat_contact == 1;
      if (changement_contact || relache)
      {
        bool nouvelle_situation = true;
        Gestion_stockage_et_renumerotation_avec_contact(premier_calcul, lesMail, nouvelle_situation, lesCondLim,
                                                        lesRef, tab_mato, cas, lesContacts, 0);
        mato = tab_mato(1);
      }
    }
    else
      etat_contact = 0;
    if (etat_contact != 0)
      continue;  // the converged increment is redone for the new contact situation
    if (pa.IniIncreAvecDeltaDdlPrec() != 0.)
    {
      Retient_variation_increment(lesMail, cas, max_delta, max_var_delta);
    }
    if (validation_calcul != 0)
    {
      essai_en_cours = false;
      icharge_variation = delta_t_precedent > 0. ? icharge : -1;
      Validation_increment(lesMail, lesRef, charge, lesCondLim, lesContacts);
      if (avec_remont && CalculRemont(lesMail, type_incre, icharge))
      {
        lesMail->Inactive_ddl();
        lesMail->Active_un_type_ddl_particulier(X1);
      }
      Sortie_increment_converge(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock,
                                charge, lesCondLim, lesContacts, resultats, type_incre);
    }
    premier_calcul = false;
    brestart = false;
    if (validation_calcul != 0)
    {
      icharge++;
      Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
    }
    // (a request to leave after the increment waits for its contact re-analysis: left
    // there, the increment would be given up, and the next pass would compute it again from t)
  } while (sortie_boucle_controler_par_fctnD == 0 || a_refaire || etat_contact != 0);
  // a step tried and not converged is not a state reached: the time goes back to the last
  // converged increment, the state that the meshes hold
  if (essai_en_cours && validation_calcul != 0)
    charge->Precedant(false);
  if (avec_contact && fin_chargement == 3 && etat_contact != 0)
    lesContacts->Signale_noeuds_repris();
  Bilan_fin_des_increments(*charge, fin_chargement, arret_pilotage, increment_en_echec);

  if (validation_calcul != 0)
  {
    icharge--;
    Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
    if (tb_combiner != nullptr && (*tb_combiner)(1) != nullptr)
      (*tb_combiner)(3) = nullptr;
  }
  else
  {
    charge->Precedant(true);
    if (tb_combiner != nullptr)
      (*tb_combiner)(3) = (*tb_combiner)(1);
  }
  tempsCalEquilibre.Arret_du_comptage();
}

// ------------------------------------------------------------------ one Newton iteration

bool AlgoriNonDyna::Iteration(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                              LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                              VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock,
                              Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats,
                              bool aff_incr, bool premier_calcul, bool& converge)
{
  const Nb_assemb cas = assembleur->Nb_cas_assemb();
  const int contact_type = pa.ContactType();
  double max_delta = 0., max_var_delta = 0.;
  vglobin.Zero();
  vglobex.Zero();
  vglobaal.Zero();
  if (contact_type != 0)
    vcontact.Zero();
  // modified Newton with a direct solve of one matrix: between two new stiffnesses the
  // factors of the last one serve the solve; the matrix is left as it is and the loads
  // and conditions write their matrix terms into mato_NM, not used
  const bool newton_modifie =
      deb_newton_modifie >= 0 && deb_newton_modifie <= compteur && compteur <= fin_newton_modifie;
  const bool nouvelle_raideur_NM = newton_modifie && (compteur - deb_newton_modifie) % nb_iter_NM == 0;
  const bool facteur_gardable = contact_type == 0 && tab_mato.Taille() == 1 && pa.Amort_visco_artificielle() == 0 &&
                                !Resolution_iterative(mato->Type_resolution());
  bool garde_facteur = newton_modifie && !nouvelle_raideur_NM && facteur_gardable && iteration_facteur_NM >= 0 &&
                       iteration_facteur_NM < compteur;
  if (!garde_facteur)
  {
    iteration_facteur_NM = -1;
    mato->Initialise(0.);
  }
  Transfert_ParaGlob_COMPTEUR_ITERATION_ALGO_GLOBAL(compteur);
  bool chang_statut = false;
  if (cL_a_chaque_iteration != 0)
  {
    lesCondLim->MiseAJour_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                              charge->Temps_courant(), lesCourbes1D, lesFonctionsnD, charge->MultCharge(),
                              chang_statut, cas_combi_ddl, NU_DDL);
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, cas);
    Cal_Transfert_delta_et_var_X(max_delta, max_var_delta);
  }
  // user variables and statistics at the current iterate
  Variables_utilisateur_et_statistiques(lesMail, varExpor, cas, *lesRef);
  Reactions_a_zero(lesMail);
  if (forces_visco_num.Taille() != 0)
    forces_visco_num.Zero();
  lesCondLim->MiseAJour_condilineaire_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                                          charge->Temps_courant(), lesCourbes1D, lesFonctionsnD,
                                          charge->MultCharge(), chang_statut, cas_combi_ddl, NU_DDL);
  const int f = pa.freq_affich_iter();
  const bool aff_iteration = (f > 0) ? (aff_incr && compteur % f == 0 && compteur != 0)
                                     : (f < 0 ? (aff_incr && compteur % f == 0) : false);
  if (lesLoisDeComp != nullptr)
  {
    lesLoisDeComp->Loi_simplifie(compteur <= pa.Init_comp_tangent_simple());
    lesLoisDeComp->MiseAJour_umat_nbiter(compteur);
  }
  if (contact_type != 0)
  {
    bool suivi = lesContacts->Actualisation(1);
    // the first correction carries the prescribed displacements of the increment into the
    // structure: the slave nodes it brought into the master get their elements now
    if (compteur == 1 && lesContacts->Nouveau_dans_iterations())
      suivi = true;
    if (suivi)
    {
      bool changement = true;
      Gestion_stockage_et_renumerotation_avec_contact(premier_calcul, lesMail, changement, lesCondLim, lesRef,
                                                      tab_mato, cas, lesContacts, 0);
      mato = tab_mato(1);
    }
  }
  else if (chang_statut)
  {
    Gestion_stockage_et_renumerotation_sans_contact(lesContacts, false, lesMail, chang_statut, lesCondLim, lesRef,
                                                    tab_mato, cas, 0);
    mato = tab_mato(1);
    if (garde_facteur)
    {
      // a new storage: the stiffness is made again
      garde_facteur = false;
      iteration_facteur_NM = -1;
      mato->Initialise(0.);
    }
  }
  Mat_abstraite& mat_iter = garde_facteur ? *mato_NM : *mato;
  if (garde_facteur)
    mato_NM->Initialise(0.);
  // plain Newton whose last norms say that this pass will likely find equilibrium: the
  // elements give their residual alone, and the tangent is formed after the check when the
  // equilibrium is not reached
  const bool residu_seul = !newton_modifie && deb_raideur_moyenne < 0 && Controle_seul_probable(lesMail, lesCondLim, lesLoisDeComp);

  // stiffness and internal forces
  if (newton_modifie && facteur_gardable)
  {
    if (garde_facteur ? !SecondMembreEnerg(lesMail, *assembleur, vglobin)
                      : !RaidSmEner(lesMail, *assembleur, vglobin, *mato))
      return false;
  }
  else if (newton_modifie)
  {
    if (nouvelle_raideur_NM)
    {
      mato_NM->Initialise(0.);
      if (!RaidSmEner(lesMail, *assembleur, vglobin, *mato))
        return false;
      *mato_NM += *mato;
    }
    else
    {
      *mato += *mato_NM;
      if (!SecondMembreEnerg(lesMail, *assembleur, vglobin))
        return false;
    }
  }
  else if (deb_raideur_moyenne >= 0)
  {
    indice_raideur_moyenne = indice_raideur_moyenne % nb_raideur_moyenne + 1;
    Mat_abstraite& R = *(*tab_raideur_moyenne(indice_raideur_moyenne))(1);
    R.Initialise(0.);
    if (!RaidSmEner(lesMail, *assembleur, vglobin, R))
      return false;
    if (deb_raideur_moyenne - nb_raideur_moyenne <= compteur && compteur <= deb_raideur_moyenne &&
        compteur <= fin_raideur_moyenne)
    {
      *mato += R;
      *mato *= 1. / nb_raideur_moyenne;
    }
    else
    {
      R *= 1. / nb_raideur_moyenne;
      for (int i = 1; i <= nb_raideur_moyenne; ++i) *mato += *(*tab_raideur_moyenne(i))(1);
    }
  }
  else if (!RaidSmEner(lesMail, *assembleur, vglobin, *mato, residu_seul))
    return false;
  const double maxPuissInt = vglobin.Max_val_abs();
  if (pa.Amort_visco_artificielle() != 0)
  {
    Cal_mat_visqueux_num_stat(*mato, forces_visco_num);
    vglobaal += forces_visco_num;
  }
  F_int_tdt = vglobin;
  if (contact_type == 4)
    lesMail->Quelconque_glob_vers_local(X1, F_int_tdt, Force_gene_int_aux_noeuds(), cas);

  // external loads
  if (!charge->ChargeSMembreRaideur_Im_mecaSolid(*assembleur, lesMail, lesRef, vglobex, mat_iter, fonct_assemblage, pa,
                                                  lesCourbes1D, lesFonctionsnD))
  {
    Change_PhaseDeConvergence(-10);
    return false;
  }
  // the release rule of a penalty element leaving its face is Newmark's (a Newmark part of a
  // combined calculation may have left it on the elements); a node creeping back to a plane
  // face takes the penalty's pull
  if (contact_type != 0)
    for (ElContact* c : lesContacts->LesElementsDeContact())
    {
      c->Liberation_bornee(false);
      c->Rappel_sur_face_plane(true);
    }
  if (contact_type != 0 && !RaidSmEnerContact(lesContacts, *assembleur, vcontact, *mato))
    return false;
  if (contact_type != 0)
    vglobex += vcontact;
  const double maxPuissExt = vglobex.Max_val_abs();
  F_ext_tdt = vglobex;
  vglobaal += vglobex;
  vglobaal += vglobin;
  if (contact_type != 0)
  {
    bool decolle = false;
    lesContacts->CalculReaction(vglobaal, decolle, cas, aff_iteration);
  }

  // boundary and linear conditions
  std::list<Condilineaire>* conditions_contact = nullptr;
  if (contact_type == 1 || contact_type == 3)
    conditions_contact = &lesContacts->ConditionLin(cas);
  lesCondLim->InitSauve(cas);
  Reactions_avant_changement_repere(vglobaal, lesMail, lesRef, lesCondLim, lesContacts, cas, cas_combi_ddl);
  lesCondLim->CoLinCHrepere_int(mat_iter, vglobaal, cas, vglob_stat);
  if (contact_type == 1)
    lesCondLim->CoLinCHrepere_ext(mat_iter, vglobaal, *conditions_contact, cas, vglob_stat);
  else if (contact_type == 3)
    lesCondLim->CoLinUneOpe_ext(mat_iter, vglobaal, *conditions_contact, cas, vglob_stat);
  lesCondLim->ReacApresCHrepere(vglobin, lesMail, lesRef, cas, cas_combi_ddl);
  lesCondLim->ImposeConLimtdt(lesMail, lesRef, mat_iter, vglobaal, cas, cas_combi_ddl, vglob_stat);
  // a relation imposed in one operation (type 3) is held already: the blocking passes it by
  lesCondLim->CoLinBlocage(mat_iter, vglobaal, cas, vglob_stat);
  int inReaction = 0;
  const double maxReaction = lesCondLim->MaxEffort(inReaction, cas);
  if (compteur != 0 && aff_iteration)
    InfoIncrementReac(lesMail, compteur, inReaction, maxReaction, cas);

  lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, cas);
  Cal_Transfert_delta_et_var_X(max_delta, max_var_delta);
  if (permet_affichage > 3)
    std::cout << "\n --- |max_var_DeltaDdl|= " << max_var_delta << " , |max_deltaDdl|= " << max_delta;
  if (mode_debug > 0 || pa.EtatSortieEtatActuelDansCVisu())
    if (pa.EtatSortieEtatActuelDansCVisu() || (mode_debug > 0 && compteur % mode_debug == 0))
    {
      tempsCalEquilibre.Arret_du_comptage();
      lesMail->Vect_glob_vers_local(TEMPS_t, X1, X_tdt, X1, cas);
      VisuAuFilDuCalcul(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                        lesCondLim, lesContacts, resultats, type_incre, Numero_sortie_iteration(icharge, compteur));
      tempsCalEquilibre.Mise_en_route_du_comptage();
      lesMail->Vect_glob_vers_local(TEMPS_t, X1, X_t, X1, cas);
    }
  CalEnergieAffichage(delta_X, icharge, brestart, forces_visco_num);

  bool arret_convergence = false;
  if (Convergence(aff_iteration, max_derniere_correction, vglobaal, maxPuissExt, maxPuissInt, maxReaction, compteur,
                  arret_convergence))
  {
    // (the test is vacuously true without any law: nothing to switch off then)
    if (lesLoisDeComp != nullptr && lesLoisDeComp->TabLoi().Taille() > 0 && lesLoisDeComp->Test_loi_simplife())
      lesLoisDeComp->Loi_simplifie(false);
    else
    {
      converge = true;
      return false;
    }
  }
  else if (arret_convergence)
    return false;
  // the last allowed iteration: no later check would judge its correction (the increment
  // is taken up again from t), so none is solved
  if (compteur >= pa.Iterations())
  {
    compteur++;
    return false;
  }
  if (residu_seul && !Tangente_apres_controle(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge, lesCondLim))
    return false;
  if (pa.Line_search() || acceleration_convergence)
    *ls_residu = vglobaal;

  // linear solve, over the substitute matrices when a solver fails
  tempsResolSystemLineaire.Mise_en_route_du_comptage();
  const int n = tab_mato.Taille();
  Vecteur* sol = nullptr;
  Vecteur copie;
  for (int k = 1; k <= n && sol == nullptr; ++k)
  {
    // an iterative solve only reads its matrix: the next one is filled after it failed;
    // a direct solve writes its factors over the matrix: the next one is filled before
    const bool lue_seulement = Resolution_iterative(tab_mato(k)->Type_resolution());
    if (n > 1)
    {
      if (k == 1)
        copie = vglobaal;
      else
      {
        vglobaal = copie;
        if (ParaGlob::NiveauImpression() > 2)
          std::cout << "\n  nouvelle resolution du systeme avec la matrice " << k << " de substitution" << std::endl;
      }
      if (k < n && !lue_seulement)
        tab_mato(k)->Transfert_vers_mat(*tab_mato(k + 1));
    }
    residu_global = vglobaal;
    // modified Newton: the factors of a new stiffness are made to be kept
    const int substitution = garde_facteur ? 2 : (newton_modifie && facteur_gardable ? 1 : 0);
    sol = Resolution_protegee(*tab_mato(k), k, vglobaal, lesCondLim, cas, contact_type != 3, substitution);
    if (sol == nullptr && k < n && lue_seulement)
      tab_mato(k)->Transfert_vers_mat(*tab_mato(k + 1));
  }
  tempsResolSystemLineaire.Arret_du_comptage();
  if (sol != nullptr && newton_modifie && facteur_gardable && !garde_facteur)
    iteration_facteur_NM = compteur;
  if (sol == nullptr)
  {
    Echec_des_resolutions(tab_mato, compteur);
    Change_PhaseDeConvergence(-9);
    return false;
  }
  int inSol = 0;
  max_derniere_correction = sol->Max_val_abs(inSol);
  if (!std::isfinite(max_derniere_correction))
  {
    if (ParaGlob::NiveauImpression() > 2)
      std::cout << "\n resolution du systeme lineaire global (equilibre global) norme de delta_ddl infinie "
                << max_derniere_correction;
    Change_PhaseDeConvergence(-9);
    return false;
  }
  // a first correction that moves no node: the loads are lost in the rounding of the
  // positions, every iteration would repeat it, and a smaller step only shrinks it (a
  // correction of zero is a state the next pass judges: loads that the supports take)
  if (compteur == 0 && max_derniere_correction > 0. && Correction_perdue(*sol))
  {
    if (ParaGlob::NiveauImpression() > 0)
      std::cout << "\n la correction (maxi " << max_derniere_correction
                << ") ne change aucune position : elle se perd dans leurs arrondis" << std::endl;
    suivi_echecs.Echec_sans_remede();
    Change_PhaseDeConvergence(-3);
    return false;
  }
  const int niv = ParaGlob::NiveauImpression();
  if (niv == 7 || niv == 8 || niv == 9 || permet_affichage > 6)
  {
    std::cout << "\n vecteur solution: ";
    sol->Affiche();
  }
  const double valeur_avant = (*sol)(inSol);
  Pilotage_chaque_iteration(sol, max_derniere_correction, compteur, lesMail);
  if (aff_iteration && niv > 1)
    InfoIncrementDdl(lesMail, inSol, valeur_avant, cas);
  lesCondLim->EffMarque();
  if (contact_type == 1 || contact_type == 3)
    lesContacts->EffMarque();

  if (pa.Line_search())
    Line_search1(*ls_delta, puis_line_search, *ls_residu, lesMail, sol, compteur, *ls_travail1, charge, vglobex,
                 *assembleur, *ls_travail2, lesCondLim, vglobaal, lesRef, vglobin, cas, cas_combi_ddl, lesCourbes1D,
                 lesFonctionsnD);
  else if (acceleration_convergence)
  {
    delta_ddl_acc = *sol;
    if (AccelerationConvergence(aff_iteration, *ls_residu, lesMail, compteur, X_t, delta_X, charge, vglobex,
                                *assembleur, delta_ddl_acc, lesCondLim, vglobaal, lesRef, vglobin, cas,
                                cas_combi_ddl, lesCourbes1D, lesFonctionsnD) != 4)
      lesMail->PlusDelta_tdt(delta_ddl_acc, cas);
  }
  else
    lesMail->PlusDelta_tdt(*sol, cas);
  compteur++;
  return true;
}

bool AlgoriNonDyna::Controle_seul_probable(LesMaillages* lesMail, const LesCondLim* lesCondLim,
                                           const LesLoisDeComp* lesLoisDeComp) const
{
  // the tangent formed after the check must be the one the full pass forms: one matrix,
  // nothing but the elements, the loads and the blocked unknowns writing into it, no pass
  // that reads the residuals of other states, and laws that the check leaves as they are
  // (it ends the simplified tangent)
  if (controle_residu_seul == 0 || pa.ContactType() != 0 || pa.Line_search() || acceleration_convergence ||
      pa.Amort_visco_artificielle() != 0 || tab_mato.Taille() != 1 || mode_debug > 0 ||
      lesCondLim == nullptr || lesCondLim->ExisteCondiLimite() ||
      (lesLoisDeComp != nullptr && lesLoisDeComp->TabLoi().Taille() > 0 && lesLoisDeComp->Test_loi_simplife()))
    return false;
  for (int i = 1; i <= lesCondLim->Tab_CLinApplique().Taille(); ++i)
    if (lesCondLim->Tab_CLinApplique()(i).Taille() != 0)
      return false;
  // the norms of the last two iterations of the increment fall, and the next one at the
  // same rate would be below half the precision (a wrong guess costs a pass of the laws)
  if (controle_residu_seul != 2)
  {
    if (compteur < 2 || compteur_norme != compteur - 1 || norme_avant_derniere <= 0. ||
        norme_derniere >= norme_avant_derniere)
      return false;
    const double prevue = norme_derniere * (norme_derniere / norme_avant_derniere);
    if (!(prevue < 0.5 * precision_derniere))
      return false;
  }
  // a wrong guess forms the tangent by a second pass at the same state: every element
  // must give it the bits of the first
  for (int i = 1; i <= lesMail->NbMaillage(); ++i)
    for (int j = 1; j <= lesMail->Nombre_element(i); ++j)
    {
      const ElemMeca* e = dynamic_cast<const ElemMeca*>(&lesMail->Element_LesMaille(i, j));
      if (e == nullptr || !e->Passe_implicite_reproductible())
        return false;
    }
  return true;
}

bool AlgoriNonDyna::Tangente_apres_controle(LesMaillages* lesMail, LesReferences* lesRef,
                                            LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                            Charge* charge, LesCondLim* lesCondLim)
{
  // the same state, the same terms: the residuals found again are those already used
  const Nb_assemb cas = assembleur->Nb_cas_assemb();
  mato->Initialise(0.);
  vecteur_tangente.Change_taille(vglobin.Taille());
  vecteur_tangente.Zero();
  if (!RaidSmEner(lesMail, *assembleur, vecteur_tangente, *mato))
    return false;
  vecteur_tangente.Zero();
  if (!charge->ChargeSMembreRaideur_Im_mecaSolid(*assembleur, lesMail, lesRef, vecteur_tangente, *mato,
                                                  fonct_assemblage, pa, lesCourbes1D, lesFonctionsnD))
  {
    Change_PhaseDeConvergence(-10);
    return false;
  }
  lesCondLim->ImposeConLimtdt_Mat(lesMail, lesRef, *mato, cas, cas_combi_ddl);
  return true;
}

// ------------------------------------------------------------------ end

void AlgoriNonDyna::FinCalcul(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                              LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD, VariablesExporter*,
                              LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock, Charge* charge,
                              LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats)
{
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(non_dynamique);
  Points_pour_sortie_apres_reprise(lesMail);
  Sortie_dernier_increment(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                           lesCondLim, lesContacts, resultats, type_incre);
}
