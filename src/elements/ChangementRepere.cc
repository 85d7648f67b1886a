// Change of frame of the typed quantities of an integration point.

#include "elements/ChangementRepere.h"

#include "kinematics/Deformation.h"
#include "quantities/TypeQuelconque.h"

// Applies a frame change to q, building the six matrices only while calcule is false; later calls
// reuse them and ignore def, n and absolue.
void ChangementRepere::Change(TypeQuelconque& q, Deformation& def, int n, bool absolue)
{
  if (!calcule)
  {
    A0.Initialise(n, n, 0.);
    At.Initialise(n, n, 0.);
    Atdt.Initialise(n, n, 0.);
    def.Remont0_t_tdt(absolue, A0, At, Atdt);
    // Transposes and inverses both derive from A0, At and Atdt, so Remont0_t_tdt must run first.
    beta0 = A0.Transpose();
    betat = At.Transpose();
    betatdt = Atdt.Transpose();
    gamma0 = A0.Inverse();
    gammat = At.Inverse();
    gammatdt = Atdt.Inverse();
    calcule = true;
  }
  q.Change_repere(beta0, betat, betatdt, gamma0, gammat, gammatdt);
}
