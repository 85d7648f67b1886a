#ifndef ECRITURENOMBRES_H
#define ECRITURENOMBRES_H

// The number-writing facet of the result files: a stream imbued with Locale() writes its
// reals and integers through FormatNombre, the same characters as the classic locale's
// (precision, notation, width, fill and adjustment of the stream); the forms FormatNombre
// does not make (hexadecimal, showpos, showpoint, uppercase, a precision above its
// maximum, long double) go through the standard facet.

#include <ios>
#include <iterator>
#include <locale>

class EcritureNombres : public std::num_put<char>
{
 public:
  // The classic locale with this facet; built on first use, never destroyed.
  static const std::locale& Locale();

  // refs as for any facet: 0, the locale that holds it owns it.
  explicit EcritureNombres(std::size_t refs = 0) : std::num_put<char>(refs) {}

 protected:
  // The integers and the reals as the standard facet writes them, through FormatNombre.
  iter_type do_put(iter_type s, std::ios_base& io, char_type remplissage, long v) const override;
  iter_type do_put(iter_type s, std::ios_base& io, char_type remplissage, unsigned long v) const override;
  iter_type do_put(iter_type s, std::ios_base& io, char_type remplissage, long long v) const override;
  iter_type do_put(iter_type s, std::ios_base& io, char_type remplissage, unsigned long long v) const override;
  iter_type do_put(iter_type s, std::ios_base& io, char_type remplissage, double v) const override;
};

#endif
