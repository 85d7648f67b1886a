// Dynamic relaxation: the piloting of lambda, the kinetic-viscous switch, the
// fictitious mass of type 2 on a two-element bar, the parameters of the command file and
// of the restart file with their checks, the factory, the output number of an iteration.

#include <algorithm>
#include <climits>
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
#include "algorithms/relaxation/AlgoriRelaxDyna.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "quantities/Grandeur_scalaire.h"

namespace
{
// Empty sub-type and flag lists, handed to each construction below, so what distinguishes one
// algorithm from another is the command text alone.
const std::list<EnumSousTypeCalcul> kRelaxSansSousType;
const std::list<bool> kRelaxSansFlag;

// Opens the members the tests look at.
class RelaxOuvert : public AlgoriRelaxDyna
{
 public:
  using AlgoriRelaxDyna::AlgoriRelaxDyna;
  using AlgoriRelaxDyna::amortissement_visqueux_actif;
  using AlgoriRelaxDyna::casMass_relax;
  using AlgoriRelaxDyna::cL_a_chaque_iteration;
  using AlgoriRelaxDyna::delta_lambda;
  using AlgoriRelaxDyna::et_recalcul_masse_a_la_transition;
  using AlgoriRelaxDyna::lambda;
  using AlgoriRelaxDyna::lambda_initial;
  using AlgoriRelaxDyna::lambda_max;
  using AlgoriRelaxDyna::lambda_min;
  using AlgoriRelaxDyna::liste_iter_relax;
  using AlgoriRelaxDyna::nom_fct_nD_option_recalcul_mass;
  using AlgoriRelaxDyna::option_recalcul_mass;
  using AlgoriRelaxDyna::pa;
  using AlgoriRelaxDyna::pilotage_auto_lambda;
  using AlgoriRelaxDyna::proportion_cinetique;
  using AlgoriRelaxDyna::type_calcul_mass;
  using AlgoriRelaxDyna::typeCalRelaxation;
};

// Reads the damping indicator back from the global quantities: in these tests 1 goes with kinetic
// damping and 0 with viscous. The -1 for an absent quantity matches neither, so a comparison fails
// instead of following a null pointer.
int AmorCinetVisqueux()
{
  const TypeQuelconque* q = ParaGlob::param->GrandeurGlobal(amor_cinet_visqueux);
  return q == nullptr ? -1 : static_cast<int>(q->Const_Grandeur_pointee()->GrandeurNumOrdre(1));
}

// Fixture holding a reader and the algorithm built on it. A test calls Construit for a block that
// must be accepted, or ConstruitJusquArret for one that must stop the run, then looks at the
// opened members or at the text of Bloc. Since c is declared before algo, the algorithm is
// destroyed before the reader it was built from.
class Relaxation : public ::testing::Test
{
 protected:
  Calcul c;
  std::unique_ptr<RelaxOuvert> algo;
  std::string sortie;
  // Lays out a whole command text around the parameter block under test: mesh, calculation type,
  // block, control section, results. The mesh is read here because it comes first in that text,
  // and the algorithm is constructed afterwards on the same reader.
  void Prepare(const std::string& texte, const std::string& controle = "")
  {
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    c.Prepare("< cube.kor\ndynamique_relaxation_dynam\n" + texte + "\ncontrole\n" + controle +
              "\nresultats\nfin_du_fichier\n");
    kvtest::CaptureCout([&] { c.mails->LectureLesMaillages(); });
  }
  void Construit(const std::string& texte, const std::string& controle = "")
  {
    Prepare(texte, controle);
    // The two reads follow the order of the text: the constructor takes the parameter block, then
    // pa takes the control section. The switch tests depend on the second read, as their PRECISION
    // is given there.
    sortie = kvtest::CaptureCout([&] {
      algo = std::make_unique<RelaxOuvert>(true, kRelaxSansSousType, kRelaxSansFlag, *c.lec);
      algo->pa.Lecture_paraAlgoControle(*c.lec);
    });
  }
  // The algorithm is a local of the lambda, so algo is left untouched. The control section is not
  // read, which means a stop seen here comes from the parameter block or the construction itself.
  kvtest::ResultatArret ConstruitJusquArret(const std::string& texte)
  {
    Prepare(texte);
    return kvtest::ExecuteJusquArret([&] { RelaxOuvert a(true, kRelaxSansSousType, kRelaxSansFlag, *c.lec); });
  }
  // Text of the parameter block as written for the given cas. It needs a prior Construit, since
  // algo is null until then.
  std::string Bloc(int cas) const
  {
    std::ostringstream s;
    algo->Ecrit_Base_info_Parametre(s, cas);
    return s.str();
  }
};

// ------------------------------------------------------------------ lambda and the switch

TEST_F(Relaxation, PilotageAutomatiqueDeLambda)
{
  // One call of Calcul_Lambda: the iterations of the recent resets and lambda before it, the value
  // returned and the list left after it.
  struct Cas
  {
    std::vector<int> resets;  // newest first
    double lambda_avant;
    double lambda_apres;
    std::vector<int> reste;
  };
  // lambda_min 0.6, lambda_max 7, delta_lambda 0.1
  const Cas cas[] = {
      {{30, 28, 25, 10}, 1., 1.1, {}},            // 30 - 25 <= 6 at the third entry
      {{30, 28, 25}, 1., 1., {30, 28, 25}},       // a walk needs more than three entries
      {{60, 30}, 1., 1., {60}},                   // 60 - 30 > 25: the older is dropped
      {{60, 50}, 1., 1., {60, 50}},               // within 25: kept
      {{}, 9., 7., {}},                           // above lambda_max: clamped
      {{}, 0.55, 0.6, {}},                        // below lambda_min: clamped
      {{40, 38, 36, 34, 32}, 6.95, 7., {}},       // increased, then clamped
  };
  Construit("PARA_TYPE_DE_CALCUL\n typeCalRelaxation= 1 lambda= 1.\n"
            " pilotageAutolambda_   lambda_min= 0.6 lambda_max= 7  delta_lambda= 0.1");
  // With piloting off, lambda comes back unchanged and the list is kept, so none of the rows below
  // would mean anything.
  ASSERT_TRUE(algo->pilotage_auto_lambda);
  for (const Cas& k : cas)
  {
    // The state is set by hand for each row, because a call may alter both the list and lambda.
    // Pushing at the back keeps the order of the row, newest first.
    algo->liste_iter_relax.clear();
    for (int r : k.resets) algo->liste_iter_relax.push_back(r);
    algo->lambda = k.lambda_avant;
    double r = 0.;
    kvtest::CaptureCout([&] { r = algo->Calcul_Lambda(); });
    // The tolerance absorbs the rounding of the added 0.1. In the last row 40 - 36 = 4 is within
    // 6, so 6.95 becomes 7.05 and is then brought down to 7.
    EXPECT_NEAR(r, k.lambda_apres, 1e-14) << k.lambda_avant << " " << k.resets.size();
    const std::vector<int> reste(algo->liste_iter_relax.begin(), algo->liste_iter_relax.end());
    // The list is part of the result: an increase empties it, so the same resets cannot raise
    // lambda twice, while a list too short or too spread for an increase keeps its recent entries.
    EXPECT_EQ(reste, k.reste) << k.resets.size();
  }
  // the bounds of a clamp print nothing; an increase is reported
  algo->lambda = 9.;
  algo->liste_iter_relax.clear();
  EXPECT_EQ(kvtest::CaptureCout([&] { algo->Calcul_Lambda(); }), "");
  algo->lambda = 1.;
  // The list is still empty after the clamp, so these four entries are exactly those of the first
  // row, and lambda goes from 1 to 1.1.
  for (int r : {30, 28, 25, 10}) algo->liste_iter_relax.push_back(r);
  EXPECT_NE(kvtest::CaptureCout([&] { algo->Calcul_Lambda(); }).find("\n  modification de lambda 1 --> 1.1"),
            std::string::npos);
}

TEST_F(Relaxation, SansPilotageLambdaInchange)
{
  // Without the pilotageAutolambda_ keyword, the resets that raise lambda in the previous test
  // must change neither lambda nor the list.
  Construit("PARA_TYPE_DE_CALCUL\n lambda= 0.8");
  for (int r : {30, 28, 25, 10}) algo->liste_iter_relax.push_back(r);
  EXPECT_DOUBLE_EQ(algo->Calcul_Lambda(), 0.8);
  EXPECT_EQ(algo->liste_iter_relax.size(), 4u);
}

TEST_F(Relaxation, BasculeCinetiqueVisqueux)
{
  struct Cas
  {
    double norme;
    bool cinetique;
  };
  // proportion_cinetique 0.1, precision 1e-3: kinetic while 0.1 x norm > 1e-3
  const Cas cas[] = {{0.02, true}, {0.01, false}, {0.0011, false}, {1e10, true}};
  for (const Cas& k : cas)
  {
    // Rebuilt for each row because the switch goes one way: an algorithm turned viscous by one row
    // could not serve a later kinetic one.
    Construit("PARA_TYPE_DE_CALCUL\n typeCalRelaxation= 4\n proportion_cinetique= 0.1", "PRECISION 1.e-3");
    EXPECT_EQ(AmorCinetVisqueux(), 1);
    algo->Transfert_ParaGlob_NORME_CONVERGENCE(k.norme);
    bool recalcul = false;
    bool r = false;
    const std::string texte = kvtest::CaptureCout([&] { r = algo->Cinetique_ou_visqueux(recalcul); });
    // The return value is true while damping is kinetic; the argument carries the separate request
    // for a new mass. The global indicator must follow the return value, as it is what other code
    // can consult.
    EXPECT_EQ(r, k.cinetique) << k.norme;
    EXPECT_EQ(AmorCinetVisqueux(), k.cinetique ? 1 : 0) << k.norme;
    EXPECT_EQ(recalcul, !k.cinetique) << k.norme;  // a new mass at the switch
    EXPECT_EQ(texte.find("bascule vers amortissement visqueux") != std::string::npos, !k.cinetique);
    // once viscous it stays so, and a second call clears the request
    if (!k.cinetique)
    {
      // A norm of 1e10 would give kinetic damping if the test were made again, so a false result
      // here shows that the viscous state is remembered.
      algo->Transfert_ParaGlob_NORME_CONVERGENCE(1e10);
      EXPECT_FALSE(algo->Cinetique_ou_visqueux(recalcul));
      EXPECT_FALSE(recalcul);
    }
  }
  // kinetic kinds never switch
  Construit("PARA_TYPE_DE_CALCUL\n typeCalRelaxation= 1", "PRECISION 1.e-3");
  // A norm of 0 would make type 4 switch at once; type 1 must ignore it.
  algo->Transfert_ParaGlob_NORME_CONVERGENCE(0.);
  // Starts at true so that the check below proves the call clears the flag and does not merely
  // leave it alone.
  bool recalcul = true;
  EXPECT_TRUE(algo->Cinetique_ou_visqueux(recalcul));
  EXPECT_FALSE(recalcul);
  // without a new mass at the switch
  Construit("PARA_TYPE_DE_CALCUL\n typeCalRelaxation= 4\n parametre_recalcul_de_la_masse_ "
            "et_pas_recalcul_masse_a_la_transition_",
            "PRECISION 1.e-3");
  EXPECT_EQ(algo->et_recalcul_masse_a_la_transition, 0);
  // 0.1 x 0.001 = 1e-4 is below the precision, so the switch does happen; only the request for a
  // new mass is withheld.
  algo->Transfert_ParaGlob_NORME_CONVERGENCE(0.001);
  kvtest::CaptureCout([&] { EXPECT_FALSE(algo->Cinetique_ou_visqueux(recalcul)); });
  EXPECT_FALSE(recalcul);
}

// ------------------------------------------------------------------ fictitious mass

// Two bar elements on three nodes, one row a node: element stiffnesses k and the
// assembled diagonal, row bounds (sum of |row| of each element) and diagonal.
struct BarreDeuxElements
{
  // For a = 100 and b = 30 the diagonal is 100, 130, 30 and the bounds are 200, 260, 60. The
  // absolute values are taken within each element before summing, so b = -30 gives the same bounds
  // but a diagonal of 100, 70, -30.
  double k1[2][2];
  double k2[2][2];
  Vecteur diag{3}, bornes{3};
  BarreDeuxElements(double a, double b) : k1{{a, -a}, {-a, a}}, k2{{b, -b}, {-b, b}}
  {
    // Node numbers start at 1 like the indices of Vecteur, whereas the element matrices are plain
    // arrays indexed from 0. Node 2 belongs to both elements and receives two contributions.
    const int noeuds[2][2] = {{1, 2}, {2, 3}};
    const double(*k[2])[2] = {k1, k2};
    for (int e = 0; e < 2; ++e)
      for (int i = 0; i < 2; ++i)
      {
        const int l = noeuds[e][i];
        diag(l) += k[e][i][i];
        bornes(l) += std::fabs(k[e][i][0]) + std::fabs(k[e][i][1]);
      }
  }
};

TEST(RelaxationMasse, TableauDesMassesDeType2)
{
  const double lambda = 0.8;
  const BarreDeuxElements b(100., 30.);
  const BarreDeuxElements neg(100., -30.);  // a negative diagonal in element 2
  Vecteur m;
  // 0: lambda/2 diag, a negative diagonal stays negative
  AlgoriRelaxDyna::Diagonale_masse_type2(0, lambda, 1, b.diag, Vecteur(3), m);
  // With lambda = 0.8 the factor is 0.4, which gives masses of 40, 52 and 12.
  for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(m(i), 0.5 * lambda * b.diag(i));
  AlgoriRelaxDyna::Diagonale_masse_type2(0, lambda, 1, neg.diag, Vecteur(3), m);
  EXPECT_DOUBLE_EQ(m(3), 0.5 * lambda * -30.);
  EXPECT_LT(m(3), 0.);
  // 1: lambda/2 max |diag| over the node (1D: the node's one row)
  AlgoriRelaxDyna::Diagonale_masse_type2(1, lambda, 1, neg.diag, Vecteur(3), m);
  // The absolute value applies to the assembled diagonal: node 2 gets 0.4 x 70 = 28, not a sum of
  // element magnitudes.
  for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(m(i), 0.5 * lambda * std::fabs(neg.diag(i)));
  // 4: max(lambda/2 sum |row|, lambda diag)
  AlgoriRelaxDyna::Diagonale_masse_type2(4, lambda, 1, b.bornes, b.diag, m);
  // Both terms tie for this bar, since each element row sums to twice its diagonal: at node 2, 0.4
  // x 260 = 0.8 x 130 = 104. The maximum is therefore told apart only by the separate vectors that
  // follow.
  for (int i = 1; i <= 3; ++i)
    EXPECT_DOUBLE_EQ(m(i), std::max(0.5 * lambda * b.bornes(i), lambda * b.diag(i)));
  // with a row bound below twice the diagonal, the diagonal term wins
  Vecteur bornes_petites(3), d(3);
  bornes_petites(1) = 10.;
  d(1) = 20.;
  // The bound gives 0.4 x 10 = 4 and the diagonal 0.8 x 20 = 16, so 16 is expected.
  AlgoriRelaxDyna::Diagonale_masse_type2(4, lambda, 1, bornes_petites, d, m);
  EXPECT_DOUBLE_EQ(m(1), lambda * 20.);
}

TEST(RelaxationMasse, MaxiSurLeNoeudEnDeuxDirections)
{
  // two nodes of two rows: casMass_relax 1 takes the largest |value| of the node's rows
  Vecteur v(4), v1(4), m;
  // Rows 1 and 2 belong to the first node, rows 3 and 4 to the second. Lambda is 2 in the calls
  // below, so the factor lambda/2 is 1 and the masses can be read directly from these values.
  v(1) = 3.;
  v(2) = -7.;
  v(3) = 5.;
  v(4) = 2.;
  AlgoriRelaxDyna::Diagonale_masse_type2(1, 2., 2, v, v1, m);
  EXPECT_DOUBLE_EQ(m(1), 7.);
  EXPECT_DOUBLE_EQ(m(2), 7.);
  EXPECT_DOUBLE_EQ(m(3), 5.);
  EXPECT_DOUBLE_EQ(m(4), 5.);
  // 5: both bounds as their largest over the node
  v1(1) = 4.;
  v1(2) = 1.;
  v1(3) = 0.;
  v1(4) = 0.;
  // First node: max(1 x 7, 2 x 4) = 8 on both rows. Row 2 alone would give max(7, 2 x 1) = 7, so
  // its 8 shows that the largest is taken over the node before the two terms are compared. Second
  // node: max(5, 0) = 5.
  AlgoriRelaxDyna::Diagonale_masse_type2(5, 2., 2, v, v1, m);
  EXPECT_DOUBLE_EQ(m(1), 8.);
  EXPECT_DOUBLE_EQ(m(2), 8.);
  EXPECT_DOUBLE_EQ(m(3), 5.);
}

TEST(RelaxationMasse, QuandLaMasseEstRecalculee)
{
  // Inputs of one decision. In the rows, option 1 follows relax_vit, option 3 accepts iteration 20
  // but not 21 for a cycle of 10, option 4 needs epsilon strictly above the factor except at
  // iteration 0, and option 5 looks at premier_passage, which no longer counts at iteration 2.
  struct Cas
  {
    int option, iteration, relax_vit;
    double epsilon;
    bool premier_passage, recalcul;
  };
  // ncycle_calcul 10, fac_epsilon 1
  const Cas cas[] = {
      {-1, 7, 0, 0., false, true},  {0, 0, 0, 0., false, true},  {0, 3, 1, 0., true, false},
      {1, 3, 1, 0., false, true},   {2, 3, 0, 0., false, false}, {3, 20, 0, 0., false, true},
      {3, 21, 1, 0., false, false}, {4, 5, 0, 1.5, false, true}, {4, 5, 0, 1., false, false},
      {4, 0, 0, 0., false, true},   {5, 0, 0, 0., true, true},   {5, 0, 0, 0., false, false},
      {5, 2, 1, 9., true, false},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(AlgoriRelaxDyna::Recalcul_masse(k.option, k.iteration, k.relax_vit, 10, k.epsilon, 1., k.premier_passage),
              k.recalcul)
        << k.option << " " << k.iteration;
  // An option outside the known range must stop the run with a message; returning either answer
  // would hide a wrong parameter.
  const kvtest::ResultatArret r =
      kvtest::ExecuteJusquArret([] { AlgoriRelaxDyna::Recalcul_masse(6, 0, 0, 10, 0., 1., true); });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("\n **** erreur le cas option_recalcul_mass= 6"), std::string::npos) << r.sortie;
}

TEST(RelaxationMasse, MassesNullesRemplacees)
{
  struct Cas
  {
    int choix;
    double attendu;  // value given to the zero mass
  };
  // diagonal 2, 0, 4: max 4, mean of |diag| 2
  const Cas cas[] = {{0, 0.}, {1, 4.}, {2, 2.}};
  for (const Cas& k : cas)
  {
    MatDiag mat(3);
    mat(1, 1) = 2.;
    mat(3, 3) = 4.;
    // Taken before the replacement, so the value given to the zero mass derives from the original
    // diagonal: the mean is (2 + 0 + 4) / 3 = 2.
    const Coordonnee3 mmm = mat.MinMaxMoy(false);
    // The return value tells whether a zero was replaced. Choice 0 leaves the zero in place and
    // returns false; the non-zero masses are unchanged in all three cases.
    EXPECT_EQ(AlgoriRelaxDyna::Remplace_masses_nulles(mat, k.choix, mmm), k.choix != 0);
    EXPECT_DOUBLE_EQ(mat(2, 2), k.attendu) << k.choix;
    EXPECT_DOUBLE_EQ(mat(1, 1), 2.);
    EXPECT_DOUBLE_EQ(mat(3, 3), 4.);
  }
}

// ------------------------------------------------------------------ command file

TEST_F(Relaxation, SansBlocLesDefauts)
{
  Construit("");
  EXPECT_EQ(algo->typeCalRelaxation, 1);
  EXPECT_DOUBLE_EQ(algo->lambda, 0.605);
  EXPECT_EQ(algo->type_calcul_mass, 2);
  EXPECT_EQ(algo->casMass_relax, 3);
  // Fatal check, because the next line reads entry 1. A single entry means that no separate option
  // was given for the viscous phase.
  ASSERT_EQ(algo->option_recalcul_mass.Taille(), 1);
  EXPECT_EQ(algo->option_recalcul_mass(1), 0);
  EXPECT_FALSE(algo->amortissement_visqueux_actif);
  EXPECT_EQ(AmorCinetVisqueux(), 1);
  // This upper bound holds without piloting; the pilotageAutolambda_ keyword alone replaces it by
  // 1e10, as the next test shows.
  EXPECT_DOUBLE_EQ(algo->lambda_max, 50.);
}

TEST_F(Relaxation, ParametresLus)
{
  Construit("PARA_TYPE_DE_CALCUL\n typeCalRelaxation= 2 lambda= 0.7 type_calcul_mass= 2 option_recalcul_mass= "
            "nom_fct_nD_option_recalcul_mass_ f_opt opt_visqueux_recal_mass= 3\n"
            " parametre_calcul_de_la_masse_ casMass_relax= 7\n"
            " pilotageAutolambda_\n"
            " parametre_activation_du_contact_ type_activation_contact= 2 choix_mini_masse_nul= 1 cL_a_chaque_iteration_ 1");
  EXPECT_EQ(algo->typeCalRelaxation, 2);
  EXPECT_DOUBLE_EQ(algo->lambda_initial, 0.7);
  EXPECT_EQ(algo->casMass_relax, 7);
  // The option has two entries here: the first is given by the name of a function, the second,
  // introduced by opt_visqueux_recal_mass=, by the fixed value 3.
  ASSERT_EQ(algo->option_recalcul_mass.Taille(), 2);
  EXPECT_EQ(algo->nom_fct_nD_option_recalcul_mass(1), "f_opt");
  EXPECT_EQ(algo->option_recalcul_mass(2), 3);
  EXPECT_TRUE(algo->pilotage_auto_lambda);
  EXPECT_DOUBLE_EQ(algo->lambda_min, 0.605);
  EXPECT_DOUBLE_EQ(algo->lambda_max, 1e10);
  EXPECT_DOUBLE_EQ(algo->delta_lambda, 0.1);
  EXPECT_EQ(algo->cL_a_chaque_iteration, 1);
  // Type 2 is viscous from the start: the flag and the global indicator are set at construction,
  // with no call of Cinetique_ou_visqueux.
  EXPECT_TRUE(algo->amortissement_visqueux_actif);
  EXPECT_EQ(AmorCinetVisqueux(), 0);
  // Construit reads the control section after the block, so this also checks that the value
  // survives that later read.
  EXPECT_EQ(algo->pa.Amort_visco_artificielle(), 4);
  // the record after the block is the one after the control section
  EXPECT_NE(c.lec->ligne_filtree.find("resultats"), std::string::npos);
}

// The static stop is the default end of a relaxation with kinetic damping; the displacement
// criterion ends an increment on its own only once its bound is given.
TEST_F(Relaxation, ArretStatiqueParDefaut)
{
  struct Cas
  {
    const char* bloc;
    int arret;
  };
  // Types 1 and 4 give 1 even when 0 is written, whereas an explicit 2 is kept; type 2 gives 0. In
  // the last three rows a displacement bound turns the default 1 into 0, the count
  // nb_max_dX_OK_pourRelaxDyn_ without a bound leaves it at 1, and an explicit 2 prevails over the
  // bound.
  const Cas cas[] = {
      {"", 1},
      {"PARA_TYPE_DE_CALCUL\n typeCalRelaxation= 1", 1},
      {"PARA_TYPE_DE_CALCUL\n typeCalRelaxation= 4", 1},
      {"PARA_TYPE_DE_CALCUL\n typeCalRelaxation= 1\n ARRET_A_EQUILIBRE_STATIQUE_ 0", 1},
      {"PARA_TYPE_DE_CALCUL\n typeCalRelaxation= 1\n ARRET_A_EQUILIBRE_STATIQUE_ 2", 2},
      {"PARA_TYPE_DE_CALCUL\n typeCalRelaxation= 2", 0},
      {"PARA_TYPE_DE_CALCUL\n avec_amortissement_cinetique_\n max_deltaX_pourRelaxDyn_ 0.1\n"
       " fi_parametre_amortissement_cinetique_", 0},
      {"PARA_TYPE_DE_CALCUL\n avec_amortissement_cinetique_\n nb_max_dX_OK_pourRelaxDyn_ 3\n"
       " fi_parametre_amortissement_cinetique_", 1},
      {"PARA_TYPE_DE_CALCUL\n avec_amortissement_cinetique_\n max_deltaX_pourRelaxDyn_ 0.1\n"
       " fi_parametre_amortissement_cinetique_\n ARRET_A_EQUILIBRE_STATIQUE_ 2", 2},
  };
  for (const Cas& k : cas)
  {
    Construit(k.bloc);
    EXPECT_EQ(algo->ArretEquilibreStatique(), k.arret) << k.bloc;
  }
}

TEST_F(Relaxation, ValeursRefusees)
{
  struct Cas
  {
    const char* bloc;
    const char* message;
  };
  // The last row concerns the order of keywords: pilotageAutolambda_ is refused after a contact
  // parameter, while ParametresLus gives it before them and is accepted.
  const Cas cas[] = {
      {"typeCalRelaxation= 3", " : la valeur 3 n'est pas prise en compte, valeurs acceptees : 1, 2 ou 4"},
      {"typeCalRelaxation= 5", " : la valeur 5 n'est pas prise en compte, valeurs acceptees : 1, 2 ou 4"},
      {"option_recalcul_mass= deux", "\n erreur en lecture de la valeur du parametre option_recalcul_mass= "},
      {"lambda= x", "\n erreur en lecture de la valeur du parametre lambda="},
      {"typeCalRelaxation= 1\n proportion_cinetique= 2.", "\n erreur en lecture du parametre proportion_cinetique="},
      {"typeCalRelaxation= 1\n choix_mini_masse_nul= 1 pilotageAutolambda_", "\n erreur en lecture du mot cle pilotageAutolambda_"},
  };
  for (const Cas& k : cas)
  {
    const kvtest::ResultatArret r = ConstruitJusquArret(std::string("PARA_TYPE_DE_CALCUL\n ") + k.bloc);
    EXPECT_TRUE(r.arrete) << k.bloc;
    EXPECT_NE(r.sortie.find(k.message), std::string::npos) << k.bloc << "\n" << r.sortie;
  }
}

// ------------------------------------------------------------------ restart file

TEST_F(Relaxation, BlocDeRepriseRelu)
{
  // The loop ends on the full block, and the checks after it rely on the state that block leaves
  // in algo, so a new block belongs before it.
  const char* const blocs[] = {
      "",
      "PARA_TYPE_DE_CALCUL\n typeCalRelaxation= 4 lambda= 0.9 type_calcul_mass= 1 option_recalcul_mass= 3 "
      "opt_visqueux_recal_mass= nom_fct_nD_option_recalcul_mass_ f_v\n"
      " parametre_calcul_de_la_masse_ alpha= 2. beta= 0.5 gamma= 0.25 theta= 3. casMass_relax= 5\n"
      " parametre_recalcul_de_la_masse_ fac_epsilon= 0.3 ncycle_calcul= 7\n"
      " pilotageAutolambda_ lambda_min= 0.7 lambda_max= 9 delta_lambda= 0.2\n"
      " proportion_cinetique= 0.05 propCinetiqueAvecPonderation_Globale_ f_bascule lambdaAvecPonderation_temps_ c_l "
      "cL_a_chaque_iteration_ 1",
  };
  for (const char* b : blocs)
  {
    Construit(b);
    const std::string ecrit = Bloc(1);
    // A fresh algorithm with default parameters does the reading, so for the full block the equal
    // text can only come from what was read. Comparing the two texts covers each written parameter
    // without naming it.
    Construit("");
    std::istringstream ent(ecrit);
    kvtest::CaptureCout([&] { algo->Lecture_Base_info_Parametre(ent, 1, true); });
    EXPECT_EQ(Bloc(1), ecrit) << b;
  }
  EXPECT_EQ(algo->typeCalRelaxation, 4);
  EXPECT_NE(Bloc(1).find("\n ponderationTemps_lambda 1 "), std::string::npos);
  EXPECT_NE(Bloc(1).find("\n ponderationTemps_prop_cinetique 0 "), std::string::npos);
  EXPECT_NE(Bloc(1).find("\n ponderationGrandeurGlobale_prop_cinetique 1 "), std::string::npos);
  // cas 2: lambda written, read and not kept; another block type changes nothing
  EXPECT_EQ(Bloc(2), "\n lambda= 0.9 ");
  std::istringstream cas2("\n lambda= 5. ");
  algo->Lecture_Base_info_Parametre(cas2, 2, true);
  EXPECT_DOUBLE_EQ(algo->lambda, 0.9);
  // The stream is empty, so with the flag at false the call has to return without reading, or it
  // would find none of the expected words.
  std::istringstream vide;
  algo->Lecture_Base_info_Parametre(vide, 1, false);
  EXPECT_EQ(algo->typeCalRelaxation, 4);
}

TEST_F(Relaxation, BlocDeRepriseVerifie)
{
  Construit("");
  const std::string bon = Bloc(1);
  // Returns a copy of the good block with the first occurrence of one piece replaced; bon itself
  // stays intact for the final loop. The check on the position reports a piece that the written
  // block does not contain, so a changed keyword is noticed here.
  auto remplace = [&](const std::string& de, const std::string& par) {
    std::string s = bon;
    const std::size_t p = s.find(de);
    EXPECT_NE(p, std::string::npos) << de;
    return s.replace(p, de.size(), par);
  };
  // Each entry spoils one place of an otherwise valid block and names the message expected: a
  // refused type, a count that is too large or negative, a wrong keyword, a value that is not a
  // number.
  const std::pair<std::string, const char*> fautes[] = {
      {remplace("typeCalRelaxation= 1", "typeCalRelaxation= 3"), " cas non pris en compte dans AlgoriRelaxDyna"},
      {remplace("mass : 1", "mass : 3"), "nombre_option_option_recalcul_mass : 3, 1 ou 2 attendu"},
      {remplace("mass : 1", "mass : -100000000"), "1 ou 2 attendu"},
      {remplace("\n cL_a_chaque_iteration ", "\n cL_a_chaque_iter "),
       "\n on attendait le mot : cL_a_chaque_iteration , au lieu de cL_a_chaque_iter"},
      {remplace("valeur_fixe_option_recalcul_mass(1)= 0", "valeur_fixe_option_recalcul_mass(1)= x"),
       "\n erreur en lecture de valeur_fixe_option_recalcul_mass"},
  };
  for (const auto& f : fautes)
  {
    std::istringstream mauvais(f.first);
    const kvtest::ResultatArret r =
        kvtest::ExecuteJusquArret([&] { algo->Lecture_Base_info_Parametre(mauvais, 1, true); });
    EXPECT_TRUE(r.arrete) << f.first;
    EXPECT_NE(r.sortie.find(f.second), std::string::npos) << r.sortie;
  }
  // The values on either side of the accepted 1 and 2 must stop both writing and reading. The
  // block read is the good one, so the stop can only be due to cas.
  for (int cas : {0, 3})
  {
    EXPECT_TRUE(kvtest::ExecuteJusquArret([&] { Bloc(cas); }).arrete);
    std::istringstream ent(bon);
    EXPECT_TRUE(kvtest::ExecuteJusquArret([&] { algo->Lecture_Base_info_Parametre(ent, cas, true); }).arrete);
  }
}

// ------------------------------------------------------------------ factory, output number

TEST_F(Relaxation, FabriqueEtCopie)
{
  // Only Prepare is called: the factory has to consume the parameter block from the reader itself.
  Prepare("PARA_TYPE_DE_CALCUL\n typeCalRelaxation= 2 lambda= 0.75\n lambdaAvecPonderation_Globale_ f_l");
  std::unique_ptr<Algori> a;
  kvtest::CaptureCout(
      [&] { a.reset(Algori::New_Agori(dynamique_relaxation_dynam, true, kRelaxSansSousType, kRelaxSansFlag, *c.lec)); });
  // Shows that the enumerator leads to this class; the cast also gives null if the factory
  // returned nothing, which ends the test before New_idem is called.
  ASSERT_NE(dynamic_cast<AlgoriRelaxDyna*>(a.get()), nullptr);
  // The copy is a separate object owned by the caller. Its parameters are compared through the
  // restart text, which includes the weighting flags of lambda.
  std::unique_ptr<Algori> copie(a->New_idem(a.get()));
  std::ostringstream s1, s2;
  a->Ecrit_Base_info_Parametre(s1, 1);
  copie->Ecrit_Base_info_Parametre(s2, 1);
  EXPECT_EQ(s1.str(), s2.str());
  EXPECT_NE(s1.str().find("\n ponderationGrandeurGlobale_lambda 1 "), std::string::npos);
  a.reset();  // the copy owns its own weighting
  std::ostringstream s3;
  copie->Ecrit_Base_info_Parametre(s3, 1);
  EXPECT_EQ(s3.str(), s2.str());
}

TEST(RelaxationSortie, NumeroDeSortieSur64Bits)
{
  EXPECT_EQ(AlgoriRelaxDyna::Numero_sortie_iteration(3, 17), 3000017LL);
  // 2148 is the first increment whose number, 2148 x 1000000 = 2148000000, exceeds the 2147483647
  // of a 32-bit int; the product must therefore be formed in 64 bits, not widened afterwards.
  EXPECT_GT(AlgoriRelaxDyna::Numero_sortie_iteration(2148, 0), static_cast<long long>(INT_MAX));
  EXPECT_EQ(AlgoriRelaxDyna::Numero_sortie_iteration(2148, 5), 2148000005LL);
}
}  // namespace
