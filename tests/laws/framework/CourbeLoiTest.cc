// A law's curve parameter: a registry curve is shared, a curve defined in place is owned
// and copied with the law.

#include <memory>

#include <gtest/gtest.h>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "laws/framework/CourbeLoi.h"

TEST(CourbeLoi, PartageOuCopie)
{
  FichierCourbes f("les_courbes_1D\np COURBEPOLYNOMIALE\n debut_coef= 1. 2. fin_coef\nles_fonctions_nD\n");
  LesCourbes1D reg;
  kvtest::CaptureCout([&] { reg.Lecture(*f.lecteur); });
  Courbe1D* p = reg.Trouve("p");

  CourbeLoi partagee;
  partagee.Change(p);
  EXPECT_FALSE(partagee.Interne());
  CourbeLoi interne;
  interne.Change(Courbe1D::New_Courbe1D("_", p->Type_courbe()));
  EXPECT_TRUE(interne.Interne());

  // copies: the registry curve is the same object, a curve in place a new one
  const CourbeLoi c1(partagee), c2(interne);
  EXPECT_EQ(c1.get(), p);
  EXPECT_NE(c2.get(), interne.get());
  EXPECT_TRUE(c2.Interne());
  // assignments, in both directions and onto itself
  CourbeLoi a;
  a = interne;
  EXPECT_NE(a.get(), interne.get());
  EXPECT_TRUE(a.Interne());
  a = partagee;  // the copy in place held is freed
  EXPECT_EQ(a.get(), p);
  a = a;
  EXPECT_EQ(a.get(), p);
  // handing over: the caller takes the curve in place
  Courbe1D* rendue = interne.Relache();
  EXPECT_FALSE(interne);
  EXPECT_EQ(rendue->NomCourbe(), "_");
  delete rendue;
  a.Change(nullptr);
  EXPECT_FALSE(a);
}

// A law may be destroyed after the registry of curves: its registry curve is then gone and
// must not be looked at.
TEST(CourbeLoi, SurvitAuRegistre)
{
  FichierCourbes f("les_courbes_1D\np COURBEPOLYNOMIALE\n debut_coef= 1. 2. fin_coef\nles_fonctions_nD\n");
  auto reg = std::make_unique<LesCourbes1D>();
  kvtest::CaptureCout([&] { reg->Lecture(*f.lecteur); });
  auto loi = std::make_unique<CourbeLoi>();
  loi->Change(reg->Trouve("p"));
  const CourbeLoi copie(*loi);
  EXPECT_FALSE(copie.Interne());
  reg.reset();
  loi.reset();  // under the sanitizers, a look at the freed curve is reported here
  SUCCEED();
}
