// The 1D hysteresis law at a bar point: the closed forms of the rate rule on first
// loading and after reversals for np = 1 and np = 2, the memory (inner loops closing back
// onto the branch they left, nested loops, the outer loop closing at the mirror point),
// both resolutions agreeing and converging as the step shrinks, the tangent against
// central differences, the failures that cut the step, the traces of the memory.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Hysteresis1DEssai.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "laws/framework/Loi_comp_abstraite.h"

using h1d_essai::BarreH1D;
using h1d_essai::FormeFermee;
using h1d_essai::LoiH1D;

namespace {

const double MU_H = 1000., Q0_H = 200.;

// Turning points of the strain paths (2 mu / Q0 = 10: the first-loading curve saturates
// past 0.3), with the depth of the memory expected at the end of each leg.
struct CheminH1D
{
  const char* nom;
  std::vector<double> sommets;
};
const CheminH1D CHEMINS_H1D[] = {
    {"boucle interne refermee sur la premiere charge", {0.2, 0.1, 0.3}},
    {"boucles imbriquees", {0.2, 0.05, 0.15, 0.1, 0.3}},
    {"boucle exterieure puis compression vierge", {0.2, -0.3}},
    {"boucles alternees", {0.15, -0.1, 0.05, -0.25}},
};

// The settings block of a resolution.
std::string Resolution(int type)
{
  return type == 1 ? " type_de_resolution_ 1" : " type_de_resolution_ 2 cas_kutta_ 5";
}

// Largest distance to the closed form along a path; the memory depth is checked at the
// end of each leg.
double EcartChemin(double np, int type, const CheminH1D& c, double pas)
{
  auto loi = LoiH1D(np, MU_H, Q0_H, Resolution(type));
  BarreH1D b(*loi);
  FormeFermee ff(np, MU_H, Q0_H);
  double ecart = 0.;
  for (double sommet : c.sommets)
  {
    h1d_essai::Parcours(b, ff, {sommet}, pas, type == 1,
                        [&](double, double s, double s_ff) { ecart = std::max(ecart, std::fabs(s - s_ff)); });
    EXPECT_EQ(b.Rec().sigma_barre_BH_R.size(), ff.Profondeur() + 1) << "fin de la branche vers " << sommet;
  }
  return ecart;
}

}  // namespace

// Both exponents, both resolutions, every path: the stress stays on the closed form within
// 1% of Qzero with 100 increments per 0.2 of strain.
TEST(Hysteresis1D, FormeFermeeEtMemoire)
{
  ParaGlob para(1);
  for (double np : {1., 2.})
    for (int type : {1, 2})
      for (const CheminH1D& c : CHEMINS_H1D)
      {
        SCOPED_TRACE(std::string(c.nom) + " np=" + std::to_string(np) + " type=" + std::to_string(type));
        EXPECT_LT(EcartChemin(np, type, c, 0.002), 0.01 * Q0_H);
      }
}

// First loading from a virgin point: the closed form, w' = 1, the reference at the origin
// and the aide function growing; a first reversal makes the start of the pass the newest
// reversal point, w' = 2, and the branch travels more than Qzero (up to 2 Qzero) from it.
TEST(Hysteresis1D, PremiereChargeEtPremiereInversion)
{
  ParaGlob para(1);
  for (int type : {1, 2})
  {
    SCOPED_TRACE(type);
    auto loi = LoiH1D(1., MU_H, Q0_H, Resolution(type));
    BarreH1D b(*loi);
    FormeFermee ff(1., MU_H, Q0_H);
    double aide = 0.;
    for (int k = 0; k < 150; ++k)
    {
      b.Increment(0.002, type == 1);
      ff.Va(b.eps);
      EXPECT_NEAR(b.sigma, ff.Sigma(b.eps), 0.01 * Q0_H);
      EXPECT_EQ(b.Rec().wprime_t, 1.);
      EXPECT_GT(b.Rec().fonction_aide_t, aide);
      aide = b.Rec().fonction_aide_t;
    }
    EXPECT_EQ(b.Rec().sigma_barre_BH_R.size(), 1u);
    const double sigma_R = b.sigma;
    b.Increment(-0.002, type == 1);
    ASSERT_EQ(b.Rec().sigma_barre_BH_R.size(), 2u);
    EXPECT_EQ(b.Rec().sigma_barre_BH_R.front()(1, 1), sigma_R);
    EXPECT_DOUBLE_EQ(b.Rec().fct_aide.front(), aide);
    EXPECT_EQ(b.Rec().wprime_t, 2.);
    // far down the reversed branch, short of its mirror point
    for (int k = 0; k < 250; ++k)
      b.Increment(-0.002, type == 1);
    EXPECT_EQ(b.Rec().sigma_barre_BH_R.size(), 2u);
    EXPECT_GT(sigma_R - b.sigma, Q0_H);
    EXPECT_LT(sigma_R - b.sigma, 2. * Q0_H);
  }
}

// An inner loop returns to the first-loading curve at the same strain: past the loop the
// stress is that of a point loaded monotonically to the same strain, within the error of
// the integration of the loop itself.
TEST(Hysteresis1D, BoucleInterneRetourSurPremiereCharge)
{
  ParaGlob para(1);
  for (int type : {1, 2})
  {
    SCOPED_TRACE(type);
    auto loi = LoiH1D(2., MU_H, Q0_H, Resolution(type));
    BarreH1D boucle(*loi), monotone(*loi);
    for (int k = 0; k < 100; ++k)
      boucle.Increment(0.001, type == 1);
    for (int k = 0; k < 40; ++k)
      boucle.Increment(-0.001, type == 1);
    EXPECT_EQ(boucle.Rec().sigma_barre_BH_R.size(), 2u);
    for (int k = 0; k < 40; ++k)
      boucle.Increment(0.001, type == 1);
    for (int k = 0; k < 170; ++k)
      monotone.Increment(0.001, type == 1);
    for (int k = 0; k < 70; ++k)
      boucle.Increment(0.001, type == 1);
    // the loop and its two ends are forgotten, w' is back to 1
    EXPECT_EQ(boucle.Rec().sigma_barre_BH_R.size(), 1u);
    EXPECT_EQ(boucle.Rec().wprime_t, 1.);
    EXPECT_NEAR(boucle.eps, monotone.eps, 1e-12);
    EXPECT_NEAR(boucle.sigma, monotone.sigma, 0.005 * Q0_H);
  }
}

// Newton and Runge-Kutta agree, and both converge to the closed form as the step
// shrinks: the error with a quarter of the step is at most half of it.
TEST(Hysteresis1D, ConvergenceAvecLePas)
{
  ParaGlob para(1);
  const CheminH1D& c = CHEMINS_H1D[1];
  for (double np : {1., 2.})
  {
    SCOPED_TRACE(np);
    double ecart_N[2], ecart_RK[2];
    const double pas[2] = {0.008, 0.002};
    for (int i = 0; i < 2; ++i)
    {
      ecart_N[i] = EcartChemin(np, 1, c, pas[i]);
      ecart_RK[i] = EcartChemin(np, 2, c, pas[i]);
    }
    EXPECT_LT(ecart_N[1], 0.5 * ecart_N[0]);
    EXPECT_LT(ecart_RK[1], 0.5 * ecart_RK[0]);
    // the two resolutions along the same path
    auto loi_N = LoiH1D(np, MU_H, Q0_H, Resolution(1));
    auto loi_RK = LoiH1D(np, MU_H, Q0_H, Resolution(2));
    BarreH1D bN(*loi_N), bRK(*loi_RK);
    FormeFermee f1(np, MU_H, Q0_H), f2(np, MU_H, Q0_H);
    std::vector<double> sN, sRK;
    h1d_essai::Parcours(bN, f1, c.sommets, 0.001, true, [&](double, double s, double) { sN.push_back(s); });
    h1d_essai::Parcours(bRK, f2, c.sommets, 0.001, false, [&](double, double s, double) { sRK.push_back(s); });
    ASSERT_EQ(sN.size(), sRK.size());
    double d = 0.;
    for (size_t k = 0; k < sN.size(); ++k)
      d = std::max(d, std::fabs(sN[k] - sRK[k]));
    EXPECT_LT(d, 0.005 * Q0_H);
  }
}

// The implicit variation of the stress per degree of freedom equals central differences
// of the explicit stress, on first loading and on a reversed branch, at a finite stretch
// (the metric varies with the degree of freedom), for both resolutions and exponents.
TEST(Hysteresis1D, TangenteDifferencesCentrees)
{
  ParaGlob para(1);
  for (double np : {1., 1.5, 2.})
    for (int type : {1, 2})
      for (bool inverse : {false, true})
      {
        SCOPED_TRACE("np=" + std::to_string(np) + " type=" + std::to_string(type) + " inverse=" +
                     std::to_string(inverse));
        auto loi = LoiH1D(np, MU_H, Q0_H,
                          Resolution(type) + " tolerance_residu_ 1.e-10 tolerance_residu_rel_ 0 erreurAbsolue_ 1.e-9"
                                             " erreurRelative_ 1.e-9 nbMaxiAppel_ 10000");
        BarreH1D b(*loi);
        for (int k = 0; k < 30; ++k)
          b.Increment(0.002, type == 1);
        if (inverse)
          for (int k = 0; k < 20; ++k)
            b.Increment(-0.002, type == 1);
        const double eps_t = b.eps;
        const double sens = inverse ? -1. : 1.;
        // the last increment through a stretched bar: g = lambda, Almansi strain
        const double dinc = sens * 5e-4;
        h1d_essai::Point1 q({{{1.}}}, {{{std::sqrt(1. + 2. * (eps_t + dinc))}}});
        auto place = [&](double lambda) {
          q.g[0][0] = lambda;
          q.Calcul();
          q.delta_epsBB.Coor(1, 1) = q.epsBB(1, 1) - eps_t;
        };
        const double lambda = q.g[0][0];
        place(lambda);
        loi->IndiqueSaveResult(b.rec.get());
        kvtest::DSigmaLoi(*loi, q);
        const double tangente = (*q.d_sigHH(1))(1, 1);
        const double h = 1e-7;
        Tenseur1HH sp, sm;
        place(lambda + h);
        kvtest::SigmaLoi(*loi, q, sp);
        place(lambda - h);
        kvtest::SigmaLoi(*loi, q, sm);
        const double dc = (sp(1, 1) - sm(1, 1)) / (2. * h);
        // Runge-Kutta: the tangent of the backward step against the integrated rate
        const double tol = (type == 1) ? 1e-5 : 1e-2;
        EXPECT_NEAR(tangente, dc, tol * std::fabs(dc));
      }
}

// Failures of the local computation throw ErrNonConvergence_loiDeComportement, so that the
// step is cut, instead of stopping the run: the local Newton that does not converge, a
// zero tangent, more reversals and coincidences than allowed in one increment.
TEST(Hysteresis1D, EchecsCoupentLePas)
{
  ParaGlob para(1);
  struct Cas
  {
    const char* nom;
    double mu;
    const char* reglages;
    bool implicite;
    bool avec_inversion;
  };
  const Cas cas[] = {
      {"Newton non converge", MU_H, " nb_iteration_maxi_ 0 nb_dichotomie_maxi_ 0", false, false},
      {"tangente nulle", 0., "", true, false},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    auto loi = LoiH1D(1., c.mu, Q0_H, c.reglages);
    BarreH1D b(*loi);
    if (c.avec_inversion)
      b.Increment(0.01, c.implicite);
    EXPECT_TRUE(kvtest::Leve<ErrNonConvergence_loiDeComportement>(
        [&] { b.Calcule(c.avec_inversion ? -0.01 : 0.01, c.implicite); }));
  }
}

// nb_maxInvCoinSurUnPas_ bounds the reversals and coincidences of one increment: a lone
// reversal runs with 1, a reversal and a coincidence with 2; beyond, the step is cut, and the
// same leg in small steps runs. Runge-Kutta's answers are the closed form to its targets per
// pass.
TEST(Hysteresis1D, LimiteDesEvenementsParIncrement)
{
  ParaGlob para(1);
  struct Chemin
  {
    const char* nom;
    std::vector<double> legs;  // strain at the end of each leg, one increment per leg
    int evenements;            // reversals and coincidences of the last increment
  };
  const Chemin chemins[] = {
      {"une inversion", {0.01, 0.006}, 1},
      {"inversion puis fermeture en premiere charge", {0.01, 0.004, 0.012}, 2},
      {"inversion puis fermeture sur une branche", {0.01, 0.004, 0.008, 0.006, 0.0085}, 2},
      {"inversion et deux fermetures", {0.01, 0.004, 0.008, 0.006, 0.015}, 3},
  };
  const double err_abs = 1.e-9, err_rel = 1.e-11;
  const std::string reglages =
      " type_de_resolution_ 2 erreurAbsolue_ 1.e-9 erreurRelative_ 1.e-11 tolerance_coincidence_ 1.e-12";
  for (int limite : {1, 2, 4})
    for (const Chemin& c : chemins)
    {
      SCOPED_TRACE(std::string(c.nom) + ", limite " + std::to_string(limite));
      const std::string r = reglages + " nb_maxInvCoinSurUnPas_ " + std::to_string(limite);
      FormeFermee forme(1., MU_H, Q0_H);
      for (double e : c.legs) forme.Va(e);
      const double attendu = forme.Sigma(c.legs.back());
      auto loi = LoiH1D(1., MU_H, Q0_H, r);
      BarreH1D b(*loi);
      double e = 0.;
      for (size_t k = 0; k + 1 < c.legs.size(); ++k)
      {
        b.Increment(c.legs[k] - e);
        e = c.legs[k];
      }
      const double dernier = c.legs.back() - e;
      const double borne = 2. * (c.legs.size() + c.evenements) * (err_abs + err_rel * Q0_H);
      if (c.evenements > limite)
      {
        EXPECT_TRUE(kvtest::Leve<ErrNonConvergence_loiDeComportement>([&] { b.Calcule(dernier); }));
        // the same leg cut into steps of one event each
        auto loi2 = LoiH1D(1., MU_H, Q0_H, r);
        BarreH1D b2(*loi2);
        double e2 = 0.;
        for (size_t k = 0; k + 1 < c.legs.size(); ++k)
        {
          b2.Increment(c.legs[k] - e2);
          e2 = c.legs[k];
        }
        const int n = 13;
        for (int k = 0; k < n; ++k) b2.Increment(dernier / n);
        EXPECT_NEAR(b2.sigma, attendu, borne + 2. * n * (err_abs + err_rel * Q0_H));
      }
      else
      {
        double sigma = 0.;
        EXPECT_FALSE(kvtest::Leve<ErrNonConvergence_loiDeComportement>([&] { sigma = b.Calcule(dernier); }));
        EXPECT_NEAR(sigma, attendu, borne);
      }
    }
}

// Printing depends only on the print level: the same path with coincidences inside and
// at the end of passes gives the same stresses and memory at the levels 0, 5 and -77; -77
// traces the reversals and coincidences.
TEST(Hysteresis1D, AffichageSansEffetSurLeCalcul)
{
  ParaGlob para(1);
  std::vector<double> reference;
  for (const char* niveau : {"", " permet_affichage_ 5", " permet_affichage_ -77"})
  {
    SCOPED_TRACE(niveau);
    for (int type : {1, 2})
    {
      auto loi = LoiH1D(1., MU_H, Q0_H, Resolution(type) + niveau);
      BarreH1D b(*loi);
      FormeFermee ff(1., MU_H, Q0_H);
      std::vector<double> s;
      const std::string trace = kvtest::CaptureCout([&] {
        h1d_essai::Parcours(b, ff, CHEMINS_H1D[1].sommets, 0.003, type == 1,
                            [&](double, double si, double) { s.push_back(si); });
      });
      s.push_back(static_cast<double>(b.Rec().sigma_barre_BH_R.size()));
      if (std::string(niveau).find("-77") != std::string::npos)
      {
        EXPECT_NE(trace.find("Hysteresis1D: inversion"), std::string::npos);
        EXPECT_NE(trace.find("Hysteresis1D: coincidence"), std::string::npos);
      }
      if (reference.size() < 2 * s.size())
        reference.insert(reference.end(), s.begin(), s.end());
      else
        for (size_t k = 0; k < s.size(); ++k)
          EXPECT_EQ(s[k], reference[(type - 1) * s.size() + k]) << k;
    }
  }
}

// Within one increment the memory events depend only on the strain: global iterations
// give the same result, a roll back forgets the events, a commit applies them; two
// reversal points of one increment keep the newest in front.
TEST(Hysteresis1D, EvenementsDeLIncrement)
{
  ParaGlob para(1);
  auto loi = LoiH1D(1., MU_H, Q0_H);
  BarreH1D b(*loi);
  for (int k = 0; k < 10; ++k)
    b.Increment(0.002);
  const double s1 = b.Calcule(-0.002);
  const double s2 = b.Calcule(-0.002);
  EXPECT_EQ(s1, s2);
  EXPECT_EQ(b.Rec().modif, 2);
  EXPECT_EQ(b.Rec().sigma_barre_BH_R_t_a_tdt.size(), 1u);
  b.rec->TversTdt();
  EXPECT_EQ(b.Rec().modif, 0);
  EXPECT_EQ(b.Rec().sigma_barre_BH_R.size(), 1u);
  EXPECT_EQ(b.Rec().sigma_barre_BH_tdt(1, 1), b.Rec().sigma_barre_BH_t(1, 1));
  // two reversal points committed together: the newer ends in front
  auto& r = b.Rec();
  r.sigma_barre_BH_R_t_a_tdt.push_front(Tenseur1BH(50.));
  r.fct_aide_t_a_tdt.push_front(3.);
  r.sigma_barre_BH_R_t_a_tdt.push_front(Tenseur1BH(20.));
  r.fct_aide_t_a_tdt.push_front(1.);
  r.modif = 2;
  r.TdtversT();
  ASSERT_EQ(r.sigma_barre_BH_R.size(), 3u);
  EXPECT_EQ(r.sigma_barre_BH_R.front()(1, 1), 20.);
  EXPECT_EQ(r.fct_aide.front(), 1.);
  EXPECT_EQ(r.fct_aide.back(), ConstMath::tresgrand);
  EXPECT_EQ(r.modif, 0);
  // a commit with an unknown event code stops the run
  r.modif = 4;
  KV_EXPECT_STOP(r.TdtversT(), "\n erreur dans la mise a jour des informations transitoire: modif= 4");
}

// One law object serves every point of its material: two points on different paths,
// computed in turn, give digit for digit what each gives alone.
TEST(Hysteresis1D, UneLoiPourPlusieursPoints)
{
  ParaGlob para(1);
  for (int type : {1, 2})
  {
    SCOPED_TRACE(type);
    auto partagee = LoiH1D(1., MU_H, Q0_H, Resolution(type));
    auto seule_a = LoiH1D(1., MU_H, Q0_H, Resolution(type));
    auto seule_b = LoiH1D(1., MU_H, Q0_H, Resolution(type));
    BarreH1D a(*partagee), b(*partagee), a_seul(*seule_a), b_seul(*seule_b);
    for (int k = 0; k < 300; ++k)
    {
      // a: cycles of amplitude 0.1; b: a slower cycle with an inner loop
      const double da = ((k / 50) % 2 == 0) ? 0.002 : -0.002;
      const double db = (k < 100 || (k >= 150 && k < 200)) ? 0.0015 : -0.0015;
      EXPECT_EQ(a.Increment(da, type == 1), a_seul.Increment(da, type == 1)) << k;
      EXPECT_EQ(b.Increment(db, type == 1), b_seul.Increment(db, type == 1)) << k;
    }
    EXPECT_EQ(a.Rec().sigma_barre_BH_R.size(), a_seul.Rec().sigma_barre_BH_R.size());
    EXPECT_EQ(b.Rec().sigma_barre_BH_R.size(), b_seul.Rec().sigma_barre_BH_R.size());
  }
}

// When the Runge-Kutta driver fails (here its call limit), one direct 4-5 step over the
// pass gives the stress, still on the closed form for small increments; above level 4 it
// is reported.
TEST(Hysteresis1D, RungeKuttaPasDirect)
{
  ParaGlob para(1);
  auto loi = LoiH1D(2., MU_H, Q0_H, Resolution(2) + " nbMaxiAppel_ 2 permet_affichage_ 5");
  BarreH1D b(*loi);
  FormeFermee ff(2., MU_H, Q0_H);
  std::string sortie;
  double ecart = 0.;
  sortie = kvtest::CaptureCout([&] {
    h1d_essai::Parcours(b, ff, {0.1, 0.05}, 0.001, false,
                        [&](double, double s, double s_ff) { ecart = std::max(ecart, std::fabs(s - s_ff)); });
  });
  EXPECT_LT(ecart, 0.01 * Q0_H);
  EXPECT_NE(sortie.find("appel direct de kutta45-> erreur estimee= "), std::string::npos);
}

// A monotonic loading far past the saturation, in steps of one saturation strain Q0 / 2 mu:
// the backward step divides the distance to Q0 by 2 at each step, down to Q0 / 2^40 here. A
// step whose start already meets the Newton's tolerance (2 mu deps times the distance below
// it) still takes one correction: accepted as it was, the stress stopped one tolerance short
// of the saturation at every later step, the defaults' 1e-3 and a tolerance given at 1e-2
// alike; the Runge-Kutta resolution comes as close.
TEST(Hysteresis1D, ChargementAuDelaDeLaSaturation)
{
  ParaGlob para(1);
  const double Q0 = 200., deps = Q0 / (2. * 1000.);
  for (const char* reglages : {"", " tolerance_residu_ 1.e-2", " type_de_resolution_ 2"})
    for (bool implicite : {false, true})
    {
      SCOPED_TRACE(std::string(reglages) + (implicite ? " implicite" : " explicite"));
      auto loi = h1d_essai::LoiH1D(1., 1000., Q0, reglages);
      h1d_essai::BarreH1D b(*loi);
      double sigma = 0.;
      for (int k = 0; k < 40; ++k) sigma = b.Increment(deps, implicite);
      EXPECT_LE(Q0 - sigma, 1e-9 * Q0);
      EXPECT_LE(sigma, Q0);
    }
}
