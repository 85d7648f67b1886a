// The ten potential operations of IsoHyper3DOrgeas1 and their kernel.

#include <cmath>
#include <iostream>

#include "functions/courbes/Courbe1D.h"
#include "laws/hyperelastic_invariants/IsoHyper3DOrgeas1.h"

namespace {

// x + sqrt(x^2 + a^2) given s = sqrt(x^2 + a^2), without cancellation for x < 0.
inline double Orgeas1_plus_racine(double x, double s, double a_carre)
{
  // The product (s + x)(s - x) equals a_carre, so both branches give the same number. With x = -3
  // and a_carre = 16, s is 5 and 16 / 8 = 2, which is -3 + 5. The result stays positive for a
  // non-zero a, as the logarithms of the kernel need.
  return (x >= 0.) ? x + s : a_carre / (s - x);
}

}  // namespace

// ------------------------------------------------------------------ coefficients

void IsoHyper3DOrgeas1::Verifie(double V, const Coefs& c) const
{
  // V must be positive because Partie_volumique takes its logarithm and divides by it.
  Verifie_positif(V, "le rapport de volume V");
  // Q0s and mu01 divide the coefficient h
  Verifie_positif(c.Q0s, "le parametre Q0s");
  Verifie_positif(c.mu01, "le parametre mu01");
  // Q0e, mu02 and mu03 enter as factors, offsets or squares, so zero and negative values go
  // through; being finite is enough.
  Verifie_fini(c.Q0e, "le parametre Q0e");
  Verifie_fini(c.mu02, "le parametre mu02");
  Verifie_fini(c.mu03, "le parametre mu03");
}

IsoHyper3DOrgeas1::Coefs IsoHyper3DOrgeas1::Coefficients(double V) const
{
  // The local copy lets temperature and phase change the coefficients without touching the
  // members.
  Coefs c{Q0s, Q0e, mu01, mu02, mu03};
  if (cas_Q0s_thermo_dependant != 0 || cas_Q0e_thermo_dependant != 0)
  {
    // The pointer is tested inside this branch, so a law with constant Q0s and Q0e needs no
    // temperature.
    if (temperature == nullptr)
      Echec_numerique("aucune temperature n'est en service au point pour Q0s(T) ou Q0e(T)");
    const double T = *temperature;
    // Q0s comes first because case 1 of Q0e shifts with it. If h1 = 1 and mu03 + mu02 = 100, a Q0s
    // lying 30 above Q0s_T0rQe raises Q0e by 30 / 300 = 0.1 over Qe_T0rQe.
    c.Q0s = Q0s_a_la_temperature(T);
    if (cas_Q0e_thermo_dependant == 1)
      c.Q0e = Qe_T0rQe + (c.Q0s - Q0s_T0rQe) / (3. * h1 * (mu03 + mu02));
    else if (cas_Q0e_thermo_dependant == 2)
      c.Q0e = Q0e_temperature->Valeur(T);
  }
  Verifie(V, c);
  return c;
}

// Divides coefficient i by (1 + gamma cos3phi)^n, in c itself, and returns its first two
// derivatives in cos3phi. With a coefficient of 100, gamma = 1, n = 1 and cos3phi = 1, b is 2, the
// coefficient becomes 50, dP is -25 and d2P is 2 * 50 / 4 = 25.
void IsoHyper3DOrgeas1::Applique_phase(double cos3phi, Coefs& c, double dP[5], double d2P[5]) const
{
  // This order fixes the meaning of the indices of n_phase, gamma_phase, dP and d2P;
  // Derivees_phase relies on the same one.
  double* P[5] = {&c.Q0s, &c.Q0e, &c.mu01, &c.mu02, &c.mu03};
  for (int i = 0; i < 5; ++i)
  {
    if (!avec_phase)
    {
      // Zeros are written even without phase, so callers may pass uninitialised arrays.
      dP[i] = d2P[i] = 0.;
      continue;
    }
    const double n = n_phase[i], g = gamma_phase[i];
    // b has to stay positive: pow gives NaN for a negative b with a non-integer n. With cos3phi in
    // [-1, 1], a gamma of magnitude below 1 ensures it.
    const double b = 1. + g * cos3phi;
    *P[i] /= std::pow(b, n);
    // Both derivatives start from the coefficient already divided, so they must stay after the
    // division.
    dP[i] = -n * g * *P[i] / b;
    d2P[i] = n * (n + 1.) * g * g * *P[i] / (b * b);
  }
  // The division can push a coefficient out of range, hence a second check; V was already tested
  // by Coefficients, so 1 is passed.
  if (avec_phase)
    Verifie(1., c);
}

// ------------------------------------------------------------------ kernel

IsoHyper3DOrgeas1::Volume IsoHyper3DOrgeas1::Partie_volumique(double V) const
{
  // The derivatives follow from E = K/6 ln(V)^2. At V = 1, E and EV are zero while EVV and Ks both
  // equal K/3; EVV changes sign at V = e.
  const double L = std::log(V);
  Volume r;
  r.E = K / 6. * L * L;
  r.EV = K * L / (3. * V);
  r.EVV = K * (1. - L) / (3. * V * V);
  r.Ks = K / 3. * (1. + 0.5 * L);
  return r;
}

IsoHyper3DOrgeas1::Deviateur IsoHyper3DOrgeas1::Partie_deviatorique(double Q, const Coefs& c) const
{
  Deviateur r;
  // This h makes EQ vanish at Q = 0, because h - s10 then equals -Q0s / mu01. With alpha1_carre =
  // 4 and mu01 = Q0s = 1, h is 1.5, s10 is 2.5 and the difference is -1.
  r.h = (alpha1_carre * c.mu01 * c.mu01 - c.Q0s * c.Q0s) / (2. * c.mu01 * c.Q0s);
  r.Qh = Q + r.h;
  r.s1 = std::sqrt(r.Qh * r.Qh + alpha1_carre);
  r.s10 = std::sqrt(r.h * r.h + alpha1_carre);
  r.d = Q - c.Q0e;
  r.v = std::sqrt(r.d * r.d + alpha2_carre);
  r.w = std::sqrt(c.Q0e * c.Q0e + alpha2_carre);
  // The terms in h and s10 are the values at Q = 0, subtracted so that B1 starts from zero. Its
  // derivative in Q is 2 (Qh - s1), which gives the mu01 term of EQ; B3 is built the same way with
  // w as the value of v at Q = 0.
  r.B1 = 2. * Q * r.h + Q * Q - r.Qh * r.s1 + r.h * r.s10 -
         alpha1_carre * (std::log(Orgeas1_plus_racine(r.Qh, r.s1, alpha1_carre)) -
                         std::log(Orgeas1_plus_racine(r.h, r.s10, alpha1_carre)));
  r.B3 = c.Q0e * r.w + Q * (Q - 2. * r.w) +
         alpha2_carre * (std::log(Orgeas1_plus_racine(r.d, r.v, alpha2_carre)) -
                         std::log(Orgeas1_plus_racine(-c.Q0e, r.w, alpha2_carre))) +
         r.d * r.v;
  r.E = c.Q0s * Q + c.mu02 * Q * Q + 0.5 * c.mu01 * r.B1 + 0.5 * c.mu03 * r.B3;
  r.EQ = c.Q0s + 2. * c.mu02 * Q + c.mu01 * (r.Qh - r.s1) + c.mu03 * (Q - r.w + r.v);
  // The mu01 bracket falls towards 0 as Q grows, while the mu03 bracket rises from near 0 to near
  // 2 around Q = Q0e.
  r.EQQ = 2. * c.mu02 + c.mu01 * (1. - r.Qh / r.s1) + c.mu03 * (1. + r.d / r.v);
  return r;
}

// Applies the chain rule: E depends on cos3phi through the five coefficients, whose derivatives
// come from Applique_phase. t must have been computed with the same Q and c, since its square
// roots are reused here.
IsoHyper3DOrgeas1::Phase IsoHyper3DOrgeas1::Derivees_phase(double Q, const Coefs& c, const Deviateur& t,
                                                            const double dP[5], const double d2P[5]) const
{
  Phase r{0., 0., 0.};
  if (!avec_phase)
    return r;
  const double a2 = alpha1_carre, m = c.mu01, s = c.Q0s;
  // derivatives of h in Q0s and mu01
  const double h_s = -(a2 * m * m + s * s) / (2. * m * s * s);
  const double h_m = (a2 * m * m + s * s) / (2. * m * m * s);
  const double h_ss = a2 * m / (s * s * s);
  const double h_mm = -s / (m * m * m);
  const double h_sm = -a2 / (2. * s * s) + 1. / (2. * m * m);
  const double D1 = Q - t.s1 + t.s10;          // half the derivative of B1 in h
  const double D1p = -t.Qh / t.s1 + t.h / t.s10;  // derivative of D1 in h
  const double g1 = 1. - t.Qh / t.s1;           // derivative of (Q + h - s1) in h
  const double t3 = t.w - t.v - Q * c.Q0e / t.w;
  // first partials of E, in the order Q0s, Q0e, mu01, mu02, mu03
  const double dE[5] = {Q + m * D1 * h_s, c.mu03 * t3, 0.5 * t.B1 + m * D1 * h_m, Q * Q, 0.5 * t.B3};
  // and of EQ
  const double dEQ[5] = {1. + m * g1 * h_s, -c.mu03 * (c.Q0e / t.w + t.d / t.v), (t.Qh - t.s1) + m * g1 * h_m,
                         2. * Q, Q - t.w + t.v};
  // the non-zero second partials of E
  const double E_ss = m * (D1p * h_s * h_s + D1 * h_ss);
  const double E_sm = D1 * h_s + m * (D1p * h_s * h_m + D1 * h_sm);
  const double E_mm = 2. * D1 * h_m + m * (D1p * h_m * h_m + D1 * h_mm);
  const double E_ee = c.mu03 * (t.d * (1. / t.v - 1. / t.w) + Q * c.Q0e * c.Q0e / (t.w * t.w * t.w));
  const double E_e3 = t3;
  for (int i = 0; i < 5; ++i)
  {
    r.Ecos3phi += dE[i] * dP[i];
    r.EQcos3phi += dEQ[i] * dP[i];
    r.Ecos3phi2 += dE[i] * d2P[i];
  }
  // Mixed partials count twice. The pairs left out are zero, because mu02 and mu03 enter E
  // linearly and the mu01 and mu03 parts share no coefficient.
  r.Ecos3phi2 += E_ss * dP[0] * dP[0] + 2. * E_sm * dP[0] * dP[2] + E_mm * dP[2] * dP[2] +
                 E_ee * dP[1] * dP[1] + 2. * E_e3 * dP[1] * dP[4];
  return r;
}

// ------------------------------------------------------------------ the ten operations

double IsoHyper3DOrgeas1::PoGrenoble(const double& Qeps, const Invariant& inv)
{
  // This form applies no phase division, even when avec_phase is set.
  const Coefs c = Coefficients(inv.V);
  const double E = Partie_volumique(inv.V).E + Partie_deviatorique(Qeps, c).E;
  return E;
}

double IsoHyper3DOrgeas1::PoGrenoble(const Invariant0QepsCosphi& inv_spec, const Invariant& inv)
{
  Coefs c = Coefficients(inv.V);
  double dP[5], d2P[5];
  // Applique_phase rewrites c, so it must run before Partie_deviatorique; its derivatives go
  // unused here.
  Applique_phase(inv_spec.cos3phi, c, dP, d2P);
  const double E = Partie_volumique(inv.V).E + Partie_deviatorique(inv_spec.Qeps, c).E;
  return E;
}

Hyper3D::PoGrenoble_V IsoHyper3DOrgeas1::PoGrenoble_et_V(const double& Qeps, const Invariant& inv)
{
  const Coefs c = Coefficients(inv.V);
  const Volume vol = Partie_volumique(inv.V);
  PoGrenoble_V r;
  r.E = vol.E + Partie_deviatorique(Qeps, c).E;
  r.EV = vol.EV;
  r.Ks = vol.Ks;
  return r;
}

Hyper3D::PoGrenoble_V IsoHyper3DOrgeas1::PoGrenoble_et_V(const Invariant0QepsCosphi& inv_spec,
                                                         const Invariant& inv)
{
  Coefs c = Coefficients(inv.V);
  double dP[5], d2P[5];
  Applique_phase(inv_spec.cos3phi, c, dP, d2P);
  const Volume vol = Partie_volumique(inv.V);
  PoGrenoble_V r;
  r.E = vol.E + Partie_deviatorique(inv_spec.Qeps, c).E;
  r.EV = vol.EV;
  r.Ks = vol.Ks;
  return r;
}

Hyper3D::PoGrenoble_VV IsoHyper3DOrgeas1::PoGrenoble_et_VV(const double& Qeps, const Invariant& inv)
{
  const Coefs c = Coefficients(inv.V);
  const Volume vol = Partie_volumique(inv.V);
  PoGrenoble_VV r;
  r.E = vol.E + Partie_deviatorique(Qeps, c).E;
  r.EV = vol.EV;
  r.EVV = vol.EVV;
  r.Ks = vol.Ks;
  return r;
}

Hyper3D::PoGrenoble_VV IsoHyper3DOrgeas1::PoGrenoble_et_VV(const Invariant0QepsCosphi& inv_spec,
                                                           const Invariant& inv)
{
  Coefs c = Coefficients(inv.V);
  double dP[5], d2P[5];
  Applique_phase(inv_spec.cos3phi, c, dP, d2P);
  const Volume vol = Partie_volumique(inv.V);
  PoGrenoble_VV r;
  r.E = vol.E + Partie_deviatorique(inv_spec.Qeps, c).E;
  r.EV = vol.EV;
  r.EVV = vol.EVV;
  r.Ks = vol.Ks;
  return r;
}

Hyper3D::PoGrenobleSansPhaseSansVar IsoHyper3DOrgeas1::PoGrenoble(const InvariantQeps& inv_spec,
                                                                  const Invariant& inv)
{
  const Coefs c = Coefficients(inv.V);
  const Volume vol = Partie_volumique(inv.V);
  const Deviateur dev = Partie_deviatorique(inv_spec.Qeps, c);
  PoGrenobleSansPhaseSansVar r;
  r.E = vol.E + dev.E;
  r.EV = vol.EV;
  r.EQ = dev.EQ;
  r.Ks = vol.Ks;
  return r;
}

Hyper3D::PoGrenobleAvecPhaseSansVar IsoHyper3DOrgeas1::PoGrenoblePhase(const InvariantQepsCosphi& inv_spec,
                                                                       const Invariant& inv)
{
  Coefs c = Coefficients(inv.V);
  double dP[5], d2P[5];
  Applique_phase(inv_spec.cos3phi, c, dP, d2P);
  const Volume vol = Partie_volumique(inv.V);
  const Deviateur dev = Partie_deviatorique(inv_spec.Qeps, c);
  const Phase ph = Derivees_phase(inv_spec.Qeps, c, dev, dP, d2P);
  PoGrenobleAvecPhaseSansVar r;
  r.E = vol.E + dev.E;
  r.EV = vol.EV;
  r.EQ = dev.EQ;
  r.Ecos3phi = ph.Ecos3phi;
  r.Ks = vol.Ks;
  return r;
}

Hyper3D::PoGrenobleSansPhaseAvecVar IsoHyper3DOrgeas1::PoGrenoble_et_var(const Invariant2Qeps& inv_spec,
                                                                         const Invariant& inv)
{
  const Coefs c = Coefficients(inv.V);
  const Volume vol = Partie_volumique(inv.V);
  const Deviateur dev = Partie_deviatorique(inv_spec.Qeps, c);
  PoGrenobleSansPhaseAvecVar r;
  r.E = vol.E + dev.E;
  r.EV = vol.EV;
  r.EQ = dev.EQ;
  r.EVV = vol.EVV;
  // The energy is a function of V plus a function of Qeps, so the mixed derivative is exactly
  // zero.
  r.EQV = 0.;
  r.EQQ = dev.EQQ;
  r.Ks = vol.Ks;
  return r;
}

Hyper3D::PoGrenobleAvecPhaseAvecVar IsoHyper3DOrgeas1::PoGrenoblePhase_et_var(const Invariant2QepsCosphi& inv_spec,
                                                                              const Invariant& inv)
{
  Coefs c = Coefficients(inv.V);
  double dP[5], d2P[5];
  Applique_phase(inv_spec.cos3phi, c, dP, d2P);
  const Volume vol = Partie_volumique(inv.V);
  const Deviateur dev = Partie_deviatorique(inv_spec.Qeps, c);
  const Phase ph = Derivees_phase(inv_spec.Qeps, c, dev, dP, d2P);
  PoGrenobleAvecPhaseAvecVar r;
  r.E = vol.E + dev.E;
  r.EV = vol.EV;
  r.EQ = dev.EQ;
  r.Ecos3phi = ph.Ecos3phi;
  r.EVV = vol.EVV;
  r.EQV = 0.;
  r.EQQ = dev.EQQ;
  // The phase acts on the deviatoric coefficients and not on K, so EV does not vary with cos3phi.
  r.EVcos3phi = 0.;
  r.EQcos3phi = ph.EQcos3phi;
  r.Ecos3phi2 = ph.Ecos3phi2;
  r.Ks = vol.Ks;
  return r;
}
