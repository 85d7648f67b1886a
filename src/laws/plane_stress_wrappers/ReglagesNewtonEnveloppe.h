#ifndef REGLAGESNEWTONENVELOPPE_H
#define REGLAGESNEWTONENVELOPPE_H

// The errors shared by the wrappers' readers of the local Newton's settings.

#include "frame/UtilLecture.h"

class MotCle;

class ReglagesNewtonEnveloppe
{
 public:
  // A value of the settings that cannot be read: message, then ErrNouvelleDonnee.
  [[noreturn]] static void Erreur_lecture(UtilLecture* entreePrinc);
  // Stops with a message when the current record holds a global keyword (the end of the
  // settings is missing).
  static void Verifie_mot_cle_global(UtilLecture* entreePrinc, MotCle& motCle);
  // Reads v from the current record; Erreur_lecture when it fails.
  template <class T>
  static void Lit(UtilLecture* entreePrinc, T& v)
  {
    *entreePrinc->flot_donnee >> v;
    if (entreePrinc->flot_donnee->fail())
      Erreur_lecture(entreePrinc);
  }
};

#endif
