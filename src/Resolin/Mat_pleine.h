#ifndef MAT_PLEINE_H
#define MAT_PLEINE_H

// Dense matrix: every entry of an nb_lig x nb_col matrix is stored, row after row, in
// one block; each row is also seen as a Vecteur view on that block.
//
// Square matrices of order <= 3 solve by Cramer by default, larger ones by Cholesky on
// the lower triangle; any matrix of one row solves by Cramer. Resizing and dense
// assignment keep the three kinds of the target. A singular Cramer solve or inverse
// throws ErrResolve_system_lineaire(1); every other misuse stops the run.

#include <iosfwd>

#include "Resolin/Mat_abstraite.h"
#include "containers/Tableau.h"
#include "geometry/Vecteur.h"

class Coordonnee;
class CoordonneeB;
class CoordonneeH;

class Mat_pleine : public Mat_abstraite
{
 public:
  // ---- construction, size, lifetime ----
  // 0 x 0, RECTANGLE, CHOLESKY.
  Mat_pleine();
  // n x m, every entry val; CARREE + CRAMER when n = m <= 3, CARREE + CHOLESKY when
  // n = m > 3, else RECTANGLE + CHOLESKY; preconditioner RIEN_PRECONDITIONNEMENT.
  Mat_pleine(int n, int m, double val = 0.);
  // Deep copy (kinds, owned values, fresh row views).
  Mat_pleine(const Mat_pleine& a);
  // Shape and kinds of mat laid over the caller's block v (at least rows x columns
  // values, never owned nor freed by this matrix, and which must outlive it); with
  // recopie, mat's values are copied into the block. Such a matrix cannot be resized.
  Mat_pleine(bool recopie, double* v, const Mat_pleine& mat);
  // Deletes the row views, then the owned storage.
  ~Mat_pleine() override;

  // ---- interface operations ----
  // Dense assignment when b is of the same storage kind, else stop.
  Mat_abstraite& operator=(const Mat_abstraite& b) override;
  void Transfert_vers_mat(Mat_abstraite& b) override;
  // Same kind: equal shapes, dense sum; DIAGONALE: equal rows, diagonal only; else stop.
  void operator+=(const Mat_abstraite& b) override;
  void operator-=(const Mat_abstraite& b) override;
  void operator*=(const double a) override;
  // Same kind and shape: exact equality; another kind or shape stops.
  bool operator==(const Mat_abstraite& b) const override;
  Mat_abstraite* NouvelElement() const override;
  void Affiche() const override;
  void Initialise(double a) override;
  void Libere() override;
  int Nb_ligne() const override { return tab_val.Taille(); }
  int Nb_colonne() const override { return (tab_val.Taille() > 0) ? tab_val(1)->Taille() : 0; }
  // Square and every pair (i,j), (j,i) equal in the sense of diffpetit.
  int Symetrie() const override;
  double& operator()(int i, int j) override { return (*tab_val(i))(j); }
  bool Existe(int, int) const override { return true; }
  double operator()(int i, int j) const override { return (*tab_val(i))(j); }
  // Row view i: writing into it writes into the matrix; valid until the next resize.
  Vecteur& Ligne_set(int i) override { return *tab_val(i); }
  Vecteur Ligne(int i) const override;
  Vecteur LigneSpe(int i) const override { return Ligne(i); }
  void RemplaceLigneSpe(int i, const Vecteur& v) override;
  void MetValLigne(int i, double a) override;
  Vecteur Colonne(int j) const override;
  Vecteur ColonneSpe(int j) const override { return Colonne(j); }
  void RemplaceColonneSpe(int j, const Vecteur& v) override;
  void MetValColonne(int j, double a) override;

  // Solve family (see Mat_abstraite); SYMETRISATION_PUIS_CHOLESKY symmetrises the matrix.
  Vecteur Resol_syst(const Vecteur& b, const double& tol = tol_defaut, int maxit = maxit_defaut,
                     int restart = restart_defaut) override;
  Vecteur& Resol_systID(Vecteur& b, const double& tol = tol_defaut, int maxit = maxit_defaut,
                        int restart = restart_defaut) override;
  Tableau<Vecteur> Resol_syst(const Tableau<Vecteur>& b, const double& tol = tol_defaut,
                              int maxit = maxit_defaut, int restart = restart_defaut) override;
  Tableau<Vecteur>& Resol_systID(Tableau<Vecteur>& b, const double& tol = tol_defaut, int maxit = maxit_defaut,
                                 int restart = restart_defaut) override;
  Vecteur& Resol_systID_2(const Vecteur& b, Vecteur& x, const double& tol = tol_defaut,
                          int maxit = maxit_defaut, int restart = restart_defaut) override;
  // Cholesky kinds: factorises in place (the lower triangle then holds L, the upper
  // triangle keeps A); other kinds: the tests only.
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

  Vecteur Prod_vec_mat(const Vecteur& v) const override;
  Vecteur& Prod_vec_mat(const Vecteur& v, Vecteur& r) const override;
  Vecteur Prod_mat_vec(const Vecteur& v) const override;
  Vecteur& Prod_mat_vec(const Vecteur& v, Vecteur& r) const override;
  double Prod_Ligne_vec(int i, const Vecteur& v) const override;
  double Prod_vec_col(int j, const Vecteur& v) const override;
  double vectT_mat_vec(const Vecteur& u, const Vecteur& w) const override;
  // 2 x rows x columns.
  int Place() const override { return 2 * Nb_ligne() * Nb_colonne(); }

  // ---- dense operations ----
  using Mat_abstraite::operator*;
  // n x m (negative stops), every entry val; the kinds stay.
  void Initialise(int n, int m, double val);
  void Zero() { val_de_base.Zero(); }
  // Row view i (as Ligne_set).
  Vecteur& operator()(int i) { return *tab_val(i); }
  // A v.
  Vecteur operator*(const Vecteur& v) const { return Prod_mat_vec(v); }
  // New matrices Mat_pleine(rows, cols, 0) holding the sum, difference, negation (equal
  // shapes required).
  Mat_pleine operator+(const Mat_pleine& b) const;
  Mat_pleine operator-(const Mat_pleine& b) const;
  Mat_pleine operator-() const;
  void operator+=(const Mat_pleine& b);
  void operator-=(const Mat_pleine& b);
  // Product (columns of this = rows of b).
  Mat_pleine operator*(const Mat_pleine& b) const;
  // Copy times a.
  Mat_pleine operator*(double a) const;
  // Same shape and every value exactly equal (false otherwise, no stop).
  bool operator==(const Mat_pleine& b) const;
  // New Mat_pleine(cols, rows, 0) holding the transpose (a matrix with no row or
  // column stops).
  Mat_pleine Transpose() const;
  // Values and shape of b; the kinds of this matrix stay.
  Mat_pleine& operator=(const Mat_pleine& b);

  // Prints the pairs that Symetrie finds different.
  void AfficheNonSymetries() const;
  // a(i,j) = a(j,i) = their mean, for i < j.
  void Symetrisation();
  // Largest |a(i,j)| and its indices (first reached, row by row); 0 and (0,0) for an
  // empty or zero matrix.
  double MaxiValAbs(int& i, int& j) const;
  // Largest sum of |a(i,j)| over a row, and that row; 0 and 0 when all sums are 0.
  double Maxi_ligne_ValAbs(int& i) const;

  // ---- columns read as the vectors of a base ----
  // One point of dimension nb_lig per column (column j in element j).
  Tableau<Coordonnee> Coordonnee_Base_associee() const;
  Tableau<CoordonneeH> CoordonneeH_Base_associee() const;
  Tableau<CoordonneeB> CoordonneeB_Base_associee() const;
  // Column j as one point of dimension nb_lig.
  Coordonnee Coordonnee_Base_associee(int j) const;
  CoordonneeH CoordonneeH_Base_associee(int j) const;
  CoordonneeB CoordonneeB_Base_associee(int j) const;

  // ---- direct solutions ----
  // Cholesky factor of the leading n x n block into L (L may be this matrix), as
  // A = L S L^T with S the signs of the pivots: a negative pivot d is kept as the diagonal
  // -sqrt(-d) (the plain L L^T when A is positive definite); a zero pivot is not tested.
  void Triangulation(int n, Mat_pleine& L);
  // Solves L S L^T x = b; x has n components and may be b.
  void Resolution(int n, const Mat_pleine& L, const Vecteur& b, Vecteur& x) const;
  // Explicit solution, order 1 to 3; x may be b. Singular: ErrResolve_system_lineaire.
  void Cramer(const Vecteur& b, Vecteur& x) const;
  // The same for each b(k); x is resized to as many vectors of n components (x may be b).
  void Cramer(const Tableau<Vecteur>& b, Tableau<Vecteur>& x) const;
  // Inverse of a matrix of order 1 to 3 (scaled by its largest entry first); singular:
  // ErrResolve_system_lineaire.
  Mat_pleine Inverse() const;
  // The same into res, which must be n x n; returns res.
  Mat_pleine& Inverse(Mat_pleine& res) const;
  // Determinant, order 1 to 3, no threshold.
  double Determinant() const;

  // Reads the text form written by operator<< (the kinds stay).
  friend std::istream& operator>>(std::istream& s, Mat_pleine& m);
  // "Mat_pleine " rows " X " columns " " then the values as a Vecteur.
  friend std::ostream& operator<<(std::ostream& s, const Mat_pleine& m);

 protected:
  Vecteur val_de_base;       // all values, row-major (owned, except over caller storage)
  Tableau<Vecteur*> tab_val; // one view per row on val_de_base (views owned)

  // Builds the row views of an n x m shape over val_de_base.
  void Creation_tab_val(int n, int m);
  // Rebuilds them after a change of storage, keeping the views still right.
  void Change_tailles_tab_val(int n, int m);

 private:
  // Solver kind to use: CRAMER for one row, else the declared one; prints the symmetry
  // warning and checks the shape (ligne_methode ends the messages, variante picks the
  // wording of the warning; sur_methode: test the method rather than the declared kind).
  Enum_type_resolution_matri Choix_methode(const char* ligne_methode, int variante, bool sur_methode) const;
  // Method for the prepared solutions (no test).
  Enum_type_resolution_matri Methode_simple() const;
};

std::ostream& operator<<(std::ostream& s, const Mat_pleine& m);
std::istream& operator>>(std::istream& s, Mat_pleine& m);

#endif
