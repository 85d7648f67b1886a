/*
 * Keeps a dense matrix as one row-major block, val_de_base, with tab_val holding a heap-allocated
 * Vecteur view on each row of that block. Whole-matrix arithmetic and products work on the block,
 * while row operations go through the views, so both always see the same values. Any change of
 * size must therefore resize the block first and then rebuild the views, which Creation_tab_val
 * and Change_tailles_tab_val do after checking that the block holds n * m values. Indices are
 * 1-based at the interface and 0-based in the raw loops. Kind or size mismatches mostly print a
 * message and stop through Sortie(1).
 */
#include "Resolin/Mat_pleine.h"

#include <cmath>
#include <iomanip>
#include <iostream>
#include <string>

#include "Resolin/Copie_vecteurs.h"
#include "frame/Sortie.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Sqr.h"

namespace {

// A 0 x 0 matrix built with sizes is CARREE by this test, while the default constructor gives
// RECTANGLE.
Enum_matrice Type_de(int n, int m) { return (n == m) ? CARREE : RECTANGLE; }
// Default solver by shape: 3 x 3 gives CRAMER, while 4 x 4 and 2 x 3 give CHOLESKY.
Enum_type_resolution_matri Resolution_de(int n, int m) { return (n == m && n <= 3) ? CRAMER : CHOLESKY; }

using resolin::Copie;

}  // namespace

// ---------------------------------------------------------------- construction

Mat_pleine::Mat_pleine() : Mat_abstraite(RECTANGLE, CHOLESKY, RIEN_PRECONDITIONNEMENT) {}

// The base class receives the kind and the solver here; Initialise, called next, sets sizes and
// values only and leaves both as they are.
Mat_pleine::Mat_pleine(int n, int m, double val)
    : Mat_abstraite(Type_de(n, m), Resolution_de(n, m), RIEN_PRECONDITIONNEMENT)
{
  Initialise(n, m, val);
}

// The views cannot be copied from a, since they point into its block: the values are copied first,
// then new views are made on this matrix's own block.
Mat_pleine::Mat_pleine(const Mat_pleine& a) : Mat_abstraite(a), val_de_base(a.val_de_base.Taille())
{
  val_de_base = a.val_de_base;
  Creation_tab_val(a.Nb_ligne(), a.Nb_colonne());
}

// Lays the matrix over the array v of the caller instead of a block of its own; v must hold as
// many values as mat and stay alive as long as this matrix uses it. With recopie true the values
// of mat overwrite v; with false the values already in v become those of the matrix, and mat gives
// only shape and settings.
Mat_pleine::Mat_pleine(bool recopie, double* v, const Mat_pleine& mat)
    : Mat_abstraite(mat), val_de_base(mat.val_de_base.Taille(), v, true)
{
  if (recopie) val_de_base = mat.val_de_base;
  Creation_tab_val(mat.Nb_ligne(), mat.Nb_colonne());
}

// Only the row views are deleted by hand, as tab_val holds plain pointers; the block is released
// by its own destructor afterwards.
Mat_pleine::~Mat_pleine()
{
  for (int i = 1; i <= tab_val.Taille(); ++i) delete tab_val(i);
}

// The copy is allocated with new, so the caller has to delete it.
Mat_abstraite* Mat_pleine::NouvelElement() const { return new Mat_pleine(*this); }

// The views go before the block they point into, and tab_val is emptied so that the destructor
// does not delete them a second time.
void Mat_pleine::Libere()
{
  for (int i = 1; i <= tab_val.Taille(); ++i) delete tab_val(i);
  tab_val.Change_taille(0);
  val_de_base.Libere();
}

void Mat_pleine::Initialise(int n, int m, double val)
{
  if (n < 0 || m < 0)
  {
    std::cout << "Erreur sur les dimensions de la matrice !\n"
              << "MAT_PLEINE::MAT_PLEINE (int ,int ,double )\n";
    Sortie(1);
  }
  // The block is sized before the views because they take their addresses from it: 2 x 3 gives 6
  // values, with row 2 starting at offset 3.
  val_de_base.Change_taille(n * m);
  Change_tailles_tab_val(n, m);
  val_de_base.Inita(val);
}

// Changes the values only; the dimensions and the views stay.
void Mat_pleine::Initialise(double a) { val_de_base.Inita(a); }

// Makes the first set of row views on a block already sized. If views exist,
// Change_tailles_tab_val takes over, since filling tab_val again would lose the old pointers.
void Mat_pleine::Creation_tab_val(int n, int m)
{
  if (val_de_base.Taille() != n * m)
  {
    std::cout << "\nErreur : la taille de val_de_base: " << val_de_base.Taille()
              << " est differente de nb_lig*nb_col: " << n * m << "\n"
              << "void Mat_pleine::Creation_tab_val(..  \n"
              << std::endl;
    Sortie(1);
  }
  if (tab_val.Taille() > 0)
  {
    Change_tailles_tab_val(n, m);
    return;
  }
  tab_val.Change_taille(n);
  double* debut = val_de_base.Pointeur_vect();
  // With no columns there is nothing to point at, so the n rows are views of size 0 on a null
  // pointer.
  for (int i = 1; i <= n; ++i) tab_val(i) = new Vecteur(m, (m > 0) ? debut + (i - 1) * m : nullptr, true);
}

// Brings the views into line with the block after it was resized, moved or given another shape
// with the same count. The block must already hold n * m values.
void Mat_pleine::Change_tailles_tab_val(int n, int m)
{
  if (val_de_base.Taille() != n * m)
  {
    std::cout << "\nErreur : la taille de val_de_base: " << val_de_base.Taille()
              << " est differente de nb_lig*nb_col: " << n * m << "\n"
              << "void Change_tailles_tab_val(..  \n"
              << std::endl;
    Sortie(1);
  }
  // Surplus views are deleted before tab_val shrinks, because their pointers are gone afterwards.
  for (int i = n + 1; i <= tab_val.Taille(); ++i) delete tab_val(i);
  tab_val.Change_taille(n);
  double* debut = val_de_base.Pointeur_vect();
  for (int i = 1; i <= n; ++i)
  {
    double* d = (m > 0) ? debut + (i - 1) * m : nullptr;
    Vecteur*& vue = tab_val(i);
    // A view is kept only if both address and length still fit. Going from 2 x 3 to 3 x 2 in the
    // same block, row 1 keeps its address but its length drops from 3 to 2, and row 2 moves from
    // offset 3 to offset 2, so both are rebuilt. A null slot falls through to the creation below,
    // where delete on null does nothing.
    if (vue != nullptr && vue->Pointeur_vect() == d && vue->Taille() == m) continue;
    delete vue;
    vue = new Vecteur(m, d, true);
  }
}

// ---------------------------------------------------------------- interface

Mat_abstraite& Mat_pleine::operator=(const Mat_abstraite& b)
{
  // a local Newton may hand its tangent back as its own result matrix
  if (&b == this) return *this;
  const Mat_pleine* bb = dynamic_cast<const Mat_pleine*>(&b);
  // The kind is compared as well as the class, so a CARREE and a RECTANGLE matrix do not assign to
  // each other through this interface, even though both are Mat_pleine.
  if (b.Type_matrice() != type_matrice || bb == nullptr)
  {
    std::cout << "erreur dans l'operation d'affectation"
              << " les matrices sont de types différents " << Nom_matrice(type_matrice) << "  "
              << Nom_matrice(b.Type_matrice()) << "\n"
              << "Mat_pleine::operator = ( const Mat_abstraite & b)" << std::endl;
    Sortie(1);
  }
  return (*this = *bb);
}

void Mat_pleine::Transfert_vers_mat(Mat_abstraite& b)
{
  // b is zero: only the nonzero entries are written, so that a band or sparse b needs
  // room only for the couplings
  b.Initialise(0.);
  const int n = Nb_ligne(), m = Nb_colonne();
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= m; ++j)
    {
      const double v = (*this)(i, j);
      // A NaN compares different from 0 and is therefore written to b too, so it is not lost in
      // the transfer.
      if (v != 0.) b(i, j) = v;
    }
}

namespace {
// Checks of += and -= with an abstract matrix: the kinds, the rows and (b not DIAGONALE)
// the columns; stops with the operator's messages. Returns true when b is DIAGONALE.
bool Verif_somme(const Mat_pleine& a, const Mat_abstraite& b, bool plus)
{
  const char* methode =
      plus ? "Mat_pleine::operator+= (const Mat_abstraite& b)" : "Mat_pleine::operator-= (const Mat_abstraite& b)";
  const bool diag = (b.Type_matrice() == DIAGONALE);
  // The dynamic_cast makes the static_cast of the two callers valid: when this function returns
  // false, b is a Mat_pleine of the same kind.
  if (!diag && (b.Type_matrice() != a.Type_matrice() || dynamic_cast<const Mat_pleine*>(&b) == nullptr))
  {
    std::cout << (plus ? " erreur les matrices sont de types differents " : " erreur les matrices sont de types différents ")
              << Nom_matrice(a.Type_matrice()) << "  " << Nom_matrice(b.Type_matrice()) << "\n"
              << methode << std::endl;
    Sortie(1);
  }
  if (a.Nb_ligne() != b.Nb_ligne())
  {
    std::cout << (plus ? " les matrices ont un nombre de ligne different "
                       : " les matrices ont un nombre de ligne différent ")
              << a.Nb_ligne() << "  " << b.Nb_ligne() << "\n"
              << methode << std::endl;
    Sortie(1);
  }
  // A DIAGONALE b is checked on its rows only, since the callers read nothing but its entries (i,
  // i).
  if (!diag && a.Nb_colonne() != b.Nb_colonne())
  {
    std::cout << a.Nb_colonne() << "  " << b.Nb_colonne() << "\n" << methode << std::endl;
    Sortie(1);
  }
  return diag;
}
}  // namespace

void Mat_pleine::operator+=(const Mat_abstraite& b)
{
  // For a diagonal b only the n diagonal terms are touched. Otherwise the cast selects the
  // overload taking a Mat_pleine, which adds block to block; without it the call would come back
  // to this same function.
  if (Verif_somme(*this, b, true))
  {
    for (int i = 1; i <= Nb_ligne(); ++i) (*this)(i, i) += b(i, i);
  }
  else
    *this += static_cast<const Mat_pleine&>(b);
}

void Mat_pleine::operator-=(const Mat_abstraite& b)
{
  if (Verif_somme(*this, b, false))
  {
    for (int i = 1; i <= Nb_ligne(); ++i) (*this)(i, i) -= b(i, i);
  }
  else
    *this -= static_cast<const Mat_pleine&>(b);
}

// Scaling the block scales the rows as well, since the views share its storage.
void Mat_pleine::operator*=(const double a) { val_de_base *= a; }

// Stricter than the overload taking a Mat_pleine, which it ends by calling: different kinds or
// dimensions stop the run here, while that overload returns false for different dimensions.
bool Mat_pleine::operator==(const Mat_abstraite& b) const
{
  const Mat_pleine* bb = dynamic_cast<const Mat_pleine*>(&b);
  if (b.Type_matrice() != type_matrice || bb == nullptr)
  {
    std::cout << " erreur les matrices sont de types différents " << Nom_matrice(type_matrice) << "  "
              << Nom_matrice(b.Type_matrice()) << "\n";
    Sortie(1);
  }
  if (Nb_ligne() != b.Nb_ligne())
  {
    std::cout << " les matrices ont un nombre de ligne différent " << Nb_ligne() << "  " << b.Nb_ligne() << "\n";
    Sortie(1);
  }
  if (Nb_colonne() != b.Nb_colonne())
  {
    std::cout << Nb_colonne() << "  " << b.Nb_colonne() << "\n";
    Sortie(1);
  }
  return *this == *bb;
}

// Returns 1 or 0. A non-square matrix gives 0 at once, an empty or 1 x 1 one gives 1. Each pair
// below the diagonal is tested once, so 3 x 3 needs 3 tests, and diffpetit decides what counts as
// a difference.
int Mat_pleine::Symetrie() const
{
  const int n = Nb_ligne();
  if (n != Nb_colonne()) return 0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j < i; ++j)
      if (diffpetit((*this)(i, j), (*this)(j, i))) return 0;
  return 1;
}

// The row goes through Copie because tab_val(i) itself is a view on the block.
Vecteur Mat_pleine::Ligne(int i) const { return Copie(*tab_val(i)); }

Vecteur Mat_pleine::Colonne(int j) const
{
  const int n = Nb_ligne();
  Vecteur c(n);
  for (int i = 1; i <= n; ++i) c(i) = (*this)(i, j);
  return c;
}

void Mat_pleine::RemplaceLigneSpe(int i, const Vecteur& v)
{
  Vecteur& ligne = *tab_val(i);
  if (v.Taille() != ligne.Taille())
  {
    std::cout << " \nla taille de la ligne i= " << i << " a remplacer n est pas bonne "
              << " taille = " << v.Taille() << " tailleLigneMatrice = " << ligne.Taille()
              << " void Mat_pleine::RemplaceLigne(int i,Vecteur & v)" << std::endl;
    Sortie(1);
  }
  // The sizes are equal at this point, so the values are written through the view into the block.
  ligne = v;
}

void Mat_pleine::MetValLigne(int i, double a) { tab_val(i)->Inita(a); }

void Mat_pleine::RemplaceColonneSpe(int j, const Vecteur& v)
{
  const int n = Nb_ligne();
  if (v.Taille() != n)
  {
    std::cout << " \nla taille de la colonne j= " << j << " a remplacer n est pas bonne "
              << " taille = " << v.Taille() << " tailleColMatrice = " << n
              << " void Mat_pleine::RemplaceColonne(int j,Vecteur & v) " << std::endl;
    Sortie(1);
  }
  // A column has no view of its own: its values lie Nb_colonne() apart in the block and are
  // written one by one.
  for (int i = 1; i <= n; ++i) (*this)(i, j) = v(i);
}

void Mat_pleine::MetValColonne(int j, double a)
{
  for (int i = 1; i <= Nb_ligne(); ++i) (*this)(i, j) = a;
}

// ---------------------------------------------------------------- products

namespace {
void Erreur_prod_mat_vec(const char* methode)
{
  std::cout << "erreur de taille, la première ligne de la matrice n'a pas la même dimension"
            << " que le vecteur à multiplier " << methode << std::endl;
  Sortie(1);
}
void Erreur_prod_vec_mat(const char* methode)
{
  std::cout << "erreur de taille, la première colonne de la matrice n'a pas la même dimension"
            << " que le vecteur à multiplier " << methode << std::endl;
  Sortie(1);
}
// r(i) = sum_j a(i,j) v(j) on the raw row-major block (r distinct from v).
inline void ProdMV(const double* a, int n, int m, const double* v, double* r)
{
  // With rows (1, 2) and (3, 4) and v = (5, 6), r becomes (17, 39). r must not share storage with
  // v, because r[0] is written before the second row reads v[0].
  for (int i = 0; i < n; ++i)
  {
    double s = 0.;
    const double* ligne = a + i * m;
    for (int j = 0; j < m; ++j) s += ligne[j] * v[j];
    r[i] = s;
  }
}
// r(j) = sum_i v(i) a(i,j) (r distinct from v).
inline void ProdVM(const double* a, int n, int m, const double* v, double* r)
{
  // r is cleared first because the loop below adds to it row by row, which reads the block in
  // storage order. With rows (1, 2) and (3, 4) and v = (5, 6), r goes from (5, 10) to (23, 34).
  for (int j = 0; j < m; ++j) r[j] = 0.;
  for (int i = 0; i < n; ++i)
  {
    const double vi = v[i];
    const double* ligne = a + i * m;
    for (int j = 0; j < m; ++j) r[j] += vi * ligne[j];
  }
}
}  // namespace

Vecteur Mat_pleine::Prod_mat_vec(const Vecteur& vec) const
{
  if (vec.Taille() != Nb_colonne()) Erreur_prod_mat_vec("\n Mat_pleine::Prod_mat_vec (const  Vecteur& vec)");
  Vecteur r(Nb_ligne());
  ProdMV(val_de_base.Pointeur_vect(), Nb_ligne(), Nb_colonne(), vec.Pointeur_vect(), r.Pointeur_vect());
  return r;
}

Vecteur& Mat_pleine::Prod_mat_vec(const Vecteur& vec, Vecteur& result) const
{
  if (vec.Taille() != Nb_colonne())
    Erreur_prod_mat_vec("\n Mat_pleine::Prod_mat_vec (const  Vecteur& vec,Vecteur& result)");
  // Detects one object passed twice and also two Vecteur objects starting on the same storage.
  // Empty vectors are left out, as two of them may both hold a null pointer without sharing
  // anything.
  if (&vec == &result || (vec.Pointeur_vect() == result.Pointeur_vect() && vec.Taille() > 0))
  {
    result = Prod_mat_vec(vec);  // same storage: through a temporary
    return result;
  }
  // Resizing has to wait until the alias test is done, since it could destroy the values of vec if
  // both used one storage.
  result.Change_taille(Nb_ligne());
  ProdMV(val_de_base.Pointeur_vect(), Nb_ligne(), Nb_colonne(), vec.Pointeur_vect(), result.Pointeur_vect());
  return result;
}

Vecteur Mat_pleine::Prod_vec_mat(const Vecteur& vec) const
{
  if (vec.Taille() != Nb_ligne()) Erreur_prod_vec_mat("\n Mat_pleine::Prod_vec_mat (const  Vecteur& vec)");
  Vecteur r(Nb_colonne());
  ProdVM(val_de_base.Pointeur_vect(), Nb_ligne(), Nb_colonne(), vec.Pointeur_vect(), r.Pointeur_vect());
  return r;
}

Vecteur& Mat_pleine::Prod_vec_mat(const Vecteur& vec, Vecteur& res) const
{
  if (vec.Taille() != Nb_ligne())
    Erreur_prod_vec_mat("\n Mat_pleine::Prod_vec_mat (const  Vecteur& vec,Vecteur& res)");
  // Same alias test as in Prod_mat_vec; here it matters even more, because ProdVM clears its
  // result before reading the vector.
  if (&vec == &res || (vec.Pointeur_vect() == res.Pointeur_vect() && vec.Taille() > 0))
  {
    res = Prod_vec_mat(vec);
    return res;
  }
  res.Change_taille(Nb_colonne());
  ProdVM(val_de_base.Pointeur_vect(), Nb_ligne(), Nb_colonne(), vec.Pointeur_vect(), res.Pointeur_vect());
  return res;
}

double Mat_pleine::Prod_Ligne_vec(int iligne, const Vecteur& vec) const
{
  const Vecteur& ligne = *tab_val(iligne);
  if (vec.Taille() != ligne.Taille())
  {
    std::cout << " \n erreur la taille de la ligne i= " << iligne << " n est pas correcte "
              << " tailleligneMatrice = " << ligne.Taille() << " taillevecteur = " << vec.Taille()
              << " double Mat_pleine::Prod_Ligne_vec ( int iligne,Vecteur& vec) " << std::endl;
    Sortie(1);
  }
  // Scalar product of one row with vec, read through the row's view; a row without columns gives
  // 0.
  double s = 0.;
  const double* l = ligne.Pointeur_vect();
  const double* v = vec.Pointeur_vect();
  for (int j = 0; j < ligne.Taille(); ++j) s += l[j] * v[j];
  return s;
}

double Mat_pleine::Prod_vec_col(int jcol, const Vecteur& vec) const
{
  const int n = Nb_ligne();
  if (vec.Taille() != n)
  {
    std::cout << " \n erreur la taille de la colonne j= " << jcol << " n est pas correcte "
              << " tailleColMatrice = " << n << " taillevecteur = " << vec.Taille()
              << " double Mat_pleine::Prod_vec_col( int jcol,Vecteur& vec) " << std::endl;
    Sortie(1);
  }
  double s = 0.;
  // Walks down the column through the element access, one value per row, without extracting it
  // into a vector.
  for (int i = 1; i <= n; ++i) s += vec(i) * (*this)(i, jcol);
  return s;
}

// Computes vec1^T A vec2 without a temporary vector: each row is multiplied by vec2, then weighted
// by vec1. With rows (1, 2) and (3, 4), vec1 = (1, 1) and vec2 = (5, 6), the row sums 17 and 39
// give 56.
double Mat_pleine::vectT_mat_vec(const Vecteur& vec1, const Vecteur& vec2) const
{
  const int n = Nb_ligne(), m = Nb_colonne();
  if (vec1.Taille() != n)
  {
    std::cout << "erreur de taille, la dimension de (vec1)^T= " << vec1.Taille() << " n'a pas la même dimension"
              << " que le le nombre de ligne de la matrice= " << n
              << "\n Mat_pleine::vectT_mat_vec(const Vecteur& vec1, const Vecteur& vec2)" << std::endl;
    Sortie(1);
  }
  if (vec2.Taille() != m)
  {
    std::cout << "erreur de taille, la dimension de (vec2)= " << vec2.Taille() << " n'a pas la même dimension"
              << " que le le nombre de colonne de la matrice= " << m
              << "\n Mat_pleine::vectT_mat_vec(const Vecteur& vec1, const Vecteur& vec2)" << std::endl;
    Sortie(1);
  }
  const double* a = val_de_base.Pointeur_vect();
  const double* v1 = vec1.Pointeur_vect();
  const double* v2 = vec2.Pointeur_vect();
  double s = 0.;
  for (int i = 0; i < n; ++i)
  {
    double t = 0.;
    for (int j = 0; j < m; ++j) t += a[i * m + j] * v2[j];
    s += v1[i] * t;
  }
  return s;
}

// ---------------------------------------------------------------- dense arithmetic

namespace {
// Declared noreturn, so the operators below go on to the arithmetic only with equal dimensions.
[[noreturn]] void Erreur_dimensions(const char* methode)
{
  std::cout << "Erreur : dimensions des matrices non egales\n" << methode;
  Sortie(1);
}
}  // namespace

Mat_pleine Mat_pleine::operator+(const Mat_pleine& b) const
{
  // Both dimensions are compared because the block operations see only a count of values: 2 x 3
  // and 3 x 2 both hold 6 and would be added without any notice.
  if (Nb_ligne() != b.Nb_ligne() || Nb_colonne() != b.Nb_colonne())
    Erreur_dimensions("MAT_PLEINE::OPERATOR+ (const Mat_pleine& )\n");
  // The result takes its kind and solver from the dimensions through the constructor, not from the
  // settings of either operand.
  Mat_pleine r(Nb_ligne(), Nb_colonne(), 0.);
  r.val_de_base = val_de_base;
  r.val_de_base += b.val_de_base;
  return r;
}

Mat_pleine Mat_pleine::operator-(const Mat_pleine& b) const
{
  if (Nb_ligne() != b.Nb_ligne() || Nb_colonne() != b.Nb_colonne())
    Erreur_dimensions("MAT_PLEINE::OPERATOR- (const Mat_pleine& )\n");
  Mat_pleine r(Nb_ligne(), Nb_colonne(), 0.);
  r.val_de_base = val_de_base;
  r.val_de_base -= b.val_de_base;
  return r;
}

Mat_pleine Mat_pleine::operator-() const
{
  Mat_pleine r(Nb_ligne(), Nb_colonne(), 0.);
  // Subtracts from a zero matrix, so an entry 0 gives +0 and not the -0 that a change of sign
  // would produce.
  r.val_de_base -= val_de_base;
  return r;
}

void Mat_pleine::operator+=(const Mat_pleine& b)
{
  if (Nb_ligne() != b.Nb_ligne() || Nb_colonne() != b.Nb_colonne())
    Erreur_dimensions("MAT_PLEINE::OPERATOR+= (const Mat_pleine& )\n");
  // The block keeps its size and place, so the row views need no update.
  val_de_base += b.val_de_base;
}

void Mat_pleine::operator-=(const Mat_pleine& b)
{
  if (Nb_ligne() != b.Nb_ligne() || Nb_colonne() != b.Nb_colonne())
    Erreur_dimensions("MAT_PLEINE::OPERATOR-= (const Mat_pleine& )\n");
  val_de_base -= b.val_de_base;
}

// An n x p matrix times a p x m one: 2 x 3 by 3 x 4 gives 2 x 4. The columns of this matrix must
// equal the rows of b; when that common size is 0, each entry of the result is an empty sum, 0.
Mat_pleine Mat_pleine::operator*(const Mat_pleine& b) const
{
  if (Nb_colonne() != b.Nb_ligne())
  {
    std::cout << "Erreur : dimensions des matrices non valables\n"
              << "MAT_PLEINE::OPERATOR* (const Mat_pleine& )\n";
    Sortie(1);
  }
  const int n = Nb_ligne(), p = Nb_colonne(), m = b.Nb_colonne();
  Mat_pleine r(n, m, 0.);
  const double* a = val_de_base.Pointeur_vect();
  const double* bb = b.val_de_base.Pointeur_vect();
  double* c = r.val_de_base.Pointeur_vect();
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < m; ++j)
    {
      double s = 0.;
      // Each block has its own row length: p for this matrix, m for b. So k advances by one value
      // along a row of the first, and by a whole row of b in the second.
      for (int k = 0; k < p; ++k) s += a[i * p + k] * bb[k * m + j];
      c[i * m + j] = s;
    }
  return r;
}

Mat_pleine Mat_pleine::operator*(double a) const
{
  // Starts from a copy, so the result keeps the kind and solver settings of this matrix, unlike
  // the sum and the difference.
  Mat_pleine r(*this);
  r.val_de_base *= a;
  return r;
}

bool Mat_pleine::operator==(const Mat_pleine& b) const
{
  // The shape is tested before the values, as two blocks of equal length can belong to different
  // shapes.
  if (Nb_ligne() != b.Nb_ligne() || Nb_colonne() != b.Nb_colonne()) return false;
  return val_de_base == b.val_de_base;
}

Mat_pleine Mat_pleine::Transpose() const
{
  const int n = Nb_ligne(), m = Nb_colonne();
  // An empty matrix stops the run here instead of giving an empty transpose.
  if (n == 0 || m == 0)
  {
    std::cout << "Erreur : dimensions de la matrice non valables\n"
              << "MAT_PLEINE::TRANSPOSE ( )\n";
    Sortie(1);
  }
  // The dimensions are exchanged: from a 2 x 3 matrix, entry (1, 3) goes to (3, 1) of a 3 x 2
  // result.
  Mat_pleine r(m, n, 0.);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= m; ++j) r(j, i) = (*this)(i, j);
  return r;
}

// Copies shape and values; the kind and the solver settings of this matrix stay as they were.
Mat_pleine& Mat_pleine::operator=(const Mat_pleine& b)
{
  if (this == &b) return *this;
  const int n = b.Nb_ligne(), m = b.Nb_colonne();
  // Only a different number of values resizes the block. From 3 x 2 to 2 x 3 it stays in place,
  // and the next line alone changes the shape.
  if (val_de_base.Taille() != b.val_de_base.Taille()) val_de_base.Change_taille(b.val_de_base.Taille());
  Change_tailles_tab_val(n, m);  // keeps every view still right
  // Both blocks have the same size by now, so this copies values into the storage the views were
  // just set on. Done before the resize, it could leave views on an abandoned block.
  val_de_base = b.val_de_base;
  return *this;
}

// ---------------------------------------------------------------- inspection

void Mat_pleine::AfficheNonSymetries() const
{
  std::cout << "\n affichage des termes non symetriques de la matrice: ";
  const int n = Nb_ligne();
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j < i && j <= Nb_colonne(); ++j)
      if (diffpetit((*this)(i, j), (*this)(j, i)))
        std::cout << " (" << i << "," << j << ") et  (" << j << "," << i << ") = " << (*this)(i, j) << " "
                  << (*this)(j, i) << ", ";
}

void Mat_pleine::Symetrisation()
{
  // The row count bounds both indices, so the matrix must be square.
  const int n = Nb_ligne();
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j)
    {
      // The mean is taken before either entry is written, as both are needed: 2 and 4 both become
      // 3.
      const double moy = ((*this)(i, j) + (*this)(j, i)) * 0.5;
      (*this)(i, j) = moy;
      (*this)(j, i) = moy;
    }
}

// Returns the largest absolute value and sets i and j to its 1-based place. If no entry exceeds 0,
// as in an empty or zero matrix, the result is 0 with i = j = 0, which is not a valid place and
// must be tested before use.
double Mat_pleine::MaxiValAbs(int& i, int& j) const
{
  double maxi = 0.;
  i = 0;
  j = 0;
  const int n = Nb_ligne(), m = Nb_colonne();
  for (int k = 1; k <= n; ++k)
    for (int l = 1; l <= m; ++l)
    {
      const double a = std::fabs((*this)(k, l));
      // The strict test keeps the first of equal values in row order, and a NaN never passes it.
      if (a > maxi)
      {
        maxi = a;
        i = k;
        j = l;
      }
    }
  return maxi;
}

// Largest row sum given by SommeAbs, with its row in i. For rows (1, -5) and (3, 3) both sums are
// 6 and the first row is kept, so i = 1. As in MaxiValAbs, i stays 0 when no sum exceeds 0.
double Mat_pleine::Maxi_ligne_ValAbs(int& i) const
{
  double maxi = 0.;
  i = 0;
  for (int k = 1; k <= Nb_ligne(); ++k)
  {
    const double s = tab_val(k)->SommeAbs();
    if (s > maxi)
    {
      maxi = s;
      i = k;
    }
  }
  return maxi;
}

void Mat_pleine::Affiche() const
{
  const int n = Nb_ligne(), m = Nb_colonne();
  std::cout << "\tNombre de lignes : " << n << "\tNombre de colonnes : " << m << "\n";
  std::cout << "                ";
  for (int j = 1; j <= m; ++j) std::cout << "col  " << std::setw(4) << j << "     ";
  std::cout << "\n";
  for (int i = 1; i <= n; ++i)
  {
    std::cout << "lig " << std::setw(4) << i << " * ";
    // The width holds for one output only and is set again for each value, whereas the precision
    // of 7 remains on std::cout after the call.
    for (int j = 1; j <= m; ++j) std::cout << std::setw(14) << std::setprecision(7) << (*this)(i, j);
    std::cout << "\n";
  }
  std::cout << std::endl;
}

// ---------------------------------------------------------------- base vectors

namespace {
// Column j as a point type P, which must be constructible from a number of components and accept
// 1-based access. The dimension of the point is the number of rows.
template <class P>
P Colonne_point(const Mat_pleine& a, int j)
{
  const int n = a.Nb_ligne();
  P c(n);
  for (int i = 1; i <= n; ++i) c(i) = a(i, j);
  return c;
}
// One point per column: a 3 x 2 matrix gives 2 base vectors of 3 components.
template <class P>
Tableau<P> Base_points(const Mat_pleine& a)
{
  const int m = a.Nb_colonne();
  Tableau<P> t(m);
  for (int j = 1; j <= m; ++j) t(j) = Colonne_point<P>(a, j);
  return t;
}
}  // namespace

// The three variants read the same columns and differ only in the type returned; no change of
// components is made between them.
Tableau<Coordonnee> Mat_pleine::Coordonnee_Base_associee() const { return Base_points<Coordonnee>(*this); }
Tableau<CoordonneeH> Mat_pleine::CoordonneeH_Base_associee() const { return Base_points<CoordonneeH>(*this); }
Tableau<CoordonneeB> Mat_pleine::CoordonneeB_Base_associee() const { return Base_points<CoordonneeB>(*this); }
Coordonnee Mat_pleine::Coordonnee_Base_associee(int j) const { return Colonne_point<Coordonnee>(*this, j); }
CoordonneeH Mat_pleine::CoordonneeH_Base_associee(int j) const { return Colonne_point<CoordonneeH>(*this, j); }
CoordonneeB Mat_pleine::CoordonneeB_Base_associee(int j) const { return Colonne_point<CoordonneeB>(*this, j); }

// ---------------------------------------------------------------- text form

std::ostream& operator<<(std::ostream& s, const Mat_pleine& m)
{
  // The header written here, such as "Mat_pleine 2 X 3 ", has to keep the order of words that
  // operator>> reads back.
  s << "Mat_pleine " << m.Nb_ligne() << " X " << m.Nb_colonne() << " ";
  s << m.val_de_base;
  return s;
}

std::istream& operator>>(std::istream& s, Mat_pleine& m)
{
  std::string mot;
  s >> mot;
  if (mot != "Mat_pleine")
  {
    std::cout << "\n*** erreur en lecture d'une matrice, on attendait Mat_pleine "
              << " et on a lue: " << mot;
    Sortie(1);
  }
  int n = 0, c = 0;
  std::string x;
  // The word between the two dimensions is read into x only to step over it; its text is not
  // compared.
  s >> n >> x >> c;
  // a damaged record must not size the matrix
  if (!s || n < 0 || c < 0)
  {
    std::cout << "\n*** erreur en lecture d'une matrice, dimensions illisibles ou negatives "
              << "\n operator >> (istream & , Mat_pleine &)";
    Sortie(1);
  }
  // Gives the matrix its shape, block and views before the values are read, replacing whatever it
  // held.
  m.Initialise(n, c, 0.);
  s >> m.val_de_base;
  // The values arrive with their own count, which has to agree with the dimensions of the header:
  // 2 X 3 needs 6 values.
  if (m.val_de_base.Taille() != n * c)
  {
    // the reader reallocated the block: give the views a block of the right shape again
    m.val_de_base.Change_taille(n * c);
    // The views still refer to the block as it was before the read, so they are set again before
    // the run is stopped.
    m.Change_tailles_tab_val(n, c);
    std::cout << "\n*** erreur en lecture d'une matrice, le nombre de valeurs " << m.val_de_base.Taille()
              << " n'est pas " << n << " X " << c << "\n operator >> (istream & , Mat_pleine &)";
    Sortie(1);
  }
  return s;
}
