#include "tensors/ordre4/TenseurQ.h"

#include <iostream>

#include "frame/Sortie.h"
#include "tensors/ordre4/TenseurQOutils.h"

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

namespace {
using namespace TenseurQOutils;

// The six pair values r (order 11, 22, 33, 21, 32, 31, a symmetric result) into res.
template <class T>
void EcritPaires(const double* r, T& res)
{
  if (res.Dimension() == 3)
    for (int k = 0; k < 6; ++k) res.t[k] = r[k];
  else
    TenseurOutils::LireSym(3, r, res.t);
}

// res = A && b (A of variance HHHH or BBBB).
template <class TQ, class TR, class TB>
void ContracteDans(const TQ& A, TR& res, const TB& b, const char* nom)
{
  const int code = A.Dimension() < 0 ? -A.Dimension() : A.Dimension();
  if (code == 33 || code == 30) {
    if (!Dim3(b.Dimension())) A.Message(b.Dimension(), nom);
    if (!Dim3(res.Dimension())) A.Message(res.Dimension(), nom);
    double m[9], r[6];
    Matrice3(b, m);
    if (code == 33)
      Contraction36M(A.t, m, false, r);
    else
      Contraction81(A.t, m, r);
    EcritPaires(r, res);
    return;
  }
  // other codes: the operator form, copied by stored position
  const TR& c = A && b;
  const int n = c.Dimension() < 0 ? -c.Dimension() : c.Dimension();
  if ((res.Dimension() < 0 ? -res.Dimension() : res.Dimension()) != n) A.Message(res.Dimension(), nom);
  double m[9];
  if (c.Dimension() > 0)
    TenseurOutils::LireSym(n, c.t, m);
  else
    TenseurOutils::LireGen(n, c.t, m);
  if (res.Dimension() > 0) {
    for (int i = 1; i < n; ++i)
      for (int j = 0; j < i; ++j) m[i * n + j] = (m[i * n + j] + m[j * n + i]) * 0.5;
    TenseurOutils::EcrireSym(n, m, res.t);
  } else {
    TenseurOutils::EcrireGen(n, m, res.t);
  }
}

// res(i,j,k,l) = a(i,j) b(k,l), res of code 33 or 30.
template <class TQ, class T>
void ProduitDans(TQ& res, const T& a, const T& b, const char* nom)
{
  const int code = res.Dimension() < 0 ? -res.Dimension() : res.Dimension();
  if (code != 33 && code != 30) res.Message(res.Dimension(), nom);
  if (!Dim3(a.Dimension())) res.Message(a.Dimension(), nom);
  if (!Dim3(b.Dimension())) res.Message(b.Dimension(), nom);
  if (code == 33) {
    Produit36(KindProduit::normal, a, b, res.t);
    return;
  }
  double ma[9], mb[9];
  Matrice3(a, ma);
  Matrice3(b, mb);
  for (int ij = 0; ij < 9; ++ij)
    for (int kl = 0; kl < 9; ++kl) res.t[9 * ij + kl] = ma[ij] * mb[kl];
}
}  // namespace

void TenseurHHHH::Contracte_general(TenseurHH& res, const TenseurBB& b) const
{
  ContracteDans(*this, res, b, "TenseurHHHH::Contracte(res, b)");
}

void TenseurBBBB::Contracte_general(TenseurBB& res, const TenseurHH& b) const
{
  ContracteDans(*this, res, b, "TenseurBBBB::Contracte(res, b)");
}

void TenseurHHHH::Prod_tensoriel_general(TenseurHHHH& res, const TenseurHH& a, const TenseurHH& b)
{
  ProduitDans(res, a, b, "TenseurHHHH::Prod_tensoriel(res, a, b)");
}

void TenseurBBBB::Prod_tensoriel_general(TenseurBBBB& res, const TenseurBB& a, const TenseurBB& b)
{
  ProduitDans(res, a, b, "TenseurBBBB::Prod_tensoriel(res, a, b)");
}
