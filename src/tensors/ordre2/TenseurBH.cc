#include "tensors/ordre2/TenseurBH.h"

#include <iostream>

#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurDans.h"
#include "geometry/CoordonneeH.h"
#include "geometry/CoordonneeB.h"
#include "numerics/Algo_zero.h"
#include "Resolin/Mat_pleine.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/CoordonneeH.h"
#include "tensors/ordre2/TenseurProduitsBase.h"
#include "tensors/ordre2/TenseurHB.h"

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
  return produit5(res, *this, gB, gH);
}

Algo_zero& TenseurBH::alg_zero()
{
  static Algo_zero* a = new Algo_zero;
  return *a;
}

Mat_pleine& TenseurBH::Matrice_composante(Mat_pleine& mat) const
{
  const int n = dimension;
  if (mat.Nb_ligne() != n || mat.Nb_colonne() != n) mat.Initialise(n, n, 0.);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) mat(i, j) = (*this)(i, j);
  return mat;
}

void TenseurBH::Affectation(const Mat_pleine& a)
{
  const int n = dimension;
  if (a.Nb_ligne() != n || a.Nb_colonne() != n) {
    std::cout << "\nErreur : la matrice d'affectation: a.Nb_ligne()= " << a.Nb_ligne()
              << " a.Nb_colonne()= " << a.Nb_colonne() << " a une dimension differente du tenseur = " << n
              << " !\n" << "TenseurBH::Affectation(const Mat_pleine& a)  \n";
    Sortie(1);
  }
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) Coor(i, j) = a(i, j);
}

void TenseurBH::ChBase(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  const int n = dimension;
  if (beta.Nb_ligne() != n || beta.Nb_colonne() != n) {
    std::cout << "\nErreur : la nouvelle base doit etre de dimension " << n << " !\n"
              << "TenseurBH::ChBase(Mat_pleine& beta...  \n";
    Sortie(1);
  }
  if (gamma.Nb_ligne() != n || gamma.Nb_colonne() != n) {
    std::cout << "\nErreur : la nouvelle base doit etre de dimension " << n << " !\n"
              << "TenseurBH::ChBase(Mat_pleine& beta, Mat_pleine& gamma)  \n";
    Sortie(1);
  }
  Mat_pleine A(n, n);
  Matrice_composante(A);
  const Mat_pleine R = beta * A * gamma.Transpose();
  for (int k = 1; k <= n; ++k)
    for (int l = 1; l <= n; ++l) Coor(k, l) = R(k, l);
}

void TenseurBH::Var_tenseur_dans_nouvelle_base(const Mat_pleine& beta, TenseurBH& dA, const Mat_pleine& dbeta,
                                               const Mat_pleine& gamma, const Mat_pleine& dgamma) const
{
  const int n = dimension;
  if (beta.Nb_ligne() != n || beta.Nb_colonne() != n) {
    std::cout << "\nErreur : la nouvelle base doit etre de dimension " << n << " !\n"
              << "TenseurBH::Var_tenseur_dans_nouvelle_base(..  \n";
    Sortie(1);
  }
  if (dbeta.Nb_ligne() != n || dbeta.Nb_colonne() != n) {
    std::cout << "\nErreur : la variation de la nouvelle base doit etre de dimension " << n << " !\n"
              << "TenseurBH::Var_tenseur_dans_nouvelle_base(..  \n";
    Sortie(1);
  }
  Mat_pleine C(n, n);
  Matrice_composante(C);
  const Mat_pleine gT = gamma.Transpose();
  Mat_pleine R = dbeta * C * gT + beta * C * dgamma.Transpose();
  dA.Matrice_composante(C);
  R += beta * C * gT;
  for (int k = 1; k <= n; ++k)
    for (int l = 1; l <= n; ++l) dA.Coor(k, l) = R(k, l);
}

void TenseurBH::Somme_generale(TenseurBH& res, const TenseurBH& B, double signe) const
{
  TenseurDans::Somme(*this, res, B, signe, false, false, false,
                     signe > 0. ? "TenseurBH::Somme(res, B)" : "TenseurBH::Difference(res, B)");
}

void TenseurBH::Multiplie(TenseurBB& res, const TenseurBB& B) const
{
  TenseurDans::Produit(*this, res, B, false, B.Dimension() > 0, res.Dimension() > 0, "TenseurBH::Multiplie(res, B)");
}

void TenseurBH::Multiplie_general(TenseurBH& res, const TenseurBH& B) const
{
  TenseurDans::Produit(*this, res, B, false, false, false, "TenseurBH::Multiplie(res, B)");
}

void TenseurBH::Prod_tensoriel_general(TenseurBH& res, const CoordonneeB& a, const CoordonneeH& b)
{
  TenseurDans::ProduitTensoriel(res, a, b, false, "TenseurBH::Prod_tensoriel(res, a, b)");
}
