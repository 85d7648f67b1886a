/*
 * Converts the kinds of special boundary condition to keywords and back. One ordered table serves
 * both directions: a value indexes it directly, while a word is looked up in a map filled from
 * that table. The stream operators rely on these conversions, so an unknown value or word ends the
 * run there too.
 */
#include "enums/EnuTypeCL.h"

#include <iostream>
#include <map>
#include <string>

#include "frame/Sortie.h"

namespace {

// Keywords of EnuTypeCL, in the order of the values from TANGENTE_CL.
const char* const mots_EnuTypeCL[] = {
    "TANGENTE_CL", "RIEN_TYPE_CL",
};
// Taken from the table itself, so the map covers each listed keyword. The table must keep the
// enumeration order: counting from 0, RIEN_TYPE_CL is 1 and reads entry 1.
const int nb_EnuTypeCL = sizeof(mots_EnuTypeCL) / sizeof(mots_EnuTypeCL[0]);

}  // namespace

const std::map<std::string, EnuTypeCL>& ClassPourEnuTypeCL::map_EnuTypeCL()
{
  // The lambda runs once, at the first call; later calls share the same constant map, so the
  // returned reference stays valid.
  static const std::map<std::string, EnuTypeCL> carte = [] {
    std::map<std::string, EnuTypeCL> m;
    for (int i = 0; i < nb_EnuTypeCL; ++i)
      m.emplace(mots_EnuTypeCL[i], static_cast<EnuTypeCL>(TANGENTE_CL + i));
    return m;
  }();
  return carte;
}

const char* NomTypeCL(EnuTypeCL id_TypeCL)
{
  if (id_TypeCL < TANGENTE_CL || id_TypeCL > RIEN_TYPE_CL)
  {
    std::cout << "\nErreur : valeur incorrecte du type EnuTypeCL !\n"
              << "NomTypeCL(EnuTypeCL ) \n";
    Sortie(1);
  }
  return mots_EnuTypeCL[id_TypeCL - TANGENTE_CL];
}

EnuTypeCL Id_nomTypeCL(const char* nom_TypeCL)
{
  // A std::string cannot be built from a null pointer, hence the replacement before the lookup.
  const std::string mot(nom_TypeCL != nullptr ? nom_TypeCL : "");
  const std::map<std::string, EnuTypeCL>& m = ClassPourEnuTypeCL::map_EnuTypeCL();
  const auto it = m.find(mot);
  if (it == m.end())
  {
    std::cout << "\nErreur : nom du type de grandeur  '" << mot << " 'inconnu !\n"
              << "Id_nomTypeCL(char* ) \n";
    Sortie(1);
  }
  return it->second;
}

EnuTypeCL Id_nomTypeCL(const std::string& nom_TypeCL)
{
  const std::map<std::string, EnuTypeCL>& m = ClassPourEnuTypeCL::map_EnuTypeCL();
  const auto it = m.find(nom_TypeCL);
  if (it == m.end())
  {
    std::cout << "\nErreur : nom du type de grandeur  '" << nom_TypeCL << " 'inconnu !\n"
              << "Id_nomTypeCL(string& ) \n";
    Sortie(1);
  }
  return it->second;
}

bool Existe_typeCL(const std::string& nom)
{
  return ClassPourEnuTypeCL::map_EnuTypeCL().count(nom) != 0;
}

std::ostream& operator<<(std::ostream& sort, const EnuTypeCL& a)
{
  sort << NomTypeCL(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, EnuTypeCL& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nomTypeCL(mot.c_str());
  return entree;
}

