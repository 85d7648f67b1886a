/*
 * Checks the value blocks of blocks/Bloc.h mainly through their text form: a block is written with
 * Ecrit, read back with operator>> and compared with the original. Small helpers build the three
 * kinds of BlocScal_ou_fctnD (a real, a function name, nothing) by parsing text, so the comparison
 * and copy tests depend on the reader as well. Displays are captured from the console and compared
 * character by character, blanks included.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "EcritureEssai.h"
#include "KvTestSupport.h"
#include "blocks/Bloc.h"

namespace {

// The block is passed by value so that the caller chooses what the text is read over: a default
// block, or one of another kind whose content must vanish. The stream state is not tested, so a
// failed read shows only in the block returned.
template <class B>
B RelitCopie(const std::string& texte, B b)
{
  std::istringstream is(texte);
  is >> b;
  return b;
}

BlocScal_ou_fctnD AvecValeur(const std::string& ref, double x)
{
  // std::to_string writes six decimals, so 2.5 is read from "2.500000"; a value under half a
  // millionth would arrive as 0.
  return RelitCopie(ref + " " + std::to_string(x), BlocScal_ou_fctnD());
}

BlocScal_ou_fctnD AvecFonction(const std::string& ref, const std::string& f)
{
  return RelitCopie(ref + " fctnD= " + f, BlocScal_ou_fctnD());
}

BlocScal_ou_fctnD SansRien(const std::string& ref) { return RelitCopie(ref + " no_val_", BlocScal_ou_fctnD()); }

TEST(BlocScal, RestartFormAndOrder)
{
  const BlocScal b("E_tout", 2.5);
  EXPECT_EQ(Ecrit(b), "E_tout 2.5 ");
  EXPECT_EQ(RelitCopie(Ecrit(b), BlocScal()), b);
  EXPECT_EQ(kvtest::CaptureCout([&] { b.Affiche(); }), "\n reference = E_tout , valeur  = 2.5");
  // The reference decides first: "a" with 2 comes before "b" with 1. The value counts only between
  // equal references.
  EXPECT_LT(BlocScal("a", 2), BlocScal("b", 1));
  EXPECT_LT(BlocScal("a", 1), BlocScal("a", 2));
  EXPECT_FALSE(BlocScal("a", 2) < BlocScal("a", 2));
  EXPECT_NE(BlocScal("a", 1), BlocScal("a", 2));
  EXPECT_FALSE(BlocScal("a", 1).MemeCibleMaisDataDifferents(BlocScal("a", 2)));
  // a reference that could not be read back is refused
  KV_EXPECT_STOP(Ecrit(BlocScal()), "elle ne pourrait pas etre relue");
}

TEST(BlocScal_ou_fctnD, RestartFormOfEachKindIsReadBackUnchanged)
{
  struct Cas
  {
    BlocScal_ou_fctnD bloc;
    std::string texte;
  };
  const Cas cas[] = {
      {AvecValeur("E_tout", 2.5), "E_tout 2.5 "},
      {AvecFonction("E_tout", "fpression"), "E_tout  fctnD= fpression "},
      {SansRien("E_tout"), "E_tout  no_val_ "},
  };
  for (const Cas& c : cas)
  {
    // Keyword forms have two blanks after the reference, the plain value form one.
    EXPECT_EQ(Ecrit(c.bloc), c.texte);
    // read over a block of another kind
    EXPECT_EQ(RelitCopie(c.texte, AvecFonction("N_1", "g")), c.bloc) << c.texte;
    EXPECT_EQ(RelitCopie(c.texte, AvecValeur("N_1", 3)), c.bloc) << c.texte;
  }
  // The value held before the reading must be dropped: the two kinds exclude each other, and the
  // absent one is a null pointer.
  const BlocScal_ou_fctnD f = RelitCopie("E_tout  fctnD= fpression ", AvecValeur("x", 1));
  EXPECT_EQ(f.Val(), nullptr);
  ASSERT_NE(f.Fct_nD(), nullptr);
  EXPECT_EQ(*f.Fct_nD(), "fpression");
  // a word that is not a number gives 0
  const BlocScal_ou_fctnD z = RelitCopie("E_tout abc", BlocScal_ou_fctnD());
  ASSERT_NE(z.Val(), nullptr);
  EXPECT_EQ(*z.Val(), 0.);
}

TEST(BlocScal_ou_fctnD, ComparisonsBetweenKinds)
{
  const BlocScal_ou_fctnD v = AvecValeur("a", 1), v2 = AvecValeur("a", 2);
  const BlocScal_ou_fctnD f = AvecFonction("a", "f"), g = AvecFonction("a", "g");
  const BlocScal_ou_fctnD r = SansRien("a");
  // With the same reference, a value and a function are unequal yet neither is less than the
  // other, so equivalence under < does not imply ==.
  EXPECT_FALSE(v == f);
  EXPECT_FALSE(v < f);
  EXPECT_FALSE(f < v);
  EXPECT_TRUE(r < f);
  EXPECT_FALSE(f < r);
  EXPECT_FALSE(r < v);
  EXPECT_FALSE(v < r);
  EXPECT_FALSE(r < r);
  EXPECT_TRUE(v < v2);
  EXPECT_TRUE(f < g);
  EXPECT_TRUE(r == SansRien("a"));
  EXPECT_FALSE(r == SansRien("b"));
  // Different references settle the order even between kinds.
  EXPECT_TRUE(AvecValeur("a", 5) < SansRien("b"));
  EXPECT_FALSE(v.MemeCibleMaisDataDifferents(v2));
}

TEST(BlocScal_ou_fctnD, CopiesAreDeepAndKeepTheKind)
{
  BlocScal_ou_fctnD v = AvecValeur("a", 1);
  const BlocScal_ou_fctnD copie(v);
  v.Change_val(7);
  EXPECT_EQ(*copie.Val(), 1.);
  BlocScal_ou_fctnD cible = AvecFonction("b", "f");
  // Assignment must also change the kind: the function "f" of the target disappears.
  cible = copie;
  EXPECT_EQ(cible, copie);
  EXPECT_EQ(cible.Fct_nD(), nullptr);
  cible = SansRien("c");
  EXPECT_EQ(cible.Val(), nullptr);
  EXPECT_EQ(cible.Fct_nD(), nullptr);
  // Allowed here because the block holds no value; with one, the call stops the run.
  cible.Change_fctnD("h");
  EXPECT_EQ(*cible.Fct_nD(), "h");
  EXPECT_EQ(kvtest::CaptureCout([&] { cible.Affiche(); }), "\n reference = c fctnD= h ");
  EXPECT_EQ(kvtest::CaptureCout([&] { copie.Affiche(); }), "\n reference = a , valeur  = 1 ");
  EXPECT_EQ(kvtest::CaptureCout([] { SansRien("d").Affiche(); }), "\n reference = d pas_de_valeur_affectee ");
}

TEST(BlocScal_ou_fctnD, SettingTheOtherKindStopsTheRun)
{
  BlocScal_ou_fctnD f = AvecFonction("a", "f");
  KV_EXPECT_STOP(f.Change_val(1.), " on devrait avoir un pointeur de fonction nul !  ce qui n'est pas le cas ");
  BlocScal_ou_fctnD v = AvecValeur("a", 1);
  KV_EXPECT_STOP(v.Change_fctnD("g"), "\n *** erreur dans la methode BlocScal_ou_fctnD::Change_fctnD(...");
}

TEST(BlocScalType, RestartFormAndDisplay)
{
  const BlocScalType b = RelitCopie("N_bord pression 1.5", BlocScalType());
  EXPECT_EQ(b.NomRef(), "N_bord");
  EXPECT_EQ(b.Mot_clef(), "pression");
  EXPECT_EQ(b.Val(), 1.5);
  EXPECT_EQ(Ecrit(b), "N_bord pression 1.5 ");
  EXPECT_EQ(RelitCopie(Ecrit(b), BlocScalType()), b);
  // The keyword takes part in equality, not only the reference and the value.
  EXPECT_NE(RelitCopie("N_bord force 1.5", BlocScalType()), b);
  EXPECT_EQ(kvtest::CaptureCout([&] { b.Affiche(); }), "\n reference = N_bord , cle : pression , valeur  = 1.5");
}

TEST(BlocGen, RestartFormAndComparisons)
{
  BlocGen b(2, 1);
  b.Change_nom(1, "N_1");
  b.Change_nom(2, "temperature");
  b.Change_val(1, 20.);
  EXPECT_EQ(Ecrit(b), "tab_nom 2 N_1 temperature tab_valeur 1 20 ");
  // The target starts with no room at all: the counts in the text, 2 names and 1 value, must size
  // it.
  const BlocGen lu = RelitCopie(Ecrit(b), BlocGen(0, 0));
  EXPECT_EQ(lu, b);
  EXPECT_EQ(lu.DimNom(), 2);
  EXPECT_EQ(lu.Val(1), 20.);
  EXPECT_EQ(kvtest::CaptureCout([&] { b.Affiche(); }), "\n reference = N_1\ntemperature \n nb [1] = 20");
  BlocGen c(b);
  EXPECT_EQ(c, b);
  c = BlocGen(3, 1);
  EXPECT_NE(c, b);  // different numbers of names
  EXPECT_EQ(c.DimNom(), 3);
  EXPECT_FALSE(b.MemeCibleMaisDataDifferents(lu));
}

TEST(BlocGen, MissingNamesAndBadCountsStopTheRun)
{
  const BlocGen vide(0, 0);
  KV_EXPECT_STOP(vide.NomRef(), "composante inexistante");
  KV_EXPECT_STOP(RelitCopie("tab_nom -2 ", BlocGen(0, 0)), "BlocGen");
  // an empty name cannot be written
  KV_EXPECT_STOP(Ecrit(BlocGen(1, 0)), "elle ne pourrait pas etre relue");
}

}  // namespace
