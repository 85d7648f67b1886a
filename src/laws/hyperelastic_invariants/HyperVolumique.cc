/*
 * Each operation hands inv.V to the concrete law's Potentiel_volumique, asks for the lowest order
 * that fills its result, and copies the fields across: order 0 for the bare energy, 1 where EV and
 * Ks are returned, 2 where EVV is returned as well. The first argument only selects the overload
 * or the shape of the result, which is why it is left unnamed. No result is kept in this class
 * between calls.
 */
#include "laws/hyperelastic_invariants/HyperVolumique.h"

double HyperVolumique::PoGrenoble(const double&, const Invariant& inv) { return Potentiel_volumique(inv.V, 0).E; }

double HyperVolumique::PoGrenoble(const Invariant0QepsCosphi&, const Invariant& inv)
{
  return Potentiel_volumique(inv.V, 0).E;
}

Hyper3D::PoGrenoble_V HyperVolumique::PoGrenoble_et_V(const double&, const Invariant& inv)
{
  const Volumique p = Potentiel_volumique(inv.V, 1);
  PoGrenoble_V r;
  r.E = p.E;
  r.EV = p.EV;
  r.Ks = p.Ks;
  return r;
}

Hyper3D::PoGrenoble_V HyperVolumique::PoGrenoble_et_V(const Invariant0QepsCosphi&, const Invariant& inv)
{
  // The value is a placeholder that picks the double overload, which ignores it, so both
  // signatures give the same result.
  const double Qeps = 0.;
  return PoGrenoble_et_V(Qeps, inv);
}

Hyper3D::PoGrenoble_VV HyperVolumique::PoGrenoble_et_VV(const double&, const Invariant& inv)
{
  const Volumique p = Potentiel_volumique(inv.V, 2);
  PoGrenoble_VV r;
  r.E = p.E;
  r.EV = p.EV;
  r.EVV = p.EVV;
  r.Ks = p.Ks;
  return r;
}

Hyper3D::PoGrenoble_VV HyperVolumique::PoGrenoble_et_VV(const Invariant0QepsCosphi&, const Invariant& inv)
{
  const double Qeps = 0.;
  return PoGrenoble_et_VV(Qeps, inv);
}

Hyper3D::PoGrenobleSansPhaseSansVar HyperVolumique::PoGrenoble(const InvariantQeps&, const Invariant& inv)
{
  const Volumique p = Potentiel_volumique(inv.V, 1);
  PoGrenobleSansPhaseSansVar r;
  r.E = p.E;
  r.EV = p.EV;
  r.Ks = p.Ks;
  return r;
}

Hyper3D::PoGrenobleAvecPhaseSansVar HyperVolumique::PoGrenoblePhase(const InvariantQepsCosphi&, const Invariant& inv)
{
  const Volumique p = Potentiel_volumique(inv.V, 1);
  PoGrenobleAvecPhaseSansVar r;
  r.E = p.E;
  r.EV = p.EV;
  r.Ks = p.Ks;
  return r;
}

Hyper3D::PoGrenobleSansPhaseAvecVar HyperVolumique::PoGrenoble_et_var(const Invariant2Qeps&, const Invariant& inv)
{
  // Order 2 is needed because EVV is copied below; order 1 covers only E, EV and Ks.
  const Volumique p = Potentiel_volumique(inv.V, 2);
  PoGrenobleSansPhaseAvecVar r;
  r.E = p.E;
  r.EV = p.EV;
  r.EVV = p.EVV;
  // w does not vary with Qeps, so the cross derivative vanishes.
  r.EQV = 0.;
  r.Ks = p.Ks;
  return r;
}

Hyper3D::PoGrenobleAvecPhaseAvecVar HyperVolumique::PoGrenoblePhase_et_var(const Invariant2QepsCosphi&,
                                                                          const Invariant& inv)
{
  const Volumique p = Potentiel_volumique(inv.V, 2);
  PoGrenobleAvecPhaseAvecVar r;
  r.E = p.E;
  r.EV = p.EV;
  r.EVV = p.EVV;
  r.EQV = 0.;
  r.Ks = p.Ks;
  return r;
}
