#ifndef MAT_CREUSE_COMPCOL_H
#define MAT_CREUSE_COMPCOL_H

// Sparse matrix by compressed columns (kit base, 0-based inside, 1-based through the
// matrix interface): only the entries of a fixed pattern are stored. The pattern is
// built once from connectivity lists (the degrees of freedom of each element), so that
// every pair of one list is present. CHOLESKY and GAUSS solve by a sparse factorisation
// (Solveur_creux_direct), kept while the matrix does not change; the other kinds go to
// the iterative driver. Misuse stops the run through Sortie(1); the kit's own checks
// print their English messages on the error stream.
//
// A pattern may be made extensible: a write outside it is then kept aside and joins the
// pattern (with its mirror) before the next operation that reads the storage.

#include <iosfwd>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Resolin/Mat_abstraite.h"
#include "Resolin/sparse/CompCol_Mat_double.h"
#include "containers/Tableau.h"
#include "geometry/Vecteur.h"

class Solveur_creux_direct;

class Mat_creuse_CompCol : public Mat_abstraite, public CompCol_Mat_double
{
 public:
  // 0 x 0; CREUSE_COMPRESSEE_COLONNE, BI_CONJUG_STAB, DIAGONAL.
  Mat_creuse_CompCol();
  // M x N without any stored entry (negative sizes stop).
  Mat_creuse_CompCol(int M, int N);
  // M x N, pattern from the lists, values 0.
  Mat_creuse_CompCol(int M, int N, const Tableau<Tableau<int> >& connectivites);
  Mat_creuse_CompCol(const Mat_creuse_CompCol& m);
  ~Mat_creuse_CompCol() override;

  // From a sparse matrix: dimensions, pattern and values.
  Mat_abstraite& operator=(const Mat_abstraite& b) override;
  void Transfert_vers_mat(Mat_abstraite& b) override;
  // b diagonal, or sparse of the same dimensions whose pattern lies within this one (an
  // extensible pattern takes in the entries of b outside it).
  void operator+=(const Mat_abstraite& b) override;
  void operator-=(const Mat_abstraite& b) override;
  void operator*=(const double a) override;
  // Another kind stops; else same sizes, pattern and values.
  bool operator==(const Mat_abstraite& b) const override;
  // The direct kinds: solves the nb vectors of x (of the order each, one after the other)
  // at once with the factors, made first if needed; false (nothing done) for the others.
  bool Simple_Resol_bloc(double* x, int nb) const;
  // The direct kinds keep their factors in the solver: the entries stay.
  bool Preparation_garde_les_valeurs() const override { return Directe(); }
  Mat_abstraite* NouvelElement() const override { return new Mat_creuse_CompCol(*this); }
  void Affiche() const override;
  void Initialise(double a) override;
  void Libere() override;
  int Nb_ligne() const override { return dim_[0]; }
  int Nb_colonne() const override { return dim_[1]; }
  int Symetrie() const override { return 0; }
  // Stored entry (i, j); outside the pattern the kit stops, unless the pattern is
  // extensible.
  double& operator()(int i, int j) override { return extensible_ ? Entree_etendue(i, j) : set(i - 1, j - 1); }
  // In the pattern; every entry within the dimensions when the pattern is extensible.
  bool Existe(int i, int j) const override
  {
    return extensible_ ? (i >= 1 && j >= 1 && i <= dim_[0] && j <= dim_[1]) : Exista(i - 1, j - 1);
  }
  // 0 outside the pattern; beyond the dimensions the kit stops.
  double operator()(int i, int j) const override
  {
    return hors_motif_.empty() ? CompCol_Mat_double::operator()(i - 1, j - 1) : Valeur_etendue(i, j);
  }
  Vecteur& Ligne_set(int i) override;
  // Row i, N components, 0 where not stored.
  Vecteur Ligne(int i) const override;
  // The stored values of row i only, by increasing columns (as ColonneSpe for a
  // column); RemplaceLigneSpe writes such a vector back, with the size checks of
  // RemplaceColonneSpe.
  Vecteur LigneSpe(int i) const override;
  void RemplaceLigneSpe(int i, const Vecteur& v) override;
  void MetValLigne(int i, double a) override;
  Vecteur Colonne(int j) const override;
  // The stored values of column j, by increasing rows.
  Vecteur ColonneSpe(int j) const override;
  void RemplaceColonneSpe(int j, const Vecteur& v) override;
  void MetValColonne(int j, double a) override;

  // CHOLESKY (upper triangle, positive definite) and GAUSS factorise, unless the
  // factors held are those of the same values; the other kinds go to the iterative
  // driver.
  Vecteur Resol_syst(const Vecteur& b, const double& tol = tol_defaut, int maxit = maxit_defaut,
                     int restart = restart_defaut) override;
  Vecteur& Resol_systID(Vecteur& b, const double& tol = tol_defaut, int maxit = maxit_defaut,
                        int restart = restart_defaut) override;
  Tableau<Vecteur> Resol_syst(const Tableau<Vecteur>& b, const double& tol = tol_defaut,
                              int maxit = maxit_defaut, int restart = restart_defaut) override;
  Tableau<Vecteur>& Resol_systID(Tableau<Vecteur>& b, const double& tol = tol_defaut, int maxit = maxit_defaut,
                                 int restart = restart_defaut) override;
  // From b into x, x being the first guess.
  Vecteur& Resol_systID_2(const Vecteur& b, Vecteur& x, const double& tol = tol_defaut,
                          int maxit = maxit_defaut, int restart = restart_defaut) override;
  // Factors for the Simple_ solves (CHOLESKY, GAUSS), made at the first of them from the
  // values then held: a matrix prepared before its values are computed is not factorised,
  // and a failure is that of the solve; nothing for the iterative kinds.
  void Preparation_resol() override;
  Vecteur Simple_Resol_syst(const Vecteur& b, const double& tol = tol_defaut, int maxit = maxit_defaut,
                            int restart = restart_defaut) const override;
  Vecteur& Simple_Resol_systID(Vecteur& b, const double& tol = tol_defaut, int maxit = maxit_defaut,
                               int restart = restart_defaut) const override;
  Tableau<Vecteur> Simple_Resol_syst(const Tableau<Vecteur>& b, const double& tol = tol_defaut,
                                     int maxit = maxit_defaut, int restart = restart_defaut) const override;
  Tableau<Vecteur>& Simple_Resol_systID(Tableau<Vecteur>& b, const double& tol = tol_defaut,
                                        int maxit = maxit_defaut, int restart = restart_defaut) const override;
  Vecteur& Simple_Resol_systID_2(const Vecteur& b, Vecteur& x, const double& tol = tol_defaut,
                                 int maxit = maxit_defaut, int restart = restart_defaut) const override;

  // A^T v (v of M components), A v (v of N components); into r (resized), returns r.
  Vecteur Prod_vec_mat(const Vecteur& v) const override;
  Vecteur& Prod_vec_mat(const Vecteur& v, Vecteur& r) const override;
  Vecteur Prod_mat_vec(const Vecteur& v) const override;
  Vecteur& Prod_mat_vec(const Vecteur& v, Vecteur& r) const override;
  double Prod_Ligne_vec(int i, const Vecteur& v) const override;
  double Prod_vec_col(int j, const Vecteur& v) const override;
  double vectT_mat_vec(const Vecteur& u, const Vecteur& w) const override;
  int Place() const override { return 3 * nz_ + dim_[1] + 5; }
  std::ostream& Affiche1(int i1, int i2, int di, int j1, int j2, int dj) const override;
  std::ostream& Affiche2(int i1, int i2, int di, int j1, int j2, int dj, int nd) const override;
  // x^T A, A x as new kit vectors (the kit's products).
  MV_Vector<double> trans_mult(const MV_Vector<double>& x) const override;
  virtual MV_Vector<double> operator*(const MV_Vector<double>& x) const;

  // ---- pattern ----
  // Pattern rebuilt from the lists (every pair of numbers of one list; a column no list
  // names keeps its diagonal entry, row min(c, M)); values 0. A number outside 1..N as
  // a column or 1..M as a row, or a negative size, stops before anything is stored.
  void Change_taille(int M, int N, const Tableau<Tableau<int> >& connectivites);
  // M x N with nnz entries and the N + 1 column starts given (1-based table); rows and
  // values are left to the caller.
  void Change_taille(int M, int N, const Tableau<int>& pointeur_colonne, int nnz);
  Mat_creuse_CompCol& operator=(const Mat_creuse_CompCol& b);

  // Writes outside the pattern extend it (off: they stop the run).
  void Motif_extensible(bool oui) { extensible_ = oui; }
  bool Motif_extensible() const { return extensible_; }
  // Number of extensions of the pattern so far.
  int Nb_extensions_motif() const { return nb_extensions_; }
  // Bytes held by the index of the rows (for tests and benches).
  std::size_t Octets_index_lignes() const
  {
    return sizeof(int) * (index_.debut.capacity() + index_.place.capacity() + index_.colonne.capacity());
  }

  // "Mat_creuse_CompCol " M " " N " " nnz " " base, then the three arrays as kit vectors.
  friend std::ostream& operator<<(std::ostream& s, const Mat_creuse_CompCol& m);
  // Reads that form; the storage takes the sizes read before the arrays, and a pattern
  // that does not fit them is refused.
  friend std::istream& operator>>(std::istream& s, Mat_creuse_CompCol& m);

 private:
  // Stored entries of each row, built from the pattern on first need and rebuilt when
  // the pattern's version has changed: entry e of row r (0-based), for e in
  // [debut[r], debut[r + 1]), is val(place[e]) at column colonne[e], by increasing
  // columns (the order of a scan of the columns). A symmetric pattern (square, each
  // column's rows increasing) has its rows where its columns are: row r lists the rows of
  // column r, each entry found in its column by a search; then debut and colonne stay
  // empty and place holds the last row asked for only (its entries from 0).
  struct IndexLignes
  {
    bool pret = false;
    unsigned long version = 0;  // Version_motif() when built
    bool symetrique = false;    // rows read from the columns, place of one row
    int premier = 0;            // symmetric: first stored entry of the column of that row
    std::vector<int> debut;     // M + 1 row starts
    std::vector<int> place;     // position of the entry in the stored values
    std::vector<int> colonne;   // its column
  };
  // The index, up to date with the pattern; valid until the next change of the pattern.
  const IndexLignes& Index_lignes() const;
  // The range of row i (1-based) in the index; empty for a row outside 1..M. For a
  // symmetric pattern, valid until the next call.
  void Bornes_ligne(int i, int& debut, int& fin) const;
  // Column (0-based) of entry e of the range of the last Bornes_ligne.
  int Colonne_index(int e) const { return index_.symetrique ? rowind_(index_.premier + e) : index_.colonne[e]; }

  void Ajoute(const Mat_abstraite& b, double signe, const char* methode);
  bool Meme_topologie(const Mat_creuse_CompCol& b) const;
  // this += signe b entry by entry when each entry of b has its place (see operator+=);
  // false, nothing changed, otherwise.
  bool Ajoute_motif_inclus(const Mat_creuse_CompCol& b, double signe);
  void Produit(const double* x, double* y) const;        // y = A x
  void Produit_trans(const double* x, double* y) const;  // y = A^T x

  mutable IndexLignes index_;  // cache derived from the pattern (never copied)

  // Entries written outside an extensible pattern, by (column, row), 0-based.
  double& Entree_etendue(int i, int j);
  double Valeur_etendue(int i, int j) const;
  // They join the pattern, with their mirrors (a new pattern).
  void Integre_hors_motif() const;
  bool extensible_ = false;
  int nb_extensions_ = 0;
  mutable std::map<std::pair<int, int>, double> hors_motif_;

  // Direct solve: factors of the matrix (never copied).
  bool Directe() const { return type_resolution == CHOLESKY || type_resolution == GAUSS; }
  void Factorise_directe();
  // Makes the factors asked by Preparation_resol, or those of the values held when none
  // are (a Simple_ solve of a matrix never prepared).
  void Factorise_si_besoin() const;
  std::unique_ptr<Solveur_creux_direct> direct_;
  mutable bool factorisation_demandee_ = false;  // by Preparation_resol, not made yet

  // During a solve, a matrix whose pattern and values are symmetric multiplies through its
  // lower triangle only (half the reading), with the sums of the full product in their
  // order. place_diag_: the diagonal's place in each column; curseur_: work of the check.
  struct PendantResolution;
  bool Prepare_produit_sym() const;
  void Produit_sym(const double* x, double* y) const;
  mutable bool produit_sym_ = false;
  mutable std::vector<int> place_diag_;
  mutable std::vector<int> curseur_;
};

std::ostream& operator<<(std::ostream& s, const Mat_creuse_CompCol& m);
std::istream& operator>>(std::istream& s, Mat_creuse_CompCol& m);

#endif
