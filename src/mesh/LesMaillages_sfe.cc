// SFE shell meshes derived from the triangle meshes of the collection.

#include <string>
#include <vector>

#include "frame/Verif.h"
#include "mesh/LesMaillages.h"
#include "mesh/Maillage.h"

void LesMaillages::CreationMaillageSFE()
{
  KV_VERIF(lesRef != nullptr, "\n erreur le conteneur de reference n'est pas defini "
                                  << "\n LesMaillages::CreationMaillageSFE(... " << std::endl);
  std::vector<int> sources;
  for (int i = 1; i <= nbMaillageTotal; ++i)
    if (tabMaillage(i)->OKPourTransSfe())
      sources.push_back(i);
  Agrandit_table(nbMaillageTotal + static_cast<int>(sources.size()));
  for (int i : sources)
  {
    Maillage& copie = Stocke_copie(i, Nom_derive(tabMaillage(i)->NomDuMaillage()), *lesRef);
    // a copy left in triangles (the dialogue was given up) is not kept
    if (!copie.CreationMaillageSFE())
      Suppression_maillage(copie.NomDuMaillage(), true);
  }
}
