#ifndef ERRMETRIQUESINGULIERE_H
#define ERRMETRIQUESINGULIERE_H

#include "geometry/ErrInverseSinguliere.h"

// The metric of a point has no inverse (its element crushed flat, or coordinates not
// finite): the element cannot be computed in this state (recoverable: the algorithm
// reduces its step).
class ErrMetriqueSinguliere : public ErrInverseSinguliere {};

#endif
