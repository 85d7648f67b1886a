#include "frame/FormatNombre.h"

#include <charconv>
#include <cstdint>
#include <cstring>

namespace {

typedef unsigned __int128 u128;

// 10^k for k in 0..38 (the largest that holds in 128 bits).
struct Puissances
{
  u128 p[39];
  constexpr Puissances() : p()
  {
    p[0] = 1;
    for (int k = 1; k < 39; ++k) p[k] = p[k - 1] * 10;
  }
};
constexpr Puissances puissances;

int Bits(u128 a)
{
  const std::uint64_t haut = static_cast<std::uint64_t>(a >> 64), bas = static_cast<std::uint64_t>(a);
  return haut != 0 ? 128 - __builtin_clzll(haut) : (bas != 0 ? 64 - __builtin_clzll(bas) : 0);
}

// q = m 2^e 10^k rounded to the nearest integer, ties to even (as printf rounds), computed
// exactly in 128 bits; false when the product or the quotient does not hold in them or q
// not in 64 bits.
bool Arrondi(std::uint64_t m, int e, int k, std::uint64_t& q)
{
  if (k > 38 || k < -38)
    return false;
  u128 num = m, den = 1;
  int decalage = 0;  // den is 10^(-k) times 2^decalage
  if (k >= 0)
  {
    if (Bits(num) + Bits(puissances.p[k]) > 127)
      return false;
    num *= puissances.p[k];
  }
  else
    den = puissances.p[-k];
  if (e >= 0)
  {
    if (Bits(num) + e > 127)
      return false;
    num <<= e;
  }
  else
    decalage = -e;
  // the quotient, and the remainder to compare with the half of the divisor (moitie)
  u128 quotient, reste, moitie;
  if (den == 1 && decalage == 0)
  {
    quotient = num;
    reste = 0;
    moitie = 1;
  }
  else if (den == 1)
  {
    if (decalage > 127)
      return false;
    quotient = num >> decalage;
    reste = num & ((u128(1) << decalage) - 1);
    moitie = u128(1) << (decalage - 1);
  }
  else
  {
    if (Bits(den) + decalage > 127)
      return false;
    den <<= decalage;
    quotient = num / den;
    // twice the remainder against the divisor (den < 2^127: no overflow)
    reste = (num % den) << 1;
    moitie = den;
  }
  if (reste > moitie || (reste == moitie && reste != 0 && (quotient & 1) != 0))
    ++quotient;
  if (quotient >> 64 != 0)
    return false;
  q = static_cast<std::uint64_t>(quotient);
  return true;
}

// The digits of q at p.
char* Chiffres(char* p, std::uint64_t q) { return std::to_chars(p, p + 20, q).ptr; }

// The exponent of the e style: a sign and at least two digits.
char* Exposant(char* p, int x)
{
  *p++ = 'e';
  *p++ = x < 0 ? '-' : '+';
  const unsigned a = static_cast<unsigned>(x < 0 ? -x : x);
  if (a < 10)
    *p++ = '0';
  return std::to_chars(p, p + 4, a).ptr;
}

// Removes the zeros that end the fraction in [debut, fin) and the point left alone.
char* Sans_zeros(char* debut, char* fin)
{
  char* point = static_cast<char*>(std::memchr(debut, '.', static_cast<std::size_t>(fin - debut)));
  if (point == nullptr)
    return fin;
  while (fin > point + 1 && fin[-1] == '0') --fin;
  return fin == point + 1 ? point : fin;
}

// The e-style text of the n significant digits of q (10^(n-1) <= q < 10^n), exponent x, with
// n - 1 decimals.
char* Style_e(char* p, std::uint64_t q, int n, int x)
{
  char c[24] = {};
  Chiffres(c, q);
  *p++ = c[0];
  if (n > 1)
  {
    *p++ = '.';
    std::memcpy(p, c + 1, static_cast<std::size_t>(n - 1));
    p += n - 1;
  }
  return Exposant(p, x);
}

// The f-style text of the integer q read with d decimals.
char* Style_f(char* p, std::uint64_t q, int d)
{
  char c[24];
  const int n = static_cast<int>(Chiffres(c, q) - c);
  if (n <= d)
  {
    *p++ = '0';
    if (d > 0)
    {
      *p++ = '.';
      std::memset(p, '0', static_cast<std::size_t>(d - n));
      p += d - n;
      std::memcpy(p, c, static_cast<std::size_t>(n));
      p += n;
    }
    return p;
  }
  std::memcpy(p, c, static_cast<std::size_t>(n - d));
  p += n - d;
  if (d > 0)
  {
    *p++ = '.';
    std::memcpy(p, c + n - d, static_cast<std::size_t>(d));
    p += d;
  }
  return p;
}

// printf's text of a finite x with the exact integer rounding of Arrondi; nullptr where the
// numbers do not hold in its integers (the caller then asks to_chars).
char* Exact(char* p, double x, int precision, FormatNombre::Notation notation)
{
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  const int champ = static_cast<int>((bits >> 52) & 0x7ff);
  std::uint64_t m = bits & ((std::uint64_t(1) << 52) - 1);
  int e;
  if (champ == 0x7ff)
    return nullptr;  // inf, nan
  if (champ == 0)
    e = -1074;
  else
  {
    m |= std::uint64_t(1) << 52;
    e = champ - 1075;
  }
  if (bits >> 63)
    *p++ = '-';
  if (notation == FormatNombre::fixe)
  {
    std::uint64_t q = 0;
    if (m != 0)
    {
      const int t = __builtin_ctzll(m);
      if (!Arrondi(m >> t, e + t, precision, q))
        return nullptr;
    }
    return Style_f(p, q, precision);
  }
  // significant digits: those of %.*e, or P of %.*g
  const int n = notation == FormatNombre::scientifique ? precision + 1 : (precision == 0 ? 1 : precision);
  if (n > 19)
    return nullptr;
  std::uint64_t q = 0;
  int x10 = 0;  // decimal exponent of the rounded value
  if (m != 0)
  {
    const int t = __builtin_ctzll(m);
    m >>= t;
    e += t;
    // floor(log10 2^b), b = floor(log2 |x|): the exponent or one less
    const int b = e + 63 - __builtin_clzll(m);
    x10 = (b * 78913) >> 18;
    const std::uint64_t bas = static_cast<std::uint64_t>(puissances.p[n - 1]),
                        haut = static_cast<std::uint64_t>(puissances.p[n]);
    // the estimate of the exponent may be off by one: the digit count of q tells
    int essais = 0;
    for (;; ++essais)
    {
      if (essais == 3 || !Arrondi(m, e, n - 1 - x10, q))
        return nullptr;
      if (q >= haut)
        ++x10;
      else if (q < bas)
        --x10;
      else
        break;
    }
  }
  if (notation == FormatNombre::scientifique)
  {
    if (m == 0)
    {
      // 0.000e+00
      *p++ = '0';
      if (n > 1)
      {
        *p++ = '.';
        std::memset(p, '0', static_cast<std::size_t>(n - 1));
        p += n - 1;
      }
      return Exposant(p, 0);
    }
    return Style_e(p, q, n, x10);
  }
  if (m == 0)
  {
    *p++ = '0';
    return p;
  }
  char* debut = p;
  if (n > x10 && x10 >= -4)
    return Sans_zeros(debut, Style_f(p, q, n - 1 - x10));
  // e style: the zeros ending the mantissa go, the exponent stays
  char mantisse[32];
  char* fin = Style_e(mantisse, q, n, x10);
  char* e_pos = static_cast<char*>(std::memchr(mantisse, 'e', static_cast<std::size_t>(fin - mantisse)));
  char* fin_mantisse = Sans_zeros(mantisse, e_pos);
  const std::size_t l1 = static_cast<std::size_t>(fin_mantisse - mantisse), l2 = static_cast<std::size_t>(fin - e_pos);
  std::memcpy(p, mantisse, l1);
  std::memcpy(p + l1, e_pos, l2);
  return p + l1 + l2;
}

}  // namespace

char* FormatNombre::Reel(char* debut, double x, int precision, Notation notation)
{
  if (precision > precision_max)
    return nullptr;
  if (precision < 0)
    precision = 6;
  if (char* fin = Exact(debut, x, precision, notation))
    return fin;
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
