/*
 * Maps the parts of the XML schema to keywords and back, with one table for both directions and
 * stream operators built on the two conversions. Bad values and unknown words end in Sortie(1)
 * after a message.
 */
#include "enums/Enum_IO_XML.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_IO_XML, in the order of the values from XML_TYPE_GLOBAUX.
const char* const mots_Enum_IO_XML[] = {
    "XML_TYPE_GLOBAUX", "XML_IO_POINT_INFO", "XML_IO_POINT_BI", "XML_IO_ELEMENT_FINI",
    "XML_ACTION_INTERACTIVE", "XML_STRUCTURE_DONNEE",
};
const int nb_Enum_IO_XML = sizeof(mots_Enum_IO_XML) / sizeof(mots_Enum_IO_XML[0]);

}  // namespace

std::string Nom_Enum_IO_XML(Enum_IO_XML id_IO_XML)
{
  if (id_IO_XML < XML_TYPE_GLOBAUX || id_IO_XML > XML_STRUCTURE_DONNEE)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_IO_XML !\n"
              << "Nom_Enum_IO_XML(Enum_IO_XML ) \n";
    Sortie(1);
  }
  // Values count from 1 and table entries from 0, so XML_IO_POINT_BI, value 3, is read at index 2.
  return mots_Enum_IO_XML[id_IO_XML - XML_TYPE_GLOBAUX];
}

Enum_IO_XML Id_nom_Enum_IO_XML(std::string nom)
{
  const int i = enum_outils::Rang(mots_Enum_IO_XML, nb_Enum_IO_XML, nom);
  if (i < 0)
  {
    std::cout << "\nErreur : nom ** " << nom << " ** de Enum_IO_XML inconnu !\n"
              << "Id_nom_Enum_IO_XML(string nom ) \n";
    Sortie(1);
  }
  // Reverses the offset taken off in Nom_Enum_IO_XML: the word XML_STRUCTURE_DONNEE has rank 5 and
  // gives 6.
  return static_cast<Enum_IO_XML>(XML_TYPE_GLOBAUX + i);
}

std::ostream& operator<<(std::ostream& sort, const Enum_IO_XML& a)
{
  sort << Nom_Enum_IO_XML(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_IO_XML& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_Enum_IO_XML(mot);
  return entree;
}

