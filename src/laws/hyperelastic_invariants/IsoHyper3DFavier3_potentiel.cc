// Potential of ISOHYPER3DFAVIER3 and its derivatives in V, Qeps and cos3phi, the refresh
// of the parameters given by functions, and the checks of the derivatives.

#include <algorithm>
#include <cmath>
#include <iostream>

#include "containers/Tableau.h"
#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "laws/hyperelastic_invariants/IsoHyper3DFavier3.h"

namespace {

// Indexed by the same p as para and fct_para, so the order must follow the enum Parametre.
const char* const noms_point_favier3[] = {"K", "Qor", "mur", "mu_inf"};

}  // namespace

// ------------------------------------------------------------------ parameters at the point

void IsoHyper3DFavier3::Para_au_point()
{
  if (para_constants)
    return;
  for (int p = 0; p < nb_para; ++p)
    if (fct_para[p] != nullptr)
    {
      const Tableau<double>& v = *Loi_comp_Valeur_FnD_Evoluee(fct_para[p], 1, impli_en_cours, expli_en_cours,
                                                              umat_cont_en_cours, nullptr, nullptr, nullptr);
      const double x = v(1);
      // the potential divides by Qor and by mur
      if (p == iQor || p == imur)
        Verifie_positif(x, noms_point_favier3[p]);
      else
        Verifie_fini(x, noms_point_favier3[p]);
      // Stored only after its check: a refused value leaves the former one in para, though the
      // parameters before it are already refreshed.
      para[p] = x;
    }
  // The cast gives null when there is no current record or it is of another kind. All four values
  // are copied, constants included, and the vector counts from 1, hence p + 1.
  auto* s = dynamic_cast<SaveResulIsoHyper3DFavier3*>(saveResul_en_cours);
  if (s != nullptr && s->Avec_para())
    for (int p = 0; p < nb_para; ++p) (*s->para_loi_tdt)(p + 1) = para[p];
}

void IsoHyper3DFavier3::Calcul_termes(double Qeps, double cos3phi, bool phase, const Invariant& inv, bool h_borne,
                                      Termes& t)
{
  // Must come first: para is read just below, and a function parameter still holds the value of
  // the last point computed.
  Para_au_point();
  Verifie_invariants(inv);
  Verifie_fini(Qeps, "Qeps");
  const double V = inv.V;
  const double Qor = para[iQor], mur = para[imur], mu_inf = para[imu_inf];
  // The operations with cos3phi pass phase = true even for a law without phase; avec_phase then
  // sends them to the plain branch.
  if (phase && avec_phase)
  {
    t.bQ = 1. + gammaQor * cos3phi;
    t.bM = 1. + gamma_mu_inf * cos3phi;
    // Example: Qor = 100, gammaQor = 0.5, nQor = 0.2 and cos3phi = 1 give bQ = 1.5 and a = 100 /
    // 1.5^0.2 = 92.2.
    t.a = Qor / std::pow(t.bQ, nQor);
    t.b = mu_inf / std::pow(t.bM, n_mu_inf);
    // a divides in d and must be positive. A negative bQ with a non-integer exponent makes pow
    // return NaN, and a zero one with a positive exponent makes a infinite.
    Verifie_positif(t.a, "Qor / (1 + gammaQor cos3phi)^nQor");
    Verifie_fini(t.b, "mu_inf / (1 + gamma_mu_inf cos3phi)^n_mu_inf");
  }
  else
  {
    t.a = Qor;
    t.b = mu_inf;
    t.bQ = t.bM = 1.;
  }
  t.lnV = std::log(V);
  t.d = 2. * mur * Qeps / t.a;
  const double ch = std::cosh(t.d);
  // cosh overflows a double for |d| above about 710; the second test then keeps an infinite value
  // out of the logarithm, whatever limite_co2 is.
  t.asymptote = std::fabs(t.d) > limite_co2 || !std::isfinite(ch);
  if (t.asymptote)
  {
    // cosh d = e^|d| (1 + e^(-2|d|)) / 2, so ln cosh d tends to |d| - ln 2: for d = 20 this is
    // 19.3069, with an error of about e^-40.
    const double x = std::fabs(t.d) - std::log(2.);
    t.L = x > 0. ? x : 0.;
    // With h exactly 1, the factor 1 - h^2 vanishes in the second derivatives and EQQ becomes 2 b,
    // the slope of the straight branch.
    t.h = h_borne ? 1. : std::tanh(t.d);
  }
  else
  {
    t.L = std::log(ch);
    t.h = std::tanh(t.d);
  }
}

double IsoHyper3DFavier3::W(const Termes& t, double Qeps) const
{
  // Example: a = 2, mur = b = Qeps = V = 1 give d = 1, L = 0.4338, c = 1 and W = 1 + 0 + 2 *
  // 0.4338 = 1.8676.
  const double c = t.a / (2. * para[imur]);
  return t.b * Qeps * Qeps + para[iK] / 6. * t.lnV * t.lnV + t.a * c * t.L;
}

double IsoHyper3DFavier3::W_V(const Termes& t, double V) const { return para[iK] / 3. * t.lnV / V; }

double IsoHyper3DFavier3::W_VV(const Termes& t, double V) const
{
  // Quotient rule on W_V: K/3 at V = 1, zero at V = e and of the opposite sign beyond.
  return (1. - t.lnV) * para[iK] / 3. / (V * V);
}

double IsoHyper3DFavier3::Ks(const Termes& t) const { return (1. + 0.5 * t.lnV) * para[iK] / 3.; }

// ------------------------------------------------------------------ the ten operations

double IsoHyper3DFavier3::PoGrenoble(const double& Qeps, const Invariant& inv)
{
  Termes t;
  // phase = false means the 0 given for cos3phi is not read: Qor and mu_inf act without their
  // phase factors, even in a law that has avec_phase.
  Calcul_termes(Qeps, 0., false, inv, false, t);
  return W(t, Qeps);
}

double IsoHyper3DFavier3::PoGrenoble(const Invariant0QepsCosphi& inv_spec, const Invariant& inv)
{
  Termes t;
  Calcul_termes(inv_spec.Qeps, inv_spec.cos3phi, true, inv, false, t);
  return W(t, inv_spec.Qeps);
}

Hyper3D::PoGrenoble_V IsoHyper3DFavier3::PoGrenoble_et_V(const double& Qeps, const Invariant& inv)
{
  Termes t;
  Calcul_termes(Qeps, 0., false, inv, false, t);
  PoGrenoble_V r;
  r.E = W(t, Qeps);
  r.EV = W_V(t, inv.V);
  r.Ks = Ks(t);
  return r;
}

Hyper3D::PoGrenoble_V IsoHyper3DFavier3::PoGrenoble_et_V(const Invariant0QepsCosphi& inv_spec, const Invariant& inv)
{
  Termes t;
  Calcul_termes(inv_spec.Qeps, inv_spec.cos3phi, true, inv, false, t);
  PoGrenoble_V r;
  r.E = W(t, inv_spec.Qeps);
  r.EV = W_V(t, inv.V);
  r.Ks = Ks(t);
  return r;
}

Hyper3D::PoGrenoble_VV IsoHyper3DFavier3::PoGrenoble_et_VV(const double& Qeps, const Invariant& inv)
{
  Termes t;
  Calcul_termes(Qeps, 0., false, inv, false, t);
  PoGrenoble_VV r;
  r.E = W(t, Qeps);
  r.EV = W_V(t, inv.V);
  r.EVV = W_VV(t, inv.V);
  r.Ks = Ks(t);
  return r;
}

Hyper3D::PoGrenoble_VV IsoHyper3DFavier3::PoGrenoble_et_VV(const Invariant0QepsCosphi& inv_spec,
                                                          const Invariant& inv)
{
  Termes t;
  Calcul_termes(inv_spec.Qeps, inv_spec.cos3phi, true, inv, false, t);
  PoGrenoble_VV r;
  r.E = W(t, inv_spec.Qeps);
  r.EV = W_V(t, inv.V);
  r.EVV = W_VV(t, inv.V);
  r.Ks = Ks(t);
  return r;
}

Hyper3D::PoGrenobleSansPhaseSansVar IsoHyper3DFavier3::PoGrenoble(const InvariantQeps& inv_spec,
                                                                  const Invariant& inv)
{
  Termes t;
  const double Q = inv_spec.Qeps;
  Calcul_termes(Q, 0., false, inv, false, t);
  PoGrenobleSansPhaseSansVar r;
  r.E = W(t, Q);
  r.EV = W_V(t, inv.V);
  // d has the slope 2 mur / a in Qeps, which turns (a^2 / (2 mur)) ln cosh d into a tanh d. With a
  // = 2 and mur = b = Qeps = 1, EQ = 2 + 1.5232.
  r.EQ = 2. * t.b * Q + t.a * t.h;
  r.Ks = Ks(t);
  return r;
}

Hyper3D::PoGrenobleAvecPhaseSansVar IsoHyper3DFavier3::PoGrenoblePhase(const InvariantQepsCosphi& inv_spec,
                                                                       const Invariant& inv)
{
  Termes t;
  const double Q = inv_spec.Qeps;
  Calcul_termes(Q, inv_spec.cos3phi, true, inv, false, t);
  PoGrenobleAvecPhaseSansVar r;
  r.E = W(t, Q);
  r.EV = W_V(t, inv.V);
  r.EQ = 2. * t.b * Q + t.a * t.h;
  // Without phase a and b do not depend on cos3phi; its derivative is not assigned and stays as
  // the record was built.
  if (avec_phase)
  {
    // u and v are the derivatives of a and b in cos3phi: the power -n comes down with gamma, and
    // one more division by the phase factor appears.
    const double u = -nQor * gammaQor * t.a / t.bQ;
    const double v = -n_mu_inf * gamma_mu_inf * t.b / t.bM;
    // a acts twice, in the factor a^2 / (2 mur) and inside d; at fixed Qeps these give (a / mur) L
    // and -Qeps h.
    const double dW_da = t.a / para[imur] * t.L - Q * t.h;
    r.Ecos3phi = dW_da * u + Q * Q * v;
  }
  r.Ks = Ks(t);
  return r;
}

Hyper3D::PoGrenobleSansPhaseAvecVar IsoHyper3DFavier3::PoGrenoble_et_var(const Invariant2Qeps& inv_spec,
                                                                         const Invariant& inv)
{
  Termes t;
  const double Q = inv_spec.Qeps;
  // h_borne is true in the two operations that return second derivatives, so that EQ = 2 b Qeps +
  // a and EQQ = 2 b match on the asymptote.
  Calcul_termes(Q, 0., false, inv, true, t);
  PoGrenobleSansPhaseAvecVar r;
  r.E = W(t, Q);
  r.EV = W_V(t, inv.V);
  r.EQ = 2. * t.b * Q + t.a * t.h;
  r.EVV = W_VV(t, inv.V);
  // W is a sum of a term in Qeps and a term in V, so this is an exact zero.
  r.EQV = 0.;
  r.EQQ = 2. * t.b + 2. * para[imur] * (1. - t.h * t.h);
  r.Ks = Ks(t);
  return r;
}

Hyper3D::PoGrenobleAvecPhaseAvecVar IsoHyper3DFavier3::PoGrenoblePhase_et_var(const Invariant2QepsCosphi& inv_spec,
                                                                              const Invariant& inv)
{
  Termes t;
  const double Q = inv_spec.Qeps;
  Calcul_termes(Q, inv_spec.cos3phi, true, inv, true, t);
  const double mur = para[imur];
  PoGrenobleAvecPhaseAvecVar r;
  r.E = W(t, Q);
  r.EV = W_V(t, inv.V);
  r.EQ = 2. * t.b * Q + t.a * t.h;
  r.EVV = W_VV(t, inv.V);
  r.EQV = 0.;
  const double h2 = 1. - t.h * t.h;
  r.EQQ = 2. * t.b + 2. * mur * h2;
  if (avec_phase)
  {
    const double u = -nQor * gammaQor * t.a / t.bQ;
    const double v = -n_mu_inf * gamma_mu_inf * t.b / t.bM;
    const double dW_da = t.a / mur * t.L - Q * t.h;
    const double Qa = Q / t.a;
    r.Ecos3phi = dW_da * u + Q * Q * v;
    r.EVcos3phi = 0.;
    // Derivative of 2 b Qeps + a h: h also moves with a, as dd/da = -d / a, which leaves h - h2 d
    // in front of u.
    r.EQcos3phi = 2. * Q * v + (t.h - h2 * t.d) * u;
    // Chain rule applied twice: the second derivative of W in a times u^2, then dW/da times the
    // second derivative of a, then Qeps^2 times that of b. W is linear in b, so v^2 does not
    // appear.
    r.Ecos3phi2 = u * u * (t.L / mur - 2. * Qa * t.h + t.d * Qa * h2) +
                  dW_da * (1. + nQor) * nQor * t.a * gammaQor * gammaQor / (t.bQ * t.bQ) +
                  Q * Q * (1. + n_mu_inf) * n_mu_inf * t.b * gamma_mu_inf * gamma_mu_inf / (t.bM * t.bM);
  }
  r.Ks = Ks(t);
  return r;
}

// ------------------------------------------------------------------ checks of the derivatives

namespace {

// The comparison of the checks: a significant relative difference of two values that are
// not both negligible.
bool Differe_favier3(double A, double N, double pas)
{
  // Example: 100 and 96 agree, since 4 is under 5 % of 100, but 100 and 94 differ. If one value is
  // exactly 0, the other must also exceed 50 steps.
  const double mx = std::max(std::fabs(A), std::fabs(N));
  const double mn = std::min(std::fabs(A), std::fabs(N));
  return std::fabs(A - N) > 0.05 * mx && (mn != 0. || mx > 50. * pas);
}

}  // namespace

void IsoHyper3DFavier3::Verif_PoGrenoble_et_var(const double& Qeps, const Invariant& inv,
                                                const PoGrenobleSansPhaseAvecVar& pot)
{
  Para_au_point();
  if (indic_Verif_PoGrenoble_et_var == 0)
    std::cout << "\n ****vérification des dérivées du potentiels par rapport aux invariants****"
              << "\n IsoHyper3DFavier3::Verif_PoGrenoble_et_var \n";
  ++indic_Verif_PoGrenoble_et_var;
  const double s = ConstMath::unpeupetit;
  Invariant iV(inv), i2V(inv);
  iV.V += s;
  i2V.V += 2. * s;
  // These calls leave the phase out, so pot must come from PoGrenoble_et_var and not from the
  // version with phase.
  const double w = PoGrenoble(Qeps, inv);
  const double wV = PoGrenoble(Qeps, iV), w2V = PoGrenoble(Qeps, i2V);
  const double wQ = PoGrenoble(Qeps + s, inv), w2Q = PoGrenoble(Qeps + 2. * s, inv);
  const double wQV = PoGrenoble(Qeps + s, iV);
  const double E_V = (wV - w) / s, E_Q = (wQ - w) / s;
  const double E_QQ = (w2Q - 2. * wQ + w) / (s * s), E_VV = (w2V - 2. * wV + w) / (s * s);
  const double E_QV = ((wQV - wQ) / s - (wV - w) / s) / s;
  bool erreur = Differe_favier3(pot.EV, E_V, s) || Differe_favier3(pot.EQ, E_Q, s) ||
                Differe_favier3(pot.EQQ, E_QQ, s) || Differe_favier3(pot.EVV, E_VV, s);
  // EQV is 0 for this law, so a non-zero difference is 100 % away from it and the relative test
  // alone cannot decide; the cases below separate exact zeros.
  if (std::fabs(pot.EQV - E_QV) > 0.05 * std::max(std::fabs(pot.EQV), std::fabs(E_QV)))
  {
    if (std::min(std::fabs(pot.EQV), std::fabs(E_QV)) != 0.)
      erreur = true;
    else if (pot.EQV != 0.)
      erreur = erreur || std::max(std::fabs(pot.EQV), std::fabs(E_QV)) > 150. * s;
    else
    {
      Invariant iVp(inv);
      iVp.V += s / 10.;
      const double J = (PoGrenoble(Qeps + s / 10., iVp) - PoGrenoble(Qeps + s / 10., inv)) / (10. * s);
      erreur = erreur || 10. * std::fabs(J) > std::fabs((wQV - wQ) / s);
    }
  }
  if (erreur)
  {
    // The number printed counts the calls of the checks, both overloads together; it is not a load
    // increment.
    std::cout << "\n erreur dans le calcul analytique des derivees du potentiel"
              << "\n IsoHyper3DFavier3::Verif_PoGrenoble_et_var(.."
              << " , numero d'increment = " << indic_Verif_PoGrenoble_et_var;
    Sortie(1);
  }
}

void IsoHyper3DFavier3::Verif_PoGrenoble_et_var(const double& Qeps, const Invariant& inv, const double& cos3phi,
                                                const PoGrenobleAvecPhaseAvecVar& pot)
{
  Para_au_point();
  if (indic_Verif_PoGrenoble_et_var == 0)
    std::cout << "\n ****vérification des dérivées du potentiels par rapport aux invariants****"
              << "\n IsoHyper3DFavier3::Verif_PoGrenoble_et_var \n";
  ++indic_Verif_PoGrenoble_et_var;
  // The second derivatives below are centred, so points are taken on both sides and V - s must
  // still be positive.
  const double s = 10. * ConstMath::unpeupetit;
  const double x = cos3phi;
  auto Wp = [&](double Q, double c, double dV) {
    Invariant i(inv);
    i.V += dV;
    return PoGrenoble(Invariant0QepsCosphi(Q, c), i);
  };
  const double w = Wp(Qeps, x, 0.);
  const double wV = Wp(Qeps, x, s), wVm = Wp(Qeps, x, -s);
  const double wQ = Wp(Qeps + s, x, 0.), wQm = Wp(Qeps - s, x, 0.);
  const double wx = Wp(Qeps, x + s, 0.), wxm = Wp(Qeps, x - s, 0.);
  const double wQV = Wp(Qeps + s, x, s), wxV = Wp(Qeps, x + s, s), wQx = Wp(Qeps + s, x + s, 0.);
  // One number serves the whole check: a later failing comparison overwrites an earlier one, so
  // the message gives the last failure.
  int erreur = 0;
  // first and second derivatives: the first error number when one value is negligible
  auto compare = [&](double A, double N, int significatif, int negligeable) {
    if (Differe_favier3(A, N, s))
      erreur = (std::min(std::fabs(A), std::fabs(N)) != 0.) ? significatif : negligeable;
  };
  compare(pot.EV, (wV - w) / s, 2, 1);
  // Example of the numbering: a wrong EQ gives 4 when both values are non-zero and 3 when one of
  // them is exactly 0.
  compare(pot.EQ, (wQ - w) / s, 4, 3);
  compare(pot.Ecos3phi, (wx - w) / s, 41, 31);
  compare(pot.EQQ, (wQ - 2. * w + wQm) / (s * s), 6, 5);
  compare(pot.EVV, (wV - 2. * w + wVm) / (s * s), 8, 7);
  compare(pot.Ecos3phi2, (wx - 2. * w + wxm) / (s * s), 81, 71);
  // cross derivatives
  // an analytic zero against differences of W that are only round-off (below 150 s) is not
  // reported
  auto croise = [&](double A, double N, double pente, int significatif, int grand, int nul, bool avec_J) {
    if (!(std::fabs(A - N) > 0.05 * std::max(std::fabs(A), std::fabs(N))))
      return;
    if (std::min(std::fabs(A), std::fabs(N)) != 0.)
      erreur = significatif;
    else if (A != 0.)
    {
      if (std::max(std::fabs(A), std::fabs(N)) > 150. * s)
        erreur = grand;
    }
    else if (avec_J)
    {
      Invariant iVp(inv);
      iVp.V += s / 10.;
      const double J = (PoGrenoble(Qeps + s / 10., iVp) - PoGrenoble(Qeps + s / 10., inv)) / (10. * s);
      if (10. * std::fabs(J) > std::fabs(pente))
        erreur = nul;
    }
    else if (std::max(std::fabs(A), std::fabs(N)) > 150. * s)
      erreur = nul;
  };
  // The three numbers stand for two non-zero values (11), a numerical zero (10) and an analytic
  // zero (9). The slope is read only when avec_J is true, hence the 0. in the next two calls.
  croise(pot.EQV, ((wQV - wQ) / s - (wV - w) / s) / s, (wQV - wQ) / s, 11, 10, 9, true);
  croise(pot.EVcos3phi, ((wxV - wx) / s - (wV - w) / s) / s, 0., 111, 101, 91, false);
  croise(pot.EQcos3phi, ((wQx - wx) / s - (wQ - w) / s) / s, 0., 112, 102, 92, false);
  if (erreur != 0)
    std::cout << "\n erreur dans le calcul analytique des derivees du potentiel"
              << "\n IsoHyper3DFavier3::Verif_PoGrenoble_et_var(.."
              << " , numero d'increment = " << indic_Verif_PoGrenoble_et_var << " , numero d'erreur : " << erreur;
}
