/*
 * Builds two-dimensional mixed tensors from a product or from another tensor, and contracts,
 * transposes and prints them. The helpers work on the nine stored numbers, and ii3 and jj3 convert
 * a rank among them into indices when a second-order result is filled. Results returned by
 * reference belong to the chain of their own variance, which for the transpose is that of the twin
 * class.
 */
#include "tensors/ordre4/Tenseur2Q_mixte_var.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre4/Tenseur2BBHH.h"
#include "tensors/ordre4/Tenseur2HHBB.h"
#include "tensors/ordre4/TenseurQ2Outils.h"

using namespace TenseurQOutils;
using namespace TenseurQ2Outils;

template <class V>
Tenseur2Q_mixte_var<V>::Tenseur2Q_mixte_var(const Un& a, const Deux& b) : Base()
{
  const char* fin = "Tenseur2BBHH::Tenseur2BBHH(bool normal, const TenseurBB & aBB, const TenseurHH & bHH);";
  // The checks come before Produit9, which receives the operands without their dimensions being
  // tested again here.
  if (!Dim2(a.Dimension()))
    this->Message(2, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + V::Texte(fin));
  if (!Dim2(b.Dimension()))
    this->Message(2, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + V::Texte(fin));
  Produit9(KindProduit::normal, a, b, t);
}

// A source of code 22 is copied directly; others are read component by component and tested for
// the minor symmetries, which this storage cannot do without.
template <class V>
Tenseur2Q_mixte_var<V>::Tenseur2Q_mixte_var(const Q& B) : Base()
{
  auto conversion = [] { return TexteVariance::Conversion(V::nom, "(const Tenseur", V::variance); };
  const int code = AbsCode(B.Dimension());
  // Every BBHH tensor of the system answers the indices 1..2 except the 1D ones.
  const bool unidim = code == 11;
  const bool lisible = code == 20 || code == 22 || code == 30 || code == 33;
  // A 1D source has no index 2: reading its second component (1,1,2,1) stops the run in
  // its own accessor (the block goes back).
  if (unidim) static_cast<void>(B(1, 1, 2, 1));
  if (!unidim && !lisible) this->Message(2, conversion());
  // The layouts are identical and one slot already serves both orders of a pair, so there is no
  // symmetry to test.
  if (code == 22) {
    for (int k = 0; k < 9; ++k) t[k] = B.t[k];
    return;
  }
  // The largest component gives the symmetry test the magnitude of B; it is computed once, outside
  // the loops.
  const double m = B.MaxiComposante();
  // With j <= i and l <= k, each side runs over the pairs 11, 21 and 22, which makes nine
  // combinations, one for each stored number.
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= k; ++l) {
          const double v = B(i, j, k, l);
          // Each pair is swapped separately, so a fault in either minor symmetry can be told
          // apart. On equal indices the swap reads the same component again.
          const double vji = B(j, i, k, l), vlk = B(i, j, l, k);
          if (NonSymetriqueQ(v, vji, vlk, m))
            AvertitNonSymetrique(V::variance, i, j, k, l, v, vji, vlk, conversion().c_str(), -1000);
          // The value kept is the one read with the larger index first, not an average. For
          // (2,1,1,1), Change finds ranks 3 and 1 and writes t[6].
          Change(i, j, k, l, v);
        }
}

template <class V>
typename V::Un& Tenseur2Q_mixte_var<V>::operator&&(const Un& b) const
{
  if (!Dim2(b.Dimension())) this->Message(2, V::Texte("Tenseur2BBHH::operator && ( const TenseurBB & aBB)"));
  auto* res = new typename V::Un2;
  V::MaillonsUn::NouveauMaillon(res);
  double r[3];
  Contraction9(t, b, r);
  // The last pair is summed away, so the three numbers belong to the first pair. Column 12 of A
  // stands for both 12 and 21 in that sum.
  for (int I = 0; I < 3; ++I) res->Coor(ii3[I], jj3[I]) = r[I];
  return *res;
}

template <class V>
typename V::Transpose& Tenseur2Q_mixte_var<V>::Transpose1et2avec3et4() const
{
  auto* res = new typename V::Transpose2;
  V::MaillonsTranspose::NouveauMaillon(res);
  // Swapping the index pairs swaps rows and columns of the 3x3 matrix: the component of pairs 11
  // and 22 moves from t[1] to t[3].
  Transpose(t, res->t, 3);
  return *res;
}

template <class V>
typename V::Tenseur& Tenseur2Q_mixte_var<V>::Prod_tensoriel(const Un& a, const Deux& b)
{
  const char* nom = "Tenseur2BBHH::Prod_tensoriel(const TenseurBB & aBB, const TenseurHH & bHH)";
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  // Errors go through the helper because there is no object here to call Message on; the final 2
  // is the exit code.
  if (!Dim2(a.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(true, V::Texte(nom).c_str(), true, 2);
  if (!Dim2(b.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(false, V::Texte(nom).c_str(), true, 2);
  Produit9(KindProduit::normal, a, b, res->t);
  return *res;
}

template <class V>
void Tenseur2Q_mixte_var<V>::Affiche_bidim(std::ostream& sort) const { AfficheTable(sort, t, 3); }

// Only these two variances are generated, as the definitions are not visible to files that include
// the header.
template class Tenseur2Q_mixte_var<Tenseur2Q_mixte_var_BB>;
template class Tenseur2Q_mixte_var<Tenseur2Q_mixte_var_HH>;
