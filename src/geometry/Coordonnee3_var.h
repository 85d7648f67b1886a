#ifndef COORDONNEE3_VAR_H
#define COORDONNEE3_VAR_H

// Point of dimension 3 of one variance (Coordonnee3B covariant, Coordonnee3H
// contravariant) whose components are embedded in the object: creating, copying and
// destroying it never allocates. Its CoordonneeB (CoordonneeH) part views the embedded
// array (memoire false) for the whole life of the object, so every change of dimension or
// of storage (Libere, Change_dim, and through them the base's assignment from another
// dimension) stops the run. The twins delete their move constructor: a copy must
// re-point the view at its own array; rvalues are assigned through the copy assignment.

#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"

class Coordonnee3B;
class Coordonnee3H;
class Vecteur;

// What differs between the twins: their types and the names their messages print.
struct Coordonnee3_var_B
{
  using Parent = CoordonneeB;
  using Soi = Coordonnee3B;
  using Duale = Coordonnee3H;
  static constexpr const char* nom = "Coordonnee3B";
  static constexpr const char* nom_parent = "CoordonneeB";
  static constexpr const char* xml_type = "COORDONNEE_3B";
};

struct Coordonnee3_var_H
{
  using Parent = CoordonneeH;
  using Soi = Coordonnee3H;
  using Duale = Coordonnee3B;
  static constexpr const char* nom = "Coordonnee3H";
  static constexpr const char* nom_parent = "CoordonneeH";
  static constexpr const char* xml_type = "COORDONNEE_3H";
};

template <class V>
class Coordonnee3_var : public V::Parent
{
 public:
  using Parent = typename V::Parent;
  using Soi = typename V::Soi;
  using Duale = typename V::Duale;

  // Components 0.
  Coordonnee3_var();
  // Components left uninitialised (for points about to be filled).
  explicit Coordonnee3_var(bool);
  // The given components.
  Coordonnee3_var(double x, double y, double z);
  // Copies the 3 reals t[0] .. t[2].
  explicit Coordonnee3_var(const double* t);
  // Copies the 3 components.
  Coordonnee3_var(const Coordonnee3_var& c);
  // From any point of the base type, which must have dimension 3.
  Coordonnee3_var(const Parent& c);
  // From a dense vector, which must have 3 components.
  Coordonnee3_var(const Vecteur& v);
  // Detaches the view; nothing to free.
  ~Coordonnee3_var() override;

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
  using Parent::operator=;
  using Parent::operator+;
  using Parent::operator-;
  using Parent::operator*;
  using Parent::operator+=;
  using Parent::operator-=;
  using Parent::operator==;

  // Copies the 3 components.
  Coordonnee3_var& operator=(const Coordonnee3_var& c);
  Soi operator-() const;
  Soi operator+(const Soi& c) const;
  Soi operator-(const Soi& c) const;
  void operator+=(const Soi& c);
  void operator-=(const Soi& c);
  Soi operator*(double r) const;
  void operator*=(double r);
  // Division; |r| <= ConstMath::trespetit stops.
  Soi operator/(double r) const;
  void operator/=(double r);
  // Every component exactly equal (a NaN never is).
  bool operator==(const Soi& c) const;
  // Divides by the norm; a norm <= ConstMath::trespetit stops.
  Soi& Normer();
  // Sum of the components.
  double Somme() const;
  // Writes the type of this point in the XML schema of the command file (for
  // XML_TYPE_GLOBAUX; nothing for the other sections of input).
  static void SchemaXML_Coordonnee(std::ostream& s, Enum_IO_XML t);
  // Pairing with the point of the other variance (no metric).
  double operator*(const Duale& c) const;

 protected:
  double tab_coor[3];  // the components, viewed by the base part

  // Sum of the products of components of equal index (ScalBB, ScalHH).
  double Scal(const Soi& c) const;

  template <class W> friend class Coordonnee3_var;  // the pairing reads our components
};

#endif
