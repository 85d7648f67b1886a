#ifndef ENUTYPECL_H
#define ENUTYPECL_H

#include <iosfwd>
#include <map>
#include <string>

// Kind of a special boundary condition (counted from 0).
enum EnuTypeCL : int
{
  TANGENTE_CL = 0,
  RIEN_TYPE_CL
};

// Keyword of a value (stored text, valid for the whole run); stops the run for a
// value outside the enumeration.
const char* NomTypeCL(EnuTypeCL id_TypeCL);
// Value of a keyword given as characters (null: no word); stops the run for a word that is
// not a keyword.
EnuTypeCL Id_nomTypeCL(const char* nom_TypeCL);
// Value of a keyword; stops the run for a word that is not a keyword.
EnuTypeCL Id_nomTypeCL(const std::string& nom_TypeCL);
// True when the word is a keyword; prints nothing.
bool Existe_typeCL(const std::string& nom);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const EnuTypeCL& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, EnuTypeCL& a);

// Keyword lookups, built on first use and only read afterwards.
class ClassPourEnuTypeCL
{
 public:
  // Keyword to value, every keyword of EnuTypeCL.
  static const std::map<std::string, EnuTypeCL>& map_EnuTypeCL();
};

#endif
