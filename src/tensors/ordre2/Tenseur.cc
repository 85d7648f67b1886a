#include "tensors/ordre2/Tenseur.h"

void LibereTenseur_chaines()
{
  LesMaillonsHH::Libere();
  LesMaillonsBB::Libere();
  LesMaillonsHB::Libere();
  LesMaillonsBH::Libere();
}
