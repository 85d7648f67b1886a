#ifndef MESUREHORSPLAN_H
#define MESUREHORSPLAN_H

// The strain across the plane of a plane point, one stretch l = h/h0 through the thickness,
// in the three measures the output offers: Almansi 1/2 (1 - 1/l^2), Green-Lagrange
// 1/2 (l^2 - 1), logarithmic ln l. A strain of one measure is carried to another through
// l^2, in closed forms that keep their digits at small strains.

#include "enums/Enum_type_deformation.h"

class MesureHorsPlan
{
 public:
  enum Mesure
  {
    ALMANSI,
    GREEN_LAGRANGE,
    LOGARITHMIQUE
  };

  // The measure of the strain a law or an element of measure type computes: Almansi for the
  // standard measures, logarithmic for the logarithmic and cumulated ones; false for any other.
  static bool De(Enum_type_deformation type, Mesure& m);
  // The strain of measure vers of the stretch whose strain of measure de is e (e itself when
  // de is vers). A stretch that no finite ratio gives (Almansi 1/2 or more, Green-Lagrange
  // -1/2 or less) gives an infinite or NaN value.
  static double Convertit(double e, Mesure de, Mesure vers);
};

#endif
