#ifndef COORDONNEE3_H
#define COORDONNEE3_H

// Point of dimension 3 whose components are embedded in the object: creating,
// copying and destroying it never allocates. Its Coordonnee part views the embedded array
// (memoire false) for the whole life of the object, so every change of dimension or of
// storage (Libere, Change_dim, and through them the base's assignment from another
// dimension) stops the run. The move constructor is deleted: a copy must re-point the
// view at its own array; rvalues are assigned through the copy assignment.

#include "geometry/Coordonnee.h"

class Vecteur;

class Coordonnee3 : public Coordonnee
{
 public:
  // Components 0.
  Coordonnee3();
  // Components left uninitialised (for points about to be filled).
  explicit Coordonnee3(bool);
  // The given components.
  Coordonnee3(double x, double y, double z);
  // Copies the 3 reals t[0] .. t[2].
  explicit Coordonnee3(const double* t);
  // Copies the 3 components.
  Coordonnee3(const Coordonnee3& c);
  // From any point of the base type, which must have dimension 3.
  Coordonnee3(const Coordonnee& c);
  // From a dense vector, which must have 3 components.
  Coordonnee3(const Vecteur& v);
  // Detaches the view; nothing to free.
  ~Coordonnee3() override;
  Coordonnee3(Coordonnee3&&) = delete;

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
  using Coordonnee::operator=;
  using Coordonnee::operator+;
  using Coordonnee::operator-;
  using Coordonnee::operator*;
  using Coordonnee::operator+=;
  using Coordonnee::operator-=;
  using Coordonnee::operator==;

  // Copies the 3 components.
  Coordonnee3& operator=(const Coordonnee3& c);
  Coordonnee3 operator-() const;
  Coordonnee3 operator+(const Coordonnee3& c) const;
  Coordonnee3 operator-(const Coordonnee3& c) const;
  void operator+=(const Coordonnee3& c);
  void operator-=(const Coordonnee3& c);
  Coordonnee3 operator*(double r) const;
  void operator*=(double r);
  // Division; |r| <= ConstMath::trespetit stops.
  Coordonnee3 operator/(double r) const;
  void operator/=(double r);
  // Every component exactly equal (a NaN never is).
  bool operator==(const Coordonnee3& c) const;
  // Divides by the norm; a norm <= ConstMath::trespetit stops.
  Coordonnee3& Normer();
  // Sum of the components.
  double Somme() const;
  // Writes the type of this point in the XML schema of the command file (for
  // XML_TYPE_GLOBAUX; nothing for the other sections of input).
  static void SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t);
  // Scalar product.
  double operator*(const Coordonnee3& c) const;

 private:
  double tab_coor[3];  // the components, viewed by the base part
};

// p times r.
Coordonnee3 operator*(double r, const Coordonnee3& p);

#endif
