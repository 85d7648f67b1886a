#include "frame/FormatNombre.h"

#include <charconv>
#include <cmath>

char* FormatNombre::Reel(char* debut, double x, int precision, Notation notation)
{
  if (precision > precision_max)
    return nullptr;
  if (precision < 0)
    precision = 6;
  // an integer of no more digits than the precision is written as one, in %g (zeros and
  // small integers are many in the result files): the integer text is then the same
  if (notation == generale && std::fabs(x) < 1e15 && x == std::trunc(x))
  {
    const long long n = static_cast<long long>(x);
    int chiffres = 1;
    for (long long a = n < 0 ? -n : n; a >= 10; a /= 10) ++chiffres;
    if (chiffres <= (precision == 0 ? 1 : precision))
    {
      if (n == 0 && std::signbit(x))
        *debut++ = '-';
      return Entier(debut, n);
    }
  }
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
