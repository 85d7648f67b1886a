// The law factory: one entry per law keyword.

#include <array>
#include <memory>
#include <vector>
#include <iostream>

#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "laws/composed/LoiCritere.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/framework/LoiAbstraiteGeneral.h"
#include "laws/elastic/Loi_iso_elas3D.h"
// ---- 1D, plane-stress, plane-strain Hooke and stress-strain curve laws
#include "laws/elastic/Iso_elas_SE1D.h"
#include "laws/elastic/Loi_iso_elas1D.h"
#include "laws/elastic/Loi_iso_elas2D_C.h"
#include "laws/elastic/Loi_iso_elas2D_D.h"
// hypoelastic laws
#include "laws/elastic/Hypo_hooke1D.h"
#include "laws/elastic/Hypo_hooke2D_C.h"
#include "laws/elastic/Hypo_hooke3D.h"
// nonlinear elastic laws with a multiplicative curve
#include "laws/elastic/Iso_elas_expo1D.h"
#include "laws/elastic/Iso_elas_expo3D.h"
#include "laws/framework/Loi_rien1D.h"
#include "laws/hysteresis/Hysteresis1D.h"
#include "laws/framework/Loi_rien2D_C.h"
#include "laws/framework/Loi_rien2D_D.h"
#include "laws/framework/Loi_rien3D.h"
#include "laws/orthotropic/Hypo_ortho3D_entrainee.h"
#include "laws/orthotropic/Loi_ortho_elas3D.h"
#include "laws/orthotropic/Loi_ortho2D_C_entrainee.h"
#include "laws/orthotropic/Projection_anisotrope_3D.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanesDouble.h"
#include "laws/composed/LoiDesMelangesEnSigma.h"
#include "laws/hysteresis/Hysteresis3D.h"
#include "laws/hyperelastic_invariants/IsoHyper3DFavier3.h"
#include "laws/friction/CompFrotCoulomb.h"
#include "laws/hyperelastic_invariants/TreloarN.h"
#include "laws/hyperelastic_invariants/IsoHyper3DOrgeas2.h"
#include "laws/hyperelastic_invariants/IsoHyper3DOrgeas1.h"
#include "laws/thermal/Loi_de_Tait.h"
#include "laws/thermal/Loi_iso_thermo.h"
// purely volumetric hyperelastic laws of the invariant family
#include "laws/hyperelastic_invariants/IsoHyperBulk3.h"
#include "laws/hyperelastic_invariants/IsoHyperBulk_gene.h"
// hyperelastic potentials in reduced invariants
#include "laws/hyper_potentials/Hart_Smith3D.h"
#include "laws/hyper_potentials/Poly_hyper3D.h"
// hyperelastic laws in the reduced invariants of B
#include "laws/hyper_potentials/MooneyRivlin3D.h"
#include "laws/hyper_potentials/Maheo_hyper.h"
// hyperelastic potentials in reduced invariants
#include "laws/hyper_potentials/MooneyRivlin1D.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanes.h"
#include "laws/plane_stress_wrappers/LoiDeformationsPlanes.h"
// hyperelastic law whose potential is a user's function nD
#include "laws/hyper_potentials/Hyper_externe_W.h"
// weighted sum of mechanical laws
#include "laws/composed/LoiAdditiveEnSigma.h"
// spherical hysteresis law
#include "laws/hysteresis/Hysteresis_bulk.h"
#include "laws/viscous/Loi_maxwell1D.h"
#include "laws/viscous/Loi_maxwell2D_C.h"
#include "laws/viscous/Loi_maxwell2D_D.h"
#include "laws/viscous/Loi_maxwell3D.h"
#include "laws/plasticity/Prandtl_Reuss.h"
#include "laws/plasticity/Prandtl_Reuss1D.h"
#include "laws/plasticity/Prandtl_Reuss2D_D.h"
#include "laws/viscous/Loi_newton1D.h"
#include "laws/viscous/Loi_newton2D_D.h"
#include "laws/viscous/Loi_newton3D.h"
// a law computed by an outside process, or by the law of another material
#include "umat/Loi_Umat.h"

namespace {

using Createur = LoiAbstraiteGeneral* (*)();

template <class L>
LoiAbstraiteGeneral* Cree()
{
  return new L;
}

// What the factory does with a keyword.
enum class Genre
{
  sans_classe,     // a keyword of the enumeration that names no law class
  non_disponible,  // a law class this version does not have yet
  disponible       // created by its creator
};

struct Entree
{
  Genre genre = Genre::non_disponible;
  Createur cree = nullptr;
};

// Entries by identifier (index 0 unused); built on first use.
const std::array<Entree, RIEN_COMP + 1>& Table()
{
  static const std::array<Entree, RIEN_COMP + 1> table = [] {
    std::array<Entree, RIEN_COMP + 1> t;
    t.fill(Entree{Genre::non_disponible, nullptr});
    for (Enum_comp id : {ORTHOELA2D_D, HYPO_ORTHO2D_D, HYPO_ORTHO2D_C, VISCOELA, ISOHYPER, ISOHYPER1, ISOHYPER10,
                         ISOHYSTE, ISOHYPER3DFAVIER1, ISOHYPER3DFAVIER2, ISOHYPER3DFAVIER4, PRANDTL_REUSS2D_C,
                         NEWTON2D_C, HYPO_ELAS2D_D, RIEN_COMP})
      t[id].genre = Genre::sans_classe;
    auto disponible = [&t](Enum_comp id, Createur c) { t[id] = Entree{Genre::disponible, c}; };
    disponible(ISOELAS, &Cree<Loi_iso_elas3D>);
    disponible(LOI_ISO_THERMO, &Cree<Loi_iso_thermo>);
    disponible(LOI_DE_TAIT, &Cree<Loi_de_Tait>);
    disponible(LOI_COULOMB, &Cree<CompFrotCoulomb>);
    disponible(LOI_RIEN1D, &Cree<Loi_rien1D>);
    disponible(LOI_RIEN2D_D, &Cree<Loi_rien2D_D>);
    disponible(LOI_RIEN2D_C, &Cree<Loi_rien2D_C>);
    disponible(LOI_RIEN3D, &Cree<Loi_rien3D>);
    // ---- 1D, plane-stress, plane-strain Hooke and stress-strain curve laws
    disponible(ISOELAS1D, &Cree<Loi_iso_elas1D>);
    disponible(ISOELAS2D_C, &Cree<Loi_iso_elas2D_C>);
    disponible(ISOELAS2D_D, &Cree<Loi_iso_elas2D_D>);
    disponible(ISO_ELAS_SE1D, &Cree<Iso_elas_SE1D>);
    // hypoelastic laws
    disponible(HYPO_ELAS3D, &Cree<Hypo_hooke3D>);
    disponible(HYPO_ELAS1D, &Cree<Hypo_hooke1D>);
    disponible(HYPO_ELAS2D_C, &Cree<Hypo_hooke2D_C>);
    // nonlinear elastic laws with a multiplicative curve
    disponible(ISO_ELAS_ESPO1D, &Cree<Iso_elas_expo1D>);
    disponible(ISO_ELAS_ESPO3D, &Cree<Iso_elas_expo3D>);
    // orthotropic laws in the carried material frame
    disponible(ORTHOELA3D, &Cree<Loi_ortho_elas3D>);
    disponible(ORTHOELA2D_C, &Cree<Loi_ortho2D_C_entrainee>);
    disponible(HYPO_ORTHO3D, &Cree<Hypo_ortho3D_entrainee>);
    disponible(PROJECTION_ANISOTROPE_3D, &Cree<Projection_anisotrope_3D>);
    // uniaxial-stress wrapper of a 3D law
    disponible(LOI_CONTRAINTES_PLANES_DOUBLE, &Cree<LoiContraintesPlanesDouble>);
    // hyperelastic laws of the older invariant base
    disponible(TRELOAR, &Cree<TreloarN>);
    // purely volumetric hyperelastic laws of the invariant family
    disponible(ISOHYPERBULK3, &Cree<IsoHyperBulk3>);
    disponible(ISOHYPERBULK_GENE, &Cree<IsoHyperBulk_gene>);
    // hyperelastic laws in strain invariants
    disponible(ISOHYPER3DORGEAS2, &Cree<IsoHyper3DOrgeas2>);
    // hyperelastic laws in strain invariants
    disponible(ISOHYPER3DORGEAS1, &Cree<IsoHyper3DOrgeas1>);
    // hyperelastic laws in strain invariants
    disponible(ISOHYPER3DFAVIER3, &Cree<IsoHyper3DFavier3>);
    // hyperelastic potentials in reduced invariants
    disponible(HART_SMITH3D, &Cree<Hart_Smith3D>);
    disponible(POLY_HYPER3D, &Cree<Poly_hyper3D>);
    // hyperelastic laws in the reduced invariants of B
    disponible(MOONEY_RIVLIN_3D, &Cree<MooneyRivlin3D>);
    disponible(MAHEO_HYPER, &Cree<Maheo_hyper>);
    // hyperelastic potentials in reduced invariants
    disponible(MOONEY_RIVLIN_1D, &Cree<MooneyRivlin1D>);
    // hyperelastic law whose potential is a user's function nD
    disponible(HYPER_EXTERNE_W, &Cree<Hyper_externe_W>);
    // a 3D law in plane stress
    disponible(LOI_CONTRAINTES_PLANES, &Cree<LoiContraintesPlanes>);
    // plane-strain wrapper of a 3D law
    disponible(LOI_DEFORMATIONS_PLANES, &Cree<LoiDeformationsPlanes>);
    // weighted sum of mechanical laws
    disponible(LOI_ADDITIVE_EN_SIGMA, &Cree<LoiAdditiveEnSigma>);
    // mixture of two laws by a proportion computed at each point
    disponible(LOI_DES_MELANGES_EN_SIGMA, &Cree<LoiDesMelangesEnSigma>);
    // an internal law followed by a wrinkling criterion
    disponible(LOI_CRITERE, &Cree<LoiCritere>);
    // 1D hysteresis law with a memory of reversal points
    disponible(HYSTERESIS_1D, &Cree<Hysteresis1D>);
    // spherical hysteresis law
    disponible(HYSTERESIS_BULK, &Cree<Hysteresis_bulk>);
    // Maxwell viscoelastic laws
    disponible(MAXWELL3D, &Cree<Loi_maxwell3D>);
    disponible(MAXWELL2D_C, &Cree<Loi_maxwell2D_C>);
    disponible(MAXWELL2D_D, &Cree<Loi_maxwell2D_D>);
    disponible(MAXWELL1D, &Cree<Loi_maxwell1D>);
    // Prandtl-Reuss elastoplasticity
    disponible(PRANDTL_REUSS, &Cree<Prandtl_Reuss>);
    disponible(PRANDTL_REUSS1D, &Cree<Prandtl_Reuss1D>);
    disponible(PRANDTL_REUSS2D_D, &Cree<Prandtl_Reuss2D_D>);
    // Newtonian and power-law viscous laws
    disponible(NEWTON1D, &Cree<Loi_newton1D>);
    disponible(NEWTON2D_D, &Cree<Loi_newton2D_D>);
    disponible(NEWTON3D, &Cree<Loi_newton3D>);
    // computed through a UMAT (3D, plane stress)
    disponible(LOI_VIA_UMAT, [] { return static_cast<LoiAbstraiteGeneral*>(new Loi_Umat(LOI_VIA_UMAT)); });
    disponible(LOI_VIA_UMAT_CP, [] { return static_cast<LoiAbstraiteGeneral*>(new Loi_Umat(LOI_VIA_UMAT_CP)); });
    // hysteresis of the deviatoric stress with a memory of reversal points
    disponible(HYSTERESIS_3D, &Cree<Hysteresis3D>);
    return t;
  }();
  return table;
}

}  // namespace

const std::vector<std::unique_ptr<LoiAbstraiteGeneral>>& LesLoisDeComp::List_de_loi()
{
  static const std::vector<std::unique_ptr<LoiAbstraiteGeneral>> liste = [] {
    static const Enum_comp ordre[] = {
        ISOELAS, ISOELAS1D, ISOELAS2D_D, ISOELAS2D_C, ISO_ELAS_ESPO1D, ISO_ELAS_ESPO3D, ISO_ELAS_SE1D,
        ISOHYPER3DFAVIER3, ISOHYPER3DORGEAS1, ISOHYPER3DORGEAS2, ISOHYPERBULK3, ISOHYPERBULK_GENE, PRANDTL_REUSS,
        PRANDTL_REUSS2D_D, PRANDTL_REUSS1D, TRELOAR, NEWTON1D, NEWTON2D_D, NEWTON3D, MAXWELL1D, MAXWELL2D_D,
        MAXWELL2D_C, MAXWELL3D, LOI_ADDITIVE_EN_SIGMA, LOI_CRITERE, LOI_DES_MELANGES_EN_SIGMA,
        LOI_CONTRAINTES_PLANES, LOI_CONTRAINTES_PLANES_DOUBLE, LOI_DEFORMATIONS_PLANES, HYSTERESIS_1D,
        HYSTERESIS_3D, HYSTERESIS_BULK, LOI_ISO_THERMO, LOI_DE_TAIT, MOONEY_RIVLIN_1D, MOONEY_RIVLIN_3D,
        HART_SMITH3D, POLY_HYPER3D, MAHEO_HYPER, HYPER_EXTERNE_W, HYPO_ELAS3D, HYPO_ELAS2D_C, HYPO_ELAS1D,
        LOI_VIA_UMAT, LOI_VIA_UMAT_CP, LOI_COULOMB, LOI_RIEN1D, LOI_RIEN2D_C, LOI_RIEN2D_D, LOI_RIEN3D,
        ORTHOELA3D, ORTHOELA2D_C, PROJECTION_ANISOTROPE_3D, HYPO_ORTHO3D};
    std::vector<std::unique_ptr<LoiAbstraiteGeneral>> l;
    for (Enum_comp id : ordre)
      if (Loi_disponible(id, ParaGlob::Dimension()))
        l.emplace_back(Table()[id].cree());
    return l;
  }();
  return liste;
}

std::vector<std::string> LesLoisDeComp::Lois_disponibles()
{
  std::vector<std::string> noms;
  for (int i = ISOELAS; i < RIEN_COMP; ++i)
    if (Table()[i].genre == Genre::disponible)
      noms.push_back(Nom_comp(static_cast<Enum_comp>(i)));
  return noms;
}

bool LesLoisDeComp::Loi_disponible(Enum_comp id, int dimension)
{
  if (id < ISOELAS || id > RIEN_COMP)
    return false;
  if ((id == LOI_VIA_UMAT || id == LOI_VIA_UMAT_CP) && dimension != 3)
    return false;
  return Table()[id].genre == Genre::disponible;
}

LoiAbstraiteGeneral* LesLoisDeComp::Def_loi(const std::string& nom)
{
  const Enum_comp id = Id_nom_comp(nom);
  if (id == LOI_VIA_UMAT || id == LOI_VIA_UMAT_CP)
    KV_VERIF(ParaGlob::Dimension() == 3, "\n erreur dans la definition de la loi de comportement = "
                                             << nom << "\n"
                                             << (id == LOI_VIA_UMAT
                                                     ? " les loi via umat ne sont disponibles qu'en 3D "
                                                     : " les loi via umat cp ne sont disponibles qu'en 3D "));
  const Entree& e = Table()[id];
  switch (e.genre)
  {
    case Genre::disponible:
      return e.cree();
    case Genre::non_disponible:
      KV_ARRET("\n erreur dans la definition de la loi de comportement = "
               << nom << "\n la loi " << nom << " n'est pas disponible dans cette version "
               << "\n LesLoisDeComp::Def_loi(string & nom) ");
    case Genre::sans_classe:
      break;
  }
  KV_ARRET("\n erreur dans la definition de la loi de comportement = " << nom << "\n"
                                                                          << " LesLoisDeComp::Def_loi(string & nom) ");
}
