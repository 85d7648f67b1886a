/*
 * Arithmetic, comparison and text forms of colours. Writing and reading are not symmetric: the
 * writer puts nothing for DefautRgb, while the reader expects three floats. Equality is the
 * negation of operator!=, so the two cannot disagree.
 */
#include "output/vrml/Rgb.h"

#include <cctype>
#include <cstring>
#include <istream>
#include <ostream>

std::istream& operator>>(std::istream& ent, Rgb& c)
{
  ent >> c.r >> c.v >> c.b;
  return ent;
}

std::ostream& operator<<(std::ostream& sort, const Rgb& c)
{
  if (c != DefautRgb) sort << " " << c.r << " " << c.v << " " << c.b;
  return sort;
}

Rgb operator+(const Rgb& a, const Rgb& c) { return Rgb(a.r + c.r, a.v + c.v, a.b + c.b); }

Rgb operator*(float x, const Rgb& c) { return Rgb(x * c.r, x * c.v, x * c.b); }

bool operator!=(const Rgb& a, const Rgb& c) { return a.r != c.r || a.v != c.v || a.b != c.b; }

bool operator==(const Rgb& a, const Rgb& c) { return !(a != c); }

namespace
{
int Hexa(char h)
{
  if (h >= '0' && h <= '9') return h - '0';
  if (h >= 'a' && h <= 'f') return h - 'a' + 10;
  if (h >= 'A' && h <= 'F') return h - 'A' + 10;
  return -1;
}
}  // namespace

Rgb hexaToRgb(const char* texte)
{
  // The null test comes first, and the length test guarantees that texte[1] to texte[6] exist.
  if (texte == nullptr || texte[0] != '#' || std::strlen(texte) < 7) return DefautRgb;
  float comp[3];
  for (int i = 0; i < 3; ++i)
  {
    const int haut = Hexa(texte[1 + 2 * i]);
    const int bas = Hexa(texte[2 + 2 * i]);
    if (haut < 0 || bas < 0) return DefautRgb;
    // For "#ff8000" the second pair gives 16 * 8 + 0 = 128, hence 128 / 255, about 0.502.
    comp[i] = static_cast<float>(16 * haut + bas) / 255.f;
  }
  return Rgb(comp[0], comp[1], comp[2]);
}
