#ifndef PONDERATION_H
#define PONDERATION_H

// Weighting by a product of curves: each factor is a curve applied to one quantity (a
// degree of freedom or a derived quantity), taken from the nodes of the element and
// interpolated at the integration point, or from the integration point itself. Held by
// value by the laws composed of laws, copied and destroyed with them.
//
// A curve named "_" was defined in place and belongs to the weighting (cloned by a copy,
// deleted with it or when replaced); any other curve is the registry's.

#include <iosfwd>
#include <string>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Enum_IO_XML.h"
#include "enums/Enum_dure.h"

class Courbe1D;
class Deformation;
class LesCourbes1D;
class LesPtIntegMecaInterne;
class Noeud;
class PtIntegMecaInterne;
class TenseurHH;
class ThermoDonnee;
class UtilLecture;

class Ponderation
{
 public:
  // Four empty tables.
  Ponderation();
  // Clones the curves defined in place, shares the others.
  Ponderation(const Ponderation& a);
  Ponderation& operator=(const Ponderation& a);
  // Deletes the curves defined in place.
  ~Ponderation();

  // ---- data, filled by the reading or by the composed law through these references
  Tableau<Ddl_enum_etendu>& Type_grandeur() { return type_grandeur; }
  const Tableau<Ddl_enum_etendu>& Const_Type_grandeur() const { return type_grandeur; }
  Tableau<bool>& Valeur_aux_noeuds() { return valeur_aux_noeuds; }
  const Tableau<bool>& Const_Valeur_aux_noeuds() const { return valeur_aux_noeuds; }
  Tableau<Courbe1D*>& C_proport() { return c_proport; }
  const Tableau<Courbe1D*>& Const_C_proport() const { return c_proport; }

  // Reads, for each name of the list in order, a curve reference (a registry name or a
  // curve kind with its data) and the position word "AuxNoeuds_" or "AuPti_".
  void LectureDonneesPonderation(const List_io<std::string>& noms_grandeurs, UtilLecture* entreePrinc,
                                 LesCourbes1D& lesCourbes1D);
  // Appends one factor for ddl, read in the same way.
  void LectureDonneesPonderation_uneCourbe(Ddl_enum_etendu ddl, UtilLecture* entreePrinc,
                                           LesCourbes1D& lesCourbes1D);
  // Puts the nodal quantities in service, or switches on the invariants that the point
  // quantities need; a nodal quantity missing at a node stops the run.
  void Activation_donnees(Tableau<Noeud*>& tab_noeud, bool dilatation, LesPtIntegMecaInterne& lesPtMecaInt);
  // The product of the curves at the current values of their quantities; a quantity the
  // point cannot give leaves its factor out after a message. Allocates nothing.
  // Spherique_eps is that of the point's strain with the metric gijHH_tdt and the strain e33
  // across the plane the law solves (without the metric, the point's invariant).
  double CalculPonderMultiplicatif(const PtIntegMecaInterne& ptintmeca, const Deformation& def, Enum_dure temps,
                                   const ThermoDonnee& dTP, const TenseurHH* gijHH_tdt = nullptr,
                                   double e33 = 0.) const;

  // Binds the curves by their names in the registry; a missing one stops the run.
  void Affectation_fonctions(LesCourbes1D& lesCourbes1D);
  // Stops the run when a curve is missing or the tables differ in size.
  void Verif_complet() const;
  // Prints the data.
  void Affiche() const;
  // Restart record (cas 1 only).
  void Ecriture_base_info(std::ostream& sort, int cas) const;
  void Lecture_base_info(std::istream& ent, int cas, LesCourbes1D& lesCourbes1D);
  // Writes nothing.
  void SchemaXML_Fonctions_nD(std::ostream& sort, Enum_IO_XML enu) const;

 private:
  Tableau<Ddl_enum_etendu> type_grandeur;  // the quantities, one per factor
  Tableau<bool> valeur_aux_noeuds;         // per quantity: true from the nodes, false from the point
  Tableau<Courbe1D*> c_proport;            // per quantity its curve (owned when named "_")
  Tableau<std::string> nom_courbes;        // per quantity the curve reference read

  // Deletes the owned curves and empties c_proport.
  void Libere_courbes();
  // Reads a curve reference into entry i of c_proport and nom_courbes.
  void Lecture_courbe(int i, UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D);
  // Reads the position word of quantity i; nom names it in the message.
  void Lecture_position(int i, const std::string& nom, const char* lieu, UtilLecture* entreePrinc);
};

#endif
