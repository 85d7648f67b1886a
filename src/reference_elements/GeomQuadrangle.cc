/*
 * Builds a square reference element from one-dimensional ingredients: segment rules give the
 * integration points, and Lagrange products give the 4, 9 and 16-node functions, while 6 and 8
 * nodes use explicit formulas. The constructor sets numbering, points and edge segments, and then
 * Finir_construction adds nodes, triangles and tabulated values, which need the points to be in
 * place. Valeurs and Derivees serve both that tabulation and the evaluation at a free point, so
 * the two cannot drift apart. Edge slots share segments, so ownership goes through
 * Supprime_aretes.
 */
#include "reference_elements/GeomQuadrangle.h"

#include <cmath>
#include <initializer_list>
#include <iostream>

#include "containers/Tableau_liste.h"
#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "geometry/MathUtil.h"
#include "geometry/Sqr.h"
#include "reference_elements/GeomSeg.h"

namespace {

// Lagrange functions of the m-node segment (m = 2, 3, 4) and their derivatives at s.
void Lagrange(int m, double s, double* L, double* dL)
{
  // The caller provides arrays of at least m entries. The default branch is the 4-node segment
  // with nodes at -1, -1/3, 1/3 and 1: at s = -1/3, L[1] = 9 * (8/9) * 2 / 16 = 1 and the other
  // three vanish.
  switch (m)
  {
    case 2:
      L[0] = (1. - s) * 0.5;
      L[1] = (1. + s) * 0.5;
      dL[0] = -0.5;
      dL[1] = 0.5;
      return;
    case 3:
      L[0] = s * (s - 1.) * 0.5;
      L[1] = 1. - s * s;
      L[2] = s * (s + 1.) * 0.5;
      dL[0] = s - 0.5;
      dL[1] = -2. * s;
      dL[2] = s + 0.5;
      return;
    default:
    {
      const double s2 = s * s;
      L[0] = -(1. - s) * (1. - 9. * s2) / 16.;
      L[1] = 9. * (1. - s2) * (1. - 3. * s) / 16.;
      L[2] = 9. * (1. - s2) * (1. + 3. * s) / 16.;
      L[3] = -(1. + s) * (1. - 9. * s2) / 16.;
      dL[0] = (1. + 18. * s - 27. * s2) / 16.;
      dL[1] = (81. * s2 - 18. * s - 27.) / 16.;
      dL[2] = (27. - 18. * s - 81. * s2) / 16.;
      dL[3] = (27. * s2 + 18. * s - 1.) / 16.;
    }
  }
}

// Tensor node t(i) of node i (tensor nodes numbered t = (b - 1) m + a, a along x first).
const int t4[] = {1, 2, 4, 3};
// Corners come first in node order, then side middles, then the centre. Node 6 has t = 6, so with
// m = 3 its column is a = 5 % 3 = 2 and its row b = 5 / 3 = 1, which is the point (1, 0).
const int t9[] = {1, 3, 9, 7, 2, 6, 8, 4, 5};
// Node 7 has t = 8: a = 7 % 4 = 3 and b = 7 / 4 = 1, the point (1, -1/3). This table must agree
// with the coordinates that Finir_construction gives to ptelem.
const int t16[] = {1, 4, 16, 13, 2, 3, 8, 12, 15, 14, 9, 5, 6, 7, 11, 10};

}  // namespace

GeomQuadrangle::GeomQuadrangle(int nbi, int nbn, int avec_extrapol)
  : ElemGeomC0(2, nbi, nbn, 1, 4, QUADRANGLE, RIEN_INTERPOL, PTI_GAUSS)
{
  // The element is its own face, so this slot is not owned and must not be deleted.
  face(1) = this;
  NONF(1).Change_taille(nbne);
  for (int r = 1; r <= nbne; ++r)
    NONF(1)(r) = r;
  switch (nbne)
  {
    case 4:
      // Reversed contour starting from node 1, a mirror about the diagonal x = y: nodes 2 and 4
      // swap. The 8, 9 and 16-node lists follow the same mirror.
      INVCONNEC = Liste({1, 4, 3, 2});
      IND = Liste({4});
      break;
    case 6:
      // The diagonal mirror would put quadratic sides on linear ones, so here x changes sign
      // instead: 1 and 2 swap, 3 and 4 swap, and the middles 5 and 6 stay.
      INVCONNEC = Liste({2, 1, 4, 3, 5, 6});
      IND = Liste({4, 2});
      break;
    case 8:
      INVCONNEC = Liste({1, 4, 3, 2, 8, 7, 6, 5});
      IND = Liste({4, 4});
      break;
    case 9:
      INVCONNEC = Liste({1, 4, 3, 2, 8, 7, 6, 5, 9});
      IND = Liste({4, 4, 1});
      break;
    case 16:
      INVCONNEC = Liste({1, 4, 3, 2, 12, 11, 10, 9, 8, 7, 6, 5, 13, 16, 15, 14});
      // Sizes of consecutive node groups, here corners, side nodes and inner nodes; they add up to
      // nbne.
      IND = Liste({4, 8, 4});
      break;
    default:
      std::cout << "\n erreur le nombre de noeud demande :" << nbne << " n'est" << " pas implante "
                << "\nGeomQuadrangle::GeomQuadrangle(int nbi, int nbne)";
      Sortie(1);
  }
  if (nbi != 1 && nbi != 4 && nbi != 9 && nbi != 16)
  {
    std::cout << "\n erreur le quadrangle de nombre de  point d'integration " << nbi << " n'est pas implante !! "
              << "\nGeomQuadrangle::GeomQuadrangle(int nbi, int nbne) " << std::endl;
    Sortie(1);
  }
  // integration points from the n-point segment rule, x first, bottom row first
  const int n = static_cast<int>(std::lround(std::sqrt(static_cast<double>(nbi))));
  {
    // Temporary segment used only for its abscissas and weights; its node count plays no part in
    // the result.
    GeomSeg regle(n, 2, PTI_GAUSS);
    for (int j = 1; j <= n; ++j)
      for (int k = 1; k <= n; ++k)
      {
        // With n = 3, j = 2 and k = 3 the point number is 6, at (0.7746, 0), and its weight is 8/9
        // * 5/9 = 40/81.
        const int p = (j - 1) * n + k;
        WI(p) = regle.Wi(j) * regle.Wi(k);
        ptInteg(p)(1) = regle.KSI(k);
        ptInteg(p)(2) = regle.KSI(j);
      }
  }
  // edge segments: one per node count of the edges (owned)
  switch (nbne)
  {
    case 4:
      seg(1) = new GeomSeg(n, 2, PTI_GAUSS);
      // The four slots alias one object. Code that changes or deletes a segment through one slot
      // affects the others too.
      seg(2) = seg(3) = seg(4) = seg(1);
      break;
    case 6:
      // Sides 1 and 3 carry a middle node and sides 2 and 4 do not, so this element needs two
      // different segments.
      seg(1) = new GeomSeg(n, 3, PTI_GAUSS);
      seg(3) = seg(1);
      break;
    case 8:
    case 9:
      seg(1) = new GeomSeg(n, 3, PTI_GAUSS);
      seg(2) = seg(3) = seg(4) = seg(1);
      break;
    default:
      seg(1) = new GeomSeg(n, 4, PTI_GAUSS);
      seg(2) = seg(3) = seg(4) = seg(1);
      break;
  }
  try
  {
    if (nbne == 6)
    {
      // Allocated inside the try block so that seg(1) is released if this construction throws.
      seg(2) = new GeomSeg(n, 2, PTI_GAUSS);
      seg(4) = seg(2);
    }
    Finir_construction(nbi, avec_extrapol);
  }
  catch (...)
  {
    // A constructor that throws gets no destructor call, so the segments already allocated would
    // be lost without this.
    Supprime_aretes();
    RelanceSiSortie();
    throw;
  }
}

void GeomQuadrangle::Finir_construction(int nbi, int avec_extrapol)
{
  // Side and inner nodes of the 16-node element sit at one third of the half-width from the axes.
  const double t = 1. / 3.;
  switch (nbne)
  {
    case 4:
      // Sides follow the contour counterclockwise, each starting at the corner where the previous
      // one ends; side 3 therefore runs towards decreasing x.
      NONS(1) = Liste({1, 2});
      NONS(2) = Liste({2, 3});
      NONS(3) = Liste({3, 4});
      NONS(4) = Liste({4, 1});
      id_interpol = LINEAIRE;
      break;
    case 6:
      NONS(1) = Liste({1, 5, 2});
      NONS(2) = Liste({2, 3});
      NONS(3) = Liste({3, 6, 4});
      NONS(4) = Liste({4, 1});
      id_interpol = LINQUAD;
      break;
    case 8:
    case 9:
      NONS(1) = Liste({1, 5, 2});
      NONS(2) = Liste({2, 6, 3});
      NONS(3) = Liste({3, 7, 4});
      NONS(4) = Liste({4, 8, 1});
      id_interpol = (nbne == 8) ? QUADRATIQUE : QUADRACOMPL;
      break;
    default:
      // Inner side nodes are listed in the direction of travel: side 3 goes from (1, 1) through 9
      // at x = 1/3 and 10 at x = -1/3 to (-1, 1).
      NONS(1) = Liste({1, 5, 6, 2});
      NONS(2) = Liste({2, 7, 8, 3});
      NONS(3) = Liste({3, 9, 10, 4});
      NONS(4) = Liste({4, 11, 12, 1});
      id_interpol = CUBIQUE;
      break;
  }
  ptelem(1) = Coordonnee(-1., -1.);
  ptelem(2) = Coordonnee(1., -1.);
  ptelem(3) = Coordonnee(1., 1.);
  ptelem(4) = Coordonnee(-1., 1.);
  switch (nbne)
  {
    case 6:
      ptelem(5) = Coordonnee(0., -1.);
      ptelem(6) = Coordonnee(0., 1.);
      break;
    case 8:
    case 9:
      ptelem(5) = Coordonnee(0., -1.);
      ptelem(6) = Coordonnee(1., 0.);
      ptelem(7) = Coordonnee(0., 1.);
      ptelem(8) = Coordonnee(-1., 0.);
      if (nbne == 9)
        ptelem(9) = Coordonnee(0., 0.);
      break;
    case 16:
      ptelem(5) = Coordonnee(-t, -1.);
      ptelem(6) = Coordonnee(t, -1.);
      ptelem(7) = Coordonnee(1., -t);
      ptelem(8) = Coordonnee(1., t);
      ptelem(9) = Coordonnee(t, 1.);
      ptelem(10) = Coordonnee(-t, 1.);
      ptelem(11) = Coordonnee(-1., t);
      ptelem(12) = Coordonnee(-1., -t);
      ptelem(13) = Coordonnee(-t, -t);
      ptelem(14) = Coordonnee(t, -t);
      ptelem(15) = Coordonnee(t, t);
      ptelem(16) = Coordonnee(-t, t);
      break;
    default:
      break;
  }
  // Cuts a flat list of node numbers into groups of three. The count comes from an integer
  // division, so a list has to hold a multiple of three numbers: the 18 numbers of the 8-node case
  // give 6 triangles.
  const auto triangles = [this](std::initializer_list<int> l) {
    const int nt = static_cast<int>(l.size()) / 3;
    trian_lin(1).Change_taille(nt);
    auto it = l.begin();
    for (int k = 1; k <= nt; ++k)
    {
      trian_lin(1)(k).Change_taille(3);
      for (int j = 1; j <= 3; ++j)
        trian_lin(1)(k)(j) = *it++;
    }
  };
  switch (nbne)
  {
    case 4: triangles({1, 2, 3, 1, 3, 4}); break;
    case 6: triangles({1, 6, 4, 1, 5, 6, 5, 3, 6, 5, 2, 3}); break;
    case 8: triangles({1, 5, 8, 8, 5, 6, 5, 2, 6, 6, 3, 7, 8, 6, 7, 8, 7, 4}); break;
    case 9: triangles({8, 5, 9, 5, 6, 9, 9, 6, 7, 8, 9, 7, 1, 5, 8, 5, 2, 6, 6, 3, 7, 8, 7, 4}); break;
    default:
      // The nodes form a 3 x 3 grid of cells and each cell gives two triangles, 18 in total.
      triangles({1, 5, 12, 5, 13, 12, 5, 6, 13, 6, 14, 13, 6, 2, 14, 2, 7, 14, 12, 13, 11, 13, 16, 11,
                 13, 14, 16, 14, 15, 16, 14, 7, 15, 7, 8, 15, 11, 16, 4, 16, 10, 4, 16, 15, 10, 15, 9, 10,
                 15, 8, 9, 8, 3, 9});
      break;
  }
  for (int p = 1; p <= nbi; ++p)
  {
    // Reads ptInteg, which the constructor must have filled before calling this method.
    Valeurs(ptInteg(p)(1), ptInteg(p)(2), tabPhi(p));
    Derivees(ptInteg(p)(1), ptInteg(p)(2), tabDphi(p));
  }
  if (avec_extrapol == 0)
    Calcul_extrapol(nbi);
}

GeomQuadrangle::GeomQuadrangle(const GeomQuadrangle& a) : ElemGeomC0(a), phi_M(a.phi_M), dphi_M(a.dphi_M)
{
  // The copy has to designate itself; keeping the pointer of the source would leave it dangling
  // once the source is destroyed.
  face(1) = this;
  // The downcast holds because the constructors put nothing but GeomSeg objects into the edge
  // slots.
  seg(1) = new GeomSeg(*static_cast<const GeomSeg*>(a.seg(1)));
  if (nbne == 6)
  {
    seg(3) = seg(1);
    seg(2) = new GeomSeg(*static_cast<const GeomSeg*>(a.seg(2)));
    seg(4) = seg(2);
  }
  else
    seg(2) = seg(3) = seg(4) = seg(1);
}

void GeomQuadrangle::Supprime_aretes()
{
  // At most two distinct segments exist, and slots 1 and 2 are enough to reach both: slot 3
  // repeats slot 1, and slot 4 repeats slot 2. Comparing the two pointers prevents a double
  // deletion when all sides share one segment.
  ElemGeomC0* s1 = seg(1);
  ElemGeomC0* s2 = seg(2);
  delete s1;
  if (s2 != s1)
    delete s2;
  // Cleared slots leave no dangling alias and make a second call harmless.
  for (int e = 1; e <= seg.Taille(); ++e)
    seg(e) = nullptr;
}

GeomQuadrangle::~GeomQuadrangle() { Supprime_aretes(); }

ElemGeomC0* GeomQuadrangle::newElemGeomC0(ElemGeomC0*) { return new GeomQuadrangle(*this); }

void GeomQuadrangle::Valeurs(double x, double y, Vecteur& phi) const
{
  // Requires phi to hold nbne entries already, because nothing here sizes it.
  switch (nbne)
  {
    case 8:
      // Corner functions of the 8-node element vanish at the neighbouring side middles through the
      // last factor: for node 1 it is 1 + x + y, zero at (0, -1) and (-1, 0), and -1 at the corner
      // itself, where the product becomes 1.
      phi(1) = -0.25 * (1. - x) * (1. - y) * ((1. + x) + y);
      phi(2) = -0.25 * (1. + x) * (1. - y) * ((1. - x) + y);
      phi(3) = -0.25 * (1. + x) * (1. + y) * ((1. - x) - y);
      phi(4) = -0.25 * (1. - x) * (1. + y) * ((1. + x) - y);
      phi(5) = 0.5 * (1. - x) * (1. + x) * (1. - y);
      phi(6) = 0.5 * (1. + x) * (1. - y) * (1. + y);
      phi(7) = 0.5 * (1. - x) * (1. + x) * (1. + y);
      phi(8) = 0.5 * (1. - x) * (1. - y) * (1. + y);
      return;
    case 6:
      // Product of the quadratic function x (x - 1) / 2 and the linear function (1 - y) / 2,
      // written with the sign taken out.
      phi(1) = -0.25 * x * (1. - x) * (1. - y);
      phi(2) = 0.25 * x * (1. + x) * (1. - y);
      phi(3) = 0.25 * x * (1. + x) * (1. + y);
      phi(4) = -0.25 * x * (1. - x) * (1. + y);
      phi(5) = 0.5 * (1. - x) * (1. + x) * (1. - y);
      phi(6) = 0.5 * (1. - x) * (1. + x) * (1. + y);
      return;
    default:
    {
      // Number of nodes per direction: 2 for 4 nodes, 3 for 9 and 4 for 16.
      const int m = (nbne == 4) ? 2 : (nbne == 9 ? 3 : 4);
      const int* t = (nbne == 4) ? t4 : (nbne == 9 ? t9 : t16);
      double Lx[4], dLx[4], Ly[4], dLy[4];
      Lagrange(m, x, Lx, dLx);
      Lagrange(m, y, Ly, dLy);
      for (int i = 1; i <= nbne; ++i)
      {
        const int a = (t[i - 1] - 1) % m;
        const int b = (t[i - 1] - 1) / m;
        phi(i) = Lx[a] * Ly[b];
      }
    }
  }
}

void GeomQuadrangle::Derivees(double x, double y, Mat_pleine& d) const
{
  // Row 1 holds derivatives along x and row 2 along y; the matrix must already be 2 x nbne. These
  // expressions are the hand-derived counterparts of Valeurs and must follow any change made
  // there.
  switch (nbne)
  {
    case 8:
      // At node 1, (-1, -1), both entries are 0.25 * 2 * (-3) = -1.5.
      d(1, 1) = 0.25 * (1. - y) * (2. * x + y);   d(2, 1) = 0.25 * (1. - x) * (x + 2. * y);
      d(1, 2) = 0.25 * (1. - y) * (2. * x - y);   d(2, 2) = -0.25 * (1. + x) * (x - 2. * y);
      d(1, 3) = 0.25 * (1. + y) * (2. * x + y);   d(2, 3) = 0.25 * (1. + x) * (x + 2. * y);
      d(1, 4) = 0.25 * (1. + y) * (2. * x - y);   d(2, 4) = -0.25 * (1. - x) * (x - 2. * y);
      d(1, 5) = -x * (1. - y);                     d(2, 5) = -0.5 * (1. - x) * (1. + x);
      d(1, 6) = 0.5 * (1. - y) * (1. + y);         d(2, 6) = -(1. + x) * y;
      d(1, 7) = -x * (1. + y);                     d(2, 7) = 0.5 * (1. - x) * (1. + x);
      d(1, 8) = -0.5 * (1. - y) * (1. + y);        d(2, 8) = -(1. - x) * y;
      return;
    case 6:
      d(1, 1) = -0.25 * (1. - 2. * x) * (1. - y);  d(2, 1) = 0.25 * x * (1. - x);
      d(1, 2) = 0.25 * (1. + 2. * x) * (1. - y);   d(2, 2) = -0.25 * x * (1. + x);
      d(1, 3) = 0.25 * (1. + 2. * x) * (1. + y);   d(2, 3) = 0.25 * x * (1. + x);
      d(1, 4) = -0.25 * (1. - 2. * x) * (1. + y);  d(2, 4) = -0.25 * x * (1. - x);
      d(1, 5) = -x * (1. - y);                     d(2, 5) = -0.5 * (1. - x) * (1. + x);
      d(1, 6) = -x * (1. + y);                     d(2, 6) = 0.5 * (1. - x) * (1. + x);
      return;
    default:
    {
      const int m = (nbne == 4) ? 2 : (nbne == 9 ? 3 : 4);
      const int* t = (nbne == 4) ? t4 : (nbne == 9 ? t9 : t16);
      double Lx[4], dLx[4], Ly[4], dLy[4];
      Lagrange(m, x, Lx, dLx);
      Lagrange(m, y, Ly, dLy);
      for (int i = 1; i <= nbne; ++i)
      {
        const int a = (t[i - 1] - 1) % m;
        const int b = (t[i - 1] - 1) / m;
        // Only the factor that depends on the differentiated variable is replaced by its
        // derivative.
        d(1, i) = dLx[a] * Ly[b];
        d(2, i) = Lx[a] * dLy[b];
      }
    }
  }
}

const Vecteur& GeomQuadrangle::Phi_point(const Coordonnee& M)
{
  if (M.Dimension() != 2)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 2 "
              << "\nGeomQuadrangle::Phi(Coordonnee& M)";
    Sortie(1);
  }
  // Sized first because Valeurs writes without checking the length.
  phi_M.Change_taille(nbne);
  Valeurs(M(1), M(2), phi_M);
  return phi_M;
}

const Mat_pleine& GeomQuadrangle::Dphi_point(const Coordonnee& M)
{
  if (M.Dimension() != 2)
  {
    std::cout << "\n erreur la dimension des coordonnees locales :" << M.Dimension() << "n'est pas egale a 2 "
              << "\nGeomQuadrangle::Dphi(Coordonnee& M)";
    Sortie(1);
  }
  if (dphi_M.Nb_ligne() != 2 || dphi_M.Nb_colonne() != nbne)
    dphi_M.Initialise(2, nbne, 0.);
  Derivees(M(1), M(2), dphi_M);
  return dphi_M;
}

// Sides and corners count as inside, with no tolerance for rounding: a coordinate slightly above 1
// is outside.
bool GeomQuadrangle::Interieur(const Coordonnee& M) { return Dabs(M(1)) <= 1. && Dabs(M(2)) <= 1.; }

Coordonnee GeomQuadrangle::Maxi_Coor_dans_directionGM(const Coordonnee& M)
{
  // The square is the unit ball of the largest absolute coordinate, so dividing by it lands on the
  // boundary along the ray from the centre: (0.5, -0.25) gives (1, -0.5), and (2, 1) comes back to
  // (1, 0.5).
  const double m = MaX(Dabs(M(1)), Dabs(M(2)));
  // Near the centre the direction is undefined and the division would blow up, so M is returned
  // unchanged.
  if (m <= ConstMath::petit)
    return M;
  return M / m;
}

// Corners from a triangle of points next to the corner; further nodes from a triangle,
// a mean or a copy of the points nearest to them.
void GeomQuadrangle::Calcul_extrapol(int nbi)
{
  const auto L = [this](int r, int a, int b, int c) { Extrapol_simplexe(1, r, Liste({a, b, c})); };
  const auto C = [this](int r, int p) { Extrapol_copie(1, r, p); };
  const auto M = [this](int r, std::initializer_list<int> l) { Extrapol_moyenne(1, r, Liste(l)); };
  // A single point cannot define a triangle, so its value is copied to all nodes before the corner
  // formulas, which need n of at least 2.
  if (nbi == 1)
  {
    for (int r = 1; r <= nbne; ++r)
      C(r, 1);
    return;
  }
  if (nbi != 4 && nbi != 9 && nbi != 16)
  {
    std::cout << "\n erreur le nombre de point d'integration demande :" << nbi << "n'est pas implante ";
    Sortie(1);
  }
  const int n = (nbi == 4) ? 2 : (nbi == 9 ? 3 : 4);
  const int nn = n * n;
  // Each corner uses its closest point and that point's neighbours along the two sides. For n = 3
  // the triples are 1, 2, 4 for node 1, then 3, 6, 2, then 9, 8, 6, then 7, 4, 8.
  L(1, 1, 2, n + 1);
  L(2, n, 2 * n, n - 1);
  L(3, nn, nn - 1, nn - n);
  L(4, nn - n + 1, nn - 2 * n + 1, nn - n + 2);
  if (nbne != 4 && nbne != 6 && nbne != 8 && nbne != 9 && nbne != 16)
  {
    std::cout << "\n erreur le nombre de noeud demande :" << nbne << "n'est pas implante ";
    Sortie(1);
  }
  if (nbi == 4)
  {
    switch (nbne)
    {
      case 6:
        L(5, 1, 2, 3);
        L(6, 3, 1, 4);
        break;
      case 8:
      case 9:
        L(5, 1, 2, 3);
        L(8, 1, 2, 3);
        L(6, 4, 3, 2);
        L(7, 4, 3, 2);
        if (nbne == 9)
          M(9, {1, 2, 3, 4});
        break;
      case 16:
        // The 12 remaining nodes are grouped by quadrant, and each group reuses the triangle of
        // its corner: 5, 12 and 13 lie in the quadrant of node 1.
        for (int r : {5, 12, 13}) L(r, 1, 2, 3);
        for (int r : {6, 7, 14}) L(r, 2, 4, 1);
        for (int r : {8, 9, 15}) L(r, 4, 3, 2);
        for (int r : {10, 11, 16}) L(r, 3, 1, 4);
        break;
      default:
        break;
    }
  }
  else if (nbi == 9)
  {
    switch (nbne)
    {
      case 6:
        // Points 2 and 5 lie on the line x = 0 that also carries node 5; point 3 completes the
        // triangle.
        L(5, 2, 3, 5);
        L(6, 8, 7, 5);
        break;
      case 8:
      case 9:
        L(5, 2, 3, 5);
        L(6, 6, 9, 5);
        L(7, 8, 7, 5);
        L(8, 4, 1, 5);
        if (nbne == 9)
          C(9, 5);
        break;
      case 16:
        L(5, 1, 2, 5);
        L(13, 1, 2, 5);
        L(6, 2, 3, 5);
        L(14, 2, 3, 5);
        L(7, 6, 5, 3);
        L(8, 6, 9, 5);
        L(15, 6, 9, 5);
        L(9, 8, 5, 9);
        L(10, 8, 7, 5);
        L(16, 8, 7, 5);
        L(11, 4, 5, 7);
        L(12, 1, 2, 4);
        break;
      default:
        break;
    }
  }
  else
  {
    switch (nbne)
    {
      case 6:
        M(5, {2, 3});
        M(6, {14, 15});
        break;
      case 8:
      case 9:
        // Points 2 and 3 are symmetric about x = 0 in the row nearest to the lower side, so their
        // mean is centred under the node, at y = -0.861 rather than on the side itself.
        M(5, {2, 3});
        M(6, {8, 12});
        M(7, {14, 15});
        M(8, {5, 9});
        if (nbne == 9)
          M(9, {6, 7, 10, 11});
        break;
      case 16:
        // The 4 x 4 points almost face the 4 x 4 nodes: node 5 at (-1/3, -1) copies point 2 at
        // (-0.340, -0.861). Corners keep the triangles set above.
        C(5, 2); C(6, 3); C(7, 8); C(8, 12); C(9, 15); C(10, 14);
        C(11, 9); C(12, 5); C(13, 6); C(14, 7); C(15, 11); C(16, 10);
        break;
      default:
        break;
    }
  }
}
