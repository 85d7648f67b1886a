// Convergence acceleration of the static implicit calculation: projected minimal-polynomial
// extrapolation of the Newton iterates over a cycle (variants 1 to 3), or half a correction
// when the residual oscillates between two levels (variant 4).

#include <algorithm>
#include <cmath>
#include <iostream>

#include "algorithms/static/AlgoriNonDyna.h"
#include "conditions/Charge.h"
#include "conditions/LesCondLim.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "mesh/LesMaillages.h"

// Keeps the corrections of successive iterations in a ring of nb_vec_cycle + 2 slots and tries to
// derive from them a better position than the plain Newton step. The counter is mapped to slots
// numbered from 1: with nb_vec_cycle = 2, counters 1 to 4 give slots 1 to 4 and counter 5 restarts
// at 1. Slot 1 opens a cycle and fixes its starting displacement; each later slot adds one unknown
// to the extrapolation system. A trial position is written to the nodes, its residual is evaluated
// there, and it stays only if the convergence test accepts it.
int AlgoriNonDyna::Indice_cycle(int compteur) const
{
  const int n = nb_vec_cycle + 2;
  const int i = compteur % n;
  return i == 0 ? n : i;
}

// Returns 4 when the nodes already hold the new position, so the caller must not add the
// correction; after 0 to 3 it adds it as usual. residu and correction must be vectors apart from
// vglobex, vglobin and vglobaal, which are overwritten here while both are still needed.
int AlgoriNonDyna::AccelerationConvergence(bool affiche, const Vecteur& residu, LesMaillages* lesMail,
                                           const int& compteur, const Vecteur& X_t, const Vecteur& delta_X,
                                           Charge* charge, Vecteur& vglobex, Assemblage& Ass,
                                           const Vecteur& correction, LesCondLim* lesCondLim, Vecteur& vglobaal,
                                           LesReferences* lesRef, Vecteur& vglobin, const Nb_assemb& cas,
                                           int cas_combi_ddl, LesCourbes1D* lesCourbes1D,
                                           LesFonctions_nD* lesFonctionsnD)
{
  if (compteur < 1)
    return 0;
  const int anneau = nb_vec_cycle + 2;
  const int i = Indice_cycle(compteur);
  const bool bavard = affiche && ParaGlob::NiveauImpression() > 1;

  if (cas_acceleration_convergence == 4)
  {
    tab_proj_acc(i) = delta_X;
    const double r = residu.Max_val_abs();
    // Only the first component of the slot is used here, to hold the residual norm.
    tab_delta_ddl_acc(i)(1) = r;
    if (r < ConstMath::trespetit || compteur <= 3)
      return 1;
    // the three iterations before this one, whatever the length of the ring (with a ring
    // of four, the slots i+1, i+2, i+3)
    auto avant = [&](int k) { return (i - 1 - k + anneau) % anneau + 1; };
    const double r1 = tab_delta_ddl_acc(avant(3))(1);
    const double r2 = tab_delta_ddl_acc(avant(2))(1);
    const double r3 = tab_delta_ddl_acc(avant(1))(1);
    // The last four norms must zigzag, and norms two iterations apart must then agree within 15 %.
    // With 2, 10, 2.1 and 10.5, the gaps 0.5 and 0.1 are under 1.575 and 0.315, so half the
    // correction is applied.
    const bool oscille = (r > r3 && r2 > r3 && r2 > r1) || (r3 > r && r3 > r2 && r1 > r2);
    if (!oscille)
      return 1;
    if (std::fabs(r - r2) <= 0.15 * std::fabs(r) && std::fabs(r3 - r1) <= 0.15 * std::fabs(r3))
    {
      X_acc = X_t;
      X_acc += delta_X;
      for (int k = 1; k <= X_acc.Taille(); ++k) X_acc(k) += 0.5 * correction(k);
      lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_acc, X1, cas);
      return 4;
    }
    return 1;
  }

  // variants 1 to 3: the projection vector of the iteration
  const Vecteur& projection =
      cas_acceleration_convergence == 1 ? delta_X : (cas_acceleration_convergence == 2 ? residu : correction);
  if (i == 1)
  {
    deltaX_debut_cycle = delta_X;
    tab_delta_ddl_acc(1) = correction;
    tab_proj_acc(1) = projection;
    return 1;
  }
  tab_delta_ddl_acc(i) = correction;
  tab_proj_acc(i) = projection;
  const Tableau<Vecteur>& D = tab_delta_ddl_acc;
  const Tableau<Vecteur>& T = tab_proj_acc;
  // The projection vector stored at this iteration enters the system only at the next one, since
  // the rows stop at i - 1.
  const int n = i - 1;
  const int ordre = nb_vec_cycle + 1;
  mat_acc.Initialise(0.);
  second_membre_acc.Zero();
  for (int a = 1; a <= n; ++a)
  {
    // Row a makes D(1) plus the weighted differences of corrections orthogonal to T(a). In one
    // dimension, D(1) = 1 and D(2) = 0.5 give c = 2, the sum of 1 + 0.5 + 0.25 and so on.
    second_membre_acc(a) = -(D(1) * T(a));
    for (int b = 1; b <= n; ++b)
    {
      // T(a) . (D(b+1) - D(b)) without a temporary vector
      mat_acc(a, b) = T(a) * D(b + 1) - T(a) * D(b);
    }
  }
  // Rows not yet in use become identity rows with a zero right-hand side, which keeps the
  // fixed-size matrix from being singular early in the cycle.
  for (int a = i; a <= ordre; ++a) mat_acc(a, a) = 1.;

  // the position at which the first stored correction was computed, plus the combination
  // of the corrections
  coef_acc = second_membre_acc;
  bool resolu = true;
  try
  {
    mat_acc.Resol_systID(coef_acc, Mat_abstraite::tol_defaut, 150, 32);
  }
  catch (const ErrSortieFinale&)
  {
    throw ErrSortieFinale();
  }
  catch (...)
  {
    RelanceSiSortie();
    resolu = false;
  }
  bool coef_finis = resolu;
  for (int a = 1; a <= n && coef_finis; ++a) coef_finis = std::isfinite(coef_acc(a));
  if (!coef_finis)
  {
    // a singular projection (corrections already aligned): nothing to extrapolate
    if (bavard)
      std::cout << "\n ..pas d'acceleration (systeme d'extrapolation singulier) ";
    // Nothing has been written to the nodes yet, so there is no position to restore.
    return 2;
  }
  X_acc = deltaX_debut_cycle;
  X_acc += X_t;
  for (int a = 1; a <= n; ++a)
  {
    const double c = coef_acc(a);
    const Vecteur& d = D(a);
    for (int k = 1; k <= X_acc.Taille(); ++k) X_acc(k) += c * d(k);
  }

  const double koz_res = residu.Max_val_abs();
  lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_acc, X1, cas);

  // residual at the extrapolated positions
  vglobex.Zero();
  if (!charge->ChargeSecondMembre_Ex_mecaSolid(Ass, lesMail, lesRef, vglobex, pa, lesCourbes1D, lesFonctionsnD))
    Change_PhaseDeConvergence(-10);
  const double maxPuissExt = vglobex.Max_val_abs();
  vglobin.Zero();
  vglobaal.Zero();
  if (pa.ContactType() != 0 && vcontact.Taille() != 0)
    vcontact.Zero();
  Reactions_a_zero(lesMail);
  const bool interne = SecondMembreEnerg(lesMail, Ass, vglobin);
  double nevez_res = ConstMath::tresgrand;
  double maxPuissInt = 0.;
  if (interne)
  {
    maxPuissInt = vglobin.Max_val_abs();
    vglobaal += vglobex;
    vglobaal += vglobin;
    lesCondLim->ReacApresCHrepere(vglobaal, lesMail, lesRef, cas, cas_combi_ddl);
    // The conditions are imposed before the norm is taken, as they were for residu, so that both
    // norms compare like with like.
    lesCondLim->ImposeConLimtdt(lesMail, lesRef, vglobaal, cas, cas_combi_ddl, vglob_stat);
    nevez_res = vglobaal.Max_val_abs();
  }
  else
    std::cout << "\n pb dans l'acceleration de convergence, on neutralise l'acceleration";

  // back to the current iterate, where the caller adds the correction
  auto retour_iteration_courante = [&]() {
    X_acc = X_t;
    X_acc += delta_X;
    lesMail->Vect_glob_vers_local(TEMPS_tdt, X1, X_acc, X1, cas);
  };
  // The negated comparison also refuses a NaN norm; an equal norm is accepted.
  if (!interne || !(nevez_res <= koz_res))
  {
    if (interne && bavard)
      std::cout << "\n ..pas d'acceleration....koz_res= " << koz_res << " nevez_res= " << nevez_res;
    retour_iteration_courante();
    return 2;
  }
  if (bavard)
    std::cout << "\n ... acceleration positive....koz_res= " << koz_res << " nevez_res= " << nevez_res;
  bool arret_local = false;
  if (Convergence(affiche, correction.Max_val_abs(), vglobaal, maxPuissExt, maxPuissInt,
                  std::max(maxPuissExt, maxPuissInt), compteur, arret_local))
    return 4;
  // A lower residual alone is not enough: without convergence the nodes go back to the current
  // iterate.
  retour_iteration_courante();
  return 3;
}
