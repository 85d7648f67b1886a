/*
 * Checks MathUtil2::V_Propres3x3, which receives a symmetric 3x3 matrix, its eigenvalues in
 * decreasing order and a code for their multiplicity, and returns three eigenvectors. Results are
 * judged by properties rather than by fixed components: unit length, a small residual |A v -
 * lambda v| and mutual orthogonality. The code is passed by reference and becomes -1 when it
 * contradicts the matrix, with a report on the console. Arguments of the wrong size or order stop
 * the program.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "geometry/Coordonnee.h"
#include "geometry/MathUtil2.h"

namespace {

// Takes the rows from a C array indexed from 0 into a matrix indexed from 1.
Mat_pleine Matrice(const double (&a)[3][3])
{
  Mat_pleine m(3, 3);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      m(i + 1, j + 1) = a[i][j];
  return m;
}

double Produit(const Coordonnee& a, const Coordonnee& b) { return a(1) * b(1) + a(2) * b(2) + a(3) * b(3); }

// |A v - lambda v|
double Residu(const Mat_pleine& A, const Coordonnee& v, double lambda)
{
  double s = 0.;
  for (int i = 1; i <= 3; ++i)
  {
    // Starts from -lambda v(i), so that adding row i of A v leaves the component of the
    // difference.
    double r = -lambda * v(i);
    for (int j = 1; j <= 3; ++j) r += A(i, j) * v(j);
    s += r * r;
  }
  return std::sqrt(s);
}

TEST(V_Propres3x3, DistinctDoubleAndTripleRoots)
{
  struct Cas
  {
    const char* nom;
    double a[3][3];
    double vp[3];
    // 0 for a triple root, 1 for three distinct ones, 2 when the first two are equal, 3 when the
    // last two are.
    int cas;
  };
  // A block with d on the diagonal and 1 beside it has the eigenvalues d + 1 and d - 1: 3 gives 4
  // and 2, which with the separate 4 makes a double root; 5 gives 6 and 4, which with 2 makes
  // three distinct roots, hence code 1.
  const Cas table[] = {
      {"diagonal", {{3, 0, 0}, {0, 2, 0}, {0, 0, 1}}, {3, 2, 1}, 1},
      {"double first", {{3, 1, 0}, {1, 3, 0}, {0, 0, 4}}, {4, 4, 2}, 2},
      {"double last", {{2, 0, 0}, {0, 5, 1}, {0, 1, 5}}, {6, 4, 2}, 1},
      {"spherical", {{5, 0, 0}, {0, 5, 0}, {0, 0, 5}}, {5, 5, 5}, 0},
      {"double second", {{1, 0, 0}, {0, 3, 0}, {0, 0, 1}}, {3, 1, 1}, 3},
  };
  for (const Cas& c : table)
  {
    const Mat_pleine A = Matrice(c.a);
    // A modifiable copy, since the call may rewrite the code; for consistent data it must come
    // back unchanged.
    int cas = c.cas;
    std::string sortie;
    Tableau<Coordonnee> V;
    sortie = kvtest::CaptureCout([&] { V = MathUtil2::V_Propres3x3(A, Coordonnee(c.vp[0], c.vp[1], c.vp[2]), cas); });
    EXPECT_EQ(cas, c.cas) << c.nom;
    EXPECT_EQ(sortie, "") << c.nom;
    // Row = code, column = vector: the eigenvalue each returned vector belongs to.
    const double lambda[4][3] = {{c.vp[0], c.vp[0], c.vp[0]},
                                 {c.vp[0], c.vp[1], c.vp[2]},
                                 {c.vp[0], c.vp[0], c.vp[2]},
                                 {c.vp[0], c.vp[1], c.vp[1]}};
    for (int i = 1; i <= 3; ++i)
    {
      EXPECT_NEAR(V(i).Norme(), 1., 1e-12) << c.nom << " " << i;
      EXPECT_LT(Residu(A, V(i), lambda[c.cas][i - 1]), 1e-10) << c.nom << " " << i;
      // Needed for multiple roots, where the same vector returned twice would pass the two checks
      // above.
      for (int j = i + 1; j <= 3; ++j)
        EXPECT_NEAR(Produit(V(i), V(j)), 0., 1e-12) << c.nom << " " << i << j;
    }
  }
}

TEST(V_Propres3x3, DoubleRootEigenplaneIsNormalToTheSingleOne)
{
  const Mat_pleine A = Matrice({{3, 1, 0}, {1, 3, 0}, {0, 0, 4}});
  int cas = 2;
  const Tableau<Coordonnee> V = MathUtil2::V_Propres3x3(A, Coordonnee(4, 4, 2), cas);
  // Eigenvector of the single root: A(1, -1, 0) = (2, -2, 0). Within the plane of the double root
  // 4 the vectors are free to turn, so they are only compared with this normal.
  const Coordonnee n = Coordonnee(1, -1, 0) * (1. / std::sqrt(2.));
  EXPECT_NEAR(Produit(V(1), n), 0., 1e-12);
  EXPECT_NEAR(Produit(V(2), n), 0., 1e-12);
  // The sign of an eigenvector is arbitrary, hence the absolute value.
  EXPECT_NEAR(std::fabs(Produit(V(3), n)), 1., 1e-12);
}

TEST(V_Propres3x3, CaseCodeInconsistentWithTheRanksIsReported)
{
  const Mat_pleine A = Matrice({{3, 1, 0}, {1, 3, 0}, {0, 0, 4}});
  // Claims three distinct roots, but A - 4I has the rows (-1, 1, 0), (1, -1, 0) and (0, 0, 0),
  // thus rank 1.
  int cas = 1;
  const std::string sortie =
      kvtest::CaptureCout([&] { MathUtil2::V_Propres3x3(A, Coordonnee(4, 4, 2), cas); });
  EXPECT_EQ(cas, -1);
  EXPECT_NE(sortie.find("\n erreur au niveau du rang de matrice: rang_B == 1, on devrait donc avoir deux valeurs "
                        "propres identiques alors que cas =  1"),
            std::string::npos);
  // the eigenvalue table is (0, 0, 0): every vector fails its check
  EXPECT_NE(sortie.find("\n erreur le vecteur (i= 3) propre "), std::string::npos);

  const Mat_pleine cinq = Matrice({{5, 0, 0}, {0, 5, 0}, {0, 0, 5}});
  // Here A - 5I is null, rank 0, which calls for code 0.
  int cas2 = 1;
  const std::string s2 = kvtest::CaptureCout([&] { MathUtil2::V_Propres3x3(cinq, Coordonnee(5, 5, 5), cas2); });
  EXPECT_EQ(cas2, -1);
  EXPECT_NE(s2.find("normalement on devrait avoir cas = 0, et en fait on a : cas=   1"), std::string::npos);
}

TEST(V_Propres3x3, RefusedArguments)
{
  const Mat_pleine A = Matrice({{3, 0, 0}, {0, 2, 0}, {0, 0, 1}});
  // The code fits this diagonal matrix, so each stop below comes from the other arguments:
  // increasing values, two values instead of three, then a 2x2 matrix.
  int cas = 1;
  KV_EXPECT_STOP(MathUtil2::V_Propres3x3(A, Coordonnee(1, 2, 3), cas),
                 "\n erreur les trois valeurs propres ne sont pas dans le bon ordre (VP(1) >= VP(2) >= VP(3)) "
                 "\n VP(1)= 1, VP(2)= 2, VP(3)= 3\n V_Propres3x3(...");
  KV_EXPECT_STOP(MathUtil2::V_Propres3x3(A, Coordonnee(2, 1), cas), "\n erreur il n'y a pas 3 valeurs propres !  ");
  KV_EXPECT_STOP(MathUtil2::V_Propres3x3(Mat_pleine(2, 2), Coordonnee(3, 2, 1), cas),
                 "\n erreur de dimension: Nb_colonne()= 2, Nb_ligne()= 2");
}

}  // namespace
