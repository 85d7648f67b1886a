/*
 * Sets up what is particular to quadrangle meridian sections and leaves the rest to ElemMemb2D.
 * Init_famille goes through Init, which stores the construction data and then runs the common
 * attachment. Def_DonneeCommune turns the kind's point counts into one reference quadrangle per
 * integral, adds the axisymmetric metric, and hands the whole back as a newly allocated record.
 */
#include "elements/axisymmetric/QuadAxiMemb.h"

#include <memory>

#include "frame/ParaGlob.h"
#include "kinematics/MetAxisymetrique3D.h"
#include "reference_elements/GeomQuadrangle.h"

const memb2d::Famille QuadAxiMemb::famille_quad_axi{"QuadAxiMemb", "quadrangulaire", 4, false, true};

QuadAxiMemb::QuadAxiMemb() : ElemMemb2D(famille_quad_axi) {}

QuadAxiMemb::QuadAxiMemb(int num_mail, int num_id, Enum_interpol id_interp, Enum_geom id_geom,
                         std::string infos_annexes)
  : ElemMemb2D(famille_quad_axi, num_mail, num_id, id_interp, id_geom, infos_annexes)
{
}

QuadAxiMemb::QuadAxiMemb(int num_mail, int num_id, Enum_interpol id_interp, Enum_geom id_geom,
                         const Tableau<Noeud*>& tab, std::string infos_annexes)
  : ElemMemb2D(famille_quad_axi, num_mail, num_id, id_interp, id_geom, tab, infos_annexes)
{
}

QuadAxiMemb::QuadAxiMemb(const QuadAxiMemb& a) : ElemMemb2D(a), donnee_part(a.donnee_part) {}

QuadAxiMemb::~QuadAxiMemb() = default;

memb2d::DonnCom* QuadAxiMemb::Init(const Donnee_specif& donnees, bool avec_noeuds)
{
  donnee_part = donnees;
  return Init_commun(avec_noeuds);
}

memb2d::DonnCom* QuadAxiMemb::Init_famille(const memb2d::ConstantesGenre&, const double*, bool avec_noeuds)
{
  // The kind's constants and the thickness are ignored: a quadrangle has no rule multiplier to
  // read and its metric needs no thickness.
  return Init(Donnee_specif(), avec_noeuds);
}

memb2d::DonnCom* QuadAxiMemb::Def_DonneeCommune()
{
  const NombresConstruire& n = *pt_nombres;
  // meridian section: X1 and X2 per node in a 3D space; 3D tensors, six stress components
  const DdlElement positions = Disposition_positions(n.nbne, 2);
  auto princ = std::make_unique<GeomQuadrangle>(n.nbi, n.nbne, 0);
  auto erreur = std::make_unique<GeomQuadrangle>(n.nbi_err, n.nbne, 0);
  auto masse = std::make_unique<GeomQuadrangle>(n.nbi_masse, n.nbne, 0);
  // A count of 0 means no hourglass rule and a null pointer: QuadAxiL1 gets none, QuadAxiL1_cm1pti
  // a 4-point one.
  ElemGeomC0* hourg = n.nbi_hourg > 0 ? new GeomQuadrangle(n.nbi_hourg, n.nbne, 0) : nullptr;
  auto surf = std::make_unique<GeomQuadrangle>(n.nbi_surf, n.nbne, 0);
  auto met = std::make_unique<MetAxisymetrique3D>(positions, Variables_metrique(), n.nbne);
  // Mass goes before surface here, although the kind's counts list surface first; both have the
  // same type, so a swap would still compile.
  return new DonnComQuad(n, std::move(princ), std::move(erreur), std::move(masse), std::move(surf), hourg,
                         std::move(met), positions, 6, 3, famille->nb_aretes, ParaGlob::Dimension());
}
