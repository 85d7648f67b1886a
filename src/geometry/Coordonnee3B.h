#ifndef COORDONNEE3B_H
#define COORDONNEE3B_H

// Covariant point of dimension 3 whose components are embedded in the object: creating,
// copying and destroying it never allocates. Its CoordonneeB part views the embedded array
// (memoire false) for the whole life of the object, so every change of dimension or of
// storage (Libere, Change_dim, and through them the base's assignment from another
// dimension) stops the run. The move constructor is deleted: a copy must re-point the
// view at its own array; rvalues are assigned through the copy assignment.

#include "geometry/CoordonneeB.h"

class Coordonnee3H;
class Vecteur;

class Coordonnee3B : public CoordonneeB
{
 public:
  // Components 0.
  Coordonnee3B();
  // Components left uninitialised (for points about to be filled).
  explicit Coordonnee3B(bool);
  // The given components.
  Coordonnee3B(double x, double y, double z);
  // Copies the 3 reals t[0] .. t[2].
  explicit Coordonnee3B(const double* t);
  // Copies the 3 components.
  Coordonnee3B(const Coordonnee3B& c);
  // From any point of the base type, which must have dimension 3.
  Coordonnee3B(const CoordonneeB& c);
  // From a dense vector, which must have 3 components.
  Coordonnee3B(const Vecteur& v);
  // Detaches the view; nothing to free.
  ~Coordonnee3B() override;
  Coordonnee3B(Coordonnee3B&&) = delete;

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
  using CoordonneeB::operator=;
  using CoordonneeB::operator+;
  using CoordonneeB::operator-;
  using CoordonneeB::operator*;
  using CoordonneeB::operator+=;
  using CoordonneeB::operator-=;
  using CoordonneeB::operator==;

  // Copies the 3 components.
  Coordonnee3B& operator=(const Coordonnee3B& c);
  Coordonnee3B operator-() const;
  Coordonnee3B operator+(const Coordonnee3B& c) const;
  Coordonnee3B operator-(const Coordonnee3B& c) const;
  void operator+=(const Coordonnee3B& c);
  void operator-=(const Coordonnee3B& c);
  Coordonnee3B operator*(double r) const;
  void operator*=(double r);
  // Division; |r| <= ConstMath::trespetit stops.
  Coordonnee3B operator/(double r) const;
  void operator/=(double r);
  // Every component exactly equal (a NaN never is).
  bool operator==(const Coordonnee3B& c) const;
  // Divides by the norm; a norm <= ConstMath::trespetit stops.
  Coordonnee3B& Normer();
  // Sum of the components.
  double Somme() const;
  // Writes the type of this point in the XML schema of the command file (for
  // XML_TYPE_GLOBAUX; nothing for the other sections of input).
  static void SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t);
  // Pairing with a Coordonnee3H (no metric).
  double operator*(const Coordonnee3H& c) const;
  // Sum of the products of components of equal index.
  double ScalBB(const Coordonnee3B& c) const;
  // Determinant of the rows a, b, c: c . (a x b).
  static double Determinant3B(const Coordonnee3B& a, const Coordonnee3B& b, const Coordonnee3B& c);
  // Cross product of the components, as a contravariant point.
  static Coordonnee3H Vectoriel(const Coordonnee3B& a, const Coordonnee3B& b);

 private:
  double tab_coor[3];  // the components, viewed by the base part

  friend class Coordonnee3H;  // the pairing reads our components
};

// p times r.
Coordonnee3B operator*(double r, const Coordonnee3B& p);

#endif
