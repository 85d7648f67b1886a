// Bonelli scheme: the coefficients of k_max and rho_b (every row, the refusals, the
// default), the parameters of the command file, the restart block written and read back,
// creation by the factory and copy, the critical step.

#include <cmath>
#include <list>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "algorithms/explicit/AlgoBonelli.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"

namespace
{
const std::list<EnumSousTypeCalcul> kBonSansSousType;
const std::list<bool> kBonSansFlag;

// Inherits the constructors, so it is built with the arguments of AlgoBonelli itself, and
// overrides nothing: what the tests observe is the behaviour of the base class.
class BonelliOuvert : public AlgoBonelli
{
 public:
  using AlgoBonelli::AlgoBonelli;
  using AlgoBonelli::pa;
};

// Each TEST_F starts from a new fixture, but a test may call Prepare or Construit several times,
// once per row of its table. Each call writes the mesh and the command file again, so no row
// depends on where the reading of the previous one stopped.
class Bonelli : public ::testing::Test
{
 protected:
  Calcul c;
  // Declared after c, hence destroyed before it: algo is built from *c.lec and must not outlive
  // it.
  std::unique_ptr<BonelliOuvert> algo;
  // The mesh file is written first because the command file includes it by name. The meshes are
  // then read, which brings the reader up to the algorithm's block, where the constructor expects
  // to start. With an empty texte the control section follows the type record directly, apart from
  // a blank line.
  void Prepare(const std::string& texte)
  {
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    c.Prepare("< cube.kor\ndynamique_explicite_bonelli\n" + texte + "\ncontrole\n\nresultats\nfin_du_fichier\n");
    kvtest::CaptureCout([&] { c.mails->LectureLesMaillages(); });
  }
  void Construit(const std::string& texte)
  {
    Prepare(texte);
    // On a repeated call the new object is complete before the assignment destroys the previous
    // one.
    kvtest::CaptureCout([&] { algo = std::make_unique<BonelliOuvert>(true, kBonSansSousType, kBonSansFlag, *c.lec); });
  }
};

// ------------------------------------------------------------------ coefficients

TEST(BonelliCoefficients, TableDesCoefficients)
{
  struct Cas
  {
    int k_max;
    double rho;
    double b, omega, tol;
  };
  // A tol of 0 turns EXPECT_NEAR into an equality: for k_max 3 the pair 0.332 and 2.753 must come
  // back exactly, while the rows of k_max 1 and 2 may differ by rounding up to 1e-12.
  const Cas cas[] = {
      {2, 0.6, 0.3217856, 2.1705448, 1e-12}, {2, 0., 0.6776, 1.8199, 1e-12}, {2, 1., 0.1518, 2.1593, 1e-12},
      {1, 1., 0.4506, 2.2016, 1e-12},        {3, 0.4, 0.332, 2.753, 0.},
  };
  for (const Cas& k : cas)
  {
    double b = 0., omega = 0.;
    // The 0 passed in third place asks for the b that belongs to k_max and rho; a non-zero value,
    // 0.5 further down, is taken instead of it. ASSERT ends the whole test at a refusal, since b
    // and omega would still hold their initial zeros.
    ASSERT_TRUE(AlgoBonelli::Coefficients(k.k_max, k.rho, 0., b, omega)) << k.k_max << " " << k.rho;
    EXPECT_NEAR(b, k.b, k.tol) << k.k_max << " " << k.rho;
    EXPECT_NEAR(omega, k.omega, k.tol) << k.k_max << " " << k.rho;
  }
  // b given: used as it is, omega 1 (one pass) or 2
  const std::pair<int, double> donnes[] = {{1, 1.}, {2, 2.}};
  for (const auto& d : donnes)
  {
    double b = 0., omega = 0.;
    ASSERT_TRUE(AlgoBonelli::Coefficients(d.first, 0.6, 0.5, b, omega));
    EXPECT_EQ(b, 0.5);
    EXPECT_EQ(omega, d.second);
  }
  // the ends of the ranges are accepted
  for (const auto& bord : {std::pair<int, double>{1, 0.34}, {2, 0.}, {2, 1.}})
  {
    double b = 0., omega = 0.;
    EXPECT_TRUE(AlgoBonelli::Coefficients(bord.first, bord.second, 0., b, omega)) << bord.second;
  }
  // refusals leave the values
  const std::pair<int, double> refus[] = {{1, 0.3}, {3, 0.6}, {2, -0.1}, {2, 1.1}, {0, 0.5}, {4, 0.4}};
  for (const auto& r : refus)
  {
    // 7 and 8 are results of no accepted row, so an output written before the refusal would show.
    // The rows cover a rho below 0.34 for one pass, a rho other than 0.4 for three, both sides of
    // 0 to 1 for two, and a k_max just outside 1 to 3.
    double b = 7., omega = 8.;
    EXPECT_FALSE(AlgoBonelli::Coefficients(r.first, r.second, 0., b, omega)) << r.first << " " << r.second;
    EXPECT_EQ(b, 7.);
    EXPECT_EQ(omega, 8.);
  }
}

// ------------------------------------------------------------------ command file

TEST_F(Bonelli, ParametresLus)
{
  struct Cas
  {
    const char* bloc;
    int k_max;
    double rho, b, omega;
    int nb_pt;
  };
  // The block's keyword alone changes the result. Without it the rounded defaults 0.322 and 2.171
  // stand; with it, even with no parameter behind, the pair is computed from the same k_max 2 and
  // rho 0.6 and gives these longer values.
  const double poly_b = 0.3217856, poly_omega = 2.1705448;
  const Cas cas[] = {
      {"", 2, 0.6, 0.322, 2.171, 3},
      {"PARA_TYPE_DE_CALCUL", 2, 0.6, poly_b, poly_omega, 3},
      {"PARA_TYPE_DE_CALCUL\n k_max_ 3 rho_b_ 0.4", 3, 0.4, 0.332, 2.753, 3},
      {"PARA_TYPE_DE_CALCUL\n k_max_ 1 rho_b_ 1. nb_pt_int_t_ 2", 1, 1., 0.4506, 2.2016, 2},
      {"PARA_TYPE_DE_CALCUL\n k_max_ 2 rho_b_ 0.6 b_b_ 0.5", 2, 0.6, 0.5, 2., 3},
      {"PARA_TYPE_DE_CALCUL\n rho_b_ 0. nb_pt_int_t_ 4", 2, 0., 0.6776, 1.8199, 4},
  };
  for (const Cas& k : cas)
  {
    Construit(k.bloc);
    EXPECT_EQ(algo->K_max(), k.k_max) << k.bloc;
    EXPECT_DOUBLE_EQ(algo->Rho_b(), k.rho) << k.bloc;
    EXPECT_NEAR(algo->B_b(), k.b, 1e-12) << k.bloc;
    EXPECT_NEAR(algo->Omega_b(), k.omega, 1e-12) << k.bloc;
    // Compared with the object's own B_b rather than the table's value, which is only matched to
    // 1e-12, too loose for EXPECT_DOUBLE_EQ. With b_b_ 0.5, for example, a is 1/3 - 0.5, about
    // -0.1667.
    EXPECT_DOUBLE_EQ(algo->A_a(), 1. / 3. - algo->B_b()) << k.bloc;
    EXPECT_EQ(algo->Nb_pt_int_t(), k.nb_pt) << k.bloc;
    // The constructor must stop on the record after its block, whether or not the block is there,
    // so that the control section can be read next.
    EXPECT_NE(c.lec->ligne_filtree.find("controle"), std::string::npos) << k.bloc << c.lec->ligne_filtree;
  }
}

TEST_F(Bonelli, ParametresRefuses)
{
  struct Cas
  {
    const char* bloc;
    const char* message;
  };
  // A refusal may concern a value that was not typed: k_max_ 3 alone keeps the default rho of 0.6,
  // which three passes do not accept. The last row shows that k_max_, although optional, cannot
  // come after rho_b_.
  const Cas cas[] = {
      {"k_max_ 1 rho_b_ 0.3",
       "\n erreur: le rayon spectral demande n'est pas possible \n il doit etre compris entre 0.34 et 1. alors que "
       "l'on a lu 0.3"},
      {"k_max_ 3 rho_b_ 0.6", "\n il doit etre egal a 0.4 (valeur par defaut) alors que l'on a lu 0.6"},
      {"k_max_ 3", "\n il doit etre egal a 0.4 (valeur par defaut) alors que l'on a lu 0.6"},
      {"k_max_ 2 rho_b_ 1.5", "\n il doit etre compris entre 0. et 1. alors que l'on a lu 1.5"},
      {"k_max_ 4", "\n on attendait une valeur comprise entre 1 et 3 au lieu de: 4"},
      {"k_max_ 0", "\n on attendait une valeur comprise entre 1 et 3 au lieu de: 0"},
      {"rho_b_ 0.5 k_max_ 2",
       "\n erreur en lecture du nombre d'iteration de correction \n on attendait le mot : k_max_ , au lieu de rho_b_"},
  };
  for (const Cas& k : cas)
  {
    Prepare(std::string("PARA_TYPE_DE_CALCUL\n ") + k.bloc);
    // The refusal happens inside the constructor, so the object is a local of the lambda and algo
    // is left alone. Prepare stays outside: a stop while reading the meshes must not pass for the
    // expected one.
    const kvtest::ResultatArret r =
        kvtest::ExecuteJusquArret([&] { BonelliOuvert a(true, kBonSansSousType, kBonSansFlag, *c.lec); });
    EXPECT_TRUE(r.arrete) << k.bloc;
    EXPECT_NE(r.sortie.find(k.message), std::string::npos) << k.bloc << "\n" << r.sortie;
    EXPECT_NE(r.sortie.find("AlgoBonelli::lecture_Parametres"), std::string::npos) << k.bloc;
  }
}

// ------------------------------------------------------------------ restart block, factory, step

TEST_F(Bonelli, BlocDeRepriseRelu)
{
  Construit("PARA_TYPE_DE_CALCUL\n k_max_ 1 rho_b_ 0.8 nb_pt_int_t_ 4");
  std::ostringstream sort;
  // 17 significant digits are enough to get the same double back from its text, which the exact
  // comparisons below rely on.
  sort.precision(17);
  algo->Ecrit_Base_info_Parametre(sort, 1);
  EXPECT_EQ(sort.str().substr(0, 10), "\n k_max= 1");
  std::ostringstream rien;
  algo->Ecrit_Base_info_Parametre(rien, 2);
  EXPECT_TRUE(rien.str().empty());
  // Copied now because the next Construit replaces algo by an object with the default values.
  const double b = algo->B_b(), omega = algo->Omega_b(), a = algo->A_a();

  Construit("");
  std::istringstream autre(sort.str());
  // The flag false marks a block that is not this algorithm's: the defaults must survive it. The
  // true read below uses its own stream, so it starts at the beginning of the text whatever this
  // call consumed.
  algo->Lecture_Base_info_Parametre(autre, 1, false);
  EXPECT_EQ(algo->K_max(), 2);
  EXPECT_EQ(algo->B_b(), 0.322);
  std::istringstream ent(sort.str());
  algo->Lecture_Base_info_Parametre(ent, 1, true);
  EXPECT_EQ(algo->K_max(), 1);
  EXPECT_EQ(algo->A_a(), a);
  EXPECT_EQ(algo->B_b(), b);
  EXPECT_EQ(algo->Rho_b(), 0.8);
  EXPECT_EQ(algo->Omega_b(), omega);
  EXPECT_EQ(algo->Nb_pt_int_t(), 4);
  std::ostringstream relu;
  relu.precision(17);
  algo->Ecrit_Base_info_Parametre(relu, 1);
  EXPECT_EQ(relu.str(), sort.str());
  // the counts of the block are checked
  const std::pair<const char*, const char*> fautes[] = {
      {" k_max= 5 a_a= 0 b_b= 0 rho_b= 0 omega_b= 0 nb_pt_int_t= 3 ", "comprise entre 1 et 3 au lieu de: 5"},
      {" k_max= 2 a_a= 0 b_b= 0 rho_b= 0 omega_b= 0 nb_pt_int_t= 0 ", "une valeur positive au lieu de: 0"},
      {" k_max= 2 a_a= x", "\n erreur en lecture des parametres de Bonelli"},
  };
  for (const auto& f : fautes)
  {
    std::istringstream mauvais(f.first);
    KV_EXPECT_STOP(algo->Lecture_Base_info_Parametre(mauvais, 1, true), f.second);
  }
}

TEST_F(Bonelli, FabriqueCopiePasCritique)
{
  // rho_b_ 1. is not the default, so a copy that fell back on the defaults would write another
  // text.
  Prepare("PARA_TYPE_DE_CALCUL\n k_max_ 2 rho_b_ 1.");
  std::unique_ptr<Algori> a;
  kvtest::CaptureCout(
      [&] { a.reset(Algori::New_Agori(dynamique_explicite_bonelli, true, kBonSansSousType, kBonSansFlag, *c.lec)); });
  auto* bon = dynamic_cast<AlgoBonelli*>(a.get());
  ASSERT_NE(bon, nullptr);
  std::unique_ptr<Algori> copie(a->New_idem(a.get()));
  std::ostringstream s1, s2;
  a->Ecrit_Base_info_Parametre(s1, 1);
  copie->Ecrit_Base_info_Parametre(s2, 1);
  EXPECT_EQ(s1.str(), s2.str());
  // the critical step is omega_b / 2 times the smallest transit time
  EXPECT_DOUBLE_EQ(bon->Pas_critique(2.e-6), 0.5 * bon->Omega_b() * 2.e-6);
  Construit("");
  // With no block omega is 2.171, and half of it times a transit time of 1 is 1.0855.
  EXPECT_NEAR(algo->Pas_critique(1.), 1.0855, 1e-12);
  // Starts at true so that the false checked below can only come from the call.
  bool encore = true;
  const std::string invite = kvtest::CaptureCout([&] { encore = algo->ActionInteractiveAlgo(); });
  EXPECT_FALSE(encore);
  EXPECT_EQ(invite, "\n commande? ");
}

}  // namespace
