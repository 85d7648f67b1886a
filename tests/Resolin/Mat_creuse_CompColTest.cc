#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "Resolin/MatDiag.h"
#include "Resolin/Mat_creuse_CompCol.h"
#include "Resolin/Mat_pleine.h"

namespace {

Tableau<int> Liste(std::initializer_list<int> l)
{
  Tableau<int> t(static_cast<int>(l.size()));
  int k = 1;
  for (int x : l) t(k++) = x;
  return t;
}

Tableau<Tableau<int> > Listes(std::initializer_list<Tableau<int> > l)
{
  Tableau<Tableau<int> > t(static_cast<int>(l.size()));
  int k = 1;
  for (const Tableau<int>& x : l) t(k++) = x;
  return t;
}

// 3 x 3 x 2 nodes, 3 unknowns each, numbered node after node; one "element" per pair of
// neighbouring nodes (its 6 unknowns) and the coupling of the three unknowns of a node
// inside it: the SPD matrix of the band tests, with its connectivity lists.
const int nx = 3, ny = 3, nz = 2, n = 3 * nx * ny * nz;

int Num(int ix, int iy, int iz, int c) { return 3 * (ix + nx * (iy + ny * iz)) + c + 1; }

Tableau<Tableau<int> > Elements()
{
  std::vector<Tableau<int> > l;
  for (int iz = 0; iz < nz; ++iz)
    for (int iy = 0; iy < ny; ++iy)
      for (int ix = 0; ix < nx; ++ix)
      {
        auto paire = [&](int jx, int jy, int jz) {
          Tableau<int> t(6);
          for (int c = 0; c < 3; ++c)
          {
            t(c + 1) = Num(ix, iy, iz, c);
            t(c + 4) = Num(jx, jy, jz, c);
          }
          l.push_back(t);
        };
        if (ix > 0) paire(ix - 1, iy, iz);
        if (iy > 0) paire(ix, iy - 1, iz);
        if (iz > 0) paire(ix, iy, iz - 1);
      }
  Tableau<Tableau<int> > t(static_cast<int>(l.size()));
  for (size_t k = 0; k < l.size(); ++k) t(static_cast<int>(k) + 1) = l[k];
  return t;
}

void Remplit(Mat_abstraite& a)
{
  for (int iz = 0; iz < nz; ++iz)
    for (int iy = 0; iy < ny; ++iy)
      for (int ix = 0; ix < nx; ++ix)
        for (int c = 0; c < 3; ++c)
        {
          const int i = Num(ix, iy, iz, c);
          a(i, i) = 8. + 0.1 * c + 0.01 * ix;
          auto lien = [&](int j, double v) {
            a(i, j) = v;
            a(j, i) = v;
          };
          for (int d = 0; d < c; ++d) lien(Num(ix, iy, iz, d), 0.5);
          if (ix > 0) lien(Num(ix - 1, iy, iz, c), -1.);
          if (iy > 0) lien(Num(ix, iy - 1, iz, c), -1.);
          if (iz > 0) lien(Num(ix, iy, iz - 1, c), -1.);
        }
}

Vecteur Essai(int m)
{
  Vecteur x(m);
  for (int i = 1; i <= m; ++i) x(i) = std::sin(1.3 * i) + 0.2 * i;
  return x;
}

double EcartRelatif(const Vecteur& x, const Vecteur& ref)
{
  double e = 0., r = 0.;
  for (int i = 1; i <= ref.Taille(); ++i)
  {
    e += (x(i) - ref(i)) * (x(i) - ref(i));
    r += ref(i) * ref(i);
  }
  return std::sqrt(e / r);
}

class CreuseGrille : public ::testing::Test
{
 protected:
  CreuseGrille() : creuse(n, n, Elements()), dense(n, n, 0.)
  {
    Remplit(creuse);
    Remplit(dense);
  }
  Mat_creuse_CompCol creuse;
  Mat_pleine dense;
};

// ---------------------------------------------------------------- pattern

TEST(Mat_creuse_CompCol, PatternFromTheLists)
{
  Mat_creuse_CompCol a(3, 3, Listes({Liste({1, 2}), Liste({2, 3})}));
  EXPECT_EQ(a.Type_matrice(), CREUSE_COMPRESSEE_COLONNE);
  EXPECT_EQ(a.Type_resolution(), BI_CONJUG_STAB);
  EXPECT_EQ(a.Type_preconditionnement(), DIAGONAL);
  EXPECT_EQ(a.NumNonzeros(), 7);
  const int debut[] = {0, 2, 5, 7};
  for (int c = 0; c <= 3; ++c) EXPECT_EQ(a.col_ptr(c), debut[c]);
  EXPECT_EQ(a.Place(), 3 * 7 + 3 + 5);
  EXPECT_FALSE(a.Existe(1, 3));
  EXPECT_TRUE(a.Existe(2, 3));
  const Mat_creuse_CompCol& c = a;
  EXPECT_EQ(c(1, 3), 0.);
  testing::internal::CaptureStderr();
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { a(1, 3) = 1.; });
  const std::string erreur = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(erreur.find(" not in sparse structure -- cannot assign."), std::string::npos) << erreur;
  // a column no list names keeps its diagonal entry
  Mat_creuse_CompCol b(4, 4, Listes({Liste({2, 1})}));
  EXPECT_EQ(b.NumNonzeros(), 6);
  EXPECT_TRUE(b.Existe(3, 3));
  EXPECT_TRUE(b.Existe(4, 4));
  EXPECT_FALSE(b.Existe(3, 4));
}

TEST(Mat_creuse_CompCol, OutOfRangeNumbersAreRefusedBeforeStoring)
{
  Mat_creuse_CompCol a(3, 3, Listes({Liste({1, 2})}));
  const int nnz = a.NumNonzeros();
  struct Cas
  {
    int M, N;
    int numero;
  };
  const Cas cas[] = {{3, 3, 4}, {3, 3, 0}, {2, 3, 3}, {3, 2, 3}, {3, 3, -1}};
  for (const Cas& c : cas)
    KV_EXPECT_STOP(a.Change_taille(c.M, c.N, Listes({Liste({1, c.numero})})),
                   "le numero " + std::to_string(c.numero) + " de la liste 1 est hors bornes");
  EXPECT_EQ(a.NumNonzeros(), nnz);  // the old pattern is still there
  EXPECT_EQ(a.Nb_ligne(), 3);
  KV_EXPECT_STOP(Mat_creuse_CompCol(-1, 2), "erreur de dimensionnement d une matrice creuse M =  -1 N = 2");
  KV_EXPECT_STOP(a.Change_taille(2, 2, Liste({0, 1}), 1), " devrait être de  3");
}

// ---------------------------------------------------------------- against the dense matrix

TEST_F(CreuseGrille, EntriesRowsColumnsAndProductsMatchTheDenseMatrix)
{
  const Mat_creuse_CompCol& c = creuse;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
    {
      ASSERT_EQ(c(i, j), dense(i, j)) << i << "," << j;
      if (dense(i, j) != 0.)
      {
        EXPECT_TRUE(c.Existe(i, j));
      }
    }
  for (int i : {1, 20, n})
  {
    const Vecteur l = c.Ligne(i), col = c.Colonne(i), ld = dense.Ligne(i);
    for (int j = 1; j <= n; ++j)
    {
      EXPECT_EQ(l(j), ld(j));
      EXPECT_EQ(col(j), ld(j));
    }
    EXPECT_EQ(c.ColonneSpe(i).Taille(), c.col_ptr(i) - c.col_ptr(i - 1));
  }
  const Vecteur v = Essai(n), w = Essai(n) * 0.5 + Vecteur(n, 1.);
  const Vecteur ref = dense.Prod_mat_vec(v);
  Vecteur r(2);
  for (const Vecteur& x : {c.Prod_mat_vec(v), c.Prod_mat_vec(v, r), c.Prod_vec_mat(v), c.Prod_vec_mat(v, r)})
    EXPECT_LT(EcartRelatif(x, ref), 1e-14);
  EXPECT_NEAR(c.Prod_Ligne_vec(7, v), dense.Prod_Ligne_vec(7, v), 1e-12);
  EXPECT_NEAR(c.Prod_vec_col(8, v), dense.Prod_vec_col(8, v), 1e-12);
  EXPECT_NEAR(c.vectT_mat_vec(w, v), dense.vectT_mat_vec(w, v), 1e-10);
  const MV_Vector<double> kx = c * v.MV_vecteur_double();
  const MV_Vector<double> kt = c.trans_mult(v.MV_vecteur_double());
  EXPECT_LT(EcartRelatif(Vecteur(kx), ref), 1e-14);
  EXPECT_LT(EcartRelatif(Vecteur(kt), ref), 1e-14);
  Mat_pleine t(n, n, 2.);
  creuse.Transfert_vers_mat(t);
  EXPECT_TRUE(t == dense);
}

TEST_F(CreuseGrille, RowAndColumnOperations)
{
  creuse.MetValLigne(4, 0.);
  creuse.MetValColonne(4, 0.);
  creuse(4, 4) = 1.;
  for (int j = 1; j <= n; ++j)
  {
    const Mat_creuse_CompCol& c = creuse;
    EXPECT_EQ(c(4, j), j == 4 ? 1. : 0.);
    EXPECT_EQ(c(j, 4), j == 4 ? 1. : 0.);
  }
  const int nb = creuse.col_ptr(5) - creuse.col_ptr(4);
  Vecteur v(nb);
  for (int k = 1; k <= nb; ++k) v(k) = k;
  creuse.RemplaceColonneSpe(5, v);
  EXPECT_EQ(creuse.ColonneSpe(5)(nb), nb);
  const std::string s = kvtest::CaptureCout([&] { creuse.RemplaceLigneSpe(6, Vecteur(n + 2, 3.)); });
  EXPECT_NE(s.find(" au lieu de " + std::to_string(n) + "\nvoid Mat_creuse_CompCol::RemplaceLigne(int i,Vecteur & v)"),
            std::string::npos);
  EXPECT_EQ(static_cast<const Mat_creuse_CompCol&>(creuse)(6, 6), 3.);
}

struct CasResolution
{
  Enum_type_resolution_matri methode;
  Enum_preconditionnement precond;
};

class CreuseResolution : public ::testing::TestWithParam<CasResolution>
{
};

TEST_P(CreuseResolution, SolvesTheSpdSystemLikeTheDenseMatrix)
{
  Mat_creuse_CompCol a(n, n, Elements());
  Remplit(a);
  Mat_pleine dense(n, n, 0.);
  Remplit(dense);
  a.Change_Choix_resolution(GetParam().methode, GetParam().precond);
  const Vecteur b = Essai(n);
  const Vecteur ref = dense.Resol_syst(b);
  const double tol = 1e-13;
  const int maxit = 3000;
  Vecteur plain, id(b), x2(b), simple, sid(b);
  Tableau<Vecteur> tb(2, b);
  kvtest::CaptureCout([&] {
    plain = a.Resol_syst(b, tol, maxit);
    a.Resol_systID(id, tol, maxit);
    a.Resol_systID_2(b, x2, tol, maxit);
    a.Resol_systID(tb, tol, maxit);
    a.Preparation_resol();
    simple = a.Simple_Resol_syst(b, tol, maxit);
    a.Simple_Resol_systID(sid, tol, maxit);
  });
  EXPECT_EQ(a.Code_retour_resolution(), 0);
  for (const Vecteur* x : {&plain, &id, &x2, &tb(1), &tb(2), &simple, &sid}) EXPECT_LT(EcartRelatif(*x, ref), 1e-10);
}

INSTANTIATE_TEST_SUITE_P(Table, CreuseResolution,
                         ::testing::Values(CasResolution{CONJUG_GRAD, DIAGONAL}, CasResolution{CONJUG_GRAD, ICP},
                                           CasResolution{BI_CONJUG_STAB, DIAGONAL}, CasResolution{BI_CONJUG_STAB, ILU},
                                           CasResolution{BI_CONJUG, ILU}, CasResolution{CONJUG_GRAD_SQUARE, ICP},
                                           CasResolution{GENE_MINI_RESIDUAL, ILU}, CasResolution{CHEBYSHEV, DIAGONAL},
                                           CasResolution{ITERATION_RICHARSON, DIAGONAL},
                                           CasResolution{QUASI_MINI_RESIDUAL, ICP}),
                         [](const ::testing::TestParamInfo<CasResolution>& i) {
                           return Nom_resolution(i.param.methode) + "_" + Nom_preconditionnement(i.param.precond);
                         });

TEST_F(CreuseGrille, DirectKindsStopInTheDriver)
{
  creuse.Change_Choix_resolution(CHOLESKY, DIAGONAL);
  KV_EXPECT_STOP(creuse.Resol_syst(Essai(n)), "\nErreur : valeur incorrecte du type  de résolution !\n = CHOLESKY");
}

// ---------------------------------------------------------------- whole matrix

TEST_F(CreuseGrille, SumsEqualityAndTopology)
{
  Mat_creuse_CompCol deux(creuse);
  EXPECT_TRUE(deux == creuse);
  deux += creuse;
  Mat_creuse_CompCol trois(creuse);
  trois *= 2.;
  EXPECT_TRUE(deux == trois);
  deux -= creuse;
  EXPECT_TRUE(deux == creuse);
  MatDiag d(n, 0.);
  d.Initialise(1.);
  deux += d;
  EXPECT_EQ(static_cast<const Mat_creuse_CompCol&>(deux)(3, 3), dense(3, 3) + 1.);
  Mat_creuse_CompCol autre(n, n, Listes({Liste({1, 2})}));
  KV_EXPECT_STOP(deux += autre, " erreur la matrice b à ajouter n'est pas soit diagonale ou soit  matrice creuse de même topologie "
                                "CREUSE_COMPRESSEE_COLONNE\nMat_creuse_CompCol::operator+= (const Mat_abstraite& b)");
  KV_EXPECT_STOP(deux -= MatDiag(3, 1.), " les matrices ont un nombre de ligne  différent " + std::to_string(n) + "  3");
  EXPECT_FALSE(autre == creuse);
  KV_EXPECT_STOP((void)(creuse == d), "int Mat_creuse_CompCol::operator== (const Mat_abstraite& mat_pl)");
  KV_EXPECT_STOP(creuse = static_cast<const Mat_abstraite&>(d), " les matrices sont de types différents CREUSE_COMPRESSEE_COLONNE  DIAGONALE");
  autre = static_cast<const Mat_abstraite&>(creuse);
  EXPECT_TRUE(autre == creuse);
  std::unique_ptr<Mat_abstraite> copie(creuse.NouvelElement());
  EXPECT_TRUE(*copie == creuse);
}

// ---------------------------------------------------------------- text form

TEST_F(CreuseGrille, TextFormRoundTripAndCheckedReading)
{
  std::ostringstream o;
  o << std::setprecision(17) << creuse;
  EXPECT_EQ(o.str().rfind("Mat_creuse_CompCol " + std::to_string(n) + " " + std::to_string(n) + " " +
                              std::to_string(creuse.NumNonzeros()) + " 0\n données \n MV_Vector<> taille= ",
                          0),
            0u);
  Mat_creuse_CompCol lu(2, 2, Listes({Liste({1, 2})}));
  std::istringstream i(o.str());
  i >> lu;
  EXPECT_TRUE(lu == creuse);
  // a row index beyond the rows read is refused
  Mat_creuse_CompCol petite(2, 2, Listes({Liste({1, 2})}));
  std::ostringstream p;
  p << petite;
  std::string texte = p.str();
  const std::string lignes = "indices_ligne \n MV_Vector<> taille= 4 0 1 0 1 ";
  const size_t pos = texte.find(lignes);
  ASSERT_NE(pos, std::string::npos) << texte;
  texte.replace(pos, lignes.size(), "indices_ligne \n MV_Vector<> taille= 4 0 1 0 7 ");
  std::istringstream faux(texte);
  Mat_creuse_CompCol cible;
  KV_EXPECT_STOP(faux >> cible, "les tableaux lus ne forment pas une structure 2 * 2 de 4 termes");
  std::istringstream negatif("Mat_creuse_CompCol 2 -2 4 0");
  KV_EXPECT_STOP(negatif >> cible, "erreur en lecture d'une matrice creuse: M= 2 N= -2");
  std::istringstream mot("Mat_pleine 2 2 4 0");
  KV_EXPECT_STOP(mot >> cible, "");
}

}  // namespace
