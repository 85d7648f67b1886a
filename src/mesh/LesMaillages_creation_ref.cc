// Interactive reference builder over every mesh.

#include <iostream>

#include "mesh/LesMaillages.h"
#include "mesh/Maillage.h"

// Announces how many meshes there are, then runs the interactive reference builder on each in turn
// with the same store.
void LesMaillages::CreationInteractiveListesRef(LesReferences* lesRef)
{
  std::cout << "\nil y a " << nbMaillageTotal << " maillages a considerer " << std::endl;
  for (int i = 1; i <= nbMaillageTotal; ++i) tabMaillage(i)->CreationInteractiveListesRef(lesRef);
}
