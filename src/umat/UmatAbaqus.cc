#include "umat/UmatAbaqus.h"

#include <algorithm>

#include "points/PtIntegMecaInterne.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre4/NevezTenseurQ.h"
#include "tensors/ordre4/TenseurQ.h"

UmatAbaqus::UmatAbaqus(int d, int e)
    : sigma(NevezTenseurHH(std::min(d, e))),
      d_sigma_deps(NevezTenseurHHHH(11 * std::min(d, e))),
      eps_tdt(NevezTenseurBB(std::min(d, e))),
      delta_eps(NevezTenseurBB(std::min(d, e))),
      coordonnee(d),
      giB_t(d, std::min(d, e)),
      giB_tdt(d, std::min(d, e)),
      N_t(d),
      N_tdt(d),
      dim_tenseurs(std::min(d, e))
{
}

UmatAbaqus::UmatAbaqus(const UmatAbaqus& a)
    : sigma(NevezTenseurHH(*a.sigma)),
      d_sigma_deps(NevezTenseurHHHH(*a.d_sigma_deps)),
      energie_elastique(a.energie_elastique),
      dissipation_plastique(a.dissipation_plastique),
      dissipation_visqueuse(a.dissipation_visqueuse),
      eps_tdt(NevezTenseurBB(*a.eps_tdt)),
      delta_eps(NevezTenseurBB(*a.delta_eps)),
      temps_t(a.temps_t),
      temps_tdt(a.temps_tdt),
      delta_t(a.delta_t),
      temper_t(a.temper_t),
      delta_temper(a.delta_temper),
      dim_tens(a.dim_tens),
      nb_tau_ij(a.nb_tau_ij),
      nb_ij_tenseur(a.nb_ij_tenseur),
      nb_elem(a.nb_elem),
      nb_pt_integ(a.nb_pt_integ),
      nb_increment(a.nb_increment),
      coordonnee(a.coordonnee),
      giB_t(a.giB_t),
      giB_tdt(a.giB_tdt),
      N_t(a.N_t),
      N_tdt(a.N_tdt),
      dim_tenseurs(a.dim_tenseurs)
{
}

UmatAbaqus::~UmatAbaqus()
{
  delete sigma;
  delete d_sigma_deps;
  delete eps_tdt;
  delete delta_eps;
}

void UmatAbaqus::Transfert_Umat_ptInteg_t(PtIntegMecaInterne& pt) const
{
  pt.EpsBB() = *eps_tdt;
  pt.DeltaEpsBB() = *delta_eps;
  pt.SigHH_t() = *sigma;
}

void UmatAbaqus::Transfert_Umat_ptInteg_tdt(PtIntegMecaInterne& pt) const { pt.SigHH() = *sigma; }
