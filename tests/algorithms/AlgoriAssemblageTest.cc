// Residual and tangent passes of the algorithm base over the elements of two meshes of
// hexahedra and over contact elements; the global vectors passed to the nodes; the CPU
// counters and their report.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <list>
#include <sstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "CollectionLue.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "NombreAllocations.h"
#include "RepertoireTemporaire.h"
#include "Resolin/Mat_pleine.h"
#include "algorithms/Algori.h"
#include "assembly/Assemblage.h"
#include "conditions/Charge.h"
#include "conditions/LesCondLim.h"
#include "contact/ElContact.h"
#include "contact/LesContacts.h"
#include "elements/ElemMeca.h"
#include "frame/Sortie.h"
#include "geometry/Vecteur.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/TypeQuelconque.h"

namespace {

// A concrete algorithm that runs nothing of its own: the base services are called
// directly, and the members they fill are opened to the tests.
class AlgoEssai : public Algori
{
 public:
  explicit AlgoEssai(UtilLecture& lec) : Algori(non_dynamique, true, SousTypes(), AvecSousTypes(), lec) {}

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

  using Algori::a_converge;
  using Algori::assemblage_principal;
  using Algori::delta_X;
  using Algori::E_bulk;
  using Algori::energFrottement;
  using Algori::energHourglass;
  using Algori::energPenalisation;
  using Algori::energTotal;
  using Algori::F_ext_t;
  using Algori::F_ext_tdt;
  using Algori::F_int_t;
  using Algori::F_int_tdt;
  using Algori::lesTempsCpu;
  using Algori::liste_vecteurs_globaux;
  using Algori::pa;
  using Algori::permet_affichage;
  using Algori::phase_de_convergence;
  using Algori::residu_global;
  using Algori::temps_CL;
  using Algori::temps_lois_comportement;
  using Algori::temps_metrique_K_SM;
  using Algori::tempsCalEquilibre;
  using Algori::tempsCalMasse;
  using Algori::tempsCalViscoNum;
  using Algori::tempsRaidSmEner;
  using Algori::tempsResolSystemLineaire;
  using Algori::volume_total_matiere;

 private:
  // Static, because the constructor calls it while initialising the base class, before any member
  // of AlgoEssai exists. The list is a local static, so the reference stays valid after the call.
  static const std::list<EnumSousTypeCalcul>& SousTypes()
  {
    static const std::list<EnumSousTypeCalcul> l;
    return l;
  }
  static const std::list<bool>& AvecSousTypes()
  {
    static const std::list<bool> l;
    return l;
  }
};

// The Hooke law, which fails on demand at every point where it is computed.
class LoiDefaillante : public Loi_iso_elas3D
{
 public:
  enum Defaut
  {
    aucun,
    non_convergence,         // ErrNonConvergence_loiDeComportement(0)
    retour_increment,        // ErrNonConvergence_loiDeComportement(1)
    exception_inattendue     // outside the law's own computation: unknown to the element
  };
  // Read again at each computation, so a test can make the law fail during a pass, then set it
  // back to aucun without giving the element another law.
  Defaut defaut = aucun;

  LoiDefaillante() : Loi_iso_elas3D(1000., 0.3) {}

  void Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, TenseurBB& gijBB_t,
                      TenseurHH& gijHH_t, BaseB& giB, BaseH& giH, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                      TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double& jacobien_0,
                      double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                      double& module_compressibilite, double& module_cisaillement,
                      const Met_abstraite::Expli_t_tdt& ex) override
  {
    // The fault is raised before the Hooke computation, so a failing point leaves with no stress
    // computed here. The tangent version below does the same, which makes the law fail whichever
    // of the two the element calls.
    Defaille();
    Loi_iso_elas3D::Calcul_SigmaHH(sigHH_t, DepsBB, tab_ddl, gijBB_t, gijHH_t, giB, giH, epsBB_tdt, delta_epsBB,
                                   gijBB_tdt, gijHH_tdt, d_gijBB, jacobien_0, jacobien, sigHH_tdt, energ, energ_t,
                                   module_compressibilite, module_cisaillement, ex);
  }
  void Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                           TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt,
                           BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
                           Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                           TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                           double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                           double& module_compressibilite, double& module_cisaillement,
                           const Met_abstraite::Impli& ex) override
  {
    Defaille();
    Loi_iso_elas3D::Calcul_DsigmaHH_tdt(sigHH_t, DepsBB, tab_ddl, giB_t, gijBB_t, gijHH_t, giB_tdt, d_giB_tdt,
                                        giH_tdt, d_giH_tdt, epsBB_tdt, d_epsBB, delta_epsBB, gijBB_tdt, gijHH_tdt,
                                        d_gijBB_tdt, d_gijHH_tdt, jacobien_0, jacobien, d_jacobien_tdt, sigHH_tdt,
                                        d_sigHH, energ, energ_t, module_compressibilite, module_cisaillement, ex);
  }

  // Called by the law drivers outside the guarded stress computation.
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure, const ThermoDonnee&,
                             const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override
  {
    // This fault is thrown from here and not from Defaille, so that it does not pass through the
    // handling that surrounds the stress computation.
    if (defaut == exception_inattendue)
      throw std::runtime_error("essai");
  }

 private:
  void Defaille() const
  {
    switch (defaut)
    {
      case non_convergence: throw ErrNonConvergence_loiDeComportement(0);
      case retour_increment: throw ErrNonConvergence_loiDeComportement(1);
      // Covers aucun and also exception_inattendue, which CalculGrandeurTravail raises.
      default: break;
    }
  }
};

// Global positions of the local degrees of freedom of an element layout in case cas.
std::vector<int> Positions(const DdlElement& ddl, const Tableau<Noeud*>& noeuds, int cas)
{
  std::vector<int> p;
  for (int i = 1; i <= noeuds.Taille(); ++i)
    for (int j = 1; j <= ddl.NbDdl(i); ++j) p.push_back(noeuds(i)->Pointeur_assemblage(ddl(i, j), cas));
  return p;
}

// Dense reference assembly of one contribution: the residual at its positions, the
// tangent whole or as its symmetric part.
void AjoutDense(Vecteur& F, Mat_pleine* K, const Vecteur& r, const Mat_pleine* k, const std::vector<int>& p,
                bool symetrique)
{
  // Adds the contribution to F and, when K is given, to K; what they already hold is kept, so
  // elements that share nodes add up. With K null only the residual is assembled and k is not
  // read, so it may be null too.
  const int n = static_cast<int>(p.size());
  for (int l = 1; l <= n; ++l)
  {
    // p is indexed from 0, while the local lines and the global positions start at 1, hence the l
    // - 1.
    F(p[l - 1]) += r(l);
    if (K == nullptr)
      continue;
    for (int m = 1; m <= n; ++m)
      (*K)(p[l - 1], p[m - 1]) += symetrique ? 0.5 * ((*k)(l, m) + (*k)(m, l)) : (*k)(l, m);
  }
}

void ExpectMemeVecteur(const Vecteur& a, const Vecteur& b)
{
  // A fatal failure leaves only this helper, not the test that called it; here it keeps the loop
  // from reading past the end of the shorter vector.
  ASSERT_EQ(a.Taille(), b.Taille());
  // The tolerance is absolute near zero and relative for large values: 1e-12 for an expected 0,
  // about 1e-9 for an expected 1000.
  for (int i = 1; i <= a.Taille(); ++i) EXPECT_NEAR(a(i), b(i), 1e-12 * (1. + std::fabs(b(i)))) << "i=" << i;
}
void ExpectMemeMatrice(const Mat_pleine& a, const Mat_pleine& b)
{
  // Both matrices are taken as square: the column loop also runs to Nb_ligne.
  ASSERT_EQ(a.Nb_ligne(), b.Nb_ligne());
  for (int i = 1; i <= a.Nb_ligne(); ++i)
    for (int j = 1; j <= a.Nb_ligne(); ++j)
      EXPECT_NEAR(a(i, j), b(i, j), 1e-12 * (1. + std::fabs(b(i, j)))) << "i=" << i << " j=" << j;
}

// Two meshes: "cube" (one unit hexahedron at the origin) and "barre" (four, from x = 5),
// each element with a Hooke law, moved at t+dt by a smooth displacement field; the
// positions numbered in one assembly case.
class Passes : public ::testing::Test
{
 protected:
  kvtest::CollectionLue c;
  // Declared after c, so destroyed before it: the algorithm is built on the reader that c owns.
  std::unique_ptr<AlgoEssai> algo;
  // Shared by all the elements of both meshes, which are given its address. The failure tests give
  // one element a separate law so that the others keep working.
  LoiDefaillante loi;
  // Only a starting value: Prepare replaces it with the case it obtains from the meshes.
  Nb_assemb cas{1};
  std::unique_ptr<Assemblage> ass;
  int n_ddl = 0;

  void SetUp() override { Prepare(""); }
  // Reads the meshes, then the control sections given (empty: the defaults).
  void Prepare(const std::string& controle)
  {
    // The mesh files must exist before c.Lit, whose command text refers to them by name. The order
    // of the two names there makes the cube mesh 1 and the bar mesh 2, which the tests rely on.
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    RepertoireTemporaire::Ecrire("barre.kor", Barre("barre", 4, 5.));
    c.Lit("< cube.kor\n< barre.kor\n" + controle + "resultats\n");
    // Built once the commands have been read, as it takes the reader; the capture keeps what it
    // prints out of the test output.
    kvtest::CaptureCout([&] { algo = std::make_unique<AlgoEssai>(*c.lec); });
    // The control sections are read through the algorithm's own parameters, so this comes after
    // its construction. With an empty text nothing is read and the defaults stay.
    if (!controle.empty())
      kvtest::CaptureCout([&] { algo->pa.Lecture_paraAlgoControle(*c.lec); });
    for (int i = 1; i <= 2; ++i)
      for (int e = 1; e <= M().Nombre_element(i); ++e) M().Element_LesMaille(i, e).DefLoi(&loi);
    M().ZeroDdl(true, true);
    M().Travail_tdt();
    M().Init_Xi_t_et_tdt_de_0();
    // The case comes first, then the numbering of the nodes in that case, then the assembler built
    // on it. The positions used by Reference and those used by the assembler must come from this
    // same case.
    cas = M().InitNouveauCasAssemblage(1);
    M().MiseAJourPointeurAssemblage(cas);
    n_ddl = M().NbTotalDdlActifs();
    ass = std::make_unique<Assemblage>(cas);
    for (int i = 1; i <= 2; ++i)
      for (int n = 1; n <= M().Nombre_noeud(i); ++n)
      {
        Noeud& noe = M().Noeud_LesMaille(i, n);
        const Coordonnee& x = noe.Coord0();
        // The displacement is computed from the initial position x, not from y, so that one
        // component already moved does not alter the next. A node at (1, 1, 1) goes to (1.012,
        // 1.017, 0.995): enough to strain the elements while keeping their volumes close to 1.
        Coordonnee y(x);
        y(1) += 0.01 * x(2) * x(3) + 0.002 * x(1);
        y(2) += 0.02 * x(3) - 0.003 * x(1) * x(2);
        y(3) += -0.01 * x(1) + 0.005 * x(2) * x(3);
        noe.Change_coord2(y);
      }
  }
  LesMaillages& M() { return c.M(); }
  // Value of a global quantity of the algorithm.
  double Globale(Enum_GrandeurGlobale g) { return c.para.GrandeurGlobal(g)->GrandeurNumOrdre(1); }

  // Dense reference of the pass over the elements listed (per mesh, the number of
  // elements taken from the first), computed again element by element.
  void Reference(Vecteur& F, Mat_pleine* K, bool symetrique, const std::vector<int>& nb_elements)
  {
    // Takes the leading elements of each mesh: {1, 4} is everything, {1, 2} the cube and the first
    // two of the bar. A null K asks for the residuals alone. Because it runs the elements again,
    // it replaces the energies and times they hold, so a test that needs those must read them
    // first.
    for (int i = 1; i <= 2; ++i)
      for (int e = 1; e <= nb_elements[i - 1]; ++e)
      {
        Element& el = M().Element_LesMaille(i, e);
        const std::vector<int> p = Positions(el.TableauDdl(), el.Tab_noeud(), cas.n);
        if (K != nullptr)
        {
          // The result is a pair of pointers, so the contribution is added at once, before the
          // next element is computed.
          const Element::ResRaid r = el.Calcul_implicit(algo->pa);
          AjoutDense(F, K, *r.res, r.raid, p, symetrique);
        }
        else
          AjoutDense(F, nullptr, *el.CalculResidu_tdt(algo->pa), nullptr, p, symetrique);
      }
  }
};

TEST_F(Passes, RaidSmEnerAssembleLaSommeDesContributionsElementaires)
{
  // The cube has 8 nodes. The four hexahedra of the bar share their common faces, which leaves 5
  // sections of 4 nodes, or 20. With three displacements per node that makes 84 unknowns.
  ASSERT_EQ(n_ddl, 3 * (8 + 20));
  Vecteur F(n_ddl);
  Mat_pleine K(n_ddl, n_ddl);
  // The default is symmetric assembly, which is why the reference below takes the symmetric part
  // of each tangent.
  ASSERT_TRUE(algo->pa.Symetrie_matrice());
  EXPECT_TRUE(algo->RaidSmEner(c.mails.get(), *ass, F, K));

  // The sums of the pass, read from the elements before anything else computes them.
  EnergieMeca energie;
  double volume = 0.;
  Temps_CPU_KVpp lois, metrique;
  for (int i = 1; i <= 2; ++i)
    for (int e = 1; e <= M().Nombre_element(i); ++e)
    {
      // The cast is not checked at run time: it holds because these meshes contain only mechanical
      // elements.
      const ElemMeca& el = static_cast<const ElemMeca&>(M().Element_LesMaille(i, e));
      energie += el.EnergieTotaleElement();
      volume += el.Volume();
      lois += el.Temps_lois_comportement();
      metrique += el.Temps_metrique_K_SM();
    }
  // Without a strictly positive energy, the comparisons that follow could succeed with zero on
  // both sides.
  EXPECT_GT(energie.EnergieElastique(), 0.);
  EXPECT_DOUBLE_EQ(algo->energTotal.EnergieElastique(), energie.EnergieElastique());
  EXPECT_DOUBLE_EQ(algo->energTotal.DissipationPlastique(), energie.DissipationPlastique());
  EXPECT_DOUBLE_EQ(algo->volume_total_matiere, volume);
  // Five hexahedra of unit volume, slightly deformed by the displacement field, hence the wide
  // tolerance.
  EXPECT_NEAR(volume, 5., 0.1);
  EXPECT_EQ(algo->energHourglass, 0.);
  // The elements timed only this pass: the algorithm's counters hold their sums.
  EXPECT_EQ(algo->temps_lois_comportement.Temps_CPU_User(), lois.Temps_CPU_User());
  EXPECT_EQ(algo->temps_metrique_K_SM.Temps_CPU_User(), metrique.Temps_CPU_User());
  // The pass stops its own counter before returning; one left running would go on counting the
  // time spent outside it.
  EXPECT_FALSE(algo->tempsRaidSmEner.Comptage_en_cours());
  // Published as a global quantity.
  EXPECT_EQ(Globale(energie_elastique), energie.EnergieElastique());

  Vecteur Fref(n_ddl);
  Mat_pleine Kref(n_ddl, n_ddl);
  // Called only now, since it computes each element again and so changes the energies and times
  // read above.
  Reference(Fref, &Kref, true, {1, 4});
  ExpectMemeVecteur(F, Fref);
  ExpectMemeMatrice(K, Kref);

  // A second pass adds into what it is given; the accumulators start again.
  EXPECT_TRUE(algo->RaidSmEner(c.mails.get(), *ass, F, K));
  // F was not cleared between the passes, so it holds the contributions twice, while the energy
  // keeps its value for a single pass.
  Fref *= 2.;
  ExpectMemeVecteur(F, Fref);
  EXPECT_DOUBLE_EQ(algo->energTotal.EnergieElastique(), energie.EnergieElastique());
}

TEST_F(Passes, SecondMembreEnergAssembleLesResidus)
{
  Vecteur F(n_ddl);
  // Only the residuals are computed and assembled; no matrix is passed. The energies are still
  // summed, as the next check shows.
  EXPECT_TRUE(algo->SecondMembreEnerg(c.mails.get(), *ass, F));
  EXPECT_GT(algo->energTotal.EnergieElastique(), 0.);
  Vecteur Fref(n_ddl);
  Reference(Fref, nullptr, true, {1, 4});
  ExpectMemeVecteur(F, Fref);
  // Keeps the comparison above from succeeding on two zero vectors.
  EXPECT_GT(Fref.Norme(), 0.);
}

// The pass of the explicit steps (residuals alone) allocates nothing once warm.
TEST_F(Passes, SecondMembreEnergSansAllocationAChaud)
{
  Vecteur F(n_ddl);
  bool ok = true;
  const long n = kvtest::AllocationsAChaud([&] {
    // The pass adds into F, so it is cleared first to make each repetition do the same work.
    // Clearing must not allocate either, as it lies inside the measured function.
    F.Zero();
    // The call stands on the left of && so that it runs even after an earlier failure. The other
    // way round, one failed pass would skip all the next ones and the count of 0 would mean
    // nothing.
    ok = algo->SecondMembreEnerg(c.mails.get(), *ass, F) && ok;
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(n, 0);
}

// Over passes of both kinds, the algorithm's law and metric times are, to the nanosecond,
// the sums of what its elements' points were timed.
TEST_F(Passes, LesTempsDesPassesSontCeuxDesPoints)
{
  Vecteur F(n_ddl);
  Mat_pleine K(n_ddl, n_ddl);
  // Compares counters by their printed text, which keeps the digits that Temps_CPU_User drops when
  // it truncates to microseconds.
  auto exact = [](const Temps_CPU_KVpp& t) {
    std::ostringstream o;
    o << t;
    return o.str();
  };
  // Residual, tangent, then residual twice: the sequence changes kind in both directions and also
  // repeats one. A counter that kept the time of the pass before would differ from the sums taken
  // after each pass. F and K simply accumulate, as their values are not examined here.
  const std::vector<bool> raideur = {false, true, false, false};
  for (size_t passe = 0; passe < raideur.size(); ++passe)
  {
    if (raideur[passe])
      EXPECT_TRUE(algo->RaidSmEner(c.mails.get(), *ass, F, K));
    else
      EXPECT_TRUE(algo->SecondMembreEnerg(c.mails.get(), *ass, F));
    // New sums for each pass, because the elements hold the times of the last pass only.
    Temps_CPU_KVpp lois, metrique;
    for (int i = 1; i <= 2; ++i)
      for (int e = 1; e <= M().Nombre_element(i); ++e)
      {
        const ElemMeca& el = static_cast<const ElemMeca&>(M().Element_LesMaille(i, e));
        lois += el.Temps_lois_comportement();
        metrique += el.Temps_metrique_K_SM();
      }
    // At least some time must have been counted, otherwise the two equalities below would compare
    // empty counters.
    EXPECT_NE(exact(lois), exact(Temps_CPU_KVpp())) << "passe " << passe;
    EXPECT_EQ(exact(algo->temps_lois_comportement), exact(lois)) << "passe " << passe;
    EXPECT_EQ(exact(algo->temps_metrique_K_SM), exact(metrique)) << "passe " << passe;
  }
}

// Non-symmetric assembly: every element tangent whole (here symmetric anyway, so the
// same matrix); the residual is the same.
class PassesNonSymetriques : public Passes
{
 protected:
  // Replaces the base SetUp instead of calling it, so that the meshes are prepared only once, with
  // the control section that turns symmetric assembly off.
  void SetUp() override { Prepare("para_syteme_lineaire\nSYMETRIE_MATRICE 0\n"); }
};

TEST_F(PassesNonSymetriques, RaidSmEnerAssembleLesTangentesEntieres)
{
  // Stops the test if the control section had no effect; the comparison of the matrices could not
  // show it, since these tangents are symmetric.
  ASSERT_FALSE(algo->pa.Symetrie_matrice());
  Vecteur F(n_ddl);
  Mat_pleine K(n_ddl, n_ddl);
  EXPECT_TRUE(algo->RaidSmEner(c.mails.get(), *ass, F, K));
  Vecteur Fref(n_ddl);
  Mat_pleine Kref(n_ddl, n_ddl);
  Reference(Fref, &Kref, false, {1, 4});
  ExpectMemeVecteur(F, Fref);
  ExpectMemeMatrice(K, Kref);
}

// A failing element: the third of the second mesh.
struct CasEchec
{
  LoiDefaillante::Defaut defaut;
  // Value expected in phase_de_convergence after the failed pass, by which the algorithm tells one
  // kind of failure from another.
  int phase;
  const char* message;  // printed at the default print level ("" none)
};

class PassesEchec : public Passes, public ::testing::WithParamInterface<CasEchec>
{
 protected:
  // A member and not a local of Defaillance, because the element keeps the address of its law
  // after that function returns.
  LoiDefaillante loi_echec;
  void Defaillance()
  {
    loi_echec.defaut = GetParam().defaut;
    M().Element_LesMaille(2, 3).DefLoi(&loi_echec);
    // Both indicators start at values the failed pass must change: a_converge has to become false
    // and the phase -7 or -8. Values left from the preparation could already be the expected ones
    // and hide a pass that writes nothing.
    algo->a_converge = 1;
    algo->phase_de_convergence = 0;
  }
};

TEST_P(PassesEchec, RaidSmEnerEchoueEtGardeLesElementsDejaAssembles)
{
  Defaillance();
  Vecteur F(n_ddl);
  Mat_pleine K(n_ddl, n_ddl);
  // Starts at true so that the false checked below can only come from the pass.
  bool resultat = true;
  const std::string sortie = kvtest::CaptureCout([&] { resultat = algo->RaidSmEner(c.mails.get(), *ass, F, K); });
  EXPECT_FALSE(resultat);
  EXPECT_EQ(algo->phase_de_convergence, GetParam().phase);
  EXPECT_FALSE(algo->a_converge);
  // An empty message is found in any text, so this line constrains only the case that expects a
  // warning.
  EXPECT_NE(sortie.find(GetParam().message), std::string::npos) << sortie;
  // The counter must be stopped on the failure path as well, or the next pass would start one that
  // is already running.
  EXPECT_FALSE(algo->tempsRaidSmEner.Comptage_en_cours());
  // Nothing published after a failed pass.
  EXPECT_EQ(Globale(energie_elastique), 0.);
  // The first mesh and the first two elements of the second are assembled, nothing else.
  loi_echec.defaut = LoiDefaillante::aucun;
  Vecteur Fref(n_ddl);
  Mat_pleine Kref(n_ddl, n_ddl);
  // The elements are visited mesh by mesh, so the third of the second mesh fails after 1 + 2
  // contributions. The fourth must not appear in F or K, although its own law works.
  Reference(Fref, &Kref, true, {1, 2});
  ExpectMemeVecteur(F, Fref);
  ExpectMemeMatrice(K, Kref);
}

TEST_P(PassesEchec, SecondMembreEnergEchoue)
{
  Defaillance();
  Vecteur F(n_ddl);
  bool resultat = true;
  // The same failure without a matrix: the residual pass goes through the other entry point of the
  // law and must report the same phase and message.
  const std::string sortie = kvtest::CaptureCout([&] { resultat = algo->SecondMembreEnerg(c.mails.get(), *ass, F); });
  EXPECT_FALSE(resultat);
  EXPECT_EQ(algo->phase_de_convergence, GetParam().phase);
  EXPECT_FALSE(algo->a_converge);
  EXPECT_NE(sortie.find(GetParam().message), std::string::npos) << sortie;
  loi_echec.defaut = LoiDefaillante::aucun;
  Vecteur Fref(n_ddl);
  Reference(Fref, nullptr, true, {1, 2});
  ExpectMemeVecteur(F, Fref);
}

// Each of the three cases runs through both tests above. The argument of the law's exception
// selects the phase: 0 gives -7 and 1 gives -8; an exception of another type is also reported as
// -7.
INSTANTIATE_TEST_SUITE_P(
    Defauts, PassesEchec,
    ::testing::Values(CasEchec{LoiDefaillante::non_convergence, -7, ""},
                      CasEchec{LoiDefaillante::retour_increment, -8, ""},
                      // Unknown to the pass: it fails all the same, after its warning.
                      CasEchec{LoiDefaillante::exception_inattendue, -7,
                               "\n warning: exception generee par un element mais dont la prise en compte "
                               " n'est pas prevu !, on ne fait rien et on continue le calcul"}));

TEST_F(Passes, UneSortieEnErreurTraverseLaPasse)
{
  // An element whose node is not numbered in the case: the assembler stops the run.
  Vecteur F(n_ddl);
  Mat_pleine K(n_ddl, n_ddl);
  // The case is created but MiseAJourPointeurAssemblage is not called for it, unlike in Prepare,
  // so the nodes have no positions there.
  const Nb_assemb autre = M().InitNouveauCasAssemblage(1);
  Assemblage ass_autre(autre);
  // Unlike a failure of the law, this stop is not turned into a false result: it leaves RaidSmEner
  // as an exception, which the helper catches and describes.
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { algo->RaidSmEner(c.mails.get(), ass_autre, F, K); });
  EXPECT_TRUE(r.arrete);
  EXPECT_FALSE(r.finale);
  // Even when an exception crosses the pass, its counter must not be left running.
  EXPECT_FALSE(algo->tempsRaidSmEner.Comptage_en_cours());
}

// Contact elements over the layout of the cube's element, with their own residual and
// tangent.
class ContactEssai : public ElContact
{
 public:
  // The node table and the layout are copied, but the nodes themselves remain those of the mesh,
  // so the contributions land on the cube's positions. The member ddl must be declared before res
  // and raid, which take their sizes from it.
  ContactEssai(Element& el, bool actif_, bool par_conditions, double valeur)
      : noeuds(el.Tab_noeud()), ddl(el.TableauDdl()), res(ddl.NbDdl()), raid(ddl.NbDdl(), ddl.NbDdl()),
        lineaire(par_conditions)
  {
    // Set in the body because actif belongs to the base class and so cannot appear in the
    // initialiser list.
    actif = actif_;
    for (int i = 1; i <= res.Taille(); ++i)
    {
      res(i) = valeur * i;
      // Not symmetric on purpose: with valeur 1, (1, 2) is 5 and (2, 1) is 4. Symmetric assembly
      // must give 4.5 in both places and whole assembly must keep 5 and 4, so the two cannot be
      // confused.
      for (int j = 1; j <= res.Taille(); ++j) raid(i, j) = valeur * (i + 2 * j);
    }
  }
  const Tableau<Noeud*>& TabNoeud_pour_assemblage() const override { return noeuds; }
  const DdlElement& TableauDdlCont() const override { return ddl; }
  ResRaid SM_K_charge_contact() override
  {
    // The call is counted and the energies are set before the early return, so a contact by linear
    // conditions takes part in the energy sums even though it returns an empty result.
    ++appels;
    Energies();
    if (lineaire)
      return ResRaid();
    // The pointers lead to members of this object, which therefore keeps ownership and must
    // outlive the assembly.
    return ResRaid{&res, &raid};
  }
  // Here lineaire is not consulted: the residual is returned in both cases, so the residual pass
  // assembles contacts that the tangent pass leaves out.
  Vecteur* SM_charge_contact() override
  {
    ++appels;
    Energies();
    return &res;
  }
  Tableau<Noeud*> noeuds;
  DdlElement ddl;
  Vecteur res;
  Mat_pleine raid;
  bool lineaire;
  int appels = 0;

 private:
  void Energies()
  {
    // Assigned, not added, so that each element carries the same energies however many passes have
    // called it. The expected totals then depend only on the number of elements computed.
    energie_frottement = EnergieMeca(1., 2., 3.);
    energie_penalisation = 0.5;
  }
};

class ContactsEssai : public LesContacts
{
 public:
  // The list it fills belongs to the base class, so the passes see these elements as if the
  // contact search had produced them.
  void Ajoute(ElContact* c) { listContact.push_back(c); }
};

TEST_F(Passes, LeGestionnaireDeContactVideNeChangeRien)
{
  LesContacts vide;
  // F and K start at 1 and 2 and not at 0, so that clearing them would be noticed as well as
  // adding to them.
  Vecteur F(n_ddl, 1.);
  Mat_pleine K(n_ddl, n_ddl, 2.);
  // An arbitrary non-zero value: the energy sums must restart from 0 even when there is no element
  // to visit.
  algo->energPenalisation = 7.;
  EXPECT_TRUE(algo->RaidSmEnerContact(&vide, *ass, F, K));
  EXPECT_TRUE(algo->SecondMembreEnergContact(&vide, *ass, F, true));
  ExpectMemeVecteur(F, Vecteur(n_ddl, 1.));
  ExpectMemeMatrice(K, Mat_pleine(n_ddl, n_ddl, 2.));
  EXPECT_EQ(algo->energPenalisation, 0.);
  EXPECT_EQ(algo->energFrottement.DissipationVisqueuse(), 0.);
}

TEST_F(Passes, LesPassesDeContactAssemblentLesElementsActifs)
{
  Element& el = M().Element_LesMaille(1, 1);
  // The factors 1, 10 and 100 keep the contributions apart: an inactive element assembled by
  // mistake would show in the hundreds.
  ContactEssai actif(el, true, false, 1.), lineaire(el, true, true, 10.), inactif(el, false, false, 100.);
  // Declared after the elements, so destroyed before them: the manager never holds pointers to
  // elements already gone.
  ContactsEssai contacts;
  contacts.Ajoute(&actif);
  contacts.Ajoute(&lineaire);
  contacts.Ajoute(&inactif);
  // A marker standing for the volume of an earlier element pass; the contact passes must leave it
  // alone, which the last line checks.
  algo->volume_total_matiere = 3.;
  const std::vector<int> p = Positions(el.TableauDdl(), el.Tab_noeud(), cas.n);

  Vecteur F(n_ddl);
  Mat_pleine K(n_ddl, n_ddl);
  EXPECT_TRUE(algo->RaidSmEnerContact(&contacts, *ass, F, K));
  Vecteur Fref(n_ddl);
  Mat_pleine Kref(n_ddl, n_ddl);
  // Only the first element is expected in the matrix pass. Its tangent enters by its symmetric
  // part, since the default control is in use.
  AjoutDense(Fref, &Kref, actif.res, &actif.raid, p, true);
  ExpectMemeVecteur(F, Fref);
  ExpectMemeMatrice(K, Kref);
  // The contact by linear conditions assembles nothing but counts its energies; the
  // inactive element is not computed.
  EXPECT_EQ(lineaire.appels, 1);
  EXPECT_EQ(inactif.appels, 0);
  // Two elements were computed, so the sums are 2 * 0.5 = 1 for the penalty and 2 * 2 = 4 for the
  // plastic part of the friction.
  EXPECT_DOUBLE_EQ(algo->energPenalisation, 1.);
  EXPECT_DOUBLE_EQ(algo->energFrottement.DissipationPlastique(), 4.);

  // Residuals alone: both active elements, the element pass's volume untouched.
  Vecteur G(n_ddl);
  EXPECT_TRUE(algo->SecondMembreEnergContact(&contacts, *ass, G, false));
  Vecteur Gref(n_ddl);
  AjoutDense(Gref, nullptr, actif.res, nullptr, p, true);
  // The linear contact does count here. The first local line receives 1 from the first element and
  // 10 from this one, 11 in all.
  AjoutDense(Gref, nullptr, lineaire.res, nullptr, p, true);
  ExpectMemeVecteur(G, Gref);
  // Still 1 and not 2: the sums were restarted by this second pass.
  EXPECT_DOUBLE_EQ(algo->energPenalisation, 1.);
  EXPECT_EQ(algo->volume_total_matiere, 3.);
}

TEST_F(PassesNonSymetriques, UneTangenteDeContactNonSymetriqueEstAssembleeEntiere)
{
  Element& el = M().Element_LesMaille(1, 1);
  ContactEssai actif(el, true, false, 1.);
  ContactsEssai contacts;
  contacts.Ajoute(&actif);
  Vecteur F(n_ddl);
  Mat_pleine K(n_ddl, n_ddl);
  EXPECT_TRUE(algo->RaidSmEnerContact(&contacts, *ass, F, K));
  Vecteur Fref(n_ddl);
  Mat_pleine Kref(n_ddl, n_ddl);
  // The last argument asks for the whole tangent, so 5 and 4 must stay distinct at the two
  // mirrored positions. This is the case that the symmetric element tangents cannot reveal.
  AjoutDense(Fref, &Kref, actif.res, &actif.raid, Positions(el.TableauDdl(), el.Tab_noeud(), cas.n), false);
  ExpectMemeVecteur(F, Fref);
  ExpectMemeMatrice(K, Kref);
}

// Global vectors passed to the nodes.
TEST_F(Passes, VecteursGlobauxTransferesAuxNoeuds)
{
  // Model of the quantity stored at the nodes: three components, all zero. Each node must have a
  // place for each kind before a transfer writes to it, which the loop below provides.
  const Grandeur_coordonnee g(Coordonnee(3));
  const std::vector<EnumTypeQuelconque> genres = {FORCE_GENE_EXT, FORCE_GENE_INT, FORCE_GENE_TOT, RESIDU_GLOBAL,
                                                 DELTA_XI, FORCE_GENE_EXT_t, FORCE_GENE_INT_t};
  for (int i = 1; i <= 2; ++i)
    for (int n = 1; n <= M().Nombre_noeud(i); ++n)
      for (EnumTypeQuelconque e : genres) M().Noeud_LesMaille(i, n).AjoutUnTypeQuelconque(TypeQuelconque(e, X1, g));
  // Vector k holds k * 1000 + position.
  std::vector<Vecteur*> sources = {&algo->F_ext_tdt, &algo->F_int_tdt, &algo->residu_global, &algo->delta_X,
                                   &algo->F_ext_t,   &algo->F_int_t};
  for (std::size_t k = 0; k < sources.size(); ++k)
  {
    sources[k]->Change_taille(n_ddl);
    // n_ddl is 84, below 1000, so a value tells both its vector and its position: 4012 is position
    // 12 of delta_X. A vector taken for another, or a shifted position, shows at once.
    for (int p = 1; p <= n_ddl; ++p) (*sources[k])(p) = 1000. * (k + 1) + p;
  }
  // The transfer uses the principal assembler to find the positions; ass keeps ownership of it.
  algo->assemblage_principal = ass.get();
  // Emptied first so that only the five kinds below are transferred by the general call. The two
  // vectors at time t are not in the list: they have their own function, called just after.
  algo->liste_vecteurs_globaux.clear();
  for (EnumTypeQuelconque e : {FORCE_GENE_EXT, FORCE_GENE_INT, FORCE_GENE_TOT, RESIDU_GLOBAL, DELTA_XI})
    algo->liste_vecteurs_globaux.push_back(TypeQuelconque(e, X1, g));
  algo->Passage_aux_noeuds_grandeurs_globales(c.mails.get());
  algo->Passage_aux_noeuds_F_int_t_et_F_ext_t(c.mails.get());

  for (int i = 1; i <= 2; ++i)
    for (int n = 1; n <= M().Nombre_noeud(i); ++n)
    {
      Noeud& noe = M().Noeud_LesMaille(i, n);
      // Position of the first displacement of the node. The two others follow it, so component k
      // is expected at p + k - 1.
      const int p = noe.Pointeur_assemblage(X1, cas.n);
      // The cast relies on each of these quantities having been created from g, hence holding a
      // Grandeur_coordonnee.
      auto valeur = [&](EnumTypeQuelconque e, int k) {
        const TypeQuelconque& q = noe.Grandeur_quelconque(TypeQuelconque_enum_etendu(e));
        return static_cast<const Grandeur_coordonnee*>(q.Const_Grandeur_pointee())->ConteneurCoordonnee_const()(k);
      };
      for (int k = 1; k <= 3; ++k)
      {
        const double x = p + k - 1;
        EXPECT_EQ(valeur(FORCE_GENE_EXT, k), 1000. + x);
        EXPECT_EQ(valeur(FORCE_GENE_INT, k), 2000. + x);
        // The total has no source vector of its own: it is the sum of the external and internal
        // forces, (1000 + x) + (2000 + x). The factor 2 on x separates it from the residual, which
        // is 3000 + x.
        EXPECT_EQ(valeur(FORCE_GENE_TOT, k), 3000. + 2. * x);
        EXPECT_EQ(valeur(RESIDU_GLOBAL, k), 3000. + x);
        EXPECT_EQ(valeur(DELTA_XI, k), 4000. + x);
        EXPECT_EQ(valeur(FORCE_GENE_EXT_t, k), 5000. + x);
        EXPECT_EQ(valeur(FORCE_GENE_INT_t, k), 6000. + x);
      }
    }
}

TEST_F(Passes, UnGenreSansVecteurGlobalArreteLeTransfert)
{
  algo->assemblage_principal = ass.get();
  // The external forces at time t are one of the kinds that the general transfer does not know,
  // although the dedicated function used in the test above handles them.
  const TypeQuelconque q(FORCE_GENE_EXT_t, X1, Grandeur_coordonnee(Coordonnee(3)));
  // Started by hand, as it would be during an equilibrium computation, to check that the error
  // path stops it before leaving.
  algo->tempsCalEquilibre.Mise_en_route_du_comptage();
  const kvtest::ResultatArret r =
      kvtest::ExecuteJusquArret([&] { algo->Passage_aux_noeuds_grandeur_globale_particuliere(q, c.mails.get(), cas); });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("\n ** erreur, pour l'instant le transfert depuis global vers noeud de "), std::string::npos);
  EXPECT_NE(r.sortie.find(" n'est pas implante ... le demander !! \n Algori::Passage_aux_noeuds_grandeur_globale(..."),
            std::string::npos)
      << r.sortie;
  EXPECT_FALSE(algo->tempsCalEquilibre.Comptage_en_cours());
}

// CPU counters.
void Attente(Temps_CPU_KVpp& t)
{
  // The counter measures elapsed time, so sleeping is enough to make it advance by at least 3 ms
  // without any computation.
  t.Mise_en_route_du_comptage();
  std::this_thread::sleep_for(std::chrono::milliseconds(3));
  t.Arret_du_comptage();
}

TEST_F(Passes, TableauDesTempsCpu)
{
  LesCondLim cl;
  Charge charge;
  LesContacts contacts;
  Attente(algo->tempsCalEquilibre);
  // Gives the local counter a time that the conversion must replace by that of cl, which has done
  // nothing and so holds 0.
  Attente(algo->temps_CL);
  algo->Temps_CPU_KVpp_to_lesTempsCpu(cl, charge, contacts);
  // The table holds microseconds as real numbers, hence the conversion; the 3 ms of sleep give at
  // least 3000.
  EXPECT_EQ(algo->lesTempsCpu(3)(1), static_cast<double>(algo->tempsCalEquilibre.Temps_CPU_User()));
  EXPECT_GE(algo->lesTempsCpu(3)(1), 3000.);
  // The boundary-condition counter is the manager's.
  EXPECT_EQ(algo->temps_CL.Temps_CPU_User(), 0);
  EXPECT_EQ(algo->lesTempsCpu(11)(1), 0.);

  // Totals of sub-algorithms: counters 1 to 10, 17 and 18 only.
  Attente(algo->temps_CL);
  Attente(algo->tempsCalViscoNum);
  Tableau<Temps_CPU_KVpp> total(18);
  algo->Ajout_Temps_CPU_KVpp_to_lesTempsCpu(total);
  EXPECT_EQ(total(3).Temps_CPU_User(), algo->tempsCalEquilibre.Temps_CPU_User());
  EXPECT_EQ(total(18).Temps_CPU_User(), algo->tempsCalViscoNum.Temps_CPU_User());
  EXPECT_EQ(total(11).Temps_CPU_User(), 0);
  // A second sub-algorithm adds to the totals (microseconds truncated after the sum).
  algo->Ajout_Temps_CPU_KVpp_to_lesTempsCpu(total);
  // The total is truncated once and the right-hand side before doubling. With 3000.6 microseconds,
  // twice the time is 6001.2, read as 6001, against 2 * 3000 = 6000.
  EXPECT_NEAR(total(3).Temps_CPU_User(), 2 * algo->tempsCalEquilibre.Temps_CPU_User(), 1);
  // One place short: the counters go up to 18, so the size is checked and the run stops with a
  // message.
  Tableau<Temps_CPU_KVpp> court(17);
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { algo->Ajout_Temps_CPU_KVpp_to_lesTempsCpu(court); });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("\n erreur de dim de tableau: dim lesTsCpu= 17 au lieu de 18 !! "), std::string::npos)
      << r.sortie;
}

// The CPU report: header, then one line per counter; only the equilibrium and the
// numerical viscosity took time.
TEST_F(Passes, BilanTempsCpu)
{
  LesCondLim cl;
  Charge charge;
  LesContacts contacts;
  Attente(algo->tempsCalEquilibre);
  Attente(algo->tempsCalViscoNum);
  kvtest::CaptureCout([&] { algo->Sortie_temps_cpu(cl, charge, contacts); });
  // The file is closed before it is read, so that the whole report has been written to disk.
  c.lec->Fermeture_fichier_temps_cpu();
  const std::string texte = RepertoireTemporaire::Lire("calc_temps.cpu");

  const std::string entete = "\n=========================================================================="
                             "\n        Korvel++ :  bilan des temps pour l'algorithme: " +
                             Nom_TypeCalcul(non_dynamique) +
                             "\n==========================================================================\n";
  // Searching backwards from position 0 can only match at the very start, so this tests that the
  // text begins with the header.
  EXPECT_EQ(texte.rfind(entete, 0), 0u) << texte;
  // The equilibrium time is also the total, as the other main counters have not run. The numerical
  // viscosity is given as a share of it but is not added to it: with 4000 and 3000 microseconds
  // the lines read 100.00 % and 75.00 %.
  const long eq = algo->tempsCalEquilibre.Temps_CPU_User(), visco = algo->tempsCalViscoNum.Temps_CPU_User();
  // Uses the width and precision of the report, so the padding must agree as well: a zero is
  // written with two spaces before 0.00.
  auto f = [](const char* format, double x) {
    char b[64];
    std::snprintf(b, sizeof b, format, x);
    return std::string(b);
  };
  // The share comes from the microseconds while the last number is the time in milliseconds,
  // passed separately so that it is the counter's own rounding that is compared.
  auto ligne = [&](const char* libelle, const char* marque, long us, long ms) {
    return std::string(libelle) + marque + f("%6.2f", static_cast<double>(us) * 100. / static_cast<double>(eq)) +
           " % )   " + std::to_string(ms);
  };
  std::string attendu = " (version avec le plus de verifications pendant le calcul et les I/O ) "
                        "\n \n ---------------  temps_locaux_ecoules_en_milliseconde (horloge murale): ---------"
                        "\n ---> tps_total_algo (" +
                        f("%6.2f", static_cast<double>(eq) / 1000.) + " )   ";
  // The order of the lines is part of what is checked. The dots in front of the parenthesis mark
  // the depth: a time counted inside another carries one more.
  attendu += ligne("\n tps_InitAlgo        ", "(", 0, 0) + ligne("\n tps_MiseAJourAlgo   ", "(", 0, 0) +
             ligne("\n tps_CalEquilibre    ", "(", eq, algo->tempsCalEquilibre.Temps_CPU_User_milli()) +
             ligne("\n tps_MatSmLoc        ", ".(", 0, 0) + ligne("\n tps_SmLoc           ", ".(", 0, 0) +
             ligne("\n tps_lois_comp       ", "..(", 0, 0) + ligne("\n tps_metrique_KSM    ", "...(", 0, 0) +
             ligne("\n tps_chargement      ", ".(", 0, 0) + ligne("\n tps_rech_contact    ", ".(", 0, 0) +
             ligne("\n tps_contactMatSmLoc ", ".(", 0, 0) + ligne("\n tps_contactSmLoc    ", ".(", 0, 0) +
             ligne("\n tps_CL              ", ".(", 0, 0) + ligne("\n tps_CLL             ", ".(", 0, 0) +
             ligne("\n tempsCalMasse       ", ".(", 0, 0) +
             ligne("\n tempsCalViscoNum    ", ".(", visco, algo->tempsCalViscoNum.Temps_CPU_User_milli()) +
             ligne("\n tps_ResSystLineaire ", "(", 0, 0) + ligne("\n tps_Sauvegarde      ", "(", 0, 0) +
             ligne("\n tps_SortieFilCalcul ", "(", 0, 0) + "\n";
  // Without this stop a report that is too short would make the subtraction below wrap round, and
  // substr would throw instead of giving a readable failure.
  ASSERT_GE(texte.size(), attendu.size());
  // Compares the end of the file only; the start was checked above, and whatever stands between
  // the header and this text is left free.
  EXPECT_EQ(texte.substr(texte.size() - attendu.size()), attendu) << texte;
}

TEST_F(Passes, BilanSansTempsMesurable)
{
  LesCondLim cl;
  Charge charge;
  LesContacts contacts;
  // No counter has been started, so each time is 0 and the shares would be 0 / 0 if the total were
  // used as it is.
  kvtest::CaptureCout([&] { algo->Sortie_temps_cpu(cl, charge, contacts); });
  c.lec->Fermeture_fichier_temps_cpu();
  const std::string texte = RepertoireTemporaire::Lire("calc_temps.cpu");
  // The total is never 0: every share is 0 against it.
  EXPECT_NE(texte.find("\n ---> tps_total_algo (  0.00 )   \n tps_InitAlgo        (  0.00 % )   0"), std::string::npos)
      << texte;
  EXPECT_NE(texte.find("\n tps_SortieFilCalcul (  0.00 % )   0\n"), std::string::npos);
}

TEST_F(Passes, ArretDuComptage)
{
  // Two counters are left running, as after an interrupted computation; a single call must stop
  // them without being told which ones are active.
  algo->tempsCalMasse.Mise_en_route_du_comptage();
  algo->tempsResolSystemLineaire.Mise_en_route_du_comptage();
  algo->Arret_du_comptage_CPU();
  EXPECT_FALSE(algo->tempsCalMasse.Comptage_en_cours());
  EXPECT_FALSE(algo->tempsResolSystemLineaire.Comptage_en_cours());
}

}  // namespace
