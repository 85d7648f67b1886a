#ifndef ERRRESOLVE_SYSTEM_LINEAIRE_H
#define ERRRESOLVE_SYSTEM_LINEAIRE_H

// Thrown by a linear solve that fails in a way the caller may recover from (a singular
// system of a direct solver); the algorithms catch it and treat the solve as failed.
class ErrResolve_system_lineaire
{
 public:
  explicit ErrResolve_system_lineaire(int c) : cas(c) {}
  int cas;  // 1: singular system
};

#endif
