#ifndef SPHERIQUEDEFORMATION_H
#define SPHERIQUEDEFORMATION_H

// Spherique_eps as a composed law reads it at a point for a proportion or a weight: tr A / 3
// of the point's strain mixed with the metric at t+dt, a plane tensor completed by the
// strain across the plane that the law solves (in the element's measure), the value the
// point writes under that name.

#include "enums/Enum_type_deformation.h"
#include "kinematics/Met_abstraite.h"
#include "laws/framework/Loi_comp_abstraite.h"

class TenseurBB;
class TenseurHH;

class SpheriqueDeformation
{
 public:
  // tr(g^ij eps_ij + e33) / 3; e33 is added to a plane tensor only. A 3D strain with a metric
  // of fewer directions (the point a plane-stress wrapper hands its 3D law) has its other
  // diagonal components mixed by the metric of their own stretches, in the measure of type.
  static double Valeur(const TenseurBB& epsBB, const TenseurHH& gijHH_tdt, double e33,
                       Enum_type_deformation type);
  // The strain across the plane of the law's record s in the measure of type; 0 when the
  // law solves none.
  static double E33(const Loi_comp_abstraite& loi, const Loi_comp_abstraite::SaveResul* s,
                    Enum_type_deformation type);
  // The metric g^ij at t+dt of whichever record is given; null without one.
  static const TenseurHH* Metrique_tdt(const Met_abstraite::Impli* ex_impli,
                                       const Met_abstraite::Expli_t_tdt* ex_expli_tdt,
                                       const Met_abstraite::Umat_cont* ex_umat);
};

#endif
