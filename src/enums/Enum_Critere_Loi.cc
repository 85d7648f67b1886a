/*
 * Translates Enum_Critere_Loi to and from its keywords, with a single table behind the naming, the
 * lookup, the existence test and the stream operators. The two conversions treat a bad value or
 * word as fatal, while the existence test lets a caller try a word first.
 */
#include "enums/Enum_Critere_Loi.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_Critere_Loi, in the order of the values from AUCUN_CRITERE.
const char* const mots_Enum_Critere_Loi[] = {
    "AUCUN_CRITERE", "PLISSEMENT_MEMBRANE", "PLISSEMENT_BIEL", "RUPTURE_SIGMA_PRINC",
    "RUPTURE_EPS_PRINC",
};
const int nb_Enum_Critere_Loi = sizeof(mots_Enum_Critere_Loi) / sizeof(mots_Enum_Critere_Loi[0]);

}  // namespace

std::string Nom_Critere_Loi(Enum_Critere_Loi id_Critere_Loi)
{
  // The bounds are the first and last enumerators, so a value added after RUPTURE_EPS_PRINC is
  // refused until this test names it; its keyword must take the same place in the table.
  if (id_Critere_Loi < AUCUN_CRITERE || id_Critere_Loi > RUPTURE_EPS_PRINC)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_Critere_Loi !\n"
              << "Nom_Critere_Loi(Enum_Critere_Loi ) \n";
    Sortie(1);
  }
  return mots_Enum_Critere_Loi[id_Critere_Loi - AUCUN_CRITERE];
}

Enum_Critere_Loi Id_Nom_Critere_Loi(const std::string& nom_Critere_Loi)
{
  const int i = enum_outils::Rang(mots_Enum_Critere_Loi, nb_Enum_Critere_Loi, nom_Critere_Loi);
  if (i < 0)
  {
    std::cout << "\nErreur : nom " << nom_Critere_Loi
              << " type de critere de loi inconnue !\n"
              << "Id_Nom_Critere_Loi (const string& nom_Critere_Loi) \n";
    Sortie(1);
  }
  return static_cast<Enum_Critere_Loi>(AUCUN_CRITERE + i);
}

bool Type_Enum_Critere_Loi_existe(const std::string& nom)
{
  // Searches the same table as Id_Nom_Critere_Loi, so a word accepted here converts without
  // stopping the run.
  return enum_outils::Rang(mots_Enum_Critere_Loi, nb_Enum_Critere_Loi, nom) >= 0;
}

std::ostream& operator<<(std::ostream& sort, const Enum_Critere_Loi& a)
{
  sort << Nom_Critere_Loi(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_Critere_Loi& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_Nom_Critere_Loi(mot);
  return entree;
}

