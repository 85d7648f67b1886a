// External loads through the load manager on a bar of two unit hexahedra (x from 0 to 2):
// a pressure sums to p times the area in implicit and explicit steps and fills the tangent
// only in an implicit step that asks for it; point forces follow the load factor, their
// curve and scale, and their time window; a torsor gives its force and moment; a failure
// during the assembly returns false.

#include <cmath>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConstantesConditions.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "Resolin/Mat_pleine.h"
#include "assembly/Assemblage.h"
#include "conditions/Charge.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/Vecteur.h"
#include "nodes/Noeud.h"

namespace {

// Node (i, j, k) of the bar is 1 + i + 3 j + 6 k.
const char* const references =
    "N_x2 3 6 9 12\n"
    "N_x0 1 4 7 10\n"
    "N_c 9\n"
    "F_x2 2 5\n"
    "F_z1 1 4 2 4\n"
    "F_z0 1 1 2 1\n"
    "A_bas 1 1\n"
    "E_tout 1 2\n";

// The bar, a curve c2(t) = 2 t, the given charges, TYPE1 over one time unit and the given
// control records; Initialise, then n steps.
class ChargeBarre : public ::testing::Test
{
 protected:
  void Prepare(const std::string& charges, const std::string& controle = "DELTAt 0.25\nTEMPSFIN 1.")
  {
    RepertoireTemporaire::Ecrire("barre.kor", Barre("barre", 2, 0.));
    RepertoireTemporaire::Ecrire("barre.lis", references);
    c.Lit("< barre.kor\n< barre.lis\nles_courbes_1D\nc2 COURBEPOLYNOMIALE\n debut_coef= 0. 2. fin_coef\n"
          "les_fonctions_nD\n"
          "f06 FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 0.6\nfin_parametres_fonction_expression_litterale_\n"
          "f12 FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= X1\n  fct= 1., 2.\n"
          "fin_parametres_fonction_expression_litterale_\n"
          "charges\n" +
          charges + "\ntypecharge\nTYPE1 1.\ncontrole\n" + controle + "\nresultats\nfin_du_fichier\n");
    kvtest::CaptureCout([&] {
      courbes.Lecture(*c.lec);
      fonctions.Lecture(*c.lec);
      Lit_blocs();
      charge.Lecture2(*c.lec, courbes, fonctions);
      pa.Lecture_paraAlgoControle(*c.lec);
    });
    c.mails->Travail_tdt();
    c.mails->Init_Xi_t_et_tdt_de_0();
    cas = c.mails->InitNouveauCasAssemblage(1);
    c.mails->MiseAJourPointeurAssemblage(cas);
    n_ddl = c.mails->NbTotalDdlActifs();
  }
  // Each load line after the charges record, into the table of its kind.
  void Lit_blocs()
  {
    for (c.lec->NouvelleDonnee(); c.lec->ligne_filtree.find("typecharge") == std::string::npos;
         c.lec->NouvelleDonnee())
    {
      const std::string& l = c.lec->ligne_filtree;
      if (l.find("TORSEUR_PONCT") != std::string::npos)
        Ajoute(charge.TabTorseurPonct());
      else if (l.find("PONCTUELLE") != std::string::npos)
        Ajoute(charge.TabPonctuel());
      else if (l.find("PRESSION") != std::string::npos)
        Ajoute(charge.TabPresUnif());
      else if (l.find("PRESSDIR") != std::string::npos)
        Ajoute(charge.TabPresUniDir());
      else if (l.find("UNIFORME") != std::string::npos)
        Ajoute(charge.TabFsurfac());
      else if (l.find("PHYDRO") != std::string::npos)
        Ajoute(charge.TabPHydro());
      else if (l.find("LINEIQUE") != std::string::npos)
        Ajoute(charge.TabFlineique());
      else if (l.find("VOLUMIQUE") != std::string::npos)
        Ajoute(charge.TabFvol());
      else if (l.find("LINEIC_SUIVEUSE") != std::string::npos)
        Ajoute(charge.TabFlineiqueSuiv());
      else
        FAIL() << "kind not handled here: " << l;
    }
  }
  template <class B>
  void Ajoute(Tableau<B>& tab)
  {
    B b;
    b.Lecture(*c.lec);
    tab.Change_taille(tab.Taille() + 1);
    tab(tab.Taille()) = b;
  }
  void Initialise()
  {
    kvtest::CaptureCout([&] { charge.Initialise(c.mails.get(), &c.refs, pa, courbes, fonctions); });
  }
  void Avance(int n)
  {
    for (int k = 0; k < n; ++k) charge.Avance();
  }
  bool Implicite(Vecteur& sm, Mat_pleine& k, bool sym = false) { return Implicite(charge, sm, k, sym); }
  bool Implicite(Charge& ch, Vecteur& sm, Mat_pleine& k, bool sym = false)
  {
    bool ok = false;
    sortie = kvtest::CaptureCout(
        [&] {
          Assemblage assemb(cas);
          ok = ch.ChargeSMembreRaideur_Im_mecaSolid(assemb, c.mails.get(), &c.refs, sm, k,
                                                    sym ? &Assemblage::AssembMatSym : &Assemblage::AssembMatnonSym,
                                                    pa, &courbes, &fonctions);
        });
    return ok;
  }
  bool Explicite(Vecteur& sm) { return Explicite(charge, sm); }
  bool Explicite(Charge& ch, Vecteur& sm)
  {
    bool ok = false;
    sortie = kvtest::CaptureCout([&] {
      Assemblage assemb(cas);
      ok = ch.ChargeSecondMembre_Ex_mecaSolid(assemb, c.mails.get(), &c.refs, sm, pa, &courbes, &fonctions);
    });
    return ok;
  }
  Noeud& N(int n) { return c.mails->Noeud_LesMaille(1, n); }
  int P(int n, int d) { return N(n).Pointeur_assemblage(xi[d], cas.n); }
  // Sum of the components of direction d over all nodes.
  double Somme(const Vecteur& v, int d)
  {
    double s = 0.;
    for (int n = 1; n <= 12; ++n) s += v(P(n, d));
    return s;
  }

  Calcul c;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions;
  ParaAlgoControle pa;
  Charge charge;
  Nb_assemb cas;
  int n_ddl = 0;
  std::string sortie;  // printed by the last assembly
};

// ---- pressure -----------------------------------------------------------------------

// 10 on the end face (area 1, normal +x) and on the two upper faces (area 2, normal +z);
// at t = 0.5 the load factor is 0.5: the forces sum to -0.5 p A n.
TEST_F(ChargeBarre, PressureSumsToPTimesAreaImplicitAndExplicit)
{
  Prepare("F_x2 PRESSION 10.\nF_z1 PRESSION 10.");
  Initialise();
  Avance(2);
  ASSERT_DOUBLE_EQ(charge.IntensiteCharge(), 0.5);
  Vecteur sm_i(n_ddl, 0.), sm_e(n_ddl, 0.);
  Mat_pleine k(n_ddl, n_ddl, 0.);
  ASSERT_TRUE(Implicite(sm_i, k)) << sortie;
  ASSERT_TRUE(Explicite(sm_e)) << sortie;
  for (const Vecteur* sm : {&sm_i, &sm_e})
  {
    EXPECT_NEAR(Somme(*sm, 0), -5., 1e-12);
    EXPECT_NEAR(Somme(*sm, 1), 0., 1e-12);
    EXPECT_NEAR(Somme(*sm, 2), -10., 1e-12);
  }
  for (int r = 1; r <= n_ddl; ++r) EXPECT_NEAR(sm_i(r), sm_e(r), 1e-12) << "position " << r;
  // the nodes of x = 0 at the bottom carry nothing
  for (int n : {1, 4}) EXPECT_EQ(sm_i(P(n, 0)), 0.);
  // the end face alone: each of its nodes carries a quarter
  for (int n : {3, 6}) EXPECT_NEAR(sm_e(P(n, 0)), -1.25, 1e-12);
}

// The follower pressure has a stiffness: it enters the tangent, on the loaded nodes only;
// the symmetric assembly is the mean of the element matrix and its transpose; without
// the variation of the external loads the tangent is untouched, the residual the same.
TEST_F(ChargeBarre, ImplicitStepFillsTheTangentOfTheFollowerPressure)
{
  Prepare("F_x2 PRESSION 10.");
  Initialise();
  Avance(2);
  Vecteur sm(n_ddl, 0.), sm_sym(n_ddl, 0.);
  Mat_pleine k(n_ddl, n_ddl, 0.), k_sym(n_ddl, n_ddl, 0.);
  ASSERT_TRUE(Implicite(sm, k)) << sortie;
  ASSERT_TRUE(Implicite(sm_sym, k_sym, true)) << sortie;
  std::set<int> chargees;
  for (int n : {3, 6, 9, 12})
    for (int d = 0; d < 3; ++d) chargees.insert(P(n, d));
  double norme = 0.;
  for (int i = 1; i <= n_ddl; ++i)
    for (int j = 1; j <= n_ddl; ++j)
    {
      if (chargees.count(i) == 0 || chargees.count(j) == 0)
      {
        EXPECT_EQ(k(i, j), 0.) << i << " " << j;
      }
      norme += k(i, j) * k(i, j);
      EXPECT_NEAR(k_sym(i, j), 0.5 * (k(i, j) + k(j, i)), 1e-12) << i << " " << j;
    }
  EXPECT_GT(std::sqrt(norme), 1e-3);
}

TEST_F(ChargeBarre, NoLoadStiffnessWhenTheControlSaysSo)
{
  Prepare("F_x2 PRESSION 10.", "DELTAt 0.25\nTEMPSFIN 1.\nVARIATION_CHARGE_EXTERNE_SUR_RAIDEUR 0");
  Initialise();
  Avance(2);
  Vecteur sm(n_ddl, 0.);
  Mat_pleine k(n_ddl, n_ddl, 0.);
  ASSERT_TRUE(Implicite(sm, k)) << sortie;
  EXPECT_NEAR(Somme(sm, 0), -5., 1e-12);
  for (int i = 1; i <= n_ddl; ++i)
    for (int j = 1; j <= n_ddl; ++j) ASSERT_EQ(k(i, j), 0.) << i << " " << j;
}

// ---- after a restart ------------------------------------------------------------------

// Blocks read back from a full restart record into a fresh manager and initialised again
// give the same loads: the torsors' centre node and fixed centre, the hydrostatic curve
// and the window function come back.
TEST_F(ChargeBarre, AfterAFullRestartTheSameLoads)
{
  Prepare("N_x2 TORSEUR_PONCT Re= 0. 2. -3. Mo= 0.5 0. 0. centre_= centre_noeud_= 9 TEMPS_0\n"
          "N_x2 TORSEUR_PONCT Re= 0. -1. 1. Mo= 0.25 0. 0. centre_= 2. 0.25 0.\n"
          "F_z0 PHYDRO 0. 0. 1.  0. 0. nom_Xi_ c2  10.\n"
          "N_x2 PONCTUELLE 0. -10. 0. TEMPS_MINI= fct_nD: f06");
  Initialise();
  Avance(3);
  Vecteur attendu_i(n_ddl, 0.), attendu_e(n_ddl, 0.);
  Mat_pleine k(n_ddl, n_ddl, 0.);
  ASSERT_TRUE(Implicite(attendu_i, k)) << sortie;
  ASSERT_TRUE(Explicite(attendu_e)) << sortie;
  EXPECT_NEAR(Somme(attendu_i, 1), 0.75 * (2. - 1. - 40.), 1e-12);  // the point forces act after 0.6

  std::ostringstream ecrit;
  charge.Ecriture_base_info(ecrit, 1);
  Charge relue;
  std::istringstream lu(ecrit.str());
  kvtest::CaptureCout([&] { relue.Lecture_base_info(lu, 1, c.refs, courbes, fonctions); });
  kvtest::CaptureCout([&] { relue.Initialise(c.mails.get(), &c.refs, pa, courbes, fonctions); });
  for (int n = 0; n < 3; ++n) relue.Avance();
  ASSERT_DOUBLE_EQ(relue.Temps_courant(), 0.75);
  Vecteur sm_i(n_ddl, 0.), sm_e(n_ddl, 0.);
  Mat_pleine k2(n_ddl, n_ddl, 0.);
  ASSERT_TRUE(Implicite(relue, sm_i, k2)) << sortie;
  ASSERT_TRUE(Explicite(relue, sm_e)) << sortie;
  for (int r = 1; r <= n_ddl; ++r)
  {
    EXPECT_NEAR(sm_i(r), attendu_i(r), 1e-12) << "position " << r;
    EXPECT_NEAR(sm_e(r), attendu_e(r), 1e-12) << "position " << r;
  }
}

// ---- the other distributed kinds --------------------------------------------------------

struct CasReparti
{
  const char* nom;
  std::string charges;
  double resultante[3];  // sum of the nodal forces at t = 0.5 (load factor 0.5)
};
void PrintTo(const CasReparti& c, std::ostream* os) { *os << c.nom; }

class DistributedKinds : public ChargeBarre, public ::testing::WithParamInterface<CasReparti>
{
};

// The nodal forces sum to the density times the measure of the loaded entities times
// the load factor, the same in both steps.
TEST_P(DistributedKinds, SumToTheirResultant)
{
  const CasReparti& cr = GetParam();
  Prepare(cr.charges);
  Initialise();
  Avance(2);
  Vecteur sm_i(n_ddl, 0.), sm_e(n_ddl, 0.);
  Mat_pleine k(n_ddl, n_ddl, 0.);
  ASSERT_TRUE(Implicite(sm_i, k)) << sortie;
  ASSERT_TRUE(Explicite(sm_e)) << sortie;
  for (int d = 0; d < 3; ++d)
  {
    EXPECT_NEAR(Somme(sm_i, d), cr.resultante[d], 1e-12) << "direction " << d;
    EXPECT_NEAR(Somme(sm_e, d), cr.resultante[d], 1e-12) << "direction " << d;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Charge, DistributedKinds,
    ::testing::Values(CasReparti{"SurfaceDensity", "F_z1 UNIFORME 1. 0. -3.", {1., 0., -3.}},
                      CasReparti{"VolumeDensity", "E_tout VOLUMIQUE 0. 0. -1.", {0., 0., -1.}},
                      CasReparti{"VolumeDensityOnInitialVolume", "E_tout VOLUMIQUE 0. 0. -1. ATTRIBUT_ "
                                                                 "sur_volume_initial_",
                                 {0., 0., -1.}},
                      CasReparti{"LineDensity", "A_bas LINEIQUE 0. 2. 0.", {0., 1., 0.}},
                      // free surface at height c2(t) = 1 whose curve the initialisation binds:
                      // 5 per unit depth under one unit of liquid, pushing the bottom up
                      CasReparti{"Hydrostatic", "F_z0 PHYDRO 0. 0. 1.  0. 0. nom_Xi_ c2  10.", {0., 0., 10.}},
                      CasReparti{"HydrostaticWithCurve", "F_z0 PHYDRO 0. 0. 1.  0. 0. 1.  10. COURBE_CHARGE: c2",
                                 {0., 0., 20.}},
                      // a component named instead of a number takes its curve's value,
                      // c2(0.5) = 1, times the load factor or the block's own curve
                      CasReparti{"NamedComponentOfPointForce", "N_x2 PONCTUELLE 0. nom_Xi_ c2 -1.", {0., 2., -2.}},
                      CasReparti{"NamedComponentWithItsCurve", "N_x2 PONCTUELLE 0. nom_Xi_ c2 0. COURBE_CHARGE: c2",
                                 {0., 4., 0.}},
                      CasReparti{"NamedComponentOfSurfaceDensity", "F_z1 UNIFORME nom_Xi_ c2 0. -3.", {1., 0., -3.}},
                      CasReparti{"NamedComponentOfVolumeDensity", "E_tout VOLUMIQUE 0. 0. nom_Xi_ c2", {0., 0., 1.}},
                      CasReparti{"NamedPressure", "F_x2 PRESSION nom_VAL_ c2", {-0.5, 0., 0.}}),
    [](const ::testing::TestParamInfo<CasReparti>& i) { return std::string(i.param.nom); });

// ---- point forces ---------------------------------------------------------------------

struct CasPonctuel
{
  const char* nom;
  std::string options;  // after the force (0 -10 0) on the four nodes of x = 2
  int pas;              // steps of 0.25 from 0
  double attendu;       // y component at each of those nodes
};
void PrintTo(const CasPonctuel& c, std::ostream* os) { *os << c.nom; }

class PointForces : public ChargeBarre, public ::testing::WithParamInterface<CasPonctuel>
{
};

TEST_P(PointForces, GlobalVectorAtChosenTimes)
{
  const CasPonctuel& cp = GetParam();
  Prepare("N_x2 PONCTUELLE 0. -10. 0. " + cp.options);
  Initialise();
  Avance(cp.pas);
  Vecteur sm_i(n_ddl, 0.), sm_e(n_ddl, 0.);
  Mat_pleine k(n_ddl, n_ddl, 0.);
  ASSERT_TRUE(Implicite(sm_i, k)) << sortie;
  ASSERT_TRUE(Explicite(sm_e)) << sortie;
  for (int n = 1; n <= 12; ++n)
    for (int d = 0; d < 3; ++d)
    {
      const bool chargee = (n == 3 || n == 6 || n == 9 || n == 12) && d == 1;
      EXPECT_NEAR(sm_i(P(n, d)), chargee ? cp.attendu : 0., 1e-12) << "node " << n << " dir " << d;
      EXPECT_EQ(sm_i(P(n, d)), sm_e(P(n, d)));
    }
  // point forces keep their direction: no stiffness
  for (int i = 1; i <= n_ddl; ++i)
    for (int j = 1; j <= n_ddl; ++j) ASSERT_EQ(k(i, j), 0.);
}

INSTANTIATE_TEST_SUITE_P(
    Charge, PointForces,
    ::testing::Values(CasPonctuel{"AtTimeZeroNothing", "", 0, 0.},
                      CasPonctuel{"LoadFactor", "", 2, -5.},
                      CasPonctuel{"CurveAndScale", "COURBE_CHARGE: c2 ECHELLE: 3", 2, -30.},
                      CasPonctuel{"CurveAndScaleLater", "COURBE_CHARGE: c2 ECHELLE: 3", 3, -45.},
                      CasPonctuel{"BeforeWindow", "TEMPS_MINI= 0.5", 2, 0.},
                      CasPonctuel{"InWindow", "TEMPS_MINI= 0.5", 3, -7.5},
                      CasPonctuel{"EndOfWindowIncluded", "TEMPS_MAXI= 0.5", 2, -5.},
                      CasPonctuel{"AfterWindow", "TEMPS_MAXI= 0.5", 3, 0.},
                      CasPonctuel{"CurveInWindow", "COURBE_CHARGE: c2 TEMPS_MINI= 0.25 TEMPS_MAXI= 0.75", 3, -15.},
                      CasPonctuel{"WindowByFunctionBefore", "TEMPS_MINI= fct_nD: f06", 2, 0.},
                      CasPonctuel{"WindowByFunctionAfter", "TEMPS_MINI= fct_nD: f06", 3, -7.5},
                      // a function of global quantities alone scales the force, with the
                      // block's scale in place of the load factor
                      CasPonctuel{"GlobalFunction", "Fonction_nD_CHARGE: f06", 2, -6.},
                      CasPonctuel{"GlobalFunctionAndScale", "Fonction_nD_CHARGE: f06 ECHELLE: 2", 3, -12.}),
    [](const ::testing::TestParamInfo<CasPonctuel>& i) { return std::string(i.param.nom); });

// ---- torsor ---------------------------------------------------------------------------

// The nodal forces of a torsor on the four nodes of x = 2 sum to the force and their
// moment about the centre is the moment, both times the load factor; the centre is a
// point, a node given by its number or the centre of a node reference. The moment left at
// the centre of the nodes is normal to their plane, which the spreading carries exactly.
struct CasTorseur
{
  const char* nom;
  std::string centre;
  double C[3];  // the centre it stands for
};
void PrintTo(const CasTorseur& c, std::ostream* os) { *os << c.nom; }

class Torsor : public ChargeBarre, public ::testing::WithParamInterface<CasTorseur>
{
};

TEST_P(Torsor, GivesItsForceAndMoment)
{
  const CasTorseur& ct = GetParam();
  Prepare("N_x2 TORSEUR_PONCT Re= 0. 2. -3. Mo= 0.5 0. 0. centre_= " + ct.centre);
  Initialise();
  Avance(2);
  for (bool implicite : {true, false})
  {
    Vecteur sm(n_ddl, 0.);
    Mat_pleine k(n_ddl, n_ddl, 0.);
    ASSERT_TRUE(implicite ? Implicite(sm, k) : Explicite(sm)) << sortie;
    const double Re[3] = {0., 2., -3.}, Mo[3] = {0.5, 0., 0.};
    double R[3] = {0., 0., 0.}, M[3] = {0., 0., 0.};
    for (int n = 1; n <= 12; ++n)
    {
      const Coordonnee& X = N(n).Coord0();
      const double f[3] = {sm(P(n, 0)), sm(P(n, 1)), sm(P(n, 2))};
      const double r[3] = {X(1) - ct.C[0], X(2) - ct.C[1], X(3) - ct.C[2]};
      for (int d = 0; d < 3; ++d) R[d] += f[d];
      M[0] += r[1] * f[2] - r[2] * f[1];
      M[1] += r[2] * f[0] - r[0] * f[2];
      M[2] += r[0] * f[1] - r[1] * f[0];
    }
    for (int d = 0; d < 3; ++d)
    {
      EXPECT_NEAR(R[d], 0.5 * Re[d], 1e-12) << "force " << d;
      EXPECT_NEAR(M[d], 0.5 * Mo[d], 1e-12) << "moment " << d;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Charge, Torsor,
                         ::testing::Values(CasTorseur{"Point", "2. 0.25 0.", {2., 0.25, 0.}},
                                           CasTorseur{"NodeNumber", "centre_noeud_= 9 TEMPS_0", {2., 0., 1.}},
                                           CasTorseur{"NodeReference", "centre_gravite_ref_= N_x2 TEMPS_0",
                                                      {2., 0.5, 0.5}}),
                         [](const ::testing::TestParamInfo<CasTorseur>& i) { return std::string(i.param.nom); });

// ---- failures ---------------------------------------------------------------------------

// With no block, the result is true and nothing is added.
TEST_F(ChargeBarre, NoBlockAddsNothing)
{
  Prepare("");
  Initialise();
  Avance(1);
  Vecteur sm(n_ddl, 1.);
  Mat_pleine k(n_ddl, n_ddl, 0.);
  ASSERT_TRUE(Implicite(sm, k)) << sortie;
  ASSERT_TRUE(Explicite(sm)) << sortie;
  for (int r = 1; r <= n_ddl; ++r) EXPECT_EQ(sm(r), 1.);
}

// A failure during the assembly: the first error exit of the run is caught, the handler's
// message printed, the CPU counter stopped and the result false; a final stop goes on to
// the caller. (CTest runs each test in its own process, so the first branch is the one
// taken there.)
struct CasEchec
{
  const char* nom;
  std::string charges;
  bool implicite;
  std::string message;  // printed before the handler's message
};
void PrintTo(const CasEchec& c, std::ostream* os) { *os << c.nom; }

class AssemblyFailure : public ChargeBarre, public ::testing::WithParamInterface<CasEchec>
{
};

TEST_P(AssemblyFailure, ReturnsFalseOrLetsAFinalStopGoOn)
{
  const CasEchec& ce = GetParam();
  Prepare(ce.charges);
  Initialise();
  Avance(1);
  Vecteur sm(n_ddl, 0.);
  Mat_pleine k(n_ddl, n_ddl, 0.);
  auto appel = [&] { return ce.implicite ? Implicite(sm, k) : Explicite(sm); };
  if (Nombre_appels_Sortie() == 0)
  {
    EXPECT_FALSE(appel());
    EXPECT_NE(sortie.find(ce.message), std::string::npos) << sortie;
    const std::string gestionnaire = ce.implicite ? "\n *** erreur dans le calcul du chargement impose "
                                                  : "\n\n  ****!!**  erreur dans le calcul du chargement impose ***";
    EXPECT_NE(sortie.find(gestionnaire), std::string::npos) << sortie;
    EXPECT_FALSE(charge.Temps_cpu_chargement().Comptage_en_cours());
  }
  EXPECT_THROW(appel(), ErrSortieFinale);
  EXPECT_FALSE(charge.Temps_cpu_chargement().Comptage_en_cours());
}

INSTANTIATE_TEST_SUITE_P(
    Charge, AssemblyFailure,
    ::testing::Values(
        CasEchec{"MissingCurveImplicit", "N_x2 PONCTUELLE 0. -10. 0. COURBE_CHARGE: inconnue", true, "inconnue"},
        CasEchec{"MissingCurveExplicit", "N_x2 PONCTUELLE 0. -10. 0. COURBE_CHARGE: inconnue", false, "inconnue"},
        // a following surface force scaled by a function of two values, neither 1 nor 3
        CasEchec{"FunctionOfWrongSizeImplicit", "F_x2 PRESSDIR 4. 0. 0. Fonction_nD_CHARGE: f12", true,
                 " surfacique suiveuse: la dimension de la fct nD 2 devrait etre soit 1, soit 3"},
        CasEchec{"FunctionOfWrongSizeExplicit", "F_x2 PRESSDIR 4. 0. 0. Fonction_nD_CHARGE: f12", false,
                 " surfacique suiveuse: la dimension de la fct nD 2 devrait etre soit 1, soit 3"}),
    [](const ::testing::TestParamInfo<CasEchec>& i) { return std::string(i.param.nom); });

// ---- checks of the initialisation ----------------------------------------------------

struct CasRefus
{
  const char* nom;
  std::string charges;
  std::string message;
};
void PrintTo(const CasRefus& c, std::ostream* os) { *os << c.nom; }

class InitialiseRefuses : public ChargeBarre, public ::testing::WithParamInterface<CasRefus>
{
};

TEST_P(InitialiseRefuses, StopsWithItsMessage)
{
  const CasRefus& cr = GetParam();
  Prepare(cr.charges);
  const kvtest::ResultatArret r =
      kvtest::ExecuteJusquArret([&] { charge.Initialise(c.mails.get(), &c.refs, pa, courbes, fonctions); });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find(cr.message), std::string::npos) << r.sortie;
}

INSTANTIATE_TEST_SUITE_P(
    Charge, InitialiseRefuses,
    ::testing::Values(
        CasRefus{"PointForceOnFaces", "F_x2 PONCTUELLE 0. 1. 0.",
                 "\n ERREUR la reference: F_x2 ne correspond pas a des noeuds !!"},
        CasRefus{"PressureOnNodes", "N_x2 PRESSION 1.",
                 "\n ERREUR la reference: N_x2 ne correspond pas a des frontieres surfaciques d'element,"},
        CasRefus{"PressureOnEdgesIn3D", "A_bas PRESSION 1.",
                 "\n ERREUR la reference: A_bas ne correspond pas a des frontieres surfaciques d'element,"},
        CasRefus{"VolumeForceOnNodes", "N_x2 VOLUMIQUE 0. 0. 1.",
                 "\n ERREUR la reference: N_x2 ne correspond pas a des element,"},
        CasRefus{"FollowerLineForceIn3D", "A_bas LINEIC_SUIVEUSE 0. 1. 0.",
                 "\n ERREUR la dimension est différente de 2 et il y a des forces linéiques suiveuses défini"},
        CasRefus{"FieldOfThreeOnFourNodes",
                 "N_x2 PONCTUELLE champ_de_valeurs:\n 0. 1. 0.\n 0. 1. 0.\n 0. 1. 0.\nfin_champ_de_valeurs:",
                 "\n ERREUR la reference: N_x2 contiens 4   noeuds  "
                 " alors que le champ de valeurs lues stocke  3 vecteurs !!"},
        CasRefus{"NamedComponentOfUnknownCurve", "N_x2 PONCTUELLE 0. nom_Xi_ c9 0.",
                 " \n pb la courbe1D de nom c9 n'existe pas !! "},
        CasRefus{"NamedPressureOfUnknownCurve", "F_x2 PRESSION nom_VAL_ c9",
                 " \n pb la courbe1D de nom c9 n'existe pas !! "},
        CasRefus{"TorsorCentreNodeOutOfMesh", "N_x2 TORSEUR_PONCT Re= 1. 0. 0. Mo= 0. 0. 0. centre_= "
                                              "centre_noeud_= 99 TEMPS_0",
                 "99"},
        CasRefus{"TorsorCentreNotNodes", "N_x2 TORSEUR_PONCT Re= 1. 0. 0. Mo= 0. 0. 0. centre_= "
                                         "centre_gravite_ref_= E_tout TEMPS_0",
                 " prevu pour un centre de gravite pour le calcul de torseur d'action, "}),
    [](const ::testing::TestParamInfo<CasRefus>& i) { return std::string(i.param.nom); });

}  // namespace
