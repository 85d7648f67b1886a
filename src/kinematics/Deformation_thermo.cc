// Thermal part of the strain, its increment and its rate, and the mechanical remainder.

#include <cmath>
#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/VariablesTemps.h"
#include "kinematics/Deformation.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurBB.h"

// Splits strain, strain increment and strain rate into a thermal part, a scalar expansion times
// the metric, and a mechanical remainder. The metric comes from the first non-null record among
// ex_impli, ex_expli_tdt and ex_umat, the last one supplying gijBB_t rather than gijBB_tdt. With
// alpha = 1e-5 and a rise from 20 to 120, the thermal strain is 1e-3 times the metric.
void Deformation::DeformationThermoMecanique(
    const double& temperature_0, const double& alpha, const TenseurBB& epsBB_totale,
    TenseurBB& epsBB_therm, const double& temperature, TenseurBB& epsBB_meca,
    const TenseurBB& delta_epsBB_totale, TenseurBB& delta_epsBB_therm, TenseurBB& delta_epsBB_meca,
    const double& temperature_t, TenseurBB& DepsBB_totale, TenseurBB& DepsBB_therm,
    TenseurBB& DepsBB_meca, const Met_abstraite::Impli* ex_impli,
    const Met_abstraite::Expli_t_tdt* ex_expli_tdt, const Met_abstraite::Umat_cont* ex_umat, bool avec_T_t,
    bool cal_meca)
{
  const TenseurBB* g = nullptr;
  if (ex_impli != nullptr) g = ex_impli->gijBB_tdt;
  else if (ex_expli_tdt != nullptr) g = ex_expli_tdt->gijBB_tdt;
  else if (ex_umat != nullptr) g = ex_umat->gijBB_t;
  // Also catches a record that is present but carries a null metric.
  if (g == nullptr)
  {
    std::cout << "\n erreur, aucune metrique pour la deformation thermique "
              << "\n Deformation::DeformationThermoMecanique(...";
    Sortie(1);
  }
  const TenseurBB& gijBB = *g;
  const double a = alpha * (temperature - temperature_0);
  epsBB_therm = a * gijBB;
  const VariablesTemps* temps = ParaGlob::Variables_de_temps();
  if (avec_T_t)
  {
    const double b = alpha * (temperature - temperature_t);
    delta_epsBB_therm = b * gijBB;
    const double deltat = (temps != nullptr) ? temps->IncreTempsCourant() : 0.;
    // A step too small to divide by, or no time data, gives the factor tresgrand instead of an
    // infinity.
    const double r = (std::fabs(deltat) >= ConstMath::trespetit) ? 1. / deltat : ConstMath::tresgrand;
    DepsBB_therm = (b * r) * gijBB;
  }
  else
  {
    // Without the temperature at t, the increment counts from temperature_0 and the rate is
    // averaged over the whole current time.
    delta_epsBB_therm = a * gijBB;
    const double t = (temps != nullptr) ? temps->TempsCourant() : 0.;
    const double s = (std::fabs(t) >= ConstMath::trespetit) ? 1. / t : ConstMath::tresgrand;
    DepsBB_therm = (a * s) * gijBB;
  }
  // Needs the thermal parts assigned above; when false, the mechanical outputs are left untouched.
  if (cal_meca)
  {
    epsBB_meca = epsBB_totale - epsBB_therm;
    delta_epsBB_meca = delta_epsBB_totale - delta_epsBB_therm;
    DepsBB_meca = DepsBB_totale - DepsBB_therm;
  }
}
