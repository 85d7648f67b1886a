#ifndef DROITE_H
#define DROITE_H

// Straight line: a reference point A and a unit direction U of the same dimension.
// Every operation that receives a direction stores it divided by its norm; the
// constructors from a dimension, Change_dim and the stream reading keep the vector they
// get. A wrong dimension, a too small direction or a wrong stream keyword prints its
// message and stops the run through Sortie(1).

#include <iosfwd>

#include "geometry/Coordonnee.h"

class Droite
{
 public:
  // A = zero point, U = first axis, both of the problem's dimension.
  Droite();
  // The same with dimension n (n = 0: both empty).
  explicit Droite(int n);
  // A = B, U = vec / |vec|; dimensions must agree and |vec| > ConstMath::trespetit.
  Droite(const Coordonnee& B, const Coordonnee& vec);
  Droite(const Droite& d) = default;
  Droite& operator=(const Droite& d) = default;
  ~Droite() = default;

  // The reference point A and the unit direction U.
  const Coordonnee& PointDroite() const { return A; }
  const Coordonnee& VecDroite() const { return U; }

  // A = B; B must have U's dimension.
  void Change_ptref(const Coordonnee& B);
  // U = vec / |vec|; vec must have A's dimension and |vec| > ConstMath::petit.
  void Change_vect(const Coordonnee& vec);
  // Both at once: dimensions of B and vec agree, A = B, then |vec| > ConstMath::trespetit
  // (A is already changed when this check stops the run), U = vec / |vec|.
  void change_donnees(const Coordonnee& B, const Coordonnee& vec);
  // New dimension of A and U (common components kept, new ones 0), U not normalised.
  void Change_dim(int n);

  // Orthogonal projection of M on the line.
  Coordonnee Projete(const Coordonnee& M) const;
  // Distance from M to the line.
  double Distance_a_la_droite(const Coordonnee& M) const;
  // True when M lies within ConstMath::petit of the line (always true in dimension 1).
  bool Appartient_a_la_droite(const Coordonnee& M) const;
  // Intersection with the line D, in M: 1 when the lines meet at one point (M set); 0
  // when they do not meet (parallel in 2D, skew in 3D, or dimension 1), M untouched; -1
  // when they are parallel in 3D, M set to D's point when D runs along this line, else
  // untouched. In an axisymmetric problem 3D points are treated as in 2D.
  int Intersection(const Droite& D, Coordonnee& M) const;
  // Some vector normal to U: in 2D the quarter turn of U (unit); in 3D a combination of
  // two normals drawn from a private generator reseeded from the class counter after
  // each draw (not unit); a 3D point of an axisymmetric problem gives (-U2, U1, 0).
  Coordonnee UneNormale() const;
  // Only in a 2D problem: true when M1 and M2 are on the same side of the line (a point
  // on the line is on the same side as every point).
  bool DuMemeCote(const Coordonnee& M1, const Coordonnee& M2) const;

 private:
  Coordonnee A;  // reference point
  Coordonnee U;  // unit direction

  static int alea;  // seed counter of UneNormale, 0 at start, one per process

  friend std::ostream& operator<<(std::ostream& sort, const Droite& dr);
  friend std::istream& operator>>(std::istream& entree, Droite& dr);
};

// " _droite_ " "\n A= " A " U= " U " ".
std::ostream& operator<<(std::ostream& sort, const Droite& dr);
// Reads that form; U is stored as read.
std::istream& operator>>(std::istream& entree, Droite& dr);

#endif
