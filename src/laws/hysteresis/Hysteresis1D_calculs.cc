// Stress integration of the 1D hysteresis law: the increment in passes cut at reversals
// and coincidences, the memory walk, the local problem of a pass and the tangent.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "laws/hysteresis/FractionRegulaFalsi.h"
#include "laws/hysteresis/Hysteresis1D.h"
#include "tensors/ordre2/Tenseur.h"

// ------------------------------------------------------------------ entry points

void Hysteresis1D::Verifie_entree(bool implicite, const TenseurBB& epsBB, int nb_ddl, int nb_var) const
{
  const char* methode = implicite ? " Hysteresis1D::Calcul_DsigmaHH_tdt\n" : " Hysteresis1D::Calcul_SigmaHH\n";
  if (epsBB.Dimension() != 1)
    KV_ARRET("\nErreur : la dimension devrait etre 1 !\n" << methode);
  if (nb_ddl != nb_var)
  {
    if (implicite)
      KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n" << methode);
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n" << methode);
  }
}

void Hysteresis1D::Init_thermo_dependance()
{
  if (temperature == nullptr)
    return;
  if (xnp_temperature)
    xnp = xnp_temperature->Valeur(*temperature);
  if (Qzero_temperature)
    Qzero_ = Qzero_temperature->Valeur(*temperature);
  if (xmu_temperature)
    xmu = xmu_temperature->Valeur(*temperature);
}

void Hysteresis1D::Calcul_SigmaHH(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, TenseurBB&, TenseurHH&, BaseB&, BaseH&,
                                  TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, TenseurBB&, TenseurHH& gijHH_tdt,
                                  Tableau<TenseurBB*>& d_gijBB, double&, double&, TenseurHH& sigHH_tdt, EnergieMeca&,
                                  const EnergieMeca&, double&, double&, const Met_abstraite::Expli_t_tdt&)
{
  Verifie_entree(false, epsBB_tdt, tab_ddl.NbDdl(), d_gijBB.Taille());
  auto& save = *static_cast<SaveResulHysteresis1D*>(saveResul_en_cours);
  save.Init_debut_calcul();
  Init_thermo_dependance();
  Avancement_temporel(delta_epsBB(1, 1) * gijHH_tdt(1, 1), save);
  sigHH_tdt.Coor(1, 1) = gijHH_tdt(1, 1) * sig;
}

void Hysteresis1D::Calcul_DsigmaHH_tdt(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, BaseB&, TenseurBB&, TenseurHH&,
                                       BaseB&, Tableau<BaseB>&, BaseH&, Tableau<BaseH>&, TenseurBB& epsBB_tdt,
                                       Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB&,
                                       TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt,
                                       Tableau<TenseurHH*>& d_gijHH_tdt, double&, double&, Vecteur&,
                                       TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH, EnergieMeca&,
                                       const EnergieMeca&, double&, double&, const Met_abstraite::Impli&)
{
  const int nbddl = d_gijBB_tdt.Taille();
  Verifie_entree(true, epsBB_tdt, tab_ddl.NbDdl(), nbddl);
  auto& save = *static_cast<SaveResulHysteresis1D*>(saveResul_en_cours);
  save.Init_debut_calcul();
  Init_thermo_dependance();
  const double g11 = gijHH_tdt(1, 1);
  const double delta_eps11 = delta_epsBB(1, 1);
  Avancement_temporel(delta_eps11 * g11, save);
  sigHH_tdt.Coor(1, 1) = g11 * sig;
  const double D = Dsig_depsilon();
  // the law sees the mixed increment delta_eps11 g^11: its variation per degree of freedom
  for (int i = 1; i <= nbddl; ++i)
  {
    const double dg11 = (*d_gijHH_tdt(i))(1, 1);
    const double deps_i = (*d_epsBB(i))(1, 1) * g11 + delta_eps11 * dg11;
    d_sigHH(i)->Coor(1, 1) = g11 * D * deps_i + dg11 * sig;
  }
}

// ------------------------------------------------------------------ advance over the increment

void Hysteresis1D::Avancement_temporel(double deps_total, SaveResulHysteresis1D& save)
{
  sig_i = save.sigma_barre_BH_t(1, 1);
  Curseur c;
  c.tens = c.tens_princ = save.sigma_barre_BH_R.begin();
  c.fct = c.fct_princ = save.fct_aide.begin();
  c.sur_principal = true;
  W_a = save.fonction_aide_t;
  delta_W = 0.;
  wprime = save.wprime_t;
  a_w = 1. / (wprime * wprime);
  deps = deps_total;
  save.wprime_tdt = wprime;
  int nb_evenements = 0;
  bool fini = false;
  while (!fini)
  {
    sig_R = (*c.tens)(1, 1);
    // the strain moves the stress back towards the reference: the loading reverses at the
    // start of the pass (tested on the start of the pass, so that an increment that
    // crosses the reference is not taken for a loading)
    if ((sig_i - sig_R) * deps < 0.)
    {
      // the loading reverses at the start of the pass
      if (W_a > *c.fct)
      {
        KV_ARRET("\n erreur dans l'algorithme de gestion de la memoire discrete,  "
                 << " bien que l'on ait detecte un point d'inversion, il se trouve que la fonction d'aide "
                 << " est superieur au dernier maxi, ce qui signifie que le calcul de l'integrale de la puissance "
                 << " non reversible (phi(t)) n'a pas ete correcte (c'est une erreur cumulee), du sans doute a des "
                    "pas de temps trop grand, "
                 << " il n'est pas possible de continuer le calcul, essayer de le reprendre avec un pas de temps "
                    "plus petit ! "
                 << " \n W_a= " << W_a << " iafct= " << *c.fct << "\n Hysteresis1D::Avancement_temporel(..."
                 << std::endl);
      }
      save.modif = (save.modif == 0 || save.modif == 2) ? 2 : 3;
      save.indic_coin.push_back(false);
      save.sigma_barre_BH_R_t_a_tdt.push_front(Tenseur1BH(sig_i));
      save.fct_aide_t_a_tdt.push_front(W_a);
      c.tens = save.sigma_barre_BH_R_t_a_tdt.begin();
      c.fct = save.fct_aide_t_a_tdt.begin();
      c.sur_principal = false;
      if (Permet_affichage() == -77)
      {
        std::cout << "\n Hysteresis1D: inversion sig_R= " << sig_i << " W_a= " << W_a;
        Signature_pti_encours(std::cout);
      }
      W_a = 0.;
      delta_W = 0.;
      wprime = 2.;
      a_w = 0.25;
      save.wprime_tdt = 2.;
    }
    else
    {
      CalculContrainte_tdt(save.indicateurs_resolution);
      delta_W = a_w * (sig - sig_R) * deps;
      W_a += delta_W;
      const bool sur_origine = c.sur_principal && std::next(c.fct) == save.fct_aide.end();
      if (wprime == 1. || sur_origine)
      {
        save.sigma_barre_BH_tdt.Coor(1, 1) = sig;
        save.fonction_aide_tdt = W_a;
        save.wprime_tdt = wprime;
        fini = true;
      }
      else
        fini = Coincidence(save, c);
    }
    // a pass that does not end the increment is a reversal or a coincidence: the limit is on
    // these events
    if (!fini && ++nb_evenements > nb_maxInvCoinSurUnPas_)
    {
      if (Permet_affichage() > 0)
      {
        std::cout << "\n Hysteresis1D: trop de points d'inversion ou de coincidences sur le pas: " << nb_evenements;
        Signature_pti_encours(std::cout);
      }
      throw ErrNonConvergence_loiDeComportement();
    }
  }
}

// ------------------------------------------------------------------ memory

void Hysteresis1D::Avance(SaveResulHysteresis1D& save, Curseur& c) const
{
  if (!c.sur_principal)
  {
    // the top reversal point of the increment is closed: it leaves the memory
    save.sigma_barre_BH_R_t_a_tdt.pop_front();
    save.fct_aide_t_a_tdt.pop_front();
    if (!save.sigma_barre_BH_R_t_a_tdt.empty())
    {
      c.tens = save.sigma_barre_BH_R_t_a_tdt.begin();
      c.fct = save.fct_aide_t_a_tdt.begin();
      return;
    }
    c.sur_principal = true;
    c.tens = c.tens_princ;
    c.fct = c.fct_princ;
    return;
  }
  // the origin and the sentinel are never passed
  if (std::next(c.fct) == save.fct_aide.end())
    return;
  ++c.tens_princ;
  ++c.fct_princ;
  ++save.nb_princ_effaces;
  c.tens = c.tens_princ;
  c.fct = c.fct_princ;
}

bool Hysteresis1D::Coincidence(SaveResulHysteresis1D& save, Curseur& c)
{
  // The loop closes where the branch gets back to the stress of the point it closes on
  // (its mirror for the first branch): the branches from two reversal points are the same
  // curve, so the aide functions meet there. The aide function, summed pass by pass, only
  // orders the events; the closure point is placed on the branch itself.
  const double W_ref = *c.fct;
  const double cible = Contrainte_fermeture(save, c);
  const double sens = (cible >= sig_R) ? 1. : -1.;
  const double tol = Seuil(seuil_coincidence, tolerance_coincidence_);
  const double f0 = (sig_i - cible) * sens;
  const double f1 = (sig - cible) * sens;
  if (f1 < -tol)
  {
    // the branch stays short of the point: the pass ends on it, and its aide function
    // below the closure's
    W_a = std::min(W_a, W_ref);
    save.sigma_barre_BH_tdt.Coor(1, 1) = sig;
    save.fonction_aide_tdt = W_a;
    save.wprime_tdt = wprime;
    return true;
  }
  const bool a_la_fin = f0 < -tol && f1 <= tol;
  if (!a_la_fin)
  {
    // inside the pass, or already at its start (a closure met at the end of the last step)
    double x = 0.;
    if (f0 < -tol)
      x = Fraction_fermeture(cible, sens, f0, f1, save.indicateurs_resolution);
    sig_i = cible;
    deps *= (1. - x);
  }
  // the loop closes: its two ends leave the memory (only the reversal point when the
  // branch is the first one from the first-loading curve, whose loop closes at the
  // mirror point); the path goes on along the branch it had left
  const double W0 = *c.fct;
  Avance(save, c);
  const bool origine_1 = c.sur_principal && std::next(c.fct) == save.fct_aide.end();
  double W_suite = W0;
  bool premiere_charge = origine_1;
  if (!origine_1)
  {
    W_suite = *c.fct;
    Avance(save, c);
    premiere_charge = c.sur_principal && std::next(c.fct) == save.fct_aide.end();
  }
  wprime = premiere_charge ? 1. : 2.;
  a_w = 1. / (wprime * wprime);
  W_a = W_suite;
  delta_W = 0.;
  save.modif = (save.modif == 0 || save.modif == 1) ? 1 : 3;
  save.indic_coin.push_back(true);
  ++save.nb_coincidence;
  if (Permet_affichage() == -77)
  {
    std::cout << "\n Hysteresis1D: coincidence W_ref= " << W_ref << (a_la_fin ? " en fin de passe" : " dans la passe")
              << " retour en premiere charge: " << premiere_charge << " sig_R= " << (*c.tens)(1, 1);
    Signature_pti_encours(std::cout);
  }
  if (a_la_fin)
  {
    save.sigma_barre_BH_tdt.Coor(1, 1) = sig;
    save.fonction_aide_tdt = W_a;
    save.wprime_tdt = wprime;
    return true;
  }
  save.wprime_tdt = wprime;
  return false;
}

double Hysteresis1D::Contrainte_fermeture(const SaveResulHysteresis1D& save, const Curseur& c) const
{
  // the point before the reference, and whether it is the origin (the first branch from the
  // first-loading curve closes at the mirror of its reversal point)
  double P = 0.;
  bool origine = false;
  if (!c.sur_principal && std::next(c.tens) != save.sigma_barre_BH_R_t_a_tdt.end())
    P = (*std::next(c.tens))(1, 1);
  else if (!c.sur_principal)
  {
    P = (*c.tens_princ)(1, 1);
    origine = std::next(c.fct_princ) == save.fct_aide.end();
  }
  else
  {
    P = (*std::next(c.tens))(1, 1);
    origine = std::next(std::next(c.fct)) == save.fct_aide.end();
  }
  return origine ? 2. * P - sig_R : P;
}

double Hysteresis1D::Fraction_fermeture(double cible, double sens, double f0, double f1,
                                        Tableau<double>& indicateurs)
{
  // Illinois regula falsi on the fraction of the pass, each trial a solve of the branch
  const double deps_passe = deps;
  const double tol = (type_de_resolution_ == 1) ? Seuil(seuil_residu, tolerance_residu_)
                                                 : Seuil(seuil_kutta, erreurAbsolue_);
  const double x = Fraction_regula_falsi(0., 1., f0, f1, tol, ConstMath::trespetit, 60, [&](double y) {
                     deps = y * deps_passe;
                     CalculContrainte_tdt(indicateurs);
                     return (sig - cible) * sens;
                   }).x;
  deps = deps_passe;
  return x;
}

// ------------------------------------------------------------------ local problem of a pass

double Hysteresis1D::Beta(double X) const
{
  const double Q = std::fabs(X);
  if (xnp == 2.)
    return -2. * xmu / ((Qzero_ * wprime) * (Qzero_ * wprime));
  double q = std::pow(Q, 2. - xnp);
  if (std::fabs(q) <= ConstMath::pasmalpetit)
    q = ConstMath::pasmalpetit;
  return -2. * xmu / std::pow(Qzero_ * wprime, xnp) / q;
}

void Hysteresis1D::CalculContrainte_tdt(Tableau<double>& indicateurs)
{
  if (sortie_post_ != 0 && indicateurs.Taille() != 5)
    indicateurs.Change_taille(5, 0.);
  if (type_de_resolution_ == 1)
  {
    v_depart(1) = 0.;
    alg_zero.Modif_prec_res_abs(Seuil(seuil_residu, tolerance_residu_));
    int nb_incr = 0, nb_iter = 0;
    const bool ok = alg_zero.Newton_raphson(*this, &Hysteresis1D::Residu_constitutif,
                                            &Hysteresis1D::Mat_tangente_constitutif, v_depart, v_racine, mat_resol,
                                            nb_incr, nb_iter, maxi_delta_var_sig_sur_iter_pour_Newton_);
    if (sortie_post_ != 0)
    {
      indicateurs(1) += nb_incr;
      indicateurs(2) += nb_iter;
    }
    if (!ok)
    {
      if (Permet_affichage() > 0)
      {
        std::cout << "\n non convergence sur l'algo de la resolution du schema constitutif"
                  << "\n Hysteresis1D::CalculContrainte_tdt (...";
        Signature_pti_encours(std::cout);
      }
      throw ErrNonConvergence_loiDeComportement();
    }
    if (v_racine(1) == 0.)
    {
      // A start accepted on its residual alone leaves the stress where it was while the strain
      // moves: near the saturation every step would stop one tolerance short of it. It takes
      // one correction, kept when it lowers the residual.
      int test = 0;
      const double avant = std::fabs(Residu_constitutif(1., v_racine, test)(1));
      if (avant > 0.)
      {
        Mat_tangente_constitutif(1., v_racine, v_residu, test);
        const double k = mat_tangente(1, 1);
        if (k != 0. && std::isfinite(k))
        {
          v_depart(1) = -v_residu(1) / k;
          if (std::fabs(Residu_constitutif(1., v_depart, test)(1)) < avant)
            v_racine(1) = v_depart(1);
          v_depart(1) = 0.;
        }
      }
    }
    dsig = v_racine(1);
    sig = sig_i + dsig;
    return;
  }
  // type 2: the rate integrated over a pseudo-time from 0 to 1
  int erreur = 0;
  y_depart(1) = sig_i;
  Sigma_point(0., y_depart, yp_depart, erreur);
  if (erreur != 0)
  {
    if (Permet_affichage() > 0)
      std::cout << "\n erreur dans  l'algo de la resolution du schema constitutif"
                << " au niveau du calcul de la derivee initiale "
                << "\n Hysteresis1D::CalculContrainte_tdt() (..." << std::endl;
    throw ErrNonConvergence_loiDeComportement();
  }
  double dernierTemps = 0., dernierdeltat = 0., erreur_cumulee = 0.;
  int nb_appel = 0, nb_step = 0;
  const int code = alg_edp.Pilotage_kutta(cas_kutta_, *this, &Hysteresis1D::Sigma_point,
                                          &Hysteresis1D::Verif_integrite_Sigma, y_depart, yp_depart, 0., 1.,
                                          Seuil(seuil_kutta, erreurAbsolue_), erreurRelative_, y_fin, yp_fin, dernierTemps,
                                          dernierdeltat, nb_appel, nb_step, erreur_cumulee);
  if (sortie_post_ != 0)
  {
    indicateurs(3) += nb_appel;
    indicateurs(4) += nb_step;
    indicateurs(5) += erreur_cumulee;
  }
  if (code != 2)
  {
    alg_edp.Runge_Kutta_step45(*this, &Hysteresis1D::Sigma_point, &Hysteresis1D::Verif_integrite_Sigma, y_depart,
                               yp_depart, 0., 1., y_fin, est_erreur);
    const double estime = est_erreur.Max_val_abs();
    if (estime >= ConstMath::tresgrand)
    {
      if (Permet_affichage() > 0)
        std::cout << "\n erreur fatale dans  l'algo de la resolution du schema constitutif"
                  << " au niveau de l'appel directe de  calcul de alg_edp.Runge_Kutta_step45 "
                  << "\n Hysteresis1D::CalculContrainte_tdt() (..." << std::endl;
      throw ErrNonConvergence_loiDeComportement();
    }
    if (Permet_affichage() > 4)
      std::cout << "\n erreur dans la resolution de l'equation constitutive avec Runge Kutta"
                << " indication de retour = " << code << "appel direct de kutta45-> erreur estimee= " << estime
                << "\n Hysteresis1D::CalculContrainte_tdt (...";
  }
  sig = y_fin(1);
  dsig = sig - sig_i;
}

Vecteur& Hysteresis1D::Residu_constitutif(const double& alpha, const Vecteur& x, int& test)
{
  const double X = sig_i + x(1) - sig_R;
  const double e = alpha * deps;
  v_residu(1) = x(1) - 2. * xmu * e - Beta(X) * X * e * X;
  test = 1;
  return v_residu;
}

Mat_pleine& Hysteresis1D::Mat_tangente_constitutif(const double& alpha, const Vecteur& x, Vecteur& residu, int& test)
{
  const double X = sig_i + x(1) - sig_R;
  const double e = alpha * deps;
  const double f = X * e;
  const double beta = Beta(X);
  residu(1) = x(1) - 2. * xmu * e - beta * f * X;
  double o = 0.;
  if (xnp != 2.)
  {
    const double Q = std::fabs(X);
    const double c = -2. * xmu / std::pow(Qzero_ * wprime, xnp);
    const double g = (Q > ConstMath::pasmalpetit) ? 1. / Q : ConstMath::grand;
    double q3 = std::pow(Q, 3. - xnp);
    if (std::fabs(q3) <= ConstMath::pasmalpetit)
      q3 = ConstMath::pasmalpetit;
    o = (xnp - 2.) * c * (X * g) / q3;
  }
  mat_tangente(1, 1) = 1. - X * o * f - X * beta * e - beta * f;
  test = 1;
  return mat_tangente;
}

Vecteur& Hysteresis1D::Sigma_point(const double&, const Vecteur& y, Vecteur& y_point, int& erreur)
{
  const double X = y(1) - sig_R;
  erreur = (std::fabs(X) > wprime * Qzero_ + ConstMath::unpeupetit) ? 1 : 0;
  const double E = 2. * xmu * deps;
  double s = E + Beta(X) * X * deps * X;
  // never above the elastic rate, never of the opposite sign
  if (E > 0.)
    s = std::min(std::max(s, 0.), E);
  else
    s = std::min(std::max(s, E), 0.);
  y_point(1) = s;
  return y_point;
}

void Hysteresis1D::Verif_integrite_Sigma(const double&, const Vecteur& y, int& erreur)
{
  erreur = (std::fabs(y(1) - sig_R) > wprime * Qzero_ + ConstMath::unpeupetit) ? 1 : 0;
}

// ------------------------------------------------------------------ tangent

double Hysteresis1D::Dsig_depsilon()
{
  const double X = sig - sig_R;
  const double f = X * deps;
  const double beta = Beta(X);
  double o = 0.;
  if (xnp != 2.)
  {
    const double Q = std::fabs(X);
    const double c = -2. * xmu / std::pow(Qzero_ * wprime, xnp);
    const double g = (Q > ConstMath::pasmalpetit) ? 1. / Q : ConstMath::grand;
    double q3 = std::pow(Q, 3. - xnp);
    if (std::fabs(q3) <= ConstMath::pasmalpetit)
      q3 = ConstMath::pasmalpetit;
    o = (xnp - 2.) * c * (X * g) / q3;
  }
  const double K = 1. - beta * f - X * o * f - X * beta * deps;
  // d(residual)/d(deps) = -(2 mu + beta X^2): the rate of the rule at the end of the pass
  const double N = 2. * xmu + beta * X * X;
  const double D = N / K;
  if (!(std::fabs(D) > ConstMath::trespetit))
  {
    if (Permet_affichage() > 0)
    {
      std::cout << "\n erreur l'operateur tangent: " << D << " , est nul !!"
                << "\n  Hysteresis1D::Dsig_depsilon (... ";
      Signature_pti_encours(std::cout);
    }
    throw ErrNonConvergence_loiDeComportement();
  }
  return D;
}
