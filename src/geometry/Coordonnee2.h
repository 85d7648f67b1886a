#ifndef COORDONNEE2_H
#define COORDONNEE2_H

// Point of dimension 2 whose components are embedded in the object: creating,
// copying and destroying it never allocates. Its Coordonnee part views the embedded array
// (memoire false) for the whole life of the object, so every change of dimension or of
// storage (Libere, Change_dim, and through them the base's assignment from another
// dimension) stops the run. The move constructor is deleted: a copy must re-point the
// view at its own array; rvalues are assigned through the copy assignment.

#include "geometry/Coordonnee.h"

class Vecteur;

class Coordonnee2 : public Coordonnee
{
 public:
  // Components 0.
  Coordonnee2();
  // Components left uninitialised (for points about to be filled).
  explicit Coordonnee2(bool);
  // The given components.
  Coordonnee2(double x, double y);
  // Copies the 2 reals t[0] .. t[1].
  explicit Coordonnee2(const double* t);
  // Copies the 2 components.
  Coordonnee2(const Coordonnee2& c);
  // From any point of the base type, which must have dimension 2.
  Coordonnee2(const Coordonnee& c);
  // From a dense vector, which must have 2 components.
  Coordonnee2(const Vecteur& v);
  // Detaches the view; nothing to free.
  ~Coordonnee2() override;
  Coordonnee2(Coordonnee2&&) = delete;

  int Dimension() const override { return 2; }
  // Refused: the storage is embedded.
  void Libere() override;
  // Refused for every n, 2 included.
  void Change_dim(int n) override;
  // New dense vector of 2 components.
  Vecteur Vect() const override;
  void Zero() override;
  // Square root of the sum of the squares, from the first component.
  double Norme() const override;

  // The base's operations on points of the variable-dimension type stay reachable.
  using Coordonnee::operator=;
  using Coordonnee::operator+;
  using Coordonnee::operator-;
  using Coordonnee::operator*;
  using Coordonnee::operator+=;
  using Coordonnee::operator-=;
  using Coordonnee::operator==;

  // Copies the 2 components.
  Coordonnee2& operator=(const Coordonnee2& c);
  Coordonnee2 operator-() const;
  Coordonnee2 operator+(const Coordonnee2& c) const;
  Coordonnee2 operator-(const Coordonnee2& c) const;
  void operator+=(const Coordonnee2& c);
  void operator-=(const Coordonnee2& c);
  Coordonnee2 operator*(double r) const;
  void operator*=(double r);
  // Division; |r| <= ConstMath::trespetit stops.
  Coordonnee2 operator/(double r) const;
  void operator/=(double r);
  // Every component exactly equal (a NaN never is).
  bool operator==(const Coordonnee2& c) const;
  // Divides by the norm; a norm <= ConstMath::trespetit stops.
  Coordonnee2& Normer();
  // Sum of the components.
  double Somme() const;
  // Writes the type of this point in the XML schema of the command file (for
  // XML_TYPE_GLOBAUX; nothing for the other sections of input).
  static void SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t);
  // Scalar product.
  double operator*(const Coordonnee2& c) const;

 private:
  double tab_coor[2];  // the components, viewed by the base part
};

// p times r.
Coordonnee2 operator*(double r, const Coordonnee2& p);

#endif
