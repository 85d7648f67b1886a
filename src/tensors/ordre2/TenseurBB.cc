#include "tensors/ordre2/TenseurBB.h"

#include <iostream>

#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurDans.h"
#include "geometry/CoordonneeB.h"
#include "Resolin/Mat_pleine.h"
#include "geometry/BaseH.h"
#include "geometry/BaseB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre2/TenseurHB.h"
#include "tensors/ordre2/TenseurBH.h"
#include "tensors/ordre2/TenseurProduitsBase.h"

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

CoordonneeB operator*(const CoordonneeH& v, const TenseurBB& A) { return A * v; }

TenseurBB& TenseurBB::BaseAbsolue(TenseurBB& res, const BaseH& gi) const
{
  // both symmetric: the lower triangle is enough
  if (res.Dimension() > 0 && dimension > 0) return produit1(res, *this, gi);
  return produit2(res, *this, gi);
}

TenseurHH& TenseurBB::BaseAbsolue(TenseurHH& res, const BaseH& gi) const
{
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

Mat_pleine& TenseurBB::Matrice_composante(Mat_pleine& mat) const
{
  const int n = dimension < 0 ? -dimension : dimension;
  if (mat.Nb_ligne() != n || mat.Nb_colonne() != n) mat.Initialise(n, n, 0.);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) mat(i, j) = (*this)(i, j);
  return mat;
}

void TenseurBB::Affectation(const Mat_pleine& a)
{
  const int n = dimension < 0 ? -dimension : dimension;
  if (a.Nb_ligne() != n || a.Nb_colonne() != n) {
    std::cout << "\nErreur : la matrice d'affectation: a.Nb_ligne()= " << a.Nb_ligne()
              << " a.Nb_colonne()= " << a.Nb_colonne() << " a une dimension differente du tenseur = " << n
              << " !\n" << "TenseurBB::Affectation(const Mat_pleine& a)  \n";
    Sortie(1);
  }
  if (dimension < 0) {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) Coor(i, j) = a(i, j);
    return;
  }
  if (a.Symetrie() == 0) {
    std::cout << "\n attention la matrice est non symetrique et on veut l'affecter a" << " un tenseur symetrique !";
    a.Affiche();
    std::cout << "TenseurBB::Affectation(const Mat_pleine& a)  \n";
  }
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) Coor(i, j) = 0.5 * (a(i, j) + a(j, i));
}

void TenseurBB::ChBase(const Mat_pleine& beta)
{
  const int n = dimension < 0 ? -dimension : dimension;
  if (beta.Nb_ligne() != n || beta.Nb_colonne() != n) {
    std::cout << "\nErreur : la nouvelle base doit etre de dimension " << n << " !\n"
              << "TenseurBB::ChBase(Mat_pleine& beta)  \n";
    Sortie(1);
  }
  Mat_pleine A(n, n);
  Matrice_composante(A);
  const Mat_pleine R = beta * A * beta.Transpose();
  for (int k = 1; k <= n; ++k)
    for (int l = 1; l <= n; ++l) Coor(k, l) = R(k, l);
}

void TenseurBB::Var_tenseur_dans_nouvelle_base(const Mat_pleine& gamma, TenseurBB& dA,
                                               const Mat_pleine& dgamma) const
{
  const int n = dimension < 0 ? -dimension : dimension;
  if (gamma.Nb_ligne() != n || gamma.Nb_colonne() != n) {
    std::cout << "\nErreur : la nouvelle base doit etre de dimension " << n << " !\n"
              << "TenseurBB::Var_tenseur_dans_nouvelle_base(..  \n";
    Sortie(1);
  }
  if (dgamma.Nb_ligne() != n || dgamma.Nb_colonne() != n) {
    std::cout << "\nErreur : la variation de la nouvelle base doit etre de dimension " << n << " !\n"
              << "TenseurBB::Var_tenseur_dans_nouvelle_base(..  \n";
    Sortie(1);
  }
  Mat_pleine C(n, n);
  Matrice_composante(C);
  const Mat_pleine gT = gamma.Transpose();
  Mat_pleine R = dgamma * C * gT + gamma * C * dgamma.Transpose();
  dA.Matrice_composante(C);
  R += gamma * C * gT;
  for (int k = 1; k <= n; ++k)
    for (int l = 1; l <= n; ++l) dA.Coor(k, l) = R(k, l);
}

void TenseurBB::Somme_generale(TenseurBB& res, const TenseurBB& B, double signe) const
{
  TenseurDans::Somme(*this, res, B, signe, dimension > 0, B.Dimension() > 0, res.Dimension() > 0,
                     signe > 0. ? "TenseurBB::Somme(res, B)" : "TenseurBB::Difference(res, B)");
}

void TenseurBB::Multiplie(TenseurBB& res, const TenseurHB& B) const
{
  TenseurDans::Produit(*this, res, B, dimension > 0, false, res.Dimension() > 0, "TenseurBB::Multiplie(res, B)");
}

void TenseurBB::Multiplie(TenseurBH& res, const TenseurHH& B) const
{
  TenseurDans::Produit(*this, res, B, dimension > 0, B.Dimension() > 0, false, "TenseurBB::Multiplie(res, B)");
}

void TenseurBB::Prod_tensoriel_general(TenseurBB& res, const CoordonneeB& a, const CoordonneeB& b)
{
  TenseurDans::ProduitTensoriel(res, a, b, res.Dimension() > 0, "TenseurBB::Prod_tensoriel(res, a, b)");
}
