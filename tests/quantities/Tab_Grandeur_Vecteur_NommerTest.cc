/*
 * Checks a table of named vectors whose component numbers run on from one entry to the next, even
 * when the entries differ in size. DeuxVecteurs builds the fixture, and the tests work on their
 * own tables made from it. They cover numbering and resizing, cloning and change of frame, then
 * arithmetic through a base class reference, where class and size are checked at run time. The
 * last test writes the table as text and reads it back, once through the factory and once into an
 * existing table.
 */
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "Resolin/Mat_pleine.h"
#include "geometry/Vecteur.h"
#include "quantities/NevezGrandeur.h"
#include "quantities/Tab_Grandeur_proprietaire.h"

namespace {

// An arbitrary non-null address is enough because the tests just compare the pointer; nothing here
// may dereference it.
Fonction_nD* const fct = reinterpret_cast<Fonction_nD*>(0x10);  // shared, never called

// Two named vectors: "a" (1, 2) and "b" (3, 4, 5).
Tab_Grandeur_Vecteur_Nommer DeuxVecteurs()
{
  // Both entries start as copies of "a" with two components, so the assignment to t(2) below also
  // changes that entry's size from 2 to 3.
  Tab_Grandeur_Vecteur_Nommer t(Grandeur_Vecteur_Nommer("a", 2, fct), 2);
  t(1).ConteneurVecteur()(1) = 1.;
  t(1).ConteneurVecteur()(2) = 2.;
  Grandeur_Vecteur_Nommer b("b", 3, fct);
  // With these values, component k of the whole table holds k, which makes the numbering checks
  // easy to read.
  for (int i = 1; i <= 3; ++i)
    b.ConteneurVecteur()(i) = 2. + i;
  t(2) = b;
  return t;
}

TEST(Tab_Grandeur_Vecteur_Nommer, CumulativeNumberingOverEntriesOfDifferentSizes)
{
  Tab_Grandeur_Vecteur_Nommer t = DeuxVecteurs();
  EXPECT_EQ(t.Type_grandeurAssocie(), VECTEUR);
  EXPECT_EQ(t.Type_structure_grandeurAssocie(), TABLEAU_T);
  EXPECT_EQ(t.Type_enumGrandeurParticuliere(), PARTICULIER_TABLEAU_VECTEUR_NOMMER);
  EXPECT_EQ(t.NbMaxiNumeroOrdre(), 5);
  struct Cas
  {
    int k;
    double attendu;
  };
  // Number 3 is past the two components of "a" and lands on the first of "b". Numbers 6 and 0 lie
  // outside 1..5 and read as 0 without stopping.
  for (const Cas& c : {Cas{2, 2.}, Cas{3, 3.}, Cas{5, 5.}, Cas{6, 0.}, Cas{0, 0.}})
    EXPECT_EQ(t.GrandeurNumOrdre(c.k), c.attendu) << c.k;
  // 4 minus the two components of "a" leaves the second component of "b".
  t.Change_GrandeurNumOrdre(4, -4.);
  EXPECT_EQ(t(2).ConteneurVecteur()(2), -4.);
  t.Change_GrandeurNumOrdre(6, 9.);  // beyond the last entry: nothing
  EXPECT_EQ(t.NbMaxiNumeroOrdre(), 5);
  EXPECT_EQ(t.GrandeurNumOrdre(5), 5.);

  // The model entry has two components, but with no entries the table has none.
  const Tab_Grandeur_Vecteur_Nommer vide(Grandeur_Vecteur_Nommer("a", 2, fct), 0);
  EXPECT_EQ(vide.NbMaxiNumeroOrdre(), 0);
  EXPECT_EQ(vide.GrandeurNumOrdre(1), 0.);
}

TEST(Tab_Grandeur_Vecteur_Nommer, EntriesShareTheFunctionAndKeepNoFrame)
{
  Tab_Grandeur_Vecteur_Nommer t = DeuxVecteurs();
  // Growth repeats the last entry, "b", with its name and function pointer.
  t.Change_taille(3);
  EXPECT_EQ(*t(3).Nom_ref(), "b");
  EXPECT_EQ(t(3).Fct(), fct);
  // Writing to the new entry must leave entry 2 at 3, so the vector is copied while the pointer is
  // shared.
  t(3).ConteneurVecteur()(1) = 0.;
  EXPECT_EQ(t(2).ConteneurVecteur()(1), 3.);
  const std::unique_ptr<TypeQuelconque::Grandeur> clone(t.New_idem_grandeur());
  EXPECT_EQ(static_cast<Tab_Grandeur_Vecteur_Nommer&>(*clone)(1).Fct(), fct);
  // A 3 by 3 matrix filled with 7 would alter the values if it were applied.
  Mat_pleine m(3, 3, 7.);
  t.Change_repere(m, m);
  EXPECT_EQ(t.GrandeurNumOrdre(1), 1.);
  EXPECT_EQ(t.GrandeurNumOrdre(5), 5.);
}

TEST(Tab_Grandeur_Vecteur_Nommer, ChecksOfClassAndSize)
{
  Tab_Grandeur_Vecteur_Nommer a = DeuxVecteurs();
  const Tab_Grandeur_Vecteur_Nommer b = DeuxVecteurs();
  TypeQuelconque::Grandeur& g = a;
  g += b;
  EXPECT_EQ(a.GrandeurNumOrdre(5), 10.);
  g -= b;
  EXPECT_EQ(a.GrandeurNumOrdre(5), 5.);
  // a table of plain vectors shares kind and structure but not the class
  const Tab_Grandeur_Vecteur plain(Vecteur(2), 2);
  // Both tables have two entries, so this refusal comes from the class and not from the size.
  KV_EXPECT_STOP(g += plain, "\n erreur sur le : type de l'objet: \n Tab_Grandeur_Vecteur_Nommer::operator+= (..");
  const Tab_Grandeur_Vecteur_Nommer un(Grandeur_Vecteur_Nommer("a", 2, fct), 1);
  KV_EXPECT_STOP(g -= un, "\n erreur sur les dimensions des tableaux taille  de this puis de a 2 1 "
                          "\n Tab_Grandeur_Vecteur_Nommer::operator-= (..");
  KV_EXPECT_STOP(g = un, "\n erreur a l'affectation: la taille de this 2 n'est pas egale a celle  du parametre 1");
  EXPECT_EQ(a.GrandeurNumOrdre(5), 5.);
}

TEST(Tab_Grandeur_Vecteur_Nommer, TextForms)
{
  const Tab_Grandeur_Vecteur_Nommer a = DeuxVecteurs();
  std::ostringstream creation;
  EcritureGrandeurPourLectureAvecCreation(creation, a);
  EXPECT_EQ(creation.str().find(" Tableau_de_Vecteur_Nommer_nb= 2 "), 0u);
  // The extra word shows that reading stops right after the table.
  std::istringstream ic(creation.str() + " fin");
  std::unique_ptr<TypeQuelconque::Grandeur> relu(NevezGrandeurParticuliereEnLecture(PARTICULIER_TABLEAU_VECTEUR_NOMMER, ic));
  const Tab_Grandeur_Vecteur_Nommer& r = static_cast<const Tab_Grandeur_Vecteur_Nommer&>(*relu);
  ASSERT_EQ(r.NbMaxiNumeroOrdre(), 5);
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(r.GrandeurNumOrdre(k), a.GrandeurNumOrdre(k));
  EXPECT_EQ(*r(1).Nom_ref(), "a");
  EXPECT_EQ(*r(2).Nom_ref(), "b");
  // Names and values come back from the text, the function pointer does not.
  EXPECT_EQ(r(1).Fct(), nullptr);
  std::string mot;
  ic >> mot;
  EXPECT_EQ(mot, "fin");

  // keyword text into a table of the same shape; another count stops
  std::ostringstream os;
  os << a;
  Tab_Grandeur_Vecteur_Nommer b = DeuxVecteurs();
  // b is built with the same values as a, so without a reset the check on component 4 would pass
  // even if nothing were read.
  b.InitParDefaut();
  std::istringstream is(os.str());
  b.Lecture_grandeur(is);
  EXPECT_EQ(b.GrandeurNumOrdre(4), 4.);
  // Reading does not resize this kind of table: three entries cannot take a text that announces
  // two.
  Tab_Grandeur_Vecteur_Nommer trois(Grandeur_Vecteur_Nommer("a", 2, fct), 3);
  std::istringstream is3(os.str());
  KV_EXPECT_STOP(is3 >> trois, "\n erreur en lecteur, la taille actuelle du tableau: 3 est differente de la taille lue: 2");
}

}  // namespace
