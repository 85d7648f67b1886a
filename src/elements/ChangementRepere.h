#ifndef CHANGEMENTREPERE_H
#define CHANGEMENTREPERE_H

// Change of frame of the typed quantities of an integration point: the change-of-base
// matrices A0, At, Atdt of the point at 0, t and t+dt (Deformation::Remont0_t_tdt), their
// transposes beta and their inverses gamma, computed at the first quantity that needs
// them and kept for the others of the same point.

#include "Resolin/Mat_pleine.h"

class Deformation;
class TypeQuelconque;

class ChangementRepere
{
 public:
  // Changes the frame of q with the matrices of the current point of def (n base
  // vectors; absolue: towards the global axes).
  void Change(TypeQuelconque& q, Deformation& def, int n, bool absolue);

 private:
  bool calcule = false;
  Mat_pleine A0, At, Atdt, beta0, betat, betatdt, gamma0, gammat, gammatdt;
};

#endif
