/*
 * Checks the memory accounting of tensors: each one takes a block from the pool of its size, and
 * operators put their results on a chain kept per variance. The tests read the pool and chain
 * sizes, create, combine or assign tensors, then read the sizes again. An assignment between
 * tensors frees the chain of its own variance, while LibereTenseur frees them all. References to
 * temporaries are therefore valid only until the matching release.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "KvTestSupport.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "geometry/Reels.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/Tenseur_ns3HH.h"

namespace {

// Sizes of every pool and chain, to compare before and after.
struct Etat
{
  // The digit is the number of doubles per block. Symmetric tensors use 1, 3 or 6; mixed and
  // non-symmetric ones use 4 or 9 in dimensions 2 and 3. The sizes count blocks in use, so they
  // rise with each creation.
  size_t p1, p3, p4, p6, p9;
  int hh, bb, bh, hb;
  static Etat Lu()
  {
    // Aggregate initialisation: the values must follow the order in which the fields are declared.
    return {listdouble1().size(), listdouble3().size(), listdouble4().size(), listdouble6().size(),
            listdouble9().size(), LesMaillonsHH::NbMaillon(), LesMaillonsBB::NbMaillon(),
            LesMaillonsBH::NbMaillon(), LesMaillonsHB::NbMaillon()};
  }
  bool operator==(const Etat& e) const
  {
    return p1 == e.p1 && p3 == e.p3 && p4 == e.p4 && p6 == e.p6 && p9 == e.p9 && hh == e.hh &&
           bb == e.bb && bh == e.bh && hb == e.hb;
  }
};

TEST(Temporaires, EveryTensorTakesOneBlockOfItsSizeAndGivesItBack)
{
  const Etat avant = Etat::Lu();
  {
    // A negative code asks for the non-symmetric class of that dimension, so 2 takes blocks of 3
    // and -2 blocks of 4. The member pointer selects the counter to watch.
    struct Cas { int code; size_t Etat::*pool; };
    for (const Cas& c : {Cas{1, &Etat::p1}, Cas{2, &Etat::p3}, Cas{-2, &Etat::p4}, Cas{3, &Etat::p6}, Cas{-3, &Etat::p9}}) {
      const size_t n = Etat::Lu().*c.pool;
      TenseurHH* a = NevezTenseurHH(c.code, 1.5);
      TenseurBB* b = NevezTenseurBB(c.code, 1.5);
      // HH and BB tensors of one size draw on the same pool, hence two more blocks.
      EXPECT_EQ(Etat::Lu().*c.pool, n + 2) << c.code;
      delete a;
      delete b;
      EXPECT_EQ(Etat::Lu().*c.pool, n) << c.code;
    }
    for (int code = 1; code <= 3; ++code) {
      // Mixed tensors store all n*n components, so dimensions 1, 2 and 3 use the blocks of 1, 4
      // and 9.
      const size_t n = Etat::Lu().*(code == 1 ? &Etat::p1 : code == 2 ? &Etat::p4 : &Etat::p9);
      TenseurBH* a = NevezTenseurBH(code);
      TenseurHB* b = NevezTenseurHB(code);
      EXPECT_EQ(Etat::Lu().*(code == 1 ? &Etat::p1 : code == 2 ? &Etat::p4 : &Etat::p9), n + 2);
      delete a;
      delete b;
    }
  }
  EXPECT_TRUE(Etat::Lu() == avant);
}

TEST(Temporaires, AMillionCreationsInRandomOrderLeaveEveryPoolAsItWas)
{
  const Etat avant = Etat::Lu();
  // A fixed seed makes mt19937 give the same sequence on every run, so a failure can be replayed.
  std::mt19937 gen(12345);
  std::vector<TenseurHH*> vivants;
  const int codes[5] = {1, 2, 3, -2, -3};
  for (int k = 0; k < 1000000; ++k) {
    // An empty list forces a creation, which keeps the modulo below from dividing by zero; 50 live
    // tensors force a deletion.
    if (vivants.size() < 50 && (gen() % 2 == 0 || vivants.empty())) {
      vivants.push_back(NevezTenseurHH(codes[gen() % 5], 1.));
    } else {
      const size_t i = gen() % vivants.size();
      delete vivants[i];
      // The last pointer fills the hole, so removal needs no shifting and the list holds only live
      // tensors.
      vivants[i] = vivants.back();
      vivants.pop_back();
    }
  }
  for (TenseurHH* p : vivants) delete p;
  EXPECT_TRUE(Etat::Lu() == avant);
}

TEST(Temporaires, AnAssignmentCopiesThenFreesTheChainOfItsVarianceOnly)
{
  Tenseur3HH A, B(1.), C(2.);
  Tenseur2BB D(1., 2., 3.);
  // Read after the named tensors are built, since their blocks remain in use until the end of the
  // test.
  const Etat avant = Etat::Lu();
  TenseurBB& s = D + D;  // a BB temporary
  A = B + C;
  EXPECT_EQ(LesMaillonsHH::NbMaillon(), 0);
  EXPECT_EQ(LesMaillonsBB::NbMaillon(), 1);
  EXPECT_EQ(s(1, 2), 6.);  // still valid: only the HH chain was freed
  EXPECT_EQ(A(2, 3), 3.);
  // Frees the BB chain, and s with it: s must not be read past this point.
  LibereTenseur();
  EXPECT_TRUE(Etat::Lu() == avant);
  LibereTenseur();  // empty chains: nothing happens
  EXPECT_TRUE(Etat::Lu() == avant);
}

TEST(Temporaires, TheReleaseFreesTheOnlyNonEmptyChainWhicheverItIs)
{
  const Tenseur3HH hh(1., 2., 3., 0.5, 0., 0.);
  const Tenseur2BB bb(1., 2., 3.);
  const Tenseur3HB hb(1., 2., 3., 4., 5., 6., 7., 8., 9.);
  const Tenseur3BH bh(1., 0., 0., 0., 1., 0., 0., 0., 1.);
  struct Cas
  {
    const char* variance;
    std::function<void()> cree;  // one temporary of that variance only
    // Pointer to the static counter of the chain that cree is expected to fill.
    int (*nb)();
  };
  const Cas cas[] = {
      {"HH", [&] { (void)(hh + hh); }, &LesMaillonsHH::NbMaillon},
      {"BB", [&] { (void)(bb * 2.); }, &LesMaillonsBB::NbMaillon},
      {"HB", [&] { (void)(hb * 2.); }, &LesMaillonsHB::NbMaillon},
      {"BH", [&] { (void)(bh + bh); }, &LesMaillonsBH::NbMaillon},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.variance);
    const Etat avant = Etat::Lu();
    c.cree();
    EXPECT_EQ(c.nb(), 1);
    // Without this difference, the equality after the release would prove nothing.
    EXPECT_FALSE(Etat::Lu() == avant);
    LibereTenseur();
    EXPECT_EQ(c.nb(), 0);
    EXPECT_TRUE(Etat::Lu() == avant);
  }
}

TEST(Temporaires, AConstructorFromATemporaryFreesNothing)
{
  Tenseur2HH B(1., 2., 3.), C(1., 1., 1.);
  const size_t blocs = listdouble3().size();
  Tenseur2HH A(B + C);
  EXPECT_EQ(LesMaillonsHH::NbMaillon(), 1);
  // One block for the temporary sum and one for A, which has its own copy; the release then gives
  // back only the first.
  EXPECT_EQ(listdouble3().size(), blocs + 2);
  LibereTenseur();
  EXPECT_EQ(LesMaillonsHH::NbMaillon(), 0);
  EXPECT_EQ(listdouble3().size(), blocs + 1);
  EXPECT_EQ(A(1, 1), 2.);
  EXPECT_EQ(A(2, 2), 3.);
  EXPECT_EQ(A(1, 2), 4.);
}

TEST(Temporaires, ChainsAndCountsFollowEachVariance)
{
  Tenseur3HH A(1., 2., 3., 0.5, 0., 0.);
  Tenseur3BH M(1., 0., 0., 0., 1., 0., 0., 0., 1.);
  // M is the identity, so d equals 2A, but a product with a mixed tensor is stored as non
  // symmetric, hence the dimension -3.
  TenseurHH& d = (A + A) * M;  // HH temporaries: the sum and the product
  EXPECT_EQ(LesMaillonsHH::NbMaillon(), 2);
  EXPECT_EQ(d.Dimension(), -3);
  TenseurBH& m2 = M * 2.;
  EXPECT_EQ(LesMaillonsBH::NbMaillon(), 1);
  Tenseur3HH E;
  // The values are copied before the chain is freed. E(2, 1) is 2*0.5 = 1, and d is dangling from
  // here on.
  E = d;  // frees the whole HH chain, d included
  EXPECT_EQ(LesMaillonsHH::NbMaillon(), 0);
  EXPECT_EQ(LesMaillonsBH::NbMaillon(), 1);
  EXPECT_EQ(m2(1, 1), 2.);
  EXPECT_EQ(E(1, 1), 2.);
  EXPECT_EQ(E(2, 1), 1.);
  LibereTenseur();
  EXPECT_EQ(LesMaillonsBH::NbMaillon(), 0);
}

TEST(Temporaires, CompoundAssignmentsOfThe3DSymmetricTensorsFreeTheirChain)
{
  Tenseur3HH A(1.), B(2.);
  // All components are equal: 1 + 2*3 = 7, then 7 - 2 = 5 after the subtraction.
  A += B * 3.;
  EXPECT_EQ(LesMaillonsHH::NbMaillon(), 0);
  EXPECT_EQ(A(3, 1), 7.);
  A -= B * 1.;
  EXPECT_EQ(LesMaillonsHH::NbMaillon(), 0);
  EXPECT_EQ(A(1, 1), 5.);
  // the mixed tensors keep theirs
  Tenseur3BH M(1.);
  // Gives 1 + 2 = 3 but leaves the product on the BH chain, so the explicit release at the end is
  // needed.
  M += M * 2.;
  EXPECT_EQ(LesMaillonsBH::NbMaillon(), 1);
  EXPECT_EQ(M(2, 3), 3.);
  LibereTenseur();
}

TEST(Temporaires, ScalarOnEitherSideGivesEqualTemporaries)
{
  Tenseur_ns3HH A(1., 2., 3., 4., 5., 6., 7., 8., 9.);
  TenseurHH& a = 2.0 * A;
  TenseurHH& b = A * 2.0;
  EXPECT_EQ(a.Dimension(), -3);
  EXPECT_TRUE(a == b);
  // Both results stay on the chain together, which is what allows a and b to be compared.
  EXPECT_EQ(LesMaillonsHH::NbMaillon(), 2);
  LibereTenseur();
}

TEST(Temporaires, FactoryTensorsSurviveTheRelease)
{
  // A factory tensor is on no chain: it belongs to the caller, who must delete it. blocs is read
  // after its creation and so includes its block.
  TenseurHH* p = NevezTenseurHH(2, 4.);
  const size_t blocs = listdouble3().size();
  LibereTenseur();
  EXPECT_EQ(listdouble3().size(), blocs);
  EXPECT_EQ((*p)(1, 2), 4.);
  delete p;
  EXPECT_EQ(listdouble3().size(), blocs - 1);
}

}  // namespace
