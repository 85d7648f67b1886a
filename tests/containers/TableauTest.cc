/*
 * Exercises Tableau, the array numbered from 1, from construction to text form. Most checks copy
 * the content into a std::vector through Contenu, and compare addresses where a block must be
 * kept. Refusals are caught with KV_EXPECT_STOP or ExecuteJusquArret, often followed by a look at
 * the array to see that it was left unchanged. The reading tests feed back what operator<< wrote,
 * or hand-made damaged records. The last tests count live elements and watch the free lists of
 * RecyclageMemoire.
 */
#include <cmath>
#include <fstream>
#include <limits>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "containers/Tableau.h"
#include "containers/Tableau_liste.h"

namespace {

// Copies the elements out through the checked access, so indices run from 1 to Taille() inclusive;
// an empty array gives an empty vector.
template <class T>
std::vector<T> Contenu(const Tableau<T>& t)
{
  std::vector<T> v;
  for (int i = 1; i <= t.Taille(); ++i)
    v.push_back(t(i));
  return v;
}

// A record without a constructor of its own: new slots must be zero-filled.
struct Brut
{
  // Neither field has an initialiser, so a plain default-initialisation would leave both
  // indeterminate; the zeros checked for b(2) need value-initialisation of the slots.
  int a;
  double b;
};

TEST(Tableau, SizedConstructionHoldsDefaultValues)
{
  EXPECT_EQ(Tableau<int>().Taille(), 0);
  EXPECT_EQ(Tableau<double>(0).Taille(), 0);
  EXPECT_EQ(Contenu(Tableau<int>(3)), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Contenu(Tableau<bool>(2)), (std::vector<bool>{false, false}));
  Tableau<int*> p(4);
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(p(i), nullptr);
  Tableau<Brut> b(2);
  EXPECT_EQ(b(2).a, 0);
  EXPECT_EQ(b(2).b, 0.0);
  Tableau<std::string> s(2);
  EXPECT_TRUE(s(1).empty());
}

TEST(Tableau, NegativeSizesStopTheRun)
{
  KV_EXPECT_STOP(Tableau<int> t(-1), "\nErreur : taille invalide !\nTABLEAU_T::TABLEAU_T(int ) \n");
  // The two constructors stop with different labels, so each is checked with its own.
  KV_EXPECT_STOP(Tableau<int> t(-2, 5), "\nErreur : taille invalide !\nTABLEAU_T::TABLEAU_T(int ,T ) \n");
}

TEST(Tableau, AccessOutsideStopsWithIndexAndSize)
{
  const Tableau<int> t = Liste({1, 2, 3});
  // Constness covers the array and its size, not the elements: the const access returns a
  // reference that can be written.
  t(1) = 10;  // writes through a const array
  EXPECT_EQ(t(1), 10);
  EXPECT_EQ(t(3), 3);
  // the extremes of int as well: the range test is done in unsigned arithmetic
  for (int i : {0, -1, 4, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
  {
    // The message carries the index as it was requested and the current size, 3 here.
    const std::string attendu = "\nErreur : composante inexistante !, nb demande = " +
                                std::to_string(i) +
                                "\nT&  TABLEAU_T::OPERATOR() (int ) \n"
                                "\n  pour info: taille actuelle du tableau = 3 ";
    KV_EXPECT_STOP(t(i), attendu);
  }
  Tableau<int> vide;
  KV_EXPECT_STOP(vide(1), "nb demande = 1\nT&  TABLEAU_T::OPERATOR() (int ) \n\n  pour info: taille actuelle du tableau = 0 ");
}

TEST(Tableau, FirstStopIsRecoverableLaterOnesAreFinal)
{
  Tableau<int> t(1);
  // The order of the two stops is what counts: the first is reported as not final, and the second,
  // in the same test, as final with another notice.
  const auto premier = kvtest::ExecuteJusquArret([&] { t(2); });
  EXPECT_TRUE(premier.arrete);
  EXPECT_FALSE(premier.finale);
  EXPECT_NE(premier.sortie.find("passage dans la methode Sortie"), std::string::npos);
  const auto second = kvtest::ExecuteJusquArret([&] { t(0); });
  EXPECT_TRUE(second.finale);
  EXPECT_NE(second.sortie.find("arret apres une erreur"), std::string::npos);
}

TEST(Tableau, CopyAndAssignmentOwnTheirBlocks)
{
  Tableau<Tableau<int>> a(2);
  a(1) = Liste({5, 7});
  Tableau<Tableau<int>> b(a);
  // The inner arrays are copied too, each with its own block: writing 99 through b leaves 5 in a.
  b(1)(1) = 99;
  EXPECT_EQ(a(1)(1), 5);
  EXPECT_EQ(b(2).Taille(), 0);

  // equal sizes: assignment in place, block kept
  Tableau<int> x = Liste({1, 2, 3});
  const int* adresse = &x(1);
  // The address taken before must still be that of the first element: with 3 elements on both
  // sides the values are written over the old ones.
  x = Liste({4, 5, 6});
  EXPECT_EQ(&x(1), adresse);
  EXPECT_EQ(Contenu(x), (std::vector<int>{4, 5, 6}));
  x = x;
  EXPECT_EQ(Contenu(x), (std::vector<int>{4, 5, 6}));
  // other sizes
  x = Tableau<int>();
  EXPECT_EQ(x.Taille(), 0);
  Tableau<int> y, z = Liste({8, 9});
  // Evaluated from the right: y grows from 0 to 2 elements and is then the source for x, so the
  // assignment must return its target.
  x = y = z;
  EXPECT_EQ(Contenu(x), (std::vector<int>{8, 9}));
  EXPECT_EQ(Contenu(y), (std::vector<int>{8, 9}));

  // pointers are copied as addresses
  int cible = 3;
  Tableau<int*> p(1, &cible);
  Tableau<int*> q(p);
  *q(1) = 4;
  EXPECT_EQ(*p(1), 4);
}

TEST(Tableau, KeepingAndFilledResizes)
{
  struct Cas
  {
    const char* nom;
    void (*operation)(Tableau<int>&);
    std::vector<int> attendu;
  };
  // Each entry starts from 1, 2, 3, 4. Without a fill value the leading elements are kept and new
  // slots are zero; with one, all slots take it, the old ones included. In "filled from own
  // element" the value comes from the block being replaced, so it must outlive that block for the
  // result to be 3 six times. The lambdas capture nothing, which lets them convert to the function
  // pointer of Cas.
  const Cas cas[] = {
      {"grow to 6", [](Tableau<int>& t) { t.Change_taille(6); }, {1, 2, 3, 4, 0, 0}},
      {"shrink to 2", [](Tableau<int>& t) { t.Change_taille(2); }, {1, 2}},
      {"same size", [](Tableau<int>& t) { t.Change_taille(4); }, {1, 2, 3, 4}},
      {"to 0", [](Tableau<int>& t) { t.Change_taille(0); }, {}},
      {"filled to 6", [](Tableau<int>& t) { t.Change_taille(6, 0); }, {0, 0, 0, 0, 0, 0}},
      {"filled to 2", [](Tableau<int>& t) { t.Change_taille(2, 9); }, {9, 9}},
      {"filled same", [](Tableau<int>& t) { t.Change_taille(4, 5); }, {5, 5, 5, 5}},
      {"filled from own element", [](Tableau<int>& t) { t.Change_taille(6, t(3)); }, {3, 3, 3, 3, 3, 3}},
      {"filled same from own element", [](Tableau<int>& t) { t.Change_taille(4, t(2)); }, {2, 2, 2, 2}},
      {"Inita", [](Tableau<int>& t) { EXPECT_EQ(t.Inita(7), 1); }, {7, 7, 7, 7}},
  };
  for (const Cas& c : cas)
  {
    // A fresh array for each entry, since the operations change it.
    Tableau<int> t = Liste({1, 2, 3, 4});
    c.operation(t);
    EXPECT_EQ(Contenu(t), c.attendu) << c.nom;
  }

  Tableau<int> t = Liste({1, 2, 3, 4});
  // Asking for the size already held must not move the block, with or without a fill value.
  const int* adresse = &t(1);
  t.Change_taille(4);
  EXPECT_EQ(&t(1), adresse);
  t.Change_taille(4, 5);
  EXPECT_EQ(&t(1), adresse);

  KV_EXPECT_STOP(t.Change_taille(-1),
                 "\nErreur : taille invalide !\nTABLEAU_T::CHANGE_TAILLE(int ) \n NB: taille actuelle = 4 ");
  KV_EXPECT_STOP(t.Change_taille(-1, 0), " NB: taille actuelle = 4 ");
  // Both refusals come before any change: the four values from the last fill are still there.
  EXPECT_EQ(Contenu(t), (std::vector<int>{5, 5, 5, 5}));
}

TEST(Tableau, ResizingNestedAndStringArrays)
{
  Tableau<Tableau<int>> a(1);
  a(1) = Liste({5, 7});
  // Growing keeps the inner array whole, with its two elements, and the new slots hold empty
  // arrays.
  a.Change_taille(3);
  EXPECT_EQ(Contenu(a(1)), (std::vector<int>{5, 7}));
  EXPECT_EQ(a(3).Taille(), 0);

  Tableau<std::string> s(3);
  s(1) = "A"; s(2) = "B"; s(3) = "C";
  struct Cas { int i; std::vector<std::string> reste; };
  for (const Cas& c : {Cas{1, {"B", "C"}}, Cas{2, {"A", "C"}}, Cas{3, {"A", "B"}}})
  {
    Tableau<std::string> u(s);
    // The elements behind the removed one move down by one and keep their order: removing 2 from
    // A, B, C leaves A, C. The copy u keeps s intact for the next case.
    u.Enleve(c.i);
    EXPECT_EQ(Contenu(u), c.reste) << c.i;
  }
  // 0 and 4 are the nearest indices outside 1 to 3.
  for (int i : {0, 4})
    KV_EXPECT_STOP(s.Enleve(i), "\nErreur : composante inexistante " + std::to_string(i) +
                                    " !\nTABLEAU_T::ENLEVE(int ) \n\n  pour info: taille actuelle du tableau = 3 ");
  Tableau<std::string> un(1);
  // Removing the sole element gives an empty array, on which Libere changes nothing.
  un.Enleve(1);
  EXPECT_EQ(un.Taille(), 0);
  un.Libere();
  EXPECT_EQ(un.Taille(), 0);
}

TEST(Tableau, ComparisonSearchAndLists)
{
  EXPECT_EQ(Liste({1, 2, 3}) == Liste({1, 2, 3}), 1);
  EXPECT_EQ(Liste({1, 2, 3}) == Liste({1, 2}), 0);
  EXPECT_EQ(Tableau<int>() == Tableau<int>(), 1);
  Tableau<double> nan(1, std::nan(""));
  // Equality compares the values, without a shortcut for an array compared with itself: a NaN
  // differs from itself, so the array does too.
  EXPECT_EQ(nan == nan, 0);
  EXPECT_EQ(nan != nan, 1);

  const Tableau<int> t = Liste({5, 7, 5});
  // Returns the position, from 1, of the first match, or 0 when there is none: 5 stands at 1 and
  // at 3, and 1 is returned.
  EXPECT_EQ(t.Contient(5), 1);
  EXPECT_EQ(t.Contient(7), 2);
  EXPECT_EQ(t.Contient(9), 0);
  // The second argument limits the search to that many leading elements: 7 is at position 2, so it
  // is missed with 1 and found with 2.
  EXPECT_EQ(t.Contient(7, 1), 0);
  EXPECT_EQ(t.Contient(7, 2), 2);
  EXPECT_EQ(t.Contient(5, 0), 0);
  EXPECT_EQ(t.Contient(9, 10), 0);  // beyond the size: never reads past the end

  const Tableau<int> a = Liste({1, 2, 3, 4, 5}), b = Liste({9, 2, 3, 4, 8});
  // Both ends belong to the slice: positions 2 to 4 hold 2, 3, 4 in both arrays, while positions 1
  // and 5 differ.
  EXPECT_EQ(a.Egalite_tranche(2, b, 4), 1);
  EXPECT_EQ(a.Egalite_tranche(1, b, 4), 0);
  // A start beyond the end is an empty slice, which counts as equal.
  EXPECT_EQ(a.Egalite_tranche(3, b, 2), 1);
  // Arrays of different sizes, 5 and 6, are unequal even though the slice itself matches.
  EXPECT_EQ(a.Egalite_tranche(2, Liste({1, 2, 3, 4, 5, 6}), 4), 0);
  KV_EXPECT_STOP(a.Egalite_tranche(0, b, 4),
                 "\nErreur l'indice de debut de tranche: 0 est inf 1 ou sup  taille: 5\n TABLEAU_T::Egalite_tranche(.. \n");
  KV_EXPECT_STOP(a.Egalite_tranche(1, b, 6),
                 "\nErreur l'indice de fin de tranche: 6 est sup taille: 5\n TABLEAU_T::Egalite_tranche(.. \n");

  Tableau<std::string> s(5);
  // The array takes the size of the list, going from 5 to 3, and an empty list empties it.
  s.Init_from_list({"x", "y", "z"});
  EXPECT_EQ(Contenu(s), (std::vector<std::string>{"x", "y", "z"}));
  std::list<std::string> l{"old"};
  // The previous content of the list, "old", is replaced, not extended.
  s.Init_list(l);
  EXPECT_EQ(l, (std::list<std::string>{"x", "y", "z"}));
  s.Init_from_list({});
  EXPECT_EQ(s.Taille(), 0);
}

TEST(Tableau, TextForms)
{
  const Tableau<int> t = Liste({1, 2, 3});
  struct Cas { const char* nom; std::string texte; std::string attendu; };
  std::ostringstream a, b, c, d;
  a << t;
  // Sortir ends with a newline; the two other forms stop after the blank behind the last element.
  t.Sortir(b);
  t.Sortir_sansRet(c);
  d << Tableau<int>();
  const Cas cas[] = {
      {"operator<<", a.str(), "Tableau :taille= 3 1 2 3 "},
      {"Sortir", b.str(), "Tableau :taille= 3 1 2 3 \n"},
      {"Sortir_sansRet", c.str(), "Tableau :taille= 3 1 2 3 "},
      {"empty", d.str(), "Tableau :taille= 0 "},
  };
  for (const Cas& x : cas)
    EXPECT_EQ(x.texte, x.attendu) << x.nom;
  EXPECT_EQ(d.precision(), 6);  // an empty array leaves the precision alone

  // operator<< writes doubles at 17 digits whatever the stream had; Sortir does not
  Tableau<double> v(2);
  v(1) = 0.1; v(2) = 1.0 / 3.0;
  std::ostringstream p, q;
  p.precision(3);
  q.precision(3);
  p << v;
  v.Sortir(q);
  EXPECT_EQ(p.str(), "Tableau :taille= 2 0.10000000000000001 0.33333333333333331 ");
  EXPECT_EQ(q.str(), "Tableau :taille= 2 0.1 0.333 \n");
  // The precision of 17 stays set on the stream after the write, so whatever is written next is
  // affected as well.
  EXPECT_EQ(p.precision(), 17);
  Tableau<double> relu;
  std::istringstream r(p.str());
  r >> relu;
  // 17 significant digits are enough to give back the same double, so exact equality is the right
  // test here.
  EXPECT_EQ(relu(1), 0.1);
  EXPECT_EQ(relu(2), 1.0 / 3.0);
}

TEST(Tableau, ReadingBackNestedArraysAndOddLayouts)
{
  Tableau<Tableau<int>> a(3);
  a(1) = Liste({4});
  a(3) = Liste({1, 2});
  std::ostringstream sort;
  sort << a;
  // An inner array ends with a blank of its own and the outer one adds another, hence the double
  // blanks; extraction skips them.
  EXPECT_EQ(sort.str(), "Tableau :taille= 3 Tableau :taille= 1 4  Tableau :taille= 0  Tableau :taille= 2 1 2  ");
  // Starts larger than the text, so reading must also shrink it, from 5 to 3.
  Tableau<Tableau<int>> b(5);
  std::istringstream ent(sort.str());
  ent >> b;
  ASSERT_EQ(b.Taille(), 3);
  EXPECT_EQ(b == a, 1);

  // any label, several lines and blanks, read with either reader
  Tableau<int> c(5), d;
  // The first word must be Tableau; the second is read and ignored, whatever it is. Line breaks
  // count as blanks.
  std::istringstream e1("  Tableau\n nimportequoi   2\n 8   9"), e2("Tableau :taille= 0 ");
  c.Entree(e1);
  EXPECT_EQ(Contenu(c), (std::vector<int>{8, 9}));
  e2 >> c;
  EXPECT_EQ(c.Taille(), 0);

  // same count: elements are read in place
  Tableau<int> e = Liste({1, 2});
  std::istringstream e3("Tableau :taille= 2 5 6");
  e3 >> e;
  EXPECT_EQ(Contenu(e), (std::vector<int>{5, 6}));

  Tableau<bool> f(2);
  f(1) = true;
  std::ostringstream sf;
  sf << f;
  EXPECT_EQ(sf.str(), "Tableau :taille= 2 1 0 ");
}

TEST(Tableau, BadHeaderOrCountStopsTheReaders)
{
  Tableau<int> t = Liste({1, 2});
  // The first text has a lower-case initial; in the second the label is glued to the name, so the
  // first word read is "Tableau:taille=".
  for (const char* texte : {"tableau :taille= 1 3", "Tableau:taille= 1 3"})
  {
    std::istringstream e1(texte), e2(texte);
    const auto r = kvtest::ExecuteJusquArret([&] { t.Entree(e1); });
    EXPECT_TRUE(r.arrete);
    EXPECT_NE(r.sortie.find("\n *** erreur en lecture d'un tableau, on attendait Tableau  et on a lue "),
              std::string::npos) << r.sortie;
    const auto s = kvtest::ExecuteJusquArret([&] { e2 >> t; });
    EXPECT_TRUE(s.arrete);
    // operator>> stops on the same input, but without the message of Entree.
    EXPECT_EQ(s.sortie.find("on attendait Tableau"), std::string::npos);
  }
  // a count that cannot be read, or a negative one, is the reader's error: nothing sized
  for (const char* texte : {"Tableau :taille= x 3", "Tableau :taille= -4", "Tableau :taille="})
  {
    std::istringstream e1(texte), e2(texte);
    KV_EXPECT_STOP(t.Entree(e1), "la taille lue est illisible ou negative");
    const auto s = kvtest::ExecuteJusquArret([&] { e2 >> t; });
    EXPECT_TRUE(s.arrete) << texte;
  }
  // None of the refused headers or counts has resized or changed the array.
  EXPECT_EQ(Contenu(t), (std::vector<int>{1, 2}));
}

TEST(Tableau, MissingOrUnreadableElementsStopTheReaders)
{
  struct Cas { const char* texte; const char* attendu; };
  // The element named in the message is the first one that could not be read, counted from 1;
  // those before it were read normally.
  const Cas cas[] = {
      {"Tableau :taille= 3 1 2", "de taille 3, l'element 3 manque ou est illisible"},
      {"Tableau :taille= 3 1 x 3", "de taille 3, l'element 2 manque ou est illisible"},
      {"Tableau :taille= 2 1.5 2", "de taille 2, l'element 2 manque ou est illisible"},  // ".5" is no int
      {"Tableau :taille= 1 ", "de taille 1, l'element 1 manque ou est illisible"},
  };
  for (const Cas& c : cas)
  {
    // Three valid elements are there beforehand, so in the first case the old 9 could pass for the
    // missing third element if the failed read went unnoticed.
    Tableau<int> t = Liste({7, 8, 9});
    std::istringstream e1(c.texte), e2(c.texte);
    KV_EXPECT_STOP(t.Entree(e1), std::string(c.attendu) + " \n TABLEAU_T::ENTREE(... ");
    KV_EXPECT_STOP(e2 >> t, std::string(c.attendu) + " \n operator >> (istream & ent, Tableau<T> & tab) ");
  }
  // an element of a nested array: the inner reader stops first
  Tableau<Tableau<double>> a;
  std::istringstream e("Tableau :taille= 2 Tableau :taille= 1 4  Tableau :taille= 3 1 nan 3 ");
  // The size in the message is 3, that of the inner array, and not 2; its second element, nan, is
  // not taken as a number by the extraction.
  KV_EXPECT_STOP(e >> a, "de taille 3, l'element 2 manque ou est illisible");
}

// Restart fuzz input: a count of two thousand million doubles and no element. The first
// byte selects the element type (0: double); the rest is the record.
TEST(Tableau, HugeCountWithoutElementsStopsOnTheFirstMissingOne)
{
  std::ifstream f(std::string(KV_TEST_DATA_DIR) + "/bi_tableau_taille", std::ios::binary);
  ASSERT_TRUE(f.is_open());
  // Reading the selector byte here also leaves the stream at the start of the record for the
  // extraction below.
  ASSERT_EQ(f.get(), 0);
  Tableau<double> t;
  // Two thousand million doubles of 8 bytes would need 16 GB. The reader must find that element 1
  // is missing before it asks for such a block.
  KV_EXPECT_STOP(f >> t, "\n *** erreur en lecture d'un tableau de taille 2000000000, l'element 1 manque ou est illisible");
}

TEST(Tableau, LargeArraysReadBackWholeWhateverTheSizeBefore)
{
  // beyond the block read at once, the array grows with what is read
  const int n = 3 * 4096 + 5;
  // 12293 elements, that is three blocks of 4096 and 5 more, so the last block is a partial one.
  Tableau<int> a(n);
  for (int i = 1; i <= n; ++i)
    a(i) = 3 * i - 1;
  std::ostringstream sort;
  sort << a;
  // The sizes before reading cover an empty array, less than one block, exactly one, a size
  // between two blocks, the size of the text and a larger one that has to shrink.
  for (int avant : {0, 5, 4096, 9000, n, n + 7})
  {
    // -1 does not occur in the text, whose smallest value is 3 * 1 - 1 = 2, so a slot that was not
    // read would show.
    Tableau<int> b(avant, -1);
    std::istringstream ent(sort.str() + " suite");
    ent >> b;
    EXPECT_EQ(b == a, 1) << avant;
    std::string reste;
    ent >> reste;
    EXPECT_EQ(reste, "suite") << "the reader takes exactly the array's text";
  }
  // leading elements are kept and read in place, new ones start from their default
  Tableau<Tableau<int>> c(2);
  // This slot is kept while c grows, but its text is an empty array, so the read must remove the
  // two old elements.
  c(1) = Liste({1, 2});
  std::ostringstream sc;
  Tableau<Tableau<int>> d(5000);
  // Position 4999 lies beyond the first 4096 elements, so it is read after the array has grown.
  d(4999) = Liste({5});
  sc << d;
  std::istringstream ec(sc.str());
  ec >> c;
  ASSERT_EQ(c.Taille(), 5000);
  EXPECT_EQ(c == d, 1);
}

TEST(Tableau, StringsThatWouldNotReadBackAreRefusedOnWriting)
{
  Tableau<std::string> s(2);
  s(1) = "un";
  for (const char* mauvais : {"", "deux mots", "tab\there"})
  {
    // The first string is valid and the second is not: the check has to cover the whole array
    // before the header is written, or part of a record would be left in the stream.
    s(2) = mauvais;
    std::ostringstream sort;
    KV_EXPECT_STOP(sort << s, "est vide ou contient un blanc");
    EXPECT_EQ(sort.str(), "") << "nothing is written before the refusal";
  }
  s(2) = "deux";
  std::ostringstream sort;
  sort << s;
  Tableau<std::string> relu;
  std::istringstream ent(sort.str());
  ent >> relu;
  EXPECT_EQ(relu == s, 1);
}

// Element type that counts its live instances, to check every slot is destroyed once.
struct CompteCases
{
  static int vivants;
  CompteCases() { ++vivants; }
  CompteCases(const CompteCases&) { ++vivants; }
  // Assignment replaces a value in an existing slot, so the count does not move.
  CompteCases& operator=(const CompteCases&) = default;
  ~CompteCases() { --vivants; }
};
int CompteCases::vivants = 0;

TEST(Tableau, EveryOperationReleasesWhatItDrops)
{
  {
    Tableau<CompteCases> t(4);
    EXPECT_EQ(CompteCases::vivants, 4);
    t.Change_taille(7);
    t.Change_taille(2);
    // Grown from 4 to 7, then cut to 2: the five dropped slots and the blocks left behind were
    // destroyed.
    EXPECT_EQ(CompteCases::vivants, 2);
    Tableau<CompteCases> u(t);
    u = Tableau<CompteCases>(5);
    // Two elements in t and five in u; the temporary and the two former elements of u are gone.
    EXPECT_EQ(CompteCases::vivants, 7);
    u.Libere();
    u.Libere();
    // The second Libere must not destroy anything again; the elements of t are the two left.
    EXPECT_EQ(CompteCases::vivants, 2);
  }
  EXPECT_EQ(CompteCases::vivants, 0);
}

// Small blocks of a trivial type are recycled: a block given back serves the next array of
// its class, value-initialised again; large blocks and other types keep the global allocator.
TEST(Tableau, SmallTrivialBlocksAreRecycledAndStartFromZero)
{
  const double* adresse = nullptr;
  {
    Tableau<double> a(4, 7.5);
    // Kept as a plain address to compare with later; it is not read through once a is destroyed.
    adresse = &a(1);
  }
  // The block of 4 * 8 = 32 bytes went to the head of the free list of its class when a was
  // destroyed, which makes it the next one handed out.
  EXPECT_EQ(RecyclageMemoire::tetes[RecyclageMemoire::Classe(4 * sizeof(double))], adresse);
  Tableau<double> b(4);
  EXPECT_EQ(&b(1), adresse);
  // The block held 7.5 four times just before, so the zeros come from the new initialisation.
  EXPECT_EQ(Contenu(b), std::vector<double>(4, 0.));
  b.Change_taille(6);  // resizes through the free lists too, keeping the leading elements
  b(1) = 1.;
  b.Enleve(2);
  // After growing to 6 and setting the first element, the values are 1, 0, 0, 0, 0, 0; removing
  // position 2 leaves five.
  EXPECT_EQ(Contenu(b), std::vector<double>({1., 0., 0., 0., 0.}));
  // 300 doubles: the global allocator, no class of the recycled memory is touched
  std::size_t avant = 0, apres = 0;
  // Summed over all classes: a block taken from the system for any of them would change the total.
  for (std::size_t c = 0; c < RecyclageMemoire::nb_classes; ++c) avant += RecyclageMemoire::nb_pris_au_systeme[c];
  void* tetes[RecyclageMemoire::nb_classes];
  for (std::size_t c = 0; c < RecyclageMemoire::nb_classes; ++c) tetes[c] = RecyclageMemoire::tetes[c];
  {
    Tableau<double> grand(300, 2.);
    EXPECT_EQ(grand(300), 2.);
  }
  for (std::size_t c = 0; c < RecyclageMemoire::nb_classes; ++c) apres += RecyclageMemoire::nb_pris_au_systeme[c];
  EXPECT_EQ(apres, avant);
  // The list heads are compared as well, because a block reused from a free list would not change
  // the totals above.
  for (std::size_t c = 0; c < RecyclageMemoire::nb_classes; ++c) EXPECT_EQ(RecyclageMemoire::tetes[c], tetes[c]);
}

}  // namespace
