// The 1D Mooney-Rivlin law of bars: the stress against its closed form and against the
// uniaxial row of the 3D law, the value at a stretch of 2 and the slope at rest, the
// tangent against central differences (coefficients constant or curves of the
// temperature), reading with the unset mark (a neo-Hookean bar is complete), restart,
// the numeric guard and the stops.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "DeformationVide.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "LoiWEssai.h"
#include "PointHyperEssai.h"
#include "PointMetriqueEssaiN.h"
#include "RepertoireTemporaire.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/hyper_potentials/MooneyRivlin1D.h"
#include "laws/hyper_potentials/MooneyRivlin3D.h"
#include "nodes/LesReferences.h"
#include "points/EnergieMeca.h"

using Point1 = kvtest::PointMetriqueEssaiN<1>;

namespace {

// The law with the temperature of the point being computed settable.
class LoiMR1D : public MooneyRivlin1D
{
 public:
  using MooneyRivlin1D::MooneyRivlin1D;
  void Temperature(double T)
  {
    temperature_tdt = T;
    temperature = &temperature_tdt;
  }
};

// Curves of the temperature: "c10T" 0.1 + 0.001 T, "c01T" 0.02 - 0.0001 T.
const char* const COURBES_MR1D =
    "les_courbes_1D\n"
    "c10T COURBEPOLYNOMIALE\n debut_coef= 0.1 0.001 fin_coef\n"
    "c01T COURBEPOLYNOMIALE\n debut_coef= 0.02 -0.0001 fin_coef\n";

// A command file with the curves, then the block of the law, then another record.
struct DonneesMR1D
{
  explicit DonneesMR1D(const std::string& bloc, const std::string& mot_cle = "MOONEY_RIVLIN_1D")
      : f(std::string(COURBES_MR1D) + "materiaux\nbarre " + mot_cle + "\n" + bloc + "suite\n")
  {
    kvtest::CaptureCout([&] { courbes.Lecture(*f.lecteur); });
    while (f.lecteur->ligne_filtree.find(mot_cle) == std::string::npos)
      f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  void Lit(Loi_comp_abstraite& loi)
  {
    kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  bool SurSuite() const { return f.lecteur->ligne_filtree.find("suite") != std::string::npos; }
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  LesReferences refs;
};

void Sigma(MooneyRivlin1D& loi, Point1& p, TenseurHH& sig)
{
  EnergieMeca energ, energ_t;
  double K = -1., G = -1.;
  loi.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB, p.delta_epsBB,
                     p.gijBB, p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, sig, energ, energ_t, K, G, p.ex_expli);
}

void DSigma(MooneyRivlin1D& loi, Point1& p)
{
  EnergieMeca energ, energ_t;
  double K = -1., G = -1.;
  loi.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH, p.d_giH,
                          p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH, p.jacobien_0,
                          p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, energ, energ_t, K, G, p.ex);
}

// A bar of initial length G stretched by l.
std::unique_ptr<Point1> Barre(double l, double G = 1.2)
{
  return std::make_unique<Point1>(Point1::Mat{{{G}}}, Point1::Mat{{{l * G}}});
}

// The mixed (Cauchy) stress sigma_1^1 = g_11 sigma^11.
double Mixte(const Point1& p, const TenseurHH& sig) { return p.gijBB(1, 1) * sig(1, 1); }

// The uniaxial row of the 3D closed forms for W1 = C10, W2 = C01, F = diag(l, l^-1/2, l^-1/2).
double Sigma11_3D(double l, double W1, double W2) { return 4. / 3. * (l * l - 1. / l) * (W1 + W2 / l); }
double Sigma22_3D(double l, double W1, double W2) { return -Sigma11_3D(l, W1, W2) / 2.; }

std::string Bloc(double C10, double C01)
{
  std::ostringstream s;
  s.precision(17);
  s << " C01= " << C01 << " C10= " << C10 << "\n";
  return s.str();
}

}  // namespace

// The stress at several stretches, in tension and compression, for Mooney-Rivlin,
// neo-Hookean (C01 = 0) and C10 = 0 bars: the closed form 2 (l^2 - 1/l)(C10 + C01/l),
// equal to sigma11 - sigma22 of the 3D uniaxial row, in both computations; at l = 2 the
// value 7 C10 + 3.5 C01.
TEST(MooneyRivlin1D, ContrainteUniaxiale)
{
  const double coefs[][2] = {{0.145, 0.0167}, {1.92505, 0.}, {0., 0.3}};
  for (const auto& c : coefs)
  {
    const double C10 = c[0], C01 = c[1];
    DonneesMR1D d(Bloc(C10, C01));
    MooneyRivlin1D loi;
    d.Lit(loi);
    ASSERT_EQ(loi.TestComplet(), 1) << C10 << " " << C01;
    for (double l : {2., 1.2, 1., 0.8, 0.5, 3.7})
    {
      SCOPED_TRACE("C10= " + std::to_string(C10) + " C01= " + std::to_string(C01) + " l= " + std::to_string(l));
      auto p = Barre(l);
      Tenseur1HH sig;
      Sigma(loi, *p, sig);
      DSigma(loi, *p);
      const double attendu = 2. * (l * l - 1. / l) * (C10 + C01 / l);
      const double tol = 1e-13 * std::max(1., std::fabs(attendu));
      EXPECT_NEAR(Mixte(*p, sig), attendu, tol);
      EXPECT_NEAR(Mixte(*p, p->sigHH), attendu, tol);
      EXPECT_NEAR(Mixte(*p, sig), Sigma11_3D(l, C10, C01) - Sigma22_3D(l, C10, C01), tol);
    }
    auto p = Barre(2.);
    Tenseur1HH sig;
    Sigma(loi, *p, sig);
    EXPECT_NEAR(Mixte(*p, sig), 7. * C10 + 3.5 * C01, 1e-13);
  }
}

// The bar's stress is sigma11 - sigma22 of the 3D laws of the same potential
// C10 (J1 - 3) + C01 (J2 - 3) under the uniaxial gradient diag(l, l^-1/2, l^-1/2): the
// framework's assembly (volumetric type 1: no pressure at J = 1) and MOONEY_RIVLIN_3D
// (whatever its volumetric type, which adds a pressure only).
TEST(MooneyRivlin1D, EgalALaLoi3DEnTractionUniaxiale)
{
  const double coefs[][2] = {{0.145, 0.0167}, {1.92505, 0.}, {0., 0.3}};
  for (const auto& c : coefs)
  {
    DonneesMR1D d(Bloc(c[0], c[1]));
    MooneyRivlin1D loi;
    d.Lit(loi);
    LoiWEssai essai3D;
    essai3D.c1 = c[0];
    essai3D.c2 = c[1];
    for (const char* volumique : {"", " type_potvol_ 2", " type_potvol_ 4"})
    {
      DonneesMR1D d3(Bloc(c[0], c[1]).substr(0, Bloc(c[0], c[1]).size() - 1) + " K= 100" + volumique + "\n",
                     "MOONEY_RIVLIN_3D");
      MooneyRivlin3D mr3D;
      d3.Lit(mr3D);
      ASSERT_EQ(mr3D.TestComplet(), 1) << volumique;
      for (Loi_comp_abstraite* loi3D : {static_cast<Loi_comp_abstraite*>(&essai3D),
                                        static_cast<Loi_comp_abstraite*>(&mr3D)})
        for (double l : {2., 1.2, 0.8, 3.})
        {
          auto p = Barre(l);
          Tenseur1HH sig;
          Sigma(loi, *p, sig);
          PointHyper q(I3h, GradientH(uniaxial, l));
          Tenseur3HH sig3;
          SigmaH(*loi3D, q, sig3);
          const Mat3 s = q.Cartesien(sig3);
          EXPECT_NEAR(Mixte(*p, sig), s[0][0] - s[1][1], 1e-12 * std::max(1., std::fabs(s[0][0])))
              << c[0] << " " << c[1] << " l= " << l << (loi3D == &mr3D ? " MOONEY_RIVLIN_3D" : "") << volumique;
          EXPECT_NEAR(s[1][1], s[2][2], 1e-12);
        }
    }
  }
}

// At rest the stress is 0 and its slope against the mixed strain is 6 (C10 + C01), the
// equivalent Young's modulus.
TEST(MooneyRivlin1D, PenteAuRepos)
{
  const double C10 = 0.145, C01 = 0.0167;
  DonneesMR1D d(Bloc(C10, C01));
  MooneyRivlin1D loi;
  d.Lit(loi);
  // G = g = 1: the degree of freedom is the current length, deps/dg = 1 and sigma^11 = sigma_1^1
  Point1 p({{{1.}}}, {{{1.}}});
  DSigma(loi, p);
  EXPECT_NEAR(p.sigHH(1, 1), 0., 1e-15);
  EXPECT_NEAR((*p.d_sigHH(1))(1, 1), 6. * (C10 + C01), 1e-13);
  kvtest::DeformationVide def;
  EXPECT_DOUBLE_EQ(loi.Module_young_equivalent(TEMPS_tdt, def, nullptr), 6. * (C10 + C01));
}

// d_sigHH against central differences of the stress on the current length, at finite
// stretch, with constant coefficients and with both coefficients curves of the
// temperature.
TEST(MooneyRivlin1D, TangenteDifferencesFinies)
{
  const double h = 1e-6;
  for (const char* bloc : {" C01= 0.0167 C10= 0.145\n", " C01= C01_thermo_dependant_ c01T\n C10= C10_thermo_dependant_ c10T\n"})
  {
    DonneesMR1D d(bloc);
    LoiMR1D loi;
    d.Lit(loi);
    loi.Temperature(40.);
    for (double l : {0.6, 0.9, 1., 1.3, 2., 3.})
    {
      const double G = 1.2, g = l * G;
      Point1 p({{{G}}}, {{{g}}});
      DSigma(loi, p);
      Point1 plus({{{G}}}, {{{g + h}}}), moins({{{G}}}, {{{g - h}}});
      Tenseur1HH sp, sm;
      Sigma(loi, plus, sp);
      Sigma(loi, moins, sm);
      const double df = (sp(1, 1) - sm(1, 1)) / (2 * h);
      EXPECT_NEAR((*p.d_sigHH(1))(1, 1), df, 1e-7 * std::max(1., std::fabs(df))) << bloc << " l= " << l;
    }
  }
}

// Coefficients of the temperature: taken from their curves at the point's temperature;
// without a temperature the computation stops.
TEST(MooneyRivlin1D, CoefficientsDeLaTemperature)
{
  DonneesMR1D d(" C01= C01_thermo_dependant_ c01T\n C10= C10_thermo_dependant_ c10T\n");
  LoiMR1D loi;
  d.Lit(loi);
  EXPECT_TRUE(loi.ThermoDependante());
  EXPECT_EQ(loi.TestComplet(), 1);
  auto p = Barre(2.);
  Tenseur1HH sig;
  KV_EXPECT_STOP(Sigma(loi, *p, sig), "la temperature du point n'est pas definie pour la loi MOONEY_RIVLIN_1D");
  for (double T : {0., 50., 120.})
  {
    loi.Temperature(T);
    Sigma(loi, *p, sig);
    const double C10 = 0.1 + 0.001 * T, C01 = 0.02 - 0.0001 * T;
    EXPECT_NEAR(Mixte(*p, sig), 7. * C10 + 3.5 * C01, 1e-13) << T;
    EXPECT_DOUBLE_EQ(loi.Val_C10(), C10);
    EXPECT_DOUBLE_EQ(loi.Val_C01(), C01);
  }
}

// The layouts of the block: both values on one record, curves ending their record, a
// value after a curve on the same record, an inline curve last; each leaves the next
// record current. Zero is a value (a neo-Hookean bar is complete); a coefficient not
// given is reported.
TEST(MooneyRivlin1D, LectureDuBloc)
{
  struct Cas
  {
    const char* bloc;
    double C10, C01;           // values, when not curves
    bool courbe10, courbe01;   // given by a curve
  };
  const Cas cas[] = {
      {" C01= 0.0167    C10= 0.145 \n", 0.145, 0.0167, false, false},
      {" C01= 0. C10= 1.92505\n", 1.92505, 0., false, false},
      {" C01= 0.3 C10= 0\n", 0., 0.3, false, false},
      {" C01= C01_thermo_dependant_ c01T\n C10= 0.145\n", 0.145, 0., false, true},
      {" C01= C01_thermo_dependant_ c01T C10= 0.145\n", 0.145, 0., false, true},
      {" C01= 2.   C10= C10_thermo_dependant_ c10T\n", 0., 2., true, false},
      {" C01= 2. C10= C10_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 0.1 0.001 fin_coef\n", 0., 2., true,
       false},
      {" C01= C01_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 0.02 fin_coef\n C10= 0.145\n"
       " type_de_deformation DEFORMATION_LOGARITHMIQUE\n",
       0.145, 0., false, true},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    DonneesMR1D d(c.bloc);
    MooneyRivlin1D loi;
    d.Lit(loi);
    EXPECT_TRUE(d.SurSuite()) << d.f.lecteur->ligne_filtree;
    EXPECT_EQ(loi.TestComplet(), 1);
    EXPECT_EQ(loi.Courbe_C10() != nullptr, c.courbe10);
    EXPECT_EQ(loi.Courbe_C01() != nullptr, c.courbe01);
    EXPECT_EQ(loi.ThermoDependante(), c.courbe10 || c.courbe01);
    if (!c.courbe10)
    {
      EXPECT_EQ(loi.Val_C10(), c.C10);
    }
    if (!c.courbe01)
    {
      EXPECT_EQ(loi.Val_C01(), c.C01);
    }
  }
  // a fresh law: neither coefficient given
  MooneyRivlin1D neuve;
  int verdict = -1;
  const std::string sortie = kvtest::CaptureCout([&] { verdict = neuve.TestComplet(); });
  EXPECT_EQ(verdict, 0);
  EXPECT_NE(sortie.find(" \n le coefficient C01 n'est pas defini pour la loi MOONEY_RIVLIN_1D\n"), std::string::npos)
      << sortie;
  EXPECT_NE(sortie.find(" \n le coefficient C10 n'est pas defini pour la loi MOONEY_RIVLIN_1D\n"), std::string::npos);
  EXPECT_EQ(neuve.Val_C01(), MooneyRivlin1D::Non_defini());
  EXPECT_EQ(neuve.Id_categorie(), CAT_MECANIQUE);
  EXPECT_EQ(neuve.Dimension_loi(), 1);
  EXPECT_EQ(neuve.New_et_Initialise(), nullptr);
  // the printed form
  DonneesMR1D d(" C01= 0.0167 C10= C10_thermo_dependant_ c10T\n");
  MooneyRivlin1D loi;
  d.Lit(loi);
  const std::string aff = kvtest::CaptureCout([&] { loi.Affiche(); });
  EXPECT_EQ(aff.rfind(" \n loi de comportement hyper elastique 1D de type mooney rivlin \n C01= 0.0167 C10 thermo "
                      "dependant  courbe C10=f(T): c10T ",
                      0),
            0u)
      << aff;
}

// Refused blocks, each with its message.
TEST(MooneyRivlin1D, LectureRefusee)
{
  struct Cas
  {
    const char* bloc;
    const char* message;
  };
  const Cas cas[] = {
      {" C10= 0.145 C01= 0.0167\n",
       "\n erreur en lecture du parametre C01, on attendait la chaine C01= et on a lu: C10=\n "
       "MooneyRivlin1D::LectureDonneesParticulieres  (UtilLecture * entreePrinc) \n"},
      {" C01= 0.0167 C01_thermo_dependant_ c01T\n C10= 1.\n",
       "\n erreur en lecture de la thermodependance de C01, on aurait du lire le mot cle C01_thermo_dependant_ suivi "
       "du nom d'une courbe de charge ou de la courbe elle meme "},
      {" C01= 0.0167 C11= 0.145\n",
       "\n erreur en lecture du parametre C10, on attendait la chaine C10= et on a lu: C11=\n"},
      {" C01= 0.0167 C10= 0.145 C10_thermo_dependant_ c10T\n",
       "\n erreur en lecture de la thermodependance de C10, on aurait du lire le mot cle C10_thermo_dependant_"},
      {" C01= abc C10= 0.145\n", "\n erreur en lecture de la valeur du coefficient C01"},
      // a keyword left on the last record of the block would be lost
      {" C01= 0.0167 C10= 0.145 permet_affichage_ 3\n",
       "\n erreur en lecture: le mot cle permet_affichage_ reste non lu sur la ligne"},
      {" C01= 0.0167 C10= C10_thermo_dependant_ c10T type_de_deformation DEFORMATION_LOGARITHMIQUE\n",
       "le mot cle type_de_deformation reste non lu"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    DonneesMR1D d(c.bloc);
    MooneyRivlin1D loi;
    KV_EXPECT_EXCEPTION(loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions),
                        UtilLecture::ErrNouvelleDonnee, c.message);
  }
}

// Restart: values at 17 digits, unset, registry and inline curves read back to the same
// record; a copy shares registry curves and clones inline ones; a wrong label stops.
TEST(MooneyRivlin1D, Reprise)
{
  const char* blocs[] = {
      " C01= 0.0167123456789123 C10= 0.145987654321987\n",
      " C01= 0 C10= 1.92505\n",
      " C01= C01_thermo_dependant_ c01T\n C10= C10_thermo_dependant_ COURBEPOLYNOMIALE\n"
      " debut_coef= 0.1 0.001 fin_coef\n type_de_deformation DEFORMATION_LOGARITHMIQUE\n",
  };
  for (const char* bloc : blocs)
  {
    SCOPED_TRACE(bloc);
    DonneesMR1D d(bloc);
    MooneyRivlin1D loi;
    d.Lit(loi);
    std::ostringstream sort;
    loi.Ecriture_base_info_loi(sort, 1);
    const std::string ecrit = sort.str();
    EXPECT_EQ(ecrit.rfind("\n  C01= ", 0), 0u) << ecrit;
    MooneyRivlin1D relue;
    std::istringstream ent(ecrit);
    kvtest::CaptureCout([&] { relue.Lecture_base_info_loi(ent, 1, d.refs, d.courbes, d.fonctions); });
    std::ostringstream sort2;
    relue.Ecriture_base_info_loi(sort2, 1);
    EXPECT_EQ(sort2.str(), ecrit);
    EXPECT_EQ(relue.Val_C10(), loi.Val_C10());
    EXPECT_EQ(relue.Val_C01(), loi.Val_C01());
    EXPECT_EQ(relue.ThermoDependante(), loi.ThermoDependante());
    EXPECT_EQ(relue.Type_de_deformation(), loi.Type_de_deformation());
    // the unset mark too
    MooneyRivlin1D neuve, neuve_relue;
    std::ostringstream s3;
    neuve.Ecriture_base_info_loi(s3, 1);
    std::istringstream e3(s3.str());
    neuve_relue.Lecture_base_info_loi(e3, 1, d.refs, d.courbes, d.fonctions);
    EXPECT_EQ(neuve_relue.Val_C01(), MooneyRivlin1D::Non_defini());
    // copies
    std::unique_ptr<Loi_comp_abstraite> copie(loi.Nouvelle_loi_identique());
    const MooneyRivlin1D& c = static_cast<const MooneyRivlin1D&>(*copie);
    EXPECT_EQ(c.Val_C10(), loi.Val_C10());
    if (loi.Courbe_C01() != nullptr)
    {
      EXPECT_EQ(c.Courbe_C01(), loi.Courbe_C01());
    }
    if (loi.Courbe_C10() != nullptr)
    {
      EXPECT_NE(c.Courbe_C10(), loi.Courbe_C10());
      EXPECT_EQ(const_cast<Courbe1D*>(c.Courbe_C10())->Valeur(10.), const_cast<Courbe1D*>(loi.Courbe_C10())->Valeur(10.));
    }
    std::ostringstream s4;
    loi.Ecriture_base_info_loi(s4, 2);
    EXPECT_EQ(s4.str().find("C01="), std::string::npos);
  }
  DonneesMR1D d(" C01= 1. C10= 2.\n");
  MooneyRivlin1D loi;
  std::istringstream faux("\n  C10= 0 1.  C01= 0 2. ");
  KV_EXPECT_STOP(loi.Lecture_base_info_loi(faux, 1, d.refs, d.courbes, d.fonctions),
                 "\n erreur en lecture du parametres C01 de la loi de mooney rivlin 1D on devait lire C01= avant le "
                 "premier parametre  et on a lue: C10= \n MooneyRivlin1D::Lecture_base_info_loi(...\n");
  std::istringstream faux2("\n  C01= 0 1.  C11= 0 2. ");
  KV_EXPECT_STOP(loi.Lecture_base_info_loi(faux2, 1, d.refs, d.courbes, d.fonctions),
                 "\n erreur en lecture du parametres C10 de la loi de mooney rivlin 1D on devait lire C10= avant le "
                 "second parametre  et on a lue: C11= ");
}

// A strain with 1 - 2 eps not positive (possible with another strain measure), or not
// finite, stops the point with the law's non-convergence exception; the stops of both
// computations and of HsurH0.
TEST(MooneyRivlin1D, GardesEtArrets)
{
  DonneesMR1D d(" C01= 0.0167 C10= 0.145\n");
  MooneyRivlin1D loi;
  d.Lit(loi);
  for (double eps : {0.51, 0.8, std::nan("")})
  {
    auto p = Barre(1.);
    p->epsBB.Coor(1, 1) = eps * p->gijBB(1, 1);
    Tenseur1HH sig;
    KV_EXPECT_EXCEPTION(Sigma(loi, *p, sig), ErrNonConvergence_loiDeComportement,
                        "n'est pas strictement positif et fini pour la loi MOONEY_RIVLIN_1D\n "
                        "MooneyRivlin1D::Calcul_SigmaHH\n");
    KV_EXPECT_EXCEPTION(DSigma(loi, *p), ErrNonConvergence_loiDeComportement, "MooneyRivlin1D::Calcul_DsigmaHH_tdt");
  }
  auto p = Barre(1.5);
  p->d_gijBB.Change_taille(2);
  Tenseur1HH sig;
  KV_EXPECT_STOP(Sigma(loi, *p, sig), "\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n"
                                      " MooneyRivlin1D::Calcul_SigmaHH\n");
  KV_EXPECT_STOP(DSigma(loi, *p), "\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
                                  " MooneyRivlin1D::Calcul_SDsigmaHH_tdt\n");
  KV_EXPECT_STOP(loi.HsurH0(nullptr), "\n MooneyRivlin1D::HsurH0(.. , methode non implante pour l'instant ");
}

// The template: the standard example, then on another answer the temperature examples;
// the example line reads back as a block of the law.
TEST(MooneyRivlin1D, ModeleDeCommande)
{
  RepertoireTemporaire rep;
  std::unique_ptr<UtilLecture> lecteur = LecteurArguments({"KVpp", "-n", "modele"});
  kvtest::CaptureCout([&] { lecteur->OuvrirFichier(); });
  ASSERT_NE(lecteur->Commande_pointInfo(), nullptr);
  MooneyRivlin1D loi;
  {
    kvtest::CinScript reponses("n\n");
    kvtest::CaptureCout([&] { loi.Info_commande_LoisDeComp(*lecteur); });
  }
  lecteur->fermeture_pointInfo();
  const std::string texte = RepertoireTemporaire::Lire("modele.info");
  const std::string exemple = "\n   C01= 0.0167    C10= 0.145 ";
  const std::size_t debut = texte.find(exemple);
  ASSERT_NE(debut, std::string::npos) << texte;
  EXPECT_NE(texte.find("\n#  C01= 2.   C10= C10_thermo_dependant_ courbe4 "), std::string::npos) << texte;
  DonneesMR1D d(exemple.substr(1) + "\n");
  MooneyRivlin1D lue;
  d.Lit(lue);
  EXPECT_EQ(lue.Val_C01(), 0.0167);
  EXPECT_EQ(lue.Val_C10(), 0.145);
}
