#ifndef RGB_H
#define RGB_H

// A colour of three float components (red, green, blue, each meant in [0, 1]), with its
// text form and the small arithmetic used by colour interpolation; and the named colours
// of the colour scales.

#include <iosfwd>

class Rgb
{
 public:
  // White.
  constexpr Rgb() : r(1.f), v(1.f), b(1.f) {}
  constexpr Rgb(float red, float green, float blue) : r(red), v(green), b(blue) {}

  float r;  // red
  float v;  // green
  float b;  // blue
};

// Reads three floats: red, green, blue.
std::istream& operator>>(std::istream& ent, Rgb& c);
// Writes " red green blue" in the stream's current format; nothing for DefautRgb.
std::ostream& operator<<(std::ostream& sort, const Rgb& c);
// Component-wise sum, no clamping.
Rgb operator+(const Rgb& a, const Rgb& c);
// Every component times x, no clamping.
Rgb operator*(float x, const Rgb& c);
// Exact comparison; a component that is not a number counts as different.
bool operator!=(const Rgb& a, const Rgb& c);
bool operator==(const Rgb& a, const Rgb& c);
// "#rrggbb": each pair of hexadecimal digits divided by 255. A text that is not a '#'
// followed by six hexadecimal digits gives DefautRgb (no colour).
Rgb hexaToRgb(const char* texte);

// Named colours of the scales. Noir is a dark grey; DefautRgb stands for "no colour".
inline constexpr Rgb Noir(0.1f, 0.1f, 0.1f);
inline constexpr Rgb Bleu(0.f, 0.f, 1.f);
inline constexpr Rgb Bleu2(0.07f, 0.28f, 0.8f);
inline constexpr Rgb Bleu3(0.f, 0.5f, 1.f);
inline constexpr Rgb Cyan(0.f, 1.f, 1.f);
inline constexpr Rgb Cyan2(0.f, 0.7f, 0.9f);
inline constexpr Rgb Vert(0.f, 1.f, 0.f);
inline constexpr Rgb Vert2(0.f, 0.85f, 0.2f);
inline constexpr Rgb Jaune(1.f, 1.f, 0.f);
inline constexpr Rgb Rouge(1.f, 0.f, 0.f);
inline constexpr Rgb Violet(1.f, 0.f, 1.f);
inline constexpr Rgb Magenta(0.425f, 0.f, 0.425f);
inline constexpr Rgb Mag(0.3f, 0.f, 0.5f);
inline constexpr Rgb Blanc(1.f, 1.f, 1.f);
inline constexpr Rgb DefautRgb(0.0123f, 0.0213f, 0.0312f);

#endif
