/*
 * Supplies the linear tetrahedron with its node tables, shape functions and choice of integration
 * points for extrapolation. Construction goes through Construire, then Remplir_tables, which calls
 * back Phi_point and Dphi_point, and ends with Calcul_extrapol.
 */
#include "reference_elements/GeomTetraL.h"

#include <iostream>

#include "frame/Sortie.h"

namespace {

const double noeudsTetraL[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
// Exchanging nodes 2 and 3 reverses the orientation; applying the table twice restores the
// numbering.
const int invTetraL[4] = {1, 3, 2, 4};
const int aretesTetraL[] = {1, 2, 2, 3, 3, 1, 1, 4, 2, 4, 3, 4};
// Three nodes per face, ordered so that the normal points outwards: 1, 3, 2 gives the direction
// -x3.
const int facesTetraL[] = {1, 3, 2, 1, 4, 3, 1, 2, 4, 2, 3, 4};

void ValeursTetraL(double x1, double x2, double x3, Vecteur& phi)
{
  phi(1) = 1. - x1 - x2 - x3;
  phi(2) = x1;
  phi(3) = x2;
  phi(4) = x3;
}

// The gradients are constant, so the coordinates go unused. Row a is the derivative along x_a,
// column n the node, and each row adds up to zero.
void DeriveesTetraL(double, double, double, Mat_pleine& d)
{
  for (int a = 1; a <= 3; ++a)
  {
    d(a, 1) = -1.;
    for (int n = 2; n <= 4; ++n)
      d(a, n) = (n == a + 1) ? 1. : 0.;
  }
}

}  // namespace

GeomTetraL::GeomTetraL(int nbi) : GeomTetraCom(nbi, 4, LINEAIRE)
{
  Construire(noeudsTetraL, invTetraL, {4}, 2, 1, 3, aretesTetraL, facesTetraL);
  try
  {
    Remplir_tables();
    Calcul_extrapol(nbi);
  }
  catch (...)
  {
    // The destructor will not run after a throw from here, so the segment and triangle are
    // released by hand.
    Supprime_sous_elements();
    RelanceSiSortie();
    throw;
  }
}

GeomTetraL::GeomTetraL(const GeomTetraL& a) : GeomTetraCom(a), phi_M(a.phi_M), dphi_M(a.dphi_M)
{
  Copie_sous_elements(a);
}

GeomTetraL::~GeomTetraL() { Supprime_sous_elements(); }

ElemGeomC0* GeomTetraL::newElemGeomC0(ElemGeomC0*) { return new GeomTetraL(*this); }

const Vecteur& GeomTetraL::Phi_point(const Coordonnee& M)
{
  if (M.Dimension() != 3)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 3 "
              << "\nGeomTetraL::Phi(Coordonnee& M)";
    Sortie(1);
  }
  phi_M.Change_taille(4);
  ValeursTetraL(M(1), M(2), M(3), phi_M);
  return phi_M;
}

const Mat_pleine& GeomTetraL::Dphi_point(const Coordonnee& M)
{
  if (M.Dimension() != 3)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 3 "
              << "\nGeomTetraL::Dphi(Coordonnee& M)";
    Sortie(1);
  }
  if (dphi_M.Nb_ligne() != 3 || dphi_M.Nb_colonne() != 4)
    dphi_M.Initialise(3, 4, 0.);
  DeriveesTetraL(M(1), M(2), M(3), dphi_M);
  return dphi_M;
}

// Each node takes the integration point nearest to it.
void GeomTetraL::Calcul_extrapol(int nbi)
{
  // Entry r - 1 is the point for node r, and it follows the order in which GeomTetraCom places the
  // points. With four points, node 2 at (1, 0, 0) takes point 4, the one with the large x1.
  int p[4];
  switch (nbi)
  {
    case 1: p[0] = 1; p[1] = 1; p[2] = 1; p[3] = 1; break;
    case 4: p[0] = 1; p[1] = 4; p[2] = 3; p[3] = 2; break;
    case 5: p[0] = 2; p[1] = 5; p[2] = 4; p[3] = 3; break;
    case 15: p[0] = 2; p[1] = 3; p[2] = 4; p[3] = 5; break;
    default:
      std::cout << "\n erreur le nombre de point d'integration demande :" << nbi << "n'est pas implante "
                << "\nGeomTetraL::Calcul_extrapol(int nbi)";
      Sortie(1);
  }
  for (int r = 1; r <= 4; ++r)
    Extrapol_copie(1, r, p[r - 1]);
}
