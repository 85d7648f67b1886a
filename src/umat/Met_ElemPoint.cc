/*
 * Supplies a metric whose bases are given instead of computed: the constructor sets the canonical
 * base, Mise_a_jour then takes those at t and t+dt from a UMAT record, and Calcul_grandeurs_Umat,
 * called after it, derives the tensors, Jacobians and dual base.
 */
#include "umat/Met_ElemPoint.h"

#include "geometry/BaseB.h"
#include "tensors/ordre2/Tenseur.h"
#include "umat/UmatAbaqus.h"

Met_ElemPoint::Met_ElemPoint(int dim_base, int nbvec, const DdlElement& tab,
                             const Tableau<Enum_variable_metrique>& tab_var, int nomb_noeud)
    : Met_abstraite(dim_base, nbvec, tab, tab_var, nomb_noeud, 0)
{
  // the canonical base at 0, and at t and t+dt until a request brings its own
  if (giB_0 != nullptr) *giB_0 = BaseB(dim_base, nbvec);
  if (giB_t != nullptr) *giB_t = BaseB(dim_base, nbvec);
  if (giB_tdt != nullptr) *giB_tdt = BaseB(dim_base, nbvec);
}

void Met_ElemPoint::Mise_a_jour(const UmatAbaqus& umat)
{
  *giB_t = umat.giB_t;
  *giB_tdt = umat.giB_tdt;
}

const Met_abstraite::Umat_cont& Met_ElemPoint::Calcul_grandeurs_Umat(bool premier_calcul)
{
  // Without premier_calcul, the metric at 0 and t stays that of the last call that had it.
  if (premier_calcul)
  {
    Calcul_gijBB_0();
    Calcul_gijHH_0();
    Jacobien_0();
    Calcul_gijBB_t();
    Calcul_gijHH_t();
  }
  Calcul_gijBB_tdt();
  Calcul_gijHH_tdt();
  Jacobien_tdt();
  Calcul_giH_tdt();
  LibereTenseur();
  return umat_cont;
}
