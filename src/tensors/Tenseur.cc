/*
 * Empties the four chains of temporaries, one variance after another.
 */
#include "tensors/Tenseur.h"

void LibereTenseur()
{
  LesMaillonsHH::Libere();
  LesMaillonsBB::Libere();
  LesMaillonsHB::Libere();
  LesMaillonsBH::Libere();
}
