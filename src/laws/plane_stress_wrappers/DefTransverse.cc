/*
 * Maps a transverse stretch ratio r to strain components, slopes and increments. Famille_de sorts
 * a deformation type into one of two families, and the functions of r then branch on that family
 * without keeping any state. At r = 1 the strains are 0 and both slopes are 1 in either family.
 */
#include "laws/plane_stress_wrappers/DefTransverse.h"

#include <cmath>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/VariablesTemps.h"

bool DefTransverse::Prise_en_compte(Enum_type_deformation type)
{
  // Must list the same types as Famille_de, which stops the run on the others.
  switch (type)
  {
    case DEFORMATION_STANDART: case DEFORMATION_POUTRE_PLAQUE_STANDART: case DEFORMATION_LOGARITHMIQUE:
    case DEF_CUMUL_CORROTATIONNEL: case DEFORMATION_CUMU_LOGARITHMIQUE:
      return true;
    default:
      return false;
  }
}

DefTransverse::Famille DefTransverse::Famille_de(Enum_type_deformation type, const char* suite)
{
  switch (type)
  {
    case DEFORMATION_STANDART: case DEFORMATION_POUTRE_PLAQUE_STANDART:
      return ALMANSI;
    case DEFORMATION_LOGARITHMIQUE: case DEF_CUMUL_CORROTATIONNEL: case DEFORMATION_CUMU_LOGARITHMIQUE:
      return LOGARITHMIQUE;
    default:
      std::cout << "\nErreur : type de deformation qui n'est pas actuellement pris en compte, type= "
                << Nom_type_deformation(type) << suite;
      Sortie(1);
  }
}

double DefTransverse::Composante(Famille f, double r)
{
  return (f == ALMANSI) ? 0.5 * (r * r - 1.) : r * r * std::log(r);
}

double DefTransverse::Derivee(Famille f, double r)
{
  return (f == ALMANSI) ? r : r * (1. + 2. * std::log(r));
}

double DefTransverse::Pente_newton(Famille f, double r)
{
  return (f == ALMANSI) ? r : r / (1. - 2. * std::log(r));
}

// The logarithmic increment is not a difference of Composante: from r_t = 1 to r = 1.1 it is
// 0.105, while the component changes by about 0.115.
double DefTransverse::Increment(Famille f, double r, double r_t)
{
  // Almansi: the difference of the components, the same value
  return (f == ALMANSI) ? Composante(f, r) - Composante(f, r_t) : 0.5 * (r * r - r_t * r_t);
}

double DefTransverse::Def_sortie(Famille f, double r)
{
  // Without this, a zero ratio would give an infinite strain; 1 gives zero strain.
  if (r == 0.)
    r = 1.;
  return (f == ALMANSI) ? 0.5 * (1. - 1. / (r * r)) : std::log(r);
}

double DefTransverse::Eps_BH(Famille f, double r)
{
  return (f == ALMANSI) ? 0.5 * (r * r - 1.) : std::log(r);
}

double DefTransverse::Inverse_pas_de_temps(const char* suite)
{
  const VariablesTemps* temps = ParaGlob::Variables_de_temps();
  // Without time variables dt is 0 and the large value is returned. A negative dt is only
  // reported, and its inverse stays negative.
  const double dt = (temps != nullptr) ? temps->IncreTempsCourant() : 0.;
  if (dt < 0.)
    std::cout << "\n le pas de temps est négatif !! " << suite;
  if (std::fabs(dt) >= ConstMath::trespetit)
    return 1. / dt;
  return ConstMath::tresgrand;
}
