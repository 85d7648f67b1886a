/*
 * Checks the velocities, accelerations and velocity gradients that Met_abstraite interpolates at a
 * point of an element, against closed forms and finite differences. Each test sets up the 3D
 * context, places the nodes at 0, t and t+dt, builds a metric with the containers it needs, then
 * queries it with shape functions. Nodes that carry velocity dof supply the velocity directly;
 * otherwise it is a mean velocity, displacement over time. Results are often read through
 * references into the metric, so tests that compare a base state with perturbed ones recompute the
 * latter in copies.
 */
#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "MetOutilsTest.h"
#include "Resolin/Mat_pleine.h"
#include "frame/ParaGlob.h"
#include "kinematics/Met_abstraite.h"
#include "reference_elements/GeomHexalin.h"
#include "reference_elements/GeomTetraL.h"
#include "tensors/ordre2/TenseurBB.h"

using namespace mettest;

namespace {

const double L_vitesse[3][3] = {{0.3, -0.7, 0.2}, {0.5, 0.1, -0.4}, {0.6, 0.25, -0.2}};
const double W[3] = {1.5, -2., 0.5};

// v = L x + w at the point x.
Coordonnee Champ(const Coordonnee& x, bool translation_seule)
{
  Coordonnee v(3);
  for (int i = 0; i < 3; i++)
  {
    v(i + 1) = W[i];
    if (!translation_seule)
      for (int j = 0; j < 3; j++) v(i + 1) += L_vitesse[i][j] * x(j + 1);
  }
  return v;
}

// Evaluates the field at the t+dt positions and writes only the t+dt velocities. The nodes must
// already carry V1 to V3, which have to be consecutive in Enum_ddl for the offset to work.
void DonneVitesses(Noeuds& nd, bool translation_seule)
{
  for (int r = 1; r <= nd.tab.Taille(); r++)
  {
    const Coordonnee v = Champ(*nd.tab(r)->Coord2(), translation_seule);
    for (int i = 1; i <= 3; i++) nd.tab(r)->Change_val_tdt(static_cast<Enum_ddl>(V1 + i - 1), v(i));
  }
}

// A homogeneous velocity field v = L x + w gives gradV(a,b) = g_a . (L g_b); a rigid
// translation gives zero. Its variation with the velocity dof is exact (linear).
TEST(MetVitesse, GradientOfAHomogeneousFieldIsTheFieldGradient)
{
  ParaGlob para(3);
  GeomHexalin el(8);
  const int p = 5;
  const Tableau<Coordonnee> X0 = Positions(el, Identite);
  const Tableau<Coordonnee> X = Positions(el, mettest::Distordu);
  // The last argument gives the nodes velocity dof; without them the metric would fall back on the
  // mean velocity.
  Noeuds nd(X0, X0, X, true);
  Met_abstraite met(3, 3, Disposition(8, 3, true), ListeComplete(), 8);
  for (bool translation : {false, true})
  {
    DonneVitesses(nd, translation);
    const Met_abstraite::Impli& im = met.Cal_implicit(nd.tab, true, el.Dphi(p), 8, el.Phi(p), true, false);
    const BaseB& g = *im.giB_tdt;
    for (int a = 1; a <= 3; a++)
      for (int b = 1; b <= 3; b++)
      {
        double attendu = 0.;
        if (!translation)
          for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++) attendu += g(a)(i + 1) * L_vitesse[i][j] * g(b)(j + 1);
        EXPECT_NEAR((*im.gradVBB_tdt)(a, b), attendu, 1e-13) << a << b;
      }
    // Velocity of the point: the interpolated field.
    const Coordonnee& V = met.VitesseM_tdt(nd.tab, el.Phi(p));
    // Shape functions sum to one, so interpolating an affine field from the nodes equals the field
    // at the interpolated point.
    const Coordonnee Vp = Champ(met.PointM_tdt(nd.tab, el.Phi(p)), translation);
    for (int i = 1; i <= 3; i++) EXPECT_NEAR(V(i), Vp(i), 1e-13);
  }
  // Variation of the gradient with each velocity dof, from two evaluations.
  DonneVitesses(nd, false);
  // The loop ended on the pure translation, so met is recomputed with the full field that autre
  // will perturb.
  met.Cal_implicit(nd.tab, true, el.Dphi(p), 8, el.Phi(p), true, false);
  const Tableau<TenseurBB*>& d = met.D_gradVBB_tdt_tab();
  // A copy takes the perturbed evaluations, leaving the base gradient and the table behind d
  // untouched in met.
  Met_abstraite autre(met);
  for (int r = 1; r <= 8; r++)
    for (int i = 1; i <= 3; i++)
    {
      const Enum_ddl vi = static_cast<Enum_ddl>(V1 + i - 1);
      const double v = nd.tab(r)->Valeur_tdt(vi);
      // A unit step is enough: the gradient is linear in the velocities, so the plain difference
      // is the derivative, with no truncation error.
      nd.tab(r)->Change_val_tdt(vi, v + 1.);
      autre.Cal_implicit(nd.tab, true, el.Dphi(p), 8, el.Phi(p), true, false);
      nd.tab(r)->Change_val_tdt(vi, v);
      // Dof are numbered node by node: node 2, direction 3 gives 6.
      const int e = (r - 1) * 3 + i;
      for (int a = 1; a <= 3; a++)
        for (int b = 1; b <= 3; b++)
          EXPECT_NEAR((*d(e))(a, b), autre.GradVBB_tdt()(a, b) - met.GradVBB_tdt()(a, b), 1e-12);
    }
}

TEST(MetVitesse, NodalVelocityOrMeanVelocity)
{
  ParaGlob para(3);
  // This object is not passed to the metric, yet its time 2 and step 0.5 are the divisors expected
  // below: 1/2 for the mean velocity at t, 0.25/0.5 at t+dt.
  const Temps temps(2., 0.5);
  GeomTetraL el(1);
  const Tableau<Coordonnee> X0 = Positions(el, Identite);
  const Tableau<Coordonnee> Xt = Positions(el, [](const Coordonnee& c) { return c + Coordonnee(1., 0., 0.); });
  const Tableau<Coordonnee> Xtdt = Positions(el, [](const Coordonnee& c) { return c + Coordonnee(1., 0.25, 0.); });
  Noeuds sansV(X0, Xt, Xtdt);
  Met_abstraite met(3, 3, Disposition(4, 3), ListeComplete(), 4);
  // Starts true so that the false expected below can only come from the call, which reports
  // whether the variation is with respect to velocity dof or positions.
  bool ddl = true;
  const Coordonnee& Vtdt = met.VitesseM_tdt(sansV.tab, el.Phi(1));
  EXPECT_NEAR(Vtdt(2), 0.25 / 0.5, 1e-14);
  EXPECT_NEAR(Vtdt(1), 0., 1e-14);
  const Tableau<Coordonnee>& dV = met.D_VitesseM_tdt(sansV.tab, el.Phi(1), ddl);
  EXPECT_FALSE(ddl);
  EXPECT_NEAR(dV(5)(2), 0.25 * 2., 1e-14);  // node 2, direction 2: phi / dt
  EXPECT_EQ(dV(5)(1), 0.);
  EXPECT_NEAR(met.VitesseM_t(sansV.tab, el.Phi(1))(1), 1. / 2., 1e-14);
  const Coordonnee& V0 = met.VitesseM_0(sansV.tab, el.Phi(1));
  EXPECT_EQ(V0(1), 0.);

  Noeuds avecV(X0, Xt, Xtdt, true);
  for (int r = 1; r <= 4; r++) avecV.tab(r)->Change_val_tdt(V3, 4. * r);
  // All four shape functions are 0.25 here: 0.25 * (4 + 8 + 12 + 16) = 10.
  EXPECT_NEAR(met.VitesseM_tdt(avecV.tab, el.Phi(1))(3), 10., 1e-14);
  met.D_VitesseM_tdt(avecV.tab, el.Phi(1), ddl);
  EXPECT_TRUE(ddl);
  // At one node with velocity dof: the unit vectors.
  const Tableau<Coordonnee>& dn = met.D_VitesseM_t(avecV.tab(2), ddl);
  EXPECT_TRUE(ddl);
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 3; j++) EXPECT_EQ(dn(i)(j), i == j ? 1. : 0.);
  EXPECT_EQ(met.VitesseM_tdt(avecV.tab(3))(3), 12.);
}

// At t = 0 the mean velocity and its variations are zero.
TEST(MetVitesse, MeanVelocityAtTimeZero)
{
  ParaGlob para(3);
  const Temps temps(0., 0.);
  GeomTetraL el(1);
  const Tableau<Coordonnee> X0 = Positions(el, Identite);
  // Doubling the positions makes the displacement nonzero, so dividing it by the zero time would
  // give an infinite velocity instead of 0.
  const Tableau<Coordonnee> Xt = Positions(el, [](const Coordonnee& c) { return c * 2.; });
  Noeuds nd(X0, Xt, Xt);
  Met_abstraite met(3, 3, Disposition(4, 3), ListeComplete(), 4);
  const Coordonnee& V = met.VitesseM_t(nd.tab, el.Phi(1));
  bool ddl = true;
  const Tableau<Coordonnee>& dV = met.D_VitesseM_t(nd.tab, el.Phi(1), ddl);
  for (int i = 1; i <= 3; i++) EXPECT_EQ(V(i), 0.);
  for (int e = 1; e <= 12; e++)
    for (int i = 1; i <= 3; i++) EXPECT_EQ(dV(e)(i), 0.);
  EXPECT_EQ(met.VitesseM_tdt(nd.tab(1))(1), 0.);
}

TEST(MetVitesse, AccelerationFromTheNodesOrStop)
{
  ParaGlob para(3);
  GeomTetraL el(1);
  const Tableau<Coordonnee> X = Positions(el, Identite);
  Noeuds nd(X, X, X);
  Met_abstraite met(3, 3, Disposition(4, 3), ListeComplete(), 4);
  // These three stops must come before the loop that adds GAMMA2 to the nodes.
  KV_EXPECT_STOP(met.AccelerationM_t(nd.tab, el.Phi(1)),
                 "\n erreur l'acceleration n'existe pas aux noeuds\n Met_abstraite::AccelerationM_t(...");
  KV_EXPECT_STOP(met.AccelerationM_tdt(nd.tab(1)), "\n erreur l'acceleration n'existe pas au noeud");
  KV_EXPECT_STOP(met.Calcul_gamma0(nd.tab, el.Phi(1), 4),
                 "\n *** erreur l'acceleration nest pas definie aux noeuds !! \n Met_abstraite::Calcul_gamma0(..)");
  for (int r = 1; r <= 4; r++)
  {
    Ddl g(GAMMA2, 0., LIBRE);
    nd.tab(r)->PlusDdl(g);
    nd.tab(r)->Change_val_tdt(GAMMA2, 8. * r);
  }
  // 0.25 * (8 + 16 + 24 + 32) = 20.
  EXPECT_NEAR(met.AccelerationM_tdt(nd.tab, el.Phi(1))(2), 20., 1e-14);
  // This metric holds only the velocity at t, so the stops now concern its own containers, the
  // nodes having their acceleration.
  Met_abstraite sans(3, 3, Disposition(4, 3), Liste({iVt}), 4);
  KV_EXPECT_STOP(sans.AccelerationM_0(nd.tab, el.Phi(1)),
                 "\nErreur : l'acceleration au  point a t=0 n'est pas dimensionne !\n");
  KV_EXPECT_STOP(sans.VitesseM_tdt(nd.tab, el.Phi(1)),
                 "\nErreur : la vitesse au  point a t+dt n'est pas dimensionne !\nvoid Met_abstraite::Calcul_V_moytdt \n");
}

// Mean velocity gradient at t+dt from the positions: a step X^tdt = X^t + dt L X^t gives
// gradVmoy(a,b) = g_a(t+dt) . (L g_b(t)); its variation with the positions at t+dt
// matches central differences.
TEST(MetVitesse, MeanGradientAndItsVariation)
{
  ParaGlob para(3);
  const Temps temps(1., 0.1);
  GeomHexalin el(8);
  const int p = 2;
  const Tableau<Coordonnee> X0 = Positions(el, Identite);
  const Tableau<Coordonnee> Xt = Positions(el, mettest::Distordu);
  Tableau<Coordonnee> Xtdt(Xt);
  // The factor 0.1 must equal the time step, so that (Xtdt - Xt) / dt is L Xt. Reading Xt while
  // writing Xtdt keeps updated components out of the sum.
  for (int r = 1; r <= 8; r++)
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) Xtdt(r)(i + 1) += 0.1 * L_vitesse[i][j] * Xt(r)(j + 1);
  Noeuds nd(X0, Xt, Xtdt);
  Met_abstraite met(3, 3, Disposition(8, 3), ListeComplete(), 8);
  met.Cal_explicit_t(nd.tab, false, el.Dphi(p), 8, el.Phi(p), true);
  met.Cal_explicit_tdt(nd.tab, false, el.Dphi(p), 8, el.Phi(p), true);
  met.Calcul_gradVBB_moyen_tdt(nd.tab, el.Dphi(p), 8);
  const BaseB& gt = met.GiB_t();
  const BaseB& gtdt = met.GiB_tdt();
  for (int a = 1; a <= 3; a++)
    for (int b = 1; b <= 3; b++)
    {
      double attendu = 0.;
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) attendu += gtdt(a)(i + 1) * L_vitesse[i][j] * gt(b)(j + 1);
      EXPECT_NEAR(met.GradVmoyBB_tdt()(a, b), attendu, 1e-12);
    }
  // Filled before any node moves, as the table is compared below with differences centred on this
  // configuration.
  met.DgradVmoyBB_tdt(el.Dphi(p));
  Met_abstraite plus(met), moins(met);
  // The gradient is a product of two terms linear in the t+dt positions, so central differences
  // have no truncation error and only rounding, amplified by 1 / (2h), remains.
  const double h = 1e-6;
  for (int r = 1; r <= 8; r++)
    for (int i = 1; i <= 3; i++)
    {
      const int e = (r - 1) * 3 + i;
      nd.Bouge_tdt(r, i, h);
      // The base at t+dt enters the gradient, so it is refreshed after each move, before the
      // gradient is computed.
      plus.Cal_explicit_tdt(nd.tab, false, el.Dphi(p), 8, el.Phi(p), false);
      plus.Calcul_gradVBB_moyen_tdt(nd.tab, el.Dphi(p), 8);
      nd.Bouge_tdt(r, i, -2 * h);
      moins.Cal_explicit_tdt(nd.tab, false, el.Dphi(p), 8, el.Phi(p), false);
      moins.Calcul_gradVBB_moyen_tdt(nd.tab, el.Dphi(p), 8);
      // The moves +h, -2h, +h bring the node back, up to rounding, before the next dof.
      nd.Bouge_tdt(r, i, h);
      for (int a = 1; a <= 3; a++)
        for (int b = 1; b <= 3; b++)
          EXPECT_NEAR((*met.D_gradVmoyBB_tdt_tab()(e))(a, b),
                      (plus.GradVmoyBB_tdt()(a, b) - moins.GradVmoyBB_tdt()(a, b)) / (2 * h), 1e-6);
    }
}

}  // namespace
