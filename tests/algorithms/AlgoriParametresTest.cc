// Common parameters of an algorithm read from command files, external data flows, the
// coherence of the convergence norm, and the algorithm's restart records.

#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "algorithms/Algori.h"
#include "conditions/Charge.h"
#include "blocks/DiversStockage.h"
#include "conditions/LesCondLim.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_expression_litterale_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/framework/LoiAbstraiteGeneral.h"
#include "output/Resultats.h"

namespace
{
// A concrete algorithm with one parameter of its own (a real in the full record, an
// integer in the incremental one), exposing the members the tests look at.
class AlgoEssaiPara : public Algori
{
 public:
  // The reader is the second argument here and goes last to the base class. The sub-type list st
  // and the flag list avec_st are passed on as a pair, so a caller fills both before building.
  AlgoEssaiPara(EnumTypeCalcul type, UtilLecture& lec, const std::list<EnumSousTypeCalcul>& st,
                const std::list<bool>& avec_st)
      : Algori(type, true, st, avec_st, lec)
  {
  }
  // Copies are taken by New_idem and by the restart tests, which start every damaged-block case
  // from a copy of one algorithm so that nothing read in one case reaches the next.
  AlgoEssaiPara(const AlgoEssaiPara&) = default;

  double para_essai = 0.5;     // own parameter of the full record
  int compteur_essai = 0;      // own value of the incremental record

  // The static_cast does no check: algo must really point to an AlgoEssaiPara. The result comes
  // from new and is handed over as a raw pointer, so the caller has to delete it.
  Algori* New_idem(const Algori* algo) const override
  {
    return new AlgoEssaiPara(*static_cast<const AlgoEssaiPara*>(algo));
  }
  // The calculation entry points have empty bodies because the base class needs them overridden
  // before an object can be built. The tests below look at parameters and records and run no
  // increment.
  void Execution(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override
  {
  }
  void InitAlgorithme(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                      VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                      Resultats*) override
  {
  }
  void MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                     VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                     Resultats*) override
  {
  }
  void CalEquilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                    VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                    Resultats*, Tableau<Fonction_nD*>*) override
  {
  }
  void FinCalcul(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override
  {
  }
  void SchemaXML_Algori(std::ofstream&, const Enum_IO_XML) const override {}
  // Case 1 writes the real, and any other value writes the integer. The blanks around keyword and
  // value matter, since the reader takes them back as two words with >>. No precision is set here:
  // para_essai comes back exactly only if the calling writer has already set enough digits on the
  // stream.
  void Ecrit_Base_info_Parametre(std::ostream& sort, const int& cas) override
  {
    if (cas == 1)
      sort << " para_essai= " << para_essai << " ";
    else
      sort << " compteur_essai= " << compteur_essai << " ";
  }
  // With disponible false nothing is taken from the stream, so passing over the other algorithm's
  // words is left to the caller. With disponible true the words must come in the order
  // Ecrit_Base_info_Parametre writes them.
  void Lecture_Base_info_Parametre(std::istream& ent, const int& cas, bool disponible) override
  {
    // Receives the keyword, which is read past without being compared. A wrong order of records
    // would therefore show up as a wrong value and not as a stop.
    std::string toto;
    if (!disponible)
    {
      // Both members get -1 whatever the case is, so a test can check the two of them after either
      // kind of record. The value differs from the initial 0.5 and 0, which proves that this
      // branch ran.
      para_essai = -1.;  // own default when another algorithm wrote the record
      compteur_essai = -1;
    }
    else if (cas == 1)
      ent >> toto >> para_essai;
    else
      ent >> toto >> compteur_essai;
  }
  void Info_commande_parametres(UtilLecture&) override {}

  using Algori::amortissement_cinetique;
  using Algori::nombre_de_bonnes_convergences;
  using Algori::nombre_de_mauvaises_convergences;
  using Algori::phase_de_convergence;
  using Algori::Reprise_du_pas_de_temps;
  using Algori::Ecriture_forces_a_t;
  using Algori::Lecture_forces_a_t;
  using Algori::forces_t_de_reprise;
  using Algori::Ecriture_variation_precedente;
  using Algori::Lecture_variation_precedente;
  using Algori::Reprise_variation_precedente;
  using Algori::variation_de_reprise;
  using Algori::dt_variation_de_reprise;
  using Algori::amortissement_cinetique_au_noeud;
  using Algori::ampli_visco;
  using Algori::arret_a_equilibre_statique;
  using Algori::bilan_P_t;
  using Algori::coef_arret_pourRelaxDyn;
  using Algori::coef_arret_pourRelaxDyn_noe;
  using Algori::coef_redemarrage_pourRelaxDyn;
  using Algori::coef_redemarrage_pourRelaxDyn_noe;
  using Algori::debut_increment;
  using Algori::deja_lue_entete_parametre;
  using Algori::E_bilan;
  using Algori::E_bulk;
  using Algori::E_cin_0;
  using Algori::E_cin_t;
  using Algori::E_ext_t;
  using Algori::E_int_t;
  using Algori::E_visco_numerique_t;
  using Algori::energFrottement;
  using Algori::energPenalisation;
  using Algori::energTotal;
  using Algori::f_;
  using Algori::fct_nD_modulation_precision;
  using Algori::inter_nb_entre_relax;
  using Algori::max_deltaX_pourRelaxDyn;
  using Algori::max_nb_decroit_pourRelaxDyn;
  using Algori::max_nb_decroit_pourRelaxDyn_noe;
  using Algori::mode_debug;
  using Algori::nb_deb_test_amort_cinetique;
  using Algori::nb_deb_test_amort_cinetique_noe;
  using Algori::nb_deb_testfin_pourRelaxDyn;
  using Algori::nb_max_dX_OK_pourRelaxDyn;
  using Algori::nom_fct_nD_inter_nb_entre_relax;
  using Algori::nom_fct_nD_modulation_precision;
  using Algori::opt_cal_C_critique;
  using Algori::P_acc_t;
  using Algori::P_bulk;
  using Algori::P_ext_t;
  using Algori::P_int_t;
  using Algori::pa;
  using Algori::permet_affichage;
  using Algori::q_mov_t;
  using Algori::taille_moyenne_glissante;
  using Algori::tempsDerniereSauvegarde;
  using Algori::tempsSauvegarde;
  using Algori::test_fraction_energie;
  using Algori::type_calcul_visqu_critique;
  using Algori::vglob_stat;
};

// A command file whose first record is the calculation type, read in a temporary
// directory; the algorithm is built on its reader.
class AlgoriLu : public ::testing::Test
{
 protected:
  // Writes the command file (one mesh then texte), positions the reader on the record of
  // the calculation type and builds the algorithm of that type.
  void Prepare(EnumTypeCalcul type, const std::string& texte)
  {
    // The mesh file goes into the temporary directory before the command file is prepared, so it
    // is already there when the reader starts.
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    c.Prepare(Nom_TypeCalcul(type) + "\n" + texte + "\nresultats\nfin_du_fichier\n");
    // The algorithm is built after c.Prepare because it is given the reader *c.lec. The sub-types
    // and flags are handed over at this moment, so a test has to set them before it calls Prepare.
    // Any earlier algorithm is replaced, together with the values it had read.
    kvtest::CaptureCout([&] { algo = std::make_unique<AlgoEssaiPara>(type, *c.lec, sous_types, flags); });
  }
  // Reads the common parameters from the record after the calculation type; returns what
  // was printed.
  std::string Lit(EnumTypeCalcul type, const std::string& texte)
  {
    // What Prepare prints is dropped, so the returned text holds only the output of
    // lecture_Parametres.
    Prepare(type, texte);
    return kvtest::CaptureCout([&] { algo->lecture_Parametres(*c.lec); });
  }
  // The two lists go together, one flag for one sub-type. They stay empty unless a test fills
  // them.
  std::list<EnumSousTypeCalcul> sous_types;
  std::list<bool> flags;
  // Declared before algo on purpose: members are destroyed in reverse order, so the algorithm goes
  // first, while the reader it was built on still exists.
  Calcul c;
  std::unique_ptr<AlgoEssaiPara> algo;
};

// ------------------------------------------------------------------ common parameters

// One command-file case of the common parameters and what it must leave.
struct CasParametres
{
  // Shown by SCOPED_TRACE, so a failing check names its row.
  const char* nom;
  const char* texte;  // the records after the calculation type
  // Without the viscosity keyword, or with the keyword alone, the expected values are 0 for the
  // type and -1 for the option.
  int type_visqu, opt_C;
  // f depends on how far the record goes: 0.9 when the viscosity keyword is absent, 1.0 when it
  // stands alone, and the value read when f_= is given. The amplification is 1.0 in the first two
  // situations.
  double f, ampli;
  int amort_arti;     // artificial viscous damping of pa afterwards
  int mode_debug, permet_affichage, arret;
  const char* modulation;
};

TEST_F(AlgoriLu, CommonParametersTable)
{
  // The values given within one row differ from one another as far as possible, so that a value
  // stored in the wrong member shows. The last row puts four keywords on a single record, giving
  // 2, 3, 4 and fprec, to check that the readers follow one another on the same line without
  // asking for a new record.
  const CasParametres cas[] = {
      {"nothing after the type", "controle", 0, -1, 0.9, 1.0, 0, 0, 0, 0, ""},
      {"viscosity keyword alone", "PARA_TYPE_DE_CALCUL\nparametre_calcul_de_la_viscosite_\ncontrole", 0, -1, 1.0,
       1.0, 0, 0, 0, 0, ""},
      {"viscosity with every value",
       "PARA_TYPE_DE_CALCUL\nparametre_calcul_de_la_viscosite_ type_calcul_visqu_critique= 2 "
       "opt_cal_C_critique= 1 f_= 0.7 ampli_visco_= 2.5\ncontrole",
       2, 1, 0.7, 2.5, 4, 0, 0, 0, ""},
      {"debug 0 and print level -1 accepted",
       "PARA_TYPE_DE_CALCUL\nmode_debug_= 0\npermet_affichage_ -1\ncontrole", 0, -1, 0.9, 1.0, 0, 0, -1, 0, ""},
      {"several keywords on one record in their order",
       "PARA_TYPE_DE_CALCUL\nARRET_A_EQUILIBRE_STATIQUE_ 2 mode_debug_= 3 permet_affichage_ 4 "
       "modulation_precision_equilibre_= fprec\ncontrole",
       0, -1, 0.9, 1.0, 0, 3, 4, 2, "fprec"},
  };
  for (const CasParametres& k : cas)
  {
    SCOPED_TRACE(k.nom);
    // Every row starts from a new file, a new reader position and a new algorithm. Expected
    // defaults therefore come from the construction and the reading, not from the previous row.
    Lit(dynamique_explicite, k.texte);
    EXPECT_EQ(algo->type_calcul_visqu_critique, k.type_visqu);
    EXPECT_EQ(algo->opt_cal_C_critique, k.opt_C);
    // Exact equality is meant: the text 0.7 and the literal 0.7 both give the nearest double, so
    // no tolerance is needed for a value that is read and stored without arithmetic.
    EXPECT_EQ(algo->f_, k.f);
    EXPECT_EQ(algo->ampli_visco, k.ampli);
    // Follows from the viscosity type handed on to the control parameters: it stays 0 in the rows
    // where the type is 0 and becomes 4 in the row where the type is 2.
    EXPECT_EQ(algo->pa.Amort_visco_artificielle(), k.amort_arti);
    EXPECT_EQ(algo->mode_debug, k.mode_debug);
    EXPECT_EQ(algo->permet_affichage, k.permet_affichage);
    EXPECT_EQ(algo->arret_a_equilibre_statique, k.arret);
    EXPECT_EQ(algo->nom_fct_nD_modulation_precision, k.modulation);
    // the reader is left on the next section
    EXPECT_EQ(c.lec->ligne_filtree.find("controle"), 0u) << c.lec->ligne_filtree;
  }
}

TEST_F(AlgoriLu, KineticDampingGroups)
{
  // Both damping groups are opened and closed in one block, and the node group reuses the names of
  // the first with the suffix _noe_. The values of the paired parameters differ (3 and 2, 0.125
  // and 0.2, 0.375 and 0.3, 8 and 50), so a node value written into the global member would be
  // seen. The interval is given through a function name instead of a number.
  Lit(dynamique_relaxation_dynam,
      "PARA_TYPE_DE_CALCUL\n"
      "avec_amortissement_cinetique_\n"
      "max_nb_decroit_pourRelaxDyn_ 3\n"
      "inter_nb_entre_relax_ nom_fct_nD_inter_nb_entre_relax_ f_inter\n"
      "taille_moyenne_glissante_ 4\n"
      "test_fraction_energie_ 0.25\n"
      "coef_arret_pourRelaxDyn_ 0.125\n"
      "coef_redemarrage_pourRelaxDyn_ 0.375\n"
      "max_deltaX_pourRelaxDyn_ 0.01\n"
      "nb_max_dX_OK_pourRelaxDyn_ 6\n"
      "nb_deb_testfin_pourRelaxDyn_ 70\n"
      "nb_deb_test_amort_cinetique_ 8\n"
      "fi_parametre_amortissement_cinetique_\n"
      "avec_au_noeud_amortissement_cinetique_\n"
      "max_nb_decroit_pourRelaxDyn_noe_ 2\n"
      "coef_arret_pourRelaxDyn_noe_ 0.2\n"
      "coef_redemarrage_pourRelaxDyn_noe_ 0.3\n"
      "nb_deb_test_amort_cinetique_noe_ 50\n"
      "fi_parametre_au_noeud_amortissement_cinetique_\n"
      "controle");
  EXPECT_TRUE(algo->amortissement_cinetique);
  EXPECT_EQ(algo->max_nb_decroit_pourRelaxDyn, 3);
  EXPECT_EQ(algo->nom_fct_nD_inter_nb_entre_relax, "f_inter");
  EXPECT_EQ(algo->taille_moyenne_glissante, 4);
  EXPECT_EQ(algo->test_fraction_energie, 0.25);
  EXPECT_EQ(algo->coef_arret_pourRelaxDyn, 0.125);
  EXPECT_EQ(algo->coef_redemarrage_pourRelaxDyn, 0.375);
  EXPECT_EQ(algo->max_deltaX_pourRelaxDyn, 0.01);
  EXPECT_EQ(algo->nb_max_dX_OK_pourRelaxDyn, 6);
  EXPECT_EQ(algo->nb_deb_testfin_pourRelaxDyn, 70);
  EXPECT_EQ(algo->nb_deb_test_amort_cinetique, 8);
  EXPECT_EQ(algo->amortissement_cinetique_au_noeud, 1);
  EXPECT_EQ(algo->max_nb_decroit_pourRelaxDyn_noe, 2);
  EXPECT_EQ(algo->coef_arret_pourRelaxDyn_noe, 0.2);
  EXPECT_EQ(algo->coef_redemarrage_pourRelaxDyn_noe, 0.3);
  EXPECT_EQ(algo->nb_deb_test_amort_cinetique_noe, 50);
  // The closing keyword of the second group must have been consumed as well. If it were still the
  // current record, the next section would not be found at column 0.
  EXPECT_EQ(c.lec->ligne_filtree.find("controle"), 0u);
}

TEST_F(AlgoriLu, LaterIntegerIntervalEmptiesTheFunctionName)
{
  // The same parameter is given twice, first as a function name and then as the integer 7. The
  // later record wins, and the name has to go with it: if f_inter stayed, the algorithm would hold
  // two sources for one interval.
  Lit(dynamique_relaxation_dynam,
      "PARA_TYPE_DE_CALCUL\navec_amortissement_cinetique_\n"
      "inter_nb_entre_relax_ nom_fct_nD_inter_nb_entre_relax_ f_inter\n"
      "inter_nb_entre_relax_ 7\n"
      "fi_parametre_amortissement_cinetique_\ncontrole");
  EXPECT_EQ(algo->nom_fct_nD_inter_nb_entre_relax, "");
  EXPECT_EQ(algo->inter_nb_entre_relax, 7);
}

TEST_F(AlgoriLu, StaticResidualExistsOnlyWithAViscosity)
{
  // A static stop is asked for, but the viscosity type stays 0. The value 1 is stored and no
  // residual vector is created, so code using vglob_stat has to accept a null pointer.
  Lit(dynamique_explicite, "PARA_TYPE_DE_CALCUL\nARRET_A_EQUILIBRE_STATIQUE_ 1\ncontrole");
  EXPECT_EQ(algo->arret_a_equilibre_statique, 1);
  EXPECT_EQ(algo->vglob_stat, nullptr);

  Lit(dynamique_explicite,
      "PARA_TYPE_DE_CALCUL\nparametre_calcul_de_la_viscosite_ type_calcul_visqu_critique= 1\n"
      "ARRET_A_EQUILIBRE_STATIQUE_ 1\ncontrole");
  // An ASSERT, because the next line dereferences the pointer.
  ASSERT_NE(algo->vglob_stat, nullptr);
  // Reading the parameters creates the vector without sizing it. Its length is still 0 at this
  // point.
  EXPECT_EQ(algo->vglob_stat->Taille(), 0);
}

TEST_F(AlgoriLu, StaticStopOfANonDynamicAlgorithmOnlyWarns)
{
  // The request is printed as a warning and then kept: the check after the message expects the 2
  // that was read, not a value put back to 0. The printed text comes from Lit, which captures the
  // reading alone.
  const std::string sortie = Lit(non_dynamique, "PARA_TYPE_DE_CALCUL\nARRET_A_EQUILIBRE_STATIQUE_ 2\ncontrole");
  EXPECT_NE(sortie.find("*** Attention, on demande un arret sur l'equilibre statique, (cf. para de l'algo)  "
                        "alors que l'algorithme n'est pas dynamique ??????"),
            std::string::npos)
      << sortie;
  EXPECT_EQ(algo->arret_a_equilibre_statique, 2);
}

TEST_F(AlgoriLu, HeaderAlreadyReadByTheConcreteAlgorithm)
{
  // 1: the concrete algorithm found no block, nothing is read
  Prepare(dynamique_explicite, "PARA_TYPE_DE_CALCUL\nmode_debug_= 5\ncontrole");
  // The flag is set after Prepare, since Prepare builds a new algorithm and would lose it. With 1
  // the block in the file is ignored, so mode_debug stays 0 although the text says 5.
  algo->deja_lue_entete_parametre = 1;
  kvtest::CaptureCout([&] { algo->lecture_Parametres(*c.lec); });
  EXPECT_EQ(algo->mode_debug, 0);
  // 2: the current record holds the common parameters
  Prepare(dynamique_explicite, "permet_affichage_ 6\ncontrole");
  // With the value 2 the caller has already gone past the header, so the reader must stand on a
  // parameter record. This call moves it from the calculation type to permet_affichage_.
  c.lec->NouvelleDonnee();
  algo->deja_lue_entete_parametre = 2;
  kvtest::CaptureCout([&] { algo->lecture_Parametres(*c.lec); });
  EXPECT_EQ(algo->permet_affichage, 6);
  // The reader is left on the next section just as when the header is read by lecture_Parametres
  // itself.
  EXPECT_EQ(c.lec->ligne_filtree.find("controle"), 0u);
}

// One bad command file and the text of its stop.
struct CasErreur
{
  const char* nom;
  const char* texte;
  // Either the whole message or just the part that tells this case from the others. The rows on
  // unknown words, for instance, mostly leave out the beginning that names the calculation.
  const char* message;
};

TEST_F(AlgoriLu, BadRecordsStopWithTheirMessages)
{
  const CasErreur cas[] = {
      {"critical viscosity type out of range",
       "PARA_TYPE_DE_CALCUL\nparametre_calcul_de_la_viscosite_ type_calcul_visqu_critique= 4\ncontrole",
       "\n erreur en lecture du parametre type_calcul_visqu_critique=\n pour l'instant seuls les types 1 a 3 "
       "sont implantes, valeur lue:  4"},
      {"option out of range", "PARA_TYPE_DE_CALCUL\nparametre_calcul_de_la_viscosite_ opt_cal_C_critique= 3\ncontrole",
       "seuls les types -1 a 2 sont implantes, valeur lue:  3"},
      {"static stop out of range", "PARA_TYPE_DE_CALCUL\nARRET_A_EQUILIBRE_STATIQUE_ 3\ncontrole",
       "seuls les types 0 a 2 sont implantes, valeur lue:  3"},
      {"kinetic group without its closing keyword",
       "PARA_TYPE_DE_CALCUL\navec_amortissement_cinetique_\nmax_nb_decroit_pourRelaxDyn_ 3\ncontrole",
       "\n erreur en lecture de avec_amortissement_cinetique_ : le mot cle fi_parametre_amortissement_cinetique_ "
       "manque avant ce record, fichier calc.info ligne 5 (groupe ouvert fichier calc.info ligne 3)"},
      {"unknown word in the node group",
       "PARA_TYPE_DE_CALCUL\navec_au_noeud_amortissement_cinetique_\ncoef_arret_pourRelaxDyn_ 0.1\n"
       "fi_parametre_au_noeud_amortissement_cinetique_\ncontrole",
       "\n erreur en lecture de avec_au_noeud_amortissement_cinetique_ : le mot \"coef_arret_pourRelaxDyn_\" n'est pas "
       "un de ses parametres (max_nb_decroit_pourRelaxDyn_noe_, coef_arret_pourRelaxDyn_noe_, "
       "coef_redemarrage_pourRelaxDyn_noe_, nb_deb_test_amort_cinetique_noe_, puis "
       "fi_parametre_au_noeud_amortissement_cinetique_), fichier calc.info ligne 4"},
      // the opening record holds its keyword alone
      {"word after the opening keyword", "PARA_TYPE_DE_CALCUL\navec_amortissement_cinetique_ max_nb_decroit_pourRelaxDyn_ 1\n"
       "fi_parametre_amortissement_cinetique_\ncontrole",
       "le mot \"max_nb_decroit_pourRelaxDyn_\" est en trop apres avec_amortissement_cinetique_, fichier calc.info ligne 3"},
      {"word after the opening keyword of the node group",
       "PARA_TYPE_DE_CALCUL\navec_au_noeud_amortissement_cinetique_ zzz\n"
       "fi_parametre_au_noeud_amortissement_cinetique_\ncontrole",
       "le mot \"zzz\" est en trop apres avec_au_noeud_amortissement_cinetique_, fichier calc.info ligne 3"},
      // a record of the block that no reader takes: a misspelt or unknown parameter
      {"records after the block that are not parameters", "PARA_TYPE_DE_CALCUL\nmode_debug_= 7\nautre chose\ncontrole",
       "\n erreur en lecture des parametres du calcul dynamique_explicite (PARA_TYPE_DE_CALCUL) : le mot \"autre\" "
       "n'est pas un de ses parametres"},
      {"misspelt display level", "PARA_TYPE_DE_CALCUL\npermet_affichag_ 2\ncontrole",
       "le mot \"permet_affichag_\" n'est pas un de ses parametres"},
      {"static stop without its last underscore", "PARA_TYPE_DE_CALCUL\nARRET_A_EQUILIBRE_STATIQUE 1\ncontrole",
       "le mot \"ARRET_A_EQUILIBRE_STATIQUE\" n'est pas un de ses parametres"},
      {"unknown record after a kinetic group",
       "PARA_TYPE_DE_CALCUL\navec_amortissement_cinetique_\nfi_parametre_amortissement_cinetique_\nzzz 3.\ncontrole",
       "le mot \"zzz\" n'est pas un de ses parametres"},
      {"kinetic value that is no number",
       "PARA_TYPE_DE_CALCUL\navec_amortissement_cinetique_\ntaille_moyenne_glissante_ beaucoup\n"
       "fi_parametre_amortissement_cinetique_\ncontrole",
       "\n erreur en lecture de la valeur du parametre taille_moyenne_glissante_"},
      // a value that is no number is not taken as 0
      {"static stop that is no number", "PARA_TYPE_DE_CALCUL\nARRET_A_EQUILIBRE_STATIQUE_ inf\ncontrole",
       "\n erreur en lecture de la valeur du parametre ARRET_A_EQUILIBRE_STATIQUE_ (enregistrement : "
       "ARRET_A_EQUILIBRE_STATIQUE_ inf)"},
      {"viscosity factor that is no number",
       "PARA_TYPE_DE_CALCUL\nparametre_calcul_de_la_viscosite_ type_calcul_visqu_critique= 1 f_= abc\ncontrole",
       "\n erreur en lecture de la valeur du parametre f_="},
      {"static stop written as a real", "PARA_TYPE_DE_CALCUL\nARRET_A_EQUILIBRE_STATIQUE_ 1e308\ncontrole",
       "\n erreur en lecture de la valeur du parametre ARRET_A_EQUILIBRE_STATIQUE_ (enregistrement : "
       "ARRET_A_EQUILIBRE_STATIQUE_ 1e308)"},
      {"display level missing", "PARA_TYPE_DE_CALCUL\npermet_affichage_\ncontrole",
       "\n erreur en lecture de la valeur du parametre permet_affichage_"},
      {"keyword present but not at the reading position", "PARA_TYPE_DE_CALCUL\npermet_affichage_ 2 mode_debug_= 1\ncontrole",
       "\n erreur en lecture du parametre mode_debug_=\n on attendait la chaine mode_debug_= au lieu de: "
       "permet_affichage_"},
  };
  for (const CasErreur& k : cas)
  {
    SCOPED_TRACE(k.nom);
    // Kept out of the checked expression, so that a stop can only be credited to
    // lecture_Parametres and not to the preparation of the file.
    Prepare(dynamique_explicite, k.texte);
    KV_EXPECT_STOP(algo->lecture_Parametres(*c.lec), k.message);
  }
}

TEST_F(AlgoriLu, WrongHandshakeValueStops)
{
  Prepare(dynamique_explicite, "controle");
  // 0, 1 and 2 are the accepted values. The text of the block does not matter here, because the
  // stop concerns the flag itself.
  algo->deja_lue_entete_parametre = 5;
  KV_EXPECT_STOP(algo->lecture_Parametres(*c.lec),
                 "\n erreur deja_lue_entete_parametre = 5 alors qu'il devrait etre soit 1 ou 0 ou 2 !! "
                 "\n Algori::lecture_Parametres(....");
}

// ------------------------------------------------------------------ external data flows

TEST_F(AlgoriLu, ExternalFlowsOfARecoveryOnlyCalculation)
{
  // This sub-type, with its flag set, is what opens the reading of external flows. The same
  // section is passed without effect in the next test, which has other sub-types.
  sous_types = {uniquement_remontee};
  flags = {true};
  // A flow record is a type number followed by pairs of file name and mesh name. The three records
  // show the accepted form with two pairs, a type number 3 that is not kept, and a last word
  // without its partner.
  Prepare(non_dynamique,
          "flotExterne\n"
          "1 a_cab.isoe m1 b_cab.isoe m2\n"
          "3 x_inconnu m9\n"
          "2 c_dpl.points m3 orphelin\n"
          "controle");
  // Prepare leaves the reader on the calculation type. DefFlotExterne looks at the current record,
  // so the flotExterne line has to be made current first.
  c.lec->NouvelleDonnee();
  kvtest::CaptureCout([&] { algo->DefFlotExterne(c.lec.get()); });
  ASSERT_TRUE(algo->ExisteDonneesExternes());
  // Two and not three: the record of type 3 leaves no entry, and the flow of type 2 after it takes
  // the second rank. Ranks start at 1.
  ASSERT_EQ(algo->NbTypeFlotExt(), 2);
  EXPECT_EQ(algo->TypeDonneesExternes(1), 1);
  EXPECT_EQ(algo->TypeDonneesExternes(2), 2);
  // The pairs are kept in the order of the record, so the front of the list is the first pair
  // written and the back the last.
  const Algori::ListDeuxString& l1 = algo->Noms_fichier(1);
  ASSERT_EQ(l1.size(), 2u);
  EXPECT_EQ(l1.front().nom1, "a_cab.isoe");
  EXPECT_EQ(l1.front().nom2, "m1");
  EXPECT_EQ(l1.back().nom1, "b_cab.isoe");
  EXPECT_EQ(l1.back().nom2, "m2");
  // an incomplete pair is not kept
  ASSERT_EQ(algo->Noms_fichier(2).size(), 1u);
  EXPECT_EQ(algo->Noms_fichier(2).front().nom1, "c_dpl.points");
  EXPECT_EQ(c.lec->ligne_filtree.find("controle"), 0u);
}

TEST_F(AlgoriLu, ExternalFlowsIgnoredWithoutARecoveryOnlySubType)
{
  // one sub-type recovering values "avec" the calculation, another of no recovery
  sous_types = {avec_remontee_aux_valeurs_aux_noeuds, frontieres};
  // Both flags are true, so the absence of flows comes from the kind of the sub-types and not from
  // a sub-type switched off.
  flags = {true, true};
  Prepare(non_dynamique, "flotExterne\n1 a_cab.isoe m1\ncontrole");
  c.lec->NouvelleDonnee();
  kvtest::CaptureCout([&] { algo->DefFlotExterne(c.lec.get()); });
  EXPECT_FALSE(algo->ExisteDonneesExternes());
  EXPECT_EQ(algo->NbTypeFlotExt(), 0);
}

TEST_F(AlgoriLu, SeveralRecoverySubTypesRecordEachFlowOnce)
{
  // Two sub-types that allow the reading are active at once. The number of flows must still be 1;
  // recording the flow once per sub-type would give 2.
  sous_types = {uniquement_remontee, remontee_et_erreur};
  flags = {true, true};
  Prepare(non_dynamique, "flotExterne\n2 d_dpl.points m1\ncontrole");
  c.lec->NouvelleDonnee();
  kvtest::CaptureCout([&] { algo->DefFlotExterne(c.lec.get()); });
  EXPECT_EQ(algo->NbTypeFlotExt(), 1);
}

// ------------------------------------------------------------------ coherence of the norm

TEST_F(AlgoriLu, KineticNormOnlyForDynamicOrInformationTypes)
{
  // Three types without dynamics are refused and three dynamic ones accepted. The last two rows
  // carry out no dynamic calculation but are accepted too, so the rule is not simply a test for a
  // dynamic type.
  const struct
  {
    EnumTypeCalcul type;
    bool refuse;
  } cas[] = {{non_dynamique, true},
             {non_dynamique_avec_contact, true},
             {flambement_lineaire_en_implicite_non_dynamique, true},
             {dynamique_explicite, false},
             {dynamique_implicite, false},
             {dynamique_relaxation_dynam, false},
             {informations, false},
             {utilitaires, false}};
  // the norms built on the kinetic energy, and the name the refusal gives each
  const struct
  {
    // The name as written after NORME. The refusal prints the first one without its
    // _ET_ResSurReact ending, which is why the expected name is held in a field of its own.
    const char* norme;
    const char* nom;
  } normes[] = {{"E_cinetique/E_statique_ET_ResSurReact", "E_cinetique/E_statique"},
                {"E_cinetique", "E_cinetique"}};
  for (const auto& n : normes)
    for (const auto& k : cas)
    {
      SCOPED_TRACE(std::string(Nom_TypeCalcul(k.type)) + " " + n.norme);
      // The control section is closed by its own resultats record. The one that Prepare appends
      // comes after it and is not reached by the reading of the norm.
      Prepare(k.type, std::string("controle\nNORME ") + n.norme + "\nresultats");
      c.lec->NouvelleDonnee();
      // Reads the control parameters straight into pa, without going through the reading of the
      // whole algorithm, so that the coherence check can be called alone afterwards.
      kvtest::CaptureCout([&] { algo->pa.Lecture_paraAlgoControle(*c.lec); });
      // Makes sure the norm is really in place. Otherwise the accepted types would pass merely
      // because no kinetic norm was there to refuse.
      ASSERT_EQ(algo->pa.Norme().nom1, n.norme);
      // The macro stands without braces in front of an else, so it has to remain usable as one
      // statement.
      if (k.refuse)
        KV_EXPECT_STOP(algo->Coherence_Algo_typeConvergence(),
                       std::string("\n *** erreur: utilisation de la norme ") + n.nom +
                           " avec un calcul non dynamique arret ! ");
      else
        EXPECT_FALSE(kvtest::ExecuteJusquArret([&] { algo->Coherence_Algo_typeConvergence(); }).arrete);
    }
}

// ------------------------------------------------------------------ the algorithm's restart block

// Values away from every default, with reals that need all 17 digits.
void Charge_valeurs(AlgoEssaiPara& a)
{
  a.mode_debug = 3;
  // Switches on the optional group of the record, so the values of the kinetic damping below are
  // written and read back. The opposite case, where the group is left out, has its own test.
  a.amortissement_cinetique = true;
  a.max_nb_decroit_pourRelaxDyn = 4;
  a.inter_nb_entre_relax = 9;
  a.nom_fct_nD_inter_nb_entre_relax = "f_inter";
  a.taille_moyenne_glissante = 5;
  // In double precision 0.1 + 0.2 is 0.30000000000000004 and not 0.3, a difference that is lost as
  // soon as fewer than 17 digits are written.
  a.test_fraction_energie = 0.1 + 0.2;
  a.coef_arret_pourRelaxDyn = 1. / 3.;
  a.coef_redemarrage_pourRelaxDyn = 2. / 3.;
  a.max_deltaX_pourRelaxDyn = 1e-7 / 3.;
  a.nb_max_dX_OK_pourRelaxDyn = 11;
  a.nb_deb_testfin_pourRelaxDyn = 12;
  a.nb_deb_test_amort_cinetique = 13;
  // A viscosity type other than 0 together with the static stop set further down is the
  // combination for which the reader has to create the static residual.
  a.type_calcul_visqu_critique = 2;
  a.opt_cal_C_critique = 1;
  a.f_ = 0.7000000000000001;
  a.ampli_visco = 2.5;
  a.arret_a_equilibre_statique = 1;
  a.nom_fct_nD_modulation_precision = "f_prec";
  a.E_cin_t = 1.2345678901234567;
  a.E_int_t = -2. / 7.;
  a.E_ext_t = 3.0000000000000004;
  // About 3.3e-301: still a normal double, but with a three-digit exponent, so the writing and
  // reading of very small values are covered too.
  a.E_bilan = 1e-300 / 3.;
  a.q_mov_t = 4.4;
  a.energTotal = EnergieMeca(1. / 11., 2. / 13., 3. / 17.);
  // The third argument is the one returned by DissipationVisqueuse, which the incremental test
  // checks as 7/29.
  a.energFrottement = EnergieMeca(5. / 19., 6. / 23., 7. / 29.);
  a.energPenalisation = 8. / 31.;
  a.P_acc_t = 0.1;
  a.P_int_t = 0.2;
  a.P_ext_t = 0.30000000000000004;
  a.bilan_P_t = -0.4;
  a.E_visco_numerique_t = 9. / 37.;
  a.E_bulk = 10. / 41.;
  a.P_bulk = 11. / 43.;
  // para_essai goes into the full record and compteur_essai into the incremental one, so every
  // test of one case has a value of the derived class to follow.
  a.para_essai = 1. / 7.;
  a.compteur_essai = 42;
}

std::string Bloc(AlgoEssaiPara& a, int cas)
{
  std::ostringstream sort;
  // With 4 digits left in force, 1/3 would be written 0.3333 and the comparisons of the read
  // values with the originals would fail.
  sort.precision(4);  // the writer sets the precision it needs
  // This overload writes the algorithm's own block to a stream. The one taking the meshes, laws
  // and loads writes a whole record to the restart file and is used further down.
  a.Ecriture_base_info(sort, cas);
  return sort.str();
}

TEST_F(AlgoriLu, FullBlockReadIntoAFreshAlgorithmWritesBackIdentically)
{
  Prepare(dynamique_explicite, "controle");
  Charge_valeurs(*algo);
  const std::string premier = Bloc(*algo, 1);
  // Built with the same calculation type as the writer. With another type the block would be taken
  // as that of a different algorithm and para_essai would not be read.
  AlgoEssaiPara relu(dynamique_explicite, *c.lec, sous_types, flags);
  std::istringstream ent(premier);
  kvtest::CaptureCout([&] { relu.Lecture_base_info(ent, 1); });
  // Equal texts compare every written value at once, but not their exactness: 1/3 cut to 0.3333
  // would be read as 0.3333 and written the same again. That is why members are also compared
  // directly below.
  EXPECT_EQ(Bloc(relu, 1), premier);
  EXPECT_EQ(relu.f_, algo->f_);
  EXPECT_EQ(relu.max_deltaX_pourRelaxDyn, algo->max_deltaX_pourRelaxDyn);
  EXPECT_EQ(relu.E_bilan, algo->E_bilan);
  EXPECT_EQ(relu.para_essai, 1. / 7.);
  EXPECT_EQ(relu.nom_fct_nD_inter_nb_entre_relax, "f_inter");
  // E_cin_0 is not loaded by Charge_valeurs; it is rebuilt from the balance after reading. Here it
  // is about 1.2346 - 0 - 0.2857 - 3 = -2.0511. The terms are in the order used for the
  // rebuilding, since another order could change the last digit and break the exact equality.
  EXPECT_EQ(relu.E_cin_0, relu.E_cin_t - relu.E_bilan + relu.E_int_t - relu.E_ext_t);
  // the static stop meets a viscosity: the static residual exists
  EXPECT_NE(relu.vglob_stat, nullptr);
  EXPECT_EQ(premier.find("fixed"), std::string::npos);
  // The literal 0.7000000000000001 and the written 0.70000000000000007 denote the same double; the
  // second is its form with 17 significant digits.
  EXPECT_NE(premier.find(" f_= 0.70000000000000007 "), std::string::npos) << premier;
}

TEST_F(AlgoriLu, IncrementalBlockReadIntoAFreshAlgorithmWritesBackIdentically)
{
  Prepare(dynamique_explicite, "controle");
  Charge_valeurs(*algo);
  const std::string premier = Bloc(*algo, 2);
  // No modulation function is attached, so 0 is written in its place even though the name f_prec
  // is set. The value is taken from the function pointer, not from the name.
  EXPECT_NE(premier.find("\n modulation_precision: 0 "), std::string::npos);
  EXPECT_NE(premier.find("\n tps_rech_contact    "), std::string::npos);
  AlgoEssaiPara relu(dynamique_explicite, *c.lec, sous_types, flags);
  std::istringstream ent(premier);
  kvtest::CaptureCout([&] { relu.Lecture_base_info(ent, 2); });
  EXPECT_EQ(Bloc(relu, 2), premier);
  // Only the integer belongs to this kind of record; para_essai is not in it and is therefore not
  // checked here.
  EXPECT_EQ(relu.compteur_essai, 42);
  EXPECT_EQ(relu.energFrottement.DissipationVisqueuse(), 7. / 29.);
  EXPECT_EQ(relu.E_cin_0, relu.E_cin_t - relu.E_bilan + relu.E_int_t - relu.E_ext_t);
}

// Reads the control section texte into p.
void LitControlePas(ParaAlgoControle& p, const std::string& texte)
{
  // A separate file with its own reader, so the position of c.lec in calc.info does not move. The
  // closing sections are added here as they are in Prepare.
  RepertoireTemporaire::Ecrire("pas.info", texte + "\nresultats\nfin_du_fichier\n");
  std::unique_ptr<UtilLecture> lec = Lecteur("pas");
  // Lives until the end of the function and so keeps the output of opening and reading the file
  // out of the test's own output.
  kvtest::CoutCapture capture;
  lec->OuvrirFichier();
  // Makes the controle record current, which is where the reading of the control parameters
  // starts.
  lec->NouvelleDonnee();
  p.Lecture_paraAlgoControle(*lec);
}

// The incremental record carries the step in use and the step control's counters: read
// back, a restart takes them (a reduced step goes on reduced); a step forced from the command
// file, a DELTAt changed there, or a record without them, leaves the step of the command file.
TEST_F(AlgoriLu, IncrementalBlockCarriesTheStepInUse)
{
  Prepare(non_dynamique, "controle");
  LitControlePas(algo->pa, "controle\nDELTAt 0.5\nDELTAtMINI 1e-9\nTEMPSFIN 1.");
  Bloc(*algo, 1);  // the start record takes the DELTAt of the command file
  // 0.5/3 is written 0.16666666666666666. Dropping a digit would give a neighbouring number and
  // the restarted step would not be equal to the one in use.
  const double reduit = 0.5 / 3.;  // every digit must come back
  // Changes the step in use only. DELTAt as given by the command file stays 0.5, and the record
  // carries both values side by side.
  algo->pa.Modif_Deltat(reduit);
  algo->nombre_de_bonnes_convergences = 2;
  algo->nombre_de_mauvaises_convergences = 1;
  algo->phase_de_convergence = 1;
  const std::string bloc = Bloc(*algo, 2);
  // The three integers are the good convergences, the bad ones and the phase, in that order: 2, 1
  // and 1.
  EXPECT_NE(bloc.find("\n pas_de_temps_en_cours= 0.16666666666666666 DELTAt= 0.5 convergences= 2 1 1"), std::string::npos) << bloc;
  // The record's DELTAt is compared with the one of the new command file: 0.5 against 0.5 lets the
  // step of 0.1666 through, 0.5 against 0.25 drops it. The older record is made by cutting one
  // line: the first find gives the newline that begins the step line, the second, started one
  // character later, the newline that ends it, and the two remaining parts are joined.
  const struct
  {
    const char* nom;
    std::string texte;
    bool force;
    double donne;  // DELTAt of the restart's command file
    double pas;
    int bonnes, mauvaises, phase;
  } cas[] = {
      {"record with the step", bloc, false, 0.5, reduit, 2, 1, 1},
      {"step forced from the command file", bloc, true, 0.5, 0.5, 0, 0, 0},
      {"DELTAt changed in the command file", bloc, false, 0.25, 0.25, 0, 0, 0},
      {"older record", bloc.substr(0, bloc.find("\n pas_de_temps_en_cours=")) +
                           bloc.substr(bloc.find("\n", bloc.find("\n pas_de_temps_en_cours=") + 1)),
       false, 0.5, 0.5, 0, 0, 0},
  };
  for (const auto& k : cas)
  {
    SCOPED_TRACE(k.nom);
    AlgoEssaiPara relu(non_dynamique, *c.lec, sous_types, flags);
    std::ostringstream texte;
    // The keyword that forces the step stands on the same record as DELTAt, after its value.
    texte << "controle\nDELTAt " << k.donne << (k.force ? " FORCE_DELTAT_DU_.INFO" : "")
          << "\nDELTAtMINI 1e-9\nTEMPSFIN 1.";
    LitControlePas(relu.pa, texte.str());
    // A precondition of the row: if the keyword were not recognised, the forced case would be the
    // same as the ordinary one.
    ASSERT_EQ(relu.pa.Force_deltat_du_point_info(), k.force);
    // Set to 0 before the reading, so a 0 expected afterwards means that the record's counters
    // were not taken.
    relu.nombre_de_bonnes_convergences = 0;
    relu.nombre_de_mauvaises_convergences = 0;
    relu.phase_de_convergence = 0;
    std::istringstream ent(k.texte);
    const kvtest::ResultatArret r =
        kvtest::ExecuteJusquArret([&] { kvtest::CaptureCout([&] { relu.Lecture_base_info(ent, 2); }); });
    ASSERT_FALSE(r.arrete) << r.sortie;
    // Called after both the command file and the record have been read, because the decision needs
    // the two DELTAt values and the forcing flag. The step and the counters are checked only after
    // this call.
    relu.Reprise_du_pas_de_temps();
    EXPECT_EQ(relu.pa.Deltat(), k.pas);
    EXPECT_EQ(relu.nombre_de_bonnes_convergences, k.bonnes);
    EXPECT_EQ(relu.nombre_de_mauvaises_convergences, k.mauvaises);
    EXPECT_EQ(relu.phase_de_convergence, k.phase);
  }
}

TEST_F(AlgoriLu, FullBlockWithoutOptionsWritesNoneOfTheirValues)
{
  Prepare(non_dynamique, "controle");
  // Guarantees that no modulation name is present, so the writer has to put the word saying that
  // there is no function.
  algo->nom_fct_nD_modulation_precision.clear();
  const std::string premier = Bloc(*algo, 1);
  EXPECT_NE(premier.find("\n 0 --pas_de_amortissement_cinetique--"), std::string::npos) << premier;
  EXPECT_EQ(premier.find("max_nb_decroit_pourRelaxDyn_"), std::string::npos);
  EXPECT_NE(premier.find("\n 0 --pas_de_amortissement_visqueux_critique--"), std::string::npos);
  EXPECT_NE(premier.find("\n pas_de_fct_nD_de_modulation_precision "), std::string::npos);
  // reading it back leaves an existing modulation name and gives a zero viscosity type
  AlgoEssaiPara relu(non_dynamique, *c.lec, sous_types, flags);
  // Values other than the defaults are put in before reading, to show that the two absences are
  // treated differently: the name is left as it was, whereas the viscosity type 3 is overwritten
  // with 0.
  relu.nom_fct_nD_modulation_precision = "garde";
  relu.type_calcul_visqu_critique = 3;
  std::istringstream ent(premier);
  kvtest::CaptureCout([&] { relu.Lecture_base_info(ent, 1); });
  EXPECT_EQ(relu.nom_fct_nD_modulation_precision, "garde");
  EXPECT_EQ(relu.type_calcul_visqu_critique, 0);
  EXPECT_FALSE(relu.amortissement_cinetique);
  // The name kept from before would be written in the second block, so it is removed before the
  // two texts are compared.
  relu.nom_fct_nD_modulation_precision.clear();
  EXPECT_EQ(Bloc(relu, 1), premier);
}

TEST_F(AlgoriLu, BlockOfAnotherAlgorithmSkipsItsParameters)
{
  Prepare(dynamique_explicite, "controle");
  Charge_valeurs(*algo);
  for (int cas = 1; cas <= 2; ++cas)
  {
    SCOPED_TRACE(cas);
    const std::string premier = Bloc(*algo, cas);
    // A different calculation type from the one in the block. The reader must then skip the words
    // of the foreign algorithm and call the derived reading with disponible false.
    AlgoEssaiPara autre(non_dynamique, *c.lec, sous_types, flags);
    std::istringstream ent(premier);
    kvtest::CaptureCout([&] { autre.Lecture_base_info(ent, cas); });
    EXPECT_EQ(autre.para_essai, -1.);
    EXPECT_EQ(autre.compteur_essai, -1);
    // the common part after the frame is read as written
    EXPECT_EQ(autre.E_visco_numerique_t, 9. / 37.);
    EXPECT_EQ(autre.P_bulk, 11. / 43.);
  }
}

TEST_F(AlgoriLu, BadBlocksStopWithTheirMessages)
{
  Prepare(dynamique_explicite, "controle");
  std::string premier = Bloc(*algo, 1);
  // Five characters replace five, so only the keyword is damaged and the rest of the block stays
  // in place.
  premier.replace(premier.find("-----parametre_et"), 5, "xxxxx");
  std::istringstream ent1(premier);
  KV_EXPECT_STOP(algo->Lecture_base_info(ent1, 1),
                 "\n *** erreur en lecture des parametres specifiques de l'algorithme on attendait le mot cle "
                 "-----parametre_et_variables_particulieres_algo:  et on a lue xxxxxparametre_et_variables_"
                 "particulieres_algo:\n Algori::Lecture_base_info(...");

  std::string second = Bloc(*algo, 2);
  // Only the eight letters of the first word are replaced. The stream reads up to the next blank,
  // which is why the message quotes energiez:_cin= as a whole.
  second.replace(second.find("energies:_cin="), 8, "energiez");
  std::istringstream ent2(second);
  KV_EXPECT_STOP(algo->Lecture_base_info(ent2, 2),
                 "\n erreur en entree de l'energie cinetique, chaine lue: energiez:_cin=");
}

// ------------------------------------------------------------------ records of the restart file

// Every manager of a small calculation around the algorithm.
class AlgoriReprise : public AlgoriLu
{
 protected:
  // Runs before every test of this class. The meshes are read first and the algorithm is built
  // afterwards, both on the same reader; the node checks further down rely on this mesh being
  // loaded.
  void SetUp() override
  {
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    c.Prepare("< cube.kor\nresultats\nfin_du_fichier\n");
    kvtest::CaptureCout([&] {
      c.mails->LectureLesMaillages();
      algo = std::make_unique<AlgoEssaiPara>(non_dynamique, *c.lec, sous_types, flags);
    });
  }
  // Writes one record through the overload that takes the managers. The two null pointers stand in
  // the places of the contacts and the results, so a test that needs result requests calls the
  // overload directly.
  std::string Ecrit(int cas, OrdreVisu::EnumTypeIncre type_incre, int incre)
  {
    return kvtest::CaptureCout([&] {
      algo->Ecriture_base_info(cas, c.mails.get(), &c.refs, &courbes, &fonctions, &lois, &divers, &charge, &cl,
                               nullptr, nullptr, type_incre, incre);
    });
  }
  // Hides the Lit of the base fixture, which has other arguments. In this class the name means
  // reading a record of the restart file into the algorithm a.
  void Lit(AlgoEssaiPara& a, int cas, int incre)
  {
    kvtest::CaptureCout([&] {
      a.Lecture_base_info(cas, c.mails.get(), &c.refs, &courbes, &fonctions, &lois, &divers, &charge, &cl,
                          nullptr, nullptr, incre);
    });
  }
  LesCourbes1D courbes;
  // Takes the address of courbes, so it must stay declared after it: it is then built later and
  // destroyed earlier than the curves it points to.
  LesFonctions_nD fonctions{&courbes};
  LesLoisDeComp lois;
  DiversStockage divers;
  Charge charge;
  LesCondLim cl;
};

TEST_F(AlgoriReprise, RecordsWrittenIndexedAndReadBack)
{
  // The arguments are the time and then the step. The time is what the saving records, and the
  // final save compares it with that of the last record.
  algo->pa.Modif_temps(0., 0.1);
  Ecrit(1, OrdreVisu::PREMIER_INCRE, 0);
  // Changed between two records, 1/3 for increment 1 and 2/3 for increment 2, so that the value
  // read back tells which record was reached.
  algo->E_cin_t = 1. / 3.;
  algo->pa.Modif_temps(0.1, 0.1);
  Ecrit(2, OrdreVisu::INCRE_COURANT, 1);
  algo->pa.Modif_temps(0.2, 0.1);
  algo->E_cin_t = 2. / 3.;
  Ecrit(2, OrdreVisu::INCRE_COURANT, 2);
  // the final save at the time of the last record writes nothing, and stops the counter
  Ecrit(2, OrdreVisu::DERNIER_INCRE, 3);
  EXPECT_FALSE(algo->tempsSauvegarde.Comptage_en_cours());
  EXPECT_FALSE(algo->ParaAlgoControle_de_lalgo().EtatSortieEtatActuelDansBI());
  EXPECT_EQ(c.lec->Liste_increment(), (std::list<int>{0, 1, 2}));
  {
    // The newest record is at the front, hence the order 2, 1, 0, while the reader's list of
    // increments just above goes upwards.
    const List_io<Entier_et_Double>& l = algo->List_incre_temps_sauvegarder();
    std::vector<int> n;
    std::vector<double> t;
    for (const Entier_et_Double& x : l)
    {
      n.push_back(x.un);
      t.push_back(x.deux);
    }
    EXPECT_EQ(n, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(t, (std::vector<double>{0.2, 0.1, 0.}));
  }
  // The file is closed before its text is loaded, so that everything written is in it.
  c.lec->Fermeture_base_info();
  const std::string bi = RepertoireTemporaire::Lire("calc.BI");
  // The line of signs tells the kinds of record apart: 94 of them before the full record of
  // increment 0, 109 before an incremental one.
  EXPECT_NE(bi.find("\n" + std::string(94, '=') + "\n    INCREMENT_DE_CHARGE_: 0  intensite 0 t= 0 dt= "),
            std::string::npos);
  EXPECT_NE(bi.find("\n" + std::string(109, '=') + "\n    INCREMENT_DE_CHARGE_: 2  intensite "), std::string::npos);
  EXPECT_EQ(bi.find("INCREMENT_DE_CHARGE_: 3"), std::string::npos);

  // a fresh algorithm reads increment 1, then the record after it at the current position
  AlgoEssaiPara relu(non_dynamique, *c.lec, sous_types, flags);
  c.lec->Ouverture_base_info("lecture");
  // Asked for by number: the reader goes straight to increment 1 without the full record of
  // increment 0 having been read into relu.
  Lit(relu, 2, 1);
  EXPECT_EQ(relu.E_cin_t, 1. / 3.);
  EXPECT_EQ(relu.tempsDerniereSauvegarde, 0.1);
  // One entry, that of the record just read; the other increments in the file are not copied into
  // the new algorithm's list.
  ASSERT_EQ(relu.List_incre_temps_sauvegarder().size(), 1u);
  EXPECT_EQ(relu.List_incre_temps_sauvegarder().front().un, 1);
  // post-processing read at the current position: the header of increment 2 is passed by
  // the caller, and no negative number enters the list
  std::streampos p;
  // A number that is no increment, so the 2 checked below must come from the call.
  int n = -5;
  ASSERT_TRUE(c.lec->Increment_suivant_base_info(p, n));
  EXPECT_EQ(n, 2);
  // -1 means reading at the current position instead of looking an increment up.
  // Increment_suivant_base_info must come first, because it moves the file past the header of the
  // record.
  Lit(relu, 2, -1);
  EXPECT_EQ(relu.E_cin_t, 2. / 3.);
  EXPECT_EQ(relu.tempsDerniereSauvegarde, 0.2);
  ASSERT_EQ(relu.List_incre_temps_sauvegarder().size(), 1u);
  EXPECT_EQ(relu.List_incre_temps_sauvegarder().front().un, 1);
  // the last record read leaves the restart position at the end of the file
  EXPECT_EQ(static_cast<std::size_t>(static_cast<std::streamoff>(relu.debut_increment)), bi.size());
}

TEST_F(AlgoriReprise, SaveOfTheCurrentStateRewritesTheRecordAndItsIndex)
{
  algo->pa.Modif_temps(0., 0.1);
  Ecrit(1, OrdreVisu::PREMIER_INCRE, 0);
  for (int n = 1; n <= 3; ++n)
  {
    algo->pa.Modif_temps(0.1 * n, 0.1);
    Ecrit(2, OrdreVisu::INCRE_COURANT, n);
  }
  // same time as the last record, but the current state is asked for: written again as
  // increment 2, whose entry and the later ones are replaced
  algo->pa.ChangeSortieEtatActuelDansBI(true);
  Ecrit(2, OrdreVisu::DERNIER_INCRE, 2);
  // Increment 3 is gone from the file's index, because rewriting 2 cut away that entry and what
  // followed it.
  EXPECT_EQ(c.lec->Liste_increment(), (std::list<int>{0, 1, 2}));
  EXPECT_EQ(algo->List_incre_temps_sauvegarder().front().un, 2);
  // The algorithm's own list is not cut: the four records 0, 1, 2 and 3 remain and the rewritten 2
  // is added in front, which makes 5.
  EXPECT_EQ(algo->List_incre_temps_sauvegarder().size(), 5u);
}

TEST_F(AlgoriReprise, FullRecordReadBackIntoAFreshAlgorithm)
{
  Charge_valeurs(*algo);
  algo->pa.Modif_temps(0., 0.1);
  Ecrit(1, OrdreVisu::PREMIER_INCRE, 0);
  c.lec->Fermeture_base_info();
  AlgoEssaiPara relu(non_dynamique, *c.lec, sous_types, flags);
  c.lec->Ouverture_base_info("lecture");
  // a full record is read by a run started from the restart file: every manager is fresh
  LesReferences refs2;
  // Keeps the address of refs2, which is therefore declared before it. The same holds for
  // fonctions2 and courbes2.
  LesMaillages mails2(c.lec.get(), &c.para, &refs2);
  LesCourbes1D courbes2;
  LesFonctions_nD fonctions2{&courbes2};
  LesLoisDeComp lois2;
  DiversStockage divers2;
  Charge charge2;
  LesCondLim cl2;
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] {
    relu.Lecture_base_info(1, &mails2, &refs2, &courbes2, &fonctions2, &lois2, &divers2, &charge2, &cl2, nullptr,
                           nullptr, 0);
  });
  ASSERT_FALSE(r.arrete) << r.sortie;
  // The comparison covers the algorithm's block only. That the other managers were read correctly
  // shows in the reading reaching the end without a stop.
  EXPECT_EQ(Bloc(relu, 1), Bloc(*algo, 1));
  EXPECT_EQ(relu.List_incre_temps_sauvegarder().front().un, 0);
}

TEST_F(AlgoriReprise, BadCaseOrMissingIncrementStops)
{
  KV_EXPECT_STOP(algo->Ecriture_base_info(3, c.mails.get(), &c.refs, &courbes, &fonctions, &lois, &divers, &charge,
                                          &cl, nullptr, nullptr, OrdreVisu::INCRE_COURANT, 1),
                 "\nErreur : valeur incorrecte du type de sauvegarde !\nAlgori::Ecriture_base_info(....) cas= 3");
  // One valid record is written first, so the failure that follows concerns the missing number 7
  // and not an empty file. It also supplies the 0 in the list of saved increments that the message
  // gives.
  algo->pa.Modif_temps(0., 0.1);
  Ecrit(1, OrdreVisu::PREMIER_INCRE, 0);
  c.lec->Fermeture_base_info();
  c.lec->Ouverture_base_info("lecture");
  // Turns the display on, so that any additional trace would be printed and caught by the two last
  // checks.
  algo->permet_affichage = 1;
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] {
    algo->Lecture_base_info(2, c.mails.get(), &c.refs, &courbes, &fonctions, &lois, &divers, &charge, &cl, nullptr,
                            nullptr, 7);
  });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("l'increment 7 n'est pas sauvegarde (increments sauvegardes : 0)"), std::string::npos)
      << r.sortie;
  // the message stands alone, even with the display asked
  EXPECT_EQ(r.sortie.find("On ne trouve pas"), std::string::npos) << r.sortie;
  EXPECT_EQ(r.sortie.find("Lecture_base_info"), std::string::npos) << r.sortie;
}

// The forces at t of a record: read by node into the list a restart puts into the force
// vectors; a record without them leaves the stream where it was; an algorithm without
// force vectors writes an empty block; damaged blocks stop the reading, before anything
// is sized from them.
TEST_F(AlgoriReprise, ForcesAtTheNodesOfTheRecord)
{
  {
    std::ostringstream sort;
    // This algorithm has no force vectors, yet a header is written: zero nodes and the dimension
    // 3.
    algo->Ecriture_forces_a_t(sort, *c.mails);
    EXPECT_EQ(sort.str(), "\n forces_a_t: 0 3");
  }
  struct Cas
  {
    const char* nom;
    std::string texte;
    int nb;  // entries read; -1: the reading stops
  };
  // The header gives the number of nodes and the dimension. Each node line has a mesh number, a
  // node number and twice the dimension in values, here 2 x 3 = 6.
  const std::string bon = "\n forces_a_t: 2 3\n 1 1 0.1 0.2 0.30000000000000004 -1 -2 -3\n 1 8 4 5 6 7 8 9";
  // The last row cuts the text before the final 8 9, so node 8 has four values out of six and the
  // next word met is not a number. The mesh has eight nodes: 8 is accepted, 9 is refused, and so
  // is a header announcing 9 nodes.
  const Cas cas[] = {
      {"two nodes", bon, 2},
      {"empty block", "\n forces_a_t: 0 3", 0},
      {"older record", "", 0},
      {"more nodes than the meshes", "\n forces_a_t: 9 3\n 1 1 0 0 0 0 0 0", -1},
      {"negative count", "\n forces_a_t: -1 3", -1},
      {"other number of components", "\n forces_a_t: 1 2\n 1 1 0 0 0 0", -1},
      {"mesh that does not exist", "\n forces_a_t: 1 3\n 2 1 0 0 0 0 0 0", -1},
      {"node that does not exist", "\n forces_a_t: 1 3\n 1 9 0 0 0 0 0 0", -1},
      {"values missing", bon.substr(0, bon.rfind(" 8 9")), -1},
  };
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.nom);
    AlgoEssaiPara relu(*algo);
    // The word after the block shows where the reading ended. For the older record it is also the
    // word met in place of the keyword, so it has to be given back to the stream.
    std::istringstream ent(k.texte + "\n suite");
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { relu.Lecture_forces_a_t(ent, *c.mails); });
    if (k.nb < 0)
    {
      EXPECT_TRUE(r.arrete);
      EXPECT_NE(r.sortie.find("erreur en lecture des forces a t"), std::string::npos) << r.sortie;
      continue;
    }
    ASSERT_FALSE(r.arrete) << r.sortie;
    std::string mot;
    ent >> mot;
    EXPECT_EQ(mot, "suite");
    ASSERT_EQ(static_cast<int>(relu.forces_t_de_reprise.size()), k.nb);
    if (k.nb == 2)
    {
      const auto& [n1, f1] = relu.forces_t_de_reprise.front();
      const auto& [n8, f8] = relu.forces_t_de_reprise.back();
      // Addresses are compared: the list must refer to the nodes of the mesh itself, since the
      // forces are later put back by node.
      EXPECT_EQ(n1, &c.mails->Noeud_LesMaille(1, 1));
      EXPECT_EQ(n8, &c.mails->Noeud_LesMaille(1, 8));
      ASSERT_EQ(f1.Taille(), 6);
      // Indices start at 1, so this is the third value of the line, the one that needs 17 digits.
      EXPECT_EQ(f1(3), 0.30000000000000004);
      EXPECT_EQ(f1(6), -3.);
      EXPECT_EQ(f8(1), 4.);
      EXPECT_EQ(f8(6), 9.);
    }
  }
}

// The previous increment's change of a record: read by node with its step; a record
// without it leaves the stream where it was; an algorithm that keeps none writes nothing
// and takes nothing back; damaged blocks stop the reading, before anything is sized.
TEST_F(AlgoriReprise, PreviousIncrementChangeOfTheRecord)
{
  {
    std::ostringstream sort;
    // Unlike the forces, which write an empty header, an algorithm that keeps no previous change
    // writes nothing at all.
    algo->Ecriture_variation_precedente(sort, *c.mails);
    EXPECT_EQ(sort.str(), "");
  }
  struct Cas
  {
    const char* nom;
    std::string texte;
    int nb;  // entries read; -1: the reading stops
  };
  // The header holds the step of the previous increment, the number of nodes and the dimension. A
  // node line has three values here, not six as for the forces.
  const std::string bon =
      "\n variation_increment_precedent: 0.25 2 3\n 1 1 0.1 0.2 0.30000000000000004\n 1 8 -4 5 6";
  // A step of -1 with zero nodes is the regular way to say that no change is kept, while a step of
  // 0 with one node is refused. The last row cuts the final 5 6 and leaves node 8 with one value
  // out of three.
  const Cas cas[] = {
      {"two nodes", bon, 2},
      {"no change kept", "\n variation_increment_precedent: -1 0 3", 0},
      {"older record", "", 0},
      {"more nodes than the meshes", "\n variation_increment_precedent: 0.25 9 3\n 1 1 0 0 0", -1},
      {"negative count", "\n variation_increment_precedent: 0.25 -1 3", -1},
      {"step not positive", "\n variation_increment_precedent: 0 1 3\n 1 1 0 0 0", -1},
      {"other number of components", "\n variation_increment_precedent: 0.25 1 2\n 1 1 0 0", -1},
      {"mesh that does not exist", "\n variation_increment_precedent: 0.25 1 3\n 2 1 0 0 0", -1},
      {"node that does not exist", "\n variation_increment_precedent: 0.25 1 3\n 1 9 0 0 0", -1},
      {"value not finite", "\n variation_increment_precedent: 0.25 1 3\n 1 1 0 nan 0", -1},
      {"values missing", bon.substr(0, bon.rfind(" 5 6")), -1},
  };
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(k.nom);
    AlgoEssaiPara relu(*algo);
    std::istringstream ent(k.texte + "\n suite");
    const kvtest::ResultatArret r =
        kvtest::ExecuteJusquArret([&] { relu.Lecture_variation_precedente(ent, *c.mails); });
    if (k.nb < 0)
    {
      EXPECT_TRUE(r.arrete);
      EXPECT_NE(r.sortie.find("erreur en lecture de la variation de l'increment precedent"), std::string::npos)
          << r.sortie;
      // A stopped reading leaves no partial list behind, even when the damage comes after a first
      // correct node as in the last row.
      EXPECT_TRUE(relu.variation_de_reprise.empty());
      continue;
    }
    ASSERT_FALSE(r.arrete) << r.sortie;
    std::string mot;
    ent >> mot;
    EXPECT_EQ(mot, "suite");
    ASSERT_EQ(static_cast<int>(relu.variation_de_reprise.size()), k.nb);
    // -1 is the mark for no step, both for a block that says so and for a record without the
    // block.
    EXPECT_EQ(relu.dt_variation_de_reprise, k.nb > 0 ? 0.25 : -1.);
    if (k.nb == 2)
    {
      const auto& [n1, v1] = relu.variation_de_reprise.front();
      const auto& [n8, v8] = relu.variation_de_reprise.back();
      EXPECT_EQ(n1, &c.mails->Noeud_LesMaille(1, 1));
      EXPECT_EQ(n8, &c.mails->Noeud_LesMaille(1, 8));
      ASSERT_EQ(v1.Taille(), 3);
      EXPECT_EQ(v1(3), 0.30000000000000004);
      EXPECT_EQ(v8(1), -4.);
      EXPECT_EQ(v8(3), 6.);
      // nothing to put it into here: it is dropped and the restart starts from the state at t
      EXPECT_FALSE(relu.Reprise_variation_precedente());
      EXPECT_TRUE(relu.variation_de_reprise.empty());
      EXPECT_EQ(relu.dt_variation_de_reprise, -1.);
    }
  }
}

TEST_F(AlgoriReprise, ResultRequestsCloseEveryRecordAndReadBack)
{
  Resultats res(c.lec.get());
  std::istringstream demandes("\n ****Resultats 1 \nliste_region:_nb= 1\n1 cube tab_nom 2 E_tout Almansi tab_valeur 0 "
                              "\ncopie: 0 \n");
  // Fills the requests from text, in the form a restart record has, without a command file for the
  // results.
  res.Lect_result_base_info(demandes, 1);
  algo->pa.Modif_temps(0., 0.1);
  kvtest::CaptureCout([&] {
    // Called directly and not through Ecrit, because Ecrit passes a null pointer where the results
    // are needed here.
    algo->Ecriture_base_info(1, c.mails.get(), &c.refs, &courbes, &fonctions, &lois, &divers, &charge, &cl, nullptr,
                             &res, OrdreVisu::PREMIER_INCRE, 0);
  });
  c.lec->Fermeture_base_info();
  std::ostringstream bloc;
  res.Ecri_result_base_info(bloc, 1);
  const std::string bi = RepertoireTemporaire::Lire("calc.BI");
  // Protects the subtraction on the next line but one: the sizes are unsigned, and a file shorter
  // than the block would give a huge start position.
  ASSERT_GE(bi.size(), bloc.str().size());
  // The block has to be the very end of the record, with nothing written after it.
  EXPECT_EQ(bi.substr(bi.size() - bloc.str().size()), bloc.str());

  AlgoEssaiPara relu(non_dynamique, *c.lec, sous_types, flags);
  c.lec->Ouverture_base_info("lecture");
  LesReferences refs2;
  LesMaillages mails2(c.lec.get(), &c.para, &refs2);
  LesCourbes1D courbes2;
  LesFonctions_nD fonctions2{&courbes2};
  LesLoisDeComp lois2;
  DiversStockage divers2;
  Charge charge2;
  LesCondLim cl2;
  Resultats res2(c.lec.get());
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] {
    relu.Lecture_base_info(1, &mails2, &refs2, &courbes2, &fonctions2, &lois2, &divers2, &charge2, &cl2, nullptr,
                           &res2, 0);
  });
  ASSERT_FALSE(r.arrete) << r.sortie;
  std::ostringstream relu_bloc;
  res2.Ecri_result_base_info(relu_bloc, 1);
  // The requests are compared as text, so any field that is written takes part without being named
  // here.
  EXPECT_EQ(relu_bloc.str(), bloc.str());
  EXPECT_TRUE(res2.Pas_de_sortie_finale());
  EXPECT_FALSE(res2.Copie());
}
}  // namespace

// ------------------------------------------------------------------ command-file builder

namespace
{
// Runs the builder dialogue of the common parameters with the console answers; returns
// the command file written; console receives what was printed.
std::string Modele(Calcul& c, std::list<EnumSousTypeCalcul>& st, std::list<bool>& fl, const std::string& reponses,
                   std::string* console = nullptr)
{
  // Removes the file of an earlier call, so the text returned comes from this dialogue alone.
  std::filesystem::remove("modele.info");
  std::unique_ptr<UtilLecture> lec = LecteurArguments({"KVpp", "-n", "modele"});
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  std::unique_ptr<AlgoEssaiPara> a;
  // The algorithm is built on the reader of the calculation, but the dialogue below writes through
  // lec, the reader opened for the new command file.
  kvtest::CaptureCout([&] { a = std::make_unique<AlgoEssaiPara>(non_dynamique, *c.lec, st, fl); });
  {
    // The answers are consumed in order, one per line, so a change in the order of the questions
    // shifts all the following answers. The braces limit the scripted input to the dialogue.
    kvtest::CinScript cin(reponses);
    const std::string sortie = kvtest::CaptureCout([&] { a->Info_com_parametres(*lec); });
    if (console != nullptr)
      *console = sortie;
  }
  // Closing comes before reading the file back, so that the text is complete.
  lec->fermeture_pointInfo();
  return RepertoireTemporaire::Lire("modele.info");
}

TEST_F(AlgoriLu, TemplateOfTheCommonParameters)
{
  Prepare(non_dynamique, "controle");
  // a refusal writes nothing
  const std::string vide = Modele(c, sous_types, flags, "n\n");
  EXPECT_EQ(vide.find("parametres communs"), std::string::npos);

  std::string console;
  // After o come the menu choices 1, 2, 3, 4 and 6, then 9, which lies outside 0 to 6 and produces
  // the two messages checked below, and f to leave. Choice 5, the external flows, needs further
  // answers and has its own test.
  const std::string modele = Modele(c, sous_types, flags, "o\n1\n2\n3\n4\n6\n9\nf\n", &console);
  for (const char* morceau :
       {"|  parametres communs a differents algorithmes (voir doc specifique) |", "avec_amortissement_cinetique_",
        "fi_parametre_amortissement_cinetique_",
        "parametre_calcul_de_la_viscosite_  type_calcul_visqu_critique= 1 opt_cal_C_critique= 0  f_= 1.3",
        "\n  #   opt_cal_C_critique= 1 ; f_= 0.9 ; ampli_visco_= 1.; ", "ARRET_A_EQUILIBRE_STATIQUE_ 1",
        "modulation_precision_equilibre_=", "\n  #  permet_affichage_  3 "})
    EXPECT_NE(modele.find(morceau), std::string::npos) << morceau;
  EXPECT_NE(console.find("\n Erreur on attendait un entier entre 0 et 6 !!, "), std::string::npos);
  EXPECT_NE(console.find("\n le cas 9 n'est pas encore traite !!"), std::string::npos);
}

TEST_F(AlgoriLu, ExternalFlowsOfTheTemplateReadBack)
{
  // Needed for the reading back at the end: without a recovery-only sub-type the flotExterne
  // section would be ignored.
  sous_types = {uniquement_remontee};
  flags = {true};
  Prepare(non_dynamique, "controle");
  const std::string modele =
      Modele(c, sous_types, flags, "o\n5\n1\ncontraintes\nm1\n2\ndeplacements\nm2\n7\nf\nf\n");
  const std::size_t debut = modele.find("   flotExterne");
  ASSERT_NE(debut, std::string::npos) << modele;
  // The dialogue completes the name given: contraintes becomes contraintes_cab.isoe for type 1,
  // and deplacements becomes deplacements_dpl.points for type 2.
  EXPECT_NE(modele.find("\n  1  contraintes_cab.isoe   m1\n"), std::string::npos) << modele;
  // the flows written are read back by the section reader
  Prepare(non_dynamique, modele.substr(debut) + "\ncontrole");
  c.lec->NouvelleDonnee();
  kvtest::CaptureCout([&] { algo->DefFlotExterne(c.lec.get()); });
  ASSERT_EQ(algo->NbTypeFlotExt(), 2);
  EXPECT_EQ(algo->TypeDonneesExternes(1), 1);
  EXPECT_EQ(algo->Noms_fichier(1).front().nom1, "contraintes_cab.isoe");
  EXPECT_EQ(algo->TypeDonneesExternes(2), 2);
  EXPECT_EQ(algo->Noms_fichier(2).front().nom1, "deplacements_dpl.points");
  EXPECT_EQ(algo->Noms_fichier(2).front().nom2, "m2");
}

// The algorithm's own text of each block, the control parameters closing it being checked
// with their own class, against the stored files.
TEST_F(AlgoriLu, BlocksMatchTheStoredText)
{
  Prepare(dynamique_explicite, "controle");
  Charge_valeurs(*algo);
  for (int cas = 1; cas <= 2; ++cas)
  {
    SCOPED_TRACE(cas);
    const std::string bloc = Bloc(*algo, cas);
    std::ostringstream para;
    // Written separately with the same case, to find out how long the closing part of the block
    // is.
    algo->pa.Ecriture_base_info_Para(para, cas);
    ASSERT_GE(bloc.size(), para.str().size());
    // Establishes that the block really ends with the control parameters before that number of
    // characters is cut off.
    ASSERT_EQ(bloc.substr(bloc.size() - para.str().size()), para.str());
    const std::string propre = bloc.substr(0, bloc.size() - para.str().size());
    // One stored file per case, bloc_algo_cas1.txt and bloc_algo_cas2.txt. A deliberate change in
    // the text of the block has to be made there as well.
    const std::string attendu = RepertoireTemporaire::Lire(std::string(KV_TEST_DATA_DIR) + "/bloc_algo_cas" +
                                                           std::to_string(cas) + ".txt");
    // Stops with a clear failure when the stored text could not be obtained, instead of showing a
    // long difference against nothing.
    ASSERT_FALSE(attendu.empty());
    EXPECT_EQ(propre, attendu);
  }
}


// ------------------------------------------------------------------ control parameters

TEST_F(AlgoriLu, ControlParametersSetTheDigitsAndPrepareOnFirstReadingOnly)
{
  // The internal containers are set up in states 0 and -1 and left alone in state 1, while the
  // parameters themselves are read in all three.
  const struct
  {
    int etat;         // state of the reading of the command file
    bool prepare;     // internal containers expected
  } cas[] = {{0, true}, {-1, true}, {1, false}};
  // Taken before the loop, because the readings below change these values for the whole process.
  const int ca = ParaGlob::NbdigdoCA(), gr = ParaGlob::NbdigdoGR(), ec = ParaGlob::NbdigdoEC();
  for (const auto& k : cas)
  {
    SCOPED_TRACE(k.etat);
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    c.Prepare("< cube.kor\ncontrole\nITERATIONS 7\npara_affichage\nNB_CHIFFRE_POUR_DOUBLE_CALCUL 12\n"
              "NB_CHIFFRE_POUR_DOUBLE_GRAPHIQUE 9\nNB_CHIFFRE_POUR_DOUBLE_ECRAN 5\nresultats\nfin_du_fichier\n");
    kvtest::CaptureCout([&] {
      c.mails->LectureLesMaillages();
      algo = std::make_unique<AlgoEssaiPara>(non_dynamique, *c.lec, sous_types, flags);
    });
    // Set just before the reading, which is the call that looks at the state.
    c.para.ChangeEtatDeLaLecturePointInfo(k.etat);
    kvtest::CaptureCout([&] { algo->Lecture(*c.lec, c.para, *c.mails); });
    EXPECT_EQ(algo->pa.Iterations(), 7);
    // These checks are EXPECT and not ASSERT, so a failure does not leave the function before the
    // digits are put back at the end of the loop.
    EXPECT_EQ(ParaGlob::NbdigdoCA(), 12);
    EXPECT_EQ(ParaGlob::NbdigdoGR(), 9);
    EXPECT_EQ(ParaGlob::NbdigdoEC(), 5);
    // energie_cinetique serves as the sign that the containers were prepared: present once after a
    // first reading, absent otherwise.
    EXPECT_EQ(algo->ListeGrandeurs().count("energie_cinetique"), k.prepare ? 1u : 0u);
    // the digits are process-wide: back to what they were for the tests that follow
    c.para.Change_Nb_diggit_double(1, ca);
    c.para.Change_Nb_diggit_double(2, gr);
    c.para.Change_Nb_diggit_double(3, ec);
  }
}

TEST_F(AlgoriLu, IncrementalBlockCarriesTheCurrentModulationValue)
{
  Prepare(dynamique_explicite, "controle");
  Charge_valeurs(*algo);
  // A function without any variable, so it can be evaluated without meshes or loads. Its value is
  // 0.30000000000000004, which checks the digits of this field too.
  Fonction_expression_litterale_nD f("module", Tableau<std::string>(), Tableau<Enum_GrandeurGlobale>(),
                                     Tableau<std::string>(), "0.1+0.2");
  algo->fct_nD_modulation_precision = &f;
  const std::string bloc = Bloc(*algo, 2);
  // f is a local object, destroyed at the end of the test while the algorithm lives on in the
  // fixture. The pointer is taken away so that it does not outlast the function it points to.
  algo->fct_nD_modulation_precision = nullptr;
  EXPECT_NE(bloc.find("\n modulation_precision: 0.30000000000000004\n energies:_cin= "), std::string::npos) << bloc;
  // the value is read past, not kept
  AlgoEssaiPara relu(dynamique_explicite, *c.lec, sous_types, flags);
  std::istringstream ent(bloc);
  kvtest::CaptureCout([&] { relu.Lecture_base_info(ent, 2); });
  // These members come after the modulation value in the block, so they are right only if exactly
  // that one number was passed over.
  EXPECT_EQ(relu.E_cin_t, algo->E_cin_t);
  EXPECT_EQ(relu.P_bulk, algo->P_bulk);
}

TEST_F(AlgoriLu, FullBlockAfterTheSkippedLinesOfTheOffsetForm)
{
  Prepare(dynamique_explicite, "controle");
  Charge_valeurs(*algo);
  std::string premier = Bloc(*algo, 1);
  // the type name ends its line, as in the offset form
  const std::string ouverture = "-----parametre_et_variables_particulieres_algo: dynamique_explicite";
  // Without this check a missing text would turn the insertion position below into a meaningless
  // number.
  ASSERT_NE(premier.find(ouverture), std::string::npos);
  premier.insert(premier.find(ouverture) + ouverture.size(), "\n");
  AlgoEssaiPara relu(dynamique_explicite, *c.lec, sous_types, flags);
  // The first word announces the offset form, and the filler lines after it have to be skipped
  // before the ordinary block begins.
  std::istringstream ent("offset_algo x\nl2\nl3\nl4\nl5" + premier);
  kvtest::CaptureCout([&] { relu.Lecture_base_info(ent, 1); });
  EXPECT_EQ(relu.para_essai, 1. / 7.);
  EXPECT_EQ(Bloc(relu, 1), Bloc(*algo, 1));
}
}  // namespace
