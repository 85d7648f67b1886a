/*
 * Manages the chain of HH temporaries and selects the product routine for changes of basis. Each
 * temporary stays valid until the chain is released as a whole. For HH and BB results, the
 * symmetric routines are used only when source and destination both have a positive dimension.
 */
#include "tensors/TenseurHH.h"

#include <iostream>

#include "frame/Sortie.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "tensors/TenseurBB.h"
#include "tensors/TenseurBH.h"
#include "tensors/TenseurHB.h"
#include "tensors/TenseurProduitsBase.h"

PtTenseurHH* LesMaillonsHH::maille = nullptr;
int LesMaillonsHH::nbmailHH = 0;

void TenseurHH::Message(int dim, std::string texte) const
{
  std::cout << " \n erreur de calcul sur les tenseurs HH ***** "
            << " dimension de l'argument = " << dim << "\n"
            << texte << std::endl;
  Sortie(1);
}

// Expects a heap tensor, registered once: the chain takes charge of its release.
void LesMaillonsHH::NouveauMaillon(const TenseurHH* p)
{
  maille = new PtTenseurHH(maille, p);
  ++nbmailHH;
}

void LesMaillonsHH::Libere()
{
  while (maille != nullptr) {
    PtTenseurHH* prec = maille->precedent;
    delete maille;
    maille = prec;
  }
  nbmailHH = 0;
}

TenseurHH& operator*(double x, const TenseurHH& A) { return A * x; }

TenseurHH& TenseurHH::BaseAbsolue(TenseurHH& res, const BaseB& gi) const
{
  // both symmetric: the lower triangle is enough
  if (res.Dimension() > 0 && dimension > 0) return produit1(res, *this, gi);
  return produit2(res, *this, gi);
}

TenseurBB& TenseurHH::BaseAbsolue(TenseurBB& res, const BaseB& gi) const
{
  if (res.Dimension() > 0 && dimension > 0) return produit1(res, *this, gi);
  return produit2(res, *this, gi);
}

// A mixed result goes through the general routine even when the source is symmetric, since its 12
// and 21 components can differ.
TenseurBH& TenseurHH::BaseAbsolue(TenseurBH& res, const BaseB& gi) const { return produit2(res, *this, gi); }

TenseurHB& TenseurHH::BaseAbsolue(TenseurHB& res, const BaseB& gi) const { return produit2(res, *this, gi); }

TenseurHH& TenseurHH::Baselocale(TenseurHH& res, const BaseH& gi) const
{
  // Same choice as in BaseAbsolue: a destination of dimension -3 takes produit6 even if the source
  // is symmetric.
  if (res.Dimension() > 0 && dimension > 0) return produit4(res, *this, gi);
  return produit6(res, *this, gi);
}
