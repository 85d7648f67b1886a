/*
 * Moves tensors to and from plain arrays, inverts the normal compliance, reduces a stress to its
 * deviatoric or spherical part, symmetrises a tangent and prints diagnostic tables. Tensor indices
 * start at 1 and array indices at 0, so every crossing shifts by one. The only shared data are two
 * constant index tables; results go into arrays the caller owns, and entries beyond n are left as
 * they were, except in the 3 x 3 absolute table.
 */
#include "laws/orthotropic/MatricesOrtho.h"

#include <cmath>
#include <iostream>

#include "frame/Verif.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre4/TenseurQ.h"

namespace {

// The index pairs of the tables (0-based), normal ones first.
const int paires_3D[6][2] = {{0, 0}, {1, 1}, {2, 2}, {0, 1}, {0, 2}, {1, 2}};
const int paires_2D[3][2] = {{0, 0}, {1, 1}, {0, 1}};
}  // namespace

void MatricesOrtho::Lit_HH(const TenseurHH& A, M3& a, int n)
{
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) a[i][j] = A(i + 1, j + 1);
}

void MatricesOrtho::Lit_BB(const TenseurBB& A, M3& a, int n)
{
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) a[i][j] = A(i + 1, j + 1);
}

void MatricesOrtho::Ecrit_HH(const M3& a, TenseurHH& A, int n)
{
  // Only the lower triangle is visited, so each pair is stored once: a[0][1] = 2 and a[1][0] = 4
  // give 3 at (2,1).
  for (int i = 0; i < n; ++i)
    for (int j = 0; j <= i; ++j) A.Coor(i + 1, j + 1) = 0.5 * (a[i][j] + a[j][i]);
}

bool MatricesOrtho::Rigidite(const double* p, M3& res)
{
  const double E1 = p[0], E2 = p[1], E3 = p[2];
  const double s[3][3] = {{1. / E1, -p[3] / E1, -p[4] / E1},
                          {-p[3] / E1, 1. / E2, -p[5] / E2},
                          {-p[4] / E1, -p[5] / E2, 1. / E3}};
  const double det = s[0][0] * (s[1][1] * s[2][2] - s[1][2] * s[2][1]) -
                     s[0][1] * (s[1][0] * s[2][2] - s[1][2] * s[2][0]) +
                     s[0][2] * (s[1][0] * s[2][1] - s[1][1] * s[2][0]);
  // The first test catches a zero determinant, the second a NaN or an infinity, as a zero modulus
  // gives. res is still untouched on this return.
  if (!(det != 0.) || !std::isfinite(det))
    return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      // Cyclic indices give the transposed cofactor with its sign built in: for i = 0, j = 1 the
      // next line computes s[2][1] s[0][2] - s[2][2] s[0][1].
      const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
      res[i][j] = (s[i1][j1] * s[i2][j2] - s[i1][j2] * s[i2][j1]) / det;
    }
  return true;
}

void MatricesOrtho::Affiche(std::ostream& sort, const char* titre, const M3& a, int n)
{
  sort << titre;
  for (int i = 0; i < n; ++i)
  {
    sort << "\n";
    for (int j = 0; j < n; ++j) sort << " " << a[i][j];
  }
}

void MatricesOrtho::Affiche_absolu(std::ostream& sort, const char* titre, const M3& a, const M3& v, int n)
{
  // Always 3 x 3, even for n = 2, because the two vectors of a surface still have three absolute
  // components.
  double A[3][3];
  for (int k = 0; k < 3; ++k)
    for (int l = 0; l < 3; ++l)
    {
      double s = 0.;
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) s += a[i][j] * v[i][k] * v[j][l];
      A[k][l] = s;
    }
  Affiche(sort, titre, A, 3);
}

void MatricesOrtho::Affiche_tangente(std::ostream& sort, const char* titre, const TenseurHHHH& d, int n)
{
  const int (*paires)[2] = (n == 2) ? paires_2D : paires_3D;
  const int np = (n == 2) ? 3 : 6;
  sort << titre;
  for (int p = 0; p < np; ++p)
  {
    sort << "\n";
    for (int q = 0; q < np; ++q)
      sort << " " << d(paires[p][0] + 1, paires[p][1] + 1, paires[q][0] + 1, paires[q][1] + 1);
  }
}

void MatricesOrtho::Affiche_rigidite(std::ostream& sort, const char* titre, const M3& rig, const double* G, int n)
{
  const int np = (n == 2) ? 3 : 6;
  sort << titre;
  for (int p = 0; p < np; ++p)
  {
    sort << "\n";
    for (int q = 0; q < np; ++q)
    {
      // Normal-shear couplings and couplings between different shears stay zero. The shear rows
      // start at p = n, so G[p - n] begins at G[0] in both dimensions.
      double c = 0.;
      if (p < n && q < n)
        c = rig[p][q];
      else if (p == q)
        c = G[p - n];
      sort << " " << c;
    }
  }
}

void MatricesOrtho::Affiche_composantes(std::ostream& sort, const char* titre, const M3x3& T, int n)
{
  sort << titre;
  // Counts the components printed so that the line breaks fall after the 7th, 13th, 19th and so
  // on.
  int compte = 0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < n; ++k)
        for (int l = 0; l < n; ++l)
        {
          sort << "(" << i + 1 << "," << j + 1 << "," << k + 1 << "," << l + 1 << ")= " << T[i][j][k][l] << " ; ";
          ++compte;
          if (compte == 7 || (compte > 7 && (compte - 7) % 6 == 0))
            sort << "\n";
        }
}

void MatricesOrtho::Tangente(const M3x3& T, TenseurHHHH& d, int n)
{
  // Each entry is the mean over the swaps of i j and of k l: a lone T[0][1][0][1] = 4 puts 1 in
  // 1212, 2112, 1221 and 2121.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < n; ++k)
        for (int l = 0; l < n; ++l)
          d.Change(i + 1, j + 1, k + 1, l + 1, 0.25 * (T[i][j][k][l] + T[j][i][k][l] + T[i][j][l][k] + T[j][i][l][k]));
}

void MatricesOrtho::Partie_retenue(int cas_calcul, const M3& g_B, const M3& g_H, M3& sig_nat, M3& sig_mixte,
                                   const char* calcul_cas, int n)
{
  // sig_mixte must be a separate array, since Prod writes it while reading sig_nat. The trace is
  // taken before the switch alters the diagonal.
  Prod(g_B, sig_nat, sig_mixte, n);
  const double tr = (n == 3) ? sig_mixte[0][0] + sig_mixte[1][1] + sig_mixte[2][2] : sig_mixte[0][0] + sig_mixte[1][1];
  switch (cas_calcul)
  {
    case 0:
      break;
    case 1:
      for (int i = 0; i < n; ++i)
      {
        // The divisor is 3 for n = 2 as well: in an orthonormal basis, normal stresses 30 and 0
        // become 20 and -10. sig_nat is overwritten, so a caller that goes on to
        // Variation_ddl_partie_retenue has to keep a copy of the complete stress.
        sig_mixte[i][i] -= tr / 3.;
        for (int j = 0; j < n; ++j) sig_nat[i][j] -= tr / 3. * g_H[i][j];
      }
      break;
    case 2:
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
        {
          sig_mixte[i][j] = (i == j) ? tr / 3. : 0.;
          sig_nat[i][j] = tr / 3. * g_H[i][j];
        }
      break;
    default:
      KV_ARRET("\n erreur l'indicateur cas_calcul= " << cas_calcul << " n'a pas une valeur correcte !! " << calcul_cas);
  }
}
