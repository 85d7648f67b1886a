// Hydrodynamic loads of the thermal element base: the action of a fluid at rest on a
// boundary moving through it, on a face in 3D, an edge in 2D or an end point in 1D, with
// its mechanical meaning (one component per space direction and node). The thermal forms
// keep no record of the forces. A point at rest gives nothing; the points after it count.

#include "Resolin/Mat_pleine.h"
#include "boundary/ElFrontiere.h"
#include "control/ParaAlgoControle.h"
#include "elements/ChargeHydrodyna.h"
#include "elements/thermal/ElemThermi.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"

namespace {

const char* const lieu_hydrodyn_thermi = " \n ElemThermi::SM_charge_hydrodyn(...";

// End point nfront of a 1D element: the drag at the velocity of its node, from D.
void Bout_thermi(ElemThermi& el, Deformation& D, const ChargeHydrodyna::Donnees& d, ChargeHydrodyna::Calcul calcul,
                 int nfront, const Tableau<Vecteur>& taphi, const Vecteur& poids, Vecteur& R, Mat_pleine* K, int nd)
{
  ElFrontiere* fr = el.Frontiere_points(nfront, true);
  KV_VERIF(fr != nullptr, "\n erreur, l'element " << el.Num_elt() << " n'a pas de point " << nfront
                                                  << lieu_hydrodyn_thermi);
  ChargeHydrodyna::Bout(D, fr->TabNoeud()(1), d, calcul, taphi, poids, R, K, nd, nullptr);
}

}  // namespace

Vecteur* ElemThermi::SM_charge_hydrodyn_E(const double& poidvol, const Tableau<Vecteur>& taphi, int nbne,
                                          Courbe1D* frot_fluid, const Vecteur& poids, Courbe1D* coef_aero_n,
                                          int nfront, const double& coef_mul, Courbe1D* coef_aero_t,
                                          const ParaAlgoControle&, bool atdt)
{
  const int dim = ParaGlob::Dimension();
  const ChargeHydrodyna::Donnees d{poidvol,  frot_fluid, coef_aero_n, coef_aero_t,
                                   coef_mul, dim,        nbne,        lieu_hydrodyn_thermi};
  const ChargeHydrodyna::Calcul calcul = atdt ? ChargeHydrodyna::EXPLICITE_TDT : ChargeHydrodyna::EXPLICITE_T;
  Vecteur& R = dim == 3 ? *(*res_extS)(nfront) : (dim == 2 ? *(*res_extA)(nfront) : *(*res_extN)(nfront));
  if (poidvol < ConstMath::trespetit) return &R;
  if (dim == 1)
    Bout_thermi(*this, *defo, d, calcul, nfront, taphi, poids, R, nullptr, 0);
  else
    ChargeHydrodyna::Integre(dim == 3 ? *defo_faces(nfront) : *defo_aretes(nfront), d, calcul, taphi, poids, R,
                             nullptr, 0, nullptr);
  return &R;
}

Element::ResRaid ElemThermi::SM_charge_hydrodyn_I(const double& poidvol, const Tableau<Vecteur>& taphi, int nbne,
                                                  Courbe1D* frot_fluid, const Vecteur& poids, DdlElement& ddl,
                                                  Courbe1D* coef_aero_n, int nfront, const double& coef_mul,
                                                  Courbe1D* coef_aero_t, const ParaAlgoControle& pa)
{
  const int dim = ParaGlob::Dimension();
  ResRaid el;
  el.res = dim == 3 ? (*res_extS)(nfront) : (dim == 2 ? (*res_extA)(nfront) : (*res_extN)(nfront));
  el.raid = dim == 3 ? (*raid_extS)(nfront) : (dim == 2 ? (*raid_extA)(nfront) : (*raid_extN)(nfront));
  if (poidvol < ConstMath::trespetit) return el;
  const ChargeHydrodyna::Donnees d{poidvol,  frot_fluid, coef_aero_n, coef_aero_t,
                                   coef_mul, dim,        nbne,        lieu_hydrodyn_thermi};
  Mat_pleine* K = pa.Var_charge_externe() ? el.raid : nullptr;
  if (dim == 1)
    Bout_thermi(*this, *defo, d, ChargeHydrodyna::IMPLICITE, nfront, taphi, poids, *el.res, K, ddl.NbDdl());
  else
    ChargeHydrodyna::Integre(dim == 3 ? *defo_faces(nfront) : *defo_aretes(nfront), d, ChargeHydrodyna::IMPLICITE,
                             taphi, poids, *el.res, K, ddl.NbDdl(), nullptr);
  return el;
}
