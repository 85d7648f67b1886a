#include "tensors/ordre4/TenseurQ.h"

void LibereTenseurQ()
{
  LesMaillonsHHHH::Libere();
  LesMaillonsBBBB::Libere();
  LesMaillonsBBHH::Libere();
  LesMaillonsHHBB::Libere();
  LesMaillonsHBHB::Libere();
  LesMaillonsBHBH::Libere();
  LesMaillonsHBBH::Libere();
  LesMaillonsBHHB::Libere();
}

TenseurHHHH& operator*(double r, const TenseurHHHH& A) { return A * r; }
TenseurBBBB& operator*(double r, const TenseurBBBB& A) { return A * r; }
TenseurHH& operator&&(const TenseurBB& b, const TenseurHHHH& A) { return A.Prod_gauche(b); }
