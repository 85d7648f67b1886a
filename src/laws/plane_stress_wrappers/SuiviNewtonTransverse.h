#ifndef SUIVINEWTONTRANSVERSE_H
#define SUIVINEWTONTRANSVERSE_H

// What a wrapper's local Newton on its transverse ratios keeps along one solve: the
// transverse stresses at the start, and the last point for a secant correction.
//
// The solver splits a solve it cannot finish into sub-increments of a factor alpha from 0
// to 1, each started from the last converged one; the residual is therefore
// sigma(x) - (1 - alpha) sigma(x_start), whose root goes from the start (alpha = 0) to the
// wanted one (alpha = 1). At alpha = 1 it is the stresses themselves: a solve that
// converges at its first attempt is not changed by it.
//
// The tangent the wrapper builds from the inner law's d sigma / d eps is the derivative of
// the transverse stresses only where that law's strain, rate and metric vary together as
// the wrapper varies them (a law of the strain under Almansi); a rate law (MAXWELL3D) under
// a logarithmic measure, or a law whose tangent is not that of its own step (a hysteresis
// law across a reversal), gives another slope and the Newton turns linear or wanders.
// Along the last step dx the stresses changed by dr: when the tangent A at the new point
// misses dr by more than 0.1 % of it, A becomes A + (dr - A dx) dx^T / (dx . dx), which
// holds dr = A dx along the step and keeps A across it (Broyden's update; for one unknown
// the secant slope). A tangent that is the derivative misses it by the step's curvature
// alone, which vanishes at the root: its quadratic end is kept.
// Nothing is allocated: at most 3 unknowns.

#include <cmath>

#include "Resolin/Mat_abstraite.h"
#include "geometry/Vecteur.h"

class SuiviNewtonTransverse
{
 public:
  static constexpr int n_maxi = 3;

  // Forgets the start and the last point: called at the start and the end of each solve
  // (a tangent asked outside a solve is the wrapper's own).
  void Debut()
  {
    valide = false;
    depart_connu = false;
  }

  // The residual at alpha from the stresses sig at a trial: the first call of a solve is
  // at its start (alpha = 1), whose stresses are kept.
  void Residu(double alpha, const Vecteur& sig, Vecteur& r)
  {
    const int n = sig.Taille();
    if (!depart_connu && n <= n_maxi)
    {
      for (int i = 0; i < n; ++i) sig_depart[i] = (alpha == 1.) ? sig(i + 1) : 0.;
      depart_connu = true;
    }
    for (int i = 0; i < n; ++i) r(i + 1) = sig(i + 1) - (n <= n_maxi ? (1. - alpha) * sig_depart[i] : 0.);
  }

  // x, sig: the point where the tangent A is asked and its stresses (not shifted by alpha).
  // Corrects A from the step between the last point and this one, then keeps this point.
  // True when A was changed.
  bool Corrige(Mat_abstraite& A, const Vecteur& x, const Vecteur& sig)
  {
    const int n = x.Taille();
    if (n > n_maxi) return false;
    double a[n_maxi][n_maxi];
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) a[i][j] = A(i + 1, j + 1);
    bool change = false;
    if (valide && n == n_prec)
    {
      double dx[n_maxi], dr[n_maxi], e[n_maxi];
      double dx2 = 0., dr2 = 0., e2 = 0.;
      for (int i = 0; i < n; ++i)
      {
        dx[i] = x(i + 1) - x_prec[i];
        dr[i] = sig(i + 1) - sig_prec[i];
        dx2 += dx[i] * dx[i];
        dr2 += dr[i] * dr[i];
      }
      if (dx2 > 0. && std::isfinite(dx2) && std::isfinite(dr2))
      {
        for (int i = 0; i < n; ++i)
        {
          double q = 0.;
          for (int j = 0; j < n; ++j) q += a[i][j] * dx[j];
          e[i] = dr[i] - q;
          e2 += e[i] * e[i];
        }
        // a correction that turns a diagonal term's sign (a residual with a kink) is not taken
        bool signe = true;
        for (int i = 0; i < n; ++i)
          if (a[i][i] * (a[i][i] + e[i] * dx[i] / dx2) <= 0.) signe = false;
        if (signe && e2 > tolerance_prediction * tolerance_prediction * dr2)
        {
          for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) A(i + 1, j + 1) += e[i] * dx[j] / dx2;
          change = true;
        }
      }
    }
    for (int i = 0; i < n; ++i)
    {
      x_prec[i] = x(i + 1);
      sig_prec[i] = sig(i + 1);
    }
    n_prec = n;
    valide = true;
    return change;
  }

 private:
  static constexpr double tolerance_prediction = 1e-3;
  double sig_depart[n_maxi] = {0., 0., 0.};
  bool depart_connu = false;
  double x_prec[n_maxi] = {0., 0., 0.};
  double sig_prec[n_maxi] = {0., 0., 0.};
  int n_prec = 0;
  bool valide = false;
};

#endif
