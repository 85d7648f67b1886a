// Interactive builder, XML schema, union search hint and cycle index limits.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "EchecCourbe.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"

TEST(LesCourbes1DOutils, ConstructeurInteractif)
{
  // The answers come from the scripted std::cin below, so the command file holds no curve section.
  FichierCourbes f("rien\n");
  LesCourbes1D reg;
  std::string sortie;
  {
    // One answer per line: "o" accepts, the first 2 takes a kind, the second 2 is refused as
    // already chosen, 99 falls outside 0 to 24, and 0 ends the dialogue.
    kvtest::CinScript cin("o\n2\n2\n99\n0\n");
    sortie = kvtest::CaptureCout([&] { reg.Info_commande_lesCourbes1D(*f.lecteur); });
  }
  EXPECT_NE(sortie.find("\n type d'element deja choisit, recommencer"), std::string::npos);
  // Searching again one character past the first hit proves the message came once, so 99 was not
  // reported as a duplicate. It relies on the check above: with no hit at all, npos + 1 wraps to 0
  // and this would still pass.
  EXPECT_EQ(sortie.find("deja choisit", sortie.find("deja choisit") + 1), std::string::npos);
  EXPECT_NE(sortie.find("\n Erreur on attendait un entier entre 0 et 24 !!, "), std::string::npos);
  EXPECT_NE(sortie.find(" (6) COURBEPOLYHERMITE_1_D   "), std::string::npos);
  EXPECT_TRUE(reg.Existe("exemple_courbe2"));
  EXPECT_EQ(reg.Trouve("exemple_courbe2")->Type_courbe(), COURBE_EXPOAFF);
  // refusing the curves adds nothing
  LesCourbes1D reg2;
  {
    kvtest::CinScript cin("\n");
    kvtest::CaptureCout([&] { reg2.Info_commande_lesCourbes1D(*f.lecteur); });
  }
  EXPECT_FALSE(reg2.Existe("exemple_courbe1"));
}

TEST(LesCourbes1DOutils, SchemaXML)
{
  LesCourbes1D reg;
  std::ostringstream sort;
  reg.SchemaXML_lesCourbes1D(sort, XML_TYPE_GLOBAUX);
  const std::string s = sort.str();
  EXPECT_NE(s.find("<xs:complexType name=\"COURBEPOLYLINEAIRE_1_D\" >"), std::string::npos);
  EXPECT_NE(s.find("<xs:complexType name=\"COURBEPOLYHERMITE_1_D\" >"), std::string::npos);
  EXPECT_NE(s.find("<xs:complexType name=\"COURBE_POLY_LAGRANGE\" >"), std::string::npos);
  // Writing the schema also fills the registry with example curves, so the call changes reg.
  EXPECT_TRUE(reg.Existe("exemple_courbe23"));
  std::ostringstream sort2;
  // A mode the schema does not handle is reported in the output stream itself, not on std::cout.
  reg.SchemaXML_lesCourbes1D(sort2, XML_ACTION_INTERACTIVE);
  EXPECT_NE(sort2.str().find("\n SchemaXML: cas non pris en compte "), std::string::npos);
}

TEST(LesCourbes1DOutils, UnionIndependanteDeLaRechercheprecedente)
{
  // Each member is a constant, 1, 2 or 3, so the value returned tells which interval was picked.
  FichierCourbes f(
      "les_courbes_1D\ncf1 COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\ncf2 COURBEPOLYNOMIALE\n debut_coef= 2. fin_coef\n"
      "cf3 COURBEPOLYNOMIALE\n debut_coef= 3. fin_coef\nu F_UNION_1D\n Xmin= -10  courbe= cf1 Xmax= 0\n"
      " courbe= cf2 Xmax= 10\n courbe= cf3 Xmax= 20\n permet_affichage_ 3\n fin_courbe_union\n"
      "seule F_UNION_1D\n courbe= cf1 fin_courbe_union\nles_fonctions_nD\n");
  LesCourbes1D reg;
  kvtest::CaptureCout([&] { reg.Lecture(*f.lecteur); });
  Courbe1D* u = reg.Trouve("u");
  // The points jump from the last interval back to the middle, then the first, then the last, so a
  // hint left by the previous search cannot help. A shared bound belongs to the interval on its
  // right: 0 gives 2 and 10 gives 3.
  EXPECT_EQ(u->Valeur(15.), 3.);
  EXPECT_EQ(u->Valeur(0.), 2.);
  EXPECT_EQ(u->Valeur(-5.), 1.);
  EXPECT_EQ(u->Valeur(10.), 3.);
  Courbe1D* seule = reg.Trouve("seule");
  // Without Xmin or Xmax the single member covers even very large abscissas.
  EXPECT_EQ(seule->Valeur(-1e15), 1.);
  EXPECT_EQ(seule->Valeur(1e15), 1.);
  EXPECT_TRUE(seule->Valeur_stricte(1e15).dans_domaine);
  // the display level is kept through a restart
  std::ostringstream sort;
  reg.Ecriture_base_info(sort, 1);
  EXPECT_NE(sort.str().find("\n permet_affichage: 3"), std::string::npos);
}

TEST(LesCourbes1DOutils, IndiceDeCycleHorsDesEntiers)
{
  // p is f(x) = x, so within a cycle the result equals the distance from the cycle's start.
  FichierCourbes f(
      "les_courbes_1D\np COURBEPOLYNOMIALE\n debut_coef= 0. 1. fin_coef\n"
      "c F_CYCLIQUE\n courbe1= p\n longueur_cycle_= 1e-12  decalageX_= 10.\nles_fonctions_nD\n");
  LesCourbes1D reg;
  const std::string sortie = kvtest::CaptureCout([&] { reg.Lecture(*f.lecteur); });
  // A tiny cycle length only draws a message; the curve is still registered and usable.
  EXPECT_NE(sortie.find("c'est une grandeur tres petite"), std::string::npos);
  Courbe1D* c = reg.Trouve("c");
  // Doubles near 10 are about 1.8e-15 apart, so the argument is off by at most 0.9e-15, just
  // inside the tolerance.
  EXPECT_NEAR(c->Valeur(10. + 0.5e-12), 0.5e-12, 1e-15);  // 10 + 5e-13 carries round-off
  // Here the cycle index would be about 1e10 / 1e-12 = 1e22, beyond even a 64-bit integer; the
  // evaluation must throw without calling Sortie.
  KV_EXPECT_ECHEC_COURBE(c->Valeur(1e10), "n'est pas calculable");
}
