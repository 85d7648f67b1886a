// Principal directions carried to the nodes as the tensor they come from.

#include "elements/DirectionsPrincipales.h"

#include <algorithm>
#include <cmath>

#include "geometry/Coordonnee.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Tab_Grandeur_proprietaire.h"

namespace {

// Cyclic Jacobi on a symmetric n x n matrix (n <= 3): a becomes diagonal, the columns of v
// its orthonormal eigenvectors.
void Jacobi(double a[3][3], double v[3][3], int n)
{
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) v[i][j] = (i == j) ? 1. : 0.;
  // Rotations leave this sum of squares unchanged, so one value taken before the sweeps serves the
  // convergence test of them all.
  double norme = 0.;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) norme += a[i][j] * a[i][j];
  for (int balayage = 0; balayage < 50; ++balayage)
  {
    double hors = 0.;
    for (int p = 0; p < n; ++p)
      for (int q = p + 1; q < n; ++q) hors += a[p][q] * a[p][q];
    // converged once the off-diagonal part is at the rounding of the whole
    if (hors <= 1.e-32 * norme) return;
    for (int p = 0; p < n; ++p)
      for (int q = p + 1; q < n; ++q)
      {
        // A zero term needs no rotation, and theta below divides by it.
        if (a[p][q] == 0.) continue;
        const double theta = (a[q][q] - a[p][p]) / (2. * a[p][q]);
        // t is the tangent of the rotation angle, the root of smaller size of t*t + 2*theta*t - 1
        // = 0, so the angle stays within 45 degrees. For the rows (2, 1) and (1, 2), theta is 0, t
        // is 1, c and s are 0.7071, and the diagonal becomes 1 and 3.
        const double t = (theta >= 0. ? 1. : -1.) / (std::fabs(theta) + std::sqrt(theta * theta + 1.));
        const double c = 1. / std::sqrt(t * t + 1.), s = t * c;
        for (int k = 0; k < n; ++k)
        {
          const double akp = a[k][p], akq = a[k][q];
          a[k][p] = c * akp - s * akq;
          a[k][q] = s * akp + c * akq;
        }
        // The rows turn after the columns: both halves are needed for a similarity, which keeps
        // the eigenvalues and the symmetry.
        for (int k = 0; k < n; ++k)
        {
          const double apk = a[p][k], aqk = a[q][k];
          a[p][k] = c * apk - s * aqk;
          a[q][k] = s * apk + c * aqk;
        }
        // v takes only the column half, so its column p stays the vector that goes with a[p][p].
        for (int k = 0; k < n; ++k)
        {
          const double vkp = v[k][p], vkq = v[k][q];
          v[k][p] = c * vkp - s * vkq;
          v[k][q] = s * vkp + c * vkq;
        }
      }
  }
}

}  // namespace

bool DirectionsPrincipales::Est_direction(EnumTypeQuelconque e)
{
  return e == DIRECTIONS_PRINC_SIGMA || e == DIRECTIONS_PRINC_DEF || e == DIRECTIONS_PRINC_D;
}

EnumTypeQuelconque DirectionsPrincipales::Tenseur_de(EnumTypeQuelconque e)
{
  switch (e)
  {
    case DIRECTIONS_PRINC_SIGMA: return CONTRAINTE_COURANTE;
    case DIRECTIONS_PRINC_DEF: return DEFORMATION_COURANTE;
    case DIRECTIONS_PRINC_D: return VITESSE_DEFORMATION_COURANTE;
    default: return e;
  }
}

namespace {

template <class T>
void Ajoute_composantes(Tab_Grandeur_Coordonnee& lignes, double c, const T& t)
{
  // The size is the magnitude of Dimension(), whose sign is dropped. Two rows and a tensor of
  // dimension 3 give n = 2, so its third row and column are left out.
  const int n = std::min(lignes.Taille(), std::abs(t.Dimension()));
  for (int i = 1; i <= n; ++i)
  {
    Coordonnee& l = lignes.Element(i).ConteneurCoordonnee();
    for (int j = 1; j <= n && j <= l.Dimension(); ++j) l(j) += c * t(i, j);
  }
}

// Adds c * sum_k valeurs(k) dir(k) dir(k)^T to the tensor whose rows are those of lignes.
void Ajoute_projections(Tab_Grandeur_Coordonnee& lignes, double c, const Tab_Grandeur_Coordonnee& dir,
                        const Coordonnee& valeurs)
{
  const int n = std::min(lignes.Taille(), dir.Taille());
  for (int i = 1; i <= n; ++i)
  {
    Coordonnee& l = lignes.Element(i).ConteneurCoordonnee();
    const int d = std::min(l.Dimension(), n);
    for (int k = 1; k <= n && k <= valeurs.Dimension(); ++k)
    {
      const Coordonnee& v = dir.Element(k).ConteneurCoordonnee();
      if (v.Dimension() < d) continue;
      // Row i of v v^T is v(i) times v. The product is the same for v and -v, so the arbitrary
      // sign of a direction has no effect on the sum.
      const double a = c * valeurs(k) * v(i);
      for (int j = 1; j <= d; ++j) l(j) += a * v(j);
    }
  }
}

}  // namespace

void DirectionsPrincipales::Ajoute_tenseur(Tab_Grandeur_Coordonnee& lignes, double c, const TypeQuelconque_Grandeur& g)
{
  if (auto* bb = dynamic_cast<const Grandeur_TenseurBB*>(&g))
    Ajoute_composantes(lignes, c, bb->RefConteneurTenseur());
  else if (auto* hh = dynamic_cast<const Grandeur_TenseurHH*>(&g))
    Ajoute_composantes(lignes, c, hh->RefConteneurTenseur());
}

void DirectionsPrincipales::Ajoute_par_rang(Tab_Grandeur_Coordonnee& lignes, double c,
                                            const Tab_Grandeur_Coordonnee& dir)
{
  const int n = dir.Taille();
  Coordonnee rang(n);
  // Three directions get the weights 3, 2, 1. The weights must differ: with equal ones,
  // orthonormal directions would sum to a multiple of the identity, which has no directions of its
  // own. Decreasing weights also let Vers_directions give the directions back in the same order.
  for (int k = 1; k <= n; ++k) rang(k) = n + 1 - k;
  Ajoute_projections(lignes, c, dir, rang);
}

void DirectionsPrincipales::Vers_directions(Tab_Grandeur_Coordonnee& t)
{
  const int n = std::min(t.Taille(), 3);
  if (n == 0) return;
  double a[3][3] = {}, v[3][3];
  double norme = 0.;
  for (int i = 0; i < n; ++i)
  {
    const Coordonnee& l = t.Element(i + 1).ConteneurCoordonnee();
    // A row that is too short ends the work before anything is written, so t is left as it was.
    if (l.Dimension() < n) return;
    for (int j = 0; j < n; ++j) norme = std::max(norme, std::fabs(a[i][j] = l(j + 1)));
  }
  if (norme == 0.) return;
  // the average of symmetric tensors is symmetric up to its rounding
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) a[i][j] = a[j][i] = 0.5 * (a[i][j] + a[j][i]);
  Jacobi(a, v, n);
  int ordre[3] = {0, 1, 2};
  // The indices are sorted, not the matrix, so that ordre[k] still names both the value on the
  // diagonal of a and its column in v.
  std::sort(ordre, ordre + n, [&a](int x, int y) { return a[x][x] > a[y][y]; });
  for (int k = 0; k < n; ++k)
  {
    const int c = ordre[k];
    int m = 0;
    // The margin makes near ties go to the lowest index, so rounding does not decide the sign. For
    // (-0.7071, 0.7071), m stays 0 and the direction becomes (0.7071, -0.7071).
    for (int i = 1; i < n; ++i)
      if (std::fabs(v[i][c]) > std::fabs(v[m][c]) + 1.e-12) m = i;
    const double signe = v[m][c] < 0. ? -1. : 1.;
    // Overwriting the rows of t is possible here because the tensor was copied into a beforehand.
    Coordonnee& d = t.Element(k + 1).ConteneurCoordonnee();
    for (int i = 0; i < n; ++i) d(i + 1) = signe * v[i][c];
  }
}
