/*
 * Checks the plain point of dimension 0 to 3, which either owns its components or borrows a block
 * from someone else. An owner may change dimension, while a borrower writes into its lender and
 * refuses to be resized, except to 0. The cases then go through arithmetic, searches for extreme
 * components, displays, console input and the restart text form. Refusals are observed by running
 * the call until it stops and examining the text printed. Many tests apply successive steps to one
 * point, so each expected value depends on the lines before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Vecteur.h"

namespace {

TEST(Coordonnee, ConstructionForms)
{
  EXPECT_EQ(Coordonnee().Dimension(), 0);
  // Dimension 0 is accepted here, and the norm and the maximum of an empty point are 0 rather than
  // a refusal.
  const Coordonnee z(0);
  EXPECT_EQ(z.Dimension(), 0);
  EXPECT_EQ(z.Norme(), 0.);
  EXPECT_EQ(z.Max_val_abs(), 0.);
  EXPECT_EQ(Coordonnee(3), Coordonnee(0., 0., 0.));
  const Coordonnee p(1., -2., 4.);
  EXPECT_EQ(p(1), 1.);
  EXPECT_EQ(p(2), -2.);
  EXPECT_EQ(p(3), 4.);
  // two integers make a point, never a view on a null pointer
  const Coordonnee q(1, 0);
  EXPECT_EQ(q, Coordonnee(1., 0.));
}

TEST(Coordonnee, RefusedDimensionsAndIndices)
{
  // Valid dimensions go from 0 to 3 and valid indices from 1 to the dimension, so these four
  // values lie just outside the bounds.
  const std::function<void()> cas[] = {[] { Coordonnee(4); }, [] { Coordonnee(-1); },
                                       [] { Coordonnee(1., 2.)(0); }, [] { Coordonnee(1., 2.)(3); }};
  for (const auto& f : cas)
  {
    const auto r = kvtest::ExecuteJusquArret(f);
    EXPECT_TRUE(r.arrete);
    EXPECT_NE(r.sortie.find("\nErreur de dimension !\n"), std::string::npos) << r.sortie;
  }
}

TEST(Coordonnee, ChangeOfDimensionOfAnOwningPoint)
{
  struct Cas { Coordonnee depart; int n; Coordonnee attendu; };
  // Growing keeps the existing components and adds zeros, shrinking keeps the first ones, 0
  // empties the point, and an empty point can grow again.
  const Cas cas[] = {{Coordonnee(1., 2.), 3, Coordonnee(1., 2., 0.)},
                     {Coordonnee(1., 2., 3.), 1, Coordonnee(1.)},
                     {Coordonnee(1., 2.), 0, Coordonnee()},
                     {Coordonnee(), 2, Coordonnee(0., 0.)}};
  for (const Cas& c : cas)
  {
    Coordonnee p(c.depart);
    p.Change_dim(c.n);
    EXPECT_EQ(p, c.attendu) << c.n;
  }
  Coordonnee p(1.);
  KV_EXPECT_STOP(p.Change_dim(4), "\n erreur, la nouvelle dimension doit etre comprise entre 0 et 3 ! ");
}

TEST(Coordonnee, BorrowedPointWritesItsLenderAndNeverGrows)
{
  double bloc[3] = {1., 2., 3.};
  // The view does not own the block, so bloc must outlive it.
  Coordonnee vue(3, bloc);
  vue = Coordonnee(7., 8., 9.);  // same dimension: copied into the lender
  EXPECT_EQ(bloc[1], 8.);
  Coordonnee copie(vue);  // a copy owns its components
  copie(1) = -1.;
  EXPECT_EQ(bloc[0], 7.);
  // Shrinking is refused as well as growing, since the memory is not the point's to resize; only 0
  // is accepted below.
  KV_EXPECT_STOP(vue.Change_dim(2), "\n erreur, l'objet ne gere pas sa memoire, donc le changement de dim ");
  vue.Change_dim(0);  // empties the view, frees nothing
  EXPECT_EQ(vue.Dimension(), 0);
  EXPECT_EQ(bloc[2], 9.);
  // still borrowed: refuses to grow until it gets storage again
  KV_EXPECT_STOP(vue = Coordonnee(1., 2.), "Coordonnee::operator= (const Coordonnee& c) ");
  // Giving the view a block again makes it usable, this time with dimension 2 on the same storage.
  vue.Change_place(2, bloc);
  vue(2) = 5.;
  EXPECT_EQ(bloc[1], 5.);
}

TEST(Coordonnee, AssignmentWithAChangeOfDimension)
{
  Coordonnee p(1., 2., 3.);
  // The assignment is carried out in spite of the warning, which tells the old and new dimensions.
  const std::string texte = kvtest::CaptureCout([&] { p = Coordonnee(4., 5.); });
  EXPECT_EQ(texte, "\n attention, on change la dimension du point !!! de 3 a 2 Coordonnee::operator= (const Coordonnee& c) \n");
  EXPECT_EQ(p, Coordonnee(4., 5.));
  Coordonnee vide;
  // Filling an empty point is not reported as a change of dimension, so nothing is printed.
  EXPECT_EQ(kvtest::CaptureCout([&] { vide = p; }), "");
  EXPECT_EQ(vide, p);
  p = Coordonnee();
  EXPECT_EQ(p.Dimension(), 0);
}

TEST(Coordonnee, ViewsOfCovariantPoints)
{
  CoordonneeB b(1., 2.);
  Coordonnee vue;
  // After this call vue and b share their components, so b must stay alive while vue is used.
  vue.Meme_place(b);
  vue(2) = 6.;
  EXPECT_EQ(b(2), 6.);
  vue.Meme_place(b);  // already there: nothing happens
  EXPECT_EQ(vue.Dimension(), 2);
  // The message concerns the dimension, 4, and not the null address passed with it.
  KV_EXPECT_STOP(vue.Change_place(4, nullptr), "\n erreur la dimension n'est entre 0 et 3 : 4");
}

// A block at the address a view already points at, but of another dimension (a vector
// given back the storage it freed): the view takes the new dimension, of either variance.
TEST(Coordonnee, ViewOfTheSameBlockWithAnotherDimension)
{
  double bloc[3] = {1., 2., 3.};
  // The three points borrow the same address with different dimensions. Comparing addresses alone
  // would leave the view at dimension 3 when it is placed on b2; the expected dimensions are 3, 2,
  // 1 and then 3 again.
  CoordonneeB b3(3, &bloc[0]), b2(2, &bloc[0]);
  CoordonneeH h1(1, &bloc[0]);
  Coordonnee vue;
  vue.Meme_place(b3);
  ASSERT_EQ(vue.Dimension(), 3);
  vue.Meme_place(b2);
  EXPECT_EQ(vue.Dimension(), 2);
  EXPECT_EQ(vue, Coordonnee(1., 2.));
  vue.Meme_place(h1);
  EXPECT_EQ(vue.Dimension(), 1);
  vue.Meme_place(b3);
  EXPECT_EQ(vue, Coordonnee(1., 2., 3.));
  // The view is back at dimension 3 and still writes into the block, not into a copy.
  vue(3) = 7.;
  EXPECT_EQ(bloc[2], 7.);
}

TEST(Coordonnee, ChangeCoordonnee)
{
  Coordonnee p(1.);
  // The first argument is the new dimension, so the point grows from 1 to 3 before taking the
  // values.
  p.Change_Coordonnee(3, 1., 2., 3.);
  EXPECT_EQ(p, Coordonnee(1., 2., 3.));
  p.Change_Coordonnee(3, 9.);  // the others keep their values
  EXPECT_EQ(p, Coordonnee(9., 2., 3.));
  // Going down to dimension 2 drops the third component.
  p.Change_Coordonnee(2, 4., 5.);
  EXPECT_EQ(p, Coordonnee(4., 5.));
}

TEST(Coordonnee, Arithmetic)
{
  const Coordonnee a(1., 2., 3.), b(4., -1., 0.5);
  EXPECT_EQ(a + b, Coordonnee(5., 1., 3.5));
  EXPECT_EQ(a - b, Coordonnee(-3., 3., 2.5));
  EXPECT_EQ(-a, Coordonnee(-1., -2., -3.));
  EXPECT_EQ(a * 2., Coordonnee(2., 4., 6.));
  EXPECT_EQ(2. * a, Coordonnee(2., 4., 6.));
  EXPECT_EQ(a / 2., Coordonnee(0.5, 1., 1.5));
  EXPECT_EQ(a * b, 3.5);
  Coordonnee c(a);
  c += b;
  c -= a;
  c *= 2.;
  c /= 4.;
  EXPECT_EQ(c, Coordonnee(2., -0.5, 0.25));
  // One is added to each component: (2, -0.5, 0.25) becomes (3, 0.5, 1.25).
  c.Ajout_meme_valeur(1.);
  EXPECT_EQ(c, Coordonnee(3., 0.5, 1.25));
  // The maximum and then the minimum are taken component by component: (3, 4, 2) first, then (1,
  // 4, -1).
  c.Modif_en_max(Coordonnee(0., 4., 2.));
  EXPECT_EQ(c, Coordonnee(3., 4., 2.));
  c.Modif_en_min(Coordonnee(1., 5., -1.));
  EXPECT_EQ(c, Coordonnee(1., 4., -1.));
  EXPECT_EQ(Coordonnee(1e-15) / 1e-15, Coordonnee(1.));
  EXPECT_EQ(Coordonnee(3., 4.).Normer(), Coordonnee(0.6, 0.8));
  EXPECT_EQ(Coordonnee(3., 4.).Norme(), 5.);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN is not equal to NaN, so a point holding one is not even equal to a point built in the same
  // way.
  EXPECT_FALSE(Coordonnee(nan) == Coordonnee(nan));
  // Points of different dimensions are unequal even if the extra component is 0.
  EXPECT_TRUE(Coordonnee(1.) != Coordonnee(1., 0.));
}

TEST(Coordonnee, ArithmeticRefusals)
{
  const Coordonnee a(1., 2.), b(1., 2., 3.);
  struct Cas { std::function<void()> f; const char* texte; };
  // The operations that modify their operand work on a copy, as a is constant. The scalar product
  // is tried in both orders because, unlike the pairing of a covariant and a contravariant point,
  // it must not simply follow the dimension of the left operand.
  const Cas cas[] = {
      {[&] { a + b; }, "\nErreur : dimensions non egales !\nCOORDONNEE::OPERATOR+ (Coordonnee ) \n"},
      {[&] { a - b; }, "\nErreur : dimensions non egales !\nCOORDONNEE::OPERATOR- (Coordonnee ) \n"},
      {[&] { Coordonnee c(a); c += b; }, "COORDONNEE::OPERATOR+= (Coordonnee ) \n"},
      {[&] { Coordonnee c(a); c -= b; }, "COORDONNEE::OPERATOR-= (Coordonnee ) \n"},
      // a scalar product never reads past the shorter operand
      {[&] { a * b; }, "\nErreur : dimensions non egales !\n"},
      {[&] { b * a; }, "\nErreur : dimensions non egales !\n"},
      {[&] { Coordonnee c(a); c.Modif_en_max(b); }, " Coordonnee::Modif_en_max(const Coordonnee& v) \n"},
      {[&] { a / 1e-17; }, "\n erreur, division par zero \nCoordonnee::operator/ (double val) "},
      {[&] { Coordonnee c(a); c /= 0.; }, "\nCoordonnee::operator/= (double val) "},
      {[&] { Coordonnee(0., 0.).Normer(); }, "\n erreur, division par zero "},
  };
  for (const Cas& c : cas)
  {
    const auto r = kvtest::ExecuteJusquArret(c.f);
    EXPECT_TRUE(r.arrete) << c.texte;
    EXPECT_NE(r.sortie.find(c.texte), std::string::npos) << r.sortie;
  }
}

TEST(Coordonnee, ExtremeComponents)
{
  struct Cas { Coordonnee p; double maxi; int indice; double signe; int indice_max; };
  // For a point of zeros the two searches differ: Max_val_abs reports index 0, meaning that no
  // component exceeds 0, whereas Indice_max_val_abs gives the last index, 2. For an empty point
  // both give 0.
  const Cas cas[] = {{Coordonnee(1., -5., 2.), 5., 2, -5., 2},
                     {Coordonnee(2., -2.), 2., 2, -2., 2},  // ties go to the highest index
                     {Coordonnee(0., 0.), 0., 0, 0., 2},
                     {Coordonnee(), 0., 0, 0., 0}};
  for (const Cas& c : cas)
  {
    // Starting from -1 shows that the methods write the index even when the answer is 0.
    int i = -1, j = -1;
    EXPECT_EQ(c.p.Max_val_abs(), c.maxi);
    EXPECT_EQ(c.p.Max_val_abs(i), c.maxi);
    EXPECT_EQ(i, c.indice);
    EXPECT_EQ(c.p.Max_val_abs_signe(j), c.signe);
    EXPECT_EQ(j, c.indice);
    EXPECT_EQ(c.p.Indice_max_val_abs(), c.indice_max);
  }
}

TEST(Coordonnee, Displays)
{
  EXPECT_EQ(kvtest::CaptureCout([] { Coordonnee(0).Affiche(); }), "\t{  }\n");
  EXPECT_EQ(kvtest::CaptureCout([] { Coordonnee(1., 2.).Affiche(); }), "\t{  1 2 }\n");
  std::ostringstream s;
  // The last argument is a number of significant digits: 1/3 is written 0.333, while 2 needs no
  // decimals.
  Coordonnee(1. / 3., 2.).Affiche(s, 3);
  EXPECT_EQ(s.str(), "0.333 2 ");
  std::ostringstream s1;
  Coordonnee(1.5, 2.).Affiche_1(s1);
  EXPECT_EQ(s1.str(), "1.5 2 ");
  const Vecteur v = Coordonnee(1., 2.).Vect();
  EXPECT_EQ(v.Taille(), 2);
  EXPECT_EQ(v(2), 2.);
}

TEST(Coordonnee, ConsoleReadingTakesTheComponentsAndDropsTheLine)
{
  // The script stands in for the console while it is in scope.
  kvtest::CinScript script("1.5 -2 reste de la ligne\n7\n");
  Coordonnee p(2);
  // The dimension of the point tells how many numbers to read, here 2. The rest of that line is
  // dropped, otherwise the next extraction would meet a word instead of 7.
  p.Lecture();
  EXPECT_EQ(p, Coordonnee(1.5, -2.));
  double suivant = 0.;
  std::cin >> suivant;
  EXPECT_EQ(suivant, 7.);
}

TEST(Coordonnee, ConsoleReadingAsksAgainForABadWordAndEndsAtTheEndOfInput)
{
  struct Cas { const char* script; Coordonnee attendu; bool redemande; };
  // A word must be a finite number as a whole, so 1,5 is refused and not read as 1. After a bad
  // word the entry starts afresh on the next line: in the third script the 1 already read is
  // discarded and the result is (5, 6).
  const Cas cas[] = {
      {"1,5 2\n1.5 -2 reste\n", Coordonnee(1.5, -2.), true},
      {"nan 1\n3 4\n", Coordonnee(3., 4.), true},
      {"1 abc 2\n5 6\n", Coordonnee(5., 6.), true},
      {"1\n\n2\n", Coordonnee(1., 2.), false},  // the reals may come over several lines
      // end of input: nothing more will come, the point keeps its values
      {"", Coordonnee(8., 9.), false},
      {"1.5", Coordonnee(8., 9.), false},
      {"abc\n", Coordonnee(8., 9.), true},
  };
  for (const Cas& c : cas)
  {
    kvtest::CinScript script(c.script);
    // These starting values differ from the numbers in the scripts, so a point left unchanged at
    // the end of input can be recognised. With the script 1.5 the one number read must not reach
    // the point.
    Coordonnee p(8., 9.);
    const std::string console = kvtest::CaptureCout([&] { p.Lecture(); });
    EXPECT_EQ(p, c.attendu) << c.script;
    // Both sides are truth values: the prompt must appear when a word was refused and must be
    // absent otherwise.
    EXPECT_EQ(console.find("\n Saisie incorrecte, ") != std::string::npos, c.redemande) << c.script << console;
  }
}

// Restart texts of the three kinds of points with a component missing or not wholly a
// finite real: each stops, naming the component and the reader.
template <class P>
void VerifieComposantesRefusees(const std::string& mot_cle)
{
  struct Cas { const char* suite; const char* attendu; };
  // The number in the message is the position of the first unusable component. 1e400 has the form
  // of a real but exceeds the range of a double, so it is refused like an infinity.
  const Cas cas[] = {
      {"  dim= 3 1 2", "la composante 3 sur 3 manque "},
      {"  dim= 2 1,5 2", "la composante 1 sur 2 n'est pas un reel fini: 1,5 "},
      {"  dim= 2 1 abc", "la composante 2 sur 2 n'est pas un reel fini: abc "},
      {"  dim= 2 nan 1", "la composante 1 sur 2 n'est pas un reel fini: nan "},
      {"  dim= 1 1e400", "la composante 1 sur 1 n'est pas un reel fini: 1e400 "},
      {"  dim= 1 -inf", "la composante 1 sur 1 n'est pas un reel fini: -inf "},
  };
  for (const Cas& c : cas)
  {
    P p;
    std::istringstream s(mot_cle + c.suite);
    KV_EXPECT_STOP(s >> p, "\n *** erreur en lecture: " + std::string(c.attendu) + "\n operator >> ( istream & ent, " +
                               mot_cle + " & coo)");
  }
}

TEST(Coordonnee, RestartReadersRefuseMissingOrBadComponents)
{
  VerifieComposantesRefusees<Coordonnee>("Coordonnee");
  VerifieComposantesRefusees<CoordonneeB>("CoordonneeB");
  VerifieComposantesRefusees<CoordonneeH>("CoordonneeH");
}

TEST(Coordonnee, TextForms)
{
  struct Cas { Coordonnee p; const char* texte; };
  // Two blanks follow the keyword and one blank follows each number, the last included, so an
  // empty point ends right after its dimension.
  const Cas cas[] = {{Coordonnee(1.5, -3.), "Coordonnee  dim= 2 1.5 -3 "},
                     {Coordonnee(), "Coordonnee  dim= 0 "},
                     {Coordonnee(0.1), "Coordonnee  dim= 1 0.10000000000000001 "}};
  for (const Cas& c : cas)
  {
    std::ostringstream s;
    s << c.p;
    EXPECT_EQ(s.str(), c.texte);
  }
}

TEST(Coordonnee, RoundTripsAtSeventeenDigits)
{
  // 2e-308 is below the smallest normal double, about 2.2e-308, so the reader must accept a
  // subnormal value and not treat it as a failed conversion.
  const Coordonnee points[] = {Coordonnee(), Coordonnee(-1. / 3.), Coordonnee(0.1, 2e-308),
                               Coordonnee(1. / 7., -6.02214076e23, 1e300)};
  for (const Coordonnee& p : points)
  {
    std::stringstream s;
    s << p;
    // The target starts with dimension 3, so reading the shorter points also checks that no old
    // component remains.
    Coordonnee q(1., 2., 3.);
    s >> q;
    EXPECT_EQ(q, p) << s.str();
  }
}

TEST(Coordonnee, ReadingIntoOwningAndBorrowedPoints)
{
  Coordonnee p(3);
  std::istringstream s("Coordonnee dim= 2 1.5 -3");
  // A point that owns its memory takes the dimension of the text, going from 3 to 2, and a text of
  // dimension 0 empties it.
  s >> p;
  EXPECT_EQ(p, Coordonnee(1.5, -3.));
  Coordonnee vide(2);
  std::istringstream s0("Coordonnee dim= 0");
  s0 >> vide;
  EXPECT_EQ(vide.Dimension(), 0);

  double bloc[3] = {0., 0., 0.};
  Coordonnee vue(3, bloc);
  std::istringstream s2("Coordonnee dim= 2 1.5 -3");
  // The borrowed block cannot be resized, so the dimension read must equal that of the view.
  KV_EXPECT_STOP(s2 >> vue, "\n erreur en lecture la dimension du point conteneur 3 est differente de celle lue\t2");
}

TEST(Coordonnee, ReaderRefusesBadHeadersBeforeSizing)
{
  // An extraction of an int from deux would fail and leave 0, which is an allowed dimension; the
  // word must still be refused, not taken for an empty point.
  const char* entrees[] = {"Coordonnee dim= 5 1 2 3 4 5", "Coordonnee dim= -1", "Coordonnee dim= deux 1 2"};
  for (const char* e : entrees)
  {
    Coordonnee p(1.);
    std::istringstream s(e);
    KV_EXPECT_STOP(s >> p, "la dimension lue n'est pas comprise entre 0 et 3");
    // The stop comes before any resizing, so the target keeps its single component.
    EXPECT_EQ(p, Coordonnee(1.)) << e;
  }
  Coordonnee p;
  std::istringstream s("Vecteur dim= 1 2");
  // The keyword is checked first: the dimension 1 that follows would have been valid.
  KV_EXPECT_STOP(s >> p, "\n *** erreur en lecture: on attendait le mot cle Coordonne et on a lue Vecteur");
}

}  // namespace
