/*
 * Converts the status of a degree of freedom to and from its keyword and tells the out-of-service
 * statuses apart. The value itself is the index in the table, so the table must keep the order of
 * the enumeration.
 */
#include "enums/Enum_boolddl.h"

#include <iostream>

#include "frame/Sortie.h"

namespace {
const int nb_boolddl = 16;
const char* const noms_boolddl[nb_boolddl] = {
    "LIBRE", "FIXE", "HSLIBRE", "HSFIXE", "SOUSLIBRE", "SURFIXE", "LISIBLE_LIBRE",
    "LISIBLE_FIXE", "LISIBLE_SOUSLIBRE", "LISIBLE_SURFIXE", "HS_LISIBLE_LIBRE",
    "HS_LISIBLE_FIXE", "HS_SOUSLIBRE", "HS_SURFIXE", "HS_LISIBLE_SOUSLIBRE",
    "HS_LISIBLE_SURFIXE"};
}  // namespace

std::string Nom_boolddl(Enum_boolddl id_ddl)
{
  const int i = id_ddl;
  if (i < 0 || i >= nb_boolddl)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_boolddl !\n"
              << "NOM_DDL(Enum_boolddl ) \n";
    Sortie(1);
  }
  return noms_boolddl[i];
}

Enum_boolddl Id_nom_boolddl(const std::string& nom_ddl)
{
  // Comparison is exact, including case; the index of the match is the status, so SURFIXE gives 5.
  for (int i = 0; i < nb_boolddl; ++i)
    if (nom_ddl == noms_boolddl[i])
      return static_cast<Enum_boolddl>(i);
  std::cout << "\nErreur : nom  ** " << nom_ddl << " ** du degre de liberte inconnu !\n"
            << "Id_nom_boolddl (char* nom) \n";
  Sortie(1);
}

bool Est_HS(Enum_boolddl id_ddl)
{
  // The out-of-service values are 2, 3 and 10 to 15; a value outside the enumeration falls to
  // default and gives false without stopping the run.
  switch (id_ddl)
  {
    case HSLIBRE: case HSFIXE: case HS_LISIBLE_LIBRE: case HS_LISIBLE_FIXE:
    case HS_SOUSLIBRE: case HS_SURFIXE: case HS_LISIBLE_SOUSLIBRE: case HS_LISIBLE_SURFIXE:
      return true;
    default:
      return false;
  }
}

std::ostream& operator<<(std::ostream& sort, const Enum_boolddl& a)
{
  sort << Nom_boolddl(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_boolddl& a)
{
  std::string mot;
  entree >> mot;
  a = Id_nom_boolddl(mot);
  return entree;
}
