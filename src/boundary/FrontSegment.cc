/*
 * Finds the projection of a point on an edge of 2, 3 or 4 nodes, with the tangent line there, and
 * gives side tests, length and end points. TangentRef puts theta at 0 and sets dr; repeated
 * Tangent calls then step theta from the last dr, and DernierTangent evaluates again at theta and
 * can add the variations. Evaluation fills the shared work data at theta_base and Point_et_droite
 * turns them into dr. So theta, theta_base and dr describe one projection and must change
 * together, and the work data are refreshed before they are read.
 */
#include "boundary/FrontSegment.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "boundary/FrontPointF.h"
#include "boundary/Plan.h"
#include "boundary/FrontEcrasee.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Util.h"
#include "geometry/Vecteur.h"
#include "kinematics/MetAxisymetrique2D.h"
#include "kinematics/Met_biellette.h"
#include "nodes/Noeud.h"
#include "reference_elements/GeomSeg.h"
#include "tensors/ordre2/TenseurOutils.h"

// Evaluation leaves phi, giB and giH at the same theta_base. Ref rewrites phi alone, for local
// coordinate 0, so code that reads phi together with the bases needs an Evaluation after a Ref.
template <class G>
struct FrontSegment<G>::Travail
{
  GeomSeg segment{G::nbi, G::N, PTI_GAUSS};
  Vecteur phi{G::N};
  BaseB giB;
  BaseH giH;
};

template <class G>
typename FrontSegment<G>::Travail& FrontSegment<G>::W()
{
  static Travail* t = new Travail;  // kept for the run, never destroyed
  return *t;
}

template <class G>
FrontSegment<G>::FrontSegment() : ElFrontiere()
{
  KV_ARRET("\n erreur, ce constructeur ne doit pas etre utilise "
           << "\n" << G::Nom() << "::" << G::Nom() << " ()" << std::endl);
}

// The base constructor runs first, so tabNoeud and ddlElem are ready when DefMetrique reads them
// in the body.
template <class G>
FrontSegment<G>::FrontSegment(const Tableau<Noeud*>& tab, const DdlElement& ddl)
  : ElFrontiere(tab, ddl, G::N), ref(tab(1)->Dimension()), dr(tab(1)->Dimension()), d_T(),
    Mp(G::lineaire ? tab(1)->Dimension() : 0), theta(1), theta_base(1)
{
  if (met == nullptr)
    DefMetrique();
  d_T.Change_taille(tab(1)->Coord0().Dimension() * G::N);
}

template <class G>
ElFrontiere& FrontSegment<G>::operator=(const ElFrontiere& a)
{
  KV_VERIF(a.TypeFrontiere() == TypeFrontiere(),
           "\n erreur d'affectation, le deux membres non pas le meme type " << G::LigneAffectation() << std::endl);
  if (this == &a)
    return *this;
  const FrontSegment& b = static_cast<const FrontSegment&>(a);
  // Ref() reads tabNoeud, which belongs to the base, so the base has to be assigned before it.
  ElFrontiere::operator=(a);
  ref = Ref();
  dr = b.dr;
  Mp = b.Mp;
  theta = b.theta;
  theta_base = b.theta_base;
  d_T = b.d_T;
  dr_garde = b.dr_garde;
  Mp_garde = b.Mp_garde;
  theta_garde = b.theta_garde;
  theta_base_garde = b.theta_base_garde;
  return *this;
}

// Without this overload the compiler would supply a memberwise assignment, which copies ref
// instead of recomputing it.
template <class G>
FrontSegment<G>& FrontSegment<G>::operator=(const FrontSegment& a)
{
  operator=(static_cast<const ElFrontiere&>(a));
  return *this;
}

template <class G>
ElemGeomC0& FrontSegment<G>::ElementGeometrique() const
{
  return W().segment;
}

template <class G>
void FrontSegment<G>::DefMetrique()
{
  const int dim = tabNoeud(1)->Coord0().Dimension();
  const Enum_variable_metrique liste[] = {iM0,      iMt,       iMtdt,      igiB_0,   igiB_t,    igiB_tdt,
                                          igiH_0,   igiH_t,    igiH_tdt,   igijBB_0, igijBB_t,  igijBB_tdt,
                                          igijHH_0, igijHH_t,  igijHH_tdt, igradVBB_tdt, id_giB_tdt};
  // The table counts from 1 and the C array from 0, hence k + 1. The 17 must follow the list's
  // length, or the loop cuts it or reads past its end.
  Tableau<Enum_variable_metrique> tab(17);
  for (int k = 0; k < 17; k++)
    tab(k + 1) = liste[k];
  // Evaluation recognises the axisymmetric case by the class created here, through a dynamic_cast,
  // so the two places must change together.
  if (ParaGlob::AxiSymetrie())
    met = new MetAxisymetrique2D(dim, ddlElem, tab, G::N);
  else
    met = new Met_biellette(dim, ddlElem, tab, G::N);
}

template <class G>
Coordonnee FrontSegment<G>::X_recent(int i) const
{
  const Noeud& n1 = *tabNoeud(1);
  const Noeud& n = *tabNoeud(i);
  if (n1.ExisteCoord2())
    return *n.Coord2();
  if (n1.ExisteCoord1())
    return n.Coord1();
  return n.Coord0();
}

template <class G>
Coordonnee FrontSegment<G>::Ref()
{
  Travail& w = W();
  w.phi = w.segment.Phi_point(Coordonnee(0.));
  const Noeud& n1 = *tabNoeud(1);
  if (G::ref_tdt || n1.ExisteCoord2())
    ref = met->PointM_tdt(tabNoeud, w.phi);
  else if (n1.ExisteCoord1())
    ref = met->PointM_t(tabNoeud, w.phi);
  else
    ref = met->PointM_0(tabNoeud, w.phi);
  return ref;
}

template <class G>
void FrontSegment<G>::Evaluation() const
{
  Travail& w = W();
  // Both evaluations use theta_base and not theta: beyond an end of a curved edge the bases wanted
  // are those of the end.
  w.phi = w.segment.Phi_point(theta_base);
  const Mat_pleine& dphi = w.segment.Dphi_point(theta_base);
  if (dynamic_cast<const MetAxisymetrique2D*>(met) != nullptr)
  {
    // Meridian line: the circumferential vector 2 Pi r is orthogonal to g1 and vanishes on
    // the axis, where the inverse of the whole metric fails for a point a rounding off it;
    // there g^1 is g1 / g11 whatever r (g^2, unused along the line, is left as 0).
    met->Calcul_giB_tdt(tabNoeud, dphi, G::N, w.phi);
    const BaseB& g = met->GiB_tdt();
    const Coordonnee& g1 = g.Coordo(1);
    const Coordonnee& g2 = g.Coordo(2);
    const double g11 = g1 * g1, g22 = g2 * g2, g12 = g1 * g2;
    if (TenseurOutils::DeterminantNul(g11 * g22 - g12 * g12, std::max({g11, g22, std::abs(g12)}), 2))
    {
      w.giB = g;
      const int dim = g1.Dimension();
      if (w.giH.NbVecteur() != g.NbVecteur() || w.giH.Coordo(1).Dimension() != dim)
        w.giH = BaseH(dim, g.NbVecteur());
      CoordonneeH& h1 = w.giH.CoordoH(1);
      CoordonneeH& h2 = w.giH.CoordoH(2);
      for (int i = 1; i <= dim; i++)
      {
        // With g1 = (2, 0), g11 is 4 and g^1 is (0.5, 0), so g1 . g^1 = 1 as for an ordinary dual
        // basis.
        h1(i) = g1(i) / g11;
        h2(i) = 0.;
      }
      return;
    }
  }
  met->BaseND_tdt(tabNoeud, dphi, w.phi, w.giB, w.giH);
}

template <class G>
void FrontSegment<G>::Place_base()
{
  // A two-node edge has a constant g1 along its chord, so the linear kind takes theta as it is,
  // even 1.5, and needs no end correction afterwards.
  if (G::lineaire || W().segment.Interieur(theta))
    theta_base = theta;
  else
    theta_base = W().segment.Maxi_Coor_dans_directionGM(theta);
  Evaluation();
}

template <class G>
void FrontSegment<G>::Point_et_droite(Droite& d, int& indic)
{
  Travail& w = W();
  const Coordonnee& g1 = w.giB.Coordo(1);
  Coordonnee P = met->PointM_tdt(tabNoeud, w.phi);
  // With theta = 1.4 and theta_base = 1, the point is the end node plus 0.4 g1. Inside the segment
  // the two are equal and nothing is added.
  if (!G::lineaire)
    P += (theta(1) - theta_base(1)) * g1;
  dr.Change_ptref(P);
  Direction_ou_frontiere_ecrasee(g1);
  dr.Change_vect(g1);
  d = dr;
  indic = 1;
}

template <class G>
void FrontSegment<G>::TangentRef(Droite& d, Plan&, int& indic)
{
  indic = 1;
  theta.Zero();
  theta_base = theta;
  if (G::lineaire)
  {
    const Coordonnee& X1 = *tabNoeud(1)->Coord2();
    const Coordonnee& X2 = *tabNoeud(2)->Coord2();
    dr.Change_ptref(0.5 * (X1 + X2));
    Direction_ou_frontiere_ecrasee(X2 - X1);
    dr.Change_vect(X2 - X1);
  }
  else
  {
    Evaluation();
    const Coordonnee g1 = W().giB.Coordo(1);
    dr.Change_ptref(Ref());
    Direction_ou_frontiere_ecrasee(g1);
    dr.Change_vect(g1);
  }
  d = dr;
}

template <class G>
void FrontSegment<G>::Tangent(const Coordonnee& M, Coordonnee& P, Droite& d, Plan&, int& indic)
{
  Travail& w = W();
  Evaluation();
  const Coordonnee AM = M - dr.PointDroite();
  // The step is measured from the point of dr, which must match the current theta. Linear edge
  // with nodes at x = 0 and 4, theta = 0, dr at x = 2, M at x = 5: AM = 3, g^1 = 0.5, theta
  // becomes 1.5 and P = 2 + 1.5 * 2 = 5.
  theta(1) += AM * w.giH.Coordo(1);
  if (G::lineaire || w.segment.Interieur(theta))
  {
    theta_base = theta;
    Evaluation();
  }
  else
  {
    // theta keeps its single step; the point is found on the end tangent
    theta_base = w.segment.Maxi_Coor_dans_directionGM(theta);
    Evaluation();
  }
  Point_et_droite(d, indic);
  P = dr.PointDroite();
  if (G::lineaire)
    Mp = M;
}

template <class G>
void FrontSegment<G>::AutreTangent(Droite& d, Plan&, int& indic)
{
  if (!G::lineaire)
  {
    theta(1) = Alea();
    Place_base();
    Point_et_droite(d, indic);
    return;
  }
  indic = 1;
  d = dr;
}

template <class G>
bool FrontSegment<G>::InSurf(const double& prec) const
{
  return std::abs(theta(1)) <= 1. + prec;
}

template <class G>
Tableau<Coordonnee>* FrontSegment<G>::DernierTangent(Droite& d, Plan&, int& indic, bool avec_var)
{
  Place_base();
  Point_et_droite(d, indic);
  if (!avec_var)
    return nullptr;
  Travail& w = W();
  const Mat_pleine& dphi = w.segment.Dphi_point(theta_base);
  const Tableau<BaseB>& dB = met->d_BaseNat_tdt(tabNoeud, dphi, w.phi);
  Util::VarUnVect_coorBN(w.giB(1), dB, w.giB.Coordo(1).Norme(), d_T);
  if (ParaGlob::Dimension() == 2)
    for (int k = 1; k <= d_T.Taille(); k++)
    {
      // A quarter turn, (3, 4) to (-4, 3); the first component is saved because the next line
      // overwrites it.
      const double a = d_T(k)(1);
      d_T(k)(1) = -d_T(k)(2);
      d_T(k)(2) = a;
    }
  return &d_T;
}

template <class G>
void FrontSegment<G>::Affiche(Enum_dure temps) const
{
  std::cout << "\n element frontiere de type " << G::Nom() << " , de noeuds sommets : ";
  if (temps != TEMPS_0 && temps != TEMPS_t && temps != TEMPS_tdt)
    return;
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
bool FrontSegment<G>::BonCote_t(const Coordonnee& M, double& dist) const
{
  if (!(ref.Dimension() == 2 || ParaGlob::AxiSymetrie()))
    return true;
  Coordonnee A;
  Coordonnee V;
  if (G::lineaire)
  {
    // The midpoint serves whatever theta is: N is orthogonal to the chord, so (A - M) . N is the
    // same from every point of the line.
    const Coordonnee X1 = tabNoeud(1)->Coord1();
    const Coordonnee X2 = tabNoeud(2)->Coord1();
    A = 0.5 * (X1 + X2);
    V = 0.5 * (X2 - X1);
  }
  else
  {
    Evaluation();
    Travail& w = W();
    V = w.giB.Coordo(1);
    A = met->PointM_t(tabNoeud, w.phi) + (theta(1) - theta_base(1)) * V;
  }
  Coordonnee N(ParaGlob::Dimension());
  // For V = (1, 0), N is (0, -1). With A at the origin, M = (0, 3) gives dist = 3 and false, M =
  // (0, -3) gives -3 and true.
  N(1) = V(2);
  N(2) = -V(1);
  dist = (A - M) * N;
  return dist < 0.;
}

template <class G>
bool FrontSegment<G>::BonCote_tdt(const Coordonnee& M, double& dist) const
{
  if (!(ref.Dimension() == 2 || ParaGlob::AxiSymetrie()))
    return true;
  const Coordonnee& u = dr.VecDroite();
  Coordonnee N(ParaGlob::Dimension());
  N(1) = u(2);
  N(2) = -u(1);
  dist = (dr.PointDroite() - M) * N;
  return dist < 0.;
}

template <class G>
const Vecteur& FrontSegment<G>::Phi()
{
  return W().segment.Phi_point(theta);
}

template <class G>
Tableau<ElFrontiere*>& FrontSegment<G>::Frontiere()
{
  if (tabfront.Taille() != 0)
    return tabfront;
  tabfront.Change_taille(G::N);
  for (int i = 1; i <= G::N; i++)
  {
    Tableau<Noeud*> tab(1, tabNoeud(i));
    Tableau<int> nb(1, ddlElem.NbDdl(i));
    DdlElement ddl(1, nb);
    ddl.Change_un_ddlNoeudElement(1, ddlElem(i));
    tabfront(i) = new FrontPointF(tab, ddl);
  }
  return tabfront;
}

template <class G>
double FrontSegment<G>::LongueurApprox()
{
  double l = 0.;
  // Nodes are joined in local order: (0,0), (1,1), (2,0) give about 2.83, where the chord alone
  // would give 2.
  for (int i = 1; i < G::N; i++)
    l += (X_recent(i + 1) - X_recent(i)).Norme();
  return l;
}

// One state is held, and a second call replaces it. The shared bases are not part of it, as
// Tangent rebuilds them from theta_base.
template <class G>
void FrontSegment<G>::Garde_projection()
{
  dr_garde = dr;
  Mp_garde = Mp;
  theta_garde = theta;
  theta_base_garde = theta_base;
}

template <class G>
void FrontSegment<G>::Reprend_projection()
{
  if (theta_garde.Dimension() == 0)
    return;
  dr = dr_garde;
  Mp = Mp_garde;
  theta = theta_garde;
  theta_base = theta_base_garde;
}

template <class G>
void FrontSegment<G>::Lecture_base_info_ElFrontiere_pour_projection(std::istream& ent)
{
  std::string mot;
  // The words skipped are the kind's label and dr_tg, then Mp or theta; the linear kind skips
  // theta after reading its point.
  ent >> mot >> mot >> dr >> mot;
  if (G::lineaire)
    ent >> Mp >> mot;
  ent >> theta;
  // where the bases were last evaluated; older records stop at theta
  ent >> std::ws;
  if (ent.peek() == 't')
    ent >> mot >> theta_base;
}

template <class G>
void FrontSegment<G>::Ecriture_base_info_ElFrontiere_pour_projection(std::ostream& sort)
{
  // Reading counts words, so the label must stay a single word, and theta_base must begin with the
  // t that the reader peeks for.
  sort << G::Etiquette() << " dr_tg " << dr;
  if (G::lineaire)
    sort << " Mp " << Mp;
  sort << " theta " << theta << " theta_base " << theta_base;
}

// The bodies are in this file and the header declares these instantiations extern, so a new kind
// needs a line in both.
template class FrontSegment<GenreSegLine>;
template class FrontSegment<GenreSegQuad>;
template class FrontSegment<GenreSegCub>;
