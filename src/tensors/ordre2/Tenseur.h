#ifndef TENSEUR_H
#define TENSEUR_H

// The four abstract second-order tensors and the release of their temporaries.

#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurBH.h"
#include "tensors/ordre2/TenseurHB.h"
#include "tensors/ordre2/TenseurHH.h"

// Frees the temporaries of the four chains, in the order HH, BB, HB, BH (out of line).
void LibereTenseur_chaines();

// Frees the temporaries of the four variances, in the order HH, BB, HB, BH. Every
// reference to a temporary is invalid afterwards. Inline test first: with the four heads
// null and the four counts 0 there is nothing to do (the usual case).
inline void LibereTenseur()
{
  if (LesMaillonsHH::maille != nullptr || LesMaillonsBB::maille != nullptr ||
      LesMaillonsHB::maille != nullptr || LesMaillonsBH::maille != nullptr ||
      (LesMaillonsHH::nbmailHH | LesMaillonsBB::nbmailBB | LesMaillonsHB::nbmailHB | LesMaillonsBH::nbmailBH) != 0)
    LibereTenseur_chaines();
}

// a : b of two symmetric 3D tensors from their storage (11, 22, 33, 21, 32, 31), each
// off-diagonal product added twice, in the order of the general contraction.
inline double Contraction_sym3(const double* a, const double* b)
{
  double s = 0.;
  s += a[0] * b[0];
  s += a[3] * b[3];
  s += a[5] * b[5];
  s += a[3] * b[3];
  s += a[1] * b[1];
  s += a[4] * b[4];
  s += a[5] * b[5];
  s += a[4] * b[4];
  s += a[2] * b[2];
  return s;
}

#endif
