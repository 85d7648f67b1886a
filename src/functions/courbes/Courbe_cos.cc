/*
 * Computes A cos(alpha x + beta) with its first two derivatives, and leaves the parameters,
 * reading and records to CourbeTrigo1D.
 */
#include "functions/courbes/Courbe_cos.h"

#include <cmath>

namespace {
const CourbeTrigo1D::Textes TEXTES_COS = {"Courbe_cos", "cos", "COURBE_COS"};
}  // namespace

Courbe_cos::Courbe_cos(std::string nom) : CourbeTrigo1D(std::move(nom), COURBE_COS, TEXTES_COS) {}

Courbe_cos::Courbe_cos(const Courbe1D& Co) : CourbeTrigo1D(Co, COURBE_COS, TEXTES_COS) {}

Courbe_cos::~Courbe_cos() = default;

Courbe1D::ValDer2 Courbe_cos::Calcul(double x, bool& dedans) const
{
  const double u = Angle(x, dedans);
  const double c = std::cos(u), s = std::sin(u);
  // Each derivative brings out a factor alph. With ampli 2, alph 3 and u = 0 this gives {2, 0,
  // -18}.
  return {ampli * c, -ampli * alph * s, -alph * alph * ampli * c};
}
