/*
 * Sizes and copies the tables of a reference element, and turns groups of integration points into
 * coefficients that carry point values to the nodes. Bases_naturel_duales builds a local frame on
 * 2, 3 or 4 points, Coor_phi places a position in that frame, and Extrapol_simplexe stores the
 * resulting weights in tab_extrapol. These steps read ptInteg and ptelem, so a derived constructor
 * must set both before asking for a simplex, and must set the faces and NONF before calling
 * Trian_lin_par_faces.
 */
#include "reference_elements/ElemGeomC0.h"

#include <iostream>

#include "Resolin/ErrResolve_system_lineaire.h"
#include "frame/ConstMath.h"
#include "geometry/Sqr.h"
#include "frame/Sortie.h"

ElemGeomC0::ElemGeomC0()
  : dimension(0), nbne(0), NBFE(0), NBSE(0), tab_extrapol(1), id_geom(RIEN_GEOM),
    id_interpol(RIEN_INTERPOL), type_pti(PTI_GAUSS)
{
}

ElemGeomC0::ElemGeomC0(int dim, int nbi, int nbn, int nbFe, int nbSe, Enum_geom geom,
                       Enum_interpol interpol, Enum_type_pt_integ type_pt)
  : dimension(dim), nbne(nbn), NBFE(nbFe), NBSE(nbSe), NONF(nbFe), NONS(nbSe), INVCONNEC(nbn),
    IND(0), tab_extrapol(1), ptelem(nbn), ptInteg(nbi), tabPhi(nbi), tabDphi(nbi), WI(nbi),
    face(nbFe), seg(nbSe), id_geom(geom), id_interpol(interpol), type_pti(type_pt), trian_lin(nbFe)
{
  for (int i = 1; i <= nbi; ++i)
  {
    tabPhi(i).Change_taille(nbne);
    tabDphi(i).Initialise(dimension, nbne, 0.);
    ptInteg(i).Change_dim(dimension);
  }
  // Just method 1 gets its rows here; a derived class that needs more calls
  // Ajout_methodes_extrapol before writing to them.
  ConteneurExtrapolation& c = tab_extrapol(1);
  c.tab.Change_taille(nbne);
  c.indir.Change_taille(nbne);
  for (int r = 1; r <= nbne; ++r)
    c.tab(r).Change_taille(nbi);
}

ElemGeomC0::ElemGeomC0(const ElemGeomC0& a)
  : dimension(a.dimension), nbne(a.nbne), NBFE(a.NBFE), NBSE(a.NBSE), NONF(a.NONF), NONS(a.NONS),
    INVCONNEC(a.INVCONNEC), IND(a.IND), tab_extrapol(a.tab_extrapol), ptelem(a.ptelem),
    ptInteg(a.ptInteg), tabPhi(a.tabPhi), tabDphi(a.tabDphi), WI(a.WI), face(a.face.Taille()),
    seg(a.seg.Taille()), id_geom(a.id_geom), id_interpol(a.id_interpol), type_pti(a.type_pti),
    trian_lin(a.trian_lin)
{
}

ElemGeomC0::~ElemGeomC0() = default;

Coordonnee ElemGeomC0::Maxi_Coor_dans_directionGM(const Coordonnee&)
{
  std::cout << "\n Pas implante pour l'instant,  Maxi_Coor_dans_direction(...";
  Sortie(1);
}

bool ElemGeomC0::Bases_naturel_duales(const Tableau<int>& points, Tableau<Coordonnee>& natural,
                                      Tableau<Coordonnee>& dual, int cas) const
{
  const int m = points.Taille();
  // entries take the dimension of the points before they are assigned
  const int dim_pt = (m > 0) ? ptInteg(points(1)).Dimension() : 0;
  const auto a_la_dim = [dim_pt](Tableau<Coordonnee>& t) {
    for (int k = 1; k <= t.Taille(); ++k)
      t(k).Change_dim(dim_pt);
  };
  const auto message_det = [] {
    std::cout << "\nAttention : le determinant du systeme est nulle !"
              << " il n'est pas possible de calculer la base duale "
              << "\n ElemGeomC0::Bases_naturelles_duales(..";
  };
  if (m == 2)
  {
    natural.Change_taille(1);
    a_la_dim(natural);
    // Half the segment, because a pair is measured from its middle: theta is then -1 at the first
    // point and +1 at the second. Points at -0.577 and 0.577 give natural 0.577, d 0.333 and dual
    // 1.732, so a node at 1 has theta 1.732.
    natural(1) = (ptInteg(points(2)) - ptInteg(points(1))) * 0.5;
    const double d = natural(1) * natural(1);
    // The threshold is absolute, while d is a squared length here and a squared area for three
    // points. On failure natural has already been overwritten.
    if (Dabs(d) <= ConstMath::trespetit)
    {
      message_det();
      return false;
    }
    dual.Change_taille(1);
    a_la_dim(dual);
    dual(1) = natural(1) / d;
    return true;
  }
  if (m == 3)
  {
    natural.Change_taille(2);
    a_la_dim(natural);
    natural(1) = ptInteg(points(2)) - ptInteg(points(1));
    natural(2) = ptInteg(points(3)) - ptInteg(points(1));
    const double g11 = natural(1) * natural(1);
    const double g12 = natural(1) * natural(2);
    const double g22 = natural(2) * natural(2);
    const double d = g11 * g22 - g12 * g12;
    if (Dabs(d) <= ConstMath::trespetit)
    {
      message_det();
      return false;
    }
    dual.Change_taille(2);
    a_la_dim(dual);
    // Inverse of the 2 x 2 matrix of scalar products, so that dual(i) * natural(j) is 1 for i = j
    // and 0 otherwise. Working on scalar products lets three points lie in 3D space: both dual
    // vectors then stay in their plane.
    dual(1) = natural(1) * (g22 / d) - natural(2) * (g12 / d);
    dual(2) = natural(2) * (g11 / d) - natural(1) * (g12 / d);
    return true;
  }
  if (m == 4 && cas == 1)
  {
    natural.Change_taille(3);
    a_la_dim(natural);
    for (int k = 1; k <= 3; ++k)
      natural(k) = ptInteg(points(k + 1)) - ptInteg(points(1));
    Mat_pleine g(3, 3, 0.);
    for (int i = 1; i <= 3; ++i)
      for (int j = i; j <= 3; ++j)
        g(i, j) = g(j, i) = natural(i) * natural(j);
    Mat_pleine inv;
    try
    {
      inv = g.Inverse();
    }
    catch (ErrResolve_system_lineaire&)
    {
      std::cout << "\nAttention : l'extrapolation via un tetraedre lineaire !"
                << " n'est pas possible  " << "\n ElemGeomC0::Bases_naturelles_duales(..";
      return false;
    }
    dual.Change_taille(3);
    a_la_dim(dual);
    for (int i = 1; i <= 3; ++i)
      dual(i) = natural(1) * inv(i, 1) + natural(2) * inv(i, 2) + natural(3) * inv(i, 3);
    return true;
  }
  std::cout << "\n erreur !!! cas dime = " << m << " non prevu " << "\n ElemGeomC0::Bases_naturel_duales(...";
  Sortie(1);
}

// phi receives n + 1 weights that sum to 1, in the order of the points behind the basis. The
// origin must suit that basis: the middle for a pair, the first point for three or four.
void ElemGeomC0::Coor_phi(const Coordonnee& origin, const Tableau<Coordonnee>& dual, const Coordonnee& M,
                          Vecteur& phi, Coordonnee& theta)
{
  const int n = dual.Taille();
  if (n < 1 || n > 3)
  {
    std::cout << "\n erreur !!! cas dime = " << n << " non prevu "
              << "\n ElemGeomC0::Bases_naturel_duales(...";
    Sortie(1);
  }
  const Coordonnee V = M - origin;
  theta.Change_dim(n);
  phi.Change_taille(n + 1);
  double somme = 0.;
  for (int k = 1; k <= n; ++k)
  {
    theta(k) = V * dual(k);
    somme += theta(k);
  }
  if (n == 1)
  {
    phi(1) = (1. - theta(1)) * 0.5;
    phi(2) = (1. + theta(1)) * 0.5;
    return;
  }
  // A theta of (0.2, 0.3) gives the weights 0.5, 0.2 and 0.3. Outside the simplex some weights are
  // negative, which is what extrapolation needs.
  phi(1) = 1. - somme;
  for (int k = 1; k <= n; ++k)
    phi(k + 1) = theta(k);
}

// Clears the whole row, because the callers then write just the coefficients of the listed points.
void ElemGeomC0::Extrapol_liste(int n, int r, const Tableau<int>& points)
{
  ConteneurExtrapolation& c = tab_extrapol(n);
  c.tab(r).Change_taille(Nbi());
  for (int p = 1; p <= Nbi(); ++p)
    c.tab(r)(p) = 0.;
  c.indir(r) = points;
}

void ElemGeomC0::Extrapol_copie(int n, int r, int p)
{
  Extrapol_liste(n, r, Tableau<int>(1, p));
  tab_extrapol(n).tab(r)(p) = 1.;
}

// Weights are assigned, not accumulated, so the points must be distinct for the row to sum to 1;
// four points get 0.25 each. An empty list leaves a row of zeros without dividing.
void ElemGeomC0::Extrapol_moyenne(int n, int r, const Tableau<int>& points)
{
  Extrapol_liste(n, r, points);
  const int k = points.Taille();
  for (int j = 1; j <= k; ++j)
    tab_extrapol(n).tab(r)(points(j)) = 1. / k;
}

void ElemGeomC0::Extrapol_simplexe(int n, int r, const Tableau<int>& points)
{
  Tableau<Coordonnee> natural;
  Tableau<Coordonnee> dual;
  Bases_naturel_duales(points, natural, dual, 1);
  const Coordonnee origin = (points.Taille() == 2) ? (ptInteg(points(1)) + ptInteg(points(2))) * 0.5
                                                   : ptInteg(points(1));
  Vecteur phi;
  Coordonnee theta;
  Coor_phi(origin, dual, ptelem(r), phi, theta);
  Extrapol_liste(n, r, points);
  for (int k = 1; k <= points.Taille(); ++k)
    tab_extrapol(n).tab(r)(points(k)) = phi(k);
}

// Projects X on the direction of the pair, so an offset perpendicular to it has no effect. Results
// beyond -1 and 1 are normal for a node outside the pair.
double ElemGeomC0::Coordonnee_paire(int a, int b, const Coordonnee& X) const
{
  Tableau<int> paire(2);
  paire(1) = a;
  paire(2) = b;
  Tableau<Coordonnee> natural;
  Tableau<Coordonnee> dual;
  Bases_naturel_duales(paire, natural, dual, 1);
  Vecteur phi;
  Coordonnee theta;
  Coor_phi((ptInteg(a) + ptInteg(b)) * 0.5, dual, X, phi, theta);
  return theta(1);
}

void ElemGeomC0::Ajout_methodes_extrapol(int n)
{
  const int ancien = tab_extrapol.Taille();
  tab_extrapol.Change_taille(n);
  // Starting after ancien leaves the rows of the earlier methods out of the resizing.
  for (int m = ancien + 1; m <= n; ++m)
  {
    ConteneurExtrapolation& c = tab_extrapol(m);
    c.tab.Change_taille(nbne);
    c.indir.Change_taille(nbne);
    for (int r = 1; r <= nbne; ++r)
      c.tab(r).Change_taille(Nbi());
  }
}

void ElemGeomC0::Trian_lin_par_faces()
{
  for (int f = 1; f <= NBFE; ++f)
  {
    // Index 1 is the face element's own surface, and its triangles use node numbers local to that
    // face. NONF(f) converts them: for a face listed as 1, 5, 8, 4, 13, 20, 16, 12, local node 5
    // becomes node 13.
    const Tableau<Tableau<int> >& modele = face(f)->Trian_lin()(1);
    const int nt = modele.Taille();
    trian_lin(f).Change_taille(nt);
    for (int t = 1; t <= nt; ++t)
    {
      trian_lin(f)(t).Change_taille(3);
      for (int k = 1; k <= 3; ++k)
        trian_lin(f)(t)(k) = NONF(f)(modele(t)(k));
    }
  }
}
