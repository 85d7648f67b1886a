/*
 * Builds the points and weights of a cube from a one-dimensional rule, then relies on the point
 * numbering to choose the points a node is extrapolated from. Extrapol_bloc and Extrapol_tetra27
 * turn a node position into point numbers, and Extrapol_hexa and Extrapol_tetra turn those into a
 * coefficient row. The node positions in ptelem must therefore be filled first, by the derived
 * constructor.
 */
#include "reference_elements/GeomHexaCom.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "geometry/MathUtil.h"
#include "geometry/Sqr.h"
#include "reference_elements/GeomSeg.h"

GeomHexaCom::GeomHexaCom(int nbi, int nbn, Enum_interpol interpol)
  : ElemGeomC0(3, nbi, nbn, 6, 12, HEXAEDRE, interpol, PTI_GAUSS)
{
  if (nbi == 8)
  {
    // fixed list: third coordinate fastest, positive side first
    const double a = 0.5773502691896258;
    int p = 1;
    for (double x : {a, -a})
      for (double y : {a, -a})
        for (double z : {a, -a})
        {
          ptInteg(p) = Coordonnee(x, y, z);
          WI(p) = 1.0;
          ++p;
        }
    return;
  }
  int n;
  switch (nbi)
  {
    case 1: n = 1; break;
    case 27: n = 3; break;
    case 64: n = 4; break;
    default:
      std::cout << "\n erreur l'hexaèdre de nombre de  point d'integration " << Nbi() << " n'est pas implante !! "
                << "\nGeomHexaCom::GeomHexaCom(int nbi)  " << std::endl;
      Sortie(1);
  }
  // Here the first coordinate runs fastest, unlike in the 8-point list: the number is n * n * (j -
  // 1) + n * (k - 1) + l, so the centre of 27 points is 14. Extrapol_bloc and Extrapol_tetra27
  // depend on this order.
  GeomSeg regle(n, 2, PTI_GAUSS);
  int p = 1;
  for (int j = 1; j <= n; ++j)
    for (int k = 1; k <= n; ++k)
      for (int l = 1; l <= n; ++l)
      {
        ptInteg(p) = Coordonnee(regle.KSI(l), regle.KSI(k), regle.KSI(j));
        WI(p) = (regle.Wi(l) * regle.Wi(k)) * regle.Wi(j);
        ++p;
      }
}

GeomHexaCom::GeomHexaCom(const GeomHexaCom& a) : ElemGeomC0(a) {}

GeomHexaCom::~GeomHexaCom() = default;

bool GeomHexaCom::Interieur(const Coordonnee& M)
{
  return Dabs(M(1)) <= 1. && Dabs(M(2)) <= 1. && Dabs(M(3)) <= 1.;
}

Coordonnee GeomHexaCom::Maxi_Coor_dans_directionGM(const Coordonnee& M)
{
  const double m = MaX(MaX(Dabs(M(1)), Dabs(M(2))), Dabs(M(3)));
  if (m <= ConstMath::petit)
    return M;
  // For example (0.5, 0.25, 0) becomes (1, 0.5, 0), on the face where the first coordinate is 1.
  return M / m;
}

int GeomHexaCom::Indice(double x) { return (x < -0.5) ? 1 : (x > 0.5 ? 3 : 2); }

void GeomHexaCom::Extrapol_hexa(int n, int r, const int* B, ElemGeomC0& lin)
{
  const Coordonnee& X = ptelem(r);
  // B[1], B[3] and B[4] must be the neighbours of B[0] along axes 1, 2 and 3; t is then the node
  // in a frame where the block's corners sit at -1 and 1.
  const Coordonnee t(Coordonnee_paire(B[0], B[1], X), Coordonnee_paire(B[0], B[3], X),
                     Coordonnee_paire(B[0], B[4], X));
  const Vecteur coef = lin.Phi_point(t);
  Tableau<int> liste(8);
  for (int k = 1; k <= 8; ++k)
    liste(k) = B[k - 1];
  Extrapol_liste(n, r, liste);
  for (int k = 1; k <= 8; ++k)
    tab_extrapol(n).tab(r)(B[k - 1]) = coef(k);
}

void GeomHexaCom::Extrapol_bloc(int n, int r, ElemGeomC0& lin)
{
  const int m = (Nbi() == 27) ? 3 : 4;
  int bas[3];
  for (int d = 0; d < 3; ++d)
  {
    const int i = Indice(ptelem(r)(d + 1));
    // With 3 points per axis, a node at 0 or 1 takes the pair 2-3. With 4, a node at 0 takes the
    // central pair 2-3 and a node at 1 the pair 3-4.
    bas[d] = (m == 3) ? (i == 1 ? 1 : 2) : i;
  }
  const auto num = [m](int a, int b, int c) { return m * m * (c - 1) + m * (b - 1) + a; };
  const int a = bas[0], b = bas[1], c = bas[2];
  const int B[8] = {num(a, b, c),         num(a + 1, b, c),         num(a + 1, b + 1, c),
                    num(a, b + 1, c),     num(a, b, c + 1),         num(a + 1, b, c + 1),
                    num(a + 1, b + 1, c + 1), num(a, b + 1, c + 1)};
  Extrapol_hexa(n, r, B, lin);
}

void GeomHexaCom::Extrapol_tetra27(int n, int r)
{
  const int i = Indice(ptelem(r)(1));
  const int j = Indice(ptelem(r)(2));
  const int k = Indice(ptelem(r)(3));
  // Node (-1, -1, -1) gives points 1, 10, 2, 4 and node (1, 1, 1) gives 27, 18, 26, 24. An index
  // of 2 steps up to 3.
  const int T1 = 9 * (k - 1) + 3 * (j - 1) + i;
  Extrapol_tetra(n, r, {T1, T1 + (k == 3 ? -9 : 9), T1 + (i == 3 ? -1 : 1), T1 + (j == 3 ? -3 : 3)});
}

void GeomHexaCom::Extrapol_tetra(int n, int r, std::initializer_list<int> pts)
{
  Tableau<int> t(static_cast<int>(pts.size()));
  int q = 1;
  for (int p : pts)
    t(q++) = p;
  Extrapol_simplexe(n, r, t);
}
