// Central-difference calculation: initialisation, update after a secondary reading, time
// step under the Courant-Friedrichs-Lewy bound.

#include <cmath>
#include <iostream>

#include "Resolin/Mat_abstraite.h"
#include "algorithms/explicit/AlgoriDynaExpli.h"
#include "assembly/Assemblage.h"
#include "conditions/Charge.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "geometry/Coordonnee.h"
#include "laws/framework/LesLoisDeComp.h"
#include "mesh/LesMaillages.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/TypeQuelconque.h"

// ------------------------------------------------------------------ time step

void AlgoriDynaExpli::Coefficients_du_pas()
{
  // Needs a step other than zero; the zero pass sets its own values in Gestion_pas_de_temps
  // instead. For a step of 0.01 the three are 100, 0.005 and 0.00005.
  inverse_pas = 1. / pas_de_temps;
  demi_pas = 0.5 * pas_de_temps;
  demi_pas_carre = 0.5 * pas_de_temps * pas_de_temps;
}

// Bounds pas_de_temps by the critical step, given here for the mesh alone, and returns whether the
// step was changed. Case 1 chooses the initial step; the other case only checks the step in force.
bool AlgoriDynaExpli::Regle_pas_critique(double dt_crit, int cas, double l_dfc)
{
  // A negative l_dfc means that none was given, and the critical step takes its place.
  if (l_dfc < 0.)
    l_dfc = dt_crit;
  // the springs of a penalty contact add to the stiffness of the mesh
  const double facteur = Facteur_pas_contact(l_dfc, matrice_masse_reference, cas_assemblage(1));
  // Both bounds are reduced by the same factor, so that they stay in proportion.
  dt_crit *= facteur;
  l_dfc *= facteur;
  bool pas_modifie = false;
  const bool bavard = ParaGlob::NiveauImpression() > 0;
  if (cas == 1)
  {
    // Kept to tell who lowered the step. Dividing dt_crit by the factor gives back the bound of
    // the mesh alone: with 0.001 for the mesh, a factor of 0.8 and 0.002 proposed, a step set to
    // 0.0008 is under both values and contact is reported as the cause.
    const double propose = pa.Deltat();
    pas_modifie = Pas_critique_initial(pas_de_temps, dt_crit, l_dfc, bavard, false, true);
    // set below the mesh's own critical step
    if (pas_de_temps < propose && pas_de_temps < dt_crit / facteur)
      Signale_pas_contact(facteur);
  }
  else if (pas_de_temps > dt_crit)
  {
    // the check only lowers the step
    const double ancien = pas_de_temps;
    pas_modifie = Pas_critique_en_cours(pas_de_temps, dt_crit, l_dfc, true, true);
    if (pas_modifie && bavard)
      std::cout << "\n --->>>> modif increment de temps de " << ancien << "  a " << pas_de_temps;
    if (pas_modifie)
      Signale_pas_contact(facteur);
  }
  Signale_pas_amorti(pas_de_temps, dt_crit, Part_amortie());
  // every change of the step changes its coefficients
  Coefficients_du_pas();
  return pas_modifie;
}

// Returns true when the step has to be made again: the contact stiffness measure has grown and the
// step has come out smaller. The bound uses the lengths at t, as at the head of the loop. The new
// step and its coefficients are already in force on return.
bool AlgoriDynaExpli::Pas_baisse_par_le_contact(LesMaillages* lesMail)
{
  // the springs only lower the step: the one of the loop's head stands unless they grew
  const double w2 = W2_contact();
  // Both old values are read before the call, which changes them.
  const double pas = pas_de_temps;
  Gestion_pas_de_temps(false, lesMail, 2);
  return W2_contact() > w2 && pas_de_temps < pas;
}

// With relire_pas the step starts again from pa.Deltat(), which is how a step lowered earlier can
// grow back; without it case 2 can only lower it. Returns whether the step was changed or read
// again.
bool AlgoriDynaExpli::Gestion_pas_de_temps(bool relire_pas, LesMaillages* lesMail, int cas)
{
  if (relire_pas)
    pas_de_temps = pa.Deltat();
  switch (cas)
  {
    case 0:
      pas_de_temps = 0.;
      // A large finite number stands for 1/0: a difference that is exactly zero, such as a
      // position that does not move, still gives a velocity of 0 instead of an undefined value.
      inverse_pas = ConstMath::unpeugrand;
      demi_pas = 0.;
      demi_pas_carre = 0.;
      return relire_pas;
    // Lengths of the initial mesh for the first choice of the step, lengths at t for the checks
    // made during the calculation.
    case 1: return Regle_pas_critique(lesMail->Longueur_arrete_mini_sur_c(TEMPS_0), 1);
    // The rule must stay on the left of the "or": in the other order a step read again would skip
    // its bound.
    case 2: return Regle_pas_critique(lesMail->Longueur_arrete_mini_sur_c(TEMPS_t), 2) || relire_pas;
    default:
      std::cout << "\nErreur : valeur incorrecte du cas = " << cas << "\n"
                << "AlgoriDynaExpli::Gestion_pas_de_temps(... \n";
      Sortie(1);
  }
  return false;
}

// ------------------------------------------------------------------ set-up

int AlgoriDynaExpli::Cases_assemblage(LesMaillages* lesMail, LesCondLim* lesCondLim, bool nouveaux)
{
  // The three assembly objects are owned here. They are set back to null after being deleted, so
  // that the call below finds no dangling pointer. The value returned is used as the size of the
  // global vectors.
  if (nouveaux)
  {
    delete Ass_X;
    delete Ass_V;
    delete Ass_G;
    Ass_X = Ass_V = Ass_G = nullptr;
  }
  return Cases_assemblage_XVG(lesMail, lesCondLim, Ass_X, Ass_V, Ass_G, cas_assemblage, "AlgoriDynaExpli");
}

void AlgoriDynaExpli::Indices_bloques(LesMaillages* lesMail, LesReferences* lesRef, LesCondLim* lesCondLim,
                                      double temps)
{
  // The list and the four vectors are handled in one call because the time loop walks them with a
  // single rank; one changed without the others would shift the imposed values.
  Indices_XVG_bloques(lesMail, lesRef, lesCondLim, cas_assemblage, temps, cas_ddl_bloques, ddl_bloques,
                      {&X_bloques, &V_bloques, &gamma_bloques, &V_demi_bloques});
}

void AlgoriDynaExpli::Masse_conditionnee(LesMaillages* lesMail, LesReferences* lesRef, LesCondLim* lesCondLim,
                                         bool prepare_toujours)
{
  // Conditions are put in matrice_masse, while matrice_masse_reference is kept for the energies
  // and the inertia. The preparation is forced when asked for, or when there are no linear
  // conditions. residu serves in the call and is put back to zero after it.
  Masse_avec_conditions(lesMail, lesRef, lesCondLim, *matrice_masse, *matrice_masse_reference, residu,
                        cas_assemblage(3), cas_combinaison_ddl, prepare_toujours || !lesCondLim->ExisteCondiLimite());
  residu.Zero();
}

double AlgoriDynaExpli::Energie_cinetique(const Vecteur& V)
{
  // Without a mass matrix or with an empty vector the energy is 0. Otherwise it is half of V.(M
  // V): for one dof of mass 2 at velocity 3, M V = 6 and the energy is 9.
  if (matrice_masse_reference == nullptr || V.Taille() == 0)
    return 0.;
  if (vecteur_travail_energie.Taille() != V.Taille())
    vecteur_travail_energie.Change_taille(V.Taille());
  matrice_masse_reference->Prod_vec_mat(V, vecteur_travail_energie);
  return 0.5 * (V * vecteur_travail_energie);
}

// Shared set-up. With historique true, assembly objects and mass matrices are built anew, and the
// update that other callers ask for separately is made within. The order matters: dofs, then
// assembly cases and vector sizes, then the restart, then the masses.
void AlgoriDynaExpli::Initialisation(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                     LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                     VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                     DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                     LesContacts* lesContacts, Resultats* resultats, bool historique)
{
  tempsInitialisation.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(TypeDeCalcul());
  Contacts_du_pas(lesContacts);
  // Slave meshes only make sense with a contact manager, so the calculation stops here without
  // one.
  if (lesMail->NbEsclave() != 0 && lesContacts == nullptr)
  {
    std::cout << "\n *** erreur: maillages esclaves sans gestionnaire de contact \n AlgoriDynaExpli::InitAlgorithme(..";
    Sortie(1);
  }
  if (!historique)
    Active_positions(lesMail);
  else
    Transfert_ParaGlob_COMPTEUR_ITERATION_ALGO_GLOBAL(1);
  Debut_chargement(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge, ddl_principaux);
  avec_remontee = Prepare_remontees(lesMail, lesRef, divStock, charge, lesCondLim, lesContacts, resultats);
  Gestion_pas_de_temps(true, lesMail, 1);
  // Velocity and acceleration dofs are added as free before the initial conditions and the
  // assembly cases, which deal with all three families.
  lesMail->Plus_Les_ddl_Vitesse(HSLIBRE);
  lesMail->Plus_Les_ddl_Acceleration(HSLIBRE);
  cas_combinaison_ddl = 1;
  Conditions_initiales(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesCondLim, cas_combinaison_ddl);

  const int n = Cases_assemblage(lesMail, lesCondLim, historique);
  cas_ddl_bloques = 1;
  Indices_bloques(lesMail, lesRef, lesCondLim, charge->Temps_courant());

  // All global vectors take the size n of the assembly and start from zero, so nothing stays from
  // an earlier calculation.
  for (Vecteur* v : {&forces_internes, &forces_externes, &residu, &X_t, &X_tdt, &delta_X, &var_delta_X, &vitesse_t,
                     &vitesse_tdt, &acceleration_t, &acceleration_tdt, &F_int_t, &F_ext_t, &F_int_tdt, &F_ext_tdt,
                     &residu_global})
  {
    v->Change_taille(n);
    v->Zero();
  }
  if (lesMail->NbEsclave() != 0)
  {
    forces_contact.Change_taille(n);
    forces_contact.Zero();
  }
  if (pa.Amort_visco_artificielle() != 0)
  {
    forces_viscosite_num.Change_taille(n);
    forces_viscosite_num.Zero();
  }
  // The historical entry points go straight from this set-up to the time loop, so the update of
  // the base algorithm is made here.
  if (historique)
    MiseAJourAlgoMere(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                      charge, lesCondLim, lesContacts, resultats);
  E_cin_tdt = E_int_t = E_int_tdt = E_ext_t = E_ext_tdt = E_bilan = 0.;
  E_cin_0 = 0.;
  compteur_passes = 0;
  icharge = 0;
  Frontieres_et_contact(lesMail, lesRef, lesContacts, lesFonctionsnD, *lesCondLim, true);
  apres_reprise = false;
  etats_repris.clear();
  if (Num_restart() != 0)
  {
    Lecture_increment_de_reprise(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                                 lesCondLim, lesContacts, resultats);
    // Replaces the 0 set above by the number of the increment read; the time loop then adds one.
    icharge = Num_restart();
    // the step in force at the increment read (when DELTAt is the same), then its bound
    Reprise_du_pas_de_temps();
    Gestion_pas_de_temps(true, lesMail, 2);
    apres_reprise = true;
    Libere_apres_reprise(lesMail, lesRef, lesCondLim, *charge, cas_combinaison_ddl);
    // The list made before the reading reflects the statuses of the start. It is rebuilt once the
    // restart has put its own in place.
    Indices_bloques(lesMail, lesRef, lesCondLim, charge->Temps_courant());
    // what the scheme carries from the step before (Zhai's accelerations of t - dt)
    etats_repris = Reprise_etats_pas_precedent();
    // The positions read are those at t, so the boxes are built from them and not from t+dt.
    if (pa.ContactType() != 0)
      lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_t);
  }
  Verif_maillage_contact(*lesMail, lesContacts);
  // When this algorithm is not the master calculation, it leaves the opening of the output base to
  // others, unless it runs by its historical entry points.
  if ((historique || ParaGlob::param->TypeCalcul_maitre() == TypeDeCalcul()))
    Ouverture_base_info_en_ecriture(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock,
                                    charge, lesCondLim, lesContacts, resultats);
  if (!historique)
  {
    TypeQuelconque tq(XI_ITER_0, X1, Grandeur_coordonnee(Coordonnee(ParaGlob::Dimension())));
    lesMail->AjoutConteneurAuNoeud(tq);
  }
  if (historique)
  {
    // The matrices are owned here; null pointers after the deletion have Matrices_masse start
    // afresh.
    delete matrice_masse;
    delete matrice_masse_reference;
    delete matrice_viscosite;
    matrice_masse = matrice_masse_reference = matrice_viscosite = nullptr;
  }
  Matrices_masse(n, matrice_masse, matrice_masse_reference, lesMail, lesRef, cas_assemblage(1), *Ass_X, lesContacts,
                 lesCondLim, lesLoisDeComp, divStock, lesFonctionsnD);
  // The viscosity is derived from the mass before the next line puts the conditions into it.
  Viscosite_numerique(n, *matrice_masse, matrice_viscosite, nullptr);
  Masse_conditionnee(lesMail, lesRef, lesCondLim, historique);
  type_incre = OrdreVisu::PREMIER_INCRE;
  Fin_initialisation(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock, charge,
                     lesCondLim, lesContacts, resultats, !historique);
}

void AlgoriDynaExpli::InitAlgorithme(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                     LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                     VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                     DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                     LesContacts* lesContacts, Resultats* resultats)
{
  // Only the set-up is done here, with false so that existing assembly objects and mass matrices
  // are not deleted first.
  Initialisation(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock, charge,
                 lesCondLim, lesContacts, resultats, false);
}

void AlgoriDynaExpli::MiseAJourAlgo(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                    LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                    VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                    DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                    LesContacts* lesContacts, Resultats* resultats)
{
  tempsMiseAjourAlgo.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(TypeDeCalcul());
  cas_combinaison_ddl = 1;
  // All dofs are switched off, then the three families this scheme works with are switched on, so
  // that those left active by another algorithm do not stay in its steps.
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

void AlgoriDynaExpli::Prise_du_pas_en_vigueur(LesMaillages* lesMail, bool)
{
  // A step lowered by its bound differs from pa.Deltat(), so it too is taken again: with 0.001
  // asked for and 0.0008 in force, it restarts from 0.001 and is bounded anew with the present
  // lengths. An equal step is left alone.
  if (pas_de_temps != pa.Deltat())
    Gestion_pas_de_temps(true, lesMail, 2);
}
