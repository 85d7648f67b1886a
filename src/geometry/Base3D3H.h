#ifndef BASE3D3H_H
#define BASE3D3H_H

// Three contravariant vectors of dimension 3 held inside the object: creating, copying or
// assigning a base allocates nothing. pt_vecteur always designates the object's own three
// vectors (every constructor sets it; assignment copies values only), and the move
// constructor is deleted so that no copy can point into its source.

#include <iosfwd>

#include "containers/Tableau.h"
#include "geometry/Coordonnee3H.h"

class Base3D3H
{
 public:
  // Three zero vectors.
  Base3D3H();
  // The unit vectors; the argument only selects this form.
  explicit Base3D3H(bool);
  // Copies t(1), t(2), t(3) (a shorter array stops in its index test).
  explicit Base3D3H(const Tableau<Coordonnee3H>& t);
  // Copies a, b, c.
  Base3D3H(const Coordonnee3H& a, const Coordonnee3H& b, const Coordonnee3H& c);
  // Copies the three vectors.
  Base3D3H(const Base3D3H& b);
  Base3D3H(Base3D3H&&) = delete;
  // Copies the three vectors; returns this base.
  Base3D3H& operator=(const Base3D3H& b);

  // Vector i (1 to 3), writable; valid while the base lives.
  Coordonnee3H& operator()(int i);
  // A copy of vector i.
  Coordonnee3H operator()(int i) const;
  // Component j of vector i (1 to 3 each), through the vector's access.
  double& operator()(int i, int j);
  double operator()(int i, int j) const;

 private:
  Coordonnee3H vecteur1, vecteur2, vecteur3;  // the vectors, in order
  Coordonnee3H* pt_vecteur[3];               // addresses of our own three vectors

  void Pointe();  // sets pt_vecteur to our own vectors

  friend std::ostream& operator<<(std::ostream& s, const Base3D3H& b);
  friend std::istream& operator>>(std::istream& s, Base3D3H& b);
};

// "Base3D3H  " then the three vectors in the text form of CoordonneeH, then "\n".
std::ostream& operator<<(std::ostream& s, const Base3D3H& b);
// Reads that form ("Base3D3H" else stop without a message).
std::istream& operator>>(std::istream& s, Base3D3H& b);

#endif
