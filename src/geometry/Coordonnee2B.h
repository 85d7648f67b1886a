#ifndef COORDONNEE2B_H
#define COORDONNEE2B_H

// Covariant point of dimension 2 whose components are embedded in the object: creating,
// copying and destroying it never allocates. Its CoordonneeB part views the embedded array
// (memoire false) for the whole life of the object, so every change of dimension or of
// storage (Libere, Change_dim, and through them the base's assignment from another
// dimension) stops the run. The move constructor is deleted: a copy must re-point the
// view at its own array; rvalues are assigned through the copy assignment.

#include "geometry/CoordonneeB.h"

class Coordonnee2H;
class Vecteur;

class Coordonnee2B : public CoordonneeB
{
 public:
  // Components 0.
  Coordonnee2B();
  // Components left uninitialised (for points about to be filled).
  explicit Coordonnee2B(bool);
  // The given components.
  Coordonnee2B(double x, double y);
  // Copies the 2 reals t[0] .. t[1].
  explicit Coordonnee2B(const double* t);
  // Copies the 2 components.
  Coordonnee2B(const Coordonnee2B& c);
  // From any point of the base type, which must have dimension 2.
  Coordonnee2B(const CoordonneeB& c);
  // From a dense vector, which must have 2 components.
  Coordonnee2B(const Vecteur& v);
  // Detaches the view; nothing to free.
  ~Coordonnee2B() override;
  Coordonnee2B(Coordonnee2B&&) = delete;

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
  using CoordonneeB::operator=;
  using CoordonneeB::operator+;
  using CoordonneeB::operator-;
  using CoordonneeB::operator*;
  using CoordonneeB::operator+=;
  using CoordonneeB::operator-=;
  using CoordonneeB::operator==;

  // Copies the 2 components.
  Coordonnee2B& operator=(const Coordonnee2B& c);
  Coordonnee2B operator-() const;
  Coordonnee2B operator+(const Coordonnee2B& c) const;
  Coordonnee2B operator-(const Coordonnee2B& c) const;
  void operator+=(const Coordonnee2B& c);
  void operator-=(const Coordonnee2B& c);
  Coordonnee2B operator*(double r) const;
  void operator*=(double r);
  // Division; |r| <= ConstMath::trespetit stops.
  Coordonnee2B operator/(double r) const;
  void operator/=(double r);
  // Every component exactly equal (a NaN never is).
  bool operator==(const Coordonnee2B& c) const;
  // Divides by the norm; a norm <= ConstMath::trespetit stops.
  Coordonnee2B& Normer();
  // Sum of the components.
  double Somme() const;
  // Writes the type of this point in the XML schema of the command file (for
  // XML_TYPE_GLOBAUX; nothing for the other sections of input).
  static void SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t);
  // Pairing with a Coordonnee2H (no metric).
  double operator*(const Coordonnee2H& c) const;
  // Sum of the products of components of equal index.
  double ScalBB(const Coordonnee2B& c) const;
  // a1 b2 - a2 b1.
  static double Determinant2B(const Coordonnee2B& a, const Coordonnee2B& b);

 private:
  double tab_coor[2];  // the components, viewed by the base part

  friend class Coordonnee2H;  // the pairing reads our components
};

// p times r.
Coordonnee2B operator*(double r, const Coordonnee2B& p);

#endif
