#ifndef SPHERE_H
#define SPHERE_H

// Sphere of a 3D problem: centre C and radius r. A wrong dimension or a wrong stream
// keyword prints its message and stops the run through Sortie(1); a negative radius
// stops at construction and in change_donnees, and is reported and kept by Change_rayon.

#include <iosfwd>

#include "geometry/Coordonnee.h"

class Droite;

class Sphere
{
 public:
  // Centre the zero point of dimension 3, radius 0. Needs a 3D problem.
  Sphere();
  // Centre the zero point of dimension dim, which must be 3. Needs a 3D problem.
  explicit Sphere(int dim);
  // Centre C (of dimension 3), radius r >= 0. Needs a 3D problem.
  Sphere(const Coordonnee& C, const double& r);
  Sphere(const Sphere& s) = default;
  Sphere& operator=(const Sphere& s) = default;
  ~Sphere() = default;

  // Centre and radius.
  const Coordonnee& CentreSphere() const { return centre; }
  double RayonSphere() const { return rayon; }

  // New centre, of the same dimension as the current one.
  void Change_centre(const Coordonnee& B);
  // New radius; a negative value is reported and kept.
  void Change_rayon(const double& r);
  // New centre (dimension checked, then assigned) and radius (negative stops).
  void change_donnees(const Coordonnee& C, const double& r);

  // Distance from M to the sphere.
  double Distance_a_sphere(const Coordonnee& M) const;
  // M strictly inside.
  bool Dedans(const Coordonnee& M) const;
  // The point of the sphere in the direction of M seen from the centre: ok = true; M at
  // the centre (within ConstMath::pasmalpetit): ok = false and an empty point.
  Coordonnee Projete(const Coordonnee& M, bool& ok) const;
  // Points where the line D meets the sphere, in M1 and M2: 1 when it meets it (a
  // tangent line gives M1 = M2), 0 otherwise (M1 and M2 untouched).
  int Intersection(const Droite& D, Coordonnee& M1, Coordonnee& M2) const;

 private:
  Coordonnee centre;   // C
  double rayon = 0.;   // r

  friend std::ostream& operator<<(std::ostream& sort, const Sphere& sph);
  friend std::istream& operator>>(std::istream& entree, Sphere& sph);
};

// Points where the line D meets the sphere (a circle in 2D) of centre C and radius r, in
// any dimension, in M1 and M2: 1 when it meets it (a tangent line gives M1 = M2), 0 when
// it passes farther than r from C (M1 and M2 untouched).
int Intersection_droite_sphere(const Coordonnee& C, double r, const Droite& D, Coordonnee& M1,
                               Coordonnee& M2);

// " _sphere_ " "\n C= " C " r= " r " ".
std::ostream& operator<<(std::ostream& sort, const Sphere& sph);
std::istream& operator>>(std::istream& entree, Sphere& sph);

#endif
