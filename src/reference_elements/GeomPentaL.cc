/*
 * Supplies the 6-node wedge: its node tables and its shape functions, products of a linear
 * triangle and a linear segment. Construction goes from the base rule to geometry, tables and
 * extrapolation. In the last step the element is its own linear helper, so Phi_point must work
 * before construction ends.
 */
#include "reference_elements/GeomPentaL.h"

#include <iostream>

#include "frame/Sortie.h"

namespace {

const double noeudsPentaL[6][3] = {{0, 0, -1}, {1, 0, -1}, {0, 1, -1}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}};
// Exchanges x1 and x2: 2 swaps with 3 and 5 with 6.
const int invPentaL[6] = {1, 3, 2, 4, 6, 5};
const int aretesPentaL[] = {1, 2, 2, 3, 3, 1, 1, 4, 2, 5, 3, 6, 4, 5, 5, 6, 6, 4};
// Lengths are 3, 4, 4, 3, 4, the order in which Construire reads them.
const int facesPentaL[] = {1, 3, 2, 1, 4, 6, 3, 1, 2, 5, 4, 4, 5, 6, 2, 3, 6, 5};

}  // namespace

GeomPentaL::GeomPentaL(int nbi) : GeomPentaCom(nbi, 6, LINEAIRE)
{
  // Outside the try block because Construire frees its own sub-elements when it fails.
  Construire(noeudsPentaL, invPentaL, {6}, 2, 4, 1, 3, aretesPentaL, facesPentaL);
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

GeomPentaL::GeomPentaL(const GeomPentaL& a) : GeomPentaCom(a), phi_M(a.phi_M), dphi_M(a.dphi_M)
{
  // Gives the copy its own sub-elements, since both destructors will delete theirs.
  Copie_sous_elements(a);
}

GeomPentaL::~GeomPentaL() { Supprime_sous_elements(); }

ElemGeomC0* GeomPentaL::newElemGeomC0(ElemGeomC0*) { return new GeomPentaL(*this); }

const Vecteur& GeomPentaL::Phi_point(const Coordonnee& M)
{
  if (M.Dimension() != 3)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 3 "
              << "\nGeomPentaL::Phi(Coordonnee& M)";
    Sortie(1);
  }
  const double x1 = M(1), x2 = M(2), x3 = M(3);
  const double S[2] = {(1. - x3) * 0.5, (1. + x3) * 0.5};
  const double T[3] = {1. - x1 - x2, x1, x2};
  phi_M.Change_taille(6);
  // Lower triangle first, then upper. At (0.25, 0.25, 0) S is 0.5, 0.5 and T is 0.5, 0.25, 0.25,
  // so nodes 1 and 4 get 0.25 and the others 0.125.
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j)
      phi_M(3 * i + j + 1) = S[i] * T[j];
  return phi_M;
}

const Mat_pleine& GeomPentaL::Dphi_point(const Coordonnee& M)
{
  if (M.Dimension() != 3)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 3 "
              << "\nGeomPentaL::Dphi(Coordonnee& M)";
    Sortie(1);
  }
  const double x1 = M(1), x2 = M(2), x3 = M(3);
  const double S[2] = {(1. - x3) * 0.5, (1. + x3) * 0.5};
  const double dS[2] = {-0.5, 0.5};
  const double T[3] = {1. - x1 - x2, x1, x2};
  const double dT1[3] = {-1., 1., 0.};
  const double dT2[3] = {-1., 0., 1.};
  if (dphi_M.Nb_ligne() != 3 || dphi_M.Nb_colonne() != 6)
    dphi_M.Initialise(3, 6, 0.);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j)
    {
      const int k = 3 * i + j + 1;
      // In the plane the triangle factor is differentiated, along x3 the segment factor. At (0.25,
      // 0.25, 0) column 1 is -0.5, -0.5, -0.25.
      dphi_M(1, k) = S[i] * dT1[j];
      dphi_M(2, k) = S[i] * dT2[j];
      dphi_M(3, k) = dS[i] * T[j];
    }
  return dphi_M;
}

void GeomPentaL::Calcul_extrapol(int nbi)
{
  switch (nbi)
  {
    // The same counts as in the base constructor; a new rule has to be added in both and in the nt
    // choice of Extrapol_penta.
    case 1: case 2: case 3: case 6: case 8: case 9: case 12: case 18:
      // The flag has no effect here, as the six nodes lie at x3 = -1 or 1 and none at mid-height.
      Extrapol_penta(nbi, *this, false);
      return;
    default:
      std::cout << "\n erreur le nombre de point d'integration demande : " << nbi << " n'est pas implante "
                << "\nGeomPentaL::Calcul_extrapol(int nbi)";
      Sortie(1);
  }
}
