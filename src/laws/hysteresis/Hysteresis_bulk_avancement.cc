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
  int nb_passes = 0;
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
      if (trace)
        std::cout << "\n passe " << nb_passes + 1 << " MPr_i= " << MPr_i___ << " MPr_R= " << MPr_R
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
        // no reversal point in the committed memory: nothing to coincide with
        if (save.fct_aide.size() < 2)
          Limite_saturation("\n ** warning dans le calcul de la contrainte a t+dt, on trouve ");
        else
          Coincidence(*save.iafct_base < c.W_a, save, c, false);
      }
      else
      {
        c.delta_W = phi * c.unSur_wBaseCarre;
        c.W_a += c.delta_W;
        if (std::fabs(delta_MPr_Ratdt) > Qzero * wprime)
          c.W_a = *c.iafct + ConstMath::trespetit;
        if (c.W_a <= *c.iafct || save.fct_aide.size() == 1 || wprime == 1.)
        {
          Limite_saturation("\n ** warning dans le calcul de la contrainte a t+dt, on trouve ");
          fin_traitement = true;
        }
        else
        {
          if (trace)
            std::cout << "\ncas d'une coïncidence " << " W_a= " << c.W_a << " W_ref= " << *c.iafct;
          fin_traitement = Coincidence(*save.iafct_base < c.W_a, save, c, false);
        }
      }
    }
    if (trace)
      std::cout << " fin_traitement = " << fin_traitement;
    ++nb_passes;
    if (nb_passes > std::abs(nb_maxInvCoinSurUnPas))
    {
      if (Permet_affichage() > 3)
        std::cout << "\n warning dans le calcul de la contrainte a t+dt, le nombre de coincidence et/ou"
                  << " d'inversion (" << nb_passes << ") est superieur a la limite fixee: = " << nb_maxInvCoinSurUnPas
                  << std::endl;
      if (!c.pt_sur_principal && nb_maxInvCoinSurUnPas > 0)
        throw ErrNonConvergence_loiDeComportement();
      coincidence_forcee = true;
      if (Permet_affichage() > 3)
        std::cout << (c.pt_sur_principal ? " on est dans le cas d'aller-retour identiques !! on impose la coincidence "
                                         : " on impose la coincidence ")
                  << std::endl;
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

bool Hysteresis_bulk::Coincidence(bool silence, SaveResulHysteresis_bulk& save, Curseur& c, bool imposee)
{
  const double W_ref = *c.iafct;
  double tol = Seuil(seuil_coincidence, tolerance_coincidence);
  if (tol < 0.)
    tol = std::max(-tol * W_ref, -tol);
  const double W_t = c.W_a - c.delta_W;
  const double cc = W_t - W_ref;
  if (tol >= std::fabs(c.W_a - W_ref) || imposee)
  {
    Gestion_pointeur_coincidence(save, c);
    return true;
  }
  if (cc >= 0.)
  {
    // the loop closed at the start of the pass (the end of the last step): the whole pass
    // goes on on the outer branch
    Gestion_pointeur_coincidence(save, c);
    return false;
  }
  // fraction r of the sub-step where the aide function reaches the stored value: with
  // MPr linear in r, the increment the driver accumulates over the part r of the
  // sub-step is (1/w'^2) r delta_V (delta_MPr_Rat + r delta_MPr_tatdt)
  const double a = c.unSur_wBaseCarre * delta_V * delta_MPr_tatdt;
  const double b = c.unSur_wBaseCarre * delta_V * delta_MPr_Rat;
  double r1 = 0., r2 = 0., r = 0.;
  int cas = 0;
  alg_zero.SecondDegre(a, b, cc, r1, r2, cas);
  bool trouve = false;
  auto dans = [](double x) { return x >= 0. && x <= 1.; };
  switch (cas)
  {
    case 1:
      if (r1 * r2 <= 0.)
      {
        const double rp = std::max(r1, r2);  // the root that is not negative
        if (rp <= 1.)
        {
          r = rp;
          trouve = true;
        }
        else if (Permet_affichage() > 0)
          std::cout << "\n warning algo coincidence, dans la recherche des racines de l'equa 2 degre "
                    << " la seconde racine " << rp << " est superieur a 1"
                    << "\n  Hysteresis_bulk::Coincidence(... " << std::endl;
      }
      else
      {
        if (!silence && Permet_affichage() > 0)
          std::cout << "\n erreur algo coincidence, dans la recherche des racines de l'equa 2 degre "
                    << " les deux racines sont du meme signe ??, a= " << a << " c= " << cc << " racine1= " << r1
                    << "  racine2= " << r2 << "\n  Hysteresis_bulk::Coincidence(... " << std::endl;
        const double grand = std::max(r1, r2), petit = std::min(r1, r2);
        if (grand > 0. && grand < 1.)
        {
          r = grand;
          trouve = true;
        }
        else if (petit > 0. && petit < 1.)
        {
          r = petit;
          trouve = true;
        }
      }
      break;
    case 2:
    case -3:
      if (dans(r1))
      {
        r = r1;
        trouve = true;
      }
      break;
    default:
      break;
  }
  if (!trouve)
  {
    if (Permet_affichage() > 0)
      std::cout << "\n on passe par l'interpolation de la fonction d'aide";
    r = (W_ref - W_t) / c.delta_W;
  }
  // a fraction outside the sub-step is refused at every level
  if (!dans(r))
  {
    if (Permet_affichage() > 0)
      std::cout << "\n erreur algo coincidence, dans la recherche de racine2 a l'aide de la fonction de charge "
                << " W_ref= " << W_ref << " W_t= " << W_t << " delta_W_a= " << c.delta_W
                << "\n  Hysteresis_bulk::Coincidence(... " << std::endl;
    throw ErrNonConvergence_loiDeComportement();
  }
  if (!trouve && Permet_affichage() > 0)
    std::cout << "\n nouvelle racine = " << r;
  if (tol >= std::fabs((1. - r) * delta_MPr_tatdt))
  {
    Gestion_pointeur_coincidence(save, c);
    return true;
  }
  MPr_i___ += r * delta_MPr_tatdt;
  delta_V = (1. - r) * delta_V;
  Gestion_pointeur_coincidence(save, c);
  return false;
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
  const auto bas_t = std::prev(save.MPr_R.end());
  const auto bas_f = std::prev(save.fct_aide.end());
  bool un_de_plus = false;
  if (c.pt_sur_principal)
  {
    if (MPr_tdt * save.MPr_R.front() < 0. && c.iatens != bas_t && std::next(c.iatens) == bas_t &&
        std::next(c.iafct) == bas_f)
    {
      // the oldest reversal point, and the value changed sign: back on the first loading
      c.iatens = bas_t;
      c.iafct = bas_f;
      aucun_pt_inversion = true;
      c.W_a = *c.iafct;
      save.nb_coincidence += 1;
      save.indic_coin.push_back(1);
    }
    else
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
        if (Permet_affichage() > 0)
          std::cout << "\n warning: Hysteresis_bulk::Gestion_pointeur_coincidence(.."
                    << " on cherche a appliquer deux depilages, alors qu'un seul n'est possible !! "
                    << " peut-etre un probleme de precision de la coincidence (diminuer la tolerance ?) " << std::endl;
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
    }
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
    if (save.MPr_R_t_a_tdt.size() == 1)
    {
      if (!(MPr_tdt * save.MPr_R_t_a_tdt.front() < 0.))
      {
        if (Permet_affichage() > 3)
          std::cout << "\n warning il semble que l'on ait une inversion sur liste secondaire puis "
                    << " coïncidence avec liste principale avec " << "\n Hysteresis_bulk::Gestion_pointeur_coïncidence(..."
                    << std::endl;
        un_de_plus = true;
      }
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
      if (un_de_plus && c.iatens != bas_t)
      {
        ++c.iatens;
        ++c.iafct;
        c.W_a = *c.iafct;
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
