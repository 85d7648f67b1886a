/*
 * Converts the kinds of constitutive law to and from their keywords and tells which kinds carry no
 * mechanical law. A single table, ordered like the enumeration, serves the conversions, the
 * existence test and the stream operators. Inserting a law therefore means adding it at the same
 * place in the enumeration and in the table.
 */
#include "enums/Enum_comp.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_comp, in the order of the values from ISOELAS.
const char* const mots_Enum_comp[] = {
    "ISOELAS", "ISOELAS1D", "ISOELAS2D_D", "ISOELAS2D_C", "ISO_ELAS_ESPO1D", "ISO_ELAS_SE1D",
    "ISO_ELAS_ESPO3D", "ORTHOELA3D", "ORTHOELA2D_D", "ORTHOELA2D_C", "HYPO_ORTHO3D",
    "HYPO_ORTHO2D_D", "HYPO_ORTHO2D_C", "PROJECTION_ANISOTROPE_3D", "VISCOELA", "ISOHYPER",
    "ISOHYPER1", "ISOHYPER10", "ISOHYSTE", "TRELOAR", "ISOHYPER3DFAVIER1", "ISOHYPER3DFAVIER2",
    "ISOHYPER3DFAVIER3", "ISOHYPER3DFAVIER4", "ISOHYPER3DORGEAS1", "ISOHYPER3DORGEAS2",
    "ISOHYPERBULK3", "ISOHYPERBULK_GENE", "PRANDTL_REUSS", "PRANDTL_REUSS2D_D",
    "PRANDTL_REUSS2D_C", "PRANDTL_REUSS1D", "NEWTON1D", "NEWTON2D_C", "NEWTON2D_D", "NEWTON3D",
    "HYPO_ELAS3D", "HYPO_ELAS2D_C", "HYPO_ELAS2D_D", "HYPO_ELAS1D", "MAXWELL1D", "MAXWELL2D_C",
    "MAXWELL2D_D", "MAXWELL3D", "LOI_ADDITIVE_EN_SIGMA", "LOI_DES_MELANGES_EN_SIGMA",
    "LOI_CRITERE", "LOI_CONTRAINTES_PLANES", "LOI_CONTRAINTES_PLANES_DOUBLE",
    "LOI_DEFORMATIONS_PLANES", "HYSTERESIS_1D", "HYSTERESIS_3D", "HYSTERESIS_BULK",
    "LOI_ISO_THERMO", "MOONEY_RIVLIN_1D", "MOONEY_RIVLIN_3D", "POLY_HYPER3D", "HART_SMITH3D",
    "MAHEO_HYPER", "HYPER_EXTERNE_W", "LOI_DE_TAIT", "LOI_VIA_UMAT", "LOI_VIA_UMAT_CP",
    "LOI_COULOMB", "LOI_RIEN1D", "LOI_RIEN2D_D", "LOI_RIEN2D_C", "LOI_RIEN3D", "RIEN_COMP",
};
// Bounds the search over the table; it equals the number of enumeration values, 69, as long as
// both lists stay in step.
const int nb_Enum_comp = sizeof(mots_Enum_comp) / sizeof(mots_Enum_comp[0]);

}  // namespace

std::string Nom_comp(Enum_comp id_comp)
{
  if (id_comp < ISOELAS || id_comp > RIEN_COMP)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_comp !: "
              << static_cast<int>(id_comp) << " \n" << "NOM_COMP(Enum_comp ) \n";
    Sortie(1);
  }
  // LOI_DE_TAIT is 61 and reads entry 60.
  return mots_Enum_comp[id_comp - ISOELAS];
}

Enum_comp Id_nom_comp(const std::string& nom_comp)
{
  const int i = enum_outils::Rang(mots_Enum_comp, nb_Enum_comp, nom_comp);
  if (i < 0)
  {
    std::cout << "\nErreur : nom de loi de comportement inconnu !: " << nom_comp << " \n"
              << "ID_NOM_COMP(string ) \n";
    Sortie(1);
  }
  return static_cast<Enum_comp>(ISOELAS + i);
}

// Makes the same search as Id_nom_comp but reports a miss instead of stopping, so a caller can
// test a word first. RIEN_COMP is in the table and counts as existing.
bool Existe_nom_comp(const std::string& nom_comp) { return enum_outils::Rang(mots_Enum_comp, nb_Enum_comp, nom_comp) >= 0; }

std::ostream& operator<<(std::ostream& sort, const Enum_comp& a)
{
  sort << Nom_comp(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_comp& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_comp(mot);
  return entree;
}

bool Loi_rien(Enum_comp id_comp)
{
  // Relies on the order of the enumeration: LOI_RIEN1D to RIEN_COMP are 65 to 69, while
  // LOI_DE_TAIT, 61, stands apart and needs its own test. A law inserted inside that range would
  // be taken as non-mechanical.
  return id_comp == LOI_DE_TAIT || (id_comp >= LOI_RIEN1D && id_comp <= RIEN_COMP);
}
