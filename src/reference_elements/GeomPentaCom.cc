/*
 * Gives the reference wedges their integration rule, geometric tests, sub-elements and
 * extrapolation. The base constructor makes the points as a product of a triangle rule and a
 * segment rule. A leaf then calls Construire, next Remplir_tables, which needs the leaf's shape
 * functions, and last Extrapol_penta. The point order set in the constructor matters later:
 * Extrapol_penta finds the point above another by adding the number of triangle points. The base
 * destructor frees no sub-element, so a leaf calls Supprime_sous_elements itself.
 */
#include "reference_elements/GeomPentaCom.h"

#include <iostream>

#include "containers/Tableau_liste.h"
#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "geometry/Sqr.h"
#include "reference_elements/GeomQuadrangle.h"
#include "reference_elements/GeomSeg.h"
#include "reference_elements/GeomTriangle.h"

GeomPentaCom::GeomPentaCom(int nbi, int nbn, Enum_interpol interpol)
  : ElemGeomC0(3, nbi, nbn, 5, 9, PENTAEDRE, interpol, PTI_GAUSS)
{
  int regle_tri, ns;
  switch (nbi)
  {
    case 1: regle_tri = 1; ns = 1; break;
    case 2: regle_tri = 1; ns = 2; break;
    case 3: regle_tri = 1; ns = 3; break;
    case 6: regle_tri = 1003; ns = 2; break;
    case 8: regle_tri = 4; ns = 2; break;
    case 9: regle_tri = 1003; ns = 3; break;
    case 12: regle_tri = 4; ns = 3; break;
    case 18: regle_tri = 6; ns = 3; break;
    default:
      std::cout << "\n erreur le pentaedre  de nombre de point d'integration = " << nbi
                << "\n n'est pas implante !! " << "\nGeomPentaCom::GeomPentaCom(int nbi) " << std::endl;
      // The run has to end here, since regle_tri and ns would otherwise be read below without a
      // value.
      Sortie(1);
  }
  GeomSeg segment(ns, 2, PTI_GAUSS);
  GeomTriangle triangle(regle_tri, 3);
  // The count is read back from the triangle because regle_tri is a selector and not always a
  // number of points.
  const int nt = triangle.Nbi();
  int k = 1;
  for (int i = 1; i <= ns; ++i)
    for (int j = 1; j <= nt; ++j)
    {
      const Coordonnee& P = triangle.CoorPtInteg(j);
      // Point k is (i - 1) * nt + j, so layers follow one another from one segment point to the
      // next. With nt = 3, the first point of layer 2 is number 4.
      ptInteg(k) = Coordonnee(P(1), P(2), segment.KSI(i));
      WI(k) = segment.Wi(i) * triangle.Wi(j);
      ++k;
    }
}

GeomPentaCom::GeomPentaCom(const GeomPentaCom& a) : ElemGeomC0(a) {}

GeomPentaCom::~GeomPentaCom() = default;

bool GeomPentaCom::Interieur(const Coordonnee& M)
{
  // Both tests use the sub-elements, so Construire or Copie_sous_elements must have filled the
  // slots first.
  if (!seg(1)->Interieur(Coordonnee(M(3))))
    return false;
  return face(1)->Interieur(Coordonnee(M(1), M(2)));
}

Coordonnee GeomPentaCom::Maxi_Coor_dans_directionGM(const Coordonnee& M)
{
  const double x = M(1), y = M(2), z = M(3);
  const double t = 1. / 3.;
  const Coordonnee g(t, t);
  // Where the in-plane part of the ray from the centre meets the edge of the triangle; the height
  // is worked out separately.
  const Coordonnee P = face(1)->Maxi_Coor_dans_directionGM(Coordonnee(x, y));
  const Coordonnee d(x - t, y - t);
  const double m = d.Norme();
  Coordonnee R(3);
  bool lateral = false;
  if (m > ConstMath::trespetit)
  {
    // Height of the ray when it reaches the side faces. From M = (0.4333, 0.3333, 0.2), m = 0.1
    // and the edge is 0.3333 away, so h = 0.667 and the ray leaves by a side.
    const double h = (P - g).Norme() * z / m;
    if (Dabs(h) <= 1.)
    {
      R = Coordonnee(P(1), P(2), h);
      lateral = true;
    }
  }
  if (!lateral)
  {
    // The ray leaves by the top or bottom, so the offset is scaled by 1/|z|. With z = 0.5 in the
    // same example h = 1.667, and the result is (0.5333, 0.3333, 1).
    if (z > ConstMath::trespetit)
      R = Coordonnee(t + d(1) / z, t + d(2) / z, 1.);
    else if (z < -ConstMath::trespetit)
      R = Coordonnee(t + d(1) * (-1. / z), t + d(2) * (-1. / z), -1.);
    else
      return M;  // the centre itself
  }
  // Diagnostic only: a point past the slanted side is reported but still returned.
  if (R(1) + R(2) > 1. + ConstMath::petit)
  {
    std::cout << "\n petit soucis, le point maxi calcule n'est pas correcte ";
    R.Affiche(std::cout);
    std::cout << "\n GeomPentaCom::Maxi_Coor_dans_directionGM(.." << std::endl;
  }
  return R;
}

void GeomPentaCom::Construire(const double (*noeuds)[3], const int* inv, std::initializer_list<int> ind,
                              int nbne_seg, int nbne_quad, int nbi_tri, int nbne_tri, const int* aretes,
                              const int* faces)
{
  for (int r = 1; r <= nbne; ++r)
  {
    ptelem(r) = Coordonnee(noeuds[r - 1][0], noeuds[r - 1][1], noeuds[r - 1][2]);
    INVCONNEC(r) = inv[r - 1];
  }
  IND.Change_taille(static_cast<int>(ind.size()));
  int q = 1;
  for (int v : ind)
    IND(q++) = v;
  try
  {
    // Two-node edges take one integration point, other edges two.
    seg(1) = new GeomSeg((nbne_seg == 2) ? 1 : 2, nbne_seg, PTI_GAUSS);
    face(2) = new GeomQuadrangle(4, nbne_quad, 0);
    face(1) = new GeomTriangle(nbi_tri, nbne_tri);
  }
  catch (...)
  {
    // The failure may come after one or two allocations, so slots not yet filled must hold null
    // for these deletes.
    Supprime_sous_elements();
    RelanceSiSortie();
    throw;
  }
  for (int e = 2; e <= NBSE; ++e)
    seg(e) = seg(1);
  face(3) = face(5) = face(2);
  face(4) = face(1);
  for (int e = 1; e <= NBSE; ++e)
  {
    NONS(e).Change_taille(nbne_seg);
    // The list is flat: with two nodes per edge, edge 4 reads entries 6 and 7 of the array.
    for (int k = 1; k <= nbne_seg; ++k)
      NONS(e)(k) = aretes[(e - 1) * nbne_seg + k - 1];
  }
  // faces given one after the other, triangles with nbne_tri nodes, quadrangles nbne_quad
  int pos = 0;
  for (int f = 1; f <= NBFE; ++f)
  {
    // This split must match the slots filled above. For the 6-node wedge the lengths are 3, 4, 4,
    // 3, 4, so face 2 starts at entry 3 and 18 entries are read.
    const int nb = (f == 1 || f == 4) ? nbne_tri : nbne_quad;
    NONF(f).Change_taille(nb);
    for (int k = 1; k <= nb; ++k)
      NONF(f)(k) = faces[pos++];
  }
  Trian_lin_par_faces();
}

void GeomPentaCom::Copie_sous_elements(const GeomPentaCom& a)
{
  // The virtual copy keeps the real type of each sub-element without a cast. The remaining slots
  // are then pointed at the new objects, not at the source's.
  seg(1) = a.seg(1)->newElemGeomC0(nullptr);
  face(1) = a.face(1)->newElemGeomC0(nullptr);
  face(2) = a.face(2)->newElemGeomC0(nullptr);
  for (int e = 2; e <= NBSE; ++e)
    seg(e) = seg(1);
  face(3) = face(5) = face(2);
  face(4) = face(1);
}

void GeomPentaCom::Supprime_sous_elements()
{
  if (seg.Taille() > 0)
  {
    delete seg(1);
    // Slots 2 and up alias the deleted segment. With all of them null, a second call deletes null
    // pointers, which has no effect.
    for (int e = 1; e <= seg.Taille(); ++e)
      seg(e) = nullptr;
  }
  if (face.Taille() > 0)
  {
    delete face(1);
    delete face(2);
    for (int f = 1; f <= face.Taille(); ++f)
      face(f) = nullptr;
  }
}

void GeomPentaCom::Remplir_tables()
{
  // Call this from a leaf's constructor body: during the base constructor the virtual calls would
  // not reach the leaf's functions.
  for (int n = 1; n <= Nbi(); ++n)
    tabPhi(n) = Phi_point(ptInteg(n));
  for (int n = 1; n <= Nbi(); ++n)
    tabDphi(n) = Dphi_point(ptInteg(n));
}

// Each node takes a copy, a pair of stacked points, or a small wedge of six points: three
// in-plane points chosen by the node's in-plane position, in the two layers about its height.
void GeomPentaCom::Extrapol_penta(int nbi, ElemGeomC0& lin, bool copie_milieu)
{
  if (nbi == 1)
  {
    for (int r = 1; r <= nbne; ++r)
      Extrapol_copie(1, r, 1);
    return;
  }
  // Points per layer, which must agree with the rules in the constructor: 12 gives nt = 4 and nz =
  // 3.
  const int nt = (nbi <= 3) ? 1 : (nbi == 6 || nbi == 9 ? 3 : (nbi == 18 ? 6 : 4));
  const int nz = nbi / nt;
  for (int r = 1; r <= nbne; ++r)
  {
    const Coordonnee& X = ptelem(r);
    const double z = X(3);
    if (nt == 1)
    {
      // With one point per layer the field varies along x3 alone. Of three layers, nodes below 0.5
      // use points 1 and 2, top nodes 2 and 3.
      if (nbi == 2 || z < 0.5)
      {
        if (nbi == 3 && copie_milieu && Dabs(z) < 0.5)
          Extrapol_copie(1, r, 2);
        else
          Extrapol_simplexe(1, r, Liste({1, 2}));
      }
      else
        Extrapol_simplexe(1, r, Liste({2, 3}));
      continue;
    }
    // in-plane position: 0 (0,0), 1 (1,0), 2 (0,1), 3 (0.5,0), 4 (0.5,0.5), 5 (0,0.5)
    const double x1 = X(1), x2 = X(2);
    int pos;
    // Node coordinates are 0, 0.5 or 1, so the limits 0.25 and 0.75 separate them without exact
    // comparison. Corners are tested first; (0.5, 0.5) falls through to 4.
    if (x1 > 0.75)
      pos = 1;
    else if (x2 > 0.75)
      pos = 2;
    else if (x1 > 0.25)
      pos = (x2 > 0.25) ? 4 : 3;
    else
      pos = (x2 > 0.25) ? 5 : 0;
    static const int tri4[6][3] = {{4, 2, 1}, {1, 2, 3}, {4, 2, 1}, {1, 2, 3}, {1, 2, 3}, {4, 2, 1}};
    static const int tri6[6][3] = {{2, 4, 3}, {1, 3, 5}, {2, 1, 6}, {2, 4, 3}, {1, 3, 5}, {2, 1, 6}};
    // Kept as it is for three points per layer, where the one triangle serves all positions.
    int j[3] = {1, 2, 3};
    if (nt == 4)
      for (int q = 0; q < 3; ++q)
        j[q] = tri4[pos][q];
    else if (nt == 6)
    {
      for (int q = 0; q < 3; ++q)
        j[q] = tri6[pos][q];
      if (pos == 4 && z > 0.5)
      {
        // on the top face this middle takes the small wedge of its neighbour on edge 4-5
        j[0] = 2;
        j[1] = 4;
        j[2] = 3;
      }
    }
    const int k = (nz == 3 && z > 0.5) ? 2 : 1;  // lower layer
    // Point a is the origin of the local axes and d, e, f lie one layer above a, b, c. With 18
    // points, a top node at position 0 has k = 2 and gives 8, 10, 9 and 14, 16, 15.
    const int a = j[0] + (k - 1) * nt, b = j[1] + (k - 1) * nt, c = j[2] + (k - 1) * nt;
    const int d = a + nt, e = b + nt, f = c + nt;
    // in-plane coordinates in the triangle (a, b, c), axial one along the pair (a, d)
    Tableau<Coordonnee> natural, dual;
    Bases_naturel_duales(Liste({a, b, c}), natural, dual, 1);
    Vecteur phi;
    Coordonnee theta;
    Coor_phi(ptInteg(a), dual, X, phi, theta);
    const double s3 = Coordonnee_paire(a, d, X);
    // Held by value because Phi_point returns lin's own buffer, and lin may be this element. The
    // points a to f act as its nodes 1 to 6; with theta (0, 0) and s3 = -1.732, a weighs 1.366 and
    // d -0.366.
    const Vecteur coef = lin.Phi_point(Coordonnee(theta(1), theta(2), s3));
    const int pts[6] = {a, b, c, d, e, f};
    Extrapol_liste(1, r, Liste({a, b, c, d, e, f}));
    // Weights are stored under the integration point's number, not its rank in the list: a = 8
    // writes entry 8.
    for (int q = 0; q < 6; ++q)
      tab_extrapol(1).tab(r)(pts[q]) = coef(q + 1);
  }
}
