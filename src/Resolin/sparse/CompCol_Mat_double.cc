/*
 * Stores a sparse matrix column by column and reads, writes and multiplies it. newsize sets the
 * dimensions and zeroes the three arrays, which the constructor or the owner then fills before any
 * access. Lookups of a single entry go through Place_entree, which relies on Verifie_tri to know
 * whether a binary search is allowed. That finding is cached and tied to version_motif_, so each
 * change of the pattern has to raise this counter. The products walk the column segments directly
 * and do not depend on the order of the rows.
 */
#include "Resolin/sparse/CompCol_Mat_double.h"

#include <iostream>

#include "frame/Sortie.h"

namespace {
[[noreturn]] void Erreur(const char* message)
{
  std::cerr << message << std::endl;
  Sortie(1);
}
}  // namespace

// One column pointer, equal to 0, keeps the rule of N + 1 pointers true for N = 0.
CompCol_Mat_double::CompCol_Mat_double() : colptr_(1), nz_(0), dim_{0, 0} {}

CompCol_Mat_double::CompCol_Mat_double(int M, int N, int nz, const double* val, const int* r, const int* c)
    : nz_(0), dim_{0, 0}
{
  newsize(M, N, nz);
  for (int k = 0; k < nz; ++k)
  {
    val_(k) = val[k];
    rowind_(k) = r[k];
  }
  for (int j = 0; j <= N; ++j) colptr_(j) = c[j];
}

// The version counter and the cached sort finding are not copied: they take their initial values,
// so the copy checks its own pattern on its first lookup.
CompCol_Mat_double::CompCol_Mat_double(const CompCol_Mat_double& S)
    : val_(S.val_), rowind_(S.rowind_), colptr_(S.colptr_), nz_(S.nz_), dim_{S.dim_[0], S.dim_[1]}
{
}

CompCol_Mat_double::~CompCol_Mat_double() = default;

CompCol_Mat_double& CompCol_Mat_double::operator=(const CompCol_Mat_double& S)
{
  if (this == &S) return *this;
  // The counter is raised, not copied from S: S's number could equal the one under which this
  // object last checked its columns, and the old finding would then be taken as current.
  ++version_motif_;
  val_ = S.val_;
  rowind_ = S.rowind_;
  colptr_ = S.colptr_;
  nz_ = S.nz_;
  dim_[0] = S.dim_[0];
  dim_[1] = S.dim_[1];
  return *this;
}

CompCol_Mat_double& CompCol_Mat_double::newsize(int M, int N, int nz)
{
  if (M < 0 || N < 0 || nz < 0) Erreur("CompCol_Mat_double::newsize  negative size.");
  ++version_motif_;
  dim_[0] = M;
  dim_[1] = N;
  nz_ = nz;
  val_.newsize(nz);
  rowind_.newsize(nz);
  colptr_.newsize(N + 1);
  // MV_Vector::newsize returns at once when the size is unchanged and keeps the old contents, so
  // the three arrays are zeroed explicitly.
  val_ = 0.;
  rowind_ = 0;
  colptr_ = 0;
  return *this;
}

void CompCol_Mat_double::Verifie_tri() const
{
  // version_tri_ starts at the largest unsigned long and version_motif_ at 0, so the first call
  // always scans.
  if (version_tri_ == version_motif_) return;
  colonnes_triees_ = true;
  // Compares each row with the one before it in the same column; rows 0, 2, 2 fail at the third
  // entry, while columns of zero or one entry pass.
  for (int c = 0; c < dim_[1] && colonnes_triees_; ++c)
    for (int k = colptr_(c) + 1; k < colptr_(c + 1); ++k)
      if (rowind_(k) <= rowind_(k - 1))
      {
        colonnes_triees_ = false;
        break;
      }
  version_tri_ = version_motif_;
}

int CompCol_Mat_double::Place_entree(int i, int j) const
{
  Verifie_tri();
  int debut = colptr_(j), fin = colptr_(j + 1);
  if (colonnes_triees_)
  {
    // the same entry as the scan finds, rows being unique in a column
    while (debut < fin)
    {
      // Finds the first row not below i. With rows 1, 4, 7 at places 0 to 2 and i = 4: milieu 1
      // gives fin = 1, milieu 0 gives debut = 1, and place 1 is returned.
      const int milieu = debut + (fin - debut) / 2;
      if (rowind_(milieu) < i)
        debut = milieu + 1;
      else
        fin = milieu;
    }
    // debut reaches the column end when all rows are below i, so the bound is tested before the
    // row is read; fin has moved and can no longer serve as the end.
    return (debut < colptr_(j + 1) && rowind_(debut) == i) ? debut : -1;
  }
  for (int k = debut; k < fin; ++k)
    if (rowind_(k) == i) return k;
  return -1;
}

bool CompCol_Mat_double::Places_colonne(int j, const int* lignes, int n, int* places) const
{
  Verifie_tri();
  if (!colonnes_triees_) return false;
  // k never moves back, which is why lignes must increase. Rows 1, 4, 7 at places 0 to 2 with
  // lignes 1, 5, 7 give places 0, -1, 2.
  int k = colptr_(j);
  const int fin = colptr_(j + 1);
  for (int r = 0; r < n; ++r)
  {
    const int i = lignes[r];
    while (k < fin && rowind_(k) < i) ++k;
    places[r] = (k < fin && rowind_(k) == i) ? k : -1;
  }
  return true;
}

bool CompCol_Mat_double::Exista(int i, int j) const
{
  // Out-of-range indices answer false here instead of stopping; the test comes first because
  // Place_entree reads colptr_(j + 1) unchecked.
  if (i < 0 || j < 0 || i >= dim_[0] || j >= dim_[1]) return false;
  return Place_entree(i, j) >= 0;
}

double CompCol_Mat_double::operator()(int i, int j) const
{
  if (i < 0 || j < 0 || i >= dim_[0] || j >= dim_[1])
    Erreur("Array accessing exception -- out of bounds.");
  const int k = Place_entree(i, j);
  return (k >= 0) ? val_(k) : 0.;
}

double& CompCol_Mat_double::set(int i, int j)
{
  if (i < 0 || j < 0 || i >= dim_[0] || j >= dim_[1])
    Erreur("Array accessing exception -- out of bounds.");
  const int k = Place_entree(i, j);
  if (k < 0) Erreur("Array element (i,j) not in sparse structure -- cannot assign.");
  // Only a value can change through this reference, so the pattern version is left alone.
  return val_(k);
}

MV_Vector<double> CompCol_Mat_double::operator*(const MV_Vector<double>& x) const
{
  if (x.size() != dim_[1]) Erreur("Error in CompCol Matvec -- incompatible dimensions.");
  MV_Vector<double> r(dim_[0], 0.);
  for (int j = 0; j < dim_[1]; ++j)
  {
    const double xj = x(j);
    // Each column is scattered into r, so r must start at 0, and entries sharing a row add up.
    for (int k = colptr_(j); k < colptr_(j + 1); ++k) r(rowind_(k)) += val_(k) * xj;
  }
  return r;
}

MV_Vector<double> CompCol_Mat_double::trans_mult(const MV_Vector<double>& x) const
{
  if (x.size() != dim_[0]) Erreur("Error in CompCol TransMatvec -- incompatible dimensions.");
  MV_Vector<double> r(dim_[1], 0.);
  for (int j = 0; j < dim_[1]; ++j)
  {
    double s = 0.;
    for (int k = colptr_(j); k < colptr_(j + 1); ++k) s += val_(k) * x(rowind_(k));
    r(j) = s;
  }
  return r;
}
