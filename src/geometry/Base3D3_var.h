#ifndef BASE3D3_VAR_H
#define BASE3D3_VAR_H

// Three vectors of dimension 3 of one variance (Base3D3B covariant, Base3D3H
// contravariant) held inside the object: creating, copying or assigning a base allocates
// nothing. pt_vecteur always designates the object's own three vectors (every
// constructor sets it; assignment copies values only), and the twins delete their move
// constructor so that no copy can point into its source.

#include <iosfwd>

#include "containers/Tableau.h"
#include "geometry/Coordonnee3B.h"
#include "geometry/Coordonnee3H.h"

class Base3D3B;
class Base3D3H;

// What differs between the twins: their types and the name their messages print.
struct Base3D3_var_B
{
  using Soi = Base3D3B;
  using Vecteur3 = Coordonnee3B;
  using Coord = CoordonneeB;
  static constexpr const char* nom = "Base3D3B";
};

struct Base3D3_var_H
{
  using Soi = Base3D3H;
  using Vecteur3 = Coordonnee3H;
  using Coord = CoordonneeH;
  static constexpr const char* nom = "Base3D3H";
};

template <class V>
class Base3D3_var
{
 public:
  using Vecteur3 = typename V::Vecteur3;

  // Three zero vectors.
  Base3D3_var();
  // The unit vectors; the argument only selects this form.
  explicit Base3D3_var(bool);
  // Copies t(1), t(2), t(3) (a shorter array stops in its index test).
  explicit Base3D3_var(const Tableau<Vecteur3>& t);
  // Copies a, b, c.
  Base3D3_var(const Vecteur3& a, const Vecteur3& b, const Vecteur3& c);
  // Copies the three vectors.
  Base3D3_var(const Base3D3_var& b);
  // Copies the three vectors; returns this base.
  Base3D3_var& operator=(const Base3D3_var& b);

  // Vector i (1 to 3), writable; valid while the base lives.
  Vecteur3& operator()(int i);
  // A copy of vector i.
  Vecteur3 operator()(int i) const;
  // Component j of vector i (1 to 3 each), through the vector's access.
  double& operator()(int i, int j);
  double operator()(int i, int j) const;

 protected:
  Vecteur3 vecteur1, vecteur2, vecteur3;  // the vectors, in order
  Vecteur3* pt_vecteur[3];               // addresses of our own three vectors

  void Pointe();  // sets pt_vecteur to our own vectors

  // The text form and its reading (operator<<, operator>> of each twin).
  static std::ostream& Ecrit(std::ostream& s, const Base3D3_var& b);
  static std::istream& Lit(std::istream& s, Base3D3_var& b);
};

#endif
