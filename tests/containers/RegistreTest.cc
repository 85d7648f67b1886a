/*
 * Drives Registre with a minimal object type and a policy whose short marker texts make each
 * message easy to recognise in the captured output. Ajoute puts objects in the registry and keeps
 * using the pointer that Place returns, while the registry owns them. The tests follow look-up,
 * the restart records written and read back, the search for dependency cycles, and references that
 * name a registered object or carry their own. The static count of live objects shows who deletes
 * what.
 */
#include "containers/Registre.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "KvTestSupport.h"

namespace {

// A tiny named object: a kind, the names it is built on and one value.
struct Objet
{
  static int vivants;
  std::string nom;
  int genre;
  std::list<std::string> depend;
  double valeur = 0.;
  Objet(const std::string& n, int g) : nom(n), genre(g) { ++vivants; }
  ~Objet() { --vivants; }
};
int Objet::vivants = 0;

struct Politique
{
  using Genre = int;
  // The lambda fills the texts once, at the first call; later calls return a reference to the same
  // static object. TextesRegistre t{} starts from initialised members, so a text not set below has
  // no indeterminate value.
  static const TextesRegistre& Textes()
  {
    static const TextesRegistre textes = [] {
      TextesRegistre t{};
      t.absent = "<absent ";
      t.absent_fin = ">";
      t.doublon = "<doublon>";
      t.doublon_lecture = "<en lecture>";
      t.doublon_reprise = "<en reprise>";
      t.cycle = "<boucle: ";
      t.cycle_fin = ">";
      t.tampon = "buf0_objets";
      t.etiquette = "**objets_nombre= ";
      t.nombre_faux = "<nombre faux: ";
      t.nombre_faux_fin = ">";
      t.annonce_reprise = "";
      t.reference_absente1 = "<ref1 ";
      t.reference_absente2 = "<ref2 ";
      t.reference_absente_fin = ">";
      t.exemple = "exemple";
      return t;
    }();
    return textes;
  }
  static Objet* Nouveau(const std::string& nom, int g) { return new Objet(nom, g); }
  static const std::string& Nom(const Objet& o) { return o.nom; }
  static int GenreDe(const Objet& o) { return o.genre; }
  // Writes a label word before the value. Lecture reads that word and drops it, so the two must
  // change together: " valeur= 0.5" reads as the word "valeur=" and then 0.5.
  static void Ecriture(Objet& o, std::ostream& sort, int) { sort << " valeur= " << o.valeur; }
  static void Lecture(Objet& o, std::istream& ent, int)
  {
    std::string mot;
    ent >> mot >> o.valeur;
  }
  // Replaces the content of noms instead of adding to it.
  static void Dependances(const Objet& o, std::list<std::string>& noms) { noms = o.depend; }
  // Three kinds whose values differ from their positions 1 to 3, so that a test can tell a
  // position from a kind.
  static std::list<int> Disponibles() { return {7, 8, 9}; }
};

using Reg = Registre<Objet, Politique>;

// The pointer returned does not own the object: it is valid as long as the registry holds it. The
// name should be new, since the fields are set through whatever Place returns.
Objet* Ajoute(Reg& r, const std::string& nom, int genre, std::list<std::string> depend = {}, double valeur = 0.)
{
  Objet* o = r.Place(nom, std::make_unique<Objet>(nom, genre));
  o->depend = std::move(depend);
  o->valeur = valeur;
  return o;
}

TEST(Registre, LookUpAndDuplicateMessages)
{
  Reg r;
  Objet* a = Ajoute(r, "a", 1);
  EXPECT_TRUE(r.Existe("a"));
  EXPECT_FALSE(r.Existe("b"));
  EXPECT_EQ(r.Trouve("a"), a);
  KV_EXPECT_STOP(r.Trouve("b"), "<absent b>\n");
  bool doublon = false;
  // Doublon reports and returns true without stopping the run; for an unknown name it returns
  // false and prints nothing.
  EXPECT_EQ(kvtest::CaptureCout([&] { doublon = r.Doublon("a", "<ici>"); }), "<doublon> nom = a\n<ici>\n");
  EXPECT_TRUE(doublon);
  EXPECT_EQ(kvtest::CaptureCout([&] { doublon = r.Doublon("b", "<ici>"); }), "");
  EXPECT_FALSE(doublon);
}

TEST(Registre, ObjectsAreOwnedAndTraversedByName)
{
  Objet::vivants = 0;
  {
    Reg r;
    for (const char* n : {"b", "B", "a", "ab"})
      Ajoute(r, n, 1);
    std::string ordre;
    for (const auto& o : r)
      ordre += o.first + ",";
    // Traversal follows the character order of the names, not the insertion order: 'B' comes
    // before 'a', and "ab" between "a" and "b".
    EXPECT_EQ(ordre, "B,a,ab,b,");
    EXPECT_EQ(r.Nombre(), 4u);
    EXPECT_EQ(Objet::vivants, 4);
  }
  EXPECT_EQ(Objet::vivants, 0);
}

TEST(Registre, RestartRoundTrip)
{
  Reg r;
  Ajoute(r, "x", 3, {}, 0.5);
  Ajoute(r, "a", 2, {}, -1.25);
  std::ostringstream sort;
  r.Ecriture_base_info(sort, 1);
  // The count record comes first, then one line per object in name order, so a precedes x although
  // x was added first. On reading, the kind must come before the data, as it is needed to create
  // the object that reads them.
  EXPECT_EQ(sort.str(), "\n \n**objets_nombre= 2\na 2 valeur= -1.25\nx 3 valeur= 0.5\n");

  Reg relu;
  std::istringstream ent(sort.str());
  EXPECT_TRUE(relu.Lecture_base_info(ent, 1));
  ASSERT_EQ(relu.Nombre(), 2u);
  EXPECT_EQ(relu.Trouve("a")->genre, 2);
  EXPECT_EQ(relu.Trouve("a")->valeur, -1.25);
  EXPECT_EQ(relu.Trouve("x")->genre, 3);
  EXPECT_EQ(relu.Trouve("x")->valeur, 0.5);

  // cas 2: the count record alone, nothing created
  std::ostringstream sort2;
  r.Ecriture_base_info(sort2, 2);
  EXPECT_EQ(sort2.str(), "\n \n**objets_nombre= 2\n");
  Reg vide;
  std::istringstream ent2(sort2.str());
  EXPECT_FALSE(vide.Lecture_base_info(ent2, 2));
  EXPECT_EQ(vide.Nombre(), 0u);
}

TEST(Registre, RestartSkipsTheBufferHeader)
{
  Reg r;
  // When the first word is the buffer marker, the rest of its line and the two lines after it are
  // passed over before the count label is looked for.
  std::istringstream ent("buf0_objets reste de la ligne\nligne 2\nligne 3\n**objets_nombre= 1\nz 9 valeur= 4\n");
  EXPECT_TRUE(r.Lecture_base_info(ent, 1));
  ASSERT_TRUE(r.Existe("z"));
  EXPECT_EQ(r.Trouve("z")->valeur, 4.);
}

TEST(Registre, RestartCountIsCheckedBeforeUse)
{
  struct Cas
  {
    const char* enregistrement;
    const char* message;
  };
  // The message shows the count as it stands after the read. Text that is not a number makes the
  // stream store 0, hence "beaucoup" gives 0. At the end of the stream the extraction leaves the
  // variable as it was, hence -1 for the missing count. 10000001 is one above the limit.
  const std::vector<Cas> cas = {
      {"**objets_nombre= -1", "<nombre faux: -1>\n"},
      {"**objets_nombre= 10000001", "<nombre faux: 10000001>\n"},
      {"**objets_nombre= beaucoup", "<nombre faux: 0>\n"},
      {"**objets_nombre=", "<nombre faux: -1>\n"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.enregistrement);
    Reg r;
    std::istringstream ent(c.enregistrement);
    KV_EXPECT_STOP(r.Lecture_base_info(ent, 1), c.message);
    // The count is refused before any object is created.
    EXPECT_EQ(r.Nombre(), 0u);
  }
  Reg r;
  std::istringstream ent("**objets_nombre= 10000000");
  // Case 2 reads the count alone, so the limit can be accepted here without ten million objects in
  // the input.
  EXPECT_FALSE(r.Lecture_base_info(ent, 2));  // the largest count allowed
}

TEST(Registre, RestartRefusesADuplicateName)
{
  Reg r;
  std::istringstream ent("**objets_nombre= 2\nm 1 valeur= 1\nm 2 valeur= 2\n");
  KV_EXPECT_STOP(r.Lecture_base_info(ent, 1), "<doublon> nom = m\n<en reprise>\n");
  // The first m stays registered with its kind 1; the second does not replace it.
  EXPECT_EQ(r.Trouve("m")->genre, 1);
}

TEST(Registre, DependencyCycles)
{
  struct Cas
  {
    const char* titre;
    std::vector<std::pair<const char*, std::list<std::string>>> objets;
    const char* boucle;  // null: no cycle
  };
  // In the diamond, d is reached twice, through b and through c, which is not a cycle: what counts
  // is meeting a name still on the current path. A name without an object, such as zz, has no
  // dependencies to follow. In the last case c is finished before b is entered and must not show
  // up in the message.
  const std::vector<Cas> cas = {
      {"chain", {{"a", {"b"}}, {"b", {"c"}}, {"c", {}}}, nullptr},
      {"diamond", {{"a", {"b", "c"}}, {"b", {"d"}}, {"c", {"d"}}, {"d", {}}}, nullptr},
      {"unregistered member", {{"a", {"zz", "b"}}, {"b", {"zz"}}}, nullptr},
      {"self", {{"a", {"a"}}}, "<boucle: a -> a>\n"},
      {"two", {{"a", {"b"}}, {"b", {"a"}}}, "<boucle: a -> b -> a>\n"},
      // only the names of the cycle, not the path that led to it
      {"tail then loop", {{"a", {"b"}}, {"b", {"c"}}, {"c", {"d"}}, {"d", {"b"}}}, "<boucle: b -> c -> d -> b>\n"},
      {"after a finished branch", {{"a", {"c", "b"}}, {"b", {"a"}}, {"c", {}}}, "<boucle: a -> b -> a>\n"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.titre);
    Reg r;
    for (const auto& o : c.objets)
      Ajoute(r, o.first, 1, o.second);
    if (c.boucle == nullptr)
      EXPECT_EQ(kvtest::CaptureCout([&] { r.VerifCycles(); }), "");
    else
    {
      const kvtest::ResultatArret res = kvtest::ExecuteJusquArret([&] { r.VerifCycles(); });
      EXPECT_TRUE(res.arrete);
      // rfind with position 0 can match at the very start alone, so this tests a prefix.
      EXPECT_EQ(res.sortie.rfind(c.boucle, 0), 0u) << res.sortie;  // the message, then the stop's notice
    }
  }
}

TEST(Registre, LongDependencyChainHasNoCycle)
{
  // a chain far deeper than a recursive search could go
  Reg r;
  const int n = 100000;
  // Object i depends on object i + 1. The last one names o100000, which is not registered, so the
  // chain ends there without a loop.
  for (int i = 0; i < n; ++i)
    Ajoute(r, "o" + std::to_string(i), 1, {"o" + std::to_string(i + 1)});
  EXPECT_EQ(kvtest::CaptureCout([&] { r.VerifCycles(); }), "");
  // Turns the chain into one loop over all 100000 objects, o99999 leading back to o0. The test
  // compares just the end of that very long message.
  r.Trouve("o" + std::to_string(n - 1))->depend = {"o0"};
  KV_EXPECT_STOP(r.VerifCycles(), "o99999 -> o0>\n");
}

TEST(Registre, UserReferences)
{
  Objet::vivants = 0;
  {
    Reg r;
    Objet* nomme = Ajoute(r, "n", 4, {}, 2.);
    int liens = 0;
    // Counts the calls made by Lecture_reference. The count goes up when an object defined in
    // place is read, whether reused or new, and stays put for a named reference.
    auto lien = [&liens](Objet*) { ++liens; };

    // a named reference is written without data and read back as the registry's object
    std::ostringstream s1;
    Reg::Ecriture_reference(s1, 1, nomme);
    EXPECT_EQ(s1.str(), "n 4 ");
    std::istringstream e1(s1.str());
    EXPECT_EQ(r.Lecture_reference(e1, 1, nullptr, lien), nomme);
    EXPECT_EQ(liens, 0);

    // an object defined in place carries its data; the user's one of the same kind is reused
    Objet* interne = new Objet("_", 5);
    // "_" is the name that marks an object defined in place. This one is never handed to the
    // registry, so the test deletes it itself further down.
    interne->valeur = 3.5;
    std::ostringstream s2;
    Reg::Ecriture_reference(s2, 1, interne);
    EXPECT_EQ(s2.str(), "_ 5  valeur= 3.5");
    Objet* garde = new Objet("_", 5);
    std::istringstream e2(s2.str());
    // Both are of kind 5, so the object passed in is filled and returned: the caller's pointer
    // stays valid.
    EXPECT_EQ(r.Lecture_reference(e2, 1, garde, lien), garde);
    EXPECT_EQ(garde->valeur, 3.5);
    EXPECT_EQ(liens, 1);

    // another kind replaces the user's object (deleted)
    std::istringstream e3("_ 6  valeur= 1.5");
    // Kind 6 cannot be read into an object of kind 5, so garde is deleted during the call and must
    // not be used after it; the caller continues with the pointer returned.
    Objet* autre = r.Lecture_reference(e3, 1, garde, lien);
    EXPECT_NE(autre, nullptr);
    EXPECT_EQ(autre->genre, 6);
    EXPECT_EQ(autre->valeur, 1.5);
    EXPECT_EQ(liens, 2);
    EXPECT_EQ(Objet::vivants, 3);  // nomme, interne, autre

    // a named reference in place of an in-place object: the latter is deleted
    std::istringstream e4("n 4 ");
    EXPECT_EQ(r.Lecture_reference(e4, 1, autre, lien), nomme);
    // nomme and interne are left. nomme belongs to the registry, so the caller must not delete it.
    EXPECT_EQ(Objet::vivants, 2);
    delete interne;

    // an absent name: message 1, or 2 when the user held an object defined in place
    std::istringstream e5("absent 4 ");
    // Passing a registered object counts as holding no in-place one, which selects the first
    // message.
    KV_EXPECT_STOP(r.Lecture_reference(e5, 1, nomme, lien), "<ref1 absent>");
    std::istringstream e6("absent 4 ");
    KV_EXPECT_STOP(r.Lecture_reference(e6, 1, new Objet("_", 4), lien), "<ref2 absent>");
  }
  // Reaching zero also shows that the object created in the last call above was deleted although
  // the call stopped: nothing else holds a pointer to it.
  EXPECT_EQ(Objet::vivants, 0);
}

TEST(Registre, ExamplesOfTheChosenKinds)
{
  Reg r;
  Objet* deja = Ajoute(r, "exemple2", 1);
  // The predicate receives the position in the list of available kinds, not the kind: with 7, 8, 9
  // the condition k >= 2 leaves out position 1, and position 3 gives exemple3 the kind 9. The
  // number in the name is that position too.
  r.Exemples([](int k) { return k >= 2; });
  EXPECT_FALSE(r.Existe("exemple1"));
  EXPECT_EQ(r.Trouve("exemple2"), deja);  // a taken name is kept
  EXPECT_EQ(r.Trouve("exemple2")->genre, 1);
  EXPECT_EQ(r.Trouve("exemple3")->genre, 9);
  EXPECT_EQ(r.Nombre(), 2u);
}

}  // namespace
