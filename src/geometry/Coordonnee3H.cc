/*
 * Lets a real stand on the left of a Coordonnee3H, by handing over to the member product.
 */
#include "geometry/Coordonnee3H.h"

Coordonnee3H operator*(double r, const Coordonnee3H& p) { return p * r; }
