#ifndef CONSTPHYSICO_H
#define CONSTPHYSICO_H

// Physical constants read by the laws.
class ConstPhysico
{
 public:
  static constexpr double R = 8.314472;  // gas constant, J/(mol K)
};

#endif
