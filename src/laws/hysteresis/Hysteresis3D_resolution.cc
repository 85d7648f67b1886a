/*
 * Solves the constitutive equation over one step for the stress at its end, starting from
 * sigma_i_barre_BH. CalculContrainte_tdt picks a Newton solve on the stress increment, a
 * Runge-Kutta integration of the stress over a time from 0 to 1, or the second with fallbacks. The
 * solvers call back Residu_constitutif and Mat_tangente_constitutif, or Sigma_point and
 * Verif_integrite_Sigma, which share work members such as wprime, xnp and Qzero. These members
 * describe the last point evaluated, so the end state is evaluated again where needed before the
 * final phi is computed.
 */
#include <cmath>
#include <iostream>
#include <limits>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "laws/hysteresis/Hysteresis3D.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre4/TenseurQ.h"

namespace {

// Infinite and NaN components make the result false and are left out of maxi: (3, -7, inf) gives
// false with maxi = 7. An empty vector gives true and 0.
bool Fini_h3d(const Vecteur& v, double& maxi)
{
  maxi = 0.;
  bool fini = true;
  for (int i = 1; i <= v.Taille(); ++i)
  {
    const double a = std::fabs(v(i));
    if (!std::isfinite(a))
      fini = false;
    else if (a > maxi)
      maxi = a;
  }
  return fini;
}

}  // namespace

double Hysteresis3D::Beta_hyst(double Q) const
{
  double p_w = 0., p_Q = 0.;
  return Beta_hyst(Q, p_w, p_Q);
}

// Computes -2 xmu Q^(xnp - 2) / (Qzero wprime)^xnp. With xmu = 100, Qzero * wprime = 10, xnp = 1
// and Q = 5, p_w = 10, p_Q = 0.2 and b = -4. At Q = Qzero * wprime, b * Q^2 = -2 xmu, which
// cancels the elastic rate along D_R when wprime is constant: this is the saturation.
double Hysteresis3D::Beta_hyst(double Q, double& p_w, double& p_Q) const
{
  // A zero Q would make Q^(xnp - 2) infinite for xnp below 2. The two powers are not set on this
  // path, so the caller must not use them.
  if (Q < ConstMath::petit)
    return 0.;
  // the powers are kept with their arguments: the base of p_w rarely changes in a solve
  const double base = Qzero * wprime;
  // The comparison is exact, as only identical arguments may reuse a power.
  if (base != memo_base_w || xnp != memo_xnp_w)
  {
    memo_base_w = base;
    memo_xnp_w = xnp;
    memo_p_w = std::pow(base, xnp);
  }
  if (xnp == 2.)
    p_Q = 1.;
  else
  {
    if (Q != memo_Q || xnp != memo_xnp_Q)
    {
      memo_Q = Q;
      memo_xnp_Q = xnp;
      memo_p_Q = std::pow(Q, xnp - 2.);
    }
    p_Q = memo_p_Q;
  }
  p_w = memo_p_w;
  double b = -2. * xmu / p_w;
  if (xnp != 2.)
    b *= p_Q;
  return b;
}

void Hysteresis3D::Echec(const char* message)
{
  if (Permet_affichage() >= 1)
  {
    std::cout << message;
    Signature_pti_encours(std::cout);
  }
  throw ErrNonConvergence_loiDeComportement();
}

// ------------------------------------------------------------------ callbacks

Vecteur& Hysteresis3D::Residu_constitutif(const double& alpha, const Vecteur& x, int& err)
{
  // The unknown x is the stress increment since the start of the step, and alpha the fraction of
  // the strain increment applied. The residual is x - 2 xmu D - phi beta D_R, zero at the
  // solution.
  const double* px = x.Pointeur_vect();
  // alpha and x are recorded so that the tangent and Resolution_Newton can tell whether the
  // members already describe their point.
  alpha_residu = alpha;
  for (int k = 0; k < 9; ++k)
  {
    x_residu[k] = px[k];
    delta_sigma_barre_tdt_BH.t[k] = px[k];
    delta_sigma_barre_BH_Ratdt.t[k] = sigma_i_barre_BH.t[k] + px[k] - sigma_barre_BH_R.t[k];
    // This member holds the strain D here but a stress increment in Sigma_point, so neither may
    // rely on what the other left.
    delta_sigma_barre_tau.t[k] = alpha * delta_eps_barre_BH.t[k];  // D
  }
  const Tenseur3BH& D_R = delta_sigma_barre_BH_Ratdt;
  const Tenseur3BH& D = delta_sigma_barre_tau;
  const double Q = Norme(D_R);
  QdeltaSigmaRatdt = Q;
  // Here 1 means a normal evaluation and -1 a phi forced to zero, whereas 1 from Sigma_point means
  // a refusal.
  err = 1;
  if (avecVarWprimeS_)
    Cal_wprime_et_der(Q, D_R, Q_OiaR, delta_sigma_barre_BH_OiaR, static_cast<double>(wBase), delta_sigma_barre_tdt_BH,
                      wprime, d_wprime, wprime_point, d_wprime_point, trajet_neutre);
  else
    Cal_wprime(Q, D_R, Q_OiaR, delta_sigma_barre_BH_OiaR, static_cast<double>(wBase), delta_sigma_barre_tdt_BH, wprime,
               wprime_point, trajet_neutre);
  // The phase refresh comes before phi because it may change xmu, which phi divides by.
  Rafraichit_phase_sigma(D_R);
  double phi = Contracte(D_R, D);
  // phi is D_R : D less the part due to the change of wprime; a neutral path drops that part.
  if (!trajet_neutre)
    phi -= wprime_point * Q * Q / (2. * xmu * wprime);
  if (phi < 0.)
  {
    const int niveau = Permet_affichage();
    if (niveau > 8)
      std::cout << "\n  phidt= " << phi << "\n Hysteresis3D::Residu_constitutif(...";
    // Only a small negative phi is taken as neutral loading. A larger one stays negative and goes
    // on into the general form: with a limit of 1e-3, -1e-4 becomes 0 while -1e-2 is kept.
    if (std::fabs(phi) < force_phi_zero_si_negatif_)
    {
      if (niveau > 5)
      {
        std::cout << "\n attention on utilise une valeur de phi negative dans pour le calcul de l'equation constitutive "
                  << " phidt= " << phi;
        Signature_pti_encours(std::cout);
        std::cout << "\n Hysteresis3D::Residu_constitutif(...";
      }
      phi = 0.;
      trajet_neutre = true;
      err = -1;
    }
  }
  double* r = residu.Pointeur_vect();
  if (trajet_neutre)
  {
    for (int k = 0; k < 9; ++k) r[k] = px[k] - 2. * xmu * D.t[k];
    Rafraichit_def_equi(Q, 0.);
    beta_hyst = 0.;
  }
  else
  {
    // The strain functions need phi and may change Qzero and xnp, so they run before Beta_hyst
    // reads both. The powers are kept for the tangent.
    Rafraichit_def_equi(Q, phi);
    beta_hyst = Beta_hyst(Q, puissance_w_residu, puissance_Q_residu);
    for (int k = 0; k < 9; ++k) r[k] = px[k] - 2. * xmu * D.t[k] - phi * beta_hyst * D_R.t[k];
  }
  phi_residu = phi;
  err_residu = err;
  return residu;
}

Mat_abstraite& Hysteresis3D::Mat_tangente_constitutif(const double& alpha, const Vecteur& x, Vecteur& res, int& err)
{
  // Cal_wprime supplies no derivatives, so wprime is treated as constant and the terms below that
  // use them vanish.
  if (!avecVarWprimeS_)
  {
    d_wprime.Inita(0.);
    d_wprime_point.Inita(0.);
  }
  // the solver has just evaluated the residual at this very point: it is reused, unless a
  // second evaluation would print its notices again
  bool meme_point = alpha == alpha_residu && Permet_affichage() <= 5;
  const double* px = x.Pointeur_vect();
  // One differing component forces a new evaluation, because D_R, D, Q, phi_residu and the powers
  // used below must all belong to this x.
  for (int k = 0; k < 9 && meme_point; ++k) meme_point = (px[k] == x_residu[k]);
  if (meme_point)
  {
    res = residu;
    err = err_residu;
  }
  else
    res = Residu_constitutif(alpha, x, err);
  const Tenseur3BH& D_R = delta_sigma_barre_BH_Ratdt;
  const Tenseur3BH& D = delta_sigma_barre_tau;
  const double Q = QdeltaSigmaRatdt;
  double* K = K_derniere;
  for (int k = 0; k < 81; ++k) K[k] = 0.;
  // position m stands for (i_m, j_m) = (m / 3, m % 3); the identity is delta(i_m,i_n) delta(j_n,j_m)
  if (trajet_neutre)
  {
    for (int m = 0; m < 9; ++m) K[9 * m + m] = 1.;
  }
  else
  {
    const double phi = phi_residu;
    const double inv = (Q < ConstMath::petit) ? ConstMath::grand : 1. / Q;
    // the powers of the residual just evaluated (t only serves for Q >= petit)
    const double t = (Q < ConstMath::petit) ? 0. : 2. * xmu * puissance_Q_residu / puissance_w_residu;
    double dbeta[9], dphi[9];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
      {
        const int ij = 3 * i + j, ji = 3 * j + i;
        // N is the derivative of Q with respect to D_R. The indices are swapped because, in mixed
        // components, the contraction pairs (i, j) with (j, i).
        const double N = inv * D_R.t[ji];
        // t is -beta, so the first term is dbeta/dQ = (2 - xnp) t / Q times N. With t = 4, xnp = 1
        // and Q = 5 the slope is 0.8, that of -20 / Q at 5.
        dbeta[ij] = (Q >= ConstMath::petit && xnp != 2.)
                        ? (2. - xnp) * t * inv * N + (xnp * t / wprime) * d_wprime.t[ij]
                        : 0.;
        // In this derivative of phi, the middle term comes from Q^2 and the last from the quotient
        // wprime_point / wprime.
        dphi[ij] = D.t[ji] - (Q * wprime_point / (xmu * wprime)) * N -
                   (Q * Q / (2. * xmu)) * (d_wprime_point.t[ij] / wprime - (wprime_point / (wprime * wprime)) * d_wprime.t[ij]);
      }
    // Product rule on x - phi beta D_R, with xmu, Qzero and xnp held fixed. D_R moves one for one
    // with x, hence the 1 - phi beta on the diagonal.
    for (int m = 0; m < 9; ++m)
      for (int n = 0; n < 9; ++n)
        K[9 * m + n] = (m == n ? 1. - phi * beta_hyst : 0.) - D_R.t[m] * (beta_hyst * dphi[n] + phi * dbeta[n]);
  }
  // the solver's own matrix, column by column: its assignment to itself is then skipped
  double* a = mat_tangente.Valeurs_colonnes();
  // The solver's matrix is stored by columns, K_derniere by rows: the term of row 2, column 5
  // (from 0) is K[23] and goes to a[47].
  for (int m = 0; m < 9; ++m)
    for (int n = 0; n < 9; ++n) a[m + 9 * n] = K[9 * m + n];
  tangente_calculee = true;
  return mat_tangente;
}

Vecteur& Hysteresis3D::Sigma_point(const double&, const Vecteur& y, Vecteur& dy, int& err)
{
  // y is the whole stress, not its increment. The time argument is not used: the strain increment
  // is spread evenly over 0 to 1, so delta_eps_barre_BH is itself the strain rate.
  const double* py = y.Pointeur_vect();
  for (int k = 0; k < 9; ++k)
  {
    sigma_tau_barre.t[k] = py[k];
    delta_sigma_barre_BH_Rtau.t[k] = py[k] - sigma_barre_BH_R.t[k];
    delta_sigma_barre_tau.t[k] = py[k] - sigma_i_barre_BH.t[k];
  }
  const Tenseur3BH& D_R = delta_sigma_barre_BH_Rtau;
  const double Q = Norme(D_R);
  const int niveau = Permet_affichage();
  // Beyond the saturation the point is refused with err = 1, and dy is returned as it came in,
  // without a rate for this point.
  if (Q > Limite_saturation())
  {
    err = 1;
    if (niveau > 5)
      std::cout << "\n QdeltaSigma =" << Q << " au lieu de " << Limite_saturation() << " Hysteresis3D::Sigma_point ";
    return dy;
  }
  err = 0;
  Cal_wprime(Q, D_R, Q_OiaR, delta_sigma_barre_BH_OiaR, static_cast<double>(wBase), delta_sigma_barre_tau, wprime,
             wprime_point, trajet_neutre);
  Rafraichit_phase_sigma(D_R);
  double phi = Contracte(D_R, delta_eps_barre_BH);
  if (!trajet_neutre)
    phi -= wprime_point * Q * Q / (2. * xmu * wprime);
  if (phi < 0.)
  {
    if (niveau > 8)
      std::cout << "\n  phidt= " << phi << "\n Hysteresis3D::Sigma_point(...";
    if (std::fabs(phi) < force_phi_zero_si_negatif_)
    {
      if (niveau > 5)
      {
        std::cout << "\n attention on utilise une valeur de phi negative dans pour le calcul de l'equation constitutive "
                  << " phitau= " << phi;
        Signature_pti_encours(std::cout);
      }
      phi = 0.;
      trajet_neutre = true;
    }
  }
  double* pdy = dy.Pointeur_vect();
  double e2 = 0.;
  for (int k = 0; k < 9; ++k)
  {
    pdy[k] = 2. * xmu * delta_eps_barre_BH.t[k];
    e2 += pdy[k] * pdy[k];
  }
  if (trajet_neutre)
    Rafraichit_def_equi(Q, 0.);
  else
  {
    Rafraichit_def_equi(Q, phi);
    const double b = Beta_hyst(Q);
    for (int k = 0; k < 9; ++k) pdy[k] += phi * b * D_R.t[k];
  }
  if (type_de_resolution_ == 6)
  {
    const double e = std::sqrt(e2);
    // The whole rate is scaled down when Q exceeds 100 times the elastic norm e: with e = 2 and Q
    // = 1000, f = 0.2. A near-zero e is left out, as f would then wipe out the rate.
    if (e > ConstMath::petit && Q > 100. * e)
    {
      const double f = 100. * e / Q;
      for (int k = 0; k < 9; ++k) pdy[k] *= f;
      if (niveau > 3)
      {
        std::cout << "\n limitation de sigma_point ";
        Signature_pti_encours(std::cout);
      }
    }
  }
  return dy;
}

void Hysteresis3D::Verif_integrite_Sigma(const double&, const Vecteur& y, int& err)
{
  // Applies the limit of Sigma_point to a stress offered by the integrator, without computing a
  // rate.
  const double* py = y.Pointeur_vect();
  for (int k = 0; k < 9; ++k)
  {
    sigma_tau_barre.t[k] = py[k];
    delta_sigma_barre_BH_Rtau.t[k] = py[k] - sigma_barre_BH_R.t[k];
    delta_sigma_barre_tau.t[k] = py[k] - sigma_i_barre_BH.t[k];
  }
  const double Q = Norme(delta_sigma_barre_BH_Rtau);
  err = 0;
  if (Q > Limite_saturation())
  {
    err = 1;
    if (Permet_affichage() > 5)
      std::cout << "\n QdeltaSigma =" << Q << " au lieu de " << Limite_saturation()
                << " Hysteresis3D::Verif_integrite_Sigma ";
  }
}

// ------------------------------------------------------------------ solves

bool Hysteresis3D::Resolution_Newton(Tableau<double>& indicateurs)
{
  // the absolute tolerance at the saturation of the point (Qzero may follow the temperature)
  alg_zero.Modif_prec_res_abs(Seuil(seuil_residu, tolerance_residu_));
  // Correction_au_depart relies on this zero start: it recognises a start accepted as is by an
  // x_solution that is still zero.
  x_depart.Zero();
  x_solution.Zero();
  mat_tangente.Initialise(0.);
  int nb_incr = 0, nb_iter = 0;
  bool conver =
      alg_zero.Newton_raphson(*this, &Hysteresis3D::Residu_constitutif, &Hysteresis3D::Mat_tangente_constitutif,
                              x_depart, x_solution, mat_tangente, nb_incr, nb_iter,
                              maxi_delta_var_sig_sur_iter_pour_Newton_);
  if (sortie_post_)
  {
    indicateurs(1) += nb_incr;
    indicateurs(2) += nb_iter;
  }
  if (!conver)
  {
    // A step many times the saturation strain Q0 / 2 mu (a reversal crossed in one step) can
    // need more than the budget: one more solve of the same equation, from the start again,
    // with a budget four times larger. What converged within the budget is left as it was.
    alg_zero.Modif_iter_max(static_cast<double>(facteur_relance_newton * nb_iteration_maxi_));
    alg_zero.Modif_nbMaxiIncre(facteur_relance_newton * nb_dichotomie_maxi_);
    x_depart.Zero();
    x_solution.Zero();
    mat_tangente.Initialise(0.);
    nb_incr = nb_iter = 0;
    conver = alg_zero.Newton_raphson(*this, &Hysteresis3D::Residu_constitutif, &Hysteresis3D::Mat_tangente_constitutif,
                                     x_depart, x_solution, mat_tangente, nb_incr, nb_iter,
                                     maxi_delta_var_sig_sur_iter_pour_Newton_);
    // The ordinary budget goes back in, or later solves would keep the enlarged one.
    alg_zero.Modif_iter_max(static_cast<double>(nb_iteration_maxi_));
    alg_zero.Modif_nbMaxiIncre(nb_dichotomie_maxi_);
    if (sortie_post_)
    {
      indicateurs(1) += nb_incr;
      indicateurs(2) += nb_iter;
    }
  }
  if (conver)
    Correction_au_depart();
  double maxi = 0.;
  abs_racine_max = 0.;
  // Convergence is not enough: a NaN or infinite component also counts as failure, which lets the
  // caller turn to its fallback.
  if (!conver || !Fini_h3d(x_solution, maxi))
  {
    abs_racine_max = maxi;
    return false;
  }
  abs_racine_max = maxi;
  // the end state from the residual at the solution itself (the solver may have stopped on
  // the residual before its last correction)
  bool deja = (alpha_residu == 1.);
  // alpha must be 1 and all nine components equal, otherwise wprime, phi and D_R belong to another
  // point.
  for (int k = 0; k < 9 && deja; ++k) deja = (x_residu[k] == x_solution(k + 1));
  if (!deja)
  {
    int err = 0;
    Residu_constitutif(1., x_solution, err);
  }
  for (int k = 0; k < 9; ++k)
  {
    delta_sigma_barre_tdt_BH.t[k] = x_solution(k + 1);
    sigma_t_barre_tdt.t[k] = sigma_i_barre_BH.t[k] + x_solution(k + 1);
  }
  Diff(delta_sigma_barre_BH_Ratdt, sigma_t_barre_tdt, sigma_barre_BH_R);
  // Tells CalculContrainte_tdt not to recompute wprime, which the residual at the solution has
  // already set.
  solution_par_linearisation = true;
  return true;
}

void Hysteresis3D::Correction_au_depart()
{
  // A start point accepted on its residual alone leaves the stress where it was while the
  // strain moves: near the saturation every step would stop one tolerance short of it. It
  // takes one correction, kept when it lowers the residual.
  for (int k = 0; k < 9; ++k)
    if (x_solution(k + 1) != 0.)
      return;
  int err = 0;
  double avant = 0.;
  // err = -1 means a path forced neutral, and avant = 0 an exact solution; the zero increment is
  // then kept.
  if (!Fini_h3d(Residu_constitutif(1., x_solution, err), avant) || err != 1 || avant == 0.)
    return;
  Mat_tangente_constitutif(1., x_solution, residu, err);
  if (err != 1)
    return;
  // Solves K d = r at zero, so the Newton correction is x = -d. x_depart only lends its storage
  // and is cleared after use.
  mat_tangente.Resol_systID_2(residu, x_depart);
  for (int k = 1; k <= 9; ++k) x_solution(k) = -x_depart(k);
  x_depart.Zero();
  double apres = 0.;
  // The largest component has to fall strictly. Otherwise x goes back to zero, and residual and
  // tangent are evaluated again there so that the shared members match it.
  if (!Fini_h3d(Residu_constitutif(1., x_solution, err), apres) || err != 1 || apres >= avant)
  {
    x_solution.Zero();
    Residu_constitutif(1., x_solution, err);
    Mat_tangente_constitutif(1., x_solution, residu, err);
  }
}

// Sets y_depart and dy_depart, from which the integrations start. A start stress already beyond
// the saturation cannot be integrated, so the method throws and never returns false; valeur serves
// only for the message.
bool Hysteresis3D::Derivee_initiale(const char* premiere_ligne, double valeur)
{
  for (int k = 0; k < 9; ++k) y_depart(k + 1) = sigma_i_barre_BH.t[k];
  int err = 0;
  Sigma_point(0., y_depart, dy_depart, err);
  if (err == 1)
  {
    if (Permet_affichage() >= 1)
    {
      std::cout << premiere_ligne << " au niveau du calcul de la derivee initiale " << "\n QdeltaSigma ="
                << Norme(delta_sigma_barre_BH_Rtau) << " au lieu de " << valeur
                << "\n Hysteresis3D::CalculContrainte_tdt() (...";
      Signature_pti_encours(std::cout);
    }
    throw ErrNonConvergence_loiDeComportement();
  }
  return true;
}

int Hysteresis3D::Integration_Kutta(Tableau<double>& indicateurs, double erreurAbs, double& erreurRel)
{
  double dernierTemps = 0., dernierdeltat = 0., erreur_cumulee = 0.;
  int nombreAppelF = 0, nb_step = 0;
  // The time from 0 to 1 covers the whole step, and code 2 is success.
  const int code = alg_edp.Pilotage_kutta(cas_kutta_, *this, &Hysteresis3D::Sigma_point,
                                          &Hysteresis3D::Verif_integrite_Sigma, y_depart, dy_depart, 0., 1., erreurAbs,
                                          erreurRel, y_fin, dy_fin, dernierTemps, dernierdeltat, nombreAppelF, nb_step,
                                          erreur_cumulee);
  if (sortie_post_)
  {
    indicateurs(3) += nombreAppelF;
    indicateurs(4) += nb_step;
    indicateurs(5) += erreur_cumulee;
  }
  erreur_globale = erreur_cumulee;
  if (Permet_affichage() > 5)
    std::cout << "\n Hysteresis3D::CalculContrainte_tdt " << "nombreAppelF= " << nombreAppelF << " nb_step= " << nb_step
              << " erreur_maxi_global= " << erreur_cumulee;
  double maxi = 0.;
  abssigmax = 0.;
  // A NaN passes the tests against the saturation limit, since such a comparison is false, so the
  // end stress is checked here. Code 2 with a non-finite stress becomes -1, which callers treat
  // like any other failure.
  const bool fini = Fini_h3d(y_fin, maxi);
  abssigmax = fini ? maxi : std::numeric_limits<double>::infinity();
  if (code == 2 && fini)
    return 2;
  return code == 2 ? -1 : code;
}

// The last rate evaluated may belong to an intermediate stage, so the stress increment, D_R and
// its norm are rebuilt from y. Clearing solution_par_linearisation makes CalculContrainte_tdt
// recompute wprime as well.
void Hysteresis3D::Fin_par_integration(const Vecteur& y)
{
  for (int k = 0; k < 9; ++k)
  {
    sigma_t_barre_tdt.t[k] = y(k + 1);
    delta_sigma_barre_tdt_BH.t[k] = y(k + 1) - sigma_i_barre_BH.t[k];
  }
  Diff(delta_sigma_barre_BH_Ratdt, sigma_t_barre_tdt, sigma_barre_BH_R);
  QdeltaSigmaRatdt = Norme(delta_sigma_barre_BH_Ratdt);
  solution_par_linearisation = false;
}

void Hysteresis3D::CalculContrainte_tdt(double& phi_2_dt, Tableau<double>& indicateurs)
{
  // An earlier tangent does not belong to this step. Mat_tangente_constitutif sets the flag again,
  // so it stays false after an integration that needed no Newton solve.
  tangente_calculee = false;
  wBase_resolution = wBase;
  mat_tangente.Change_Choix_resolution(GAUSS, RIEN_PRECONDITIONNEMENT);
  // Cleared only when the size is not yet 5, so later calls add to the totals.
  if (sortie_post_ && indicateurs.Taille() != 5)
  {
    indicateurs.Change_taille(5);
    for (int i = 1; i <= 5; ++i) indicateurs(i) = 0.;
  }
  const int niveau = Permet_affichage();
  const char* const non_conv = "\n non convergence sur l'algo de la resolution du schema constitutif";
  auto saturation = [&](const char* premiere_ligne) {
    // Needs the norm of the end state, so it is called after Resolution_Newton or
    // Fin_par_integration.
    if (QdeltaSigmaRatdt > Limite_saturation())
    {
      if (niveau >= 1)
      {
        std::cout << premiere_ligne << " concernant le niveau de saturation de la contrainte  "
                  << "\n QdeltaSigma =" << QdeltaSigmaRatdt << " au lieu de " << Limite_saturation()
                  << "\n Hysteresis3D::CalculContrainte_tdt() (...";
        Signature_pti_encours(std::cout);
      }
      throw ErrNonConvergence_loiDeComportement();
    }
  };
  auto succes_linearisation = [&](const char* texte) {
    if (niveau > 3)
    {
      std::cout << "\n probleme dans la resolution de l'equation constitutive avec Runge Kutta";
      std::cout << "\n  abs_racine_max " << abs_racine_max;
      if (niveau > 4)
        std::cout << texte;
      if (niveau > 5)
        std::cout << "\n Hysteresis3D::CalculContrainte_tdt (...";
    }
  };
  // 1 is Newton alone, 3 integration alone, 4 integration then Newton; 2 adds one direct step as a
  // last resort, and 5 and 6 add looser tolerances.
  switch (type_de_resolution_)
  {
    case 1:
    {
      bool ok = false;
      try
      {
        ok = Resolution_Newton(indicateurs);
      }
      catch (ErrSortieFinale&)
      {
        // Passed on as it is, because the catch-all below would turn this exception into a
        // non-convergence.
        throw ErrSortieFinale();
      }
      catch (...)
      {
        if (niveau >= 1)
        {
          std::cout << "\n non convergence 2 sur l'algo de la resolution du schema constitutif"
                    << " abs_racine_max " << abs_racine_max << "\n Hysteresis3D::CalculContrainte_tdt(..";
          Signature_pti_encours(std::cout);
        }
        LibereTenseur();
        LibereTenseurQ();
        throw ErrNonConvergence_loiDeComportement();
      }
      if (!ok)
      {
        if (niveau >= 1)
        {
          std::cout << non_conv << " abs_racine_max " << abs_racine_max << "\n Hysteresis3D::CalculContrainte_tdt(..";
          Signature_pti_encours(std::cout);
        }
        throw ErrNonConvergence_loiDeComportement();
      }
      saturation("\n erreur10 fatale dans  l'algo de la resolution du schema constitutif");
      break;
    }
    case 2:
    {
      Derivee_initiale("\n erreur0 fatale dans  l'algo de la resolution du schema constitutif", Limite_saturation());
      const int code = Integration_Kutta(indicateurs, Seuil(seuil_kutta, erreurAbsolue_), erreurRelative_);
      if (code == 2)
      {
        Fin_par_integration(y_fin);
        saturation("\n erreur11 fatale dans  l'algo de la resolution du schema constitutif");
      }
      else if (Resolution_Newton(indicateurs))
        succes_linearisation(" (2) utilisation avec succes de la linearisation ");
      else
      {
        // y_depart and dy_depart still hold the start state, since Resolution_Newton works in
        // x_depart. One step now covers 0 to 1 whatever its error estimate, which is only printed.
        switch (cas_kutta_)
        {
          case 3:
            alg_edp.Runge_Kutta_step23(*this, &Hysteresis3D::Sigma_point, &Hysteresis3D::Verif_integrite_Sigma,
                                       y_depart, dy_depart, 0., 1., y_fin, estime_erreur);
            break;
          case 4:
            alg_edp.Runge_Kutta_step34(*this, &Hysteresis3D::Sigma_point, &Hysteresis3D::Verif_integrite_Sigma,
                                       y_depart, dy_depart, 0., 1., y_fin, estime_erreur);
            break;
          case 5:
            alg_edp.Runge_Kutta_step45(*this, &Hysteresis3D::Sigma_point, &Hysteresis3D::Verif_integrite_Sigma,
                                       y_depart, dy_depart, 0., 1., y_fin, estime_erreur);
            break;
          default:
            std::cout << "\n erreur , cas Runge kutta non prevu ! " << "\n Hysteresis3D::CalculContrainte_tdt(..";
            Signature_pti_encours(std::cout);
            Sortie(1);
        }
        double maxi = 0.;
        if (!Fini_h3d(y_fin, maxi))
        {
          std::cout << "\n erreur , l'appel directe de Kutta donne une valeur infinie de contrainte ! "
                    << "\n Hysteresis3D::CalculContrainte_tdt(..";
          Signature_pti_encours(std::cout);
          throw ErrNonConvergence_loiDeComportement();
        }
        if (niveau > 3)
        {
          std::cout << "\n probleme dans la resolution de l'equation constitutive avec Runge Kutta";
          alg_edp.Affiche_Explication_erreur_RG(code);
          std::cout << ", appel direct de kutta-> erreur estimee= " << estime_erreur(1)
                    << "\n Hysteresis3D::CalculContrainte_tdt (...";
        }
        Fin_par_integration(y_fin);
        saturation("\n erreur11 fatale dans  l'algo de la resolution du schema constitutif");
      }
      break;
    }
    case 3:
    {
      Derivee_initiale("\n erreur1 fatale dans  l'algo de la resolution du schema constitutif", Qzero);
      const int code = Integration_Kutta(indicateurs, Seuil(seuil_kutta, erreurAbsolue_), erreurRelative_);
      // There is no fallback in this case: any code but 2, including the -1 of a non-finite
      // stress, ends in the exception.
      if (code != 2)
      {
        if (niveau >= 1)
        {
          std::cout << non_conv << "\n Hysteresis3D::CalculContrainte_tdt(..";
          Signature_pti_encours(std::cout);
        }
        throw ErrNonConvergence_loiDeComportement();
      }
      Fin_par_integration(y_fin);
      saturation("\n erreur12 fatale dans  l'algo de la resolution du schema constitutif");
      break;
    }
    case 4:
    {
      Derivee_initiale("\n erreur2 fatale dans  l'algo de la resolution du schema constitutif", Limite_saturation());
      const int code = Integration_Kutta(indicateurs, Seuil(seuil_kutta, erreurAbsolue_), erreurRelative_);
      if (code == 2)
      {
        Fin_par_integration(y_fin);
        saturation("\n erreur13 fatale dans  l'algo de la resolution du schema constitutif");
      }
      else if (Resolution_Newton(indicateurs))
        succes_linearisation(" -> probleme dans la resolution de l'equation constitutive avec Runge Kutta"
                             ", (1) utilisation avec succes de la linearisation ");
      else
      {
        // Both methods have failed: code and abssigmax describe the integration, abs_racine_max
        // the Newton solve.
        if (niveau > 3)
        {
          std::cout << non_conv << " abs_racine_max " << abs_racine_max << " conver= " << code
                    << " abssigmax= " << abssigmax;
          if (niveau > 7)
            std::cout << "\n Hysteresis3D::CalculContrainte_tdt(..";
          Signature_pti_encours(std::cout);
        }
        throw ErrNonConvergence_loiDeComportement();
      }
      break;
    }
    default:  // 5 and 6
    {
      Derivee_initiale("\n erreur3 fatale dans  l'algo de la resolution du schema constitutif", Limite_saturation());
      const int code = Integration_Kutta(indicateurs, Seuil(seuil_kutta, erreurAbsolue_), erreurRelative_);
      if (code == 2)
      {
        Fin_par_integration(y_fin);
        saturation("\n erreur14 fatale dans  l'algo de la resolution du schema constitutif");
      }
      else if (Resolution_Newton(indicateurs))
        succes_linearisation(" -> probleme dans la resolution de l'equation constitutive avec Runge Kutta"
                             ", (3) utilisation avec succes de la linearisation ");
      else
      {
        int cycle = 1;
        // Local copies, so that loosening them leaves erreurAbsolue_ and erreurRelative_ alone.
        double erreurAbs = Seuil(seuil_kutta, erreurAbsolue_), erreurRel = erreurRelative_;
        bool accepte = false;
        while (!accepte)
        {
          // Each pass multiplies both tolerances by ten and restarts from the start stress. From
          // 1e-6, the first pass uses 1e-5 with cycle = 2 and the ninth 1e3 with cycle = 10; the
          // tenth ends in Echec.
          erreurAbs *= 10.;
          erreurRel *= 10.;
          ++cycle;
          Derivee_initiale("\n erreur4 fatale dans  l'algo de la resolution du schema constitutif", Qzero);
          const int code_relache = Integration_Kutta(indicateurs, erreurAbs, erreurRel);
          if (cycle > 10)
            Echec("\n non convergence extreme !! sur l'algo de la resolution du schema constitutif"
                  "\n Hysteresis3D::CalculContrainte_tdt(..");
          if (code_relache == 2)
          {
            accepte = true;
            if (niveau > 3)
            {
              std::cout << "\n probleme dans la resolution de l'equation constitutive avec Runge Kutta";
              alg_edp.Affiche_Explication_erreur_RG(code);
              std::cout << ", decroissance de la precision -> erreur estimee= " << erreur_globale
                        << " nb cycle= " << cycle << "\n Hysteresis3D::CalculContrainte_tdt (...";
            }
          }
        }
        Fin_par_integration(y_fin);
        saturation("\n erreur14 fatale dans  l'algo de la resolution du schema constitutif");
      }
      break;
    }
  }
  // final part: end state from an integration, then phi and the equivalent strain
  if (!solution_par_linearisation)
  {
    // The integration left wprime at the stage it evaluated last. The phase refresh follows with
    // the end D_R because phi below reads xmu.
    Cal_wprime(QdeltaSigmaRatdt, delta_sigma_barre_BH_Ratdt, Q_OiaR, delta_sigma_barre_BH_OiaR,
               static_cast<double>(wBase), delta_sigma_barre_tdt_BH, wprime, wprime_point, trajet_neutre);
    Rafraichit_phase_sigma(delta_sigma_barre_BH_Ratdt);
  }
  if (trajet_neutre)
    phi_2_dt = 0.;
  else
    phi_2_dt = Contracte(delta_sigma_barre_BH_Ratdt, delta_eps_barre_BH) -
               wprime_point * QdeltaSigmaRatdt * QdeltaSigmaRatdt / (2. * xmu * wprime);
  // Runs last because the equivalent strain adds phi / (wprime * Q), so both must be those of the
  // end state.
  Rafraichit_def_equi(QdeltaSigmaRatdt, phi_2_dt);
}
