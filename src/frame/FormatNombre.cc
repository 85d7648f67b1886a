#include "frame/FormatNombre.h"

#include <charconv>

char* FormatNombre::Reel(char* debut, double x, int precision, Notation notation)
{
  if (precision > precision_max)
    return nullptr;
  if (precision < 0)
    precision = 6;
  const std::chars_format f = notation == fixe           ? std::chars_format::fixed
                              : notation == scientifique ? std::chars_format::scientific
                                                         : std::chars_format::general;
  // to_chars writes "inf", "-inf", "nan" and "-nan" as printf does
  return std::to_chars(debut, debut + taille_max, x, f, precision).ptr;
}

char* FormatNombre::Entier(char* debut, long long n)
{
  return std::to_chars(debut, debut + taille_max, n).ptr;
}

char* FormatNombre::Entier(char* debut, unsigned long long n)
{
  return std::to_chars(debut, debut + taille_max, n).ptr;
}
