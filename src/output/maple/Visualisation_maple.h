#ifndef VISUALISATION_MAPLE_H
#define VISUALISATION_MAPLE_H

// maple output manager. This build has no maple writer: the manager reads past its
// block of the visualisation command file silently and writes no file.

#include "output/GestionVisuMinimal.h"

class Visualisation_maple : public GestionVisuMinimal
{
 public:
  // ent: the command-file reader (not owned); without one, the manager of a copied algorithm.
  explicit Visualisation_maple(UtilLecture* ent = nullptr);

  // True when the block of the format validated it; never in this build.
  bool Visu_maple_valide() const { return false; }
};

#endif
