#ifndef LESCONDLIM_CHRONO_H
#define LESCONDLIM_CHRONO_H

// CPU-counter guard shared by the LesCondLim sources; internal to conditions.

#include "frame/Temps_CPU_KVpp.h"

namespace condlim {

// Starts the counter; stops it on every way out, errors included.
class Chrono
{
 public:
  explicit Chrono(Temps_CPU_KVpp& t) : temps(t) { temps.Mise_en_route_du_comptage(); }
  ~Chrono() { temps.Arret_du_comptage(); }
  Chrono(const Chrono&) = delete;
  Chrono& operator=(const Chrono&) = delete;

 private:
  Temps_CPU_KVpp& temps;
};

}  // namespace condlim

#endif
