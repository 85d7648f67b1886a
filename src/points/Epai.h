#ifndef EPAI_H
#define EPAI_H

// Thickness at time 0, t and t+dt (axisymmetric bars, membranes, shells).

class Epai
{
 public:
  Epai() = default;
  Epai(double e0, double e_t, double e_tdt) : epaisseur0(e0), epaisseur_t(e_t), epaisseur_tdt(e_tdt) {}
  Epai(const Epai&) = default;
  Epai& operator=(const Epai&) = default;
  ~Epai() = default;

  double epaisseur0 = 0.;     // at time 0
  double epaisseur_t = 0.;    // at t
  double epaisseur_tdt = 0.;  // at t+dt
};

#endif
