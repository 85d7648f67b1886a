// Zhai calculation: parameters of the command file, restart block written and read back
// (a value glued to its label too) and the contact search distance it gives the first step
// after a restart, critical step of Zhai's table, template, factory, the
// step on one mass.

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "SousTypesVides.h"
#include "algorithms/explicit/AlgoriDynaExpli_zhai.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"

namespace
{
class ZhaiOuvert : public AlgoriDynaExpli_zhai
{
 public:
  using AlgoriDynaExpli_zhai::AlgoriDynaExpli_zhai;
  using AlgoriDynaExpli_zhai::apres_reprise;
  using AlgoriDynaExpli_zhai::Coefficients_du_pas;
  using AlgoriDynaExpli_zhai::Distance_de_recherche;
  using AlgoriDynaExpli_zhai::deja_lue_entete_parametre;
  using AlgoriDynaExpli_zhai::delta_X;
  using AlgoriDynaExpli_zhai::delta_X_max_repris;
  using AlgoriDynaExpli_zhai::newmark_X_gamma_tdt;
  using AlgoriDynaExpli_zhai::pa;
  using AlgoriDynaExpli_zhai::pas_de_temps;
  using AlgoriDynaExpli_zhai::zhai_V_gamma_t;
  using AlgoriDynaExpli_zhai::zhai_X_gamma_t;
  using AlgoriDynaExpli_zhai::zhai_X_gamma_tmoinsdt;
};

class Zhai : public ::testing::Test
{
 protected:
  Calcul c;
  std::unique_ptr<ZhaiOuvert> algo;
  std::string sortie;
  void Prepare(const std::string& texte, const std::string& controle = "")
  {
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    c.Prepare("< cube.kor\ndynamique_explicite_zhai\n" + texte + "\ncontrole\n" + controle +
              "\nresultats\nfin_du_fichier\n");
    kvtest::CaptureCout([&] { c.mails->LectureLesMaillages(); });
  }
  void Construit(const std::string& texte, const std::string& controle = "")
  {
    Prepare(texte, controle);
    sortie = kvtest::CaptureCout([&] {
      algo = std::make_unique<ZhaiOuvert>(true, kSansSousType, kSansFlag, *c.lec);
      algo->pa.Lecture_paraAlgoControle(*c.lec);
    });
  }
};

TEST_F(Zhai, ParametresLusEtDefauts)
{
  Construit("");
  EXPECT_DOUBLE_EQ(algo->Phi_minus(), 0.5);
  EXPECT_DOUBLE_EQ(algo->Grand_phi(), 0.5);
  EXPECT_DOUBLE_EQ(algo->Gamma(), 0.5);
  EXPECT_EQ(algo->Beta(), 1. / 12.);
  EXPECT_EQ(algo->deja_lue_entete_parametre, 1);
  Construit("PARA_TYPE_DE_CALCUL\n phi_minus= 0.6 grand_phi= 0.55 gamma= 0.52 beta= 0.3");
  EXPECT_DOUBLE_EQ(algo->Phi_minus(), 0.6);
  EXPECT_DOUBLE_EQ(algo->Grand_phi(), 0.55);
  EXPECT_DOUBLE_EQ(algo->Gamma(), 0.52);
  EXPECT_DOUBLE_EQ(algo->Beta(), 0.3);
  EXPECT_NE(c.lec->ligne_filtree.find("resultats"), std::string::npos);
  // the four are mandatory, in their order
  const std::pair<const char*, const char*> fautes[] = {
      {"PARA_TYPE_DE_CALCUL\n mode_debug_= 0", "\n on attendait le mot : phi_minus= , au lieu de mode_debug_="},
      {"PARA_TYPE_DE_CALCUL\n phi_minus= 0.5 gamma= 0.5 grand_phi= 0.5 beta= 0.1",
       "\n on attendait le mot : grand_phi= , au lieu de gamma="},
  };
  for (const auto& f : fautes)
  {
    Prepare(f.first);
    const kvtest::ResultatArret r =
        kvtest::ExecuteJusquArret([&] { ZhaiOuvert a(true, kSansSousType, kSansFlag, *c.lec); });
    EXPECT_TRUE(r.arrete) << f.first;
    EXPECT_NE(r.sortie.find(f.second), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("AlgoriDynaExpli_zhai::lecture_Parametres( ... "), std::string::npos);
  }
}

TEST_F(Zhai, BlocDeRepriseRelu)
{
  Construit("PARA_TYPE_DE_CALCUL\n phi_minus= 0.6 grand_phi= 0.55 gamma= 0.52 beta= 0.3");
  std::ostringstream sort;
  algo->Ecrit_Base_info_Parametre(sort, 1);
  EXPECT_EQ(sort.str(), "phi_minus= 0.6 grand_phi= 0.55 gamma= 0.52 beta= 0.3");
  // a step's record: the distance of the next contact search, the largest change of the
  // positions over the step
  algo->delta_X.Change_taille(3);
  algo->delta_X(2) = -2.5e-5;
  std::ostringstream pas;
  pas.precision(17);
  algo->Ecrit_Base_info_Parametre(pas, 2);
  EXPECT_EQ(pas.str(), " delta_X_max= 2.5000000000000001e-05 ");
  {
    std::istringstream ent(pas.str() + " -----FIN");
    algo->Lecture_Base_info_Parametre(ent, 2, true);
    EXPECT_EQ(algo->delta_X_max_repris, 2.5e-5);
    std::string suite;
    ent >> suite;
    EXPECT_EQ(suite, "-----FIN");
  }
  // an older record, or one of another sub-algorithm: no distance, the label left to read
  for (const bool disponible : {true, false})
  {
    std::istringstream ent(disponible ? " -----FIN" : pas.str());
    algo->Lecture_Base_info_Parametre(ent, 2, disponible);
    EXPECT_LT(algo->delta_X_max_repris, 0.) << disponible;
    std::string suite;
    ent >> suite;
    EXPECT_EQ(suite, disponible ? "-----FIN" : "delta_X_max=") << disponible;
  }
  // the record written, and one whose values are glued to their labels
  for (const std::string& texte : {sort.str(), std::string("phi_minus= 0.6 grand_phi=0.55 gamma=0.52 beta=0.3")})
  {
    Construit("");
    std::istringstream ent(texte);
    algo->Lecture_Base_info_Parametre(ent, 1, true);
    EXPECT_DOUBLE_EQ(algo->Phi_minus(), 0.6) << texte;
    EXPECT_DOUBLE_EQ(algo->Grand_phi(), 0.55) << texte;
    EXPECT_DOUBLE_EQ(algo->Gamma(), 0.52) << texte;
    EXPECT_DOUBLE_EQ(algo->Beta(), 0.3) << texte;
  }
  // another type's record: the defaults
  std::istringstream vide;
  algo->Lecture_Base_info_Parametre(vide, 1, false);
  EXPECT_DOUBLE_EQ(algo->Phi_minus(), 0.5);
  EXPECT_EQ(algo->Beta(), 1. / 12.);
  std::istringstream mauvais("phi_minus= 0.6 grand= 0.55 gamma= 0.52 beta= 0.3");
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { algo->Lecture_Base_info_Parametre(mauvais, 1, true); });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("\n on attendait le mot : grand_phi , au lieu de grand="), std::string::npos) << r.sortie;
}

// The distance of the contact search read from a record serves the first step after the
// restart alone, whether that step is validated or not (a pass given up under combiner keeps
// apres_reprise): the next steps look over their own change of positions.
TEST_F(Zhai, DistanceDeRechercheDuRecordAuPremierPasSeulement)
{
  struct Cas
  {
    const char* nom;
    bool apres_reprise;
    double repris;
    double premier;
  };
  const double pas_precedent = 1.e-3, lu = 2.5e-5;
  const Cas cas[] = {
      {"reprise avec distance lue", true, lu, lu},
      {"reprise d'un enregistrement sans distance", true, -1., pas_precedent},
      {"sans reprise", false, lu, pas_precedent},
  };
  Construit("");
  algo->delta_X.Change_taille(3);
  algo->delta_X(1) = 0.5e-3;
  algo->delta_X(2) = -pas_precedent;
  algo->delta_X(3) = 0.;
  for (const Cas& k : cas)
  {
    algo->apres_reprise = k.apres_reprise;
    algo->delta_X_max_repris = k.repris;
    EXPECT_EQ(algo->Distance_de_recherche(), k.premier) << k.nom;
    // the step not validated: apres_reprise is left as it was
    EXPECT_EQ(algo->apres_reprise, k.apres_reprise) << k.nom;
    EXPECT_EQ(algo->Distance_de_recherche(), pas_precedent) << k.nom;
  }
}

TEST_F(Zhai, PasCritiqueDuTableau)
{
  struct Cas
  {
    double phi_minus, grand_phi, rapport;  // critical step over L
    bool avertissement;
  };
  const Cas cas[] = {
      {0.5, 0.5, 1., false},
      {0.6, 0.5, 0.4767312946227962, false},
      {0.4, 0.5, 0.8451542547285166, false},
      {0.6, 0.7, 0.5 * std::sqrt(2. / 0.8), false},
      {0.2, 0.5, 0.5 * std::sqrt(2. / 0.8), false},
      {0., 0.5, 1., true},
      {0.5, 0.4, 1., true},
      {0.3, 0.2, 1., true},
  };
  for (const Cas& k : cas)
  {
    std::ostringstream bloc;
    bloc << "PARA_TYPE_DE_CALCUL\n phi_minus= " << k.phi_minus << " grand_phi= " << k.grand_phi
         << " gamma= 0.5 beta= 0.1";
    Construit(bloc.str());
    double pas = 0.;
    const std::string texte = kvtest::CaptureCout([&] { pas = algo->Pas_critique(2.e-7); });
    EXPECT_NEAR(pas / 2.e-7, k.rapport, 1e-15) << bloc.str();
    EXPECT_EQ(texte.find("le pas critique\n de temps de peut pas") != std::string::npos, k.avertissement)
        << bloc.str();
  }
}

TEST_F(Zhai, PasEtCoefficients)
{
  Construit("PARA_TYPE_DE_CALCUL\n phi_minus= 0.6 grand_phi= 0.5 gamma= 0.5 beta= 0.25", "DELTAt 1.e-6");
  const double crit = algo->Pas_critique(2.e-7);
  kvtest::CaptureCout([&] { algo->Regle_pas_critique(crit, 1, 2.e-7); });
  EXPECT_DOUBLE_EQ(algo->pas_de_temps, crit);
  const double dt2 = crit * crit;
  EXPECT_DOUBLE_EQ(algo->zhai_X_gamma_t, dt2);
  EXPECT_DOUBLE_EQ(algo->zhai_X_gamma_tmoinsdt, 0.5 * dt2);
  EXPECT_DOUBLE_EQ(algo->zhai_V_gamma_t, 1.6 * crit);
  EXPECT_DOUBLE_EQ(algo->newmark_X_gamma_tdt, 0.25 * dt2);
}

TEST_F(Zhai, FabriqueEtCopie)
{
  Prepare("PARA_TYPE_DE_CALCUL\n phi_minus= 0.6 grand_phi= 0.5 gamma= 0.5 beta= 0.25");
  std::unique_ptr<Algori> a;
  kvtest::CaptureCout(
      [&] { a.reset(Algori::New_Agori(dynamique_explicite_zhai, true, kSansSousType, kSansFlag, *c.lec)); });
  ASSERT_NE(dynamic_cast<AlgoriDynaExpli_zhai*>(a.get()), nullptr);
  std::unique_ptr<Algori> copie(a->New_idem(a.get()));
  EXPECT_DOUBLE_EQ(static_cast<AlgoriDynaExpli_zhai*>(copie.get())->Phi_minus(), 0.6);
  // a copy from another type stops, naming it
  Prepare("");
  std::unique_ptr<Algori> dfc;
  kvtest::CaptureCout([&] { dfc.reset(Algori::New_Agori(dynamique_explicite, true, kSansSousType, kSansFlag, *c.lec)); });
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { delete a->New_idem(dfc.get()); });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("\n *** erreur lors de la creation par copie d'un algo DYNA_EXP_ZHAI "
                          " l'algo passe en parametre est en fait : dynamique_explicite arret !! "),
            std::string::npos)
      << r.sortie;
}
// One mass of unit pulsation: largest |x| over the first and the last thousand steps of a run
// of n steps (infinite when it overflows), and the mean period by the upward zero crossings.
struct Oscillation
{
  double debut = 0., fin = 0., periode = 0.;
};

Oscillation Oscille(const AlgoriDynaExpli_zhai& algo, double dt, int n)
{
  Oscillation o;
  double x = 1., v = 0., a = -1., a_prec = 0.;
  double premier = -1., dernier = -1.;
  int montees = 0;
  for (int i = 1; i <= n; ++i)
  {
    double x_dt = 0., v_dt = 0.;
    algo.Avance(x, v, a, a_prec, x_dt, v_dt);
    if (x < 0. && x_dt >= 0.)
    {
      const double t = (i - 1 + x / (x - x_dt)) * dt;
      if (premier < 0.)
        premier = t;
      else
        ++montees;
      dernier = t;
    }
    a_prec = a;
    x = x_dt;
    v = v_dt;
    a = -x;
    if (!std::isfinite(x))
    {
      o.fin = HUGE_VAL;  // ran away
      break;
    }
    if (i <= 1000)
      o.debut = std::max(o.debut, std::abs(x));
    if (i > n - 1000)
      o.fin = std::max(o.fin, std::abs(x));
  }
  if (montees > 0)
    o.periode = (dernier - premier) / montees;
  return o;
}

// Spectral radius of one step on a mass of unit pulsation, state (x, v, a of t - dt), the
// acceleration of t being -x.
double RayonSpectral(const AlgoriDynaExpli_zhai& algo)
{
  double m[3][3];
  for (int j = 0; j < 3; ++j)
  {
    const double e[3] = {j == 0 ? 1. : 0., j == 1 ? 1. : 0., j == 2 ? 1. : 0.};
    algo.Avance(e[0], e[1], -e[0], e[2], m[0][j], m[1][j]);
    m[2][j] = -e[0];
  }
  // lambda^3 + c2 lambda^2 + c1 lambda + c0
  const double c2 = -(m[0][0] + m[1][1] + m[2][2]);
  const double c1 = m[0][0] * m[1][1] - m[0][1] * m[1][0] + m[0][0] * m[2][2] - m[0][2] * m[2][0] +
                    m[1][1] * m[2][2] - m[1][2] * m[2][1];
  const double c0 = -(m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                      m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]));
  std::complex<double> z[3] = {{0.4, 0.9}, {-0.65, 0.72}, {0.1, -0.8}};
  for (int it = 0; it < 500; ++it)
    for (int i = 0; i < 3; ++i)
    {
      const std::complex<double> p = ((z[i] + c2) * z[i] + c1) * z[i] + c0;
      z[i] -= p / ((z[i] - z[(i + 1) % 3]) * (z[i] - z[(i + 2) % 3]));
    }
  return std::max({std::abs(z[0]), std::abs(z[1]), std::abs(z[2])});
}

TEST_F(Zhai, UneMasseStableSousLePasCritique)
{
  struct Cas
  {
    double phi_minus, grand_phi;
  };
  const Cas cas[] = {{0.5, 0.5}, {0.6, 0.5}, {0.7, 0.6}, {0.6, 0.8}};
  const double pi = std::acos(-1.);
  for (const Cas& k : cas)
  {
    std::ostringstream bloc;
    bloc << "PARA_TYPE_DE_CALCUL\n phi_minus= " << k.phi_minus << " grand_phi= " << k.grand_phi
         << " gamma= 0.5 beta= 0.083333333333333333";
    Construit(bloc.str());
    // unit pulsation: the central-difference bound is 2
    const double crit = algo->Pas_critique(2.);
    for (const double f : {0.1, 0.5, 0.9, 0.99})
    {
      algo->pas_de_temps = f * crit;
      algo->Coefficients_du_pas();
      EXPECT_LE(RayonSpectral(*algo), 1. + 1e-12) << bloc.str() << " f=" << f;
      const Oscillation o = Oscille(*algo, f * crit, 40000);
      EXPECT_LE(o.fin, 1.01 * o.debut) << bloc.str() << " f=" << f;
      if (f == 0.1)  // a few tens of steps a period
      {
        EXPECT_NEAR(o.periode / (2. * pi), 1., 0.01) << bloc.str();
      }
    }
    // just above the bound the mass runs away
    algo->pas_de_temps = 1.02 * crit;
    algo->Coefficients_du_pas();
    EXPECT_GT(RayonSpectral(*algo), 1. + 1e-4) << bloc.str();
    const Oscillation o = Oscille(*algo, 1.02 * crit, 40000);
    EXPECT_GT(o.fin, 10. * o.debut) << bloc.str();
  }
}
}  // namespace

// A part of a combined calculation taking the increments over looks for new contacts, at its
// first step, over the change of positions of the step before of the part it takes over from
// (another Zhai part), or over none (another scheme: its own change is of steps long past),
// whatever its own last step left; its next steps over their own change.
TEST_F(Zhai, DistanceDeRechercheDeLaPartieReprise)
{
  const double propre = 1.e-3, autre = 4.e-5;
  Construit("");
  ZhaiOuvert source(*algo);
  auto remplit = [](ZhaiOuvert& a, double d) {
    a.delta_X.Change_taille(2);
    a.delta_X(1) = -d;
    a.delta_X(2) = 0.5 * d;
  };
  struct Cas
  {
    const char* nom;
    std::function<void()> reprise;
    double premier;
  };
  const Cas cas[] = {
      {"apres une autre partie zhai", [&] { remplit(source, autre); algo->Reprend_pas_precedent(source); }, autre},
      {"apres une partie zhai sans pas", [&] { source.delta_X.Change_taille(0); algo->Reprend_pas_precedent(source); },
       0.},
      {"apres un autre schema", [&] { algo->Prend_la_suite_d_un_autre_calcul(); }, 0.},
  };
  for (const Cas& k : cas)
  {
    remplit(*algo, propre);
    algo->apres_reprise = false;
    k.reprise();
    EXPECT_EQ(algo->Distance_de_recherche(), k.premier) << k.nom;
    EXPECT_EQ(algo->Distance_de_recherche(), propre) << k.nom;
  }
}
