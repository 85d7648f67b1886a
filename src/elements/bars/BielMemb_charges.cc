// Loads along a bar, for every kind: the bar is its own edge 1. Each routine clears the
// storage it fills, prepares the edge once per kind and time level, hands over to the
// ElemMeca integrator and scales by the section (thickness) at t.

#include "Resolin/Mat_pleine.h"
#include "boundary/ElFrontiere.h"
#include "elements/bars/BielMemb.h"
#include "elements/bars/Biel_charges_commun.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"

// ---------------------------------------------------------------- the bar as its edge 1

const Vecteur& BielMemb::SM_charge_lineique_E(const Coordonnee& force, Fonction_nD* pt_fonct, int, bool atdt,
                                              const ParaAlgoControle& pa)
{
  DonneeCommune& d = doCoBiel();
  // Has to run before the integrator, which works on the edge prepared here. The fourth argument
  // is the time level: 0 at t, 1 at t+dt, and 2 from the implicit routines.
  biel_charges::Prepare_arete(*this, d, *pt_unefois, atdt ? 1 : 0, defArete, *deformation, tab_noeud);
  // The load is summed over the integration points of segGeom, with the element's own shape
  // functions and weights, so the edge needs no geometry of its own. The edge number is the
  // constant 1, whatever numArete the caller gave.
  return SM_charge_line_E(d.tabDdl, 1, d.segGeom.TaPhi(), nombre->nbNoeud, d.segGeom.TaWi(), force, pt_fonct, pa,
                          true);
}

const Vecteur& BielMemb::SM_charge_lineique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                const ParaAlgoControle& pa)
{
  // The flag atdt is what separates the two explicit entry points: false here prepares the edge at
  // t, true in the next method at t+dt.
  return SM_charge_lineique_E(force, pt_fonct, numArete, false, pa);
}

const Vecteur& BielMemb::SM_charge_lineique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                  const ParaAlgoControle& pa)
{
  return SM_charge_lineique_E(force, pt_fonct, numArete, true, pa);
}

Element::ResRaid BielMemb::SMR_charge_lineique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int,
                                                 const ParaAlgoControle& pa)
{
  DonneeCommune& d = doCoBiel();
  // Level 2 is kept apart from level 1 because this call must deliver a stiffness along with the
  // residual.
  biel_charges::Prepare_arete(*this, d, *pt_unefois, 2, defArete, *deformation, tab_noeud);
  return SMR_charge_line_I(d.tabDdl, 1, d.segGeom.TaPhi(), nombre->nbNoeud, d.segGeom.TaWi(), force, pt_fonct, pa);
}

const Vecteur& BielMemb::SM_charge_lineique_Suiv_E(const Coordonnee& force, Fonction_nD* pt_fonct, int, bool atdt,
                                                   const ParaAlgoControle& pa)
{
  DonneeCommune& d = doCoBiel();
  // Same preparation and same levels as in SM_charge_lineique_E; the two load types differ in the
  // integrator called next, so a change to the edge set-up concerns both.
  biel_charges::Prepare_arete(*this, d, *pt_unefois, atdt ? 1 : 0, defArete, *deformation, tab_noeud);
  return SM_charge_line_Suiv_E(d.tabDdl, 1, d.segGeom.TaPhi(), nombre->nbNoeud, d.segGeom.TaWi(), force, pt_fonct,
                               pa, true);
}

const Vecteur& BielMemb::SM_charge_lineique_Suiv_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                     const ParaAlgoControle& pa)
{
  // numArete is handed on but has no effect, since the routine called leaves that parameter
  // unnamed.
  return SM_charge_lineique_Suiv_E(force, pt_fonct, numArete, false, pa);
}

const Vecteur& BielMemb::SM_charge_lineique_Suiv_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete,
                                                       const ParaAlgoControle& pa)
{
  return SM_charge_lineique_Suiv_E(force, pt_fonct, numArete, true, pa);
}

Element::ResRaid BielMemb::SMR_charge_lineique_Suiv_I(const Coordonnee& force, Fonction_nD* pt_fonct, int,
                                                      const ParaAlgoControle& pa)
{
  DonneeCommune& d = doCoBiel();
  // The implicit counterpart of SM_charge_lineique_Suiv_E, again at level 2 and with the same
  // shape functions and weights as the explicit form.
  biel_charges::Prepare_arete(*this, d, *pt_unefois, 2, defArete, *deformation, tab_noeud);
  return SMR_charge_line_Suiv_I(d.tabDdl, 1, d.segGeom.TaPhi(), nombre->nbNoeud, d.segGeom.TaWi(), force, pt_fonct,
                                pa);
}
