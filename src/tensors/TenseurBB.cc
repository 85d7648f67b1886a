/*
 * Manages the chain of BB temporaries and selects the product routine for changes of basis. The
 * chain is process-wide: operators push their results on it, and a release empties it entirely.
 * Basis changes write into the caller's res and return the routine's result, the sign of the
 * dimensions telling symmetric from general storage.
 */
#include "tensors/TenseurBB.h"

#include <iostream>

#include "frame/Sortie.h"
#include "geometry/BaseH.h"
#include "geometry/BaseB.h"
#include "tensors/TenseurHH.h"
#include "tensors/TenseurHB.h"
#include "tensors/TenseurBH.h"
#include "tensors/TenseurProduitsBase.h"

PtTenseurBB* LesMaillonsBB::maille = nullptr;
int LesMaillonsBB::nbmailBB = 0;

void TenseurBB::Message(int dim, std::string texte) const
{
  std::cout << " \n erreur de calcul sur les tenseurs BB ***** "
            << " dimension de l'argument = " << dim << "\n"
            << texte << std::endl;
  Sortie(1);
}

void LesMaillonsBB::NouveauMaillon(const TenseurBB* p)
{
  maille = new PtTenseurBB(maille, p);
  ++nbmailBB;
}

void LesMaillonsBB::Libere()
{
  // The link is saved before the delete, because the node holding it disappears. An empty chain is
  // accepted.
  while (maille != nullptr) {
    PtTenseurBB* prec = maille->precedent;
    delete maille;
    maille = prec;
  }
  nbmailBB = 0;
}

TenseurBB& operator*(double x, const TenseurBB& A) { return A * x; }

TenseurBB& TenseurBB::BaseAbsolue(TenseurBB& res, const BaseH& gi) const
{
  // both symmetric: the lower triangle is enough
  if (res.Dimension() > 0 && dimension > 0) return produit1(res, *this, gi);
  return produit2(res, *this, gi);
}

TenseurHH& TenseurBB::BaseAbsolue(TenseurHH& res, const BaseH& gi) const
{
  // One general operand, with its negative dimension, is enough to require produit2: going from 2
  // to -2 takes that path.
  if (res.Dimension() > 0 && dimension > 0) return produit1(res, *this, gi);
  return produit2(res, *this, gi);
}

TenseurHB& TenseurBB::BaseAbsolue(TenseurHB& res, const BaseH& gi) const { return produit2(res, *this, gi); }

TenseurBH& TenseurBB::BaseAbsolue(TenseurBH& res, const BaseH& gi) const { return produit2(res, *this, gi); }

TenseurBB& TenseurBB::Baselocale(TenseurBB& res, const BaseB& gi) const
{
  if (res.Dimension() > 0 && dimension > 0) return produit4(res, *this, gi);
  return produit6(res, *this, gi);
}
