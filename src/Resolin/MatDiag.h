#ifndef MATDIAG_H
#define MATDIAG_H

// Diagonal matrix (above all the lumped mass): the n diagonal values and a cached
// vector of their inverses, so that a direct solution is one product per component.
// The cache is valid while inv_diag_a_jour is true; every writer of the diagonal either
// keeps it right or clears the flag (the writable access clears it). Direct kinds:
// CHOLESKY and DIRECT_DIAGONAL; the others go to the iterative driver. Misuse stops the
// run through Sortie(1); a zero diagonal value is not reported (infinite inverse).

#include "Resolin/Mat_abstraite.h"
#include "containers/Tableau.h"
#include "geometry/Vecteur.h"

class MatDiag : public Mat_abstraite
{
 public:
  // DIAGONALE, DIRECT_DIAGONAL, no preconditioner; the inverses not computed.
  MatDiag();
  // n zeros; n values a (the inverse vector also holds a until computed).
  explicit MatDiag(int n);
  MatDiag(int n, double a);
  MatDiag(const MatDiag& m);
  ~MatDiag() override;

  // From a diagonal matrix of the same size: the three fields.
  Mat_abstraite& operator=(const Mat_abstraite& b) override;
  void Transfert_vers_mat(Mat_abstraite& b) override;
  // Diagonal matrices of the same size only.
  void operator+=(const Mat_abstraite& b) override;
  void operator-=(const Mat_abstraite& b) override;
  void operator*=(const double a) override;
  // Another kind stops; another size: false; else equal diagonals.
  bool operator==(const Mat_abstraite& b) const override;
  Mat_abstraite* NouvelElement() const override { return new MatDiag(*this); }
  void Affiche() const override;
  // Every value a; a != 0 also sets the inverses.
  void Initialise(double a) override;
  void Libere() override;
  int Nb_ligne() const override { return diag.Taille(); }
  // Always 1: the number of stored columns.
  int Nb_colonne() const override { return 1; }
  int Symetrie() const override { return 1; }
  // Diagonal entry only (anything else stops); writing through it clears the inverses.
  double& operator()(int i, int j) override;
  bool Existe(int i, int j) const override { return i == j; }
  double operator()(int i, int j) const override;
  Vecteur& Ligne_set(int i) override;
  Vecteur Ligne(int i) const override;
  // One component: diag(i).
  Vecteur LigneSpe(int i) const override;
  void RemplaceLigneSpe(int i, const Vecteur& v) override;
  void MetValLigne(int i, double a) override;
  Vecteur Colonne(int j) const override { return Ligne(j); }
  Vecteur ColonneSpe(int j) const override { return LigneSpe(j); }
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
  Vecteur& Resol_systID_2(const Vecteur& b, Vecteur& x, const double& tol = tol_defaut,
                          int maxit = maxit_defaut, int restart = restart_defaut) override;
  // Computes the inverses when they are not up to date (whatever the solver kind).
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
  int Place() const override { return 2 * diag.Taille(); }
  std::ostream& Affiche1(int i1, int i2, int di, int j1, int j2, int dj) const override;
  std::ostream& Affiche2(int i1, int i2, int di, int j1, int j2, int dj, int nd) const override;

  // ---- diagonal operations ----
  // New size, common values kept, new ones 0; the inverses to recompute.
  void Change_taille(int n);
  MatDiag& operator=(const MatDiag& b);
  // The diagonal takes v (n components, else stop); the inverses to recompute.
  MatDiag& operator=(const Vecteur& v);
  void operator+=(const Vecteur& v);
  void operator-=(const Vecteur& v);
  // diag(i) = val (i = j, else stop), keeping the inverses right.
  void set_element(int i, int j, double val);
  // diag(i) when i = j within 1..n, else 0 (for the displays).
  double Affiche_elem(int i, int j) const;
  // The whole diagonal (read-only).
  const Vecteur& Diagonale() const { return diag; }
  // Whether the inverses are up to date.
  bool Inverses_a_jour() const { return inv_diag_a_jour; }
  // DX = SG / diag, computing the inverses first when needed (SG and DX may be one vector).
  void ResoDiag(const Vecteur& SG, Vecteur& DX);
  void ResoDiag(const Tableau<Vecteur>& SG, Tableau<Vecteur>& DX);
  // The same with inverses already computed (else stop).
  void Const_ResoDiag(const Vecteur& SG, Vecteur& DX) const;
  void Const_ResoDiag(const Tableau<Vecteur>& SG, Tableau<Vecteur>& DX) const;

 private:
  Vecteur diag;                  // diagonal values
  Vecteur inv_diag;              // their inverses when inv_diag_a_jour
  bool inv_diag_a_jour = false;  // inv_diag holds 1/diag

  bool Directe() const { return type_resolution == CHOLESKY || type_resolution == DIRECT_DIAGONAL; }
  void Verif_indices(int i, int j, const char* methode) const;
  void Calcul_inverses();
  // Stops when v has not n components (size message, method line).
  void Verif_taille(const Vecteur& v, const char* methode) const;
  void Verif_taille_affectation(int taille, const char* methode) const;
  void Ajoute(const Mat_abstraite& b, double signe, const char* methode);
  // Multiplies by the inverses.
  void Applique_inverses(const Vecteur& SG, Vecteur& DX) const;
};

#endif
