#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "MatricesEssai.h"
#include "Resolin/ErrResolve_system_lineaire.h"
#include "Resolin/MatBand.h"
#include "Resolin/MatDiag.h"
#include "Resolin/MatLapack.h"
#include "Resolin/Mat_creuse_CompCol.h"
#include "Resolin/Mat_pleine.h"
#include "containers/Tableau_liste.h"

namespace {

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
  Mat_creuse_CompCol a(3, 3, Liste({Liste({1, 2}), Liste({2, 3})}));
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
  Mat_creuse_CompCol b(4, 4, Liste({Liste({2, 1})}));
  EXPECT_EQ(b.NumNonzeros(), 6);
  EXPECT_TRUE(b.Existe(3, 3));
  EXPECT_TRUE(b.Existe(4, 4));
  EXPECT_FALSE(b.Existe(3, 4));
}

// The pattern from lists against its definition: column c holds, by increasing rows,
// every number of every list naming c, and its diagonal row min(c, M) when no list names it.
TEST(Mat_creuse_CompCol, PatternFromListsMatchesItsDefinition)
{
  struct Cas
  {
    int M, N;
    std::vector<std::vector<int> > listes;
  };
  const Cas cas[] = {
      {5, 5, {{3, 1}, {5, 2, 3}, {1}}},
      {4, 6, {{2, 4, 2}, {1, 3}}},           // a number twice; columns 5 and 6 named by none
      {6, 3, {{3, 2}, {1, 3}}},              // more rows than columns
      {0, 3, {}},                            // no row: empty columns
      {4, 4, {}},                            // diagonal only
      {6, 6, {{6, 5, 4, 3, 2, 1}, {1, 6}}},
  };
  for (const Cas& c : cas)
  {
    Tableau<Tableau<int> > listes(static_cast<int>(c.listes.size()));
    for (size_t t = 0; t < c.listes.size(); ++t)
    {
      listes(static_cast<int>(t) + 1).Change_taille(static_cast<int>(c.listes[t].size()));
      for (size_t a = 0; a < c.listes[t].size(); ++a) listes(static_cast<int>(t) + 1)(static_cast<int>(a) + 1) = c.listes[t][a];
    }
    Mat_creuse_CompCol m(c.M, c.N, listes);
    const Mat_creuse_CompCol& cm = m;
    ASSERT_EQ(cm.col_ptr(0), 0);
    for (int col = 1; col <= c.N; ++col)
    {
      std::vector<int> attendu;
      for (const std::vector<int>& l : c.listes)
        if (std::find(l.begin(), l.end(), col) != l.end()) attendu.insert(attendu.end(), l.begin(), l.end());
      std::sort(attendu.begin(), attendu.end());
      attendu.erase(std::unique(attendu.begin(), attendu.end()), attendu.end());
      if (attendu.empty() && c.M > 0) attendu.push_back(std::min(col, c.M));
      std::vector<int> lu;
      for (int k = cm.col_ptr(col - 1); k < cm.col_ptr(col); ++k)
      {
        lu.push_back(cm.row_ind(k) + 1);
        EXPECT_EQ(cm.val(k), 0.);
      }
      EXPECT_EQ(lu, attendu) << c.M << "x" << c.N << " colonne " << col;
    }
    EXPECT_EQ(cm.col_ptr(c.N), m.NumNonzeros());
  }
}

TEST(Mat_creuse_CompCol, OutOfRangeNumbersAreRefusedBeforeStoring)
{
  Mat_creuse_CompCol a(3, 3, Liste({Liste({1, 2})}));
  const int nnz = a.NumNonzeros();
  struct Cas
  {
    int M, N;
    int numero;
  };
  const Cas cas[] = {{3, 3, 4}, {3, 3, 0}, {2, 3, 3}, {3, 2, 3}, {3, 3, -1}};
  for (const Cas& c : cas)
    KV_EXPECT_STOP(a.Change_taille(c.M, c.N, Liste({Liste({1, c.numero})})),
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

// A dense or band matrix holds zeros outside the couplings: its copy goes into a sparse
// matrix of the couplings, or a band one of their width (the substitute matrices).
TEST_F(CreuseGrille, CopiesOfDenseAndBandMatricesIntoNarrowerStorages)
{
  const int demi = 3 * nx * ny + 1;  // farthest coupling: the node above, 3 nx ny unknowns away
  MatBand bande(BANDE_SYMETRIQUE, demi, n, 0.);
  MatLapack pleine_lapack(n, n, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
  MatLapack bande_lapack(BANDE_NON_SYMETRIQUE_LAPACK, 2 * demi - 1, n, false, 0., GAUSS, RIEN_PRECONDITIONNEMENT);
  Remplit(bande);
  Remplit(pleine_lapack);
  Remplit(bande_lapack);
  std::vector<std::pair<const char*, Mat_abstraite*> > sources = {
      {"Mat_pleine", &dense}, {"MatBand", &bande}, {"CARREE_LAPACK", &pleine_lapack},
      {"BANDE_NON_SYMETRIQUE_LAPACK", &bande_lapack}};
  for (auto& s : sources)
  {
    SCOPED_TRACE(s.first);
    Mat_creuse_CompCol cible(n, n, Elements());
    cible(1, 1) = 5.;  // the copy starts from zero
    s.second->Transfert_vers_mat(cible);
    Mat_pleine retour(n, n, 0.);
    cible.Transfert_vers_mat(retour);
    EXPECT_TRUE(retour == dense);
    MatBand cible_bande(BANDE_SYMETRIQUE, demi, n, 3.);
    s.second->Transfert_vers_mat(cible_bande);
    Mat_pleine retour_bande(n, n, 0.);
    cible_bande.Transfert_vers_mat(retour_bande);
    EXPECT_TRUE(retour_bande == dense);
  }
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
  // the storage's form of a row holds its stored values only
  const int nb6 = creuse.LigneSpe(6).Taille();
  int stockes = 0;
  for (int j = 1; j <= n; ++j) stockes += creuse.Existe(6, j) ? 1 : 0;
  EXPECT_EQ(nb6, stockes);
  EXPECT_LT(nb6, n);
  const std::string s = kvtest::CaptureCout([&] { creuse.RemplaceLigneSpe(6, Vecteur(nb6 + 2, 3.)); });
  EXPECT_NE(s.find(" au lieu de " + std::to_string(nb6) + "\nvoid Mat_creuse_CompCol::RemplaceLigne(int i,Vecteur & v)"),
            std::string::npos);
  EXPECT_EQ(static_cast<const Mat_creuse_CompCol&>(creuse)(6, 6), 3.);
}

// ---------------------------------------------------------------- rows against a scan of the columns

// The row operations as a scan of every column finds row i (the definition of a row in
// a compressed-column storage); references for the indexed forms.
Vecteur LigneParBalayage(const Mat_creuse_CompCol& m, int i)
{
  Vecteur r(m.Nb_colonne());
  for (int c = 0; c < m.Nb_colonne(); ++c)
    for (int k = m.col_ptr(c); k < m.col_ptr(c + 1); ++k)
      if (m.row_ind(k) == i - 1) r(c + 1) = m.val(k);
  return r;
}

double ProduitParBalayage(const Mat_creuse_CompCol& m, int i, const Vecteur& v)
{
  double s = 0.;
  for (int c = 0; c < m.Nb_colonne(); ++c)
    for (int k = m.col_ptr(c); k < m.col_ptr(c + 1); ++k)
      if (m.row_ind(k) == i - 1) s += m.val(k) * v(c + 1);
  return s;
}

// The stored values of row i in the order the scan meets them.
std::vector<double> StockesParBalayage(const Mat_creuse_CompCol& m, int i)
{
  std::vector<double> r;
  for (int c = 0; c < m.Nb_colonne(); ++c)
    for (int k = m.col_ptr(c); k < m.col_ptr(c + 1); ++k)
      if (m.row_ind(k) == i - 1) r.push_back(m.val(k));
  return r;
}

// Sets the stored entries of row i: to a (no v) or to the values of v in scan order.
void EcritParBalayage(Mat_creuse_CompCol& m, int i, double a, const Vecteur* v)
{
  const Mat_creuse_CompCol& c = m;
  int e = 0;
  for (int j = 0; j < c.Nb_colonne(); ++j)
    for (int k = c.col_ptr(j); k < c.col_ptr(j + 1); ++k)
      if (c.row_ind(k) == i - 1) m.val(k) = (v != nullptr) ? (*v)(++e) : a;
}

std::vector<double> Valeurs(const Mat_creuse_CompCol& m)
{
  std::vector<double> v(m.NumNonzeros());
  for (int k = 0; k < m.NumNonzeros(); ++k) v[k] = m.val(k);
  return v;
}

// Every row operation, rows 0 to M + 1 (the two outside ones have no entry), and every
// entry access, against the scan; the matrix is left as it was.
void VerifieLignes(Mat_creuse_CompCol& m, const std::string& cas)
{
  SCOPED_TRACE(cas);
  const int M = m.Nb_ligne(), N = m.Nb_colonne();
  const Vecteur v = Essai(N);
  const Mat_creuse_CompCol& c = m;  // reads that leave the pattern's version alone
  for (int j = 1; j <= N; ++j)
    for (int i = 1; i <= M; ++i)
    {
      // the scan of column j: first stored copy of row i
      int premier = -1;
      for (int k = c.col_ptr(j - 1); k < c.col_ptr(j) && premier < 0; ++k)
        if (c.row_ind(k) == i - 1) premier = k;
      EXPECT_EQ(c.Existe(i, j), premier >= 0) << i << "," << j;
      EXPECT_EQ(c(i, j), premier >= 0 ? m.val(premier) : 0.) << i << "," << j;
      if (premier >= 0)
      {
        EXPECT_EQ(&m(i, j), &m.val(premier)) << i << "," << j;
      }
    }
  for (int i = 0; i <= M + 1; ++i)
  {
    const Vecteur l = m.Ligne(i), ref = LigneParBalayage(m, i);
    ASSERT_EQ(l.Taille(), N);
    for (int j = 1; j <= N; ++j) EXPECT_EQ(l(j), ref(j)) << "ligne " << i << " colonne " << j;
    EXPECT_EQ(m.Prod_Ligne_vec(i, v), ProduitParBalayage(m, i, v)) << "ligne " << i;
    Mat_creuse_CompCol a(m), b(m);
    a.MetValLigne(i, -2.5);
    EcritParBalayage(b, i, -2.5, nullptr);
    EXPECT_EQ(Valeurs(a), Valeurs(b)) << "MetValLigne " << i;
    // the storage's own form of the row: its stored values only
    const Vecteur spe = m.LigneSpe(i);
    const std::vector<double> stockes = StockesParBalayage(m, i);
    ASSERT_EQ(spe.Taille(), static_cast<int>(stockes.size())) << "ligne " << i;
    for (int e = 1; e <= spe.Taille(); ++e) EXPECT_EQ(spe(e), stockes[e - 1]) << "ligne " << i;
    Vecteur w(spe.Taille());
    for (int e = 1; e <= w.Taille(); ++e) w(e) = 10. * e + i;
    a = m;
    b = m;
    a.RemplaceLigneSpe(i, w);
    EcritParBalayage(b, i, 0., &w);
    EXPECT_EQ(Valeurs(a), Valeurs(b)) << "RemplaceLigneSpe " << i;
    // and back
    a.RemplaceLigneSpe(i, spe);
    EXPECT_EQ(Valeurs(a), Valeurs(m)) << "RemplaceLigneSpe " << i;
  }
  // the row operations on the matrix itself, then their effect read back
  const std::vector<double> avant = Valeurs(m);
  for (int i = 1; i <= M; i += 2) m.MetValLigne(i, 100. + i);
  for (int i = 1; i <= M; ++i)
  {
    const Vecteur l = m.Ligne(i), ref = LigneParBalayage(m, i);
    for (int j = 1; j <= N; ++j) EXPECT_EQ(l(j), ref(j)) << "apres MetValLigne, ligne " << i;
  }
  for (int k = 0; k < m.NumNonzeros(); ++k) m.val(k) = avant[k];
}

// M x N from its columns (1-based rows, in the order given), values 1.5, 2.5, ...
void Remplit_colonnes(Mat_creuse_CompCol& m, int M, const std::vector<std::vector<int> >& colonnes)
{
  const int N = static_cast<int>(colonnes.size());
  Tableau<int> debut(N + 1);
  int nnz = 0;
  for (int c = 0; c < N; ++c)
  {
    debut(c + 1) = nnz;
    nnz += static_cast<int>(colonnes[c].size());
  }
  debut(N + 1) = nnz;
  m.Change_taille(M, N, debut, nnz);
  int k = 0;
  for (const std::vector<int>& col : colonnes)
    for (int r : col)
    {
      m.row_ind(k) = r - 1;
      m.val(k) = 1.5 + k;
      ++k;
    }
}

struct CasMotif
{
  const char* nom;
  int M;
  std::vector<std::vector<int> > colonnes;  // rows of each column
};

TEST(Mat_creuse_CompCol, RowOperationsMatchAScanOfTheColumns)
{
  const CasMotif cas[] = {
      // non-symmetric, more columns than rows, an empty row (3) and an empty column
      {"4x5", 4, {{1, 4}, {2}, {}, {1, 2, 4}, {4}}},
      // more rows than columns, rows not sorted inside a column
      {"6x3", 6, {{6, 1, 3}, {2, 5}, {4, 1, 6}}},
      // a row stored twice in one column: every copy is met, the last one read
      {"double", 3, {{1, 1, 3}, {2, 3}, {3}}},
      {"vide", 3, {{}, {}, {}}},
      {"0x0", 0, {}},
      // symmetric patterns: the rows read where the columns are
      {"symetrique", 5, {{1, 2, 5}, {1, 2, 3}, {2, 3}, {4}, {1, 5}}},
      {"diagonale", 3, {{1}, {2}, {3}}},
      // square and nearly symmetric: a mirror missing in the last column, in a middle
      // one, an entry without its mirror, rows not sorted, a row stored twice
      {"miroir final absent", 3, {{1, 3}, {2}, {3}}},
      {"miroir absent", 3, {{1, 2}, {2}, {3}}},
      {"miroir en trop", 3, {{1}, {1, 2}, {3}}},
      {"non trie", 3, {{2, 1}, {1, 2}, {3}}},
      {"double symetrique", 2, {{1, 2, 2}, {1, 2}}},
  };
  for (const CasMotif& c : cas)
  {
    Mat_creuse_CompCol m;
    Remplit_colonnes(m, c.M, c.colonnes);
    VerifieLignes(m, c.nom);
  }
}

// The row index of a symmetric pattern holds the places of one row only, that of the
// last row operation; any other pattern one number per row more and two per entry.
TEST(Mat_creuse_CompCol, RowIndexOfASymmetricPatternKeepsOneRow)
{
  const CasMotif cas[] = {
      {"symetrique", 5, {{1, 2, 5}, {1, 2, 3}, {2, 3}, {4}, {1, 5}}},
      {"miroir absent", 3, {{1, 2}, {2}, {3}}},
      {"4x5", 4, {{1, 4}, {2}, {}, {1, 2, 4}, {4}}},
  };
  for (const CasMotif& c : cas)
  {
    SCOPED_TRACE(c.nom);
    Mat_creuse_CompCol m;
    Remplit_colonnes(m, c.M, c.colonnes);
    EXPECT_EQ(m.Octets_index_lignes(), 0u);  // built on the first row operation
    (void)m.Ligne(1);
    const std::size_t nnz = m.NumNonzeros();
    if (std::string(c.nom) == "symetrique")
      EXPECT_EQ(m.Octets_index_lignes(), sizeof(int) * 3);  // row 1: columns 1, 2, 5
    else
      EXPECT_EQ(m.Octets_index_lignes(), sizeof(int) * (2 * nnz + m.Nb_ligne() + 1));
  }
  // the pattern of element lists is symmetric: the index never holds more than a row's
  // worth (with the room a growing vector takes)
  Tableau<Tableau<int> > listes(3);
  for (int t = 1; t <= 3; ++t)
  {
    listes(t) = Tableau<int>(4);
    for (int k = 1; k <= 4; ++k) listes(t)(k) = 2 * t + k - 2;
  }
  Mat_creuse_CompCol m(8, 8, listes);
  int plus_longue = 0;
  for (int c = 0; c < m.Nb_colonne(); ++c) plus_longue = std::max(plus_longue, m.col_ptr(c + 1) - m.col_ptr(c));
  for (int i = 1; i <= 8; ++i)
  {
    (void)m.Ligne(i);
    EXPECT_EQ(m.Ligne(i).Taille(), 8);
    EXPECT_LE(m.Octets_index_lignes(), 2 * sizeof(int) * plus_longue);
  }
  EXPECT_LT(m.Octets_index_lignes(), sizeof(int) * m.NumNonzeros());
  VerifieLignes(m, "listes");
}

TEST(Mat_creuse_CompCol, RowOperationsFollowEveryChangeOfThePattern)
{
  Mat_creuse_CompCol m;
  Remplit_colonnes(m, 4, {{1, 4}, {2}, {3}, {1, 2, 4}, {4}});
  VerifieLignes(m, "depart");
  // rebuilt from lists
  m.Change_taille(5, 5, Liste({Liste({1, 3}), Liste({5, 2, 4})}));
  for (int k = 0; k < m.NumNonzeros(); ++k) m.val(k) = 0.25 * (k + 1);
  EXPECT_EQ(m.Ligne(3)(1), 0.25 * 2);  // (3, 1) is the second entry of column 1
  VerifieLignes(m, "Change_taille listes");
  // a row index rewritten in place: (4, 5) becomes (1, 5)
  const int k45 = m.col_ptr(4) + 1;
  ASSERT_EQ(static_cast<const Mat_creuse_CompCol&>(m).row_ind(k45), 3);
  m.row_ind(k45) = 0;
  EXPECT_EQ(m.Ligne(4)(5), 0.);
  EXPECT_EQ(m.Ligne(1)(5), m.val(k45));
  VerifieLignes(m, "row_ind");
  // a column start moved: the last entry of column 1 passes to column 2
  m.col_ptr(1) -= 1;
  VerifieLignes(m, "col_ptr");
  // assignment, from the general and from the own kind
  Mat_creuse_CompCol autre;
  Remplit_colonnes(autre, 3, {{1, 3}, {2, 3}});
  m = static_cast<const Mat_abstraite&>(autre);
  ASSERT_EQ(m.Nb_ligne(), 3);
  VerifieLignes(m, "affectation");
  Mat_creuse_CompCol copie(m);
  VerifieLignes(copie, "copie");
  // read from its text form
  Mat_creuse_CompCol lue(n, n, Elements());
  Remplit(lue);
  (void)lue.Ligne(1);
  std::ostringstream o;
  o << std::setprecision(17) << m;
  std::istringstream i(o.str());
  i >> lue;
  ASSERT_EQ(lue.Nb_ligne(), 3);
  VerifieLignes(lue, "lecture");
  // freed
  m.Libere();
  EXPECT_EQ(m.Ligne(1).Taille(), 0);
  EXPECT_EQ(m.Prod_Ligne_vec(1, Vecteur()), 0.);
}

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
  // two right-hand sides at once: the direct kinds only, each as solved alone
  const bool directe = GetParam().methode == CHOLESKY || GetParam().methode == GAUSS;
  std::vector<double> bloc(2 * static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
  {
    bloc[i] = b(i + 1);
    bloc[n + i] = -2. * b(i + 1);
  }
  ASSERT_EQ(a.Simple_Resol_bloc(bloc.data(), 2), directe);
  if (directe)
    for (int i = 0; i < n; ++i)
    {
      EXPECT_NEAR(bloc[i], sid(i + 1), 1e-13 * std::fabs(sid.Max_val_abs())) << i;
      EXPECT_NEAR(bloc[n + i], -2. * sid(i + 1), 2e-13 * std::fabs(sid.Max_val_abs())) << i;
    }
  else
    EXPECT_EQ(bloc[0], b(1));  // untouched
}

INSTANTIATE_TEST_SUITE_P(Table, CreuseResolution,
                         ::testing::Values(CasResolution{CONJUG_GRAD, DIAGONAL}, CasResolution{CONJUG_GRAD, ICP},
                                           CasResolution{BI_CONJUG_STAB, DIAGONAL}, CasResolution{BI_CONJUG_STAB, ILU},
                                           CasResolution{BI_CONJUG, ILU}, CasResolution{CONJUG_GRAD_SQUARE, ICP},
                                           CasResolution{GENE_MINI_RESIDUAL, ILU}, CasResolution{CHEBYSHEV, DIAGONAL},
                                           CasResolution{ITERATION_RICHARSON, DIAGONAL},
                                           CasResolution{QUASI_MINI_RESIDUAL, ICP}, CasResolution{CHOLESKY, DIAGONAL},
                                           CasResolution{GAUSS, DIAGONAL}),
                         [](const ::testing::TestParamInfo<CasResolution>& i) {
                           return Nom_resolution(i.param.methode) + "_" + Nom_preconditionnement(i.param.precond);
                         });

// a's pattern and values, with an entry (1, N) stored as 0 and no entry (N, 1): the same
// matrix, whose pattern is no longer symmetric.
void Copie_avec_zero_en_haut(const Mat_creuse_CompCol& a, Mat_creuse_CompCol& b)
{
  const int N = a.Nb_colonne();
  Tableau<int> debut(N + 1);
  for (int c = 0; c <= N; ++c) debut(c + 1) = a.col_ptr(c) + (c == N ? 1 : 0);
  b.Change_taille(a.Nb_ligne(), N, debut, a.col_ptr(N) + 1);
  int k = 0;
  for (int c = 0; c < N; ++c)
  {
    if (c == N - 1)
    {
      b.row_ind(k) = 0;
      b.val(k++) = 0.;
    }
    for (int e = a.col_ptr(c); e < a.col_ptr(c + 1); ++e)
    {
      b.row_ind(k) = a.row_ind(e);
      b.val(k++) = a.val(e);
    }
  }
}

TEST_F(CreuseGrille, SymmetricMatrixSolvesLikeItsUnsymmetricTwin)
{
  // during a solve a symmetric matrix multiplies through its lower triangle, the twin
  // through its full pattern: the same solution to rounding
  ASSERT_GT(creuse.row_ind(creuse.col_ptr(n - 1)), 0) << "the twin's extra entry must come first in its column";
  Mat_creuse_CompCol jumelle;
  Copie_avec_zero_en_haut(creuse, jumelle);
  ASSERT_EQ(jumelle.Prod_mat_vec(Essai(n)), creuse.Prod_mat_vec(Essai(n)));
  for (Enum_preconditionnement p : {DIAGONAL, ICP})
  {
    creuse.Change_Choix_resolution(CONJUG_GRAD, p);
    jumelle.Change_Choix_resolution(CONJUG_GRAD, p);
    Vecteur x, y;
    kvtest::CaptureCout([&] {
      x = creuse.Resol_syst(Essai(n), 1e-13, 3000);
      y = jumelle.Resol_syst(Essai(n), 1e-13, 3000);
    });
    EXPECT_LT(EcartRelatif(x, dense.Resol_syst(Essai(n))), 1e-10);
    EXPECT_LT(EcartRelatif(x, y), 1e-12) << Nom_preconditionnement(p);
  }
}

TEST_F(CreuseGrille, UnsymmetricValuesOnASymmetricPatternSolveWithTheFullProduct)
{
  // one pair of entries differing by one unit in the last place, then clearly
  for (double ecart : {0., 0.4})
  {
    const double v = creuse(1, 2);
    const double w = ecart == 0. ? std::nextafter(v, 1.) : v + ecart;
    creuse(1, 2) = w;
    dense(1, 2) = w;
    creuse.Change_Choix_resolution(BI_CONJUG_STAB, ILU);
    Vecteur x;
    kvtest::CaptureCout([&] { x = creuse.Resol_syst(Essai(n), 1e-13, 3000); });
    EXPECT_EQ(creuse.Code_retour_resolution(), 0);
    // the dense matrix's default solver is for symmetric matrices: the residual instead
    EXPECT_LT(EcartRelatif(dense.Prod_mat_vec(x), Essai(n)), 1e-10) << ecart;
    // the product after the solve is the full one again
    EXPECT_LT(EcartRelatif(creuse.Prod_mat_vec(Essai(n)), dense.Prod_mat_vec(Essai(n))), 1e-15);
  }
}

TEST_F(CreuseGrille, KindsWithoutASparseSolverStopInTheDriver)
{
  creuse.Change_Choix_resolution(CRAMER, DIAGONAL);
  KV_EXPECT_STOP(creuse.Resol_syst(Essai(n)), "\nErreur : valeur incorrecte du type  de résolution !\n = CRAMER");
}

// A matrix prepared before its values are computed (a mass zeroed, then assembled) is
// factorised at the solve, from the values then held.
TEST(Mat_creuse_CompCol, PreparedBeforeItsValuesFactorisesAtTheSolve)
{
  for (Enum_type_resolution_matri methode : {CHOLESKY, GAUSS})
  {
    Mat_creuse_CompCol a(n, n, Elements());
    a.Change_Choix_resolution(methode, DIAGONAL);
    a.Initialise(0.);
    a.Preparation_resol();
    Remplit(a);
    Mat_pleine dense(n, n, 0.);
    Remplit(dense);
    Vecteur x = Essai(n);
    a.Simple_Resol_systID(x);
    EXPECT_LT(EcartRelatif(dense.Prod_mat_vec(x), Essai(n)), 1e-13) << Nom_resolution(methode);
  }
}

// A prepared factorisation is made at the solve: a matrix that is not positive definite is
// solved (by the LU the Cholesky hands it to), the failure of a singular one is that of the
// solve.
TEST(Mat_creuse_CompCol, PreparedMatrixNotDefiniteIsSolvedAndSingularFailsAtTheSolve)
{
  Mat_creuse_CompCol a(n, n, Elements());
  a.Change_Choix_resolution(CHOLESKY, DIAGONAL);
  Remplit(a);
  a(5, 5) = -1.;
  Mat_pleine dense(n, n, 0.);
  Remplit(dense);
  dense(5, 5) = -1.;
  a.Preparation_resol();
  Vecteur x = Essai(n);
  kvtest::CaptureCout([&] { a.Simple_Resol_systID(x); });
  EXPECT_LT(EcartRelatif(dense.Prod_mat_vec(x), Essai(n)), 1e-12);
  a.MetValLigne(5, 0.);
  a.MetValColonne(5, 0.);
  a.Preparation_resol();
  x = Essai(n);
  KV_EXPECT_EXCEPTION(a.Simple_Resol_systID(x), ErrResolve_system_lineaire,
                      "pb resolution CHOLESKY (stockage creux), la matrice est singuliere");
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
  // a pattern holding an entry (1, n) outside that of deux, which is not extensible
  Mat_creuse_CompCol autre(n, n, Liste({Liste({1, n})}));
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

// A matrix whose pattern lies within this one (the mass of a step added to a stiffness whose
// pattern took in the couplings of linear conditions) adds entry by entry; an extensible
// pattern takes in the entries of b outside it.
TEST_F(CreuseGrille, SumOfAPatternWithinOrBeyondAnExtensibleOne)
{
  // b: the diagonal and the couplings inside each node, a part of the grid's pattern
  std::vector<Tableau<int> > l;
  for (int k = 0; k < n / 3; ++k) l.push_back(Liste({3 * k + 1, 3 * k + 2, 3 * k + 3}));
  Tableau<Tableau<int> > listes(static_cast<int>(l.size()));
  for (size_t k = 0; k < l.size(); ++k) listes(static_cast<int>(k) + 1) = l[k];
  Mat_creuse_CompCol b(n, n, listes);
  Mat_pleine b_dense(n, n, 0.);
  for (int k = 0; k < n / 3; ++k)
    for (int i = 3 * k + 1; i <= 3 * k + 3; ++i)
      for (int j = 3 * k + 1; j <= 3 * k + 3; ++j)
      {
        const double v = (i == j) ? 2. + 0.01 * i : 0.25;
        b(i, j) = v;
        b_dense(i, j) = v;
      }
  ASSERT_LT(b.NumNonzeros(), creuse.NumNonzeros());
  Mat_creuse_CompCol somme(creuse);
  somme += b;
  Mat_creuse_CompCol difference(creuse);
  difference -= b;
  const Mat_creuse_CompCol& s = somme;
  const Mat_creuse_CompCol& d = difference;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
    {
      EXPECT_EQ(s(i, j), dense(i, j) + b_dense(i, j)) << i << " " << j;
      EXPECT_EQ(d(i, j), dense(i, j) - b_dense(i, j)) << i << " " << j;
    }
  EXPECT_EQ(somme.NumNonzeros(), creuse.NumNonzeros());

  // the other way round: the grid's entries outside the pattern of b join it
  Mat_creuse_CompCol etendue(b);
  etendue.Motif_extensible(true);
  etendue += creuse;
  const Mat_creuse_CompCol& e = etendue;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) EXPECT_EQ(e(i, j), dense(i, j) + b_dense(i, j)) << i << " " << j;
  // once joined (at the comparison), the pattern and the values of the other sum
  EXPECT_TRUE(etendue == somme);
  EXPECT_EQ(etendue.NumNonzeros(), creuse.NumNonzeros());
  // not extensible: the entries of the grid outside b stop the run, b unchanged
  Mat_creuse_CompCol fixe(b);
  KV_EXPECT_STOP(fixe += creuse, " erreur la matrice b à ajouter n'est pas soit diagonale ou soit  matrice creuse de même topologie ");
  EXPECT_TRUE(fixe == b);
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
  Mat_creuse_CompCol lu(2, 2, Liste({Liste({1, 2})}));
  std::istringstream i(o.str());
  i >> lu;
  EXPECT_TRUE(lu == creuse);
  // a row index beyond the rows read is refused
  Mat_creuse_CompCol petite(2, 2, Liste({Liste({1, 2})}));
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
