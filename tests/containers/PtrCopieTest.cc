/*
 * Checks ownership in PtrCopie by comparing addresses and counting live objects. Compte exercises
 * the default way of copying, through a copy constructor and an assignment; Forme and CopieForme
 * exercise a policy that copies through virtual methods. The counters are static and shared
 * between tests, so each test sets its counter to zero, works in an inner block, and expects zero
 * again once that block has destroyed its holders.
 */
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
  // Copies must be counted too, because the destructor takes one off for them as well; without
  // this the count would fall below the real number. Assignment creates no object and leaves the
  // count alone.
  Compte(const Compte& a) : v(a.v) { ++vivants; }
  Compte& operator=(const Compte&) = default;
  ~Compte() { --vivants; }
};
int Compte::vivants = 0;

struct Porteur
{
  // No copy operation is declared, so the implicit ones of Porteur rely on those of PtrCopie.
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
    // Absence is copied as well: b loses its object, and an empty target later receives a new one
    // of its own.
    b = vide;
    EXPECT_FALSE(b.c);
    vide = a;
    ASSERT_TRUE(vide.c);
    EXPECT_NE(vide.c.get(), a.c.get());
    a = a;
    EXPECT_TRUE(a.c);
    // The objects of a and vide remain; the one b held was destroyed when b took the absence of
    // vide.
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
    // Reset destroys the object held before; a leak would leave 2 here.
    EXPECT_EQ(Compte::vivants, 1);
    PtrCopie<Compte> q(std::move(p));
    EXPECT_FALSE(p);
    EXPECT_TRUE(q);
    q.Libere();
    EXPECT_EQ(Compte::vivants, 0);
  }
  EXPECT_EQ(Compte::vivants, 0);
}

// Abstract kind copied by a factory; an object of another size is re-created, not assigned.
struct Forme
{
  static int vivants;
  Forme() { ++vivants; }
  Forme(const Forme&) { ++vivants; }
  virtual ~Forme() { --vivants; }
  virtual int Taille() const = 0;
  virtual Forme* Copie() const = 0;
  virtual void Prend(const Forme& f) = 0;
};
int Forme::vivants = 0;

struct Segment : Forme
{
  int n;
  double x = 0.;
  explicit Segment(int n_) : n(n_) {}
  int Taille() const override { return n; }
  Forme* Copie() const override { return new Segment(*this); }
  // Takes x and leaves n unchanged, so it is valid just for equal sizes. The static_cast relies on
  // f being a Segment.
  void Prend(const Forme& f) override { x = static_cast<const Segment&>(f).x; }
};

struct CopieForme
{
  static Forme* Nouveau(const Forme& s) { return s.Copie(); }
  // Tries to copy into the held object; false tells the holder to build a new one with Nouveau.
  // With sizes 3 and 2 it returns false before touching c, which otherwise would keep n = 3 beside
  // the x of the other object.
  static bool Dans(Forme& c, const Forme& s)
  {
    if (c.Taille() != s.Taille()) return false;
    c.Prend(s);
    return true;
  }
};

TEST(PtrCopie, PolicyCopiesAbstractKindsAndReCreatesWhatCannotBeAssigned)
{
  Forme::vivants = 0;
  {
    using P = PtrCopie<Forme, CopieForme>;
    P a(new Segment(2)), b(new Segment(2)), c(new Segment(3));
    static_cast<Segment&>(*a).x = 4.5;
    P copie(a);
    ASSERT_TRUE(copie);
    EXPECT_NE(copie.get(), a.get());
    EXPECT_EQ(static_cast<Segment&>(*copie).x, 4.5);
    Forme* tenu = b.get();
    b = a;  // same size: copied into
    EXPECT_EQ(b.get(), tenu);
    EXPECT_EQ(static_cast<Segment&>(*b).x, 4.5);
    c = a;  // other size: re-created with a's size
    EXPECT_EQ(c->Taille(), 2);
    EXPECT_EQ(static_cast<Segment&>(*c).x, 4.5);
    P vide;
    EXPECT_TRUE(vide == nullptr);
    Forme& cree = vide.Affecte(*a);  // absent: created
    EXPECT_EQ(&cree, vide.get());
    EXPECT_TRUE(vide != nullptr);
    EXPECT_EQ(vide->Taille(), 2);
    // One object for each of a, b, c, copie and vide; the size 3 object that c held is gone.
    EXPECT_EQ(Forme::vivants, 5);
  }
  EXPECT_EQ(Forme::vivants, 0);
}

TEST(PtrCopie, AffecteCopiesIntoTheHeldObject)
{
  Compte::vivants = 0;
  {
    PtrCopie<Compte> p;
    const Compte trois(3);
    p.Affecte(trois);
    ASSERT_TRUE(p);
    Compte* tenu = p.get();
    p.Affecte(Compte(5));
    EXPECT_EQ(p.get(), tenu);
    EXPECT_EQ(p->v.size(), 5u);
    // trois and the object held by p; the temporary Compte(5) died at the end of its own
    // statement.
    EXPECT_EQ(Compte::vivants, 2);
  }
  EXPECT_EQ(Compte::vivants, 0);
}

}  // namespace
