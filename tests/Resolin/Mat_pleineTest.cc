/*
 * Checks the dense matrix class on small cases worked out by hand: construction, resizing, row
 * views, products, sums, inspection and the text forms. Matrices and vectors come from Fait and V,
 * which take their entries written out, row after row for a matrix, so an expected value can be
 * traced back to the literals; indices start at 1. Misuse goes through KV_EXPECT_STOP, given the
 * call and a text expected from its stop. Several tests view a matrix as Mat_abstraite to reach a
 * second set of operators with checks of their own. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "KvTestSupport.h"
#include "MatricesEssai.h"
#include "Resolin/ErrResolve_system_lineaire.h"
#include "Resolin/Mat_pleine.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"

namespace {

// ---------------------------------------------------------------- kinds and storage

TEST(Mat_pleine, KindsGivenByTheConstructors)
{
  // The kinds follow from the shape alone: equal sizes give CARREE, 0 x 0 included, and the square
  // cases go from CRAMER at size 3 to CHOLESKY at size 4. The 2 x 3 case is RECTANGLE with
  // CHOLESKY.
  struct Cas
  {
    int n, m;
    Enum_matrice type;
    Enum_type_resolution_matri resol;
  };
  const Cas cas[] = {{0, 0, CARREE, CRAMER},   {3, 3, CARREE, CRAMER},      {4, 4, CARREE, CHOLESKY},
                     {2, 3, RECTANGLE, CHOLESKY}, {1, 1, CARREE, CRAMER}};
  for (const Cas& c : cas)
  {
    Mat_pleine a(c.n, c.m, 0.);
    EXPECT_EQ(a.Type_matrice(), c.type) << c.n << "x" << c.m;
    EXPECT_EQ(a.Type_resolution(), c.resol) << c.n << "x" << c.m;
    EXPECT_EQ(a.Type_preconditionnement(), RIEN_PRECONDITIONNEMENT);
  }
  // The default constructor also leaves no rows, yet its kinds are RECTANGLE and CHOLESKY, unlike
  // those of the 0 x 0 matrix in the table.
  Mat_pleine d;
  EXPECT_EQ(d.Type_matrice(), RECTANGLE);
  EXPECT_EQ(d.Type_resolution(), CHOLESKY);
  EXPECT_EQ(d.Nb_ligne(), 0);
}

TEST(Mat_pleine, ShapesWithoutColumnsOrRows)
{
  Mat_pleine a(3, 0, 0.);
  EXPECT_EQ(a.Nb_ligne(), 3);
  EXPECT_EQ(a.Nb_colonne(), 0);
  // Without a row there is nothing to carry a column count, so the 5 asked for reads back as 0,
  // while 3 rows of no columns keep their 3.
  Mat_pleine b(0, 5, 0.);
  EXPECT_EQ(b.Nb_ligne(), 0);
  EXPECT_EQ(b.Nb_colonne(), 0);
  Mat_pleine z(0, 0, 0.);
  // Starting from 7 shows that MaxiValAbs writes both indices even when the matrix is empty; 0 is
  // never a valid index here, so it means that no entry was found.
  int i = 7, j = 7;
  EXPECT_EQ(z.MaxiValAbs(i, j), 0.);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(j, 0);
}

TEST(Mat_pleine, AssignmentKeepsTheTargetKindsAndAbstractAssignmentChecksThem)
{
  Mat_pleine c = Fait(2, 2, {1, 2, 3, 4});
  Mat_pleine d;
  // Plain assignment takes the size and the values of c but not its kinds: d becomes 2 x 2 and
  // still answers RECTANGLE and CHOLESKY, as the default constructor set them.
  d = c;
  EXPECT_EQ(d.Nb_ligne(), 2);
  EXPECT_EQ(d(2, 1), 3.);
  EXPECT_EQ(d.Type_matrice(), RECTANGLE);
  EXPECT_EQ(d.Type_resolution(), CHOLESKY);
  Mat_pleine r(2, 3, 0.);
  // The reference selects the assignment between abstract matrices, which compares the kinds first
  // and stops instead of resizing the 2 x 3 target.
  Mat_abstraite& ra = r;
  KV_EXPECT_STOP(ra = static_cast<const Mat_abstraite&>(c), " les matrices sont de types différents RECTANGLE  CARREE");
}

TEST(Mat_pleine, RowViewsWriteIntoTheMatrixAndCopiesDoNot)
{
  Mat_pleine a = Fait(2, 3, {1, 2, 3, 4, 5, 6});
  // Ligne_set gives a view, so this write reaches a(2,3). Ligne and Colonne below give separate
  // vectors: setting l(1) to -1 leaves a(2,1) at 4, and the column taken afterwards already holds
  // 60.
  a.Ligne_set(2)(3) = 60.;
  EXPECT_EQ(a(2, 3), 60.);
  Vecteur l = a.Ligne(2);
  l(1) = -1.;
  EXPECT_EQ(a(2, 1), 4.);
  Vecteur c = a.Colonne(3);
  EXPECT_EQ(c.Taille(), 2);
  EXPECT_EQ(c(2), 60.);
  // a copy of the matrix owns its values
  Mat_pleine b(a);
  b(1, 1) = 100.;
  EXPECT_EQ(a(1, 1), 1.);
}

TEST(Mat_pleine, ResizeRebuildsTheViews)
{
  Mat_pleine a(2, 5, 3.);
  // Both shapes hold 10 values, so an unchanged amount of storage must still be cut into rows
  // again: 5 views of 2 values in place of 2 views of 5. Stale views would show up in the sizes
  // checked below.
  a.Initialise(5, 2, 1.);
  EXPECT_EQ(a.Nb_ligne(), 5);
  EXPECT_EQ(a.Nb_colonne(), 2);
  for (int i = 1; i <= 5; ++i)
  {
    EXPECT_EQ(a.Ligne_set(i).Taille(), 2);
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(a(i, j), 1.);
  }
  a.Initialise(1, 2, 0.);
  EXPECT_EQ(a.Nb_ligne(), 1);
  a(1, 2) = 4.;
  EXPECT_EQ(a.Ligne(1)(2), 4.);
  EXPECT_EQ(a.Type_matrice(), RECTANGLE);
  a.Libere();
  EXPECT_EQ(a.Nb_ligne(), 0);
  EXPECT_EQ(a.Nb_colonne(), 0);
  EXPECT_EQ(a.Place(), 0);
  KV_EXPECT_STOP(a.Initialise(-1, 2, 0.), "Erreur sur les dimensions de la matrice !\nMAT_PLEINE::MAT_PLEINE (int ,int ,double )\n");
}

TEST(Mat_pleine, MatrixOverCallerStorage)
{
  Mat_pleine a = Fait(2, 2, {1, 2, 3, 4});
  double bloc[4] = {0, 0, 0, 0};
  {
    // The values of a are copied into bloc row after row, entry (i,j) at (i - 1) * 2 + (j - 1). So
    // (2,1) = 3 is at bloc[2], and the write to v(1,2) lands in bloc[1].
    Mat_pleine v(true, bloc, a);
    EXPECT_EQ(bloc[2], 3.);
    v(1, 2) = 9.;
    EXPECT_EQ(v.Type_resolution(), CRAMER);
  }
  EXPECT_EQ(bloc[1], 9.);  // the block outlives the matrix and keeps its values
}

TEST(Mat_pleine, RowAndColumnReplacement)
{
  // The order of the calls decides the result. Row 1 becomes 1 2 3, column 3 then overwrites its
  // end with 7 and puts 8 in row 2, and filling row 2 with 5 replaces that 8.
  Mat_pleine a(2, 3, 0.);
  a.RemplaceLigneSpe(1, V({1, 2, 3}));
  a.RemplaceColonneSpe(3, V({7, 8}));
  a.MetValLigne(2, 5.);
  EXPECT_EQ(a(1, 2), 2.);
  EXPECT_EQ(a(1, 3), 7.);
  EXPECT_EQ(a(2, 3), 5.);
  a.MetValColonne(1, -1.);
  EXPECT_EQ(a(2, 1), -1.);
  EXPECT_EQ(a.LigneSpe(1)(3), 7.);
  KV_EXPECT_STOP(a.RemplaceLigneSpe(1, V({1, 2})), "a remplacer n est pas bonne ");
  KV_EXPECT_STOP(a.RemplaceColonneSpe(1, V({1, 2, 3})), " tailleColMatrice = 2");
}

// ---------------------------------------------------------------- products

TEST(Mat_pleine, ProductsWithVectors)
{
  const Mat_pleine a = Fait(2, 3, {1, 2, 3, 4, 5, 6});
  const Vecteur r = a.Prod_mat_vec(V({1, 0, -1}));
  EXPECT_EQ(r, V({-2, -2}));
  EXPECT_EQ(a * V({1, 1, 1}), V({6, 15}));
  EXPECT_EQ(a.Prod_vec_mat(V({1, -1})), V({-3, -3, -3}));
  // The size 7 is wrong on purpose: the form with a result argument resizes it, to the 2 rows for
  // the first product and to the 3 columns for the next one.
  Vecteur res(7);
  a.Prod_mat_vec(V({1, 1, 1}), res);
  EXPECT_EQ(res, V({6, 15}));
  a.Prod_vec_mat(V({1, 1}), res);
  EXPECT_EQ(res, V({5, 7, 9}));
  EXPECT_EQ(a.Prod_Ligne_vec(2, V({1, 1, 1})), 15.);
  EXPECT_EQ(a.Prod_vec_col(3, V({1, 2})), 15.);
  // The matrix times (1, 0, 1) is (1 + 3, 4 + 6) = (4, 10), and its product with (1, 2) is 4 + 20
  // = 24.
  EXPECT_EQ(a.vectT_mat_vec(V({1, 2}), V({1, 0, 1})), 1 + 3 + 2 * (4 + 6));
}

TEST(Mat_pleine, ProductSizeErrors)
{
  const Mat_pleine a = Fait(2, 3, {1, 2, 3, 4, 5, 6});
  KV_EXPECT_STOP(a.Prod_mat_vec(V({1, 2})), "\n Mat_pleine::Prod_mat_vec (const  Vecteur& vec)");
  KV_EXPECT_STOP(a.Prod_vec_mat(V({1, 2, 3})), "la première colonne de la matrice n'a pas la même dimension");
  KV_EXPECT_STOP(a.Prod_Ligne_vec(1, V({1})), " tailleligneMatrice = 3 taillevecteur = 1");
  KV_EXPECT_STOP(a.Prod_vec_col(1, V({1})), " tailleColMatrice = 2 taillevecteur = 1");
  // The left vector is checked before the right one. Here both have size 3 and the 2 rows refuse
  // the first; on the next line the first fits, so the error is about the second, which has 2
  // values for 3 columns.
  KV_EXPECT_STOP(a.vectT_mat_vec(V({1, 2, 3}), V({1, 2, 3})), "la dimension de (vec1)^T= 3");
  KV_EXPECT_STOP(a.vectT_mat_vec(V({1, 2}), V({1, 2})), "la dimension de (vec2)= 2");
}

// ---------------------------------------------------------------- arithmetic

TEST(Mat_pleine, DenseArithmetic)
{
  const Mat_pleine a = Fait(2, 2, {1, 2, 3, 4});
  const Mat_pleine b = Fait(2, 2, {0, 1, 1, 0});
  EXPECT_EQ(a + b, Fait(2, 2, {1, 3, 4, 4}));
  EXPECT_EQ(a - b, Fait(2, 2, {1, 1, 2, 4}));
  EXPECT_EQ(-a, Fait(2, 2, {-1, -2, -3, -4}));
  EXPECT_EQ(a * b, Fait(2, 2, {2, 1, 4, 3}));
  EXPECT_EQ(a * 2., Fait(2, 2, {2, 4, 6, 8}));
  const Mat_pleine c = Fait(2, 3, {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(c.Transpose(), Fait(3, 2, {1, 4, 2, 5, 3, 6}));
  EXPECT_EQ(a * c, Fait(2, 3, {9, 12, 15, 19, 26, 33}));
  // d goes through a + b - a and must come back to b exactly; small integers have no rounding in
  // double, so strict equality is fair here.
  Mat_pleine d(a);
  d += b;
  d -= a;
  EXPECT_EQ(d, b);
  d *= 3.;
  EXPECT_EQ(d(1, 2), 3.);
  // Between two dense matrices a difference of shape is just an inequality. The abstract
  // comparison, reached by the cast on the next line, stops on such a pair, as
  // AbstractSumsAndComparison shows.
  EXPECT_FALSE(a == c);
  EXPECT_TRUE(a != static_cast<const Mat_abstraite&>(b));
}

TEST(Mat_pleine, ArithmeticShapeErrors)
{
  const Mat_pleine a = Fait(2, 2, {1, 2, 3, 4});
  const Mat_pleine c(2, 3, 1.);
  KV_EXPECT_STOP(a + c, "Erreur : dimensions des matrices non egales\nMAT_PLEINE::OPERATOR+ (const Mat_pleine& )\n");
  KV_EXPECT_STOP(a - c, "MAT_PLEINE::OPERATOR- (const Mat_pleine& )\n");
  KV_EXPECT_STOP(c * c, "Erreur : dimensions des matrices non valables\nMAT_PLEINE::OPERATOR* (const Mat_pleine& )\n");
  KV_EXPECT_STOP(Mat_pleine().Transpose(), "MAT_PLEINE::TRANSPOSE ( )\n");
  Mat_pleine e(a);
  KV_EXPECT_STOP(e -= c, "MAT_PLEINE::OPERATOR-= (const Mat_pleine& )\n");
}

TEST(Mat_pleine, AbstractSumsAndComparison)
{
  Mat_pleine a = Fait(2, 2, {1, 2, 3, 4});
  const Mat_pleine b = Fait(2, 2, {1, 1, 1, 1});
  Mat_abstraite& aa = a;
  aa += b;
  EXPECT_EQ(a, Fait(2, 2, {2, 3, 4, 5}));
  aa -= b;
  EXPECT_EQ(a, Fait(2, 2, {1, 2, 3, 4}));
  EXPECT_TRUE(aa == static_cast<const Mat_abstraite&>(Fait(2, 2, {1, 2, 3, 4})));
  // r has the same 2 rows as a, so the stop can come from the kind alone. The 3 x 3 matrix further
  // down is square like a, passes that check and is stopped by its number of rows.
  const Mat_pleine r(2, 3, 0.);
  KV_EXPECT_STOP(aa += r, " erreur les matrices sont de types differents CARREE  RECTANGLE\nMat_pleine::operator+= (const Mat_abstraite& b)");
  KV_EXPECT_STOP(aa == static_cast<const Mat_abstraite&>(r), " erreur les matrices sont de types différents ");
  const Mat_pleine big(3, 3, 0.);
  KV_EXPECT_STOP(aa -= big, " les matrices ont un nombre de ligne différent 2  3\nMat_pleine::operator-= (const Mat_abstraite& b)");
  KV_EXPECT_STOP(aa == static_cast<const Mat_abstraite&>(big), " les matrices ont un nombre de ligne différent 2  3");
}

TEST(Mat_pleine, TransferToAnotherMatrix)
{
  const Mat_pleine a = Fait(2, 2, {1, 2, 3, 4});
  Mat_pleine b(3, 3, 7.);
  // The target keeps its 3 x 3 size: the 2 x 2 values go to its top left corner and the other
  // entries, 7 before, become 0.
  Mat_pleine(a).Transfert_vers_mat(b);
  EXPECT_EQ(b, Fait(3, 3, {1, 2, 0, 3, 4, 0, 0, 0, 0}));
}

// ---------------------------------------------------------------- inspection

TEST(Mat_pleine, SymmetryTestAndSymmetrisation)
{
  // The test has a tolerance: a gap of 1e-12 still counts as symmetric and one of 1e-6 does not. A
  // matrix that is not square answers 0 without stopping.
  Mat_pleine a = Fait(2, 2, {1, 2, 2 + 1e-12, 1});
  EXPECT_EQ(a.Symetrie(), 1);
  a(2, 1) = 2 + 1e-6;
  EXPECT_EQ(a.Symetrie(), 0);
  EXPECT_EQ(Mat_pleine(2, 3, 0.).Symetrie(), 0);
  const std::string s = kvtest::CaptureCout([&] { a.AfficheNonSymetries(); });
  EXPECT_NE(s.find(" (2,1) et  (1,2) = "), std::string::npos) << s;
  // Each pair is replaced by its mean: 2 and 2 + 1e-6 both become 2 + 0.5e-6.
  a.Symetrisation();
  EXPECT_DOUBLE_EQ(a(1, 2), 2 + 0.5e-6);
  EXPECT_EQ(a(1, 2), a(2, 1));
}

TEST(Mat_pleine, LargestValues)
{
  Mat_pleine a(2, 2, 0.);
  // -3 and 3 tie in absolute value, and the first one met, at (1,1), is the one reported. The row
  // version adds absolute values: row 1 gives 3 and row 2 gives 1 + 3 = 4.
  a(1, 1) = -3.;
  a(2, 2) = 3.;
  int i = 0, j = 0;
  EXPECT_EQ(a.MaxiValAbs(i, j), 3.);
  EXPECT_EQ(i, 1);
  EXPECT_EQ(j, 1);
  a(2, 1) = 1.;
  EXPECT_EQ(a.Maxi_ligne_ValAbs(i), 4.);
  EXPECT_EQ(i, 2);
}

TEST(Mat_pleine, BaseVectorsAreTheColumns)
{
  const Mat_pleine a = Fait(2, 3, {1, 2, 3, 4, 5, 6});
  // A 2 x 3 matrix gives 3 vectors of dimension 2, the second being (2, 5). The H and B forms read
  // the same columns, either one by its number or all as a table.
  const Tableau<Coordonnee> t = a.Coordonnee_Base_associee();
  ASSERT_EQ(t.Taille(), 3);
  EXPECT_EQ(t(2).Dimension(), 2);
  EXPECT_EQ(t(2)(1), 2.);
  EXPECT_EQ(t(2)(2), 5.);
  EXPECT_EQ(a.CoordonneeH_Base_associee(3)(2), 6.);
  EXPECT_EQ(a.CoordonneeB_Base_associee()(1)(2), 4.);
}

TEST(Mat_pleine, TextFormRoundTrip)
{
  const Mat_pleine a = Fait(2, 2, {1, 2, 3, 4});
  std::ostringstream o;
  o << a;
  std::istringstream mots(o.str());
  std::string w[6];
  for (std::string& x : w) mots >> x;
  EXPECT_EQ(w[0] + " " + w[1] + " " + w[2] + " " + w[3] + " " + w[4] + " " + w[5], "Mat_pleine 2 X 2 Vecteur taille=");
  Mat_pleine b(2, 3, 0.);
  // One third has no finite decimal form, so the exact comparison after reading holds only if
  // enough digits are written to restore the same double. The reader also has to size c, which
  // starts empty.
  b(1, 1) = 1. / 3.;
  std::ostringstream o2;
  o2 << b;
  Mat_pleine c;
  std::istringstream i2(o2.str());
  i2 >> c;
  EXPECT_EQ(c, b);
  EXPECT_EQ(c.Type_matrice(), RECTANGLE);
  std::istringstream faux("Matrice 2 X 2");
  KV_EXPECT_STOP(faux >> c, " et on a lue: Matrice");
  std::istringstream negatif("Mat_pleine -2 X 2 Vecteur taille= 0");
  KV_EXPECT_STOP(negatif >> c, "dimensions illisibles ou negatives");
}

TEST(Mat_pleine, ConsoleListing)
{
  const Mat_pleine a = Fait(1, 2, {1.5, -2});
  const std::string s = kvtest::CaptureCout([&] { a.Affiche(); });
  // The whole listing is compared, so a change of column width or of a trailing space fails here.
  EXPECT_EQ(s, "\tNombre de lignes : 1\tNombre de colonnes : 2\n"
               "                col     1     col     2     \n"
               "lig    1 * " "           1.5            -2\n\n");
}

}  // namespace
