// External loads of the straight bars: the bar is its own edge 1. Each routine clears
// the storage it fills, declares once per kind and time level the metric quantities of the
// integration, then hands over to the ElemMeca integrator.

#include <cmath>

#include "Resolin/Mat_pleine.h"
#include "boundary/ElFrontiere.h"
#include "elements/bars/Biel_charges_commun.h"
#include "elements/bars/BielDroiteMemb.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "kinematics/Deformation.h"
#include "geometry/Vecteur.h"


// ---------------------------------------------------------------- volume

const Vecteur& BielDroiteMemb::SM_charge_volumique_E(const Coordonnee& force, Fonction_nD* pt_fonct, bool atdt,
                                               const ParaAlgoControle& pa, bool volume_finale)
{
  DonneeCommune& d = doCoBiel();
  // The flag is held by reference in the record shared by the kind, so setting it below spares the
  // other elements of the kind the same declaration. Each time level has its own flag.
  int& drapeau = atdt ? pt_unefois->premSMvol_tdt : pt_unefois->premSMvol_t;
  // For the 3-node bar, an earlier implicit step counts for both time levels, while an earlier
  // residual counts only for its own level. For the 2-node bar this is false, and the load flag
  // alone decides.
  const bool deja = Volume_apres_residu() && (pt_unefois->CalimpPrem != 0 ||
                                              (atdt ? pt_unefois->premResidu_tdt : pt_unefois->premResidu_t) != 0);
  if (drapeau == 0 && !deja)
  {
    Tableau<Enum_variable_metrique> tab =
        !atdt ? biel_charges::Explicite_t()
              : (Volume_apres_residu() ? biel_charges::Explicite_tdt() : biel_charges::Implicite());
    d.met->PlusInitVariables(tab);
    drapeau = 1;
  }
  residu->Zero();
  // The section is taken at the time level of the call, so force and geometry belong to the same
  // state.
  const double s = S(atdt ? TEMPS_tdt : TEMPS_t);
  // the integral runs along the bar's line: the section makes it a force
  Vecteur& v = SM_charge_vol_E(d.tabDdl, d.segGeom.TaPhi(), nombre->nbNoeud, d.segGeom.TaWi(), force, pt_fonct, pa,
                               volume_finale, true);
  // The scaling is done in place through the reference: an integral of 5 along the line with a
  // section of 2 gives 10, and the caller receives that same storage.
  v *= s;
  return v;
}

const Vecteur& BielDroiteMemb::SM_charge_volumique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct,
                                                       const ParaAlgoControle& pa, bool volume_finale)
{
  return SM_charge_volumique_E(force, pt_fonct, false, pa, volume_finale);
}

const Vecteur& BielDroiteMemb::SM_charge_volumique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct,
                                                   const ParaAlgoControle& pa, bool volume_finale)
{
  return SM_charge_volumique_E(force, pt_fonct, true, pa, volume_finale);
}

Element::ResRaid BielDroiteMemb::SMR_charge_volumique_I(const Coordonnee& force, Fonction_nD* pt_fonct,
                                                  const ParaAlgoControle& pa, bool volume_finale)
{
  DonneeCommune& d = doCoBiel();
  residu->Zero();
  raideur->Initialise(0.);
  // The 2-node bar shares this flag with its explicit load at t+dt, which declares the same
  // implicit list, so whichever runs first serves both.
  if (pt_unefois->premSMvol_tdt == 0 && !(Volume_apres_residu() && pt_unefois->CalimpPrem != 0))
  {
    Tableau<Enum_variable_metrique> tab = biel_charges::Implicite();
    d.met->PlusInitVariables(tab);
    pt_unefois->premSMvol_tdt = 1;
  }
  SMR_charge_vol_I(d.tabDdl, d.segGeom.TaPhi(), nombre->nbNoeud, d.segGeom.TaWi(), force, pt_fonct, pa,
                   volume_finale);
  const double s = S(TEMPS_t);
  *residu *= s;
  *raideur *= s;
  // The result carries pointers, not copies: the next computation that clears residu and raideur
  // overwrites what the caller received.
  ResRaid el;
  el.res = residu;
  el.raid = raideur;
  return el;
}

// ---------------------------------------------------------------- hydrodynamic load

// The load manager lets it reach a bar in dimension 2 only, on edge 1: it is integrated
// along the bar as a line load, scaled by the radius of the circle of the bar's section.
const Vecteur& BielDroiteMemb::SM_charge_hydrodynamique_E(Courbe1D* frot_fluid, const double& poidvol,
                                                          Courbe1D* coef_aero_n, int, const double& coef_mul,
                                                          Courbe1D* coef_aero_t, bool atdt, const ParaAlgoControle& pa)
{
  // The dimension is tested before the edge data are prepared. The unnamed face number is ignored,
  // since edge 1 is passed to the integrator whatever the caller gives.
  if (ParaGlob::Dimension() != 2)
    biel_charges::Refus(K->nom, "hydrodynamique", " qu'en dimension 2");
  DonneeCommune& d = doCoBiel();
  // The mode is 0 for the explicit load at t, 1 for the explicit load at t+dt and 2 for the
  // implicit load.
  biel_charges::Prepare_arete(*this, d, *pt_unefois, atdt ? 1 : 0, defArete, *deformation, tab_noeud);
  // The area of a circle is Pi r², hence this root: a section of 12.566 gives a radius of about 2.
  // A square root needs a section that is not negative.
  const double r = std::sqrt(S(atdt ? TEMPS_tdt : TEMPS_t) / ConstMath::Pi);
  Vecteur& v = SM_charge_hydrodyn_E(poidvol, d.segGeom.TaPhi(), nombre->nbNoeud, frot_fluid, d.segGeom.TaWi(),
                                    coef_aero_n, 1, coef_mul, coef_aero_t, pa, atdt);
  v *= r;
  return v;
}

const Vecteur& BielDroiteMemb::SM_charge_hydrodynamique_E_t(Courbe1D* frot_fluid, const double& poidvol,
                                                            Courbe1D* coef_aero_n, int numFace, const double& coef_mul,
                                                            Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  return SM_charge_hydrodynamique_E(frot_fluid, poidvol, coef_aero_n, numFace, coef_mul, coef_aero_t, false, pa);
}

const Vecteur& BielDroiteMemb::SM_charge_hydrodynamique_E_tdt(Courbe1D* frot_fluid, const double& poidvol,
                                                              Courbe1D* coef_aero_n, int numFace,
                                                              const double& coef_mul, Courbe1D* coef_aero_t,
                                                              const ParaAlgoControle& pa)
{
  return SM_charge_hydrodynamique_E(frot_fluid, poidvol, coef_aero_n, numFace, coef_mul, coef_aero_t, true, pa);
}

Element::ResRaid BielDroiteMemb::SMR_charge_hydrodynamique_I(Courbe1D* frot_fluid, const double& poidvol,
                                                       Courbe1D* coef_aero_n, int, const double& coef_mul,
                                                       Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  if (ParaGlob::Dimension() != 2)
    biel_charges::Refus(K->nom, "hydrodynamique", " qu'en dimension 2");
  DonneeCommune& d = doCoBiel();
  // Mode 2 asks for the implicit preparation, in line with the stiffness computed below.
  biel_charges::Prepare_arete(*this, d, *pt_unefois, 2, defArete, *deformation, tab_noeud);
  const double r = std::sqrt(S(TEMPS_tdt) / ConstMath::Pi);
  // The edge supplies its own table of degrees of freedom, needed here because a stiffness is
  // returned with the residual. The radius then multiplies both through the pointers in el, as a
  // plain number: no term for its variation enters the stiffness.
  ResRaid el = SM_charge_hydrodyn_I(poidvol, d.segGeom.TaPhi(), nombre->nbNoeud, frot_fluid, d.segGeom.TaWi(),
                                    Frontiere_lineique(1, false)->DdlElem(), coef_aero_n, 1, coef_mul, coef_aero_t,
                                    pa);
  *el.res *= r;
  *el.raid *= r;
  return el;
}
