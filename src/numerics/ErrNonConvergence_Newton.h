#ifndef ERRNONCONVERGENCE_NEWTON_H
#define ERRNONCONVERGENCE_NEWTON_H

// Thrown by a local Newton solve that cannot go on (a residual or a correction that is
// not finite). It carries nothing: the solver has printed what it knows before.
class ErrNonConvergence_Newton
{
 public:
  ErrNonConvergence_Newton() {}
};

#endif
