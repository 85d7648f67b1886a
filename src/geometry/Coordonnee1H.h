#ifndef COORDONNEE1H_H
#define COORDONNEE1H_H

// Contravariant point of dimension 1 whose components are embedded in the object: creating,
// copying and destroying it never allocates. Its CoordonneeH part views the embedded array
// (memoire false) for the whole life of the object, so every change of dimension or of
// storage (Libere, Change_dim, and through them the base's assignment from another
// dimension) stops the run. The move constructor is deleted: a copy must re-point the
// view at its own array; rvalues are assigned through the copy assignment.

#include "geometry/CoordonneeH.h"

class Coordonnee1B;
class Vecteur;

class Coordonnee1H : public CoordonneeH
{
 public:
  // Components 0.
  Coordonnee1H();
  // Components left uninitialised (for points about to be filled).
  explicit Coordonnee1H(bool);
  // The given components.
  explicit Coordonnee1H(double x);
  // Copies the 1 reals t[0] .. t[0].
  explicit Coordonnee1H(const double* t);
  // Copies the 1 components.
  Coordonnee1H(const Coordonnee1H& c);
  // From any point of the base type, which must have dimension 1.
  Coordonnee1H(const CoordonneeH& c);
  // From a dense vector, which must have 1 components.
  Coordonnee1H(const Vecteur& v);
  // Detaches the view; nothing to free.
  ~Coordonnee1H() override;
  Coordonnee1H(Coordonnee1H&&) = delete;

  int Dimension() const override { return 1; }
  // Refused: the storage is embedded.
  void Libere() override;
  // Refused for every n, 1 included.
  void Change_dim(int n) override;
  // New dense vector of 1 components.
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

  // Copies the 1 components.
  Coordonnee1H& operator=(const Coordonnee1H& c);
  Coordonnee1H operator-() const;
  Coordonnee1H operator+(const Coordonnee1H& c) const;
  Coordonnee1H operator-(const Coordonnee1H& c) const;
  void operator+=(const Coordonnee1H& c);
  void operator-=(const Coordonnee1H& c);
  Coordonnee1H operator*(double r) const;
  void operator*=(double r);
  // Division; |r| <= ConstMath::trespetit stops.
  Coordonnee1H operator/(double r) const;
  void operator/=(double r);
  // Every component exactly equal (a NaN never is).
  bool operator==(const Coordonnee1H& c) const;
  // Divides by the norm; a norm <= ConstMath::trespetit stops.
  Coordonnee1H& Normer();
  // Sum of the components.
  double Somme() const;
  // Writes the type of this point in the XML schema of the command file (for
  // XML_TYPE_GLOBAUX; nothing for the other sections of input).
  static void SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t);
  // Pairing with a Coordonnee1B (no metric).
  double operator*(const Coordonnee1B& c) const;
  // Sum of the products of components of equal index.
  double ScalHH(const Coordonnee1H& c) const;

 private:
  double tab_coor[1];  // the components, viewed by the base part

  friend class Coordonnee1B;  // the pairing reads our components
};

// p times r.
Coordonnee1H operator*(double r, const Coordonnee1H& p);

#endif
