#ifndef BIELDROITEMEMB_H
#define BIELDROITEMEMB_H

// What the 2-node and 3-node straight bars share: the section accessors and the external
// loads. The bar is its own edge 1.

#include "elements/bars/BielMemb.h"

class Courbe1D;
class Fonction_nD;

class BielDroiteMemb : public BielMemb
{
 public:
  using BielMemb::BielMemb;

  // Section at TEMPS_0, TEMPS_t, TEMPS_tdt (0 for another time).
  double S(Enum_dure temps) const { return Scalaire(temps); }
  double Section(Enum_dure temps, const Coordonnee&) override { return S(temps); }
  double SectionMoyenne(Enum_dure temps) override { return S(temps); }
  // Update of the section and of the points' volumes (see BielMemb::Cal_scalaire_et_vol_pti).
  double CalSectionMoyenne_et_vol_pti(bool atdt) { return Cal_scalaire_et_vol_pti(atdt); }

  // ---- external loads (bodies in BielDroiteMemb_charges.cc); the results live in the kind's
  // shared storage or are returned by value
  const Vecteur& SM_charge_volumique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa,
                                         bool volume_finale) override;
  const Vecteur& SM_charge_volumique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa,
                                           bool volume_finale) override;
  ResRaid SMR_charge_volumique_I(const Coordonnee& force, Fonction_nD* pt_fonct, const ParaAlgoControle& pa,
                                 bool volume_finale) override;
  const Vecteur& SM_charge_hydrodynamique_E_t(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                              int numFace, const double& coef_mul, Courbe1D* coef_aero_t,
                                              const ParaAlgoControle& pa) override;
  const Vecteur& SM_charge_hydrodynamique_E_tdt(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                                int numFace, const double& coef_mul, Courbe1D* coef_aero_t,
                                                const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_hydrodynamique_I(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                      int numFace, const double& coef_mul, Courbe1D* coef_aero_t,
                                      const ParaAlgoControle& pa) override;

 private:
  // The 3-node bar declares the metric quantities of its volume loads only when its
  // residual or implicit step has not declared them already, the explicit ones at t+dt; the
  // 2-node bar declares them at its first load, the implicit ones at t+dt.
  bool Volume_apres_residu() const { return nombre->nbNoeud == 3; }
  // Explicit load routines (bodies in BielDroiteMemb_charges.cc): atdt is the time level of the
  // call; each returns a new vector.
  const Vecteur& SM_charge_volumique_E(const Coordonnee& force, Fonction_nD* pt_fonct, bool atdt,
                                       const ParaAlgoControle& pa, bool volume_finale);
  const Vecteur& SM_charge_hydrodynamique_E(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                            int numFace, const double& coef_mul, Courbe1D* coef_aero_t, bool atdt,
                                            const ParaAlgoControle& pa);

};

#endif
