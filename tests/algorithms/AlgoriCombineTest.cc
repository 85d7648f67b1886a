// Combined calculation: the list of sub-algorithms and the master's parameters read from
// the command file, the per-sub-algorithm control blocks, the parameter block of the
// restart file, cloning, and the refusals of bad input with their messages.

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
#include "SousTypesVides.h"
#include "algorithms/combined/AlgoriCombine.h"
#include "algorithms/dynamic/AlgoriNewmark.h"
#include "algorithms/static/AlgoriNonDyna.h"
#include "conditions/Charge.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"

namespace
{
// The parameter block of the restart file of an algorithm, as text.
std::string Bloc(Algori& a)
{
  std::ostringstream s;
  a.Ecrit_Base_info_Parametre(s, 1);
  return s.str();
}

class Combine : public ::testing::Test
{
 protected:
  Calcul c;
  std::unique_ptr<AlgoriCombine> algo;
  std::string sortie;
  // Builds the combiner from the records that follow its type line; the mesh cube.kor and
  // the given control sections follow.
  void Construit(const std::string& texte, const std::string& controle = "")
  {
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    c.Prepare("combiner\n" + texte + "\n< cube.kor\n" + controle + "resultats\nfin_du_fichier\n");
    sortie = kvtest::CaptureCout(
        [&] { algo = std::make_unique<AlgoriCombine>(true, kSansSousType, kSansFlag, *c.lec); });
  }
  // Construit, then the meshes and the control sections.
  void ConstruitEtLit(const std::string& texte, const std::string& controle)
  {
    Construit(texte, controle);
    sortie += kvtest::CaptureCout([&] {
      c.mails->LectureLesMaillages();
      algo->Lecture(*c.lec, c.para, *c.mails);
    });
  }
  // The run stopped while building the combiner from these records; what it printed.
  kvtest::ResultatArret Refus(const std::string& texte, const std::string& controle = "")
  {
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    c.Prepare("combiner\n" + texte + "\n< cube.kor\n" + controle + "resultats\nfin_du_fichier\n");
    return kvtest::ExecuteJusquArret([&] {
      AlgoriCombine a(true, kSansSousType, kSansFlag, *c.lec);
      c.mails->LectureLesMaillages();
      a.Lecture(*c.lec, c.para, *c.mails);
    });
  }
};

const char* const kDeuxAlgos =
    "liste_algorithmes_a_combiner_\n"
    "non_dynamique\nPARA_TYPE_DE_CALCUL\n nb_iter_NM_= 5\n"
    "dynamique_implicite\nPARA_TYPE_DE_CALCUL\n beta_et_gamma= 0.3 0.6\n"
    "fin_liste_algorithmes_a_combiner_";

// ------------------------------------------------------------------ the list and the functions

struct CasLecture
{
  const char* nom;
  std::string texte;
  std::vector<EnumTypeCalcul> types;  // expected sub-algorithms, in order
  const char* choix;                  // expected function names
  const char* sauvegarde;
  const char* sortie;
};

class LectureListe : public Combine, public ::testing::WithParamInterface<CasLecture>
{
};

TEST_P(LectureListe, SousAlgorithmesEtFonctions)
{
  const CasLecture& k = GetParam();
  Construit(k.texte);
  ASSERT_EQ(algo->Nb_sous_algo(), static_cast<int>(k.types.size())) << sortie;
  for (int i = 1; i <= algo->Nb_sous_algo(); ++i) EXPECT_EQ(algo->Sous_algo(i)->TypeDeCalcul(), k.types[i - 1]);
  EXPECT_EQ(algo->Nom_fct_choix_algo(), k.choix);
  EXPECT_EQ(algo->Nom_fct_gestion_sauvegarde(), k.sauvegarde);
  EXPECT_EQ(algo->Nom_fct_gestion_sortie(), k.sortie);
  EXPECT_EQ(algo->Num_algo_validant(), 0);
  EXPECT_EQ(algo->TypeDeCalcul(), combiner);
  std::unique_ptr<std::list<EnumTypeCalcul>> liste(algo->List_Sous_Algo());
  EXPECT_EQ(std::vector<EnumTypeCalcul>(liste->begin(), liste->end()), k.types);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LectureListe,
    ::testing::Values(
        CasLecture{"UnSeul", "liste_algorithmes_a_combiner_\nnon_dynamique\nfin_liste_algorithmes_a_combiner_",
                   {non_dynamique}, "", "", ""},
        CasLecture{"DeuxSansFonction", kDeuxAlgos, {non_dynamique, dynamique_implicite}, "", "", ""},
        CasLecture{"MemeTypeDeuxFois",
                   "liste_algorithmes_a_combiner_\nnon_dynamique\nnon_dynamique\nfin_liste_algorithmes_a_combiner_",
                   {non_dynamique, non_dynamique}, "", "", ""},
        // choice then validation on one record, the exit on the next one
        CasLecture{"TroisFonctions",
                   std::string(kDeuxAlgos) +
                       "\nPARA_TYPE_DE_CALCUL\n choix_algo_ fa gestion_sauvegarde_ fb\n"
                       " gestion_sortie_a_convergence_ fc\n mode_debug_= 0",
                   {non_dynamique, dynamique_implicite}, "fa", "fb", "fc"},
        CasLecture{"ValidationSeule",
                   std::string(kDeuxAlgos) + "\nPARA_TYPE_DE_CALCUL\n gestion_sauvegarde_ fb",
                   {non_dynamique, dynamique_implicite}, "", "fb", ""}),
    [](const ::testing::TestParamInfo<CasLecture>& i) { return std::string(i.param.nom); });

// Each sub-algorithm reads its own parameters, even when the types repeat.
TEST_F(Combine, ChaqueSousAlgorithmeLitSesParametres)
{
  Construit("liste_algorithmes_a_combiner_\n"
            "non_dynamique\nPARA_TYPE_DE_CALCUL\n nb_iter_NM_= 5\n"
            "non_dynamique\nPARA_TYPE_DE_CALCUL\n nb_iter_NM_= 7\n"
            "fin_liste_algorithmes_a_combiner_");
  ASSERT_EQ(algo->Nb_sous_algo(), 2);
  EXPECT_NE(Bloc(*algo->Sous_algo(1)).find(" nb_iter_NM= 5 "), std::string::npos);
  EXPECT_NE(Bloc(*algo->Sous_algo(2)).find(" nb_iter_NM= 7 "), std::string::npos);
}

struct CasRefus
{
  const char* nom;
  std::string texte;
  std::string controle;
  const char* message;
};

class Refus : public Combine, public ::testing::WithParamInterface<CasRefus>
{
};

TEST_P(Refus, ArreteAvecSonMessage)
{
  const CasRefus& k = GetParam();
  const kvtest::ResultatArret r = Combine::Refus(k.texte, k.controle);
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find(k.message), std::string::npos) << r.sortie;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Refus,
    ::testing::Values(
        // the message of the failing reader comes first; the guarded one follows when it is
        // the first error exit of the process
        CasRefus{"SansMotCleDeDebut", "non_dynamique\nfin_liste_algorithmes_a_combiner_", "",
                 "erreur en lecture du mot cle liste_algorithmes_a_combiner_"},
        // the end keyword right after the start: a list of no sub-calculation
        CasRefus{"ListeVide", "liste_algorithmes_a_combiner_\nfin_liste_algorithmes_a_combiner_", "",
                 "la liste des sous-algorithmes de combiner est vide"},
        CasRefus{"TypeInconnu", "liste_algorithmes_a_combiner_\nrien_du_tout\nfin_liste_algorithmes_a_combiner_", "",
                 "nom de type de calcul : rien_du_tout,  inconnu"},
        // the record after the last sub-algorithm is read as a type line
        CasRefus{"ListeNonFermee", "liste_algorithmes_a_combiner_\nnon_dynamique", "",
                 "nom de type de calcul : nom_maillage cube,  inconnu"},
        // the keywords of one record must come in the order choice, validation, exit
        CasRefus{"OrdreInverse",
                 std::string(kDeuxAlgos) + "\nPARA_TYPE_DE_CALCUL\n gestion_sauvegarde_ fb choix_algo_ fa", "",
                 "AlgoriCombine::lecture_Parametres(..."},
        CasRefus{"FonctionSansNom", std::string(kDeuxAlgos) + "\nPARA_TYPE_DE_CALCUL\n choix_algo_", "",
                 "AlgoriCombine::lecture_Parametres(..."},
        CasRefus{"BlocNumeroNul", "liste_algorithmes_a_combiner_\nnon_dynamique\nfin_liste_algorithmes_a_combiner_",
                 "controle\n DELTAt 0.5\n==PARA_SPECIFIQUE_SOUS_ALGO== 0\ncontrole\n DELTAt 0.1\n"
                 "==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n",
                 "\n *** erreur en lecture de parametres specifiques d'algo interne \n AlgoriCombine::Lecture(.. "},
        CasRefus{"BlocSansNumero", "liste_algorithmes_a_combiner_\nnon_dynamique\nfin_liste_algorithmes_a_combiner_",
                 "controle\n DELTAt 0.5\n==PARA_SPECIFIQUE_SOUS_ALGO==\ncontrole\n DELTAt 0.1\n"
                 "==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n",
                 "\n *** erreur en lecture de parametres specifiques d'algo interne \n AlgoriCombine::Lecture(.. "},
        CasRefus{"BlocNumeroTropGrand", kDeuxAlgos,
                 "controle\n DELTAt 0.5\n==PARA_SPECIFIQUE_SOUS_ALGO== 3\ncontrole\n DELTAt 0.1\n"
                 "==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n",
                 "\n erreur en lecture du parametre ==PARA_SPECIFIQUE_SOUS_ALGO=="},
        // with a single sub-algorithm the number is checked too, with a message
        CasRefus{"BlocNumeroAvecUnSeulAlgo",
                 "liste_algorithmes_a_combiner_\nnon_dynamique\nfin_liste_algorithmes_a_combiner_",
                 "controle\n DELTAt 0.5\n==PARA_SPECIFIQUE_SOUS_ALGO== 2\ncontrole\n DELTAt 0.1\n"
                 "==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n",
                 "le numero de sous algorithme 2 n'existe pas, il y a 1 sous algorithme(s)"},
        CasRefus{"BlocNonFerme", kDeuxAlgos,
                 "controle\n DELTAt 0.5\n==PARA_SPECIFIQUE_SOUS_ALGO== 1\ncontrole\n DELTAt 0.1\n",
                 "on attendait le mot cle ==FIN_PARA_SPECIFIQUE_SOUS_ALGO_=="}),
    [](const ::testing::TestParamInfo<CasRefus>& i) { return std::string(i.param.nom); });

// A record that is no sub-calculation is said to leave the list open only when it opens a
// section; a misspelt type name holding a keyword is an unknown name only.
TEST_F(Combine, ListeNonFermeeDiteDevantUneSectionSeulement)
{
  struct Ligne
  {
    const char* texte;
    bool liste_ouverte;
  };
  const Ligne lignes[] = {
      {"liste_algorithmes_a_combiner_\nnon_dynamique", true},
      {"liste_algorithmes_a_combiner_\ndynamique_explicite_zhaii\nnon_dynamique\nfin_liste_algorithmes_a_combiner_",
       false},
      {"liste_algorithmes_a_combiner_\nnon_dynamique\ncombinerr\nfin_liste_algorithmes_a_combiner_", false},
      {"liste_algorithmes_a_combiner_\nnon_dynamique\nmateriaux\nfin_liste_algorithmes_a_combiner_", true},
  };
  for (const Ligne& l : lignes)
  {
    const kvtest::ResultatArret r = Combine::Refus(l.texte, "");
    EXPECT_TRUE(r.arrete) << l.texte;
    EXPECT_NE(r.sortie.find(",  inconnu"), std::string::npos) << r.sortie;
    EXPECT_EQ(r.sortie.find("fin_liste_algorithmes_a_combiner_ manque") != std::string::npos, l.liste_ouverte)
        << l.texte << "\n" << r.sortie;
  }
}

// Any exception while reading the list (here the end of the file) ends in the guarded
// message and the stop.
TEST_F(Combine, FinDeFichierDansLaListe)
{
  c.Prepare("combiner\nliste_algorithmes_a_combiner_\n");
  KV_EXPECT_STOP(AlgoriCombine a(true, kSansSousType, kSansFlag, *c.lec),
                 "\n *** erreur en lecture algorithme(s) interne(s) \n AlgoriCombine::Lecture_algo_interne(..");
}

// ------------------------------------------------------------------ control parameters

// The general sections go to the master and every sub-algorithm; a specific block changes
// only the sub-algorithm it names, and only the values it gives.
TEST_F(Combine, BlocsSpecifiquesParSousAlgorithme)
{
  ConstruitEtLit(kDeuxAlgos, "controle\n DELTAt 0.5\n ITERATIONS 9\n"
                             "==PARA_SPECIFIQUE_SOUS_ALGO== 2\ncontrole\n DELTAt 0.1\n"
                             "==FIN_PARA_SPECIFIQUE_SOUS_ALGO_==\n");
  ParaAlgoControle& maitre = algo->ParaAlgoControle_de_lalgo();
  ParaAlgoControle& p1 = algo->Sous_algo(1)->ParaAlgoControle_de_lalgo();
  ParaAlgoControle& p2 = algo->Sous_algo(2)->ParaAlgoControle_de_lalgo();
  EXPECT_DOUBLE_EQ(maitre.Deltat(), 0.5);
  EXPECT_DOUBLE_EQ(p1.Deltat(), 0.5);
  EXPECT_DOUBLE_EQ(p2.Deltat(), 0.1);
  EXPECT_EQ(maitre.Iterations(), 9);
  EXPECT_EQ(p1.Iterations(), 9);
  EXPECT_EQ(p2.Iterations(), 9);
  // the master's set is the active one after the reading
  EXPECT_EQ(c.para.ParaAlgoControleActifs(), &maitre);
  // every sub-algorithm prepared its containers
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(algo->Sous_algo(i)->ListeGrandeurs().count("energie_cinetique"), 1u);
}

// ------------------------------------------------------------------ restart block

TEST_F(Combine, BlocDeRepriseRelu)
{
  Construit(std::string(kDeuxAlgos) + "\nPARA_TYPE_DE_CALCUL\n choix_algo_ fa\n gestion_sortie_a_convergence_ fc");
  const std::string bloc = Bloc(*algo);
  EXPECT_EQ(bloc.rfind("\n fct_choix_algo_ fa\n fct_gestion_sauvegarde_ aucune \n fct_gestion_sortie_a_convergence_ fc"
                       "\n ----->>parametres_sous_algo_specifiques_ non_dynamique",
                       0),
            0u)
      << bloc;
  EXPECT_NE(bloc.find(" nb_iter_NM= 5 "), std::string::npos);
  EXPECT_NE(bloc.find("\n ----->>fin_parametres_sous_algo_specifiques_ dynamique_implicite"), std::string::npos);
  std::ostringstream rien;
  algo->Ecrit_Base_info_Parametre(rien, 2);
  EXPECT_TRUE(rien.str().empty());

  // read back into a combiner of the same sub-algorithms with its defaults
  Construit("liste_algorithmes_a_combiner_\nnon_dynamique\ndynamique_implicite\nfin_liste_algorithmes_a_combiner_");
  ASSERT_EQ(Bloc(*algo->Sous_algo(1)).find(" nb_iter_NM= 5 "), std::string::npos);
  std::istringstream ent(bloc);
  algo->Lecture_Base_info_Parametre(ent, 1, true);
  EXPECT_EQ(algo->Nom_fct_choix_algo(), "fa");
  EXPECT_EQ(algo->Nom_fct_gestion_sauvegarde(), "");
  EXPECT_EQ(algo->Nom_fct_gestion_sortie(), "fc");
  EXPECT_EQ(Bloc(*algo), bloc);
}

// A sub-algorithm of another type at a position: its block is skipped and that
// sub-algorithm takes its defaults; the other one reads its own.
TEST_F(Combine, BlocDUnAutreTypeDonneLesDefauts)
{
  Construit("liste_algorithmes_a_combiner_\n"
            "non_dynamique\nPARA_TYPE_DE_CALCUL\n nb_iter_NM_= 5\n"
            "non_dynamique\nPARA_TYPE_DE_CALCUL\n nb_iter_NM_= 6\n"
            "fin_liste_algorithmes_a_combiner_");
  const std::string bloc = Bloc(*algo);
  Construit("liste_algorithmes_a_combiner_\n"
            "dynamique_implicite\n"
            "non_dynamique\nPARA_TYPE_DE_CALCUL\n nb_iter_NM_= 9\n"
            "fin_liste_algorithmes_a_combiner_");
  const std::string defauts_newmark = Bloc(*algo->Sous_algo(1));
  std::istringstream ent(bloc);
  algo->Lecture_Base_info_Parametre(ent, 1, true);
  EXPECT_EQ(Bloc(*algo->Sous_algo(1)), defauts_newmark);
  EXPECT_NE(Bloc(*algo->Sous_algo(2)).find(" nb_iter_NM= 6 "), std::string::npos);
  // nothing is left unread
  std::string reste;
  EXPECT_FALSE(static_cast<bool>(ent >> reste)) << reste;
}

TEST_F(Combine, BlocDeRepriseFautif)
{
  Construit(kDeuxAlgos);
  std::string bloc = Bloc(*algo);
  {
    std::string faux = bloc;
    faux.replace(faux.find("----->>parametres_sous_algo_specifiques_ dynamique"), 8, "----->>X");
    std::istringstream ent(faux);
    KV_EXPECT_STOP(algo->Lecture_Base_info_Parametre(ent, 1, true),
                   "\n *** erreur en lecture des parametres specifiques de l'algorithme on attendait le mot cle "
                   "----->>parametres_sous_algo_specifiques_  et on a lue ----->>Xarametres_sous_algo_specifiques_");
  }
  {
    std::istringstream tronque(bloc.substr(0, bloc.find("----->>fin_parametres_sous_algo_specifiques_")));
    KV_EXPECT_STOP(algo->Lecture_Base_info_Parametre(tronque, 1, true), "fin de fichier avant le mot cle");
  }
  {
    std::istringstream ent("fct_choix_algo_");
    KV_EXPECT_STOP(algo->Lecture_Base_info_Parametre(ent, 1, true), "on attendait le mot cle fct_choix_algo_");
  }
  // not available: nothing read, the sub-algorithms take their defaults, the names stay
  std::istringstream vide;
  algo->Lecture_Base_info_Parametre(vide, 1, false);
  EXPECT_EQ(Bloc(*algo->Sous_algo(1)).find(" nb_iter_NM= 5 "), std::string::npos);
  EXPECT_NE(Bloc(*algo->Sous_algo(1)).find(" nb_iter_NM= 3 "), std::string::npos);
}

// ------------------------------------------------------------------ cloning

TEST_F(Combine, CopieDesSousAlgorithmes)
{
  Construit(std::string(kDeuxAlgos) + "\nPARA_TYPE_DE_CALCUL\n choix_algo_ fa");
  std::unique_ptr<Algori> copie(algo->New_idem(algo.get()));
  auto* c2 = dynamic_cast<AlgoriCombine*>(copie.get());
  ASSERT_NE(c2, nullptr);
  ASSERT_EQ(c2->Nb_sous_algo(), 2);
  for (int i = 1; i <= 2; ++i)
  {
    EXPECT_NE(c2->Sous_algo(i), algo->Sous_algo(i));
    EXPECT_EQ(c2->Sous_algo(i)->TypeDeCalcul(), algo->Sous_algo(i)->TypeDeCalcul());
  }
  EXPECT_EQ(Bloc(*c2), Bloc(*algo));
  EXPECT_EQ(c2->Num_algo_validant(), 0);
  // the clone of another class is refused
  std::unique_ptr<Algori> statique(algo->Sous_algo(1)->New_idem(algo->Sous_algo(1)));
  KV_EXPECT_STOP(algo->New_idem(statique.get()),
                 "\n *** erreur lors de la creation par copie d'un algo COMBINER  l'algo passe en parametre est en "
                 "fait : non_dynamique arret !! ");
}

TEST_F(Combine, FabriqueEtSchema)
{
  RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
  c.Prepare(std::string("combiner\n") + kDeuxAlgos + "\nresultats\nfin_du_fichier\n");
  std::unique_ptr<Algori> a;
  kvtest::CaptureCout([&] { a.reset(Algori::New_Agori(combiner, true, kSansSousType, kSansFlag, *c.lec)); });
  ASSERT_NE(dynamic_cast<AlgoriCombine*>(a.get()), nullptr);
  {
    std::ofstream sort("schema.xsd");
    a->SchemaXML_Algori(sort, XML_TYPE_GLOBAUX);
  }
  EXPECT_TRUE(RepertoireTemporaire::Lire("schema.xsd").empty());
  {
    std::ofstream sort("schema.xsd");
    a->SchemaXML_Algori(sort, XML_ACTION_INTERACTIVE);
  }
  EXPECT_NE(RepertoireTemporaire::Lire("schema.xsd").find("<xs:complexType name=\"FIN_ALGO_EXPLI\" >"),
            std::string::npos);
}

}  // namespace
