/*
 * Forwards conversion, left product and stream operators to the shared base; CoordonneeB must be
 * complete here because Haut_bas returns it by value.
 */
#include "geometry/CoordonneeH.h"

#include "geometry/CoordonneeB.h"

CoordonneeB CoordonneeH::Haut_bas() const { return VarianceOpposee("Haut_bas"); }

CoordonneeH operator*(double r, const CoordonneeH& p) { return p * r; }

std::ostream& operator<<(std::ostream& s, const CoordonneeH& p) { return CoordonneeH::Ecrit(s, p); }

std::istream& operator>>(std::istream& s, CoordonneeH& p) { return CoordonneeH::Lit(s, p); }
