// Common part of the initialisation of an algorithm (functions of the parameters, volume
// table, node containers, energies from the global quantities); stress recovery and error
// estimation on a small hexahedron mesh.

#include <cmath>
#include <list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "algorithms/Algori.h"
#include "conditions/DiversStockage.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "mesh/Noeud.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "quantities/Grandeur_geometrie.h"

namespace {

#define KV_ALGO_ARGS                                                                                         \
  ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*, LesLoisDeComp*, \
      DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*

// The least concrete algorithm: it runs nothing and opens the members the tests read.
class AlgoInit : public Algori
{
 public:
  AlgoInit(UtilLecture& lec, const std::list<EnumSousTypeCalcul>& st, const std::list<bool>& avec)
      : Algori(non_dynamique, true, st, avec, lec)
  {
  }
  Algori* New_idem(const Algori*) const override { return nullptr; }
  void Execution(KV_ALGO_ARGS) override {}
  void InitAlgorithme(KV_ALGO_ARGS) override {}
  void MiseAJourAlgo(KV_ALGO_ARGS) override {}
  void CalEquilibre(KV_ALGO_ARGS, Tableau<Fonction_nD*>*) override {}
  void FinCalcul(KV_ALGO_ARGS) override {}
  void SchemaXML_Algori(std::ofstream&, const Enum_IO_XML) const override {}
  void Ecrit_Base_info_Parametre(std::ostream&, const int&) override {}
  void Lecture_Base_info_Parametre(std::istream&, const int&, bool) override {}
  void Info_commande_parametres(UtilLecture&) override {}

  using Algori::energFrottement;
  using Algori::energHourglass;
  using Algori::energPenalisation;
  using Algori::energTotal;
  using Algori::fct_nD_inter_nb_entre_relax;
  using Algori::fct_nD_modulation_precision;
  using Algori::fct_nD_norme;
  using Algori::listeGrandeurs;
  using Algori::nom_fct_nD_inter_nb_entre_relax;
  using Algori::nom_fct_nD_modulation_precision;
  using Algori::vol_total2D_avec_plan_ref;
};

// Control parameters read from sections.
ParaAlgoControle Controle(const std::string& texte)
{
  RepertoireTemporaire::Ecrire("para.info", texte + "\nresultats\nfin_du_fichier\n");
  std::unique_ptr<UtilLecture> lec = Lecteur("para");
  ParaAlgoControle p;
  kvtest::CaptureCout([&] {
    lec->OuvrirFichier();
    lec->NouvelleDonnee();
    p.Lecture_paraAlgoControle(*lec);
  });
  return p;
}

// ---------------------------------------------------------------- common initialisation

// Two bars of two hexahedra, the functions of the parameters and an algorithm.
class Initialisation : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    RepertoireTemporaire::Ecrire("a.kor", Barre("a", 2, 0.));
    RepertoireTemporaire::Ecrire("b.kor", Barre("b", 2, 10.));
    c.Lit("< a.kor\n< b.kor\nTYPE_DE_CALCUL\n");
    FichierCourbes f(
        "les_fonctions_nD\n"
        "globale FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= maxreaction\n"
        "  fct= maxreaction/25\nfin_parametres_fonction_expression_litterale_\n"
        "position FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= X1\n"
        "  fct= 2*X1\nfin_parametres_fonction_expression_litterale_\n"
        "deux FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= maxreaction\n"
        "  fct= maxreaction, 2\nfin_parametres_fonction_expression_litterale_\n"
        "resultats\n");
    kvtest::CaptureCout([&] { fonctions.Lecture(*f.lecteur); });
    algo = std::make_unique<AlgoInit>(*c.lec, sous_types, avec);
  }
  void Mere()
  {
    algo->MiseAJourAlgoMere(&c.para, c.mails.get(), &c.refs, &courbes, &fonctions, nullptr, nullptr, &divers,
                            nullptr, nullptr, nullptr, nullptr);
  }

  Calcul c;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  DiversStockage divers;
  std::list<EnumSousTypeCalcul> sous_types;
  std::list<bool> avec;
  std::unique_ptr<AlgoInit> algo;
};

TEST_F(Initialisation, FunctionsOfTheParametersAreCheckedOnGlobalArgumentsAndOneValue)
{
  const std::string entete = "\n *** erreur parametre algorithme: la fonction nD ";
  const std::string arguments = " utilise des variables autres que globales, ce n'est pas possible ! ";
  const std::string une_valeur = " ne retourne pas un scalaire unique !! a priori ce n'est pas correct ";
  struct Cas
  {
    const char* quoi;     // modulation, norme or relaxation
    const char* fonction; // name of the function given
    std::string attendu;  // message expected; empty: accepted
  };
  const std::string modulation = " de modulation de la precision d'equilibre globale ";
  const std::string norme = " de definition de la norme de convergence  d'equilibre globale ";
  const std::string relax = " qui permet de cacluler la valeur du parametre inter_nb_entre_relax ";
  const Cas cas[] = {
      {"modulation", "globale", ""},
      {"modulation", "position", entete + "position" + modulation + arguments},
      {"modulation", "deux", entete + "deux" + modulation + une_valeur},
      {"norme", "globale", ""},
      {"norme", "position", entete + "position" + norme + " " + arguments},  // two spaces before it
      {"norme", "deux", entete + "deux" + norme + une_valeur},
      {"relaxation", "globale", ""},
      {"relaxation", "position", entete + "position" + relax + arguments},
      {"relaxation", "deux", entete + "deux" + relax + une_valeur},
  };
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(std::string(k.quoi) + " " + k.fonction);
    algo = std::make_unique<AlgoInit>(*c.lec, sous_types, avec);
    const std::string q = k.quoi;
    if (q == "modulation") algo->nom_fct_nD_modulation_precision = k.fonction;
    if (q == "relaxation") algo->nom_fct_nD_inter_nb_entre_relax = k.fonction;
    ParaAlgoControle p = Controle(q == "norme" ? std::string("controle\nNORME fonction_nD: ") + k.fonction
                                               : std::string("controle\nNORME Residu"));
    algo->Init_ParaAlgoControle(p);
    if (!k.attendu.empty())
    {
      KV_EXPECT_STOP(Mere(), k.attendu);
      continue;
    }
    kvtest::CaptureCout([&] { Mere(); });
    Fonction_nD* f = fonctions.Trouve("globale");
    EXPECT_EQ(algo->fct_nD_modulation_precision, q == "modulation" ? f : nullptr);
    EXPECT_EQ(algo->fct_nD_norme, q == "norme" ? f : nullptr);
    EXPECT_EQ(algo->fct_nD_inter_nb_entre_relax, q == "relaxation" ? f : nullptr);
  }
}

TEST_F(Initialisation, VolumeTableFollowsTheMeshesAndARepeatLeavesItAlone)
{
  ParaAlgoControle p = Controle("para_calculs_geometriques\nCAL_VOL_TOTAL_ENTRE_SURFACE_ET_PLANS_REF 1");
  algo->Init_ParaAlgoControle(p);
  ASSERT_EQ(algo->vol_total2D_avec_plan_ref.Taille(), 1);  // as constructed: one mesh
  Mere();
  ASSERT_EQ(algo->vol_total2D_avec_plan_ref.Taille(), 2);
  for (const char* plan : {"yz", "xz", "xy"})
  {
    const std::string nom = std::string("vol_total2D_avec_plan_") + plan + "_2";
    ASSERT_EQ(algo->listeGrandeurs.count(nom), 1u) << nom;
    EXPECT_NE(ParaGlob::param->GrandeurGlobal(nom), nullptr) << nom;
  }
  const double* entree2 = algo->listeGrandeurs.at("vol_total2D_avec_plan_xy_2");
  EXPECT_EQ(entree2, &algo->vol_total2D_avec_plan_ref(2)(3));
  algo->vol_total2D_avec_plan_ref(2)(3) = 7.;
  const auto noms = algo->listeGrandeurs;
  Mere();
  EXPECT_EQ(algo->listeGrandeurs, noms);
  EXPECT_EQ(&algo->vol_total2D_avec_plan_ref(2)(3), entree2);
  EXPECT_EQ(algo->vol_total2D_avec_plan_ref(2)(3), 7.);  // not resized, so not reset
}

TEST_F(Initialisation, EveryNodeGetsTheForceContainersOnce)
{
  Mere();
  Mere();
  for (int m = 1; m <= 2; ++m)
    for (int n = 1; n <= c.mails->Nombre_noeud(m); ++n)
    {
      const Noeud& no = c.mails->Noeud_LesMaille(m, n);
      for (EnumTypeQuelconque e : {FORCE_GENE_INT_t, FORCE_GENE_EXT_t})
      {
        ASSERT_TRUE(no.Existe_ici(TypeQuelconque_enum_etendu(e))) << m << " " << n;
        const TypeQuelconque& q = no.Grandeur_quelconque(TypeQuelconque_enum_etendu(e));
        EXPECT_EQ(q.Enum(), X1);
        const auto* g = dynamic_cast<const Grandeur_coordonnee*>(q.Const_Grandeur_pointee());
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->ConteneurCoordonnee_const().Dimension(), 3);
        EXPECT_EQ(g->ConteneurCoordonnee_const().Norme(), 0.);
      }
    }
}

TEST_F(Initialisation, EnergiesAreTakenFromTheGlobalQuantitiesExceptHourglass)
{
  const std::pair<Enum_GrandeurGlobale, double> valeurs[] = {
      {energie_elastique, 12.5}, {energie_plastique, 2.},  {energie_visqueuse, 3.},  {energie_penalisation, 4.},
      {energie_frot_elast, 5.},  {energie_frot_plast, 6.}, {energie_frot_visq, 7.}, {energie_hourglass, 8.}};
  for (const auto& v : valeurs) ParaGlob::param->Mise_a_jour_grandeur_consultable_Scalaire_double(v.first, v.second);
  algo->energTotal.ChangeEnergieElastique(-1.);
  algo->energHourglass = 0.25;
  Mere();
  EXPECT_EQ(algo->energTotal.EnergieElastique(), 12.5);
  EXPECT_EQ(algo->energTotal.DissipationPlastique(), 2.);
  EXPECT_EQ(algo->energTotal.DissipationVisqueuse(), 3.);
  EXPECT_EQ(algo->energPenalisation, 4.);
  EXPECT_EQ(algo->energFrottement.EnergieElastique(), 5.);
  EXPECT_EQ(algo->energFrottement.DissipationPlastique(), 6.);
  EXPECT_EQ(algo->energFrottement.DissipationVisqueuse(), 7.);
  EXPECT_EQ(algo->energHourglass, 0.25);
}

}  // namespace
