/*
 * Checks tables of plain reals and integers, where component n is simply element n. These tables
 * are more flexible than those made of tensors or vectors: an empty one can grow, and assignment
 * through the base class takes over the source's size. Arithmetic and numerical assignment still
 * need equal sizes. The text tests cover the creation form, which starts with a class keyword and
 * goes through the factory, and the value form, which an empty table can read.
 */
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "containers/Tableau.h"
#include "containers/Tableau_liste.h"
#include "quantities/NevezGrandeur.h"
#include "quantities/Tab_Grandeur_scalaire.h"

namespace {

TEST(Tab_Grandeur_scalaire, NumberingOneComponentPerElement)
{
  Tab_Grandeur_scalaire_double t(Liste({1.5, 2.}));
  EXPECT_EQ(t.NbMaxiNumeroOrdre(), 2);
  EXPECT_EQ(t.GrandeurNumOrdre(2), 2.);
  // Numbers outside 1..2 read as 0.
  EXPECT_EQ(t.GrandeurNumOrdre(3), 0.);
  EXPECT_EQ(t.GrandeurNumOrdre(0), 0.);
  // A write outside the range is ignored: it neither extends the table nor touches its elements.
  t.Change_GrandeurNumOrdre(3, 7.);
  EXPECT_EQ(t.GrandeurNumOrdre(1), 1.5);
  EXPECT_EQ(t.GrandeurNumOrdre(2), 2.);
  // Direct access and numbered access reach the same storage.
  t(1) = 4.;
  EXPECT_EQ(t.GrandeurNumOrdre(1), 4.);

  Tableau<int> ti(1, 0);
  Tab_Grandeur_scalaire_entier e(ti);
  // Conversion to an integer cuts toward zero, so -2.7 becomes -2 and not -3.
  e.Change_GrandeurNumOrdre(1, -2.7);
  EXPECT_EQ(e.GrandeurNumOrdre(1), -2.);
}

TEST(Tab_Grandeur_scalaire, ResizeRepeatsTheLastElement)
{
  Tab_Grandeur_scalaire_double t(Liste({4., 5.}));
  // The new third element repeats the last one, 5.
  t.Change_taille(3);
  EXPECT_EQ(t.Taille(), 3);
  EXPECT_EQ(t.GrandeurNumOrdre(3), 5.);
  // Shrinking keeps the elements at the front.
  t.Change_taille(1);
  EXPECT_EQ(t.Taille(), 1);
  EXPECT_EQ(t.GrandeurNumOrdre(1), 4.);
}

// An empty table grows with zeros instead of reaching its element 0.
TEST(Tab_Grandeur_scalaire, ResizeOfAnEmptyTableGivesZeros)
{
  Tab_Grandeur_scalaire_double t;
  // Resizing from 0 to 0 must also work, although there is no last element to repeat.
  t.Change_taille(0);
  EXPECT_EQ(t.Taille(), 0);
  t.Change_taille(2);
  EXPECT_EQ(t.Taille(), 2);
  EXPECT_EQ(t.GrandeurNumOrdre(1), 0.);
  EXPECT_EQ(t.GrandeurNumOrdre(2), 0.);
  Tab_Grandeur_scalaire_entier e;
  e.Change_taille(1);
  EXPECT_EQ(e.GrandeurNumOrdre(1), 0.);
}

TEST(Tab_Grandeur_scalaire, AssignmentAdoptsTheSizeArithmeticRequiresIt)
{
  Tab_Grandeur_scalaire_double a(Liste({1., 2.}));
  const Tab_Grandeur_scalaire_double b(Liste({3., 4., 5.}));
  TypeQuelconque::Grandeur& g = a;
  // a goes from two elements to three; the assignment does not compare sizes.
  g = b;
  EXPECT_EQ(a.Taille(), 3);
  EXPECT_EQ(a.GrandeurNumOrdre(3), 5.);
  Tab_Grandeur_scalaire_double c(Liste({1., 2.}));
  TypeQuelconque::Grandeur& gc = c;
  // Numerical assignment copies values into the existing elements, so 3 against 2 stops and c
  // keeps its size.
  KV_EXPECT_STOP(gc.Affectation_numerique(b), "\n erreur sur les tailles, elles sont differentes ! operation impossible "
                                              "\n Tab_Grandeur_scalaire_double::Affectation_numerique(..");
  EXPECT_EQ(c.Taille(), 2);
  // Sizes agree here: 2 + 1 = 3 in the second element.
  gc += Tab_Grandeur_scalaire_double(Liste({1., 1.}));
  EXPECT_EQ(c.GrandeurNumOrdre(2), 3.);
  // Two elements, as in c, so the refusals below come from the class and not from the size.
  const Tab_Grandeur_scalaire_entier e(Tableau<int>(2, 1));
  KV_EXPECT_STOP(gc = e, "\n erreur a l'affectation: type de l'objet: \n Tab_Grandeur_scalaire_double::operator = (..");
  KV_EXPECT_STOP(gc += e, "\n erreur sur le : type de l'objet: \n Tab_Grandeur_scalaire_double::operator+= (..");
}

TEST(Tab_Grandeur_scalaire, TextFormsReadBack)
{
  const Tab_Grandeur_scalaire_double t(Liste({0.1, -2.}));
  std::ostringstream creation;
  t.EcriturePourLectureAvecCreation(creation);
  EXPECT_EQ(creation.str().find(" Tab_G_s_double= Tableau :taille= 2 "), 0u) << creation.str();
  std::istringstream is(creation.str());
  std::unique_ptr<TypeQuelconque::Grandeur> relu(NevezGrandeurParticuliereEnLecture(PARTICULIER_TABLEAU_SCALAIRE_DOUBLE, is));
  ASSERT_EQ(relu->NbMaxiNumeroOrdre(), 2);
  EXPECT_EQ(relu->GrandeurNumOrdre(1), 0.1);
  EXPECT_EQ(relu->GrandeurNumOrdre(2), -2.);

  std::ostringstream valeur;
  t.Ecriture_grandeur(valeur);
  // The value form leaves out the class keyword and starts at the table header.
  EXPECT_EQ(valeur.str().find("Tableau :taille= 2"), 0u);
  // v starts empty and takes the size 2 from the text, so no matching table has to be prepared.
  Tab_Grandeur_scalaire_double v;
  std::istringstream iv(valeur.str());
  v.Lecture_grandeur(iv);
  EXPECT_EQ(v.Taille(), 2);
  EXPECT_EQ(v.GrandeurNumOrdre(1), 0.1);

  // The text is well formed but belongs to the integer table, so reading stops at the first
  // keyword.
  std::istringstream faux(" Tab_G_s_entier= Tableau :taille= 0 ");
  KV_EXPECT_STOP(Tab_Grandeur_scalaire_double{faux},
                 "\n erreur en lecteur, on attendait le mot cle: Tab_G_s_double= "
                 "\n Tab_Grandeur_scalaire_double::Tab_Grandeur_scalaire_double(istream & ent)");
  // Integer entries carry the keyword d= as well, the same one as reals.
  std::istringstream ie(" Tab_G_s_entier= Tableau :taille= 2  d= 3   d= -4  ");
  std::unique_ptr<TypeQuelconque::Grandeur> e(NevezGrandeurParticuliereEnLecture(PARTICULIER_TABLEAU_SCALAIRE_ENTIER, ie));
  EXPECT_EQ(e->GrandeurNumOrdre(2), -4.);
}

}  // namespace
