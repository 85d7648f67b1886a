/*
 * Supplies the non-template half of an embedded Runge-Kutta integrator: vector arithmetic on the
 * stages, failure marking, messages, and a demonstration on problems with known solutions.
 * Pilotage_kutta, a template in the header, tries a step through Pas_kutta, which builds each
 * state with Combine and stores deltat * f in the vectors given by Etage. The step reports failure
 * through its error estimate, set by Echec_pas, and the driver then halves the step. Stage and
 * working vectors are members shared by these calls, so one object can carry only one integration
 * at a time.
 */
#include "numerics/Algo_edp.h"

#include <cmath>
#include <ctime>
#include <iostream>

#include "frame/Sortie.h"

// The vectors start with one component; Pas_kutta and Pilotage_kutta resize those they use to the
// size of the initial state.
Algo_edp::Algo_edp()
    : niveau_affichage(0), nbMaxiAppel(3000), k2(1), k3(1), k4(1), k5(1), k6(1),
      val_courante(1), der_courante(1), estime_erreur(1), coef_securite(0.9), nb_cas_test(1)
{
  Init_param_val_defaut();
}

// A member added to the class must also be added here, because a hand-written copy constructor
// copies only what it names. The implicit assignment operator does not go through this code: it
// also copies the display level, the evaluation limit and the problem number.
Algo_edp::Algo_edp(const Algo_edp& a)
    : niveau_affichage(0), nbMaxiAppel(3000), k2(a.k2.Taille()), k3(a.k3.Taille()),
      k4(a.k4.Taille()), k5(a.k5.Taille()), k6(a.k6.Taille()),
      val_courante(a.val_courante.Taille()), der_courante(a.der_courante.Taille()),
      estime_erreur(a.estime_erreur.Taille()), coef_securite(a.coef_securite), nb_cas_test(1)
{
  // owning copies (the copy constructor of a vector would share a view's storage)
  k2 = a.k2;
  k3 = a.k3;
  k4 = a.k4;
  k5 = a.k5;
  k6 = a.k6;
  val_courante = a.val_courante;
  der_courante = a.der_courante;
  estime_erreur = a.estime_erreur;
}

double Algo_edp::Relerr_min()
{
  // This is 2e-12 times eps_machine, far below eps_machine itself. Pilotage_kutta compares the
  // requested tolerance with it before any evaluation; since it raises a refused tolerance to this
  // exact value and the test is strict, a second call with the same variable gets past the test.
  static const double relerr_min = 2. * ConstMath::eps_machine * remin;
  return relerr_min;
}

// Needed beside the driver's threshold on the largest error, because a comparison with a NaN is
// false and could let it through. An empty vector counts as finite.
bool Algo_edp::Fini(const Vecteur& v)
{
  const double* p = v.Pointeur_vect();
  for (int i = 0; i < v.Taille(); ++i)
    if (!std::isfinite(p[i]))
      return false;
  return true;
}

// There is no stage 1 vector: der_initiale plays that part. Any j outside 2 to 5 gives k6, so
// callers must keep to 2 to 6.
Vecteur& Algo_edp::Etage(int j)
{
  switch (j)
  {
    case 2: return k2;
    case 3: return k3;
    case 4: return k4;
    case 5: return k5;
    default: return k6;
  }
}

// Builds both the intermediate stage states and the final solution. For stage 3 of the 2-3 pair,
// the coefficients -1 and 2 give y0 - deltat * f0 + 2 * k2. val_finale must already have N
// components, which Pas_kutta ensures, and must be a different vector from val_initiale: each
// stage restarts from the initial state, which the first call would otherwise overwrite.
void Algo_edp::Combine(const Vecteur& val_initiale, const Vecteur& der_initiale, double deltat,
                       const double* coef, int jmax, Vecteur& val_finale)
{
  const int N = val_initiale.Taille();
  if (der_initiale.Taille() != N)
  {
    // the size error of a vector sum
    std::cout << "\nErreur : tailles non egales !\n" << "VECTEUR::OPERATOR+ (Vecteur ) \n";
    Sortie(1);
  }
  double* y = val_finale.Pointeur_vect();
  const double* y0 = val_initiale.Pointeur_vect();
  const double* f0 = der_initiale.Pointeur_vect();
  // Only the first coefficient is multiplied by deltat, because der_initiale is a plain derivative
  // while Pas_kutta has already scaled the stage vectors. Index 0 of coef is unused, so that
  // indices match stage numbers.
  const double c1 = coef[1] * deltat;
  for (int n = 0; n < N; ++n)
    y[n] = y0[n] + c1 * f0[n];
  // Skipping zero coefficients also keeps a non-finite value of an unused stage out of the sum,
  // since 0 times infinity is NaN.
  for (int j = 2; j <= jmax; ++j)
    if (coef[j] != 0.)
    {
      const Vecteur& kj = Etage(j);
      if (kj.Taille() != N)
      {
        std::cout << "\nErreur : tailles non egales !\n" << "VECTEUR::OPERATOR+ (Vecteur ) \n";
        Sortie(1);
      }
      const double* pk = kj.Pointeur_vect();
      for (int n = 0; n < N; ++n)
        y[n] += coef[j] * pk[n];
    }
}

// The step functions return no code, so this huge estimate is what tells the driver that the step
// failed: it compares the largest component with ConstMath::grand. Resetting val_finale removes
// the partly built stage state.
void Algo_edp::Echec_pas(const Vecteur& val_initiale, Vecteur& val_finale,
                         Vecteur& estime_erreur)
{
  estime_erreur.Inita(ConstMath::tresgrand);
  val_finale = val_initiale;
}

void Algo_edp::Affiche_Explication_erreur_RG(int code) const
{
  switch (code)
  {
    case 0: std::cout << " erreur inconnue "; break;
    case 2: std::cout << " calcul correct "; break;
    case 3: std::cout << " la precision relative demandee est trop petite "; break;
    case 4: std::cout << " nombre maxi d'appels de la fonction, atteints "; break;
    case 6:
      std::cout << " integration impossible, due aux precisions demandees, on doit augmenter ces precisions ";
      break;
    case 8: std::cout << " cas_kutta ne correspond pas a une routine de base existante "; break;
    case 9:
      std::cout << " calcul correct, mais la derniere valeur a t, n'a pu etre calculee, "
                << " c'est la valeur a t - quelque chose qui est renvoyee ";
      break;
    default: std::cout << " type d'erreur inconnue "; break;
  }
}

// Called before the driver raises the tolerance, so the value shown is the one requested.
void Algo_edp::Message_precision(double erreurRelative) const
{
  std::cout << "\n Erreur:  au niveau du pilotage de Runge Kutta, la precision relative demande= "
            << erreurRelative << " est inferieur a celle permise= " << Relerr_min()
            << "\n Algo_edp::Pilotage_kutta(..";
}

void Algo_edp::Message_cas_kutta(int cas_kutta) const
{
  std::cout << "\n Erreur:  au niveau du pilotage de Runge Kutta, le cas kutta  demande= "
            << cas_kutta << " est errone ! par de routine de base de ce type (cf. doc) "
            << "\n Algo_edp::Pilotage_kutta(..";
}

// The limit is tested after a step has been evaluated, so the count can pass it. The 4-5 pair adds
// 6 per try: with a limit of 3000, 500 tries are allowed and the next one stops at 3006.
void Algo_edp::Message_appels() const
{
  std::cout << "\n Erreur au niveau du pilotage de Runge Kutta, le nombre maxi d'appel= "
            << nbMaxiAppel << " de la fonction est depasse "
            << "\n Algo_edp::Pilotage_kutta(..";
}

// deltat is the step already halved, with its sign. The driver tests its absolute value, so a
// backward integration can show a negative number here even when its size is what matters.
void Algo_edp::Message_pas_echec(double deltat, double dtmin, const Vecteur& e) const
{
  std::cout << "\n Erreur1 au niveau du pilotage de Runge Kutta, le nouvelle increment qu'il faudrait utiliser = "
            << deltat << " est plus petit que le minimum autorise: " << dtmin
            << "\n Algo_edp::Pilotage_kutta(..";
  if (niveau_affichage > 5)
  {
    std::cout << " estime_erreur= ";
    e.Affiche();
  }
}

// E is the largest ratio of error to tolerance, A the largest absolute error, and deltat_essai the
// proposed size before the limit of a tenth. For a step of 1, E = 16 proposes 0.9 * 16^-0.25 =
// 0.45, which is kept; E = 1e8 proposes 0.009, raised to 0.1.
void Algo_edp::Message_pas_rejet(double deltat, double dtmin, double E, double A,
                                 double deltat_essai) const
{
  std::cout << "\n Erreur2 au niveau du pilotage de Runge Kutta, le nouvelle increment qu'il faudrait utiliser = "
            << deltat << " est plus petit que le minimum autorise: " << dtmin
            << "\n Algo_edp::Pilotage_kutta(..";
  if (niveau_affichage > 5)
    std::cout << "\n Algo_edp::Pilotage_kutta( "
              << "facteur = " << E << " max_erreur_sur_step_estimee = " << A
              << " deltat_essai= " << deltat_essai << " deltat= " << deltat << std::endl;
}

void Algo_edp::Trace_pas(const Vecteur& val_finale, const Vecteur& e) const
{
  std::cout << "\n Algo_edp::Pilotage_kutta(.. juste après int erreur_fonc=0 "
            << "\n le vecteur= ";
  val_finale.Affiche();
  std::cout << "\n l'erreur estime= ";
  e.Affiche();
  std::cout << std::endl;
}

// t_vise receives t + deltat, the end of the step being tried, not the end of the whole
// integration. der_finale was evaluated at that time.
void Algo_edp::Trace_derivee(const Vecteur& val_finale, const Vecteur& der_finale, double t,
                             double t_vise) const
{
  std::cout << "\n Algo_edp::Pilotage_kutta(.. appel de la fct "
            << "\n le vecteur= ";
  val_finale.Affiche();
  std::cout << " sa dérivée= ";
  der_finale.Affiche();
  std::cout << "\n temps= " << t << " et temps finale visee= " << t_vise << std::endl;
}

// ---------------------------------------------------------------------------
// Demonstration problems

Vecteur& Algo_edp::FoncDeriv(const double& t, const Vecteur& y, Vecteur& dy, int& erreur)
{
  switch (nb_cas_test)
  {
    case 1:
    case 2:
      // The copy gives dy the size of y before its component is replaced. The other problems write
      // straight into dy, which must already have two components.
      dy = y;
      dy(1) = std::cos(t);
      break;
    case 3:
      // Harmonic oscillator: starting from (1, 0) at t = 0, the solution is (cos t, -sin t).
      dy(1) = y(2);
      dy(2) = -y(1);
      break;
    case 4:
      // The right-hand side depends on time alone; from (0, 1) at t = 0 the solution is (sin t,
      // cos t).
      dy(1) = std::cos(t);
      dy(2) = -std::sin(t);
      break;
    default:
      erreur = 1;
      std::cout << "\n cas de test non implemente !! nb_cas_test=" << nb_cas_test
                << "\n lgo_edp::FoncDeriv(..." << std::endl;
      Sortie(1);
  }
  erreur = 0;
  return dy;
}

// Accepts every state of the four problems, so in the demonstration a step is never refused by
// this test.
void Algo_edp::FoncVerif_fonc(const double&, const Vecteur&, int& erreur)
{
  if (nb_cas_test >= 1 && nb_cas_test <= 4)
  {
    erreur = 0;
    return;
  }
  erreur = 1;
  std::cout << "\n cas de test non implemente !! nb_cas_test=" << nb_cas_test
            << "\n lgo_edp::FoncVerif_fonc(..." << std::endl;
  Sortie(1);
}

void Algo_edp::timestamp()
{
  const std::time_t maintenant = std::time(nullptr);
  const std::tm* tm = std::localtime(&maintenant);
  if (tm == nullptr)
    return;
  // locale month names may not fit the usual 40 characters: a larger buffer then, and
  // nothing printed when even that does not hold the date
  char tampon[40];
  // strftime returns 0 when the text and its terminator do not fit, and the buffer content is then
  // unspecified, so it must not be printed.
  if (std::strftime(tampon, sizeof(tampon), "%d %B %Y %I:%M:%S %p", tm) != 0)
  {
    std::cout << tampon << "\n";
    return;
  }
  char grand_tampon[256];
  if (std::strftime(grand_tampon, sizeof(grand_tampon), "%d %B %Y %I:%M:%S %p", tm) != 0)
    std::cout << grand_tampon << "\n";
}

void Algo_edp::Test_template()
{
  std::cout << "\n ----------- test de Pilotage kutta ------------- ";
  const double pi = ConstMath::Pi;
  // The inner loop counts with the member nb_cas_test itself, which is how FoncDeriv and
  // FoncVerif_fonc learn the current problem.
  for (int cas_kutta = 3; cas_kutta <= 5; ++cas_kutta)
    for (nb_cas_test = 1; nb_cas_test <= 4; ++nb_cas_test)
    {
      std::cout << "\n \n    test " << nb_cas_test;
      const int N = (nb_cas_test <= 2) ? 1 : 2;
      Vecteur y0(N), dy0(N), y_final(N), dy_final(N);
      double tdeb = 0., tfin = 0.;
      int m = 1;
      switch (nb_cas_test)
      {
        case 1:
          tdeb = 0.2; tfin = 3.3; m = 3; y0(1) = std::sin(0.2);
          break;
        case 2:
          // Backward integration. It stays in one part because the driver needs |start| < |end|:
          // cut into 20 parts, the first would run from 0.2 to 0.025 and be refused with code 0.
          tdeb = 0.2; tfin = -3.3; m = 1; y0(1) = std::sin(0.2);
          break;
        case 3:
          tdeb = 0.; tfin = 3. * pi; m = 9; y0(1) = 1.; y0(2) = 0.;
          break;
        default:
          tdeb = 0.; tfin = 3. * pi; m = 9; y0(1) = std::sin(0.); y0(2) = std::cos(0.);
          break;
      }
      const double erreurAbsolue = 1e-5;
      double erreurRelative = 1e-6;
      int erreur = 0;
      // The step functions do not evaluate the derivative at the start; they take it ready-made as
      // their first stage.
      FoncDeriv(tdeb, y0, dy0, erreur);
      if (erreur != 0)
      {
        std::cout << "\n erreur 1 dans le calcul de FoncDeriv, le test n'est pas correct "
                  << "\n Algo_edp::Test_template() " << std::endl;
        Sortie(1);
      }
      // one direct step over the whole interval
      const double deltat = tfin - tdeb;
      switch (cas_kutta)
      {
        case 3:
          Runge_Kutta_step23(*this, &Algo_edp::FoncDeriv, &Algo_edp::FoncVerif_fonc, y0, dy0,
                             tdeb, deltat, y_final, estime_erreur);
          break;
        case 4:
          Runge_Kutta_step34(*this, &Algo_edp::FoncDeriv, &Algo_edp::FoncVerif_fonc, y0, dy0,
                             tdeb, deltat, y_final, estime_erreur);
          break;
        default:
          Runge_Kutta_step45(*this, &Algo_edp::FoncDeriv, &Algo_edp::FoncVerif_fonc, y0, dy0,
                             tdeb, deltat, y_final, estime_erreur);
          break;
      }
      // Must be printed before the driver runs, since the driver writes over both y_final and the
      // member estime_erreur.
      if (nb_cas_test <= 2)
        std::cout << "\n --- appel directe de kutta test " << nb_cas_test << " --- "
                  << "\n valeur finale " << y_final(1) << " exacte " << std::sin(tfin)
                  << " erreur " << y_final(1) - std::sin(tfin) << " estime "
                  << estime_erreur(1);
      // then the driver over m equal parts
      const double L = (tfin - tdeb) / m;
      double debut = tdeb;
      for (int iter = 1; iter <= m; ++iter)
      {
        const double fin = debut + L;
        FoncDeriv(debut, y0, dy0, erreur);
        if (erreur != 0)
        {
          std::cout << "\n erreur dans le calcul de FoncDeriv, le test n'est pas correct "
                    << "\n Algo_edp::Test_template() " << std::endl;
          Sortie(1);
        }
        double dernierTemps = 0., dernierdeltat = 0., erreur_cumulee = 0.;
        int nombreAppelF = 0, nb_step = 0;
        Pilotage_kutta(cas_kutta, *this, &Algo_edp::FoncDeriv, &Algo_edp::FoncVerif_fonc, y0,
                       dy0, debut, fin, erreurAbsolue, erreurRelative, y_final, dy_final,
                       dernierTemps, dernierdeltat, nombreAppelF, nb_step, erreur_cumulee);
        switch (nb_cas_test)
        {
          case 1:
          case 2:
            std::cout << "\n iter= " << iter << " valeur finale " << y_final(1) << " exacte "
                      << std::sin(fin) << " erreur " << y_final(1) - std::sin(fin)
                      << " estime " << erreur_cumulee << " nb step " << nb_step
                      << " nombre d'appel " << nombreAppelF << " dernier temps "
                      << dernierTemps << " dernier deltat " << dernierdeltat;
            break;
          case 3:
            std::cout << "\n iter= " << iter << " valfin1 " << y_final(1) << " exact "
                      << std::cos(fin) << " valfin2 " << y_final(2) << " exact "
                      << -std::sin(fin) << " err1 " << y_final(1) - std::cos(fin) << " err2 "
                      << y_final(2) + std::sin(fin) << " estime " << erreur_cumulee
                      << " nb step " << nb_step << " nbappel " << nombreAppelF
                      << " dertemps " << dernierTemps << " derdeltat " << dernierdeltat;
            break;
          default:
            std::cout << "\n iter= " << iter << " valfin1 " << y_final(1) << " exact "
                      << std::sin(fin) << " valfin2 " << y_final(2) << " exact "
                      << std::cos(fin) << " err1 " << y_final(1) - std::sin(fin) << " err2 "
                      << y_final(2) - std::cos(fin) << " estime " << erreur_cumulee
                      << " nb step " << nb_step << " nbappel " << nombreAppelF
                      << " dertemps " << dernierTemps << " derdeltat " << dernierdeltat;
            break;
        }
        // Each part starts from the computed state, not the exact one, so the printed error builds
        // up from tdeb. erreur_cumulee restarts at zero in each call and covers the current part
        // only.
        y0 = y_final;
        dy0 = dy_final;
        debut = fin;
      }
    }
  Sortie(1);
}
