/*
 * Chooses the strain measure for a deformation type and carries a through-thickness strain between
 * measures by way of l^2.
 */
#include "kinematics/MesureHorsPlan.h"

#include <cmath>

bool MesureHorsPlan::De(Enum_type_deformation type, Mesure& m)
{
  // m is written only when the result is true.
  switch (type)
  {
    case DEFORMATION_STANDART: case DEFORMATION_POUTRE_PLAQUE_STANDART:
      m = ALMANSI;
      return true;
    case DEFORMATION_LOGARITHMIQUE: case DEF_CUMUL_CORROTATIONNEL: case DEFORMATION_CUMU_LOGARITHMIQUE:
      m = LOGARITHMIQUE;
      return true;
    default:
      return false;
  }
}

double MesureHorsPlan::Convertit(double e, Mesure de, Mesure vers)
{
  if (de == vers) return e;
  switch (de)
  {
    case ALMANSI:  // l^2 = 1 / (1 - 2 e)
      // Example: e = 0.25 gives l^2 = 2, hence Green-Lagrange 0.25 / 0.5 = 0.5 and logarithmic 0.5
      // ln 2 = 0.347.
      return (vers == GREEN_LAGRANGE) ? e / (1. - 2. * e) : -0.5 * std::log1p(-2. * e);
    case GREEN_LAGRANGE:  // l^2 = 1 + 2 e
      return (vers == ALMANSI) ? e / (1. + 2. * e) : 0.5 * std::log1p(2. * e);
    case LOGARITHMIQUE:  // l^2 = exp(2 e)
    default:
      return (vers == ALMANSI) ? -0.5 * std::expm1(-2. * e) : 0.5 * std::expm1(2. * e);
  }
}
