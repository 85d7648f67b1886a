#ifndef MATLAPACK_H
#define MATLAPACK_H

// Matrix whose entries live in the array layouts of LAPACK and CBLAS, so that solves and
// products are handed to those libraries on the storage itself. Five storage kinds:
//   CARREE_LAPACK, RECTANGLE_LAPACK   full, column-major, lda = max(1, n)
//   CARREE_SYMETRIQUE_LAPACK          upper triangle packed column by column
//   BANDE_SYMETRIQUE_LAPACK           upper band, kd = lb - 1, lda = lb, diagonal last row
//   BANDE_NON_SYMETRIQUE_LAPACK       general band of the LU solvers, lb odd,
//                                     kl = ku = (lb-1)/2, lda = 2 kl + ku + 1, the first kl
//                                     rows kept for the fill-in of the factorisation
// For the band kinds Nb_colonne() is the band width lb, not the order. In the symmetric
// kinds A(i,j) and A(j,i) share one slot. A direct solve or Preparation_resol leaves the
// factors in the storage: later accesses, products and printing see the factors.
// Full kinds of order <= 16 are solved by a plain partial-pivot Gauss on the storage,
// leaving the same factors and pivots as LAPACK.
// Misuse stops the run through Sortie(1); a LAPACK code other than 0 prints its message
// and throws ErrResolve_system_lineaire.

#include <iosfwd>
#include <memory>
#include <string>

#include "Resolin/Mat_abstraite.h"
#include "containers/Tableau.h"
#include "geometry/Vecteur.h"

class MatLapack : public Mat_abstraite
{
 public:
  // Empty RECTANGLE_LAPACK, GAUSS, no preconditioner.
  MatLapack();
  // n x m full matrix (CARREE_LAPACK, also when n != m), or, with symetrique, packed
  // symmetric (RIEN_TYPE_RESOLUTION_MATRI then becomes CHOLESKY); every entry val_init.
  MatLapack(int n, int m, bool symetrique, double val_init, Enum_type_resolution_matri type_resol,
            Enum_preconditionnement type_precondi);
  // Band matrix of order dim and width lb (see above); the bool is not used.
  MatLapack(Enum_matrice type_mat, int lb, int dim, bool inutilise, double val_init,
            Enum_type_resolution_matri type_resol, Enum_preconditionnement type_precondi);
  // Copies the kinds, sizes and entries; neither pivots nor work matrix.
  MatLapack(const MatLapack& a);
  ~MatLapack() override;

  Mat_abstraite& operator=(const Mat_abstraite& b) override;
  void Transfert_vers_mat(Mat_abstraite& b) override;
  // Same kind and sizes, a band of the same kind and order but narrower (on its diagonals),
  // or DIAGONALE (diagonal only).
  void operator+=(const Mat_abstraite& b) override;
  void operator-=(const Mat_abstraite& b) override;
  void operator*=(const double a) override;
  bool operator==(const Mat_abstraite& b) const override;
  Mat_abstraite* NouvelElement() const override { return new MatLapack(*this); }
  void Affiche() const override;
  // Every slot, reserved rows and slots outside the band included.
  void Initialise(double a) override;
  // Frees entries, pivots and work matrix; 0 x 0.
  void Libere() override;
  int Nb_ligne() const override { return nb_lign; }
  int Nb_colonne() const override { return nb_col; }
  int Symetrie() const override;
  double& operator()(int i, int j) override;
  // Only the stored half (i <= j) for the symmetric kinds.
  bool Existe(int i, int j) const override;
  // 0 outside the band for the band kinds.
  double operator()(int i, int j) const override;
  // Not available: stops.
  Vecteur& Ligne_set(int i) override;
  Vecteur Ligne(int i) const override;
  Vecteur LigneSpe(int i) const override;
  void RemplaceLigneSpe(int i, const Vecteur& v) override;
  void MetValLigne(int i, double a) override;
  Vecteur Colonne(int j) const override;
  Vecteur ColonneSpe(int j) const override;
  void RemplaceColonneSpe(int j, const Vecteur& v) override;
  void MetValColonne(int j, double a) override;

  Vecteur Resol_syst(const Vecteur& b, const double& tol = tol_defaut, int maxit = maxit_defaut,
                     int restart = restart_defaut) override;
  Vecteur& Resol_systID(Vecteur& b, const double& tol = tol_defaut, int maxit = maxit_defaut,
                        int restart = restart_defaut) override;
  // Several right-hand sides in one LAPACK call (through the work matrix mat_B).
  Tableau<Vecteur> Resol_syst(const Tableau<Vecteur>& b, const double& tol = tol_defaut,
                              int maxit = maxit_defaut, int restart = restart_defaut) override;
  Tableau<Vecteur>& Resol_systID(Tableau<Vecteur>& b, const double& tol = tol_defaut, int maxit = maxit_defaut,
                                 int restart = restart_defaut) override;
  Vecteur& Resol_systID_2(const Vecteur& b, Vecteur& x, const double& tol = tol_defaut,
                          int maxit = maxit_defaut, int restart = restart_defaut) override;
  // Factorises in place with the kind's direct solver; any other solver type stops.
  void Preparation_resol() override;
  // Substitutions with the factors (Preparation_resol or a direct solve first).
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
  // r resized and started from zero.
  Vecteur& Prod_vec_mat(const Vecteur& v, Vecteur& r) const override;
  // One CBLAS call; not available for CARREE_SYMETRIQUE_LAPACK.
  Vecteur Prod_mat_vec(const Vecteur& v) const override;
  // Allocates nothing once r has nb_lign components.
  Vecteur& Prod_mat_vec(const Vecteur& v, Vecteur& r) const override;
  double Prod_Ligne_vec(int i, const Vecteur& v) const override;
  double Prod_vec_col(int j, const Vecteur& v) const override;
  double vectT_mat_vec(const Vecteur& u, const Vecteur& w) const override;
  int Place() const override;
  std::ostream& Affiche1(int i1, int i2, int di, int j1, int j2, int dj) const override;
  std::ostream& Affiche2(int i1, int i2, int di, int j1, int j2, int dj, int nd) const override;
  // Symmetric kinds refuse GAUSS, the non-symmetric band refuses CHOLESKY (a notice,
  // then the kind's default with no preconditioner).
  void Change_Choix_resolution(Enum_type_resolution_matri type_resol,
                               Enum_preconditionnement type_precondi) override;

  // ---- operations of this storage ----
  // Entries of the full kinds, column after column (entry (i,j) at (i-1) + (j-1) nb_lign):
  // writing there writes the matrix.
  double* Valeurs_colonnes() { return mat.Pointeur_vect(); }
  // nb_co: columns (full and packed kinds) or lb (band kinds). The same sizes only refill
  // the entries (pivots and work matrix stay); other sizes free them first.
  void Change_taille(int nb_li, int nb_co, const double& val);
  // Same row and column counts, else stop; the entries are copied.
  MatLapack& operator=(const MatLapack& b);
  bool operator==(const MatLapack& b) const;
  void operator+=(const MatLapack& b);
  void operator-=(const MatLapack& b);
  MatLapack operator+(const MatLapack& b) const;
  MatLapack operator-(const MatLapack& b) const;
  MatLapack operator-() const;
  MatLapack operator*(const double& x) const;
  // Matrix product of two full matrices of the same kind (cblas_dgemm); a CARREE_LAPACK.
  MatLapack operator*(const MatLapack& b) const;
  // Full kinds: a CARREE_LAPACK nb_col x nb_lign; symmetric kinds: a copy; the
  // non-symmetric band: the transposed band in the same storage.
  MatLapack Transpose() const;
  // Inverse of a square full matrix with solver GAUSS (dgetrf, dgetri); this matrix keeps
  // its entries.
  MatLapack Inverse();
  // res (same counts) receives this matrix and is inverted in place; returns res.
  MatLapack& Inverse(MatLapack& res);
  // Stops unless the matrix is square, not empty, and each right-hand side has nb_lign
  // components; nom names the caller in the message.
  void Verif_nb_composante(const Vecteur& b, std::string nom) const;
  void Verif_nb_composante(const Tableau<Vecteur>& b, std::string nom) const;

  // "MatLapack_NxM " rows " " cols " " kind " valeurs= " then every slot.
  friend std::ostream& operator<<(std::ostream& s, const MatLapack& m);
  // Reads that form into a matrix of the same kind (resized when the counts differ).
  friend std::istream& operator>>(std::istream& s, MatLapack& m);

 private:
  int nb_lign = 0;  // rows; order for the band kinds
  int nb_col = 0;   // columns; band width lb for the band kinds
  int ldb = 1;      // leading dimension of right-hand sides: max(1, nb_lign)
  int kl = 0;       // sub-diagonals of the band
  int ku = 0;       // super-diagonals (kd for the symmetric band)
  int lda = 1;      // leading dimension of mat
  Vecteur mat;      // the entries in the kind's LAPACK layout (owned)
  std::unique_ptr<int[]> ipiv;         // pivots of the LU factorisations, nb_lign ints (owned, lazy)
  bool factorisee = false;             // mat holds the factors of a direct solve or preparation
  std::unique_ptr<MatLapack> mat_B;    // n x nrhs right-hand sides (owned, lazy)
  Vecteur travail;                     // work array of dgetri
  // Index map of the kind, chosen at construction: writable slot and value of (i, j).
  double& (MatLapack::*Coor)(int i, int j) = &MatLapack::Coor_GE;
  double (MatLapack::*Coor_const)(int i, int j) const = &MatLapack::Coor_GE_const;

  double& Coor_GE(int i, int j) { return mat(i + (j - 1) * lda); }
  double Coor_GE_const(int i, int j) const { return mat(i + (j - 1) * lda); }
  double& Coor_PP(int i, int j) { return (i <= j) ? mat(i + j * (j - 1) / 2) : mat(j + i * (i - 1) / 2); }
  double Coor_PP_const(int i, int j) const { return (i <= j) ? mat(i + j * (j - 1) / 2) : mat(j + i * (i - 1) / 2); }
  double& Coor_PB(int i, int j)
  {
    const int p = (i < j) ? i : j, q = (i < j) ? j : i;
    return mat(nb_col + p - q + (q - 1) * lda);
  }
  double Coor_PB_const(int i, int j) const
  {
    const int p = (i < j) ? i : j, q = (i < j) ? j : i;
    return mat(nb_col + p - q + (q - 1) * lda);
  }
  double& Coor_GB(int i, int j) { return mat(nb_col + i - j + (j - 1) * lda); }
  double Coor_GB_const(int i, int j) const { return mat(nb_col + i - j + (j - 1) * lda); }

  // Sets Coor and Coor_const after the kind.
  void Choix_coor();
  bool Bande() const
  {
    return type_matrice == BANDE_SYMETRIQUE_LAPACK || type_matrice == BANDE_NON_SYMETRIQUE_LAPACK;
  }
  bool Pleine() const { return type_matrice == CARREE_LAPACK || type_matrice == RECTANGLE_LAPACK; }
  bool Connue() const
  {
    return Pleine() || Bande() || type_matrice == CARREE_SYMETRIQUE_LAPACK;
  }
  // Stops with the "non implante" message and the tag when the kind is not one of the five.
  void Verif_type(const char* tag) const;
  // Band limits of row (or column) i: max(1, i-ku) .. min(n, i+ku).
  int Debut_bande(int i) const { return (i - ku > 1) ? i - ku : 1; }
  int Fin_bande(int i) const { return (i + ku < nb_lign) ? i + ku : nb_lign; }
  // this += signe * b, with the messages of the Mat_abstraite forms.
  void Ajoute(const Mat_abstraite& b, double signe, const char* methode);
  void Ajoute(const MatLapack& b, double signe, const char* methode_type, const char* methode_taille);

  // Allocates ipiv when absent.
  void Alloue_ipiv();
  // Stops unless b suits a direct solve: nb_lign components, a square matrix for the
  // full and packed kinds; nom names the caller.
  void Verif_second_membre(const Vecteur& b, const char* nom) const;
  // One-shot direct solve of nrhs columns stored at x (leading dimension ldb).
  void Resol_direct(double* x, int nrhs);
  // Whether the solver type is the kind's direct one.
  bool Direct() const;
  // Substitution of one vector with the factors.
  void Substitution(Vecteur& x) const;
  // Stops unless Preparation_resol was called (ipiv present or symmetric band).
  void Verif_preparation(const char* premier, const char* tag) const;
  // Turn a nonzero LAPACK code into its message and ErrResolve_system_lineaire.
  void GestionErreurDg_sv(const int& info) const;
  void GestionErreurDpbsv(const int& info) const;
  void GestionErreurInverse(const int& info, int cas, const std::string& routine) const;
  // Factorises and inverts c in place (c full, square).
  void Inverse_en_place(MatLapack& c);
};

std::ostream& operator<<(std::ostream& s, const MatLapack& m);
std::istream& operator>>(std::istream& s, MatLapack& m);

#endif
