// Convergence test of the equilibrium iterations, increment reports and energy balances
// of the algorithm base, through a small concrete algorithm of this file.

#include <cmath>
#include <initializer_list>
#include <limits>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "Resolin/MatDiag.h"
#include "Resolin/Nb_assemb.h"
#include "algorithms/Algori.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/fonctions_nD/Fonction_expression_litterale_nD.h"
#include "geometry/Vecteur.h"
#include "mesh/LesMaillages.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace
{
// The least concrete algorithm: what the base does is what is tested; the state the
// tested operations read is set directly.
class AlgoEssaiConv : public Algori
{
 public:
  explicit AlgoEssaiConv(UtilLecture& lec) : Algori(non_dynamique, true, sous_types_, avec_sous_types_, lec) {}

#define KV_MANAGERS                                                                                 \
  ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*, \
      LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*
  Algori* New_idem(const Algori*) const override { return nullptr; }
  // Forgets the forces of the converged iterations so far (a new run).
  void Nouveau_calcul() { echelle_forces_convergees = echelle_forces_debut_essai = 0.; }
  void Execution(KV_MANAGERS) override {}
  void InitAlgorithme(KV_MANAGERS) override {}
  void MiseAJourAlgo(KV_MANAGERS) override {}
  void CalEquilibre(KV_MANAGERS, Tableau<Fonction_nD*>*) override {}
  void FinCalcul(KV_MANAGERS) override {}
#undef KV_MANAGERS
  void SchemaXML_Algori(std::ofstream&, const Enum_IO_XML) const override {}
  void Ecrit_Base_info_Parametre(std::ostream&, const int&) override {}
  void Lecture_Base_info_Parametre(std::istream&, const int&, bool) override {}
  void Info_commande_parametres(UtilLecture&) override {}

  // The state read by the convergence test and the balances.
  int& Mauvaises() { return nombre_de_mauvaises_convergences; }
  int& ArretStatique() { return arret_a_equilibre_statique; }
  int& TypeVisquCritique() { return type_calcul_visqu_critique; }
  Vecteur*& VglobStat() { return vglob_stat; }
  Fonction_nD*& FctNorme() { return fct_nD_norme; }
  Fonction_nD*& FctModulation() { return fct_nD_modulation_precision; }
  const Tableau<double>& Fenetre() const { return max_var_residu; }
  int CyclesCroissants() const { return nb_cycle_residu_croissant; }
  void Energies(double ecin, double eint, double eext)
  {
    E_cin_tdt = ecin;
    E_int_tdt = eint;
    E_ext_tdt = eext;
  }
  void Puissances(double pacc, double pint, double pext, double bilan)
  {
    P_acc_tdt = pacc;
    P_int_tdt = pint;
    P_ext_tdt = pext;
    bilan_P_tdt = bilan;
  }
  void Forces(const Vecteur& fit, const Vecteur& fitdt, const Vecteur& fet, const Vecteur& fetdt)
  {
    F_int_t = fit;
    F_int_tdt = fitdt;
    F_ext_t = fet;
    F_ext_tdt = fetdt;
  }
  void EnergiesAt(double eint_t, double eext_t, double ecin_0, double evisco_t)
  {
    E_int_t = eint_t;
    E_ext_t = eext_t;
    E_cin_0 = ecin_0;
    E_visco_numerique_t = evisco_t;
  }
  double Ecin() const { return E_cin_tdt; }
  double Eint() const { return E_int_tdt; }
  double Eext() const { return E_ext_tdt; }
  double Ebilan() const { return E_bilan; }
  double Qmov() const { return q_mov_tdt; }
  double Pacc() const { return P_acc_tdt; }
  double Pint() const { return P_int_tdt; }
  double Pext() const { return P_ext_tdt; }
  double BilanP() const { return bilan_P_tdt; }
  double EviscoTdt() const { return E_visco_numerique_tdt; }
  void Penalisation(double p) { energPenalisation = p; }
  double Econtact() const { return E_contact_tdt; }
  void Bulk(double e, double p)
  {
    E_bulk = e;
    P_bulk = p;
  }

 private:
  static const std::list<EnumSousTypeCalcul> sous_types_;
  static const std::list<bool> avec_sous_types_;
};
const std::list<EnumSousTypeCalcul> AlgoEssaiConv::sous_types_;
const std::list<bool> AlgoEssaiConv::avec_sous_types_;

Vecteur VecConv(std::initializer_list<double> l)
{
  std::vector<double> v(l);
  return Vecteur(static_cast<int>(v.size()), v.data());
}

double Globale(Enum_GrandeurGlobale g)
{
  const TypeQuelconque* q = ParaGlob::param->GrandeurGlobal(g);
  return q->Const_Grandeur_pointee()->GrandeurNumOrdre(1);
}

// An algorithm with its global parameters and a reader, in a temporary directory.
class AlgoriConvergence : public ::testing::Test
{
 protected:
  AlgoriConvergence() : para(3)
  {
    para.Change_niveau_impression(2);
    RepertoireTemporaire::Ecrire("algo.info", "\n");
    lec = Lecteur("algo");
    kvtest::CaptureCout([&] { algo = std::make_unique<AlgoEssaiConv>(*lec); });
  }
  // Reads control sections into the algorithm's parameters.
  void Controle(const std::string& sections)
  {
    RepertoireTemporaire::Ecrire("calc.info", sections + "\nresultats\n");
    std::unique_ptr<UtilLecture> l = Lecteur("calc");
    kvtest::CaptureCout([&] {
      l->OuvrirFichier();
      l->NouvelleDonnee();
      algo->ParaAlgoControle_de_lalgo().Lecture_paraAlgoControle(*l);
    });
  }
  // One convergence call with a residual of largest component res.
  bool Conv(double res, double ext, double in, double reac, int compteur, bool& arret, double var_ddl = 1.,
            std::string* sortie = nullptr, bool affiche = true)
  {
    Vecteur r = VecConv({0.1 * res, -res, 0.});
    bool v = false;
    const std::string s = kvtest::CaptureCout(
        [&] { v = algo->Convergence(affiche, var_ddl, r, ext, in, reac, compteur, arret); });
    if (sortie)
      *sortie = s;
    return v;
  }
  // An expression function of global variables, read from its records.
  std::unique_ptr<Fonction_expression_litterale_nD> Fonction(const std::string& donnees)
  {
    FichierCourbes f("f FONCTION_EXPRESSION_LITTERALE_nD\n" + donnees +
                     "\nfin_parametres_fonction_expression_litterale_\n");
    auto fct = std::make_unique<Fonction_expression_litterale_nD>();
    kvtest::CaptureCout([&] { fct->LectDonnParticulieres_Fonction_nD("f", f.lecteur.get()); });
    return fct;
  }

  ParaGlob para;
  RepertoireTemporaire rep;
  std::unique_ptr<UtilLecture> lec;
  std::unique_ptr<AlgoEssaiConv> algo;
};

// ------------------------------------------------------------------ norms and verdicts

TEST_F(AlgoriConvergence, EveryNormAgainstHandValues)
{
  struct Cas
  {
    const char* norme;
    double res, ext, in, reac, ecin, eint, eext;
    double norme_attendue;
    bool converge;
  };
  // PRECISION 1e-3 (default), compteur 1.
  const Cas cas[] = {
      {"Residu/Reaction", 0.05, 0., 0., 100., 0., 0., 0., 5e-4, true},
      {"Residu/Reaction", 0.05, 0., 0., 10., 0., 0., 0., 5e-3, false},
      // forces far below the residual: judged against them whatever their units, never
      // against an absolute bound
      {"Residu/Reaction", 5e-4, 0., 0., 1e-9, 0., 0., 0., 5e5, false},
      // a reaction negligible beside the loads: the residual over the loads
      {"Residu/Reaction", 0.05, 1000., 0., 1e-9, 0., 0., 0., 5e-5, true},
      {"Residu/Reaction", 2e-14, 1e-10, 0., 1e-10, 0., 0., 0., 2e-4, true},  // tiny forces, tinier residual
      {"Residu/PVExterne", 0.5, 1000., 0., 7., 0., 0., 0., 5e-4, true},
      {"Residu/PVExterne", 0.5, 0., 0., 7., 0., 0., 0., 0.5 / 7., false},  // no load: over the reactions
      {"Residu/PVInterne", 0.5, 1000., 100., 7., 0., 0., 0., 5e-3, false},
      {"Residu/maxPVI", 0.5, 1000., 100., 10., 0., 0., 0., 5e-4, true},
      {"Residu/maxPVI", 2e-3, 1e-9, 0., 1e-9, 0., 0., 0., 2e6, false},
      {"Residu/maxPVI", 8e-4, 0., 0., 0., 0., 0., 0., 8e-4, true},  // no force at all: the residual itself
      {"Residu", 2e-3, 1000., 1000., 1000., 0., 0., 0., 2e-3, false},
      {"Residu", 8e-4, 0., 0., 0., 0., 0., 0., 8e-4, true},
      {"min(Res,Res/Reaction)", 0.5, 0., 0., 0.1, 0., 0., 0., 0.5, false},
      {"min(Res,Res/Reaction)", 0.5, 0., 0., 1000., 0., 0., 0., 5e-4, true},
      {"min(Res,Res/Reaction)", 0.5, 0., 0., 1e-9, 0., 0., 0., 0.5, false},
      {"min(Res,Res/MaX(Reaction_et_PVExterne))", 0.5, 1000., 0., 10., 0., 0., 0., 5e-4, true},
      {"min(Res,Res/MaX(Reaction_et_PVExterne))", 0.5, 0., 9999., 0., 0., 0., 0., 0.5, false},
      // "Residu/Reaction_et_Residu": relative above the smallest admitted force 4.
      {"Residu/Reaction_et_Residu", 0.05, 10., 0., 100., 0., 0., 0., 5e-4, true},
      {"Residu/Reaction_et_Residu", 0.05, 500., 0., 1e-9, 0., 0., 0., 0.05, false},
      // the Residu/Reaction norm with the residual test switched on
      {"Residu/Reaction_et_VarRes", 0.05, 0., 0., 100., 0., 0., 0., 5e-4, true},
      // energy norm A: max(Ecin/Estat, Res/Reac)
      {"E_cinetique/E_statique_ET_ResSurReact", 0.05, 0., 0., 100., 2., 400., -1000., 2e-3, false},
      {"E_cinetique/E_statique_ET_ResSurReact", 0.05, 0., 0., 100., 2e-4, 400., -1000., 5e-4, true},
      {"E_cinetique/E_statique_ET_ResSurReact", 5e-4, 0., 0., 1e-9, 2e-4, 0., 0., 5e-4, true},  // both small
      // no static energy but a reaction: the kinetic energy itself
      {"E_cinetique/E_statique_ET_ResSurReact", 0.05, 0., 0., 100., 2e-3, 0., 0., 2e-3, false},
      {"E_cinetique/E_statique_ET_ResSurReact", 0.05, 0., 0., 100., 2e-4, 0., 0., 5e-4, true},
      // energy norm B: residual over the largest force
      {"E_cinetique/E_statique_ET_Res/Reac_et_Fext", 0.05, 1000., 0., 10., 1e-4, 1000., 0., 5e-5, true},
      {"E_cinetique/E_statique_ET_Res/Reac_et_Fext", 0.05, 0., 25., 10., 1e-4, 1000., 0., 2e-3, false},
      {"E_cinetique/E_statique_ET_Res/Reac_et_Fext", 0.05, 0., 0., 10., 3., 0., 0., 3., false},
      // energy norm C: min(residual, residual over the largest force)
      {"E_cin/E_stat_ET_min(Res,Res/Reac_et_Fext)", 0.05, 0.01, 0., 0.02, 1e-4, 1000., 0., 0.05, false},
      {"E_cin/E_stat_ET_min(Res,Res/Reac_et_Fext)", 0.05, 1000., 0., 10., 1e-4, 1000., 0., 5e-5, true},
      {"E_cinetique", 99., 99., 99., 99., 7e-4, 0., 0., 7e-4, true},
  };
  for (const Cas& c : cas)
  {
    algo->Nouveau_calcul();
    Controle(std::string("controle\nNORME ") + c.norme);
    algo->Energies(c.ecin, c.eint, c.eext);
    bool arret = true;
    const bool v = Conv(c.res, c.ext, c.in, c.reac, 1, arret);
    EXPECT_EQ(v, c.converge) << c.norme << " res " << c.res << " reac " << c.reac;
    EXPECT_NEAR(Globale(norme_de_convergence), c.norme_attendue, 1e-12 + 1e-12 * c.norme_attendue)
        << c.norme << " res " << c.res << " reac " << c.reac;
    EXPECT_FALSE(arret) << c.norme;
    EXPECT_DOUBLE_EQ(Globale(maxresiduglobal), c.res);
    EXPECT_DOUBLE_EQ(Globale(maxreaction), c.reac);
    EXPECT_DOUBLE_EQ(Globale(maxpuissext), c.ext);
    EXPECT_DOUBLE_EQ(Globale(maxpuissint), c.in);
  }
}

TEST_F(AlgoriConvergence, FirstPassWaitsForTheInternalForcesToAnswer)
{
  struct Cas
  {
    double ext, in, reac;
    int compteur;
    bool converge;
  };
  // residual 1e-5, under the tolerance (1e-3) relative to the reaction of 100; default norm
  // "Residu/Reaction", which without reaction is the residual over the loads
  const Cas cas[] = {
      {1., 1e-17, 100., 0, false},
      {1., 0., 100., 0, false},     // the undeformed structure under load
      {1e-5, 0., 0., 0, false},     // loads themselves under the tolerance, no reaction yet
      {1e-11, 0., 1e-3, 0, false},  // loads far under any absolute threshold: still solved
      {1e-11, 1e-17, 100., 0, true},  // loads negligible beside the internal forces
      {0., 0., 0., 0, true},        // unloaded, undeformed: equilibrium at once
      {1., 1e-17, 100., 1, true},   // later passes: the plain verdict
      {1e-5, 0., 0., 1, false},     // the residual as large as the loads
      {1., 1e-15, 100., 0, true},   // internal forces that answer
  };
  for (const Cas& c : cas)
  {
    algo->Nouveau_calcul();
    bool arret = true;
    EXPECT_EQ(Conv(1e-5, c.ext, c.in, c.reac, c.compteur, arret), c.converge)
        << "ext " << c.ext << " int " << c.in << " compteur " << c.compteur;
    EXPECT_FALSE(arret);
  }
}

// Loads on held unknowns: at the first pass a residual of the round-off of the loads (a
// pressure whose rounded normal leaves 1e-17 of it on the free unknowns) is equilibrium;
// a residual beyond it is a load still to be solved for, however small beside the reactions.
TEST_F(AlgoriConvergence, FirstPassTakesTheRoundOffOfTheLoadsForEquilibrium)
{
  struct Cas
  {
    double residu, ext;
    bool converge;
  };
  const Cas cas[] = {
      {0., 0.125, true},      // nodal forces on held unknowns
      {5.5e-18, 0.125, true},  // a pressure on a face held across it
      {5.5e-8, 1.25e8, true},  // the same at another force scale
      {1e-12, 1., false},     // a load on the free unknowns
      {1e-3, 1.25e8, false},
  };
  for (const Cas& c : cas)
  {
    algo->Nouveau_calcul();
    bool arret = true;
    EXPECT_EQ(Conv(c.residu, c.ext, 0., c.ext, 0, arret), c.converge) << "residu " << c.residu << " ext " << c.ext;
    EXPECT_FALSE(arret);
  }
}

// Reactions that pass through zero (a strain-driven cycle) or stay negligible: the norm
// Residu/Reaction judges the residual against the forces of the run so far, not against
// reactions of the size of its round-off.
TEST_F(AlgoriConvergence, VanishingReactionsAreJudgedAgainstTheForcesOfTheRun)
{
  Controle("controle\nPRECISION 1e-10");
  bool arret = false;
  // a fresh run: no force but round-off, nothing to judge against but the reaction
  EXPECT_FALSE(Conv(3e-8, 0., 3e-8, 2.9e-8, 1, arret));
  EXPECT_NEAR(Globale(norme_de_convergence), 3e-8 / 2.9e-8, 1e-12);
  // a converged iteration under reactions of 5000
  EXPECT_TRUE(Conv(1e-8, 0., 5000., 5000., 1, arret));
  const struct
  {
    double res, in, reac;
    double norme;
  } cas[] = {
      {3e-8, 3e-8, 2.9e-8, 3e-8 / 5000.},  // the reactions through zero: over the scale of the run
      {3e-8, 40., 49., 3e-8 / 5000.},      // under 1 % of it
      {3e-8, 40., 60., 3e-8 / 60.},        // above: over the reactions
      {3e-8, 8000., 1., 3e-8 / 8000.},     // a larger force of this iteration sets the scale
  };
  for (const auto& c : cas)
  {
    Conv(c.res, 0., c.in, c.reac, 1, arret);
    EXPECT_NEAR(Globale(norme_de_convergence), c.norme, 1e-12 * c.norme) << c.reac;
  }
  // the scale is that of converged iterations only
  algo->Nouveau_calcul();
  EXPECT_FALSE(Conv(1., 0., 1e6, 1e6, 1, arret));
  Conv(3e-8, 0., 3e-8, 2.9e-8, 1, arret);
  EXPECT_NEAR(Globale(norme_de_convergence), 3e-8 / 2.9e-8, 1e-12);
  EXPECT_FALSE(arret);
}

// A body held only against its rigid motions and heated: its reaction is the residual seen
// from the held end and vanishes with it. The norm Residu/Reaction then judges the residual
// against the forces of the first iteration of the try (those of the heating); reactions
// that stay (a clamped body) are still the measure.
TEST_F(AlgoriConvergence, ReactionsThatVanishWithTheResidualAreJudgedAgainstTheStartOfTheTry)
{
  Controle("controle\nPRECISION 1e-6");
  bool arret = false;
  EXPECT_FALSE(Conv(25188., 0., 25188., 25188., 0, arret));
  EXPECT_NEAR(Globale(norme_de_convergence), 1., 1e-12);
  const struct
  {
    double res, reac;
    double norme;
    bool converge;
  } cas[] = {
      {105.28, 105.28, 105.28 / 25188., false},
      {0.03, 0.03, 0.03 / 25188., false},
      {1e-3, 0.9e-3, 1e-3 / 25188., true},
      {1e-3, 1e-2, 1e-3 / 25188., true},      // ten times the residual still
      {1e-3, 1.1e-2, 1e-3 / 1.1e-2, false},   // more: they stay, they are the measure
      {30., 300., 0.1, false},                // above 1 % of the start: the reactions too
  };
  for (const auto& c : cas)
  {
    EXPECT_EQ(Conv(c.res, 0., c.reac, c.reac, 1, arret), c.converge) << c.res << " " << c.reac;
    EXPECT_NEAR(Globale(norme_de_convergence), c.norme, 1e-12 * c.norme) << c.res << " " << c.reac;
    EXPECT_FALSE(arret);
  }
  // a loose precision: the reactions are held as made of the residual only when the norm
  // they give stays above a hundred times the precision
  algo->Nouveau_calcul();
  Controle("controle\nPRECISION 0.05");
  Conv(25188., 0., 25188., 25188., 0, arret);
  Conv(1., 0., 4., 4., 1, arret);
  EXPECT_NEAR(Globale(norme_de_convergence), 0.25, 1e-12);
  Conv(1., 0., 0.1, 0.1, 1, arret);
  EXPECT_NEAR(Globale(norme_de_convergence), 1. / 25188., 1e-15);
  // a new try starts from its own forces
  Controle("controle\nPRECISION 1e-6");
  Conv(10., 0., 10., 10., 0, arret);
  Conv(1e-3, 0., 1e-3, 1e-3, 1, arret);
  EXPECT_NEAR(Globale(norme_de_convergence), 1e-4, 1e-16);
}

// A residual with a component that is not finite fails the iteration and stops it, even
// where its largest component, which skips a NaN, would meet the precision.
TEST_F(AlgoriConvergence, NonFiniteResidualFailsTheIteration)
{
  Controle("controle\nPRECISION 1");
  for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
  {
    Vecteur r = VecConv({1e-9, v, 0.});
    bool arret = false;
    bool converge = true;
    kvtest::CaptureCout([&] { converge = algo->Convergence(true, 1., r, 1., 1., 1., 1, arret); });
    EXPECT_FALSE(converge) << v;
    EXPECT_TRUE(arret) << v;
    EXPECT_EQ(algo->PhaseDeConvergence(), -11) << v;
  }
}

// Whatever the norm, a NaN anywhere past the first component of a residual whose finite
// part meets the precision forces the divergence, with the residual's message: the largest
// component skips it.
TEST_F(AlgoriConvergence, ANaNPastTheFirstComponentOfTheResidualForcesDivergence)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const char* normes[] = {"Residu/Reaction", "Residu", "Residu/PVExterne", "min(Res,Res/Reaction)"};
  // the largest component first, below the precision over the forces 1000
  const std::vector<double> fini = {2e-4, 1e-5, -3e-5, 0., 5e-5, -1e-6};
  for (const char* norme : normes)
    for (int place : {0, 2, 3, 4, 5, 6})  // 0: none (the first one is the largest)
    {
      const std::string quoi = std::string(norme) + ", NaN en " + std::to_string(place);
      Controle(std::string("controle\nNORME ") + norme + "\nPRECISION 1e-3");
      ParaGlob::param->Change_niveau_impression(3);
      algo->Nouveau_calcul();
      algo->Change_PhaseDeConvergence(0);
      std::vector<double> v = fini;
      if (place != 0)
        v[place - 1] = nan;
      Vecteur r(static_cast<int>(v.size()), v.data());
      bool arret = false;
      bool converge = false;
      const std::string s =
          kvtest::CaptureCout([&] { converge = algo->Convergence(true, 1., r, 1000., 1000., 1000., 2, arret); });
      EXPECT_EQ(converge, place == 0) << quoi;
      EXPECT_EQ(arret, place != 0) << quoi;
      EXPECT_EQ(algo->PhaseDeConvergence() == -11, place != 0) << quoi;
      EXPECT_EQ(s.find("maxResidu infini ou nan : divergence imposee") != std::string::npos, place != 0) << quoi << s;
    }
  ParaGlob::param->Change_niveau_impression(2);
}

TEST_F(AlgoriConvergence, SmallForcesSetTheToleranceToTheSmallestAdmittedForce)
{
  Controle("controle\nPRECISION 1e-6\nNORME Residu/Reaction_et_Residu");
  bool arret = true;
  std::string s;
  ParaGlob::param->Change_niveau_impression(0);
  EXPECT_TRUE(Conv(0.05, 4., 3., 2., 1, arret, 1., &s));
  EXPECT_DOUBLE_EQ(Globale(norme_de_convergence), 0.05);
  // printed whatever the print level
  EXPECT_EQ(s, "\n *** norme exploratoire: \n: pa_precision est mis au mini de la force admise: 0.08\n");
  EXPECT_FALSE(Conv(0.09, 4., 3., 2., 1, arret, 1., &s));
  // above 4 the norm is relative and PRECISION holds
  ParaGlob::param->Change_niveau_impression(2);
  EXPECT_FALSE(Conv(0.05, 4.5, 0., 2., 1, arret, 1., &s));
  EXPECT_NEAR(Globale(norme_de_convergence), 0.05 / 4.5, 1e-15);
  EXPECT_NE(s.find("\n *** norme exploratoire: "), std::string::npos) << s;
  EXPECT_NE(s.find("\n**** Norme Residu/Reaction --> 0.011111111"), std::string::npos) << s;
  EXPECT_EQ(s.find("pa_precision"), std::string::npos) << s;
}

TEST_F(AlgoriConvergence, TransientToleranceAfterBadIncrements)
{
  Controle("controle\nNORME Residu/Reaction_et_Residu");
  bool arret = false;
  std::string s;
  // norm 5 / 100 = 0.05, above PRECISION
  algo->Mauvaises() = 3;  // tolerance 10^2 * 1e-3 = 0.1
  EXPECT_TRUE(Conv(5., 0., 0., 100., 2, arret, 1., &s));
  EXPECT_NE(s.find("\n norme transitoire = 0.1\n"), std::string::npos) << s;
  EXPECT_FALSE(Conv(20., 0., 0., 100., 2, arret, 1., &s));  // 0.2 stays above
  // not at the first iterations, not after a single bad increment
  EXPECT_FALSE(Conv(5., 0., 0., 100., 1, arret, 1., &s));
  EXPECT_EQ(s.find("norme transitoire"), std::string::npos);
  algo->Mauvaises() = 1;
  EXPECT_FALSE(Conv(5., 0., 0., 100., 2, arret, 1., &s));
  // only for that norm
  Controle("controle\nNORME Residu/Reaction");
  algo->Mauvaises() = 3;
  EXPECT_FALSE(Conv(5., 0., 0., 100., 2, arret, 1., &s));
}

TEST_F(AlgoriConvergence, AResidualThatNeverFallsStopsTheIterationsAtTheEighth)
{
  Controle("controle\nNORME Residu\npara_pilotage_equi_global\nTYPE_DE_PILOTAGE PILOT_GRADIENT\n"
           "NB_CYCLE_CONTROLE_RESIDU 3\nPLAGE_CONTROLE_RESIDU 3");
  algo->Change_PhaseDeConvergence(0);
  const int attendu_avant[] = {0, 0, 0, 1, 2, 3, 4, 4};  // counter after compteur 1..8
  for (int compteur = 1; compteur <= 8; ++compteur)
  {
    bool arret = false;
    EXPECT_FALSE(Conv(1., 0., 0., 0., compteur, arret));
    ASSERT_EQ(algo->Fenetre().Taille(), 3);
    EXPECT_EQ(algo->CyclesCroissants(), attendu_avant[compteur - 1]) << compteur;
    EXPECT_EQ(arret, compteur == 8) << compteur;
  }
  EXPECT_EQ(algo->PhaseDeConvergence(), -2);
  // a falling residual over the window is not counted
  algo->Change_PhaseDeConvergence(0);
  for (int compteur = 1; compteur <= 12; ++compteur)
  {
    bool arret = false;
    Conv(10. / compteur, 0., 0., 0., compteur, arret);
    EXPECT_FALSE(arret) << compteur;
  }
  EXPECT_EQ(algo->CyclesCroissants(), 0);
  EXPECT_DOUBLE_EQ(algo->Fenetre()(1), 1.);
  EXPECT_DOUBLE_EQ(algo->Fenetre()(3), 10. / 12.);
  EXPECT_EQ(algo->PhaseDeConvergence(), 0);
}

TEST_F(AlgoriConvergence, VarResInTheNameSwitchesOnTheResidualTestOnly)
{
  // A correction of 0 meets MINI_VARIATION_DDL_POUR_CONVERGENCE (0): the minimum test
  // would stop at compteur 4, the residual test alone stops at compteur 8 (window of 3).
  struct Cas
  {
    const char* sections;
    int compteur_arret, phase;
  };
  const Cas cas[] = {{"NORME Residu/Reaction_et_VarRes", 8, -2},
                     {"NORME Residu/Reaction\npara_pilotage_equi_global\nTYPE_DE_PILOTAGE PILOT_GRADIENT", 4, -3}};
  for (const Cas& c : cas)
  {
    Controle(std::string("controle\n") + c.sections);
    algo->Change_PhaseDeConvergence(0);
    for (int compteur = 1; compteur <= c.compteur_arret; ++compteur)
    {
      bool arret = false;
      EXPECT_FALSE(Conv(1., 0., 0., 0., compteur, arret, 0.));
      EXPECT_EQ(arret, compteur == c.compteur_arret) << c.sections << " " << compteur;
    }
    EXPECT_EQ(algo->PhaseDeConvergence(), c.phase) << c.sections;
  }
}

TEST_F(AlgoriConvergence, WindowOfResidualMaxima)
{
  Controle("controle\nNORME Residu\npara_pilotage_equi_global\nNB_CYCLE_CONTROLE_RESIDU 1");
  bool arret = false;
  Conv(9., 0., 0., 0., 0, arret);  // nothing stored at the first pass
  EXPECT_EQ(algo->Fenetre().Taille(), 0);
  Conv(5., 0., 0., 0., 1, arret);
  ASSERT_EQ(algo->Fenetre().Taille(), 2);  // at least two entries
  EXPECT_DOUBLE_EQ(algo->Fenetre()(1), 5.);
  EXPECT_DOUBLE_EQ(algo->Fenetre()(2), 1e16);
  Conv(4., 0., 0., 0., 2, arret);
  Conv(3., 0., 0., 0., 3, arret);
  EXPECT_DOUBLE_EQ(algo->Fenetre()(1), 4.);
  EXPECT_DOUBLE_EQ(algo->Fenetre()(2), 3.);
  // a new increment starts afresh
  Conv(7., 0., 0., 0., 1, arret);
  EXPECT_DOUBLE_EQ(algo->Fenetre()(1), 7.);
  EXPECT_DOUBLE_EQ(algo->Fenetre()(2), 1e16);
}

TEST_F(AlgoriConvergence, StopTestsOfTheVariationOfTheUnknowns)
{
  struct Cas
  {
    const char* sections;
    double var_ddl;
    int phase;  // 0: no stop
  };
  const Cas cas[] = {
      {"NORME Residu_et_miniVarDdl\npara_pilotage_equi_global\nMINI_VARIATION_DDL_POUR_CONVERGENCE 1e-6", 1e-7, -3},
      {"NORME Residu_et_miniVarDdl\npara_pilotage_equi_global\nMINI_VARIATION_DDL_POUR_CONVERGENCE 1e-6", 1e-5, 0},
      {"NORME Residu_et_maxiVarDdl\npara_pilotage_equi_global\nMAXI_VARIATION_DDL_POUR_CONVERGENCE 3", 3., -4},
      {"NORME Residu_et_maxiVarDdl\npara_pilotage_equi_global\nMAXI_VARIATION_DDL_POUR_CONVERGENCE 3", 2., 0},
      // switched off: the name asks for the other test only
      {"NORME Residu_et_maxiVarDdl\npara_pilotage_equi_global\nMINI_VARIATION_DDL_POUR_CONVERGENCE 1e-6", 1e-7, 0},
      // without any test family: nothing
      {"NORME Residu\npara_pilotage_equi_global\nMAXI_VARIATION_DDL_POUR_CONVERGENCE 3", 5., 0},
      // PILOT_GRADIENT switches every test on
      {"NORME Residu\npara_pilotage_equi_global\nTYPE_DE_PILOTAGE PILOT_GRADIENT\n"
       "MAXI_VARIATION_DDL_POUR_CONVERGENCE 3", 5., -4},
  };
  for (const Cas& c : cas)
  {
    Controle(std::string("controle\n") + c.sections);
    algo->Change_PhaseDeConvergence(0);
    // the tests start past the window (3 entries by default) and only without convergence
    for (int compteur = 1; compteur <= 4; ++compteur)
    {
      bool arret = false;
      EXPECT_FALSE(Conv(10. - compteur, 0., 0., 0., compteur, arret, c.var_ddl));
      EXPECT_EQ(arret, compteur == 4 && c.phase != 0) << c.sections << " compteur " << compteur;
    }
    EXPECT_EQ(algo->PhaseDeConvergence(), c.phase) << c.sections;
    // a converged iteration is never stopped
    bool arret = false;
    algo->Change_PhaseDeConvergence(0);
    EXPECT_TRUE(Conv(1e-5, 0., 0., 0., 5, arret, c.var_ddl));
    EXPECT_FALSE(arret);
    EXPECT_EQ(algo->PhaseDeConvergence(), 0);
  }
}

TEST_F(AlgoriConvergence, DoubleVerificationAcceptsTheSecondIterationThatConverges)
{
  Controle("controle\nNORME Residu/Reaction_et_verification_ddouble");
  const bool attendu[] = {false, false, true, true};
  for (int compteur = 0; compteur <= 3; ++compteur)
  {
    bool arret = false;
    EXPECT_EQ(Conv(1e-5, 0., 0., 100., compteur, arret), attendu[compteur]) << compteur;
  }
  // a first iteration that does not converge: the second success is at compteur 3
  const double res[] = {1., 1., 1e-5, 1e-5};
  const bool attendu2[] = {false, false, false, true};
  for (int compteur = 0; compteur <= 3; ++compteur)
  {
    bool arret = false;
    EXPECT_EQ(Conv(res[compteur], 0., 0., 100., compteur, arret), attendu2[compteur]) << compteur;
  }
}

TEST_F(AlgoriConvergence, InfiniteOrNaNForcesForceDivergence)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Cas
  {
    double ext, in, reac;
    const char* message;
  };
  const Cas cas[] = {{inf, 0., 100., "\n ***  maxPuissExt inifni ou nan : divergence imposee *** "},
                     {0., nan, 100., "\n ***  maxPuissInt inifni ou nan : divergence imposee *** "},
                     {0., 0., nan, "\n ***  maxReaction inifni ou nan : divergence imposee *** "}};
  for (const Cas& c : cas)
  {
    Controle("controle\nNORME Residu");  // the norm itself stays below the tolerance
    ParaGlob::param->Change_niveau_impression(3);
    algo->Change_PhaseDeConvergence(0);
    bool arret = false;
    std::string s;
    EXPECT_FALSE(Conv(1e-5, c.ext, c.in, c.reac, 2, arret, 1., &s));
    EXPECT_TRUE(arret);
    EXPECT_EQ(algo->PhaseDeConvergence(), -11);
    EXPECT_NE(s.find(c.message), std::string::npos) << s;
    // quiet at level 2
    ParaGlob::param->Change_niveau_impression(2);
    Conv(1e-5, c.ext, c.in, c.reac, 2, arret, 1., &s, false);
    EXPECT_TRUE(arret);
    EXPECT_EQ(s.find("divergence imposee"), std::string::npos) << s;
  }
}

TEST_F(AlgoriConvergence, StaticStopWithDampingJudgesTheResidualWithoutDampingForces)
{
  Controle("controle\nNORME Residu\npara_dedies_dynamique\nAMORTISSEMENT_VISCOSITE_ARTIFICIELLE 1");
  algo->ArretStatique() = 1;
  bool arret = false;
  Vecteur r = VecConv({1e-5});
  KV_EXPECT_STOP(algo->Convergence(true, 1., r, 0., 0., 0., 1, arret),
                 "\n erreur le vecteur vglob_stat n'est pas attribue (=NULL)   on ne peut pas effectuer la "
                 "convergence avec arret en equilibre statique uniquement  revoir les parametres (ou se plaindre "
                 "officiellement !! ) \n Algori::Convergence(..");
  algo->VglobStat() = new Vecteur(VecConv({2e-4, -3e-4}));  // owned by the algorithm
  EXPECT_TRUE(Conv(5., 0., 0., 0., 1, arret));
  EXPECT_DOUBLE_EQ(Globale(norme_de_convergence), 3e-4);
  EXPECT_DOUBLE_EQ(Globale(maxresiduglobal), 5.);  // the published maximum is that of the whole residual
  // without damping the whole residual is judged
  Controle("controle\nNORME Residu\npara_dedies_dynamique\nAMORTISSEMENT_VISCOSITE_ARTIFICIELLE 0");
  EXPECT_FALSE(Conv(5., 0., 0., 0., 1, arret));
  algo->TypeVisquCritique() = 2;
  EXPECT_TRUE(Conv(5., 0., 0., 0., 1, arret));
}

TEST_F(AlgoriConvergence, NormAndToleranceGivenByFunctionsOfGlobalVariables)
{
  // the norm: half the residual over the reaction, read from the published quantities
  auto norme = Fonction("  un_argument= maxresiduglobal un_argument= maxreaction\n"
                        "  fct= maxresiduglobal/maxreaction/2");
  Controle("controle\nNORME fonction_nD: f_norme");
  algo->FctNorme() = norme.get();
  algo->Energies(1., 2., 3.);
  bool arret = false;
  std::string s;
  EXPECT_TRUE(Conv(0.1, 0., 0., 100., 1, arret, 1., &s));
  EXPECT_NEAR(Globale(norme_de_convergence), 5e-4, 1e-18);
  EXPECT_NE(s.find("\n   E_cinetique   =   1\n   E_ext         =   -3\n   E_int         =   2"
                   "\n**** Norme f_norme --> 0.0005\n"),
            std::string::npos)
      << s;
  EXPECT_FALSE(Conv(0.3, 0., 0., 100., 1, arret));
  // the tolerance multiplied by a function: 1e-3 * 4
  auto modulation = Fonction("  un_argument= maxreaction\n  fct= maxreaction/25");
  algo->FctModulation() = modulation.get();
  EXPECT_TRUE(Conv(0.3, 0., 0., 100., 1, arret, 1., &s));
  EXPECT_NE(s.find("\n (precision= 0.004 ) \n"), std::string::npos) << s;
  EXPECT_DOUBLE_EQ(algo->Precision_equilibre(), 0.004);
  // printed without the report too, but then the line is not ended
  ParaGlob::param->Change_niveau_impression(1);
  Conv(0.3, 0., 0., 100., 1, arret, 1., &s);
  EXPECT_EQ(s, "\n (precision= 0.004 ) ");
  algo->FctNorme() = nullptr;
  algo->FctModulation() = nullptr;
}

TEST_F(AlgoriConvergence, PowerBalanceNorm)
{
  Controle("controle\nNORME Bilan_puissance/Max(puiss)");
  struct Cas
  {
    double pacc, pint, pext, bilan, attendu;
  };
  const Cas cas[] = {{10., -1000., 20., 0.5, 0.5},       // max(bilan, bilan/P)
                     {0.1, 0.2, -0.4, 5e-4, 1.25e-3},     // P below 1: the quotient is larger
                     {0., 1e-9, -1e-9, 5e-4, 5e-4}};      // P small: the balance itself
  for (const Cas& c : cas)
  {
    algo->Puissances(c.pacc, c.pint, c.pext, c.bilan);
    bool arret = false;
    EXPECT_EQ(Conv(99., 99., 99., 99., 1, arret), c.attendu <= 1e-3);
    EXPECT_NEAR(Globale(norme_de_convergence), c.attendu, 1e-15);
  }
}

TEST_F(AlgoriConvergence, ReportOfTheForcesAndTheNorm)
{
  Controle("controle\nNORME Residu/PVExterne");
  bool arret = false;
  std::string s;
  Conv(0.5, 1000., 20., 3., 1, arret, 1., &s);
  EXPECT_EQ(s,
            "\n   max puissance exterieure   =   1000\n   max puissance interieurs   =   20"
            "\n   max des reactions          =   3\n   max du residu total        =   0.5"
            "\n*** Norme Residu/PVExterne --> 0.0005\n");
  // no report without the display flag or at print level 1
  Conv(0.5, 1000., 20., 3., 1, arret, 1., &s, false);
  EXPECT_EQ(s, "");
  ParaGlob::param->Change_niveau_impression(1);
  Conv(0.5, 1000., 20., 3., 1, arret, 1., &s);
  EXPECT_EQ(s, "");
}

// ------------------------------------------------------------------ energy balances

// Forces and energies of the hand computations below: dX = (0.5, 0.25),
// F_int (1, -1) -> (3, 1), F_ext (0, 2) -> (2, 4); E_int_t 10, E_ext_t 20, E_cin_0 1,
// E_visco_t 0.5. dX.F_int_t = 0.25, dX.F_int_tdt = 1.75, dX.F_ext_t = 0.5, dX.F_ext_tdt = 2.
class AlgoriBilans : public AlgoriConvergence
{
 protected:
  void SetUp() override
  {
    algo->Forces(VecConv({1., -1.}), VecConv({3., 1.}), VecConv({0., 2.}), VecConv({2., 4.}));
    algo->EnergiesAt(10., 20., 1., 0.5);
  }
  const Vecteur dX = VecConv({0.5, 0.25});
  const Vecteur F_visco = VecConv({2., 4.});  // dX.F_visco = 2
};

TEST_F(AlgoriBilans, DynamicBalanceAgainstHandValues)
{
  Controle("para_energie\nAFFICHE_INCR_ENERGIE 1");
  // M = diag(2, 4) scaled by coef_masse 2; V = (1, 2): M.V = (2, 8); gamma = (1, -1): M.gamma = (2, -4)
  MatDiag M(2, 2.);
  M(2, 2) = 4.;
  const Vecteur V = VecConv({1., 2.}), gamma = VecConv({1., -1.});
  std::string s = kvtest::CaptureCout([&] { algo->CalEnergieAffichage(2., V, M, dX, 1, false, gamma, F_visco); });
  EXPECT_DOUBLE_EQ(algo->Ecin(), 4.5);   // 0.5/2 * (2 + 16)
  EXPECT_DOUBLE_EQ(algo->Qmov(), 5.);    // (2 + 8)/2: the momentum of the unscaled mass
  EXPECT_DOUBLE_EQ(algo->Eint(), 9.);    // 10 - (0.25 + 1.75)/2
  EXPECT_DOUBLE_EQ(algo->Eext(), 21.25); // 20 + (0.5 + 2)/2
  EXPECT_DOUBLE_EQ(algo->Ebilan(), -8.75);
  EXPECT_DOUBLE_EQ(algo->Pacc(), -3.);   // (2 - 8)/2
  EXPECT_DOUBLE_EQ(algo->Pint(), 5.);
  EXPECT_DOUBLE_EQ(algo->Pext(), 10.);
  EXPECT_DOUBLE_EQ(algo->BilanP(), -18.);
  EXPECT_EQ(s, "\n energies: cin= 4.5 int= 9 ext= 21.25 bilan= -8.75 qmv= 5"
               "\n puissances: acc= -3 int= 5 ext= 10 bilan= -18");
  const struct
  {
    Enum_GrandeurGlobale g;
    double v;
  } publies[] = {{energie_cinetique, 4.5},  {energie_interne, 9.},       {energie_externe, 21.25},
                 {energie_bilan, -8.75},    {quantite_mouvement, 5.},    {puissance_acceleration, -3.},
                 {puissance_interne, 5.},   {puissance_externe, 10.},    {puissance_bilan, -18.},
                 {energie_visco_numerique, 0.5}};  // the value at t
  for (const auto& p : publies)
    EXPECT_DOUBLE_EQ(Globale(p.g), p.v) << Nom_GrandeurGlobale(p.g);

  // first step: only the forces at t+dt do work
  kvtest::CaptureCout([&] { algo->CalEnergieAffichage(2., V, M, dX, 1, true, gamma, F_visco); });
  EXPECT_DOUBLE_EQ(algo->Eint(), 8.25);
  EXPECT_DOUBLE_EQ(algo->Eext(), 22.);
  EXPECT_DOUBLE_EQ(algo->Ebilan(), -10.25);

  // with numerical damping
  Controle("para_dedies_dynamique\nAMORTISSEMENT_VISCOSITE_ARTIFICIELLE 1");
  s = kvtest::CaptureCout([&] { algo->CalEnergieAffichage(2., V, M, dX, 1, false, gamma, F_visco); });
  EXPECT_DOUBLE_EQ(algo->EviscoTdt(), 2.5);
  EXPECT_DOUBLE_EQ(algo->BilanP(), -8.);      // + V.F_visco = 10
  EXPECT_DOUBLE_EQ(algo->Ebilan(), -6.25);    // + E_visco_tdt
  EXPECT_DOUBLE_EQ(Globale(energie_visco_numerique), 0.5);  // the value at the start of the step
  EXPECT_NE(s.find("\n energie d'amortissement numerique: 2.5 puissance d'amortissement numerique: 10"),
            std::string::npos)
      << s;
}

// With the contact forces given apart (held in the external ones), their work leaves the
// external work for its own line, summed over the steps kept, and the balance takes the
// penalty energy the contact elements hold. F_c (1, 0) -> (3, 2): dX.F_c_t = 0.5,
// dX.F_c_tdt = 2, a work of 1.25 per step; penalty energy 0.75.
TEST_F(AlgoriBilans, ContactWorkCarriedFromStepToStepAndPenaltyEnergyInTheBalance)
{
  Controle("para_energie\nAFFICHE_INCR_ENERGIE 1");
  MatDiag M(2, 2.);
  M(2, 2) = 4.;
  const Vecteur V = VecConv({1., 2.}), gamma = VecConv({1., -1.});
  const Vecteur F_c_t = VecConv({1., 0.}), F_c_tdt = VecConv({3., 2.});
  algo->Penalisation(0.75);
  std::string s = kvtest::CaptureCout(
      [&] { algo->CalEnergieAffichage(2., V, M, dX, 1, false, gamma, F_visco, &F_c_t, &F_c_tdt); });
  EXPECT_DOUBLE_EQ(algo->Econtact(), 1.25);
  EXPECT_DOUBLE_EQ(algo->Eext(), 20.);                          // 21.25 less the contact work
  EXPECT_DOUBLE_EQ(algo->Ebilan(), 4.5 - 1. + 9. - 20. + 0.75);  // the penalty energy added
  EXPECT_NE(s.find("\n energies: cin= 4.5 int= 9 ext= 20 bilan= -6.75 qmv= 5"), std::string::npos) << s;
  EXPECT_NE(s.find("\n energies de contact: penalisation= 0.75 travail= 1.25"), std::string::npos) << s;
  // the step kept, the next one adds its work to the one kept
  algo->TdtversT();
  s = kvtest::CaptureCout(
      [&] { algo->CalEnergieAffichage(2., V, M, dX, 2, false, gamma, F_visco, &F_c_t, &F_c_tdt); });
  EXPECT_DOUBLE_EQ(algo->Econtact(), 2.5);
  EXPECT_NE(s.find("\n energies de contact: penalisation= 0.75 travail= 2.5"), std::string::npos) << s;
  // a step tried again starts from the work kept
  s = kvtest::CaptureCout(
      [&] { algo->CalEnergieAffichage(2., V, M, dX, 2, false, gamma, F_visco, &F_c_t, &F_c_tdt); });
  EXPECT_DOUBLE_EQ(algo->Econtact(), 2.5);
}

TEST_F(AlgoriBilans, NothingBeforeTheFirstIncrementOfTheBalances)
{
  Controle("para_energie\nNB_INCR_CAL_ENERG 3\nAFFICHE_INCR_ENERGIE 1");
  MatDiag M(2, 2.);
  const Vecteur V = VecConv({1., 2.});
  for (int icharge = 1; icharge <= 2; ++icharge)
  {
    const std::string s = kvtest::CaptureCout([&] {
      algo->CalEnergieAffichage(1., V, M, dX, icharge, false, V, F_visco);
      algo->CalEnergieAffichage(dX, icharge, false, F_visco);
    });
    EXPECT_EQ(s, "");
    EXPECT_EQ(algo->Ecin(), 0.);
    EXPECT_EQ(algo->Eint(), 0.);
    EXPECT_EQ(Globale(energie_interne), 0.);
  }
  kvtest::CaptureCout([&] { algo->CalEnergieAffichage(dX, 3, false, F_visco); });
  EXPECT_DOUBLE_EQ(algo->Eint(), 9.);
  EXPECT_DOUBLE_EQ(Globale(energie_interne), 9.);
}

TEST_F(AlgoriBilans, StaticBalanceWithTheVelocityTakenAsDeltaXOverTheStep)
{
  Controle("para_energie\nAFFICHE_INCR_ENERGIE 1");
  algo->ParaAlgoControle_de_lalgo().Modif_temps(1., 0.5);
  std::string s = kvtest::CaptureCout([&] { algo->CalEnergieAffichage(dX, 1, false, F_visco); });
  EXPECT_DOUBLE_EQ(algo->Eint(), 9.);
  EXPECT_DOUBLE_EQ(algo->Eext(), 21.25);
  EXPECT_DOUBLE_EQ(algo->Ebilan(), -12.25);
  EXPECT_DOUBLE_EQ(algo->Pint(), 3.5);  // 1.75 / 0.5
  EXPECT_DOUBLE_EQ(algo->Pext(), 4.);
  EXPECT_DOUBLE_EQ(algo->BilanP(), 7.5);
  EXPECT_EQ(s, "\n energies: int= 9 ext= 21.25 bilan= -12.25\n puissances(V=delta X): int= 3.5 ext= 4 bilan= 7.5");
  for (const auto& p : {std::make_pair(energie_interne, 9.), std::make_pair(energie_externe, 21.25),
                        std::make_pair(energie_bilan, -12.25), std::make_pair(puissance_interne, 3.5),
                        std::make_pair(puissance_externe, 4.), std::make_pair(energie_visco_numerique, 0.5)})
    EXPECT_DOUBLE_EQ(Globale(p.first), p.second) << Nom_GrandeurGlobale(p.first);

  // numerical damping and bulk viscosity
  Controle("para_dedies_dynamique\nAMORTISSEMENT_VISCOSITE_ARTIFICIELLE 1\nBULK_VISCOSITY 1");
  algo->Bulk(0.125, 3.);
  s = kvtest::CaptureCout([&] { algo->CalEnergieAffichage(dX, 1, true, F_visco); });
  EXPECT_DOUBLE_EQ(algo->Eint(), 8.25);
  EXPECT_DOUBLE_EQ(algo->Eext(), 22.);
  EXPECT_DOUBLE_EQ(algo->EviscoTdt(), 2.5);
  EXPECT_DOUBLE_EQ(algo->Ebilan(), 8.25 - 22. + 2.5);
  EXPECT_DOUBLE_EQ(algo->BilanP(), 7.5 + 4.);  // + (dX/dt).F_visco
  EXPECT_EQ(s, "\n energies: int= 8.25 ext= 22 bilan= -11.25 energie numerique: 2.5 ener_bulk: 0.125 P_bulk: 3"
               "\n puissances(V=delta X): int= 3.5 ext= 4 bilan= 11.5");
}

TEST_F(AlgoriBilans, ZeroOrNegativeStep)
{
  algo->ParaAlgoControle_de_lalgo().Modif_temps(1., 0.);
  std::string s = kvtest::CaptureCout([&] { algo->CalEnergieAffichage(dX, 1, false, F_visco); });
  EXPECT_EQ(s, "");
  EXPECT_DOUBLE_EQ(algo->Pint(), 1.75e16);
  EXPECT_DOUBLE_EQ(algo->Pext(), 2e16);
  algo->ParaAlgoControle_de_lalgo().Modif_temps(1., -1e-17);
  s = kvtest::CaptureCout([&] { algo->CalEnergieAffichage(dX, 1, false, F_visco); });
  EXPECT_EQ(s, "\n le pas de temps est négatif !! ");
  EXPECT_DOUBLE_EQ(algo->Pint(), 1.75e16);
  algo->ParaAlgoControle_de_lalgo().Modif_temps(1., -0.5);  // a true negative step is used as it is
  s = kvtest::CaptureCout([&] { algo->CalEnergieAffichage(dX, 1, false, F_visco); });
  EXPECT_EQ(s, "");
  EXPECT_DOUBLE_EQ(algo->Pint(), -3.5);
}

// ------------------------------------------------------------------ increment reports

// One hexahedron; node 2 also carries the velocity and acceleration families.
class AlgoriRapports : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    RepertoireTemporaire::Ecrire("b.kor", Barre("b", 1, 0.));
    c.Lit("< b.kor\nTYPE_DE_CALCUL\n");
    c.para.Change_niveau_impression(2);
    Noeud& n2 = c.mails->Noeud_LesMaille(1, 2);
    Ddl v(V1, 0., LIBRE), g(GAMMA1, 0., LIBRE);
    n2.PlusDdl(v);
    n2.PlusDdl(g);
    nb = c.mails->InitNouveauCasAssemblage(1);
    c.mails->MiseAJourPointeurAssemblage(nb);
    n2.Change_val_t(X2, 0.1);
    n2.Change_val_t(V2, 1.);
    n2.Change_val_t(GAMMA2, 2.);
    kvtest::CaptureCout([&] { algo = std::make_unique<AlgoEssaiConv>(*c.lec); });
  }
  Noeud& N(int n) { return c.mails->Noeud_LesMaille(1, n); }
  int Position(int n, Enum_ddl e) { return N(n).Pointeur_assemblage(e, nb.n); }

  Calcul c;
  Nb_assemb nb;
  std::unique_ptr<AlgoEssaiConv> algo;
};

TEST_F(AlgoriRapports, LargestCorrectionWithTheOtherKindsOfTheSameRank)
{
  // values at t only: the changes are counted from 0
  std::string s = kvtest::CaptureCout([&] { algo->InfoIncrementDdl(c.mails.get(), Position(2, X2), 0.15, nb); });
  EXPECT_EQ(s, "\n(assemblage 1) delta maxi: 0.15, ddl X2, noeud/mail 2/1 , var total:0.1, sur:0.1"
               "\n autres ddl V2 1 var 1; GAMMA2 2 var 2; \n");
  EXPECT_DOUBLE_EQ(Globale(maxvarddl), 0.15);

  // with values at t+dt: the changes over the step
  c.mails->Travail_tdt();
  N(2).Change_val_tdt(X2, 0.25);
  N(2).Change_val_tdt(V2, 1.5);
  N(2).Change_val_tdt(GAMMA2, 1.);
  s = kvtest::CaptureCout([&] { algo->InfoIncrementDdl(c.mails.get(), Position(2, X2), 0.15, nb); });
  EXPECT_EQ(s, "\n(assemblage 1) delta maxi: 0.15, ddl X2, noeud/mail 2/1 , var total:0.25, sur:0.25"
               "\n autres ddl V2 1.5 var 0.5; GAMMA2 1 var -1; \n");

  // a kind out of service is left out
  N(2).Met_hors_service(GAMMA2);
  s = kvtest::CaptureCout([&] { algo->InfoIncrementDdl(c.mails.get(), Position(2, X2), 0.15, nb); });
  EXPECT_NE(s.find("\n autres ddl V2 1.5 var 0.5; \n"), std::string::npos) << s;

  // nothing when the node has no other kind of that rank
  N(4).Change_val_tdt(X1, 1.5);  // node 4 starts at (1, 1, 0)
  s = kvtest::CaptureCout([&] { algo->InfoIncrementDdl(c.mails.get(), Position(4, X1), -2., nb); });
  EXPECT_EQ(s, "\n(assemblage 1) delta maxi: -2, ddl X1, noeud/mail 4/1 , var total:0.5, sur:1.5\n");
  EXPECT_DOUBLE_EQ(Globale(maxvarddl), -2.);
}

TEST_F(AlgoriRapports, LargestReaction)
{
  const int p = Position(2, X2);
  std::string s = kvtest::CaptureCout([&] { algo->InfoIncrementReac(c.mails.get(), 3, p, 12.5, nb); });
  EXPECT_EQ(s, "\n ITERATION : 3\n(assemblage 1)  reaction maxi : 12.5,  du ddl X2, du noeud/maillage 2/1\n");
  s = kvtest::CaptureCout([&] { algo->InfoIncrementReac(c.mails.get(), p, 12.5, nb); });
  EXPECT_EQ(s, "\n(assemblage 1)  reaction maxi : 12.5,  du ddl X2, du noeud/maillage 2/1\n");
  // at print level 1 only the iteration line
  ParaGlob::param->Change_niveau_impression(1);
  s = kvtest::CaptureCout([&] { algo->InfoIncrementReac(c.mails.get(), 3, p, 12.5, nb); });
  EXPECT_EQ(s, "\n ITERATION : 3\n");
  s = kvtest::CaptureCout([&] { algo->InfoIncrementReac(c.mails.get(), p, 12.5, nb); });
  EXPECT_EQ(s, "");
}

}  // namespace
