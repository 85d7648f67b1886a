#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "KvTestSupport.h"
#include "MatricesEssai.h"
#include "Resolin/ErrResolve_system_lineaire.h"
#include "Resolin/MatBand.h"
#include "Resolin/Mat_pleine.h"
#include "frame/ParaGlob.h"

namespace {

// SPD matrix of a 3D grid nx x ny x nz with 3 unknowns per node, numbered node after
// node: 7-point coupling of each component with the neighbours, a coupling of the three
// components of a node; diagonally dominant. Half-band width (with the diagonal) 3 nx ny + 1.
struct Grille3D
{
  int nx, ny, nz;
  int Dim() const { return 3 * nx * ny * nz; }
  int Largeur() const { return 3 * nx * ny + 1; }
  int Num(int ix, int iy, int iz, int c) const { return 3 * (ix + nx * (iy + ny * iz)) + c + 1; }
  template <class F>
  void Entrees(F f) const  // f(i, j, value) for i >= j
  {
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

const Grille3D petite{3, 3, 2};  // 54 unknowns, half band 28

void Remplit(const Grille3D& g, Mat_abstraite& a)
{
  g.Entrees([&](int i, int j, double v) {
    a(i, j) = v;
    a(j, i) = v;
  });
}

class MatBandGrille : public ::testing::Test
{
 protected:
  MatBandGrille() : bande(BANDE_SYMETRIQUE, petite.Largeur(), petite.Dim(), 0.), dense(petite.Dim(), petite.Dim(), 0.)
  {
    Remplit(petite, bande);
    Remplit(petite, dense);
  }
  MatBand bande;
  Mat_pleine dense;
};

// ---------------------------------------------------------------- storage and access

TEST(MatBand, KindsAndSizes)
{
  MatBand a(BANDE_SYMETRIQUE, 7, 100, 0.);
  EXPECT_EQ(a.Type_matrice(), BANDE_SYMETRIQUE);
  EXPECT_EQ(a.Type_resolution(), CHOLESKY);
  EXPECT_EQ(a.Type_preconditionnement(), RIEN_PRECONDITIONNEMENT);
  EXPECT_EQ(a.Nb_ligne(), 100);
  EXPECT_EQ(a.Nb_colonne(), 7);  // the band width, not the order
  EXPECT_EQ(a.Place(), 700);
  EXPECT_EQ(a.Symetrie(), 1);
  EXPECT_TRUE(a.Existe(10, 16));
  EXPECT_TRUE(a.Existe(16, 10));
  EXPECT_FALSE(a.Existe(10, 17));
  MatBand vide;
  EXPECT_EQ(vide.Nb_ligne(), 0);
  EXPECT_EQ(vide.Nb_colonne(), 0);
}

TEST_F(MatBandGrille, BandWidthOfTheNumbering)
{
  // the widest coupling is a node with its neighbour one layer below
  int largeur = 0;
  petite.Entrees([&](int i, int j, double) { largeur = std::max(largeur, i - j + 1); });
  EXPECT_EQ(largeur, petite.Largeur());
  EXPECT_EQ(bande.Nb_colonne(), largeur);
}

TEST_F(MatBandGrille, EntriesRowsAndColumnsMatchTheDenseMatrix)
{
  const MatBand& b = bande;
  const int n = petite.Dim();
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) ASSERT_EQ(b(i, j), dense(i, j)) << i << "," << j;
  for (int i : {1, 20, n})
  {
    const Vecteur l = b.Ligne(i), c = b.Colonne(i), ld = dense.Ligne(i);
    for (int j = 1; j <= n; ++j)
    {
      EXPECT_EQ(l(j), ld(j));
      EXPECT_EQ(c(j), ld(j));
    }
    const Vecteur s = b.LigneSpe(i);
    ASSERT_EQ(s.Taille(), 2 * b.Nb_colonne() - 1);
    const int lb = b.Nb_colonne();
    for (int j = std::max(1, i - lb + 1); j <= std::min(n, i + lb - 1); ++j) EXPECT_EQ(s(j - i + lb), dense(i, j));
  }
  Mat_pleine copie(n, n, 7.);
  bande.Transfert_vers_mat(copie);
  EXPECT_TRUE(copie == dense);
}

TEST_F(MatBandGrille, RowAndColumnWrites)
{
  const int lb = bande.Nb_colonne();
  Vecteur v(2 * lb - 1);
  for (int k = 1; k <= v.Taille(); ++k) v(k) = k;
  bande.RemplaceColonneSpe(30, v);
  for (int i = 30 - lb + 1; i <= std::min(petite.Dim(), 30 + lb - 1); ++i)
  {
    EXPECT_EQ(bande(i, 30), i - 30 + lb);
    EXPECT_EQ(bande(30, i), i - 30 + lb);  // symmetric storage: the row changed too
  }
  bande.MetValLigne(2, 0.);
  for (int j = 1; j <= 2 + lb - 1; ++j) EXPECT_EQ(bande(j, 2), 0.);
  // a wrong size in the row form is reported and the run goes on
  const std::string s = kvtest::CaptureCout([&] { bande.RemplaceLigneSpe(40, Vecteur(2 * lb + 3, 1.)); });
  EXPECT_NE(s.find("\nerreur d affectation pour le vecteur dim vecteur = " + std::to_string(2 * lb + 3) +
                   " au lieu de " + std::to_string(2 * lb - 1)),
            std::string::npos)
      << s;
  EXPECT_EQ(bande(40, 41), 1.);
  KV_EXPECT_STOP(bande.RemplaceColonneSpe(3, Vecteur(3, 1.)), "void MatBand::RemplaceColonne(int j,Vecteur & v)");
}

TEST(MatBand, AccessesOutsideTheBandOrTheMatrixAreRefused)
{
  MatBand a(BANDE_SYMETRIQUE, 3, 6, 1.);
  struct Cas
  {
    int i, j;
    const char* texte;
  };
  const Cas cas[] = {
      {1, 4, " indice hors borne (1,4), lb = 3, condition inacceptable: i<1 || abs(i-j) >= lb "},
      {0, 1, " indice hors borne (0,1), lb = 3, condition inacceptable: i<1 || abs(i-j) >= lb "},
      {6, 7, " second indice hors borne j = 7 dim = 6"},
      {7, 6, " premier indice hors borne i = 7 dim = 6"},  // within the band of j = 6
      {8, 6, " premier indice hors borne i = 8 dim = 6"},
  };
  for (const Cas& c : cas)
  {
    KV_EXPECT_STOP(a(c.i, c.j) = 5., c.texte);
    KV_EXPECT_STOP(a(c.i, c.j) = 5., "double MatBand::operator () (int i, int j )");
  }
  // nothing was written anywhere
  for (int i = 1; i <= 6; ++i)
    for (int j = std::max(1, i - 2); j <= std::min(6, i + 2); ++j) EXPECT_EQ(a(i, j), 1.);
  const MatBand& ac = a;
  EXPECT_EQ(ac(1, 5), 0.);  // outside the band, read: 0
  KV_EXPECT_STOP(ac(7, 6), " premier indice hors borne i = 7 dim = 6");
  KV_EXPECT_STOP(ac(0, 1), ", condition acceptable: i<1 || abs(i-j) >= lb ");
  MatBand vide;
  KV_EXPECT_STOP(vide(1, 1) = 1., " la largeur de bande est nulle ");
  KV_EXPECT_STOP(a.Ligne_set(1), " fonction non implementee :  Vecteur& MatBand::operator() (int i) ");
}

TEST(MatBand, ConstructionErrors)
{
  KV_EXPECT_STOP(MatBand(BANDE_SYMETRIQUE, -1, 4, 0.),
                 "erreur de dimensionnement d une matrice bande LB =  -1 dim = 4\nMatBand::MatBand (int lb1, int dim1 , double a)");
  KV_EXPECT_STOP(MatBand(BANDE_SYMETRIQUE, 2, -4),
                 "erreur de dimensionnement d une matrice bande LB =  2 dim = -4\nMatBand::MatBand (int lb, int dim )");
  KV_EXPECT_STOP(MatBand(CARREE, 2, 4, 0.),
                 "erreur de type de matrice, demande de la construction d'une matrice CARREE avec l'utilisation d'une "
                 "MatBand: impossible");
  MatBand a(BANDE_SYMETRIQUE, 2, 4, 0.);
  KV_EXPECT_STOP(a.Change_taille(3, -1), "void MatBand::Change_taille(int lb, int dim )");
  MatBand b(BANDE_SYMETRIQUE, 3, 4, 0.);
  KV_EXPECT_STOP(a = b, " les dimensions ne sont pas equivalentes dim =  44 largeur de bande = 23");
  Mat_pleine d(4, 4, 0.);
  KV_EXPECT_STOP(a = static_cast<const Mat_abstraite&>(d), " les matrices sont de types différents BANDE_SYMETRIQUE  CARREE");
  KV_EXPECT_STOP(a += d, " erreur les matrices sont de types différents BANDE_SYMETRIQUE  CARREE\nMatBand::operator+= (const Mat_abstraite& b)");
  KV_EXPECT_STOP((void)(a == d), "int MatBand::operator== (const Mat_abstraite& mat_pl)");
}

TEST(MatBand, ResizeKeepsOrClears)
{
  MatBand a(BANDE_SYMETRIQUE, 2, 3, 4.);
  a.Change_taille(2, 3);
  EXPECT_EQ(a(2, 3), 4.);
  a.Change_taille(3, 3);
  EXPECT_EQ(a(1, 3), 0.);
  EXPECT_EQ(a.Nb_colonne(), 3);
  a.Libere();
  EXPECT_EQ(a.Nb_ligne(), 0);
}

// ---------------------------------------------------------------- arithmetic and products

TEST_F(MatBandGrille, ProductsMatchTheDenseMatrix)
{
  const int n = petite.Dim();
  const Vecteur v = Essai(n), w = Essai(n) * 0.5 + Vecteur(n, 1.);
  const Vecteur ref = dense.Prod_mat_vec(v);
  Vecteur r(3);
  const Vecteur res[] = {bande.Prod_mat_vec(v), bande.Prod_mat_vec(v, r), bande.Prod_vec_mat(v),
                         bande.Prod_vec_mat(v, r)};
  for (const Vecteur& x : res) EXPECT_LT(EcartRelatif(x, ref), 1e-14);
  // the product into its own operand
  Vecteur u = v;
  bande.Prod_mat_vec(u, u);
  EXPECT_LT(EcartRelatif(u, ref), 1e-14);
  // three products in one sweep: each the same to the bit as alone
  std::vector<double> x(3 * static_cast<size_t>(n)), y(3 * static_cast<size_t>(n), 7.);
  for (int i = 0; i < n; ++i)
  {
    x[i] = v(i + 1);
    x[n + i] = w(i + 1);
    x[2 * n + i] = v(i + 1) - w(n - i);
  }
  bande.Prod_mat_vec_bloc(x.data(), y.data(), 3);
  for (int j = 0; j < 3; ++j)
  {
    const Vecteur xj(n, x.data() + static_cast<size_t>(j) * n);
    const Vecteur yj = bande.Prod_mat_vec(xj);
    for (int i = 0; i < n; ++i) ASSERT_EQ(y[static_cast<size_t>(j) * n + i], yj(i + 1)) << j << " " << i;
  }
  for (int i : {1, 27, n})
  {
    EXPECT_NEAR(bande.Prod_Ligne_vec(i, v), dense.Prod_Ligne_vec(i, v), 1e-12);
    EXPECT_NEAR(bande.Prod_vec_col(i, v), dense.Prod_vec_col(i, v), 1e-12);
  }
  EXPECT_NEAR(bande.vectT_mat_vec(w, v), dense.vectT_mat_vec(w, v), 1e-10);
  // a wrong size is reported; a longer vector goes on, a shorter one stops
  const std::string s = kvtest::CaptureCout([&] { bande.Prod_mat_vec(Vecteur(n + 1, 1.)); });
  EXPECT_NE(s.find("erreur taille matrice < taille vecteurdimMat =  54 dimVect = 55\nVecteur MatBand::Prod_mat_vec (const Vecteur& vec)"),
            std::string::npos)
      << s;
  KV_EXPECT_STOP(bande.Prod_mat_vec(Vecteur(n - 1, 1.), r), "Vecteur& MatBand::Prod_mat_vec (const Vecteur& vec,Vecteur & res)");
  KV_EXPECT_STOP(bande.Prod_Ligne_vec(1, Vecteur(3)), " double MatBand::Prod_Ligne_vec ( int iligne,Vecteur& vec)");
  KV_EXPECT_STOP(bande.vectT_mat_vec(Vecteur(3), v), "erreur de taille, la dimension de (vec1)^T= 3");
}

TEST_F(MatBandGrille, SumsScalingAndEquality)
{
  MatBand deux(bande);
  EXPECT_TRUE(deux == bande);
  deux += bande;
  MatBand trois(bande);
  trois *= 2.;
  EXPECT_TRUE(deux == trois);
  deux -= bande;
  EXPECT_TRUE(deux == bande);
  deux(5, 5) = std::nan("");
  EXPECT_FALSE(deux == bande);
  MatBand autre(BANDE_SYMETRIQUE, 3, petite.Dim(), 0.);
  EXPECT_FALSE(autre == bande);
  std::unique_ptr<Mat_abstraite> copie(bande.NouvelElement());
  EXPECT_TRUE(*copie == bande);
}

// A mass of the elements' band added to a stiffness widened by contact elements: the
// narrower band is added on its diagonals, as the dense sum; a wider one still stops.
TEST(MatBand, ANarrowerBandIsAddedOnItsDiagonals)
{
  const int n = 7;
  MatBand large(BANDE_SYMETRIQUE, 4, n, 0.), etroite(BANDE_SYMETRIQUE, 2, n, 0.);
  Mat_pleine somme(n, n, 0.), difference(n, n, 0.);
  for (int i = 1; i <= n; ++i)
    for (int j = i; j <= n; ++j)
    {
      const double l = (j - i < 4) ? 1. + 0.1 * i + 0.01 * j : 0., e = (j - i < 2) ? 3. - 0.2 * i + 0.05 * j : 0.;
      if (j - i < 4) large(i, j) = l;
      if (j - i < 2) etroite(i, j) = e;
      somme(i, j) = somme(j, i) = l + e;
      difference(i, j) = difference(j, i) = l - e;
    }
  MatBand plus(large), moins(large);
  plus += etroite;
  moins -= etroite;
  for (int i = 1; i <= n; ++i)
    for (int j = std::max(1, i - 3); j <= std::min(n, i + 3); ++j)
    {
      EXPECT_EQ(plus(i, j), somme(i, j)) << i << "," << j;
      EXPECT_EQ(moins(i, j), difference(i, j)) << i << "," << j;
    }
  KV_EXPECT_STOP(etroite += large, " les dimensions ne sont pas equivalentes dim =  77 largeur de bande = 24");
}

// ---------------------------------------------------------------- solutions

class MatBandResolution : public ::testing::TestWithParam<CasResolution>
{
};

// Each path of the solve family gives the dense Cholesky solution.
TEST_P(MatBandResolution, SolvesTheSpdSystemLikeTheDenseMatrix)
{
  const CasResolution c = GetParam();
  const int n = petite.Dim();
  Mat_pleine dense(n, n, 0.);
  Remplit(petite, dense);
  MatBand modele(BANDE_SYMETRIQUE, petite.Largeur(), n, 0.);
  Remplit(petite, modele);
  modele.Change_Choix_resolution(c.methode, c.precond);
  const Vecteur b = Essai(n);
  const Vecteur b2 = b * 2. + Vecteur(n, 1.);
  const Vecteur ref = Mat_pleine(dense).Resol_syst(b);
  const Vecteur ref2 = Mat_pleine(dense).Resol_syst(b2);
  const double tol = 1e-13;
  const int maxit = 3000;
  std::vector<std::pair<std::string, Vecteur>> sol;
  kvtest::CaptureCout([&] {
    sol.push_back({"Resol_syst", MatBand(modele).Resol_syst(b, tol, maxit)});
    Vecteur id(b);
    MatBand(modele).Resol_systID(id, tol, maxit);
    sol.push_back({"Resol_systID", id});
    Vecteur x(b);
    MatBand(modele).Resol_systID_2(b, x, tol, maxit);
    sol.push_back({"Resol_systID_2", x});
    Tableau<Vecteur> tb(2);
    tb(1) = b;
    tb(2) = b2;
    const Tableau<Vecteur> tx = MatBand(modele).Resol_syst(tb, tol, maxit);
    sol.push_back({"Resol_syst plusieurs 1", tx(1)});
    sol.push_back({"Resol_syst plusieurs 2", tx(2)});
    MatBand prepare(modele);
    prepare.Preparation_resol();
    sol.push_back({"Simple_Resol_syst", prepare.Simple_Resol_syst(b, tol, maxit)});
    sol.push_back({"Simple_Resol_syst again", prepare.Simple_Resol_syst(b, tol, maxit)});
    Vecteur sid(b);
    prepare.Simple_Resol_systID(sid, tol, maxit);
    sol.push_back({"Simple_Resol_systID", sid});
    Vecteur sx(b);
    prepare.Simple_Resol_systID_2(b, sx, tol, maxit);
    sol.push_back({"Simple_Resol_systID_2", sx});
    Tableau<Vecteur> stb(tb);
    stb(1) = b;
    stb(2) = b2;
    prepare.Simple_Resol_systID(stb, tol, maxit);
    sol.push_back({"Simple_Resol_systID plusieurs 2", stb(2)});
    EXPECT_EQ(prepare.Code_retour_resolution(), 0);
  });
  for (const auto& s : sol)
  {
    const bool second = s.first.find("plusieurs 2") != std::string::npos;
    const Vecteur& r = second ? ref2 : ref;
    EXPECT_LT(EcartRelatif(s.second, r), 1e-10) << s.first;
  }
}

std::string NomCas(const ::testing::TestParamInfo<CasResolution>& i)
{
  return Nom_resolution(i.param.methode) + "_" + Nom_preconditionnement(i.param.precond);
}

INSTANTIATE_TEST_SUITE_P(Table, MatBandResolution,
                         ::testing::Values(CasResolution{CHOLESKY, RIEN_PRECONDITIONNEMENT},
                                           CasResolution{CONJUG_GRAD, DIAGONAL}, CasResolution{BI_CONJUG, DIAGONAL},
                                           CasResolution{BI_CONJUG_STAB, DIAGONAL},
                                           CasResolution{CONJUG_GRAD_SQUARE, DIAGONAL},
                                           CasResolution{CHEBYSHEV, DIAGONAL},
                                           CasResolution{GENE_MINI_RESIDUAL, DIAGONAL},
                                           CasResolution{ITERATION_RICHARSON, DIAGONAL},
                                           CasResolution{QUASI_MINI_RESIDUAL, DIAGONAL}),
                         NomCas);

TEST_F(MatBandGrille, FactorsAreLeftInPlace)
{
  const Vecteur b = Essai(petite.Dim());
  MatBand a(bande);
  const Vecteur x1 = a.Resol_syst(b);
  EXPECT_FALSE(a == bande);  // now the factors
  const Vecteur x2 = a.Resol_syst(b);
  EXPECT_GT(EcartRelatif(x2, x1), 1e-3);  // the second solve factorised the factors
  // the inverse pivots sit on the diagonal slots
  MatBand u(BANDE_SYMETRIQUE, 1, 3, 0.);
  u(1, 1) = 2.;
  u(2, 2) = 4.;
  u(3, 3) = 8.;
  Vecteur y(3, 1.);
  u.Resol_systID(y);
  EXPECT_EQ(y(1), 0.5);
  EXPECT_EQ(y(3), 0.125);
  EXPECT_EQ(u(2, 2), 0.25);
}

TEST_F(MatBandGrille, WholeStorageBandAndPivotReport)
{
  // lb >= dim: the whole matrix is stored and solved
  Mat_pleine d(4, 4, 0.);
  MatBand a(BANDE_SYMETRIQUE, 6, 4, 0.);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
    {
      const double v = (i == j) ? 10. : 1. / (i + j);
      d(i, j) = v;
      a(i, j) = v;
    }
  const Vecteur b = Essai(4);
  EXPECT_LT(EcartRelatif(a.Resol_syst(b), d.Resol_syst(b)), 1e-13);
  ParaGlob para;
  para.Change_niveau_impression(4);
  MatBand c(bande);
  const std::string s = kvtest::CaptureCout([&] { c.Preparation_resol(); });
  para.Change_niveau_impression(2);
  EXPECT_NE(s.find("\nMatBand avant triangulation PMIN= 8 PMAX= 8.22"), std::string::npos) << s;
  EXPECT_NE(s.find("MatBand après triangulation PMIN= "), std::string::npos) << s;
  Vecteur court(3);
  KV_EXPECT_STOP(c.Resol_systID_sans_triangul(court), "dimMat =  54 dimVect = 3\nMatBand::Resol_systID_sans_triangul ( Vecteur& b)");
}

// Wide bands factorise by blocks of columns: shapes around the block size, a band wider
// than the order, a band much narrower than the order; each against the dense solve.
TEST(MatBand, WideBandsSolveLikeTheDenseMatrix)
{
  struct Cas
  {
    int lb, dim;
  };
  const Cas cas[] = {{33, 33}, {33, 34}, {40, 100}, {64, 65}, {80, 70}, {97, 300}, {32, 90}, {2, 50}};
  for (const Cas& c : cas)
  {
    MatBand a(BANDE_SYMETRIQUE, c.lb, c.dim, 0.);
    Mat_pleine d(c.dim, c.dim, 0.);
    for (int i = 1; i <= c.dim; ++i)
    {
      double somme = 0.;
      for (int j = std::max(1, i - c.lb + 1); j < i; ++j)
      {
        const double v = std::sin(0.37 * i * j + j) / (1. + 0.05 * (i - j));
        a(i, j) = v;
        d(i, j) = d(j, i) = v;
      }
      for (int j = std::max(1, i - c.lb + 1); j <= std::min(c.dim, i + c.lb - 1); ++j)
        if (j != i) somme += std::fabs(std::sin(0.37 * std::max(i, j) * std::min(i, j) + std::min(i, j)) /
                                       (1. + 0.05 * std::abs(i - j)));
      a(i, i) = d(i, i) = somme + 0.5;
    }
    const Vecteur b = Essai(c.dim);
    const Vecteur x = MatBand(a).Resol_syst(b);
    const Vecteur ref = d.Resol_syst(b);
    EXPECT_LT(EcartRelatif(x, ref), 1e-12) << "lb " << c.lb << " dim " << c.dim;
  }
}

// ---------------------------------------------------------------- text form

TEST(MatBand, TextFormRoundTripSizesTheTarget)
{
  MatBand a(BANDE_SYMETRIQUE, 2, 2, 0.);
  a(1, 1) = 1.5;
  a(2, 1) = -2.;
  a(2, 2) = 3.;
  std::ostringstream o;
  o << a;
  EXPECT_EQ(o.str(), "MatBand 2 2 0 1.5 -2 3 ");  // first slot: outside the matrix
  MatBand grand(BANDE_SYMETRIQUE, 5, 40, 0.);
  grand(40, 36) = 9.;
  std::ostringstream og;
  og << std::setprecision(17) << grand;
  // read into an empty matrix, into a smaller one and into a larger one
  for (int cas = 0; cas < 3; ++cas)
  {
    MatBand lu;
    if (cas == 1) lu.Change_taille(2, 3);
    if (cas == 2) lu.Change_taille(9, 100);
    std::istringstream i(og.str());
    i >> lu;
    EXPECT_TRUE(lu == grand) << cas;
  }
  MatBand lu;
  std::istringstream faux("MatPleine 2 2 0 0 0 0");
  KV_EXPECT_STOP(faux >> lu, "");
  std::istringstream negatif("MatBand -2 2 0 0 0 0");
  KV_EXPECT_STOP(negatif >> lu, "erreur en lecture d'une matrice bande");
}

TEST(MatBand, Displays)
{
  MatBand a(BANDE_SYMETRIQUE, 2, 3, 1.);
  const std::string s = kvtest::CaptureCout([&] { a.Affiche1(1, 3, 1, 1, 3, 1); });
  EXPECT_NE(s.find("lig    1 *           1          1..........."), std::string::npos) << s;
  const std::string s2 = kvtest::CaptureCout([&] { a.Affiche2(1, 3, 1, 1, 3, 1, 6); });
  EXPECT_NE(s2.find(" dimension des colonnes trop faible (<7 ! ) "), std::string::npos);
  const std::string s3 = kvtest::CaptureCout([&] { a.Affiche(); });
  EXPECT_NE(s3.find("\n affichage d une matrice bande de largeur= 2 dimension= 3\n i= 1 j= 1 *               1\n i= 2 j= 1 *  "),
            std::string::npos)
      << s3;
}

// ---------------------------------------------------------------- singular matrices

// A free chain of n springs of uneven stiffnesses (no support): singular along the rigid
// translation, whose pivot is zero to rounding only (half band 2).
void Chaine_libre(int n, Mat_abstraite& a)
{
  for (int e = 1; e < n; ++e)
  {
    const double k = 1. + 0.37 * std::sin(1.7 * e);
    a(e, e) += k;
    a(e + 1, e + 1) += k;
    a(e, e + 1) -= k;
    a(e + 1, e) = a(e, e + 1);  // the same slot in the band
  }
}

// The band solves a singular matrix whose right-hand side is balanced along its null
// direction (the equations hold), and refuses the one that is not, naming the pivot and the
// supports to check; the factors kept by Preparation_resol refuse it the same way.
TEST(MatBand, ASingularMatrixSolvesBalancedRightHandSidesOnly)
{
  const int n = 12;
  MatBand a(BANDE_SYMETRIQUE, 2, n, 0.);
  Mat_pleine d(n, n, 0.);
  Chaine_libre(n, a);
  Chaine_libre(n, d);
  Vecteur equilibre(n);
  for (int i = 1; i <= n; ++i) equilibre(i) = std::cos(0.9 * i);
  double moyenne = 0.;
  for (int i = 1; i <= n; ++i) moyenne += equilibre(i) / n;
  for (int i = 1; i <= n; ++i) equilibre(i) -= moyenne;
  Vecteur x = equilibre;
  kvtest::CaptureCout([&] { MatBand(a).Resol_systID(x); });
  EXPECT_LT(EcartRelatif(d.Prod_mat_vec(x), equilibre), 1e-12);

  Vecteur pousse = equilibre;
  pousse(n) += 1.;  // a net force
  const char* texte = "pb resolution CHOLESKY (stockage bande), la matrice est singuliere : le pivot de l'inconnue 12";
  KV_EXPECT_EXCEPTION(MatBand(a).Resol_systID(pousse), ErrResolve_system_lineaire, texte);
  MatBand prepare(a);
  kvtest::CaptureCout([&] { prepare.Preparation_resol(); });
  Vecteur y = equilibre;
  kvtest::CaptureCout([&] { prepare.Simple_Resol_systID(y); });
  EXPECT_LT(EcartRelatif(d.Prod_mat_vec(y), equilibre), 1e-12);
  KV_EXPECT_EXCEPTION(prepare.Simple_Resol_systID(pousse), ErrResolve_system_lineaire, "verifiez les conditions limites");
}

// The free chain of uneven springs, held nowhere: its last pivot is zero to rounding, and
// the forward substitution of +1 and -1 on the first two nodes plus u on the last one gives
// exactly 1, 0, ..., 0, u (the last row of the inverse factor is the translation).
MatBand Chaine_singuliere(int n)
{
  MatBand a(BANDE_SYMETRIQUE, 2, n, 0.);
  Chaine_libre(n, a);
  return a;
}

// +1 and -1 on the first two nodes (balanced) and the unbalance u on the last one.
Vecteur Pousse_desequilibree(int n, double u)
{
  Vecteur b(n);
  b(1) = 1.;
  b(2) = -1.;
  b(n) = u;
  return b;
}

// The balance along the null direction is judged against the largest term: refused at 1e-9
// of it, solved at 1e-11, one-shot and prepared.
TEST(MatBand, TheBalanceOfASingularRightHandSideIsJudgedBetweenTheRoundOffAndAFault)
{
  const int n = 12;
  const MatBand a = Chaine_singuliere(n);
  Mat_pleine d(n, n, 0.);
  Chaine_libre(n, d);
  const struct
  {
    double desequilibre;
    bool refuse;
  } cas[] = {{1e-9, true}, {1e-11, false}};
  for (const auto& c : cas)
    for (bool prepare : {false, true})
    {
      MatBand m(a);
      Vecteur x = Pousse_desequilibree(n, c.desequilibre);
      bool refus = false;
      std::string sortie;
      try
      {
        sortie = kvtest::CaptureCout([&] {
          if (prepare)
          {
            m.Preparation_resol();
            m.Simple_Resol_systID(x);
          }
          else
            m.Resol_systID(x);
        });
      }
      catch (const ErrResolve_system_lineaire&)
      {
        refus = true;
      }
      EXPECT_EQ(refus, c.refuse) << c.desequilibre << (prepare ? " prepare" : "") << sortie;
      if (!refus)
      {
        const Vecteur r = d.Prod_mat_vec(x);
        const Vecteur b = Pousse_desequilibree(n, c.desequilibre);
        for (int i = 1; i <= n; ++i) EXPECT_NEAR(r(i), b(i), 1e-10) << c.desequilibre << " " << i;
      }
    }
}

// A factorised singular band assigned to another one, by either operator, hands over its zero
// pivots: the copy solves a balanced right-hand side and refuses an unbalanced one.
TEST(MatBand, AnAssignedFactorisedSingularBandKeepsItsZeroPivots)
{
  const int n = 12;
  MatBand prepare = Chaine_singuliere(n);
  kvtest::CaptureCout([&] { prepare.Preparation_resol(); });
  for (bool abstraite : {false, true})
  {
    MatBand copie(BANDE_SYMETRIQUE, 2, n, 0.);
    if (abstraite)
      static_cast<Mat_abstraite&>(copie) = static_cast<const Mat_abstraite&>(prepare);
    else
      copie = prepare;
    Vecteur equilibre = Pousse_desequilibree(n, 0.);
    Vecteur attendu = equilibre;
    prepare.Simple_Resol_systID(attendu);
    copie.Simple_Resol_systID(equilibre);
    for (int i = 1; i <= n; ++i) EXPECT_EQ(equilibre(i), attendu(i)) << abstraite << " " << i;
    Vecteur pousse = Pousse_desequilibree(n, 1e-3);
    KV_EXPECT_EXCEPTION(copie.Simple_Resol_systID(pousse), ErrResolve_system_lineaire,
                        "pb resolution CHOLESKY (stockage bande), la matrice est singuliere : le pivot de l'inconnue 12");
  }
}

// Regular matrices are solved however small a pivot gets, down to a millionth of its
// diagonal term: the chain held at one end by a spring a million times stiffer than the
// others, and an indefinite one (negative pivots are accepted).
TEST(MatBand, RegularMatricesWithSmallOrNegativePivotsAreSolved)
{
  const int n = 12;
  for (double appui : {1e6, -0.5})
  {
    MatBand a(BANDE_SYMETRIQUE, 2, n, 0.);
    Mat_pleine d(n, n, 0.);
    Chaine_libre(n, a);
    Chaine_libre(n, d);
    a(1, 1) += appui;
    d(1, 1) += appui;
    const Vecteur b = Essai(n);
    Vecteur x = b;
    std::string s = kvtest::CaptureCout([&] { MatBand(a).Resol_systID(x); });
    EXPECT_EQ(s.find("singuliere"), std::string::npos) << appui;
    EXPECT_LT(EcartRelatif(d.Prod_mat_vec(x), b), 1e-9) << appui;
  }
}

}  // namespace
