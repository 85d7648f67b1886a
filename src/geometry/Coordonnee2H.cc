/*
 * Lets a real stand on the left of a Coordonnee2H, by handing over to the member product.
 */
#include "geometry/Coordonnee2H.h"

Coordonnee2H operator*(double r, const Coordonnee2H& p) { return p * r; }
