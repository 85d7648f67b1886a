#ifndef ELASTIQUEESSAI_H
#define ELASTIQUEESSAI_H

// What the elastic law tests share: the moduli and energy a computation reports, the time
// increment of the calculation, the suffixes of the three cases, an empty strain object,
// the Hooke constants, the bases of a skew finite deformation and their comparison.

#include <string>

#include <gtest/gtest.h>

#include "PointMetriqueEssai.h"
#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "control/ParaAlgoControle.h"
#include "points/EnergieMeca.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "kinematics/Met_abstraite.h"
#include "nodes/Noeud.h"

namespace {

// The moduli and the energy of one computation of a law.
struct Resultats
{
  double K = 0., G = 0.;
  EnergieMeca energ;
};

// The time increment of the calculation, restored on leaving.
struct Temps
{
  explicit Temps(double dt) { pa.Modif_temps(0., dt); }
  ~Temps() { pa.Modif_temps(0., 0.); }
  ParaAlgoControle pa;
};

// The keyword of each case (complete, deviatoric only, spherical only) of a block.
const char* const suffixe_cas[] = {"", " seule_deviatorique", " seule_spherique"};

// A strain object of a two-node element the equivalent moduli are handed (the laws read
// nothing of it).
class DefVide : public Deformation
{
 public:
  DefVide() : Deformation(met_, noeuds_, dphi_, phi_, DEFORMATION_STANDART) {}

 private:
  static inline Met_abstraite met_;
  static inline Tableau<Noeud*> noeuds_;
  static inline Tableau<Mat_pleine> dphi_;
  static inline Tableau<Vecteur> phi_{1, Vecteur(2)};
};

// The constants of the Hooke laws.
const double E0 = 200000., NU0 = 0.3;

const kvtest::Mat3 I3 = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// A skew initial base and a finite, non-homogeneous deformation of it.
const kvtest::Mat3 G_INIT = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
const kvtest::Mat3 G_DEF = {{{1.05, 0.12, 0.03}, {0.17, 0.93, 0.08}, {0.02, -0.14, 1.02}}};

inline void ExpectProche(const kvtest::Mat3& a, const kvtest::Mat3& b, double tol, const std::string& quoi)
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(a[i][j], b[i][j], tol) << quoi << " (" << i + 1 << "," << j + 1 << ")";
}

}  // namespace

#endif
