#ifndef BIELAXIMEMB_H
#define BIELAXIMEMB_H

// What the 2-node and 3-node axisymmetric bars share: the thickness accessors and the
// external loads. The bar is its own edge 1, which stands for the surface it sweeps about
// the axis (its metric puts 2 pi r into the Jacobian).

#include "elements/bars/BielMemb.h"

class Courbe1D;
class Fonction_nD;

class BielAxiMemb : public BielMemb
{
 public:
  using BielMemb::BielMemb;

  // Thickness at TEMPS_0, TEMPS_t, TEMPS_tdt (0 for another time).
  double H(Enum_dure temps) const { return Scalaire(temps); }
  double Epaisseurs(Enum_dure temps, const Coordonnee&) override { return H(temps); }
  double EpaisseurMoyenne(Enum_dure temps) override { return H(temps); }
  // Update of the thickness and of the points' volumes (see BielMemb::Cal_scalaire_et_vol_pti).
  double CalEpaisseurMoyenne_et_vol_pti(bool atdt) { return Cal_scalaire_et_vol_pti(atdt); }

  // ---- external loads (bodies in BielAxiMemb_charges.cc); the results live in the kind's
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
  // ---- loads on the swept surface (bodies in BielAxiMemb_charges.cc)
  const Vecteur& SM_charge_pression_E_t(double pression, Fonction_nD* pt_fonct, int numFace,
                                        const ParaAlgoControle& pa) override;
  const Vecteur& SM_charge_pression_E_tdt(double pression, Fonction_nD* pt_fonct, int numFace,
                                          const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_pression_I(double pression, Fonction_nD* pt_fonct, int numFace,
                                const ParaAlgoControle& pa) override;
  const Vecteur& SM_charge_hydrostatique_E_t(const Coordonnee& N, double poidvol, int numFace, const Coordonnee& A,
                                             const ParaAlgoControle& pa, bool sans_limitation) override;
  const Vecteur& SM_charge_hydrostatique_E_tdt(const Coordonnee& N, double poidvol, int numFace, const Coordonnee& A,
                                               const ParaAlgoControle& pa, bool sans_limitation) override;
  ResRaid SMR_charge_hydrostatique_I(const Coordonnee& N, double poidvol, int numFace, const Coordonnee& A,
                                     const ParaAlgoControle& pa, bool sans_limitation) override;
  const Vecteur& SM_charge_surfacique_E_t(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                          const ParaAlgoControle& pa) override;
  const Vecteur& SM_charge_surfacique_E_tdt(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                            const ParaAlgoControle& pa) override;
  ResRaid SMR_charge_surfacique_I(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace,
                                  const ParaAlgoControle& pa) override;

 protected:
  bool Variation_scalaire() const override { return true; }

 private:
  // The 2-node bar computes its explicit pressure on its own metric, the 3-node one on the
  // edge's.
  bool Pression_sur_metrique_element() const { return nombre->nbNoeud == 2; }
  // Explicit load routines (bodies in BielAxiMemb_charges.cc): atdt is the time level of the
  // call; each returns a new vector.
  const Vecteur& SM_charge_volumique_E(const Coordonnee& force, Fonction_nD* pt_fonct, bool atdt,
                                       const ParaAlgoControle& pa, bool volume_finale);
  const Vecteur& SM_charge_hydrodynamique_E(Courbe1D* frot_fluid, const double& poidvol, Courbe1D* coef_aero_n,
                                            int numFace, const double& coef_mul, Courbe1D* coef_aero_t, bool atdt,
                                            const ParaAlgoControle& pa);
  const Vecteur& SM_charge_pression_E(double pression, Fonction_nD* pt_fonct, int numFace, bool atdt,
                                      const ParaAlgoControle& pa);
  const Vecteur& SM_charge_hydrostatique_E(const Coordonnee& N, const double& poidvol, int numFace, const Coordonnee& A,
                                           bool atdt, const ParaAlgoControle& pa, bool sans_limitation);
  const Vecteur& SM_charge_surfacique_E(const Coordonnee& force, Fonction_nD* pt_fonct, int numFace, bool atdt,
                                        const ParaAlgoControle& pa);

};

#endif
