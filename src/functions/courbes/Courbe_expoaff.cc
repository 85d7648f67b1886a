/*
 * Computes gamma + alpha |x|^n and its first two derivatives, the rest being left to
 * CourbePuissance1D.
 */
#include "functions/courbes/Courbe_expoaff.h"

#include <cmath>

#include "geometry/Sqr.h"

namespace {
const CourbePuissance1D::Textes TEXTES_EXPOAFF = {"Courbe_expoaff", "EXPOAFF",
                                                  "expoaff ( f(x) = gamma + alpha |x|**n )",
                                                  "COURBE_EXPOAFF", "expoaff"};
}  // namespace

Courbe_expoaff::Courbe_expoaff(std::string nom) : CourbePuissance1D(std::move(nom), COURBE_EXPOAFF, TEXTES_EXPOAFF) {}

Courbe_expoaff::Courbe_expoaff(const Courbe1D& Co) : CourbePuissance1D(Co, COURBE_EXPOAFF, TEXTES_EXPOAFF) {}

Courbe_expoaff::~Courbe_expoaff() = default;

Courbe1D::ValDer2 Courbe_expoaff::Calcul(double x, bool& dedans) const
{
  dedans = true;
  const double ax = std::fabs(x);
  // The function is even, so f' takes the sign of x while f'' does not. With gamma 1, alpha 2, n 3
  // and x -2, ax is 2, hence {17, -24, 24}.
  return {gamma + alpha * std::pow(ax, n), Signe(x) * alpha * n * std::pow(ax, n - 1.),
          alpha * n * (n - 1.) * std::pow(ax, n - 2.)};
}
