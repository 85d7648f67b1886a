// External loads of the thermal element base: force densities on a face, an edge or the
// volume, pressure, carried (following) forces and hydrostatic pressure. They keep their
// mechanical meaning (one component per space direction and node) and the thermal kinds
// with faces and edges call them; each adds into the load storage of its face, edge or
// element, zeroed by the caller. The implicit forms also build the load stiffness, the
// variation of the load with the geometry; the surface density's is added, every other
// one subtracted.

#include <cmath>
#include <iostream>
#include <vector>

#include "Resolin/Mat_pleine.h"
#include "control/ParaAlgoControle.h"
#include "elements/OutilsCharges.h"
#include "elements/thermal/ElemThermi.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/BaseB.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "nodes/DdlElement.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

using OC = OutilsCharges;

// Metric of the current point of D for an explicit form, at t+dt (atdt) or at t.
Met_abstraite::Expli Expli_thermi(Deformation& D, bool atdt)
{
  return atdt ? D.Cal_explicit_tdt(true).Tdt_dans_t() : D.Cal_explicit_t(true);
}

// Components of a density per node: those of the force, one less in an axisymmetric problem.
int Dimf_thermi(const Coordonnee& force) { return force.Dimension() - (ParaGlob::AxiSymetrie() ? 1 : 0); }

// Work vectors of the normal and load variations (3 per degree of freedom), kept from one
// call to the next.
std::vector<double>& Travail_dn_thermi()
{
  static std::vector<double> t;
  return t;
}
std::vector<double>& Travail_dF_thermi(int nd)
{
  static std::vector<double> t;
  if (static_cast<int>(t.size()) < 3 * nd) t.resize(3 * nd);
  return t;
}

// Density force per unit current measure: R += phi force J w; with K, K(r, j) += signe phi
// force(i) w dJ(j).
Element::ResRaid Densite_I(Deformation& D, Vecteur& R, Mat_pleine& K, DdlElement& ddl, const Tableau<Vecteur>& taphi,
                           int nbne, const Vecteur& poids, const Coordonnee& force, int dimf, double signe,
                           const ParaAlgoControle& pa)
{
  const bool avec_raid = pa.Var_charge_externe();
  const int nd = ddl.NbDdl();
  int ni = 1;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg(), ++ni)
  {
    const Met_abstraite::Impli& ex = D.Cal_implicit(true, true);
    OC::Ajoute_residu(R, taphi(ni), nbne, dimf, force, *ex.jacobien_tdt * poids(ni));
    if (avec_raid) OC::Ajoute_raideur_dJ(K, taphi(ni), nbne, dimf, force, *ex.d_jacobien_tdt, signe * poids(ni), nd);
  }
  LibereTenseur();
  Element::ResRaid rr;
  rr.res = &R;
  rr.raid = &K;
  return rr;
}

// The same, explicit.
Vecteur* Densite_E(Deformation& D, Vecteur& R, const Tableau<Vecteur>& taphi, int nbne, const Vecteur& poids,
                   const Coordonnee& force, int dimf, bool atdt)
{
  int ni = 1;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg(), ++ni)
  {
    const Met_abstraite::Expli ex = Expli_thermi(D, atdt);
    OC::Ajoute_residu(R, taphi(ni), nbne, dimf, force, *ex.jacobien_t * poids(ni));
  }
  return &R;
}

void Verif_ligne_suiveuse_thermi()
{
  const int dim = ParaGlob::Dimension();
  if (dim == 2 || ParaGlob::AxiSymetrie()) return;
  std::cout << "\n erreur, pour l'instant seul la dimension 2 est permise avec les forces suiveuses"
            << " ElemThermi::SM_charge_line_Suiv_E ( ..." << " \n dim = " << dim;
  Sortie(1);
}

// Stops unless the problem is 3D and not axisymmetric; entete is the first line.
void Verif_surface_suiveuse_thermi(const char* entete)
{
  const int dim = ParaGlob::Dimension();
  if (dim == 3 && !ParaGlob::AxiSymetrie()) return;
  std::cout << entete << " ElemThermi::SM_charge_line_Suiv_E ( ..." << " \n dim = " << dim;
  Sortie(1);
}

// Volume and hydrostatic loads refuse an axisymmetric problem on entry.
void Refus_axi_thermi(const char* entete, const char* suite, const char* lieu)
{
  if (!ParaGlob::AxiSymetrie()) return;
  std::cout << entete << suite << lieu;
  Sortie(1);
}
const char* const texte_vol_axi =
    "\n erreur, les charges volumique ne sont utilisable avec les elements axisymetriques";
const char* const texte_vol_axi_suite = "\n utilisez à la place les charges surfaciques !! ";
const char* const texte_hydro_axi = "\n erreur, les charges hydro ne sont pas testees avec les elements axisymetriques";

const char* const lieu_normale_thermi = " \n ElemThermi::Normale(...";

// Depth of the current point of D below the free surface (through point_surface, normal
// dir_normale taken as given).
double Profondeur_thermi(Deformation& D, const Coordonnee& dir_normale, const Coordonnee& point_surface)
{
  const Coordonnee& M = D.Position_tdt();
  double d = 0.;
  for (int i = 1; i <= dir_normale.Dimension(); i++) d += dir_normale(i) * (point_surface(i) - M(i));
  return d;
}

}  // namespace

// ---------------------------------------------------------------- densities on a face or an edge

Vecteur* ElemThermi::SM_charge_surf_E(DdlElement&, int nface, const Tableau<Vecteur>& taphi, int nbne,
                                      const Vecteur& poids, const Coordonnee& force, const ParaAlgoControle&, bool atdt)
{
  return Densite_E(*defo_faces(nface), *(*res_extS)(nface), taphi, nbne, poids, force, Dimf_thermi(force), atdt);
}

Element::ResRaid ElemThermi::SMR_charge_surf_I(DdlElement& ddl, int nface, const Tableau<Vecteur>& taphi, int nbne,
                                               const Vecteur& poids, const Coordonnee& force,
                                               const ParaAlgoControle& pa)
{
  return Densite_I(*defo_faces(nface), *(*res_extS)(nface), *(*raid_extS)(nface), ddl, taphi, nbne, poids, force,
                   Dimf_thermi(force), 1., pa);
}

Vecteur* ElemThermi::SM_charge_line_E(DdlElement&, int narete, const Tableau<Vecteur>& taphi, int nbne,
                                      const Vecteur& poids, const Coordonnee& force, const ParaAlgoControle&, bool atdt)
{
  return Densite_E(*defo_aretes(narete), *(*res_extA)(narete), taphi, nbne, poids, force, Dimf_thermi(force), atdt);
}

Element::ResRaid ElemThermi::SMR_charge_line_I(DdlElement& ddl, int narete, const Tableau<Vecteur>& taphi, int nbne,
                                               const Vecteur& poids, const Coordonnee& force,
                                               const ParaAlgoControle& pa)
{
  return Densite_I(*defo_aretes(narete), *(*res_extA)(narete), *(*raid_extA)(narete), ddl, taphi, nbne, poids, force,
                   Dimf_thermi(force), -1., pa);
}

// ---------------------------------------------------------------- volume

Vecteur* ElemThermi::SM_charge_vol_E(DdlElement&, const Tableau<Vecteur>& taphi, int nbne, const Vecteur& poids,
                                     const Coordonnee& force, const ParaAlgoControle&, bool atdt)
{
  Refus_axi_thermi(texte_vol_axi, texte_vol_axi_suite, " ElemThermi::SM_charge_vol_E ( ...");
  return Densite_E(*defo, *residu, taphi, nbne, poids, force, force.Dimension(), atdt);
}

void ElemThermi::SMR_charge_vol_I(DdlElement& ddl, const Tableau<Vecteur>& taphi, int nbne, const Vecteur& poids,
                                  const Coordonnee& force, const ParaAlgoControle& pa)
{
  Refus_axi_thermi(texte_vol_axi, texte_vol_axi_suite, " ElemThermi::SMR_charge_vol_I ( ...");
  Densite_I(*defo, *residu, *raideur, ddl, taphi, nbne, poids, force, force.Dimension(), -1., pa);
}

// ---------------------------------------------------------------- pressure

Vecteur* ElemThermi::SM_charge_pres_E(DdlElement&, int nface, const Tableau<Vecteur>& taphi, int nbne,
                                      const Vecteur& poids, double pression, const ParaAlgoControle&, bool atdt)
{
  const bool axi = ParaGlob::AxiSymetrie();
  Deformation& D = axi ? *defo_aretes(nface) : *defo_faces(nface);
  Vecteur& R = axi ? *(*res_extA)(nface) : *(*res_extS)(nface);
  const int dimf = axi ? 2 : 3;
  Coordonnee F(3);
  int ni = 1;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg(), ++ni)
  {
    const Met_abstraite::Expli ex = Expli_thermi(D, atdt);
    OC::Verif_base_surface(*ex.giB_t, " ElemThermi::SM_charge_pres (DdlElement & ...nbvec=  ");
    double N[3], n[3];
    OC::Normale(*ex.giB_t, N, n, lieu_normale_thermi);
    for (int i = 1; i <= 3; i++) F(i) = -pression * n[i - 1];
    OC::Ajoute_residu(R, taphi(ni), nbne, dimf, F, *ex.jacobien_t * poids(ni));
  }
  return &R;
}

Element::ResRaid ElemThermi::SMR_charge_pres_I(DdlElement& ddl, int nface, const Tableau<Vecteur>& taphi, int nbne,
                                               const Vecteur& poids, double pression, const ParaAlgoControle& pa)
{
  const bool axi = ParaGlob::AxiSymetrie();
  Deformation& D = axi ? *defo_aretes(nface) : *defo_faces(nface);
  ResRaid el;
  el.res = axi ? (*res_extA)(nface) : (*res_extS)(nface);
  el.raid = axi ? (*raid_extA)(nface) : (*raid_extS)(nface);
  const int dimf = axi ? 2 : 3;
  const int nd = ddl.NbDdl();
  const bool avec_raid = pa.Var_charge_externe();
  std::vector<double>& dn = Travail_dn_thermi();
  std::vector<double>& dF = Travail_dF_thermi(nd);
  Coordonnee F(3);
  int ni = 1;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg(), ++ni)
  {
    const Met_abstraite::Impli& ex = D.Cal_implicit(true, true);
    OC::Verif_base_surface(*ex.giB_tdt, " ElemThermi::SM_charge_pres (DdlElement & ...nbvec=  ");
    double N[3], n[3];
    const double nN = OC::Normale(*ex.giB_tdt, N, n, lieu_normale_thermi);
    for (int i = 1; i <= 3; i++) F(i) = -pression * n[i - 1];
    if (avec_raid)
    {
      OC::Var_normale(*ex.giB_tdt, *ex.d_giB_tdt, N, nN, nd, dn);
      for (int j = 0; j < 3 * nd; j++) dF[j] = -pression * dn[j];
    }
    OC::Ajoute_pression(*el.res, avec_raid ? el.raid : nullptr, taphi(ni), nbne, dimf, F, dF, *ex.jacobien_tdt,
                        ex.d_jacobien_tdt, poids(ni), nd);
  }
  LibereTenseur();
  return el;
}

// ---------------------------------------------------------------- carried line force

Vecteur* ElemThermi::SM_charge_line_Suiv_E(DdlElement&, int narete, const Tableau<Vecteur>& taphi, int nbne,
                                           const Vecteur& poids, const Coordonnee& force, const ParaAlgoControle&,
                                           bool atdt)
{
  Deformation& D = *defo_aretes(narete);
  Vecteur& R = *(*res_extA)(narete);
  const int dimf = ParaGlob::AxiSymetrie() ? 1 : 2;
  OC::ForceLigneSuiveuse f;
  int ni = 1;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg(), ++ni)
  {
    const Met_abstraite::Expli ex = Expli_thermi(D, atdt);
    Verif_ligne_suiveuse_thermi();
    f.Calcule(force, ex.giB_0->Coordo(1), ex.giB_t->Coordo(1));
    const double Jw = *ex.jacobien_t * poids(ni);
    const Vecteur& phi = taphi(ni);
    for (int ne = 1, ix = 1; ne <= nbne; ++ne)
      for (int i = 0; i < dimf; ++i, ++ix) R(ix) += phi(ne) * f.F[i] * Jw;
  }
  return &R;
}

Element::ResRaid ElemThermi::SMR_charge_line_Suiv_I(DdlElement& ddl, int narete, const Tableau<Vecteur>& taphi,
                                                    int nbne, const Vecteur& poids, const Coordonnee& force,
                                                    const ParaAlgoControle& pa)
{
  Deformation& D = *defo_aretes(narete);
  ResRaid el;
  el.res = (*res_extA)(narete);
  el.raid = (*raid_extA)(narete);
  Vecteur& R = *el.res;
  Mat_pleine& K = *el.raid;
  const bool avec_raid = pa.Var_charge_externe();
  const int nd = ddl.NbDdl();
  OC::ForceLigneSuiveuse f;
  int ni = 1;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg(), ++ni)
  {
    const Met_abstraite::Impli& ex = D.Cal_implicit(true, true);
    Verif_ligne_suiveuse_thermi();
    f.Calcule(force, ex.giB_0->Coordo(1), ex.giB_tdt->Coordo(1));
    const double J = *ex.jacobien_tdt;
    const double w = poids(ni);
    const Vecteur& phi = taphi(ni);
    for (int ne = 1, ix = 1; ne <= nbne; ++ne)
      for (int i = 0; i < 2; ++i, ++ix) R(ix) += phi(ne) * f.F[i] * w * J;
    if (!avec_raid) continue;
    const Tableau<BaseB>& dgi = *ex.d_giB_tdt;
    const Vecteur& dJ = *ex.d_jacobien_tdt;
    for (int j = 1; j <= nd; ++j)
    {
      double df[2];
      f.Variation(dgi(j).Coordo(1), df);
      for (int ne = 1, ix = 1; ne <= nbne; ++ne)
        for (int i = 0; i < 2; ++i, ++ix) K(ix, j) -= phi(ne) * w * (f.F[i] * dJ(j) + J * df[i]);
    }
  }
  LibereTenseur();
  return el;
}

// ---------------------------------------------------------------- carried surface force

Vecteur* ElemThermi::SM_charge_surf_Suiv_E(DdlElement&, int nface, const Tableau<Vecteur>& taphi, int nbne,
                                           const Vecteur& poids, const Coordonnee& force, const ParaAlgoControle&,
                                           bool atdt)
{
  Vecteur& R = *(*res_extS)(nface);
  const double nF = force.Norme();
  if (nF < ConstMath::trespetit) return &R;
  Verif_surface_suiveuse_thermi("\n erreur, ce type de chargement n'est valide sur pour la dimension 3 !!  et non axi");
  Deformation& D = *defo_faces(nface);
  const int dimf = ParaGlob::AxiSymetrie() ? 2 : 3;
  OC::ForceSuiveuse f;
  int ni = 1;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg(), ++ni)
  {
    const Met_abstraite::Expli ex = Expli_thermi(D, atdt);
    f.Calcule(force, nF, ex.giB_0->Coordo(1), ex.giB_0->Coordo(2), ex.giB_t->Coordo(1), ex.giB_t->Coordo(2),
              false);
    const double Jw = *ex.jacobien_t * poids(ni);
    const Vecteur& phi = taphi(ni);
    for (int ne = 1, ix = 1; ne <= nbne; ++ne)
      for (int i = 0; i < dimf; ++i, ++ix) R(ix) += phi(ne) * f.A[i] * Jw;
  }
  return &R;
}

Element::ResRaid ElemThermi::SMR_charge_surf_Suiv_I(DdlElement& ddl, int nface, const Tableau<Vecteur>& taphi,
                                                    int nbne, const Vecteur& poids, const Coordonnee& force,
                                                    const ParaAlgoControle& pa)
{
  ResRaid el;
  el.res = (*res_extS)(nface);
  el.raid = (*raid_extS)(nface);
  const double nF = force.Norme();
  if (nF < ConstMath::trespetit) return el;
  Deformation& D = *defo_faces(nface);
  Vecteur& R = *el.res;
  Mat_pleine& K = *el.raid;
  const bool avec_raid = pa.Var_charge_externe();
  const int nd = ddl.NbDdl();
  const int dimf = Dimf_thermi(force);
  OC::ForceSuiveuse f;
  int ni = 1;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg(), ++ni)
  {
    const Met_abstraite::Impli& ex = D.Cal_implicit(true, true);
    Verif_surface_suiveuse_thermi(
        "\n erreur, ce type de chargement n'est valide pour pour la dimension 3 !!  et non axi");
    if (ex.giB_tdt->NbVecteur() != 2)
    {
      std::cout << "\n erreur, pb de nombre de vecteurs pour la surface !!"
                << " ElemThermi::SM_charge_surf_Suiv_I  (....  " << ex.giB_tdt->NbVecteur() << " dim = "
                << ParaGlob::Dimension();
      Sortie(1);
    }
    f.Calcule(force, nF, ex.giB_0->Coordo(1), ex.giB_0->Coordo(2), ex.giB_tdt->Coordo(1), ex.giB_tdt->Coordo(2),
              false);
    const double J = *ex.jacobien_tdt;
    const double w = poids(ni);
    const Vecteur& phi = taphi(ni);
    for (int ne = 1, ix = 1; ne <= nbne; ++ne)
      for (int i = 0; i < dimf; ++i, ++ix) R(ix) += phi(ne) * f.A[i] * w * J;
    if (!avec_raid) continue;
    const Tableau<BaseB>& dgi = *ex.d_giB_tdt;
    const Vecteur& dJ = *ex.d_jacobien_tdt;
    for (int j = 1; j <= nd; ++j)
    {
      // the variation of the carried direction before its normalisation
      const OC::Vec3 dV = f.Variation_V(OC::De(dgi(j).Coordo(1)), OC::De(dgi(j).Coordo(2)));
      for (int ne = 1, ix = 1; ne <= nbne; ++ne)
        for (int i = 0; i < dimf; ++i, ++ix) K(ix, j) -= phi(ne) * w * (f.A[i] * dJ(j) + J * dV[i]);
    }
  }
  LibereTenseur();
  return el;
}

// ---------------------------------------------------------------- hydrostatic pressure

Vecteur* ElemThermi::SM_charge_hydro_E(DdlElement&, int nface, const Tableau<Vecteur>& taphi, int nbne,
                                       const Vecteur& poids, const Coordonnee& dir_normale, const double& poidvol,
                                       const Coordonnee& point_surface, const ParaAlgoControle&, bool atdt)
{
  Refus_axi_thermi(texte_hydro_axi, "", " ElemThermi::SM_charge_hydro_E ( ...");
  Vecteur& R = *(*res_extS)(nface);
  if (poidvol < ConstMath::trespetit) return &R;
  Deformation& D = *defo_faces(nface);
  Coordonnee F(3);
  int ni = 1;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg(), ++ni)
  {
    const double d = Profondeur_thermi(D, dir_normale, point_surface);
    if (d <= 0.) continue;  // above the free surface
    const double p = -poidvol * d;
    const Met_abstraite::Expli ex = Expli_thermi(D, atdt);
    OC::Verif_base_surface(*ex.giB_t, " ElemThermi::SM_charge_hydro_E (DdlElement & ...nbvec=  ");
    double N[3], n[3];
    OC::Normale(*ex.giB_t, N, n, lieu_normale_thermi);
    for (int i = 1; i <= 3; i++) F(i) = p * n[i - 1];
    OC::Ajoute_residu(R, taphi(ni), nbne, 3, F, *ex.jacobien_t * poids(ni));
  }
  return &R;
}

Element::ResRaid ElemThermi::SMR_charge_hydro_I(DdlElement& ddl, int nface, const Tableau<Vecteur>& taphi, int nbne,
                                                const Vecteur& poids, const Coordonnee& dir_normale,
                                                const double& poidvol, const Coordonnee& point_surface,
                                                const ParaAlgoControle& pa)
{
  Refus_axi_thermi(texte_hydro_axi, "", " ElemThermi::SM_charge_hydro_I ( ...");
  ResRaid el;
  el.res = (*res_extS)(nface);
  el.raid = (*raid_extS)(nface);
  if (poidvol < ConstMath::trespetit) return el;
  Deformation& D = *defo_faces(nface);
  const int nd = ddl.NbDdl();
  const bool avec_raid = pa.Var_charge_externe();
  std::vector<double>& dn = Travail_dn_thermi();
  std::vector<double>& dF = Travail_dF_thermi(nd);
  Coordonnee F(3);
  int ni = 1;
  for (D.PremierPtInteg(); D.DernierPtInteg(); D.NevezPtInteg(), ++ni)
  {
    const double d = Profondeur_thermi(D, dir_normale, point_surface);
    if (d <= 0.) continue;  // above the free surface
    const double p = -poidvol * d;
    const Met_abstraite::Impli& ex = D.Cal_implicit(true, true);
    OC::Verif_base_surface(*ex.giB_tdt, " ElemThermi::SMR_charge_hydro_I  (....  ");
    double N[3], n[3];
    const double nN = OC::Normale(*ex.giB_tdt, N, n, lieu_normale_thermi);
    for (int i = 1; i <= 3; i++) F(i) = p * n[i - 1];
    if (avec_raid)
    {
      OC::Var_normale(*ex.giB_tdt, *ex.d_giB_tdt, N, nN, nd, dn);
      // the position's variations, read after the metric (its tables are shared)
      const Tableau<Coordonnee>& dM = D.Der_Posi_tdt();
      for (int j = 1; j <= nd; j++)
      {
        double ndM = 0.;
        for (int i = 1; i <= dir_normale.Dimension(); i++) ndM += dir_normale(i) * dM(j)(i);
        for (int i = 0; i < 3; i++) dF[3 * (j - 1) + i] = p * dn[3 * (j - 1) + i] + poidvol * ndM * n[i];
      }
    }
    OC::Ajoute_pression(*el.res, avec_raid ? el.raid : nullptr, taphi(ni), nbne, 3, F, dF, *ex.jacobien_tdt,
                        ex.d_jacobien_tdt, poids(ni), nd);
  }
  LibereTenseur();
  return el;
}
