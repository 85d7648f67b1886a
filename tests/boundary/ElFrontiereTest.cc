// The boundary element base: construction check, equality by node cycles, kind, copies.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElementFactice.h"
#include "KvTestSupport.h"
#include "frame/ParaGlob.h"

namespace {

// Another kind on the same nodes.
class AutreFront : public FrontFactice
{
 public:
  using FrontFactice::FrontFactice;
  std::string TypeFrontiere() const override { return "AutreFront"; }
};

class ElFrontiereBase : public ::testing::Test
{
 protected:
  ElFrontiereBase() : para(3) {}
  ParaGlob para;
  std::vector<std::unique_ptr<Noeud>> noeuds;
  // Node i of mesh m (created on first use).
  Noeud* N(int i, int m = 1)
  {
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

}  // namespace

TEST_F(ElFrontiereBase, ConstructionVerifieLesTailles)
{
  const FrontFactice f(Tab(N(1), N(2)), DdlElement(2));
  EXPECT_EQ(f.TabNoeud_const()(2), N(2));
  EXPECT_EQ(f.DdlElem_const().NbNoeud(), 2);
  EXPECT_EQ(f.Type_geom_front(), LIGNE);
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
    EXPECT_EQ(f != *c.autre, !c.egal) << c.quoi;
  }
}

TEST_F(ElFrontiereBase, CopieEtAffectation)
{
  const int vivants = FrontFactice::vivants;
  {
    FrontFactice f(Tab(N(1), N(2)), DdlElement(2));
    std::unique_ptr<ElFrontiere> copie(f.NevezElemFront());
    EXPECT_NE(copie.get(), &f);
    EXPECT_TRUE(*copie == f);
    std::unique_ptr<ElFrontiere> autre(f.NevezElemFront(Tab(N(3), N(4)), DdlElement(2)));
    EXPECT_FALSE(*autre == f);
    *autre = f;
    EXPECT_TRUE(*autre == f);
    EXPECT_EQ(FrontFactice::vivants, vivants + 3);
  }
  EXPECT_EQ(FrontFactice::vivants, vivants);
}
