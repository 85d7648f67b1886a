#ifndef QUARTIC_H
#define QUARTIC_H

// Real roots of monic polynomials of degree 2, 3 and 4 in closed form:
//   quadratic  x^2 + b x + c
//   cubic      x^3 + p x^2 + q x + r
//   quartic    x^4 + a x^3 + b x^2 + c x + d
// Each solver writes the real roots into the caller's array (2, 3 or 4 doubles) from
// index 0 on and returns their count; entries beyond the count mean nothing.
// Coefficients or intermediate values beyond the bound B (about 2^511.5) send the
// cubic to its degenerate branches, so that nothing overflows.
//
// The quartic methods keep their candidates in the object: one Quartic serves one
// computation at a time.
class Quartic
{
 public:
  Quartic();

  // x^2 + b x + c: 0 or 2 roots, the one of larger magnitude first.
  int quadratic(double b, double c, double* rts) const;
  // x^3 + p x^2 + q x + r: 1 or 3 roots.
  int cubic(double p, double q, double r, double* rts) const;
  // The quartic, by the method suited to the signs of its coefficients: 0 to 4 roots.
  int quartic(double a, double b, double c, double d, double* rts);

  // The quartic by one method each (Descartes, Ferrari, Neumark, Yacoub and
  // Fraidenraich, Christianson): 0 to 4 roots.
  int descartes(double a, double b, double c, double d, double* rts);
  int ferrari(double a, double b, double c, double d, double* rts);
  int neumark(double a, double b, double c, double d, double* rts);
  int yacfraid(double a, double b, double c, double d, double* rts);
  int chris(double a, double b, double c, double d, double* rts);

  // Error estimates of the nrts candidate roots rts of the quartic, stored in rterr
  // (relative for a non-zero root); returns the largest one, or B when nrts <= 0.
  double errors(double a, double b, double c, double d, const double* rts, double* rterr,
                int nrts) const;

  // cos(acos(x) / 3), x taken in [-1, 1].
  double acos3(double x) const;
  // Real cube root with the sign of x.
  double curoot(double x) const;

  // The overflow bound B.
  double Borne() const { return borne; }

 private:
  double borne;  // B = 1 / sqrt(2 m), m the smallest power of 2 found by squaring

  // Work storage of the quartic methods: for each root of the resolvent cubic, its
  // candidate roots, their count and their largest error estimate.
  int nb_resolvante;         // number of real roots of the resolvent
  double cand[3][4];         // candidates of each resolvent root
  int nb_cand[3];            // their counts
  double err_max[3];         // their largest error estimates
  double err_rac[4];         // per-candidate estimates (scratch for errors)

  // Stores the roots of x^2 + s1 x + p1 and x^2 + s2 x + p2, each shifted by decal,
  // as the candidates of resolvent root k.
  void Candidats_deux_facteurs(int k, double s1, double p1, double s2, double p2,
                               double decal);
  // Error estimates of every resolvent root's candidates, then the choice among them;
  // copies the chosen candidates to rts and returns their count.
  int Choix(double a, double b, double c, double d, double* rts);
  // Roots of x^3 + a x^2 + b x + c followed by 0 (the quartic with d = 0).
  int Avec_racine_nulle(double a, double b, double c, double* rts) const;
};

#endif
