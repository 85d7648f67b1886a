#ifndef PARAALGOCONTROLE_H
#define PARAALGOCONTROLE_H

// Control parameters of one calculation algorithm.
//
// This holds the time part of the parameters (the shared time variables of the running
// calculation and the algorithm's own time bounds) and the run-time requests that the
// interrupt menu sets for the algorithms; the other control parameters, their reading,
// restart record and display are not part of the class yet.

#include "frame/VariablesTemps.h"

class ParaAlgoControle
{
 public:
  // Defaults: step 1, maximum step 1, minimum step 0, final time 1, precision 1e-12,
  // written first into the shared time variables (whose current time stays) and copied
  // from there into the own ones (own current time 0); then the shared time variables
  // are handed to ParaGlob::Init_temps. Run-time requests all false.
  ParaAlgoControle();
  // Copies every member; the shared time variables are not touched.
  ParaAlgoControle(const ParaAlgoControle&) = default;
  ParaAlgoControle& operator=(const ParaAlgoControle&) = default;

  // Time variables of the running calculation, shared by every algorithm, the loads and
  // ParaGlob; built on first use with all six values 0 and kept for the whole process.
  static VariablesTemps& Variables_de_temps();
  // This algorithm's own time variables.
  VariablesTemps& Variables_de_temps_specifiques_algo() { return tempo_specifique_algo; }

  // Step, maximum step, minimum step, final time and precision of the own time variables.
  double Deltat() const { return tempo_specifique_algo.increment_temps; }
  double Deltatmaxi() const { return tempo_specifique_algo.increment_maxi; }
  double Deltatmini() const { return tempo_specifique_algo.increment_mini; }
  double Tempsfin() const { return tempo_specifique_algo.temps_fin; }
  double Prectemps() const { return tempo_specifique_algo.precision_temps; }

  // Sets the current time, first in the shared time variables, then in the own ones.
  void Modif_Temps(double t);
  // Sets the current time and the step, each first shared, then own.
  void Modif_temps(const double& t, const double& dt);

  // Request to leave the search of global equilibrium.
  bool EtatSortieEquilibreGlobal() const { return sortieEquilibreGlobal; }
  void ChangeSortieEquilibreGlobal(bool b) { sortieEquilibreGlobal = b; }
  // Request to write the current state to the restart file.
  bool EtatSortieEtatActuelDansBI() const { return sortieEtatActuelDansBI; }
  void ChangeSortieEtatActuelDansBI(bool b) { sortieEtatActuelDansBI = b; }
  // Request to write the current post-processing state to the visualisation file.
  bool EtatSortieEtatActuelDansCVisu() const { return sortieEtatActuelDansCVisu; }
  void ChangeSortieEtatActuelDansCVisu(bool b) { sortieEtatActuelDansCVisu = b; }

 private:
  VariablesTemps tempo_specifique_algo;  // own time variables of the algorithm
  bool sortieEquilibreGlobal;            // run-time request, not saved
  bool sortieEtatActuelDansBI;           // run-time request, not saved
  bool sortieEtatActuelDansCVisu;        // run-time request, not saved
};

#endif
