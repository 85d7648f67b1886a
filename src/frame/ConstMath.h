#ifndef CONSTMATH_H
#define CONSTMATH_H

// Numeric thresholds, pi and the machine epsilon, read everywhere in the program.
class ConstMath
{
 public:
  static constexpr double trespetit = 1e-16;
  static constexpr double pasmalpetit = 1e-12;
  static constexpr double petit = 1e-10;
  static constexpr double unpeupetit = 1e-7;
  static constexpr double unpeugrand = 1e7;
  static constexpr double grand = 1e10;
  static constexpr double pasmalgrand = 1e12;
  static constexpr double tresgrand = 1e16;
  static constexpr double Pi = 3.141592653589793;
  // Epsilon of doubles (2^-52), computed by d_epsilon() at compile time so that it is
  // set before any other static initialisation can read it.
  static const double eps_machine;

  // Halves a single-precision value until adding it to 1.0 in double precision no longer
  // changes 1.0; returns twice that value.
  static constexpr double d_epsilon()
  {
    float a = 1.0f;
    while (static_cast<double>(a) + 1.0 > 1.0)
      a = a / 2.0f;
    return 2.0 * static_cast<double>(a);
  }
};

#endif
