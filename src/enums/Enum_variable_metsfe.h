#ifndef ENUM_VARIABLE_METSFE_H
#define ENUM_VARIABLE_METSFE_H

#include <iosfwd>
#include <string>

// Quantity that a shell metric holds.
enum Enum_variable_metsfe : int
{
  iP0 = 1,
  iPt,
  idPt,
  iPtdt,
  idPtdt,
  iaiB_0,
  iaiB_t,
  iaiB_tdt,
  iaiH_0,
  iaiH_t,
  iaiH_tdt,
  iaijBB_0,
  iaijBB_t,
  iaijBB_tdt,
  iaijHH_0,
  iaijHH_t,
  iaijHH_tdt,
  id_aiB_t,
  id_aiB_tdt,
  id_aiH_t,
  id_aiH_tdt,
  id_aijBB_t,
  id_aijBB_tdt,
  id_aijHH_t,
  id_aijHH_tdt,
  id_ajacobien_t,
  id_ajacobien_tdt
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_Enum_variable_metsfe(Enum_variable_metsfe id_variable);
// Value of a keyword given as characters (null: no word); stops the run for a word that is
// not a keyword.
Enum_variable_metsfe Id_nom_Enum_variable_metsfe(const char* nom_variable);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_variable_metsfe& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_variable_metsfe& a);

#endif
