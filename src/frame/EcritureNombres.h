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

#include "frame/FormatNombre.h"

class EcritureNombres : public std::num_put<char>
{
 public:
  // The classic locale with this facet; built on first use, never destroyed.
  static const std::locale& Locale();

  // refs as for any facet: 0, the locale that holds it owns it.
  explicit EcritureNombres(std::size_t refs = 0) : std::num_put<char>(refs) {}

  // The format of the reals of a stream, read once for many numbers written without it.
  struct Reels
  {
    int precision;
    FormatNombre::Notation notation;
    std::ios_base::fmtflags cadrage;  // the adjustfield bits
    char remplissage;
  };
  // True, with f, when io writes its reals through this facet (io's locale holds it) and in
  // a form the facet makes itself, its integers in plain decimal: the text of Reel and of
  // FormatNombre::Entier is then the stream's.
  static bool Format_direct(const std::ios& io, Reels& f);
  // Writes at debut the text of x padded to largeur as a stream of format f writes it, and
  // returns its end; [debut, debut + FormatNombre::taille_max + largeur) must be writable.
  static char* Reel(char* debut, double x, const Reels& f, std::streamsize largeur);

 protected:
  // The integers and the reals as the standard facet writes them, through FormatNombre.
  iter_type do_put(iter_type s, std::ios_base& io, char_type remplissage, long v) const override;
  iter_type do_put(iter_type s, std::ios_base& io, char_type remplissage, unsigned long v) const override;
  iter_type do_put(iter_type s, std::ios_base& io, char_type remplissage, long long v) const override;
  iter_type do_put(iter_type s, std::ios_base& io, char_type remplissage, unsigned long long v) const override;
  iter_type do_put(iter_type s, std::ios_base& io, char_type remplissage, double v) const override;
};

#endif
