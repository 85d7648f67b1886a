#ifndef ENUM_IO_XML_H
#define ENUM_IO_XML_H

#include <iosfwd>
#include <string>

// Part of the XML schema of the command file.
enum Enum_IO_XML : int
{
  XML_TYPE_GLOBAUX = 1,
  XML_IO_POINT_INFO,
  XML_IO_POINT_BI,
  XML_IO_ELEMENT_FINI,
  XML_ACTION_INTERACTIVE,
  XML_STRUCTURE_DONNEE
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_Enum_IO_XML(Enum_IO_XML id_IO_XML);
// Value of a keyword; stops the run for a word that is not a keyword.
Enum_IO_XML Id_nom_Enum_IO_XML(std::string nom);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_IO_XML& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_IO_XML& a);

#endif
