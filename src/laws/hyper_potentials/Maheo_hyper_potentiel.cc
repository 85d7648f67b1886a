// Potential of the Maheo hyperelastic law: the values in force at a point, W and its
// derivatives in J_r(1), with the numeric guards. The stress and the tangent are the
// framework's.

#include <cmath>
#include <sstream>
#include <string>

#include "containers/Tableau.h"
#include "frame/ConstMath.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "laws/hyper_potentials/Maheo_hyper.h"

namespace {

// Below this d = mu1 sqrt(x) / Qs the terms in d are taken from their series: the closed
// forms cancel there (W_d_J1_2 is a difference of two terms in 1/x), and at x = 0 the
// saturating term's share of W_d_J1 is its limit mu1/2, so that the tangent at rest is the
// derivative of the stress. Series error ~ d^6, cancellation of the closed forms ~ 1e-16/d^2.
const double mah_d_serie = 1e-2;

// ln cosh d, accurate at small d and without overflow at large d.
double mah_ln_cosh(double d)
{
  const double a = std::fabs(d);
  if (a < 1.)
    return std::log(std::cosh(a));
  return a + std::log1p(std::exp(-2. * a)) - std::log(2.);
}

}  // namespace

void Maheo_hyper::Parametres_actuels()
{
  for (int c = 0; c < nb_coef; ++c)
  {
    if (coef_temperature[c])
    {
      KV_VERIF(temperature != nullptr, "\n erreur : la temperature du point n'est pas definie pour la loi "
                                           << Nom_comp(Id_comport()) << "\n Maheo_hyper::Parametres_actuels(...");
      coef_use[c] = coef_temperature[c]->Valeur(*temperature);
    }
    else
      coef_use[c] = coef_rev[c];
  }
  if (coef_nD[0] || coef_nD[1] || coef_nD[2])
  {
    liste_save.front() = saveResul_en_cours;
    for (int c = 0; c < nb_coef; ++c)
      if (coef_nD[c])
        coef_use[c] *= (*Loi_comp_Valeur_FnD_Evoluee(coef_nD[c].get(), 1, impli_en_cours, expli_en_cours,
                                                     umat_cont_en_cours, nullptr, nullptr, &liste_save))(1);
  }
  for (int c = 0; c < nb_coef; ++c)
    Verifie_fini(coef_use[c], Nom_coef(c));
}

void Maheo_hyper::Para_loi_actuels(Vecteur& p) const
{
  for (int c = 0; c < nb_coef; ++c)
    p(c + 1) = coef_use[c];
}

void Maheo_hyper::Potentiel_et_var(int ordre, DeriveesW& w)
{
  const char* const lieu = ordre == 1 ? "\n Maheo_hyper::Calcul_dsigma_deps\n" : "\n  Maheo_hyper::Calcul_dsigma_deps\n";
  const double Qs = coef_use[c_Qsig], mu1 = coef_use[c_mu1], mu2 = coef_use[c_mu2];
  const double eps = fact_regularisation;
  const double u = J_r(1) - 3.;
  if (!(u >= -ConstMath::petit))
  {
    std::ostringstream m;
    m << "\nErreur : (J_r(1)-3.)= " << u << " est < 0. !"
      << " ce n'est pas possible avec les formules actuelles " << lieu;
    Echec_numerique(m.str());
  }
  // the potential divides by Qs
  if (!(Qs > 0.))
  {
    std::ostringstream m;
    m << "\n Qsig_rev= " << Qs << " devrait etre strictement positif" << lieu;
    Echec_numerique(m.str());
  }
  const double r = mu1 / Qs;
  if (ordre == 1 ? r < 0. : r < -ConstMath::petit)
  {
    std::ostringstream m;
    m << "\nErreur : mu1_rev/Qsig_rev= " << r << " est < 0. !"
      << " ce n'est pas possible avec les formules actuelles "
      << "\n Maheo_hyper::Calcul_dsigma_deps\n";
    Echec_numerique(m.str());
  }
  const double x = std::fabs(u);
  const double s = std::sqrt(x);
  const double d = (ordre == 1) ? r * s : mu1 * s / Qs;
  if (std::fabs(d) < mah_d_serie)
  {
    // tanh(d)/d = 1 - d^2/3 + 2 d^4/15 - 17 d^6/315, ln cosh d = d^2/2 - d^4/12 + d^6/45,
    // (Qs^2/mu1) d^2 = mu1 x, Qs t / (2 s) = mu1/2 tanh(d)/d
    const double d2 = d * d;
    W_d = mu2 * x + mu1 * x * (0.5 - d2 / 12. + d2 * d2 / 45.);
    W_d_J1 = mu2 + 0.5 * mu1 * (1. - d2 / 3. + 2. * d2 * d2 / 15. - 17. * d2 * d2 * d2 / 315.);
    if (ordre > 1)
      W_d_J1_2 = mu1 * r * r * (-1. / 6. + 2. * d2 / 15. - 17. * d2 * d2 / 210.);
  }
  else
  {
    const double t = std::tanh(d);
    if (!(eps + s > 0.) || (ordre > 1 && !(eps + x > 0.)))
      Echec_numerique(
          std::string("\n fact_regularisation + J_r(1)-3 est nul, les derivees du potentiel divisent par lui") + lieu);
    W_d = mu2 * x + Qs * Qs / mu1 * mah_ln_cosh(d);
    W_d_J1 = Qs * t / (2. * (eps + s)) + mu2;
    if (ordre > 1)
    {
      const double a = eps + x;
      W_d_J1_2 = (1. - t * t) * mu1 / (4. * a) - 0.25 * Qs * t * std::exp(-1.5 * std::log(a));
    }
  }
  w.W = w.W_energie = W_d;
  w.W1 = W_d_J1;
  w.W11 = ordre > 1 ? W_d_J1_2 : 0.;
}

void Maheo_hyper::Impose_pour_essai(double Qs, double mu1, double mu2, double J1)
{
  coef_use[c_Qsig] = Qs;
  coef_use[c_mu1] = mu1;
  coef_use[c_mu2] = mu2;
  J_r(1) = J1;
}
