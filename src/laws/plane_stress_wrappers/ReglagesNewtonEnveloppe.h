#ifndef REGLAGESNEWTONENVELOPPE_H
#define REGLAGESNEWTONENVELOPPE_H

// The errors shared by the wrappers' readers of the local Newton's settings: each message ends
// with the wrapper loi, the file and the line of the record.

#include <iostream>
#include <sstream>
#include <string>

#include "enums/Enum_comp.h"
#include "frame/UtilLecture.h"

class MotCle;

class ReglagesNewtonEnveloppe
{
 public:
  // A value of the settings that cannot be read: message, then ErrNouvelleDonnee.
  [[noreturn]] static void Erreur_lecture(UtilLecture* entreePrinc, Enum_comp loi);
  // Stops with a message when the current record holds a global keyword (the end of the
  // settings is missing).
  static void Verifie_mot_cle_global(UtilLecture* entreePrinc, Enum_comp loi, MotCle& motCle);
  // Reads v from the current record, the whole word; Erreur_lecture when it fails.
  template <class T>
  static void Lit(UtilLecture* entreePrinc, Enum_comp loi, T& v)
  {
    std::string mot;
    *entreePrinc->flot_donnee >> mot;
    std::istringstream flot(mot);
    if (!entreePrinc->flot_donnee->fail())
      flot >> v;
    if (entreePrinc->flot_donnee->fail() || flot.fail() || !(flot >> std::ws).eof())
    {
      std::cout << "\n erreur en lecture d'un parametre de reglage, valeur illisible : " << mot;
      Erreur_lecture(entreePrinc, loi);
    }
  }
  // Stops, naming mot, its value and what it must be, when ok is false.
  static void Verifie(UtilLecture* entreePrinc, Enum_comp loi, bool ok, const std::string& mot, double v, const char* attendu);
  // Stops when the current record holds a word after mot, or, when seul, a word before it.
  static void Verifie_fin(UtilLecture* entreePrinc, Enum_comp loi, const char* mot, bool seul);
  // A word of the settings that is none of them: message, then ErrNouvelleDonnee.
  [[noreturn]] static void Mot_inconnu(UtilLecture* entreePrinc, Enum_comp loi, const std::string& mot);

 private:
  // Ends the message: the law, the file and the line of the current record.
  static void Lieu(UtilLecture* entreePrinc, Enum_comp loi);
};

#endif
