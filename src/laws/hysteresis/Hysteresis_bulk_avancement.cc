// The increment of the spherical hysteresis law at a point: sub-steps split at reversals
// and coincidences, and the memory of reversal points.

#include <algorithm>
#include <cmath>
#include <string>
#include <iostream>
#include <iterator>

#include "frame/ConstMath.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "laws/hysteresis/FractionRegulaFalsi.h"
#include "laws/hysteresis/Hysteresis_bulk.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace {

// The level of the memory traces.
constexpr int bulk_niveau_trace = -77;

const char* const bulk_lieu_coincidence = "\n Hysteresis_bulk::Gestion_pointeur_coïncidence(...";
const char* const bulk_lieu_inversion = "\n Hysteresis_bulk::Gestion_pointeur_Inversion_et_Coincidence(...";

}  // namespace

void Hysteresis_bulk::Avancement_temporel(const Tenseur3HH& gijHH, SaveResulHysteresis_bulk& save, Tenseur3HH& sigHH)
{
  MPr_i___ = save.MPr_t;
  save.Init_debut_calcul();
  Curseur c;
  c.iatens = c.iatens_princ = save.MPr_R.begin();
  c.iafct = c.iafct_princ = save.fct_aide.begin();
  aucun_pt_inversion = (save.MPr_R.size() == 1);
  c.pt_sur_principal = true;
  c.W_a = save.fonction_aide_t;
  c.delta_W = 0.;
  wprime = save.wprime_t;
  c.unSur_wBaseCarre = 1. / (wprime * wprime);
  bool fin_traitement = false;
  bool coincidence_forcee = false;
  int nb_passes = 0, nb_evenements = 0;
  const bool trace = (Permet_affichage() == bulk_niveau_trace);
  if (trace)
    std::cout << "\n$$$ === Hysteresis_bulk::Avancement_temporel: debut de l'algo " << " MPr_t= " << save.MPr_t
              << " delta_V= " << delta_V << " W_a= " << c.W_a << " wprime= " << wprime;
  while (!fin_traitement)
  {
    MPr_R = *c.iatens;
    delta_MPr_Rat = MPr_i___ - MPr_R;
    if (delta_V * delta_MPr_Rat < 0.)
    {
      // the volume change drives the pressure back towards its reference: reversal at
      // MPr_i, tested at the start of the pass so that a step that reverses and goes back
      // past the reference is not taken for a crossing; the sub-step is solved on the
      // new branch in the next pass
      if (trace)
        std::cout << "\ninversion " << " MPr_i= " << MPr_i___ << " W_a= " << c.W_a;
      Gestion_para_Saveresult_Modif(c.pt_sur_principal, save, true);
      save.indic_coin.push_back(0);
      save.MPr_R_t_a_tdt.push_front(MPr_i___);
      save.fct_aide_t_a_tdt.push_front(c.W_a);
      c.iatens = save.MPr_R_t_a_tdt.begin();
      c.iafct = save.fct_aide_t_a_tdt.begin();
      c.pt_sur_principal = false;
      c.W_a = 0.;
      c.delta_W = 0.;
      aucun_pt_inversion = false;
      MPr_R = MPr_i___;
      save.wprime_tdt = 2.;
      wprime = 2.;
      c.unSur_wBaseCarre = 0.25;
    }
    else
    {
      CalculPression_tdt(save.indicateurs_resolution);
      delta_MPr_Ratdt = MPr_tdt - MPr_R;
      const double d = delta_MPr_Ratdt - delta_MPr_Rat;
      const double phi = delta_V * delta_MPr_Ratdt;
      ++nb_passes;
      if (trace)
        std::cout << "\n passe " << nb_passes << " MPr_i= " << MPr_i___ << " MPr_R= " << MPr_R
                  << " MPr_tdt= " << MPr_tdt << " phi_1_dt= " << phi;
      if (std::fabs(d) > std::fabs(delta_MPr_Rat) && delta_MPr_Ratdt * delta_MPr_Rat < 0.)
      {
        // the sub-step crossed back through its reference value
        fin_traitement = Inversion_et_Coincidence(save, c, false);
      }
      else if (coincidence_forcee)
      {
        fin_traitement = true;
        c.delta_W = 2. * phi * c.unSur_wBaseCarre;
        c.W_a += c.delta_W;
        // on the first loading: nothing to close on
        if (Premiere_charge(save, c))
          Limite_saturation("\n ** warning dans le calcul de la contrainte a t+dt, on trouve ");
        else if (!Coincidence(save, c))
        {
          // the rest of the pass on the outer branch, a further closure not looked for
          MPr_R = *c.iatens;
          delta_MPr_Rat = MPr_i___ - MPr_R;
          CalculPression_tdt(save.indicateurs_resolution);
          delta_MPr_Ratdt = MPr_tdt - MPr_R;
          c.delta_W = delta_V * delta_MPr_Ratdt * c.unSur_wBaseCarre;
          c.W_a += c.delta_W;
        }
      }
      else
      {
        c.delta_W = phi * c.unSur_wBaseCarre;
        c.W_a += c.delta_W;
        if (Premiere_charge(save, c))
        {
          Limite_saturation("\n ** warning dans le calcul de la contrainte a t+dt, on trouve ");
          fin_traitement = true;
        }
        else
        {
          if (trace)
            std::cout << "\ncas d'une coïncidence " << " W_a= " << c.W_a << " W_ref= " << *c.iafct;
          fin_traitement = Coincidence(save, c);
        }
      }
    }
    if (trace)
      std::cout << " fin_traitement = " << fin_traitement;
    // a pass that does not end the increment is a reversal or a closure: the limit is on
    // these events, whatever the branch the point is on
    if (fin_traitement || coincidence_forcee)
      continue;
    ++nb_evenements;
    if (nb_evenements > std::abs(nb_maxInvCoinSurUnPas))
    {
      if (Permet_affichage() > 3)
        std::cout << "\n warning dans le calcul de la contrainte a t+dt, le nombre de coincidence et/ou"
                  << " d'inversion (" << nb_evenements << ") est superieur a la limite fixee: = "
                  << nb_maxInvCoinSurUnPas << std::endl;
      if (nb_maxInvCoinSurUnPas > 0)
        throw ErrNonConvergence_loiDeComportement();
      coincidence_forcee = true;
      if (Permet_affichage() > 3)
        std::cout << " on impose la coincidence " << std::endl;
    }
  }
  Limite_saturation("\n ** hysteresis bulk: warning dans le calcul de la contrainte a t+dt, on trouve ");
  sigHH = gijHH;
  sigHH *= MPr_tdt;
  save.MPr_tdt = MPr_tdt;
  save.fonction_aide_tdt = c.W_a;
  save.wprime_tdt = wprime;
  if (trace)
    std::cout << "\n$$$ === Hysteresis_bulk::Avancement_temporel: fin MPr_tdt= " << MPr_tdt << " W_a= " << c.W_a
              << " wprime= " << wprime << std::endl;
}

void Hysteresis_bulk::Limite_saturation(const char* entete)
{
  if (std::fabs(MPr_tdt) <= Qzero)
    return;
  const double avant = MPr_tdt;
  MPr_tdt = ((MPr_tdt >= 0.) ? 1. : -1.) * Qzero;
  delta_MPr_Ratdt = MPr_tdt - MPr_R;
  if (Permet_affichage() > 3)
    std::cout << entete << " une valeur de pression -P= (" << avant << ") > a la saturation =  " << Qzero
              << "\n ->arbitrairement on limite a la saturation " << std::endl;
}

bool Hysteresis_bulk::Premiere_charge(const SaveResulHysteresis_bulk& save, const Curseur& c) const
{
  return wprime == 1. || (c.pt_sur_principal && std::next(c.iatens) == save.MPr_R.end());
}

double Hysteresis_bulk::Pression_fermeture(const SaveResulHysteresis_bulk& save, const Curseur& c) const
{
  // the point before the reference in the memory, and whether it is the origin: the first
  // branch from the first loading closes at the mirror of its reversal value
  const auto bas_t = std::prev(save.MPr_R.end());
  double P = 0.;
  bool origine = false;
  if (!c.pt_sur_principal && std::next(c.iatens) != save.MPr_R_t_a_tdt.end())
    P = *std::next(c.iatens);
  else if (!c.pt_sur_principal)
  {
    P = *c.iatens_princ;
    origine = (c.iatens_princ == bas_t);
  }
  else
  {
    P = *std::next(c.iatens);
    origine = (std::next(c.iatens) == bas_t);
  }
  return origine ? 2. * P - MPr_R : P;
}

bool Hysteresis_bulk::Coincidence(SaveResulHysteresis_bulk& save, Curseur& c)
{
  // The loop closes where the branch gets back to the value of the point it closes on (the
  // mirror of its reversal value for the first branch): the branches from two reversal
  // points are the same curve, so their aide functions meet there. The aide function,
  // summed pass by pass, is only kept; the closure point is placed on the branch itself.
  const double W_ref = *c.iafct;
  const double cible = Pression_fermeture(save, c);
  const double sens = (cible >= MPr_R) ? 1. : -1.;
  const double f0 = (MPr_i___ - cible) * sens;
  const double f1 = (MPr_tdt - cible) * sens;
  if (f1 < 0.)
  {
    // the branch stays short of the point: the pass ends on it, its aide function below
    // the closure's
    c.W_a = std::min(c.W_a, W_ref);
    return true;
  }
  // inside the pass, or at its start (a closure met at the end of the last step); the rest
  // of the pass goes on on the outer branch from where the branch reached the closure value
  // (within the tolerance: the gap carried is then only that of the two branches' slopes)
  double x = 0.;
  if (f0 < 0.)
  {
    x = (f1 == 0.) ? 1. : Fraction_fermeture(cible, sens, f0, f1, save.indicateurs_resolution);
    MPr_i___ = MPr_tdt;
  }
  if (Permet_affichage() == bulk_niveau_trace)
    std::cout << "\n fermeture a MPr= " << MPr_i___ << " (" << cible << ") fraction de la passe " << x;
  delta_V *= (1. - x);
  Gestion_pointeur_coincidence(save, c);
  return false;
}

double Hysteresis_bulk::Fraction_fermeture(double cible, double sens, double f0, double f1,
                                           Tableau<double>& indicateurs)
{
  // Illinois regula falsi on the fraction of the pass, each trial a solve of the branch
  const double dV_passe = delta_V;
  double tol = Seuil(seuil_coincidence, tolerance_coincidence);
  if (tol < 0.)
    tol = std::max(-tol * std::fabs(cible), -tol);
  const double x = Fraction_regula_falsi(0., 1., f0, f1, tol, ConstMath::trespetit, 100, [&](double y) {
                     delta_V = y * dV_passe;
                     CalculPression_tdt(indicateurs);
                     return (MPr_tdt - cible) * sens;
                   }).x;
  delta_V = dV_passe;
  return x;
}

bool Hysteresis_bulk::Inversion_et_Coincidence(SaveResulHysteresis_bulk& save, Curseur& c, bool imposee)
{
  double tol = Seuil(seuil_coincidence, tolerance_coincidence);
  if (tol < 0.)
    tol = std::max(-tol * MPr_tdt, -tol);
  if (tol >= std::fabs(delta_MPr_Ratdt) || imposee)
  {
    Gestion_pointeur_Inversion_et_Coincidence(save, c);
    return true;
  }
  const double r = std::fabs(delta_MPr_Rat / (MPr_tdt - MPr_i___));
  MPr_i___ = MPr_R;
  delta_V = (1. - r) * delta_V;
  Gestion_pointeur_Inversion_et_Coincidence(save, c);
  return false;
}

void Hysteresis_bulk::Gestion_pointeur_coincidence(SaveResulHysteresis_bulk& save, Curseur& c)
{
  // The loop closed at the point before the reference (Pression_fermeture): both leave the
  // memory and the path goes on on the branch that led to that point, with the aide value
  // kept there; when that point is the origin, the reference alone leaves (its mirror
  // closure) and the path is back on the first loading.
  const auto bas_t = std::prev(save.MPr_R.end());
  if (c.pt_sur_principal)
  {
    if (c.iatens == bas_t)
      Incoherence(save, c,
                  "\n incoherence, il devrait rester un pointeur de valide sur la liste de pt de ref"
                  "\n Hysteresis_bulk::Gestion_pointeur_coincidence(...");
    ++c.iatens;
    ++c.iafct;
    c.W_a = *c.iafct;
    if (c.iatens == bas_t)
    {
      aucun_pt_inversion = true;
      save.indic_coin.push_back(1);
    }
    else
    {
      ++c.iatens;
      ++c.iafct;
      aucun_pt_inversion = (c.iatens == bas_t);
      save.indic_coin.push_back(2);
    }
    save.nb_coincidence += 1;
    c.iatens_princ = c.iatens;
    c.iafct_princ = c.iafct;
  }
  else
  {
    if (c.iatens != save.MPr_R_t_a_tdt.begin())
      Incoherence(save, c,
                  (std::string("\n incoherence, on devrait avoir ici le premier element de la liste secondaire"
                               " des Mpr d'inversion") +
                   bulk_lieu_coincidence)
                      .c_str());
    // the point closed on: the next secondary one, or the principal reference
    bool aussi_principal = false;
    if (save.MPr_R_t_a_tdt.size() == 1)
    {
      aussi_principal = (c.iatens_princ != bas_t);
      c.W_a = save.fct_aide_t_a_tdt.front();
      save.MPr_R_t_a_tdt.clear();
      save.fct_aide_t_a_tdt.clear();
      Oublie_inversions(save, 1);
    }
    else
    {
      save.MPr_R_t_a_tdt.pop_front();
      save.MPr_R_t_a_tdt.pop_front();
      save.fct_aide_t_a_tdt.pop_front();
      c.W_a = save.fct_aide_t_a_tdt.front();
      save.fct_aide_t_a_tdt.pop_front();
      Oublie_inversions(save, 2);
    }
    if (!save.MPr_R_t_a_tdt.empty())
    {
      c.iatens = save.MPr_R_t_a_tdt.begin();
      c.iafct = save.fct_aide_t_a_tdt.begin();
      aucun_pt_inversion = false;
    }
    else
    {
      c.pt_sur_principal = true;
      c.iatens = c.iatens_princ;
      c.iafct = c.iafct_princ;
      if (aussi_principal)
      {
        c.W_a = *c.iafct;
        ++c.iatens;
        ++c.iafct;
        save.indic_coin.push_back(1);
        save.nb_coincidence += 1;
        c.iatens_princ = c.iatens;
        c.iafct_princ = c.iafct;
      }
      aucun_pt_inversion = (c.iatens == bas_t);
    }
  }
  Fin_gestion_pointeur(save, c);
  Gestion_para_Saveresult_Modif(c.pt_sur_principal, save, false);
  if (Permet_affichage() == bulk_niveau_trace)
    std::cout << "\n Gestion_pointeur_coincidence: MPr_ref= " << *c.iatens << " W_a= " << c.W_a
              << " pt_sur_principal= " << c.pt_sur_principal << " modif= " << save.modif;
}

void Hysteresis_bulk::Gestion_pointeur_Inversion_et_Coincidence(SaveResulHysteresis_bulk& save, Curseur& c)
{
  const auto bas_t = std::prev(save.MPr_R.end());
  const auto bas_f = std::prev(save.fct_aide.end());
  if (c.pt_sur_principal)
  {
    if (save.MPr_R.size() == 1)
    {
      // the first loading crossed its origin: nothing in memory to forget
      c.W_a = 0.;
      return;
    }
    const std::string lieu = bulk_lieu_inversion;
    if (MPr_tdt * save.MPr_R.front() < 0. && c.iatens != bas_t && std::next(c.iatens) == bas_t &&
        std::next(c.iafct) == bas_f)
      Incoherence(save, c,
                  ("\n incoherence sur la liste principale, on a change de sens au niveau de la coincidence or "
                   " ce cas n'est pas prevu lors d'une inversion-coincidence !! " + lieu)
                      .c_str());
    if (c.iatens == bas_t)
      Incoherence(save, c, ("\n incoherence, il devrait rester un pointeur de valide sur la liste de pt de ref" + lieu)
                               .c_str());
    ++c.iatens;
    c.W_a = *c.iafct;
    ++c.iafct;
    aucun_pt_inversion = (c.iatens == bas_t);
    save.indic_coin.push_back(1);
    save.nb_coincidence += 1;
    c.iatens_princ = c.iatens;
    c.iafct_princ = c.iafct;
  }
  else
  {
    const std::string lieu = bulk_lieu_inversion;
    if (c.iatens != save.MPr_R_t_a_tdt.begin())
      Incoherence(save, c,
                  ("\n incoherence, on devrait avoir ici le premier element de la liste secondaire"
                   " des Mpr d'inversion" + lieu)
                      .c_str());
    if (MPr_tdt * save.MPr_R_t_a_tdt.front() < 0.)
      Incoherence(save, c,
                  ("\n incoherence sur la liste secondaire, on a change de sens au niveau de la coincidence or "
                   " ce cas n'est pas prevu lors d'une inversion-coincidence !! " + lieu)
                      .c_str());
    save.MPr_R_t_a_tdt.pop_front();
    c.W_a = save.fct_aide_t_a_tdt.front();
    save.fct_aide_t_a_tdt.pop_front();
    Oublie_inversions(save, 1);
    if (!save.MPr_R_t_a_tdt.empty())
    {
      c.iatens = save.MPr_R_t_a_tdt.begin();
      c.iafct = save.fct_aide_t_a_tdt.begin();
      aucun_pt_inversion = false;
    }
    else
    {
      c.pt_sur_principal = true;
      c.iatens = c.iatens_princ;
      c.iafct = c.iafct_princ;
      aucun_pt_inversion = (c.iatens == bas_t);
    }
  }
  Fin_gestion_pointeur(save, c);
  Gestion_para_Saveresult_Modif(c.pt_sur_principal, save, false);
  if (Permet_affichage() == bulk_niveau_trace)
    std::cout << "\n Gestion_pointeur_Inversion_et_Coincidence: MPr_ref= " << *c.iatens << " W_a= " << c.W_a
              << " pt_sur_principal= " << c.pt_sur_principal << " modif= " << save.modif;
}

void Hysteresis_bulk::Fin_gestion_pointeur(SaveResulHysteresis_bulk& save, Curseur& c)
{
  if (aucun_pt_inversion)
  {
    wprime = 1.;
    c.unSur_wBaseCarre = 1.;
    // back on the first loading, with the aide value of the oldest reversal point; a
    // virgin committed memory has none, the branch keeps the value it came back with
    if (save.fct_aide.size() >= 2)
    {
      c.W_a = *save.iafct_base;
      c.iafct = save.iafct_base;
    }
    else
      c.iafct = save.fct_aide.begin();
  }
  else
  {
    wprime = 2.;
    c.unSur_wBaseCarre = 0.25;
  }
}

void Hysteresis_bulk::Oublie_inversions(SaveResulHysteresis_bulk& save, int n)
{
  // the reversals of live secondary points are the last zeros of the record
  auto it = save.indic_coin.end();
  while (n > 0 && it != save.indic_coin.begin())
  {
    --it;
    if (*it == 0)
    {
      it = save.indic_coin.erase(it);
      --n;
    }
  }
}

void Hysteresis_bulk::Gestion_para_Saveresult_Modif(bool pt_sur_principal, SaveResulHysteresis_bulk& save,
                                                    bool inversion)
{
  switch (save.modif)
  {
    case 0:
      save.modif = inversion ? 2 : 1;
      break;
    case 1:
      if (inversion)
        save.modif = 3;
      break;
    case 2:
      // back on the principal lists: the new points are consumed; a principal entry may
      // have been consumed on the way
      if (!inversion && pt_sur_principal)
        save.modif = (save.nb_coincidence > 0) ? 1 : 0;
      break;
    case 3:
      if (!inversion && pt_sur_principal)
        save.modif = 1;
      break;
    default:
      KV_ARRET("\n Erreur *** Hysteresis_bulk::Gestion_para_Saveresult_Modif: cas non prevu !!"
               << "  erreur save_resul.modif= " << save.modif << std::endl);
  }
}

void Hysteresis_bulk::Affiche_debug(SaveResulHysteresis_bulk& save, const Curseur& c)
{
  Affiche();
  std::cout << "\n -- valeurs initiales -- " << " MPr_t= " << save.MPr_t << "\n -- variables actuelles  -- "
            << " MPr_tdt= " << MPr_tdt << " MPr_i= " << MPr_i___ << " MPr_R= " << MPr_R
            << " delta_MPr_Rat= " << delta_MPr_Rat << " delta_MPr_Ratdt= " << delta_MPr_Ratdt
            << " delta_MPr_tatdt= " << delta_MPr_tatdt << " unSur_wBaseCarre= " << c.unSur_wBaseCarre
            << " nb_coincidence= " << save.nb_coincidence << " modif= " << save.modif
            << "\n -- variables de liste  -- " << " iatens= " << *c.iatens << " iatens_princ= " << *c.iatens_princ
            << " pt_sur_principal= " << c.pt_sur_principal << "\n -- les listes  -- "
            << " MPr_R_t_a_tdt: " << save.MPr_R_t_a_tdt << " fct_aide_t_a_tdt: " << save.fct_aide_t_a_tdt
            << " indic_coin: " << save.indic_coin << " MPr_R: " << save.MPr_R << " fct_aide: " << save.fct_aide
            << std::endl;
}

void Hysteresis_bulk::Incoherence(SaveResulHysteresis_bulk& save, const Curseur& c, const char* texte)
{
  if (Permet_affichage() > 0)
    std::cout << texte;
  if (Permet_affichage() > 4)
    Affiche_debug(save, c);
  throw ErrNonConvergence_loiDeComportement();
}
