#ifndef DEFORMATIONVIDE_H
#define DEFORMATIONVIDE_H

// A strain object for the calls that take one and do not use it (the equivalent moduli of
// the laws).

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"

namespace kvtest {

class DeformationVide : public Deformation
{
 public:
  DeformationVide() : Deformation(met_, noeuds_, dphi_, phi_, DEFORMATION_STANDART) {}

 private:
  static inline Met_abstraite met_;
  static inline Tableau<Noeud*> noeuds_;
  static inline Tableau<Mat_pleine> dphi_;
  static inline Tableau<Vecteur> phi_{1, Vecteur(8)};
};

}  // namespace kvtest

#endif
