#include <cmath>
#include <iomanip>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Verif.h"
#include "nodes/DdlElement.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre4/TenseurQ.h"
#include "laws/hysteresis/Hysteresis3D.h"

namespace {

// Gives back the tensor temporaries on every exit of a computation.
class LiberationTenseursH3D
{
 public:
  LiberationTenseursH3D() = default;
  ~LiberationTenseursH3D()
  {
    LibereTenseur();
    LibereTenseurQ();
  }
  LiberationTenseursH3D(const LiberationTenseursH3D&) = delete;
  LiberationTenseursH3D& operator=(const LiberationTenseursH3D&) = delete;
};

}  // namespace

Hysteresis3D::SaveResulHysteresis3D& Hysteresis3D::Debut_calcul(const Tenseur3HH& gijHH, const Tenseur3BB& epsBB)
{
  KV_VERIF(saveResul_en_cours != nullptr, "\n Erreur : aucun enregistrement de point en cours "
                                              << "\n Hysteresis3D::Debut_calcul(...");
  auto& save = *static_cast<SaveResulHysteresis3D*>(saveResul_en_cours);
  save.Init_debut_calcul();
  Init_thermo_dependance();
  if (avec_phase_paradefEqui || avec_phaseEps)
  {
    xnp = xnp_lu;
    xmu = xmu_lu;
    Qzero = Qzero_lu;
    ParaMateriauxAvecPhaseEpsilon(gijHH, epsBB, xnp, xmu, Qzero);
    xnp_phase_eps = xnp;
  }
  return save;
}

void Hysteresis3D::Calcul_SigmaHH(TenseurHH&, TenseurBB&, DdlElement& tab_ddl, TenseurBB&, TenseurHH&, BaseB&, BaseH&,
                                  TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                                  TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double&, double&,
                                  TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t, double&,
                                  double&, const Met_abstraite::Expli_t_tdt&)
{
  LiberationTenseursH3D liberation;
  if (epsBB_tdt.Dimension() != 3)
  {
    std::cout << "\nErreur : la dimension devrait etre 3 !\n" << " Hysteresis3D::Calcul_SigmaHH\n";
    Sortie(1);
  }
  if (tab_ddl.NbDdl() != d_gijBB.Taille())
  {
    std::cout << "\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n" << " Hysteresis3D::Calcul_SigmaHH\n";
    Sortie(1);
  }
  const auto& gHH = static_cast<const Tenseur3HH&>(gijHH_tdt);
  const auto& gBB = static_cast<const Tenseur3BB&>(gijBB_tdt);
  SaveResulHysteresis3D& save = Debut_calcul(gHH, static_cast<const Tenseur3BB&>(epsBB_tdt));
  Avancement_temporel(static_cast<const Tenseur3BB&>(delta_epsBB), gHH, gBB, 1, save, sigHH_tdt, energ_t, energ);
}

void Hysteresis3D::Maj_defEqui_maxi(SaveResulHysteresis3D& save)
{
  if (aucun_pt_inversion)
    defEqui_maxi = def_equi_atdt;
  else if (save.def_equi.size() >= 2)
    defEqui_maxi = *std::prev(save.def_equi.end(), 2);
}

void Hysteresis3D::UpdateEnergieHyste(EnergieMeca& energ, const Tenseur3BH& e, const double& phi,
                                      const double& def_equi_R_)
{
  const double c = Contracte(sigma_t_barre_tdt, e);
  const double Q = QdeltaSigmaRatdt;
  if (trajet_neutre)
  {
    def_equi_atdt = def_i_equi;
    energ += EnergieMeca(c, 0., 0.);
    return;
  }
  if (Q >= ConstMath::petit)
  {
    def_equi_atdt = def_i_equi + phi / (wprime * Q);
    const double A = (wprime * Contracte(delta_sigma_barre_BH_Ratdt, delta_sigma_barre_tdt_BH) / Q - Q * wprime_point) *
                     (def_equi_atdt - def_equi_R_);
    double elastique = c - phi / wprime + A / wprime;
    double dissipee = (phi - A) / wprime;
    if (dissipee < 0.)
    {
      dissipee = 0.;
      elastique = c;
    }
    energ += EnergieMeca(elastique, dissipee, 0.);
    return;
  }
  const double elastique = c - phi / wprime;
  const double dissipee = phi / wprime;
  if (dissipee < 0. && Permet_affichage() > 5)
    std::cout << "\n (2) delta_energie_frotteurs= " << dissipee;
  energ += EnergieMeca(elastique, dissipee, 0.);
}

void Hysteresis3D::Enregistre_point_inversion(SaveResulHysteresis3D& save, Curseur& c, double& W_a, double& dW,
                                              bool& centre_echec)
{
  centre_echec = false;
  if (aucun_pt_inversion)
  {
    aucun_pt_inversion = false;
    wBase = 2;
    unSur_wBaseCarre = 0.25;
    defEqui_maxi = def_i_equi;
  }
  else
  {
    if (CentreCercle(trav_BH, oc_BH_R, delta_sigma_barre_BH_OiaR, delta_sigma_barre_BH_Rat))
    {
      centre_echec = true;
      return;
    }
    save.oc_BH_t_a_tdt.push_front(trav_BH);
    c.iaOi = save.oc_BH_t_a_tdt.begin();
    c.oi_sur_principal = false;
    centre_initial = false;
  }
  if (Permet_affichage() == -77)
    std::cout << "\npas de probleme de calcul de centre ";
  Gestion_para_Saveresult_Modif(c.pt_sur_principal, save, true);
  save.sigma_barre_BH_R_t_a_tdt.push_front(sigma_i_barre_BH);
  save.fct_aide_t_a_tdt.push_front(W_a);
  W_a = 0.;
  dW = 0.;
  c.iatens = save.sigma_barre_BH_R_t_a_tdt.begin();
  c.iafct = save.fct_aide_t_a_tdt.begin();
  c.pt_sur_principal = false;
  Copie(sigma_barre_BH_R, sigma_i_barre_BH);
  save.def_equi_t_a_tdt.push_front(def_i_equi);
  c.iadef_equi = save.def_equi_t_a_tdt.begin();
  def_equi_R = def_i_equi;
}

bool Hysteresis3D::Tourne_au_depart()
{
  const double Q = Norme(delta_sigma_barre_BH_Rat);
  if (Q < ConstMath::petit)
    return false;
  if (!aucun_pt_inversion)
  {
    // at the start of the step the stress has not moved: w'_point is 0, only the neutral cone counts
    double wp = 0., wpp = 0.;
    bool neutre = false;
    trav_BH.Inita(0.);  // the stress increment, none yet
    Cal_wprime(Q, delta_sigma_barre_BH_Rat, Q_OiaR, delta_sigma_barre_BH_OiaR, static_cast<double>(wBase), trav_BH,
               wp, wpp, neutre);
    if (neutre)
      return false;
  }
  return Contracte(delta_sigma_barre_BH_Rat, delta_eps_barre_BH) < 0.;
}

void Hysteresis3D::Avancement_temporel(const Tenseur3BB& delta_epsBB, const Tenseur3HH& gijHH,
                                       const Tenseur3BB& gijBB, int cas, SaveResulHysteresis3D& save,
                                       TenseurHH& sigHH, const EnergieMeca& energ_t, EnergieMeca& energ)
{
  const int niveau = Permet_affichage();
  const bool trace = (niveau == -77);
  if (trace)
    std::cout << "\n$$$ === Hysteresis3D::Avancement_temporel: debut de l'algo ";
  save_en_cours = &save;
  Transport_grandeur(gijBB, gijHH, save);
  Copie(sigma_i_barre_BH, save.sigma_barre_BH_t);
  def_i_equi = save.def_equi_at;
  def_equi_atdt = save.def_equi_at;
  energ = energ_t;
  double W_a = save.fonction_aide_t;
  Curseur c;
  c.iatens = c.iatens_princ = save.sigma_barre_BH_R.begin();
  c.iafct = c.iafct_princ = save.fct_aide.begin();
  c.iadef_equi = c.iadef_equi_princ = save.def_equi.begin();
  c.iaOi = c.iaOi_princ = save.oc_BH_R.begin();
  c.pt_sur_principal = c.oi_sur_principal = true;
  aucun_pt_inversion = save.sigma_barre_BH_R.empty();
  if (aucun_pt_inversion || save.def_equi.size() < 2)
    defEqui_maxi = def_i_equi;
  else
    defEqui_maxi = *std::prev(save.def_equi.end(), 2);
  centre_initial = save.oc_BH_R.empty();
  wBase = save.wBase_t;
  unSur_wBaseCarre = 1. / (wBase * wBase);
  // mixed strain increment and its deviator (each component read once)
  {
    double e[3][3], g[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
      {
        e[i][j] = delta_epsBB(i + 1, j + 1);
        g[i][j] = gijHH(i + 1, j + 1);
      }
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
      {
        double s = 0.;
        for (int k = 0; k < 3; ++k) s += e[i][k] * g[k][j];
        delta_eps_BH.t[3 * i + j] = s;
      }
  }
  Copie(delta_eps_barre_BH, delta_eps_BH);
  {
    const double tiers = (delta_eps_BH.t[0] + delta_eps_BH.t[4] + delta_eps_BH.t[8]) / 3.;
    delta_eps_barre_BH.t[0] -= tiers;
    delta_eps_barre_BH.t[4] -= tiers;
    delta_eps_barre_BH.t[8] -= tiers;
  }
  double copie_eps[9], copie_eps_barre[9], sigma_t_pas[9], eps_barre_pas[9];
  for (int k = 0; k < 9; ++k)
  {
    sigma_t_pas[k] = sigma_i_barre_BH.t[k];
    eps_barre_pas[k] = delta_eps_barre_BH.t[k];
    delta_eps_BH_pas[k] = delta_eps_BH.t[k];
    copie_eps[k] = delta_eps_BH.t[k];
    copie_eps_barre[k] = delta_eps_barre_BH.t[k];
  }
  chaine_coincidence = false;
  int nb_passes = 0;
  bool fin_traitement = false, coincidence_forcee = false, recherche_aide = false, mode_fct_aide = false;
  double dW = 0.;
  const int precision_ecran = ParaGlob::NbdigdoEC();

  // forced coincidence at the end of the sub-step (both modes)
  auto fin_forcee = [&](double phi_2_dt) {
    const double def_equi_R_garde = def_equi_R;
    Coincidence(false, unSur_wBaseCarre, save, W_a, c, Norme_diff(sigma_t_barre_tdt, oc_BH_R), true);
    if (phi_2_dt < 0.)
      phi_2_dt = 0.;
    UpdateEnergieHyste(energ, delta_eps_barre_BH, phi_2_dt, def_equi_R_garde);
    def_i_equi = def_equi_atdt = def_equi_ferme;
    Maj_defEqui_maxi(save);
    fin_traitement = true;
    if (trace)
      std::cout << "\non force la fin du traitement et la coincidence " << " fin_traitement = " << fin_traitement
                << " save_resul.modif= " << save.modif;
  };
  // normal end of the increment
  auto fin_normale = [&](double phi_2_dt) {
    save.fonction_aide_tdt = W_a;
    UpdateEnergieHyste(energ, delta_eps_barre_BH, phi_2_dt, def_equi_R);
    Maj_defEqui_maxi(save);
    fin_traitement = true;
    if (trace)
      std::cout << "\ncas courant sans point d'inversion " << " fin_traitement = " << fin_traitement
                << " save_resul.modif= " << save.modif;
  };

  // the count of the sub-steps of the step; a sub-step that does not end it is a reversal or
  // a coincidence, and the limit is on these events: beyond it the coincidence is forced. A
  // coincidence at the start of a sub-step (the next hypersphere met at the point of the last
  // one) takes no strain: no cut of the step parts it from the one before, it is the same event.
  int nb_evenements = 0;
  bool au_depart = false;
  auto passe_suivante = [&]() {
    ++nb_passes;
    const bool meme_point = au_depart;
    au_depart = false;
    if (fin_traitement || meme_point)
      return;
    ++nb_evenements;
    if (nb_evenements > std::abs(nb_maxInvCoinSurUnPas_))
    {
      if (niveau > 3)
      {
        std::cout << "\n warning dans le calcul de la contrainte a t+dt, le nombre de coincidence et/ou"
                  << " d'inversion (" << nb_evenements << ") est superieur a la limite fixee: = " << nb_maxInvCoinSurUnPas_;
        Signature_pti_encours(std::cout);
      }
      // whatever the memory the step has reached: a positive limit cuts the step
      if (nb_maxInvCoinSurUnPas_ > 0)
        throw ErrNonConvergence_loiDeComportement();
      coincidence_forcee = true;
      if (niveau > 3)
        std::cout << " on impose la coincidence ";
    }
  };

  while (!fin_traitement)
  {
    // reference and centre
    if (aucun_pt_inversion)
    {
      sigma_barre_BH_R.Inita(0.);
      def_equi_R = 0.;
    }
    else
    {
      Copie(sigma_barre_BH_R, *c.iatens);
      def_equi_R = *c.iadef_equi;
    }
    Diff(delta_sigma_barre_BH_Rat, sigma_i_barre_BH, sigma_barre_BH_R);
    if (centre_initial)
      oc_BH_R.Inita(0.);
    else
      Copie(oc_BH_R, *c.iaOi);
    Diff(delta_sigma_barre_BH_OiaR, sigma_barre_BH_R, oc_BH_R);
    Q_OiaR = aucun_pt_inversion ? ConstMath::tresgrand : Norme(delta_sigma_barre_BH_OiaR);
    if (nb_passes == 0)
      mode_fct_aide = Norme_diff(sigma_i_barre_BH, oc_BH_R) > Qzero * niveau_bascule_fct_aide_;
    if (trace)
      Trace_memoire(save, c);
    // A step that starts by turning back is a reversal at its start, in both modes: the point is
    // recorded before the solve, which then runs on the new branch alone. (Solved on the old
    // branch, a large step runs back through the old reference, where the direction of
    // sigma - sigma_R and with it phi change sign: the local Newton does not settle there.)
    if (nb_passes == 0 && !coincidence_forcee && Tourne_au_depart())
    {
      if (mode_fct_aide && !aucun_pt_inversion && *c.iafct < W_a)
      {
        if (niveau > 0)
        {
          std::cout << "\n erreur dans l'algorithme de gestion de la memoire discrete: un point d'inversion"
                    << " dont la fonction d'aide depasse le dernier maxi (W_a= " << W_a << " iafct= " << *c.iafct
                    << "), pas de temps sans doute trop grand \n Hysteresis3D::Avancement_temporel(...";
          Signature_pti_encours(std::cout);
        }
        throw ErrNonConvergence_loiDeComportement();
      }
      bool centre_echec = false;
      double dW_inversion = 0.;
      Enregistre_point_inversion(save, c, W_a, dW_inversion, centre_echec);
      if (!centre_echec)
      {
        if (trace)
          std::cout << "\ninversion au depart du pas ";
        passe_suivante();
        continue;
      }
    }
    double phi_2_dt = 0.;
    CalculContrainte_tdt(phi_2_dt, save.indicateurs_resolution);
    const double rayon_tdt = Norme_diff(sigma_t_barre_tdt, oc_BH_R);
    dW = (wprime != 0.) ? 2. * phi_2_dt / (wprime * wprime) : 0.;
    if (trace)
      std::cout << "\nCalculContrainte_tdt(phi_2_dt..." << " phi_2_dt = " << std::setprecision(precision_ecran)
                << phi_2_dt << " || wBase= " << wBase << "\n rayon_tdt = " << rayon_tdt << " Q_OiaR= " << Q_OiaR;

    if (!mode_fct_aide)
    {
      // a sub-step that starts by turning back is a reversal at its start, even when the end state
      // solved on the old branch has run past the old sphere (a large step)
      const bool retour_au_depart = phi_2_dt < 0. && !coincidence_forcee && nb_passes == 0 &&
                                    Contracte(delta_sigma_barre_BH_Rat, delta_eps_barre_BH) < 0.;
      // the end of the sub-step on the hypersphere within the tolerance, on either side: the loop
      // closes there, as on the path stopped at the closure
      const bool ferme_en_fin =
          phi_2_dt >= 0. && !retour_au_depart &&
          Fermeture_en_fin(Tolerance_effective(Seuil(seuil_coincidence, tolerance_coincidence_), Q_OiaR), rayon_tdt);
      if ((Q_OiaR > rayon_tdt || retour_au_depart) && !coincidence_forcee && !ferme_en_fin)
      {
        bool centre_echec = false;
        if (phi_2_dt < 0.)
        {
          if (trace)
            std::cout << "\ninversion ";
          if (niveau > 5 && !aucun_pt_inversion && *c.iafct < W_a)
          {
            std::cout << "\n warning dans l'algorithme de gestion de la memoire discrete,  "
                      << " bien que l'on ait detecte un point d'inversion, il se trouve que la fonction d'aide "
                      << " est superieur au dernier maxi, ce qui signifie que le calcul de l'integrale de la puissance "
                      << " non reversible (phi(t)) n'a pas ete correcte (c'est une erreur cumulee), du sans doute a "
                         "des pas de temps trop grand, "
                      << " le calcul aura peut-etre des pb si on gere avec la fct d'aide, essayer de le reprendre avec "
                         "un pas de temps plus petit ! "
                      << " \n W_a= " << W_a << " iafct= " << *c.iafct << "\n Hysteresis3D::Avancement_temporel(...";
            Signature_pti_encours(std::cout);
          }
          Enregistre_point_inversion(save, c, W_a, dW, centre_echec);
        }
        if (phi_2_dt >= 0. || centre_echec)
        {
          if (centre_echec)
            dW = 0.;
          W_a += dW;
          fin_normale(phi_2_dt);
        }
      }
      else if (coincidence_forcee)
        fin_forcee(phi_2_dt);
      else
      {
        const double def_equi_R_garde = def_equi_R;
        double garde[9];
        for (int k = 0; k < 9; ++k) garde[k] = delta_eps_barre_BH.t[k];
        // (a coincidence inside the sub-step carries the chain of the tangent on; one at its
        // start, the sub-step solved again, leaves it as it was)
        fin_traitement = Coincidence(false, unSur_wBaseCarre, save, W_a, c, rayon_tdt, false);
        au_depart = !fin_traitement && fraction_coincidence == 0.;
        // the part of the sub-step consumed up to the coincidence: the whole of it when the loop
        // closes at its end (the solve of the sub-step is the state there)
        double phi_c = phi_2_dt;
        if (fin_traitement)
          for (int k = 0; k < 9; ++k) trav_BH.t[k] = garde[k];
        else
        {
          for (int k = 0; k < 9; ++k) trav_BH.t[k] = garde[k] - delta_eps_barre_BH.t[k];
          Diff(d_wprime, sigma_i_barre_BH, sigma_barre_BH_R);
          const double QT = Norme(d_wprime);
          phi_c = Contracte(d_wprime, trav_BH);
          if (wprime != 0.)
            phi_c -= wprime_point * QT * QT / (2. * xmu * wprime);
        }
        if (phi_c < 0.)
          phi_c = 0.;
        UpdateEnergieHyste(energ, trav_BH, phi_c, def_equi_R_garde);
        def_i_equi = def_equi_ferme;
        if (fin_traitement)
          def_equi_atdt = def_equi_ferme;
        Maj_defEqui_maxi(save);
        if (trace)
          std::cout << "\ncas d'une coïncidence " << " fin_traitement = " << fin_traitement
                    << " save_resul.modif= " << save.modif << " save_resul.nb_coincidence= " << save.nb_coincidence;
      }
    }
    else
    {
      double applique = dW;
      // the branch past the hypersphere of its reference closes the loop too: a closure, not a
      // reversal, even when the rest of the pass unloads the branch found again (as the
      // hyperspheres decide)
      const double tol_c = Tolerance_effective(Seuil(seuil_coincidence, tolerance_coincidence_), Q_OiaR);
      const bool sphere_passee = !aucun_pt_inversion && rayon_tdt - Q_OiaR > tol_c;
      if (sphere_passee && !coincidence_forcee)
        recherche_aide = true;
      // the end of the pass on the hypersphere within the tolerance, whatever the aide function
      // summed over the pass: the closure ends the increment
      if (!sphere_passee && !coincidence_forcee && dW >= 0. && Fermeture_en_fin(tol_c, rayon_tdt))
        recherche_aide = true;
      if (!recherche_aide && dW < 0. && !coincidence_forcee)
      {
        if (!aucun_pt_inversion && *c.iafct < W_a)
        {
          std::cout << "\n erreur dans l'algorithme de gestion de la memoire discrete,  "
                    << " bien que l'on ait detecte un point d'inversion, il se trouve que la fonction d'aide "
                    << " est superieur au dernier maxi, ce qui signifie que le calcul de l'integrale de la puissance "
                    << " non reversible (phi(t)) n'a pas ete correcte (c'est une erreur cumulee), du sans doute a des "
                       "pas de temps trop grand, "
                    << " il n'est pas possible de continuer le calcul, essayer de le reprendre avec un pas de temps "
                       "plus petit ! "
                    << " \n W_a= " << W_a << " iafct= " << *c.iafct << "\n Hysteresis3D::Avancement_temporel(...";
          Signature_pti_encours(std::cout);
          // a numerical failure: the step control reduces the step
          throw ErrNonConvergence_loiDeComportement();
        }
        bool centre_echec = false;
        Enregistre_point_inversion(save, c, W_a, dW, centre_echec);
        applique = centre_echec ? 0. : dW;
      }
      if (!recherche_aide)
        W_a += applique;
      if (recherche_aide || applique > 0. || coincidence_forcee)
      {
        if (*c.iafct < W_a)
          recherche_aide = true;
        if (!recherche_aide && !coincidence_forcee)
          fin_normale(phi_2_dt);
        else if (coincidence_forcee)
          fin_forcee(phi_2_dt);
        else if (rayon_tdt - Q_OiaR < -tol_c)
        {
          // the aide function, summed pass by pass, is past the reference's while the branch
          // stays inside its hypersphere: the pass ends on the branch, with the reference's value
          W_a = std::min(W_a, *c.iafct);
          recherche_aide = false;
          fin_normale(phi_2_dt);
        }
        else if (!sphere_passee)
        {
          // the end of the pass on the hypersphere: the closure ends the increment
          const double def_equi_R_garde = def_equi_R;
          double fraction = 1.;
          Coincidence_aide(true, unSur_wBaseCarre, save, W_a, c, fraction, applique, true);
          UpdateEnergieHyste(energ, delta_eps_barre_BH, phi_2_dt, def_equi_R_garde);
          def_i_equi = def_equi_atdt = def_equi_ferme;
          Maj_defEqui_maxi(save);
          Copie(sigma_i_barre_BH, sigma_t_barre_tdt);
          recherche_aide = false;
          save.fonction_aide_tdt = W_a;
          fin_traitement = true;
          if (trace)
            std::cout << "\ncas d'une coïncidence " << " fin_traitement = " << fin_traitement
                      << " save_resul.modif= " << save.modif << " save_resul.nb_coincidence= " << save.nb_coincidence;
        }
        else
        {
          // The closure lies inside the pass: placed where the branch gets back to the
          // hypersphere (the aide function only orders the events), or at the start of the pass
          // when it leaves it from there; the rest goes on along the branch found again.
          const double def_equi_R_garde = def_equi_R;
          double garde[9];
          for (int k = 0; k < 9; ++k) garde[k] = delta_eps_barre_BH.t[k];
          const double s_f = Fermeture_au_depart(tol_c) ? 0. : Place_fermeture(rayon_tdt, save);
          au_depart = (s_f == 0.);
          W_a = *c.iafct;
          Gestion_pointeur_coincidence(unSur_wBaseCarre, save, W_a, c);
          if (s_f > 0.)
          {
            for (int k = 0; k < 9; ++k) trav_BH.t[k] = s_f * garde[k];
            Diff(d_wprime, sigma_i_barre_BH, sigma_barre_BH_R);
            const double QT = Norme(d_wprime);
            double phi_c = Contracte(d_wprime, trav_BH);
            if (wprime != 0.)
              phi_c -= wprime_point * QT * QT / (2. * xmu * wprime);
            UpdateEnergieHyste(energ, trav_BH, phi_c < 0. ? 0. : phi_c, def_equi_R_garde);
            Maj_defEqui_maxi(save);
          }
          def_i_equi = def_equi_ferme;
          for (int k = 0; k < 9; ++k)
          {
            copie_eps[k] *= 1. - s_f;
            copie_eps_barre[k] *= 1. - s_f;
            delta_eps_BH.t[k] = copie_eps[k];
            delta_eps_barre_BH.t[k] = copie_eps_barre[k];
          }
          recherche_aide = false;
          if (trace)
            std::cout << "\ncas d'une coïncidence dans le pas " << " fraction = " << s_f
                      << " save_resul.modif= " << save.modif << " save_resul.nb_coincidence= " << save.nb_coincidence;
        }
      }
    }

    if (fin_traitement)
    {
      // The work of the step is that of the nodal forces, the mean of the stresses at its ends
      // on its strain; the sub-steps give the dissipation, the rest is elastic.
      double travail = 0.;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          travail += 0.5 * (sigma_t_pas[3 * i + j] + sigma_t_barre_tdt.t[3 * i + j]) * eps_barre_pas[3 * j + i];
      energ.ChangeEnergieElastique(energ_t.EnergieElastique() + travail -
                                   (energ.DissipationPlastique() - energ_t.DissipationPlastique()));
      Copie(save.sigma_barre_BH_tdt, sigma_t_barre_tdt);
      save.wBase_tdt = wBase;
      save.def_equi_atdt = def_equi_atdt;
      if (cas != 1 && cas != 2)
      {
        std::cout << "\n erreur: cas= " << cas << " non prevu pour le type de derivee de la contrainte ";
        Signature_pti_encours(std::cout);
        std::cout << "\n Hysteresis3D::Avancement_temporel(...)";
        Sortie(1);
      }
      for (int i = 1; i <= 3; ++i)
        for (int j = i; j <= 3; ++j)
        {
          double pij = 0., pji = 0.;
          for (int k = 1; k <= 3; ++k)
          {
            pij += gijHH(i, k) * sigma_t_barre_tdt.t[3 * (k - 1) + (j - 1)];
            pji += gijHH(j, k) * sigma_t_barre_tdt.t[3 * (k - 1) + (i - 1)];
          }
          sigHH.Coor(i, j) = (cas == 1) ? 0.5 * (pij + pji) : pij;
        }
      if (trace)
        std::cout << "\n$$$ === fin de l'algo d'avancement : calcul de la contrainte ";
    }
    passe_suivante();
  }
}
