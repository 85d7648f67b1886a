// Line search along the Newton correction, and kinetic damping (global and node by node)
// of the dynamic schemes.

#include "algorithms/Algori.h"

#include <cmath>
#include <iostream>

#include "frame/ParaGlob.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "Resolin/Mat_abstraite.h"

using std::cout;
using std::endl;

namespace
{
// Fixed constants of the line search.
constexpr double alpha_mini = 0.1;      // smallest factor
constexpr double alpha_maxi = 1.5;      // largest factor
constexpr double tol_ortho = 0.01;      // orthogonality tolerance
constexpr int nb_essais_maxi = 5;       // trials at most
constexpr int nb_butees_maxi = 2;       // a third clamp to a bound ends the search
}  // namespace

// Returns true when a tried factor is accepted: sol is then scaled by it, and res_prec and
// puis_prec are updated for the next call. Returns false with the full correction in place and
// sol, res_prec and puis_prec unchanged.
bool Algori::Line_search_direction(Point_line_search& point, Vecteur& direction, double& puis_prec,
                                   Vecteur& res_prec, Vecteur& sol, int compteur, Vecteur& residu)
{
  const double r0max = res_prec.Max_val_abs();
  const double dmax = direction.Max_val_abs();  // the previous call's direction
  const double P0 = -(res_prec * sol);
  // Must come after dmax is read. From here on direction is the unscaled base of the trials, so
  // successive factors do not compound.
  direction = sol;

  // residual at the full correction
  point.Premier(sol, residu);
  double rmax = residu.Max_val_abs();
  const double P1 = -(residu * direction);
  cout << "\n ecart de permendicularité entre deltat ddl et residu = " << P1 << "\n puissance  " << P1
       << "\n  ||dep|| * ||res|| " << dmax * rmax;

  // The full correction is kept before the second iteration, or when the power is small and the
  // residual has dropped enough. With r0max = 100 and rmax = 5, 5 is not above 10, so the power
  // test alone decides.
  if (compteur < 2 || !(std::fabs(P1) > tol_ortho * dmax * rmax || rmax > 0.1 * r0max))
    return false;

  double alpha = 1.;
  // When P1 is close to P0, a first trial at 1 would make the secant denominator nearly zero, so
  // the trials start at 0.66.
  if (std::fabs(P1 - P0) < tol_ortho * dmax * rmax)
    alpha = 0.66;
  int nb_butee_mini = 0;
  int nb_butee_maxi = 0;
  for (int k = 1; k <= nb_essais_maxi; ++k)
  {
    point.Essai(alpha, direction, &residu);
    const double Palpha = alpha * (-(residu * direction));
    rmax = residu.Max_val_abs();
    const double alpha_essai = alpha;
    // secant on the power between 0 and the tried factor
    alpha = -alpha * P0 / (Palpha - P0);
    // With P0 = 10 and Palpha = -10 at factor 1, the secant gives 0.5. A zero denominator gives an
    // infinity or a NaN; the NaN fails both comparisons, hence the explicit test, and ends at the
    // lower bound.
    if (alpha < alpha_mini || alpha > alpha_maxi || std::isnan(alpha))
    {
      if (alpha > alpha_maxi)
      {
        alpha = alpha_maxi;
        if (++nb_butee_maxi > nb_butees_maxi)
          break;
      }
      else
      {
        alpha = alpha_mini;
        if (++nb_butee_mini > nb_butees_maxi)
          break;
      }
    }
    else if ((std::fabs(Palpha) < 0.5 * std::fabs(puis_prec) && r0max > rmax) ||
             (k == nb_essais_maxi && r0max > rmax))
    {
      // The factor kept is the one just tried, not the new secant value, because the positions and
      // residu belong to alpha_essai. The power must be under half the previous one and the
      // residual lower than at the start; on the fifth trial the lower residual is enough.
      sol = direction;
      sol *= alpha_essai;
      res_prec = residu;
      puis_prec = std::fabs(Palpha);
      return true;
    }
    cout << "\n coefficient de line_search = " << alpha << " puiss : " << Palpha << " old_puiss " << P0;
  }
  // no acceptable factor: the full correction
  point.Essai(1., direction, nullptr);
  return false;
}


// ---- kinetic damping ----------------------------------------------------------------------

void Algori::InitialiseAmortissementCinetique()
{
  compteur_decroit_pourRelaxDyn = 0;
  // -1 means that no peak has been seen yet. Energies are not negative, so the first rising value
  // replaces it.
  pic_E_cint_t = -1.;
  pic_E_cin_relax = -1.;
  max_pic_E_cin = -1.;
  compteur_test_fin = 0;
  nb_relaxations = 0;
  nb_relax_noeud = 0;
  vect_moyenne_glissante.Change_taille(taille_moyenne_glissante);
  nb_val_moyenne_glissante = 0;
  indice_moyenne_glissante = 0;
  moyenne_glissante = 0.;
  moy_gliss_t = 0.;
}

// Returns 1 when velocities were set to zero, -1 when the displacement criterion is met, and 0
// otherwise. V is modified in place.
int Algori::AmortissementCinetique(Vecteur const& delta_X_, double const& coef_masse, Vecteur const&,
                                   Mat_abstraite const& M, int icharge_, Vecteur& V)
{
  int relax_vit = 0;
  ++compteur_entre_relax;
  if (fct_nD_inter_nb_entre_relax != nullptr)
  {
    const int ancien = inter_nb_entre_relax;
    inter_nb_entre_relax = static_cast<int>((*fct_nD_inter_nb_entre_relax->Valeur_pour_variables_globales())(1));
    if (inter_nb_entre_relax != ancien && Affiche_si(2, 1))
      cout << "\n >>> changement de inter_nb_entre_relax de " << ancien << " en ==> " << inter_nb_entre_relax;
  }

  const bool au_noeud_actif = amortissement_cinetique_au_noeud && icharge_ > nb_deb_test_amort_cinetique_noe;
  // Once the damping at the nodes is active it replaces the global one, so this whole block is
  // skipped.
  if (!au_noeud_actif && amortissement_cinetique && icharge_ != 0 && icharge_ > nb_deb_test_amort_cinetique)
  {
    bool relaxation = false;
    bool redemarre = false;
    if (icharge_ < pa.NbIncrCalEnergie())
    {
      // the energy balance did not run: kinetic energy from the mass matrix
      M.Prod_mat_vec(V, vecteur_travail_energie);
      E_cin_tdt = (0.5 / coef_masse) * (V * vecteur_travail_energie);
    }
    const bool avec_fenetre = taille_moyenne_glissante > 1;
    if (avec_fenetre)
    {
      if (vect_moyenne_glissante.Taille() != taille_moyenne_glissante)
        vect_moyenne_glissante.Change_taille(taille_moyenne_glissante);
      // The window is a ring. With a size of 3, the first three energies fill slots 1 to 3, the
      // fourth overwrites slot 1, the oldest, and the index then moves to slot 2.
      if (nb_val_moyenne_glissante < taille_moyenne_glissante)
      {
        ++nb_val_moyenne_glissante;
        vect_moyenne_glissante(nb_val_moyenne_glissante) = E_cin_tdt;
        indice_moyenne_glissante = 1;
      }
      else
      {
        vect_moyenne_glissante(indice_moyenne_glissante) = E_cin_tdt;
        ++indice_moyenne_glissante;
        if (indice_moyenne_glissante > taille_moyenne_glissante)
          indice_moyenne_glissante = 1;
      }
      if (nb_val_moyenne_glissante == taille_moyenne_glissante)
      {
        moy_gliss_t = moyenne_glissante;
        moyenne_glissante = vect_moyenne_glissante.Moyenne();
      }
      else
      {
        // A zero mean while the window fills cannot fall below a peak of -1 or 0, so no decrease
        // is counted before the window is full.
        moy_gliss_t = 0.;
        moyenne_glissante = 0.;
      }
    }
    if (Affiche_si(6, 3))
    {
      cout << "\n E_cin_tdt= " << E_cin_tdt << " compteur_decroit_pourRelaxDyn= " << compteur_decroit_pourRelaxDyn;
      if (avec_fenetre)
        cout << "  moyenne_glissante= " << moyenne_glissante << " moy_gliss_t= " << moy_gliss_t;
      cout << " pic_E_cint_t= " << pic_E_cint_t << endl;
    }
    // -2 means that the damping is frozen. It wakes up on the current energy, not on the window
    // mean, once that energy exceeds the given fraction of the highest peak.
    if (compteur_decroit_pourRelaxDyn == -2 && E_cin_tdt > coef_redemarrage_pourRelaxDyn * max_pic_E_cin)
    {
      compteur_decroit_pourRelaxDyn = 0;
      redemarre = true;
    }
    if (compteur_decroit_pourRelaxDyn != -2)
    {
      const double e = avec_fenetre ? moyenne_glissante : E_cin_tdt;
      const double e_prec = avec_fenetre ? moy_gliss_t : E_cin_t;
      // The peak is raised only while the energy is growing, and it then stays as the reference
      // against which the decrease is measured.
      if (e > e_prec && e > pic_E_cint_t)
        pic_E_cint_t = e;
      if (pic_E_cint_t > max_pic_E_cin)
        max_pic_E_cin = pic_E_cint_t;
      const bool decroit =
          (test_fraction_energie == 0.) ? (e < pic_E_cint_t) : (e < pic_E_cint_t * test_fraction_energie);
      // With a zero fraction, any energy below the peak counts as a decrease. With 0.9 and a peak
      // of 10, it must be under 9. One step that does not qualify puts the counter back to 0, so
      // the decreases must be consecutive.
      if (decroit)
      {
        ++compteur_decroit_pourRelaxDyn;
        if (compteur_decroit_pourRelaxDyn >= max_nb_decroit_pourRelaxDyn && compteur_entre_relax >= inter_nb_entre_relax)
        {
          V.Zero();
          compteur_entre_relax = 0;
          pic_E_cin_relax = pic_E_cint_t;
          if (avec_fenetre)
          {
            // The energies from before the stop must not enter the next mean, so the window is
            // filled again from the start.
            nb_val_moyenne_glissante = 0;
            indice_moyenne_glissante = 0;
          }
          ++nb_relaxations;
          compteur_decroit_pourRelaxDyn = 0;
          // A peak that is small beside the highest one freezes the damping: with a coefficient of
          // 0.01 and a highest peak of 100, a peak of 0.5 does. The test uses the saved peak,
          // since pic_E_cint_t is cleared just after.
          if (pic_E_cin_relax != -1. && pic_E_cin_relax < coef_arret_pourRelaxDyn * max_pic_E_cin)
            compteur_decroit_pourRelaxDyn = -2;
          pic_E_cint_t = 0.;
          E_cin_tdt = 0.;
          eN_cin_tdt.Zero();
          pic_eN_cint_t.Zero();
          relaxation = true;
        }
      }
      else
        compteur_decroit_pourRelaxDyn = 0;
      ++compteur_test_fin;
      relax_vit = relaxation ? 1 : 0;
      // The displacement test waits for a first energy peak, unless the energy is zero at both
      // times, as for a structure that does not move.
      if (compteur_test_fin > nb_deb_testfin_pourRelaxDyn &&
          (max_pic_E_cin != -1. || (E_cin_tdt == 0. && E_cin_t == 0.)))
      {
        const double max_dX = delta_X_.Max_val_abs();
        if (max_dX <= max_deltaX_pourRelaxDyn)
          ++compteur_dX_ok;
        if (compteur_dX_ok > nb_max_dX_OK_pourRelaxDyn)
        {
          if (Affiche_si(6, 3))
            cout << "\n critere en deplacement ok: max_deltaX= " << max_dX;
          compteur_dX_ok = 0;
          // This overrides the 1 of a relaxation made in the same call.
          relax_vit = -1;
        }
      }
    }
    if (relaxation && Affiche_si(0, 2))
    {
      cout << "\n N:" << icharge_ << "  relaxation cinetique effectuee " << " pic_E_cint_t(" << nb_relaxations << ") "
           << pic_E_cin_relax << " max_pic_E_cin= " << max_pic_E_cin;
      if (compteur_decroit_pourRelaxDyn == -2)
        cout << " relaxation_gelee ";
      if (redemarre)
        cout << " relaxation_re_active ";
      cout << endl;
    }
  }
  if (amortissement_cinetique_au_noeud && relax_vit == 0)
    relax_vit = AmortissementCinetique_individuel_aux_noeuds(delta_X_, coef_masse, X_tdt, M, icharge_, V);
  return relax_vit;
}

int Algori::AmortissementCinetique_individuel_aux_noeuds(Vecteur const&, double const&, Vecteur const&,
                                                         Mat_abstraite const& M, int icharge_, Vecteur& V)
{
  // The caller gets 0, as if no node had been relaxed, until the starting increment is passed.
  if (!amortissement_cinetique_au_noeud || icharge_ == 0 || icharge_ <= nb_deb_test_amort_cinetique_noe)
    return 0;
  const int dim = ParaGlob::Dimension();
  const int nb_noeud = V.Taille() / dim;
  // An empty vector marks the first call. V is laid out node by node: in dimension 3, node 2 owns
  // components 4 to 6.
  if (eN_cin_tdt.Taille() == 0)
  {
    // first call: per-node state
    eN_cin_tdt.Change_taille(nb_noeud, 0.);
    eN_cin_t.Change_taille(nb_noeud, 0.);
    compteur_decroit_noe.Change_taille(nb_noeud, 0);
    pic_eN_cint_t.Change_taille(nb_noeud, -1.);
    pic_eN_cin_relax.Change_taille(nb_noeud, -1.);
    max_pic_eN_cin.Change_taille(nb_noeud, -1.);
  }
  int nb_relaxes = 0;
  for (int i = 1; i <= nb_noeud; ++i)
  {
    double e = 0.;
    // Only the diagonal terms of M enter the energy of a node; couplings between components are
    // left out.
    for (int k = dim * (i - 1) + 1; k <= dim * i; ++k)
      e += 0.5 * M(k, k) * V(k) * V(k);
    eN_cin_tdt(i) = e;
    int& compteur = compteur_decroit_noe(i);
    bool redemarre = false;
    if (compteur == -2 && e > coef_redemarrage_pourRelaxDyn_noe * max_pic_eN_cin(i))
    {
      compteur = 0;
      redemarre = true;
    }
    // A frozen node has its energy stored above but skips the peak tracking and the relaxation.
    if (compteur == -2)
      continue;
    double& pic = pic_eN_cint_t(i);
    if (e > eN_cin_t(i) && e > pic)
      pic = e;
    if (pic > max_pic_eN_cin(i))
      max_pic_eN_cin(i) = pic;
    const bool decroit = (test_fraction_energie == 0.) ? (e < pic) : (e < pic * test_fraction_energie);
    if (!decroit)
    {
      compteur = 0;
      continue;
    }
    ++compteur;
    if (compteur < max_nb_decroit_pourRelaxDyn_noe)
      continue;
    for (int k = dim * (i - 1) + 1; k <= dim * i; ++k)
      V(k) = 0.;
    // pic is a reference into pic_eN_cint_t, so the peak must be saved before it is set to 0
    // below.
    pic_eN_cin_relax(i) = pic;
    ++nb_relax_noeud;
    ++nb_relaxes;
    compteur = 0;
    if (pic_eN_cin_relax(i) != -1. && pic_eN_cin_relax(i) < coef_arret_pourRelaxDyn_noe * max_pic_eN_cin(i))
      compteur = -2;
    pic = 0.;
    eN_cin_tdt(i) = 0.;
    if (Affiche_si(7, 5))
    {
      cout << "\n relax effectue au noeud " << i << " pic_eN_cint_t(" << nb_relax_noeud << ") " << pic_eN_cin_relax(i)
           << " max_pic_eN_cin= " << max_pic_eN_cin(i);
      if (compteur == -2)
        cout << " relaxation_gelee ";
      if (redemarre)
        cout << " relaxation_re_activee ";
      cout << endl;
    }
  }
  if (nb_relaxes > 0 && Affiche_si(4, 2))
    cout << "\n nb de relaxation individuelle effectuee: " << nb_relaxes;
  return nb_relaxes > 0 ? 1 : 0;
}
