// Newmark calculation: set-up, time steps, Newton iterations on the accelerations, end.

#include <algorithm>
#include <cmath>
#include <limits>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Resolin/Mat_abstraite.h"
#include "algorithms/dynamic/AlgoriNewmark.h"
#include "algorithms/static/AlgoriNonDyna.h"
#include "assembly/Assemblage.h"
#include "conditions/Charge.h"
#include "conditions/LesCondLim.h"
#include "contact/ElContact.h"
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
#include "nodes/Noeud.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/TypeQuelconque.h"
#include "user_variables/VariablesExporter.h"

// ------------------------------------------------------------------ set-up

void AlgoriNewmark::Apres_renumerotation(bool renum, LesMaillages* lesMail, LesReferences* lesRef,
                                         LesCondLim* lesCondLim, double temps)
{
  if (renum)
    Ordre_des_positions_aux_vitesses(lesMail);
  lesMail->Active_un_type_ddl_particulier(V1);
  lesMail->Active_un_type_ddl_particulier(GAMMA1);
  mato = tab_mato(1);
  if (renum)
    Indices_imposes(lesMail, lesRef, lesCondLim, temps);
}

bool AlgoriNewmark::Renumerote_sans_contact(LesContacts* lesContacts, bool premier_calcul, LesMaillages* lesMail,
                                            bool& cl_change, LesCondLim* lesCondLim, LesReferences* lesRef,
                                            int niveau_substitution, double temps)
{
  ParaAlgoControle* actifs = ParaGlob::param->ParaAlgoControleActifs();
  if ((actifs != nullptr ? actifs : &pa)->Optimisation_pointeur_assemblage() == 0 || (!premier_calcul && !cl_change))
    return false;
  const std::vector<int> anciennes = Positions_des_noeuds(lesMail);
  // the system holds the positions alone
  Hors_vitesses_accelerations(lesMail);
  const Nb_assemb casX = t_assemb(1);
  const bool renum = Gestion_stockage_et_renumerotation_sans_contact(lesContacts, premier_calcul, lesMail, cl_change,
                                                                     lesCondLim, lesRef, tab_mato, casX,
                                                                     niveau_substitution);
  Apres_renumerotation(renum, lesMail, lesRef, lesCondLim, temps);
  if (renum)
    Etats_dans_le_nouvel_ordre(lesMail, anciennes);
  return renum;
}

bool AlgoriNewmark::Renumerote_avec_contact(bool premier_calcul, LesMaillages* lesMail, bool& nouveau_contact,
                                            LesCondLim* lesCondLim, LesReferences* lesRef, LesContacts* lesContacts,
                                            double temps, bool* renumerote)
{
  const std::vector<int> anciennes = Positions_des_noeuds(lesMail);
  // as without contact: the positions alone make the system that is renumbered
  Hors_vitesses_accelerations(lesMail);
  bool renum = false;
  const bool stockage = Gestion_stockage_et_renumerotation_avec_contact(
      premier_calcul, lesMail, nouveau_contact, lesCondLim, lesRef, tab_mato, t_assemb(1), lesContacts, 0, &renum);
  Apres_renumerotation(renum, lesMail, lesRef, lesCondLim, temps);
  if (renum)
    Etats_dans_le_nouvel_ordre(lesMail, anciennes);
  if (renumerote != nullptr) *renumerote = renum;
  return stockage;
}

std::vector<int> AlgoriNewmark::Positions_des_noeuds(LesMaillages* lesMail) const
{
  const int cas = t_assemb(1).n;
  std::vector<int> p;
  for (int m = 1; m <= lesMail->NbMaillage(); ++m)
    for (int k = 1; k <= lesMail->Nombre_noeud(m); ++k)
    {
      const Noeud& noe = lesMail->Noeud_LesMaille(m, k);
      for (int c = 0; c < 3; ++c)
      {
        const Enum_ddl e = Enum_ddl(X1 + c);
        p.push_back(noe.Existe_ici(e) ? noe.Pointeur_assemblage(e, cas) : -1);
      }
    }
  return p;
}

void AlgoriNewmark::Etats_dans_le_nouvel_ordre(LesMaillages* lesMail, const std::vector<int>& anciennes)
{
  const std::vector<int> nouvelles = Positions_des_noeuds(lesMail);
  if (nouvelles == anciennes)
    return;
  // the positions, velocities and accelerations are read again from the nodes; these live
  // only in the global vectors
  std::vector<Vecteur*> etats{&F_int_t, &F_ext_t, &accelerations_equilibre_t};
  for (const auto& e : Etats_pas_precedent(true))
    etats.push_back(e.second);
  for (Vecteur* v : etats)
  {
    const Vecteur ancien(*v);
    v->Zero();
    for (std::size_t i = 0; i < nouvelles.size() && i < anciennes.size(); ++i)
    {
      const int a = anciennes[i], n = nouvelles[i];
      if (a > 0 && n > 0 && a <= ancien.Taille() && n <= v->Taille())
        (*v)(n) = ancien(a);
    }
  }
}

void AlgoriNewmark::Hors_vitesses_accelerations(LesMaillages* lesMail)
{
  lesMail->Inactive_un_type_ddl_particulier(V1);
  lesMail->Inactive_un_type_ddl_particulier(GAMMA1);
  // each component too: a restart in axisymmetry frees the third ones, which the
  // families leave
  for (Enum_ddl e : {V1, V2, V3, GAMMA1, GAMMA2, GAMMA3})
    lesMail->Inactive_un_ddl_particulier(e);
}

void AlgoriNewmark::Ordre_des_positions_aux_vitesses(LesMaillages* lesMail)
{
  // the nodes in the new order of the positions; velocities and accelerations follow it
  const Nb_assemb casX = t_assemb(1);
  std::vector<Noeud*> liste;
  for (int m = 1; m <= lesMail->NbMaillage(); ++m)
    for (int k = 1; k <= lesMail->Nombre_noeud(m); ++k)
      liste.push_back(&lesMail->Noeud_LesMaille(m, k));
  std::stable_sort(liste.begin(), liste.end(),
                   [&casX](const Noeud* a, const Noeud* b) { return a->PosiAssemb(casX.n) < b->PosiAssemb(casX.n); });
  Tableau<Noeud*> ordre(static_cast<int>(liste.size()));
  for (int k = 1; k <= ordre.Taille(); ++k)
    ordre(k) = liste[static_cast<std::size_t>(k - 1)];
  lesMail->Inactive_un_type_ddl_particulier(X1);
  for (int c = 2; c <= 3; ++c)
  {
    lesMail->Active_un_type_ddl_particulier(ddl_XVG(c));
    lesMail->MiseAJourPointeurAssemblage_interne(t_assemb(c), ordre, true);
    lesMail->Inactive_un_type_ddl_particulier(ddl_XVG(c));
  }
  lesMail->Active_un_type_ddl_particulier(X1);
}

void AlgoriNewmark::Indices_imposes(LesMaillages* lesMail, LesReferences* lesRef, LesCondLim* lesCondLim,
                                    double temps)
{
  li_gene_asso = lesCondLim->Tableau_indice(lesMail, t_assemb, lesRef, temps, 1);
  const int n = static_cast<int>(li_gene_asso.size());
  X_impose.Change_taille(n);
  V_impose.Change_taille(n);
  G_impose.Change_taille(n);
}

void AlgoriNewmark::Masse_a_nouveau(LesMaillages* lesMail, DiversStockage* divStock, LesReferences* lesRef,
                                    LesCondLim* lesCondLim, LesFonctions_nD* lesFonctionsnD, bool affiche)
{
  // the storage follows the order of the unknowns (a renumbered band may be wider); the
  // widths recorded for the stiffness stay as they are
  const Nb_assemb casX = t_assemb(1);
  const bool enregistre = tab_para_stockage.Taille() >= casX.n;
  const ParaStockage largeurs = enregistre ? tab_para_stockage(casX.n) : ParaStockage();
  mat_masse = Choix_matrice_masse(mat_masse->Nb_ligne(), mat_masse, lesMail, lesRef, casX, nullptr, lesCondLim);
  if (enregistre)
    tab_para_stockage(casX.n) = largeurs;
  Cal_matrice_masse(lesMail, *assemblage_X, *mat_masse, divStock, lesRef, X1, lesFonctionsnD);
  *mat_masse *= a0 * F_amort;
  if (affiche)
  {
    std::cout << "\n change pointeur assemblage -> matrice masse coefficientee mise a jour : ";
    mat_masse->MinMaxMoy(true);
  }
}

void AlgoriNewmark::InitAlgorithme(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                   LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                   VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                   DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                   LesContacts* lesContacts, Resultats* resultats)
{
  tempsInitialisation.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_implicite);
  KV_VERIF(lesMail->NbEsclave() == 0 || lesContacts != nullptr,
           "\n *** erreur: maillages esclaves sans gestionnaire de contact \n AlgoriNewmark::InitAlgorithme(..");
  Positions_et_chargement_initiaux(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge);
  ddl_XVG(1) = X1;
  ddl_XVG(2) = V1;
  ddl_XVG(3) = GAMMA1;
  avec_remont = InitRemont(lesMail, lesRef, divStock, charge, lesCondLim, lesContacts, resultats);
  if (avec_remont)
  {
    lesMail->Inactive_ddl();
    lesMail->Active_un_type_ddl_particulier(X1);
  }
  lesMail->Plus_Les_ddl_Vitesse(HSLIBRE);
  lesMail->Plus_Les_ddl_Acceleration(HSLIBRE);
  Gestion_pas_de_temps(lesMail, 1);
  // without DELTAtMAXI the step control may cut the step asked for (a number or a part of
  // the critical step), never exceed it
  if (pa.Deltatmaxi_lu())
    pas_maxi_pilote = -1.;
  else
    pas_maxi_pilote = std::max(pa.Deltatmini(), std::min(pa.Deltat(), pa.Deltatmaxi()));
  lesMail->Init_bulk_viscosity(pa.BulkViscosity(), pa.CoefsBulk());
  lesMail->ZeroDdl(true, true);
  if (ParaGlob::NiveauImpression() > 2)
    lesMail->AffichageNoeudNonReferencer();
  lesCondLim->Initial(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, true, 1);

  // three assembly cases over the same nodes in the same order
  if (assemblage_X == nullptr)
    assemblage_X = new Assemblage(lesMail->InitNouveauCasAssemblage(1));
  const Nb_assemb casX = assemblage_X->Nb_cas_assemb();
  lesMail->MiseAJourPointeurAssemblage(casX);
  const int nbddl = lesMail->NbTotalDdlActifs(X1);
  if (assemblage_V == nullptr)
    assemblage_V = new Assemblage(lesMail->InitNouveauCasAssemblage(1));
  lesMail->Inactive_un_type_ddl_particulier(X1);
  lesMail->Active_un_type_ddl_particulier(V1);
  lesMail->MiseAJourPointeurAssemblage(assemblage_V->Nb_cas_assemb());
  if (assemblage_G == nullptr)
    assemblage_G = new Assemblage(lesMail->InitNouveauCasAssemblage(1));
  assemblage_principal = assemblage_X;
  lesMail->Inactive_un_type_ddl_particulier(V1);
  lesMail->Active_un_type_ddl_particulier(GAMMA1);
  lesMail->MiseAJourPointeurAssemblage(assemblage_G->Nb_cas_assemb());
  lesMail->Active_un_type_ddl_particulier(X1);
  lesMail->Active_un_type_ddl_particulier(V1);
  lesCondLim->InitNombreCasAssemblage(lesMail->Nb_total_en_cours_de_cas_Assemblage());
  t_assemb(1) = casX;
  t_assemb(2) = assemblage_V->Nb_cas_assemb();
  t_assemb(3) = assemblage_G->Nb_cas_assemb();
  // the acceleration correction is added through the acceleration case: same numbering
  KV_VERIF(lesMail->NbTotalDdlActifs(V1) == nbddl && lesMail->NbTotalDdlActifs(GAMMA1) == nbddl,
           "\n *** erreur: les cas d'assemblage des positions, vitesses et accelerations n'ont pas le meme nombre"
               << " de ddl \n AlgoriNewmark::InitAlgorithme(..");
  Indices_imposes(lesMail, lesRef, lesCondLim, charge->Temps_courant());

  // matrices and vectors
  for (int i = 1; i <= tab_mato.Taille(); ++i) delete tab_mato(i);
  tab_mato = Tableau<Mat_abstraite*>(1, nullptr);
  Choix_matriciel(nbddl, tab_mato, lesMail, lesRef, casX, lesCondLim, nullptr);
  mato = tab_mato(1);
  mato->Change_Choix_resolution(pa.Type_resolution(), pa.Type_preconditionnement());
  VerifSingulariteRaideurMeca(nbddl, *lesMail);
  for (Vecteur* v : {&vglobin, &vglobex, &vglobaal, &X_t, &X_tdt, &vitesse_t, &vitesse_tdt, &acceleration_t,
                     &acceleration_tdt, &delta_X, &var_delta_X, &vect_inertie, &F_int_t, &F_ext_t, &F_int_tdt,
                     &F_ext_tdt, &residu_global, &residu_avant_hht, &residu_hht_t, &residu_reactions,
                     &forces_inertie})
  {
    v->Change_taille(nbddl);
    v->Zero();
  }
  if (lesMail->NbEsclave() != 0)
    residu_contact.Change_taille(nbddl);
  if (pa.Amort_visco_artificielle() != 0)
  {
    vect_amorti.Change_taille(nbddl);
    if (Arret_A_Equilibre_Statique() != 0)
    {
      if (vglob_stat == nullptr)
        vglob_stat = new Vecteur(nbddl);
      else
        vglob_stat->Change_taille(nbddl);
    }
  }
  E_cin_tdt = E_int_t = E_ext_t = E_bilan = E_int_tdt = E_ext_tdt = 0.;
  fonct_assemblage = pa.Symetrie_matrice() ? &Assemblage::AssembMatSym : &Assemblage::AssembMatnonSym;
  if (pa.Line_search())
    for (Vecteur** v : {&ls_delta, &ls_residu, &ls_travail1, &ls_travail2})
    {
      delete *v;
      *v = new Vecteur(nbddl);
    }
  icharge = 0;
  hht_t_valide = false;
  hht_t_garde = false;
  lesMail->CreeElemFront();
  lesMail->InitNormaleAuxNoeuds();
  {
    // the order of the unknowns is chosen before the first increment, contact or not: the
    // contact elements then take their places in it
    bool changement = false;
    Renumerote_sans_contact(lesContacts, true, lesMail, changement, lesCondLim, lesRef, 0, charge->Temps_courant());
  }
  if (lesMail->NbEsclave() != 0)
  {
    lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_t);
    lesContacts->Init_contact(*lesMail, *lesRef, lesFonctionsnD);
    lesContacts->Refuse_esclaves_tenus(*lesCondLim);
    lesContacts->Verification();
    bool nouveau_contact = lesContacts->DefElemCont(0.);
    Renumerote_avec_contact(true, lesMail, nouveau_contact, lesCondLim, lesRef, lesContacts, charge->Temps_courant());
  }
  brestart = false;
  if (Num_restart() != 0)
  {
    Lecture_increment_de_reprise(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                                 lesCondLim, lesContacts, resultats);
    Reprise_du_pas_de_temps();
    icharge = Num_restart();
    Gestion_pas_de_temps(lesMail, 2);
    brestart = true;
    Ddl_liberes_apres_lecture(lesMail, 1);
    lesCondLim->Validation_blocage(lesRef, charge->Temps_courant());
    Indices_imposes(lesMail, lesRef, lesCondLim, charge->Temps_courant());
    {
      bool changement = false;
      Renumerote_sans_contact(lesContacts, true, lesMail, changement, lesCondLim, lesRef, 0, charge->Temps_courant());
    }
    if (lesMail->NbEsclave() != 0)
    {
      lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_t);
      // the elements read hold the state the increment kept, followed already on its
      // balanced positions: following them again would move their points by a rounding
      // that the uninterrupted run does not make
      bool nouveau_contact = false;
      Renumerote_avec_contact(true, lesMail, nouveau_contact, lesCondLim, lesRef, lesContacts,
                              charge->Temps_courant());
    }
    mato = tab_mato(1);
    // the weighted forces and the contact forces of the step read, in the numbering now in force
    // the R(t) read is that of the step the record closed, the forces of the contacts it
    // released included: a call that starts at its time weighs it, restarted alone or as a
    // part of a combined calculation, as the next call of the run would
    accelerations_ecrites_lues = false;
    bool equilibre_lu = false;
    for (const std::string& nom : Reprise_etats_pas_precedent())
      if (nom == "accelerations_ecrites")
        accelerations_ecrites_lues = true;
      else if (nom == "gamma_t" && hht() != 0.)
        equilibre_lu = true;
      else if (nom == "residu_hht_t")
      {
        // weighted by the alpha of the run that wrote it: by this one's now
        if (hht_du_residu_lu != 0. && hht_du_residu_lu != hht())
          residu_hht_t *= hht() / hht_du_residu_lu;
        hht_t_valide = true;
        hht_t_garde = true;
        temps_hht_t = charge->Temps_courant();
      }
    // older records, and those of another scheme: followed again from the next step
    if (!equilibre_lu)
      accelerations_equilibre_t.Change_taille(0);
  }
  Verif_maillage_contact(*lesMail, lesContacts);
  if (ParaGlob::param->TypeCalcul_maitre() == dynamique_implicite)
    Ouverture_base_info_en_ecriture(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock,
                                    charge, lesCondLim, lesContacts, resultats);
  {
    TypeQuelconque tq(Xi_iter_0_aux_noeuds());
    lesMail->AjoutConteneurAuNoeud(tq);
  }
  mat_masse = Choix_matrice_masse(nbddl, mat_masse, lesMail, lesRef, casX, lesContacts, lesCondLim);
  Cal_matrice_masse(lesMail, *assemblage_X, *mat_masse, divStock, lesRef, X1, lesFonctionsnD);
  *mat_masse *= a0 * F_amort;
  if (ParaGlob::NiveauImpression() > 3)
  {
    std::cout << "\n init: matrice masse coefficientee initiale : ";
    mat_masse->MinMaxMoy(true);
  }
  type_incre = OrdreVisu::PREMIER_INCRE;
  Fin_initialisation(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock, charge,
                     lesCondLim, lesContacts, resultats, true);
}

void AlgoriNewmark::MiseAJourAlgo(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                  LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                  VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                  DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                  LesContacts* lesContacts, Resultats* resultats)
{
  tempsMiseAjourAlgo.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_implicite);
  lesMail->Inactive_ddl();
  lesMail->Active_un_type_ddl_particulier(X1);
  lesMail->Active_un_type_ddl_particulier(V1);
  lesMail->Active_un_type_ddl_particulier(GAMMA1);
  MiseAJourAlgoMere(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                    charge, lesCondLim, lesContacts, resultats);
  // the imposed dofs again: in a combination, a condition another algorithm switched on is
  // no change of status for this one's steps, the list would keep it left out
  Indices_imposes(lesMail, lesRef, lesCondLim, charge->Temps_courant());
  tempsMiseAjourAlgo.Arret_du_comptage();
}

void AlgoriNewmark::Prise_du_pas_en_vigueur(LesMaillages* lesMail, bool nouveau_deltat)
{
  // a DELTAt given as a part of the critical step, a number read or not, is that part of it
  const bool autre_coef = pa.Coefficient_pas_critique_deltat() != coef_pas_demande ||
                          pa.TypeDFC_pas_critique_deltat() != dfc_pas_demande;
  const bool nouveau = nouveau_deltat || autre_coef;
  if (autre_coef && !nouveau_deltat)
    nombre_de_bonnes_convergences = nombre_de_mauvaises_convergences = phase_de_convergence = 0;
  if (nouveau && pa.DeltatOuDeltatmaxDependantTempsCritique())
    Pas_demande_du_pas_critique(lesMail);
  // the step control grows the step back towards the step asked for, never beyond it
  if (nouveau && pas_maxi_pilote > 0.)
    pas_maxi_pilote = std::max(pa.Deltatmini(), std::min(pa.Deltat(), pa.Deltatmaxi()));
  if (deltat == pa.Deltat())
    return;
  // the mass matrix holds the coefficient of the step
  const double coef_avant = a0 * F_amort;
  const double pas_avant = deltat;
  Gestion_pas_de_temps(lesMail, 2);
  if (std::fabs(deltat - pas_avant) > 1e-9 * pas_avant)
    std::cout << "\n --->>>> pilotage : increment de temps modifie de " << pas_avant << " a " << deltat << std::flush;
  if (mat_masse != nullptr)
    *mat_masse *= (a0 * F_amort) / coef_avant;
}

// ------------------------------------------------------------------ time steps

void AlgoriNewmark::CalEquilibre(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                 LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                 VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock,
                                 Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts,
                                 Resultats* resultats, Tableau<Fonction_nD*>* tb_combiner)
{
  tempsCalEquilibre.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_implicite);
  {
    double dt = pa.Deltat();
    pa.Modif_Detat_dans_borne(dt);
  }
  const bool bavard = ParaGlob::NiveauImpression() > 3;
  if (bavard)
    std::cout << "\n matrice masse coefficientee initiale : ";
  if (bavard || avec_pilote_masse_scaling)
    rapport_masse = mat_masse->MinMaxMoy(bavard);
  const Nb_assemb casX = t_assemb(1);
  const Nb_assemb casG = t_assemb(3);
  const bool avec_contact = pa.ContactType() != 0;
  bool premier_calcul = true;
  // combiner calls it once per increment: from its second call on, the contacts of the
  // step before are followed, as in a run alone, rather than searched again from nothing
  // (its first call sets up the storage of its matrices with them)
  const bool contacts_suivis = tb_combiner != nullptr && deja_appele_par_combiner;
  if (tb_combiner != nullptr)
    deja_appele_par_combiner = true;
  // each call starts unweighted, unless it goes on from a state read with its HHT forces or
  // from the increment it validated last (a combined calculation's next call): R(t) as that
  // step left it, the forces of the contacts it released included, which the state at t
  // computed again would not hold
  const bool suite_du_pas_valide = hht_t_garde && charge->Temps_courant() == temps_hht_t;
  if ((!brestart || !Reprise_dans_la_boucle()) && !suite_du_pas_valide)
    hht_t_valide = false;
  hht_t_garde = false;
  bool a_refaire = true;
  bool increment_en_echec = false;  // the last increment tried did not converge
  int etat_contact = 0;
  // the pass to come redoes the increment for nodes taken again: one more try, counted as it starts
  bool passe_comptee = false;
  int nb_nouvelles_recherches = 0;  // searches for new contacts after the first, in the step
  int validation = 1;
  int sortie = 0;
  bool arret_pilotage = false;
  bool essai_en_cours = false;  // the time is that of a step not yet converged
  int fin_chargement = 0;       // answer of Charge::Fin that ended the loop
  bool depart_a_l_etat_initial = icharge == 0 && !brestart && charge->Temps_courant() == 0.;
  Vecteur residu_depart;  // R of the initial state, for its accelerations
  // a state taken over whose accelerations of t are not in balance with it: those of its
  // balance, solved before the first step as for the initial state (the forces at t whose
  // work the step counts stay those taken over)
  bool equilibre_de_t = accelerations_a_equilibrer && !depart_a_l_etat_initial;
  accelerations_a_equilibrer = false;
  // reference of the balances: the kinetic energy of the initial state (mat_masse is a0 F M)
  if (depart_a_l_etat_initial && mat_masse != nullptr && vitesse_t.Taille() > 0)
  {
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, vitesse_t, V1, casX);
    E_cin_0 = 0.5 * mat_masse->vectT_mat_vec(vitesse_t, vitesse_t) / (a0 * F_amort);
  }
  icharge++;

  do
  {
    Traite_signal_en_attente();  // polling point of each step
    // a contact re-analysis redoes the step just converged: at the final time the end test
    // would stop the loop before that step is validated and saved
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
    bool cl_change = false;
    Transfert_ParaGlob_NORME_CONVERGENCE(ConstMath::grand);
    const bool sortie_increment = pa.Vrai_commande_sortie(icharge, tempsDerniereSauvegarde);
    lesMail->MiseAjourNormaleAuxNoeuds_de_tdt_vers_T();
    Passage_aux_noeuds_F_int_t_et_F_ext_t(lesMail);

    // a calculation that starts from the initial state starts from its balance: the loads
    // present at that time (TEMPS_MINI below it) accelerate it from the first step; the
    // unknowns held in that step are known once the time has moved on
    if (depart_a_l_etat_initial && etat_contact == 0)
    {
      KV_VERIF(Residu_etat_t(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge),
               "\n *** le residu de l'etat initial (temps " << charge->Temps_courant()
                   << ") n'a pu etre calcule ");
      residu_depart = residu_hht_t;
      // the forces of that state are those at t of the first step: its work is the trapezoid
      // of the loads of t = 0 and t = dt
      F_int_t = vglobin;
      F_ext_t = vglobex;
      Passage_aux_noeuds_F_int_t_et_F_ext_t(lesMail);
      if (hht() != 0.)
      {
        residu_hht_t *= hht();
        hht_t_valide = true;
      }
    }
    if (equilibre_de_t && etat_contact == 0)
    {
      // the internal forces first: the contact's penalty takes the elements' volumes of
      // that evaluation, at t (a record holds those of the positions its forces were at)
      forces_contact_t.Change_taille(0);
      KV_VERIF(Residu_etat_t(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge) &&
                   Forces_contact_etat_t(lesMail, lesContacts),
               "\n *** le residu de l'etat repris au temps " << charge->Temps_courant()
                   << " n'a pu etre calcule ");
      if (forces_contact_t.Taille() == residu_hht_t.Taille())
        residu_hht_t += forces_contact_t;
      residu_depart = residu_hht_t;
      if (hht() != 0.)
      {
        residu_hht_t *= hht();
        hht_t_valide = true;
      }
    }
    // the weighted balance of a step needs R(t): a calculation that starts here takes it
    // from its state at t, before the time moves on
    if (hht() != 0. && !hht_t_valide && etat_contact == 0)
    {
      KV_VERIF(Residu_hht_initial(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge),
               "\n *** le residu de l'etat au temps " << charge->Temps_courant()
                   << " (ponderation hht) n'a pu etre calcule ");
    }
    if (etat_contact == 0)
    {
      nb_nouvelles_recherches = 0;
      if (reprise_depuis_t)
      {
        // back to the start of the failed try, the step kept
        charge->Precedant(false);
        Change_PhaseDeConvergence(0);
      }
      const int phase_precedente = PhaseDeConvergence();
      Pilotage_du_temps(charge, arret_pilotage);
      essai_en_cours = true;
      if (arret_pilotage)
        break;
      // the clock has moved on by pa.Deltat(): the scheme's coefficients take that step
      if (!Pas_stable_apres_avance(lesMail, charge) && deltat == pa.Deltat())
      {
        if (avec_pilote_masse_scaling)
          rapport_masse = mat_masse->MinMaxMoy(false);
      }
      else
      {
        const double coef_avant = a0 * F_amort;
        const double pas_avant = deltat;
        Gestion_pas_de_temps(lesMail, 2);
        // (a change by a rounding only, as of a landing on the final time, is not printed)
        if (std::fabs(deltat - pas_avant) > 1e-9 * pas_avant)
          std::cout << "\n --->>>> pilotage : increment de temps modifie de " << pas_avant << " a " << deltat
                    << std::flush;
        *mat_masse *= (a0 * F_amort) / coef_avant;
        if (bavard)
          std::cout << "\n modif: matrice masse coefficientee : ";
        if (bavard || avec_pilote_masse_scaling)
          rapport_masse = mat_masse->MinMaxMoy(bavard);
      }
      if (sortie_increment)
        Banniere_increment_de_charge(*charge, ParaGlob::Variables_de_temps()->IncreTempsCourant(), false);
      if (avec_pilote_masse_scaling)
        Pilotage_masse_scaling(rapport_masse(3), rapport_raideur(3), phase_precedente);
      lesCondLim->MiseAJour_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                                charge->Temps_courant(), lesCourbes1D, lesFonctionsnD, charge->MultCharge(),
                                cl_change, 0, NU_DDL);
      if (cl_change)
        Indices_imposes(lesMail, lesRef, lesCondLim, charge->Temps_courant());
      if (depart_a_l_etat_initial || equilibre_de_t)
      {
        const bool de_l_etat_initial = depart_a_l_etat_initial;
        depart_a_l_etat_initial = equilibre_de_t = false;
        // the linear conditions of that step (their change of status is counted again by the
        // iterations, from the last validation)
        bool lineaires_changees = false;
        lesCondLim->MiseAJour_condilineaire_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                                                charge->Temps_courant(), lesCourbes1D, lesFonctionsnD,
                                                charge->MultCharge(), lineaires_changees, 0, NU_DDL);
        // a driven acceleration starts with its value at t
        if (!li_gene_asso.empty())
          Accelerations_imposees_de_t(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge, lesCondLim);
        // a driven position starts with the velocity and acceleration of its motion
        positions_second_pas.Change_taille(0);
        if (!li_gene_asso.empty() && de_l_etat_initial)
          Positions_imposees_second_pas(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge, lesCondLim);
        Acceleration_initiale(residu_depart, lesMail, lesRef, lesCondLim);
      }
      bool nouveau_stockage = false;
      if (avec_contact)
      {
        // after a restart the search goes on from the contacts read, over the distance of
        // the last step of the run it continues
        const bool premiere_recherche = premier_calcul && !(brestart && Reprise_dans_la_boucle()) && !contacts_suivis;
        double delta = (brestart && delta_X_max_repris >= 0.) ? delta_X_max_repris : delta_X.Max_val_abs();
        // read for the first try only: a try again of the same increment (after a failure
        // or for new contacts) looks over the change of the try before, as without restart
        delta_X_max_repris = -1.;
        // the conditions follow each slave node onto the faces within their boxes, which
        // this distance widens: at least over the motion the imposed positions give the step
        const int type_contact = pa.ContactType();
        if (type_contact == 1 || type_contact == 3 || type_contact == 4)
          delta = std::max(delta, lesMail->Max_var_dep_t_a_tdt());
        bool nouveau_contact = false;
        if (premiere_recherche)
          nouveau_contact = lesContacts->DefElemCont(delta);
        else
        {
          nouveau_contact = lesContacts->SuppressionDefinitiveElemInactif();
          if (!nouveau_contact)
            nouveau_contact = lesContacts->Nouveau(delta);
        }
        if (premiere_recherche || nouveau_contact)
        {
          nouveau_stockage = Renumerote_avec_contact(premiere_recherche, lesMail, nouveau_contact, lesCondLim, lesRef,
                                                     lesContacts, charge->Temps_courant());
        }
      }
      else
      {
        bool faux = false;
        nouveau_stockage = Renumerote_sans_contact(lesContacts, premier_calcul, lesMail, faux, lesCondLim, lesRef, 0,
                                                   charge->Temps_courant());
      }
      if (nouveau_stockage)
        Masse_a_nouveau(lesMail, divStock, lesRef, lesCondLim, lesFonctionsnD, bavard);
    }
    else
    {
      if (arret_pilotage)
        break;
      Banniere_increment_de_charge(*charge, ParaGlob::Variables_de_temps()->IncreTempsCourant(), true);
    }
    if (lesLoisDeComp != nullptr)
      lesLoisDeComp->MiseAJour_umat_nbincr(icharge);
    if (cl_change)
      Indices_imposes(lesMail, lesRef, lesCondLim, charge->Temps_courant());
    if (avec_contact)
    {
      Mise_a_jour_Choix_matriciel_contact(tab_mato, casX, lesContacts, 1, nullptr);
      mato = tab_mato(1);
    }
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, casX);
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, vitesse_t, V1, casX);
    lesMail->Vect_loc_vers_glob(TEMPS_t, X1, acceleration_t, GAMMA1, casX);
    Accelerations_de_depart(acceleration_t);
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, casX);
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, vitesse_tdt, V1, casX);
    {
      TypeQuelconque tq(Xi_iter_0_aux_noeuds());
      lesMail->Quelconque_glob_vers_local(X1, X_tdt, tq, casX);
    }

    int i = 0;
    double max_derniere_correction = 0.;
    while (i <= pa.Iterations() && !pa.EtatSortieEquilibreGlobal())
    {
      Traite_signal_en_attente();  // polling point of each iteration
      if (!Iteration(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                     charge, lesCondLim, lesContacts, resultats, i, sortie_increment, premier_calcul,
                     etat_contact != 0, cl_change, max_derniere_correction))
        break;
    }
    lesCondLim->EffMarque();
    if (avec_contact)
      lesContacts->EffMarque();
    Lecture_drapeaux_combiner(tb_combiner, validation, sortie);

    if (!Pilotage_fin_iteration_implicite(i) || pa.EtatSortieEquilibreGlobal())
    {
      a_refaire = true;
      increment_en_echec = true;
      Conseil_apres_premier_echec(*charge);
      etat_contact = 0;
      if (Retour_apres_echec_increment(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                                       lesCondLim, lesContacts, resultats, -1, avec_contact))
      {
        essai_en_cours = false;
        Indices_imposes(lesMail, lesRef, lesCondLim, charge->Temps_courant());
        brestart = true;
      }
      if (suivi_echecs.Dernier_echec_sans_remede() || suivi_echecs.Blocage_etabli())
        break;  // a smaller step would meet the same failure
      // the prediction may be what failed: the first failure after a converged step with
      // contact, its iterations spent (not crushed elements, which a smaller step mends),
      // tries the same step once more from the positions of t before any cut
      const bool depuis_t = reprise_depuis_t;
      reprise_depuis_t = false;
      if (avec_contact && !depart_depuis_t && !depuis_t && essai_en_cours &&
          suivi_echecs.Nb_echecs_consecutifs() == 1 && suivi_echecs.Phase_dernier_echec() == -1 &&
          !pa.EtatSortieEquilibreGlobal())
      {
        reprise_depuis_t = true;
        if (ParaGlob::NiveauImpression() > 1)
          std::cout << "\n prediction de l'increment abandonnee : le meme pas repart des positions de l'etat converge"
                    << std::endl;
      }
      continue;
    }
    if (reprise_depuis_t)
    {
      // the step failed from the prediction and converged from t: so start the next ones
      reprise_depuis_t = false;
      depart_depuis_t = true;
      if (ParaGlob::NiveauImpression() > 1)
        std::cout << "\n les increments suivants partent des positions de l'etat converge" << std::endl;
    }

    // converged
    a_refaire = false;
    increment_en_echec = false;
    if (permet_affichage > 0)
      std::cout << "\n --- |max_var_DeltaDdl|= " << max_var_delta_iter << " , |max_deltaDdl|= " << max_delta_iter
                << std::flush;
    if (avec_contact)
    {
      bool nouveau_contact = lesContacts->Actualisation(0);
      Cinematique_des_positions_deplacees(lesMail);
      bool relache = false;
      if (etat_contact == 0)
      {
        if (!nouveau_contact)
          nouveau_contact = lesContacts->Nouveau(lesMail->Max_var_dep_t_a_tdt());
        etat_contact = nouveau_contact ? 1 : 2;
      }
      else if (etat_contact == 1)
      {
        // the step computed again with its new contacts may bring in others: a node left
        // inside without an element would get one at the next step only, at a depth whose
        // penalty energy no work of the scheme has paid
        if (!nouveau_contact && nb_nouvelles_recherches < 5)
        {
          ++nb_nouvelles_recherches;
          nouveau_contact = lesContacts->Nouveau(lesMail->Max_var_dep_t_a_tdt());
        }
        etat_contact = nouveau_contact ? 1 : 2;
      }
      else
        etat_contact = 0;
      if (etat_contact == 2)
      {
        relache = lesContacts->RelachementNoeudcolle();
        etat_contact = relache ? 3 : 0;
      }
      // no step is kept with a slave node inside a master and no element (but one whose tie
      // pulled within the step, as at an impact)
      if (etat_contact == 0 && !nouveau_contact && lesContacts->Reprise_noeuds_dedans(false) > 0)
      {
        nouveau_contact = true;
        etat_contact = 1;
        // a penalty node that came in through a side was put onto its face: the step
        // starts again from there
        Cinematique_des_positions_deplacees(lesMail);
      }
      // a pass caused by such nodes, or by nodes released and taken back within the step,
      // is one more try: a cycle of them ends on MAX_ESSAI_INCRE
      passe_comptee = lesContacts->Prend_nb_reprises() > 0 && etat_contact == 1;
      if (nouveau_contact || relache)
      {
        bool vrai = true;
        const bool nouveau_stockage = Renumerote_avec_contact(premier_calcul, lesMail, vrai, lesCondLim, lesRef,
                                                             lesContacts, charge->Temps_courant());
        if (nouveau_stockage)
          Masse_a_nouveau(lesMail, divStock, lesRef, lesCondLim, lesFonctionsnD, bavard);
      }
    }
    else
      etat_contact = 0;
    if (etat_contact != 0)
      continue;  // the step is computed again for the new contact situation
    if (avec_contact)
      Liberations_contact(lesContacts);

    const int r = AmortissementCinetique(delta_X, a0 * F_amort, X_tdt, *mat_masse, icharge, vitesse_tdt);
    if (r == 1 || r == -1)
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casX);
    // before the record of the step, which carries it
    if (hht() != 0.)
    {
      residu_hht_t = residu_avant_hht;
      residu_hht_t *= hht();
      hht_t_valide = true;
    }
    if (validation != 0)
    {
      essai_en_cours = false;
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casX);
      Garde_accelerations_du_pas(lesMail);
      Validation_increment(lesMail, lesRef, charge, lesCondLim, lesContacts);
      hht_t_garde = hht() != 0.;
      temps_hht_t = charge->Temps_courant();
      if (avec_contact)
        forces_contact_t = residu_contact;
      // the record holds the scheme's accelerations, the files of the step those of its state
      // only for an increment that writes something (its solve is that of a step)
      accelerations_ecrites_lues = false;
      const bool ecrit = SortieFilCalculDue(icharge, false) ||
                         pa.SauvegardeAutorisee(icharge, tempsDerniereSauvegarde, false) ||
                         pa.EtatSortieEtatActuelDansBI();
      if (ecrit && Calcule_accelerations_ecrites(lesMail, lesRef, lesCondLim, lesContacts))
      {
        Ecriture_base_info(2, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                           lesCondLim, lesContacts, resultats, type_incre, icharge);
        Met_accelerations_ecrites(lesMail);
      }
      Sortie_increment_converge(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock,
                                charge, lesCondLim, lesContacts, resultats, type_incre);
      Accelerations_du_schema(lesMail);
    }
    premier_calcul = false;
    if (avec_remont && CalculRemont(lesMail, type_incre, icharge))
    {
      lesMail->Inactive_ddl();
      lesMail->Active_un_type_ddl_particulier(ddl_XVG);
    }
    brestart = false;
    if (validation != 0)
    {
      icharge++;
      Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
    }
    // (a request to leave after the increment waits for its contact re-analysis: left
    // there, the increment would be given up, and computed again from t by the next call)
  } while (sortie == 0 || a_refaire || etat_contact != 0);
  // a step tried and not converged is not a state reached: the time goes back to the last
  // converged step, the state that the meshes hold
  if (essai_en_cours && validation != 0)
    charge->Precedant(false);
  if (avec_contact && fin_chargement == 3 && etat_contact != 0)
    lesContacts->Signale_noeuds_repris();
  Bilan_fin_des_increments(*charge, fin_chargement, arret_pilotage, increment_en_echec);

  if (validation != 0)
  {
    icharge--;
    Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
  }
  else
    charge->Precedant(true);
  (void)casG;
  tempsCalEquilibre.Arret_du_comptage();
}

bool AlgoriNewmark::Residu_hht_initial(LesMaillages* lesMail, LesReferences* lesRef, LesCourbes1D* lesCourbes1D,
                                       LesFonctions_nD* lesFonctionsnD, Charge* charge)
{
  if (!Residu_etat_t(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, charge))
    return false;
  residu_hht_t *= hht();
  hht_t_valide = true;
  return true;
}

void AlgoriNewmark::Acceleration_initiale(Vecteur& a, LesMaillages* lesMail, LesReferences* lesRef,
                                          LesCondLim* lesCondLim)
{
  const Nb_assemb casX = t_assemb(1);
  // a driven unknown starts with the acceleration of its imposed motion over the first step,
  // the constant one that brings it from its state at t to its imposed value at t+dt: the
  // scheme's relations then keep it (an acceleration of 0 there, out of that motion, would
  // go on as an alternation about it, undamped by Newmark), and the free rows take its
  // inertia, M_fd a_d
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, acceleration_t, GAMMA1, casX);
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, casX);
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, vitesse_t, V1, casX);
  lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, casX);
  lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, vitesse_tdt, V1, casX);
  lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casX);
  const bool de_l_etat_initial = positions_second_pas.Taille() == X_t.Taille() && X_t.Taille() > 0;
  bool vitesses_du_mouvement = false;
  for (const LesCondLim::Gene_asso& g : li_gene_asso)
  {
    const int iX = g.pointe(1), iV = g.pointe(2), iG = g.pointe(3);
    const Enum_ddl famille = PremierDdlFamille(g.enu);
    if (famille == X1 && de_l_etat_initial)
    {
      // from the initial state, the velocity and acceleration of the motion its positions of
      // t, t+dt and t+2dt describe: an initial velocity that contradicts them (a ramp from
      // rest) would go on as an alternation of the scheme's, which Newmark does not damp
      acceleration_t(iG) = (X_t(iX) - 2. * X_tdt(iX) + positions_second_pas(iX)) / (deltat * deltat);
      vitesse_t(iV) = (X_tdt(iX) - X_t(iX)) / deltat - 0.5 * deltat * acceleration_t(iG);
      vitesses_du_mouvement = true;
    }
    else if (famille == X1)
      acceleration_t(iG) = 2. * (X_tdt(iX) - X_t(iX) - deltat * vitesse_t(iV)) / (deltat * deltat);
    else if (famille == V1)
      acceleration_t(iG) = (vitesse_tdt(iV) - vitesse_t(iV)) / deltat;
    // an imposed acceleration keeps its value at t
  }
  if (!li_gene_asso.empty() && mat_masse->Type_matrice() != DIAGONALE)
  {
    vect_inertie.Change_taille(a.Taille());
    vect_inertie.Zero();
    for (const LesCondLim::Gene_asso& g : li_gene_asso)
      vect_inertie(g.pointe(3)) = acceleration_t(g.pointe(3)) / (a0 * F_amort);
    a -= mat_masse->Prod_mat_vec(vect_inertie);
  }
  if (vitesses_du_mouvement)
  {
    lesMail->Vect_glob_vers_local(TEMPS_t, X1, vitesse_t, V1, casX);
    // the balances count from the kinetic energy of the state the scheme starts from
    E_cin_0 = 0.5 * mat_masse->vectT_mat_vec(vitesse_t, vitesse_t) / (a0 * F_amort);
  }
  positions_second_pas.Change_taille(0);
  // mat_masse is a0 F M: its solve gives a / (a0 F)
  std::unique_ptr<Mat_abstraite> masse(mat_masse->NouvelElement());
  lesCondLim->InitSauve(casX);
  lesCondLim->CoLinCHrepere_int(*masse, a, casX, nullptr);
  lesCondLim->ImposeConLimtdt(lesMail, lesRef, *masse, a, casX, combinaison_XVG, nullptr);
  lesCondLim->CoLinBlocage(*masse, a, casX, nullptr);
  masse->Resol_systID(a, pa.Tolerance(), pa.Nb_iter_nondirecte(), pa.Nb_vect_restart());
  lesCondLim->RepInitiaux(a, casX);
  lesCondLim->EffMarque();
  a *= a0 * F_amort;
  for (const LesCondLim::Gene_asso& g : li_gene_asso)
    a(g.pointe(3)) = acceleration_t(g.pointe(3));
  lesMail->Vect_glob_vers_local(TEMPS_t, X1, a, GAMMA1, casX);
  // an imposed acceleration keeps its value of t+dt there
  for (const LesCondLim::Gene_asso& g : li_gene_asso)
    if (PremierDdlFamille(g.enu) == GAMMA1)
      a(g.pointe(3)) = acceleration_tdt(g.pointe(3));
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, a, GAMMA1, casX);
}

void AlgoriNewmark::Positions_imposees_second_pas(LesMaillages* lesMail, LesReferences* lesRef,
                                                  LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                                  Charge* charge, LesCondLim* lesCondLim)
{
  const Nb_assemb casX = t_assemb(1);
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, casX);
  lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, casX);
  // a condition without curve follows the load factor, linear over the first steps of its
  // ramp: the positions go on as over the first step; a curve's, at its time
  positions_second_pas = X_tdt;
  positions_second_pas *= 2.;
  positions_second_pas -= X_t;
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, positions_second_pas, X1, casX);
  lesCondLim->Valeurs_t_du_pas(pa.Multiplicateur(), lesMail, lesRef, charge->Temps_courant(),
                               charge->Temps_courant() + charge->Increment_de_Temps(), lesCourbes1D, lesFonctionsnD,
                               nullptr, X1, TEMPS_tdt);
  lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, positions_second_pas, X1, casX);
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_tdt, X1, casX);
}

bool AlgoriNewmark::Calcule_accelerations_ecrites(LesMaillages* lesMail, LesReferences* lesRef, LesCondLim* lesCondLim,
                                                  LesContacts* lesContacts)
{
  Accelerations_du_schema(lesMail);
  if (hht() == 0.)
    return false;
  const Nb_assemb casX = t_assemb(1);
  const int n = X_t.Taille();
  accelerations_schema.Change_taille(n);
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, accelerations_schema, GAMMA1, casX);
  if (accelerations_ecrites_lues)
    return accelerations_ecrites.Taille() == n;
  increment_accelerations_ecrites = -1;
  if (!hht_t_valide || mat_masse == nullptr || mato == nullptr || residu_hht_t.Taille() != n)
    return false;
  // mat_masse is a0 F M: its solve gives a / (a0 F)
  const double echelle = a0 * F_amort;
  accelerations_ecrites.Change_taille(n);
  accelerations_tenues.Change_taille(n);
  // the held unknowns' accelerations go to the right-hand side of the others
  accelerations_tenues.Zero();
  for (const LesCondLim::Gene_asso& g : li_gene_asso)
    accelerations_tenues(g.pointe(3)) = accelerations_schema(g.pointe(3)) / echelle;
  mat_masse->Prod_mat_vec(accelerations_tenues, accelerations_ecrites);
  accelerations_ecrites *= -hht();
  accelerations_ecrites += residu_hht_t;
  accelerations_ecrites *= 1. / hht();
  // the storage of the step's matrix takes the changes of frame of the conditions (contact
  // ones included), a lumped mass's would not
  std::unique_ptr<Mat_abstraite> masse(mato->NouvelElement());
  masse->Initialise(0.);
  *masse += *mat_masse;
  lesCondLim->EffaceCoLin(casX);
  lesCondLim->CoLinCHrepere_int(*masse, accelerations_ecrites, casX, nullptr);
  const int contact_type = pa.ContactType();
  const bool conditions_contact = lesContacts != nullptr && (contact_type == 1 || contact_type == 3);
  if (conditions_contact)
  {
    std::list<Condilineaire>& conditions = lesContacts->ConditionLin(casX);
    if (contact_type == 1)
      lesCondLim->CoLinCHrepere_ext(*masse, accelerations_ecrites, conditions, casX, nullptr);
    else
      lesCondLim->CoLinUneOpe_ext(*masse, accelerations_ecrites, conditions, casX, nullptr);
  }
  lesCondLim->ImposeConLimtdt_Mat(lesMail, lesRef, *masse, casX, combinaison_XVG);
  for (const LesCondLim::Gene_asso& g : li_gene_asso)
    accelerations_ecrites(g.pointe(3)) = 0.;
  lesCondLim->CoLinBlocage(*masse, accelerations_ecrites, casX, nullptr);
  masse->Resol_systID(accelerations_ecrites, pa.Tolerance(), pa.Nb_iter_nondirecte(), pa.Nb_vect_restart());
  lesCondLim->RepInitiaux(accelerations_ecrites, casX);
  lesCondLim->EffMarque();
  if (conditions_contact)
    lesContacts->EffMarque();
  accelerations_ecrites *= echelle;
  for (const LesCondLim::Gene_asso& g : li_gene_asso)
    accelerations_ecrites(g.pointe(3)) = accelerations_schema(g.pointe(3));
  increment_accelerations_ecrites = icharge;
  return true;
}

void AlgoriNewmark::Met_accelerations_ecrites(LesMaillages* lesMail)
{
  lesMail->Vect_glob_vers_local(TEMPS_t, X1, accelerations_ecrites, GAMMA1, t_assemb(1));
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, accelerations_ecrites, GAMMA1, t_assemb(1));
  accelerations_a_rendre = true;
}

void AlgoriNewmark::Accelerations_du_schema(LesMaillages* lesMail)
{
  if (!accelerations_a_rendre)
    return;
  accelerations_a_rendre = false;
  lesMail->Vect_glob_vers_local(TEMPS_t, X1, accelerations_schema, GAMMA1, t_assemb(1));
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, accelerations_schema, GAMMA1, t_assemb(1));
}

bool AlgoriNewmark::Forces_contact_etat_t(LesMaillages* lesMail, LesContacts* lesContacts)
{
  if (pa.ContactType() == 0 || lesContacts == nullptr)
    return true;
  const Nb_assemb casX = t_assemb(1);
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, casX);
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_t, X1, casX);
  forces_contact_t.Change_taille(X_t.Taille());
  forces_contact_t.Zero();
  return SecondMembreEnergContact(lesContacts, *assemblage_X, forces_contact_t, false);
}

bool AlgoriNewmark::Residu_etat_t(LesMaillages* lesMail, LesReferences* lesRef, LesCourbes1D* lesCourbes1D,
                                  LesFonctions_nD* lesFonctionsnD, Charge* charge)
{
  const Nb_assemb casX = t_assemb(1);
  // the state at t, at the time of t: the loads, the internal forces and the damping there
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, casX);
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, vitesse_t, V1, casX);
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_t, X1, casX);
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_t, V1, casX);
  // the positions at the start of the iterations are those of t: nothing has moved since t
  {
    TypeQuelconque tq(Xi_iter_0_aux_noeuds());
    lesMail->Quelconque_glob_vers_local(X1, X_t, tq, casX);
  }
  mato = tab_mato(1);
  mato->Initialise(0.);
  vglobin.Zero();
  vglobex.Zero();
  if (!charge->ChargeSMembreRaideur_Im_mecaSolid(*assemblage_X, lesMail, lesRef, vglobex, *mato, fonct_assemblage, pa,
                                                  lesCourbes1D, lesFonctionsnD))
    return false;
  if (!RaidSmEner(lesMail, *assemblage_X, vglobin, *mato))
    return false;
  residu_hht_t = vglobex;
  residu_hht_t += vglobin;
  if (pa.ContactType() != 0 && forces_contact_t.Taille() == residu_hht_t.Taille())
    residu_hht_t += forces_contact_t;
  if (pa.Amort_visco_artificielle() != 0)
  {
    if (pa.CoefRayleighMasse() != 0.)
    {
      vect_amorti = vitesse_t;
      vect_amorti *= betaDeltat2 * a_M_sur_F;
      residu_hht_t -= mat_masse->Prod_vec_mat(vect_amorti);
    }
    if (pa.CoefRayleighRaideur() != 0.)
    {
      vect_amorti = vitesse_t;
      vect_amorti *= a_K;
      residu_hht_t -= mato->Prod_vec_mat(vect_amorti);
    }
  }
  return true;
}

void AlgoriNewmark::Garde_accelerations_du_pas(LesMaillages* lesMail)
{
  const Nb_assemb casX = t_assemb(1);
  const int n = X_t.Taille();
  if (hht() == 0.)
  {
    Garde_accelerations_pas_precedent(lesMail, casX);
    Fin_depart_accelerations_equilibre();
    return;
  }
  const bool suivies = accelerations_equilibre_t.Taille() == n && n > 0;
  if (suivies)
    accelerations_pas_precedent = accelerations_equilibre_t;
  else
    Garde_accelerations_pas_precedent(lesMail, casX);
  // the scheme's at t+dt, the held unknowns keeping theirs
  if (accelerations_schema.Taille() != n)
    accelerations_schema.Change_taille(n);
  lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, accelerations_schema, GAMMA1, casX);
  if (pas_pondere && suivies)
  {
    const double alpha = hht();
    for (int i = 1; i <= n; ++i)
      accelerations_equilibre_t(i) = (accelerations_schema(i) + alpha * accelerations_equilibre_t(i)) / (1. + alpha);
    for (const LesCondLim::Gene_asso& g : li_gene_asso)
      accelerations_equilibre_t(g.pointe(3)) = accelerations_schema(g.pointe(3));
  }
  else
    accelerations_equilibre_t = accelerations_schema;
}

void AlgoriNewmark::Garde_accelerations_de_t(LesMaillages* lesMail)
{
  accelerations_gardees.Change_taille(X_t.Taille());
  lesMail->Vect_loc_vers_glob(TEMPS_t, X1, accelerations_gardees, GAMMA1, t_assemb(1));
}

void AlgoriNewmark::Rend_accelerations_de_t(LesMaillages* lesMail, bool remettre)
{
  if (remettre && accelerations_gardees.Taille() == X_t.Taille() && X_t.Taille() > 0)
  {
    lesMail->Vect_glob_vers_local(TEMPS_t, X1, accelerations_gardees, GAMMA1, t_assemb(1));
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, accelerations_gardees, GAMMA1, t_assemb(1));
  }
  accelerations_gardees.Change_taille(0);
}

AlgoriNewmark::Etats_pas AlgoriNewmark::Etats_pas_precedent(bool a_ecrire)
{
  Etats_pas l;
  if (hht() != 0. && (hht_t_valide || !a_ecrire))
    l.emplace_back("residu_hht_t", &residu_hht_t);
  if (hht() != 0. && (increment_accelerations_ecrites == icharge || !a_ecrire))
  {
    if (!a_ecrire && accelerations_ecrites.Taille() != X_t.Taille())
      accelerations_ecrites.Change_taille(X_t.Taille());
    l.emplace_back("accelerations_ecrites", &accelerations_ecrites);
  }
  if (pa.ContactType() != 0 && (!a_ecrire || forces_contact_t.Taille() == X_t.Taille()))
  {
    if (!a_ecrire && forces_contact_t.Taille() != X_t.Taille())
      forces_contact_t.Change_taille(X_t.Taille());
    l.emplace_back("forces_contact_t", &forces_contact_t);
  }
  Etat_accelerations_pas_precedent(l, a_ecrire);
  // Newmark taking over from HHT: its balanced accelerations of t
  if (hht() == 0.)
    Etat_accelerations_equilibre_reprises(l, a_ecrire);
  if (hht() != 0. && X_t.Taille() > 0)
  {
    if (!a_ecrire && accelerations_equilibre_t.Taille() != X_t.Taille())
      accelerations_equilibre_t.Change_taille(X_t.Taille());
    if (accelerations_equilibre_t.Taille() == X_t.Taille())
      l.emplace_back("gamma_t", &accelerations_equilibre_t);
  }
  return l;
}

bool AlgoriNewmark::Rebond_suivi(const ElContact& c, const Nb_assemb& casX) const
{
  if (c.Actif() == 0)
    return true;
  const Noeud* s = c.Const_Esclave();
  const int p = s->Pointeur_assemblage(X1, casX.n);
  if (p <= 0)
    return true;
  const int d = ParaGlob::AxiSymetrie() ? ParaGlob::Dimension() - 1 : ParaGlob::Dimension();
  // the node's inertia over the step, a0 F m, against the stiffness its elements give it
  // (mato holds the elements' tangent alone here): their ratio is 1 / (beta (omega dt)^2)
  double inertie = 0., raideur = 0.;
  for (int k = 0; k < d; ++k)
  {
    inertie += std::fabs((*mat_masse)(p + k, p + k));
    raideur += std::fabs((*mato)(p + k, p + k));
  }
  // a step of more than ten periods of the node on its elements follows no rebound of it
  const double omega_dt_maxi = 20. * ConstMath::Pi;
  return inertie * beta_newmark() * omega_dt_maxi * omega_dt_maxi >= raideur;
}

void AlgoriNewmark::Liberations_contact(LesContacts* lesContacts)
{
  const Nb_assemb casX = t_assemb(1);
  Vecteur& force = force_liberation;
  bool liberation = false;
  const int dim = ParaGlob::Dimension();
  for (ElContact* c : lesContacts->LesElementsDeContact())
  {
    if (c->Actif() == 0 || !c->Force_de_liberation())
      continue;
    if (!liberation)
    {
      force.Change_taille(X_t.Taille());
      force.Zero();
      liberation = true;
    }
    // the forces the residual held: on the slave node, then on the master nodes
    const Tableau<Noeud*>& noeuds = c->Const_TabNoeud();
    for (int r = 1; r <= noeuds.Taille(); r++)
    {
      const Coordonnee& F = (r == 1) ? c->Force_contact() : c->TabForce_cont()(r - 1);
      for (int i = 1; i <= dim; i++)
      {
        const int pos = noeuds(r)->Pointeur_assemblage(static_cast<Enum_ddl>(X1 + i - 1), casX.n);
        if (pos > 0)
          force(pos) += F(i);
      }
    }
    if (ParaGlob::NiveauImpression() > 2)
      std::cout << "\n contact: liberation du noeud esclave " << c->Const_Esclave()->Num_noeud() << " du maillage "
                << c->Const_Esclave()->Num_Mail() << " (force de liberation " << c->F_N_MAX() << ")";
    c->Met_Inactif();
  }
  if (!liberation)
    return;
  F_ext_tdt -= force;
  residu_contact -= force;
  // M a = F at t+dt without the release force: a loses M^-1 force (mat_masse is a0 F M)
  if (mat_masse->Type_matrice() == DIAGONALE)
  {
    for (int i = 1; i <= force.Taille(); i++)
      force(i) /= (*mat_masse)(i, i);
  }
  else
  {
    std::unique_ptr<Mat_abstraite> masse(mat_masse->NouvelElement());
    masse->Resol_systID(force, pa.Tolerance(), pa.Nb_iter_nondirecte(), pa.Nb_vect_restart());
  }
  force *= a0 * F_amort;
  acceleration_tdt -= force;
  // the imposed accelerations keep their values
  int k = 1;
  for (const LesCondLim::Gene_asso& g : li_gene_asso)
  {
    const Enum_ddl famille = PremierDdlFamille(g.enu);
    if (famille == X1 || famille == V1 || famille == GAMMA1)
      acceleration_tdt(g.pointe(3)) = G_impose(k);
    ++k;
  }
}

bool AlgoriNewmark::Inertie_negligeable() const
{
  // mat_masse is a0 F M, mato the elements' tangent: their ratio on an unknown is
  // 1 / (beta (omega dt)^2), omega its frequency on its elements
  const double omega_dt_mini = 20. * ConstMath::Pi;
  const double seuil = beta_newmark() * omega_dt_mini * omega_dt_mini;
  const int n = std::min(mato->Nb_ligne(), mat_masse->Nb_ligne());
  for (int j = 1; j <= n; ++j)
    if (std::fabs((*mat_masse)(j, j)) * seuil >= std::fabs((*mato)(j, j)))
      return false;
  return n > 0;
}

void AlgoriNewmark::Cinematique_des_positions_deplacees(LesMaillages* lesMail)
{
  // a step that follows the motion keeps the velocities the conditions' solve gave: a
  // projection's jump over it would be a velocity of 2 jump / dt
  if (!pas_quasi_statique)
    return;
  const Nb_assemb casX = t_assemb(1);
  positions_noeuds.Change_taille(X_tdt.Taille());
  lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, positions_noeuds, X1, casX);
  bool deplace = false;
  for (int j = 1; j <= X_tdt.Taille(); ++j)
  {
    if (positions_noeuds(j) == X_tdt(j))
      continue;
    deplace = true;
    const double gam = a0 * (positions_noeuds(j) - X_t(j)) - a6 * vitesse_t(j) - a7 * acceleration_t(j);
    X_tdt(j) = positions_noeuds(j);
    vitesse_tdt(j) = vitesse_t(j) + a4 * acceleration_t(j) + a5 * gam;
    acceleration_tdt(j) = gam;
  }
  if (!deplace)
    return;
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casX);
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casX);
}

// ------------------------------------------------------------------ one Newton iteration

bool AlgoriNewmark::Iteration(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                              LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                              VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock,
                              Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats,
                              int& i, bool sortie_increment, bool premier_calcul, bool reanalyse,
                              bool& cl_change, double& max_derniere_correction)
{
  const Nb_assemb casX = t_assemb(1);
  const Nb_assemb casG = t_assemb(3);
  const int contact_type = pa.ContactType();
  const bool bavard = ParaGlob::NiveauImpression() > 3;
  mato->Initialise(0.);
  vglobin.Zero();
  vglobex.Zero();
  if (contact_type != 0)
    residu_contact.Zero();
  vglobaal.Zero();
  Transfert_ParaGlob_COMPTEUR_ITERATION_ALGO_GLOBAL(i);
  if (cL_a_chaque_iteration != 0)
  {
    lesCondLim->MiseAJour_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                              charge->Temps_courant(), lesCourbes1D, lesFonctionsnD, charge->MultCharge(), cl_change,
                              0, NU_DDL);
    if (cl_change)
      Indices_imposes(lesMail, lesRef, lesCondLim, charge->Temps_courant());
    lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, casX);
    Cal_Transfert_delta_et_var_X(max_delta_iter, max_var_delta_iter);
  }
  Variables_utilisateur_et_statistiques(lesMail, varExpor, casX, *lesRef);
  const int f = pa.freq_affich_iter();
  const bool p_i = f >= 1 && sortie_increment && i > 0 && i % f == 0;
  Reactions_a_zero(lesMail);
  lesCondLim->MiseAJour_condilineaire_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                                          charge->Temps_courant(), lesCourbes1D, lesFonctionsnD,
                                          charge->MultCharge(), cl_change, 0, NU_DDL);
  if (Renumerote_sans_contact(lesContacts, false, lesMail, cl_change, lesCondLim, lesRef, 1, charge->Temps_courant()))
    Masse_a_nouveau(lesMail, divStock, lesRef, lesCondLim, lesFonctionsnD, p_i && bavard);
  mato = tab_mato(1);
  if (lesLoisDeComp != nullptr)
    lesLoisDeComp->Loi_simplifie(!(pa.Init_comp_tangent_simple() < i));

  // kinematics from the accelerations at t+dt
  lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casX);
  if (i == 0 && !reanalyse && (depart_depuis_t || reprise_depuis_t || pas_quasi_statique))
  {
    // the accelerations for which the positions stay those of t, but an imposed one, which
    // drives its node from the first iteration
    int k = 1;
    for (const LesCondLim::Gene_asso& g : li_gene_asso)
    {
      if (PremierDdlFamille(g.enu) == GAMMA1)
        G_impose(k) = acceleration_tdt(g.pointe(3));
      ++k;
    }
    for (int j = 1; j <= X_t.Taille(); ++j)
      acceleration_tdt(j) = -(deltat * vitesse_t(j) + a3 * acceleration_t(j)) / betaDeltat2;
    k = 1;
    for (const LesCondLim::Gene_asso& g : li_gene_asso)
    {
      if (PremierDdlFamille(g.enu) == GAMMA1)
        acceleration_tdt(g.pointe(3)) = G_impose(k);
      ++k;
    }
  }
  int k = 1;
  for (const LesCondLim::Gene_asso& g : li_gene_asso)
  {
    const int iX = g.pointe(1), iV = g.pointe(2), iG = g.pointe(3);
    double x = 0., v = 0., gam = 0.;
    const Enum_ddl famille = PremierDdlFamille(g.enu);
    if (famille == X1)
    {
      x = X_tdt(iX);
      gam = a0 * (x - X_t(iX)) - a6 * vitesse_t(iV) - a7 * acceleration_t(iG);
      v = vitesse_t(iV) + a4 * acceleration_t(iG) + a5 * gam;
    }
    else if (famille == V1)
    {
      v = vitesse_tdt(iV);
      gam = a1 * (v - vitesse_t(iV)) - a2 * acceleration_t(iG);
      x = X_t(iX) + deltat * vitesse_t(iV) + a3 * acceleration_t(iG) + betaDeltat2 * gam;
    }
    else if (famille == GAMMA1)
    {
      gam = acceleration_tdt(iG);
      v = vitesse_t(iV) + a4 * acceleration_t(iG) + a5 * gam;
      x = X_t(iX) + deltat * vitesse_t(iV) + a3 * acceleration_t(iG) + betaDeltat2 * gam;
    }
    else
    {
      ++k;
      continue;
    }
    X_impose(k) = x;
    V_impose(k) = v;
    G_impose(k) = gam;
    ++k;
  }
  const int n = X_t.Taille();
  for (int j = 1; j <= n; ++j)
  {
    vitesse_tdt(j) = vitesse_t(j) + a4 * acceleration_t(j) + a5 * acceleration_tdt(j);
    X_tdt(j) = X_t(j) + deltat * vitesse_t(j) + a3 * acceleration_t(j) + betaDeltat2 * acceleration_tdt(j);
  }
  Pilotage_maxi_X_V(X_t, X_tdt, vitesse_t, vitesse_tdt);
  k = 1;
  for (const LesCondLim::Gene_asso& g : li_gene_asso)
  {
    const Enum_ddl famille = PremierDdlFamille(g.enu);
    if (famille == X1 || famille == V1 || famille == GAMMA1)
    {
      X_tdt(g.pointe(1)) = X_impose(k);
      vitesse_tdt(g.pointe(2)) = V_impose(k);
      acceleration_tdt(g.pointe(3)) = G_impose(k);
    }
    ++k;
  }
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_tdt, X1, casX);
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casX);
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casX);
  // a position a linear condition eliminates holds the value of its relation, as an imposed
  // one does: its velocity and acceleration follow from it; the change of frame then keeps
  // the relation's combination of accelerations. The acceleration moves by the gap to the
  // relation only: taken again from the whole of the position, whose last bit is far above
  // that of a small motion's acceleration times beta dt^2, it would carry that rounding into
  // the inertia, a residual no iteration can reduce
  lesCondLim->Positions_eliminees(casX, positions_eliminees);
  if (!positions_eliminees.empty())
  {
    for (const std::pair<int, double>& p : positions_eliminees)
    {
      const int iX = p.first;
      const double gam = acceleration_tdt(iX) + a0 * (p.second - X_tdt(iX));
      X_tdt(iX) = p.second;
      vitesse_tdt(iX) = vitesse_t(iX) + a4 * acceleration_t(iX) + a5 * gam;
      acceleration_tdt(iX) = gam;
    }
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_tdt, X1, casX);
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, vitesse_tdt, V1, casX);
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casX);
  }
  if (lesLoisDeComp != nullptr)
    lesLoisDeComp->MiseAJour_umat_nbiter(i);

  if (contact_type != 0)
  {
    // a re-analysis starts from the converged state, which its first check would find
    // balanced without its new elements when these bring their nodes onto the faces (the
    // penalty's forces are there from the start): those nodes go onto their faces first.
    // A try after a failed one follows its elements of t before its first check, not from
    // the points where the failed try left them (an element made before the first step has
    // no point of t to go back to)
    const bool sur_les_faces = contact_type == 1 || contact_type == 3 || contact_type == 4;
    const bool apres_echec = suivi_echecs.Nb_echecs_consecutifs() > 0;
    const bool suivi = i > 0 || (reanalyse && sur_les_faces) || apres_echec;
    const bool change = suivi && lesContacts->Actualisation(1);
    if (suivi)
      Cinematique_des_positions_deplacees(lesMail);
    if (change)
    {
      bool vrai = true;
      bool renum = false;
      Renumerote_avec_contact(premier_calcul, lesMail, vrai, lesCondLim, lesRef, lesContacts, charge->Temps_courant(),
                              &renum);
      if (renum)
      {
        // the kinematics of the scheme gathered again in the new order (the nodes hold them)
        Masse_a_nouveau(lesMail, divStock, lesRef, lesCondLim, lesFonctionsnD, p_i && bavard);
        lesMail->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, casX);
        lesMail->Vect_loc_vers_glob(TEMPS_t, X1, vitesse_t, V1, casX);
        lesMail->Vect_loc_vers_glob(TEMPS_t, X1, acceleration_t, GAMMA1, casX);
        Accelerations_de_depart(acceleration_t);
        lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, casX);
        lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, vitesse_tdt, V1, casX);
        lesMail->Vect_loc_vers_glob(TEMPS_tdt, X1, acceleration_tdt, GAMMA1, casX);
      }
    }
  }
  else
  {
    bool faux = false;
    if (Renumerote_sans_contact(lesContacts, premier_calcul, lesMail, faux, lesCondLim, lesRef, 0,
                                charge->Temps_courant()))
      Masse_a_nouveau(lesMail, divStock, lesRef, lesCondLim, lesFonctionsnD, p_i && bavard);
    mato = tab_mato(1);
  }

  // forces and tangent
  if (!charge->ChargeSMembreRaideur_Im_mecaSolid(*assemblage_X, lesMail, lesRef, vglobex, *mato, fonct_assemblage, pa,
                                                  lesCourbes1D, lesFonctionsnD))
  {
    Change_PhaseDeConvergence(-10);
    return false;
  }
  if (!RaidSmEner(lesMail, *assemblage_X, vglobin, *mato))
    return false;
  if (i == 0 && !reanalyse && contact_type != 0)
  {
    // a step of many periods of every unknown starts from the positions of t, whatever the
    // contact: its velocities and accelerations alternate from step to step, and a
    // prediction from them puts the slave nodes off their faces (the conditions' at the
    // start of the step, the penalty's by the spring's force). One predicted so starts
    // again from t (the following steps start there while this holds)
    const bool de_t = depart_depuis_t || reprise_depuis_t || pas_quasi_statique;
    pas_quasi_statique = Inertie_negligeable();
    const bool au_repos = vitesse_t.Max_val_abs() == 0. && acceleration_t.Max_val_abs() == 0.;
    if (pas_quasi_statique && !de_t && !au_repos)
      return Iteration(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                       charge, lesCondLim, lesContacts, resultats, i, sortie_increment, premier_calcul, reanalyse,
                       cl_change, max_derniere_correction);
  }
  if (bavard)
    std::cout << "\n raideur : ";
  if (bavard || avec_pilote_masse_scaling)
    rapport_raideur = mato->MinMaxMoy(bavard);
  {
    const Coordonnee3 diag = (bavard || avec_pilote_masse_scaling) ? rapport_raideur : mato->MinMaxMoy(false);
    const double k = std::max(std::fabs(diag(1)), std::fabs(diag(2)));
    const double x = X_tdt.Taille() > 0 ? X_tdt.Max_val_abs() : 0.;
    arrondi_forces = (std::isfinite(k) && std::isfinite(x)) ? std::numeric_limits<double>::epsilon() * x * k : 0.;
  }
  if (contact_type != 0)
  {
    // a penalty element leaving its face gives back no more than the energy it holds
    for (ElContact* c : lesContacts->LesElementsDeContact())
    {
      c->Liberation_bornee(contact_type == 2 && Rebond_suivi(*c, casX));
      c->Rappel_sur_face_plane(false);
    }
    if (!RaidSmEnerContact(lesContacts, *assemblage_X, residu_contact, *mato))
      return false;
    if (bavard)
    {
      std::cout << "\n raideur apres contact : ";
      mato->MinMaxMoy(true);
    }
  }
  const double max_int = vglobin.Max_val_abs();
  F_int_tdt = vglobin;
  if (contact_type != 0)
    vglobex += residu_contact;
  const double max_ext = vglobex.Max_val_abs();
  F_ext_tdt = vglobex;
  vglobaal += vglobex;
  vglobaal += vglobin;
  std::list<Condilineaire>* conditions_contact = nullptr;
  if (contact_type != 0)
  {
    // the reactions and the conditions read the master faces, a face crushed flat too: the
    // try fails
    if (!Iteration_gardee([&] {
          bool separation = false;
          lesContacts->CalculReaction(vglobin, separation, casX, p_i);
          conditions_contact = &lesContacts->ConditionLin(casX);
          return true;
        }))
      return false;
  }

  // Rayleigh damping
  if (pa.Amort_visco_artificielle() != 0)
  {
    if (Arret_A_Equilibre_Statique() != 0 && vglob_stat != nullptr)
      *vglob_stat = vglobaal;
    if (pa.CoefRayleighMasse() != 0.)
    {
      vect_amorti = vitesse_tdt;
      vect_amorti *= betaDeltat2 * a_M_sur_F;
      vglobaal -= mat_masse->Prod_vec_mat(vect_amorti);
    }
    if (pa.CoefRayleighRaideur() != 0.)
    {
      vect_amorti = vitesse_tdt;
      vect_amorti *= a_K;
      vglobaal -= mato->Prod_vec_mat(vect_amorti);
      *mato *= F_K;
      if (bavard)
      {
        std::cout << "\n raideur apres viscosite Rayleigh : ";
        mato->MinMaxMoy(true);
        std::cout << " fact augmentation: " << F_K;
      }
    }
  }
  // Hilber-Hughes-Taylor weighting
  const bool pondere = hht() != 0. && hht_t_valide;
  pas_pondere = pondere;
  if (hht() != 0.)
  {
    residu_avant_hht = vglobaal;
    if (pondere)
    {
      vglobaal *= 1. + hht();
      vglobaal -= residu_hht_t;
      *mato *= 1. + hht();
      if (bavard)
      {
        std::cout << "\n raideur apres hht : ";
        mato->MinMaxMoy(true);
      }
    }
  }
  // inertia
  vect_inertie = acceleration_tdt;
  vect_inertie *= betaDeltat2 * un_sur_F;
  mat_masse->Prod_mat_vec(vect_inertie, forces_inertie);
  vglobaal -= forces_inertie;
  if (pondere)
  {
    residu_reactions = residu_avant_hht;
    residu_reactions -= forces_inertie;
  }
  *mato += *mat_masse;
  if (bavard)
  {
    std::cout << "\n raideur avec masse : ";
    mato->MinMaxMoy(true);
  }

  // boundary and linear conditions
  lesCondLim->InitSauve(casX);
  // the reactions are those of t+dt; the imposition and the convergence test keep the
  // weighted rhs that the iterations solve
  Reactions_avant_changement_repere(pondere ? residu_reactions : vglobaal, lesMail, lesRef, lesCondLim, lesContacts, casX,
                                    combinaison_XVG);
  lesCondLim->CoLinCHrepere_int(*mato, vglobaal, casX, vglob_stat);
  if (contact_type == 1)
    lesCondLim->CoLinCHrepere_ext(*mato, vglobaal, *conditions_contact, casX, vglob_stat);
  else if (contact_type == 3)
    lesCondLim->CoLinUneOpe_ext(*mato, vglobaal, *conditions_contact, casX, vglob_stat);
  lesCondLim->ReacApresCHrepere(vglobaal, lesMail, lesRef, casX, combinaison_XVG);
  lesCondLim->ImposeConLimtdt(lesMail, lesRef, *mato, vglobaal, casX, combinaison_XVG, vglob_stat);
  lesCondLim->CoLinBlocage(*mato, vglobaal, casX, vglob_stat);
  int inReaction = 0;
  const double maxReaction = lesCondLim->MaxEffort(inReaction, casX);
  if (i > 0 && p_i)
    InfoIncrementReac(lesMail, i, inReaction, maxReaction, casX);

  if (mode_debug > 0 || pa.EtatSortieEtatActuelDansCVisu())
    if (pa.EtatSortieEtatActuelDansCVisu() || (mode_debug > 0 && i % mode_debug == 0))
    {
      lesMail->Vect_glob_vers_local(TEMPS_t, X1, X_tdt, X1, casX);
      tempsCalEquilibre.Arret_du_comptage();
      VisuAuFilDuCalcul(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                        lesCondLim, lesContacts, resultats, type_incre,
                        AlgoriNonDyna::Numero_sortie_iteration(icharge, i));
      tempsCalEquilibre.Mise_en_route_du_comptage();
      lesMail->Vect_glob_vers_local(TEMPS_t, X1, X_t, X1, casX);
    }
  Cal_Transfert_delta_et_var_X(max_delta_iter, max_var_delta_iter);
  if (contact_type != 0 && forces_contact_t.Taille() != residu_contact.Taille())
  {
    forces_contact_t.Change_taille(residu_contact.Taille());
    forces_contact_t.Zero();
  }
  if (contact_type != 0)
    CalEnergieAffichage(a0 * F_amort, vitesse_tdt, *mat_masse, delta_X, icharge, brestart, acceleration_tdt,
                        vect_amorti, &forces_contact_t, &residu_contact);
  else
    CalEnergieAffichage(a0 * F_amort, vitesse_tdt, *mat_masse, delta_X, icharge, brestart, acceleration_tdt,
                        vect_amorti);
  if (permet_affichage > 3)
    std::cout << "\n --- |max_var_DeltaDdl|= " << max_var_delta_iter << " , |max_deltaDdl|= " << max_delta_iter
              << std::flush;

  // M v / dt (mat_masse is a0 F M): the scale of the residual of a body in free motion
  mat_masse->Prod_mat_vec(vitesse_tdt, quantite_mouvement);
  echelle_inertie = quantite_mouvement.Max_val_abs() * beta_newmark() * deltat * un_sur_F;
  bool arret = false;
  if (Convergence(p_i, max_derniere_correction, vglobaal, max_ext, max_int, maxReaction, i, arret))
  {
    if (lesLoisDeComp != nullptr && lesLoisDeComp->TabLoi().Taille() > 0 && lesLoisDeComp->Test_loi_simplife())
      lesLoisDeComp->Loi_simplifie(false);
    else
      return false;
  }
  else if (arret)
    return false;
  // the last allowed iteration: no later check would judge its correction, so none is solved
  if (i >= pa.Iterations())
  {
    ++i;
    return false;
  }
  if (pa.Line_search())
    *ls_residu = vglobaal;

  // linear solve, over the substitute matrices when a solver fails
  tempsResolSystemLineaire.Mise_en_route_du_comptage();
  const int n_mat = tab_mato.Taille();
  Vecteur* sol = nullptr;
  Vecteur copie;
  for (int j = 1; j <= n_mat && sol == nullptr; ++j)
  {
    // an iterative solve only reads its matrix: the next one is filled after it failed;
    // a direct solve writes its factors over the matrix: the next one is filled before
    const bool lue_seulement = Resolution_iterative(tab_mato(j)->Type_resolution());
    if (n_mat > 1)
    {
      if (j == 1)
        copie = vglobaal;
      else
      {
        vglobaal = copie;
        if (ParaGlob::NiveauImpression() > 2)
          std::cout << "\n  nouvelle resolution du systeme avec la matrice " << j << " de substitution " << std::endl;
      }
      if (j < n_mat && !lue_seulement)
        tab_mato(j)->Transfert_vers_mat(*tab_mato(j + 1));
    }
    residu_global = vglobaal;
    try
    {
      sol = &tab_mato(j)->Resol_systID(vglobaal, pa.Tolerance(), pa.Nb_iter_nondirecte(), pa.Nb_vect_restart());
      // an iterative solve that did not converge gives no correction
      if (!Resolution_convergee(*tab_mato(j), j))
        sol = nullptr;
      else
      {
        *sol *= a0;
        lesCondLim->RepInitiaux(*sol, casX);
        if (ParaGlob::NiveauImpression() > 9)
          sol->Affichage_ecran(" affichage du vecteur solution (delta_ddl) ");
      }
    }
    catch (const ErrSortieFinale&)
    {
      tempsResolSystemLineaire.Arret_du_comptage();
      throw ErrSortieFinale();
    }
    catch (...)
    {
      RelanceSiSortie();
      sol = nullptr;
    }
    if (sol == nullptr && j < n_mat && lue_seulement)
      tab_mato(j)->Transfert_vers_mat(*tab_mato(j + 1));
  }
  tempsResolSystemLineaire.Arret_du_comptage();
  lesCondLim->EffMarque();
  if (contact_type != 0)
    lesContacts->EffMarque();
  if (sol == nullptr)
  {
    Echec_des_resolutions(tab_mato, i);
    Change_PhaseDeConvergence(-9);
    return false;
  }
  int inSol = 0;
  max_derniere_correction = sol->Max_val_abs(inSol);
  if (!std::isfinite(max_derniere_correction))
  {
    Change_PhaseDeConvergence(-9);
    return false;
  }
  const double valeur_avant = (*sol)(inSol);
  Pilotage_chaque_iteration(sol, max_derniere_correction, i, lesMail);
  if (p_i && ParaGlob::NiveauImpression() > 1)
    InfoIncrementDdl(lesMail, inSol, valeur_avant, casG);
  if (pa.Line_search())
    Line_search1(*ls_delta, puis_line_search, *ls_residu, lesMail, sol, i, *ls_travail1, charge, vglobex,
                 *assemblage_X, *ls_travail2, lesCondLim, vglobaal, lesRef, vglobin, casG, 0, lesCourbes1D,
                 lesFonctionsnD);
  else
    lesMail->PlusDelta_tdt(*sol, casG);
  ++i;
  return true;
}

// ------------------------------------------------------------------ end

void AlgoriNewmark::FinCalcul(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                              LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD, VariablesExporter*,
                              LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock, Charge* charge,
                              LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats)
{
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(dynamique_implicite);
  Points_pour_sortie_apres_reprise(lesMail);
  // the last record holds the scheme's accelerations, the views of the end those of the
  // state reached
  if (Calcule_accelerations_ecrites(lesMail, lesRef, lesCondLim, lesContacts))
  {
    type_incre = OrdreVisu::DERNIER_INCRE;
    Ecriture_base_info(2, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge, lesCondLim,
                       lesContacts, resultats, type_incre, icharge);
    Met_accelerations_ecrites(lesMail);
  }
  Sortie_dernier_increment(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                           lesCondLim, lesContacts, resultats, type_incre);
  Accelerations_du_schema(lesMail);
}
