#ifndef TENSEUR_H
#define TENSEUR_H

// The four abstract second-order tensors and the release of their temporaries.

#include "tensors/TenseurBB.h"
#include "tensors/TenseurBH.h"
#include "tensors/TenseurHB.h"
#include "tensors/TenseurHH.h"

// Frees the temporaries of the four variances, in the order HH, BB, HB, BH. Every
// reference to a temporary is invalid afterwards.
void LibereTenseur();

#endif
