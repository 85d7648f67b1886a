// Output during the calculation: when an increment is handed to the formats, the ends of
// the output files at the final call, the reading of the visualisation command file
// (.CVisu) with a block of each format; the writing of that file; safe Gmsh names.

#include <list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "algorithms/Algori.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"

namespace {

// The least concrete algorithm: it runs nothing and opens the members the tests set.
class AlgoVisu : public Algori
{
 public:
  explicit AlgoVisu(UtilLecture& lec) : Algori(dynamique_explicite, false, soustypes, avec_soustypes, lec) {}
  Algori* New_idem(const Algori*) const override { return nullptr; }
  void Execution(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override {}
  void InitAlgorithme(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                      LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override {}
  void MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                     LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override {}
  void CalEquilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                    LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                    Tableau<Fonction_nD*>*) override {}
  void FinCalcul(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override {}
  void SchemaXML_Algori(std::ofstream&, const Enum_IO_XML) const override {}
  void Ecrit_Base_info_Parametre(std::ostream&, const int&) override {}
  void Lecture_Base_info_Parametre(std::istream&, const int&, bool) override {}
  void Info_commande_parametres(UtilLecture&) override {}

  // One call of the output during the calculation, no manager of the calculation given.
  void Sortie(OrdreVisu::EnumTypeIncre& type_incre, int num)
  {
    VisuAuFilDuCalcul(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, type_incre, num);
  }

  using Algori::formats_fil_ouverts;
  using Algori::mode_debug;
  using Algori::pa;
  using Algori::tempsDerniereSortieFilCalcul;
  using Algori::tempsSortieFilCalcul;
  using Algori::visualise;
  using Algori::visualise_Gid;
  using Algori::visualise_Gmsh;
  using Algori::visualise_geomview;
  using Algori::visualise_maple;

 private:
  static inline std::list<EnumSousTypeCalcul> soustypes;
  static inline std::list<bool> avec_soustypes;
};

// Reads a para_affichage section (output settings) into p.
void LitAffichage(ParaAlgoControle& p, const std::string& texte)
{
  RepertoireTemporaire::Ecrire("para.info", "para_affichage\n" + texte + "\nresultats\nfin_du_fichier\n");
  std::unique_ptr<UtilLecture> lec = Lecteur("para");
  kvtest::CoutCapture capture;
  lec->OuvrirFichier();
  lec->NouvelleDonnee();
  p.Lecture_paraAlgoControle(*lec);
}

const std::string debut_fichier = "# fichier de commande de visualisation\n"
                                  "     debut_fichier_commande_visu   # >>>>>> le mot cle\n";
const std::string fin_fichier = "     fin_fichier_commande_visu   # <<<<<<  le mot cle\n"
                                "#######################\n";

// An algorithm on the root "calc" in a fresh directory.
class SortieFilCalcul : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    lec = Lecteur("calc");
    algo = std::make_unique<AlgoVisu>(*lec);
  }
  // Output settings read, then the current time set.
  void Regle(const std::string& texte, double temps)
  {
    LitAffichage(algo->pa, texte);
    algo->pa.Modif_Temps(temps);
  }

  RepertoireTemporaire rep;
  ParaGlob para{3};
  std::unique_ptr<UtilLecture> lec;
  std::unique_ptr<AlgoVisu> algo;
};

TEST_F(SortieFilCalcul, IncrementsAndFrequenciesDecideTheOutput)
{
  struct Cas
  {
    const char* reglage;   // para_affichage record
    int num;               // increment (above 999999: an iteration in debug mode)
    double temps;          // current time
    double derniere;       // time of the last output
    bool dernier;          // final call
    bool force;            // forced output pending
    int debug;             // mode_debug
    bool attendu;          // handed to the formats
  };
  const Cas table[] = {
      {"FREQUENCE_SORTIE_FIL_DU_CALCUL 2", 4, 0.4, 0.2, false, false, 0, true},
      {"FREQUENCE_SORTIE_FIL_DU_CALCUL 2", 5, 0.5, 0.4, false, false, 0, false},
      {"FREQUENCE_SORTIE_FIL_DU_CALCUL 2", 5, 0.5, 0.4, true, false, 0, true},
      {"FREQUENCE_SORTIE_FIL_DU_CALCUL 2", 5, 0.5, 0.4, false, true, 0, true},
      {"FREQUENCE_SORTIE_FIL_DU_CALCUL 2", 5, 0.5, 0.4, false, false, 1, true},
      {"FREQUENCE_SORTIE_FIL_DU_CALCUL INTER_TEMPS 0.25", 3, 1.3, 1.0, false, false, 0, true},
      {"FREQUENCE_SORTIE_FIL_DU_CALCUL INTER_TEMPS 0.25", 3, 1.3, 1.1, false, false, 0, false},
      {"FREQUENCE_SORTIE_FIL_DU_CALCUL INTER_TEMPS 0.25", 3, 1.3, 1.1, true, false, 0, true},
      {"FREQUENCE_SORTIE_FIL_DU_CALCUL DERNIER_CALCUL", 4, 0.4, 0., false, false, 0, false},
      {"FREQUENCE_SORTIE_FIL_DU_CALCUL DERNIER_CALCUL", 4, 0.4, 0., true, false, 0, true},
      // a second call at the time already drawn draws nothing, an iteration output does
      {"FREQUENCE_SORTIE_FIL_DU_CALCUL 1", 4, 0.4, 0.4, false, false, 0, false},
      {"FREQUENCE_SORTIE_FIL_DU_CALCUL 1", 4000003, 0.4, 0.4, false, false, 1, true},
      // output during the calculation off (the default), increment 0
      {"FREQUENCE_SORTIE_FIL_DU_CALCUL 0", 4, 0.4, 0., true, true, 1, false},
      {"FREQUENCE_SORTIE_FIL_DU_CALCUL 1", 0, 0.4, 0., true, false, 0, false},
  };
  for (const Cas& c : table)
  {
    AlgoVisu a(*lec);
    LitAffichage(a.pa, c.reglage);
    a.pa.Modif_Temps(c.temps);
    a.tempsDerniereSortieFilCalcul = c.derniere;
    a.pa.ChangeSortieEtatActuelDansCVisu(c.force);
    a.mode_debug = c.debug;
    // the output files were set up by an earlier call
    a.formats_fil_ouverts = true;
    OrdreVisu::EnumTypeIncre type = c.dernier ? OrdreVisu::DERNIER_INCRE : OrdreVisu::INCRE_COURANT;
    kvtest::CoutCapture capture;
    a.Sortie(type, c.num);
    EXPECT_EQ(a.Nb_sorties_fil_calcul(), c.attendu ? 1 : 0)
        << c.reglage << " num " << c.num << " t " << c.temps << " derniere " << c.derniere << " dernier "
        << c.dernier << " force " << c.force << " debug " << c.debug;
    EXPECT_FALSE(a.tempsSortieFilCalcul.Comptage_en_cours());
  }
}

TEST_F(SortieFilCalcul, ForcedOutputIsClearedOnceWritten)
{
  Regle("FREQUENCE_SORTIE_FIL_DU_CALCUL 2", 0.5);
  algo->pa.ChangeSortieEtatActuelDansCVisu(true);
  OrdreVisu::EnumTypeIncre type = OrdreVisu::INCRE_COURANT;
  algo->Sortie(type, 5);
  EXPECT_EQ(algo->Nb_sorties_fil_calcul(), 1);
  EXPECT_FALSE(algo->pa.EtatSortieEtatActuelDansCVisu());
  // at the time of the last output a forced output stays pending for the next call
  algo->tempsDerniereSortieFilCalcul = 0.5;
  algo->pa.ChangeSortieEtatActuelDansCVisu(true);
  algo->Sortie(type, 5);
  EXPECT_EQ(algo->Nb_sorties_fil_calcul(), 1);
  EXPECT_TRUE(algo->pa.EtatSortieEtatActuelDansCVisu());
}

TEST_F(SortieFilCalcul, FinalCallAtTheLastOutputTimeStillClosesTheFiles)
{
  Regle("FREQUENCE_SORTIE_FIL_DU_CALCUL 1", 2.0);
  algo->tempsDerniereSortieFilCalcul = 2.0;
  OrdreVisu::EnumTypeIncre type = OrdreVisu::INCRE_COURANT;
  algo->Sortie(type, 20);
  EXPECT_EQ(algo->Nb_sorties_fil_calcul(), 0);
  EXPECT_FALSE(algo->Fin_sorties_fil_calcul());
  // the same time once more, as the final call: no second drawing, but the ends written
  type = OrdreVisu::DERNIER_INCRE;
  algo->Sortie(type, 20);
  EXPECT_EQ(algo->Nb_sorties_fil_calcul(), 0);
  EXPECT_TRUE(algo->Fin_sorties_fil_calcul());
  EXPECT_FALSE(algo->tempsSortieFilCalcul.Comptage_en_cours());
}

TEST_F(SortieFilCalcul, FinalCallAtANewTimeDrawsThenCloses)
{
  Regle("FREQUENCE_SORTIE_FIL_DU_CALCUL 10", 2.5);
  algo->tempsDerniereSortieFilCalcul = 2.0;
  algo->formats_fil_ouverts = true;
  OrdreVisu::EnumTypeIncre type = OrdreVisu::DERNIER_INCRE;
  algo->Sortie(type, 25);
  EXPECT_EQ(algo->Nb_sorties_fil_calcul(), 1);
  EXPECT_TRUE(algo->Fin_sorties_fil_calcul());
}

// A run that computed no increment (a restart from its last one) opened no file: its final
// call draws nothing and ends the output
TEST_F(SortieFilCalcul, FinalCallWithNoFileOpenDrawsNothing)
{
  Regle("FREQUENCE_SORTIE_FIL_DU_CALCUL 1", 2.5);
  algo->tempsDerniereSortieFilCalcul = 2.0;
  OrdreVisu::EnumTypeIncre type = OrdreVisu::DERNIER_INCRE;
  algo->Sortie(type, 25);
  EXPECT_EQ(algo->Nb_sorties_fil_calcul(), 0);
  EXPECT_TRUE(algo->Fin_sorties_fil_calcul());
  EXPECT_FALSE(algo->tempsSortieFilCalcul.Comptage_en_cours());
}

TEST_F(SortieFilCalcul, CVisuWithABlockOfEachFormatIsReadThrough)
{
  Regle("FREQUENCE_SORTIE_FIL_DU_CALCUL 1", 0.1);
  RepertoireTemporaire::Ecrire("calc.CVisu", debut_fichier +
                                                 "  debut_visualisation_vrml\n    deformee 1\n  fin_visualisation_vrml\n"
                                                 "  debut_visualisation_maple\n    x 1 2\n  fin_visualisation_maple\n"
                                                 "  ligne_etrangere\n"
                                                 "  debut_visualisation_geomview\n  fin_visualisation_geomview\n"
                                                 "  debut_visualisation_Gid\n    iso 3\n  fin_visualisation_Gid\n"
                                                 "  debut_visualisation_Gmsh\n    iso 4\n  fin_visualisation_Gmsh\n" +
                                                 fin_fichier);
  OrdreVisu::EnumTypeIncre type = OrdreVisu::PREMIER_INCRE;
  kvtest::CoutCapture capture;
  algo->Sortie(type, 1);
  const std::string sortie = capture.str();
  EXPECT_EQ(type, OrdreVisu::INCRE_COURANT);
  // VRML has its writer: its block validates it, and its unknown record is passed over
  EXPECT_TRUE(algo->visualise.Visu_vrml_valide());
  EXPECT_NE(sortie.find("enregistrement non reconnu dans le bloc debut_visualisation_vrml : deformee 1"),
            std::string::npos)
      << sortie;
  EXPECT_EQ(algo->visualise_maple.Nb_blocs_lus(), 1);
  // geomview has its writer: its (empty) block validates it
  EXPECT_TRUE(algo->visualise_geomview.Visu_geomview_valide());
  // Gid has its writer: its block validates it, and its unknown record is passed over
  EXPECT_TRUE(algo->visualise_Gid.Visu_Gid_valide());
  EXPECT_NE(sortie.find("enregistrement non reconnu dans le bloc debut_visualisation_Gid : iso 3"), std::string::npos)
      << sortie;
  // Gmsh has a writer: its block validates it, and its unknown record is passed over
  EXPECT_TRUE(algo->visualise_Gmsh.Visu_Gmsh_valide());
  EXPECT_NE(sortie.find("enregistrement non reconnu dans le bloc debut_visualisation_Gmsh : iso 4"), std::string::npos)
      << sortie;
  // no format says that it is not available; maple is silent
  EXPECT_EQ(sortie.find("non disponible"), std::string::npos) << sortie;
  EXPECT_EQ(sortie.find("geomview : non disponible"), std::string::npos) << sortie;
  EXPECT_EQ(sortie.find("maple"), std::string::npos) << sortie;
  EXPECT_EQ(sortie.find("ERREUR"), std::string::npos) << sortie;
  EXPECT_EQ(sortie.find("erreur"), std::string::npos) << sortie;
  EXPECT_EQ(algo->Nb_sorties_fil_calcul(), 1);

  // later calls append without reading the file again
  algo->pa.Modif_Temps(0.2);
  algo->Sortie(type, 2);
  EXPECT_EQ(algo->visualise_maple.Nb_blocs_lus(), 1);
  EXPECT_EQ(algo->Nb_sorties_fil_calcul(), 2);
}

TEST_F(SortieFilCalcul, BlockWithoutItsEndReachesTheEndOfFileAndTheCalculationGoesOn)
{
  Regle("FREQUENCE_SORTIE_FIL_DU_CALCUL 1", 0.1);
  // the maple block is left open: its reading runs past the end keyword to the end of the file
  RepertoireTemporaire::Ecrire("calc.CVisu", debut_fichier + "  debut_visualisation_maple\n    iso 3\n" + fin_fichier);
  OrdreVisu::EnumTypeIncre type = OrdreVisu::PREMIER_INCRE;
  kvtest::CoutCapture capture;
  algo->Sortie(type, 1);
  const std::string sortie = capture.str();
  EXPECT_NE(sortie.find("fin du fichier de commande de visualisation, atteinte sans le mot cle"), std::string::npos)
      << sortie;
  EXPECT_NE(sortie.find("on continue quand meme"), std::string::npos);
  EXPECT_EQ(type, OrdreVisu::INCRE_COURANT);
  EXPECT_EQ(algo->Nb_sorties_fil_calcul(), 1);
}

TEST_F(SortieFilCalcul, InvalidCVisuGivesNoOutputAndIsExaminedAgain)
{
  Regle("FREQUENCE_SORTIE_FIL_DU_CALCUL 1", 0.1);
  struct Cas
  {
    std::string contenu;
    const char* message;
  };
  const Cas table[] = {
      {"", "on ne trouve pas le mot clee de debut de fichier"},  // no file at all
      {"  debut_visualisation_vrml\n  fin_visualisation_vrml\n" + fin_fichier,
       "on ne trouve pas le mot clee de debut de fichier"},
      {debut_fichier + "  debut_visualisation_vrml\n  fin_visualisation_vrml\n",
       "on ne trouve pas le mot clee de fin de fichier"},
  };
  for (const Cas& c : table)
  {
    if (!c.contenu.empty())
      RepertoireTemporaire::Ecrire("calc.CVisu", c.contenu);
    AlgoVisu a(*lec);
    LitAffichage(a.pa, "FREQUENCE_SORTIE_FIL_DU_CALCUL 1");
    OrdreVisu::EnumTypeIncre type = OrdreVisu::PREMIER_INCRE;
    for (int num = 1; num <= 2; num++)
    {
      a.pa.Modif_Temps(0.1 * num);
      kvtest::CoutCapture capture;
      a.Sortie(type, num);
      EXPECT_NE(capture.str().find(c.message), std::string::npos) << c.message << " call " << num;
      EXPECT_EQ(type, OrdreVisu::PREMIER_INCRE);
    }
    EXPECT_EQ(a.Nb_sorties_fil_calcul(), 0);
    EXPECT_FALSE(a.visualise.Visu_vrml_valide());
  }
}

TEST_F(SortieFilCalcul, WrittenCVisuIsReadBackAsValid)
{
  {
    kvtest::CoutCapture capture;
    algo->EcritureCommandeVisu();
  }
  const std::string texte = RepertoireTemporaire::Lire("calc.CVisu");
  EXPECT_LT(texte.find("debut_fichier_commande_visu"), texte.find("fin_fichier_commande_visu"));
  Regle("FREQUENCE_SORTIE_FIL_DU_CALCUL 1", 0.1);
  OrdreVisu::EnumTypeIncre type = OrdreVisu::PREMIER_INCRE;
  kvtest::CoutCapture capture;
  algo->Sortie(type, 1);
  EXPECT_EQ(type, OrdreVisu::INCRE_COURANT) << capture.str();
  EXPECT_EQ(capture.str().find("erreur"), std::string::npos) << capture.str();
}

TEST(NomGrandeurGmsh, NamesStayInsideTheResultDirectory)
{
  struct Cas
  {
    const char* nom;
    bool accepte;
    const char* sur;
  };
  const Cas table[] = {
      {"SIG11", true, "SIG11"},
      {"tors_N_bas_Re_1", true, "tors_N_bas_Re_1"},
      {"a/b", true, "a_b"},
      {"/etc/passwd", true, "_etc_passwd"},
      {"a\\b", true, "a_b"},
      {"..", false, ""},
      {"../x", false, ""},
      {"a..b", false, ""},
      {"", false, ""},
  };
  for (const Cas& c : table)
  {
    std::string sur = "reste";
    EXPECT_EQ(Algori::Nom_grandeur_Gmsh_sur(c.nom, sur), c.accepte) << c.nom;
    EXPECT_EQ(sur, c.sur) << c.nom;
  }
}

}  // namespace

namespace {

// Interactive drivers and replay on a restart file that holds no saved increment.
class VisuSansIncrement : public SortieFilCalcul
{
 protected:
  void SetUp() override
  {
    SortieFilCalcul::SetUp();
    RepertoireTemporaire::Ecrire("calc.BI", "");
    RepertoireTemporaire::Ecrire("calc.PI", "liste_des_positions_et_de_pointeur_dans_base_info,_taille_: 0\n");
  }
};

TEST_F(VisuSansIncrement, DriversWarnOrShowTheirMenu)
{
  using Driver = void (Algori::*)(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                                  LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*);
  struct Cas
  {
    Driver driver;
    bool avertissement;  // the warning about no saved increment, and the driver ends
    const char* fin;     // closing banner when the driver goes to its end
  };
  const Cas table[] = {
      {&Algori::Visu_vrml, false, "fin du module de visualisation format vrml"},
      {&Algori::Visu_maple, true, nullptr},
      {&Algori::Visu_geomview, true, nullptr},
      {&Algori::Visu_Gid, true, nullptr},
      {&Algori::Visu_Gmsh, true, nullptr},
  };
  for (const Cas& c : table)
  {
    kvtest::CoutCapture capture;
    (algo.get()->*c.driver)(&para, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr);
    const std::string sortie = capture.str();
    EXPECT_EQ(sortie.find("il n'y a pas d'increment sauvegarde") != std::string::npos, c.avertissement) << sortie;
    if (c.fin != nullptr)
    {
      // the VRML menu is shown, and the end of the input ends it
      EXPECT_NE(sortie.find(".............arret de la visualisation interactive:          f"), std::string::npos)
          << sortie;
      EXPECT_NE(sortie.find(c.fin), std::string::npos) << sortie;
    }
    EXPECT_EQ(sortie.find("warning: erreur"), std::string::npos) << sortie;
  }
}

TEST_F(VisuSansIncrement, ReplayWithoutIncrementOrWithoutStartKeyword)
{
  // without an increment block the increment 0 alone is drawn; an increment list that
  // keeps no saved increment leaves nothing to draw: the replay stops
  RepertoireTemporaire::Ecrire("calc.CVisu", debut_fichier +
                                                 "  debut_list_increment\n   actif 1\n   5 fin_list_increment\n" +
                                                 fin_fichier);
  KV_EXPECT_STOP(algo->LectureCommandeVisu(&para, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr),
                 "**** aucun increment enregistre a visualiser ! *****"
                 "\n ****************************************************\n"
                 "\n le rejeu des increments sauvegardes (lectureCommandesVisu) ne peut pas se faire");
  // a file without its start keyword stops the replay, naming the file and the keyword
  RepertoireTemporaire::Ecrire("calc.CVisu", "  debut_visualisation_vrml\n  fin_visualisation_vrml\n" + fin_fichier);
  KV_EXPECT_STOP(algo->LectureCommandeVisu(&para, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr),
                 "calc.CVisu, ordre debut_fichier_commande_visu : le mot cle est absent"
                 "\n le rejeu des increments sauvegardes (lectureCommandesVisu) ne peut pas se faire");
}

}  // namespace
