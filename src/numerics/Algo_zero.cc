/*
 * Non-template half of a Newton solver: it holds the tuning parameters, saves and reloads them for
 * restarts, computes closed-form roots of degree two and three, and prints the messages of the
 * iteration loop. Defaults are set at construction and may then be overwritten by a restart block,
 * whose writer and reader must agree on word order. The solver template reads these parameters and
 * calls the message methods at its decision points. The two Arret methods end the run, while the
 * other messages only print and leave the outcome to the loop.
 */
#include "numerics/Algo_zero.h"

#include <iostream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"

Algo_zero::Algo_zero()
    : prec_res_abs(0.), prec_res_rel(0.), iter_max(0), coef_mini_delta_x(0.),
      mini_delta_x(0.), maxi_delta_x(0.), nbMaxiIncre(0), maxi_test_moins1(0),
      permet_affichage(0), alg_quartic()
{
  Init_param_val_defaut();
}

Algo_zero::Algo_zero(const Algo_zero& a)
    : prec_res_abs(a.prec_res_abs), prec_res_rel(a.prec_res_rel), iter_max(a.iter_max),
      coef_mini_delta_x(a.coef_mini_delta_x), mini_delta_x(a.mini_delta_x),
      maxi_delta_x(a.maxi_delta_x), nbMaxiIncre(a.nbMaxiIncre),
      maxi_test_moins1(a.maxi_test_moins1), permet_affichage(a.permet_affichage),
      alg_quartic()
{
}

// alg_quartic is left as it is; only the nine scalars travel. A new parameter must be added here,
// in the copy constructor, the defaults and both restart methods, or its value is lost on the way.
Algo_zero& Algo_zero::operator=(const Algo_zero& a)
{
  prec_res_abs = a.prec_res_abs;
  prec_res_rel = a.prec_res_rel;
  iter_max = a.iter_max;
  coef_mini_delta_x = a.coef_mini_delta_x;
  mini_delta_x = a.mini_delta_x;
  maxi_delta_x = a.maxi_delta_x;
  nbMaxiIncre = a.nbMaxiIncre;
  maxi_test_moins1 = a.maxi_test_moins1;
  permet_affichage = a.permet_affichage;
  return *this;
}

void Algo_zero::Init_param_val_defaut()
{
  // The tolerance is prec_res_abs + prec_res_rel * norm, with the same norm being tested. With
  // both at 0.001, a residual passes up to 0.001 / 0.999, about 0.001001. A relative part of 1 or
  // more would accept any finite residual.
  prec_res_abs = 0.001;
  prec_res_rel = 0.001;
  iter_max = 20;
  coef_mini_delta_x = ConstMath::pasmalpetit;
  mini_delta_x = ConstMath::trespetit;
  maxi_delta_x = ConstMath::pasmalgrand;
  // The counter starts at 1 and the solver gives up once it exceeds this limit, so 20 allows 20
  // halvings: the load increment can shrink to 2^-20, about 9.5e-7.
  nbMaxiIncre = 20;
  // Compared with the sum of the residual and tangent counters when a tangent is doubtful. With 2,
  // a first doubtful tangent passes after a normal residual (0 + 1 < 2), but a second in a row
  // fails the increment.
  maxi_test_moins1 = 2;
  permet_affichage = 0;
}

void Algo_zero::Ecriture_base_info(std::ostream& sort, int cas) const
{
  if (cas != 1)
    return;
  // reals at full calculation precision, so that a restart reads back the same values
  const std::streamsize prec = sort.precision(ParaGlob::NbdigdoCA());
  // Each label is one word without blanks, separated from its value by a space, because the reader
  // extracts word, value, word, value in this same order.
  sort << "\n Algo_zero:_para:"
       << " prec_res_abs=  " << prec_res_abs
       << " prec_res_rel=  " << prec_res_rel
       << " iter_max=  " << iter_max
       << " coef_mini_delta_x= " << coef_mini_delta_x
       << " mini_delta_x= " << mini_delta_x
       << " maxi_delta_x= " << maxi_delta_x
       << " nbMaxiIncre=  " << nbMaxiIncre
       << " maxi_test_moins1= " << maxi_test_moins1
       << " permet_affichage= " << permet_affichage << std::endl;
  // The stream belongs to the caller, so its precision is put back for whatever is written next.
  sort.precision(prec);
}

void Algo_zero::Lecture_base_info(std::istream& ent, int cas)
{
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot;
  // An exhausted stream leaves mot empty and ends here too.
  if (mot != "Algo_zero:_para:")
  {
    std::cout << "\n erreur en lecture des parametres d'Algo_zero, on devait lire le mot clef "
              << "Algo_zero:_para: et on a lu " << mot << std::endl;
    Sortie(1);
  }
  // the values go in only when the whole block was read
  double pra = 0., prr = 0., cmdx = 0., mdx = 0., Mdx = 0.;
  int im = 0, nmi = 0, mtm = 0, pa = 0;
  // The labels are skipped without being compared, so the order of the values alone decides which
  // parameter gets which number.
  ent >> mot >> pra >> mot >> prr >> mot >> im >> mot >> cmdx >> mot >> mdx >> mot >> Mdx
      >> mot >> nmi >> mot >> mtm >> mot >> pa;
  // One test covers the whole chain: after a failed extraction the following ones do nothing and
  // the stream stays in error.
  if (!ent)
  {
    std::cout << "\n erreur en lecture des parametres d'Algo_zero, bloc Algo_zero:_para: "
              << "incomplet ou illisible " << std::endl;
    Sortie(1);
  }
  prec_res_abs = pra;
  prec_res_rel = prr;
  iter_max = im;
  coef_mini_delta_x = cmdx;
  mini_delta_x = mdx;
  maxi_delta_x = Mdx;
  nbMaxiIncre = nmi;
  maxi_test_moins1 = mtm;
  permet_affichage = pa;
}

// The heading differs from the restart keyword, so this output cannot be read back by
// Lecture_base_info.
void Algo_zero::Affiche() const
{
  std::cout << "\n Algo_zero:_parametres: "
            << " prec_res_abs=  " << prec_res_abs
            << " prec_res_rel=  " << prec_res_rel
            << " iter_max=  " << iter_max
            << " coef_mini_delta_x= " << coef_mini_delta_x
            << " mini_delta_x= " << mini_delta_x
            << " maxi_delta_x= " << maxi_delta_x
            << " nbMaxiIncre=  " << nbMaxiIncre
            << " maxi_test_moins1= " << maxi_test_moins1
            << " permet_affichage " << permet_affichage << std::endl;
}

void Algo_zero::SecondDegre(double a, double b, double c, double& racine1, double& racine2,
                            int& cas) const
{
  const double eps = ConstMath::trespetit;
  // The threshold is absolute, so scaling the three coefficients together can change the case
  // chosen.
  if (std::fabs(a) <= eps)
  {
    if (std::fabs(b) > eps)
    {
      cas = -3;
      // Example: a = 0, b = 2, c = -6 gives 3 in both roots.
      racine1 = racine2 = -c / b;
    }
    else
      cas = (std::fabs(c) <= eps) ? -1 : -2;
    return;
  }
  const double disc = b * b - 4. * a * c;
  if (disc < 0.)
  {
    // a slightly negative discriminant is taken as a double root
    if (std::fabs(disc / a) <= 1000. * eps)
    {
      cas = 2;
      racine1 = racine2 = -b / (2. * a);
    }
    else
      cas = 0;
  }
  else if (disc == 0.)
  {
    cas = 2;
    racine1 = racine2 = -b / (2. * a);
  }
  else
  {
    const double s = std::sqrt(disc);
    cas = 1;
    // For a = 1, b = -3, c = 2, disc is 1 and the roots are 1 then 2. With all signs reversed, the
    // division by a negative 2a gives 2 then 1.
    racine1 = (-b - s) / (2. * a);
    racine2 = (s - b) / (2. * a);
  }
}

void Algo_zero::TroisiemeDegre(double a, double b, double c, double d, double& racine1,
                               double& racine2, double& racine3, int& cas)
{
  if (std::fabs(a) <= ConstMath::trespetit)
  {
    // The coefficients shift down one degree: b, c, d become the quadratic's a, b, c. racine3 is
    // not written on this path.
    SecondDegre(b, c, d, racine1, racine2, cas);
    const double grand = ConstMath::pasmalgrand;
    // An oversized root only triggers a message; the roots and cas are still returned unchanged.
    if (cas == 1 && (std::fabs(racine1) > grand || std::fabs(racine2) > grand))
      std::cout << "\n sans doute erreur dans le calcul des racines de l'equation du 3ieme degre"
                << "\n resultat trop grand " << racine1 << " " << racine2;
    else if ((cas == 2 || cas == -3) && std::fabs(racine1) > grand)
      std::cout << "\n sans doute erreur dans le calcul des racines de l'equation du 3ieme degre"
                << "\n resultat trop grand " << racine1;
    return;
  }
  double rts[3] = {0., 0., 0.};
  // Dividing by a gives the monic form; the test above has already excluded a zero a.
  const int m = alg_quartic.cubic(b / a, c / a, d / a, rts);
  if (m != 1 && m != 3)
  {
    std::cout << "\n erreur pas de racine pour l'equation cubique !"
              << "\n Algo_zero::TroisiemeDegre(..";
    Sortie(1);
  }
  // 1 root gives 3 and 3 roots give 5, which keeps these codes apart from the quadratic's -3 to 2.
  // With one root, racine2 and racine3 keep the caller's values.
  cas = m + 2;
  racine1 = rts[0];
  if (m == 3)
  {
    racine2 = rts[1];
    racine3 = rts[2];
  }
}

bool Algo_zero::Niveau_sup(int k) const
{
  // A non-zero local level replaces the global one even when it is lower: local 1 with global 10
  // still refuses k = 1.
  if (permet_affichage != 0)
    return permet_affichage > k;
  return ParaGlob::NiveauImpression() > k;
}

void Algo_zero::Message_residu_infini(int iter, const Vecteur& residu) const
{
  std::cout << "\n Algo_zero::Newton_raphson: iteration: " << iter << "\n residu: ";
  residu.Affiche();
  std::cout << "\n *** pb resolution residu infini "
            << "\n Algo_zero::Newton_raphson( " << std::flush;
}

void Algo_zero::Message_convergence(int iter, int incre, double alpha, double delta_alpha,
                                    const Vecteur& residu) const
{
  std::cout << "\n Algo_zero::Newton_raphson: convergence pour " << iter << " iteration(s) "
            << incre << " increment(s) "
            << " , alpha=  " << alpha << " et delta_alpha= " << delta_alpha << "\n  residu: ";
  residu.Affiche();
  std::cout << std::flush;
}

// Ends on the matrix label because the solver prints the tangent itself right afterwards; the
// matrix type thus stays out of this code.
void Algo_zero::Message_tangente(int iter, const Vecteur& residu) const
{
  std::cout << "\n Algo_zero::Newton_raphson: iteration: " << iter << "\n residu: ";
  residu.Affiche();
  std::cout << "\n matrice tangente: ";
}

void Algo_zero::Message_delta_x_infini(const Vecteur& delta_x) const
{
  std::cout << "\n *** pb resolution delta_x est infini " << delta_x
            << "\n Algo_zero::Newton_raphson( " << std::flush;
}

void Algo_zero::Message_limitation(double facteur) const
{
  std::cout << "\n Algo_zero::Newton_raphson: limitation de delta_x: " << facteur;
}

void Algo_zero::Message_increment(const Vecteur& delta_x, const Vecteur& x) const
{
  std::cout << "\n  delta_X :";
  delta_x.Affiche();
  std::cout << "\n x :";
  x.Affiche();
  std::cout << std::flush;
}

// Reached for a tangent code other than 1, -1 and 0 while somme does not exceed maxi_test_moins1;
// beyond that the solver halves the increment instead. Being declared noreturn, it must end in
// Sortie.
void Algo_zero::Arret_code_derivee(int err, int somme) const
{
  std::cout << "\n %% Algo_zero::Newton_raphson: cas non prevu de retour d'erreur sur la derivee =  "
            << err << " %% arret algo Newton %% "
            << " glob_err_res+glob_err_der+1= " << somme
            << " maxi_test_moins1= " << maxi_test_moins1 << std::flush;
  Sortie(1);
}

void Algo_zero::Message_residu_initial() const
{
  // Unlike Niveau_sup, either level is enough here: local 1 with global 4 prints.
  if (permet_affichage > 1 || ParaGlob::NiveauImpression() > 3)
    std::cout << "\n %% Algo_zero::Newton_raphson: des le debut, erreur fatale sur le calcul du residu "
              << " %% arret algo Newton %% " << std::endl;
}

void Algo_zero::Arret_code_residu(int err) const
{
  std::cout << "\n %% Algo_zero::Newton_raphson: cas non prevu de retour d'erreur sur le residu =  "
            << err << " %% arret algo Newton %% " << std::flush;
  Sortie(1);
}

void Algo_zero::Message_incre_maxi() const
{
  std::cout << "\n Algo_zero::Newton_raphson: %% on atteind le nombre d'increment maxi  "
            << nbMaxiIncre << " %% arret algo Newton %% " << std::flush;
}

// Called before the halving, so alpha, delta_alpha, incre and iter describe the attempt that has
// just failed.
void Algo_zero::Message_non_convergence(double alpha, double delta_alpha, int incre, int iter,
                                        double norme, int phase, double max_delta) const
{
  std::cout << "\n Algo_zero::Newton_raphson: non convergence pour alpha=  " << alpha
            << " et delta_alpha= " << delta_alpha << " ( incre= " << incre << " iter= " << iter
            << " ||residu||= " << norme << ") ";
  // Phase -1 means too many iterations, -2 a correction below mini_delta_x, -3 one above
  // maxi_delta_x, and -4 a correction tiny relative to x or a callback that failed or was doubtful
  // too often.
  if (Niveau_sup(6))
    std::cout << "\n phase_convergence= " << phase << " delta_x.Max_val_abs()= " << max_delta
              << "(mini_delta_x= " << mini_delta_x << " maxi_delta_x= " << maxi_delta_x
              << " iter_max= " << iter_max << ") "
              << " prec_res_reelle=" << (prec_res_abs + prec_res_rel * norme);
  std::cout << std::flush;
}
