// Circles, cylinders and spheres: distances, inside tests, projections, intersections
// with a line, text forms and refusals, against values worked by hand.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "PointsEssai.h"
#include "PointsProches.h"
#include "boundary/Cercle.h"
#include "boundary/Cylindre.h"
#include "boundary/Droite.h"
#include "boundary/Sphere.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"

using kvtest::PointsProches;

namespace {

// Outcome of an intersection with a line: its answer and the two points.
struct Coupe
{
  // A and U are the point and the direction given to Droite; U need not have unit length. When the
  // line cuts in two points, M1 is the one further along U and M2 the other. A tangent line gives
  // the same point twice, still with the answer 1.
  const char* nom;
  Coordonnee A, U;
  int attendu;
  Coordonnee M1, M2;  // expected points (the start value when they must stay untouched)
};

// Shared by circles and spheres, which offer the same Intersection call. The shape and the points
// must have the dimension of the ParaGlob alive in the calling test.
template <class Forme>
void VerifieCoupes(const Forme& f, const std::vector<Coupe>& cas, const Coordonnee& rien)
{
  for (const Coupe& c : cas)
  {
    // Both points start at rien, a place far from the shapes, so a refused intersection that wrote
    // to them would show up in the comparisons below.
    Coordonnee M1 = rien, M2 = rien;
    EXPECT_EQ(f.Intersection(Droite(c.A, c.U), M1, M2), c.attendu) << c.nom;
    EXPECT_TRUE(PointsProches(M1, c.M1, 1e-13)) << c.nom;
    EXPECT_TRUE(PointsProches(M2, c.M2, 1e-13)) << c.nom;
  }
}

}  // namespace

TEST(Cercle, En2D)
{
  // Sets the space dimension that the shapes check when they are built, so it must come before
  // them and outlive their use.
  ParaGlob para(2);
  const Cercle c(P(1, 1), 2.);
  struct Cas
  {
    Coordonnee M;
    double distance;
    bool dedans;
  };
  // Distances are measured to the curve, from either side: (4, 5) is 5 from the centre, so 5 - 2 =
  // 3, while the centre itself is 2 away and not 0.
  const std::vector<Cas> cas = {
      {P(4, 5), 3., false}, {P(1, 1), 2., true}, {P(2, 1), 1., true}, {P(3, 1), 0., false},
      {P(1, -1), 0., false},
  };
  for (const Cas& k : cas)
  {
    EXPECT_NEAR(c.Distance_au_Cercle(k.M), k.distance, tol) << k.M;
    EXPECT_EQ(c.Dedans(k.M), k.dedans) << k.M;  // strict: a point of the circle is not inside
    // The projection is onto the plane of the circle, not onto the curve, so in 2D a point is
    // returned unchanged.
    EXPECT_EQ(c.Projete(k.M), k.M);
  }
  const Coordonnee rien = P(99, 99);
  // The oblique line passes through the centre with unit direction (0.6, 0.8), so its points are
  // (1, 1) plus and minus 2 * (0.6, 0.8). The horizontal line at y = 3 only touches the circle,
  // and the one at y = 4 is 3 from the centre, beyond the radius.
  VerifieCoupes(c,
                {{"secante", P(0, 1), P(1, 0), 1, P(3, 1), P(-1, 1)},
                 {"secante oblique", P(1, 1), P(3, 4), 1, P(2.2, 2.6), P(-0.2, -0.6)},
                 {"tangente", P(0, 3), P(1, 0), 1, P(1, 3), P(1, 3)},
                 {"exterieure", P(0, 4), P(1, 0), 0, rien, rien}},
                rien);
}

TEST(Cercle, En3DAvecNormale)
{
  ParaGlob para(3);
  const Coordonnee N5 = P(0, 0, 5);
  const Cercle c(P(0, 0, 0), 3., &N5);
  ASSERT_NE(c.NormaleCercle(), nullptr);
  // The normal given has length 5 and is stored with unit length.
  EXPECT_EQ(*c.NormaleCercle(), P(0, 0, 1));

  // The distance goes to the curve but projete lies in the plane of the circle. For (6, 0, 4) the
  // gap is 6 - 3 = 3 in the plane and 4 in height, hence 5, while the projection is (6, 0, 0) and
  // not (3, 0, 0). For (0, -1, -4) the gaps are 2 and 4, hence sqrt(20).
  struct Cas
  {
    Coordonnee M;
    double distance;
    Coordonnee projete;
  };
  const std::vector<Cas> cas = {
      {P(0, 0, 4), 5., P(0, 0, 0)},   // on the axis: sqrt(r^2 + h^2)
      {P(6, 0, 4), 5., P(6, 0, 0)},   // nearest point (3, 0, 0)
      {P(3, 0, 0), 0., P(3, 0, 0)},
      {P(0, -1, -4), std::sqrt(20.), P(0, -1, 0)},
  };
  for (const Cas& k : cas)
  {
    EXPECT_NEAR(c.Distance_au_Cercle(k.M), k.distance, tol) << k.M;
    EXPECT_TRUE(PointsProches(c.Projete(k.M), k.projete, tol)) << k.M;
  }
  KV_EXPECT_STOP(c.Dedans(P(0, 0, 0)), "\n erreur, la fonction Cercle::Dedans(... n'est utilisable "
                                       " qu'en dimension 2D, alors que l'on est en 3 ");

  const Coordonnee rien = P(99, 99, 99);
  // The circle is a curve and not a disc: a line crossing its plane at (1, 0, 0) does not meet it.
  // A crossing line counts only if it hits the curve itself, and both points then receive that
  // place: (0, 1, 1) + 1 * (0, 2, -1) gives (0, 3, 0). A line parallel to the plane must lie in it
  // to meet the circle.
  VerifieCoupes(c,
                {{"dans le plan", P(0, -5, 0), P(0, 1, 0), 1, P(0, 3, 0), P(0, -3, 0)},
                 {"dans le plan, tangente", P(3, 7, 0), P(0, -2, 0), 1, P(3, 0, 0), P(3, 0, 0)},
                 {"parallele au-dessus", P(0, -5, 1), P(0, 1, 0), 0, rien, rien},
                 {"parallele au-dessous", P(0, -5, -1), P(0, 1, 0), 0, rien, rien},
                 {"traverse le plan sur le cercle", P(3, 0, -2), P(0, 0, 1), 1, P(3, 0, 0), P(3, 0, 0)},
                 {"traverse le plan sur le cercle, oblique", P(0, 1, 1), P(0, 2, -1), 1, P(0, 3, 0), P(0, 3, 0)},
                 {"traverse le plan dedans", P(1, 0, -2), P(0, 0, 1), 0, rien, rien}},
                rien);
}

// Each block keeps its own ParaGlob, so that the dimension changes between the groups of checks.
// Objects are used again after a refusal, which also checks the state the refusal leaves behind.
TEST(Cercle, NormaleEtDimensions)
{
  {
    ParaGlob para(1);
    KV_EXPECT_STOP(Cercle(), "\nErreur : la dimension est 1 et on veut utiliser un cercle ???  \nCercle::Cercle ()");
  }
  {
    ParaGlob para(2);
    const Coordonnee N = P(0, 0, 1);
    KV_EXPECT_STOP(Cercle(1), "\nErreur : la dimension est 1 et on veut utiliser un cercle ???  ");
    Cercle c(P(0, 0), 1., &N);  // ignored outside 3D
    EXPECT_EQ(c.NormaleCercle(), nullptr);
    const std::string s = kvtest::CaptureCout([&] { c.Change_Normale(N); });
    EXPECT_NE(s.find("\nwarning : on n'est pas en 3D, la normale n'est pas utile pour le cercle !"
                     "\nCercle::Change_Normale( const Coordonnee& No)"),
              std::string::npos);
    EXPECT_EQ(c.NormaleCercle(), nullptr);
    // The useless normal gives a warning only; the new centre and radius are still taken.
    const std::string s2 = kvtest::CaptureCout([&] { c.change_donnees(P(2, 2), 3., &N); });
    EXPECT_NE(s2.find("\nCercle::change_donnees( const Coordonnee& No)"), std::string::npos);
    EXPECT_EQ(c.CentreCercle(), P(2, 2));
    EXPECT_EQ(c.RayonCercle(), 3.);
    EXPECT_EQ(c.NormaleCercle(), nullptr);
  }
  ParaGlob para(3);
  KV_EXPECT_STOP(Cercle(P(0, 0, 0), -1.), "\n erreur dans la construction d'un Cercle, le rayon -1 est negatif !! ");
  // Its length, 1e-11, is too small to give a reliable direction, so the constructor refuses it as
  // it would a null vector.
  const Coordonnee petite = P(0, 1e-11, 0);
  KV_EXPECT_STOP(Cercle(P(0, 0, 0), 1., &petite), "\n erreur dans la construction d'un Cercle, le vecteur normal "
                                                    " a une norme (=");
  const Coordonnee plane = P(0, 1);
  KV_EXPECT_STOP(Cercle(P(0, 0, 0), 1., &plane), "\nErreur : la dimension de la normale devrait etre 3 alors qu'elle est : 2 ");

  // In 3D a circle may be built without a normal. The refusal comes later, from the calls that
  // need its plane: distance, projection and intersection.
  Cercle c(P(0, 0, 0), 1.);
  EXPECT_EQ(c.NormaleCercle(), nullptr);
  KV_EXPECT_STOP(c.Distance_au_Cercle(P(1, 1, 1)), "\nErreur : la normale au cercle n'est pas defini,  "
                                                   " on ne peut pas calculer la distance au cercle "
                                                   "\nCercle::Distance_au_Cercle()");
  KV_EXPECT_STOP(c.Projete(P(1, 1, 1)), "\nCercle::Projete(..");
  Coordonnee M1, M2;
  KV_EXPECT_STOP(c.Intersection(Droite(P(0, 0, 0), P(1, 0, 0)), M1, M2), "la normale au cercle n'est pas defini");
  KV_EXPECT_STOP(c.Change_Normale(P(0, 1)), "\nCercle::Change_Normale( const Coordonnee& No)");
  KV_EXPECT_STOP(c.Change_Normale(P(0, 0, 0)), "trop petite !! \nCercle::Change_Normale( const Coordonnee& No)");
  // Neither refused normal, of wrong dimension or null, has left anything in the circle.
  EXPECT_EQ(c.NormaleCercle(), nullptr);
  c.Change_Normale(P(0, -2, 0));
  // Normalising keeps the sense: (0, -2, 0) becomes (0, -1, 0), not (0, 1, 0).
  EXPECT_EQ(*c.NormaleCercle(), P(0, -1, 0));
  KV_EXPECT_STOP(c.Change_centre(P(1, 1)), "\ndim B = 2, dim centre =3\nCercle::Change_centre( const Coordonnee& B)");
  c.Change_centre(P(1, 2, 3));
  EXPECT_EQ(c.CentreCercle(), P(1, 2, 3));

  // A negative radius is reported and kept by Change_rayon and change_donnees.
  std::string s = kvtest::CaptureCout([&] { c.Change_rayon(-2.); });
  EXPECT_NE(s.find("le rayon -2 est negatif !! \n Cercle::Change_rayon( const double & r) "), std::string::npos);
  EXPECT_EQ(c.RayonCercle(), -2.);
  const Coordonnee N = P(3, 0, 4);
  // The message about the radius does not stop the update: the normal (3, 0, 4), of length 5, is
  // still stored as (0.6, 0, 0.8).
  s = kvtest::CaptureCout([&] { c.change_donnees(P(0, 0, 1), -0.5, &N); });
  EXPECT_NE(s.find("le rayon -0.5 est negatif !! \n Cercle::change_donnees( ) "), std::string::npos);
  EXPECT_EQ(c.RayonCercle(), -0.5);
  EXPECT_TRUE(PointsProches(*c.NormaleCercle(), P(0.6, 0, 0.8), tol));
  // In 3D, change_donnees without a normal removes it with a warning.
  s = kvtest::CaptureCout([&] { c.change_donnees(P(0, 0, 2), 1., nullptr); });
  EXPECT_NE(s.find("\nwarning : la normale au cercle n'est pas defini !\nCercle::change_donnees()"), std::string::npos);
  EXPECT_EQ(c.NormaleCercle(), nullptr);
  KV_EXPECT_STOP(c.change_donnees(P(0, 0), 1., nullptr), "\nCercle::change_donnees( const Coordonnee& B, const double& r)");
}

// The normal is optional and reached through a pointer, so copies are checked for the values and
// for owning a separate normal, and assignment in both directions: onto a circle without one and
// from a circle without one.
TEST(Cercle, CopieEtAffectation)
{
  ParaGlob para(3);
  const Coordonnee N = P(0, 0, 2);
  const Cercle a(P(1, 2, 3), 4., &N);
  const Cercle b(a);
  EXPECT_EQ(b.CentreCercle(), a.CentreCercle());
  EXPECT_EQ(b.RayonCercle(), 4.);
  ASSERT_NE(b.NormaleCercle(), nullptr);
  EXPECT_NE(b.NormaleCercle(), a.NormaleCercle());  // a copy of its own
  EXPECT_EQ(*b.NormaleCercle(), P(0, 0, 1));

  Cercle c(P(0, 0, 0), 1.);
  c = a;
  ASSERT_NE(c.NormaleCercle(), nullptr);
  EXPECT_EQ(*c.NormaleCercle(), P(0, 0, 1));
  c = Cercle(P(5, 5, 5), 2.);  // a source without normal leaves none
  EXPECT_EQ(c.NormaleCercle(), nullptr);
  EXPECT_EQ(c.CentreCercle(), P(5, 5, 5));
}

TEST(Cercle, FormeTexte)
{
  {
    ParaGlob para(2);
    // 1/3 and 0.7 have no exact binary form, so the exact comparisons after reading back need
    // enough digits in the text written.
    const Cercle c(P(1. / 3., -2), 0.7);
    std::ostringstream s;
    s << c;
    // rfind with position 0 can only match at the start of the text, so the result 0 means that
    // the text begins with this string.
    EXPECT_EQ(s.str().rfind(" _cercle_ \n C= Coordonnee  dim= 2 ", 0), 0u) << s.str();
    // A last 0 says that no normal follows. In 3D, further down, a 1 stands there instead,
    // followed by the normal.
    EXPECT_EQ(s.str().back(), '0');
    std::istringstream e(s.str());
    Cercle lu(2);
    e >> lu;
    EXPECT_EQ(lu.CentreCercle(), c.CentreCercle());
    EXPECT_EQ(lu.RayonCercle(), c.RayonCercle());
    EXPECT_EQ(lu.NormaleCercle(), nullptr);
  }
  ParaGlob para(3);
  const Coordonnee N = P(1, 2, 2);
  const Cercle c(P(0.1, 0.2, 0.3), 1.5, &N);
  std::ostringstream s;
  s << c;
  EXPECT_NE(s.str().find(" r= 1.5 1Coordonnee  dim= 3 "), std::string::npos) << s.str();
  EXPECT_EQ(s.str().back(), ' ');
  std::istringstream e(s.str());
  Cercle lu(3);
  e >> lu;
  EXPECT_EQ(lu.CentreCercle(), c.CentreCercle());
  EXPECT_EQ(lu.RayonCercle(), 1.5);
  ASSERT_NE(lu.NormaleCercle(), nullptr);
  // The centre and radius come back exactly, but the normal is normalised again when read, which
  // can change its last digits; hence the tolerance.
  EXPECT_TRUE(PointsProches(*lu.NormaleCercle(), *c.NormaleCercle(), tol));

  // A normal read is normalised; too small is refused.
  std::istringstream e2(" _cercle_ C= Coordonnee dim= 3 0 0 0 r= 1 1 Coordonnee dim= 3 0 0 7 ");
  // lu still holds the circle read before, so this also checks that a new normal replaces the old
  // one.
  e2 >> lu;
  EXPECT_EQ(*lu.NormaleCercle(), P(0, 0, 1));
  std::istringstream e3(" _cercle_ C= Coordonnee dim= 3 0 0 0 r= 1 1 Coordonnee dim= 3 0 0 1e-11 ");
  KV_EXPECT_STOP(e3 >> lu, "\nCercle::change_donnees(..");
  std::istringstream e4(" _sphere_ ");
  KV_EXPECT_STOP(e4 >> lu, "\nErreur, en lecture d'une instance  cercle  on attendait _cercle_ et on a lue: _sphere_");
}

// The axis passes through the centre of the circle along its normal, and the cylinder has no ends:
// the points at heights 10 and -7 are judged by their distance from the axis alone.
TEST(Cylindre, DistancesDedansProjection)
{
  ParaGlob para(3);
  const Coordonnee N = P(0, 0, 1);
  const Cylindre cyl(Cercle(P(1, 2, 0), 2., &N));
  struct Cas
  {
    Coordonnee M;
    double distance;
    bool dedans;
    Coordonnee projete;
  };
  // The projection lands on the circle itself, so the height along the axis is lost. For (4, 6,
  // 10) the offset from the axis is (3, 4), of length 5: the distance is 5 - 2 = 3 and the
  // projection (1, 2) + 2 * (0.6, 0.8) = (2.2, 3.6) at height 0.
  const std::vector<Cas> cas = {
      {P(4, 6, 10), 3., false, P(2.2, 3.6, 0)},
      {P(2, 2, -7), 1., true, P(3, 2, 0)},
      {P(3, 2, 5), 0., false, P(3, 2, 0)},  // on the surface: not inside
      {P(1, 1, 0), 1., true, P(1, 0, 0)},
  };
  for (const Cas& k : cas)
  {
    EXPECT_NEAR(cyl.Distance_au_Cylindre(k.M), k.distance, tol) << k.M;
    EXPECT_EQ(cyl.Dedans(k.M), k.dedans) << k.M;
    // Starts at the opposite of the expected answer, so the call itself must set it.
    bool ok = false;
    EXPECT_TRUE(PointsProches(cyl.Projete(k.M, ok), k.projete, tol)) << k.M;
    EXPECT_TRUE(ok);
  }
  // A point on the axis has no projection.
  bool ok = true;
  // No radial direction can be chosen on the axis. The call clears ok and returns a point of
  // dimension 0, so callers must test ok before using the coordinates.
  EXPECT_EQ(cyl.Projete(P(1, 2, 9), ok).Dimension(), 0);
  EXPECT_FALSE(ok);
  // Distance and inside test need no direction and still work on the axis: the distance is the
  // whole radius.
  EXPECT_NEAR(cyl.Distance_au_Cylindre(P(1, 2, 9)), 2., tol);
  EXPECT_TRUE(cyl.Dedans(P(1, 2, 9)));

  // Oblique axis.
  const Coordonnee Nx = P(1, 1, 0);
  // The axis follows (1, 1, 0) once normalised. (5, 5, 3) is 3 away from it, hence 3 - 1 = 2, and
  // (1, -1, 0) is at right angles to it, at sqrt(2) from the centre.
  const Cylindre oblique(Cercle(P(0, 0, 0), 1., &Nx));
  EXPECT_NEAR(oblique.Distance_au_Cylindre(P(5, 5, 3)), 2., tol);
  EXPECT_NEAR(oblique.Distance_au_Cylindre(P(1, -1, 0)), std::sqrt(2.) - 1., tol);
}

TEST(Cylindre, RefusEtFormeTexte)
{
  {
    ParaGlob para(2);
    KV_EXPECT_STOP(Cylindre(), "\nErreur : la dimension est differente de 3 et on veut utiliser un Cylindre ???  "
                               "\nCylindre::Cylindre ()");
    KV_EXPECT_STOP(Cylindre(Cercle(P(0, 0), 1.)), "\nCylindre::Cylindre (..");
  }
  ParaGlob para(3);
  KV_EXPECT_STOP(Cylindre(2), "\nErreur : la dimension demandee est differente de 3 et on veut utiliser un Cylindre ???  ");
  // The default cylinder has a circle at the origin but no normal. It can be built and copied to
  // or from text only with that in mind: calls that need the axis, such as Dedans, stop.
  Cylindre sans_axe;
  EXPECT_EQ(sans_axe.CercleCylindre().CentreCercle(), P(0, 0, 0));
  KV_EXPECT_STOP(sans_axe.Dedans(P(1, 0, 0)), "l'axe du cylindre est inconnu");
  // A circle with a centre of two coordinates can be built even in 3D; it is the cylinder that
  // refuses it, here and in change_donnees.
  KV_EXPECT_STOP(sans_axe.Change_cercle(Cercle(P(0, 0), 1.)),
                 "\nErreur : les dimensions du cercle demande n'est pas identique a celle existante !"
                 "\ndim nouveau = 2, dim ancien =3\nSphere::Cylindre::Change_cercle( const Cercle& cer)");
  KV_EXPECT_STOP(sans_axe.change_donnees(Cercle(P(0, 0), 1.)),
                 "\nCylindre::change_donnees( const Cercle& cer,const double& haut)");

  const Coordonnee N = P(0, 3, 0);
  Cylindre cyl;
  cyl.Change_cercle(Cercle(P(1, 2, 3), 0.25, &N));
  std::ostringstream s;
  s << cyl;
  // The text of the circle is nested in that of the cylinder, so the axis is read back as the
  // normal of the circle.
  EXPECT_EQ(s.str().rfind(" _Cylindre_ \n Cercle=  _cercle_ ", 0), 0u) << s.str();
  std::istringstream e(s.str());
  Cylindre lu;
  e >> lu;
  EXPECT_EQ(lu.CercleCylindre().CentreCercle(), P(1, 2, 3));
  EXPECT_EQ(lu.CercleCylindre().RayonCercle(), 0.25);
  EXPECT_EQ(*lu.CercleCylindre().NormaleCercle(), P(0, 1, 0));
  // The opening word is compared with its case: _cylindre_ is not accepted for _Cylindre_.
  std::istringstream mauvais(" _cylindre_ ");
  KV_EXPECT_STOP(mauvais >> lu, "\nErreur, en lecture d'une instance  Cylindre  on attendait _Cylindre_ et on a lue: _cylindre_");
}

TEST(Sphere, DistancesDedansProjectionIntersection)
{
  ParaGlob para(3);
  const Sphere s(P(1, 1, 1), 2.);
  struct Cas
  {
    Coordonnee M;
    double distance;
    bool dedans;
    Coordonnee projete;
  };
  // The projection moves the point along the ray from the centre until it is on the surface, from
  // inside or outside. For (4, 5, 1) the offset (3, 4, 0) has length 5: the distance is 3 and the
  // point (1, 1, 1) + 2 * (0.6, 0.8, 0) = (2.2, 2.6, 1).
  const std::vector<Cas> cas = {
      {P(1, 1, 5), 2., false, P(1, 1, 3)},
      {P(2, 1, 1), 1., true, P(3, 1, 1)},
      {P(3, 1, 1), 0., false, P(3, 1, 1)},  // on the sphere: not inside
      {P(4, 5, 1), 3., false, P(2.2, 2.6, 1)},
  };
  for (const Cas& k : cas)
  {
    EXPECT_NEAR(s.Distance_a_sphere(k.M), k.distance, tol) << k.M;
    EXPECT_EQ(s.Dedans(k.M), k.dedans) << k.M;
    bool ok = false;
    EXPECT_TRUE(PointsProches(s.Projete(k.M, ok), k.projete, tol)) << k.M;
    EXPECT_TRUE(ok);
  }
  // The centre has no projection.
  bool ok = true;
  EXPECT_EQ(s.Projete(P(1, 1, 1), ok).Dimension(), 0);
  EXPECT_FALSE(ok);
  ok = true;
  // The centre is recognised within a small tolerance: at 1e-13 from it the direction is already
  // refused.
  s.Projete(P(1, 1, 1 + 1e-13), ok);
  EXPECT_FALSE(ok);
  EXPECT_NEAR(s.Distance_a_sphere(P(1, 1, 1)), 2., tol);

  const Coordonnee rien = P(99, 99, 99);
  // The line at distance 1 from the centre comes nearest to it at (2, 1, 1). Half the chord is
  // sqrt(2^2 - 1^2) = sqrt(3), taken along the unit direction (0, 0.6, 0.8) on both sides.
  VerifieCoupes(s,
                {{"par le centre", P(1, 1, -5), P(0, 0, 1), 1, P(1, 1, 3), P(1, 1, -1)},
                 {"oblique par le centre", P(1, -2, -3), P(0, 3, 4), 1, P(1, 2.2, 2.6), P(1, -0.2, -0.6)},
                 {"oblique a distance 1 du centre", P(2, -2, -3), P(0, 3, 4), 1,
                  P(2, 1 + 0.6 * std::sqrt(3.), 1 + 0.8 * std::sqrt(3.)),
                  P(2, 1 - 0.6 * std::sqrt(3.), 1 - 0.8 * std::sqrt(3.))},
                 {"tangente", P(3, 1, -4), P(0, 0, 1), 1, P(3, 1, 1), P(3, 1, 1)},
                 {"exterieure", P(4, 1, 0), P(0, 0, 1), 0, rien, rien}},
                rien);
}

// A sphere exists only in 3D. The ParaGlob dimension and the dimension asked for, or that of the
// centre, are checked separately, with different messages.
TEST(Sphere, RefusEtFormeTexte)
{
  {
    ParaGlob para(2);
    KV_EXPECT_STOP(Sphere(), "\nErreur : la dimension n'est pas 3 et on veut utiliser une sphere ???  \nSphere::Sphere ()");
    KV_EXPECT_STOP(Sphere(P(0, 0), 1.), "\nErreur : la dimension n'est pas 3 et on veut utiliser une sphere ???  \nSphere::Sphere (..");
  }
  ParaGlob para(3);
  KV_EXPECT_STOP(Sphere(2), "\nErreur : la dimension demandee n'est pas 3 et on veut utiliser une sphere ???  ");
  KV_EXPECT_STOP(Sphere(P(0, 0), 1.), "\nErreur : la dimension demandee n'est pas 3 et on veut utiliser une sphere ???  ");
  KV_EXPECT_STOP(Sphere(P(0, 0, 0), -1.), "\n erreur dans la construction d'une sphere, le rayon -1 est negatif !! ");

  Sphere s;
  EXPECT_EQ(s.CentreSphere(), P(0, 0, 0));
  // The default radius is 0, which is accepted; the constructor with a centre refuses a negative
  // one.
  EXPECT_EQ(s.RayonSphere(), 0.);
  KV_EXPECT_STOP(s.Change_centre(P(1, 1)), "\ndim B = 2, dim centre =3\nSphere::Change_centre( const Coordonnee& B)");
  // Change_rayon keeps a negative radius; change_donnees stops on it, centre already set.
  const std::string t = kvtest::CaptureCout([&] { s.Change_rayon(-3.); });
  EXPECT_NE(t.find("le rayon -3 est negatif !! \n Sphere::Change_rayon( const double & r) "), std::string::npos);
  EXPECT_EQ(s.RayonSphere(), -3.);
  KV_EXPECT_STOP(s.change_donnees(P(1, 2, 3), -3.), "le rayon -3 est negatif !! \n Sphere::Change_rayon( const double & r) ");
  EXPECT_EQ(s.CentreSphere(), P(1, 2, 3));
  KV_EXPECT_STOP(s.change_donnees(P(1, 2), 1.), "\nSphere::change_donnees( const Coordonnee& B, const double& r)");
  s.change_donnees(P(0.1, 0.2, 0.3), 1. / 3.);

  std::ostringstream o;
  o << s;
  EXPECT_EQ(o.str().rfind(" _sphere_ \n C= Coordonnee  dim= 3 ", 0), 0u) << o.str();
  std::istringstream e(o.str());
  // Starts with centre (0, 0, 0) and radius 0, so the equalities below hold only if both values
  // were really read. They are exact, for values such as 1/3 that have no exact binary form.
  Sphere lue;
  e >> lue;
  EXPECT_EQ(lue.CentreSphere(), s.CentreSphere());
  EXPECT_EQ(lue.RayonSphere(), s.RayonSphere());
  std::istringstream mauvais(" _cercle_ ");
  KV_EXPECT_STOP(mauvais >> lue, "\nErreur, en lecture d'une instance  sphere  on attendait _sphere_ et on a lue: _cercle_");
}
