// Static implicit calculation: parameters of the command file and of the restart file,
// creation by the factory, and whole calculations on one elastic hexahedron clamped on
// x = 0 and pulled on x = 1.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CollectionLue.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "Resolin/Mat_pleine.h"
#include "SousTypesVides.h"
#include "algorithms/static/AlgoriNonDyna.h"
#include "assembly/Assemblage.h"
#include "conditions/Charge.h"
#include "conditions/DdlLim.h"
#include "blocks/DiversStockage.h"
#include "conditions/LesCondLim.h"
#include "contact/LesContacts.h"
#include "elements/ElemMeca.h"
#include "frame/Sortie.h"
#include "geometry/Vecteur.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "laws/framework/LesLoisDeComp.h"
#include "nodes/Noeud.h"
#include "user_variables/VariablesExporter.h"

namespace
{
// Opens the members the tests look at.
class NonDynaOuvert : public AlgoriNonDyna
{
 public:
  using AlgoriNonDyna::AlgoriNonDyna;
  using AlgoriNonDyna::acceleration_convergence;
  using AlgoriNonDyna::cas_acceleration_convergence;
  using AlgoriNonDyna::cL_a_chaque_iteration;
  using AlgoriNonDyna::compteur;
  using AlgoriNonDyna::controle_residu_seul;
  using AlgoriNonDyna::deb_newton_modifie;
  using AlgoriNonDyna::deb_raideur_moyenne;
  using AlgoriNonDyna::fin_newton_modifie;
  using AlgoriNonDyna::fin_raideur_moyenne;
  using AlgoriNonDyna::nb_iter_NM;
  using AlgoriNonDyna::nb_raideur_moyenne;
  using AlgoriNonDyna::nb_vec_cycle;
  using AlgoriNonDyna::list_incre_temps_calculer;
  using AlgoriNonDyna::pa;
  using AlgoriNonDyna::tab_delta_ddl_acc;
  using AlgoriNonDyna::tab_proj_acc;
  using AlgoriNonDyna::X_acc;
  using AlgoriNonDyna::assembleur;
  using AlgoriNonDyna::vglobex;
  using AlgoriNonDyna::vglobin;
  using AlgoriNonDyna::vglobaal;
};

// The Hooke law, failing once at the first tangent computed after the time limite.
class LoiUneFois : public Loi_iso_elas3D
{
 public:
  const Charge* charge = nullptr;
  double limite = 1e30;
  int echecs = 0;
  int tangentes = 0;  // tangents computed (one per integration point)
  LoiUneFois() : Loi_iso_elas3D(1000., 0.3) {}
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
    if (echecs == 0 && charge != nullptr && charge->Temps_courant() > limite)
    {
      ++echecs;
      throw ErrNonConvergence_loiDeComportement(0);
    }
    ++tangentes;
    Loi_iso_elas3D::Calcul_DsigmaHH_tdt(sigHH_t, DepsBB, tab_ddl, giB_t, gijBB_t, gijHH_t, giB_tdt, d_giB_tdt,
                                        giH_tdt, d_giH_tdt, epsBB_tdt, d_epsBB, delta_epsBB, gijBB_tdt, gijHH_tdt,
                                        d_gijBB_tdt, d_gijHH_tdt, jacobien_0, jacobien, d_jacobien_tdt, sigHH_tdt,
                                        d_sigHH, energ, energ_t, module_compressibilite, module_cisaillement, ex);
  }
};

// ------------------------------------------------------------------ parameters

class Parametres : public ::testing::Test
{
 protected:
  Calcul c;
  std::unique_ptr<NonDynaOuvert> algo;
  std::string sortie;
  // Builds the algorithm from the records that follow the calculation type.
  void Construit(const std::string& texte)
  {
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    c.Prepare("non_dynamique\n" + texte + "\nresultats\nfin_du_fichier\n");
    sortie = kvtest::CaptureCout(
        [&] { algo = std::make_unique<NonDynaOuvert>(true, kSansSousType, kSansFlag, *c.lec); });
  }
};

TEST_F(Parametres, SansSectionGardeLesDefauts)
{
  Construit("PARA_TYPE_DE_CALCUL\n mode_debug_= 0");
  EXPECT_EQ(algo->deb_newton_modifie, -1);
  EXPECT_EQ(algo->fin_newton_modifie, -1);
  EXPECT_EQ(algo->nb_iter_NM, 3);
  EXPECT_EQ(algo->deb_raideur_moyenne, -1);
  EXPECT_EQ(algo->nb_raideur_moyenne, 3);
  EXPECT_EQ(algo->cL_a_chaque_iteration, 0);
  EXPECT_EQ(algo->nb_vec_cycle, 8);
  EXPECT_FALSE(algo->acceleration_convergence);
  EXPECT_EQ(sortie.find("acceleration de convergence"), std::string::npos);
  EXPECT_NE(c.lec->ligne_filtree.find("resultats"), std::string::npos);
}

TEST_F(Parametres, LitLesMotsClesSurPlusieursEnregistrements)
{
  Construit("PARA_TYPE_DE_CALCUL\n deb_newton_modifie_= 0 fin_newton_modifie_= 10 nb_iter_NM_= 4\n"
            " deb_raideur_moyenne_= 1 nb_raideur_moyenne_= 4 fin_raideur_moyenne_= 9\n"
            " cL_a_chaque_iteration_ 1 acceleration_convergence_= 1 nb_vec_cycle_= 5");
  EXPECT_EQ(algo->deb_newton_modifie, 0);
  EXPECT_EQ(algo->fin_newton_modifie, 10);
  EXPECT_EQ(algo->nb_iter_NM, 4);
  EXPECT_EQ(algo->deb_raideur_moyenne, 4);  // raised to the number of stiffnesses averaged
  EXPECT_EQ(algo->fin_raideur_moyenne, 9);
  EXPECT_EQ(algo->nb_raideur_moyenne, 4);
  EXPECT_EQ(algo->cL_a_chaque_iteration, 1);
  EXPECT_TRUE(algo->acceleration_convergence);
  EXPECT_EQ(algo->nb_vec_cycle, 5);
  // the acceleration is available: no warning any more
  EXPECT_EQ(sortie.find("n'est pas disponible"), std::string::npos) << sortie;
}

TEST_F(Parametres, CycleDuCas4)
{
  Construit("PARA_TYPE_DE_CALCUL\n cas_acceleration_convergence_= 4 nb_vec_cycle_= 3");
  EXPECT_EQ(algo->nb_vec_cycle, 2);
  EXPECT_NE(sortie.find("***warning**** en lecture de  nb_vec_cycle"), std::string::npos);
  Construit("PARA_TYPE_DE_CALCUL\n nb_vec_cycle_= 3 cas_acceleration_convergence_= 4");
  EXPECT_EQ(algo->nb_vec_cycle, 3);
}

TEST_F(Parametres, ValeursRefusees)
{
  for (const char* texte : {"cas_acceleration_convergence_= 5", "nb_vec_cycle_= 0", "nb_iter_NM_= trois"})
  {
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    c.Prepare(std::string("non_dynamique\nPARA_TYPE_DE_CALCUL\n ") + texte + "\nresultats\nfin_du_fichier\n");
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret(
        [&] { NonDynaOuvert a(true, kSansSousType, kSansFlag, *c.lec); });
    EXPECT_TRUE(r.arrete) << texte;
    EXPECT_NE(r.sortie.find("AlgoriNonDyna::lecture_Parametres"), std::string::npos) << texte;
  }
}

TEST_F(Parametres, BlocDeRepriseRelu)
{
  Construit("PARA_TYPE_DE_CALCUL\n deb_newton_modifie_= 2 fin_newton_modifie_= 7 cL_a_chaque_iteration_ 1");
  std::ostringstream sort;
  algo->Ecrit_Base_info_Parametre(sort, 1);
  std::ostringstream rien;
  algo->Ecrit_Base_info_Parametre(rien, 2);
  EXPECT_TRUE(rien.str().empty());

  Construit("");
  std::istringstream ent(sort.str());
  algo->Lecture_Base_info_Parametre(ent, 1, true);
  EXPECT_EQ(algo->deb_newton_modifie, 2);
  EXPECT_EQ(algo->fin_newton_modifie, 7);
  EXPECT_EQ(algo->cL_a_chaque_iteration, 1);
  // a block of another type: the defaults
  std::istringstream vide;
  algo->Lecture_Base_info_Parametre(vide, 1, false);
  EXPECT_EQ(algo->deb_newton_modifie, -1);
  EXPECT_EQ(algo->cL_a_chaque_iteration, 0);
  // a wrong word stops with its name
  std::string faux = sort.str();
  faux.replace(faux.find("nb_iter_NM="), 11, "nb_iter_XX=");
  std::istringstream mauvais(faux);
  const kvtest::ResultatArret r =
      kvtest::ExecuteJusquArret([&] { algo->Lecture_Base_info_Parametre(mauvais, 1, true); });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("\n erreur en lecture du parametre nb_iter_NM\n on attendait le mot : nb_iter_NM="),
            std::string::npos)
      << r.sortie;
}

TEST_F(Parametres, FabriqueEtCopie)
{
  RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
  c.Prepare("non_dynamique\nPARA_TYPE_DE_CALCUL\n nb_iter_NM_= 5\nresultats\nfin_du_fichier\n");
  std::unique_ptr<Algori> a;
  kvtest::CaptureCout([&] { a.reset(Algori::New_Agori(non_dynamique, true, kSansSousType, kSansFlag, *c.lec)); });
  ASSERT_NE(dynamic_cast<AlgoriNonDyna*>(a.get()), nullptr);
  std::unique_ptr<Algori> copie(a->New_idem(a.get()));
  std::ostringstream s1, s2;
  a->Ecrit_Base_info_Parametre(s1, 1);
  copie->Ecrit_Base_info_Parametre(s2, 1);
  EXPECT_EQ(s1.str(), s2.str());
  EXPECT_NE(s1.str().find(" nb_iter_NM= 5 "), std::string::npos);
}

TEST_F(Parametres, SchemaXmlSeulementPourLActionInteractive)
{
  Construit("");
  {
    std::ofstream sort("schema.xsd");
    algo->SchemaXML_Algori(sort, XML_TYPE_GLOBAUX);
  }
  EXPECT_TRUE(RepertoireTemporaire::Lire("schema.xsd").empty());
  {
    std::ofstream sort("schema.xsd");
    algo->SchemaXML_Algori(sort, XML_ACTION_INTERACTIVE);
  }
  const std::string x = RepertoireTemporaire::Lire("schema.xsd");
  for (const char* nom : {"\"INIT\"", "\"EXECUTION\"", "\"FIN_ALGO_EXPLI\""})
    EXPECT_NE(x.find(std::string("\n<xs:complexType name=") + nom + " >"), std::string::npos) << x;
  EXPECT_EQ(x.find("\n <!--  ********** algorithme implicite non dynamique ********************  -->"), 0u);
}

// ------------------------------------------------------------------ calculations

// The hexahedron clamped on x = 0, a force fx on each node of x = 1 ramped over one time
// unit (TYPE1), steps of DELTAt given by the control records.
struct Cube
{
  kvtest::CollectionLue c;
  LoiUneFois loi;
  Charge charge;
  LesCondLim cl;
  LesLoisDeComp lois;
  DiversStockage divers;
  std::unique_ptr<NonDynaOuvert> algo;
  std::string sortie;

  // apres_maillages: records between the meshes and the boundary conditions.
  void Prepare(double fx, const std::string& controle, const std::string& para = "",
               const std::string& apres_maillages = "")
  {
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    RepertoireTemporaire::Ecrire("cube.lis", "N_x0 1 3 5 7\nN_x1 2 4 6 8\nN_deux 2\n");
    c.Lit("< cube.kor\n< cube.lis\n" + apres_maillages + "blocages\nN_x0 UX UY UZ\ncharges\nN_x1 PONCTUELLE " + std::to_string(fx) +
          " 0. 0.\ntypecharge\nTYPE1 1.\nnon_dynamique\n" +
          (para.empty() ? "" : "PARA_TYPE_DE_CALCUL\n" + para + "\n") + "controle\n" + controle + "\nresultats\nfin_du_fichier\n");
    kvtest::CaptureCout([&] {
      c.lec->NouvelleDonnee();
      {
        DdlLim d;
        d.Lecture(*c.lec);
        cl.Ajout_blocage(d);
      }
      c.lec->NouvelleDonnee();  // charges
      c.lec->NouvelleDonnee();
      {
        BlocCharge<BlocDdlLim<BlocForces> > b;
        b.Lecture(*c.lec);
        Tableau<BlocCharge<BlocDdlLim<BlocForces> > >& t = charge.TabPonctuel();
        t.Change_taille(1);
        t(1) = b;
      }
      c.lec->NouvelleDonnee();  // typecharge
      charge.Lecture2(*c.lec, c.courbes, c.fonctions);
      algo = std::make_unique<NonDynaOuvert>(true, kSansSousType, kSansFlag, *c.lec);
      algo->pa.Lecture_paraAlgoControle(*c.lec);
    });
    c.M().Element_LesMaille(1, 1).DefLoi(&loi);
    loi.charge = &charge;
    cl.IntroductionDonnees(c.mails.get(), &c.refs, &c.courbes, &c.fonctions);
  }
  void Execute(VariablesExporter* variables = nullptr, LesContacts* contacts = nullptr)
  {
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] {
      algo->Execution(&c.para, c.mails.get(), &c.refs, &c.courbes, &c.fonctions, variables, &lois, &divers,
                      &charge, &cl, contacts, nullptr);
    });
    sortie = r.sortie;
    ASSERT_FALSE(r.arrete) << r.sortie;
  }
  Noeud& N(int n) { return c.M().Noeud_LesMaille(1, n); }
  // Displacement of the nodes at t (positions 1..24, node by node).
  std::vector<double> Deplacement()
  {
    std::vector<double> u;
    for (int n = 1; n <= 8; ++n)
      for (int k = 1; k <= 3; ++k) u.push_back(N(n).Coord1()(k) - N(n).Coord0()(k));
    return u;
  }
  // Solution of the linear system assembled at the initial state with the full loads.
  std::vector<double> SolutionLineaire(double fx)
  {
    for (int n = 1; n <= 8; ++n) N(n).Change_coord2(N(n).Coord0());
    const Nb_assemb cas(1);
    Assemblage ass(cas);
    const int nddl = 24;
    Vecteur r(nddl);
    Mat_pleine K(nddl, nddl);
    kvtest::CaptureCout([&] { EXPECT_TRUE(algo->RaidSmEner(c.mails.get(), ass, r, K)); });
    Vecteur F(nddl);
    Mat_pleine Kb(nddl, nddl);
    std::vector<int> bloque(nddl + 1, 0);
    for (int n : {1, 3, 5, 7})
      for (Enum_ddl e : {X1, X2, X3}) bloque[N(n).Pointeur_assemblage(e, cas.n)] = 1;
    for (int n : {2, 4, 6, 8}) F(N(n).Pointeur_assemblage(X1, cas.n)) = fx;
    for (int i = 1; i <= nddl; ++i)
      for (int j = 1; j <= nddl; ++j)
        Kb(i, j) = bloque[i] || bloque[j] ? (i == j ? 1. : 0.) : K(i, j);
    for (int i = 1; i <= nddl; ++i)
      if (bloque[i])
        F(i) = 0.;
    Kb.Resol_systID(F);
    std::vector<double> u;
    for (int n = 1; n <= 8; ++n)
      for (Enum_ddl e : {X1, X2, X3}) u.push_back(F(N(n).Pointeur_assemblage(e, cas.n)));
    return u;
  }
  // (increment, time) of the converged increments, oldest first.
  std::vector<std::pair<int, double> > Historique()
  {
    std::vector<std::pair<int, double> > h;
    for (const Entier_et_Double& e : algo->list_incre_temps_calculer) h.insert(h.begin(), {e.un, e.deux});
    return h;
  }
};

class Calculs : public ::testing::Test, public Cube
{
};

TEST_F(Calculs, UnIncrementLineaireDonneLaSolutionDuSysteme)
{
  const double fx = 0.01;
  Prepare(fx, "DELTAt 1.\nTEMPSFIN 1.");
  Execute();
  EXPECT_EQ(algo->Num_increment(), 1);
  EXPECT_GE(algo->compteur, 1);
  EXPECT_LE(algo->compteur, 2) << sortie;
  const std::vector<double> u = Deplacement();
  const std::vector<double> ul = SolutionLineaire(fx);
  double umax = 0.;
  for (double v : ul) umax = std::max(umax, std::fabs(v));
  ASSERT_GT(umax, 1e-6);
  for (std::size_t i = 0; i < u.size(); ++i) EXPECT_NEAR(u[i], ul[i], 1e-4 * umax) << "i=" << i;
  // the clamped face does not move
  for (int n : {1, 3, 5, 7})
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(N(n).Coord1()(k), N(n).Coord0()(k));
}

TEST_F(Calculs, LesIncrementsSuiventLeCalendrier)
{
  const double fx = 0.01;
  Prepare(fx, "DELTAt 0.25\nTEMPSFIN 1.");
  Execute();
  EXPECT_EQ(algo->Num_increment(), 4);
  const std::vector<std::pair<int, double> > h = Historique();
  ASSERT_GE(h.size(), 4u);
  for (int k = 0; k < 4; ++k)
  {
    EXPECT_EQ(h[k].first, k + 1);
    EXPECT_NEAR(h[k].second, 0.25 * (k + 1), 1e-12);
  }
  EXPECT_NEAR(charge.IntensiteCharge(), 1., 1e-12);
  const std::vector<double> u = Deplacement();
  const std::vector<double> ul = SolutionLineaire(fx);
  double umax = 0.;
  for (double v : ul) umax = std::max(umax, std::fabs(v));
  for (std::size_t i = 0; i < u.size(); ++i) EXPECT_NEAR(u[i], ul[i], 1e-4 * umax) << "i=" << i;
}

TEST_F(Calculs, UnIncrementQuiEchoueEstReprisAvecUnPasPlusPetit)
{
  const double fx = 0.01;
  // each increment starts from the converged state: the failure is met by a cut
  Prepare(fx, "DELTAt 0.25\nTEMPSFIN 1.\npara_pilotage_equi_global\nINIT_INCRE_AVEC_PAS_PREC 0.");
  loi.limite = 0.3;  // the law fails once in the second increment
  Execute();
  EXPECT_EQ(loi.echecs, 1);
  const std::vector<std::pair<int, double> > h = Historique();
  ASSERT_GE(h.size(), 3u);
  EXPECT_NEAR(h[0].second, 0.25, 1e-12);
  // the second increment was retried with a smaller step
  EXPECT_EQ(h[1].first, 2);
  EXPECT_GT(h[1].second, 0.25);
  EXPECT_LT(h[1].second, 0.5 - 1e-9);
  EXPECT_NEAR(h.back().second, 1., 1e-12);
  EXPECT_GT(algo->Num_increment(), 4);
  const std::vector<double> u = Deplacement();
  const std::vector<double> ul = SolutionLineaire(fx);
  double umax = 0.;
  for (double v : ul) umax = std::max(umax, std::fabs(v));
  for (std::size_t i = 0; i < u.size(); ++i) EXPECT_NEAR(u[i], ul[i], 1e-4 * umax) << "i=" << i;
}
// An increment started from the state extrapolated from the last change that fails: the
// same step is tried again from the converged state before any cut.
TEST_F(Calculs, UnDepartExtrapoleQuiEchoueEstReprisDeLEtatConverge)
{
  const double fx = 0.01;
  Prepare(fx, "DELTAt 0.25\nTEMPSFIN 1.");
  loi.limite = 0.3;  // the law fails once in the second increment
  const int niveau = ParaGlob::NiveauImpression();
  ParaGlob::param->Change_niveau_impression(2);
  Execute();
  ParaGlob::param->Change_niveau_impression(niveau);
  EXPECT_EQ(loi.echecs, 1);
  EXPECT_NE(sortie.find("depart extrapole de l'increment abandonne"), std::string::npos) << sortie;
  const std::vector<std::pair<int, double> > h = Historique();
  ASSERT_GE(h.size(), 4u);
  for (int k = 0; k < 4; ++k)
  {
    EXPECT_EQ(h[k].first, k + 1);
    EXPECT_NEAR(h[k].second, 0.25 * (k + 1), 1e-12);
  }
  EXPECT_EQ(algo->Num_increment(), 4);
  const std::vector<double> u = Deplacement();
  const std::vector<double> ul = SolutionLineaire(fx);
  double umax = 0.;
  for (double v : ul) umax = std::max(umax, std::fabs(v));
  for (std::size_t i = 0; i < u.size(); ++i) EXPECT_NEAR(u[i], ul[i], 1e-4 * umax) << "i=" << i;
}

TEST_F(Calculs, NewtonModifieNeRafraichitLaRaideurQueSelonSaPeriode)
{
  // a load large enough for the geometric nonlinearity and a tight tolerance: several iterations
  Prepare(10., "DELTAt 1.\nTEMPSFIN 1.\nPRECISION 1e-10",
          "deb_newton_modifie_= 0 fin_newton_modifie_= 10 nb_iter_NM_= 3");
  ASSERT_EQ(algo->deb_newton_modifie, 0);
  Execute();
  EXPECT_EQ(algo->Num_increment(), 1);
  // iterations 0 .. compteur were assembled; the tangent only at 0, 3, 6, 9 and past 10
  int attendu = 0;
  for (int k = 0; k <= algo->compteur; ++k)
    if (k > 10 || k % 3 == 0)
      ++attendu;
  ASSERT_GT(algo->compteur, 2);
  EXPECT_EQ(loi.tangentes, 8 * attendu) << "iterations: " << algo->compteur;
}

TEST_F(Calculs, NewtonCompletCalculeLaTangenteAChaqueIteration)
{
  Prepare(0.01, "DELTAt 1.\nTEMPSFIN 1.");
  Execute();
  EXPECT_EQ(loi.tangentes, 8 * (algo->compteur + 1));
}

// The pass that only finds the equilibrium forms no tangent, and a residual-only pass
// followed by the tangent when the equilibrium is not reached gives the full pass's
// figures: for each variant of the loop, the tangents formed per increment and the
// displacements, with the tangent left for after the check at every iteration (2), only
// where the check likely ends the increment (1) and never (0).
TEST(ControleResiduSeul, LesTangentesFormeesSontCellesQueLaBoucleUtilise)
{
  struct Variante
  {
    const char* nom;
    std::string controle, para;
    bool residu_seul_possible;  // the variant lets a pass form the residual alone
  };
  const std::string base = "DELTAt 1.\nTEMPSFIN 1.\nPRECISION 1e-10";
  const std::vector<Variante> variantes = {
      {"newton", base, "", true},
      {"pilotage", base + "\npara_pilotage_equi_global\nTYPE_DE_PILOTAGE PILOT_GRADIENT", "", true},
      {"newton modifie", base, "deb_newton_modifie_= 0 fin_newton_modifie_= 10 nb_iter_NM_= 3", false},
      {"line search", base + "\nLINE_SEARCH 1", "", false},
  };
  for (const Variante& v : variantes)
  {
    std::vector<double> u[3];
    long tangentes[3] = {0, 0, 0};
    int iterations[3] = {0, 0, 0};
    for (int mode = 0; mode < 3; ++mode)
    {
      Cube cube;
      cube.Prepare(10., v.controle, v.para);
      cube.algo->controle_residu_seul = mode;
      const long avant = ElemMeca::Tangentes_formees();
      cube.Execute();
      tangentes[mode] = ElemMeca::Tangentes_formees() - avant;
      iterations[mode] = cube.algo->compteur;
      u[mode] = cube.Deplacement();
      EXPECT_EQ(cube.algo->Num_increment(), 1) << v.nom << " " << mode;
    }
    ASSERT_GT(iterations[0], 2) << v.nom;
    for (int mode = 1; mode < 3; ++mode)
    {
      EXPECT_EQ(iterations[mode], iterations[0]) << v.nom << " " << mode;
      EXPECT_EQ(u[mode], u[0]) << v.nom << " " << mode;
    }
    if (v.residu_seul_possible)
    {
      // one element: a tangent per pass, or per solve when the last pass only checks
      EXPECT_EQ(tangentes[0], iterations[0] + 1) << v.nom;
      EXPECT_EQ(tangentes[1], iterations[0]) << v.nom;
      EXPECT_EQ(tangentes[2], iterations[0]) << v.nom;
    }
    else
    {
      EXPECT_GT(tangentes[0], 0) << v.nom;
      EXPECT_EQ(tangentes[1], tangentes[0]) << v.nom;
      EXPECT_EQ(tangentes[2], tangentes[0]) << v.nom;
    }
  }
}

// ------------------------------------------------------------------ convergence acceleration

// Modified Newton keeping the first tangent converges linearly (about 0.6 per iteration
// here, some 40 iterations): the extrapolation of each variant reaches a converged state
// well before the plain sequence does, at the same equilibrium.
TEST(Acceleration, ConvergePlusViteVersLaMemeSolution)
{
  const std::string controle = "DELTAt 1.\nTEMPSFIN 1.\nPRECISION 1e-9\nITERATIONS 200";
  const std::string nm = "deb_newton_modifie_= 0 fin_newton_modifie_= 1000 nb_iter_NM_= 1000";
  int iterations_plain = 0;
  std::vector<double> u_plain;
  double umax = 0.;
  for (int variante : {0, 1, 2, 3})
  {
    SCOPED_TRACE("variante " + std::to_string(variante));
    Cube cube;  // fresh meshes, loads and algorithm
    const std::string acc = variante == 0 ? std::string()
                                          : "\nacceleration_convergence_= 1 cas_acceleration_convergence_= " +
                                                std::to_string(variante) + " nb_vec_cycle_= 4";
    cube.Prepare(50., controle, nm + acc);
    ASSERT_EQ(cube.algo->acceleration_convergence, variante != 0);
    cube.Execute();
    ASSERT_EQ(cube.algo->Num_increment(), 1) << cube.sortie;
    const std::vector<double> u = cube.Deplacement();
    if (variante == 0)
    {
      iterations_plain = cube.algo->compteur;
      u_plain = u;
      for (double v : u) umax = std::max(umax, std::fabs(v));
      ASSERT_GT(iterations_plain, 30) << "the plain sequence must be slow for the comparison to mean something";
      continue;
    }
    EXPECT_LT(cube.algo->compteur, iterations_plain * 2 / 3) << cube.sortie;
    for (std::size_t i = 0; i < u.size(); ++i) EXPECT_NEAR(u[i], u_plain[i], 1e-6 * umax) << "i=" << i;
  }
}

// The acceleration flag read from a restart record after construction: the storage is
// sized when the calculation is initialised, to the number of unknowns.
TEST_F(Calculs, StockageDeLAccelerationDimensionneALInitialisation)
{
  Prepare(0.01, "DELTAt 1.\nTEMPSFIN 1.");
  ASSERT_FALSE(algo->acceleration_convergence);
  EXPECT_EQ(algo->tab_delta_ddl_acc.Taille(), 0);
  std::istringstream bloc(
      " acceleration_convergence= 1 cas_acceleration_convergence= 1 nb_vec_cycle= 3 deb_newton_modifie= -1"
      " fin_newton_modifie= -1 nb_iter_NM= 3 deb_raideur_moyenne= -1 fin_raideur_moyenne= -1"
      " nb_raideur_moyenne= 3 cL_a_chaque_iteration 0 ");
  algo->Lecture_Base_info_Parametre(bloc, 1, true);
  ASSERT_TRUE(algo->acceleration_convergence);
  Execute();
  EXPECT_EQ(algo->Num_increment(), 1);
  ASSERT_EQ(algo->tab_delta_ddl_acc.Taille(), 5);
  ASSERT_EQ(algo->tab_proj_acc.Taille(), 5);
  for (int m = 1; m <= 5; ++m)
  {
    EXPECT_EQ(algo->tab_delta_ddl_acc(m).Taille(), 24);
    EXPECT_EQ(algo->tab_proj_acc(m).Taille(), 24);
  }
  EXPECT_EQ(algo->X_acc.Taille(), 24);
}

// Variant 4 on a ring of four: residual maxima 1.0, 2.0, 1.05, 2.1 alternate between two
// levels, so the fourth iteration takes half of the correction; nothing before.
TEST_F(Calculs, Variante4PrendUneDemiCorrectionSurOscillation)
{
  Prepare(0.01, "DELTAt 1.\nTEMPSFIN 1.",
          "acceleration_convergence_= 1 cas_acceleration_convergence_= 4 nb_vec_cycle_= 2");
  Execute();
  ASSERT_EQ(algo->tab_delta_ddl_acc.Taille(), 4);
  const int n = 24;
  const Nb_assemb cas = algo->assembleur->Nb_cas_assemb();
  Vecteur X_t(n), delta_X(n), correction(n);
  c.mails->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, cas);
  for (int k = 1; k <= n; ++k)
  {
    delta_X(k) = 0.001 * k;
    correction(k) = 0.01;
  }
  auto appel = [&](int compteur, double r) {
    Vecteur residu(n);
    residu(3) = -r;
    int code = -1;
    kvtest::CaptureCout([&] {
      code = algo->AccelerationConvergence(false, residu, c.mails.get(), compteur, X_t, delta_X, &charge,
                                           algo->vglobex, *algo->assembleur, correction, &cl, algo->vglobaal,
                                           &c.refs, algo->vglobin, cas, 0, &c.courbes, &c.fonctions);
    });
    return code;
  };
  EXPECT_EQ(appel(0, 5.), 0);
  EXPECT_EQ(appel(1, 1.0), 1);
  EXPECT_EQ(appel(2, 2.0), 1);
  EXPECT_EQ(appel(3, 1.05), 1);
  EXPECT_EQ(appel(4, 2.1), 4);
  Vecteur X_tdt(n);
  c.mails->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, cas);
  for (int k = 1; k <= n; ++k) EXPECT_NEAR(X_tdt(k), X_t(k) + delta_X(k) + 0.005, 1e-14) << k;
  // an alternation whose levels differ by more than 15 %, then residuals that keep falling
  EXPECT_EQ(appel(5, 0.9), 1);
  EXPECT_EQ(appel(6, 0.5), 1);
  EXPECT_EQ(appel(7, 0.25), 1);
}

// From the equilibrium, an extrapolation along arbitrary corrections raises the residual:
// it is rejected and the nodes are left exactly at the current iterate.
TEST_F(Calculs, ExtrapolationRejeteeLaisseLesNoeudsALIterationCourante)
{
  Prepare(0.01, "DELTAt 1.\nTEMPSFIN 1.",
          "acceleration_convergence_= 1 cas_acceleration_convergence_= 3 nb_vec_cycle_= 2");
  Execute();
  const int n = 24;
  const Nb_assemb cas = algo->assembleur->Nb_cas_assemb();
  Vecteur X_t(n), delta_X(n), residu(n), c1(n), c2(n);
  c.mails->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, cas);
  for (int k = 1; k <= n; ++k)
  {
    c1(k) = 0.01 * (k % 3 + 1);
    c2(k) = -0.005 * (k % 5 + 1);
  }
  residu(1) = 1e-12;
  auto appel = [&](int compteur, const Vecteur& correction) {
    int code = -1;
    kvtest::CaptureCout([&] {
      code = algo->AccelerationConvergence(false, residu, c.mails.get(), compteur, X_t, delta_X, &charge,
                                           algo->vglobex, *algo->assembleur, correction, &cl, algo->vglobaal,
                                           &c.refs, algo->vglobin, cas, 0, &c.courbes, &c.fonctions);
    });
    return code;
  };
  EXPECT_EQ(appel(0, c1), 0);
  EXPECT_EQ(appel(1, c1), 1);
  EXPECT_EQ(appel(2, c2), 2);
  Vecteur X_tdt(n);
  c.mails->Vect_loc_vers_glob(TEMPS_tdt, X1, X_tdt, X1, cas);
  for (int k = 1; k <= n; ++k) EXPECT_EQ(X_tdt(k), X_t(k)) << k;
}

// A cycle of nb_vec_cycle + 2 iterations: with 8 vectors, iterations 1 and 11 open a
// cycle (vectors stored only), the others extrapolate.
TEST_F(Calculs, UnCycleDeDixIterationsAvecHuitVecteurs)
{
  Prepare(0.01, "DELTAt 1.\nTEMPSFIN 1.", "acceleration_convergence_= 1 cas_acceleration_convergence_= 1");
  Execute();
  ASSERT_EQ(algo->nb_vec_cycle, 8);
  ASSERT_EQ(algo->tab_delta_ddl_acc.Taille(), 10);
  const int n = 24;
  const Nb_assemb cas = algo->assembleur->Nb_cas_assemb();
  Vecteur X_t(n), delta_X(n), residu(n), correction(n);
  c.mails->Vect_loc_vers_glob(TEMPS_t, X1, X_t, X1, cas);
  residu(1) = 1e-12;
  for (int compteur = 1; compteur <= 12; ++compteur)
  {
    for (int k = 1; k <= n; ++k)
    {
      correction(k) = 0.001 * ((k * compteur) % 7 + 1);
      delta_X(k) = 0.0005 * ((k + compteur) % 5);
    }
    int code = -1;
    kvtest::CaptureCout([&] {
      code = algo->AccelerationConvergence(false, residu, c.mails.get(), compteur, X_t, delta_X, &charge,
                                           algo->vglobex, *algo->assembleur, correction, &cl, algo->vglobaal,
                                           &c.refs, algo->vglobin, cas, 0, &c.courbes, &c.fonctions);
    });
    EXPECT_EQ(code == 1, compteur == 1 || compteur == 11) << "compteur " << compteur << " code " << code;
    EXPECT_NE(code, 4) << "compteur " << compteur;
  }
}

// Beyond increment 2147 the output number of an iteration would overflow an int.
TEST(NumeroSortieIteration, ResteUnEntierValide)
{
  EXPECT_EQ(AlgoriNonDyna::Numero_sortie_iteration(3, 12), 3000012);
  const int n = AlgoriNonDyna::Numero_sortie_iteration(2148, 5);
  EXPECT_GT(n, 0);
  EXPECT_EQ(n % 1000000, 5);
  EXPECT_EQ(n / 1000000, 148);
}

// ------------------------------------------------------------------ contact paths

// The contact manager counting the calls of the algorithm.
class ContactsCompteur : public LesContacts
{
 public:
  std::map<std::string, int> appels;
  void Init_contact(LesMaillages& m, const LesReferences& r, LesFonctions_nD* f) override
  {
    ++appels["Init_contact"];
    LesContacts::Init_contact(m, r, f);
  }
  void Verification() override { ++appels["Verification"]; }
  bool DefElemCont(double d) override { return ++appels["DefElemCont"], LesContacts::DefElemCont(d); }
  bool Actualisation(int c) override { return ++appels["Actualisation"], LesContacts::Actualisation(c); }
  std::vector<int> nouveaux;  // calls of Nouveau that report new contact elements
  bool Nouveau(double d) override
  {
    const int n = ++appels["Nouveau"];
    LesContacts::Nouveau(d);
    return std::find(nouveaux.begin(), nouveaux.end(), n) != nouveaux.end();
  }
  bool SuppressionDefinitiveElemInactif() override
  {
    return ++appels["SuppressionDefinitiveElemInactif"], LesContacts::SuppressionDefinitiveElemInactif();
  }
  bool RelachementNoeudcolle() override
  {
    return ++appels["RelachementNoeudcolle"], LesContacts::RelachementNoeudcolle();
  }
  void TdtversT() override { ++appels["TdtversT"]; }
  void TversTdt() override { ++appels["TversTdt"]; }
  void EffMarque() override { ++appels["EffMarque"]; }
  void CalculReaction(Vecteur& r, bool& decolle, const Nb_assemb& cas, bool affiche) override
  {
    ++appels["CalculReaction"];
    LesContacts::CalculReaction(r, decolle, cas, affiche);
  }
  std::list<Condilineaire>& ConditionLin(const Nb_assemb& cas) override
  {
    ++appels["ConditionLin"];
    return LesContacts::ConditionLin(cas);
  }
};

// Every contact type on a slave mesh without master mesh: the operations are called
// where the increments and iterations need them, and the result is that of the
// calculation without contact.
TEST(Contact, LesCheminsDuContactAvecLeGestionnaireVideNeChangentRien)
{
  const std::string controle = "DELTAt 0.5\nTEMPSFIN 1.";
  std::vector<double> u_sans;
  int iterations_sans = 0;
  {
    Cube cube;
    cube.Prepare(0.01, controle);
    cube.Execute();
    u_sans = cube.Deplacement();
    iterations_sans = cube.algo->compteur;
  }
  for (int type : {1, 2, 3, 4})
  {
    SCOPED_TRACE("CONTACT_TYPE " + std::to_string(type));
    Cube cube;
    cube.Prepare(0.01, controle + "\npara_contact\nCONTACT_TYPE " + std::to_string(type), "",
                 "domaine_esclave\n1\n");
    ASSERT_EQ(cube.c.mails->NbEsclave(), 1);
    ASSERT_EQ(cube.algo->pa.ContactType(), type);
    ContactsCompteur contacts;
    cube.Execute(nullptr, &contacts);
    // a single mesh, slave only: no master boundary, hence no contact element
    EXPECT_EQ(contacts.Nb_maillages_esclaves(), 1);
    EXPECT_EQ(contacts.Nb_maillages_maitres(), 0);
    EXPECT_TRUE(contacts.LesElementsDeContact().empty());
    EXPECT_EQ(cube.algo->Num_increment(), 2);
    EXPECT_EQ(cube.algo->compteur, iterations_sans);
    const std::vector<double> u = cube.Deplacement();
    ASSERT_EQ(u.size(), u_sans.size());
    for (std::size_t i = 0; i < u.size(); ++i) EXPECT_EQ(u[i], u_sans[i]) << "i=" << i;
    std::map<std::string, int>& n = contacts.appels;
    EXPECT_EQ(n["Init_contact"], 1);
    EXPECT_EQ(n["Verification"], 1);
    EXPECT_EQ(n["DefElemCont"], 2);  // at the set-up and at the first increment
    EXPECT_EQ(n["SuppressionDefinitiveElemInactif"], 1);  // at the second increment
    EXPECT_EQ(n["Nouveau"], 3);  // second increment start, and after each convergence
    EXPECT_EQ(n["RelachementNoeudcolle"], 2);
    EXPECT_EQ(n["TdtversT"], 2);
    EXPECT_GE(n["CalculReaction"], 2);
    // one refresh per iteration, one after each convergence
    EXPECT_EQ(n["Actualisation"], n["CalculReaction"] + 2);
    const bool conditions = type == 1 || type == 3;
    EXPECT_EQ(n["ConditionLin"] > 0, conditions);
    EXPECT_EQ(n["EffMarque"] > 0, conditions);
    EXPECT_EQ(n["TversTdt"], 0);
  }
}

// New contact elements found after the convergence of the first and of the last increment:
// each is redone once, announced by its banner, then validated, the last one included.
TEST(Contact, UnIncrementAvecDeNouveauxContactsEstRefaitPuisValide)
{
  const std::string controle = "DELTAt 0.5\nTEMPSFIN 1.";
  std::vector<double> u_sans;
  {
    Cube cube;
    cube.Prepare(0.01, controle);
    cube.Execute();
    u_sans = cube.Deplacement();
  }
  Cube cube;
  cube.Prepare(0.01, controle + "\npara_contact\nCONTACT_TYPE 2", "", "domaine_esclave\n1\n");
  ContactsCompteur contacts;
  contacts.nouveaux = {1, 3};  // after increment 1 converged; after increment 2 converged
  cube.Execute(nullptr, &contacts);
  std::size_t nb_bandeaux = 0;
  for (std::size_t p = cube.sortie.find("re-analyse du contact"); p != std::string::npos;
       p = cube.sortie.find("re-analyse du contact", p + 1))
    ++nb_bandeaux;
  EXPECT_EQ(nb_bandeaux, 2u) << cube.sortie;
  EXPECT_EQ(cube.algo->Num_increment(), 2);
  EXPECT_EQ(contacts.appels["TdtversT"], 2);
  EXPECT_EQ(contacts.appels["Nouveau"], 3);
  const std::vector<std::pair<int, double> > h = cube.Historique();
  ASSERT_GE(h.size(), 2u);
  EXPECT_NEAR(h[h.size() - 1].second, 1., 1e-12);
  const std::vector<double> u = cube.Deplacement();
  double umax = 0.;
  for (double v : u_sans) umax = std::max(umax, std::fabs(v));
  for (std::size_t i = 0; i < u.size(); ++i) EXPECT_NEAR(u[i], u_sans[i], 1e-6 * umax) << "i=" << i;
}

TEST(Contact, UnTypeDeContactSansMaillageEsclaveArreteLeCalcul)
{
  Cube cube;
  cube.Prepare(0.01, "DELTAt 1.\nTEMPSFIN 1.\npara_contact\nCONTACT_TYPE 2");
  ContactsCompteur contacts;
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] {
    cube.algo->Execution(&cube.c.para, cube.c.mails.get(), &cube.c.refs, &cube.c.courbes, &cube.c.fonctions, nullptr,
                         &cube.lois, &cube.divers, &cube.charge, &cube.cl, &contacts, nullptr);
  });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("\n *** erreur: il n'y a pas de maillage disponible pour le contact "
                          " la definition d'un type contact possible est donc incoherente "
                          " revoir la mise en donnees !! "),
            std::string::npos)
      << r.sortie;
}

// ------------------------------------------------------------------ user variables

// A variable on the position of a node and one on the internal force that the algorithm
// places at that node: both follow the iterations.
TEST(VariablesUtilisateur, RenseigneesAChaqueIteration)
{
  Cube cube;
  cube.Prepare(10., "DELTAt 1.\nTEMPSFIN 1.\nPRECISION 1e-10");
  RepertoireTemporaire::Ecrire("vars.info",
                               "Variables_utilisateurs_\n"
                               "  Ddl_noeud_ V__x ref_ N_deux ddl_ X1 temps_ TEMPS_tdt\n"
                               "  Quelconque_a_un_noeud_ V__fi ref_ N_deux grandeur_quelconque_ FORCE_GENE_INT"
                               " composante: 1\n"
                               "fin_Variables_utilisateurs_\n"
                               "dimension 3\n");
  VariablesExporter ve;
  std::unique_ptr<UtilLecture> lec = Lecteur("vars");
  kvtest::CaptureCout([&] {
    lec->OuvrirFichier();
    lec->NouvelleDonnee();
    ve.LectureVariablesExporter(lec.get());
    ve.InsertConstVarUtilisateur_dans_globale();
    cube.algo->Preparation_conteneurs_interne(*cube.c.mails);
  });
  ASSERT_NE(cube.c.para.GrandeurGlobal("V__x"), nullptr);
  ASSERT_NE(cube.c.para.GrandeurGlobal("V__fi"), nullptr);
  cube.Execute(&ve);
  ASSERT_EQ(cube.algo->Num_increment(), 1);
  ASSERT_GT(cube.algo->compteur, 1) << "the internal force must come from a deformed state";
  // refreshed at the start of the last (converged) iteration
  EXPECT_DOUBLE_EQ(cube.c.para.GrandeurGlobal("V__x")->GrandeurNumOrdre(1), (*cube.N(2).Coord2())(1));
  EXPECT_GT((*cube.N(2).Coord2())(1), 1.);
  // the internal force balances the load of 10 applied at the node
  EXPECT_NEAR(cube.c.para.GrandeurGlobal("V__fi")->GrandeurNumOrdre(1), -10., 1e-4);
}
}  // namespace
