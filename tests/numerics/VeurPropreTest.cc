/*
 * Checks an eigenvalue record with an optional eigenvector, then the list that prints a table of
 * such records. The record tests follow ownership through copy, assignment and construction from a
 * view, then send records through their text form and back. The list tests compare the printed
 * report with exact text and read numbers back out of it. Each test builds its own objects, so
 * none depends on the order of the run.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "containers/Tableau.h"
#include "geometry/Vecteur.h"
#include "numerics/LesValVecPropres.h"
#include "numerics/VeurPropre.h"

namespace {

// Components are numbered from 1: Vec3(1., -2., 3.) gives v(2) = -2.
Vecteur Vec3(double a, double b, double c)
{
  Vecteur v(3);
  v(1) = a;
  v(2) = b;
  v(3) = c;
  return v;
}

TEST(VeurPropre, CopiesKeepOrDropTheEigenvector)
{
  const VeurPropre sans;
  EXPECT_EQ(sans.Val(), 0.);
  EXPECT_FALSE(sans.Existe_vecteur());

  const VeurPropre avec(2.5, Vec3(1., -2., 3.));
  const VeurPropre copie_avec(avec);
  ASSERT_TRUE(copie_avec.Existe_vecteur());
  EXPECT_EQ(copie_avec.Val(), 2.5);
  EXPECT_EQ(copie_avec.Pv(), Vec3(1., -2., 3.));
  // each record owns its own vector
  EXPECT_NE(&copie_avec.Pv(), &avec.Pv());

  const VeurPropre copie_sans(sans);
  EXPECT_FALSE(copie_sans.Existe_vecteur());

  // assigning a record without vector drops the target's (the leak check sees the rest)
  VeurPropre cible(2.5, Vec3(1., 2., 3.));
  cible = sans;
  EXPECT_FALSE(cible.Existe_vecteur());
  EXPECT_EQ(cible.Val(), 0.);
  // and assigning one with a vector creates it, then reuses it
  cible = avec;
  ASSERT_TRUE(cible.Existe_vecteur());
  EXPECT_EQ(cible.Pv(), avec.Pv());
  cible = VeurPropre(-1., Vec3(4., 5., 6.));
  EXPECT_EQ(cible.Pv(), Vec3(4., 5., 6.));
  // Self-assignment has to leave the record intact: releasing the target's vector before reading
  // the source would destroy the data being copied.
  cible = cible;
  EXPECT_EQ(cible.Val(), -1.);
}

TEST(VeurPropre, CopyOfAViewOwnsItsComponents)
{
  double bloc[2] = {7., 8.};
  const Vecteur vue(2, bloc, false);
  const VeurPropre vp(1., vue);
  // vue refers to bloc's storage, so this write would show through vp if the record had kept the
  // view instead of its own components.
  bloc[0] = 0.;
  EXPECT_EQ(vp.Pv()(1), 7.);
}

TEST(VeurPropre, TextFormRoundTrip)
{
  const VeurPropre source(-0.1, Vec3(1. / 3., 2., -5.));
  std::ostringstream ecrit;
  ecrit << source;
  // Only the start of the text is compared. The 17 significant digits let -0.1 and 1/3 read back
  // as the same doubles, which the exact comparisons below rely on.
  EXPECT_EQ(ecrit.str().rfind("VeurPropre  -0.10000000000000001 Vecteur  taille= 3 ", 0), 0u)
      << ecrit.str();
  // into a record of the right size, of another size, and without vector
  VeurPropre cibles[3] = {VeurPropre(3), VeurPropre(5), VeurPropre()};
  for (VeurPropre& cible : cibles)
  {
    // Reading consumes the stream, so each target gets a fresh one.
    std::istringstream lu(ecrit.str());
    lu >> cible;
    EXPECT_EQ(cible.Val(), -0.1);
    ASSERT_TRUE(cible.Existe_vecteur());
    EXPECT_EQ(cible.Pv(), source.Pv());
  }
}

TEST(VeurPropre, RecordWithoutEigenvectorWritesAnEmptyVector)
{
  VeurPropre sans;
  // Val() gives write access to the eigenvalue; setting it creates no eigenvector.
  sans.Val() = 4.;
  std::ostringstream ecrit;
  ecrit << sans;
  EXPECT_EQ(ecrit.str(), "VeurPropre  4 Vecteur  taille= 0 ");
  VeurPropre relu(2);
  std::istringstream lu(ecrit.str());
  lu >> relu;
  EXPECT_EQ(relu.Val(), 4.);
  // The target began with two components. After the read it holds a vector of size 0, so the text
  // form does not preserve the difference between an absent vector and an empty one.
  EXPECT_EQ(relu.Pv().Taille(), 0);
  // the display shows an empty vector
  const std::string s = kvtest::CaptureCout([&] { sans.Affiche(); });
  EXPECT_EQ(s.find("\n valeur propre : 4 et le vecteur propre :\nTaille du vecteur : 0 .\n"), 0u) << s;
}

TEST(VeurPropre, WrongKeywordStops)
{
  VeurPropre vp(1);
  std::istringstream lu("Vecteur  taille= 1 2 ");
  KV_EXPECT_STOP(lu >> vp, "");
}

TEST(VeurPropre, AbsentEigenvectorIsNotHandedOut)
{
  VeurPropre sans;
  KV_EXPECT_STOP(sans.Pv(), "\n erreur : le vecteur propre n'existe pas ");
}

TEST(LesValVecPropres, ListingOfTheBucklingReport)
{
  const char* entete = "\n        -> valeurs et vecteurs propres associés \n";
  const char* separateur = "               <---------------------->       \n";
  {
    std::ostringstream s;
    // An empty list still prints the heading and one separator.
    LesValVecPropres().Affiche(s);
    EXPECT_EQ(s.str(), std::string(entete) + separateur);
  }
  Tableau<VeurPropre> tab(2);
  tab(1) = VeurPropre(1.5, Vec3(1., 0., -1.));
  tab(2).Val() = 3.;  // no eigenvector: shown empty
  const LesValVecPropres liste(tab);
  const LesValVecPropres copie(liste);
  LesValVecPropres affectee;
  // The report is checked on an object that went through both the copy constructor and assignment,
  // so either one losing a record would change the text.
  affectee = copie;
  std::ostringstream s;
  affectee.Affiche(s);
  // One separator follows the heading and one follows each record: three for these two records.
  const std::string attendu = std::string(entete) + separateur +
                              "\n valeur propre nb 1 = 1.5\n le vecteur propre : \n"
                              "\nTaille du vecteur : 3 .\nComposante(s) :\n\t{  1  0  -1  }\n\n" +
                              separateur +
                              "\n valeur propre nb 2 = 3\n le vecteur propre : \n"
                              "\nTaille du vecteur : 0 .\nComposante(s) :\n\t{  }\n\n" +
                              separateur;
  EXPECT_EQ(s.str(), attendu);
  EXPECT_EQ(affectee.Tab().Taille(), 2);
}

TEST(LesValVecPropres, AfficheKeepsEveryDigit)
{
  Tableau<VeurPropre> tab(1);
  tab(1) = VeurPropre(1. / 3., Vec3(2. / 3., -0.1, 1.e-300));
  std::ostringstream s;
  // A precision of 3 would print 1/3 as 0.333, and the exact comparison below would fail if the
  // listing used it.
  s.precision(3);
  LesValVecPropres(tab).Affiche(s);
  // The 7 skips the characters of "nb 1 = ", leaving the stream at the eigenvalue.
  std::istringstream lu(s.str().substr(s.str().find("nb 1 = ") + 7));
  double valeur = 0.;
  lu >> valeur;
  EXPECT_EQ(valeur, 1. / 3.);
  std::istringstream composantes(s.str().substr(s.str().find('{') + 1));
  double c[3] = {0., 0., 0.};
  composantes >> c[0] >> c[1] >> c[2];
  EXPECT_EQ(c[0], 2. / 3.);
  EXPECT_EQ(c[1], -0.1);
  EXPECT_EQ(c[2], 1.e-300);
  // the stream's own precision is given back
  EXPECT_EQ(s.precision(), 3);
}

}  // namespace
