// External loads of the axisymmetric bars: the bar is its own edge 1, which stands
// for the surface it sweeps about the axis (its metric puts 2 pi r into the Jacobian). Each
// routine clears the storage it fills, declares once per kind and time level the metric
// quantities of the integration, then hands over to the ElemMeca integrator.

#include <cmath>

#include "Resolin/Mat_pleine.h"
#include "boundary/ElFrontiere.h"
#include "elements/bars/Biel_charges_commun.h"
#include "elements/bars/BielAxiMemb.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "kinematics/Deformation.h"
#include "geometry/Vecteur.h"


// ---------------------------------------------------------------- volume

const Vecteur& BielAxiMemb::SM_charge_volumique_E(const Coordonnee& force, Fonction_nD* pt_fonct, bool atdt,
                                               const ParaAlgoControle& pa, bool volume_finale)
{
  // Common body of the two explicit forms: atdt selects the once-only flag, the list of metric
  // quantities and the time of the thickness, so that all three stay at the same level.
  DonneeCommune& d = doCoBiel();
  // A reference, so that setting it to 1 below marks the shared record and not a local copy. The t
  // and t+dt levels have separate flags because they declare different lists; a first call at t
  // does not excuse the first call at t+dt.
  int& drapeau = atdt ? pt_unefois->premSMvol_tdt : pt_unefois->premSMvol_t;
  if (drapeau == 0)
  {
    Tableau<Enum_variable_metrique> tab = atdt ? biel_charges::Implicite() : biel_charges::Explicite_t();
    d.met->PlusInitVariables(tab);
    drapeau = 1;
  }
  // Clears what an earlier load left in the shared storage; a caller must therefore have used the
  // previous result before asking for another.
  residu->Zero();
  const double s = H(atdt ? TEMPS_tdt : TEMPS_t);
  // the integral runs over the swept surface: the thickness makes it a force
  Vecteur& v = SM_charge_vol_E(d.tabDdl, d.segGeom.TaPhi(), nombre->nbNoeud, d.segGeom.TaWi(), force, pt_fonct, pa,
                               volume_finale, true);
  // The Jacobian supplies the swept area and the thickness completes the volume: a force of 1000
  // per unit volume with a thickness of 0.01 counts as 10 per unit area. Since v is a reference,
  // the integrator's result is scaled in place, and the same object is returned.
  v *= s;
  return v;
}

const Vecteur& BielAxiMemb::SM_charge_volumique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct,
                                                    const ParaAlgoControle& pa, bool volume_finale)
{
  // The false is the time level: thickness and metric quantities are those of t.
  return SM_charge_volumique_E(force, pt_fonct, false, pa, volume_finale);
}

const Vecteur& BielAxiMemb::SM_charge_volumique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct,
                                                   const ParaAlgoControle& pa, bool volume_finale)
{
  // Same computation with thickness and metric quantities at t+dt.
  return SM_charge_volumique_E(force, pt_fonct, true, pa, volume_finale);
}

Element::ResRaid BielAxiMemb::SMR_charge_volumique_I(const Coordonnee& force, Fonction_nD* pt_fonct,
                                                  const ParaAlgoControle& pa, bool volume_finale)
{
  DonneeCommune& d = doCoBiel();
  // Residual and stiffness are both reset, since the integration below fills the pair.
  residu->Zero();
  raideur->Initialise(0.);
  // This is the flag that the explicit form at t+dt also uses. Both declare the same implicit
  // list, so whichever runs first does it for the other; changing one list means changing both.
  if (pt_unefois->premSMvol_tdt == 0)
  {
    Tableau<Enum_variable_metrique> tab = biel_charges::Implicite();
    d.met->PlusInitVariables(tab);
    pt_unefois->premSMvol_tdt = 1;
  }
  // The results are picked up from residu and raideur, not from a return value.
  SMR_charge_vol_I(d.tabDdl, d.segGeom.TaPhi(), nombre->nbNoeud, d.segGeom.TaWi(), force, pt_fonct, pa,
                   volume_finale);
  const double s = H(TEMPS_t);
  *residu *= s;
  *raideur *= s;
  // The returned structure carries the two member pointers, not copies of the arrays. Its contents
  // hold only until the next computation that writes to the same storage, so they must be used
  // before then.
  ResRaid el;
  el.res = residu;
  el.raid = raideur;
  return el;
}

// ---------------------------------------------------------------- hydrodynamic load

// The load manager refuses every hydrodynamic load in the axisymmetric workspace, the only
// one an axisymmetric bar lives in: these operations refuse it too.
const Vecteur& BielAxiMemb::SM_charge_hydrodynamique_E(Courbe1D*, const double&, Courbe1D*, int, const double&,
                                                       Courbe1D*, bool, const ParaAlgoControle&)
{
  // No return statement follows, so this body relies on Refus not coming back. K->nom puts the
  // name of the kind in the message.
  biel_charges::Refus(K->nom, "hydrodynamique", " (axisymetrie)");
}

const Vecteur& BielAxiMemb::SM_charge_hydrodynamique_E_t(Courbe1D* frot_fluid, const double& poidvol,
                                                         Courbe1D* coef_aero_n, int numFace, const double& coef_mul,
                                                         Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  // Arguments and time level are passed on for uniformity only: the common routine reads none of
  // them and refuses.
  return SM_charge_hydrodynamique_E(frot_fluid, poidvol, coef_aero_n, numFace, coef_mul, coef_aero_t, false, pa);
}

const Vecteur& BielAxiMemb::SM_charge_hydrodynamique_E_tdt(Courbe1D* frot_fluid, const double& poidvol,
                                                           Courbe1D* coef_aero_n, int numFace, const double& coef_mul,
                                                           Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  return SM_charge_hydrodynamique_E(frot_fluid, poidvol, coef_aero_n, numFace, coef_mul, coef_aero_t, true, pa);
}

Element::ResRaid BielAxiMemb::SMR_charge_hydrodynamique_I(Courbe1D*, const double&, Courbe1D*, int, const double&,
                                                      Courbe1D*, const ParaAlgoControle&)
{
  // The implicit form refuses directly, before touching residu or raideur.
  biel_charges::Refus(K->nom, "hydrodynamique", " (axisymetrie)");
}

// ---------------------------------------------------------------- pressure and hydrostatic load

const Vecteur& BielAxiMemb::SM_charge_pression_E(double pression, Fonction_nD* pt_fonct, int numFace, bool atdt,
                                             const ParaAlgoControle& pa)
{
  // Prepare_surface comes before the integration because it supplies the edge whose degrees of
  // freedom and node count are used below. Its fourth argument is the kind of call: 0 explicit at
  // t, 1 explicit at t+dt, 2 implicit with stiffness. The next one selects the bar's own metric,
  // true for 2 nodes and false for 3.
  ElFrontiere* fr =
      biel_charges::Prepare_surface(*this, *pt_unefois, numFace, atdt ? 1 : 0, Pression_sur_metrique_element(), defArete);
  DonneeCommune& d = doCoBiel();
  // both time levels are computed on the configuration at t+dt
  return SM_charge_pres_E(fr->DdlElem(), numFace, d.segGeomSurf->TaPhi(), fr->TabNoeud().Taille(),
                          d.segGeomSurf->TaWi(), pression, pt_fonct, pa, true);
}

const Vecteur& BielAxiMemb::SM_charge_pression_E_t(double pression, Fonction_nD* pt_fonct, int numFace,
                                               const ParaAlgoControle& pa)
{
  // The false reaches only the preparation (call kind 0); the integrator receives a constant true.
  return SM_charge_pression_E(pression, pt_fonct, numFace, false, pa);
}

const Vecteur& BielAxiMemb::SM_charge_pression_E_tdt(double pression, Fonction_nD* pt_fonct, int numFace,
                                                 const ParaAlgoControle& pa)
{
  return SM_charge_pression_E(pression, pt_fonct, numFace, true, pa);
}

Element::ResRaid BielAxiMemb::SMR_charge_pression_I(double pression, Fonction_nD* pt_fonct, int numFace,
                                                const ParaAlgoControle& pa)
{
  // Call kind 2 prepares for residual and stiffness together. The false selects the edge's metric
  // for both bars, including the 2-node one, whose explicit pressure uses its own.
  ElFrontiere* fr = biel_charges::Prepare_surface(*this, *pt_unefois, numFace, 2, false, defArete);
  DonneeCommune& d = doCoBiel();
  // No thickness factor follows, unlike the volume load: a pressure acts per unit of swept area,
  // and the Jacobian already provides that area.
  return SMR_charge_pres_I(fr->DdlElem(), numFace, d.segGeomSurf->TaPhi(), fr->TabNoeud().Taille(),
                           d.segGeomSurf->TaWi(), pression, pt_fonct, pa);
}

// The hydrostatic load acts on edge 1 whatever number is given, with the metric at the
// time level asked.
const Vecteur& BielAxiMemb::SM_charge_hydrostatique_E(const Coordonnee& N, const double& poidvol, int,
                                                      const Coordonnee& A, bool atdt, const ParaAlgoControle& pa,
                                                      bool sans_limitation)
{
  // The literal 1 replaces the caller's number, so a call with numFace 3 gives the same load as
  // one with 1. The true asks for the bar's own metric whatever its node count, whereas the
  // explicit pressure does so only for 2 nodes.
  ElFrontiere* fr = biel_charges::Prepare_surface(*this, *pt_unefois, 1, atdt ? 1 : 0, true, defArete);
  DonneeCommune& d = doCoBiel();
  // The edge number is again 1, in step with the preparation above. Here atdt goes through to the
  // integrator, so the two explicit forms can give different loads when the bar has moved between
  // t and t+dt.
  return SM_charge_hydro_E(fr->DdlElem(), 1, d.segGeomSurf->TaPhi(), fr->TabNoeud().Taille(), d.segGeomSurf->TaWi(),
                           N, poidvol, A, sans_limitation, pa, atdt);
}

const Vecteur& BielAxiMemb::SM_charge_hydrostatique_E_t(const Coordonnee& N, double poidvol, int numFace,
                                                        const Coordonnee& A, const ParaAlgoControle& pa,
                                                        bool sans_limitation)
{
  return SM_charge_hydrostatique_E(N, poidvol, numFace, A, false, pa, sans_limitation);
}

const Vecteur& BielAxiMemb::SM_charge_hydrostatique_E_tdt(const Coordonnee& N, double poidvol, int numFace,
                                                      const Coordonnee& A, const ParaAlgoControle& pa,
                                                      bool sans_limitation)
{
  return SM_charge_hydrostatique_E(N, poidvol, numFace, A, true, pa, sans_limitation);
}

Element::ResRaid BielAxiMemb::SMR_charge_hydrostatique_I(const Coordonnee& N, double poidvol, int, const Coordonnee& A,
                                                     const ParaAlgoControle& pa, bool sans_limitation)
{
  // Edge 1 again, but with call kind 2 and the edge's metric, as in the implicit pressure.
  ElFrontiere* fr = biel_charges::Prepare_surface(*this, *pt_unefois, 1, 2, false, defArete);
  DonneeCommune& d = doCoBiel();
  return SMR_charge_hydro_I(fr->DdlElem(), 1, d.segGeomSurf->TaPhi(), fr->TabNoeud().Taille(),
                            d.segGeomSurf->TaWi(), N, poidvol, A, sans_limitation, pa);
}

// ---------------------------------------------------------------- force per unit area

// A bar has no face: the load manager refuses surface forces on it, and so do these.
const Vecteur& BielAxiMemb::SM_charge_surfacique_E(const Coordonnee&, Fonction_nD*, int, bool, const ParaAlgoControle&)
{
  // As with the hydrodynamic refusal, nothing is returned after this call. Both explicit forms end
  // here, whatever the force, function or face number.
  biel_charges::Refus(K->nom, "surfacique", " (un element barre n'a pas de face)");
}

const Vecteur& BielAxiMemb::SM_charge_surfacique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                                 const ParaAlgoControle& pa)
{
  return SM_charge_surfacique_E(force, pt_fonct, numFace, false, pa);
}

const Vecteur& BielAxiMemb::SM_charge_surfacique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                                   const ParaAlgoControle& pa)
{
  return SM_charge_surfacique_E(force, pt_fonct, numFace, true, pa);
}

Element::ResRaid BielAxiMemb::SMR_charge_surfacique_I(const Coordonnee&, Fonction_nD*, int, const ParaAlgoControle&)
{
  // Refused before any ResRaid is built, with the same message as the explicit forms.
  biel_charges::Refus(K->nom, "surfacique", " (un element barre n'a pas de face)");
}
