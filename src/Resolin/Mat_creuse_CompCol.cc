/*
 * Holds a sparse matrix by compressed columns and serves access by row and column, sums, products,
 * linear solves, printing and text reading. Storage is 0-based while callers count rows and
 * columns from 1. Values set outside the stored pattern wait in an ordered map, and an operation
 * that needs the whole structure first merges them, even on a const matrix, which moves the stored
 * positions. A version counter of the pattern tells the cached row index when to rebuild. Solves
 * go either to a direct solver whose factorisation is kept between calls, or to an iterative
 * method during which the product may run on the lower triangle alone.
 */
#include "Resolin/Mat_creuse_CompCol.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "Resolin/Copie_vecteurs.h"
#include "Resolin/MatDiag.h"
#include "Resolin/Solveur_creux_direct.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"

namespace {

using resolin::Copie;

void Entete(int M, int N)
{
  std::cout << "\n affichage d une matrice creuse générale "
            << " de dimension= " << M << " * " << N << '\n';
}

}  // namespace

// ---------------------------------------------------------------- construction

Mat_creuse_CompCol::Mat_creuse_CompCol() : Mat_abstraite(CREUSE_COMPRESSEE_COLONNE, BI_CONJUG_STAB, DIAGONAL) {}

Mat_creuse_CompCol::Mat_creuse_CompCol(int M, int N)
    : Mat_abstraite(CREUSE_COMPRESSEE_COLONNE, BI_CONJUG_STAB, DIAGONAL)
{
  if (M < 0 || N < 0)
  {
    std::cout << "erreur de dimensionnement d une matrice creuse"
              << " M =  " << M << " N = " << N << '\n'
              << "Mat_creuse_CompCol::Mat_creuse_CompCol (int M, int N )" << std::endl;
    Sortie(1);
  }
  newsize(M, N, 0);
}

Mat_creuse_CompCol::Mat_creuse_CompCol(int M, int N, const Tableau<Tableau<int> >& connectivites)
    : Mat_abstraite(CREUSE_COMPRESSEE_COLONNE, BI_CONJUG_STAB, DIAGONAL)
{
  Change_taille(M, N, connectivites);
}

// The comma expression merges the pending entries of m before the base class copies its arrays, so
// the copy needs no pending entries of its own. The row index starts empty and is built at the
// first row access, and the factorisation of m is not taken over.
Mat_creuse_CompCol::Mat_creuse_CompCol(const Mat_creuse_CompCol& m)
    : Mat_abstraite(m),
      CompCol_Mat_double((m.Integre_hors_motif(), static_cast<const CompCol_Mat_double&>(m))),
      index_(),
      extensible_(m.extensible_)
{
}

// The solver object is handed to Garde by move instead of being destroyed here; Libere, in
// contrast, drops it with reset.
Mat_creuse_CompCol::~Mat_creuse_CompCol() { Solveur_creux_direct::Garde(std::move(direct_)); }

// Builds the pattern in which two numbers are coupled as soon as one list names both. With M = N =
// 3 and the lists {1,3} and {2,3}, column 1 gets rows 1 3, column 2 gets rows 2 3 and column 3
// gets rows 1 2 3. The column starts are then 0 2 4 7, and the rows are stored less one. Both the
// list count and the list contents can be empty.
void Mat_creuse_CompCol::Change_taille(int M, int N, const Tableau<Tableau<int> >& connectivites)
{
  // every number is checked before anything is stored
  bool correct = (M >= 0 && N >= 0);
  for (int t = 1; correct && t <= connectivites.Taille(); ++t)
  {
    const Tableau<int>& l = connectivites(t);
    // A number of a list serves as a row and as a column, so it must fit both M and N, even when
    // the matrix is not square.
    for (int k = 1; k <= l.Taille(); ++k)
      if (l(k) < 1 || l(k) > N || l(k) > M)
      {
        std::cout << "\n erreur de construction d une matrice creuse " << M << " * " << N << " : le numero " << l(k)
                  << " de la liste " << t << " est hors bornes";
        correct = false;
        break;
      }
  }
  if (!correct)
  {
    if (M < 0 || N < 0) std::cout << "erreur de dimensionnement d une matrice creuse M =  " << M << " N = " << N;
    std::cout << "\n void Mat_creuse_CompCol::Change_taille(int M, int N, const Tableau<Tableau<int> >& ..."
              << std::endl;
    Sortie(1);
  }
  // the lists naming each number (compressed by number), then each column as the union
  // of the rows of its lists, each row once (marked by column), sorted
  const int nb_listes = connectivites.Taille();
  std::vector<int> debut_listes(static_cast<size_t>(N) + 1, 0);
  for (int t = 1; t <= nb_listes; ++t)
  {
    // First pass of a counting sort: the count of number c goes to place c, so that the running
    // sum below turns place c - 1 into the start of its lists and place c into their end. For the
    // lists {1,3} and {2,3} the counts 0 1 1 2 become 0 1 2 4.
    const Tableau<int>& l = connectivites(t);
    for (int a = 1; a <= l.Taille(); ++a) ++debut_listes[l(a)];
  }
  for (int c = 0; c < N; ++c) debut_listes[c + 1] += debut_listes[c];
  std::vector<int> listes(debut_listes[N]);
  {
    std::vector<int> suivant(debut_listes.begin(), debut_listes.end() - 1);
    for (int t = 1; t <= nb_listes; ++t)
    {
      // Second pass, in the same order as the count: suivant holds the next free place of each
      // number. The example gives listes = 1 2 1 2. A number repeated inside one list enters that
      // list twice here, which the marks below absorb.
      const Tableau<int>& l = connectivites(t);
      for (int a = 1; a <= l.Taille(); ++a) listes[suivant[l(a) - 1]++] = t;
    }
  }
  // Comparing the mark with the current column avoids clearing the array between columns. Columns
  // count from 1 here, so the initial 0 never looks like a row already taken.
  std::vector<int> marque(static_cast<size_t>(M) + 1, 0);  // last column that took the row
  std::vector<int> debut(static_cast<size_t>(N) + 1, 0), lignes;  // sorted 1-based rows by column
  for (int c = 1; c <= N; ++c)
  {
    const size_t premier = lignes.size();
    for (int e = debut_listes[c - 1]; e < debut_listes[c]; ++e)
    {
      const Tableau<int>& l = connectivites(listes[e]);
      for (int b = 1; b <= l.Taille(); ++b)
      {
        const int r = l(b);
        if (marque[r] != c)
        {
          marque[r] = c;
          lignes.push_back(r);
        }
      }
    }
    // A column that no list names still receives one entry, on the diagonal or, past the last row,
    // in row M: with M = 2, column 3 gets row 2. With M > 0 no column is left empty, and a square
    // matrix has its full diagonal stored.
    if (lignes.size() == premier && M > 0) lignes.push_back(std::min(c, M));
    std::sort(lignes.begin() + static_cast<std::ptrdiff_t>(premier), lignes.end());
    debut[c] = static_cast<int>(lignes.size());
  }
  // The pending entries are keyed by positions of the former pattern and would be merged into the
  // new one if they stayed.
  hors_motif_.clear();
  newsize(M, N, static_cast<int>(lignes.size()));
  for (int c = 0; c <= N; ++c) colptr_(c) = debut[c];
  for (size_t k = 0; k < lignes.size(); ++k) rowind_(static_cast<int>(k)) = lignes[k] - 1;
  // Index_lignes compares its own version with this counter, so a row index built for the earlier
  // contents is not reused for the arrays just written.
  ++version_motif_;  // filled in place
}

// Takes the column starts ready made, as N + 1 offsets counted from 0 in an array indexed from 1.
// Row numbers and values are not filled here, so the caller has to provide them before the matrix
// is used.
void Mat_creuse_CompCol::Change_taille(int M, int N, const Tableau<int>& pointeur_colonne, int nnz)
{
  if (M < 0 || N < 0)
  {
    std::cout << "erreur de dimensionnement d une matrice creuse compressée colonne"
              << " nb ligne  " << M << " nb col =  " << N << '\n'
              << "void Mat_creuse_CompCol::Change_taille(int M, int N )" << std::endl;
    Sortie(1);
  }
  if (pointeur_colonne.Taille() != N + 1)
  {
    std::cout << "\n erreur de dimensionnement d une matrice creuse compressée colonne"
              << " la taille du vecteur pointeur colonne=   " << pointeur_colonne.Taille() << " devrait être de  "
              << N + 1 << '\n'
              << "\n void Mat_creuse_CompCol::Change_taille(int M, int N,"
              << " Tableau<int> pointeur_colonne, )" << std::endl;
    Sortie(1);
  }
  hors_motif_.clear();
  newsize(M, N, nnz);
  for (int k = 0; k <= N; ++k) col_ptr(k) = pointeur_colonne(k + 1);
}

void Mat_creuse_CompCol::Libere()
{
  hors_motif_.clear();
  direct_.reset();
  newsize(0, 0, 0);
}

// Merging first makes the pending entries take the value a as well. The pattern is kept, and
// positions outside it are not created.
void Mat_creuse_CompCol::Initialise(double a)
{
  Integre_hors_motif();
  for (int k = 0; k < nz_; ++k) val(k) = a;
}

// ---------------------------------------------------------------- rows and columns

Vecteur& Mat_creuse_CompCol::Ligne_set(int)
{
  std::cout << " fonction non implementee : "
            << " Vecteur& Mat_creuse_CompCol::operator() (int i) " << std::endl;
  Sortie(1);
}

// Returns the access by row, rebuilt when the pattern version has moved. A symmetric pattern needs
// no row arrays, since row r has the same numbers as column r; any other pattern gets a full list
// of its entries by row. The index depends on positions alone, so changes of values leave it
// valid.
const Mat_creuse_CompCol::IndexLignes& Mat_creuse_CompCol::Index_lignes() const
{
  if (index_.pret && index_.version == version_motif_) return index_;
  const int M = dim_[0], N = dim_[1];
  std::vector<int>& debut = index_.debut;
  std::vector<int>& place = index_.place;
  // a symmetric pattern: scanning the columns in order, each entry (r, c) is the next one
  // of column r, whose rows increase, and every entry of each column is met so
  index_.symetrique = (M == N);
  if (index_.symetrique)
  {
    std::vector<int> suivant(static_cast<size_t>(N));
    for (int c = 0; c < N; ++c) suivant[c] = colptr_(c);
    for (int c = 0; c < N && index_.symetrique; ++c)
      for (int k = colptr_(c); k < colptr_(c + 1); ++k)
      {
        const int r = rowind_(k);
        // Entry (r, c) must meet its mirror (c, r) at the cursor of column r. Take two columns
        // with the 0-based rows {0,1} and {1}: entry (1, 0) looks at the first entry of column 1,
        // finds row 1 instead of 0, and the pattern is declared not symmetric. The test that the
        // cursor is inside its column comes before the read through it.
        if (r < 0 || r >= M || (k > colptr_(c) && rowind_(k - 1) >= r) || suivant[r] >= colptr_(r + 1) ||
            rowind_(suivant[r]) != c)
        {
          index_.symetrique = false;
          break;
        }
        ++suivant[r];
      }
    for (int r = 0; r < N && index_.symetrique; ++r)
      if (suivant[r] != colptr_(r + 1)) index_.symetrique = false;
    if (index_.symetrique)
    {
      // Swapping with an empty vector gives the memory back, which clear() would not do.
      std::vector<int>().swap(debut);
      std::vector<int>().swap(place);
      std::vector<int>().swap(index_.colonne);
    }
  }
  if (!index_.symetrique)
  {
    // counting sort of the entries by row, columns scanned in order: each row lists its
    // entries as a scan of the columns meets them
    debut.assign(static_cast<size_t>(M) + 1, 0);
    for (int c = 0; c < N; ++c)
      for (int k = colptr_(c); k < colptr_(c + 1); ++k)
      {
        // For columns with the rows {0,1} and {1}, the counts give debut = 0 1 3, and the filling
        // pass gives place = 0 1 2 and colonne = 0 0 1. Row 1 thus lists entries 1 and 2, in
        // columns 0 and 1.
        const int r = rowind_(k);
        if (r >= 0 && r < M) ++debut[r + 1];
      }
    for (int r = 0; r < M; ++r) debut[r + 1] += debut[r];
    place.assign(debut[M], 0);
    index_.colonne.assign(debut[M], 0);
    std::vector<int> suivant(debut.begin(), debut.end() - 1);
    for (int c = 0; c < N; ++c)
      for (int k = colptr_(c); k < colptr_(c + 1); ++k)
      {
        const int r = rowind_(k);
        // The counting pass leaves out the same entries, so the room reserved for each row matches
        // what is written into it.
        if (r < 0 || r >= M) continue;
        const int e = suivant[r]++;
        place[e] = k;
        index_.colonne[e] = c;
      }
  }
  index_.version = version_motif_;
  index_.pret = true;
  return index_;
}

// Gives the half-open range debut..fin to run through index_.place for row i; a row number outside
// the matrix gives an empty range. With a symmetric pattern, place is rewritten for the row asked,
// so a caller must finish with one row before asking for another. The pending entries are not
// covered: callers merge them first or add them separately.
void Mat_creuse_CompCol::Bornes_ligne(int i, int& debut, int& fin) const
{
  debut = fin = 0;
  if (i < 1 || i > dim_[0]) return;
  const IndexLignes& x = Index_lignes();
  if (!x.symetrique)
  {
    debut = x.debut[i - 1];
    fin = x.debut[i];
    return;
  }
  // row i - 1 is column i - 1: each entry's place in its column, found among its rows
  const int r = i - 1, premier = colptr_(r), n = colptr_(r + 1) - premier;
  index_.premier = premier;
  index_.place.resize(static_cast<size_t>(n));
  if (n == 0) return;
  const int* lignes = &rowind_(0);
  for (int e = 0; e < n; ++e)
  {
    // By symmetry, the row numbers of column r are the column numbers of row r, and r is sure to
    // be found in each of those sorted columns. For a tridiagonal matrix of order 3, with starts 0
    // 2 5 7 and rows 0 1, 0 1 2, 1 2, row r = 1 has its values at places 1, 3 and 5.
    const int c = rowind_(premier + e);
    index_.place[e] = static_cast<int>(std::lower_bound(lignes + colptr_(c), lignes + colptr_(c + 1), r) - lignes);
  }
  fin = n;
}

// Reads the row at full length without merging, so the pattern does not change. The pending map is
// ordered by column first, hence the scan of all its entries to find those of one row.
Vecteur Mat_creuse_CompCol::Ligne(int i) const
{
  Vecteur r(dim_[1]);
  int debut, fin;
  Bornes_ligne(i, debut, fin);
  for (int e = debut; e < fin; ++e) r(Colonne_index(e) + 1) = val_(index_.place[e]);
  for (const auto& e : hors_motif_)
    if (e.first.second == i - 1) r(e.first.first + 1) = e.second;
  return r;
}

Vecteur Mat_creuse_CompCol::Colonne(int j) const
{
  Vecteur r(dim_[0]);
  for (int k = col_ptr(j - 1); k < col_ptr(j); ++k) r(row_ind(k) + 1) = val(k);
  // The map orders its keys by column and then row, so the pending entries of column j follow one
  // another from (j - 1, 0) on.
  for (auto e = hors_motif_.lower_bound(std::make_pair(j - 1, 0)); e != hors_motif_.end() && e->first.first == j - 1;
       ++e)
    r(e->first.second + 1) = e->second;
  return r;
}

// Returns the stored values packed in storage order, without their row numbers. The merge has to
// come before the bounds are read, because it can lengthen the column and move its start.
Vecteur Mat_creuse_CompCol::ColonneSpe(int j) const
{
  Integre_hors_motif();
  const int debut = col_ptr(j - 1), fin = col_ptr(j);
  Vecteur r(fin - debut);
  for (int k = debut; k < fin; ++k) r(k - debut + 1) = val(k);
  return r;
}

Vecteur Mat_creuse_CompCol::LigneSpe(int i) const
{
  Integre_hors_motif();
  int debut, fin;
  Bornes_ligne(i, debut, fin);
  Vecteur r(fin - debut);
  for (int e = debut; e < fin; ++e) r(e - debut + 1) = val_(index_.place[e]);
  return r;
}

// v follows the packed order that LigneSpe returns, by increasing column. The two match as long as
// no entry joins the pattern between the reading and the writing.
void Mat_creuse_CompCol::RemplaceLigneSpe(int i, const Vecteur& v)
{
  Integre_hors_motif();
  int debut, fin;
  Bornes_ligne(i, debut, fin);
  if (v.Taille() != fin - debut)
    std::cout << "\nerreur d affectation pour le vecteur"
              << " dim vecteur = " << v.Taille() << " au lieu de " << fin - debut << '\n'
              << "void Mat_creuse_CompCol::RemplaceLigne(int i,Vecteur & v)" << std::endl;
  for (int e = debut; e < fin; ++e) val_(index_.place[e]) = v(e - debut + 1);
}

void Mat_creuse_CompCol::RemplaceColonneSpe(int j, const Vecteur& v)
{
  Integre_hors_motif();
  const int debut = colptr_(j - 1), fin = colptr_(j);
  if (v.Taille() != fin - debut)
    std::cout << "\nerreur d affectation pour le vecteur"
              << " dim vecteur = " << v.Taille() << " au lieu de " << fin - debut << '\n'
              << "void Mat_creuse_CompCol::RemplaceColonne(int j,Vecteur & v)" << std::endl;
  for (int k = debut; k < fin; ++k) val(k) = v(k - debut + 1);
}

// Changes the stored places of the row, pending ones included once merged; the zeros outside the
// pattern stay zeros.
void Mat_creuse_CompCol::MetValLigne(int i, double a)
{
  Integre_hors_motif();
  int debut, fin;
  Bornes_ligne(i, debut, fin);
  for (int e = debut; e < fin; ++e) val_(index_.place[e]) = a;
}

void Mat_creuse_CompCol::MetValColonne(int j, double a)
{
  Integre_hors_motif();
  for (int k = colptr_(j - 1); k < colptr_(j); ++k) val(k) = a;
}

// ---------------------------------------------------------------- whole matrix

Mat_abstraite& Mat_creuse_CompCol::operator=(const Mat_abstraite& b)
{
  // a local Newton may hand its tangent back as its own result matrix
  if (&b == this) return *this;
  const Mat_creuse_CompCol* bb = dynamic_cast<const Mat_creuse_CompCol*>(&b);
  if (b.Type_matrice() != CREUSE_COMPRESSEE_COLONNE || bb == nullptr)
  {
    std::cout << "erreur dans l'operation d'affectation"
              << " les matrices sont de types différents " << Nom_matrice(type_matrice) << "  "
              << Nom_matrice(b.Type_matrice()) << '\n'
              << "Mat_creuse_CompCol::operator = ( const Mat_abstraite & b)" << std::endl;
    Sortie(1);
  }
  // The type of *bb selects the overload for Mat_creuse_CompCol, so this is not a recursive call.
  return (*this = *bb);
}

// The pending entries of b are merged so that its arrays hold all its values, and those of this
// matrix are dropped since its whole content is replaced. The extensible_ flag and the direct
// solver object are not assigned.
Mat_creuse_CompCol& Mat_creuse_CompCol::operator=(const Mat_creuse_CompCol& b)
{
  if (&b == this) return *this;
  b.Integre_hors_motif();
  hors_motif_.clear();
  CompCol_Mat_double::operator=(b);
  return *this;
}

// b is set to zero first because the loop writes stored positions alone. b must accept a write at
// each of these positions, which matters when it has a narrower storage of its own.
void Mat_creuse_CompCol::Transfert_vers_mat(Mat_abstraite& b)
{
  Integre_hors_motif();
  b.Initialise(0.);
  for (int c = 0; c < dim_[1]; ++c)
    for (int k = colptr_(c); k < colptr_(c + 1); ++k) b(rowind_(k) + 1, c + 1) = val(k);
}

// Both matrices are merged, then compared from the cheapest test on; equal sizes make the loops
// below valid for both. The comparison follows storage order, so the same rows held in another
// order count as a different pattern.
bool Mat_creuse_CompCol::Meme_topologie(const Mat_creuse_CompCol& b) const
{
  Integre_hors_motif();
  b.Integre_hors_motif();
  if (b.dim_[0] != dim_[0] || b.dim_[1] != dim_[1] || b.nz_ != nz_) return false;
  for (int c = 0; c <= dim_[1]; ++c)
    if (b.col_ptr(c) != col_ptr(c)) return false;
  for (int k = 0; k < nz_; ++k)
    if (b.row_ind(k) != row_ind(k)) return false;
  return true;
}

void Mat_creuse_CompCol::Ajoute(const Mat_abstraite& b, double signe, const char* methode)
{
  const Mat_creuse_CompCol* bb = dynamic_cast<const Mat_creuse_CompCol*>(&b);
  const bool diagonale = b.Type_matrice() == DIAGONALE;
  const bool creuse = b.Type_matrice() == CREUSE_COMPRESSEE_COLONNE && bb != nullptr;
  // A sparse b with another pattern is tried first as a sub-pattern. A refusal leaves the values
  // of this matrix unchanged and falls through to the error below, while a diagonal b or one of
  // equal pattern goes on to the simple loops.
  if (creuse && !Meme_topologie(*bb) && Ajoute_motif_inclus(*bb, signe))
    return;
  if (!diagonale && !(creuse && Meme_topologie(*bb)))
  {
    std::cout << " erreur la matrice b à ajouter n'est pas soit diagonale ou soit "
              << " matrice creuse de même topologie " << Nom_matrice(b.Type_matrice()) << '\n'
              << methode << std::endl;
    Sortie(1);
  }
  if (b.Nb_ligne() != dim_[0])
  {
    std::cout << " les matrices ont un nombre de ligne  différent " << dim_[0] << "  " << b.Nb_ligne() << '\n'
              << methode << std::endl;
    Sortie(1);
  }
  if (diagonale)
  {
    for (int k = 1; k <= dim_[0]; ++k) (*this)(k, k) += signe * b(k, k);
    return;
  }
  // Equal patterns put the same (row, column) at the same place k in both matrices, so the values
  // add without any search.
  for (int k = 0; k < nz_; ++k) val(k) += signe * bb->val(k);
}

// Adds signe * b entry by entry when its positions fit. For a fixed pattern a first pass checks
// every position, so that a return of false never leaves a partly added sum.
bool Mat_creuse_CompCol::Ajoute_motif_inclus(const Mat_creuse_CompCol& b, double signe)
{
  if (b.dim_[0] != dim_[0] || b.dim_[1] != dim_[1]) return false;
  // position of row r in column c, -1 when not stored: a walk along the column, the rows
  // being in increasing order where the pattern was built from lists, a search otherwise
  auto place = [this](int c, int r, int& k) {
    // The cursor k is kept by the caller between calls, so increasing rows of b cost one walk
    // along the column. With stored rows 0 2 5 and the rows 2 then 5 asked, it stops at the second
    // place and then at the third. The full scan afterwards covers rows that lie behind the
    // cursor.
    const int fin = colptr_(c + 1);
    while (k < fin && rowind_(k) < r) ++k;
    if (k < fin && rowind_(k) == r) return k;
    for (int p = colptr_(c); p < fin; ++p)
      if (rowind_(p) == r) return p;
    return -1;
  };
  // every stored entry of b must find its place: in the pattern, or beside an extensible one
  if (!extensible_)
    for (int c = 0; c < dim_[1]; ++c)
    {
      int k = colptr_(c);
      for (int kb = b.colptr_(c); kb < b.colptr_(c + 1); ++kb)
        if (place(c, b.rowind_(kb), k) < 0) return false;
    }
  for (int c = 0; c < dim_[1]; ++c)
  {
    int k = colptr_(c);
    for (int kb = b.colptr_(c); kb < b.colptr_(c + 1); ++kb)
    {
      // New positions go to the map, where operator[] starts them from 0, and not into the arrays.
      // The places and column bounds in use therefore stay valid through the loop.
      const int p = place(c, b.rowind_(kb), k);
      if (p >= 0)
        val_(p) += signe * b.val_(kb);
      else
        hors_motif_[std::make_pair(c, b.rowind_(kb))] += signe * b.val_(kb);
    }
  }
  return true;
}

void Mat_creuse_CompCol::operator+=(const Mat_abstraite& b)
{
  Ajoute(b, 1., "Mat_creuse_CompCol::operator+= (const Mat_abstraite& b)");
}

void Mat_creuse_CompCol::operator-=(const Mat_abstraite& b)
{
  Ajoute(b, -1., "Mat_creuse_CompCol::operator-= (const Mat_abstraite& b)");
}

void Mat_creuse_CompCol::operator*=(const double a)
{
  Integre_hors_motif();
  for (int k = 0; k < nz_; ++k) val(k) *= a;
}

// Equality asks for the same pattern and exactly equal values, with no tolerance. A stored zero
// facing an absent entry makes the matrices differ. Another storage type is an error and not a
// false answer.
bool Mat_creuse_CompCol::operator==(const Mat_abstraite& b) const
{
  const Mat_creuse_CompCol* bb = dynamic_cast<const Mat_creuse_CompCol*>(&b);
  if (b.Type_matrice() != type_matrice || bb == nullptr)
  {
    std::cout << " erreur les matrices sont de types différents " << Nom_matrice(type_matrice) << "  "
              << Nom_matrice(b.Type_matrice()) << '\n'
              << "int Mat_creuse_CompCol::operator== (const Mat_abstraite& mat_pl)" << std::endl;
    Sortie(1);
  }
  return Meme_topologie(*bb) && val_ == bb->val_;
}

// ---------------------------------------------------------------- solutions

// The symmetric product for the time of one solve (the matrix is not changed meanwhile).
struct Mat_creuse_CompCol::PendantResolution
{
  explicit PendantResolution(const Mat_creuse_CompCol& m) : mat(m) { mat.produit_sym_ = mat.Prepare_produit_sym(); }
  // Lowering the flag in the destructor covers every way out of the solve. After it, values may
  // change and the lower triangle may no longer stand for both halves.
  ~PendantResolution() { mat.produit_sym_ = false; }
  PendantResolution(const PendantResolution&) = delete;
  PendantResolution& operator=(const PendantResolution&) = delete;
  const Mat_creuse_CompCol& mat;
};

// Accepts the matrix for Produit_sym when pattern and values are exactly symmetric, and records
// where each diagonal entry lies. It reads the arrays directly, so the pending entries must
// already be merged. For the rows (4 1) and (1 3), the diagonal places are 0 and 3; the lower
// entry at place 1 meets the upper one at place 2, and the cursor of column 1 reaches 3, its
// diagonal.
bool Mat_creuse_CompCol::Prepare_produit_sym() const
{
  const int n = dim_[1];
  if (dim_[0] != n || n == 0) return false;
  place_diag_.resize(static_cast<size_t>(n));
  curseur_.resize(static_cast<size_t>(n));
  // columns strictly increasing, each with its diagonal entry
  for (int c = 0; c < n; ++c)
  {
    const int debut = colptr_(c), fin = colptr_(c + 1);
    int d = -1;
    for (int k = debut; k < fin; ++k)
    {
      const int r = rowind_(k);
      if (r < 0 || r >= n || (k > debut && r <= rowind_(k - 1))) return false;
      if (r == c) d = k;
    }
    if (d < 0) return false;
    place_diag_[static_cast<size_t>(c)] = d;
    curseur_[static_cast<size_t>(c)] = debut;
  }
  // the entries (r, c) below the diagonal of column r's row, met by increasing c, are
  // the entries above the diagonal of column r, by increasing rows: same place, same value
  for (int c = 0; c < n; ++c)
    for (int k = place_diag_[static_cast<size_t>(c)] + 1; k < colptr_(c + 1); ++k)
    {
      const int r = rowind_(k);
      int& q = curseur_[static_cast<size_t>(r)];
      // The negated equality also refuses a NaN value, which is not equal to itself.
      if (q >= place_diag_[static_cast<size_t>(r)] || rowind_(q) != c || !(val_(q) == val_(k))) return false;
      ++q;
    }
  // The loop above starts from the lower entries, so an upper entry without a mirror shows up
  // here: its column's cursor has not reached the diagonal.
  for (int c = 0; c < n; ++c)
    if (curseur_[static_cast<size_t>(c)] != place_diag_[static_cast<size_t>(c)]) return false;
  return true;
}

// Factorises the present values whatever was factorised before. The merge comes first because the
// solver receives bare pointers to the arrays, whose addresses and lengths the merge can change.
void Mat_creuse_CompCol::Factorise_directe()
{
  Integre_hors_motif();
  const int n = dim_[1];
  if (dim_[0] != n)
  {
    std::cout << "\n erreur: resolution directe d'une matrice creuse non carree " << dim_[0] << " * " << n
              << "\n Mat_creuse_CompCol::Factorise_directe()" << std::endl;
    Sortie(1);
  }
  // the factorisations want the rows of each column strictly increasing
  if (!Colonnes_triees())
  {
    std::cout << "\n erreur: resolution directe d'une matrice creuse dont les colonnes n'ont pas leurs lignes "
                 "croissantes\n Mat_creuse_CompCol::Factorise_directe()"
              << std::endl;
    Sortie(1);
  }
  // The solver object is created at the first use and kept for later factorisations. CHOLESKY
  // selects the supernodal form; every other direct choice takes LU with pivoting, which does not
  // ask for a symmetric matrix.
  if (direct_ == nullptr) direct_.reset(new Solveur_creux_direct);
  direct_->Factorise(type_resolution == CHOLESKY ? Solveur_creux_direct::CHOLESKY_SUPERNODAL
                                                 : Solveur_creux_direct::LU_PIVOTAGE,
                     n, colptr_.Pointeur_vect(), rowind_.Pointeur_vect(), val_.Pointeur_vect(), version_motif_);
  // Cleared last, so that the Simple_ solves that follow reuse this factorisation instead of
  // making it again.
  factorisation_demandee_ = false;
}

// None of the tests compares the present values with those factorised. After a change of values,
// call Preparation_resol or one of the Resol_ methods, or the earlier factorisation keeps serving.
void Mat_creuse_CompCol::Factorise_si_besoin() const
{
  // asked by Preparation_resol, or never made: the values held now are factorised
  if (factorisation_demandee_ || direct_ == nullptr || !direct_->Factorise_pret(dim_[1]))
    const_cast<Mat_creuse_CompCol&>(*this).Factorise_directe();
}

// Records the request and leaves the work to the next Simple_ solve, so several calls in a row
// cost one factorisation. The iterative methods need no preparation here.
void Mat_creuse_CompCol::Preparation_resol()
{
  if (Directe()) factorisation_demandee_ = true;
}

namespace {

// The direct solver is given a bare pointer and an order, so the length has to be checked while
// the Vecteur is still at hand.
void Taille_second_membre(const Vecteur& b, int n, const char* methode)
{
  if (b.Taille() == n) return;
  std::cout << "\n erreur: second membre de taille " << b.Taille() << " pour une matrice creuse d'ordre " << n
            << "\n " << methode << std::endl;
  Sortie(1);
}

}  // namespace

Vecteur Mat_creuse_CompCol::Resol_syst(const Vecteur& b, const double& tol, int maxit, int restart)
{
  Vecteur x = Copie(b);
  return Resol_systID(x, tol, maxit, restart);
}

// The direct way factorises at each call, then lets the Simple_ version solve in place. The
// iterative way needs b unchanged as the right-hand side, so it works on x, which starts as a copy
// of b, and copies the result back at the end.
Vecteur& Mat_creuse_CompCol::Resol_systID(Vecteur& b, const double& tol, int maxit, int restart)
{
  if (Directe())
  {
    Factorise_directe();
    code_retour_resolution = 0;
    return Simple_Resol_systID(b, tol, maxit, restart);
  }
  Integre_hors_motif();
  Vecteur x = Copie(b);
  // Declared after the merge on purpose: a merge during the solve would move the diagonal places
  // that the symmetric product relies on.
  const PendantResolution sym(*this);
  Resolution_syst(b, x, tol, maxit, restart);
  b = x;
  return b;
}

Tableau<Vecteur> Mat_creuse_CompCol::Resol_syst(const Tableau<Vecteur>& b, const double& tol, int maxit,
                                                int restart)
{
  Tableau<Vecteur> x = Copie(b);
  return Resol_systID(x, tol, maxit, restart);
}

Tableau<Vecteur>& Mat_creuse_CompCol::Resol_systID(Tableau<Vecteur>& b, const double& tol, int maxit, int restart)
{
  if (Directe())
  {
    // One factorisation serves all the right-hand sides of the table.
    Factorise_directe();
    code_retour_resolution = 0;
    return Simple_Resol_systID(b, tol, maxit, restart);
  }
  Integre_hors_motif();
  Tableau<Vecteur> x = Copie(b);
  const PendantResolution sym(*this);
  Resolution_syst(b, x, tol, maxit, restart);
  for (int k = 1; k <= b.Taille(); ++k) b(k) = x(k);
  return b;
}

Vecteur& Mat_creuse_CompCol::Resol_systID_2(const Vecteur& b, Vecteur& x, const double& tol, int maxit,
                                            int restart)
{
  if (Directe())
  {
    Factorise_directe();
    code_retour_resolution = 0;
    return Simple_Resol_systID_2(b, x, tol, maxit, restart);
  }
  Integre_hors_motif();
  const PendantResolution sym(*this);
  Resolution_syst(b, x, tol, maxit, restart);
  return x;
}

// The Simple_ versions keep an existing factorisation, which suits repeated solves with the same
// matrix; the Resol_ versions renew it each time.
Vecteur Mat_creuse_CompCol::Simple_Resol_syst(const Vecteur& b, const double& tol, int maxit, int restart) const
{
  Vecteur x = Copie(b);
  return Simple_Resol_systID(x, tol, maxit, restart);
}

Vecteur& Mat_creuse_CompCol::Simple_Resol_systID(Vecteur& b, const double& tol, int maxit, int restart) const
{
  if (Directe())
  {
    Factorise_si_besoin();
    Taille_second_membre(b, dim_[1], "Mat_creuse_CompCol::Simple_Resol_systID(Vecteur& b,...");
    direct_->Resout(b.Pointeur_vect(), 1);
    return b;
  }
  Integre_hors_motif();
  Vecteur x = Copie(b);
  const PendantResolution sym(*this);
  Resolution_syst(b, x, tol, maxit, restart);
  b = x;
  return b;
}

// Solves nb right-hand sides held in one array, which the solutions overwrite. With an iterative
// method it returns false and leaves x untouched, so the caller must test the result and solve
// another way. The length of x cannot be checked here.
bool Mat_creuse_CompCol::Simple_Resol_bloc(double* x, int nb) const
{
  if (!Directe()) return false;
  Factorise_si_besoin();
  direct_->Resout(x, nb);
  return true;
}

Tableau<Vecteur> Mat_creuse_CompCol::Simple_Resol_syst(const Tableau<Vecteur>& b, const double& tol, int maxit,
                                                       int restart) const
{
  Tableau<Vecteur> x = Copie(b);
  return Simple_Resol_systID(x, tol, maxit, restart);
}

Tableau<Vecteur>& Mat_creuse_CompCol::Simple_Resol_systID(Tableau<Vecteur>& b, const double& tol, int maxit,
                                                          int restart) const
{
  if (Directe())
  {
    // The first vector triggers the factorisation if one is due, and the following ones reuse it.
    for (int k = 1; k <= b.Taille(); ++k) Simple_Resol_systID(b(k), tol, maxit, restart);
    return b;
  }
  Integre_hors_motif();
  Tableau<Vecteur> x = Copie(b);
  const PendantResolution sym(*this);
  Resolution_syst(b, x, tol, maxit, restart);
  for (int k = 1; k <= b.Taille(); ++k) b(k) = x(k);
  return b;
}

Vecteur& Mat_creuse_CompCol::Simple_Resol_systID_2(const Vecteur& b, Vecteur& x, const double& tol, int maxit,
                                                   int restart) const
{
  if (Directe())
  {
    Taille_second_membre(b, dim_[1], "Mat_creuse_CompCol::Simple_Resol_systID_2(...");
    // x may be b itself, and the solve then simply overwrites it. Otherwise b is copied into x and
    // keeps its values.
    if (&x != &b)
    {
      if (x.Taille() != b.Taille()) x.Change_taille(b.Taille());
      x = b;
    }
    return Simple_Resol_systID(x, tol, maxit, restart);
  }
  Integre_hors_motif();
  const PendantResolution sym(*this);
  Resolution_syst(b, x, tol, maxit, restart);
  return x;
}

// ---------------------------------------------------------------- extensible pattern

double& Mat_creuse_CompCol::Entree_etendue(int i, int j)
{
  if (i < 1 || j < 1 || i > dim_[0] || j > dim_[1]) return set(i - 1, j - 1);  // the kit's stop
  // A stored position is written in the arrays, so a key of the pending map is never also in the
  // pattern. The merge relies on this to avoid duplicate rows.
  if (Exista(i - 1, j - 1)) return set(i - 1, j - 1);
  // Creates the entry with 0 if it is new. The reference holds until the next merge, which empties
  // the map, so it must be used before any operation that merges.
  return hors_motif_[std::make_pair(j - 1, i - 1)];
}

double Mat_creuse_CompCol::Valeur_etendue(int i, int j) const
{
  if (i >= 1 && j >= 1 && i <= dim_[0] && j <= dim_[1] && !Exista(i - 1, j - 1))
  {
    // Uses find rather than operator[], so that reading an absent position returns 0 without
    // creating a pending entry.
    const auto e = hors_motif_.find(std::make_pair(j - 1, i - 1));
    return e == hors_motif_.end() ? 0. : e->second;
  }
  return CompCol_Mat_double::operator()(i - 1, j - 1);
}

// Rebuilds the arrays with the pending entries put in their columns. A column with rows 0 2 and a
// pending row 1 becomes 0 1 2, each value moving with its row. The call returns at once when
// nothing is pending, so it is cheap to place at the head of every operation. Positions and
// pointers into the arrays taken before a real merge are no longer valid.
void Mat_creuse_CompCol::Integre_hors_motif() const
{
  if (hors_motif_.empty()) return;
  Mat_creuse_CompCol& m = const_cast<Mat_creuse_CompCol&>(*this);
  // the mirrors not stored yet join with 0 (the pattern stays symmetric)
  std::vector<std::pair<int, int> > miroirs;
  for (const auto& e : hors_motif_)
  {
    const int c = e.first.first, r = e.first.second;
    // The mirror of (row r, column c) is (row c, column r), which exists in a rectangular matrix
    // only within both bounds. A pending entry at row 3, column 1 adds row 1, column 3 with the
    // value 0, unless that place is stored or pending too.
    if (r < dim_[1] && c < dim_[0] && !Exista(c, r) && hors_motif_.count(std::make_pair(r, c)) == 0)
      miroirs.emplace_back(r, c);
  }
  for (const auto& x : miroirs) hors_motif_.emplace(x, 0.);
  const int M = dim_[0], N = dim_[1];
  const int ajout = static_cast<int>(hors_motif_.size());
  std::vector<int> debut(static_cast<size_t>(N) + 1, 0), lignes;
  std::vector<double> valeurs;
  lignes.reserve(static_cast<size_t>(nz_) + ajout);
  valeurs.reserve(static_cast<size_t>(nz_) + ajout);
  // One iterator serves all columns, because the map is ordered by column. It is taken after the
  // mirrors are inserted, so that it starts at the true first key.
  auto e = hors_motif_.begin();
  std::vector<std::pair<int, double> > colonne;
  for (int c = 0; c < N; ++c)
  {
    colonne.clear();
    for (int k = colptr_(c); k < colptr_(c + 1); ++k) colonne.emplace_back(rowind_(k), val_(k));
    for (; e != hors_motif_.end() && e->first.first == c; ++e) colonne.emplace_back(e->first.second, e->second);
    std::sort(colonne.begin(), colonne.end(),
              [](const std::pair<int, double>& a, const std::pair<int, double>& b) { return a.first < b.first; });
    for (const auto& x : colonne)
    {
      lignes.push_back(x.first);
      valeurs.push_back(x.second);
    }
    debut[c + 1] = static_cast<int>(lignes.size());
  }
  hors_motif_.clear();
  m.newsize(M, N, static_cast<int>(lignes.size()));
  for (int c = 0; c <= N; ++c) m.colptr_(c) = debut[c];
  for (size_t k = 0; k < lignes.size(); ++k)
  {
    m.rowind_(static_cast<int>(k)) = lignes[k];
    m.val_(static_cast<int>(k)) = valeurs[k];
  }
  // The new version makes the row index rebuild itself at its next use; the second counter counts
  // the merges that really took place.
  ++m.version_motif_;
  ++m.nb_extensions_;
  if (ParaGlob::NiveauImpression() >= 3)
    std::cout << "\n stockage creux: " << ajout << " termes ajoutes au motif (" << nz_ << " termes en tout)"
              << std::endl;
}

// ---------------------------------------------------------------- products

void Mat_creuse_CompCol::Produit(const double* x, double* y) const
{
  Integre_hors_motif();
  // The flag is raised for the time of an iterative solve on an exactly symmetric matrix. Both
  // ways clear y before reading x, so the two arrays must not overlap.
  if (produit_sym_)
  {
    Produit_sym(x, y);
    return;
  }
  for (int i = 0; i < dim_[0]; ++i) y[i] = 0.;
  for (int c = 0; c < dim_[1]; ++c)
  {
    const double xc = x[c];
    for (int k = col_ptr(c); k < col_ptr(c + 1); ++k) y[row_ind(k)] += val(k) * xc;
  }
}

// Product through the lower triangle: when column j comes, y_j holds the terms of the
// columns before j (added as the lower entries of those columns); its diagonal term and
// those of the entries below it (A_ij = A_ji, i > j) complete it, and each of those
// entries gives row i its term of column j.
void Mat_creuse_CompCol::Produit_sym(const double* x, double* y) const
{
  const int n = dim_[1];
  for (int i = 0; i < n; ++i) y[i] = 0.;
  // Taking the address of the first entry below requires at least one; y is already zero, which is
  // the full product of an empty pattern.
  if (nz_ == 0) return;
  const double* v = &val_(0);
  const int* ligne = &rowind_(0);
  const int* diag = place_diag_.data();
  for (int j = 0; j < n; ++j)
  {
    const double xj = x[j];
    const int fin = colptr_(j + 1);
    // two partial sums: the dot product is not one chain of dependent additions
    double s0 = 0., s1 = 0.;
    int k = diag[j] + 1;
    // Takes the lower entries two at a time, and the test after the loop handles the last one when
    // their number is odd: five entries make two pairs and one left over.
    for (; k + 1 < fin; k += 2)
    {
      const int i0 = ligne[k], i1 = ligne[k + 1];
      s0 += v[k] * x[i0];
      s1 += v[k + 1] * x[i1];
      y[i0] += v[k] * xj;
      y[i1] += v[k + 1] * xj;
    }
    if (k < fin)
    {
      const int i = ligne[k];
      s0 += v[k] * x[i];
      y[i] += v[k] * xj;
    }
    // Added to y[j], not assigned, since earlier columns have already left their terms there. For
    // the rows (4 1) and (1 3) with x = (1, 2), column 0 gives y0 = 4 + 2 = 6 and leaves 1 in y1;
    // column 1 then adds 3 * 2, so y1 = 7.
    y[j] += v[diag[j]] * xj + (s0 + s1);
  }
}

// Each result is the dot product of one column with x and is assigned once, so y needs no clearing
// beforehand.
void Mat_creuse_CompCol::Produit_trans(const double* x, double* y) const
{
  Integre_hors_motif();
  for (int c = 0; c < dim_[1]; ++c)
  {
    double s = 0.;
    for (int k = col_ptr(c); k < col_ptr(c + 1); ++k) s += val(k) * x[row_ind(k)];
    y[c] = s;
  }
}

// A vector of another size than the product needs: the kit's message and stop.
static void Arret_kit(const char* message)
{
  std::cerr << message << std::endl;
  Sortie(1);
}

Vecteur Mat_creuse_CompCol::Prod_mat_vec(const Vecteur& v) const
{
  if (v.Taille() != dim_[1])
    std::cout << "erreur taille matrice < taille vecteur"
              << "dimMat =  " << dim_[1] << " dimVect = " << v.Taille() << '\n'
              << "Vecteur Mat_creuse_CompCol::Prod_mat_vec (const Vecteur& vec)" << std::endl;
  if (v.Taille() != dim_[1]) Arret_kit("Error in CompCol Matvec -- incompatible dimensions.");
  Vecteur r(dim_[0]);
  Produit(v.Pointeur_vect(), r.Pointeur_vect());
  return r;
}

Vecteur& Mat_creuse_CompCol::Prod_mat_vec(const Vecteur& v, Vecteur& r) const
{
  if (v.Taille() < dim_[1])
    std::cout << "erreur taille matrice < taille vecteur"
              << "dimMat =  " << dim_[1] << " dimVect = " << v.Taille() << '\n'
              << "Vecteur& Mat_creuse_CompCol::Prod_mat_vec (const Vecteur& vec,Vecteur& res)" << std::endl;
  if (v.Taille() != dim_[1]) Arret_kit("Error in CompCol Matvec -- incompatible dimensions.");
  // The resize comes before the pointers are taken, as it may move the storage of r. r must be a
  // different vector from v, whose values are read after r has been cleared.
  if (r.Taille() != dim_[0]) r.Change_taille(dim_[0]);
  Produit(v.Pointeur_vect(), r.Pointeur_vect());
  return r;
}

Vecteur Mat_creuse_CompCol::Prod_vec_mat(const Vecteur& v) const
{
  if (v.Taille() != dim_[0])
  {
    std::cout << "erreur taille matrice < taille vecteur"
              << "dimMat =  " << dim_[0] << " dimVect = " << v.Taille() << '\n'
              << "Vecteur Mat_creuse_CompCol::Prod_vec_mat ( Vecteur& vec)" << std::endl;
    Arret_kit("Error in CompCol TransMatvec -- incompatible dimensions.");
  }
  Vecteur r(dim_[1]);
  Produit_trans(v.Pointeur_vect(), r.Pointeur_vect());
  return r;
}

Vecteur& Mat_creuse_CompCol::Prod_vec_mat(const Vecteur& v, Vecteur& r) const
{
  if (v.Taille() != dim_[0])
  {
    std::cout << "erreur taille matrice < taille vecteur"
              << "dimMat =  " << dim_[0] << " dimVect = " << v.Taille() << '\n'
              << "Vecteur& Mat_creuse_CompCol::Prod_vec_mat ( Vecteur& vec,Vecteur& res)" << std::endl;
    Arret_kit("Error in CompCol TransMatvec -- incompatible dimensions.");
  }
  if (r.Taille() != dim_[1]) r.Change_taille(dim_[1]);
  Produit_trans(v.Pointeur_vect(), r.Pointeur_vect());
  return r;
}

double Mat_creuse_CompCol::Prod_Ligne_vec(int i, const Vecteur& v) const
{
  Integre_hors_motif();
  if (v.Taille() != dim_[1])
  {
    std::cout << " \n erreur la taille du vecteur = " << v.Taille() << " n est pas correcte "
              << " dimMatrice = " << dim_[1] << " double Mat_creuse_CompCol::Prod_Ligne_vec ( int iligne,Vecteur& vec)"
              << std::endl;
    Sortie(1);
  }
  double s = 0.;
  int debut, fin;
  // A row number outside the matrix gives an empty range, and the result is then 0.
  Bornes_ligne(i, debut, fin);
  for (int e = debut; e < fin; ++e) s += val_(index_.place[e]) * v(Colonne_index(e) + 1);
  return s;
}

// The column is contiguous in storage, so unlike the product by a row this needs no row index.
double Mat_creuse_CompCol::Prod_vec_col(int j, const Vecteur& v) const
{
  Integre_hors_motif();
  if (v.Taille() != dim_[0])
  {
    std::cout << " \n erreur la taille du vecteur = " << v.Taille() << " n est pas correcte "
              << " dimMatrice = " << dim_[0] << " double Mat_creuse_CompCol::Prod_vec_col( int icol,Vecteur& vec)"
              << std::endl;
    Sortie(1);
  }
  double s = 0.;
  for (int k = col_ptr(j - 1); k < col_ptr(j); ++k) s += val(k) * v(row_ind(k) + 1);
  return s;
}

// Sums u_i * A_ij * w_j over the stored entries in one pass, without forming the intermediate
// vector. u follows the rows and w the columns, so their sizes differ for a rectangular matrix.
double Mat_creuse_CompCol::vectT_mat_vec(const Vecteur& u, const Vecteur& w) const
{
  Integre_hors_motif();
  if (u.Taille() != dim_[0])
  {
    std::cout << "erreur de taille, la dimension de (vec1)^T= " << u.Taille() << " n'a pas la même dimension"
              << " que le le nombre de ligne de la matrice= " << dim_[0]
              << "\n Mat_creuse_CompCol::vectT_mat_vec(const Vecteur& vec1, const Vecteur& vec2)" << std::endl;
    Sortie(1);
  }
  if (w.Taille() != dim_[1])
  {
    std::cout << "erreur de taille, la dimension de (vec2)= " << w.Taille() << " n'a pas la même dimension"
              << " que le le nombre de colonne de la matrice= " << dim_[1]
              << "\n Mat_creuse_CompCol::vectT_mat_vec(const Vecteur& vec1, const Vecteur& vec2)" << std::endl;
    Sortie(1);
  }
  double s = 0.;
  for (int c = 0; c < dim_[1]; ++c)
    for (int k = col_ptr(c); k < col_ptr(c + 1); ++k) s += u(row_ind(k) + 1) * val(k) * w(c + 1);
  return s;
}

MV_Vector<double> Mat_creuse_CompCol::trans_mult(const MV_Vector<double>& x) const
{
  // The base class product works on the arrays alone and would miss the pending entries.
  Integre_hors_motif();
  return CompCol_Mat_double::trans_mult(x);
}

MV_Vector<double> Mat_creuse_CompCol::operator*(const MV_Vector<double>& x) const
{
  Integre_hors_motif();
  return CompCol_Mat_double::operator*(x);
}

// ---------------------------------------------------------------- displays and text form

void Mat_creuse_CompCol::Affiche() const
{
  Integre_hors_motif();
  Entete(dim_[0], dim_[1]);
  std::cout << std::setprecision(7);
  // Prints the lower triangle with its diagonal, row by row, including positions that are not
  // stored; the second bound on j matters when there are more rows than columns.
  for (int i = 1; i <= dim_[0]; ++i)
    for (int j = 1; j <= i && j <= dim_[1]; ++j)
      std::cout << " i= " << i << " j= " << j << " *  " << std::setw(14) << (*this)(i, j) << '\n';
  std::cout << std::endl;
}

std::ostream& Mat_creuse_CompCol::Affiche1(int i1, int i2, int di, int j1, int j2, int dj) const
{
  Integre_hors_motif();
  // A zero or negative step would keep the loops below from ending, so it is raised to 1.
  di = (di > 0) ? di : 1;
  dj = (dj > 0) ? dj : 1;
  Entete(dim_[0], dim_[1]);
  std::cout << std::setprecision(7) << "           ";
  for (int j = j1; j <= j2; j += dj) std::cout << "col  " << std::setw(4) << j << "  ";
  std::cout << '\n';
  for (int i = i1; i <= i2; i += di)
  {
    std::cout << "lig " << std::setw(4) << i << " * ";
    for (int j = j1; j <= j2; j += dj) std::cout << std::setw(11) << (*this)(i, j);
    std::cout << '\n';
  }
  std::cout << std::endl;
  return std::cout;
}

std::ostream& Mat_creuse_CompCol::Affiche2(int i1, int i2, int di, int j1, int j2, int dj, int nd) const
{
  Integre_hors_motif();
  di = (di > 0) ? di : 1;
  dj = (dj > 0) ? dj : 1;
  Entete(dim_[0], dim_[1]);
  // A column heading takes six characters, four for its word and two for the number, so a width of
  // 7 is the smallest that leaves a blank between headings. With nd = 10, four blanks complete the
  // heading to the width of the values.
  if (nd <= 6)
  {
    std::cout << " dimension des colonnes trop faible (<7 ! ) " << std::endl;
    return std::cout;
  }
  std::cout << std::setprecision(7);
  SortBlanc(7);
  for (int j = j1; j <= j2; j += dj)
  {
    std::cout << "col " << std::setw(2) << j;
    SortBlanc(nd - 6);
  }
  std::cout << '\n';
  for (int i = i1; i <= i2; i += di)
  {
    std::cout << "li " << std::setw(3) << i << "* ";
    for (int j = j1; j <= j2; j += dj) std::cout << std::setw(nd) << (*this)(i, j);
    std::cout << '\n';
  }
  std::cout << std::endl;
  return std::cout;
}

std::ostream& operator<<(std::ostream& s, const Mat_creuse_CompCol& m)
{
  m.Integre_hors_motif();
  s << "Mat_creuse_CompCol " << m.dim_[0] << " " << m.dim_[1] << " " << m.nz_ << " " << m.base();
  // operator>> reads the arrays back in this same order and skips one word before each, so a label
  // must stay a single word without blanks.
  s << "\n données " << m.val_ << "\n indices_ligne " << m.rowind_ << "\n indices_colonnes " << m.colptr_;
  return s;
}

std::istream& operator>>(std::istream& s, Mat_creuse_CompCol& m)
{
  std::string mot;
  s >> mot;
  if (mot != "Mat_creuse_CompCol") SortieMotInattendu(mot, "Mat_creuse_CompCol");
  int M = -1, N = -1, nnz = -1, base = -1;
  s >> M >> N >> nnz >> base;
  // The arrays are stored from 0, so a text written with another base is refused rather than
  // shifted.
  if (!s || M < 0 || N < 0 || nnz < 0 || base != 0)
  {
    std::cout << "\n erreur en lecture d'une matrice creuse: M= " << M << " N= " << N << " nnz= " << nnz
              << " base= " << base << "\n operator>> (istream& , Mat_creuse_CompCol& )" << std::endl;
    Sortie(1);
  }
  // the storage takes the sizes read before the arrays are read into it
  m.newsize(M, N, nnz);
  s >> mot >> m.val_ >> mot >> m.rowind_ >> mot >> m.colptr_;
  ++m.version_motif_;  // the arrays were read in place
  // The sizes are tested first and the && stops at the first failure, so the reads of the first
  // and last column starts happen only in an array of the right length.
  bool correct = m.val_.size() == nnz && m.rowind_.size() == nnz && m.colptr_.size() == N + 1 && m.colptr_(0) == 0 &&
                 m.colptr_(N) == nnz;
  for (int c = 0; correct && c < N; ++c)
  {
    // Column starts may repeat, which is an empty column, but not decrease. Rows must be in range
    // and strictly increasing, the order that the direct factorisation and the symmetric product
    // ask for; it also excludes duplicates.
    if (m.colptr_(c) > m.colptr_(c + 1)) correct = false;
    for (int k = m.colptr_(c); correct && k < m.colptr_(c + 1); ++k)
      if (m.rowind_(k) < 0 || m.rowind_(k) >= M || (k > m.colptr_(c) && m.rowind_(k) <= m.rowind_(k - 1)))
        correct = false;
  }
  if (!correct)
  {
    std::cout << "\n erreur en lecture d'une matrice creuse: les tableaux lus ne forment pas une structure " << M
              << " * " << N << " de " << nnz << " termes\n operator>> (istream& , Mat_creuse_CompCol& )" << std::endl;
    // Emptied before the stop, so that the rejected arrays do not remain in m.
    m.newsize(0, 0, 0);
    Sortie(1);
  }
  return s;
}
