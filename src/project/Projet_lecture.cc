// Reading of the command file: the main reading, the further parts and the external data.

#include <iostream>

#include "containers/Contient.h"
#include "algorithms/Algori.h"
#include "conditions/Charge.h"
#include "blocks/DiversStockage.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "control/ParaAlgoControle.h"
#include "frame/Handler_signal.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/framework/LoiAbstraiteGeneral.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "output/Resultats.h"
#include "project/Projet.h"
#include "user_variables/VariablesExporter.h"

namespace {
}  // namespace

// Drives the reading of the command file and hands its records to the objects of the project.
// Lecture takes the first part in a fixed order of sections, then has Verifie_fin_des_sections
// check the record left over and, when the algorithm asks for it, LectureDonneesExternes read
// further files. Lecture_secondaire is called after each calculation, takes the sections of a
// further part in whatever order they come, and answers whether there is something new to
// calculate. The readers share entreePrinc, whose ligne_filtree holds the current record, so each
// must leave it on the first record that is not its own. Reading errors arrive as exceptions;
// Question_erreur_lecture then offers to print the data before the error exit.
bool Projet::Question_erreur_lecture(bool ligne) const
{
  if (ParaGlob::Francais())
    std::cout << "\n **** erreur en lecture, voulez-vous sortir les informations actuellement lues ?"
              << " rep (o ou n)  ";
  else
    std::cout << "\n **** error in reading, do you want to print the data already read ? "
              << " answer yes (y) or not (n)   ";
  // with no terminal to answer, the default: nothing is printed
  if (!Console_interactive())
  {
    std::cout << "--> valeur par defaut : " << "n" << std::endl;
    return false;
  }
  // The two forms differ in how the answer is typed: a free string, where anything other than o,
  // O, y or Y counts as no, or the yes/no reader.
  const std::string rep = ligne ? lect_chaine() : lect_o_n(true);
  return rep == "o" || rep == "O" || rep == "y" || rep == "Y";
}

// Must run once before the first Calcul: main calls it ahead of its calculation loop, and the
// state it sets to 0 is the one Lecture_secondaire counts up from.
void Projet::Lecture()
{
  tempsMiseEnDonnees.Mise_en_route_du_comptage();
  const bool fr = ParaGlob::Francais();
  // Only 0 lets the reading start; another value is printed and leads to the error exit.
  const int lec = entreePrinc->Lec_ent_info();
  // after a reading error: the data read printed on request, then the error exit
  auto apres_erreur = [&](bool ligne) {
    // The printing comes before Sortie, since the run does not go on after it.
    if (Question_erreur_lecture(ligne))
      Affiche();
    tempsMiseEnDonnees.Arret_du_comptage();
    // the run ends because of the error: an error exit, not a requested stop
    Sortie(1);
  };
  try
  {
    if (lec == 0)
    {
      // a file that ends without _fin_point_info_ keeps the records of its last section
      entreePrinc->Fin_fichier_comme_fin_point_info(true);
      // From here the calls follow the order of the sections in the file. A reader finding another
      // section's record leaves it for the next one, so moving a call changes which files are
      // accepted. Curves and nD functions come before the laws and loads that receive them.
      lesMaillages->LectureLesMaillages();
      // the references are now the model's: a list naming an empty one would act on nothing
      lesRef->Refuse_references_vides(true);
      lesCourbes1D->Lecture(*entreePrinc);
      lesFonctionsnD->Lecture(*entreePrinc);
      lesLoisDeComp->LecturelesLoisDeComp(*entreePrinc, *lesRef, *lesCourbes1D, *lesFonctionsnD);
      diversStockage->Lecture1(*entreePrinc, *lesRef);
      lesContacts->Lecture_zone_contact(*entreePrinc, *lesRef);
      charge->Lecture1(*entreePrinc, *lesRef, *lesCourbes1D, *lesFonctionsnD, lesMaillages);
      lesCondLim->Lecture1(*entreePrinc, *lesRef, lesMaillages);
      // Second call of the same reader: its sections may stand before the contacts or after the
      // first reading of the limit conditions.
      diversStockage->Lecture1(*entreePrinc, *lesRef);
      lesCondLim->Lecture2(*entreePrinc, *lesRef);
      lesCondLim->Lecture3(*entreePrinc, *lesRef, lesMaillages);
      diversStockage->Lecture2(*entreePrinc, *lesRef);
      charge->Lecture2(*entreePrinc, *lesCourbes1D, *lesFonctionsnD);
      // Has to precede the two steps after the results: the final check asks algori for its type
      // of calculation, and the external reading asks it for its files.
      algori->Lecture(*entreePrinc, *paraGlob, *lesMaillages);
      resultats->Lecture(lesRef);
      // Done before the external files are opened, because they go through the same entreePrinc
      // and the check needs the record on which the main file stopped.
      Verifie_fin_des_sections();
      if (algori->ExisteDonneesExternes())
        LectureDonneesExternes();
      // State 0 marks the first part as read; Lecture_secondaire adds one for each record it
      // examines.
      paraGlob->ChangeEtatDeLaLecturePointInfo(0);
    }
    else
    {
      if (fr)
        std::cout << "\nErreur : valeur incorrecte de lec_ent_info!\n";
      else
        std::cout << "\nError : incorrect value of  lec_ent_info!\n";
      std::cout << "Projet::Lecture ()" << " lec_ent_info= " << lec << std::endl;
      tempsMiseEnDonnees.Arret_du_comptage();
      Sortie(1);
    }
    if (fr)
      std::cout << "\n ======== fin de la lecture, Projet::Lecture( ...===========\n" << std::endl;
    else
      std::cout << "\n ======== end of the reading, Projet::Lecture( ...===========\n" << std::endl;
  }
  catch (UtilLecture::ErrNouvelleDonnee& e)
  {
    // Code 1 is the end of the file and counts as a normal end. Code -2 exits without a question,
    // and other codes, such as the -1 thrown by Verifie_fin_des_sections, offer the printing
    // first.
    if (e.code == 1)
    {
      if (fr)
        std::cout << "\n ========lecture terminee, Projet::Lecture(" << " fin de fichier atteinte ======== "
                  << std::endl;
      else
        std::cout << "\n ======== the reading is ended, Projet::Lecture(" << " the end of the file is reached ======== "
                  << std::endl;
      // the data were read completely: the same state as after "_fin_point_info_"
      paraGlob->ChangeEtatDeLaLecturePointInfo(0);
    }
    else if (e.code == -2)
    {
      std::cout << "\n ===============================================\n";
      tempsMiseEnDonnees.Arret_du_comptage();
      Sortie(1);
    }
    else
    {
      std::cout << "\n ===============================================\n";
      apres_erreur(false);
    }
  }
  catch (ErrSortie&)
  {
    // a reader stopped on an error it has reported above
    if (fr)
      std::cout << "\n ======== erreur en lecture =====  Projet::Lecture(.." << std::endl;
    else
      std::cout << "\n ======== error in reading =====  Projet::Lecture(.." << std::endl;
    // What Sortie throws from inside a handler is not caught by the other handlers of this try: it
    // goes up to main, which sets the exit code.
    apres_erreur(true);
  }
  catch (...)
  {
    // A catch-all also receives the ErrSortieFinale that main handles on its own, so this call
    // comes before anything is reported as an unknown error.
    RelanceSiSortie(false);
    if (fr)
      std::cout << "\n ======== erreur inconnue en lecture =====  Projet::Lecture(.." << std::endl;
    else
      std::cout << "\n ======== unknown error in reading =====  Projet::Lecture(.." << std::endl;
    apres_erreur(true);
  }
  if (resultats->Copie())
    Affiche_donnees();
  tempsMiseEnDonnees.Arret_du_comptage();
}

// Looks at the current record without moving the reader, so Lecture_secondaire still finds the
// marker. It returns quietly when the first part ended properly and throws otherwise.
void Projet::Verifie_fin_des_sections() const
{
  // every reader passes over a record that is not its own: what is left here was read by
  // none of them, a section out of the reading order or a word this build does not read
  const std::string& reste = entreePrinc->ligne_filtree;
  // a further part that the calculation cannot go on with is refused before it starts
  if (Contient(reste, "_suite_point_info_") && !resultats->Fin_de_fichier_lue() &&
      !Suite_possible(algori->TypeDeCalcul()))
  {
    // Refusing here spares the user a whole first calculation whose further part could not be run.
    std::cout << "\nErreur : pour l'instant le type d'algorithme " << Nom_TypeCalcul(algori->TypeDeCalcul())
              << " n'est pas disponible pour faire un calcul avec l'option _suite_point_info_ !\n"
              << " si besoin, demandez cette extension aux developpeurs de Korvel++ ";
    entreePrinc->MessageBuffer("** lecture des donnees **");
    // Caught in Lecture, where -1 falls in the last branch: question, optional printing, error
    // exit.
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  // Accepted ends are the end of the file or one of the three markers. A record "charges" still
  // present here holds none of them, so it is refused instead of being silently dropped with all
  // that follows.
  if (resultats->Fin_de_fichier_lue() || Contient(reste, "_fin_point_info_") || Contient(reste, "_suite_point_info_")
      || Contient(reste, "_pause_point_info_"))
    return;
  if (ParaGlob::Francais())
    std::cout << "\n *** erreur en lecture : l'enregistrement \"" << reste << "\" n'est lu par aucune section"
              << " a cette place (une section ecrite hors de l'ordre de lecture, ou un mot cle que cette version"
              << " ne lit pas) : la suite des donnees ne serait pas lue ";
  else
    std::cout << "\n *** error in reading: the record \"" << reste << "\" is read by no section at this place"
              << " (a section out of the reading order, or a keyword this version does not read): the rest of"
              << " the data would not be read ";
  entreePrinc->MessageBuffer("** lecture des donnees **");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// The result drives the loop of main: true, when at least one section was read, starts another
// calculation; false ends the run normally.
bool Projet::Lecture_secondaire()
{
  tempsMiseEnDonnees.Mise_en_route_du_comptage();
  const bool fr = ParaGlob::Francais();
  bool lu = false;
  try
  {
    Vers_mot_cle();
  }
  catch (UtilLecture::ErrNouvelleDonnee& e)
  {
    if (e.code == 1)
      std::cout << "\n fin de lecture de tous les fichiers atteint ";
    else if (e.code == -1)
      std::cout << "\n erreur de lecture en fermeture de fichier ";
    tempsMiseEnDonnees.Arret_du_comptage();
    // Whatever the code, failing to reach a marker means no further part, so main leaves its loop.
    return false;
  }
  bool pause = false;
  // Several pause records in a row are each honoured; the reading of the next record at the end of
  // the body is what lets the loop finish.
  while (Contient(entreePrinc->ligne_filtree, "_pause_point_info_"))
  {
    if (fr)
      std::cout << "\n\n !!======== pause demandee ========!! " << std::endl;
    else
      std::cout << "\n\n  !!======== pause asked ========!! " << std::endl;
    Handler_signal(0);
    pause = true;
    entreePrinc->NouvelleDonnee();
  }
  if (paraGlob->EtatDemandeLectureSecondaireInPointInfo() > 0)
    entreePrinc->Raffraichir_pointInfo();
  // The loop above has moved past the pause marker, so the reader is positioned again before the
  // test for a further part.
  if (pause)
    Vers_mot_cle();

  auto apres_erreur = [&]() {
    if (Question_erreur_lecture(true))
      Affiche();
    tempsMiseEnDonnees.Arret_du_comptage();
    Sortie(1);
  };
  // With another marker, such as _fin_point_info_, nothing is read and lu stays false.
  if (Contient(entreePrinc->ligne_filtree, "_suite_point_info_"))
  {
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << " debut eventuel de lectures secondaires a la fin du .info " << std::endl;
    try
    {
      // Steps over the _suite_point_info_ that opened this part; otherwise the loop would meet it
      // at once and stop with nothing read.
      entreePrinc->NouvelleDonnee();
      // a section of the first part that a further part does not take is passed over with
      // its records; a record of no section at all (a misspelt section, a parameter out of
      // its section) is refused as in the first part
      MotCle mots_cles(tab_Zero_string());
      // True while the records of a known but untaken section are being passed over. For example,
      // a known section not taken here and its two records are skipped, charges is then read and
      // clears the flag, and a misspelt word after it is refused.
      bool dans_section_passee = false;
      while (true)
      {
        const std::string& ligne = entreePrinc->ligne_filtree;
        // The marker is left as the current record, so the next call can open the following part
        // from it.
        if (Contient(ligne, "_suite_point_info_") || Contient(ligne, "_pause_point_info_")
            || Contient(ligne, "_fin_point_info_"))
          break;
        // Counts turns of the loop, passed-over records included: two sections, each read whole in
        // one turn, take it from 0 to 2.
        paraGlob->ChangeEtatDeLaLecturePointInfo(paraGlob->EtatDeLaLecturePointInfo() + 1);
        // The tests look for a word within the record and the first match wins. These branches do
        // not advance the reader themselves: the section's reader must do so, or the loop would
        // turn forever on the same record.
        if (Contient(ligne, "Mise_A_jour_Constantes_utilisateurs_"))
          varExpor->MiseAjourConstantesUtilisateur(*entreePrinc);
        else if (Contient(ligne, "charges"))
          charge->Lecture1(*entreePrinc, *lesRef, *lesCourbes1D, *lesFonctionsnD, lesMaillages);
        else if (Contient(ligne, "blocages"))
          lesCondLim->Lecture1(*entreePrinc, *lesRef, lesMaillages);
        else if (ParaAlgoControle::Ouvre_une_section(ligne))
          algori->Lecture(*entreePrinc, *paraGlob, *lesMaillages);
        else if (Contient(ligne, "resultats"))
          resultats->Lecture(lesRef);
        else
        {
          if (mots_cles.SimotCle(ligne))
            dans_section_passee = true;
          else if (!dans_section_passee)
          {
            if (fr)
              std::cout << "\n *** erreur en lecture : l'enregistrement \"" << ligne << "\" n'est lu par aucune"
                        << " section d'une partie suivante (_suite_point_info_) : elle lit charges, blocages,"
                        << " les sections de controle, resultats et Mise_A_jour_Constantes_utilisateurs_ ";
            else
              std::cout << "\n *** error in reading: the record \"" << ligne << "\" is read by no section of a"
                        << " further part (_suite_point_info_): it reads charges, blocages, the control sections,"
                        << " resultats and Mise_A_jour_Constantes_utilisateurs_ ";
            entreePrinc->MessageBuffer("** lecture des donnees **");
            throw UtilLecture::ErrNouvelleDonnee(-1);
          }
          entreePrinc->NouvelleDonnee();
          // Skips the two assignments below, so a passed-over record neither ends the skipping nor
          // counts as something read.
          continue;
        }
        dans_section_passee = false;
        lu = true;
      }
      if (fr)
        std::cout << "\n ======== lecture secondaire terminee ======== " << std::endl;
      else
        std::cout << "\n ======== the secondary reading is ended ======== " << std::endl;
      if (resultats->Copie())
        Affiche_donnees();
    }
    catch (UtilLecture::ErrNouvelleDonnee& e)
    {
      // The end of the file closes a further part as a marker would, and lu keeps the value
      // reached so far.
      if (e.code == 1)
      {
        if (fr)
          std::cout << "\n ========lecture secondaire terminee, Projet::Lecture(" << " fin de fichier atteinte ======== "
                    << std::endl;
        else
          std::cout << "\n ======== the secondary reading is ended, Projet::Lecture("
                    << " the end of the file is reached ======== " << std::endl;
        if (resultats->Copie())
          Affiche_donnees();
      }
      else
      {
        std::cout << "\n ===============================================\n";
        // Every code other than 1 comes here, -2 included, which Lecture treats apart.
        apres_erreur();
      }
    }
    catch (ErrSortie&)
    {
      // a reader stopped on an error it has reported above
      if (fr)
        std::cout << "\n ======== erreur en lecture secondaire =====  Projet::Lecture(.." << std::endl;
      else
        std::cout << "\n ======== error in secondary reading =====  Projet::Lecture(.." << std::endl;
      apres_erreur();
    }
    catch (...)
    {
      RelanceSiSortie(false);
      if (fr)
        std::cout << "\n ======== erreur inconnue en lecture secondaire =====  Projet::Lecture(.." << std::endl;
      else
        std::cout << "\n ======== unknown error in secondary reading =====  Projet::Lecture(.." << std::endl;
      apres_erreur();
    }
  }
  tempsMiseEnDonnees.Arret_du_comptage();
  return lu;
}

void Projet::LectureDonneesExternes()
{
  tempsMiseEnDonnees.Mise_en_route_du_comptage();
  // Types are numbered from 1, and the same index gives the type and its list of files; with no
  // type the loop does nothing.
  for (int i = 1; i <= algori->NbTypeFlotExt(); ++i)
  {
    const int type = algori->TypeDonneesExternes(i);
    for (const auto& deux : algori->Noms_fichier(i))
    {
      // nom1 is the file to open; nom2 goes to the readers with the type. All four are called for
      // each file, whatever the type, so each has to sort out what concerns it.
      entreePrinc->NouveauFichier(deux.nom1.c_str());
      lesMaillages->LectureDonneesExternes(type, deux.nom2);
      diversStockage->LectureDonneesExternes(*entreePrinc, *lesRef, type, deux.nom2);
      charge->LectureDonneesExternes(*entreePrinc, *lesRef, type, deux.nom2);
      lesCondLim->LectureDonneesExternes(*entreePrinc, *lesRef, type, deux.nom2);
      int fin = 0;
      // Pairs with NouveauFichier in the same turn, so one external file is closed before the next
      // is opened.
      entreePrinc->FermetureFichier(fin);
    }
  }
  tempsMiseEnDonnees.Arret_du_comptage();
}
