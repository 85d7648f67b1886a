/*
 * Computes (gamma + alpha x^2)^n and its first two derivatives, the rest being left to
 * CourbePuissance1D.
 */
#include "functions/courbes/Courbe_expo2_n.h"

#include <cmath>

namespace {
const CourbePuissance1D::Textes TEXTES_EXPO2_N = {"Courbe_expo2_n", "COURBE_EXPO2_N",
                                                  "COURBE_EXPO2_N ( f(x) = (gamma + alpha * x*x)**n )",
                                                  "COURBE_EXPO2_N", "COURBE_EXPO2_N"};
}  // namespace

Courbe_expo2_n::Courbe_expo2_n(std::string nom) : CourbePuissance1D(std::move(nom), COURBE_EXPO2_N, TEXTES_EXPO2_N) {}

Courbe_expo2_n::Courbe_expo2_n(const Courbe1D& Co) : CourbePuissance1D(Co, COURBE_EXPO2_N, TEXTES_EXPO2_N) {}

Courbe_expo2_n::~Courbe_expo2_n() = default;

Courbe1D::ValDer2 Courbe_expo2_n::Calcul(double x, bool& dedans) const
{
  dedans = true;
  const double B = gamma + alpha * x * x, d = 2. * alpha * x;
  // The chain rule gives two terms in f'', since d itself varies with x. With gamma 1, alpha 2, n
  // 2 and x 1, B is 3 and d is 4, hence {9, 24, 32 + 24 = 56}.
  return {std::pow(B, n), d * n * std::pow(B, n - 1.),
          n * (n - 1.) * d * d * std::pow(B, n - 2.) + 2. * alpha * n * std::pow(B, n - 1.)};
}
