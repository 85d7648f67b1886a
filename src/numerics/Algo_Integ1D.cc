#include "numerics/Algo_Integ1D.h"

#include <cmath>
#include <iostream>

#include "frame/Sortie.h"

namespace {
// Value of the Legendre polynomial of degree n at x, and of its derivative.
void Legendre(int n, double x, double& pn, double& dpn)
{
  double p0 = 1., p1 = x;
  if (n == 0)
  {
    pn = 1.;
    dpn = 0.;
    return;
  }
  for (int k = 2; k <= n; ++k)
  {
    const double p2 = ((2. * k - 1.) * x * p1 - (k - 1.) * p0) / k;
    p0 = p1;
    p1 = p2;
  }
  pn = p1;
  dpn = n * (x * p1 - p0) / (x * x - 1.);
}
}  // namespace

Algo_Integ1D::Algo_Integ1D(int nbi) : ksi(), poids()
{
  const bool existe = (nbi >= 1 && nbi <= 8) || nbi == 10 || nbi == 12 || nbi == 14 ||
                      nbi == 16;
  if (!existe)
  {
    std::cout << "\n erreur le nombre de point d'integration demande :" << nbi << " n'est"
              << " pas implante "
              << "\nAlgo_Integ1D::Algo_Integ1D(int nbi)";
    Sortie(1);
  }
  ksi.resize(nbi);
  poids.resize(nbi);
  // roots of the Legendre polynomial by Newton from Chebyshev-like guesses; the rule is
  // symmetric, so half of them are computed and mirrored
  const double pi = 3.141592653589793;
  for (int i = 1; i <= (nbi + 1) / 2; ++i)
  {
    double x = std::cos(pi * (i - 0.25) / (nbi + 0.5));
    double pn = 0., dpn = 0.;
    for (int it = 0; it < 100; ++it)
    {
      Legendre(nbi, x, pn, dpn);
      const double dx = pn / dpn;
      x -= dx;
      if (std::fabs(dx) <= 1e-16)
        break;
    }
    Legendre(nbi, x, pn, dpn);
    const double w = 2. / ((1. - x * x) * dpn * dpn);
    // point i from the left end is -x
    ksi[i - 1] = -x;
    ksi[nbi - i] = x;
    poids[i - 1] = w;
    poids[nbi - i] = w;
  }
  if (nbi % 2 == 1)
    ksi[nbi / 2] = 0.;
}
