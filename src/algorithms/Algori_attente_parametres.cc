// Waiting for the reading of the parameters (its own file replaces this one, which its
// author deletes): until then both readings stop the run with a message.
#include "algorithms/Algori.h"

#include "frame/Verif.h"

void Algori::Lecture(UtilLecture&, ParaGlob&, LesMaillages&)
{
  KV_ARRET("\n *** Algori::Lecture : lecture des parametres non disponible dans cette version \n");
}

void Algori::lecture_Parametres(UtilLecture&)
{
  KV_ARRET("\n *** Algori::lecture_Parametres : lecture des parametres non disponible dans cette version \n");
}
