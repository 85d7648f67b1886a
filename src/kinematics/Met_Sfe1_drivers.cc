// SFE metric: the drivers (explicit, implicit, simple forms, information, mass, strain at
// a time, point at a height), the curvature dispatch and the abnormal-curvature test.

#include "kinematics/Met_Sfe1.h"

#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "frame/Sortie.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "kinematics/Met_manque.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

using met_erreurs::Manque;

// Component copies when the shapes agree (no new block), else the assignment.
void CopieBase(const BaseB& s, BaseB& c)
{
  // Copying component by component writes into the vectors c already holds, so references to them
  // stay valid. The assignment below serves the case where the number of vectors or the dimension
  // differs.
  if (s.NbVecteur() == c.NbVecteur() && s.Dimension() == c.Dimension())
  {
    for (int a = 1; a <= s.NbVecteur(); a++)
    {
      const CoordonneeB& v = s(a);
      CoordonneeB& w = c.CoordoB(a);
      for (int j = 1; j <= s.Dimension(); j++) w(j) = v(j);
    }
    return;
  }
  c = s;
}

// Same scheme for the contravariant bases; the two versions differ by the access to the vector,
// CoordoH here and CoordoB above.
void CopieBase(const BaseH& s, BaseH& c)
{
  if (s.NbVecteur() == c.NbVecteur() && s.Dimension() == c.Dimension())
  {
    for (int a = 1; a <= s.NbVecteur(); a++)
    {
      const CoordonneeH& v = s(a);
      CoordonneeH& w = c.CoordoH(a);
      for (int j = 1; j <= s.Dimension(); j++) w(j) = v(j);
    }
    return;
  }
  c = s;
}

// Copies a table of bases, one per degree of freedom for the variations. The overload of CopieBase
// follows from the type B, so the same template serves d_giB (BaseB) and d_giH (BaseH).
template <class B> void CopieTable(const Tableau<B>& s, Tableau<B>& c)
{
  // The table is resized when its length differs, so repeated calls with the same number of
  // degrees of freedom keep it as it is. Bases that come out of the resizing with another shape
  // are handled by the assignment branch of CopieBase.
  if (c.Taille() != s.Taille()) c.Change_taille(s.Taille());
  for (int q = 1; q <= s.Taille(); q++) CopieBase(s(q), c(q));
}

// Keeps the facet's Jacobian variation apart in d_ajacobien_tdt; the target is resized when its
// length differs from the source.
void CopieVecteur(const Vecteur& s, Vecteur& c)
{
  if (c.Taille() != s.Taille()) c.Change_taille(s.Taille());
  for (int i = 1; i <= s.Taille(); i++) c(i) = s(i);
}

// Refusal shared by the drivers that accept gradV_instantane. They call it after their other
// calculations, so a request for the gradient ends with the message and Sortie(1), not with a
// result lacking it.
void GradientInstantane(const char* ligne)
{
  std::cout << "\nErreur : pas de  calcul du gradient instantanne pour l'instant avec la metrique SFE" << ligne
            << std::endl;
  Sortie(1);
}

// Refusal used by the simple drivers, which reuse facet quantities left by a full driver and so
// cannot be the first calculation.
void PremierCalcul(const char* ligne)
{
  std::cout << "\nErreur : cette fonction n'est pas a etre utilisee lors d'un premier calcul !! " << ligne
            << std::endl;
  Sortie(1);
}

}  // namespace

// ---------------------------------------------------------------------------- blocks

void Met_Sfe1::Source_epaisseur(const Epai* epas, const char* nom)
{
  // With nodal thickness the value is interpolated from the nodes by Calcul_epaisseur_*, so epas
  // is ignored here and may be null.
  if (avec_ddl_epaisseur) return;
  // the metric is shared by the elements of a kind: a thickness kept from an earlier call
  // would be another element's
  if (epas == nullptr)
  {
    std::cout << "\nErreur : l'epaisseur de l'element n'est pas fournie a la metrique SFE (epaisseur"
              << " non nodale) \n Met_Sfe1::" << nom << "(...\n";
    Sortie(1);
  }
  // The value is copied into the metric, so it holds until another call with a non-nodal thickness
  // replaces it. Hence the drivers call this before any calculation at a height.
  epais = *epas;
}

// Fills the shared tab_coor_patch with the positions at one time. Every call overwrites the six
// points, whatever time they were for, so the curvature functions call it again just before they
// read the patch. tab must hold at least nbNoeudFacette + 3 nodes.
void Met_Sfe1::Construit_patch(Enum_dure temps, const Tableau<Noeud*>& tab)
{
  for (int p = 1; p <= 6; p++)
  {
    // Points 1 to 3 are the vertices, points 4 to 6 the outer nodes stored after the facet's own.
    // With nbNoeudFacette = 3, p = 4 gives node 4; with nbNoeudFacette = 6, p = 4 gives node 6 + 4
    // - 3 = 7 and the mid-side nodes 4 to 6 are skipped.
    const Noeud& nd = *tab(p <= 3 ? p : nbNoeudFacette + p - 3);
    Coordonnee3& c = tab_coor_patch(p);
    switch (temps)
    {
      case TEMPS_0: { const Coordonnee& x = nd.Coord0(); for (int j = 1; j <= 3; j++) c(j) = x(j); break; }
      case TEMPS_t: for (int j = 1; j <= 3; j++) c(j) = nd.Coord1(j); break;
      // Any value other than TEMPS_0 and TEMPS_t is taken as t+dt; Coord2 gives a pointer that is
      // dereferenced, so the nodes must have their t+dt position.
      default: { const Coordonnee& x = *nd.Coord2(); for (int j = 1; j <= 3; j++) c(j) = x(j); break; }
    }
  }
}

// Computes the facet's own quantities by running the general g routines on a copy of the facet
// base, then saving their results under the a names. On return giB, gijBB, gijHH and giH hold the
// facet's values, until Bloc_epaisseur or a driver replaces them by those at the height.
void Met_Sfe1::Bloc_facette(Enum_dure temps, const Tableau<Noeud*>& tab, const Mat_pleine& dphi,
                            const Vecteur& phi, bool avec_jacobien)
{
  switch (temps)
  {
    case TEMPS_0:
      Calcul_a_alpha_B_0(tab, dphi, nbNoeudFacette, phi);
      // With nodal thickness the base has a third vector: the thickness and the normal are
      // computed before a_3, the normal from the a_alpha of the line above.
      if (avec_ddl_epaisseur) { Calcul_epaisseur_0(tab, phi); Calcul_N_0(); Calcul_a_3_B_0(); }
      if (giB_0 == nullptr)
        Manque("\nErreur : la base a t=0 n'est pas dimensionne !\n", "void Met_Sfe1::Calcul_giB_0 \n");
      // The copy must come before the Jacobian and the metrics: otherwise they would be computed
      // on the base left in giB_0 by an earlier call, possibly that of another height or another
      // element.
      CopieBase(*aiB_0, *giB_0);
      // Taken while giB_0 is still the facet base, so this is the facet's Jacobian. It is saved in
      // ajacobien_0 because type_calcul_jacobien == 2 has jacobien_0 recomputed at the height
      // later; with the other types jacobien_0 keeps the facet's value.
      if (avec_jacobien) { Jacobien_0(); ajacobien_0 = jacobien_0; }
      Calcul_gijBB_0(); *aijBB_0 = *gijBB_0;
      // The order covariant metric, contravariant metric, contravariant base follows the
      // relations: g^ij is the inverse of g_ij, and g^i = g^ij g_j.
      Calcul_gijHH_0(); *aijHH_0 = *gijHH_0;
      // The contravariant facet base must be saved in aiH_0 before the height changes giH_0: the
      // patch curvature takes aiB_0 and aiH_0 when the facet does not have six nodes.
      Calcul_giH_0(); CopieBase(*giH_0, *aiH_0);
      break;
    case TEMPS_t:
      Calcul_a_alpha_B_t(tab, dphi, nbNoeudFacette, phi);
      if (avec_ddl_epaisseur) { Calcul_epaisseur_t(tab, phi); Calcul_N_t(); Calcul_a_3_B_t(); }
      if (giB_t == nullptr)
        Manque("\nErreur : la base a t n'est pas dimensionne !\n", "void Met_Sfe1::Calcul_giB_t \n");
      CopieBase(*aiB_t, *giB_t);
      if (avec_jacobien) { Jacobien_t(); ajacobien_t = jacobien_t; }
      Calcul_gijBB_t(); *aijBB_t = *gijBB_t;
      Calcul_gijHH_t(); *aijHH_t = *gijHH_t;
      Calcul_giH_t(); CopieBase(*giH_t, *aiH_t);
      break;
    default:
      // Taken for t+dt and for any other value of temps; Test_courbure_anormale therefore checks
      // its argument before coming here.
      Calcul_a_alpha_B_tdt(tab, dphi, nbNoeudFacette, phi);
      if (avec_ddl_epaisseur) { Calcul_epaisseur_tdt(tab, phi); Calcul_N_tdt(); Calcul_a_3_B_tdt(); }
      if (giB_tdt == nullptr)
        Manque("\nErreur : la base a t+dt n'est pas dimensionne !\n", "void Met_Sfe1::Calcul_giB_tdt \n");
      CopieBase(*aiB_tdt, *giB_tdt);
      if (avec_jacobien) { Jacobien_tdt(); ajacobien_tdt = jacobien_tdt; }
      Calcul_gijBB_tdt(); *aijBB_tdt = *gijBB_tdt;
      Calcul_gijHH_tdt(); *aijHH_tdt = *gijHH_tdt;
      Calcul_giH_tdt(); CopieBase(*giH_tdt, *aiH_tdt);
      break;
  }
}

// Variations of the facet quantities, with the curvature and its variation. It expects
// Bloc_facette at the same time just before, since D_giH works while giB, gijHH and giH still
// describe the facet. The curvature is computed here too, so the drivers that use this block make
// no separate call to courbure_t or courbure_tdt for that time.
void Met_Sfe1::Bloc_variation(Enum_dure temps, const Tableau<Noeud*>& tab, const Mat_pleine& dphi,
                              const Vecteur& phi, bool implicite, const Tableau<EnuTypeCL>& tabTypeCL,
                              const Tableau<Coordonnee3>& vplan)
{
  // The branch for t ignores implicite: no variation of the Jacobian is computed at t. Everything
  // else goes to t+dt, so TEMPS_0 must not be passed.
  if (temps == TEMPS_t)
  {
    if (avec_ddl_epaisseur) D_epaisseur_t(phi);
    D_a_alpha_B_t(dphi, nbNoeudFacette, phi);
    if (avec_ddl_epaisseur) { Cal_d_N_t(); D_a_3_B_t(); }
    // d_giB_t temporarily takes the variations of the facet base, so that D_giH_t yields those of
    // the contravariant facet base, saved in d_aiH_t on the next lines. D_giB_t called later by
    // the driver puts the values at the height there.
    CopieTable(*d_aiB_t, *d_giB_t);
    D_giH_t();
    CopieTable(*d_giH_t, *d_aiH_t);
    // Comes after the copies into d_aiH_t, because a facet without six nodes passes d_aiB_t and
    // d_aiH_t to the curvature variation.
    Dcourbure_t(tab, curb_t, dcurb_t, tabTypeCL, vplan);
    // N_alpha and its variation follow the curvature, which has just been refreshed in curb_t and
    // dcurb_t. The drivers then tell Bloc_epaisseur that N_alpha is up to date.
    Cal_N_alpha_t();
    Cal_d_N_alpha_t();
    return;
  }
  if (avec_ddl_epaisseur) D_epaisseur_tdt(phi);
  D_a_alpha_B_tdt(dphi, nbNoeudFacette, phi);
  if (avec_ddl_epaisseur) { Cal_d_N_tdt(); D_a_3_B_tdt(); }
  CopieTable(*d_aiB_tdt, *d_giB_tdt);
  D_giH_tdt();
  CopieTable(*d_giH_tdt, *d_aiH_tdt);
  // type 3 has no Jacobian of its own: it takes the facet's, as type 1
  if (implicite && type_calcul_jacobien != 2)
  {
    // Done before the base moves to the height, so the variation is that of the facet's Jacobian,
    // consistent with the jacobien_tdt left by Bloc_facette. For type 2 the implicit drivers
    // compute both at the height instead.
    Djacobien_tdt();
    CopieVecteur(d_jacobien_tdt, d_ajacobien_tdt);
  }
  Dcourbure_tdt(tab, curb_tdt, dcurb_tdt, tabTypeCL, vplan);
  Cal_N_alpha_tdt();
  Cal_d_N_alpha_tdt();
}

// Moves the g quantities from the facet to the height given by phiH; the a quantities saved by
// Bloc_facette are not touched. The curvature at that time must be known first. N_alpha_a_jour is
// true when Bloc_variation has just computed N_alpha, which saves doing it twice, and false when
// the curvature alone has been computed.
void Met_Sfe1::Bloc_epaisseur(Enum_dure temps, const Tableau<Noeud*>& tab, const Mat_pleine& dphi,
                              const Vecteur& phiH, bool N_alpha_a_jour)
{
  switch (temps)
  {
    case TEMPS_0:
      if (!N_alpha_a_jour) Cal_N_alpha_0();
      Calcul_giB_0(tab, dphi, nbNoeudFacette, phiH);
      Calcul_gijBB_0(); Calcul_gijHH_0(); Calcul_giH_0();
      // Type 2 takes the Jacobian of the base at the height, so this replaces the facet's value
      // set by Bloc_facette, which remains in ajacobien_0.
      if (type_calcul_jacobien == 2) Jacobien_0();
      break;
    case TEMPS_t:
      if (!N_alpha_a_jour) Cal_N_alpha_t();
      Calcul_giB_t(tab, dphi, nbNoeudFacette, phiH);
      Calcul_gijBB_t(); Calcul_gijHH_t(); Calcul_giH_t();
      if (type_calcul_jacobien == 2) Jacobien_t();
      break;
    default:
      if (!N_alpha_a_jour) Cal_N_alpha_tdt();
      Calcul_giB_tdt(tab, dphi, nbNoeudFacette, phiH);
      Calcul_gijBB_tdt(); Calcul_gijHH_tdt(); Calcul_giH_tdt();
      if (type_calcul_jacobien == 2) Jacobien_tdt();
      break;
  }
}

// State at one time for the information drivers: the point and base on the facet, then the
// curvature, then the base and point at the height. It differs from Bloc_facette followed by
// Bloc_epaisseur in computing the points and the normal in every case, and in leaving the
// Jacobians alone.
void Met_Sfe1::Bloc_info(Enum_dure temps, const Tableau<Noeud*>& tab, const Mat_pleine& dphi,
                         const Vecteur& phi, const Vecteur& phiH, const Tableau<EnuTypeCL>& tabTypeCL,
                         const Tableau<Coordonnee3>& vplan)
{
  switch (temps)
  {
    case TEMPS_0:
      // The qualified call gives the point of the facet itself, interpolated with phi. It goes
      // into P0 because the call with phiH at the end of the case writes the point at the height
      // into the same M0.
      Met_abstraite::Calcul_M0(tab, phi, nbNoeudFacette);
      if (P0 == nullptr) Manque("\nErreur : le point a t=0 n'est pas dimensionne !\n", "void Met_Sfe1::Calcul_M0 \n");
      *P0 = *M0;
      Calcul_a_alpha_B_0(tab, dphi, nbNoeudFacette, phi);
      // The normal is needed here even without nodal thickness, since the point at the height lies
      // off the facet along it.
      Calcul_N_0();
      if (avec_ddl_epaisseur) { Calcul_epaisseur_0(tab, phi); Calcul_a_3_B_0(); }
      if (giB_0 == nullptr)
        Manque("\nErreur : la base a t=0 n'est pas dimensionne !\n", "void Met_Sfe1::Calcul_giB_0 \n");
      CopieBase(*aiB_0, *giB_0);
      Calcul_gijBB_0(); *aijBB_0 = *gijBB_0;
      Calcul_gijHH_0(); *aijHH_0 = *gijHH_0;
      Calcul_giH_0(); CopieBase(*giH_0, *aiH_0);
      // The curvature must come between the save of aiH_0 and Cal_N_alpha_0: it reads the facet
      // bases when the facet does not have six nodes, and N_alpha depends on it.
      courbure_0(tab, tabTypeCL, vplan);
      Cal_N_alpha_0();
      // From here giB_0 and the metrics are those at the height; the facet's remain in aiB_0,
      // aijBB_0, aijHH_0 and aiH_0.
      Calcul_giB_0(tab, dphi, nbNoeudFacette, phiH);
      Calcul_gijBB_0(); Calcul_gijHH_0(); Calcul_giH_0();
      Calcul_M0(tab, phiH, nbNoeudFacette);
      break;
    case TEMPS_t:
      Met_abstraite::Calcul_Mt(tab, phi, nbNoeudFacette);
      if (Pt == nullptr) Manque("\nErreur : le point a t n'est pas dimensionne !\n", "void Met_Sfe1::Calcul_Mt \n");
      *Pt = *Mt;
      Calcul_a_alpha_B_t(tab, dphi, nbNoeudFacette, phi);
      Calcul_N_t();
      if (avec_ddl_epaisseur) { Calcul_epaisseur_t(tab, phi); Calcul_a_3_B_t(); }
      if (giB_t == nullptr)
        Manque("\nErreur : la base a t n'est pas dimensionne !\n", "void Met_Sfe1::Calcul_giB_t \n");
      CopieBase(*aiB_t, *giB_t);
      Calcul_gijBB_t(); *aijBB_t = *gijBB_t;
      Calcul_gijHH_t(); *aijHH_t = *gijHH_t;
      Calcul_giH_t(); CopieBase(*giH_t, *aiH_t);
      courbure_t(tab, tabTypeCL, vplan);
      Cal_N_alpha_t();
      Calcul_giB_t(tab, dphi, nbNoeudFacette, phiH);
      Calcul_gijBB_t(); Calcul_gijHH_t(); Calcul_giH_t();
      Calcul_Mt(tab, phiH, nbNoeudFacette);
      break;
    default:
      Met_abstraite::Calcul_Mtdt(tab, phi, nbNoeudFacette);
      if (Ptdt == nullptr)
        Manque("\nErreur : le point a t+dt n'est pas dimensionne !\n", "void Met_Sfe1::Calcul_Mtdt \n");
      *Ptdt = *Mtdt;
      Calcul_a_alpha_B_tdt(tab, dphi, nbNoeudFacette, phi);
      Calcul_N_tdt();
      if (avec_ddl_epaisseur) { Calcul_epaisseur_tdt(tab, phi); Calcul_a_3_B_tdt(); }
      if (giB_tdt == nullptr)
        Manque("\nErreur : la base a t+dt n'est pas dimensionne !\n", "void Met_Sfe1::Calcul_giB_tdt \n");
      CopieBase(*aiB_tdt, *giB_tdt);
      Calcul_gijBB_tdt(); *aijBB_tdt = *gijBB_tdt;
      Calcul_gijHH_tdt(); *aijHH_tdt = *gijHH_tdt;
      Calcul_giH_tdt(); CopieBase(*giH_tdt, *aiH_tdt);
      courbure_tdt(tab, tabTypeCL, vplan);
      Cal_N_alpha_tdt();
      Calcul_giB_tdt(tab, dphi, nbNoeudFacette, phiH);
      Calcul_gijBB_tdt(); Calcul_gijHH_tdt(); Calcul_giH_tdt();
      Calcul_Mtdt(tab, phiH, nbNoeudFacette);
      break;
  }
}

// ---------------------------------------------------------------------------- curvature dispatch

const Tenseur_ns2BB& Met_Sfe1::courbure_0(const Tableau<Noeud*>& tab, const Tableau<EnuTypeCL>& tabTypeCL,
                                          const Tableau<Coordonnee3>& vplan)
{
  // The patch must be filled first: Base_plane_sommets reads the vertices from tab_coor_patch, not
  // from the nodes.
  Construit_patch(TEMPS_0, tab);
  // A six-node facet is curved, so the base at the integration point is replaced by the plane base
  // of its three vertices, without variations. Any other facet uses aiB_0 and aiH_0, which must
  // then be current, as after Bloc_facette at the same time.
  if (nbNoeudFacette == 6) {
    Base_plane_sommets(false);
    curb_0 = (this->*pt_courbure)(tab_coor_patch, aiB_plan, aiH_plan, tabTypeCL, vplan);
  }
  else
    curb_0 = (this->*pt_courbure)(tab_coor_patch, *aiB_0, *aiH_0, tabTypeCL, vplan);
  // The reference is to the member curb_0, so the next call at t=0, for this element or another
  // one sharing the metric, changes what it shows.
  return curb_0;
}

// Applies the selected curvature scheme to a patch and bases given by the caller. Unlike
// courbure_0, _t and _tdt, it neither fills tab_coor_patch nor stores the result in a curb_*
// member, and it makes no replacement by the plane base: a caller with a six-node facet chooses
// the base itself.
Tenseur_ns2BB Met_Sfe1::Courbure_patch(const Tableau<Coordonnee3>& tab_coor, const BaseB& aiB, const BaseH& aiH,
                                       const Tableau<EnuTypeCL>& tabTypeCL, const Tableau<Coordonnee3>& vplan)
{
  return (this->*pt_courbure)(tab_coor, aiB, aiH, tabTypeCL, vplan);
}

const Tenseur_ns2BB& Met_Sfe1::courbure_t(const Tableau<Noeud*>& tab, const Tableau<EnuTypeCL>& tabTypeCL,
                                          const Tableau<Coordonnee3>& vplan)
{
  Construit_patch(TEMPS_t, tab);
  if (nbNoeudFacette == 6) {
    Base_plane_sommets(false);
    curb_t = (this->*pt_courbure)(tab_coor_patch, aiB_plan, aiH_plan, tabTypeCL, vplan);
  }
  else
    curb_t = (this->*pt_courbure)(tab_coor_patch, *aiB_t, *aiH_t, tabTypeCL, vplan);
  return curb_t;
}

const Tenseur_ns2BB& Met_Sfe1::courbure_tdt(const Tableau<Noeud*>& tab, const Tableau<EnuTypeCL>& tabTypeCL,
                                            const Tableau<Coordonnee3>& vplan)
{
  Construit_patch(TEMPS_tdt, tab);
  if (nbNoeudFacette == 6) {
    Base_plane_sommets(false);
    curb_tdt = (this->*pt_courbure)(tab_coor_patch, aiB_plan, aiH_plan, tabTypeCL, vplan);
  }
  else
    curb_tdt = (this->*pt_courbure)(tab_coor_patch, *aiB_tdt, *aiH_tdt, tabTypeCL, vplan);
  return curb_tdt;
}

// Fills the curvature and its variation for each degree of freedom in the two tensors given by
// reference; Bloc_variation passes the members curb_t and dcurb_t.
void Met_Sfe1::Dcourbure_t(const Tableau<Noeud*>& tab, Tenseur_ns2BB& curb, TabOper<Tenseur_ns2BB>& dcurb,
                           const Tableau<EnuTypeCL>& tabTypeCL, const Tableau<Coordonnee3>& vplan)
{
  Construit_patch(TEMPS_t, tab);
  if (nbNoeudFacette == 6) {
    // The variations of the plane base are requested as well. They are non-zero for degrees of
    // freedom 1 to 9 at most, those of the vertices: number 10, the first component of node 4,
    // leaves the plane base unchanged. In the other branch d_aiB_t and d_aiH_t must already be up
    // to date.
    Base_plane_sommets(true);
    (this->*pt_dcourbure)(tab_coor_patch, aiB_plan, d_aiB_plan, aiH_plan, d_aiH_plan, curb, dcurb, tabTypeCL,
                          vplan);
  }
  else
    (this->*pt_dcourbure)(tab_coor_patch, *aiB_t, *d_aiB_t, *aiH_t, *d_aiH_t, curb, dcurb, tabTypeCL, vplan);
}

// Same scheme at t+dt. The plane bases and the patch are shared by all times, so what a call at t
// left there is overwritten.
void Met_Sfe1::Dcourbure_tdt(const Tableau<Noeud*>& tab, Tenseur_ns2BB& curb, TabOper<Tenseur_ns2BB>& dcurb,
                             const Tableau<EnuTypeCL>& tabTypeCL, const Tableau<Coordonnee3>& vplan)
{
  Construit_patch(TEMPS_tdt, tab);
  if (nbNoeudFacette == 6) {
    Base_plane_sommets(true);
    (this->*pt_dcourbure)(tab_coor_patch, aiB_plan, d_aiB_plan, aiH_plan, d_aiH_plan, curb, dcurb, tabTypeCL,
                          vplan);
  }
  else
    (this->*pt_dcourbure)(tab_coor_patch, *aiB_tdt, *d_aiB_tdt, *aiH_tdt, *d_aiH_tdt, curb, dcurb, tabTypeCL,
                          vplan);
}

int Met_Sfe1::Test_courbure_anormale(Enum_dure temps, double seuil, const Tableau<Noeud*>& tab,
                                     const Mat_pleine& dphi, int, const Vecteur& phi)
{
  // Without this check an unknown value would be treated as t+dt by the default branches of
  // Bloc_facette and Construit_patch.
  if (temps != TEMPS_0 && temps != TEMPS_t && temps != TEMPS_tdt)
  {
    // a value outside the enumeration has no name: its number is printed
    std::cout << "\nErreur : valeur incorrecte du type Enum_dure : = " << static_cast<int>(temps) << " !\n"
              << "\n Met_Sfe1::Test_courbure_anormale(... \n";
    Sortie(1);
  }
  // The facet bases are recomputed from the nodes, so no earlier call is needed. In exchange, the
  // g quantities and the Jacobian of that time are replaced by the facet's, and what a driver had
  // left at a height is lost.
  Bloc_facette(temps, tab, dphi, phi, true);
  Construit_patch(temps, tab);
  switch (temps)
  {
    case TEMPS_0: return (this->*pt_test_courbure_anormale)(seuil, tab_coor_patch, *aiB_0, *aiH_0);
    case TEMPS_t: return (this->*pt_test_courbure_anormale)(seuil, tab_coor_patch, *aiB_t, *aiH_t);
    default: return (this->*pt_test_courbure_anormale)(seuil, tab_coor_patch, *aiB_tdt, *aiH_tdt);
  }
}

// Full state at one time, without variations. The drivers use it on a first calculation to set up
// t=0, and t where needed, before working at the current time.
void Met_Sfe1::Etat_au_temps(Enum_dure temps, const Tableau<Noeud*>& tab, const Mat_pleine& dphi,
                             const Vecteur& phi, const Vecteur& phiH, const Tableau<EnuTypeCL>& tabTypeCL,
                             const Tableau<Coordonnee3>& vplan)
{
  Bloc_facette(temps, tab, dphi, phi, true);
  switch (temps)
  {
    case TEMPS_0: courbure_0(tab, tabTypeCL, vplan); break;
    case TEMPS_t: courbure_t(tab, tabTypeCL, vplan); break;
    default: courbure_tdt(tab, tabTypeCL, vplan); break;
  }
  // false because the curvature functions above do not compute N_alpha, unlike Bloc_variation.
  Bloc_epaisseur(temps, tab, dphi, phiH, false);
}

// ---------------------------------------------------------------------------- full drivers

const Met_abstraite::Expli& Met_Sfe1::CalSfe1_explicit_t(
    const Tableau<Noeud*>& tab, bool gradV_instantane, const Mat_pleine& dphi, int, const Vecteur& phi,
    bool premier_calcul, const Mat_pleine&, const Vecteur& phiH, const Epai* epas,
    const Tableau<EnuTypeCL>& tabTypeCL, const Tableau<Coordonnee3>& vplan)
{
  Source_epaisseur(epas, "CalSfe1_explicit_t");
  // t=0 is computed on the first calculation and then left as it is. The current time here is t,
  // so there is no other earlier state to prepare.
  if (premier_calcul)
  {
    Etat_au_temps(TEMPS_0, tab, dphi, phi, phiH, tabTypeCL, vplan);
  }
  Bloc_facette(TEMPS_t, tab, dphi, phi, true);
  Bloc_variation(TEMPS_t, tab, dphi, phi, false, tabTypeCL, vplan);
  // Must follow Bloc_variation: it replaces the facet's giB_t, gijHH_t and giH_t on which the
  // variations of the facet were computed. true, since N_alpha has just been brought up to date
  // there.
  Bloc_epaisseur(TEMPS_t, tab, dphi, phiH, true);
  // Replaces in d_giB_t the facet variations put there by Bloc_variation, which remain in d_aiB_t;
  // d_gijBB_t is then derived at the height.
  D_giB_t(dphi, nbNoeudFacette, phiH);
  D_gijBB_t();
  if (gradV_instantane) GradientInstantane("\n  Met_abstraite::Expli_t_t&  Met_Sfe1::CalSfe1_explicit_t(...");
  LibereTenseur();
  // A reference to the metric's own ex_expli, not a result kept per element: it is to be used
  // before the metric serves another call.
  return ex_expli;
}

const Met_abstraite::Expli_t_tdt& Met_Sfe1::CalSfe1_explicit_tdt(
    const Tableau<Noeud*>& tab, bool gradV_instantane, const Mat_pleine& dphi, int, const Vecteur& phi,
    bool premier_calcul, const Mat_pleine&, const Vecteur& phiH, const Epai* epas,
    const Tableau<EnuTypeCL>& tabTypeCL, const Tableau<Coordonnee3>& vplan)
{
  Source_epaisseur(epas, "CalSfe1_explicit_tdt");
  // Here t is an earlier state as well, so a first calculation sets up both t=0 and t. On later
  // calls neither is recomputed.
  if (premier_calcul)
  {
    Etat_au_temps(TEMPS_0, tab, dphi, phi, phiH, tabTypeCL, vplan);
    Etat_au_temps(TEMPS_t, tab, dphi, phi, phiH, tabTypeCL, vplan);
  }
  Bloc_facette(TEMPS_tdt, tab, dphi, phi, true);
  Bloc_variation(TEMPS_tdt, tab, dphi, phi, false, tabTypeCL, vplan);
  Bloc_epaisseur(TEMPS_tdt, tab, dphi, phiH, true);
  D_giB_tdt(dphi, nbNoeudFacette, phiH);
  D_gijBB_tdt();
  if (gradV_instantane) GradientInstantane("\n  Met_abstraite::Expli_t_tdt&  Met_Sfe1::CalSfe1_explicit_tdt...");
  LibereTenseur();
  return ex_expli_tdt;
}

const Met_abstraite::Impli& Met_Sfe1::CalSfe1_implicit(
    const Tableau<Noeud*>& tab, bool gradV_instantane, const Mat_pleine& dphi, int, const Vecteur& phi,
    bool premier_calcul, const Mat_pleine&, const Vecteur& phiH, const Epai* epas,
    const Tableau<EnuTypeCL>& tabTypeCL, const Tableau<Coordonnee3>& vplan)
{
  Source_epaisseur(epas, "CalSfe1_implicit");
  if (premier_calcul)
  {
    Etat_au_temps(TEMPS_0, tab, dphi, phi, phiH, tabTypeCL, vplan);
    Etat_au_temps(TEMPS_t, tab, dphi, phi, phiH, tabTypeCL, vplan);
  }
  Bloc_facette(TEMPS_tdt, tab, dphi, phi, true);
  Bloc_variation(TEMPS_tdt, tab, dphi, phi, true, tabTypeCL, vplan);
  // Bloc_epaisseur is not used here because the implicit form also needs the variations of the
  // contravariant quantities. N_alpha is already current from Bloc_variation, so the base at the
  // height can be computed directly.
  Calcul_giB_tdt(tab, dphi, nbNoeudFacette, phiH);
  Calcul_gijBB_tdt();
  Calcul_gijHH_tdt();
  D_giB_tdt(dphi, nbNoeudFacette, phiH);
  D_gijBB_tdt();
  Calcul_giH_tdt();
  // Replaces in d_giH_tdt the facet's variations, already saved in d_aiH_tdt by Bloc_variation. It
  // comes after giB_tdt, gijHH_tdt, giH_tdt and their covariant variations have moved to the
  // height, so that nothing of the facet enters it.
  D_giH_tdt();
  D_gijHH_tdt();
  // For type 2 the Jacobian and its variation are taken together on the base at the height. For
  // the other types both remain the facet's, from Bloc_facette and from Bloc_variation with
  // implicite true.
  if (type_calcul_jacobien == 2) { Jacobien_tdt(); Djacobien_tdt(); }
  if (gradV_instantane) GradientInstantane("\n  Met_abstraite::Impli& Met_Sfe1::CalSfe1_implicit(...");
  LibereTenseur();
  return ex_impli;
}

// ---------------------------------------------------------------------------- simple drivers

const Met_abstraite::Expli& Met_Sfe1::CalSfe1_explicit_simple_t(
    const Tableau<Noeud*>& tab, bool gradV_instantane, const Mat_pleine& dphi, int, const Vecteur&,
    bool premier_calcul, const Mat_pleine&, const Vecteur& phiH, const Epai* epas)
{
  // The facet quantities, the curvature and their variations are reused from the last full driver,
  // which is why phi is unnamed and a first calculation is refused. A full call for one phiH can
  // thus be followed by simple calls for other phiH at the same surface point, but not after a
  // change of element, point or position.
  if (premier_calcul) PremierCalcul("\n  Met_abstraite::Expli_t_t& Met_Sfe1::CalSfe1_explicit_simple_t(...");
  Source_epaisseur(epas, "CalSfe1_explicit_simple_t");
  // false has N_alpha recomputed from the stored curvature; its variation is not recomputed here
  // and stays that of the last full driver.
  Bloc_epaisseur(TEMPS_t, tab, dphi, phiH, false);
  D_giB_t(dphi, nbNoeudFacette, phiH);
  D_gijBB_t();
  if (gradV_instantane)
    GradientInstantane("\n  Met_abstraite::Expli_t_t&  Met_Sfe1::CalSfe1_explicit_simple_t( ...");
  LibereTenseur();
  return ex_expli;
}

const Met_abstraite::Expli_t_tdt& Met_Sfe1::CalSfe1_explicit_simple_tdt(
    const Tableau<Noeud*>& tab, bool gradV_instantane, const Mat_pleine& dphi, int, const Vecteur&,
    bool premier_calcul, const Mat_pleine&, const Vecteur& phiH, const Epai* epas)
{
  if (premier_calcul)
    PremierCalcul("\n  Met_abstraite::Expli_t_tdt& Met_Sfe1::CalSfe1_explicit_simple_tdt(...");
  Source_epaisseur(epas, "CalSfe1_explicit_simple_tdt");
  // The same reuse as in the form at t, with the facet state of t+dt: CalSfe1_explicit_tdt or
  // CalSfe1_implicit must have run for this surface point.
  Bloc_epaisseur(TEMPS_tdt, tab, dphi, phiH, false);
  D_giB_tdt(dphi, nbNoeudFacette, phiH);
  D_gijBB_tdt();
  if (gradV_instantane)
    GradientInstantane("\n  Met_abstraite::Expli_t_tdt&  Met_Sfe1::CalSfe1_explicit_simple_tdt( ...");
  LibereTenseur();
  return ex_expli_tdt;
}

const Met_abstraite::Impli& Met_Sfe1::CalSfe1_implicit_simple(
    const Tableau<Noeud*>& tab, bool gradV_instantane, const Mat_pleine& dphi, int, const Vecteur&,
    bool premier_calcul, const Mat_pleine&, const Vecteur& phiH, const Epai* epas)
{
  if (premier_calcul) PremierCalcul("\n  Met_abstraite::Impli& Met_Sfe1::CalSfe1_implicit_simple(...");
  Source_epaisseur(epas, "CalSfe1_implicit_simple");
  // N_alpha is not recomputed: the value and the variation left by Bloc_variation at t+dt are used
  // as they stand.
  Calcul_giB_tdt(tab, dphi, nbNoeudFacette, phiH);
  Calcul_gijBB_tdt();
  Calcul_gijHH_tdt();
  Calcul_giH_tdt();
  D_giB_tdt(dphi, nbNoeudFacette, phiH);
  D_gijBB_tdt();
  D_giH_tdt();
  D_gijHH_tdt();
  // With type 2 each height has its own Jacobian, hence the new calculation. With the other types
  // the facet's value and variation from the full driver are valid for every height and are left
  // in place.
  if (type_calcul_jacobien == 2) { Jacobien_tdt(); Djacobien_tdt(); }
  if (gradV_instantane) GradientInstantane("\n  Met_abstraite::Impli& Met_Sfe1::CalSfe1_implicit_simple(...");
  LibereTenseur();
  return ex_impli;
}

// ---------------------------------------------------------------------------- mass

const Met_abstraite::Dynamiq& Met_Sfe1::Cal_pourMatMass(const Tableau<Noeud*>& tab, const Mat_pleine& dphi,
                                                        int, const Vecteur& phi)
{
  // Works at t=0 on the facet alone: no curvature, no height and no thickness argument, since the
  // Jacobian kept for the mass is the facet's whatever type_calcul_jacobien is.
  Calcul_a_alpha_B_0(tab, dphi, nbNoeudFacette, phi);
  Calcul_N_0();
  if (avec_ddl_epaisseur) { Calcul_epaisseur_0(tab, phi); Calcul_a_3_B_0(); }
  if (giB_0 == nullptr) Manque("\nErreur : la base a t=0 n'est pas dimensionne !\n", "void Met_Sfe1::Calcul_giB_0 \n");
  // giB_0 and gijBB_0 are left with the facet's values, so a state at a height computed earlier at
  // t=0 is overwritten.
  CopieBase(*aiB_0, *giB_0);
  Calcul_gijBB_0(); *aijBB_0 = *gijBB_0;
  Jacobien_0(); ajacobien_0 = jacobien_0;
  LibereTenseur();
  return ex_Dynamiq;
}

// ---------------------------------------------------------------------------- information

const Met_abstraite::InfoImp& Met_Sfe1::CalSfe1_InfoImp(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int,
                                                        const Vecteur& phi, const Mat_pleine&, const Vecteur& phiH,
                                                        const Epai* epas, const Tableau<EnuTypeCL>& tabTypeCL,
                                                        const Tableau<Coordonnee3>& vplan)
{
  Source_epaisseur(epas, "CalSfe1_InfoImp");
  // The two times can be treated one after the other although they share the patch and the plane
  // bases: the results go to separate members for each time, and each curvature call refills the
  // shared ones.
  Bloc_info(TEMPS_0, tab, dphi, phi, phiH, tabTypeCL, vplan);
  Bloc_info(TEMPS_tdt, tab, dphi, phi, phiH, tabTypeCL, vplan);
  LibereTenseur();
  return ex_InfoImp;
}

const Met_abstraite::InfoExp_t& Met_Sfe1::CalSfe1_InfoExp_t(const Tableau<Noeud*>& tab, const Mat_pleine& dphi,
                                                            int, const Vecteur& phi, const Mat_pleine&,
                                                            const Vecteur& phiH, const Epai* epas,
                                                            const Tableau<EnuTypeCL>& tabTypeCL,
                                                            const Tableau<Coordonnee3>& vplan)
{
  Source_epaisseur(epas, "CalSfe1_InfoExp_t");
  Bloc_info(TEMPS_0, tab, dphi, phi, phiH, tabTypeCL, vplan);
  // The current state is t here, so nothing at t+dt is touched and the nodes need no t+dt
  // position.
  Bloc_info(TEMPS_t, tab, dphi, phi, phiH, tabTypeCL, vplan);
  LibereTenseur();
  return ex_InfoExp_t;
}

const Met_abstraite::InfoExp_tdt& Met_Sfe1::CalSfe1_InfoExp_tdt(const Tableau<Noeud*>& tab,
                                                                const Mat_pleine& dphi, int, const Vecteur& phi,
                                                                const Mat_pleine&, const Vecteur& phiH,
                                                                const Epai* epas,
                                                                const Tableau<EnuTypeCL>& tabTypeCL,
                                                                const Tableau<Coordonnee3>& vplan)
{
  Source_epaisseur(epas, "CalSfe1_InfoExp_tdt");
  Bloc_info(TEMPS_0, tab, dphi, phi, phiH, tabTypeCL, vplan);
  // Same two calculations as CalSfe1_InfoImp; the structure returned is what differs.
  Bloc_info(TEMPS_tdt, tab, dphi, phi, phiH, tabTypeCL, vplan);
  LibereTenseur();
  return ex_InfoExp_tdt;
}

const Met_abstraite::Info0_t_tdt& Met_Sfe1::CalSfe1_Info0_t_tdt(const Tableau<Noeud*>& tab,
                                                                const Mat_pleine& dphi, int, const Vecteur& phi,
                                                                const Mat_pleine&, const Vecteur& phiH,
                                                                const Epai* epas,
                                                                const Tableau<EnuTypeCL>& tabTypeCL,
                                                                const Tableau<Coordonnee3>& vplan)
{
  Source_epaisseur(epas, "CalSfe1_Info0_t_tdt");
  Bloc_info(TEMPS_0, tab, dphi, phi, phiH, tabTypeCL, vplan);
  Bloc_info(TEMPS_t, tab, dphi, phi, phiH, tabTypeCL, vplan);
  Bloc_info(TEMPS_tdt, tab, dphi, phi, phiH, tabTypeCL, vplan);
  LibereTenseur();
  return ex_Info0_t_tdt;
}

// ---------------------------------------------------------------------------- strain at a time

Met_abstraite::Pour_def_Almansi Met_Sfe1::CalSfe1_pour_def_Almansi_au_temps(
    Enum_dure temps, const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int, const Vecteur& phi,
    const Mat_pleine&, const Vecteur& phiH, const Epai* epas, const Tableau<EnuTypeCL>& tabTypeCL,
    const Tableau<Coordonnee3>& vplan)
{
  Source_epaisseur(epas, "CalSfe1_pour_def_Almansi_au_temps");
  Pour_def_Almansi r;
  // false skips the Jacobian, which this result does not use; jacobien_0 and ajacobien_0 keep
  // their earlier values.
  Bloc_facette(TEMPS_0, tab, dphi, phi, false);
  courbure_0(tab, tabTypeCL, vplan);
  Cal_N_alpha_0();
  Calcul_giB_0(tab, dphi, nbNoeudFacette, phiH);
  // The covariant metric alone is brought to the height. gijHH_0 and giH_0 keep the facet's
  // values, so they must not be read afterwards as values at the height.
  Calcul_gijBB_0();
  // r receives a pointer to the metric's tensor, not a copy: although r is returned by value, a
  // later calculation at t=0 changes the components it shows.
  r.gijBB_0 = gijBB_0.get();
  // For TEMPS_0 neither branch runs, and r.gijBB is not set here; gijBB_0 is then the one metric
  // provided.
  if (temps == TEMPS_t)
  {
    Bloc_facette(TEMPS_t, tab, dphi, phi, false);
    courbure_t(tab, tabTypeCL, vplan);
    Cal_N_alpha_t();
    Calcul_giB_t(tab, dphi, nbNoeudFacette, phiH);
    Calcul_gijBB_t();
    r.gijBB = gijBB_t.get();
  }
  else if (temps == TEMPS_tdt)
  {
    Bloc_facette(TEMPS_tdt, tab, dphi, phi, false);
    courbure_tdt(tab, tabTypeCL, vplan);
    Cal_N_alpha_tdt();
    Calcul_giB_tdt(tab, dphi, nbNoeudFacette, phiH);
    Calcul_gijBB_tdt();
    r.gijBB = gijBB_tdt.get();
  }
  LibereTenseur();
  return r;
}

Met_abstraite::Pour_def_log Met_Sfe1::CalSfe1_pour_def_log_au_temps(
    Enum_dure, const Tableau<Noeud*>&, const Mat_pleine&, int, const Vecteur&, const Mat_pleine&,
    const Vecteur&, const Epai*, const Tableau<EnuTypeCL>&, const Tableau<Coordonnee3>&)
{
  // The logarithmic strain is refused whatever the arguments, which are all unnamed; nothing in
  // the metric is modified.
  std::cout << "\n erreur, calcul non fonctionnelle !! "
            << "\n Met_abstraite::Pour_def_log Met_Sfe1::CalSfe1_pour_def_log_au_temps(.." << std::endl;
  Sortie(1);
}

// ---------------------------------------------------------------------------- point at a height

const Coordonnee& Met_Sfe1::PointSfe1M_0(const Tableau<Noeud*>& tab, const Vecteur& phi, const Mat_pleine& dphi,
                                         const Epai* epas, const Vecteur& phiH)
{
  // The thickness comes from the nodes or from the caller; in the second case a null epas is
  // refused. No curvature is needed for a point: the facet point, the normal and the thickness are
  // enough.
  if (avec_ddl_epaisseur) Calcul_epaisseur_0(tab, phi);
  else Source_epaisseur(epas, "PointSfe1M_0");
  // The facet point is computed with phi and kept in P0 before Calcul_M0 reuses M0 for the point
  // at the height.
  Met_abstraite::Calcul_M0(tab, phi, nbNoeudFacette);
  if (P0 == nullptr) Manque("\nErreur : le point a t=0 n'est pas dimensionne !\n", "void Met_Sfe1::Calcul_M0 \n");
  *P0 = *M0;
  Calcul_a_alpha_B_0(tab, dphi, nbNoeudFacette, phi);
  // The normal needs the a_alpha of the line above, and must be current before the point is moved
  // off the facet.
  Calcul_N_0();
  Calcul_M0(tab, phiH, nbNoeudFacette);
  // Refers to the metric's M0, which the next point or information calculation at t=0 overwrites;
  // a caller that needs several heights copies each point.
  return *M0;
}

const Coordonnee& Met_Sfe1::PointSfe1M_t(const Tableau<Noeud*>& tab, const Vecteur& phi, const Mat_pleine& dphi,
                                         const Epai* epas, const Vecteur& phiH)
{
  if (avec_ddl_epaisseur) Calcul_epaisseur_t(tab, phi);
  else Source_epaisseur(epas, "PointSfe1M_t");
  // As at t=0, the facet point goes through Mt into Pt first, since Mt is reused for the point at
  // the height.
  Met_abstraite::Calcul_Mt(tab, phi, nbNoeudFacette);
  if (Pt == nullptr) Manque("\nErreur : le point a t n'est pas dimensionne !\n", "void Met_Sfe1::Calcul_Mt \n");
  *Pt = *Mt;
  Calcul_a_alpha_B_t(tab, dphi, nbNoeudFacette, phi);
  Calcul_N_t();
  Calcul_Mt(tab, phiH, nbNoeudFacette);
  return *Mt;
}

const Coordonnee& Met_Sfe1::PointSfe1M_tdt(const Tableau<Noeud*>& tab, const Vecteur& phi,
                                           const Mat_pleine& dphi, const Epai* epas, const Vecteur& phiH)
{
  if (avec_ddl_epaisseur) Calcul_epaisseur_tdt(tab, phi);
  else Source_epaisseur(epas, "PointSfe1M_tdt");
  Met_abstraite::Calcul_Mtdt(tab, phi, nbNoeudFacette);
  // Ptdt must have been allocated beforehand; it is tested before the copy because the next line
  // writes through it.
  if (Ptdt == nullptr)
    Manque("\nErreur : le point a t+dt n'est pas dimensionne !\n", "void Met_Sfe1::Calcul_Mtdt \n");
  *Ptdt = *Mtdt;
  // Recomputed even if a driver has just run at t+dt, so the point does not depend on an earlier
  // call. aiB_tdt is then that of this phi and dphi, which matters to a simple driver called
  // afterwards.
  Calcul_a_alpha_B_tdt(tab, dphi, nbNoeudFacette, phi);
  Calcul_N_tdt();
  Calcul_Mtdt(tab, phiH, nbNoeudFacette);
  return *Mtdt;
}
