/*
 * Fills the reference tables of a 20-node hexahedron and evaluates its shape functions and
 * derivatives at a given point. The constructor works in a fixed order: node positions, shared
 * edge and face elements, connectivity, face triangles, values at the integration points, and last
 * the extrapolation, which reads the node and point positions. Phi_point and Dphi_point each write
 * to a buffer kept in the object, so calls on one element overwrite each other's results. The node
 * table drives the formulas: its zeros separate mid-edge nodes from corners and its signs select
 * the factors.
 */
#include "reference_elements/GeomHexaQuad.h"

#include <iostream>

#include "frame/Sortie.h"
#include "reference_elements/GeomHexaQuadComp.h"
#include "reference_elements/GeomHexalin.h"
#include "reference_elements/GeomQuadrangle.h"
#include "reference_elements/GeomSeg.h"

namespace {

// The order is 8 corners, then the middles of the lower, vertical and upper edges, 4 of each. The
// edge, face and renumbering tables and the formulas all depend on it, so they must change
// together.
const double noeudsHexaQuad[20][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1},
                                      {1, -1, 1},   {1, 1, 1},   {-1, 1, 1}, {0, -1, -1}, {1, 0, -1},
                                      {0, 1, -1},   {-1, 0, -1}, {-1, -1, 0}, {1, -1, 0}, {1, 1, 0},
                                      {-1, 1, 0},   {0, -1, 1},  {1, 0, 1},  {0, 1, 1},  {-1, 0, 1}};
const int aretesHexaQuad[12][3] = {{1, 9, 2},  {2, 10, 3}, {3, 11, 4}, {4, 12, 1}, {1, 13, 5}, {2, 14, 6},
                                   {3, 15, 7}, {4, 16, 8}, {5, 17, 6}, {6, 18, 7}, {7, 19, 8}, {8, 20, 5}};
// Four corners, turning so that the normal points out of the cube, then the middles in the same
// turn: in face 1, node 12 lies between 1 and 4.
const int facesHexaQuad[6][8] = {{1, 4, 3, 2, 12, 11, 10, 9},  {1, 5, 8, 4, 13, 20, 16, 12},
                                 {1, 2, 6, 5, 9, 14, 17, 13},  {5, 6, 7, 8, 17, 18, 19, 20},
                                 {2, 3, 7, 6, 10, 15, 18, 14}, {3, 4, 8, 7, 11, 16, 19, 15}};

// Coordinate that is zero at a mid-edge node (0-based), -1 for a corner.
int Zero(int n)
{
  for (int k = 0; k < 3; ++k)
    if (noeudsHexaQuad[n][k] == 0.)
      return k;
  return -1;
}

}  // namespace

GeomHexaQuad::GeomHexaQuad(int nbi) : GeomHexaCom(nbi, 20, QUADRATIQUE)
{
  // Exchanges the first two axes: node 2 at (1, -1, -1) trades places with node 4 at (-1, 1, -1),
  // and 9 with 12. Applied twice, it restores the order.
  const int inv[20] = {1, 4, 3, 2, 5, 8, 7, 6, 12, 11, 10, 9, 13, 16, 15, 14, 20, 19, 18, 17};
  for (int r = 1; r <= 20; ++r)
  {
    ptelem(r) = Coordonnee(noeudsHexaQuad[r - 1][0], noeudsHexaQuad[r - 1][1], noeudsHexaQuad[r - 1][2]);
    INVCONNEC(r) = inv[r - 1];
  }
  IND.Change_taille(4);
  IND(1) = 8;
  IND(2) = IND(3) = IND(4) = 4;
  // One edge object serves all 12 entries, so it must be deleted through entry 1 alone; the faces
  // share theirs in the same way.
  seg(1) = new GeomSeg(2, 3, PTI_GAUSS);
  for (int e = 2; e <= NBSE; ++e)
    seg(e) = seg(1);
  for (int e = 1; e <= NBSE; ++e)
  {
    NONS(e).Change_taille(3);
    for (int k = 1; k <= 3; ++k)
      NONS(e)(k) = aretesHexaQuad[e - 1][k - 1];
  }
  try
  {
    face(1) = new GeomQuadrangle(4, 8, 0);
  }
  catch (...)
  {
    // When a constructor throws, the destructor of this class does not run, so the edge has to be
    // freed here.
    delete seg(1);
    RelanceSiSortie();
    throw;
  }
  for (int f = 2; f <= NBFE; ++f)
    face(f) = face(1);
  for (int f = 1; f <= NBFE; ++f)
  {
    NONF(f).Change_taille(8);
    for (int k = 1; k <= 8; ++k)
      NONF(f)(k) = facesHexaQuad[f - 1][k - 1];
  }
  Trian_lin_par_faces();
  if (nbi == 8)
  {
    Phiphi();
    DphiDphi();
  }
  // the evaluated values are the ones kept, for every rule
  for (int i = 1; i <= Nbi(); ++i)
    tabPhi(i) = Phi_point(ptInteg(i));
  // The returned reference points to a buffer that the next call overwrites, hence a copy for each
  // point.
  for (int i = 1; i <= Nbi(); ++i)
    tabDphi(i) = Dphi_point(ptInteg(i));
  try
  {
    Calcul_extrapol(nbi);
  }
  catch (...)
  {
    delete face(1);
    delete seg(1);
    RelanceSiSortie();
    throw;
  }
}

GeomHexaQuad::GeomHexaQuad(const GeomHexaQuad& a) : GeomHexaCom(a), phi_M(a.phi_M), dphi_M(a.dphi_M)
{
  // The casts rely on the types stored by the main constructor. The copy needs its own objects
  // because each destructor deletes its first face and first edge.
  face(1) = new GeomQuadrangle(*static_cast<const GeomQuadrangle*>(a.face(1)));
  for (int f = 2; f <= NBFE; ++f)
    face(f) = face(1);
  seg(1) = new GeomSeg(*static_cast<const GeomSeg*>(a.seg(1)));
  for (int e = 2; e <= NBSE; ++e)
    seg(e) = seg(1);
}

GeomHexaQuad::~GeomHexaQuad()
{
  delete face(1);
  delete seg(1);
}

ElemGeomC0* GeomHexaQuad::newElemGeomC0(ElemGeomC0*) { return new GeomHexaQuad(*this); }

const Vecteur& GeomHexaQuad::Phi_point(const Coordonnee& M)
{
  if (M.Dimension() != 3)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 3 "
              << "\nGeomHexaQuad::Phi(Coordonnee& M)";
    Sortie(1);
  }
  phi_M.Change_taille(20);
  const double x1 = M(1), x2 = M(2), x3 = M(3);
  for (int n = 0; n < 20; ++n)
  {
    const double a = noeudsHexaQuad[n][0], b = noeudsHexaQuad[n][1], c = noeudsHexaQuad[n][2];
    const double u = a * x1, v = b * x2, w = c * x3;
    switch (Zero(n))
    {
      // At its own node a corner has u = v = w = 1 and the value 1. At the centre the corners give
      // -0.25 and the middles 0.25, so the 20 values sum to -2 + 3 = 1.
      case -1: phi_M(n + 1) = (u + v + w - 2.) * ((1. + u) * 0.125 * (1. + v) * (1. + w)); break;
      case 0: phi_M(n + 1) = (1. + w) * ((1. - x1 * x1) * 0.25 * (1. + v)); break;
      case 1: phi_M(n + 1) = (1. + w) * ((1. + u) * 0.25 * (1. - x2 * x2)); break;
      default: phi_M(n + 1) = (1. + u) * 0.25 * (1. + v) * (1. - x3 * x3); break;
    }
  }
  return phi_M;
}

const Mat_pleine& GeomHexaQuad::Dphi_point(const Coordonnee& M)
{
  if (M.Dimension() != 3)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 3 "
              << "\nGeomHexaQuad::Dphi(Coordonnee& M)";
    Sortie(1);
  }
  // No clearing is needed on later calls, since the loop assigns all 60 entries.
  if (dphi_M.Nb_ligne() != 3 || dphi_M.Nb_colonne() != 20)
    dphi_M.Initialise(3, 20, 0.);
  const double x1 = M(1), x2 = M(2), x3 = M(3);
  for (int n = 0; n < 20; ++n)
  {
    const double a = noeudsHexaQuad[n][0], b = noeudsHexaQuad[n][1], c = noeudsHexaQuad[n][2];
    const double u = a * x1, v = b * x2, w = c * x3;
    const int col = n + 1;
    switch (Zero(n))
    {
      case -1:
        // Differentiating (1 + u)(u + v + w - 2) with respect to u gives 2u + v + w - 1; the
        // factor a comes from u = a * x1.
        dphi_M(1, col) = (2. * u - 1. + v + w) * (a * 0.125 * (1. + v) * (1. + w));
        dphi_M(2, col) = (2. * v + (u - 1.) + w) * ((1. + u) * 0.125 * b * (1. + w));
        dphi_M(3, col) = (2. * w + (u - 1. + v)) * ((1. + u) * 0.125 * (1. + v) * c);
        break;
      case 0:
        dphi_M(1, col) = (1. + w) * (-0.5 * x1 * (1. + v));
        dphi_M(2, col) = (1. + w) * (b * 0.25 * (1. - x1 * x1));
        dphi_M(3, col) = (1. + v) * (c * 0.25 * (1. - x1 * x1));
        break;
      case 1:
        dphi_M(1, col) = (1. + w) * (a * 0.25 * (1. - x2 * x2));
        dphi_M(2, col) = (1. + w) * (-0.5 * x2 * (1. + u));
        dphi_M(3, col) = c * 0.25 * (1. + u) * (1. - x2 * x2);
        break;
      default:
        dphi_M(1, col) = a * 0.25 * (1. + v) * (1. - x3 * x3);
        dphi_M(2, col) = b * 0.25 * (1. + u) * (1. - x3 * x3);
        dphi_M(3, col) = (1. + v) * (-0.5 * x3 * (1. + u));
        break;
    }
  }
  return dphi_M;
}

// At the 8 points every coordinate is +-1/sqrt(3): an entry depends only on the signs of
// the products s_k = (node coordinate) x (point coordinate).
void GeomHexaQuad::Phiphi()
{
  const double coin[4] = {-0.03522081090086456, -0.09077636645642014, -0.1870014113213579,
                          -0.1314458557658024};
  const double milieu[3] = {0.02977213249234699, 0.1111111111111112, 0.4146723119520977};
  for (int j = 1; j <= 8; ++j)
    for (int i = 1; i <= 20; ++i)
    {
      // A middle has a zero product along its own edge, which is not counted, so m stays at 2 or
      // less and fits milieu. At any of the 8 points the corner values add up to -1 and the middle
      // values to 2.
      int m = 0;
      for (int k = 0; k < 3; ++k)
        if (noeudsHexaQuad[i - 1][k] * ptInteg(j)(k + 1) > 0.)
          ++m;
      PHI(i, j) = (Zero(i - 1) < 0) ? coin[m] : milieu[m];
    }
}

void GeomHexaQuad::DphiDphi()
{
  // corners: [s_k positive][number of the two others positive]
  const double coin[2][3] = {{0.07389594549567743, 0.1795583781982711, 0.3110042339640731},
                             {0.02232909936926024, 0.0128917115316044, 0.4072292788290108}};
  // middles along their zero coordinate, by the number of the two others positive
  const double long_zero[3] = {0.05156684612641721, 0.1924500897298754, 0.7182335127930841};
  // middles along another coordinate, by the sign of the third product
  const double long_autre[2] = {0.07044162180172908, 0.2628917115316043};
  for (int c = 1; c <= 8; ++c)
    for (int b = 1; b <= 20; ++b)
    {
      double s[3];
      for (int k = 0; k < 3; ++k)
        s[k] = noeudsHexaQuad[b - 1][k] * ptInteg(c)(k + 1);
      const int z = Zero(b - 1);
      for (int a = 1; a <= 3; ++a)
      {
        const int k = a - 1;
        if (z < 0)
        {
          int m = 0;
          for (int o = 0; o < 3; ++o)
            if (o != k && s[o] > 0.)
              ++m;
          const bool positif = s[k] > 0.;
          // Carries the sign of 2 s_k plus the two other products minus 1, as coin holds
          // magnitudes. With s_k positive and both others negative the sum is -1; one positive
          // neighbour makes it 0.155. With s_k negative it stays below zero.
          const double signe = (positif && m > 0) ? noeudsHexaQuad[b - 1][k] : -noeudsHexaQuad[b - 1][k];
          DPHI(a, b, c) = signe * coin[positif ? 1 : 0][m];
        }
        else if (k == z)
        {
          int m = 0;
          for (int o = 0; o < 3; ++o)
            if (o != k && s[o] > 0.)
              ++m;
          // The derivative of 1 - x * x is -2x, so the sign is opposite to that of the point's
          // coordinate.
          DPHI(a, b, c) = (ptInteg(c)(a) > 0. ? -1. : 1.) * long_zero[m];
        }
        else
        {
          // The indices 0, 1 and 2 add up to 3: k = 0 and z = 2 leave 1.
          const int p = 3 - k - z;  // the third coordinate
          DPHI(a, b, c) = noeudsHexaQuad[b - 1][k] * long_autre[s[p] > 0. ? 1 : 0];
        }
      }
    }
}

void GeomHexaQuad::Calcul_extrapol(int nbi)
{
  switch (nbi)
  {
    case 1:
      for (int r = 1; r <= 20; ++r)
        Extrapol_copie(1, r, 1);
      return;
    case 8:
    {
      Ajout_methodes_extrapol(2);
      GeomHexalin lin(8);
      // The points in the corner order of the 8-node hexahedron, starting from point 8, where all
      // coordinates are negative. Node 1 has local coordinates -1.732 in this block, so point 8
      // weighs 1.366 cubed, about 2.549, and the opposite point 1 about -0.049.
      const int B[8] = {8, 4, 2, 6, 7, 3, 1, 5};
      for (int r = 1; r <= 20; ++r)
        Extrapol_hexa(1, r, B, lin);
      // Row 1 takes point 8 and its neighbours along the three axes: node 1 has theta -0.366 on
      // each, hence the weights 2.098, -0.366, -0.366 and -0.366. The points of a row must not be
      // coplanar, or no dual basis exists.
      const int T[20][4] = {{8, 4, 6, 7}, {4, 2, 6, 3}, {2, 6, 4, 1}, {6, 8, 2, 5}, {7, 5, 3, 8},
                            {3, 7, 1, 4}, {1, 3, 5, 2}, {5, 1, 7, 6}, {8, 4, 6, 7}, {4, 2, 6, 3},
                            {2, 6, 4, 1}, {6, 8, 4, 5}, {8, 4, 6, 7}, {4, 2, 6, 3}, {2, 6, 4, 1},
                            {6, 8, 2, 5}, {7, 5, 3, 8}, {3, 7, 1, 4}, {1, 3, 5, 2}, {5, 1, 7, 6}};
      for (int r = 1; r <= 20; ++r)
        Extrapol_tetra(2, r, {T[r - 1][0], T[r - 1][1], T[r - 1][2], T[r - 1][3]});
      return;
    }
    case 27:
    {
      // the 27-node hexahedron built with the same 27 points: its nodes 1 to 20 stand
      // where ours stand, and its lists number the points of our own rule (its table,
      // which depends on nothing else, made once)
      static const ConteneurExtrapolation source = [] {
        // This element is destroyed when the lambda ends; the table is returned by value, so
        // source does not refer to it.
        const GeomHexaQuadComp complet(27);
        return complet.ExtrapolationNoeud(1);
      }();
      ConteneurExtrapolation& c = tab_extrapol(1);
      c.tab.Change_taille(nbne);
      c.indir.Change_taille(nbne);
      // Copies row by row, since just the first nbne rows of the 27-node table apply here.
      for (int r = 1; r <= nbne; ++r)
      {
        c.tab(r) = source.tab(r);
        c.indir(r) = source.indir(r);
      }
      return;
    }
    default:
      std::cout << "\n *** methode en developpement !! " << "\n void GeomHexaQuad::Calcul_extrapol(int nbi)"
                << std::flush;
      Sortie(1);
  }
}
