#include "tensors/ordre2/TenseurHB.h"

#include <iostream>

#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurDans.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "numerics/Algo_zero.h"
#include "Resolin/Mat_pleine.h"
#include "geometry/BaseH.h"
#include "geometry/BaseB.h"
#include "geometry/CoordonneeB.h"
#include "tensors/ordre2/TenseurProduitsBase.h"
#include "tensors/ordre2/TenseurBH.h"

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
  return produit5(res, *this, gH, gB);
}

Algo_zero& TenseurHB::alg_zero()
{
  static Algo_zero* a = new Algo_zero;
  return *a;
}

Mat_pleine& TenseurHB::Matrice_composante(Mat_pleine& mat) const
{
  const int n = dimension;
  if (mat.Nb_ligne() != n || mat.Nb_colonne() != n) mat.Initialise(n, n, 0.);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) mat(i, j) = (*this)(i, j);
  return mat;
}

void TenseurHB::Affectation(const Mat_pleine& a)
{
  const int n = dimension;
  if (a.Nb_ligne() != n || a.Nb_colonne() != n) {
    std::cout << "\nErreur : la matrice d'affectation: a.Nb_ligne()= " << a.Nb_ligne()
              << " a.Nb_colonne()= " << a.Nb_colonne() << " a une dimension differente du tenseur = " << n
              << " !\n" << "TenseurHB::Affectation(const Mat_pleine& a)  \n";
    Sortie(1);
  }
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) Coor(i, j) = a(i, j);
}

void TenseurHB::ChBase(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  const int n = dimension;
  if (beta.Nb_ligne() != n || beta.Nb_colonne() != n) {
    std::cout << "\nErreur : la nouvelle base doit etre de dimension " << n << " !\n"
              << "TenseurHB::ChBase(Mat_pleine& beta)  \n";
    Sortie(1);
  }
  Mat_pleine A(n, n);
  Matrice_composante(A);
  const Mat_pleine R = gamma * A * beta.Transpose();
  for (int k = 1; k <= n; ++k)
    for (int l = 1; l <= n; ++l) Coor(k, l) = R(k, l);
}

void TenseurHB::Var_tenseur_dans_nouvelle_base(const Mat_pleine& beta, TenseurHB& dA, const Mat_pleine& dbeta,
                                               const Mat_pleine& gamma, const Mat_pleine& dgamma) const
{
  const int n = dimension;
  if (beta.Nb_ligne() != n || beta.Nb_colonne() != n) {
    std::cout << "\nErreur : la nouvelle base doit etre de dimension " << n << " !\n"
              << "TenseurHB::Var_tenseur_dans_nouvelle_base(..  \n";
    Sortie(1);
  }
  if (dbeta.Nb_ligne() != n || dbeta.Nb_colonne() != n) {
    std::cout << "\nErreur : la variation de la nouvelle base doit etre de dimension " << n << " !\n"
              << "TenseurHB::Var_tenseur_dans_nouvelle_base(..  \n";
    Sortie(1);
  }
  Mat_pleine C(n, n);
  Matrice_composante(C);
  const Mat_pleine bT = beta.Transpose();
  Mat_pleine R = dgamma * C * bT + gamma * C * dbeta.Transpose();
  dA.Matrice_composante(C);
  R += gamma * C * bT;
  for (int k = 1; k <= n; ++k)
    for (int l = 1; l <= n; ++l) dA.Coor(k, l) = R(k, l);
}

void TenseurHB::Somme_generale(TenseurHB& res, const TenseurHB& B, double signe) const
{
  TenseurDans::Somme(*this, res, B, signe, false, false, false,
                     signe > 0. ? "TenseurHB::Somme(res, B)" : "TenseurHB::Difference(res, B)");
}

void TenseurHB::Multiplie(TenseurHH& res, const TenseurHH& B) const
{
  TenseurDans::Produit(*this, res, B, false, B.Dimension() > 0, res.Dimension() > 0, "TenseurHB::Multiplie(res, B)");
}

void TenseurHB::Multiplie_general(TenseurHB& res, const TenseurHB& B) const
{
  TenseurDans::Produit(*this, res, B, false, false, false, "TenseurHB::Multiplie(res, B)");
}

void TenseurHB::Prod_tensoriel_general(TenseurHB& res, const CoordonneeH& a, const CoordonneeB& b)
{
  TenseurDans::ProduitTensoriel(res, a, b, false, "TenseurHB::Prod_tensoriel(res, a, b)");
}
