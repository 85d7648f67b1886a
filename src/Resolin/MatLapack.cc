/*
 * Stores full, packed symmetric and banded matrices in the single array mat, laid out by columns
 * for LAPACK and BLAS. Constructors and Change_taille derive the band widths, the leading
 * dimension lda and the array length from the matrix kind. Choix_coor then selects the pair of
 * member functions that turn (i, j) into a slot of mat, and element access goes through them after
 * the index tests. Whole-matrix arithmetic mostly works straight on the array, which requires
 * operands of the same kind and size; adding a narrower band or a diagonal matrix goes entry by
 * entry instead.
 */
#include "Resolin/MatLapack.h"

#include <iostream>

#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "geometry/Sqr.h"

#include <cblas-netlib.h>  // the reference CBLAS prototypes, whatever cblas.h points to

namespace {

// BLAS and LAPACK demand leading dimensions of at least 1, even for an empty matrix.
int Max1(int n) { return (n > 1) ? n : 1; }

}  // namespace

// ---------------------------------------------------------------- construction

MatLapack::MatLapack() : Mat_abstraite(RECTANGLE_LAPACK, GAUSS, RIEN_PRECONDITIONNEMENT), travail(1) {}

// The kind follows from symetrique alone, not from a comparison of n and m. For the full kind the
// requested solver is kept as given, including the value that stands for no choice.
MatLapack::MatLapack(int n, int m, bool symetrique, double val_init, Enum_type_resolution_matri type_resol,
                     Enum_preconditionnement type_precondi)
    : Mat_abstraite(symetrique ? CARREE_SYMETRIQUE_LAPACK : CARREE_LAPACK, type_resol, type_precondi),
      nb_lign(n), nb_col(m), ldb(Max1(n)), lda(Max1(n)), travail(1)
{
  if (symetrique)
  {
    if (type_resolution == RIEN_TYPE_RESOLUTION_MATRI) type_resolution = CHOLESKY;
    // Length of one packed triangle with its diagonal: for n = m = 3 it is 3 + 3 * 2 / 2 = 6
    // values instead of 9. Change_taille writes the same count as n * (m + 1) / 2.
    mat.Change_taille(m + n * (m - 1) / 2, val_init);
  }
  else
    mat.Change_taille(n * m, val_init);
  Choix_coor();
}

// Builds the band kinds. lb has two meanings: the total width for the non-symmetric band, but the
// diagonal plus one side for the symmetric band.
MatLapack::MatLapack(Enum_matrice type_mat, int lb, int dim, bool, double val_init,
                     Enum_type_resolution_matri type_resol, Enum_preconditionnement type_precondi)
    : Mat_abstraite(type_mat, type_resol, type_precondi), nb_lign(dim), nb_col(lb), ldb(Max1(dim)), travail(1)
{
  if (type_mat == BANDE_NON_SYMETRIQUE_LAPACK)
  {
    // The band has as many diagonals below as above the main one, so its total width is odd.
    KV_VERIF(lb % 2 == 1, "erreur de dimensionnement d'une matrice bande  lapack "
                              << " largeur de bande =  " << lb << " devrait etre un nombre impair "
                              << "\n MatLapack::MatLapack (... " << std::endl);
    kl = ku = (lb - 1) / 2;
    // LAPACK's general band factorisation needs kl extra rows for the fill-in caused by row
    // exchanges. With lb = 5, kl = ku = 2 and each column takes 7 slots, not 5.
    lda = 2 * kl + ku + 1;
    // Cholesky applies to symmetric matrices only, so such a request is replaced by GAUSS with a
    // message, while an absent choice becomes GAUSS silently.
    if (type_resolution == CHOLESKY)
    {
      std::cout << "\n ** attention, le type de resolution par defaut avec BANDE_NON_SYMETRIQUE_LAPACK "
                << " est GAUSS ";
      type_resolution = GAUSS;
    }
    else if (type_resolution == RIEN_TYPE_RESOLUTION_MATRI)
      type_resolution = GAUSS;
  }
  else if (type_mat == BANDE_SYMETRIQUE_LAPACK)
  {
    // Only one side is stored: lb = 3 means the main diagonal and two others, so ku = 2 and lda =
    // 3. There is no fill-in reserve as in the non-symmetric band.
    kl = ku = lb - 1;
    lda = lb;
    if (type_resolution == RIEN_TYPE_RESOLUTION_MATRI) type_resolution = CHOLESKY;
  }
  else
    KV_ARRET("\n **** erreur: mauvais choix de matrice: " << Nom_matrice(type_mat)
                                                          << "\n MatLapack::MatLapack (Enum_matrice enu_mat,..."
                                                          << std::endl);
  KV_VERIF(lb >= 0 && dim >= 0, "erreur de dimensionnement d une matrice bande"
                                    << " LB =  " << lb << " dim = " << dim << '\n'
                                    << "\n MatLapack::MatLapack (Enum_matrice enu_mat..." << std::endl);
  // Max1 keeps one column of storage when dim is 0, in step with ldb.
  mat.Change_taille(lda * Max1(dim), val_init);
  Choix_coor();
}

MatLapack::MatLapack(const MatLapack& a)
    : Mat_abstraite(a), nb_lign(a.nb_lign), nb_col(a.nb_col), ldb(a.ldb), kl(a.kl), ku(a.ku), lda(a.lda),
      mat(a.mat), travail(1)
{
  // The access functions are selected again from the matrix type, which the base part has already
  // received.
  Choix_coor();
}

MatLapack::~MatLapack() = default;

// Binds Coor and Coor_const to the layout of type_matrice. Both must always describe the same
// layout, as writes use the first and reads the second; any new matrix kind needs its own case
// here.
void MatLapack::Choix_coor()
{
  switch (type_matrice)
  {
    case CARREE_SYMETRIQUE_LAPACK:
      Coor = &MatLapack::Coor_PP;
      Coor_const = &MatLapack::Coor_PP_const;
      break;
    case BANDE_SYMETRIQUE_LAPACK:
      Coor = &MatLapack::Coor_PB;
      Coor_const = &MatLapack::Coor_PB_const;
      break;
    case BANDE_NON_SYMETRIQUE_LAPACK:
      Coor = &MatLapack::Coor_GB;
      Coor_const = &MatLapack::Coor_GB_const;
      break;
    // The full kinds, square and rectangular, share the plain column layout.
    default:
      Coor = &MatLapack::Coor_GE;
      Coor_const = &MatLapack::Coor_GE_const;
  }
}

void MatLapack::Verif_type(const char* tag) const
{
  KV_VERIF(Connue(), "\n erreur: cas de type de matrice: " << Nom_matrice(type_matrice) << " non implante "
                                                           << tag << std::endl);
}

// Resizes, or merely refills, the matrix. nb_co is read as in the constructors: a column count for
// the full and packed kinds, a band width for the band kinds.
void MatLapack::Change_taille(int nb_li, int nb_co, const double& val)
{
  if (nb_li < 0 || nb_co < 0)
    std::cout << "erreur de dimensionnement d une matrice "
              << " nb_li =  " << nb_li << " nb_co = " << nb_co << '\n'
              << "void MatLapack::Change_taille(... " << std::endl;
  factorisee = false;
  // With unchanged dimensions the storage is kept and only its values are set to val; the layout
  // data remain as they are.
  if (nb_li == nb_lign && nb_co == nb_col)
  {
    mat.Inita(val);
    return;
  }
  Verif_type("\n MatLapack::Change_taille(.. ");
  if (type_matrice == BANDE_NON_SYMETRIQUE_LAPACK)
    KV_VERIF(nb_co % 2 == 1, "erreur de dimensionnement d'une matrice bande non symetrique lapack "
                                 << " largeur de bande =  " << nb_co << " devrait etre un nombre impair "
                                 << "\n MatLapack::Change_taille(... " << std::endl);
  ldb = Max1(nb_li);
  // Must come before the new dimensions are stored, because Libere sets nb_lign and nb_col to 0.
  Libere();
  nb_lign = nb_li;
  nb_col = nb_co;
  int taille = 0;
  switch (type_matrice)
  {
    case CARREE_SYMETRIQUE_LAPACK:
      lda = Max1(nb_li);
      kl = ku = 0;
      // For a matrix of order 4 this gives 4 * 5 / 2 = 10 values, one triangle with its diagonal.
      taille = nb_li * (nb_co + 1) / 2;
      break;
    case BANDE_SYMETRIQUE_LAPACK:
      kl = ku = nb_co - 1;
      lda = nb_co;
      taille = lda * ldb;
      break;
    case BANDE_NON_SYMETRIQUE_LAPACK:
      kl = ku = (nb_co - 1) / 2;
      // Same fill-in reserve as in the constructor: a width of 3 gives kl = ku = 1 and 4 slots per
      // column.
      lda = 2 * kl + ku + 1;
      taille = lda * ldb;
      break;
    // lda is at least 1 even without rows, so the array length is computed from lda, not from
    // nb_li.
    default:  // full kinds
      lda = Max1(nb_li);
      kl = ku = 0;
      taille = lda * nb_co;
  }
  mat.Change_taille(taille, val);
}

// Frees the coefficients and the solver's side data and sets the dimensions to 0. The matrix kind
// is kept, so Change_taille can rebuild the matrix without calling Choix_coor again.
void MatLapack::Libere()
{
  if (mat.Taille() > 0) mat.Libere();
  ipiv.reset();
  mat_B.reset();
  nb_lign = nb_col = 0;
}

void MatLapack::Initialise(double a)
{
  mat.Inita(a);
  // The coefficients have just been replaced, so a factorisation of the former ones must not be
  // taken as current.
  factorisee = false;
}

// Sets the solver and the preconditioner together. Two pairings are replaced with a message
// instead of being refused: GAUSS on a symmetric kind becomes CHOLESKY, and CHOLESKY on the
// non-symmetric band becomes GAUSS.
void MatLapack::Change_Choix_resolution(Enum_type_resolution_matri t, Enum_preconditionnement p)
{
  KV_VERIF(Connue(), "\n **** erreur: mauvais choix de matrice: " << Nom_matrice(type_matrice)
                                                                  << "\n MatLapack::Change_Choix_resolution(...");
  const bool symetrique = type_matrice == CARREE_SYMETRIQUE_LAPACK || type_matrice == BANDE_SYMETRIQUE_LAPACK;
  if ((symetrique && t == GAUSS) || (type_matrice == BANDE_NON_SYMETRIQUE_LAPACK && t == CHOLESKY))
  {
    std::cout << "\n ** attention le type de resolution " << Nom_resolution(t)
              << " n'est pas possible avec la matrice " << Nom_matrice(type_matrice);
    if (symetrique)
    {
      std::cout << " on change en la valeur par defaut : CHOLESKY  ";
      type_resolution = CHOLESKY;
    }
    else
    {
      std::cout << " on change en la valeur par defaut : GAUSS  ";
      type_resolution = GAUSS;
    }
    // The requested preconditioner p is dropped along with the refused solver, so a caller who
    // needs one must ask again with a solver that suits the matrix.
    type_preconditionnement = RIEN_PRECONDITIONNEMENT;
    return;
  }
  type_resolution = t;
  type_preconditionnement = p;
}

int MatLapack::Place() const
{
  switch (type_matrice)
  {
    case CARREE_LAPACK: return nb_lign * nb_col;
    // Equals the packed length allocated by the constructor: for order 3, 3 * 2 / 2 + 3 = 6.
    case CARREE_SYMETRIQUE_LAPACK: return nb_lign * (nb_col - 1) / 2 + nb_col;
    case RECTANGLE_LAPACK: return 2 * nb_lign * nb_col;
    case BANDE_SYMETRIQUE_LAPACK: return lda * ldb;
    case BANDE_NON_SYMETRIQUE_LAPACK: return 2 * (nb_lign + (nb_lign - 1) / 2) * nb_col;
    default: return 0;
  }
}

// Conditions common to the solves: a square, non-empty matrix and a right-hand side with one
// component per row. nom is only the method name shown in the message.
void MatLapack::Verif_nb_composante(const Vecteur& b, std::string nom) const
{
  KV_VERIF(nb_lign == nb_col, "\n erreur la matrice n'est pas carree, resolution impossible "
                                  << " nb_ligne= " << nb_lign << " nb_colonne= " << nb_col << "\n MatLapack::"
                                  << nom << "(..." << std::endl);
  KV_VERIF(nb_lign != 0, "\n erreur la matrice n'a pas de coefficient, resolution impossible "
                             << " nb_ligne= " << nb_lign << " nb_colonne= " << nb_col << "\n MatLapack::" << nom
                             << "(..." << std::endl);
  KV_VERIF(b.Taille() == nb_lign, "\n erreur le nombre de composante du second membre: "
                                      << b.Taille() << " est differant du nombre de ligne de la matrice: "
                                      << nb_lign << "  "
                                      << "\n MatLapack::" << nom << "(..." << std::endl);
}

void MatLapack::Verif_nb_composante(const Tableau<Vecteur>& b, std::string nom) const
{
  KV_VERIF(nb_lign == nb_col, "\n erreur la matrice n'est pas carree, resolution impossible "
                                  << " nb_ligne= " << nb_lign << " nb_colonne= " << nb_col << "\n MatLapack::"
                                  << nom << "(..." << std::endl);
  KV_VERIF(nb_lign != 0, "\n erreur la matrice n'a pas de coefficient, resolution impossible "
                             << " nb_ligne= " << nb_lign << " nb_colonne= " << nb_col << "\n MatLapack::" << nom
                             << "(..." << std::endl);
  // An empty table passes this loop, while the tests on the matrix above apply all the same.
  for (int k = 1; k <= b.Taille(); ++k)
    KV_VERIF(b(k).Taille() == nb_lign, "\n erreur le nombre de composante: "
                                           << b(k).Taille() << " du second membre numero: " << k
                                           << " est differant du nombre de ligne de la matrice: " << nb_lign
                                           << "  "
                                           << "\n MatLapack::Resol_syst(const Tableau <Vecteur>&..." << std::endl);
}

// ---------------------------------------------------------------- entries

double& MatLapack::operator()(int i, int j)
{
  // A write needs a real slot, so positions outside the band are refused here, whereas the const
  // version returns 0 for them. With ku = 2, entry (1, 4) has a distance of 3 and cannot be
  // written.
  if (Bande())
  {
    const int e = (i > j) ? i - j : j - i;
    KV_VERIF(i >= 1 && e <= ku, "erreur d acces aux composantes d une matrice bande lapack"
                                    << " indice hors borne (" << i << "," << j << "), lb = " << ku
                                    << ", condition inacceptable: i<1 || abs(i-j)=" << e << " >= lb " << '\n'
                                    << "double& MatLapack::operator () (int i, int j )" << std::endl);
    // For a band nb_col is the width, not the number of columns, so j is tested against nb_lign,
    // the order of the matrix.
    KV_VERIF(j >= 1 && j <= nb_lign, "erreur d acces aux composantes d une matrice bande"
                                         << " second indice hors borne j = " << j << " dim = " << nb_lign << '\n'
                                         << "double& MatLapack::operator () (int i, int j )" << std::endl);
    // a row beyond the order would land in another column's slot
    KV_VERIF(i <= nb_lign, "erreur d acces aux composantes d une matrice bande"
                               << " premier indice hors borne i = " << i << " dim = " << nb_lign << '\n'
                               << "double& MatLapack::operator () (int i, int j )" << std::endl);
  }
  else
  {
    Verif_type("\n MatLapack::operator () (int i, int j) ");
    KV_VERIF(i >= 1 && i <= nb_lign, "erreur d acces aux composantes d une matrice rectangulaire"
                                         << "\n erreur l'indice en i; " << i << " est  impossible "
                                         << " car nb_ligne de la matrice = " << nb_lign
                                         << "\n double& MatLapack::operator () ( int i, int j)" << std::endl);
    KV_VERIF(j >= 1 && j <= nb_col, "erreur d acces aux composantes d une matrice rectangulaire"
                                        << "\n erreur l'indice en j; " << j << " est  impossible "
                                        << " car nb_col de la matrice = " << nb_col
                                        << "\n double& MatLapack::operator () ( int i, int j)" << std::endl);
  }
  // The pointer set by Choix_coor finds the slot; it makes sense only for indices that passed the
  // tests above.
  return (this->*Coor)(i, j);
}

double MatLapack::operator()(int i, int j) const
{
  Verif_type("\n MatLapack::operator () (int i, int j)const ");
  KV_VERIF(i >= 1 && i <= nb_lign, "erreur d acces aux composantes d une matrice "
                                       << "\n erreur l'indice en i; " << i << " est  impossible "
                                       << " car nb_ligne de la matrice = " << nb_lign
                                       << "\n MatLapack::operator () ( int i, int j) const " << std::endl);
  if (Bande())
  {
    KV_VERIF(j >= 1 && j <= nb_lign, "erreur d acces aux composantes d une matrice bande"
                                         << " second indice hors borne j = " << j << " dim = " << nb_lign << '\n'
                                         << "MatLapack::operator () ( int i, int j) const" << std::endl);
    const int e = (i > j) ? i - j : j - i;
    // Beyond the band the coefficient is zero by definition and has no slot, so it must be
    // answered before the accessor is called. With ku = 1, reading (1, 3) gives 0.
    if (e > ku) return 0.;
  }
  else
    KV_VERIF(j >= 1 && j <= nb_col, "erreur d acces aux composantes d une matrice "
                                        << "\n erreur l'indice en j; " << j << " est  impossible "
                                        << " car nb_col de la matrice = " << nb_col
                                        << "\n MatLapack::operator () ( int i, int j) const " << std::endl);
  return (this->*Coor_const)(i, j);
}

// Tells whether (i, j) counts as a stored position. Indices are not compared with the dimensions,
// so the caller keeps them in range.
bool MatLapack::Existe(int i, int j) const
{
  switch (type_matrice)
  {
    case CARREE_LAPACK:
    case RECTANGLE_LAPACK: return true;
    // The symmetric kinds count only the upper triangle: (1, 3) exists but (3, 1) does not,
    // although reading (3, 1) gives the same value. Loops guided by Existe thus meet each stored
    // pair once.
    case CARREE_SYMETRIQUE_LAPACK: return i <= j;
    case BANDE_SYMETRIQUE_LAPACK: return i <= j && j <= i + ku;
    // (nb_col - 1) / 2 is the number of diagonals on each side: a width of 5 accepts distances up
    // to 2.
    case BANDE_NON_SYMETRIQUE_LAPACK: return ((i > j) ? i - j : j - i) <= (nb_col - 1) / 2;
    default: Verif_type("\n MatLapack::Existe(.. "); return false;
  }
}

// Returns 1 or 0. The symmetric kinds answer from their storage alone, while the others compare
// each entry below the diagonal with its mirror through diffpetit and stop at the first pair that
// differs.
int MatLapack::Symetrie() const
{
  switch (type_matrice)
  {
    case CARREE_SYMETRIQUE_LAPACK:
    case BANDE_SYMETRIQUE_LAPACK: return 1;
    case BANDE_NON_SYMETRIQUE_LAPACK:
      // Only positions inside the band are visited, because the accessor called here does no band
      // test of its own.
      for (int i = 1; i <= nb_lign; ++i)
        for (int j = Debut_bande(i); j < i; ++j)
          if (diffpetit(Coor_GB_const(i, j), Coor_GB_const(j, i))) return 0;
      return 1;
    case CARREE_LAPACK:
    case RECTANGLE_LAPACK:
      // A rectangular matrix is answered before the loops, which would otherwise read mirror
      // entries that do not exist.
      if (nb_lign != nb_col) return 0;
      for (int i = 1; i <= nb_lign; ++i)
        for (int j = 1; j < i; ++j)
          if (diffpetit(Coor_GE_const(i, j), Coor_GE_const(j, i))) return 0;
      return 1;
    default: Verif_type("\n MatLapack::Symetrie(.. "); return 0;
  }
}

// ---------------------------------------------------------------- assignment, comparison

Mat_abstraite& MatLapack::operator=(const Mat_abstraite& b)
{
  // a local Newton may hand its tangent back as its own result matrix
  if (&b == this) return *this;
  // Every kind handled here is a MatLapack, so equal type codes are what the static_cast below
  // relies on.
  KV_VERIF(b.Type_matrice() == type_matrice, "erreur dans l'operation d'affectation"
                                                 << " les matrices sont de types différents "
                                                 << Nom_matrice(type_matrice) << "  " << Nom_matrice(b.Type_matrice())
                                                 << '\n'
                                                 << "MatLapack::operator = ( const Mat_abstraite & b)" << std::endl);
  return *this = static_cast<const MatLapack&>(b);
}

MatLapack& MatLapack::operator=(const MatLapack& b)
{
  if (this == &b) return *this;
  // Assignment does not resize: the target must be given the dimensions of b beforehand.
  KV_VERIF(nb_lign == b.nb_lign && nb_col == b.nb_col,
           "erreur dans l'operation d'affectation"
               << " les matrices ont un nombre de lignes ou colonnes  différents: nb ligne= " << nb_lign << "  "
               << b.nb_lign << " nb colonne= " << nb_col << " " << b.nb_col << '\n'
               << "MatLapack::operator = ( const MatLapack & )" << std::endl);
  // Only the coefficients are taken; the solver and preconditioner chosen for the target stay in
  // place.
  mat = b.mat;
  return *this;
}

// b must already have suitable dimensions, and must be a different matrix: it is cleared before
// this one is read.
void MatLapack::Transfert_vers_mat(Mat_abstraite& b)
{
  // b is zero: only the nonzero entries are written, so that a band or sparse b needs
  // room only for the couplings
  b.Initialise(0.);
  if (Pleine() || type_matrice == CARREE_SYMETRIQUE_LAPACK)
  {
    // the packed kind gives both triangles, as the symmetric band does
    for (int j = 1; j <= nb_col; ++j)
      for (int i = 1; i <= nb_lign; ++i)
      {
        const double v = (this->*Coor_const)(i, j);
        // b is written through its own checked access, so a nonzero value at a position that b
        // cannot hold is reported there.
        if (v != 0.) b(i, j) = v;
      }
  }
  else if (Bande())
  {
    // For the band kinds the columns run over the order of the matrix, so the bounds come from
    // Debut_bande and Fin_bande, not from nb_col.
    for (int i = 1; i <= nb_lign; ++i)
      for (int j = Debut_bande(i); j <= Fin_bande(i); ++j)
      {
        const double v = (this->*Coor_const)(i, j);
        if (v != 0.) b(i, j) = v;
      }
  }
  else
    KV_ARRET("\n erreur: cas de type de matrice: " << Nom_matrice(type_matrice) << " non implante "
                                                   << "\n MatLapack::Affiche ()const " << std::endl);
}

bool MatLapack::operator==(const Mat_abstraite& b) const
{
  KV_VERIF(b.Type_matrice() == type_matrice, " erreur les matrices sont de types différents "
                                                 << Nom_matrice(type_matrice) << "  " << Nom_matrice(b.Type_matrice())
                                                 << '\n'
                                                 << "MatLapack::operator+= (const Mat_abstraite& b)" << std::endl);
  return *this == static_cast<const MatLapack&>(b);
}

bool MatLapack::operator==(const MatLapack& b) const
{
  KV_VERIF(b.type_matrice == type_matrice, " erreur les matrices sont de types différents "
                                               << Nom_matrice(type_matrice) << "  " << Nom_matrice(b.type_matrice)
                                               << '\n'
                                               << "int MatLapack::operator== (..." << std::endl);
  // Different dimensions mean unequal matrices, not an error; only a different kind is refused.
  // The array lengths must agree too, as the loop below reads both arrays over the same range.
  if (nb_lign != b.nb_lign || nb_col != b.nb_col || mat.Taille() != b.mat.Taille()) return false;
  const double* a = mat.Pointeur_vect();
  const double* c = b.mat.Pointeur_vect();
  // Exact comparison without a tolerance, unlike Symetrie. A NaN makes a matrix unequal even to
  // itself.
  for (int k = 0; k < mat.Taille(); ++k)
    if (a[k] != c[k]) return false;
  return true;
}

// ---------------------------------------------------------------- arithmetic

void MatLapack::Ajoute(const Mat_abstraite& b, double signe, const char* methode)
{
  // Same kind: the typed overload does the work, and the sign chooses which operator name appears
  // in its messages.
  if (b.Type_matrice() == type_matrice)
  {
    Ajoute(static_cast<const MatLapack&>(b), signe,
           signe > 0. ? "MatLapack::operator+= (const MatLapack& )" : "MatLapack::operator-= (const MatLapack& )",
           signe > 0. ? "MatLapack::OPERATOR+= (const MatLapack& )\n" : "MatLapack::OPERATOR-= (const MatLapack& )\n");
    return;
  }
  if (b.Type_matrice() == DIAGONALE)
  {
    KV_VERIF(b.Nb_ligne() == nb_lign, " les matrices ont un nombre de ligne différent "
                                          << nb_lign << "  " << b.Nb_ligne() << '\n'
                                          << methode << std::endl);
    // Adding a diagonal matrix, such as a lumped mass, touches only the (i, i) terms, which the
    // square and band kinds all store. It avoids turning b into this matrix's layout first.
    for (int i = 1; i <= nb_lign; ++i) (*this)(i, i) += signe * b(i, i);
    return;
  }
  KV_ARRET(" erreur les matrices sont de types différents " << Nom_matrice(type_matrice) << "  "
                                                            << Nom_matrice(b.Type_matrice()) << '\n'
                                                            << methode << std::endl);
}

void MatLapack::Ajoute(const MatLapack& b, double signe, const char* methode_type, const char* methode_taille)
{
  KV_VERIF(b.type_matrice == type_matrice, " erreur les matrices sont de types différents "
                                               << Nom_matrice(type_matrice) << "  " << Nom_matrice(b.type_matrice)
                                               << '\n'
                                               << methode_type << std::endl);
  // A narrower band has another lda, so equal offsets in the two arrays do not hold the same (i,
  // j). A wider b does not enter here: it falls through to the size test and is refused, as its
  // outer diagonals have no slots.
  if (Bande() && b.nb_lign == nb_lign && b.nb_col < nb_col)
  {
    // a narrower band (a mass beside a stiffness widened by contact elements): its
    // diagonals, slot by slot; the symmetric kind holds the upper half only
    const int bas = (type_matrice == BANDE_SYMETRIQUE_LAPACK) ? 0 : b.kl;
    for (int j = 1; j <= nb_lign; ++j)
    {
      // Rows of column j covered by b, cut at the matrix edges. For b with one diagonal on each
      // side, j = 4 gives rows 3 to 5, or 3 to 4 for the symmetric kind; j = 1 starts at row 1
      // instead of 0.
      const int i_deb = (j - b.ku > 1) ? j - b.ku : 1, i_fin = (j + bas < nb_lign) ? j + bas : nb_lign;
      // Each matrix uses its own accessor, since the slot of (i, j) depends on the lda and ku of
      // the matrix concerned.
      for (int i = i_deb; i <= i_fin; ++i) (this->*Coor)(i, j) += signe * (b.*b.Coor_const)(i, j);
    }
    return;
  }
  KV_VERIF(b.nb_lign == nb_lign && b.nb_col == nb_col,
           "Erreur : dimensions des matrices non egales\n" << methode_taille << std::flush);
  double* a = mat.Pointeur_vect();
  const double* c = b.mat.Pointeur_vect();
  // Same kind and same dimensions give the same layout, so the arrays can be combined without
  // computing any index.
  for (int k = 0; k < mat.Taille(); ++k) a[k] += signe * c[k];
}

void MatLapack::operator+=(const Mat_abstraite& b) { Ajoute(b, 1., "MatLapack::operator+= (const Mat_abstraite& b)"); }

void MatLapack::operator-=(const Mat_abstraite& b) { Ajoute(b, -1., "MatLapack::operator-= (const Mat_abstraite& b)"); }

void MatLapack::operator+=(const MatLapack& b)
{
  Ajoute(b, 1., "MatLapack::operator+= (const MatLapack& )", "MatLapack::OPERATOR+= (const MatLapack& )\n");
}

void MatLapack::operator-=(const MatLapack& b)
{
  Ajoute(b, -1., "MatLapack::operator-= (const MatLapack& )", "MatLapack::OPERATOR-= (const MatLapack& )\n");
}

void MatLapack::operator*=(const double x) { mat *= x; }

// Stricter than +=: the dimensions must be identical, so a narrower band is refused here even
// though += accepts it.
MatLapack MatLapack::operator+(const MatLapack& b) const
{
  KV_VERIF(b.nb_lign == nb_lign && b.nb_col == nb_col,
           "Erreur : dimensions des matrices non egales\n"
               << " nb_ligne= " << nb_lign << " " << b.nb_lign << " nb_colonne= " << nb_col << " " << b.nb_col << " "
               << "MatLapack::OPERATOR+ (const MatLapack& )\n" << std::flush);
  KV_VERIF(b.type_matrice == type_matrice, " erreur les matrices sont de types différents "
                                               << Nom_matrice(type_matrice) << "  " << Nom_matrice(b.type_matrice)
                                               << '\n'
                                               << "MatLapack::operator+ (const MatLapack& mat_pl)" << std::endl);
  // The result starts as a copy of the left operand, which fixes its kind and dimensions; only the
  // coefficients of b are then added.
  MatLapack r(*this);
  r.mat += b.mat;
  return r;
}

// Works as operator+ does, under the same conditions on kind and dimensions.
MatLapack MatLapack::operator-(const MatLapack& b) const
{
  KV_VERIF(b.nb_lign == nb_lign && b.nb_col == nb_col,
           "Erreur : dimensions des matrices non egales\n"
               << " nb_ligne= " << nb_lign << " " << b.nb_lign << " nb_colonne= " << nb_col << " " << b.nb_col << " "
               << "MatLapack::OPERATOR- (const MatLapack& )\n" << std::flush);
  KV_VERIF(b.type_matrice == type_matrice, " erreur les matrices sont de types différents "
                                               << Nom_matrice(type_matrice) << "  " << Nom_matrice(b.type_matrice)
                                               << '\n'
                                               << "MatLapack::operator- (const MatLapack& mat_pl)" << std::endl);
  MatLapack r(*this);
  r.mat -= b.mat;
  return r;
}

// Works on a copy, so this matrix is unchanged.
MatLapack MatLapack::operator-() const
{
  MatLapack r(*this);
  r.mat *= -1.;
  return r;
}

MatLapack MatLapack::operator*(const double& x) const
{
  MatLapack r(*this);
  r.mat *= x;
  return r;
}

// Matrix product by BLAS, for the full kinds only: a packed or band array does not have the
// rectangular layout that dgemm reads.
MatLapack MatLapack::operator*(const MatLapack& b) const
{
  // Inner dimensions must agree: a 3 x 2 matrix times a 2 x 4 one gives a 3 x 4 result.
  KV_VERIF(nb_col == b.nb_lign,
           "Erreur : dimensions des matrices non valables, "
               << " pour la multiplication le nombre de colonne de la premiere matrice "
               << " doit etre egale au nombre de ligne de la seconde alors qu'ici on a respectivement: " << nb_col
               << " " << b.nb_lign << "\n"
               << "MatLapack::OPERATOR* (const MatLapack& )\n" << std::flush);
  // Equal kinds are required even between the two full ones, so a square and a rectangular matrix
  // cannot be multiplied together here.
  KV_VERIF(b.type_matrice == type_matrice, " erreur les matrices sont de types différents "
                                               << Nom_matrice(type_matrice) << "  " << Nom_matrice(b.type_matrice)
                                               << '\n'
                                               << "MatLapack::operator* (const MatLapack& mat_pl)" << std::endl);
  KV_VERIF(Pleine(), "\n erreur: cas de type de matrice: " << Nom_matrice(type_matrice) << " non implante "
                                                           << "\n MatLapack::Colonne (.. " << std::endl);
  // The result is created zeroed and of kind CARREE_LAPACK whatever its shape, with no solver
  // chosen; select one before using it in a system.
  MatLapack r(nb_lign, b.nb_col, false, 0., RIEN_TYPE_RESOLUTION_MATRI, RIEN_PRECONDITIONNEMENT);
  // Empty products skip the call. If only the inner dimension is 0, the result keeps its zeros,
  // which is the value of an empty sum. Otherwise the factor 0 before r makes dgemm overwrite it
  // instead of accumulating.
  if (nb_lign > 0 && b.nb_col > 0 && nb_col > 0)
    cblas_dgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, nb_lign, b.nb_col, nb_col, 1., mat.Pointeur_vect(),
                lda, b.mat.Pointeur_vect(), b.lda, 0., r.mat.Pointeur_vect(), r.lda);
  return r;
}
