#ifndef COORDONNEEH_H
#define COORDONNEEH_H

// Contravariant components of a vector, dimension 0 to 3 (the shared body and its
// documentation: Coordonnee_var.h).

#include "geometry/Coordonnee_var.h"

class CoordonneeH : public Coordonnee_var<Coordonnee_var_H>
{
 public:
  using Coordonnee_var::Coordonnee_var;

  // New CoordonneeB with the same component values (dimension 1 to 3, else stop).
  virtual CoordonneeB Haut_bas() const;
  // Takes the dimension (virtual Change_dim when it differs) and component values of h.
  void ConstructionAPartirDe_B(const CoordonneeB& h) { PrendValeursDuale(h); }
  // Sum over this dimension of this(i) * c(i), c range-tested.
  double ScalHH(const CoordonneeH& c) const { return Scal(c); }

  friend std::ostream& operator<<(std::ostream& s, const CoordonneeH& p);
  friend std::istream& operator>>(std::istream& s, CoordonneeH& p);
};

// p times r.
CoordonneeH operator*(double r, const CoordonneeH& p);
// "CoordonneeH  dim= " n " " then each component with NbdigdoCA() digits and " ".
std::ostream& operator<<(std::ostream& s, const CoordonneeH& p);
// Reads that form: a first word other than "CoordonneeH" stops without a message; a
// dimension outside 0..3 is a read error; a borrowed point given another dimension stops
// (code 2); a missing component, or one that is not wholly a finite real, stops the run.
std::istream& operator>>(std::istream& s, CoordonneeH& p);

#endif
