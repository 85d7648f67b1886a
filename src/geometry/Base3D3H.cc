/*
 * Forwards contravariant-base streaming to the inherited protected Ecrit and Lit, which friendship
 * makes reachable.
 */
#include "geometry/Base3D3H.h"

std::ostream& operator<<(std::ostream& s, const Base3D3H& b) { return Base3D3H::Ecrit(s, b); }

std::istream& operator>>(std::istream& s, Base3D3H& b) { return Base3D3H::Lit(s, b); }
