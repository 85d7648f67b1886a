/*
 * Empties the four chains of temporaries with the inlined Vide().
 */
#include "tensors/ordre2/Tenseur.h"

void LibereTenseur_chaines()
{
  LesMaillonsHH::Vide();
  LesMaillonsBB::Vide();
  LesMaillonsHB::Vide();
  LesMaillonsBH::Vide();
}
