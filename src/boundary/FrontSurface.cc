/*
 * Finds the projection of a point on a triangular or quadrangular face, with the tangent plane
 * there, and gives side tests and edge elements. TangentRef starts at local coordinates (0,0),
 * Tangent moves theta from the last plane pl, and DernierTangent rebuilds the plane at theta and
 * can add the variations of its unit normal. Evaluation fills the shared work data at theta_base,
 * and Point_et_plan reads them to set pl, so it has to follow an Evaluation of the same face.
 * Garde_projection and Reprend_projection save and restore pl, theta and theta_base together,
 * since one without the others would spoil the next step.
 */
#include "boundary/FrontSurface.h"

#include <cmath>
#include <iostream>
#include <type_traits>

#include "boundary/FrontEcrasee.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Util.h"
#include "geometry/Vecteur.h"
#include "kinematics/Met_abstraite.h"
#include "nodes/Noeud.h"
#include "reference_elements/GeomQuadrangle.h"
#include "reference_elements/GeomTriangle.h"

namespace {

// The reference element of a kind.
template <class G>
struct Reference
{
  using type = std::conditional_t<G::triangle, GeomTriangle, GeomQuadrangle>;
  static type* Nouveau()
  {
    // The choice is made at compile time because the branch not taken would return a pointer of
    // the wrong type and would not compile.
    if constexpr (G::triangle)
      return new GeomTriangle(G::nbi, G::N);
    else
      return new GeomQuadrangle(G::nbi, G::N, 0);
  }
};

}  // namespace

template <class G>
struct FrontSurface<G>::Travail
{
  typename Reference<G>::type* elem = Reference<G>::Nouveau();  // never destroyed
  Vecteur phi{G::N};
  BaseB giB;
  BaseH giH;
  Coordonnee P{3};   // point of the tangent plane
  Coordonnee V{3};   // g1 x g2
};

namespace
{
// The three components of a covariant vector of the 3D space; another dimension stops the
// run as the cross product of Util does.
inline void Composantes3(const CoordonneeB& c, double* r)
{
  if (c.Dimension() != 3)
    Util::ProdVec_coorBN(c, c);
  for (int i = 0; i < 3; i++)
    r[i] = c(i + 1);
}

// a x b of two 3D vectors, into r.
inline void ProduitVectoriel3(const double* a, const double* b, double* r)
{
  // r must not be a or b: r[0] is written before a[0] and b[0] are read for the other components.
  // (1,0,0) x (0,1,0) gives (0,0,1).
  r[0] = a[1] * b[2] - a[2] * b[1];
  r[1] = a[2] * b[0] - a[0] * b[2];
  r[2] = a[0] * b[1] - a[1] * b[0];
}
}  // namespace

template <class G>
typename FrontSurface<G>::Travail& FrontSurface<G>::W()
{
  static Travail* t = new Travail;  // kept for the run, never destroyed
  return *t;
}

template <class G>
FrontSurface<G>::FrontSurface() : ElFrontiere()
{
  KV_ARRET("\n erreur, ce constructeur ne doit pas etre utilise "
           << "\n" << G::Nom() << "::" << G::Nom() << " ()" << std::endl);
}

template <class G>
FrontSurface<G>::FrontSurface(const Tableau<Noeud*>& tab, const DdlElement& ddl)
  : ElFrontiere(tab, ddl, G::N), ref(tab(1)->Dimension()), pl(tab(1)->Dimension()), theta(2), theta_base(2)
{
  if (met == nullptr)
    DefMetrique();
  const int n = tab(1)->Coord0().Dimension() * G::N;
  // One variation per node coordinate: a face of 4 nodes in 3D gives 12.
  d_N.Change_taille(n);
  d_NN.Change_taille(n);
}

// d_NN is only a work table of DernierTangent, which sizes it again when its length differs, so a
// copy can start with it empty.
template <class G>
FrontSurface<G>::FrontSurface(const FrontSurface& a)
  : ElFrontiere(a), ref(a.ref), pl(a.pl), d_N(a.d_N), d_NN(), theta(a.theta), theta_base(a.theta_base),
    pl_garde(a.pl_garde), theta_garde(a.theta_garde), theta_base_garde(a.theta_base_garde)
{
}

template <class G>
ElFrontiere& FrontSurface<G>::operator=(const ElFrontiere& a)
{
  KV_VERIF(a.TypeFrontiere() == TypeFrontiere(),
           "\n erreur d'affectation, le deux membres non pas le meme type "
               << "\n " << G::Nom() << "& ElFrontiere::operator = (ElFrontiere& a) " << std::endl);
  if (this == &a)
    return *this;
  // The cast makes no check of its own; it relies on the comparison of kinds above.
  const FrontSurface& b = static_cast<const FrontSurface&>(a);
  ElFrontiere::operator=(a);
  ref = Ref();
  pl = b.pl;
  theta = b.theta;
  theta_base = b.theta_base;
  d_N = b.d_N;
  pl_garde = b.pl_garde;
  theta_garde = b.theta_garde;
  theta_base_garde = b.theta_base_garde;
  return *this;
}

template <class G>
FrontSurface<G>& FrontSurface<G>::operator=(const FrontSurface& a)
{
  operator=(static_cast<const ElFrontiere&>(a));
  return *this;
}

template <class G>
ElemGeomC0& FrontSurface<G>::ElementGeometrique() const
{
  return *W().elem;
}

template <class G>
void FrontSurface<G>::DefMetrique()
{
  const int dim = tabNoeud(1)->Coord0().Dimension();
  const Enum_variable_metrique liste[] = {iM0,      iMt,       iMtdt,      igiB_0,   igiB_t,       igiB_tdt,
                                          igiH_0,   igiH_t,    igiH_tdt,   igijBB_0, igijBB_t,     igijBB_tdt,
                                          igijHH_0, igijHH_t,  igijHH_tdt, igradVBB_tdt, id_giB_tdt};
  Tableau<Enum_variable_metrique> tab(17);
  for (int k = 0; k < 17; k++)
    tab(k + 1) = liste[k];
  met = new Met_abstraite(dim, 2, ddlElem, tab, G::N, 0);
}

template <class G>
Coordonnee FrontSurface<G>::Ref()
{
  Travail& w = W();
  w.phi = w.elem->Phi_point(Coordonnee(0., 0.));
  const Noeud& n1 = *tabNoeud(1);
  if (n1.ExisteCoord2())
    ref = met->PointM_tdt(tabNoeud, w.phi);
  else if (n1.ExisteCoord1())
    ref = met->PointM_t(tabNoeud, w.phi);
  else
    ref = met->PointM_0(tabNoeud, w.phi);
  return ref;
}

// Although const, the method rewrites work data common to the faces of the kind, so values read
// from W() before the call no longer hold after it.
template <class G>
void FrontSurface<G>::Evaluation() const
{
  Travail& w = W();
  w.phi = w.elem->Phi_point(theta_base);
  const Mat_pleine& dphi = w.elem->Dphi_point(theta_base);
  met->BaseND_tdt(tabNoeud, dphi, w.phi, w.giB, w.giH);
}

template <class G>
void FrontSurface<G>::Place_base()
{
  if (W().elem->Interieur(theta))
    theta_base = theta;
  else
    theta_base = W().elem->Maxi_Coor_dans_directionGM(theta);
  Evaluation();
}

template <class G>
void FrontSurface<G>::Point_et_plan(Plan& p, int& indic)
{
  Travail& w = W();
  const int dim = ref.Dimension();
  Coordonnee& P = w.P;
  if (P.Dimension() != dim)
    P.Change_dim(dim);
  P = met->PointM_tdt(tabNoeud, w.phi);
  for (int i = 1; i <= 2; i++)
  {
    // With theta = (1.5, 0) and theta_base = (1, 0), P is the surface point at (1, 0) plus 0.5 g1.
    // Inside the element both differences are 0 and P stays on the surface.
    const double d = theta(i) - theta_base(i);
    const CoordonneeB& g = w.giB(i);
    for (int k = 1; k <= dim; k++)
      P(k) += d * g(k);
  }
  pl.Change_ptref(P);
  Coordonnee& V = w.V;
  double g1[3], g2[3], v[3];
  Composantes3(w.giB(1), g1);
  Composantes3(w.giB(2), g2);
  // The order g1, g2 fixes the side the normal points to, and so the sign of the side tests: g1 =
  // (2,0,0) and g2 = (0,3,0) give V = (0,0,6).
  ProduitVectoriel3(g1, g2, v);
  for (int i = 0; i < 3; i++)
    V(i + 1) = v[i];
  Direction_ou_frontiere_ecrasee(V);
  pl.Change_normal(V);
  p = pl;
  indic = 2;
}

template <class G>
void FrontSurface<G>::TangentRef(Droite&, Plan& p, int& indic)
{
  indic = 2;
  theta.Zero();
  theta_base = theta;
  Evaluation();
  Travail& w = W();
  const Coordonnee N = Util::ProdVec_coorBN(w.giB(1), w.giB(2));
  pl.Change_ptref(Ref());
  Direction_ou_frontiere_ecrasee(N);
  pl.Change_normal(N);
  p = pl;
}

template <class G>
void FrontSurface<G>::Tangent(const Coordonnee& M, Coordonnee& P, Droite&, Plan& p, int& indic)
{
  Travail& w = W();
  Evaluation();
  const Coordonnee AM = M - pl.PointPlan();
  // The dual vectors lie in the tangent plane, so the part of AM along the normal has no effect.
  // On a flat square of side 4, g1 = (2,0,0) and g^1 = (0.5,0,0): AM = (3,0,7) adds 1.5 to
  // theta(1). theta must still be the one pl was built for.
  for (int i = 1; i <= 2; i++)
    theta(i) += AM * w.giH.Coordo(i);
  if (w.elem->Interieur(theta))
  {
    theta_base = theta;
    Evaluation();
  }
  else
  {
    // theta keeps its single step; the point is found on the tangent plane at the border
    theta_base = w.elem->Maxi_Coor_dans_directionGM(theta);
    Evaluation();
  }
  Point_et_plan(p, indic);
  P = pl.PointPlan();
}

template <class G>
void FrontSurface<G>::AutreTangent(Droite&, Plan& p, int& indic)
{
  theta(1) = Alea();
  theta(2) = Alea();
  // In a triangle a random pair such as (-0.5, 0.3) falls outside, so the bases are placed through
  // Place_base and not directly at theta.
  Place_base();
  Point_et_plan(p, indic);
}

template <class G>
bool FrontSurface<G>::InSurf(const double& prec) const
{
  // a triangle is closed by its third side, x + y = 1, as well
  if (G::triangle)
    return theta(1) >= -prec && theta(2) >= -prec && theta(1) + theta(2) <= 1. + prec;
  return std::abs(theta(1)) <= 1. + prec && std::abs(theta(2)) <= 1. + prec;
}

template <class G>
Tableau<Coordonnee>* FrontSurface<G>::DernierTangent(Droite&, Plan& p, int& indic, bool avec_var)
{
  Place_base();
  Point_et_plan(p, indic);
  if (!avec_var)
    return nullptr;
  Travail& w = W();
  // The derivatives are not kept in the work data, so they are computed again at the theta_base
  // set by Place_base, which phi still matches.
  const Mat_pleine& dphi = w.elem->Dphi_point(theta_base);
  const Tableau<BaseB>& dB = met->d_BaseNat_tdt(tabNoeud, dphi, w.phi);
  // variations of V = g1 x g2, then of V / |V|, in the tables sized once
  const int nb = dB.Taille();
  if (d_NN.Taille() != nb)
    d_NN.Change_taille(nb);
  if (d_N.Taille() != nb)
    d_N.Change_taille(nb);
  double g1[3], g2[3], d1[3], d2[3], V[3], a[3], b[3];
  Composantes3(w.giB(1), g1);
  Composantes3(w.giB(2), g2);
  ProduitVectoriel3(g1, g2, V);
  const double n = std::sqrt(V[0] * V[0] + V[1] * V[1] + V[2] * V[2]);
  const double n3 = n * n * n;
  for (int k = 1; k <= nb; k++)
  {
    Composantes3(dB(k)(1), d1);
    Composantes3(dB(k)(2), d2);
    // Product rule: dV = dg1 x g2 + g1 x dg2, with a and b the two terms.
    ProduitVectoriel3(d1, g2, a);
    ProduitVectoriel3(g1, d2, b);
    Coordonnee& dNN = d_NN(k);
    Coordonnee& dN = d_N(k);
    if (dNN.Dimension() != 3)
      dNN.Change_dim(3);
    if (dN.Dimension() != 3)
      dN.Change_dim(3);
    double VdV = 0.;
    for (int i = 0; i < 3; i++)
    {
      dNN(i + 1) = a[i] + b[i];
      VdV += V[i] * dNN(i + 1);
    }
    // The variation of V / n is dV / n - V (V . dV) / n3, so V . dV must be complete before this
    // second loop. With V = (0,0,2) and dV = (1,0,3), n = 2, VdV = 6, n3 = 8 and dN = (0.5, 0, 0):
    // a change along V alone does not turn the normal.
    for (int i = 0; i < 3; i++)
      dN(i + 1) = dNN(i + 1) / n - V[i] * (VdV / n3);
  }
  return &d_N;
}

template <class G>
void FrontSurface<G>::Affiche(Enum_dure temps) const
{
  std::cout << "\n element frontiere de type " << G::Nom() << " , de noeuds sommets : " << G::FinEntete();
  for (int i = 1; i <= G::N; i++)
  {
    const Noeud& n = *tabNoeud(i);
    std::cout << " noe: " << n.Num_noeud() << " ";
    if (temps == TEMPS_0)
      std::cout << n.Coord0();
    else if (temps == TEMPS_t)
      std::cout << n.Coord1();
    else
      std::cout << *n.Coord2();
    std::cout << ", ";
  }
}

template <class G>
bool FrontSurface<G>::BonCote_t(const Coordonnee& M, double& dist) const
{
  if (ref.Dimension() != 3)
    return true;
  Evaluation();
  Travail& w = W();
  Coordonnee P = met->PointM_t(tabNoeud, w.phi);
  for (int i = 1; i <= 2; i++)
    P += (theta(i) - theta_base(i)) * w.giB.Coordo(i);
  const Coordonnee V = Util::ProdVec_coorBN(w.giB(1), w.giB(2));
  // With V = (0,0,6), P at the origin and M = (0,0,1), dist is -6 and the answer is true.
  dist = (P - M) * V;
  return dist < 0.;
}

template <class G>
bool FrontSurface<G>::BonCote_tdt(const Coordonnee& M, double& dist) const
{
  if (ref.Dimension() != 3)
    return true;
  // The plane is the one left by the last projection, so a later move of the nodes is not seen
  // until pl is rebuilt.
  dist = (pl.PointPlan() - M) * pl.Vecplan();
  return dist < 0.;
}

template <class G>
const Vecteur& FrontSurface<G>::Phi()
{
  // Evaluated at theta, not theta_base, and without touching the phi of the work data.
  return W().elem->Phi_point(theta);
}

template <class G>
Tableau<ElFrontiere*>& FrontSurface<G>::Frontiere()
{
  if (tabfront.Taille() != 0)
    return tabfront;
  const Tableau<Tableau<int> >& aretes = W().elem->NonS();
  tabfront.Change_taille(aretes.Taille());
  for (int a = 1; a <= aretes.Taille(); a++)
  {
    // nums holds node numbers local to the face: for an edge listed as 2, 3, its node 1 is node 2
    // of the face. This order also sets the direction of the edge's own tangent.
    const Tableau<int>& nums = aretes(a);
    const int n = nums.Taille();
    Tableau<Noeud*> tab(n);
    Tableau<int> nb(n);
    for (int j = 1; j <= n; j++)
    {
      tab(j) = tabNoeud(nums(j));
      nb(j) = ddlElem.NbDdl(nums(j));
    }
    DdlElement ddl(n, nb);
    for (int j = 1; j <= n; j++)
      ddl.Change_un_ddlNoeudElement(j, ddlElem(nums(j)));
    // The edge constructor stops on a wrong node count, so Arete must have as many nodes as the
    // edges of the reference table. The elements are built once and later calls return the same
    // ones.
    tabfront(a) = new typename G::Arete(tab, ddl);
  }
  return tabfront;
}

template <class G>
void FrontSurface<G>::Garde_projection()
{
  pl_garde = pl;
  theta_garde = theta;
  theta_base_garde = theta_base;
}

template <class G>
void FrontSurface<G>::Reprend_projection()
{
  // theta has dimension 2 from construction, so a kept theta of dimension 0 means nothing was
  // saved, and the current projection stays.
  if (theta_garde.Dimension() == 0)
    return;
  pl = pl_garde;
  theta = theta_garde;
  theta_base = theta_base_garde;
}

template <class G>
void FrontSurface<G>::Lecture_base_info_ElFrontiere_pour_projection(std::istream& ent)
{
  std::string mot;
  // The first two words are the label and pl_tg, the third is theta; their values are not checked,
  // so the order written below must not change.
  ent >> mot >> mot >> pl >> mot >> theta;
  // where the bases were last evaluated; older records stop at theta
  ent >> std::ws;
  // peek looks at the next character without taking it, which is why blanks are skipped just
  // before.
  if (ent.peek() == 't')
    ent >> mot >> theta_base;
}

template <class G>
void FrontSurface<G>::Ecriture_base_info_ElFrontiere_pour_projection(std::ostream& sort)
{
  sort << G::Etiquette() << " pl_tg " << pl << " theta " << theta << " theta_base " << theta_base;
}

// A new kind needs its instantiation here and the matching extern declaration in the header, since
// the bodies are visible only in this file.
template class FrontSurface<GenreTriaLine>;
template class FrontSurface<GenreTriaQuad>;
template class FrontSurface<GenreTriaCub>;
template class FrontSurface<GenreQuadLine>;
template class FrontSurface<GenreQuadQuad>;
template class FrontSurface<GenreQuadQC>;
template class FrontSurface<GenreQuadCC>;
