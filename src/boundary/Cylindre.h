#ifndef CYLINDRE_H
#define CYLINDRE_H

// Infinite circular cylinder of a 3D problem, given by its cross-section: a circle whose
// normal is the axis through its centre. Every operation but the constructors and the
// changes of circle needs that normal and stops the run when the circle has none.

#include <iosfwd>

#include "boundary/Cercle.h"

class Cylindre
{
 public:
  // The circle Cercle(3). Needs a 3D problem.
  Cylindre();
  // The circle Cercle(dim); dim must be 3. Needs a 3D problem.
  explicit Cylindre(int dim);
  // A copy of the circle. Needs a 3D problem.
  explicit Cylindre(const Cercle& cer);
  Cylindre(const Cylindre& c) = default;
  Cylindre& operator=(const Cylindre& c) = default;
  ~Cylindre() = default;

  // The cross-section.
  const Cercle& CercleCylindre() const { return cercle; }
  // New cross-section, whose centre has the current centre's dimension.
  void Change_cercle(const Cercle& cer);
  void change_donnees(const Cercle& cer);

  // Distance from M to the surface of the cylinder.
  double Distance_au_Cylindre(const Coordonnee& M) const;
  // M strictly inside.
  bool Dedans(const Coordonnee& M) const;
  // The point of the cross-section circle in the direction of M seen from the axis (the
  // axial position of M is not kept): ok = true; M on the axis (within
  // ConstMath::pasmalpetit): ok = false and an empty point.
  Coordonnee Projete(const Coordonnee& M, bool& ok) const;

 private:
  Cercle cercle;  // cross-section through the centre; its normal is the axis

  // Part of CM = M - C normal to the axis (stops when the circle has no normal).
  Coordonnee Radial(const Coordonnee& M, const char* ou) const;

  friend std::ostream& operator<<(std::ostream& sort, const Cylindre& cyl);
  friend std::istream& operator>>(std::istream& entree, Cylindre& cyl);
};

// " _Cylindre_ " "\n Cercle= " (the circle's form) " ".
std::ostream& operator<<(std::ostream& sort, const Cylindre& cyl);
std::istream& operator>>(std::istream& entree, Cylindre& cyl);

#endif
