#ifndef FORMATNOMBRE_H
#define FORMATNOMBRE_H

// Text of numbers exactly as the standard streams of the classic locale write them
// (printf's %.*g, %.*f and %.*e for the reals, decimal for the integers), made with
// std::to_chars: no locale, no allocation, several times faster than the streams.

#include <cstddef>

class FormatNombre
{
 public:
  // The notation of a real: the stream's default (%g), std::fixed (%f), std::scientific (%e).
  enum Notation { generale, fixe, scientifique };

  // Largest precision Reel handles (above it the caller formats otherwise).
  static constexpr int precision_max = 100;
  // Room that always holds what Reel (precision <= precision_max) or Entier writes: the
  // 309 integer digits of the largest fixed real, its point, the decimals and the sign.
  static constexpr std::size_t taille_max = 320 + precision_max;

  // Writes x at debut as a stream of that precision and notation writes it (a negative
  // precision counts as 6, as in the streams) and returns the end of the text; nullptr
  // when precision > precision_max. [debut, debut + taille_max) must be writable.
  static char* Reel(char* debut, double x, int precision, Notation notation);
  // Writes n in decimal at debut and returns the end of the text; debut must have room for
  // taille_max characters.
  static char* Entier(char* debut, long long n);
  static char* Entier(char* debut, unsigned long long n);
};

#endif
