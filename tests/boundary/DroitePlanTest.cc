// Lines and planes: projections, distances, intersections, normals, side tests, text
// forms and refusals, against values worked by hand.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "PointsEssai.h"
#include "PointsProches.h"
#include "boundary/Droite.h"
#include "boundary/Plan.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"

using kvtest::PointsProches;

// Builds lines and planes from simple numbers and compares what they return with results worked
// out beforehand. Most checks run through tables: a row holds the inputs and the expected result,
// and the loop builds the object, calls it and prints the row's name or point on a failure.
// Refusals are matched on part of the message, and several tests then read the object again to see
// which of its data the refused call left in place. The line tests set the space dimension through
// a ParaGlob before they build anything.
TEST(Droite, ConstructeursEtDirectionUnitaire)
{
  ParaGlob para(3);
  const Droite d0;
  EXPECT_EQ(d0.PointDroite(), P(0, 0, 0));
  EXPECT_EQ(d0.VecDroite(), P(1, 0, 0));
  const Droite d2(2);
  EXPECT_EQ(d2.VecDroite(), P(1, 0));

  const Droite d(P(1, 2, 3), P(0, 0, 2));
  EXPECT_EQ(d.PointDroite(), P(1, 2, 3));
  // The direction is stored divided by its norm: (0, 0, 2) / 2 = (0, 0, 1).
  EXPECT_EQ(d.VecDroite(), P(0, 0, 1));

  // The constructor takes a direction of norm 1e-12 (threshold 1e-16), Change_vect does not.
  Droite petite(P(0, 0, 0), P(1e-12, 0, 0));
  EXPECT_TRUE(PointsProches(petite.VecDroite(), P(1, 0, 0), tol));
  KV_EXPECT_STOP(petite.Change_vect(P(0, 1e-12, 0)), "\nErreur : la norme du vecteur est trop petite !");
  // The refused vector leaves the old direction in place, so the line still has a unit vector
  // after the stop.
  EXPECT_EQ(petite.VecDroite(), P(1, 0, 0));
  petite.Change_vect(P(0, 3, 4));
  // A 3-4-5 triangle: the norm is 5, hence (0, 0.6, 0.8).
  EXPECT_TRUE(PointsProches(petite.VecDroite(), P(0, 0.6, 0.8), tol));

  // Change_dim keeps the components and does not normalise.
  Droite plane(P(1, 2), P(3, 4));
  // Going from 2 to 3 appends a zero, so the direction (3, 4) / 5 keeps its unit length without
  // being rescaled.
  plane.Change_dim(3);
  EXPECT_EQ(plane.PointDroite(), P(1, 2, 0));
  EXPECT_TRUE(PointsProches(plane.VecDroite(), P(0.6, 0.8, 0), tol));
}

TEST(Droite, Refus)
{
  ParaGlob para(3);
  KV_EXPECT_STOP(Droite(P(0, 0), P(1, 0, 0)),
                 "\nErreur : les dimensions du point et du vecteur ne sont pas identique !"
                 "\ndim point = 2, dim vecteur =3\nDroite::Droite (Coordonnee& B,Coordonnee& vec)");
  // 1e-17 lies under the constructor's threshold of 1e-16, where the 1e-12 of the test above
  // passed.
  KV_EXPECT_STOP(Droite(P(0, 0, 0), P(1e-17, 0, 0)),
                 "\nErreur : la norme du vecteur de def de la droite est trop petite !");
  Droite d(P(0, 0, 0), P(1, 0, 0));
  KV_EXPECT_STOP(d.Change_ptref(P(1, 1)), "\nDroite::Change_ptref(Coordonnee& B)");
  KV_EXPECT_STOP(d.Change_vect(P(1, 1)), "\ndim point = 3, dim vecteur =2\nDroite::Change_vect(Coordonnee& vec)");
  // Both refusals come before any assignment, so the line is still the one built above.
  EXPECT_EQ(d.PointDroite(), P(0, 0, 0));
  EXPECT_EQ(d.VecDroite(), P(1, 0, 0));
  // change_donnees assigns the point before it refuses the vector.
  KV_EXPECT_STOP(d.change_donnees(P(5, 6, 7), P(0, 0, 0)),
                 "\nErreur : la norme du vecteur est trop petite !\nnorme = 0"
                 "\nDroite::change_donnees( const Coordonnee& B, const Coordonnee& vec)");
  EXPECT_EQ(d.PointDroite(), P(5, 6, 7));
  // Only the point went through: after this stop the line passes through the new point with the
  // old direction.
  EXPECT_EQ(d.VecDroite(), P(1, 0, 0));
  d.change_donnees(P(1, 1, 1), P(0, -2, 0));
  EXPECT_EQ(d.PointDroite(), P(1, 1, 1));
  // Normalising keeps the sense: (0, -2, 0) becomes (0, -1, 0), not (0, 1, 0).
  EXPECT_EQ(d.VecDroite(), P(0, -1, 0));
}

TEST(Droite, ProjectionDistanceAppartenance)
{
  // One case: the line through A along vec, a point M, its foot on the line and the distance from
  // M to that foot.
  struct Cas
  {
    Coordonnee A, vec, M, projete;
    double distance;
  };
  const double r2 = std::sqrt(2.);
  // First row: the offset from the foot is (3, 4, 0), so 5. Second: the foot is (1, 1, 0) and the
  // offset (1, -1, 5), so sqrt(1 + 1 + 25). Third: M - A = (4, -3) is perpendicular to (3, 4), so
  // the foot is A itself. Fourth: M = A + vec lies on the line.
  const std::vector<Cas> cas = {
      {P(1, 2, 3), P(0, 0, 2), P(4, 6, 10), P(1, 2, 10), 5.},
      {P(0, 0, 0), P(1, 1, 0), P(2, 0, 5), P(1, 1, 0), std::sqrt(27.)},
      {P(1, 1), P(3, 4), P(5, -2), P(1, 1), 5.},
      {P(1, 1), P(3, 4), P(4, 5), P(4, 5), 0.},
      {P(0, 0), P(-1, 1), P(2, 0), P(1, -1), r2},
  };
  for (const Cas& c : cas)
  {
    const Droite d(c.A, c.vec);
    EXPECT_TRUE(PointsProches(d.Projete(c.M), c.projete, tol)) << c.M;
    EXPECT_NEAR(d.Distance_a_la_droite(c.M), c.distance, tol) << c.M;
    // Comparing with exactly 0 works because the distance is the literal from the table; the other
    // rows are at least sqrt(2) away, far above the tolerance.
    EXPECT_EQ(d.Appartient_a_la_droite(c.M), c.distance == 0.) << c.M;
    EXPECT_TRUE(d.Appartient_a_la_droite(c.projete)) << c.M;
  }

  // The membership tolerance is an absolute distance of 1e-10.
  const Droite d3(P(1, 1, 1), P(0, 1, 0));
  // The offset is across the line, half the tolerance here and ten times it on the next line; the
  // 40 runs along the line and does not count.
  EXPECT_TRUE(d3.Appartient_a_la_droite(P(1 + 5e-11, 40, 1)));
  EXPECT_FALSE(d3.Appartient_a_la_droite(P(1 + 1e-9, 40, 1)));
  const Droite d2(P(1, 1), P(0, 1));
  EXPECT_TRUE(d2.Appartient_a_la_droite(P(1 + 5e-11, -7)));
  EXPECT_FALSE(d2.Appartient_a_la_droite(P(1 + 1e-9, -7)));
  // In 1D the line fills the whole axis, so a point behind the reference point belongs to it too.
  EXPECT_TRUE(Droite(Coordonnee(2.), Coordonnee(1.)).Appartient_a_la_droite(Coordonnee(-5.)));
  KV_EXPECT_STOP(Droite(0).Appartient_a_la_droite(Coordonnee()), "\nErreur : la dimension de AB est nulle !");
}

TEST(Droite, IntersectionDeDeuxDroites)
{
  struct Cas
  {
    const char* nom;
    Coordonnee A, U, B, V;
    int attendu;
    Coordonnee M;  // expected point (the start value when it must stay untouched)
  };
  // Start values that no row yields as an intersection: finding them again shows that M was not
  // written.
  const Coordonnee rien2 = P(99, 99), rien3 = P(99, 99, 99);
  // Code 1 means one common point: in the oblique 3D row (1+t, 1+t, 1) meets (3, s, 1) at t = 2,
  // giving (3, 3, 1). Code 0 covers parallel or coincident lines in 2D and skew lines in 3D; -1 is
  // for parallel or coincident lines in 3D. Coincident 3D lines write the second line's reference
  // point into M, unless both lines have the same one.
  const std::vector<Cas> cas = {
      {"2D perpendiculaires", P(0, 0), P(1, 0), P(2, -1), P(0, 1), 1, P(2, 0)},
      {"2D obliques", P(0, 0), P(1, 1), P(0, 2), P(1, -1), 1, P(1, 1)},
      {"2D paralleles distinctes", P(0, 0), P(1, 0), P(0, 1), P(-2, 0), 0, rien2},
      {"2D confondues", P(0, 0), P(1, 0), P(3, 0), P(1, 0), 0, rien2},
      {"3D secantes", P(0, 0, 0), P(1, 0, 0), P(1, -1, 0), P(0, 1, 0), 1, P(1, 0, 0)},
      {"3D secantes obliques", P(1, 1, 1), P(1, 1, 0), P(3, 0, 1), P(0, 1, 0), 1, P(3, 3, 1)},
      {"3D gauches", P(0, 0, 0), P(1, 0, 0), P(0, 0, 1), P(0, 1, 0), 0, rien3},
      {"3D paralleles distinctes", P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), P(1, 0, 0), -1, rien3},
      {"3D confondues", P(0, 0, 0), P(1, 0, 0), P(5, 0, 0), P(-1, 0, 0), -1, P(5, 0, 0)},
      {"3D meme point de reference", P(1, 2, 3), P(0, 0, 1), P(1, 2, 3), P(0, 0, 2), -1, rien3},
  };
  for (const Cas& c : cas)
  {
    const Droite d(c.A, c.U), e(c.B, c.V);
    // M is reset for each row, so a point left by the row before cannot pass for a result.
    Coordonnee M = c.A.Dimension() == 2 ? rien2 : rien3;
    EXPECT_EQ(d.Intersection(e, M), c.attendu) << c.nom;
    EXPECT_TRUE(PointsProches(M, c.M, 1e-13)) << c.nom;
  }
  Coordonnee M(99.);
  EXPECT_EQ(Droite(Coordonnee(0.), Coordonnee(1.)).Intersection(Droite(Coordonnee(1.), Coordonnee(1.)), M), 0);
  KV_EXPECT_STOP(Droite(0).Intersection(Droite(0), M), "\n erreur, on ne devrait pas passer par ici !!! ");
}

TEST(Droite, UneNormale)
{
  {
    // The inner block ends the 2D ParaGlob before the 3D one is built.
    ParaGlob para(2);
    const Droite d(P(1, 1), P(3, 4));
    // The unit direction (0.6, 0.8) turned by a quarter turn: (-0.8, 0.6).
    EXPECT_TRUE(PointsProches(d.UneNormale(), P(-0.8, 0.6), tol));
  }
  ParaGlob para(3);
  // Along the first axis both normals come from the second axis: v = (0, 0, 1), w = (0, -1, 0).
  const Droite x(P(0, 0, 0), P(1, 0, 0));
  const Coordonnee n1 = x.UneNormale();
  const Coordonnee n2 = x.UneNormale();
  for (const Coordonnee& n : {n1, n2})
  {
    EXPECT_EQ(n(1), 0.);
    EXPECT_GE(n(3), 0.);
    EXPECT_LE(n(3), 1.);
    // The normal is r v + (1 - r) w = (0, r - 1, r) with r in [0, 1]; r = 0.25 gives (0, -0.75,
    // 0.25). This relation holds whatever r is drawn.
    EXPECT_NEAR(n(2), n(3) - 1., tol);
  }
  EXPECT_NE(n1, n2);  // successive calls draw different combinations

  const Droite d(P(1, 2, 3), P(1, 2, 2));
  for (int k = 0; k < 5; ++k)
  {
    const Coordonnee n = d.UneNormale();
    EXPECT_NEAR(n * d.VecDroite(), 0., tol);
    // In 3D the normal is not of unit length. A mix r v + (1 - r) w of two perpendicular unit
    // vectors is shortest at r = 0.5, with norm 0.707, so 0.5 leaves room for rounding.
    EXPECT_GT(n.Norme(), 0.5);
  }
  KV_EXPECT_STOP(Droite(Coordonnee(0.), Coordonnee(1.)).UneNormale(), "Droite::UneNormale()");
}

TEST(Droite, DuMemeCote)
{
  {
    ParaGlob para(2);
    const Droite d(P(0, 0), P(2, 0));
    EXPECT_TRUE(d.DuMemeCote(P(1, 1), P(-2, 3)));
    EXPECT_FALSE(d.DuMemeCote(P(1, 1), P(1, -1)));
    // A point on the line is on the same side as any point.
    EXPECT_TRUE(d.DuMemeCote(P(5, 0), P(1, -1)));
    EXPECT_TRUE(d.DuMemeCote(P(5, 0), P(1, 1)));
  }
  ParaGlob para(3);
  const Droite d(P(0, 0, 0), P(1, 0, 0));
  // A line does not cut 3D space in two, so the call stops even for two points in one plane with
  // the line.
  KV_EXPECT_STOP(d.DuMemeCote(P(0, 1, 0), P(0, 2, 0)),
                 "\n erreur, la fonction Droite::DuMemeCote(.., n'est pas utilisable pour une dimension "
                 " differente de 2D ");
}

TEST(Plan, ConstructeursEtRefus)
{
  const Plan vide;
  EXPECT_EQ(vide.PointPlan().Dimension(), 0);
  EXPECT_EQ(vide.Vecplan().Dimension(), 0);
  // Given only a dimension, the plane has a zero normal, which the constructor taking a vector
  // would refuse.
  const Plan zero(3);
  EXPECT_EQ(zero.Vecplan(), P(0, 0, 0));

  Plan p(P(0, 0, 1), P(0, 0, 3));
  EXPECT_EQ(p.Vecplan(), P(0, 0, 1));
  // A normal of norm 1e-12 is refused (threshold 1e-10).
  KV_EXPECT_STOP(Plan(P(0, 0, 0), P(1e-12, 0, 0)),
                 "\nErreur : la norme du vecteur est trop petite !\nnorme = ");
  KV_EXPECT_STOP(Plan(P(0, 0), P(1, 0, 0)),
                 "\ndim point = 2, dim vecteur =3\nPlan::Plan (Coordonnee& B,Coordonnee& vec)");
  KV_EXPECT_STOP(p.Change_ptref(P(1, 1)), "\nPlan::Change_ptref(Coordonnee& B)");
  // 1e-11 is under the threshold of 1e-10; the next call has the wrong dimension. Neither may
  // alter the plane, as the two reads below check.
  KV_EXPECT_STOP(p.Change_normal(P(0, 1e-11, 0)), "\nPlan::Change_normal(Coordonnee& vec)");
  KV_EXPECT_STOP(p.Change_normal(P(0, 1)), "\nPlan::Change_normal(Coordonnee& vec)");
  EXPECT_EQ(p.PointPlan(), P(0, 0, 1));
  EXPECT_EQ(p.Vecplan(), P(0, 0, 1));
  KV_EXPECT_STOP(p.change_donnees(P(4, 4, 4), P(0, 0, 0)), "\nPlan::change_donnees(Coordonnee& B,Coordonnee& vec)");
  EXPECT_EQ(p.PointPlan(), P(4, 4, 4));  // the point is assigned before the check
  EXPECT_EQ(p.Vecplan(), P(0, 0, 1));
  p.Change_normal(P(-2, 0, 0));
  EXPECT_EQ(p.Vecplan(), P(-1, 0, 0));
  // Going down to 2 drops the third component; the normal stays of unit length here because that
  // component was 0.
  p.Change_dim(2);
  EXPECT_EQ(p.PointPlan(), P(4, 4));
  EXPECT_EQ(p.Vecplan(), P(-1, 0));
}

TEST(Plan, ProjectionDistanceCote)
{
  struct Cas
  {
    Coordonnee A, N, M, projete;
    double distance;
  };
  const double r2 = std::sqrt(2.);
  // Third row: the plane is x + y = 1 and M - A = (1, 1, 7), so the distance is 2 / sqrt(2) and
  // the foot M - (1, 1, 0). The second row lies on the other side from its normal and still has a
  // positive distance. In 2D the plane is a line, here y = 2.
  const std::vector<Cas> cas = {
      {P(0, 0, 1), P(0, 0, 3), P(2, 3, 5), P(2, 3, 1), 4.},
      {P(0, 0, 1), P(0, 0, 3), P(2, 3, -1), P(2, 3, 1), 2.},
      {P(1, 0, 0), P(1, 1, 0), P(2, 1, 7), P(1, 0, 7), r2},
      {P(1, 0, 0), P(1, 1, 0), P(1, 0, 7), P(1, 0, 7), 0.},
      {P(0, 2), P(0, -1), P(5, 7), P(5, 2), 5.},
  };
  for (const Cas& c : cas)
  {
    const Plan p(c.A, c.N);
    EXPECT_TRUE(PointsProches(p.Projete(c.M), c.projete, tol)) << c.M;
    EXPECT_NEAR(p.Distance_au_plan(c.M), c.distance, tol) << c.M;
  }

  const Plan p(P(0, 0, 1), P(0, 0, 1));
  EXPECT_TRUE(p.DuMemeCote(P(5, 5, 2), P(-1, 0, 30)));
  // Heights relative to the plane z = 1 are 1 and -1: opposite signs, opposite sides.
  EXPECT_FALSE(p.DuMemeCote(P(5, 5, 2), P(-1, 0, 0)));
  EXPECT_TRUE(p.DuMemeCote(P(5, 5, 1), P(-1, 0, 0)));  // a point of the plane
  const Plan q(P(0, 0), P(1, 1));
  // For the 2D plane x + y = 0 the sums are 1 and 2, then 1 and -2 on the next line.
  EXPECT_TRUE(q.DuMemeCote(P(1, 0), P(0, 2)));
  EXPECT_FALSE(q.DuMemeCote(P(1, 0), P(-1, -1)));
}

TEST(Plan, IntersectionAvecUneDroite)
{
  struct Cas
  {
    const char* nom;
    Coordonnee B, V;
    int attendu;
    Coordonnee M;
  };
  const Coordonnee rien = P(99, 99, 99);
  const Plan p(P(0, 0, 1), P(0, 0, 1));
  // The oblique line (t, 0, t) reaches z = 1 at t = 1. Here -1 means that the line lies in the
  // plane and 0 that it is parallel outside it; both leave M as it was.
  const std::vector<Cas> cas = {
      {"oblique", P(0, 0, 0), P(1, 0, 1), 1, P(1, 0, 1)},
      {"normale", P(3, 4, 10), P(0, 0, -5), 1, P(3, 4, 1)},
      {"dans le plan", P(0, 0, 1), P(1, 2, 0), -1, rien},
      {"parallele dehors", P(0, 0, 3), P(1, 0, 0), 0, rien},
  };
  for (const Cas& c : cas)
  {
    Coordonnee M = rien;
    EXPECT_EQ(p.Intersection(Droite(c.B, c.V), M), c.attendu) << c.nom;
    EXPECT_TRUE(PointsProches(M, c.M, tol)) << c.nom;
  }
}

TEST(DroitePlan, FormeTexte)
{
  ParaGlob para(3);
  // 1/3 has no finite decimal form, so the text must carry enough digits for the values to come
  // back equal.
  const Droite d(P(1. / 3., -2.5, 1e-7), P(1, 2, 2));
  std::ostringstream s;
  s << d;
  // Searching from position 0 and expecting 0 tests the start of the text only.
  EXPECT_EQ(s.str().rfind(" _droite_ \n A= Coordonnee  dim= 3 ", 0), 0u) << s.str();
  EXPECT_NE(s.str().find(" U= Coordonnee  dim= 3 "), std::string::npos);
  std::istringstream e(s.str());
  Droite lue;
  e >> lue;
  EXPECT_EQ(lue.PointDroite(), d.PointDroite());
  EXPECT_EQ(lue.VecDroite(), d.VecDroite());

  const Plan p(P(0.1, 0.2, 0.3), P(0, 3, 4));
  std::ostringstream sp;
  sp << p;
  EXPECT_EQ(sp.str().rfind(" _plan_ \n A= Coordonnee  dim= 3 ", 0), 0u) << sp.str();
  std::istringstream ep(sp.str());
  Plan lu;
  ep >> lu;
  EXPECT_EQ(lu.PointPlan(), p.PointPlan());
  EXPECT_EQ(lu.Vecplan(), p.Vecplan());

  // The rest of this text is well formed for a line, so the keyword alone causes the refusal.
  std::istringstream mauvais(" _plan_ \n A= Coordonnee  dim= 1 0 U= Coordonnee  dim= 1 1 ");
  Droite x;
  KV_EXPECT_STOP(mauvais >> x, "\nErreur, en lecture d'une instance  Droite  on attendait _droite_ et on a lue: _plan_");
  std::istringstream mauvais2(" _droite_ ");
  Plan y;
  KV_EXPECT_STOP(mauvais2 >> y, "\nErreur, en lecture d'une instance  Plan  on attendait _plan_ et on a lue: _droite_");
}
