// Orientation of the elements of every mesh, in place or on derived copies.

#include <iostream>

#include "frame/Sortie.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"
#include "mesh/Maillage.h"

void LesMaillages::Modif_orientation_element(int cas, LesReferences* refs)
{
  std::cout << "\n il y a " << nbMaillageTotal << " maillages a considerer \n";
  switch (cas)
  {
    case -1:
      for (int i = 1; i <= nbMaillageTotal; ++i)
        tabMaillage(i)->Modif_orientation_element(-1, refs);
      break;
    case 1:
    case 2:
    case 3:
    {
      // the meshes present on entry only: the copies are appended after them
      const int nb = nbMaillageTotal;
      for (int i = 1; i <= nb; ++i)
        Stocke_copie(i, Nom_derive(tabMaillage(i)->NomDuMaillage()), *refs).Modif_orientation_element(cas, refs);
      break;
    }
    default:
      std::cout << "\n erreur le cas : " << cas << " n'est pas actuellement pris en compte";
      Sortie(1);
  }
}
