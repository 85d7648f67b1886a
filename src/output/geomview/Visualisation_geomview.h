#ifndef VISUALISATION_GEOMVIEW_H
#define VISUALISATION_GEOMVIEW_H

// geomview output manager. This build has no geomview writer: the manager reads past its
// block of the visualisation command file, saying that the format is "not available
// in this build", and writes no file.

#include "output/GestionVisuMinimal.h"

class Visualisation_geomview : public GestionVisuMinimal
{
 public:
  // ent: the command-file reader (not owned); without one, the manager of a copied algorithm.
  explicit Visualisation_geomview(UtilLecture* ent = nullptr);

  // True when the block of the format validated it; never in this build.
  bool Visu_geomview_valide() const { return false; }
};

#endif
