/*
 * Supplies the quadratic tetrahedron with its node tables, shape functions and extrapolation
 * tables. The constructor chains Construire, Remplir_tables and Calcul_extrapol; the second step
 * evaluates Phi_point and Dphi_point at the integration points and so relies on the rule set by
 * the base class.
 */
#include "reference_elements/GeomTetraQ.h"

#include <iostream>

#include "frame/Sortie.h"

namespace {

const double noeudsTetraQ[10][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.5, 0, 0}, {0.5, 0.5, 0}, {0, 0.5, 0}, {0, 0, 0.5}, {0.5, 0, 0.5}, {0, 0.5, 0.5}};
// Exchanging vertices 2 and 3 carries their edge nodes along: 5 swaps with 7 and 9 with 10, while
// 6 and 8 stay in place.
const int invTetraQ[10] = {1, 3, 2, 4, 7, 6, 5, 8, 10, 9};
const int aretesTetraQ[] = {1, 5, 2, 2, 6, 3, 3, 7, 1, 1, 8, 4, 2, 9, 4, 3, 10, 4};
// Six nodes per face, the three vertices first and then the middles in the order of the 6-node
// triangle: in face 1, node 7 lies between 1 and 3, 6 between 3 and 2, 5 between 2 and 1. The
// vertex order turns the normals outwards.
const int facesTetraQ[] = {1, 3, 2, 7, 6, 5, 1, 2, 4, 5, 9, 8, 1, 4, 3, 8, 10, 7, 2, 3, 4, 6, 10, 9};

// With L as the fourth barycentric coordinate, a vertex function is l(2l - 1) and a mid-edge
// function 4 times the product of its two vertices' coordinates. At node 5, x1 = L = 0.5 gives
// phi(5) = 1 and phi(1) = 0.
void ValeursTetraQ(double x1, double x2, double x3, Vecteur& phi)
{
  const double L = 1. - x1 - x2 - x3;
  phi(1) = L * (2. * L - 1.);
  phi(2) = x1 * (2. * x1 - 1.);
  phi(3) = x2 * (2. * x2 - 1.);
  phi(4) = x3 * (2. * x3 - 1.);
  phi(5) = 4. * x1 * L;
  phi(6) = 4. * x1 * x2;
  phi(7) = 4. * x2 * L;
  phi(8) = 4. * x3 * L;
  phi(9) = 4. * x1 * x3;
  phi(10) = 4. * x2 * x3;
}

void DeriveesTetraQ(double x1, double x2, double x3, Mat_pleine& d)
{
  const double L = 1. - x1 - x2 - x3;
  // One row per node and one column per coordinate, transposed when copied into d. Since L falls
  // by one per unit of any coordinate, L(2L - 1) yields 1 - 4L three times. Each column adds up to
  // zero, a quick check after a change.
  const double c1[10][3] = {{1. - 4. * L, 1. - 4. * L, 1. - 4. * L},
                            {4. * x1 - 1., 0., 0.},
                            {0., 4. * x2 - 1., 0.},
                            {0., 0., 4. * x3 - 1.},
                            {4. * (L - x1), -4. * x1, -4. * x1},
                            {4. * x2, 4. * x1, 0.},
                            {-4. * x2, 4. * (L - x2), -4. * x2},
                            {-4. * x3, -4. * x3, 4. * (L - x3)},
                            {4. * x3, 0., 4. * x1},
                            {0., 4. * x3, 4. * x2}};
  for (int n = 0; n < 10; ++n)
    for (int a = 0; a < 3; ++a)
      d(a + 1, n + 1) = c1[n][a];
}

}  // namespace

GeomTetraQ::GeomTetraQ(int nbi) : GeomTetraCom(nbi, 10, QUADRACOMPL)
{
  Construire(noeudsTetraQ, invTetraQ, {4, 3, 3}, 3, 3, 6, aretesTetraQ, facesTetraQ);
  try
  {
    Remplir_tables();
    Calcul_extrapol(nbi);
  }
  catch (...)
  {
    Supprime_sous_elements();
    RelanceSiSortie();
    throw;
  }
}

GeomTetraQ::GeomTetraQ(const GeomTetraQ& a) : GeomTetraCom(a), phi_M(a.phi_M), dphi_M(a.dphi_M)
{
  Copie_sous_elements(a);
}

GeomTetraQ::~GeomTetraQ() { Supprime_sous_elements(); }

ElemGeomC0* GeomTetraQ::newElemGeomC0(ElemGeomC0*) { return new GeomTetraQ(*this); }

const Vecteur& GeomTetraQ::Phi_point(const Coordonnee& M)
{
  if (M.Dimension() != 3)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 3 "
              << "\nGeomTetraQ::Phi(Coordonnee& M)";
    Sortie(1);
  }
  phi_M.Change_taille(10);
  ValeursTetraQ(M(1), M(2), M(3), phi_M);
  return phi_M;
}

const Mat_pleine& GeomTetraQ::Dphi_point(const Coordonnee& M)
{
  if (M.Dimension() != 3)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 3 "
              << "\nGeomTetraQ::Dphi(Coordonnee& M)";
    Sortie(1);
  }
  // Resizing happens only on a wrong size; the old content need not be cleared, as DeriveesTetraQ
  // writes all 30 entries.
  if (dphi_M.Nb_ligne() != 3 || dphi_M.Nb_colonne() != 10)
    dphi_M.Initialise(3, 10, 0.);
  DeriveesTetraQ(M(1), M(2), M(3), dphi_M);
  return dphi_M;
}

// Vertices take their nearest point, mid-edge nodes the mean of their two vertices' points
// (or, with 15 points, their own nearest point).
void GeomTetraQ::Calcul_extrapol(int nbi)
{
  static const int l4[10][2] = {{1, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 4}, {3, 4}, {1, 3}, {1, 2}, {2, 4}, {2, 3}};
  static const int l5[10][2] = {{2, 0}, {5, 0}, {4, 0}, {3, 0}, {2, 5}, {5, 4}, {2, 4}, {2, 3}, {5, 3}, {4, 3}};
  static const int l15[10] = {2, 3, 4, 5, 12, 15, 11, 10, 8, 7};
  switch (nbi)
  {
    case 1:
      for (int r = 1; r <= 10; ++r)
        Extrapol_copie(1, r, 1);
      return;
    case 4:
    case 5:
    {
      // A zero in the second column marks a node served by a single point. With four points, node
      // 6 lies between vertices 2 and 3, whose points are 4 and 3, so it gets the mean of these
      // two.
      const int (*l)[2] = (nbi == 4) ? l4 : l5;
      for (int r = 1; r <= 10; ++r)
      {
        if (l[r - 1][1] == 0)
          Extrapol_copie(1, r, l[r - 1][0]);
        else
        {
          Tableau<int> deux(2);
          deux(1) = l[r - 1][0];
          deux(2) = l[r - 1][1];
          Extrapol_moyenne(1, r, deux);
        }
      }
      return;
    }
    case 15:
      for (int r = 1; r <= 10; ++r)
        Extrapol_copie(1, r, l15[r - 1]);
      return;
    default:
      std::cout << "\n erreur le nombre de point d'integration demande :" << nbi << "n'est pas implante "
                << "\nGeomTetraQ::Calcul_extrapol(int nbi)";
      Sortie(1);
  }
}
