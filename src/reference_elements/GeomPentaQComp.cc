/*
 * Evaluates the 18 shape functions of the complete quadratic wedge as products of a 6-node
 * triangle function in (x1, x2) and a 3-node segment function in x3. The table produit tells which
 * pair belongs to a node, and both Phi_point and Dphi_point decode it in the same way. The
 * constructor passes the topology to Construire, then calls Remplir_tables and finally
 * Calcul_extrapol, releasing the sub-elements if one of these two throws.
 */
#include "reference_elements/GeomPentaQComp.h"

#include <iostream>

#include "frame/Sortie.h"
#include "reference_elements/GeomPentaL.h"

namespace {

const double noeudsPentaQComp[18][3] = {{0, 0, -1}, {1, 0, -1}, {0, 1, -1}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {0.5, 0, -1}, {0.5, 0.5, -1}, {0, 0.5, -1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.5, 0, 1}, {0.5, 0.5, 1}, {0, 0.5, 1}, {0.5, 0, 0}, {0.5, 0.5, 0}, {0, 0.5, 0}};
// Exchange of x1 and x2: among the face centres, 16 (0.5, 0, 0) and 18 (0, 0.5, 0) swap and 17
// stays on the mirror plane.
const int invPentaQComp[18] = {1, 3, 2, 4, 6, 5, 9, 8, 7, 10, 12, 11, 15, 14, 13, 18, 17, 16};
const int aretesPentaQComp[] = {1, 7, 2, 2, 8, 3, 3, 9, 1, 1, 10, 4, 2, 11, 5, 3, 12, 6, 4, 13, 5, 5, 14, 6, 6, 15, 4};
// Triangular faces have 6 entries and quadrangular ones 9, the last being the face centre: 18 on
// x1 = 0, 16 on x2 = 0, 17 on the slanted face.
const int facesPentaQComp[] = {1, 3, 2, 9, 8, 7, 1, 4, 6, 3, 10, 15, 12, 9, 18, 1, 2, 5, 4, 7, 11, 13, 10, 16, 4, 5, 6, 13, 14, 15, 2, 3, 6, 5, 8, 12, 14, 11, 17};

}  // namespace

GeomPentaQComp::GeomPentaQComp(int nbi) : GeomPentaCom(nbi, 18, QUADRACOMPL)
{
  Construire(noeudsPentaQComp, invPentaQComp, {6, 3, 3, 3, 3}, 3, 9, 3, 6, aretesPentaQComp, facesPentaQComp);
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

GeomPentaQComp::GeomPentaQComp(const GeomPentaQComp& a) : GeomPentaCom(a), phi_M(a.phi_M), dphi_M(a.dphi_M)
{
  Copie_sous_elements(a);
}

GeomPentaQComp::~GeomPentaQComp() { Supprime_sous_elements(); }

ElemGeomC0* GeomPentaQComp::newElemGeomC0(ElemGeomC0*) { return new GeomPentaQComp(*this); }

void GeomPentaQComp::Calcul_extrapol(int nbi)
{
  switch (nbi)
  {
    case 2: case 3: case 6: case 8: case 9: case 12: case 18:
    {
      GeomPentaL lin(6);
      Extrapol_penta(nbi, lin, false);
      return;
    }
    default:
      std::cout << "\n erreur le nombre de point d'integration demande :" << nbi << "n'est pas implante ";
      Sortie(1);
  }
}

namespace {

// Functions of the 6-node triangle at (x1, x2) and their derivatives.
void Triangle6(double x1, double x2, double* T, double* D1, double* D2)
{
  // L depends on both variables with slope -1, hence 1 - 4 L in both derivatives of T[0] and the
  // differences L - x1 and L - x2 further down.
  const double L = 1. - x1 - x2;
  T[0] = L * (2. * L - 1.);  D1[0] = 1. - 4. * L;   D2[0] = 1. - 4. * L;
  T[1] = x1 * (2. * x1 - 1.); D1[1] = 4. * x1 - 1.; D2[1] = 0.;
  T[2] = x2 * (2. * x2 - 1.); D1[2] = 0.;           D2[2] = 4. * x2 - 1.;
  T[3] = 4. * x1 * L;         D1[3] = 4. * (L - x1); D2[3] = -4. * x1;
  T[4] = 4. * x1 * x2;        D1[4] = 4. * x2;       D2[4] = 4. * x1;
  T[5] = 4. * x2 * L;         D1[5] = -4. * x2;      D2[5] = 4. * (L - x2);
}

// Product number r(k) = 3 (i - 1) + j (triangle node i, segment node j) of node k.
const int produit[18] = {1, 4, 7, 3, 6, 9, 10, 13, 16, 2, 5, 8, 12, 15, 18, 11, 14, 17};

}  // namespace

const Vecteur& GeomPentaQComp::Phi_point(const Coordonnee& M)
{
  if (M.Dimension() != 3)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 3 "
              << "\nGeomPentaQComp::Phi(Coordonnee& M)";
    Sortie(1);
  }
  const double x1 = M(1), x2 = M(2), x3 = M(3);
  double T[6], D1[6], D2[6];
  Triangle6(x1, x2, T, D1, D2);
  // Segment functions equal to 1 at x3 = -1, 0 and 1 in that order; the remainder j below relies
  // on it.
  const double S[3] = {(x3 * x3 - x3) / 2., 1. - x3 * x3, (x3 * x3 + x3) / 2.};
  phi_M.Change_taille(18);
  for (int k = 0; k < 18; ++k)
  {
    // Node 16 has product number 11, so i = 10 / 3 = 3 and j = 10 % 3 = 1: T[3] * S[1], which is 1
    // at (0.5, 0, 0).
    const int i = (produit[k] - 1) / 3, j = (produit[k] - 1) % 3;
    phi_M(k + 1) = T[i] * S[j];
  }
  return phi_M;
}

const Mat_pleine& GeomPentaQComp::Dphi_point(const Coordonnee& M)
{
  if (M.Dimension() != 3)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 3 "
              << "\nGeomPentaQComp::Dphi(Coordonnee& M)";
    Sortie(1);
  }
  const double x1 = M(1), x2 = M(2), x3 = M(3);
  double T[6], D1[6], D2[6];
  Triangle6(x1, x2, T, D1, D2);
  const double S[3] = {(x3 * x3 - x3) / 2., 1. - x3 * x3, (x3 * x3 + x3) / 2.};
  const double dS[3] = {x3 - 0.5, -2. * x3, x3 + 0.5};
  // Reshaped only when the size differs; the loop overwrites all 54 entries, so old values cannot
  // survive.
  if (dphi_M.Nb_ligne() != 3 || dphi_M.Nb_colonne() != 18)
    dphi_M.Initialise(3, 18, 0.);
  for (int k = 0; k < 18; ++k)
  {
    const int i = (produit[k] - 1) / 3, j = (produit[k] - 1) % 3;
    dphi_M(1, k + 1) = D1[i] * S[j];
    dphi_M(2, k + 1) = D2[i] * S[j];
    dphi_M(3, k + 1) = T[i] * dS[j];
  }
  return dphi_M;
}
