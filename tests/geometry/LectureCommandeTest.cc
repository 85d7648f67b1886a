// Points read from the current record of the command-file reader.

#include <gtest/gtest.h>

#include "FichierCommande.h"
#include "KvTestSupport.h"
#include "frame/UtilLecture.h"
#include "geometry/Coordonnee.h"
#include "geometry/Coordonnee3B.h"
#include "geometry/CoordonneeH.h"

namespace {

TEST_F(FichierCommande, PointsReadTheirDimensionFromTheRecord)
{
  Ouvre("1.5 -2 3 # un point\n4 5 6 7\n");
  Coordonnee p(2);
  p.Lecture(*lec_);
  EXPECT_EQ(p, Coordonnee(1.5, -2.));
  CoordonneeH h(1);
  h.Lecture(*lec_);  // the next value of the same record
  EXPECT_EQ(h, CoordonneeH(3.));
  lec_->NouvelleDonnee();
  Coordonnee3B b;
  b.Lecture(*lec_);  // a fixed-size point reads through its base
  EXPECT_EQ(b, Coordonnee3B(4., 5., 6.));
  Coordonnee vide;
  vide.Lecture(*lec_);  // reads nothing
  double reste = 0.;
  *(lec_->flot_donnee) >> reste;
  EXPECT_EQ(reste, 7.);
}

}  // namespace
