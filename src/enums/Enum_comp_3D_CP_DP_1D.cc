/*
 * Converts the stress states to and from their keywords and assigns a stress state to each kind of
 * constitutive law. The conversions share one table ordered like the enumeration, and the stream
 * operators use them. The assignment is a separate switch over the law kinds, which has to be
 * extended when a law is added.
 */
#include "enums/Enum_comp_3D_CP_DP_1D.h"

#include <iostream>
#include <string>

#include "enums/Enum_outils.h"
#include "frame/Sortie.h"

namespace {

// Keywords of Enum_comp_3D_CP_DP_1D, in the order of the values from COMP_1D.
const char* const mots_Enum_comp_3D_CP_DP_1D[] = {
    "COMP_1D", "COMP_CONTRAINTES_PLANES", "COMP_DEFORMATIONS_PLANES", "COMP_3D",
    "RIEN_COMP_3D_CP_DP_1D",
};
const int nb_Enum_comp_3D_CP_DP_1D = sizeof(mots_Enum_comp_3D_CP_DP_1D) / sizeof(mots_Enum_comp_3D_CP_DP_1D[0]);

}  // namespace

std::string Nom_comp_3D_CP_DP_1D(Enum_comp_3D_CP_DP_1D id_comp)
{
  if (id_comp < COMP_1D || id_comp > RIEN_COMP_3D_CP_DP_1D)
  {
    std::cout << "\nErreur : valeur incorrecte du type Enum_comp_3D_CP_DP_1D !: "
              << static_cast<int>(id_comp) << " \n"
              << "Nom_comp_3D_CP_DP_1D(Enum_comp_3D_CP_DP_1D ) \n";
    Sortie(1);
  }
  // COMP_3D is 4 and reads entry 3.
  return mots_Enum_comp_3D_CP_DP_1D[id_comp - COMP_1D];
}

Enum_comp_3D_CP_DP_1D Id_nom_comp_3D_CP_DP_1D(std::string nom_comp)
{
  const int i = enum_outils::Rang(mots_Enum_comp_3D_CP_DP_1D, nb_Enum_comp_3D_CP_DP_1D, nom_comp);
  if (i < 0)
  {
    std::cout << "\nErreur : nom de l'enumere Enum_comp_3D_CP_DP_1D inconnu !: " << nom_comp
              << " \n" << "Id_nom_comp_3D_CP_DP_1D(string ) \n";
    Sortie(1);
  }
  // Inverse of the lookup in Nom_comp_3D_CP_DP_1D: COMP_3D is found at rank 3 and gives 1 + 3 = 4.
  return static_cast<Enum_comp_3D_CP_DP_1D>(COMP_1D + i);
}

std::ostream& operator<<(std::ostream& sort, const Enum_comp_3D_CP_DP_1D& a)
{
  sort << Nom_comp_3D_CP_DP_1D(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, Enum_comp_3D_CP_DP_1D& a)
{
  std::string mot;
  entree >> mot;  // empty at the end of the input: an unknown word
  a = Id_nom_comp_3D_CP_DP_1D(mot);
  return entree;
}

Enum_comp_3D_CP_DP_1D Comp_3D_CP_DP_1D(Enum_comp id_comp)
{
  // Each law kind is listed by name and there is no default, so a compiler that checks switches
  // over enumerations can report a kind that was added but not placed here.
  switch (id_comp)
  {
    case ISOELAS1D: case ISO_ELAS_ESPO1D: case ISO_ELAS_SE1D: case PRANDTL_REUSS1D: case NEWTON1D:
    // LOI_CONTRAINTES_PLANES_DOUBLE counts as 1D, unlike LOI_CONTRAINTES_PLANES, which goes with
    // the plane-stress laws.
    case HYPO_ELAS1D: case MAXWELL1D: case LOI_CONTRAINTES_PLANES_DOUBLE: case HYSTERESIS_1D:
    case MOONEY_RIVLIN_1D: case LOI_RIEN1D:
      return COMP_1D;
    case ISOELAS2D_C: case ORTHOELA2D_C: case HYPO_ORTHO2D_C: case PRANDTL_REUSS2D_C: case NEWTON2D_C:
    case HYPO_ELAS2D_C: case MAXWELL2D_C: case LOI_CONTRAINTES_PLANES: case LOI_VIA_UMAT_CP:
    case LOI_RIEN2D_C:
      return COMP_CONTRAINTES_PLANES;
    case ISOELAS2D_D: case ORTHOELA2D_D: case HYPO_ORTHO2D_D: case PRANDTL_REUSS2D_D: case NEWTON2D_D:
    case HYPO_ELAS2D_D: case MAXWELL2D_D: case LOI_DEFORMATIONS_PLANES: case LOI_RIEN2D_D:
      return COMP_DEFORMATIONS_PLANES;
    // laws built from other laws and non-mechanical laws have no stress state of their own
    case LOI_ADDITIVE_EN_SIGMA: case LOI_DES_MELANGES_EN_SIGMA: case LOI_CRITERE: case LOI_ISO_THERMO:
    // This group differs from Loi_rien: LOI_RIEN1D to LOI_RIEN3D keep the stress state of their
    // suffix, and LOI_COULOMB is here although Loi_rien is false for it.
    case LOI_DE_TAIT: case LOI_COULOMB: case RIEN_COMP:
      return RIEN_COMP_3D_CP_DP_1D;
    // Laws whose keyword carries no dimension, such as ISOELAS or TRELOAR, are placed with the 3D
    // ones.
    case ISOELAS: case ISO_ELAS_ESPO3D: case ORTHOELA3D: case HYPO_ORTHO3D: case PROJECTION_ANISOTROPE_3D:
    case VISCOELA: case ISOHYPER: case ISOHYPER1: case ISOHYPER10: case ISOHYSTE: case TRELOAR:
    case ISOHYPER3DFAVIER1: case ISOHYPER3DFAVIER2: case ISOHYPER3DFAVIER3: case ISOHYPER3DFAVIER4:
    case ISOHYPER3DORGEAS1: case ISOHYPER3DORGEAS2: case ISOHYPERBULK3: case ISOHYPERBULK_GENE:
    case PRANDTL_REUSS: case NEWTON3D: case HYPO_ELAS3D: case MAXWELL3D: case HYSTERESIS_3D:
    case HYSTERESIS_BULK: case MOONEY_RIVLIN_3D: case POLY_HYPER3D: case HART_SMITH3D: case MAHEO_HYPER:
    case HYPER_EXTERNE_W: case LOI_VIA_UMAT: case LOI_RIEN3D:
      return COMP_3D;
  }
  // The cases cover the whole enumeration, so only a number outside it, such as 0 or 70, gets
  // here.
  std::cout << "\nErreur : valeur incorrecte du type Enum_comp !: " << static_cast<int>(id_comp) << " \n"
            << "Comp_3D_CP_DP_1D(Enum_comp ) \n";
  Sortie(1);
}
