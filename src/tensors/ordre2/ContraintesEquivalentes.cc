#include "tensors/ordre2/ContraintesEquivalentes.h"

#include <algorithm>
#include <cmath>

ContraintesEquivalentes Contraintes_equivalentes(const double* l, int nb, double s33)
{
  ContraintesEquivalentes r;
  if (nb < 1 || nb > 3) return r;
  const double a = l[0], b = (nb >= 2) ? l[1] : 0., c = (nb == 3) ? l[2] : (nb == 2 ? s33 : 0.);
  // the order of the sums is that of the results written before, to the last digit
  r.mises = (nb == 1) ? std::fabs(a) : std::sqrt(((a - b) * (a - b) + (a - c) * (a - c) + (c - b) * (c - b)) / 2.);
  r.tresca = (std::max(a, std::max(b, c)) - std::min(a, std::min(b, c))) / 2.;
  return r;
}
