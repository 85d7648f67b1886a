#ifndef VISUALISATION_GID_H
#define VISUALISATION_GID_H

// GiD output manager. This build has no GiD writer: the manager reads past its
// block of the visualisation command file, saying that the format is "not available
// in this build", and writes no file.

#include "output/GestionVisuMinimal.h"

class Visualisation_Gid : public GestionVisuMinimal
{
 public:
  // ent: the command-file reader (not owned); without one, the manager of a copied algorithm.
  explicit Visualisation_Gid(UtilLecture* ent = nullptr);

  // True when the block of the format validated it; never in this build.
  bool Visu_Gid_valide() const { return false; }
};

#endif
