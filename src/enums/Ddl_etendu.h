#ifndef DDL_ETENDU_H
#define DDL_ETENDU_H

#include <iosfwd>

#include "enums/Ddl_enum_etendu.h"

// An extended identifier with one real value.
class Ddl_etendu
{
 public:
  // Identifier NU_DDL, value 0.
  Ddl_etendu() : enu_etendu(), val(0.) {}
  // Copies of the identifier and of the value.
  Ddl_etendu(const Ddl_enum_etendu& ddl, double v) : enu_etendu(ddl), val(v) {}

  // The value.
  double& Valeur() { return val; }
  const double& ConstValeur() const { return val; }
  // The identifier.
  Ddl_enum_etendu& DdlEnumEtendu() { return enu_etendu; }
  const Ddl_enum_etendu& Const_DdlEnumEtendu() const { return enu_etendu; }

  // Adds (subtracts) the value of c; stops the run when the identifiers differ, leaving
  // the object unchanged.
  Ddl_etendu& operator+=(const Ddl_etendu& c);
  Ddl_etendu& operator-=(const Ddl_etendu& c);
  // Multiplies (divides) the value; the divisor is not tested.
  Ddl_etendu& operator*=(double x) { val *= x; return *this; }
  Ddl_etendu& operator/=(double x) { val /= x; return *this; }

  // Writes the stream form on standard output.
  void Affiche() const;

 private:
  Ddl_enum_etendu enu_etendu;  // the identifier
  double val;                  // the value

  friend std::istream& operator>>(std::istream& entree, Ddl_etendu& a);
};

// Writes " Ddl_etendu ", the identifier, a blank, the value at NbdigdoCA() digits (the
// precision stays set on the stream) and a blank.
std::ostream& operator<<(std::ostream& sort, const Ddl_etendu& a);
// Reads the form written by <<; stops the run when the first word is not "Ddl_etendu".
std::istream& operator>>(std::istream& entree, Ddl_etendu& a);

#endif
