/*
 * Checks MatDiag against a dense Mat_pleine that holds the same diagonal, first on entries and
 * products, then on solutions with several methods. Much of the rest follows the inverses that
 * MatDiag keeps beside its diagonal: Resol_systID computes them when needed, the Simple_ forms
 * take them as they stand, and a write either clears them or keeps them right. The last test pins
 * the messages of refused operations, then adds a diagonal matrix into a band one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "KvTestSupport.h"
#include "MatricesEssai.h"
#include "Resolin/MatBand.h"
#include "Resolin/MatDiag.h"
#include "Resolin/Mat_pleine.h"

namespace {

const int n_diag = 6;

// Runs from 2.25 at i = 1 to 6 at i = 6: no zero, so every inverse is finite, and exact in binary,
// so entries can be compared with EXPECT_EQ.
double Valeur(int i) { return 1.5 + 0.75 * i; }

Vecteur Essai()
{
  Vecteur x(n_diag);
  // The entries differ from row to row, so a result put in the wrong row shows up.
  for (int i = 1; i <= n_diag; ++i) x(i) = std::cos(1.7 * i) - 0.3 * i;
  return x;
}

// Gives both storages the same diagonal. GoogleTest builds a new fixture for each test, so what
// one test writes into d never reaches another.
class MatDiagEssai : public ::testing::Test
{
 protected:
  MatDiagEssai() : d(n_diag), dense(n_diag, n_diag, 0.)
  {
    for (int i = 1; i <= n_diag; ++i)
    {
      d.set_element(i, i, Valeur(i));
      dense(i, i) = Valeur(i);
    }
  }
  MatDiag d;
  Mat_pleine dense;
};

TEST(MatDiag, KindsAndSizes)
{
  MatDiag d(40);
  EXPECT_EQ(d.Type_matrice(), DIAGONALE);
  EXPECT_EQ(d.Type_resolution(), DIRECT_DIAGONAL);
  EXPECT_EQ(d.Nb_ligne(), 40);
  EXPECT_EQ(d.Nb_colonne(), 1);  // whatever the order
  // Two values per row: 2 * 40.
  EXPECT_EQ(d.Place(), 80);
  EXPECT_TRUE(d.Existe(3, 3));
  EXPECT_FALSE(d.Existe(3, 4));
  EXPECT_FALSE(d.Inverses_a_jour());
}

TEST_F(MatDiagEssai, EntriesAndProductsMatchTheDenseMatrix)
{
  // The const reference selects the reading operator(), which stops off the diagonal; Affiche_elem
  // and Ligne give 0 there instead.
  const MatDiag& c = d;
  for (int i = 1; i <= n_diag; ++i)
  {
    EXPECT_EQ(c(i, i), dense(i, i));
    for (int j = 1; j <= n_diag; ++j) EXPECT_EQ(d.Affiche_elem(i, j), dense(i, j));
    const Vecteur l = d.Ligne(i), ld = dense.Ligne(i);
    for (int j = 1; j <= n_diag; ++j) EXPECT_EQ(l(j), ld(j));
  }
  // A special row stores the diagonal entry alone, hence size 1 whatever the order.
  EXPECT_EQ(d.LigneSpe(2).Taille(), 1);
  const Vecteur v = Essai();
  // Empty at first, so the first product given r has to size it; the second finds it already
  // sized. One reference serves the four products because a diagonal matrix equals its transpose.
  Vecteur r;
  const Vecteur ref = dense.Prod_mat_vec(v);
  for (const Vecteur& x : {d.Prod_mat_vec(v), d.Prod_vec_mat(v), d.Prod_mat_vec(v, r), d.Prod_vec_mat(v, r)})
    EXPECT_LT(EcartRelatif(x, ref), 1e-15);
  EXPECT_DOUBLE_EQ(d.Prod_Ligne_vec(3, v), dense.Prod_Ligne_vec(3, v));
  EXPECT_DOUBLE_EQ(d.Prod_vec_col(4, v), dense.Prod_vec_col(4, v));
  EXPECT_NEAR(d.vectT_mat_vec(v, ref), dense.vectT_mat_vec(v, ref), 1e-12);
  // Filled with 3 so that the transfer must also write the zeros off the diagonal.
  Mat_pleine t(n_diag, n_diag, 3.);
  d.Transfert_vers_mat(t);
  EXPECT_TRUE(t == dense);
}

class MatDiagResolution : public ::testing::TestWithParam<CasResolution>
{
};

TEST_P(MatDiagResolution, SolvesLikeTheDenseMatrix)
{
  MatDiag d(n_diag);
  Mat_pleine dense(n_diag, n_diag, 0.);
  for (int i = 1; i <= n_diag; ++i)
  {
    d.set_element(i, i, Valeur(i));
    dense(i, i) = Valeur(i);
  }
  d.Change_Choix_resolution(GetParam().methode, GetParam().precond);
  const Vecteur b = Essai();
  const Vecteur ref = Mat_pleine(dense).Resol_syst(b);
  const double tol = 1e-13;
  // id and sid start as copies of b because the systID forms replace the right-hand side by the
  // solution; the systID_2 forms leave b alone and fill x2 and sx.
  Vecteur id(b), x2(n_diag), sid(b), sx(n_diag);
  Vecteur plain;
  Tableau<Vecteur> tb(2, b);
  Vecteur simple;
  kvtest::CaptureCout([&] {
    // Each form works on its own copy of d, which is never solved itself, so no call can profit
    // from inverses left by an earlier one.
    plain = MatDiag(d).Resol_syst(b, tol);
    MatDiag(d).Resol_systID(id, tol);
    MatDiag(d).Resol_systID_2(b, x2, tol);
    MatDiag(d).Resol_systID(tb, tol);
    MatDiag p(d);
    // Must come before the Simple_ forms, which do not compute missing inverses.
    p.Preparation_resol();
    simple = p.Simple_Resol_syst(b, tol);
    p.Simple_Resol_systID(sid, tol);
    p.Simple_Resol_systID_2(b, sx, tol);
  });
  for (const Vecteur* x : {&plain, &id, &x2, &tb(1), &tb(2), &simple, &sid, &sx}) EXPECT_LT(EcartRelatif(*x, ref), 1e-10);
}

INSTANTIATE_TEST_SUITE_P(Table, MatDiagResolution,
                         ::testing::Values(CasResolution{DIRECT_DIAGONAL, RIEN_PRECONDITIONNEMENT},
                                           CasResolution{CHOLESKY, RIEN_PRECONDITIONNEMENT},
                                           CasResolution{CONJUG_GRAD, DIAGONAL},
                                           CasResolution{BI_CONJUG_STAB, DIAGONAL},
                                           CasResolution{GENE_MINI_RESIDUAL, DIAGONAL}),
                         [](const ::testing::TestParamInfo<CasResolution>& i) {
                           // The method alone names the case, so a method can appear only once in
                           // the table: GoogleTest requires unique names.
                           return Nom_resolution(i.param.methode);
                         });

// The writable access clears the cached inverses, so a value written that way is seen
// by the next solution.
TEST_F(MatDiagEssai, WritableAccessInvalidatesTheInverses)
{
  Vecteur b(n_diag, 1.);
  d.Resol_systID(b);
  EXPECT_TRUE(d.Inverses_a_jour());
  // Row 2 held 3, so an inverse left over from the first solution would give 1/3 instead of 0.25.
  d(2, 2) = 4.;
  EXPECT_FALSE(d.Inverses_a_jour());
  Vecteur x(n_diag, 1.);
  d.Resol_systID(x);
  EXPECT_EQ(x(2), 0.25);
  // the blocked-row pattern: the row set to 0 (infinite inverse), then the diagonal to 1
  d.MetValLigne(3, 0.);
  // Without a fresh inverse here, y(3) would be infinite rather than 2.
  d(3, 3) = 1.;
  Vecteur y(n_diag, 2.);
  d.Resol_systID(y);
  EXPECT_EQ(y(3), 2.);
  // set_element keeps the inverses right without recomputing them all
  d.set_element(4, 4, 8.);
  EXPECT_TRUE(d.Inverses_a_jour());
  Vecteur z(n_diag, 1.);
  d.Simple_Resol_systID(z);
  EXPECT_EQ(z(4), 0.125);
  // Zero has no finite inverse, so this write marks the inverses as out of date, unlike the 8
  // above.
  d.set_element(5, 5, 0.);
  EXPECT_FALSE(d.Inverses_a_jour());
}

TEST(MatDiag, CacheRules)
{
  MatDiag d(3);
  d.Initialise(2.);
  EXPECT_TRUE(d.Inverses_a_jour());
  Vecteur x(3, 1.);
  d.Simple_Resol_systID(x);  // no preparation needed: Initialise computed the inverses
  EXPECT_EQ(x(2), 0.5);
  // Adds to the diagonal, 2 + 2 = 4, hence the 0.25 expected once the matrix is prepared.
  d += Vecteur(3, 2.);
  EXPECT_FALSE(d.Inverses_a_jour());
  KV_EXPECT_STOP(d.Simple_Resol_syst(x), "erreur la préparation n'a pas été effectuée void MatDiag::Const_ResoDiag (..");
  d.Preparation_resol();
  EXPECT_EQ(d.Simple_Resol_syst(Vecteur(3, 1.))(1), 0.25);
  d.Initialise(0.);
  EXPECT_FALSE(d.Inverses_a_jour());
  Vecteur z(3, 1.);
  d.Resol_systID(z);  // zeros are not reported
  EXPECT_TRUE(std::isinf(z(1)));
  MatDiag e(3);
  e = Vecteur(3, 5.);
  MatDiag f(e);
  EXPECT_TRUE(f == e);
  // f and e both go from 5 to 10, e by taking itself as the operand.
  f *= 2.;
  e += e;
  EXPECT_TRUE(f == e);
  std::unique_ptr<Mat_abstraite> g(e.NouvelElement());
  EXPECT_TRUE(*g == e);
  // Different orders compare as unequal without stopping; comparing with another kind of matrix
  // does stop.
  EXPECT_FALSE(MatDiag(4) == e);
}

TEST(MatDiag, FailuresGiveTheirMessages)
{
  MatDiag d(3, 1.);
  const MatDiag& c = d;
  KV_EXPECT_STOP(c(1, 2), "erreur d acces aux composantes d une matrice diagonale i est différent de j, i= 1 j= 2\n"
                          "double MatDiag::operator () (int i, int j )");
  KV_EXPECT_STOP(d(4, 4) = 1., " premier indice hors borne i = 4");
  KV_EXPECT_STOP(d.set_element(0, 0, 1.), " premier indice hors borne i = 0\nMatDiag::set_element(int i, int j, double val)");
  KV_EXPECT_STOP(d.Ligne_set(1), " Vecteur& MatDiag::operator() (int i) ");
  KV_EXPECT_STOP(d.RemplaceLigneSpe(1, Vecteur(2)), " dim vecteur = 2 au lieu de 1\nvoid MatDiag::RemplaceLigne(int i,Vecteur & v)");
  // The expected 34 is the two sizes, 3 and 4, printed with nothing between them.
  KV_EXPECT_STOP(d = Vecteur(4), " les dimensions ne sont pas equivalentes dimensions  =  34\nMatDiag::operator = ( const Vecteur & vect");
  MatBand b(BANDE_SYMETRIQUE, 2, 3, 0.);
  KV_EXPECT_STOP(d += b, " erreur les matrices sont de types différents DIAGONALE  BANDE_SYMETRIQUE\nMatDiag::operator+= (const Mat_abstraite& b)");
  KV_EXPECT_STOP(d -= MatDiag(5), " les matrices ont un nombre de ligne différent 3  5\nMatDiag::operator-= (const Mat_abstraite& b)");
  KV_EXPECT_STOP(d.Prod_mat_vec(Vecteur(2)), "dimMat =  3 dimVect = 2\nVecteur MatDiag::Prod_mat_vec (const Vecteur& vec)");
  Vecteur court(2);
  KV_EXPECT_STOP(d.Resol_systID(court), "void MatDiag::ResoDiag (const Vecteur& SG,Vecteur& DX)");
  KV_EXPECT_STOP((void)(d == b), "int MatDiag::operator== (const Mat_abstraite& mat_pl)");
  // a diagonal matrix adds into a band matrix
  MatBand a(BANDE_SYMETRIQUE, 2, 3, 1.);
  // Only the diagonal changes: 1 + 1 = 2, while a(1, 2) stays 1. The 2 also shows that the refused
  // operations above left d(2, 2) at 1.
  a += d;
  EXPECT_EQ(a(2, 2), 2.);
  EXPECT_EQ(a(1, 2), 1.);
}

}  // namespace
