#ifndef PLAN_H
#define PLAN_H

// Plane (in 2D a line given by its normal): a reference point A and a unit normal N of
// the same dimension. Every operation that receives a normal stores it divided by its
// norm; the constructor from a dimension, Change_dim and the stream reading keep the
// vector they get. A wrong dimension, a too small normal or a wrong stream keyword prints
// its message and stops the run through Sortie(1).

#include <iosfwd>

#include "geometry/Coordonnee.h"

class Droite;

class Plan
{
 public:
  // A and N empty (dimension 0).
  Plan() = default;
  // A and N zero points of dimension n (N is not a unit vector until set).
  explicit Plan(int n);
  // A = B, N = vec / |vec|; dimensions must agree and |vec| > ConstMath::petit.
  Plan(const Coordonnee& B, const Coordonnee& vec);
  Plan(const Plan& p) = default;
  Plan& operator=(const Plan& p) = default;
  ~Plan() = default;

  // The reference point A and the unit normal N.
  const Coordonnee& PointPlan() const { return A; }
  const Coordonnee& Vecplan() const { return N; }

  // A = B; B must have N's dimension.
  void Change_ptref(const Coordonnee& B);
  // N = vec / |vec|; vec must have A's dimension and |vec| > ConstMath::petit.
  void Change_normal(const Coordonnee& vec);
  // Both at once: dimensions agree, A = B, then |vec| > ConstMath::petit (A is already
  // changed when this check stops the run), N = vec / |vec|.
  void change_donnees(const Coordonnee& B, const Coordonnee& vec);
  // New dimension of A and N (common components kept, new ones 0), N not normalised.
  void Change_dim(int n);

  // Orthogonal projection of M on the plane.
  Coordonnee Projete(const Coordonnee& M) const;
  // Distance from M to the plane.
  double Distance_au_plan(const Coordonnee& M) const;
  // True when M1 and M2 are on the same side (a point of the plane is on the same side
  // as every point); any dimension.
  bool DuMemeCote(const Coordonnee& M1, const Coordonnee& M2) const;
  // Intersection with the line D, in M: 1 one point (M set); 0 parallel outside the
  // plane; -1 the line lies in the plane (M untouched in both cases).
  int Intersection(const Droite& D, Coordonnee& M) const;

 private:
  Coordonnee A;  // reference point
  Coordonnee N;  // unit normal

  friend std::ostream& operator<<(std::ostream& sort, const Plan& pl);
  friend std::istream& operator>>(std::istream& entree, Plan& pl);
};

// " _plan_ " "\n A= " A " U= " N " ".
std::ostream& operator<<(std::ostream& sort, const Plan& pl);
// Reads that form; N is stored as read.
std::istream& operator>>(std::istream& entree, Plan& pl);

#endif
