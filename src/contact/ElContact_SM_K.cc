// Residual and tangent of a penalised contact element.

#include <algorithm>
#include <cmath>
#include <iostream>

#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "contact/ElContact.h"
#include "control/ParaAlgoControle.h"
#include "elements/ElemMeca.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/Sqr.h"
#include "kinematics/Met_abstraite.h"
#include "laws/friction/CompFrotAbstraite.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/TypeQuelconque.h"

namespace {

void Ajoute_reactions(Noeud* noe, const Coordonnee& F, double coef, int dim)
{
  for (int i = 1; i <= dim; i++)
    noe->Ajout_val_tdt(static_cast<Enum_ddl>(R_X1 + i - 1), coef * F(i));
}

}  // namespace

void ElContact::RecupPlaceResidu(int n)
{
  if (residu == nullptr || residu->Taille() != n)
  {
    residu = nullptr;
    for (Vecteur& v : list_SM)
      if (v.Taille() == n)
      {
        residu = &v;
        break;
      }
    if (residu == nullptr)
    {
      list_SM.emplace_front(n, 0.);
      residu = &list_SM.front();
    }
  }
  residu->Zero();
}

void ElContact::RecupPlaceRaideur(int n)
{
  if (raideur == nullptr || raideur->Nb_ligne() != n)
  {
    raideur = nullptr;
    for (Mat_pleine& m : list_raideur)
      if (m.Nb_ligne() == n)
      {
        raideur = &m;
        break;
      }
    if (raideur == nullptr)
    {
      list_raideur.emplace_front(n, n, 0.);
      raideur = &list_raideur.front();
    }
  }
  raideur->Initialise(0.);
}

double ElContact::Variation_gap(const Coordonnee& normale, const Vecteur& ph) const
{
  const int dim = normale.Dimension();
  double dg = 0.;
  for (int i = 1; i <= dim; i++)
  {
    const Enum_ddl x = static_cast<Enum_ddl>(X1 + i - 1);
    dg += normale(i) * (noeud->Valeur_tdt(x) - noeud->Valeur_t(x));
    for (int r = 1; r <= ph.Taille() && r + 1 <= tabNoeud.Taille(); r++)
      dg -= ph(r) * normale(i) * (tabNoeud(r + 1)->Valeur_tdt(x) - tabNoeud(r + 1)->Valeur_t(x));
  }
  return dg;
}

bool ElContact::Avec_frottement() const
{
  const ElemMeca* E = elfront == nullptr ? nullptr : dynamic_cast<const ElemMeca*>(elfront->PtEI());
  return E != nullptr && E->LoiDeFrottement() != nullptr;
}

void ElContact::Deplacement_relatif(const Vecteur& ph, Coordonnee& dr) const
{
  // the positions at t read in place: no new point on this path of every iteration
  const Coordonnee& X2 = *noeud->Coord2();
  for (int i = 1; i <= dr.Dimension(); i++)
    dr(i) = X2(i) - noeud->Coord1(i);
  for (int r = 1; r <= ph.Taille() && r + 1 <= tabNoeud.Taille(); r++)
  {
    const Noeud* m = tabNoeud(r + 1);
    const Coordonnee& Y2 = *m->Coord2();
    for (int i = 1; i <= dr.Dimension(); i++)
      dr(i) -= ph(r) * (Y2(i) - m->Coord1(i));
  }
}

void ElContact::Force_tangentielle_t(const Coordonnee& normale, Coordonnee& F_T) const
{
  F_T.Zero();
  if (!force_appliquee_t || force_contact_t.Dimension() != normale.Dimension() || !Avec_frottement())
    return;
  // the force of t less its normal part
  for (int i = 1; i <= normale.Dimension(); i++)
    F_T(i) = force_contact_t(i) + F_N_max_t * normale(i);
}

bool ElContact::Raideur_de_bord(bool avec_raideur, bool t123, double g) const
{
  if (!avec_raideur || !t123 || cas_collant || g <= 0.)
    return false;
  if (force_appliquee_t && F_N_max_t < 0. && gap_t < 0. && g <= -gap_t)
    return true;
  // under the release rule the iterations' path decides whether the release force is taken:
  // the memory of the last tangent stays out of it
  if (liberation.bornee)
    return false;
  return tangente_prec.gap < 0. || (tangente_prec.sans_force && g < tangente_prec.gap);
}

bool ElContact::Force_liberation(double g, double dg, double rendue_T, double& I, double& k) const
{
  const ParaAlgoControle& pa = ParaAlgoControle::EnVigueur();
  // the element pressed at t, its gap opens over the step, and it is released at its first
  // separation (the defaults), as the algorithm does when it keeps the step
  if (!liberation.bornee || cas_collant || !force_appliquee_t || F_N_max_t >= 0. || gap_t >= 0. || g <= 0. ||
      dg <= 0. || pa.NbDecolAutorise() > 1 || pa.TypeDeDecolement() != 0)
    return false;
  // energy the element may give back: the one its springs store, and what its normal force
  // absorbed beyond it (the friction's dissipation is not given back)
  const double rendue_permise =
      0.5 * F_N_max_t * gap_t + liberation.tangentielle_t + std::max(liberation.dissipe_t, 0.);
  // what the force of t alone gives back over the step (a separated node carries no
  // tangential force at t+dt)
  const double rendue = -0.5 * F_N_max_t * dg + 0.5 * rendue_T;
  // once taken in a step, the release force stays until the step ends: the iterations do
  // not jump between it and the force of a separated node
  if (rendue <= rendue_permise && !liberation.prise)
    return false;
  const double rendue_N = rendue_permise - 0.5 * rendue_T;
  I = -F_N_max_t - 2. * rendue_N / dg;
  k = 2. * std::max(rendue_N, 0.) / (dg * dg);
  return true;
}

void ElContact::Bilan_liberation(double g, double dg, double I)
{
  if (!liberation.bornee)
    return;
  const double I_t = force_appliquee_t ? F_N_max_t : 0.;
  const double E_t = force_appliquee_t ? 0.5 * F_N_max_t * gap_t : 0.;
  const double E_tdt = liberation.force ? 0. : 0.5 * I * g;
  liberation.dissipe_tdt = liberation.dissipe_t + 0.5 * (I_t + I) * dg - (E_tdt - E_t);
}

Vecteur* ElContact::SM_charge_contact()
{
  Calcul_SM_K(false);
  return residu;
}

ElContact::ResRaid ElContact::SM_K_charge_contact()
{
  ResRaid r;
  if (Recup_et_mise_a_jour_type_contact() == 1)
  {
    energie_penalisation = 0.;
    energie_frottement.Inita(0.);
    Mise_a_jour_ddlelement_cas_solide_assemblage();
    return r;
  }
  Calcul_SM_K(true);
  r.res = residu;
  r.raid = raideur;
  return r;
}

void ElContact::Calcul_SM_K(bool avec_raideur)
{
  const int niveau = Permet_affichage();
  if (niveau > 5)
  {
    std::cout << (avec_raideur ? "\n --  SM_K_charge_contact: " : "\n -- ElContact::SM_charge_contact: ");
    Affiche(1);
  }
  const int c = Recup_et_mise_a_jour_type_contact();
  glisse_tdt = false;
  liberation.force = false;
  liberation.tangentielle_tdt = 0.;
  liberation.frottement = 0.;
  energie_penalisation = 0.;
  energie_frottement.Inita(0.);
  Mise_a_jour_ddlelement_cas_solide_assemblage();
  const int n_ddl = ddlElement_assemblage->NbDdl();
  RecupPlaceResidu(n_ddl);
  if (avec_raideur)
    RecupPlaceRaideur(n_ddl);
  if (c != 2 && c != 4 && c != 41 && c != 42)
    return;

  const ParaAlgoControle& pa = ParaAlgoControle::EnVigueur();
  const int dim = ParaGlob::Dimension();
  const int dp = ParaGlob::AxiSymetrie() ? dim - 1 : dim;
  const int n = tabNoeud.Taille() - 1;
  w.Dimensionne(dim);
  Coordonnee& X = w.X;
  Coordonnee& M = w.M;
  Coordonnee& dX = w.deltaX;
  Coordonnee& F_N = w.F_N;
  Coordonnee& F_T = w.F_T;
  Coordonnee& F = w.F;
  Vecteur& phi = w.phi;

  X = *noeud->Coord2();
  const Tableau<Coordonnee>* dN = RecupInfo(N, M, phi, avec_raideur);
  if (avec_raideur)
    M = Mtdt;
  // The tangent at a point of t not followed since (the first iteration of a step, whose
  // start the scheme may have predicted), for a node that pressed at t and stays within the
  // margin of its face's box about it: the master nodes carry the point by their motion
  // since t at its shape values, so that the gap is the one the tangent differentiates. (A
  // node gone further is no longer tied to those shape values: its point is followed at the
  // next iteration.)
  if (avec_raideur && point_de_t && !liberation.bornee && gap_t < 0. && phi.Taille() == n && Mtdt.Dimension() == dim &&
      N.Dimension() == dim)
  {
    Coordonnee& Mp = w.deltaX;
    Mp = Mtdt;
    for (int r = 1; r <= n; r++)
    {
      const Noeud* m = tabNoeud(r + 1);
      const Coordonnee& Y2 = *m->Coord2();
      for (int i = 1; i <= dim; i++)
        Mp(i) += phi(r) * (Y2(i) - m->Coord1(i));
    }
    double gp = 0.;
    for (int i = 1; i <= dim; i++)
      gp += N(i) * (X(i) - Mp(i));
    double t2 = 0.;
    for (int i = 1; i <= dim; i++)
      t2 += Sqr(X(i) - Mp(i) - gp * N(i));
    const double marge = (ParaAlgoControle::EnVigueur().Extra_boite_prelocalisation() - 1.) * elfront->Eleme()->MaxDiagonale_tdt();
    if (std::sqrt(t2) <= marge)
      M = Mp;
  }
  ChangeEnMoyGlissante(X);
  // The normal of a line boundary of the plane is (T2, -T1), T its unit tangent, whose
  // variations the line gives: turned a quarter, as (-dT2, dT1), in dimension 2 (the
  // opposite of those of the normal), as they are on the meridian edge of an axisymmetric
  // calculation (whose third component stays zero).
  const bool axi_ligne = ParaGlob::AxiSymetrie() && dim == 3 && elfront->Eleme()->Type_geom_front() == LIGNE;
  if (dN != nullptr && (dim == 2 || axi_ligne))
  {
    Tableau<Coordonnee>& dN2 = w.dN2;
    if (dN2.Taille() > 0 && dN2(1).Dimension() != dim)
      dN2.Change_taille(0);
    if (dN2.Taille() != dN->Taille())
      dN2.Change_taille(dN->Taille(), Coordonnee(dim));
    for (int a = 1; a <= dN->Taille(); a++)
    {
      const Coordonnee& d = (*dN)(a);
      if (dim == 2)
      {
        dN2(a)(1) = -d(1);
        dN2(a)(2) = -d(2);
      }
      else
      {
        dN2(a)(1) = d(2);
        dN2(a)(2) = -d(1);
      }
    }
    dN = &dN2;
  }

  if (c == 4)
  {
    dX = M_noeud_tdt_avant_projection;
    dX -= X;
  }
  else
  {
    dX = X;
    dX -= M;
  }
  const double g = N * dX;
  if (niveau > 7 && c == 4)
  {
    double s = 0.;
    for (int i = 1; i <= dim; i++)
      s += Sqr(dX(i) - g * N(i));
    std::cout << " diff_projX= " << std::sqrt(s);
  }
  double d = 0.;
  if (c == 2)
    penalisation = CalFactPenal(g, d, 2);
  else if (c == 41 && !avec_raideur)
  {
    double v = CalFactPenal(g, d, 41);
    Moyenne_glissante_penalisation(penalisation, v);
  }
  gap_tdt = g;
  const int t = pa.TypeCalculPenalisationPenetration();
  const double b =
      Valeur_pilotee(fct_nD_contact.fct_nD_penetration_borne_regularisation, pa.Penetration_borne_regularisation());

  double I = 0.;
  bool limite_N = false, limite_T = false;
  // a separated node that keeps the penalty's stiffness only, and its tangents in a row
  // creeping back to the face
  bool sans_force = false;
  int lent = 0;
  if (c == 4)
  {
    static const TypeQuelconque_enum_etendu enu(FORCE_GENE_INT);
    const Coordonnee& F_int = static_cast<const Grandeur_coordonnee*>(
                                  noeud->Grandeur_quelconque(enu).Const_Grandeur_pointee())
                                  ->ConteneurCoordonnee_const();
    if (niveau > 6)
      std::cout << " F_N(force_interne)= " << -F_int << " ";
    I = F_int * N;
    const double p_max = std::abs(Valeur_pilotee(fct_nD_contact.fct_nD_penetration_contact_maxi,
                                                 pa.Penetration_contact_maxi(elfront->Eleme()->MaxDiagonale_tdt())));
    double v = std::abs(I) / p_max;
    if (avec_raideur)
      penalisation = v;
    else
      Moyenne_glissante_penalisation(penalisation, v);
  }
  else
  {
    I = g * penalisation;
    const double F_max =
        Valeur_pilotee(fct_nD_contact.fct_nD_force_contact_noeud_maxi, pa.Force_contact_noeud_maxi());
    if (std::abs(I) > F_max)
    {
      I = Signe(I) * F_max;
      limite_N = true;
      if (std::abs(g) > ConstMath::trespetit)
      {
        penalisation = I / g;
        if (niveau > 5)
          std::cout << " ** limitation penalisation= " << penalisation << " intensite force = " << I;
      }
    }
  }
  for (int i = 1; i <= dim; i++)
    F_N(i) = -I * N(i);
  if (c == 4 && niveau > 6)
    std::cout << " F_N(pur)= " << F_N << " ";
  F_N_max = I;
  if (niveau > 5)
    std::cout << " noeud: " << noeud->Num_noeud() << "\n deltaX " << dX << "\n Noe_atdt= " << X << " M_impact= " << M
              << "\n gap= " << g << " N= " << N << " penalisation= " << penalisation << " intensite force = " << I;

  if (c != 4)
  {
    const bool t123 = (t >= 1 && t <= 3);
    const bool t456 = (t >= 4 && t <= 6);
    // the regularised variants attract up to their bound only; an unbounded one (the
    // default) has no attracting zone
    const bool t48 = (t >= 4 && t <= 8);
    const bool borne_infinie = std::abs(b) >= ConstMath::tresgrand;
    // a glued node is held whatever the sign of its gap
    const bool separe = !cas_collant && ((t123 && g > 0.) || (t48 && g > 0. && (g > std::abs(b) || borne_infinie)));
    const double dg = (liberation.bornee && c == 2 && t123) ? Variation_gap(N, phi) : 0.;
    double rendue_T = 0.;
    if (separe && liberation.bornee && c == 2 && t123 && Avec_frottement())
    {
      Deplacement_relatif(phi, w.dep_rel);
      Force_tangentielle_t(N, w.F_T_t);
      rendue_T = w.F_T_t * w.dep_rel;
    }
    double I_lib = 0., k_lib = 0.;
    if (separe && c == 2 && t123 && Force_liberation(g, dg, rendue_T, I_lib, k_lib))
    {
      // the release force of a node leaving the face during the step
      I = I_lib;
      penalisation = k_lib;
      liberation.force = true;
      liberation.prise = true;
      for (int i = 1; i <= dim; i++)
        F_N(i) = -I * N(i);
      F_N_max = I;
      Bilan_liberation(g, dg, I);
      if (niveau > 5)
        std::cout << "\n noeud: " << noeud->Num_noeud() << ": force de liberation " << I << " (gap= " << g
                  << ", variation du gap sur le pas= " << dg << ")";
    }
    else if (separe)
    {
      Bilan_liberation(g, dg, 0.);
      force_contact = F_N;
      force_appliquee = false;
      for (int r = 1; r <= tabForce_cont.Taille(); r++)
        tabForce_cont(r).Zero();
      if ((t123 && niveau > 6) || (t48 && niveau > 5))
        std::cout << "\n noeud: " << noeud->Num_noeud() << ": force collage non prise en compte " << force_contact
                  << (t123 ? " gap(positif)= " : " gap(positif et > borne regularisation)= ") << g
                  << ", Normale= " << N << "\n deltaX " << dX << "\n Noe_atdt= " << X << " M_impact= " << M
                  << " penalisation= " << penalisation << " intensite force = " << I;
      // A separated node about to come back carries no force but keeps the penalty's
      // stiffness in the tangent: one pressed at t whose gap has opened by less than its
      // penetration of t (on the face within the penalty's compliance), one that the last
      // correction pushed out of the face (past it by what the structure's stiffness
      // leaves of that correction), while its gap closes. Without it a correction lets the
      // node fall into the face by what its force held (that force over the structure's
      // stiffness), and the nodes about the edge of the contact zone take turns there. A
      // node whose gap opens again is released at the next tangent. (The penalty that
      // follows the internal force, 41 and 42, sets its factor otherwise.)
      if (c != 2 || !Raideur_de_bord(avec_raideur, t123, g))
      {
        if (avec_raideur)
          tangente_prec = Tangente_precedente{g, false};
        return;
      }
      // Held by the spring alone, a node closes its gap an iteration by its share of the
      // out-of-balance force over the penalty's factor only: it creeps back (a punch slid
      // across a base of 8-node hexahedra, by 1.5e-8 an iteration under 4 N, a dozen
      // iterations an increment; on a curved face the first correction of a slide leaves the
      // pressed nodes off it by the curvature over their move). One that the last three
      // corrections each brought less than halfway back takes the spring's pull, which lands
      // it on the face: on a curved (quadratic) face of a solid, and in the static
      // calculations (rappel_face_plane) on any face but a quadratic line. (In Newmark the pull on plane faces left a node of the 6-node
      // wedges on a face it lay past, and made the iterations of a slide swing so that a
      // restarted run left the straight one by the rounding; on a quadratic line of the
      // plane it made the 8-node quadrangles' slide in non_dyna_contact crush an element.)
      const int nb_noeuds_face = elfront->Eleme()->TabNoeud().Taille();
      const bool courbe = elfront->Eleme()->Type_geom_front() == SURFACE && nb_noeuds_face > 4;
      const bool ligne_quadratique = elfront->Eleme()->Type_geom_front() == LIGNE && nb_noeuds_face > 2;
      const bool rappel = courbe || (rappel_face_plane && !ligne_quadratique);
      lent = tangente_prec.sans_force && g > 0.5 * tangente_prec.gap ? tangente_prec.lent + 1 : 0;
      if (rappel && lent >= 3)
      {
        if (niveau > 5)
          std::cout << "\n noeud: " << noeud->Num_noeud() << ": rappele sur la face par sa penalisation (gap= " << g
                    << ", gap precedent= " << tangente_prec.gap << ")";
      }
      else
      {
        if (niveau > 5)
          std::cout << "\n noeud: " << noeud->Num_noeud() << ": sans force, raideur de penalisation gardee (gap= "
                    << g << ", gap a t= " << gap_t << ")";
        I = 0.;
        F_N.Zero();
        F_N_max = 0.;
        sans_force = true;
      }
    }
    else
      Bilan_liberation(g, dg, I);
    if (t != 7 && t != 8 && !t123 && !t456)
    {
      std::cout << (avec_raideur ? "\n *** cas pas pris en compte !! \n  SM_K_charge_contact() "
                                 : "\n *** cas pas pris en compte !! \n  SM_charge_contact() ")
                << std::endl;
      Sortie(1);
    }
  }
  energie_penalisation = liberation.force ? 0. : 0.5 * I * g;
  energie_frottement.ChangeEnergieElastique(energie_penalisation);

  // Tangential force.
  F_T.Zero();
  penalisation_tangentielle = 0.;
  // Friction state for the tangent: 0 none, 1 sticking (factor pTf), 2 sliding
  // (intensity mu |I| against the tangential displacement from the anchor).
  int frot = 0;
  double pTf_frot = 0., mu_frot = 0., x_frot = 0.;
  ElemMeca* E = dynamic_cast<ElemMeca*>(elfront->PtEI());
  CompFrotAbstraite* loi_frot = E == nullptr ? nullptr : dynamic_cast<CompFrotAbstraite*>(E->LoiDeFrottement());
  // a node leaving the face under its release force carries no tangential force, nor does
  // a separated one
  if ((loi_frot != nullptr || cas_collant) && !liberation.force && !sans_force)
  {
    // The anchor: the material point of the anchor's boundary (where the contact began,
    // moved after each kept increment in which the node slid).
    Coordonnee& M0 = w.M0;
    Front* f0 = elfront_initiale != nullptr ? elfront_initiale : elfront;
    ElFrontiere* B0 = f0->Eleme();
    if (B0->TypeFrontiere() == "FrontPointF")
      M0 = loi_frot != nullptr ? tabNoeud(2)->Coord0() : *tabNoeud(2)->Coord2();
    else
      M0 = B0->Metrique()->PointM_tdt(B0->TabNoeud(), phi_theta_0);
    // the anchor's shape values on the nodes of elfront, for the tangent: the anchor's
    // boundary may be another one than that of the contact point (a node that moved onto a
    // neighbouring boundary, one sharing with it the edge or vertex the anchor lies on)
    Vecteur& phi0 = w.phi0;
    if (phi0.Taille() != n)
      phi0.Change_taille(n);
    if (f0 == elfront || f0->MemeOrigine(*elfront))
      for (int q = 1; q <= n; q++)
        phi0(q) = phi_theta_0.Taille() >= q ? phi_theta_0(q) : 0.;
    else
    {
      const Tableau<Noeud*>& noeuds0 = B0->TabNoeud();
      const int n0 = std::min(noeuds0.Taille(), phi_theta_0.Taille());
      for (int q = 1; q <= n; q++)
      {
        phi0(q) = 0.;
        for (int r = 1; r <= n0; r++)
          if (noeuds0(r) == tabNoeud(q + 1))
            phi0(q) = phi_theta_0(r);
      }
    }
    Coordonnee& dX0 = w.dep0;
    dX0 = X;
    dX0 -= M0;
    const double dn = dX0 * N;
    if (dep_tangentiel.Dimension() != dim)
      dep_tangentiel.Change_dim(dim);
    for (int i = 1; i <= dim; i++)
      dep_tangentiel(i) = dX0(i) - dn * N(i);
    if (loi_frot != nullptr)
    {
      const double x = dep_tangentiel.Norme();
      if (avec_raideur)
        dep_T_tdt = x;
      // the sticking stiffness follows the scales of the master element, as the glued one
      double dd = 0.;
      const double p_Tf = CalFactPenalTangentiel(x, dd);
      for (int i = 1; i <= dim; i++)
        F_T(i) = -p_Tf * dep_tangentiel(i);
      const double dt = ParaAlgoControle::Variables_de_temps().IncreTempsCourant();
      const double inv = std::abs(dt) >= ConstMath::trespetit ? 1. / dt : ConstMath::tresgrand;
      Coordonnee& v = w.vit;
      // Without a contact point at t the node is taken as not sliding yet.
      if (Mt.Dimension() == dim)
        for (int i = 1; i <= dim; i++)
          v(i) = (Mtdt(i) - Mt(i)) * inv;
      else
        v.Zero();
      EnergieMeca e;
      bool glisse = loi_frot->Cal_explicit_contact_tdt(v, N, F_N, F_T, e, dt, w.F_frot, nullptr);
      const double nFN = std::abs(I);
      if (!glisse && nFN > 0.)
      {
        // a node left on the cone by its last slip: its trial force is the cone's within the
        // rounding of the small difference of positions it comes from; it goes on sliding
        // (its tangent is the sliding one), else a hair decides between the two tangents
        Coordonnee& Fe = w.F_essai;
        Fe = F_T;
        Fe *= 1. + 1.e-6;
        EnergieMeca e_essai;
        if (loi_frot->Cal_explicit_contact_tdt(v, N, F_N, Fe, e_essai, dt, w.F_frot_essai, nullptr))
        {
          glisse = true;
          w.F_frot = w.F_frot_essai;
          e = e_essai;
        }
      }
      // a slip that has turned back since the last iteration: the solution lies between the
      // two, in the sticking band, and the sticking spring leads there
      Sens_glissement& sg = sens_glissement;
      if (glisse && nFN > 0. && x > ConstMath::pasmalpetit)
      {
        double c = 0.;
        if (sg.glisse && sg.sens.Dimension() == dim)
          for (int i = 1; i <= dim; i++)
            c += sg.sens(i) * dep_tangentiel(i);
        const bool retour = sg.glisse && c < 0. && sg.nb_collages < nb_collages_maxi;
        if (avec_raideur)
        {
          sg.glisse = true;
          if (sg.sens.Dimension() != dim)
            sg.sens.Change_dim(dim);
          for (int i = 1; i <= dim; i++)
            sg.sens(i) = dep_tangentiel(i) / x;
          if (retour)
            sg.nb_collages++;
        }
        if (retour)
          glisse = false;
      }
      else if (avec_raideur)
        sg.glisse = false;
      if (!glisse)
      {
        frot = 1;
        pTf_frot = p_Tf;
      }
      else if (nFN <= 0.)
      {
        // a contact just made, not pressed yet: the law's force, but the sticking stiffness,
        // else nothing would hold the node along the boundary at the first iteration
        F_T = w.F_frot;
        frot = 1;
        pTf_frot = p_Tf;
      }
      else if (x > ConstMath::pasmalpetit && p_Tf > 0. && nFN > 0.)
      {
        // return on the friction cone: the law gives the intensity, the trial force the
        // direction, so that sliding goes on the way the node has moved from its anchor
        frot = 2;
        mu_frot = w.F_frot.Norme() / nFN;
        x_frot = x;
        for (int i = 1; i <= dim; i++)
          F_T(i) = -mu_frot * nFN * dep_tangentiel(i) / x;
        // the anchor where the sticking spring gives this force: on the anchor's boundary,
        // back from the contact point toward the anchor by the share of the elastic slip
        // (exact on a plane face, no projection); on another boundary, the point to project
        glisse_tdt = true;
        ancre_meme_front = f0 == elfront || f0->MemeOrigine(*elfront);
        if (ancre_meme_front && phi_theta_0.Taille() == phi.Taille())
        {
          const double part = mu_frot * nFN / (p_Tf * x);
          if (phi_ancre_tdt.Taille() != phi.Taille())
            phi_ancre_tdt.Change_taille(phi.Taille());
          for (int q = 1; q <= phi.Taille(); q++)
            phi_ancre_tdt(q) = phi(q) + part * (phi_theta_0(q) - phi(q));
        }
        else
        {
          ancre_meme_front = false;
          ancre_tdt = X;
          for (int i = 1; i <= dim; i++)
            ancre_tdt(i) += F_T(i) / p_Tf;
        }
      }
      else
        F_T = w.F_frot;
      // the energy of the sticking spring, booked with the normal one, and what the
      // tangential force took beyond its change
      if (p_Tf > 0.)
        liberation.tangentielle_tdt = 0.5 * (F_T * F_T) / p_Tf;
      energie_penalisation += liberation.tangentielle_tdt;
      Deplacement_relatif(phi, w.dep_rel);
      Force_tangentielle_t(N, w.F_T_t);
      w.F_T_t += F_T;
      liberation.frottement =
          -0.5 * (w.F_T_t * w.dep_rel) - (liberation.tangentielle_tdt - liberation.tangentielle_t);
      energie_frottement.ChangeEnergieElastique(energie_penalisation);
      energie_frottement += e;
      if (niveau > 6)
        std::cout << "\n deltaX_T: " << dep_tangentiel << "\n vit_T= " << v << " glisse= " << glisse
                  << " penalisation_tangentielle= " << p_Tf;
    }
    else
    {
      const double x = dep_tangentiel.Norme();
      double dd = 0.;
      penalisation_tangentielle = CalFactPenalTangentiel(x, dd);
      dep_T_tdt = x;
      for (int i = 1; i <= dim; i++)
        F_T(i) = -penalisation_tangentielle * dep_tangentiel(i);
      double F_Tmax =
          Valeur_pilotee(fct_nD_contact.fct_nD_force_tangentielle_noeud_maxi, pa.Force_tangentielle_noeud_maxi());
      const double I_T = std::abs(x * penalisation_tangentielle);
      if (!avec_raideur)
      {
        if (I_T > F_Tmax)
        {
          F_T *= F_Tmax / I_T;
          limite_T = true;
        }
      }
      else
      {
        F_Tmax = std::abs(F_Tmax);
        if (I_T > F_Tmax && F_Tmax > ConstMath::petit)
        {
          F_T *= F_Tmax / I_T;
          limite_T = true;
          if (std::abs(x) > ConstMath::trespetit)
          {
            penalisation_tangentielle = F_Tmax / x;
            if (niveau > 5)
              std::cout << " ** limitation penalisation tangentielle= " << penalisation_tangentielle
                        << " intensite force = " << F_Tmax;
          }
        }
      }
      if (niveau > 6)
        std::cout << "\n deltaX_T: " << dep_tangentiel << " penalisation_tangentielle= " << penalisation_tangentielle;
      energie_penalisation += 0.5 * std::abs(F_T * dep_tangentiel);
      energie_frottement.ChangeEnergieElastique(energie_penalisation);
      // glued: the tangent of a sticking node, with the factor in force
      frot = 1;
      pTf_frot = penalisation_tangentielle;
    }
  }

  F_T_max = F_T.Norme();
  F = F_N;
  F += F_T;
  force_contact = F;
  force_appliquee = !sans_force;
  a_appuye = a_appuye || force_appliquee;
  if (avec_raideur)
    tangente_prec = Tangente_precedente{g, sans_force, lent};
  if (niveau > (avec_raideur ? 5 : 4))
  {
    std::cout << (avec_raideur ? " noeud: " : "\n noeud: ") << noeud->Num_noeud() << ": force contact " << F
              << " ||F_N||= " << F_N.Norme() << " ||F_T||= " << F_T_max;
    if (limite_N)
      std::cout << " force normale en limite ";
    if (limite_T)
      std::cout << " force tangentielle en limite ";
  }
  if (niveau > 6)
    std::cout << "\n ==> force contact imposee au residu (noeud:" << noeud->Num_noeud()
              << " maillage:" << noeud->Num_Mail() << ") " << F;

  // Distribution on the slave and master nodes.
  Vecteur& R = *residu;
  const Tableau<Ddl_enum_etendu>& fn_ft = Ddl_enum_etendu::Tab_FN_FT();
  int ligne = 1;
  const bool esclave_assemble = (cas_solide == 0 || cas_solide == 1);
  const bool maitre_assemble = (cas_solide == 0 || cas_solide == 2);
  const double p = penalisation;
  // Column of master node q, component j.
  const int col_maitre0 = (cas_solide == 0) ? dp : 0;
  // Friction terms, derivatives of -F_T. D(i, q, j): derivative of the tangential
  // displacement component i with the slave (q = 0) or master node q, component j.
  // Sticking F_T = -pTf D; sliding F_T = -mu |I| t, t = dep_T / |dep_T|, |I| = -g p.
  // A symmetric assembly would mirror the variation of the sliding intensity with the gap
  // into the normal rows: it is left out there.
  const double signe_I = (I < 0.) ? 1. : -1.;  // d|I| = -signe_I p dg
  const double avec_dI = pa.Symetrie_matrice() ? 0. : 1.;
  auto D_dep = [&](int i, int q, int j) {
    const double Pij = (i == j ? 1. : 0.) - N(i) * N(j);
    if (q == 0)
      return Pij;
    const double phq0 = w.phi0.Taille() >= q ? w.phi0(q) : 0.;
    double dP_u = 0.;
    if (dN != nullptr)
    {
      const Coordonnee& dNa = (*dN)((q - 1) * dp + j);
      const Coordonnee& u = w.dep0;
      dP_u = dNa(i) * (N * u) + N(i) * (dNa * u);
    }
    return -(dP_u + phq0 * Pij);
  };
  auto K_frot = [&](int i, int q, int j) {
    if (frot == 1)
      return pTf_frot * D_dep(i, q, j);
    if (frot != 2)
      return 0.;
    double dg = N(j);
    if (q > 0)
      dg = ((dN != nullptr) ? (*dN)((q - 1) * dp + j) * dX : 0.) - phi(q) * N(j);
    const double nI = std::abs(I);
    double tD = 0.;
    for (int k = 1; k <= dim; k++)
      tD += dep_tangentiel(k) * D_dep(k, q, j);
    const double ti = dep_tangentiel(i) / x_frot;
    return -avec_dI * mu_frot * p * signe_I * ti * dg + mu_frot * nI / x_frot * (D_dep(i, q, j) - ti * tD / x_frot);
  };
  auto A_frot = [&](int i, int j) { return K_frot(i, 0, j); };
  auto B_frot = [&](int i, int q, int j) { return K_frot(i, q, j); };
  auto A = [&](int i, int j) { return p * N(i) * N(j) + A_frot(i, j); };
  auto Bq = [&](int i, int q, int j) {
    const double phq = phi(q);
    if (dN == nullptr)
      return -p * phq * N(i) * N(j) + B_frot(i, q, j);
    const Coordonnee& dNa = (*dN)((q - 1) * dp + j);
    const double dNdX = dNa * dX;
    if (actif == 1)
      return p * (N(i) * dNdX + g * dNa(i) - phq * N(i) * N(j)) + B_frot(i, q, j);
    return p * (g * dNa(i) - phq * N(i) * N(j)) + B_frot(i, q, j);
  };
  if (esclave_assemble)
  {
    for (int i = 1; i <= dp; i++)
    {
      R(ligne) = F(i);
      if (avec_raideur)
      {
        Mat_pleine& K = *raideur;
        for (int j = 1; j <= dp; j++)
          K(ligne, j) += A(i, j);
        if (cas_solide == 0)
          for (int q = 1; q <= n; q++)
            for (int j = 1; j <= dp; j++)
              K(ligne, col_maitre0 + (q - 1) * dp + j) += Bq(i, q, j);
      }
      ligne++;
    }
  }
  Ajoute_reactions(noeud, F, 1., dim);
  noeud->ModifDdl_etendu(fn_ft(1)).Valeur() -= I;
  noeud->ModifDdl_etendu(fn_ft(2)).Valeur() += F_T_max;
  for (int r = 1; r <= n; r++)
  {
    Noeud* noe = tabNoeud(r + 1);
    const double ph = phi(r);
    for (int i = 1; i <= dim; i++)
      tabForce_cont(r)(i) = -ph * F(i);
    if (maitre_assemble)
    {
      if (avec_raideur && niveau > 6)
        std::cout << "\n reaction facette imposee au residu (noeud:" << noe->Num_noeud()
                  << " maillage:" << noe->Num_Mail() << ") ";
      for (int i = 1; i <= dp; i++)
      {
        R(ligne) = -ph * F(i);
        if (avec_raideur)
        {
          if (niveau > 6)
            std::cout << R(ligne) << " ";
          Mat_pleine& K = *raideur;
          if (cas_solide == 0)
            for (int j = 1; j <= dp; j++)
              K(ligne, j) += -ph * A(i, j);
          for (int q = 1; q <= n; q++)
            for (int j = 1; j <= dp; j++)
              K(ligne, col_maitre0 + (q - 1) * dp + j) += -ph * Bq(i, q, j);
        }
        ligne++;
      }
    }
    Ajoute_reactions(noe, F, -ph, dim);
    noe->ModifDdl_etendu(fn_ft(1)).Valeur() += -ph * I;
    noe->ModifDdl_etendu(fn_ft(2)).Valeur() += ph * F_T_max;
  }
  if (!avec_raideur && niveau > 6)
  {
    std::cout << "\n =-=-=- bilan sur le calcul de l'element de contact:  =-=-=-  ";
    Affiche(0);
  }
}
