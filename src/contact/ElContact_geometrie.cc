// Normals and contact point of a contact element.

#include <algorithm>
#include <cmath>
#include <iostream>

#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "contact/ElContact.h"
#include "control/ParaAlgoControle.h"
#include "elements/ElemMeca.h"
#include "elements/Element.h"
#include "geometry/CoordonneeB.h"
#include "geometry/BaseB.h"
#include "reference_elements/ElemGeomC0.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/TypeQuelconque.h"

namespace {

// The normal of the boundary surface stored at a master node (N_FRONT_t).
const Coordonnee& Normale_au_noeud(const Noeud* noe)
{
  // Built on the first call and reused. The cast below is unchecked: it relies on the quantity
  // stored under N_FRONT_t being a Grandeur_coordonnee. The result is a reference, not a copy.
  static const TypeQuelconque_enum_etendu enu(N_FRONT_t);
  const TypeQuelconque& q = noe->Grandeur_quelconque(enu);
  return static_cast<const Grandeur_coordonnee*>(q.Const_Grandeur_pointee())->ConteneurCoordonnee_const();
}

bool Est_point(ElFrontiere* el) { return el->TypeFrontiere() == "FrontPointF"; }

// The normal of a dead-angle point at its node, on the side the contact's faces take: in the
// plane the boundary's nodal normals come from the tangents turned to the left, where a
// face's contact normal is its tangent T turned to the right, (T2, -T1): the nodal normal
// is reversed there, so that a node inside the body lies below the point (negative gap).
void Normale_point_angle_mort(const Noeud* noe, Coordonnee& Nres)
{
  Nres = Normale_au_noeud(noe);
  if (ParaGlob::Dimension() == 2 && !ParaGlob::AxiSymetrie())
    Nres *= -1.;
}

// Nres = sum of phi_r times the nodal normals of the boundary's nodes.
void Normale_lissee(const Tableau<Noeud*>& tab, const Vecteur& phi, Coordonnee& Nres)
{
  // The dimension comes from the caller, which must size Nres first. The sum is not a unit vector:
  // phi = (0.25, 0.75) with nodal normals (0, 1) and (1, 0) gives (0.75, 0.25), of norm about
  // 0.79, so it still has to be normalised.
  Nres.Zero();
  for (int r = 1; r <= tab.Taille(); r++)
  {
    const Coordonnee& nr = Normale_au_noeud(tab(r));
    for (int i = 1; i <= Nres.Dimension(); i++)
      Nres(i) += phi(r) * nr(i);
  }
}

// The smoothed normal of a face of a contact zone: Nres = sum of phi_r times the normal at
// node r of the faces of the zone that hold it (the face and its neighbours), at t. The
// nodal normal of the mesh averages every boundary at the node, so that at the edge of the
// zone it leans towards the sides of the body; a node that no face gives a normal keeps it.
void Normale_lissee_zone(Front& f, const Vecteur& phi_point, Coordonnee& Nres)
{
  ElFrontiere& B = *f.Eleme();
  const Tableau<Noeud*>& tab = B.TabNoeud();
  const Tableau<Front*>* voisins = f.TabMitoyen();
  const int dim = Nres.Dimension();
  // Work vectors kept between calls, resized here because the dimension may have changed. They
  // make the function non-reentrant.
  static Coordonnee somme, n;
  somme.Change_dim(dim);
  n.Change_dim(dim);
  // the normals at the nodes are computed by the face itself, which overwrites its
  // interpolation values (often those given here): the point's are kept apart
  static Vecteur phi;
  phi = phi_point;
  Nres.Zero();
  for (int r = 1; r <= tab.Taille(); r++)
  {
    const Noeud& noe = *tab(r);
    somme.Zero();
    if (B.CalculNormale_noeud(TEMPS_tdt, noe, n) == 1)
      somme += n;
    if (voisins != nullptr)
      for (int k = 1; k <= voisins->Taille(); k++)
      {
        Front& v = *(*voisins)(k);
        if (v.Angle_mort())
          continue;
        const Tableau<Noeud*>& tv = v.Eleme()->TabNoeud_const();
        bool tient = false;
        // Nodes are matched by address, not by number, and the search stops at the first match.
        for (int j = 1; j <= tv.Taille() && !tient; j++)
          tient = tv(j) == tab(r);
        if (tient && v.Eleme()->CalculNormale_noeud(TEMPS_tdt, noe, n) == 1)
          somme += n;
      }
    // Bringing the sum back to unit length makes a node weigh by its phi alone, however many faces
    // hold it: (1, 0) + (0, 1) becomes (0.707, 0.707). Normals that cancel out fall under the
    // threshold and take the stored nodal normal. The comma expression scales somme in place, and
    // nr then refers to it, so nr must be used before the next turn clears somme.
    const double norme = somme.Norme();
    const Coordonnee& nr = norme > ConstMath::trespetit ? (somme *= 1. / norme, somme) : Normale_au_noeud(tab(r));
    for (int i = 1; i <= dim; i++)
      Nres(i) += phi(r) * nr(i);
  }
}

// The smoothed normal of a zone face on the side of the face's own (its plane's normal, or
// (T2, -T1) of a line's tangent T): the nodes' normals of a line in the plane come turned
// the other way.
void Cote_de_la_face(int dim, const Plan& pl, const Droite& dr, int indic, Coordonnee& Nres)
{
  // Stays zero for a point, or for a line in space outside axisymmetry, which leaves Nres as it
  // is. For a line, p is Nres . (T2, -T1): with T = (1, 0) and Nres = (0, 1), p = -1 and Nres
  // becomes (0, -1).
  double p = 0.;
  if (dim == 3 && indic == 2)
    p = Nres * pl.Vecplan();
  else if (indic == 1 && (dim == 2 || ParaGlob::AxiSymetrie()))
  {
    const Coordonnee& T = dr.VecDroite();
    p = Nres(1) * T(2) - Nres(2) * T(1);
  }
  if (p < 0.)
    Nres *= -1.;
}

void Erreur_dimension(const ElContact& el, int dim, int indic, const char* ou)
{
  std::cout << "\n erreur, desole mais le cas de contact en dimension = " << dim << ", avec ";
  std::cout << (indic == 1 ? " une droite " : " un plan ");
  std::cout << " n'est pas actuellement traite \n";
  el.Affiche(1);
  std::cout << ou << std::endl;
  Sortie(1);
}

}  // namespace

// Takes A from the master node tabNoeud(2) to the slave node, both at tdt, then W = T x A and Nres
// = T x W. For a unit T this is minus the part of A perpendicular to the line, so the normal
// points from the slave node towards the line: T = (1, 0, 0) and A = (0, 0, 2) give W = (0, -2, 0)
// and Nres = (0, 0, -1).
void ElContact::Normale_ligne_espace(const Coordonnee& T, Coordonnee& Nres) const
{
  const Coordonnee& xe = *noeud->Coord2();
  const Coordonnee& xm = *tabNoeud(2)->Coord2();
  const double A[3] = {xe(1) - xm(1), xe(2) - xm(2), xe(3) - xm(3)};
  const double W[3] = {T(2) * A[2] - T(3) * A[1], T(3) * A[0] - T(1) * A[2], T(1) * A[1] - T(2) * A[0]};
  const double nW = std::sqrt(W[0] * W[0] + W[1] * W[1] + W[2] * W[2]);
  // With the slave node on the line, or A parallel to T, W gives no direction. A perpendicular to
  // T is taken instead: (T2, -T1, 0), or the first axis when T lies along the third, where that
  // vector would vanish.
  if (nW <= ConstMath::petit)
  {
    if (std::max(std::abs(T(1)), std::abs(T(2))) <= ConstMath::petit)
    {
      Nres(1) = 1.;
      Nres(2) = 0.;
    }
    else
    {
      Nres(1) = T(2);
      Nres(2) = -T(1);
    }
    Nres(3) = 0.;
    return;
  }
  Nres(1) = T(2) * W[2] - T(3) * W[1];
  Nres(2) = T(3) * W[0] - T(1) * W[2];
  Nres(3) = T(1) * W[1] - T(2) * W[0];
  Nres.Normer();
}

// In 1D the normal points out of the element, away from its other node: a boundary node at 1 with
// the other node at 0 gives +1, and the reverse gives -1. Equal positions give +1.
void ElContact::Normale_point_1D(Coordonnee& Nres) const
{
  const Noeud* P = tabNoeud(2);
  Element* el = elfront->PtEI();
  const Tableau<Noeud*>& tn = el->Tab_noeud_const();
  bool trouve = false;
  for (int r = 1; r <= tn.Taille(); r++)
    if (tn(r)->Num_noeud() == P->Num_noeud())
      trouve = true;
  if (!trouve)
    std::cout << "\n *** warning  on n'a pas trouve de frontiere correct pour le calcul de la normale "
              << "\n cas du contact entre deux points ... le contact sera mal calcule " << std::endl;
  // The first node is only a default, kept when every node of the element has the number of P.
  const Noeud* autre = tn(1);
  for (int r = 1; r <= tn.Taille(); r++)
    if (tn(r)->Num_noeud() != P->Num_noeud())
    {
      autre = tn(r);
      break;
    }
  Nres(1) = ((*autre->Coord2())(1) <= (*P->Coord2())(1)) ? 1.0 : -1.0;
}

// Gives the normal at the boundary's current point. The dead-angle and smoothed cases return early
// and refresh dr and pl themselves where they need them; the plain cases below read dr, pl and
// indic as received, so the caller must have filled them with a tangent call before.
Coordonnee ElContact::Calcul_Normale(int dim, Plan& pl, Droite& dr, int indic)
{
  Coordonnee Nres(dim);
  ElFrontiere* B = elfront->Eleme();
  const int angle = elfront->Angle_mort();
  if (angle && Est_point(B))
  {
    Normale_point_angle_mort(tabNoeud(2), Nres);
    return Nres;
  }
  if (lissage_normale || (angle && B->Type_geom_front() == LIGNE))
  {
    B->DernierTangent(dr, pl, indic, false);
    const Vecteur& phi = B->Phi();
    if (lissage_normale && !angle)
    {
      Normale_lissee_zone(*elfront, phi, Nres);
      Cote_de_la_face(dim, pl, dr, indic, Nres);
    }
    else
      Normale_lissee(B->TabNoeud(), phi, Nres);
    const double n = Nres.Norme();
    // Nodal normals can cancel, for instance (0, 1) and (0, -1) with phi = 0.5 each. The message
    // lists each node's normal and weight so that the cause can be seen.
    if (n <= ConstMath::trespetit)
    {
      std::cout << "\n *** probleme  ElContact::Calcul_Normale: ";
      Affiche(1);
      std::cout << "\n la norme de la normale calcule est nulle (" << n << ") "
                << "\n les normales aux noeuds: ";
      for (int r = 1; r <= B->TabNoeud().Taille(); r++)
        std::cout << "\n noeud " << B->TabNoeud()(r)->Num_noeud() << " N= " << Normale_au_noeud(B->TabNoeud()(r))
                  << " phi= " << phi(r);
      std::cout << std::endl;
    }
    Nres.Normer();
    return Nres;
  }
  const bool axi = ParaGlob::AxiSymetrie();
  // indic tells which tangent object holds the result: 2 for the plane, 1 for the line, 0 for a
  // point. In axisymmetry the dimension is 3 but a line is treated as in the plane, its normal
  // staying in the first two components.
  if (dim == 3 && indic == 2)
    Nres = pl.Vecplan();
  else if ((dim == 2 && indic == 1) || (axi && dim == 3 && indic == 1))
  {
    const Coordonnee& T = dr.VecDroite();
    Nres(1) = T(2);
    Nres(2) = -T(1);
  }
  else if (dim == 3 && indic == 1)
    Normale_ligne_espace(dr.VecDroite(), Nres);
  else if (dim == 1 && indic == 0)
    Normale_point_1D(Nres);
  else
    Erreur_dimension(*this, dim, indic, "ElContact::Normal(..");
  return Nres;
}

// Gives the normal, the contact point M and the interpolation values together. The returned table
// comes from DernierTangent in the plain cases only: for a dead angle on a point or line, and for
// smoothed normals, it is null even when avec_var is true, so callers must test it.
Tableau<Coordonnee>* ElContact::RecupInfo(Coordonnee& Nres, Coordonnee& M, Vecteur& phi, bool avec_var)
{
  const int dim = ParaGlob::Dimension();
  if (Nres.Dimension() != dim)
    Nres.Change_dim(dim);
  ElFrontiere* B = elfront->Eleme();
  const int angle = elfront->Angle_mort();
  // These work members are shared with Trajectoire, so their content lasts only until the next
  // call of either method.
  Droite& dr = w.dr;
  Plan& pl = w.pl;
  int indic = 0;
  Tableau<Coordonnee>* resu = nullptr;
  if (angle && Est_point(B))
  {
    B->DernierTangent(dr, pl, indic, false);
    Normale_point_angle_mort(tabNoeud(2), Nres);
    M = B->Ref();
  }
  else if (lissage_normale || (angle && B->Type_geom_front() == LIGNE))
  {
    B->DernierTangent(dr, pl, indic, false);
    if (lissage_normale && !angle)
    {
      Normale_lissee_zone(*elfront, B->Phi(), Nres);
      Cote_de_la_face(dim, pl, dr, indic, Nres);
    }
    else
      Normale_lissee(B->TabNoeud(), B->Phi(), Nres);
    Nres.Normer();
    if (indic == 1)
      M = dr.PointDroite();
    else if (indic == 2)
      M = pl.PointPlan();
    else if (indic == 0)
      M = *tabNoeud(2)->Coord2();
    else
    {
      std::cout << "\n *** erreur indic =" << indic << " c-a-d diff de 2 ou 1 ou 0 "
                << " on ne peut pas continuer !";
      Affiche(1);
    }
  }
  else
  {
    resu = B->DernierTangent(dr, pl, indic, avec_var);
    const bool axi = ParaGlob::AxiSymetrie();
    // Nres belongs to the caller and may hold an old third component; the axisymmetric line case
    // below writes only the first two.
    if (axi && dim == 3)
      Nres(3) = 0.;
    if (dim == 3 && indic == 2)
    {
      Nres = pl.Vecplan();
      M = pl.PointPlan();
    }
    else if ((dim == 2 && indic == 1) || (axi && dim == 3 && indic == 1))
    {
      const Coordonnee& T = dr.VecDroite();
      Nres(1) = T(2);
      Nres(2) = -T(1);
      M = dr.PointDroite();
    }
    else if (dim == 3 && indic == 1)
    {
      Normale_ligne_espace(dr.VecDroite(), Nres);
      M = dr.PointDroite();
    }
    else if (dim == 1 && indic == 0)
    {
      Normale_point_1D(Nres);
      M = *tabNoeud(2)->Coord2();
    }
    else if (dim == 1 && indic == 1)
    {
      Nres(1) = 1.0;
      M = dr.PointDroite();
    }
    else
      Erreur_dimension(*this, dim, indic, "ElContact::RecupInfo(..");
  }
  phi = B->Phi();
  return resu;
}

namespace {

void Erreur_angle_mort(ElFrontiere* B, const char* ou)
{
  std::cout << "\n *** cas element Angle_mort actuellement non implante: , " << B->TypeFrontiere() << ou;
  Sortie(1);
}

}  // namespace

// Uses the first natural base vector of the element at its boundary node, which runs along the
// segment. Another geometry, or an element that is not an ElemMeca, has no such rule here and goes
// to the error exit.
Coordonnee ElContact::Normale_point_segment()
{
  ElFrontiere* B = elfront->Eleme();
  ElemMeca* E = dynamic_cast<ElemMeca*>(elfront->PtEI());
  if (E == nullptr || E->Id_geometrie() != SEGMENT)
  {
    std::cout << "\n **** cas actuellement non implante: element point, frontiere d'une geometrie autre que segment"
              << "\n ElContact::Trajectoire(int & test)";
    Sortie(1);
  }
  return E->Gib_elemeca(TEMPS_tdt, B->TabNoeud()(1))(1).Coor_const();
}

// Chooses the direction along which the slave node is brought to the boundary, and gives its kind
// in test: 1 the node's own displacement, 2 the sum of the master nodes' displacements, 4 the
// largest of them, 0 the normal when nothing moves, 5 the normal for an established or sticking
// contact. Contact picks its side tests from this value.
Coordonnee ElContact::Trajectoire(int& test)
{
  const int dim = ParaGlob::Dimension();
  Coordonnee V = *noeud->Coord2();
  V -= noeud->Coord1();
  ElFrontiere* B = elfront->Eleme();
  const int angle = elfront->Angle_mort();
  const bool point = Est_point(B);
  int type = 0;
  Droite& dr = w.dr;
  Plan& pl = w.pl;
  int indic = 0;
  if (actif < 2 && !cas_collant)
  {
    if (V.Norme() > ConstMath::trespetit)
      type = 1;
    else
    {
      const Tableau<Noeud*>& tn = B->TabNoeud();
      Coordonnee S(dim), D(dim);
      double dmax = 0.;
      for (int r = 1; r <= tn.Taille(); r++)
      {
        Coordonnee d = *tn(r)->Coord2();
        d -= tn(r)->Coord1();
        S += d;
        const double nd = d.Norme();
        if (nd > dmax)
        {
          dmax = nd;
          D = d;
        }
      }
      // Opposite motions can cancel in the sum: displacements (0.1, 0) and (-0.1, 0) give S = 0
      // but dmax = 0.1, so type 4 takes (0.1, 0), the first of the largest since the comparison is
      // strict.
      if (S.Norme() > ConstMath::trespetit)
      {
        type = 2;
        V = S;
      }
      else if (dmax > ConstMath::trespetit)
      {
        type = 4;
        V = D;
      }
      else
      {
        type = 0;
        if (!angle && !point)
        {
          // Calcul_Normale reads dr, pl and indic in its plain cases, so the tangent must be
          // computed first. The dead-angle line below can skip this because Calcul_Normale calls
          // DernierTangent itself there.
          B->TangentRef(dr, pl, indic);
          V = Calcul_Normale(dim, pl, dr, indic);
        }
        else if (!angle)
          V = Normale_point_segment();
        else if (B->Type_geom_front() == LIGNE)
          V = Calcul_Normale(dim, pl, dr, indic);
        else if (point)
          V = Normale_au_noeud(tabNoeud(2));
        else
        {
          Erreur_angle_mort(B, "\n ElContact::Trajectoire(int & test)");
        }
      }
    }
  }
  else
  {
    type = 5;
    if (lissage_normale || angle)
    {
      B->DernierTangent(dr, pl, indic, false);
      const Vecteur& phi = B->Phi();
      // The normal starts from zero, as in Calcul_Normale.
      if (N.Dimension() != dim)
        N.Change_dim(dim);
      if (lissage_normale && !angle)
        Normale_lissee_zone(*elfront, phi, N);
      else
        Normale_lissee(B->TabNoeud(), phi, N);
      // N is divided by its norm only when that is large enough; otherwise the path falls back on
      // the normal at the reference tangent.
      const double n = N.Norme();
      if (n >= ConstMath::petit)
      {
        N *= 1. / n;
        V = N;
      }
      else
      {
        B->TangentRef(dr, pl, indic);
        V = Calcul_Normale(dim, pl, dr, indic);
      }
    }
    else if (!point)
    {
      B->TangentRef(dr, pl, indic);
      V = Calcul_Normale(dim, pl, dr, indic);
    }
    else
      V = Normale_point_segment();
  }
  type_trajectoire_tdt = type;
  test = type;
  return V;
}

// Searches for the point where the path through the slave node along V meets the boundary. An
// empty Coordonnee means that none was found. A point can also come back unconverged, with
// intersection_convergee false, so callers must test both the dimension and the flag.
Coordonnee ElContact::Intersection(const Coordonnee& V, bool init, bool depuis_tdt)
{
  ElFrontiere* B = elfront->Eleme();
  const Coordonnee& Xtdt = *noeud->Coord2();
  const int angle = elfront->Angle_mort();
  intersection_convergee = false;
  // Marks success and, for a first contact, records the interpolation values and a copy of the
  // front. The copy is made only while the pointer is null, so the first front met stays the
  // initial one.
  auto enregistre_init = [&]() {
    intersection_convergee = true;
    if (!init)
      return;
    phi_theta_0 = B->Phi();
    if (elfront_initiale == nullptr)
      elfront_initiale = new Front(*elfront);
  };
  if (angle)
  {
    if (B->Type_geom_front() == LIGNE)
    {
      // V plays no part on a dead-angle line: the node must lie in the master element at tdt, and
      // its normal projection replaces the intersection.
      if (elfront->PtEI()->Interne_tdt(Xtdt, nullptr) == 0)
        return Coordonnee();
      Coordonnee P(Xtdt.Dimension());
      if (!B->Projection_normale(Xtdt, P))
        return Coordonnee();
      enregistre_init();
      return P;
    }
    if (Est_point(B))
    {
      // A dead-angle point is itself the contact point, so nothing is searched; its single
      // interpolation value is 1.
      N = Normale_au_noeud(tabNoeud(2));
      intersection_convergee = true;
      if (init)
      {
        if (phi_theta_0.Taille() < 1)
          phi_theta_0.Change_taille(1);
        phi_theta_0(1) = 1.0;
        if (elfront_initiale == nullptr)
          elfront_initiale = new Front(*elfront);
      }
      return B->Ref();
    }
    Erreur_angle_mort(B, "\n ElContact::Intersection(...");
  }
  const ParaAlgoControle& pa = ParaAlgoControle::EnVigueur();
  Droite dr_t;
  Plan pl_t;
  int indic = 0;
  if (init)
    B->TangentRef(dr_t, pl_t, indic);
  else
    B->DernierTangent(dr_t, pl_t, indic, false);
  const int ct = Recup_et_mise_a_jour_type_contact();
  // When V is the node's displacement, the positions at t and tdt lie on the same line and the
  // origin does not matter. For the other directions it decides where the path passes, hence the
  // switch to the position at tdt for the contact states below.
  Coordonnee A = noeud->Coord1();
  if (depuis_tdt || (actif > 1 && (ct == 1 || ct == 3)) || (actif > 0 && ct == 4))
    A = Xtdt;
  Droite L(A, V);
  // A point boundary has no tangent to iterate on: its node is either on the path or not.
  if (indic == 0)
  {
    const Coordonnee& P = *B->TabNoeud()(1)->Coord2();
    if (L.Appartient_a_la_droite(P))
    {
      enregistre_init();
      return P;
    }
    return Coordonnee();
  }
  const double eps = pa.Precision_pt_sur_front(B->MaxDiagonale_tdt());
  const int nb_boucle = pa.Nb_boucle_newton_position_sur_frontiere();
  const double sur_la_frontiere = pa.PointInternePrecThetaiInterne();
  Coordonnee M(Xtdt.Dimension()), M1(Xtdt.Dimension());
  auto intersecte = [&]() { return indic == 1 ? dr_t.Intersection(L, M) : pl_t.Intersection(L, M); };
  int k = 0;
  double d = 0.;
  // Each pass intersects the path with the current tangent (M), asks the boundary for its point
  // and new tangent there (M1), and measures their distance d. The body runs before the test, so
  // nb_boucle = 3 allows up to four passes.
  do
  {
    int res = intersecte();
    // No intersection usually means a path parallel to the tangent. Other tangents of the boundary
    // are tried first, up to two for a line and three for a plane.
    if (res <= 0)
      for (int a = 0; a < (indic == 1 ? 2 : 3) && res <= 0; a++)
      {
        B->AutreTangent(dr_t, pl_t, indic);
        res = intersecte();
      }
    if (res <= 0)
    {
      // Then the path itself is tilted by a tenth of a normal, at most twice, the tilts adding up,
      // with two tangents tried each time. L keeps the tilt for the following passes.
      Coordonnee U = L.VecDroite();
      for (int essai = 0; essai < 2 && res <= 0; essai++)
      {
        U += 0.1 * L.UneNormale();
        L.Change_vect(U);
        for (int a = 0; a < 2 && res <= 0; a++)
        {
          B->AutreTangent(dr_t, pl_t, indic);
          res = intersecte();
        }
      }
    }
    if (res <= 0)
    {
      const int niveau = Permet_affichage();
      if (niveau > 6)
        std::cout << "\n remarque , pas d'intersection "
                  << "  entre la trajectoire du noeud esclave " << noeud->Num_noeud() << " mail= " << noeud->Num_Mail()
                  << " avec frontiere:" << elfront->Num_frontiere() << " de l'element "
                  << elfront->PtEI()->Num_elt_const() << " du maillage " << elfront->PtEI()->Num_maillage() << " \n ";
      if (niveau > 8)
      {
        noeud->Affiche(0);
        B->Affiche(TEMPS_tdt);
        std::cout << "ElContact::Intersection(bool init, bool forcee)" << std::endl;
      }
      // Clearing the initial values keeps a failed first search from leaving those of an earlier
      // one.
      if (init)
        phi_theta_0.Change_taille(0);
      return Coordonnee();
    }
    B->Tangent(M, M1, dr_t, pl_t, indic);
    // M now holds the gap vector, no longer a point, which is why M1 is the one tested and
    // returned.
    M -= M1;
    d = M.Norme();
    // a point of the boundary may lie outside the box of its nodes (a curved quadratic
    // face bulges past its mid-side nodes): the search stops when it leaves both
  } while ((cas_collant || elfront->In_boite_emcombrement_front(M1) || B->InSurf(sur_la_frontiere)) &&
           ++k <= nb_boucle && d >= eps);
  if (d >= eps)
  {
    // left the boundary or out of iterations: M1 is the boundary's point of the last step,
    // off the path
    if (Permet_affichage() > 6)
      std::cout << "\n remarque , intersection non convergee (ecart " << d << " , precision " << eps << ")"
                << " entre la trajectoire du noeud esclave " << noeud->Num_noeud() << " mail= " << noeud->Num_Mail()
                << " et la frontiere " << elfront->Num_frontiere() << " de l'element "
                << elfront->PtEI()->Num_elt_const() << " \n ";
    return M1;
  }
  enregistre_init();
  return M1;
}

// Decides whether the slave node touches this front: path, intersection, limits on distance and
// surface, then side tests that depend on the kind of path. With init, Intersection may record
// initial values even if a later test refuses the contact.
bool ElContact::Contact(bool init)
{
  const ParaAlgoControle& pa = ParaAlgoControle::EnVigueur();
  const int dim = ParaGlob::Dimension();
  const int nb_moy = pa.Nb_moy_glissant();
  if (positions_esclave.Taille() != nb_moy)
    positions_esclave.Change_taille(nb_moy, Coordonnee(dim));
  ElFrontiere* B = elfront->Eleme();
  const Coordonnee& Xtdt = *noeud->Coord2();
  const Coordonnee Xt = noeud->Coord1();
  if (dim == 1 && B->ElementGeometrique().Dimension() == 1 && B->TabNoeud().Taille() > 1)
    return false;
  const double dmax = pa.DistanceMaxiAuPtProjete();
  const double eps = pa.Precision_pt_sur_front(B->MaxDiagonale_tdt());
  const double delta = pa.PointInternePrecThetaiInterne();
  const int niveau = Permet_affichage();
  Element* E = elfront->PtEI();
  // The contact point is stored here and nowhere else in this method, so a refusal leaves the
  // previous Mtdt unchanged.
  auto accepte = [&](const Coordonnee& M) {
    Mtdt = M;
    point_de_t = false;
    return true;
  };
  if (elfront->Angle_mort())
  {
    Droite dr;
    Plan pl;
    N = Calcul_Normale(dim, pl, dr, 0);
    const int k = E->Interne_tdt(Xtdt, nullptr);
    if (niveau > 5)
    {
      std::cout << "\n --  ElContact::Contact: " << " Interne_tdt ? cas= " << k << ", ";
      Affiche(1);
    }
    if (k == 0)
      return false;
    int test = 0;
    const Coordonnee V = Trajectoire(test);
    const Coordonnee M = Intersection(V, init);
    if (M.Dimension() == 0 || !intersection_convergee)
      return false;
    Coordonnee dM = M;
    dM -= Xtdt;
    const double d = dM.Norme();
    if (niveau > 6)
    {
      std::cout << " intersection= " << M << " d_MM1= " << d << ", dmax= " << dmax << std::flush;
      Affiche(1);
    }
    return d <= dmax && Tenu_par_angle_mort(*elfront, k, M) ? accepte(M) : false;
  }
  int test = 0;
  const Coordonnee V = Trajectoire(test);
  const Coordonnee M = Intersection(V, init);
  if (M.Dimension() == 0 || !intersection_convergee)
    return false;
  if (!cas_collant && !elfront->In_boite_emcombrement_front(M))
    return false;
  Coordonnee dM = M;
  dM -= Xtdt;
  if (dM.Norme() > dmax)
    return false;
  const int ct = Recup_et_mise_a_jour_type_contact();
  // With this regularisation, contact starts before penetration. g is the signed distance along
  // the normal, negative when penetrating: for b = 0.01, g = 0.005 is accepted and g = 0.02
  // refused. Local variables receive the result so that N is not changed, and the side tests below
  // are not reached.
  if ((ct == 2 || ct == 41 || ct == 42) && std::abs(pa.TypeCalculPenalisationPenetration()) == 7)
  {
    Coordonnee Np, Mp;
    Vecteur phip;
    RecupInfo(Np, Mp, phip, false);
    Coordonnee dX = Xtdt;
    dX -= Mp;
    const double g = Np * dX;
    const double b =
        Valeur_pilotee(fct_nD_contact.fct_nD_penetration_borne_regularisation, pa.Penetration_borne_regularisation());
    if (g > b)
      return false;
    return B->InSurf(delta) ? accepte(M) : false;
  }
  else
  {
    // A sticking node may stand on either side, so only its distance to the face is limited.
    if (cas_collant && B->InSurf(delta))
    {
      double m = 0.;
      elfront->BonCote_tdt(Xtdt, m);
      return std::abs(m) <= dmax ? accepte(M) : false;
    }
    // a penetrating node at a vertex or an edge of the master side meets each face just
    // outside it: within the precision of the search, the face takes it
    double m_tdt = 0.;
    // Just outside the face, only a penetrating node is kept, within a wider tolerance. Dividing
    // by the diagonal makes the length precision relative: eps = 0.001 and a diagonal of 2 give
    // 0.001.
    if (!B->InSurf(delta) &&
        (elfront->BonCote_tdt(Xtdt, m_tdt) || !B->InSurf(std::max(delta, 2. * eps / B->MaxDiagonale_tdt()))))
      return false;
  }
  // Side tests.
  auto test_element = [&](int num) {
    // The box test comes first and spares the search inside the element for distant nodes. num
    // only labels the trace.
    if (!E->In_boite_emcombrement_elem(Xtdt, 0.))
      return false;
    const int k = E->Interne_tdt(Xtdt, nullptr);
    if (niveau > 5)
    {
      std::cout << "\n --  ElContact::Contact: " << " Interne_tdt (particulier " << num << " surface) ? cas= " << k
                << ", ";
      Affiche(1);
    }
    return k >= 1;
  };
  const bool ligne = B->Type_geom_front() == LIGNE;
  // Set by the side calls through their second argument and read by fin, whose argument is
  // evaluated before its body. With eps = 0.001, m = -0.0005 on the outer side passes and m =
  // -0.01 does not.
  double m = 0.;
  // inside, or outside by at most the precision (m is negative outside)
  auto fin = [&](bool bon_cote) { return (!bon_cote || -m <= eps); };
  // A line in space has no inner side of its own, so the master element decides.
  if (dim == 3 && ligne && !ParaGlob::AxiSymetrie())
    return test_element(5) ? accepte(M) : false;
  if (dim == 3 && ligne)
  {
    if (test == 1)
    {
      if (!elfront->BonCote_t(Xt, m))
        return test_element(4) ? accepte(M) : false;
      if (!elfront->BonCote_tdt(Xt, m))
        return accepte(M);
      m = 0.;
      return fin(elfront->BonCote_tdt(Xtdt, m)) ? accepte(M) : false;
    }
    if (test == 0)
      return fin(elfront->BonCote_tdt(Xtdt, m)) ? accepte(M) : false;
    m = 0.;
    if (elfront->BonCote_t(Xt, m) && m > eps)
      return false;
    m = 0.;
    return fin(elfront->BonCote_tdt(Xtdt, m)) ? accepte(M) : false;
  }
  if (test == 1)
  {
    // The node was already past the face at t, so crossing cannot be shown; it must lie inside the
    // element.
    if (!elfront->BonCote_t(Xt, m))
      return test_element(2) ? accepte(M) : false;
    m = 0.;
    if (!elfront->BonCote_tdt(Xt, m))
    {
      // The old position is past the face's new one, so the face has swept over it. M must then
      // lie between the two positions of the node, tested as a sphere whose diameter is the path
      // (V is the displacement here). On a path from 0 to 1, M = 0.8 is 0.3 from the middle and
      // passes; M = 1.2 is 0.7 away and falls back on the element test.
      Coordonnee milieu = Xt;
      milieu += Xtdt;
      milieu *= 0.5;
      milieu -= M;
      if (milieu.Norme() <= 0.5 * V.Norme())
        return accepte(M);
      return test_element(1) ? accepte(M) : false;
    }
    m = 0.;
    return fin(elfront->BonCote_tdt(Xtdt, m)) ? accepte(M) : false;
  }
  if (test == 0)
  {
    // at rest: on the face, to the rounding of the positions (a body turned rigidly stands
    // a hair off or past it), or past it
    m = 0.;
    const double arrondi = ConstMath::pasmalpetit * std::max(Xtdt.Norme(), B->MaxDiagonale_tdt());
    return elfront->BonCote_tdt(Xtdt, m) && -m > arrondi ? false : accepte(M);
  }
  m = 0.;
  // For paths 2 and 4 the master moves and the node does not: a node already past the face at t is
  // not taken as a new contact.
  if (!elfront->BonCote_t(Xt, m))
    return false;
  m = 0.;
  return fin(elfront->BonCote_tdt(Xtdt, m)) ? accepte(M) : false;
}

// Creates the contact from the normal projection alone, without path or side tests. When the
// projection fails, the initial values and Mtdt are left as they were.
bool ElContact::Contact_par_projection(double tolerance)
{
  // the element starts as one that Contact creates: its ring of positions sized, its
  // path the normal's
  const int nb_moy = ParaAlgoControle::EnVigueur().Nb_moy_glissant();
  if (positions_esclave.Taille() != nb_moy)
    positions_esclave.Change_taille(nb_moy, Coordonnee(ParaGlob::Dimension()));
  type_trajectoire_tdt = 0;
  ElFrontiere* B = elfront->Eleme();
  Coordonnee M(noeud->Coord2()->Dimension());
  if (!B->Projection_normale(*noeud->Coord2(), M, tolerance))
    return false;
  phi_theta_0 = B->Phi();
  if (elfront_initiale == nullptr)
    elfront_initiale = new Front(*elfront);
  Mtdt = M;
  point_de_t = false;
  return true;
}

// Returns the stored normal unchanged, without the reversal in the plane that
// Normale_point_angle_mort applies.
Coordonnee ElContact::Normale_courante_noeud() const { return Normale_au_noeud(tabNoeud(2)); }
