#ifndef ENUM_COMP_H
#define ENUM_COMP_H

#include <iosfwd>
#include <string>

// Kind of a constitutive law.
enum Enum_comp : int
{
  ISOELAS = 1,
  ISOELAS1D,
  ISOELAS2D_D,
  ISOELAS2D_C,
  ISO_ELAS_ESPO1D,
  ISO_ELAS_SE1D,
  ISO_ELAS_ESPO3D,
  ORTHOELA3D,
  ORTHOELA2D_D,
  ORTHOELA2D_C,
  HYPO_ORTHO3D,
  HYPO_ORTHO2D_D,
  HYPO_ORTHO2D_C,
  PROJECTION_ANISOTROPE_3D,
  VISCOELA,
  ISOHYPER,
  ISOHYPER1,
  ISOHYPER10,
  ISOHYSTE,
  TRELOAR,
  ISOHYPER3DFAVIER1,
  ISOHYPER3DFAVIER2,
  ISOHYPER3DFAVIER3,
  ISOHYPER3DFAVIER4,
  ISOHYPER3DORGEAS1,
  ISOHYPER3DORGEAS2,
  ISOHYPERBULK3,
  ISOHYPERBULK_GENE,
  PRANDTL_REUSS,
  PRANDTL_REUSS2D_D,
  PRANDTL_REUSS2D_C,
  PRANDTL_REUSS1D,
  NEWTON1D,
  NEWTON2D_C,
  NEWTON2D_D,
  NEWTON3D,
  HYPO_ELAS3D,
  HYPO_ELAS2D_C,
  HYPO_ELAS2D_D,
  HYPO_ELAS1D,
  MAXWELL1D,
  MAXWELL2D_C,
  MAXWELL2D_D,
  MAXWELL3D,
  LOI_ADDITIVE_EN_SIGMA,
  LOI_DES_MELANGES_EN_SIGMA,
  LOI_CRITERE,
  LOI_CONTRAINTES_PLANES,
  LOI_CONTRAINTES_PLANES_DOUBLE,
  LOI_DEFORMATIONS_PLANES,
  HYSTERESIS_1D,
  HYSTERESIS_3D,
  HYSTERESIS_BULK,
  LOI_ISO_THERMO,
  MOONEY_RIVLIN_1D,
  MOONEY_RIVLIN_3D,
  POLY_HYPER3D,
  HART_SMITH3D,
  MAHEO_HYPER,
  HYPER_EXTERNE_W,
  LOI_DE_TAIT,
  LOI_VIA_UMAT,
  LOI_VIA_UMAT_CP,
  LOI_COULOMB,
  LOI_RIEN1D,
  LOI_RIEN2D_D,
  LOI_RIEN2D_C,
  LOI_RIEN3D,
  RIEN_COMP
};

// Keyword of a value; stops the run for a value outside the enumeration.
std::string Nom_comp(Enum_comp id_comp);
// Value of a keyword; stops the run for a word that is not a keyword.
Enum_comp Id_nom_comp(const std::string& nom_comp);
// Whether the word is the keyword of a law.
bool Existe_nom_comp(const std::string& nom_comp);
// Writes the keyword and one blank.
std::ostream& operator<<(std::ostream& sort, const Enum_comp& a);
// Reads one word and converts it to its value (an unknown word stops the run).
std::istream& operator>>(std::istream& entree, Enum_comp& a);

// True for the kinds that stand for no mechanical law: LOI_DE_TAIT and LOI_RIEN1D to RIEN_COMP.
bool Loi_rien(Enum_comp id_comp);

#endif
