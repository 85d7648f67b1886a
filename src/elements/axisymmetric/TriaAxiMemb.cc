/*
 * Sets up what is particular to triangle meridian sections and leaves the rest to ElemMemb2D.
 * Init_famille extracts the rule multipliers from the kind's constants, and Init stores them
 * before the common attachment. Def_DonneeCommune combines those multipliers with the point counts
 * to choose each reference triangle, then bundles the triangles and the axisymmetric metric into a
 * newly allocated record.
 */
#include "elements/axisymmetric/TriaAxiMemb.h"

#include <memory>

#include "frame/ParaGlob.h"
#include "kinematics/MetAxisymetrique3D.h"
#include "reference_elements/GeomTriangle.h"

const memb2d::Famille TriaAxiMemb::famille_tria_axi{"TriaAxiMemb", "triangulaire", 3, true, true};

TriaAxiMemb::TriaAxiMemb() : ElemMemb2D(famille_tria_axi) {}

TriaAxiMemb::TriaAxiMemb(int num_mail, int num_id, Enum_interpol id_interp, Enum_geom id_geom,
                         std::string infos_annexes)
  : ElemMemb2D(famille_tria_axi, num_mail, num_id, id_interp, id_geom, infos_annexes)
{
}

TriaAxiMemb::TriaAxiMemb(int num_mail, int num_id, Enum_interpol id_interp, Enum_geom id_geom,
                         const Tableau<Noeud*>& tab, std::string infos_annexes)
  : ElemMemb2D(famille_tria_axi, num_mail, num_id, id_interp, id_geom, tab, infos_annexes)
{
}

TriaAxiMemb::TriaAxiMemb(const TriaAxiMemb& a) : ElemMemb2D(a), donnee_part(a.donnee_part) {}

TriaAxiMemb::~TriaAxiMemb() = default;

memb2d::DonnCom* TriaAxiMemb::Init(const Donnee_specif& donnees, bool avec_noeuds)
{
  // Must come first: Def_DonneeCommune reads the multipliers from donnee_part, and with the
  // default zeros it would build the ordinary rules.
  donnee_part = donnees;
  return Init_commun(avec_noeuds);
}

memb2d::DonnCom* TriaAxiMemb::Init_famille(const memb2d::ConstantesGenre& k, const double*, bool avec_noeuds)
{
  return Init(Donnee_specif(k.regle_princ, k.regle_erreur, k.regle_surf, k.regle_masse), avec_noeuds);
}

memb2d::DonnCom* TriaAxiMemb::Def_DonneeCommune()
{
  const NombresConstruire& n = *pt_nombres;
  const Donnee_specif& s = donnee_part;
  // meridian section: X1 and X2 per node in a 3D space; 3D tensors, six stress components
  const DdlElement positions = Disposition_positions(n.nbne, 2);
  // The multiplier is coded into the thousands of the point number: TriaAxiQ3 asks for 0 * 1000 +
  // 3 = 3, TriaAxiQ3_cmpti1003 for 1 * 1000 + 3 = 1003, the second 3-point rule.
  auto princ = std::make_unique<GeomTriangle>(s.regle_princ * 1000 + n.nbi, n.nbne);
  auto erreur = std::make_unique<GeomTriangle>(s.regle_erreur * 1000 + n.nbi_err, n.nbne);
  auto masse = std::make_unique<GeomTriangle>(s.regle_masse * 1000 + n.nbi_masse, n.nbne);
  // The hourglass rule has no multiplier, so its count is passed unchanged: 3 for
  // TriaAxiQ3_cm1pti, and a null pointer for kinds whose count is 0.
  ElemGeomC0* hourg = n.nbi_hourg > 0 ? new GeomTriangle(n.nbi_hourg, n.nbne) : nullptr;
  auto surf = std::make_unique<GeomTriangle>(s.regle_surf * 1000 + n.nbi_surf, n.nbne);
  auto met = std::make_unique<MetAxisymetrique3D>(positions, Variables_metrique(), n.nbne);
  return new DonnComTria(n, std::move(princ), std::move(erreur), std::move(masse), std::move(surf), hourg,
                         std::move(met), positions, 6, 3, famille->nb_aretes, ParaGlob::Dimension());
}
