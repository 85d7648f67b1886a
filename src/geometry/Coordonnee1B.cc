/*
 * Forwards the scalar-first product to the member operator, so both orders agree.
 */
#include "geometry/Coordonnee1B.h"

Coordonnee1B operator*(double r, const Coordonnee1B& p) { return p * r; }
