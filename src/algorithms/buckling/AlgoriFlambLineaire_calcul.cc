// Linear buckling: the static increments, then the eigenvalue problem of the initial and
// geometric stiffnesses at the state reached.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "Resolin/MatBand.h"
#include "Resolin/Mat_pleine.h"
#include "Resolin/Mat_abstraite.h"
#include "algorithms/buckling/AlgoriFlambLineaire.h"
#include "algorithms/buckling/IterationSousEspace.h"
#include "assembly/Assemblage.h"
#include "conditions/Charge.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "elements/ElemMeca.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/ConstMath.h"
#include "frame/Handler_signal.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "laws/framework/LesLoisDeComp.h"
#include "mesh/LesMaillages.h"
#include "numerics/LesValVecPropres.h"
#include "numerics/VeurPropre.h"
#include "output/Resultats.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/TypeQuelconque.h"
#include "user_variables/VariablesExporter.h"

namespace
{
const char* const kLigne65 = "\n=================================================================";
}  // namespace

void AlgoriFlambLineaire::Execution(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                    LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                    VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                    DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                    LesContacts* lesContacts, Resultats* resultats)
{
  // ---------------------------------------------------------------- initialisation
  tempsInitialisation.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(flambement_lineaire_en_implicite_non_dynamique);
  MiseAJourAlgoMere(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                    charge, lesCondLim, lesContacts, resultats);
  Lecture_CVisu_avant_calcul(paraGlob, lesMail, lesRef, lesLoisDeComp, divStock, charge, lesCondLim, lesContacts,
                             resultats);
  KV_VERIF(lesMail->NbEsclave() == 0 || lesContacts != nullptr,
           "\n *** erreur: maillages esclaves sans gestionnaire de contact \n AlgoriFlambLineaire::Execution(..");
  lesMail->Inactive_ddl();
  lesMail->Active_un_type_ddl_particulier(X1);
  charge->Initialise(lesMail, lesRef, pa, *lesCourbes1D, *lesFonctionsnD);
  charge->Change_temps_fin_non_stricte(0);
  if (assembleur == nullptr)
    assembleur = new Assemblage(lesMail->InitNouveauCasAssemblage(1));
  assemblage_principal = assembleur;
  const Nb_assemb nb_casAssemb = assembleur->Nb_cas_assemb();
  lesCondLim->InitNombreCasAssemblage(lesMail->Nb_total_en_cours_de_cas_Assemblage());
  lesMail->ZeroDdl(true, true);
  if (ParaGlob::NiveauImpression() > 2)
    lesMail->AffichageNoeudNonReferencer();
  lesCondLim->Initial(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, true, 0);
  lesMail->Active_un_type_ddl_particulier(X1);
  lesMail->MiseAJourPointeurAssemblage(nb_casAssemb);
  int demi_bande = 0, total_bande = 0;
  lesMail->Largeur_Bande(demi_bande, total_bande, nb_casAssemb);
  const int nbddl = lesMail->NbTotalDdlActifs();

  Libere_matrices();
  tab_mato = Tableau<Mat_abstraite*>(1, nullptr);
  Choix_matriciel(nbddl, tab_mato, lesMail, lesRef, nb_casAssemb, lesCondLim, nullptr);
  mato = tab_mato(1);
  mato->Change_Choix_resolution(pa.Type_resolution(), pa.Type_preconditionnement());
  VerifSingulariteRaideurMeca(nbddl, *lesMail);

  for (Vecteur* v : {&vglobin, &vglobex, &vglobaal})
  {
    v->Change_taille(nbddl);
    v->Zero();
  }
  for (Vecteur* v : {&F_int_t, &F_ext_t, &F_int_tdt, &F_ext_tdt, &residu_global, &X_t, &X_tdt, &delta_X})
  {
    v->Change_taille(nbddl);
    v->Zero();
  }
  if (pa.Amort_visco_artificielle() != 0 && arret_a_equilibre_statique != 0)
  {
    if (vglob_stat == nullptr)
      vglob_stat = new Vecteur(nbddl);
    else
      vglob_stat->Change_taille(nbddl);
  }
  // every element matrix is assembled as symmetric, whatever SYMETRIE_MATRICE says
  const Assemblage_matrice assemb_sym = &Assemblage::AssembMatSym;
  // the step control of each increment advances the schedule: the first increment goes from
  // the start to DELTAt, as in a static calculation
  icharge = 1;
  lesMail->CreeElemFront();
  lesMail->InitNormaleAuxNoeuds();
  if (lesMail->NbEsclave() > 0)
  {
    lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_t);
    lesContacts->Init_contact(*lesMail, *lesRef, lesFonctionsnD);
    lesContacts->Verification();
    lesContacts->DefElemCont(0.);
  }
  if (Num_restart() != 0)
  {
    Lecture_increment_de_reprise(lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                                 lesCondLim, lesContacts, resultats);
    icharge = Num_restart();
    Reprise_du_pas_de_temps();
    Ddl_liberes_apres_lecture(lesMail, 0);
    lesCondLim->Validation_blocage(lesRef, charge->Temps_courant());
    if (pa.ContactType() != 0)
      lesMail->Mise_a_jour_boite_encombrement_elem_front(TEMPS_t);
  }
  Verif_maillage_contact(*lesMail, lesContacts);
  Ouverture_base_info_en_ecriture(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock,
                                  charge, lesCondLim, lesContacts, resultats);
  {
    TypeQuelconque tq(Xi_iter_0_aux_noeuds());
    lesMail->AjoutConteneurAuNoeud(tq);
  }
  tempsInitialisation.Arret_du_comptage();
  tempsCalEquilibre.Mise_en_route_du_comptage();
  OrdreVisu::EnumTypeIncre type_incre = OrdreVisu::PREMIER_INCRE;
  bool arret = false;
  bool increment_en_echec = false;  // the last increment tried did not converge
  bool essai_en_cours = false;      // the time is that of a step not yet converged
  int fin_chargement = 0;           // answer of Charge::Fin that ended the loop

  // ---------------------------------------------------------------- static increments
  for (;;)
  {
    // a try that failed at the final time is cut and tried again, as in statics
    const int fin = charge->Fin(icharge, !increment_en_echec);
    if (fin != 0 && !increment_en_echec && icharge != 1)
    {
      fin_chargement = fin;
      break;
    }
    if (Arret_en_fin_de_chargement(*charge, fin_chargement, increment_en_echec))
      break;
    Traite_signal_en_attente();  // polling point between two increments
    Transfert_ParaGlob_NORME_CONVERGENCE(ConstMath::grand);
    lesMail->MiseAjourNormaleAuxNoeuds_de_tdt_vers_T();
    Passage_aux_noeuds_F_int_t_et_F_ext_t(lesMail);
    Pilotage_du_temps(charge, arret);
    essai_en_cours = true;
    if (arret)
      break;
    const bool aff_incr = pa.Vrai_commande_sortie(icharge, tempsDerniereSauvegarde);
    if (aff_incr)
      Banniere_increment_de_charge(*charge, charge->Increment_de_Temps(), false);
    bool changement = false;
    if (lesLoisDeComp != nullptr)
      lesLoisDeComp->MiseAJour_umat_nbincr(icharge);
    lesCondLim->MiseAJour_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                              charge->Temps_courant(), lesCourbes1D, lesFonctionsnD, charge->MultCharge(), changement,
                              0, NU_DDL);
    if (lesLoisDeComp != nullptr)
      lesLoisDeComp->Loi_simplifie(pa.Init_comp_tangent_simple() >= 0);

    double max_correction = 0.;
    int compteur = 0;
    bool echec_charge = false;
    for (; compteur <= pa.Iterations(); ++compteur)
    {
      Traite_signal_en_attente();  // polling point of each iteration
      mato->Initialise(0.);
      vglobin.Zero();
      vglobaal.Zero();
      Variables_utilisateur_et_statistiques(lesMail, varExpor, nb_casAssemb, *lesRef);
      Transfert_ParaGlob_COMPTEUR_ITERATION_ALGO_GLOBAL(compteur);
      Reactions_a_zero(lesMail);
      const int f = pa.freq_affich_iter();
      const bool affiche = f >= 1 && aff_incr && compteur != 0 && compteur % f == 0;
      if (lesLoisDeComp != nullptr)
        lesLoisDeComp->MiseAJour_umat_nbiter(compteur);
      // the linear conditions are rebuilt on the current iterate, as in statics
      lesCondLim->MiseAJour_condilineaire_tdt(pa.Multiplicateur(), lesMail, charge->Increment_de_Temps(), lesRef,
                                              charge->Temps_courant(), lesCourbes1D, lesFonctionsnD,
                                              charge->MultCharge(), changement, 0, NU_DDL);

      // element residuals and tangents; an element that cannot be computed (crushed, its
      // law not converged) fails the try, which the step control cuts as in statics
      int phase_element = 0;
      try
      {
        for (int im = 1; im <= lesMail->NbMaillage(); ++im)
          for (int ie = 1; ie <= lesMail->Nombre_element(im); ++ie)
          {
            Element& el = lesMail->Element_LesMaille(im, ie);
            const Element::ResRaid rr = el.Calcul_implicit(pa);
            assembleur->AssemSM(vglobin, *rr.res, el.TableauDdl(), el.Tab_noeud());
            assembleur->AssembMatSym(*mato, *rr.raid, el.TableauDdl(), el.Tab_noeud());
          }
      }
      catch (...)
      {
        phase_element = Phase_echec_element(false);
      }
      if (phase_element != 0)
      {
        Change_PhaseDeConvergence(phase_element);
        break;
      }
      const double max_vglobin = vglobin.Max_val_abs();
      F_int_tdt = vglobin;
      // the loads at every iteration, on the current shape, as in statics: a follower
      // pressure taken on the shape of the start of the increment would make the state
      // reached, and so the buckling loads, depend on the number of increments
      vglobex.Zero();
      if (!charge->ChargeSMembreRaideur_Im_mecaSolid(*assembleur, lesMail, lesRef, vglobex, *mato, assemb_sym, pa,
                                                      lesCourbes1D, lesFonctionsnD))
      {
        Change_PhaseDeConvergence(-10);
        echec_charge = true;
        break;
      }
      const double max_vglobex = vglobex.Max_val_abs();
      F_ext_tdt = vglobex;
      vglobaal += vglobex;
      vglobaal += vglobin;

      // the linear conditions by change of frame, then the blocked degrees of freedom and
      // the new unknowns of the conditions, as in statics
      lesCondLim->InitSauve(nb_casAssemb);
      lesCondLim->ReacAvantCHrepere(vglobaal, lesMail, lesRef, nb_casAssemb, 0);
      lesCondLim->CoLinCHrepere_int(*mato, vglobaal, nb_casAssemb, vglob_stat);
      lesCondLim->ReacApresCHrepere(vglobin, lesMail, lesRef, nb_casAssemb, 0);
      lesCondLim->ImposeConLimtdt(lesMail, lesRef, *mato, vglobaal, nb_casAssemb, 0, vglob_stat);
      lesCondLim->CoLinBlocage(*mato, vglobaal, nb_casAssemb, vglob_stat);
      int inReaction = 0;
      const double max_reaction = lesCondLim->MaxEffort(inReaction, nb_casAssemb);
      if (compteur != 0 && affiche)
        InfoIncrementReac(lesMail, compteur, inReaction, max_reaction, nb_casAssemb);

      bool arret_convergence = false;
      if (Convergence(affiche, max_correction, vglobaal, max_vglobex, max_vglobin, max_reaction, compteur,
                      arret_convergence))
      {
        if (lesLoisDeComp != nullptr && lesLoisDeComp->TabLoi().Taille() > 0 && lesLoisDeComp->Test_loi_simplife())
          lesLoisDeComp->Loi_simplifie(false);
        else
          break;
      }
      else if (arret_convergence)
        break;
      // the last allowed iteration: no later check would judge its correction, so none is solved
      if (compteur >= pa.Iterations())
      {
        ++compteur;
        lesCondLim->EffMarque();
        break;
      }

      tempsResolSystemLineaire.Mise_en_route_du_comptage();
      bool resolu = true;
      try
      {
        mato->Resol_systID(vglobaal, pa.Tolerance(), pa.Nb_iter_nondirecte(), pa.Nb_vect_restart());
        // an iterative solve that did not converge gives no correction, and the buckling
        // loads would be those of a wrong state
        resolu = Resolution_convergee(*mato, 1);
        if (!resolu)
        {
          std::cout << "\n *** erreur: la resolution iterative du systeme lineaire n'a pas converge (code "
                    << mato->Code_retour_resolution() << "), increment " << icharge << " iteration " << compteur
                    << std::endl;
          Marque_calcul_non_abouti();
          Echec_des_resolutions(tab_mato, compteur);
        }
        if (resolu && ParaGlob::NiveauImpression() > 9)
          vglobaal.Affichage_ecran(" affichage du vecteur solution (delta_ddl) ");
        if (resolu)
          lesCondLim->RepInitiaux(vglobaal, nb_casAssemb);
      }
      catch (const ErrSortieFinale&)
      {
        tempsResolSystemLineaire.Arret_du_comptage();
        throw ErrSortieFinale();
      }
      catch (...)
      {
        RelanceSiSortie();
        resolu = false;
      }
      tempsResolSystemLineaire.Arret_du_comptage();
      lesCondLim->EffMarque();
      int inSol = 0;
      max_correction = resolu ? vglobaal.Max_val_abs(inSol) : 0.;
      if (!resolu || !std::isfinite(max_correction))
      {
        Change_PhaseDeConvergence(-9);
        break;
      }
      if (ParaGlob::NiveauImpression() > 9)
        vglobaal.Affichage_ecran(" affichage du vecteur solution (delta_ddl) ");
      const double valeur_avant = vglobaal(inSol);
      Pilotage_chaque_iteration(&vglobaal, max_correction, compteur, lesMail);
      if (affiche && ParaGlob::NiveauImpression() >= 2)
        InfoIncrementDdl(lesMail, inSol, valeur_avant, nb_casAssemb);
      lesMail->PlusDelta_tdt(vglobaal, nb_casAssemb);
    }

    // the unknowns the conditions eliminated are free again for the next relations
    lesCondLim->EffMarque();
    if (echec_charge)
    {
      increment_en_echec = true;
      break;
    }
    increment_en_echec = !Pilotage_fin_iteration_implicite(compteur);
    if (!increment_en_echec)
    {
      essai_en_cours = false;
      lesMail->TdtversT();
      TdtversT();
      lesCondLim->Validation_blocage(lesRef, charge->Temps_courant());
      Sortie_increment_converge(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock,
                                charge, lesCondLim, lesContacts, resultats, type_incre);
      ++icharge;
      Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
    }
    else
    {
      lesMail->TversTdt();  // the step control of the next increment reacts to the phase
      Conseil_apres_premier_echec(*charge);
      if (suivi_echecs.Dernier_echec_sans_remede() || suivi_echecs.Blocage_etabli())
        break;  // a smaller step would meet the same failure
    }
  }

  // ---------------------------------------------------------------- end of the static phase
  // a step tried and not converged is not a state reached: back to the last converged one
  if (essai_en_cours)
    charge->Precedant(false);
  Bilan_fin_des_increments(*charge, fin_chargement, arret, increment_en_echec);
  // the loads of the eigenvalue problem are those of the state asked for only
  const bool statique_aboutie = !arret && !increment_en_echec && fin_chargement != 2 && fin_chargement != 3;
  --icharge;
  Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
  tempsCalEquilibre.Arret_du_comptage();
  Sortie_dernier_increment(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock, charge,
                           lesCondLim, lesContacts, resultats, type_incre);
  tempsCalEquilibre.Mise_en_route_du_comptage();
  if (!statique_aboutie)
  {
    tempsCalEquilibre.Arret_du_comptage();
    return;
  }

  // ---------------------------------------------------------------- eigenvalue problem
  std::cout << kLigne65 << "\n    calcul des valeurs et vecteurs propres  " << kLigne65 << std::endl;
  // the linear conditions couple nodes that no element joins: the band of KG widens as
  // that of a band stiffness does
  {
    int l_demi = 0, l_total = 0, l_cumule = 0;
    if (lesCondLim->Largeur_Bande(l_demi, l_total, nb_casAssemb, lesMail, lesRef, l_cumule))
      demi_bande = std::min(demi_bande + std::min(l_cumule, nbddl), nbddl);
  }
  mat_geom = std::make_unique<MatBand>(BANDE_SYMETRIQUE, demi_bande, nbddl, 0.);
  MatBand& KG = *mat_geom;
  mato->Initialise(0.);
  for (int im = 1; im <= lesMail->NbMaillage(); ++im)
    for (int ie = 1; ie <= lesMail->Nombre_element(im); ++ie)
    {
      Element& el = lesMail->Element_LesMaille(im, ie);
      ElemMeca* elem = dynamic_cast<ElemMeca*>(&el);
      KV_VERIF(elem != nullptr, "\n attention le calcul de la matrice g'eom'etrique  et de la matrice "
                                    << " initiale   ne sont pas implant'ees \n"
                                    << "\nvoid ElemMeca::MatricesGeometrique_Et_Initiale (Mat_pleine &,Mat_pleine &)");
      const ElemMeca::MatGeomInit mats = elem->MatricesGeometrique_Et_Initiale(pa);
      assembleur->AssembMatSym(*mato, *mats.matInit, el.TableauDdl(), el.Tab_noeud());
      assembleur->AssembMatSym(KG, *mats.matGeom, el.TableauDdl(), el.Tab_noeud());
    }
  // The elements give the stress stiffness, negative on the buckling modes of a compressed
  // structure: its opposite makes each eigenvalue the factor of the applied loads at which
  // K - lambda * (stress stiffness per unit factor) becomes singular, and makes the
  // normalisation x^T KG x = 1 possible for a compressive buckling mode.
  KG *= -1.;
  // size of the stiffness terms, before the blocked rows get their 1
  double echelle = 0.;
  {
    const Mat_abstraite& K = *mato;
    for (int i = 1; i <= nbddl; ++i) echelle = std::max(echelle, std::fabs(K(i, i)));
  }
  // both matrices in the frame of the linear conditions, their new unknowns removed as the
  // blocked ones are: the modes satisfy the conditions
  const bool lineaires = lesCondLim->CoLinCHrepere_2Mat(*mato, KG, nb_casAssemb);
  lesCondLim->ImpConLimtdt2Mat(lesMail, lesRef, *mato, KG, nb_casAssemb, 0);
  Tableau<VeurPropre> table = Valeurs_propres(*mato, KG, echelle);
  if (lineaires)
    for (int k = 1; k <= table.Taille(); ++k) lesCondLim->RepInitiaux(table(k).Pv(), nb_casAssemb);
  if (resultats != nullptr)
    *resultats->VeaPropre() = LesValVecPropres(table);
  tempsCalEquilibre.Arret_du_comptage();
}

Tableau<VeurPropre> AlgoriFlambLineaire::Valeurs_propres(const Mat_abstraite& K, const Mat_abstraite& KG,
                                                          double echelle)
{
  const int demande = static_cast<int>(*nb_valeur_propre);
  const int n = K.Nb_ligne();
  int nb = demande;
  // no more modes than degrees of freedom, and a working storage (about 64 n nb bytes) of
  // at most 1 GiB
  const int nb_place = std::max(1, (1 << 24) / std::max(1, n));
  if (nb > n)
  {
    std::cout << "\n *** " << demande << " valeurs propres demandees, mais le probleme n'a que " << n
              << " degres de liberte : on en cherche au plus " << n << std::endl;
    nb = n;
  }
  if (nb > nb_place)
  {
    std::cout << "\n *** " << demande << " valeurs propres demandees : pour " << n
              << " degres de liberte, la place de calcul limite la recherche a " << nb_place << std::endl;
    nb = nb_place;
  }
  IterationSousEspace::Parametres para;
  para.tol_resolution = pa.Tolerance();
  para.maxit_resolution = pa.Nb_iter_nondirecte();
  para.restart_resolution = pa.Nb_vect_restart();
  // iterative solves leave each iterate right to their tolerance only: the eigenvalues
  // cannot settle closer
  if (Resolution_iterative(K.Type_resolution()))
    para.tol_valeur = std::max(para.tol_valeur, pa.Tolerance());
  IterationSousEspace iteration;
  const IterationSousEspace::Issue issue = iteration.Calcul(K, KG, nb, echelle, para);
  if (issue == IterationSousEspace::raideur_singuliere)
  {
    std::cout << "\n *** erreur: raideur singuliere (ou non definie positive) : une partie de la structure peut se "
              << "deplacer sans effort, revoir les conditions limites ; aucune valeur propre n'est calculee"
              << std::endl;
    Marque_calcul_non_abouti();
    return Tableau<VeurPropre>();
  }
  if (issue == IterationSousEspace::resolution_non_convergee)
  {
    std::cout << "\n *** erreur: la resolution iterative du systeme lineaire n'a pas converge (code "
              << iteration.Code_resolution() << ") dans le calcul des valeurs propres ; aucune valeur propre "
              << "n'est calculee" << std::endl;
    Marque_calcul_non_abouti();
    return Tableau<VeurPropre>();
  }
  const std::vector<int>& rangs = iteration.Rangs_non_converges();
  for (std::size_t k = 0; k < rangs.size(); ++k)
    std::cout << "\n *** valeur propre non convergee : nb = " << rangs[k] << " (derniere estimation "
              << iteration.Valeurs_non_convergees()[k] << ") apres " << iteration.Nb_iterations() << " iterations";
  const int trouves = iteration.Nb_trouves();
  if (trouves < demande)
    std::cout << "\n *** " << trouves << " valeur(s) propre(s) de flambement trouvee(s) sur " << demande
              << " demandee(s)";
  if (!rangs.empty() || trouves < demande)
  {
    std::cout << "\n *** " << iteration.Modes().Taille() << " valeur(s) propre(s) ecrite(s)" << std::endl;
    Marque_calcul_non_abouti();
  }
  else if (ParaGlob::NiveauImpression() > 1)
    std::cout << "\n " << trouves << " valeur(s) propre(s) convergee(s) en " << iteration.Nb_iterations()
              << " iterations" << std::endl;
  return iteration.Modes();
}
