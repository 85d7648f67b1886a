#ifndef FRONTECRASEE_H
#define FRONTECRASEE_H

#include <cmath>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "kinematics/ErrMetriqueSinguliere.h"

// The normal of a face (g1 x g2) or the tangent of a segment (g1) of a frontier: crushed
// flat (to a line, or a point), it has none, and the frontier cannot be used in this
// state: the pass fails as for an element crushed, and the step can be cut.
inline void Direction_ou_frontiere_ecrasee(const Coordonnee& v)
{
  const double norme = v.Norme();
  if (norme > ConstMath::petit && std::isfinite(norme))
    return;
  if (ParaGlob::NiveauImpression() > 0)
    std::cout << "\n *** erreur : frontiere ecrasee (norme " << norme
              << " de sa normale ou de sa tangente), elle n'a plus de direction" << std::endl;
  throw ErrMetriqueSinguliere();
}

#endif
