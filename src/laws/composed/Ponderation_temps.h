#ifndef PONDERATION_TEMPS_H
#define PONDERATION_TEMPS_H

// Weighting by one curve of the current time. The curve named "_" was defined in place
// and belongs to the weighting; any other is the registry's.

#include <iosfwd>
#include <string>

class Courbe1D;
class LesCourbes1D;
class UtilLecture;

class Ponderation_temps
{
 public:
  // Name "..", no curve.
  Ponderation_temps();
  // Clones a curve defined in place, shares a registry curve.
  Ponderation_temps(const Ponderation_temps& a);
  Ponderation_temps& operator=(const Ponderation_temps& a);
  // Deletes a curve defined in place.
  ~Ponderation_temps();

  // The curve reference (the reader of dynamic relaxation writes the name through it).
  std::string& Nom_fonction() { return nom_courbe; }
  // The curve, or null.
  Courbe1D* C_proport() const { return c_proport; }

  // Reads the curve reference from the current record (a registry name, or a curve kind
  // with its data).
  void LectureDonneesPonderation(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D);
  // The curve at the current time. Allocates nothing.
  double CalculPonder() const;
  // Binds the registry curve of the name; a missing one stops the run.
  void Affectation_fonctions(LesCourbes1D& lesCourbes1D);
  // Stops the run when there is no curve.
  void Verif_complet() const;
  // Prints the data.
  void Affiche() const;
  // Restart record (cas 1 only); with nom_seul only the name.
  void Ecriture_base_info(std::ostream& sort, int cas, bool nom_seul) const;
  // Reads the full record.
  void Lecture_base_info(std::istream& ent, int cas, LesCourbes1D& lesCourbes1D);
  // Reads a record written with nom_seul; the curve is bound later by Affectation_fonctions.
  void Lecture_base_info(std::istream& ent, int cas);

 private:
  std::string nom_courbe;  // the curve reference read
  Courbe1D* c_proport;     // the curve (owned when named "_"), or null
};

#endif
