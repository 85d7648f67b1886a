#include <cmath>

#include <gtest/gtest.h>

#include "Resolin/Mat_abstraite.h"
#include "Resolin/Mat_pleine.h"
#include "geometry/Vecteur.h"
#include "numerics/Algo_zero.h"

namespace {

// R(alpha, x) = (x1^2 - 4 alpha, x2^3 - 8 alpha): root (2, 2) at alpha = 1. The tangent is
// handed as the abstract matrix, as the laws do.
class LoiDense
{
 public:
  LoiDense() : r(2), tangente(2, 2) {}
  Vecteur& Residu(const double& alpha, const Vecteur& x, int& err)
  {
    r(1) = x(1) * x(1) - 4. * alpha;
    r(2) = x(2) * x(2) * x(2) - 8. * alpha;
    err = 1;
    return r;
  }
  Mat_abstraite& Tangente(const double& alpha, const Vecteur& x, Vecteur& residu, int& err)
  {
    residu = Residu(alpha, x, err);
    tangente.Initialise(0.);
    tangente(1, 1) = 2. * x(1);
    tangente(2, 2) = 3. * x(2) * x(2);
    return tangente;
  }

 private:
  Vecteur r;
  Mat_pleine tangente;
};

TEST(Newton_raphson, SolvesWithTheAbstractMatrixOfTheLaws)
{
  Algo_zero alg;
  LoiDense loi;
  Vecteur x0(2, 1.), racine(2);
  Mat_pleine der(2, 2);
  Mat_abstraite& der_abstraite = der;
  int nb_incr = 0, nb_iter = 0;
  ASSERT_TRUE(alg.Newton_raphson(loi, &LoiDense::Residu, &LoiDense::Tangente, x0, racine, der_abstraite, nb_incr,
                                 nb_iter, 10.));
  // converged on the residual, with the solver's default tolerances
  EXPECT_NEAR(racine(1), 2., 1e-4);
  EXPECT_NEAR(racine(2), 2., 1e-4);
  EXPECT_GT(nb_iter, 0);
}

}  // namespace
