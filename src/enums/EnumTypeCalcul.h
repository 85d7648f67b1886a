#ifndef ENUMTYPECALCUL_H
#define ENUMTYPECALCUL_H

#include <iosfwd>
#include <list>
#include <string>

#include "enums/EnumSousTypeCalcul.h"
#include "enums/Enum_evolution_temporelle.h"

class UtilLecture;

// Main types of calculation; the algorithm factory is keyed on them.
enum EnumTypeCalcul : int
{
  dynamique_implicite = 1, dynamique_explicite, dynamique_explicite_tchamwa,
  dynamique_explicite_chung_lee, dynamique_explicite_zhai, dynamique_Runge_Kutta,
  non_dynamique, non_dynamique_avec_contact, flambement_lineaire_en_implicite_non_dynamique,
  informations, utilitaires, def_schema_xml, aucun_TYPE_de_CALCUL, umat_abaqus,
  dynamique_explicite_bonelli, dynamique_relaxation_dynam, mixte_statique_dynamique_explicite,
  combiner
};

// Number of types (the last value).
const int nbmax_EnumTypeCalcul = 18;

// Name of a type; stops the run for a value outside 1..18.
std::string Nom_TypeCalcul(const EnumTypeCalcul id_TypeCalcul);
// Type of a name, of an upper-case name, or of the long name of the information type;
// stops the run for any other word.
EnumTypeCalcul Id_nom_TypeCalcul(const std::string& nom_TypeCalcul);
// True when Id_nom_TypeCalcul accepts the word; never prints.
bool Existe_nom_TypeCalcul(const std::string& nom_TypeCalcul);
// Kind of time evolution of a type.
Enum_evolution_temporelle Evolution_temporelle_du_calcul(const EnumTypeCalcul id_TypeCalcul);
// True for the implicit types (1, 7, 8, 9, 14).
bool Implicite(const EnumTypeCalcul id_TypeCalcul);
// True for the explicit dynamic types (2 to 6, 15 to 18).
bool DynamiqueExplicite(const EnumTypeCalcul id_TypeCalcul);

// Writes the name and one blank.
std::ostream& operator<<(std::ostream& sort, const EnumTypeCalcul& a);
// Reads one word and converts it with Id_nom_TypeCalcul.
std::istream& operator>>(std::istream& entree, EnumTypeCalcul& a);

// Reads the current record of the command file (the one after TYPE_DE_CALCUL): the type,
// the activation flag of the main calculation, and the sub-types with their activity flags,
// appended to the two lists. A first word that names a type exactly gives that type; the
// keywords are searched in the whole record otherwise. The record is left to be read again.
void LectureTypeCalcul(UtilLecture& entreePrinc, EnumTypeCalcul& typeCalcul,
                       bool& avec_typeDeCalcul, std::list<EnumSousTypeCalcul>& soustypeDeCalcul,
                       std::list<bool>& avec_soustypeDeCalcul);
// Whether LectureTypeCalcul finds a calculation type in the record texte.
bool Record_type_de_calcul(const std::string& texte);
// A record of the list of a combined calculation: its first word names a type exactly
// (non_dyna_contact stands for the static calculation with contact), and the words after
// it, if any, are sub-types as LectureTypeCalcul reads them. False otherwise, with the word
// at fault in faute (empty for an empty record).
bool Record_sous_calcul(const std::string& texte, EnumTypeCalcul& type, std::string& faute);
// Console dialogue of the command-file builder: asks the type and the sub-types, fills the
// four results as LectureTypeCalcul would and writes the section into the command file
// being built. The end of input takes the defaults; "fin_prog" stops the run.
void Info_commande_type_calcul(UtilLecture& entreePrinc, EnumTypeCalcul& typeCalcul,
                               bool& avec_typeDeCalcul,
                               std::list<EnumSousTypeCalcul>& soustypeDeCalcul,
                               std::list<bool>& avec_soustypeDeCalcul);

#endif
