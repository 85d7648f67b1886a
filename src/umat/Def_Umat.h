#ifndef DEF_UMAT_H
#define DEF_UMAT_H

// Strain object of the UMAT point kinds: the strains come with the UMAT record; this
// forwards the metric requests to the kind's Met_ElemPoint and computes the equivalent
// strains of the point.

#include "kinematics/Deformation.h"

class UmatAbaqus;

class Def_Umat : public Deformation
{
 public:
  // Forbidden: stops the run.
  Def_Umat();
  // met must be a Met_ElemPoint.
  Def_Umat(Met_abstraite& met, Tableau<Noeud*>& tabNoeud, const Tableau<Mat_pleine>& tabDphi,
           const Tableau<Vecteur>& tabPhi, Enum_type_deformation type);
  Def_Umat(const Def_Umat& a) = default;
  Deformation* Nevez_deformation(Tableau<Noeud*>& tabN) const override;
  Def_Umat& operator=(const Deformation& a) override
  {
    Deformation::operator=(a);
    return *this;
  }

  // The metric takes the record's bases.
  void Mise_a_jourUmat(const UmatAbaqus& umat);
  // The metric quantities of the point; the record returned points into the metric.
  const Met_abstraite::Umat_cont& Cal_defUmat(bool premier_calcul);
  // Equivalent strains of the point (cumulated, current, largest, increment) from the
  // strains the record delivered, and the saved data of the point updated.
  void CalDefEqui(const Tableau<double>& def_equi_t, TenseurBB& epsBB_tdt, Tableau<double>& def_equi,
                  TenseurBB& DepsBB, TenseurBB& delta_epsBB, const Met_abstraite::Umat_cont& ex,
                  bool premier_calcul);
};

#endif
