/*
 * Computes (gamma + alpha x)^n and its first two derivatives, the rest being left to
 * CourbePuissance1D.
 */
#include "functions/courbes/Courbe_expo_n.h"

#include <cmath>

namespace {
const CourbePuissance1D::Textes TEXTES_EXPO_N = {"Courbe_expo_n", "COURBE_EXPO_N",
                                                 "COURBE_EXPO_N ( f(x) = (gamma + alpha * x)**n )",
                                                 "COURBE_EXPO_N", "COURBE_EXPO_N"};
}  // namespace

Courbe_expo_n::Courbe_expo_n(std::string nom) : CourbePuissance1D(std::move(nom), COURBE_EXPO_N, TEXTES_EXPO_N) {}

Courbe_expo_n::Courbe_expo_n(const Courbe1D& Co) : CourbePuissance1D(Co, COURBE_EXPO_N, TEXTES_EXPO_N) {}

Courbe_expo_n::~Courbe_expo_n() = default;

Courbe1D::ValDer2 Courbe_expo_n::Calcul(double x, bool& dedans) const
{
  dedans = true;
  const double B = gamma + alpha * x;
  // The base is linear in x, so each derivative only adds a factor alpha. With gamma 1, alpha 2, n
  // 3 and x 1, B is 3, hence {27, 54, 72}.
  return {std::pow(B, n), alpha * n * std::pow(B, n - 1.), n * (n - 1.) * alpha * alpha * std::pow(B, n - 2.)};
}
