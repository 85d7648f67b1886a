// Waiting for the restart records (their own file replaces this one, which its author
// deletes): until then every restart operation stops the run with a message.
#include "algorithms/Algori.h"

#include "frame/Verif.h"

void Algori::Ecriture_base_info(int, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                                LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                                Resultats*, OrdreVisu::EnumTypeIncre, int)
{
  KV_ARRET("\n *** Algori::Ecriture_base_info : non disponible dans cette version \n");
}

void Algori::Lecture_base_info(int, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                               LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                               Resultats*, int)
{
  KV_ARRET("\n *** Algori::Lecture_base_info : non disponible dans cette version \n");
}

void Algori::Ecriture_base_info(std::ostream&, int)
{
  KV_ARRET("\n *** Algori::Ecriture_base_info : non disponible dans cette version \n");
}

void Algori::Lecture_base_info(std::istream&, int)
{
  KV_ARRET("\n *** Algori::Lecture_base_info : non disponible dans cette version \n");
}
