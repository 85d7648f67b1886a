// Static implicit calculation with contact: set-up, load increments with their contact
// re-analyses, Newton iterations, end.

#include <cmath>
#include <iostream>
#include <memory>
#include <string>

#include "Resolin/Mat_abstraite.h"
#include "algorithms/static/ImpliNonDynaCont.h"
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
#include "laws/framework/LesLoisDeComp.h"
#include "mesh/LesMaillages.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/TypeQuelconque.h"
#include "user_variables/VariablesExporter.h"

namespace
{
// The global matrices of the calculation, released on every way out.
struct ContMatrices
{
  Tableau<Mat_abstraite*> tab{Tableau<Mat_abstraite*>(1, nullptr)};
  ~ContMatrices()
  {
    for (int i = 1; i <= tab.Taille(); ++i) delete tab(i);
  }
};
}  // namespace

void ImpliNonDynaCont::Calcul_Equilibre(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                        LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                        VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                        DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                        LesContacts* lesContacts, Resultats* resultats)
{
  // ---------------------------------------------------------------- set-up
  tempsInitialisation.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(non_dynamique_avec_contact);
  KV_VERIF(lesMail->NbEsclave() == 0 || lesContacts != nullptr,
           "\n *** erreur: maillages esclaves sans gestionnaire de contact \n ImpliNonDynaCont::Calcul_Equilibre(..");
  // its balance has no viscous force (a restart record may carry a damping the reading refuses)
  KV_VERIF(pa.Amort_visco_artificielle() == 0,
           "\n *** erreur: le calcul non_dyna_contact ne prend pas en compte l'amortissement numerique"
               << " (AMORTISSEMENT_VISCOSITE_ARTIFICIELLE " << pa.Amort_visco_artificielle()
               << " , seule la valeur 0 est possible) " << pa.Lieu_amort_visco_artificielle()
               << "\n ImpliNonDynaCont::Calcul_Equilibre(..");
  lesMail->Inactive_ddl();
  lesMail->Active_un_type_ddl_particulier(X1);
  charge->Initialise(lesMail, lesRef, pa, *lesCourbes1D, *lesFonctionsnD);
  charge->Change_temps_fin_non_stricte(0);
  const bool avec_remont = InitRemont(lesMail, lesRef, divStock, charge, lesCondLim, lesContacts, resultats);
  if (avec_remont)
  {
    lesMail->Inactive_ddl();
    lesMail->Active_un_type_ddl_particulier(X1);
  }
  const Nb_assemb cas = lesMail->InitNouveauCasAssemblage(1);
  std::unique_ptr<Assemblage> assembleur(new Assemblage(cas));
  assemblage_principal = assembleur.get();
  lesCondLim->InitNombreCasAssemblage(lesMail->Nb_total_en_cours_de_cas_Assemblage());
  lesMail->ZeroDdl(true, true);
  if (ParaGlob::NiveauImpression() > 2)
    lesMail->AffichageNoeudNonReferencer();
  lesCondLim->Initial(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, true, 0);
  lesMail->Active_un_type_ddl_particulier(X1);
  lesMail->MiseAJourPointeurAssemblage(cas);
  lesMail->Init_bulk_viscosity(pa.BulkViscosity(), pa.CoefsBulk());
  const int nbddl = lesMail->NbTotalDdlActifs();

  ContMatrices matrices;
  Assemblage_non_symetrique_si_frottement(lesMail, lesContacts);
  Choix_matriciel(nbddl, matrices.tab, lesMail, lesRef, cas, lesCondLim, lesContacts);
  Mat_abstraite* mato = matrices.tab(1);
  mato->Change_Choix_resolution(pa.Type_resolution(), pa.Type_preconditionnement());
  VerifSingulariteRaideurMeca(nbddl, *lesMail);

  vglobin.Change_taille(nbddl);
  vglobex.Change_taille(nbddl);
  vglobaal.Change_taille(nbddl);
  vglobin.Zero();
  vglobex.Zero();
  vglobaal.Zero();
  const int contact_type = pa.ContactType();
  const bool penalisation = contact_type == 2 || contact_type == 4;
  const bool conditions_lineaires = contact_type == 1 || contact_type == 3;
  if (penalisation)
    vcontact.Change_taille(nbddl);
  for (Vecteur* v : {&F_int_t, &F_ext_t, &F_int_tdt, &F_ext_tdt, &residu_global, &X_t, &X_tdt, &delta_X,
                     &var_delta_X, &delta_X_sur_dt})
  {
    v->Change_taille(nbddl);
    v->Zero();
  }
  E_cin_tdt = E_int_t = E_ext_t = E_bilan = E_int_tdt = 0.;
  delta_t_precedent = -1.;
  const Assemblage_matrice fonct_assemblage =
      pa.Symetrie_matrice() ? &Assemblage::AssembMatSym : &Assemblage::AssembMatnonSym;

  icharge = 1;
  if (Frontieres_et_contact(lesMail, lesRef, lesContacts, lesFonctionsnD, *lesCondLim, false))
  {
    if (contact_type == 4)
    {
      TypeQuelconque tq(Force_gene_int_aux_noeuds());
      lesMail->AjoutConteneurAuNoeud(tq);
    }
    bool changement = lesContacts->DefElemCont(0.);
    Gestion_stockage_et_renumerotation_avec_contact(true, lesMail, changement, lesCondLim, lesRef, matrices.tab, cas,
                                                    lesContacts, 0);
  }
  bool brestart = false;
  bool variation_reprise = false;
  if (Num_restart() != 0)
  {
    Lecture_increment_de_reprise(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                                 lesCondLim, lesContacts, resultats);
    Reprise_du_pas_de_temps();
    // the increment read is committed: the calculation goes on with the next one
    icharge = Num_restart() + 1;
    brestart = true;
    Ddl_liberes_apres_lecture(lesMail, 0);
    lesCondLim->Validation_blocage(lesRef, charge->Temps_courant());
    // the first increment starts as the uninterrupted run's, from the change of the one read
    variation_reprise = Reprise_variation_precedente();
    if (contact_type != 0 && lesMail->NbEsclave() != 0)
      lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_t);
  }
  Verif_maillage_contact(*lesMail, lesContacts);
  Ouverture_base_info_en_ecriture(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock,
                                  charge, lesCondLim, lesContacts, resultats);
  {
    TypeQuelconque tq(Xi_iter_0_aux_noeuds());
    lesMail->AjoutConteneurAuNoeud(tq);
  }
  Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
  OrdreVisu::EnumTypeIncre type_incre = OrdreVisu::PREMIER_INCRE;
  bool nouvel_increment = true;
  // the pass to come redoes the increment for nodes taken again: one more try, counted as it starts
  bool passe_comptee = false;
  MiseAJourAlgoMere(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                    charge, lesCondLim, lesContacts, resultats);
  Lecture_CVisu_avant_calcul(paraGlob, lesMail, lesRef, lesLoisDeComp, divStock, charge, lesCondLim, lesContacts,
                             resultats);
  tempsInitialisation.Arret_du_comptage();
  tempsCalEquilibre.Mise_en_route_du_comptage();

  // ---------------------------------------------------------------- increments
  bool arret = false;
  bool essai_en_cours = false;     // the time is that of a step not yet committed
  bool increment_en_echec = false; // the last pass tried did not converge
  bool passe_tentee = false;       // some pass got past the tests of the end of the loading
  int fin_chargement = 0;
  nb_reanalyses = 0;
  const bool avec_contact = contact_type != 0 && lesMail->NbEsclave() != 0;
  bool premier_calcul = true;               // no increment committed yet
  bool depart_extrapole = false;            // the try started from the state extrapolated from the last change
  bool reprise_sans_extrapolation = false;  // the same step again, from the committed state
  while (true)
  {
    Traite_signal_en_attente();  // polling point between two passes
    // a re-analysis redoes a step already chosen: only the counts of increments and tries
    // may stop it
    const int fin = charge->Fin(icharge, nouvel_increment);
    // (a try that failed at the final time did not reach it: its step is cut)
    if (nouvel_increment && fin != 0 && icharge != 1 && !(increment_en_echec && fin == 1))
    {
      fin_chargement = fin;
      break;
    }
    if (fin == 2)
    {
      fin_chargement = 2;
      break;
    }
    // the passes of a contact re-analysis are tries too, at the final time as before it
    if (charge->Fin(icharge, false) == 3 || ((increment_en_echec || passe_comptee) && charge->Essais_epuises()))
    {
      fin_chargement = 3;
      break;
    }
    if (passe_comptee)
      charge->Compte_essai();
    passe_comptee = false;
    if (pa.EtatSortieEquilibreGlobal())
      break;

    passe_tentee = true;
    double max_delta_ddl = 0.;
    lesMail->MiseAjourNormaleAuxNoeuds_de_tdt_vers_T();
    Passage_aux_noeuds_F_int_t_et_F_ext_t(lesMail);
    Variables_utilisateur_et_statistiques(lesMail, varExpor, cas, *lesRef);
    Transfert_ParaGlob_NORME_CONVERGENCE(ConstMath::grand);
    if (nouvel_increment)
    {
      if (reprise_sans_extrapolation)
      {
        // back to the start of the failed try, the step kept
        charge->Precedant(false);
        Change_PhaseDeConvergence(0);
      }
      Pilotage_du_temps(charge, arret);
      essai_en_cours = true;
      if (arret)
        break;
    }
    const bool sortie_due = pa.Vrai_commande_sortie(icharge, tempsDerniereSauvegarde);
    bool chang_statut = false;
    if (nouvel_increment)
    {
      nb_reanalyses = 0;
      if (sortie_due)
        Banniere_increment_de_charge(*charge, charge->Increment_de_Temps(), false);
      if (lesLoisDeComp != nullptr)
        lesLoisDeComp->MiseAJour_umat_nbincr(icharge);
      // the first estimate extrapolates the change of the last committed increment (a start
      // from no change at all is the committed state itself). The penalty that follows the
      // internal force (type 4) starts from the committed state: an extrapolated start there
      // does not converge at the onset of contact
      lesMail->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, cas);
      depart_extrapole = contact_type != 4 && !reprise_sans_extrapolation && (!premier_calcul || variation_reprise) &&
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
      lesCondLim->MiseAJour_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                                charge->Temps_courant(), lesCourbes1D, lesFonctionsnD, charge->MultCharge(),
                                chang_statut, 0, NU_DDL);
      if (avec_contact)
        lesContacts->DefElemCont(lesMail->Max_var_dep_t_a_tdt());
    }
    else
    {
      ++nb_reanalyses;
      Banniere_increment_de_charge(*charge, charge->Increment_de_Temps(), true);
    }
    if (lesLoisDeComp != nullptr)
      lesLoisDeComp->MiseAJour_umat_nbincr(icharge);
    if (avec_contact)
      Mise_a_jour_Choix_matriciel_contact(matrices.tab, cas, lesContacts, 1, nullptr);
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, cas);
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, cas);
    {
      TypeQuelconque tq(Xi_iter_0_aux_noeuds());
      lesMail->Quelconque_glob_vers_local(X1, X_tdt, tq, cas);
    }

    // ---- Newton iterations
    int compteur = 0;
    bool sortie_avant_fin = false;  // the iterations were left before their maximum
    for (compteur = 0; compteur <= pa.Iterations(); ++compteur)
    {
      Traite_signal_en_attente();  // polling point of each iteration
      mato->Initialise(0.);
      vglobin.Zero();
      vglobex.Zero();
      Variables_utilisateur_et_statistiques(lesMail, varExpor, cas, *lesRef);
      Transfert_ParaGlob_COMPTEUR_ITERATION_ALGO_GLOBAL(compteur);
      Reactions_a_zero(lesMail);
      lesCondLim->MiseAJour_condilineaire_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                                              charge->Temps_courant(), lesCourbes1D, lesFonctionsnD,
                                              charge->MultCharge(), chang_statut, 0, NU_DDL);
      const int f = pa.freq_affich_iter();
      const bool affiche = f >= 1 && sortie_due && compteur != 0 && compteur % f == 0;
      if (lesLoisDeComp != nullptr)
      {
        lesLoisDeComp->Loi_simplifie(compteur <= pa.Init_comp_tangent_simple());
        lesLoisDeComp->MiseAJour_umat_nbiter(compteur);
      }
      // a re-analysis starts from the converged state: its new elements bring their nodes
      // onto the faces before the first check, which would otherwise find that state
      // balanced without them and release them on the rounding of their reactions. A try
      // after a failed one starts from the state of t too: its elements follow it before
      // the first check, not from the points where the failed try left them; so does a start
      // extrapolated from the last change
      if (avec_contact && (compteur != 0 || !nouvel_increment || increment_en_echec || depart_extrapole) &&
          !Iteration_gardee([&] {
            lesContacts->Actualisation(1);
            // the slave nodes that the first correction, carrying the prescribed
            // displacements, brought into the master get their elements now
            if (compteur == 1)
              lesContacts->Nouveau_dans_iterations();
            Mise_a_jour_Choix_matriciel_contact(matrices.tab, cas, lesContacts, 1, nullptr);
            return true;
          }))
      {
        sortie_avant_fin = true;
        break;
      }
      if (!charge->ChargeSMembreRaideur_Im_mecaSolid(*assembleur, lesMail, lesRef, vglobex, *mato, fonct_assemblage,
                                                      pa, lesCourbes1D, lesFonctionsnD))
      {
        Change_PhaseDeConvergence(-10);
        sortie_avant_fin = true;
        break;
      }
      std::list<Condilineaire>* cond_contact = nullptr;
      // the conditions read the master faces as the following does, a face crushed flat too
      if (avec_contact && conditions_lineaires && !Iteration_gardee([&] {
            cond_contact = &lesContacts->ConditionLin(cas);
            return true;
          }))
      {
        sortie_avant_fin = true;
        break;
      }
      if (!RaidSmEner(lesMail, *assembleur, vglobin, *mato))
      {
        sortie_avant_fin = true;
        break;
      }
      const double max_vglobin = vglobin.Max_val_abs();
      F_int_tdt = vglobin;
      if (contact_type == 4)
        lesMail->Quelconque_glob_vers_local(X1, F_int_tdt, Force_gene_int_aux_noeuds(), cas);
      // penalty contact after the elements, whose sizes and stiffness its factors read: its
      // forces and stiffness, a failed contact element failing the pass
      if (avec_contact && penalisation)
      {
        vcontact.Zero();
        // a node creeping back to a plane face takes the penalty's pull
        for (ElContact* c : lesContacts->LesElementsDeContact())
          c->Rappel_sur_face_plane(true);
        if (!RaidSmEnerContact(lesContacts, *assembleur, vcontact, *mato))
        {
          sortie_avant_fin = true;
          break;
        }
        vglobex += vcontact;
      }
      const double max_vglobex = vglobex.Max_val_abs();
      F_ext_tdt = vglobex;
      vglobaal = vglobex;
      vglobaal += vglobin;
      bool contact_decolle = false;
      if (avec_contact)
        lesContacts->CalculReaction(vglobaal, contact_decolle, cas, affiche);

      lesCondLim->InitSauve(cas);
      Reactions_avant_changement_repere(vglobaal, lesMail, lesRef, lesCondLim, lesContacts, cas, 0);
      lesCondLim->CoLinCHrepere_int(*mato, vglobaal, cas, vglob_stat);
      if (cond_contact != nullptr)
      {
        if (contact_type == 1)
          lesCondLim->CoLinCHrepere_ext(*mato, vglobaal, *cond_contact, cas, vglob_stat);
        else
          lesCondLim->CoLinUneOpe_ext(*mato, vglobaal, *cond_contact, cas, vglob_stat);
      }
      lesCondLim->ReacApresCHrepere(vglobin, lesMail, lesRef, cas, 0);
      lesCondLim->ImposeConLimtdt(lesMail, lesRef, *mato, vglobaal, cas, 0, vglob_stat);
      // a relation imposed in one operation (type 3) is held already: the blocking passes it by
      lesCondLim->CoLinBlocage(*mato, vglobaal, cas, vglob_stat);
      int position_reaction = 0;
      const double max_reaction = lesCondLim->MaxEffort(position_reaction, cas);
      if (compteur != 0 && affiche)
        InfoIncrementReac(lesMail, compteur, position_reaction, max_reaction, cas);

      lesMail->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, cas);
      lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, cas);
      {
        double max_delta = 0., max_var_delta = 0.;
        Cal_Transfert_delta_et_var_X(max_delta, max_var_delta);
      }
      CalEnergieAffichage(delta_X, icharge, brestart, Vecteur());

      bool arret_convergence = false;
      const bool equilibre = Convergence(affiche, max_delta_ddl, vglobaal, max_vglobex, max_vglobin, max_reaction,
                                         compteur, arret_convergence);
      const bool converge = equilibre && !contact_decolle;
      // balanced but for tied nodes whose reaction pulls: they are released, and the next
      // iteration balances the body without them
      if (equilibre && contact_decolle && !arret_convergence && compteur < pa.Iterations() &&
          lesContacts->RelachementNoeudcolle())
      {
        lesCondLim->EffMarque();
        lesContacts->EffMarque();
        continue;
      }
      // balanced with nodes that the iterations carried past the margin of their face, off
      // the master's outer edge: they are released, and the body is balanced without them
      if (converge && avec_contact && !arret_convergence && compteur < pa.Iterations() &&
          lesContacts->Relachement_hors_marge())
      {
        lesCondLim->EffMarque();
        lesContacts->EffMarque();
        continue;
      }
      // A balance before the first solve, with linear conditions, holds the slave nodes
      // where the search left them: their conditions keep the gap, and only the following
      // of the next iteration brings them onto their faces (an overlap and no load would
      // give a state of zero). The pass goes on without a solve.
      if (converge && compteur == 0 && avec_contact && conditions_lineaires && compteur < pa.Iterations() &&
          lesContacts->Noeud_hors_de_sa_face())
      {
        lesCondLim->EffMarque();
        lesContacts->EffMarque();
        continue;
      }
      // balanced with penalty elements whose gap has opened and that exert nothing: they
      // are released, the balance standing without them (the penalty that follows the
      // internal force, type 4, switches its elements' states otherwise)
      if (converge && avec_contact && contact_type == 2)
        lesContacts->Relachement_sans_force();
      if (converge)
      {
        // (the test is vacuously true without any law: nothing to switch off then)
        if (lesLoisDeComp != nullptr && lesLoisDeComp->TabLoi().Taille() > 0 && lesLoisDeComp->Test_loi_simplife())
          lesLoisDeComp->Loi_simplifie(false);
        else
        {
          sortie_avant_fin = true;
          break;
        }
      }
      else if (arret_convergence)
      {
        sortie_avant_fin = true;
        break;
      }
      // the last allowed iteration: no later check would judge its correction, so none is
      // solved (the increment fails as when the loop runs out)
      if (compteur >= pa.Iterations())
      {
        ++compteur;
        sortie_avant_fin = true;
        break;
      }

      // solve
      residu_global = vglobaal;
      tempsResolSystemLineaire.Mise_en_route_du_comptage();
      Vecteur* sol = Resolution_protegee(*mato, 1, vglobaal, lesCondLim, cas, contact_type != 3);
      tempsResolSystemLineaire.Arret_du_comptage();
      lesCondLim->EffMarque();
      if (avec_contact)
        lesContacts->EffMarque();
      int position_sol = 0;
      if (sol != nullptr)
      {
        max_delta_ddl = sol->Max_val_abs(position_sol);
        if (!std::isfinite(max_delta_ddl))
          sol = nullptr;
      }
      if (sol == nullptr)
      {
        Echec_des_resolutions(matrices.tab, compteur);
        Change_PhaseDeConvergence(-9);
        sortie_avant_fin = true;
        break;
      }
      if (ParaGlob::NiveauImpression() > 9)
        sol->Affichage_ecran(" affichage du vecteur solution (delta_ddl) apres retour dans le repere principal");
      const double valeur_avant = (*sol)(position_sol);
      double max_pilote = max_delta_ddl;
      Pilotage_chaque_iteration(sol, max_pilote, compteur, lesMail);
      if (affiche && ParaGlob::NiveauImpression() >= 2)
        InfoIncrementDdl(lesMail, position_sol, valeur_avant, cas);
      lesMail->PlusDelta_tdt(*sol, cas);
    }
    if (sortie_avant_fin)
    {
      if (avec_contact)
        lesContacts->EffMarque();
      lesCondLim->EffMarque();
    }

    bool increment_converge = Pilotage_fin_iteration_implicite(compteur);
    // new contacts, or a slave node inside a master with no element (no increment is kept
    // so): the increment is computed again with their elements. The search reads the master
    // faces, which the increment may have crushed flat: the try then fails, and the step is cut
    bool a_recalculer = false;
    if (increment_converge && !pa.EtatSortieEquilibreGlobal() && avec_contact && !Iteration_gardee([&] {
          a_recalculer =
              lesContacts->Nouveau(lesMail->Max_var_dep_t_a_tdt()) || lesContacts->Reprise_noeuds_dedans() > 0;
          return true;
        }))
      increment_converge = Pilotage_fin_iteration_implicite(compteur);
    if (increment_converge && !pa.EtatSortieEquilibreGlobal())
    {
      increment_en_echec = false;
      if (a_recalculer)
      {
        nouvel_increment = false;
        // a pass caused by nodes inside, or by nodes released and taken back within the
        // increment, is one more try: a cycle of them ends on MAX_ESSAI_INCRE
        passe_comptee = lesContacts->Prend_nb_reprises() > 0;
      }
      else
      {
        nouvel_increment = true;
        essai_en_cours = false;
        if (pa.IniIncreAvecDeltaDdlPrec() != 0.)
        {
          double max_delta = 0., max_var_delta = 0.;
          Retient_variation_increment(lesMail, cas, max_delta, max_var_delta);
        }
        Validation_increment(lesMail, lesRef, charge, lesCondLim, lesContacts);
        if (avec_contact)
          lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_tdt);
        if (avec_remont && CalculRemont(lesMail, type_incre, icharge))
        {
          lesMail->Inactive_ddl();
          lesMail->Active_un_type_ddl_particulier(X1);
        }
        Sortie_increment_converge(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock,
                                  charge, lesCondLim, lesContacts, resultats, type_incre);
        brestart = false;
        premier_calcul = false;
        ++icharge;
        Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
      }
    }
    else
    {
      // back to the state at t, which no longer holds the imposed values of t+dt: a
      // re-analysis tried again from there would take the state at t for t+dt. A failed
      // re-analysis is a failed increment, tried again with the step the step control
      // reduces, its imposed values and its contacts set anew
      increment_en_echec = true;
      Conseil_apres_premier_echec(*charge);
      lesMail->TversTdt();
      if (lesContacts != nullptr)
        lesContacts->TversTdt();
      if (!nouvel_increment)
      {
        nouvel_increment = true;
        if (PhaseDeConvergence() >= 0)
          Change_PhaseDeConvergence(-1);
      }
      if (pa.EtatSortieEquilibreGlobal())
        break;
      if (suivi_echecs.Dernier_echec_sans_remede() || suivi_echecs.Blocage_etabli() ||
          Arret_precision_hors_d_atteinte())
        break;  // a smaller step would meet the same failure
      // a start extrapolated from the last change may be what failed (the loading turned
      // back): the first failure after a committed increment tries the same step once more
      // from the committed state before any cut
      if (depart_extrapole && essai_en_cours && suivi_echecs.Nb_echecs_consecutifs() == 1)
      {
        reprise_sans_extrapolation = true;
        if (ParaGlob::NiveauImpression() > 1)
          std::cout << "\n depart extrapole de l'increment abandonne : le meme pas repart de l'etat converge "
                    << std::endl;
      }
    }
    if (avec_contact)
      lesContacts->EffMarque();
  }

  // ---------------------------------------------------------------- end
  // a step tried and not committed is not a state reached: the time goes back to the last
  // committed increment, the state that the meshes hold
  if (essai_en_cours)
    charge->Precedant(false);
  if (avec_contact && fin_chargement == 3 && !nouvel_increment)
    lesContacts->Signale_noeuds_repris();
  Bilan_fin_des_increments(*charge, fin_chargement, arret, increment_en_echec);
  --icharge;
  Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
  tempsCalEquilibre.Arret_du_comptage();
  // a restart at the end of the loading, no pass tried: the end of the run it continues
  if (!passe_tentee)
    Etat_de_fin_sans_increment(lesMail, lesCondLim);
  Sortie_dernier_increment(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                           lesCondLim, lesContacts, resultats, type_incre);
  assemblage_principal = nullptr;
}
