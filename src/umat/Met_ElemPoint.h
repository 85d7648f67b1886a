#ifndef MET_ELEMPOINT_H
#define MET_ELEMPOINT_H

// Metric of the UMAT point kinds: the bases at t and t+dt come from the UMAT record, not
// from nodes; the base at 0 is the canonical one (metric at 0 the identity, Jacobian 1).

#include "kinematics/Met_abstraite.h"

class UmatAbaqus;

class Met_ElemPoint : public Met_abstraite
{
 public:
  Met_ElemPoint() = default;
  // dim_base components per vector, nbvec vectors, the quantities of tab_var; the bases
  // are set to the canonical one (at t and t+dt until the first request).
  Met_ElemPoint(int dim_base, int nbvec, const DdlElement& tab, const Tableau<Enum_variable_metrique>& tab_var,
                int nomb_noeud = 0);
  Met_ElemPoint(const Met_ElemPoint& a) = default;
  Met_ElemPoint& operator=(const Met_abstraite& a) override
  {
    Met_abstraite::operator=(a);
    return *this;
  }

  // The bases at t and t+dt become the record's; nothing else changes.
  void Mise_a_jour(const UmatAbaqus& umat);
  // Metric tensors at 0 and t (when premier_calcul), at t+dt with its Jacobian and dual
  // base; returns the UMAT record of the metric (valid until the next computation).
  const Umat_cont& Calcul_grandeurs_Umat(bool premier_calcul);

 protected:
  // The bases are never computed from nodes.
  void Calcul_giB_0(const Tableau<Noeud*>&, const Mat_pleine&, int, const Vecteur&) override {}
  void Calcul_giB_t(const Tableau<Noeud*>&, const Mat_pleine&, int, const Vecteur&) override {}
  void Calcul_giB_tdt(const Tableau<Noeud*>&, const Mat_pleine&, int, const Vecteur&) override {}
};

#endif
