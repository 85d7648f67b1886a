#include <cmath>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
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
  const int niveau = Permet_affichage();
  double d[9];
  for (int k = 0; k < 9; ++k) d[k] = sigma_i_barre_BH.t[k] - oc_BH_R.t[k];
  auto contr = [](const double* a, const double* b) {
    double s = 0.;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) s += a[3 * i + j] * b[3 * j + i];
    return s;
  };
  const double cc = contr(d, d) - Q_OiaR * Q_OiaR;
  const double tol = Tolerance_effective(Seuil(seuil_coincidence, tolerance_coincidence_), Q_OiaR);
  auto a_la_fin = [&]() {
    do
      Gestion_pointeur_coincidence(unSur_wBaseCarre_, save, W_a, c);
    while (Autre_coincidence_a_la_tolerance_pres(mode_fct_aide, c, save));
    return true;
  };
  if (std::fabs(rayon_tdt - Q_OiaR) <= tol || coincidence_forcee)
    return a_la_fin();

  const double* D = delta_sigma_barre_tdt_BH.t;
  double a = contr(D, D);
  if (a < ConstMath::pasmalpetit)
  {
    if (niveau > 0)
      std::cout << "\n warning algo coincidence, dans la recherche des racines de l'equa 2 degre "
                << " on a sig_tdt : sig_tdt qui est negatif !! =  " << a << " on le met a 0 mais ce n'est pas normal "
                << "\n  Hysteresis3D::Coincidence(... ";
    a = 0.;
  }
  if (cc >= 0.)
  {
    // the start is on the hypersphere already (a second coincidence at the point of the first,
    // a loop closing where its branch began): the memory goes on from there and the whole
    // sub-step is solved again with the next reference, unless it moves the stress by no more
    // than the tolerance
    if (std::sqrt(a) <= tol)
      return a_la_fin();
    fraction_coincidence = 0.;
    Gestion_pointeur_coincidence(unSur_wBaseCarre_, save, W_a, c);
    return false;
  }
  const double b = 2. * contr(d, D);
  double racine1 = 0., racine2 = 0.;
  int cas = 0;
  alg_zero.SecondDegre(a, b, cc, racine1, racine2, cas);
  bool trouve = false;
  double s = 0.;
  switch (cas)
  {
    case 1:
      if (racine1 * racine2 <= 0.)
      {
        if (racine2 <= 1.)
        {
          s = racine2;
          trouve = true;
        }
        else if (niveau > 0)
          std::cout << "\n warning algo coincidence, dans la recherche des racines de l'equa 2 degre "
                    << " la seconde racine " << racine2 << " est superieur a 1" << "\n  Hysteresis3D::Coincidence(... ";
      }
      else
      {
        if (!aucun_pt_inversion && niveau > 0)
          std::cout << "\n erreur algo coincidence, dans la recherche des racines de l'equa 2 degre "
                    << " les deux racines sont du meme signe ??, a= " << a << " c= " << cc << " racine1= " << racine1
                    << "  racine2= " << racine2 << "\n  Hysteresis3D::Coincidence(... ";
        const double grande = std::max(racine1, racine2), petite = std::min(racine1, racine2);
        if (grande > 0. && grande < 1.)
        {
          s = grande;
          trouve = true;
        }
        else if (petite > 0. && petite < 1.)
        {
          s = petite;
          trouve = true;
        }
      }
      break;
    case 2:
      if (racine2 >= 0. && racine2 <= 1.)
      {
        s = racine2;
        trouve = true;
      }
      break;
    case -3:
      if (racine1 >= 0. && racine1 <= 1.)
      {
        s = racine1;
        trouve = true;
      }
      break;
    default: break;
  }
  if (!trouve)
  {
    if (niveau > 4)
      std::cout << "\n (algo hysteresis) on passe par l'interpolation lineaire de l'equation du second degre";
    const double delta_r2 = rayon_tdt - Q_OiaR;
    const double delta_r1 = Q_OiaR - std::sqrt(std::max(0., contr(d, d)));
    s = delta_r1 / (delta_r1 + delta_r2);
    // refused at every print level: beyond the sub-step the path would be extrapolated
    if (!(s >= 0. && s <= 1.))
    {
      if (niveau > 0)
        std::cout << "\n erreur algo coincidence, dans la recherche de racine2 simplifiee" << "\n racine2= " << s
                  << " delta_r2= " << delta_r2 << " delta_r1= " << delta_r1 << " Q_OiaR= " << Q_OiaR
                  << " -> divergence ! " << "\n  Hysteresis3D::Coincidence(... " << std::endl;
      throw ErrNonConvergence_loiDeComportement();
    }
  }
  if ((1. - s) * std::sqrt(a) <= tol)
    return a_la_fin();
  for (int k = 0; k < 9; ++k) sigma_i_barre_BH.t[k] += s * D[k];
  const double rho = Norme_diff(sigma_i_barre_BH, oc_BH_R);
  if (std::fabs(rho - Q_OiaR) > tol)
  {
    // a start point moved off the hypersphere is refused at every print level
    if (niveau > 4)
      std::cout << "\n erreur2 algo coincidence, dans la recherche de racine2 " << "\n racine2= " << s
                << " nouveau_rayon_tdt= " << rho << " Q_OiaR= " << Q_OiaR << " -> divergence ! "
                << "\n  Hysteresis3D::Coincidence(... " << std::endl;
    throw ErrNonConvergence_loiDeComportement();
  }
  delta_eps_barre_BH *= (1. - s);
  fraction_coincidence = s;
  Gestion_pointeur_coincidence(unSur_wBaseCarre_, save, W_a, c);
  return false;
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
  if (c.pt_sur_principal)
  {
    if (c.iatens == save.sigma_barre_BH_R.end())
      Erreur_curseur("\n incoherence, il devrait rester un pointeur de valide sur la liste de pt de ref"
                     "\n Hysteresis3D::Gestion_pointeur_coincidence(...",
                     unSur_wBaseCarre_, save, c);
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
