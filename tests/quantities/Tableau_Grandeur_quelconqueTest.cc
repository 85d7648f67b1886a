/*
 * Checks a table whose elements may be of different classes, here a real followed by a tensor.
 * Operations are passed to the elements one after the other, so each element applies its own class
 * check. The table itself offers no component numbers, and the tests therefore look at values
 * through Element. Reading text back needs a table that already has the same count and the same
 * classes in the same order.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tableau_Grandeur_quelconque.h"
#include "tensors/ordre2/Tenseur2HH.h"

namespace {

// A real, then a 2D tensor.
Tableau_Grandeur_quelconque ReelEtTenseur(double x, double t11)
{
  Grandeur_scalaire_double reel(x);
  Grandeur_TenseurHH tenseur(Tenseur2HH(t11, 2., 3.));
  // The pointers refer to locals that vanish on return, so the table has to hold its own copies of
  // both elements.
  Tableau<TypeQuelconque::Grandeur*> t(2);
  t(1) = &reel;
  t(2) = &tenseur;
  return Tableau_Grandeur_quelconque(t);
}

TEST(Tableau_Grandeur_quelconque, ElementWiseOperations)
{
  Tableau_Grandeur_quelconque t = ReelEtTenseur(1.5, 1.);
  // The factor reaches both elements: 1.5 becomes 3 and the tensor's first component goes from 1
  // to 2.
  t *= 2.;
  EXPECT_EQ(t.Element(1).GrandeurNumOrdre(1), 3.);
  EXPECT_EQ(t.Element(2).GrandeurNumOrdre(1), 2.);
  // The elements have components, but the table reports none and reads as 0 for number 1.
  EXPECT_EQ(t.NbMaxiNumeroOrdre(), 0);
  EXPECT_EQ(t.GrandeurNumOrdre(1), 0.);
  std::ostringstream os;
  KV_EXPECT_STOP(t.Grandeur_brut(os, 3), "\n Tableau_Grandeur_quelconque::Grandeur_brut(...");
}

TEST(Tableau_Grandeur_quelconque, AssignmentStopsAtTheFirstElementOfAnotherClass)
{
  Tableau_Grandeur_quelconque t = ReelEtTenseur(1., 1.);
  Grandeur_scalaire_double reel(5.);
  // Both slots point to the same real, which is enough since the table copies what it is given.
  Tableau<TypeQuelconque::Grandeur*> deux_reels(2, &reel);
  const Tableau_Grandeur_quelconque autre(deux_reels);
  TypeQuelconque::Grandeur& g = t;
  // Element 1 is real on both sides and is assigned first; element 2 is a tensor facing a real and
  // stops.
  KV_EXPECT_STOP(g = autre, "\n Grandeur_TenseurHH::operator = (..");
  // The 5 is already in place: a refused assignment can leave the table partly changed.
  EXPECT_EQ(t.Element(1).GrandeurNumOrdre(1), 5.);
  // With one element against two, the size check stops before any element is compared.
  const Tableau_Grandeur_quelconque un(reel, 1);
  KV_EXPECT_STOP(g = un, "\n erreur a l'affectation: la taille de this 2 n'est pas egale a celle  du parametre 1");
  KV_EXPECT_STOP(g += un, "\n erreur sur les dimensions des tableaux taille  de this puis de a 2 1 ");
}

TEST(Tableau_Grandeur_quelconque, Resize)
{
  Grandeur_scalaire_double reel(1.);
  Tableau_Grandeur_quelconque t(reel, 3);
  // Changing element 3 alone tells it apart from the others, which were built from the same real.
  t.Element(3) = Grandeur_scalaire_double(3.);
  Tableau_Grandeur_quelconque u(t);
  u.Change_taille(5);
  EXPECT_EQ(u.Taille(), 5);
  // Growth from 3 to 5 repeats the last element, 3, and not the first, 1.
  EXPECT_EQ(u.Element(5).GrandeurNumOrdre(1), 3.);
  t.Change_taille(1);
  EXPECT_EQ(t.Taille(), 1);
  EXPECT_EQ(t.Element(1).GrandeurNumOrdre(1), 1.);
}

TEST(Tableau_Grandeur_quelconque, TextReadBackIntoATableOfTheSameShape)
{
  const Tableau_Grandeur_quelconque t = ReelEtTenseur(0.25, -4.);
  std::ostringstream os;
  os << t;
  // The classes must match those of the text, as values are read into the existing elements.
  Tableau_Grandeur_quelconque u = ReelEtTenseur(0., 0.);
  std::istringstream is(os.str());
  is >> u;
  EXPECT_EQ(u.Element(1).GrandeurNumOrdre(1), 0.25);
  EXPECT_EQ(u.Element(2).GrandeurNumOrdre(1), -4.);
  Grandeur_scalaire_double reel(1.);
  Tableau_Grandeur_quelconque trois(reel, 3);
  std::istringstream is2(os.str());
  KV_EXPECT_STOP(is2 >> trois, "\n erreur en lecteur, la taille actuelle du tableau: 3 est differente de la taille lue: 2");
}

}  // namespace
