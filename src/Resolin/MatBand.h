#ifndef MATBAND_H
#define MATBAND_H

// Symmetric band matrix: only the half band with the diagonal is stored, lb rows by dim
// columns, column after column. Entry A(i,j) = A(j,i), |i - j| < lb, lives at band row
// lb - |i - j| of column max(i,j), so column k holds A(k-lb+1,k) .. A(k,k), the diagonal
// last. The first lb - k slots of column k < lb lie outside the matrix but belong to the
// storage (initialised, copied, compared, written).
//
// CHOLESKY solves by an in-place L D L^T factorisation without pivoting (afterwards the
// storage holds the factors: 1/d_k on the diagonal, L(i,p) at the place of A(p,i)); any
// other solver kind goes to the iterative driver. Misuse stops the run through Sortie(1).

#include <iosfwd>
#include <vector>

#include "Resolin/Mat_abstraite.h"
#include "containers/Tableau.h"
#include "geometry/Vecteur.h"

class MatBand : public Mat_abstraite
{
 public:
  // Empty: BANDE_SYMETRIQUE, CHOLESKY, no preconditioner.
  MatBand();
  // lb x dim slots, left unset, respectively all a; another kind than BANDE_SYMETRIQUE or
  // a negative size stops.
  MatBand(Enum_matrice type_mat, int lb, int dim);
  MatBand(Enum_matrice type_mat, int lb, int dim, double a);
  MatBand(const MatBand& m);
  ~MatBand() override;

  Mat_abstraite& operator=(const Mat_abstraite& b) override;
  void Transfert_vers_mat(Mat_abstraite& b) override;
  // Same kind and dim, lb the same or narrower: slot by slot; DIAGONALE: the diagonal only.
  void operator+=(const Mat_abstraite& b) override;
  void operator-=(const Mat_abstraite& b) override;
  void operator*=(const double a) override;
  // Another kind stops; other sizes: false; else every slot equal.
  bool operator==(const Mat_abstraite& b) const override;
  Mat_abstraite* NouvelElement() const override { return new MatBand(*this); }
  void Affiche() const override;
  void Initialise(double a) override;
  void Libere() override;
  int Nb_ligne() const override { return dim; }
  // The half-band width, not the order.
  int Nb_colonne() const override { return lb; }
  int Symetrie() const override { return 1; }
  // Entry (i,j) inside the band and the matrix, else stop.
  double& operator()(int i, int j) override;
  bool Existe(int i, int j) const override { return Ecart(i, j) < lb; }
  // 0 outside the band; indices outside the matrix stop.
  double operator()(int i, int j) const override;
  // Not available: stops.
  Vecteur& Ligne_set(int i) override;
  Vecteur Ligne(int i) const override;
  // 2 lb - 1 components: A(i,j) at j - i + lb (the diagonal at lb).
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
  Tableau<Vecteur> Resol_syst(const Tableau<Vecteur>& b, const double& tol = tol_defaut,
                              int maxit = maxit_defaut, int restart = restart_defaut) override;
  Tableau<Vecteur>& Resol_systID(Tableau<Vecteur>& b, const double& tol = tol_defaut, int maxit = maxit_defaut,
                                 int restart = restart_defaut) override;
  // CHOLESKY: x = b then solved in place; iterative kinds start from x.
  Vecteur& Resol_systID_2(const Vecteur& b, Vecteur& x, const double& tol = tol_defaut,
                          int maxit = maxit_defaut, int restart = restart_defaut) override;
  // CHOLESKY: factorises in place; otherwise nothing.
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
  int Place() const override { return lb * dim; }
  std::ostream& Affiche1(int i1, int i2, int di, int j1, int j2, int dj) const override;
  std::ostream& Affiche2(int i1, int i2, int di, int j1, int j2, int dj, int nd) const override;

  // ---- band operations ----
  // The products of nb vectors of x at once into those of y (the order's components each,
  // one vector after the other; x and y distinct), each the same to the bit as Prod_mat_vec.
  void Prod_mat_vec_bloc(const double* x, double* y, int nb) const;
  // Slot of A(i, j) for 1 <= i <= j <= order, j - i < lb: unchecked (the caller checks its
  // range once).
  double& Place_haute(int i, int j) { return bande[lb - (j - i) - 1 + static_cast<long>(j - 1) * lb]; }
  // New sizes (negative stops): the same ones keep the values, others give zeros.
  void Change_taille(int lb, int dim);
  MatBand& operator=(const MatBand& b);
  // Substitution only, on factors left by Preparation_resol; b must have dim components.
  void Resol_systID_sans_triangul(Vecteur& b) const;
  // Factorises TRAID (order NBDL, width LB) in place and solves SG in place.
  void ResoBand(MatBand& TRAID, int LB, int NBDL, Vecteur& SG);
  void ResoBand(MatBand& TRAID, int LB, int NBDL, Tableau<Vecteur>& SG);

  // "MatBand " lb " " dim " " then every slot followed by " ".
  friend std::ostream& operator<<(std::ostream& s, const MatBand& m);
  // Reads that form; the storage takes the sizes read first.
  friend std::istream& operator>>(std::istream& s, MatBand& m);

 private:
  double* bande = nullptr;  // lb * dim slots, column after column (owned)
  int lb = 0;               // half-band width counted with the diagonal
  int dim = 0;              // order
  std::vector<int> pivots_nuls;  // unknowns (1-based) of the zero pivots of the last factorisation
  std::vector<double> diag_nuls; // their diagonal terms before it

  static int Ecart(int i, int j) { return (i > j) ? i - j : j - i; }
  // Slot of band row ii, column jj (1-based); outside the storage: message, then stop.
  double& c(int ii, int jj);
  double cConst(int ii, int jj) const;
  // Allocates lb * dim slots (message and stop on failure); ligne_methode names the caller.
  void Alloue(const char* ligne_methode);
  // Stops when (i,j) lies outside the matrix or the band (texts of the two accessors).
  __attribute__((cold, noinline)) void Verif_acces(int i, int j, bool ecriture) const;
  // In-place L D L^T factorisation; w: dim reals of work space.
  void REDUCT(double* w);
  // The same by blocks of nb_bloc columns (bands wider than nb_bloc); wp and lp: the
  // work space of the rows coupled with a block (m8 x nb_bloc and m4 x nb_bloc reals, the
  // half band rounded up to 8 and 4), w: nb_bloc reals. It throws nothing (it is compiled
  // for several processors).
  void REDUCT_par_blocs(double* wp, double* lp, double* w) noexcept;
  // its body, and that body compiled for the processors without and with AVX2
  void REDUCT_par_blocs_corps(double* wp, double* lp, double* w) noexcept;
  void REDUCT_par_blocs_base(double* wp, double* lp, double* w) noexcept;
  void REDUCT_par_blocs_avx2(double* wp, double* lp, double* w) noexcept;
  // REDUCT, then the unknowns whose pivot is zero to rounding against the diagonal term of
  // the matrix are kept in pivots_nuls (the matrix is singular along them).
  void Factorise_LDLt();
  // A pivot d of the factorisation with |d| <= this fraction of its diagonal term is zero.
  static constexpr double pivot_nul_relatif = 1e-11;
  // After the forward sweep z = L^-1 b, z_k at a zero pivot k is the product of b with a
  // null direction of the matrix: beyond this fraction of max |z| the system has no
  // solution (b is not balanced along the null direction).
  static constexpr double second_membre_incompatible = 1e-10;
  // A right-hand side that the singular matrix cannot balance is reported and throws
  // ErrResolve_system_lineaire; z: the forward sweep.
  void Verifie_compatibilite(const double* z) const;
  static constexpr int nb_bloc = 32;
  // Forward, scaling and backward sweeps on y (dim components).
  void RESOLT(double* y) const;
  // Smallest and largest |diagonal slot|.
  void PminPmax(double& pmin, double& pmax) const;
  // Size message of the products (goes on).
  void Message_taille(int taille, const char* ligne_methode) const;
  // r = A v, both of dim components.
  Vecteur& Prod_mat_vec_sans_message(const Vecteur& v, Vecteur& r) const;
  // this += signe * b (band of the same order and a width up to lb, or diagonal); methode
  // ends the messages.
  void Ajoute(const Mat_abstraite& b, double signe, const char* methode);
  // Factorisation with the pivot reports, then the substitution of each SG(k).
  void Factorise_et_resout(int LB, int NBDL, Tableau<Vecteur*>& SG);
  // Stops when y has fewer than dim components.
  void Verif_taille_solution(const Vecteur& y) const;
};

// Writes c n times on standard output (nothing when n <= 0).
void Sortcar(int n, char c);

std::ostream& operator<<(std::ostream& s, const MatBand& m);
std::istream& operator>>(std::istream& s, MatBand& m);

#endif
