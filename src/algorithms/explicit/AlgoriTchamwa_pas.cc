// Tchamwa calculation: set-up, time step within the stability limit, end.

#include <cmath>
#include <iostream>

#include "Resolin/Mat_abstraite.h"
#include "algorithms/explicit/AlgoriTchamwa.h"
#include "assembly/Assemblage.h"
#include "conditions/Charge.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "laws/framework/LesLoisDeComp.h"
#include "mesh/LesMaillages.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/TypeQuelconque.h"

void AlgoriTchamwa::Coefficients_du_pas()
{
  deltat2 = deltat * deltat;
  unSurDeltat = 1. / deltat;
  dt_V_Gt = deltat * coef_V_Gt;
  dt_X_Vt = deltat * coef_X_Vt;
  dt2_X_Gt = deltat2 * coef_X_Gt;
  dt_X_Vtdt = deltat * coef_X_Vtdt;
}

void AlgoriTchamwa::Indices_bloques(LesMaillages* lesMail, LesReferences* lesRef, LesCondLim* lesCondLim,
                                    double temps)
{
  Indices_XVG_bloques(lesMail, lesRef, lesCondLim, tab_nb_assemb, temps, cas_tab_indice, liste_ddl_bloques,
                      {&X_bloque, &V_bloque, &G_bloque});
}

double AlgoriTchamwa::Energie_cinetique_t() const
{
  if (mat_masse_sauve == nullptr || vitesse_t.Taille() == 0)
    return 0.;
  return 0.5 * mat_masse_sauve->vectT_mat_vec(vitesse_t, vitesse_t);
}

bool AlgoriTchamwa::Ecart_vitesse_etat_t(Vecteur& ecart) const
{
  if (acceleration_tdt.Taille() != X_t.Taille() || X_t.Taille() == 0 || !(deltat > 0.))
    return false;
  ecart = acceleration_tdt;
  ecart *= (*phi - 0.5) * deltat;
  return true;
}

bool AlgoriTchamwa::Pas_baisse_par_le_contact(LesMaillages* lesMail)
{
  const double w2 = W2_contact();
  const double pas = deltat;
  Gestion_pas_de_temps(false, lesMail, 2, 0.);
  return W2_contact() > w2 && deltat < pas;
}

bool AlgoriTchamwa::Gestion_pas_de_temps(bool lire_deltat, LesMaillages* lesMail, int cas, double deltat_propose)
{
  bool modif = lire_deltat;
  if (lire_deltat)
    deltat = pa.Deltat();
  const bool parle = ParaGlob::NiveauImpression() > 0 || permet_affichage > 0;
  // the springs of a penalty contact add to the stiffness of the mesh: those in force at the
  // step's start (within the step, its positions are made)
  const double l_maillage = lesMail->Longueur_arrete_mini_sur_c(cas == 1 ? TEMPS_0 : TEMPS_t);
  if (cas != 3)
    facteur_contact = Facteur_pas_contact(l_maillage, mat_masse_sauve, tab_nb_assemb(1));
  const double facteur = facteur_contact;
  const double l = facteur * l_maillage;
  const double dt_crit = l / *phi;
  if (permet_affichage > 2)
    std::cout << "\n pas de temps critique DFC: " << l << " pas de temps critique tchamwa: " << dt_crit;

  const double ancien = deltat;
  switch (cas)
  {
    case 1:
      deltat_critique = dt_crit;
      deltat_avant_proposition = 0.;
      if (Pas_critique_initial(deltat, dt_crit, l, parle, true, parle))
        modif = true;
      break;
    case 2:
    case 3:
    {
      // the step of this increment, from which the contact's elements made their proposal
      const double dt_incr = ParaAlgoControle::Variables_de_temps().IncreTempsCourant();
      // a step a proposal lowered comes back for the next increment, within the critical step
      if (cas == 3 && deltat_avant_proposition > 0.)
      {
        if (deltat_avant_proposition > deltat)
        {
          deltat = deltat_avant_proposition;
          if (pa.Modif_Deltat(deltat) == 1)
            pa.Modif_Detat_dans_borne(deltat);
          deltat = pa.Deltat();
          modif = true;
        }
        deltat_avant_proposition = 0.;
      }
      // steps 1.1 to 1.3 of the check during the calculation
      if ((deltat > dt_crit || dt_crit > deltat_critique) && Pas_critique_en_cours(deltat, dt_crit, l, parle, false))
        modif = true;
      // a proposal scales the scheme's own step, for the next increment only: taken from a step
      // it lowered already, it would shrink the step again at each increment while the
      // penetration stays past the bound, and time would stop short of its end
      double propose = 0.;
      if (cas == 3 && deltat_propose != 0. && dt_incr > 0.)
        propose = deltat_propose / dt_incr * deltat;
      if (cas == 3 && propose != 0. && deltat > propose)
      {
        deltat_avant_proposition = deltat;
        switch (pa.Modif_Deltat(propose))
        {
          case 0: modif = true; break;
          case 1:
            std::cout << "\n **** modification du pas de temps" << pa.Deltatmini() << "  anormale ,"
                      << " on ne devrait pas passer ici !!! "
                      << "\n AlgoriTchamwa::Gestion_pas_de_temps(...";
            Sortie(1);
            break;
          default: Arret_pas_mini();
        }
        deltat = pa.Deltat();
      }
      if (modif && (ParaGlob::NiveauImpression() > 4 || permet_affichage > 2))
        std::cout << "\n --->>>> modif increment de temps de " << ancien << "  a " << deltat;
      deltat_critique = dt_crit;
      break;
    }
    default:
      std::cout << "\nErreur : valeur incorrecte du cas = " << cas << "\n";
      std::cout << "AlgoriTchamwa::Gestion_pas_de_temps(... \n";
      Sortie(1);
  }
  // the critical step l / phi lies below the undamped limit l / sqrt(2 phi - 1); under C = nu M
  // the stable step is sqrt(1 - nu dt / 2) of that one
  Signale_pas_amorti(deltat, dt_crit, 0.5, *phi / std::sqrt(2. * *phi - 1.));
  // at the start, the step set below the mesh's own critical step
  if (deltat < ancien && (cas != 1 || deltat < dt_crit / facteur))
    Signale_pas_contact(facteur);
  if (cas == 1 || modif)
    Coefficients_du_pas();
  return modif;
}

// ------------------------------------------------------------------ set-up

void AlgoriTchamwa::InitAlgorithme(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                   LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                   VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                   DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                   LesContacts* lesContacts, Resultats* resultats)
{
  tempsInitialisation.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_explicite_tchamwa);
  Contacts_du_pas(lesContacts);
  Active_positions(lesMail);
  Debut_chargement(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge, tab_ddl_XVG);
  avec_remontee = Prepare_remontees(lesMail, lesRef, divStock, charge, lesCondLim, lesContacts, resultats);
  lesMail->Plus_Les_ddl_Vitesse(HSLIBRE);
  lesMail->Plus_Les_ddl_Acceleration(HSLIBRE);
  Gestion_pas_de_temps(true, lesMail, 1, 0.);
  cas_combi_ddl = 1;
  Conditions_initiales(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesCondLim, cas_combi_ddl);

  const int nbddl = Cases_assemblage_XVG(lesMail, lesCondLim, Ass_X, Ass_V, Ass_G, tab_nb_assemb, "AlgoriTchamwa");
  cas_tab_indice = 1;
  Indices_bloques(lesMail, lesRef, lesCondLim, charge->Temps_courant());

  for (Vecteur* v : {&vglob_int, &vglob_ext, &vglob_total, &X_t, &X_tdt, &delta_X, &var_delta_X, &vitesse_t,
                     &vitesse_tdt, &acceleration_t, &acceleration_tdt, &F_int_t, &F_ext_t, &F_int_tdt, &F_ext_tdt,
                     &residu_global})
  {
    v->Change_taille(nbddl);
    v->Zero();
  }
  if (lesMail->NbEsclave() != 0)
    vglob_contact.Change_taille(nbddl);
  if (pa.Amort_visco_artificielle() != 0)
  {
    forces_visqueuses.Change_taille(nbddl);
    forces_visqueuses.Zero();
  }
  E_cin_tdt = E_int_t = E_int_tdt = E_ext_t = E_ext_tdt = E_bilan = 0.;
  icharge = 0;
  if (lesMail->NbEsclave() != 0)
    KV_VERIF(lesContacts != nullptr,
             "\n *** erreur: maillages esclaves sans gestionnaire de contact \n AlgoriTchamwa::InitAlgorithme(..");
  Frontieres_et_contact(lesMail, lesRef, lesContacts, lesFonctionsnD, *lesCondLim, true);
  restart_recent = false;
  if (Num_restart() != 0)
  {
    Lecture_increment_de_reprise(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                                 lesCondLim, lesContacts, resultats);
    icharge = Num_restart();
    // the step of the increment read, checked as the next increment of that run would,
    // unless the command file gives another (a DELTAt changed or forced)
    const bool pas_repris = Reprise_du_pas_de_temps();
    if (deltat_repris > 0.)
    {
      if (pas_repris)
        pa.Modif_Deltat(deltat_repris);
      deltat_critique = deltat_critique_repris;
    }
    Gestion_pas_de_temps(true, lesMail, 2, 0.);
    restart_recent = true;
    Libere_apres_reprise(lesMail, lesRef, lesCondLim, *charge, cas_combi_ddl);
    Indices_bloques(lesMail, lesRef, lesCondLim, charge->Temps_courant());
    // the mean acceleration of variant 2 of the increment read
    Reprise_etats_pas_precedent();
    if (pa.ContactType() != 0)
      lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_t);
  }
  Verif_maillage_contact(*lesMail, lesContacts);
  if (ParaGlob::param->TypeCalcul_maitre() == typeCalcul)
    Ouverture_base_info_en_ecriture(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock,
                                    charge, lesCondLim, lesContacts, resultats);
  {
    TypeQuelconque tq(XI_ITER_0, X1, Grandeur_coordonnee(Coordonnee(ParaGlob::Dimension())));
    lesMail->AjoutConteneurAuNoeud(tq);
  }
  const Nb_assemb casX = tab_nb_assemb(1);
  Matrices_masse(nbddl, mat_masse, mat_masse_sauve, lesMail, lesRef, casX, *Ass_X, lesContacts, lesCondLim,
                 lesLoisDeComp, divStock, lesFonctionsnD);
  Viscosite_numerique(nbddl, *mat_masse, mat_visqueuse, &forces_visqueuses);
  Masse_avec_conditions(lesMail, lesRef, lesCondLim, *mat_masse, *mat_masse_sauve, vglob_total, tab_nb_assemb(3),
                        cas_combi_ddl, !lesCondLim->ExisteCondiLimite());
  type_incre = OrdreVisu::PREMIER_INCRE;
  Fin_initialisation(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock, charge,
                     lesCondLim, lesContacts, resultats, true);
}

void AlgoriTchamwa::MiseAJourAlgo(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                  LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                  VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                  DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                  LesContacts* lesContacts, Resultats* resultats)
{
  tempsMiseAjourAlgo.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_explicite_tchamwa);
  lesMail->Inactive_ddl();
  lesMail->Active_un_type_ddl_particulier(X1);
  lesMail->Active_un_type_ddl_particulier(V1);
  lesMail->Active_un_type_ddl_particulier(GAMMA1);
  MiseAJourAlgoMere(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                    charge, lesCondLim, lesContacts, resultats);
  // the blocked dofs again: in a combination, a condition another algorithm switched on is
  // no change of status for this one's steps, the list would keep it left out
  Indices_bloques(lesMail, lesRef, lesCondLim, charge->Temps_courant());
  tempsMiseAjourAlgo.Arret_du_comptage();
}

void AlgoriTchamwa::Prise_du_pas_en_vigueur(LesMaillages* lesMail, bool)
{
  if (deltat != pa.Deltat())
    Gestion_pas_de_temps(true, lesMail, 2, 0.);
}

void AlgoriTchamwa::FinCalcul(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                              LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD, VariablesExporter*,
                              LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock, Charge* charge,
                              LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats)
{
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_explicite_tchamwa);
  Sortie_dernier_increment(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                           lesCondLim, lesContacts, resultats, type_incre);
}
