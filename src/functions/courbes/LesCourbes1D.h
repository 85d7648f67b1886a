#ifndef LESCOURBES1D_H
#define LESCOURBES1D_H

// The registry of the named curves of a calculation: reading of the les_courbes_1D
// section, linking of the curves built on other curves, look-up by name, restart
// records of the set and of the curve references of its users.

#include <iosfwd>
#include <string>

#include "containers/Registre.h"
#include "enums/Enum_IO_XML.h"

class Courbe1D;
class UtilLecture;

class LesCourbes1D
{
 public:
  // Empty registry.
  LesCourbes1D();
  // Deletes every curve of the registry.
  ~LesCourbes1D();
  LesCourbes1D(const LesCourbes1D&) = delete;
  LesCourbes1D& operator=(const LesCourbes1D&) = delete;

  // Reads the les_courbes_1D section when the current record opens it, then links.
  void Lecture(UtilLecture& entreePrinc);
  // Whether a curve of that name is registered.
  bool Existe(const std::string& nom) const;
  // The registered curve (valid for the registry's life); an absent name stops.
  Courbe1D* Trouve(const std::string& nom) const;
  // A word read where a curve is expected must be the name of a registered curve or a
  // curve kind (a curve written in place); any other word prints a message with the
  // reader's state (tampon) and throws ErrNouvelleDonnee(-1).
  void Verif_nom_ou_type(const std::string& mot, UtilLecture& entreePrinc, const std::string& tampon) const;
  // Whether every curve is complete; prints each incomplete one.
  bool Complet();
  // Prints every curve.
  void Affiche() const;
  // The registry's restart record: header and count, every curve in full for cas 1.
  void Ecriture_base_info(std::ostream& sort, int cas);
  // Reads it back (cas 1: creates the curves and links them).
  void Lecture_base_info(std::istream& ent, int cas);
  // A user's curve reference: name and kind, the whole curve for an inline "_" curve.
  static void Ecriture_pour_base_info(std::ostream& sort, int cas, Courbe1D* courbe);
  // Reads a user's curve reference back; returns the pointer the user keeps in place of
  // courbe (an inline curve returned is the user's; a named one stays the registry's).
  Courbe1D* Lecture_pour_base_info(std::istream& ent, int cas, Courbe1D* courbe);
  // Links the named members of a curve that a user defined in place (after its reading or
  // its restart reading); a missing name stops the run.
  void Lien_courbe(Courbe1D* courbe) const;
  // Interactive builder of the curve part of a command file.
  void Info_commande_lesCourbes1D(UtilLecture& entreePrinc);
  // The curve part of the XML schema.
  void SchemaXML_lesCourbes1D(std::ostream& sort, Enum_IO_XML enu);

 private:
  struct Politique;  // what the registry template needs of the curves
  Registre<Courbe1D, Politique> lesCourbes;  // curves by name (owned)

  // Links every registered curve built on others, after refusing dependency cycles.
  void LienEntreCourbes();
};

#endif
