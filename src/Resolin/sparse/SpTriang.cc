#include "Resolin/sparse/SpTriang.h"

namespace {

// Diagonal entry of segment j (1 when diag_unite, 0 when not stored).
inline double Diagonale(bool diag_unite, int j, const double* val, const int* indx, const int* pntr)
{
  if (diag_unite) return 1.;
  for (int k = pntr[j]; k < pntr[j + 1]; ++k)
    if (indx[k] == j) return val[k];
  return 0.;
}

// Solve by columns of a triangle (colonne_inferieure: the segments hold the rows
// below the diagonal): x(j) /= d(j), then x(i) -= t(i,j) x(j) for the other entries.
void ParColonnes(bool colonne_inferieure, bool diag_unite, int n, const double* val, const int* indx,
                 const int* pntr, double* x)
{
  if (colonne_inferieure)
  {
    for (int j = 0; j < n; ++j)
    {
      x[j] /= Diagonale(diag_unite, j, val, indx, pntr);
      const double xj = x[j];
      for (int k = pntr[j]; k < pntr[j + 1]; ++k)
        if (indx[k] > j) x[indx[k]] -= val[k] * xj;
    }
  }
  else
  {
    for (int j = n - 1; j >= 0; --j)
    {
      x[j] /= Diagonale(diag_unite, j, val, indx, pntr);
      const double xj = x[j];
      for (int k = pntr[j]; k < pntr[j + 1]; ++k)
        if (indx[k] < j) x[indx[k]] -= val[k] * xj;
    }
  }
}

// Solve by rows of a triangle (ligne_inferieure: the segments hold the columns left of
// the diagonal): x(i) = (x(i) - sum t(i,j) x(j)) / d(i).
void ParLignes(bool ligne_inferieure, bool diag_unite, int n, const double* val, const int* indx,
               const int* pntr, double* x)
{
  if (ligne_inferieure)
  {
    for (int i = 0; i < n; ++i)
    {
      double s = x[i];
      for (int k = pntr[i]; k < pntr[i + 1]; ++k)
        if (indx[k] < i) s -= val[k] * x[indx[k]];
      x[i] = s / Diagonale(diag_unite, i, val, indx, pntr);
    }
  }
  else
  {
    for (int i = n - 1; i >= 0; --i)
    {
      double s = x[i];
      for (int k = pntr[i]; k < pntr[i + 1]; ++k)
        if (indx[k] > i) s -= val[k] * x[indx[k]];
      x[i] = s / Diagonale(diag_unite, i, val, indx, pntr);
    }
  }
}

}  // namespace

// A lower triangle by columns is, transposed, an upper triangle by rows with the same
// arrays; so each of the four cases of one storage is a case of the other.
void dcscsm_(bool inferieure, bool transposee, bool diag_unite, int n, const double* val,
             const int* indx, const int* pntr, double* x)
{
  if (!transposee)
    ParColonnes(inferieure, diag_unite, n, val, indx, pntr, x);
  else
    ParLignes(!inferieure, diag_unite, n, val, indx, pntr, x);
}

void dcsrsm_(bool inferieure, bool transposee, bool diag_unite, int n, const double* val,
             const int* indx, const int* pntr, double* x)
{
  if (!transposee)
    ParLignes(inferieure, diag_unite, n, val, indx, pntr, x);
  else
    ParColonnes(!inferieure, diag_unite, n, val, indx, pntr, x);
}
