#ifndef ALGO_EDP_H
#define ALGO_EDP_H

// Integration of dy/dt = f(t, y), y a Vecteur of N components, by embedded Runge-Kutta
// pairs (2-3, 3-4 and the Cash-Karp 4-5) with automatic step control.
//
// The right-hand side and the admissibility test of a state are member functions of
// the caller's class T, called on the caller's object:
//   Deriv(t, y, dy, erreur): writes f(t, y) into dy; erreur 0 on success, non-zero when
//     the evaluation failed or y is not admissible (its returned reference is unused);
//   Verif(t, y, erreur): erreur 0 accepts an end-of-step state, non-zero refuses it.
// One object serves one integration at a time: its working and stage vectors hold the
// integration in progress, so a callback must not start another one on the same object.

#include <algorithm>
#include <cmath>

#include "frame/ConstMath.h"
#include "geometry/Vecteur.h"

class Algo_edp
{
 public:
  Algo_edp();
  // Copies the vectors and coef_securite; display level, evaluation limit and
  // demonstration problem restart from their initial values.
  Algo_edp(const Algo_edp& a);
  ~Algo_edp() {}

  // nbMaxiAppel = 3000.
  void Init_param_val_defaut() { nbMaxiAppel = 3000; }
  // Largest number of evaluations counted by Pilotage_kutta.
  void Modif_nbMaxiAppel(int n) { nbMaxiAppel = n; }
  // Display level of the integrator's messages.
  void Change_niveau_affichage(int n) { niveau_affichage = n; }
  // Prints the meaning of a return code of Pilotage_kutta.
  void Affiche_Explication_erreur_RG(int code) const;

  // Integrates from tdebut to tfin (while |t| < |tfin|) with the pair cas_kutta
  // (3: 2-3, 4: 3-4, 5: 4-5), the first step tried being the whole interval.
  // der_initiale is f(tdebut, val_initiale), evaluated by the caller. erreurRelative
  // below the smallest admissible one is raised to it (code 3).
  // Returns 2 on success (val_finale, der_finale: y and f at tfin), 0 for
  // |tfin| <= |tdebut|, 3 tolerance too small, 4 more than nbMaxiAppel evaluations,
  // 6 step below the smallest one, 8 unknown pair, 9 the last evaluation at tfin failed.
  // nombreAppelF counts the evaluations, nb_step the accepted steps, erreur_cumulee
  // sums the largest error estimate of each accepted step.
  template <class T>
  int Pilotage_kutta(int cas_kutta, T& instance,
                     Vecteur& (T::*Deriv)(const double&, const Vecteur&, Vecteur&, int&),
                     void (T::*Verif)(const double&, const Vecteur&, int&),
                     const Vecteur& val_initiale, const Vecteur& der_initiale,
                     const double& tdebut, const double& tfin, const double& erreurAbsolue,
                     double& erreurRelative, Vecteur& val_finale, Vecteur& der_finale,
                     double& dernierTemps, double& dernierdeltat, int& nombreAppelF,
                     int& nb_step, double& erreur_cumulee);

  // One step of a pair from tdebut over deltat (negative: backwards): the higher-order
  // solution in val_finale (also the working state handed to Deriv), the difference of
  // the two orders in estime_erreur (sized to N). A failed evaluation or a refused end
  // state makes no further call and gives val_finale = val_initiale and every component
  // of estime_erreur = ConstMath::tresgrand.
  template <class T>
  void Runge_Kutta_step23(T& instance,
                          Vecteur& (T::*Deriv)(const double&, const Vecteur&, Vecteur&, int&),
                          void (T::*Verif)(const double&, const Vecteur&, int&),
                          const Vecteur& val_initiale, const Vecteur& der_initiale,
                          const double& tdebut, const double& deltat, Vecteur& val_finale,
                          Vecteur& estime_erreur);
  template <class T>
  void Runge_Kutta_step34(T& instance,
                          Vecteur& (T::*Deriv)(const double&, const Vecteur&, Vecteur&, int&),
                          void (T::*Verif)(const double&, const Vecteur&, int&),
                          const Vecteur& val_initiale, const Vecteur& der_initiale,
                          const double& tdebut, const double& deltat, Vecteur& val_finale,
                          Vecteur& estime_erreur);
  template <class T>
  void Runge_Kutta_step45(T& instance,
                          Vecteur& (T::*Deriv)(const double&, const Vecteur&, Vecteur&, int&),
                          void (T::*Verif)(const double&, const Vecteur&, int&),
                          const Vecteur& val_initiale, const Vecteur& der_initiale,
                          const double& tdebut, const double& deltat, Vecteur& val_finale,
                          Vecteur& estime_erreur);

  // Demonstration on four problems with known solutions: prints the results of every
  // pair on every problem, then stops the run through Sortie(1).
  void Test_template();
  // Right-hand side and admissibility test of demonstration problem nb_cas_test (1 to 4;
  // any other stops the run).
  Vecteur& FoncDeriv(const double& t, const Vecteur& y, Vecteur& dy, int& erreur);
  void FoncVerif_fonc(const double& t, const Vecteur& y, int& erreur);
  // Number of the demonstration problem that FoncDeriv and FoncVerif_fonc compute.
  void Change_nb_cas_test(int n) { nb_cas_test = n; }
  // Prints the local date and time.
  void timestamp();

  // Smallest relative tolerance accepted, 2 eps_machine remin (computed on first use).
  static double Relerr_min();

  // Coefficients of the 2-3 pair (Kutta's third order, midpoint rule embedded).
  static constexpr double aa2 = 1. / 2., aa3 = 1.;
  static constexpr double bb21 = 1. / 2., bb31 = -1., bb32 = 2.;
  static constexpr double AB1 = 1. / 6., AB2 = 2. / 3., AB3 = 1. / 6.;
  static constexpr double A2 = 1.;
  static constexpr double dA1 = 1. / 6., dA2 = -1. / 3., dA3 = 1. / 6.;

  // Coefficients of the 3-4 pair; the fifth stage state is the third-order solution.
  static constexpr double a_a2 = 2. / 7., a_a3 = 7. / 15., a_a4 = 35. / 38., a_a5 = 1.;
  static constexpr double b_b21 = 2. / 7.;
  static constexpr double b_b31 = 77. / 900., b_b32 = 343. / 900.;
  static constexpr double b_b41 = 805. / 1444., b_b42 = -77175. / 54872.,
                          b_b43 = 97125. / 54872.;
  static constexpr double b_b51 = 79. / 490., b_b53 = 2175. / 3626., b_b54 = 2166. / 9065.;
  static constexpr double A_1 = 79. / 490., A_3 = 2175. / 3626., A_4 = 2166. / 9065.;
  static constexpr double A_B1 = 229. / 1470., A_B3 = 1125. / 1813., A_B4 = 13718. / 81585.,
                          A_B5 = 1. / 18.;
  static constexpr double d_A1 = A_B1 - A_1, d_A3 = A_B3 - A_3, d_A4 = A_B4 - A_4,
                          d_A5 = A_B5;

  // Cash-Karp coefficients of the 4-5 pair; the fifth order is propagated.
  static constexpr double a2 = 1. / 5., a3 = 3. / 10., a4 = 3. / 5., a5 = 1., a6 = 7. / 8.;
  static constexpr double b21 = 1. / 5.;
  static constexpr double b31 = 3. / 40., b32 = 9. / 40.;
  static constexpr double b41 = 3. / 10., b42 = -9. / 10., b43 = 6. / 5.;
  static constexpr double b51 = -11. / 54., b52 = 5. / 2., b53 = -70. / 27., b54 = 35. / 27.;
  static constexpr double b61 = 1631. / 55296., b62 = 175. / 512., b63 = 575. / 13824.,
                          b64 = 44275. / 110592., b65 = 253. / 4096.;
  static constexpr double c1 = 37. / 378., c3 = 250. / 621., c4 = 125. / 594.,
                          c6 = 512. / 1771.;
  static constexpr double ce1 = c1 - 2825. / 27648., ce3 = c3 - 18575. / 48384.,
                          ce4 = c4 - 13525. / 55296., ce5 = -277. / 14336., ce6 = c6 - 1. / 4.;

  // Basis of the smallest relative tolerance.
  static constexpr double remin = 1e-12;

 private:
  int niveau_affichage;  // display level of the messages
  int nbMaxiAppel;       // evaluations allowed in Pilotage_kutta
  Vecteur k2, k3, k4, k5, k6;  // stage vectors: deltat * f at each stage
  Vecteur val_courante;  // y at the driver's current time
  Vecteur der_courante;  // f(t, val_courante)
  Vecteur estime_erreur; // error estimate of the last step tried
  double coef_securite;  // safety factor of the step-size law
  int nb_cas_test;       // demonstration problem

  // One step of an s-stage pair (2 <= s <= 6). c[i], a[i][j], b[j], d[j] for i, j from 1,
  // stage i built in val_finale and evaluated into k(i) (k2 .. k6).
  template <class T>
  void Pas_kutta(T& instance, Vecteur& (T::*Deriv)(const double&, const Vecteur&, Vecteur&, int&),
                 void (T::*Verif)(const double&, const Vecteur&, int&),
                 const Vecteur& val_initiale, const Vecteur& der_initiale, double tdebut,
                 double deltat, Vecteur& val_finale, Vecteur& estime_erreur, int s,
                 const double* c, const double (*a)[6], const double* b, const double* d);
  // val_finale = val_initiale + (coef1 * deltat) der_initiale + sum of coef(j) k(j),
  // j = 2 .. jmax, zero coefficients left out, added in this order.
  void Combine(const Vecteur& val_initiale, const Vecteur& der_initiale, double deltat,
               const double* coef, int jmax, Vecteur& val_finale);
  // True when every component is finite.
  static bool Fini(const Vecteur& v);
  // Stage vector j (2 .. 6).
  Vecteur& Etage(int j);
  // The failed step: val_finale = val_initiale, estime_erreur = tresgrand everywhere.
  static void Echec_pas(const Vecteur& val_initiale, Vecteur& val_finale, Vecteur& estime_erreur);
  // Messages and traces of Pilotage_kutta.
  void Message_precision(double erreurRelative) const;
  void Message_cas_kutta(int cas_kutta) const;
  void Message_appels() const;
  void Message_pas_echec(double deltat, double dtmin, const Vecteur& e) const;
  void Message_pas_rejet(double deltat, double dtmin, double E, double A, double deltat_essai) const;
  void Trace_pas(const Vecteur& val_finale, const Vecteur& e) const;
  void Trace_derivee(const Vecteur& val_finale, const Vecteur& der_finale, double t,
                     double t_vise) const;
};

template <class T>
void Algo_edp::Pas_kutta(T& instance,
                         Vecteur& (T::*Deriv)(const double&, const Vecteur&, Vecteur&, int&),
                         void (T::*Verif)(const double&, const Vecteur&, int&),
                         const Vecteur& val_initiale, const Vecteur& der_initiale,
                         double tdebut, double deltat, Vecteur& val_finale,
                         Vecteur& estime_erreur, int s, const double* c, const double (*a)[6],
                         const double* b, const double* d)
{
  const int N = val_initiale.Taille();
  int erreur = 0;
  for (int j = 2; j <= s; ++j)
    if (Etage(j).Taille() != N)
      Etage(j).Change_taille(N);
  if (val_finale.Taille() != N)
    val_finale.Change_taille(N);
  if (estime_erreur.Taille() != N)
    estime_erreur.Change_taille(N);
  for (int i = 2; i <= s; ++i)
  {
    Combine(val_initiale, der_initiale, deltat, a[i], i - 1, val_finale);
    Vecteur& ki = Etage(i);
    (instance.*Deriv)(tdebut + c[i] * deltat, val_finale, ki, erreur);
    ki *= deltat;
    if (erreur != 0)
    {
      Echec_pas(val_initiale, val_finale, estime_erreur);
      return;
    }
  }
  Combine(val_initiale, der_initiale, deltat, b, s, val_finale);
  (instance.*Verif)(tdebut + deltat, val_finale, erreur);
  if (erreur != 0)
  {
    Echec_pas(val_initiale, val_finale, estime_erreur);
    return;
  }
  // error estimate: the same combination of the stages without the initial state
  double* e = estime_erreur.Pointeur_vect();
  const double* f0 = der_initiale.Pointeur_vect();
  const double d1 = d[1] * deltat;
  for (int n = 0; n < N; ++n)
    e[n] = d1 * f0[n];
  for (int j = 2; j <= s; ++j)
    if (d[j] != 0.)
    {
      const double* kj = Etage(j).Pointeur_vect();
      for (int n = 0; n < N; ++n)
        e[n] += d[j] * kj[n];
    }
}

template <class T>
void Algo_edp::Runge_Kutta_step23(T& instance,
                                  Vecteur& (T::*Deriv)(const double&, const Vecteur&, Vecteur&, int&),
                                  void (T::*Verif)(const double&, const Vecteur&, int&),
                                  const Vecteur& val_initiale, const Vecteur& der_initiale,
                                  const double& tdebut, const double& deltat,
                                  Vecteur& val_finale, Vecteur& estime_erreur)
{
  static constexpr double c[4] = {0., 0., aa2, aa3};
  static constexpr double a[4][6] = {{}, {}, {0., bb21}, {0., bb31, bb32}};
  static constexpr double b[4] = {0., AB1, AB2, AB3};
  static constexpr double d[4] = {0., dA1, dA2, dA3};
  Pas_kutta(instance, Deriv, Verif, val_initiale, der_initiale, tdebut, deltat, val_finale,
            estime_erreur, 3, c, a, b, d);
}

template <class T>
void Algo_edp::Runge_Kutta_step34(T& instance,
                                  Vecteur& (T::*Deriv)(const double&, const Vecteur&, Vecteur&, int&),
                                  void (T::*Verif)(const double&, const Vecteur&, int&),
                                  const Vecteur& val_initiale, const Vecteur& der_initiale,
                                  const double& tdebut, const double& deltat,
                                  Vecteur& val_finale, Vecteur& estime_erreur)
{
  static constexpr double c[6] = {0., 0., a_a2, a_a3, a_a4, a_a5};
  static constexpr double a[6][6] = {{},
                                     {},
                                     {0., b_b21},
                                     {0., b_b31, b_b32},
                                     {0., b_b41, b_b42, b_b43},
                                     {0., b_b51, 0., b_b53, b_b54}};
  static constexpr double b[6] = {0., A_B1, 0., A_B3, A_B4, A_B5};
  static constexpr double d[6] = {0., d_A1, 0., d_A3, d_A4, d_A5};
  Pas_kutta(instance, Deriv, Verif, val_initiale, der_initiale, tdebut, deltat, val_finale,
            estime_erreur, 5, c, a, b, d);
}

template <class T>
void Algo_edp::Runge_Kutta_step45(T& instance,
                                  Vecteur& (T::*Deriv)(const double&, const Vecteur&, Vecteur&, int&),
                                  void (T::*Verif)(const double&, const Vecteur&, int&),
                                  const Vecteur& val_initiale, const Vecteur& der_initiale,
                                  const double& tdebut, const double& deltat,
                                  Vecteur& val_finale, Vecteur& estime_erreur)
{
  static constexpr double c[7] = {0., 0., a2, a3, a4, a5, a6};
  static constexpr double a[7][6] = {{},
                                     {},
                                     {0., b21},
                                     {0., b31, b32},
                                     {0., b41, b42, b43},
                                     {0., b51, b52, b53, b54},
                                     {0., b61, b62, b63, b64, b65}};
  static constexpr double b[7] = {0., c1, 0., c3, c4, 0., c6};
  static constexpr double d[7] = {0., ce1, 0., ce3, ce4, ce5, ce6};
  Pas_kutta(instance, Deriv, Verif, val_initiale, der_initiale, tdebut, deltat, val_finale,
            estime_erreur, 6, c, a, b, d);
}

template <class T>
int Algo_edp::Pilotage_kutta(int cas_kutta, T& instance,
                             Vecteur& (T::*Deriv)(const double&, const Vecteur&, Vecteur&, int&),
                             void (T::*Verif)(const double&, const Vecteur&, int&),
                             const Vecteur& val_initiale, const Vecteur& der_initiale,
                             const double& tdebut, const double& tfin,
                             const double& erreurAbsolue, double& erreurRelative,
                             Vecteur& val_finale, Vecteur& der_finale, double& dernierTemps,
                             double& dernierdeltat, int& nombreAppelF, int& nb_step,
                             double& erreur_cumulee)
{
  nb_step = 0;
  nombreAppelF = 0;
  erreur_cumulee = 0.;
  double t = tdebut;
  double deltat = tfin - tdebut;
  const double relerr_min = Relerr_min();
  if (erreurRelative < relerr_min)
  {
    if (niveau_affichage > 4)
      Message_precision(erreurRelative);
    erreurRelative = relerr_min;
    return 3;
  }
  const int N = val_initiale.Taille();
  if (val_courante.Taille() != N) val_courante.Change_taille(N);
  if (der_courante.Taille() != N) der_courante.Change_taille(N);
  if (val_finale.Taille() != N) val_finale.Change_taille(N);
  if (der_finale.Taille() != N) der_finale.Change_taille(N);
  der_courante = der_initiale;
  val_courante = val_initiale;
  const double eps26 = 26. * ConstMath::eps_machine;
  const double dtmin = eps26 * std::max(std::fabs(tdebut), std::fabs(tfin));
  const auto signe = [](double x) { return (x >= 0.) ? 1. : -1.; };

  for (;;)
  {
    if (!(std::fabs(tfin) > std::fabs(t)))
      return 0;
    switch (cas_kutta)
    {
      case 3:
        Runge_Kutta_step23(instance, Deriv, Verif, val_courante, der_courante, t, deltat,
                           val_finale, estime_erreur);
        break;
      case 4:
        Runge_Kutta_step34(instance, Deriv, Verif, val_courante, der_courante, t, deltat,
                           val_finale, estime_erreur);
        break;
      case 5:
        Runge_Kutta_step45(instance, Deriv, Verif, val_courante, der_courante, t, deltat,
                           val_finale, estime_erreur);
        break;
      default:
        if (niveau_affichage > 4)
          Message_cas_kutta(cas_kutta);
        return 8;
    }
    nombreAppelF += cas_kutta;
    if (niveau_affichage > 6)
      Trace_pas(val_finale, estime_erreur);
    // derivative of the candidate at its own time
    int erreur_fonc = 0;
    (instance.*Deriv)(t + deltat, val_finale, der_finale, erreur_fonc);
    if (niveau_affichage > 6)
      Trace_derivee(val_finale, der_finale, t, t + deltat);
    nombreAppelF += 1;
    dernierTemps = t;
    dernierdeltat = deltat;
    if (nombreAppelF > nbMaxiAppel)
    {
      if (niveau_affichage > 4)
        Message_appels();
      if (erreur_fonc != 0)
      {
        dernierTemps = t - deltat;
        val_finale = val_courante;
        der_finale = der_courante;
      }
      return 4;
    }
    // a step whose result is not finite fails like one that could not be computed
    if (erreur_fonc != 0 || estime_erreur.Max_val_abs() > ConstMath::grand ||
        !Fini(estime_erreur) || !Fini(val_finale))
    {
      // failed step: retry the half from the same state
      deltat /= 2.;
      if (std::fabs(deltat) < dtmin)
      {
        if (niveau_affichage > 4)
          Message_pas_echec(deltat, dtmin, estime_erreur);
        dernierTemps = t - 2. * deltat;
        val_finale = val_courante;
        der_finale = der_courante;
        return 6;
      }
      continue;
    }
    // error measured against the tolerance of each component
    double E = 0., A = 0.;
    {
      const double* yf = val_finale.Pointeur_vect();
      const double* e = estime_erreur.Pointeur_vect();
      for (int i = 0; i < N; ++i)
      {
        double si = erreurAbsolue + erreurRelative * std::fabs(yf[i]);
        if (si < ConstMath::pasmalpetit)
          si = ConstMath::pasmalpetit;
        const double ei = std::fabs(e[i]);
        if (ei / si > E) E = ei / si;
        if (ei > A) A = ei;
      }
    }
    if (E > 1.)
    {
      // rejection: a smaller step, at most ten times smaller
      const double deltat_essai = coef_securite * std::fabs(deltat) * std::pow(E, -0.25);
      deltat = signe(deltat) * std::max(0.1 * std::fabs(deltat), deltat_essai);
      if (std::fabs(deltat) < dtmin)
      {
        if (niveau_affichage > 4)
          Message_pas_rejet(deltat, dtmin, E, A, deltat_essai);
        dernierTemps = t;
        dernierdeltat = deltat;
        return 6;
      }
      continue;
    }
    // acceptance
    t += deltat;
    nb_step += 1;
    erreur_cumulee += A;
    if (t == tfin)
    {
      dernierTemps = t;
      nombreAppelF += 1;
      return 2;
    }
    if (std::fabs(tfin - t) <= eps26 * std::fabs(deltat))
      break;
    const double deltat_nouveau = (E == 0.) ? HUGE_VAL
                                            : coef_securite * std::fabs(deltat) * std::pow(E, -0.2);
    deltat = signe(deltat) *
             std::min(std::min(5. * std::fabs(deltat), deltat_nouveau), std::fabs(tfin - t));
    val_courante = val_finale;
    der_courante = der_finale;
  }
  // landing: t is within rounding of tfin; one explicit Euler step over the gap
  dernierTemps = t;
  der_finale = der_courante;
  int erreur1 = 0;
  (instance.*Deriv)(tfin, val_finale, der_courante, erreur1);
  {
    double* yf = val_finale.Pointeur_vect();
    const double* dy = der_courante.Pointeur_vect();
    const double ecart = tfin - dernierTemps;
    for (int i = 0; i < N; ++i)
      yf[i] += ecart * dy[i];
  }
  if (erreur1 != 0)
    der_courante = der_finale;
  int erreur2 = 0;
  (instance.*Deriv)(tfin, val_finale, der_finale, erreur2);
  if (erreur1 != 0 || erreur2 != 0)
  {
    val_finale = val_courante;
    der_finale = der_courante;
    return 9;
  }
  nombreAppelF += 2;
  dernierTemps = tfin;
  dernierdeltat = deltat;
  return 2;
}

#endif
