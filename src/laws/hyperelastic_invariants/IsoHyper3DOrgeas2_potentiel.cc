// Potential of the Orgeas 2 hyperelastic law: the working coefficients at a point and the
// ten potential operations the family base calls.

#include <cmath>

#include "containers/Tableau.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "laws/hyperelastic_invariants/IsoHyper3DOrgeas2.h"

namespace {

// x + sqrt(x^2 + a^2) without cancellation (a > 0); always positive.
inline double og2p_plus(double x, double a)
{
  // s exceeds |x| because a > 0. For negative x the sum would subtract two nearly equal numbers,
  // so the conjugate form is used: with x = -3 and a = 4, s = 5 and 16 / (5 + 3) = 2, the same as
  // -3 + 5.
  const double s = std::sqrt(x * x + a * a);
  return x >= 0. ? x + s : a * a / (s - x);
}

// x - sqrt(x^2 + a^2) without cancellation; always negative.
inline double og2p_moins(double x, double a) { return -og2p_plus(-x, a); }

}  // namespace

// The quantities of the deviatoric part at Q for one set of coefficients.
struct IsoHyper3DOrgeas2::Termes
{
  // P holds the working coefficients after temperature, curves and functions. P[c_Q0s] and
  // P[c_mu01] must be nonzero because h divides by them, and a1 and a2 because the asinh arguments
  // do; a1_2 and a2_2 must be their squares. The shift h is chosen so that h - s10 = -Q0s / mu01,
  // which cancels Q0s in EQ at Q = 0. With a1 = 1, mu01 = 1 and Q0s = 2, h = -0.75, s10 = 1.25 and
  // EQ(0) = 2 - 2 = 0.
  Termes(double Q_, const double* P, double a1, double a2, double a1_2, double a2_2)
      : Q(Q_),
        Q0s(P[c_Q0s]),
        Q0e(P[c_Q0e]),
        mu01(P[c_mu01]),
        mu02(P[c_mu02]),
        mu03(P[c_mu03]),
        h((a1_2 * mu01 * mu01 - Q0s * Q0s) / (2. * mu01 * Q0s)),
        s1(std::sqrt((Q + h) * (Q + h) + a1_2)),
        s10(std::sqrt(h * h + a1_2)),
        v(std::sqrt((Q - Q0e) * (Q - Q0e) + a2_2)),
        w(std::sqrt(Q0e * Q0e + a2_2)),
        // Q + h - s1 and Q - w + v
        m1(og2p_moins(Q + h, a1)),
        m3(og2p_plus(Q - Q0e, a2) - og2p_plus(-Q0e, a2)),
        // ln|x + sqrt(x^2 + a^2)| differences written with asinh
        B1(2. * Q * h + Q * Q - (Q + h) * s1 + h * s10 - a1_2 * (std::asinh((Q + h) / a1) - std::asinh(h / a1))),
        B3(Q0e * w + Q * (Q - 2. * w) + a2_2 * (std::asinh((Q - Q0e) / a2) + std::asinh(Q0e / a2)) + (Q - Q0e) * v)
  {
  }
  // B1 and B3 are twice the integrals of m1 and m3 from 0 to Q, hence the factors 0.5, and both
  // vanish at Q = 0. A change to m1 or m3 must be carried into B1 or B3, or E and EQ stop being
  // consistent.
  double E() const { return Q0s * Q + mu02 * Q * Q + 0.5 * mu01 * B1 + 0.5 * mu03 * B3; }
  // As Q grows, m1 tends to 0, so the mu01 term fades and leaves Q0s + 2 mu02 Q plus the
  // stiffening part.
  double EQ() const { return Q0s + 2. * mu02 * Q + mu01 * m1 + mu03 * m3; }
  double EQQ() const { return 2. * mu02 + mu01 * (1. - (Q + h) / s1) + mu03 * (1. + (Q - Q0e) / v); }

  // Members are initialised in declaration order, not in the order of the constructor's list: the
  // coefficients must stay ahead of h, h ahead of s1 and s10, and all of these ahead of m1, m3, B1
  // and B3, which are built from them.
  const double Q, Q0s, Q0e, mu01, mu02, mu03;
  const double h, s1, s10, v, w, m1, m3, B1, B3;
};

// ------------------------------------------------------------------ coefficients

void IsoHyper3DOrgeas2::Coefficients(double cos3phi, int ordre, Coefs& c)
{
  double T = 0.;
  // The point's temperature is required only when a level follows it; otherwise T stays 0.
  if (cas_Q0s_thermo_dependant != 0 || cas_Q0e_thermo_dependant != 0)
  {
    KV_VERIF(temperature != nullptr, "\n erreur : la temperature du point n'est pas definie pour la loi "
                                         << Nom_comp(Id_comport()) << "\n IsoHyper3DOrgeas2::Coefficients(...");
    T = *temperature;
  }
  // Q0s is evaluated first because Q0e may be tied to it. The value handed over is the one before
  // any phase curve or function nD multiplies it.
  const double q0s = Q0s_temperature_T(T);
  c.P[c_mu01] = mu01;
  c.P[c_mu02] = mu02;
  c.P[c_mu03] = mu03;
  c.P[c_Q0s] = q0s;
  c.P[c_Q0e] = Q0e_temperature_T(T, q0s);
  for (int i = 0; i < nb_coef; ++i)
  {
    // Cleared before the curve test, so a coefficient without a curve, or an order not asked for,
    // contributes zero to the chain rule.
    c.dP[i] = c.d2P[i] = 0.;
    Courbe1D* f = courbe_phi[i];
    if (f == nullptr)
      continue;
    // Kept because c.P[i] is overwritten while the derivatives still need the value before the
    // curve. With p = 2, a curve value of 1.5 and a slope of 0.4, P becomes 3 and dP becomes 0.8.
    const double p = c.P[i];
    switch (ordre)
    {
      case 0:
        c.P[i] = p * f->Valeur(cos3phi);
        break;
      case 1:
      {
        const Courbe1D::ValDer vd = f->Valeur_Et_derivee(cos3phi);
        c.P[i] = p * vd.valeur;
        c.dP[i] = p * vd.derivee;
        break;
      }
      default:
      {
        const Courbe1D::ValDer2 vd = f->Valeur_Et_der12(cos3phi);
        c.P[i] = p * vd.valeur;
        c.dP[i] = p * vd.derivee;
        c.d2P[i] = p * vd.der_sec;
        break;
      }
    }
  }
  for (int i = 0; i < nb_coef; ++i)
  {
    if (fct_nD[i] == nullptr)
      continue;
    // The factor scales the value and both derivatives alike, since it is held constant in
    // cos3phi. The checks below come after it, so they see the coefficients exactly as the
    // potential will use them.
    const double g = (*Loi_comp_Valeur_FnD_Evoluee(fct_nD[i], 1, impli_en_cours, expli_en_cours, umat_cont_en_cours,
                                                   nullptr, nullptr, nullptr))(1);
    c.P[i] *= g;
    c.dP[i] *= g;
    c.d2P[i] *= g;
  }
  // the potential divides by Q0s and mu01
  for (int i = 0; i < nb_coef; ++i)
    if (i == c_Q0s || i == c_mu01)
      Verifie_positif(c.P[i], Nom_coef(i));
    else
      Verifie_fini(c.P[i], Nom_coef(i));
}

// Equals K/3 at V = 1 and K/2 at V = e. V must be positive, as in every logarithm of the volume
// below.
double IsoHyper3DOrgeas2::Ks(double V) const { return K / 3. * (1. + 0.5 * std::log(V)); }

double IsoHyper3DOrgeas2::Valeur(double Q, double V, const Coefs& c) const
{
  const double L = std::log(V);
  return K / 6. * L * L + Termes(Q, c.P, alpha1, alpha2, alpha1_carre, alpha2_carre).E();
}

// E_dev excludes the volumetric term K/6 (ln V)^2, which the callers add themselves.
void IsoHyper3DOrgeas2::Derivees_Q(double Q, const Coefs& c, double& E_dev, double& EQ, double* EQQ) const
{
  const Termes t(Q, c.P, alpha1, alpha2, alpha1_carre, alpha2_carre);
  E_dev = t.E();
  EQ = t.EQ();
  if (EQQ != nullptr)
    *EQQ = t.EQQ();
}

void IsoHyper3DOrgeas2::Derivees_phase(double Q, const Coefs& c, double& Ecos3phi, double& EQcos3phi,
                                       double* Ecos3phi2) const
{
  // The outputs are set before the early return, so a law without phase curves yields exact zeros
  // and skips the terms.
  Ecos3phi = EQcos3phi = 0.;
  if (Ecos3phi2 != nullptr)
    *Ecos3phi2 = 0.;
  bool phase = false;
  for (int i = 0; i < nb_coef; ++i) phase = phase || courbe_phi[i] != nullptr;
  if (!phase)
    return;
  const Termes t(Q, c.P, alpha1, alpha2, alpha1_carre, alpha2_carre);
  const double a1_2 = alpha1_carre, a2_2 = alpha2_carre;
  const double mu01 = t.mu01, Q0s = t.Q0s, Q0e = t.Q0e, mu03 = t.mu03;
  const double num = a1_2 * mu01 * mu01 + Q0s * Q0s;
  // Q0s and mu01 act on the potential both directly and through h, so the derivatives of h in each
  // are needed. With alpha1 = 1, mu01 = 1 and Q0s = 2, num = 5, h_s = -0.625 and h_m = 1.25.
  const double h_s = -num / (2. * mu01 * Q0s * Q0s);
  const double h_m = num / (2. * mu01 * mu01 * Q0s);
  // D1 is half the derivative of B1 in h, and D1p is the derivative of D1 in h.
  const double D1 = Q - t.s1 + t.s10;
  const double D1p = t.h / t.s10 - (Q + t.h) / t.s1;
  const double dm1 = 1. - (Q + t.h) / t.s1;  // derivative of Q + h - s1 in h
  // first derivatives of E and of EQ in the coefficients
  double dE[nb_coef], dEQ[nb_coef];
  dE[c_Q0s] = Q + mu01 * D1 * h_s;
  dE[c_mu01] = 0.5 * t.B1 + mu01 * D1 * h_m;
  dE[c_mu02] = Q * Q;
  dE[c_mu03] = 0.5 * t.B3;
  dE[c_Q0e] = mu03 * (t.w - t.v - Q * Q0e / t.w);
  dEQ[c_Q0s] = 1. + mu01 * dm1 * h_s;
  dEQ[c_mu01] = t.m1 + mu01 * dm1 * h_m;
  dEQ[c_mu02] = 2. * Q;
  dEQ[c_mu03] = t.m3;
  dEQ[c_Q0e] = -mu03 * (Q0e / t.w + (Q - Q0e) / t.v);
  for (int i = 0; i < nb_coef; ++i)
  {
    Ecos3phi += dE[i] * c.dP[i];
    EQcos3phi += dEQ[i] * c.dP[i];
  }
  if (Ecos3phi2 == nullptr)
    return;
  // Second derivatives of h, then of E, in the pairs of coefficients that interact: s stands for
  // Q0s, m for mu01, e for Q0e and 3 for mu03.
  const double h_ss = a1_2 * mu01 / (Q0s * Q0s * Q0s);
  const double h_mm = -Q0s / (mu01 * mu01 * mu01);
  const double h_sm = 1. / (2. * mu01 * mu01) - a1_2 / (2. * Q0s * Q0s);
  const double E_ss = mu01 * (D1p * h_s * h_s + D1 * h_ss);
  const double E_sm = D1 * h_s + mu01 * (D1p * h_s * h_m + D1 * h_sm);
  const double E_mm = 2. * D1 * h_m + mu01 * (D1p * h_m * h_m + D1 * h_mm);
  const double E_ee = mu03 * (Q0e / t.w - Q * a2_2 / (t.w * t.w * t.w) + (Q - Q0e) / t.v);
  const double E_e3 = t.w - t.v - Q * Q0e / t.w;
  double e2 = 0.;
  for (int i = 0; i < nb_coef; ++i) e2 += dE[i] * c.d2P[i];
  // The sum above carries the curvature of the curves; this one carries the products of their
  // slopes, cross terms counted twice. E is linear in mu02 and in mu03, so neither has a squared
  // term, and mu02 is coupled to no other coefficient.
  e2 += E_ss * c.dP[c_Q0s] * c.dP[c_Q0s] + 2. * E_sm * c.dP[c_Q0s] * c.dP[c_mu01] +
        E_mm * c.dP[c_mu01] * c.dP[c_mu01] + E_ee * c.dP[c_Q0e] * c.dP[c_Q0e] +
        2. * E_e3 * c.dP[c_Q0e] * c.dP[c_mu03];
  *Ecos3phi2 = e2;
}

// ------------------------------------------------------------------ the ten operations

double IsoHyper3DOrgeas2::PoGrenoble(const double& Qeps, const Invariant& inv)
{
  // Coefs starts uninitialised; Coefficients must fill it before any evaluation reads it.
  Coefs c;
  Coefficients(0., 0, c);
  return Valeur(Qeps, inv.V, c);
}

double IsoHyper3DOrgeas2::PoGrenoble(const Invariant0QepsCosphi& inv_spec, const Invariant& inv)
{
  Coefs c;
  Coefficients(inv_spec.cos3phi, 0, c);
  return Valeur(inv_spec.Qeps, inv.V, c);
}

Hyper3D::PoGrenoble_V IsoHyper3DOrgeas2::PoGrenoble_et_V(const double& Qeps, const Invariant& inv)
{
  Coefs c;
  Coefficients(0., 0, c);
  PoGrenoble_V r;
  const double V = inv.V;
  r.Ks = Ks(V);
  r.E = Valeur(Qeps, V, c);
  // Derivative of K/6 (ln V)^2 in V, which is zero at V = 1.
  r.EV = K * std::log(V) / (3. * V);
  return r;
}

Hyper3D::PoGrenoble_V IsoHyper3DOrgeas2::PoGrenoble_et_V(const Invariant0QepsCosphi& inv_spec, const Invariant& inv)
{
  Coefs c;
  Coefficients(inv_spec.cos3phi, 0, c);
  PoGrenoble_V r;
  const double V = inv.V;
  r.Ks = Ks(V);
  r.E = Valeur(inv_spec.Qeps, V, c);
  r.EV = K * std::log(V) / (3. * V);
  return r;
}

Hyper3D::PoGrenoble_VV IsoHyper3DOrgeas2::PoGrenoble_et_VV(const double& Qeps, const Invariant& inv)
{
  Coefs c;
  Coefficients(0., 0, c);
  PoGrenoble_VV r;
  const double V = inv.V;
  r.Ks = Ks(V);
  const double L = std::log(V);
  r.E = Valeur(Qeps, V, c);
  r.EV = K * L / (3. * V);
  // Derivative of EV in V: K/3 at V = 1, and zero at V = e.
  r.EVV = K * (1. - L) / (3. * V * V);
  return r;
}

Hyper3D::PoGrenoble_VV IsoHyper3DOrgeas2::PoGrenoble_et_VV(const Invariant0QepsCosphi& inv_spec,
                                                            const Invariant& inv)
{
  Coefs c;
  Coefficients(inv_spec.cos3phi, 0, c);
  PoGrenoble_VV r;
  const double V = inv.V;
  r.Ks = Ks(V);
  const double L = std::log(V);
  r.E = Valeur(inv_spec.Qeps, V, c);
  r.EV = K * L / (3. * V);
  r.EVV = K * (1. - L) / (3. * V * V);
  return r;
}

Hyper3D::PoGrenobleSansPhaseSansVar IsoHyper3DOrgeas2::PoGrenoble(const InvariantQeps& inv_spec, const Invariant& inv)
{
  Coefs c;
  Coefficients(0., 0, c);
  PoGrenobleSansPhaseSansVar r;
  const double V = inv.V;
  r.Ks = Ks(V);
  const double L = std::log(V);
  double E_dev = 0.;
  Derivees_Q(inv_spec.Qeps, c, E_dev, r.EQ, nullptr);
  r.E = K / 6. * L * L + E_dev;
  r.EV = K * L / (3. * V);
  return r;
}

Hyper3D::PoGrenobleAvecPhaseSansVar IsoHyper3DOrgeas2::PoGrenoblePhase(const InvariantQepsCosphi& inv_spec,
                                                                       const Invariant& inv)
{
  Coefs c;
  // Order 1 is enough here, because the null last argument of Derivees_phase below stops it before
  // it reads d2P.
  Coefficients(inv_spec.cos3phi, 1, c);
  PoGrenobleAvecPhaseSansVar r;
  const double V = inv.V;
  r.Ks = Ks(V);
  const double L = std::log(V);
  // EQcos3phi is only a receiver for the helper's mandatory output; it is not passed on in r.
  double E_dev = 0., EQcos3phi = 0.;
  Derivees_Q(inv_spec.Qeps, c, E_dev, r.EQ, nullptr);
  Derivees_phase(inv_spec.Qeps, c, r.Ecos3phi, EQcos3phi, nullptr);
  r.E = K / 6. * L * L + E_dev;
  r.EV = K * L / (3. * V);
  return r;
}

Hyper3D::PoGrenobleSansPhaseAvecVar IsoHyper3DOrgeas2::PoGrenoble_et_var(const Invariant2Qeps& inv_spec,
                                                                         const Invariant& inv)
{
  Coefs c;
  Coefficients(0., 0, c);
  PoGrenobleSansPhaseAvecVar r;
  const double V = inv.V;
  r.Ks = Ks(V);
  const double L = std::log(V);
  double E_dev = 0.;
  Derivees_Q(inv_spec.Qeps, c, E_dev, r.EQ, &r.EQQ);
  r.E = K / 6. * L * L + E_dev;
  r.EV = K * L / (3. * V);
  r.EVV = K * (1. - L) / (3. * V * V);
  // The potential is a function of V plus a function of Q, so the mixed derivative vanishes.
  r.EQV = 0.;
  return r;
}

Hyper3D::PoGrenobleAvecPhaseAvecVar IsoHyper3DOrgeas2::PoGrenoblePhase_et_var(const Invariant2QepsCosphi& inv_spec,
                                                                              const Invariant& inv)
{
  Coefs c;
  // Order 2 is needed for Ecos3phi2: with a lower order d2P would stay zero and the curvature of
  // the phase curves would drop out without any error.
  Coefficients(inv_spec.cos3phi, 2, c);
  PoGrenobleAvecPhaseAvecVar r;
  const double V = inv.V;
  r.Ks = Ks(V);
  const double L = std::log(V);
  double E_dev = 0.;
  Derivees_Q(inv_spec.Qeps, c, E_dev, r.EQ, &r.EQQ);
  Derivees_phase(inv_spec.Qeps, c, r.Ecos3phi, r.EQcos3phi, &r.Ecos3phi2);
  r.E = K / 6. * L * L + E_dev;
  r.EV = K * L / (3. * V);
  r.EVV = K * (1. - L) / (3. * V * V);
  r.EQV = 0.;
  // Zero because the phase curves multiply only deviatoric coefficients, never K.
  r.EVcos3phi = 0.;
  return r;
}
