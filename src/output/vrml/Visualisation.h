#ifndef VISUALISATION_H
#define VISUALISATION_H

// VRML output manager. This build has no VRML writer: the manager reads past its
// block of the visualisation command file, saying that the format is "not available
// in this build", and writes no file.

#include "output/GestionVisuMinimal.h"

class Visualisation : public GestionVisuMinimal
{
 public:
  // ent: the command-file reader (not owned); without one, the manager of a copied algorithm.
  explicit Visualisation(UtilLecture* ent = nullptr);

  // True when the block of the format validated it; never in this build.
  bool Visu_vrml_valide() const { return false; }

  // Choice of the increments to initialise the orders: 1 console, 0 the increment block of
  // the .CVisu, -1 the first and last available increments; here every mode takes the
  // first and last available increments.
  const std::list<int>& List_balaie_init(int) { return GestionVisuMinimal::List_balaie_init(); }
  using GestionVisuMinimal::List_balaie_init;

  // Head and end of the visualisation command file (.CVisu) written by the output
  // driving; every manager's block goes between them.
  static void EcritDebut_fichier_OrdreVisu(UtilLecture& entreePrinc);
  static void EcritFin_fichier_OrdreVisu(UtilLecture& entreePrinc);
};

#endif
