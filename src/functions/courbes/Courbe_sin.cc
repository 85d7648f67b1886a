/*
 * Evaluates ampli sin(u) with its first two derivatives; Angle supplies u, and CourbeTrigo1D
 * handles the parameters.
 */
#include "functions/courbes/Courbe_sin.h"

#include <cmath>

namespace {
const CourbeTrigo1D::Textes TEXTES_SIN = {"Courbe_sin", "sin", "COURBE_SIN"};
}  // namespace

Courbe_sin::Courbe_sin(std::string nom) : CourbeTrigo1D(std::move(nom), COURBE_SIN, TEXTES_SIN) {}

Courbe_sin::Courbe_sin(const Courbe1D& Co) : CourbeTrigo1D(Co, COURBE_SIN, TEXTES_SIN) {}

Courbe_sin::~Courbe_sin() = default;

Courbe1D::ValDer2 Courbe_sin::Calcul(double x, bool& dedans) const
{
  const double u = Angle(x, dedans);
  const double c = std::cos(u), s = std::sin(u);
  // Each derivative in x brings out one more factor alph, the slope of the angle.
  return {ampli * s, ampli * alph * c, -alph * alph * ampli * s};
}
