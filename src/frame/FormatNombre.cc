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

// q = (h 2^64 + l) / 2^s rounded to the nearest integer, for 64 <= s < 192; false when q
// does not hold in 64 bits or s is out of that range (a product above 2^128 shifted by less
// than 64 leaves more than 64 bits). The product of a small number by a large power of ten:
// m 10^k / 2^s is never a half there (that asks s = k + 1, and k <= 38).
bool Arrondi_192(u128 h, std::uint64_t l, int s, std::uint64_t& q)
{
  if (s < 64 || s > 191)
    return false;
  const int t = s - 64;  // the shift of h
  u128 quotient = h >> t;
  // the remainder against the half of 2^s
  const bool plus = t == 0 ? l > (std::uint64_t(1) << 63)
                           : (h & ((u128(1) << t) - 1)) >= (u128(1) << (t - 1));
  if (plus)
    ++quotient;
  if (quotient >> 64 != 0)
    return false;
  q = static_cast<std::uint64_t>(quotient);
  return true;
}

// q = m 2^e 10^k rounded to the nearest integer, ties to even (as printf rounds), computed
// exactly in 128 bits (192 for a small number times a large power of ten); false when the
// product or the quotient does not hold in them or q not in 64 bits.
bool Arrondi(std::uint64_t m, int e, int k, std::uint64_t& q)
{
  if (k > 38 || k < -38)
    return false;
  u128 num = m, den = 1;
  int decalage = 0;  // den is 10^(-k) times 2^decalage
  if (k >= 0)
  {
    if (Bits(num) + Bits(puissances.p[k]) > 127)
    {
      if (e >= 0)
        return false;
      // m 10^k in 192 bits: m (10^k high and low words)
      const u128 p = puissances.p[k];
      const u128 bas = u128(m) * static_cast<std::uint64_t>(p);
      const u128 haut = u128(m) * static_cast<std::uint64_t>(p >> 64) + (bas >> 64);
      return Arrondi_192(haut, static_cast<std::uint64_t>(bas), -e, q);
    }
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

// Zeros written at p.
char* Zeros(char* p, int n)
{
  for (; n > 0; --n) *p++ = '0';
  return p;
}

// Drops the zeros that end the fraction after the point at point, and the point left alone.
char* Sans_zeros(char* point, char* fin)
{
  while (fin > point + 1 && fin[-1] == '0') --fin;
  return fin == point + 1 ? point : fin;
}

// The n significant digits of q (10^(n-1) <= q < 10^n) with the point after the first,
// written in place at p; returns the end (the digits only when n = 1).
char* Mantisse(char* p, std::uint64_t q, int n)
{
  Chiffres(p + 1, q);
  p[0] = p[1];
  if (n == 1)
    return p + 1;
  p[1] = '.';
  return p + n + 1;
}

// The f-style text of the integer q read with d decimals, the digits written in place.
char* Style_f(char* p, std::uint64_t q, int d)
{
  // the digits at p + 2 + d leave room for "0." and the zeros before them
  char* c = p + 2 + d;
  char* f = Chiffres(c, q);
  const int n = static_cast<int>(f - c);
  if (n <= d)
  {
    *p++ = '0';
    if (d == 0)
      return p;
    *p++ = '.';
    p = Zeros(p, d - n);
    for (int i = 0; i < n; ++i) *p++ = c[i];
    return p;
  }
  for (int i = 0; i < n - d; ++i) *p++ = c[i];
  if (d == 0)
    return p;
  *p++ = '.';
  for (int i = n - d; i < n; ++i) *p++ = c[i];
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
        p = Zeros(p, n - 1);
      }
      return Exposant(p, 0);
    }
    return Exposant(Mantisse(p, q, n), x10);
  }
  if (m == 0)
  {
    *p++ = '0';
    return p;
  }
  if (n > x10 && x10 >= -4)
  {
    // f style with n - 1 - x10 decimals, the zeros ending the fraction dropped
    char* fin = Style_f(p, q, n - 1 - x10);
    char* point = x10 >= 0 ? p + x10 + 1 : p + 1;
    return point < fin ? Sans_zeros(point, fin) : fin;
  }
  // e style: the zeros ending the mantissa go, the exponent stays
  char* fin = Mantisse(p, q, n);
  return Exposant(n > 1 ? Sans_zeros(p + 1, fin) : fin, x10);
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
