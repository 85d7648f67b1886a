#ifndef SUIVIECHECS_H
#define SUIVIECHECS_H

// Record of the tries of the increments of an implicit calculation: how many failed, the
// series of failures since the last converged try, the smallest convergence norm each
// try reached. It tells the end of the calculation why the step cuts did not help.

#include <vector>

class SuiviEchecs
{
 public:
  // A new try of an increment starts (its first iteration), with the step pas from the
  // time depart.
  void Debut_essai(double pas = 0., double depart = 0.);
  // Convergence norm of an iteration of the current try (not finite: ignored).
  void Norme_iteration(double norme);
  // The current try converged: the series of failures ends.
  void Essai_converge();
  // The current try failed with the phase code phase (-1 to -11); plancher is the level
  // its norm's round-off allows (negative: unknown).
  void Essai_en_echec(int phase, double plancher = -1.);
  // The failure of the current try cannot be mended by a smaller step (a preconditioner
  // that breaks down on the matrix of the first iteration, which the step does not change).
  void Echec_sans_remede() { sans_remede_essai = true; }
  // Every iterative solve of an iteration of the current try spent its budget of
  // iterations. Its tolerance is relative to the right-hand side, so a smaller step
  // rarely helps: Nb_echecs_budget() such tries in a row are held as beyond remedy (one
  // cut is left to a tangent that the step changes).
  void Echec_budget_iteratif() { budget_essai = true; }
  static constexpr int Nb_echecs_budget() { return 2; }

  // Failed tries since the start of the calculation.
  int Nb_echecs() const { return nb_echecs; }
  // Failed tries since the last converged one.
  int Nb_echecs_consecutifs() const { return nb_consecutifs; }
  // Phase code of the last failed try (0 before any failure).
  int Phase_dernier_echec() const { return phase_dernier; }
  // Smallest norm reached by the failed tries of the last series that ran out of
  // iterations (negative: none).
  double Norme_mini_serie() const { return norme_serie; }
  // Whether the last failed try is beyond the help of a smaller step (marked so, the last
  // of Nb_echecs_budget() tries in a row whose iterative solves ran out of budget, or the
  // identical repetition of the failure before it).
  bool Dernier_echec_sans_remede() const
  {
    return sans_remede_dernier || Budget_iteratif_epuise() || Repetition_identique();
  }
  // Whether the last failed try repeated the failed try before it from the same time at
  // another step (passes that converged between them, as a contact re-analysis redoes, do
  // not count): both ran out of iterations or diverged, through as many iterations, with
  // the same convergence norm at each (to 1e-10 of it). The failure does not depend on the
  // step (a state that the loading does not scale, such as an initial overlap of contact).
  bool Repetition_identique() const { return repetition_dernier; }
  // Iterations of the last failed try (the norms it recorded).
  int Nb_iterations_dernier_echec() const { return static_cast<int>(normes_dernier.size()); }
  // True when the last Nb_iterations_alternance() norms of the last failed try alternate
  // between two levels: each of them within Ecart_alternance() of the norm two iterations
  // before it, and the two levels apart by a factor Rapport_alternance() at least. The
  // iterations go back and forth between two states (a contact taken and released, a node
  // sticking then sliding), which neither the round-off nor a smaller step explains.
  bool Alternance_dernier_echec() const;
  // The two levels of that alternation (the last norm and the one before it).
  double Norme_alternance_1() const { return normes_dernier.empty() ? -1. : normes_dernier.back(); }
  double Norme_alternance_2() const
  {
    return normes_dernier.size() < 2 ? -1. : normes_dernier[normes_dernier.size() - 2];
  }
  static constexpr int Nb_iterations_alternance() { return 8; }
  static constexpr double Ecart_alternance() { return 0.1; }
  static constexpr double Rapport_alternance() { return 1.5; }
  // Whether the last failures in a row include Nb_echecs_budget() out of iterative budget.
  bool Budget_iteratif_epuise() const { return nb_budget_consecutifs >= Nb_echecs_budget(); }
  // True when the last three failures at least, since the last converged try, all ran out
  // of iterations (phase -1), the smallest norm they reached did not fall by a factor 10
  // from the first to the last of the series, and the series came below Norme_arrondi() (the
  // iterations went as far as the arithmetic allows, unlike a stall far from equilibrium):
  // the residual stalls whatever the step, which points to a requested precision below
  // its round-off.
  bool Norme_bloquee() const;
  // True when the norm stalls (Norme_bloquee) within Marge_plancher() times the round-off
  // level of the try that reached the smallest norm of the series: the iterations went
  // down to what the arithmetic allows, whatever tangent they used.
  bool Plancher_arrondi_atteint() const
  {
    return Norme_bloquee() && plancher_serie > 0. && norme_serie <= Marge_plancher() * plancher_serie;
  }
  // True when the last failed try ran out of iterations within Marge_plancher() times its
  // round-off level: it went as far as the arithmetic allows.
  bool Dernier_essai_au_plancher() const
  {
    return phase_dernier == -1 && norme_dernier >= 0. && plancher_dernier > 0. &&
           norme_dernier <= Marge_plancher() * plancher_dernier;
  }
  // True when the last failed try ran out of iterations with its norm stalled within
  // Marge_plancher() times its round-off level and below Norme_arrondi() (a level estimated
  // from a displacement that the iterations hardly moved says nothing): over the second
  // half of its iterations (Nb_iterations_stagnation() at least in each half) the smallest
  // norm did not fall below Fraction_stagnation() of the smallest of the first half nor
  // rise above Norme_arrondi(), and its norms do not alternate between two states
  // (Alternance_dernier_echec).
  bool Dernier_essai_stagne_au_plancher() const;
  static constexpr int Nb_iterations_stagnation() { return 3; }
  static constexpr double Fraction_stagnation() { return 0.5; }
  // Below this a norm is small at any force scale: a stall there may be the arithmetic's.
  static constexpr double Norme_arrondi() { return 1e-4; }
  // Factor between the round-off level estimated from the positions and the one the sums
  // of the residual reach.
  static constexpr double Marge_plancher() { return 1e3; }
  // True once Norme_bloquee has held over Nb_reductions_blocage() further failures in a
  // row (as many more cuts of the step with no change of the norm): the stall is beyond
  // doubt, cutting the step further is of no use.
  bool Blocage_etabli() const { return nb_bloquee > Nb_reductions_blocage(); }
  // Failures that follow the first stalled one before the stall is held as established.
  static constexpr int Nb_reductions_blocage() { return 10; }

 private:
  int nb_echecs = 0;                // failed tries of the calculation
  int nb_consecutifs = 0;           // failed tries since the last converged one
  int nb_consecutifs_phase_1 = 0;   // the last failures in a row that ran out of iterations
  int phase_dernier = 0;            // phase of the last failure
  double norme_essai = -1.;         // smallest norm of the current try (negative: none yet)
  double norme_premier = -1.;       // that of the first failure of the series of phase -1
  double norme_dernier = -1.;       // that of the last failure
  double plancher_dernier = -1.;    // the round-off level of the last failure
  double norme_serie = -1.;         // the smallest of the series of phase -1
  double plancher_serie = -1.;      // the round-off level of the try that reached it
  int nb_bloquee = 0;               // the last failures in a row after which the norm was stalled
  bool sans_remede_essai = false;   // the current try cannot be mended by a smaller step
  bool sans_remede_dernier = false; // nor the last failed one
  bool budget_essai = false;        // the current try ran out of the iterative budget
  int nb_budget_consecutifs = 0;    // the last failures in a row that did so
  double pas_essai = 0., pas_dernier = 0.;        // steps of the current try and of the last failed one
  double depart_essai = 0., depart_dernier = 0.;  // the times they started from
  std::vector<double> normes_essai;         // convergence norms of the current try, in order
  std::vector<double> normes_dernier;       // those of the last failed try
  bool repetition_dernier = false;          // the last failed try repeated the one before it
};

#endif
