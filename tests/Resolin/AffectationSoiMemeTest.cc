// Assignment of a matrix to itself through the abstract interface, as a local Newton
// does when its tangent callback returns the very matrix it solves.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Resolin/MatBand.h"
#include "Resolin/MatDiag.h"
#include "Resolin/MatLapack.h"
#include "Resolin/Mat_creuse_CompCol.h"
#include "Resolin/Mat_pleine.h"
#include "geometry/Vecteur.h"
#include "numerics/Algo_zero.h"

namespace {

struct CasStockage
{
  const char* nom;
  // Each call returns a new matrix that the caller must own; the test puts it in a unique_ptr at
  // once.
  std::function<Mat_abstraite*()> fabrique;  // a 3 x 3 matrix of that storage
  bool diagonale;                            // only the diagonal is stored
};

Tableau<Tableau<int> > Tout_couple()
{
  // The single inner table lists 1, 2 and 3 together, so the compressed-column matrix has a place
  // for all nine couples (i, j) that the test writes.
  Tableau<Tableau<int> > t(1);
  t(1).Change_taille(3);
  for (int i = 1; i <= 3; ++i) t(1)(i) = i;
  return t;
}

const CasStockage cas_stockage[] = {
    {"Mat_pleine", [] { return new Mat_pleine(3, 3, 0.); }, false},
    {"MatLapack", [] { return new MatLapack(3, 3, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT); }, false},
    {"MatBand", [] { return new MatBand(BANDE_SYMETRIQUE, 3, 3, 0.); }, false},
    {"MatDiag", [] { return new MatDiag(3, 0.); }, true},
    {"Mat_creuse_CompCol", [] { return new Mat_creuse_CompCol(3, 3, Tout_couple()); }, false},
};

// Symmetric, diagonally dominant entries (i, j), or only its diagonal.
double Terme(int i, int j, bool diagonale)
{
  // Gives 5, 6, 7 on the diagonal and, for example, 1/3 at both (1, 2) and (2, 1). The band keeps
  // these two in one slot, so the second write must repeat the first value.
  if (i == j) return 4. + i;
  return diagonale ? 0. : 1. / (i + j);
}

TEST(AffectationSoiMeme, ChaqueStockageGardeSesTermes)
{
  for (const CasStockage& c : cas_stockage)
  {
    std::unique_ptr<Mat_abstraite> m(c.fabrique());
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        if (!c.diagonale || i == j) (*m)(i, j) = Terme(i, j, c.diagonale);
    // Through the base-class reference the next line calls the assignment of Mat_abstraite, with
    // one object as both source and target.
    Mat_abstraite& a = *m;
    a = *m;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        if (!c.diagonale || i == j)
        {
          EXPECT_EQ(static_cast<const Mat_abstraite&>(a)(i, j), Terme(i, j, c.diagonale))
              << c.nom << " (" << i << "," << j << ")";
        }
  }
}

TEST(AffectationSoiMeme, MatLapackFactoriseeGardeSesFacteurs)
{
  MatLapack m(2, 2, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
  m(1, 1) = 2.;
  m(1, 2) = 1.;
  m(2, 1) = 1.;
  m(2, 2) = 3.;
  Vecteur b(2), x(2);
  b(1) = 3.;
  b(2) = 4.;
  m.Resol_systID_2(b, x);
  EXPECT_NEAR(x(1), 1., 1e-14);
  EXPECT_NEAR(x(2), 1., 1e-14);
  // Copied after the solve, so the reference is what the solve left in m, not the entries 2, 1, 1,
  // 3 written above.
  const MatLapack facteurs(m);
  Mat_abstraite& a = m;
  a = m;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(m(i, j), facteurs(i, j)) << i << "," << j;
}

// R(x) = (x1^2 + x2 - 3, x1 + x2^2 - 5), root (1, 2); the tangent is returned in the
// matrix the solver is given for the root tangent.
struct SystemeEssai
{
  MatLapack tangente{2, 2, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT};
  Vecteur residu{2};
  // The result is a reference to the member, overwritten by the next call; Tangente therefore
  // copies it into r.
  Vecteur& Residu(const double&, const Vecteur& x, int& err)
  {
    err = 1;
    residu(1) = x(1) * x(1) + x(2) - 3.;
    residu(2) = x(1) + x(2) * x(2) - 5.;
    return residu;
  }
  Mat_abstraite& Tangente(const double& alpha, const Vecteur& x, Vecteur& r, int& err)
  {
    r = Residu(alpha, x, err);
    // The solver works on this same matrix, so all four terms are written again at each call,
    // whatever it left there.
    tangente.Initialise(0.);
    tangente(1, 1) = 2. * x(1);
    tangente(1, 2) = 1.;
    tangente(2, 1) = 1.;
    tangente(2, 2) = 2. * x(2);
    return tangente;
  }
};

TEST(AffectationSoiMeme, NewtonAvecLaTangenteCommeMatriceDeSortie)
{
  SystemeEssai s;
  Algo_zero algo;
  algo.Modif_prec_res_abs(1e-12);
  algo.Modif_prec_res_rel(0.);
  Vecteur depart(2), racine(2);
  depart(1) = 1.2;
  depart(2) = 1.8;
  int nb_incr = 0, nb_iter = 0;
  // s.tangente is the output argument and also what Tangente returns, so copying the returned
  // tangent into the output is a self-assignment.
  const bool ok = algo.Newton_raphson(s, &SystemeEssai::Residu, &SystemeEssai::Tangente, depart, racine,
                                      s.tangente, nb_incr, nb_iter, 0.);
  ASSERT_TRUE(ok);
  EXPECT_NEAR(racine(1), 1., 1e-10);
  EXPECT_NEAR(racine(2), 2., 1e-10);
  EXPECT_EQ(nb_incr, 1);
}

}  // namespace
