// Calculation, end-of-run results, interactive visualisation, CPU times and the echo of
// the data read.

#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>

#include "algorithms/Algori.h"
#include "conditions/Charge.h"
#include "blocks/DiversStockage.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "enums/EnumTypeCalcul.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/Verif.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/framework/LoiAbstraiteGeneral.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "output/Resultats.h"
#include "project/Projet.h"
#include "user_variables/VariablesExporter.h"

namespace
{
// The incremental calculations given with sub-types alone compute no state of the meshes.
bool Sans_etat_calcule(const ParaGlob& p)
{
  // The master type alone does not decide the answer: the result is true only when no main type
  // was given, at least one sub-type was, and the master type is one of the three listed. With an
  // empty sub-type list it is false, and SortieDesResultats then goes on to its files.
  const EnumTypeCalcul t = p.TypeCalcul_maitre();
  return !p.Avec_typeDeCalcul() && !p.LesSousTypesDeCalcul().empty() &&
         (t == non_dynamique || t == dynamique_implicite || t == combiner);
}
}  // namespace

// Both branches end in the same call to Execution. A point-info reading state of 0 means the data
// are new and must be installed and checked; another value means that was done by an earlier pass,
// and only the type of algorithm is tested. The project objects must exist already, since they are
// used here without a null test.
void Projet::Calcul()
{
  // the algorithms drive mechanical elements only: every pass of every calculation (combined
  // ones included) is checked before it touches the meshes
  algori->Verif_types_de_problemes(*lesMaillages);
  if (paraGlob->EtatDeLaLecturePointInfo() == 0)
  {
    // first pass: conditions into the meshes, meshes completed and checked
    lesCondLim->IntroductionDonnees(lesMaillages, lesRef, lesCourbes1D, lesFonctionsnD);
    // The conditions are put into the meshes before this completion, and the Complet test comes
    // after it because it judges its result. Keep the three steps in this order.
    lesMaillages->Completer(diversStockage, lesLoisDeComp, lesFonctionsnD);
    KV_VERIF(lesMaillages->Complet(), "\n le maillage n'est pas complet avant le calcul, il"
                                          << " faut completer les donnees " << " Projet::Calcul () ");
    KV_VERIF(lesCourbes1D->Complet(), "\n les courbes ne sont pas completes avant le calcul, il faut completer"
                                          << " les donnees " << " Projet::Calcul () ");
    KV_VERIF(lesFonctionsnD->Complet(), "\n les fonctions nD ne sont pas completes avant le calcul, il faut"
                                            << " completer les donnees " << " Projet::Calcul () ");
    KV_VERIF(varExpor->Complet_VariablesExporter(*lesRef),
             "\n Les variables utilisateurs sont a revoir... " << " Projet::Calcul () ");
    // This check belongs to the first pass only: a later pass goes from the test of the algorithm
    // type straight to Execution.
    algori->Coherence_Algo_typeConvergence();
  }
  else
  {
    // a later pass: only the algorithms that can go on with new data (refused at reading)
    const EnumTypeCalcul t = algori->TypeDeCalcul();
    KV_VERIF(Suite_possible(t), "\nErreur : pour l'instant le type d'algorithme "
                          << Nom_TypeCalcul(t)
                          << " n'est pas disponible pour faire un calcul avec l'option _suite_point_info_ !\n"
                          << " si besoin, demandez cette extension aux developpeurs de Korvel++ " << std::endl);
  }
  algori->Execution(paraGlob, lesMaillages, lesRef, lesCourbes1D, lesFonctionsnD, varExpor, lesLoisDeComp,
                    diversStockage, charge, lesCondLim, lesContacts, resultats);
  // the points dropped for their Jacobian are told once, at the end of the calculation
  lesMaillages->Bilan_pti_ecartes();
}

bool Projet::Suite_possible(EnumTypeCalcul t)
{
  // The first test is a range over the numbering of EnumTypeCalcul, so the answer depends on the
  // order of the enumerators: a type inserted between dynamique_implicite and non_dynamique would
  // be accepted here with no change to this line.
  return (t >= dynamique_implicite && t <= non_dynamique) || t == dynamique_explicite_bonelli ||
         t == dynamique_relaxation_dynam;
}

// The order matters: the state to be written is settled first, then described to resultats, then
// the algorithm prepares the output, the files are written and the algorithm is called again
// afterwards. Stopping early for sub-types alone happens before any of this, so neither resultats
// nor algori is called to write in that case.
void Projet::SortieDesResultats()
{
  // the files of an earlier calculation (replayed from its .BI, say) are left as they are
  if (Sans_etat_calcule(*paraGlob))
  {
    std::cout << "\n sous-types seuls, calcul non effectue : les fichiers de resultats de fin de calcul "
              << "(.res, .ddl, .reac ...) ne sont pas ecrits" << std::endl;
    return;
  }
  // the meshes of a calculation stopped short hold the state of its last converged
  // increment: the reactions, the contact forces and the quantities kept at the nodes
  // written are those of that state too
  const bool non_abouti = algori != nullptr && algori->Calcul_non_abouti();
  // The return to the last validated values is made only when the calculation stopped short and
  // its end state has not been evaluated yet. A finished calculation, or one whose end state is
  // already in place, keeps the values it holds.
  if (non_abouti && !algori->Etat_de_fin_evalue())
  {
    algori->Points_pour_sortie_apres_arret(lesMaillages);
    lesMaillages->Retour_quelconques_valides();
    lesCondLim->Retour_reactions_validees();
    if (lesContacts != nullptr)
      lesContacts->Retour_reactions_validees();
  }
  // A project without an algorithm still gets a header: the increment is then 0 and the end time
  // comes from the shared time variables. The current time is read from those shared variables in
  // both cases, whereas the end time is taken from the algorithm's own parameters when there is
  // one.
  resultats->Etat_du_calcul(non_abouti,
                            ParaAlgoControle::Variables_de_temps().TempsCourant(),
                            algori != nullptr ? algori->Num_increment() : 0,
                            // a combination's own, which its last part's does not replace
                            algori != nullptr ? algori->ParaAlgoControle_de_lalgo().Tempsfin()
                                              : ParaAlgoControle::Variables_de_temps().Tempsfin());
  // This call and Apres_sorties_de_fin form a pair around SortieInfo. Both depend on the same null
  // test, so the second is made exactly when the first was, unless an exception leaves the method
  // in between.
  if (algori != nullptr)
    algori->Avant_sorties_de_fin(lesMaillages, lesRef, lesCondLim, lesContacts);
  resultats->SortieInfo(paraGlob, lesMaillages, lesRef, lesCondLim, lesContacts);
  if (algori != nullptr)
    algori->Apres_sorties_de_fin(lesMaillages);
}

// The three sub-types are tested one after the other, not as alternatives, so a single run can
// read the visualisation commands, open the menu and save the commands at the end. The read comes
// before the menu and the save after it.
void Projet::Visualisation_interactive()
{
  const bool fr = ParaGlob::Francais();
  try
  {
    if (paraGlob->SousTypeCalcul(lectureCommandesVisu))
      algori->LectureCommandeVisu(paraGlob, lesMaillages, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp,
                                  diversStockage, charge, lesCondLim, lesContacts, resultats);
    if (paraGlob->SousTypeCalcul(visualisation))
    {
      // An earlier read from the console may have left the stream in a failed state, in which the
      // answers to the menu could not be read.
      if (std::cin.fail() || std::cin.eof())
      {
        // The state has to be cleared first, because ignore extracts nothing from a failed stream.
        // The largest streamsize means no limit on the count, so the rest of the line is dropped
        // up to its end or the end of the input.
        std::cin.clear();
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
      }
      while (true)
      {
        if (fr)
          std::cout << "\n =========== choix du module de visualisation interactive ============"
                    << "\n sauvegarde des commandes de visualisation         ?  (rep 1)"
                    << "\n visualisation automatique                         ?  (rep 2)"
                    << "\n visualisation au format vrml ?                       (rep 3)"
                    << "\n visualisation par fichier de points, format maple ?  (rep 4)"
                    << "\n visualisation au format geomview                  ?  (rep 5)"
                    << "\n visualisation au format Gid                       ?  (rep 6)"
                    << "\n changement de fichier de commande .CVisu          ?  (rep 7)"
                    << "\n visualisation au format Gmsh                      ?  (rep 8)"
                    << "\n nom grandeurs actuelles accessibles globalement   ?  (rep 9)"
                    << "\n fin   (defaut)                                  (rep 0 ou f)"
                    << "\n reponse ? ";
        else
          std::cout << "\n =========== choice of the type of visualisation  ============"
                    << "\n save commands of visualization which have been read ?  (rep 1)"
                    << "\n automatic visualisation                             ?  (rep 2)"
                    << "\n visualisation with the output format: vrml          ?  (rep 3)"
                    << "\n visualisation with a text format: style maple       ?  (rep 4)"
                    << "\n visualisation with a format for Geomview            ?  (rep 5)"
                    << "\n visualisation with a format for Gid                 ?  (rep 6)"
                    << "\n change of command file :  .CVisu                    ?  (rep 7)"
                    << "\n visualisation with a format for Gmsh                ?  (rep 8)"
                    << "\n Name of current entities readable anywhere          ?  (rep 9)"
                    << "\n finish   (default)                                (rep 0 ou f)"
                    << "\n answer ? ";
        // at the end of the input the default "f" ends the menu
        const std::string rep = lect_return_defaut(false, "f");
        // The letter o, small or capital, is taken as the digit zero. An answer that matches none
        // of the tests below only prints a message, and the menu is shown again.
        if (rep == "0" || rep == "o" || rep == "O" || rep == "f")
          break;
        if (rep == "1")
          algori->EcritureCommandeVisu();
        else if (rep == "2")
          algori->LectureCommandeVisu(paraGlob, lesMaillages, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp,
                                      diversStockage, charge, lesCondLim, lesContacts, resultats);
        else if (rep == "3")
          algori->Visu_vrml(paraGlob, lesMaillages, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp,
                            diversStockage, charge, lesCondLim, lesContacts, resultats);
        else if (rep == "4")
          algori->Visu_maple(paraGlob, lesMaillages, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp,
                             diversStockage, charge, lesCondLim, lesContacts, resultats);
        else if (rep == "5")
          algori->Visu_geomview(paraGlob, lesMaillages, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp,
                                diversStockage, charge, lesCondLim, lesContacts, resultats);
        else if (rep == "6")
          algori->Visu_Gid(paraGlob, lesMaillages, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp,
                           diversStockage, charge, lesCondLim, lesContacts, resultats);
        else if (rep == "7")
        {
          // The command file in use is closed before its name is changed, so that the change never
          // happens on an open file.
          entreePrinc->Fermeture_CommandeVisu();
          entreePrinc->Changement_NomCVisu("");
        }
        else if (rep == "8")
          algori->Visu_Gmsh(paraGlob, lesMaillages, lesRef, lesCourbes1D, lesFonctionsnD, lesLoisDeComp,
                            diversStockage, charge, lesCondLim, lesContacts, resultats);
        else if (rep == "9")
          paraGlob->Affiche_GrandeurGlobal(std::cout);
        else if (fr)
          std::cout << "\n la réponse : " << rep << " n'est pas utilisable, recommencez !";
        else
          std::cout << "\n the answer : " << rep << " cannot be use , do it again  !";
      }
    }
    if (paraGlob->SousTypeCalcul(sauveCommandesVisu))
      algori->EcritureCommandeVisu();
  }
  catch (...)
  {
    // Whatever was thrown in the block above, from the menu or from an output format, leaves here
    // as ErrSortieFinale. A caller has one type to handle, and the type and content of the first
    // exception are no longer available to it.
    std::cout << "\n ======== erreur  de lecture detectee ====== " << std::endl;
    throw ErrSortieFinale();
  }
}

// Every format is closed, whichever was used during the run, so a new output format needs its
// closing call here too. Without a reader there is nothing to close and the method returns at
// once.
void Projet::FermetureFichiersVisualisation()
{
  if (entreePrinc == nullptr)
    return;
  entreePrinc->Fermeture_fichier_principal_vrml();
  entreePrinc->Fermeture_fichier_legende_vrml();
  entreePrinc->Fermeture_fichier_principal_maple();
  entreePrinc->Fermeture_fichier_principal_geomview();
  entreePrinc->Fermeture_fichier_legende_geomview();
  entreePrinc->Fermeture_fichier_initial_Gid();
  entreePrinc->Fermeture_fichier_resultat_Gid();
  entreePrinc->Fermeture_fichier_initial_Gmsh();
  entreePrinc->Fermeture_TousLesFichiersResultats_Gmsh();
}

UtilLecture* Projet::Def_sortie_temps_cpu()
{
  // Sortie_temps_cpu writes nothing as long as the reader gives no CPU-time stream, so this
  // opening comes before it. The pointer returned is the project's own reader, not a new object
  // for the caller.
  entreePrinc->Ouverture_fichier_temps_cpu();
  return entreePrinc;
}

UtilLecture* Projet::Sortie_temps_cpu()
{
  // the times are written only to an open CPU-time file
  if (entreePrinc == nullptr || entreePrinc->Sort_temps_cpu() == nullptr)
    return entreePrinc;
  // The algorithm takes the three other objects by reference, so its times are written only when
  // all of them exist. The laws and the data input below have their own conditions and are still
  // written without it.
  if (algori != nullptr && lesCondLim != nullptr && charge != nullptr && lesContacts != nullptr)
    algori->Sortie_temps_cpu(*lesCondLim, *charge, *lesContacts);
  if (lesLoisDeComp != nullptr)
    lesLoisDeComp->Sortie_temps_cpu(*entreePrinc);
  std::ostream& sort = *entreePrinc->Sort_temps_cpu();
  sort << "\n \n ---------------  temps_mise_en_donnees_en_milliseconde: ---------";
  // Fixed notation with two decimals prints 12.3456 as 12.35. Both settings stay on the stream
  // after this method, so later numbers written to it have the same form until they are changed.
  sort << std::fixed << std::setprecision(2);
  sort << "\n tps_de la mise en donnees        " << tempsMiseEnDonnees.Temps_CPU_User_milli();
  return entreePrinc;
}

void Projet::Arret_du_comptage_CPU()
{
  if (algori != nullptr)
    algori->Arret_du_comptage_CPU();
  // This is the counter whose user time Sortie_temps_cpu writes as the time of the data input. It
  // is stopped even when there is no algorithm.
  tempsMiseEnDonnees.Arret_du_comptage();
}

// Each object is tested for null, so a project that is only partly built can be displayed. Some
// objects are shown in two parts with others in between, which matches the order of the sections
// in the menu of Def_fichier_commande.
void Projet::Affiche_donnees() const
{
  if (algori != nullptr)
    algori->Affiche1();
  if (lesMaillages != nullptr)
    lesMaillages->Affiche();
  if (lesRef != nullptr)
    lesRef->Affiche(0);
  if (lesCourbes1D != nullptr)
    lesCourbes1D->Affiche();
  if (lesLoisDeComp != nullptr)
    lesLoisDeComp->Affiche();
  if (diversStockage != nullptr)
    diversStockage->Affiche1();
  if (charge != nullptr)
    charge->Affiche1();
  if (lesCondLim != nullptr)
  {
    lesCondLim->Affiche1();
    lesCondLim->Affiche2();
  }
  if (diversStockage != nullptr)
    diversStockage->Affiche2();
  if (charge != nullptr)
    charge->Affiche2();
  if (algori != nullptr)
    algori->Affiche2();
  if (resultats != nullptr)
    resultats->Affiche();
  std::cout << std::flush;
}

// This is more than a display, since it goes on to Sortie(1). A caller that wants to continue
// after the display uses Affiche_donnees.
void Projet::Affiche() const
{
  Affiche_donnees();
  Sortie(1);
}
