/*
 * Supplies Courbe_cyclique with the factors fa and fl of a cycle whose scale is multiplied by
 * amplification from one cycle to the next.
 */
#include "functions/courbes/F_cyclique.h"

#include <cmath>

#include "frame/ConstMath.h"
#include "frame/Verif.h"
#include "geometry/Sqr.h"

F_cyclique::F_cyclique(std::string nom) : Courbe_cyclique(std::move(nom), F_CYCLIQUE, "F_cyclique", "F_CYCLIQUE", "puissance n") {}

F_cyclique::F_cyclique(Courbe1D* f, std::string nom) : F_cyclique(std::move(nom)) { DefCourbesMembres(f); }

F_cyclique::F_cyclique(const F_cyclique& Co) : Courbe_cyclique(Co) {}

namespace {
const F_cyclique& VerifCycle(const Courbe1D& Co)
{
  KV_VERIF(Co.Type_courbe() == F_CYCLIQUE,
           "\n erreur dans le constructeur de copie pour une courbe F_CYCLIQUE "
           << " à partir d'une instance générale " << "\n F_cyclique::F_cyclique(const Courbe1D& Co) ");
  return static_cast<const F_cyclique&>(Co);
}
}  // namespace

F_cyclique::F_cyclique(const Courbe1D& Co) : F_cyclique(VerifCycle(Co)) {}

F_cyclique::~F_cyclique() = default;

void F_cyclique::Facteurs(int n, double& fa, double& fl) const
{
  fa = (n <= 0) ? 1. : PUISSN(amplification, n);
  // Closed form of the sum of the fa of cycles 0 to n-1: amplification 2 and n = 3 give (8 - 1) /
  // 1 = 7 = 1 + 2 + 4. Near amplification 1 the quotient tends to 0/0, so its limit n is used.
  fl = (std::fabs(amplification - 1.) > ConstMath::unpeupetit) ? (fa - 1.) / (amplification - 1.)
                                                                : static_cast<double>(n);
}
