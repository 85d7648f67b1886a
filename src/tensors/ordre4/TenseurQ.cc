/*
 * Empties the eight chains of fourth-order temporaries, and lets a scalar or second-order tensor
 * stand on the left by calling the tensor's own members.
 */
#include "tensors/ordre4/TenseurQ.h"

void LibereTenseurQ()
{
  LesMaillonsHHHH::Vide();
  LesMaillonsBBBB::Vide();
  LesMaillonsBBHH::Vide();
  LesMaillonsHHBB::Vide();
  LesMaillonsHBHB::Vide();
  LesMaillonsBHBH::Vide();
  LesMaillonsHBBH::Vide();
  LesMaillonsBHHB::Vide();
}

TenseurHHHH& operator*(double r, const TenseurHHHH& A) { return A * r; }
TenseurBBBB& operator*(double r, const TenseurBBBB& A) { return A * r; }
TenseurHH& operator&&(const TenseurBB& b, const TenseurHHHH& A) { return A.Prod_gauche(b); }
