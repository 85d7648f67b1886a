// Combined calculation: running the sub-algorithms (driver, initialisation, passes over
// the load increments, end) and the CPU-time reports.

#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>
#include <string>

#include "algorithms/combined/AlgoriCombine.h"
#include "conditions/Charge.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "mesh/LesMaillages.h"

// ------------------------------------------------------------------ helpers

void AlgoriCombine::Active_para_sous_algo(int i, ParaGlob* paraGlob, Charge* charge)
{
  ParaAlgoControle& p = tab_algo(i)->ParaAlgoControle_de_lalgo();
  // the shared time variables take this algorithm's bounds of the step and final time
  paraGlob->Change_ParaAlgoControle(p);
  // and its step, the one its increments advance by (within its bounds: taken as it is)
  p.Modif_Deltat(p.Deltat());
  charge->ChangeParaAlgoControle(p);
}

Fonction_nD* AlgoriCombine::Fonction_verifiee(const std::string& nom, const std::string& lieu,
                                              LesFonctions_nD* lesFonctionsnD, const char* role,
                                              const char* role_composantes, const char* raison_composantes) const
{
  KV_VERIF(lesFonctionsnD->Existe(nom),
           " \n pb la fonction nD de nom " << nom << " n'existe pas !! \n le record qui la nomme" << lieu);
  Fonction_nD* f = lesFonctionsnD->Trouve(nom);
  KV_VERIF(f->Nom_variables().Taille() == 0,
           "\n *** erreur parametre AlgoriCombine: la fonction nD " << nom << role
               << " utilise des variables autres que globales, ce n'est pas possible ! ");
  const Tableau<double>* v = f->Valeur_pour_variables_globales();
  KV_VERIF(f->NbComposante() == 1 && v != nullptr && v->Taille() == 1,
           "\n *** erreur parametre AlgoriCombine: la fonction nD " << nom << role_composantes << raison_composantes);
  return f;
}

int AlgoriCombine::Valeur_entiere(Fonction_nD* f, const char* role)
{
  const double v = (*f->Valeur_pour_variables_globales())(1);
  // a value without an integer part would make the conversion undefined
  KV_VERIF(std::isfinite(v) && std::fabs(v) < static_cast<double>(std::numeric_limits<int>::max()),
           "\n *** erreur AlgoriCombine: la fonction nD " << f->NomFonction() << role << " retourne " << v
                                                        << " qui n'a pas de partie entiere utilisable !! "
                                                        << "\n AlgoriCombine::CalEquilibre(...");
  return static_cast<int>(v);
}

void AlgoriCombine::Remplit_table_pilotage(int i, int validant, Tableau<Fonction_nD*>& table) const
{
  table(2) = (fct_gestion_sortie != nullptr) ? fct_gestion_sortie : fct_cst_1;
  if (fct_gestion_sauvegarde != nullptr)
    table(1) = fct_gestion_sauvegarde;
  else
    table(1) = (i == validant) ? fct_cst_1 : fct_cst_0;
}

void AlgoriCombine::Banniere_sous_algo(int i) const
{
  if (!pa.Vrai_commande_sortie(icharge, tempsDerniereSauvegarde))
    return;
  std::cout << "\n---------------------------------------------------------------------"
            << "\n >>>> algorithme (" << i << "): " << Nom_TypeCalcul(tab_algo(i)->TypeDeCalcul()) << "  >>>> "
            << "\n---------------------------------------------------------------------" << std::flush;
}

// ------------------------------------------------------------------ driver

void AlgoriCombine::Execution(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                              LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                              VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock,
                              Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats)
{
  Execution_increments(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                       charge, lesCondLim, lesContacts, resultats);
}

// ------------------------------------------------------------------ initialisation and update

void AlgoriCombine::InitAlgorithme(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                   LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                   VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                   DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                   LesContacts* lesContacts, Resultats* resultats)
{
  tempsInitialisation.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(combiner);
  if (!nom_fct_choix_algo.empty() && fct_choix_algo == nullptr)
    fct_choix_algo = Fonction_verifiee(nom_fct_choix_algo, lieux_fct[0], lesFonctionsnD,
                                       " qui permet de faire le choix de l'algo interne a utiliser ",
                                       " qui permet de faire le choix de l'algo interne a utiliser ",
                                       " ne retourne pas 1 scalaire  !! a priori ce n'est pas correct ");
  if (!nom_fct_gestion_sauvegarde.empty() && fct_gestion_sauvegarde == nullptr)
    fct_gestion_sauvegarde = Fonction_verifiee(nom_fct_gestion_sauvegarde, lieux_fct[1], lesFonctionsnD,
                                               " qui permet le pilotage de la sauvegarde ",
                                               " qui permet le pilotage de la sauvegarde ",
                                               " ne retourne pas un scalaire unique !! a priori ce n'est pas correct ");
  if (!nom_fct_gestion_sortie.empty() && fct_gestion_sortie == nullptr)
    fct_gestion_sortie = Fonction_verifiee(nom_fct_gestion_sortie, lieux_fct[2], lesFonctionsnD,
                                           " qui permet de piloter la sortie a convergence de chaque algo  ",
                                           " qui permet de piloter la sortie a convergence de chaque algo ",
                                           " ne retourne pas un scalaire unique !! a priori ce n'est pas correct ");
  for (int i = 1; i <= tab_algo.Taille(); ++i)
  {
    Active_para_sous_algo(i, paraGlob, charge);
    // the DELTAt of its part of the command file, which its records carry
    tab_algo(i)->Note_pas_donne();
    tab_algo(i)->InitAlgorithme(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp,
                                divStock, charge, lesCondLim, lesContacts, resultats);
  }
  // the time of a restart record read by the sub-algorithms is what the functions see
  paraGlob->Mise_a_jour_TEMPS_COURANT();
  if (Active_sauvegarde())
    debut_increment = tab_algo(tab_algo.Taille())->Debut_increment();
  Ouverture_base_info_en_ecriture(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp, divStock,
                                  charge, lesCondLim, lesContacts, resultats);
  tempsInitialisation.Arret_du_comptage();
}

void AlgoriCombine::MiseAJourAlgo(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                  LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                  VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                  DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                  LesContacts* lesContacts, Resultats* resultats)
{
  tempsMiseAjourAlgo.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(combiner);
  for (int i = 1; i <= tab_algo.Taille(); ++i)
  {
    Active_para_sous_algo(i, paraGlob, charge);
    tab_algo(i)->MiseAJourAlgo(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp,
                               divStock, charge, lesCondLim, lesContacts, resultats);
  }
  tempsMiseAjourAlgo.Arret_du_comptage();
}

// ------------------------------------------------------------------ the passes

void AlgoriCombine::CalEquilibre(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                 LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                 VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock,
                                 Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts,
                                 Resultats* resultats, Tableau<Fonction_nD*>*)
{
  tempsCalEquilibre.Mise_en_route_du_comptage();
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(combiner);
  const int n = tab_algo.Taille();
  Tableau<Fonction_nD*> table(3, nullptr);
  icharge = tab_algo(1)->Num_increment();
  for (int i = 1; i <= n; ++i) tab_algo(i)->Affectation_icharge(icharge);
  table(3) = nullptr;

  // One run of sub-algorithm k on the table, validated by default when k is validant; false
  // when the calculation must stop there: the sub-algorithm was asked to leave the global
  // equilibrium (the request becomes the master's) or stopped on an increment that failed
  // and was to be validated. passe_validee tells whether its last increment was validated.
  bool passe_validee = false;
  auto passe = [&](int k, int validant) {
    Active_para_sous_algo(k, paraGlob, charge);
    Banniere_sous_algo(k);
    Algori& algo = *tab_algo(k);
    // it numbers its increments from the last one validated, whichever validated it
    algo.Affectation_icharge(icharge);
    const Algori::Etat_pilotage pilotage_avant = algo.Pilotage_courant();
    const int essais_avant = charge->Nb_essais();
    algo.MiseAJourAlgo(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                       charge, lesCondLim, lesContacts, resultats);
    // taking over from another sub-algorithm of its kind: the step before is the other's;
    // of another kind: the state at t is that of the other scheme, whichever validates
    const bool autre = num_algo_validant >= 1 && num_algo_validant <= n && num_algo_validant != k;
    // the energies printed are those of the whole run, whichever sub-algorithm computes
    if (autre)
    {
      algo.Reprend_energies(*tab_algo(num_algo_validant), *lesMail);
      algo.Prend_les_contacts_d_une_autre_partie();
      // with the springs of the contact that lowered the other's critical step
      algo.Reprend_w2_contact(*tab_algo(num_algo_validant));
    }
    if (autre && tab_algo(num_algo_validant)->TypeDeCalcul() == algo.TypeDeCalcul())
      algo.Reprend_etats_pas_precedent(*tab_algo(num_algo_validant), *lesMail);
    else if (autre)
    {
      algo.Prend_la_suite_d_un_autre_calcul();
      algo.Reprend_etats_communs(*tab_algo(num_algo_validant), *lesMail);
    }
    // accelerations at t that this pass solves again or takes from those the other balanced:
    // the other's own are given back if the pass is not validated
    Algori* accelerations_de = autre && (algo.Accelerations_a_equilibrer() || algo.Part_des_accelerations_equilibrees())
                                   ? tab_algo(num_algo_validant)
                                   : nullptr;
    if (accelerations_de != nullptr)
      accelerations_de->Garde_accelerations_de_t(lesMail);
    // the positions at the start of the iterations of a pass of another calculation are not
    // this one's
    if (!algo.Tient_positions_debut_iterations())
      Xi_iter_0_a_zero(lesMail);
    // the force scale of the converged iterations is the run's, that of every part (each
    // part's is in the records: a restart takes the same), of the states kept only
    for (int j = 1; j <= n; ++j)
      algo.Reprend_echelle_forces(*tab_algo(j));
    const double echelle_avant = algo.Echelle_forces_convergees();
    Remplit_table_pilotage(k, validant, table);
    algo.Oublie_validation_combiner();
    algo.Change_drapeaux_combiner(&table);
    algo.CalEquilibre(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                      charge, lesCondLim, lesContacts, resultats, &table);
    algo.Change_drapeaux_combiner(nullptr);
    // the decision is the one the sub-algorithm took on the state its last increment
    // reached: evaluated again here, the function would see the time of the state kept
    // (that of t when the increment was not validated); with no increment computed, the
    // function tells now
    const int lue = algo.Validation_lue_combiner();
    const bool non_validee =
        lue >= 0 ? lue == 0 : Valeur_entiere(table(1), " qui permet le pilotage de la sauvegarde ") == 0;
    passe_validee = !non_validee;
    // a pass not validated leaves the state of t to the next one: its trial state at t+dt
    // (positions, velocities, the points' variables, the contact elements) is dropped, and
    // the sub-algorithm's next pass starts from its step, its increment number and the
    // count of tries as they stood (the step grew on passes that converged, or was cut)
    if (non_validee)
    {
      lesMail->TversTdt();
      if (lesContacts != nullptr)
        lesContacts->TversTdt_passe_non_validee();
      algo.Restaure_pilotage(pilotage_avant);
      algo.Remet_echelle_forces(echelle_avant);
      algo.Affectation_icharge(icharge);
      charge->Remet_nb_essais(essais_avant);
    }
    if (accelerations_de != nullptr)
      accelerations_de->Rend_accelerations_de_t(lesMail, non_validee);
    bool continuer = true;
    if (algo.ParaAlgoControle_de_lalgo().EtatSortieEquilibreGlobal())
    {
      algo.ParaAlgoControle_de_lalgo().ChangeSortieEquilibreGlobal(false);
      pa.ChangeSortieEquilibreGlobal(true);
      continuer = false;
    }
    if (algo.Calcul_non_abouti() && continuer && non_validee)
    {
      // its failed increment was not to be kept anyway (as the sub-algorithm read it, at the
      // end of its increment or at a step that stopped before): the next pass goes on from
      // the state of the last increment validated
      algo.Efface_calcul_non_abouti();
      std::cout << "\n *** AlgoriCombine: la passe de l'algo " << k << " (" << Nom_TypeCalcul(algo.TypeDeCalcul())
                << ") n'a pas abouti, son increment n'etait pas a valider : le calcul continue depuis l'etat du"
                << " dernier increment valide (temps " << charge->Temps_courant() << ", increment " << icharge
                << ") " << std::endl;
    }
    else if (algo.Calcul_non_abouti())
    {
      Marque_calcul_non_abouti();
      continuer = false;
    }
    return continuer;
  };

  // whether the time has reached the TEMPSFIN of p (a sub-algorithm's own, or the master's)
  auto temps_fin_atteint = [](const ParaAlgoControle& p) {
    const double t = ParaAlgoControle::Variables_de_temps().TempsCourant();
    return t > p.Tempsfin() || std::fabs(t - p.Tempsfin()) <= p.Prectemps();
  };
  auto fini = [&](int k) { return temps_fin_atteint(tab_algo(k)->ParaAlgoControle_de_lalgo()); };
  // a stop before the end of the loading that no sub-algorithm reported
  auto non_abouti = [&](const std::string& cause) {
    std::cout << "\n *** calcul non abouti : la fin du chargement n'est pas atteinte *** "
              << "\n *** temps atteint : " << charge->Temps_courant() << " (TEMPSFIN " << pa.Tempsfin()
              << ") , cause : " << cause << std::endl;
    Marque_calcul_non_abouti();
  };
  // the end of the loading is the master's TEMPSFIN: a sub-algorithm's own, reached, hands
  // the increments over to the others
  // (icharge is the last increment made: the bounds are those of the next, as in each
  // calculation's own loop; else reaching MAXINCRE read as reaching MAX_ESSAI_INCRE)
  int fin = 0;
  auto fin_du_chargement = [&]() {
    fin = charge->Fin(icharge + 1, false);
    if (fin == 1 && !temps_fin_atteint(pa))
      fin = 0;
    if (fin != 0)
      charge->Fin(icharge + 1, true);  // its message
    return fin;
  };

  bool continuer = true;
  // passes in a row that no validation followed, over the chains of the default mode
  int nb_non_validees = 0;
  while (continuer && fin_du_chargement() == 0 && !pa.EtatSortieEquilibreGlobal())
  {
    if (fct_choix_algo != nullptr)
    {
      // asked again until a pass is validated; the end of loading, a request to leave and a
      // bound of passes not validated end the repetition too
      nb_non_validees = 0;
      while (true)
      {
        const int k = Valeur_entiere(fct_choix_algo, " qui permet de faire le choix de l'algo interne a utiliser ");
        if (k < 1 || k > n)
        {
          std::cout << "\n erreur** la fonction de choix d'algo indique l'algo num: " << k
                    << " qui n'a pas ete defini !! on ne peut pas continuer "
                    << "\n AlgoriCombine::CalEquilibre(..." << std::flush;
          tempsCalEquilibre.Arret_du_comptage();
          Sortie(1);
        }
        if (fini(k))
        {
          non_abouti("la fonction de choix indique l'algo num: " + std::to_string(k) + " ("
                     + Nom_TypeCalcul(tab_algo(k)->TypeDeCalcul()) + ") qui a atteint son propre TEMPSFIN ("
                     + std::to_string(tab_algo(k)->ParaAlgoControle_de_lalgo().Tempsfin()) + ")");
          continuer = false;
          break;
        }
        continuer = passe(k, n);
        if (passe_validee)
        {
          icharge = tab_algo(k)->Num_increment();
          num_algo_validant = k;
          break;
        }
        if (!continuer || charge->Fin(icharge + 1, false) != 0)
          break;
        if (++nb_non_validees >= nb_max_passes_non_validees)
        {
          std::cout << "\n *** erreur AlgoriCombine: " << nb_non_validees
                    << " passes consecutives sans validation (dernier algo choisi: " << k << " "
                    << Nom_TypeCalcul(tab_algo(k)->TypeDeCalcul()) << "), le calcul s'arrete "
                    << "\n AlgoriCombine::CalEquilibre(..." << std::endl;
          Marque_calcul_non_abouti();
          continuer = false;
          break;
        }
      }
    }
    else
    {
      // the sub-algorithms past their own TEMPSFIN compute nothing more; the last of the
      // others validates
      int dernier = 0;
      for (int j = 1; j <= n; ++j)
        if (!fini(j))
          dernier = j;
      if (dernier == 0)
      {
        non_abouti("chaque sous-algorithme a atteint son propre TEMPSFIN");
        break;
      }
      for (int j = 1; j <= dernier && continuer; ++j)
      {
        if (fini(j))
          continue;
        continuer = passe(j, dernier);
        if (passe_validee)
        {
          num_algo_validant = j;
          icharge = tab_algo(j)->Num_increment();
          nb_non_validees = 0;
          continue;
        }
        if (continuer && ++nb_non_validees >= nb_max_passes_non_validees)
        {
          std::cout << "\n *** erreur AlgoriCombine: " << nb_non_validees
                    << " passes consecutives sans validation (dernier algo: " << j << " "
                    << Nom_TypeCalcul(tab_algo(j)->TypeDeCalcul()) << "), le calcul s'arrete "
                    << "\n AlgoriCombine::CalEquilibre(..." << std::endl;
          Marque_calcul_non_abouti();
          continuer = false;
        }
      }
    }
    for (int i = 1; i <= n; ++i) tab_algo(i)->Affectation_icharge(icharge);
  }
  // the bounds of increments and of tries end the loading short, as in each calculation alone
  if (continuer && !Calcul_non_abouti() && (fin == 2 || fin == 3))
    Bilan_fin_des_increments(*charge, fin, false, false);
  tempsCalEquilibre.Arret_du_comptage();
}

bool AlgoriCombine::Sans_increment_depuis_reprise() const
{
  if (tab_algo.Taille() == 0)
    return false;
  for (int i = 1; i <= tab_algo.Taille(); ++i)
    if (!tab_algo(i)->Sans_increment_depuis_reprise())
      return false;
  return true;
}

bool AlgoriCombine::Etat_de_fin_evalue() const
{
  return num_algo_fin >= 1 && num_algo_fin <= tab_algo.Taille() && tab_algo(num_algo_fin)->Etat_de_fin_evalue();
}

void AlgoriCombine::Avant_sorties_de_fin(LesMaillages* lesMail, LesReferences* lesRef, LesCondLim* lesCondLim,
                                         LesContacts* lesContacts)
{
  if (num_algo_fin >= 1 && num_algo_fin <= tab_algo.Taille())
    tab_algo(num_algo_fin)->Avant_sorties_de_fin(lesMail, lesRef, lesCondLim, lesContacts);
}

void AlgoriCombine::Apres_sorties_de_fin(LesMaillages* lesMail)
{
  if (num_algo_fin >= 1 && num_algo_fin <= tab_algo.Taille())
    tab_algo(num_algo_fin)->Apres_sorties_de_fin(lesMail);
}

void AlgoriCombine::FinCalcul(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                              LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                              VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp, DiversStockage* divStock,
                              Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats)
{
  Transfert_ParaGlob_ALGO_GLOBAL_ACTUEL(combiner);
  // no pass validated yet (interactive run, or a validation function that never fired):
  // the last sub-algorithm ends the calculation
  const int k = (num_algo_validant >= 1 && num_algo_validant <= tab_algo.Taille()) ? num_algo_validant
                                                                                   : tab_algo.Taille();
  Active_para_sous_algo(k, paraGlob, charge);
  num_algo_fin = k;
  // a restart at the end of the loading: the end of the run it continues, again
  if (Sans_increment_depuis_reprise())
    tab_algo(k)->Etat_de_fin_sans_increment(lesMail, lesCondLim);
  tab_algo(k)->FinCalcul(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                         charge, lesCondLim, lesContacts, resultats);
}

// ------------------------------------------------------------------ CPU times

void AlgoriCombine::Arret_du_comptage_CPU()
{
  Algori::Arret_du_comptage_CPU();
  for (int i = 1; i <= tab_algo.Taille(); ++i) tab_algo(i)->Arret_du_comptage_CPU();
}

void AlgoriCombine::Sortie_temps_cpu(const LesCondLim& lesCondLim, const Charge& charge, const LesContacts& contact)
{
  Algori::Sortie_temps_cpu(lesCondLim, charge, contact);
  entreePrinc->Ouverture_fichier_temps_cpu();
  std::ostream& sort = *entreePrinc->Sort_temps_cpu();
  const std::ios_base::fmtflags anciens = sort.flags();
  const std::streamsize ancienne_precision = sort.precision();
  struct Ligne
  {
    const char* libelle;
    const char* marque;
    int compteur;
  };
  static const Ligne lignes[10] = {
      {"\n tps_InitAlgo        ", "(", 1},     {"\n tps_MiseAJourAlgo   ", "(", 2},
      {"\n tps_CalEquilibre    ", "(", 3},     {"\n tps_MatSmLoc        ", ".(", 4},
      {"\n tps_SmLoc           ", ".(", 5},    {"\n tps_lois_comp       ", "..(", 13},
      {"\n tps_metrique_KSM    ", "...(", 14}, {"\n tps_ResSystLineaire ", "(", 6},
      {"\n tps_Sauvegarde      ", "(", 7},     {"\n tps_SortieFilCalcul ", "(", 8}};
  for (int i = 1; i <= tab_algo.Taille(); ++i)
  {
    Algori& algo = *tab_algo(i);
    algo.Temps_CPU_KVpp_to_lesTempsCpu(lesCondLim, charge, contact);
    double total = 0.;
    for (int c : {1, 2, 3, 7, 8}) total += static_cast<double>(algo.Compteur_CPU_lu(c).Temps_CPU_User());
    if (total < ConstMath::trespetit)
      total = ConstMath::trespetit;
    sort << std::fixed << std::setprecision(2);
    sort << "\n ----->> specifiquement au sous_algo: " << Nom_TypeCalcul(algo.TypeDeCalcul());
    sort << "\n ---> tps_total_sous_algo " << "(" << std::setw(6) << total / 1000. << " )   ";
    for (const Ligne& l : lignes)
    {
      const Temps_CPU_KVpp& t = algo.Compteur_CPU_lu(l.compteur);
      sort << l.libelle << l.marque << std::setw(6) << static_cast<double>(t.Temps_CPU_User()) * 100. / total
           << " % )   " << t.Temps_CPU_User_milli();
    }
    sort << "\n";
  }
  sort.flags(anciens);
  sort.precision(ancienne_precision);
}

void AlgoriCombine::AutreSortieTempsCPU(std::ostream& sort, const int) const
{
  Tableau<Temps_CPU_KVpp> somme(18);
  for (int i = 1; i <= tab_algo.Taille(); ++i) tab_algo(i)->Ajout_Temps_CPU_KVpp_to_lesTempsCpu(somme);
  sort << "\n tps_InitAlgo        " << somme(1)
       << "\n tps_MiseAJourAlgo   " << somme(2)
       << "\n tps_CalEquilibre    " << somme(3)
       << "\n tps_MatSmLoc        " << somme(4)
       << "\n tps_SmLoc           " << somme(5)
       << "\n tps_ResSystLineaire " << somme(6)
       << "\n tps_Sauvegarde      " << somme(7)
       << "\n tps_SortieFilCalcul " << somme(8)
       << "\n tps_contactMatSmLoc " << somme(9)
       << "\n tps_contactSmLoc    " << somme(10)
       << "\n tempsCalMasse       " << somme(17)
       << "\n tempsCalViscoNum    " << somme(18);
}
