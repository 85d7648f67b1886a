/*
 * Common base of the boundary elements: it holds a front's nodes and degrees of freedom, its own
 * sub-fronts and a bounding box, and works out normals, sizes and projections from them. The shape
 * comes from virtual-style calls such as ElementGeometrique, Metrique, TangentRef, Tangent and
 * InSurf, while this code supplies the algorithms built on them. Nodes are shared through
 * pointers, but the sub-fronts in tabfront are owned and copied in depth. The box is a stored
 * result that must be refreshed with AjourBoiteEncombrement once the nodes have moved.
 */
#include "boundary/ElFrontiere.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "boundary/Droite.h"
#include "boundary/Plan.h"
#include "control/ParaAlgoControle.h"
#include "enums/Enum_geom.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "geometry/BaseB.h"
#include "geometry/MathUtil2.h"
#include "geometry/Util.h"
#include "kinematics/Met_abstraite.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"

int ElFrontiere::nrand = 0;

ElFrontiere::ElFrontiere(const Tableau<Noeud*>& tab, const DdlElement& ddl, int nbnoeud)
{
  KV_VERIF(nbnoeud == tab.Taille() && nbnoeud == ddl.NbNoeud(),
           "\nErreur : mauvais dimensionnement de tableau"
               << " \n nbnoeud = " << nbnoeud << ", dim tableau de noeud " << tab.Taille() << " , dim ddlelem "
               << ddl.NbNoeud() << "\nElFrontiere::ElFrontiere (int nbnoeud,Tableau <Noeud *>&"
               << " tab,DdlElement& TddlElem,int nbnoeud ) " << std::endl);
  // Only the pointers are copied: the nodes belong to others, and the destructor frees nothing but
  // the entries of tabfront.
  tabNoeud = tab;
  ddlElem = ddl;
  ptmin.Change_dim(ParaGlob::Dimension());
  ptmax.Change_dim(ParaGlob::Dimension());
  AjourBoiteEncombrement();
}

ElFrontiere::ElFrontiere(const ElFrontiere& a)
  : tabNoeud(a.tabNoeud), ddlElem(a.ddlElem), tabfront(), ptmin(a.ptmin), ptmax(a.ptmax)
{
  // tabfront starts empty rather than as a copy of a.tabfront; otherwise CopieFrontiere, which
  // first deletes what it finds there, would destroy the sub-fronts of a.
  CopieFrontiere(a);
}

ElFrontiere::~ElFrontiere()
{
  for (int i = 1; i <= tabfront.Taille(); i++)
    delete tabfront(i);
}

ElFrontiere& ElFrontiere::operator=(const ElFrontiere& a)
{
  // Without this test a self-assignment would delete the sub-fronts before they could be copied.
  if (this == &a)
    return *this;
  tabNoeud = a.tabNoeud;
  ddlElem = a.ddlElem;
  ptmin = a.ptmin;
  ptmax = a.ptmax;
  CopieFrontiere(a);
  return *this;
}

void ElFrontiere::CopieFrontiere(const ElFrontiere& a)
{
  EffaceFrontiere();
  const int n = a.tabfront.Taille();
  // Each sub-front is duplicated through NevezElemFront, so both elements can delete their own;
  // null entries stay null and keep their position.
  tabfront.Change_taille(n);
  for (int i = 1; i <= n; i++)
    tabfront(i) = a.tabfront(i) == nullptr ? nullptr : a.tabfront(i)->NevezElemFront();
}

void ElFrontiere::EffaceFrontiere()
{
  for (int i = 1; i <= tabfront.Taille(); i++)
  {
    delete tabfront(i);
    tabfront(i) = nullptr;
  }
  tabfront.Change_taille(0);
}

// Builds the same front with its nodes in the order given by InvConnec. With inv = (1, 3, 2),
// nodes (a, b, c) become (a, c, b). This object keeps no pointer to the result, so the caller has
// to look after it.
ElFrontiere* ElFrontiere::Oppose() const
{
  const int n = tabNoeud.Taille();
  const Tableau<int>& inv = ElementGeometrique().InvConnec();
  Tableau<Noeud*> tab(n);
  Tableau<int> nbddl(n);
  for (int i = 1; i <= n; i++)
  {
    tab(i) = tabNoeud(inv(i));
    // The counts follow the same permutation as the nodes, because nodes may carry different
    // numbers of degrees of freedom.
    nbddl(i) = ddlElem.NbDdl(inv(i));
  }
  DdlElement ddl(n, nbddl);
  for (int i = 1; i <= n; i++)
    ddl.Change_un_ddlNoeudElement(i, ddlElem(inv(i)));
  return NevezElemFront(tab, ddl);
}

double ElFrontiere::Alea()
{
  // The seed is the call counter, so the same sequence of calls gives the same values on every
  // run.
  nrand++;
  std::srand(static_cast<unsigned>(nrand));
  return 2. * std::rand() / 2147483647. - 1.;
}

// Takes Coord2 when it exists, then Coord1, then Coord0, which Bombement reads as the positions at
// tdt, t and 0. The result is a copy, so it does not follow later moves of the node.
Coordonnee ElFrontiere::Position_la_plus_recente(const Noeud& noe)
{
  if (noe.ExisteCoord2())
    return *noe.Coord2();
  if (noe.ExisteCoord1())
    return noe.Coord1();
  return noe.Coord0();
}

// Returns 1 with the unit normal in N, or 2 with N untouched when this kind of front has no single
// normal. A node that is not on the front stops the run.
int ElFrontiere::CalculNormale_noeud(Enum_dure temps, const Noeud& noe, Coordonnee& N)
{
  const Enum_type_geom type = Type_geom_front();
  const int dim = ParaGlob::Dimension();
  const bool axi = ParaGlob::AxiSymetrie();
  // A line in plain 3D has a whole plane of normals, so it is refused; in an axisymmetric problem
  // it stands for a surface and goes on.
  if ((dim == 3 && !axi && (type == LIGNE || type == POINT_G)) || (dim == 3 && axi && type == POINT_G) ||
      (dim == 2 && type == POINT_G))
    return 2;
  const int nbn = tabNoeud.Taille();
  int i = 0;
  for (int j = 1; j <= nbn; j++)
    if (tabNoeud(j)->Num_noeud() == noe.Num_noeud() && tabNoeud(j)->Num_Mail() == noe.Num_Mail())
    {
      i = j;
      break;
    }
  if (i == 0)
  {
    std::cout << "\n *** erreur le noeud demande num= " << noe.Num_noeud() << " du maillage " << noe.Num_Mail()
              << " ne fait pas parti de l'element de frontiere " << Nom_type_geom(type)
              << " contenant les noeuds: \n";
    for (int j = 1; j <= nbn; j++)
      std::cout << " num " << tabNoeud(j)->Num_noeud() << " mail " << tabNoeud(j)->Num_Mail() << ", ";
    KV_ARRET(" on ne peut pas calculer la normale au noeud !!"
             << "\n ElFrontiere::CalculNormale_noeud(...");
  }
  ElemGeomC0& elem = ElementGeometrique();
  // The base vectors are evaluated at the node's own reference position, so on a curved front the
  // normal is the local one.
  const Coordonnee& xi = elem.PtelemRef()(i);
  // a copy, the next evaluation overwriting the buffer; kept from call to call, so that the
  // normals of every step allocate nothing
  static Vecteur phi;
  phi = elem.Phi_point(xi);
  const Mat_pleine& dphi = elem.Dphi_point(xi);
  Met_abstraite* met = Metrique();
  N.Change_dim(dim);
  const BaseB* g = nullptr;
  switch (temps)
  {
    case TEMPS_0: g = &met->BaseNat_0(tabNoeud, dphi, phi); break;
    case TEMPS_t: g = &met->BaseNat_t(tabNoeud, dphi, phi); break;
    case TEMPS_tdt: g = &met->BaseNat_tdt(tabNoeud, dphi, phi); break;
    default:
      KV_ARRET("\n ***Erreur : temps non prevu " << "\n ElFrontiere::CalculNormale_noeud(Enum_dure temps... \n");
  }
  // The two base vectors span the tangent plane, and their order fixes which way the normal
  // points. Reversing the node order, as Oppose does, is meant to turn it round.
  if ((dim == 3 && !axi && type == SURFACE) || (dim == 3 && axi && type == LIGNE))
  {
    // the cross product in place (no temporary point), as Util::ProdVec_coor forms it
    const Coordonnee& g1 = g->Coordo(1);
    const Coordonnee& g2 = g->Coordo(2);
    if (g1.Dimension() != 3 || g2.Dimension() != 3)
      N = Util::ProdVec_coor(g1, g2);
    else
    {
      const double* a = g1.Pointeur_coor();
      const double* b = g2.Pointeur_coor();
      double* n = N.Pointeur_coor();
      n[0] = a[1] * b[2] - a[2] * b[1];
      n[1] = a[2] * b[0] - a[0] * b[2];
      n[2] = a[0] * b[1] - a[1] * b[0];
    }
    N.Normer();
    return 1;
  }
  if (dim == 2 && !axi && type == LIGNE)
  {
    const Coordonnee& g1 = g->Coordo(1);
    // Quarter turn of the tangent: g1 = (3, 4) gives (-4, 3), then (-0.8, 0.6) once normalised.
    N(1) = -g1(2);
    N(2) = g1(1);
    N.Normer();
    return 1;
  }
  KV_ARRET("\n ***Erreur : valeur incorrecte du  type de frontiere  = " << Nom_type_geom(type) << " !\n"
           << "\n ElFrontiere::CalculNormale_noeud(Enum_dure temps... \n");
}

// Adds up the triangles of the first linear triangulation, at the most recent positions. Curvature
// inside a triangle is ignored, and 0 is returned where there is no area to measure.
double ElFrontiere::SurfaceApprox()
{
  ElemGeomC0& elem = ElementGeometrique();
  if (ParaGlob::Dimension() == 1 || elem.Dimension() == 1 || elem.Trian_lin().Taille() == 0)
    return 0.;
  const Tableau<Tableau<int> >& tri = elem.Trian_lin()(1);
  double s = 0.;
  for (int k = 1; k <= tri.Taille(); k++)
  {
    const Coordonnee A = Position_la_plus_recente(*tabNoeud(tri(k)(1)));
    const Coordonnee B = Position_la_plus_recente(*tabNoeud(tri(k)(2)));
    const Coordonnee C = Position_la_plus_recente(*tabNoeud(tri(k)(3)));
    // The absolute value makes the sum independent of the direction in which each triangle is
    // numbered.
    s += 0.5 * std::abs(Util::Determinant(B - A, C - A));
  }
  return s;
}

double ElFrontiere::MaxDiagonale_tdt() const
{
  double d = 0.;
  const int n = tabNoeud.Taille();
  // Goes through every pair of nodes, sides included, so no knowledge of the shape is needed. A 3
  // by 4 rectangle gives 5, a single node gives 0.
  for (int i = 1; i <= n; i++)
    for (int j = i + 1; j <= n; j++)
    {
      const double dij = (Position_la_plus_recente(*tabNoeud(i)) - Position_la_plus_recente(*tabNoeud(j))).Norme();
      if (dij > d)
        d = dij;
    }
  return d;
}

void ElFrontiere::AjourBoiteEncombrement()
{
  // the corners start from the zero point at every call (as at construction, so the box
  // holds the origin): started from the last box, each update would add its margins again
  ptmin.Change_dim(ParaGlob::Dimension());
  ptmax.Change_dim(ParaGlob::Dimension());
  ptmin.Zero();
  ptmax.Zero();
  for (int i = 1; i <= tabNoeud.Taille(); i++)
  {
    const Noeud& noe = *tabNoeud(i);
    // The position at t is preferred to the initial one, and a node having neither does not affect
    // the box.
    if (noe.ExisteCoord1())
    {
      const Coordonnee X = noe.Coord1();
      ptmin.Modif_en_min(X);
      ptmax.Modif_en_max(X);
    }
    else if (noe.ExisteCoord0())
    {
      ptmin.Modif_en_min(noe.Coord0());
      ptmax.Modif_en_max(noe.Coord0());
    }
  }
  const ParaAlgoControle& para = ParaAlgoControle::EnVigueur();
  // With extents (2, 1), a factor of 1.1 and a minimum ratio of 0.5, d is first (0.2, 0.1); half
  // its largest value is then added to both, giving (0.3, 0.2). That addition gives a flat front
  // some thickness along its normal.
  Coordonnee d = (ptmax - ptmin) * (para.Extra_boite_prelocalisation() - 1.);
  d.Ajout_meme_valeur(d.Max_val_abs() * para.Rapport_Extra_boite_mini_prelocalisation());
  ptmin -= d;
  ptmax += d;
}

// Bounds are inclusive, so a point on a face of the box is in. The answer refers to the box as
// last updated.
bool ElFrontiere::In_boite_emcombrement(const Coordonnee& M) const
{
  const int dim = ParaGlob::Dimension();
  KV_VERIF(M.Dimension() == dim && ptmin.Dimension() == dim,
           "\n *** pb de dimensions non coherente !! " << "\n ElFrontiere::In_boite_emcombrement(...");
  for (int i = dim; i >= 1; i--)
    if (M(i) < ptmin(i) || M(i) > ptmax(i))
      return false;
  return true;
}

bool ElFrontiere::operator==(const ElFrontiere& a) const
{
  // The cheap tests come first. The node comparison accepts another starting node or the reverse
  // direction, so a front equals its opposite.
  if (TypeFrontiere() != a.TypeFrontiere())
    return false;
  if (tabNoeud.Taille() != a.tabNoeud.Taille())
    return false;
  if (tabNoeud.Taille() == 0)
    return true;
  if (tabNoeud(1)->Num_Mail() != a.tabNoeud(1)->Num_Mail())
    return false;
  static const std::string lieu = "\n ElFrontiere::MemeNoeud(... ";
  if (tabNoeud.Taille() <= 2)
    return MemesNoeudsParTranches(tabNoeud, a.tabNoeud, Tableau<int>(), lieu);
  // Ind gives the slice lengths that keep nodes of different kinds apart; one or two nodes need
  // none, hence the empty table above.
  return MemesNoeudsParTranches(tabNoeud, a.tabNoeud, ElementGeometrique().Ind(), lieu);
}

Enum_type_geom ElFrontiere::Type_geom_front() const
{
  return Type_geom_generique(ElementGeometrique().TypeGeometrie());
}

bool MemesNoeudsParTranches(const Tableau<Noeud*>& a, const Tableau<Noeud*>& b, const Tableau<int>& ind,
                            const std::string& lieu)
{
  const int n = a.Taille();
  if (n != b.Taille())
    return false;
  if (n == 0)
    return true;
  if (n == 1)
    return a(1) == b(1);
  if (n == 2)
  {
    if (a(1) == b(1))
      return a(2) == b(2);
    if (a(1) == b(2))
      return a(2) == b(1);
    return false;
  }
  KV_VERIF(ind.Taille() != 0, "\n *** erreur, pas de tranche de nb de noeud definie " << lieu << std::endl);
  // Positions are derived from ind alone, so its lengths have to add up to the number of nodes.
  // Each slice is matched as a ring that may be rotated or reversed.
  int s = 1;  // first position of the slice
  for (int j = 1; j <= ind.Taille(); j++)
  {
    const int d = ind(j);
    KV_VERIF(d >= 1, "\n *** erreur, une tranche de nb de noeud est nulle "
                         << " tableau ind: " << ind << lieu << std::endl);
    const int e = s + d - 1;  // last position of the slice
    // Position in a of b's first node of the slice.
    int k = 0;
    for (int p = s; p <= e; p++)
      if (a(p) == b(s))
      {
        k = p;
        break;
      }
    if (k == 0)
      return false;
    if (d > 1)
    {
      // Both steps wrap round inside the slice: for positions 1 to 3, the one after 3 is 1 and the
      // one before 1 is 3.
      const auto suivant = [s, e](int p) { return p == e ? s : p + 1; };
      const auto precedent = [s, e](int p) { return p == s ? e : p - 1; };
      int pos;
      bool avant;
      // The second node of b fixes the direction. For a = (n1, n2, n3) and b = (n3, n1, n2), k is
      // 3, the next position wraps to 1 and holds n1, so the walk goes forward and then finds n2.
      if (a(suivant(k)) == b(s + 1))
      {
        pos = suivant(k);
        avant = true;
      }
      else if (a(precedent(k)) == b(s + 1))
      {
        pos = precedent(k);
        avant = false;
      }
      else
        return false;
      // Two nodes are already matched, so d - 2 remain; a slice of two skips this loop.
      for (int l = 1; l <= d - 2; l++)
      {
        pos = avant ? suivant(pos) : precedent(pos);
        if (a(pos) != b(s + l + 1))
          return false;
      }
    }
    s = e + 1;
  }
  return true;
}

bool ElFrontiere::Projection_normale(const Coordonnee& M, Coordonnee& P)
{
  return Projection_normale(M, P, ParaAlgoControle::EnVigueur().PointInternePrecThetaiInterne());
}

// Finds the foot of M by projecting it on successive tangents. Returns true with the foot in P, or
// false with P untouched when the foot lies outside the front by more than the tolerance.
bool ElFrontiere::Projection_normale(const Coordonnee& M, Coordonnee& P, double tolerance)
{
  if (TypeFrontiere() == "FrontPointF")
  {
    P = Position_la_plus_recente(*tabNoeud(1));
    return true;
  }
  const int dim = M.Dimension();
  Plan pl(dim);
  Droite dr(dim);
  int indic = 0;
  // Supplies the starting tangent and sets indic: 1 selects the line dr, another value the plane
  // pl.
  TangentRef(dr, pl, indic);
  Coordonnee M1(dim);
  Coordonnee M2;
  const ParaAlgoControle& para = ParaAlgoControle::EnVigueur();
  const int nbmax = para.Nb_boucle_newton_position_sur_frontiere();
  // the foot is compared with the accuracy of a point on the boundary: its own error, which
  // the last step bounds, is kept far below it (the first step on a curved face is not)
  const double prec = 1.e-6 * para.Precision_pt_sur_front(MaxDiagonale_tdt());
  int compteur = 0;
  double diff = 0.;
  do
  {
    // M itself is projected again at each pass, not the previous foot. Tangent then gives the
    // front's point M2 for M1 and renews the tangent there; the gap between M1 and M2 measures
    // what is left to correct.
    M1 = indic == 1 ? dr.Projete(M) : pl.Projete(M);
    Tangent(M1, M2, dr, pl, indic);
    diff = (M2 - M1).Norme();
    compteur++;
  } while (compteur <= nbmax && diff >= prec);
  // InSurf receives no point and relies on what the last Tangent call left behind, so it has to
  // follow the loop.
  if (!InSurf(tolerance))
    return false;
  P = M2;
  return true;
}

// Largest distance of the non-corner nodes from the chord of an edge or the mean plane of a face.
// The corners must come first in the node table; a front with corners only gives 0.
double ElFrontiere::Bombement(Enum_dure temps) const
{
  const Tableau<Noeud*>& tab = tabNoeud;
  const int nb = tab.Taille();
  const Enum_type_geom type = Type_geom_front();
  // A surface of 3 or 6 nodes is taken as a triangle, any other as a quadrangle.
  const int nb_coins = type == LIGNE ? 2 : type == SURFACE ? ((nb == 3 || nb == 6) ? 3 : 4) : nb;
  if (nb <= nb_coins)
    return 0.;
  const int dim = std::min(ParaGlob::Dimension(), 3);
  // the positions read in place: this runs at every search box, so nothing is allocated
  auto position = [temps, dim](const Noeud* n, double x[3]) {
    // Missing components stay 0, so the 3D formulas below also serve lower dimensions.
    x[0] = x[1] = x[2] = 0.;
    for (int i = 1; i <= dim; i++)
      x[i - 1] = temps == TEMPS_0 ? n->Coord0()(i) : temps == TEMPS_t ? n->Coord1(i) : (*n->Coord2())(i);
  };
  double G[3] = {0., 0., 0.}, n[3] = {0., 0., 0.}, a[3], b[3];
  for (int i = 1; i <= nb_coins; i++)
  {
    position(tab(i), a);
    for (int k = 0; k < 3; k++) G[k] += a[k] / nb_coins;
  }
  if (type == LIGNE)
  {
    position(tab(1), a);
    position(tab(2), b);
    for (int k = 0; k < 3; k++) n[k] = b[k] - a[k];
  }
  else
  {
    // the Newell normal of the corners' polygon
    for (int i = 1; i <= nb_coins; i++)
    {
      position(tab(i), a);
      position(tab(i % nb_coins + 1), b);
      // Summing over the sides also suits four corners that are not coplanar. The unit square (0,
      // 0), (1, 0), (1, 1), (0, 1) gives (0, 0, 2), twice its area along the normal.
      n[0] += (a[1] - b[1]) * (a[2] + b[2]);
      n[1] += (a[2] - b[2]) * (a[0] + b[0]);
      n[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
  }
  const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  // Coincident corners, or a face without area, leave no direction to measure from and would cause
  // a division by zero.
  if (l <= 0.)
    return 0.;
  for (int k = 0; k < 3; k++) n[k] /= l;
  double bombement = 0.;
  for (int j = nb_coins + 1; j <= nb; j++)
  {
    position(tab(j), a);
    double e[3], en = 0.;
    for (int k = 0; k < 3; k++)
    {
      e[k] = a[k] - G[k];
      en += e[k] * n[k];
    }
    // off the chord plane of a face; off the chord line of an edge
    double h = std::abs(en);
    if (type == LIGNE)
    {
      double q = 0.;
      // Removes the part along the chord and keeps the rest. For a chord from (0, 0) to (2, 0) and
      // a middle node (1, 0.3), G is (1, 0), en is 0 and h is 0.3.
      for (int k = 0; k < 3; k++) q += (e[k] - en * n[k]) * (e[k] - en * n[k]);
      h = std::sqrt(q);
    }
    bombement = std::max(bombement, h);
  }
  return bombement;
}
