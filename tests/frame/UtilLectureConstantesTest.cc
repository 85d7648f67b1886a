// User constants: reals of the records that may name a constant, and their change from
// the console.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "frame/Handler_signal.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace {

TypeQuelconque Constante(double x)
{
  return TypeQuelconque(GENERIQUE_UNE_CONSTANTE_GLOB_DOUBLE_UTILISATEUR, NU_DDL, Grandeur_scalaire_double(x));
}

// Reads the section of user constants on the current record and registers each one by
// name, as the manager of user constants does: records "double_ C__nom valeur" up to
// "fin_Constantes_utilisateurs_".
void LitConstantes(UtilLecture& lec, ParaGlob& para)
{
  ASSERT_NE(lec.ligne_filtree.find("Constantes_utilisateurs_"), std::string::npos);
  for (lec.NouvelleDonnee(); lec.ligne_filtree.find("fin_Constantes_utilisateurs_") == std::string::npos;
       lec.NouvelleDonnee())
  {
    std::string type, nom;
    double val = 0.;
    *lec.flot_donnee >> type >> nom >> val;
    ASSERT_EQ(type, "double_");
    TypeQuelconque tq = Constante(val);
    para.Ajout_grandeur_consultable(&tq, nom);
  }
}

const char* kDonnees =
    "Constantes_utilisateurs_\n"
    "  double_ C__E  210000.\n"
    "  double_ C__nu 0.3      # coefficient de Poisson\n"
    "fin_Constantes_utilisateurs_\n"
    "module C__E\n"
    "poisson C__nu\n"
    "coef 2.5e3\n"
    "iterations 12abc\n"
    "tolerance abc\n"
    "vide\n";

// Reader on the fixture with the constants registered; stands on the first record after them.
std::unique_ptr<UtilLecture> LecteurAvecConstantes(ParaGlob& para)
{
  RepertoireTemporaire::Ecrire("calc.info", kDonnees);
  auto lec = Lecteur("calc");
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  lec->NouvelleDonnee();
  LitConstantes(*lec, para);
  lec->NouvelleDonnee();
  return lec;
}

// Reads the keyword of the current record, then its real.
double LitParametre(UtilLecture& lec, const std::string& mot_attendu)
{
  std::string mot;
  *lec.flot_donnee >> mot;
  EXPECT_EQ(mot, mot_attendu);
  return lec.lect_avec_const_double_utilisateur(mot + " ");
}

TEST(ConstantesUtilisateur, ConstantsDefinedInRecordsAreReadInLaterRecords)
{
  RepertoireTemporaire rep;
  ParaGlob para(3);
  auto lec = LecteurAvecConstantes(para);
  struct Cas
  {
    const char* mot;
    double valeur;
  };
  // a constant gives its value, a number itself, any other word the number it begins
  // with, and 0 when it begins with none or when the record holds no more word
  const std::vector<Cas> cas = {{"module", 210000.}, {"poisson", 0.3}, {"coef", 2500.},
                                {"iterations", 12.}, {"tolerance", 0.}, {"vide", 0.}};
  for (const Cas& c : cas)
  {
    std::string sortie;
    double v = -1.;
    sortie = kvtest::CaptureCout([&] { v = LitParametre(*lec, c.mot); });
    EXPECT_EQ(v, c.valeur) << c.mot;
    EXPECT_EQ(sortie, "") << c.mot;
    try
    {
      lec->NouvelleDonnee();
    }
    catch (UtilLecture::ErrNouvelleDonnee& e)
    {
      EXPECT_EQ(e.code, 1);
      EXPECT_STREQ(c.mot, "vide");
    }
  }
}

TEST(ConstantesUtilisateur, ReadingAnyRealGlobalQuantityNamedLikeAConstant)
{
  RepertoireTemporaire rep;
  ParaGlob para(3);
  // the identifier is not examined: a real whose name begins with C__ is taken
  TypeQuelconque g(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_double(-4.));
  para.Ajout_grandeur_consultable(&g, "C__E");
  RepertoireTemporaire::Ecrire("calc.info", "module C__E\n");
  auto lec = Lecteur("calc");
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  lec->NouvelleDonnee();
  EXPECT_EQ(LitParametre(*lec, "module"), -4.);
}

TEST(ConstantesUtilisateur, UnknownOrMistypedConstantStopsTheReading)
{
  struct Cas
  {
    const char* record;
    int niveau;
    std::string message;
    bool contexte;
  };
  const std::string kContexte = "\n UtilLecture::Lect_avec_const_double_utilisateur(...";
  const std::vector<Cas> cas = {
      {"SAUVEGARDE C__absent", 2,
       "\n *** erreur dans l'utilisation de la constante globale C__absent la variable n'existe pas !! "
       "\n >>> lecture : SAUVEGARDE ",
       false},
      {"SAUVEGARDE C__absent", 4,
       "la variable n'existe pas !! \n >>> lecture : SAUVEGARDE " + kContexte, true},
      {"ITERATIONS C__n", 2,
       "\n *** pb dans dans l'utilisation de la constante globale C__n le conteneur lu C__n"
       " n'est pas d'un type correct !! \n >>> lecture : ITERATIONS ",
       false},
      {"ITERATIONS C__n", 4, "n'est pas d'un type correct !! \n >>> lecture : ITERATIONS " + kContexte, true},
      // a relay, a named real of another kind
      {"ITERATIONS C__r", 2, " le conteneur lu C__r n'est pas d'un type correct !! ", false},
  };
  for (const Cas& c : cas)
  {
    RepertoireTemporaire rep;
    ParaGlob para(3);
    para.Change_niveau_impression(c.niveau);
    TypeQuelconque entier(GENERIQUE_UNE_CONSTANTE_GLOB_DOUBLE_UTILISATEUR, NU_DDL, Grandeur_scalaire_entier(3));
    para.Ajout_grandeur_consultable(&entier, "C__n");
    TypeQuelconque relais(GENERIQUE_UNE_CONSTANTE_GLOB_DOUBLE_UTILISATEUR, NU_DDL,
                          Grandeur_Double_Nommer_indicer("C__n", 1., 1));
    para.Ajout_grandeur_consultable(&relais, "C__r");
    RepertoireTemporaire::Ecrire("calc.info", std::string(c.record) + "\n");
    auto lec = Lecteur("calc");
    kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
    lec->NouvelleDonnee();
    std::string mot;
    *lec->flot_donnee >> mot;
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { lec->lect_avec_const_double_utilisateur(mot + " "); });
    EXPECT_TRUE(r.arrete) << c.record;
    EXPECT_NE(r.sortie.find(c.message), std::string::npos) << r.sortie;
    EXPECT_EQ(r.sortie.find(kContexte) != std::string::npos, c.contexte) << r.sortie;
  }
}

TEST(ConstantesUtilisateur, WithoutGlobalParametersAConstantIsUnknown)
{
  RepertoireTemporaire rep;
  ASSERT_EQ(ParaGlob::param, nullptr);
  RepertoireTemporaire::Ecrire("calc.info", "module C__E 3\n");
  auto lec = Lecteur("calc");
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  lec->NouvelleDonnee();
  std::string mot;
  *lec->flot_donnee >> mot;
  KV_EXPECT_STOP(lec->lect_avec_const_double_utilisateur("module "), " C__E la variable n'existe pas !! ");
}

// ---------------------------------------------------------------- change from the console

// Global parameters holding C__E = 210000 (user constant), C__glob (a real global
// quantity that is not a user constant) and C__n (a user constant whose value is an integer).
struct Registre
{
  Registre() : para(3)
  {
    TypeQuelconque e = Constante(210000.);
    para.Ajout_grandeur_consultable(&e, "C__E");
    TypeQuelconque glob(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_double(1.));
    para.Ajout_grandeur_consultable(&glob, "C__glob");
    TypeQuelconque n(GENERIQUE_UNE_CONSTANTE_GLOB_DOUBLE_UTILISATEUR, NU_DDL, Grandeur_scalaire_entier(3));
    para.Ajout_grandeur_consultable(&n, "C__n");
  }
  double E() { return para.GrandeurGlobal("C__E")->GrandeurNumOrdre(1); }
  ParaGlob para;
};

TEST(ConstantesUtilisateur, ConsoleChangeIsSeenByLaterRecords)
{
  RepertoireTemporaire rep;
  Registre reg;
  RepertoireTemporaire::Ecrire("calc.info", "module C__E\nmodule C__E\n");
  auto lec = Lecteur("calc");
  kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  lec->NouvelleDonnee();
  EXPECT_EQ(LitParametre(*lec, "module"), 210000.);

  std::string sortie;
  {
    kvtest::CinScript console("C__E 3.5 reste de ligne\nsuite\n");
    sortie = kvtest::CaptureCout([&] { reg.para.Modif_interactive_constante_utilisateur(); });
    // the rest of the answer's line is dropped
    std::string ligne;
    std::getline(std::cin, ligne);
    EXPECT_EQ(ligne, "suite");
  }
  EXPECT_EQ(sortie, "\n nom de la constante utilisateur a modifier ?  (nom lu: C__E) "
                    "\n valeur actuelle  210000 nouvelle valeur ? "
                    "\n modification de la constante utilisateur : C__E ancienne valeur 210000 nouvelle valeur lue 3.5");
  EXPECT_EQ(reg.E(), 3.5);
  lec->NouvelleDonnee();
  EXPECT_EQ(LitParametre(*lec, "module"), 3.5);

  // at print level 0 the change is silent
  reg.para.Change_niveau_impression(0);
  kvtest::CinScript console("C__E\n-1\n");
  sortie = kvtest::CaptureCout([&] { reg.para.Modif_interactive_constante_utilisateur(); });
  EXPECT_EQ(sortie.find("modification de la constante"), std::string::npos);
  EXPECT_EQ(reg.E(), -1.);
}

TEST(ConstantesUtilisateur, ConsoleRefusalsChangeNothing)
{
  struct Cas
  {
    const char* reponses;
    std::string message;
  };
  const std::string kRien = " ***  on ne change rien ";
  const std::vector<Cas> cas = {
      {"E\n", "\n *** erreur en lecture d'une constante utilisateur E la variable doit commencer par C__ !! "
              " et on a lue : E" + kRien},
      {"C__absent\n", "\n *** erreur dans l'utilisation de la  constante utilisateur C__absent"
                      " la variable n'existe pas !! " + kRien},
      {"C__glob\n", "\n *** erreur dans l'utilisation de la  grandeur globale C__glob"
                    " ce n'est pas une constante utilisateur !! " + kRien},
      {"C__n\n", "\n *** pb dans dans la modification de la constante utilisateur C__n le conteneur lu C__n"
                 " n'est pas d'un type correct !! "
                 "\n *** erreur inconnue en modification d'une constante utilisateur " + kRien},
      // a new value that is no number, or no new value at all
      {"C__E\nabc\n", "\n *** erreur en lecture de la nouvelle valeur de la constante utilisateur C__E" + kRien},
      {"C__E\n", "\n *** erreur en lecture de la nouvelle valeur de la constante utilisateur C__E" + kRien},
      // end of input before the name: an empty name
      {"", " (nom lu: ) \n *** erreur en lecture d'une constante utilisateur  la variable doit commencer par C__"},
  };
  for (const Cas& c : cas)
  {
    Registre reg;
    const int appels = Nombre_appels_Sortie();
    kvtest::CinScript console(c.reponses);
    const kvtest::ResultatArret r =
        kvtest::ExecuteJusquArret([&] { reg.para.Modif_interactive_constante_utilisateur(); });
    EXPECT_FALSE(r.arrete) << c.reponses;
    EXPECT_NE(r.sortie.find(c.message), std::string::npos) << r.sortie;
    EXPECT_EQ(r.sortie.find("UtilLecture::Modif_interactive_constante_utilisateur(..."), std::string::npos);
    EXPECT_EQ(Nombre_appels_Sortie(), appels) << c.reponses;  // no error exit used up
    EXPECT_EQ(reg.E(), 210000.);
    EXPECT_EQ(reg.para.GrandeurGlobal("C__glob")->GrandeurNumOrdre(1), 1.);
    EXPECT_EQ(reg.para.GrandeurGlobal("C__n")->GrandeurNumOrdre(1), 3.);
  }
}

TEST(ConstantesUtilisateur, ConsoleRefusalNamesItsPlaceAboveLevelThree)
{
  Registre reg;
  reg.para.Change_niveau_impression(4);
  kvtest::CinScript console("E\n");
  const std::string sortie = kvtest::CaptureCout([&] { reg.para.Modif_interactive_constante_utilisateur(); });
  EXPECT_NE(sortie.find(" ***  on ne change rien \n UtilLecture::Modif_interactive_constante_utilisateur(..."),
            std::string::npos)
      << sortie;
}

TEST(ConstantesUtilisateur, InterruptMenuChoiceSeven)
{
  Registre reg;
  {
    kvtest::CinScript console("7\nC__E\n5e5\nc\n");
    const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([] { Handler_signal(0); });
    EXPECT_FALSE(r.arrete);
    EXPECT_NE(r.sortie.find("(7)  modification d'une constante globale utilisateur \n  "
                            "\n nom de la constante utilisateur a modifier ?  (nom lu: C__E) "),
              std::string::npos)
        << r.sortie;
  }
  EXPECT_EQ(reg.E(), 5e5);

  // the input ends inside the dialogue: the constant is kept, then the menu takes its
  // default at the end of input, the requested stop
  kvtest::CinScript console("7\nC__E\n");
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([] { Handler_signal(0); });
  EXPECT_TRUE(r.finale);
  EXPECT_NE(r.sortie.find("fin du programme demande"), std::string::npos);
  EXPECT_EQ(reg.E(), 5e5);
}

}  // namespace
