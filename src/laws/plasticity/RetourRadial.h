#ifndef RETOURRADIAL_H
#define RETOURRADIAL_H

// Radial return of von Mises plasticity with isotropic hardening sigma_y = f(epsilon_bar),
// on mixed components (covariant first index) of a 3x3 elastic trial strain: the trial
// state, the scalar Newton iteration on the plastic multiplier lambda (Prandtl-Reuss flow
// rule, delta eps_p = lambda s), and the tangent d sigma_i^j / d eps_e_k^l consistent
// with the return. Plain arrays, row-major (index 3(i-1)+(j-1)); nothing is allocated.

class Courbe1D;

class RetourRadial
{
 public:
  // The elastic constants of E and nu.
  struct Constantes
  {
    double lambda_L, deux_G, K;
  };
  static Constantes Elastiques(double E, double nu);

  // The result of one return.
  struct Etat
  {
    double sig[9];      // stress, mixed
    double dep[9];      // plastic strain increment, mixed (0 on the elastic branch)
    double lambda;      // plastic multiplier
    double epsb;        // cumulated equivalent plastic strain at t+dt
    double mises_essai; // von Mises stress of the trial state
    bool plastique;     // the plastic branch was taken
    bool converge;      // the iteration met the tolerance (always true when elastic)
    int passes;         // Newton passes run (0 when elastic)
  };

  // ee: elastic trial strain (mixed). The branch is elastic when the trial von Mises stress
  // is at most f(epsb_t) or within tol of it (residual below tol), or when elastique_force. tol: tolerance on the residual
  // J2(s) - sigma_y^2 / 3; nb_maxi: largest number of passes (the first, at lambda = 0, is
  // never accepted). C (81 entries, or null): d sig_i^j / d ee_k^l at index
  // 9 (3(i-1)+(j-1)) + 3(k-1)+(l-1).
  static void Calcul(const double ee[9], const Constantes& c, Courbe1D& f, double epsb_t, double tol, int nb_maxi,
                     bool elastique_force, Etat& etat, double* C);

  // A:B = A_i^j B_j^i of two mixed tensors.
  static double Contracte(const double a[9], const double b[9]);
};

#endif
