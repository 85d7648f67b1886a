#ifndef LESFONCTIONS_ND_H
#define LESFONCTIONS_ND_H

// The registry of the named multi-variable functions of a calculation: reading of the
// les_fonctions_nD section, linking of the functions built on other functions or on
// curves, look-up by name, completeness check, restart records of the set and of the
// function references of its users, command template and XML schema.
//
// Every traversal goes by increasing byte-wise order of the names.

#include <iosfwd>
#include <string>

#include "containers/Registre.h"
#include "enums/Enum_IO_XML.h"

class Fonction_nD;
class LesCourbes1D;
class UtilLecture;

class LesFonctions_nD
{
 public:
  // Empty registry bound to the curve registry (not owned; may be null until bound).
  explicit LesFonctions_nD(const LesCourbes1D* lesCourbes1D = nullptr);
  // Deletes every registered function.
  ~LesFonctions_nD();
  LesFonctions_nD(const LesFonctions_nD&) = delete;
  LesFonctions_nD& operator=(const LesFonctions_nD&) = delete;

  // Binds the curve registry when none is bound; another one than the bound one stops.
  void Attribut_pointeur_lesCourbes1D(const LesCourbes1D* lesCourbes1D);
  // Reads the section when the current record opens it, then links the functions.
  void Lecture(UtilLecture& entreePrinc);
  // Whether a function of that name is registered.
  bool Existe(const std::string& nom) const;
  // The registered function (valid for the registry's life); an absent name stops.
  Fonction_nD* Trouve(const std::string& nom) const;
  // A word read where a function is expected must be the name of a registered function or
  // a function kind (a function written in place); any other word prints a message with the
  // reader's state (tampon) and throws ErrNouvelleDonnee(-1).
  void Verif_nom_ou_type(const std::string& mot, UtilLecture& entreePrinc, const std::string& tampon) const;
  // Before the calculation: late global variables, then completeness of every function.
  bool Complet();
  // Prints the registry.
  void Affiche() const;
  // The registry's restart record: header and count, every function in full for cas 1.
  void Ecriture_base_info(std::ostream& sort, int cas);
  // Reads it back (cas 1: creates the functions and links them).
  void Lecture_base_info(std::istream& ent, int cas);
  // A user's function reference: name and kind, the whole function for an in-place "_".
  static void Ecriture_pour_base_info(std::ostream& sort, int cas, Fonction_nD* f);
  // Reads a user's reference back; returns the function the user holds in place of f (an
  // in-place function returned is the user's, a named one stays the registry's).
  Fonction_nD* Lecture_pour_base_info(std::istream& ent, int cas, Fonction_nD* f);
  // Links the named functions and curves that a function defined in place by a user is
  // built on (after its reading or its restart reading); a missing name stops.
  void Lien_fonction(Fonction_nD* f) const;
  // Interactive builder of the function part of a command file.
  void Info_commande_lesFonctions_nD(UtilLecture& entreePrinc);
  // The function part of the XML schema.
  void SchemaXML_lesFonctions_nD(std::ostream& sort, Enum_IO_XML enu);

 private:
  struct Politique;  // what the registry template needs of the functions
  Registre<Fonction_nD, Politique> liste_de_fonctions;  // functions by name (owned)
  const LesCourbes1D* pt_lesCourbes1D;                  // curve registry (not owned)

  // Passes of linking and completeness, at most 99.
  void Liaisons();
  // One linking pass over every function that depends on others.
  void Passe_de_liaison();
};

#endif
