// Three-dimensional layer of the invariant hyperelastic laws: the potential of the
// concrete law turned into the derivatives of E = J0 V w with respect to V, bIIb, Ieps,
// on the regular branch (|bIIb| > limite_inf_bIIb) and on the small-deviator branch, where
// the derivatives in bIIb are finite differences of step limite_inf_bIIb (with phase, all
// taken at cos3phi = 0, so that the tangent is the derivative of the stress).

#include <cmath>

#include "laws/hyperelastic_invariants/Hyper3D.h"

namespace {

// The same invariants with bIIb moved by db.
HyperD::Invariant DecaleP3(const HyperD::Invariant& inv, double db)
{
  HyperD::Invariant r = inv;
  r.bIIb += db;
  return r;
}

void NoteP3(HyperD::Invariantpost3D* post, double V, double Q, double c, double w)
{
  // Without a record to fill there is nothing to note, and the potential is computed all the same.
  if (post == nullptr)
    return;
  post->V = V;
  post->Qeps = Q;
  post->cos3phi = c;
  post->potent = w;
}

}  // namespace

HyperD::PotenSansPhaseSansVar Hyper3D::Potentiel(const Invariant& inv, const double& jacobien_0)
{
  PotenSansPhaseSansVar r;
  const double J0 = jacobien_0, V = inv.V, delta = limite_inf_bIIb;
  // Q = sqrt(2 bIIb) has the derivative 1 / Q, which grows without bound near a zero deviator: at
  // bIIb = 5e-13, Q = 1e-6 and the derivative is 1e6. The chain rule is therefore kept for |bIIb|
  // above delta; a value equal to delta goes to the other branch.
  if (std::fabs(inv.bIIb) > delta)
  {
    const InvariantQeps S = InvariantSpecifSansPhase(inv);
    const PoGrenobleSansPhaseSansVar P = PoGrenoble(S, inv);
    r.E = J0 * V * P.E;
    // E contains V both as a factor and inside w, hence the two terms of the product rule.
    r.EV = J0 * (P.E + V * P.EV);
    r.EbIIb = J0 * V * P.EQ * S.dQeps;
    r.Ks = P.Ks;
    NoteP3(Post_en_cours(), V, S.Qeps, 0., P.E);
  }
  else
  {
    // bIIb must not be negative here, because its root is taken directly.
    const double Q0 = std::sqrt(2. * inv.bIIb);
    const PoGrenoble_V P = PoGrenoble_et_V(Q0, inv);
    // The second point lies delta further on, so the difference has a nonzero step even when bIIb
    // = 0.
    const Invariant inv2 = DecaleP3(inv, delta);
    const double Q2 = std::sqrt(2. * (inv.bIIb + delta));
    NoteP3(Post_en_cours(), V, Q2, 0., P.E);
    const double w2 = PoGrenoble(Q2, inv2);
    r.E = J0 * V * P.E;
    r.EV = J0 * (P.E + V * P.EV);
    r.Ks = P.Ks;
    const double d = w2 - P.E;
    // A difference below 1e-16, negative ones included, is taken as zero. For w = 3 Q^2, bIIb = 0
    // and delta = 1e-3: w2 = 0.006, d / delta = 6, the exact slope of w = 6 bIIb.
    r.EbIIb = (d < 1e-16) ? 0. : J0 * V * d / delta;
  }
  return r;
}

HyperD::PotenAvecPhaseSansVar Hyper3D::PotentielPhase(const Invariant& inv, const double& jacobien_0)
{
  PotenAvecPhaseSansVar r;
  const double J0 = jacobien_0, V = inv.V, delta = limite_inf_bIIb;
  if (std::fabs(inv.bIIb) > delta)
  {
    const InvariantQepsCosphi S = InvariantSpecif(inv);
    const PoGrenobleAvecPhaseSansVar P = PoGrenoblePhase(S, inv);
    NoteP3(Post_en_cours(), V, S.Qeps, S.cos3phi, P.E);
    r.E = J0 * V * P.E;
    // cos3phi depends on V as well, so the change of w with V has a direct part and a part through
    // the phase.
    r.EV = J0 * (P.E + V * (P.EV + P.Ecos3phi * S.dcos3phi_dV));
    r.EIeps = J0 * V * P.Ecos3phi * S.dcos3phi_dIeps;
    r.EbIIb = J0 * V * (P.EQ * S.dQeps + P.Ecos3phi * S.dcos3phi_dbIIb);
    r.EbIIIb = J0 * V * P.Ecos3phi * S.dcos3phi_dbIIIb;
    r.Ks = P.Ks;
  }
  else
  {
    // every point of the branch at cos3phi = 0: one smooth potential of V and bIIb
    const double Q0 = std::sqrt(2. * inv.bIIb);
    const PoGrenoble_V P = PoGrenoble_et_V(Invariant0QepsCosphi(Q0, 0.), inv);
    const Invariant inv2 = DecaleP3(inv, delta);
    const Invariant0QepsCosphi S2 = Invariant0Specif(inv2);
    // Only Qeps of the shifted point enters the potential; its cos3phi goes to the post-processing
    // record.
    const double w2 = PoGrenoble(Invariant0QepsCosphi(S2.Qeps, 0.), inv2);
    NoteP3(Post_en_cours(), V, S2.Qeps, S2.cos3phi, P.E);
    r.E = J0 * V * P.E;
    r.EV = J0 * (P.E + V * P.EV);
    // Ieps acts on E through cos3phi alone, which is held fixed on this branch.
    r.EIeps = 0.;
    r.Ks = P.Ks;
    const double d = w2 - P.E;
    r.EbIIb = (d < 1e-16) ? 0. : J0 * V * d / delta;
  }
  return r;
}

namespace {

// The small-deviator branch shared by the two forms with variations: P at bIIb, P2 at
// bIIb + delta, w3 at bIIb + 2 delta.
template <class R>
void Petit_deviateur_P3(R& r, double J0, double V, double delta, const Hyper3D::PoGrenoble_VV& P,
                        const Hyper3D::PoGrenoble_V& P2, double w3)
{
  // R may be either result type with variations, so only fields that both have are set.
  // Derivatives in Ieps and bIIIb stay as the constructor of r left them.
  r.E = J0 * V * P.E;
  r.Ks = P.Ks;
  r.EV = J0 * (P.E + V * P.EV);
  const double dif1 = P2.E - P.E;
  // Same cut-off as in the forms without variations, so stress and tangent switch to zero
  // together.
  r.EbIIb = (dif1 < 1e-16) ? 0. : J0 * V * dif1 / delta;
  r.EVV = J0 * (2. * P.EV + V * P.EVV);
  // Second forward difference over bIIb, bIIb + delta and bIIb + 2 delta. For w = bIIb^2 from 0
  // with delta = 1e-3: (0 + 4e-6 - 2e-6) / 1e-6 = 2. A negative curvature is set to zero by the
  // test below.
  const double dif2 = P.E + w3 - 2. * P2.E;
  r.EbIIb2 = (dif2 < 1e-16) ? 0. : J0 * V * dif2 / (delta * delta);
  // Derivative in V of J0 V (w2 - w) / delta: the first term comes from the factor V, the second
  // from the potentials. V must not be zero.
  r.EbIIbV = r.EbIIb / V + J0 * V * (P2.EV - P.EV) / delta;
}

}  // namespace

HyperD::PotenSansPhaseAvecVar Hyper3D::Potentiel_et_var(const Invariant& inv, const double& jacobien_0)
{
  PotenSansPhaseAvecVar r;
  const double J0 = jacobien_0, V = inv.V, delta = limite_inf_bIIb;
  if (std::fabs(inv.bIIb) > delta)
  {
    const Invariant2Qeps T = Invariant2SpecifSansPhase(inv);
    const PoGrenobleSansPhaseAvecVar P = PoGrenoble_et_var(T, inv);
    NoteP3(Post_en_cours(), V, T.Qeps, 0., P.E);
    r.E = J0 * V * P.E;
    r.Ks = P.Ks;
    r.EV = J0 * (P.E + V * P.EV);
    r.EbIIb = J0 * V * P.EQ * T.dQeps;
    r.EVV = J0 * (2. * P.EV + V * P.EVV);
    // Second-order chain rule: the curvature of w in Q, plus its slope times the curvature of Q in
    // bIIb.
    r.EbIIb2 = J0 * V * (P.EQQ * T.dQeps * T.dQeps + P.EQ * T.dQeps2);
    r.EbIIbV = J0 * T.dQeps * (P.EQ + V * P.EQV);
  }
  else
  {
    const double Q0 = std::sqrt(2. * inv.bIIb);
    const PoGrenoble_VV P = PoGrenoble_et_VV(Q0, inv);
    const Invariant inv2 = DecaleP3(inv, delta);
    const double Q2 = std::sqrt(2. * (inv.bIIb + delta));
    NoteP3(Post_en_cours(), V, Q2, 0., P.E);
    // The V derivative is needed at this point for EbIIbV; the third point serves only EbIIb2, so
    // its value is enough.
    const PoGrenoble_V P2 = PoGrenoble_et_V(Q2, inv2);
    const Invariant inv3 = DecaleP3(inv, 2. * delta);
    const double Q3 = std::sqrt(2. * (inv.bIIb + 2. * delta));
    const double w3 = PoGrenoble(Q3, inv3);
    Petit_deviateur_P3(r, J0, V, delta, P, P2, w3);
  }
  return r;
}

HyperD::PotenAvecPhaseAvecVar Hyper3D::PotentielPhase_et_var(const Invariant& inv, const double& jacobien_0)
{
  PotenAvecPhaseAvecVar r;
  const double J0 = jacobien_0, V = inv.V, delta = limite_inf_bIIb;
  if (std::fabs(inv.bIIb) > delta)
  {
    const Invariant2QepsCosphi T = Invariant2Specif(inv);
    const PoGrenobleAvecPhaseAvecVar P = PoGrenoblePhase_et_var(T, inv);
    NoteP3(Post_en_cours(), V, T.Qeps, T.cos3phi, P.E);
    const double dQ = T.dQeps, cV = T.dcos3phi_dV, cI = T.dcos3phi_dIeps, cb = T.dcos3phi_dbIIb;
    // A is the derivative in V, at fixed cos3phi, of V times dw/dcos3phi. It recurs in the second
    // derivatives that combine V with the phase.
    const double A = P.EVcos3phi * V + P.Ecos3phi;
    r.E = J0 * V * P.E;
    r.Ks = P.Ks;
    r.EV = J0 * (P.E + V * (P.EV + P.Ecos3phi * cV));
    r.EIeps = J0 * V * P.Ecos3phi * cI;
    r.EbIIb = J0 * V * (P.EQ * dQ + P.Ecos3phi * cb);
    r.EVV = J0 * (2. * cV * A + 2. * P.EV + V * P.EVV + V * P.Ecos3phi2 * cV * cV + V * P.Ecos3phi * T.dcos3phi_dV2);
    r.EIeps2 = J0 * V * (P.Ecos3phi2 * cI * cI + P.Ecos3phi * T.dcos3phi_dIeps2);
    r.EbIIb2 = J0 * V *
               (P.EQQ * dQ * dQ + 2. * P.EQcos3phi * dQ * cb + P.Ecos3phi2 * cb * cb + P.EQ * T.dQeps2 +
                P.Ecos3phi * T.dcos3phi_dbIIb2);
    // No mixed second derivative of cos3phi in V and Ieps enters, which relies on these two acting
    // on bIIIb through separate terms. EbIIbV and EbIIbIeps do carry such a term.
    r.EIepsV = J0 * (cI * A + V * P.Ecos3phi2 * cV * cI);
    r.EbIIbV = J0 * (dQ * (P.EQV * V + P.EQ) + cb * A + V * P.EQcos3phi * cV * dQ + V * P.Ecos3phi2 * cV * cb +
                     V * P.Ecos3phi * T.dcos3phi_dVdbIIb);
    r.EbIIbIeps = J0 * V * (P.EQcos3phi * cI * dQ + P.Ecos3phi2 * cI * cb + P.Ecos3phi * T.dcos3phi_dIepsdbIIb);
    // along bIIIb when it is an invariant of its own (cB = 0 otherwise)
    const double cB = T.dcos3phi_dbIIIb;
    r.EbIIIb = J0 * V * P.Ecos3phi * cB;
    r.EbIIIbV = J0 * (cB * A + V * P.Ecos3phi2 * cV * cB);
    r.EbIIIbIeps = J0 * V * P.Ecos3phi2 * cI * cB;
    r.EbIIIbbIIb = J0 * V * (P.EQcos3phi * dQ * cB + P.Ecos3phi2 * cb * cB + P.Ecos3phi * T.dcos3phi_dbIIbdbIIIb);
    // There is no term in a second derivative of cos3phi, which holds as long as cos3phi is linear
    // in bIIIb.
    r.EbIIIb2 = J0 * V * P.Ecos3phi2 * cB * cB;
  }
  else
  {
    // every point of the branch at cos3phi = 0, as in PotentielPhase
    const double Q0 = std::sqrt(2. * inv.bIIb);
    const PoGrenoble_VV P = PoGrenoble_et_VV(Invariant0QepsCosphi(Q0, 0.), inv);
    const Invariant inv2 = DecaleP3(inv, delta);
    const Invariant0QepsCosphi S2 = Invariant0Specif(inv2);
    NoteP3(Post_en_cours(), V, S2.Qeps, S2.cos3phi, P.E);
    const PoGrenoble_V P2 = PoGrenoble_et_V(Invariant0QepsCosphi(S2.Qeps, 0.), inv2);
    const Invariant inv3 = DecaleP3(inv, 2. * delta);
    // inv3.bIIb already includes the shift of 2 delta, so nothing is added under the root.
    const double w3 = PoGrenoble(Invariant0QepsCosphi(std::sqrt(2. * inv3.bIIb), 0.), inv3);
    Petit_deviateur_P3(r, J0, V, delta, P, P2, w3);
  }
  return r;
}
