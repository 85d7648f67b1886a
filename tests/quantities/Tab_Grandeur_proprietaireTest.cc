/*
 * Checks tables of tensors, points and vectors that own their entries and number components
 * uniformly across them. TroisTenseurs fills three tensors through the running number, so a value
 * tells which entry and position it came from. The tests follow that numbering through resizing,
 * through operations refused for a wrong class or size, and through the two text forms. The
 * creation form rebuilds a table through the factory, while the value form needs a table of the
 * right size to read into.
 */
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "quantities/NevezGrandeur.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace {

// Three symmetric 3D tensors; entry e holds 100 e + its stored position.
Tab_Grandeur_TenseurHH TroisTenseurs()
{
  Tab_Grandeur_TenseurHH t(Tenseur3HH(), 3);
  // A symmetric 3D tensor has 6 components. For k = 7, (7 - 1) / 6 + 1 = 2 and (7 - 1) % 6 + 1 = 1
  // give 201; k = 18 gives 306.
  for (int k = 1; k <= 18; ++k)
    t.Change_GrandeurNumOrdre(k, 100. * ((k - 1) / 6 + 1) + (k - 1) % 6 + 1);
  return t;
}

TEST(Tab_Grandeur_proprietaire, UniformNumbering)
{
  const Tab_Grandeur_TenseurHH t = TroisTenseurs();
  EXPECT_EQ(t.NbMaxiNumeroOrdre(), 18);
  EXPECT_EQ(t.GrandeurNumOrdre(7), 201.);
  EXPECT_EQ(t.GrandeurNumOrdre(18), 306.);
  EXPECT_EQ(t.Element(2).GrandeurNumOrdre(1), 201.);
  // A number past the end stops when the table has entries, whereas the empty table below returns
  // 0.
  KV_EXPECT_STOP(t.GrandeurNumOrdre(19), "composante inexistante");
  const Tab_Grandeur_Coordonnee vide(Coordonnee(3), 0);
  EXPECT_EQ(vide.NbMaxiNumeroOrdre(), 0);
  EXPECT_EQ(vide.GrandeurNumOrdre(1), 0.);
  std::ostringstream os;
  // With no entries the text ends at the count.
  os << vide;
  EXPECT_EQ(os.str(), " Tableau_de_Coordonnee_nb= 0");
}

TEST(Tab_Grandeur_proprietaire, ResizeCopiesTheLastEntryIndependently)
{
  Tab_Grandeur_TenseurHH t = TroisTenseurs();
  // The address is kept to check that entry 1 is still the same object after the table grows and
  // shrinks.
  const Grandeur_TenseurHH* premiere = &t.Element(1);
  t.Change_taille(4);
  // Number 19 is the first component of entry 4, a copy of entry 3, hence 301.
  EXPECT_EQ(t.GrandeurNumOrdre(19), 301.);
  t.Element(4).Change_GrandeurNumOrdre(1, -1.);
  // Number 13 is the first component of entry 3, which the write to entry 4 must not reach.
  EXPECT_EQ(t.GrandeurNumOrdre(13), 301.);
  t.Change_taille(1);
  EXPECT_EQ(t.Taille(), 1);
  EXPECT_EQ(&t.Element(1), premiere);
  EXPECT_EQ(t.GrandeurNumOrdre(1), 101.);
  Tab_Grandeur_Coordonnee vide(Coordonnee(3), 0);
  // An empty table has no last entry to copy, so it cannot grow.
  KV_EXPECT_STOP(vide.Change_taille(1), "composante inexistante");
}

TEST(Tab_Grandeur_proprietaire, ChecksOfClassAndSize)
{
  Tab_Grandeur_TenseurHH a = TroisTenseurs();
  const Tab_Grandeur_TenseurHH deux(Tenseur3HH(), 2);
  // Three entries, like the table it is added to, so the class alone causes the refusal.
  const Tab_Grandeur_Coordonnee points(Coordonnee(3), 3);
  TypeQuelconque::Grandeur& g = a;
  KV_EXPECT_STOP(g += deux, "\n erreur sur les dimensions des tableaux taille  de this puis de a 3 2 "
                            "\n Tab_Grandeur_TenseurHH::operator+= (..");
  KV_EXPECT_STOP(g += points, "\n erreur sur le : type de l'objet: \n Tab_Grandeur_TenseurHH::operator+= (..");
  KV_EXPECT_STOP(g = deux, "\n erreur a l'affectation: la taille de this 3 n'est pas egale a celle  du parametre 2");
  // The refused operations must leave the values as they were.
  EXPECT_EQ(a.GrandeurNumOrdre(1), 101.);
  const Tab_Grandeur_Vecteur v(Vecteur(2), 1);
  Tab_Grandeur_Vecteur w(Vecteur(2), 1);
  // Same class and same size: the addition goes through, and 0 + 0 stays 0.
  static_cast<TypeQuelconque::Grandeur&>(w) += v;
  EXPECT_EQ(w.GrandeurNumOrdre(1), 0.);
}

TEST(Tab_Grandeur_proprietaire, TextForms)
{
  const Tab_Grandeur_TenseurHH t = TroisTenseurs();
  std::ostringstream creation;
  t.EcriturePourLectureAvecCreation(creation);
  std::istringstream ic(creation.str());
  std::unique_ptr<TypeQuelconque::Grandeur> relu(NevezGrandeurParticuliereEnLecture(PARTICULIER_TABLEAU_TENSEURHH, ic));
  // An assertion, since comparing components makes no sense once the counts differ.
  ASSERT_EQ(relu->NbMaxiNumeroOrdre(), 18);
  for (int k = 1; k <= 18; ++k)
    EXPECT_EQ(relu->GrandeurNumOrdre(k), t.GrandeurNumOrdre(k));

  std::ostringstream valeur;
  t.Ecriture_grandeur(valeur);
  // The value form is read into entries that already exist, so three tensors of the same dimension
  // are prepared first.
  Tab_Grandeur_TenseurHH meme(Tenseur3HH(), 3);
  std::istringstream iv(valeur.str());
  meme.Lecture_grandeur(iv);
  EXPECT_EQ(meme.GrandeurNumOrdre(18), 306.);
  Tab_Grandeur_TenseurHH deux(Tenseur3HH(), 2);
  std::istringstream iv2(valeur.str());
  KV_EXPECT_STOP(deux.Lecture_grandeur(iv2), "\n erreur en lecteur, la taille actuelle du tableau: 2 est differente de la taille lue: 3");
  // The count is checked without resizing, so the table keeps its two entries.
  EXPECT_EQ(deux.Taille(), 2);
}

}  // namespace
