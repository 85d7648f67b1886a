// The memory of reversal points of the spherical hysteresis law: loops against the closed
// form, closure and nested reversals, loops closing inside an increment, the commit of
// the events (order of several new points, bottoms kept), roll back, a large step that
// reverses the loading, the forced coincidence on a virgin memory, where a loop closes and
// what the memory keeps, two points served by one law.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "HysteresisBulkEssai.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "laws/framework/Loi_comp_abstraite.h"

namespace {

// A path of relative volume changes v (V = 1 + v) by steps dv, in legs between the
// turning values, with the closed form of each point for np 1, mu 1000, Qzero 200:
// first loading to 0.01, down to 0.004, up to 0.008, down to 0.006, then up to 0.015:
// the inner loop closes at 0.008 (back on the branch from 0.004), the outer one at 0.01
// (back on the first loading). decalage (0 to 1): the steps of the last leg start at
// 0.006 + decalage dv, so that both closures fall inside an increment.
struct BouclesHB
{
  explicit BouclesHB(double dv, double decalage = 0.)
  {
    const double mu = 1000., Q0 = 200.;
    const double v1 = 0.01, v2 = 0.004, v3 = 0.008, v4 = 0.006, vfin = 0.015, eps = 1e-12;
    const double m1 = PremiereChargeHB(mu, Q0, v1);
    const double m2 = BrancheHB(mu, Q0, v2, v1, m1);
    const double m3 = BrancheHB(mu, Q0, v3, v2, m2);
    const double m4 = BrancheHB(mu, Q0, v4, v3, m3);
    auto leg = [&](double a, double b, auto forme) {
      std::vector<double> pas = PasHB(a, b, dv);
      if (b == vfin && decalage > 0.)
      {
        pas.clear();
        for (int k = 0; a + (k + decalage) * dv <= b + eps; ++k)
          pas.push_back(a + (k + decalage) * dv);
      }
      for (double v : pas)
      {
        v_.push_back(v);
        V.push_back(1. + v);
        attendu.push_back(forme(v));
      }
    };
    leg(0., v1, [&](double v) { return PremiereChargeHB(mu, Q0, v); });
    leg(v1, v2, [&](double v) { return BrancheHB(mu, Q0, v, v1, m1); });
    leg(v2, v3, [&](double v) { return BrancheHB(mu, Q0, v, v2, m2); });
    leg(v3, v4, [&](double v) { return BrancheHB(mu, Q0, v, v3, m3); });
    leg(v4, vfin, [&](double v) {
      if (v <= v3 + eps)
        return BrancheHB(mu, Q0, v, v4, m4);
      if (v <= v1 + eps)
        return BrancheHB(mu, Q0, v, v2, m2);
      return PremiereChargeHB(mu, Q0, v);
    });
  }
  std::vector<double> v_, V, attendu;
};

// The law with its closure routines open to the tests.
class BulkOuvert : public Hysteresis_bulk
{
 public:
  using Hysteresis_bulk::Curseur;
  // The closure value of the branch at c, whose reference is MPr_R.
  double Fermeture_(const SaveHB& s, const Curseur& c, double MPr_ref)
  {
    MPr_R = MPr_ref;
    wprime = 2.;
    return Pression_fermeture(s, c);
  }
  void Gestion_(SaveHB& s, Curseur& c) { Gestion_pointeur_coincidence(s, c); }
  double Wprime_() const { return wprime; }
};

}  // namespace

// Runge-Kutta integrates the rule exactly over any increment without an event: along
// the whole path the stress is the closed form, through the closure of the inner loop
// and of the outer one; the memory holds the active reversal values, newest first.
TEST(Hysteresis_bulk_memoire, BouclesContreLaFormeFermee)
{
  ParaGlob para(3);
  auto loi = LoiHB("type_de_resolution_ 2 erreurAbsolue_ 1.e-9 erreurRelative_ 1.e-11 tolerance_coincidence_ 1.e-12");
  const BouclesHB b(2.e-4);
  SaveHB s;
  double Vt = 1.;
  std::vector<size_t> tailles;
  for (size_t k = 0; k < b.V.size(); ++k)
  {
    const std::vector<double> r = CheminHB(*loi, s, Vt, {b.V[k]});
    Vt = b.V[k];
    EXPECT_NEAR(r[0], b.attendu[k], 1e-6 * 200.) << "v= " << b.v_[k];
    if (tailles.empty() || tailles.back() != s.MPr_R.size())
      tailles.push_back(s.MPr_R.size());
  }
  // 0; one, two, three, four reversal points; the inner loop closed; the outer one
  const std::vector<size_t> attendues = {1, 2, 3, 4, 5, 3, 1};
  EXPECT_EQ(tailles, attendues);
  EXPECT_EQ(s.wprime_t, 1.);
}

// Loops that close inside an increment: the increment is split where the branch gets back
// to the value it closes at, and the rest goes on along the older branch. Runge-Kutta
// being exact elsewhere, the path is the closed form to the integration's targets (1e-10
// absolute, 1e-12 relative per pass, the closure value to 1e-12), whatever the step and
// wherever the closures fall in the increments.
TEST(Hysteresis_bulk_memoire, FermetureDansUnIncrement)
{
  ParaGlob para(3);
  for (double decalage : {0.25, 0.5, 0.75})
  {
    SCOPED_TRACE(decalage);
    for (double dv : {2.e-4, 1.e-4})
    {
      auto loi =
          LoiHB("type_de_resolution_ 2 erreurAbsolue_ 1.e-10 erreurRelative_ 1.e-12 tolerance_coincidence_ 1.e-12");
      const BouclesHB b(dv, decalage);
      SaveHB s;
      const std::vector<double> r = CheminHB(*loi, s, 1., b.V);
      double e = 0.;
      for (size_t k = 0; k < r.size(); ++k)
        e = std::max(e, std::fabs(r[k] - b.attendu[k]));
      // some ten passes with an event on the path
      EXPECT_LT(e, 10. * (1e-10 + 1e-12 * 200.)) << dv;
      // both loops closed: back on the first loading with no reversal point
      EXPECT_EQ(MemoireHB(s), std::vector<double>({0.})) << dv;
      EXPECT_EQ(s.wprime_t, 1.) << dv;
    }
  }
}

// The same loops by the Newton resolution (backward Euler) converge to the closed form as
// the step shrinks: halving it about halves the largest error.
TEST(Hysteresis_bulk_memoire, NewtonConvergeVersLaFormeFermee)
{
  ParaGlob para(3);
  std::vector<double> erreurs;
  for (double dv : {2.e-4, 1.e-4, 5.e-5})
  {
    auto loi = LoiHB("tolerance_residu_ 1.e-12 tolerance_residu_rel_ 1.e-12 tolerance_coincidence_ 1.e-12");
    const BouclesHB b(dv);
    SaveHB s;
    const std::vector<double> r = CheminHB(*loi, s, 1., b.V);
    double e = 0.;
    for (size_t k = 0; k < r.size(); ++k)
      e = std::max(e, std::fabs(r[k] - b.attendu[k]));
    erreurs.push_back(e);
    EXPECT_EQ(s.MPr_R.size(), 1u) << dv;
  }
  EXPECT_LT(erreurs[0], 0.05 * 200.);
  for (size_t i = 1; i < erreurs.size(); ++i)
  {
    EXPECT_LT(erreurs[i], 0.6 * erreurs[i - 1]);
    EXPECT_GT(erreurs[i], 0.4 * erreurs[i - 1]);
  }
}

// A reversal rejected by the algorithm (roll back) leaves the committed memory as it was;
// committed, it adds the reversal value and its aide value in front, w' 2.
TEST(Hysteresis_bulk_memoire, InversionCommiseOuAnnulee)
{
  ParaGlob para(3);
  auto loi = LoiHB();
  SaveHB s;
  CheminHB(*loi, s, 1., {1.01});
  const double MPr1 = s.MPr_t, W1 = s.fonction_aide_t;
  PointHB p(1.01, 1.008);
  Tenseur3HH sig;
  Tenseur3HHHH D;
  CalculHB(*loi, s, p, hb_explicite, sig, D);
  EXPECT_EQ(s.modif, 2);
  ASSERT_EQ(s.MPr_R_t_a_tdt.size(), 1u);
  EXPECT_EQ(s.MPr_R_t_a_tdt.front(), MPr1);
  s.TversTdt();
  EXPECT_EQ(MemoireHB(s), std::vector<double>({0.}));
  EXPECT_EQ(s.MPr_tdt, MPr1);
  EXPECT_TRUE(s.MPr_R_t_a_tdt.empty());
  CalculHB(*loi, s, p, hb_explicite, sig, D);
  s.TdtversT();
  EXPECT_EQ(MemoireHB(s), std::vector<double>({MPr1, 0.}));
  EXPECT_EQ(std::vector<double>(s.fct_aide.begin(), s.fct_aide.end()),
            std::vector<double>({W1, ConstMath::tresgrand}));
  EXPECT_EQ(*s.iafct_base, W1);
  EXPECT_EQ(s.wprime_t, 2.);
  EXPECT_LT(s.MPr_t, MPr1);
}

// One large step that reverses the loading, after a first loading to 0.01 in small steps:
// back to -0.005 (past the reference 0 of the first loading) or to 0.004 (no crossing).
// Both are a reversal at the start of the step: the value reached at 0.01 is recorded and
// the step follows the branch from it (Runge-Kutta: the closed form; Newton: its backward
// step solved exactly, |Q| = 2 mu |dv| / (1 + mu |dv| / Qzero) with w' 2). Then a loop
// opened at the end of the large step, up by 0.003 and back in small steps, closes where
// it was opened, the memory back to the recorded point: the branches of the loop follow
// the closed form from their reversal values (Newton within its first-order gap mu dv).
TEST(Hysteresis_bulk_memoire, InversionEnUnGrandPas)
{
  ParaGlob para(3);
  const double mu = 1000., Q0 = 200., v1 = 0.01, dv = 2.5e-4, haut = 0.003;
  for (const char* r : {"tolerance_residu_ 1.e-12 tolerance_residu_rel_ 1.e-12 tolerance_coincidence_ 1.e-12",
                        "type_de_resolution_ 2 erreurAbsolue_ 1.e-9 erreurRelative_ 1.e-11 "
                        "tolerance_coincidence_ 1.e-12"})
    for (double vB : {-0.005, 0.004})
    {
      SCOPED_TRACE(std::string(r) + " vB= " + std::to_string(vB));
      auto loi = LoiHB(r);
      const bool newton = (loi->Type_de_resolution() == 1);
      const double tol = newton ? mu * dv : 1e-6 * Q0;
      SaveHB s;
      std::vector<double> charge;
      for (double v : PasHB(0., v1, dv))
        charge.push_back(1. + v);
      CheminHB(*loi, s, 1., charge);
      const double MPrR = s.MPr_t, WR = s.fonction_aide_t;
      if (!newton)
      {
        EXPECT_NEAR(MPrR, PremiereChargeHB(mu, Q0, v1), tol);
      }
      const double MPrB = CheminHB(*loi, s, 1. + v1, {1. + vB})[0];
      const double euler = MPrR - 2. * mu * (v1 - vB) / (1. + mu * (v1 - vB) / Q0);
      EXPECT_NEAR(MPrB, newton ? euler : BrancheHB(mu, Q0, vB, v1, MPrR), 1e-8 * Q0);
      EXPECT_EQ(MemoireHB(s), std::vector<double>({MPrR, 0.}));
      EXPECT_EQ(std::vector<double>(s.fct_aide.begin(), s.fct_aide.end()),
                std::vector<double>({WR, ConstMath::tresgrand}));
      EXPECT_EQ(s.wprime_t, 2.);
      // the loop: up to vB + haut (a reversal at vB), back down to vB (a reversal there,
      // then the closure at vB)
      std::vector<size_t> tailles;
      double Vt = 1. + vB, MPrH = 0.;
      for (int jambe = 0; jambe < 2; ++jambe)
      {
        const double a = jambe == 0 ? vB : vB + haut, b = jambe == 0 ? vB + haut : vB;
        const double MPra = jambe == 0 ? MPrB : MPrH;
        for (double v : PasHB(a, b, dv))
        {
          const double MPr = CheminHB(*loi, s, Vt, {1. + v})[0];
          Vt = 1. + v;
          EXPECT_NEAR(MPr, BrancheHB(mu, Q0, v, a, MPra), tol) << "v= " << v;
          if (tailles.empty() || tailles.back() != s.MPr_R.size())
            tailles.push_back(s.MPr_R.size());
        }
        MPrH = s.MPr_t;
      }
      EXPECT_EQ(tailles, std::vector<size_t>({3, 4, 2}));
      EXPECT_EQ(MemoireHB(s), std::vector<double>({MPrR, 0.}));
      EXPECT_EQ(s.wprime_t, 2.);
      EXPECT_NEAR(s.MPr_t, MPrB, tol);
    }
}

// The commit of several new reversal points keeps their order, newest in front, alone
// (modif 2) or after coincidences (modif 3); a coincidence consuming two entries on a
// memory of two reversal points leaves the bottom entries.
TEST(Hysteresis_bulk_memoire, CommitDesEvenements)
{
  struct Cas
  {
    const char* nom;
    std::vector<double> principal, fct_principal;
    std::vector<int> indic;
    int modif;
    std::vector<double> attendu, fct_attendu;
  };
  const double G = ConstMath::tresgrand;
  // secondary lists of every case, newest first: -30 (aide 2) after 40 (aide 1)
  const Cas cas[] = {
      {"deux inversions", {5., 0.}, {9., G}, {0, 0}, 2, {-30., 40., 5., 0.}, {2., 1., 9., G}},
      {"sur memoire vierge", {0.}, {G}, {0, 0}, 2, {-30., 40., 0.}, {2., 1., G}},
      {"coincidence puis deux inversions", {7., 5., 0.}, {8., 9., G}, {1, 0, 0}, 3, {-30., 40., 5., 0.}, {2., 1., 9., G}},
      {"coincidence double", {7., 5., 0.}, {8., 9., G}, {2}, 1, {0.}, {G}},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    SaveHB s;
    s.MPr_R.assign(c.principal.begin(), c.principal.end());
    s.fct_aide.assign(c.fct_principal.begin(), c.fct_principal.end());
    if (c.modif != 1)
    {
      s.MPr_R_t_a_tdt = {-30., 40.};
      s.fct_aide_t_a_tdt = {2., 1.};
    }
    s.indic_coin.assign(c.indic.begin(), c.indic.end());
    s.nb_coincidence = 0;
    for (int k : c.indic)
      s.nb_coincidence += (k != 0);
    s.modif = c.modif;
    s.wprime_tdt = (c.modif == 1) ? 1. : 2.;
    kvtest::CaptureCout([&] { s.TdtversT(); });
    EXPECT_EQ(MemoireHB(s), c.attendu);
    EXPECT_EQ(std::vector<double>(s.fct_aide.begin(), s.fct_aide.end()), c.fct_attendu);
    if (s.fct_aide.size() >= 2)
    {
      EXPECT_EQ(*s.iafct_base, *std::prev(s.fct_aide.end(), 2));
    }
    EXPECT_EQ(s.modif, 0);
    EXPECT_TRUE(s.indic_coin.empty());
  }
}

// A forced coincidence on a memory without reversal point ends the increment as the
// path without coincidence: the new reversal point is kept.
TEST(Hysteresis_bulk_memoire, CoincidenceForceeSurMemoireVierge)
{
  ParaGlob para(3);
  std::vector<double> memoires[2];
  double MPr[2];
  int k = 0;
  for (const char* r : {"nb_maxInvCoinSurUnPas_ 4", "nb_maxInvCoinSurUnPas_ 0"})
  {
    SCOPED_TRACE(r);
    auto loi = LoiHB(r);
    SaveHB s;
    CheminHB(*loi, s, 1., {1.01});
    MPr[k] = CheminHB(*loi, s, 1.01, {1.008})[0];
    memoires[k] = MemoireHB(s);
    EXPECT_EQ(s.wprime_t, 2.);
    ++k;
  }
  EXPECT_EQ(memoires[1], memoires[0]);
  EXPECT_EQ(memoires[1].size(), 2u);
  EXPECT_DOUBLE_EQ(MPr[1], MPr[0]);
}

// Where a loop closes and what the memory keeps after it: the branch from the reference
// closes on the point before it (the next secondary one, or the principal reference for
// the last secondary one), both leave and the path goes on on the branch that led to that
// point with the aide value kept there; when that point is the origin, the reference alone
// leaves at its mirror value and the path is back on the first loading (w' 1, the aide
// value of the oldest reversal point). The sign of the closure value plays no part: a
// reversal of the other sign closes on a positive point as any other.
TEST(Hysteresis_bulk_memoire, OuSeFermeLaBoucle)
{
  struct Cas
  {
    const char* nom;
    std::vector<double> principal, fct_principal;  // committed memory, newest first
    std::vector<double> secondaire, fct_secondaire;  // reversals of the increment
    double cible;                                  // the closure value
    std::vector<double> reste;                     // the principal positions left, from the cursor
    bool sur_principal;
    double W, wprime;
    std::vector<int> indic;  // events left to commit (the reversal of a closed secondary point leaves)
  };
  const double G = ConstMath::tresgrand;
  const Cas cas[] = {
      {"principal, deux points", {3., 19., 0.}, {5., 9., G}, {}, {}, 19., {0.}, true, 9., 1., {2}},
      {"principal, trois points", {12., 3., 19., 0.}, {1., 5., 9., G}, {}, {}, 3., {19., 0.}, true, 5., 2., {2}},
      {"principal, miroir", {19., 0.}, {9., G}, {}, {}, -19., {0.}, true, 9., 1., {1}},
      {"secondaire sur principal", {19., 0.}, {9., G}, {3.}, {5.}, 19., {0.}, true, 9., 1., {1}},
      {"secondaire de l'autre signe", {19., 0.}, {9., G}, {-8.}, {7.}, 19., {0.}, true, 9., 1., {1}},
      {"secondaire sur trois points", {3., 19., 0.}, {5., 9., G}, {12.}, {1.}, 3., {19., 0.}, true, 5., 2., {1}},
      {"secondaire, miroir", {0.}, {G}, {19.}, {9.}, -19., {0.}, true, 9., 1., {}},
  };
  ParaGlob para(3);
  BulkOuvert loi;
  DonneesHB d(" np= 1. mu= 1000. Qzero= 200.\n");
  d.Lit(loi);
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.nom);
    SaveHB s;
    s.MPr_R.assign(k.principal.begin(), k.principal.end());
    s.fct_aide.assign(k.fct_principal.begin(), k.fct_principal.end());
    s.Recale_iafct_base();
    BulkOuvert::Curseur c;
    c.iatens = c.iatens_princ = s.MPr_R.begin();
    c.iafct = c.iafct_princ = s.fct_aide.begin();
    double ref = k.principal.front();
    if (!k.secondaire.empty())
    {
      s.MPr_R_t_a_tdt.assign(k.secondaire.begin(), k.secondaire.end());
      s.fct_aide_t_a_tdt.assign(k.fct_secondaire.begin(), k.fct_secondaire.end());
      for (size_t i = 0; i < k.secondaire.size(); ++i)
        s.indic_coin.push_back(0);
      s.modif = 2;
      c.iatens = s.MPr_R_t_a_tdt.begin();
      c.iafct = s.fct_aide_t_a_tdt.begin();
      c.pt_sur_principal = false;
      ref = k.secondaire.front();
    }
    c.unSur_wBaseCarre = 0.25;
    EXPECT_EQ(loi.Fermeture_(s, c, ref), k.cible);
    loi.Gestion_(s, c);
    EXPECT_EQ(c.pt_sur_principal, k.sur_principal);
    EXPECT_EQ(std::vector<double>(c.iatens, s.MPr_R.end()), k.reste);
    EXPECT_EQ(c.W_a, k.W);
    EXPECT_EQ(loi.Wprime_(), k.wprime);
    EXPECT_EQ(c.unSur_wBaseCarre, 1. / (k.wprime * k.wprime));
    EXPECT_TRUE(s.MPr_R_t_a_tdt.empty());
    EXPECT_EQ(std::vector<int>(s.indic_coin.begin(), s.indic_coin.end()), k.indic);
    // the commit leaves the memory the cursor points at
    s.wprime_tdt = loi.Wprime_();
    kvtest::CaptureCout([&] { s.TdtversT(); });
    EXPECT_EQ(MemoireHB(s), k.reste);
  }
}

// One law object serves two points whose increments alternate: each point gets what a
// law of its own gives.
TEST(Hysteresis_bulk_memoire, UneLoiPourDeuxPoints)
{
  ParaGlob para(3);
  const BouclesHB b(5.e-4);
  std::vector<double> V2;
  for (double V : b.V)
    V2.push_back(2. - V + 0.003);  // the other point in compression, out of phase
  auto seule1 = LoiHB(), seule2 = LoiHB(), commune = LoiHB();
  SaveHB a1, a2, c1, c2;
  const std::vector<double> r1 = CheminHB(*seule1, a1, 1., b.V);
  const std::vector<double> r2 = CheminHB(*seule2, a2, 1., V2);
  double V1t = 1., V2t = 1.;
  for (size_t k = 0; k < b.V.size(); ++k)
  {
    EXPECT_EQ(CheminHB(*commune, c1, V1t, {b.V[k]})[0], r1[k]);
    EXPECT_EQ(CheminHB(*commune, c2, V2t, {V2[k]})[0], r2[k]);
    V1t = b.V[k];
    V2t = V2[k];
  }
}

// nb_maxInvCoinSurUnPas_ bounds the reversals and closures of one increment: a lone reversal
// runs with 1, a reversal and a closure with 2, whatever branch the point ends on; beyond the
// limit the step is cut (the same leg in small steps then runs) or, negative, the closure is
// imposed and the rest of its pass still solved on the outer branch. Runge-Kutta gives the
// closed form of each answer; its error is bounded per pass by its two targets.
TEST(Hysteresis_bulk_memoire, LimiteDesEvenementsParIncrement)
{
  ParaGlob para(3);
  const double mu = 1000., Q0 = 200.;
  const double m1 = PremiereChargeHB(mu, Q0, 0.01), m2 = BrancheHB(mu, Q0, 0.004, 0.01, m1);
  struct Chemin
  {
    const char* nom;
    std::vector<double> legs;  // v at the end of each leg, one increment per leg
    int evenements;            // reversals and closures of the last increment
    double attendu;
  };
  const Chemin chemins[] = {
      {"une inversion", {0.01, 0.006}, 1, BrancheHB(mu, Q0, 0.006, 0.01, m1)},
      {"inversion puis fermeture en premiere charge", {0.01, 0.004, 0.012}, 2, PremiereChargeHB(mu, Q0, 0.012)},
      {"inversion puis fermeture sur une branche", {0.01, 0.004, 0.008, 0.006, 0.0085}, 2,
       BrancheHB(mu, Q0, 0.0085, 0.004, m2)},
      {"inversion et deux fermetures", {0.01, 0.004, 0.008, 0.006, 0.015}, 3, PremiereChargeHB(mu, Q0, 0.015)},
  };
  const double err_abs = 1.e-9, err_rel = 1.e-11;
  const std::string tolerances = " erreurAbsolue_ 1.e-9 erreurRelative_ 1.e-11 tolerance_coincidence_ 1.e-12";
  for (int limite : {1, 2, -1, 4})
    for (const Chemin& c : chemins)
    {
      SCOPED_TRACE(std::string(c.nom) + ", limite " + std::to_string(limite));
      auto loi = LoiHB("type_de_resolution_ 2 nb_maxInvCoinSurUnPas_ " + std::to_string(limite) + tolerances);
      SaveHB s;
      std::vector<double> V;
      for (double v : c.legs) V.push_back(1. + v);
      // every leg before the last holds one event
      const std::vector<double> avant(V.begin(), V.end() - 1);
      CheminHB(*loi, s, 1., avant);
      const double Vt = avant.back();
      // the passes of the path, each within the targets
      const double borne = 2. * (c.legs.size() + c.evenements) * (err_abs + err_rel * Q0);
      if (limite > 0 && c.evenements > limite)
      {
        EXPECT_TRUE(kvtest::Leve<ErrNonConvergence_loiDeComportement>([&] { CheminHB(*loi, s, Vt, {V.back()}); }));
        // cut into steps of one event each, the same leg runs to the same answer
        auto loi2 = LoiHB("type_de_resolution_ 2 nb_maxInvCoinSurUnPas_ " + std::to_string(limite) + tolerances);
        SaveHB s2;
        CheminHB(*loi2, s2, 1., avant);
        const std::vector<double> r = CheminHB(*loi2, s2, Vt, PasHB(Vt, V.back(), 7.e-4));
        EXPECT_NEAR(r.back(), c.attendu, borne + 2. * r.size() * (err_abs + err_rel * Q0));
      }
      else
      {
        double MPr = 0.;
        EXPECT_FALSE(kvtest::Leve<ErrNonConvergence_loiDeComportement>(
            [&] { MPr = CheminHB(*loi, s, Vt, {V.back()})[0]; }));
        EXPECT_NEAR(MPr, c.attendu, borne);
      }
    }
}
