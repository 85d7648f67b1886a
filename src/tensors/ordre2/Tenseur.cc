#include "tensors/ordre2/Tenseur.h"

void LibereTenseur()
{
  LesMaillonsHH::Libere();
  LesMaillonsBB::Libere();
  LesMaillonsHB::Libere();
  LesMaillonsBH::Libere();
}
