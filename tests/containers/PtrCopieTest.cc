#include "containers/PtrCopie.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts live objects so that leaks and double frees show.
struct Compte
{
  static int vivants;
  std::vector<double> v;
  explicit Compte(int n = 1) : v(n, 1.0) { ++vivants; }
  Compte(const Compte& a) : v(a.v) { ++vivants; }
  Compte& operator=(const Compte&) = default;
  ~Compte() { --vivants; }
};
int Compte::vivants = 0;

struct Porteur
{
  PtrCopie<Compte> c;
};

TEST(PtrCopie, CopyHoldsItsOwnObject)
{
  Compte::vivants = 0;
  {
    Porteur a;
    a.c.Cree(3);
    Porteur b(a);
    ASSERT_TRUE(b.c);
    EXPECT_NE(a.c.get(), b.c.get());
    b.c->v[0] = 7.0;
    EXPECT_EQ(a.c->v[0], 1.0);
    EXPECT_EQ(Compte::vivants, 2);
  }
  EXPECT_EQ(Compte::vivants, 0);
}

TEST(PtrCopie, AssignmentKeepsTheHeldObjectAndFollowsAbsence)
{
  Compte::vivants = 0;
  {
    Porteur a, b, vide;
    a.c.Cree(2);
    b.c.Cree(5);
    Compte* tenu = b.c.get();
    b = a;
    EXPECT_EQ(b.c.get(), tenu);  // copied into, views on it stay valid
    EXPECT_EQ(b.c->v.size(), 2u);
    b = vide;
    EXPECT_FALSE(b.c);
    vide = a;
    ASSERT_TRUE(vide.c);
    EXPECT_NE(vide.c.get(), a.c.get());
    a = a;
    EXPECT_TRUE(a.c);
    EXPECT_EQ(Compte::vivants, 2);
  }
  EXPECT_EQ(Compte::vivants, 0);
}

TEST(PtrCopie, ResetCreeAndMove)
{
  Compte::vivants = 0;
  {
    PtrCopie<Compte> p;
    EXPECT_EQ(p.get(), nullptr);
    Compte& c = p.Cree(4);
    EXPECT_EQ(&p.Cree(9), &c);  // an existing object is kept
    p.Reset(new Compte(1));
    EXPECT_EQ(Compte::vivants, 1);
    PtrCopie<Compte> q(std::move(p));
    EXPECT_FALSE(p);
    EXPECT_TRUE(q);
    q.Libere();
    EXPECT_EQ(Compte::vivants, 0);
  }
  EXPECT_EQ(Compte::vivants, 0);
}

}  // namespace
