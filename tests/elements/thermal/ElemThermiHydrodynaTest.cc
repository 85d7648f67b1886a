// Hydrodynamic load of the thermal element base on a 4-node face moving through a fluid
// (nodal velocities V1..V3): a point at rest gives nothing while the others keep their
// drag, the load stiffness against central differences over positions and velocities,
// no load without fluid.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>

#include "MetOutilsTest.h"
#include "ThermiChargesEssai.h"
#include "kinematics/Met_biellette.h"
#include "reference_elements/GeomSeg.h"
#include "PolynomeEssai.h"
#include "functions/courbes/CourbePolynomiale.h"
#include "reference_elements/GeomQuadrangle.h"

namespace {

using thermiloads::ThermiChargesEssai;


// The rectangle 2 x 1.6 in the plane x = 3 (normal +x) at every time.
Tableau<Coordonnee> Rectangle()
{
  Tableau<Coordonnee> X(4);
  X(1) = Coordonnee(3., 0., 0.);
  X(2) = Coordonnee(3., 2., 0.);
  X(3) = Coordonnee(3., 2., 1.6);
  X(4) = Coordonnee(3., 0., 1.6);
  return X;
}

// A quadrangle element that is its own face 1, its nodes carrying velocities (vitesse), or
// moving at the mean velocity of their positions at t and t+dt.
struct FixtureHydro
{
  explicit FixtureHydro(bool vitesse)
    : n(Rectangle(), Rectangle(), Rectangle(), vitesse), ddl(mettest::Disposition(4, 3, vitesse)),
      met(3, 2, ddl, mettest::ListeComplete(), 4), met_face(3, 2, ddl, mettest::ListeComplete(), 4),
      el(n.tab, quad, QUADRANGLE, met, 2, ddl)
  {
    el.Prepare_face(1, n.tab, met_face, quad, 12, ddl.NbDdl());
  }
  std::unique_ptr<ParaGlob> para{mettest::Dimension3()};
  GeomQuadrangle quad{4, 4, 0};
  mettest::Noeuds n;
  DdlElement ddl;
  Met_abstraite met;
  Met_abstraite met_face;
  ThermiChargesEssai el;
  ParaAlgoControle pa;

  // Velocity of node r at t and t+dt.
  void Vitesse(int r, const Coordonnee& v)
  {
    for (int i = 1; i <= 3; ++i)
    {
      n.tab(r)->Change_val_t(static_cast<Enum_ddl>(V1 + i - 1), v(i));
      n.tab(r)->Change_val_tdt(static_cast<Enum_ddl>(V1 + i - 1), v(i));
    }
  }
  Element::ResRaid Implicite(Courbe1D* frot, Courbe1D* cn, Courbe1D* ct, double rho, double lambda)
  {
    el.Zero();
    return el.SM_charge_hydrodyn_I(rho, quad.TaPhi(), 4, frot, quad.TaWi(), ddl, cn, 1, lambda, ct, pa);
  }
};

}  // namespace

// The velocity field vanishes at the face's first integration point only: that point gives
// nothing and the three others give their drag rho Cn w J (e.N) e, spread with their shape
// values, explicit and implicit alike.
TEST(HydrodynaThermi, PointAuReposSansArreter)
{
  FixtureHydro f(true);
  const Coordonnee e(0.6, 0., 0.8);
  const Coordonnee& p1 = f.quad.CoorPtInteg(1);
  for (int r = 1; r <= 4; ++r)
  {
    const Coordonnee& X = f.quad.PtelemRef()(r);
    f.Vitesse(r, e * (1e-3 * ((X(1) - p1(1)) + 2. * (X(2) - p1(2)))));
  }
  const auto cn = kvtest::Polynome(0.7, 0.);
  const double rho = 1.2, lambda = 1.5, aire = 3.2;
  const Vecteur& phi1 = f.quad.TaPhi()(1);
  auto verifie = [&](const Vecteur& R, const char* quoi) {
    for (int r = 1; r <= 4; ++r)
      for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(R(3 * (r - 1) + i), lambda * rho * 0.7 * (aire / 4.) * 0.6 * e(i) * (1. - phi1(r)), 1e-12)
            << quoi << " noeud " << r << " composante " << i;
  };
  f.el.Zero();
  verifie(*f.el.SM_charge_hydrodyn_E(rho, f.quad.TaPhi(), 4, nullptr, f.quad.TaWi(), cn.get(), 1, lambda, nullptr,
                                     f.pa, true),
          "explicite");
  verifie(*f.Implicite(nullptr, cn.get(), nullptr, rho, lambda).res, "implicite");
  // without fluid the target is left as it is
  f.el.Zero();
  const Vecteur& R = *f.Implicite(nullptr, cn.get(), nullptr, 0., lambda).res;
  for (int l = 1; l <= R.Taille(); ++l) EXPECT_EQ(R(l), 0.);
}

// With friction, drag and lift curves depending on the speed, the stiffness of the
// implicit form is minus the derivative of its residual with respect to the positions at
// t+dt, through the geometry and the mean velocity (skew face, velocity varying over it).
TEST(HydrodynaThermi, RaideurDifferencesCentrees)
{
  FixtureHydro f(false);
  f.pa.Modif_temps(1., 0.5);
  for (int r = 1; r <= 4; ++r)
  {
    const Coordonnee v(0.5 + 0.1 * r, -0.3 + 0.05 * r * r, 0.4 - 0.08 * r);
    for (int i = 1; i <= 3; ++i) f.n.Bouge_tdt(r, i, 0.5 * v(i));
  }
  f.n.Bouge_tdt(3, 1, 0.3);  // out of its plane
  const auto frot = kvtest::Polynome(0.1, 0.02, 0.01);
  const auto cn = kvtest::Polynome(0.5, 0.1, 0.03);
  const auto ct = kvtest::Polynome(0.2, 0.04, 0.02);
  auto calcul = [&] { return f.Implicite(frot.get(), cn.get(), ct.get(), 1.2, 1.5); };
  const Mat_pleine K(*calcul().raid);
  const double h = 1e-6;
  double ecart = 0., maxi = 0.;
  for (int r = 1; r <= 4; ++r)
    for (int i = 1; i <= 3; ++i)
    {
      const int col = 3 * (r - 1) + i;
      f.n.Bouge_tdt(r, i, h);
      const Vecteur Rp(*calcul().res);
      f.n.Bouge_tdt(r, i, -2. * h);
      const Vecteur Rm(*calcul().res);
      f.n.Bouge_tdt(r, i, h);
      for (int l = 1; l <= K.Nb_ligne(); ++l)
      {
        ecart = std::max(ecart, std::fabs(-(Rp(l) - Rm(l)) / (2. * h) - K(l, col)));
        maxi = std::max(maxi, std::fabs(K(l, col)));
      }
    }
  EXPECT_GT(maxi, 0.);
  EXPECT_LT(ecart / maxi, 1e-6);
  f.pa.Modif_temps(0., 0.);
}

// In a 1D space the load acts at an end point of a bar: the drag rho Cn(s) poids(1) along
// the velocity of that point's node, spread with the shape values given, no jacobian; at
// rest nothing.
TEST(HydrodynaThermiDimension1, BoutDeBarre)
{
  ParaGlob para(1);
  GeomSeg seg{1, 2, PTI_GAUSS};
  Tableau<Coordonnee> X(2);
  X(1) = Coordonnee(0.);
  X(2) = Coordonnee(2.);
  mettest::Noeuds n{X, X, X, true};
  DdlElement ddl{mettest::Disposition(2, 1, true)};
  Met_biellette met{1, ddl, mettest::ListeComplete(), 2};
  ThermiChargesEssai el{n.tab, seg, SEGMENT, met, 1, ddl};
  el.Prepare_point(2, 2, ddl.NbDdl());
  ParaAlgoControle pa;
  const auto cn = kvtest::Polynome(0.5, 0.1);
  Tableau<Vecteur> phi(1, Vecteur(2));
  phi(1)(2) = 1.;  // the end point is node 2
  const Vecteur poids(1, 1.);
  const double rho = 1.2, lambda = 1.5;
  n.tab(1)->Change_val_tdt(V1, 0.3);
  n.tab(2)->Change_val_tdt(V1, -0.4);
  el.Zero();
  const Vecteur& R = *el.SM_charge_hydrodyn_E(rho, phi, 2, nullptr, poids, cn.get(), 2, lambda, nullptr, pa, true);
  EXPECT_EQ(R(1), 0.);
  EXPECT_NEAR(R(2), -lambda * rho * (0.5 + 0.1 * 0.4), 1e-14);
  el.Zero();
  const Vecteur& RI = *el.SM_charge_hydrodyn_I(rho, phi, 2, nullptr, poids, ddl, cn.get(), 2, lambda, nullptr, pa).res;
  EXPECT_NEAR(RI(2), -lambda * rho * (0.5 + 0.1 * 0.4), 1e-14);
  // at rest at t: nothing
  el.Zero();
  const Vecteur& R0 = *el.SM_charge_hydrodyn_E(rho, phi, 2, nullptr, poids, cn.get(), 2, lambda, nullptr, pa, false);
  EXPECT_EQ(R0(2), 0.);
}
