// Statistics of the mesh collection over node references: values by hand, names,
// refusals, functions of several components, accumulation over accepted steps.

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CollectionLue.h"
#include "KvTestSupport.h"
#include "MaillageKor.h"
#include "MaillageLu.h"
#include "RepertoireTemporaire.h"
#include "geometry/Coordonnee.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceNE.h"

namespace {

using kvtest::Publie;
using kvtest::Requetes;

// One cube (8 nodes, node (i, j, k) = 1 + i + 2j + 4k at (i, j, k)) with node references,
// and a function section: fs(TEMP) = (TEMP, -2 TEMP).
const char* const LIS = "N_r 2 5 3 7 8\nN_n 1 4 6\nN_q 2 5 3 7\n";
const char* const FONCTIONS_STATISTIQUES =
    "les_fonctions_nD\n"
    "fs FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= TEMP\n  fct= TEMP, -2*TEMP\n"
    "fin_parametres_fonction_expression_litterale_\n";

class Statistiques : public ::testing::Test
{
 protected:
  kvtest::CollectionLue c;
  void SetUp() override
  {
    RepertoireTemporaire::Ecrire("cube.kor", Kor_cube_hexa(1));
    RepertoireTemporaire::Ecrire("cube.lis", LIS);
    c.Lit(std::string("< cube.kor\n< cube.lis\n") + FONCTIONS_STATISTIQUES + "resultats\n");
  }
  LesMaillages& M() { return c.M(); }
  // TEMP at t+dt of the given nodes of mesh 1 (the others do not carry it).
  void Temperatures(const std::map<int, double>& valeurs)
  {
    for (const auto& nv : valeurs)
    {
      Ddl d(TEMP, nv.second);
      M().Noeud_LesMaille(1, nv.first).PlusDdl(d);
    }
    M().Travail_tdt();
    for (const auto& nv : valeurs) M().Noeud_LesMaille(1, nv.first).Change_val_tdt(TEMP, nv.second);
  }
  std::vector<double> P(const std::string& nom) { return Publie(c.para, nom); }
};

void ExpectVecteur(const std::vector<double>& obtenu, const std::vector<double>& attendu, const std::string& nom)
{
  ASSERT_EQ(obtenu.size(), attendu.size()) << nom;
  for (std::size_t i = 0; i < attendu.size(); ++i)
    EXPECT_NEAR(obtenu[i], attendu[i], 1e-13 * (1. + std::fabs(attendu[i]))) << nom << " slot " << i + 1;
}

TEST_F(Statistiques, DdlEtenduSommeMoyenneExtremesEtLeursNoeuds)
{
  Temperatures({{2, 3.}, {5, -5.}, {3, 1.}, {7, 5.}, {1, -2.}, {4, -7.}, {6, -2.}});
  M().Declare_statistiques(Requetes({{"", "N_r", "un_ddl_etendu_", "TEMP"}, {"", "N_n", "un_ddl_etendu_", "TEMP"}}),
                           false, &c.fonctions);
  ParaGlob::param->Change_niveau_impression(4);
  const std::string sortie = kvtest::CaptureCout([&] { M().CalStatistique(); });
  ParaGlob::param->Change_niveau_impression(2);
  // Node 8 has no TEMP: 0 in its place, and it is the smallest magnitude. Ties: 5 and 7
  // share |5|, the first met keeps the slot.
  ExpectVecteur(P("statistique_N_r_ddl_etendu_TEMP"), {4., 0.8, 5., -5., -5., 0., 7., 5., 5., 8.}, "N_r");
  // All negative: the maximum stays 0 with node 0.
  ExpectVecteur(P("statistique_N_n_ddl_etendu_TEMP"), {-11., -11. / 3., 0., -7., -7., -2., 0., 4., 4., 1.}, "N_n");
  EXPECT_NE(sortie.find("\n attention la grandeur TEMP n'est pas disponible pour statistique, on met 0 a la place"),
            std::string::npos)
      << sortie;
  // The value at t is published under its own name, still zero.
  ExpectVecteur(P("statistique_N_r_ddl_etendu_TEMP__t_"), std::vector<double>(10, 0.), "N_r at t");
}

TEST_F(Statistiques, NomsDesStatistiques)
{
  Temperatures({{2, 1.}, {5, 1.}, {3, 1.}, {7, 1.}});
  M().Declare_statistiques(Requetes({{"", "N_q", "un_ddl_etendu_", "TEMP"},
                                     {"cube", "N_q", "une_fonction_nD_", "fs"}}),
                           false, &c.fonctions);
  M().Declare_statistiques(Requetes({{"", "N_q", "un_ddl_etendu_", "TEMP"}}), true, &c.fonctions);
  for (const char* nom : {"statistique_N_q_ddl_etendu_TEMP", "statistique_N_q_ddl_etendu_TEMP__t_",
                          "statistique_cube_N_q_fct_nD_fs", "statistique_cube_N_q_fct_nD_fs__t_",
                          "statistique_temps_N_q_ddl_etendu_TEMP", "statistique_temps_N_q_ddl_etendu_TEMP__t_"})
    EXPECT_NE(c.para.GrandeurGlobal(nom), nullptr) << nom;
  EXPECT_EQ(P("statistique_N_q_ddl_etendu_TEMP").size(), 10u);
  EXPECT_EQ(P("statistique_cube_N_q_fct_nD_fs").size(), 16u);
}

TEST_F(Statistiques, FonctionDeDeuxComposantesEtSaNorme)
{
  Temperatures({{2, 3.}, {5, -5.}, {3, 1.}, {7, 5.}});
  M().Declare_statistiques(Requetes({{"", "N_q", "une_fonction_nD_", "fs"}}), false, &c.fonctions);
  M().CalStatistique();
  const double r5 = std::sqrt(5.);
  // Per component: sum, mean, max, min, node of max, node of min; then the norm's max,
  // min and their nodes.
  ExpectVecteur(P("statistique_N_q_fct_nD_fs"),
                {4., 1., 5., -5., 7., 5., -8., -2., 10., -10., 5., 7., 5. * r5, r5, 5., 3.}, "fs");
}

TEST_F(Statistiques, CoordonneesAuTempsTEtInitiales)
{
  M().Insert_coord1();
  for (int n : {2, 5, 3, 7})
  {
    Noeud& noe = M().Noeud_LesMaille(1, n);
    Coordonnee x = noe.Coord0();
    x(2) += 0.25 * n;
    noe.Change_coord1(x);
  }
  M().Declare_statistiques(Requetes({{"", "N_q", "un_ddl_etendu_", "X2_t"}, {"", "N_q", "un_ddl_etendu_", "X2_t0"}}),
                           false, &c.fonctions);
  M().CalStatistique();
  // Initial X2 of nodes 2, 5, 3, 7: 0, 0, 1, 1; moved by 0.25 n.
  ExpectVecteur(P("statistique_N_q_ddl_etendu_X2_t"), {6.25, 6.25 / 4, 2.75, 0.5, 2.75, 0.5, 7., 2., 7., 2.}, "X2_t");
  ExpectVecteur(P("statistique_N_q_ddl_etendu_X2_t0"), {2., 0.5, 1., 0., 1., 0., 3., 2., 3., 2.}, "X2_t0");
}

// A displacement at nodes that carry positions is the position at t+dt less the initial
// one, with no warning; both kinds of statistics take it.
TEST_F(Statistiques, DeplacementsAuxNoeudsDePositions)
{
  M().Travail_tdt();
  M().Init_Xi_t_et_tdt_de_0();
  for (int n : {2, 5, 3, 7})
  {
    Noeud& noe = M().Noeud_LesMaille(1, n);
    ASSERT_TRUE(noe.Existe_ici(X3)) << n;
    noe.Change_val_tdt(X3, noe.Coord0()(3) - 0.01 * n);
  }
  M().Declare_statistiques(Requetes({{"", "N_q", "un_ddl_etendu_", "UZ"}, {"", "N_q", "un_ddl_etendu_", "UX"}}),
                           false, &c.fonctions);
  M().Declare_statistiques(Requetes({{"", "N_q", "un_ddl_etendu_", "UZ"}}), true, &c.fonctions);
  ParaGlob::param->Change_niveau_impression(4);
  const std::string sortie = kvtest::CaptureCout([&] { M().CalStatistique(); });
  ParaGlob::param->Change_niveau_impression(2);
  // -0.02, -0.05, -0.03, -0.07 at nodes 2, 5, 3, 7: all negative, the maximum stays 0
  const std::vector<double> uz = {-0.17, -0.0425, 0., -0.07, -0.07, -0.02, 0., 7., 7., 2.};
  ExpectVecteur(P("statistique_N_q_ddl_etendu_UZ"), uz, "UZ");
  ExpectVecteur(P("statistique_temps_N_q_ddl_etendu_UZ"), uz, "UZ cumulated, first step");
  ExpectVecteur(P("statistique_N_q_ddl_etendu_UX"), {0., 0., 0., 0., 0., 0., 0., 2., 0., 2.}, "UX");
  EXPECT_EQ(sortie.find("n'est pas disponible pour statistique"), std::string::npos) << sortie;
}

TEST_F(Statistiques, CumulSurDeuxPasAcceptesEtRetourArriere)
{
  Temperatures({{2, 3.}, {5, -5.}, {3, 1.}, {7, 5.}});
  M().Declare_statistiques(Requetes({{"", "N_q", "un_ddl_etendu_", "TEMP"}, {"", "N_q", "une_fonction_nD_", "fs"}}),
                           true, &c.fonctions);
  const std::vector<double> pas = {4., 1., 5., -5., -5., 1., 7., 5., 5., 3.};
  auto fois = [](std::vector<double> v, double k, int nb_valeurs) {
    for (int i = 0; i < nb_valeurs; ++i) v[i] *= k;
    return v;
  };
  M().CalStatistique();
  ExpectVecteur(P("statistique_temps_N_q_ddl_etendu_TEMP"), pas, "step 1");
  M().TdtversT();
  ExpectVecteur(P("statistique_temps_N_q_ddl_etendu_TEMP__t_"), pas, "at t after step 1");
  // Each iteration of the second step starts again from the value at t.
  M().CalStatistique();
  M().CalStatistique();
  ExpectVecteur(P("statistique_temps_N_q_ddl_etendu_TEMP"), fois(pas, 2., 6), "step 2");
  const double r5 = std::sqrt(5.);
  const std::vector<double> fs = {4., 1., 5., -5., 7., 5., -8., -2., 10., -10., 5., 7., 5. * r5, r5, 5., 3.};
  std::vector<double> fs2 = fs;
  for (int i : {0, 1, 2, 3, 6, 7, 8, 9, 12, 13}) fs2[i] *= 2.;
  ExpectVecteur(P("statistique_temps_N_q_fct_nD_fs"), fs2, "function, step 2");
  // The second step is abandoned: the published value is that at t again.
  M().TversTdt();
  ExpectVecteur(P("statistique_temps_N_q_ddl_etendu_TEMP"), pas, "after the roll-back");
  ExpectVecteur(P("statistique_temps_N_q_fct_nD_fs"), fs, "function, after the roll-back");
  M().CalStatistique();
  ExpectVecteur(P("statistique_temps_N_q_ddl_etendu_TEMP"), fois(pas, 2., 6), "step 2 again");
}

TEST_F(Statistiques, RequetesRefusees)
{
  c.refs.Ajout_reference(new ReferenceNE("N_vide", 1, 1));
  struct Cas
  {
    kvtest::Requete requete;
    bool et_temps;
    std::string texte;
  };
  const std::vector<Cas> cas = {
      {{"", "E_tout", "un_ddl_etendu_", "TEMP"}, false,
       "\n erreur la reference E_tout ne concerne pas des Noeuds  \n cas des donnees relatives aux statistiques "
       "\n LesMaillages::Completer( .... "},
      {{"", "E_tout", "un_ddl_etendu_", "TEMP"}, true,
       "\n erreur la reference E_tout ne concerne pas des noeuds  \n cas des donnees relatives aux statistiques de "
       "ref de noeuds avec cumul en temps "},
      {{"", "N_vide", "un_ddl_etendu_", "TEMP"}, false, "\n erreur la reference N_vide est vide"},
      {{"", "N_q", "une_grandeur_", "TEMP"}, false, "\n erreur le type de grandeur une_grandeur_ n'est pas connu"},
  };
  for (const Cas& k : cas)
    KV_EXPECT_STOP(M().Declare_statistiques(Requetes({k.requete}), k.et_temps, &c.fonctions), k.texte);
}

TEST(StatistiquesDeuxMaillages, SansNomDeMaillageLeCalculSArrete)
{
  kvtest::CollectionLue c;
  const kvtest::Grille g = kvtest::GrilleHexa(1, 1, 1);
  RepertoireTemporaire::Ecrire("a.kor", kvtest::Kor("a", g.x, g.e));
  RepertoireTemporaire::Ecrire("a.lis", "N_r 1 2\n");
  RepertoireTemporaire::Ecrire("b.kor", kvtest::Kor("b", g.x, g.e));
  RepertoireTemporaire::Ecrire("b.lis", "N_r 3 4\n");
  c.Lit("< a.kor\n< a.lis\n< b.kor\n< b.lis\nresultats\n");
  ASSERT_EQ(c.M().NbMaillage(), 2);
  KV_EXPECT_STOP(c.M().Declare_statistiques(Requetes({{"", "N_r", "un_ddl_etendu_", "X1_t0"}}), false, &c.fonctions),
                 "\n erreur il manque le nom de maillage alors qu'il y a plusieurs maillages en cours "
                 " \n cas des donnees relatives aux statistiques sur ref de noeuds "
                 "\n LesMaillages::Completer( .... ");
  // With the mesh name the request is that mesh's.
  c.M().Declare_statistiques(Requetes({{"b", "N_r", "un_ddl_etendu_", "X1_t0"}}), false, &c.fonctions);
  c.M().CalStatistique();
  ExpectVecteur(Publie(c.para, "statistique_b_N_r_ddl_etendu_X1_t0"), {1., 0.5, 1., 0., 1., 0., 4., 3., 4., 3.}, "b");
}

}  // namespace
