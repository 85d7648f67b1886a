// External loads of the 2-node straight bar: the bar is its own edge 1. Each routine clears
// the storage it fills, declares once per kind and time level the metric quantities of the
// integration, then hands over to the ElemMeca integrator.

#include <cmath>

#include "Resolin/Mat_pleine.h"
#include "boundary/ElFrontiere.h"
#include "elements/bars/Biel_charges_commun.h"
#include "elements/bars/Biellette.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "kinematics/Deformation.h"
#include "geometry/Vecteur.h"

namespace {
// Names the kind in the refusal messages of the hydrodynamic routines.
const char* const kGenre = "Biellette";
}

// ---------------------------------------------------------------- volume

Vecteur Biellette::SM_charge_volumique_E(const Coordonnee& force, Fonction_nD* pt_fonct, bool atdt,
                                        const ParaAlgoControle& pa, bool volume_finale)
{
  DonneeCommune& d = doCoBiel();
  // Taken by reference, so that the assignment below raises the flag of the requested time level
  // and leaves the other one alone.
  int& drapeau = atdt ? unefois.premSMvol_tdt : unefois.premSMvol_t;
  // Runs once per kind and level, on whichever bar is loaded first; later bars find the metric
  // already extended.
  if (drapeau == 0)
  {
    // The t+dt level declares the implicit set, the same one as SMR_charge_volumique_I, which is
    // why both can share premSMvol_tdt.
    Tableau<Enum_variable_metrique> tab = atdt ? biel_charges::Implicite() : biel_charges::Explicite_t();
    d.met->PlusInitVariables(tab);
    drapeau = 1;
  }
  residu->Zero();
  const double s = S(atdt ? TEMPS_tdt : TEMPS_t);
  // the integral runs along the bar's line: the section makes it a force
  const Vecteur& v = SM_charge_vol_E(d.tabDdl, d.segGeom.TaPhi(), nombre->nbNoeud, d.segGeom.TaWi(), force, pt_fonct,
                                     pa, volume_finale, true);
  // The product is a new vector returned by value, so what v refers to keeps the unscaled
  // integral. With a section of 2, an integrated component of 3 comes out as 6.
  return s * v;
}

Vecteur Biellette::SM_charge_volumique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa,
                                          bool volume_finale)
{
  // The flag false selects level t for the metric set, the drapeau and the section together.
  return SM_charge_volumique_E(force, pt_fonct, false, pa, volume_finale);
}

Vecteur Biellette::SM_charge_volumique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct,
                                            const ParaAlgoControle& pa, bool volume_finale)
{
  return SM_charge_volumique_E(force, pt_fonct, true, pa, volume_finale);
}

Element::ResRaid Biellette::SMR_charge_volumique_I(const Coordonnee& force, Fonction_nD* pt_fonct,
                                                  const ParaAlgoControle& pa, bool volume_finale)
{
  DonneeCommune& d = doCoBiel();
  residu->Zero();
  raideur->Initialise(0.);
  // An explicit call at t+dt may have raised this flag already; it declared the same set, so
  // nothing is missing when the block is skipped.
  if (unefois.premSMvol_tdt == 0)
  {
    Tableau<Enum_variable_metrique> tab = biel_charges::Implicite();
    d.met->PlusInitVariables(tab);
    unefois.premSMvol_tdt = 1;
  }
  // The result is picked up from residu and raideur rather than from a return value, so the
  // scaling that follows works on those two directly.
  SMR_charge_vol_I(d.tabDdl, d.segGeom.TaPhi(), nombre->nbNoeud, d.segGeom.TaWi(), force, pt_fonct, pa,
                   volume_finale);
  const double s = S(TEMPS_t);
  *residu *= s;
  *raideur *= s;
  // The result carries pointers to the element's residual and tangent, not copies. The next volume
  // load computed on this bar clears the residual, so the caller must have used the values by
  // then.
  ResRaid el;
  el.res = residu;
  el.raid = raideur;
  return el;
}

// ---------------------------------------------------------------- the bar as its edge 1

Vecteur Biellette::SM_charge_lineique_E(const Coordonnee& force, Fonction_nD* pt_fonct, int, bool atdt,
                                       const ParaAlgoControle& pa)
{
  DonneeCommune& d = doCoBiel();
  // The mode is 0 for t, 1 for t+dt and 2 in the implicit routines. This step comes before the
  // integrator, which is then told to work on edge 1.
  biel_charges::Prepare_arete(*this, d, unefois, atdt ? 1 : 0, defArete, *deformation, tab_noeud);
  // There is no section factor here, unlike the volume load: the integral along the line is
  // returned as it stands. The edge number is the constant 1, whatever the caller passed.
  return SM_charge_line_E(d.tabDdl, 1, d.segGeom.TaPhi(), nombre->nbNoeud, d.segGeom.TaWi(), force, pt_fonct, pa,
                          true);
}

Vecteur Biellette::SM_charge_lineique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                         const ParaAlgoControle& pa)
{
  // numArete is handed on but has no effect, since the called routine leaves that parameter
  // unnamed.
  return SM_charge_lineique_E(force, pt_fonct, numArete, false, pa);
}

Vecteur Biellette::SM_charge_lineique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                           const ParaAlgoControle& pa)
{
  return SM_charge_lineique_E(force, pt_fonct, numArete, true, pa);
}

Element::ResRaid Biellette::SMR_charge_lineique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int,
                                                 const ParaAlgoControle& pa)
{
  DonneeCommune& d = doCoBiel();
  // One preparation serves both results, as the integrator returns residual and tangent together
  // in the ResRaid.
  biel_charges::Prepare_arete(*this, d, unefois, 2, defArete, *deformation, tab_noeud);
  return SMR_charge_line_I(d.tabDdl, 1, d.segGeom.TaPhi(), nombre->nbNoeud, d.segGeom.TaWi(), force, pt_fonct, pa);
}

Vecteur Biellette::SM_charge_lineique_Suiv_E(const Coordonnee& force, Fonction_nD* pt_fonct, int, bool atdt,
                                            const ParaAlgoControle& pa)
{
  DonneeCommune& d = doCoBiel();
  // Same preparation as in SM_charge_lineique_E, on the same unefois and defArete; the two
  // routines differ in the integrator called next.
  biel_charges::Prepare_arete(*this, d, unefois, atdt ? 1 : 0, defArete, *deformation, tab_noeud);
  return SM_charge_line_Suiv_E(d.tabDdl, 1, d.segGeom.TaPhi(), nombre->nbNoeud, d.segGeom.TaWi(), force, pt_fonct,
                               pa, true);
}

Vecteur Biellette::SM_charge_lineique_Suiv_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                              const ParaAlgoControle& pa)
{
  return SM_charge_lineique_Suiv_E(force, pt_fonct, numArete, false, pa);
}

Vecteur Biellette::SM_charge_lineique_Suiv_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                const ParaAlgoControle& pa)
{
  return SM_charge_lineique_Suiv_E(force, pt_fonct, numArete, true, pa);
}

Element::ResRaid Biellette::SMR_charge_lineique_Suiv_I(const Coordonnee& force, Fonction_nD* pt_fonct, int,
                                                      const ParaAlgoControle& pa)
{
  DonneeCommune& d = doCoBiel();
  biel_charges::Prepare_arete(*this, d, unefois, 2, defArete, *deformation, tab_noeud);
  // Residual and tangent are returned unscaled, as in the other line-load routines; the
  // hydrodynamic ones multiply theirs by a radius.
  return SMR_charge_line_Suiv_I(d.tabDdl, 1, d.segGeom.TaPhi(), nombre->nbNoeud, d.segGeom.TaWi(), force, pt_fonct,
                                pa);
}

// ---------------------------------------------------------------- hydrodynamic load

// The load manager lets it reach a bar in dimension 2 only, on edge 1: it is integrated
// along the bar as a line load, scaled by the radius of the circle of the bar's section.
Vecteur Biellette::SM_charge_hydrodynamique_E(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                             int, const double& coef_mul, Courbe1D* coef_aero_t, bool atdt,
                                             const ParaAlgoControle& pa)
{
  // The dimension is tested before the shared data is fetched or the edge prepared, so a refused
  // call has touched neither.
  if (ParaGlob::Dimension() != 2)
    biel_charges::Refus(kGenre, "hydrodynamique", " qu'en dimension 2");
  DonneeCommune& d = doCoBiel();
  biel_charges::Prepare_arete(*this, d, unefois, atdt ? 1 : 0, defArete, *deformation, tab_noeud);
  // A circle of area S has the radius sqrt(S / pi): a section of 12.566 gives r = 2. S is read at
  // the level the load is computed for, so the radius follows a section that changes during the
  // step.
  const double r = std::sqrt(S(atdt ? TEMPS_tdt : TEMPS_t) / ConstMath::Pi);
  // atdt goes to the integrator as well, which keeps the edge preparation, the radius and the
  // integration on one time level.
  const Vecteur& v = SM_charge_hydrodyn_E(poidvol, d.segGeom.TaPhi(), nombre->nbNoeud, frot_fluid, d.segGeom.TaWi(),
                                          coef_aero_n, 1, coef_mul, coef_aero_t, pa, atdt);
  // As for the volume load, scaling makes a new vector and leaves what v refers to untouched.
  return r * v;
}

Vecteur Biellette::SM_charge_hydrodynamique_E_t(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                               int numFace, const double& coef_mul, Courbe1D* coef_aero_t,
                                               const ParaAlgoControle& pa)
{
  return SM_charge_hydrodynamique_E(frot_fluid, poidvol, coef_aero_n, numFace, coef_mul, coef_aero_t, false, pa);
}

Vecteur Biellette::SM_charge_hydrodynamique_E_tdt(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                                 int numFace, const double& coef_mul, Courbe1D* coef_aero_t,
                                                 const ParaAlgoControle& pa)
{
  return SM_charge_hydrodynamique_E(frot_fluid, poidvol, coef_aero_n, numFace, coef_mul, coef_aero_t, true, pa);
}

Element::ResRaid Biellette::SMR_charge_hydrodynamique_I(Courbe1D* frot_fluid, const double& poidvol,
                                                       Courbe1D* coef_aero_n, int, const double& coef_mul,
                                                       Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  if (ParaGlob::Dimension() != 2)
    biel_charges::Refus(kGenre, "hydrodynamique", " qu'en dimension 2");
  DonneeCommune& d = doCoBiel();
  biel_charges::Prepare_arete(*this, d, unefois, 2, defArete, *deformation, tab_noeud);
  const double r = std::sqrt(S(TEMPS_tdt) / ConstMath::Pi);
  // The dof layout passed here is that of the frontier built for edge 1, where the line loads pass
  // d.tabDdl.
  ResRaid el = SM_charge_hydrodyn_I(poidvol, d.segGeom.TaPhi(), nombre->nbNoeud, frot_fluid, d.segGeom.TaWi(),
                                    Frontiere_lineique(1, false)->DdlElem(), coef_aero_n, 1, coef_mul, coef_aero_t,
                                    pa);
  *el.res *= r;
  *el.raid *= r;
  // Both parts were scaled in place through the pointers in el and by the same r, so the tangent
  // still matches the residual for a given radius.
  return el;
}
