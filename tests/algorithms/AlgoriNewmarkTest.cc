// Newmark calculation: parameters of the command file (with the refusal of beta <= 0),
// restart block, creation by the factory, coefficients of the scheme and damping terms, the
// test of a step far longer than the periods of its unknowns.

#include <cmath>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "Resolin/MatDiag.h"
#include "SousTypesVides.h"
#include "algorithms/dynamic/AlgoriNewmark.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"

namespace
{
// Opens the members the tests look at.
class NewmarkOuvert : public AlgoriNewmark
{
 public:
  using AlgoriNewmark::AlgoriNewmark;
  using AlgoriNewmark::a0;
  using AlgoriNewmark::a1;
  using AlgoriNewmark::a2;
  using AlgoriNewmark::a3;
  using AlgoriNewmark::a4;
  using AlgoriNewmark::a5;
  using AlgoriNewmark::a6;
  using AlgoriNewmark::a7;
  using AlgoriNewmark::a_K;
  using AlgoriNewmark::a_M;
  using AlgoriNewmark::avec_pilote_masse_scaling;
  using AlgoriNewmark::betaDeltat2;
  using AlgoriNewmark::cL_a_chaque_iteration;
  using AlgoriNewmark::deltat;
  using AlgoriNewmark::et_pilotage_diag;
  using AlgoriNewmark::et_pilotage_force;
  using AlgoriNewmark::F_amort;
  using AlgoriNewmark::F_K;
  using AlgoriNewmark::Inertie_negligeable;
  using AlgoriNewmark::mato;
  using AlgoriNewmark::tab_mato;
  using AlgoriNewmark::ou_pilotage_force;
  using AlgoriNewmark::mat_masse;
  using AlgoriNewmark::P_acc_t;
  using AlgoriNewmark::P_ext_t;
  using AlgoriNewmark::P_int_t;
  using AlgoriNewmark::pa;
  using AlgoriNewmark::ratio_cible;
  using AlgoriNewmark::ratio_cible_diag;
  using AlgoriNewmark::stabilite_inconditionnelle;
};

// Google Test builds a new fixture object for each test, so no test sees the reader or algorithm
// of another. Within one test Construit can be called several times; each call prepares the
// command file again and replaces algo and sortie.
class Newmark : public ::testing::Test
{
 protected:
  // Declared before algo, hence destroyed after it: the meshes and the reader handed to the
  // algorithm outlive it.
  Calcul c;
  std::unique_ptr<NewmarkOuvert> algo;
  // Output captured during the last Construit, covering both the constructor and the reading of
  // the control parameters. ParametresDuSchema searches it for the HHT warning.
  std::string sortie;
  // The command file: the type record, then texte, then the control section.
  void Prepare(const std::string& texte, const std::string& controle = "")
  {
    // The mesh file is written first because the command file pulls it in with "< cube.kor", and
    // the mesh reading below needs it.
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    c.Prepare("< cube.kor\ndynamique_implicite\n" + texte + "\ncontrole\n" + controle +
              "\nresultats\nfin_du_fichier\n");
    // The meshes stand at the head of the command file and share its reader, so they have to be
    // read before an algorithm is built from c.lec. The captured text is dropped; the capture only
    // keeps the test output quiet.
    kvtest::CaptureCout([&] { c.mails->LectureLesMaillages(); });
  }
  void Construit(const std::string& texte, const std::string& controle = "")
  {
    Prepare(texte, controle);
    // Order matters here: the constructor consumes the optional parameter block, then the control
    // parameters are read from the same reader. The old algo stays alive until the new one is
    // complete, since the assignment releases it last.
    sortie = kvtest::CaptureCout([&] {
      algo = std::make_unique<NewmarkOuvert>(true, kSansSousType, kSansFlag, *c.lec);
      algo->pa.Lecture_paraAlgoControle(*c.lec);
    });
  }
  // For blocks that must stop the run. The object is local to the lambda, so algo is left alone,
  // and the control section is not read because the stop is expected in the constructor.
  kvtest::ResultatArret ConstruitJusquArret(const std::string& texte)
  {
    Prepare(texte);
    return kvtest::ExecuteJusquArret([&] { NewmarkOuvert a(true, kSansSousType, kSansFlag, *c.lec); });
  }
};

// ------------------------------------------------------------------ command file

TEST_F(Newmark, SansSectionLesDefauts)
{
  // No PARA_TYPE_DE_CALCUL block at all: the constructor must fall back on the average
  // acceleration scheme, beta 1/4 and gamma 1/2, which is unconditionally stable.
  Construit("");
  EXPECT_DOUBLE_EQ(algo->beta_newmark(), 0.25);
  EXPECT_DOUBLE_EQ(algo->gamma_newmark(), 0.5);
  EXPECT_DOUBLE_EQ(algo->hht(), 0.);
  EXPECT_TRUE(algo->stabilite_inconditionnelle);
  EXPECT_EQ(algo->cL_a_chaque_iteration, 0);
  EXPECT_FALSE(algo->avec_pilote_masse_scaling);
}

TEST_F(Newmark, ParametresDuSchema)
{
  struct Cas
  {
    const char* bloc;
    double beta, gamma, alpha;
    bool stable, avertissement;
  };
  // With hht= the pair is derived from alpha: beta = (1 - alpha)^2 / 4 and gamma = 1/2 - alpha.
  // For -0.1 this gives 1.21 / 4 = 0.3025 and 0.6; for 0.05 it gives 0.9025 / 4 = 0.225625 and
  // 0.45. For pairs given directly, the expected flags agree with 2 beta >= gamma: 0.2 < 0.5 in
  // the second row, 0.6 >= 0.55 in the third.
  const Cas cas[] = {
      {"beta_et_gamma= 0.25 0.5", 0.25, 0.5, 0., true, false},
      {"beta_et_gamma= 0.1 0.5", 0.1, 0.5, 0., false, false},
      {"beta_et_gamma= 0.3 0.55", 0.3, 0.55, 0., true, false},
      {"hht= -0.1", 0.3025, 0.6, -0.1, true, false},
      {"hht= 0.05", 0.225625, 0.45, 0.05, true, true},
  };
  for (const Cas& k : cas)
  {
    Construit(std::string("PARA_TYPE_DE_CALCUL\n ") + k.bloc);
    EXPECT_NEAR(algo->beta_newmark(), k.beta, 1e-15) << k.bloc;
    EXPECT_NEAR(algo->gamma_newmark(), k.gamma, 1e-15) << k.bloc;
    EXPECT_DOUBLE_EQ(algo->hht(), k.alpha) << k.bloc;
    EXPECT_EQ(algo->stabilite_inconditionnelle, k.stable) << k.bloc;
    // Compares presence with expectation, so a warning printed for an alpha inside the interval
    // fails the test just as a missing one does.
    EXPECT_EQ(sortie.find("*** attention le parametre de la methode HHT est en dehors de l'interval [-1/3,0]") !=
                  std::string::npos,
              k.avertissement)
        << k.bloc;
    // the record after the block is the control section
    EXPECT_NE(c.lec->ligne_filtree.find("resultats"), std::string::npos) << k.bloc;
  }
}

TEST_F(Newmark, BlocDePilotageDeMasseEtCL)
{
  Construit("PARA_TYPE_DE_CALCUL\n beta_et_gamma= 0.25 0.5\n avec_pilote_masse_scaling_\n"
            " et_pilotage_masse_scaling_par_maxRatioForce_inertieSurStatique_ 0.2\n"
            " et_pilotage_masse_scaling_par_maxRatioDiag_masseSurRaideur_ 3.\n fin_pilote_masse_scaling_\n"
            " cL_a_chaque_iteration_ 1");
  // The two targets are given different values, 0.2 and 3, so that storing one ratio in the place
  // of the other would show.
  EXPECT_TRUE(algo->avec_pilote_masse_scaling);
  EXPECT_TRUE(algo->et_pilotage_force);
  EXPECT_TRUE(algo->et_pilotage_diag);
  EXPECT_DOUBLE_EQ(algo->ratio_cible, 0.2);
  EXPECT_DOUBLE_EQ(algo->ratio_cible_diag, 3.);
  EXPECT_EQ(algo->cL_a_chaque_iteration, 1);
}

TEST_F(Newmark, ValeursRefusees)
{
  struct Cas
  {
    const char* bloc;
    const char* message;
  };
  // The check on beta also covers a derived value: hht= 1. gives (1 - 1)^2 / 4 = 0, and the
  // message reports that 0. The row with gamma 0.45 has a positive beta so that it gets as far as
  // the check on gamma. That refusal concerns a pair given directly: ParametresDuSchema accepts
  // hht= 0.05, whose derived gamma is also 0.45.
  const Cas cas[] = {
      {"beta_et_gamma= 0. 0.5", "\n erreur sur le parametre beta de l'algorithme de newmark "
                                "\n beta doit etre strictement positif, on a lu: 0"},
      {"beta_et_gamma= -0.1 0.6", "\n beta doit etre strictement positif, on a lu: -0.1"},
      {"hht= 1.", "\n beta doit etre strictement positif, on a lu: 0"},
      {"beta_et_gamma= 0.3 0.45", "\n gamma doit etre superieur a 0.5 quelque soit la stabilite requise "},
      {"beta= 0.25 0.5", "\n on attendait le mot : beta_et_gamma= , au lieu de beta="},
      {"beta_et_gamma= 0.25 0.5 hht", "\n on attendait le mot : hht= , au lieu de beta_et_gamma="},
  };
  for (const Cas& k : cas)
  {
    const kvtest::ResultatArret r = ConstruitJusquArret(std::string("PARA_TYPE_DE_CALCUL\n ") + k.bloc);
    EXPECT_TRUE(r.arrete) << k.bloc;
    EXPECT_NE(r.sortie.find(k.message), std::string::npos) << k.bloc << "\n" << r.sortie;
    // The method name in the output ties the stop to the reading of the parameters, not to some
    // other failure on the way.
    EXPECT_NE(r.sortie.find("AlgoriNewmark::lecture_Parametres"), std::string::npos) << k.bloc;
  }
}

TEST_F(Newmark, BlocDePilotageIncoherentOuInconnu)
{
  // Blocks and messages are paired by index. The first two ask for the same ratio with both "et"
  // and "ou", in either order, and the message names the word met first. The third has an unknown
  // word; the fourth reaches the global word controle before the piloting block is closed.
  const char* blocs[] = {
      " ou_pilotage_masse_scaling_par_maxRatioDiag_masseSurRaideur_ 1.\n"
      " et_pilotage_masse_scaling_par_maxRatioDiag_masseSurRaideur_ 1.",
      " et_pilotage_masse_scaling_par_maxRatioForce_inertieSurStatique_ 1."
      " ou_pilotage_masse_scaling_par_maxRatioForce_inertieSurStatique_ 1.",
      " truc 1.",
      " et_pilotage_masse_scaling_par_maxRatioForce_inertieSurStatique_ 1.\ncontrole",
  };
  const char* messages[] = {"\n erreur en lecture on a auparavant: ou_pilotage_masse_scaling_par_maxRatioDiag_",
                            "\n erreur en lecture on a auparavant: et_pilotage_masse_scaling_par_maxRatioForce_",
                            "\n erreur en lecture d'un parametre, le mot cle est inconnu  on a lu : truc",
                            " fin_pilote_masse_scaling_ et par contre la ligne courante contient un mot cle global"};
  // The bound is written out, so a case added to both arrays is not run until it is raised.
  for (int i = 0; i < 4; ++i)
  {
    Prepare(std::string("PARA_TYPE_DE_CALCUL\n beta_et_gamma= 0.25 0.5\n avec_pilote_masse_scaling_\n") + blocs[i] +
            "\n fin_pilote_masse_scaling_");
    std::string texte;
    // Errors inside the piloting block are thrown as ErrNouvelleDonnee, whereas the refused scheme
    // parameters of ValeursRefusees stop the run; hence Leve here, which hands the message back in
    // texte.
    EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>(
        [&] { NewmarkOuvert a(true, kSansSousType, kSansFlag, *c.lec); }, &texte))
        << blocs[i];
    EXPECT_NE(texte.find(messages[i]), std::string::npos) << blocs[i] << "\n" << texte;
  }
}

// ------------------------------------------------------------------ restart block, factory

TEST_F(Newmark, BlocDeRepriseRelu)
{
  Construit("PARA_TYPE_DE_CALCUL\n hht= -0.1\n cL_a_chaque_iteration_ 1");
  std::ostringstream sort;
  algo->Ecrit_Base_info_Parametre(sort, 1);
  // The block stores the derived beta and gamma beside alpha. Its word cL_a_chaque_iteration has
  // no final underscore, unlike the one of the command file, so the two formats are not
  // interchangeable.
  EXPECT_EQ(sort.str(), " beta_et_gamma= 0.3025 0.6  hht= -0.1  cL_a_chaque_iteration 1 ");
  // case 2: the distance of the last step, from which the contact search of the next step
  // starts (0 before any step)
  std::ostringstream pas;
  algo->Ecrit_Base_info_Parametre(pas, 2);
  EXPECT_EQ(pas.str(), " delta_X_max= 0 ");
  {
    // read back, then the block of an older record: nothing read, the closing label left
    std::istringstream lu(pas.str() + " -----FIN_parametre");
    algo->Lecture_Base_info_Parametre(lu, 2, true);
    std::string mot;
    lu >> mot;
    EXPECT_EQ(mot, "-----FIN_parametre");
    std::istringstream ancien(" -----FIN_parametre");
    // The reader has to recognise that delta_X_max= is absent and leave the label in the stream
    // for whoever reads next.
    algo->Lecture_Base_info_Parametre(ancien, 2, true);
    ancien >> mot;
    EXPECT_EQ(mot, "-----FIN_parametre");
  }

  // A new algorithm holding the defaults, so that 0.3025, 0.6 and -0.1 can only come from the
  // block read back.
  Construit("");
  std::istringstream ent(sort.str());
  algo->Lecture_Base_info_Parametre(ent, 1, true);
  EXPECT_DOUBLE_EQ(algo->beta_newmark(), 0.3025);
  EXPECT_DOUBLE_EQ(algo->gamma_newmark(), 0.6);
  EXPECT_DOUBLE_EQ(algo->hht(), -0.1);
  EXPECT_EQ(algo->cL_a_chaque_iteration, 1);
  // a block of another type: the defaults
  std::istringstream vide;
  // With the last argument false the empty stream is not used, and the values just read must be
  // replaced by the defaults rather than kept.
  algo->Lecture_Base_info_Parametre(vide, 1, false);
  EXPECT_DOUBLE_EQ(algo->beta_newmark(), 0.25);
  EXPECT_DOUBLE_EQ(algo->gamma_newmark(), 0.5);
  EXPECT_DOUBLE_EQ(algo->hht(), 0.);
  EXPECT_EQ(algo->cL_a_chaque_iteration, 0);
  // wrong words and a null beta stop the run
  const std::pair<std::string, const char*> fautes[] = {
      {" beta_gamma= 0.25 0.5  hht= 0  cL_a_chaque_iteration 0 ",
       "\n on attendait le mot : beta_et_gamma= , au lieu de beta_gamma="},
      {" beta_et_gamma= 0.25 0.5  hht= 0  cL_a_chaque_iteration= 0 ",
       "\n erreur en lecture du parametre cL_a_chaque_iteration\n on attendait le mot : cL_a_chaque_iteration , "
       "au lieu de cL_a_chaque_iteration="},
      {" beta_et_gamma= 0 0.5  hht= 0  cL_a_chaque_iteration 0 ", "\n beta doit etre strictement positif"},
  };
  for (const auto& f : fautes)
  {
    std::istringstream mauvais(f.first);
    const kvtest::ResultatArret r =
        kvtest::ExecuteJusquArret([&] { algo->Lecture_Base_info_Parametre(mauvais, 1, true); });
    EXPECT_TRUE(r.arrete) << f.first;
    EXPECT_NE(r.sortie.find(f.second), std::string::npos) << r.sortie;
  }
}

TEST_F(Newmark, FabriqueEtCopie)
{
  // Prepare alone, because the factory builds the algorithm itself. The parameters differ from the
  // defaults, so a copy that merely took the defaults would be caught.
  Prepare("PARA_TYPE_DE_CALCUL\n beta_et_gamma= 0.1 0.5\n cL_a_chaque_iteration_ 1");
  std::unique_ptr<Algori> a;
  kvtest::CaptureCout(
      [&] { a.reset(Algori::New_Agori(dynamique_implicite, true, kSansSousType, kSansFlag, *c.lec)); });
  // ASSERT and not EXPECT: the static_cast calls at the end rely on this type.
  ASSERT_NE(dynamic_cast<AlgoriNewmark*>(a.get()), nullptr);
  std::unique_ptr<Algori> copie(a->New_idem(a.get()));
  std::ostringstream s1, s2;
  a->Ecrit_Base_info_Parametre(s1, 1);
  copie->Ecrit_Base_info_Parametre(s2, 1);
  EXPECT_EQ(s1.str(), s2.str());
  // The stability flag does not appear in the written block, so equal texts say nothing about it
  // and it is checked apart.
  EXPECT_FALSE(static_cast<AlgoriNewmark*>(copie.get())->Stabilite_inconditionnelle());
  EXPECT_FALSE(static_cast<AlgoriNewmark*>(a.get())->Stabilite_inconditionnelle());
}

// ------------------------------------------------------------------ coefficients

TEST_F(Newmark, CoefficientsDuPasInitial)
{
  Construit("", "DELTAt 0.1");
  kvtest::CaptureCout([&] { algo->Gestion_pas_de_temps(c.mails.get(), 1); });
  EXPECT_DOUBLE_EQ(algo->deltat, 0.1);
  // With beta 0.25, gamma 0.5 and dt 0.1: a0 = 1 / (beta dt^2) = 1 / 0.0025 = 400, a1 = gamma /
  // (beta dt) = 0.5 / 0.025 = 20, a6 = 1 / (beta dt) = 40 and a5 = gamma dt = 0.05.
  EXPECT_NEAR(algo->a0, 400., 1e-10);
  EXPECT_NEAR(algo->a1, 20., 1e-12);
  EXPECT_DOUBLE_EQ(algo->a2, 1.);
  EXPECT_NEAR(algo->a3, 0.0025, 1e-15);
  EXPECT_NEAR(algo->a4, 0.05, 1e-15);
  EXPECT_NEAR(algo->a5, 0.05, 1e-15);
  EXPECT_NEAR(algo->a6, 40., 1e-12);
  EXPECT_DOUBLE_EQ(algo->a7, 1.);
  EXPECT_NEAR(algo->betaDeltat2, 0.0025, 1e-15);
  // Without damping or HHT both factors are neutral.
  EXPECT_DOUBLE_EQ(algo->F_amort, 1.);
  EXPECT_DOUBLE_EQ(algo->F_K, 1.);

  // a new step (the control parameters' step changed): a2 and a7 are kept
  kvtest::CaptureCout([&] {
    // This changes only the step held by the control parameters; deltat and the coefficients
    // follow when Gestion_pas_de_temps is called. Halving the step multiplies a0 by four: 1 /
    // (0.25 x 0.0025) = 1600.
    algo->pa.Modif_Deltat(0.05);
    algo->Gestion_pas_de_temps(c.mails.get(), 2);
  });
  EXPECT_DOUBLE_EQ(algo->deltat, 0.05);
  EXPECT_NEAR(algo->a0, 1600., 1e-9);
  EXPECT_NEAR(algo->a5, 0.025, 1e-15);
}

TEST_F(Newmark, TermesDAmortissementDeRayleigh)
{
  Construit("", "DELTAt 0.1\npara_dedies_dynamique\n AMORTISSEMENT_VISCOSITE_ARTIFICIELLE 1\n"
                " VISCOSITE_ARTIFICIELLE 0.01\n COEFFICIENT_DE_RAYLEIGH_POUR_LA_MASSE 0.5\n"
                " COEFFICIENT_DE_RAYLEIGH_POUR_LA_RAIDEUR 2.");
  // Stops here if the damping option was not read, since the values below would then mean nothing;
  // the captured reading output is shown to help find out why.
  ASSERT_NE(algo->pa.Amort_visco_artificielle(), 0) << sortie;
  kvtest::CaptureCout([&] { algo->Gestion_pas_de_temps(c.mails.get(), 1); });
  // The viscosity multiplies both Rayleigh coefficients: 0.01 x 0.5 = 0.005 for the mass and 0.01
  // x 2 = 0.02 for the stiffness. The factors are then 1 + 0.5 x 0.005 x 0.1 = 1.00025 and 1 + 0.5
  // x 0.02 x 40 = 1.4.
  EXPECT_NEAR(algo->a_M, 0.005, 1e-15);
  EXPECT_NEAR(algo->F_amort, 1.00025, 1e-14);  // 1 + gamma a_M dt
  EXPECT_NEAR(algo->a_K, 0.02, 1e-15);
  EXPECT_NEAR(algo->F_K, 1. + 0.5 * 0.02 * 40., 1e-13);  // gamma a_K a6 + 1
}

// ------------------------------------------------------------------ quasi-static steps

// mat_masse holds a0 F M, mato the elements' tangent: a step spans more than ten periods of
// an unknown (omega dt > 20 pi) when k > beta (20 pi)^2 a0 F m, and is quasi-static when it
// does so for every unknown.
TEST_F(Newmark, PasQuasiStatique)
{
  Construit("PARA_TYPE_DE_CALCUL\n beta_et_gamma= 0.3025 0.6");
  // About 1194. The time step drops out because the mass matrix already carries a0 = 1 / (beta
  // dt^2), so the test needs no DELTAt.
  const double seuil = 0.3025 * std::pow(20. * M_PI, 2);  // k / m at omega dt = 20 pi
  struct Cas
  {
    const char* nom;
    std::vector<double> masse, raideur;
    bool attendu;
  };
  // The relative margin of 1e-9 is tiny yet far above double rounding, so the rows near the
  // threshold are decided reliably. In the third row one unknown below it is enough to refuse.
  // Zero stiffness never exceeds the threshold, while for a zero mass the threshold is 0 and any
  // positive stiffness passes.
  const Cas cas[] = {
      {"quasi-statique (omega dt = 1e5)", {1e-8, 2e-8}, {1e-8 * 1e10, 2e-8 * 1e10}, true},
      {"juste au-dessus du seuil", {1., 2.}, {seuil * (1. + 1e-9), 2. * seuil * (1. + 1e-9)}, true},
      {"juste au-dessous du seuil", {1., 2.}, {seuil * (1. + 1e-9), 2. * seuil * (1. - 1e-9)}, false},
      {"pas qui suit la dynamique (omega dt = 1)", {1., 1.}, {0.3025, 0.3025}, false},
      {"une inconnue sans raideur", {1e-8, 1e-8}, {1e2, 0.}, false},
      {"masse nulle", {0., 1e-8}, {1e2, 1e2}, true},
  };
  for (const Cas& k : cas)
  {
    const int n = static_cast<int>(k.masse.size());
    delete algo->mat_masse;
    algo->mat_masse = new MatDiag(n, 0.);  // both owned by the algorithm
    // tab_mato(1) and mato point to the same matrix: it is deleted through one of them only, and
    // both are then set together, otherwise mato would dangle.
    delete algo->tab_mato(1);
    algo->tab_mato(1) = algo->mato = new MatDiag(n, 0.);
    // The matrices are indexed from 1 and the vectors from 0, hence the shift.
    for (int j = 1; j <= n; ++j)
    {
      (*algo->mat_masse)(j, j) = k.masse[static_cast<std::size_t>(j - 1)];
      (*algo->mato)(j, j) = k.raideur[static_cast<std::size_t>(j - 1)];
    }
    EXPECT_EQ(algo->Inertie_negligeable(), k.attendu) << k.nom;
  }
}

// ------------------------------------------------------------------ mass piloting

TEST_F(Newmark, PilotageDeLaMasse)
{
  Construit("PARA_TYPE_DE_CALCUL\n beta_et_gamma= 0.25 0.5\n avec_pilote_masse_scaling_\n"
            " et_pilotage_masse_scaling_par_maxRatioForce_inertieSurStatique_ 0.2\n fin_pilote_masse_scaling_");
  algo->mat_masse = new MatDiag(2, 1.);  // owned by the algorithm
  const Mat_abstraite& M = *algo->mat_masse;
  // These two make the static force 1 in size, so the inertia to static ratio is simply P_acc.
  algo->P_int_t = -1.;
  algo->P_ext_t = 0.;
  struct Cas
  {
    double P_acc;
    int phase;
    double facteur;  // expected change of the mass
  };
  // Outside the 3 % band the factor is target / ratio: 0.2 / 0.1 = 2 and 0.2 / 0.4 = 0.5. The
  // value 0.195 is 2.5 % off and changes nothing.
  const Cas cas[] = {
      {0.2, 1, 1.},     // on target
      {0.195, 1, 1.},   // within 3 %
      {0.1, 1, 2.},     // ratio 0.1: mass doubled
      {0.2, -1, 5.},    // failed step: times 5 whatever the ratio
      {0.4, 2, 0.5},    // ratio 0.4: mass halved
  };
  for (const Cas& k : cas)
  {
    // The rows act on the same matrix one after the other, its diagonal going 1, 1, 2, 10, 5, so
    // the factor is measured against the value just before the call.
    const double avant = M(1, 1);
    algo->P_acc_t = k.P_acc;
    kvtest::CaptureCout([&] { algo->Pilotage_masse_scaling(1., 1., k.phase); });
    EXPECT_NEAR(M(1, 1) / avant, k.facteur, 1e-12) << k.P_acc << " " << k.phase;
  }
}

TEST_F(Newmark, PilotageDeLaMasseParLesDiagonales)
{
  Construit("PARA_TYPE_DE_CALCUL\n beta_et_gamma= 0.25 0.5\n avec_pilote_masse_scaling_\n"
            " et_pilotage_masse_scaling_par_maxRatioDiag_masseSurRaideur_ 3.\n fin_pilote_masse_scaling_");
  algo->mat_masse = new MatDiag(2, 1.);
  const Mat_abstraite& M = *algo->mat_masse;
  // The factor is target / ratio = 3 / 0.5 = 6, applied to a mass of 1. The ratio comes from the
  // two diagonal values passed in, not from the matrix.
  kvtest::CaptureCout([&] { algo->Pilotage_masse_scaling(1., 2., 1); });  // ratio 0.5, target 3
  EXPECT_NEAR(M(2, 2), 6., 1e-12);
  // A zero stiffness leaves the ratio undefined; the mass must stay at the 6 reached by the
  // previous call.
  kvtest::CaptureCout([&] { algo->Pilotage_masse_scaling(1., 0., 1); });  // no stiffness: nothing
  EXPECT_NEAR(M(2, 2), 6., 1e-12);
}
}  // namespace
