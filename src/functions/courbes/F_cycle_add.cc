/*
 * Supplies Courbe_cyclique with the factors fa and fl of a cycle whose scale grows by a constant
 * step; the constructors pass on the kind and its labels and bind the base curve.
 */
#include "functions/courbes/F_cycle_add.h"

#include "frame/Verif.h"

F_cycle_add::F_cycle_add(std::string nom) : Courbe_cyclique(std::move(nom), F_CYCLE_ADD, "F_cycle_add", "F_CYCLE_ADD", "fois n") {}

F_cycle_add::F_cycle_add(Courbe1D* f, std::string nom) : F_cycle_add(std::move(nom)) { DefCourbesMembres(f); }

F_cycle_add::F_cycle_add(const F_cycle_add& Co) : Courbe_cyclique(Co) {}

namespace {
const F_cycle_add& VerifCycleAdd(const Courbe1D& Co)
{
  KV_VERIF(Co.Type_courbe() == F_CYCLE_ADD,
           "\n erreur dans le constructeur de copie pour une courbe F_CYCLE_ADD "
           << " à partir d'une instance générale " << "\n F_cycle_add::F_cycle_add(const Courbe1D& Co) ");
  return static_cast<const F_cycle_add&>(Co);
}
}  // namespace

F_cycle_add::F_cycle_add(const Courbe1D& Co) : F_cycle_add(VerifCycleAdd(Co)) {}

F_cycle_add::~F_cycle_add() = default;

void F_cycle_add::Facteurs(int n, double& fa, double& fl) const
{
  // Converted first, so that n * (n + 1) cannot overflow an int.
  const double dn = n;
  fa = (dn + 1.) * amplification;
  // Sum of the fa of cycles 0 to n-1: amplification 2 and n = 3 give 2 + 4 + 6 = 12, while fa is
  // 8.
  fl = dn * (dn + 1.) / 2. * amplification;
}
