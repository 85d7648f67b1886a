#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "KvTestSupport.h"
#include "MetOutilsTest.h"
#include "Resolin/Mat_pleine.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "kinematics/ErrMetriqueSinguliere.h"
#include "kinematics/Met_abstraite.h"
#include "reference_elements/GeomHexaQuad.h"
#include "reference_elements/GeomHexalin.h"
#include "reference_elements/GeomQuadrangle.h"
#include "reference_elements/GeomTetraL.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

using namespace mettest;

namespace {

struct CasElementDrivers
{
  const char* nom;
  bool tetra;
  int nbi;
};

std::unique_ptr<ElemGeomC0> Element(const CasElementDrivers& c)
{
  if (c.tetra) return std::make_unique<GeomTetraL>(c.nbi);
  if (c.nbi == 27) return std::make_unique<GeomHexaQuad>(c.nbi);
  return std::make_unique<GeomHexalin>(c.nbi);
}

void ExpectIdentite(const TenseurBB& g)
{
  for (int a = 1; a <= 3; a++)
    for (int b = 1; b <= 3; b++) EXPECT_NEAR(g(a, b), a == b ? 1. : 0., 1e-14) << a << b;
}

void ExpectIdentite(const TenseurHH& g)
{
  for (int a = 1; a <= 3; a++)
    for (int b = 1; b <= 3; b++) EXPECT_NEAR(g(a, b), a == b ? 1. : 0., 1e-14) << a << b;
}

class MetDriversReference : public ::testing::TestWithParam<CasElementDrivers> {};

// Nodes at the reference positions: every driver gives the identity metric and a unit
// Jacobian at every point and time.
TEST_P(MetDriversReference, IdentityMetricThroughTheNodes)
{
  ParaGlob para(3);
  std::unique_ptr<ElemGeomC0> el = Element(GetParam());
  const int nbne = el->Nbne();
  const Tableau<Coordonnee> X = Positions(*el, Identite);
  Noeuds nd(X, X, X);
  Met_abstraite met(3, 3, Disposition(nbne, 3), ListeComplete(), nbne);
  for (int p = 1; p <= el->Nbi(); p++)
  {
    const Met_abstraite::Expli& ext = met.Cal_explicit_t(nd.tab, false, el->Dphi(p), nbne, el->Phi(p), true);
    ExpectIdentite(*ext.gijBB_0);
    ExpectIdentite(*ext.gijBB_t);
    ExpectIdentite(*ext.gijHH_t);
    EXPECT_NEAR(*ext.jacobien_t, 1., 1e-14);
    const Met_abstraite::Expli_t_tdt& extdt =
        met.Cal_explicit_tdt(nd.tab, false, el->Dphi(p), nbne, el->Phi(p), true);
    ExpectIdentite(*extdt.gijBB_tdt);
    ExpectIdentite(*extdt.gijHH_tdt);
    EXPECT_NEAR(*extdt.jacobien_tdt, 1., 1e-14);
    const Met_abstraite::Impli& im = met.Cal_implicit(nd.tab, false, el->Dphi(p), nbne, el->Phi(p), true, true);
    ExpectIdentite(*im.gijBB_tdt);
    ExpectIdentite(*im.gijHH_0);
    EXPECT_NEAR(*im.jacobien_0, 1., 1e-14);
    EXPECT_NEAR(*im.jacobien_tdt, 1., 1e-14);
    for (int a = 1; a <= 3; a++)
      for (int i = 1; i <= 3; i++) EXPECT_NEAR((*im.giH_tdt)(a)(i), a == i ? 1. : 0., 1e-14);
    const Coordonnee& M = met.PointM_tdt(nd.tab, el->Phi(p));
    for (int i = 1; i <= 3; i++) EXPECT_NEAR(M(i), el->CoorPtInteg(p)(i), 1e-14);
  }
}

INSTANTIATE_TEST_SUITE_P(Elements, MetDriversReference,
                         ::testing::Values(CasElementDrivers{"tetra4", true, 4}, CasElementDrivers{"hexa8", false, 8}),
                         [](const auto& info) { return std::string(info.param.nom); });

// The point at t+dt of a distorted hexahedron: the sum of phi_r X_r taken in the order of
// the nodes, to the last digit.
TEST(MetDrivers, PointAtTdtIsTheOrderedSumOfTheNodes)
{
  ParaGlob para(3);
  GeomHexalin el(8);
  const Tableau<Coordonnee> X0 = Positions(el, Identite);
  const Tableau<Coordonnee> X = Positions(el, mettest::Distordu);
  Noeuds nd(X0, X0, X);
  Met_abstraite met(3, 3, Disposition(8, 3), ListeComplete(), 8);
  for (int p = 1; p <= el.Nbi(); p++)
  {
    const Vecteur& phi = el.Phi(p);
    const Coordonnee& M = met.PointM_tdt(nd.tab, phi);
    for (int i = 1; i <= 3; i++)
    {
      double s = 0.;
      for (int r = 1; r <= 8; r++) s += phi(r) * X(r)(i);
      EXPECT_EQ(M(i), s) << p << i;
    }
  }
}

// The dual base at t+dt of a distorted hexahedron: g^a = g^ab g_b summed over b in order,
// to the last digit, and dual to the natural base.
TEST(MetDrivers, DualBaseIsTheOrderedSumOfTheNaturalVectors)
{
  ParaGlob para(3);
  GeomHexalin el(8);
  const Tableau<Coordonnee> X0 = Positions(el, Identite);
  const Tableau<Coordonnee> X = Positions(el, mettest::Distordu);
  Noeuds nd(X0, X0, X);
  Met_abstraite met(3, 3, Disposition(8, 3), ListeComplete(), 8);
  for (int p = 1; p <= el.Nbi(); p++)
  {
    const Met_abstraite::Expli_t_tdt& ex = met.Cal_explicit_tdt(nd.tab, false, el.Dphi(p), 8, el.Phi(p), true);
    const BaseB& gB = *ex.giB_tdt;
    const BaseH& gH = *ex.giH_tdt;
    for (int a = 1; a <= 3; a++)
      for (int i = 1; i <= 3; i++)
      {
        double s = 0.;
        for (int b = 1; b <= 3; b++) s += (*ex.gijHH_tdt)(a, b) * gB(b)(i);
        EXPECT_EQ(gH(a)(i), s) << p << a << i;
      }
    for (int a = 1; a <= 3; a++)
      for (int b = 1; b <= 3; b++)
      {
        double d = 0.;
        for (int i = 1; i <= 3; i++) d += gH(a)(i) * gB(b)(i);
        EXPECT_NEAR(d, a == b ? 1. : 0., 1e-13) << p << a << b;
      }
  }
}

// A distorted hexahedron at t: the variations of the explicit driver at t (base, metric,
// and, computed after it, dual base, contravariant metric and Jacobian) against central
// differences of the quantities the driver computes.
TEST(MetDrivers, VariationsAtTMatchCentralDifferences)
{
  ParaGlob para(3);
  GeomHexalin el(8);
  const int p = 6;
  const Tableau<Coordonnee> X0 = Positions(el, Identite);
  const Tableau<Coordonnee> X = Positions(el, mettest::Distordu);
  Noeuds nd(X0, X, X);
  Met_abstraite met(3, 3, Disposition(8, 3), ListeComplete(), 8);
  met.Cal_explicit_t(nd.tab, false, el.Dphi(p), 8, el.Phi(p), true);
  met.D_giH_t();
  met.D_gijHH_t();
  met.Djacobien_t();
  Met_abstraite plus(met), moins(met);
  const double h = 1e-6;
  for (int r = 1; r <= 8; r++)
    for (int i = 1; i <= 3; i++)
    {
      const int e = (r - 1) * 3 + i;
      nd.Bouge_t(r, i, h);
      plus.Cal_explicit_t(nd.tab, false, el.Dphi(p), 8, el.Phi(p), false);
      nd.Bouge_t(r, i, -2 * h);
      moins.Cal_explicit_t(nd.tab, false, el.Dphi(p), 8, el.Phi(p), false);
      nd.Bouge_t(r, i, h);
      EXPECT_NEAR(met.D_jacobien_t()(e), (plus.Jacobien_t_val() - moins.Jacobien_t_val()) / (2 * h), 1e-7);
      for (int a = 1; a <= 3; a++)
        for (int b = 1; b <= 3; b++)
        {
          EXPECT_NEAR((*met.D_gijBB_t_tab()(e))(a, b),
                      (plus.GijBB_t()(a, b) - moins.GijBB_t()(a, b)) / (2 * h), 1e-7);
          EXPECT_NEAR((*met.D_gijHH_t_tab()(e))(a, b),
                      (plus.GijHH_t()(a, b) - moins.GijHH_t()(a, b)) / (2 * h), 1e-7);
          EXPECT_NEAR(met.D_giH_t_tab()(e)(a)(b), (plus.GiH_t()(a)(b) - moins.GiH_t()(a)(b)) / (2 * h), 1e-7);
        }
    }
}

// Second variations of the covariant metric at t+dt against central differences of its
// first variations, on a distorted element; symmetric in (e, f).
TEST(MetDrivers, SecondVariationsMatchCentralDifferences)
{
  ParaGlob para(3);
  GeomHexalin el(8);
  const int p = 3;
  const Tableau<Coordonnee> X0 = Positions(el, Identite);
  const Tableau<Coordonnee> X = Positions(el, mettest::Distordu);
  Noeuds nd(X0, X0, X);
  Met_abstraite met(3, 3, Disposition(8, 3), ListeComplete(), 8);
  met.Cal_implicit(nd.tab, false, el.Dphi(p), 8, el.Phi(p), true, true);
  const Tableau2<TenseurBB*>& d2 = met.CalVar2GijBBtdt(false, el.Dphi(p), 8, el.Phi(p));
  Met_abstraite plus(met), moins(met);
  const double h = 1e-6;
  for (int r = 1; r <= 8; r++)
    for (int i = 1; i <= 3; i++)
    {
      const int f = (r - 1) * 3 + i;
      nd.Bouge_tdt(r, i, h);
      plus.Cal_implicit(nd.tab, false, el.Dphi(p), 8, el.Phi(p), false, true);
      nd.Bouge_tdt(r, i, -2 * h);
      moins.Cal_implicit(nd.tab, false, el.Dphi(p), 8, el.Phi(p), false, true);
      nd.Bouge_tdt(r, i, h);
      for (int e = 1; e <= 24; e++)
        for (int a = 1; a <= 3; a++)
          for (int b = 1; b <= 3; b++)
          {
            const double fd = ((*plus.D_gijBB_tdt_tab()(e))(a, b) - (*moins.D_gijBB_tdt_tab()(e))(a, b)) / (2 * h);
            EXPECT_NEAR((*d2(e, f))(a, b), fd, 1e-7);
            EXPECT_EQ((*d2(e, f))(a, b), (*d2(f, e))(a, b));
          }
    }
}

// Without premier_calcul the quantities at 0 and t stay as they were; with avec_D false
// the variations are not touched.
TEST(MetDrivers, ImplicitWithoutFirstComputationKeepsZeroAndT)
{
  ParaGlob para(3);
  GeomTetraL el(1);
  const Tableau<Coordonnee> X0 = Positions(el, Identite);
  const Tableau<Coordonnee> X = Positions(el, [](const Coordonnee& c) { return Coordonnee(2. * c(1), c(2), c(3)); });
  Noeuds nd(X0, X0, X0);
  Met_abstraite met(3, 3, Disposition(4, 3), ListeComplete(), 4);
  met.Cal_implicit(nd.tab, false, el.Dphi(1), 4, el.Phi(1), true, true);
  const double d1 = (*met.D_gijBB_tdt_tab()(1))(1, 1);
  Noeuds moved(X, X, X);
  const Met_abstraite::Impli& im = met.Cal_implicit(moved.tab, false, el.Dphi(1), 4, el.Phi(1), false, false);
  EXPECT_NEAR(*im.jacobien_0, 1., 1e-14);
  EXPECT_NEAR(*im.jacobien_t, 1., 1e-14);
  EXPECT_NEAR((*im.gijBB_t)(1, 1), 1., 1e-14);
  EXPECT_NEAR(*im.jacobien_tdt, 2., 1e-14);
  EXPECT_NEAR((*im.gijBB_tdt)(1, 1), 4., 1e-14);
  EXPECT_EQ((*met.D_gijBB_tdt_tab()(1))(1, 1), d1);
  // Linear buckling always computes the variations.
  met.Cal_flambe_lin(moved.tab, false, el.Dphi(1), 4, el.Phi(1), false);
  EXPECT_NEAR((*met.D_gijBB_tdt_tab()(1))(1, 1), 2. * 2. * el.Dphi(1)(1, 1), 1e-14);
}

TEST(MetDrivers, VelocityGradientWithoutVelocityDofStops)
{
  ParaGlob para(3);
  GeomTetraL el(1);
  const Tableau<Coordonnee> X = Positions(el, Identite);
  Noeuds nd(X, X, X);
  Met_abstraite met(3, 3, Disposition(4, 3), ListeComplete(), 4);
  KV_EXPECT_STOP(met.Cal_implicit(nd.tab, true, el.Dphi(1), 4, el.Phi(1), true, false),
                 "\nErreur : pas de ddl de vitesse pour le calcul du gradient instantanne \n");
  KV_EXPECT_STOP(met.Cal_explicit_t(nd.tab, true, el.Dphi(1), 4, el.Phi(1), true),
                 "\n  Met_abstraite::Cal_explicit_t(...");
  KV_EXPECT_STOP(met.Cal_explicit_tdt(nd.tab, true, el.Dphi(1), 4, el.Phi(1), true),
                 "\n  Met_abstraite::Cal_explicit_tdt(...");
}

// A hexahedron crushed flat at t+dt has a point metric without inverse: its computation
// fails with an exception that its element turns into a Jacobian failure (the step is
// cut), and the run is not stopped.
TEST(MetDrivers, CrushedElementFailsItsComputationWithoutStopping)
{
  ParaGlob para(3);
  GeomHexalin el(8);
  const Tableau<Coordonnee> X = Positions(el, Identite);
  const Tableau<Coordonnee> plat = Positions(el, [](const Coordonnee& x) {
    Coordonnee y = x;
    y(3) = 0.;
    return y;
  });
  Noeuds nd(X, X, plat);
  Met_abstraite met(3, 3, Disposition(8, 3), ListeComplete(), 8);
  const int appels = Nombre_appels_Sortie();
  bool echec = false;
  const std::string sortie = kvtest::CaptureCout([&] {
    try
    {
      met.Cal_implicit(nd.tab, false, el.Dphi(1), 8, el.Phi(1), true, false);
    }
    catch (ErrMetriqueSinguliere&)
    {
      echec = true;
    }
  });
  EXPECT_TRUE(echec);
  EXPECT_NE(sortie.find("metrique singuliere"), std::string::npos) << sortie;
  EXPECT_EQ(Nombre_appels_Sortie(), appels);
  // the same element in one piece is computed
  Noeuds entier(X, X, X);
  const Met_abstraite::Impli& im = met.Cal_implicit(entier.tab, false, el.Dphi(1), 8, el.Phi(1), true, false);
  EXPECT_NEAR(*im.jacobien_tdt, 1., 1e-14);
}

// A quadrangle in space crushed onto a line (a contact face, a membrane): its metric of
// two vectors has no inverse; that fails the computation as for a solid, and the run is
// not stopped.
TEST(MetDrivers, CrushedSurfaceFailsItsComputationWithoutStopping)
{
  ParaGlob para(3);
  GeomQuadrangle el(4, 4, 0);
  Tableau<Coordonnee> X(4, Coordonnee(3));
  const double pos[4][3] = {{0., 0., 0.}, {1., 0., 0.}, {1., 1., 0.}, {0., 1., 0.}};
  for (int r = 1; r <= 4; r++)
    for (int i = 1; i <= 3; i++) X(r)(i) = pos[r - 1][i - 1];
  Tableau<Coordonnee> ligne = X;
  for (int r = 1; r <= 4; r++) ligne(r)(2) = 0.;
  Met_abstraite met(3, 2, 4);
  const int appels = Nombre_appels_Sortie();
  std::string sortie;
  EXPECT_TRUE(kvtest::Leve<ErrMetriqueSinguliere>(
      [&] { met.Cal_implicit(X, X, ligne, el.Dphi(1), 4, el.Phi(1), true, false); }, &sortie));
  EXPECT_NE(sortie.find("le determinant du tenseur est nul"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("metrique singuliere"), std::string::npos) << sortie;
  EXPECT_EQ(Nombre_appels_Sortie(), appels);
  // the face itself is computed
  met.Cal_implicit(X, X, X, el.Dphi(1), 4, el.Phi(1), true, false);
  EXPECT_NEAR(met.Jacobien_tdt_val(), 0.25, 1e-14);
  LibereTenseur();
}

// A driver on a metric built without one of its quantities stops at that operation.
TEST(MetDrivers, MissingContainerStopsWithItsName)
{
  ParaGlob para(3);
  GeomTetraL el(1);
  const Tableau<Coordonnee> X = Positions(el, Identite);
  Noeuds nd(X, X, X);
  Met_abstraite met(3, 3, Disposition(4, 3), Liste({igiB_0, igijBB_0, igijHH_0, igiH_0}), 4);
  KV_EXPECT_STOP(met.Cal_explicit_t(nd.tab, false, el.Dphi(1), 4, el.Phi(1), true),
                 "\nErreur : la base a t n'est pas dimensionne !\nvoid Met_abstraite::Calcul_giB_t \n");
  KV_EXPECT_STOP(met.PointM_0(nd.tab, el.Phi(1)),
                 "\nErreur : le point a t=0 n'est pas dimensionne !\nvoid Met_abstraite::Calcul_M0 \n");
  // The mass matrix needs only what is there.
  const Met_abstraite::Dynamiq& dy = met.Cal_pourMatMass(nd.tab, el.Dphi(1), 4, el.Phi(1));
  EXPECT_NEAR(*dy.jacobien_0, 1., 1e-14);
  EXPECT_EQ(dy.giB_tdt, nullptr);
}

TEST(MetDrivers, AlmansiRecordAtAChosenTime)
{
  ParaGlob para(3);
  GeomTetraL el(1);
  const Tableau<Coordonnee> X0 = Positions(el, Identite);
  const Tableau<Coordonnee> Xt = Positions(el, [](const Coordonnee& c) { return Coordonnee(2. * c(1), c(2), c(3)); });
  const Tableau<Coordonnee> Xtdt = Positions(el, [](const Coordonnee& c) { return Coordonnee(3. * c(1), c(2), c(3)); });
  Noeuds nd(X0, Xt, Xtdt);
  Met_abstraite met(3, 3, Disposition(4, 3), ListeComplete(), 4);
  const Met_abstraite::Pour_def_Almansi a0 = met.Cal_pour_def_Almansi_au_temps(TEMPS_0, nd.tab, el.Dphi(1), 4, el.Phi(1));
  EXPECT_EQ(a0.gijBB, nullptr);
  EXPECT_EQ(a0.gijBB_0, &met.GijBB_0());
  const Met_abstraite::Pour_def_Almansi at = met.Cal_pour_def_Almansi_au_temps(TEMPS_t, nd.tab, el.Dphi(1), 4, el.Phi(1));
  EXPECT_NEAR((*at.gijBB)(1, 1), 4., 1e-14);
  const Met_abstraite::Pour_def_Almansi atdt =
      met.Cal_pour_def_Almansi_au_temps(TEMPS_tdt, nd.tab, el.Dphi(1), 4, el.Phi(1));
  EXPECT_NEAR((*atdt.gijBB)(1, 1), 9., 1e-14);
  EXPECT_NEAR((*atdt.gijBB_0)(1, 1), 1., 1e-14);
  KV_EXPECT_STOP(met.Cal_pour_def_log_au_temps(TEMPS_t, nd.tab, el.Dphi(1), 4, el.Phi(1)),
                 "\n erreur, calcul non fonctionnelle !! ");
}

// Information drivers: positions and bases at the times named.
TEST(MetDrivers, InformationAtThreeTimes)
{
  ParaGlob para(3);
  GeomTetraL el(1);
  const Tableau<Coordonnee> X0 = Positions(el, Identite);
  const Tableau<Coordonnee> Xt = Positions(el, [](const Coordonnee& c) { return c + Coordonnee(1., 0., 0.); });
  const Tableau<Coordonnee> Xtdt = Positions(el, [](const Coordonnee& c) { return Coordonnee(c(1), 2. * c(2), c(3)); });
  Noeuds nd(X0, Xt, Xtdt);
  Met_abstraite met(3, 3, Disposition(4, 3), ListeComplete(), 4);
  const Met_abstraite::Info0_t_tdt& inf = met.Cal_Info0_t_tdt(nd.tab, el.Dphi(1), el.Phi(1), 4);
  const Coordonnee G = el.CoorPtInteg(1);
  EXPECT_NEAR((*inf.Mt)(1), G(1) + 1., 1e-14);
  EXPECT_NEAR((*inf.Mtdt)(2), 2. * G(2), 1e-14);
  EXPECT_NEAR((*inf.giH_tdt)(2)(2), 0.5, 1e-14);
  EXPECT_EQ(&met.Recup_Info0_t_tdt(), &inf);
}

// The UMAT form: an element record whose bases at t and t+dt equal those at 0 gives
// identity metrics and unit Jacobians on the initial axes.
TEST(MetDrivers, UmatConstructionFromUndeformedRecord)
{
  ParaGlob para(3);
  GeomHexalin el(8);
  const Tableau<Coordonnee> X = Positions(el, mettest::Distordu);
  Noeuds nd(X, X, X);
  Met_abstraite elem(3, 3, Disposition(8, 3), ListeComplete(), 8);
  const Met_abstraite::Impli& im = elem.Cal_implicit(nd.tab, false, el.Dphi(2), 8, el.Phi(2), true, false);
  Met_abstraite loi(3, 3, Disposition(1, 3), ListeComplete(), 1);
  const Met_abstraite::Umat_cont& u = loi.Construction_Umat(im);
  ExpectIdentite(*u.gijBB_t);
  ExpectIdentite(*u.gijBB_tdt);
  ExpectIdentite(*u.gijHH_tdt);
  ExpectIdentite(*u.gijBB_0);
  EXPECT_NEAR(*u.jacobien_tdt, 1., 1e-13);
  Met_abstraite plan(2, 2, Disposition(1, 2), ListeComplete(), 1);
  KV_EXPECT_STOP(plan.Construction_Umat(im), " dim_base = 2");
}

// A homogeneous deformation x = F X of a distorted element: on the initial axes the UMAT
// metric at t+dt is the right Cauchy-Green tensor F^T F and the Jacobian det F.
TEST(MetDrivers, UmatConstructionGivesCauchyGreenOnInitialAxes)
{
  ParaGlob para(3);
  GeomHexalin el(8);
  const double F[3][3] = {{1.2, 0.3, -0.1}, {0.05, 0.9, 0.2}, {-0.15, 0.1, 1.1}};
  const Tableau<Coordonnee> X0 = Positions(el, mettest::Distordu);
  Tableau<Coordonnee> X(X0);
  for (int r = 1; r <= 8; r++)
    for (int i = 0; i < 3; i++)
    {
      double s = 0.;
      for (int j = 0; j < 3; j++) s += F[i][j] * X0(r)(j + 1);
      X(r)(i + 1) = s;
    }
  Noeuds nd(X0, X0, X);
  Met_abstraite elem(3, 3, Disposition(8, 3), ListeComplete(), 8);
  const Met_abstraite::Impli& im = elem.Cal_implicit(nd.tab, false, el.Dphi(7), 8, el.Phi(7), true, false);
  Met_abstraite loi(3, 3, Disposition(1, 3), ListeComplete(), 1);
  const Met_abstraite::Umat_cont& u = loi.Construction_Umat(im);
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++)
    {
      double c = 0.;
      for (int k = 0; k < 3; k++) c += F[k][i] * F[k][j];
      EXPECT_NEAR((*u.gijBB_tdt)(i + 1, j + 1), c, 1e-12);
      EXPECT_NEAR((*u.giB_tdt)(j + 1)(i + 1), F[i][j], 1e-12);  // g_j = F e_j
    }
  const double detF = F[0][0] * (F[1][1] * F[2][2] - F[1][2] * F[2][1])
                      - F[0][1] * (F[1][0] * F[2][2] - F[1][2] * F[2][0])
                      + F[0][2] * (F[1][0] * F[2][1] - F[1][1] * F[2][0]);
  EXPECT_NEAR(*u.jacobien_tdt, detF, 1e-12);
  EXPECT_NEAR(*u.jacobien_t, 1., 1e-12);
}

}  // namespace

// The base, the covariant metric and the point at t+dt are the sums of the nodes in their
// order, to the last bit: g_a(i) = sum_r dphi(a, r) x_r(i), g_ab = g_a . g_b, M = sum_r phi_r x_r.
TEST(MetDrivers, BaseMetricAndPointAreTheSumsInNodeOrder)
{
  ParaGlob para(3);
  const CasElementDrivers table[] = {{"hexa", false, 8}, {"tetra", true, 4}};
  for (const CasElementDrivers& c : table)
  {
    SCOPED_TRACE(c.nom);
    std::unique_ptr<ElemGeomC0> el = Element(c);
    const int nbne = el->Nbne();
    const Tableau<Coordonnee> X = Positions(*el, mettest::Identite);
    const Tableau<Coordonnee> x = Positions(*el, mettest::Distordu);
    Noeuds nd(X, X, x);
    Met_abstraite met(3, 3, Disposition(nbne, 3), ListeComplete(), nbne);
    int ecarts = 0;
    for (int p = 1; p <= el->Nbi(); p++)
    {
      const Met_abstraite::Expli_t_tdt& ex = met.Cal_explicit_tdt(nd.tab, false, el->Dphi(p), nbne, el->Phi(p), true);
      double g[3][3] = {{0., 0., 0.}, {0., 0., 0.}, {0., 0., 0.}}, M[3] = {0., 0., 0.};
      for (int r = 1; r <= nbne; r++)
        for (int i = 0; i < 3; i++)
        {
          for (int a = 0; a < 3; a++) g[a][i] += el->Dphi(p)(a + 1, r) * x(r)(i + 1);
          M[i] += el->Phi(p)(r) * x(r)(i + 1);
        }
      const Coordonnee& Mtdt = met.PointM_tdt(nd.tab, el->Phi(p));
      for (int a = 0; a < 3; a++)
      {
        ecarts += Mtdt(a + 1) != M[a];
        for (int i = 0; i < 3; i++) ecarts += (*ex.giB_tdt)(a + 1)(i + 1) != g[a][i];
        for (int b = 0; b < 3; b++)
          ecarts += (*ex.gijBB_tdt)(a + 1, b + 1) != g[a][0] * g[b][0] + g[a][1] * g[b][1] + g[a][2] * g[b][2];
      }
    }
    EXPECT_EQ(ecarts, 0);
  }
}

namespace {

std::uint64_t Bits(double x)
{
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

// Components of one time that differ in their bits between the metrics a and b.
int EcartsBits(const BaseB& gBa, const BaseH& gHa, const TenseurBB& gBBa, const TenseurHH& gHHa, double Ja,
               const BaseB& gBb, const BaseH& gHb, const TenseurBB& gBBb, const TenseurHH& gHHb, double Jb)
{
  int e = Bits(Ja) != Bits(Jb);
  for (int a = 1; a <= 3; a++)
    for (int i = 1; i <= 3; i++)
    {
      e += Bits(gBa(a)(i)) != Bits(gBb(a)(i));
      e += Bits(gHa(a)(i)) != Bits(gHb(a)(i));
      e += Bits(gBBa(a, i)) != Bits(gBBb(a, i));
      e += Bits(gHHa(a, i)) != Bits(gHHb(a, i));
    }
  return e;
}

}  // namespace

// The drivers give, at the three times, the bits of the elementary computations made one
// by one: base, covariant metric, its inverse, dual base and Jacobian, and the point.
TEST(MetDrivers, DriversGiveTheBitsOfTheElementaryComputations)
{
  ParaGlob para(3);
  const CasElementDrivers table[] = {{"hexa8", false, 8}, {"hexa20", false, 27}, {"tetra4", true, 4}};
  const auto vers_t = [](const Coordonnee& p) {
    return Coordonnee(p(1) - 0.03 * p(2), 1.05 * p(2) + 0.02 * p(3) * p(3), 0.97 * p(3) + 0.01);
  };
  for (const CasElementDrivers& c : table)
  {
    SCOPED_TRACE(c.nom);
    std::unique_ptr<ElemGeomC0> el = Element(c);
    const int nbne = el->Nbne();
    Noeuds nd(Positions(*el, mettest::Identite), Positions(*el, vers_t), Positions(*el, mettest::Distordu));
    Met_abstraite met(3, 3, Disposition(nbne, 3), ListeComplete(), nbne);
    Met_abstraite ref(3, 3, Disposition(nbne, 3), ListeComplete(), nbne);
    int ecarts = 0;
    for (int p = 1; p <= el->Nbi(); p++)
    {
      const Mat_pleine& dphi = el->Dphi(p);
      const Vecteur& phi = el->Phi(p);
      ref.Calcul_giB_0(nd.tab, dphi, nbne, phi);
      ref.Calcul_gijBB_0(); ref.Calcul_gijHH_0(); ref.Calcul_giH_0(); ref.Jacobien_0();
      ref.Calcul_giB_t(nd.tab, dphi, nbne, phi);
      ref.Calcul_gijBB_t(); ref.Calcul_gijHH_t(); ref.Calcul_giH_t(); ref.Jacobien_t();
      ref.Calcul_giB_tdt(nd.tab, dphi, nbne, phi);
      ref.Calcul_gijBB_tdt(); ref.Calcul_gijHH_tdt(); ref.Calcul_giH_tdt(); ref.Jacobien_tdt();
      ref.Calcul_Mtdt(nd.tab, phi, nbne);
      for (int d = 0; d < 3; d++)
      {
        if (d == 0) met.Cal_explicit_tdt(nd.tab, false, dphi, nbne, phi, true);
        else if (d == 1) met.Cal_implicit(nd.tab, false, dphi, nbne, phi, true, false);
        else met.Cal_explicit_t(nd.tab, false, dphi, nbne, phi, true);
        ecarts += EcartsBits(met.GiB_0(), met.GiH_0(), met.GijBB_0(), met.GijHH_0(), met.Jacobien_0_val(),
                             ref.GiB_0(), ref.GiH_0(), ref.GijBB_0(), ref.GijHH_0(), ref.Jacobien_0_val());
        ecarts += EcartsBits(met.GiB_t(), met.GiH_t(), met.GijBB_t(), met.GijHH_t(), met.Jacobien_t_val(),
                             ref.GiB_t(), ref.GiH_t(), ref.GijBB_t(), ref.GijHH_t(), ref.Jacobien_t_val());
        if (d < 2)
          ecarts += EcartsBits(met.GiB_tdt(), met.GiH_tdt(), met.GijBB_tdt(), met.GijHH_tdt(),
                               met.Jacobien_tdt_val(), ref.GiB_tdt(), ref.GiH_tdt(), ref.GijBB_tdt(),
                               ref.GijHH_tdt(), ref.Jacobien_tdt_val());
      }
      const Coordonnee& M = met.PointM_tdt(nd.tab, phi);
      for (int i = 1; i <= 3; i++) ecarts += Bits(M(i)) != Bits(ref.M_tdt()(i));
    }
    EXPECT_EQ(ecarts, 0);
  }
}

// The tensor temporaries registered before a driver are released by it.
TEST(MetDrivers, DriversReleaseTheTemporariesTakenBefore)
{
  ParaGlob para(3);
  GeomHexalin el(8);
  const Tableau<Coordonnee> X = Positions(el, Identite);
  Noeuds nd(X, X, Positions(el, mettest::Distordu));
  Met_abstraite met(3, 3, Disposition(8, 3), ListeComplete(), 8);
  const Met_abstraite::Expli_t_tdt& ex = met.Cal_explicit_tdt(nd.tab, false, el.Dphi(1), 8, el.Phi(1), true);
  const TenseurBB& double_g = *ex.gijBB_tdt * 2.;
  const TenseurHH& double_gH = *ex.gijHH_tdt * 2.;
  EXPECT_EQ(double_g(1, 1), 2. * (*ex.gijBB_tdt)(1, 1));
  EXPECT_EQ(double_gH(2, 2), 2. * (*ex.gijHH_tdt)(2, 2));
  ASSERT_GT(LesMaillonsBB::NbMaillon(), 0);
  ASSERT_GT(LesMaillonsHH::NbMaillon(), 0);
  met.Cal_explicit_tdt(nd.tab, false, el.Dphi(2), 8, el.Phi(2), false);
  EXPECT_EQ(LesMaillonsBB::NbMaillon(), 0);
  EXPECT_EQ(LesMaillonsHH::NbMaillon(), 0);
}

// A 3D metric without its dual base at t+dt stops at that computation, the base and the
// metrics before it done.
TEST(MetDrivers, MissingDualBaseAtTdtStops)
{
  ParaGlob para(3);
  GeomHexalin el(8);
  const Tableau<Coordonnee> X = Positions(el, Identite);
  Noeuds nd(X, X, Positions(el, mettest::Distordu));
  Met_abstraite met(3, 3, Disposition(8, 3), Liste({igiB_tdt, igijBB_tdt, igijHH_tdt}), 8);
  KV_EXPECT_STOP(met.Cal_explicit_tdt(nd.tab, false, el.Dphi(1), 8, el.Phi(1), false),
                 "Calcul_giH \n");
  double g11 = 0.;
  for (int r = 1; r <= 8; r++) g11 += el.Dphi(1)(1, r) * (*nd.tab(r)->Coord2())(1);
  EXPECT_EQ(met.GiB_tdt()(1)(1), g11);
  EXPECT_GT(met.GijHH_tdt()(1, 1), 0.);
}
