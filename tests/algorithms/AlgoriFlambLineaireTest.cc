// Linear buckling: parameters of the command file and of the restart file, creation by
// the factory and copy, the calls that do nothing or stop.

#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "SousTypesVides.h"
#include "algorithms/buckling/AlgoriFlambLineaire.h"
#include "algorithms/static/AlgoriNonDyna.h"
#include "frame/Sortie.h"

namespace
{
// Each test gets a fresh object of this class. Members are destroyed in reverse order of
// declaration, so algo, which is built from *c.lec, goes before c; keep algo declared last.
class Flambage : public ::testing::Test
{
 protected:
  Calcul c;
  std::unique_ptr<AlgoriFlambLineaire> algo;
  // Builds the algorithm from the records that follow the calculation type.
  void Construit(const std::string& texte)
  {
    // The mesh file is written before Prepare is called. In the text given to Prepare,
    // flamb_lineaire is the first line and the parameter block starts on the second.
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    c.Prepare("flamb_lineaire\n" + texte + "\nresultats\nfin_du_fichier\n");
    // The constructor itself reads the parameters, so they can be checked as soon as Construit
    // returns. On a second call the new object is complete before the old one is released, so both
    // exist for a moment.
    kvtest::CaptureCout(
        [&] { algo = std::make_unique<AlgoriFlambLineaire>(true, kSansSousType, kSansFlag, *c.lec); });
  }
};

TEST_F(Flambage, LectureDesParametres)
{
  struct Cas
  {
    const char* texte;
    // The algorithm gives both values as doubles; nb_utilise is the same number once cast to int.
    double methode, nb;
    int nb_utilise;
  };
  // The accepted forms: "4." passes because its value is whole, and 2147483647 is the largest
  // 32-bit int. A double holds that number exactly, so the cast gives it back unchanged.
  const Cas cas[] = {
      {"PARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 1 5", 1., 5., 5},
      {"PARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 1 4.", 1., 4., 4},
      {"PARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 1 2147483647", 1., 2147483647., 2147483647},
      // the general parameters follow on the next records
      {"PARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 1. 1\n mode_debug_= 0", 1., 1., 1},
  };
  for (const Cas& k : cas)
  {
    Construit(k.texte);
    // Exact comparison of doubles is right here, since small whole numbers and 2147483647 have no
    // rounding in a double.
    EXPECT_EQ(algo->Methode(), k.methode) << k.texte;
    EXPECT_EQ(algo->Nb_valeur_propre(), k.nb) << k.texte;
    EXPECT_EQ(static_cast<int>(algo->Nb_valeur_propre()), k.nb_utilise) << k.texte;
    EXPECT_EQ(algo->TypeDeCalcul(), flambement_lineaire_en_implicite_non_dynamique);
    // the reading stops on the next section
    EXPECT_NE(c.lec->ligne_filtree.find("resultats"), std::string::npos) << k.texte;
  }
}

TEST_F(Flambage, LectureRefusee)
{
  struct Cas
  {
    const char* texte;
    // Searched as a substring of the output, so a case may give only the part of the message that
    // tells it from the others.
    std::string message;
  };
  // The text is cut just before the refused value. Each case appends that value and then fin, so
  // 3.9 must be printed as "et non 3.9" directly followed by the place.
  const std::string entier = "\n erreur: le nombre de valeurs propres apres methode_et_nbDeValeurPropre= doit etre "
                             "un entier de 1 a 2147483647 et non ";
  // every refusal of the record names its place
  const std::string fin = "\n AlgoriFlambLineaire::lecture_Parametres( ... , fichier calc.info ligne 3";
  const Cas cas[] = {
      {"PARA_TYPE_DE_CALCUL\n nb_valeurs= 1 5",
       "\n erreur en lecture du paramËtre de l'algorithme de flambement lineaire"
       "\n on attendait le mot : methode_et_nbDeValeurPropre= , au lieu de nb_valeurs="
       + fin},
      {"PARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 1 cinq", "apres methode_et_nbDeValeurPropre=" + fin},
      {"PARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 1", "apres methode_et_nbDeValeurPropre=" + fin},
      // the record holds the method and the number alone
      {"PARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 1 2 zzz",
       "le mot \"zzz\" est en trop apres methode_et_nbDeValeurPropre= et ses deux valeurs, fichier calc.info ligne 3"},
      {"PARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 1 2 3",
       "le mot \"3\" est en trop apres methode_et_nbDeValeurPropre= et ses deux valeurs, fichier calc.info ligne 3"},
      // one method exists
      {"PARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 2 1",
       "\n erreur: seule la methode 1 existe pour le flambement lineaire, et non 2 apres "
       "methode_et_nbDeValeurPropre=" + fin},
      {"PARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 0 1",
       "seule la methode 1 existe pour le flambement lineaire, et non 0 apres methode_et_nbDeValeurPropre=" + fin},
      {"PARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 1.5 1",
       "seule la methode 1 existe pour le flambement lineaire, et non 1.5 apres methode_et_nbDeValeurPropre=" + fin},
      // the number of eigenvalues is a whole number from 1 to the largest int
      {"PARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 1 0", (entier + "0" + fin)},
      {"PARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 1 0.5", (entier + "0.5" + fin)},
      {"PARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 1 3.9", (entier + "3.9" + fin)},
      {"PARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 1 -2", (entier + "-2" + fin)},
      {"PARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 1 2147483648", (entier + "2147483648" + fin)},
      {"PARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 1 1e300", (entier + "1e300" + fin)},
      // without the block the calculation would compute nothing
      {"", "\n erreur: le calcul de flambement lineaire demande le bloc PARA_TYPE_DE_CALCUL, suivi de "
           "methode_et_nbDeValeurPropre= <methode> <nombre de valeurs propres>"
           "\n AlgoriFlambLineaire::lecture_Parametres( ... "},
  };
  for (const Cas& k : cas)
  {
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    // Prepare runs outside the guarded call, so a stop caught below can only come from the
    // constructor. With an empty text, a blank line stands where the block would be.
    c.Prepare(std::string("flamb_lineaire\n") + k.texte + "\nresultats\nfin_du_fichier\n");
    // A local object is built instead of the fixture's algo, as the construction is expected not
    // to finish.
    const kvtest::ResultatArret r =
        kvtest::ExecuteJusquArret([&] { AlgoriFlambLineaire a(true, kSansSousType, kSansFlag, *c.lec); });
    EXPECT_TRUE(r.arrete) << k.texte;
    EXPECT_NE(r.sortie.find(k.message), std::string::npos) << r.sortie;
  }
}

TEST_F(Flambage, BlocDeReprise)
{
  Construit("PARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 1 4");
  std::ostringstream sort;
  algo->Ecrit_Base_info_Parametre(sort, 1);
  // The whole text is compared, with its leading newline and its trailing space, so any change of
  // the layout of the restart block shows here.
  EXPECT_EQ(sort.str(), "\n methode_et_nbDeValeurPropre= 1 4 ");
  std::ostringstream rien;
  algo->Ecrit_Base_info_Parametre(rien, 2);
  EXPECT_TRUE(rien.str().empty());

  // The algorithm is rebuilt with 7 eigenvalues so that the 4 found after the reading can only
  // come from the saved stream.
  Construit("PARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 1 7");
  std::istringstream ent(sort.str());
  algo->Lecture_Base_info_Parametre(ent, 1, true);
  EXPECT_EQ(algo->Methode(), 1.);
  EXPECT_EQ(algo->Nb_valeur_propre(), 4.);
  // case 2 reads nothing
  std::istringstream autre("xx");
  algo->Lecture_Base_info_Parametre(autre, 2, true);
  EXPECT_EQ(algo->Nb_valeur_propre(), 4.);
  std::string mot;
  // The word is still there to be read, which shows that case 2 took nothing from the stream.
  autre >> mot;
  EXPECT_EQ(mot, "xx");
  // a block of another calculation type: 1 and 0
  std::istringstream vide;
  // The stream is empty, so 1 and 0 are set without any reading. The 0 lies outside the range 1 to
  // 2147483647 accepted from a file and cannot be mistaken for a number that was read.
  algo->Lecture_Base_info_Parametre(vide, 1, false);
  EXPECT_EQ(algo->Methode(), 1.);
  EXPECT_EQ(algo->Nb_valeur_propre(), 0.);
  // a wrong word stops
  std::istringstream mauvais("methode= 1 4 ");
  KV_EXPECT_STOP(algo->Lecture_Base_info_Parametre(mauvais, 1, true),
                 "\n on attendait le mot : methode_et_nbDeValeurPropre= , au lieu de methode="
                 "\n AlgoriFlambLineaire::Lecture_Base_info_Parametre( ... ");
  // the number keeps all its digits, and is checked as in the command file
  Construit("PARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 1 2147483647");
  std::ostringstream grand;
  // With the default precision of six digits a stream would print this double as 2.14748e+09, and
  // the reading would then get another number. The expected text has all ten digits.
  algo->Ecrit_Base_info_Parametre(grand, 1);
  EXPECT_EQ(grand.str(), "\n methode_et_nbDeValeurPropre= 1 2147483647 ");
  std::istringstream zero("methode_et_nbDeValeurPropre= 1 0 ");
  KV_EXPECT_STOP(algo->Lecture_Base_info_Parametre(zero, 1, true),
                 "doit etre un entier de 1 a 2147483647 et non 0"
                 "\n AlgoriFlambLineaire::Lecture_Base_info_Parametre( ... ");
}

// The block inside the base's frame of the restart record reads back.
TEST_F(Flambage, BlocDeRepriseDansLeCadreDeLaBase)
{
  Construit("PARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 1 3");
  std::ostringstream sort;
  // The qualified name calls the version of Algori and not an override. The expected text shows
  // the base writing its heading and the type name, then the block of the derived class.
  algo->Algori::Ecriture_base_info(sort, 1);
  EXPECT_NE(sort.str().find("-----parametre_et_variables_particulieres_algo: "
                            "flambement_lineaire_en_implicite_non_dynamique\n methode_et_nbDeValeurPropre= 1 3 "),
            std::string::npos)
      << sort.str();
  Construit("PARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 1 7");
  std::istringstream ent(sort.str());
  // Same check as for the bare block: 7 is in place before the reading, and the 3 of the saved
  // text must replace it.
  kvtest::CaptureCout([&] { algo->Algori::Lecture_base_info(ent, 1); });
  EXPECT_EQ(algo->Methode(), 1.);
  EXPECT_EQ(algo->Nb_valeur_propre(), 3.);
}

TEST_F(Flambage, FabriqueCopieEtSousAlgorithme)
{
  RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
  c.Prepare("flamb_lineaire\nPARA_TYPE_DE_CALCUL\n methode_et_nbDeValeurPropre= 1 2\nresultats\nfin_du_fichier\n");
  std::unique_ptr<Algori> a;
  kvtest::CaptureCout([&] {
    // The factory returns a raw pointer and the unique_ptr takes ownership of it; the pointer
    // returned by New_idem below is handled the same way.
    a.reset(Algori::New_Agori(flambement_lineaire_en_implicite_non_dynamique, true, kSansSousType, kSansFlag,
                              *c.lec));
  });
  // An ASSERT and not an EXPECT, because the static_casts that follow are valid only if the object
  // really is of this class.
  ASSERT_NE(dynamic_cast<AlgoriFlambLineaire*>(a.get()), nullptr);
  // no eigenvalue problem yet
  EXPECT_EQ(static_cast<AlgoriFlambLineaire*>(a.get())->Raideur_flambement(), nullptr);
  EXPECT_EQ(static_cast<AlgoriFlambLineaire*>(a.get())->Raideur_geometrique(), nullptr);
  std::unique_ptr<Algori> copie(a->New_idem(a.get()));
  std::ostringstream s1, s2;
  a->Ecrit_Base_info_Parametre(s1, 1);
  copie->Ecrit_Base_info_Parametre(s2, 1);
  // The restart text serves as the comparison of the two sets of parameters: equal texts mean
  // equal method and number.
  EXPECT_EQ(s1.str(), s2.str());
  EXPECT_EQ(static_cast<AlgoriFlambLineaire*>(copie.get())->Nb_valeur_propre(), 2.);
  // the copy's parameters are its own
  std::istringstream vide;
  // This reading sets the number of the copy to 0. The original must still give 2, which would
  // fail if the two objects shared their parameters.
  copie->Lecture_Base_info_Parametre(vide, 1, false);
  EXPECT_EQ(static_cast<AlgoriFlambLineaire*>(a.get())->Nb_valeur_propre(), 2.);

  // copy of another class
  RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
  c.Prepare("non_dynamique\nresultats\nfin_du_fichier\n");
  std::unique_ptr<AlgoriNonDyna> statique;
  kvtest::CaptureCout(
      [&] { statique = std::make_unique<AlgoriNonDyna>(true, kSansSousType, kSansFlag, *c.lec); });
  // New_idem takes a pointer to the base class, so the compiler cannot refuse an algorithm of
  // another kind. The refusal comes at run time, and the message names the type that was received.
  KV_EXPECT_STOP(a->New_idem(statique.get()), "\n *** erreur lors de la creation par copie d'un algo FLAMB_LINEAIRE "
                                              " l'algo passe en parametre est en fait : non_dynamique arret !! ");

  // as a sub-algorithm: the three passes do nothing, the update stops
  a->InitAlgorithme(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr);
  // Every argument is null, so a pass that began to use one of them would be likely to crash here.
  a->CalEquilibre(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                  nullptr, nullptr);
  a->FinCalcul(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
               nullptr);
  // Unlike the three passes above, this one must not return quietly: a caller would take the
  // missing update for a finished one.
  KV_EXPECT_STOP(a->MiseAJourAlgo(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr),
                 "\n MiseAJourAlgo(.. pas encore operationnelle ");
}
}  // namespace
