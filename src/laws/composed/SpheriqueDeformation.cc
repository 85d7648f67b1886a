#include "laws/composed/SpheriqueDeformation.h"

#include <cmath>
#include <cstdlib>

#include "kinematics/MesureHorsPlan.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

double SpheriqueDeformation::Valeur(const TenseurBB& epsBB, const TenseurHH& gijHH_tdt, double e33)
{
  const int d = std::abs(epsBB.Dimension());
  if (std::abs(gijHH_tdt.Dimension()) != d) return 0.;
  double tr = 0.;
  for (int i = 1; i <= d; ++i)
    for (int j = 1; j <= d; ++j) tr += gijHH_tdt(i, j) * epsBB(j, i);
  if (d == 2) tr += e33;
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
