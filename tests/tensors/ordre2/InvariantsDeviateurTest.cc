// Spherical part and deviator invariants of the 3D state of a tensor: a plane tensor with its
// component across the plane is the 3D tensor of the same blocks, a one-component tensor is
// (a, 0, 0); closed forms of the usual states.

#include <gtest/gtest.h>

#include <cmath>

#include "tensors/ordre2/InvariantsDeviateur.h"
#include "tensors/ordre2/Tenseur1HB.h"
#include "tensors/ordre2/Tenseur2HB.h"
#include "tensors/ordre2/Tenseur3HB.h"

namespace invariants_deviateur {

struct Attendu
{
  const char* nom;
  InvariantsDeviateur inv;
  double spherique, q, cos3phi;
};

TEST(InvariantsDeviateur, FormesClosesDesEtats)
{
  const double r23 = std::sqrt(2. / 3.);
  // stored 11, 22, 21, 12 in 2D; 11, 12, 13, 21, 22, 23, 31, 32, 33 in 3D
  const Attendu cas[] = {
      {"traction 3D", Invariants_deviateur(Tenseur3HB(1., 0., 0., 0., 0., 0., 0., 0., 0.)), 1. / 3., r23, 1.},
      {"traction plane, a33 nul", Invariants_deviateur(Tenseur2HB(1., 0., 0., 0.), 0.), 1. / 3., r23, 1.},
      {"traction de barre", Invariants_deviateur(Tenseur1HB(1.)), 1. / 3., r23, 1.},
      {"compression plane", Invariants_deviateur(Tenseur2HB(-1., 0., 0., 0.), 0.), -1. / 3., r23, -1.},
      // the third principal value alone: the plane tensor is nil
      {"traction a travers le plan", Invariants_deviateur(Tenseur2HB(0., 0., 0., 0.), 1.), 1. / 3., r23, 1.},
      {"cisaillement plan", Invariants_deviateur(Tenseur2HB(1., -1., 0., 0.), 0.), 0., std::sqrt(2.), 0.},
      // equibiaxial in the plane and nil across it: the deviator of a compression along 3
      {"equibiaxial plan", Invariants_deviateur(Tenseur2HB(1., 1., 0., 0.), 0.), 2. / 3., r23, -1.},
      {"spherique plan", Invariants_deviateur(Tenseur2HB(2., 2., 0., 0.), 2.), 2., 0., 0.},
      // a 3D tensor has no component to complete
      {"3D, a33 sans effet", Invariants_deviateur(Tenseur3HB(1., 0., 0., 0., 0., 0., 0., 0., 0.), 5.), 1. / 3., r23,
       1.},
      // a small tensor has the phase of its shape, whatever its size
      {"traction infime", Invariants_deviateur(Tenseur3HB(1e-9, 0., 0., 0., 0., 0., 0., 0., 0.)), 1e-9 / 3.,
       r23 * 1e-9, 1.},
      // a deviator at the rounding of the spherical part has no direction
      {"spherique et arrondi", Invariants_deviateur(Tenseur3HB(1. + 4e-16, 0., 0., 0., 1., 0., 0., 0., 1.)),
       (3. + 4e-16) / 3., r23 * 4e-16, 0.},
  };
  for (const Attendu& c : cas)
  {
    EXPECT_NEAR(c.inv.spherique, c.spherique, 1e-15) << c.nom;
    EXPECT_NEAR(c.inv.q, c.q, 1e-15 * (1. + std::fabs(c.spherique))) << c.nom;
    EXPECT_NEAR(c.inv.cos3phi, c.cos3phi, 1e-14) << c.nom;
  }
}

// The same state in other units (a stress in Pa, MPa, GPa; a strain and its thousandth) has the
// same phase: cos 3phi does not depend on the scale of the tensor, its threshold being relative
// to the tensor's norm. Each state scaled by powers of 10 that are not powers of 2 (the
// components round differently) gives cos 3phi to the rounding amplified by |A| / q.
TEST(InvariantsDeviateur, Cos3phiIndependantDeLEchelle)
{
  struct Etat { const char* nom; double a[9]; double a33; int dim; };
  const Etat etats[] = {
      {"traction et cisaillement 3D", {120., 30., -10., 30., -40., 5., -10., 5., 15.}, 0., 3},
      {"traction plane", {2.5, 0., 0., 0.}, 0., 2},
      {"contraintes planes cisaillees", {1., -0.4, 0.2, 0.1}, 0., 2},
      {"deformations planes", {3., -1., 0.5, 0.5}, 0.6, 2},
      {"pression et deviateur faible", {-100.001, 0., 0., 0., -100., 0.0005, 0., 0.0005, -99.9995}, 0., 3},
      {"barre", {7.}, 0., 1},
  };
  // down to where the cubes of the components underflow, up to where they overflow
  const double echelles[] = {1., 1e-6, 1e-9, 1e-12, 1e3, 1e6, 1e-110, 1e-150, 1e105, 1e150};
  auto invariants = [](const Etat& e, double f) {
    if (e.dim == 3)
      return Invariants_deviateur(Tenseur3HB(f * e.a[0], f * e.a[1], f * e.a[2], f * e.a[3], f * e.a[4], f * e.a[5],
                                             f * e.a[6], f * e.a[7], f * e.a[8]));
    if (e.dim == 2)
      return Invariants_deviateur(Tenseur2HB(f * e.a[0], f * e.a[1], f * e.a[2], f * e.a[3]), f * e.a33);
    return Invariants_deviateur(Tenseur1HB(f * e.a[0]));
  };
  for (const Etat& e : etats)
  {
    const InvariantsDeviateur ref = invariants(e, 1.);
    const double norme = std::sqrt(ref.q * ref.q + 3. * ref.spherique * ref.spherique);
    EXPECT_GT(std::fabs(ref.cos3phi), 1e-3) << e.nom;
    for (double f : echelles)
    {
      const InvariantsDeviateur inv = invariants(e, f);
      EXPECT_NEAR(inv.q, f * ref.q, 1e-14 * f * norme) << e.nom << " x " << f;
      EXPECT_NEAR(inv.cos3phi, ref.cos3phi, 1e-14 * norme / ref.q) << e.nom << " x " << f;
    }
  }
  // a purely spherical state, and one whose deviator is its rounding, have no phase in any unit
  for (double f : echelles)
  {
    EXPECT_EQ(Invariants_deviateur(Tenseur3HB(f, 0., 0., 0., f, 0., 0., 0., f)).cos3phi, 0.) << f;
    const double a = f * 3.1, b = a * (1. + 2.2e-16);
    EXPECT_EQ(Invariants_deviateur(Tenseur3HB(b, 0., 0., 0., a, 0., 0., 0., a)).cos3phi, 0.) << f;
  }
}

TEST(InvariantsDeviateur, PlanCompleteEgaleLe3DParBlocs)
{
  // mixed components on a base that is not orthonormal (A^1_2 != A^2_1), with shear
  struct Plan { const char* nom; double a11, a22, a21, a12, a33; };
  const Plan cas[] = {
      {"deformations planes", 1e-3, -4e-4, 2e-4, 1e-4, 0.},
      {"contraintes planes", 1e-3, -4e-4, 2e-4, 1e-4, -2.6e-4},
      {"33 le plus grand", -1., 0.5, 0.3, -0.2, 2.},
  };
  for (const Plan& c : cas)
  {
    const InvariantsDeviateur p = Invariants_deviateur(Tenseur2HB(c.a11, c.a22, c.a21, c.a12), c.a33);
    const InvariantsDeviateur t =
        Invariants_deviateur(Tenseur3HB(c.a11, c.a12, 0., c.a21, c.a22, 0., 0., 0., c.a33));
    const double echelle = std::fabs(c.a11) + std::fabs(c.a22) + std::fabs(c.a33);
    EXPECT_NEAR(p.spherique, t.spherique, 1e-15 * echelle) << c.nom;
    EXPECT_NEAR(p.q, t.q, 1e-15 * echelle) << c.nom;
    EXPECT_NEAR(p.cos3phi, t.cos3phi, 1e-13) << c.nom;
    // the trace and the deviator of the whole state
    EXPECT_NEAR(p.spherique, (c.a11 + c.a22 + c.a33) / 3., 1e-15 * echelle) << c.nom;
    EXPECT_GT(std::fabs(p.cos3phi), 0.) << c.nom;
  }
}

}  // namespace invariants_deviateur
