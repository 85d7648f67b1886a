// Central-difference calculation: parameters of the command file, restart block, template,
// XML schema, creation by the factory, and the rules of the time step against the critical
// step of the mesh.

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "SousTypesVides.h"
#include "algorithms/explicit/AlgoriDynaExpli.h"
#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"

namespace
{
// Opens the members the tests look at.
class DfcOuvert : public AlgoriDynaExpli
{
 public:
  using AlgoriDynaExpli::AlgoriDynaExpli;
  using AlgoriDynaExpli::demi_pas;
  using AlgoriDynaExpli::demi_pas_carre;
  using AlgoriDynaExpli::inverse_pas;
  using AlgoriDynaExpli::pa;
  using AlgoriDynaExpli::pas_de_temps;
  using AlgoriDynaExpli::vitesse_a_tMoinsUnDemi;
  using AlgoriDynaExpli::vitesse_intermediaire;
  using AlgoriDynaExpli::X_t;
  using AlgoriDynaExpli::deja_lue_entete_parametre;
};

// Fixture shared by the tests. Prepare writes the mesh and the command file and reads the meshes.
// Construit then builds the algorithm from the same reader, so a test calls it again to start from
// a fresh object.
class DynaExpli : public ::testing::Test
{
 protected:
  // Declared before algo, so it is destroyed after it: the reader and the meshes outlive the
  // algorithm built from them.
  Calcul c;
  std::unique_ptr<DfcOuvert> algo;
  std::string sortie;
  void Prepare(const std::string& texte, const std::string& controle = "")
  {
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    // The order of the text matters: the algorithm's own block comes between the type and
    // "controle", then the time step parameters, then "resultats". An empty texte leaves a blank
    // line where the block would be.
    c.Prepare("< cube.kor\ndynamique_explicite\n" + texte + "\ncontrole\n" + controle +
              "\nresultats\nfin_du_fichier\n");
    kvtest::CaptureCout([&] { c.mails->LectureLesMaillages(); });
  }
  void Construit(const std::string& texte, const std::string& controle = "")
  {
    Prepare(texte, controle);
    sortie = kvtest::CaptureCout([&] {
      // The constructor reads the block placed before "controle", so it has to run before the
      // control reader of the next statement, which goes on from where it left the file.
      algo = std::make_unique<DfcOuvert>(true, kSansSousType, kSansFlag, *c.lec);
      algo->pa.Lecture_paraAlgoControle(*c.lec);
    });
  }
  // For blocks the constructor must refuse. The object is local to the lambda, so algo stays as it
  // was, and the control block is left empty.
  kvtest::ResultatArret ConstruitJusquArret(const std::string& texte)
  {
    Prepare(texte);
    return kvtest::ExecuteJusquArret([&] { DfcOuvert a(true, kSansSousType, kSansFlag, *c.lec); });
  }
};

// ------------------------------------------------------------------ command file

TEST_F(DynaExpli, VariantesLues)
{
  struct Cas
  {
    const char* bloc;
    int variante;
    int entete;  // 1: no common parameter read, 2: read from the record after the header
  };
  // The empty block shows the default, variant 3. The first and last rows reach that same variant
  // by different routes, and the header state, 1 against 2, tells them apart.
  const Cas cas[] = {
      {"", 3, 1},
      {"PARA_TYPE_DE_CALCUL\n type_cal_equilibre= 1", 1, 2},
      {"PARA_TYPE_DE_CALCUL\n type_cal_equilibre= 2", 2, 2},
      {"PARA_TYPE_DE_CALCUL\n type_cal_equilibre= 3", 3, 2},
      // a record without the keyword is left to the common reader
      {"PARA_TYPE_DE_CALCUL\n mode_debug_= 0", 3, 2},
  };
  for (const Cas& k : cas)
  {
    Construit(k.bloc);
    EXPECT_EQ(algo->Type_cal_equilibre(), k.variante) << k.bloc;
    EXPECT_EQ(algo->deja_lue_entete_parametre, k.entete) << k.bloc;
    // After both readings the current record must be "resultats": neither reader stopped short or
    // consumed the record that follows the control block.
    EXPECT_NE(c.lec->ligne_filtree.find("resultats"), std::string::npos) << k.bloc << " " << c.lec->ligne_filtree;
  }
}

TEST_F(DynaExpli, VariantesRefusees)
{
  // The keyword is present in the first record but comes after another word, and this stops. A
  // record without the keyword, as in VariantesLues, is accepted. The values 4 and 0 lie just
  // outside the range 1 to 3.
  const std::pair<const char*, const char*> cas[] = {
      {"PARA_TYPE_DE_CALCUL\n type= type_cal_equilibre= 1",
       "\n on attendait le mot : type_cal_equilibre= , au lieu de type="},
      {"PARA_TYPE_DE_CALCUL\n type_cal_equilibre= 4", "\n on attendait une valeur 1 ou 2 ou 3 au lieu de: 4"},
      {"PARA_TYPE_DE_CALCUL\n type_cal_equilibre= 0", "\n on attendait une valeur 1 ou 2 ou 3 au lieu de: 0"},
  };
  for (const auto& k : cas)
  {
    const kvtest::ResultatArret r = ConstruitJusquArret(k.first);
    EXPECT_TRUE(r.arrete) << k.first;
    EXPECT_NE(r.sortie.find(k.second), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("AlgoriDynaExpli::lecture_Parametres( ... "), std::string::npos) << r.sortie;
  }
}

// ------------------------------------------------------------------ restart block

TEST_F(DynaExpli, BlocDeReprise)
{
  Construit("PARA_TYPE_DE_CALCUL\n type_cal_equilibre= 1");
  algo->vitesse_a_tMoinsUnDemi = Vecteur(3);
  algo->vitesse_a_tMoinsUnDemi(1) = 0.1;
  algo->vitesse_a_tMoinsUnDemi(3) = -2.5;
  // Type 1 writes the variant, a title and the velocity. Type 2 writes the velocity alone, so a
  // type 2 block can't restore the variant.
  std::ostringstream complet, increment;
  algo->Ecrit_Base_info_Parametre(complet, 1);
  algo->Ecrit_Base_info_Parametre(increment, 2);
  // rfind with a start position of 0 can match nowhere but at the beginning, so a result of 0
  // means "starts with".
  EXPECT_EQ(complet.str().rfind("\n type_cal_equilibre= 1 \n ****vitesse_globale_intermediaire_pour_algo_DFC: "
                                "\n vitesse_a_tMoinsUnDemi Vecteur",
                                0),
            0u)
      << complet.str();
  EXPECT_EQ(increment.str().rfind("\n vitesse_a_tMoinsUnDemi Vecteur", 0), 0u) << increment.str();

  // read back by a variant-3 object: variant 1 again and the velocity
  Construit("");
  // The object was just rebuilt with the default variant and its velocity not filled, so the
  // values checked below must come from the stream.
  std::istringstream ent(complet.str());
  algo->Lecture_Base_info_Parametre(ent, 1, true);
  EXPECT_EQ(algo->Type_cal_equilibre(), 1);
  ASSERT_EQ(algo->vitesse_a_tMoinsUnDemi.Taille(), 3);
  EXPECT_DOUBLE_EQ(algo->vitesse_a_tMoinsUnDemi(3), -2.5);
  std::istringstream ent2(increment.str());
  // Emptied first, otherwise the 0.1 left by the previous reading would satisfy the check without
  // the increment being read.
  algo->vitesse_a_tMoinsUnDemi.Change_taille(0);
  algo->Lecture_Base_info_Parametre(ent2, 2, true);
  EXPECT_DOUBLE_EQ(algo->vitesse_a_tMoinsUnDemi(1), 0.1);

  // a block of another type empties both half-step velocities
  algo->vitesse_intermediaire = Vecteur(3, 1.);
  // The stream is empty on purpose: with the last argument false the reading must not need
  // anything from it. Both vectors hold three values before the call, so the emptying is visible.
  std::istringstream vide;
  algo->Lecture_Base_info_Parametre(vide, 1, false);
  EXPECT_EQ(algo->vitesse_a_tMoinsUnDemi.Taille(), 0);
  EXPECT_EQ(algo->vitesse_intermediaire.Taille(), 0);

  // variant 3 keeps no half-step velocity
  std::string texte3 = complet.str();
  // The first "= 1" in the text is the variant's. The three velocity values stay in the record, so
  // the empty vector checked below results from variant 3 and not from missing data.
  texte3.replace(texte3.find("= 1"), 3, "= 3");
  std::istringstream ent3(texte3);
  algo->Lecture_Base_info_Parametre(ent3, 1, true);
  EXPECT_EQ(algo->Type_cal_equilibre(), 3);
  EXPECT_EQ(algo->vitesse_a_tMoinsUnDemi.Taille(), 0);
}

TEST_F(DynaExpli, BlocDeRepriseRefuse)
{
  Construit("");
  // A velocity of size 2 is then refused against these 4 unknowns. BlocDeReprise leaves X_t
  // unsized and its velocity of size 3 is accepted.
  algo->X_t.Change_taille(4);  // the model has 4 unknowns
  const std::pair<std::string, const char*> fautes[] = {
      {"\n type_cal_equilibre= 5 \n ****vitesse_globale_intermediaire_pour_algo_DFC: "
       "\n vitesse_a_tMoinsUnDemi Vecteur  taille= 0 ",
       "\n on attendait une valeur 1 ou 2 ou 3 au lieu de: 5"},
      {"\n type_cal_equilibre= 1 \n ****vitesse_globale_intermediaire_pour_algo_DFC: "
       "\n vitesse_a_tMoinsUnDemi Vecteur  taille= 2 1. 2. ",
       "la taille lue n'est pas valide"},
  };
  for (const auto& f : fautes)
  {
    std::istringstream mauvais(f.first);
    const kvtest::ResultatArret r =
        kvtest::ExecuteJusquArret([&] { algo->Lecture_Base_info_Parametre(mauvais, 1, true); });
    EXPECT_TRUE(r.arrete) << f.first;
    EXPECT_NE(r.sortie.find(f.second), std::string::npos) << r.sortie;
  }
  // The two values on either side of the valid save types, 1 and 2.
  for (int cas : {0, 3})
  {
    std::ostringstream sort;
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { algo->Ecrit_Base_info_Parametre(sort, cas); });
    EXPECT_TRUE(r.arrete);
    EXPECT_NE(r.sortie.find("\nErreur : valeur incorrecte du type de sauvegarde !\n"), std::string::npos);
  }
}

// ------------------------------------------------------------------ factory, copy, schema

TEST_F(DynaExpli, FabriqueCopieEtSchema)
{
  // Prepare alone, because here the factory builds the object. Variant 2 differs from the default
  // 3, so finding it in the copy proves that the parameter was carried over.
  Prepare("PARA_TYPE_DE_CALCUL\n type_cal_equilibre= 2");
  std::unique_ptr<Algori> a;
  kvtest::CaptureCout([&] { a.reset(Algori::New_Agori(dynamique_explicite, true, kSansSousType, kSansFlag, *c.lec)); });
  // ASSERT rather than EXPECT, since the following lines dereference this pointer.
  ASSERT_NE(dynamic_cast<AlgoriDynaExpli*>(a.get()), nullptr);
  std::unique_ptr<Algori> copie(a->New_idem(a.get()));
  EXPECT_EQ(static_cast<AlgoriDynaExpli*>(copie.get())->Type_cal_equilibre(), 2);

  const std::string chemin = "schema.xsd";
  {
    // The inner block closes the file, which flushes it before it is read again below.
    std::ofstream f(chemin);
    a->SchemaXML_Algori(f, XML_TYPE_GLOBAUX);
    a->SchemaXML_Algori(f, XML_ACTION_INTERACTIVE);
  }
  std::ifstream f(chemin);
  const std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(texte.find("\n <!--  ********** algorithme dynamique explicite dfc ********************  -->"), 0u);
  for (const char* nom : {"\"INIT\"", "\"EXECUTION\"", "\"FIN_ALGO_EXPLI\"", " fin de l'algo "})
    EXPECT_NE(texte.find(nom), std::string::npos) << nom;
}

// ------------------------------------------------------------------ time step

TEST_F(DynaExpli, PasDeTempsCritique)
{
  const double crit = 2.e-7;
  struct Cas
  {
    const char* controle;
    int cas;
    double pas_avant;  // step in use before a check (cas 2)
    double attendu;
    // Expected return value of Regle_pas_critique: true when it changed the step.
    bool modifie;
  };
  // Worked values with a critical step of 2e-7: at the start 1e-6 is cut to 2e-7, while a later
  // check brings 3e-7 down to 0.853247689523 * 2e-7, about 1.7065e-7. The multiple 0.5 gives 1e-7
  // less the tiny margin trespetit.
  const Cas cas[] = {
      // above the critical step at the start: exactly the critical step
      {"DELTAt 1.e-6", 1, 0., crit, true},
      // below: unchanged
      {"DELTAt 1.e-7", 1, 0., 1.e-7, false},
      // limitation off: only the bounds apply
      {"DELTAt 1.e-6\npara_dedies_dynamique\n LIMITATION_TEMPS_MAXI_STABLE 0", 1, 0., 1.e-6, false},
      // a step given as a multiple of the critical step
      {"DELTAt COEF_PASCRITIQUE 0.5", 1, 0., 0.5 * crit - ConstMath::trespetit, true},
      // a later check above the critical step: the coefficient of the critical step
      {"DELTAt 1.e-7", 2, 3.e-7, 0.853247689523 * crit, true},
      // a later check below: nothing, even if the critical step grew
      {"DELTAt 1.e-7", 2, 1.e-7, 1.e-7, false},
  };
  for (const Cas& k : cas)
  {
    Construit("", k.controle);
    sortie = kvtest::CaptureCout([&] {
      if (k.cas == 1)
        EXPECT_EQ(algo->Regle_pas_critique(crit, 1), k.modifie) << k.controle;
      else
      {
        // A later check judges the step in use, not DELTAt, so it is set directly: 3e-7 exceeds
        // the critical step although DELTAt is 1e-7.
        algo->pas_de_temps = k.pas_avant;
        EXPECT_EQ(algo->Regle_pas_critique(crit, 2), k.modifie) << k.controle;
      }
    });
    EXPECT_DOUBLE_EQ(algo->pas_de_temps, k.attendu) << k.controle << "\n" << sortie;
    // The step is also written back to the control parameters: in the fifth row they start at 1e-7
    // and must end at the reduced value.
    EXPECT_DOUBLE_EQ(algo->pa.Deltat(), k.attendu) << k.controle;
    // the coefficients describe the step in use
    EXPECT_DOUBLE_EQ(algo->inverse_pas, 1. / k.attendu) << k.controle;
    // A step of 2e-7 gives an inverse of 5e6, a half step of 1e-7 and a half square of 2e-14. The
    // rows returning false are checked too, so the coefficients must be set even when the step is
    // kept.
    EXPECT_DOUBLE_EQ(algo->demi_pas, 0.5 * k.attendu) << k.controle;
    EXPECT_DOUBLE_EQ(algo->demi_pas_carre, 0.5 * k.attendu * k.attendu) << k.controle;
  }
}

TEST_F(DynaExpli, MessagesDuPas)
{
  Construit("", "DELTAt 1.e-6");
  sortie = kvtest::CaptureCout([&] { algo->Regle_pas_critique(2.e-7, 1); });
  EXPECT_NE(sortie.find("\n ** ATTENTION ** , l'increment de temps propose : 1e-06, ne satisfait pas la condition "
                        "de Courant (C-F-L), \n on le regle donc pour que cette condition soit satisfaite: nouvel "
                        "increment: 2e-07"),
            std::string::npos)
      << sortie;
  // Put above the critical step again, since the first call brought it down to 2e-7 and a later
  // check would then have nothing to change.
  algo->pas_de_temps = 3.e-7;
  sortie = kvtest::CaptureCout([&] { algo->Regle_pas_critique(2.e-7, 2); });
  EXPECT_NE(sortie.find("\n --->>>> modif increment de temps de 3e-07  a "), std::string::npos) << sortie;
  // the zero step and an unknown case
  kvtest::CaptureCout([&] { algo->Gestion_pas_de_temps(false, c.mails.get(), 0); });
  EXPECT_EQ(algo->pas_de_temps, 0.);
  // The inverse of a zero step is replaced by a large finite constant instead of dividing by zero.
  EXPECT_EQ(algo->inverse_pas, ConstMath::unpeugrand);
  EXPECT_EQ(algo->demi_pas_carre, 0.);
  const kvtest::ResultatArret r =
      kvtest::ExecuteJusquArret([&] { algo->Gestion_pas_de_temps(false, c.mails.get(), 3); });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("\nErreur : valeur incorrecte du cas = 3\nAlgoriDynaExpli::Gestion_pas_de_temps(... \n"),
            std::string::npos);
  // below DELTAtMINI
  Construit("", "DELTAt 1.e-6\n DELTAtMINI 5.e-7");
  // The critical step 2e-7 is below the minimum 5e-7, so reducing 1e-6 can't satisfy both bounds
  // and the calculation stops.
  const kvtest::ResultatArret r2 = kvtest::ExecuteJusquArret([&] { algo->Regle_pas_critique(2.e-7, 1); });
  EXPECT_TRUE(r2.arrete);
  EXPECT_NE(r2.sortie.find("\n initialisation du pas de temps avec la condition de Courant impossible"),
            std::string::npos)
      << r2.sortie;
}
}  // namespace
