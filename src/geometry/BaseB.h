#ifndef BASEB_H
#define BASEB_H

// Local base of 1 to 3 covariant vectors of a given dimension (the shared body and its
// documentation: Base_var.h).

#include "geometry/Base_var.h"
#include "geometry/CoordonneeB.h"

class Mat_pleine;

class BaseB : public Base_var<Base_var_B>
{
 public:
  using Base_var::Base_var;
  BaseB() {}  // user-provided: a value-initialised object is not cleared first
  BaseB(const BaseB& b) = default;
  BaseB(BaseB&&) = delete;
  BaseB& operator=(const BaseB& b) = default;

  // Vector i, writable; valid while the base lives.
  CoordonneeB& CoordoB(int i) { return CoordoVar(i); }

  // Change to the curvilinear frame of a surface point (this base of dimension 3, its
  // first two vectors used) with the 2 x 2 passage matrix gamma: betaB takes the columns
  // of the inverse of gamma, gammaH the rows of gamma, res the new covariant vectors;
  // in a 3D problem their third components and vectors are completed (res(3) = res(1) x
  // res(2)). A singular gamma throws ErrResolve_system_lineaire (from its inverse).
  // Nothing is allocated when the vectors have their sizes.
  void ChangeBase_curviligne(const Mat_pleine& gamma, BaseB& betaB, BaseH& gammaH, BaseB& res) const;

  friend std::ostream& operator<<(std::ostream& s, const BaseB& b);
  friend std::istream& operator>>(std::istream& s, BaseB& b);
};

// "BaseB  " dim " " nb " " then the vectors as "Tableau :taille= " n " " and each vector
// in its text form followed by " ".
std::ostream& operator<<(std::ostream& s, const BaseB& b);
// Reads that form ("BaseB" else stop without a message); a dimension or a number of
// vectors outside 1..3, or a table whose count differs from the number of vectors, is a
// read error, detected before anything is sized.
std::istream& operator>>(std::istream& s, BaseB& b);

#endif
