/*
 * Builds what the 4-node and 10-node tetrahedra have in common. The constructor lays down the
 * integration rule; a leaf constructor then calls Construire for nodes, edges and faces, and
 * Remplir_tables for the values at the points, in that order. The edge slots share one segment and
 * the face slots one triangle, so slot 1 stands for ownership. The leaves release both through
 * Supprime_sous_elements, as the destructor here deletes nothing.
 */
#include "reference_elements/GeomTetraCom.h"

#include <cmath>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "geometry/Sqr.h"
#include "reference_elements/GeomSeg.h"
#include "reference_elements/GeomTriangle.h"

// The weights of a rule add up to the volume 1/6, for instance -2/15 + 4 * 3/40 with five points.
// The order of the points matters as well, because the leaves' Calcul_extrapol tables name them by
// number.
GeomTetraCom::GeomTetraCom(int nbi, int nbn, Enum_interpol interpol)
  : ElemGeomC0(3, nbi, nbn, 4, 6, TETRAEDRE, interpol, PTI_GAUSS)
{
  const auto place = [this](int i, double x, double y, double z, double w) {
    ptInteg(i) = Coordonnee(x, y, z);
    WI(i) = w;
  };
  switch (nbi)
  {
    case 1:
      place(1, 0.25, 0.25, 0.25, 1. / 6.);
      break;
    case 4:
    {
      // 3a + b = 1 with a about 0.138 and b about 0.585: point 1 leans towards the origin, points
      // 2, 3 and 4 towards the vertices on x3, x2 and x1.
      const double a = (5. - std::sqrt(5.)) / 20.;
      const double b = (5. + 3. * std::sqrt(5.)) / 20.;
      const double w = 1. / 24.;
      place(1, a, a, a, w);
      place(2, a, a, b, w);
      place(3, a, b, a, w);
      place(4, b, a, a, w);
      break;
    }
    case 5:
    {
      const double s = 1. / 6.;
      const double w = 3. / 40.;
      place(1, 0.25, 0.25, 0.25, -2. / 15.);
      place(2, s, s, s, w);
      place(3, s, s, 0.5, w);
      place(4, s, 0.5, s, w);
      place(5, 0.5, s, s, w);
      break;
    }
    case 15:
    {
      const double r15 = std::sqrt(15.);
      const double b1 = (7. - r15) / 34., c1 = (13. + 3. * r15) / 34.;
      const double b2 = (7. + r15) / 34., c2 = (13. - 3. * r15) / 34.;
      const double d = (5. - r15) / 20., e = (5. + r15) / 20.;
      const double w0 = 8. / 405., w1 = (2665. + 14. * r15) / 226800.;
      const double w2 = (2665. - 14. * r15) / 226800., w3 = 5. / 567.;
      place(1, 0.25, 0.25, 0.25, w0);
      place(2, b1, b1, b1, w1);
      place(3, c1, b1, b1, w1);
      place(4, b1, c1, b1, w1);
      place(5, b1, b1, c1, w1);
      place(6, b2, b2, b2, w2);
      place(7, c2, b2, b2, w2);
      place(8, b2, c2, b2, w2);
      place(9, b2, b2, c2, w2);
      place(10, d, d, e, w3);
      place(11, d, e, d, w3);
      place(12, e, d, d, w3);
      place(13, d, e, e, w3);
      place(14, e, d, e, w3);
      place(15, e, e, d, w3);
      break;
    }
    default:
      std::cout << "\nErreur : valeur incorrecte du nombre de points d'intégration demandé ! nbi = \n" << nbi
                << "\n" << "GeomTetraCom::GeomTetraCom(int nbi, int nbe)" << std::endl;
      Sortie(1);
  }
}

GeomTetraCom::GeomTetraCom(const GeomTetraCom& a) : ElemGeomC0(a) {}

GeomTetraCom::~GeomTetraCom() = default;

bool GeomTetraCom::Interieur(const Coordonnee& M)
{
  const double x1 = M(1), x2 = M(2), x3 = M(3);
  return x1 >= 0. && x1 <= 1. && x2 >= 0. && x2 <= 1. - x1 && x3 >= 0. && x3 <= 1. - x1 - x2;
}

// The exit face is the one opposite the vertex whose barycentric coordinate is the
// smallest at M.
Coordonnee GeomTetraCom::Maxi_Coor_dans_directionGM(const Coordonnee& M)
{
  // With L = 1 - x - y - z, the signs of f, g and h compare z, x and y with L. In the chosen
  // branch c = (0.25 - smallest) / 0.25, the distance from G as a fraction of the way to the face.
  // M = (0.1, 0.3, 0.3) has x smallest, so c = 0.6 and the exit is (0, 1/3, 1/3). A NaN coordinate
  // fails the four tests and ends in the error branch.
  const double x = M(1), y = M(2), z = M(3);
  const double f = x + y + 2. * z - 1.;
  const double g = 2. * x + y + z - 1.;
  const double h = x + 2. * y + z - 1.;
  double c;
  if (f >= 0. && g >= 0. && h >= 0.)
    c = (x + y + z - 0.75) / 0.25;
  else if (g <= 0. && z - x >= 0. && y - x >= 0.)
    c = (0.25 - x) / 0.25;
  else if (x - y >= 0. && h <= 0. && z - y >= 0.)
    c = (0.25 - y) / 0.25;
  else if (f <= 0. && x - z >= 0. && y - z >= 0.)
    c = (0.25 - z) / 0.25;
  else
  {
    std::cout << "\n erreur inconnue !!" << "\n GeomTetraCom::Maxi_Coor_dans_directionGM(..";
    Sortie(1);
  }
  // at the centroid (c = 0) and far away no exit point is computed
  if (Dabs(c) >= ConstMath::grand || Dabs(c) <= ConstMath::petit)
    return M;
  const Coordonnee G(0.25, 0.25, 0.25);
  return G + (M - G) / c;
}

void GeomTetraCom::Construire(const double (*noeuds)[3], const int* inv, std::initializer_list<int> ind,
                              int nbne_seg, int nbi_tri, int nbne_tri, const int* aretes, const int* faces)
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
  // A leaf whose constructor throws never has its destructor run, so a failure here must free the
  // segment already made. Leaves therefore call Construire outside their own try block.
  try
  {
    seg(1) = new GeomSeg((nbne_seg == 2) ? 1 : 2, nbne_seg, PTI_GAUSS);
    face(1) = new GeomTriangle(nbi_tri, nbne_tri);
  }
  catch (...)
  {
    Supprime_sous_elements();
    RelanceSiSortie();
    throw;
  }
  for (int e = 2; e <= NBSE; ++e)
    seg(e) = seg(1);
  for (int f = 2; f <= NBFE; ++f)
    face(f) = face(1);
  for (int e = 1; e <= NBSE; ++e)
  {
    NONS(e).Change_taille(nbne_seg);
    for (int k = 1; k <= nbne_seg; ++k)
      NONS(e)(k) = aretes[(e - 1) * nbne_seg + k - 1];
  }
  for (int f = 1; f <= NBFE; ++f)
  {
    NONF(f).Change_taille(nbne_tri);
    for (int k = 1; k <= nbne_tri; ++k)
      NONF(f)(k) = faces[(f - 1) * nbne_tri + k - 1];
  }
  Trian_lin_par_faces();
}

void GeomTetraCom::Copie_sous_elements(const GeomTetraCom& a)
{
  // The slots are overwritten without deleting what they held, so this is meant for an object just
  // copied, not for one that already owns sub-elements.
  seg(1) = a.seg(1)->newElemGeomC0(nullptr);
  face(1) = a.face(1)->newElemGeomC0(nullptr);
  for (int e = 2; e <= NBSE; ++e)
    seg(e) = seg(1);
  for (int f = 2; f <= NBFE; ++f)
    face(f) = face(1);
}

void GeomTetraCom::Supprime_sous_elements()
{
  // Clearing the slots makes a second call harmless, since deleting a null pointer does nothing.
  if (seg.Taille() > 0)
  {
    delete seg(1);
    for (int e = 1; e <= seg.Taille(); ++e)
      seg(e) = nullptr;
  }
  if (face.Taille() > 0)
  {
    delete face(1);
    for (int f = 1; f <= face.Taille(); ++f)
      face(f) = nullptr;
  }
}

// Needs the leaf's own Phi_point and Dphi_point, so it must run from the leaf constructor: in the
// base constructor, virtual calls do not reach the leaf yet.
void GeomTetraCom::Remplir_tables()
{
  for (int n = 1; n <= Nbi(); ++n)
    tabPhi(n) = Phi_point(ptInteg(n));
  for (int n = 1; n <= Nbi(); ++n)
    tabDphi(n) = Dphi_point(ptInteg(n));
}
