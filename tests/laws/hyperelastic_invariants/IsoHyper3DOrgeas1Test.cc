// IsoHyper3DOrgeas1: the potential's values and derivatives (in Q, V and the phase), the
// temperature laws, the reading and its errors, the restart record, the copy, the moduli,
// the numeric guards, the stress against the derivative of the potential, the tangents
// against central differences, no allocation once warm.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "FichierCourbes.h"
#include "GabaritConsole.h"
#include "KvTestSupport.h"
#include "NombreAllocations.h"
#include "PointMetriqueEssai.h"
#include "RepertoireTemporaire.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "kinematics/Deformation.h"
#include "Resolin/Mat_pleine.h"
#include "kinematics/Met_abstraite.h"
#include "nodes/Noeud.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/hyperelastic_invariants/IsoHyper3DOrgeas1.h"
#include "nodes/LesReferences.h"
#include "nodes/ReferenceNE.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

using kvtest::Mat3;

namespace {

// The example record of the help template.
const char* const orgeas1_gabarit =
    "     160000        150       17000       220     17000     0.002      0.004     0.01   \n";
// The same with the phase pairs of the template's second example.
const char* const orgeas1_phase =
    "  160000     150      17000    220    17000    0.002   0.004    0.01  avec_phase \n"
    " nQs= 0.2 gammaQs= 0.5  nQe= 0.2 gammaQe= 0.5  nMu1= 0.2 gammaMu1= 0.5 nMu2= 0.2 gammaMu2= 0.5  nMu3= 0.2"
    " gammaMu3= 0.5  \n";

// The law with access to the temperature in force.
class Orgeas1Essai : public IsoHyper3DOrgeas1
{
 public:
  void Temperature(double T)
  {
    temperature_tdt = T;
    temperature = &temperature_tdt;
  }
};

// A command file with the curves "q0s" (150 + T), "q0e" (0.01 + 1e-4 T), "nul" (150 - T),
// then "materiaux", "m ISOHYPER3DORGEAS1", the block and a record "suite".
struct DonneesOrgeas1
{
  explicit DonneesOrgeas1(const std::string& bloc)
      : f("les_courbes_1D\n"
          "q0s COURBEPOLYNOMIALE\n debut_coef= 150. 1. fin_coef\n"
          "q0e COURBEPOLYNOMIALE\n debut_coef= 0.01 1.e-4 fin_coef\n"
          "nul COURBEPOLYNOMIALE\n debut_coef= 150. -1. fin_coef\n"
          "materiaux\nm ISOHYPER3DORGEAS1\n" +
          bloc + "suite\n")
  {
    kvtest::CaptureCout([&] { courbes.Lecture(*f.lecteur); });
    while (f.lecteur->ligne_filtree.find("ISOHYPER3DORGEAS1") == std::string::npos) f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  std::unique_ptr<Orgeas1Essai> Loi()
  {
    auto l = std::make_unique<Orgeas1Essai>();
    kvtest::CaptureCout([&] { l->LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
    return l;
  }
  // The reading error: what was printed ("" when the block was read).
  std::string Erreur()
  {
    Orgeas1Essai l;
    bool leve = false;
    const std::string dit = kvtest::CaptureCout([&] {
      try
      {
        l.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions);
      }
      catch (UtilLecture::ErrNouvelleDonnee& e)
      {
        leve = (e.code == -1);
      }
    });
    return leve ? dit : std::string();
  }
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
};

std::unique_ptr<Orgeas1Essai> LoiOrgeas1(const std::string& bloc)
{
  DonneesOrgeas1 d(bloc);
  return d.Loi();
}

// A strain the moduli do not read.
class Orgeas1DefVide : public Deformation
{
 public:
  Orgeas1DefVide() : Deformation(met_, noeuds_, dphi_, phi_, DEFORMATION_STANDART) {}

 private:
  static inline Met_abstraite met_;
  static inline Tableau<Noeud*> noeuds_;
  static inline Tableau<Mat_pleine> dphi_;
  static inline Tableau<Vecteur> phi_{1, Vecteur(8)};
};

HyperD::Invariant Orgeas1_inv(double V) { return HyperD::Invariant(0., V, 0., 0.); }

// The deviatoric potential and its derivatives at (V, Q) through the form with variations.
Hyper3D::PoGrenobleSansPhaseAvecVar Orgeas1_var(IsoHyper3DOrgeas1& loi, double Q, double V = 1.)
{
  Hyper3D::Invariant2Qeps a;
  a.Qeps = Q;
  return loi.PoGrenoble_et_var(a, Orgeas1_inv(V));
}

Hyper3D::PoGrenobleAvecPhaseAvecVar Orgeas1_var_phase(IsoHyper3DOrgeas1& loi, double Q, double c, double V = 1.)
{
  Hyper3D::Invariant2QepsCosphi a;
  a.Qeps = Q;
  a.cos3phi = c;
  return loi.PoGrenoblePhase_et_var(a, Orgeas1_inv(V));
}

double Orgeas1_w(IsoHyper3DOrgeas1& loi, double Q, double c, double V = 1.)
{
  return loi.PoGrenoble(Hyper3D::Invariant0QepsCosphi(Q, c), Orgeas1_inv(V));
}

}  // namespace

// ------------------------------------------------------------------ potential

// The values the law's description gives with the template's data, and the state at rest.
TEST(IsoHyper3DOrgeas1, ValeursDuGabarit)
{
  auto loi = LoiOrgeas1(orgeas1_gabarit);
  EXPECT_NEAR(Orgeas1_var(*loi, 0.005).EQ, 140.10, 0.005);
  EXPECT_NEAR(Orgeas1_var(*loi, 0.02).EQ, 496.66, 0.005);
  EXPECT_NEAR(Orgeas1_var(*loi, 0.).EQQ, 33994., 0.5);
  // EQQ(0) = 2 mu02 + mu01 (1 - h/s10) + mu03 (1 - Q0e/w)
  const double a1 = 0.002, a2 = 0.004, h = (a1 * a1 * 17000. * 17000. - 150. * 150.) / (2. * 17000. * 150.);
  EXPECT_NEAR(Orgeas1_var(*loi, 0.).EQQ,
              440. + 17000. * (1. - h / std::hypot(h, a1)) + 17000. * (1. - 0.01 / std::hypot(0.01, a2)), 1e-8);
  const auto r = Orgeas1_var(*loi, 0.);
  EXPECT_EQ(r.E, 0.);
  EXPECT_EQ(r.EV, 0.);
  EXPECT_NEAR(r.EQ, 0., 1e-10);
  EXPECT_EQ(r.EQV, 0.);
  EXPECT_NEAR(r.Ks, 160000. / 3., 1e-9);
  EXPECT_NEAR(r.EVV, 160000. / 3., 1e-9);
  // far beyond Q0e the slope is about 2 mu02 + 2 mu03
  EXPECT_NEAR(Orgeas1_var(*loi, 0.5).EQQ, 440. + 2. * 17000., 5.);
}

// Every analytic derivative against central differences of the potential, with and without
// phase, before, around and beyond Q0e.
TEST(IsoHyper3DOrgeas1, DeriveesContreDifferences)
{
  auto sans = LoiOrgeas1(orgeas1_gabarit);
  auto avec = LoiOrgeas1(orgeas1_phase);
  ASSERT_TRUE(avec->Avec_phase());
  struct Cas
  {
    double Q, c, V;
  };
  const Cas cas[] = {{1e-4, 0.3, 1.}, {0.003, -0.7, 1.05}, {0.0098, 0.9, 0.9}, {0.02, -1., 1.2}, {0.3, 0.5, 1.}};
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.Q);
    for (IsoHyper3DOrgeas1* loi : {sans.get(), avec.get()})
    {
      const double hq = 1e-6 * std::max(k.Q, 1e-3), hv = 1e-6, hvv = 1e-4, hc = 1e-4;
      const auto r = Orgeas1_var_phase(*loi, k.Q, k.c, k.V);
      const double w0 = Orgeas1_w(*loi, k.Q, k.c, k.V);
      EXPECT_NEAR(r.E, w0, 1e-12 * (1. + std::fabs(w0)));
      const double EQ = (Orgeas1_w(*loi, k.Q + hq, k.c, k.V) - Orgeas1_w(*loi, k.Q - hq, k.c, k.V)) / (2. * hq);
      const double EV = (Orgeas1_w(*loi, k.Q, k.c, k.V + hv) - Orgeas1_w(*loi, k.Q, k.c, k.V - hv)) / (2. * hv);
      const double EVV =
          (Orgeas1_w(*loi, k.Q, k.c, k.V + hvv) - 2. * w0 + Orgeas1_w(*loi, k.Q, k.c, k.V - hvv)) / (hvv * hvv);
      const double Ec = (Orgeas1_w(*loi, k.Q, k.c + hc, k.V) - Orgeas1_w(*loi, k.Q, k.c - hc, k.V)) / (2. * hc);
      const double Ecc =
          (Orgeas1_w(*loi, k.Q, k.c + hc, k.V) - 2. * w0 + Orgeas1_w(*loi, k.Q, k.c - hc, k.V)) / (hc * hc);
      const double EQc =
          (Orgeas1_var_phase(*loi, k.Q, k.c + hc, k.V).EQ - Orgeas1_var_phase(*loi, k.Q, k.c - hc, k.V).EQ) / (2. * hc);
      const double EQQa =
          (Orgeas1_var_phase(*loi, k.Q + hq, k.c, k.V).EQ - Orgeas1_var_phase(*loi, k.Q - hq, k.c, k.V).EQ) / (2. * hq);
      EXPECT_NEAR(r.EQ, EQ, 1e-6 * (1. + std::fabs(EQ)));
      EXPECT_NEAR(r.EQQ, EQQa, 1e-5 * (1. + std::fabs(EQQa)));
      EXPECT_NEAR(r.EV, EV, 1e-6 * (1. + std::fabs(EV)));
      EXPECT_NEAR(r.EVV, EVV, 1e-3 * (1. + std::fabs(EVV)));
      EXPECT_NEAR(r.Ecos3phi, Ec, 1e-6 * (1. + std::fabs(Ec)));
      EXPECT_NEAR(r.Ecos3phi2, Ecc, 1e-4 * (1. + std::fabs(Ecc)));
      EXPECT_NEAR(r.EQcos3phi, EQc, 1e-6 * (1. + std::fabs(EQc)));
      EXPECT_EQ(r.EQV, 0.);
      EXPECT_EQ(r.EVcos3phi, 0.);
      // the other forms give the same values
      Hyper3D::InvariantQepsCosphi a1;
      a1.Qeps = k.Q;
      a1.cos3phi = k.c;
      const auto p1 = loi->PoGrenoblePhase(a1, Orgeas1_inv(k.V));
      EXPECT_EQ(p1.E, r.E);
      EXPECT_EQ(p1.EQ, r.EQ);
      EXPECT_EQ(p1.Ecos3phi, r.Ecos3phi);
      const auto v1 = loi->PoGrenoble_et_VV(Hyper3D::Invariant0QepsCosphi(k.Q, k.c), Orgeas1_inv(k.V));
      EXPECT_EQ(v1.E, r.E);
      EXPECT_EQ(v1.EVV, r.EVV);
      EXPECT_EQ(loi->PoGrenoble_et_V(Hyper3D::Invariant0QepsCosphi(k.Q, k.c), Orgeas1_inv(k.V)).EV, r.EV);
    }
    // without the phase flag the phase forms are those without cos3phi
    const auto r = Orgeas1_var_phase(*sans, k.Q, k.c, k.V);
    const auto s = Orgeas1_var(*sans, k.Q, k.V);
    EXPECT_EQ(r.E, s.E);
    EXPECT_EQ(r.EQ, s.EQ);
    EXPECT_EQ(r.EQQ, s.EQQ);
    EXPECT_EQ(r.Ecos3phi, 0.);
    EXPECT_EQ(r.Ecos3phi2, 0.);
    EXPECT_EQ(r.EQcos3phi, 0.);
    EXPECT_EQ(sans->PoGrenoble(k.Q, Orgeas1_inv(k.V)), s.E);
    Hyper3D::InvariantQeps a;
    a.Qeps = k.Q;
    EXPECT_EQ(sans->PoGrenoble(a, Orgeas1_inv(k.V)).EQ, s.EQ);
  }
}

// Q0s and Q0e of the temperature: the preprogrammed function, the tie of Q0e to Q0s, curves.
TEST(IsoHyper3DOrgeas1, DependanceTemperature)
{
  const std::string tete = "  160000  Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004 ";
  auto f1 = LoiOrgeas1(tete + " Q0e_thermo_dependant_\n"
                              " cas_Q0s_thermo_dependant_  1  T0r= 308  Gr= 7.5   Qrmax=  570    ar= 9 \n"
                              " cas_Q0e_thermo_dependant_  1  T0rQe= 308 Qe_T0rQe= 0.01 h1= 1.2\n");
  EXPECT_TRUE(f1->ThermoDependante());
  EXPECT_DOUBLE_EQ(f1->Q0s_a_la_temperature(346.), 285.);
  EXPECT_NEAR(f1->Q0s_a_la_temperature(308.), 31.81, 0.005);
  EXPECT_NEAR(f1->Q0s_a_la_temperature(500.), 568.70, 0.005);
  // both branches meet at Tc_r
  EXPECT_NEAR(f1->Q0s_a_la_temperature(346. - 1e-9), 285., 1e-6);
  EXPECT_NEAR(f1->Q0e_a_la_temperature(308.), 0.01, 1e-15);
  EXPECT_NEAR(f1->Q0e_a_la_temperature(400.),
              0.01 + (f1->Q0s_a_la_temperature(400.) - f1->Q0s_a_la_temperature(308.)) / (3. * 1.2 * 17220.), 1e-15);
  // the potential at T is that of the constant law of Q0s(T) and Q0e(T), mu01, mu02, mu03
  // unchanged
  for (double T : {346., 500.})
  {
    std::ostringstream bloc;
    bloc.precision(17);
    bloc << " 160000 " << f1->Q0s_a_la_temperature(T) << " 17000 220 17000 0.002 0.004 "
         << f1->Q0e_a_la_temperature(T) << "\n";
    auto constante = LoiOrgeas1(bloc.str());
    f1->Temperature(T);
    for (double Q : {0.001, 0.006, 0.03})
    {
      const auto a = Orgeas1_var(*f1, Q, 1.1), b = Orgeas1_var(*constante, Q, 1.1);
      EXPECT_DOUBLE_EQ(a.E, b.E);
      EXPECT_DOUBLE_EQ(a.EQ, b.EQ);
      EXPECT_DOUBLE_EQ(a.EQQ, b.EQQ);
    }
  }
  f1->Temperature(500.);
  const double E500 = Orgeas1_var(*f1, 0.03).E;
  f1->Temperature(346.);
  EXPECT_NE(Orgeas1_var(*f1, 0.03).E, E500);
  // a constant Q0s keeps a case-1 Q0e at Qe_T0rQe
  auto c1 = LoiOrgeas1("  160000 150 17000 220 17000 0.002 0.004  Q0e_thermo_dependant_\n"
                       " cas_Q0e_thermo_dependant_  1  T0rQe= 273 Qe_T0rQe= 0.07 h1= 1.2\n");
  EXPECT_EQ(c1->Q0e_a_la_temperature(500.), 0.07);
  // curves: named and inline
  DonneesOrgeas1 d(tete + " Q0e_thermo_dependant_\n cas_Q0s_thermo_dependant_ 2 q0s\n"
                          " cas_Q0e_thermo_dependant_ 2 COURBEPOLYNOMIALE\n debut_coef= 0.02 fin_coef\n");
  auto c2 = d.Loi();
  EXPECT_EQ(c2->Q0s_fonction_temperature(), d.courbes.Trouve("q0s"));
  ASSERT_NE(c2->Q0e_fonction_temperature(), nullptr);
  EXPECT_EQ(c2->Q0e_fonction_temperature()->NomCourbe(), "_");
  EXPECT_EQ(c2->Q0s_a_la_temperature(10.), 160.);
  EXPECT_EQ(c2->Q0e_a_la_temperature(10.), 0.02);
  // the copy shares the named curve and has its own inline one
  std::unique_ptr<Loi_comp_abstraite> copie(c2->Nouvelle_loi_identique());
  auto* c = dynamic_cast<IsoHyper3DOrgeas1*>(copie.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Q0s_fonction_temperature(), c2->Q0s_fonction_temperature());
  EXPECT_NE(c->Q0e_fonction_temperature(), c2->Q0e_fonction_temperature());
  c2.reset();
  EXPECT_EQ(c->Q0e_a_la_temperature(10.), 0.02);
}

// The copy keeps the ten phase coefficients; the moduli.
TEST(IsoHyper3DOrgeas1, CopieEtModules)
{
  auto loi = LoiOrgeas1(" 160000 150 17000 220 17000 0.002 0.004 0.01 avec_phase\n"
                        " nQs= 0.1 gammaQs= 0.2 nQe= 0.3 gammaQe= 0.4 nMu1= 0.5 gammaMu1= 0.6 nMu2= 0.7"
                        " gammaMu2= 0.8 nMu3= 0.9 gammaMu3= 0.25\n");
  std::unique_ptr<Loi_comp_abstraite> copie(loi->Nouvelle_loi_identique());
  auto* c = dynamic_cast<IsoHyper3DOrgeas1*>(copie.get());
  ASSERT_NE(c, nullptr);
  for (int i = 0; i < 5; ++i)
  {
    EXPECT_EQ(c->N_phase(i), loi->N_phase(i));
    EXPECT_EQ(c->Gamma_phase(i), loi->Gamma_phase(i));
  }
  EXPECT_EQ(loi->N_phase(2), 0.5);
  EXPECT_EQ(loi->Gamma_phase(2), 0.6);
  EXPECT_TRUE(c->Avec_phase());
  EXPECT_EQ(Orgeas1_var_phase(*c, 0.01, 0.4).Ecos3phi2, Orgeas1_var_phase(*loi, 0.01, 0.4).Ecos3phi2);
  // only the Q0s pair: the other coefficients do not depend on the phase
  auto q = LoiOrgeas1(" 160000 150 17000 220 17000 0.002 0.004 0.01 avec_phase\n nQs= 0.2 gammaQs= 0.5\n");
  EXPECT_EQ(q->N_phase(1), 1.);
  EXPECT_EQ(q->Gamma_phase(4), 0.);
  // the moduli: the law's bulk modulus K/3 in both
  auto g = LoiOrgeas1(orgeas1_gabarit);
  Orgeas1DefVide def;
  for (Enum_dure t : {TEMPS_0, TEMPS_t, TEMPS_tdt})
  {
    EXPECT_DOUBLE_EQ(g->Module_compressibilite_equivalent(t, def, nullptr), 160000. / 3.);
    const double Kb = 160000. / 3., G = 17220.;
    EXPECT_DOUBLE_EQ(g->Module_young_equivalent(t, def, nullptr), 9. * Kb * G / (3. * Kb + G));
  }
  EXPECT_EQ(g->HsurH0(nullptr), ConstMath::tresgrand);
}

// ------------------------------------------------------------------ reading

// The reading errors, each with its message.
TEST(IsoHyper3DOrgeas1, ErreursDeLecture)
{
  const std::string tete = " 160000 150 17000 220 17000 0.002 0.004 0.01";
  struct Cas
  {
    std::string bloc;
    const char* message;
  };
  const Cas cas[] = {
      {" 160000 150x Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004 0.01\n",
       "Q0s_thermo_dependant_ et on a lue: 150x"},
      {" 160000 150 17000 220 17000 0.002 0.004 Q0e_thermo_dependantX Q0e_thermo_dependant_\n",
       " Q0e_thermo_dependant_ et on a lue: Q0e_thermo_dependantX"},
      {" 160000 150 17000 220 17000 0. 0.004 0.01\n", "alpha1= 0 et alpha3 = 0.004 , ces deux parametres"},
      {" 160000 150 17000 220 17000 0.002 -1 0.01\n", "doivent etre strictement positifs pour eviter des / par 0"},
      {" 160000 150 1e-11 220 17000 0.002 0.004 0.01\n", "fonctionner avec un mu1 quasi-nul"},
      {" 160000 150 17000 220 -5 0.002 0.004 0.01\n", "fonctionner avec un mu3 quasi-nul"},
      {" 160000 0 17000 220 17000 0.002 0.004 0.01\n", "Q0s negatif ou nul"},
      {tete + " avec_phase\n nQe= 0.2 gammaQe= 0.5 nQs= 0.2 gammaQs= 0.5\n",
       "pour Q0sig_rev, on attendait les mots cles  nQs= et gammaQs= et on a lue: nQe= gammaQe="},
      {tete + " avec_phase\n nMu1= 0.2 gammaMu2= 0.5\n", "pour mu1_rev"},
      {" 160000 Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004 0.01\n T0r= 308\n",
       " cas_Q0s_thermo_dependant_ et on a lue: T0r="},
      {" 160000 Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004 0.01\n cas_Q0s_thermo_dependant_ 3\n",
       "seules les cas 1 et 2 sont possible et on a lue: 3"},
      {" 160000 Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004 0.01\n cas_Q0s_thermo_dependant_ 1 T0r= 1"
       " G= 1\n",
       "on attendait le mot cle  Gr= et on a lue: G="},
      {tete.substr(0, tete.size() - 5) + " Q0e_thermo_dependant_\n cas_Q0e_thermo_dependant_ 1 T0rQe= 1 h1= 1\n",
       " Qe_T0rQe= et on a lue: h1="},
      // a setting of the family left on a record the reading leaves
      {tete + " avec_phase sortie_post_ 1\n nQs= 0.2 gammaQs= 0.5\n", "sortie_post_"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    DonneesOrgeas1 d(c.bloc);
    const std::string dit = d.Erreur();
    EXPECT_NE(dit.find(c.message), std::string::npos) << dit;
  }
}

// The family settings on the last record read; an incomplete law.
TEST(IsoHyper3DOrgeas1, ParametresDeLaFamille)
{
  auto a = LoiOrgeas1(std::string(" 160000 150 17000 220 17000 0.002 0.004 0.01 avec_regularisation_ 1.e-12") +
                      " sortie_post_ 1\n");
  EXPECT_EQ(a->Sortie_post(), 1);
  auto b = LoiOrgeas1(" 160000 150 17000 220 17000 0.002 0.004 0.01 avec_phase\n nQs= 0.2 gammaQs= 0.5"
                      " sortie_post_ 1\n");
  EXPECT_EQ(b->Sortie_post(), 1);
  auto c = LoiOrgeas1(" 160000 Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004 0.01\n"
                      " cas_Q0s_thermo_dependant_ 2 COURBEPOLYNOMIALE\n debut_coef= 150. fin_coef sortie_post_ 1\n");
  EXPECT_EQ(c->Sortie_post(), 1);
  EXPECT_EQ(c->Q0s_a_la_temperature(3.), 150.);
  Orgeas1Essai vide;
  const std::string manque = kvtest::CaptureCout([&] { EXPECT_EQ(vide.TestComplet(), 0); });
  EXPECT_NE(manque.find("Les parametres ne sont pas defini pour  la loi ISOHYPER3DORGEAS1"), std::string::npos);
  kvtest::CaptureCout([&] { EXPECT_EQ(a->TestComplet(), 1); });
  // the printing names alpha2 "alpha3" and gives the phase pairs
  const std::string vu = kvtest::CaptureCout([&] { b->Affiche(); });
  EXPECT_NE(vu.find("loi de comportement 3D hyperelastique isotrope Orgeas 1 : ISOHYPER3DORGEAS1 parametres :"),
            std::string::npos)
      << vu;
  EXPECT_NE(vu.find(" ; alpha1 = 0.002 ; alpha3 = 0.004 ; Q0e = 0.01"), std::string::npos) << vu;
  EXPECT_NE(vu.find("\n nQs= 0.2 gammaQs= 0.5\n nQe= 1 gammaQe= 0"), std::string::npos) << vu;
  const std::string vc = kvtest::CaptureCout([&] { c->Affiche(); });
  EXPECT_NE(vc.find(" Q0s thermo dependant, cas= 2 courbe Q0s=f(T): _"), std::string::npos) << vc;
}

// A material after an Orgeas 1 block in the help template's layout is read, whatever the
// last record of the block: the template as written (both answers), then its heading with a
// phase record, an inline curve, the common tail.
TEST(IsoHyper3DOrgeas1, MateriauSuivantLu)
{
  ParaGlob para(3);
  std::string gabarits[2];
  int i = 0;
  for (const char* reponse : {"o\n", "n\n"})
  {
    RepertoireTemporaire rep;
    Orgeas1Essai loi;
    const GabaritConsole g = Execute_gabarit(reponse, [&](UtilLecture& lec) { loi.Info_commande_LoisDeComp(lec); });
    EXPECT_EQ(g.sorties, 0);
    gabarits[i++] = g.fichier;
  }
  EXPECT_NE(gabarits[0].find(orgeas1_gabarit), std::string::npos);
  EXPECT_NE(gabarits[1].find("#    sortie_post_  1 "), std::string::npos);
  const std::string tete = gabarits[0].substr(0, gabarits[0].find(orgeas1_gabarit));
  const std::string blocs[] = {
      gabarits[0],
      gabarits[1],
      tete + orgeas1_phase,
      tete + "  160000  Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004  0.01\n"
             "  cas_Q0s_thermo_dependant_ 2 COURBEPOLYNOMIALE\n debut_coef= 150. fin_coef\n",
      tete + orgeas1_gabarit + " type_de_deformation DEFORMATION_LOGARITHMIQUE\n",
  };
  for (const std::string& bloc : blocs)
  {
    SCOPED_TRACE(bloc);
    FichierCourbes f("choix_materiaux\nE_tout caoutchouc\nE_bas acier\nmateriaux\ncaoutchouc ISOHYPER3DORGEAS1\n" +
                     bloc + "\nacier ISOELAS\n  210000. 0.3\nmasse_volumique\n");
    std::map<std::string, int> noms{{"cube", 1}};
    LesReferences refs;
    refs.MiseAJourMap(noms);
    refs.Ajout_reference(new ReferenceNE("E_tout", 1, 2));
    refs.Ajout_reference(new ReferenceNE("E_bas", 1, 2));
    LesCourbes1D courbes;
    LesFonctions_nD fonctions(&courbes);
    LesLoisDeComp lois;
    kvtest::CaptureCout([&] { lois.LecturelesLoisDeComp(*f.lecteur, refs, courbes, fonctions); });
    ASSERT_EQ(lois.TabLoi().Taille(), 2);
    EXPECT_EQ(lois.PtLoi_abstraite("caoutchouc")->Id_comport(), ISOHYPER3DORGEAS1);
    EXPECT_EQ(lois.PtLoi_abstraite("acier")->Id_comport(), ISOELAS);
  }
}

// ------------------------------------------------------------------ restart

// The full record of each case of Q0s and Q0e, with and without phase, read back and
// written again is the same, and gives the same potential.
TEST(IsoHyper3DOrgeas1, Reprise)
{
  const std::string cas[] = {
      orgeas1_gabarit,
      orgeas1_phase,
      " 160000 Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004 Q0e_thermo_dependant_ avec_phase\n"
      " nQs= 1.1 gammaQs= 1.  nQe= 1.1 gammaQe= 1.  nMu2= 1.1 gammaMu2= 1.  nMu3= 1.1 gammaMu3= 1.\n"
      " cas_Q0s_thermo_dependant_  1  T0r= 308  Gr= 7.5   Qrmax=  570    ar= 9 \n"
      " cas_Q0e_thermo_dependant_  1  T0rQe= 308 Qe_T0rQe= 0.01 h1= 1.2 limite_inf_bIIb_ 4.e-9\n",
      " 160000.123456789 Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004 Q0e_thermo_dependant_\n"
      " cas_Q0s_thermo_dependant_ 2 q0s\n cas_Q0e_thermo_dependant_ 2 COURBEPOLYNOMIALE\n"
      " debut_coef= 0.02 1.e-5 fin_coef avec_regularisation_ 1.e-12 sortie_post_ 1\n",
  };
  for (const std::string& bloc : cas)
  {
    SCOPED_TRACE(bloc);
    DonneesOrgeas1 d(bloc);
    auto loi = d.Loi();
    std::ostringstream e1;
    loi->Ecriture_base_info_loi(e1, 1);
    Orgeas1Essai relue;
    std::istringstream in(e1.str());
    LesReferences refs;
    kvtest::CaptureCout([&] { relue.Lecture_base_info_loi(in, 1, refs, d.courbes, d.fonctions); });
    EXPECT_FALSE(in.fail());
    std::ostringstream e2;
    relue.Ecriture_base_info_loi(e2, 1);
    EXPECT_EQ(e2.str(), e1.str());
    EXPECT_EQ(relue.ThermoDependante(), loi->ThermoDependante());
    loi->Temperature(320.);
    relue.Temperature(320.);
    EXPECT_EQ(Orgeas1_var_phase(relue, 0.012, 0.3, 1.1).Ecos3phi2, Orgeas1_var_phase(*loi, 0.012, 0.3, 1.1).Ecos3phi2);
    EXPECT_EQ(Orgeas1_var_phase(relue, 0.012, 0.3, 1.1).E, Orgeas1_var_phase(*loi, 0.012, 0.3, 1.1).E);
    EXPECT_EQ(relue.Q0e_a_la_temperature(320.), loi->Q0e_a_la_temperature(320.));
  }
  // a wrong curve marker stops
  std::istringstream faux("  module_dilatation 1 cas_Q0s_thermo_dependant 2 Q0s: _ COURBEPOLYNOMIALE");
  Orgeas1Essai l;
  LesReferences refs;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions(&courbes);
  KV_EXPECT_STOP(l.Lecture_base_info_loi(faux, 1, refs, courbes, fonctions),
                 "on attendait Q0s(T) et on a lue Q0s:");
  std::istringstream cas5("  module_dilatation 1 cas_Q0s_thermo_dependant 5 ");
  KV_EXPECT_STOP(l.Lecture_base_info_loi(cas5, 1, refs, courbes, fonctions),
                 "\n erreur cas_Q0s_thermo_dependant= 5 cas non pris en compte !!!!");
}

// ------------------------------------------------------------------ numeric guards

// A Q0s of zero from its curve, and V <= 0, throw the law's non-convergence exception with a
// message naming the law.
TEST(IsoHyper3DOrgeas1, GardesNumeriques)
{
  DonneesOrgeas1 d(" 160000 Q0s_thermo_dependant_ 17000 220 17000 0.002 0.004 0.01\n"
                   " cas_Q0s_thermo_dependant_ 2 nul\n");
  auto loi = d.Loi();
  loi->Temperature(100.);
  EXPECT_GT(Orgeas1_var(*loi, 0.01).EQ, 0.);
  loi->Temperature(150.);
  KV_EXPECT_EXCEPTION(Orgeas1_var(*loi, 0.01), ErrNonConvergence_loiDeComportement, "loi ISOHYPER3DORGEAS1");
  KV_EXPECT_EXCEPTION(Orgeas1_w(*loi, 0.01, 0.), ErrNonConvergence_loiDeComportement,
                      "le parametre Q0s devrait etre strictement positif");
  auto g = LoiOrgeas1(orgeas1_gabarit);
  KV_EXPECT_EXCEPTION(Orgeas1_var(*g, 0.01, 0.), ErrNonConvergence_loiDeComportement,
                      "le rapport de volume V devrait etre strictement positif");
  KV_EXPECT_EXCEPTION(Orgeas1_var(*g, 0.01, -0.5), ErrNonConvergence_loiDeComportement, "il vaut -0.5");
}

