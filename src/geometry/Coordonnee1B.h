#ifndef COORDONNEE1B_H
#define COORDONNEE1B_H

// Covariant point of dimension 1 whose components are embedded in the object: creating,
// copying and destroying it never allocates. Its CoordonneeB part views the embedded array
// (memoire false) for the whole life of the object, so every change of dimension or of
// storage (Libere, Change_dim, and through them the base's assignment from another
// dimension) stops the run. The move constructor is deleted: a copy must re-point the
// view at its own array; rvalues are assigned through the copy assignment.

#include "geometry/CoordonneeB.h"

class Coordonnee1H;
class Vecteur;

class Coordonnee1B : public CoordonneeB
{
 public:
  // Components 0.
  Coordonnee1B();
  // Components left uninitialised (for points about to be filled).
  explicit Coordonnee1B(bool);
  // The given components.
  explicit Coordonnee1B(double x);
  // Copies the 1 reals t[0] .. t[0].
  explicit Coordonnee1B(const double* t);
  // Copies the 1 components.
  Coordonnee1B(const Coordonnee1B& c);
  // From any point of the base type, which must have dimension 1.
  Coordonnee1B(const CoordonneeB& c);
  // From a dense vector, which must have 1 components.
  Coordonnee1B(const Vecteur& v);
  // Detaches the view; nothing to free.
  ~Coordonnee1B() override;
  Coordonnee1B(Coordonnee1B&&) = delete;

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
  using CoordonneeB::operator=;
  using CoordonneeB::operator+;
  using CoordonneeB::operator-;
  using CoordonneeB::operator*;
  using CoordonneeB::operator+=;
  using CoordonneeB::operator-=;
  using CoordonneeB::operator==;

  // Copies the 1 components.
  Coordonnee1B& operator=(const Coordonnee1B& c);
  Coordonnee1B operator-() const;
  Coordonnee1B operator+(const Coordonnee1B& c) const;
  Coordonnee1B operator-(const Coordonnee1B& c) const;
  void operator+=(const Coordonnee1B& c);
  void operator-=(const Coordonnee1B& c);
  Coordonnee1B operator*(double r) const;
  void operator*=(double r);
  // Division; |r| <= ConstMath::trespetit stops.
  Coordonnee1B operator/(double r) const;
  void operator/=(double r);
  // Every component exactly equal (a NaN never is).
  bool operator==(const Coordonnee1B& c) const;
  // Divides by the norm; a norm <= ConstMath::trespetit stops.
  Coordonnee1B& Normer();
  // Sum of the components.
  double Somme() const;
  // Writes the type of this point in the XML schema of the command file (for
  // XML_TYPE_GLOBAUX; nothing for the other sections of input).
  static void SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t);
  // Pairing with a Coordonnee1H (no metric).
  double operator*(const Coordonnee1H& c) const;
  // Sum of the products of components of equal index.
  double ScalBB(const Coordonnee1B& c) const;

 private:
  double tab_coor[1];  // the components, viewed by the base part

  friend class Coordonnee1H;  // the pairing reads our components
};

// p times r.
Coordonnee1B operator*(double r, const Coordonnee1B& p);

#endif
