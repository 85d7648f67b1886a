#ifndef ALGO_ZERO_H
#define ALGO_ZERO_H

// Local solver of small nonlinear systems R(alpha, x) = 0 for the constitutive laws:
// Newton-Raphson on a Vecteur of unknowns inside a continuation on a load factor alpha
// from 0 to 1. The whole step (alpha = 1) is tried first; when an increment fails, the
// increment of alpha is halved and restarted from the last converged point.
// The object also carries the solver's tuning parameters (set by the owning law, saved
// in the restart file) and closed-form roots of second- and third-degree polynomials.

#include <cmath>
#include <iosfwd>

#include "frame/ConstMath.h"
#include "geometry/Vecteur.h"
#include "numerics/ErrNonConvergence_Newton.h"
#include "numerics/Quartic.h"

// The laws hand their tangents as Mat_abstraite; the solver needs of the matrix type
// only assignment, Affiche(), Resol_systID_2 and the class defaults tol_defaut,
// maxit_defaut and restart_defaut.
class Mat_abstraite;

// Lets the matrix argument of Newton_raphson take its type from the tangent callback
// alone (a derived matrix passed there converts to it).
template <class Mat>
struct Algo_zero_type
{
  typedef Mat type;
};

class Algo_zero
{
 public:
  // Parameters at their defaults.
  Algo_zero();
  // Copies the nine parameters; the root solver is a fresh one.
  Algo_zero(const Algo_zero& a);
  Algo_zero& operator=(const Algo_zero& a);
  ~Algo_zero() {}

  // Parameters
  void Modif_prec_res_abs(double x) { prec_res_abs = x; }
  void Modif_prec_res_rel(double x) { prec_res_rel = x; }
  // The real is truncated to an integer.
  void Modif_iter_max(double x) { iter_max = static_cast<int>(x); }
  void Modif_coef_mini_delta_x(double x) { coef_mini_delta_x = x; }
  void Modif_mini_delta_x(double x) { mini_delta_x = x; }
  void Modif_nbMaxiIncre(int n) { nbMaxiIncre = n; }
  // Local print level; 0 lets the global level apply.
  void Modif_affichage(int n) { permet_affichage = n; }
  // Restores the nine defaults.
  void Init_param_val_defaut();

  // Restart block "Algo_zero:_para:" (only for cas = 1; other cases do nothing).
  void Ecriture_base_info(std::ostream& sort, int cas) const;
  void Lecture_base_info(std::istream& ent, int cas);
  // Prints the parameters on standard output.
  void Affiche() const;

  // Solves R(1, x) = 0 from val_initiale; true when alpha = 1 was reached with a
  // converged point. T is the caller's class, Mat the matrix type of its tangents
  // (Mat_abstraite for the laws); both callbacks are called on instance:
  //   Residu(alpha, x, err): R(alpha, x), a vector of the size of x;
  //   Mat_tangente(alpha, x, residu, err): dR/dx at x; it may rewrite residu (usually
  //     R(alpha, x) again), which becomes the right-hand side of the step.
  // err: 1 normal, -1 doubtful (tolerated maxi_test_moins1 times in a row), 0 cannot be
  // computed; any other value stops the run.
  // racine receives the last iterate. der_at_racine receives a copy of each tangent and
  // is the matrix solved (it may hold its factorisation afterwards). nb_incr_total:
  // 1 + the number of halvings; nb_iter_total: iterations over all increments.
  // max_delta_x > 1e-16 bounds the Euclidean norm of one correction.
  // A residual or a correction with a component that is not finite throws
  // ErrNonConvergence_Newton (racine not written, nb_incr_total 0). An empty
  // val_initiale is solved at once.
  template <class T, class Mat>
  bool Newton_raphson(T& instance, Vecteur& (T::*Residu)(const double&, const Vecteur&, int&),
                      Mat& (T::*Mat_tangente)(const double&, const Vecteur&, Vecteur&, int&),
                      const Vecteur& val_initiale, Vecteur& racine,
                      typename Algo_zero_type<Mat>::type& der_at_racine, int& nb_incr_total,
                      int& nb_iter_total, double max_delta_x) const;

  // Real roots of a x^2 + b x + c = 0. cas: -3 linear (one root, in both), -2 constant
  // and non-zero (roots untouched), -1 all coefficients negligible (untouched), 0 no real
  // root (untouched), 1 two distinct roots (racine1 < racine2 for a > 0), 2 double root.
  void SecondDegre(double a, double b, double c, double& racine1, double& racine2,
                   int& cas) const;
  // Real roots of a x^3 + b x^2 + c x + d = 0. For a negligible a, those of the
  // quadratic and its codes; otherwise cas 3 (one real root, in racine1) or 5 (three
  // roots, in the cubic solver's order).
  void TroisiemeDegre(double a, double b, double c, double d, double& racine1,
                      double& racine2, double& racine3, int& cas);

 private:
  double prec_res_abs;       // absolute part of the residual tolerance
  double prec_res_rel;       // relative part, times the residual norm itself
  int iter_max;              // iterations allowed since the last failed increment
  double coef_mini_delta_x;  // correction below this fraction of |x|: stagnation
  double mini_delta_x;       // correction below this: stagnation
  double maxi_delta_x;       // correction above this: divergence
  int nbMaxiIncre;           // largest increment counter before giving up
  int maxi_test_moins1;      // consecutive doubtful returns tolerated
  int permet_affichage;      // local print level, 0: the global one
  Quartic alg_quartic;       // cubic solver of TroisiemeDegre

  // Print gate: the local level when set, else the global one, above k.
  bool Niveau_sup(int k) const;
  // Messages of the solver (kept out of the template).
  void Message_residu_infini(int iter, const Vecteur& residu) const;
  void Message_convergence(int iter, int incre, double alpha, double delta_alpha,
                           const Vecteur& residu) const;
  void Message_tangente(int iter, const Vecteur& residu) const;
  void Message_delta_x_infini(const Vecteur& delta_x) const;
  void Message_limitation(double facteur) const;
  void Message_increment(const Vecteur& delta_x, const Vecteur& x) const;
  [[noreturn]] void Arret_code_derivee(int err, int somme) const;
  void Message_residu_initial() const;
  [[noreturn]] void Arret_code_residu(int err) const;
  void Message_incre_maxi() const;
  void Message_non_convergence(double alpha, double delta_alpha, int incre, int iter,
                               double norme, int phase, double max_delta) const;
};

template <class T, class Mat>
bool Algo_zero::Newton_raphson(T& instance,
                               Vecteur& (T::*Residu)(const double&, const Vecteur&, int&),
                               Mat& (T::*Mat_tangente)(const double&, const Vecteur&, Vecteur&, int&),
                               const Vecteur& val_initiale, Vecteur& racine,
                               typename Algo_zero_type<Mat>::type& der_at_racine,
                               int& nb_incr_total, int& nb_iter_total, double max_delta_x) const
{
  nb_incr_total = 0;
  nb_iter_total = 0;
  const int n = val_initiale.Taille();
  // the five work vectors: views on a block of the stack for a small system (nothing is
  // allocated), owning vectors above
  constexpr int n_pile = 9;
  double pile[5 * n_pile];
  const bool sur_pile = (n <= n_pile);
  auto travail = [&](int k) { return sur_pile ? Vecteur(n, pile + k * n_pile, false) : Vecteur(n); };
  Vecteur x = travail(0);
  x = val_initiale;
  Vecteur x_conv = travail(1);
  x_conv = val_initiale;
  Vecteur delta_X_incre = travail(2);
  delta_X_incre.Zero();
  Vecteur residu = travail(3);
  residu.Zero();
  Vecteur delta_x = travail(4);
  delta_x.Zero();
  double alpha = 1., delta_alpha = 1.;
  double alpha_conv = 0., delta_alpha_conv = 1.;
  int phase_convergence = 0;
  int iter = 0, incre = 1;
  int glob_err_res = 0, glob_err_der = 0;
  double norme = ConstMath::tresgrand;

  // the current point is converged: it becomes the last converged one
  auto converge = [&]() {
    phase_convergence = 1;
    delta_X_incre = x;
    delta_X_incre -= x_conv;
    x_conv = x;
    alpha_conv = alpha;
    delta_alpha_conv = delta_alpha;
  };

  do
  {
    int err = 0;
    residu = (instance.*Residu)(alpha, x, err);
    if (err == 1 || err == -1)
    {
      // largest absolute component; any component that is not finite fails the solve
      bool fini = true;
      norme = 0.;
      {
        const double* pr = residu.Pointeur_vect();
        for (int i = 0; i < residu.Taille(); ++i)
        {
          const double a = std::fabs(pr[i]);
          if (!std::isfinite(a))
            fini = false;
          else if (a > norme)
            norme = a;
        }
      }
      if (!fini)
      {
        if (Niveau_sup(1))
          Message_residu_infini(iter, residu);
        throw ErrNonConvergence_Newton();
      }
      glob_err_res = (err == -1) ? glob_err_res + 1 : 0;
      double tol = prec_res_abs + prec_res_rel * norme;
      if (norme <= tol)
      {
        converge();
        if (Niveau_sup(5))
          Message_convergence(iter, incre, alpha, delta_alpha, residu);
      }
      else
      {
        err = 0;
        der_at_racine = (instance.*Mat_tangente)(alpha, x, residu, err);
        glob_err_der = (err == -1) ? glob_err_der + 1 : 0;
        if (Niveau_sup(7))
        {
          Message_tangente(iter, residu);
          der_at_racine.Affiche();
        }
        if (err == 1 || (err == -1 && glob_err_res + glob_err_der < maxi_test_moins1))
        {
          der_at_racine.Resol_systID_2(residu, delta_x, Mat::tol_defaut, Mat::maxit_defaut,
                                       Mat::restart_defaut);
          delta_x *= -1.;
          bool dx_fini = true;
          {
            const double* pdx = delta_x.Pointeur_vect();
            for (int i = 0; i < delta_x.Taille(); ++i)
              if (!std::isfinite(pdx[i]))
                dx_fini = false;
          }
          if (!dx_fini)
          {
            Message_delta_x_infini(delta_x);
            throw ErrNonConvergence_Newton();
          }
          if (max_delta_x > ConstMath::trespetit)
          {
            const double nd = delta_x.Norme();
            if (nd > max_delta_x)
            {
              const double facteur = max_delta_x / nd;
              delta_x *= facteur;
              if (permet_affichage > 2 || (permet_affichage == 0 && Niveau_sup(4)))
                Message_limitation(facteur);
            }
          }
          x += delta_x;
          if (Niveau_sup(7))
            Message_increment(delta_x, x);
          ++iter;
          // the residual as the tangent left it, at the point before the update
          norme = residu.Max_val_abs();
          tol = prec_res_abs + prec_res_rel * norme;
          if (norme < tol)
            converge();
          else
          {
            const double max_dx = delta_x.Max_val_abs();
            // largest |x| before and after the update
            double max_x = 0.;
            const double* px = x.Pointeur_vect();
            const double* pdx = delta_x.Pointeur_vect();
            for (int i = 0; i < n; ++i)
            {
              const double avant = std::fabs(px[i] - pdx[i]);
              const double apres = std::fabs(px[i]);
              if (avant > max_x) max_x = avant;
              if (apres > max_x) max_x = apres;
            }
            if (iter > iter_max)
              phase_convergence = -1;
            else if (max_dx < mini_delta_x)
              phase_convergence = -2;
            else if (max_dx < coef_mini_delta_x * max_x)
              phase_convergence = -4;
            else if (max_dx > maxi_delta_x)
              phase_convergence = -3;
            else
              phase_convergence = 0;
          }
        }
        else if (err == 0)
          phase_convergence = -4;
        else if (glob_err_res + glob_err_der + 1 > maxi_test_moins1)
          phase_convergence = -4;
        else
          Arret_code_derivee(err, glob_err_res + glob_err_der + 1);
      }
    }
    else if (err == 0)
    {
      phase_convergence = -4;
      if (x == val_initiale)
      {
        // nothing has moved yet: no smaller increment can help
        Message_residu_initial();
        break;
      }
    }
    else
      Arret_code_residu(err);

    if (phase_convergence < 0)
    {
      if (incre > nbMaxiIncre)
      {
        if (Niveau_sup(6))
          Message_incre_maxi();
        break;
      }
      if (Niveau_sup(5))
        Message_non_convergence(alpha, delta_alpha, incre, iter, norme, phase_convergence,
                                delta_x.Max_val_abs());
      delta_alpha *= 0.5;
      nb_iter_total += iter;
      iter = 0;
      alpha = alpha_conv + delta_alpha;
      x = x_conv;
      ++incre;
    }
    else if (phase_convergence == 1)
    {
      if (alpha >= 1.)
        phase_convergence = 2;
      else
      {
        alpha += delta_alpha;
        if (alpha > 1.)
          alpha = 1.;
        // predictor: the last converged change, scaled to the new increment
        const double ratio = delta_alpha / delta_alpha_conv;
        double* px = x.Pointeur_vect();
        const double* pd = delta_X_incre.Pointeur_vect();
        for (int i = 0; i < n; ++i)
          px[i] += pd[i] * ratio;
      }
    }
  } while (phase_convergence <= 1);

  racine = x;
  nb_incr_total = incre;
  nb_iter_total += iter;
  return phase_convergence == 2;
}

#endif
