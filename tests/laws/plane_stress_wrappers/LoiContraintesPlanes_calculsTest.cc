// Plane-stress wrapper at one point: over ISOELAS against ISOELAS2D_C (stress, sig33, the
// condensed tangents, the thickness ratio of Hooke's plane stress), over a nonlinear 3D
// law the condensed tangents against central differences, the condensation of a
// softening tangent, the law's failure when the Newton fails, the Newton indicators, the
// running maximum after a clipped trial ratio, and no allocation once warm.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "LoiCPEssai.h"
#include "NombreAllocations.h"
#include "control/ParaAlgoControle.h"
#include "laws/elastic/Loi_iso_elas2D_C.h"
#include "tensors/ordre2/Tenseur2BH.h"
#include "tensors/ordre4/Tenseur2HHHH.h"

namespace {

// Time step of the calculation, restored on leaving.
struct TempsCP
{
  explicit TempsCP(double dt) { pa.Modif_temps(0., dt); }
  ~TempsCP() { pa.Modif_temps(0., 0.); }
  ParaAlgoControle pa;
};

struct CasPoint
{
  const char* nom;
  Base2 G, g;
};
const CasPoint cas_points[] = {{"plat_petit", G_plan, Etire(1e-7, -4e-8, 3e-8)},
                               {"plat_fini", G_plan, Etire(0.04, -0.02, 0.03)},
                               {"biais_fini", G_biais, g_biais}};

// The thickness ratio of Hooke's plane stress in the law's measures: the mixed thickness
// strain 1/2 (1 - (h0/h)^2) is -nu/(1-nu) times the mixed in-plane trace.
double H_hooke(const PointMembrane& p)
{
  double tr = 0.;
  for (int a = 1; a <= 2; ++a)
    for (int b = 1; b <= 2; ++b) tr += p.epsBB(a, b) * p.gijHH(a, b);
  return 1. / std::sqrt(1. + 2. * nu_cp / (1. - nu_cp) * tr);
}

TEST(CalculsCP, SurIsoelasCommeIsoelas2D_C)
{
  TempsCP temps(1.);
  for (const CasPoint& c : cas_points)
  {
    SCOPED_TRACE(c.nom);
    DonneesCP d(BlocNewton(interne_isoelas));
    auto loi = d.Loi();
    auto save = Record(*loi);
    Loi_iso_elas2D_C hooke(E_cp, nu_cp);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> save2(hooke.New_et_Initialise());
    hooke.IndiqueSaveResult(save2.get());
    PointMembrane p(c.G, c.G, c.g), q(c.G, c.G, c.g);
    EnergieMeca e1, e2;
    double K1 = 0., G1 = 0., K2 = 0., G2 = 0.;
    Implicite(*loi, p, e1, K1, G1);
    Implicite(hooke, q, e2, K2, G2);
    const double echelle = std::fabs(q.sigHH(1, 1)) + std::fabs(q.sigHH(2, 2)) + 1.;
    for (int a = 1; a <= 2; ++a)
      for (int b = 1; b <= 2; ++b)
      {
        EXPECT_NEAR(p.sigHH(a, b), q.sigHH(a, b), 1e-8 * echelle) << a << b;
        for (int r = 1; r <= 6; ++r)
          EXPECT_NEAR((*p.d_sigHH(r))(a, b), (*q.d_sigHH(r))(a, b), 1e-5 * E_cp) << a << b << " ddl " << r;
      }
    EXPECT_LE(std::fabs(loi->sig_HH_3D(3, 3)), 1e-9);
    EXPECT_NEAR(loi->HsurH0(save.get()), H_hooke(p), 1e-10);
    EXPECT_NEAR(e1.EnergieElastique(), e2.EnergieElastique(), 1e-8 * (std::fabs(e2.EnergieElastique()) + 1.));
    EXPECT_GT(K1, 0.);
    EXPECT_GT(G1, 0.);
  }
}

TEST(CalculsCP, TangentCondenseEnPetitesDeformations)
{
  TempsCP temps(1.);
  DonneesCP d(BlocNewton(interne_isoelas));
  auto loi = d.Loi();
  auto save = Record(*loi);
  PointMembrane p(G_plan, G_plan, cas_points[0].g);
  EnergieMeca e;
  double K = 0., G = 0.;
  Tenseur2HHHH D;
  Tangente(*loi, p, D, e, K, G);
  const double attendu = E_cp / (1. - nu_cp * nu_cp);
  EXPECT_NEAR(attendu, 219780.22, 0.005);
  EXPECT_NEAR(D(1, 1, 1, 1), attendu, 1.);
  EXPECT_NEAR(D(2, 2, 2, 2), attendu, 1.);
  EXPECT_NEAR(D(1, 1, 2, 2), nu_cp * attendu, 1.);
  EXPECT_NEAR(D(1, 2, 1, 2), E_cp / (2. * (1. + nu_cp)), 1.);
  // the implicit entry: a unit change of the x component of g1 is d eps_11 = 1
  auto save2 = Record(*loi);
  PointMembrane q(G_plan, G_plan, cas_points[0].g);
  Implicite(*loi, q, e, K, G);
  EXPECT_NEAR((*q.d_sigHH(1))(1, 1), attendu, 1.);
  EXPECT_NEAR((*q.d_sigHH(1))(2, 2), nu_cp * attendu, 1.);
}

// Central differences of the stress of the implicit entry, dof by dof.
void DifferencesCentrales(LoiCPEssai& loi, const CasPoint& c, bool tangente_umat)
{
  PointMembrane p(c.G, c.G, c.g);
  auto save = Record(loi);
  EnergieMeca e;
  double K = 0., G = 0.;
  Tenseur2HHHH D;
  if (tangente_umat)
    Tangente(loi, p, D, e, K, G);
  else
    Implicite(loi, p, e, K, G);
  const double dx = 1e-6;
  for (int r = 1; r <= 6; ++r)
  {
    Tenseur2HH sig[2];
    for (int s = 0; s < 2; ++s)
    {
      PointMembrane q(c.G, c.G, c.g);
      q.Bouge(r, s == 0 ? dx : -dx);
      auto sv = Record(loi);
      Implicite(loi, q, e, K, G);
      sig[s] = q.sigHH;
    }
    for (int a = 1; a <= 2; ++a)
      for (int b = 1; b <= a; ++b)
      {
        const double diff = (sig[0](a, b) - sig[1](a, b)) / (2. * dx);
        double calc = (*p.d_sigHH(r))(a, b);
        if (tangente_umat)
        {
          calc = 0.;
          for (int k = 1; k <= 2; ++k)
            for (int l = 1; l <= 2; ++l) calc += D(a, b, k, l) * (*p.d_epsBB(r))(k, l);
        }
        EXPECT_NEAR(calc, diff, 1e-4 * E_cp) << c.nom << " ddl " << r << " (" << a << "," << b << ")";
      }
  }
}

const Enum_type_deformation mesures_cp[] = {DEFORMATION_STANDART, DEFORMATION_LOGARITHMIQUE};

TEST(CalculsCP, SurLoiNonLineaireTangentsContreDifferencesCentrales)
{
  TempsCP temps(1.);
  for (const Enum_type_deformation mesure : mesures_cp)
    for (const bool umat : {false, true})
      for (int i = 1; i < 3; ++i)
      {
        SCOPED_TRACE(Nom_type_deformation(mesure));
        DonneesCP d(BlocNewton(interne_expo));
        auto loi = d.Loi();
        loi->Mesure(mesure);
        DifferencesCentrales(*loi, cas_points[i], umat);
      }
}

// The slope of the local Newton, D^{3333} times Pente_newton(h), against central differences
// of its residual sigma^33(h) at the ratio it converged to, for each measure and inner law
// (both laws of the mixed strain, for which that slope is exact there).
TEST(CalculsCP, PenteDuNewtonContreDifferencesCentrales)
{
  TempsCP temps(1.);
  const CasPoint points[] = {cas_points[1], cas_points[2], {"plat_grand", G_plan, Etire(0.3, 0.2, 0.05)}};
  for (const Enum_type_deformation mesure : mesures_cp)
    for (const std::string& interne : {interne_isoelas, interne_expo})
      for (const CasPoint& c : points)
      {
        SCOPED_TRACE(testing::Message() << Nom_type_deformation(mesure) << " " << interne << c.nom);
        DonneesCP d(BlocNewton(interne));
        auto loi = d.Loi();
        loi->Mesure(mesure);
        auto save = Record(*loi);
        PointMembrane p(c.G, c.G, c.g);
        EnergieMeca e;
        double K = 0., G = 0.;
        Implicite(*loi, p, e, K, G);
        const double h = save->hsurh0;
        EXPECT_GT(std::fabs(h - 1.), 5e-3);
        const double dh = 1e-6;
        Vecteur x(1), residu(1);
        int err = 0;
        x(1) = h + dh;
        const double r_plus = loi->Residu_constitutif(1., x, err)(1);
        x(1) = h - dh;
        const double r_moins = loi->Residu_constitutif(1., x, err)(1);
        x(1) = h;
        const double pente = loi->Mat_tangente_constitutif(1., x, residu, err)(1, 1);
        EXPECT_LE(std::fabs(residu(1)), 1e-9);
        EXPECT_NEAR(pente, (r_plus - r_moins) / (2. * dh), 1e-6 * std::fabs(pente));
      }
}

// Over ISOELAS with the logarithmic measure, a flat point stretched along its axes (no
// shear): the law sees the mixed strains ln(lambda_1), ln(lambda_2), so Hooke's plane
// stress on them gives ln(h/h0) = -nu/(1-nu) (ln lambda_1 + ln lambda_2); the thickness
// strain offered to output and Eps33BH are ln(h/h0).
TEST(CalculsCP, SurIsoelasMesureLogarithmique)
{
  TempsCP temps(1.);
  for (const double a : {0.2, -0.1})
  {
    SCOPED_TRACE(a);
    DonneesCP d(BlocNewton(interne_isoelas));
    auto loi = d.Loi();
    loi->Mesure(DEFORMATION_LOGARITHMIQUE);
    auto save = Record(*loi);
    const double l1 = 1. + a, l2 = 1. - 0.4 * a;
    PointMembrane p(G_plan, G_plan, Etire(a, -0.4 * a, 0.));
    // the logarithmic strain of the point: L_a^a g_aa
    p.epsBB.Coor(1, 1) = std::log(l1) * l1 * l1;
    p.epsBB.Coor(2, 2) = std::log(l2) * l2 * l2;
    p.epsBB.Coor(1, 2) = 0.;
    EnergieMeca e;
    double K = 0., G = 0.;
    Implicite(*loi, p, e, K, G);
    const double ln_h = -nu_cp / (1. - nu_cp) * (std::log(l1) + std::log(l2));
    EXPECT_NEAR(std::log(loi->HsurH0(save.get())), ln_h, 1e-12);
    EXPECT_NEAR(loi->Eps33BH(save.get()), ln_h, 1e-12);
    EXPECT_LE(std::fabs(loi->sig_HH_3D(3, 3)), 1e-9);
    // the in-plane stress of Hooke's plane stress on the mixed strains
    const double c = E_cp / (1. - nu_cp * nu_cp);
    EXPECT_NEAR(p.sigHH(1, 1) * l1 * l1, c * (std::log(l1) + nu_cp * std::log(l2)), 1e-7 * E_cp);
    EXPECT_NEAR(p.sigHH(2, 2) * l2 * l2, c * (std::log(l2) + nu_cp * std::log(l1)), 1e-7 * E_cp);
  }
}

// The logarithmic strain of a flat point stretched along its axes, L_a^a g_aa with
// L_a^a = ln lambda_a, and its variation with the stretches (dofs 1 and 5, which keep the
// point on its axes): d(lambda^2 ln lambda) = lambda (1 + 2 ln lambda) d lambda.
void Logarithmique_sur_axes(PointMembrane& p)
{
  for (int a = 1; a <= 2; ++a)
  {
    const double l = std::sqrt(p.gijBB(a, a));
    p.epsBB.Coor(a, a) = l * l * std::log(l);
    const int r = (a == 1) ? 0 : 4;
    p.d_eps[r].Inita(0.);
    p.d_eps[r].Coor(a, a) = l * (1. + 2. * std::log(l));
  }
  p.epsBB.Coor(1, 2) = 0.;
}

// Under the logarithmic measure the metric does not vary as twice the strain: the stress
// and thickness variations of the implicit entry, for the dofs of the stretches, against
// central differences of the stress and of h/h0 with the point's own logarithmic strain,
// at 10 % and 30 % of stretch, over ISOELAS and a nonlinear law, nu = 0.3. (The condensed
// d sigma / d eps missed the metric's own variation: up to 0.3 E here, 1e-2 on d(h/h0).)
TEST(CalculsCP, MesureLogarithmiqueVariationsContreDifferencesCentrales)
{
  TempsCP temps(1.);
  const double etirements[][2] = {{0.1, -0.03}, {0.3, 0.1}, {-0.2, 0.25}};
  for (const std::string& interne : {interne_isoelas, interne_expo})
    for (const auto& e : etirements)
    {
      SCOPED_TRACE(testing::Message() << interne << " " << e[0] << " " << e[1]);
      DonneesCP d(BlocNewton(interne));
      auto loi = d.Loi();
      loi->Mesure(DEFORMATION_LOGARITHMIQUE);
      PointMembrane p(G_plan, G_plan, Etire(e[0], e[1], 0.));
      Logarithmique_sur_axes(p);
      auto save = Record(*loi);
      EnergieMeca en;
      double K = 0., G = 0.;
      Implicite(*loi, p, en, K, G);
      const Vecteur* dh = loi->d_Rapport_epaisseur(save.get());
      ASSERT_NE(dh, nullptr);
      const Vecteur dh_calcule(*dh);
      const double dx = 1e-5;
      for (const int r : {1, 5})
      {
        Tenseur2HH sig[2];
        double h[2];
        for (int s = 0; s < 2; ++s)
        {
          PointMembrane q(G_plan, G_plan, Etire(e[0], e[1], 0.));
          q.Bouge(r, s == 0 ? dx : -dx);
          Logarithmique_sur_axes(q);
          auto sv = Record(*loi);
          Implicite(*loi, q, en, K, G);
          sig[s] = q.sigHH;
          h[s] = sv->hsurh0;
        }
        // differences of second order in dx (the stress's scale E times dx^2) and of the
        // local Newton's tolerance over dx
        for (int a = 1; a <= 2; ++a)
          for (int b = 1; b <= a; ++b)
            EXPECT_NEAR((*p.d_sigHH(r))(a, b), (sig[0](a, b) - sig[1](a, b)) / (2. * dx), 1e-6 * E_cp)
                << "ddl " << r << " (" << a << "," << b << ")";
        EXPECT_NEAR(dh_calcule(r), (h[0] - h[1]) / (2. * dx), 1e-7) << "ddl " << r;
      }
    }
}

// The inner law is handed, across the plane, the increment of the solved (NEWTON_LOCAL) or
// stored (PERTURBATION) ratio from that of t, and that increment over dt as its rate, in
// either measure and through each entry: 1/2 ((h/h0)^2 - (h_t/h0)^2), as the kinematics form
// the increment of both measures, never the rate of another increment nor zero.
TEST(CalculsCP, VitesseHorsPlanDuRapportDuPas)
{
  const double dt = 0.25, h_t = 0.97, h_stocke = 0.95;
  TempsCP temps(dt);
  EnergieMeca e;
  double K = 0., G = 0.;
  Tenseur2HHHH D;
  for (const bool newton : {true, false})
    for (const Enum_type_deformation mesure : {DEFORMATION_STANDART, DEFORMATION_LOGARITHMIQUE})
      for (int entree = 0; entree < 3; ++entree)
      {
        SCOPED_TRACE(std::string(newton ? "NEWTON_LOCAL " : "PERTURBATION ") + Nom_type_deformation(mesure) + " " +
                     std::to_string(entree));
        DonneesCP d(newton ? BlocNewton(interne_isoelas)
                           : " PERTURBATION deformation_epaisseur\n" + interne_isoelas + " fin_loi_contrainte_plane\n");
        auto loi = d.Loi();
        loi->Mesure(mesure);
        auto s = Record(*loi);
        s->h_tsurh0 = h_t;
        s->hsurh0 = h_stocke;
        PointMembrane p(G_biais, G_biais, g_biais);
        if (entree == 0) Explicite(*loi, p, e, K, G);
        else if (entree == 1) Implicite(*loi, p, e, K, G);
        else Tangente(*loi, p, D, e, K, G);
        // the ratio the law computed with: the root, or the stored one (updated after the law)
        const double h = newton ? s->hsurh0 : h_stocke;
        if (newton)
        {
          EXPECT_GT(std::fabs(h - h_t), 1e-4);
        }
        const double increment = 0.5 * (h * h - h_t * h_t);
        EXPECT_NEAR(loi->delta_eps_BB_3D(3, 3), increment, 1e-15);
        EXPECT_NEAR(loi->Deps_BB_3D(3, 3), increment / dt, 1e-14);
      }
}

TEST(CalculsCP, CondensationDUnTangentAdoucissant)
{
  const struct
  {
    double D3333, D2_1111;
  } cas[] = {{-50., 100. - 10. * 10. / -50.}, {40., 100. - 10. * 10. / 40.}, {1e-13, 100.}, {-1e-13, 100.}};
  class Condense : public LoiCPEssai
  {
   public:
    using LoiContraintesPlanes::Condensation_dsigma_deps;
    using LoiContraintesPlanes::d_sigma_deps_2D;
  };
  for (const auto& c : cas)
  {
    Condense l;
    l.d_sigma_deps_3D.Change(1, 1, 1, 1, 100.);
    l.d_sigma_deps_3D.Change(1, 1, 3, 3, 10.);
    l.d_sigma_deps_3D.Change(3, 3, 1, 1, 10.);
    l.d_sigma_deps_3D.Change(3, 3, 3, 3, c.D3333);
    l.Condensation_dsigma_deps();
    EXPECT_NEAR(l.d_sigma_deps_2D(1, 1, 1, 1), c.D2_1111, 1e-12) << c.D3333;
  }
}

// A lower bound of h/h0 above the root: the Newton fails, says so, and each entry fails as
// a law (the caller cuts its step) instead of returning the stress at the stored ratio.
TEST(CalculsCP, NewtonImpossibleEchecDeLaLoi)
{
  TempsCP temps(1.);
  DonneesCP d(BlocNewton(interne_isoelas, " mini_hsurh0_ 0.9999\n"));
  auto loi = d.Loi();
  for (int entree = 0; entree < 3; ++entree)
  {
    auto save = Record(*loi);
    PointMembrane p(G_plan, G_plan, Etire(0.001, 0., 0.));
    Tenseur2HHHH D;
    EnergieMeca e;
    double K = 0., G = 0.;
    bool echec = false;
    const std::string sortie = kvtest::CaptureCout([&] {
      try
      {
        if (entree == 0)
          Explicite(*loi, p, e, K, G);
        else if (entree == 1)
          Implicite(*loi, p, e, K, G);
        else
          Tangente(*loi, p, D, e, K, G);
      }
      catch (ErrNonConvergence_loiDeComportement&)
      {
        echec = true;
      }
    });
    EXPECT_TRUE(echec) << "entree " << entree;
    EXPECT_NE(sortie.find("\n loi CP: non convergence sur l'algo de la resolution de sig33(hsurh0)=0 "),
              std::string::npos)
        << sortie;
    EXPECT_EQ(sortie.find("valeur final de"), std::string::npos) << sortie;
  }
}

TEST(CalculsCP, IndicateursSommesDeDeuxResolutions)
{
  TempsCP temps(1.);
  DonneesCP d(BlocNewton(interne_expo, " sortie_post_ 1\n"));
  auto loi = d.Loi();
  auto save = Record(*loi);
  PointMembrane p(G_biais, G_biais, g_biais);
  EnergieMeca e;
  double K = 0., G = 0.;
  Implicite(*loi, p, e, K, G);
  ASSERT_EQ(save->indicateurs_resolution.Taille(), 2);
  const double incr1 = save->indicateurs_resolution(1), iter1 = save->indicateurs_resolution(2);
  EXPECT_GE(incr1, 1.);
  EXPECT_GE(iter1, 1.);
  save->hsurh0 = 0.;
  Implicite(*loi, p, e, K, G);
  EXPECT_EQ(save->indicateurs_resolution(1), 2. * incr1);
  EXPECT_EQ(save->indicateurs_resolution(2), 2. * iter1);
  save->TdtversT();
  EXPECT_EQ(save->indicateurs_resolution_t(1), 2. * incr1);
  EXPECT_EQ(save->indicateurs_resolution(1), 0.);
}

// A trial ratio clipped at maxi_hsurh0 during the step, then a solve converging near 1:
// the committed largest strain is the largest of its value at t and the converged one.
TEST(CalculsCP, EssaiBorneParMaxiPuisConvergencePresDeUn)
{
  TempsCP temps(1.);
  DonneesCP d(BlocNewton(interne_isoelas, " tolerance_residu_ 1.e-9 tolerance_residu_rel_ 0.\n maxi_hsurh0_ 3.\n"));
  auto loi = d.Loi();
  auto save = Record(*loi);
  EnergieMeca e;
  double K = 0., G = 0.;
  Tenseur2HHHH D;
  {
    PointMembrane p(G_plan, G_plan, Etire(0.01, 0.005, 0.));
    Tangente(*loi, p, D, e, K, G);
    save->TdtversT();
  }
  const double maxi_t = save->def_cumulees_t(3);
  ASSERT_GT(maxi_t, 0.);
  PointMembrane p(G_plan, G_plan, Etire(0.002, 0.001, 0.));
  Tangente(*loi, p, D, e, K, G);
  int err = 0;
  Vecteur x(1, 50.);
  kvtest::CaptureCout([&] { loi->Residu_constitutif(1., x, err); });
  EXPECT_EQ(err, -1);
  EXPECT_EQ(save->hsurh0, 3.);
  Tangente(*loi, p, D, e, K, G);
  EXPECT_NEAR(save->hsurh0, 1., 0.01);
  EXPECT_LT(save->def_cumulees(2), maxi_t);
  save->TdtversT();
  EXPECT_EQ(save->def_cumulees_t(3), maxi_t);
}

TEST(CalculsCP, ExpliciteCommeImplicite)
{
  TempsCP temps(1.);
  DonneesCP d(BlocNewton(interne_expo));
  auto loi = d.Loi();
  PointMembrane p(G_biais, G_biais, g_biais), q(G_biais, G_biais, g_biais);
  EnergieMeca e;
  double K = 0., G = 0.;
  auto s1 = Record(*loi);
  Explicite(*loi, p, e, K, G);
  const double h1 = s1->hsurh0;
  auto s2 = Record(*loi);
  Implicite(*loi, q, e, K, G);
  EXPECT_NEAR(h1, s2->hsurh0, 1e-10);
  for (int a = 1; a <= 2; ++a)
    for (int b = 1; b <= 2; ++b) EXPECT_NEAR(p.sigHH(a, b), q.sigHH(a, b), 1e-6);
}

// PERTURBATION: a direct computation at the stored ratio, then the ratio of the volume
// change for the next call; the other methods keep the stored ratio.
TEST(CalculsCP, PerturbationEtMethodesSansResolution)
{
  TempsCP temps(1.);
  PointMembrane p(G_biais, G_biais, g_biais);
  EnergieMeca e;
  double K = 0., G = 0.;
  Tenseur2HHHH D;
  {
    DonneesCP d(" PERTURBATION deformation_epaisseur\n" + interne_isoelas + " fin_loi_contrainte_plane\n");
    auto loi = d.Loi();
    auto s = Record(*loi);
    Tangente(*loi, p, D, e, K, G);
    EXPECT_NEAR(loi->eps_BB_3D(3, 3), 0., 1e-15);
    const Tenseur2BH sig(p.gijBB * p.sigHH);
    EXPECT_NEAR(K, E_cp / (3. * (1. - 2. * nu_cp)), 1e-6 * E_cp);
    // Almansi's: 1/2 (1 - (h0/h)^2) + eps_a^a = tr sigma / 3K
    EXPECT_NEAR(s->hsurh0,
                1. / std::sqrt(1. - 2. * (sig.Trace() / (3. * K) - LoiCPEssai::Trace_mixte_plan(p.epsBB, p.gijHH))),
                1e-12);
    // the implicit entry gives the variations of the new ratio
    auto s2 = Record(*loi);
    PointMembrane q(G_biais, G_biais, g_biais);
    Implicite(*loi, q, e, K, G);
    EXPECT_NEAR(s2->hsurh0, s->hsurh0, 1e-12);
    ASSERT_EQ(s2->d_hsurh0.Taille(), 6);
    EXPECT_GT(s2->d_hsurh0.Max_val_abs(), 0.);
  }
  for (const char* methode : {" PENALISATION prec= 0.01\n", " MULTIPLICATEUR_DE_LAGRANGE\n"})
  {
    DonneesCP d(methode + interne_isoelas + " fin_loi_contrainte_plane\n");
    auto loi = d.Loi();
    auto s = Record(*loi);
    Implicite(*loi, p, e, K, G);
    Tangente(*loi, p, D, e, K, G);
    EXPECT_EQ(s->hsurh0, 1.) << methode;
    EXPECT_GT(std::fabs(loi->sig_HH_3D(3, 3)), 1.) << methode;
  }
}

// PERTURBATION called again and again at one point: the stored ratio goes to the free
// thickness's (Hooke's plane stress in the wrapper's measure) and sigma33 to zero, through
// each entry: H_hooke under Almansi, ln(h/h0) = -nu/(1-nu) (ln l1 + ln l2) under the
// logarithmic measure.
TEST(CalculsCP, PerturbationVaAuRapportSansContrainteNormale)
{
  TempsCP temps(1.);
  EnergieMeca e;
  double K = 0., G = 0.;
  Tenseur2HHHH D;
  for (const Enum_type_deformation mesure : {DEFORMATION_STANDART, DEFORMATION_LOGARITHMIQUE})
    for (const double l1 : {1.002, 1.15})
      for (int entree = 0; entree < 3; ++entree)
      {
        SCOPED_TRACE(testing::Message() << Nom_type_deformation(mesure) << " " << l1 << " entree " << entree);
        const bool log = mesure == DEFORMATION_LOGARITHMIQUE;
        const double l2 = 2. - l1 - 0.02;
        DonneesCP d(" PERTURBATION deformation_epaisseur\n" + interne_isoelas + " fin_loi_contrainte_plane\n");
        auto loi = d.Loi();
        loi->Mesure(mesure);
        auto s = Record(*loi);
        double h = 0.;
        // each call computes at the ratio stored by the last (a contraction of about 0.46)
        for (int n = 0; n < 80; ++n)
        {
          PointMembrane p(G_plan, G_plan, Etire(l1 - 1., l2 - 1., 0.));
          if (log)
          {
            p.epsBB.Coor(1, 1) = std::log(l1) * l1 * l1;
            p.epsBB.Coor(2, 2) = std::log(l2) * l2 * l2;
          }
          h = log ? std::exp(-nu_cp / (1. - nu_cp) * (std::log(l1) + std::log(l2))) : H_hooke(p);
          kvtest::CaptureCout([&] {
            if (entree == 0)
              Explicite(*loi, p, e, K, G);
            else if (entree == 1)
              Implicite(*loi, p, e, K, G);
            else
              Tangente(*loi, p, D, e, K, G);
          });
        }
        EXPECT_NEAR(s->hsurh0, h, 1e-12);
        EXPECT_LE(std::fabs(loi->sig_HH_3D(3, 3)), 1e-9 * E_cp);
      }
}

// A root beyond maxi_hsurh0 accepted because the residual at the clipped ratio is within
// the tolerance is stored clipped, with the stress and tangent of that ratio.
TEST(CalculsCP, RacineBorneeAvantDEtreStockee)
{
  TempsCP temps(1.);
  DonneesCP d(BlocNewton(interne_isoelas, " tolerance_residu_ 50. tolerance_residu_rel_ 0. maxi_hsurh0_ 1.0008\n"));
  auto loi = d.Loi();
  auto s = Record(*loi);
  // an in-plane compression: the free thickness ratio is about 1.000857
  PointMembrane p(G_plan, G_plan, Etire(-0.001, -0.001, 0.));
  EnergieMeca e;
  double K = 0., G = 0.;
  Tenseur2HHHH D;
  kvtest::CaptureCout([&] { Tangente(*loi, p, D, e, K, G); });
  EXPECT_EQ(s->hsurh0, 1.0008);
  EXPECT_NEAR(loi->eps_BB_3D(3, 3), 0.5 * (1.0008 * 1.0008 - 1.), 1e-15);
  EXPECT_GT(std::fabs(loi->sig_HH_3D(3, 3)), 1.);
  EXPECT_LT(std::fabs(loi->sig_HH_3D(3, 3)), 50.);
}

TEST(CalculsCP, TracesAuNiveauHuit)
{
  TempsCP temps(1.);
  DonneesCP d(BlocNewton(interne_isoelas, " nb_iteration_maxi_ 10\n", " fin_loi_contrainte_plane\n permet_affichage_ 8\n"));
  auto loi = d.Loi();
  auto s = Record(*loi);
  PointMembrane p(G_biais, G_biais, g_biais);
  EnergieMeca e;
  double K = 0., G = 0.;
  const std::string sortie = kvtest::CaptureCout([&] { Implicite(*loi, p, e, K, G); });
  for (const char* m : {"\n  --- LoiContraintesPlanes::Calcul_DsigmaHH_tdt --- ", "\n -- loi CP: bonne convergence de Newton ",
                        "\n dans le repere orthonormee d_sigma_deps_3D=  \n", "\n et au final: d_sigHH(6) ",
                        "\n fin: LoiContraintesPlanes::Calcul_DsigmaHH_tdt(... "})
    EXPECT_NE(sortie.find(m), std::string::npos) << m;
}

// A copy computes on its own storage: the original gone, it gives the original's results.
TEST(CalculsCP, CopieSurSonPropreStockage)
{
  TempsCP temps(1.);
  DonneesCP d(BlocNewton(interne_expo, " sortie_post_ 1\n"));
  auto loi = d.Loi();
  PointMembrane p(G_biais, G_biais, g_biais);
  EnergieMeca e;
  double K = 0., G = 0.;
  {
    auto s = Record(*loi);
    Implicite(*loi, p, e, K, G);
  }
  std::unique_ptr<Loi_comp_abstraite> copie(loi->Nouvelle_loi_identique());
  Tenseur2HH sig = p.sigHH;
  Tenseur2HH dsig = *static_cast<Tenseur2HH*>(p.d_sigHH(4));
  loi.reset();
  auto s = Record(*copie);
  PointMembrane q(G_biais, G_biais, g_biais);
  Implicite(*copie, q, e, K, G);
  for (int a = 1; a <= 2; ++a)
    for (int b = 1; b <= 2; ++b)
    {
      EXPECT_NEAR(q.sigHH(a, b), sig(a, b), 1e-9 * E_cp);
      EXPECT_NEAR((*q.d_sigHH(4))(a, b), dsig(a, b), 1e-9 * E_cp);
    }
  EXPECT_EQ(static_cast<LoiContraintesPlanes*>(copie.get())->Sortie_post(), 1);
}

TEST(CalculsCP, AucuneAllocationUneFoisChaud)
{
  TempsCP temps(1.);
  for (const Enum_type_deformation mesure : mesures_cp)
    for (const std::string& interne : {interne_isoelas, interne_expo})
    {
      SCOPED_TRACE(testing::Message() << Nom_type_deformation(mesure) << " " << interne);
      DonneesCP d(BlocNewton(interne));
      auto loi = d.Loi();
      loi->Mesure(mesure);
      auto save = Record(*loi);
      PointMembrane p(G_biais, G_biais, g_biais);
      EnergieMeca e;
      double K = 0., G = 0.;
      Tenseur2HHHH D;
      auto reprend = [&] { save->hsurh0 = 0.; };
      EXPECT_EQ(kvtest::AllocationsAChaud([&] { reprend(); Implicite(*loi, p, e, K, G); }), 0);
      EXPECT_EQ(kvtest::AllocationsAChaud([&] { reprend(); Explicite(*loi, p, e, K, G); }), 0);
      EXPECT_EQ(kvtest::AllocationsAChaud([&] { reprend(); Tangente(*loi, p, D, e, K, G); }), 0);
    }
}

}  // namespace
