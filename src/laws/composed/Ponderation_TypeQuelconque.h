#ifndef PONDERATION_TYPEQUELCONQUE_H
#define PONDERATION_TYPEQUELCONQUE_H

// Weighting by a function whose arguments are typed quantities of the integration point
// (and possibly global quantities): its user puts the values of type_arguments into
// valeurs_arguments and evaluates C_proport(). A function named "_" was defined in place
// and belongs to the weighting; any other is the registry's.

#include <iosfwd>
#include <string>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "enums/EnumTypeQuelconque.h"
#include "enums/Enum_IO_XML.h"

class Fonction_nD;
class LesFonctions_nD;
class UtilLecture;

class Ponderation_TypeQuelconque
{
 public:
  // Name "..", no function, no argument.
  Ponderation_TypeQuelconque();
  // Clones a function defined in place, shares a registry function.
  Ponderation_TypeQuelconque(const Ponderation_TypeQuelconque& a);
  Ponderation_TypeQuelconque& operator=(const Ponderation_TypeQuelconque& a);
  // Deletes a function defined in place.
  ~Ponderation_TypeQuelconque();

  // The function, or null.
  Fonction_nD* C_proport() const { return c_proport; }
  // The typed quantities given to the function, in argument order, and one value per
  // argument; filled by the user of the weighting (or by the restart reader).
  List_io<EnumTypeQuelconque>& Type_arguments() { return type_arguments; }
  Tableau<double>& Valeurs_arguments() { return valeurs_arguments; }

  // Reads the function reference from the current record (a registry name, or a function
  // kind with its data); when the list is not empty, the function must be scalar, have at
  // least as many variables as names and use each of them, else a reading error.
  void LecturePonderation(const List_io<std::string>& noms_grandeurs, UtilLecture* entreePrinc,
                          LesFonctions_nD& lesFonctionsnD);
  // Binds the registry function of the name; a missing one stops the run.
  void Affectation_fonctions(LesFonctions_nD& lesFonctionsnD);
  // Stops the run when there is no function, or when its number of local variables or the
  // size of valeurs_arguments differs from the number of arguments.
  void Verif_complet() const;
  // Restart record (cas 1 only); with nom_seul the name and the arguments only.
  void Ecriture_base_info(std::ostream& sort, int cas, bool nom_seul) const;
  // Reads the full record.
  void Lecture_base_info(std::istream& ent, int cas, LesFonctions_nD& lesFonctionsnD);
  // Reads a record written with nom_seul; the function is bound later by Affectation_fonctions.
  void Lecture_base_info(std::istream& ent, int cas);
  // Writes nothing.
  void SchemaXML_Fonctions_nD(std::ostream& sort, Enum_IO_XML enu) const;

 private:
  std::string nom_fonction;                    // the function reference read
  Fonction_nD* c_proport;                      // the function (owned when named "_"), or null
  List_io<EnumTypeQuelconque> type_arguments;  // the typed arguments, in order
  Tableau<double> valeurs_arguments;           // one value per argument

  // Reads the argument list of the record.
  void Lecture_arguments(std::istream& ent);
};

#endif
