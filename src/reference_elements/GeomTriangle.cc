/*
 * Builds the reference triangle with 3, 6, 9 or 10 nodes and evaluates its shape functions and
 * their derivatives. The constructor sets numbering, integration rule and the edge segment, then
 * Finir_construction adds edge lists, node positions, linear triangles and tabulated values before
 * Calcul_extrapol. The element is its own single face, and its three edge slots share one owned
 * segment. Valeurs and Derivees serve both the tables and the point queries, so the two agree.
 */
#include "reference_elements/GeomTriangle.h"

#include <initializer_list>
#include <iostream>

#include "containers/Tableau_liste.h"
#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "geometry/Sqr.h"
#include "reference_elements/GeomSeg.h"

// The request nbi is not always the number of points: 1003 asks for a second 3-point rule, and nbi
// % 1000 gives the base class the true count of 3. The full value must still reach
// Finir_construction and Calcul_extrapol, which has to tell the two rules apart.
GeomTriangle::GeomTriangle(int nbi, int nbn)
  : ElemGeomC0(2, nbi % 1000, nbn, 1, 3, TRIANGLE, RIEN_INTERPOL, PTI_GAUSS)
{
  // face 1 is the triangle itself
  face(1) = this;
  NONF(1).Change_taille(nbne);
  for (int r = 1; r <= nbne; ++r)
    NONF(1)(r) = r;

  // INVCONNEC exchanges corners 2 and 3 and the edge nodes with them, which reverses the
  // orientation. With nine nodes, node 4, next to corner 1 on edge 1-2, becomes 9, next to corner
  // 1 on edge 3-1. IND splits the nodes into groups whose sizes add up to nbne.
  switch (nbne)
  {
    case 3:
      INVCONNEC = Liste({1, 3, 2});
      IND = Liste({3});
      break;
    case 6:
      INVCONNEC = Liste({1, 3, 2, 6, 5, 4});
      IND = Liste({3, 3});
      break;
    case 9:
      INVCONNEC = Liste({1, 3, 2, 9, 8, 7, 6, 5, 4});
      IND = Liste({3, 6});
      break;
    case 10:
      INVCONNEC = Liste({1, 3, 2, 9, 8, 7, 6, 5, 4, 10});
      IND = Liste({3, 6, 1});
      break;
    default:
      std::cout << "\n erreur le nombre de noeud demande :" << nbne << " n'est" << " pas implante "
                << "\nGeomTriangle::GeomTriangle( int nbi, int nbne)";
      Sortie(1);
  }

  // integration rule
  const double tiers = 1. / 3.;
  const auto place = [this](int i, double x, double y, double w) {
    KSI(i) = x;
    ETA(i) = y;
    WI(i) = w;
  };
  // three points (a, a), (1 - 2a, a), (a, 1 - 2a) from point i on
  const auto trio = [&place](int i, double a, double w) {
    // A small a puts the three points near corners 1, 2 and 3 in that order. An a close to 0.5
    // puts them near the middles of edges 2-3, 3-1 and 1-2 instead. Calcul_extrapol depends on
    // this order.
    const double u = 1. - (a + a);
    place(i, a, a, w);
    place(i + 1, u, a, w);
    place(i + 2, a, u, w);
  };
  // The weights of a rule add up to the area 1/2; with four points, -0.28125 + 3 *
  // 0.2604166666666667. Renumbering points here means changing Calcul_extrapol too.
  switch (nbi)
  {
    case 1:
      place(1, tiers, tiers, 0.5);
      break;
    case 3:
      // These points are the middles of the edges, on the boundary, whereas those of 1003 lie
      // inside, one towards each corner.
      place(1, 0.5, 0.5, 1. / 6.);
      place(2, 0., 0.5, 1. / 6.);
      place(3, 0.5, 0., 1. / 6.);
      break;
    case 1003:
      place(1, 1. / 6., 1. / 6., 1. / 6.);
      place(2, 2. / 3., 1. / 6., 1. / 6.);
      place(3, 1. / 6., 2. / 3., 1. / 6.);
      break;
    case 4:
      place(1, tiers, tiers, -0.28125);
      place(2, 0.2, 0.2, 0.2604166666666667);
      place(3, 0.6, 0.2, 0.2604166666666667);
      place(4, 0.2, 0.6, 0.2604166666666667);
      break;
    case 6:
      trio(1, 0.445948490915965, 0.111690794839005);
      trio(4, 0.091576213509771, 0.054975871827661);
      break;
    case 7:
    {
      const double a = 0.47014206410511505;
      const double wa = 0.06619707639425308;
      const double b = 0.5714285714285714 - a;
      const double wb = 0.12916666666666668 - wa;
      place(1, tiers, tiers, 0.1125);
      trio(2, a, wa);
      trio(5, b, wb);
      break;
    }
    case 12:
    {
      const double c = 0.310352451033785, d = 0.053145049844816, wc = 0.041425537809187;
      // c, d and e are barycentric coordinates adding up to 1; points 7 to 12 run through their
      // six arrangements, two beside each edge.
      const double e = 1. - (c + d);
      trio(1, 0.063089014491502, 0.025422453185103);
      trio(4, 0.24928674517091, 0.058393137863189);
      place(7, c, d, wc);
      place(8, d, c, wc);
      place(9, e, c, wc);
      place(10, e, d, wc);
      place(11, c, e, wc);
      place(12, d, e, wc);
      break;
    }
    default:
      std::cout << "\n erreur, le nombre de point d'integration demande n'est pas implante " << " nbi = " << nbi
                << "\n GeomTriangle::GeomTriangle( int nbi, int nbne) " << std::endl;
      Sortie(1);
  }

  // edges: one segment with as many nodes as an edge holds (owned, shared by the three)
  const int nbne_arete = (nbne == 3) ? 2 : (nbne == 6 ? 3 : 4);
  // Created before the try block: if this allocation fails there is no segment to release, and
  // from the next step on the handler takes care of it.
  seg(1) = new GeomSeg((nbi == 1) ? 1 : 2, nbne_arete, PTI_GAUSS);
  seg(2) = seg(3) = seg(1);
  try
  {
    Finir_construction(nbi);
  }
  catch (...)
  {
    // a refused extrapolation abandons the construction: the segment goes with it
    delete seg(1);
    RelanceSiSortie();
    throw;
  }
}

// Second half of the construction, kept in one call so that a failure anywhere in it leads to the
// constructor's handler. It needs the rule and the edge segment already in place.
void GeomTriangle::Finir_construction(int nbi)
{
  const double tiers = 1. / 3.;
  switch (nbne)
  {
    case 3:
      NONS(1) = Liste({1, 2});
      NONS(2) = Liste({2, 3});
      NONS(3) = Liste({3, 1});
      break;
    case 6:
      NONS(1) = Liste({1, 4, 2});
      NONS(2) = Liste({2, 5, 3});
      NONS(3) = Liste({3, 6, 1});
      break;
    default:  // from a corner through the two nodes on the edge to the next corner
      NONS(1) = Liste({1, 4, 5, 2});
      NONS(2) = Liste({2, 6, 7, 3});
      NONS(3) = Liste({3, 8, 9, 1});
      break;
  }

  // interpolation, nodes, linear triangles
  ptelem(1) = Coordonnee(0., 0.);
  ptelem(2) = Coordonnee(1., 0.);
  ptelem(3) = Coordonnee(0., 1.);
  trian_lin(1).Change_taille(0);
  // Cuts the flat node list into triples, one linear triangle each, so its length must be a
  // multiple of 3. The lists below run counter-clockwise and cover the whole element: four
  // triangles for 6 nodes, seven for 9, nine for 10.
  const auto triangles = [this](std::initializer_list<int> l) {
    const int nt = static_cast<int>(l.size()) / 3;
    trian_lin(1).Change_taille(nt);
    auto it = l.begin();
    for (int t = 1; t <= nt; ++t)
    {
      trian_lin(1)(t).Change_taille(3);
      for (int k = 1; k <= 3; ++k)
        trian_lin(1)(t)(k) = *it++;
    }
  };
  switch (nbne)
  {
    case 3:
      id_interpol = LINEAIRE;
      triangles({1, 2, 3});
      break;
    case 6:
      id_interpol = QUADRACOMPL;
      ptelem(4) = Coordonnee(0.5, 0.);
      ptelem(5) = Coordonnee(0.5, 0.5);
      ptelem(6) = Coordonnee(0., 0.5);
      triangles({6, 4, 5, 1, 4, 6, 4, 2, 5, 6, 5, 3});
      break;
    default:
      ptelem(4) = Coordonnee(tiers, 0.);
      ptelem(5) = Coordonnee(2. / 3., 0.);
      ptelem(6) = Coordonnee(2. / 3., tiers);
      ptelem(7) = Coordonnee(tiers, 2. / 3.);
      ptelem(8) = Coordonnee(0., 2. / 3.);
      ptelem(9) = Coordonnee(0., tiers);
      if (nbne == 9)
      {
        // Without a centre node, the seven triangles use boundary nodes only, so 4, 6, 7 and 4, 7,
        // 9 are twice as large as the others.
        id_interpol = CUBIQUE_INCOMPL;
        triangles({1, 4, 9, 4, 5, 6, 5, 2, 6, 4, 6, 7, 4, 7, 9, 9, 7, 8, 8, 7, 3});
      }
      else
      {
        id_interpol = CUBIQUE;
        ptelem(10) = Coordonnee(tiers, tiers);
        triangles({1, 4, 9, 10, 9, 4, 4, 5, 10, 6, 10, 5, 5, 2, 6, 9, 10, 8, 7, 8, 10, 10, 6, 7, 8, 7, 3});
      }
      break;
  }
  for (int i = 1; i <= Nbi(); ++i)
  {
    Valeurs(KSI(i), ETA(i), tabPhi(i));
    Derivees(KSI(i), ETA(i), tabDphi(i));
  }
  // Last, as this step may still refuse the combination: nine nodes are accepted with 1, 3, 1003
  // or 4 points, not with 6, 7 or 12.
  Calcul_extrapol(nbi);
}

GeomTriangle::GeomTriangle(const GeomTriangle& a) : ElemGeomC0(a), phi_M(a.phi_M), dphi_M(a.dphi_M)
{
  // The copy has to be its own face, so the slot must name the new object and not the source. The
  // cast holds because the constructors put nothing but a GeomSeg in the edge slots.
  face(1) = this;
  seg(1) = new GeomSeg(*static_cast<const GeomSeg*>(a.seg(1)));
  seg(2) = seg(3) = seg(1);
}

GeomTriangle::~GeomTriangle()
{
  // Slot 1 is deleted once for the three edges. face(1) is left alone, since it points to this
  // very object.
  if (seg.Taille() > 0 && seg(1) != nullptr)
    delete seg(1);
}

ElemGeomC0* GeomTriangle::newElemGeomC0(ElemGeomC0*) { return new GeomTriangle(*this); }

// Writes one value per node into phi, which must already have nbne entries. Each function is 1 at
// its own node and 0 at the others: at node 4 of the cubic element, x = 1/3 and L = 2/3 give 4.5 *
// 2/3 * 1/3 * 1 = 1.
void GeomTriangle::Valeurs(double x, double y, Vecteur& phi) const
{
  const double L = 1. - x - y;
  switch (nbne)
  {
    case 3:
      phi(1) = L;
      phi(2) = x;
      phi(3) = y;
      return;
    case 6:
      phi(1) = L * (2. * L - 1.);
      phi(2) = x * (2. * x - 1.);
      phi(3) = y * (2. * y - 1.);
      phi(4) = 4. * x * L;
      phi(5) = 4. * x * y;
      phi(6) = 4. * y * L;
      return;
    default:
    {
      phi(1) = 0.5 * L * (3. * L - 1.) * (3. * L - 2.);
      phi(2) = 0.5 * x * (3. * x - 1.) * (3. * x - 2.);
      phi(3) = 0.5 * y * (3. * y - 1.) * (3. * y - 2.);
      phi(4) = 4.5 * L * x * (3. * L - 1.);
      phi(5) = 4.5 * L * x * (3. * x - 1.);
      phi(6) = 4.5 * x * y * (3. * x - 1.);
      phi(7) = 4.5 * x * y * (3. * y - 1.);
      phi(8) = 4.5 * L * y * (3. * y - 1.);
      phi(9) = 4.5 * L * y * (3. * L - 1.);
      // B is zero on the three edges and reaches 1 at the centroid, so adding shares of it leaves
      // the edge values unchanged.
      const double B = 27. * L * x * y;
      if (nbne == 10)
        phi(10) = B;
      else
      {
        // the centre term is spread over the corners and the edge nodes
        for (int k = 1; k <= 3; ++k)
          phi(k) -= B / 6.;
        for (int k = 4; k <= 9; ++k)
          phi(k) += B / 4.;
      }
    }
  }
}

// Row 1 is the derivative along x, row 2 along y, with L falling by one per unit of either. Every
// entry is written, so d needs the right size but no clearing. Any change in Valeurs must be
// mirrored here.
void GeomTriangle::Derivees(double x, double y, Mat_pleine& d) const
{
  const double L = 1. - x - y;
  switch (nbne)
  {
    case 3:
      d(1, 1) = -1.; d(2, 1) = -1.;
      d(1, 2) = 1.;  d(2, 2) = 0.;
      d(1, 3) = 0.;  d(2, 3) = 1.;
      return;
    case 6:
      d(1, 1) = 1. - 4. * L;       d(2, 1) = 1. - 4. * L;
      d(1, 2) = 4. * x - 1.;       d(2, 2) = 0.;
      d(1, 3) = 0.;                d(2, 3) = 4. * y - 1.;
      d(1, 4) = 4. * (L - x);      d(2, 4) = -4. * x;
      d(1, 5) = 4. * y;            d(2, 5) = 4. * x;
      d(1, 6) = -4. * y;           d(2, 6) = 4. * (L - y);
      return;
    default:
    {
      // L(3L - 1)(3L - 2)/2 depends on x and y through L alone, hence the same slope in both rows;
      // at corner 1 it is 0.5 * (18 - 2 - 27) = -5.5.
      const double c1 = 0.5 * (18. * L - 2. - 27. * L * L);
      d(1, 1) = c1;
      d(2, 1) = c1;
      d(1, 2) = 0.5 * (27. * x * x + 2. - 18. * x);
      d(2, 2) = 0.;
      d(1, 3) = 0.;
      d(2, 3) = 0.5 * (27. * y * y + 2. - 18. * y);
      d(1, 4) = 4.5 * L * (3. * L - 1. - 6. * x) + 4.5 * x;
      d(2, 4) = -4.5 * x * (6. * L - 1.);
      d(1, 5) = 4.5 * x * (6. * L + 1. - 3. * x) - 4.5 * L;
      d(2, 5) = -4.5 * x * (3. * x - 1.);
      d(1, 6) = 4.5 * y * (6. * x - 1.);
      d(2, 6) = 4.5 * x * (3. * x - 1.);
      d(1, 7) = 4.5 * y * (3. * y - 1.);
      d(2, 7) = 4.5 * x * (6. * y - 1.);
      d(1, 8) = -4.5 * y * (3. * y - 1.);
      d(2, 8) = 4.5 * y * (6. * L + 1. - 3. * y) - 4.5 * L;
      d(1, 9) = -4.5 * y * (6. * L - 1.);
      d(2, 9) = 4.5 * L * (3. * L - 1. - 6. * y) + 4.5 * y;
      const double Bx = 27. * y * (L - x);
      const double By = 27. * x * (L - y);
      if (nbne == 10)
      {
        d(1, 10) = Bx;
        d(2, 10) = By;
      }
      else
      {
        // The same shares, -1/6 and 1/4, as in Valeurs; they must stay equal or the slopes would
        // no longer match the values.
        for (int k = 1; k <= 3; ++k)
        {
          d(1, k) -= Bx / 6.;
          d(2, k) -= By / 6.;
        }
        for (int k = 4; k <= 9; ++k)
        {
          d(1, k) += Bx / 4.;
          d(2, k) += By / 4.;
        }
      }
    }
  }
}

const Vecteur& GeomTriangle::Phi_point(const Coordonnee& M)
{
  if (M.Dimension() != 2)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 2 "
              << "\nGeomTriangle::Phi(Coordonnee& M)";
    Sortie(1);
  }
  phi_M.Change_taille(nbne);
  Valeurs(M(1), M(2), phi_M);
  return phi_M;
}

const Mat_pleine& GeomTriangle::Dphi_point(const Coordonnee& M)
{
  if (M.Dimension() != 2)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 2 "
              << "\nGeomTriangle::Dphi(Coordonnee& M)";
    Sortie(1);
  }
  if (dphi_M.Nb_ligne() != 2 || dphi_M.Nb_colonne() != nbne)
    dphi_M.Initialise(2, nbne, 0.);
  Derivees(M(1), M(2), dphi_M);
  return dphi_M;
}

bool GeomTriangle::Interieur(const Coordonnee& M)
{
  // The edges count as inside and there is no tolerance, so a point that rounding pushes just past
  // an edge is reported as outside.
  const double x = M(1);
  const double y = M(2);
  return x >= 0. && x <= 1. && y >= 0. && y <= 1. - x;
}

// Three sectors about the centroid, cut by the lines to the vertices; the half-line
// leaves through the edge that its sector faces.
Coordonnee GeomTriangle::Maxi_Coor_dans_directionGM(const Coordonnee& M)
{
  const double x = M(1);
  const double y = M(2);
  const double t = 1. / 3.;
  const Coordonnee G(t, t);
  const double eps = ConstMath::petit;
  // u and v are y - L and x - L with L = 1 - x - y, so the tests select the smallest barycentric
  // coordinate. Take M = (0.2, 0.5): x is smallest, h = 1/3 - 0.2, the factor t / h is 2.5 and the
  // result is (0, 0.75) on edge 3-1.
  const double u = (y + y) + x - 1.;
  const double v = (x + x) + y - 1.;
  if (u >= 0. && v >= 0.)
  {
    // edge 2-3: x + y = 1 reached exactly
    const double g = (x + y) - 2. / 3.;
    // At the centroid there is no direction to follow; returning M also avoids dividing by zero.
    if (g <= eps)
      return M;
    return G + (M - G) * (t / g);
  }
  if (y - x <= 0. && u <= 0.)
  {
    const double h = t - y;
    if (h <= eps)
      return M;
    return G + (M - G) * (t / h);
  }
  if (y - x >= 0. && v <= 0.)
  {
    const double h = t - x;
    if (h <= eps)
      return M;
    return G + (M - G) * (t / h);
  }
  std::cout << "\n erreur inconnue !!" << "\n GeomTriangle::Maxi_Coor_dans_directionGM(..";
  Sortie(1);
}

// Chooses, for each node, the integration points its extrapolated value comes from: one point by
// copy, a mean, or three points through Extrapol_simplexe. The point numbers follow the placing
// order in the constructor.
void GeomTriangle::Calcul_extrapol(int nbi)
{
  const auto L = [this](int r, int a, int b, int c) { Extrapol_simplexe(1, r, Liste({a, b, c})); };
  const auto C = [this](int r, int p) { Extrapol_copie(1, r, p); };
  switch (nbi)
  {
    case 1:
      for (int r = 1; r <= nbne; ++r)
        C(r, 1);
      return;
    case 3:
      for (int r = 1; r <= nbne; ++r)
        L(r, 2, 3, 1);
      return;
    case 1003:
      for (int r = 1; r <= nbne; ++r)
        L(r, 1, 2, 3);
      return;
    // Point 1, the centroid with the negative weight, is left out; the other three form a triangle
    // around it.
    case 4:
      for (int r = 1; r <= nbne; ++r)
        L(r, 2, 3, 4);
      return;
    case 6:
    case 7:
    case 12:
      break;
    default:
      std::cout << "\n erreur le nombre de point d'integration demande :" << nbi << "n'est pas implante "
                << "\nGeomTriangle::Calcul_extrapol(..";
      Sortie(1);
  }
  if (nbne != 3 && nbne != 6 && nbne != 10)
  {
    if (nbi == 6)
      std::cout << "\n erreur le nombre de noeud demande : " << nbne << " n'est pas implante ";
    else
      std::cout << "\n erreur le nombre de noeud demande :" << nbne << "n'est pas implante ";
    std::cout << "\nGeomTriangle::Calcul_extrapol(..";
    Sortie(1);
  }
  if (nbi == 6)
  {
    // Points 4 to 6 are the ones near the corners. Points 1 to 3 sit near the middles of edges
    // 2-3, 3-1 and 1-2, hence node 4 on edge 1-2 takes point 3.
    C(1, 4); C(2, 5); C(3, 6);
    if (nbne == 6)
    {
      C(4, 3); C(5, 1); C(6, 2);
    }
    else if (nbne == 10)
    {
      // The two nodes of an edge share a triple: the point near the middle of that edge and the
      // two near its corners.
      L(4, 3, 4, 5); L(5, 3, 4, 5);
      L(6, 1, 5, 6); L(7, 1, 5, 6);
      L(8, 2, 6, 4); L(9, 2, 6, 4);
      L(10, 1, 2, 3);
    }
  }
  else if (nbi == 7)
  {
    // Same scheme as with six points, shifted by one because point 1 is the centroid; this lets
    // the centre node 10 copy it directly.
    C(1, 5); C(2, 6); C(3, 7);
    if (nbne == 6)
    {
      C(4, 4); C(5, 2); C(6, 3);
    }
    else if (nbne == 10)
    {
      L(4, 4, 6, 5); L(5, 4, 6, 5);
      L(6, 2, 7, 6); L(7, 2, 7, 6);
      L(8, 3, 5, 7); L(9, 3, 5, 7);
      C(10, 1);
    }
  }
  else
  {
    C(1, 1); C(2, 2); C(3, 3);
    if (nbne == 6)
    {
      // No point lies near a mid-edge node here, so the two beside that edge are averaged: 7 and
      // 10 have mean abscissa (0.310 + 0.637) / 2, about 0.473, close to node 4 at 0.5.
      Extrapol_moyenne(1, 4, Liste({7, 10}));
      Extrapol_moyenne(1, 5, Liste({9, 11}));
      Extrapol_moyenne(1, 6, Liste({12, 8}));
    }
    else if (nbne == 10)
    {
      // Each edge node has a point of its own, such as point 7 at (0.310, 0.053) for node 4 at
      // (1/3, 0). The centre node averages the inner points 4, 5 and 6, whose mean position is the
      // centroid.
      C(4, 7); C(5, 10); C(6, 9); C(7, 11); C(8, 12); C(9, 8);
      Extrapol_moyenne(1, 10, Liste({4, 5, 6}));
    }
  }
}
