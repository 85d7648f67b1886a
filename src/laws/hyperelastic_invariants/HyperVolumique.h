#ifndef HYPERVOLUMIQUE_H
#define HYPERVOLUMIQUE_H

// Purely volumetric law of the invariant family: the potential depends on the volume
// ratio alone, and every derivative with respect to Qeps and cos3phi is 0. The ten
// potential operations of Hyper3D are written once here from Potentiel_volumique, which
// the concrete law gives.

#include "laws/hyperelastic_invariants/Hyper3D.h"

class HyperVolumique : public Hyper3D
{
 public:
  HyperVolumique(Enum_comp id, Enum_categorie_loi_comp categorie) : Hyper3D(id, categorie, false) {}
  HyperVolumique(const HyperVolumique& a) = default;
  ~HyperVolumique() override = default;

  // ---- the potential w(V) and its derivatives; Qeps and cos3phi are not used
  double PoGrenoble(const double& Qeps, const Invariant& inv) final;
  double PoGrenoble(const Invariant0QepsCosphi& inv_spec, const Invariant& inv) final;
  PoGrenoble_V PoGrenoble_et_V(const double& Qeps, const Invariant& inv) final;
  PoGrenoble_V PoGrenoble_et_V(const Invariant0QepsCosphi& inv_spec, const Invariant& inv) final;
  PoGrenoble_VV PoGrenoble_et_VV(const double& Qeps, const Invariant& inv) final;
  PoGrenoble_VV PoGrenoble_et_VV(const Invariant0QepsCosphi& inv_spec, const Invariant& inv) final;
  PoGrenobleSansPhaseSansVar PoGrenoble(const InvariantQeps& inv_spec, const Invariant& inv) final;
  PoGrenobleAvecPhaseSansVar PoGrenoblePhase(const InvariantQepsCosphi& inv_spec, const Invariant& inv) final;
  PoGrenobleSansPhaseAvecVar PoGrenoble_et_var(const Invariant2Qeps& inv_spec, const Invariant& inv) final;
  PoGrenobleAvecPhaseAvecVar PoGrenoblePhase_et_var(const Invariant2QepsCosphi& inv_spec,
                                                    const Invariant& inv) final;

 protected:
  struct Volumique
  {
    double E = 0., EV = 0., EVV = 0., Ks = 0.;
  };
  // w and what the operation needs of it at V: ordre 0 the value, 1 also EV and the bulk
  // modulus, 2 also EVV.
  virtual Volumique Potentiel_volumique(double V, int ordre) = 0;
};

#endif
