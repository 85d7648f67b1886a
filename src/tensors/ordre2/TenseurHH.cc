#include "tensors/ordre2/TenseurHH.h"

#include <iostream>

#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurDans.h"
#include "geometry/CoordonneeH.h"
#include "Resolin/Mat_pleine.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurBH.h"
#include "tensors/ordre2/TenseurHB.h"
#include "tensors/ordre2/TenseurProduitsBase.h"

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

CoordonneeH operator*(const CoordonneeB& v, const TenseurHH& A) { return A * v; }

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

TenseurBH& TenseurHH::BaseAbsolue(TenseurBH& res, const BaseB& gi) const { return produit2(res, *this, gi); }

TenseurHB& TenseurHH::BaseAbsolue(TenseurHB& res, const BaseB& gi) const { return produit2(res, *this, gi); }

TenseurHH& TenseurHH::Baselocale(TenseurHH& res, const BaseH& gi) const
{
  if (res.Dimension() > 0 && dimension > 0) return produit4(res, *this, gi);
  return produit6(res, *this, gi);
}

Mat_pleine& TenseurHH::Matrice_composante(Mat_pleine& mat) const
{
  const int n = dimension < 0 ? -dimension : dimension;
  if (mat.Nb_ligne() != n || mat.Nb_colonne() != n) mat.Initialise(n, n, 0.);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) mat(i, j) = (*this)(i, j);
  return mat;
}

void TenseurHH::Affectation(const Mat_pleine& a)
{
  const int n = dimension < 0 ? -dimension : dimension;
  if (a.Nb_ligne() != n || a.Nb_colonne() != n) {
    std::cout << "\nErreur : la matrice d'affectation: a.Nb_ligne()= " << a.Nb_ligne()
              << " a.Nb_colonne()= " << a.Nb_colonne() << " a une dimension differente du tenseur = " << n
              << " !\n" << "TenseurHH::Affectation(const Mat_pleine& a)  \n";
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
    std::cout << "TenseurHH::Affectation(const Mat_pleine& a)  \n";
  }
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) Coor(i, j) = 0.5 * (a(i, j) + a(j, i));
}

void TenseurHH::ChBase(const Mat_pleine& gamma, bool inverse)
{
  const int n = dimension < 0 ? -dimension : dimension;
  if (gamma.Nb_ligne() != n || gamma.Nb_colonne() != n) {
    std::cout << "\nErreur : la nouvelle base doit etre de dimension " << n << " !\n"
              << "TenseurHH::ChBase(Mat_pleine& gamma)  \n";
    Sortie(1);
  }
  Mat_pleine A(n, n);
  Matrice_composante(A);
  const Mat_pleine M = inverse ? gamma.Inverse() : gamma;
  const Mat_pleine R = M * A * M.Transpose();
  for (int k = 1; k <= n; ++k)
    for (int l = 1; l <= n; ++l) Coor(k, l) = R(k, l);
}

void TenseurHH::Var_tenseur_dans_nouvelle_base(const Mat_pleine& gamma, TenseurHH& dA,
                                               const Mat_pleine& dgamma) const
{
  const int n = dimension < 0 ? -dimension : dimension;
  if (gamma.Nb_ligne() != n || gamma.Nb_colonne() != n) {
    std::cout << "\nErreur : la nouvelle base doit etre de dimension " << n << " !\n"
              << "TenseurHH::Var_tenseur_dans_nouvelle_base(..  \n";
    Sortie(1);
  }
  if (dgamma.Nb_ligne() != n || dgamma.Nb_colonne() != n) {
    std::cout << "\nErreur : la variation de la nouvelle base doit etre de dimension " << n << " !\n"
              << "TenseurHH::Var_tenseur_dans_nouvelle_base(..  \n";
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

void TenseurHH::Somme_generale(TenseurHH& res, const TenseurHH& B, double signe) const
{
  TenseurDans::Somme(*this, res, B, signe, dimension > 0, B.Dimension() > 0, res.Dimension() > 0,
                     signe > 0. ? "TenseurHH::Somme(res, B)" : "TenseurHH::Difference(res, B)");
}

void TenseurHH::Multiplie(TenseurHH& res, const TenseurBH& B) const
{
  TenseurDans::Produit(*this, res, B, dimension > 0, false, res.Dimension() > 0, "TenseurHH::Multiplie(res, B)");
}

void TenseurHH::Multiplie(TenseurHB& res, const TenseurBB& B) const
{
  TenseurDans::Produit(*this, res, B, dimension > 0, B.Dimension() > 0, false, "TenseurHH::Multiplie(res, B)");
}

void TenseurHH::Prod_tensoriel_general(TenseurHH& res, const CoordonneeH& a, const CoordonneeH& b)
{
  TenseurDans::ProduitTensoriel(res, a, b, res.Dimension() > 0, "TenseurHH::Prod_tensoriel(res, a, b)");
}
