/*
 * Computes products, contractions and the transpose for tensors whose two index pairs have
 * opposite variance. The contractions check the type code of their operand, allocate the result,
 * put it in the chain of the result's own class and let a 6x6 routine of TenseurQOutils fill it
 * from t. Both static products go through one helper, while the product constructor fills its own
 * block and uses no chain.
 */
#include "tensors/ordre4/Tenseur3Q_mixte_var.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3BBBB.h"
#include "tensors/ordre4/Tenseur3BBHH.h"
#include "tensors/ordre4/Tenseur3HHBB.h"
#include "tensors/ordre4/Tenseur3HHHH.h"
#include "tensors/ordre4/TenseurQOutils.h"

using namespace TenseurQOutils;

template <class V>
Tenseur3Q_mixte_var<V>::Tenseur3Q_mixte_var(const Un& a, const Deux& b) : Base()
{
  const char* fin = "Tenseur3BBHH::Tenseur3BBHH(bool normal, const TenseurBB & aBB, const TenseurHH & bHH);";
  if (!Dim3(a.Dimension()))
    this->Message(3, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + V::Texte(fin));
  if (!Dim3(b.Dimension()))
    this->Message(3, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + V::Texte(fin));
  Produit36(KindProduit::normal, a, b, t);
}

// A source of code 33 has the same 6x6 layout and is copied number for number. Code 30 goes
// through B's operator() instead, one component at a time, so its storage does not matter.
template <class V>
Tenseur3Q_mixte_var<V>::Tenseur3Q_mixte_var(const Q& B) : Base()
{
  const int code = B.Dimension() < 0 ? -B.Dimension() : B.Dimension();
  auto ctor = [] { return TexteVariance::Conversion(V::nom, "(const Tenseur", V::variance); };
  // Only a three-dimensional source can answer every index.
  if (code != 33 && code != 30)
    this->Message(3, ctor());
  if (code == 33) {
    for (int k = 0; k < 36; ++k) t[k] = B.t[k];
    return;
  }
  // Computed once, before the 36 passes, to give the symmetry test the size of B's components.
  const double m = B.MaxiComposante();
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= k; ++l) {
          const double v = B(i, j, k, l);
          const double vji = B(j, i, k, l), vlk = B(i, j, l, k);
          if (NonSymetriqueQ(v, vji, vlk, m))
            AvertitNonSymetrique(V::variance, i, j, k, l, v, vji, vlk, ctor().c_str(), -1000);
          // v is kept whatever the test found, with no averaging: B(2,1,1,1) = 5 and B(1,2,1,1) =
          // 4 leave 5 in t[18].
          Change(i, j, k, l, v);
        }
}

template <class V>
typename V::Un& Tenseur3Q_mixte_var<V>::operator&&(const Un& a) const
{
  if (!Dim3(a.Dimension())) this->Message(3, V::Texte("Tenseur3BBHH::operator && ( const TenseurBB & aBB)"));
  auto* res = new typename V::Un3;
  V::MaillonsUn::NouveauMaillon(res);
  Contraction36(t, a, false, res->t);
  return *res;
}

// Differs from operator&& by the flag given to Contraction36, which pairs (k,l) with a(l,k). For a
// symmetric a the two results agree.
template <class V>
typename V::Un& Tenseur3Q_mixte_var<V>::ContractionVerticale(const Un& a) const
{
  if (!Dim3(a.Dimension())) this->Message(3, V::Texte("Tenseur3BBHH::operator && ( const TenseurBB & aBB)"));
  auto* res = new typename V::Un3;
  V::MaillonsUn::NouveauMaillon(res);
  Contraction36(t, a, true, res->t);
  return *res;
}

template <class V>
typename V::Transpose& Tenseur3Q_mixte_var<V>::Transpose1et2avec3et4() const
{
  auto* res = new typename V::Transpose3;
  V::MaillonsTranspose::NouveauMaillon(res);
  // The result has its own block, so no entry is overwritten before it is read. Component
  // (2,1,2,2) goes from t[19] to t[9], which the twin reads as (2,2,2,1).
  for (int I = 0; I < 6; ++I)
    for (int J = 0; J < 6; ++J) res->t[6 * J + I] = t[6 * I + J];
  return *res;
}

// The sum runs over the rows, so the result has the variance of the last pair and joins the chain
// of Deux, not that of Un.
template <class V>
typename V::Deux& Tenseur3Q_mixte_var<V>::Prod_gauche(const Deux& F) const
{
  if (!Dim3(F.Dimension())) this->Message(3, V::Texte("Tenseur3BBHH::Prod_gauche( const TenseurHH & F)"));
  auto* res = new typename V::Deux3;
  V::MaillonsDeux::NouveauMaillon(res);
  ProdGauche36(t, F, res->t);
  return *res;
}

// B.t is read directly as a 6x6 table, hence the demand for code 33. The first pair of the result
// comes from this tensor and the last from B, which makes it a tensor of B's variance.
template <class V>
typename V::Q4& Tenseur3Q_mixte_var<V>::operator&&(const typename V::Q4& B) const
{
  if (!Code33(B.Dimension()))
    this->Message(3, V::Texte("Tenseur3BBHH::operator && ( const TenseurBBBB & aBBBB)"));
  auto* res = new typename V::Q4_3;
  V::MaillonsQ4::NouveauMaillon(res);
  Contraction4_36(t, B.t, res->t);
  return *res;
}

template <class V>
typename V::Tenseur& Tenseur3Q_mixte_var<V>::operator&&(const Q& B) const
{
  if (!Code33(B.Dimension()))
    this->Message(3, V::Texte("Tenseur3BBHH::operator && ( const TenseurBBHH & aBBHH)"));
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  Contraction4_36(t, B.t, res->t);
  return *res;
}

namespace {
// The temporary of the static products; `nom` names the function in reports.
template <class V>
typename V::Tenseur& ProduitStatique3Qmixte(KindProduit kind, const typename V::Un& a, const typename V::Deux& b,
                                            const char* nom, bool accent)
{
  // Chained before the checks, so the result has an owner however the reports below end.
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  if (!Dim3(a.Dimension())) ProduitNonSymetrique(true, V::Texte(nom).c_str(), accent);
  if (!Dim3(b.Dimension())) ProduitNonSymetrique(false, V::Texte(nom).c_str(), accent);
  Produit36(kind, a, b, res->t);
  return *res;
}
}  // namespace

template <class V>
typename V::Tenseur& Tenseur3Q_mixte_var<V>::Prod_tensoriel(const Un& a, const Deux& b)
{
  return ProduitStatique3Qmixte<V>(KindProduit::normal, a, b,
                         "Tenseur3BBHH::Prod_tensoriel(const TenseurBB & aBB, const TenseurHH & bHH)", true);
}

// With a and b both the identity table, component 2121 is 1/4 (1 + 0 + 0 + 1) = 1/2 and component
// 1111 is 1/4 (1 + 1 + 1 + 1) = 1.
template <class V>
typename V::Tenseur& Tenseur3Q_mixte_var<V>::Prod_tensoriel_barre(const Un& a, const Deux& b)
{
  return ProduitStatique3Qmixte<V>(KindProduit::barre, a, b,
                         "Tenseur3BBHH::Prod_tensoriel_barre(const TenseurBB & aBB, const TenseurHH & bHH)",
                         V::accentBarre);
}

template class Tenseur3Q_mixte_var<Tenseur3Q_mixte_var_BB>;
template class Tenseur3Q_mixte_var<Tenseur3Q_mixte_var_HH>;
