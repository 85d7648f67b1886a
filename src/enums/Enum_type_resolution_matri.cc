/*
 * Converts the linear solver choices to keywords and back from one table, and sorts them into
 * iterative or not by their position in the enumeration. The order of the values therefore matters
 * twice: it must match the table, and it must keep the iterative methods together. Conversion and
 * availability are separate questions, as a word may convert without being offered as a choice.
 */
#include "enums/Enum_type_resolution_matri.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_type_resolution_matri, in the order of the values from RIEN_TYPE_RESOLUTION_MATRI.
const char* const mots_Enum_type_resolution_matri[] = {
    "RIEN_TYPE_RESOLUTION_MATRI", "CHOLESKY", "SYMETRISATION_PUIS_CHOLESKY", "GAUSS",
    "GAUSS_EXPERT", "BI_CONJUG", "BI_CONJUG_STAB", "CONJUG_GRAD", "CONJUG_GRAD_SQUARE",
    "CHEBYSHEV", "GENE_MINI_RESIDUAL", "ITERATION_RICHARSON", "QUASI_MINI_RESIDUAL",
    "DIRECT_DIAGONAL", "CRAMER", "LU_EQUILIBRE",
};
const int nb_Enum_type_resolution_matri = sizeof(mots_Enum_type_resolution_matri) / sizeof(mots_Enum_type_resolution_matri[0]);

}  // namespace

bool Resolution_iterative(Enum_type_resolution_matri id_resolution)
{
  // A range test on values 6 to 13: CONJUG_GRAD (8) passes, GAUSS (4) and DIRECT_DIAGONAL (14) do
  // not. A method inserted between the two ends counts as iterative without any change here.
  return id_resolution >= BI_CONJUG && id_resolution <= QUASI_MINI_RESIDUAL;
}

std::string Nom_resolution(Enum_type_resolution_matri id_resolution)
{
  if (id_resolution < RIEN_TYPE_RESOLUTION_MATRI || id_resolution > LU_EQUILIBRE)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_type_resolution_matri !\n"
              << "Nom_resolution(Enum_type_resolution_matri ) \n";
    Sortie(1);
  }
  return mots_Enum_type_resolution_matri[id_resolution - RIEN_TYPE_RESOLUTION_MATRI];
}

Enum_type_resolution_matri Id_nom_resolution(const std::string& nom_resolution)
{
  const int i = enum_outils::Rang(mots_Enum_type_resolution_matri, nb_Enum_type_resolution_matri, nom_resolution);
  if (i < 0)
  {
    std::cout << "\nErreur : nom de resolution inconnu != " << nom_resolution << "\n"
              << "Id_nom_resolution(string ) \n";
    Sortie(1);
  }
  return static_cast<Enum_type_resolution_matri>(RIEN_TYPE_RESOLUTION_MATRI + i);
}

// Being refused here does not make a word unreadable: Id_nom_resolution and the input operator
// still turn "GAUSS_EXPERT" into 5.
bool Existe_Enum_type_resolution_matri(const std::string& nom)
{
  // GAUSS_EXPERT converts but is not offered as a choice
  if (nom == "GAUSS_EXPERT")
    return false;
  return enum_outils::Rang(mots_Enum_type_resolution_matri, nb_Enum_type_resolution_matri, nom) >= 0;
}

std::ostream& operator<<(std::ostream& sort, const Enum_type_resolution_matri& a)
{
  sort << Nom_resolution(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_type_resolution_matri& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_resolution(mot);
  return entree;
}

