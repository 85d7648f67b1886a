#ifndef COMPTAGECPU_H
#define COMPTAGECPU_H

// Runs a CPU counter for the life of the object: started when built, stopped on every way
// out of the scope, errors included.

#include "frame/Temps_CPU_KVpp.h"

class ComptageCPU
{
 public:
  explicit ComptageCPU(Temps_CPU_KVpp& c) : compteur(c) { compteur.Mise_en_route_du_comptage(); }
  ~ComptageCPU() { compteur.Arret_du_comptage(); }
  ComptageCPU(const ComptageCPU&) = delete;
  ComptageCPU& operator=(const ComptageCPU&) = delete;

 private:
  Temps_CPU_KVpp& compteur;  // not owned
};

#endif
