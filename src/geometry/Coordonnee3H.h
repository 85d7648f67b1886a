#ifndef COORDONNEE3H_H
#define COORDONNEE3H_H

// Contravariant point of dimension 3 whose components are embedded in the object: creating,
// copying and destroying it never allocates. Its CoordonneeH part views the embedded array
// (memoire false) for the whole life of the object, so every change of dimension or of
// storage (Libere, Change_dim, and through them the base's assignment from another
// dimension) stops the run. The move constructor is deleted: a copy must re-point the
// view at its own array; rvalues are assigned through the copy assignment.

#include "geometry/CoordonneeH.h"

class Coordonnee3B;
class Vecteur;

class Coordonnee3H : public CoordonneeH
{
 public:
  // Components 0.
  Coordonnee3H();
  // Components left uninitialised (for points about to be filled).
  explicit Coordonnee3H(bool);
  // The given components.
  Coordonnee3H(double x, double y, double z);
  // Copies the 3 reals t[0] .. t[2].
  explicit Coordonnee3H(const double* t);
  // Copies the 3 components.
  Coordonnee3H(const Coordonnee3H& c);
  // From any point of the base type, which must have dimension 3.
  Coordonnee3H(const CoordonneeH& c);
  // From a dense vector, which must have 3 components.
  Coordonnee3H(const Vecteur& v);
  // Detaches the view; nothing to free.
  ~Coordonnee3H() override;
  Coordonnee3H(Coordonnee3H&&) = delete;

  int Dimension() const override { return 3; }
  // Refused: the storage is embedded.
  void Libere() override;
  // Refused for every n, 3 included.
  void Change_dim(int n) override;
  // New dense vector of 3 components.
  Vecteur Vect() const override;
  void Zero() override;
  // Square root of the sum of the squares, from the first component.
  double Norme() const override;

  // The base's operations on points of the variable-dimension type stay reachable.
  using CoordonneeH::operator=;
  using CoordonneeH::operator+;
  using CoordonneeH::operator-;
  using CoordonneeH::operator*;
  using CoordonneeH::operator+=;
  using CoordonneeH::operator-=;
  using CoordonneeH::operator==;

  // Copies the 3 components.
  Coordonnee3H& operator=(const Coordonnee3H& c);
  Coordonnee3H operator-() const;
  Coordonnee3H operator+(const Coordonnee3H& c) const;
  Coordonnee3H operator-(const Coordonnee3H& c) const;
  void operator+=(const Coordonnee3H& c);
  void operator-=(const Coordonnee3H& c);
  Coordonnee3H operator*(double r) const;
  void operator*=(double r);
  // Division; |r| <= ConstMath::trespetit stops.
  Coordonnee3H operator/(double r) const;
  void operator/=(double r);
  // Every component exactly equal (a NaN never is).
  bool operator==(const Coordonnee3H& c) const;
  // Divides by the norm; a norm <= ConstMath::trespetit stops.
  Coordonnee3H& Normer();
  // Sum of the components.
  double Somme() const;
  // Writes the type of this point in the XML schema of the command file (for
  // XML_TYPE_GLOBAUX; nothing for the other sections of input).
  static void SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t);
  // Pairing with a Coordonnee3B (no metric).
  double operator*(const Coordonnee3B& c) const;
  // Sum of the products of components of equal index.
  double ScalHH(const Coordonnee3H& c) const;

 private:
  double tab_coor[3];  // the components, viewed by the base part

  friend class Coordonnee3B;  // the pairing reads our components
};

// p times r.
Coordonnee3H operator*(double r, const Coordonnee3H& p);

#endif
