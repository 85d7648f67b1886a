#ifndef TENSEUR_H
#define TENSEUR_H

// The four abstract second-order tensors and the release of their temporaries.

#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurBH.h"
#include "tensors/ordre2/TenseurHB.h"
#include "tensors/ordre2/TenseurHH.h"

// Frees the temporaries of the four variances, in the order HH, BB, HB, BH. Every
// reference to a temporary is invalid afterwards.
void LibereTenseur();

#endif
