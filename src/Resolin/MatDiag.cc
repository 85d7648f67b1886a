/*
 * Implements a square matrix kept as its diagonal, together with a vector of reciprocals that
 * turns a solve into one multiplication per component. Code that changes diag either refreshes the
 * matching reciprocal or clears inv_diag_a_jour, and the next non-const direct solve then
 * recomputes them all through Calcul_inverses. Const solves cannot do so: Preparation_resol, or an
 * earlier non-const solve, has to come between the last change and the first const solve. Solve
 * entry points ask Directe() first, then go to ResoDiag or Const_ResoDiag, or else to
 * Resolution_syst. Interface indices start at 1, while loops on raw pointers start at 0.
 */
#include "Resolin/MatDiag.h"

#include <iomanip>
#include <iostream>

#include "Resolin/Copie_vecteurs.h"
#include "frame/Sortie.h"

namespace {

using resolin::Copie;

}  // namespace

// ---------------------------------------------------------------- construction

MatDiag::MatDiag() : Mat_abstraite(DIAGONALE, DIRECT_DIAGONAL, RIEN_PRECONDITIONNEMENT) {}

MatDiag::MatDiag(int n) : Mat_abstraite(DIAGONALE, DIRECT_DIAGONAL, RIEN_PRECONDITIONNEMENT), diag(n), inv_diag(n) {}

// With a = 4 inv_diag holds 4, not 0.25; the flag keeps its default false, so a solve recomputes
// that vector before reading it.
MatDiag::MatDiag(int n, double a)
    : Mat_abstraite(DIAGONALE, DIRECT_DIAGONAL, RIEN_PRECONDITIONNEMENT), diag(n, a), inv_diag(n, a)
{
}

// The base copy constructor runs here, whereas the assignments below leave the base part of their
// target alone. The flag travels with inv_diag, so a copy of a prepared matrix is itself prepared
// for const solves.
MatDiag::MatDiag(const MatDiag& m)
    : Mat_abstraite(m), diag(Copie(m.diag)), inv_diag(Copie(m.inv_diag)), inv_diag_a_jour(m.inv_diag_a_jour)
{
}

MatDiag::~MatDiag() {}

// Both vectors are resized together because set_element and MetValLigne use the same index in
// each.
void MatDiag::Change_taille(int n)
{
  diag.Change_taille(n);
  inv_diag.Change_taille(n);
  inv_diag_a_jour = false;
}

void MatDiag::Libere()
{
  diag.Libere();
  inv_diag.Libere();
  inv_diag_a_jour = false;
}

void MatDiag::Initialise(double a)
{
  diag.Inita(a);
  // A nonzero a gives the inverses at once: a = 4 fills inv_diag with 0.25, and const solves can
  // follow without Preparation_resol. For a = 0 there is no finite inverse, so only the flag is
  // cleared.
  if (a != 0.)
  {
    inv_diag.Change_taille(diag.Taille());
    inv_diag.Inita(1. / a);
    inv_diag_a_jour = true;
  }
  else
    inv_diag_a_jour = false;
}

// ---------------------------------------------------------------- access

void MatDiag::Verif_indices(int i, int j, const char* methode) const
{
  // Once this test has passed, j equals i, so the single range test on i covers both indices.
  if (i != j)
  {
    std::cout << "erreur d acces aux composantes d une matrice diagonale"
              << " i est différent de j, i= " << i << " j= " << j << '\n'
              << methode << std::endl;
    Sortie(1);
  }
  if (i < 1 || i > diag.Taille())
  {
    std::cout << "erreur d acces aux composantes d une matrice diagonale"
              << " premier indice hors borne i = " << i << '\n'
              << methode << std::endl;
    Sortie(1);
  }
}

// The flag is cleared even when the caller only reads, which costs a recomputation at the next
// solve; Diagonale() or Affiche_elem read without that effect. Write through the reference before
// any later solve or preparation: those set the flag again, and a write made after them would not
// be noticed.
double& MatDiag::operator()(int i, int j)
{
  Verif_indices(i, j, "double MatDiag::operator () (int i, int j )");
  // the caller may write through the reference: the inverses are no longer sure
  inv_diag_a_jour = false;
  return diag.Pointeur_vect()[i - 1];
}

double MatDiag::operator()(int i, int j) const
{
  Verif_indices(i, j, "double MatDiag::operator () (int i, int j )");
  return diag.Pointeur_vect()[i - 1];
}

// Keeps a current cache current for one division: val = 4 stores 4 and 0.25. When the flag is
// already false the inverse is not worth updating, since Calcul_inverses will redo the whole
// vector.
void MatDiag::set_element(int i, int j, double val)
{
  Verif_indices(i, j, "MatDiag::set_element(int i, int j, double val)");
  diag(i) = val;
  if (val == 0.)
    inv_diag_a_jour = false;
  else if (inv_diag_a_jour)
    inv_diag(i) = 1. / val;
}

// Accepts index pairs that operator() refuses, because Affiche1 and Affiche2 pass it whatever
// window their caller asked for.
double MatDiag::Affiche_elem(int i, int j) const
{
  if (i == j && i >= 1 && i <= diag.Taille()) return diag(i);
  return 0.;
}

// Only one value per row is stored, so there is no row Vecteur to which a reference could be
// returned; Ligne builds one by value instead.
Vecteur& MatDiag::Ligne_set(int)
{
  std::cout << " fonction non implementee : "
            << " Vecteur& MatDiag::operator() (int i) " << std::endl;
  Sortie(1);
}

// Gives the row at full length: with n = 3 and diag(2) = 5, row 2 is (0, 5, 0). Colonne reuses it,
// as row i and column i of a diagonal matrix are equal.
Vecteur MatDiag::Ligne(int i) const
{
  Vecteur r(diag.Taille());
  r(i) = diag(i);
  return r;
}

Vecteur MatDiag::LigneSpe(int i) const { return Vecteur(1, diag(i)); }

// Counterpart of LigneSpe: the reduced row is the diagonal term alone, hence the single component
// required of v.
void MatDiag::RemplaceLigneSpe(int i, const Vecteur& v)
{
  if (v.Taille() != 1)
  {
    std::cout << "\nerreur d affectation pour le vecteur"
              << " dim vecteur = " << v.Taille() << " au lieu de " << 1 << '\n'
              << "void MatDiag::RemplaceLigne(int i,Vecteur & v)" << std::endl;
    Sortie(1);
  }
  MetValLigne(i, v(1));
}

void MatDiag::RemplaceColonneSpe(int j, const Vecteur& v)
{
  if (v.Taille() != 1)
  {
    std::cout << "\nerreur d affectation pour le vecteur"
              << " dim vecteur = " << v.Taille() << " au lieu de " << 1 << '\n'
              << "void MatDiag::RemplaceColonne(int j,Vecteur & v)" << std::endl;
    Sortie(1);
  }
  // Row j and column j share the one stored value, so the column form ends in the same writer as
  // the row form.
  MetValLigne(j, v(1));
}

// Writes the value and its reciprocal together, 8 and 0.125 for instance; i must lie in 1..n. The
// flag is left as found: if it was false the other inverses are still stale, so it must not be
// raised here.
void MatDiag::MetValLigne(int i, double a)
{
  diag(i) = a;
  inv_diag(i) = 1. / a;
}

void MatDiag::MetValColonne(int j, double a) { MetValLigne(j, a); }

// ---------------------------------------------------------------- whole matrix

void MatDiag::Verif_taille_affectation(int taille, const char* methode) const
{
  // Assignments and vector updates do not resize the matrix; call Change_taille beforehand when n
  // has to change.
  if (taille != diag.Taille())
  {
    std::cout << "erreur dans l'operation d'affectation"
              << " les dimensions ne sont pas equivalentes dimensions  =  " << diag.Taille() << taille << '\n'
              << methode << std::endl;
    Sortie(1);
  }
}

Mat_abstraite& MatDiag::operator=(const Mat_abstraite& b)
{
  // a local Newton may hand its tangent back as its own result matrix
  if (&b == this) return *this;
  // The type code gives the kind and the dynamic_cast confirms the class; the static_cast below
  // relies on both.
  if (b.Type_matrice() != DIAGONALE || dynamic_cast<const MatDiag*>(&b) == nullptr)
  {
    std::cout << "erreur dans l'operation d'affectation"
              << " les matrices sont de types différents " << Nom_matrice(type_matrice) << "  "
              << Nom_matrice(b.Type_matrice()) << '\n'
              << "MatDiag::operator = ( const Mat_abstraite & b)" << std::endl;
    Sortie(1);
  }
  const MatDiag& a = static_cast<const MatDiag&>(b);
  Verif_taille_affectation(a.Nb_ligne(), "MatDiag::operator = ( const Mat_abstraite & a)");
  // The inverses are taken with their flag, so a prepared source gives a prepared target. The
  // solver kind of the target is not changed.
  diag = a.diag;
  inv_diag = a.inv_diag;
  inv_diag_a_jour = a.inv_diag_a_jour;
  return *this;
}

// Without this overload the compiler would generate one that also assigns the base part and omits
// the size test.
MatDiag& MatDiag::operator=(const MatDiag& a)
{
  if (&a == this) return *this;
  Verif_taille_affectation(a.Nb_ligne(), "MatDiag::operator = ( const MatDiag & a)");
  diag = a.diag;
  inv_diag = a.inv_diag;
  inv_diag_a_jour = a.inv_diag_a_jour;
  return *this;
}

MatDiag& MatDiag::operator=(const Vecteur& v)
{
  Verif_taille_affectation(v.Taille(), "MatDiag::operator = ( const Vecteur & vect");
  diag = v;
  // The old inverses remain in inv_diag, but the cleared flag keeps the solves from using them.
  inv_diag_a_jour = false;
  return *this;
}

void MatDiag::operator+=(const Vecteur& v)
{
  Verif_taille_affectation(v.Taille(), "MatDiag::operator += ( const Vecteur & vect");
  diag += v;
  // The inverse of a sum cannot be had from the old inverse alone, so the whole vector is left for
  // the next solve to recompute.
  inv_diag_a_jour = false;
}

void MatDiag::operator-=(const Vecteur& v)
{
  Verif_taille_affectation(v.Taille(), "MatDiag::operator -= ( const Vecteur & vect");
  diag -= v;
  inv_diag_a_jour = false;
}

// The target must already accept (i, i) for i = 1..n, as it is not resized here. It must be
// another matrix than this one, since clearing it comes before diag is read.
void MatDiag::Transfert_vers_mat(Mat_abstraite& b)
{
  b.Initialise(0.);
  for (int i = 1; i <= diag.Taille(); ++i) b(i, i) = diag(i);
}

// Common body of += and -=, with signe 1 or -1; methode is only the text shown on error. Adding a
// matrix to itself works term by term: 3 becomes 6 with signe 1 and 0 with signe -1.
void MatDiag::Ajoute(const Mat_abstraite& b, double signe, const char* methode)
{
  if (b.Type_matrice() != DIAGONALE || dynamic_cast<const MatDiag*>(&b) == nullptr)
  {
    std::cout << " erreur les matrices sont de types différents " << Nom_matrice(type_matrice) << "  "
              << Nom_matrice(b.Type_matrice()) << '\n'
              << methode << std::endl;
    Sortie(1);
  }
  if (b.Nb_ligne() != diag.Taille())
  {
    std::cout << " les matrices ont un nombre de ligne différent " << diag.Taille() << "  " << b.Nb_ligne() << '\n'
              << methode << std::endl;
    Sortie(1);
  }
  const MatDiag& a = static_cast<const MatDiag&>(b);
  double* d = diag.Pointeur_vect();
  const double* e = a.diag.Pointeur_vect();
  for (int i = 0; i < diag.Taille(); ++i) d[i] += signe * e[i];
  inv_diag_a_jour = false;
}

void MatDiag::operator+=(const Mat_abstraite& b) { Ajoute(b, 1., "MatDiag::operator+= (const Mat_abstraite& b)"); }

void MatDiag::operator-=(const Mat_abstraite& b) { Ajoute(b, -1., "MatDiag::operator-= (const Mat_abstraite& b)"); }

void MatDiag::operator*=(const double a)
{
  diag *= a;
  // Clearing the flag, rather than dividing the inverses by a, also covers a = 0.
  inv_diag_a_jour = false;
}

bool MatDiag::operator==(const Mat_abstraite& b) const
{
  if (b.Type_matrice() != DIAGONALE || dynamic_cast<const MatDiag*>(&b) == nullptr)
  {
    std::cout << " erreur les matrices sont de types différents " << Nom_matrice(type_matrice) << "  "
              << Nom_matrice(b.Type_matrice()) << '\n'
              << "int MatDiag::operator== (const Mat_abstraite& mat_pl)" << std::endl;
    Sortie(1);
  }
  const MatDiag& a = static_cast<const MatDiag&>(b);
  if (a.Nb_ligne() != Nb_ligne()) return false;
  // Only the diagonals are compared: the state of the inverses and the solver kind play no part.
  return diag == a.diag;
}

// ---------------------------------------------------------------- direct solutions

void MatDiag::Calcul_inverses()
{
  const int n = diag.Taille();
  // Sets the length here so that the raw loop below has n slots to fill, whatever inv_diag held
  // before.
  inv_diag.Change_taille(n);
  const double* d = diag.Pointeur_vect();
  double* inv = inv_diag.Pointeur_vect();
  // A diagonal (2, 4) gives (0.5, 0.25). After a zero, the infinite inverse multiplied by a zero
  // right-hand side component yields NaN in the solution.
  for (int i = 0; i < n; ++i) inv[i] = 1. / d[i];
  inv_diag_a_jour = true;
}

void MatDiag::Verif_taille(const Vecteur& v, const char* methode) const
{
  if (v.Taille() != diag.Taille())
  {
    std::cout << "erreur taille matrice < taille vecteur"
              << "dimMat =  " << diag.Taille() << " dimVect = " << v.Taille() << '\n'
              << methode << std::endl;
    Sortie(1);
  }
}

// Component i of DX needs only component i of SG, so both may be the same vector, and the in-place
// solves rely on this. Neither sizes nor the flag are tested here; callers do that first.
void MatDiag::Applique_inverses(const Vecteur& SG, Vecteur& DX) const
{
  const double* s = SG.Pointeur_vect();
  const double* inv = inv_diag.Pointeur_vect();
  double* x = DX.Pointeur_vect();
  for (int i = 0; i < diag.Taille(); ++i) x[i] = s[i] * inv[i];
}

// Shared by the const and non-const solves, so a size error in Const_ResoDiag is reported under
// the ResoDiag name.
static const char* const methode_reso = "void MatDiag::ResoDiag (const Vecteur& SG,Vecteur& DX)";
static const char* const methode_reso_plusieurs =
    "void MatDiag::ResoDiag (pour plusieurs second membres)(const Tableau <Vecteur>& SG,Tableau <Vecteur>& DX)";

void MatDiag::ResoDiag(const Vecteur& SG, Vecteur& DX)
{
  Verif_taille(SG, methode_reso);
  Verif_taille(DX, methode_reso);
  // With diag (2, 4) and SG (6, 2), the inverses (0.5, 0.25) give DX = (3, 0.5). Later solves skip
  // this step until the diagonal changes.
  if (!inv_diag_a_jour) Calcul_inverses();
  Applique_inverses(SG, DX);
}

void MatDiag::ResoDiag(const Tableau<Vecteur>& SG, Tableau<Vecteur>& DX)
{
  // All sizes are tested before the first solve, so a mismatch is found while DX is still
  // untouched. DX needs at least as many vectors as SG, whose count drives the loops.
  for (int k = 1; k <= SG.Taille(); ++k) Verif_taille(SG(k), methode_reso_plusieurs);
  for (int k = 1; k <= SG.Taille(); ++k) Verif_taille(DX(k), methode_reso_plusieurs);
  if (!inv_diag_a_jour) Calcul_inverses();
  for (int k = 1; k <= SG.Taille(); ++k) Applique_inverses(SG(k), DX(k));
}

void MatDiag::Const_ResoDiag(const Vecteur& SG, Vecteur& DX) const
{
  Verif_taille(SG, methode_reso);
  Verif_taille(DX, methode_reso);
  // A const method cannot fill inv_diag, so stale inverses are an error here instead of a reason
  // to recompute.
  if (!inv_diag_a_jour)
  {
    std::cout << "erreur la préparation n'a pas été effectuée "
              << "void MatDiag::Const_ResoDiag (.." << std::endl;
    Sortie(1);
  }
  Applique_inverses(SG, DX);
}

void MatDiag::Const_ResoDiag(const Tableau<Vecteur>& SG, Tableau<Vecteur>& DX) const
{
  for (int k = 1; k <= SG.Taille(); ++k) Verif_taille(SG(k), methode_reso_plusieurs);
  for (int k = 1; k <= SG.Taille(); ++k) Verif_taille(DX(k), methode_reso_plusieurs);
  // One test serves all the right-hand sides, because nothing in the loop below changes the
  // diagonal or its inverses.
  if (!inv_diag_a_jour)
  {
    std::cout << "erreur la préparation n'a pas été effectuée "
              << "void MatDiag::Const_ResoDiag (.." << std::endl;
    Sortie(1);
  }
  for (int k = 1; k <= SG.Taille(); ++k) Applique_inverses(SG(k), DX(k));
}

// Call it after the last change of the diagonal and before const solves; calling it again costs
// only the test.
void MatDiag::Preparation_resol()
{
  if (!inv_diag_a_jour) Calcul_inverses();
}

// ---------------------------------------------------------------- solve family

Vecteur MatDiag::Resol_syst(const Vecteur& b, const double& tol, int maxit, int restart)
{
  Vecteur x = Copie(b);
  if (Directe())
  {
    // ResoDiag does not touch the return code, so the direct branch sets it to 0 itself.
    code_retour_resolution = 0;
    ResoDiag(b, x);
  }
  else
    Resolution_syst(b, x, tol, maxit, restart);
  return x;
}

Vecteur& MatDiag::Resol_systID(Vecteur& b, const double& tol, int maxit, int restart)
{
  if (Directe())
  {
    code_retour_resolution = 0;
    // b is both right-hand side and result, which the component by component product allows.
    ResoDiag(b, b);
  }
  else
  {
    // The iterative driver receives the right-hand side and the unknown as two vectors, so it
    // works on x and the result is put back into b afterwards.
    Vecteur x = Copie(b);
    Resolution_syst(b, x, tol, maxit, restart);
    b = x;
  }
  return b;
}

Tableau<Vecteur> MatDiag::Resol_syst(const Tableau<Vecteur>& b, const double& tol, int maxit, int restart)
{
  Tableau<Vecteur> x = Copie(b);
  if (Directe())
  {
    code_retour_resolution = 0;
    // One set of inverses serves the whole table, computed at most once in this call.
    ResoDiag(b, x);
  }
  else
    Resolution_syst(b, x, tol, maxit, restart);
  return x;
}

Tableau<Vecteur>& MatDiag::Resol_systID(Tableau<Vecteur>& b, const double& tol, int maxit, int restart)
{
  if (Directe())
  {
    code_retour_resolution = 0;
    ResoDiag(b, b);
  }
  else
  {
    Tableau<Vecteur> x = Copie(b);
    Resolution_syst(b, x, tol, maxit, restart);
    for (int k = 1; k <= b.Taille(); ++k) b(k) = x(k);
  }
  return b;
}

// x belongs to the caller and must already have n components for a direct kind, since ResoDiag
// checks its size and does not resize it.
Vecteur& MatDiag::Resol_systID_2(const Vecteur& b, Vecteur& x, const double& tol, int maxit, int restart)
{
  if (Directe())
  {
    code_retour_resolution = 0;
    ResoDiag(b, x);
  }
  else
    Resolution_syst(b, x, tol, maxit, restart);
  return x;
}

// Const counterpart of Resol_syst: for a direct kind the inverses must be current beforehand. The
// return code is still written, so simultaneous solves on one matrix would share that field.
Vecteur MatDiag::Simple_Resol_syst(const Vecteur& b, const double& tol, int maxit, int restart) const
{
  Vecteur x = Copie(b);
  if (Directe())
  {
    code_retour_resolution = 0;
    Const_ResoDiag(b, x);
  }
  else
    Resolution_syst(b, x, tol, maxit, restart);
  return x;
}

// In-place const solve, under the same condition on the inverses as Simple_Resol_syst.
Vecteur& MatDiag::Simple_Resol_systID(Vecteur& b, const double& tol, int maxit, int restart) const
{
  if (Directe())
  {
    code_retour_resolution = 0;
    Const_ResoDiag(b, b);
  }
  else
  {
    Vecteur x = Copie(b);
    Resolution_syst(b, x, tol, maxit, restart);
    b = x;
  }
  return b;
}

Tableau<Vecteur> MatDiag::Simple_Resol_syst(const Tableau<Vecteur>& b, const double& tol, int maxit,
                                            int restart) const
{
  Tableau<Vecteur> x = Copie(b);
  if (Directe())
  {
    code_retour_resolution = 0;
    Const_ResoDiag(b, x);
  }
  else
    Resolution_syst(b, x, tol, maxit, restart);
  return x;
}

Tableau<Vecteur>& MatDiag::Simple_Resol_systID(Tableau<Vecteur>& b, const double& tol, int maxit,
                                               int restart) const
{
  if (Directe())
  {
    code_retour_resolution = 0;
    Const_ResoDiag(b, b);
  }
  else
  {
    Tableau<Vecteur> x = Copie(b);
    Resolution_syst(b, x, tol, maxit, restart);
    // Results go back vector by vector, so the caller's table object stays the one returned.
    for (int k = 1; k <= b.Taille(); ++k) b(k) = x(k);
  }
  return b;
}

Vecteur& MatDiag::Simple_Resol_systID_2(const Vecteur& b, Vecteur& x, const double& tol, int maxit,
                                        int restart) const
{
  if (Directe())
  {
    code_retour_resolution = 0;
    Const_ResoDiag(b, x);
  }
  else
    Resolution_syst(b, x, tol, maxit, restart);
  return x;
}

// ---------------------------------------------------------------- products

Vecteur MatDiag::Prod_mat_vec(const Vecteur& v) const
{
  Verif_taille(v, "Vecteur MatDiag::Prod_mat_vec (const Vecteur& vec)");
  Vecteur r(diag.Taille());
  // A diagonal product is termwise: diag (2, 4) times (3, 5) gives (6, 20).
  for (int i = 1; i <= diag.Taille(); ++i) r(i) = diag(i) * v(i);
  return r;
}

Vecteur& MatDiag::Prod_mat_vec(const Vecteur& v, Vecteur& r) const
{
  Verif_taille(v, "Vecteur& MatDiag::Prod_mat_vec (const Vecteur& vec,Vecteur& res)");
  // r is resized only if its length differs. It may therefore be v itself: v has just been checked
  // to have n components, and each one is read before being overwritten.
  if (r.Taille() != diag.Taille()) r.Change_taille(diag.Taille());
  const double* d = diag.Pointeur_vect();
  const double* x = v.Pointeur_vect();
  double* y = r.Pointeur_vect();
  for (int i = 0; i < diag.Taille(); ++i) y[i] = d[i] * x[i];
  return r;
}

// Left and right products coincide for a diagonal matrix, so this is the same computation as
// Prod_mat_vec.
Vecteur MatDiag::Prod_vec_mat(const Vecteur& v) const
{
  Verif_taille(v, "Vecteur MatDiag::Prod_vec_mat ( Vecteur& vec)");
  Vecteur r(diag.Taille());
  for (int i = 1; i <= diag.Taille(); ++i) r(i) = diag(i) * v(i);
  return r;
}

Vecteur& MatDiag::Prod_vec_mat(const Vecteur& v, Vecteur& r) const
{
  Verif_taille(v, "Vecteur& MatDiag::Prod_vec_mat ( Vecteur& vec,Vecteur& res)");
  if (r.Taille() != diag.Taille()) r.Change_taille(diag.Taille());
  const double* d = diag.Pointeur_vect();
  const double* x = v.Pointeur_vect();
  double* y = r.Pointeur_vect();
  for (int i = 0; i < diag.Taille(); ++i) y[i] = d[i] * x[i];
  return r;
}

// The sum over row i reduces to one term, yet v must have the full n components, not the reduced
// form given by LigneSpe.
double MatDiag::Prod_Ligne_vec(int i, const Vecteur& v) const
{
  if (v.Taille() != diag.Taille())
  {
    std::cout << " \n erreur la taille du vecteur = " << v.Taille() << " n est pas correcte "
              << " dimMatrice = " << diag.Taille() << " double MatDiag::Prod_Ligne_vec ( int iligne,Vecteur& vec)"
              << std::endl;
    Sortie(1);
  }
  return diag(i) * v(i);
}

double MatDiag::Prod_vec_col(int j, const Vecteur& v) const
{
  if (v.Taille() != diag.Taille())
  {
    std::cout << " \n erreur la taille du vecteur = " << v.Taille() << " n est pas correcte "
              << " dimMatrice = " << diag.Taille() << " double MatDiag::Prod_vec_col( int icol,Vecteur& vec)"
              << std::endl;
    Sortie(1);
  }
  return diag(j) * v(j);
}

double MatDiag::vectT_mat_vec(const Vecteur& u, const Vecteur& w) const
{
  const int n = diag.Taille();
  if (u.Taille() != n)
  {
    std::cout << "erreur de taille, la dimension de (vec1)^T= " << u.Taille() << " n'a pas la même dimension"
              << " que le le nombre de ligne de la matrice= " << n
              << "\n MatDiag::vectT_mat_vec(const Vecteur& vec1, const Vecteur& vec2)" << std::endl;
    Sortie(1);
  }
  if (w.Taille() != n)
  {
    std::cout << "erreur de taille, la dimension de (vec2)= " << w.Taille() << " n'a pas la même dimension"
              << " que le le nombre de colonne de la matrice= " << n
              << "\n MatDiag::vectT_mat_vec(const Vecteur& vec1, const Vecteur& vec2)" << std::endl;
    Sortie(1);
  }
  double s = 0.;
  // With u = (1, 2), diag = (3, 4) and w = (5, 6) the sum is 15 + 48 = 63.
  for (int i = 1; i <= n; ++i) s += u(i) * diag(i) * w(i);
  return s;
}

// ---------------------------------------------------------------- displays

void MatDiag::Affiche() const
{
  // The precision set here stays in force on std::cout after the call, unlike setw, which applies
  // to one output.
  std::cout << "\n affichage d une matrice diagonale de dimension= " << diag.Taille() << "(valeurs de la diagonale)"
            << '\n'
            << std::setprecision(7);
  for (int i = 1; i <= diag.Taille(); ++i) std::cout << " i= " << i << " *  " << std::setw(14) << diag(i) << '\n';
  std::cout << std::endl;
}

std::ostream& MatDiag::Affiche1(int i1, int i2, int di, int j1, int j2, int dj) const
{
  // A zero or negative step would keep the loops below from ending, so it becomes 1.
  di = (di > 0) ? di : 1;
  dj = (dj > 0) ? dj : 1;
  std::cout << "\n affichage d une matrice diagonale de dimension= " << diag.Taille() << '\n'
            << std::setprecision(7) << "           ";
  // Each heading takes 5 + 4 + 2 = 11 characters, the width given to the values below it.
  for (int j = j1; j <= j2; j += dj) std::cout << "col  " << std::setw(4) << j << "  ";
  std::cout << '\n';
  for (int i = i1; i <= i2; i += di)
  {
    std::cout << "lig " << std::setw(4) << i << " * ";
    for (int j = j1; j <= j2; j += dj) std::cout << std::setw(11) << Affiche_elem(i, j);
    std::cout << '\n';
  }
  std::cout << std::endl;
  return std::cout;
}

std::ostream& MatDiag::Affiche2(int i1, int i2, int di, int j1, int j2, int dj, int nd) const
{
  di = (di > 0) ? di : 1;
  dj = (dj > 0) ? dj : 1;
  std::cout << "\n affichage d une matrice diagonale de  dimension= " << diag.Taille() << '\n';
  // The heading "col " and its two-digit number take 6 characters, and at least one blank must
  // follow. With nd = 10, 4 blanks complete the heading to the width of the values.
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
    for (int j = j1; j <= j2; j += dj) std::cout << std::setw(nd) << Affiche_elem(i, j);
    std::cout << '\n';
  }
  std::cout << std::endl;
  return std::cout;
}
