/*
 * Forwards covariant-base streaming to the inherited protected Ecrit and Lit, which friendship
 * makes reachable.
 */
#include "geometry/Base3D3B.h"

std::ostream& operator<<(std::ostream& s, const Base3D3B& b) { return Base3D3B::Ecrit(s, b); }

std::istream& operator>>(std::istream& s, Base3D3B& b) { return Base3D3B::Lit(s, b); }
