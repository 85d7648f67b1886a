#ifndef VISUALISATION_GMSH_H
#define VISUALISATION_GMSH_H

// Gmsh output manager. This build has no Gmsh writer: the manager reads past its
// block of the visualisation command file, saying that the format is "not available
// in this build", and writes no file.

#include "containers/Tableau.h"
#include "output/GestionVisuMinimal.h"

class Visualisation_Gmsh : public GestionVisuMinimal
{
 public:
  // ent: the command-file reader (not owned); without one, the manager of a copied algorithm.
  explicit Visualisation_Gmsh(UtilLecture* ent = nullptr);

  // True when the block of the format validated it; never in this build.
  bool Visu_Gmsh_valide() const { return false; }

  // Node order of each Gmsh element code 1 to 19: entry j of row t is the position, in an
  // element's node table, of the node that Gmsh expects at position j. Built on first use.
  static const Tableau<Tableau<int> >& Tab_GmshKor();

  // Names of every quantity that has a result file; none in this build.
  const std::list<std::string>& NomsTousLesGrandeursSortie() const { return noms_grandeurs; }

 private:
  std::list<std::string> noms_grandeurs;  // always empty here
};

#endif
