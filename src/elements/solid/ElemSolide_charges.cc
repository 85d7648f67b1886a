// Loads of the volume elements: the face, edge or volume is made ready (storage zeroed,
// frontier, strain computer and metric quantities), then the ElemMeca integrator works
// with the reference element of the face or edge, chosen by its number on every call.

#include "Resolin/Mat_pleine.h"
#include "boundary/ElFrontiere.h"
#include "containers/Tableau_liste.h"
#include "elements/solid/ElemSolide.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"

namespace {

// Metric quantities of a load on a face or an edge, per use (explicit at t, at t+dt,
// implicit); the velocities serve the hydrodynamic load, which shares the flags.
Tableau<Enum_variable_metrique> Liste_frontiere(int usage)
{
  // Any usage other than 0 and 1 takes the implicit list. Against usage 1 it drops id_gijBB_t and
  // adds the igiH_tdt base with its variation, id_gijHH_tdt, id_jacobien_tdt, idMtdt and idVtdt,
  // so 12 entries become 17.
  switch (usage)
  {
    case 0: return Liste({igiB_0, igiB_t, igijBB_0, igijBB_t, igijHH_t, id_giB_t, id_gijBB_t, iMt, iMtdt, iVt});
    case 1:
      return Liste({igiB_0, igiB_t, igiB_tdt, igijBB_0, igijBB_t, igijBB_tdt, igijHH_tdt, id_giB_tdt, id_gijBB_tdt,
                    id_gijBB_t, iMtdt, iVtdt});
    default:
      return Liste({igiB_0, igiB_t, igiB_tdt, igijBB_0, igijBB_t, igijBB_tdt, igijHH_tdt, id_giB_tdt, id_gijBB_tdt,
                    igiH_tdt, id_giH_tdt, id_gijHH_tdt, id_jacobien_tdt, iMtdt, idMtdt, iVtdt, idVtdt});
  }
}

}  // namespace

// Common first step of the face and edge loads; usage is 0 at t, 1 at t+dt and 2 for implicit. The
// returned frontier supplies the degrees of freedom that most integrators need, but the call
// matters as much for its side effects: storage zeroed, metric quantities declared, strain
// computer present in defSurf or defArete.
ElFrontiere* ElemSolide::Prepare_charge(bool face, int num, int usage)
{
  // The number is tested before anything else because it indexes the residual, stiffness, flag and
  // strain tables further down.
  KV_VERIF(face ? SurfExiste(num) : AreteExiste(num),
           "\n erreur, l'element " << num_elt << " n'a pas de " << (face ? "face " : "arete ") << num
                                     << " \n " << famille->classe << "::Prepare_charge(...");
  // Taken by reference so that the zeroing acts on the common storage itself. It is done on each
  // call, so what an earlier load left there for the same face or edge number is lost.
  solide::DonnComSolide& d = doCoMemb();
  (face ? d.residus_externeS : d.residus_externeA)(num)->Zero();
  // Only the implicit use clears the stiffness; after an explicit call this table still holds
  // whatever the last implicit one left in it.
  if (usage == 2) (face ? d.raideurs_externeS : d.raideurs_externeA)(num)->Initialise(0.);
  // The frontier has to exist before the next steps: its metric receives the list of quantities,
  // and its metric and nodes feed the strain computer.
  ElFrontiere* fr = face ? Frontiere_surfacique(num, true) : Frontiere_lineique(num, true);
  // The face flags are per face number: the metric of each face's boundary class gets the
  // quantities before its first use.
  int* drapeau = nullptr;
  // A face load at t+dt on face 3 tests entry 3 of CalSMsurf_tdt. An edge load tests a single flag
  // per use, whatever the edge number, so the first edge load of that use sets it for the other
  // edges too.
  if (face) {
    // This must stay a reference: drapeau keeps the address of one of its entries after the block
    // ends, and writing 1 through it has to reach the stored flag, not a local copy.
    solide::DrapeauxFaces& t =
        usage == 0 ? unefois->CalSMsurf_t : usage == 1 ? unefois->CalSMsurf_tdt : unefois->CalSMRsurf;
    drapeau = &t(num);
  }
  else
    drapeau = usage == 0 ? &unefois->CalSMlin_t : usage == 1 ? &unefois->CalSMlin_tdt : &unefois->CalSMRlin;
  // Each use has its own flag, so a face loaded at t and then implicitly enters this block twice,
  // once per list; repeating either use afterwards skips it.
  if (*drapeau == 0)
  {
    Tableau<Enum_variable_metrique> tab = Liste_frontiere(usage);
    fr->Metrique()->PlusInitVariables(tab);
    *drapeau = 1;
  }
  // A reference again, so that resizing and filling below change the element's own table.
  Tableau<Deformation*>& defs = face ? defSurf : defArete;
  const int nb = face ? d.elemGeom->NbFe() : d.elemGeom->NbSe();
  // The table is sized for all faces or edges at once, but filled one entry at a time. With 6
  // faces, a first load on face 3 gives 6 slots and builds only the third.
  if (defs.Taille() < nb) defs.Change_taille(nb, nullptr);
  // Null marks a face or edge that has not been loaded yet. Once built, its strain computer is
  // kept and serves later loads of any type and use on that number.
  if (defs(num) == nullptr)
  {
    // The shape functions and derivatives come from the face or edge with this number, so a solid
    // whose faces differ in shape gets matching tables for each.
    const ElemGeomC0& g = face ? d.Face(num) : d.Arete(num);
    defs(num) = new Deformation(*fr->Metrique(), fr->TabNoeud(), g.TaDphi(), g.TaPhi(), DEFORMATION_STANDART);
  }
  return fr;
}

// Volume counterpart of Prepare_charge, with the same usage codes. It needs neither frontier nor
// strain computer, and works on the element's own residu and raideur and on the element metric.
void ElemSolide::Prepare_charge_volume(int usage)
{
  solide::DonnComSolide& d = doCoMemb();
  // The zeroing stands before the early return on the flag, since it is needed on each call while
  // the metric list is declared only once.
  residu->Zero();
  if (usage == 2) raideur->Initialise(0.);
  // The implicit use has no flag of its own: CalimpPrem is also tested by
  // MatricesGeometrique_Et_Initiale. Whoever comes first sets it and the other skips its
  // declaration, so both lists must hold the same quantities; a name added to one has to be added
  // to the other.
  int* drapeau = usage == 0 ? &unefois->CalSMvol_t : usage == 1 ? &unefois->CalSMvol_tdt : &unefois->CalimpPrem;
  if (*drapeau != 0) return;
  Tableau<Enum_variable_metrique> tab;
  if (usage == 0)
    tab = Liste({igiB_0, igiB_t, igijBB_0, igijBB_t, igijHH_t, id_giB_t, id_gijBB_t});
  else if (usage == 1)
    tab = Liste({igiB_0, igiB_t, igiB_tdt, igijBB_0, igijBB_t, igijBB_tdt, igijHH_tdt, id_giB_tdt, id_gijBB_tdt,
                 id_gijBB_t, igradVBB_tdt, iVtdt});
  else  // the quantities of the implicit computation of the element, which shares the flag
    tab = Liste({igiB_0, igiB_t, igiB_tdt, igijBB_0, igijBB_t, igijBB_tdt, igijHH_tdt, id_giB_tdt, id_gijBB_tdt,
                 igiH_tdt, id_giH_tdt, id_gijHH_tdt, id_jacobien_tdt, id2_gijBB_tdt, id_gijBB_t, idMtdt,
                 igradVBB_tdt, iVtdt, idVtdt});
  // The flag is raised only after the metric has received the list, and the list goes to d.met,
  // not to a boundary metric as for faces and edges.
  d.met.PlusInitVariables(tab);
  *drapeau = 1;
}

// ---------------------------------------------------------------- force per unit area

const Vecteur& ElemSolide::SM_charge_surfacique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                                   const ParaAlgoControle& pa)
{
  ElFrontiere* fr = Prepare_charge(true, numFace, 0);
  const ElemGeomC0& g = doCoMemb().Face(numFace);
  // The closing false asks for the computation at t and has to agree with usage 0 above, whose
  // list lacks quantities at t+dt such as igiB_tdt and igijHH_tdt.
  return SM_charge_surf_E(fr->DdlElem(), numFace, g.TaPhi(), g.Nbne(), g.TaWi(), force,
                          pt_fonct, pa, false);
}

const Vecteur& ElemSolide::SM_charge_surfacique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                                     const ParaAlgoControle& pa)
{
  ElFrontiere* fr = Prepare_charge(true, numFace, 1);
  const ElemGeomC0& g = doCoMemb().Face(numFace);
  // Usage 1 goes with true here: the integrator then works at t+dt, for which the preparation has
  // declared the base vectors, metric and velocities.
  return SM_charge_surf_E(fr->DdlElem(), numFace, g.TaPhi(), g.Nbne(), g.TaWi(), force,
                          pt_fonct, pa, true);
}

Element::ResRaid ElemSolide::SMR_charge_surfacique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                                    const ParaAlgoControle& pa)
{
  ElFrontiere* fr = Prepare_charge(true, numFace, 2);
  const ElemGeomC0& g = doCoMemb().Face(numFace);
  // The implicit integrator takes no time flag. Usage 2 has also cleared the face stiffness, which
  // is returned together with the residual.
  return SMR_charge_surf_I(fr->DdlElem(), numFace, g.TaPhi(), g.Nbne(), g.TaWi(), force,
                           pt_fonct, pa);
}

// ---------------------------------------------------------------- pressure

const Vecteur& ElemSolide::SM_charge_pression_E_t(double pression, Fonction_nD* pt_fonct, int numFace,
                                                 const ParaAlgoControle& pa)
{
  // Pressure shares flags, residual storage and strain computer with the other face loads. If a
  // surface force at t was already applied to face 2, a pressure at t on face 2 declares nothing
  // new but does zero the residual again.
  ElFrontiere* fr = Prepare_charge(true, numFace, 0);
  const ElemGeomC0& g = doCoMemb().Face(numFace);
  return SM_charge_pres_E(fr->DdlElem(), numFace, g.TaPhi(), g.Nbne(), g.TaWi(), pression,
                          pt_fonct, pa, false);
}

const Vecteur& ElemSolide::SM_charge_pression_E_tdt(double pression, Fonction_nD* pt_fonct, int numFace,
                                                   const ParaAlgoControle& pa)
{
  ElFrontiere* fr = Prepare_charge(true, numFace, 1);
  const ElemGeomC0& g = doCoMemb().Face(numFace);
  return SM_charge_pres_E(fr->DdlElem(), numFace, g.TaPhi(), g.Nbne(), g.TaWi(), pression,
                          pt_fonct, pa, true);
}

Element::ResRaid ElemSolide::SMR_charge_pression_I(double pression, Fonction_nD* pt_fonct, int numFace,
                                                  const ParaAlgoControle& pa)
{
  ElFrontiere* fr = Prepare_charge(true, numFace, 2);
  const ElemGeomC0& g = doCoMemb().Face(numFace);
  // The pressure is a scalar, so its direction has to come from the face geometry, hence the
  // variations of base and metric in the implicit list.
  return SMR_charge_pres_I(fr->DdlElem(), numFace, g.TaPhi(), g.Nbne(), g.TaWi(), pression,
                           pt_fonct, pa);
}

// ---------------------------------------------------------------- following surface force

const Vecteur& ElemSolide::SM_charge_presUniDir_E_t(const Coordonnee& presUniDir, Fonction_nD* pt_fonct, int numFace,
                                                   const ParaAlgoControle& pa)
{
  ElFrontiere* fr = Prepare_charge(true, numFace, 0);
  const ElemGeomC0& g = doCoMemb().Face(numFace);
  // Same preparation as the fixed surface force; only the integrator differs, so the two loads
  // must not be mixed up when editing these near-identical bodies.
  return SM_charge_surf_Suiv_E(fr->DdlElem(), numFace, g.TaPhi(), g.Nbne(), g.TaWi(), presUniDir, pt_fonct, pa,
                               false);
}

const Vecteur& ElemSolide::SM_charge_presUniDir_E_tdt(const Coordonnee& presUniDir, Fonction_nD* pt_fonct, int numFace,
                                                     const ParaAlgoControle& pa)
{
  ElFrontiere* fr = Prepare_charge(true, numFace, 1);
  const ElemGeomC0& g = doCoMemb().Face(numFace);
  return SM_charge_surf_Suiv_E(fr->DdlElem(), numFace, g.TaPhi(), g.Nbne(), g.TaWi(), presUniDir, pt_fonct, pa,
                               true);
}

Element::ResRaid ElemSolide::SMR_charge_presUniDir_I(const Coordonnee& presUniDir, Fonction_nD* pt_fonct,
                                                    int numFace, const ParaAlgoControle& pa)
{
  ElFrontiere* fr = Prepare_charge(true, numFace, 2);
  const ElemGeomC0& g = doCoMemb().Face(numFace);
  return SMR_charge_surf_Suiv_I(fr->DdlElem(), numFace, g.TaPhi(), g.Nbne(), g.TaWi(), presUniDir, pt_fonct, pa);
}

// ---------------------------------------------------------------- force per unit length

const Vecteur& ElemSolide::SM_charge_lineique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                 const ParaAlgoControle& pa)
{
  // Passing false switches the preparation to the edge tables: residus_externeA, raideurs_externeA
  // and defArete are used, and the face storage stays untouched.
  ElFrontiere* fr = Prepare_charge(false, numArete, 0);
  const ElemGeomC0& g = doCoMemb().Arete(numArete);
  return SM_charge_line_E(fr->DdlElem(), numArete, g.TaPhi(), g.Nbne(), g.TaWi(), force, pt_fonct,
                          pa, false);
}

const Vecteur& ElemSolide::SM_charge_lineique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                   const ParaAlgoControle& pa)
{
  ElFrontiere* fr = Prepare_charge(false, numArete, 1);
  const ElemGeomC0& g = doCoMemb().Arete(numArete);
  return SM_charge_line_E(fr->DdlElem(), numArete, g.TaPhi(), g.Nbne(), g.TaWi(), force, pt_fonct,
                          pa, true);
}

Element::ResRaid ElemSolide::SMR_charge_lineique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                  const ParaAlgoControle& pa)
{
  ElFrontiere* fr = Prepare_charge(false, numArete, 2);
  const ElemGeomC0& g = doCoMemb().Arete(numArete);
  // The edge's own degrees of freedom come from the frontier, while shape functions and weights
  // come from the edge geometry; both must be taken with the same numArete.
  return SMR_charge_line_I(fr->DdlElem(), numArete, g.TaPhi(), g.Nbne(), g.TaWi(), force,
                           pt_fonct, pa);
}

// ---------------------------------------------------------------- force per unit volume

const Vecteur& ElemSolide::SM_charge_volumique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct,
                                                  const ParaAlgoControle& pa, bool volume_finale)
{
  Prepare_charge_volume(0);
  solide::DonnComSolide& d = doCoMemb();
  // Two booleans stand side by side here: volume_finale first, then the time flag. Swapping them
  // would still compile.
  return SM_charge_vol_E(d.tab_ddl, d.elemGeom->TaPhi(), nombre->nbne, d.elemGeom->TaWi(), force, pt_fonct, pa,
                         volume_finale, false);
}

const Vecteur& ElemSolide::SM_charge_volumique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct,
                                                    const ParaAlgoControle& pa, bool volume_finale)
{
  Prepare_charge_volume(1);
  solide::DonnComSolide& d = doCoMemb();
  return SM_charge_vol_E(d.tab_ddl, d.elemGeom->TaPhi(), nombre->nbne, d.elemGeom->TaWi(), force, pt_fonct, pa,
                         volume_finale, true);
}

Element::ResRaid ElemSolide::SMR_charge_volumique_I(const Coordonnee& force, Fonction_nD* pt_fonct,
                                                   const ParaAlgoControle& pa, bool volume_finale)
{
  Prepare_charge_volume(2);
  solide::DonnComSolide& d = doCoMemb();
  // The returned value is not used; the result is picked up from residu and raideur, which the
  // preparation cleared.
  SMR_charge_vol_I(d.tab_ddl, d.elemGeom->TaPhi(), nombre->nbne, d.elemGeom->TaWi(), force, pt_fonct, pa,
                   volume_finale);
  ResRaid el;
  // The result carries the element's own pointers, not copies, so the next volume load overwrites
  // what the caller sees through them.
  el.res = residu;
  el.raid = raideur;
  return el;
}

// ---------------------------------------------------------------- hydrostatic pressure

const Vecteur& ElemSolide::SM_charge_hydrostatique_E_t(const Coordonnee& N, double poidvol, int numFace,
                                                       const Coordonnee& A, const ParaAlgoControle& pa,
                                                       bool sans_limitation)
{
  ElFrontiere* fr = Prepare_charge(true, numFace, 0);
  const ElemGeomC0& g = doCoMemb().Face(numFace);
  // The limitation flag goes before pa here, whereas the method receives it after pa; the last
  // argument remains the time flag.
  return SM_charge_hydro_E(fr->DdlElem(), numFace, g.TaPhi(), g.Nbne(), g.TaWi(), N, poidvol,
                           A, sans_limitation, pa, false);
}

const Vecteur& ElemSolide::SM_charge_hydrostatique_E_tdt(const Coordonnee& N, double poidvol, int numFace,
                                                        const Coordonnee& A, const ParaAlgoControle& pa,
                                                       bool sans_limitation)
{
  ElFrontiere* fr = Prepare_charge(true, numFace, 1);
  const ElemGeomC0& g = doCoMemb().Face(numFace);
  return SM_charge_hydro_E(fr->DdlElem(), numFace, g.TaPhi(), g.Nbne(), g.TaWi(), N, poidvol,
                           A, sans_limitation, pa, true);
}

Element::ResRaid ElemSolide::SMR_charge_hydrostatique_I(const Coordonnee& N, double poidvol, int numFace,
                                                       const Coordonnee& A, const ParaAlgoControle& pa,
                                                      bool sans_limitation)
{
  ElFrontiere* fr = Prepare_charge(true, numFace, 2);
  const ElemGeomC0& g = doCoMemb().Face(numFace);
  return SMR_charge_hydro_I(fr->DdlElem(), numFace, g.TaPhi(), g.Nbne(), g.TaWi(), N,
                            poidvol, A, sans_limitation, pa);
}

// ---------------------------------------------------------------- hydrodynamic load

const Vecteur& ElemSolide::SM_charge_hydrodynamique_E_t(Courbe1D* frot_fluid, const double& poidvol,
                                                        Courbe1D* coef_aero_n, int numFace, const double& coef_mul,
                                                        Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  // The returned frontier is dropped because the explicit integrator takes no degrees of freedom,
  // but the call is still required for the zeroed residual, the metric quantities and the strain
  // computer.
  Prepare_charge(true, numFace, 0);
  const ElemGeomC0& g = doCoMemb().Face(numFace);
  // Three Courbe1D pointers are passed in an order different from the other loads: fluid friction,
  // then the normal and tangential coefficients. The compiler would not notice an exchange.
  return SM_charge_hydrodyn_E(poidvol, g.TaPhi(), g.Nbne(), frot_fluid, g.TaWi(), coef_aero_n,
                              numFace, coef_mul, coef_aero_t, pa, false);
}

const Vecteur& ElemSolide::SM_charge_hydrodynamique_E_tdt(Courbe1D* frot_fluid, const double& poidvol,
                                                          Courbe1D* coef_aero_n, int numFace, const double& coef_mul,
                                                          Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  Prepare_charge(true, numFace, 1);
  const ElemGeomC0& g = doCoMemb().Face(numFace);
  return SM_charge_hydrodyn_E(poidvol, g.TaPhi(), g.Nbne(), frot_fluid, g.TaWi(), coef_aero_n,
                              numFace, coef_mul, coef_aero_t, pa, true);
}

Element::ResRaid ElemSolide::SMR_charge_hydrodynamique_I(Courbe1D* frot_fluid, const double& poidvol,
                                                        Courbe1D* coef_aero_n, int numFace, const double& coef_mul,
                                                       Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  ElFrontiere* fr = Prepare_charge(true, numFace, 2);
  const ElemGeomC0& g = doCoMemb().Face(numFace);
  // Here the frontier is needed, as the stiffness is built on its degrees of freedom. The
  // variation idVtdt that goes with the velocity is declared by the implicit list only.
  return SM_charge_hydrodyn_I(poidvol, g.TaPhi(), g.Nbne(), frot_fluid, g.TaWi(),
                              fr->DdlElem(), coef_aero_n, numFace, coef_mul, coef_aero_t, pa);
}
