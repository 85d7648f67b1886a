/*
 * Manages the chain of HB temporaries and forwards mixed basis changes, with one basis per index,
 * to the shared product routines. Releasing the chain invalidates its temporaries together,
 * whichever expression made them.
 */
#include "tensors/TenseurHB.h"

#include <iostream>

#include "frame/Sortie.h"
#include "numerics/Algo_zero.h"
#include "geometry/BaseH.h"
#include "geometry/BaseB.h"
#include "geometry/CoordonneeB.h"
#include "tensors/TenseurProduitsBase.h"
#include "tensors/TenseurBH.h"

PtTenseurHB* LesMaillonsHB::maille = nullptr;
int LesMaillonsHB::nbmailHB = 0;

void TenseurHB::Message(int dim, std::string texte) const
{
  std::cout << " \n erreur de calcul sur les tenseurs HB ***** "
            << " dimension de l'argument = " << dim << "\n"
            << texte << std::endl;
  Sortie(1);
}

void LesMaillonsHB::NouveauMaillon(const TenseurHB* p)
{
  // The new node goes in front and links to the former head, so release runs from newest to
  // oldest.
  maille = new PtTenseurHB(maille, p);
  ++nbmailHB;
}

void LesMaillonsHB::Libere()
{
  while (maille != nullptr) {
    PtTenseurHB* prec = maille->precedent;
    delete maille;
    maille = prec;
  }
  nbmailHB = 0;
}

TenseurHB& operator*(double x, const TenseurHB& A) { return A * x; }

// Relies on v.A = transpose(A).v, which avoids a separate row-vector product.
CoordonneeB operator*(const CoordonneeB& v, const TenseurHB& A) { return A.Transpose() * v; }

TenseurHB& TenseurHB::BaseAbsolue(TenseurHB& res, const BaseH& gH, const BaseB& gB) const
{
  return produit3(res, *this, gH, gB);
}

TenseurBH& TenseurHB::BaseAbsolue(TenseurBH& res, const BaseH& gH, const BaseB& gB) const
{
  return produit3(res, *this, gH, gB);
}

TenseurHB& TenseurHB::Baselocale(TenseurHB& res, const BaseB& gB, const BaseH& gH) const
{
  // Swaps the two bases into the index order of this tensor, H then B.
  return produit5(res, *this, gH, gB);
}

// Built on first use, never freed, and common to all HB tensors.
Algo_zero& TenseurHB::alg_zero()
{
  static Algo_zero* a = new Algo_zero;
  return *a;
}
