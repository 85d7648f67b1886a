/*
 * Supplies, once for BB and HH, the operations that need only the dimension code and component
 * access: changes of basis, exchange with full matrices, the variation of a tensor in a new basis,
 * and the general paths of the into-result forms. The sign of the code drives them: positive means
 * symmetric storage, negative means that (i,j) and (j,i) are distinct. The products themselves are
 * delegated to the produit functions and to TenseurDans, which is told the symmetry of each
 * operand.
 */
#include "tensors/ordre2/Tenseur_var.h"

#include <iostream>
#include <string>

#include "frame/Sortie.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurDans.h"
#include "geometry/CoordonneeB.h"
#include "Resolin/Mat_pleine.h"
#include "geometry/BaseH.h"
#include "geometry/BaseB.h"
#include "tensors/ordre2/TenseurProduitsBase.h"

template <class V> void Tenseur_var<V>::Message(int dim, std::string texte) const
{
  // endl flushes the report before Sortie stops the run.
  std::cout << V::erreur_calcul
            << " dimension de l'argument = " << dim << "\n"
            << texte << std::endl;
  Sortie(1);
}

template <class V>
auto Tenseur_var<V>::BaseAbsolue(Soi& res, const typename V::Base& gi) const -> Soi&
{
  // both symmetric: the lower triangle is enough
  if (res.Dimension() > 0 && dimension > 0) return produit1(res, Moi(), gi);
  // With a negative code on either side, (i,j) and (j,i) may differ, so the triangular shortcut
  // does not apply.
  return produit2(res, Moi(), gi);
}

template <class V>
auto Tenseur_var<V>::BaseAbsolue(Duale& res, const typename V::Base& gi) const -> Duale&
{
  if (res.Dimension() > 0 && dimension > 0) return produit1(res, Moi(), gi);
  return produit2(res, Moi(), gi);
}

template <class V>
auto Tenseur_var<V>::BaseAbsolue(MixteAvant& res, const typename V::Base& gi) const -> MixteAvant&
{
  // A mixed result is in general not symmetric, even when this tensor is, so there is no
  // triangular case.
  return produit2(res, Moi(), gi);
}

template <class V>
auto Tenseur_var<V>::BaseAbsolue(MixteApres& res, const typename V::Base& gi) const -> MixteApres&
{
  return produit2(res, Moi(), gi);
}

template <class V>
auto Tenseur_var<V>::Baselocale(Soi& res, const typename V::BaseDuale& gi) const -> Soi&
{
  if (res.Dimension() > 0 && dimension > 0) return produit4(res, Moi(), gi);
  return produit6(res, Moi(), gi);
}

template <class V> Mat_pleine& Tenseur_var<V>::Matrice_composante(Mat_pleine& mat) const
{
  const int n = dimension < 0 ? -dimension : dimension;
  // A matrix of the right size is not cleared, since the loops overwrite all n x n entries.
  // Reading through operator() fills both halves from a symmetric tensor.
  if (mat.Nb_ligne() != n || mat.Nb_colonne() != n) mat.Initialise(n, n, 0.);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) mat(i, j) = (*this)(i, j);
  return mat;
}

template <class V> void Tenseur_var<V>::Affectation(const Mat_pleine& a)
{
  const int n = dimension < 0 ? -dimension : dimension;
  if (a.Nb_ligne() != n || a.Nb_colonne() != n) {
    std::cout << "\nErreur : la matrice d'affectation: a.Nb_ligne()= " << a.Nb_ligne()
              << " a.Nb_colonne()= " << a.Nb_colonne() << " a une dimension differente du tenseur = " << n
              << " !\n" << V::nom << "::Affectation(const Mat_pleine& a)  \n";
    Sortie(1);
  }
  if (dimension < 0) {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) Coor(i, j) = a(i, j);
    return;
  }
  // This is only a warning: the run continues and the symmetric part is stored.
  if (a.Symetrie() == 0) {
    std::cout << "\n attention la matrice est non symetrique et on veut l'affecter a" << " un tenseur symetrique !";
    a.Affiche();
    std::cout << V::nom << "::Affectation(const Mat_pleine& a)  \n";
  }
  // Each stored component is written once. With a(2,1) = 2 and a(1,2) = 4, component 21 receives
  // 3; a diagonal term comes out unchanged.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) Coor(i, j) = 0.5 * (a(i, j) + a(j, i));
}

// Differentiates A' = gamma A gammaT, giving dgamma A gammaT + gamma A dgammaT + gamma dA gammaT.
// In dimension 1 with gamma = 2, A = 3, dgamma = 0.5 and dA = 1, this is 3 + 3 + 4 = 10.
template <class V>
void Tenseur_var<V>::Var_tenseur_dans_nouvelle_base(const Mat_pleine& gamma, Soi& dA, const Mat_pleine& dgamma) const
{
  const int n = dimension < 0 ? -dimension : dimension;
  if (gamma.Nb_ligne() != n || gamma.Nb_colonne() != n) {
    std::cout << "\nErreur : la nouvelle base doit etre de dimension " << n << " !\n"
              << V::nom << "::Var_tenseur_dans_nouvelle_base(..  \n";
    Sortie(1);
  }
  if (dgamma.Nb_ligne() != n || dgamma.Nb_colonne() != n) {
    std::cout << "\nErreur : la variation de la nouvelle base doit etre de dimension " << n << " !\n"
              << V::nom << "::Var_tenseur_dans_nouvelle_base(..  \n";
    Sortie(1);
  }
  Mat_pleine C(n, n);
  Matrice_composante(C);
  const Mat_pleine gT = gamma.Transpose();
  Mat_pleine R = dgamma * C * gT + gamma * C * dgamma.Transpose();
  // C is reused for the old dA, so the two terms in A must already be in R, and dA must not yet
  // have been overwritten.
  dA.Matrice_composante(C);
  R += gamma * C * gT;
  for (int k = 1; k <= n; ++k)
    for (int l = 1; l <= n; ++l) dA.Coor(k, l) = R(k, l);
}

template <class V> void Tenseur_var<V>::Somme_generale(Soi& res, const Soi& B, double signe) const
{
  // The sign also chooses the name shown in a report, Somme or Difference.
  TenseurDans::Somme(Moi(), res, B, signe, dimension > 0, B.Dimension() > 0, res.Dimension() > 0,
                     signe > 0. ? V::somme : V::difference);
}

template <class V> void Tenseur_var<V>::Multiplie(Soi& res, const MixteAvant& B) const
{
  // The false stands for B, a mixed tensor, which is never stored as symmetric.
  TenseurDans::Produit(Moi(), res, B, dimension > 0, false, res.Dimension() > 0, V::multiplie);
}

template <class V> void Tenseur_var<V>::Multiplie(MixteApres& res, const Duale& B) const
{
  TenseurDans::Produit(Moi(), res, B, dimension > 0, B.Dimension() > 0, false, V::multiplie);
}

template <class V> void Tenseur_var<V>::Prod_tensoriel_general(Soi& res, const Vecteur& a, const Vecteur& b)
{
  TenseurDans::ProduitTensoriel(res, a, b, res.Dimension() > 0, V::prod_tensoriel);
}

template class Tenseur_var<Tenseur_var_BB>;
template class Tenseur_var<Tenseur_var_HH>;
