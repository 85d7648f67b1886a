/*
 * Checks a record holding two points: its default and sized construction, read and write access,
 * independent copies, and the stop on a dimension the points refuse.
 */
#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "geometry/DeuxCoordonnees.h"

namespace {

TEST(DeuxCoordonnees, ConstructionAndAccess)
{
  const DeuxCoordonnees vide;
  EXPECT_EQ(vide.Premier().Dimension(), 0);
  EXPECT_EQ(vide.Second().Dimension(), 0);
  DeuxCoordonnees boite(2);
  EXPECT_EQ(boite.Premier(), Coordonnee(0., 0.));
  EXPECT_EQ(boite.Second(), Coordonnee(0., 0.));
  boite.Premier()(1) = -1.;
  boite.Second() = Coordonnee(3., 4.);
  const DeuxCoordonnees& lecture = boite;
  Coordonnee copie = lecture.Premier();  // a copy: changing it leaves the record alone
  copie(1) = 10.;
  EXPECT_EQ(boite.Premier(), Coordonnee(-1., 0.));
  EXPECT_EQ(lecture.Second(), Coordonnee(3., 4.));
}

TEST(DeuxCoordonnees, CopyAndAssignmentTakeDimensionsAndComponents)
{
  DeuxCoordonnees a(3);
  a.Second() = Coordonnee(1., 2., 3.);
  // b is modified after the copy, so components shared between the two records would show up in a.
  DeuxCoordonnees b(a);
  b.Second()(1) = 9.;
  EXPECT_EQ(a.Second(), Coordonnee(1., 2., 3.));
  // c starts with dimension 0, so the assignment has to bring the dimension 3 along with the
  // values.
  DeuxCoordonnees c;
  c = a;
  EXPECT_EQ(c.Premier(), Coordonnee(0., 0., 0.));
  EXPECT_EQ(c.Second(), Coordonnee(1., 2., 3.));
}

TEST(DeuxCoordonnees, DimensionOutOfRangeStopsInThePoint)
{
  KV_EXPECT_STOP(DeuxCoordonnees(4), "\nErreur de dimension !\nCOORDONNEE::COORDONNEE (int ) \n");
}

}  // namespace
