/*
 * Checks the Newton settings read for a wrapper law and reports input errors. The checks return
 * quietly when the input is acceptable; otherwise they follow the same path as the plain error
 * reports: a message on std::cout, the place given by Lieu, the reader's MessageBuffer, then an
 * ErrNouvelleDonnee exception. Control therefore never comes back to the caller after an error.
 */
#include "laws/plane_stress_wrappers/ReglagesNewtonEnveloppe.h"

#include <iostream>
#include <sstream>
#include <string>

#include "frame/MotCle.h"
#include "frame/ParaGlob.h"

// Ends the current message with the law, file and line, in French or English; it neither throws
// nor starts a new line.
void ReglagesNewtonEnveloppe::Lieu(UtilLecture* entreePrinc, Enum_comp loi)
{
  const bool fr = ParaGlob::Francais();
  std::cout << (fr ? " (loi " : " (law ") << Nom_comp(loi) << (fr ? "), fichier " : "), file ")
            << entreePrinc->Nom_fichier_courant() << (fr ? " ligne " : " line ") << entreePrinc->Numero_ligne_courante()
            << " ";
}

void ReglagesNewtonEnveloppe::Erreur_lecture(UtilLecture* entreePrinc, Enum_comp loi)
{
  std::cout << "\n erreur de lecture inconnue  ";
  Lieu(entreePrinc, loi);
  entreePrinc->MessageBuffer(
      "** erreur4 des parametres de reglage de l'algoritheme de Newton de la loi de comportement de "
      "contraintes planes**");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

void ReglagesNewtonEnveloppe::Verifie_mot_cle_global(UtilLecture* entreePrinc, Enum_comp loi, MotCle& motCle)
{
  // Meeting a global keyword here means that the settings block was not closed by its end word.
  if (motCle.SimotCle(entreePrinc->ligne_filtree))
  {
    std::cout << "\n erreur de lecture des parametre de reglage de l'algorithme de Newton: on n'a pas trouve le "
                 "mot cle "
              << " fin_parametres_reglage_Algo_Newton_ et par contre la ligne courante contient un mot cle global  ";
    Lieu(entreePrinc, loi);
    entreePrinc->MessageBuffer(
        "** erreur5 des parametres de reglage de la loi de comportement de contraintes planes**");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
}

// The caller evaluates the condition and passes the result in ok; mot, v and attendu only serve to
// word the message.
void ReglagesNewtonEnveloppe::Verifie(UtilLecture* entreePrinc, Enum_comp loi, bool ok, const std::string& mot, double v,
                                      const char* attendu)
{
  if (ok)
    return;
  std::cout << "\n erreur en lecture des parametres de reglage de l'algorithme de Newton : " << mot << " " << v
            << " n'est pas acceptable, il faut " << attendu;
  Lieu(entreePrinc, loi);
  entreePrinc->MessageBuffer("** parametres de reglage de la loi de comportement de contraintes planes **");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

// Looks for words that should not be on the line of mot. Words after it are always refused; words
// before it are refused only if seul is true. An empty line passes.
void ReglagesNewtonEnveloppe::Verifie_fin(UtilLecture* entreePrinc, Enum_comp loi, const char* mot, bool seul)
{
  std::istringstream flot(entreePrinc->ligne_filtree);
  std::string lu;
  bool vu = false;
  while (flot >> lu)
  {
    // Only the first occurrence is accepted. With mot = "fin", the line "a fin" passes if seul is
    // false, while "fin fin" fails on the second word.
    if (!vu && lu == mot)
    {
      vu = true;
      continue;
    }
    if (vu || seul)
    {
      std::cout << "\n erreur en lecture des parametres de reglage de l'algorithme de Newton : le mot \"" << lu
                << "\" est de trop " << (vu ? "apres " : "avec ") << mot;
      Lieu(entreePrinc, loi);
      entreePrinc->MessageBuffer("** parametres de reglage de la loi de comportement de contraintes planes **");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
  }
}

void ReglagesNewtonEnveloppe::Mot_inconnu(UtilLecture* entreePrinc, Enum_comp loi, const std::string& mot)
{
  std::cout << "\n erreur en lecture d'un parametre, le mot cle est inconnu "
            << " on a lu : " << mot;
  Lieu(entreePrinc, loi);
  entreePrinc->MessageBuffer("** parametres de reglage de la loi de comportement de contraintes planes **");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}
