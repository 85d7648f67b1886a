/*
 * Multiplies, contracts and transposes fourth-order tensors whose four indices share one variance,
 * and changes their basis. Contracting with a second-order tensor uses up one pair and leaves a
 * second-order result; contracting with a fourth-order one gives this class or the mixed one,
 * depending on the variance of B's last pair. Those results are temporaries held by the chain of
 * their class, whereas the basis changes write into a tensor the caller supplies.
 */
#include "tensors/ordre4/Tenseur3Q_var.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "geometry/BaseH.h"
#include "geometry/BaseB.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3BBBB.h"
#include "tensors/ordre4/Tenseur3BBHH.h"
#include "tensors/ordre4/Tenseur3HHBB.h"
#include "tensors/ordre4/Tenseur3HHHH.h"
#include "tensors/ordre4/TenseurQChangeBase.h"
#include "tensors/ordre4/TenseurQOutils.h"

using namespace TenseurQOutils;

// Fills the object's own block, so unlike the static products it creates no temporary. The report
// is worded for Tenseur3BBBB and passed through V::Texte to suit V.
template <class V>
Tenseur3Q_var<V>::Tenseur3Q_var(bool normal, const Deux& a, const Deux& b) : Base()
{
  const char* fin = "Tenseur3BBBB::Tenseur3BBBB(bool normal, const TenseurBB & aBB, const TenseurBB & bBB);";
  if (!Dim3(a.Dimension()))
    this->Message(3, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + V::Texte(fin));
  if (!Dim3(b.Dimension()))
    this->Message(3, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + V::Texte(fin));
  Produit36(normal ? KindProduit::normal : KindProduit::barre, a, b, t);
}

// The sign of B's code is ignored. Code 33 is copied number for number because the layout is the
// same; codes 30 and 306 are read through B's operator().
template <class V>
Tenseur3Q_var<V>::Tenseur3Q_var(const Q& B) : Base()
{
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  auto ctor = [] { return TexteVariance::Conversion(V::nom, "(const Tenseur", V::variance); };
  // Only a three-dimensional source can answer every index.
  if (code != 33 && code != 30 && code != 306)
    this->Message(3, ctor());
  if (code == 33) {
    for (int k = 0; k < 36; ++k) t[k] = B.t[k];
    return;
  }
  const double m = B.MaxiComposante();
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= k; ++l) {
          const double v = B(i, j, k, l);
          const double vji = B(j, i, k, l), vlk = B(i, j, l, k);
          if (NonSymetriqueQ(v, vji, vlk, m))
            AvertitNonSymetrique(V::variance, i, j, k, l, v, vji, vlk, ctor().c_str(), 1);
          // The loops visit 6 x 6 = 36 index sets, one for each stored entry, so nothing of the
          // initial tensor remains.
          Change(i, j, k, l, v);
        }
}

// The sum over k and l has nine terms for six stored columns, a pair such as 21 standing for two
// of them. If t[3] = 2 is the only non-zero entry and b(2,1) = b(1,2) = 1, then R(1,1) = 2 + 2 =
// 4.
template <class V>
typename V::Deux& Tenseur3Q_var<V>::operator&&(const Dual& b) const
{
  if (!Dim3(b.Dimension())) this->Message(3, V::Texte("Tenseur3BBBB::operator && ( const TenseurHH & aHH)"));
  auto* res = new typename V::Deux3;
  V::MaillonsDeux::NouveauMaillon(res);
  Contraction36(t, b, false, res->t);
  return *res;
}

// Exchanging two pairs of the same variance stays within V::Soi. A tensor with A(i,j,k,l) =
// A(k,l,i,j) gives back the same numbers.
template <class V>
typename V::Tenseur& Tenseur3Q_var<V>::Transpose1et2avec3et4() const
{
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  for (int I = 0; I < 6; ++I)
    for (int J = 0; J < 6; ++J) res->t[6 * J + I] = t[6 * I + J];
  return *res;
}

// Sums over the rows where operator&& sums over the columns: the same result as contracting the
// transpose with b, without building it.
template <class V>
typename V::Deux& Tenseur3Q_var<V>::Prod_gauche(const Dual& b) const
{
  if (!Dim3(b.Dimension())) this->Message(3, V::Texte("Tenseur3BBBB::Prod_gauche( const TenseurHH & F)"));
  auto* res = new typename V::Deux3;
  V::MaillonsDeux::NouveauMaillon(res);
  ProdGauche36(t, b, res->t);
  return *res;
}

template <class V>
typename V::Deux& Tenseur3Q_var<V>::ContractionVerticale(const Dual& b) const
{
  if (!Dim3(b.Dimension()))
    this->Message(3, V::Texte("Tenseur3BBBB::ContractionVerticale( const TenseurHH & aHH)"));
  auto* res = new typename V::Deux3;
  V::MaillonsDeux::NouveauMaillon(res);
  Contraction36(t, b, true, res->t);
  return *res;
}

// B's first pair has the dual variance, to be summed with this tensor's last pair; B's last pair
// has this tensor's variance, so the result stays in V::Soi.
template <class V>
typename V::Tenseur& Tenseur3Q_var<V>::operator&&(const typename V::MixteDual& B) const
{
  if (!Code33(B.Dimension()))
    this->Message(3, V::Texte("Tenseur3BBBB::operator && ( const TenseurHHBB & aHHBB)"));
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  Contraction4_36(t, B.t, res->t);
  return *res;
}

// B is dual in all four indices, so the result keeps this tensor's variance on the first pair and
// takes B's on the last. It therefore joins the chain of the mixed class.
template <class V>
typename V::Mixte& Tenseur3Q_var<V>::operator&&(const typename V::Duale& B) const
{
  if (!Code33(B.Dimension()))
    this->Message(3, V::Texte("Tenseur3BBBB::operator && ( const TenseurHHHH & aHHHH)"));
  auto* res = new typename V::Mixte3;
  V::MaillonsMixte::NouveauMaillon(res);
  Contraction4_36(t, B.t, res->t);
  return *res;
}

namespace {
// The temporary of the static products; `nom` names the function in reports.
template <class V>
typename V::Tenseur& ProduitStatique3Q(KindProduit kind, const typename V::Deux& a, const typename V::Deux& b, const char* nom)
{
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  if (!Dim3(a.Dimension())) ProduitNonSymetrique(true, V::Texte(nom).c_str());
  if (!Dim3(b.Dimension())) ProduitNonSymetrique(false, V::Texte(nom).c_str());
  Produit36(kind, a, b, res->t);
  return *res;
}
}  // namespace

template <class V>
typename V::Tenseur& Tenseur3Q_var<V>::Prod_tensoriel(const Deux& a, const Deux& b)
{
  return ProduitStatique3Q<V>(KindProduit::normal, a, b,
                         "Tenseur3BBBB::Prod_tensoriel(const TenseurBB & aBB, const TenseurBB & bBB)");
}

// For component 2121 the normal product gives a(2,1) b(2,1), while this one gives 1/4 (a(2,2)
// b(1,1) + a(1,2) b(2,1) + a(2,1) b(1,2) + a(1,1) b(2,2)).
template <class V>
typename V::Tenseur& Tenseur3Q_var<V>::Prod_tensoriel_barre(const Deux& a, const Deux& b)
{
  return ProduitStatique3Q<V>(KindProduit::barre, a, b,
                         "Tenseur3BBBB::Prod_tensoriel_barre(const TenseurBB & aBB, const TenseurBB & bBB)");
}

template <class V>
typename V::Tenseur& Tenseur3Q_var<V>::Baselocale(Q& A, const typename V::BaseNat& gi) const
{
  // The downcast holds only if *this really is a V::Soi, so the class deriving from
  // Tenseur3Q_var<V> must be the one V names.
  return TenseurQChangeBase::produit44(A, static_cast<const typename V::Soi&>(*this), gi);
}

// Takes its vectors in the variance opposite to Baselocale's. The reference returned is to the
// caller's A, so its lifetime does not depend on the chain.
template <class V>
typename V::Tenseur& Tenseur3Q_var<V>::ChangeBase(Q& A, const typename V::BaseDual& gi) const
{
  return TenseurQChangeBase::produit55(A, static_cast<const typename V::Soi&>(*this), gi);
}

template class Tenseur3Q_var<Tenseur3Q_var_BB>;
template class Tenseur3Q_var<Tenseur3Q_var_HH>;

// The crossed products, Tenseur3HHHH's own, through the helper of the pair (whose reports
// are written in Tenseur3BBBB's words).
TenseurHHHH& Tenseur3HHHH::Prod_tensoriel_croise(const TenseurHH& a, const TenseurHH& b)
{
  // Component 2121 is a(2,2) b(1,1), the first term of the symmetrised product without the factor
  // 1/4.
  return ProduitStatique3Q<Tenseur3Q_var_HH>(KindProduit::croise, a, b,
                         "Tenseur3BBBB::Prod_tensoriel_croise(const TenseurBB & aBB, const TenseurBB & bBB)");
}

// k and l are exchanged with respect to Prod_tensoriel_croise: component 2121 is a(2,1) b(1,2).
// Both are defined here because their helper is local to this file.
TenseurHHHH& Tenseur3HHHH::Prod_tensoriel_croise_croise(const TenseurHH& a, const TenseurHH& b)
{
  return ProduitStatique3Q<Tenseur3Q_var_HH>(KindProduit::croise_croise, a, b,
                         "Tenseur3BBBB::Prod_tensoriel_croise_croise(const TenseurBB & aBB, const TenseurBB & bBB)");
}
