/*
 * Converts element geometries to keywords and back, and sorts them by generic kind and
 * axisymmetry. Names and values meet through the rank in one table, offset by RIEN_GEOM because
 * the enumeration starts at 1. The stream operators use the same conversions, and a value outside
 * the enumeration stops the run in the classifiers too.
 */
#include "enums/Enum_geom.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_geom, in the order of the values from RIEN_GEOM.
const char* const mots_Enum_geom[] = {
    "RIEN_GEOM", "TRIANGLE", "QUADRANGLE", "TETRAEDRE", "PENTAEDRE", "HEXAEDRE", "SEGMENT",
    "TRIA_AXI", "QUAD_AXI", "SEG_AXI", "POINT", "POINT_CP", "POUT", "PS1",
};
const int nb_Enum_geom = sizeof(mots_Enum_geom) / sizeof(mots_Enum_geom[0]);

}  // namespace

std::string Nom_geom(Enum_geom id_geom)
{
  if (id_geom < RIEN_GEOM || id_geom > PS1)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_geom !\n"
              << "NOM_GEOM(Enum_geom ) \n";
    Sortie(1);
  }
  // SEGMENT is 7, so it reads index 7 - 1 = 6.
  return mots_Enum_geom[id_geom - RIEN_GEOM];
}

Enum_geom Id_nom_geom(const std::string& nom_geom)
{
  const int i = enum_outils::Rang(mots_Enum_geom, nb_Enum_geom, nom_geom);
  if (i < 0)
  {
    std::cout << "\nErreur : nom de geometrie '" << nom_geom << " 'inconnu !\n"
              << "ID_NOM_GEOM(char* ) \n";
    Sortie(1);
  }
  return static_cast<Enum_geom>(RIEN_GEOM + i);
}

bool ExisteEnum_geom(const std::string& nom)
{
  // Strictly positive, because rank 0 is RIEN_GEOM: that word is refused here, although
  // Id_nom_geom converts it.
  return enum_outils::Rang(mots_Enum_geom, nb_Enum_geom, nom) > 0;
}

std::ostream& operator<<(std::ostream& sort, const Enum_geom& a)
{
  sort << Nom_geom(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_geom& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_geom(mot);
  return entree;
}

Enum_type_geom Type_geom_generique(Enum_geom id_geom)
{
  // There is no default case, so a compiler can warn when a new geometry is left unclassified; a
  // value outside the enumeration drops to the message below.
  switch (id_geom)
  {
    case POINT: case POINT_CP:
      return POINT_G;
    case SEGMENT: case SEG_AXI: case POUT: case PS1:
      return LIGNE;
    case TRIANGLE: case QUADRANGLE: case TRIA_AXI: case QUAD_AXI:
      return SURFACE;
    case TETRAEDRE: case PENTAEDRE: case HEXAEDRE:
      return VOLUME;
    case RIEN_GEOM:
      return RIEN_TYPE_GEOM;
  }
  std::cout << "\nErreur : valeur incorrecte du type Enum_geom !\n"
            << "Type_geom_generique(const Enum_geom id_geom ) \n";
  Sortie(1);
}

bool TestEnum_geom_axisymetrique(Enum_geom id_geom)
{
  // Without this check a bad value would simply compare unequal to the three geometries and pass
  // for a non-axisymmetric one.
  if (id_geom < RIEN_GEOM || id_geom > PS1)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_geom !\n"
              << "TestEnum_geom_axisymetrique(const Enum_geom id_geom ) \n";
    Sortie(1);
  }
  return id_geom == TRIA_AXI || id_geom == QUAD_AXI || id_geom == SEG_AXI;
}
