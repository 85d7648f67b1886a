#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "geometry/Vecteur.h"
#include "numerics/Algo_zero.h"
#include "numerics/ErrNonConvergence_Newton.h"

namespace {

// A small dense matrix with what the solver needs of a matrix type: copy, display, a
// direct solve (no pivot check, so that a singular matrix gives non-finite values) and
// the class defaults of the iterative parameters.
struct MatTest
{
  static constexpr double tol_defaut = 1e-7;
  static constexpr int maxit_defaut = 150;
  static constexpr int restart_defaut = 32;

  int n = 0;
  std::vector<double> a;  // row by row

  explicit MatTest(int taille = 0) : n(taille), a(taille * taille, 0.) {}
  double& operator()(int i, int j) { return a[(i - 1) * n + (j - 1)]; }
  void Affiche() const { std::cout << "\n MatTest " << n; }
  Vecteur& Resol_systID_2(const Vecteur& b, Vecteur& res, const double&, const int, const int)
  {
    std::vector<double> m(a), x(n);
    for (int i = 0; i < n; ++i)
      x[i] = b(i + 1);
    for (int k = 0; k < n; ++k)
      for (int i = k + 1; i < n; ++i)
      {
        const double f = m[i * n + k] / m[k * n + k];
        for (int j = k; j < n; ++j)
          m[i * n + j] -= f * m[k * n + j];
        x[i] -= f * x[k];
      }
    for (int i = n - 1; i >= 0; --i)
    {
      double s = x[i];
      for (int j = i + 1; j < n; ++j)
        s -= m[i * n + j] * x[j];
      x[i] = s / m[i * n + i];
    }
    if (res.Taille() != n)
      res.Change_taille(n);
    for (int i = 0; i < n; ++i)
      res(i + 1) = x[i];
    return res;
  }
};

// The caller's object: R(alpha, x) = x^2 - 2 alpha (one unknown) or
// (x1^2 + x2^2 - 4 alpha, x1 - x2) (two unknowns), with scripted error codes.
struct Loi
{
  enum Type { RACINE_DEUX, CERCLE, LINEAIRE, SANS_RACINE } type = RACINE_DEUX;
  std::vector<int> codes_residu;   // code of each call in turn; 1 beyond the list
  std::vector<int> codes_tangente;
  double valeur_speciale = 0.;     // a residual component forced to this value...
  int appel_special = 0;           // ...at this call of the residual (1-based), 0 never
  int composante_speciale = 1;     // ...in this component
  bool tangente_nulle = false;
  std::vector<double> alphas;      // alpha of each residual call
  int appels_tangente = 0;
  Vecteur res;
  MatTest mat;

  static int Code(const std::vector<int>& codes, int appel)
  {
    return (appel <= static_cast<int>(codes.size())) ? codes[appel - 1] : 1;
  }
  void Calcul(double alpha, const Vecteur& x, Vecteur& r) const
  {
    switch (type)
    {
      case RACINE_DEUX: r(1) = x(1) * x(1) - 2. * alpha; break;
      case CERCLE:
        r(1) = x(1) * x(1) + x(2) * x(2) - 4. * alpha;
        r(2) = x(1) - x(2);
        break;
      case LINEAIRE: r(1) = x(1) - 10. * alpha; break;
      case SANS_RACINE: r(1) = x(1) * x(1) + 1.; break;
    }
  }
  Vecteur& Residu(const double& alpha, const Vecteur& x, int& err)
  {
    alphas.push_back(alpha);
    const int appel = static_cast<int>(alphas.size());
    res.Change_taille(x.Taille());
    Calcul(alpha, x, res);
    if (appel == appel_special)
      res(composante_speciale) = valeur_speciale;
    err = Code(codes_residu, appel);
    return res;
  }
  MatTest& Tangente(const double& alpha, const Vecteur& x, Vecteur& residu, int& err)
  {
    ++appels_tangente;
    const int n = x.Taille();
    mat = MatTest(n);
    Calcul(alpha, x, residu);
    if (!tangente_nulle)
      switch (type)
      {
        case RACINE_DEUX:
        case SANS_RACINE: mat(1, 1) = 2. * x(1); break;
        case LINEAIRE: mat(1, 1) = 1.; break;
        case CERCLE:
          mat(1, 1) = 2. * x(1);
          mat(1, 2) = 2. * x(2);
          mat(2, 1) = 1.;
          mat(2, 2) = -1.;
          break;
      }
    err = Code(codes_tangente, appels_tangente);
    return mat;
  }
};

// One solve from x0 (one or two unknowns).
struct Resolution
{
  Algo_zero alg;
  Loi loi;
  Vecteur x0, racine;
  MatTest der;
  int nb_incr = -1, nb_iter = -1;
  double max_delta_x = 0.;

  explicit Resolution(std::vector<double> depart) : x0(static_cast<int>(depart.size())), racine(), der(7)
  {
    for (int i = 0; i < x0.Taille(); ++i)
      x0(i + 1) = depart[i];
  }
  bool Lance()
  {
    return alg.Newton_raphson(loi, &Loi::Residu, &Loi::Tangente, x0, racine, der, nb_incr,
                              nb_iter, max_delta_x);
  }
};

TEST(Algo_zero, NewtonConvergesInOneIncrement)
{
  Resolution r({1.});
  ASSERT_TRUE(r.Lance());
  EXPECT_NEAR(r.racine(1), std::sqrt(2.), 1e-3);
  EXPECT_EQ(r.nb_incr, 1);
  EXPECT_EQ(r.nb_iter, r.loi.appels_tangente);
  EXPECT_GE(r.nb_iter, 2);
  // the matrix holds the last tangent
  EXPECT_EQ(r.der.n, 1);
  // every residual at alpha = 1
  for (double a : r.loi.alphas)
    EXPECT_EQ(a, 1.);
}

TEST(Algo_zero, NewtonSolvesASystemOfTwo)
{
  Resolution r({1., 2.});
  r.loi.type = Loi::CERCLE;
  ASSERT_TRUE(r.Lance());
  EXPECT_NEAR(r.racine(1), std::sqrt(2.), 1e-3);
  EXPECT_NEAR(r.racine(2), std::sqrt(2.), 1e-3);
  EXPECT_EQ(r.nb_incr, 1);
}

TEST(Algo_zero, ConvergedStartReturnsAtOnce)
{
  // |R| = 5e-4 <= 1e-3 + 1e-3 * 5e-4
  Resolution r({std::sqrt(2.0005)});
  ASSERT_TRUE(r.Lance());
  EXPECT_EQ(r.racine, r.x0);
  EXPECT_EQ(r.nb_incr, 1);
  EXPECT_EQ(r.nb_iter, 0);
  EXPECT_EQ(r.loi.appels_tangente, 0);
  EXPECT_EQ(r.der.n, 7);  // untouched
  // a relative tolerance of 1 accepts any finite residual
  Resolution s({100.});
  s.alg.Modif_prec_res_rel(1.);
  ASSERT_TRUE(s.Lance());
  EXPECT_EQ(s.racine(1), 100.);
  EXPECT_EQ(s.loi.appels_tangente, 0);
}

TEST(Algo_zero, StartingPointIsCopiedNotShared)
{
  double bloc[1] = {1.};
  Resolution r({0.});
  const Vecteur vue(1, bloc, false);
  Algo_zero alg;
  int ni = 0, nt = 0;
  ASSERT_TRUE(alg.Newton_raphson(r.loi, &Loi::Residu, &Loi::Tangente, vue, r.racine, r.der, ni,
                                 nt, 0.));
  EXPECT_EQ(bloc[0], 1.);
  EXPECT_NEAR(r.racine(1), std::sqrt(2.), 1e-3);
}

TEST(Algo_zero, ResidualFailureAtTheStartEndsTheSolve)
{
  Resolution r({1.});
  r.loi.codes_residu = {0};
  r.alg.Modif_affichage(2);
  const std::string s = kvtest::CaptureCout([&] { EXPECT_FALSE(r.Lance()); });
  EXPECT_EQ(r.loi.alphas.size(), 1u);
  EXPECT_EQ(r.racine, r.x0);
  EXPECT_EQ(r.nb_incr, 1);
  EXPECT_NE(s.find("\n %% Algo_zero::Newton_raphson: des le debut, erreur fatale sur le calcul du residu "),
            std::string::npos);
}

TEST(Algo_zero, LaterResidualFailureHalvesTheIncrement)
{
  Resolution r({1.});
  r.loi.codes_residu = {1, 0};
  ASSERT_TRUE(r.Lance());
  ASSERT_GE(r.loi.alphas.size(), 3u);
  EXPECT_EQ(r.loi.alphas[0], 1.);
  EXPECT_EQ(r.loi.alphas[1], 1.);
  // back to the last converged point (alpha 0) with half the increment
  EXPECT_EQ(r.loi.alphas[2], 0.5);
  EXPECT_EQ(r.loi.alphas.back(), 1.);
  EXPECT_EQ(r.nb_incr, 2);
  EXPECT_NEAR(r.racine(1), std::sqrt(2.), 1e-3);
}

TEST(Algo_zero, DoubtfulReturnsAreToleratedInALimitedRun)
{
  struct Cas
  {
    const char* nom;
    std::vector<int> residu, tangente;
    double alpha_appel3;  // alpha of the third residual call
    int nb_incr;
  };
  const Cas cas[] = {
      // one doubtful tangent is accepted
      {"tangent -1 once", {}, {-1}, 1., 1},
      // a second one in a row fails the increment (phase -4)
      {"tangent -1 twice", {}, {-1, -1}, 0.5, 2},
      // residual and tangent doubtful in the same iteration fail at once
      {"both -1", {-1}, {-1}, 0.5, 2},
      // a doubtful residual alone is never refused
      {"residual -1", {-1, -1, -1, -1, -1, -1}, {}, 1., 1},
  };
  for (const Cas& k : cas)
  {
    Resolution r({1.});
    r.loi.codes_residu = k.residu;
    r.loi.codes_tangente = k.tangente;
    ASSERT_TRUE(r.Lance()) << k.nom;
    ASSERT_GE(r.loi.alphas.size(), 3u) << k.nom;
    if (k.nom == std::string("both -1"))
      EXPECT_EQ(r.loi.alphas[1], 0.5) << k.nom;
    else
      EXPECT_EQ(r.loi.alphas[2], k.alpha_appel3) << k.nom;
    EXPECT_EQ(r.nb_incr, k.nb_incr) << k.nom;
  }
}

TEST(Algo_zero, TwentyFirstFailureEndsTheSolve)
{
  // the tangent can never be computed: every increment fails
  Resolution r({3.});
  r.loi.codes_tangente = std::vector<int>(100, 0);
  r.alg.Modif_affichage(7);
  const std::string s = kvtest::CaptureCout([&] { EXPECT_FALSE(r.Lance()); });
  ASSERT_EQ(r.loi.alphas.size(), 21u);
  for (int k = 0; k < 21; ++k)
    EXPECT_EQ(r.loi.alphas[k], std::ldexp(1., -k)) << k;
  EXPECT_EQ(r.nb_incr, 21);
  EXPECT_EQ(r.nb_iter, 0);
  EXPECT_EQ(r.racine, r.x0);
  EXPECT_NE(s.find("\n Algo_zero::Newton_raphson: non convergence pour alpha=  1 et delta_alpha= 1 ( incre= 1 iter= 0"),
            std::string::npos);
  EXPECT_NE(s.find("\n phase_convergence= -4 "), std::string::npos);
  EXPECT_NE(s.find("\n Algo_zero::Newton_raphson: %% on atteind le nombre d'increment maxi  20 %% arret algo Newton %% "),
            std::string::npos);
}

TEST(Algo_zero, IterationBudgetCountsSinceTheLastFailure)
{
  // x^2 + 1 has no root: the iterations run out (phase -1), increment after increment
  Resolution r({2.});
  r.loi.type = Loi::SANS_RACINE;
  r.alg.Modif_nbMaxiIncre(2);
  r.alg.Modif_iter_max(4.9);  // truncated to 4
  EXPECT_FALSE(r.Lance());
  EXPECT_EQ(r.nb_incr, 3);
  // 5 iterations per failed increment (the fifth exceeds the budget of 4)
  EXPECT_EQ(r.nb_iter, 3 * 5);
}

TEST(Algo_zero, StagnationAndDivergenceFailTheIncrement)
{
  // from x = 1 the first correction of x^2 - 2 is 0.5
  struct Cas
  {
    const char* nom;
    const char* bloc;  // parameters, as a restart block
    const char* phase;
  };
  const Cas cas[] = {
      {"correction below mini_delta_x",
       "Algo_zero:_para: a= 0.001 b= 0.001 c= 20 d= 1e-12 e= 1 f= 1e12 g= 20 h= 2 i= 7",
       "\n phase_convergence= -2 "},
      {"correction below coef_mini_delta_x |x|",
       "Algo_zero:_para: a= 0.001 b= 0.001 c= 20 d= 1 e= 1e-16 f= 1e12 g= 20 h= 2 i= 7",
       "\n phase_convergence= -4 "},
      {"correction above maxi_delta_x",
       "Algo_zero:_para: a= 0.001 b= 0.001 c= 20 d= 1e-12 e= 1e-16 f= 0.1 g= 20 h= 2 i= 7",
       "\n phase_convergence= -3 "},
      {"iterations beyond iter_max",
       "Algo_zero:_para: a= 0.001 b= 0.001 c= 0 d= 1e-12 e= 1e-16 f= 1e12 g= 20 h= 2 i= 7",
       "\n phase_convergence= -1 "},
  };
  for (const Cas& k : cas)
  {
    Resolution r({1.});
    std::istringstream bloc(k.bloc);
    r.alg.Lecture_base_info(bloc, 1);
    const std::string s = kvtest::CaptureCout([&] { r.Lance(); });
    EXPECT_EQ(s.find("\n Algo_zero::Newton_raphson: non convergence pour alpha=  1 et delta_alpha= 1 ( incre= 1 iter= 1 ||residu||= 1) " +
                     std::string(k.phase)),
              0u)
        << k.nom << "\n" << s.substr(0, 300);
    // the next residual restarts from alpha = 0 with half the increment
    ASSERT_GE(r.loi.alphas.size(), 2u) << k.nom;
    EXPECT_EQ(r.loi.alphas[1], 0.5) << k.nom;
  }
}

TEST(Algo_zero, NonFiniteResidualOrCorrectionThrows)
{
  for (double special : {std::numeric_limits<double>::infinity(), std::nan("")})
    for (int affichage : {0, 1, 2})
    {
      Resolution r({1.});
      r.loi.appel_special = 2;
      r.loi.valeur_speciale = special;
      r.alg.Modif_affichage(affichage);
      r.racine = Vecteur(1, -9.);
      std::string s;
      s = kvtest::CaptureCout([&] { EXPECT_THROW(r.Lance(), ErrNonConvergence_Newton); });
      EXPECT_EQ(r.racine(1), -9.);  // not written
      EXPECT_EQ(r.nb_incr, 0);
      // the local level when set, else the global one (2 by default), above 1
      EXPECT_EQ(s.find("\n *** pb resolution residu infini ") != std::string::npos,
                affichage == 0 || affichage > 1);
    }
  // a NaN behind a finite first component is caught as well
  {
    Resolution r({1., 2.});
    r.loi.type = Loi::CERCLE;
    r.loi.appel_special = 2;
    r.loi.composante_speciale = 2;
    r.loi.valeur_speciale = std::nan("");
    r.alg.Modif_affichage(1);
    EXPECT_THROW(r.Lance(), ErrNonConvergence_Newton);
  }
  // a singular tangent gives a non-finite correction
  Resolution r({1.});
  r.loi.tangente_nulle = true;
  const std::string s = kvtest::CaptureCout([&] { EXPECT_THROW(r.Lance(), ErrNonConvergence_Newton); });
  EXPECT_NE(s.find("\n *** pb resolution delta_x est infini "), std::string::npos);
  EXPECT_NE(s.find("\n Algo_zero::Newton_raphson( "), std::string::npos);
}

TEST(Algo_zero, CorrectionsAreBoundedWhenAsked)
{
  // R = x - 10 from 0: one step without a bound, ten with a bound of 1
  Resolution libre({0.});
  libre.loi.type = Loi::LINEAIRE;
  ASSERT_TRUE(libre.Lance());
  EXPECT_EQ(libre.nb_iter, 1);
  EXPECT_EQ(libre.racine(1), 10.);

  Resolution borne({0.});
  borne.loi.type = Loi::LINEAIRE;
  borne.max_delta_x = 1.;
  borne.alg.Modif_affichage(3);
  const std::string s = kvtest::CaptureCout([&] { ASSERT_TRUE(borne.Lance()); });
  EXPECT_EQ(borne.nb_incr, 1);
  EXPECT_GE(borne.nb_iter, 10);
  EXPECT_NEAR(borne.racine(1), 10., 1e-2);
  EXPECT_NE(s.find("\n Algo_zero::Newton_raphson: limitation de delta_x: 0.1"), std::string::npos);
}

TEST(Algo_zero, UnexpectedCodesStopTheRun)
{
  {
    Resolution r({1.});
    r.loi.codes_residu = {2};
    KV_EXPECT_STOP(r.Lance(),
                   "\n %% Algo_zero::Newton_raphson: cas non prevu de retour d'erreur sur le residu =  2 %% arret algo Newton %% ");
  }
  {
    Resolution r({1.});
    r.loi.codes_tangente = {5};
    KV_EXPECT_STOP(r.Lance(),
                   "\n %% Algo_zero::Newton_raphson: cas non prevu de retour d'erreur sur la derivee =  5 %% arret algo Newton %%  glob_err_res+glob_err_der+1= 1 maxi_test_moins1= 2");
  }
}

TEST(Algo_zero, TracesFollowThePrintLevel)
{
  for (int niveau : {5, 6, 8})
  {
    Resolution r({1.});
    r.alg.Modif_affichage(niveau);
    const std::string s = kvtest::CaptureCout([&] { ASSERT_TRUE(r.Lance()); });
    // the convergence message comes only from the first test of a residual
    EXPECT_EQ(s.find("\n Algo_zero::Newton_raphson: convergence pour ") != std::string::npos,
              niveau > 5) << niveau;
    EXPECT_EQ(s.find("\n matrice tangente: \n MatTest 1") != std::string::npos, niveau > 7)
        << niveau;
    EXPECT_EQ(s.find("\n  delta_X :\nTaille du vecteur : 1 .") != std::string::npos, niveau > 7)
        << niveau;
  }
}

TEST(Algo_zero, SecondDegreeRootsAndCaseCodes)
{
  struct Cas { double a, b, c; int cas; double r1, r2; };
  const double X = 123.;  // roots left as they were
  const Cas cas[] = {
      {1., -3., 2., 1, 1., 2.},   {1., 2., 1., 2, -1., -1.},  {0., 2., -4., -3, 2., 2.},
      {0., 0., 5., -2, X, X},     {1., 0., 1., 0, X, X},      {0., 0., 1e-17, -1, X, X},
      {-1., 0., 4., 1, 2., -2.},  // a < 0: the first root is the larger
      // a slightly negative discriminant counts as a double root
      {1., 2., 1. + 1e-14, 2, -1., -1.},
  };
  const Algo_zero alg;
  for (const Cas& k : cas)
  {
    double r1 = X, r2 = X;
    int c = 99;
    alg.SecondDegre(k.a, k.b, k.c, r1, r2, c);
    EXPECT_EQ(c, k.cas) << k.a << " " << k.b << " " << k.c;
    EXPECT_DOUBLE_EQ(r1, k.r1) << k.a << " " << k.b << " " << k.c;
    EXPECT_DOUBLE_EQ(r2, k.r2) << k.a << " " << k.b << " " << k.c;
  }
}

TEST(Algo_zero, ThirdDegreeRootsAndCaseCodes)
{
  Algo_zero alg;
  double r1 = 0., r2 = 0., r3 = 0.;
  int cas = 0;
  alg.TroisiemeDegre(1., -6., 11., -6., r1, r2, r3, cas);
  EXPECT_EQ(cas, 5);
  EXPECT_NEAR(r1, 3., 4e-15);
  EXPECT_NEAR(r2, 2., 4e-15);
  EXPECT_NEAR(r3, 1., 4e-15);
  // not monic
  alg.TroisiemeDegre(2., -12., 22., -12., r1, r2, r3, cas);
  EXPECT_EQ(cas, 5);
  EXPECT_NEAR(r1, 3., 4e-15);
  alg.TroisiemeDegre(1., 0., 3., 4., r1, r2, r3, cas);
  EXPECT_EQ(cas, 3);
  EXPECT_NEAR(r1, -1., 1e-14);
  // a negligible leading coefficient: the quadratic
  alg.TroisiemeDegre(0., 1., -3., 2., r1, r2, r3, cas);
  EXPECT_EQ(cas, 1);
  EXPECT_DOUBLE_EQ(r1, 1.);
  EXPECT_DOUBLE_EQ(r2, 2.);
  // ... with a suspiciously large root
  const std::string s = kvtest::CaptureCout([&] { alg.TroisiemeDegre(0., 0., 1e-14, 1., r1, r2, r3, cas); });
  EXPECT_EQ(cas, -3);
  EXPECT_EQ(s, "\n sans doute erreur dans le calcul des racines de l'equation du 3ieme degre"
               "\n resultat trop grand -1e+14");
}

TEST(Algo_zero, RestartBlockRoundTrip)
{
  Algo_zero source;
  source.Modif_prec_res_abs(1. / 3.);
  source.Modif_prec_res_rel(2e-5);
  source.Modif_iter_max(31.7);
  source.Modif_coef_mini_delta_x(1e-9);
  source.Modif_mini_delta_x(1e-20);
  source.Modif_nbMaxiIncre(7);
  source.Modif_affichage(4);
  std::ostringstream ecrit;
  source.Ecriture_base_info(ecrit, 1);
  EXPECT_EQ(ecrit.str(),
            "\n Algo_zero:_para: prec_res_abs=  0.33333333333333331 prec_res_rel=  2.0000000000000002e-05"
            " iter_max=  31 coef_mini_delta_x= 1.0000000000000001e-09 mini_delta_x= 9.9999999999999995e-21"
            " maxi_delta_x= 1000000000000 nbMaxiIncre=  7 maxi_test_moins1= 2 permet_affichage= 4\n");
  // other cases write nothing
  std::ostringstream rien;
  source.Ecriture_base_info(rien, 2);
  EXPECT_EQ(rien.str(), "");

  Algo_zero relu;
  std::istringstream lu(ecrit.str());
  relu.Lecture_base_info(lu, 1);
  std::ostringstream reecrit;
  relu.Ecriture_base_info(reecrit, 1);
  EXPECT_EQ(reecrit.str(), ecrit.str());
  // the copy has the same parameters
  std::ostringstream copie;
  Algo_zero(source).Ecriture_base_info(copie, 1);
  EXPECT_EQ(copie.str(), ecrit.str());
  // and the defaults come back
  relu.Init_param_val_defaut();
  std::ostringstream defaut;
  relu.Ecriture_base_info(defaut, 1);
  std::ostringstream neuf;
  Algo_zero().Ecriture_base_info(neuf, 1);
  EXPECT_EQ(defaut.str(), neuf.str());
}

TEST(Algo_zero, RestartBlockWithAWrongKeywordStops)
{
  Algo_zero alg;
  std::istringstream lu("Algo_zero:_parametres: prec_res_abs=  1");
  KV_EXPECT_STOP(alg.Lecture_base_info(lu, 1),
                 "\n erreur en lecture des parametres d'Algo_zero, on devait lire le mot clef "
                 "Algo_zero:_para: et on a lu Algo_zero:_parametres:\n");
}

TEST(Algo_zero, TruncatedRestartBlockStopsAndKeepsTheParameters)
{
  Algo_zero alg;
  std::istringstream lu("Algo_zero:_para: prec_res_abs=  0.5 prec_res_rel=  x");
  KV_EXPECT_STOP(alg.Lecture_base_info(lu, 1), "\n erreur en lecture des parametres d'Algo_zero");
  std::ostringstream ecrit, neuf;
  alg.Ecriture_base_info(ecrit, 1);
  Algo_zero().Ecriture_base_info(neuf, 1);
  EXPECT_EQ(ecrit.str(), neuf.str());
}

TEST(Algo_zero, DisplayOfTheParameters)
{
  const Algo_zero alg;
  const std::string s = kvtest::CaptureCout([&] { alg.Affiche(); });
  EXPECT_EQ(s, "\n Algo_zero:_parametres:  prec_res_abs=  0.001 prec_res_rel=  0.001 iter_max=  20"
               " coef_mini_delta_x= 1e-12 mini_delta_x= 1e-16 maxi_delta_x= 1e+12 nbMaxiIncre=  20"
               " maxi_test_moins1= 2 permet_affichage 0\n");
}

}  // namespace
