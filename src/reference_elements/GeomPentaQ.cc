/*
 * Evaluates the 15 quadratic shape functions of the wedge and their local derivatives, and sets up
 * the element around them. Construction runs in a fixed order: Construire receives the node, edge
 * and face tables, Remplir_tables follows, and Calcul_extrapol comes last with a temporary
 * GeomPentaL. Phi_point and Dphi_point walk the same node tables and choose one of three formulas
 * per node, so the tables, values and derivatives have to change together. Both write into member
 * buffers, so one instance cannot serve two concurrent evaluations.
 */
#include "reference_elements/GeomPentaQ.h"

#include <iostream>

#include "frame/Sortie.h"
#include "reference_elements/GeomPentaL.h"

namespace {

const double noeudsPentaQ[15][3] = {{0, 0, -1}, {1, 0, -1}, {0, 1, -1}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {0.5, 0, -1}, {0.5, 0.5, -1}, {0, 0.5, -1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.5, 0, 1}, {0.5, 0.5, 1}, {0, 0.5, 1}};
// Numbering of the mirrored wedge, with x1 and x2 exchanged: node 7 (0.5, 0, -1) trades places
// with node 9 (0, 0.5, -1), while node 8 stays.
const int invPentaQ[15] = {1, 3, 2, 4, 6, 5, 9, 8, 7, 10, 12, 11, 15, 14, 13};
const int aretesPentaQ[] = {1, 7, 2, 2, 8, 3, 3, 9, 1, 1, 10, 4, 2, 11, 5, 3, 12, 6, 4, 13, 5, 5, 14, 6, 6, 15, 4};
// Corners of a face turn so that its normal points out of the wedge; the side middles follow in
// the same turn: 1, 3, 2, then 9 (1-3), 8 (3-2), 7 (2-1).
const int facesPentaQ[] = {1, 3, 2, 9, 8, 7, 1, 4, 6, 3, 10, 15, 12, 9, 1, 2, 5, 4, 7, 11, 13, 10, 4, 5, 6, 13, 14, 15, 2, 3, 6, 5, 8, 12, 14, 11};

}  // namespace

GeomPentaQ::GeomPentaQ(int nbi) : GeomPentaCom(nbi, 15, QUADRATIQUE)
{
  Construire(noeudsPentaQ, invPentaQ, {6, 3, 3, 3}, 3, 8, 3, 6, aretesPentaQ, facesPentaQ);
  try
  {
    Remplir_tables();
    Calcul_extrapol(nbi);
  }
  catch (...)
  {
    // The destructor does not run when a constructor throws, so the sub-elements have to be
    // released here.
    Supprime_sous_elements();
    RelanceSiSortie();
    throw;
  }
}

GeomPentaQ::GeomPentaQ(const GeomPentaQ& a) : GeomPentaCom(a), phi_M(a.phi_M), dphi_M(a.dphi_M)
{
  Copie_sous_elements(a);
}

GeomPentaQ::~GeomPentaQ() { Supprime_sous_elements(); }

ElemGeomC0* GeomPentaQ::newElemGeomC0(ElemGeomC0*) { return new GeomPentaQ(*this); }

void GeomPentaQ::Calcul_extrapol(int nbi)
{
  switch (nbi)
  {
    case 2: case 3: case 6: case 8: case 9: case 12: case 18:
    {
      GeomPentaL lin(6);
      Extrapol_penta(nbi, lin, true);
      return;
    }
    default:
      std::cout << "\n erreur le nombre de point d'integration demande :" << nbi << "n'est pas implante ";
      Sortie(1);
  }
}

namespace {

// The 15-node wedge in triangle coordinates L (L0 = 1 - x1 - x2, L1 = x1, L2 = x2) and x3:
// corner above L_i at x3 = z_i:  L_i ((2 L_i - 1)(1 + x3 z_i) - (1 - x3^2)) / 2,
// middle of the edge (i, j) at z: 2 L_i L_j (1 + x3 z),
// middle of the vertical edge of L_i: L_i (1 - x3^2).
// These hold every polynomial of degree 2 in (x1, x2, x3).
const int triangle_i[15] = {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2};
// The value -1 means that the node has no second triangle vertex; a zero in cote then separates
// vertical middles from corners.
const int triangle_j[15] = {-1, -1, -1, -1, -1, -1, 1, 2, 0, -1, -1, -1, 1, 2, 0};
const double cote[15] = {-1, -1, -1, 1, 1, 1, -1, -1, -1, 0, 0, 0, 1, 1, 1};
const double dL1[3] = {-1., 1., 0.};
const double dL2[3] = {-1., 0., 1.};

}  // namespace

const Vecteur& GeomPentaQ::Phi_point(const Coordonnee& M)
{
  if (M.Dimension() != 3)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 3 "
              << "\nGeomPentaQ::Phi(Coordonnee& M)";
    Sortie(1);
  }
  const double x3 = M(3);
  const double L[3] = {1. - M(1) - M(2), M(1), M(2)};
  const double q = 1. - x3 * x3;
  phi_M.Change_taille(15);
  for (int k = 0; k < 15; ++k)
  {
    // At node 1, (0, 0, -1): Li = 1, s = 2 and q = 0, so the corner formula gives 0.5 * 1 * (1 * 2
    // - 0) = 1.
    const double Li = L[triangle_i[k]], s = 1. + x3 * cote[k];
    if (triangle_j[k] >= 0)
      phi_M(k + 1) = 2. * Li * L[triangle_j[k]] * s;
    else if (cote[k] == 0.)
      phi_M(k + 1) = Li * q;
    else
      phi_M(k + 1) = 0.5 * Li * ((2. * Li - 1.) * s - q);
  }
  return phi_M;
}

const Mat_pleine& GeomPentaQ::Dphi_point(const Coordonnee& M)
{
  if (M.Dimension() != 3)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 3 "
              << "\nGeomPentaQ::Dphi(Coordonnee& M)";
    Sortie(1);
  }
  const double x3 = M(3);
  const double L[3] = {1. - M(1) - M(2), M(1), M(2)};
  const double q = 1. - x3 * x3;
  if (dphi_M.Nb_ligne() != 3 || dphi_M.Nb_colonne() != 15)
    dphi_M.Initialise(3, 15, 0.);
  for (int k = 0; k < 15; ++k)
  {
    const int i = triangle_i[k], j = triangle_j[k];
    const double Li = L[i], z = cote[k], s = 1. + x3 * z;
    if (j >= 0)
    {
      const double Lj = L[j];
      dphi_M(1, k + 1) = 2. * s * (dL1[i] * Lj + Li * dL1[j]);
      dphi_M(2, k + 1) = 2. * s * (dL2[i] * Lj + Li * dL2[j]);
      dphi_M(3, k + 1) = 2. * Li * Lj * z;
    }
    else if (z == 0.)
    {
      dphi_M(1, k + 1) = dL1[i] * q;
      dphi_M(2, k + 1) = dL2[i] * q;
      dphi_M(3, k + 1) = -2. * x3 * Li;
    }
    else
    {
      // Derivative of the corner function with respect to Li; the chain rule with dL1 and dL2 then
      // gives the x1 and x2 rows.
      const double dL = 0.5 * ((4. * Li - 1.) * s - q);
      dphi_M(1, k + 1) = dL * dL1[i];
      dphi_M(2, k + 1) = dL * dL2[i];
      dphi_M(3, k + 1) = 0.5 * Li * ((2. * Li - 1.) * z + 2. * x3);
    }
  }
  return dphi_M;
}
