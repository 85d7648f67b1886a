#ifndef COURBES_OUTILS_TEST_H
#define COURBES_OUTILS_TEST_H

// Curved initial elements under a homogeneous motion, with the closed forms of their bases.
// The initial position is a map that the element's interpolation holds exactly, so that the
// natural base at a point is the gradient of the map; the motion x = F X + c then gives
// g_i = F G_i, hence g_ij = G_i.C.G_j with C = F^T F, whatever the shape of the element.
// The maps: trilinear for the 8-node hexahedron, quadratic for the 20- and 27-node
// hexahedra, the 10-node tetrahedron and the 15-node pentahedron.

#include <memory>
#include <ostream>
#include <string>

#include "geometry/Coordonnee.h"
#include "reference_elements/ElemGeomC0.h"
#include "reference_elements/GeomHexaQuad.h"
#include "reference_elements/GeomHexaQuadComp.h"
#include "reference_elements/GeomHexalin.h"
#include "reference_elements/GeomPentaQ.h"
#include "reference_elements/GeomTetraQ.h"

namespace courbetest {

enum class Forme { hexa8, hexa20, hexa27, tetra10, penta15 };

struct CasCourbe
{
  const char* nom;
  Forme forme;
  int nbi;
};

inline std::string Nom(const CasCourbe& c) { return c.nom; }
inline void PrintTo(const CasCourbe& c, std::ostream* os) { *os << c.nom; }

inline std::unique_ptr<ElemGeomC0> Element(const CasCourbe& c)
{
  switch (c.forme)
  {
    case Forme::hexa8: return std::make_unique<GeomHexalin>(c.nbi);
    case Forme::hexa20: return std::make_unique<GeomHexaQuad>(c.nbi);
    case Forme::hexa27: return std::make_unique<GeomHexaQuadComp>(c.nbi);
    case Forme::tetra10: return std::make_unique<GeomTetraQ>(c.nbi);
    case Forme::penta15: return std::make_unique<GeomPentaQ>(c.nbi);
  }
  return nullptr;
}

// The cases of the tables: every quadratic solid, and the linear hexahedron with a
// non-affine (trilinear) shape.
inline const CasCourbe* Cas()
{
  static const CasCourbe cas[] = {
      {"hexa8", Forme::hexa8, 8},       {"hexa20", Forme::hexa20, 27}, {"hexa27", Forme::hexa27, 27},
      {"tetra10", Forme::tetra10, 15},  {"penta15", Forme::penta15, 18},
  };
  return cas;
}
const int nb_cas = 5;

enum class Carte { trilineaire, quadratique };

inline Carte CarteDe(const CasCourbe& c)
{
  return c.forme == Forme::hexa8 ? Carte::trilineaire : Carte::quadratique;
}

// Initial position of the reference point p.
inline Coordonnee Initiale(const Coordonnee& p, Carte carte)
{
  const double x = p(1), y = p(2), z = p(3);
  if (carte == Carte::quadratique)
    return Coordonnee(1.1 * x + 0.2 * y * z + 0.1 * y + 0.08 * z * z + 0.05, 0.9 * y + 0.1 * x * x - 0.06 * x * z,
                      1.2 * z - 0.15 * x * y + 0.05 * x + 0.07 * y * y);
  return Coordonnee(1.1 * x + 0.2 * y * z + 0.1 * y + 0.05, 0.9 * y + 0.15 * x * z + 0.08 * x * y * z,
                    1.2 * z - 0.15 * x * y + 0.05 * x);
}

// Natural base at p of the initial position: G[i][k] is component k of G_(i+1).
inline void BaseInitiale(const Coordonnee& p, Carte carte, double G[3][3])
{
  const double x = p(1), y = p(2), z = p(3);
  if (carte == Carte::quadratique)
  {
    const double g[3][3] = {{1.1, 0.2 * x - 0.06 * z, -0.15 * y + 0.05},
                            {0.2 * z + 0.1, 0.9, -0.15 * x + 0.14 * y},
                            {0.2 * y + 0.16 * z, -0.06 * x, 1.2}};
    for (int i = 0; i < 3; i++)
      for (int k = 0; k < 3; k++) G[i][k] = g[i][k];
    return;
  }
  const double g[3][3] = {{1.1, 0.15 * z + 0.08 * y * z, -0.15 * y + 0.05},
                          {0.2 * z + 0.1, 0.9 + 0.08 * x * z, -0.15 * x},
                          {0.2 * y, 0.15 * x + 0.08 * x * y, 1.2}};
  for (int i = 0; i < 3; i++)
    for (int k = 0; k < 3; k++) G[i][k] = g[i][k];
}

// The homogeneous motion: a stretch, a shear and a rotation together, and a translation.
const double F[3][3] = {{1.2, 0.3, -0.1}, {0.05, 0.9, 0.2}, {-0.15, 0.1, 1.1}};
const double translation[3] = {0.4, -0.2, 1.3};

inline Coordonnee Homogene(const Coordonnee& X)
{
  Coordonnee x(3);
  for (int i = 0; i < 3; i++)
  {
    x(i + 1) = translation[i];
    for (int k = 0; k < 3; k++) x(i + 1) += F[i][k] * X(k + 1);
  }
  return x;
}

// a.M.b for vectors given as rows of 3.
inline double Forme2(const double a[3], const double M[3][3], const double b[3])
{
  double s = 0.;
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) s += a[i] * M[i][j] * b[j];
  return s;
}

inline double Det(const double A[3][3])
{
  return A[0][0] * (A[1][1] * A[2][2] - A[1][2] * A[2][1]) - A[0][1] * (A[1][0] * A[2][2] - A[1][2] * A[2][0])
         + A[0][2] * (A[1][0] * A[2][1] - A[1][1] * A[2][0]);
}

// Inverse of a 3 x 3 matrix by its cofactors.
inline void Inverse(const double A[3][3], double R[3][3])
{
  const double d = Det(A);
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++)
    {
      const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
      R[i][j] = (A[i1][j1] * A[i2][j2] - A[i1][j2] * A[i2][j1]) / d;
    }
}

// C = F^T F and the Green-Lagrange tensor E = (C - I)/2.
inline void CauchyGreen(double C[3][3], double E[3][3])
{
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++)
    {
      C[i][j] = 0.;
      for (int k = 0; k < 3; k++) C[i][j] += F[k][i] * F[k][j];
      E[i][j] = 0.5 * (C[i][j] - (i == j ? 1. : 0.));
    }
}

}  // namespace courbetest

#endif
