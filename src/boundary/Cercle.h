#ifndef CERCLE_H
#define CERCLE_H

// Circle of a 2D or 3D problem: centre C, radius r and, in a 3D problem, the unit normal
// N of its plane (absent until given). A circle cannot exist in a problem of dimension 1.
// A wrong dimension, a missing or too small normal where one is needed or a wrong stream
// keyword prints its message and stops the run through Sortie(1); a negative radius stops
// at construction, and is reported and kept by Change_rayon and change_donnees.

#include <iosfwd>

#include "containers/PtrCopie.h"
#include "geometry/Coordonnee.h"

class Droite;

class Cercle
{
 public:
  // Centre of dimension 0, radius 0, no normal.
  Cercle();
  // Centre the zero point of dimension n, radius 0, no normal.
  explicit Cercle(int n);
  // Centre C, radius r >= 0; in a 3D problem the normal is a unit copy of *No when No is
  // given (a 3D vector of norm >= ConstMath::petit); outside 3D No is ignored.
  Cercle(const Coordonnee& C, const double& r, const Coordonnee* No = nullptr);
  // Centre and radius; the normal is copied only in a 3D problem.
  Cercle(const Cercle& c);
  Cercle& operator=(const Cercle& c);
  ~Cercle() = default;

  // Centre, radius, and the unit normal (null when none); the normal stays valid until
  // the next change of the normal, change_donnees, assignment or reading.
  const Coordonnee& CentreCercle() const { return centre; }
  double RayonCercle() const { return rayon; }
  const Coordonnee* NormaleCercle() const { return normale.get(); }

  // New centre, of the same dimension as the current one.
  void Change_centre(const Coordonnee& B);
  // New radius; a negative value is reported and kept.
  void Change_rayon(const double& r);
  // In a 3D problem, the normal becomes No / |No| (No of dimension 3, |No| >=
  // ConstMath::petit); outside 3D a warning and no change.
  void Change_Normale(const Coordonnee& No);
  // Centre (dimension checked, then assigned), radius (a negative value reported and
  // kept), then the normal: in 3D replaced by No normalised, or removed with a warning
  // when No is null; outside 3D a given No draws a warning.
  void change_donnees(const Coordonnee& C, const double& r, const Coordonnee* No = nullptr);

  // Distance from M to the circle (3D: to its nearest point, which needs the normal).
  double Distance_au_Cercle(const Coordonnee& M) const;
  // 2D: M itself; 3D: the projection of M on the circle's plane (needs the normal).
  Coordonnee Projete(const Coordonnee& M) const;
  // Only in a 2D problem: M strictly inside the circle.
  bool Dedans(const Coordonnee& M) const;
  // Points where the line D meets the circle, in M1 and M2: 1 when it meets it (a tangent
  // line gives M1 = M2; in 3D a line crossing the circle's plane gives its crossing point
  // twice), 0 otherwise (M1 and M2 untouched). In 3D the normal is needed.
  int Intersection(const Droite& D, Coordonnee& M1, Coordonnee& M2) const;

 private:
  Coordonnee centre;              // C
  double rayon = 0.;              // r
  PtrCopie<Coordonnee> normale;   // unit normal N, owned; only in a 3D problem, may be null

  // Stops when the normal is absent in a 3D problem, or in a problem of dimension 1.
  void Verif_normale(const char* ou) const;
  // Sets the normal to No / |No| (creating it when absent); a dimension other than 3
  // or a too small norm stops, with the location ou_dim or ou_norme.
  void Affecte_normale(const Coordonnee& No, const char* ou_dim, const char* ou_norme);

  friend std::ostream& operator<<(std::ostream& sort, const Cercle& cer);
  friend std::istream& operator>>(std::istream& entree, Cercle& cer);
};

// " _cercle_ " "\n C= " C " r= " r " ", then "1", N and " " with a normal, else "0".
std::ostream& operator<<(std::ostream& sort, const Cercle& cer);
// Reads that form; a normal read is normalised (too small stops).
std::istream& operator>>(std::istream& entree, Cercle& cer);

#endif
