#ifndef SEUILSHYSTERESIS_H
#define SEUILSHYSTERESIS_H

// The stress thresholds of the settings of the hysteresis laws (tolerances of the local
// solve, of the integration, of the memory): a value the block gave is a stress, as written;
// a default holds for a saturation of Q0_reference (that of the manual's templates) and
// follows the law's saturation Qzero, so that a problem and its twin in other stress units
// give the same results.

#include <cmath>

#include "frame/ConstMath.h"

namespace seuils_hysteresis {

constexpr double Q0_reference = 200.;

// The threshold valeur: as given when donne, else at the scale of Qzero (valeur itself while
// Qzero is unset or not finite).
inline double Seuil(bool donne, double valeur, double Qzero)
{
  if (donne)
    return valeur;
  const double q = std::fabs(Qzero);
  return (std::isfinite(q) && q > 0. && q < 0.5 * ConstMath::tresgrand) ? valeur * (q / Q0_reference) : valeur;
}

}  // namespace seuils_hysteresis

#endif
