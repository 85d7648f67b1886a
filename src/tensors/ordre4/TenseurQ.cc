#include "tensors/ordre4/TenseurQ.h"

#include <iostream>

#include "frame/Sortie.h"

PtTenseurHHHH* LesMaillonsHHHH::maille = nullptr;
int LesMaillonsHHHH::nbmailHHHH = 0;

void LesMaillonsHHHH::NouveauMaillon(const TenseurHHHH* t)
{
  maille = new PtTenseurHHHH(maille, t);
  ++nbmailHHHH;
}

void LesMaillonsHHHH::Libere()
{
  while (maille != nullptr) {
    PtTenseurHHHH* prec = maille->precedent;
    delete maille;
    maille = prec;
  }
  nbmailHHHH = 0;
}

void TenseurHHHH::Message(int n, std::string texte) const
{
  std::cout << " \n erreur de calcul sur les tenseurs HHHH ***** "
            << " dimension de l'argument = " << n << "\n"
            << texte << std::endl;
  Sortie(1);
}

PtTenseurBBBB* LesMaillonsBBBB::maille = nullptr;
int LesMaillonsBBBB::nbmailBBBB = 0;

void LesMaillonsBBBB::NouveauMaillon(const TenseurBBBB* t)
{
  maille = new PtTenseurBBBB(maille, t);
  ++nbmailBBBB;
}

void LesMaillonsBBBB::Libere()
{
  while (maille != nullptr) {
    PtTenseurBBBB* prec = maille->precedent;
    delete maille;
    maille = prec;
  }
  nbmailBBBB = 0;
}

void TenseurBBBB::Message(int n, std::string texte) const
{
  std::cout << " \n erreur de calcul sur les tenseurs BBBB ***** "
            << " dimension de l'argument = " << n << "\n"
            << texte << std::endl;
  Sortie(1);
}

PtTenseurHHBB* LesMaillonsHHBB::maille = nullptr;
int LesMaillonsHHBB::nbmailHHBB = 0;

void LesMaillonsHHBB::NouveauMaillon(const TenseurHHBB* t)
{
  maille = new PtTenseurHHBB(maille, t);
  ++nbmailHHBB;
}

void LesMaillonsHHBB::Libere()
{
  while (maille != nullptr) {
    PtTenseurHHBB* prec = maille->precedent;
    delete maille;
    maille = prec;
  }
  nbmailHHBB = 0;
}

void TenseurHHBB::Message(int n, std::string texte) const
{
  std::cout << " \n erreur de calcul sur les tenseurs HHBB ***** "
            << " dimension de l'argument = " << n << "\n"
            << texte << std::endl;
  Sortie(1);
}

PtTenseurBBHH* LesMaillonsBBHH::maille = nullptr;
int LesMaillonsBBHH::nbmailBBHH = 0;

void LesMaillonsBBHH::NouveauMaillon(const TenseurBBHH* t)
{
  maille = new PtTenseurBBHH(maille, t);
  ++nbmailBBHH;
}

void LesMaillonsBBHH::Libere()
{
  while (maille != nullptr) {
    PtTenseurBBHH* prec = maille->precedent;
    delete maille;
    maille = prec;
  }
  nbmailBBHH = 0;
}

void TenseurBBHH::Message(int n, std::string texte) const
{
  std::cout << " \n erreur de calcul sur les tenseurs ***** "
            << " dimension de l'argument = " << n << "\n"
            << texte << std::endl;
  Sortie(1);
}

PtTenseurHBHB* LesMaillonsHBHB::maille = nullptr;
int LesMaillonsHBHB::nbmailHBHB = 0;

void LesMaillonsHBHB::NouveauMaillon(const TenseurHBHB* t)
{
  maille = new PtTenseurHBHB(maille, t);
  ++nbmailHBHB;
}

void LesMaillonsHBHB::Libere()
{
  while (maille != nullptr) {
    PtTenseurHBHB* prec = maille->precedent;
    delete maille;
    maille = prec;
  }
  nbmailHBHB = 0;
}

void TenseurHBHB::Message(int n, std::string texte) const
{
  std::cout << " \n erreur de calcul sur les tenseurs ***** "
            << " dimension de l'argument = " << n << "\n"
            << texte << std::endl;
  Sortie(1);
}

PtTenseurBHBH* LesMaillonsBHBH::maille = nullptr;
int LesMaillonsBHBH::nbmailBHBH = 0;

void LesMaillonsBHBH::NouveauMaillon(const TenseurBHBH* t)
{
  maille = new PtTenseurBHBH(maille, t);
  ++nbmailBHBH;
}

void LesMaillonsBHBH::Libere()
{
  while (maille != nullptr) {
    PtTenseurBHBH* prec = maille->precedent;
    delete maille;
    maille = prec;
  }
  nbmailBHBH = 0;
}

void TenseurBHBH::Message(int n, std::string texte) const
{
  std::cout << " \n erreur de calcul sur les tenseurs ***** "
            << " dimension de l'argument = " << n << "\n"
            << texte << std::endl;
  Sortie(1);
}

PtTenseurHBBH* LesMaillonsHBBH::maille = nullptr;
int LesMaillonsHBBH::nbmailHBBH = 0;

void LesMaillonsHBBH::NouveauMaillon(const TenseurHBBH* t)
{
  maille = new PtTenseurHBBH(maille, t);
  ++nbmailHBBH;
}

void LesMaillonsHBBH::Libere()
{
  while (maille != nullptr) {
    PtTenseurHBBH* prec = maille->precedent;
    delete maille;
    maille = prec;
  }
  nbmailHBBH = 0;
}

void TenseurHBBH::Message(int n, std::string texte) const
{
  std::cout << " \n erreur de calcul sur les tenseurs ***** "
            << " dimension de l'argument = " << n << "\n"
            << texte << std::endl;
  Sortie(1);
}

PtTenseurBHHB* LesMaillonsBHHB::maille = nullptr;
int LesMaillonsBHHB::nbmailBHHB = 0;

void LesMaillonsBHHB::NouveauMaillon(const TenseurBHHB* t)
{
  maille = new PtTenseurBHHB(maille, t);
  ++nbmailBHHB;
}

void LesMaillonsBHHB::Libere()
{
  while (maille != nullptr) {
    PtTenseurBHHB* prec = maille->precedent;
    delete maille;
    maille = prec;
  }
  nbmailBHHB = 0;
}

void TenseurBHHB::Message(int n, std::string texte) const
{
  std::cout << " \n erreur de calcul sur les tenseurs ***** "
            << " dimension de l'argument = " << n << "\n"
            << texte << std::endl;
  Sortie(1);
}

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
