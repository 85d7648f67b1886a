/*
 * Forwards conversion, left product and stream operators to the shared base; CoordonneeH must be
 * complete here because Bas_haut returns it by value.
 */
#include "geometry/CoordonneeB.h"

#include "geometry/CoordonneeH.h"

CoordonneeH CoordonneeB::Bas_haut() const { return VarianceOpposee("Bas_haut"); }

CoordonneeB operator*(double r, const CoordonneeB& p) { return p * r; }

std::ostream& operator<<(std::ostream& s, const CoordonneeB& p) { return CoordonneeB::Ecrit(s, p); }

std::istream& operator>>(std::istream& s, CoordonneeB& p) { return CoordonneeB::Lit(s, p); }
