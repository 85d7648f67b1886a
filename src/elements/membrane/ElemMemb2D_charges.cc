// Loads of the 2D elements. The entity that carries a load is made ready (its load storage
// zeroed, its frontier and strain computer built when absent, the metric it integrates on
// told once per kind and use what to compute), then the ElemMeca integrator works with the
// kind's load rule: the surface rule on the face, the edge rule on an edge, the main rule on
// the element. Plane and membrane elements: surface, pressure, unidirectional-pressure and
// hydrostatic loads on their one face, volume loads times the mean thickness.
// Axisymmetric elements: the meridian section's edge n generates the loaded surface, so the
// surface, pressure and hydrostatic loads act on edge n, and a volume load is refused by
// the integrator. Edge and face numbers outside the element stop the run with a message.

#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "boundary/ElFrontiere.h"
#include "containers/Tableau_liste.h"
#include "elements/membrane/ElemMemb2D.h"
#include "enums/Enum_variable_metrique.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"

namespace {

// Metric quantities of a load, per use (0 explicit at t, 1 explicit at t+dt, 2 implicit):
// those of the residual at t, at t+dt and of the tangent, with the positions and velocities
// the hydrostatic and hydrodynamic loads read.
Tableau<Enum_variable_metrique> Liste_charge(int usage)
{
  // A value other than 0 and 1 falls into the default, the tangent's list. That list holds
  // quantities at t as well as at t+dt, and the variations the stiffness needs.
  switch (usage) {
    case 0: return Liste({igiB_0, igiB_t, igijBB_0, igijBB_t, igijHH_t, id_giB_t, id_gijBB_t, igradVBB_t, iMt, iVt});
    case 1:
      return Liste({igiB_0, igiB_tdt, igijBB_0, igijBB_tdt, igijHH_tdt, id_giB_tdt, id_gijBB_tdt, id_gijBB_t,
                    igradVBB_tdt, iMtdt, iVtdt});
    default:
      return Liste({igiB_0, igiB_t, igiB_tdt, igijBB_0, igijBB_t, igijBB_tdt, igijHH_tdt, id_giB_tdt, id_gijBB_tdt,
                    igiH_tdt, id_giH_tdt, id_gijHH_tdt, id_jacobien_tdt, id2_gijBB_tdt, id_gijBB_t, idMtdt,
                    igradVBB_tdt, iMtdt, iVtdt, idVtdt});
  }
}

// In an axisymmetric problem the integrator's face tables are those of the edges (an edge
// generates the loaded surface): for the time of one call the element's face load storage
// is its edge storage.
class Faces_sur_aretes
{
 public:
  // The two pointers come in by reference, so the assignments in the body redirect the element's
  // own members. The initialiser list has already saved the old values in res0 and raid0 by then;
  // saving them after the assignments would lose the face storage.
  Faces_sur_aretes(Tableau<Vecteur*>*& resS, Tableau<Mat_pleine*>*& raidS, Tableau<Vecteur*>* resA,
                   Tableau<Mat_pleine*>* raidA)
    : res(resS), raid(raidS), res0(resS), raid0(raidS)
  {
    res = resA;
    raid = raidA;
  }
  // Gives the face storage back on leaving the scope, also when an exception passes. In a return
  // statement the integrator's result is evaluated first, so the whole call sees the edge tables.
  // Only pointers change hands: no vector or matrix is copied or freed here.
  ~Faces_sur_aretes()
  {
    res = res0;
    raid = raid0;
  }
  // A copy would put the face storage back at its own destruction, while the first object still
  // counts on the exchange.
  Faces_sur_aretes(const Faces_sur_aretes&) = delete;
  Faces_sur_aretes& operator=(const Faces_sur_aretes&) = delete;

 private:
  // References to the element's pointers, not pointers to the tables: this is what lets the
  // destructor undo the exchange in the element itself.
  Tableau<Vecteur*>*& res;
  Tableau<Mat_pleine*>*& raid;
  Tableau<Vecteur*>* res0;
  Tableau<Mat_pleine*>* raid0;
};

}  // namespace

// ---------------------------------------------------------------------------------------
// Preparation of the loaded entity
// ---------------------------------------------------------------------------------------

ElFrontiere* ElemMemb2D::Prepare_charge(Entite_charge entite, int num, int usage)
{
  // The steps depend on one another: the number is checked before it indexes the storage, the
  // frontier must exist before its metric is taken, and the metric must be told its quantities and
  // the strain computer be in place before the integrator is called. Callers on an edge use the
  // returned frontier for its degrees of freedom.
  memb2d::DonnCom& d = don_com();
  // FACE_AXI counts as an edge here: number, storage, frontier and flags are those of the edge. It
  // differs from ARETE only further down, in the table that holds its strain computer.
  const bool arete = entite != FACE_ELEMENT;
  if (arete)
    KV_VERIF(AreteExiste(num), "\n *** erreur: l'element " << num_elt << " (" << famille->classe
                                   << ") n'a pas d'arete numero " << num << ", chargement impossible !"
                                   << "\n " << famille->classe << "::Prepare_charge(..." << std::endl);
  else
    KV_VERIF(SurfExiste(num), "\n *** erreur: l'element " << num_elt << " (" << famille->classe
                                  << ") n'a pas de face numero " << num << ", chargement impossible !"
                                  << "\n " << famille->classe << "::Prepare_charge(..." << std::endl);
  (arete ? *res_extA : *res_extS)(num)->Zero();
  // Only the implicit use produces a stiffness, so the explicit ones leave the matrix as it is.
  if (usage == 2) (arete ? *raid_extA : *raid_extS)(num)->Initialise(0.);
  ElFrontiere* fr = arete ? Frontiere_lineique(num, true) : Frontiere_surfacique(num, true);
  KV_VERIF(fr != nullptr, "\n *** erreur: la frontiere " << num << " de l'element " << num_elt
                              << " n'a pu etre construite \n " << famille->classe << "::Prepare_charge(..."
                              << std::endl);
  // the metric the strain computer integrates on: the kind's for the element's face, the
  // edge frontier's own otherwise
  Met_abstraite* met = entite == FACE_ELEMENT ? metrique : fr->Metrique();
  // Six flags in all, edge or face times three uses. An axisymmetric surface load and a pressure
  // on an edge therefore share the same flag, which fits since both integrate on the edge
  // frontier's metric.
  int* drapeau = nullptr;
  if (arete)
    drapeau = usage == 0 ? &unefois->AreteExpliPrem_t : usage == 1 ? &unefois->AreteExpliPrem_tdt
                                                                    : &unefois->AreteImpliPrem;
  else
    drapeau = usage == 0 ? &unefois->SurfExpliPrem_t : usage == 1 ? &unefois->SurfExpliPrem_tdt
                                                                   : &unefois->SurfImpliPrem;
  // Each use has its own flag, so an implicit load that comes after an explicit one still adds its
  // longer list to the metric.
  if (*drapeau == 0) {
    Tableau<Enum_variable_metrique> tab = Liste_charge(usage);
    met->PlusInitVariables(tab);
    *drapeau = 1;
  }
  // The strain computer of the entity; an axisymmetric surface load keeps the one of its
  // edge among the face computers (the integrator's face tables there are per edge).
  Tableau<Deformation*>& defs = (entite == ARETE) ? defArete : defSurf;
  // With four edges and a first load on edge 3, the table goes straight to four entries, and only
  // the third is filled below. The new entries have to be null, because the test on defs(num)
  // decides whether a computer is built.
  if (entite == FACE_AXI && defs.Taille() < famille->nb_aretes) defs.Change_taille(famille->nb_aretes, nullptr);
  // For the other entities the table grows just to the number asked for: a first load on edge 2
  // gives two entries, the first one still null.
  if (defs.Taille() < num) defs.Change_taille(num, nullptr);
  // Built at the first load on this entity and then kept for all uses and load types that go
  // through the same table. The same edge can own two computers in an axisymmetric problem, one in
  // defArete for pressures and one in defSurf for surface loads.
  if (defs(num) == nullptr) {
    // The cast gives both branches the base type, so g refers to the shared geometry object
    // itself.
    const ElemGeomC0& g = arete ? static_cast<const ElemGeomC0&>(d.geom_arete) : *d.geom_surf;
    // the element's face is the element itself: its nodes, in its order
    Tableau<Noeud*>& noeuds = entite == FACE_ELEMENT ? tab_noeud : fr->TabNoeud();
    // The shape functions and their derivatives come from the same rule g as the weights the
    // callers pass to the integrator; another rule here would pair a point's strain data with the
    // wrong weight.
    defs(num) = new Deformation(*met, noeuds, g.TaDphi(), g.TaPhi(), DEFORMATION_STANDART);
  }
  return fr;
}

void ElemMemb2D::Drapeau_volume(int usage)
{
  // Uses 1 and 2 share one flag. For that reason both ask for the tangent's list: if
  // Drapeau_volume(1) came first with the shorter explicit list, a later Drapeau_volume(2) would
  // find the flag set and the tangent's quantities would never be requested.
  int& drapeau = usage == 0 ? unefois->VolExpliPrem_t : unefois->VolExpliPrem_tdt;
  if (drapeau == 0) {
    Tableau<Enum_variable_metrique> tab = Liste_charge(usage == 0 ? 0 : 2);
    metrique->PlusInitVariables(tab);
    drapeau = 1;
  }
}

double ElemMemb2D::Facteur_epaisseur(Enum_dure temps) const
{
  // The neutral factor 1 leaves the integral unchanged for an element without thickness, so the
  // caller can multiply without testing.
  return Avec_epaisseur() != 0 ? H_moy_commun(temps) : 1.;
}

// ---------------------------------------------------------------------------------------
// Force per unit area
// ---------------------------------------------------------------------------------------

const Vecteur& ElemMemb2D::SM_charge_surfacique_E(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                                  bool atdt, const ParaAlgoControle& pa)
{
  // Explicit computations know only uses 0 and 1; use 2 is kept for the methods that also return a
  // stiffness.
  const int usage = atdt ? 1 : 0;
  if (famille->axi) {
    // FACE_AXI and not ARETE: the strain computer has to be placed in defSurf, where the surface
    // integrator looks for it under the edge's number.
    ElFrontiere* fr = Prepare_charge(FACE_AXI, numFace, usage);
    const memb2d::DonnCom& d = don_com();
    // The object needs a name. An unnamed temporary would be destroyed at the end of this line,
    // before the integrator runs, and the result would go to the face storage.
    Faces_sur_aretes echange(res_extS, raid_extS, res_extA, raid_extA);
    return SM_charge_surf_E(fr->DdlElem(), numFace, d.geom_arete.TaPhi(), d.geom_arete.Nbne(), d.geom_arete.TaWi(),
                            force, pt_fonct, pa, atdt);
  }
  // numFace is not used for these elements: their single face is number 1, both in the preparation
  // and in the integrator.
  Prepare_charge(FACE_ELEMENT, 1, usage);
  // Not const, unlike in the axisymmetric branch, because the shared position degrees of freedom
  // are passed on from it.
  memb2d::DonnCom& d = don_com();
  const ElemGeomC0& g = *d.geom_surf;
  // The node count is that of the element, since the face has the element's nodes in the same
  // order.
  return SM_charge_surf_E(d.ddl_positions, 1, g.TaPhi(), pt_nombres->nbne, g.TaWi(), force, pt_fonct, pa, atdt);
}

const Vecteur& ElemMemb2D::SM_charge_surfacique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                                    const ParaAlgoControle& pa)
{
  return SM_charge_surfacique_E(force, pt_fonct, numFace, false, pa);
}

const Vecteur& ElemMemb2D::SM_charge_surfacique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                                      const ParaAlgoControle& pa)
{
  return SM_charge_surfacique_E(force, pt_fonct, numFace, true, pa);
}

Element::ResRaid ElemMemb2D::SMR_charge_surfacique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                                     const ParaAlgoControle& pa)
{
  if (famille->axi) {
    // Same path as the explicit load, with use 2: the edge's stiffness is cleared along with its
    // residual.
    ElFrontiere* fr = Prepare_charge(FACE_AXI, numFace, 2);
    const memb2d::DonnCom& d = don_com();
    // Both tables are exchanged, since this integrator fills a stiffness as well as a residual.
    Faces_sur_aretes echange(res_extS, raid_extS, res_extA, raid_extA);
    return SMR_charge_surf_I(fr->DdlElem(), numFace, d.geom_arete.TaPhi(), d.geom_arete.Nbne(), d.geom_arete.TaWi(),
                             force, pt_fonct, pa);
  }
  Prepare_charge(FACE_ELEMENT, 1, 2);
  memb2d::DonnCom& d = don_com();
  const ElemGeomC0& g = *d.geom_surf;
  // The residual and the stiffness refer to the element's position degrees of freedom, in the
  // order of ddl_positions.
  return SMR_charge_surf_I(d.ddl_positions, 1, g.TaPhi(), pt_nombres->nbne, g.TaWi(), force, pt_fonct, pa);
}

// ---------------------------------------------------------------------------------------
// Pressure: face 1 of a plane or membrane element, edge n of an axisymmetric one
// ---------------------------------------------------------------------------------------

const Vecteur& ElemMemb2D::SM_charge_pression_E(double pression, Fonction_nD* pt_fonct, int numFace, bool atdt,
                                                const ParaAlgoControle& pa)
{
  const int usage = atdt ? 1 : 0;
  if (famille->axi) {
    // ARETE here, where the force per unit area uses FACE_AXI: the pressure integrator takes its
    // computer and storage from the edge tables, so no exchange of the face storage is needed.
    ElFrontiere* fr = Prepare_charge(ARETE, numFace, usage);
    const GeomSeg& g = don_com().geom_arete;
    // The degrees of freedom are those of the edge frontier, so the result covers the edge's nodes
    // and not the whole element.
    return SM_charge_pres_E(fr->DdlElem(), numFace, g.TaPhi(), g.Nbne(), g.TaWi(), pression, pt_fonct, pa, atdt);
  }
  // As for the surface force, the face number received is ignored in favour of 1.
  Prepare_charge(FACE_ELEMENT, 1, usage);
  memb2d::DonnCom& d = don_com();
  const ElemGeomC0& g = *d.geom_surf;
  return SM_charge_pres_E(d.ddl_positions, 1, g.TaPhi(), pt_nombres->nbne, g.TaWi(), pression, pt_fonct, pa,
                          atdt);
}

const Vecteur& ElemMemb2D::SM_charge_pression_E_t(double pression, Fonction_nD* pt_fonct, int numFace,
                                                  const ParaAlgoControle& pa)
{
  return SM_charge_pression_E(pression, pt_fonct, numFace, false, pa);
}

const Vecteur& ElemMemb2D::SM_charge_pression_E_tdt(double pression, Fonction_nD* pt_fonct, int numFace,
                                                    const ParaAlgoControle& pa)
{
  return SM_charge_pression_E(pression, pt_fonct, numFace, true, pa);
}

Element::ResRaid ElemMemb2D::SMR_charge_pression_I(double pression, Fonction_nD* pt_fonct, int numFace,
                                                   const ParaAlgoControle& pa)
{
  if (famille->axi) {
    // The tangent must name the same entity as the explicit pressure, otherwise the two would use
    // different strain computers for one edge.
    ElFrontiere* fr = Prepare_charge(ARETE, numFace, 2);
    const GeomSeg& g = don_com().geom_arete;
    return SMR_charge_pres_I(fr->DdlElem(), numFace, g.TaPhi(), g.Nbne(), g.TaWi(), pression, pt_fonct, pa);
  }
  Prepare_charge(FACE_ELEMENT, 1, 2);
  memb2d::DonnCom& d = don_com();
  const ElemGeomC0& g = *d.geom_surf;
  // pression and pt_fonct go through untouched; their combination is left to the integrator.
  return SMR_charge_pres_I(d.ddl_positions, 1, g.TaPhi(), pt_nombres->nbne, g.TaWi(), pression, pt_fonct, pa);
}

// ---------------------------------------------------------------------------------------
// Unidirectional pressure on face 1 (plane and membrane elements)
// ---------------------------------------------------------------------------------------

const Vecteur& ElemMemb2D::SM_charge_presUniDir_E(const Coordonnee& presUniDir, Fonction_nD* pt_fonct, bool atdt,
                                                  const ParaAlgoControle& pa)
{
  // There is neither a face number nor an axisymmetric branch: the load goes to face 1, and an
  // element that has no such face stops in Prepare_charge.
  Prepare_charge(FACE_ELEMENT, 1, atdt ? 1 : 0);
  memb2d::DonnCom& d = don_com();
  const ElemGeomC0& g = *d.geom_surf;
  // Apart from the integrator, this is the path of the surface force: same storage, same flags and
  // same strain computer on face 1.
  return SM_charge_surf_Suiv_E(d.ddl_positions, 1, g.TaPhi(), pt_nombres->nbne, g.TaWi(), presUniDir, pt_fonct,
                               pa, atdt);
}

Element::ResRaid ElemMemb2D::SMR_charge_presUniDir_I_2D(const Coordonnee& presUniDir, Fonction_nD* pt_fonct,
                                                        const ParaAlgoControle& pa)
{
  Prepare_charge(FACE_ELEMENT, 1, 2);
  memb2d::DonnCom& d = don_com();
  const ElemGeomC0& g = *d.geom_surf;
  // Since face 1 has a single storage, zeroed at each preparation, the result of another load on
  // this face must have been used before this call.
  return SMR_charge_surf_Suiv_I(d.ddl_positions, 1, g.TaPhi(), pt_nombres->nbne, g.TaWi(), presUniDir,
                                pt_fonct, pa);
}

// ---------------------------------------------------------------------------------------
// Force per unit length, fixed or following, on edge n
// ---------------------------------------------------------------------------------------

const Vecteur& ElemMemb2D::SM_charge_lineique_E(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, bool atdt,
                                                const ParaAlgoControle& pa)
{
  // No distinction of kind for edge loads: numArete has the same meaning for plane, membrane and
  // axisymmetric elements, and a wrong number stops the run before anything is written.
  ElFrontiere* fr = Prepare_charge(ARETE, numArete, atdt ? 1 : 0);
  // Shape functions, node count and weights are all taken from this one segment rule, so that
  // integration point i has the same position in each table.
  const GeomSeg& g = don_com().geom_arete;
  return SM_charge_line_E(fr->DdlElem(), numArete, g.TaPhi(), g.Nbne(), g.TaWi(), force, pt_fonct, pa, atdt);
}

const Vecteur& ElemMemb2D::SM_charge_lineique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                  const ParaAlgoControle& pa)
{
  return SM_charge_lineique_E(force, pt_fonct, numArete, false, pa);
}

const Vecteur& ElemMemb2D::SM_charge_lineique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                    const ParaAlgoControle& pa)
{
  return SM_charge_lineique_E(force, pt_fonct, numArete, true, pa);
}

Element::ResRaid ElemMemb2D::SMR_charge_lineique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                   const ParaAlgoControle& pa)
{
  // The frontier has to be kept, as its degrees of freedom give the size and order of the edge's
  // residual and stiffness.
  ElFrontiere* fr = Prepare_charge(ARETE, numArete, 2);
  const GeomSeg& g = don_com().geom_arete;
  return SMR_charge_line_I(fr->DdlElem(), numArete, g.TaPhi(), g.Nbne(), g.TaWi(), force, pt_fonct, pa);
}

const Vecteur& ElemMemb2D::SM_charge_lineique_Suiv_E(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                     bool atdt, const ParaAlgoControle& pa)
{
  // The preparation is exactly that of the fixed force. Fixed and following loads on one edge
  // therefore share their storage, and asking for the second clears the first.
  ElFrontiere* fr = Prepare_charge(ARETE, numArete, atdt ? 1 : 0);
  const GeomSeg& g = don_com().geom_arete;
  // The following character of the load comes only from this integrator; nothing in the prepared
  // data marks it.
  return SM_charge_line_Suiv_E(fr->DdlElem(), numArete, g.TaPhi(), g.Nbne(), g.TaWi(), force, pt_fonct, pa, atdt);
}

const Vecteur& ElemMemb2D::SM_charge_lineique_Suiv_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                       const ParaAlgoControle& pa)
{
  return SM_charge_lineique_Suiv_E(force, pt_fonct, numArete, false, pa);
}

const Vecteur& ElemMemb2D::SM_charge_lineique_Suiv_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                         const ParaAlgoControle& pa)
{
  return SM_charge_lineique_Suiv_E(force, pt_fonct, numArete, true, pa);
}

Element::ResRaid ElemMemb2D::SMR_charge_lineique_Suiv_I(const Coordonnee& force, Fonction_nD* pt_fonct,
                                                        int numArete, const ParaAlgoControle& pa)
{
  // Use 2, so the edge's stiffness is zeroed too.
  ElFrontiere* fr = Prepare_charge(ARETE, numArete, 2);
  const GeomSeg& g = don_com().geom_arete;
  return SMR_charge_line_Suiv_I(fr->DdlElem(), numArete, g.TaPhi(), g.Nbne(), g.TaWi(), force, pt_fonct, pa);
}

// ---------------------------------------------------------------------------------------
// Force per unit volume: over the element, times the mean thickness of the plane and
// membrane elements (the integrator refuses it in an axisymmetric problem)
// ---------------------------------------------------------------------------------------

const Vecteur& ElemMemb2D::SM_charge_volumique_E(const Coordonnee& force, Fonction_nD* pt_fonct, bool atdt,
                                                 const ParaAlgoControle& pa, bool volume_finale)
{
  // A volume load has no frontier and does not go through Prepare_charge: it uses the element's
  // own metric, and the flag is the only preparation of the metric needed.
  Drapeau_volume(atdt ? 1 : 0);
  // Must come before the integration, because the thickness later multiplies the whole vector:
  // anything left in it would be scaled and returned with the load. It also means that a residual
  // computed earlier in this element is lost.
  residu->Zero();
  memb2d::DonnCom& d = don_com();
  // Taken as a modifiable reference so that the thickness can be applied in place. If the integral
  // over the surface gives 6 for a component and the mean thickness is 0.5, the component returned
  // is 3. The thickness is the one at the time of the computation, t or t+dt.
  Vecteur& v = SM_charge_vol_E(d.ddl_positions, d.geom_princ->TaPhi(), pt_nombres->nbne, d.geom_princ->TaWi(), force,
                               pt_fonct, pa, volume_finale, atdt);
  // the integral over the surface, times the thickness
  v *= Facteur_epaisseur(atdt ? TEMPS_tdt : TEMPS_t);
  return v;
}

const Vecteur& ElemMemb2D::SM_charge_volumique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct,
                                                   const ParaAlgoControle& pa, bool volume_finale)
{
  return SM_charge_volumique_E(force, pt_fonct, false, pa, volume_finale);
}

const Vecteur& ElemMemb2D::SM_charge_volumique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct,
                                                     const ParaAlgoControle& pa, bool volume_finale)
{
  return SM_charge_volumique_E(force, pt_fonct, true, pa, volume_finale);
}

Element::ResRaid ElemMemb2D::SMR_charge_volumique_I(const Coordonnee& force, Fonction_nD* pt_fonct,
                                                    const ParaAlgoControle& pa, bool volume_finale)
{
  // Residual and stiffness are both cleared first, for the same reason as in the explicit load:
  // both are scaled as a whole at the end.
  residu->Zero();
  raideur->Initialise(0.);
  Drapeau_volume(2);
  memb2d::DonnCom& d = don_com();
  // The returned value is not needed: the result is read from residu and raideur, which are scaled
  // below before being handed over.
  SMR_charge_vol_I(d.ddl_positions, d.geom_princ->TaPhi(), pt_nombres->nbne, d.geom_princ->TaWi(), force, pt_fonct,
                   pa, volume_finale);
  // Residual and stiffness receive the same factor h, so that the matrix remains the one that
  // belongs to the vector.
  if (Avec_epaisseur() != 0) {
    const double h = H_moy_commun(TEMPS_t);
    *residu *= h;
    *raideur *= h;
  }
  ResRaid el;
  // The structure carries the element's own pointers, not copies: the caller has to use them
  // before the next computation that writes in residu or raideur.
  el.res = residu;
  el.raid = raideur;
  return el;
}

// ---------------------------------------------------------------------------------------
// Hydrostatic pressure: face 1 of a plane or membrane element, edge n of an axisymmetric one
// ---------------------------------------------------------------------------------------

const Vecteur& ElemMemb2D::SM_charge_hydrostatique_E(const Coordonnee& N, double poidvol, int numFace,
                                                     const Coordonnee& A, bool atdt, const ParaAlgoControle& pa,
                                                     bool sans_limitation)
{
  const int usage = atdt ? 1 : 0;
  if (famille->axi) {
    // An edge entity as for the pressure, with computer and storage in the edge tables and no
    // exchange.
    ElFrontiere* fr = Prepare_charge(ARETE, numFace, usage);
    const GeomSeg& g = don_com().geom_arete;
    // Take care with the two booleans: the integrator wants sans_limitation before pa and atdt
    // after it, the reverse of this method's own parameters. Swapped, they would still compile.
    return SM_charge_hydro_E(fr->DdlElem(), numFace, g.TaPhi(), g.Nbne(), g.TaWi(), N, poidvol, A, sans_limitation,
                             pa, atdt);
  }
  Prepare_charge(FACE_ELEMENT, 1, usage);
  memb2d::DonnCom& d = don_com();
  const ElemGeomC0& g = *d.geom_surf;
  // N, poidvol and A are handed over as received. The positions the integrator reads are in the
  // metric because each load list asks for iMt or iMtdt.
  return SM_charge_hydro_E(d.ddl_positions, 1, g.TaPhi(), pt_nombres->nbne, g.TaWi(), N, poidvol, A,
                           sans_limitation, pa, atdt);
}

const Vecteur& ElemMemb2D::SM_charge_hydrostatique_E_t(const Coordonnee& N, double poidvol, int numFace,
                                                       const Coordonnee& A, const ParaAlgoControle& pa,
                                                       bool sans_limitation)
{
  // Here the time flag goes before pa and sans_limitation last, following the common method's
  // order and not the integrator's.
  return SM_charge_hydrostatique_E(N, poidvol, numFace, A, false, pa, sans_limitation);
}

const Vecteur& ElemMemb2D::SM_charge_hydrostatique_E_tdt(const Coordonnee& N, double poidvol, int numFace,
                                                         const Coordonnee& A, const ParaAlgoControle& pa,
                                                         bool sans_limitation)
{
  return SM_charge_hydrostatique_E(N, poidvol, numFace, A, true, pa, sans_limitation);
}

Element::ResRaid ElemMemb2D::SMR_charge_hydrostatique_I(const Coordonnee& N, double poidvol, int numFace,
                                                        const Coordonnee& A, const ParaAlgoControle& pa,
                                                        bool sans_limitation)
{
  if (famille->axi) {
    // Use 2 adds idMtdt, the variation of the position, to the metric, which the explicit lists
    // leave out.
    ElFrontiere* fr = Prepare_charge(ARETE, numFace, 2);
    const GeomSeg& g = don_com().geom_arete;
    return SMR_charge_hydro_I(fr->DdlElem(), numFace, g.TaPhi(), g.Nbne(), g.TaWi(), N, poidvol, A, sans_limitation,
                              pa);
  }
  Prepare_charge(FACE_ELEMENT, 1, 2);
  memb2d::DonnCom& d = don_com();
  const ElemGeomC0& g = *d.geom_surf;
  // No time flag in the implicit form: its list and storage are those of t+dt.
  return SMR_charge_hydro_I(d.ddl_positions, 1, g.TaPhi(), pt_nombres->nbne, g.TaWi(), N, poidvol, A,
                            sans_limitation, pa);
}

// ---------------------------------------------------------------------------------------
// Hydrodynamic load: face n in a 3D space, edge n otherwise
// ---------------------------------------------------------------------------------------

const Vecteur& ElemMemb2D::SM_charge_hydrodynamique_E(Courbe1D* frot_fluid, const double& poidvol,
                                                      Courbe1D* coef_aero_n, int num, const double& coef_mul,
                                                      Courbe1D* coef_aero_t, bool atdt, const ParaAlgoControle& pa)
{
  // in a 3D space on the element's face, on edge num otherwise
  const bool face = ParaGlob::Dimension() == 3;
  // The choice rests on the dimension of the space and not on famille->axi as in the loads above.
  // num is passed on as it is in both cases, so in 3D it is checked as a face number and not
  // replaced by 1.
  ElFrontiere* fr = Prepare_charge(face ? FACE_ELEMENT : ARETE, num, atdt ? 1 : 0);
  const memb2d::DonnCom& d = don_com();
  // Rule and node count must follow the same choice as the entity prepared just before, or the
  // shape functions would not match the strain computer's nodes.
  const ElemGeomC0& g = face ? *d.geom_surf : static_cast<const ElemGeomC0&>(d.geom_arete);
  // For a three-node triangle with two-node edges this gives 3 on the face and 2 on an edge.
  const int nbne = face ? pt_nombres->nbne : fr->TabNoeud().Taille();
  // The explicit form takes no degrees of freedom; only the tangent below has to pass them.
  return SM_charge_hydrodyn_E(poidvol, g.TaPhi(), nbne, frot_fluid, g.TaWi(), coef_aero_n, num, coef_mul, coef_aero_t,
                              pa, atdt);
}

const Vecteur& ElemMemb2D::SM_charge_hydrodynamique_E_t(Courbe1D* frot_fluid, const double& poidvol,
                                                        Courbe1D* coef_aero_n, int numFace, const double& coef_mul,
                                                        Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  return SM_charge_hydrodynamique_E(frot_fluid, poidvol, coef_aero_n, numFace, coef_mul, coef_aero_t, false, pa);
}

const Vecteur& ElemMemb2D::SM_charge_hydrodynamique_E_tdt(Courbe1D* frot_fluid, const double& poidvol,
                                                          Courbe1D* coef_aero_n, int numFace, const double& coef_mul,
                                                          Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  // The order of the arguments is not that of a natural grouping: the friction curve comes first
  // and the two aerodynamic curves are separated by coef_mul. All three have the same pointer
  // type, so an exchange would go unnoticed by the compiler.
  return SM_charge_hydrodynamique_E(frot_fluid, poidvol, coef_aero_n, numFace, coef_mul, coef_aero_t, true, pa);
}

Element::ResRaid ElemMemb2D::SMR_charge_hydrodynamique_I(Courbe1D* frot_fluid, const double& poidvol,
                                                         Courbe1D* coef_aero_n, int numFace, const double& coef_mul,
                                                         Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  const bool face = ParaGlob::Dimension() == 3;
  // Same entity as in the explicit form, so both share the strain computer and the residual
  // storage.
  ElFrontiere* fr = Prepare_charge(face ? FACE_ELEMENT : ARETE, numFace, 2);
  memb2d::DonnCom& d = don_com();
  const ElemGeomC0& g = face ? *d.geom_surf : static_cast<const ElemGeomC0&>(d.geom_arete);
  const int nbne = face ? pt_nombres->nbne : fr->TabNoeud().Taille();
  // Bound by reference to the kind's shared set or to the frontier's own, which is why d is not
  // const here. It must be the set of the entity prepared above, since it fixes the size of the
  // stiffness.
  DdlElement& ddl = face ? d.ddl_positions : fr->DdlElem();
  return SM_charge_hydrodyn_I(poidvol, g.TaPhi(), nbne, frot_fluid, g.TaWi(), ddl, coef_aero_n, numFace, coef_mul,
                              coef_aero_t, pa);
}
