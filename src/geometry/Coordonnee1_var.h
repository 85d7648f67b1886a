#ifndef COORDONNEE1_VAR_H
#define COORDONNEE1_VAR_H

// Point of dimension 1 of one variance (Coordonnee1B covariant, Coordonnee1H
// contravariant) whose components are embedded in the object: creating, copying and
// destroying it never allocates. Its CoordonneeB (CoordonneeH) part views the embedded
// array (memoire false) for the whole life of the object, so every change of dimension or
// of storage (Libere, Change_dim, and through them the base's assignment from another
// dimension) stops the run. The twins delete their move constructor: a copy must
// re-point the view at its own array; rvalues are assigned through the copy assignment.

#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"

class Coordonnee1B;
class Coordonnee1H;
class Vecteur;

// What differs between the twins: their types and the names their messages print.
struct Coordonnee1_var_B
{
  using Parent = CoordonneeB;
  using Soi = Coordonnee1B;
  using Duale = Coordonnee1H;
  static constexpr const char* nom = "Coordonnee1B";
  static constexpr const char* nom_parent = "CoordonneeB";
  static constexpr const char* xml_type = "COORDONNEE_1B";
  // the schema's unknown sections: a line on s (else a warning on standard output)
  static constexpr bool schema_autre_cas_sur_s = true;
};

struct Coordonnee1_var_H
{
  using Parent = CoordonneeH;
  using Soi = Coordonnee1H;
  using Duale = Coordonnee1B;
  static constexpr const char* nom = "Coordonnee1H";
  static constexpr const char* nom_parent = "CoordonneeH";
  static constexpr const char* xml_type = "COORDONNEE_1H";
  static constexpr bool schema_autre_cas_sur_s = false;
};

template <class V>
class Coordonnee1_var : public V::Parent
{
 public:
  using Parent = typename V::Parent;
  using Soi = typename V::Soi;
  using Duale = typename V::Duale;

  // Components 0.
  Coordonnee1_var();
  // Components left uninitialised (for points about to be filled).
  explicit Coordonnee1_var(bool);
  // The given components.
  explicit Coordonnee1_var(double x);
  // Copies the 1 reals t[0] .. t[0].
  explicit Coordonnee1_var(const double* t);
  // Copies the 1 components.
  Coordonnee1_var(const Coordonnee1_var& c);
  // From any point of the base type, which must have dimension 1.
  Coordonnee1_var(const Parent& c);
  // From a dense vector, which must have 1 components.
  Coordonnee1_var(const Vecteur& v);
  // Detaches the view; nothing to free.
  ~Coordonnee1_var() override;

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
  using Parent::operator=;
  using Parent::operator+;
  using Parent::operator-;
  using Parent::operator*;
  using Parent::operator+=;
  using Parent::operator-=;
  using Parent::operator==;

  // Copies the 1 components.
  Coordonnee1_var& operator=(const Coordonnee1_var& c);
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
  double tab_coor[1];  // the components, viewed by the base part

  // Sum of the products of components of equal index (ScalBB, ScalHH).
  double Scal(const Soi& c) const;

  template <class W> friend class Coordonnee1_var;  // the pairing reads our components
};

#endif
