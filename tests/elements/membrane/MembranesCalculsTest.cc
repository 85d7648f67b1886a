// Residual, tangent, mass and thickness of the plane and membrane kinds in a 3D space
// (membranes on a tilted, skew plane): a patch under a homogeneous deformation is in
// equilibrium at its inner nodes, the tangent is the derivative of the residual, the mass
// adds up to density x area x thickness, and the thickness of a plane-stress membrane
// follows the volume change.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "MembEssai.h"
#include "enums/Enum_calcul_masse.h"
#include "frame/Sortie.h"
#include "laws/elastic/Loi_iso_elas2D_C.h"
#include "laws/elastic/Loi_iso_elas2D_D.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

using namespace membtest;

class ParGenreCalcul : public ::testing::TestWithParam<Genre>
{
 protected:
  void SetUp() override
  {
    Dimension(3);
    Prototypes();
  }
};
INSTANTIATE_TEST_SUITE_P(Membranes, ParGenreCalcul, ::testing::ValuesIn(Genres()), NomGenre);

// A deformation that stretches, shears and turns the membrane's plane in space.
Transfo Deformation_essai()
{
  Transfo T;
  T.F = {{{1.08, 0.05, -0.02}, {-0.03, 0.97, 0.04}, {0.06, 0.02, 1.05}}};
  T.c = {0.01, -0.02, 0.03};
  return T;
}

// A plane-stress Hooke law whose stress at t+dt is s g^ab (trace 2 s) with no variation
// and whose compressibility modulus is K: the thickness update then depends on the area
// change and on s alone.
class LoiTrace : public Loi_iso_elas2D_C
{
 public:
  double s = 0., K = 1000.;
  LoiTrace() : Loi_iso_elas2D_C(membtest::E_essai, membtest::nu_essai) {}
  // its stress is not that of its thickness strain: the membrane takes the bulk-modulus update
  bool Rapport_epaisseur(SaveResul*, double&, double&) const override { return false; }
  void Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                           TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt,
                           BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
                           Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                           TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                           double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                           double& module_compressibilite, double& module_cisaillement,
                           const Met_abstraite::Impli& ex) override
  {
    Loi_iso_elas2D_C::Calcul_DsigmaHH_tdt(sigHH_t, DepsBB, tab_ddl, giB_t, gijBB_t, gijHH_t, giB_tdt, d_giB_tdt,
                                          giH_tdt, d_giH_tdt, epsBB_tdt, d_epsBB, delta_epsBB, gijBB_tdt, gijHH_tdt,
                                          d_gijBB_tdt, d_gijHH_tdt, jacobien_0, jacobien, d_jacobien_tdt, sigHH_tdt,
                                          d_sigHH, energ, energ_t, module_compressibilite, module_cisaillement, ex);
    sigHH_tdt = s * gijHH_tdt;
    for (int i = 1; i <= d_sigHH.Taille(); i++) d_sigHH(i)->Inita(0.);
    module_compressibilite = K;
  }
};

}  // namespace

// Under a homogeneous deformation a patch of elements of any kind (four quadrangles or
// eight triangles around an inner point off the middle) is in equilibrium at every inner
// node, and its residual sums to zero in each direction.
TEST_P(ParGenreCalcul, PatchHomogeneEnEquilibre)
{
  const Genre& g = GetParam();
  Loi_iso_elas2D_C loi(membtest::E_essai, membtest::nu_essai);
  Patch p(g, Coins_patch(g.triangle), 0.05, loi);
  p.Deforme(Deformation_essai());
  const std::vector<double> R = p.Residu();
  double rmax = 0.;
  for (double r : R) rmax = std::max(rmax, std::fabs(r));
  ASSERT_GT(rmax, 1e-3);
  int internes = 0;
  for (size_t n = 0; n < p.noeuds.size(); n++) {
    if (p.AuBord(n)) continue;
    internes++;
    for (int i = 0; i < 3; i++) EXPECT_NEAR(R[n * 3 + i], 0., 1e-10 * rmax) << "noeud " << n << " dir " << i;
  }
  EXPECT_GE(internes, 1);
  for (int i = 0; i < 3; i++) {
    double s = 0.;
    for (size_t n = 0; n < p.noeuds.size(); n++) s += R[n * 3 + i];
    EXPECT_NEAR(s, 0., 1e-10 * rmax) << i;
  }
}

// The tangent is the derivative of the residual (central differences), on a skew element
// moved off the homogeneous state: with a plane-strain law, whose thickness stays the
// initial one, and with a plane-stress law, whose thickness follows the area and the stress
// trace (the tangent then carries the residual times the thickness's variation).
TEST_P(ParGenreCalcul, TangenteDifferencesCentrees)
{
  const Genre& g = GetParam();
  Loi_iso_elas2D_D loi_dp(membtest::E_essai, membtest::nu_essai);
  Loi_iso_elas2D_C loi_cp(membtest::E_essai, membtest::nu_essai);
  for (Loi_comp_abstraite* loi : {static_cast<Loi_comp_abstraite*>(&loi_dp), static_cast<Loi_comp_abstraite*>(&loi_cp)}) {
    const bool cp = loi == &loi_cp;
    Patch p(g, Coins_un(g.triangle), 0.05, *loi);
    p.Deforme(Deformation_essai());
    std::vector<Coordonnee> x;
    for (size_t k = 0; k < p.noeuds.size(); k++) {
      Coordonnee c = *p.noeuds[k]->Coord2();
      c(1) += 0.01 * std::sin(1. + k);
      c(2) += 0.012 * std::cos(2. + k);
      c(3) += 0.008 * std::sin(3. * k);
      p.noeuds[k]->Change_coord2(c);
      x.push_back(c);
    }
    ElemMemb2D& e = *p.elements[0];
    const Mat_pleine K = *e.Calcul_implicit(p.pa).raid;
    if (cp) { EXPECT_NE(e.EpaisseurMoyenne(TEMPS_tdt), 0.05); }  // the thickness did follow
    const int n = 3 * g.nbne();
    double kmax = 0.;
    for (int i = 1; i <= n; i++)
      for (int j = 1; j <= n; j++) kmax = std::max(kmax, std::fabs(K(i, j)));
    ASSERT_GT(kmax, 0.);
    const double h = 1e-6;
    for (int j = 1; j <= n; j++) {
      const int k = p.connexion[0][(j - 1) / 3], c = (j - 1) % 3 + 1;
      Coordonnee y = x[k];
      y(c) += h;
      p.noeuds[k]->Change_coord2(y);
      const Vecteur Rp = *e.Calcul_implicit(p.pa).res;
      y(c) -= 2 * h;
      p.noeuds[k]->Change_coord2(y);
      const Vecteur Rm = *e.Calcul_implicit(p.pa).res;
      p.noeuds[k]->Change_coord2(x[k]);
      for (int i = 1; i <= n; i++)
        EXPECT_NEAR(K(i, j), -(Rp(i) - Rm(i)) / (2 * h), 2e-6 * kmax) << (cp ? "CP " : "DP ") << i << " " << j;
    }
  }
}

// The residual and stiffness of a plane-strain element are those of the unit thickness
// times the thickness, and so is the element's volume.
TEST_P(ParGenreCalcul, EpaisseurDeformationsPlanes)
{
  const Genre& g = GetParam();
  Loi_iso_elas2D_D loi(membtest::E_essai, membtest::nu_essai);
  Vecteur R1;
  Mat_pleine K1;
  double V1 = 0., kmax = 0.;
  for (double e : {1., 0.3}) {
    Patch p(g, Coins_un(g.triangle), e, loi);
    p.Deforme(Deformation_essai());
    Element::ResRaid r = p.elements[0]->Calcul_implicit(p.pa);
    if (e == 1.) {
      R1 = *r.res;
      K1 = *r.raid;
      int a, b;
      kmax = K1.MaxiValAbs(a, b);
      V1 = p.elements[0]->Volume();
      continue;
    }
    for (int i = 1; i <= R1.Taille(); i++) EXPECT_NEAR((*r.res)(i), e * R1(i), 1e-12 * R1.Max_val_abs());
    for (int i = 1; i <= R1.Taille(); i++)
      for (int j = 1; j <= R1.Taille(); j++) EXPECT_NEAR((*r.raid)(i, j), e * K1(i, j), 1e-12 * kmax);
    EXPECT_NEAR(p.elements[0]->Volume(), e * V1, 1e-13);
  }
}

// The mass of each form adds up to density x area x thickness in each direction, whatever
// form the kind asked before (the shared matrix is square for the consistent form, one row
// for the lumped ones).
TEST_P(ParGenreCalcul, MasseTotale)
{
  const Genre& g = GetParam();
  Loi_iso_elas2D_C loi(membtest::E_essai, membtest::nu_essai);
  const double e = 0.04, rho = 2.5;
  Patch p(g, Coins_un(g.triangle), e, loi, rho);
  p.Deforme(Deformation_essai());  // the mass is that of the initial configuration
  const double m = rho * e * Aire(Coins_un(g.triangle)[0], p.plan);
  const int n = 3 * g.nbne();
  for (Enum_calcul_masse type : {MASSE_DIAG_COEF_EGAUX, MASSE_CONSISTANTE, MASSE_DIAG_COEF_VAR, MASSE_CONSISTANTE,
                                  MASSE_DIAG_COEF_EGAUX}) {
    const Mat_pleine& M = *p.elements[0]->CalculMatriceMasse(type);
    double total = 0.;
    if (type == MASSE_CONSISTANTE) {
      ASSERT_EQ(M.Nb_ligne(), n);
      for (int i = 1; i <= n; i++)
        for (int j = 1; j <= n; j++) total += M(i, j);
    }
    else {
      ASSERT_EQ(M.Nb_ligne(), 1);
      for (int j = 1; j <= n; j++) total += M(1, j);
    }
    EXPECT_NEAR(total, 3. * m, 1e-12 * m) << type;
    if (type == MASSE_DIAG_COEF_EGAUX) {
      for (int j = 1; j <= n; j++) EXPECT_NEAR(M(1, j), m / g.nbne(), 1e-13 * m);
    }
  }
}

// A plane-stress membrane stretched equally in its plane by a small factor 1 + eps thins
// as the law's own transverse strain says: h / h0 - 1 = -2 nu / (1 - nu) eps to first
// order; the residual, the volume and the point volumes carry the new thickness.
TEST_P(ParGenreCalcul, EpaisseurContraintesPlanes)
{
  const Genre& g = GetParam();
  Loi_iso_elas2D_C loi(membtest::E_essai, membtest::nu_essai);
  const double h0 = 0.05, eps = 1e-5;
  Patch p(g, Coins_un(g.triangle), h0, loi);
  Transfo T;
  for (int i = 0; i < 3; i++) {
    T.F[i][i] = 1. + eps;
    T.c[i] = -eps * p.plan.O(i + 1);  // about the plane's origin: a stretch in the plane
  }
  p.Deforme(T);
  ElemMemb2D& el = *p.elements[0];
  el.Calcul_implicit(p.pa);
  const double h = el.EpaisseurMoyenne(TEMPS_tdt);
  EXPECT_NEAR(h / h0 - 1., -2. * membtest::nu_essai / (1. - membtest::nu_essai) * eps, 1e-3 * eps);
  EXPECT_DOUBLE_EQ(el.EpaisseurMoyenne(TEMPS_t), h0);
  EXPECT_DOUBLE_EQ(el.EpaisseurMoyenne(TEMPS_0), h0);
  // every point holds the same new thickness; the volume is area x thickness
  const Tableau<Epai>& te = *el.Tab_epais();
  for (int i = 1; i <= te.Taille(); i++) EXPECT_DOUBLE_EQ(te(i).epaisseur_tdt, h);
  const double aire = Aire(Coins_un(g.triangle)[0], p.plan) * (1. + eps) * (1. + eps);
  EXPECT_NEAR(el.Volume(), aire * h, 1e-12);
  double somme = 0.;
  for (int i = 1; i <= el.Pt_integ_meca().NbPti(); i++) somme += el.Pt_integ_meca()(i).Volume_pti_const();
  EXPECT_NEAR(somme, aire * h, 1e-12);
}

// The thickness update, by cases: the area halved with the stress trace unchanged doubles
// it; a negative compressibility, a trace change equal to the compressibility, or a
// compressibility of zero with a stress keep the thickness at t (a message from print
// level 3 only). The point volumes carry each point's own estimate, or the kept thickness
// when the point's modulus is not positive (never 0/0 nor a negative volume).
TEST(Membranes, MiseAJourEpaisseurParCas)
{
  Dimension(3);
  Prototypes();
  struct Cas
  {
    const char* nom;
    double facteur_aire;  // area at t+dt over area at t
    double s, K;
    double rapport;       // expected thickness over thickness at t
    double points;        // expected point volumes over area x thickness at t
    bool message;
  };
  const Cas cas[] = {
      {"aire moitie", 0.5, 0., 1000., 2., 2., false},
      {"aire double", 2., 0., 1000., 0.5, 0.5, false},
      // refused: the points keep the thickness at t (no point estimate without a modulus)
      {"compressibilite negative", 0.5, 0., -1000., 1., 1., true},
      // the trace change 2 s equals K: refused, yet the points keep their own estimate
      // 3K / (3K - 2 s)
      {"delta egal a K", 1., 500., 1000., 1., 1.5, true},
      {"compressibilite nulle", 1., 1., 0., 1., 1., true},
  };
  for (const Cas& c : cas) {
    for (int niveau : {2, 3}) {
      LoiTrace loi;
      loi.s = c.s;
      loi.K = c.K;
      const double h0 = 0.1;
      Patch p(G("Quad"), Coins_un(false), h0, loi);
      Transfo T;
      const double f = std::sqrt(c.facteur_aire);
      for (int i = 0; i < 3; i++) {
        T.F[i][i] = f;
        T.c[i] = (1. - f) * p.plan.O(i + 1);
      }
      p.Deforme(T);
      ParaGlob::param->Change_niveau_impression(niveau);
      testing::internal::CaptureStdout();
      p.elements[0]->Calcul_implicit(p.pa);
      const std::string sortie = testing::internal::GetCapturedStdout();
      ParaGlob::param->Change_niveau_impression(2);
      QuadraMemb& q = static_cast<QuadraMemb&>(*p.elements[0]);
      EXPECT_NEAR(q.H_moy(TEMPS_tdt), c.rapport * h0, 1e-12) << c.nom;
      EXPECT_EQ(!sortie.empty(), c.message && niveau == 3) << c.nom << " " << niveau << sortie;
      // the element volume is the area at t+dt times the thickness kept or found
      const double aire = Aire(Coins_un(false)[0], p.plan) * c.facteur_aire;
      EXPECT_NEAR(q.Volume(), aire * q.H_moy(TEMPS_tdt), 1e-12) << c.nom;
      double somme = 0.;
      for (int i = 1; i <= q.Pt_integ_meca().NbPti(); i++) {
        const double v = q.Pt_integ_meca()(i).Volume_pti_const();
        EXPECT_TRUE(std::isfinite(v)) << c.nom;
        EXPECT_GT(v, 0.) << c.nom;
        somme += v;
      }
      EXPECT_NEAR(somme, aire * h0 * c.points, 1e-12) << c.nom;
      bool refus = false;
      const double h = q.CalEpaisseurMoyenne_et_transfert_pti(true, refus);
      EXPECT_EQ(refus, c.rapport == 1.) << c.nom;
      EXPECT_NEAR(h, c.rapport * h0, 1e-12);
    }
  }
}

// H and H_moy: per point, the mean, none without records; a time other than 0, t, t+dt
// stops the run.
TEST(Membranes, EpaisseursDesPoints)
{
  Dimension(3);
  Prototypes();
  std::unique_ptr<TriaMembQ3> t(new TriaMembQ3(1, 1));
  EXPECT_EQ(t->H_moy(TEMPS_0), 0.);
  EXPECT_EQ(t->H(1, TEMPS_tdt), 0.);
  TriaMemb::Donnee_specif d(1., 1., 1., 0, 0, 0, 0, 3);
  d.tab_epais(2) = Epai(2., 2.5, 2.6);
  d.tab_epais(3) = Epai(3., 3.5, 3.6);
  std::unique_ptr<TriaMembQ3> a(new TriaMembQ3(1, 2));
  a->Init(d, false);
  EXPECT_DOUBLE_EQ(a->H_moy(TEMPS_0), 2.);
  EXPECT_DOUBLE_EQ(a->H_moy(TEMPS_t), 7. / 3.);
  EXPECT_DOUBLE_EQ(a->H(3, TEMPS_tdt), 3.6);
  EXPECT_DOUBLE_EQ(a->EpaisseurMoyenne(TEMPS_tdt), 7.2 / 3.);
  testing::internal::CaptureStdout();
  EXPECT_THROW(a->H_moy(static_cast<Enum_dure>(7)), ErrSortie);
  testing::internal::GetCapturedStdout();
}
