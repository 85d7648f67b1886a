#ifndef LECTUREPARAMETRES_H
#define LECTUREPARAMETRES_H

// Readers shared by the parameter blocks of the algorithms; nom_lecture names the reader
// in the messages.

#include <iostream>
#include <sstream>

#include "frame/UtilLecture.h"
#include "frame/Verif.h"

namespace lecture_parametres
{
// True when the current record holds a section keyword.
bool ContientMotCleGlobal(const UtilLecture& e);

// Whether the records read are those of the list of sub-calculations of a combination
// (set by the combination while it reads the list).
bool& Dans_liste_combinee();

// The records up to the next one that holds a section keyword (suivant: from the next
// record, else from the current one). In the list of a combination every record there
// names a sub-calculation, or its parameters read already: any other is a misspelt
// calculation type, refused with its file and line.
void VersMotCleSuivant(UtilLecture& e, bool suivant);

// The next word of the record must be mot; otherwise the message, the word expected and
// the one read, and the run stops.
void LitMot(UtilLecture& e, const char* mot, const char* message, const char* nom_lecture);

// The value after the keyword mot; a failed read stops the run.
template <class T>
T LitValeur(UtilLecture& e, const char* mot, const char* nom_lecture)
{
  T v{};
  *e.flot_donnee >> v;
  KV_VERIF(!e.flot_donnee->fail(), "\n erreur en lecture de la valeur du parametre " << mot << nom_lecture);
  return v;
}
}  // namespace lecture_parametres

#endif
