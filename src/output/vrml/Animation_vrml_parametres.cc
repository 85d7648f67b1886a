// Animation order: its parameter dialogue and its block of the .CVisu file.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "output/vrml/Animation_vrml.h"
#include "output/vrml/Lecture_CVisu_outils.h"

using namespace lecture_cvisu;

namespace
{
// LectureBloc, Lecture_parametres_OrdreVisu and Mot_debut_CVisu share these two words, but
// Ecriture_parametres_OrdreVisu writes them as literal text. Changing a keyword here means
// changing it there too, otherwise a written block can no longer be read back.
const char* const kDebut = "debut_animation";
const char* const kFin = "fin_animation";

// A duration read as a positive real; anything else keeps the previous value.
void Duree(std::istream& flot, const std::string& mot_cle, double& valeur)
{
  // x starts from the current value, so a Reel that leaves it untouched simply puts the same
  // number back.
  double x = valeur;
  Reel(flot, mot_cle, x);
  // Zero, negative numbers and NaN all fail this test. For example "cycleInterval -2" leaves 8 in
  // place and reports "-2.000000" through Refus.
  if (x > 0.)
    valeur = x;
  else
    Refus(mot_cle, std::to_string(x), "un reel strictement positif");
}
}  // namespace

void Animation_vrml::ChoixOrdre()
{
  std::cout << "\n ----> choix des parametre de l'animation "
            << "\n  parametres actuels ?   : duree de l'animation : " << cycleInterval
            << "\n                        bouclage de l'animation : " << (loop ? "oui" : "non")
            << "\n                debut automatique " << (debut_auto ? "oui" : "non")
            << "\n                duree entre deux passages automatiques: " << inter_2pas
            << "\n              (valable si l'on a un debut automatique);"
            << " \n  (rep 'o') pour accepter ces parametres sinon autre "
            << "\n reponse ? ";
  // Any answer other than "o" opens the menu; "o" goes straight to the activation at the end with
  // the values just displayed.
  if (lect_return_defaut(true, "o") != "o")
  {
    while (true)
    {
      // The try sits inside the loop, so an answer that throws brings the menu back, and the
      // values changed in earlier turns stay.
      try
      {
        std::cout << "\n (0) fin modif"
                  << "\n (1) duree du cycle?                      (2)bouclage de l'animation ?  "
                  << "\n (3) debut automatique ?                  (4)duree entre deux passages auto? "
                  << "\n \n reponse ? ";
        const std::string rep = lect_return_defaut(false, "f");
        if (rep == "fin_prog") Sortie(1);
        const int choix = ChangeEntier(rep);
        // The test for 0 stands before the switch because a break inside the switch would leave
        // only the switch and the menu would never end.
        if (choix == 0) break;
        switch (choix)
        {
          case 1:
          {
            std::cout << "\n duree du cycle (un reel strictement positif)  ? ";
            const double x = lect_double();  // 0 at the end of input
            if (x > 0.)
              cycleInterval = x;
            else
              std::cout << "erreur le cycle doit être positif!,  on garde la valeur precedente " << cycleInterval;
            break;
          }
          case 2:
            std::cout << "\n bouclage non continu (oui (rep 'o'(defaut)) sinon non (autre reponse)  ? ";
            // The question asks for a non-continuous animation, hence the inverted test: "o" gives
            // loop = false, any other answer gives true.
            loop = (lect_return_defaut(false, "o") != "o");
            break;
          case 3:
            std::cout << "\n debut automatique (oui (rep 'o'(defaut)) sinon non (autre reponse)  ? ";
            debut_auto = (lect_return_defaut(false, "o") == "o");
            break;
          case 4:
          {
            std::cout << "\n duree entre deux passages, dans le cas d'un demarrage automatique"
                      << "\n  (un reel strictement positif)  ? ";
            // The same strict test as for the cycle applies: the 0 returned at the end of input is
            // refused and the previous time is kept.
            const double x = lect_double();
            if (x > 0.)
              inter_2pas = x;
            else
              std::cout << "erreur la duree doit être positive!,  on garde la valeur precedente " << inter_2pas;
            break;
          }
          default:
            std::cout << "\n Erreur on attendait un entier entre 0 et 4 !!, "
                      << "\n redonnez une bonne valeur"
                      << "\n ou taper fin_prog pour arreter le programme";
        }
      }
      catch (...)
      {
        // This call comes before any message because catch (...) takes every exception, including
        // one that would carry a stop requested by "fin_prog".
        RelanceSiSortie();
        std::cout << "\n Erreur on attendait un des mots clés proposes !!, "
                  << "\n redonnez une bonne valeur"
                  << "\n ou taper fin_prog pour arreter le programme";
      }
    }
  }
  std::cout << "\n n'oubliez pas de definir les parametres de deformees pour que l'animation fonctionne\n";
  // The base dialogue comes last and is reached on both paths, whether the parameters were
  // accepted at once or modified.
  OrdreVisu::ChoixOrdre();
}

void Animation_vrml::Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  // The command stream must already be open, as the pointer is dereferenced without a test.
  std::ostream& sort = *entreePrinc.Sort_CommandeVisu();
  sort << "\n #  ----------------------------- definition des parametres d'animation: ---------------- "
       << "\n debut_animation #  un mot cle de debut de liste (debut_animation)";
  Ecrit_para_OrdreVisu_general(entreePrinc);
  // Each parameter goes on its own record because LectureBloc looks at the first word of a record
  // and reads one value after it. The order of the records is free, but the spelling must match
  // the words tested there.
  sort << "\n #  des parametres avec des valeurs: (sur une meme ligne) "
       << "\n cycleInterval " << cycleInterval
       << " # cycleInterval  <un reel> (indique le temps en seconde du cycle de l'animation)"
       << "\n loop " << (loop ? 1 : 0)
       << " # loop  <0 ou 1> (indique si l'on veut une animation en boucle continue ou non)"
       << "\n startTime " << startTime
       << " # startTime  <un reel> (temps de démarrage de l'animation en absolu depuis 1970)"
       << "\n stopTime " << stopTime
       << " # stopTime  <un réel> (temps de fin en absolu depuis 1970, si < a starttime on n'en tiend pas compte)"
       << "\n debut_auto " << (debut_auto ? 1 : 0)
       << " # debut_auto  <0 ou 1> (indique si l'on veut ou non un debut automatique de l'animation)"
       << "\n inter_2pas " << inter_2pas
       << " # inter_2pas  <un réel> (temps entre deux cycle d'animation, si loop est actif)"
       << "\n fin_animation " << " #   un mot cle de fin  \n";
}

// Reads the block in three stages: check the opening word, let LectureBloc store the values, then
// move past the end keyword. An end of file is remembered in fin_de_fichier and thrown only at the
// end, once the parameters are settled.
void Animation_vrml::Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc)
{
  // A record that does not contain the keyword belongs to another order; it is left as it is for
  // the caller.
  if (!Contient(entreePrinc.ligne_filtree_CVisu, kDebut)) return;
  bool fin_de_fichier = false;
  bool fin_lue = false;
  // The copies are taken outside the try so that the catch block can see them. They cover the six
  // animation values, not what Lect_para_OrdreVisu_general reads.
  const double sauve_cycle = cycleInterval, sauve_start = startTime, sauve_stop = stopTime,
               sauve_inter = inter_2pas;
  const bool sauve_loop = loop, sauve_auto = debut_auto;
  try
  {
    std::istringstream premier(entreePrinc.ligne_filtree_CVisu);
    std::string mot;
    premier >> mot;
    // Containing the keyword is not enough, it must be the first word: "x debut_animation" passes
    // the first test and is refused here, before any value is changed.
    if (mot != kDebut)
    {
      std::cout << "\n Erreur en lecture des parametres de l'animation a partir d'un fichier .CVisu,"
                << " le premier enregistrement doit etre le mot clef: debut_animation "
                << " on ne tiens pas compte  des parametres fournies !! ";
      entreePrinc.Erreur_ordre_CVisu(kDebut);
      return;
    }
    try
    {
      // If this call throws, fin_lue stays false, so no attempt is made below to read a record
      // after the end of the file.
      fin_lue = LectureBloc(entreePrinc);
    }
    catch (UtilLecture::ErrNouvelleDonneeCVisu& e)
    {
      // the end of the file ends the block: what was read is kept
      if (e.code != 1) throw;
      std::cout << "\n attention : fin du fichier .CVisu avant le mot cle " << kFin
                << ", le bloc de l'animation s'arrete la ";
      entreePrinc.Erreur_ordre_CVisu(kDebut);
      fin_de_fichier = true;
    }
  }
  catch (...)
  {
    RelanceSiSortie();
    std::cout << "\n Erreur en lecture des parametres de l'animation a partir d'un fichier .CVisu,"
              << " on ne tiens pas compte  des parametres fournies !! ";
    entreePrinc.Erreur_ordre_CVisu(kDebut);
    // All six values come back together. If cycleInterval was changed from 8 to 5 before the
    // failure, it is 8 again, so no half-read set remains.
    cycleInterval = sauve_cycle;
    loop = sauve_loop;
    startTime = sauve_start;
    stopTime = sauve_stop;
    debut_auto = sauve_auto;
    inter_2pas = sauve_inter;
    if (ParaGlob::NiveauImpression() > 3) std::cout << "\n Animation_vrml::Lecture_parametres_OrdreVisu(..";
  }
  // The next record is fetched only when the end keyword was consumed. When LectureBloc stopped on
  // a record of the manager, that record must stay current, and advancing would lose it.
  if (fin_lue)
  {
    try
    {
      // This read is outside the first try on purpose of the result: a file ending right after
      // "fin_animation" must not restore the old values.
      entreePrinc.NouvelleDonneeCVisu();
    }
    catch (UtilLecture::ErrNouvelleDonneeCVisu& e)
    {
      if (e.code != 1) throw;
      fin_de_fichier = true;
    }
  }
  // The caller still has to learn that the file is finished, so code 1 is thrown again after the
  // new values are in place.
  if (fin_de_fichier) throw UtilLecture::ErrNouvelleDonneeCVisu(1);
}

bool Animation_vrml::LectureBloc(UtilLecture& entreePrinc)
{
  // The loop examines the current record before fetching another, so the general line must be
  // consumed here, leaving the first parameter record current.
  Lect_para_OrdreVisu_general(entreePrinc);
  while (true)
  {
    const std::string ligne = entreePrinc.ligne_filtree_CVisu;
    std::istringstream flot(ligne);
    std::string mot;
    flot >> mot;
    // The end keyword is tested before the end of the manager's block, so that a complete block
    // returns true and the caller moves on.
    if (mot == kFin) return true;
    if (FinDeBlocManager(ligne))
    {
      // the end keyword is missing: the block ends here and the record goes back to the manager
      std::cout << "\n attention : le bloc " << kDebut << " n'a pas de mot cle " << kFin << ", il s'arrete avant ( "
                << mot << " ) ";
      return false;
    }
    // Both durations share the strictly positive check of Duree, while startTime and stopTime go
    // through Reel without it.
    if (mot == "cycleInterval" || mot == "inter_2pas")
      Duree(flot, mot, mot == "cycleInterval" ? cycleInterval : inter_2pas);
    else if (mot == "startTime")
      Reel(flot, mot, startTime);
    else if (mot == "stopTime")
      Reel(flot, mot, stopTime);
    else if (mot == "loop")
      Booleen(flot, mot, loop);
    else if (mot == "debut_auto")
      Booleen(flot, mot, debut_auto);
    else
      std::cout << "\n attention : enregistrement non reconnu dans le bloc " << kDebut << " du fichier .CVisu, "
                << "on l'ignore : " << ligne;
    // This is the way out of the loop at the end of the file: the exception leaves the method and
    // the caller keeps the values already stored.
    entreePrinc.NouvelleDonneeCVisu();
  }
}

const char* Animation_vrml::Mot_debut_CVisu() const { return kDebut; }
