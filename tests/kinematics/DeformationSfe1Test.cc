// The SFE strain on a six-node patch (the facet's three vertices, then the outer node
// across the edge opposite each vertex): saved point state, point walk, strain of a flat
// patch under a homogeneous stretch and of a bent patch, variations against finite
// differences, frames, and the guards of the walk and of the data.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "KvTestSupport.h"
#include "MetOutilsTest.h"
#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "enums/EnuTypeCL.h"
#include "enums/Enum_interpol.h"
#include "enums/Enum_type_stocke_deformation.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "geometry/Coordonnee3.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Vecteur.h"
#include "kinematics/DeformationSfe1.h"
#include "kinematics/Met_Sfe1.h"
#include "nodes/Noeud.h"
#include "reference_elements/GeomSeg.h"
#include "reference_elements/GeomTriangle.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre2/Tenseur_ns2BB.h"

namespace {

using PointsSfe = std::vector<Coordonnee>;

Tableau<Coordonnee> Table(const PointsSfe& p)
{
  Tableau<Coordonnee> t(static_cast<int>(p.size()));
  for (int i = 1; i <= t.Taille(); i++) t(i) = p[i - 1];
  return t;
}

// Applies x -> A x + b to every point.
PointsSfe Transforme(const PointsSfe& p, const double A[3][3], const double b[3])
{
  PointsSfe r;
  for (const Coordonnee& x : p)
  {
    Coordonnee y(3);
    for (int i = 0; i < 3; i++) y(i + 1) = b[i] + A[i][0] * x(1) + A[i][1] * x(2) + A[i][2] * x(3);
    r.push_back(y);
  }
  return r;
}

// A flat patch in the x-y plane: vertices 1..3, outer node i across the edge opposite
// vertex i.
PointsSfe Patch_plan()
{
  return {Coordonnee(0., 0., 0.),  Coordonnee(2., 0.2, 0.), Coordonnee(0.5, 1.5, 0.),
          Coordonnee(2.2, 1.8, 0.), Coordonnee(-1., 1., 0.), Coordonnee(1.1, -1., 0.)};
}

// The patch of the unit right triangle, its outer nodes lifted on
// z = X1 x (x - 1) + X2 y (y - 1) + X3 x y (the vertices stay at z = 0).
const double X1c = 0.3, X2c = -0.2, X3c = 0.25;
double Hauteur(double x, double y) { return X1c * x * (x - 1.) + X2c * y * (y - 1.) + X3c * x * y; }
PointsSfe Patch_triangle(bool courbe)
{
  const double xy[6][2] = {{0., 0.}, {1., 0.}, {0., 1.}, {1., 1.}, {-0.6, 0.7}, {0.7, -0.6}};
  PointsSfe p;
  for (const auto& c : xy) p.emplace_back(c[0], c[1], courbe ? Hauteur(c[0], c[1]) : 0.);
  return p;
}

// A general patch, not flat, and two moved states of it.
PointsSfe Patch_general(double s)
{
  const double xy[6][3] = {{0., 0., 0.02}, {1.1, 0.1, -0.03}, {0.2, 0.9, 0.01},
                           {1.2, 1.1, 0.15}, {-0.7, 0.6, -0.1}, {0.8, -0.7, 0.12}};
  PointsSfe p;
  for (const auto& c : xy)
  {
    const double x = c[0], y = c[1], z = c[2];
    p.emplace_back(x + s * (0.12 * x + 0.05 * y - 0.02 * z), y + s * (-0.04 * x + 0.08 * y + 0.03 * x * y),
                   z + s * (0.2 * x * x - 0.15 * y * y + 0.1 * x * y + 0.03 * x));
  }
  return p;
}

enum Pilote { IMPLICITE, EXPLICITE_TDT, EXPLICITE_T };

// A patch of one SFE element with its metric, its strain object, one saved state per
// point and the result tensors of one point. Two base vectors: the thickness is the
// strain object's record.
struct ElementSfe
{
  std::unique_ptr<ParaGlob> para;
  GeomTriangle tri;
  GeomSeg seg;
  mettest::Noeuds noeuds;
  std::unique_ptr<Met_Sfe1> met;
  Tableau<EnuTypeCL> typeCL;
  Tableau<Coordonnee3> vplan;
  std::unique_ptr<DeformationSfe1> def;
  std::vector<std::unique_ptr<Deformation::SaveDefResul>> save;
  std::unique_ptr<TenseurBB> eps, Deps, delta;
  Tableau<TenseurBB*> d_eps;
  Tableau<double> def_equi_t, def_equi;

  ElementSfe(Enum_interpol interpol, int nbs, int nbe, const PointsSfe& X0, const PointsSfe& Xt, const PointsSfe& Xtdt,
             const Epai& h, Met_Sfe1* partagee = nullptr)
    : para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr), tri(nbs, 3),
      seg(nbe, 2, PTI_GAUSS), noeuds(Table(X0), Table(Xt), Table(Xtdt)), typeCL(3, RIEN_TYPE_CL), vplan(3),
      def_equi_t(4, 0.), def_equi(4, 0.)
  {
    if (partagee == nullptr)
      met = std::make_unique<Met_Sfe1>(mettest::Disposition(6, 3), 2, mettest::ListeComplete(), interpol, 3);
    Met_Sfe1& m = partagee != nullptr ? *partagee : *met;
    def = std::make_unique<DeformationSfe1>(m, noeuds.tab, tri.TaDphi(), tri.TaPhi(), seg.TaDphi(), seg.TaPhi());
    def->RenseigneCondLim(typeCL, vplan);
    def->Change_epaisseur(h);
    for (int p = 1; p <= nbs * nbe; p++) save.emplace_back(def->New_et_Initialise());
    eps.reset(NevezTenseurBB(2));
    Deps.reset(NevezTenseurBB(2));
    delta.reset(NevezTenseurBB(2));
    d_eps.Change_taille(m.Nbddl_x());
    for (int i = 1; i <= d_eps.Taille(); i++) d_eps(i) = NevezTenseurBB(2);
  }
  ~ElementSfe()
  {
    for (int i = 1; i <= d_eps.Taille(); i++) delete d_eps(i);
  }
  ElementSfe(const ElementSfe&) = delete;
  ElementSfe& operator=(const ElementSfe&) = delete;

  int Nb_points() const { return tri.Nbi() * seg.Nbi(); }

  // The computation of the current point with its saved state.
  void Calcul(Pilote pilote, bool premier)
  {
    const int s = def->NumInteg_surf(), e = def->NumInteg_ep();
    def->Mise_a_jour_data_specif(save[(s - 1) * seg.Nbi() + e - 1].get());
    switch (pilote)
    {
      case IMPLICITE: def->Cal_implicit(def_equi_t, *eps, d_eps, def_equi, *Deps, *delta, premier); break;
      case EXPLICITE_TDT: def->Cal_explicit_tdt(def_equi_t, *eps, d_eps, def_equi, *Deps, *delta, premier); break;
      case EXPLICITE_T: def->Cal_explicit_t(def_equi_t, *eps, d_eps, def_equi, *Deps, *delta, premier); break;
    }
  }
  void Calcul(int g, Pilote pilote, bool premier)
  {
    def->ChangeNumInteg(g);
    Calcul(pilote, premier);
  }
  // Height coordinate z = phiH(2) - phiH(1) of thickness point e.
  double Z(int e) const { return seg.TaPhi()(e)(2) - seg.TaPhi()(e)(1); }
  // Facet vector a_alpha (alpha = 1, 2) at surface point s for the coordinates X.
  Coordonnee A(int s, int alpha, const PointsSfe& X) const
  {
    Coordonnee a(3);
    for (int k = 1; k <= 3; k++) a = a + tri.TaDphi()(s)(alpha, k) * X[k - 1];
    return a;
  }
};

// The strain tensor of every point of a walk in the element's order.
struct ReleveParcours
{
  std::vector<double> eps;    // 4 components per point
  std::vector<double> d_eps;  // 4 components per dof per point
};

ReleveParcours Parcours(ElementSfe& el, Pilote pilote, bool premier)
{
  ReleveParcours r;
  for (el.def->PremierPtInteg(); el.def->DernierPtInteg(); el.def->NevezPtInteg())
  {
    el.Calcul(pilote, premier);
    for (int a = 1; a <= 2; a++)
      for (int b = 1; b <= 2; b++) r.eps.push_back((*el.eps)(a, b));
    for (int q = 1; q <= el.d_eps.Taille(); q++)
      for (int a = 1; a <= 2; a++)
        for (int b = 1; b <= 2; b++) r.d_eps.push_back((*el.d_eps(q))(a, b));
  }
  return r;
}

double Eq(const double e[2][2], const double gHH[2][2])
{
  double A[2][2];
  for (int i = 0; i < 2; i++)
    for (int j = 0; j < 2; j++) A[i][j] = e[i][0] * gHH[0][j] + e[i][1] * gHH[1][j];
  const double tr = A[0][0] + A[1][1];
  const double II = A[0][0] * A[0][0] + 2. * A[0][1] * A[1][0] + A[1][1] * A[1][1];
  const double q = (2. / 3.) * (II - tr * tr / 3.);
  return std::sqrt(q > 0. ? q : 0.);
}

// ------------------------------------------------------------------ point walk

struct CasParcours
{
  int nbs, nbe;
};

class ParcoursPoints : public ::testing::TestWithParam<CasParcours>
{
};

TEST_P(ParcoursPoints, NumbersRunThicknessFastestAndTheBasePointIsTheSurfacePoint)
{
  const CasParcours c = GetParam();
  const PointsSfe X = Patch_plan();
  ElementSfe el(SFE1, c.nbs, c.nbe, X, X, X, Epai(0.1, 0.1, 0.1));
  DeformationSfe1& d = *el.def;
  EXPECT_EQ(d.Nb_pt_int_epai(), c.nbe);
  EXPECT_EQ(d.NumInteg_surf(), 0);
  EXPECT_EQ(d.NumInteg_ep(), 0);
  for (int g = 1; g <= c.nbs * c.nbe; g++)
  {
    d.ChangeNumInteg(g);
    EXPECT_EQ(d.NumInteg_surf(), (g - 1) / c.nbe + 1) << g;
    EXPECT_EQ(d.NumInteg_ep(), (g - 1) % c.nbe + 1) << g;
    EXPECT_EQ(d.NumInteg(), d.NumInteg_surf()) << g;
  }
  // the loop of the element visits the same pairs in the same order
  int g = 0;
  for (d.PremierPtInteg(); d.DernierPtInteg(); d.NevezPtInteg())
  {
    g++;
    ASSERT_LE(g, c.nbs * c.nbe);
    EXPECT_EQ(d.NumInteg_surf(), (g - 1) / c.nbe + 1);
    EXPECT_EQ(d.NumInteg_ep(), (g - 1) % c.nbe + 1);
    EXPECT_EQ(d.NumInteg(), d.NumInteg_surf());
  }
  EXPECT_EQ(g, c.nbs * c.nbe);
  EXPECT_EQ(d.NumInteg_surf(), c.nbs + 1);
  // the numbers outside the table stop the run
  KV_EXPECT_STOP(d.ChangeNumInteg(0), "DeformationSfe1::ChangeNumInteg");
  KV_EXPECT_STOP(d.ChangeNumInteg(c.nbs * c.nbe + 1), "DeformationSfe1::ChangeNumInteg");
  KV_EXPECT_STOP(d.ChangeNumIntegSfe1(1, c.nbe + 1), "DeformationSfe1::ChangeNumIntegSfe1");
}

INSTANTIATE_TEST_SUITE_P(Tables, ParcoursPoints,
                         ::testing::Values(CasParcours{1, 2}, CasParcours{3, 2}, CasParcours{3, 5}));

TEST(DeformationSfe1, ReturnToThePreviousPointGivesBackThePairAndTheSurfacePoint)
{
  const PointsSfe X = Patch_plan();
  ElementSfe el(SFE1, 3, 5, X, X, X, Epai(0.1, 0.1, 0.1));
  DeformationSfe1& d = *el.def;
  d.ChangeNumInteg(5);
  EXPECT_EQ(d.NumInteg_surf(), 1);
  EXPECT_EQ(d.NumInteg_ep(), 5);
  d.ChangeNumInteg(15);
  EXPECT_EQ(d.NumInteg_surf(), 3);
  EXPECT_EQ(d.NumInteg_ep(), 5);
  d.ChangeNumIntegSfe1(1, 2);
  d.NevezPtInteg();
  EXPECT_EQ(d.NumInteg_surf(), 1);
  EXPECT_EQ(d.NumInteg_ep(), 3);
  d.ChangeNumInteg(5);
  d.NevezPtInteg();
  EXPECT_EQ(d.NumInteg_surf(), 2);
  EXPECT_EQ(d.NumInteg_ep(), 1);
  EXPECT_EQ(d.NumInteg(), 2);
  d.Retour_pti_precedant();
  EXPECT_EQ(d.NumInteg_surf(), 1);
  EXPECT_EQ(d.NumInteg_ep(), 5);
  EXPECT_EQ(d.NumInteg(), 1);
}

// ------------------------------------------------------------------ homogeneous stretch

class EtirementPlan : public ::testing::TestWithParam<Pilote>
{
};

// In-plane stretch and shear, then a rotation and a translation: the patch stays flat,
// so every point through the thickness has the strain of the facet,
// eps_ab = 1/2 (a_a . a_b (tau) - a_a . a_b (0)), exactly, whatever its height.
TEST_P(EtirementPlan, EveryHeightHasTheFacetStrain)
{
  const Pilote pilote = GetParam();
  const mettest::Temps temps(1., 0.1);
  const double c = std::cos(0.4), s = std::sin(0.4);
  const double R[3][3] = {{c, 0., s}, {0., 1., 0.}, {-s, 0., c}};
  const double F[3][3] = {{1.2, 0.1, 0.}, {0.05, 0.9, 0.}, {0., 0., 1.}};
  const double Ft[3][3] = {{1.1, 0.05, 0.}, {0.02, 0.95, 0.}, {0., 0., 1.}};
  double RF[3][3], RFt[3][3];
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++)
    {
      RF[i][j] = RFt[i][j] = 0.;
      for (int k = 0; k < 3; k++) { RF[i][j] += R[i][k] * F[k][j]; RFt[i][j] += R[i][k] * Ft[k][j]; }
    }
  const double b[3] = {0.3, -0.2, 0.5}, zero[3] = {0., 0., 0.};
  const PointsSfe X0 = Patch_plan();
  const PointsSfe Xt = Transforme(X0, RFt, zero);
  const PointsSfe Xtdt = Transforme(X0, RF, b);
  ElementSfe el(SFE3, 3, 3, X0, Xt, Xtdt, Epai(0.2, 0.19, 0.18));
  const PointsSfe& Xfin = (pilote == EXPLICITE_T) ? Xt : Xtdt;
  for (bool premier : {true, false})
  {
    int g = 0;
    for (el.def->PremierPtInteg(); el.def->DernierPtInteg(); el.def->NevezPtInteg())
    {
      g++;
      el.Calcul(pilote, premier);
      const int sp = el.def->NumInteg_surf();
      double e[2][2], gHH[2][2], gBB[2][2];
      for (int a = 1; a <= 2; a++)
        for (int bb = 1; bb <= 2; bb++)
        {
          gBB[a - 1][bb - 1] = el.A(sp, a, Xfin) * el.A(sp, bb, Xfin);
          e[a - 1][bb - 1] = 0.5 * (gBB[a - 1][bb - 1] - el.A(sp, a, X0) * el.A(sp, bb, X0));
          EXPECT_NEAR((*el.eps)(a, bb), e[a - 1][bb - 1], 1e-14) << "point " << g << " premier " << premier;
        }
      if (pilote == IMPLICITE)
        for (int a = 1; a <= 2; a++)
          for (int bb = 1; bb <= 2; bb++)
          {
            const double de = 0.5 * (el.A(sp, a, Xtdt) * el.A(sp, bb, Xtdt) - el.A(sp, a, Xt) * el.A(sp, bb, Xt));
            EXPECT_NEAR((*el.delta)(a, bb), de, 1e-14);
            EXPECT_NEAR((*el.Deps)(a, bb), de / 0.1, 1e-13);
          }
      // equivalent strain with the inverse metric of the time
      const double d = gBB[0][0] * gBB[1][1] - gBB[0][1] * gBB[1][0];
      gHH[0][0] = gBB[1][1] / d;
      gHH[1][1] = gBB[0][0] / d;
      gHH[0][1] = gHH[1][0] = -gBB[0][1] / d;
      EXPECT_NEAR(el.def_equi(2), Eq(e, gHH), 1e-13);
      if (pilote == IMPLICITE)
      {
        double de[2][2];
        for (int a = 1; a <= 2; a++)
          for (int bb = 1; bb <= 2; bb++) de[a - 1][bb - 1] = (*el.delta)(a, bb);
        EXPECT_NEAR(el.def_equi(4), Eq(de, gHH), 1e-13);
        EXPECT_NEAR(el.def_equi(1), el.def_equi(4), 1e-15);  // nothing cumulated before
        EXPECT_NEAR(el.def_equi(3), el.def_equi(2), 1e-15);
      }
      for (int k = 1; k <= 4; k++) EXPECT_TRUE(std::isfinite(el.def_equi(k)));
    }
    EXPECT_EQ(g, 9);
  }
}

INSTANTIATE_TEST_SUITE_P(Pilotes, EtirementPlan, ::testing::Values(IMPLICITE, EXPLICITE_TDT, EXPLICITE_T));

// ------------------------------------------------------------------ pure bending

class FlexionPure : public ::testing::TestWithParam<Enum_interpol>
{
};

// The vertices stay in place and the outer nodes rise on a quadratic surface: the facet
// keeps its metric and the strain is the bending part, linear in the height, with the
// quadratic part of the curvature: eps_ab = -zeta/2 (b_ab + b_ba) + zeta^2/2 b_ag a^gd b_bd.
TEST_P(FlexionPure, StrainIsTheHeightTimesTheCurvatureChange)
{
  const Enum_interpol interpol = GetParam();
  const PointsSfe X0 = Patch_triangle(false);
  const PointsSfe Xtdt = Patch_triangle(true);
  const double h = 0.3;
  ElementSfe el(interpol, 1, 4, X0, X0, Xtdt, Epai(h, h, h));
  double bmax = 0.;
  for (el.def->PremierPtInteg(); el.def->DernierPtInteg(); el.def->NevezPtInteg())
  {
    el.Calcul(IMPLICITE, true);
    const Met_Sfe1::Courbure_t_tdt& c = el.def->RecupCourbure0_t_tdt();
    const Tenseur_ns2BB& bt = *c.curb_tdt;
    const TenseurHH& aHH = *c.aijHH_tdt;
    const double zeta = el.Z(el.def->NumInteg_ep()) * h / 2.;
    for (int a = 1; a <= 2; a++)
      for (int b = 1; b <= 2; b++)
      {
        double cab = 0.;
        for (int g = 1; g <= 2; g++)
          for (int d = 1; d <= 2; d++) cab += bt(a, g) * aHH(g, d) * bt(b, d);
        const double attendu = -0.5 * zeta * (bt(a, b) + bt(b, a)) + 0.5 * zeta * zeta * cab;
        EXPECT_NEAR((*el.eps)(a, b), attendu, 1e-13) << a << b << " z " << zeta;
        bmax = std::max(bmax, std::fabs(bt(a, b)));
      }
    // the flat initial facet has no curvature
    EXPECT_NEAR((*c.curb_0)(1, 1), 0., 1e-14);
    if (interpol == SFE3)
    {
      // the fit of the quadratic surface is exact
      EXPECT_NEAR(bt(1, 1), 2. * X1c, 1e-10);
      EXPECT_NEAR(bt(2, 2), 2. * X2c, 1e-10);
      EXPECT_NEAR(bt(1, 2), X3c, 1e-10);
      EXPECT_NEAR(bt(2, 1), X3c, 1e-10);
    }
  }
  EXPECT_GT(bmax, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Variantes, FlexionPure, ::testing::Values(SFE1, SFE2, SFE3));

// ------------------------------------------------------------------ variations

class VariationDeformation : public ::testing::TestWithParam<Enum_interpol>
{
};

// d_epsBB of every point against central differences of the node coordinates at t+dt,
// each perturbed state computed by a walk of the element as a whole (facet first).
TEST_P(VariationDeformation, MatchesCentralDifferencesAtEveryPoint)
{
  const PointsSfe X0 = Patch_general(0.);
  ElementSfe el(GetParam(), 3, 2, X0, Patch_general(0.4), Patch_general(1.), Epai(0.2, 0.2, 0.2));
  const ReleveParcours ref = Parcours(el, IMPLICITE, true);
  const int nbddl = el.d_eps.Taille();
  ASSERT_EQ(nbddl, 18);
  const double hd = 1e-6;
  double dmax = 0.;
  for (int q = 1; q <= nbddl; q++)
  {
    const int r = (q - 1) / 3 + 1, i = (q - 1) % 3 + 1;
    el.noeuds.Bouge_tdt(r, i, hd);
    const ReleveParcours plus = Parcours(el, IMPLICITE, false);
    el.noeuds.Bouge_tdt(r, i, -2. * hd);
    const ReleveParcours moins = Parcours(el, IMPLICITE, false);
    el.noeuds.Bouge_tdt(r, i, hd);
    for (int p = 0; p < el.Nb_points(); p++)
      for (int k = 0; k < 4; k++)
      {
        const double fd = (plus.eps[4 * p + k] - moins.eps[4 * p + k]) / (2. * hd);
        const double an = ref.d_eps[(p * nbddl + q - 1) * 4 + k];
        EXPECT_NEAR(an, fd, 2e-7 * std::max(1., std::fabs(fd))) << "dof " << q << " point " << p + 1 << " comp " << k;
        dmax = std::max(dmax, std::fabs(an));
      }
  }
  EXPECT_GT(dmax, 0.1);
  // the walk with the saved state gives back the reference strain
  const ReleveParcours encore = Parcours(el, IMPLICITE, false);
  for (size_t k = 0; k < ref.eps.size(); k++) EXPECT_NEAR(encore.eps[k], ref.eps[k], 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Variantes, VariationDeformation, ::testing::Values(SFE1, SFE2, SFE3));

// The counters of the metric check (0 when it reported nothing).
std::vector<int> Compteurs(const std::string& sortie)
{
  std::vector<int> c(10, 0);
  const size_t p = sortie.find("taille= 10");
  if (p == std::string::npos) return c;
  std::istringstream lu(sortie.substr(p + 10));
  for (int& k : c) lu >> k;
  return c;
}

struct CasVerif
{
  const char* nom;
  bool plan;
  int premier_exact;  // counters from this one on must stay 0
};

class Verifications : public ::testing::TestWithParam<CasVerif>
{
};

// The strain check finds nothing; the metric check finds the metric tensors and the
// Jacobian exact, and on a flat patch the bases too. The dual bases of the two-vector
// metric are varied in the tangent plane, so their check sees the normal part of the true
// variation as soon as a perturbation tilts the facet; and on a bent patch the bases vary
// along the normal through the curvature in the same way. The metric tensors do not see
// either.
TEST_P(Verifications, StrainExactAndMetricTensorsExact)
{
  const CasVerif c = GetParam();
  const double co = std::cos(0.3), si = std::sin(0.3);
  const double A[3][3] = {{1.1 * co, 0.1, si}, {0.05, 0.9, 0.}, {-1.1 * si, 0., co}};
  const double b[3] = {0.1, 0.2, 0.3};
  const PointsSfe X0 = c.plan ? Patch_plan() : Patch_general(0.);
  const PointsSfe Xtdt = c.plan ? Transforme(X0, A, b) : Patch_general(1.);
  ElementSfe el(SFE3, 1, 2, X0, X0, Xtdt, Epai(0.2, 0.2, 0.2));
  for (int g = 1; g <= 2; g++)
  {
    el.Calcul(g, IMPLICITE, true);
    const Met_abstraite::Impli& ex = el.def->Cal_implicit(true);
    std::string def, met;
    def = kvtest::CaptureCout([&] { el.def->VerifCal_def(false, ex, *el.eps, el.d_eps); });
    met = kvtest::CaptureCout([&] { el.def->VerifCal_implicit(false, ex); });
    EXPECT_EQ(def.find("erreur"), std::string::npos) << def;
    const std::vector<int> n = Compteurs(met);
    for (int k = c.premier_exact; k <= 10; k++) EXPECT_EQ(n[k - 1], 0) << "counter " << k << "\n" << met;
    if (c.plan)
    {
      EXPECT_EQ(n[0] + n[1], 0) << met;
    }
    for (int r = 1; r <= 6; r++)
      for (int i = 1; i <= 3; i++) EXPECT_EQ((*el.noeuds.tab(r)->Coord2())(i), Xtdt[r - 1](i));
  }
}

INSTANTIATE_TEST_SUITE_P(Patchs, Verifications,
                         ::testing::Values(CasVerif{"plan", true, 5}, CasVerif{"courbe", false, 5}),
                         [](const ::testing::TestParamInfo<CasVerif>& i) { return std::string(i.param.nom); });

// ------------------------------------------------------------------ shared metric

// Another element of the kind computed in between: the next thickness point of the first
// element must not build its base on the other element's facet.
TEST(DeformationSfe1, ThicknessPointAfterAnotherElementUsesItsOwnFacet)
{
  const PointsSfe X0 = Patch_general(0.);
  ElementSfe seul(SFE3, 1, 2, X0, X0, Patch_general(1.), Epai(0.2, 0.2, 0.2));
  const ReleveParcours attendu = Parcours(seul, IMPLICITE, true);

  ElementSfe a(SFE3, 1, 2, X0, X0, Patch_general(1.), Epai(0.2, 0.2, 0.2));
  ElementSfe b(SFE3, 1, 2, Patch_plan(), Patch_plan(), Patch_triangle(true), Epai(0.2, 0.2, 0.2), a.met.get());
  Parcours(a, IMPLICITE, true);
  Parcours(b, IMPLICITE, true);
  a.Calcul(1, IMPLICITE, false);
  b.Calcul(1, IMPLICITE, false);
  a.Calcul(2, IMPLICITE, false);
  for (int k = 0; k < 4; k++)
    EXPECT_NEAR((*a.eps)(k / 2 + 1, k % 2 + 1), attendu.eps[4 + k], 1e-14);
  for (int q = 1; q <= 18; q++)
    for (int k = 0; k < 4; k++)
      EXPECT_NEAR((*a.d_eps(q))(k / 2 + 1, k % 2 + 1), attendu.d_eps[(18 + q - 1) * 4 + k], 1e-13);
}

// At a thickness point beyond the first, premier_calcul false takes the facet the metric
// holds for this surface point (the simple evaluation); premier_calcul true computes it
// again. Shown by moving the nodes between the two thickness points.
TEST(DeformationSfe1, SimpleEvaluationReusesTheFacetOfThePoint)
{
  const PointsSfe X0 = Patch_general(0.);
  ElementSfe el(SFE3, 1, 2, X0, X0, Patch_general(1.), Epai(0.2, 0.2, 0.2));
  Parcours(el, IMPLICITE, true);
  el.Calcul(1, IMPLICITE, false);
  el.Calcul(2, IMPLICITE, false);
  const double avant = (*el.eps)(1, 2);
  el.Calcul(1, IMPLICITE, false);
  el.noeuds.Bouge_tdt(5, 3, 0.05);  // an outer node: the curvature changes
  el.Calcul(2, IMPLICITE, false);
  EXPECT_EQ((*el.eps)(1, 2), avant);
  el.Calcul(2, IMPLICITE, true);
  EXPECT_GT(std::fabs((*el.eps)(1, 2) - avant), 1e-6);
}

// ------------------------------------------------------------------ frames

// A base of two vectors in space and its dual base.
struct Bases2
{
  BaseB gB;
  BaseH gH;
  Bases2(const double g1[3], const double g2[3]) : gB(3, 2), gH(3, 2)
  {
    for (int i = 1; i <= 3; i++) { gB.CoordoB(1)(i) = g1[i - 1]; gB.CoordoB(2)(i) = g2[i - 1]; }
    const double g11 = gB(1) * Contra(gB(1)), g12 = gB(1) * Contra(gB(2)), g22 = gB(2) * Contra(gB(2));
    const double d = g11 * g22 - g12 * g12;
    for (int i = 1; i <= 3; i++)
    {
      gH.CoordoH(1)(i) = (g22 * g1[i - 1] - g12 * g2[i - 1]) / d;
      gH.CoordoH(2)(i) = (-g12 * g1[i - 1] + g11 * g2[i - 1]) / d;
    }
  }
  static CoordonneeH Contra(const CoordonneeB& v)
  {
    CoordonneeH r(3);
    for (int i = 1; i <= 3; i++) r(i) = v(i);
    return r;
  }
};

// Column i of A rebuilt in space from the covariant base (and the unit normal in row 3).
Coordonnee Colonne(const Mat_pleine& A, const BaseB& gB, int i)
{
  Coordonnee N(3), r(3);
  N(1) = gB(1)(2) * gB(2)(3) - gB(1)(3) * gB(2)(2);
  N(2) = gB(1)(3) * gB(2)(1) - gB(1)(1) * gB(2)(3);
  N(3) = gB(1)(1) * gB(2)(2) - gB(1)(2) * gB(2)(1);
  N = N / N.Norme();
  for (int k = 1; k <= 3; k++) r(k) = A(1, i) * gB(1)(k) + A(2, i) * gB(2)(k) + (A.Nb_ligne() == 3 ? A(3, i) * N(k) : 0.);
  return r;
}

TEST(DeformationSfe1, LocalFrameOfAFlatShellAndThresholdsOfTheTwoForms)
{
  const PointsSfe X = Patch_plan();
  ElementSfe el(SFE1, 1, 2, X, X, X, Epai(0.1, 0.1, 0.1));
  // shell in the x-y plane, upward normal: Ip_1 = -x, Ip_2 = -y, Ip_3 = z
  const double e1[3] = {1., 0., 0.}, e2[3] = {0., 1., 0.};
  const Bases2 plan(e1, e2);
  Mat_pleine A0(3, 3), A1(3, 3), B0(2, 2), B1(2, 2);
  el.def->BasePassage(false, plan.gB, plan.gB, plan.gH, plan.gH, A0, A1);
  const double attendu[3][3] = {{-1., 0., 0.}, {0., -1., 0.}, {0., 0., 1.}};
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 3; j++) EXPECT_NEAR(A1(i, j), attendu[i - 1][j - 1], 1e-15);
  el.def->BasePassage(true, plan.gB, plan.gB, plan.gH, plan.gH, B0, B1);
  for (int i = 1; i <= 2; i++)
    for (int j = 1; j <= 2; j++) EXPECT_NEAR(B1(i, j), attendu[i - 1][j - 1], 1e-15);

  // normal close to the x axis: |x ^ N| = 0.005, below 0.01 but above 1e-10
  const double sn = 0.005, cn = std::sqrt(1. - sn * sn);
  const double g1[3] = {0., 1., 0.}, g2[3] = {-sn, 0., cn};  // g1 ^ g2 = (cn, 0, sn)
  const Bases2 incl(g1, g2);
  Mat_pleine C0(3, 3), C1(3, 3), D0(3, 3), Dt(3, 3), D1(3, 3);
  el.def->BasePassage(false, incl.gB, incl.gB, incl.gH, incl.gH, C0, C1);
  el.def->BasePassage(false, incl.gB, incl.gB, incl.gB, incl.gH, incl.gH, incl.gH, D0, Dt, D1);
  // two-time form: y ^ N branch, Ip_2 = N ^ Ip_1 = +y; three-time form: x ^ N, Ip_2 = -y
  for (const Mat_pleine* M : {&C0, &C1}) EXPECT_NEAR(Colonne(*M, incl.gB, 2)(2), 1., 1e-12);
  for (const Mat_pleine* M : {&D0, &Dt, &D1}) EXPECT_NEAR(Colonne(*M, incl.gB, 2)(2), -1., 1e-12);
  // each frame is orthonormal with Ip_3 = N
  for (const Mat_pleine* M : {&C0, &C1, &D0})
    for (int i = 1; i <= 3; i++)
      for (int j = 1; j <= 3; j++)
        EXPECT_NEAR(Colonne(*M, incl.gB, i) * Colonne(*M, incl.gB, j), i == j ? 1. : 0., 1e-12);
  EXPECT_NEAR(Colonne(C0, incl.gB, 3)(1), cn, 1e-12);

  // the matrices must be square of size 2 or 3
  Mat_pleine mauvaise(3, 2);
  KV_EXPECT_STOP(el.def->BasePassage(false, plan.gB, plan.gB, plan.gH, plan.gH, mauvaise, A1),
                 "DeformationSfe1::BasePassage(");
}

TEST(DeformationSfe1, FramesOfAPointAreOrthonormalOnItsBases)
{
  const PointsSfe X0 = Patch_general(0.);
  ElementSfe el(SFE3, 1, 2, X0, Patch_general(0.5), Patch_general(1.), Epai(0.2, 0.2, 0.2));
  el.Calcul(2, IMPLICITE, true);
  Mat_pleine A0(3, 3), At(3, 3), Atdt(3, 3);
  const Met_abstraite::InfoImp ex = el.def->RemontImp(false, A0, Atdt);
  const Met_abstraite::Info0_t_tdt ex3 = el.def->Remont0_t_tdt(false, A0, At, Atdt);
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 3; j++)
    {
      EXPECT_NEAR(Colonne(Atdt, *ex.giB_tdt, i) * Colonne(Atdt, *ex.giB_tdt, j), i == j ? 1. : 0., 1e-12);
      EXPECT_NEAR(Colonne(At, *ex3.giB_t, i) * Colonne(At, *ex3.giB_t, j), i == j ? 1. : 0., 1e-12);
    }
  // the position at the height of the point is the metric's
  const Coordonnee M = el.def->Position_tdt();
  EXPECT_NEAR((M - *ex.Mtdt).Norme(), 0., 1e-14);
}

// ------------------------------------------------------------------ thickness as a nodal dof

// A patch whose thickness is the EPAIS dof of the facet nodes (three base vectors, no
// thickness record in the strain object).
struct ElementEpais
{
  std::unique_ptr<ParaGlob> para;
  GeomTriangle tri;
  GeomSeg seg;
  std::vector<std::unique_ptr<Noeud>> n;
  Tableau<Noeud*> tab;
  std::unique_ptr<Met_Sfe1> met;
  Tableau<EnuTypeCL> typeCL;
  Tableau<Coordonnee3> vplan;
  std::unique_ptr<DeformationSfe1> def;
  std::vector<std::unique_ptr<Deformation::SaveDefResul>> save;
  std::unique_ptr<TenseurBB> eps, Deps, delta;
  Tableau<TenseurBB*> d_eps;
  Tableau<double> def_equi_t, def_equi;

  static DdlElement Disposition()
  {
    Tableau<int> m(6, 3);
    for (int r = 1; r <= 3; r++) m(r) = 4;
    DdlElement d(6, m);
    for (int r = 1; r <= 6; r++)
      for (int i = 1; i <= 3; i++) d.Change_Enum(r, i, static_cast<Enum_ddl>(X1 + i - 1));
    for (int r = 1; r <= 3; r++) d.Change_Enum(r, 4, EPAIS);
    return d;
  }
  ElementEpais(int nbs, int nbe, const PointsSfe& X0, const PointsSfe& Xtdt, const double h0[3], const double htdt[3])
    : para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr), tri(nbs, 3),
      seg(nbe, 2, PTI_GAUSS), tab(6), typeCL(3, RIEN_TYPE_CL), vplan(3), def_equi_t(4, 0.), def_equi(4, 0.)
  {
    for (int r = 1; r <= 6; r++)
    {
      Tableau<Ddl> ddl(r <= 3 ? 4 : 3);
      for (int i = 1; i <= 3; i++) ddl(i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1), X0[r - 1](i), LIBRE);
      if (r <= 3) ddl(4) = Ddl(EPAIS, h0[r - 1], LIBRE);
      n.push_back(std::make_unique<Noeud>(r, X0[r - 1], X0[r - 1], Xtdt[r - 1], ddl, 1));
      tab(r) = n.back().get();
      if (r <= 3) tab(r)->Change_val_tdt(EPAIS, htdt[r - 1]);
    }
    met = std::make_unique<Met_Sfe1>(Disposition(), 3, mettest::ListeComplete(), SFE3, 3);
    def = std::make_unique<DeformationSfe1>(*met, tab, tri.TaDphi(), tri.TaPhi(), seg.TaDphi(), seg.TaPhi());
    def->RenseigneCondLim(typeCL, vplan);
    for (int p = 1; p <= nbs * nbe; p++) save.emplace_back(def->New_et_Initialise());
    eps.reset(NevezTenseurBB(3));
    Deps.reset(NevezTenseurBB(3));
    delta.reset(NevezTenseurBB(3));
    d_eps.Change_taille(met->Nbddl_x());
    for (int i = 1; i <= d_eps.Taille(); i++) d_eps(i) = NevezTenseurBB(3);
  }
  ~ElementEpais()
  {
    for (int i = 1; i <= d_eps.Taille(); i++) delete d_eps(i);
  }
  ElementEpais(const ElementEpais&) = delete;
  ElementEpais& operator=(const ElementEpais&) = delete;

  // Every point in the element's order: the 9 strain components, then those of each dof.
  std::vector<double> Parcours(bool premier, std::vector<double>* d = nullptr)
  {
    std::vector<double> r;
    int p = 0;
    for (def->PremierPtInteg(); def->DernierPtInteg(); def->NevezPtInteg())
    {
      def->Mise_a_jour_data_specif(save[p++].get());
      def->Cal_implicit(def_equi_t, *eps, d_eps, def_equi, *Deps, *delta, premier);
      for (int a = 1; a <= 3; a++)
        for (int b = 1; b <= 3; b++) r.push_back((*eps)(a, b));
      if (d != nullptr)
        for (int q = 1; q <= d_eps.Taille(); q++)
          for (int a = 1; a <= 3; a++)
            for (int b = 1; b <= 3; b++) d->push_back((*d_eps(q))(a, b));
    }
    return r;
  }
};

// Flat patch stretched in its plane while its nodal thickness changes: the strain of the
// facet in the plane, eps_a3 = 0 and eps_33 = 1/2 ((h/2)^2 - (h0/2)^2), h interpolated at
// the surface point.
TEST(DeformationSfe1, NodalThicknessGivesTheTransverseStrain)
{
  const double F[3][3] = {{1.2, 0.1, 0.}, {0.05, 0.9, 0.}, {0., 0., 1.}};
  const double zero[3] = {0., 0., 0.};
  const PointsSfe X0 = Patch_plan();
  const PointsSfe Xtdt = Transforme(X0, F, zero);
  const double h0[3] = {0.2, 0.25, 0.3}, htdt[3] = {0.18, 0.2, 0.27};
  ElementEpais el(3, 2, X0, Xtdt, h0, htdt);
  EXPECT_EQ(el.def->Epaisseur(), nullptr);
  KV_EXPECT_STOP(el.def->Change_epaisseur(Epai(1., 1., 1.)), "DeformationSfe1::Change_epaisseur");
  const std::vector<double> r = el.Parcours(true);
  ASSERT_EQ(r.size(), 6u * 9u);
  for (int p = 0; p < 6; p++)
  {
    const int sp = p / 2 + 1;
    const Vecteur& phi = el.tri.TaPhi()(sp);
    double H0 = 0., H = 0.;
    for (int k = 1; k <= 3; k++) { H0 += phi(k) * h0[k - 1]; H += phi(k) * htdt[k - 1]; }
    for (int a = 1; a <= 2; a++)
    {
      for (int b = 1; b <= 2; b++)
      {
        Coordonnee A0a(3), A0b(3), Aa(3), Ab(3);
        for (int k = 1; k <= 3; k++)
        {
          A0a = A0a + el.tri.TaDphi()(sp)(a, k) * X0[k - 1];
          A0b = A0b + el.tri.TaDphi()(sp)(b, k) * X0[k - 1];
          Aa = Aa + el.tri.TaDphi()(sp)(a, k) * Xtdt[k - 1];
          Ab = Ab + el.tri.TaDphi()(sp)(b, k) * Xtdt[k - 1];
        }
        EXPECT_NEAR(r[9 * p + 3 * (a - 1) + b - 1], 0.5 * (Aa * Ab - A0a * A0b), 1e-14);
      }
      EXPECT_NEAR(r[9 * p + 3 * (a - 1) + 2], 0., 1e-15);
      EXPECT_NEAR(r[9 * p + 6 + a - 1], 0., 1e-15);
    }
    EXPECT_NEAR(r[9 * p + 8], 0.5 * (H * H / 4. - H0 * H0 / 4.), 1e-15) << "point " << p + 1;
  }
}

// Variations of a bent patch with its thickness as a dof: the position dofs of the six
// nodes, then the EPAIS dof of the three facet nodes.
TEST(DeformationSfe1, NodalThicknessVariationsMatchCentralDifferences)
{
  const double h0[3] = {0.2, 0.25, 0.3}, htdt[3] = {0.18, 0.2, 0.27};
  ElementEpais el(1, 2, Patch_general(0.), Patch_general(1.), h0, htdt);
  std::vector<double> d;
  const std::vector<double> ref = el.Parcours(true, &d);
  const int nbddl = el.d_eps.Taille();
  ASSERT_EQ(nbddl, 21);
  const double hd = 1e-6;
  for (int q = 1; q <= nbddl; q++)
  {
    Noeud* noe = (q <= 18) ? el.tab((q - 1) / 3 + 1) : el.tab(q - 18);
    auto Bouge = [&](double dx) {
      if (q > 18)
      {
        noe->Ajout_val_tdt(EPAIS, dx);
        return;
      }
      Coordonnee c = *noe->Coord2();
      c((q - 1) % 3 + 1) += dx;
      noe->Change_coord2(c);
    };
    Bouge(hd);
    const std::vector<double> plus = el.Parcours(false);
    Bouge(-2. * hd);
    const std::vector<double> moins = el.Parcours(false);
    Bouge(hd);
    for (int p = 0; p < 2; p++)
      for (int k = 0; k < 9; k++)
      {
        const double fd = (plus[9 * p + k] - moins[9 * p + k]) / (2. * hd);
        const double an = d[(p * nbddl + q - 1) * 9 + k];
        EXPECT_NEAR(an, fd, 2e-7 * std::max(1., std::fabs(fd))) << "dof " << q << " point " << p + 1 << " comp " << k;
      }
  }
}

// ------------------------------------------------------------------ positions, display, tests

// Flat patch: the point of (s, e) is P + z h/2 N, with the strain object's thickness or,
// for the nodal thickness, the thickness interpolated from the facet nodes.
TEST(DeformationSfe1, PositionThroughTheThicknessOfAFlatPatch)
{
  const PointsSfe X = Patch_plan();
  const double hn[3] = {0.2, 0.3, 0.4};
  ElementSfe el(SFE1, 3, 2, X, X, X, Epai(0.2, 0.25, 0.3));
  ElementEpais ep(3, 2, X, X, hn, hn);
  for (int g = 1; g <= 6; g++)
  {
    el.def->ChangeNumInteg(g);
    ep.def->ChangeNumInteg(g);
    const int sp = el.def->NumInteg_surf();
    const Vecteur& phi = el.tri.TaPhi()(sp);
    Coordonnee P(3);
    double h = 0.;
    for (int k = 1; k <= 3; k++)
    {
      P = P + phi(k) * X[k - 1];
      h += phi(k) * hn[k - 1];
    }
    const double z = el.Z(el.def->NumInteg_ep());
    const Coordonnee M0 = el.def->Position_0(), Mt = el.def->Position_t(), Mtdt = el.def->Position_tdt();
    const Coordonnee Mn = ep.def->Position_0();
    for (int i = 1; i <= 2; i++)
    {
      EXPECT_NEAR(M0(i), P(i), 1e-15);
      EXPECT_NEAR(Mn(i), P(i), 1e-15);
    }
    EXPECT_NEAR(M0(3), z * 0.2 / 2., 1e-15);
    EXPECT_NEAR(Mt(3), z * 0.25 / 2., 1e-15);
    EXPECT_NEAR(Mtdt(3), z * 0.3 / 2., 1e-15);
    EXPECT_NEAR(Mn(3), z * h / 2., 1e-15);
  }
}

TEST(DeformationSfe1, DisplayAndAbnormalCurvatureTest)
{
  const PointsSfe X0 = Patch_general(0.);
  ElementSfe el(SFE3, 1, 2, X0, X0, Patch_general(1.), Epai(0.2, 0.2, 0.2));
  el.def->ChangeNumInteg(2);
  const std::string ecran = kvtest::CaptureCout([&] { el.def->Affiche(); });
  EXPECT_EQ(ecran.find("\n -- deformation SFE : --- \n nb noeud concerne = 6 numInteg_surf= 1 numInteg_ep= 2"), 0u)
      << ecran;
  EXPECT_NE(ecran.find("\n -- information concernant les noeuds: \n"), std::string::npos);
  EXPECT_NE(ecran.find("\n -- information concernant la metrique actuelle au pti --"), std::string::npos);
  // a patch of ordinary shape has a normal curvature at every time
  for (Enum_dure temps : {TEMPS_0, TEMPS_t, TEMPS_tdt}) EXPECT_EQ(el.def->Test_courbure_anormale(temps, 1e-6), 1);
  // and the strain of the point is unchanged after those computations on the metric
  el.Calcul(1, IMPLICITE, true);
  el.Calcul(2, IMPLICITE, true);
  const double e11 = (*el.eps)(1, 1);
  el.def->Test_courbure_anormale(TEMPS_tdt, 1e-6);
  el.Calcul(2, IMPLICITE, false);
  EXPECT_EQ((*el.eps)(1, 1), e11);
}

// ------------------------------------------------------------------ data and guards

TEST(DeformationSfe1, RefusalsAndMissingData)
{
  KV_EXPECT_STOP(DeformationSfe1 d, "DeformationSfe1::DeformationSfe1 () ");
  const PointsSfe X = Patch_general(0.);
  const mettest::Temps temps(1., 0.1);
  ElementSfe el(SFE3, 1, 2, X, X, Patch_general(1.), Epai(0.2, 0.2, 0.2));
  // no point selected yet
  el.def->Mise_a_jour_data_specif(el.save[0].get());
  KV_EXPECT_STOP(el.def->Cal_implicit(el.def_equi_t, *el.eps, el.d_eps, el.def_equi, *el.Deps, *el.delta, true),
                 "aucun point d'integration valide");
  // the edge conditions are given as three entries each
  const Tableau<EnuTypeCL> deux(2, RIEN_TYPE_CL);
  const Tableau<Coordonnee3> v2(2);
  KV_EXPECT_STOP(el.def->RenseigneCondLim(deux, v2), "DeformationSfe1::RenseigneCondLim");
  // a cumulated measure: implicit only
  el.def->Change_type_de_deformation(DEF_CUMUL_CORROTATIONNEL);
  el.def->ChangeNumInteg(1);
  KV_EXPECT_STOP(
      el.def->Cal_explicit_tdt(el.def_equi_t, *el.eps, el.d_eps, el.def_equi, *el.Deps, *el.delta, true),
      "Deformation::Cal_explicit_tdt(... ");
  KV_EXPECT_STOP(el.def->Cal_explicit_t(el.def_equi_t, *el.eps, el.d_eps, el.def_equi, *el.Deps, *el.delta, true),
                 "Deformation::Cal_explicit(... ");
  el.def->Cal_implicit(el.def_equi_t, *el.eps, el.d_eps, el.def_equi, *el.Deps, *el.delta, true);

  // edge conditions never given
  const PointsSfe Y = Patch_plan();
  GeomTriangle tri(1, 3);
  GeomSeg seg(2, 2, PTI_GAUSS);
  mettest::Noeuds n(Table(Y), Table(Y), Table(Y));
  DeformationSfe1 d(*el.met, n.tab, tri.TaDphi(), tri.TaPhi(), seg.TaDphi(), seg.TaPhi());
  std::unique_ptr<Deformation::SaveDefResul> sv(d.New_et_Initialise());
  d.ChangeNumInteg(1);
  d.Mise_a_jour_data_specif(sv.get());
  KV_EXPECT_STOP(d.Cal_implicit(el.def_equi_t, *el.eps, el.d_eps, el.def_equi, *el.Deps, *el.delta, true),
                 "RenseigneCondLim");
  // the metric of a strain object of this kind is an SFE metric
  Met_abstraite general(3, 2, mettest::Disposition(6, 3), mettest::ListeComplete(), 6);
  KV_EXPECT_STOP(DeformationSfe1(general, n.tab, tri.TaDphi(), tri.TaPhi(), seg.TaDphi(), seg.TaPhi()),
                 "Met_Sfe1");
}

TEST(DeformationSfe1, CopiesOwnTheirThicknessAndNewOnesTakeTheirNodes)
{
  const PointsSfe X = Patch_plan();
  ElementSfe el(SFE1, 1, 2, X, X, X, Epai(0.1, 0.2, 0.3));
  DeformationSfe1 copie(*el.def);
  ASSERT_NE(copie.Epaisseur(), nullptr);
  EXPECT_NE(copie.Epaisseur(), el.def->Epaisseur());
  EXPECT_EQ(copie.Epaisseur()->epaisseur_t, 0.2);
  copie.Change_epaisseur(Epai(1., 1., 1.));
  EXPECT_EQ(el.def->Epaisseur()->epaisseur_tdt, 0.3);

  mettest::Noeuds autres(Table(X), Table(X), Table(X));
  std::unique_ptr<Deformation> nouvelle(el.def->Nevez_deformation(autres.tab));
  DeformationSfe1* n = dynamic_cast<DeformationSfe1*>(nouvelle.get());
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->Epaisseur()->epaisseur0, 0.1);
  EXPECT_EQ(n->Nb_pt_int_epai(), 2);
  // the assignment through the base takes the base's binding and leaves the thickness,
  // the pair and the surface point of the target
  ElementSfe autre(SFE1, 1, 2, X, X, X, Epai(0.5, 0.5, 0.5));
  autre.def->ChangeNumInteg(2);
  n->ChangeNumInteg(1);
  Deformation& base = *n;
  base = *autre.def;
  EXPECT_EQ(n->Epaisseur()->epaisseur0, 0.1);
  EXPECT_EQ(n->NumInteg_ep(), 1);
  EXPECT_EQ(n->NumInteg(), n->NumInteg_surf());
  // a save of this kind is an SFE save
  std::unique_ptr<Deformation::SaveDefResul> s(n->New_et_Initialise());
  EXPECT_EQ(s->Type_stocke(), SAVEDEFRESUL_SFE1);
}

// ------------------------------------------------------------------ saved state

void Egal(const Deformation::Stmet& a, const Deformation::Stmet& b, const char* quoi)
{
  ASSERT_EQ(a.NbVecteur(), b.NbVecteur()) << quoi;
  ASSERT_EQ(a.Dimension(), b.Dimension()) << quoi;
  for (int k = 1; k <= a.NbVecteur(); k++)
    for (int i = 1; i <= a.Dimension(); i++)
    {
      EXPECT_EQ(a.GiB(k, i), b.GiB(k, i)) << quoi;
      EXPECT_EQ(a.GiH(k, i), b.GiH(k, i)) << quoi;
    }
  for (int i = 1; i <= a.NbVecteur(); i++)
    for (int j = 1; j <= a.NbVecteur(); j++)
    {
      EXPECT_EQ(a.GijBB(i, j), b.GijBB(i, j)) << quoi;
      EXPECT_EQ(a.GijHH(i, j), b.GijHH(i, j)) << quoi;
      EXPECT_EQ(a.GradVBB(i, j), b.GradVBB(i, j)) << quoi;
      EXPECT_EQ(a.GradVmoyBB(i, j), b.GradVmoyBB(i, j)) << quoi;
    }
  EXPECT_EQ(a.Jacobien(), b.Jacobien()) << quoi;
}

void Egal(const TenseurBB& a, const TenseurBB& b)
{
  for (int i = 1; i <= 2; i++)
    for (int j = 1; j <= 2; j++) EXPECT_EQ(a(i, j), b(i, j));
}

bool Differe(const Deformation::Stmet& a, const Deformation::Stmet& b)
{
  for (int i = 1; i <= a.NbVecteur(); i++)
    for (int j = 1; j <= a.NbVecteur(); j++)
      if (a.GijBB(i, j) != b.GijBB(i, j)) return true;
  return false;
}

// An element computed at 0 and t+dt, committed, then computed again at t+dt, so that the
// three times of every record differ.
struct ElementCalcule
{
  mettest::Temps temps{1., 0.1};
  ElementSfe el{SFE3, 1, 2, Patch_general(0.), Patch_general(0.), Patch_general(0.5), Epai(0.2, 0.2, 0.2)};
  ElementCalcule()
  {
    Parcours(el, IMPLICITE, true);
    for (auto& s : el.save) s->TdtversT();
    for (int r = 1; r <= 6; r++)
    {
      el.noeuds.tab(r)->Change_coord1(*el.noeuds.tab(r)->Coord2());
      el.noeuds.tab(r)->Change_coord2(Patch_general(1.)[r - 1]);
    }
    Parcours(el, IMPLICITE, false);
  }
  DeformationSfe1::SaveDefResulSfe1& Save(int p) { return static_cast<DeformationSfe1::SaveDefResulSfe1&>(*el.save[p]); }
};

TEST(SaveDefResulSfe1, RestartRecordGivesBackTheStateAtZeroAndT)
{
  ElementCalcule c;
  const DeformationSfe1::SaveDefResulSfe1& a = c.Save(1);
  EXPECT_EQ(a.Type_stocke(), SAVEDEFRESUL_SFE1);
  EXPECT_TRUE(Differe(a.Meti_a_00(), a.Meti_a_t()));
  EXPECT_TRUE(Differe(a.Meti_a_t(), a.Meti_a_tdt()));
  EXPECT_TRUE(Differe(a.Meti_00(), a.Meti_a_00()));  // the point is off the mid-surface
  std::ostringstream sortie;
  a.Ecriture_base_info(sortie, 1);
  const std::string texte = sortie.str();
  EXPECT_NE(texte.find(" SaveDefResul: "), std::string::npos);
  EXPECT_NE(texte.find(" SaveDefResulSfe1:  meti_a_00: "), std::string::npos);
  EXPECT_NE(texte.find(" meti_a_t: "), std::string::npos);
  EXPECT_LT(texte.find(" SaveDefResul: "), texte.find(" SaveDefResulSfe1: "));

  DeformationSfe1::SaveDefResulSfe1 b(*c.el.met);
  std::istringstream entree(texte + " suite");
  b.Lecture_base_info(entree, 1);
  std::string apres;
  entree >> apres;
  EXPECT_EQ(apres, "suite");
  Egal(a.Meti_00(), b.Meti_00(), "meti_00");
  Egal(a.Meti_t(), b.Meti_t(), "meti_t");
  Egal(a.D_BB_t(), b.D_BB_t());
  Egal(a.Meti_a_00(), b.Meti_a_00(), "meti_a_00");
  Egal(a.Meti_a_t(), b.Meti_a_t(), "meti_a_t");
  // the state at t+dt is neither written nor read
  EXPECT_TRUE(Differe(a.Meti_a_tdt(), b.Meti_a_tdt()));
}

TEST(SaveDefResulSfe1, IncrementalRecordHoldsTheMetricAtTAndOtherCasesStop)
{
  ElementCalcule c;
  DeformationSfe1::SaveDefResulSfe1& a = c.Save(0);
  std::ostringstream sortie;
  a.Ecriture_base_info(sortie, 2);
  EXPECT_EQ(sortie.str().rfind(" meti_t:  Stmet ", 0), 0u) << sortie.str();
  // read back, the step after a restart starts from the metric read, as a run that was not
  // interrupted does (the shell's facet metrics come from the nodes); an older record
  // without it: the metric comes from the nodes
  for (const auto& [texte, reprise] : {std::pair<std::string, bool>(sortie.str() + " mot", true),
                                       std::pair<std::string, bool>("mot", false)})
  {
    std::istringstream entree(texte);
    a.Lecture_base_info(entree, 2);
    EXPECT_EQ(a.Metrique_t_de_reprise(), reprise);
    std::string mot;
    entree >> mot;
    EXPECT_EQ(mot, "mot");
  }
  std::ostringstream o3;
  KV_EXPECT_STOP(a.Ecriture_base_info(o3, 3), "cas non considere !!: cas= 3");
  std::istringstream e3("x");
  KV_EXPECT_STOP(a.Lecture_base_info(e3, 3), "cas non considere !!: cas= 3");
}

TEST(SaveDefResulSfe1, DamagedOrForeignRecordsStop)
{
  ElementCalcule c;
  DeformationSfe1::SaveDefResulSfe1& a = c.Save(0);
  // a general record where an SFE one is expected
  Deformation::SaveDefResul general(*c.el.met);
  std::ostringstream og;
  general.Ecriture_base_info(og, 1);
  std::istringstream eg(og.str());
  KV_EXPECT_STOP(a.Lecture_base_info(eg, 1), "erreur de lecture d'entete de SaveDefResulSfe1, nom lue: ");
  // a record cut in the middle of the mid-surface at t
  std::ostringstream o;
  a.Ecriture_base_info(o, 1);
  const std::string texte = o.str();
  std::istringstream coupe(texte.substr(0, texte.size() - 40));
  DeformationSfe1::SaveDefResulSfe1 b(*c.el.met);
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { b.Lecture_base_info(coupe, 1); });
  EXPECT_TRUE(r.arrete) << r.sortie;
}

TEST(SaveDefResulSfe1, CommitRollBackCopyAndAssignment)
{
  ElementCalcule c;
  DeformationSfe1::SaveDefResulSfe1& a = c.Save(1);
  DeformationSfe1::SaveDefResulSfe1 copie(a);
  EXPECT_EQ(copie.Type_stocke(), SAVEDEFRESUL_SFE1);
  Egal(copie.Meti_a_00(), a.Meti_a_00(), "copie 00");
  Egal(copie.Meti_a_t(), a.Meti_a_t(), "copie t");
  Egal(copie.Meti_a_tdt(), a.Meti_a_tdt(), "copie tdt");
  Egal(copie.Meti_tdt(), a.Meti_tdt(), "copie point tdt");
  Egal(copie.D_BB_tdt(), a.D_BB_tdt());

  // commit: t takes t+dt
  copie.TdtversT();
  Egal(copie.Meti_a_t(), a.Meti_a_tdt(), "commit facette");
  Egal(copie.Meti_t(), a.Meti_tdt(), "commit point");
  Egal(copie.D_BB_t(), a.D_BB_tdt());
  // roll back: t+dt takes t
  a.TversTdt();
  Egal(a.Meti_a_tdt(), a.Meti_a_t(), "retour facette");
  Egal(a.Meti_tdt(), a.Meti_t(), "retour point");
  Egal(a.D_BB_tdt(), a.D_BB_t());
  // assignments between SFE records both ways
  copie = a;
  Egal(copie.Meti_a_t(), a.Meti_a_t(), "affectation");
  Deformation::SaveDefResul& base = a;
  base = c.Save(0);
  Egal(a.Meti_a_00(), c.Save(0).Meti_a_00(), "affectation par la base");
  // a general record cannot be assigned to an SFE one
  Deformation::SaveDefResul general(*c.el.met);
  KV_EXPECT_STOP(base = general, "\nErreur en affectation etre un stockage SAVEDEFRESUL_SFE1 et SAVEDEFRESUL_GENERAL");
  KV_EXPECT_STOP(DeformationSfe1::SaveDefResulSfe1 d, "DeformationSfe1::SaveDefResulSfe1::SaveDefResulSfe1()");
}

// The mid-surface stored at each point is the facet: its metric is a_a . a_b of the facet
// nodes at the time, at every height; an explicit computation at t stores nothing at t+dt.
TEST(SaveDefResulSfe1, StoredMidSurfaceIsTheFacet)
{
  const PointsSfe X0 = Patch_general(0.), Xt = Patch_general(0.5), Xtdt = Patch_general(1.);
  for (Pilote pilote : {IMPLICITE, EXPLICITE_TDT, EXPLICITE_T})
  {
    ElementSfe el(SFE3, 3, 2, X0, Xt, Xtdt, Epai(0.2, 0.2, 0.2));
    Parcours(el, pilote, true);
    for (int p = 1; p <= el.Nb_points(); p++)
    {
      const int sp = (p - 1) / 2 + 1;
      const auto& r = static_cast<const DeformationSfe1::SaveDefResulSfe1&>(*el.save[p - 1]);
      for (int a = 1; a <= 2; a++)
        for (int b = 1; b <= 2; b++)
        {
          EXPECT_NEAR(r.Meti_a_00().GijBB(a, b), el.A(sp, a, X0) * el.A(sp, b, X0), 1e-14);
          if (pilote == EXPLICITE_T)
            EXPECT_EQ(r.Meti_a_tdt().GijBB(a, b), 0.);
          else
            EXPECT_NEAR(r.Meti_a_tdt().GijBB(a, b), el.A(sp, a, Xtdt) * el.A(sp, b, Xtdt), 1e-14);
          // committed only through the commit
          EXPECT_EQ(r.Meti_a_t().GijBB(a, b), 0.);
        }
      EXPECT_NE(r.Meti_a_00().Jacobien(), 0.);
    }
  }
}

// The record of a point of the nodal-thickness kind has three vectors and goes through
// the restart text as well.
TEST(SaveDefResulSfe1, RestartRecordOfTheNodalThicknessKind)
{
  const double h0[3] = {0.2, 0.25, 0.3}, htdt[3] = {0.18, 0.2, 0.27};
  ElementEpais el(1, 2, Patch_general(0.), Patch_general(1.), h0, htdt);
  el.Parcours(true);
  for (auto& s : el.save) s->TdtversT();
  const auto& a = static_cast<const DeformationSfe1::SaveDefResulSfe1&>(*el.save[1]);
  EXPECT_EQ(a.Meti_a_t().NbVecteur(), 3);
  std::ostringstream o;
  a.Ecriture_base_info(o, 1);
  DeformationSfe1::SaveDefResulSfe1 b(*el.met);
  std::istringstream e(o.str());
  b.Lecture_base_info(e, 1);
  Egal(a.Meti_00(), b.Meti_00(), "meti_00");
  Egal(a.Meti_t(), b.Meti_t(), "meti_t");
  Egal(a.Meti_a_00(), b.Meti_a_00(), "meti_a_00");
  Egal(a.Meti_a_t(), b.Meti_a_t(), "meti_a_t");
  // g_33 of the facet at t is (h/2)^2
  EXPECT_GT(a.Meti_a_t().GijBB(3, 3), 0.);
}

TEST(SaveDefResulSfe1, PrintedFormsCarryTheMidSurface)
{
  ElementCalcule c;
  std::ostringstream o;
  c.Save(0).Affiche(o);
  EXPECT_NE(o.str().find("\n meti_a_00: "), std::string::npos);
  EXPECT_NE(o.str().find(" meti_a_t "), std::string::npos);
  EXPECT_NE(o.str().find(" meti_a_tdt "), std::string::npos);
  const std::string ecran = kvtest::CaptureCout([&] { c.Save(0).Affiche(); });
  EXPECT_NE(ecran.find(" meti_a_t: "), std::string::npos);
  EXPECT_NE(ecran.find(" meti_a_tdt "), std::string::npos);
}

}  // namespace
