/*
 * Maps the kinds of multi-variable function to keywords and back through one table in enumeration
 * order. Text written by the stream output is read back through the same table, so changing the
 * spelling of a keyword makes text already written unreadable.
 */
#include "enums/EnumFonction_nD.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of EnumFonction_nD, in the order of the values from FONCTION_EXPRESSION_LITTERALE_nD.
const char* const mots_EnumFonction_nD[] = {
    "FONCTION_EXPRESSION_LITTERALE_nD", "FONCTION_COURBE1D", "FONC_SCAL_COMBINEES_ND",
    "FONCTION_EXTERNE_ND", "AUCUNE_FONCTION_nD",
};
const int nb_EnumFonction_nD = sizeof(mots_EnumFonction_nD) / sizeof(mots_EnumFonction_nD[0]);

}  // namespace

std::string Nom_Fonction_nD(EnumFonction_nD id_Fonction_nD)
{
  // AUCUNE_FONCTION_nD is accepted as an ordinary value with its own keyword, so the absence of a
  // function can be written and read back.
  if (id_Fonction_nD < FONCTION_EXPRESSION_LITTERALE_nD || id_Fonction_nD > AUCUNE_FONCTION_nD)
  {
    std::cout << "\nErreur : valeur incorrecte du type EnumFonction_nD !\n"
              << "Nom_Fonction_nD(EnumFonction_nD ) \n";
    Sortie(1);
  }
  return mots_EnumFonction_nD[id_Fonction_nD - FONCTION_EXPRESSION_LITTERALE_nD];
}

EnumFonction_nD Id_Nom_Fonction_nD(const std::string& nom_Fonction_nD)
{
  const int i = enum_outils::Rang(mots_EnumFonction_nD, nb_EnumFonction_nD, nom_Fonction_nD);
  if (i < 0)
  {
    std::cout << "\nErreur : nom de la Fonction_nD inconnu !: " << nom_Fonction_nD << "\n"
              << "Id_Nom_Fonction_nD (string nom_Fonction_nD) \n";
    Sortie(1);
  }
  // The rank counts from 0 and the values from 1: "FONC_SCAL_COMBINEES_ND" has rank 2 and gives 3.
  return static_cast<EnumFonction_nD>(FONCTION_EXPRESSION_LITTERALE_nD + i);
}

bool Type_EnumFonction_nD_existe(const std::string& nom)
{
  return enum_outils::Rang(mots_EnumFonction_nD, nb_EnumFonction_nD, nom) >= 0;
}

std::ostream& operator<<(std::ostream& sort, const EnumFonction_nD& a)
{
  sort << Nom_Fonction_nD(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, EnumFonction_nD& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  // The conversion stops the run on an unknown word, so a receives only a valid kind.
  a = Id_Nom_Fonction_nD(mot);
  return entree;
}

