#ifndef F_CYCLE_ADD_H
#define F_CYCLE_ADD_H

// Cyclic curve on a base curve f of cycle length L: cycle n adds f scaled by
// (n+1) amplification to the accumulated ends of the cycles before.

#include "functions/courbes/Courbe_cyclique.h"

class F_cycle_add : public Courbe_cyclique
{
 public:
  // Base curve absent, amplification 1, L = 1e16, no shift.
  explicit F_cycle_add(std::string nom = "");
  // The base curve bound as DefCourbesMembres binds it.
  F_cycle_add(Courbe1D* f, std::string nom);
  F_cycle_add(const F_cycle_add& Co);
  // From a curve of this kind; another kind stops.
  explicit F_cycle_add(const Courbe1D& Co);
  F_cycle_add& operator=(const F_cycle_add&) = delete;
  ~F_cycle_add() override;

 private:
  void Facteurs(int n, double& fa, double& fl) const override;
};

#endif
