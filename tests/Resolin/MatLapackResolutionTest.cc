// Solutions of MatLapack: every storage kind with each solver it accepts on one SPD
// system of a 3D grid, the LAPACK failures with their codes and messages, inversion.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "KvTestSupport.h"
#include "MatricesEssai.h"
#include "Resolin/ErrResolve_system_lineaire.h"
#include "Resolin/MatLapack.h"
#include "Resolin/Mat_pleine.h"

namespace {

// SPD matrix of a 3D grid nx x ny x nz, 3 unknowns per node numbered node after node:
// 7-point coupling of each component, a coupling of the components of a node; diagonally
// dominant. Half band width (without the diagonal) 3 nx ny.
struct GrilleLapack
{
  int nx, ny, nz;
  int Dim() const { return 3 * nx * ny * nz; }
  int DemiBande() const { return 3 * nx * ny; }
  int Num(int ix, int iy, int iz, int c) const { return 3 * (ix + nx * (iy + ny * iz)) + c + 1; }
  void Remplit(Mat_abstraite& a) const  // both triangles
  {
    auto f = [&](int i, int j, double v) {
      a(i, j) = v;
      a(j, i) = v;
    };
    for (int iz = 0; iz < nz; ++iz)
      for (int iy = 0; iy < ny; ++iy)
        for (int ix = 0; ix < nx; ++ix)
          for (int c = 0; c < 3; ++c)
          {
            const int i = Num(ix, iy, iz, c);
            f(i, i, 8. + 0.1 * c + 0.01 * ix);
            for (int d = 0; d < c; ++d) f(i, Num(ix, iy, iz, d), 0.5);
            if (ix > 0) f(i, Num(ix - 1, iy, iz, c), -1.);
            if (iy > 0) f(i, Num(ix, iy - 1, iz, c), -1.);
            if (iz > 0) f(i, Num(ix, iy, iz - 1, c), -1.);
          }
  }
};

const GrilleLapack grille{3, 3, 2};  // 54 unknowns, half band 27

// One storage kind with one solver type.
struct Cas
{
  const char* nom;
  Enum_matrice type;
  Enum_type_resolution_matri resol;
  Enum_preconditionnement precond;
  MatLapack Vide() const
  {
    const int n = grille.Dim(), h = grille.DemiBande();
    switch (type)
    {
      case CARREE_LAPACK: return MatLapack(n, n, false, 0., resol, precond);
      case CARREE_SYMETRIQUE_LAPACK: return MatLapack(n, n, true, 0., resol, precond);
      case RECTANGLE_LAPACK:
      {
        MatLapack a;
        a.Change_taille(n, n, 0.);
        return a;
      }
      case BANDE_SYMETRIQUE_LAPACK: return MatLapack(type, h + 1, n, false, 0., resol, precond);
      default: return MatLapack(type, 2 * h + 1, n, false, 0., resol, precond);
    }
  }
  MatLapack Fabrique() const
  {
    MatLapack a = Vide();
    a.Change_Choix_resolution(resol, precond);
    grille.Remplit(a);
    return a;
  }
};

MatLapack* Nouvelle(const Cas& c) { return new MatLapack(c.Fabrique()); }

const Cas cas_resolution[] = {
    {"carree_gauss", CARREE_LAPACK, GAUSS, RIEN_PRECONDITIONNEMENT},
    {"carree_gradient", CARREE_LAPACK, CONJUG_GRAD, DIAGONAL},
    {"rectangle_gauss", RECTANGLE_LAPACK, GAUSS, RIEN_PRECONDITIONNEMENT},
    {"symetrique_cholesky", CARREE_SYMETRIQUE_LAPACK, CHOLESKY, RIEN_PRECONDITIONNEMENT},
    {"bande_symetrique_cholesky", BANDE_SYMETRIQUE_LAPACK, CHOLESKY, RIEN_PRECONDITIONNEMENT},
    {"bande_symetrique_gradient", BANDE_SYMETRIQUE_LAPACK, CONJUG_GRAD, DIAGONAL},
    {"bande_non_symetrique_gauss", BANDE_NON_SYMETRIQUE_LAPACK, GAUSS, RIEN_PRECONDITIONNEMENT},
    {"bande_non_symetrique_bicgstab", BANDE_NON_SYMETRIQUE_LAPACK, BI_CONJUG_STAB, DIAGONAL},
};

class MatLapackResolution : public ::testing::TestWithParam<Cas>
{
 protected:
  MatLapackResolution() : dense(grille.Dim(), grille.Dim(), 0.), x_ref(Essai(grille.Dim()))
  {
    grille.Remplit(dense);
    b = dense.Prod_mat_vec(x_ref);
    b2 = dense.Prod_mat_vec(Essai(grille.Dim(), 1.1));
  }
  Mat_pleine dense;
  Vecteur x_ref, b, b2;
  static constexpr double tol = 1e-14;
  static constexpr int maxit = 2000;
};

TEST_P(MatLapackResolution, EveryFormSolvesTheGridSystem)
{
  const Cas& c = GetParam();
  const int n = grille.Dim();
  {
    std::unique_ptr<MatLapack> a(Nouvelle(c));
    const Vecteur x = a->Resol_syst(b, tol, maxit);
    EXPECT_LT(EcartRelatif(x, x_ref), 1e-10);
    EXPECT_EQ(a->Code_retour_resolution(), 0);
  }
  {
    std::unique_ptr<MatLapack> a(Nouvelle(c));
    Vecteur y(b);
    a->Resol_systID(y, tol, maxit);
    EXPECT_LT(EcartRelatif(y, x_ref), 1e-10);
  }
  {
    std::unique_ptr<MatLapack> a(Nouvelle(c));
    Vecteur x(n);
    const Vecteur b_avant(b);
    a->Resol_systID_2(b, x, tol, maxit);
    EXPECT_LT(EcartRelatif(x, x_ref), 1e-10);
    EXPECT_EQ(b, b_avant);
  }
  {
    // several right-hand sides: two, then three with the same work matrix
    std::unique_ptr<MatLapack> a(Nouvelle(c));
    Tableau<Vecteur> t(2);
    t(1) = b;
    t(2) = b2;
    const Tableau<Vecteur> x = a->Resol_syst(t, tol, maxit);
    EXPECT_LT(EcartRelatif(x(1), x_ref), 1e-10);
    EXPECT_LT(EcartRelatif(dense.Prod_mat_vec(x(2)), b2), 1e-10);
    std::unique_ptr<MatLapack> a2(Nouvelle(c));
    Tableau<Vecteur> t3(3);
    t3(1) = b2;
    t3(2) = b;
    t3(3) = b;
    a2->Resol_systID(t3, tol, maxit);
    EXPECT_LT(EcartRelatif(t3(2), x_ref), 1e-10);
    EXPECT_LT(EcartRelatif(t3(3), x_ref), 1e-10);
    EXPECT_LT(EcartRelatif(t3(1), x(2)), 1e-10);
  }
}

TEST_P(MatLapackResolution, FactoriseOnceSolveMany)
{
  const Cas& c = GetParam();
  std::unique_ptr<MatLapack> a(Nouvelle(c));
  const bool direct = c.resol == GAUSS || c.resol == CHOLESKY;
  if (!direct)
  {
    KV_EXPECT_STOP(a->Preparation_resol(), " non implante \n MatLapack::Preparation_resol (.. ");
    return;
  }
  // every kind refuses to substitute with factors it never computed
  KV_EXPECT_STOP(a->Simple_Resol_systID(b), "\n erreur: la methode MatLapack::Preparation_resol() n'a pas ete appelee "
                                              " le tableau ipiv n'est pas correcte, on ne peut pas continuer ! "
                                              "\n MatLapack::Simple_Resol_systID (.... ");
  a->Preparation_resol();
  const MatLapack& f = *a;
  for (int fois = 0; fois < 2; ++fois)
  {
    EXPECT_LT(EcartRelatif(f.Simple_Resol_syst(b), x_ref), 1e-10);
    Vecteur y(b);
    f.Simple_Resol_systID(y);
    EXPECT_LT(EcartRelatif(y, x_ref), 1e-10);
    Vecteur x;
    f.Simple_Resol_systID_2(b, x);
    EXPECT_LT(EcartRelatif(x, x_ref), 1e-10);
    Tableau<Vecteur> t(2);
    t(1) = b;
    t(2) = b;
    const Tableau<Vecteur> tx = f.Simple_Resol_syst(t);
    f.Simple_Resol_systID(t);
    for (int k = 1; k <= 2; ++k)
    {
      EXPECT_LT(EcartRelatif(tx(k), x_ref), 1e-10);
      EXPECT_LT(EcartRelatif(t(k), x_ref), 1e-10);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sortes, MatLapackResolution, ::testing::ValuesIn(cas_resolution),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

// A LAPACK code other than 0 is a failed solve: message with the code, then the exception.
TEST(MatLapackEchecs, CodesAndMessagesOfLapack)
{
  {
    // second row twice the first: dgesv finds U(3,3) exactly zero
    MatLapack a(3, 3, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
    const double v[3][3] = {{1., 2., 3.}, {2., 4., 6.}, {1., 0., 1.}};
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) a(i, j) = v[i - 1][j - 1];
    Vecteur b(3, 1.);
    KV_EXPECT_EXCEPTION(a.Resol_systID(b), ErrResolve_system_lineaire,
                        "\n pb resolution Dg_sv, U(3,3) est exactement null (cf doc lapack) la factorisation est "
                        "complete, mais U est exactement singuliere donc la solution ne peut-etre calculee  \n "
                        "MatLapack::GestionErreurDg_sv(const int& info) ");
  }
  {
    // first diagonal entry negative: leading minor of order 1
    MatLapack a(BANDE_SYMETRIQUE_LAPACK, 2, 4, false, 0., CHOLESKY, RIEN_PRECONDITIONNEMENT);
    for (int i = 1; i <= 4; ++i) a(i, i) = (i == 1) ? -2. : 4.;
    Vecteur b(4, 1.);
    KV_EXPECT_EXCEPTION(a.Resol_systID(b), ErrResolve_system_lineaire,
                        "\n pb resolution Dpbsv, le mineur prindipal d'ordre (1) de la matrice est non defini positif");
    MatLapack a2(BANDE_SYMETRIQUE_LAPACK, 2, 4, false, 0., CHOLESKY, RIEN_PRECONDITIONNEMENT);
    for (int i = 1; i <= 4; ++i) a2(i, i) = (i == 3) ? -2. : 4.;
    KV_EXPECT_EXCEPTION(a2.Preparation_resol(), ErrResolve_system_lineaire, "d'ordre (3)");
  }
  {
    // packed, not positive definite at order 2
    MatLapack a(2, 2, true, 0., CHOLESKY, RIEN_PRECONDITIONNEMENT);
    a(1, 1) = 1.;
    a(1, 2) = 2.;
    a(2, 2) = 1.;
    Vecteur b(2, 1.), x;
    KV_EXPECT_EXCEPTION(a.Resol_systID_2(b, x), ErrResolve_system_lineaire, "\n pb resolution Dg_sv, U(2,2) est exactement null");
  }
  {
    // general band with a zero column
    MatLapack a(BANDE_NON_SYMETRIQUE_LAPACK, 3, 4, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
    for (int i = 1; i <= 4; ++i)
      if (i != 2) a(i, i) = 3.;
    KV_EXPECT_EXCEPTION(a.Preparation_resol(), ErrResolve_system_lineaire, "U(2,2) est exactement null");
  }
}

TEST(MatLapackEchecs, RefusedSolves)
{
  MatLapack r;
  r.Change_taille(2, 3, 1.);
  Vecteur b(2, 1.);
  KV_EXPECT_STOP(r.Resol_systID(b), "\n erreur la matrice n'est pas carree, resolution impossible  nb_ligne= 2 "
                                    "nb_colonne= 3\n MatLapack::Resol_systID(...");
  MatLapack vide(0, 0, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
  Vecteur rien;
  KV_EXPECT_STOP(vide.Resol_systID(rien), "\n erreur la matrice n'a pas de coefficient, resolution impossible ");
  MatLapack a(3, 3, false, 1., GAUSS, RIEN_PRECONDITIONNEMENT);
  KV_EXPECT_STOP(a.Resol_systID(b), "\n erreur le nombre de composante du second membre: 2 est differant du nombre de "
                                    "ligne de la matrice: 3  \n MatLapack::Resol_systID(...");
  Tableau<Vecteur> t(2, Vecteur(3));
  t(2) = Vecteur(4);
  KV_EXPECT_STOP(a.Resol_syst(t), "du second membre numero: 2 est differant du nombre de ligne de la matrice: 3");
  // the band kinds check the right-hand side as well, before LAPACK reads it
  MatLapack gb(BANDE_NON_SYMETRIQUE_LAPACK, 3, 4, false, 1., GAUSS, RIEN_PRECONDITIONNEMENT);
  KV_EXPECT_STOP(gb.Resol_systID(b), "\n erreur le nombre de composante du second membre: 2");
}

TEST(MatLapackInverse, FullMatrices)
{
  MatLapack un(1, 1, false, 2., GAUSS, RIEN_PRECONDITIONNEMENT);
  EXPECT_DOUBLE_EQ(un.Inverse()(1, 1), 0.5);
  EXPECT_DOUBLE_EQ(static_cast<const MatLapack&>(un)(1, 1), 2.);  // unchanged
  const int n = 6;
  MatLapack a(n, n, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) a(i, j) = (i == j) ? 5. + i : 1. / (i + 2 * j);
  const MatLapack inv = a.Inverse();
  MatLapack res(n, n, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
  a.Inverse(res);
  EXPECT_TRUE(res == inv);
  const MatLapack produit = a * inv;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) EXPECT_NEAR(produit(i, j), (i == j) ? 1. : 0., 1e-13);
}

TEST(MatLapackInverse, Refusals)
{
  MatLapack a(2, 2, false, 1., CHOLESKY, RIEN_PRECONDITIONNEMENT);
  KV_EXPECT_STOP(a.Inverse(), "\n erreur , methode non implante pour la matrice lapack: CHOLESKY\n MatLapack::Inverse()");
  MatLapack r;
  r.Change_taille(2, 3, 1.);
  KV_EXPECT_STOP(r.Inverse(), "\n erreur la matrice n'est pas carree, resolution impossible  nb_ligne= 2 nb_colonne= 3");
  MatLapack b(2, 2, false, 1., GAUSS, RIEN_PRECONDITIONNEMENT), res3(3, 2, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
  KV_EXPECT_STOP(b.Inverse(res3), "\n erreur la matrice resultat n'a pas le meme nombre de ligne (3) que this (2)");
  // singular: dgetrf reports it
  KV_EXPECT_EXCEPTION(b.Inverse(), ErrResolve_system_lineaire,
                      "U(2,2) est exactement null (cf doc lapack) la factorisation est complete, mais U est exactement "
                      "singuliere donc la solution ne peut-etre calculee \n arguments: ( M, N, A, LDA, IPIV, INFO )  \n"
                      " routine : dgetrf_ cas = 2");
  // the band and packed storages are no n x n arrays: refused before LAPACK
  MatLapack gb(BANDE_NON_SYMETRIQUE_LAPACK, 3, 3, false, 1., GAUSS, RIEN_PRECONDITIONNEMENT);
  KV_EXPECT_STOP(gb.Inverse(), "inversion non implantee pour la matrice lapack de type BANDE_NON_SYMETRIQUE_LAPACK");
  MatLapack pp(3, 3, true, 1., GAUSS, RIEN_PRECONDITIONNEMENT);
  KV_EXPECT_STOP(pp.Inverse(), "inversion non implantee pour la matrice lapack de type CARREE_SYMETRIQUE_LAPACK");
  pp.Change_Choix_resolution(CONJUG_GRAD, DIAGONAL);
  KV_EXPECT_STOP(pp.Inverse(), "methode non implante pour la matrice lapack: CONJUG_GRAD");
}

}  // namespace

namespace {

// A diagonal matrix is its own LU factorisation, so one object can be solved again:
// the work matrix of the right-hand sides follows their count, and a refill at the same
// sizes keeps the pivots.
TEST(MatLapackPlusieursSeconds, WorkMatrixFollowsTheCount)
{
  MatLapack a(4, 4, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
  for (int i = 1; i <= 4; ++i) a(i, i) = 2. * i;
  for (int nrhs : {2, 3, 1})
  {
    Tableau<Vecteur> t(nrhs);
    for (int k = 1; k <= nrhs; ++k) t(k) = Vecteur(4, double(k));
    a.Resol_systID(t);
    for (int k = 1; k <= nrhs; ++k)
      for (int i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(t(k)(i), k / (2. * i)) << nrhs;
  }
  a.Preparation_resol();
  a.Change_taille(4, 4, 1.);  // same sizes: entries refilled, pivots kept
  Vecteur b(4, 1.);
  EXPECT_NO_THROW(a.Simple_Resol_systID(b));
  a.Change_taille(3, 3, 1.);  // new sizes: the pivots go
  Vecteur b3(3, 1.);
  KV_EXPECT_STOP(a.Simple_Resol_systID(b3), "n'a pas ete appelee");
}

}  // namespace

namespace {

// Non-symmetric full systems whose first pivot is small, so that every column needs a row
// exchange, on both sides of the order where the solve leaves LAPACK: the solutions, and
// the factors left in place, which the LAPACK substitutions must read as their own.
TEST(MatLapackPetitsOrdres, PivotedGaussOnTheStorage)
{
  for (int n : {1, 2, 5, 9, 16, 17, 24})
  {
    Mat_pleine dense(n, n, 0.);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        dense(i, j) = (i == j) ? 1.e-3 * i : 0.2 * std::sin(1.3 * i + 0.7 * j * j) + ((j == i % n + 1) ? 4. : 0.);
    const Vecteur x_ref = Essai(n);
    const Vecteur b = dense.Prod_mat_vec(x_ref);
    const Vecteur b2 = dense.Prod_mat_vec(Essai(n, 0.4));
    for (Enum_matrice type : {CARREE_LAPACK, RECTANGLE_LAPACK})
    {
      auto vide = [&]() {
        if (type == CARREE_LAPACK)
          return MatLapack(n, n, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
        MatLapack r;
        r.Change_taille(n, n, 0.);
        return r;
      };
      MatLapack a = vide();
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) a(i, j) = dense(i, j);
      MatLapack prepare(a);
      Vecteur x(n);
      a.Resol_systID_2(b, x);
      EXPECT_LT(EcartRelatif(x, x_ref), 1e-11) << n << ' ' << type;
      // the factors of the solve serve the substitutions
      EXPECT_LT(EcartRelatif(a.Simple_Resol_syst(b2), Essai(n, 0.4)), 1e-11) << n << ' ' << type;
      // and agree with those of the library's own factorisation
      prepare.Preparation_resol();
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
          EXPECT_NEAR(a(i, j), prepare(i, j), 1e-12 * (1. + std::fabs(prepare(i, j)))) << n << ' ' << i << ' ' << j;
      // several right-hand sides in one solve
      MatLapack c = vide();
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) c(i, j) = dense(i, j);
      Tableau<Vecteur> t(2);
      t(1) = b2;
      t(2) = b;
      c.Resol_systID(t);
      EXPECT_LT(EcartRelatif(t(1), Essai(n, 0.4)), 1e-11) << n;
      EXPECT_LT(EcartRelatif(t(2), x_ref), 1e-11) << n;
    }
  }
}

}  // namespace
