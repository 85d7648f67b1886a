#ifndef DEFORMATIONP2D_H
#define DEFORMATIONP2D_H

// Strain object of the plane beam: a DeformationPP that also holds, for each mid-line
// point, the second derivatives of the mid-line shape functions, and hands those of the
// selected mid-line point to its metric, a Met_Pout2D, for the curvature.

#include "kinematics/DeformationPP.h"

class Met_Pout2D;

class DeformationP2D : public DeformationPP
{
 public:
  // As DeformationPP, with tabD2phi (one vector per mid-line point, not owned). A metric
  // that is not a Met_Pout2D stops.
  DeformationP2D(Met_abstraite& met, Tableau<Noeud*>& tabnoeud, const Tableau<Mat_pleine>& tabDphiH,
                 const Tableau<Vecteur>& tabPhiH, const Tableau<Mat_pleine>& tabDphi,
                 const Tableau<Vecteur>& tabPhi, const Tableau<Vecteur>& tabD2phi);
  // Tables shared with a.
  DeformationP2D(const DeformationP2D& a);
  ~DeformationP2D() override = default;

  // Refused: stop.
  Deformation& operator=(const Deformation& def);
  DeformationPP& operator=(const DeformationPP& def) override;
  // Takes a's tables, binding and point.
  DeformationP2D& operator=(const DeformationP2D& a);
  DeformationP2D* Nevez_deformation(Tableau<Noeud*>& tab) const override;

  const Tableau<Vecteur>& TabD2phi() const { return *tabD2phi; }
  // Selects the point and hands the metric the second derivatives of surface point numSurf.
  void ChangeNumIntegSH(int numSurf, int numEp) override;
  // Every selection (walk included) hands the second derivatives over.
  void AppliquePtInteg() override;

 private:
  const Tableau<Vecteur>* tabD2phi;  // second derivatives per mid-line point (not owned)
  Met_Pout2D* metPout2D;             // the metric (not owned)
};

#endif
