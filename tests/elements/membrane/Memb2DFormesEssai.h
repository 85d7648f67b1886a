#ifndef MEMB2DFORMESESSAI_H
#define MEMB2DFORMESESSAI_H

// Node positions of the plane and membrane elements under test in the plane z = 0 of a 3D
// workspace, shared by the tests of this folder.

#include <vector>

#include "geometry/Coordonnee.h"

namespace memb2dsuite {

// A linear triangle of area 1 and its quadratic version (mid-side nodes).
inline const std::vector<Coordonnee> Tri3 = {Coordonnee(0., 0., 0.), Coordonnee(2., 0., 0.),
                                             Coordonnee(0., 1., 0.)};
inline const std::vector<Coordonnee> Tri6 = {Coordonnee(0., 0., 0.), Coordonnee(2., 0., 0.),
                                             Coordonnee(0., 1., 0.), Coordonnee(1., 0., 0.),
                                             Coordonnee(1., 0.5, 0.), Coordonnee(0., 0.5, 0.)};
// A rectangle 2 x 1.
inline const std::vector<Coordonnee> Quad4 = {Coordonnee(0., 0., 0.), Coordonnee(2., 0., 0.),
                                              Coordonnee(2., 1., 0.), Coordonnee(0., 1., 0.)};

}  // namespace memb2dsuite

#endif
