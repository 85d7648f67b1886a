#ifndef ISOVALEURS_GEOMVIEW_H
#define ISOVALEURS_GEOMVIEW_H

// Isovalue order of the geomview output: the VRML order, its legend (the same VRML text)
// written on the geomview legend stream.

#include "output/vrml/Isovaleurs_vrml.h"

class Isovaleurs_geomview : public Isovaleurs_vrml
{
 public:
  Isovaleurs_geomview() = default;
  Isovaleurs_geomview(const Isovaleurs_geomview&) = default;
  Isovaleurs_geomview& operator=(const Isovaleurs_geomview&) = default;
  ~Isovaleurs_geomview() override = default;

  // Writes the colour legend on the geomview legend stream.
  void Sortie_dessin_legende(UtilLecture& entreePrinc) override;
};

#endif
