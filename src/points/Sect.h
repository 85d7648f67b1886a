#ifndef SECT_H
#define SECT_H

// Cross-section area of a bar at time 0, t and t+dt.

class Sect
{
 public:
  Sect() = default;
  Sect(double s0, double s_t, double s_tdt) : section0(s0), section_t(s_t), section_tdt(s_tdt) {}
  Sect(const Sect&) = default;
  Sect& operator=(const Sect&) = default;
  ~Sect() = default;

  double section0 = 0.;     // at time 0
  double section_t = 0.;    // at t
  double section_tdt = 0.;  // at t+dt
};

#endif
