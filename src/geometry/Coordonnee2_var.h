#ifndef COORDONNEE2_VAR_H
#define COORDONNEE2_VAR_H

// Point of dimension 2 of one variance (Coordonnee2B covariant, Coordonnee2H
// contravariant) whose components are embedded in the object: creating, copying and
// destroying it never allocates. Its CoordonneeB (CoordonneeH) part views the embedded
// array (memoire false) for the whole life of the object, so every change of dimension or
// of storage (Libere, Change_dim, and through them the base's assignment from another
// dimension) stops the run. The twins delete their move constructor: a copy must
// re-point the view at its own array; rvalues are assigned through the copy assignment.

#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"

class Coordonnee2B;
class Coordonnee2H;
class Vecteur;

// What differs between the twins: their types and the names their messages print.
struct Coordonnee2_var_B
{
  using Parent = CoordonneeB;
  using Soi = Coordonnee2B;
  using Duale = Coordonnee2H;
  static constexpr const char* nom = "Coordonnee2B";
  static constexpr const char* nom_parent = "CoordonneeB";
  static constexpr const char* xml_type = "COORDONNEE_2B";
};

struct Coordonnee2_var_H
{
  using Parent = CoordonneeH;
  using Soi = Coordonnee2H;
  using Duale = Coordonnee2B;
  static constexpr const char* nom = "Coordonnee2H";
  static constexpr const char* nom_parent = "CoordonneeH";
  static constexpr const char* xml_type = "COORDONNEE_2H";
};

template <class V>
class Coordonnee2_var : public V::Parent
{
 public:
  using Parent = typename V::Parent;
  using Soi = typename V::Soi;
  using Duale = typename V::Duale;

  // Components 0.
  Coordonnee2_var();
  // Components left uninitialised (for points about to be filled).
  explicit Coordonnee2_var(bool);
  // The given components.
  Coordonnee2_var(double x, double y);
  // Copies the 2 reals t[0] .. t[1].
  explicit Coordonnee2_var(const double* t);
  // Copies the 2 components.
  Coordonnee2_var(const Coordonnee2_var& c);
  // From any point of the base type, which must have dimension 2.
  Coordonnee2_var(const Parent& c);
  // From a dense vector, which must have 2 components.
  Coordonnee2_var(const Vecteur& v);
  // Detaches the view; nothing to free.
  ~Coordonnee2_var() override;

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
  using Parent::operator=;
  using Parent::operator+;
  using Parent::operator-;
  using Parent::operator*;
  using Parent::operator+=;
  using Parent::operator-=;
  using Parent::operator==;

  // Copies the 2 components.
  Coordonnee2_var& operator=(const Coordonnee2_var& c);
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
  double tab_coor[2];  // the components, viewed by the base part

  // Sum of the products of components of equal index (ScalBB, ScalHH).
  double Scal(const Soi& c) const;

  template <class W> friend class Coordonnee2_var;  // the pairing reads our components
};

#endif
