// Runge-Kutta dynamics: right-hand side of the first-order system, time step, set-up,
// increments and end.

#include <cmath>
#include <iostream>

#include "Resolin/Mat_abstraite.h"
#include "algorithms/explicit/AlgoriRungeKutta.h"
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
#include "user_variables/VariablesExporter.h"

namespace
{
// Components 1..N of a (N = b's size) into b, or b into them.
void RkPremiereMoitie(const Vecteur& a, Vecteur& b, double coef)
{
  const double* pa = a.Pointeur_vect();
  double* pb = b.Pointeur_vect();
  for (int i = 0, n = b.Taille(); i < n; ++i)
    pb[i] = coef * pa[i];
}
void RkSecondeMoitie(const Vecteur& a, Vecteur& b, double coef)
{
  const int n = b.Taille();
  const double* pa = a.Pointeur_vect() + n;
  double* pb = b.Pointeur_vect();
  for (int i = 0; i < n; ++i)
    pb[i] = coef * pa[i];
}
// y = (u, coef v), y of twice the size of u.
void RkAssemble(const Vecteur& u, const Vecteur& v, double coef, Vecteur& y)
{
  const int n = u.Taille();
  double* py = y.Pointeur_vect();
  const double* pu = u.Pointeur_vect();
  const double* pv = v.Pointeur_vect();
  for (int i = 0; i < n; ++i)
  {
    py[i] = pu[i];
    py[n + i] = coef * pv[i];
  }
}
}  // namespace

// ------------------------------------------------------------------ time step

void AlgoriRungeKutta::Modif_transi_pas_de_temps(const double& dt)
{
  // an inner time of the increment, whose own step alone DELTAtMINI and DELTAtMAXI bound
  pa.Modif_Deltat_interne(dt);
  unSurDeltat = 1. / dt;
  deltatSurDeux = dt / 2.;
  deltat2 = dt * dt;
}

bool AlgoriRungeKutta::Gestion_pas_de_temps(bool recharger, LesMaillages* lesMail_, int cas, int nb_step)
{
  bool modifie = recharger;
  if (recharger)
    deltat = pa.Deltat();
  const bool bavard = ParaGlob::NiveauImpression() > 0;
  const double d_0 = deltat;
  pas_sous_mini = 0.;
  // step into the control parameters; code 1 clamps, -1 stops with its message: at the
  // start, the run; in the course of the calculation, the loop, which says non abouti
  // (pas_sous_mini, the step kept at d_0)
  auto installe = [&](const char* message_moins, const char* message_autre) {
    const int code = pa.Modif_Deltat(deltat);
    if (code == 0)
      return;
    if (code == 1)
    {
      pa.Modif_Detat_dans_borne(deltat);
      modifie = true;
      if (cas == 1 && bavard)
        std::cout << "\n >>>> rectification du pas de temps " << d_0 << " dans les bornes : nouvel increment:"
                  << deltat;
      return;
    }
    if (code == -1)
    {
      std::cout << message_moins << pa.Deltatmini() << " (pas demande : " << deltat << ")";
      if (cas == 2)
      {
        pas_sous_mini = deltat;
        deltat = d_0;
        modifie = false;
        return;
      }
    }
    else
      std::cout << message_autre << " pa.Modif_Deltat(delta_t)= " << code << std::endl;
    Sortie(1);
  };
  // the critical step (smallest edge over wave speed) only when a rule uses it
  const bool critique = pa.Limit_temps_stable() || pa.DeltatOuDeltatmaxDependantTempsCritique();
  if (cas == 1)
  {
    const double dt_c = critique ? lesMail_->Longueur_arrete_mini_sur_c(TEMPS_0) : ConstMath::tresgrand;
    if (critique)
      modifie = pa.Modif_Deltat_DeltatMaxi(dt_c, dt_c) || modifie;
    deltat = pa.Deltat();
    if (pa.Limit_temps_stable() && deltat > dt_c)
    {
      if (bavard)
        std::cout << "\n ** ATTENTION ** , l'increment de temps propose : " << deltat
                  << ", ne satisfait pas la condition de Courant (C-F-L), "
                  << "\n on le regle donc pour que cette condition soit satisfaite: nouvel increment: " << dt_c;
      deltat = dt_c;
      if (deltat != d_0)
        modifie = true;
      installe("\n initialisation du pas de temps avec la condition de Courant impossible, le nouveau pas"
               "\n de temps calcule est plus petit que le pas de temps mini limite: ",
               "\n erreur7 !! cas non pris en compte : AlgoriRungeKutta::Gestion_pas_de_temps( ");
    }
    else
      installe("\n initialisation du pas de temps impossible, le nouveau pas"
               "\n de temps calcule est plus petit que le pas de temps mini limite: ",
               "\n erreur !! cas non pris en compte : AlgoriRungeKutta::Gestion_pas_de_temps( ");
  }
  else if (cas == 2)
  {
    const double dt_c = critique ? lesMail_->Longueur_arrete_mini_sur_c(TEMPS_t) : ConstMath::tresgrand;
    const char* const moins = "\n **** modification du pas de temps  impossible,"
                              " le nouveau pas de temps calcule est plus petit que le pas de temps mini limite: ";
    if (critique && pa.Modif_Deltat_DeltatMaxi(dt_c, dt_c))
    {
      deltat = pa.Deltat();
      modifie = true;
    }
    if (pa.Limit_temps_stable() && deltat > dt_c)
    {
      const double c = pa.Coefficient_pas_critique_deltat();
      deltat = (c <= 1.) ? c * dt_c : dt_c;
      installe(moins, "\n erreur2 !! cas non pris en compte : AlgoriRungeKutta::Gestion_pas_de_temps( ");
      modifie = pas_sous_mini == 0.;
    }
    else
      installe(moins, "\n erreur6 !! cas non pris en compte : AlgoriRungeKutta::Gestion_pas_de_temps( ");
    if (pilotage_un_step && nb_step >= 0 && pas_sous_mini == 0.)
    {
      // without a step taken, or after a failure, no growth: d_0, halved after a failure
      double d = d_0;
      if (echec_integration)
        d = 0.5 * d_0;
      else if (nb_step > 0)
      {
        const double tol = erreurAbsolue + erreurRelative * echelle_etat;
        d = d_0 / nb_step;
        if (estime_erreur < 0.9 * tol && nb_step == 1)
          d *= std::fabs(tol / (ConstMath::trespetit + estime_erreur));
      }
      if (!std::isfinite(d))
        d = d_0;
      // the stable step bounds the piloted one as it bounds DELTAt
      if (pa.Limit_temps_stable() && d > dt_c)
      {
        const double c = pa.Coefficient_pas_critique_deltat();
        d = (c <= 1.) ? c * dt_c : dt_c;
      }
      deltat = d;
      // a step grown past DELTAtMAXI is brought back to it
      installe(moins, "\n erreur2 !! cas non pris en compte : AlgoriRungeKutta::Gestion_pas_de_temps( ");
      modifie = (deltat != d_0);
    }
    if (bavard && modifie && deltat != d_0)
      std::cout << "\n --->>>> modif increment de temps de " << d_0 << "  a " << deltat;
  }
  else
  {
    std::cout << "\nErreur4 : valeur incorrecte du cas = " << cas << "\n"
              << "AlgoriRungeKutta::Gestion_pas_de_temps(... \n";
    Sortie(1);
  }
  if (cas == 1 || modifie)
  {
    unSurDeltat = 1. / deltat;
    deltatSurDeux = deltat / 2.;
  }
  return modifie;
}

// ------------------------------------------------------------------ right-hand side

void AlgoriRungeKutta::Verif_integrite_Solution(const double&, const Vecteur&, int& erreur)
{
  erreur = 0;
}

void AlgoriRungeKutta::Indices_bloques(double temps)
{
  Indices_XVG_bloques(lesMail, lesRef, lesCondLim, tab_nb_assemb, temps, cas_tab_indice, liste_ddl_bloques,
                      {&X_bloque, &V_bloque, &G_bloque});
}

void AlgoriRungeKutta::Positions_imposees_fin()
{
  const Nb_assemb& casG = Ass_G->Nb_cas_assemb();
  X_bloque_fin.Change_taille(0);
  if (liste_ddl_bloques.empty())
    return;
  Modif_transi_pas_de_temps(deltat);
  charge->Avance();
  bool change = false;
  lesCondLim->MiseAJour_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                            charge->Temps_courant(), lesCourbes1D, lesFonctionsnD, charge->MultCharge(), change,
                            cas_combi_ddl, NU_DDL);
  // a set of imposed unknowns that changes over the increment: each stage's own difference
  if (!change)
  {
    X_bloque_fin.Change_taille(X_bloque.Taille());
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, casG);
    int k = 1;
    for (const LesCondLim::Gene_asso& g : liste_ddl_bloques)
      X_bloque_fin(k++) = X_tdt(g.pointe(1));
  }
  charge->Precedant(true);
}

Vecteur& AlgoriRungeKutta::Dyna_point(const double& t, const Vecteur& y, Vecteur& yp, int& erreur)
{
  inReaction = 0;
  erreur = 0;
  const Nb_assemb& casG = Ass_G->Nb_cas_assemb();
  const double t_c = ParaAlgoControle::Variables_de_temps().TempsCourant();
  // at the start of the increment itself (the first derivative of a calculation) the
  // loads and the imposed values are those of t: no step is installed
  const bool au_debut = (t == t_c);
  if (!au_debut)
  {
    Modif_transi_pas_de_temps(t - t_c);
    charge->Avance();
  }
  vglob_int.Zero();
  vglob_ext.Zero();
  vglob_total.Zero();
  if (pa.ContactType() != 0)
    vglob_contact.Zero();
  lesMail->Force_Ddl_aux_noeuds_a_une_valeur(R_X1, 0., TEMPS_tdt, true);
  lesMail->Force_Ddl_etendu_aux_noeuds_a_zero(Ddl_enum_etendu::Tab_FN_FT());
  bool change = false;
  if (!au_debut)
    lesCondLim->MiseAJour_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                            charge->Temps_courant(), lesCourbes1D, lesFonctionsnD, charge->MultCharge(), change,
                            cas_combi_ddl, NU_DDL);
  if (!au_debut && Masse_apres_reprise())
    change = true;
  if (change)
  {
    Indices_bloques(charge->Temps_courant());
    Masse_avec_conditions(lesMail, lesRef, lesCondLim, *mat_masse, *mat_masse_sauve, vglob_total, casG, cas_combi_ddl,
                          true);
  }
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, casG);
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, vitesse_t, V1, casG);
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, acceleration_t, GAMMA1, casG);
  lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, casG);
  lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
  lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casG);
  // imposed values: unSurDeltat and deltat2 of the transitional step, deltat of the increment
  int k = 1;
  for (const LesCondLim::Gene_asso& g : liste_ddl_bloques)
  {
    const int ix = g.pointe(1), iv = g.pointe(2), ig = g.pointe(3);
    if (au_debut)
    {
      X_bloque(k) = X_t(ix);
      V_bloque(k) = vitesse_t(iv);
      G_bloque(k) = acceleration_t(ig);
      ++k;
      continue;
    }
    switch (PremierDdlFamille(g.enu))
    {
      case X1:
        X_bloque(k) = X_tdt(ix);
        V_bloque(k) = (X_tdt(ix) - X_t(ix)) * unSurDeltat;
        // the acceleration over the increment: from its end's mean velocity and that of the
        // step before
        if (X_bloque_fin.Taille() == X_bloque.Taille())
          G_bloque(k) = ((X_bloque_fin(k) - X_t(ix)) / deltat - vitesse_t(iv)) / deltat;
        else
          G_bloque(k) = (V_bloque(k) - vitesse_t(iv)) * unSurDeltat;
        break;
      case V1:
        V_bloque(k) = vitesse_tdt(iv);
        G_bloque(k) = (vitesse_tdt(iv) - vitesse_t(iv)) * unSurDeltat;
        X_bloque(k) = X_t(ix) + vitesse_tdt(iv) * deltat;
        break;
      case GAMMA1:
        G_bloque(k) = acceleration_tdt(ig);
        Mouvement_accelere(X_t(ix), vitesse_t(iv), acceleration_t(ig), G_bloque(k), t - t_c, X_bloque(k),
                           V_bloque(k));
        break;
      default: break;
    }
    ++k;
  }
  RkPremiereMoitie(y, X_tdt, 1.);
  RkSecondeMoitie(y, vitesse_tdt, 1. / deltat_ref);
  k = 1;
  for (const LesCondLim::Gene_asso& g : liste_ddl_bloques)
  {
    X_tdt(g.pointe(1)) = X_bloque(k);
    vitesse_tdt(g.pointe(2)) = V_bloque(k);
    acceleration_tdt(g.pointe(3)) = G_bloque(k);
    ++k;
  }
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_tdt, X1, casG);
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casG);

  if (!charge->ChargeSecondMembre_Ex_mecaSolid(*Ass_X, lesMail, lesRef, vglob_ext, pa, lesCourbes1D,
                                               lesFonctionsnD))
    Change_PhaseDeConvergence(-10);
  if (!SecondMembreEnerg(lesMail, *Ass_X, vglob_int))
  {
    erreur = 1;
    if (!au_debut)
      charge->Precedant(true);
    return yp;
  }
  F_int_tdt = vglob_int;
  if (pa.ContactType() != 0)
    vglob_ext += vglob_contact;
  F_ext_tdt = vglob_ext;
  vglob_total += vglob_ext;
  vglob_total += vglob_int;
  if (pa.Amort_visco_artificielle() != 0)
  {
    Retire_forces_visqueuses(*mat_masse_sauve, mat_visqueuse, forces_visqueuses, vglob_total);
  }
  // reactions of the held degrees of freedom from the total force, as the other explicit
  // schemes: the last evaluation of a step accepted is that of the state reached
  Inertie_imposee(*mat_masse_sauve, liste_ddl_bloques, acceleration_tdt, vglob_total);
  lesCondLim->InitSauve(casG);
  lesCondLim->ReacAvantCHrepere(vglob_total, lesMail, lesRef, casG, cas_combi_ddl);
  lesCondLim->ImposeConLimtdt(lesMail, lesRef, vglob_total, casG, cas_combi_ddl, vglob_stat);
  maxReaction = lesCondLim->MaxEffort(inReaction, casG);
  tempsResolSystemLineaire.Mise_en_route_du_comptage();
  residu_global = vglob_total;
  mat_masse->Simple_Resol_systID_2(vglob_total, acceleration_tdt, pa.Tolerance(), pa.Nb_iter_nondirecte(),
                                   pa.Nb_vect_restart());
  tempsResolSystemLineaire.Arret_du_comptage();
  Accelerations_imposees(liste_ddl_bloques, acceleration_tdt);
  // back to the start of the increment; the try is given back, only the loop's own counts
  if (!au_debut)
    charge->Precedant(true);
  RkAssemble(vitesse_tdt, acceleration_tdt, deltat_ref, yp);
  return yp;
}

// ------------------------------------------------------------------ set-up

void AlgoriRungeKutta::InitAlgorithme(ParaGlob* paraGlob, LesMaillages* lesMail_, LesReferences* lesRef_,
                                      LesCourbes1D* lesCourbes1D_, LesFonctions_nD* lesFonctionsnD_,
                                      VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                      DiversStockage* divStock, Charge* charge_, LesCondLim* lesCondLim_,
                                      LesContacts* lesContacts_, Resultats* resultats)
{
  tempsInitialisation.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_Runge_Kutta);
  // neither contact nor linear conditions enter the right-hand side of this scheme
  KV_VERIF(pa.ContactType() == 0 && !lesCondLim_->ExisteCondiLimite(),
           "\n *** erreur: l'algorithme de dynamique Runge Kutta (dynamique_Runge_Kutta) ne prend en compte"
               << " ni le contact (CONTACT_TYPE doit etre 0) ni les conditions lineaires "
               << "\n revoir la mise en donnees !! \n AlgoriRungeKutta::InitAlgorithme(..");
  Active_positions(lesMail_);
  lesMail = lesMail_;
  lesRef = lesRef_;
  lesCourbes1D = lesCourbes1D_;
  lesFonctionsnD = lesFonctionsnD_;
  charge = charge_;
  lesCondLim = lesCondLim_;
  lesContacts = lesContacts_;
  Debut_chargement(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge, tab_ddl_XVG);
  avec_remontee = Prepare_remontees(lesMail, lesRef, divStock, charge, lesCondLim, lesContacts, resultats);
  Gestion_pas_de_temps(true, lesMail, 1, 1);
  deltat_ref = deltat;
  lesMail->Plus_Les_ddl_Vitesse(HSLIBRE);
  lesMail->Plus_Les_ddl_Acceleration(HSLIBRE);
  cas_combi_ddl = 1;
  Conditions_initiales(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesCondLim, cas_combi_ddl);

  const int N = Cases_assemblage_XVG(lesMail, lesCondLim, Ass_X, Ass_V, Ass_G, tab_nb_assemb, "AlgoriRungeKutta");
  const Nb_assemb casX = tab_nb_assemb(1);
  const Nb_assemb casG = tab_nb_assemb(3);
  cas_tab_indice = 1;
  Indices_bloques(charge->Temps_courant());

  for (Vecteur* v : {&vglob_int, &vglob_ext, &vglob_total, &X_t, &X_tdt, &delta_X, &var_delta_X, &vitesse_t,
                     &vitesse_tdt, &acceleration_t, &acceleration_tdt, &F_int_t, &F_ext_t, &F_int_tdt, &F_ext_tdt,
                     &residu_global})
  {
    v->Change_taille(N);
    v->Zero();
  }
  if (lesMail->NbEsclave() != 0)
    vglob_contact.Change_taille(N);
  E_cin_tdt = E_int_t = E_int_tdt = E_ext_t = E_ext_tdt = E_bilan = 0.;
  icharge = 0;
  Frontieres_et_contact(lesMail, lesRef, lesContacts, lesFonctionsnD, *lesCondLim, true);
  restart_recent = false;
  if (Num_restart() != 0)
  {
    Lecture_increment_de_reprise(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                                 lesCondLim, lesContacts, resultats);
    icharge = Num_restart();
    // the pilot goes on from the last increment only with the step of the record
    if (!Reprise_du_pas_de_temps())
    {
      nb_step_dernier = 0;
      echec_integration = false;
    }
    Gestion_pas_de_temps(true, lesMail, 2, -1);
    deltat_ref = deltat;
    restart_recent = true;
    derivee_a_refaire = !record_de_ce_type;
    Libere_apres_reprise(lesMail, lesRef, lesCondLim, *charge, cas_combi_ddl);
    Indices_bloques(charge->Temps_courant());
  }
  if (ParaGlob::param->TypeCalcul_maitre() == dynamique_Runge_Kutta)
    Ouverture_base_info_en_ecriture(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock,
                                    charge, lesCondLim, lesContacts, resultats);
  {
    TypeQuelconque tq(XI_ITER_0, X1, Grandeur_coordonnee(Coordonnee(ParaGlob::Dimension())));
    lesMail->AjoutConteneurAuNoeud(tq);
  }
  Matrices_masse(N, mat_masse, mat_masse_sauve, lesMail, lesRef, casX, *Ass_X, lesContacts, lesCondLim, lesLoisDeComp,
                 divStock, lesFonctionsnD);
  Viscosite_numerique(N, *mat_masse, mat_visqueuse, &forces_visqueuses);
  Masse_avec_conditions(lesMail, lesRef, lesCondLim, *mat_masse, *mat_masse_sauve, vglob_total, casG, cas_combi_ddl,
                        true);
  type_incre = OrdreVisu::PREMIER_INCRE;
  estime_erreur_direct.Change_taille(N);
  for (Vecteur* v : {&val_initiale, &der_initiale, &val_finale, &der_finale})
    v->Change_taille(2 * N);
  if (Num_restart() == 0)
  {
    // reference of the balance: the kinetic energy at the start of the calculation
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, vitesse_t, V1, casG);
    mat_masse_sauve->Prod_vec_mat(vitesse_t, vglob_int);
    E_cin_0 = 0.5 * (vitesse_t * vglob_int);
    vglob_int.Zero();
  }
  Fin_initialisation(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock, charge,
                     lesCondLim, lesContacts, resultats, true);
}

void AlgoriRungeKutta::MiseAJourAlgo(ParaGlob* paraGlob, LesMaillages* lesMail_, LesReferences* lesRef_,
                                     LesCourbes1D* lesCourbes1D_, LesFonctions_nD* lesFonctionsnD_,
                                     VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                     DiversStockage* divStock, Charge* charge_, LesCondLim* lesCondLim_,
                                     LesContacts* lesContacts_, Resultats* resultats)
{
  tempsMiseAjourAlgo.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_Runge_Kutta);
  deltat_ref = deltat;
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

// ------------------------------------------------------------------ increments

void AlgoriRungeKutta::CalEquilibre(ParaGlob* paraGlob, LesMaillages* lesMail_, LesReferences* lesRef_,
                                    LesCourbes1D* lesCourbes1D_, LesFonctions_nD* lesFonctionsnD_,
                                    VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                    DiversStockage* divStock, Charge* charge_, LesCondLim* lesCondLim_,
                                    LesContacts* lesContacts_, Resultats* resultats,
                                    Tableau<Fonction_nD*>* tb_combiner)
{
  tempsCalEquilibre.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_Runge_Kutta);
  const Nb_assemb casX = tab_nb_assemb(1);
  const Nb_assemb casG = tab_nb_assemb(3);
  OrdreVisu::EnumTypeIncre k_incre = OrdreVisu::PREMIER_INCRE;
  int validation = 1;
  if ((icharge == 0 || derivee_a_refaire) && Conditions_en_acceleration(*lesCondLim_))
  {
    // the driven accelerations of the state the integrator starts from: their conditions' at t
    Modif_transi_pas_de_temps(deltat);
    charge_->Avance();
    bool change = false;
    lesCondLim_->MiseAJour_tdt(pa.Multiplicateur(), lesMail_, charge_->Increment_de_Temps(), lesRef_,
                               charge_->Temps_courant(), lesCourbes1D_, lesFonctionsnD_, charge_->MultCharge(), change,
                               cas_combi_ddl, NU_DDL);
    if (change)
    {
      Indices_bloques(charge_->Temps_courant());
      Masse_avec_conditions(lesMail_, lesRef_, lesCondLim_, *mat_masse, *mat_masse_sauve, vglob_total, casG,
                            cas_combi_ddl, true);
    }
    Accelerations_imposees_debut_du_pas(liste_ddl_bloques, lesMail_, lesRef_, lesCourbes1D_, lesFonctionsnD_,
                                        charge_, lesCondLim_);
    charge_->Precedant(true);
  }
  lesMail_->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, casG);
  lesMail_->Vect_loc_vers_glob(TEMPS_t, X1, vitesse_t, V1, casG);
  lesMail_->Vect_loc_vers_glob(TEMPS_t, X1, acceleration_t, GAMMA1, casG);
  RkAssemble(X_t, vitesse_t, deltat_ref, val_initiale);
  RkAssemble(vitesse_t, acceleration_t, deltat_ref, der_initiale);
  if (icharge == 0)
  {
    // the integrator starts from f(t0, y0): the accelerations of the initial state
    int erreur = 0;
    Dyna_point(ParaAlgoControle::Variables_de_temps().TempsCourant(), val_initiale, der_initiale, erreur);
    // its forces are those at t of the first increment: its work is the trapezoid of the
    // loads of t0 and t0 + dt
    F_int_t = F_int_tdt;
    F_ext_t = F_ext_tdt;
  }
  else if (derivee_a_refaire)
  {
    // from the state at t, as the calculation alone would start from it; the forces at t
    // whose work the first step counts stay those taken over
    int erreur = 0;
    Dyna_point(ParaAlgoControle::Variables_de_temps().TempsCourant(), val_initiale, der_initiale, erreur);
    KV_VERIF(erreur == 0, "\n *** Runge-Kutta : les forces de l'etat repris au temps "
                              << ParaAlgoControle::Variables_de_temps().TempsCourant() << " n'ont pu etre calculees ");
  }
  derivee_a_refaire = false;
  icharge++;
  // the inner steps of the last increment pilot the step: none taken yet, the first
  // increment keeps its step (no growth on an error of 0); after a restart, those of the
  // increment read; at a later call of a combined calculation, those of its last increment
  int nb_step = nb_step_dernier;
  bool arret = false;
  bool echec = false;
  int fin_chargement = 0;
  const int N = X_t.Taille();

  for (;;)
  {
    Traite_signal_en_attente();  // polling point of each increment
    if (Fin_de_boucle(*charge_, icharge == 1, arret, fin_chargement))
      break;
    lesMail_->MiseAjourNormaleAuxNoeuds_de_tdt_vers_T();
    Passage_aux_noeuds_F_int_t_et_F_ext_t(lesMail_);
    Passage_de_grandeurs_globales_vers_noeuds_pour_variables_globales(lesMail_, varExpor, casX, *lesRef_);
    if (varExpor != nullptr)
      varExpor->RenseigneVarUtilisateur(*lesMail_, *lesRef_);
    lesMail_->CalStatistique();
    Gestion_pas_de_temps(true, lesMail_, 2, echec_integration ? 0 : nb_step);
    if (pas_sous_mini > 0.)
    {
      // the state of t stays the one reached
      Signale_calcul_non_abouti(ARRET_PAS_MINIMAL, charge_->Temps_courant(), false);
      break;
    }
    Pas_jusqu_au_temps_fin(deltat);
    const double t0 = ParaAlgoControle::Variables_de_temps().TempsCourant();
    const double tf = t0 + pa.Deltat();
    if (deltat != deltat_ref)
    {
      const double r = deltat / deltat_ref;
      for (int i = N + 1; i <= 2 * N; ++i)
      {
        val_initiale(i) *= r;
        der_initiale(i) *= r;
      }
      deltat_ref = deltat;
    }
    const bool sortie = Banniere_increment_atteint(*charge_);
    if (lesLoisDeComp != nullptr)
      lesLoisDeComp->MiseAJour_umat_nbincr(icharge);
    Positions_imposees_fin();
    estime_erreur = 0.;
    double dernierTemps = 0., dernierdeltat = 0.;
    int nombreAppel = 0;
    const int retour = alg_edp.Pilotage_kutta(cas_kutta, *this, &AlgoriRungeKutta::Dyna_point,
                                              &AlgoriRungeKutta::Verif_integrite_Solution, val_initiale,
                                              der_initiale, t0, tf, erreurAbsolue, erreurRelative, val_finale,
                                              der_finale, dernierTemps, dernierdeltat, nombreAppel, nb_step,
                                              estime_erreur);
    if (nb_step >= 2 && ParaGlob::NiveauImpression() >= 6)
      std::cout << "\n runge kutta : nb-step =  " << nb_step;
    if (sortie && inReaction > 0)
      InfoIncrementReac(lesMail_, inReaction, maxReaction, casG);
    echec_integration = (retour != 2);
    if (echec_integration)
    {
      const double h = tf - t0;
      switch (cas_kutta)
      {
        case 3:
          alg_edp.Runge_Kutta_step23(*this, &AlgoriRungeKutta::Dyna_point, &AlgoriRungeKutta::Verif_integrite_Solution,
                                     val_initiale, der_initiale, t0, h, val_finale, estime_erreur_direct);
          break;
        case 4:
          alg_edp.Runge_Kutta_step34(*this, &AlgoriRungeKutta::Dyna_point, &AlgoriRungeKutta::Verif_integrite_Solution,
                                     val_initiale, der_initiale, t0, h, val_finale, estime_erreur_direct);
          break;
        case 5:
          alg_edp.Runge_Kutta_step45(*this, &AlgoriRungeKutta::Dyna_point, &AlgoriRungeKutta::Verif_integrite_Solution,
                                     val_initiale, der_initiale, t0, h, val_finale, estime_erreur_direct);
          break;
        default:
          std::cout << "\n erreur , cas Runge kutta non prevu ! "
                    << "\n AlgoriRungeKutta::Calcul_Equilibre (..";
          Sortie(1);
      }
      if (ParaGlob::NiveauImpression() > 2)
        std::cout << "\n probleme dans la resolution de l'equation constitutive avec Runge Kutta"
                  << " indication de retour = " << retour
                  << "appel direct de kutta-> erreur estimee= " << estime_erreur_direct(1)
                  << "\n AlgoriRungeKutta::Calcul_Equilibre (...";
      // the step over the whole increment stands for it only within the tolerance
      double rapport = 0.;
      for (int i = 1; i <= val_finale.Taille() && i <= estime_erreur_direct.Taille(); ++i)
        rapport = std::max(rapport, std::fabs(estime_erreur_direct(i)) /
                                        (erreurAbsolue + erreurRelative * std::fabs(val_finale(i))));
      if (!(rapport <= 1.))
      {
        std::cout << "\n *** Runge-Kutta : l'increment " << icharge << " (de t= " << t0 << " a t= " << tf
                  << ") n'est pas integre dans sa tolerance :";
        alg_edp.Affiche_Explication_erreur_RG(retour);
        std::cout << "\n     et un seul pas sur l'increment donne une erreur de " << rapport
                  << " fois la tolerance (algoErrAbs_ " << erreurAbsolue << ", algoErrRel_ " << erreurRelative
                  << ") : reduire DELTAt, ou augmenter nbMaxiCall_ (" << nbMaxiAppel << ")" << std::endl;
        // the state of t stays the one reached
        lesMail_->TversTdt();
        Modif_transi_pas_de_temps(deltat);
        echec = true;
        break;
      }
      // the derivative of the state reached, so that velocities, accelerations and the
      // next start belong to it
      int erreur = 0;
      Dyna_point(tf, val_finale, der_finale, erreur);
    }
    nb_step_dernier = nb_step;
    echelle_etat = val_finale.Max_val_abs();
    // the whole step before the increment's own advance (the step itself, not tf - t0,
    // which differs from it by a rounding of t0: the step stays what a restart reads)
    Modif_transi_pas_de_temps(deltat);
    charge_->Avance();
    RkPremiereMoitie(val_finale, X_tdt, 1.);
    RkPremiereMoitie(der_finale, vitesse_tdt, 1.);
    RkSecondeMoitie(der_finale, acceleration_tdt, 1. / deltat_ref);
    // the imposed unknowns as imposed at the time reached, where the last derivative took
    // them (the integration of their imposed velocities parts from their imposed positions)
    {
      int k = 1;
      for (const LesCondLim::Gene_asso& g : liste_ddl_bloques)
      {
        X_tdt(g.pointe(1)) = X_bloque(k);
        vitesse_tdt(g.pointe(2)) = V_bloque(k);
        acceleration_tdt(g.pointe(3)) = G_bloque(k);
        ++k;
      }
    }
    lesMail_->Vect_glob_vers_local(TEMPS_tdt, X1, X_tdt, X1, casG);
    lesMail_->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
    lesMail_->Vect_glob_vers_local(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casG);
    double max_delta_X = 0., max_var_delta_X = 0.;
    Cal_Transfert_delta_et_var_X(max_delta_X, max_var_delta_X);
    CalEnergieAffichage(1.0, vitesse_tdt, *mat_masse_sauve, delta_X, icharge, restart_recent, acceleration_tdt,
                        forces_visqueuses);
    const int relax = AmortissementCinetique(delta_X, 1.0, X_tdt, *mat_masse_sauve, icharge, vitesse_tdt);
    if (std::abs(relax) == 1)
      lesMail_->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casG);
    Pilotage_fin_relaxation_et_ou_residu(relax, 0, icharge, false, arret);
    // the next start from the values the nodes hold (as after a restart)
    RkAssemble(X_tdt, vitesse_tdt, deltat_ref, val_initiale);
    RkAssemble(vitesse_tdt, acceleration_tdt, deltat_ref, der_initiale);
    // a combined calculation asks to leave after the increment, validated or not
    int sortie_boucle = 0;
    Lecture_drapeaux_combiner(tb_combiner, validation, sortie_boucle);
    if (validation != 0)
    {
      // the forces of the state committed go to the nodes before the nodes keep their copy
      TdtversT();
      Passage_aux_noeuds_F_int_t_et_F_ext_t(lesMail_);
      lesMail_->TdtversT();
      lesCondLim_->Validation_blocage(lesRef_, charge_->Temps_courant());
      Remontees_increment(avec_remontee, lesMail_, k_incre, tab_ddl_XVG);
      Sortie_increment_converge(paraGlob, lesMail_, lesRef_, lesCourbes1D_, lesFonctionsnD_, lesLoisDeComp, divStock,
                                charge_, lesCondLim_, lesContacts_, resultats, k_incre);
      restart_recent = false;
      icharge++;
      Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
    }
    if (sortie_boucle != 0)
      break;
  }
  Fin_des_increments(*charge_, fin_chargement, echec, validation != 0);
  tempsCalEquilibre.Arret_du_comptage();
}

void AlgoriRungeKutta::FinCalcul(ParaGlob* paraGlob, LesMaillages* lesMail_, LesReferences* lesRef_,
                                 LesCourbes1D* lesCourbes1D_, LesFonctions_nD* lesFonctionsnD_, VariablesExporter*,
                                 LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock, Charge* charge_,
                                 LesCondLim* lesCondLim_, LesContacts* lesContacts_, Resultats* resultats)
{
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_Runge_Kutta);
  Sortie_dernier_increment(paraGlob, lesMail_, lesRef_, lesCourbes1D_, lesFonctionsnD_, lesLoisDeComp, divStock,
                           charge_, lesCondLim_, lesContacts_, resultats, type_incre);
}
