/*
 * Positions the reader on section keywords and checks expected words; a mismatch stops the run
 * with the file and line, since later reads rely on the position in the record.
 */
#include "algorithms/LectureParametres.h"

#include <string>

#include "frame/MotCle.h"
#include "frame/Sortie.h"

namespace lecture_parametres
{
bool ContientMotCleGlobal(const UtilLecture& e)
{
  MotCle motCle(tab_Zero_string());
  return motCle.SimotCle(e.ligne_filtree);
}

bool& Dans_liste_combinee()
{
  // A single flag for the whole program, returned by reference so that the caller can set it; it
  // stays set until reset.
  static bool dans_liste = false;
  return dans_liste;
}

void VersMotCleSuivant(UtilLecture& e, bool suivant)
{
  MotCle motCle(tab_Zero_string());
  if (suivant)
    e.NouvelleDonnee();
  // The current record is tested before any advance, so one that already holds a keyword stays
  // current.
  while (!motCle.SimotCle(e.ligne_filtree))
  {
    KV_VERIF(!Dans_liste_combinee(), "\nErreur : nom de type de calcul : "
                                         << e.ligne_filtree << ",  inconnu !\n"
                                         << "LectureTypeCalcul(UtilLecture& lec);"
                                         << "\n fichier " << e.Nom_fichier_courant() << " ligne "
                                         << e.Numero_ligne_courante()
                                         << " (liste_algorithmes_a_combiner_ de combiner) ");
    e.NouvelleDonnee();
  }
}

void LitMot(UtilLecture& e, const char* mot, const char* message, const char* nom_lecture)
{
  // On an exhausted record lu stays empty and is refused like a wrong word.
  std::string lu;
  *e.flot_donnee >> lu;
  if (lu != mot)
  {
    std::cout << message << "\n on attendait le mot : " << mot << " , au lieu de " << lu << ", fichier "
              << e.Nom_fichier_courant() << " ligne " << e.Numero_ligne_courante() << nom_lecture;
    Sortie(1);
  }
}
}  // namespace lecture_parametres
