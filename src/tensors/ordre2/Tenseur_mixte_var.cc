/*
 * Supplies the out-of-line bodies shared by the two mixed variances, the traits V choosing the
 * operand types and the report texts. Sums and products are handed to TenseurDans with flags
 * telling which operands use symmetric storage. The matrix transfers go through component access
 * instead, so they do not depend on the storage order.
 */
#include "tensors/ordre2/Tenseur_mixte_var.h"

#include <iostream>
#include <string>

#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurDans.h"
#include "numerics/Algo_zero.h"
#include "Resolin/Mat_pleine.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "tensors/ordre2/TenseurProduitsBase.h"

template <class V> void Tenseur_mixte_var<V>::Message(int dim, std::string texte) const
{
  std::cout << V::erreur_calcul
            << " dimension de l'argument = " << dim << "\n"
            << texte << std::endl;
  Sortie(1);
}

template <class V>
auto Tenseur_mixte_var<V>::BaseAbsolue(Soi& res, const typename V::Base1& g1, const typename V::Base2& g2) const
    -> Soi&
{
  return produit3(res, Moi(), g1, g2);
}

template <class V>
auto Tenseur_mixte_var<V>::BaseAbsolue(typename V::Transposee& res, const typename V::Base1& g1,
                                       const typename V::Base2& g2) const -> typename V::Transposee&
{
  return produit3(res, Moi(), g1, g2);
}

template <class V>
auto Tenseur_mixte_var<V>::Baselocale(Soi& res, const typename V::Base2& g2, const typename V::Base1& g1) const
    -> Soi&
{
  // The bases arrive as second index then first, the reverse of BaseAbsolue, but go on to produit5
  // as first then second.
  return produit5(res, Moi(), g1, g2);
}

template <class V> Algo_zero& Tenseur_mixte_var<V>::alg_zero()
{
  // There is one solver per variance and each caller gets the same object, so a setting changed by
  // one caller stays for the next.
  static Algo_zero* a = new Algo_zero;
  return *a;
}

template <class V> Mat_pleine& Tenseur_mixte_var<V>::Matrice_composante(Mat_pleine& mat) const
{
  const int n = dimension;
  if (mat.Nb_ligne() != n || mat.Nb_colonne() != n) mat.Initialise(n, n, 0.);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) mat(i, j) = (*this)(i, j);
  return mat;
}

template <class V> void Tenseur_mixte_var<V>::Affectation(const Mat_pleine& a)
{
  const int n = dimension;
  if (a.Nb_ligne() != n || a.Nb_colonne() != n) {
    std::cout << "\nErreur : la matrice d'affectation: a.Nb_ligne()= " << a.Nb_ligne()
              << " a.Nb_colonne()= " << a.Nb_colonne() << " a une dimension differente du tenseur = " << n
              << " !\n" << V::nom << "::Affectation(const Mat_pleine& a)  \n";
    Sortie(1);
  }
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) Coor(i, j) = a(i, j);
}

template <class V> void Tenseur_mixte_var<V>::Somme_generale(Soi& res, const Soi& B, double signe) const
{
  // The sign also selects the report text: 1. gives V::somme, -1. gives V::difference.
  TenseurDans::Somme(Moi(), res, B, signe, false, false, false, signe > 0. ? V::somme : V::difference);
}

template <class V> void Tenseur_mixte_var<V>::Multiplie(Premier& res, const Premier& B) const
{
  // A positive code marks symmetric storage, so a B of code 2 gives true and one of code -2 gives
  // false; this tensor is mixed and passes false.
  TenseurDans::Produit(Moi(), res, B, false, B.Dimension() > 0, res.Dimension() > 0, V::multiplie);
}

template <class V> void Tenseur_mixte_var<V>::Multiplie_general(Soi& res, const Soi& B) const
{
  TenseurDans::Produit(Moi(), res, B, false, false, false, V::multiplie);
}

template <class V>
void Tenseur_mixte_var<V>::Prod_tensoriel_general(Soi& res, const Vecteur& a, const typename V::Vecteur2& b)
{
  TenseurDans::ProduitTensoriel(res, a, b, false, V::prod_tensoriel);
}

// The header declares both instantiations extern, so these lines provide the code that other
// sources link to.
template class Tenseur_mixte_var<Tenseur_mixte_var_BH>;
template class Tenseur_mixte_var<Tenseur_mixte_var_HB>;
