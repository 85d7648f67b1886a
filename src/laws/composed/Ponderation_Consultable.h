#ifndef PONDERATION_CONSULTABLE_H
#define PONDERATION_CONSULTABLE_H

// Curves attached to named consultable quantities: the weighting holds its data, binds
// its curves by name and checks them; it computes no weight. A curve named "_" belongs to
// the weighting, any other to the registry.

#include <iosfwd>
#include <string>

#include "containers/Tableau.h"

class Courbe1D;
class LesCourbes1D;

class Ponderation_Consultable
{
 public:
  // Three empty tables.
  Ponderation_Consultable();
  // Clones the curves defined in place, shares the others.
  Ponderation_Consultable(const Ponderation_Consultable& a);
  Ponderation_Consultable& operator=(const Ponderation_Consultable& a);
  // Deletes the curves defined in place.
  ~Ponderation_Consultable();

  // The data, filled by their user.
  Tableau<std::string>& Nom_grandeur_consultable() { return nom_grandeur_consultable; }
  Tableau<Courbe1D*>& C_proport() { return c_proport; }
  Tableau<std::string>& Nom_courbes() { return nom_courbes; }

  // Binds the curves by their names in the registry; a missing one stops the run.
  void Affectation_fonctions(LesCourbes1D& lesCourbes1D);
  // Stops the run when the tables differ in size or a curve is missing.
  void Verif_complet() const;
  // Restart record (cas 1 only): the names of the curves, the names of the quantities,
  // the number of curves and each curve reference.
  void Ecriture_base_info(std::ostream& sort, int cas) const;
  void Lecture_base_info(std::istream& ent, int cas, LesCourbes1D& lesCourbes1D);

 private:
  Tableau<std::string> nom_grandeur_consultable;  // the consultable quantities
  Tableau<Courbe1D*> c_proport;                   // per quantity its curve (owned when named "_")
  Tableau<std::string> nom_courbes;               // per quantity the curve reference

  // Deletes the owned curves and empties c_proport.
  void Libere_courbes();
};

#endif
