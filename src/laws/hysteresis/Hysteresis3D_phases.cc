/*
 * Makes xnp, xmu and Qzero depend on temperature, on a phase cosine and on the equivalent strain,
 * and carries stored tensors over to the current metric. Temperature gives the base values kept in
 * the _lu members; the phase and strain functions then multiply or blend the working values in
 * place. The two Rafraichit methods therefore put starting values back before they apply the
 * functions, so that the many evaluations of a solve do not compound.
 */
#include <algorithm>
#include <cmath>

#include "frame/ConstMath.h"
#include "functions/courbes/Courbe1D.h"
#include "laws/hysteresis/Hysteresis3D.h"

// Built from tr(a^3) / 3 and Q^3, with Q the norm of a. For diag(2, -1, -1), Q^2 = 6, the trace is
// 6 and c = 7.348 * 2 / 14.697 = 1.
double Hysteresis3D::Cos3phi(const Tenseur3BH& a, double Q, double m)
{
  const double sqrt54 = 7.348469228349534;
  double a2[9];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      double s = 0.;
      for (int k = 0; k < 3; ++k) s += a.t[3 * i + k] * a.t[3 * k + j];
      a2[3 * i + j] = s;
    }
  double III = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) III += a2[3 * i + j] * a.t[3 * j + i];
  // A negative m is added as |m| to Q^3, which keeps the divisor above zero when Q = 0.
  const double diviseur = (m <= 0.) ? Q * Q * Q - m : Q * Q * Q;
  const double c = sqrt54 * (III / 3.) / diviseur;
  // Rounding can push the ratio just past 1, outside the range of a cosine.
  return std::max(-1., std::min(1., c));
}

void Hysteresis3D::Init_thermo_dependance()
{
  if (temperature == nullptr)
    return;
  // The _lu member is set along with the working one, because Rafraichit_phase_sigma restarts from
  // it.
  if (fonction_xnp_temperature)
    xnp_lu = xnp = fonction_xnp_temperature->Valeur(*temperature);
  if (fonction_Qzero_temperature)
    Qzero_lu = Qzero = fonction_Qzero_temperature->Valeur(*temperature);
  if (fonction_xmu_temperature)
    xmu_lu = xmu = fonction_xmu_temperature->Valeur(*temperature);
}

void Hysteresis3D::ParaMateriauxAvecPhaseDeltaSig(double& xnp_, const Tenseur3BH& OiaR, const Tenseur3BH& delta_R,
                                                  double& xmu_, double& Qzero__)
{
  for (int k = 0; k < 9; ++k) trav_BH.t[k] = OiaR.t[k] + delta_R.t[k];
  const double II = Contracte(trav_BH, trav_BH);
  const double Q = std::sqrt(std::fabs(II));
  const double m = Seuil(seuil_Qsig, mini_Qsig_pour_phase_sigma_Oi_tdt_);
  // Under a positive threshold the angle has no reliable value, so the parameters stay
  // unmultiplied.
  if (m > 0. && Q <= m)
    return;
  const double c3 = Cos3phi(trav_BH, Q, m);
  if (fonction_Qzero_phase)
    Qzero__ *= fonction_Qzero_phase->Valeur(c3);
  if (fonction_xmu_phase)
    xmu_ *= fonction_xmu_phase->Valeur(c3);
  if (fonction_xnp_phase)
    xnp_ *= fonction_xnp_phase->Valeur(c3);
}

void Hysteresis3D::ParaMateriauxAvecPhaseEpsilon(const Tenseur3HH& gijHH, const Tenseur3BB& epsBB, double& xnp_,
                                                 double& xmu_, double& Qzero__)
{
  // E = epsBB . gijHH (mixed components), from the stored components
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
    {
      double s = 0.;
      for (int k = 1; k <= 3; ++k) s += epsBB(i, k) * gijHH(k, j);
      trav_BH.t[3 * (i - 1) + (j - 1)] = s;
    }
  const double Q = std::sqrt(std::fabs(Contracte(trav_BH, trav_BH)));
  // Reset before the early return, so that a small strain does not keep the coefficient of an
  // earlier call.
  coef_paradefEqui = 1.;
  const double m = mini_QepsilonBH_;
  if (m > 0. && Q <= m)
    return;
  const double c3 = Cos3phi(trav_BH, Q, m);
  if (avec_phase_paradefEqui && fonction_coef_paradefEqui)
    coef_paradefEqui = fonction_coef_paradefEqui->Valeur(c3);
  if (avec_phaseEps)
  {
    if (fonction_Qzero_phase)
      Qzero__ *= fonction_Qzero_phase->Valeur(c3);
    if (fonction_xmu_phase)
      xmu_ *= fonction_xmu_phase->Valeur(c3);
    if (fonction_xnp_phase)
      xnp_ *= fonction_xnp_phase->Valeur(c3);
  }
}

void Hysteresis3D::ParaMateriauxAvecDefEqui(double& xnp_, const double& Q, const double& phi, const double& wprime_,
                                            const double& def_equi_R_, const bool& trajet_neutre_,
                                            const double& def_i_equi_, const double& defEqui_maxi_)
{
  double e = def_i_equi_;
  // The added strain divides by Q, hence the lower bound; a neutral path adds none.
  if (!trajet_neutre_ && Q >= ConstMath::petit && phi > 0.)
    e = def_i_equi_ + phi / (wprime_ * Q);
  const double de = e - def_equi_R_;
  if (fonction_Qzero_defEqui)
    Qzero *= fonction_Qzero_defEqui->Valeur(wBase == 1 ? de : defEqui_maxi_);
  if (fonction_xnp_defEqui)
  {
    const double f = fonction_xnp_defEqui->Valeur(2. * Qzero * Qzero / (xmu * wprime_) * de * Q);
    // Blends towards 2: f = 0 gives coef_paradefEqui * xnp_, f = 1 gives 2, and a product of 1
    // with f = 0.5 gives 1.5.
    xnp_ = coef_paradefEqui * xnp_ + (2. - coef_paradefEqui * xnp_) * f;
  }
}

void Hysteresis3D::Rafraichit_phase_sigma(const Tenseur3BH& D_R)
{
  if (!avec_phaseDeltaSig)
    return;
  // Without this reset, a factor of 0.9 applied on two evaluations would give 0.81.
  xnp = xnp_lu;
  xmu = xmu_lu;
  Qzero = Qzero_lu;
  ParaMateriauxAvecPhaseDeltaSig(xnp, delta_sigma_barre_BH_OiaR, D_R, xmu, Qzero);
}

void Hysteresis3D::Rafraichit_def_equi(const double& Q, const double& phi)
{
  if (!avec_defEquivalente)
    return;
  if (!avec_phaseDeltaSig && !avec_phaseEps)
    xnp = xnp_lu;
  else if (avec_phaseEps && !avec_phaseDeltaSig)
    xnp = xnp_phase_eps;  // each evaluation starts again from the phase's value
  if (fonction_Qzero_defEqui)
    Qzero = Qzero_lu;
  ParaMateriauxAvecDefEqui(xnp, Q, phi, wprime, def_equi_R, trajet_neutre, def_i_equi, defEqui_maxi);
}

void Hysteresis3D::Transport_grandeur(const Tenseur3BB& gijBB, const Tenseur3HH& gijHH, const Tenseur3BH& A,
                                      Tenseur3BH& B) const
{
  if (type_de_transport_memorisation_ == 0)
  {
    Copie(B, A);
    return;
  }
  if (type_de_transport_memorisation_ != -1)
    return;
  // B = (A + g_BB . A^T . g^HH) / 2, A^T(i, j) = A(j, i)
  double r[9];
  // The result goes through r because A and B may be the same tensor, as in the overload below.
  // With identity metrics this averages A with its transpose: 4 and 2 across the diagonal both
  // become 3.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
    {
      double s = 0.;
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) s += gijBB(i, k) * A.t[3 * (l - 1) + (k - 1)] * gijHH(l, j);
      r[3 * (i - 1) + (j - 1)] = 0.5 * (A.t[3 * (i - 1) + (j - 1)] + s);
    }
  for (int k = 0; k < 9; ++k) B.t[k] = r[k];
}

void Hysteresis3D::Transport_grandeur(const Tenseur3BB& gijBB, const Tenseur3HH& gijHH, SaveResulHysteresis3D& save)
{
  if (type_de_transport_memorisation_ != -1)
    return;
  for (Tenseur3BH& t : save.sigma_barre_BH_R) Transport_grandeur(gijBB, gijHH, t, t);
  for (Tenseur3BH& t : save.oc_BH_R) Transport_grandeur(gijBB, gijHH, t, t);
}
