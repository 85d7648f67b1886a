// Imposition of the blocked degrees of freedom on the global system of one unit
// hexahedron whose unknowns are the node positions, held on its face x = 0 and loaded
// on its face x = 1.

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConstantesConditions.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "Resolin/Mat_pleine.h"
#include "conditions/LesCondLim.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "geometry/Vecteur.h"
#include "nodes/Noeud.h"

namespace {

// Imposes blocked degrees of freedom on a small spring system and checks the matrix, the
// right-hand side and the values saved for the reactions. Prepare reads the mesh and the
// conditions into lues and numbers the unknowns; AjouteTout then hands the conditions to cl, so a
// test can alter them in between. Assembly rows obtained through P exist only after Prepare. Each
// imposition adds to the savings of the case, and InitSauve empties them before the next one.
class LesCondLimImposition : public ::testing::Test
{
 protected:
  // Reads the hexahedron and the given blocked conditions (a field takes several
  // records), numbers case 1. With dynamique, the nodes also carry velocities and
  // accelerations as unknowns.
  void Prepare(const std::vector<std::string>& conditions, bool dynamique = false)
  {
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    RepertoireTemporaire::Ecrire("cube.lis", "N_x0 1 3 5 7\nN_x1 2 4 6 8\nN_un 1\nE_un 1\n");
    std::string texte;
    for (const std::string& t : conditions) texte += t + "\n";
    c.Lit("< cube.kor\n< cube.lis\nblocages\n" + texte + "TYPE_DE_CALCUL\n");
    for (std::size_t i = 0; i < conditions.size(); ++i)
    {
      kvtest::CoutCapture capture;
      // One new record per condition; Lecture itself takes the further records of a field. The
      // loop therefore counts conditions, not lines of text.
      c.lec->NouvelleDonnee();
      DdlLim d;
      d.Lecture(*c.lec);
      // in service, as the initialisation leaves a condition active at the start
      for (int k = 1; k <= d.Taille(); ++k) d.ElemLim(k).Met_en_service();
      lues.push_back(d);
    }
    // The extra unknowns must be added before the assembly case is created, because they take part
    // in its numbering.
    if (dynamique)
    {
      c.mails->Plus_Les_ddl_Vitesse(LIBRE);
      c.mails->Plus_Les_ddl_Acceleration(LIBRE);
    }
    cas = c.mails->InitNouveauCasAssemblage(1);
    c.mails->MiseAJourPointeurAssemblage(cas);
    cl.InitNombreCasAssemblage(1);
  }
  void AjouteTout()
  {
    for (const DdlLim& d : lues) cl.Ajout_blocage(d);
  }
  Noeud& N(int n) { return c.mails->Noeud_LesMaille(1, n); }
  int P(int n, int d) { return N(n).Pointeur_assemblage(xi[d], cas.n); }

  // Springs of stiffness 1 + direction along the twelve edges, each direction apart.
  Mat_pleine Raideur()
  {
    // Valid for positions only: 8 nodes with 3 unknowns give 24 rows, while a dynamic case has 72.
    Mat_pleine k(24, 24, 0.);
    for (int a = 0; a < 8; ++a)
      for (int b = a + 1; b < 8; ++b)
        if (__builtin_popcount(a ^ b) == 1)
          for (int d = 0; d < 3; ++d)
          {
            const int pa = P(a + 1, d), pb = P(b + 1, d);
            const double r = 1. + d;
            // Each spring adds r twice on the diagonal and -r twice beside it, so every row sums
            // to 0. The matrix is singular until some face is held, and internal forces cancel in
            // a sum over all the nodes.
            k(pa, pa) += r;
            k(pb, pb) += r;
            k(pa, pb) -= r;
            k(pb, pa) -= r;
          }
    return k;
  }
  // 1 along x at each node of x = 1, 0.5 along y at node 8, -2 along z at node 6.
  Vecteur Charges()
  {
    Vecteur f(24, 0.);
    for (int n : {2, 4, 6, 8}) f(P(n, 0)) = 1.;
    f(P(8, 1)) = 0.5;
    f(P(6, 2)) = -2.;
    return f;
  }
  std::set<int> Tenues()
  {
    std::set<int> s;
    for (int n : {1, 3, 5, 7})
      for (int d = 0; d < 3; ++d) s.insert(P(n, d));
    return s;
  }

  Calcul c;
  std::vector<DdlLim> lues;
  Nb_assemb cas;
  LesCondLim cl;
};

TEST_F(LesCondLimImposition, HeldRowsAreUnitRowsAndSolutionTakesTheHeldValues)
{
  Prepare({"N_x0 UX UY UZ"});
  AjouteTout();
  const Mat_pleine k = Raideur();
  const Vecteur f = Charges();
  Mat_pleine m(k);
  Vecteur sm(f);
  // Empties the savings of the case so that the twelve counted below come from this imposition
  // alone.
  cl.InitSauve(cas);
  cl.ImposeConLimtdt(c.mails.get(), &c.refs, m, sm, cas, 0, nullptr);

  const std::set<int> tenues = Tenues();
  ASSERT_EQ(tenues.size(), 12u);
  EXPECT_EQ(cl.CondLim_cas(1).SauveSM().size(), 12u);
  EXPECT_EQ(cl.CondLim_cas(1).SauveRaid().size(), 12u);
  for (int p = 1; p <= 24; ++p)
  {
    const bool tenue = tenues.count(p) != 0;
    for (int q = 1; q <= 24; ++q)
    {
      // Columns are cleared as well as rows, which keeps the matrix symmetric. No correction of
      // the free right-hand sides is seen here since the held values are 0.
      if (tenue || tenues.count(q))
        EXPECT_EQ(m(p, q), p == q ? 1. : 0.) << p << "," << q;
      else
        EXPECT_EQ(m(p, q), k(p, q)) << p << "," << q;
    }
    EXPECT_EQ(sm(p), tenue ? 0. : f(p)) << p;
    if (tenue)
    {
      // The call gets its own variable, so the loop counter cannot be changed through the
      // argument.
      int pp = p;
      EXPECT_EQ(cl.CondLim_cas(1).ValReact(pp), f(p)) << p;
    }
  }

  Mat_pleine copie(m);
  const Vecteur u = copie.Resol_syst(sm);
  // Uses the stiffness from before the imposition: on free rows the product must give back the
  // load, and on held rows it gives the force of the springs on the supports.
  const Vecteur ku = k.Prod_mat_vec(u);
  for (int p = 1; p <= 24; ++p)
  {
    if (tenues.count(p))
      EXPECT_EQ(u(p), 0.) << p;
    else
      EXPECT_NEAR(ku(p), f(p), 1e-12) << p;
  }
  // face x = 1 moves as a whole: 4 springs in x of stiffness 1 carry 4
  for (int n : {2, 4, 6, 8}) EXPECT_NEAR(u(P(n, 0)), 1., 1e-12) << n;

  // next assembly at the solution: the saved residuals at the held unknowns balance the
  // applied loads, direction by direction
  Mat_pleine m2(k);
  // On held rows the load is 0 and the residual is minus the spring force. Along x each spring has
  // stiffness 1 and stretches by 1, so each held node saves 1 and the four add up to the applied
  // 4.
  Vecteur residu(f);
  residu -= ku;
  cl.InitSauve(cas);
  cl.ImposeConLimtdt(c.mails.get(), &c.refs, m2, residu, cas, 0, nullptr);
  const double totaux[3] = {4., 0.5, -2.};
  for (int d = 0; d < 3; ++d)
  {
    double somme = 0.;
    for (int n : {1, 3, 5, 7})
    {
      int p = P(n, d);
      somme += cl.CondLim_cas(1).ValReact(p);
    }
    EXPECT_NEAR(somme, totaux[d], 1e-12) << d;
  }
  int ili = 0;
  // Returns the largest absolute saved value and writes its row into ili, which is then used to
  // find the same value through ValReact.
  const double maxi = cl.MaxEffort(ili, cas);
  EXPECT_GT(maxi, 0.);
  int pili = ili;
  EXPECT_EQ(std::fabs(cl.CondLim_cas(1).ValReact(pili)), maxi);
  EXPECT_TRUE(tenues.count(ili));
}

TEST_F(LesCondLimImposition, RecordsThatImposeNothing)
{
  // an element reference, a record out of service, a datum of the node
  Prepare({"E_un UX UY UZ", "N_x1 UX", "N_un UY"});
  // Index 1 of the vector is the second record, N_x1 UX, while ElemLim counts from 1. This has to
  // come before AjouteTout hands the records over.
  lues[2 - 1].ElemLim(1).Met_hors_service();
  N(1).ChangeVariable_a_Donnee(Tableau<Enum_ddl>(1, X2));
  AjouteTout();
  const Mat_pleine k = Raideur();
  const Vecteur f = Charges();
  Mat_pleine m(k);
  Vecteur sm(f);
  cl.ImposeConLimtdt(c.mails.get(), &c.refs, m, sm, cas, 0, nullptr);
  EXPECT_TRUE(m == k);
  for (int p = 1; p <= 24; ++p) EXPECT_EQ(sm(p), f(p)) << p;
  EXPECT_TRUE(cl.CondLim_cas(1).SauveSM().empty());
  EXPECT_TRUE(cl.CondLim_cas(1).SauveRaid().empty());
}

TEST_F(LesCondLimImposition, BlockedTwiceIsImposedTwiceAndTheFirstValueIsTheReaction)
{
  Prepare({"N_un UX", "N_x0 UX"});
  AjouteTout();
  Mat_pleine m = Raideur();
  Vecteur sm = Charges();
  sm(P(1, 0)) = 7.;
  cl.ImposeConLimtdt(c.mails.get(), &c.refs, m, sm, cas, 0, nullptr);
  const CondLim& r = cl.CondLim_cas(1);
  // One saving for N_un and four for N_x0: node 1 is in both references and is saved twice.
  EXPECT_EQ(r.SauveSM().size(), 5u);
  EXPECT_EQ(r.SauveSM().front().iligne, P(1, 0));
  EXPECT_EQ(r.SauveSM().front().valeur, 7.);
  int p = P(1, 0);
  // The search must return the first saving. The second one holds the 0 written by the first
  // imposition, and taking it would lose the reaction 7.
  EXPECT_EQ(r.ValReact(p), 7.);
  // the second imposition saves what the first one left: 0
  std::vector<double> valeurs;
  for (const CondLim::ImpSM& s : r.SauveSM())
    if (s.iligne == P(1, 0)) valeurs.push_back(s.valeur);
  EXPECT_EQ(valeurs, (std::vector<double>{7., 0.}));
}

TEST_F(LesCondLimImposition, CombinationOneWithoutVelocitiesBlocksThePositionsOnly)
{
  Prepare({"N_x0 UX UY UZ"});
  AjouteTout();
  Mat_pleine m0 = Raideur(), m1 = Raideur();
  Vecteur sm0 = Charges(), sm1 = Charges();
  cl.ImposeConLimtdt(c.mails.get(), &c.refs, m0, sm0, cas, 0, nullptr);
  // Without this the savings of both impositions would add up to 24 instead of 12.
  cl.InitSauve(cas);
  cl.ImposeConLimtdt(c.mails.get(), &c.refs, m1, sm1, cas, 1, nullptr);
  EXPECT_TRUE(m0 == m1);
  for (int p = 1; p <= 24; ++p) EXPECT_EQ(sm0(p), sm1(p));
  EXPECT_EQ(cl.CondLim_cas(1).SauveSM().size(), 12u);
}

TEST_F(LesCondLimImposition, CombinationOneAlsoBlocksVelocityAndAcceleration)
{
  Prepare({"N_un UX"}, true);
  AjouteTout();
  const int n = c.mails->NbTotalDdlActifs();
  // 8 nodes times 3 positions, 3 velocities and 3 accelerations.
  ASSERT_EQ(n, 72);
  struct Cas
  {
    int combi;
    std::vector<Enum_ddl> bloques;
  };
  for (const Cas& k : {Cas{0, {X1}}, Cas{1, {X1, V1, GAMMA1}}})
  {
    Mat_pleine m(n, n, 0.);
    // A diagonal of 2 and a right-hand side of 1 differ from the imposed 1 and 0, so an untouched
    // row cannot pass for a blocked one.
    for (int p = 1; p <= n; ++p) m(p, p) = 2.;
    Vecteur sm(n, 1.);
    cl.InitSauve(cas);
    cl.ImposeConLimtdt(c.mails.get(), &c.refs, m, sm, cas, k.combi, nullptr);
    std::vector<int> attendues, saved;
    for (Enum_ddl e : k.bloques) attendues.push_back(N(1).Pointeur_assemblage(e, cas.n));
    for (const CondLim::ImpSM& s : cl.CondLim_cas(1).SauveSM()) saved.push_back(s.iligne);
    // The vectors are compared in order: with combination 1 the position is saved first, then the
    // velocity, then the acceleration.
    EXPECT_EQ(saved, attendues) << k.combi;
    for (int p : attendues)
    {
      EXPECT_GT(p, 0);
      EXPECT_EQ(m(p, p), 1.);
      EXPECT_EQ(sm(p), 0.);
    }
  }
}

TEST_F(LesCondLimImposition, FieldBlocksTheEntryOfEachNodeOnly)
{
  Prepare({"N_x0 champ_de: \nUX\nUY\nUZ\nUX\nfin_champ_de_"});
  ASSERT_TRUE(lues[0].Champ());
  AjouteTout();
  Mat_pleine m = Raideur();
  Vecteur sm = Charges();
  cl.ImposeConLimtdt(c.mails.get(), &c.refs, m, sm, cas, 0, nullptr);
  std::vector<int> saved;
  for (const CondLim::ImpSM& s : cl.CondLim_cas(1).SauveSM()) saved.push_back(s.iligne);
  // Entry i of the field goes to node i of the reference, here nodes 1, 3, 5 and 7. An ordinary
  // record would block its whole list on all four nodes.
  EXPECT_EQ(saved, (std::vector<int>{P(1, 0), P(3, 1), P(5, 2), P(7, 0)}));
}

TEST_F(LesCondLimImposition, RightHandSideOnlyAndSecondVector)
{
  Prepare({"N_x0 UX UY UZ"});
  AjouteTout();
  const Mat_pleine k = Raideur();
  Mat_pleine m(k);
  Vecteur sm = Charges();
  Vecteur v2(24, 3.);
  // The only nonzero value on a held row, negative so that MaxEffort must compare absolute values:
  // it returns 9 and not -9.
  sm(P(5, 1)) = -9.;
  cl.ImposeConLimtdt(c.mails.get(), &c.refs, sm, cas, 0, &v2);
  EXPECT_TRUE(m == k);
  const std::set<int> tenues = Tenues();
  for (int p = 1; p <= 24; ++p)
  {
    EXPECT_EQ(sm(p), tenues.count(p) ? 0. : Charges()(p)) << p;
    // The second vector is zeroed on the same held rows and keeps its 3 elsewhere.
    EXPECT_EQ(v2(p), tenues.count(p) ? 0. : 3.) << p;
  }
  EXPECT_TRUE(cl.CondLim_cas(1).SauveRaid().empty());
  int ili = 0;
  EXPECT_EQ(cl.MaxEffort(ili, cas), 9.);
  EXPECT_EQ(ili, P(5, 1));

  cl.InitSauve(cas);
  EXPECT_TRUE(cl.CondLim_cas(1).SauveSM().empty());
  EXPECT_EQ(cl.MaxEffort(ili, cas), 0.);
  // With nothing saved the maximum is 0 and the row falls back to 1, so a caller must look at the
  // value before using the row.
  EXPECT_EQ(ili, 1);
}

TEST_F(LesCondLimImposition, TwoMatricesGetOneAndZeroOnTheDiagonal)
{
  Prepare({"N_x0 UX UY UZ"});
  AjouteTout();
  const Mat_pleine k = Raideur();
  Mat_pleine m1(k), m2(k);
  cl.ImpConLimtdt2Mat(c.mails.get(), &c.refs, m1, m2, cas, 0);
  const std::set<int> tenues = Tenues();
  for (int p = 1; p <= 24; ++p)
    for (int q = 1; q <= 24; ++q)
    {
      const bool touche = tenues.count(p) || tenues.count(q);
      EXPECT_EQ(m1(p, q), touche ? (p == q ? 1. : 0.) : k(p, q)) << p << "," << q;
      // The second matrix gets 0 on the held diagonal as well, where the first gets 1. Neither
      // call argument is a right-hand side, so no reaction is saved.
      EXPECT_EQ(m2(p, q), touche ? 0. : k(p, q)) << p << "," << q;
    }
  EXPECT_TRUE(cl.CondLim_cas(1).SauveSM().empty());
  EXPECT_TRUE(cl.CondLim_cas(1).SauveRaid().empty());
}

TEST(LesCondLim, CasesGrowAndNeverShrink)
{
  LesCondLim cl;
  cl.InitNombreCasAssemblage(2);
  // A smaller count must keep case 2, which is read just below; growing to 3 then adds a case with
  // empty savings.
  cl.InitNombreCasAssemblage(1);
  int ili = 0;
  EXPECT_EQ(cl.MaxEffort(ili, Nb_assemb(2)), 0.);
  cl.InitNombreCasAssemblage(3);
  EXPECT_TRUE(cl.CondLim_cas(3).SauveSM().empty());
}

}  // namespace
