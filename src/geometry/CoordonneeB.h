#ifndef COORDONNEEB_H
#define COORDONNEEB_H

// Covariant components of a vector, dimension 0 to 3 (the shared body and its
// documentation: Coordonnee_var.h).

#include "geometry/Coordonnee_var.h"

class CoordonneeB : public Coordonnee_var<Coordonnee_var_B>
{
 public:
  using Coordonnee_var::Coordonnee_var;

  // New CoordonneeH with the same component values (dimension 1 to 3, else stop).
  virtual CoordonneeH Bas_haut() const;
  // Takes the dimension (virtual Change_dim when it differs) and component values of h.
  void ConstructionAPartirDe_H(const CoordonneeH& h) { PrendValeursDuale(h); }
  // Sum over this dimension of this(i) * c(i), c range-tested.
  double ScalBB(const CoordonneeB& c) const { return Scal(c); }

  friend std::ostream& operator<<(std::ostream& s, const CoordonneeB& p);
  friend std::istream& operator>>(std::istream& s, CoordonneeB& p);
};

// p times r.
CoordonneeB operator*(double r, const CoordonneeB& p);
// "CoordonneeB  dim= " n " " then each component with NbdigdoCA() digits and " ".
std::ostream& operator<<(std::ostream& s, const CoordonneeB& p);
// Reads that form: a first word other than "CoordonneeB" stops without a message; a
// dimension outside 0..3 is a read error; a borrowed point given another dimension stops
// (code 2); a missing component, or one that is not wholly a finite real, stops the run.
std::istream& operator>>(std::istream& s, CoordonneeB& p);

#endif
