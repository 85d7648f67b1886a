// Zhai calculation: the time loop, one pass per step (Zhai's two-step formulas, then the
// accelerations at the new state).

#include <algorithm>
#include <cmath>
#include <iostream>

#include "Resolin/Mat_abstraite.h"
#include "algorithms/explicit/AlgoriDynaExpli_zhai.h"
#include "conditions/Charge.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "frame/ParaGlob.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "mesh/LesMaillages.h"

void AlgoriDynaExpli_zhai::CalEquilibre(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                        LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                        VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                        DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                        LesContacts* lesContacts, Resultats* resultats,
                                        Tableau<Fonction_nD*>* tb_combiner)
{
  tempsCalEquilibre.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_explicite_zhai);
  Transfert_ParaGlob_COMPTEUR_ITERATION_ALGO_GLOBAL(1);
  const Nb_assemb casG = cas_assemblage(3);
  const int contact_type = pa.ContactType();
  const bool contact_actif = contact_type != 0;
  const int n = X_t.Taille();
  if (gamma_tmoinsdt.Taille() != n)
  {
    gamma_tmoinsdt.Change_taille(n);
    gamma_tmoinsdt.Zero();  // the first step, and the first after a restart
  }
  icharge++;
  int validation = 1;
  int sortie = 0;
  // the contact elements read back, or left by the part of the command file before, are
  // those of a step of the run it continues: they are followed as from one step to the
  // next, not searched again from nothing
  const bool suite_d_une_partie = tb_combiner == nullptr && icharge > 1;
  bool premier_calcul = !(apres_reprise && Reprise_dans_la_boucle()) && !suite_d_une_partie &&
                        !Contacts_suivis_combiner(tb_combiner);
  bool arret = false;
  bool avance_non_validee = false;
  int fin_chargement = 0;
  echec_assemblage = false;
  etat_non_fini = false;
  // from the record of another scheme, unless it holds the accelerations of t - dt (or the
  // part of a combined calculation taken over from after it gave them)
  // (a two-step state with its accelerations of t - dt: its step goes on as this one's)
  if (apres_reprise && !record_de_ce_type &&
      !(Etat_d_un_autre_a_deux_pas() &&
        std::find(etats_repris.begin(), etats_repris.end(), "gamma_tmoinsdt") != etats_repris.end()))
    sans_pas_precedent_propre = true;
  if (apres_reprise && !record_de_ce_type &&
      std::find(etats_repris.begin(), etats_repris.end(), "gamma_t") != etats_repris.end())
    avec_gamma_t_d_un_autre = true;
  gamma_tmoinsdt_d_un_autre = false;

  while (true)
  {
    if (Fin_de_boucle(*charge, icharge == 1, arret, fin_chargement))
      break;
    Debut_passe(lesMail, lesRef, varExpor, lesLoisDeComp);
    // a state taken over whose accelerations of t are not in balance with it: those of its
    // balance, at the time of t, before the step
    if (accelerations_a_equilibrer)
    {
      accelerations_a_equilibrer = false;
      if (!Equilibre_accelerations_de_t(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, charge,
                                        lesCondLim, lesContacts, premier_calcul))
      {
        echec_assemblage = true;
        break;
      }
    }
    Gestion_pas_de_temps(false, lesMail, 2);
    if (charge->Avance())
      Gestion_pas_de_temps(true, lesMail, 2);
    avance_non_validee = true;
    const bool affichage_increment = Banniere_increment(*charge);
    Zero_forces(lesMail);
    bool changement = false;
    lesCondLim->MiseAJour_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                              charge->Temps_courant(), lesCourbes1D, lesFonctionsnD, charge->MultCharge(), changement,
                              cas_combinaison_ddl, NU_DDL);
    if (Masse_apres_reprise())
      changement = true;
    if (changement)
      Indices_bloques(lesMail, lesRef, lesCondLim, charge->Temps_courant());
    if (changement || lesCondLim->ExisteCondiLimite() || contact_type == 1)
      Masse_conditionnee(lesMail, lesRef, lesCondLim, false);
    // from the initial state the free rows start with the imposed accelerations' inertia, at
    // t and at t - dt alike
    const bool depart = icharge == 1 && !apres_reprise;
    if (depart)
      Accelerations_imposees_premier_pas(*matrice_masse, *matrice_masse_reference, ddl_bloques, casG, lesMail, lesRef,
                                         lesCourbes1D, lesFonctionsnD, charge, lesCondLim);
    else
      Accelerations_imposees_debut_du_pas(ddl_bloques, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge,
                                          lesCondLim);
    if (depart && Inertie_du_depart().Taille() == n)
      gamma_tmoinsdt += Inertie_du_depart();
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, casG);
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, vitesse_t, V1, casG);
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, acceleration_t, GAMMA1, casG);
    if (icharge == 1 && !apres_reprise)
      E_cin_0 = Energie_cinetique(vitesse_t);  // reference of the balances: the initial state
    // from a scheme whose accelerations balance another residual than the state's (HHT's):
    // those that balance the state at t, which it gave
    const bool gamma_t_d_un_autre_du_pas = avec_gamma_t_d_un_autre;
    if (avec_gamma_t_d_un_autre)
    {
      avec_gamma_t_d_un_autre = false;
      if (gamma_t_d_un_autre.Taille() == n)
        acceleration_t = gamma_t_d_un_autre;
    }
    // from another scheme's state, whose motion is under way: the accelerations of t in place
    // of those of a step before, the first step being then the second-order one of Taylor
    // (zero, the formulas would take (1 + phi) dt a(t) for the change of velocity)
    if (sans_pas_precedent_propre)
    {
      gamma_tmoinsdt = acceleration_t;
      sans_pas_precedent_propre = false;
    }
    // that step then reaches the positions the other's next step reaches from the other's
    // velocities brought to its own
    Vitesses_d_un_autre(vitesse_t, nullptr);
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, casG);
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casG);
    // values of the imposed dofs; their present acceleration becomes the imposed one
    int k = 1;
    for (const LesCondLim::Gene_asso& g : ddl_bloques)
    {
      const int pX = g.pointe(1), pV = g.pointe(2), pG = g.pointe(3);
      const Enum_ddl famille = PremierDdlFamille(g.enu);
      if (famille == X1)
      {
        X_bloques(k) = X_tdt(pX);
        V_bloques(k) = (X_tdt(pX) - X_t(pX)) * inverse_pas;
        gamma_bloques(k) = (V_bloques(k) - vitesse_t(pV)) * inverse_pas;
      }
      else if (famille == V1)
      {
        X_bloques(k) = X_t(pX) + pas_de_temps * vitesse_tdt(pV);
        V_bloques(k) = vitesse_tdt(pV);
        gamma_bloques(k) = (vitesse_tdt(pV) - vitesse_t(pV)) * inverse_pas;
      }
      else if (famille == GAMMA1)
      {
        gamma_bloques(k) = acceleration_tdt(pG);
        Mouvement_accelere(X_t(pX), vitesse_t(pV), acceleration_t(pG), gamma_bloques(k), pas_de_temps, X_bloques(k),
                           V_bloques(k));
      }
      ++k;
    }
    k = 1;
    for (const LesCondLim::Gene_asso& g : ddl_bloques)
    {
      acceleration_t(g.pointe(3)) = gamma_bloques(k);
      ++k;
    }
    for (int i = 1; i <= n; ++i)
      Avance(X_t(i), vitesse_t(i), acceleration_t(i), gamma_tmoinsdt(i), X_tdt(i), vitesse_tdt(i));
    k = 1;
    for (const LesCondLim::Gene_asso& g : ddl_bloques)
    {
      X_tdt(g.pointe(1)) = X_bloques(k);
      vitesse_tdt(g.pointe(2)) = V_bloques(k);
      acceleration_tdt(g.pointe(3)) = gamma_bloques(k);
      ++k;
    }
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_tdt, X1, casG);
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
    if (contact_actif)
      lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_tdt);
    bool arret_residu = false;
    const double delta = Distance_de_recherche();
    const Etat_passe etat =
        Resout_passe(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, charge, lesCondLim, lesContacts,
                     contact_actif, affichage_increment, premier_calcul, icharge >= 2, arret_residu, delta, false,
                     &vitesse_tdt);
    if (etat != PASSE_RESOLUE)
    {
      // a failure as a static equilibrium ends the loop
      echec_assemblage = etat == PASSE_ECHEC;
      arret = true;
      break;
    }
    if (!Etat_fini(lesMail, casG, X_tdt, vitesse_tdt, acceleration_tdt, charge->Temps_courant()))
    {
      echec_assemblage = etat_non_fini = true;
      arret = true;
      break;
    }
    // the pass searched the contacts at the positions the step reaches: a spring it made that
    // lowers the step has the step made again from its start, from the same accelerations
    if (contact_actif && Pas_a_refaire_pour_le_contact(lesMail, *charge))
    {
      avec_gamma_t_d_un_autre = gamma_t_d_un_autre_du_pas;
      charge->Precedant(true);
      avance_non_validee = false;
      continue;
    }
    Lecture_drapeaux_combiner(tb_combiner, validation, sortie);
    double max_delta_X = 0., max_var_delta_X = 0.;
    Cal_Transfert_delta_et_var_X(max_delta_X, max_var_delta_X);
    CalEnergieAffichage(1., vitesse_tdt, *matrice_masse_reference, delta_X, icharge, apres_reprise, acceleration_tdt,
                        forces_viscosite_num);
    const int relax = AmortissementCinetique(delta_X, 1., X_tdt, *matrice_masse_reference, icharge, vitesse_tdt);
    if (std::abs(relax) == 1)
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
    if (Pilotage_fin_relaxation_et_ou_residu(relax, 0, icharge, arret_residu, arret))
      continue;
    if (validation != 0)
    {
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casG);
      gamma_tmoinsdt = acceleration_t;
      Fin_vitesses_d_un_autre();
      avance_non_validee = false;
      Valide_pas(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge, lesCondLim,
                 lesContacts, resultats, contact_actif, true);
      apres_reprise = false;
    }
    if (sortie != 0)
      break;
  }
  Fin_boucle(charge, avance_non_validee, validation != 0, fin_chargement);
  tempsCalEquilibre.Arret_du_comptage();
}

double AlgoriDynaExpli_zhai::Distance_de_recherche()
{
  // the record's for the first step after a restart only, validated or not: a pass given up
  // under a combined calculation leaves apres_reprise set
  double d = delta_X.Max_val_abs();
  if (apres_reprise && delta_X_max_repris >= 0.)
    d = delta_X_max_repris;
  else if (delta_X_max_autre >= 0.)
    d = delta_X_max_autre;
  delta_X_max_repris = delta_X_max_autre = -1.;
  return d;
}

void AlgoriDynaExpli_zhai::Prend_la_suite_d_un_autre_calcul()
{
  AlgoriDynaExpli::Prend_la_suite_d_un_autre_calcul();
  delta_X_max_autre = 0.;
  sans_pas_precedent_propre = true;
}

void AlgoriDynaExpli_zhai::Etats_communs_repris(const std::vector<std::string>& noms)
{
  gamma_tmoinsdt_d_un_autre = std::find(noms.begin(), noms.end(), "gamma_tmoinsdt") != noms.end();
  avec_gamma_t_d_un_autre = std::find(noms.begin(), noms.end(), "gamma_t") != noms.end();
  if (gamma_tmoinsdt_d_un_autre && Etat_d_un_autre_a_deux_pas())
    sans_pas_precedent_propre = false;
}

void AlgoriDynaExpli_zhai::Reprend_pas_precedent(const Algori& source)
{
  AlgoriDynaExpli::Reprend_pas_precedent(source);
  const AlgoriDynaExpli_zhai& zhai = static_cast<const AlgoriDynaExpli_zhai&>(source);
  delta_X_max_autre = zhai.delta_X.Taille() > 0 ? zhai.delta_X.Max_val_abs() : 0.;
}

bool AlgoriDynaExpli_zhai::Ecart_vitesse_etat_t(Vecteur& ecart) const
{
  // its step from t: x + dt (v + dt a / 2) + Phi dt^2 (a - a(t - dt))
  if (gamma_tmoinsdt.Taille() != X_t.Taille() || acceleration_tdt.Taille() != X_t.Taille() || X_t.Taille() == 0)
    return false;
  ecart = acceleration_tdt;
  ecart -= gamma_tmoinsdt;
  ecart *= Grand_phi() * pas_de_temps;
  return true;
}
