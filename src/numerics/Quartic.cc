#include "numerics/Quartic.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {
const double rac3 = 1.7320508075688772;  // sqrt(3)
}

Quartic::Quartic()
    : borne(0.), nb_resolvante(0), cand(), nb_cand(), err_max(), err_rac()
{
  // The smallest power of 2 whose square still differs from half of it: squaring stops
  // once the square underflows (2^-1024 on IEEE doubles).
  double m = 0.5;
  for (int i = 0; i < 100; ++i)
  {
    const double m2 = m * m;
    if (m2 / 2. >= m2)
      break;
    m = m2;
  }
  borne = 1. / std::sqrt(2. * m);
}

double Quartic::acos3(double x) const
{
  // rounding may carry the argument just outside [-1, 1], where acos has no value
  if (x > 1.) x = 1.;
  if (x < -1.) x = -1.;
  return std::cos(std::acos(x) / 3.);
}

double Quartic::curoot(double x) const
{
  if (x == 0.)
    return 0.;
  const double r = std::exp(std::log(std::fabs(x)) / 3.);
  return (x > 0.) ? r : -r;
}

int Quartic::quadratic(double b, double c, double* rts) const
{
  rts[0] = 0.;
  rts[1] = 0.;
  if (b == 0.)
  {
    if (c == 0.)
      return 2;
    if (c < 0.)
    {
      const double s = std::sqrt(-c);
      rts[0] = s;
      rts[1] = -s;
      return 2;
    }
    return 0;
  }
  if (c == 0.)
  {
    rts[0] = -b;
    return 2;
  }
  const double disc = b * b - 4. * c;
  if (disc >= 0.)
  {
    // the root of larger magnitude first, the other by the product of the roots
    const double s = std::sqrt(disc);
    rts[0] = (b > 0.) ? (-b - s) / 2. : (s - b) / 2.;
    rts[1] = (rts[0] == 0.) ? -b : c / rts[0];
    return 2;
  }
  return 0;
}

int Quartic::cubic(double p, double q, double r, double* rts) const
{
  if (r == 0.)
  {
    const int n = quadratic(p, q, rts);
    rts[n] = 0.;
    return n + 1;
  }
  if (p == 0. && q == 0.)
  {
    rts[0] = rts[1] = rts[2] = curoot(-r);
    return 3;
  }
  // degenerate branches: a coefficient so large that the others no longer count
  if (std::fabs(p) > borne)
  {
    rts[0] = -p;
    return 1;
  }
  if (std::fabs(q) > borne)
  {
    rts[0] = (q > 0.) ? -r / q : ((q < 0.) ? -std::sqrt(-q) : 0.);
    return 1;
  }
  if (std::fabs(r) > borne)
  {
    rts[0] = -curoot(r);
    return 1;
  }
  const double po3 = p / 3.;
  const double po3sq = po3 * po3;
  if (po3sq > borne)
  {
    rts[0] = -p;
    return 1;
  }
  const double v = po3 * (2. * po3sq - q) + r;
  if (std::fabs(v) > borne)
  {
    rts[0] = -p;
    return 1;
  }
  const double uo3 = q / 3. - po3sq;
  const double uo3_2 = 2. * uo3;
  if (std::fabs(uo3_2) > borne || uo3_2 * uo3_2 > borne)
  {
    if (p != 0.)
      rts[0] = -q / p;
    else
      rts[0] = (q > 0.) ? -r / q : ((q < 0.) ? -std::sqrt(-q) : 0.);
    return 1;
  }
  const double j = uo3_2 * uo3_2 * uo3 + v * v;
  if (j > 0.)
  {
    // one real root (Cardano, the cube root taken where nothing cancels)
    const double w = std::sqrt(j);
    const double mcube = (v <= 0.) ? (w - v) / 2. : (-v - w) / 2.;
    const double m = curoot(mcube);
    const double n = (m != 0.) ? -uo3 / m : 0.;
    rts[0] = m + n - po3;
    return 1;
  }
  if (uo3 < 0.)
  {
    // three real roots, trigonometric form
    double s = std::sqrt(-uo3);
    if (p > 0.)
      s = -s;
    const double scube = s * (-uo3);
    if (scube == 0.)
    {
      rts[0] = -po3;
      return 1;
    }
    const double cosk = acos3(-v / (2. * scube));
    rts[0] = 2. * s * cosk - po3;
    const double sinsq = 1. - cosk * cosk;
    if (sinsq >= 0.)
    {
      const double t = rac3 * std::sqrt(sinsq);
      rts[1] = s * (t - cosk) - po3;
      rts[2] = s * (-cosk - t) - po3;
      return 3;
    }
    return 1;
  }
  rts[0] = rts[1] = rts[2] = curoot(v) - po3;
  return 3;
}

int Quartic::quartic(double a, double b, double c, double d, double* rts)
{
  if (std::fabs(a) > borne)
    return yacfraid(a, b, c, d, rts);
  if (a == 0. && c == 0.)
  {
    // an equation in x^2
    double y[2];
    const int ny = quadratic(b, d, y);
    int n = 0;
    for (int i = 0; i < ny; ++i)
      if (y[i] >= 0.)
      {
        const double s = std::sqrt(y[i]);
        rts[n++] = s;
        rts[n++] = -s;
      }
    return n;
  }
  int code = 0;
  if (a < 0.) code += 2;
  if (b < 0.) code += 1;
  if (c < 0.) code += 8;
  if (d < 0.) code += 4;
  switch (code)
  {
    case 3:
    case 9:
      return ferrari(a, b, c, d, rts);
    case 5:
      return descartes(a, b, c, d, rts);
    case 15:
    {
      // all negative: solve for -x
      const int n = descartes(-a, b, -c, d, rts);
      for (int i = 0; i < n; ++i)
        rts[i] = -rts[i];
      return n;
    }
    default:
      return neumark(a, b, c, d, rts);
  }
}

void Quartic::Candidats_deux_facteurs(int k, double s1, double p1, double s2, double p2,
                                      double decal)
{
  double r[2];
  int n = 0;
  const int n1 = quadratic(s1, p1, r);
  for (int i = 0; i < n1; ++i)
    cand[k][n++] = r[i] + decal;
  const int n2 = quadratic(s2, p2, r);
  for (int i = 0; i < n2; ++i)
    cand[k][n++] = r[i] + decal;
  nb_cand[k] = n;
}

int Quartic::Choix(double a, double b, double c, double d, double* rts)
{
  for (int k = 0; k < nb_resolvante; ++k)
    err_max[k] = errors(a, b, c, d, cand[k], err_rac, nb_cand[k]);
  int choisi = 0;
  for (int k = 1; k < nb_resolvante; ++k)
    if (nb_cand[k] > nb_cand[choisi] ||
        (nb_cand[k] == nb_cand[choisi] && err_max[k] < err_max[choisi]))
      choisi = k;
  for (int i = 0; i < nb_cand[choisi]; ++i)
    rts[i] = cand[choisi][i];
  return nb_cand[choisi];
}

int Quartic::Avec_racine_nulle(double a, double b, double c, double* rts) const
{
  const int n = cubic(a, b, c, rts);
  rts[n] = 0.;
  return n + 1;
}

int Quartic::descartes(double a, double b, double c, double d, double* rts)
{
  // depressed quartic y^4 + p y^2 + q y + r, x = y - a/4
  const double asq = a * a;
  const double p = b - 3. / 8. * asq;
  const double q = c - a * b / 2. + asq * a / 8.;
  const double r = d - a * c / 4. + asq * b / 16. - 3. / 256. * asq * asq;
  double y[3];
  nb_resolvante = cubic(2. * p, p * p - 4. * r, -q * q, y);
  for (int k = 0; k < nb_resolvante; ++k)
  {
    nb_cand[k] = 0;
    if (y[k] <= 0.)
      continue;
    // (y^2 - g y + h1)(y^2 + g y + h2) with g^2 the resolvent root
    const double g = std::sqrt(y[k]);
    const double h1 = (y[k] + p + q / g) / 2.;
    const double h2 = (y[k] + p - q / g) / 2.;
    Candidats_deux_facteurs(k, -g, h1, g, h2, -a / 4.);
  }
  return Choix(a, b, c, d, rts);
}

int Quartic::ferrari(double a, double b, double c, double d, double* rts)
{
  // (x^2 + a x/2 - y/2)^2 = A x^2 + B x + C, a perfect square for a resolvent root y
  const double asqo4 = a * a / 4.;
  double y[3];
  nb_resolvante = cubic(b, a * c - 4. * d, c * c + (asqo4 - b) * 4. * d, y);
  for (int k = 0; k < nb_resolvante; ++k)
  {
    nb_cand[k] = 0;
    const double A = asqo4 - b - y[k];
    const double C = y[k] * y[k] / 4. - d;
    if (A < 0. && C < 0.)
      continue;
    const double B = -a * y[k] / 2. - c;
    // A x^2 + B x + C = (e x + f)^2, 2 e f = B; the larger of A and C is square-rooted
    double e, f;
    if (A >= C)
    {
      e = std::sqrt(A > 0. ? A : 0.);
      f = (e != 0.) ? B / (2. * e) : std::sqrt(C > 0. ? C : 0.);
    }
    else
    {
      f = std::sqrt(C > 0. ? C : 0.);
      if (B < 0.)
        f = -f;
      e = (f != 0.) ? B / (2. * f) : std::sqrt(A > 0. ? A : 0.);
    }
    const double yo2 = -y[k] / 2.;
    Candidats_deux_facteurs(k, a / 2. - e, yo2 - f, a / 2. + e, yo2 + f, 0.);
  }
  return Choix(a, b, c, d, rts);
}

int Quartic::neumark(double a, double b, double c, double d, double* rts)
{
  if (d == 0.)
    return Avec_racine_nulle(a, b, c, rts);
  // (x^2 + G x + H)(x^2 + g x + h): G + g = a, G g = y, H + h = b - y, H h = d
  double y[3];
  nb_resolvante = cubic(-2. * b, a * c + b * b - 4. * d, a * a * d - a * b * c + c * c, y);
  for (int k = 0; k < nb_resolvante; ++k)
  {
    nb_cand[k] = 0;
    const double A = a * a - 4. * y[k];
    const double S = b - y[k];
    const double D = S * S - 4. * d;
    if (A < 0. || D < 0.)
      continue;
    const double sA = std::sqrt(A);
    const double sD = std::sqrt(D);
    // each pair: the member of larger magnitude directly, the other by the product
    double G, g;
    if (a >= 0.)
    {
      G = (a + sA) / 2.;
      g = (G != 0.) ? y[k] / G : (a - sA) / 2.;
    }
    else
    {
      g = (a - sA) / 2.;
      G = (g != 0.) ? y[k] / g : (a + sA) / 2.;
    }
    // the x coefficient G h + g H = c fixes which of H, h goes with G
    const double sigma = (a * S - 2. * c >= 0.) ? 1. : -1.;
    const double dH = sigma * sD;
    double H, h;
    if (S * dH >= 0.)
    {
      H = (S + dH) / 2.;
      h = (H != 0.) ? d / H : (S - dH) / 2.;
    }
    else
    {
      h = (S - dH) / 2.;
      H = (h != 0.) ? d / h : (S + dH) / 2.;
    }
    Candidats_deux_facteurs(k, G, H, g, h, 0.);
  }
  return Choix(a, b, c, d, rts);
}

int Quartic::yacfraid(double a, double b, double c, double d, double* rts)
{
  if (d == 0.)
    return Avec_racine_nulle(a, b, c, rts);
  const double asq = a * a;
  const double D = asq * a - 4. * a * b + 8. * c;
  const double E = 16. * d + asq * b - 4. * b * b + 2. * a * c;
  if (D == 0.)
  {
    // biquadratic once depressed
    if (E != 0.)
    {
      const double rad = asq * asq - 8. * asq * b + 16. * b * b - 64. * d;
      if (rad < 0.)
        return 0;
      const double s = std::sqrt(rad);
      int n = 0;
      for (const double t : {3. * asq - 8. * b + 2. * s, 3. * asq - 8. * b - 2. * s})
        if (t >= 0.)
        {
          const double st = std::sqrt(t);
          rts[n++] = (-a + st) / 4.;
          rts[n++] = (-a - st) / 4.;
        }
      return n;
    }
    const double t = 3. * asq - 8. * b;
    if (t < 0.)
      return 0;
    const double st = std::sqrt(t);
    rts[0] = rts[1] = (-a + st) / 4.;
    rts[2] = rts[3] = (-a - st) / 4.;
    return 4;
  }
  double y[3];
  nb_resolvante = cubic(E / D, (8. * a * d + asq * c - 4. * b * c) / D, (asq * d - c * c) / D, y);
  for (int k = 0; k < nb_resolvante; ++k)
  {
    nb_cand[k] = 0;
    const double kk = 4. * y[k] + a;
    if (kk == 0.)
      continue;
    const double e = ((6. * asq - 16. * b) * y[k] + asq * a - 4. * c - 2. * a * b) / kk;
    const double fsq = D / kk;
    if (fsq < 0.)
      continue;
    const double f = std::sqrt(fsq);
    int n = 0;
    const double r1 = 2. * (e + f * kk);
    if (r1 >= 0.)
    {
      const double s = std::sqrt(r1);
      cand[k][n++] = (-a - f - s) / 4.;
      cand[k][n++] = (-a - f + s) / 4.;
    }
    const double r2 = 2. * (e - f * kk);
    if (r2 >= 0.)
    {
      const double s = std::sqrt(r2);
      cand[k][n++] = (f - a - s) / 4.;
      cand[k][n++] = (f - a + s) / 4.;
    }
    nb_cand[k] = n;
  }
  if (nb_resolvante == 3 && nb_cand[0] != nb_cand[1] && nb_cand[1] != nb_cand[2] &&
      nb_cand[0] != nb_cand[2])
    std::printf("yace %d %d %d %g %g %g %g\n", nb_cand[0], nb_cand[1], nb_cand[2], a, b, c, d);
  return Choix(a, b, c, d, rts);
}

int Quartic::chris(double a, double b, double c, double d, double* rts)
{
  if (d == 0.)
    return Avec_racine_nulle(a, b, c, rts);
  // depressed quartic y^4 + p y^2 + q y + r, x = y - a/4;
  // (y^2 + m)^2 = (2m - p) y^2 - q y + (m^2 - r), a perfect square for a resolvent root m
  const double asq = a * a;
  const double p = b - 3. / 8. * asq;
  const double q = c - a * b / 2. + asq * a / 8.;
  const double r = d - a * c / 4. + asq * b / 16. - 3. / 256. * asq * asq;
  double m[3];
  if (q == 0.)
  {
    // the resolvent factors: 2m - p = 0 or m^2 = r
    m[0] = p / 2.;
    nb_resolvante = 1;
    if (r >= 0.)
    {
      m[1] = std::sqrt(r);
      m[2] = -m[1];
      nb_resolvante = 3;
    }
  }
  else
    nb_resolvante = cubic(-p / 2., -r, p * r / 2. - q * q / 8., m);
  for (int k = 0; k < nb_resolvante; ++k)
  {
    nb_cand[k] = 0;
    double E2 = 2. * m[k] - p;
    double F2 = m[k] * m[k] - r;
    if (q == 0.)
    {
      // the factor that vanishes, exactly
      if (k == 0)
        E2 = 0.;
      else
        F2 = 0.;
    }
    if (E2 < 0. || F2 < 0.)
      continue;
    // (2m - p) y^2 - q y + (m^2 - r) = (e y + f)^2, 2 e f = -q
    double e, f;
    if (E2 >= F2)
    {
      e = std::sqrt(E2);
      f = (e != 0.) ? -q / (2. * e) : std::sqrt(F2);
    }
    else
    {
      f = std::sqrt(F2);
      if (q > 0.)
        f = -f;
      e = (f != 0.) ? -q / (2. * f) : std::sqrt(E2);
    }
    Candidats_deux_facteurs(k, -e, m[k] - f, e, m[k] + f, -a / 4.);
  }
  return Choix(a, b, c, d, rts);
}

double Quartic::errors(double a, double b, double c, double d, const double* rts,
                       double* rterr, int nrts) const
{
  if (nrts <= 0)
    return borne;
  double pire = 0.;
  for (int i = 0; i < nrts; ++i)
  {
    const double x = rts[i];
    const double f = (((x + a) * x + b) * x + c) * x + d;
    double err = 0.;
    if (f != 0.)
    {
      const double fd = ((4. * x + 3. * a) * x + 2. * b) * x + c;
      if (fd != 0.)
        err = f / fd;
      else
      {
        const double fdd = 2. * b + x * (6. * a + 12. * x);
        if (fdd != 0.)
          err = std::sqrt(std::fabs(f / fdd));
        else
        {
          const double fddd = 6. * a + 24. * x;
          if (fddd != 0.)
            err = curoot(std::fabs(f / fddd));
          else
            err = std::sqrt(std::sqrt(std::fabs(f) / 24.));
        }
      }
    }
    if (x != 0.)
      err /= x;
    rterr[i] = std::fabs(err);
    if (rterr[i] > pire)
      pire = rterr[i];
  }
  return pire;
}
