/*
 * Converts matrix storages to keywords and back, and tells which ones count as symmetric. The
 * conversions share one table ordered like the enumeration, and the stream operators pass through
 * them. The symmetry test lists the storages one by one, so a new one needs a keyword, a place in
 * the enumeration and a case in that test.
 */
#include "enums/Enum_matrice.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_matrice, in the order of the values from RIEN_MATRICE.
const char* const mots_Enum_matrice[] = {
    "RIEN_MATRICE", "CARREE", "CARREE_SYMETRIQUE", "RECTANGLE", "BANDE_SYMETRIQUE",
    "BANDE_NON_SYMETRIQUE", "CARREE_LAPACK", "CARREE_SYMETRIQUE_LAPACK", "RECTANGLE_LAPACK",
    "BANDE_SYMETRIQUE_LAPACK", "BANDE_NON_SYMETRIQUE_LAPACK", "TRIDIAGONALE_GENE_LAPACK",
    "TRIDIAGONALE_DEF_POSITIVE_LAPACK", "CREUSE_NON_COMPRESSEE", "CREUSE_COMPRESSEE_COLONNE",
    "CREUSE_COMPRESSEE_LIGNE", "DIAGONALE",
};
const int nb_Enum_matrice = sizeof(mots_Enum_matrice) / sizeof(mots_Enum_matrice[0]);

}  // namespace

std::string Nom_matrice(Enum_matrice id_matrice)
{
  // DIAGONALE is the last value and closes the range; a storage added after it must replace it
  // here, or its name could not be written.
  if (id_matrice < RIEN_MATRICE || id_matrice > DIAGONALE)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_matrice !\n"
              << "Nom_matrice(Enum_matrice ) \n";
    Sortie(1);
  }
  // BANDE_SYMETRIQUE is 5 and reads index 5 - 1 = 4.
  return mots_Enum_matrice[id_matrice - RIEN_MATRICE];
}

Enum_matrice Id_nom_matrice(const std::string& nom_matrice)
{
  const int i = enum_outils::Rang(mots_Enum_matrice, nb_Enum_matrice, nom_matrice);
  if (i < 0)
  {
    std::cout << "\nErreur : nom de matrice inconnu !\n";
    Sortie(1);
  }
  return static_cast<Enum_matrice>(RIEN_MATRICE + i);
}

bool Existe_Enum_matrice(const std::string& nom)
{
  // Unlike a test for a strictly positive rank, this also accepts the first keyword, RIEN_MATRICE.
  return enum_outils::Rang(mots_Enum_matrice, nb_Enum_matrice, nom) >= 0;
}

std::ostream& operator<<(std::ostream& sort, const Enum_matrice& a)
{
  sort << Nom_matrice(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_matrice& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_matrice(mot);
  return entree;
}

bool Symetrique_Enum_matrice(Enum_matrice id_matrice)
{
  // Both answers are spelled out rather than left to a default, so a compiler can report a storage
  // that was forgotten, and an invalid value is not taken for a non-symmetric one.
  switch (id_matrice)
  {
    case CARREE_SYMETRIQUE: case BANDE_SYMETRIQUE: case CARREE_SYMETRIQUE_LAPACK:
    case BANDE_SYMETRIQUE_LAPACK: case DIAGONALE:
      return true;
    case RIEN_MATRICE: case CARREE: case RECTANGLE: case BANDE_NON_SYMETRIQUE: case CARREE_LAPACK:
    case RECTANGLE_LAPACK: case BANDE_NON_SYMETRIQUE_LAPACK: case TRIDIAGONALE_GENE_LAPACK:
    case TRIDIAGONALE_DEF_POSITIVE_LAPACK: case CREUSE_NON_COMPRESSEE: case CREUSE_COMPRESSEE_COLONNE:
    case CREUSE_COMPRESSEE_LIGNE:
      return false;
  }
  // the value goes through the output operator, which stops the run with the message of Nom_matrice
  std::cout << "\nErreur : valeur incorrecte (id_matrice=" << id_matrice;
  Sortie(1);
}
