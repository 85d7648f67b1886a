#include "tensors/TenseurBB.h"

#include <iostream>

#include "frame/Sortie.h"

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
  while (maille != nullptr) {
    PtTenseurBB* prec = maille->precedent;
    delete maille;
    maille = prec;
  }
  nbmailBB = 0;
}

TenseurBB& operator*(double x, const TenseurBB& A) { return A * x; }
