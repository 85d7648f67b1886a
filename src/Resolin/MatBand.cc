/*
 * Stores a symmetric band matrix as lb slots per column, diagonal last, and solves systems with it
 * by an L D L^T factorisation done in place. Factorise_LDLt replaces the band by L and the inverse
 * pivots and records the pivots that vanish; RESOLT then runs the substitutions, with a
 * compatibility check in between when such pivots exist. With the CHOLESKY resolution, the Resol_*
 * methods factorise and solve, whereas the Simple_Resol_* ones need a band already factorised, as
 * Preparation_resol does. Once factorised, the band no longer holds A, so products, sums and
 * element reads work on the factors until the matrix is filled again.
 */
#include "Resolin/MatBand.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "Resolin/Copie_vecteurs.h"
#include "Resolin/ErrResolve_system_lineaire.h"
#include "Resolin/ProduitScalaire4.h"
#include "frame/ChoixNoyaux.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"

namespace {

using resolin::Copie;

// Sum of a[k] b[k], k < n, on four partial sums.
inline double Produit_scalaire(const double* a, const double* b, int n)
{
  double s0 = 0., s1 = 0., s2 = 0., s3 = 0.;
  int k = 0;
  // Floating-point additions are not reordered by default, so the split is what lets four sums
  // advance side by side. With n = 6, terms 0 to 3 go one to each sum and terms 4 and 5 are added
  // to s0; n <= 0 gives 0.
  for (; k + 4 <= n; k += 4)
  {
    s0 += a[k] * b[k];
    s1 += a[k + 1] * b[k + 1];
    s2 += a[k + 2] * b[k + 2];
    s3 += a[k + 3] * b[k + 3];
  }
  for (; k < n; ++k) s0 += a[k] * b[k];
  return (s0 + s1) + (s2 + s3);
}


// Produit_scalaire with its four partial sums in one vector: the same sums, in the same order.
using resolin::Produit_scalaire_v4;

}  // namespace

void Sortcar(int n, char c)
{
  for (int k = 0; k < n; ++k) std::cout << c;
}

// ---------------------------------------------------------------- construction

MatBand::MatBand() : Mat_abstraite(BANDE_SYMETRIQUE, CHOLESKY, RIEN_PRECONDITIONNEMENT) {}

// Leaves the coefficients unset: Alloue gives raw memory, so the caller has to fill it
// (Initialise) before reading or adding. Sizes of 0 are accepted and give a matrix without
// storage.
MatBand::MatBand(Enum_matrice type_mat, int lb1, int dim1)
    : Mat_abstraite(type_mat, CHOLESKY, RIEN_PRECONDITIONNEMENT)
{
  if (lb1 < 0 || dim1 < 0)
  {
    std::cout << "erreur de dimensionnement d une matrice bande"
              << " LB =  " << lb1 << " dim = " << dim1 << '\n'
              << "MatBand::MatBand (int lb, int dim )" << std::endl;
    Sortie(1);
  }
  if (type_mat != BANDE_SYMETRIQUE)
  {
    std::cout << "erreur de type de matrice, demande de la construction d'une matrice " << Nom_matrice(type_mat)
              << " avec l'utilisation d'une MatBand: impossible, MatBand ne convient que pour les matrices "
                 "symetriques "
              << " essayer un autre type de matrice !!! ";
    if (ParaGlob::NiveauImpression() > 2)
      std::cout << "\n MatBand::MatBand (Enum_matrice type_mat,int lb1, int dim1 )";
    std::cout << std::endl;
    Sortie(1);
  }
  lb = lb1;
  dim = dim1;
  Alloue("\n MatBand::MatBand (... ");
}

MatBand::MatBand(Enum_matrice type_mat, int lb1, int dim1, double a)
    : Mat_abstraite(type_mat, CHOLESKY, RIEN_PRECONDITIONNEMENT)
{
  if (lb1 < 0 || dim1 < 0)
  {
    std::cout << "erreur de dimensionnement d une matrice bande"
              << " LB =  " << lb1 << " dim = " << dim1 << '\n'
              << "MatBand::MatBand (int lb1, int dim1 , double a)" << std::endl;
    Sortie(1);
  }
  if (type_mat != BANDE_SYMETRIQUE)
  {
    std::cout << "erreur de type de matrice, demande de la construction d'une matrice " << Nom_matrice(type_mat)
              << " avec l'utilisation d'une MatBand: impossible, MatBand ne convient que pour les matrices "
                 "symetriques "
              << " essayer un autre type de matrice !!! ";
    if (ParaGlob::NiveauImpression() > 2)
      std::cout << "\n MatBand::MatBand (Enum_matrice type_mat, int lb1, int dim1 , double a) ";
    std::cout << std::endl;
    Sortie(1);
  }
  lb = lb1;
  dim = dim1;
  Alloue("\n MatBand::MatBand (... ");
  Initialise(a);
}

// Deep copy. The lists of null pivots travel with the band because a copied factorisation is
// solved by RESOLT, which reads them to decide whether the right-hand side must be checked.
MatBand::MatBand(const MatBand& m)
    : Mat_abstraite(m), lb(m.Nb_colonne()), dim(m.Nb_ligne()), pivots_nuls(m.pivots_nuls), diag_nuls(m.diag_nuls)
{
  Alloue("\n MatBand::MatBand (... ");
  std::copy(m.bande, m.bande + static_cast<long>(lb) * dim, bande);
}

MatBand::~MatBand() { delete[] bande; }

void MatBand::Alloue(const char* ligne_methode)
{
  // The product is formed in long: lb = dim = 50000 gives 2.5e9 slots, beyond a 32-bit int. The
  // loops over the whole band convert in the same way.
  const long n = static_cast<long>(lb) * dim;
  bande = nullptr;
  if (n == 0) return;
  bande = new (std::nothrow) double[n];
  if (bande == nullptr)
  {
    std::cout << "\n Erreur d'allocation de memoire: taille de reel demandee: " << lb << "*" << dim << "= " << n;
    if (ParaGlob::NiveauImpression() > 2) std::cout << ligne_methode;
    lb = dim = 0;
    Sortie(1);
  }
}

void MatBand::Change_taille(int lb1, int dim1)
{
  if (lb1 < 0 || dim1 < 0)
  {
    std::cout << "erreur de dimensionnement d une matrice bande"
              << " LB =  " << lb1 << " dim = " << dim1 << '\n'
              << "void MatBand::Change_taille(int lb, int dim )" << std::endl;
    Sortie(1);
  }
  // With unchanged sizes the old coefficients stay as they are; only a real change of size gives a
  // band of zeros. A caller that needs zeros in both cases must call Initialise itself.
  if (lb1 == lb && dim1 == dim) return;
  delete[] bande;
  bande = nullptr;
  lb = lb1;
  dim = dim1;
  Alloue("\n MatBand::Change_taille (... ");
  Initialise(0.);
}

void MatBand::Libere()
{
  // The sizes go back to 0 with the pointer, so that the bound checks refuse later accesses and
  // the loops over lb * dim slots do nothing.
  delete[] bande;
  bande = nullptr;
  lb = dim = 0;
}

void MatBand::Initialise(double a) { std::fill(bande, bande + static_cast<long>(lb) * dim, a); }

// ---------------------------------------------------------------- access

double& MatBand::c(int ii, int jj)
{
  // Raw access to the storage: ii is the slot in column jj, not a row. For i <= j, A(i,j) sits at
  // ii = lb - j + i, so ii = lb is the diagonal; with lb = 3, A(2,4) is c(1,4).
  if (ii < 1 || ii > lb || jj < 1 || jj > dim)
  {
    std::cout << "erreur d acces aux composantes  bande"
              << " ii = " << ii << " jj = " << jj << '\n'
              << "double& c(int ii, int jj )" << std::endl;
    Sortie(1);
  }
  return bande[ii - 1 + static_cast<long>(jj - 1) * lb];
}

double MatBand::cConst(int ii, int jj) const
{
  if (ii < 1 || ii > lb || jj < 1 || jj > dim)
  {
    std::cout << "erreur d acces aux composantes  bande"
              << " ii = " << ii << " jj = " << jj << '\n'
              << "double& cConst(int ii, int jj )" << std::endl;
    Sortie(1);
  }
  return bande[ii - 1 + static_cast<long>(jj - 1) * lb];
}

// Runs through its tests before stopping, so one bad access can print several messages. Writing
// outside the band is an error because no slot exists there, whereas a read there is legitimate
// and gives 0; that is why the distance to the diagonal is tested for ecriture only.
void MatBand::Verif_acces(int i, int j, bool ecriture) const
{
  const char* entete = ecriture ? "\n erreur d acces aux composantes d une matrice bande"
                                 : "erreur d acces aux composantes d une matrice bande";
  const char* methode = "double MatBand::operator () (int i, int j )";
  bool erreur = false;
  if (lb == 0)
  {
    std::cout << entete << " la largeur de bande est nulle " << '\n' << methode << std::endl;
    erreur = true;
  }
  if (ecriture ? (i < 1 || Ecart(i, j) >= lb) : (i < 1))
  {
    std::cout << entete << " indice hors borne (" << i << "," << j << "), lb = " << lb
              << (ecriture ? ", condition inacceptable: i<1 || abs(i-j) >= lb "
                           : ", condition acceptable: i<1 || abs(i-j) >= lb ")
              << '\n'
              << methode << std::endl;
    erreur = true;
  }
  if (j < 1 || j > dim)
  {
    std::cout << entete << " second indice hors borne j = " << j << " dim = " << dim << '\n'
              << methode << std::endl;
    erreur = true;
  }
  // a row beyond the order would land in a slot of another column
  if (i > dim)
  {
    std::cout << entete << " premier indice hors borne i = " << i << " dim = " << dim << '\n'
              << methode << std::endl;
    erreur = true;
  }
  if (erreur) Sortie(1);
}

// The indices are tested inline; Verif_acces only reports and stops.
double& MatBand::operator()(int i, int j)
{
  // The slot counts back from the diagonal, which is last in column max(i,j): with lb = 3, (2,4)
  // and (4,2) both give e = 2 and index 3 - 2 - 1 + 3*3 = 9. One write therefore changes both
  // symmetric entries.
  const int e = Ecart(i, j);
  // The cast of i - 1 to unsigned tests both bounds at once: i = 0 becomes 4294967295, which is
  // larger than dim can be.
  if (__builtin_expect(static_cast<unsigned>(i - 1) >= static_cast<unsigned>(dim) ||
                           static_cast<unsigned>(j - 1) >= static_cast<unsigned>(dim) || e >= lb,
                       0))
    Verif_acces(i, j, true);
  return bande[lb - e - 1 + static_cast<long>(std::max(i, j) - 1) * lb];
}

double MatBand::operator()(int i, int j) const
{
  if (__builtin_expect(static_cast<unsigned>(i - 1) >= static_cast<unsigned>(dim) ||
                           static_cast<unsigned>(j - 1) >= static_cast<unsigned>(dim) || lb == 0,
                       0))
    Verif_acces(i, j, false);
  const int e = Ecart(i, j);
  // Must come before the index is formed: for e >= lb the offset in the column would be negative
  // and fall in the preceding column.
  if (e >= lb) return 0.;
  return bande[lb - e - 1 + static_cast<long>(std::max(i, j) - 1) * lb];
}

Vecteur& MatBand::Ligne_set(int)
{
  std::cout << " fonction non implementee : "
            << " Vecteur& MatBand::operator() (int i) " << std::endl;
  Sortie(1);
}

// ---------------------------------------------------------------- rows and columns

Vecteur MatBand::Ligne(int i) const
{
  Vecteur r(dim);
  // Bounds of the band in row i, clipped to the matrix: with lb = 3 and dim = 10, row 1 covers
  // columns 1 to 3 and row 5 columns 3 to 7. The other row and column loops use the same window.
  const int jmin = std::max(1, i - lb + 1), jmax = std::min(dim, i + lb - 1);
  for (int j = jmin; j <= jmax; ++j) r(j) = (*this)(i, j);
  return r;
}

Vecteur MatBand::Colonne(int j) const { return Ligne(j); }

Vecteur MatBand::LigneSpe(int i) const
{
  // Compact row of 2 lb - 1 components with the diagonal at position lb. With lb = 3, row 1 fills
  // positions 3 to 5 from columns 1 to 3; positions 1 and 2 would lie left of the matrix and
  // receive nothing here.
  Vecteur r(2 * lb - 1);
  const int jmin = std::max(1, i - lb + 1), jmax = std::min(dim, i + lb - 1);
  for (int j = jmin; j <= jmax; ++j) r(j - i + lb) = (*this)(i, j);
  return r;
}

Vecteur MatBand::ColonneSpe(int j) const { return LigneSpe(j); }

void MatBand::RemplaceLigneSpe(int i, const Vecteur& v)
{
  if (v.Taille() != 2 * lb - 1)
    std::cout << "\nerreur d affectation pour le vecteur"
              << " dim vecteur = " << v.Taille() << " au lieu de " << 2 * lb - 1 << '\n'
              << "void MatBand::RemplaceLigne(int i,Vecteur & v)" << std::endl;
  // Position lb of v goes to the diagonal, as in LigneSpe. Each value is stored in the slot shared
  // by (i,j) and (j,i), so column i changes together with row i, and positions outside the matrix
  // are ignored.
  const int jmin = std::max(1, i - lb + 1), jmax = std::min(dim, i + lb - 1);
  for (int j = jmin; j <= jmax; ++j) (*this)(i, j) = v(j - i + lb);
}

void MatBand::RemplaceColonneSpe(int j, const Vecteur& v)
{
  if (v.Taille() != 2 * lb - 1)
  {
    std::cout << "\nerreur d affectation pour le vecteur"
              << " dim vecteur = " << v.Taille() << " au lieu de " << 2 * lb - 1 << '\n'
              << "void MatBand::RemplaceColonne(int j,Vecteur & v)" << std::endl;
    Sortie(1);
  }
  const int imin = std::max(1, j - lb + 1), imax = std::min(dim, j + lb - 1);
  for (int i = imin; i <= imax; ++i) (*this)(i, j) = v(i - j + lb);
}

void MatBand::MetValLigne(int i, double a)
{
  const int jmin = std::max(1, i - lb + 1), jmax = std::min(dim, i + lb - 1);
  for (int j = jmin; j <= jmax; ++j) (*this)(i, j) = a;
}

void MatBand::MetValColonne(int j, double a) { MetValLigne(j, a); }

// ---------------------------------------------------------------- whole matrix

Mat_abstraite& MatBand::operator=(const Mat_abstraite& b)
{
  // a local Newton may hand its tangent back as its own result matrix
  if (&b == this) return *this;
  if (b.Type_matrice() != type_matrice || dynamic_cast<const MatBand*>(&b) == nullptr)
  {
    std::cout << "erreur dans l'operation d'affectation"
              << " les matrices sont de types différents " << Nom_matrice(type_matrice) << "  "
              << Nom_matrice(b.Type_matrice()) << '\n'
              << "MatBand::operator = ( const Mat_abstraite & b)" << std::endl;
    Sortie(1);
  }
  const MatBand& a = static_cast<const MatBand&>(b);
  // Assignment copies into the existing storage and does not resize, so both matrices need the
  // same lb and dim; otherwise Change_taille has to come first.
  if (a.lb != lb || a.dim != dim)
  {
    std::cout << "erreur dans l'operation d'affectation"
              << " les dimensions ne sont pas equivalentes dim =  " << dim << " , " << a.dim
              << " largeur de bande = " << lb << " , " << a.lb << '\n'
              << "MatBand::operator = ( const Mat_abstraite & a)" << std::endl;
    Sortie(1);
  }
  std::copy(a.bande, a.bande + static_cast<long>(lb) * dim, bande);
  pivots_nuls = a.pivots_nuls;
  diag_nuls = a.diag_nuls;
  return *this;
}

MatBand& MatBand::operator=(const MatBand& a)
{
  if (&a == this) return *this;
  if (a.lb != lb || a.dim != dim)
  {
    std::cout << "erreur dans l'operation d'affectation"
              << " les dimensions ne sont pas equivalentes dim =  " << dim << a.dim << " largeur de bande = " << lb
              << a.lb << '\n'
              << "MatBand::operator = ( const MatBand & a)" << std::endl;
    Sortie(1);
  }
  std::copy(a.bande, a.bande + static_cast<long>(lb) * dim, bande);
  pivots_nuls = a.pivots_nuls;
  diag_nuls = a.diag_nuls;
  return *this;
}

void MatBand::Transfert_vers_mat(Mat_abstraite& b)
{
  // The loop below covers both triangles, so a b that stores a full matrix receives (i,j) and
  // (j,i) alike. Slots are read directly because jmin and jmax already keep the indices inside the
  // band.
  b.Initialise(0.);
  for (int i = 1; i <= dim; ++i)
  {
    const int jmin = std::max(1, i - lb + 1), jmax = std::min(dim, i + lb - 1);
    for (int j = jmin; j <= jmax; ++j)
    {
      // b is zero: a sparse b needs room only for the nonzero entries of the band
      const double v = bande[lb - Ecart(i, j) - 1 + static_cast<long>(std::max(i, j) - 1) * lb];
      if (v != 0.) b(i, j) = v;
    }
  }
}

void MatBand::operator+=(const Mat_abstraite& b) { Ajoute(b, 1., "MatBand::operator+= (const Mat_abstraite& b)"); }

void MatBand::operator-=(const Mat_abstraite& b) { Ajoute(b, -1., "MatBand::operator-= (const Mat_abstraite& b)"); }

// Common part of += and -=, with signe = 1 or -1. Accepted are a diagonal matrix, a MatBand of the
// same lb and a narrower MatBand; a wider one is refused because its outer diagonals have no slot
// here.
void MatBand::Ajoute(const Mat_abstraite& b, double signe, const char* methode)
{
  const bool bande_b = b.Type_matrice() == type_matrice && dynamic_cast<const MatBand*>(&b) != nullptr;
  if (!bande_b && b.Type_matrice() != DIAGONALE)
  {
    std::cout << " erreur les matrices sont de types différents " << Nom_matrice(type_matrice) << "  "
              << Nom_matrice(b.Type_matrice()) << '\n'
              << methode << std::endl;
    Sortie(1);
  }
  if (b.Nb_ligne() != dim)
  {
    std::cout << " les matrices ont un nombre de ligne différent " << dim << "  " << b.Nb_ligne() << '\n'
              << methode << std::endl;
    Sortie(1);
  }
  if (!bande_b)
  {
    for (int k = 1; k <= dim; ++k) (*this)(k, k) += signe * b(k, k);
    return;
  }
  const MatBand& a = static_cast<const MatBand&>(b);
  if (a.lb < lb)
  {
    // a narrower band (a mass beside a stiffness widened by contact elements): its diagonals
    for (int k = 1; k <= dim; ++k)
    {
      // Both pointers stand on the diagonal of column k, so going back o slots reaches row k - o
      // in either band despite the different widths. With lb = 4, a.lb = 2 and k = 3 they are
      // slots 11 and 5. The test o < k keeps row k - o at 1 or more.
      double* col = bande + static_cast<long>(k) * lb - 1;
      const double* col_a = a.bande + static_cast<long>(k) * a.lb - 1;
      for (int o = 0; o < a.lb && o < k; ++o) col[-o] += signe * col_a[-o];
    }
    return;
  }
  if (a.lb != lb)
  {
    std::cout << "erreur dans l'operation d'affectation"
              << " les dimensions ne sont pas equivalentes dim =  " << dim << a.dim << " largeur de bande = " << lb
              << a.lb << '\n'
              << methode << std::endl;
    Sortie(1);
  }
  const long n = static_cast<long>(lb) * dim;
  for (long k = 0; k < n; ++k) bande[k] += signe * a.bande[k];
}

void MatBand::operator*=(const double a)
{
  const long n = static_cast<long>(lb) * dim;
  for (long k = 0; k < n; ++k) bande[k] *= a;
}

bool MatBand::operator==(const Mat_abstraite& b) const
{
  // Another kind of matrix stops the run instead of comparing unequal; different sizes simply give
  // false.
  if (b.Type_matrice() != type_matrice || dynamic_cast<const MatBand*>(&b) == nullptr)
  {
    std::cout << " erreur les matrices sont de types différents " << Nom_matrice(type_matrice) << "  "
              << Nom_matrice(b.Type_matrice()) << '\n'
              << "int MatBand::operator== (const Mat_abstraite& mat_pl)" << std::endl;
    Sortie(1);
  }
  const MatBand& a = static_cast<const MatBand&>(b);
  if (a.dim != dim || a.lb != lb) return false;
  const long n = static_cast<long>(lb) * dim;
  for (long k = 0; k < n; ++k)
    if (!(bande[k] == a.bande[k])) return false;
  return true;
}

// ---------------------------------------------------------------- factorisation

void MatBand::PminPmax(double& pmin, double& pmax) const
{
  // With dim = 0 these starting values are returned. Called after the factorisation, the method
  // sees 1/d_k in the diagonal slots, so pmin then belongs to the pivot of largest magnitude.
  pmin = 1e31;
  pmax = 0.;
  for (int k = 1; k <= dim; ++k)
  {
    const double p = std::fabs(bande[static_cast<long>(k) * lb - 1]);
    pmin = std::min(pmin, p);
    pmax = std::max(pmax, p);
  }
}

// Crout form, row after row: with m the first column of the band of row i,
// w(p) = a(p,i) - sum_{q=m}^{p-1} L(p,q) w(q) for p = m..i-1, L(i,p) = w(p)/d_p,
// d_i = a(i,i) - sum_p L(i,p) w(p). Row p of L is contiguous in column p, so each sum
// is one contiguous dot product. Wide bands go through the blocked form below, which
// gives the same factors up to rounding.
void MatBand::REDUCT(double* w)
{
  if (dim == 0 || lb == 0) return;
  if (lb > nb_bloc)
  {
    const int kd = lb - 1;
    // The coupled rows number at most kd and are packed in groups of 8 for w and 4 for L, hence
    // the rounding up: kd = 50 gives 56 and 52. Allocating here keeps allocation out of the
    // noexcept kernels. The caller's work array w is not used on this path.
    const int m8 = ((kd + 7) / 8) * 8, m4 = ((kd + 3) / 4) * 4;
    std::vector<double> wp(static_cast<size_t>(m8) * nb_bloc), lp(static_cast<size_t>(m4) * nb_bloc), wb(nb_bloc);
    REDUCT_par_blocs(wp.data(), lp.data(), wb.data());
    return;
  }
  // The diagonal slots receive inverse pivots so that later steps multiply instead of dividing.
  // For the rows (4, 2) and (2, 5) with lb = 2: the first diagonal becomes 1/4; row 2 gets w = 2,
  // L = 2 * 0.25 = 0.5, d = 5 - 0.5 * 2 = 4 and stores 0.25.
  bande[lb - 1] = 1. / bande[lb - 1];
  for (int i = 2; i <= dim; ++i)
  {
    const int m = std::max(1, i - lb + 1);
    double* col_i = bande + static_cast<long>(i - 1) * lb;
    double* wm = w + (m - 1);  // w(p) at wm[p - m]
    // position of A(p,i) in column i: lb - 1 - i + p
    const double* a_i = col_i + (lb - 1 - i);
    double diag = col_i[lb - 1];
    // Rising p is required: the sum for p uses w(m) to w(p-1), found just before. L(p,m) lies in
    // the band of row p, since p < i makes the first column of that band m or less.
    for (int p = m; p < i; ++p)
    {
      const double* col_p = bande + static_cast<long>(p - 1) * lb;
      const double s = Produit_scalaire(col_p + (lb - 1 - p + m), wm, p - m);
      wm[p - m] = a_i[p] - s;
    }
    for (int p = m; p < i; ++p)
    {
      // Here the slot of A(p,i) is overwritten by L(i,p). The diagonal loses L(i,p) w(p), which
      // equals L(i,p)^2 d_p, so the unscaled w is still needed after the division.
      const double inv_dp = bande[static_cast<long>(p) * lb - 1];
      const double l = wm[p - m] * inv_dp;
      col_i[lb - 1 - i + p] = l;
      diag -= l * wm[p - m];
    }
    col_i[lb - 1] = 1. / diag;
  }
}

namespace {

// The aligned(8) attribute permits loads from any address of a double, without 32-byte alignment,
// and may_alias makes it legal to read double arrays through this type.
typedef double v4d __attribute__((vector_size(32), aligned(8), may_alias));

// Subtracts W L^T from the stored triangle of rows and columns k1 to k1 + m - 1, by tiles of 8
// rows and 4 columns. wp and lp must be packed as REDUCT_par_blocs_corps does it: groups of 8 rows
// for w and 4 rows for L, and inside a group the values of one block column side by side. Since m
// is at most kd, each entry changed lies inside the band.
inline __attribute__((always_inline)) void Mise_a_jour_bloc_corps(double* bande, int lb, int k1, int m, int nb,
                                                                   const double* wp, const double* lp)
{
  const int kd = lb - 1;
  for (int jt = 0; jt < m; jt += 4)
  {
    const double* l = lp + static_cast<long>(jt / 4) * nb * 4;
    double* col[4];
    for (int j = 0; j < 4; ++j)
    {
      const long c = k1 + jt + j;  // 0-based column
      // Shifted so that col[j][p] is the entry of row k1 + p in that column.
      col[j] = bande + c * lb + kd - c + k1;
    }
    // Only rows up to the last column of the tile belong to the stored triangle: for jt = 8 the
    // row tiles start at 0 and 8, and the one at 8 is clipped entry by entry below.
    const int pfin = std::min(m, jt + 4);
    for (int rt = 0; rt < pfin; rt += 8)
    {
      const double* w = wp + static_cast<long>(rt / 8) * nb * 8;
      v4d a00 = {0, 0, 0, 0}, a01 = a00, a10 = a00, a11 = a00, a20 = a00, a21 = a00, a30 = a00, a31 = a00;
      for (int k = 0; k < nb; ++k)
      {
        const v4d w0 = *reinterpret_cast<const v4d*>(w + 8 * k);
        const v4d w1 = *reinterpret_cast<const v4d*>(w + 8 * k + 4);
        const double* lk = l + 4 * k;
        a00 += w0 * lk[0];
        a01 += w1 * lk[0];
        a10 += w0 * lk[1];
        a11 += w1 * lk[1];
        a20 += w0 * lk[2];
        a21 += w1 * lk[2];
        a30 += w0 * lk[3];
        a31 += w1 * lk[3];
      }
      const v4d acc[4][2] = {{a00, a01}, {a10, a11}, {a20, a21}, {a30, a31}};
      for (int j = 0; j < 4 && jt + j < m; ++j)
      {
        // rows p <= r only: beyond the diagonal lie the slots of the next column
        const int pmax = std::min(jt + j, rt + 7);
        // The accumulators hold two vectors of four rows per column: p - rt = 6, for example, is
        // element 2 of the second vector.
        for (int p = rt; p <= pmax; ++p) col[j][p] -= acc[j][(p - rt) / 4][(p - rt) % 4];
      }
    }
  }
}

void Mise_a_jour_bloc_base(double* bande, int lb, int k1, int m, int nb, const double* wp, const double* lp)
{
  Mise_a_jour_bloc_corps(bande, lb, k1, m, nb, wp, lp);
}

#if defined(__GNUC__) && defined(__x86_64__)
// The same compiled for the processors with AVX2 and FMA, chosen at run time.
__attribute__((target("avx2,fma"))) void Mise_a_jour_bloc_avx2(double* bande, int lb, int k1, int m, int nb,
                                                               const double* wp, const double* lp)
{
  Mise_a_jour_bloc_corps(bande, lb, k1, m, nb, wp, lp);
}
#endif

using Fonction_mise_a_jour = void (*)(double*, int, int, int, int, const double*, const double*);

Fonction_mise_a_jour Choix_mise_a_jour()
{
#if defined(__GNUC__) && defined(__x86_64__)
  if (ChoixNoyaux::Avx2(true)) return Mise_a_jour_bloc_avx2;
#endif
  return Mise_a_jour_bloc_base;
}

void Mise_a_jour_bloc(double* bande, int lb, int k1, int m, int nb, const double* wp, const double* lp)
{
  // Initialised once, at the first call, so the processor test is not repeated for each block.
  static const Fonction_mise_a_jour f = Choix_mise_a_jour();
  f(bande, lb, k1, m, nb, wp, lp);
}

}  // namespace

// Right-looking blocked L D L^T: the columns go by blocks of nb_bloc; each block is
// factorised (Crout restricted to the block, its earlier columns having already been
// subtracted), the rows coupled with it get their L entries and their w = L D, and the
// rank-nb product W L^T is subtracted from the lower triangle of those rows.
// compiled for AVX2 too, chosen at run time (the same operations)
inline __attribute__((always_inline)) void MatBand::REDUCT_par_blocs_corps(double* wp, double* lp, double* w) noexcept
{
  const int nb_max = nb_bloc;
  const int kd = lb - 1;
  // A(p, i), 0-based, p in the band of column i
  auto a = [this, kd](long p, long i) -> double& { return bande[i * lb + kd - i + p]; };
  for (int k0 = 0; k0 < dim; k0 += nb_max)
  {
    const int k1 = std::min(dim, k0 + nb_max);
    const int nb = k1 - k0;
    const int fin = std::min(dim, k1 + kd);  // rows k1..fin-1 are coupled with the block
    const int m = fin - k1;
    // A coupled row far from the block does not reach its first columns, and those entries are not
    // written below. With kd = 4, k0 = 0 and a block of 2, row 5 starts at q0 = 1, so its entry
    // for column 0 has to be 0 to add nothing to the product. The padding rows are cleared too.
    std::fill(wp, wp + static_cast<long>(((m + 7) / 8) * 8) * nb, 0.);
    std::fill(lp, lp + static_cast<long>(((m + 3) / 4) * 4) * nb, 0.);
    // The rows of the block come first and in order, because the rows after them use their L
    // entries and inverse pivots.
    for (int i = k0; i < fin; ++i)
    {
      const int q0 = std::max(k0, i - kd);  // first column of the block in the band of row i
      const int qf = std::min(i, k1);       // columns q0..qf-1
      double* wi = w - q0;                  // w(p) at wi[p]
      for (int p = q0; p < qf; ++p)
      {
        const double* lpq = &a(q0, p);  // L(p, q0..p-1)
        // Only columns q0 to p - 1 are summed here: the contributions of the blocks before k0 were
        // already subtracted from a(p, i) by Mise_a_jour_bloc.
        wi[p] = a(p, i) - Produit_scalaire_v4(lpq, wi + q0, p - q0);
      }
      // A coupled row needs no d here: its diagonal is reduced by the update at the end of the
      // block, with the rest of the triangle.
      double d = (i < k1) ? a(i, i) : 0.;
      for (int p = q0; p < qf; ++p)
      {
        const double l = wi[p] * a(p, p);  // the diagonal slot holds 1/d_p
        a(p, i) = l;
        if (i < k1)
          d -= l * wi[p];
        else
        {
          const int r = i - k1, k = p - k0;
          // Position in the packed arrays: group of rows, then block column, then row within the
          // group. With nb = 4, k = 3 and r = 10 this gives 1*32 + 24 + 2 = 58 here and 2*16 + 12
          // + 2 = 46 for lp.
          wp[static_cast<size_t>(r / 8) * nb * 8 + k * 8 + r % 8] = wi[p];
          lp[static_cast<size_t>(r / 4) * nb * 4 + k * 4 + r % 4] = l;
        }
      }
      if (i < k1) a(i, i) = 1. / d;
    }
    // Must follow the loop above, which packs the coupled rows, and precede the next block, whose
    // columns have to be up to date. The last block has m = 0 and nothing left to update.
    if (m > 0) Mise_a_jour_bloc(bande, lb, k1, m, nb, wp, lp);
  }
}

void MatBand::REDUCT_par_blocs_base(double* wp, double* lp, double* w) noexcept
{
  REDUCT_par_blocs_corps(wp, lp, w);
}

#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target("avx2"))) void MatBand::REDUCT_par_blocs_avx2(double* wp, double* lp, double* w) noexcept
{
  REDUCT_par_blocs_corps(wp, lp, w);
}
#endif

void MatBand::REDUCT_par_blocs(double* wp, double* lp, double* w) noexcept
{
#if defined(__GNUC__) && defined(__x86_64__)
  static const bool avx2 = ChoixNoyaux::Avx2();
  if (avx2) return REDUCT_par_blocs_avx2(wp, lp, w);
#endif
  REDUCT_par_blocs_base(wp, lp, w);
}

namespace {

// The sweeps of RESOLT on the band (lb rows by dim columns) and y (0-based).
__attribute__((always_inline)) inline void Descente_corps(const double* bande, int lb, int dim, double* y)
{
  for (int i = 2; i <= dim; ++i)
  {
    const int m = std::max(1, i - lb + 1);
    const double* col_i = bande + static_cast<long>(i - 1) * lb;
    // Solves L z = y in place. Row i of L is contiguous in column i of the band, and the
    // components before i already hold z, so the rows go in increasing order; the first needs no
    // change because L has a unit diagonal.
    y[i - 1] -= Produit_scalaire_v4(col_i + (lb - 1 - i + m), y + (m - 1), i - m);
  }
}

__attribute__((always_inline)) inline void Echelle_remontee_corps(const double* bande, int lb, int dim, double* y)
{
  // Multiplication suffices because the diagonal slots hold 1/d_i. For the matrix of rows (4, 2)
  // and (2, 5) with y = (8, 8), the descent gives (8, 4), the scaling (2, 1) and the last sweep 2
  // - 0.5 * 1 = 1.5, so x = (1.5, 1).
  for (int i = 1; i <= dim; ++i) y[i - 1] *= bande[static_cast<long>(i) * lb - 1];
  for (int k = dim; k >= 2; --k)
  {
    // column k holds L(k,p), p = m..k-1: y(p) -= L(k,p) y(k)
    const int m = std::max(1, k - lb + 1);
    const double* __restrict l = bande + static_cast<long>(k - 1) * lb + (lb - 1 - k + m);
    const double yk = y[k - 1];
    double* __restrict yp = y + (m - 1);
    for (int p = 0; p < k - m; ++p) yp[p] -= l[p] * yk;
  }
}

__attribute__((always_inline)) inline void Descente_remontee_corps(const double* bande, int lb, int dim, double* y)
{
  Descente_corps(bande, lb, dim, y);
  Echelle_remontee_corps(bande, lb, dim, y);
}

// y = A x on the band, x and y of dim components, distinct, column after column; each
// sum in the order of the one-loop sweep (the row's own sum first, the later columns' terms
// after), so that the results do not depend on the vector width.
__attribute__((always_inline)) inline void Produit_bande_corps(const double* bande, int lb, int dim,
                                                               const double* __restrict x, double* __restrict y)
{
  for (int i = 0; i < dim; ++i) y[i] = 0.;
  for (int k = 1; k <= dim; ++k)
  {
    const int m = std::max(1, k - lb + 1);
    const double* __restrict a = bande + static_cast<long>(k - 1) * lb + (lb - 1 - k + m);
    const int n = k - m;
    const double xk = x[k - 1];
    double* __restrict yp = y + (m - 1);
    // The stored part of column k serves twice: as A(p,k) it adds to the rows above, and as A(k,p)
    // it enters the sum of row k below. For rows (4, 2) and (2, 5) and x = (1, 3), k = 2 turns
    // y(1) from 4 into 10 and gives y(2) = 15 + 2 = 17.
    for (int p = 0; p < n; ++p) yp[p] += a[p] * xk;
    // the row's sum from the diagonal term, in order
    const double* xp = x + (m - 1);
    double s = a[n] * xk;
    for (int p = 0; p < n; ++p) s += a[p] * xp[p];
    y[k - 1] += s;
  }
}

// Produit_bande for nb vectors of x into those of y (dim components each, one after the
// other), in one sweep of the band: each vector's sums as Produit_bande makes them.
__attribute__((always_inline)) inline void Produit_bande_bloc_corps(const double* bande, int lb, int dim,
                                                                    const double* __restrict x,
                                                                    double* __restrict y, int nb)
{
  for (long i = 0; i < static_cast<long>(dim) * nb; ++i) y[i] = 0.;
  for (int k = 1; k <= dim; ++k)
  {
    const int m = std::max(1, k - lb + 1);
    const double* __restrict a = bande + static_cast<long>(k - 1) * lb + (lb - 1 - k + m);
    const int n = k - m;
    // The loop on the vectors is inside the loop on the columns, so that a band column brought
    // into the cache serves the nb vectors.
    for (int j = 0; j < nb; ++j)
    {
      const double* xj = x + static_cast<long>(j) * dim;
      double* __restrict yp = y + static_cast<long>(j) * dim + (m - 1);
      const double xk = xj[k - 1];
      for (int p = 0; p < n; ++p) yp[p] += a[p] * xk;
      const double* xp = xj + (m - 1);
      double s = a[n] * xk;
      for (int p = 0; p < n; ++p) s += a[p] * xp[p];
      yp[n] += s;
    }
  }
}

void Produit_bande_bloc_base(const double* bande, int lb, int dim, const double* x, double* y, int nb)
{
  Produit_bande_bloc_corps(bande, lb, dim, x, y, nb);
}

void Descente_remontee_base(const double* bande, int lb, int dim, double* y)
{
  Descente_remontee_corps(bande, lb, dim, y);
}
// the two halves apart, the same operations
void Descente_base(const double* bande, int lb, int dim, double* y) { Descente_corps(bande, lb, dim, y); }
void Echelle_remontee_base(const double* bande, int lb, int dim, double* y)
{
  Echelle_remontee_corps(bande, lb, dim, y);
}
void Produit_bande_base(const double* bande, int lb, int dim, const double* x, double* y)
{
  Produit_bande_corps(bande, lb, dim, x, y);
}

#if defined(__GNUC__) && defined(__x86_64__)
// The same compiled for the processors with AVX2, chosen at run time (the same operations:
// no contraction into fused multiply-adds in ISO mode).
__attribute__((target("avx2"))) void Descente_remontee_avx2(const double* bande, int lb, int dim, double* y)
{
  Descente_remontee_corps(bande, lb, dim, y);
}
__attribute__((target("avx2"))) void Produit_bande_avx2(const double* bande, int lb, int dim, const double* x,
                                                        double* y)
{
  Produit_bande_corps(bande, lb, dim, x, y);
}
__attribute__((target("avx2"))) void Produit_bande_bloc_avx2(const double* bande, int lb, int dim, const double* x,
                                                             double* y, int nb)
{
  Produit_bande_bloc_corps(bande, lb, dim, x, y, nb);
}
#endif

bool Avec_avx2()
{
  return ChoixNoyaux::Avx2();
}

void Descente_remontee(const double* bande, int lb, int dim, double* y)
{
#if defined(__GNUC__) && defined(__x86_64__)
  static const bool avx2 = Avec_avx2();
  if (avx2) return Descente_remontee_avx2(bande, lb, dim, y);
#endif
  Descente_remontee_base(bande, lb, dim, y);
}

void Produit_bande(const double* bande, int lb, int dim, const double* x, double* y)
{
#if defined(__GNUC__) && defined(__x86_64__)
  static const bool avx2 = Avec_avx2();
  if (avx2) return Produit_bande_avx2(bande, lb, dim, x, y);
#endif
  Produit_bande_base(bande, lb, dim, x, y);
}

void Produit_bande_bloc(const double* bande, int lb, int dim, const double* x, double* y, int nb)
{
#if defined(__GNUC__) && defined(__x86_64__)
  static const bool avx2 = Avec_avx2();
  if (avx2) return Produit_bande_bloc_avx2(bande, lb, dim, x, y, nb);
#endif
  Produit_bande_bloc_base(bande, lb, dim, x, y, nb);
}

}  // namespace

void MatBand::RESOLT(double* y) const
{
  // With null pivots the sweeps are run apart, because the check needs L^-1 y, which exists only
  // between the descent and the scaling. y must have at least dim components; this method does not
  // test it.
  if (pivots_nuls.empty())
  {
    Descente_remontee(bande, lb, dim, y);
    return;
  }
  Descente_base(bande, lb, dim, y);
  Verifie_compatibilite(y);
  Echelle_remontee_base(bande, lb, dim, y);
}

void MatBand::Prod_mat_vec_bloc(const double* x, double* y, int nb) const
{
  if (nb > 0) Produit_bande_bloc(bande, lb, dim, x, y, nb);
}

void MatBand::ResoBand(MatBand& TRAID, int LB, int NBDL, Vecteur& SG)
{
  // This message does not stop anything by itself: a vector that is too short is refused after the
  // factorisation, by Verif_taille_solution.
  if (SG.Taille() < NBDL)
    std::cout << "erreur taille matrice < taille vecteur"
              << "dimMat =  " << NBDL << " dimVect = " << SG.Taille() << '\n'
              << "void MatBand::ResoBand "
              << "(MatBand & TRAID,int LB,int NBDL,Vecteur& SG)" << std::endl;
  Tableau<Vecteur*> un(1);
  un(1) = &SG;
  TRAID.Factorise_et_resout(LB, NBDL, un);
}

void MatBand::ResoBand(MatBand& TRAID, int LB, int NBDL, Tableau<Vecteur>& SG)
{
  Tableau<Vecteur*> tous(SG.Taille());
  for (int k = 1; k <= SG.Taille(); ++k)
  {
    if (SG(k).Taille() < NBDL)
      std::cout << "erreur taille matrice < taille vecteur"
                << "dimMat =  " << NBDL << " dimVect = " << SG(k).Taille() << '\n'
                << "void MatBand::ResoBand (pour plusieurs second membres)"
                << "(MatBand & TRAID,int LB,int NBDL,Tableau <Vecteur>& SG)" << std::endl;
    tous(k) = &SG(k);
  }
  TRAID.Factorise_et_resout(LB, NBDL, tous);
}

void MatBand::Factorise_et_resout(int LB, int NBDL, Tableau<Vecteur*>& SG)
{
  if (LB != lb || NBDL != dim)
  {
    std::cout << "\n erreur: largeur " << LB << " ou ordre " << NBDL << " differents de ceux de la matrice (" << lb
              << ", " << dim << ")\n void MatBand::ResoBand (..." << std::endl;
    Sortie(1);
  }
  double pmin, pmax;
  PminPmax(pmin, pmax);
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << "\n MatBand resolution "
              << "PMIN= " << pmin << " PMAX= " << pmax;
  // Destroys A: from here on the band holds the factors. A second call without refilling the
  // matrix would factorise the factors; further right-hand sides go through the Simple_Resol_*
  // methods.
  Factorise_LDLt();
  PminPmax(pmin, pmax);
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << "\n MatBand resolution "
              << "PMIN= " << pmin << " PMAX= " << pmax << std::endl;
  for (int k = 1; k <= SG.Taille(); ++k)
  {
    // If RESOLT throws for one vector, those before it are already solved and those after it are
    // untouched.
    Verif_taille_solution(*SG(k));
    RESOLT(SG(k)->Pointeur_vect());
  }
}

void MatBand::Factorise_LDLt()
{
  // The original diagonal is kept because REDUCT overwrites it and the pivots are judged relative
  // to it.
  std::vector<double> diag(dim), w(dim);
  for (int k = 1; k <= dim; ++k) diag[k - 1] = bande[static_cast<long>(k) * lb - 1];
  REDUCT(w.data());
  // Entries left from an earlier factorisation would send RESOLT through checks on the wrong
  // unknowns.
  pivots_nuls.clear();
  diag_nuls.clear();
  // the diagonal slot holds 1/d_k
  for (int k = 1; k <= dim; ++k)
    if (std::fabs(1. / bande[static_cast<long>(k) * lb - 1]) <= pivot_nul_relatif * std::fabs(diag[k - 1]))
    {
      // Reached when the pivot has become negligible beside the original diagonal term. For the
      // rows (1, 1) and (1, 1), d_2 = 1 - 1 * 1 = 0: the slot is infinite, its inverse is 0, and
      // unknown 2 is recorded. k counts from 1.
      pivots_nuls.push_back(k);
      diag_nuls.push_back(diag[k - 1]);
    }
}

void MatBand::Verifie_compatibilite(const double* z) const
{
  // z is L^-1 b, the state between the two sweeps. At a null pivot the equation reads 0 * u =
  // z(k), which has a solution only if z(k) vanishes; the test is relative to the largest
  // component of z. For rows (1, 1) and (1, 1) and b = (1, 2), z = (1, 1) and unknown 2 faces 0 =
  // 1.
  double zmax = 0.;
  for (int i = 0; i < dim; ++i) zmax = std::max(zmax, std::fabs(z[i]));
  for (std::size_t p = 0; p < pivots_nuls.size(); ++p)
  {
    const int k = pivots_nuls[p];
    if (!(std::fabs(z[k - 1]) > second_membre_incompatible * zmax)) continue;
    std::cout << "\n pb resolution CHOLESKY (stockage bande), la matrice est singuliere : le pivot de l'inconnue " << k
              << " (" << 1. / bande[static_cast<long>(k) * lb - 1] << ") est nul aux arrondis pres devant son terme "
              << "diagonal (" << diag_nuls[p] << ") et le second membre n'y est pas equilibre, donc la solution ne "
              << "peut-etre calculee ; verifiez les conditions limites : un mouvement de corps rigide ou un "
              << "mecanisme n'est peut-etre pas bloque \n MatBand::RESOLT(..." << std::endl;
    // The caller's vector already holds L^-1 b at this point, so a caller that wants to try again
    // needs its own copy of b.
    throw ErrResolve_system_lineaire(1);
  }
}

// A right-hand side shorter than the order is refused before the substitution.
void MatBand::Verif_taille_solution(const Vecteur& y) const
{
  // Longer vectors are accepted: only the first dim components are used and changed.
  if (y.Taille() < dim)
  {
    std::cout << "\n erreur: second membre de " << y.Taille() << " composantes pour une matrice d'ordre " << dim
              << "\n MatBand::RESOLT(..." << std::endl;
    Sortie(1);
  }
}

void MatBand::Preparation_resol()
{
  // For the other resolution types the band is left as A. With CHOLESKY this is to be called once
  // per filled matrix, before the Simple_Resol_* methods or Resol_systID_sans_triangul.
  if (type_resolution != CHOLESKY) return;
  double pmin, pmax;
  PminPmax(pmin, pmax);
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << "\nMatBand avant triangulation "
              << "PMIN= " << pmin << " PMAX= " << pmax << '\n';
  Factorise_LDLt();
  PminPmax(pmin, pmax);
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << "MatBand après triangulation "
              << "PMIN= " << pmin << " PMAX= " << pmax << std::endl;
}

void MatBand::Resol_systID_sans_triangul(Vecteur& b) const
{
  // Stricter than Verif_taille_solution: a longer vector is refused as well. The band must already
  // be factorised, which is not checked here.
  if (b.Taille() != dim)
  {
    std::cout << "erreur taille matrice < taille vecteur"
              << "dimMat =  " << dim << " dimVect = " << b.Taille() << '\n'
              << "MatBand::Resol_systID_sans_triangul ( Vecteur& b)" << std::endl;
    Sortie(1);
  }
  RESOLT(b.Pointeur_vect());
}

// ---------------------------------------------------------------- solve family

Vecteur MatBand::Resol_syst(const Vecteur& b, const double& tol, int maxit, int restart)
{
  Vecteur x = Copie(b);
  if (type_resolution == CHOLESKY)
  {
    // Set before the solve, so a singular system also leaves 0 here; the failure is carried by the
    // exception.
    code_retour_resolution = 0;
    ResoBand(*this, lb, dim, x);
  }
  else
    Resolution_syst(b, x, tol, maxit, restart);
  return x;
}

Vecteur& MatBand::Resol_systID(Vecteur& b, const double& tol, int maxit, int restart)
{
  if (type_resolution == CHOLESKY)
  {
    code_retour_resolution = 0;
    ResoBand(*this, lb, dim, b);
  }
  else
  {
    // Resolution_syst takes the right-hand side and the solution separately, so the result is
    // built in a copy and b is replaced at the end.
    Vecteur x = Copie(b);
    Resolution_syst(b, x, tol, maxit, restart);
    b = x;
  }
  return b;
}

Tableau<Vecteur> MatBand::Resol_syst(const Tableau<Vecteur>& b, const double& tol, int maxit, int restart)
{
  Tableau<Vecteur> x = Copie(b);
  if (type_resolution == CHOLESKY)
  {
    code_retour_resolution = 0;
    ResoBand(*this, lb, dim, x);
  }
  else
    Resolution_syst(b, x, tol, maxit, restart);
  return x;
}

Tableau<Vecteur>& MatBand::Resol_systID(Tableau<Vecteur>& b, const double& tol, int maxit, int restart)
{
  if (type_resolution == CHOLESKY)
  {
    code_retour_resolution = 0;
    ResoBand(*this, lb, dim, b);
  }
  else
  {
    Tableau<Vecteur> x = Copie(b);
    Resolution_syst(b, x, tol, maxit, restart);
    for (int k = 1; k <= b.Taille(); ++k) b(k) = x(k);
  }
  return b;
}

Vecteur& MatBand::Resol_systID_2(const Vecteur& b, Vecteur& x, const double& tol, int maxit, int restart)
{
  if (type_resolution == CHOLESKY)
  {
    code_retour_resolution = 0;
    // The direct solve works in place, so x is loaded with b first; in the other branch x enters
    // Resolution_syst with the caller's content.
    x = b;
    ResoBand(*this, lb, dim, x);
  }
  else
    Resolution_syst(b, x, tol, maxit, restart);
  return x;
}

// Solves with the factors already in the band and leaves them unchanged, so it can be repeated for
// new right-hand sides. On an unfactorised band the direct branch would take the coefficients of A
// for L and 1/d.
Vecteur MatBand::Simple_Resol_syst(const Vecteur& b, const double& tol, int maxit, int restart) const
{
  Vecteur x = Copie(b);
  if (type_resolution == CHOLESKY)
  {
    code_retour_resolution = 0;
    Verif_taille_solution(x);
    RESOLT(x.Pointeur_vect());
  }
  else
    Resolution_syst(b, x, tol, maxit, restart);
  return x;
}

Vecteur& MatBand::Simple_Resol_systID(Vecteur& b, const double& tol, int maxit, int restart) const
{
  if (type_resolution == CHOLESKY)
  {
    code_retour_resolution = 0;
    Verif_taille_solution(b);
    RESOLT(b.Pointeur_vect());
  }
  else
  {
    Vecteur x = Copie(b);
    Resolution_syst(b, x, tol, maxit, restart);
    b = x;
  }
  return b;
}

Tableau<Vecteur> MatBand::Simple_Resol_syst(const Tableau<Vecteur>& b, const double& tol, int maxit,
                                            int restart) const
{
  Tableau<Vecteur> x = Copie(b);
  if (type_resolution == CHOLESKY)
  {
    code_retour_resolution = 0;
    for (int k = 1; k <= x.Taille(); ++k)
    {
      Verif_taille_solution(x(k));
      RESOLT(x(k).Pointeur_vect());
    }
  }
  else
    Resolution_syst(b, x, tol, maxit, restart);
  return x;
}

Tableau<Vecteur>& MatBand::Simple_Resol_systID(Tableau<Vecteur>& b, const double& tol, int maxit,
                                               int restart) const
{
  if (type_resolution == CHOLESKY)
  {
    code_retour_resolution = 0;
    for (int k = 1; k <= b.Taille(); ++k)
    {
      Verif_taille_solution(b(k));
      RESOLT(b(k).Pointeur_vect());
    }
  }
  else
  {
    Tableau<Vecteur> x = Copie(b);
    Resolution_syst(b, x, tol, maxit, restart);
    for (int k = 1; k <= b.Taille(); ++k) b(k) = x(k);
  }
  return b;
}

Vecteur& MatBand::Simple_Resol_systID_2(const Vecteur& b, Vecteur& x, const double& tol, int maxit,
                                        int restart) const
{
  if (type_resolution == CHOLESKY)
  {
    code_retour_resolution = 0;
    x = b;
    Verif_taille_solution(x);
    RESOLT(x.Pointeur_vect());
  }
  else
    Resolution_syst(b, x, tol, maxit, restart);
  return x;
}

// ---------------------------------------------------------------- products

void MatBand::Message_taille(int taille, const char* ligne_methode) const
{
  // Only reports. The products go on with a vector that is too long, using its first dim
  // components.
  std::cout << "erreur taille matrice < taille vecteur"
            << "dimMat =  " << dim << " dimVect = " << taille << '\n'
            << ligne_methode << std::endl;
}

Vecteur& MatBand::Prod_mat_vec(const Vecteur& v, Vecteur& r) const
{
  if (v.Taille() != dim) Message_taille(v.Taille(), "Vecteur& MatBand::Prod_mat_vec (const Vecteur& vec,Vecteur & res)");
  if (v.Taille() < dim) (void)v(dim);  // a short vector stops through its own access
  if (r.Taille() != dim) r.Change_taille(dim);
  return Prod_mat_vec_sans_message(v, r);
}

Vecteur MatBand::Prod_mat_vec(const Vecteur& v) const
{
  if (v.Taille() != dim) Message_taille(v.Taille(), "Vecteur MatBand::Prod_mat_vec (const Vecteur& vec)");
  Vecteur r(dim);
  if (v.Taille() < dim) (void)v(dim);
  return Prod_mat_vec_sans_message(v, r);
}

// For a symmetric matrix v^T A has the same components as A v, so the same product serves.
Vecteur& MatBand::Prod_vec_mat(const Vecteur& v, Vecteur& r) const
{
  if (v.Taille() != dim) Message_taille(v.Taille(), "Vecteur MatBand::Prod_vec_mat ( Vecteur& vec)");
  if (v.Taille() < dim) (void)v(dim);
  if (r.Taille() != dim) r.Change_taille(dim);
  return Prod_mat_vec_sans_message(v, r);
}

Vecteur MatBand::Prod_vec_mat(const Vecteur& v) const
{
  if (v.Taille() != dim) Message_taille(v.Taille(), "Vecteur& MatBand::Prod_vec_mat ( Vecteur& vec,Vecteur & res)");
  Vecteur r(dim);
  if (v.Taille() < dim) (void)v(dim);
  return Prod_mat_vec_sans_message(v, r);
}

Vecteur& MatBand::Prod_mat_vec_sans_message(const Vecteur& v, Vecteur& r) const
{
  const double* x = v.Pointeur_vect();
  double* y = r.Pointeur_vect();
  // Compared by address, because two Vecteur objects can be views on one block. Produit_bande
  // clears y before reading x, so working in place would multiply zeros.
  if (x == y)
  {
    // the product in place goes through a copy
    const Vecteur copie = Copie(v);
    Produit_bande(bande, lb, dim, copie.Pointeur_vect(), y);
  }
  else
    Produit_bande(bande, lb, dim, x, y);
  return r;
}

double MatBand::Prod_Ligne_vec(int i, const Vecteur& v) const
{
  if (v.Taille() != dim)
  {
    std::cout << " \n erreur la taille du vecteur = " << v.Taille() << " n est pas correcte "
              << " dimMatrice = " << dim << " double MatBand::Prod_Ligne_vec ( int iligne,Vecteur& vec)" << std::endl;
    Sortie(1);
  }
  double s = 0.;
  const int jmin = std::max(1, i - lb + 1), jmax = std::min(dim, i + lb - 1);
  for (int j = jmin; j <= jmax; ++j) s += (*this)(i, j) * v(j);
  return s;
}

double MatBand::Prod_vec_col(int j, const Vecteur& v) const
{
  if (v.Taille() != dim)
  {
    std::cout << " \n erreur la taille du vecteur = " << v.Taille() << " n est pas correcte "
              << " dimMatrice = " << dim << " double MatBand::Prod_vec_col( int icol,Vecteur& vec)" << std::endl;
    Sortie(1);
  }
  double s = 0.;
  const int imin = std::max(1, j - lb + 1), imax = std::min(dim, j + lb - 1);
  for (int i = imin; i <= imax; ++i) s += v(i) * (*this)(i, j);
  return s;
}

double MatBand::vectT_mat_vec(const Vecteur& u, const Vecteur& w) const
{
  if (u.Taille() != dim)
  {
    std::cout << "erreur de taille, la dimension de (vec1)^T= " << u.Taille() << " n'a pas la même dimension"
              << " que le le nombre de ligne de la matrice= " << dim
              << "\n MatBand::vectT_mat_vec(const Vecteur& vec1, const Vecteur& vec2)" << std::endl;
    Sortie(1);
  }
  if (w.Taille() != dim)
  {
    std::cout << "erreur de taille, la dimension de (vec2)= " << w.Taille() << " n'a pas la même dimension"
              << " que le le nombre de colonne de la matrice= " << dim
              << "\n MatBand::vectT_mat_vec(const Vecteur& vec1, const Vecteur& vec2)" << std::endl;
    Sortie(1);
  }
  Vecteur aw(dim);
  Prod_mat_vec_sans_message(w, aw);
  const double* x = u.Pointeur_vect();
  double s = 0.;
  for (int i = 0; i < dim; ++i) s += x[i] * aw.Pointeur_vect()[i];
  return s;
}

// ---------------------------------------------------------------- displays and text form

void MatBand::Affiche() const
{
  std::cout << "\n affichage d une matrice bande de largeur= " << lb << " dimension= " << dim << '\n';
  std::cout << std::setprecision(7);
  for (int i = 1; i <= dim; ++i)
    for (int j = std::max(1, i - lb + 1); j <= i; ++j)
      std::cout << " i= " << i << " j= " << j << " *  " << std::setw(14) << (*this)(i, j) << '\n';
  std::cout << std::endl;
}

std::ostream& MatBand::Affiche1(int i1, int i2, int di, int j1, int j2, int dj) const
{
  // A step of 0 would never reach the upper bound, so anything below 1 is replaced by 1.
  di = (di > 0) ? di : 1;
  dj = (dj > 0) ? dj : 1;
  std::cout << "\n affichage d une matrice bande de largeur= " << lb << " dimension= " << dim << '\n';
  std::cout << std::setprecision(7) << "           ";
  // Eleven characters per column: 5 + 4 + 2 in the heading, setw(11) for the values and eleven
  // dots outside the band.
  for (int j = j1; j <= j2; j += dj) std::cout << "col  " << std::setw(4) << j << "  ";
  std::cout << '\n';
  for (int i = i1; i <= i2; i += di)
  {
    std::cout << "lig " << std::setw(4) << i << " * ";
    for (int j = j1; j <= j2; j += dj)
      if (Ecart(i, j) >= lb)
        std::cout << "...........";
      else
        std::cout << std::setw(11) << (*this)(i, j);
    std::cout << '\n';
  }
  std::cout << std::endl;
  return std::cout;
}

std::ostream& MatBand::Affiche2(int i1, int i2, int di, int j1, int j2, int dj, int nd) const
{
  di = (di > 0) ? di : 1;
  dj = (dj > 0) ? dj : 1;
  std::cout << "\n affichage d une matrice bande de largeur= " << lb << " dimension= " << dim << '\n';
  // The heading of a column takes 6 characters for numbers of up to two digits and is completed by
  // nd - 6 blanks, hence the minimum of 7.
  if (nd <= 6)
  {
    std::cout << " dimension des colonnes trop faible (<7 ! ) " << std::endl;
    return std::cout;
  }
  std::cout << std::setprecision(7);
  SortBlanc(16);
  for (int j = j1; j <= j2; j += dj)
  {
    std::cout << "col " << std::setw(2) << j;
    SortBlanc(nd - 6);
  }
  std::cout << '\n';
  for (int i = i1; i <= i2; i += di)
  {
    std::cout << "li " << std::setw(3) << i << "* ";
    for (int j = j1; j <= j2; j += dj)
      if (Ecart(i, j) > lb - 1)
        Sortcar(nd, '.');
      else
        std::cout << std::setw(nd) << (*this)(i, j);
    std::cout << '\n';
  }
  std::cout << std::endl;
  return std::cout;
}

std::ostream& operator<<(std::ostream& s, const MatBand& m)
{
  // Text form read back by operator>>: keyword, lb, dim, then the raw slots column by column. Rows
  // (4, 2) and (2, 5) with an unused first slot of 0 give MatBand 2 2 0 4 2 5. The digits depend
  // on the precision of s, which the caller sets, and the null pivots are not written.
  s << "MatBand " << m.lb << " " << m.dim << " ";
  const long n = static_cast<long>(m.lb) * m.dim;
  for (long k = 0; k < n; ++k) s << m.bande[k] << " ";
  return s;
}

std::istream& operator>>(std::istream& s, MatBand& m)
{
  std::string mot;
  s >> mot;
  if (mot != "MatBand") SortieMotInattendu(mot, "MatBand");
  int lb = -1, dim = -1;
  s >> lb >> dim;
  // the sizes read decide the storage before any value is read into it
  if (!s || lb < 0 || dim < 0)
  {
    std::cout << "\n erreur en lecture d'une matrice bande: largeur " << lb << " dimension " << dim
              << "\n operator>> (istream& , MatBand& )" << std::endl;
    Sortie(1);
  }
  m.Change_taille(lb, dim);
  const long n = static_cast<long>(lb) * dim;
  // A value that cannot be read only shows in the state of s, which the caller has to test.
  for (long k = 0; k < n; ++k) s >> m.bande[k];
  return s;
}
