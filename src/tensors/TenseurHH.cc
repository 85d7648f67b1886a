#include "tensors/TenseurHH.h"

#include <iostream>

#include "frame/Sortie.h"

PtTenseurHH* LesMaillonsHH::maille = nullptr;
int LesMaillonsHH::nbmailHH = 0;

void TenseurHH::Message(int dim, std::string texte) const
{
  std::cout << " \n erreur de calcul sur les tenseurs HH ***** "
            << " dimension de l'argument = " << dim << "\n"
            << texte << std::endl;
  Sortie(1);
}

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
