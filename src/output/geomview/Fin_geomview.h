#ifndef FIN_GEOMVIEW_H
#define FIN_GEOMVIEW_H

// The order whose choice ends the interactive geomview post-processing; does nothing
// else. It keeps the texts of the VRML end order.

#include "output/vrml/Fin_vrml.h"

class Fin_geomview : public Fin_vrml
{
 public:
  Fin_geomview() = default;
  Fin_geomview(const Fin_geomview&) = default;
  Fin_geomview& operator=(const Fin_geomview&) = default;
  ~Fin_geomview() override = default;
};

#endif
