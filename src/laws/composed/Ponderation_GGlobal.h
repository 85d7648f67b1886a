#ifndef PONDERATION_GGLOBAL_H
#define PONDERATION_GGLOBAL_H

// Weighting by a function of global quantities only (energies, powers, time...): its
// user takes the first value of C_proport()->Valeur_pour_variables_globales(). A function
// named "_" was defined in place and belongs to the weighting; any other is the registry's.

#include <iosfwd>
#include <string>

#include "containers/List_io.h"
#include "enums/Enum_IO_XML.h"

class Fonction_nD;
class LesFonctions_nD;
class UtilLecture;

class Ponderation_GGlobal
{
 public:
  // Name "..", no function.
  Ponderation_GGlobal();
  // Clones a function defined in place, shares a registry function.
  Ponderation_GGlobal(const Ponderation_GGlobal& a);
  Ponderation_GGlobal& operator=(const Ponderation_GGlobal& a);
  // Deletes a function defined in place.
  ~Ponderation_GGlobal();

  // The function reference (the reader of dynamic relaxation writes the name through it).
  std::string& Nom_fonction() { return nom_fonction; }
  // The function, or null.
  Fonction_nD* C_proport() const { return c_proport; }

  // Reads the function reference from the current record (a registry name, or a function
  // kind with its data); when the list is not empty, the function must be scalar, use no
  // local variable and use every global quantity of the list, else a reading error.
  void LecturePonderation(const List_io<std::string>& noms_grandeurs, UtilLecture* entreePrinc,
                          LesFonctions_nD& lesFonctionsnD);
  // Binds the registry function of the name; a missing one stops the run.
  void Affectation_fonctions(LesFonctions_nD& lesFonctionsnD);
  // The function; stops the run when there is none.
  Fonction_nD* Verif_complet() const;
  // Prints the data.
  void Affiche() const;
  // Restart record (cas 1 only); with nom_seul only the name.
  void Ecriture_base_info(std::ostream& sort, int cas, bool nom_seul) const;
  // Reads the full record.
  void Lecture_base_info(std::istream& ent, int cas, LesFonctions_nD& lesFonctionsnD);
  // Reads a record written with nom_seul; the function is bound later by Affectation_fonctions.
  void Lecture_base_info(std::istream& ent, int cas);
  // Writes nothing.
  void SchemaXML_Fonctions_nD(std::ostream& sort, Enum_IO_XML enu) const;

 private:
  std::string nom_fonction;  // the function reference read
  Fonction_nD* c_proport;    // the function (owned when named "_"), or null
};

#endif
