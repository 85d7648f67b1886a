// The boundary element base: construction check, equality by node cycles, kind, copies.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElementFactice.h"
#include "KvTestSupport.h"
#include "NoeudsEssai.h"
#include "frame/ParaGlob.h"

namespace {

// Another kind on the same nodes.
class AutreFront : public FrontFactice
{
 public:
  using FrontFactice::FrontFactice;
  // The name differs from FrontFactice's while the rest is inherited, so Egalite can compare two
  // kinds on identical nodes.
  std::string TypeFrontiere() const override { return "AutreFront"; }
};

// Fixture that owns the nodes while the elements hold plain pointers to them. The elements are
// locals of the tests, so they go before the nodes; para is declared first, so it is built before
// the nodes and destroyed after them.
class ElFrontiereBase : public ::testing::Test
{
 protected:
  ElFrontiereBase() : para(3) {}
  ParaGlob para;
  // Held by unique_ptr so that the addresses given out by N stay valid when the vector grows.
  std::vector<std::unique_ptr<Noeud>> noeuds;
  // Node i of mesh m (created on first use).
  Noeud* N(int i, int m = 1)
  {
    // A second request for the same number and mesh returns the same pointer, which lets the tests
    // compare nodes by address.
    for (auto& n : noeuds)
      if (n->Num_noeud() == i && n->Num_Mail() == m)
        return n.get();
    noeuds.emplace_back(new Noeud(i, 3, m));
    return noeuds.back().get();
  }
  Tableau<Noeud*> Tab(Noeud* a, Noeud* b)
  {
    Tableau<Noeud*> t(2);
    t(1) = a;
    t(2) = b;
    return t;
  }
};

TEST_F(ElFrontiereBase, ConstructionVerifieLesTailles)
{
  const FrontFactice f(Tab(N(1), N(2)), DdlElement(2));
  EXPECT_EQ(f.TabNoeud_const()(2), N(2));
  EXPECT_EQ(f.DdlElem_const().NbNoeud(), 2);
  EXPECT_EQ(f.Type_geom_front(), LIGNE);
  // Two nodes against a dof table made for three: the message reports the sizes.
  KV_EXPECT_STOP(FrontFactice(Tab(N(1), N(2)), DdlElement(3)),
                 "\nErreur : mauvais dimensionnement de tableau \n nbnoeud = 2, dim tableau de noeud 2 , dim ddlelem 3"
                 "\nElFrontiere::ElFrontiere (int nbnoeud,Tableau <Noeud *>& tab,DdlElement& TddlElem,int nbnoeud ) \n");
}

TEST_F(ElFrontiereBase, Egalite)
{
  const FrontFactice f(Tab(N(1), N(2)), DdlElement(2));
  struct Cas
  {
    std::unique_ptr<ElFrontiere> autre;
    bool egal;
    const char* quoi;
  };
  // Order does not count, but kind and node identity do. The last row has the same numbers 1 and 2
  // in mesh 2, so they are other nodes.
  Cas cas[] = {
      {std::make_unique<FrontFactice>(Tab(N(1), N(2)), DdlElement(2)), true, "same nodes"},
      {std::make_unique<FrontFactice>(Tab(N(2), N(1)), DdlElement(2)), true, "other order"},
      {std::make_unique<FrontFactice>(Tab(N(1), N(3)), DdlElement(2)), false, "another node"},
      {std::make_unique<AutreFront>(Tab(N(1), N(2)), DdlElement(2)), false, "another kind"},
      {std::make_unique<FrontFactice>(Tab(N(1, 2), N(2, 2)), DdlElement(2)), false, "another mesh"},
  };
  for (const Cas& c : cas)
  {
    EXPECT_EQ(f == *c.autre, c.egal) << c.quoi;
    // The inequality operator is called on its own, to show that it gives the opposite answer in
    // each row.
    EXPECT_EQ(f != *c.autre, !c.egal) << c.quoi;
  }
}

TEST_F(ElFrontiereBase, CopieEtAffectation)
{
  // The count is taken first and compared by difference, so objects alive before this point do not
  // matter.
  const int vivants = FrontFactice::vivants;
  {
    FrontFactice f(Tab(N(1), N(2)), DdlElement(2));
    // The caller owns the element returned, hence the unique_ptr.
    std::unique_ptr<ElFrontiere> copie(f.NevezElemFront());
    EXPECT_NE(copie.get(), &f);
    EXPECT_TRUE(*copie == f);
    std::unique_ptr<ElFrontiere> autre(f.NevezElemFront(Tab(N(3), N(4)), DdlElement(2)));
    EXPECT_FALSE(*autre == f);
    *autre = f;
    EXPECT_TRUE(*autre == f);
    // f, copie and autre make three; the assignment through the base class adds none.
    EXPECT_EQ(FrontFactice::vivants, vivants + 3);
  }
  EXPECT_EQ(FrontFactice::vivants, vivants);
}

TEST_F(ElFrontiereBase, BoiteEtDiagonale)
{
  NoeudsEssai loin;
  loin.Ajoute(Coordonnee(10., 20., 30.));
  loin.Ajoute(Coordonnee(13., 24., 30.));
  FrontFactice f(loin.Tab({1, 2}), DdlElement(2));
  // The box starts at the origin, so it takes it in.
  EXPECT_TRUE(f.In_boite_emcombrement(Coordonnee(0., 0., 0.)));
  EXPECT_TRUE(f.In_boite_emcombrement(Coordonnee(13., 24., 30.)));
  EXPECT_FALSE(f.In_boite_emcombrement(Coordonnee(14., 24., 30.)));
  // x and y are within the box; z = -2 alone puts the point outside.
  EXPECT_FALSE(f.In_boite_emcombrement(Coordonnee(5., 5., -2.)));
  KV_EXPECT_STOP(f.In_boite_emcombrement(Coordonnee(1., 1.)),
                 "\n *** pb de dimensions non coherente !! \n ElFrontiere::In_boite_emcombrement(...");
  // The distance between the nodes, from (3, 4, 0). The box, which reaches back to the origin,
  // would have a diagonal of about 40.6.
  EXPECT_DOUBLE_EQ(f.MaxDiagonale_tdt(), 5.);
  // Each update starts again: the same nodes give the same box, moved nodes their own
  // box, never one grown from the previous one.
  const Coordonnee mini = f.Encom_mini(), maxi = f.Encom_maxi();
  for (int k = 0; k < 3; k++)
  {
    f.AjourBoiteEncombrement();
    EXPECT_EQ(f.Encom_mini(), mini) << k;
    EXPECT_EQ(f.Encom_maxi(), maxi) << k;
  }
  // Moving the node inwards tells a fresh box from one that only grows: the old corner must now be
  // outside.
  loin(2)->Change_coord1(Coordonnee(11., 21., 30.));
  f.AjourBoiteEncombrement();
  EXPECT_FALSE(f.In_boite_emcombrement(Coordonnee(13., 24., 30.)));
  EXPECT_TRUE(f.In_boite_emcombrement(Coordonnee(11., 21., 30.)));
  loin(2)->Change_coord1(Coordonnee(13., 24., 30.));
  f.AjourBoiteEncombrement();
  EXPECT_EQ(f.Encom_mini(), mini);
  EXPECT_EQ(f.Encom_maxi(), maxi);
  // A line has no area and no normal in 3D.
  EXPECT_EQ(f.SurfaceApprox(), 0.);
  Coordonnee N(7., 7., 7.);
  // Code 2 means that no normal was computed, and N keeps its start value.
  EXPECT_EQ(f.CalculNormale_noeud(TEMPS_0, *loin(1), N), 2);
  EXPECT_EQ(N, Coordonnee(7., 7., 7.));
}

TEST_F(ElFrontiereBase, OpposeSuitLesNoeudsEtLeursDdl)
{
  // Different dof counts, 1 and 3, so that the test sees whether the counts move with their nodes.
  Tableau<int> nb(2);
  nb(1) = 1;
  nb(2) = 3;
  DdlElement ddl(2, nb);
  const FrontFactice f(Tab(N(1), N(2)), ddl);
  std::unique_ptr<ElFrontiere> o(f.Oppose());
  const Tableau<int>& inv = f.ElementGeometrique().InvConnec();
  for (int i = 1; i <= 2; i++)
  {
    EXPECT_EQ(o->TabNoeud_const()(i), f.TabNoeud_const()(inv(i)));
    EXPECT_EQ(o->DdlElem_const().NbDdl(i), ddl.NbDdl(inv(i)));
  }
  // Reversing the order keeps the same cycle of nodes, so the opposite still equals the original.
  EXPECT_TRUE(*o == f);
}

}  // namespace
