#ifndef VARIABLESTEMPS_H
#define VARIABLESTEMPS_H

// Time of a calculation: current time, increment, bounds of the increment, final time
// and precision on the final time. The control parameters of the algorithms own these
// records and set their values; everyone else reads them.

#include <iosfwd>

class ParaAlgoControle;

class VariablesTemps
{
 public:
  // All six values 0.
  VariablesTemps();
  VariablesTemps(const VariablesTemps&) = default;
  VariablesTemps& operator=(const VariablesTemps&) = default;

  // Current time.
  const double& TempsCourant() const { return temps_courant; }
  // Current time increment.
  const double& IncreTempsCourant() const { return increment_temps; }
  // Final time of the calculation.
  const double& Tempsfin() const { return temps_fin; }

  // Copies the increment bounds, the final time and the precision of autre; the current
  // time and increment stay.
  void Mise_a_jour_bornes(const VariablesTemps& autre);

  // Prints the six values on standard output.
  void Affiche() const;

  // Restart record: cas 1 complete, cas 2 current time only; any other cas stops the run.
  // The precision NbdigdoCA() stays set on sort.
  std::ostream& Ecriture_base_info_temps(std::ostream& sort, const int cas) const;
  // Reads the record back: cas 1 complete, cas 2 or 3 current time only; any other cas
  // stops the run.
  void Lecture_base_info_temps(std::istream& entr, const int cas);

 private:
  friend class ParaAlgoControle;  // the owner sets the values

  double temps_courant;    // current time
  double increment_temps;  // current time increment
  double increment_maxi;   // largest allowed increment
  double increment_mini;   // smallest allowed increment
  double temps_fin;        // final time of the calculation
  double precision_temps;  // precision on the final time
};

#endif
