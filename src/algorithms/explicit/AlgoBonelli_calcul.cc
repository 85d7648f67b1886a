// Bonelli scheme: time step, phased update of the degrees of freedom, energy balance,
// set-up, steps and end.

#include <cmath>
#include <iostream>
#include <string>

#include "Resolin/Mat_abstraite.h"
#include "algorithms/explicit/AlgoBonelli.h"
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
#include "frame/VariablesTemps.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "mesh/LesMaillages.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/TypeQuelconque.h"
#include "reference_elements/GeomSeg.h"
#include "user_variables/VariablesExporter.h"

namespace
{
// r = a u + b v + c w, all of r's size (no allocation).
void BonCombine(double a, const Vecteur& u, double b, const Vecteur& v, double c, const Vecteur& w, Vecteur& r)
{
  // The length comes from r, so u, v and w need at least as many values. All three are read even
  // where their coefficient is 0, which is why callers with fewer terms repeat a vector of the
  // right size instead of passing an empty one.
  const double* pu = u.Pointeur_vect();
  const double* pv = v.Pointeur_vect();
  const double* pw = w.Pointeur_vect();
  double* pr = r.Pointeur_vect();
  for (int i = 0, n = r.Taille(); i < n; ++i)
    pr[i] = a * pu[i] + b * pv[i] + c * pw[i];
}
// r += a u
void BonAjoute(double a, const Vecteur& u, Vecteur& r)
{
  // Adds in place over r's length; the integrals over the step are accumulated this way, so r must
  // be zeroed before the first of its contributions.
  const double* pu = u.Pointeur_vect();
  double* pr = r.Pointeur_vect();
  for (int i = 0, n = r.Taille(); i < n; ++i)
    pr[i] += a * pu[i];
}
}  // namespace

// ------------------------------------------------------------------ time step

void AlgoBonelli::Gestion_pas_de_temps(LesMaillages* lesMail_, int cas)
{
  // the critical step only when a rule uses it
  const bool critique = pa.Limit_temps_stable() || pa.DeltatOuDeltatmaxDependantTempsCritique();
  // the step into the control parameters: above the maximum clamped, below the minimum a stop
  auto installe = [this](double propose, const char* moins1, const char* moins2) {
    switch (pa.Modif_Deltat(deltat))
    {
      // The bounded value comes back into deltat, so the message shows the step asked for first
      // and the one really installed last.
      case 1:
        pa.Modif_Detat_dans_borne(deltat);
        std::cout << "\n >>>> rectification du pas de temps " << propose << " dans les bornes : nouvel increment:"
                  << deltat;
        break;
      case -1:
        std::cout << moins1 << moins2 << pa.Deltatmini();
        Sortie(1);
        break;
      default: break;
    }
  };
  switch (cas)
  {
    case 0:
      // A zero step cannot go through Valeurs_derivees, which divides by deltat; the inverse takes
      // a fixed finite constant instead. deltat2 and the whole-step copies keep their former
      // values here.
      deltat = 0.;
      unSurDeltat = ConstMath::unpeugrand;
      deltatSurDeux = 0.;
      return;
    case 1:
    {
      deltat = pa.Deltat();
      // Kept for the message alone, since deltat may be replaced twice below: by the control
      // parameters and then by the critical step.
      const double propose = deltat;
      if (critique)
      {
        const double l_c = lesMail_->Longueur_arrete_mini_sur_c(TEMPS_0);
        const double dt_crit = Pas_critique(l_c);
        // The control parameters may derive their step and their maximum from the critical one,
        // hence the second reading of deltat before the stability test.
        pa.Modif_Deltat_DeltatMaxi(dt_crit, l_c);
        deltat = pa.Deltat();
        // With omega_b = 2.171 and l_c = 1e-6 the critical step is 0.5 * 2.171 * 1e-6 = 1.0855e-6:
        // a step of 2e-6 is cut to that value, one of 1e-6 stays as it is.
        if (pa.Limit_temps_stable() && deltat > dt_crit)
        {
          std::cout << "\n ** ATTENTION ** , l'increment de temps propose : " << deltat
                    << ", ne satisfait pas la condition de Courant (C-F-L), "
                    << "\n on le regle donc pour que cette condition soit satisfaite: nouvel increment: " << dt_crit;
          deltat = dt_crit;
          installe(propose, "\n initialisation du pas de temps avec la condition de Courant impossible, le nouveau pas",
                   "\n de temps calcule est plus petit que le pas de temps mini limite: ");
        }
      }
      // Done whether or not the step was corrected: at initialisation the derived values and the
      // whole-step copies have to be set in any case.
      Valeurs_derivees();
      return;
    }
    case 2:
    {
      if (!critique)
        return;
      // Lengths and wave speeds are those of the state at t, so the limit follows the deformation
      // of the mesh, where the initialisation uses the initial state.
      const double l_c = lesMail_->Longueur_arrete_mini_sur_c(TEMPS_t);
      const double dt_crit = Pas_critique(l_c);
      const double ancien = deltat;
      // Written as a negation so that an equal step leaves here, and so does a comparison with a
      // critical step that is not a number.
      if (!(deltat > dt_crit))
        return;  // never lengthened
      bool change = pa.Modif_Deltat_DeltatMaxi(dt_crit, l_c);
      if (change)
        deltat = pa.Deltat();
      if (pa.Limit_temps_stable() && deltat > dt_crit)
      {
        // The coefficient is a margin below the critical step and counts up to 1. With a critical
        // step of 1e-6, c = 0.9 gives 9e-7, while c = 1.2 gives 1e-6 and not 1.2e-6.
        const double c = pa.Coefficient_pas_critique_deltat();
        deltat = (c <= 1.) ? c * dt_crit : dt_crit;
        installe(ancien, "\n **** modification du pas de temps  impossible,",
                 " le nouveau pas de temps calcule est plus petit que le pas de temps mini limite: ");
        change = true;
      }
      if (change)
      {
        // Without a change the derived values still match deltat. A caller that has itself altered
        // deltat must therefore call Valeurs_derivees before asking for case 2.
        std::cout << "\n --->>>> modif increment de temps de " << ancien << "  a " << deltat;
        Valeurs_derivees();
      }
      return;
    }
    default:
      std::cout << "\nErreur : valeur incorrecte du cas = " << cas << "\n"
                << "AlgoBonelli::Gestion_pas_de_temps(... \n";
      Sortie(1);
  }
}

void AlgoBonelli::Valeurs_derivees()
{
  // deltat must not be zero. For deltat = 0.002 the values are 500 for the inverse, 0.001 for the
  // half and 4e-6 for the square.
  unSurDeltat = 1. / deltat;
  deltatSurDeux = deltat / 2.;
  deltat2 = deltat * deltat;
  // The copies hold the whole step while Modif_transi_pas_de_temps overwrites the four current
  // values at the time points; the scheme's own formulas use the copies, the imposed motions the
  // current values.
  deltat_incre = deltat;
  deltatSurDeux_incre = deltatSurDeux;
  deltat2_incre = deltat2;
  unSurDeltat_incre = unSurDeltat;
  if (ParaGlob::NiveauImpression() > 5)
    std::cout << "\n omega_b/2= " << 0.5 * omega_b << " a_a= " << a_a << " b_b = " << b_b << " rho_b= " << rho_b
              << "\n";
}

void AlgoBonelli::Modif_transi_pas_de_temps(double dt)
{
  // a time point inside the increment, whose own step alone DELTAtMINI and DELTAtMAXI bound
  deltat = dt;
  pa.Modif_Deltat_interne(dt);
  // dt is a divisor, so it must not be zero; Gauss points lie strictly inside the step, which
  // keeps t_j - t_n positive. The whole-step copies are left alone on purpose, as
  // Reinstalle_pas_increment returns to them.
  unSurDeltat = 1. / dt;
  deltatSurDeux = dt / 2.;
  deltat2 = dt * dt;
}

void AlgoBonelli::Reinstalle_pas_increment()
{
  // Relies on deltat_incre, which the time points never touch, so it can be called after any
  // number of them, and again without harm.
  Modif_transi_pas_de_temps(deltat_incre);
}

// ------------------------------------------------------------------ phases

void AlgoBonelli::Indices_bloques(double temps)
{
  // The list and the three vectors of imposed values are rebuilt together: AvanceDDL_avec_CL walks
  // them with one running index, so entry k of each vector must belong to the k-th element of the
  // list.
  Indices_XVG_bloques(lesMail, lesRef, lesCondLim, tab_nb_assemb, temps, cas_tab_indice, liste_ddl_bloques,
                      {&X_bloque, &V_bloque, &G_bloque});
}

void AlgoBonelli::Resout_masse(const Vecteur& b, Vecteur& x)
{
  tempsResolSystemLineaire.Mise_en_route_du_comptage();
  // mat_masse must already have been prepared by Masse_avec_conditions for the present conditions.
  // The right-hand side is constant here and the solution goes to x, so residuals and forces can
  // still be read after the solve.
  mat_masse->Simple_Resol_systID_2(b, x, Mat_abstraite::tol_defaut, Mat_abstraite::maxit_defaut,
                                   Mat_abstraite::restart_defaut);
  tempsResolSystemLineaire.Arret_du_comptage();
}

void AlgoBonelli::AvanceDDL_avec_CL(const Vecteur& phi, enuTypePhase phase)
{
  const Nb_assemb& casG = Ass_G->Nb_cas_assemb();
  bool change = false;
  // Conditions are set at the current time of the load, so the caller must have advanced it, with
  // the matching step installed, before the call. change reports that the blocked unknowns are no
  // longer the same.
  lesCondLim->MiseAJour_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                            charge->Temps_courant(), lesCourbes1D, lesFonctionsnD, charge->MultCharge(), change,
                            cas_combi_ddl, NU_DDL);
  // After a restart the prepared matrix is renewed even if the conditions report no change.
  if (Masse_apres_reprise())
    change = true;
  if (change)
  {
    // The list comes before the matrix and before the loops below: these read the new entries, and
    // a solve with the matrix of the former conditions would treat the wrong rows as imposed.
    Indices_bloques(charge->Temps_courant());
    Masse_avec_conditions(lesMail, lesRef, lesCondLim, *mat_masse, *mat_masse_sauve, vglob_total, casG, cas_combi_ddl,
                          true);
  }
  if (phase == PHASE_PREDICTION)
  {
    // the driven accelerations of t_n, their conditions' there, for every time point of the step
    Accelerations_imposees_debut_du_pas(liste_ddl_bloques, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge,
                                        lesCondLim);
    // The size is noted along with the values, because the list may change at a later time point;
    // the size is then compared before these values are used.
    G_bloque_t.Change_taille(G_bloque.Taille());
    // vect_inter is a mere carrier here; the prediction overwrites it further down.
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, vect_inter, GAMMA1, casG);
    int j = 1;
    for (const LesCondLim::Gene_asso& g : liste_ddl_bloques)
      G_bloque_t(j++) = vect_inter(g.pointe(3));
  }
  // The three gatherings follow the setting of the conditions, so the driven components already
  // hold their values for the current time. The phases that give new nodal values replace the free
  // components afterwards.
  lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, casG);
  lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
  lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casG);
  int k = 1;
  for (const LesCondLim::Gene_asso& g : liste_ddl_bloques)
  {
    // An entry carries the row of the same degree of freedom as position, velocity and
    // acceleration. Whichever of the three is driven, the other two are derived, so that the
    // motion stays consistent from t to the current time.
    const int iX = g.pointe(1), iV = g.pointe(2), iG = g.pointe(3);
    switch (PremierDdlFamille(g.enu))
    {
      case X1:
        X_bloque(k) = X_tdt(iX);
        // deltat is the time since t_n of this evaluation, not always the whole step. From
        // position 0 and velocity 1 at t, a position of 0.002 imposed after 0.001 gives a velocity
        // of 2 and an acceleration of 1000.
        V_bloque(k) = (X_tdt(iX) - X_t(iX)) * unSurDeltat;
        G_bloque(k) = (V_bloque(k) - vitesse_t(iV)) * unSurDeltat;
        break;
      case V1:
        V_bloque(k) = vitesse_tdt(iV);
        G_bloque(k) = (vitesse_tdt(iV) - vitesse_t(iV)) * unSurDeltat;
        // The position moves with the velocity at the current time over the whole interval, not
        // with a mean one: 2 imposed after 0.1 gives a displacement of 0.2 whatever the velocity
        // at t.
        X_bloque(k) = X_t(iX) + deltat * vitesse_tdt(iV);
        break;
      case GAMMA1:
      {
        G_bloque(k) = acceleration_tdt(iG);
        // If the number of blocked unknowns has changed since the prediction, the stored
        // accelerations no longer fit the entries and the current one stands for both ends of the
        // interval.
        const double a_n = G_bloque_t.Taille() == G_bloque.Taille() ? G_bloque_t(k) : G_bloque(k);
        Mouvement_accelere(X_t(iX), vitesse_t(iV), a_n, G_bloque(k), deltat, X_bloque(k), V_bloque(k));
        break;
      }
      default: break;
    }
    // The prediction below passes this vector to Inertie_imposee, so the imposed accelerations
    // must be in place before the phase starts.
    acceleration_t(iG) = G_bloque(k);
    ++k;
  }
  // the imposed values over the three vectors of the nodes
  auto impose = [this]() {
    // Needed after each update of the nodal vectors, since the combinations and the solve fill all
    // the rows, the blocked ones included.
    int j = 1;
    for (const LesCondLim::Gene_asso& g : liste_ddl_bloques)
    {
      X_tdt(g.pointe(1)) = X_bloque(j);
      vitesse_tdt(g.pointe(2)) = V_bloque(j);
      acceleration_tdt(g.pointe(3)) = G_bloque(j);
      ++j;
    }
  };
  // q_2 takes the imposed positions, q_1 what the end velocity V = (dq_2 - 3 dq_1) / dt
  // then gives the imposed one: the positions at t for a driven position or velocity, whose
  // step is dt V; for a driven acceleration the share of its change over the step, which a
  // consistent mass carries into the free rows
  auto impose_q = [this]() {
    int j = 1;
    for (const LesCondLim::Gene_asso& g : liste_ddl_bloques)
    {
      const int iX = g.pointe(1);
      dq_2(iX) = X_bloque(j) - q_n(iX);
      // For a step of 0.1 with an imposed end displacement of 0.05 and end velocity of 1, dq_1 =
      // (0.05 - 0.1) / 3 = -0.01667, and the end velocity (0.05 + 0.05) / 0.1 is 1 again. This
      // needs X_bloque and V_bloque taken at the end of the step, so the whole step must be
      // installed.
      if (PremierDdlFamille(g.enu) == GAMMA1)
        dq_1(iX) = (dq_2(iX) - deltat_incre * V_bloque(j)) / 3.;
      else
        dq_1(iX) = X_t(iX) - q_n(iX);
      ++j;
    }
  };
  auto aux_noeuds = [this, &casG]() {
    // The elements and the loads work from the nodes, so forces may be evaluated only after this
    // transfer.
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_tdt, X1, casG);
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casG);
  };
  switch (phase)
  {
    case PHASE_PREDICTION:
      // the free rows without the imposed unknowns' share of the forces and of the
      // momentum, M_fd a_d and M_fd v_d, which their imposed positions carry
      second_membre_libre = F_n;
      // Works on a copy: F_n stays the full force at the start of the step, and p_n, treated
      // likewise below, is still needed by the residual of each correction pass.
      Inertie_imposee(*mat_masse_sauve, liste_ddl_bloques, acceleration_t, second_membre_libre);
      Resout_masse(second_membre_libre, vect_inter);
      // The predicted dq_1 is deltat^2 a_a times the acceleration at t_n. The zero terms only fill
      // the arguments.
      BonCombine(deltat2_incre * a_a, vect_inter, 0., vect_inter, 0., vect_inter, dq_1);
      second_membre_libre = p_n;
      Inertie_imposee(*mat_masse_sauve, liste_ddl_bloques, vitesse_t, second_membre_libre);
      Resout_masse(second_membre_libre, vect_inter2);
      // The velocity term comes from vect_inter2 because vect_inter must still hold the
      // acceleration of the first solve. For a velocity of 1, an acceleration of 10, a step of 0.1
      // and b_b = 0.322, dq_2 = 0.1 + 0.0322 = 0.1322.
      BonCombine(deltat_incre, vect_inter2, deltat2_incre * b_b, vect_inter, 0., vect_inter, dq_2);
      impose_q();
      break;
    case PHASE_POINT_TEMPS:
    {
      const double phi1 = phi(1), phi2 = phi(2);
      BonCombine(1., q_n, phi1, dq_1, phi2, dq_2, X_tdt);
      // The shape functions make this linear in time between (dq_2 + 3 dq_1) / dt at phi = (1, 0),
      // the velocity after the jump, and (dq_2 - 3 dq_1) / dt at phi = (0, 1), the end velocity.
      // At mid-step the dq_1 term vanishes and dq_2 / dt remains.
      BonCombine(unSurDeltat_incre * (phi1 + phi2), dq_2, unSurDeltat_incre * 3. * (phi1 - phi2), dq_1, 0., dq_1,
                 vitesse_tdt);
      impose();
      aux_noeuds();
      break;
    }
    case PHASE_CORRECTION:
      // Both residuals contain the mass times the unknown over dt, so taking off dt times the
      // solution cancels them for the forces of this pass. As the forces depend on the positions,
      // the next pass evaluates them again.
      Resout_masse(residu_q1, vect_inter);
      BonAjoute(-deltat_incre, vect_inter, dq_1);
      Resout_masse(residu_q2, vect_inter);
      BonAjoute(-deltat_incre, vect_inter, dq_2);
      // The solves change the blocked rows too, so the imposed changes are put back before the
      // next pass reads dq_1 and dq_2.
      impose_q();
      break;
    case PHASE_FIN_DE_PAS:
      BonCombine(1., q_n, 1., dq_2, 0., dq_2, X_tdt);
      // Same formula as at a time point with phi = (0, 1). The result is the velocity the next
      // step starts from, through p_2.
      BonCombine(-3. * unSurDeltat_incre, dq_1, unSurDeltat_incre, dq_2, 0., dq_2, vitesse_tdt);
      impose();
      aux_noeuds();
      break;
    case PHASE_ACCELERATION_FIN_DE_PAS:
      // vglob_total must have had the imposed inertia removed and the conditions applied by
      // CalEquilibre; positions and velocities, gathered above from the nodes, are those of the
      // end of the step.
      Resout_masse(vglob_total, acceleration_tdt);
      impose();
      aux_noeuds();
      break;
    default: break;
  }
}

// ------------------------------------------------------------------ energy balance

void AlgoBonelli::CalEnergieAffichageBonelli(const double& coef, int incre)
{
  // Below this increment number the energies, the momentum sum and the powers are left as they
  // were.
  if (incre < pa.NbIncrCalEnergie())
    return;
  if (vect_inter.Taille() != vitesse_tdt.Taille())
    vect_inter.Change_taille(vitesse_tdt.Taille());
  vect_inter.Zero();
  mat_masse_sauve->Prod_vec_mat(vitesse_tdt, vect_inter);
  // Kinetic energy is half of v.Mv, with the mass free of conditions so that driven nodes count
  // too.
  E_cin_tdt = (0.5 / coef) * (vitesse_tdt * vect_inter);
  q_mov_tdt = vect_inter.Somme();
  // Work over the step, from the force integrals of the last correction pass weighted by the
  // velocities at its two ends. It must run before vitesse_t takes the new velocity. Internal
  // forces enter the equations with a plus sign, so their work is subtracted to give stored
  // energy.
  E_int_tdt = E_int_t - (Fint_phi1 * vitesse_t + Fint_phi2 * vitesse_tdt);
  E_ext_tdt = E_ext_t + (Fext_phi1 * vitesse_t + Fext_phi2 * vitesse_tdt);
  // Zero when energy is conserved: a kinetic energy going from 2 to 5 with 1 stored inside and 4
  // supplied by the loads gives 5 - 2 + 1 - 4 = 0.
  E_bilan = E_cin_tdt - E_cin_0 + E_int_tdt - E_ext_tdt;
  vect_inter.Zero();
  mat_masse_sauve->Prod_vec_mat(acceleration_tdt, vect_inter);
  P_acc_tdt = (1. / coef) * (vitesse_tdt * vect_inter);
  BonCombine(phi_pt(2), vitesse_tdt, phi_pt(1), V_n_plus, 0., V_n_plus, vect_inter);
  P_int_tdt = vect_inter * F_int_tdt;
  P_ext_tdt = vect_inter * F_ext_tdt;
  bilan_P_tdt = P_acc_tdt - P_int_tdt - P_ext_tdt;
  if (pa.Vrai_commande_sortie(incre, tempsDerniereSauvegarde) && pa.AfficheIncrEnergie())
    std::cout << "\n energies: cin= " << E_cin_tdt << " int= " << E_int_tdt << " ext= " << E_ext_tdt
              << " bilan= " << E_bilan << " qmv= " << q_mov_tdt << "\n puissances: acc= " << P_acc_tdt
              << " int= " << P_int_tdt << " ext= " << P_ext_tdt << " bilan= " << bilan_P_tdt;
}

// ------------------------------------------------------------------ set-up

void AlgoBonelli::InitAlgorithme(ParaGlob* paraGlob, LesMaillages* lesMail_, LesReferences* lesRef_,
                                 LesCourbes1D* lesCourbes1D_, LesFonctions_nD* lesFonctionsnD_,
                                 VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock,
                                 Charge* charge_, LesCondLim* lesCondLim_, LesContacts* lesContacts_,
                                 Resultats* resultats)
{
  tempsInitialisation.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_explicite_bonelli);
  // neither contact nor linear conditions enter this scheme
  KV_VERIF(pa.ContactType() == 0 && !lesCondLim_->ExisteCondiLimite(),
           "\n *** erreur: l'algorithme de dynamique explicite de Bonelli (dynamique_explicite_bonelli) ne prend"
               << " en compte ni le contact (CONTACT_TYPE doit etre 0) ni les conditions lineaires "
               << "\n revoir la mise en donnees !! \n AlgoBonelli::InitAlgorithme(..");
  // nor numerical damping: its balance has no damping force
  KV_VERIF(pa.Amort_visco_artificielle() == 0,
           "\n *** erreur: l'algorithme de dynamique explicite de Bonelli (dynamique_explicite_bonelli) ne prend"
               << " pas en compte l'amortissement numerique (AMORTISSEMENT_VISCOSITE_ARTIFICIELLE "
               << pa.Amort_visco_artificielle() << " , seule la valeur 0 est possible) "
               << pa.Lieu_amort_visco_artificielle() << "\n AlgoBonelli::InitAlgorithme(..");
  // The time element gives the shape functions and weights of each time point, so it has to exist
  // before the first step.
  if (seg_temps == nullptr)
    Nouveau_segment();
  Active_positions(lesMail_);
  // The phases and the list of blocked unknowns reach the managers through these members, so they
  // must be set before Indices_bloques is called.
  lesMail = lesMail_;
  lesRef = lesRef_;
  lesCourbes1D = lesCourbes1D_;
  lesFonctionsnD = lesFonctionsnD_;
  charge = charge_;
  lesCondLim = lesCondLim_;
  lesContacts = lesContacts_;
  Debut_chargement(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge, tab_ddl_XVG);
  avec_remontee = Prepare_remontees(lesMail, lesRef, divStock, charge, lesCondLim, lesContacts, resultats);
  Gestion_pas_de_temps(lesMail, 1);
  // Velocities and accelerations become unknowns of the nodes before the assembly cases for X, V
  // and GAMMA are built on them.
  lesMail->Plus_Les_ddl_Vitesse(HSLIBRE);
  lesMail->Plus_Les_ddl_Acceleration(HSLIBRE);
  cas_combi_ddl = 1;
  Conditions_initiales(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesCondLim, cas_combi_ddl);

  const int n = Cases_assemblage_XVG(lesMail, lesCondLim, Ass_X, Ass_V, Ass_G, tab_nb_assemb, "AlgoBonelli");
  const Nb_assemb casX = tab_nb_assemb(1);
  const Nb_assemb casG = tab_nb_assemb(3);
  cas_tab_indice = 1;
  // Needs the assembly cases and cas_tab_indice set just above, as the rows of the list depend on
  // them.
  Indices_bloques(charge->Temps_courant());

  // One size for all the global vectors: the combinations of the scheme run over raw pointers and
  // do not compare lengths.
  for (Vecteur* v : {&vglob_int, &vglob_ext, &vglob_total, &X_t, &X_tdt, &delta_X, &var_delta_X, &vitesse_t,
                     &V_n_plus, &vitesse_tdt, &acceleration_t, &acceleration_tdt, &F_int_t, &F_ext_t, &F_int_tdt,
                     &F_ext_tdt, &residu_global})
  {
    v->Change_taille(n);
    v->Zero();
  }
  if (lesMail->NbEsclave() != 0)
    vglob_contact.Change_taille(n);
  // Reset ahead of the restart, so that values it may read back are not erased.
  E_cin_tdt = E_int_t = E_int_tdt = E_ext_t = E_ext_tdt = E_bilan = 0.;
  icharge = 0;
  Frontieres_et_contact(lesMail, lesRef, lesContacts, lesFonctionsnD, *lesCondLim, true);
  bool X_forces_repris = false;
  if (Num_restart() != 0)
  {
    Lecture_increment_de_reprise(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                                 lesCondLim, lesContacts, resultats);
    icharge = Num_restart();
    Reprise_du_pas_de_temps();
    // the step read back is the step of the increments
    deltat = pa.Deltat();
    // Comes before case 2 of Gestion_pas_de_temps, which recomputes the derived values only if it
    // shortens the step.
    Valeurs_derivees();
    Gestion_pas_de_temps(lesMail, 2);
    Libere_apres_reprise(lesMail, lesRef, lesCondLim, *charge, cas_combi_ddl);
    // The list built before the reading belonged to the starting time; the blocked unknowns are
    // looked up again at the time just restored.
    Indices_bloques(charge->Temps_courant());
    for (const std::string& nom : Reprise_etats_pas_precedent())
      X_forces_repris = X_forces_repris || nom == "X_forces";
  }
  // When this algorithm runs under another one, opening the record is left to the master.
  if (ParaGlob::param->TypeCalcul_maitre() == dynamique_explicite_bonelli)
    Ouverture_base_info_en_ecriture(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock,
                                    charge, lesCondLim, lesContacts, resultats);
  {
    TypeQuelconque tq(XI_ITER_0, X1, Grandeur_coordonnee(Coordonnee(ParaGlob::Dimension())));
    lesMail->AjoutConteneurAuNoeud(tq);
  }
  Matrices_masse(n, mat_masse, mat_masse_sauve, lesMail, lesRef, casX, *Ass_X, lesContacts, lesCondLim, lesLoisDeComp,
                 divStock, lesFonctionsnD);
  Masse_avec_conditions(lesMail, lesRef, lesCondLim, *mat_masse, *mat_masse_sauve, vglob_total, casG, cas_combi_ddl,
                        true);
  type_incre = OrdreVisu::PREMIER_INCRE;
  for (Vecteur* v : {&q_n, &p_n, &dq_1, &dq_2, &p_2, &F_n, &Fext_phi1, &Fext_phi2, &Fint_phi1, &Fint_phi2, &residu_q2,
                     &residu_q1, &vect_inter, &vect_inter2, &second_membre_libre})
  {
    v->Change_taille(n);
    v->Zero();
  }
  phi_pt.Change_taille(2);
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, q_n, X1, casG);
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, vitesse_t, V1, casG);
  // The start momentum uses the mass without conditions, so the velocities of driven nodes
  // contribute to it.
  mat_masse_sauve->Prod_mat_vec(vitesse_t, p_n);
  // On a restart the velocities are no longer those of the beginning, so the reference energy is
  // not computed from them.
  if (Num_restart() == 0)
    E_cin_0 = 0.5 * (vitesse_t * p_n);  // reference of the balance: the kinetic energy at the start
  Fin_initialisation(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock, charge,
                     lesCondLim, lesContacts, resultats, true);
  // the elements' state at t that the record holds is that of the last force evaluation of
  // the step before
  if (X_forces_repris)
    Metrique_t_aux_positions(lesMail, casG, X_forces);
}

bool AlgoBonelli::Forces_au_temps_courant(LesMaillages* lesMail_, Charge* charge_, Vecteur& F, bool avec_contact)
{
  vglob_int.Zero();
  vglob_ext.Zero();
  if (avec_contact)
    vglob_contact.Zero();
  vglob_total.Zero();
  // On a failure here or in the internal forces, F keeps its former content; the caller has to
  // stop on false rather than use it.
  if (!charge_->ChargeSecondMembre_Ex_mecaSolid(*Ass_X, lesMail_, lesRef, vglob_ext, pa, lesCourbes1D,
                                                lesFonctionsnD))
  {
    Change_PhaseDeConvergence(-10);
    return false;
  }
  if (!Forces_internes_pas(lesMail_, *Ass_X, vglob_int))
    return false;
  F_int_tdt = vglob_int;
  if (avec_contact)
    vglob_ext += vglob_contact;
  F_ext_tdt = vglob_ext;
  vglob_total += vglob_ext;
  vglob_total += vglob_int;
  // A separate copy matters: CalEquilibre then removes the imposed inertia from vglob_total and
  // applies the conditions to it, while F_n must stay the plain sum of forces for the next
  // prediction.
  F = vglob_total;
  return true;
}

AlgoBonelli::Etats_pas AlgoBonelli::Etats_pas_precedent(bool a_ecrire)
{
  const int n = X_t.Taille();
  // For reading, the vector is sized first so that the record has somewhere to go; for writing, a
  // vector that does not yet match the number of unknowns is left out.
  if (!a_ecrire)
    X_forces.Change_taille(n);
  // nothing before the first step
  if (n == 0 || X_forces.Taille() != n)
    return {};
  return {{"X_forces", &X_forces}};
}

void AlgoBonelli::MiseAJourAlgo(ParaGlob* paraGlob, LesMaillages* lesMail_, LesReferences* lesRef_,
                                LesCourbes1D* lesCourbes1D_, LesFonctions_nD* lesFonctionsnD_,
                                VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock,
                                Charge* charge_, LesCondLim* lesCondLim_, LesContacts* lesContacts_,
                                Resultats* resultats)
{
  tempsMiseAjourAlgo.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_explicite_bonelli);
  // Other families may be active when control comes back here; the scheme works on positions,
  // velocities and accelerations together.
  lesMail_->Inactive_ddl();
  lesMail_->Active_un_type_ddl_particulier(X1);
  lesMail_->Active_un_type_ddl_particulier(V1);
  lesMail_->Active_un_type_ddl_particulier(GAMMA1);
  MiseAJourAlgoMere(paraGlob, lesMail_, lesRef_, lesCourbes1D_, lesFonctionsnD_, varExpor, lesLoisDeComp, divStock,
                    charge_, lesCondLim_, lesContacts_, resultats);
  // the blocked dofs again: in a combination, a condition another algorithm switched on is
  // no change of status for this one's steps, the list would keep it left out
  Indices_bloques(charge_->Temps_courant());
  tempsMiseAjourAlgo.Arret_du_comptage();
}

void AlgoBonelli::Prise_du_pas_en_vigueur(LesMaillages* lesMail_, bool)
{
  // An unchanged step keeps its derived values. A new one goes through Valeurs_derivees first,
  // then through the critical limit, which may shorten it once more.
  if (deltat == pa.Deltat())
    return;
  deltat = pa.Deltat();
  Valeurs_derivees();
  Gestion_pas_de_temps(lesMail_, 2);
}

// ------------------------------------------------------------------ steps

void AlgoBonelli::CalEquilibre(ParaGlob* paraGlob, LesMaillages* lesMail_, LesReferences* lesRef_,
                               LesCourbes1D* lesCourbes1D_, LesFonctions_nD* lesFonctionsnD_,
                               VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock,
                               Charge* charge_, LesCondLim* lesCondLim_, LesContacts* lesContacts_,
                               Resultats* resultats, Tableau<Fonction_nD*>* tb_combiner)
{
  tempsCalEquilibre.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_explicite_bonelli);
  Transfert_ParaGlob_COMPTEUR_ITERATION_ALGO_GLOBAL(1);
  const Nb_assemb casX = tab_nb_assemb(1);
  const Nb_assemb casG = tab_nb_assemb(3);
  OrdreVisu::EnumTypeIncre k_incre = OrdreVisu::PREMIER_INCRE;
  int validation = 1;
  int arret = 0;
  bool echec = false;
  int fin_chargement = 0;
  // Stands in for phi in the phases that do not read it.
  const Vecteur vide;
  std::cout << "\n a_a=" << a_a << " b_b= " << b_b;
  lesMail_->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, casG);
  lesMail_->Vect_loc_vers_glob(TEMPS_t, X1, vitesse_t, V1, casG);
  lesMail_->Vect_loc_vers_glob(TEMPS_t, X1, acceleration_t, GAMMA1, casG);
  // the state the call starts from, which another calculation of a combination may have left
  q_n = X_t;
  // Momentum is rebuilt from the velocities just gathered, so that q_n, p_n and the nodes describe
  // one and the same state.
  mat_masse_sauve->Prod_mat_vec(vitesse_t, p_n);
  // F_n may belong to positions left by an earlier call, so the first step evaluates the forces
  // again.
  F_fin_de_pas_valide = false;
  icharge++;
  const bool avec_contact = pa.ContactType() != 0;

  for (;;)
  {
    Traite_signal_en_attente();  // polling point of each step
    if (Fin_de_boucle(*charge_, icharge == 1, echec, fin_chargement))
      break;
    Passage_de_grandeurs_globales_vers_noeuds_pour_variables_globales(lesMail_, varExpor, casX, *lesRef_);
    if (varExpor != nullptr)
      varExpor->RenseigneVarUtilisateur(*lesMail_, *lesRef_);
    lesMail_->CalStatistique();
    lesMail_->MiseAjourNormaleAuxNoeuds_de_tdt_vers_T();
    Passage_aux_noeuds_F_int_t_et_F_ext_t(lesMail_);
    // The step is settled before t_fin is formed and before any advance, since the time points and
    // all coefficients of the step rest on it. The cut to the final time comes last.
    Gestion_pas_de_temps(lesMail_, 2);
    if (Pas_jusqu_au_temps_fin(deltat))
      Valeurs_derivees();
    const double t_n = ParaAlgoControle::Variables_de_temps().TempsCourant();
    const double t_fin = t_n + pa.Deltat();
    const bool sortie = Banniere_increment_atteint(*charge_);
    if (lesLoisDeComp != nullptr)
      lesLoisDeComp->MiseAJour_umat_nbincr(icharge);
    lesMail_->Force_Ddl_aux_noeuds_a_une_valeur(R_X1, 0., TEMPS_tdt, true);
    lesMail_->Force_Ddl_etendu_aux_noeuds_a_zero(Ddl_enum_etendu::Tab_FN_FT());

    // forces at t_n: those of the end of the step before, when this call computed it
    if (!F_fin_de_pas_valide)
    {
      // On success this also fills F_int_tdt and F_ext_tdt, which the work balance below takes.
      if (!Forces_au_temps_courant(lesMail_, charge_, F_n, avec_contact))
      {
        echec = true;
        break;
      }
      // a balance taken over from behind the state at t is brought up to it first
      Compte_travail_avant_l_etat_t(F_int_tdt, F_ext_tdt);
    }
    // From here until the end-of-step evaluation succeeds, F_n is not the force of the current end
    // state; an early exit leaves the flag down.
    F_fin_de_pas_valide = false;

    // prediction, with the imposed values of the end of the step
    charge_->Avance();
    // The load has been advanced by the whole step so that the imposed values are those of t + dt;
    // giving the advance back afterwards returns to t_n, from where the time points are reached.
    AvanceDDL_avec_CL(vide, PHASE_PREDICTION);
    charge_->Precedant(true);

    // correction passes
    for (int k = 1; k <= k_max && !echec; ++k)
    {
      // Each pass integrates afresh along the latest dq_1 and dq_2; the integrals of the last pass
      // survive for the energy balance.
      Fext_phi1.Zero();
      Fext_phi2.Zero();
      Fint_phi1.Zero();
      Fint_phi2.Zero();
      for (int j = 1; j <= nb_pt_int_t; ++j)
      {
        const Vecteur& phi = seg_temps->Phi(j);
        phi_pt = phi;
        const double phi1 = phi(1), phi2 = phi(2);
        // With t_n = 1, t_fin = 1.2 and the middle point phi = (0.5, 0.5), t_j is 1.1 and the step
        // installed is 0.1, so the advance lands on t_j.
        const double t_j = phi1 * t_n + phi2 * t_fin;
        Modif_transi_pas_de_temps(t_j - t_n);
        charge_->Avance();
        AvanceDDL_avec_CL(phi, PHASE_POINT_TEMPS);
        vglob_ext.Zero();
        if (!charge_->ChargeSecondMembre_Ex_mecaSolid(*Ass_X, lesMail_, lesRef_, vglob_ext, pa, lesCourbes1D_,
                                                      lesFonctionsnD_))
        {
          Change_PhaseDeConvergence(-10);
          echec = true;
        }
        else
        {
          F_ext_tdt = vglob_ext;
          if (avec_contact)
          {
            vglob_contact.Zero();
            vglob_ext += vglob_contact;
          }
          const double w_j = seg_temps->Wi(j);
          // deltat/2 maps the reference segment, of length 2, onto the step. For a constant force
          // of 10 and a step of 0.1, the weighted phi1 sum to 1 and the integral is 0.05 * 10 =
          // 0.5; the same holds for phi2.
          BonAjoute(deltatSurDeux_incre * phi1 * w_j, F_ext_tdt, Fext_phi1);
          BonAjoute(deltatSurDeux_incre * phi2 * w_j, F_ext_tdt, Fext_phi2);
          vglob_int.Zero();
          if (!Forces_internes_pas(lesMail_, *Ass_X, vglob_int))
          {
            echec = true;
            echec_second_membre = true;
            std::cout << "\n erreur dans le calcul du second membre ! ";
          }
          else
          {
            F_int_tdt = vglob_int;
            BonCombine(1., vglob_ext, 1., vglob_int, 0., vglob_int, vglob_total);
            BonAjoute(deltatSurDeux_incre * phi1 * w_j, F_int_tdt, Fint_phi1);
            BonAjoute(deltatSurDeux_incre * phi2 * w_j, F_int_tdt, Fint_phi2);
          }
        }
        // the time point's advance given back, its try too
        charge_->Precedant(true);
        if (echec)
        {
          // the whole step back in the time variables: time, increment and step agree
          Reinstalle_pas_increment();
          break;
        }
      }
      if (echec)
        break;
      // residuals, every product by the mass without the conditions
      // on the changes from q_n: positions far larger than the step's motion would leave
      // their round-off in the momentum
      mat_masse_sauve->Prod_mat_vec(dq_2, residu_q2);
      {
        // The equation for dq_2 uses the phi1 integrals, that for dq_1 the phi2 ones. With unit
        // mass, start velocity 1, constant force 10 and dt = 0.1, this residual vanishes at dq_2 =
        // 0.15: 1.5 - 0.5 - 1 = 0.
        double* r = residu_q2.Pointeur_vect();
        const double* f1 = Fint_phi1.Pointeur_vect();
        const double* e1 = Fext_phi1.Pointeur_vect();
        const double* p = p_n.Pointeur_vect();
        for (int i = 0, n = residu_q2.Taille(); i < n; ++i)
          r[i] = unSurDeltat_incre * r[i] - f1[i] - e1[i] - p[i];
      }
      mat_masse_sauve->Prod_mat_vec(dq_1, residu_q1);
      {
        // In the same example it vanishes at dq_1 = -0.01667: -0.1667 + 0.5 / 3 = 0. The end
        // velocity is then (0.15 + 0.05) / 0.1 = 2, the exact 1 + 10 * 0.1.
        double* r = residu_q1.Pointeur_vect();
        const double* f2 = Fint_phi2.Pointeur_vect();
        const double* e2 = Fext_phi2.Pointeur_vect();
        for (int i = 0, n = residu_q1.Taille(); i < n; ++i)
          r[i] = unSurDeltat_incre * r[i] + (f2[i] + e2[i]) / 3.;
      }
      // the imposed values of the end of the step, as for the prediction (the time is that
      // of the last time point)
      Reinstalle_pas_increment();
      // The last time point gave its advance back, so the load is at t_n again and one whole step
      // leads to t + dt.
      charge_->Avance();
      AvanceDDL_avec_CL(vide, PHASE_CORRECTION);
      charge_->Precedant(true);
    }
    if (echec)
      break;

    // end of the step: the whole step before its own advance
    Reinstalle_pas_increment();
    // This advance is not given back on the normal path: the forces, the reactions and the
    // validation below all take place at t + dt.
    charge_->Avance();
    AvanceDDL_avec_CL(vide, PHASE_FIN_DE_PAS);
    // In the constant-force example this gives (-0.05 + 0.15) / 0.1 = 1, the start velocity, hence
    // no jump; a difference from vitesse_t measures the jump at t_n.
    BonCombine(3. * unSurDeltat_incre, dq_1, unSurDeltat_incre, dq_2, 0., dq_2, V_n_plus);
    // the forces of t + dt, for its reactions and accelerations, and the next step's start;
    // the elements' state at t + dt is that of these positions
    if (!Forces_au_temps_courant(lesMail_, charge_, F_n, avec_contact))
    {
      echec = true;
      break;
    }
    F_fin_de_pas_valide = true;
    X_forces = X_tdt;

    // reactions; the accelerations' right-hand side without the imposed unknowns' inertia
    Inertie_imposee(*mat_masse_sauve, liste_ddl_bloques, acceleration_tdt, vglob_total);
    lesCondLim_->InitSauve(casG);
    // Reactions are taken from the forces while the blocked rows still hold them, that is before
    // the imposed values replace those rows.
    Reactions_avant_changement_repere(vglob_total, lesMail_, lesRef_, lesCondLim_, lesContacts_, casG, cas_combi_ddl);
    lesCondLim_->ImposeConLimtdt(lesMail_, lesRef_, vglob_total, casG, cas_combi_ddl, vglob_stat);
    maxReaction = lesCondLim_->MaxEffort(inReaction, casG);
    if (sortie && inReaction > 0)
      InfoIncrementReac(lesMail_, inReaction, maxReaction, casG);
    // Comes after the conditions have been put into vglob_total, which is the right-hand side of
    // this solve.
    AvanceDDL_avec_CL(vide, PHASE_ACCELERATION_FIN_DE_PAS);
    double max_delta_X = 0., max_var_delta_X = 0.;
    // The increments compare the new positions with X_t, so this has to precede the validation
    // that overwrites X_t.
    Cal_Transfert_delta_et_var_X(max_delta_X, max_var_delta_X);
    maxDeltaDdl = delta_X.Max_val_abs(inSol);
    if (sortie && ParaGlob::NiveauImpression() > 1 && inSol > 0)
      InfoIncrementDdl(lesMail_, inSol, maxDeltaDdl, casG);
    mat_masse_sauve->Prod_mat_vec(vitesse_tdt, p_2);
    p_n = p_2;
    // On the blocked rows dq_2 was set as the imposed position less q_n, so the sum gives the
    // imposed position there as well.
    q_n += dq_2;
    CalEnergieAffichageBonelli(1.0, icharge);

    Lecture_drapeaux_combiner(tb_combiner, validation, arret);
    // An unvalidated step leaves the state at t as it was, so its end forces may not serve as the
    // start forces of the next one.
    F_fin_de_pas_valide = validation != 0;
    if (validation != 0)
    {
      // the forces of the state committed go to the nodes before the nodes keep their copy
      TdtversT();
      Passage_aux_noeuds_F_int_t_et_F_ext_t(lesMail_);
      lesMail_->TdtversT();
      // The global vectors follow the nodes, so that the next step's differences start from the
      // committed state.
      X_t = X_tdt;
      vitesse_t = vitesse_tdt;
      acceleration_t = acceleration_tdt;
      lesCondLim_->Validation_blocage(lesRef_, charge_->Temps_courant());
      Sortie_increment_converge(paraGlob, lesMail_, lesRef_, lesCourbes1D_, lesFonctionsnD_, lesLoisDeComp, divStock,
                                charge_, lesCondLim_, lesContacts_, resultats, k_incre);
    }
    Remontees_increment(avec_remontee, lesMail_, k_incre, tab_ddl_XVG);
    if (validation != 0)
    {
      // The number goes up for validated steps alone; an unvalidated one is computed again under
      // the same number.
      icharge++;
      Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
    }
    if (arret != 0)
      break;
  }
  // Reached from each exit of the loop, failure included; echec and the last validation flag tell
  // the closing step how the run ended.
  Fin_des_increments(*charge_, fin_chargement, echec, validation != 0);
  tempsCalEquilibre.Arret_du_comptage();
}

void AlgoBonelli::FinCalcul(ParaGlob* paraGlob, LesMaillages* lesMail_, LesReferences* lesRef_,
                            LesCourbes1D* lesCourbes1D_, LesFonctions_nD* lesFonctionsnD_, VariablesExporter*,
                            LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock, Charge* charge_,
                            LesCondLim* lesCondLim_, LesContacts* lesContacts_, Resultats* resultats)
{
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_explicite_bonelli);
  Sortie_dernier_increment(paraGlob, lesMail_, lesRef_, lesCourbes1D_, lesFonctionsnD_, lesLoisDeComp, divStock,
                           charge_, lesCondLim_, lesContacts_, resultats, type_incre);
}
