// External loads of the SFE shells. The surface loads act on the element's own triangle
// (face 1), the line loads on one of its three edges: the storage is zeroed, the boundary
// element, its strain computer and the metric quantities are made ready, then the ElemMeca
// integrator works with the kind's load triangle facetteS or edge segment segArete. The
// volume load is integrated here over the facet times the thickness.

#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "boundary/ElFrontiere.h"
#include "containers/Tableau_liste.h"
#include "control/ParaAlgoControle.h"
#include "elements/sfe/SfeMembT.h"
#include "enums/Enum_ddl.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

// Metric quantities of the face loads: explicit at t (0), at t+dt (1), implicit (2).
Tableau<Enum_variable_metrique> Liste_surface(int usage)
{
  // Usage is the code Prepare_charge_sfe passes on: 0 and 1 ask for one configuration plus the
  // initial one, while the default branch, reached with 2, adds both times and the derivatives.
  // Among these is id_jacobien_tdt, the derivative that SMR_charge_volumique_I reads as
  // d_jacobien_tdt. A quantity newly read by a face load has to be added under each usage that
  // reads it.
  switch (usage)
  {
    case 0:
      return Liste({igiB_0, igiB_t, igijBB_0, igijBB_t, igijHH_t, id_giB_t, id_gijBB_t, igradVmoyBB_t, iVt});
    case 1:
      return Liste({igiB_0, igiB_tdt, igijBB_0, igijBB_tdt, igijHH_tdt, id_giB_tdt, id_gijBB_tdt, id_gijBB_t,
                    igradVmoyBB_tdt, iVtdt});
    default:
      return Liste({igiB_0, igiB_t, igiB_tdt, igijBB_0, igijBB_t, igijBB_tdt, igijHH_tdt, id_giB_tdt, id_gijBB_tdt,
                    igiH_tdt, id_giH_tdt, id_gijHH_tdt, id_jacobien_tdt, id2_gijBB_tdt, id_gijBB_t, idMtdt,
                    igradVmoyBB_tdt, iVtdt, idVtdt});
  }
}

// Metric quantities of the line loads, by the same uses.
Tableau<Enum_variable_metrique> Liste_ligne(int usage)
{
  // The line lists leave out the velocity entries iVt, iVtdt and idVtdt that the face lists carry,
  // so a line load that came to need a velocity would have to add them here.
  switch (usage)
  {
    case 0:
      return Liste({igiB_0, igiB_t, igijBB_0, igijBB_t, igijHH_t, id_giB_t, id_gijBB_t, igradVmoyBB_t});
    case 1:
      return Liste({igiB_0, igiB_tdt, igijBB_0, igijBB_tdt, igijHH_tdt, id_giB_tdt, id_gijBB_tdt, igradVmoyBB_tdt});
    default:
      return Liste({igiB_0, igiB_t, igiB_tdt, igijBB_0, igijBB_t, igijBB_tdt, igijHH_tdt, id_giB_tdt, id_gijBB_tdt,
                    igiH_tdt, id_giH_tdt, id_gijHH_tdt, id_jacobien_tdt, id2_gijBB_tdt, igradVmoyBB_tdt});
  }
}

// Releases the temporary tensors of the metric computations at the end of a load.
struct LiberationTenseurs
{
  // Running this from a destructor ties the release to the end of the scope, so a return added
  // later in a load method cannot skip it.
  ~LiberationTenseurs() { LibereTenseur(); }
};

}  // namespace

// ---------------------------------------------------------------- preparation

ElFrontiere* SfeMembT::Prepare_charge_sfe(bool face, int num, int usage)
{
  // The number is tested before it is used as an index into the storage and strain computer tables
  // below. A face must be 1, and an edge must be accepted by AreteExiste; otherwise the message is
  // printed and Sortie is called.
  if (face ? num != 1 : !AreteExiste(num))
  {
    std::cout << "\n erreur, l'element SFE " << num_elt << " du maillage " << num_maillage << " n'a pas "
              << (face ? "de face " : "d'arete ") << num << " (" << (face ? "une seule face: 1" : "aretes 1 a 3")
              << ") \n SfeMembT::Prepare_charge_sfe(..." << std::endl;
    Sortie(1);
  }
  // The result storage is reused from call to call. A reference returned by an earlier load on the
  // same face or edge loses its content here, so the caller has to use it before asking for the
  // next load.
  DonnComSfe& d = DoCo();
  (face ? d.res_extS : d.res_extA)(num)->Zero();
  // The explicit forms neither fill nor return a stiffness, so only the implicit usage clears it.
  if (usage == 2)
    (face ? d.raid_extS : d.raid_extA)(num)->Initialise(0.);
  // The boundary element is fetched before the metric is chosen because an edge takes its metric
  // from it, whereas the face uses met_facette from the common data.
  ElFrontiere* fr = face ? Frontiere_surfacique(num, true) : Frontiere_lineique(num, true);
  // the quantities go to the metric the strain computer works on
  Met_abstraite& met = face ? d.met_facette : *fr->Metrique();
  // Points at one of six flags, one for each pair of kind and usage: an edge load at t+dt, for
  // example, has usage 1 and takes CalSMlin_tdt. Explicit and implicit loads therefore register
  // their own lists independently.
  int* drapeau = nullptr;
  if (face)
    drapeau = usage == 0 ? &unefois->CalSMsurf_t : usage == 1 ? &unefois->CalSMsurf_tdt : &unefois->CalSMRsurf;
  else
    drapeau = usage == 0 ? &unefois->CalSMlin_t : usage == 1 ? &unefois->CalSMlin_tdt : &unefois->CalSMRlin;
  // A zero flag means that the list for this kind and usage has not been registered yet. It is set
  // to 1 right after, so later loads skip the registration.
  if (*drapeau == 0)
  {
    Tableau<Enum_variable_metrique> tab = face ? Liste_surface(usage) : Liste_ligne(usage);
    met.PlusInitVariables(tab);
    *drapeau = 1;
  }
  Tableau<Deformation*>& defs = face ? defSurf : defArete;
  // The table is sized on first use and filled with null pointers; the null is what marks a strain
  // computer as not built yet. Three slots are made for the edges even if only one is loaded.
  if (defs.Taille() < (face ? 1 : 3))
    defs.Change_taille(face ? 1 : 3, nullptr);
  // The strain computer is built at the first load on this face or edge and kept in the table,
  // whatever the usage. It is bound to the boundary's nodes and to the shape functions of the load
  // triangle or segment, so those two must stay consistent with each other.
  if (defs(num) == nullptr)
  {
    if (face)
      defs(num) = new Deformation(d.met_facette, fr->TabNoeud(), d.facetteS->TaDphi(), d.facetteS->TaPhi(),
                                  DEFORMATION_STANDART);
    else
      defs(num) = new Deformation(*fr->Metrique(), fr->TabNoeud(), d.segArete.TaDphi(), d.segArete.TaPhi(),
                                  DEFORMATION_STANDART);
  }
  return fr;
}

// Chooses the ddl table given to the integrator, which works with three ddl per node. The
// boundary's own table serves when it has exactly that, such as 9 ddl for 3 nodes. If its nodes
// carry more, say 12 ddl for 3 nodes, the common facet or edge table is used instead and
// Etale_charge then puts the result in the boundary's real layout.
DdlElement& SfeMembT::Ddl_charge(ElFrontiere* fr, bool face)
{
  DdlElement& ddl = fr->DdlElem();
  if (ddl.NbDdl() == 3 * fr->TabNoeud().Taille()) return ddl;
  return face ? DoCo().tab_ddl_facette : DoCo().tab_ddl_arete;
}

// Spreads in place a result packed with three entries per node into the boundary's own ddl layout,
// with zeros on the additional ddl. R must have room for n entries and K, when given, for n by n.
// The returned reference is R itself, so callers can hand it straight on.
Vecteur& SfeMembT::Etale_charge(ElFrontiere* fr, Vecteur& R, Mat_pleine* K) const
{
  const DdlElement& ddl = fr->DdlElem();
  const int nbn = ddl.NbNoeud();
  const int n3 = 3 * nbn;
  const int n = ddl.NbDdl();
  // With three ddl per node the packed and final layouts coincide, and neither R nor K needs to be
  // touched.
  if (n == n3) return R;
  // from the last node down: an entry moves to a place at or after its own
  auto etale = [&](auto&& valeur) {
    // Here o is the offset of node a in the final layout. With 3 nodes of 4 ddl, n is 12: node 3
    // has o = 8, so entries 7 to 9 move to 9 to 11 and 12 becomes zero; node 2 has o = 4, so 4 to
    // 6 move to 5 to 7 and 8 becomes zero; node 1 stays in place and 4 becomes zero.
    int o = n;
    for (int a = nbn; a >= 1; --a) {
      o -= ddl.NbDdl(a);
      // Clearing the additional ddl first loses nothing: they lie beyond this node's packed
      // entries, and the packed entries of the lower nodes lie lower still.
      for (int i = ddl.NbDdl(a); i > 3; --i) valeur(o + i) = 0.;
      // The components go from 3 down to 1 because source and target can overlap. With an offset
      // of 4 for node 2, entry 6 must reach 7 before entry 5 is written over 6.
      for (int i = 3; i >= 1; --i) valeur(o + i) = valeur(3 * (a - 1) + i);
    }
  };
  etale([&](int r) -> double& { return R(r); });
  if (K != nullptr) {
    // The rows are spread first, and only in the n3 packed columns, since the others hold no
    // result yet. The columns are then spread over all n rows, because the first pass has already
    // moved rows beyond n3. That second pass writes each of the n columns, so nothing left over
    // beyond the packed part survives.
    for (int c = 1; c <= n3; ++c) etale([&](int r) -> double& { return (*K)(r, c); });
    for (int r = 1; r <= n; ++r) etale([&](int c) -> double& { return (*K)(r, c); });
  }
  return R;
}

// ---------------------------------------------------------------- force per unit area

const Vecteur& SfeMembT::SM_charge_surfacique_E(const Coordonnee& force, Fonction_nD* pt_fonct, int, bool atdt,
                                                const ParaAlgoControle& pa)
{
  // The face number given by the caller is ignored, as its unnamed parameter shows: the element
  // has a single face and 1 is used throughout.
  ElFrontiere* fr = Prepare_charge_sfe(true, 1, atdt ? 1 : 0);
  const ElemGeomC0& g = *DoCo().facetteS;
  // the face is integrated on its geometry at t+dt in both forms
  return Etale_charge(
      fr, SM_charge_surf_E(Ddl_charge(fr, true), 1, g.TaPhi(), nombre->nbne, g.TaWi(), force, pt_fonct, pa, true),
      nullptr);
}

const Vecteur& SfeMembT::SM_charge_surfacique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                                  const ParaAlgoControle& pa)
{
  return SM_charge_surfacique_E(force, pt_fonct, numFace, false, pa);
}

const Vecteur& SfeMembT::SM_charge_surfacique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                                    const ParaAlgoControle& pa)
{
  return SM_charge_surfacique_E(force, pt_fonct, numFace, true, pa);
}

Element::ResRaid SfeMembT::SMR_charge_surfacique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int,
                                                   const ParaAlgoControle& pa)
{
  ElFrontiere* fr = Prepare_charge_sfe(true, 1, 2);
  const ElemGeomC0& g = *DoCo().facetteS;
  const ResRaid rr = SMR_charge_surf_I(Ddl_charge(fr, true), 1, g.TaPhi(), nombre->nbne, g.TaWi(), force, pt_fonct, pa);
  // rr is const but only holds pointers, so the vector and matrix they designate are rearranged in
  // place and rr can be returned as it is. Both must be spread together, or the residual and the
  // stiffness would follow different ddl numberings.
  Etale_charge(fr, *rr.res, rr.raid);
  return rr;
}

// ---------------------------------------------------------------- pressure

const Vecteur& SfeMembT::SM_charge_pression_E(double pression, Fonction_nD* pt_fonct, int, bool atdt,
                                              const ParaAlgoControle& pa)
{
  // The preparation must come before the integrator call in the return statement, since it clears
  // the storage and sets up the strain computer for the chosen time.
  ElFrontiere* fr = Prepare_charge_sfe(true, 1, atdt ? 1 : 0);
  const ElemGeomC0& g = *DoCo().facetteS;
  return Etale_charge(
      fr, SM_charge_pres_E(Ddl_charge(fr, true), 1, g.TaPhi(), nombre->nbne, g.TaWi(), pression, pt_fonct, pa, true),
      nullptr);
}

const Vecteur& SfeMembT::SM_charge_pression_E_t(double pression, Fonction_nD* pt_fonct, int numFace,
                                                const ParaAlgoControle& pa)
{
  return SM_charge_pression_E(pression, pt_fonct, numFace, false, pa);
}

const Vecteur& SfeMembT::SM_charge_pression_E_tdt(double pression, Fonction_nD* pt_fonct, int numFace,
                                                  const ParaAlgoControle& pa)
{
  return SM_charge_pression_E(pression, pt_fonct, numFace, true, pa);
}

Element::ResRaid SfeMembT::SMR_charge_pression_I(double pression, Fonction_nD* pt_fonct, int,
                                                 const ParaAlgoControle& pa)
{
  ElFrontiere* fr = Prepare_charge_sfe(true, 1, 2);
  const ElemGeomC0& g = *DoCo().facetteS;
  const ResRaid rr =
      SMR_charge_pres_I(Ddl_charge(fr, true), 1, g.TaPhi(), nombre->nbne, g.TaWi(), pression, pt_fonct, pa);
  // The stiffness goes through the same spreading as the residual, on rows and on columns, so that
  // the pair can be assembled with the boundary's ddl.
  Etale_charge(fr, *rr.res, rr.raid);
  return rr;
}

// ---------------------------------------------------------------- unidirectional pressure

const Vecteur& SfeMembT::SM_charge_presUniDir_E(const Coordonnee& force, Fonction_nD* pt_fonct, int, bool atdt,
                                                const ParaAlgoControle& pa)
{
  ElFrontiere* fr = Prepare_charge_sfe(true, 1, atdt ? 1 : 0);
  const ElemGeomC0& g = *DoCo().facetteS;
  // The last argument follows atdt here, unlike in SM_charge_surfacique_E and
  // SM_charge_pression_E, which pass true for both times.
  return Etale_charge(
      fr, SM_charge_surf_Suiv_E(Ddl_charge(fr, true), 1, g.TaPhi(), nombre->nbne, g.TaWi(), force, pt_fonct, pa, atdt),
      nullptr);
}

const Vecteur& SfeMembT::SM_charge_presUniDir_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                                  const ParaAlgoControle& pa)
{
  return SM_charge_presUniDir_E(force, pt_fonct, numFace, false, pa);
}

const Vecteur& SfeMembT::SM_charge_presUniDir_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                                    const ParaAlgoControle& pa)
{
  return SM_charge_presUniDir_E(force, pt_fonct, numFace, true, pa);
}

Element::ResRaid SfeMembT::SMR_charge_presUniDir_I(const Coordonnee& force, Fonction_nD* pt_fonct, int,
                                                   const ParaAlgoControle& pa)
{
  ElFrontiere* fr = Prepare_charge_sfe(true, 1, 2);
  const ElemGeomC0& g = *DoCo().facetteS;
  const ResRaid rr =
      SMR_charge_surf_Suiv_I(Ddl_charge(fr, true), 1, g.TaPhi(), nombre->nbne, g.TaWi(), force, pt_fonct, pa);
  Etale_charge(fr, *rr.res, rr.raid);
  return rr;
}

// ---------------------------------------------------------------- force per unit length

const Vecteur& SfeMembT::SM_charge_lineique_E(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, bool atdt,
                                              const ParaAlgoControle& pa)
{
  // The caller's edge number really matters here, unlike the face number of the surface loads: it
  // selects the storage, the boundary element and the strain computer. A number the element does
  // not have stops in the preparation.
  ElFrontiere* fr = Prepare_charge_sfe(false, numArete, atdt ? 1 : 0);
  const GeomSeg& g = DoCo().segArete;
  return Etale_charge(
      fr,
      SM_charge_line_E(Ddl_charge(fr, false), numArete, g.TaPhi(), nombre->nbneA, g.TaWi(), force, pt_fonct, pa, true),
      nullptr);
}

const Vecteur& SfeMembT::SM_charge_lineique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                const ParaAlgoControle& pa)
{
  return SM_charge_lineique_E(force, pt_fonct, numArete, false, pa);
}

const Vecteur& SfeMembT::SM_charge_lineique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                  const ParaAlgoControle& pa)
{
  return SM_charge_lineique_E(force, pt_fonct, numArete, true, pa);
}

Element::ResRaid SfeMembT::SMR_charge_lineique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                 const ParaAlgoControle& pa)
{
  ElFrontiere* fr = Prepare_charge_sfe(false, numArete, 2);
  const GeomSeg& g = DoCo().segArete;
  const ResRaid rr =
      SMR_charge_line_I(Ddl_charge(fr, false), numArete, g.TaPhi(), nombre->nbneA, g.TaWi(), force, pt_fonct, pa);
  // For an edge with two nodes of 4 ddl, the 6 packed entries become 8: entries 4 to 6 move to 5
  // to 7, and entries 4 and 8 are set to zero.
  Etale_charge(fr, *rr.res, rr.raid);
  return rr;
}

// ---------------------------------------------------------------- follower line load

const Vecteur& SfeMembT::SM_charge_lineique_Suiv_E(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                   bool atdt, const ParaAlgoControle& pa)
{
  ElFrontiere* fr = Prepare_charge_sfe(false, numArete, atdt ? 1 : 0);
  const GeomSeg& g = DoCo().segArete;
  // the integrator refuses a 3D space, which SFE elements require
  return Etale_charge(fr,
                      SM_charge_line_Suiv_E(Ddl_charge(fr, false), numArete, g.TaPhi(), nombre->nbneA, g.TaWi(), force,
                                            pt_fonct, pa, true),
                      nullptr);
}

const Vecteur& SfeMembT::SM_charge_lineique_Suiv_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                     const ParaAlgoControle& pa)
{
  return SM_charge_lineique_Suiv_E(force, pt_fonct, numArete, false, pa);
}

const Vecteur& SfeMembT::SM_charge_lineique_Suiv_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                       const ParaAlgoControle& pa)
{
  return SM_charge_lineique_Suiv_E(force, pt_fonct, numArete, true, pa);
}

Element::ResRaid SfeMembT::SMR_charge_lineique_Suiv_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                      const ParaAlgoControle& pa)
{
  // Usage 2 clears the edge's stiffness as well as its residual and registers the derivative
  // quantities that the explicit forms do without.
  ElFrontiere* fr = Prepare_charge_sfe(false, numArete, 2);
  const GeomSeg& g = DoCo().segArete;
  const ResRaid rr =
      SMR_charge_line_Suiv_I(Ddl_charge(fr, false), numArete, g.TaPhi(), nombre->nbneA, g.TaWi(), force, pt_fonct, pa);
  Etale_charge(fr, *rr.res, rr.raid);
  return rr;
}

// ---------------------------------------------------------------- hydrostatic pressure

const Vecteur& SfeMembT::SM_charge_hydrostatique_E(const Coordonnee& dir_normale, double poidvol, int,
                                                   const Coordonnee& point_surface, bool atdt,
                                                   const ParaAlgoControle& pa, bool sans_limitation)
{
  // The face number is ignored and 1 is used. The same atdt picks the metric list here and is
  // handed to the integrator below, so both refer to the same time.
  ElFrontiere* fr = Prepare_charge_sfe(true, 1, atdt ? 1 : 0);
  const ElemGeomC0& g = *DoCo().facetteS;
  return Etale_charge(fr,
                      SM_charge_hydro_E(Ddl_charge(fr, true), 1, g.TaPhi(), nombre->nbne, g.TaWi(), dir_normale,
                                        poidvol, point_surface, sans_limitation, pa, atdt),
                      nullptr);
}

const Vecteur& SfeMembT::SM_charge_hydrostatique_E_t(const Coordonnee& dir_normale, double poidvol, int numFace,
                                                     const Coordonnee& point_surface, const ParaAlgoControle& pa,
                                                     bool sans_limitation)
{
  return SM_charge_hydrostatique_E(dir_normale, poidvol, numFace, point_surface, false, pa, sans_limitation);
}

const Vecteur& SfeMembT::SM_charge_hydrostatique_E_tdt(const Coordonnee& dir_normale, double poidvol, int numFace,
                                                       const Coordonnee& point_surface, const ParaAlgoControle& pa,
                                                       bool sans_limitation)
{
  return SM_charge_hydrostatique_E(dir_normale, poidvol, numFace, point_surface, true, pa, sans_limitation);
}

Element::ResRaid SfeMembT::SMR_charge_hydrostatique_I(const Coordonnee& dir_normale, double poidvol, int,
                                                      const Coordonnee& point_surface, const ParaAlgoControle& pa,
                                                      bool sans_limitation)
{
  ElFrontiere* fr = Prepare_charge_sfe(true, 1, 2);
  const ElemGeomC0& g = *DoCo().facetteS;
  // Direction, specific weight, surface point and sans_limitation go to the integrator unchanged;
  // this method only adds the face's geometry and the ddl table.
  const ResRaid rr = SMR_charge_hydro_I(Ddl_charge(fr, true), 1, g.TaPhi(), nombre->nbne, g.TaWi(), dir_normale,
                                        poidvol, point_surface, sans_limitation, pa);
  Etale_charge(fr, *rr.res, rr.raid);
  return rr;
}

// ---------------------------------------------------------------- hydrodynamic load

const Vecteur& SfeMembT::SM_charge_hydrodynamique_E(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                                    int numFace, const double& coef_mul, Courbe1D* coef_aero_t,
                                                    bool atdt, const ParaAlgoControle& pa)
{
  // The hydrodynamic loads do use the caller's face number, so a value other than 1 stops in the
  // preparation, where the other face loads would ignore it.
  ElFrontiere* fr = Prepare_charge_sfe(true, numFace, atdt ? 1 : 0);
  const ElemGeomC0& g = *DoCo().facetteS;
  return Etale_charge(fr, SM_charge_hydrodyn_E(poidvol, g.TaPhi(), nombre->nbne, frot_fluid, g.TaWi(), coef_aero_n,
                                               numFace, coef_mul, coef_aero_t, pa, atdt),
                      nullptr);
}

const Vecteur& SfeMembT::SM_charge_hydrodynamique_E_t(Courbe1D* frot_fluid, const double& poidvol,
                                                      Courbe1D* coef_aero_n, int numFace, const double& coef_mul,
                                                      Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  return SM_charge_hydrodynamique_E(frot_fluid, poidvol, coef_aero_n, numFace, coef_mul, coef_aero_t, false, pa);
}

const Vecteur& SfeMembT::SM_charge_hydrodynamique_E_tdt(Courbe1D* frot_fluid, const double& poidvol,
                                                        Courbe1D* coef_aero_n, int numFace, const double& coef_mul,
                                                        Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  return SM_charge_hydrodynamique_E(frot_fluid, poidvol, coef_aero_n, numFace, coef_mul, coef_aero_t, true, pa);
}

Element::ResRaid SfeMembT::SMR_charge_hydrodynamique_I(Courbe1D* frot_fluid, const double& poidvol,
                                                       Courbe1D* coef_aero_n, int numFace, const double& coef_mul,
                                                       Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  // numFace is checked here and then passed on to the integrator, so both work on the same face.
  ElFrontiere* fr = Prepare_charge_sfe(true, numFace, 2);
  const ElemGeomC0& g = *DoCo().facetteS;
  const ResRaid rr = SM_charge_hydrodyn_I(poidvol, g.TaPhi(), nombre->nbne, frot_fluid, g.TaWi(), Ddl_charge(fr, true),
                                          coef_aero_n, numFace, coef_mul, coef_aero_t, pa);
  Etale_charge(fr, *rr.res, rr.raid);
  return rr;
}

// ---------------------------------------------------------------- force per unit volume

namespace {

// Scales F by the load function at the current point of D (one value: every component;
// as many values as components: component by component); any other count stops.
void Applique_fct_volume_sfe(ElemMeca& el, Fonction_nD* f, Deformation& D, const Met_abstraite::Impli* im,
                             const Met_abstraite::Expli_t_tdt* et, const Met_abstraite::Expli* ex, Coordonnee& F)
{
  // Without a load function the force keeps its nominal value.
  if (f == nullptr)
    return;
  // The callers give exactly one non-null pointer among im, et and ex, the result they have just
  // computed at this point. The function is therefore evaluated on the state that matches the
  // load's time.
  const Tableau<double>& v = el.Valeurs_fct_charge(*f, D, im, et, ex);
  const int m = F.Dimension();
  // A single value scales the whole vector: (0, 0, -10) with the value 2 gives (0, 0, -20).
  if (v.Taille() == 1)
  {
    for (int i = 1; i <= m; ++i)
      F(i) *= v(1);
    return;
  }
  // With one value per component, the values (1, 1, 0.5) turn (0, 0, -10) into (0, 0, -5).
  if (v.Taille() == m)
  {
    for (int i = 1; i <= m; ++i)
      F(i) *= v(i);
    return;
  }
  std::cout << "\n *** erreur dans l'utilisation d'une fct nD pour un chargement"
            << " volumique: la dimension de la fct nD " << v.Taille() << " devrait etre soit 1, soit " << m
            << std::endl;
  Sortie(1);
}

}  // namespace

// Gives the offset of node j in the element's ddl numbering, by adding the ddl counts of the nodes
// before it. Node 1 gets 0; if each node had 4 ddl, node 3 would get 8 and its positions would be
// entries 9 to 11. Reading the counts node by node keeps this valid when they differ.
int SfeMembT::Position_ddl_noeud(int j) const
{
  const DdlElement& ddl = DoCo().tab_ddl;
  int o = 0;
  for (int a = 1; a < j; ++a)
    o += ddl.NbDdl(a);
  return o;
}

// A thickness held by the element takes priority and is uniform over it. Otherwise the nodal EPAIS
// values are interpolated at the current point of D, so ChangeNumInteg must have been called for
// that point first.
double SfeMembT::Epaisseur_point_charge(Deformation& D, Enum_dure temps) const
{
  if (donnee_specif.epais != nullptr)
    return temps == TEMPS_tdt ? donnee_specif.epais->epaisseur_tdt : donnee_specif.epais->epaisseur_t;
  return D.DonneeInterpoleeScalaire(EPAIS, temps);
}

const Vecteur& SfeMembT::SM_charge_volumique_E(const Coordonnee& force, Fonction_nD* pt_fonct, bool atdt,
                                               const ParaAlgoControle&, bool volume_finale)
{
  DonnComSfe& d = DoCo();
  // Unlike the surface and line loads, the volume load builds its result in the element's own
  // residual, already in the element's ddl numbering, so Etale_charge is not needed. It also
  // overwrites whatever that residual held.
  d.residu.Zero();
  // Called for the metric list and the strain computer; the returned boundary element is not
  // needed. It also clears the residual storage of face 1, so the result of an earlier surface
  // load must have been used before this call.
  Prepare_charge_sfe(true, 1, atdt ? 1 : 0);
  Deformation& D = *defSurf(1);
  const ElemGeomC0& fac = *d.facette;
  const int nbne = nombre->nbne;
  const int m = force.Dimension();
  Coordonnee F(m);
  // Declared outside the loop, so the release happens once, when the method returns and no point's
  // metric result is in use any more.
  LiberationTenseurs lib;
  for (int i = 1; i <= nombre->nbis; ++i)
  {
    // The point must be selected before the metric computation, the load function and the
    // thickness, since all three work at the current point of D.
    D.ChangeNumInteg(i);
    double J = 0.;
    // The load function scales F in place, so F restarts from the nominal force at each point.
    // Otherwise a function worth 2 would give a factor of 2 at the first point and 4 at the
    // second.
    F = force;
    if (atdt)
    {
      const Met_abstraite::Expli_t_tdt& ex = D.Cal_explicit_tdt(true);
      // volume_finale selects the facet's area measure: the jacobian at the load's time, or the
      // initial one, which does not follow the deformation.
      J = volume_finale ? *ex.jacobien_tdt : *ex.jacobien_0;
      Applique_fct_volume_sfe(*this, pt_fonct, D, nullptr, &ex, nullptr, F);
    }
    else
    {
      const Met_abstraite::Expli& ex = D.Cal_explicit_t(true);
      J = volume_finale ? *ex.jacobien_t : *ex.jacobien_0;
      Applique_fct_volume_sfe(*this, pt_fonct, D, nullptr, nullptr, &ex, F);
    }
    const double h = Epaisseur_point_charge(D, atdt ? TEMPS_tdt : TEMPS_t);
    const Vecteur& phi = fac.TaPhi()(i);
    // The volume attached to the point is weight times jacobian times thickness. With 0.5, 2 and
    // 0.01, c is 0.01; a shape function of 1/3 and a force component of -300 then add -1 to the
    // node's entry.
    const double c = fac.TaWi()(i) * J * h;
    for (int j = 1; j <= nbne; ++j)
    {
      const int o = Position_ddl_noeud(j);
      // Only the first m ddl of a node receive load; any further ddl of the node keeps the zero
      // set at the start.
      for (int k = 1; k <= m; ++k)
        d.residu(o + k) += phi(j) * F(k) * c;
    }
  }
  return d.residu;
}

const Vecteur& SfeMembT::SM_charge_volumique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct,
                                                 const ParaAlgoControle& pa, bool volume_finale)
{
  return SM_charge_volumique_E(force, pt_fonct, false, pa, volume_finale);
}

const Vecteur& SfeMembT::SM_charge_volumique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct,
                                                   const ParaAlgoControle& pa, bool volume_finale)
{
  return SM_charge_volumique_E(force, pt_fonct, true, pa, volume_finale);
}

Element::ResRaid SfeMembT::SMR_charge_volumique_I(const Coordonnee& force, Fonction_nD* pt_fonct,
                                                  const ParaAlgoControle& pa, bool volume_finale)
{
  DonnComSfe& d = DoCo();
  d.residu.Zero();
  // Cleared even when no load stiffness is computed, since the matrix is returned in both cases
  // and must then be zero.
  d.raideur.Initialise(0.);
  Prepare_charge_sfe(true, 1, 2);
  Deformation& D = *defSurf(1);
  const ElemGeomC0& fac = *d.facette;
  const int nbne = nombre->nbne;
  const int m = force.Dimension();
  // The load stiffness comes only from the change of the current jacobian. With the initial volume
  // the jacobian is constant and there is nothing to derive; the control parameters can also
  // switch the term off.
  const bool avec_raid = pa.Var_charge_externe() && volume_finale;
  Coordonnee F(m);
  LiberationTenseurs lib;
  for (int i = 1; i <= nombre->nbis; ++i)
  {
    D.ChangeNumInteg(i);
    // The results read through ex belong to the current point, so they are used within this pass
    // of the loop and not kept for the next.
    const Met_abstraite::Impli& ex = D.Cal_implicit(true, true);
    const double h = Epaisseur_point_charge(D, TEMPS_tdt);
    const double J = volume_finale ? *ex.jacobien_tdt : *ex.jacobien_0;
    F = force;
    Applique_fct_volume_sfe(*this, pt_fonct, D, &ex, nullptr, nullptr, F);
    const Vecteur& phi = fac.TaPhi()(i);
    const double w = fac.TaWi()(i);
    const Vecteur& dJ = *ex.d_jacobien_tdt;
    for (int j = 1; j <= nbne; ++j)
    {
      const int o = Position_ddl_noeud(j);
      for (int k = 1; k <= m; ++k)
      {
        // The jacobian is left out of c because the residual needs J itself while the stiffness
        // needs its derivative, both with the same factor.
        const double c = phi(j) * F(k) * w * h;
        d.residu(o + k) += c * J;
        if (!avec_raid)
          continue;
        // dJ holds three positions per own node, in node order; the load stiffness is minus
        // the derivative of the load, as for every element
        for (int l = 1; l <= dJ.Taille(); ++l)
        {
          // Converts a position index of dJ into a column of the element matrix. For l = 5, (5 -
          // 1) / 3 + 1 gives node 2 and (5 - 1) % 3 + 1 gives component 2; if node 1 has 4 ddl,
          // the column is 4 + 2 = 6. Using l directly would only be right with exactly three ddl
          // per node.
          const int col = Position_ddl_noeud((l - 1) / 3 + 1) + (l - 1) % 3 + 1;
          d.raideur(o + k, col) -= c * dJ(l);
        }
      }
    }
  }
  // The result points to the residual and stiffness held in the common data, not to copies, so it
  // has to be used before another computation refills them.
  return ResRaid{&d.residu, &d.raideur};
}
