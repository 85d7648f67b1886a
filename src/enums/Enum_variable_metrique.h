#ifndef ENUM_VARIABLE_METRIQUE_H
#define ENUM_VARIABLE_METRIQUE_H

#include <iosfwd>
#include <string>

// Quantity that a metric holds.
enum Enum_variable_metrique : int
{
  iM0 = 1,
  iMt,
  idMt,
  iMtdt,
  idMtdt,
  iV0,
  iVt,
  idVt,
  iVtdt,
  idVtdt,
  igamma0,
  igammat,
  igammatdt,
  igiB_0,
  igiB_t,
  igiB_tdt,
  igiH_0,
  igiH_t,
  igiH_tdt,
  igijBB_0,
  igijBB_t,
  igijBB_tdt,
  igijHH_0,
  igijHH_t,
  igijHH_tdt,
  id_giB_t,
  id_giB_tdt,
  id_giH_t,
  id_giH_tdt,
  id_gijBB_t,
  id_gijBB_tdt,
  id_gijHH_t,
  id_gijHH_tdt,
  id_jacobien_t,
  id_jacobien_tdt,
  id2_gijBB_tdt,
  igradVmoyBB_t,
  igradVmoyBB_tdt,
  igradVBB_t,
  igradVBB_tdt,
  id_gradVmoyBB_t,
  id_gradVmoyBB_tdt,
  id_gradVBB_t,
  id_gradVBB_tdt
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_Enum_variable_metrique(Enum_variable_metrique id_variable);
// Value of a keyword given as characters (null: no word); stops the run for a word that is
// not a keyword.
Enum_variable_metrique Id_nom_Enum_variable_metrique(const char* nom_variable);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_variable_metrique& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_variable_metrique& a);

#endif
