// The assembler on small hand-made elements: the traversal and its filter (out of service,
// readable and blocked unknowns), each operation on its exact values, the messages.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "Resolin/Mat_pleine.h"
#include "assembly/Assemblage.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "nodes/Ddl.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"

namespace {

// A node carrying the given unknowns, recorded for case 1 with its unknowns numbered from
// debut+1 in the order of the list.
std::unique_ptr<Noeud> Noeud1(int num, const std::vector<Ddl>& ddl, int debut)
{
  Tableau<Ddl> t(static_cast<int>(ddl.size()));
  for (int i = 1; i <= t.Taille(); ++i) t(i) = ddl[static_cast<std::size_t>(i) - 1];
  auto n = std::make_unique<Noeud>(num, Coordonnee(0., 0., 0.), t, 1);
  n->InitNouveauCasAssemb(1);
  n->Enreg_ordre_variable_ddl_actives(1);
  n->ChangePosiAssemb(debut, 1);
  return n;
}

// Layout of nodes each carrying the listed kinds.
DdlElement Disposition(const std::vector<std::vector<Enum_ddl> >& kinds)
{
  DdlElement d(static_cast<int>(kinds.size()));
  for (std::size_t i = 0; i < kinds.size(); ++i)
  {
    DdlNoeudElement dn(static_cast<int>(kinds[i].size()));
    for (std::size_t j = 0; j < kinds[i].size(); ++j) dn.noeuds_ddl(static_cast<int>(j) + 1) = kinds[i][j];
    d.Change_un_ddlNoeudElement(static_cast<int>(i) + 1, dn);
  }
  d.Calcul_NbDdl();
  return d;
}

Mat_pleine Mat2(double a, double b, double c, double d)
{
  Mat_pleine m(2, 2);
  m(1, 1) = a;
  m(1, 2) = b;
  m(2, 1) = c;
  m(2, 2) = d;
  return m;
}

class AssemblageEssai : public ::testing::Test
{
 protected:
  AssemblageEssai() : para(3) {}
  // Two nodes of one unknown X1 at the global positions p1 and p2.
  void Deux(int p1, int p2)
  {
    noeuds.clear();
    noeuds.push_back(Noeud1(1, {Ddl(X1, 0., LIBRE)}, p1 - 1));
    noeuds.push_back(Noeud1(2, {Ddl(X1, 0., LIBRE)}, p2 - 1));
    tab.Change_taille(2);
    tab(1) = noeuds[0].get();
    tab(2) = noeuds[1].get();
    ddl = Disposition({{X1}, {X1}});
  }
  ParaGlob para;
  std::vector<std::unique_ptr<Noeud> > noeuds;
  Tableau<Noeud*> tab;
  DdlElement ddl;
  Assemblage assemb{Nb_assemb(1)};
};

TEST(Nb_assemb, ValueSemantics)
{
  EXPECT_TRUE(Nb_assemb(2) == Nb_assemb(2));
  EXPECT_FALSE(Nb_assemb(1) == Nb_assemb(2));
  Nb_assemb a(3);
  Nb_assemb b(a);
  EXPECT_EQ(b.n, 3);
  EXPECT_EQ(Assemblage(a).Nb_cas_assemb(), a);
}

TEST(Assemblage, DefaultConstructorIsRefused)
{
  KV_EXPECT_STOP(Assemblage a,
                 "\n ***************************************************** "
                 " \n erreur : le constructeur par défaut de la classe assemblage"
                 " ne doit pas être utilisé, car le numéro d'assemblage doit être "
                 " fixé !!\n Assemblage::Assemblage ()");
}

// The mean of the pair goes to the entry of the upper triangle, whichever element unknown
// is numbered first, and is mirrored.
TEST_F(AssemblageEssai, SymmetricFormAddsTheMeanToTheUpperEntryAndMirrors)
{
  const Mat_pleine k = Mat2(1., 2., 4., 3.);
  struct Cas
  {
    int p1, p2;
    double k55, k77;
  };
  for (const Cas& c : {Cas{5, 7, 1., 3.}, Cas{7, 5, 3., 1.}})
  {
    Deux(c.p1, c.p2);
    Mat_pleine K(8, 8, 0.);
    K(7, 5) = 100.;  // overwritten by the mirror
    assemb.AssembMatSym(K, k, ddl, tab);
    EXPECT_EQ(K(5, 5), c.k55) << c.p1;
    EXPECT_EQ(K(7, 7), c.k77) << c.p1;
    EXPECT_EQ(K(5, 7), 3.) << c.p1;
    EXPECT_EQ(K(7, 5), 3.) << c.p1;
    double autres = 0.;
    for (int i = 1; i <= 8; ++i)
      for (int j = 1; j <= 8; ++j)
        if ((i == 5 || i == 7) && (j == 5 || j == 7)) continue;
        else autres += std::fabs(K(i, j));
    EXPECT_EQ(autres, 0.);
  }
}

TEST_F(AssemblageEssai, NonSymmetricFormAddsEveryEntry)
{
  Deux(5, 7);
  Mat_pleine K(8, 8, 1.);
  assemb.AssembMatnonSym(K, Mat2(1., 2., 4., 3.), ddl, tab);
  EXPECT_EQ(K(5, 5), 2.);
  EXPECT_EQ(K(5, 7), 3.);
  EXPECT_EQ(K(7, 5), 5.);
  EXPECT_EQ(K(7, 7), 4.);
  EXPECT_EQ(K(6, 6), 1.);
}

TEST_F(AssemblageEssai, DiagonalAndGershgorinBound)
{
  Deux(5, 7);
  const Mat_pleine k = Mat2(2., -1., -1., 2.);
  Vecteur d(8, 0.), g(8, 0.);
  assemb.AssembDiagonale(d, k, ddl, tab);
  assemb.AssembDiagoMajorValPropre(g, k, ddl, tab);
  EXPECT_EQ(d(5), 2.);
  EXPECT_EQ(d(7), 2.);
  EXPECT_EQ(g(5), 3.);
  EXPECT_EQ(g(7), 3.);
  for (int i : {1, 2, 3, 4, 6, 8}) EXPECT_EQ(d(i) + g(i), 0.) << i;  // nothing elsewhere
}

// Node 1 carries X1 (blocked), X2 out of service, X3 and a readable temperature; node 2
// carries X1. Each unknown of the layout uses up its local index; only X1, X3 of node 1 and
// X1 of node 2 are assembled, the blocked one like the others.
TEST_F(AssemblageEssai, FilterSkipsOutOfServiceAndReadableUnknownsKeepsBlockedOnes)
{
  noeuds.push_back(Noeud1(1, {Ddl(X1, 0., FIXE), Ddl(X2, 0., HSLIBRE), Ddl(X3, 0., LIBRE),
                              Ddl(TEMP, 0., LISIBLE_LIBRE)}, 0));
  noeuds.push_back(Noeud1(2, {Ddl(X1, 0., LIBRE)}, 2));
  tab.Change_taille(2);
  tab(1) = noeuds[0].get();
  tab(2) = noeuds[1].get();
  ASSERT_EQ(tab(1)->Pointeur_assemblage(X1, 1), 1);
  ASSERT_EQ(tab(1)->Pointeur_assemblage(X3, 1), 2);
  ASSERT_EQ(tab(2)->Pointeur_assemblage(X1, 1), 3);
  ddl = Disposition({{X1, X2, X3, TEMP}, {X1}});
  Vecteur vloc(5);
  for (int l = 1; l <= 5; ++l) vloc(l) = 10. * l;
  Vecteur v(3, 0.);
  assemb.AssemSM(v, vloc, ddl, tab);
  EXPECT_EQ(v(1), 10.);
  EXPECT_EQ(v(2), 30.);
  EXPECT_EQ(v(3), 50.);

  Mat_pleine k(5, 5);
  for (int l = 1; l <= 5; ++l)
    for (int m = 1; m <= 5; ++m) k(l, m) = 10. * l + m;
  Mat_pleine K(3, 3, 0.);
  assemb.AssembMatnonSym(K, k, ddl, tab);
  const int loc[3] = {1, 3, 5};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(K(i + 1, j + 1), k(loc[i], loc[j])) << i << " " << j;

  // several right-hand sides: global vector k receives element vector k
  Tableau<Vecteur> vg(2, Vecteur(3, 0.));
  Vecteur v2(vloc);
  v2 *= -1.;
  Tableau<Vecteur*> vl(3);
  vl(1) = &vloc;
  vl(2) = &v2;
  vl(3) = nullptr;  // beyond the global table: never read
  assemb.AssemSM(vg, vl, ddl, tab);
  EXPECT_EQ(vg(1), v);
  v *= -1.;
  EXPECT_EQ(vg(2), v);
}

// Two elements sharing node 2 add into the same entries.
TEST_F(AssemblageEssai, ElementsSharingANodeAddUp)
{
  noeuds.push_back(Noeud1(1, {Ddl(X1, 0., LIBRE)}, 0));
  noeuds.push_back(Noeud1(2, {Ddl(X1, 0., LIBRE)}, 1));
  noeuds.push_back(Noeud1(3, {Ddl(X1, 0., LIBRE)}, 2));
  ddl = Disposition({{X1}, {X1}});
  const Mat_pleine k = Mat2(1., -1., -1., 1.);
  Mat_pleine K(3, 3, 0.);
  Vecteur f(3, 0.);
  Vecteur fe(2, 1.);
  for (int e = 0; e < 2; ++e)
  {
    Tableau<Noeud*> t(2);
    t(1) = noeuds[e].get();
    t(2) = noeuds[e + 1].get();
    assemb.AssembMatSym(K, k, ddl, t);
    assemb.AssemSM(f, fe, ddl, t);
  }
  EXPECT_EQ(K(2, 2), 2.);
  EXPECT_EQ(K(1, 3), 0.);
  EXPECT_EQ(K(1, 2), -1.);
  EXPECT_EQ(K(3, 2), -1.);
  EXPECT_EQ(f(2), 2.);
  EXPECT_EQ(f(1), 1.);
}

// A global or an element vector too short for the positions stops at the first entry
// beyond it, with the vector's message, the entries before it added.
TEST_F(AssemblageEssai, VectorsTooShortStopWithTheVectorsMessage)
{
  Deux(1, 3);
  const std::string message = "\nErreur : composante inexistante !\nVECTEUR::OPERATOR() (int ) \n";
  const struct
  {
    int global, local;  // sizes
  } cas[] = {{2, 2}, {3, 1}};
  for (const auto& c : cas)
  {
    Vecteur v(c.global, 0.), vl(c.local, 5.);
    KV_EXPECT_STOP(assemb.AssemSM(v, vl, ddl, tab), message);
    EXPECT_EQ(v(1), 5.) << c.global << " " << c.local;
  }
  Vecteur v(3, 0.), vl(2, 5.);
  assemb.AssemSM(v, vl, ddl, tab);
  EXPECT_EQ(v(1), 5.);
  EXPECT_EQ(v(2), 0.);
  EXPECT_EQ(v(3), 5.);
}

// A position before the global vector's first entry stops the same way, at that entry.
TEST_F(AssemblageEssai, PositionBeforeTheFirstEntryStopsWithTheVectorsMessage)
{
  Deux(2, -2);
  Vecteur v(2, 0.), vl(2, 5.);
  KV_EXPECT_STOP(assemb.AssemSM(v, vl, ddl, tab), "\nErreur : composante inexistante !\nVECTEUR::OPERATOR() (int ) \n");
  EXPECT_EQ(v(2), 5.);
  EXPECT_EQ(v(1), 0.);
}

// A temperature put in service after the case was numbered has no position in it: every
// operation stops with its own line.
TEST_F(AssemblageEssai, UnknownWithoutPositionStopsWithTheOperationsLine)
{
  noeuds.push_back(Noeud1(1, {Ddl(X1, 0., LIBRE), Ddl(TEMP, 0., HSLIBRE)}, 0));
  noeuds[0]->Met_en_service(TEMP);
  ASSERT_TRUE(noeuds[0]->En_service(TEMP));
  ASSERT_TRUE(noeuds[0]->UneVariable(TEMP));
  ASSERT_EQ(noeuds[0]->Pointeur_assemblage(TEMP, 1), -1);
  tab.Change_taille(1);
  tab(1) = noeuds[0].get();
  ddl = Disposition({{X1, TEMP}});
  const std::string tete = "\nErreur : ddl TEMP inexistant  pour le cas de charge 1\n";
  Mat_pleine k(2, 2, 1.), K(1, 1, 0.);
  Vecteur v(1, 0.), vl(2, 1.);
  Tableau<Vecteur> vg(1, Vecteur(1, 0.));
  Tableau<Vecteur*> tvl(1, &vl);
  KV_EXPECT_STOP(assemb.AssemSM(v, vl, ddl, tab), tete + "Assemblage::AssemSM ( un seul second membre\n");
  KV_EXPECT_STOP(assemb.AssemSM(vg, tvl, ddl, tab), tete + "Assemblage::AssemSM ( plusieurs second membres\n");
  KV_EXPECT_STOP(assemb.AssembMatSym(K, k, ddl, tab), tete + "Assemblage::AssembMatSym ( \n");
  KV_EXPECT_STOP(assemb.AssembMatnonSym(K, k, ddl, tab), tete + "Assemblage::AssembMatnonSym ( \n");
  KV_EXPECT_STOP(assemb.AssembDiagonale(v, k, ddl, tab), tete + "Assemblage::AssembDiagonale( .... \n");
  KV_EXPECT_STOP(assemb.AssembDiagoMajorValPropre(v, k, ddl, tab),
                 tete + "Assemblage::AssembDiagoMajorValPropre ( \n");
}

// A change of an unknown's state or of a node's start between two passes: the assembler
// that has already assembled the element adds exactly what a fresh assembler adds for
// nodes built in the original state and changed the same way, and the expected entries.
TEST_F(AssemblageEssai, ChangeOfStateBetweenPassesGivesTheFreshAssembly)
{
  using Changement = void (*)(Noeud&, Noeud&);
  const struct
  {
    const char* nom;
    Changement change;
    double attendu[6];  // by global position
  } cas[] = {
      {"X2 of node 1 out of service", [](Noeud& a, Noeud&) { a.Met_hors_service(X2); }, {10., 0., 30., 40., 50., 60.}},
      {"X3 of node 2 made a data", [](Noeud&, Noeud& b) { b.ChangeVariable_a_Donnee(Tableau<Enum_ddl>(1, X3)); },
       {10., 20., 30., 40., 50., 0.}},
      {"X1 of node 1 fixed", [](Noeud& a, Noeud&) { a.Change_fixe(X1, true); }, {10., 20., 30., 40., 50., 60.}},
      {"X2 of node 2 out of service and back",
       [](Noeud&, Noeud& b) {
         b.Met_hors_service(X2);
         b.Met_en_service(X2);
       },
       {10., 20., 30., 40., 50., 60.}},
      {"every unknown of node 1 out of service", [](Noeud& a, Noeud&) { a.Met_hors_service(); },
       {0., 0., 0., 40., 50., 60.}},
      {"starts of the nodes swapped",
       [](Noeud& a, Noeud& b) {
         a.ChangePosiAssemb(3, 1);
         b.ChangePosiAssemb(0, 1);
       },
       {40., 50., 60., 10., 20., 30.}},
  };
  const std::vector<Ddl> libres = {Ddl(X1, 0., LIBRE), Ddl(X2, 0., LIBRE), Ddl(X3, 0., LIBRE)};
  ddl = Disposition({{X1, X2, X3}, {X1, X2, X3}});
  Vecteur vloc(6);
  for (int l = 1; l <= 6; ++l) vloc(l) = 10. * l;
  for (const auto& c : cas)
  {
    // the assembler warmed on the original state, then the change, then a second pass
    std::unique_ptr<Noeud> a = Noeud1(1, libres, 0), b = Noeud1(2, libres, 3);
    Tableau<Noeud*> t(2);
    t(1) = a.get();
    t(2) = b.get();
    Assemblage chaud{Nb_assemb(1)};
    Vecteur v(6, 0.);
    chaud.AssemSM(v, vloc, ddl, t);
    ASSERT_EQ(v, vloc) << c.nom;
    c.change(*a, *b);
    v.Zero();
    chaud.AssemSM(v, vloc, ddl, t);
    // from scratch: new nodes, the same change, a new assembler
    std::unique_ptr<Noeud> a2 = Noeud1(1, libres, 0), b2 = Noeud1(2, libres, 3);
    c.change(*a2, *b2);
    Tableau<Noeud*> t2(2);
    t2(1) = a2.get();
    t2(2) = b2.get();
    Assemblage neuf{Nb_assemb(1)};
    Vecteur v2(6, 0.);
    neuf.AssemSM(v2, vloc, ddl, t2);
    EXPECT_EQ(v, v2) << c.nom;
    for (int P = 1; P <= 6; ++P) EXPECT_EQ(v(P), c.attendu[P - 1]) << c.nom << " " << P;
  }
}

// The positions of a case are read only for the unknowns taking part: a node none of whose
// unknowns takes part adds nothing, even in a case opened but never numbered for it, while
// a taking part unknown of such a node stops with the node's message.
TEST_F(AssemblageEssai, CaseTablesAreReadOnlyForTakingPartUnknowns)
{
  noeuds.push_back(Noeud1(1, {Ddl(X1, 0., HSLIBRE), Ddl(TEMP, 0., LISIBLE_LIBRE)}, 0));
  noeuds[0]->InitNouveauCasAssemb(1);  // case 2, not numbered
  tab.Change_taille(1);
  tab(1) = noeuds[0].get();
  ddl = Disposition({{X2, X1, TEMP}});
  Assemblage autre_cas{Nb_assemb(2)};
  Vecteur v(1, 0.), vl(3, 1.);
  autre_cas.AssemSM(v, vl, ddl, tab);
  EXPECT_EQ(v(1), 0.);
  noeuds[0]->Met_en_service(X1);
  ASSERT_TRUE(noeuds[0]->En_service(X1));
  KV_EXPECT_STOP(autre_cas.AssemSM(v, vl, ddl, tab), "le cas d'assemblage 2 n'a pas ete enregistre");
}

}  // namespace
