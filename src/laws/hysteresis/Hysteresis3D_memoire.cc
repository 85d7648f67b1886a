#include <cmath>
#include <iostream>
#include <limits>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "laws/hysteresis/FractionRegulaFalsi.h"
#include "laws/hysteresis/Hysteresis3D.h"

// ------------------------------------------------------------------ tolerances, coincidences

double Hysteresis3D::Tolerance_effective(double p, double r) const
{
  if (p >= 0.)
    return p;
  const double a = std::fabs(p);
  return std::max(a * r, a);
}

bool Hysteresis3D::Coincidence(bool mode_fct_aide, double& unSur_wBaseCarre_, SaveResulHysteresis3D& save,
                               double& W_a, Curseur& c, const double& rayon_tdt, bool coincidence_forcee)
{
  const double tol = Tolerance_effective(Seuil(seuil_coincidence, tolerance_coincidence_), Q_OiaR);
  auto a_la_fin = [&]() {
    do
      Gestion_pointeur_coincidence(unSur_wBaseCarre_, save, W_a, c);
    while (Autre_coincidence_a_la_tolerance_pres(mode_fct_aide, c, save));
    return true;
  };
  if (std::fabs(rayon_tdt - Q_OiaR) <= tol || coincidence_forcee)
    return a_la_fin();
  if (Fermeture_au_depart(tol))
  {
    // the start is on the hypersphere already and the sub-step leaves it (a second coincidence
    // at the point of the first, a loop closing where its branch began): the memory goes on
    // from there and the whole sub-step is solved again with the next reference, unless it
    // moves the stress by no more than the tolerance
    if (Norme(delta_sigma_barre_tdt_BH) <= tol)
      return a_la_fin();
    fraction_coincidence = 0.;
    Gestion_pointeur_coincidence(unSur_wBaseCarre_, save, W_a, c);
    return false;
  }
  Place_fermeture(rayon_tdt, save);
  Gestion_pointeur_coincidence(unSur_wBaseCarre_, save, W_a, c);
  return false;
}

bool Hysteresis3D::Fermeture_au_depart(double tol) const
{
  // on the hypersphere within the tolerance, and the sub-step's chord going out of it (a
  // branch that has just begun at its reference point starts on it too, going in)
  double d[9];
  for (int k = 0; k < 9; ++k) d[k] = sigma_i_barre_BH.t[k] - oc_BH_R.t[k];
  double dd = 0., dD = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      dd += d[3 * i + j] * d[3 * j + i];
      dD += d[3 * i + j] * delta_sigma_barre_tdt_BH.t[3 * j + i];
    }
  return std::sqrt(std::max(0., dd)) - Q_OiaR >= -tol && dD >= 0.;
}

bool Hysteresis3D::Fermeture_en_fin(double tol, double rayon_tdt) const
{
  // the end of the sub-step on the hypersphere within the tolerance, the chord going out of it
  // (a short sub-step from a reversal point, on its own hypersphere, goes in)
  if (aucun_pt_inversion || std::fabs(rayon_tdt - Q_OiaR) > tol)
    return false;
  double dD = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      dD += (sigma_t_barre_tdt.t[3 * i + j] - oc_BH_R.t[3 * i + j]) * delta_sigma_barre_tdt_BH.t[3 * j + i];
  return dD > 0.;
}

double Hysteresis3D::Tolerance_resolution() const
{
  return (type_de_resolution_ == 1) ? Seuil(seuil_residu, tolerance_residu_) : Seuil(seuil_kutta, erreurAbsolue_);
}

double Hysteresis3D::Place_fermeture(double rayon_tdt, SaveResulHysteresis3D& save)
{
  // The loop closes where the branch itself gets back to the hypersphere: the fraction of the
  // sub-step is found on the branch, each trial a solve over that share of its strain (the
  // chord from the start to the end of the sub-step is not the branch's path). The work state
  // is left at the solve of the part up to the closure, the start moved there.
  const bool chaine = type_calcul_comportement_tangent_ == 2 || tangente_calculee;
  double e[9], x_passe[9], d_passe[9];
  for (int k = 0; k < 9; ++k)
  {
    e[k] = delta_eps_barre_BH.t[k];
    x_passe[k] = delta_sigma_barre_tdt_BH.t[k];
    d_passe[k] = sigma_i_barre_BH.t[k] - oc_BH_R.t[k];
  }
  if (chaine)
    Dsig_d_(M_tangente);
  const double f0 = Norme_diff(sigma_i_barre_BH, oc_BH_R) - Q_OiaR;
  const double s = Fraction_fermeture(f0, rayon_tdt - Q_OiaR, e, save);
  if (s > 0.)
  {
    if (chaine)
      Chaine_fermeture(s, e);
    Copie(sigma_i_barre_BH, sigma_t_barre_tdt);
    for (int k = 0; k < 9; ++k) delta_eps_barre_BH.t[k] = (1. - s) * e[k];
    fraction_coincidence = s;
    return s;
  }
  // The branch's stress jumps over the hypersphere (at the border of the neutral cone, where
  // w' falls from 2 min_angle_trajet_neutre_ to the elastic path, as when the start lies next to
  // the reference): the point on the chord of the whole sub-step, solved again.
  for (int k = 0; k < 9; ++k) delta_eps_barre_BH.t[k] = e[k];
  double phi = 0.;
  CalculContrainte_tdt(phi, save.indicateurs_resolution);
  double a = 0., b = 0., cc = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      a += x_passe[3 * i + j] * x_passe[3 * j + i];
      b += 2. * d_passe[3 * i + j] * x_passe[3 * j + i];
      cc += d_passe[3 * i + j] * d_passe[3 * j + i];
    }
  cc -= Q_OiaR * Q_OiaR;
  const double disc = b * b - 4. * a * cc;
  const double r = (a > 0. && disc >= 0.) ? (-b + std::sqrt(disc)) / (2. * a) : -1.;
  if (!(r > 0. && r <= 1.))
  {
    if (Permet_affichage() > 0)
      std::cout << "\n erreur algo coincidence, pas de point de la corde sur l'hypersphere, racine= " << r
                << " Q_OiaR= " << Q_OiaR << "\n  Hysteresis3D::Coincidence(... " << std::endl;
    throw ErrNonConvergence_loiDeComportement();
  }
  if (chaine)
    Chaine_coincidence(r, x_passe, d_passe, e, M_tangente);
  for (int k = 0; k < 9; ++k)
  {
    sigma_i_barre_BH.t[k] += r * x_passe[k];
    delta_eps_barre_BH.t[k] = (1. - r) * e[k];
  }
  fraction_coincidence = r;
  return r;
}

double Hysteresis3D::Fraction_fermeture(double f0, double f1, const double* e, SaveResulHysteresis3D& save)
{
  // Illinois regula falsi on the fraction x of the sub-step for f = |sigma(x) - O| - Q_OiaR = 0,
  // f1 > 0 at its end; a start on the hypersphere (f0 >= 0 within the solve's tolerance, the
  // branch going in) is first left for a point inside. The work state is left at the last
  // trial; -1 when f has no zero there (a jump) or a trial's solve fails.
  const double tol = Tolerance_resolution();
  double a = 0., b = 1., fa = f0, fb = f1, x = 1.;
  // (a share whose solve fails, as next to the border of the neutral cone, stops the search)
  bool echec = false;
  auto essai = [&](double y) {
    for (int k = 0; k < 9; ++k) delta_eps_barre_BH.t[k] = y * e[k];
    double phi = 0.;
    try
    {
      CalculContrainte_tdt(phi, save.indicateurs_resolution);
    }
    catch (ErrNonConvergence_loiDeComportement&)
    {
      echec = true;
      return 0.;
    }
    return Norme_diff(sigma_t_barre_tdt, oc_BH_R) - Q_OiaR;
  };
  if (fa >= -tol)
  {
    for (x = 0.5; fa >= -tol; x *= 0.5)
    {
      if (x < 1.e-6)
        return -1.;
      const double fx = essai(x);
      if (echec)
        return -1.;
      if (fx < -tol)
      {
        a = x;
        fa = fx;
      }
      else
      {
        // (a probe within the tolerance of the hypersphere stands for the outside)
        b = x;
        fb = std::max(fx, tol);
      }
    }
  }
  const FractionRegulaFalsi r = Fraction_regula_falsi(a, b, fa, fb, tol, 1.e-12, 60, [&](double y) {
    const double fy = essai(y);
    return echec ? std::numeric_limits<double>::quiet_NaN() : fy;
  });
  if (!r.atteinte)
    return -1.;
  if (Permet_affichage() > 4)
    std::cout << "\n (algo hysteresis) fermeture de boucle a la fraction " << r.x << " du sous-pas";
  return r.x;
}

bool Hysteresis3D::Coincidence_aide(bool mode_fct_aide, double& unSur_wBaseCarre_, SaveResulHysteresis3D& save,
                                    double& W_a, Curseur& c, double& fraction, double& delta_W,
                                    bool coincidence_forcee)
{
  const double W_ref = *c.iafct;
  const double W_t = W_a - delta_W;
  const double tol = Tolerance_effective(Seuil(seuil_coincidence, tolerance_coincidence_), W_a);
  auto a_la_fin = [&]() {
    do
    {
      W_a = *c.iafct;
      Gestion_pointeur_coincidence(unSur_wBaseCarre_, save, W_a, c);
    } while (Autre_coincidence_a_la_tolerance_pres(mode_fct_aide, c, save));
    fraction = 1.;
    return true;
  };
  if (tol >= std::fabs(W_a - W_ref) || coincidence_forcee || W_t >= W_ref)
    return a_la_fin();
  const double s = (W_ref - W_t) / delta_W;
  if (!(s >= 0. && s <= 1.))
  {
    std::cout << "\n erreur algo coincidence, dans la recherche de racine2 a l'aide de la fonction de charge "
              << " W_ref= " << W_ref << " W_t= " << W_t << " delta_W_a= " << delta_W;
    // a numerical failure: the step control reduces the step
    throw ErrNonConvergence_loiDeComportement();
  }
  if ((1. - s) * Norme(delta_sigma_barre_tdt_BH) <= tol)
    return a_la_fin();
  fraction = s;
  return false;
}

bool Hysteresis3D::Autre_coincidence_a_la_tolerance_pres(bool mode_fct_aide, Curseur& c, SaveResulHysteresis3D&)
{
  if (mode_fct_aide)
    return false;
  // the next reference and centre, in local values: the work data keep the reference of the
  // last solve, whose stress the step returns and whose branch its tangent follows
  double R[9] = {}, O[9] = {};
  if (!aucun_pt_inversion)
    for (int k = 0; k < 9; ++k) R[k] = c.iatens->t[k];
  if (!centre_initial)
    for (int k = 0; k < 9; ++k) O[k] = c.iaOi->t[k];
  auto norme_diff = [](const double* a, const double* b) {
    double d[9];
    for (int k = 0; k < 9; ++k) d[k] = a[k] - b[k];
    double x = 0.;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) x += d[3 * i + j] * d[3 * j + i];
    return x > 0. ? std::sqrt(x) : 0.;
  };
  const double Q_suivant = aucun_pt_inversion ? ConstMath::tresgrand : norme_diff(R, O);
  const bool encore = norme_diff(sigma_t_barre_tdt.t, O) >= Q_suivant;
  if (encore && Permet_affichage() == -77)
    std::cout << "\n nouvelle coïncidence: cas de points tres rapprochees " << std::endl;
  return encore;
}

void Hysteresis3D::Erreur_curseur(const char* message, double unSur_wBaseCarre_, SaveResulHysteresis3D& save,
                                  Curseur& c)
{
  const int niveau = Permet_affichage();
  if (niveau > 0)
    std::cout << message << std::endl;
  if (niveau > 4)
    Affiche_debug(unSur_wBaseCarre_, save, c);
  throw ErrNonConvergence_loiDeComportement();
}

void Hysteresis3D::Gestion_pointeur_coincidence(double& unSur_wBaseCarre_, SaveResulHysteresis3D& save, double& W_a,
                                                Curseur& c)
{
  // (the state goes back to the branch of the point erased: its equivalent strain with it)
  if (c.pt_sur_principal)
  {
    if (c.iatens == save.sigma_barre_BH_R.end())
      Erreur_curseur("\n incoherence, il devrait rester un pointeur de valide sur la liste de pt de ref"
                     "\n Hysteresis3D::Gestion_pointeur_coincidence(...",
                     unSur_wBaseCarre_, save, c);
    def_equi_ferme = *c.iadef_equi;
    ++c.iatens;
    ++c.iadef_equi;
    W_a = *c.iafct;
    ++c.iafct;
    aucun_pt_inversion = (c.iatens == save.sigma_barre_BH_R.end());
    save.nb_coincidence += 1;
    c.iatens_princ = c.iatens;
    c.iadef_equi_princ = c.iadef_equi;
    c.iafct_princ = c.iafct;
  }
  else
  {
    if (save.sigma_barre_BH_R_t_a_tdt.empty() || c.iatens != save.sigma_barre_BH_R_t_a_tdt.begin())
      Erreur_curseur("\n incoherence, on devrait avoir ici le premier element de la liste secondaire"
                     " des sig d'inversion"
                     "\n Hysteresis3D::Gestion_pointeur_coïncidence(...",
                     unSur_wBaseCarre_, save, c);
    def_equi_ferme = *c.iadef_equi;
    save.sigma_barre_BH_R_t_a_tdt.erase(c.iatens);
    save.def_equi_t_a_tdt.erase(c.iadef_equi);
    save.fct_aide_t_a_tdt.erase(c.iafct);
    if (!save.sigma_barre_BH_R_t_a_tdt.empty())
    {
      c.iatens = save.sigma_barre_BH_R_t_a_tdt.begin();
      c.iadef_equi = save.def_equi_t_a_tdt.begin();
      c.iafct = save.fct_aide_t_a_tdt.begin();
      aucun_pt_inversion = false;
    }
    else
    {
      c.pt_sur_principal = true;
      c.iatens = c.iatens_princ;
      c.iadef_equi = c.iadef_equi_princ;
      c.iafct = c.iafct_princ;
      aucun_pt_inversion = (c.iatens == save.sigma_barre_BH_R.end());
    }
  }
  if (c.oi_sur_principal)
  {
    if (c.iaOi != save.oc_BH_R.end())
      ++c.iaOi;
    centre_initial = (c.iaOi == save.oc_BH_R.end());
    c.iaOi_princ = c.iaOi;
  }
  else
  {
    if (save.oc_BH_t_a_tdt.empty() || c.iaOi != save.oc_BH_t_a_tdt.begin())
      Erreur_curseur("\n incoherence, on devrait avoir ici le premier element de la liste secondaire des centres"
                     "\n Hysteresis3D::Gestion_pointeur_coïncidence(...",
                     unSur_wBaseCarre_, save, c);
    save.oc_BH_t_a_tdt.erase(c.iaOi);
    if (!save.oc_BH_t_a_tdt.empty())
    {
      c.iaOi = save.oc_BH_t_a_tdt.begin();
      centre_initial = false;
    }
    else
    {
      c.oi_sur_principal = true;
      c.iaOi = c.iaOi_princ;
      centre_initial = (c.iaOi == save.oc_BH_R.end());
    }
  }
  wBase = aucun_pt_inversion ? 1 : 2;
  unSur_wBaseCarre_ = 1. / (wBase * wBase);
  unSur_wBaseCarre = unSur_wBaseCarre_;
  Gestion_para_Saveresult_Modif(c.pt_sur_principal, save, false);
  if (Permet_affichage() == -77)
  {
    std::cout << "\ngestion de pointeur de coïncidence " << " aucun_pt_inversion= " << aucun_pt_inversion
              << " save_resul.nb_coincidence= " << save.nb_coincidence;
    Trace_memoire(save, c);
    std::cout << std::endl;
  }
}

void Hysteresis3D::Trace_memoire(SaveResulHysteresis3D& save, const Curseur& c) const
{
  std::cout << " \nsigR_sur_principal= " << c.pt_sur_principal << ",      oi_sur_principal= " << c.oi_sur_principal
            << " save_resul.modif= " << save.modif << " \n nb_Oi= " << save.oc_BH_R.size()
            << " nb_sigR= " << save.sigma_barre_BH_R.size() << " || nb_Oi_sec= " << save.oc_BH_t_a_tdt.size()
            << " nb_sigR_sec= " << save.sigma_barre_BH_R_t_a_tdt.size() << " || wBase= " << wBase;
}

void Hysteresis3D::Gestion_para_Saveresult_Modif(const bool& sur_principal, SaveResulHysteresis3D& save,
                                                 const bool& nouveau_point)
{
  static const int table[4][3] = {{2, 1, 1}, {3, 1, 1}, {2, 0, 2}, {3, 1, 3}};
  if (save.modif < 0 || save.modif > 3)
  {
    std::cout << "\n Erreur *** Hysteresis3D::Gestion_para_Saveresult_Modif: cas non prevu !!"
              << "  erreur save_resul.modif= " << save.modif;
    Sortie(1);
  }
  const int colonne = nouveau_point ? 0 : (sur_principal ? 1 : 2);
  save.modif = table[save.modif][colonne];
}

// ------------------------------------------------------------------ w' and the centres

void Hysteresis3D::Cal_wprime(const double& Q1, const Tenseur3BH& t1, const double& Q2, const Tenseur3BH& t2,
                              const double& wBase_, const Tenseur3BH& t3, double& wprime_, double& wprime_point_,
                              bool& trajet_neutre_) const
{
  if (wBase_ == 1.)
  {
    wprime_ = 1.;
    wprime_point_ = 0.;
    trajet_neutre_ = false;
    return;
  }
  const double m = Seuil(seuil_rayon, mini_rayon_);
  if (Q2 < m || Q1 < m)
  {
    wprime_ = 2.;
    wprime_point_ = 0.;
    trajet_neutre_ = false;
    return;
  }
  const double e = (m > 0.) ? 1. / Q1 : 1. / (Q1 - m);
  const double d = (m > 0.) ? 1. / Q2 : 1. / (Q2 - m);
  const double cosAlpha = -Contracte(t1, t2) * d * e;
  if (std::fabs(cosAlpha) <= min_angle_trajet_neutre_ ||
      (cosAlpha <= -min_angle_trajet_neutre_ && !possibilite_cosAlphaNegatif_))
  {
    trajet_neutre_ = true;
    wprime_ = 0.;
    wprime_point_ = 0.;
    return;
  }
  trajet_neutre_ = false;
  wprime_ = wBase_ * cosAlpha;
  // G = t2 : (t3 - e^2 (t3 : t1) t1)
  const double G = Contracte(t2, t3) - e * e * Contracte(t3, t1) * Contracte(t2, t1);
  wprime_point_ = -wBase_ * d * e * G;
  if (wprime_ <= 0. && possibilite_cosAlphaNegatif_)
  {
    wprime_ = -wprime_;
    wprime_point_ = -wprime_point_;
  }
}

void Hysteresis3D::Cal_wprime_et_der(const double& Q1, const Tenseur3BH& t1, const double& Q2, const Tenseur3BH& t2,
                                     const double& wBase_, const Tenseur3BH& t3, double& wprime_,
                                     Tenseur3BH& d_wprime_, double& wprime_point_, Tenseur3BH& d_wprime_point_,
                                     bool& trajet_neutre_) const
{
  d_wprime_.Inita(0.);
  d_wprime_point_.Inita(0.);
  Cal_wprime(Q1, t1, Q2, t2, wBase_, t3, wprime_, wprime_point_, trajet_neutre_);
  const double m = Seuil(seuil_rayon, mini_rayon_);
  if (wBase_ == 1. || Q2 < m || Q1 < m || trajet_neutre_)
    return;
  const double e = (m > 0.) ? 1. / Q1 : 1. / (Q1 - m);
  const double d = (m > 0.) ? 1. / Q2 : 1. / (Q2 - m);
  const double cosAlpha = -Contracte(t1, t2) * d * e;
  const double P = (m > 0.) ? Q1 * Q1 : Q1 * Q1 - m;
  const double t31 = Contracte(t3, t1);
  const double k = t31 / P;
  const double s12 = Contracte(t1, t2);
  const double Gp = Contracte(t2, t3) - k * s12;
  // sign of the reversed case
  const double sigma = (wBase_ * cosAlpha > 0. || !possibilite_cosAlphaNegatif_) ? 1. : -1.;
  wprime_point_ = -sigma * wBase_ * d * e * Gp;
  // transposed components: T(i,j) = t(j,i)
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      const int ij = 3 * i + j, ji = 3 * j + i;
      const double T1 = t1.t[ji], T2 = t2.t[ji], T3 = t3.t[ji];
      d_wprime_.t[ij] = sigma * wBase_ * (-cosAlpha * e * e * T1 - e * d * T2);
      const double M = (T3 + T1) / P - (2. * t31 / (P * P)) * T1;
      d_wprime_point_.t[ij] = -sigma * wBase_ * d * (-(e * Gp / P) * T1 + (1. - k) * e * T2 - e * s12 * M);
    }
}

void Hysteresis3D::D_wprime_point_t3(const double& Q1, const Tenseur3BH& t1, const double& Q2, const Tenseur3BH& t2,
                                     const double& wBase_, double* c) const
{
  for (int k = 0; k < 9; ++k) c[k] = 0.;
  const double m = Seuil(seuil_rayon, mini_rayon_);
  if (wBase_ == 1. || Q2 < m || Q1 < m)
    return;
  const double e = (m > 0.) ? 1. / Q1 : 1. / (Q1 - m);
  const double d = (m > 0.) ? 1. / Q2 : 1. / (Q2 - m);
  const double cosAlpha = -Contracte(t1, t2) * d * e;
  if (std::fabs(cosAlpha) <= min_angle_trajet_neutre_ ||
      (cosAlpha <= -min_angle_trajet_neutre_ && !possibilite_cosAlphaNegatif_))
    return;
  const double P = (m > 0.) ? Q1 * Q1 : Q1 * Q1 - m;
  const double s12 = Contracte(t1, t2);
  const double sigma = (wBase_ * cosAlpha > 0. || !possibilite_cosAlphaNegatif_) ? 1. : -1.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      c[3 * i + j] = -sigma * wBase_ * d * e * (t2.t[3 * j + i] - (s12 / P) * t1.t[3 * j + i]);
}

bool Hysteresis3D::CentreCercle(Tenseur3BH& centre, const Tenseur3BH& oc, const Tenseur3BH& OiaR, const Tenseur3BH& Rat)
{
  double somme[9];
  for (int k = 0; k < 9; ++k) somme[k] = OiaR.t[k] + Rat.t[k];
  double rho2 = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) rho2 += somme[3 * i + j] * somme[3 * j + i];
  const double rho = rho2 > 0. ? std::sqrt(rho2) : 0.;
  const double c = rho * rho - Q_OiaR * Q_OiaR;
  const double b = Contracte(OiaR, Rat);
  // c and b have the square of the stress's unit: a default tolerance goes twice to the scale
  // of the law, and b is measured against the product of the norms (an angle)
  const double tol =
      Seuil(seuil_centre, Tolerance_effective(Seuil(seuil_centre, tolerance_centre_), Q_OiaR));
  const double normes = Norme(OiaR) * Norme(Rat);
  if (tol > std::fabs(c) || c > 0. || std::fabs(b) < min_angle_trajet_neutre_ * normes || b > 0.)
  {
    if (Permet_affichage() > 5)
    {
      const double den = std::sqrt(OiaR.II() * Rat.II());
      std::cout << "\n info concernant le calcul de centre, le centre ne peut-etre calcule ce qui n'est peut-etre pas "
                   "normal !! "
                << "\n Hysteresis3D::CentreCercle(..." << " rayon_t= " << rho << " Q_OiaR= " << Q_OiaR
                << " cos_alpha_a_t= cos (delta_sigma_barre_BH_OiaR, delta_sigma_barre_BH_Rat) " << b / den
                << std::endl;
    }
    return true;
  }
  const double f = 0.5 * c / b;
  for (int k = 0; k < 9; ++k) centre.t[k] = oc.t[k] + f * OiaR.t[k];
  return false;
}

void Hysteresis3D::Affiche_debug(double unSur_wBaseCarre_, SaveResulHysteresis3D& save, Curseur& c)
{
  Affiche();
  std::cout << "\n -- valeurs initiales -- " << "\n sigma_barre_BH_t= " << save.sigma_barre_BH_t
            << "\n def_equi_at= " << save.def_equi_at;
  std::cout << "\n -- variables actuelles  -- " << "\n sigma_t_barre_tdt= " << sigma_t_barre_tdt
            << "\n sigma_i_barre_BH= " << sigma_i_barre_BH << "\n sigma_barre_BH_R= " << sigma_barre_BH_R
            << "\n def_equi_R= " << def_equi_R << "\n def_i_equi= " << def_i_equi << "\n defEqui_maxi= " << defEqui_maxi
            << "\n def_equi_atdt= " << def_equi_atdt << "\n delta_sigma_barre_BH_Rat= " << delta_sigma_barre_BH_Rat
            << "\n delta_sigma_barre_BH_Ratdt= " << delta_sigma_barre_BH_Ratdt
            << "\n delta_sigma_barre_tdt_BH= " << delta_sigma_barre_tdt_BH
            << "\n delta_sigma_barre_BH_OiaR= " << delta_sigma_barre_BH_OiaR << "\n Q_OiaR= " << Q_OiaR
            << "\n QdeltaSigmaRatdt= " << QdeltaSigmaRatdt << "\n oc_BH_R= " << oc_BH_R
            << "\n unSur_wBaseCarre= " << unSur_wBaseCarre_ << "\n centre_initial= " << centre_initial
            << "\n aucun_pt_inversion= " << aucun_pt_inversion;
  std::cout << "\n -- variables de liste  -- ";
  auto tens = [](const char* nom, It_tens it, bool valide) {
    std::cout << nom;
    if (valide)
      std::cout << *it;
  };
  const bool it_valide = c.pt_sur_principal ? c.iatens != save.sigma_barre_BH_R.end()
                                            : c.iatens != save.sigma_barre_BH_R_t_a_tdt.end();
  tens("\n *iatens= ", c.iatens, it_valide);
  std::cout << "\n *iadef_equi= " << *c.iadef_equi << "\n pt_sur_principal= " << c.pt_sur_principal;
  const bool oi_valide =
      c.oi_sur_principal ? c.iaOi != save.oc_BH_R.end() : c.iaOi != save.oc_BH_t_a_tdt.end();
  tens("\n *iaOi= ", c.iaOi, oi_valide);
  std::cout << "\n oi_sur_principal= " << c.oi_sur_principal;
  tens("\n *iatens_princ= ", c.iatens_princ, c.iatens_princ != save.sigma_barre_BH_R.end());
  std::cout << "\n *iadef_equi_princ= " << *c.iadef_equi_princ;
  tens("\n *iaOi_princ= ", c.iaOi_princ, c.iaOi_princ != save.oc_BH_R.end());
  std::cout << "\n -- les listes  -- " << "\n save_resul.sigma_barre_BH_R_t_a_tdt= ";
  for (const auto& t : save.sigma_barre_BH_R_t_a_tdt) std::cout << t << " ";
  std::cout << "\n save_resul.sigma_barre_BH_R= ";
  for (const auto& t : save.sigma_barre_BH_R) std::cout << t << " ";
  std::cout << "\n save_resul.oc_BH_t_a_tdt= ";
  for (const auto& t : save.oc_BH_t_a_tdt) std::cout << t << " ";
  std::cout << "\n save_resul.oc_BH_R= ";
  for (const auto& t : save.oc_BH_R) std::cout << t << " ";
  std::cout << std::endl;
}
