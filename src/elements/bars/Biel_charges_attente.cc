// Load operations of the bar kinds while their own bodies are not in: each hands over to
// the Element default, which refuses the load with its message. This file goes when the
// bars' load files (Biellette_charges.cc, BielletteQ_charges.cc, Biel_axi_charges.cc,
// Biel_axiQ_charges.cc) come in.

#include "elements/bars/Biel_axi.h"
#include "elements/bars/Biel_axiQ.h"
#include "elements/bars/Biellette.h"
#include "elements/bars/BielletteQ.h"

// ---- Biellette

Vecteur Biellette::SM_charge_volumique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa, bool volume_finale)
{
  // The Element:: qualifier binds the call to the base version. Without it the name would resolve
  // to this same member, which would call itself until the stack ran out.
  return Element::SM_charge_volumique_E_t(force, pt_fonct, pa, volume_finale);
}

// The time level is carried by the method name, not by an argument. The _E_t and _E_tdt forms take
// the same parameters, so forwarding to the wrong one would compile without complaint.
Vecteur Biellette::SM_charge_volumique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa, bool volume_finale)
{
  return Element::SM_charge_volumique_E_tdt(force, pt_fonct, pa, volume_finale);
}

// The implicit form returns a ResRaid where the explicit ones return a Vecteur. The type is
// written with Element:: because a leading return type is looked up before the scope of Biellette
// is entered.
Element::ResRaid Biellette::SMR_charge_volumique_I(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa, bool volume_finale)
{
  return Element::SMR_charge_volumique_I(force, pt_fonct, pa, volume_finale);
}

Vecteur Biellette::SM_charge_lineique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  // numArete goes through as received, with no range test at this level. In the shared load
  // helpers, edge 1 is the bar itself.
  return Element::SM_charge_lineique_E_t(force, pt_fonct, numArete, pa);
}

Vecteur Biellette::SM_charge_lineique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  return Element::SM_charge_lineique_E_tdt(force, pt_fonct, numArete, pa);
}

Element::ResRaid Biellette::SMR_charge_lineique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  // Same arguments as the two explicit line loads; what changes is the result type, so a mix-up
  // between implicit and explicit forms is caught by the compiler.
  return Element::SMR_charge_lineique_I(force, pt_fonct, numArete, pa);
}

// The Suiv loads have the same parameter list as the plain line loads. The compiler cannot tell
// the two families apart here, so the name after Element:: must match the name of the member being
// defined.
Vecteur Biellette::SM_charge_lineique_Suiv_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  return Element::SM_charge_lineique_Suiv_E_t(force, pt_fonct, numArete, pa);
}

Vecteur Biellette::SM_charge_lineique_Suiv_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  return Element::SM_charge_lineique_Suiv_E_tdt(force, pt_fonct, numArete, pa);
}

Element::ResRaid Biellette::SMR_charge_lineique_Suiv_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  return Element::SMR_charge_lineique_Suiv_I(force, pt_fonct, numArete, pa);
}

// Three arguments are Courbe1D pointers: frot_fluid is first, coef_aero_n third and coef_aero_t
// last before pa. Exchanging two of them still compiles, so the order has to be checked by eye.
Vecteur Biellette::SM_charge_hydrodynamique_E_t(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n, int numFace, const double& coef_mul, Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  return Element::SM_charge_hydrodynamique_E_t(frot_fluid, poidvol, coef_aero_n, numFace, coef_mul, coef_aero_t, pa);
}

Vecteur Biellette::SM_charge_hydrodynamique_E_tdt(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n, int numFace, const double& coef_mul, Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  // poidvol and coef_mul arrive by reference and are not copied at this level; the caller's
  // variables must stay alive until the call returns.
  return Element::SM_charge_hydrodynamique_E_tdt(frot_fluid, poidvol, coef_aero_n, numFace, coef_mul, coef_aero_t, pa);
}

Element::ResRaid Biellette::SMR_charge_hydrodynamique_I(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n, int numFace, const double& coef_mul, Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  // The group of the straight linear bar ends with this load. Pressure, hydrostatic and surface
  // loads are forwarded below for the axisymmetric kinds, whose bar sweeps a surface.
  return Element::SMR_charge_hydrodynamique_I(frot_fluid, poidvol, coef_aero_n, numFace, coef_mul, coef_aero_t, pa);
}

// ---- BielletteQ

Vecteur BielletteQ::SM_charge_volumique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa, bool volume_finale)
{
  // A program may hold one definition of this member. A body for the real load can therefore enter
  // the build only when this one leaves it, otherwise the link reports a duplicate.
  return Element::SM_charge_volumique_E_t(force, pt_fonct, pa, volume_finale);
}

Vecteur BielletteQ::SM_charge_volumique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa, bool volume_finale)
{
  // volume_finale is handed on without being tested: true and false follow the same path through
  // this body.
  return Element::SM_charge_volumique_E_tdt(force, pt_fonct, pa, volume_finale);
}

Element::ResRaid BielletteQ::SMR_charge_volumique_I(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa, bool volume_finale)
{
  // The result goes back to the caller as it comes, neither scaled nor added to anything stored in
  // the element.
  return Element::SMR_charge_volumique_I(force, pt_fonct, pa, volume_finale);
}

Vecteur BielletteQ::SM_charge_lineique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  // pt_fonct is not dereferenced here, so a null and a non-null pointer are forwarded alike.
  return Element::SM_charge_lineique_E_t(force, pt_fonct, numArete, pa);
}

Vecteur BielletteQ::SM_charge_lineique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  return Element::SM_charge_lineique_E_tdt(force, pt_fonct, numArete, pa);
}

Element::ResRaid BielletteQ::SMR_charge_lineique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  // Prepare_arete, with usage 2, clears the residual and the stiffness of edge 1 and may raise
  // premSMRlin. None of that happens in this body, so the storage and the flag keep the state they
  // had.
  return Element::SMR_charge_lineique_I(force, pt_fonct, numArete, pa);
}

Vecteur BielletteQ::SM_charge_lineique_Suiv_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  // Explicit load at t: the matching flag in the shared helper is premSMlin_t, separate from the
  // one for t+dt, so that each time level declares its own metric quantities.
  return Element::SM_charge_lineique_Suiv_E_t(force, pt_fonct, numArete, pa);
}

Vecteur BielletteQ::SM_charge_lineique_Suiv_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  return Element::SM_charge_lineique_Suiv_E_tdt(force, pt_fonct, numArete, pa);
}

Element::ResRaid BielletteQ::SMR_charge_lineique_Suiv_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  return Element::SMR_charge_lineique_Suiv_I(force, pt_fonct, numArete, pa);
}

Vecteur BielletteQ::SM_charge_hydrodynamique_E_t(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n, int numFace, const double& coef_mul, Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  // numFace and coef_mul stand side by side and convert to each other silently. With face 1 and
  // factor 0.5 exchanged, the face would become 0 and the factor 1.0.
  return Element::SM_charge_hydrodynamique_E_t(frot_fluid, poidvol, coef_aero_n, numFace, coef_mul, coef_aero_t, pa);
}

Vecteur BielletteQ::SM_charge_hydrodynamique_E_tdt(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n, int numFace, const double& coef_mul, Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  return Element::SM_charge_hydrodynamique_E_tdt(frot_fluid, poidvol, coef_aero_n, numFace, coef_mul, coef_aero_t, pa);
}

Element::ResRaid BielletteQ::SMR_charge_hydrodynamique_I(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n, int numFace, const double& coef_mul, Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  // The stiffness part, if there is one, travels inside the ResRaid; no output argument is filled
  // here.
  return Element::SMR_charge_hydrodynamique_I(frot_fluid, poidvol, coef_aero_n, numFace, coef_mul, coef_aero_t, pa);
}

// ---- Biel_axi

Vecteur Biel_axi::SM_charge_volumique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa, bool volume_finale)
{
  // Naming Element directly also steps over the intermediate bases: a version of this load added
  // to BielAxiMemb would not be reached from here.
  return Element::SM_charge_volumique_E_t(force, pt_fonct, pa, volume_finale);
}

Vecteur Biel_axi::SM_charge_volumique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa, bool volume_finale)
{
  return Element::SM_charge_volumique_E_tdt(force, pt_fonct, pa, volume_finale);
}

Element::ResRaid Biel_axi::SMR_charge_volumique_I(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa, bool volume_finale)
{
  // The thickness of the element is not read on this path, so the call does not depend on whether
  // one was given.
  return Element::SMR_charge_volumique_I(force, pt_fonct, pa, volume_finale);
}

Vecteur Biel_axi::SM_charge_lineique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  return Element::SM_charge_lineique_E_t(force, pt_fonct, numArete, pa);
}

Vecteur Biel_axi::SM_charge_lineique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  // In the shared helpers, the explicit line load at t+dt declares iMtdt where the volume list
  // Explicite_tdt has no such entry, which is why line and volume loads need separate preparation.
  return Element::SM_charge_lineique_E_tdt(force, pt_fonct, numArete, pa);
}

Element::ResRaid Biel_axi::SMR_charge_lineique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  return Element::SMR_charge_lineique_I(force, pt_fonct, numArete, pa);
}

Vecteur Biel_axi::SM_charge_lineique_Suiv_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  return Element::SM_charge_lineique_Suiv_E_t(force, pt_fonct, numArete, pa);
}

Vecteur Biel_axi::SM_charge_lineique_Suiv_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  // Explicit load at t+dt: it returns a Vecteur like its counterpart at t, so the result type
  // gives no protection against confusing the two times.
  return Element::SM_charge_lineique_Suiv_E_tdt(force, pt_fonct, numArete, pa);
}

Element::ResRaid Biel_axi::SMR_charge_lineique_Suiv_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  return Element::SMR_charge_lineique_Suiv_I(force, pt_fonct, numArete, pa);
}

Vecteur Biel_axi::SM_charge_hydrodynamique_E_t(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n, int numFace, const double& coef_mul, Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  // The number passed here is a face number, while the line loads above pass an edge number. Both
  // are plain int, so nothing but the parameter name marks the difference.
  return Element::SM_charge_hydrodynamique_E_t(frot_fluid, poidvol, coef_aero_n, numFace, coef_mul, coef_aero_t, pa);
}

Vecteur Biel_axi::SM_charge_hydrodynamique_E_tdt(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n, int numFace, const double& coef_mul, Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  return Element::SM_charge_hydrodynamique_E_tdt(frot_fluid, poidvol, coef_aero_n, numFace, coef_mul, coef_aero_t, pa);
}

Element::ResRaid Biel_axi::SMR_charge_hydrodynamique_I(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n, int numFace, const double& coef_mul, Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  return Element::SMR_charge_hydrodynamique_I(frot_fluid, poidvol, coef_aero_n, numFace, coef_mul, coef_aero_t, pa);
}

Vecteur Biel_axi::SM_charge_pression_E_t(double pression, Fonction_nD* pt_fonct, int numFace, const ParaAlgoControle& pa)
{
  // Pressure comes as a scalar without a direction vector, unlike the volume, line and surface
  // loads, which pass a Coordonnee.
  return Element::SM_charge_pression_E_t(pression, pt_fonct, numFace, pa);
}

Vecteur Biel_axi::SM_charge_pression_E_tdt(double pression, Fonction_nD* pt_fonct, int numFace, const ParaAlgoControle& pa)
{
  return Element::SM_charge_pression_E_tdt(pression, pt_fonct, numFace, pa);
}

Element::ResRaid Biel_axi::SMR_charge_pression_I(double pression, Fonction_nD* pt_fonct, int numFace, const ParaAlgoControle& pa)
{
  // For surface loads, Prepare_surface uses edge num to stand for the swept surface. The face
  // number forwarded here is not checked against the edges of the element.
  return Element::SMR_charge_pression_I(pression, pt_fonct, numFace, pa);
}

Vecteur Biel_axi::SM_charge_hydrostatique_E_t(const Coordonnee& N, double poidvol, int numFace, const Coordonnee& A, const ParaAlgoControle& pa, bool sans_limitation)
{
  // N comes first and A fourth, and both are Coordonnee references: exchanging them compiles
  // without a message.
  return Element::SM_charge_hydrostatique_E_t(N, poidvol, numFace, A, pa, sans_limitation);
}

Vecteur Biel_axi::SM_charge_hydrostatique_E_tdt(const Coordonnee& N, double poidvol, int numFace, const Coordonnee& A, const ParaAlgoControle& pa, bool sans_limitation)
{
  return Element::SM_charge_hydrostatique_E_tdt(N, poidvol, numFace, A, pa, sans_limitation);
}

Element::ResRaid Biel_axi::SMR_charge_hydrostatique_I(const Coordonnee& N, double poidvol, int numFace, const Coordonnee& A, const ParaAlgoControle& pa, bool sans_limitation)
{
  // sans_limitation follows pa at the end of the list, and no Fonction_nD pointer is passed, in
  // contrast with the pressure and surface loads.
  return Element::SMR_charge_hydrostatique_I(N, poidvol, numFace, A, pa, sans_limitation);
}

Vecteur Biel_axi::SM_charge_surfacique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace, const ParaAlgoControle& pa)
{
  // The parameter types are those of the line load, with numFace in the place of numArete. A call
  // to the line version from here would therefore compile.
  return Element::SM_charge_surfacique_E_t(force, pt_fonct, numFace, pa);
}

Vecteur Biel_axi::SM_charge_surfacique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace, const ParaAlgoControle& pa)
{
  return Element::SM_charge_surfacique_E_tdt(force, pt_fonct, numFace, pa);
}

Element::ResRaid Biel_axi::SMR_charge_surfacique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace, const ParaAlgoControle& pa)
{
  // The implicit flag premSMRlin used by Prepare_surface also serves Prepare_arete, so surface and
  // line loads of a kind are not independent once they declare metric quantities. This forwarder
  // leaves it alone.
  return Element::SMR_charge_surfacique_I(force, pt_fonct, numFace, pa);
}

// ---- Biel_axiQ

Vecteur Biel_axiQ::SM_charge_volumique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa, bool volume_finale)
{
  // The quadratic axisymmetric kind has its own set of forwarders, so one of its loads can be
  // changed without touching Biel_axi.
  return Element::SM_charge_volumique_E_t(force, pt_fonct, pa, volume_finale);
}

Vecteur Biel_axiQ::SM_charge_volumique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa, bool volume_finale)
{
  return Element::SM_charge_volumique_E_tdt(force, pt_fonct, pa, volume_finale);
}

Element::ResRaid Biel_axiQ::SMR_charge_volumique_I(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa, bool volume_finale)
{
  // Element::ResRaid names the same type for the four bar kinds, which lets a caller handle their
  // implicit results in one way.
  return Element::SMR_charge_volumique_I(force, pt_fonct, pa, volume_finale);
}

Vecteur Biel_axiQ::SM_charge_lineique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  return Element::SM_charge_lineique_E_t(force, pt_fonct, numArete, pa);
}

Vecteur Biel_axiQ::SM_charge_lineique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  // force is passed on by reference with its components untouched: no change of frame and no
  // dimension test is made at this level.
  return Element::SM_charge_lineique_E_tdt(force, pt_fonct, numArete, pa);
}

Element::ResRaid Biel_axiQ::SMR_charge_lineique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  return Element::SMR_charge_lineique_I(force, pt_fonct, numArete, pa);
}

Vecteur Biel_axiQ::SM_charge_lineique_Suiv_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  // The parameters are identical to those of SM_charge_lineique_E_t; the choice between the two
  // behaviours is made by the caller through the method it calls.
  return Element::SM_charge_lineique_Suiv_E_t(force, pt_fonct, numArete, pa);
}

Vecteur Biel_axiQ::SM_charge_lineique_Suiv_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  return Element::SM_charge_lineique_Suiv_E_tdt(force, pt_fonct, numArete, pa);
}

Element::ResRaid Biel_axiQ::SMR_charge_lineique_Suiv_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numArete, const ParaAlgoControle& pa)
{
  return Element::SMR_charge_lineique_Suiv_I(force, pt_fonct, numArete, pa);
}

Vecteur Biel_axiQ::SM_charge_hydrodynamique_E_t(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n, int numFace, const double& coef_mul, Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  // The curve pointers are only handed on, so this level neither takes ownership of them nor
  // releases them.
  return Element::SM_charge_hydrodynamique_E_t(frot_fluid, poidvol, coef_aero_n, numFace, coef_mul, coef_aero_t, pa);
}

Vecteur Biel_axiQ::SM_charge_hydrodynamique_E_tdt(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n, int numFace, const double& coef_mul, Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  return Element::SM_charge_hydrodynamique_E_tdt(frot_fluid, poidvol, coef_aero_n, numFace, coef_mul, coef_aero_t, pa);
}

Element::ResRaid Biel_axiQ::SMR_charge_hydrodynamique_I(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n, int numFace, const double& coef_mul, Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  // The argument order matches the explicit hydrodynamic forms. A parameter added to one of the
  // three has to be added to the others if they are to stay interchangeable for the caller.
  return Element::SMR_charge_hydrodynamique_I(frot_fluid, poidvol, coef_aero_n, numFace, coef_mul, coef_aero_t, pa);
}

Vecteur Biel_axiQ::SM_charge_pression_E_t(double pression, Fonction_nD* pt_fonct, int numFace, const ParaAlgoControle& pa)
{
  // pression is taken by value, so the caller's variable cannot be altered through this call.
  return Element::SM_charge_pression_E_t(pression, pt_fonct, numFace, pa);
}

Vecteur Biel_axiQ::SM_charge_pression_E_tdt(double pression, Fonction_nD* pt_fonct, int numFace, const ParaAlgoControle& pa)
{
  return Element::SM_charge_pression_E_tdt(pression, pt_fonct, numFace, pa);
}

Element::ResRaid Biel_axiQ::SMR_charge_pression_I(double pression, Fonction_nD* pt_fonct, int numFace, const ParaAlgoControle& pa)
{
  // For an implicit surface load, Prepare_surface clears the stiffness of the edge besides its
  // residual; the explicit usages clear the residual alone.
  return Element::SMR_charge_pression_I(pression, pt_fonct, numFace, pa);
}

Vecteur Biel_axiQ::SM_charge_hydrostatique_E_t(const Coordonnee& N, double poidvol, int numFace, const Coordonnee& A, const ParaAlgoControle& pa, bool sans_limitation)
{
  // poidvol and numFace are neighbours of types double and int. Exchanged, a weight of 9.81 would
  // be cut to face 9 without an error.
  return Element::SM_charge_hydrostatique_E_t(N, poidvol, numFace, A, pa, sans_limitation);
}

Vecteur Biel_axiQ::SM_charge_hydrostatique_E_tdt(const Coordonnee& N, double poidvol, int numFace, const Coordonnee& A, const ParaAlgoControle& pa, bool sans_limitation)
{
  return Element::SM_charge_hydrostatique_E_tdt(N, poidvol, numFace, A, pa, sans_limitation);
}

Element::ResRaid Biel_axiQ::SMR_charge_hydrostatique_I(const Coordonnee& N, double poidvol, int numFace, const Coordonnee& A, const ParaAlgoControle& pa, bool sans_limitation)
{
  // pa is forwarded as a const reference, so the algorithm parameters cannot be changed through
  // this path.
  return Element::SMR_charge_hydrostatique_I(N, poidvol, numFace, A, pa, sans_limitation);
}

Vecteur Biel_axiQ::SM_charge_surfacique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace, const ParaAlgoControle& pa)
{
  return Element::SM_charge_surfacique_E_t(force, pt_fonct, numFace, pa);
}

Vecteur Biel_axiQ::SM_charge_surfacique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace, const ParaAlgoControle& pa)
{
  // At t+dt the shared helper relies on premSMsurf_tdt, distinct from premSMsurf_t: declaring the
  // quantities for one time does not count for the other.
  return Element::SM_charge_surfacique_E_tdt(force, pt_fonct, numFace, pa);
}

Element::ResRaid Biel_axiQ::SMR_charge_surfacique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace, const ParaAlgoControle& pa)
{
  // The return statement is the whole work of the member, so an exception raised by the Element
  // version passes through with nothing to undo here.
  return Element::SMR_charge_surfacique_I(force, pt_fonct, numFace, pa);
}
