/*
 * Checks Vecteur, a vector of reals indexed from 1 that either owns its block or is a view on
 * storage held elsewhere. An owning vector copies deeply, resizes and hands its block over when
 * moved; a view writes through to the foreign storage and stops when asked to resize or release
 * it. Further tests cover arithmetic, reductions, slices, conversion to MV_Vector, text output and
 * reading, and the display dialogue. Reading validates the whole text before the target changes.
 * The dialogue tests replace the console input with a script.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <utility>

#include "KvTestSupport.h"
#include "Resolin/sparse/MV_Vector.h"
#include "geometry/Vecteur.h"

namespace {

// Builds an owning vector from a list. The size is fixed first, then the components are written
// from index 1.
Vecteur Fait(std::initializer_list<double> l)
{
  Vecteur r(static_cast<int>(l.size()));
  int i = 1;
  for (double x : l) r(i++) = x;
  return r;
}

TEST(Vecteur, ConstructionForms)
{
  EXPECT_EQ(Vecteur().Taille(), 0);
  EXPECT_EQ(Vecteur().Pointeur_vect(), nullptr);
  EXPECT_EQ(Vecteur(3), Fait({0., 0., 0.}));
  EXPECT_EQ(Vecteur(2, 1.5), Fait({1.5, 1.5}));
  const double t[] = {4., 5.};
  // Without a third argument the array is copied; with one, as in the tests below, the vector
  // becomes a view on it.
  EXPECT_EQ(Vecteur(2, t), Fait({4., 5.}));
}

// A moved owning vector hands over its block (nothing copied); a moved view stays a view.
TEST(Vecteur, MoveTakesTheStorageOver)
{
  Vecteur a(Fait({1., 2., 3.}));
  // Address noted before the move: finding it again in b proves that the block changed hands and
  // was not copied.
  const double* bloc = a.Pointeur_vect();
  Vecteur b(std::move(a));
  EXPECT_EQ(b.Pointeur_vect(), bloc);
  EXPECT_EQ(b, Fait({1., 2., 3.}));
  EXPECT_EQ(a.Taille(), 0);
  EXPECT_EQ(a.Pointeur_vect(), nullptr);
  a = b;  // the emptied vector is usable again
  EXPECT_EQ(a, b);

  double t[] = {7., 8.};
  Vecteur vue(2, t, false);
  Vecteur c(std::move(vue));
  EXPECT_EQ(c.Pointeur_vect(), t);
  // Writing through c reaches the array t, so the moved view still points at foreign storage.
  c(1) = 9.;
  EXPECT_EQ(t[0], 9.);
}

TEST(Vecteur, NegativeSizesStop)
{
  KV_EXPECT_STOP(Vecteur(-1), "VECTEUR::VECTEUR (int ) \n");
}

TEST(Vecteur, NegativeSizeWithValueStops)
{
  KV_EXPECT_STOP(Vecteur(-2, 1.), "VECTEUR::VECTEUR (int ,double ) \n");
}

TEST(Vecteur, ComponentAccessIsRangeTested)
{
  Vecteur a = Fait({1., 2.});
  EXPECT_EQ(a(2), 2.);
  KV_EXPECT_STOP(a(3), "\nErreur : composante inexistante !\nVECTEUR::OPERATOR() (int ) \n");
}

TEST(Vecteur, EveryIndexOutsideStopsOnBothAccessors)
{
  Vecteur a = Fait({1., 2., 3.});
  // Reaches the const accessor, which must apply the same test and print the same message.
  const Vecteur& c = a;
  a(1) = 7.;
  EXPECT_EQ(c(1), 7.);
  EXPECT_EQ(c(3), 3.);
  const char* message = "\nErreur : composante inexistante !\nVECTEUR::OPERATOR() (int ) \n";
  // the range test is done in unsigned arithmetic: the extremes of int too
  for (int i : {0, -1, 4, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
  {
    // Names the index in the report if one of the expected stops fails.
    SCOPED_TRACE(i);
    KV_EXPECT_STOP(a(i), message);
    KV_EXPECT_STOP(c(i), message);
  }
  Vecteur vide;
  const Vecteur& cv = vide;
  // With no component at all, even index 1 is outside.
  KV_EXPECT_STOP(vide(1), message);
  KV_EXPECT_STOP(cv(1), message);
  // a view is tested against its own size, not the storage behind it
  double bloc[4] = {1., 2., 3., 4.};
  Vecteur vue(2, bloc, false);
  EXPECT_EQ(vue(2), 2.);
  KV_EXPECT_STOP(vue(3), message);
}

TEST(Vecteur, KeepingResize)
{
  struct Cas { int n; Vecteur attendu; };
  // The components common to both sizes are kept and new ones are zero: from 3 to 5, {1, 2, 3}
  // becomes {1, 2, 3, 0, 0}.
  const Cas cas[] = {{5, Fait({1., 2., 3., 0., 0.})}, {2, Fait({1., 2.})}, {3, Fait({1., 2., 3.})}, {0, Vecteur()}};
  for (const Cas& c : cas)
  {
    Vecteur a = Fait({1., 2., 3.});
    a.Change_taille(c.n);
    EXPECT_EQ(a, c.attendu) << c.n;
  }
  Vecteur a = Fait({1., 2., 3.});
  a.Change_taille(0);
  // Size 0 gives the block up, and the vector can still be sized again afterwards.
  EXPECT_EQ(a.Pointeur_vect(), nullptr);
  // Nothing was left to keep, so both components take the given value 7.
  a.Change_taille(2, 7.);
  EXPECT_EQ(a, Fait({7., 7.}));
}

TEST(Vecteur, ViewsShareStorageAndRefuseToResize)
{
  double bloc[3] = {1., 2., 3.};
  Vecteur vue(3, bloc, true);  // the flag does not make it owning
  // Allowed because the size stays the same; the value is written into the viewed array.
  vue.Change_taille(3, 7.);
  EXPECT_EQ(bloc[1], 7.);
  Vecteur copie(vue);  // a copy of a view is a view
  copie(1) = -1.;
  EXPECT_EQ(bloc[0], -1.);
  vue = Fait({4., 5., 6.});  // same size: copied into the viewed storage
  EXPECT_EQ(bloc[2], 6.);
  // Four components do not fit in the three of the viewed array, and a view may not allocate
  // others.
  KV_EXPECT_STOP(vue.Change_taille(4),
                 "\n*** Erreur de changement de taille \n il s'agit d'un vecteur particulier qui ne gere pas sa propre memoire ");
}

TEST(Vecteur, ViewRefusesAssignmentOfAnotherSize)
{
  double bloc[2] = {1., 2.};
  Vecteur vue(2, bloc, false);
  // Assignment to a view copies into its storage, which requires equal sizes; the refusal leaves
  // the size at 2.
  KV_EXPECT_STOP(vue = Fait({1., 2., 3.}), "ne gere pas sa propre memoire");
  EXPECT_EQ(vue.Taille(), 2);
}

TEST(Vecteur, EmptyViewRefusesToTakeStorage)
{
  // a view on no storage would otherwise allocate a block it can never free
  Vecteur vue(0, nullptr, false);
  KV_EXPECT_STOP(vue = Fait({1., 2.}), "ne gere pas sa propre memoire");
  EXPECT_EQ(vue.Taille(), 0);
}

TEST(Vecteur, ViewRefusesRelease)
{
  double bloc[1] = {1.};
  Vecteur vue(1, bloc, false);
  // The block belongs to the caller and must not be freed through the view.
  KV_EXPECT_STOP(vue.Libere(), "VECTEUR::LIBERE () \n");
}

TEST(Vecteur, OwningCopiesDoNotShare)
{
  Vecteur a = Fait({1., 2.});
  Vecteur b(a);
  b(1) = 9.;
  EXPECT_EQ(a(1), 1.);
  Vecteur c;
  // c starts empty and is sized by the assignment, which must copy like the constructor above.
  c = a;
  c(2) = 8.;
  EXPECT_EQ(a(2), 2.);
  EXPECT_EQ(c.Taille(), 2);
}

TEST(Vecteur, Arithmetic)
{
  const Vecteur a = Fait({1., 2., 2.}), b = Fait({3., -1., 0.5});
  EXPECT_EQ(a + b, Fait({4., 1., 2.5}));
  EXPECT_EQ(a - b, Fait({-2., 3., 1.5}));
  EXPECT_EQ(-a, Fait({-1., -2., -2.}));
  // 1*3 + 2*(-1) + 2*0.5 = 2; Prod_scal is the same product under a name.
  EXPECT_EQ(a * b, 2.);
  EXPECT_EQ(a.Prod_scal(b), 2.);
  EXPECT_EQ(a * 2., Fait({2., 4., 4.}));
  EXPECT_EQ(2. * a, Fait({2., 4., 4.}));
  EXPECT_EQ(a / 2., Fait({0.5, 1., 1.}));
  // sqrt(1 + 4 + 4) = 3, also given by the operator ! below.
  EXPECT_EQ(a.Norme(), 3.);
  EXPECT_EQ(!a, 3.);
  Vecteur c(a);
  c += b;
  c -= a;
  // a + b - a equals b exactly because these values and their sums have exact binary forms; with
  // arbitrary reals a tolerance would be needed.
  EXPECT_EQ(c, b);
  c *= 2.;
  c /= 4.;
  EXPECT_EQ(c, Fait({1.5, -0.5, 0.25}));
  Vecteur n = Fait({3., 4.});
  EXPECT_EQ(n.Normer(), Fait({0.6, 0.8}));
  // Too short on purpose: Prod_ii resizes its result to the three products taken term by term.
  Vecteur p(1);
  a.Prod_ii(b, p);
  EXPECT_EQ(p, Fait({3., -2., 1.}));
  Vecteur vide;
  vide *= 0.;  // no check, nothing to do
  EXPECT_EQ(vide.Taille(), 0);
}

TEST(Vecteur, SizeMismatchStops)
{
  KV_EXPECT_STOP(Fait({1.}) + Fait({1., 2.}), "\nErreur : tailles non egales !\nVECTEUR::OPERATOR+ (Vecteur ) \n");
}

TEST(Vecteur, DivisionByZeroStops)
{
  // An empty vector and a zero divisor share this message.
  KV_EXPECT_STOP(Fait({1.}) / 0., "\nErreur : taille nulle ou division par zero !\n");
}

TEST(Vecteur, ProductOfAnEmptyVectorStops)
{
  // Unlike the in-place *= of the Arithmetic test, which accepts an empty vector, the product that
  // returns a new vector refuses it.
  KV_EXPECT_STOP(Vecteur() * 2., "\nErreur : taille nulle !\n");
}

TEST(Vecteur, ProdIiChecksSizes)
{
  Vecteur p;
  KV_EXPECT_STOP(Fait({1., 2.}).Prod_ii(Fait({1.}), p), "Vecteur::Prod_ii(const Vecteur& A, Vecteur& P) \n");
}

TEST(Vecteur, ReductionsAndExtremes)
{
  const Vecteur a = Fait({2., -5., 5.});
  // An index that cannot be a result, so the test sees that the call writes it.
  int i = -1;
  EXPECT_EQ(a.Max_val_abs(i), 5.);
  EXPECT_EQ(i, 2);  // the first one reaching it
  // Same component as above, the first of the two with absolute value 5, but with its sign kept.
  EXPECT_EQ(a.Max_val_abs_signe(), -5.);
  EXPECT_EQ(a.Somme(), 2.);
  EXPECT_EQ(a.SommeAbs(), 12.);
  EXPECT_DOUBLE_EQ(a.Moyenne(), 2. / 3.);
  EXPECT_EQ(Vecteur().Moyenne(), 0.);
  EXPECT_EQ(Vecteur().Max_val_abs(i), 0.);
  // 0 is not a valid index here and tells that there was no component to choose.
  EXPECT_EQ(i, 0);
  // Equality follows the rules of floating point: NaN differs from itself, so a vector holding one
  // is not even equal to its like.
  EXPECT_FALSE(Fait({std::numeric_limits<double>::quiet_NaN()}) == Fait({std::numeric_limits<double>::quiet_NaN()}));
  Vecteur z = a;
  z.Inita(3.);
  EXPECT_EQ(z, Fait({3., 3., 3.}));
  z.Zero();
  // Zero clears the components but keeps the size 3.
  EXPECT_EQ(z, Vecteur(3));
}

TEST(Vecteur, Slices)
{
  const Vecteur grand = Fait({1., 2., 3., 4.});
  Vecteur part(2);
  // Fills part from index 3 of grand onwards; the size of part decides how many components are
  // taken.
  part.Egale_une_partie_de(grand, 3);
  EXPECT_EQ(part, Fait({3., 4.}));
  Vecteur g(4);
  // The reverse direction: g is written from index 2 and keeps its other components.
  g.Une_partie_egale(2, Fait({7., 8.}));
  EXPECT_EQ(g, Fait({0., 7., 8., 0.}));
  // Two components from index 4 would need index 5 in a vector of 4.
  KV_EXPECT_STOP(part.Egale_une_partie_de(grand, 4),
                 "\nErreur, affectation impossible: indice= 4 vec.Taille()= 4 (*this).Taille()= 2 !\n");
}

TEST(Vecteur, KitVectorsViewOrCopy)
{
  Vecteur a = Fait({1., 2.});
  // The caller has to delete this object. It refers to the block of a, and it counts from 0: its
  // element 1 is a(2).
  MV_Vector<double>* mv = a.Nouveau_MV_Vector_double();
  (*mv)(1) = 5.;
  EXPECT_TRUE(mv->ref());
  delete mv;  // leaves the block alone
  EXPECT_EQ(a(2), 5.);
  MV_Vector<double> vue = a.MV_vecteur_double();
  EXPECT_EQ(vue.size(), 2);
  // Building a Vecteur from the MV_Vector copies the values, so writing to b leaves a(1) at 1.
  Vecteur b(vue);  // owning copy
  b(1) = 0.;
  EXPECT_EQ(a(1), 1.);
  Vecteur c;
  c = vue;
  EXPECT_EQ(c, a);
}

TEST(Vecteur, TextFormRoundTripsAtSeventeenDigits)
{
  // Neither 0.1 nor -1/3 has an exact binary form; 17 significant digits are enough to recover the
  // same double, hence the exact comparison.
  const Vecteur a = Fait({0.1, -1. / 3., 6.02214076e23});
  std::ostringstream out;
  out << a;
  EXPECT_EQ(out.str().rfind("Vecteur  taille= 3 ", 0), 0u);
  Vecteur b(1);  // another size: resized on reading
  std::istringstream in(out.str());
  in >> b;
  EXPECT_EQ(b, a);
  std::ostringstream simple;
  simple << Fait({1.5, -3.});
  EXPECT_EQ(simple.str(), "Vecteur  taille= 2 1.5 -3 ");
}

TEST(Vecteur, ReaderRefusesAWrongWordNamingIt)
{
  Vecteur a;
  std::istringstream in("Coordonnee taille= 1 2");
  const auto r = kvtest::ExecuteJusquArret([&] { in >> a; });
  EXPECT_TRUE(r.arrete);
  // The whole output is compared, including the line printed on the way out, not just a fragment.
  EXPECT_EQ(r.sortie, "\n *** erreur en lecture: on attendait le mot cle Vecteur et on a lu: Coordonnee\n"
                      "\n passage dans la methode Sortie \n ");
}

TEST(Vecteur, ReaderRefusesANegativeSizeBeforeSizing)
{
  Vecteur a(2);
  std::istringstream in("Vecteur  taille= -3 1 2 3");
  // The size is checked before it is used, so the vector still has its two components.
  KV_EXPECT_STOP(in >> a, "taille lue n'est pas valide");
  EXPECT_EQ(a.Taille(), 2);
}

TEST(Vecteur, ReaderRefusesAnUnreadableSize)
{
  Vecteur a(2);
  // A word where the integer should be gives the same refusal as a negative size.
  std::istringstream in("Vecteur  taille= trois");
  KV_EXPECT_STOP(in >> a, "taille lue n'est pas valide");
}

TEST(Vecteur, ReaderRefusesMissingOrBadComponentsBeforeSizing)
{
  struct Cas { const char* texte; const char* attendu; };
  // A component must be a finite real as a whole word: "1,5" is not cut to 1, and 1e999 overflows
  // a double. The count of 2000000000 must fail on the missing second component, not on an attempt
  // to allocate that many.
  const Cas cas[] = {
      {"Vecteur  taille= 3 1 2", "de taille 3, la composante 3 manque "},
      {"Vecteur  taille= 2 1,5 2", "de taille 2, la composante 1 n'est pas un reel fini: 1,5 "},
      {"Vecteur  taille= 2 1 nan", "de taille 2, la composante 2 n'est pas un reel fini: nan "},
      {"Vecteur  taille= 2 1 1e999", "de taille 2, la composante 2 n'est pas un reel fini: 1e999 "},
      {"Vecteur  taille= 2000000000 1", "de taille 2000000000, la composante 2 manque "},
  };
  for (const Cas& c : cas)
  {
    // A new target for each case, with values that would show any partial reading.
    Vecteur a = Fait({4., 5.});
    std::istringstream in(c.texte);
    KV_EXPECT_STOP(in >> a, "\n erreur en lecture d'un Vecteur " + std::string(c.attendu) + "\n Vecteur::Lecture(istream & ent) \n");
    EXPECT_EQ(a, Fait({4., 5.})) << "nothing sized or changed before the whole vector is read";
  }
}

TEST(Vecteur, ReadingIntoAViewFillsTheViewedStorage)
{
  double bloc[2] = {0., 0.};
  Vecteur vue(2, bloc, false);
  std::istringstream in("Vecteur  taille= 2 1.5 -3 ");
  in >> vue;
  EXPECT_EQ(bloc[0], 1.5);
  EXPECT_EQ(bloc[1], -3.);
  // The text is valid, but its three components do not fit the view of two.
  std::istringstream autre("Vecteur  taille= 3 1 2 3");
  KV_EXPECT_STOP(autre >> vue, "ne gere pas sa propre memoire");
}

TEST(Vecteur, Displays)
{
  const Vecteur a = Fait({1., 2., 3., 4.});
  EXPECT_EQ(kvtest::CaptureCout([&] { Fait({1., 2.}).Affiche(); }),
            "\nTaille du vecteur : 2 .\nComposante(s) :\n\t{  1  2  }\n\n");
  // From index 1 to 4 by steps of 2, each number in a field of width 2: components 1 and 3.
  EXPECT_EQ(kvtest::CaptureCout([&] { a.Affiche(1, 4, 2, 2); }),
            "\nTaille du vecteur : 4 .\nComposante(s) :\n\t{   1  3 }\n\n");
  // a step below 1 is taken as 1 instead of looping for ever
  EXPECT_EQ(kvtest::CaptureCout([&] { a.Affiche(3, 4, 0, 1); }),
            "\nTaille du vecteur : 4 .\nComposante(s) :\n\t{  3 4 }\n\n");
}

}  // namespace

namespace {

// The five components with the default 14 digits (field width 14).
const char* const kDefaut = "{               1              2              3              4              5 }";

// Console display: each case gives the answers typed and the components expected.
TEST(VecteurEcran, DialogueChoosesClampsOrFallsBack)
{
  Vecteur a(5);
  for (int i = 1; i <= 5; ++i) a(i) = i;
  // reponses holds one answer per line, composantes the list expected in the output, and message
  // tells whether the notice about falling back to defaults must appear.
  struct Cas { const char* reponses; const char* composantes; bool message; };
  // The first "o" asks for the display and the second accepts the defaults. After "n" come first
  // index, last index, step and digits, then a letter to continue. So 2, 4, 2, 3 shows components
  // 2 and 4 in fields of width 3, and -3, 99 become 1, 5.
  const Cas cas[] = {
      {"o\no\nx\n", kDefaut, false},
      {"o\nn\n2\n4\n2\n3\nx\n", "{    2   4 }", false},
      // bounds outside the vector are brought back inside it
      {"o\nn\n-3\n99\n2\n1\nx\n", "{  1 3 5 }", false},
      // a zero step would never end, and 40 digits are too many: defaults
      {"o\nn\n1\n5\n0\n3\nx\n", kDefaut, true},
      {"o\nn\n1\n5\n1\n40\nx\n", "{               1              2", true},
  };
  for (const Cas& c : cas)
  {
    // Supplies the typed answers for one case; a new script is made on each pass.
    kvtest::CinScript script(c.reponses);
    const std::string sortie = kvtest::CaptureCout([&] { a.Affichage_ecran("residu"); });
    EXPECT_NE(sortie.find("\n --- residu -----\n voulez-vous afficher le vecteur ? (o ou n(defaut)) "), std::string::npos);
    EXPECT_NE(sortie.find(c.composantes), std::string::npos) << c.reponses << "\n" << sortie;
    // Compares presence with the expected flag, so an unwanted notice fails as well as a missing
    // one.
    EXPECT_EQ(sortie.find("\n Erreur sur l'entree des donnee !!, on prend les valeurs par defaut ") != std::string::npos,
              c.message)
        << c.reponses;
    EXPECT_NE(sortie.find("\n entrez une lettre pour continuer ? "), std::string::npos);
  }
}

TEST(VecteurEcran, EndsAtTheEndOfInput)
{
  Vecteur a(3, 1.);
  // The input runs out at a different question each time. Reaching the checks shows that no
  // question is repeated for ever on a failed read.
  for (const char* reponses : {"", "o\n", "o\nn\n", "o\no\n"})
  {
    kvtest::CinScript script(reponses);
    const std::string sortie = kvtest::CaptureCout([&] { a.Affichage_ecran("fin"); });
    EXPECT_NE(sortie.find("\n --- fin -----"), std::string::npos) << reponses;
  }
  // an empty vector shows nothing and does not stop
  Vecteur vide;
  // The bounds 1 and 1 do not exist in an empty vector, yet the display must announce size 0 and
  // return without a range stop.
  kvtest::CinScript script("o\nn\n1\n1\n1\n5\n\nx\n");
  const std::string sortie = kvtest::CaptureCout([&] { vide.Affichage_ecran("vide"); });
  EXPECT_NE(sortie.find("\nTaille du vecteur : 0 ."), std::string::npos);
}

}  // namespace
