/*
 * Holds the table of element and rule combinations that the reference element tests loop over, and
 * the exact figures their results are compared with. Construire fills the table once, on the first
 * call of TousLesCas, and each entry keeps a closure that allocates a new element for the caller
 * to delete. The functions taking a Domaine supply the closed-form side: measure, dimension,
 * centre, monomial integrals and repeatable interior points. Each has a default branch, so a new
 * enum value left out of one of them would silently get another domain's answer.
 */
#include "CasElements.h"

#include <cmath>

#include "reference_elements/GeomHexaQuad.h"
#include "reference_elements/GeomHexaQuadComp.h"
#include "reference_elements/GeomHexalin.h"
#include "reference_elements/GeomPentaL.h"
#include "reference_elements/GeomPentaQ.h"
#include "reference_elements/GeomPentaQComp.h"
#include "reference_elements/GeomPoint.h"
#include "reference_elements/GeomQuadrangle.h"
#include "reference_elements/GeomSeg.h"
#include "reference_elements/GeomTetraL.h"
#include "reference_elements/GeomTetraQ.h"
#include "reference_elements/GeomTriangle.h"

namespace cas_ref {

namespace {

std::vector<Cas> Construire()
{
  std::vector<Cas> t;
  const auto nom = [](const std::string& c, int nbne, int nbi) {
    return c + " nbne=" + std::to_string(nbne) + " nbi=" + std::to_string(nbi);
  };
  t.push_back({"point", D_POINT, [] { return new GeomPoint(); }, 0, 0, 1e-15, false});
  // The closures capture nbi and nbne by value because they run long after these loops have ended.
  // A Gauss rule of n points is exact to degree 2n - 1, so 3 points give 5. 9 is absent from the
  // list: RefusElementsTest expects it to stop the run.
  for (int nbi : {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 16})
    for (int nbne : {2, 3, 4})
      t.push_back({nom("segment", nbne, nbi), D_SEG, [=] { return new GeomSeg(nbi, nbne, PTI_GAUSS); },
                   2 * nbi - 1, 0, 1e-14, false});
  // Lobatto rules fix both end points, which costs two degrees: 2 points give degree 1, 16 points
  // give 29.
  for (int nbi = 2; nbi <= 16; ++nbi)
    t.push_back({nom("segment Lobatto", 2, nbi), D_SEG,
                 [=] { return new GeomSeg(nbi, 2, PTI_GAUSS_LOBATTO); }, 2 * nbi - 3, 0, 1e-12, false});
  // Pairs of rule number and exact total degree. The number goes to the constructor as it is, and
  // the tests take the point count from Nbi(), not from here.
  const std::vector<std::pair<int, int> > regles_tri = {{1, 1}, {3, 2}, {1003, 2}, {4, 3},
                                                        {6, 4}, {7, 5}, {12, 6}};
  for (int nbne : {3, 6, 9, 10})
    for (auto r : regles_tri)
    {
      const int nbi = r.first;
      // RefusElementsTest expects 9 nodes with 6 or 12 points to stop the run, so such an entry
      // would break every test that walks the table.
      if (nbne == 9 && (nbi == 6 || nbi == 7 || nbi == 12))
        continue;
      t.push_back({nom("triangle", nbne, nbi), D_TRI, [=] { return new GeomTriangle(nbi, nbne); }, r.second, 0,
                   1e-14, false});
    }
  for (int nbne : {4, 6, 8, 9, 16})
    for (int n : {1, 2, 3, 4})
      t.push_back({nom("quadrangle", nbne, n * n), D_QUAD, [=] { return new GeomQuadrangle(n * n, nbne, 0); },
                   2 * n - 1, 0, 1e-14, false});
  for (int n : {1, 2, 3, 4})
  {
    const int nbi = n * n * n;
    t.push_back({nom("hexaedre", 8, nbi), D_HEXA, [=] { return new GeomHexalin(nbi); }, 2 * n - 1, 0, 1e-13,
                 false});
    // 20 nodes with 64 points is another refused pair, although 8 and 27 nodes accept that rule.
    if (n != 4)
      t.push_back({nom("hexaedre", 20, nbi), D_HEXA, [=] { return new GeomHexaQuad(nbi); }, 2 * n - 1, 0,
                   1e-13, false});
    t.push_back({nom("hexaedre", 27, nbi), D_HEXA, [=] { return new GeomHexaQuadComp(nbi); }, 2 * n - 1, 0,
                 1e-13, false});
  }
  // wedge rules: (nbi, degree of the triangle rule, points along x3)
  const int regles_penta[8][3] = {{1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {6, 2, 2},
                                  {8, 3, 2}, {9, 2, 3}, {12, 3, 3}, {18, 4, 3}};
  for (const auto& r : regles_penta)
  {
    const int nbi = r[0];
    // These rules have a single point per layer, so the extrapolation can follow x3 but not x1 or
    // x2.
    const bool axial = nbi <= 3;
    t.push_back({nom("pentaedre", 6, nbi), D_PENTA, [=] { return new GeomPentaL(nbi); }, r[1], 2 * r[2] - 1,
                 1e-14, axial});
    if (nbi == 1)
      continue;
    t.push_back({nom("pentaedre", 15, nbi), D_PENTA, [=] { return new GeomPentaQ(nbi); }, r[1], 2 * r[2] - 1,
                 1e-14, axial});
    t.push_back({nom("pentaedre", 18, nbi), D_PENTA, [=] { return new GeomPentaQComp(nbi); }, r[1],
                 2 * r[2] - 1, 1e-14, axial});
  }
  const int regles_tetra[4][2] = {{1, 1}, {4, 2}, {5, 3}, {15, 5}};
  for (const auto& r : regles_tetra)
  {
    const int nbi = r[0];
    t.push_back({nom("tetraedre", 4, nbi), D_TETRA, [=] { return new GeomTetraL(nbi); }, r[1], 0, 1e-15, false});
    t.push_back({nom("tetraedre", 10, nbi), D_TETRA, [=] { return new GeomTetraQ(nbi); }, r[1], 0, 1e-15,
                 false});
  }
  return t;
}

double Fact(int n)
{
  // 0 and 1 skip the loop and give 1, which the constant monomial needs.
  double f = 1.;
  for (int i = 2; i <= n; ++i)
    f *= i;
  return f;
}

// Integral of x^k over [-1, 1]: odd powers cancel, and k = 2 gives 2/3.
double Segment(int k) { return (k % 2 == 1) ? 0. : 2. / (k + 1); }

}  // namespace

const std::vector<Cas>& TousLesCas()
{
  static const std::vector<Cas> cas = Construire();
  return cas;
}

double Mesure(Domaine d)
{
  switch (d)
  {
    case D_POINT: return 1.;
    case D_SEG: return 2.;
    case D_TRI: return 0.5;
    case D_QUAD: return 4.;
    case D_HEXA: return 8.;
    case D_PENTA: return 1.;
    default: return 1. / 6.;
  }
}

int Dim(Domaine d)
{
  switch (d)
  {
    // A point counts as dimension 1, in line with the one-coordinate Centre it gets below.
    case D_POINT:
    case D_SEG: return 1;
    case D_TRI:
    case D_QUAD: return 2;
    default: return 3;
  }
}

Coordonnee Centre(Domaine d)
{
  switch (d)
  {
    case D_POINT:
    case D_SEG: return Coordonnee(0.);
    case D_TRI: return Coordonnee(1. / 3., 1. / 3.);
    case D_QUAD: return Coordonnee(0., 0.);
    case D_HEXA: return Coordonnee(0., 0., 0.);
    case D_PENTA: return Coordonnee(1. / 3., 1. / 3., 0.);
    default: return Coordonnee(0.25, 0.25, 0.25);
  }
}

double IntegraleMonome(Domaine d, int a, int b, int c)
{
  switch (d)
  {
    case D_SEG: return Segment(a);
    // With a = b = 1 this is 1/4! = 1/24; with a = b = 0 it is 1/2, the value in Mesure.
    case D_TRI: return Fact(a) * Fact(b) / Fact(a + b + 2);
    case D_QUAD: return Segment(a) * Segment(b);
    case D_HEXA: return Segment(a) * Segment(b) * Segment(c);
    case D_PENTA: return Fact(a) * Fact(b) / Fact(a + b + 2) * Segment(c);
    case D_TETRA: return Fact(a) * Fact(b) * Fact(c) / Fact(a + b + c + 3);
    default: return 1.;
  }
}

Coordonnee PointAuHasard(Domaine d, unsigned& graine)
{
  const auto u = [&graine] {
    // Unsigned overflow wraps, so a given seed repeats its sequence. With 32 bits the shift leaves
    // 24, which the division by 2^24 brings into [0, 1).
    graine = graine * 1664525u + 1013904223u;
    return 0.02 + 0.96 * (graine >> 8) / 16777216.;  // in (0.02, 0.98)
  };
  switch (d)
  {
    case D_POINT: return Coordonnee(0.);
    case D_SEG: return Coordonnee(2. * u() - 1.);
    case D_QUAD: return Coordonnee(2. * u() - 1., 2. * u() - 1.);
    case D_HEXA: return Coordonnee(2. * u() - 1., 2. * u() - 1., 2. * u() - 1.);
    case D_TRI:
    {
      double x = u(), y = u();
      // Folds the upper half of the square back onto the triangle: (0.9, 0.6) becomes (0.1, 0.4).
      if (x + y > 1.)
      {
        x = 1. - x;
        y = 1. - y;
      }
      return Coordonnee(x, y);
    }
    case D_PENTA:
    {
      double x = u(), y = u();
      if (x + y > 1.)
      {
        x = 1. - x;
        y = 1. - y;
      }
      return Coordonnee(x, y, 2. * u() - 1.);
    }
    default:
    {
      double x = u(), y = u(), z = u();
      // Halving keeps the direction from the origin: three times 0.9 sums to 2.7, then 1.35, then
      // 0.675.
      while (x + y + z > 1.)
      {
        x *= 0.5;
        y *= 0.5;
        z *= 0.5;
      }
      return Coordonnee(x, y, z);
    }
  }
}

}  // namespace cas_ref
