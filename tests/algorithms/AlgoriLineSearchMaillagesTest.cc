// Line search on the meshes: an elastic hexahedron stretched at t+dt, and a correction
// that goes twice too far back towards the unloaded state.

#include <cmath>
#include <list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CollectionLue.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "algorithms/Algori.h"
#include "assembly/Assemblage.h"
#include "conditions/Charge.h"
#include "conditions/LesCondLim.h"
#include "geometry/Vecteur.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "nodes/Noeud.h"

namespace
{
// Gives the line search a correction that overshoots and checks what it accepts, then checks a
// warning about too few integration point quantities. SetUp stretches one hexahedron and keeps two
// vectors of that state: U, the displacement from t to t+dt, and r0, its residual. The line search
// tests pass copies through Recherche, which calls Line_search1, then read the nodes back with
// Deplacement. AlgoLigne only makes Algori concrete: its overrides do nothing, since the tests
// call the base methods directly.
class AlgoLigne : public Algori
{
 public:
  explicit AlgoLigne(UtilLecture& lec) : Algori(non_dynamique, true, st_, ast_, lec) {}
  Algori* New_idem(const Algori*) const override { return nullptr; }
  void Execution(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override
  {
  }
  void InitAlgorithme(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                      LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override
  {
  }
  void MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                     LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override
  {
  }
  void CalEquilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                    LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                    Tableau<Fonction_nD*>*) override
  {
  }
  void FinCalcul(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override
  {
  }
  void SchemaXML_Algori(std::ofstream&, const Enum_IO_XML) const override {}
  void Ecrit_Base_info_Parametre(std::ostream&, const int&) override {}
  void Lecture_Base_info_Parametre(std::istream&, const int&, bool) override {}
  void Info_commande_parametres(UtilLecture&) override {}

 private:
  // Static because the base constructor receives them, and it runs before any non-static member of
  // this class exists.
  static const std::list<EnumSousTypeCalcul> st_;
  static const std::list<bool> ast_;
};
const std::list<EnumSousTypeCalcul> AlgoLigne::st_;
const std::list<bool> AlgoLigne::ast_;

// One unit hexahedron with a Hooke law, stretched at t+dt by a small homogeneous strain u;
// no load and no condition: the unloaded state is the equilibrium.
class LigneMaillage : public ::testing::Test
{
 protected:
  kvtest::CollectionLue c;
  Loi_iso_elas3D loi{1000., 0.3};
  std::unique_ptr<AlgoLigne> algo;
  Nb_assemb cas{1};
  // Built in SetUp, once the mesh has returned the final case number that replaces the initial
  // value of cas.
  std::unique_ptr<Assemblage> ass;
  Charge charge;
  LesCondLim cl;
  Vecteur U, r0;

  void SetUp() override
  {
    // Written before Lit, whose text includes this file by name.
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    c.Lit("< cube.kor\nresultats\n");
    kvtest::CaptureCout([&] { algo = std::make_unique<AlgoLigne>(*c.lec); });
    LesMaillages& M = c.M();
    M.Element_LesMaille(1, 1).DefLoi(&loi);
    M.ZeroDdl(true, true);
    M.Travail_tdt();
    // Positions at t and t+dt start from the initial ones, so the later displacement from t to
    // t+dt is the stretch alone.
    M.Init_Xi_t_et_tdt_de_0();
    cas = M.InitNouveauCasAssemblage(1);
    M.MiseAJourPointeurAssemblage(cas);
    ass = std::make_unique<Assemblage>(cas);
    cl.InitNombreCasAssemblage(1);
    for (int n = 1; n <= M.Nombre_noeud(1); ++n)
    {
      Noeud& noe = M.Noeud_LesMaille(1, n);
      const Coordonnee& x = noe.Coord0();
      Coordonnee y(x);
      // All three components are computed from x, the initial position, so their order does not
      // matter. A node at (1, 1, 1) goes to (1.002, 0.9995, 1.001).
      y(1) += 2e-3 * x(1);
      y(2) += -1e-3 * x(2) + 5e-4 * x(1);
      y(3) += 1e-3 * x(3);
      noe.Change_coord2(y);
    }
    U.Change_taille(M.NbTotalDdlActifs());
    M.RecupDepde_tatdt(U, cas);
    r0.Change_taille(U.Taille());
    kvtest::CaptureCout([&] { ASSERT_TRUE(algo->SecondMembreEnerg(c.mails.get(), *ass, r0)); });
  }

  // Line_search1 from the stretched state with the correction sol.
  bool Recherche(Vecteur& direction, double& puis_prec, Vecteur& res_prec, Vecteur& sol, int compteur)
  {
    const int n = U.Taille();
    // Work vectors for the search, dropped on return. The caller gets back the result plus
    // direction, puis_prec, res_prec and sol.
    Vecteur sauve_dep(n), vglobex(n), v_travail(n), vglobal(n), vglobin(n);
    bool r = false;
    const kvtest::ResultatArret arret = kvtest::ExecuteJusquArret([&] {
      r = algo->Line_search1(direction, puis_prec, res_prec, c.mails.get(), &sol, compteur, sauve_dep, &charge,
                             vglobex, *ass, v_travail, &cl, vglobal, &c.refs, vglobin, cas, 0, &c.courbes,
                             &c.fonctions);
    });
    // A stop also leaves r false, so this check separates it from a search that legitimately
    // returns false.
    EXPECT_FALSE(arret.arrete) << arret.sortie;
    return r;
  }
  // Position change of the nodes from t to t+dt.
  Vecteur Deplacement()
  {
    Vecteur d(U.Taille());
    c.M().RecupDepde_tatdt(d, cas);
    return d;
  }
};

TEST_F(LigneMaillage, OvershootingCorrectionIsHalved)
{
  ASSERT_GT(r0.Max_val_abs(), 0.);
  // A factor s on this correction leaves the displacement (1 - 2s)U: U at s = 0, -U at s = 1, and
  // zero at s = 1/2.
  Vecteur sol = U * -2.;
  Vecteur direction = U;
  Vecteur res_prec = r0;
  double puis_prec = 1e30;  // a previous search accepted a large power
  ASSERT_TRUE(Recherche(direction, puis_prec, res_prec, sol, 2));
  // the power is nearly linear in the factor: the secant lands on one half
  const Vecteur attendu = U * -1.;
  for (int i = 1; i <= U.Taille(); ++i)
    EXPECT_NEAR(sol(i), attendu(i), 1e-2 * U.Max_val_abs()) << i;
  // The full correction replaces the initial U here; only sol is scaled.
  EXPECT_EQ(direction, U * -2.);
  // the nodes hold the accepted correction: back near the unloaded state
  const Vecteur d = Deplacement();
  // The tolerance covers rounding only: the nodes must match the returned sol, even where it
  // differs slightly from -U.
  for (int i = 1; i <= U.Taille(); ++i)
    EXPECT_NEAR(d(i), U(i) + sol(i), 1e-14) << i;
  EXPECT_LT(res_prec.Max_val_abs(), 0.02 * r0.Max_val_abs());
  EXPECT_LT(puis_prec, 1e30);
}

// A false result does not mean that the nodes stayed put: sol and res_prec are unchanged, yet the
// positions carry the whole correction, U - 2U = -U.
TEST_F(LigneMaillage, EarlyIterationTakesTheFullCorrection)
{
  Vecteur sol = U * -2.;
  Vecteur direction = U;
  Vecteur res_prec = r0;
  double puis_prec = 0.;
  EXPECT_FALSE(Recherche(direction, puis_prec, res_prec, sol, 1));
  EXPECT_EQ(sol, U * -2.);
  EXPECT_EQ(res_prec, r0);
  const Vecteur d = Deplacement();
  for (int i = 1; i <= U.Taille(); ++i)
    EXPECT_NEAR(d(i), -U(i), 1e-14) << i;
}

TEST_F(LigneMaillage, SingularStiffnessWarningAboveTheGeneratingQuantities)
{
  // eight points of six strain components for the positions of the hexahedron
  int n = 0;
  for (const Enum_ddl e : c.M().Ddl_representatifs_des_physiques())
    n += c.M().NbTotalGrandeursGeneratrices(e);
  ASSERT_EQ(n, 48);
  const std::string alerte = "\n *** Attention, le nombre total de grandeurs generatrices aux point d'integrations dans ";
  EXPECT_EQ(kvtest::CaptureCout([&] { algo->VerifSingulariteRaideurMeca(40, c.M()); }), "");  // 48 is not below 48
  // 1.2 x 41 = 49.2 exceeds 48, so the warning appears, with the limit printed as 49.
  const std::string s = kvtest::CaptureCout([&] { algo->VerifSingulariteRaideurMeca(41, c.M()); });
  EXPECT_EQ(s.find(alerte), 0u) << s;
  EXPECT_NE(s.find(" le probleme: 48  est inferieur  a 1.2 * le nombre total de ddl du probleme !! c-a-d: 49"),
            std::string::npos)
      << s;
}

}  // namespace
