/*
 * Builds the 8-node brick with trilinear shape functions, which also serves as the linear helper
 * for extrapolation in the 27-node brick. The constructor sets the geometry and the shared edge
 * and face elements, then fills the tables at the integration points, from constants for 8 points
 * and from Phi_point and Dphi_point otherwise. Extrapolation comes last because it passes the
 * element itself to the helpers. The signs in noeudsHexalin give positions, values and derivatives
 * alike, so reordering that table renumbers them all.
 */
#include "reference_elements/GeomHexalin.h"

#include <iostream>

#include "frame/Sortie.h"
#include "reference_elements/GeomQuadrangle.h"
#include "reference_elements/GeomSeg.h"

namespace {

const double noeudsHexalin[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                    {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
const int aretesHexalin[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 5}, {2, 6},
                                  {3, 7}, {4, 8}, {5, 6}, {6, 7}, {7, 8}, {8, 5}};
// Corners turn counterclockwise seen from outside. On face 1, side 1-4 runs along +x2 and side 4-3
// along +x1, so their cross product points to -x3, out of the cube.
const int facesHexalin[6][4] = {{1, 4, 3, 2}, {1, 5, 8, 4}, {1, 2, 6, 5}, {5, 6, 7, 8}, {2, 3, 7, 6}, {3, 4, 8, 7}};

}  // namespace

GeomHexalin::GeomHexalin(int nbi) : GeomHexaCom(nbi, 8, LINEAIRE)
{
  // Exchanges x1 and x2: nodes 2 and 4 swap, as do 6 and 8, and the orientation is reversed.
  const int inv[8] = {1, 4, 3, 2, 5, 8, 7, 6};
  for (int r = 1; r <= 8; ++r)
  {
    ptelem(r) = Coordonnee(noeudsHexalin[r - 1][0], noeudsHexalin[r - 1][1], noeudsHexalin[r - 1][2]);
    INVCONNEC(r) = inv[r - 1];
  }
  IND.Change_taille(1);
  IND(1) = 8;
  seg(1) = new GeomSeg(1, 2, PTI_GAUSS);
  // One segment fills the twelve slots, and one quadrangle the six face slots below, so the
  // destructor deletes slot 1 of each and no other.
  for (int e = 2; e <= NBSE; ++e)
    seg(e) = seg(1);
  for (int e = 1; e <= NBSE; ++e)
  {
    NONS(e).Change_taille(2);
    NONS(e)(1) = aretesHexalin[e - 1][0];
    NONS(e)(2) = aretesHexalin[e - 1][1];
  }
  try
  {
    face(1) = new GeomQuadrangle(4, 4, 0);
  }
  catch (...)
  {
    // The destructor does not run for an object whose constructor throws, so the segment is
    // released by hand.
    delete seg(1);
    RelanceSiSortie();
    throw;
  }
  for (int f = 2; f <= NBFE; ++f)
    face(f) = face(1);
  for (int f = 1; f <= NBFE; ++f)
  {
    NONF(f).Change_taille(4);
    for (int k = 1; k <= 4; ++k)
      NONF(f)(k) = facesHexalin[f - 1][k - 1];
  }
  Trian_lin_par_faces();
  if (nbi == 8)
  {
    // These two write entry by entry through PHI and DPHI, so the tables must already have 8
    // values and 3 x 8 derivatives per point.
    Phiphi();
    DphiDphi();
  }
  else
  {
    for (int i = 1; i <= Nbi(); ++i)
      tabPhi(i) = Phi_point(ptInteg(i));
    for (int i = 1; i <= Nbi(); ++i)
      tabDphi(i) = Dphi_point(ptInteg(i));
  }
  Calcul_extrapol(nbi);
}

GeomHexalin::GeomHexalin(const GeomHexalin& a) : GeomHexaCom(a), phi_M(a.phi_M), dphi_M(a.dphi_M)
{
  // Replaces the slots with elements owned by this copy, so that destroying the copy leaves the
  // source's elements alive.
  face(1) = new GeomQuadrangle(*static_cast<const GeomQuadrangle*>(a.face(1)));
  for (int f = 2; f <= NBFE; ++f)
    face(f) = face(1);
  seg(1) = new GeomSeg(*static_cast<const GeomSeg*>(a.seg(1)));
  for (int e = 2; e <= NBSE; ++e)
    seg(e) = seg(1);
}

GeomHexalin::~GeomHexalin()
{
  delete face(1);
  delete seg(1);
}

ElemGeomC0* GeomHexalin::newElemGeomC0(ElemGeomC0*) { return new GeomHexalin(*this); }

const Vecteur& GeomHexalin::Phi_point(const Coordonnee& M)
{
  if (M.Dimension() != 3)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 3 "
              << "\nGeomHexalin::Phi(Coordonnee& M)";
    Sortie(1);
  }
  phi_M.Change_taille(8);
  // At the node itself the factors are 2 x 2 x 2, hence the division by 8; at another node at
  // least one factor is 0. At the centre each value is 0.125.
  for (int n = 0; n < 8; ++n)
    phi_M(n + 1) = (1. + noeudsHexalin[n][0] * M(1)) * (1. + noeudsHexalin[n][1] * M(2)) *
                   (1. + noeudsHexalin[n][2] * M(3)) / 8.;
  return phi_M;
}

const Mat_pleine& GeomHexalin::Dphi_point(const Coordonnee& M)
{
  if (M.Dimension() != 3)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 3 "
              << "\nGeomHexalin::Dphi(Coordonnee& M)";
    Sortie(1);
  }
  if (dphi_M.Nb_ligne() != 3 || dphi_M.Nb_colonne() != 8)
    dphi_M.Initialise(3, 8, 0.);
  for (int n = 0; n < 8; ++n)
  {
    const double a = noeudsHexalin[n][0], b = noeudsHexalin[n][1], c = noeudsHexalin[n][2];
    // The derivative of (1 + a x1) is a, so the sign of the node's coordinate carries over. For
    // node 7 at the centre the three derivatives are 0.125.
    dphi_M(1, n + 1) = a * (1. + b * M(2)) * (1. + c * M(3)) / 8.;
    dphi_M(2, n + 1) = b * (1. + a * M(1)) * (1. + c * M(3)) / 8.;
    dphi_M(3, n + 1) = c * (1. + a * M(1)) * (1. + b * M(2)) / 8.;
  }
  return dphi_M;
}

// At the 8 points every coordinate is +-1/sqrt(3): a value depends only on how many of
// the products (node coordinate x point coordinate) are positive.
void GeomHexalin::Phiphi()
{
  // Index m counts the positive products. With p = 0.788675 and q = 0.211325 the entries are q^3,
  // p q^2, p^2 q and p^3; for m = 2, 0.622008 x 0.211325 = 0.131446.
  const double val[4] = {0.009437387837655943, 0.03522081090086454, 0.1314458557658023, 0.4905626121623443};
  for (int j = 1; j <= 8; ++j)
    for (int i = 1; i <= 8; ++i)
    {
      int m = 0;
      for (int k = 0; k < 3; ++k)
        if (noeudsHexalin[i - 1][k] * ptInteg(j)(k + 1) > 0.)
          ++m;
      PHI(i, j) = val[m];
    }
}

void GeomHexalin::DphiDphi()
{
  // The direction of derivation gives a factor 1/2 with the node's sign, and m counts positive
  // products in the other two. For m = 1: 0.5 x 0.788675 x 0.211325 = 0.083333.
  const double val[3] = {0.02232909936926024, 0.08333333333333338, 0.3110042339640733};
  for (int c = 1; c <= 8; ++c)
    for (int b = 1; b <= 8; ++b)
      for (int a = 1; a <= 3; ++a)
      {
        int m = 0;
        // Direction a is skipped because its factor was differentiated, so m stays between 0 and
        // 2.
        for (int k = 1; k <= 3; ++k)
          if (k != a && noeudsHexalin[b - 1][k - 1] * ptInteg(c)(k) > 0.)
            ++m;
        DPHI(a, b, c) = noeudsHexalin[b - 1][a - 1] * val[m];
      }
}

void GeomHexalin::Calcul_extrapol(int nbi)
{
  switch (nbi)
  {
    case 1:
      for (int r = 1; r <= 8; ++r)
        Extrapol_copie(1, r, 1);
      break;
    case 8:
    {
      Ajout_methodes_extrapol(2);
      // Entry n is the integration point that plays the part of corner n in the trilinear
      // extrapolation.
      const int B[8] = {8, 4, 2, 6, 7, 3, 1, 5};
      for (int r = 1; r <= 8; ++r)
        Extrapol_hexa(1, r, B, *this);
      // These eight lists equal the first eight rows of the table in GeomHexaQuadComp; change both
      // together to keep the corners of the two elements consistent.
      Extrapol_tetra(2, 1, {8, 4, 6, 7});
      Extrapol_tetra(2, 2, {4, 2, 6, 3});
      Extrapol_tetra(2, 3, {2, 6, 4, 1});
      Extrapol_tetra(2, 4, {6, 8, 2, 5});
      Extrapol_tetra(2, 5, {7, 5, 3, 8});
      Extrapol_tetra(2, 6, {3, 7, 1, 4});
      Extrapol_tetra(2, 7, {1, 3, 5, 2});
      Extrapol_tetra(2, 8, {5, 1, 7, 6});
      break;
    }
    default:  // 27 and 64: the block nearest to each node
      for (int r = 1; r <= 8; ++r)
        Extrapol_bloc(1, r, *this);
      break;
  }
}
