// Driver shared by the incremental calculations (static implicit, implicit dynamics) and the
// sub-type pass that the combined calculation uses too.

#include "algorithms/Algori.h"

#include <iostream>
#include <list>

#include "conditions/Charge.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "frame/Sortie.h"
#include "frame/ParaGlob.h"
#include "geometry/ErrInverseSinguliere.h"
#include "mesh/LesMaillages.h"

void Algori::Execution_increments(ParaGlob* paraGlob, LesMaillages* lesMail, LesReferences* lesRef,
                                  LesCourbes1D* lesCourbes1D, LesFonctions_nD* lesFonctionsnD,
                                  VariablesExporter* varExpor, LesLoisDeComp* lesLoisDeComp,
                                  DiversStockage* divStock, Charge* charge, LesCondLim* lesCondLim,
                                  LesContacts* lesContacts, Resultats* resultats)
{
  // the main calculation alone, or the initial one before the sub-types
  auto calcul_simple = [&]() {
    // positive once a secondary part of the command file has been read (-1 before any)
    if (paraGlob->EtatDeLaLecturePointInfo() > 0)
    {
      // the run goes on past the final time it landed on as a restart from there: with the
      // step it was in before the landing and its counts of convergences, or with the DELTAt
      // the further part gives, from fresh counts
      const bool nouveau_deltat = pa.Nb_deltat_lus() != nb_deltat_lus_vus;
      if (nouveau_deltat)
      {
        pas_donne = pa.Deltat();
        nombre_de_bonnes_convergences = nombre_de_mauvaises_convergences = phase_de_convergence = 0;
      }
      else
        pa.Retour_au_pas_du_pilotage();
      MiseAJourAlgo(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                    charge, lesCondLim, lesContacts, resultats);
      Prise_du_pas_en_vigueur(lesMail, nouveau_deltat);
    }
    else
      InitAlgorithme(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                     charge, lesCondLim, lesContacts, resultats);
    nb_deltat_lus_vus = pa.Nb_deltat_lus();
    if (charge->Fin(icharge, true) == 0)
    {
      try
      {
        CalEquilibre(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                     charge, lesCondLim, lesContacts, resultats, nullptr);
      }
      catch (ErrSortie&)
      {
        // a stop within an increment whose data cannot go on (a slave node in contact that the
        // supports came to hold in every direction, a linear condition left without an unknown
        // to eliminate): the results give the last converged increment
        if (!Arret_dans_l_increment_marque())
          throw;
        Arret_dans_l_increment(*charge);
      }
      catch (ErrInverseSinguliere&)
      {
        // a tensor without inverse (an element or a master face crushed flat) met where the
        // calculation cannot cut its step: the results give the last converged increment
        std::cout << "\n *** erreur : un tenseur sans inverse (element ou face maitre ecrase) arrete le calcul "
                  << "au temps " << ParaGlob::Variables_de_temps()->TempsCourant() << std::endl;
        Arret_dans_l_increment(*charge);
      }
      FinCalcul(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock, charge,
                lesCondLim, lesContacts, resultats);
    }
    else if (Sans_increment_depuis_reprise())
    {
      // a restart at the end of the loading: the end of the run it continues, again
      Etat_de_fin_sans_increment(lesMail, lesCondLim);
      FinCalcul(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock, charge,
                lesCondLim, lesContacts, resultats);
    }
  };

  if (soustypeDeCalcul->empty())
    calcul_simple();
  else if (avec_typeDeCalcul)
  {
    if (paraGlob->SousTypeCalcul(commandeInteractive))
    {
      InitAlgorithme(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                     charge, lesCondLim, lesContacts, resultats);
      while (ActionInteractiveAlgo())
        if (charge->Fin(icharge, true) == 0)
          CalEquilibre(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock,
                       charge, lesCondLim, lesContacts, resultats, nullptr);
      FinCalcul(paraGlob, lesMail, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp, divStock, charge,
                lesCondLim, lesContacts, resultats);
    }
    else
      calcul_simple();
    Passe_sous_types(TEMPS_tdt, lesMail, lesRef, divStock, charge, lesCondLim, lesContacts, resultats);
  }
  else
  {
    // nothing is computed: the positions at t and t+dt are the initial ones (a replay of
    // saved increments fills them in)
    lesMail->Travail_tdt();
    lesMail->Init_Xi_t_et_tdt_de_0();
    Passe_sous_types(TEMPS_0, lesMail, lesRef, divStock, charge, lesCondLim, lesContacts, resultats);
  }

  if (pa.EtatSortieEquilibreGlobal())
    pa.ChangeSortieEquilibreGlobal(false);
}

void Algori::Passe_sous_types(Enum_dure temps, LesMaillages* lesMail, LesReferences* lesRef, DiversStockage* divStock,
                              Charge* charge, LesCondLim* lesCondLim, LesContacts* lesContacts, Resultats* resultats)
{
  std::list<bool>::const_iterator ia = avec_soustypeDeCalcul->begin();
  for (std::list<EnumSousTypeCalcul>::const_iterator il = soustypeDeCalcul->begin();
       il != soustypeDeCalcul->end() && ia != avec_soustypeDeCalcul->end(); ++il, ++ia)
  {
    if (!*ia)
      continue;
    if (Remonte_in(*il))
    {
      InitRemontSigma(lesMail, lesRef, divStock, charge, lesCondLim, lesContacts, resultats);
      InitErreur(lesMail, lesRef, divStock, charge, lesCondLim, lesContacts, resultats);
      RemontSigma(lesMail);
      RemontErreur(lesMail);
    }
    else if (*il == sauveMaillagesEnCours)
    {
      std::cout << "\n================================================================="
                << "\n|   ecriture des maillages en cours         en .kor et .lis     |"
                << "\n=================================================================" << std::endl;
      lesMail->Affiche_maillage_dans_kor_lis(temps, *lesRef, -1);
    }
  }
}

void Algori::Arret_dans_l_increment(Charge& charge)
{
  charge.Precedant(true);
  icharge--;
  Transfert_ParaGlob_COMPTEUR_INCREMENT_CHARGE_ALGO_GLOBAL(icharge);
  calcul_non_abouti = true;
  std::cout << "\n *** calcul non abouti : le calcul s'arrete dans l'increment " << icharge + 1
            << ", les resultats donnent l'etat au temps " << charge.Temps_courant() << " (increment " << icharge
            << ") *** " << std::endl;
}
