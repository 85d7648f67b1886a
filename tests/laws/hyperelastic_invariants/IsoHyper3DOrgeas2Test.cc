// Orgeas 2 hyperelastic law: spot values of the potential, the temperature laws, the phase
// curves and functions nD, derivatives against central differences, reading and its
// refusals, the end of the block before the next material, restart, copies, moduli,
// template, numeric guards, allocations.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FichierCourbes.h"
#include "Resolin/Mat_pleine.h"
#include "KvTestSupport.h"
#include "NombreAllocations.h"
#include "Orgeas2Essai.h"
#include "RepertoireTemporaire.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "kinematics/Deformation.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/hyperelastic_invariants/IsoHyper3DOrgeas2.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceNE.h"

namespace {

// Relative closeness to a figure given with a few digits.
void Og2Proche(double valeur, double attendu, double rel, const char* quoi)
{
  EXPECT_NEAR(valeur, attendu, rel * std::fabs(attendu)) << quoi;
}

}  // namespace

// ------------------------------------------------------------------ potential

// The template's data, no curve, no function, V = 1: the figures of the law's Part, the
// ten operations agreeing with one another, and the volumetric terms.
TEST(IsoHyper3DOrgeas2, ValeursDuGabarit)
{
  ParaGlob para(3);
  Og2Donnees d(std::string(og2_gabarit) + "\n");
  auto loi = d.Loi();
  const Og2Inv inv = Og2Volume(1.);
  struct Cas
  {
    double Q, E, EQ, EQQ;  // 0: not given
  };
  const Cas cas[] = {{0.01, 1.2389, 203.62, 0.}, {0.05, 34.849, 1521.55, 34372.}, {0., 0., 0., 33994.}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.Q);
    Hyper3D::Invariant2Qeps q;
    q.Qeps = c.Q;
    const auto r = loi->PoGrenoble_et_var(q, inv);
    if (c.E != 0.)
    {
      Og2Proche(r.E, c.E, 5e-5, "E");
      Og2Proche(r.EQ, c.EQ, 5e-5, "EQ");
    }
    else
    {
      EXPECT_EQ(r.E, 0.);
      EXPECT_NEAR(r.EQ, 0., 1e-9);
    }
    if (c.EQQ != 0.)
      Og2Proche(r.EQQ, c.EQQ, 5e-5, "EQQ");
    EXPECT_EQ(r.EV, 0.);
    EXPECT_EQ(r.EQV, 0.);
    EXPECT_DOUBLE_EQ(r.EVV, loi->K_() / 3.);
    EXPECT_DOUBLE_EQ(r.Ks, loi->K_() / 3.);
    // every operation gives the same potential and derivatives
    Hyper3D::InvariantQeps q1;
    q1.Qeps = c.Q;
    Hyper3D::InvariantQepsCosphi q2;
    q2.Qeps = c.Q;
    q2.cos3phi = 0.3;
    Hyper3D::Invariant2QepsCosphi q3;
    q3.Qeps = c.Q;
    q3.cos3phi = -0.7;
    const Hyper3D::Invariant0QepsCosphi q0(c.Q, 0.5);
    EXPECT_EQ(loi->PoGrenoble(c.Q, inv), r.E);
    EXPECT_EQ(loi->PoGrenoble(q0, inv), r.E);
    EXPECT_EQ(loi->PoGrenoble_et_V(c.Q, inv).E, r.E);
    EXPECT_EQ(loi->PoGrenoble_et_V(q0, inv).E, r.E);
    EXPECT_EQ(loi->PoGrenoble_et_VV(c.Q, inv).EVV, r.EVV);
    EXPECT_EQ(loi->PoGrenoble_et_VV(q0, inv).E, r.E);
    EXPECT_EQ(loi->PoGrenoble(q1, inv).EQ, r.EQ);
    const auto rp = loi->PoGrenoblePhase(q2, inv);
    EXPECT_EQ(rp.EQ, r.EQ);
    EXPECT_EQ(rp.Ecos3phi, 0.);
    const auto rv = loi->PoGrenoblePhase_et_var(q3, inv);
    EXPECT_EQ(rv.EQQ, r.EQQ);
    EXPECT_EQ(rv.Ecos3phi, 0.);
    EXPECT_EQ(rv.EQcos3phi, 0.);
    EXPECT_EQ(rv.Ecos3phi2, 0.);
    EXPECT_EQ(rv.EVcos3phi, 0.);
  }
  // EQQ(0) = 2 mu02 + 2 mu01 s^2/(a1^2 + s^2) + mu03 (1 - Q0e/w), s = Q0s/mu01
  const double s = 150. / 17000., a1 = 0.002, a2 = 0.004, w = std::sqrt(0.01 * 0.01 + a2 * a2);
  Hyper3D::Invariant2Qeps q;
  EXPECT_NEAR(loi->PoGrenoble_et_var(q, inv).EQQ, 440. + 2. * 17000. * s * s / (a1 * a1 + s * s) + 17000. * (1. - 0.01 / w),
              1e-8);
  // the volumetric part K/6 (ln V)^2, with EV of the sign of ln V
  for (double V : {0.9, 1.1})
  {
    const double L = std::log(V);
    const auto r = loi->PoGrenoble_et_VV(0., Og2Volume(V));
    EXPECT_NEAR(r.E, 160000. / 6. * L * L, 1e-9);
    EXPECT_NEAR(r.EV, 160000. * L / (3. * V), 1e-9);
    EXPECT_NEAR(r.EVV, 160000. * (1. - L) / (3. * V * V), 1e-9);
    EXPECT_NEAR(r.Ks, 160000. / 3. * (1. + L / 2.), 1e-9);
    EXPECT_GT(r.EV * L, 0.);
  }
}

// The derivatives in Q, V and cos3phi against central differences of the potential, with
// a phase curve on each of the five coefficients and a function nD on mu02.
TEST(IsoHyper3DOrgeas2, DeriveesDifferencesCentrees)
{
  ParaGlob para(3);
  Og2Donnees d(std::string(og2_gabarit) +
               " avec_phase\n mu01_phi= c_a\n mu02_phi= c_b\n mu03_phi= c_a\n Q0s_phi= c_b\n"
               " Q0e_phi= COURBEPOLYNOMIALE\n debut_coef= 1. 0.1 -0.3 fin_coef\n fin_parametres_avec_phase_\n");
  auto loi = d.Loi();
  ASSERT_TRUE(loi->Avec_phase());
  const double hq = 1e-7, hc = 1e-5, hv = 1e-6;
  for (double Q : {0.003, 0.0105, 0.04})
    for (double c : {-0.6, 0.4})
    {
      SCOPED_TRACE(Q);
      SCOPED_TRACE(c);
      const double V = 1.05;
      const Og2Inv inv = Og2Volume(V);
      Hyper3D::Invariant2QepsCosphi x;
      x.Qeps = Q;
      x.cos3phi = c;
      const auto r = loi->PoGrenoblePhase_et_var(x, inv);
      const auto E = [&](double q, double cc, double v) {
        return loi->PoGrenoble(Hyper3D::Invariant0QepsCosphi(q, cc), Og2Volume(v));
      };
      const auto EQ = [&](double q, double cc) {
        Hyper3D::InvariantQepsCosphi y;
        y.Qeps = q;
        y.cos3phi = cc;
        return loi->PoGrenoblePhase(y, inv).EQ;
      };
      EXPECT_EQ(E(Q, c, V), r.E);
      EXPECT_NEAR(r.EQ, (E(Q + hq, c, V) - E(Q - hq, c, V)) / (2 * hq), 1e-6 * (1. + std::fabs(r.EQ)));
      EXPECT_NEAR(r.EQQ, (EQ(Q + hq, c) - EQ(Q - hq, c)) / (2 * hq), 1e-5 * std::fabs(r.EQQ));
      EXPECT_NEAR(r.EV, (E(Q, c, V + hv) - E(Q, c, V - hv)) / (2 * hv), 1e-6 * std::fabs(r.EV));
      const double ec = (E(Q, c + hc, V) - E(Q, c - hc, V)) / (2 * hc);
      const double ecc = (E(Q, c + hc, V) - 2. * E(Q, c, V) + E(Q, c - hc, V)) / (hc * hc);
      const double eqc = (EQ(Q, c + hc) - EQ(Q, c - hc)) / (2 * hc);
      EXPECT_NEAR(r.Ecos3phi, ec, 1e-6 * (1. + std::fabs(ec)));
      EXPECT_NEAR(r.Ecos3phi2, ecc, 1e-3 * (1. + std::fabs(ecc)));
      EXPECT_NEAR(r.EQcos3phi, eqc, 1e-6 * (1. + std::fabs(eqc)));
      EXPECT_NE(r.Ecos3phi, 0.);
      EXPECT_NE(r.Ecos3phi2, 0.);
      // the first derivative of PoGrenoblePhase is the same
      Hyper3D::InvariantQepsCosphi y;
      y.Qeps = Q;
      y.cos3phi = c;
      EXPECT_DOUBLE_EQ(loi->PoGrenoblePhase(y, inv).Ecos3phi, r.Ecos3phi);
    }
}

// Phase curves and functions nD as multipliers: a curve 1 changes nothing; the operations
// without cos3phi take the curves at 0; a function nD returning 2 doubles its coefficient.
TEST(IsoHyper3DOrgeas2, MultiplicateursDesCoefficients)
{
  ParaGlob para(3);
  std::vector<std::unique_ptr<Og2Donnees>> registres;  // the laws refer to their curves and functions
  auto lit = [&](const std::string& bloc) {
    registres.push_back(std::make_unique<Og2Donnees>(bloc));
    return registres.back()->Loi();
  };
  auto reference = lit(std::string(og2_gabarit) + "\n");
  auto un = lit(std::string(og2_gabarit) + " avec_phase\n mu01_phi= c_un\n Q0e_phi= c_un\n fin_parametres_avec_phase_\n");
  auto q0s_2mc = lit(std::string(og2_gabarit) + " avec_phase\n Q0s_phi= c_2mc\n fin_parametres_avec_phase_\n");
  auto q0s_300 = lit(" 160000 300 17000 220 17000 0.002 0.004 0.01\n");
  auto q0s_225 = lit(" 160000 225 17000 220 17000 0.002 0.004 0.01\n");
  auto mu02_nD = lit(std::string(og2_gabarit) + " avec_nD_\n mu02_nD= f_deux\n fin_parametres_avec_nD_\n");
  auto mu02_440 = lit(" 160000 150 17000 440 17000 0.002 0.004 0.01\n");
  const Og2Inv inv = Og2Volume(1.02);
  for (double Q : {0.004, 0.02})
  {
    SCOPED_TRACE(Q);
    Hyper3D::Invariant2QepsCosphi x;
    x.Qeps = Q;
    x.cos3phi = 0.5;
    Hyper3D::Invariant2Qeps y;
    y.Qeps = Q;
    const auto r0 = reference->PoGrenoblePhase_et_var(x, inv);
    const auto r1 = un->PoGrenoblePhase_et_var(x, inv);
    EXPECT_DOUBLE_EQ(r1.E, r0.E);
    EXPECT_DOUBLE_EQ(r1.EQQ, r0.EQQ);
    EXPECT_EQ(r1.Ecos3phi, 0.);
    EXPECT_EQ(r1.EQcos3phi, 0.);
    EXPECT_EQ(r1.Ecos3phi2, 0.);
    // at cos3phi = 0.5 the curve gives 1.5 Q0s; without cos3phi it is taken at 0: 2 Q0s
    EXPECT_DOUBLE_EQ(q0s_2mc->PoGrenoblePhase_et_var(x, inv).EQ, q0s_225->PoGrenoble_et_var(y, inv).EQ);
    EXPECT_DOUBLE_EQ(q0s_2mc->PoGrenoble_et_var(y, inv).EQ, q0s_300->PoGrenoble_et_var(y, inv).EQ);
    EXPECT_DOUBLE_EQ(q0s_2mc->PoGrenoble(Q, inv), q0s_300->PoGrenoble(Q, inv));
    // the function nD doubles mu02 only
    EXPECT_DOUBLE_EQ(mu02_nD->PoGrenoble_et_var(y, inv).E, mu02_440->PoGrenoble_et_var(y, inv).E);
    EXPECT_DOUBLE_EQ(mu02_nD->PoGrenoblePhase_et_var(x, inv).EQQ, mu02_440->PoGrenoble_et_var(y, inv).EQQ);
  }
  EXPECT_FALSE(mu02_nD->ThermoDependante());
  EXPECT_TRUE(lit(std::string(og2_gabarit) + " avec_nD_\n Q0e_nD= f_T\n fin_parametres_avec_nD_\n")->ThermoDependante());
}

// The temperature laws: the preprogrammed Q0s with the template's parameters, a curve of
// Q0s, and Q0e tied to Q0s(T).
TEST(IsoHyper3DOrgeas2, LoisDeTemperature)
{
  ParaGlob para(3);
  Og2Donnees d(" 160000 Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004 Q0e_thermo_dependant_\n"
               "  cas_Q0s_thermo_dependant_  1  T0r= 308  Gr= 7.5   Qrmax=  570    ar= 9\n"
               "  cas_Q0e_thermo_dependant_  1  T0rQe= 308 Qe_T0rQe= 0.01 h1= 1.2\n");
  auto loi = d.Loi();
  EXPECT_TRUE(loi->ThermoDependante());
  EXPECT_EQ(loi->Cas_Q0s_thermo_dependant(), 1);
  EXPECT_DOUBLE_EQ(loi->Tc_r(), 346.);
  EXPECT_DOUBLE_EQ(loi->Q0s_temperature_T(346.), 285.);
  EXPECT_NEAR(loi->Q0s_temperature_T(std::nextafter(346., 0.)), 285., 1e-9);  // the other branch
  Og2Proche(loi->Q0s_temperature_T(308.), 31.81, 2e-4, "Q0s(308)");
  Og2Proche(loi->Q0s_temperature_T(500.), 568.70, 2e-5, "Q0s(500)");
  EXPECT_DOUBLE_EQ(loi->Q0s_T0rQe(), loi->Q0s_temperature_T(308.));
  for (double T : {300., 346., 400.})
    EXPECT_NEAR(loi->Q0e_temperature_T(T, loi->Q0s_temperature_T(T)),
                0.01 + (loi->Q0s_temperature_T(T) - loi->Q0s_T0rQe()) / (3. * 1.2 * (17000. + 220.)), 1e-15);
  EXPECT_EQ(loi->TestComplet(), 1);

  // a constant Q0s: Q0e equals Qe_T0rQe at every temperature; Q0s by a curve
  Og2Donnees d2(" 160000 150 17000 220 17000 0.002 0.004 Q0e_thermo_dependant_\n"
                "  cas_Q0e_thermo_dependant_  1  T0rQe= 273 Qe_T0rQe= 0.07 h1= 1.2\n");
  auto loi2 = d2.Loi();
  for (double T : {200., 273., 500.}) EXPECT_DOUBLE_EQ(loi2->Q0e_temperature_T(T, 150.), 0.07);
  Og2Donnees d3(" 160000 Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004 0.01\n"
                "  cas_Q0s_thermo_dependant_  2  c_Q0sT\n");
  auto loi3 = d3.Loi();
  EXPECT_EQ(loi3->Q0s_temperature(), d3.courbes.Trouve("c_Q0sT"));
  EXPECT_DOUBLE_EQ(loi3->Q0s_temperature_T(20.), 110.);
}

namespace {

// The law with the temperature of a point in force, as the framework sets it.
class Og2AuPoint : public IsoHyper3DOrgeas2
{
 public:
  void Temperature(double* T) { temperature = T; }
};

}  // namespace

// At the temperature of a point, the potential uses Q0s(T) and Q0e(T), the phase curve of
// Q0e multiplying the temperature value; without a temperature the run stops.
TEST(IsoHyper3DOrgeas2, PotentielALaTemperatureDuPoint)
{
  ParaGlob para(3);
  Og2Donnees d(" 160000 Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004 Q0e_thermo_dependant_ avec_phase\n"
               " Q0e_phi= c_2mc\n fin_parametres_avec_phase_\n"
               "  cas_Q0s_thermo_dependant_  1  T0r= 308  Gr= 7.5   Qrmax=  570    ar= 9\n"
               "  cas_Q0e_thermo_dependant_  1  T0rQe= 308 Qe_T0rQe= 0.01 h1= 1.2\n");
  Og2AuPoint loi;
  kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions); });
  Hyper3D::Invariant2QepsCosphi x;
  x.Qeps = 0.015;
  x.cos3phi = 0.5;
  KV_EXPECT_STOP(loi.PoGrenoblePhase_et_var(x, Og2Volume(1.)), "la temperature du point n'est pas definie pour la loi");
  for (double T : {320., 346., 420.})
  {
    SCOPED_TRACE(T);
    loi.Temperature(&T);
    const double q0s = loi.Q0s_temperature_T(T), q0e = loi.Q0e_temperature_T(T, q0s) * 1.5;
    std::ostringstream bloc;
    bloc.precision(17);
    bloc << " 160000 " << q0s << " 17000 220 17000 0.002 0.004 " << q0e << "\n";
    Og2Donnees dc(bloc.str());
    auto constante = dc.Loi();
    Hyper3D::Invariant2Qeps y;
    y.Qeps = x.Qeps;
    const auto a = loi.PoGrenoblePhase_et_var(x, Og2Volume(1.));
    const auto b = constante->PoGrenoble_et_var(y, Og2Volume(1.));
    EXPECT_NEAR(a.E, b.E, 1e-12 * std::fabs(b.E));
    EXPECT_NEAR(a.EQ, b.EQ, 1e-12 * std::fabs(b.EQ));
    EXPECT_NEAR(a.EQQ, b.EQQ, 1e-12 * std::fabs(b.EQQ));
  }
  loi.Temperature(nullptr);
}

// ------------------------------------------------------------------ reading

// The accepted layouts, each followed by the record after the law, which stays current.
TEST(IsoHyper3DOrgeas2, Lectures)
{
  ParaGlob para(3);
  struct Cas
  {
    std::string bloc;
    int sortie_post;
    bool phase;
    double limite_inf_bIIb;
  };
  const Cas cas[] = {
      {std::string(og2_gabarit) + "\n", 0, false, Hyper3D::limite_inf_bIIb_defaut},
      {std::string(og2_gabarit) + " limite_inf_Qeps_ 8.5e-5 limite_inf_bIIb_ 36.e-10 sortie_post_ 1\n", 1, false, 36.e-10},
      {std::string(og2_gabarit) + " avec_phase\n Q0e_phi= c_a\n mu01_phi= COURBEPOLYNOMIALE\n debut_coef= 1. 0.1 fin_coef\n"
                                  " fin_parametres_avec_phase_\n",
       0, true, Hyper3D::limite_inf_bIIb_defaut},
      // the family's options on the record after a closing record
      {std::string(og2_gabarit) + " avec_phase\n Q0s_phi= c_a\n fin_parametres_avec_phase_\n limite_inf_bIIb_ 1e-8 sortie_post_ 1\n",
       1, true, 1e-8},
      {std::string(og2_gabarit) + " avec_nD_\n mu03_nD= f_deux\n fin_parametres_avec_nD_\n sortie_post_ 1\n", 1, false,
       Hyper3D::limite_inf_bIIb_defaut},
      // phase block, temperature records, then the function block opened on the last of them
      {" 160000 Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004 0.01 avec_phase\n Q0s_phi= c_b\n"
       " fin_parametres_avec_phase_\n cas_Q0s_thermo_dependant_ 2 c_Q0sT avec_nD_\n Q0s_nD= f_T\n"
       " fin_parametres_avec_nD_\n",
       0, true, Hyper3D::limite_inf_bIIb_defaut},
      {" 160000 Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004 0.01\n cas_Q0s_thermo_dependant_ 1 T0r= 308 Gr= 7.5"
       " Qrmax= 570 ar= 9 sortie_post_ 1\n",
       1, false, Hyper3D::limite_inf_bIIb_defaut},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    Og2Donnees d(c.bloc);
    auto loi = d.Loi();
    EXPECT_EQ(d.Courant().find("suite"), 0u) << d.Courant();
    EXPECT_EQ(loi->Sortie_post(), c.sortie_post);
    EXPECT_EQ(loi->Avec_phase(), c.phase);
    EXPECT_EQ(loi->Limite_inf_bIIb(), c.limite_inf_bIIb);
    EXPECT_EQ(loi->K_(), 160000.);
    EXPECT_EQ(loi->Mu03(), 17000.);
    std::string sortie;
    int complet = -1;
    sortie = kvtest::CaptureCout([&] { complet = loi->TestComplet(); });
    EXPECT_EQ(complet, 1) << sortie;
  }
  // the common tail on the record after a closing record
  Og2Donnees d(std::string(og2_gabarit) + " avec_phase\n Q0s_phi= c_a\n fin_parametres_avec_phase_\n"
               " type_de_deformation DEFORMATION_LOGARITHMIQUE\n");
  auto loi = d.Loi();
  EXPECT_EQ(loi->Type_de_deformation(), DEFORMATION_LOGARITHMIQUE);
  EXPECT_EQ(d.Courant().find("suite"), 0u);
}

// Refusals of the reader, each naming its cause; a recognised word is never dropped.
TEST(IsoHyper3DOrgeas2, ErreursDeLecture)
{
  ParaGlob para(3);
  struct Cas
  {
    std::string bloc;
    std::string texte;
  };
  const std::string g = og2_gabarit;
  const Cas cas[] = {
      {" 160000 150 17000 220 17000 0. 0.004 0.01\n", "ces deux parametres doivent etre strictement positifs"},
      {" 160000 150 17000 220 17000 0.002 -1 0.01\n", " et alpha3 = -1"},
      {" 160000 150 1e-11 220 17000 0.002 0.004 0.01\n", "fonctionner avec un mu1 quasi-nul"},
      {" 160000 150 17000 220 -3 0.002 0.004 0.01\n", "fonctionner avec un mu3 quasi-nul"},
      {" 160000 0 17000 220 17000 0.002 0.004 0.01\n", "fonctionner avec un Q0s nul ou negatif"},
      {" 160000 Q0s 17000 220 17000 0.002 0.004 0.01 Q0s_thermo_dependant_\n", " Q0s_thermo_dependant_ et on a lue: Q0s"},
      {" 160000 150 17000 220 17000 0.002 0.004 0.01 Q0e_thermo_dependant_\n", " Q0e_thermo_dependant_ et on a lue: 0.01"},
      {g + " avec_phase\n nMu1= 0.2 gammaMu1= 0.5\n fin_parametres_avec_phase_\n", "Q0e_phi= et on a lue: nMu1="},
      {g + " avec_phase\n Q0s_phi= c_a\n materiaux\n", "la ligne courante contient un mot cle global"},
      {g + " avec_nD_\n Q0s_nD= f_deux\n choix_materiaux\n", "fin_parametres_avec_nD_ et par contre la ligne courante"},
      {g + " avec_nD_\n Q0s_phi= c_a\n fin_parametres_avec_nD_\n", "Q0e_nD= et on a lue: Q0s_phi="},
      {" 160000 Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004 0.01\n T0r= 308\n",
       "cas_Q0s_thermo_dependant_ et on a lue: T0r="},
      {" 160000 Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004 0.01\n cas_Q0s_thermo_dependant_ 3\n",
       "seules les cas 1 et 2 sont possible et on a lue: 3"},
      {" 160000 Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004 0.01\n cas_Q0s_thermo_dependant_ 1 T0r= 308 Gr= 7.5"
       " ar= 9\n",
       " Qrmax= et on a lue: ar="},
      {" 160000 150 17000 abc 17000 0.002 0.004 0.01\n", "on attendait  K Q0s mu01 mu02 mu03 alpha1 alpha2 Q0e"},
      {" 160000 150 17000 220 17000 0.002 0.004 Q0e_thermo_dependant_\n cas_Q0e_thermo_dependant_ 1 T0rQe= 273 h1= 1.2\n",
       " Qe_T0rQe= et on a lue: h1="},
      {g + " avec_nD_\n mu01_nD= FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1, 2\n"
           " fin_parametres_fonction_expression_litterale_\n fin_parametres_avec_nD_\n",
       "est une fonction vectorielle a   2 composante"},
      // words left unread on a record
      {g + " avec_phase sortie_post_ 1\n Q0s_phi= c_a\n fin_parametres_avec_phase_\n", "le mot cle sortie_post_ reste non lu"},
      {g + " avec_phase\n Q0s_phi= c_a Q0e_phi= c_b\n fin_parametres_avec_phase_\n", "le mot cle Q0e_phi= reste non lu"},
      {g + " avec_phase\n Q0s_phi= c_a\n Q0e_phi= c_b fin_parametres_avec_phase_\n", "le mot cle Q0e_phi= reste non lu"},
      {g + " avec_phase avec_nD_\n Q0s_phi= c_a\n fin_parametres_avec_phase_\n sortie_post_ 1\n",
       "le mot cle avec_nD_ reste non lu"},
      {" 160000 Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004 0.01 avec_nD_\n cas_Q0s_thermo_dependant_ 2 c_Q0sT\n",
       "le mot cle avec_nD_ reste non lu"},
      {g + " avec_phase\n Q0s_phi= c_a\n fin_parametres_avec_phase_ sortie_post_ 1\n", "sortie_post_"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    Og2Donnees d(c.bloc);
    std::unique_ptr<LoiAbstraiteGeneral> l(LesLoisDeComp::Def_loi("ISOHYPER3DORGEAS2"));
    KV_EXPECT_EXCEPTION(l->LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions),
                        UtilLecture::ErrNouvelleDonnee, c.texte);
  }
}

namespace {

// The exhaustive template of the law, as written into a command file.
std::string Og2Gabarit(const std::string& reponses)
{
  RepertoireTemporaire rep;
  std::unique_ptr<UtilLecture> lecteur = LecteurArguments({"KVpp", "-n", "modele"});
  kvtest::CaptureCout([&] { lecteur->OuvrirFichier(); });
  IsoHyper3DOrgeas2 loi;
  {
    kvtest::CinScript cin(reponses);
    kvtest::CaptureCout([&] { loi.Info_commande_LoisDeComp(*lecteur); });
  }
  lecteur->fermeture_pointInfo();
  return RepertoireTemporaire::Lire("modele.info");
}

// The example records of the template from the one holding debut to the one holding fin,
// their comment marks taken away.
std::string Og2Exemple(const std::string& texte, const std::string& debut, const std::string& fin)
{
  const std::size_t a = texte.find(debut), b = texte.find(fin, a);
  EXPECT_NE(a, std::string::npos) << texte;
  EXPECT_NE(b, std::string::npos) << texte;
  std::istringstream lignes(texte.substr(a, b + fin.size() - a));
  std::string ligne, bloc;
  while (std::getline(lignes, ligne)) bloc += ligne.substr(ligne.find('#') + 1) + "\n";
  return bloc;
}

}  // namespace

// The template: the standard form writes the title, the header and the example record;
// the exhaustive form adds the explanations; each example reads as a block of the law.
// A material that follows a block written as the template writes it is read.
TEST(IsoHyper3DOrgeas2, GabaritEtMateriauSuivant)
{
  ParaGlob para(3);
  const std::string standard = Og2Gabarit("o\no\n");
  EXPECT_NE(standard.find("\n# .......  loi de comportement 3D hyperelastique isotrope Orgeas 1  ........"),
            std::string::npos)
      << standard;
  EXPECT_NE(standard.find("\n#     K      |     Q0s     |   mu01     |   mu02  |  mu03    | alpha1 |  alpha2 |    Q0e   |"),
            std::string::npos);
  const std::string exemple = "\n     160000        150       17000       220     17000     0.002      0.004     0.01   ";
  EXPECT_NE(standard.find(exemple), std::string::npos);
  EXPECT_EQ(standard.find("avec_phase"), std::string::npos);
  const std::string complet = Og2Gabarit("n\no\n");
  EXPECT_NE(complet.find("\n # noter qu'il ne faut pas que mu3 devienne nulle"), std::string::npos) << complet;
  EXPECT_NE(complet.find("\n#    sortie_post_  1 "), std::string::npos);

  const std::string courbes =
      "les_courbes_1D\n"
      "courbe1 COURBEPOLYNOMIALE\n debut_coef= 1. 0.1 fin_coef\ncourbe2 COURBEPOLYNOMIALE\n debut_coef= 1. 0.2 fin_coef\n"
      "courbe3 COURBEPOLYNOMIALE\n debut_coef= 1. 0.3 fin_coef\ncourbe4 COURBEPOLYNOMIALE\n debut_coef= 1. 0.4 fin_coef\n"
      "courbe5 COURBEPOLYNOMIALE\n debut_coef= 1. 0.5 fin_coef\n"
      "courbe_evol_Q0s COURBEPOLYNOMIALE\n debut_coef= 100. 1. fin_coef\n"
      "les_fonctions_nD\n";
  std::string fonctions;
  for (int i = 1; i <= 5; ++i)
    fonctions += "fct_nD_" + std::to_string(i) + " FONCTION_EXPRESSION_LITTERALE_nD\n  fct= " + std::to_string(i) +
                 "\nfin_parametres_fonction_expression_litterale_\n";
  struct Cas
  {
    std::string bloc;
    bool phase;
    int courbes, fonctions;
  };
  const Cas cas[] = {
      {exemple.substr(1) + "\n", false, 0, 0},
      {Og2Exemple(complet, "#  160000     150      17000    220    17000    0.002   0.004    0.01  avec_phase ",
                  "fin_parametres_avec_phase_ "),
       true, 5, 0},
      {Og2Exemple(complet, "#  160000     150      17000    220    17000    0.002   0.004    0.01  avec_nD_ ",
                  "fin_parametres_avec_nD_ "),
       false, 0, 5},
      {Og2Exemple(complet, "#  160000     Q0s_thermo_dependant_ ", "h1= 1.2"), false, 0, 0},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    Og2Materiaux m(courbes + fonctions + "choix_materiaux\nE_tout m1\nE_bas m2\nmateriaux\nm1 ISOHYPER3DORGEAS2\n" +
                   c.bloc + "m2 ISOELAS\n 210000. 0.3\nmasse_volumique\n");
    m.Lit();
    ASSERT_EQ(m.lois.TabLoi().Taille(), 2);
    const auto* loi = dynamic_cast<const IsoHyper3DOrgeas2*>(m.lois.PtLoi_abstraite("m1"));
    ASSERT_NE(loi, nullptr);
    ASSERT_NE(m.lois.PtLoi_abstraite("m2"), nullptr);
    EXPECT_EQ(m.lois.PtLoi_abstraite("m2")->Id_comport(), ISOELAS);
    EXPECT_EQ(loi->Avec_phase(), c.phase);
    int n_courbes = 0, n_fonctions = 0;
    for (int i = 0; i < IsoHyper3DOrgeas2::nb_coef; ++i)
    {
      n_courbes += loi->Courbe_phi(i) != nullptr;
      n_fonctions += loi->Fonction_nD_coef(i) != nullptr;
    }
    EXPECT_EQ(n_courbes, c.courbes);
    EXPECT_EQ(n_fonctions, c.fonctions);
    EXPECT_EQ(loi->K_(), 160000.);
  }
}

// ------------------------------------------------------------------ restart, copies, moduli

// The law's record written, read back into a new law and written again gives the same
// text and the same potential, for the three cases of Q0s and Q0e, with and without the
// multipliers, named and inline.
TEST(IsoHyper3DOrgeas2, RepriseDeLaLoi)
{
  ParaGlob para(3);
  const std::string g = og2_gabarit;
  const std::string cas[] = {
      g + "\n",
      g + " avec_phase\n mu01_phi= c_a\n mu02_phi= COURBEPOLYNOMIALE\n debut_coef= 1. 0.1 fin_coef\n mu03_phi= c_b\n"
          " Q0s_phi= c_b\n Q0e_phi= c_a\n fin_parametres_avec_phase_\n avec_regularisation_ 1.e-12 sortie_post_ 1\n",
      g + " avec_nD_\n mu01_nD= f_deux\n mu02_nD= FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1.5\n"
          " fin_parametres_fonction_expression_litterale_\n mu03_nD= f_deux\n Q0s_nD= f_T\n Q0e_nD= f_deux\n"
          " fin_parametres_avec_nD_\n",
      " 160000 Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004 Q0e_thermo_dependant_\n"
      " cas_Q0s_thermo_dependant_ 1 T0r= 308 Gr= 7.5 Qrmax= 570 ar= 9\n"
      " cas_Q0e_thermo_dependant_ 1 T0rQe= 308 Qe_T0rQe= 0.01 h1= 1.2 limite_inf_Qeps_ 1e-4\n",
      " 160000 Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004 Q0e_thermo_dependant_\n"
      " cas_Q0s_thermo_dependant_ 2 c_Q0sT\n cas_Q0e_thermo_dependant_ 2 COURBEPOLYNOMIALE\n"
      " debut_coef= 0.01 1.e-5 fin_coef\n",
  };
  for (const std::string& bloc : cas)
  {
    SCOPED_TRACE(bloc);
    Og2Donnees d(bloc);
    auto loi = d.Loi();
    std::ostringstream sort;
    loi->Ecriture_base_info_loi(sort, 1);
    const std::string record = sort.str();
    if (loi->Cas_Q0s_thermo_dependant() == 2)
    {
      EXPECT_NE(record.find(" cas_Q0s_thermo_dependant 2 Q0s(T) "), std::string::npos) << record;
    }
    std::unique_ptr<LoiAbstraiteGeneral> l(LesLoisDeComp::Def_loi("ISOHYPER3DORGEAS2"));
    auto& relue = dynamic_cast<IsoHyper3DOrgeas2&>(*l);
    LesReferences refs;
    std::istringstream ent(record);
    kvtest::CaptureCout([&] { relue.Lecture_base_info_loi(ent, 1, refs, d.courbes, d.fonctions); });
    std::ostringstream sort2;
    relue.Ecriture_base_info_loi(sort2, 1);
    EXPECT_EQ(sort2.str(), record);
    EXPECT_TRUE(relue.Avec_phase());
    EXPECT_EQ(relue.ThermoDependante(), loi->ThermoDependante());
    EXPECT_EQ(relue.Sortie_post(), loi->Sortie_post());
    EXPECT_EQ(relue.Q0s_T0rQe(), loi->Q0s_T0rQe());
    EXPECT_EQ(relue.Tc_r(), loi->Tc_r());
    if (loi->ThermoDependante())
      continue;  // the potential needs the temperature of a point
    for (int c = 0; c < IsoHyper3DOrgeas2::nb_coef; ++c)
      EXPECT_EQ(relue.Courbe_phi(c) != nullptr, loi->Courbe_phi(c) != nullptr);
    Hyper3D::Invariant2QepsCosphi x;
    x.Qeps = 0.02;
    x.cos3phi = 0.3;
    const auto a = loi->PoGrenoblePhase_et_var(x, Og2Volume(1.01));
    const auto b = relue.PoGrenoblePhase_et_var(x, Og2Volume(1.01));
    EXPECT_EQ(a.E, b.E);
    EXPECT_EQ(a.EQQ, b.EQQ);
    EXPECT_EQ(a.Ecos3phi2, b.Ecos3phi2);
  }
}

namespace {

// A strain object the equivalent moduli are given (they do not read it).
class Og2DefVide : public Deformation
{
 public:
  Og2DefVide() : Deformation(met_, noeuds_, dphi_, phi_, DEFORMATION_STANDART) {}

 private:
  static inline Met_abstraite met_;
  static inline Tableau<Noeud*> noeuds_;
  static inline Tableau<Mat_pleine> dphi_;
  static inline Tableau<Vecteur> phi_{1, Vecteur(8)};
};

}  // namespace

// A copy owns its inline curves and functions and shares the named ones; it outlives its
// source. The equivalent moduli come from the read coefficients.
TEST(IsoHyper3DOrgeas2, CopieEtModules)
{
  ParaGlob para(3);
  Og2Donnees d(std::string(og2_gabarit) + " avec_phase\n mu01_phi= COURBEPOLYNOMIALE\n debut_coef= 1. 0.1 fin_coef\n"
               " Q0s_phi= c_a\n fin_parametres_avec_phase_\n");
  auto loi = d.Loi();
  Hyper3D::Invariant2QepsCosphi x;
  x.Qeps = 0.02;
  x.cos3phi = -0.4;
  const auto a = loi->PoGrenoblePhase_et_var(x, Og2Volume(1.));
  std::unique_ptr<IsoHyper3DOrgeas2> copie(dynamic_cast<IsoHyper3DOrgeas2*>(loi->Nouvelle_loi_identique()));
  ASSERT_NE(copie, nullptr);
  EXPECT_NE(copie->Courbe_phi(IsoHyper3DOrgeas2::c_mu01), loi->Courbe_phi(IsoHyper3DOrgeas2::c_mu01));
  EXPECT_EQ(copie->Courbe_phi(IsoHyper3DOrgeas2::c_Q0s), d.courbes.Trouve("c_a"));
  loi.reset();
  const auto b = copie->PoGrenoblePhase_et_var(x, Og2Volume(1.));
  EXPECT_EQ(a.E, b.E);
  EXPECT_EQ(a.Ecos3phi2, b.Ecos3phi2);
  // bulk modulus K/3; Young's modulus 9 Kb G / (3 Kb + G) with Kb = K/3 and G = mu01 + mu02
  const double Kb = 160000. / 3., G = 17000. + 220.;
  const Og2DefVide def;
  EXPECT_DOUBLE_EQ(copie->Module_compressibilite_equivalent(TEMPS_tdt, def, nullptr), Kb);
  EXPECT_DOUBLE_EQ(copie->Module_young_equivalent(TEMPS_t, def, nullptr), 9. * Kb * G / (3. * Kb + G));
  EXPECT_NEAR(copie->Module_young_equivalent(TEMPS_t, def, nullptr), 46640., 1.);
  EXPECT_EQ(copie->HsurH0(nullptr), ConstMath::tresgrand);
}

// The printing: each coefficient, the temperature case, and each multiplier by its name
// or, defined inline, by its own printing.
TEST(IsoHyper3DOrgeas2, Affichage)
{
  ParaGlob para(3);
  Og2Donnees d(" 160000 Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004 0.01 avec_phase\n Q0e_phi= c_a\n"
               " fin_parametres_avec_phase_\n cas_Q0s_thermo_dependant_ 1 T0r= 308 Gr= 7.5 Qrmax= 570 ar= 9 avec_nD_\n"
               " mu01_nD= f_deux\n mu03_nD= FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1.5\n"
               " fin_parametres_fonction_expression_litterale_\n fin_parametres_avec_nD_\n");
  auto loi = d.Loi();
  const std::string sortie = kvtest::CaptureCout([&] { loi->Affiche(); });
  for (const char* t : {" K= 160000", " Q0s thermo dependant, cas= 1 T0r= 308 Gr= 7.5 Qrmax= 570 ar= 9", " ; mu01 = 17000",
                        " ; alpha3 = 0.004", " ; Q0e = 0.01", " courbe Q0e_phi: c_a ", " fonction nD mu01_nD: f_deux ",
                        " fonction nD mu03_nD:  Fonction_expression_litterale_nD _ "})
    EXPECT_NE(sortie.find(t), std::string::npos) << t << "\n" << sortie;
}

// An incomplete law says what is missing.
TEST(IsoHyper3DOrgeas2, TestComplet)
{
  ParaGlob para(3);
  IsoHyper3DOrgeas2 loi;
  int r = -1;
  const std::string sortie = kvtest::CaptureCout([&] { r = loi.TestComplet(); });
  EXPECT_EQ(r, 0);
  EXPECT_NE(sortie.find(" \n Les parametres ne sont pas defini pour  la loi ISOHYPER3DORGEAS2\n"), std::string::npos)
      << sortie;
  EXPECT_NE(sortie.find(" \n loi de comportement 3D hyperelastique isotrope Orgeas 1 : ISOHYPER3DORGEAS2 parametres : \n"),
            std::string::npos);
}

// ------------------------------------------------------------------ numeric guards, allocations

// A curve or a function that makes Q0s or mu01 zero at a point makes the point fail; a
// function of two components stops the run.
TEST(IsoHyper3DOrgeas2, CoefficientNulAuPoint)
{
  ParaGlob para(3);
  Og2Donnees d1(std::string(og2_gabarit) + " avec_phase\n Q0s_phi= c_1mc\n fin_parametres_avec_phase_\n");
  auto q0s = d1.Loi();
  Hyper3D::InvariantQepsCosphi x;
  x.Qeps = 0.01;
  x.cos3phi = 1.;
  KV_EXPECT_EXCEPTION(q0s->PoGrenoblePhase(x, Og2Volume(1.)), ErrNonConvergence_loiDeComportement, "Q0s");
  x.cos3phi = 0.5;
  EXPECT_GT(q0s->PoGrenoblePhase(x, Og2Volume(1.)).EQ, 0.);
  Og2Donnees d2(std::string(og2_gabarit) + " avec_nD_\n mu01_nD= f_zero\n fin_parametres_avec_nD_\n");
  auto mu01 = d2.Loi();
  KV_EXPECT_EXCEPTION(mu01->PoGrenoble(0.01, Og2Volume(1.)), ErrNonConvergence_loiDeComportement, "mu01");
  // a vector function given by name is read, and stops the run at its first evaluation
  Og2Donnees d3(std::string(og2_gabarit) + " avec_nD_\n Q0e_nD= f_vec\n fin_parametres_avec_nD_\n");
  auto vec = d3.Loi();
  ASSERT_NE(vec->Fonction_nD_coef(IsoHyper3DOrgeas2::c_Q0e), nullptr);
  KV_EXPECT_STOP(vec->PoGrenoble(0.01, Og2Volume(1.)), "doit calculer 1 or le tableau de retour est de taille 2");
}

// The potential operations allocate nothing once warm, curves and functions included.
TEST(IsoHyper3DOrgeas2, AucuneAllocationAChaud)
{
  ParaGlob para(3);
  Og2Donnees d(std::string(og2_gabarit) + " avec_phase\n mu01_phi= c_a\n Q0s_phi= c_b\n fin_parametres_avec_phase_\n"
               " avec_nD_\n mu02_nD= f_deux\n fin_parametres_avec_nD_\n");
  auto loi = d.Loi();
  Hyper3D::Invariant2QepsCosphi x;
  x.Qeps = 0.02;
  x.cos3phi = 0.2;
  const Og2Inv inv = Og2Volume(1.03);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { loi->PoGrenoblePhase_et_var(x, inv); }), 0);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { loi->PoGrenoble(0.01, inv); }), 0);
}
