/*
 * Builds a 27-node brick whose shape functions are products of three one-dimensional quadratic
 * functions. The constructor sets node positions, node lists and the shared edge and face
 * elements, then evaluates Phi_point and Dphi_point at the integration points to fill the tables,
 * and last sets the extrapolation from points to nodes. One table, ijk, drives positions, values
 * and derivatives, so the three agree on the numbering.
 */
#include "reference_elements/GeomHexaQuadComp.h"

#include <iostream>

#include "frame/Sortie.h"
#include "reference_elements/GeomHexalin.h"
#include "reference_elements/GeomQuadrangle.h"
#include "reference_elements/GeomSeg.h"

namespace {

// Indices (i, j, k) of each node along x1, x2, x3: 1 for -1, 2 for 0, 3 for +1.
const int ijk[27][3] = {{1, 1, 1}, {3, 1, 1}, {3, 3, 1}, {1, 3, 1}, {1, 1, 3}, {3, 1, 3}, {3, 3, 3},
                        {1, 3, 3}, {2, 1, 1}, {3, 2, 1}, {2, 3, 1}, {1, 2, 1}, {1, 1, 2}, {3, 1, 2},
                        {3, 3, 2}, {1, 3, 2}, {2, 1, 3}, {3, 2, 3}, {2, 3, 3}, {1, 2, 3}, {2, 2, 1},
                        {2, 1, 2}, {3, 2, 2}, {2, 3, 2}, {1, 2, 2}, {2, 2, 3}, {2, 2, 2}};
// Start, middle and end node. The middle of edge e is node 8 + e, so edge 1 reads 1, 9, 2.
const int aretesHexaQuadComp[12][3] = {{1, 9, 2},  {2, 10, 3}, {3, 11, 4}, {4, 12, 1}, {1, 13, 5}, {2, 14, 6},
                                       {3, 15, 7}, {4, 16, 8}, {5, 17, 6}, {6, 18, 7}, {7, 19, 8}, {8, 20, 5}};
// Four corners, the middle of the side that follows each corner, then the face centre: on face 1,
// node 12 lies between 1 and 4. The corners turn so that the normal points out of the cube.
const int facesHexaQuadComp[6][9] = {{1, 4, 3, 2, 12, 11, 10, 9, 21},  {1, 5, 8, 4, 13, 20, 16, 12, 25},
                                     {1, 2, 6, 5, 9, 14, 17, 13, 22},  {5, 6, 7, 8, 17, 18, 19, 20, 26},
                                     {2, 3, 7, 6, 10, 15, 18, 14, 23}, {3, 4, 8, 7, 11, 16, 19, 15, 24}};

// Quadratic Lagrange functions on -1, 0, 1 and their derivatives at s.
void Lagrange3(double s, double* L, double* dL)
{
  // Each function is 1 at its own node and 0 at the other two. At s = 0.5 the values are -0.125,
  // 0.75, 0.375 (sum 1) and the derivatives 0, -1, 1 (sum 0).
  L[0] = -s * (1. - s) * 0.5;
  L[1] = (1. + s) * (1. - s);
  L[2] = s * (1. + s) * 0.5;
  dL[0] = s - 0.5;
  dL[1] = -2. * s;
  dL[2] = s + 0.5;
}

}  // namespace

GeomHexaQuadComp::GeomHexaQuadComp(int nbi) : GeomHexaCom(nbi, 27, QUADRACOMPL)
{
  // Exchanges x1 and x2, which reverses the orientation: node 2 at (1, -1, -1) swaps with node 4
  // at (-1, 1, -1). Applied twice, it gives the first numbering back.
  const int inv[27] = {1,  4,  3,  2,  5,  8,  7,  6,  12, 11, 10, 9,  13, 16,
                       15, 14, 20, 19, 18, 17, 21, 25, 24, 23, 22, 26, 27};
  for (int r = 1; r <= 27; ++r)
  {
    ptelem(r) = Coordonnee(ijk[r - 1][0] - 2., ijk[r - 1][1] - 2., ijk[r - 1][2] - 2.);
    INVCONNEC(r) = inv[r - 1];
  }
  // Group sizes follow the node order and add up to 27: 8 corners, 12 edge middles in three fours,
  // 6 face centres and the cube centre.
  IND.Change_taille(6);
  IND(1) = 8;
  IND(2) = IND(3) = IND(4) = 4;
  IND(5) = 6;
  IND(6) = 1;
  seg(1) = new GeomSeg(2, 3, PTI_GAUSS);
  // The twelve slots point to one object, so a change through one slot shows in all, and only slot
  // 1 may be deleted.
  for (int e = 2; e <= NBSE; ++e)
    seg(e) = seg(1);
  for (int e = 1; e <= NBSE; ++e)
  {
    NONS(e).Change_taille(3);
    for (int k = 1; k <= 3; ++k)
      NONS(e)(k) = aretesHexaQuadComp[e - 1][k - 1];
  }
  try
  {
    face(1) = new GeomQuadrangle(4, 9, 0);
  }
  catch (...)
  {
    // When a constructor throws, its own destructor does not run, so the segment has to be freed
    // here.
    delete seg(1);
    RelanceSiSortie();
    throw;
  }
  for (int f = 2; f <= NBFE; ++f)
    face(f) = face(1);
  for (int f = 1; f <= NBFE; ++f)
  {
    NONF(f).Change_taille(9);
    for (int k = 1; k <= 9; ++k)
      NONF(f)(k) = facesHexaQuadComp[f - 1][k - 1];
  }
  Trian_lin_par_faces();
  // Phi_point returns the same buffer at each pass, so a result must be stored before the next
  // call.
  for (int i = 1; i <= Nbi(); ++i)
    tabPhi(i) = Phi_point(ptInteg(i));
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

GeomHexaQuadComp::GeomHexaQuadComp(const GeomHexaQuadComp& a)
  : GeomHexaCom(a), phi_M(a.phi_M), dphi_M(a.dphi_M)
{
  // Both slots get new objects; sharing the source's pointers would make two destructors delete
  // the same element. The unchecked casts hold because the constructor puts exactly these types in
  // the slots.
  face(1) = new GeomQuadrangle(*static_cast<const GeomQuadrangle*>(a.face(1)));
  for (int f = 2; f <= NBFE; ++f)
    face(f) = face(1);
  seg(1) = new GeomSeg(*static_cast<const GeomSeg*>(a.seg(1)));
  for (int e = 2; e <= NBSE; ++e)
    seg(e) = seg(1);
}

GeomHexaQuadComp::~GeomHexaQuadComp()
{
  delete face(1);
  delete seg(1);
}

ElemGeomC0* GeomHexaQuadComp::newElemGeomC0(ElemGeomC0*) { return new GeomHexaQuadComp(*this); }

const Vecteur& GeomHexaQuadComp::Phi_point(const Coordonnee& M)
{
  if (M.Dimension() != 3)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 3 "
              << "\nGeomHexaQuadComp::Phi(Coordonnee& M)";
    Sortie(1);
  }
  double L[3][3], dL[3][3];
  for (int d = 0; d < 3; ++d)
    Lagrange3(M(d + 1), L[d], dL[d]);
  phi_M.Change_taille(27);
  // At M = (0.5, 0, 0) three nodes are non-zero: 25 gets -0.125, 27 gets 0.75 and 23 gets 0.375.
  for (int n = 0; n < 27; ++n)
    phi_M(n + 1) = L[0][ijk[n][0] - 1] * L[1][ijk[n][1] - 1] * L[2][ijk[n][2] - 1];
  return phi_M;
}

const Mat_pleine& GeomHexaQuadComp::Dphi_point(const Coordonnee& M)
{
  if (M.Dimension() != 3)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 3 "
              << "\nGeomHexaQuadComp::Dphi(Coordonnee& M)";
    Sortie(1);
  }
  double L[3][3], dL[3][3];
  for (int d = 0; d < 3; ++d)
    Lagrange3(M(d + 1), L[d], dL[d]);
  // The 81 entries are rewritten below, so a buffer of the right size needs no reset.
  if (dphi_M.Nb_ligne() != 3 || dphi_M.Nb_colonne() != 27)
    dphi_M.Initialise(3, 27, 0.);
  for (int n = 0; n < 27; ++n)
  {
    const int i = ijk[n][0] - 1, j = ijk[n][1] - 1, k = ijk[n][2] - 1;
    // Row d differentiates the factor along direction d and keeps the other two. At M = (0.5, 0,
    // 0) row 1 holds 0, -1 and 1 for nodes 25, 27 and 23.
    dphi_M(1, n + 1) = dL[0][i] * L[1][j] * L[2][k];
    dphi_M(2, n + 1) = L[0][i] * dL[1][j] * L[2][k];
    dphi_M(3, n + 1) = L[0][i] * L[1][j] * dL[2][k];
  }
  return dphi_M;
}

void GeomHexaQuadComp::Calcul_extrapol(int nbi)
{
  switch (nbi)
  {
    case 1:
      for (int r = 1; r <= 27; ++r)
        Extrapol_copie(1, r, 1);
      return;
    case 8:
    {
      Ajout_methodes_extrapol(2);
      // Eight points carry a trilinear field, not a 27-node one, so a local linear element serves
      // as helper; GeomHexalin passes itself in the same call.
      GeomHexalin lin(8);
      const int B[8] = {8, 4, 2, 6, 7, 3, 1, 5};
      for (int r = 1; r <= 27; ++r)
        Extrapol_hexa(1, r, B, lin);
      // Rows 1 to 8 start with the point that B gives for that corner, and rows 13 to 20 repeat
      // rows 1 to 8.
      const int T[27][4] = {{8, 4, 6, 7}, {4, 2, 6, 3}, {2, 6, 4, 1}, {6, 8, 2, 5}, {7, 5, 3, 8}, {3, 7, 1, 4},
                            {1, 3, 5, 2}, {5, 1, 7, 6}, {8, 4, 6, 7}, {4, 2, 6, 3}, {2, 6, 4, 1}, {6, 8, 4, 5},
                            {8, 4, 6, 7}, {4, 2, 6, 3}, {2, 6, 4, 1}, {6, 8, 2, 5}, {7, 5, 3, 8}, {3, 7, 1, 4},
                            {1, 3, 5, 2}, {5, 1, 7, 6}, {4, 2, 8, 3}, {8, 7, 4, 6}, {4, 3, 2, 8}, {2, 1, 6, 4},
                            {6, 5, 8, 4}, {7, 5, 3, 8}, {7, 5, 3, 2}};
      for (int r = 1; r <= 27; ++r)
        Extrapol_tetra(2, r, {T[r - 1][0], T[r - 1][1], T[r - 1][2], T[r - 1][3]});
      return;
    }
    case 27:
    case 64:
    {
      GeomHexalin lin(8);
      // The 27-point rule has a second method, from tetrahedra; with 64 points only the block
      // method is filled.
      if (nbi == 27)
        Ajout_methodes_extrapol(2);
      for (int r = 1; r <= 27; ++r)
        Extrapol_bloc(1, r, lin);
      if (nbi == 27)
        for (int r = 1; r <= 27; ++r)
          Extrapol_tetra27(2, r);
      return;
    }
    default:
      std::cout << "\n erreur le nombre de point d'integration demande :" << nbi << "n'est pas implante "
                << "\nGeomHexaQuadComp::Calcul_extrapol(int nbi)";
      Sortie(1);
  }
}
