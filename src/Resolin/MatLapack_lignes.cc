// Rows, columns, products with vectors, transpose, printing and text form of MatLapack.

#include <iomanip>
#include <iostream>
#include <string>

#include "Resolin/MatBand.h"  // Sortcar
#include "Resolin/MatLapack.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"

#include <cblas-netlib.h>  // the reference CBLAS prototypes, whatever cblas.h points to

// ---------------------------------------------------------------- rows and columns

Vecteur& MatLapack::Ligne_set(int)
{
  // The call is refused whatever the index. A row is read through Ligne and written through
  // RemplaceLigneSpe or MetValLigne.
  KV_ARRET("\n erreur methode non implante "
           << "\n MatLapack::Ligne_set(int i)" << std::endl);
}

// For the band kinds the result has nb_lign components, not nb_col: the matrix is square of order
// nb_lign and nb_col only counts stored diagonals. Columns outside the band are not copied. With
// order 6 and two diagonals on each side, row 4 fills v(2) to v(6).
Vecteur MatLapack::Ligne(int i) const
{
  Verif_type("\n MatLapack::Ligne(.. ");
  const MatLapack& a = *this;
  if (Bande())
  {
    Vecteur v(nb_lign);
    a(i, 1);  // tests i
    // Coor_const points to the read accessor of the current storage kind. The loop bounds keep j
    // inside the band, so the accessor is not asked for a term that has no slot.
    for (int j = Debut_bande(i); j <= Fin_bande(i); ++j) v(j) = (this->*Coor_const)(i, j);
    return v;
  }
  Vecteur v(nb_col);
  for (int j = 1; j <= nb_col; ++j) v(j) = a(i, j);
  return v;
}

// Debut_bande and Fin_bande receive a column number here and a row number in Ligne. This holds as
// long as the band is equally wide on both sides of the diagonal.
Vecteur MatLapack::Colonne(int j) const
{
  Verif_type("\n MatLapack::Colonne (.. ");
  const MatLapack& a = *this;
  if (Bande())
  {
    Vecteur v(nb_lign);
    a(1, j);  // tests j
    for (int i = Debut_bande(j); i <= Fin_bande(j); ++i) v(i) = (this->*Coor_const)(i, j);
    return v;
  }
  Vecteur v(nb_lign);
  for (int i = 1; i <= nb_lign; ++i) v(i) = a(i, j);
  return v;
}

// Returns the row in compact form, indexed by distance to the diagonal instead of by column, so
// the length depends on the band width and not on the order. RemplaceLigneSpe reads the same
// layout: the two must change together.
Vecteur MatLapack::LigneSpe(int i) const
{
  Verif_type("\n MatLapack::LigneSpe(.. ");
  if (!Bande()) return Ligne(i);
  const MatLapack& a = *this;
  a(i, 1);
  // decal is the slot of the diagonal term. Symmetric storage counts only one half plus the
  // diagonal in nb_col, so the middle of the 2 * nb_col - 1 slots is nb_col. In the other band
  // kind nb_col is the full width and the diagonal falls at kl + 1.
  const int decal = (type_matrice == BANDE_SYMETRIQUE_LAPACK) ? nb_col : kl + 1;
  Vecteur v((type_matrice == BANDE_SYMETRIQUE_LAPACK) ? 2 * nb_col - 1 : nb_col);
  // The index falls as j grows, so the row is laid out from right to left. Symmetric case with
  // nb_col = 3 and i = 5: j = 3 goes to v(5), j = 5 to v(3), j = 7 to v(1). Near the corners,
  // slots of columns outside the matrix are not written.
  for (int j = Debut_bande(i); j <= Fin_bande(i); ++j) v(decal + i - j) = (this->*Coor_const)(i, j);
  return v;
}

// Uses the layout of LigneSpe with the row index running, so the slots now increase: symmetric,
// nb_col = 3, j = 5, row 3 lands in v(1) and row 7 in v(5). As i - j alone fixes the slot, a given
// diagonal has the same slot in both methods.
Vecteur MatLapack::ColonneSpe(int j) const
{
  Verif_type("\n MatLapack::ColonneSpe (.. ");
  if (!Bande()) return Colonne(j);
  const MatLapack& a = *this;
  a(1, j);
  const int decal = (type_matrice == BANDE_SYMETRIQUE_LAPACK) ? nb_col : kl + 1;
  Vecteur v((type_matrice == BANDE_SYMETRIQUE_LAPACK) ? 2 * nb_col - 1 : nb_col);
  for (int i = Debut_bande(j); i <= Fin_bande(j); ++i) v(decal + i - j) = (this->*Coor_const)(i, j);
  return v;
}

// The full kinds take a plain row of nb_col values, the band kinds the compact layout of LigneSpe.
// The packed symmetric kind is neither Pleine nor Bande and is refused.
void MatLapack::RemplaceLigneSpe(int i, const Vecteur& v)
{
  Verif_type("\n MatLapack::RemplaceLigneSpe(.. ");
  MatLapack& a = *this;
  if (Pleine())
  {
    KV_VERIF(v.Taille() == nb_col, " \nla taille de la ligne i= " << i << " a remplacer n est pas bonne "
                                                                   << " taille = " << v.Taille()
                                                                   << " tailleLigneMatrice = " << nb_col
                                                                   << " void MatLapack::RemplaceLigne(int i,Vecteur & v)"
                                                                   << std::endl);
    for (int j = 1; j <= nb_col; ++j) a(i, j) = v(j);
    return;
  }
  KV_VERIF(Bande(), "\n erreur: cas de type de matrice: " << Nom_matrice(type_matrice) << " non implante "
                                                          << "\n MatLapack::RemplaceLigneSpe(.. " << std::endl);
  const bool sym = type_matrice == BANDE_SYMETRIQUE_LAPACK;
  const int decal = sym ? nb_col : kl + 1;
  const int attendu = sym ? 2 * nb_col - 1 : nb_col;
  if (v.Taille() != attendu)
    std::cout << "\nerreur d affectation pour le vecteur"
              << " dim vecteur = " << v.Taille() << " au lieu de " << attendu << '\n'
              << "void MatLapack::RemplaceLigne(int i,Vecteur & v)" << std::endl;
  // On the symmetric band a(i, j) and a(j, i) share one slot, since a single triangle is stored:
  // replacing row i replaces column i as well.
  for (int j = Debut_bande(i); j <= Fin_bande(i); ++j) a(i, j) = v(decal + i - j);
}

// A wrong length is refused before anything is written: nb_lign values for a full matrix, 2 *
// nb_col - 1 for the symmetric band, nb_col for the other band kind.
void MatLapack::RemplaceColonneSpe(int j, const Vecteur& v)
{
  Verif_type("\n MatLapack::RemplaceColonneSpe (.. ");
  MatLapack& a = *this;
  if (Pleine())
  {
    KV_VERIF(v.Taille() == nb_lign, " \nla taille de la colonne j= "
                                        << j << " a remplacer n est pas bonne "
                                        << " taille = " << v.Taille() << " tailleColMatrice = " << nb_lign
                                        << " void MatLapack::RemplaceColonne(int j,Vecteur & v) " << std::endl);
    for (int i = 1; i <= nb_lign; ++i) a(i, j) = v(i);
    return;
  }
  KV_VERIF(Bande(), "\n erreur: cas de type de matrice: " << Nom_matrice(type_matrice) << " non implante "
                                                          << "\n MatLapack::RemplaceColonneSpe (.. " << std::endl);
  const bool sym = type_matrice == BANDE_SYMETRIQUE_LAPACK;
  const int decal = sym ? nb_col : kl + 1;
  const int attendu = sym ? 2 * nb_col - 1 : nb_col;
  KV_VERIF(v.Taille() == attendu, "\nerreur d affectation pour le vecteur"
                                      << " dim vecteur = " << v.Taille() << " au lieu de " << attendu << '\n'
                                      << "void MatLapack::RemplaceColonne(int j,Vecteur & v)" << std::endl);
  // Same offsets as ColonneSpe, so handing back its result leaves the column unchanged. Slots of
  // rows outside the matrix are ignored: for j = 1 and kl = 2 in the non-symmetric kind, reading
  // starts at v(3).
  for (int i = Debut_bande(j); i <= Fin_bande(j); ++i) a(i, j) = v(decal + i - j);
}

// On a band only the stored terms become x; those outside have no slot and stay zero. In the
// symmetric kinds column i changes along with row i.
void MatLapack::MetValLigne(int i, double x)
{
  Verif_type("\n MatLapack::MetValLigne (.. ");
  MatLapack& a = *this;
  if (Bande())
    for (int j = Debut_bande(i); j <= Fin_bande(i); ++j) a(i, j) = x;
  else
    for (int j = 1; j <= nb_col; ++j) a(i, j) = x;
}

// Takes the band limits around j, as Colonne does. A row and a column set one after the other
// share one term, which keeps the value of the last call.
void MatLapack::MetValColonne(int j, double x)
{
  Verif_type("\n MatLapack::MetValColonne (.. ");
  MatLapack& a = *this;
  if (Bande())
    for (int i = Debut_bande(j); i <= Fin_bande(j); ++i) a(i, j) = x;
  else
    for (int i = 1; i <= nb_lign; ++i) a(i, j) = x;
}

// ---------------------------------------------------------------- products

Vecteur MatLapack::Prod_mat_vec(const Vecteur& x) const
{
  Verif_type("\n Vecteur MatLapack::Prod_mat_vec (... ");
  Vecteur y(nb_lign);
  Prod_mat_vec(x, y);
  return y;
}

// Hands y = A x to the BLAS routine that matches the storage instead of looping through the
// accessors. x and y must be different vectors, because BLAS writes y while it still reads x.
Vecteur& MatLapack::Prod_mat_vec(const Vecteur& x, Vecteur& y) const
{
  Verif_type("\n Vecteur& MatLapack::Prod_mat_vec (... ");
  if (Pleine())
    KV_VERIF(x.Taille() == nb_col, "erreur de taille, le vecteur doit avoir une dimension identique au nombre"
                                       << " de colonne de la matrice"
                                       << " \n Prod_mat_vec, tailleligneMatrice = " << nb_col
                                       << " taillevecteur = " << x.Taille()
                                       << " Vecteur& MatLapack::Prod_mat_vec (... " << std::endl);
  else
    KV_VERIF(x.Taille() == nb_lign, "erreur de taille, le vecteur doit avoir une dimension identique au nombre"
                                        << " de colonne de la matrice"
                                        << " \n   Prod_mat_vec, tailleligneMatrice = " << nb_lign
                                        << " taillevecteur = " << x.Taille()
                                        << " Vecteur& MatLapack::Prod_mat_vec (... " << std::endl);
  // The old contents of y do not matter: with beta = 0 the BLAS routines overwrite y without
  // reading it.
  y.Change_taille(nb_lign);
  if (nb_lign == 0) return y;
  const double* a = mat.Pointeur_vect();
  switch (type_matrice)
  {
    case CARREE_SYMETRIQUE_LAPACK:
      // The packed form keeps the upper triangle column by column: counting from 1, a(i, j) with i
      // <= j is at i + j(j-1)/2, so a(2, 3) is the fifth value.
      cblas_dspmv(CblasColMajor, CblasUpper, nb_lign, 1., a, x.Pointeur_vect(), 1, 0., y.Pointeur_vect(), 1);
      break;
    case BANDE_SYMETRIQUE_LAPACK:
      // Only the diagonal and the ku diagonals above it are read; BLAS deduces the lower half by
      // symmetry.
      cblas_dsbmv(CblasColMajor, CblasUpper, nb_lign, ku, 1., a, lda, x.Pointeur_vect(), 1, 0.,
                  y.Pointeur_vect(), 1);
      break;
    case BANDE_NON_SYMETRIQUE_LAPACK:
      // the kl reserved rows of each column are skipped
      cblas_dgbmv(CblasColMajor, CblasNoTrans, nb_lign, nb_lign, kl, ku, 1., a + kl, lda, x.Pointeur_vect(), 1, 0.,
                  y.Pointeur_vect(), 1);
      break;
    default:
      // dgemv returns at once when there are no columns and leaves y as it was. The product is
      // then an empty sum, so the zeros are written here.
      if (nb_col == 0)
        y.Inita(0.);
      else
        cblas_dgemv(CblasColMajor, CblasNoTrans, nb_lign, nb_col, 1., a, lda, x.Pointeur_vect(), 1, 0.,
                    y.Pointeur_vect(), 1);
  }
  return y;
}

// The vector starts empty and the two-argument form sizes it: nb_lign for a band, nb_col
// otherwise.
Vecteur MatLapack::Prod_vec_mat(const Vecteur& x) const
{
  Vecteur y;
  Prod_vec_mat(x, y);
  return y;
}

// Forms x^T A with accessor loops, y(k) being the product of x and column k. y must not be x
// itself: y(1) is stored before the later sums read x(1).
Vecteur& MatLapack::Prod_vec_mat(const Vecteur& x, Vecteur& y) const
{
  KV_VERIF(Connue(), "\n **** erreur: mauvais choix de matrice: " << Nom_matrice(type_matrice)
                                                                  << "\n MatLapack::Prod_vec_mat(..." << std::endl);
  KV_VERIF(x.Taille() == nb_lign, "erreur de taille, la dimension du vecteur: "
                                      << x.Taille() << " devrait etre identique au nombre de ligne de la matrice= "
                                      << nb_lign << " "
                                      << "\n MatLapack::Prod_vec_mat(const Vecteur& vec,Vecteur& result)"
                                      << std::endl);
  if (Bande())
  {
    y.Change_taille(nb_lign);
    for (int i = 1; i <= nb_lign; ++i)
    {
      double s = 0.;
      // The indices are (j, i) because i is the column and j runs over its rows. The limits found
      // for row i serve for column i too, which relies on equal widths above and below the
      // diagonal.
      for (int j = Debut_bande(i); j <= Fin_bande(i); ++j) s += x(j) * (this->*Coor_const)(j, i);
      y(i) = s;
    }
  }
  else
  {
    y.Change_taille(nb_col);
    for (int k = 1; k <= nb_col; ++k)
    {
      double s = 0.;
      for (int l = 1; l <= nb_lign; ++l) s += x(l) * (this->*Coor_const)(l, k);
      y(k) = s;
    }
  }
  return y;
}

// Row i times v without building the row. For a band v has nb_lign components, the real number of
// columns, and terms outside the band are skipped since they are zero.
double MatLapack::Prod_Ligne_vec(int i, const Vecteur& v) const
{
  Verif_type("\n MatLapack::Prod_Ligne_vec (.. ");
  const MatLapack& a = *this;
  double s = 0.;
  if (Bande())
  {
    KV_VERIF(v.Taille() == nb_lign, "\nerreur d affectation pour le vecteur"
                                        << " dim vecteur = " << v.Taille() << " au lieu de " << nb_lign << '\n'
                                        << "void MatLapack::Prod_Ligne_vec(..." << std::endl);
    a(i, 1);
    for (int j = Debut_bande(i); j <= Fin_bande(i); ++j) s += (this->*Coor_const)(i, j) * v(j);
    return s;
  }
  KV_VERIF(v.Taille() == nb_col, " \n erreur la taille de la ligne i= "
                                     << i << " n est pas correcte "
                                     << " tailleligneMatrice = " << nb_col << " taillevecteur = " << v.Taille()
                                     << " double MatLapack::Prod_Ligne_vec ( int iligne,Vecteur& vec) "
                                     << std::endl);
  for (int j = 1; j <= nb_col; ++j) s += a(i, j) * v(j);
  return s;
}

// One length test is enough here, unlike in Prod_Ligne_vec: a column has nb_lign terms in the band
// kinds as in the others.
double MatLapack::Prod_vec_col(int j, const Vecteur& v) const
{
  Verif_type("\n MatLapack::Prod_vec_col (.. ");
  const MatLapack& a = *this;
  KV_VERIF(v.Taille() == nb_lign, " \n erreur la taille de la colonne j= "
                                      << j << " n est pas correcte "
                                      << " tailleColMatrice = " << nb_lign << " taillevecteur = " << v.Taille()
                                      << " double MatLapack::Prod_vec_col( int jcol,Vecteur& vec) " << std::endl);
  double s = 0.;
  if (Bande())
  {
    a(1, j);
    for (int i = Debut_bande(j); i <= Fin_bande(j); ++i) s += v(i) * (this->*Coor_const)(i, j);
    return s;
  }
  for (int i = 1; i <= nb_lign; ++i) s += v(i) * a(i, j);
  return s;
}

// Sums u(i) times the product of row i and w, so no intermediate vector is allocated, and u and w
// may be the same object. With rows (1, 2) and (3, 4), u = (1, 1) and w = (1, 0), sl is 1 then 3
// and the result is 4.
double MatLapack::vectT_mat_vec(const Vecteur& u, const Vecteur& w) const
{
  Verif_type("\n MatLapack::vectT_mat_vec (.. ");
  // nc is the true column count, because nb_col is only a stored width for a band.
  const int nc = Bande() ? nb_lign : nb_col;
  KV_VERIF(u.Taille() == nb_lign, "erreur de taille, la dimension de (vec1)^T= "
                                      << u.Taille() << " n'a pas la même dimension"
                                      << " que le le nombre de ligne de la matrice= " << nb_lign
                                      << "\n MatLapack::vectT_mat_vec(const Vecteur& vec1, const Vecteur& vec2)"
                                      << std::endl);
  KV_VERIF(w.Taille() == nc, "erreur de taille, la dimension de (vec2)= "
                                 << w.Taille() << " n'a pas la même dimension"
                                 << " que le le nombre de colonne de la matrice= " << nc
                                 << "\n MatLapack::vectT_mat_vec(const Vecteur& vec1, const Vecteur& vec2)"
                                 << std::endl);
  double s = 0.;
  for (int i = 1; i <= nb_lign; ++i)
  {
    const int j1 = Bande() ? Debut_bande(i) : 1;
    const int j2 = Bande() ? Fin_bande(i) : nb_col;
    double sl = 0.;
    for (int j = j1; j <= j2; ++j) sl += (this->*Coor_const)(i, j) * w(j);
    s += u(i) * sl;
  }
  return s;
}

// ---------------------------------------------------------------- transpose

MatLapack MatLapack::Transpose() const
{
  // Tested before the kind is looked at, so an empty symmetric matrix is refused too, although its
  // transpose would be a plain copy.
  KV_VERIF(nb_lign != 0 && nb_col != 0, "Erreur : une des dimensions de la matrice:NxM= "
                                            << nb_lign << "x" << nb_col
                                            << " est nulle, la transposee n'a pas de sens ici "
                                            << "\n MatLapack::TRANSPOSE ( )\n" << std::flush);
  switch (type_matrice)
  {
    case CARREE_SYMETRIQUE_LAPACK:
    case BANDE_SYMETRIQUE_LAPACK: return *this;
    case CARREE_LAPACK:
    case RECTANGLE_LAPACK:
    {
      // Dimensions are swapped while the resolution and preconditioning choices carry over. A 2 x
      // 3 matrix gives a 3 x 2 one with t(3, 1) = a(1, 3).
      MatLapack t(nb_col, nb_lign, false, 0., type_resolution, type_preconditionnement);
      for (int j = 1; j <= nb_col; ++j)
        for (int i = 1; i <= nb_lign; ++i) t.Coor_GE(j, i) = Coor_GE_const(i, j);
      return t;
    }
    case BANDE_NON_SYMETRIQUE_LAPACK:
    {
      // The copy gives t the same band layout. Its terms are then read from this matrix and not
      // from t, so an earlier write cannot spoil a later read. Both (i, j) and (j, i) must lie in
      // the band, hence equal widths again.
      MatLapack t(*this);
      for (int i = 1; i <= nb_lign; ++i)
        for (int j = Debut_bande(i); j <= Fin_bande(i); ++j) t.Coor_GB(i, j) = Coor_GB_const(j, i);
      return t;
    }
    default:
      KV_ARRET("\n **** erreur: mauvais choix de matrice: " << Nom_matrice(type_matrice)
                                                            << "\n MatLapack::Simple_Resol_systID_2 (..." << std::endl);
  }
}

// ---------------------------------------------------------------- printing

void MatLapack::Affiche() const
{
  // Band kinds print one stored coefficient per line with its indices, the others one row per
  // line. The precision of 7 set for a band stays on std::cout after the return.
  Verif_type("\n MatLapack::Affiche ()const ");
  if (Bande())
  {
    std::cout << ((type_matrice == BANDE_SYMETRIQUE_LAPACK) ? "\n affichage d une matrice bande symetrique de largeur= "
                                                             : "\n affichage d une matrice bande non symetrique de largeur= ")
              << 2 * ku + 1 << " dimension= " << nb_lign << '\n';
    std::cout << std::setprecision(7);
    for (int i = 1; i <= nb_lign; ++i)
      for (int j = Debut_bande(i); j <= Fin_bande(i); ++j)
        std::cout << std::setw(4) << " i= " << i << " j= " << j << " *  " << std::setw(14)
                  << (this->*Coor_const)(i, j) << '\n';
    std::cout << std::endl;
    return;
  }
  const MatLapack& a = *this;
  std::cout << "\tNombre de lignes : " << Nb_ligne() << "\n"
            << "\tNombre de colonnes : " << Nb_colonne() << "\n";
  for (int i = 1; i <= nb_lign; ++i)
  {
    std::cout << "Ligne " << i << " :\t{\t";
    for (int j = 1; j <= nb_col; ++j) std::cout << a(i, j) << "\t";
    std::cout << "}\n";
  }
  std::cout << "\n";
}

std::ostream& MatLapack::Affiche1(int i1, int i2, int di, int j1, int j2, int dj) const
{
  Verif_type("\n MatLapack::Affiche1(.. ");
  if (!Bande()) return Mat_abstraite::Affiche1(i1, i2, di, j1, j2, dj);
  // A zero or negative step would keep the loops below from ending, so it becomes 1.
  di = (di > 0) ? di : 1;
  dj = (dj > 0) ? dj : 1;
  std::cout << ((type_matrice == BANDE_SYMETRIQUE_LAPACK) ? "\n affichage d une matrice bande symetrique de largeur= "
                                                           : "\n affichage d une matrice bande non symetrique de largeur= ")
            << nb_col << " dimension= " << nb_lign << '\n';
  // h is the number of diagonals on one side. nb_col = 5 means 4 when only the upper half is
  // stored and 2 when both halves are.
  const int h = (type_matrice == BANDE_SYMETRIQUE_LAPACK) ? nb_col - 1 : (nb_col - 1) / 2;
  std::cout << std::setprecision(7) << "           ";
  // A heading takes 11 characters: 5 for the label, 4 for the number, 2 blanks. The dots and
  // setw(11) below have the same width and must follow any change.
  for (int j = j1; j <= j2; j += dj) std::cout << "col  " << std::setw(4) << j << "  ";
  std::cout << '\n';
  for (int i = i1; i <= i2; i += di)
  {
    std::cout << "lig " << std::setw(4) << i << " * ";
    for (int j = j1; j <= j2; j += dj)
      if (((i > j) ? i - j : j - i) > h)
        std::cout << "...........";
      else
        std::cout << std::setw(11) << (*this)(i, j);
    std::cout << '\n';
  }
  std::cout << std::endl;
  return std::cout;
}

std::ostream& MatLapack::Affiche2(int i1, int i2, int di, int j1, int j2, int dj, int nd) const
{
  Verif_type("\n MatLapack::Affiche2 ()const ");
  if (!Bande()) return Mat_abstraite::Affiche2(i1, i2, di, j1, j2, dj, nd);
  di = (di > 0) ? di : 1;
  dj = (dj > 0) ? dj : 1;
  std::cout << "\n affichage d une matrice bande de largeur= " << nb_col << " dimension= " << nb_lign << '\n';
  // A heading is "col " plus two digits, 6 characters, padded with nd - 6 blanks: nd = 10 gives 4.
  // At 6 or less no padding is left, and printing ends after the title.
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
    // Terms farther than ku from the diagonal appear as nd dots, so operator() is not asked for a
    // coefficient the band does not store.
    for (int j = j1; j <= j2; j += dj)
      if (((i > j) ? i - j : j - i) > ku)
        Sortcar(nd, '.');
      else
        std::cout << std::setw(nd) << (*this)(i, j);
    std::cout << '\n';
  }
  std::cout << std::endl;
  return std::cout;
}

// ---------------------------------------------------------------- text form

std::ostream& operator<<(std::ostream& s, const MatLapack& m)
{
  // precision() returns the previous setting, which is put back before returning so that the
  // caller's stream keeps its format.
  const std::streamsize p = s.precision(ParaGlob::NbdigdoCA());
  s << "MatLapack_NxM " << m.nb_lign << " " << m.nb_col << " " << Nom_matrice(m.type_matrice) << " valeurs= ";
  const double* a = m.mat.Pointeur_vect();
  // Values go out in storage order, not row by row: a full 2 x 2 matrix gives a(1,1), a(2,1),
  // a(1,2), a(2,2). For a band the unused slots are written as well, so that operator>> can refill
  // the array slot by slot.
  for (int k = 0; k < m.mat.Taille(); ++k) s << a[k] << " ";
  s.precision(p);
  return s;
}

// m must already have the kind named in the text: the kind is compared and not changed, whereas
// the dimensions follow the text.
std::istream& operator>>(std::istream& s, MatLapack& m)
{
  std::string mot;
  s >> mot;
  KV_VERIF(mot == "MatLapack_NxM", "\n erreur en lecture d'une matrice type lapack on attendait la chaine: MatLapack_NxM"
                                       << " et on a lue: " << mot << "\n operator >> (istream & entree ... "
                                       << std::endl);
  int nl = -1, nc = -1;
  s >> nl >> nc >> mot;
  KV_VERIF(mot == Nom_matrice(m.type_matrice), "\n erreur en lecture du type de la matrice on attendait "
                                                   << Nom_matrice(m.type_matrice) << " et on a lue: " << mot
                                                   << "\n operator >> (istream & entree ... " << std::endl);
  // the counts size the storage: checked before anything is sized with them
  KV_VERIF(s && nl >= 0 && nc >= 0, "\n erreur en lecture d'une matrice type lapack, dimensions lues: "
                                        << nl << " " << nc << "\n operator >> (istream & entree ... " << std::endl);
  // Must come before the pointer to the values is taken, since resizing may move the storage.
  if (nl != m.nb_lign || nc != m.nb_col) m.Change_taille(nl, nc, 0.);
  // Steps over the word valeurs= that operator<< puts before the numbers.
  s >> mot;
  double* a = m.mat.Pointeur_vect();
  // The number of values comes from the storage of m, not from the text. Too few values put the
  // stream in a failed state, caught just below; surplus ones stay in the stream.
  for (int k = 0; k < m.mat.Taille(); ++k) s >> a[k];
  KV_VERIF(s, "\n erreur en lecture des valeurs d'une matrice type lapack"
                  << "\n operator >> (istream & entree ... " << std::endl);
  return s;
}
