// Hydrodynamic loads of the mechanical element: a body moving through a fluid at rest
// feels, at each point of a loaded face (3D), edge (2D) or bar end (1D), a drag along its
// velocity, a transverse force and a fluid friction along its tangential velocity, each
// given by a curve of the speed. The implicit form also builds minus the derivative of
// the load with respect to the degrees of freedom (geometry and velocity together).

#include <cmath>

#include "Resolin/Mat_pleine.h"
#include "boundary/ElFrontiere.h"
#include "control/ParaAlgoControle.h"
#include "elements/ElemMeca.h"
#include "elements/ChargeHydrodyna.h"
#include "elements/LesChargeExtSurElement.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "geometry/BaseB.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/Vecteur.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

// Number of entries of the per-entity record table for the space dimension.
int Nb_entites(const ElemGeomC0& geo, int dim)
{
  if (dim == 3) return ParaGlob::AxiSymetrie() ? geo.NbSe() : geo.NbFe();
  if (dim == 2) return geo.NbSe();
  return 2;
}

// The record list of entity num with n items (new items zero).
Tableau<Force_hydroDyna>& Liste_hydro(LesChargeExtSurElement& charges, int nb_entites, int num, int n)
{
  charges.LesHydroDyna_Change_taille(nb_entites);
  Tableau<Force_hydroDyna>& l = (*charges.LesHydroDyna())(num);
  if (l.Taille() != n) l.Change_taille(n);
  return l;
}

const char* const lieu_hydro = " \n ElemMeca::SM_charge_hydrodyn(...";

}  // namespace

// ---------------------------------------------------------------- bar end (1D)

Element::ResRaid ElemMeca::Charge_hydrodyn_bout(const double& poidvol, const Tableau<Vecteur>& taphi, int nbne,
                                                const Vecteur& poids, DdlElement* ddl, Courbe1D* coef_aero_n,
                                                int num, const double& coef_mul, const ParaAlgoControle& pa,
                                                bool atdt)
{
  ResRaid el;
  el.res = (*res_extN)(num);
  el.raid = ddl != nullptr ? (*raid_extN)(num) : nullptr;
  if (std::fabs(poidvol) < ConstMath::trespetit) return el;
  const bool implicite = ddl != nullptr;
  const int dim = ParaGlob::Dimension();
  Tableau<Force_hydroDyna>& enreg = Liste_hydro(Charges_ext_stockees(), 2, num, 1);
  ElFrontiere* fr = Frontiere_points(num, true);
  KV_VERIF(fr != nullptr, "\n erreur, l'element " << num_elt << " n'a pas de point " << num
                                                   << " \n ElemMeca::SM_charge_hydrodyn(...");
  const Noeud* noe = fr->TabNoeud()(1);
  const ChargeHydrodyna::Donnees d{poidvol, nullptr, coef_aero_n, nullptr, coef_mul, dim, nbne, lieu_hydro};
  const ChargeHydrodyna::Calcul calcul =
      implicite ? ChargeHydrodyna::IMPLICITE : (atdt ? ChargeHydrodyna::EXPLICITE_TDT : ChargeHydrodyna::EXPLICITE_T);
  Coordonnee& F_n = enreg(1).F_n;
  const bool avec_raid = implicite && pa.Var_charge_externe();
  ChargeHydrodyna::Bout(*deformation, noe, d, calcul, taphi, poids, *el.res, avec_raid ? el.raid : nullptr,
                        implicite ? ddl->NbDdl() : 0, &F_n);
  return el;
}

// ---------------------------------------------------------------- faces (3D) and edges (2D)

Vecteur& ElemMeca::SM_charge_hydrodyn_E(const double& poidvol, const Tableau<Vecteur>& taphi, int nbne,
                                        Courbe1D* frot_fluid, const Vecteur& poids, Courbe1D* coef_aero_n, int num,
                                        const double& coef_mul, Courbe1D* coef_aero_t, const ParaAlgoControle& pa,
                                        bool atdt)
{
  const int dim = ParaGlob::Dimension();
  if (dim == 1) return *Charge_hydrodyn_bout(poidvol, taphi, nbne, poids, nullptr, coef_aero_n, num, coef_mul, pa,
                                             atdt).res;
  Deformation& D = dim == 3 ? *defSurf(num) : *defArete(num);
  Vecteur& R = dim == 3 ? *(*res_extS)(num) : *(*res_extA)(num);
  if (std::fabs(poidvol) < ConstMath::trespetit) return R;
  const ChargeHydrodyna::Donnees d{poidvol, frot_fluid, coef_aero_n, coef_aero_t, coef_mul, dim, nbne, lieu_hydro};
  Tableau<Force_hydroDyna>& enreg =
      Liste_hydro(Charges_ext_stockees(), Nb_entites(ElementGeometrique(), dim), num, D.Phi1_Taille());
  ChargeHydrodyna::Integre(D, d, atdt ? ChargeHydrodyna::EXPLICITE_TDT : ChargeHydrodyna::EXPLICITE_T, taphi, poids,
                           R, nullptr, 0, &enreg);
  return R;
}

Element::ResRaid ElemMeca::SM_charge_hydrodyn_I(const double& poidvol, const Tableau<Vecteur>& taphi, int nbne,
                                                Courbe1D* frot_fluid, const Vecteur& poids, DdlElement& ddl,
                                                Courbe1D* coef_aero_n, int num, const double& coef_mul,
                                                Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  const int dim = ParaGlob::Dimension();
  if (dim == 1) return Charge_hydrodyn_bout(poidvol, taphi, nbne, poids, &ddl, coef_aero_n, num, coef_mul, pa, true);
  Deformation& D = dim == 3 ? *defSurf(num) : *defArete(num);
  ResRaid el;
  el.res = dim == 3 ? (*res_extS)(num) : (*res_extA)(num);
  el.raid = dim == 3 ? (*raid_extS)(num) : (*raid_extA)(num);
  if (std::fabs(poidvol) < ConstMath::trespetit) return el;
  const ChargeHydrodyna::Donnees d{poidvol, frot_fluid, coef_aero_n, coef_aero_t, coef_mul, dim, nbne, lieu_hydro};
  Tableau<Force_hydroDyna>& enreg =
      Liste_hydro(Charges_ext_stockees(), Nb_entites(ElementGeometrique(), dim), num, D.Phi1_Taille());
  ChargeHydrodyna::Integre(D, d, ChargeHydrodyna::IMPLICITE, taphi, poids, *el.res,
                           pa.Var_charge_externe() ? el.raid : nullptr, ddl.NbDdl(), &enreg);
  return el;
}
