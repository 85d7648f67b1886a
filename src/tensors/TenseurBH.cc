/*
 * Manages the chain of BH temporaries, products with the operand on the left, and basis changes
 * that need one basis per index. The chain is shared by the process and emptied as a whole.
 */
#include "tensors/TenseurBH.h"

#include <iostream>

#include "frame/Sortie.h"
#include "numerics/Algo_zero.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/CoordonneeH.h"
#include "tensors/TenseurProduitsBase.h"
#include "tensors/TenseurHB.h"

PtTenseurBH* LesMaillonsBH::maille = nullptr;
int LesMaillonsBH::nbmailBH = 0;

void TenseurBH::Message(int dim, std::string texte) const
{
  std::cout << " \n erreur de calcul sur les tenseurs BH ***** "
            << " dimension de l'argument = " << dim << "\n"
            << texte << std::endl;
  Sortie(1);
}

void LesMaillonsBH::NouveauMaillon(const TenseurBH* p)
{
  maille = new PtTenseurBH(maille, p);
  ++nbmailBH;
}

void LesMaillonsBH::Libere()
{
  while (maille != nullptr) {
    PtTenseurBH* prec = maille->precedent;
    delete maille;
    maille = prec;
  }
  nbmailBH = 0;
}

TenseurBH& operator*(double x, const TenseurBH& A) { return A * x; }

// Uses v.A = transpose(A).v; the transpose is a temporary, while the result is returned by value.
CoordonneeH operator*(const CoordonneeH& v, const TenseurBH& A) { return A.Transpose() * v; }

TenseurBH& TenseurBH::BaseAbsolue(TenseurBH& res, const BaseB& gB, const BaseH& gH) const
{
  return produit3(res, *this, gB, gH);
}

TenseurHB& TenseurBH::BaseAbsolue(TenseurHB& res, const BaseB& gB, const BaseH& gH) const
{
  return produit3(res, *this, gB, gH);
}

TenseurBH& TenseurBH::Baselocale(TenseurBH& res, const BaseH& gH, const BaseB& gB) const
{
  // The bases arrive as H, B but are passed on as B, H, the index order of this tensor.
  return produit5(res, *this, gB, gH);
}

// One instance serves all BH tensors, so a setting changed through this reference affects later
// callers.
Algo_zero& TenseurBH::alg_zero()
{
  static Algo_zero* a = new Algo_zero;
  return *a;
}
