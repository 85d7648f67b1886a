/*
 * Forwards the scalar-first product to the member operator, so both orders agree.
 */
#include "geometry/Coordonnee1H.h"

Coordonnee1H operator*(double r, const Coordonnee1H& p) { return p * r; }
