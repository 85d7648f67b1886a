#ifndef MAT_ABSTRAITE_H
#define MAT_ABSTRAITE_H

// Abstract matrix through which the program handles its global and local matrices.
//
// Every storage derives from it and keeps the order of the virtual operations below.
// Indices are 1-based. A matrix owns its storage. Misuse (index, size, storage kind,
// solver kind) is reported by the concrete class and stops the run through Sortie(1); a
// singular direct solve throws ErrResolve_system_lineaire. An iterative solve never
// throws: its return code is kept (Code_retour_resolution) for the caller to act on.
//
// Solve family: suffix ID, the solution replaces the right-hand side; suffix _2, the
// solution goes into the caller's x; prefix Simple_, the matrix was prepared by
// Preparation_resol and is only substituted. tol, maxit and restart matter only to the
// iterative solver kinds (relative residual, iteration budget, GMRES restart length).

#include <iosfwd>
#include <string>

#include "enums/Enum_matrice.h"
#include "enums/Enum_preconditionnement.h"
#include "enums/Enum_type_resolution_matri.h"

class Vecteur;
class Coordonnee3;
class VeurPropre;
template <class T> class Tableau;
template <class T> class MV_Vector;

class Mat_abstraite
{
 public:
  // Default solver arguments of the callers that have none of their own.
  static constexpr double tol_defaut = 1e-7;
  static constexpr int maxit_defaut = 150;
  static constexpr int restart_defaut = 32;
  // Code of an iterative solve whose preconditioner broke down: nothing was solved.
  static constexpr int code_echec_preconditionneur = 8;
  // Code of an iterative solve that spent its budget of iterations (NB_ITER_NONDIRECTE).
  static constexpr int code_budget_epuise = 1;

  // Stores the three kinds.
  Mat_abstraite(Enum_matrice type_mat, Enum_type_resolution_matri type_resol,
                Enum_preconditionnement type_precondi);
  // Copies the three kinds.
  Mat_abstraite(const Mat_abstraite& a);
  virtual ~Mat_abstraite();

  // Storage kind, fixed at construction.
  Enum_matrice Type_matrice() const { return type_matrice; }
  // Solver kind and preconditioner kind in use.
  Enum_type_resolution_matri Type_resolution() const { return type_resolution; }
  Enum_preconditionnement Type_preconditionnement() const { return type_preconditionnement; }
  // Code of the last iterative solve of this matrix (0: converged; 1: budget spent;
  // 2 to 7: breakdown of the method; code_echec_preconditionneur: breakdown of the
  // preconditioner); 0 after a direct solve.
  int Code_retour_resolution() const { return code_retour_resolution; }

  // ---- virtual operations, in this order for every storage ----
  // Copies the entries of b (same storage kind and dimensions, else stop); b may be this
  // matrix itself (nothing changes: a factorised matrix keeps its factors).
  virtual Mat_abstraite& operator=(const Mat_abstraite& b) = 0;
  // b set to 0, then every stored entry of this matrix written into b.
  virtual void Transfert_vers_mat(Mat_abstraite& b) = 0;
  // Adds, subtracts b (same kind and dimensions, else stop).
  virtual void operator+=(const Mat_abstraite& b) = 0;
  virtual void operator-=(const Mat_abstraite& b) = 0;
  // Every stored entry times a.
  virtual void operator*=(const double a) = 0;
  // Same dimensions and equal entries; another storage kind stops.
  virtual bool operator==(const Mat_abstraite& b) const = 0;
  // New heap copy, owned by the caller.
  virtual Mat_abstraite* NouvelElement() const = 0;
  // Prints the whole matrix on standard output.
  virtual void Affiche() const = 0;
  // Every stored entry set to a.
  virtual void Initialise(double a) = 0;
  // Releases the storage: the matrix becomes empty.
  virtual void Libere() = 0;
  // Number of rows; number of columns (the band width for band storages).
  virtual int Nb_ligne() const = 0;
  virtual int Nb_colonne() const = 0;
  // 1 when the matrix is to be treated as symmetric, else 0.
  virtual int Symetrie() const = 0;
  // Writable entry (i, j), which the storage must hold; valid until the storage changes.
  virtual double& operator()(int i, int j) = 0;
  // Whether the storage holds entry (i, j).
  virtual bool Existe(int i, int j) const = 0;
  // Value of entry (i, j).
  virtual double operator()(int i, int j) const = 0;
  // Writable row i as a vector (dense storage only; the others stop); valid until the
  // storage changes.
  virtual Vecteur& Ligne_set(int i) = 0;
  // Row i, one component per column, 0 where nothing is stored.
  virtual Vecteur Ligne(int i) const = 0;
  // Row i in the storage's own layout; RemplaceLigneSpe writes it back.
  virtual Vecteur LigneSpe(int i) const = 0;
  virtual void RemplaceLigneSpe(int i, const Vecteur& v) = 0;
  // Every stored entry of row i set to a.
  virtual void MetValLigne(int i, double a) = 0;
  // Column j, one component per row; in the storage's layout; written back; set to a.
  virtual Vecteur Colonne(int j) const = 0;
  virtual Vecteur ColonneSpe(int j) const = 0;
  virtual void RemplaceColonneSpe(int j, const Vecteur& v) = 0;
  virtual void MetValColonne(int j, double a) = 0;

  // Solution of A x = b (b unchanged); direct solves may overwrite the matrix.
  virtual Vecteur Resol_syst(const Vecteur& b, const double& tol = tol_defaut, int maxit = maxit_defaut,
                             int restart = restart_defaut) = 0;
  // The same, the solution replaces b; returns b.
  virtual Vecteur& Resol_systID(Vecteur& b, const double& tol = tol_defaut, int maxit = maxit_defaut,
                                int restart = restart_defaut) = 0;
  // One solution per right-hand side.
  virtual Tableau<Vecteur> Resol_syst(const Tableau<Vecteur>& b, const double& tol = tol_defaut,
                                      int maxit = maxit_defaut, int restart = restart_defaut) = 0;
  virtual Tableau<Vecteur>& Resol_systID(Tableau<Vecteur>& b, const double& tol = tol_defaut,
                                         int maxit = maxit_defaut, int restart = restart_defaut) = 0;
  // b unchanged, the solution goes into x; returns x.
  virtual Vecteur& Resol_systID_2(const Vecteur& b, Vecteur& x, const double& tol = tol_defaut,
                                  int maxit = maxit_defaut, int restart = restart_defaut) = 0;
  // Prepares the direct solution once (factors in place); nothing for iterative kinds.
  virtual void Preparation_resol() = 0;
  // Whether Preparation_resol and the solutions leave the entries as they are (the factors
  // held apart), so that the matrix still gives its products once prepared.
  virtual bool Preparation_garde_les_valeurs() const { return false; }
  // Solutions with a matrix prepared by Preparation_resol (substitution only).
  virtual Vecteur Simple_Resol_syst(const Vecteur& b, const double& tol = tol_defaut,
                                    int maxit = maxit_defaut, int restart = restart_defaut) const = 0;
  virtual Vecteur& Simple_Resol_systID(Vecteur& b, const double& tol = tol_defaut, int maxit = maxit_defaut,
                                       int restart = restart_defaut) const = 0;
  virtual Tableau<Vecteur> Simple_Resol_syst(const Tableau<Vecteur>& b, const double& tol = tol_defaut,
                                             int maxit = maxit_defaut, int restart = restart_defaut) const = 0;
  virtual Tableau<Vecteur>& Simple_Resol_systID(Tableau<Vecteur>& b, const double& tol = tol_defaut,
                                                int maxit = maxit_defaut,
                                                int restart = restart_defaut) const = 0;
  virtual Vecteur& Simple_Resol_systID_2(const Vecteur& b, Vecteur& x, const double& tol = tol_defaut,
                                         int maxit = maxit_defaut, int restart = restart_defaut) const = 0;

  // v^T A (one component per column); into r, returns r.
  virtual Vecteur Prod_vec_mat(const Vecteur& v) const = 0;
  virtual Vecteur& Prod_vec_mat(const Vecteur& v, Vecteur& r) const = 0;
  // A v (one component per row); into r, returns r.
  virtual Vecteur Prod_mat_vec(const Vecteur& v) const = 0;
  virtual Vecteur& Prod_mat_vec(const Vecteur& v, Vecteur& r) const = 0;
  // sum_j A(i,j) v(j); sum_i v(i) A(i,j); u^T A w.
  virtual double Prod_Ligne_vec(int i, const Vecteur& v) const = 0;
  virtual double Prod_vec_col(int j, const Vecteur& v) const = 0;
  virtual double vectT_mat_vec(const Vecteur& u, const Vecteur& w) const = 0;
  // Estimate of the size of the storage (printed only).
  virtual int Place() const = 0;
  // Prints rows i1..i2 by di and columns j1..j2 by dj on standard output (width 11,
  // 7 digits; the precision stays set); returns standard output.
  virtual std::ostream& Affiche1(int i1, int i2, int di, int j1, int j2, int dj) const;
  // The same with a column width nd (nd < 7: a notice only).
  virtual std::ostream& Affiche2(int i1, int i2, int di, int j1, int j2, int dj, int nd) const;
  // Sets the solver kind and the preconditioner kind.
  virtual void Change_Choix_resolution(Enum_type_resolution_matri type_resol,
                                       Enum_preconditionnement type_precondi);
  // x^T A as a new kit vector owning its values (x unchanged).
  virtual MV_Vector<double> trans_mult(const MV_Vector<double>& x) const;

  // ---- shared operations ----
  // Negation of operator==.
  bool operator!=(const Mat_abstraite& b) const { return !(*this == b); }
  // A x as a new kit vector owning its values (A square; x unchanged).
  MV_Vector<double> operator*(const MV_Vector<double>& x) const;
  // A x, x^T A (A square) into r: r takes Nb_ligne(), respectively x's size, when its
  // size differs (a reference of another size stops). Through Prod_mat_vec and
  // Prod_vec_mat over views of x and r: nothing is allocated once r has its size, when
  // the storage's products into a result allocate nothing. Return r.
  MV_Vector<double>& mult(const MV_Vector<double>& x, MV_Vector<double>& r) const;
  MV_Vector<double>& mult_trans(const MV_Vector<double>& x, MV_Vector<double>& r) const;
  // Every diagonal entry strictly below seuil becomes val; true when one was replaced.
  bool Limitation_min_diag(double seuil, double val);
  // (smallest A(i,i), largest A(i,i), mean of |A(i,i)|); printed when affiche.
  Coordonnee3 MinMaxMoy(bool affiche) const;
  // Asks on the console whether and which part of the matrix to print, then prints it
  // with Affiche2 under the title.
  void Affichage_ecran(const std::string& titre) const;

  // Iterative solution of A x = b with the solver and preconditioner kinds of the
  // matrix: x holds the first guess on entry and the last iterate on return. Returns
  // the method's code (0 converged, 1 budget spent, 2..7 breakdown), also kept for
  // Code_retour_resolution; a preconditioner that breaks down is reported and gives
  // code_echec_preconditionneur, x left as it came. A kind the driver does not handle stops the run. Each
  // iteration polls the recorded interrupts (a recorded SIGINT stops the run there). A
  // GMRES restart length beyond the size of the system counts as that size.
  int Resolution_syst(const Vecteur& b, Vecteur& x, const double& tol, int maxit, int restart) const;
  // Eigenpairs of smallest magnitude of K phi = lambda KG phi (K this matrix) by inverse
  // iteration with KG-deflation, as many as tab holds, entry k receiving the k-th (phi
  // normed by phi^T KG phi = 1, or -1 for a negative eigenvalue when KG is indefinite). K
  // and KG are unchanged (the solves use copies of K).
  // A pair not converged in 500 iterations is reported and ends the computation, the
  // later entries keeping what they held. Each iteration polls the recorded interrupts.
  // Returns tab.
  Tableau<VeurPropre>& V_Propres(Mat_abstraite& KG, Tableau<VeurPropre>& tab);
  // The same for each b(k) into x(k) (x at least as long as b), with one preconditioner;
  // returns the first non-zero code met, else 0.
  int Resolution_syst(const Tableau<Vecteur>& b, Tableau<Vecteur>& x, const double& tol, int maxit,
                      int restart) const;

 protected:
  Enum_matrice type_matrice;                   // storage kind
  Enum_type_resolution_matri type_resolution;  // solver kind of the Resol_syst family
  Enum_preconditionnement type_preconditionnement;  // preconditioner of the iterative kinds
  mutable int code_retour_resolution = 0;      // code of the last iterative solve
};

// Writes n blanks on standard output (nothing when n <= 0).
void SortBlanc(int n);

#endif
