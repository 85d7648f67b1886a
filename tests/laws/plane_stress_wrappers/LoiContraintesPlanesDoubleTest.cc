// The uniaxial-stress wrapper at one point of a bar: against the 1D Hooke law along a
// uniaxial path, its condensed tangents against central differences over a nonlinear 3D
// law, the running maximum of the cumulated strain, the transverse strains of a record,
// the ratios from the strain of a frame, the exchange record after a computation in a
// given base, and no allocation once warm.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "BarreCP2Essai.h"
#include "KvTestSupport.h"
#include "NombreAllocations.h"
#include "Resolin/ErrResolve_system_lineaire.h"
#include "control/ParaAlgoControle.h"
#include "numerics/Algo_zero.h"
#include "Resolin/MatLapack.h"
#include "laws/elastic/Loi_iso_elas1D.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanesDouble.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur1HHHH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

namespace {

using kvtest::BarreCP2;
using kvtest::V3;
using Save = LoiContraintesPlanesDouble::SaveResul_LoiContraintesPlanesDouble;

const double E_cp2 = 200000., NU_cp2 = 0.3;

// The wrapper read from its block: the Newton settings given, then the 3D law, then the
// wrapper's common tail.
std::unique_ptr<LoiContraintesPlanesDouble> LoiCP2(const std::string& reglages, const std::string& loi_3D,
                                                   const std::string& queue = "")
{
  kvtest::DonneesCP2 d("LOI_CONTRAINTES_PLANES_DOUBLE",
                       "NEWTON_LOCAL avec_parametres_de_reglage_\n" + reglages +
                           "\nfin_parametres_reglage_Algo_Newton_\n" + loi_3D + "fin_loi_contrainte_plane_double\n" +
                           queue);
  auto loi = std::make_unique<LoiContraintesPlanesDouble>();
  d.Lit(*loi);
  return loi;
}

const char* const hooke_3D = "ISOELAS\n 200000. 0.3\n";
const char* const reglages_serres = " tolerance_residu_ 1.e-6 tolerance_residu_rel_ 0. nb_iteration_maxi_ 20";

// A bar along a skew direction, stretched by lambda.
V3 Direction() { return {0.6, 0.48, 0.64}; }
V3 Etiree(double lambda)
{
  const V3 G = Direction();
  return {lambda * G[0], lambda * G[1], lambda * G[2]};
}

// The same axial stress as ISOELAS1D, b/b0 = h/h0 from the lateral Almansi strain -nu e11
// (1/2 (1 - 1/r^2) = -nu e11), transverse stresses within the tolerance; explicit,
// implicit and exchange entries alike.
TEST(LoiContraintesPlanesDouble, TractionUniaxialeCommeHooke1D)
{
  const kvtest::Espace3 espace;
  auto loi = LoiCP2(reglages_serres, hooke_3D);
  Loi_iso_elas1D hooke(E_cp2, NU_cp2);
  for (double lambda : {1.0005, 1.01, 1.05, 0.97, 1.2})
  {
    BarreCP2 p(Direction(), Etiree(lambda));
    const double e11 = p.Almansi();
    const double r_attendu = 1. / std::sqrt(1. + 2. * NU_cp2 * e11);
    // the 1D law
    Tenseur1HH sig1D;
    kvtest::SigmaLoi(hooke, p, sig1D);
    for (int entree = 0; entree < 3; ++entree)
    {
      std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
      loi->IndiqueSaveResult(rec.get());
      Tenseur1HH sig;
      Tenseur1HHHH D;
      if (entree == 0)
        kvtest::SigmaLoi(*loi, p, sig);
      else if (entree == 1)
      {
        kvtest::DSigmaLoi(*loi, p);
        sig = p.sigHH;
      }
      else
        kvtest::DSigmaDepsLoi(*loi, p, sig, D);
      const Save& s = dynamic_cast<const Save&>(*rec);
      EXPECT_NEAR(p.Sigma_axiale(sig), E_cp2 * e11, 1e-9 * E_cp2) << lambda << " entree " << entree;
      EXPECT_NEAR(sig(1, 1), sig1D(1, 1), 1e-9 * E_cp2) << lambda << " entree " << entree;
      EXPECT_NEAR(s.bsurb0, r_attendu, 1e-9) << lambda << " entree " << entree;
      EXPECT_NEAR(s.hsurh0, r_attendu, 1e-9) << lambda << " entree " << entree;
      EXPECT_LE(std::fabs((*s.l_sigoHH)(2, 2)), 1e-6) << lambda;
      EXPECT_LE(std::fabs((*s.l_sigoHH)(3, 3)), 1e-6) << lambda;
      // the transverse strains of the record, from its own ratios
      EXPECT_NEAR(loi->Eps33BH(rec.get()), 0.5 * (s.hsurh0 * s.hsurh0 - 1.), 1e-15);
      EXPECT_NEAR(loi->Eps22BH(rec.get()), 0.5 * (s.bsurb0 * s.bsurb0 - 1.), 1e-15);
    }
  }
}

const char* const queue_log = "type_de_deformation DEFORMATION_LOGARITHMIQUE\n";

// With the logarithmic measure the bar's strain is L_1^1 g11 = ln(lambda) g11: Hooke on the
// mixed logarithmic strains in uniaxial stress gives sigma = E ln(lambda) and
// ln(b/b0) = ln(h/h0) = -nu ln(lambda); the record reports ln of its ratios.
TEST(LoiContraintesPlanesDouble, TractionUniaxialeMesureLogarithmique)
{
  const kvtest::Espace3 espace;
  auto loi = LoiCP2(reglages_serres, hooke_3D, queue_log);
  ASSERT_EQ(loi->Type_de_deformation(), DEFORMATION_LOGARITHMIQUE);
  for (double lambda : {1.01, 1.2, 0.9})
  {
    BarreCP2 p(Direction(), Etiree(lambda));
    p.epsBB.Coor(1, 1) = std::log(lambda) * p.gijBB(1, 1);
    for (int entree = 0; entree < 3; ++entree)
    {
      SCOPED_TRACE(testing::Message() << lambda << " entree " << entree);
      std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
      loi->IndiqueSaveResult(rec.get());
      Tenseur1HH sig;
      Tenseur1HHHH D;
      if (entree == 0)
        kvtest::SigmaLoi(*loi, p, sig);
      else if (entree == 1)
      {
        kvtest::DSigmaLoi(*loi, p);
        sig = p.sigHH;
      }
      else
        kvtest::DSigmaDepsLoi(*loi, p, sig, D);
      const double ln_r = -NU_cp2 * std::log(lambda);
      EXPECT_NEAR(p.Sigma_axiale(sig), E_cp2 * std::log(lambda), 1e-9 * E_cp2);
      EXPECT_NEAR(std::log(loi->BsurB0(rec.get())), ln_r, 1e-10);
      EXPECT_NEAR(std::log(loi->HsurH0(rec.get())), ln_r, 1e-10);
      EXPECT_NEAR(loi->Eps22BH(rec.get()), ln_r, 1e-10);
      EXPECT_NEAR(loi->Eps33BH(rec.get()), ln_r, 1e-10);
    }
  }
}

// PERTURBATION called again and again at one point: the stored ratios go to those of no
// transverse stress (Hooke in uniaxial stress in the wrapper's measure) through each entry:
// 1/2 (1 - 1/r^2) = -nu e11 under Almansi, ln r = -nu ln(lambda) under the logarithmic measure.
TEST(LoiContraintesPlanesDouble, PerturbationVaAuxRapportsSansContrainteTransverse)
{
  const kvtest::Espace3 espace;
  for (const char* queue : {"", queue_log})
    for (double lambda : {1.01, 1.2, 0.9})
      for (int entree = 0; entree < 3; ++entree)
      {
        SCOPED_TRACE(testing::Message() << queue << lambda << " entree " << entree);
        const bool log = queue == queue_log;
        kvtest::DonneesCP2 d("LOI_CONTRAINTES_PLANES_DOUBLE", std::string("PERTURBATION deformation_transversale\n") +
                                                                  hooke_3D + "fin_loi_contrainte_plane_double\n" +
                                                                  queue);
        LoiContraintesPlanesDouble loi;
        d.Lit(loi);
        std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi.New_et_Initialise());
        loi.IndiqueSaveResult(rec.get());
        const Save& s = dynamic_cast<const Save&>(*rec);
        BarreCP2 p(Direction(), Etiree(lambda));
        if (log) p.epsBB.Coor(1, 1) = std::log(lambda) * p.gijBB(1, 1);
        const double r = log ? std::exp(-NU_cp2 * std::log(lambda)) : 1. / std::sqrt(1. + 2. * NU_cp2 * p.Almansi());
        Tenseur1HH sig;
        Tenseur1HHHH D;
        // each call computes at the ratios stored by the last (a contraction of about 0.25)
        for (int n = 0; n < 60; ++n)
        {
          if (entree == 0)
            kvtest::SigmaLoi(loi, p, sig);
          else if (entree == 1)
            kvtest::DSigmaLoi(loi, p);
          else
            kvtest::DSigmaDepsLoi(loi, p, sig, D);
        }
        EXPECT_NEAR(s.hsurh0, r, 1e-12);
        EXPECT_NEAR(s.bsurb0, r, 1e-12);
        EXPECT_LE(std::fabs((*s.l_sigoHH)(2, 2)), 1e-9 * E_cp2);
        EXPECT_LE(std::fabs((*s.l_sigoHH)(3, 3)), 1e-9 * E_cp2);
      }
}

// The slopes of the local Newton (D^{ii jj} times Pente_newton of the ratio) against central
// differences of its residual (sigma^22, sigma^33) in (b/b0, h/h0), at the converged ratios,
// for each measure: exact there for a law of the mixed strain.
TEST(LoiContraintesPlanesDouble, PentesDuNewtonContreDifferencesCentrales)
{
  const kvtest::Espace3 espace;
  for (const char* queue : {"", queue_log})
    for (double lambda : {1.2, 0.9})
    {
      SCOPED_TRACE(testing::Message() << queue << lambda);
      auto loi = LoiCP2(reglages_serres, hooke_3D, queue);
      BarreCP2 p(Direction(), Etiree(lambda));
      std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
      loi->IndiqueSaveResult(rec.get());
      kvtest::DSigmaLoi(*loi, p);
      const Save& s = dynamic_cast<const Save&>(*rec);
      const double racine[2] = {s.bsurb0, s.hsurh0};
      EXPECT_GT(std::fabs(racine[0] - 1.), 0.01);
      const double pas = 1e-6;
      Vecteur x(2), residu(2);
      int err = 0;
      for (int j = 1; j <= 2; ++j)
      {
        Vecteur r[2];
        for (int k = 0; k < 2; ++k)
        {
          x(1) = racine[0];
          x(2) = racine[1];
          x(j) += (k == 0) ? pas : -pas;
          r[k] = loi->Residu_constitutif(1., x, err);
        }
        x(1) = racine[0];
        x(2) = racine[1];
        const Mat_abstraite& pente = loi->Mat_tangente_constitutif(1., x, residu, err);
        for (int i = 1; i <= 2; ++i)
        {
          const double cd = (r[0](i) - r[1](i)) / (2. * pas);
          EXPECT_NEAR(pente(i, j), cd, 1e-6 * std::fabs(pente(i, i))) << i << j;
        }
      }
    }
}

// The condensed tangent of the implicit entry and of the exchange entry against central
// differences of the stress over each degree of freedom, the inner law nonlinear.
TEST(LoiContraintesPlanesDouble, TangentesCondenseesDifferencesCentrees)
{
  const kvtest::Espace3 espace;
  const std::string expo = "ISO_ELAS_ESPO3D\n E= 1000. nu= 0.3\n f_coefficient COURBEPOLYNOMIALE\n"
                           " debut_coef= 1. 2. fin_coef\n";
  auto loi = LoiCP2(" tolerance_residu_ 1.e-8 tolerance_residu_rel_ 0. nb_iteration_maxi_ 30", expo);
  const double pas = 1e-6;
  for (double lambda : {1.04, 0.95, 1.15})
  {
    BarreCP2 p(Direction(), Etiree(lambda));
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
    loi->IndiqueSaveResult(rec.get());
    kvtest::DSigmaLoi(*loi, p);
    Tenseur1HH sig;
    Tenseur1HHHH D;
    kvtest::DSigmaDepsLoi(*loi, p, sig, D);
    for (int r = 1; r <= 3; ++r)
    {
      BarreCP2 plus(Direction(), Etiree(lambda)), moins(Direction(), Etiree(lambda));
      plus.Bouge(r, pas);
      moins.Bouge(r, -pas);
      Tenseur1HH sp, sm;
      std::unique_ptr<Loi_comp_abstraite::SaveResul> rp(loi->New_et_Initialise()), rm(loi->New_et_Initialise());
      loi->IndiqueSaveResult(rp.get());
      kvtest::SigmaLoi(*loi, plus, sp);
      loi->IndiqueSaveResult(rm.get());
      kvtest::SigmaLoi(*loi, moins, sm);
      const double cd = (sp(1, 1) - sm(1, 1)) / (2. * pas);
      EXPECT_NEAR((*p.d_sigHH(r))(1, 1), cd, 1e-5 * (std::fabs(cd) + 1.)) << lambda << " ddl " << r;
      EXPECT_NEAR(D(1, 1, 1, 1) * (*p.d_epsBB(r))(1, 1), cd, 1e-5 * (std::fabs(cd) + 1.)) << lambda << " ddl " << r;
    }
  }
}

// The bar's logarithmic strain ln(lambda) g11 and its variations gr (1 + 2 ln lambda).
void Logarithmique_barre(BarreCP2& p)
{
  const double l = p.Lambda();
  p.epsBB.Coor(1, 1) = std::log(l) * p.gijBB(1, 1);
  for (int r = 1; r <= 3; ++r) p.d_eps[r - 1].Coor(1, 1) = p.g[r - 1] * (1. + 2. * std::log(l));
}

// The axial stress's variation of the implicit entry and the section ratio's variation
// against central differences with the bar's own strain, under both measures (under the
// logarithmic one the metric does not vary as twice the strain), at 10 % and 30 % and in
// compression, over Hooke, a nonlinear law and TRELOAR; the exchange entry's tangent
// against the implicit entry's. (The section's variation under the logarithmic measure was
// not given: the bars converged linearly.)
TEST(LoiContraintesPlanesDouble, VariationsEtSectionContreDifferencesCentrees)
{
  const kvtest::Espace3 espace;
  const std::string expo = "ISO_ELAS_ESPO3D\n E= 1000. nu= 0.3\n f_coefficient COURBEPOLYNOMIALE\n"
                           " debut_coef= 1. 2. fin_coef\n";
  const std::string treloar = "TRELOAR\n 160000. 150.\n";
  for (const bool log : {false, true})
    for (const std::string& interne : {std::string(hooke_3D), expo, treloar})
      for (double lambda : {1.1, 1.3, 0.85})
      {
        SCOPED_TRACE(testing::Message() << (log ? "log " : "Almansi ") << interne << lambda);
        auto loi = LoiCP2(" tolerance_residu_ 1.e-9 tolerance_residu_rel_ 0. nb_iteration_maxi_ 30", interne,
                          log ? queue_log : "");
        auto mesure = [log](BarreCP2& b) {
          if (log) Logarithmique_barre(b);
        };
        BarreCP2 p(Direction(), Etiree(lambda));
        mesure(p);
        std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
        loi->IndiqueSaveResult(rec.get());
        kvtest::DSigmaLoi(*loi, p);
        const Vecteur* d_s = loi->d_Rapport_section(rec.get());
        ASSERT_NE(d_s, nullptr);
        ASSERT_EQ(d_s->Taille(), 3);
        // the point's scale: the stress's variation for a unit stretch of its axis
        const double echelle = std::fabs(p.Sigma_axiale(p.sigHH)) / std::fabs(lambda - 1.);
        const double pas = 1e-6;
        for (int r = 1; r <= 3; ++r)
        {
          BarreCP2 plus(Direction(), Etiree(lambda)), moins(Direction(), Etiree(lambda));
          plus.Bouge(r, pas);
          moins.Bouge(r, -pas);
          mesure(plus);
          mesure(moins);
          Tenseur1HH sp, sm;
          std::unique_ptr<Loi_comp_abstraite::SaveResul> rp(loi->New_et_Initialise()), rm(loi->New_et_Initialise());
          loi->IndiqueSaveResult(rp.get());
          kvtest::SigmaLoi(*loi, plus, sp);
          loi->IndiqueSaveResult(rm.get());
          kvtest::SigmaLoi(*loi, moins, sm);
          double s_plus = 0., s_moins = 0.;
          ASSERT_TRUE(loi->Rapport_section(rp.get(), s_plus));
          ASSERT_TRUE(loi->Rapport_section(rm.get(), s_moins));
          // the difference's error: the local Newton's tolerance over the step, the step squared
          const double cd = (sp(1, 1) - sm(1, 1)) / (2. * pas);
          EXPECT_NEAR((*p.d_sigHH(r))(1, 1), cd, 1e-5 * echelle) << " ddl " << r;
          EXPECT_NEAR((*d_s)(r), (s_plus - s_moins) / (2. * pas), 1e-5) << " ddl " << r;
        }
        // the exchange entry's d sigma / d eps times the strain's variation: the implicit
        // entry's variation (it kept Almansi's condensation under the logarithmic measure)
        BarreCP2 q(Direction(), Etiree(lambda));
        mesure(q);
        std::unique_ptr<Loi_comp_abstraite::SaveResul> rq(loi->New_et_Initialise());
        loi->IndiqueSaveResult(rq.get());
        Tenseur1HH sig;
        Tenseur1HHHH D;
        kvtest::DSigmaDepsLoi(*loi, q, sig, D);
        EXPECT_NEAR(sig(1, 1), p.sigHH(1, 1), 1e-12 * echelle);
        for (int r = 1; r <= 3; ++r)
          EXPECT_NEAR(D(1, 1, 1, 1) * (*q.d_epsBB(r))(1, 1), (*p.d_sigHH(r))(1, 1), 1e-9 * echelle) << " ddl " << r;
      }
}

// A trial ratio clipped at the upper bound (the start, from ratios at t beyond it), then
// the Newton converging near 1: the maximum of the cumulated strain kept at the commit is
// max(value at t, converged one), not the trial's.
TEST(LoiContraintesPlanesDouble, MaximumCumuleSansValeurDEssai)
{
  const kvtest::Espace3 espace;
  auto loi = LoiCP2(" tolerance_residu_ 1.e-6 tolerance_residu_rel_ 0. nb_iteration_maxi_ 20"
                    " maxi_hsurh0_ 1.3 maxi_bsurb0_ 1.3",
                    hooke_3D);
  BarreCP2 p(Direction(), Etiree(1.002));
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
  Save& s = dynamic_cast<Save&>(*rec);
  s.h_tsurh0 = s.b_tsurb0 = 5.;
  s.def_cumulees_t(3) = 0.05;  // above the converged value, below the trial
  loi->IndiqueSaveResult(rec.get());
  double essai = 0.;
  {
    // the cumulated strain at the clipped start, for comparison: a Newton allowed no
    // iteration evaluates it there, then fails the point
    auto l = LoiCP2(" nb_iteration_maxi_ 0 nb_dichotomie_maxi_ 0 maxi_hsurh0_ 1.3 maxi_bsurb0_ 1.3", hooke_3D);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> r(l->New_et_Initialise());
    Save& se = dynamic_cast<Save&>(*r);
    se.h_tsurh0 = se.b_tsurb0 = 5.;
    l->IndiqueSaveResult(r.get());
    BarreCP2 q(Direction(), Etiree(1.002));
    bool echec = false;
    kvtest::CaptureCout([&] {
      try
      {
        kvtest::DSigmaLoi(*l, q);
      }
      catch (ErrNonConvergence_loiDeComportement&)
      {
        echec = true;
      }
    });
    ASSERT_TRUE(echec);
    essai = se.def_cumulees(2);
  }
  kvtest::DSigmaLoi(*loi, p);
  ASSERT_LT(std::fabs(s.hsurh0 - 1.), 0.01);
  ASSERT_LT(std::fabs(s.bsurb0 - 1.), 0.01);
  const double converge = s.def_cumulees(2);
  s.TdtversT();
  EXPECT_DOUBLE_EQ(s.def_cumulees_t(3), std::max(0.05, converge));
  EXPECT_LT(s.def_cumulees_t(3), 0.5 * essai);
}

// A Newton step beyond the upper bounds whose clamped point is already within the
// tolerance: the solver returns the step, the record keeps the clamped ratios, those the
// stress was computed with.
TEST(LoiContraintesPlanesDouble, RacineLimiteeAvantStockage)
{
  const kvtest::Espace3 espace;
  auto loi = LoiCP2(" tolerance_residu_ 300. tolerance_residu_rel_ 0. maxi_delta_var_eps_sur_iter_pour_Newton_ -1"
                    " maxi_hsurh0_ 1.0025 maxi_bsurb0_ 1.0025",
                    hooke_3D);
  BarreCP2 p(Direction(), Etiree(0.99));
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
  loi->IndiqueSaveResult(rec.get());
  const std::string dit = kvtest::CaptureCout([&] { kvtest::DSigmaLoi(*loi, p); });
  EXPECT_EQ(dit.find("non convergence"), std::string::npos) << dit;
  const Save& s = dynamic_cast<const Save&>(*rec);
  // the free root lies above the bound
  ASSERT_GT(1. / std::sqrt(1. + 2. * NU_cp2 * p.Almansi()), 1.0025);
  EXPECT_EQ(s.bsurb0, 1.0025);
  EXPECT_EQ(s.hsurh0, 1.0025);
  EXPECT_LE(std::fabs((*s.l_sigoHH)(2, 2)), 300.);
  EXPECT_GT(std::fabs((*s.l_sigoHH)(2, 2)), 1.);  // the clamped point, not the root
}

// The transverse strains answer the record they are given, not the last point computed.
TEST(LoiContraintesPlanesDouble, DeformationsTransversesDuConteneur)
{
  const kvtest::Espace3 espace;
  auto loi = LoiCP2(reglages_serres, hooke_3D);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> r1(loi->New_et_Initialise()), r2(loi->New_et_Initialise());
  BarreCP2 p1(Direction(), Etiree(1.1)), p2(Direction(), Etiree(0.9));
  loi->IndiqueSaveResult(r1.get());
  kvtest::DSigmaLoi(*loi, p1);
  loi->IndiqueSaveResult(r2.get());
  kvtest::DSigmaLoi(*loi, p2);
  const Save& s1 = dynamic_cast<const Save&>(*r1);
  EXPECT_NE(s1.hsurh0, dynamic_cast<const Save&>(*r2).hsurh0);
  EXPECT_NEAR(loi->Eps33BH(r1.get()), 0.5 * (s1.hsurh0 * s1.hsurh0 - 1.), 1e-15);
  EXPECT_NEAR(loi->Eps22BH(r1.get()), 0.5 * (s1.bsurb0 * s1.bsurb0 - 1.), 1e-15);
}

// The ratios and the Jacobian from the strain of a frame: closed forms, and a component
// of 0.5 (or more) unusable, leaving every value finite and untouched.
TEST(LoiContraintesPlanesDouble, RatiosDepuisDeformationDuRepere)
{
  const kvtest::Espace3 espace;
  auto loi = LoiCP2("", hooke_3D);
  struct Cas
  {
    double e11, e22, e12, e33;
    int code;
    double h, b, J;  // expected; J0 = 2, previous h = 0.7, b = 0.8, J = 3
  };
  const double J0 = 2.;
  const Cas cas[] = {
      {0., 0., 0., 0., 0, 1., 1., J0},
      {0., 0., 0., 0.6, 2, 0.7, 0.8, 3.},
      {0., 0., 0., 0.5, 2, 0.7, 0.8, 3.},
      {0.1, -0.05, 0., -0.05, 0, 1. / std::sqrt(1.1), 1. / std::sqrt(1.1), J0 / std::sqrt(0.968)},
      {0.5, 0., 0., 0., 2, 1., 0.8, 3.},
      {0., 0.5, 0., 0., 2, 1., 0.8, 3.},
  };
  for (const Cas& c : cas)
  {
    Tenseur3BB e;
    e.Coor(1, 1) = c.e11;
    e.Coor(2, 2) = c.e22;
    e.Coor(1, 2) = c.e12;
    e.Coor(3, 3) = c.e33;
    double h = 0.7, b = 0.8, J = 3.;
    int code = -1;
    kvtest::CaptureCout([&] { code = loi->Calcul_et_Limitation2_h_b(h, e, b, J, J0); });
    EXPECT_EQ(code, c.code) << c.e11 << " " << c.e22 << " " << c.e33;
    EXPECT_NEAR(h, c.h, 1e-14) << c.e33;
    EXPECT_NEAR(b, c.b, 1e-14) << c.e11 << " " << c.e22;
    EXPECT_NEAR(J, c.J, 1e-14) << c.e11 << " " << c.e22 << " " << c.e33;
    EXPECT_TRUE(std::isfinite(h) && std::isfinite(b) && std::isfinite(J));
  }
}

// A computation in a given base gives the law's own exchange record back, after a normal
// end and after an exception thrown from inside it.
TEST(LoiContraintesPlanesDouble, EnregistrementUmatRenduApresBaseDonnee)
{
  const kvtest::Espace3 espace;
  BaseB ViB(3, 3);
  BaseH ViH(3, 3);
  BaseB gB(3, 3);
  BaseH gH(3, 3);
  Tenseur3BB gBB, epsBB, DepsBB, deltaBB;
  Tenseur3HH gHH, sig_t, sig;
  for (int i = 1; i <= 3; ++i)
  {
    gBB.Coor(i, i) = 1.;
    gHH.Coor(i, i) = 1.;
  }
  epsBB.Coor(1, 1) = 1e-5;
  double J0 = 1., J = 1., Jt = 1.;
  Met_abstraite::Umat_cont ex(&gB, &gH, &gB, &gH, &gB, &gH, &gBB, &gHH, &gBB, &gHH, &gBB, &gHH, nullptr, nullptr,
                              nullptr, &J, &Jt, &J0);
  struct Cas
  {
    const char* loi_3D;
    bool exception;
  };
  for (const Cas& c : {Cas{hooke_3D, false}, Cas{"LOI_RIEN3D\n", true}})
  {
    auto loi = LoiCP2(reglages_serres, c.loi_3D);
    loi->Change_calcul_en_3D_via_direction_quelconque(true);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
    loi->IndiqueSaveResult(rec.get());
    ASSERT_TRUE(loi->Umat_cont_3D_sur_stockage_propre());
    Tenseur3HHHH D;
    EnergieMeca energ;
    double K = 0., G = 0.;
    bool leve = false;
    kvtest::CaptureCout([&] {
      try
      {
        loi->Calcul_dsigma_deps(false, &ViB, &ViH, sig_t, DepsBB, epsBB, deltaBB, J0, J, sig, D, energ, EnergieMeca(),
                                K, G, ex);
      }
      catch (ErrResolve_system_lineaire&)
      {
        leve = true;
      }
    });
    EXPECT_EQ(leve, c.exception) << c.loi_3D;
    EXPECT_TRUE(loi->Umat_cont_3D_sur_stockage_propre()) << c.loi_3D;
    if (!c.exception)
    {
      // a unit frame equal to the base: k = E, def_P = (-nu eps, -nu eps, 0)
      EXPECT_NEAR(D(1, 1, 1, 1), E_cp2, 1e-3 * E_cp2);
      const Save& s = dynamic_cast<const Save&>(*rec);
      EXPECT_NEAR(s.def_P(1), -NU_cp2 * 1e-5, 1e-3 * NU_cp2 * 1e-5);
      EXPECT_NEAR(s.def_P(2), -NU_cp2 * 1e-5, 1e-3 * NU_cp2 * 1e-5);
      EXPECT_NEAR(s.def_P(3), 0., 1e-12);
    }
  }
}

// Built from a plane-stress wrapper: its settings, its h/h0 bounds for both ratios, no
// tolerance function, a copy of its inner law, the route flag given; it computes.
TEST(LoiContraintesPlanesDouble, ConstruiteDepuisContraintesPlanes)
{
  const kvtest::Espace3 espace;
  kvtest::DonneesCP2 d("LOI_CONTRAINTES_PLANES",
                       "NEWTON_LOCAL avec_parametres_de_reglage_\n tolerance_residu_ =fonction_nD: f_tol"
                       " mini_hsurh0_ 0.01 maxi_hsurh0_ 100. sortie_post_ 1\nfin_parametres_reglage_Algo_Newton_\n"
                       "ISOELAS\n 200000. 0.3\nfin_loi_contrainte_plane\n");
  LoiContraintesPlanes cp;
  d.Lit(cp);
  for (bool direction : {false, true})
  {
    LoiContraintesPlanesDouble loi(cp, direction);
    EXPECT_EQ(loi.Type_de_contrainte(), NEWTON_LOCAL);
    EXPECT_EQ(loi.Mini_hsurh0(), 0.01);
    EXPECT_EQ(loi.Maxi_hsurh0(), 100.);
    EXPECT_EQ(loi.Mini_bsurb0(), 0.01);
    EXPECT_EQ(loi.Maxi_bsurb0(), 100.);
    EXPECT_EQ(loi.Sortie_post(), 1);
    ASSERT_NE(cp.Fct_tolerance_residu(), nullptr);
    EXPECT_EQ(loi.Maxi_delta_var_eps_sur_iter_pour_Newton(), cp.Maxi_delta_var_eps_sur_iter_pour_Newton());
    EXPECT_EQ(loi.Fct_tolerance_residu(), nullptr);
    EXPECT_EQ(loi.Calcul_en_3D_via_direction_quelconque(), direction);
    EXPECT_EQ(loi.Id_categorie(), cp.Id_categorie());
    ASSERT_NE(loi.Loi_associee(), nullptr);
    EXPECT_NE(loi.Loi_associee(), cp.Loi_associee());
    EXPECT_EQ(loi.Loi_associee()->Id_comport(), ISOELAS);
    EXPECT_TRUE(loi.Umat_cont_3D_sur_stockage_propre());
    BarreCP2 p(Direction(), Etiree(1.001));
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi.New_et_Initialise());
    loi.IndiqueSaveResult(rec.get());
    kvtest::CaptureCout([&] { kvtest::DSigmaLoi(loi, p); });
    // the route through a given base lowers its frame with the metric at t: close only
    EXPECT_NEAR(p.Sigma_axiale(p.sigHH), E_cp2 * p.Almansi(), (direction ? 1e-2 : 1e-4) * E_cp2 * p.Almansi())
        << direction;
  }
}

// A copy owns its own inline tolerance function and shares a registry one; it works
// once the original is gone, over its own storage.
TEST(LoiContraintesPlanesDouble, CopieAvecFonctions)
{
  const kvtest::Espace3 espace;
  // the registry (and its function) outlives both laws
  kvtest::DonneesCP2 d("LOI_CONTRAINTES_PLANES_DOUBLE",
                       "NEWTON_LOCAL avec_parametres_de_reglage_\n"
                       " tolerance_residu_ =fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n"
                       "  fct= 1.e-6\n  fin_parametres_fonction_expression_litterale_\n"
                       " tolerance_residu_rel_ =fonction_nD: f_tol\n"
                       "fin_parametres_reglage_Algo_Newton_\n" +
                           std::string(hooke_3D) + "fin_loi_contrainte_plane_double\n");
  auto loi = std::make_unique<LoiContraintesPlanesDouble>();
  d.Lit(*loi);
  ASSERT_NE(loi->Fct_tolerance_residu(), nullptr);
  EXPECT_EQ(loi->Fct_tolerance_residu()->NomFonction(), "_");
  auto copie = std::unique_ptr<Loi_comp_abstraite>(loi->Nouvelle_loi_identique());
  auto& c = dynamic_cast<LoiContraintesPlanesDouble&>(*copie);
  EXPECT_NE(c.Fct_tolerance_residu(), loi->Fct_tolerance_residu());
  EXPECT_EQ(c.Fct_tolerance_residu_rel(), loi->Fct_tolerance_residu_rel());
  EXPECT_NE(c.Loi_associee(), loi->Loi_associee());
  loi.reset();
  EXPECT_TRUE(c.Umat_cont_3D_sur_stockage_propre());
  BarreCP2 p(Direction(), Etiree(1.01));
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(c.New_et_Initialise());
  c.IndiqueSaveResult(rec.get());
  kvtest::DSigmaLoi(c, p);
  EXPECT_NEAR(p.Sigma_axiale(p.sigHH), E_cp2 * p.Almansi(), 1e-6 * E_cp2);
}

// A lower bound of b/b0 above the true ratio: the Newton fails, says so, and each entry
// fails as a law (the caller cuts its step) instead of returning the stress at the
// ratios of t.
TEST(LoiContraintesPlanesDouble, EchecDuNewtonEchecDeLaLoi)
{
  const kvtest::Espace3 espace;
  auto loi = LoiCP2(" mini_bsurb0_ 0.999", hooke_3D);
  for (int entree = 0; entree < 3; ++entree)
  {
    BarreCP2 p(Direction(), Etiree(1.01));
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
    loi->IndiqueSaveResult(rec.get());
    Tenseur1HH sig;
    Tenseur1HHHH D;
    bool echec = false;
    const std::string dit = kvtest::CaptureCout([&] {
      try
      {
        if (entree == 0)
          kvtest::SigmaLoi(*loi, p, sig);
        else if (entree == 1)
          kvtest::DSigmaLoi(*loi, p);
        else
          kvtest::DSigmaDepsLoi(*loi, p, sig, D);
      }
      catch (ErrNonConvergence_loiDeComportement&)
      {
        echec = true;
      }
    });
    EXPECT_TRUE(echec) << "entree " << entree;
    EXPECT_NE(dit.find("\n non convergence sur l'algo de la resolution de sig22_33(bsurb0,hsurh0)=(0,0) "),
              std::string::npos)
        << dit;
    EXPECT_EQ(dit.find("valeur final de"), std::string::npos) << dit;
  }
}

// A system of two unknowns solved by the local Newton alone, for the solver's own count.
struct SystemeLineaireCP2
{
  Vecteur r{2};
  MatLapack k{2, 2, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT};
  Vecteur& Residu(const double&, const Vecteur& x, int& err)
  {
    err = 1;
    r(1) = 2. * x(1) - 1.;
    r(2) = 3. * x(2) - 1.;
    return r;
  }
  Mat_abstraite& Tangente(const double& a, const Vecteur& x, Vecteur& res, int& err)
  {
    res = Residu(a, x, err);
    k.Initialise(0.);
    k(1, 1) = 2.;
    k(2, 2) = 3.;
    return k;
  }
};

// One point once warm: the three entries allocate nothing of their own, by the direct
// path and through the local Newton (the inner law included; the Newton's count is the
// solver's alone).
TEST(LoiContraintesPlanesDouble, AucuneAllocationAChaud)
{
  const kvtest::Espace3 espace;
  SystemeLineaireCP2 sys;
  Algo_zero algo;
  Vecteur x0(2), x(2);
  MatLapack der(2, 2, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
  int ni = 0, nt = 0;
  const long solveur = kvtest::AllocationsAChaud([&] {
    algo.Newton_raphson(sys, &SystemeLineaireCP2::Residu, &SystemeLineaireCP2::Tangente, x0, x, der, ni, nt, 0.);
  });
  for (const char* methode : {"NEWTON_LOCAL", "PERTURBATION deformation_transversale"})
  {
    kvtest::DonneesCP2 d("LOI_CONTRAINTES_PLANES_DOUBLE",
                         std::string(methode) + "\n" + hooke_3D + "fin_loi_contrainte_plane_double\n");
    LoiContraintesPlanesDouble loi;
    d.Lit(loi);
    const bool newton = std::string(methode) == "NEWTON_LOCAL";
    BarreCP2 p(Direction(), Etiree(1.01));
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi.New_et_Initialise());
    loi.IndiqueSaveResult(rec.get());
    Tenseur1HH sig;
    Tenseur1HHHH D;
    const long attendu = newton ? solveur : 0;
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { kvtest::DSigmaLoi(loi, p); }), attendu) << methode;
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { kvtest::SigmaLoi(loi, p, sig); }), attendu) << methode;
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { kvtest::DSigmaDepsLoi(loi, p, sig, D); }), attendu) << methode;
  }
}

}  // namespace
