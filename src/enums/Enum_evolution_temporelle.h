#ifndef ENUM_EVOLUTION_TEMPORELLE_H
#define ENUM_EVOLUTION_TEMPORELLE_H

#include <iosfwd>
#include <string>

// Kind of time evolution of a calculation.
enum Enum_evolution_temporelle : int { STATIQUE = 1, TRANSITOIRE, DYNAMIQUE, AUCUNE_EVOLUTION };

// Keyword of a kind; stops the run for a value outside 1..4.
std::string Nom_evolution_temporelle(const Enum_evolution_temporelle id_evolution_temporelle);
// Kind of a keyword; stops the run for a word that is no keyword.
Enum_evolution_temporelle Id_nom_evolution_temporelle(const std::string& nom_evolution_temporelle);

// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_evolution_temporelle& a);
// Reads one word and converts it with Id_nom_evolution_temporelle.
std::istream& operator>>(std::istream& entree, Enum_evolution_temporelle& a);

#endif
