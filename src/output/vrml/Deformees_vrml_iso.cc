// Deformed meshes coloured by the isovalue order: the records of the connectivity and the
// coloured shapes.
#include <iostream>

#include "mesh/LesMaillages.h"
#include "output/vrml/Deformees_vrml.h"

bool Deformees_vrml::Iso_actif() const { return false; }

void Deformees_vrml::Enregistre_iso(LesMaillages&, int)
{
  faces_iso.clear();
  aretes_iso.clear();
}

void Deformees_vrml::Sortie_iso(std::ostream&) {}
