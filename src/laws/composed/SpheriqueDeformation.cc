#include "laws/composed/SpheriqueDeformation.h"

#include <cmath>
#include <cstdlib>

#include "kinematics/MesureHorsPlan.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

// The mixed component across the plane of the covariant one c of a stretch l (unit at 0):
// Almansi c = 1/2 (l^2 - 1) gives c / l^2; logarithmic c = l^2 ln l gives ln l.
double Mixte_hors_plan(double c, Enum_type_deformation type)
{
  MesureHorsPlan::Mesure m = MesureHorsPlan::ALMANSI;
  if (!MesureHorsPlan::De(type, m) || m != MesureHorsPlan::LOGARITHMIQUE) return c / (1. + 2. * c);
  // l^2 ln l = c by Newton from l = 1 (an increasing function for l > exp(-1/2))
  double l = 1.;
  for (int k = 0; k < 60; ++k)
  {
    const double f = l * l * std::log(l) - c;
    const double df = l * (1. + 2. * std::log(l));
    if (df <= 0.) break;
    const double dl = f / df;
    l -= dl;
    if (std::fabs(dl) <= 1e-16 * l) break;
  }
  return std::log(l);
}

}  // namespace

double SpheriqueDeformation::Valeur(const TenseurBB& epsBB, const TenseurHH& gijHH_tdt, double e33,
                                    Enum_type_deformation type)
{
  const int d = std::abs(epsBB.Dimension());
  const int dg = std::abs(gijHH_tdt.Dimension());
  if (dg > d || (dg != d && d != 3)) return 0.;
  double tr = 0.;
  for (int i = 1; i <= dg; ++i)
    for (int j = 1; j <= dg; ++j) tr += gijHH_tdt(i, j) * epsBB(j, i);
  if (d == 2)
    tr += e33;
  for (int k = dg + 1; k <= d; ++k) tr += Mixte_hors_plan(epsBB(k, k), type);
  return tr / 3.;
}

double SpheriqueDeformation::E33(const Loi_comp_abstraite& loi, const Loi_comp_abstraite::SaveResul* s,
                                 Enum_type_deformation type)
{
  double e33 = 0.;
  if (s == nullptr || !loi.Deformation_hors_plan(s, e33)) return 0.;
  MesureHorsPlan::Mesure de = MesureHorsPlan::ALMANSI, vers = MesureHorsPlan::ALMANSI;
  if (MesureHorsPlan::De(loi.Mesure_hors_plan(), de) && MesureHorsPlan::De(type, vers))
    e33 = MesureHorsPlan::Convertit(e33, de, vers);
  return std::isfinite(e33) ? e33 : 0.;
}

const TenseurHH* SpheriqueDeformation::Metrique_tdt(const Met_abstraite::Impli* ex_impli,
                                                    const Met_abstraite::Expli_t_tdt* ex_expli_tdt,
                                                    const Met_abstraite::Umat_cont* ex_umat)
{
  if (ex_impli != nullptr) return ex_impli->gijHH_tdt;
  if (ex_expli_tdt != nullptr) return ex_expli_tdt->gijHH_tdt;
  if (ex_umat != nullptr) return ex_umat->gijHH_tdt;
  return nullptr;
}
