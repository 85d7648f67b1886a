// Shell metric: the mid-surface set and its lists, copies, and the base through the
// thickness on a 9-node quadrangle, with hand values and central differences.

#include <gtest/gtest.h>

#include <cmath>

#include "KvTestSupport.h"
#include "PiPoCoOutilsTest.h"
#include "kinematics/Met_Pout2D.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

using namespace pipocotest;

namespace {

Coordonnee Courbe(const Coordonnee& p)
{
  const double x = p(1), y = p(2);
  return Coordonnee(x + 0.1 * y * y + 0.05, y + 0.08 * x * y, 0.2 * x * x - 0.1 * y * y + 0.15 * x * y);
}

// A 9-node plate, reference position at 0 and t, moved by f at t+dt, with its metric
// and the selector tables of one point (xi, eta, z).
struct Plaque
{
  std::unique_ptr<ParaGlob> para = Dimension(3);
  mettest::Noeuds noeuds;
  MetCoque met;
  Quad9 q;
  Selecteurs s;
  Plaque(const std::function<Coordonnee(const Coordonnee&)>& f, double x, double y, double z,
         const Tableau<Enum_variable_metrique>& liste = ListeCoque())
    : noeuds(Positions9(mettest::Identite), Positions9(mettest::Identite), Positions9(f)),
      met(mettest::Disposition(9, 3), liste, 9), q(x, y), s(q.dphi, q.phi, z)
  {
    met.DeriveeSeconde(q.d2phi);
  }
  // Point of the element at t+dt at (xi, eta) and thickness z, through the information driver.
  Coordonnee Point_tdt(double x, double y, double z)
  {
    Quad9 p(x, y);
    Selecteurs sel(p.dphi, p.phi, z);
    met.DeriveeSeconde(p.d2phi);
    const Coordonnee M = *met.Cal_InfoImp(noeuds.tab, sel.taDphi, sel.taPhi, 9).Mtdt;
    met.DeriveeSeconde(q.d2phi);
    return M;
  }
};

}  // namespace

TEST(MetPiPoCo, ConstructionCourbureEtConteneurs)
{
  auto para = Dimension(3);
  // a plane beam keeps one curvature component, a shell three
  Met_Pout2D poutre(2, 1, mettest::Disposition(3, 2), Liste({igiB_0, igiH_0}), 3);
  EXPECT_EQ(poutre.Curb_0().Taille(), 1);
  EXPECT_EQ(poutre.Dcurb_t().Taille(), 6);
  MetCoque coque(mettest::Disposition(4, 3), Liste({igiB_0, id_giB_t}), 4);
  EXPECT_EQ(coque.Curb_tdt().Taille(), 3);
  EXPECT_EQ(coque.Dcurb_tdt().Taille(), 12);
  EXPECT_EQ(coque.Dcurb_tdt()(12).Taille(), 3);
  EXPECT_NE(coque.AiB_0(), nullptr);
  EXPECT_NE(coque.D_aiB_t(), nullptr);
  EXPECT_EQ((*coque.D_aiB_t()).Taille(), 12);
  EXPECT_EQ(coque.AiB_t(), nullptr);
  EXPECT_EQ(coque.AijBB_0(), nullptr);
  KV_EXPECT_STOP(Met_Pout2D(1, 1, mettest::Disposition(3, 1), Liste({igiB_0}), 3),
                 "\nErreur : avec cette m'etrique la dimension doit etre de 2 ou 3 \n");
}

TEST(MetPiPoCo, PlusInitVariables)
{
  auto para = Dimension(3);
  MetCoque met(mettest::Disposition(4, 3), Liste({igiB_0, igiH_0}), 4);
  const int n0 = met.Tab_var().Taille();
  Tableau<Enum_variable_metrique> deja = Liste({igiH_0, igiB_0});
  met.PlusInitVariables(deja);
  EXPECT_EQ(met.Tab_var().Taille(), n0);

  // a new mid-surface quantity: one container in each set, listed twice
  Tableau<Enum_variable_metrique> une = Liste({igiB_0, id_gijBB_t});
  met.PlusInitVariables(une);
  ASSERT_EQ(met.Tab_var().Taille(), n0 + 2);
  EXPECT_EQ(met.Tab_var()(n0 + 1), id_gijBB_t);
  EXPECT_EQ(met.Tab_var()(n0 + 2), id_gijBB_t);
  EXPECT_EQ(met.D_gijBB_t_tab().Taille(), 12);
  EXPECT_EQ(met.D_aijBB_t().Taille(), 12);

  // a velocity concerns the base metric alone
  Tableau<Enum_variable_metrique> vit = Liste({iVt});
  met.PlusInitVariables(vit);
  EXPECT_EQ(met.Tab_var().Taille(), n0 + 3);
  EXPECT_TRUE(met.Existe_conteneur(iVt));
}

TEST(MetPiPoCo, CopieEtAffectation)
{
  Plaque p(Courbe, 0.3, -0.4, 0.07);
  p.met.Cal_InfoImp(p.noeuds.tab, p.s.taDphi, p.s.taPhi, 9);
  ASSERT_GT(p.met.Ntdt().Norme(), 0.5);

  MetCoque copie(p.met);
  ASSERT_NE(copie.AiB_tdt(), p.met.AiB_tdt());
  for (int a = 1; a <= 2; a++)
    for (int i = 1; i <= 3; i++) EXPECT_EQ((*copie.AiB_tdt())(a)(i), (*p.met.AiB_tdt())(a)(i));
  EXPECT_EQ((*copie.AijBB_tdt())(1, 2), (*p.met.AijBB_tdt())(1, 2));
  EXPECT_EQ(copie.Curb_tdt()(1), p.met.Curb_tdt()(1));
  EXPECT_EQ(copie.Ntdt().Norme(), 0.);  // the normals are not copied

  // assignment from a metric without the mid-surface base at t+dt releases it, and
  // copies the normals
  MetCoque autre(mettest::Disposition(9, 3), Liste({igiB_0, igiH_0, igijBB_0}), 9);
  autre = p.met;
  EXPECT_NEAR(autre.Ntdt()(3), p.met.Ntdt()(3), 0.);
  ASSERT_NE(autre.AiB_tdt(), nullptr);
  MetCoque petite(mettest::Disposition(9, 3), Liste({igiB_0, igiH_0}), 9);
  autre = petite;
  EXPECT_EQ(autre.AiB_tdt(), nullptr);
  EXPECT_EQ(autre.D_aijBB_t().Taille(), 0);
  EXPECT_NE(autre.AiB_0(), nullptr);

  Met_abstraite& base = petite;
  KV_EXPECT_STOP(static_cast<Met_abstraite&>(p.met) = base, " Met_abstraite& Met_PiPoCo::operator= (const Met_abstraite& met) \n");
}

TEST(MetPiPoCo, PlaquePlaneAuRepos)
{
  // flat plate in (x, y): identity metric of the mid-surface and at the point, normal e3,
  // point at z along e3
  for (double z : {0., 0.05, -0.2})
  {
    Plaque p(mettest::Identite, 0.25, -0.6, z);
    const Met_abstraite::InfoImp& ex = p.met.Cal_InfoImp(p.noeuds.tab, p.s.taDphi, p.s.taPhi, 9);
    for (int a = 1; a <= 2; a++)
    {
      for (int b = 1; b <= 2; b++)
      {
        EXPECT_NEAR((*ex.gijBB_0)(a, b), a == b ? 1. : 0., 1e-14);
        EXPECT_NEAR((*ex.gijHH_tdt)(a, b), a == b ? 1. : 0., 1e-14);
      }
      for (int i = 1; i <= 3; i++) EXPECT_NEAR((*ex.giB_0)(a)(i), a == i ? 1. : 0., 1e-14);
    }
    EXPECT_NEAR(p.met.N0()(3), 1., 1e-15);
    EXPECT_NEAR((*ex.M0)(1), 0.25, 1e-15);
    EXPECT_NEAR((*ex.M0)(2), -0.6, 1e-15);
    EXPECT_NEAR((*ex.M0)(3), z, 1e-15);
  }
  // exchanging x and y turns the normal over
  Plaque q([](const Coordonnee& c) { return Coordonnee(c(2), c(1), 0.); }, 0.1, 0.2, 0.1);
  const Met_abstraite::InfoImp& ex = q.met.Cal_InfoImp(q.noeuds.tab, q.s.taDphi, q.s.taPhi, 9);
  EXPECT_NEAR(q.met.Ntdt()(3), -1., 1e-15);
  EXPECT_NEAR((*ex.Mtdt)(3), -0.1, 1e-15);
}

TEST(MetPiPoCo, EtirementEtFlexionPure)
{
  struct Cas { const char* nom; double l1, l2, kappa; };
  const Cas cas[] = {{"membrane", 1.2, 0.9, 0.}, {"flexion", 1., 1., 0.8}, {"les deux", 1.1, 1., -0.5}};
  for (const Cas& c : cas)
    for (double z : {-0.05, 0., 0.05})
    {
      SCOPED_TRACE(c.nom);
      // x scaled by l1, y by l2, bent to z = -kappa x^2 / 2 (mid-surface curvature b11 =
      // -kappa l1^2 at x = 0 on the parameter, exact for the quadratic interpolation)
      auto f = [&c](const Coordonnee& p) {
        return Coordonnee(c.l1 * p(1), c.l2 * p(2), -0.5 * c.kappa * p(1) * p(1));
      };
      Plaque p(f, 0., 0.35, z);
      const Met_abstraite::Expli_t_tdt& ex =
          p.met.Cal_explicit_tdt(p.noeuds.tab, false, p.s.taDphi, 9, p.s.taPhi, true);
      // b11 = -kappa, a^1 = e1 / l1: g1 = a1 - z b11 a^1 = (l1 + kappa z / l1) e1, g2 = l2 e2
      const double g1 = c.l1 + c.kappa * z / c.l1;
      const double g11 = g1 * g1;
      EXPECT_NEAR((*ex.gijBB_tdt)(1, 1), g11, 1e-13);
      EXPECT_NEAR((*ex.gijBB_tdt)(2, 2), c.l2 * c.l2, 1e-13);
      EXPECT_NEAR((*ex.gijBB_tdt)(1, 2), 0., 1e-13);
      EXPECT_NEAR((*ex.gijBB_0)(1, 1), 1., 1e-14);
      EXPECT_NEAR(p.met.Curb_tdt()(1), -c.kappa, 1e-13);
      EXPECT_NEAR(*ex.jacobien_tdt, std::sqrt(g11) * c.l2, 1e-13);
    }
}

TEST(MetPiPoCo, BaseEgaleDeriveeDuPoint)
{
  // g_a at the point through the thickness is the derivative of M = aM + z N
  const double x = 0.3, y = -0.4, z = 0.09, h = 1e-5;
  Plaque p(Courbe, x, y, z);
  const Met_abstraite::InfoImp& ex = p.met.Cal_InfoImp(p.noeuds.tab, p.s.taDphi, p.s.taPhi, 9);
  const BaseB g = *ex.giB_tdt;
  const Coordonnee d1 = (p.Point_tdt(x + h, y, z) - p.Point_tdt(x - h, y, z)) / (2. * h);
  const Coordonnee d2 = (p.Point_tdt(x, y + h, z) - p.Point_tdt(x, y - h, z)) / (2. * h);
  ASSERT_GT(std::fabs(p.met.Curb_tdt()(1)) + std::fabs(p.met.Curb_tdt()(3)), 0.1);
  for (int i = 1; i <= 3; i++)
  {
    EXPECT_NEAR(g(1)(i), d1(i), 1e-8);
    EXPECT_NEAR(g(2)(i), d2(i), 1e-8);
  }
}

TEST(MetPiPoCo, VariationsDifferencesCentrees)
{
  const double h = 1e-6;
  for (double z : {0., 0.08})
  {
    Plaque p(Courbe, 0.3, -0.4, z);
    const Met_abstraite::Impli& ex = p.met.Cal_implicit(p.noeuds.tab, false, p.s.taDphi, 9, p.s.taPhi, true);
    const Tableau<BaseB> dg = *ex.d_giB_tdt;
    Tableau<double> dg11(27), dg12(27), dgH22(27);
    for (int b = 1; b <= 27; b++)
    {
      dg11(b) = (*(*ex.d_gijBB_tdt)(b))(1, 1);
      dg12(b) = (*(*ex.d_gijBB_tdt)(b))(1, 2);
      dgH22(b) = (*(*ex.d_gijHH_tdt)(b))(2, 2);
    }
    const Vecteur dJ = *ex.d_jacobien_tdt;
    for (int b = 1; b <= 27; b++)
    {
      const int r = (b - 1) / 3 + 1, i = (b - 1) % 3 + 1;
      p.noeuds.Bouge_tdt(r, i, h);
      p.met.Cal_implicit(p.noeuds.tab, false, p.s.taDphi, 9, p.s.taPhi, true);
      const BaseB gp = *ex.giB_tdt;
      const double g11p = (*ex.gijBB_tdt)(1, 1), g12p = (*ex.gijBB_tdt)(1, 2);
      const double gH22p = (*ex.gijHH_tdt)(2, 2), Jp = *ex.jacobien_tdt;
      p.noeuds.Bouge_tdt(r, i, -2. * h);
      p.met.Cal_implicit(p.noeuds.tab, false, p.s.taDphi, 9, p.s.taPhi, true);
      const BaseB gm = *ex.giB_tdt;
      p.noeuds.Bouge_tdt(r, i, h);
      for (int a = 1; a <= 2; a++)
        for (int k = 1; k <= 3; k++)
          EXPECT_NEAR(dg(b)(a)(k), (gp(a)(k) - gm(a)(k)) / (2. * h), 1e-7) << "ddl " << b;
      EXPECT_NEAR(dg11(b), (g11p - (*ex.gijBB_tdt)(1, 1)) / (2. * h), 1e-6) << "ddl " << b;
      EXPECT_NEAR(dg12(b), (g12p - (*ex.gijBB_tdt)(1, 2)) / (2. * h), 1e-6) << "ddl " << b;
      EXPECT_NEAR(dgH22(b), (gH22p - (*ex.gijHH_tdt)(2, 2)) / (2. * h), 1e-6) << "ddl " << b;
      EXPECT_NEAR(dJ(b), (Jp - *ex.jacobien_tdt) / (2. * h), 1e-6) << "ddl " << b;
    }
  }
}

TEST(MetPiPoCo, VariationsAtDifferencesCentrees)
{
  // the explicit driver at t: variations of the base with the coordinates at t
  const double h = 1e-6, z = -0.06;
  Plaque p(Courbe, -0.2, 0.5, z);
  for (int r = 1; r <= 9; r++) p.noeuds.tab(r)->Change_coord1(Courbe(Quad9::Noeud_ref(r)));
  const Met_abstraite::Expli& ex = p.met.Cal_explicit_t(p.noeuds.tab, false, p.s.taDphi, 9, p.s.taPhi, true);
  const Tableau<BaseB> dg = p.met.D_giB_t_tab();
  for (int b = 1; b <= 27; b++)
  {
    const int r = (b - 1) / 3 + 1, i = (b - 1) % 3 + 1;
    p.noeuds.Bouge_t(r, i, h);
    p.met.Cal_explicit_t(p.noeuds.tab, false, p.s.taDphi, 9, p.s.taPhi, true);
    const BaseB gp = *ex.giB_t;
    p.noeuds.Bouge_t(r, i, -2. * h);
    p.met.Cal_explicit_t(p.noeuds.tab, false, p.s.taDphi, 9, p.s.taPhi, true);
    const BaseB gm = *ex.giB_t;
    p.noeuds.Bouge_t(r, i, h);
    for (int a = 1; a <= 2; a++)
      for (int k = 1; k <= 3; k++)
        EXPECT_NEAR(dg(b)(a)(k), (gp(a)(k) - gm(a)(k)) / (2. * h), 1e-7) << "ddl " << b;
  }
}

TEST(MetPiPoCo, FormesSimplesApresFormeComplete)
{
  Plaque p(Courbe, 0.3, -0.4, 0.05);
  const Met_abstraite::Expli_t_tdt& ex =
      p.met.Cal_explicit_tdt(p.noeuds.tab, false, p.s.taDphi, 9, p.s.taPhi, true);
  const BaseB g = *ex.giB_tdt;
  const double g12 = (*ex.gijBB_tdt)(1, 2);
  const Tableau<BaseB> dg = p.met.D_giB_tdt_tab();
  p.met.Cal_explicit_simple_tdt(p.noeuds.tab, false, p.s.taDphi, 9, p.s.taPhi, true);
  EXPECT_DOUBLE_EQ((*ex.gijBB_tdt)(1, 2), g12);
  for (int a = 1; a <= 2; a++)
    for (int k = 1; k <= 3; k++)
    {
      EXPECT_DOUBLE_EQ((*ex.giB_tdt)(a)(k), g(a)(k));
      EXPECT_DOUBLE_EQ(p.met.D_giB_tdt_tab()(13)(a)(k), dg(13)(a)(k));
    }
}

TEST(MetPiPoCo, ConteneursManquants)
{
  auto para = Dimension(3);
  MetCoque met(mettest::Disposition(9, 3), Liste({igiB_0, igiH_0}), 9);
  Tableau<Noeud*> tab(9);
  Mat_pleine dphi(2, 9);
  Vecteur z(1, 0.1);
  KV_EXPECT_STOP(met.Calcul_giB_tdt(tab, dphi, 9, z), "\nErreur : la base a t+dt n'est pas dimensionne !\n"
                                                        "void Met_PiPoCo::Calcul_giB_tdt \n");
  // the driver names the missing mid-surface container instead of reading a null one
  mettest::Noeuds n(Positions9(mettest::Identite), Positions9(mettest::Identite), Positions9(mettest::Identite));
  Quad9 q(0., 0.);
  Selecteurs s(q.dphi, q.phi, 0.);
  met.DeriveeSeconde(q.d2phi);
  KV_EXPECT_STOP(met.Cal_explicit_t(n.tab, false, s.taDphi, 9, s.taPhi, true),
                 "de la surface mediane n'est pas dimensionne");
}

TEST(MetPiPoCo, EpaisseurNulleEtInformationsSansVariation)
{
  // at z = 0 the point, its base and the base variations are those of the mid-surface
  Plaque p(Courbe, 0.3, -0.4, 0.);
  p.met.Cal_implicit(p.noeuds.tab, false, p.s.taDphi, 9, p.s.taPhi, true);
  const Tableau<BaseB> dg = p.met.D_giB_tdt_tab();
  const Met_abstraite::InfoImp& ex = p.met.Cal_InfoImp(p.noeuds.tab, p.s.taDphi, p.s.taPhi, 9);
  for (int i = 1; i <= 3; i++)
  {
    EXPECT_EQ((*ex.Mtdt)(i), (*p.met.AMtdt())(i));
    for (int a = 1; a <= 2; a++)
    {
      EXPECT_EQ((*ex.giB_tdt)(a)(i), (*p.met.AiB_tdt())(a)(i));
      for (int b = 1; b <= 27; b++) EXPECT_EQ(dg(b)(a)(i), (*p.met.D_aiB_tdt())(b)(a)(i));
    }
  }
  // the information driver left the variations of the implicit computation in place
  Plaque q(Courbe, 0.3, -0.4, 0.1);
  q.met.Cal_implicit(q.noeuds.tab, false, q.s.taDphi, 9, q.s.taPhi, true);
  const Tableau<BaseB> avant = q.met.D_giB_tdt_tab();
  Quad9 autre(-0.5, 0.5);
  Selecteurs s(autre.dphi, autre.phi, -0.1);
  q.met.DeriveeSeconde(autre.d2phi);
  q.met.Cal_InfoImp(q.noeuds.tab, s.taDphi, s.taPhi, 9);
  for (int b = 1; b <= 27; b++)
    for (int a = 1; a <= 2; a++)
      for (int i = 1; i <= 3; i++) EXPECT_EQ(q.met.D_giB_tdt_tab()(b)(a)(i), avant(b)(a)(i));
}

TEST(MetPiPoCo, FormesSimplesImpliciteEtAT)
{
  Plaque p(Courbe, -0.1, 0.6, -0.04);
  for (int r = 1; r <= 9; r++) p.noeuds.tab(r)->Change_coord1(Courbe(Quad9::Noeud_ref(r)));
  // implicit: the full form, then the simple one on the same surface point
  const Met_abstraite::Impli& ex = p.met.Cal_implicit(p.noeuds.tab, false, p.s.taDphi, 9, p.s.taPhi, true);
  const double g12 = (*ex.gijBB_tdt)(1, 2), J = *ex.jacobien_tdt, dJ = (*ex.d_jacobien_tdt)(20);
  const double dgH = (*(*ex.d_gijHH_tdt)(11))(1, 2);
  p.met.Cal_implicit_simple(p.noeuds.tab, false, p.s.taDphi, 9, p.s.taPhi, true);
  EXPECT_DOUBLE_EQ((*ex.gijBB_tdt)(1, 2), g12);
  EXPECT_DOUBLE_EQ(*ex.jacobien_tdt, J);
  EXPECT_DOUBLE_EQ((*ex.d_jacobien_tdt)(20), dJ);
  EXPECT_DOUBLE_EQ((*(*ex.d_gijHH_tdt)(11))(1, 2), dgH);
  // at t
  const Met_abstraite::Expli& et = p.met.Cal_explicit_t(p.noeuds.tab, false, p.s.taDphi, 9, p.s.taPhi, true);
  const BaseB g = *et.giB_t;
  const double dg = (*(*et.d_gijBB_t)(26))(2, 2);
  p.met.Cal_explicit_simple_t(p.noeuds.tab, false, p.s.taDphi, 9, p.s.taPhi, true);
  EXPECT_DOUBLE_EQ((*(*et.d_gijBB_t)(26))(2, 2), dg);
  for (int a = 1; a <= 2; a++)
    for (int k = 1; k <= 3; k++) EXPECT_DOUBLE_EQ((*et.giB_t)(a)(k), g(a)(k));
}
