// Interactive post-processing in each format. No format can draw in this build: each
// manager says so through its menu, and nothing is written.
#include "algorithms/Algori.h"

void Algori::Visu_vrml(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                       LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*)
{
  visualise.OrdresPossible();
}

void Algori::Visu_maple(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                        LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*)
{
  visualise_maple.OrdresPossible();
}

void Algori::Visu_geomview(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                           LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*)
{
  visualise_geomview.OrdresPossible();
}

void Algori::Visu_Gid(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                      LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*)
{
  visualise_Gid.OrdresPossible();
}

void Algori::Visu_Gmsh(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                       LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*)
{
  visualise_Gmsh.OrdresPossible();
}
