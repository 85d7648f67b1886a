#ifndef F_CYCLIQUE_H
#define F_CYCLIQUE_H

// Cyclic curve on a base curve f of cycle length L: cycle n adds f scaled by
// amplification^n to the accumulated ends of the cycles before.

#include "functions/courbes/Courbe_cyclique.h"

class F_cyclique : public Courbe_cyclique
{
 public:
  // Base curve absent, amplification 1, L = 1e16, no shift.
  explicit F_cyclique(std::string nom = "");
  // The base curve bound as DefCourbesMembres binds it.
  F_cyclique(Courbe1D* f, std::string nom);
  F_cyclique(const F_cyclique& Co);
  // From a curve of this kind; another kind stops.
  explicit F_cyclique(const Courbe1D& Co);
  F_cyclique& operator=(const F_cyclique&) = delete;
  ~F_cyclique() override;

 private:
  void Facteurs(int n, double& fa, double& fl) const override;
};

#endif
