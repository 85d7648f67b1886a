/*
 * Implements the operations of the one-component tensors whose four indices share one variance.
 * Products and contractions multiply t[0] or the (1,1) components and return temporaries held by
 * the chain of the result's variance. Changes of basis are different: they write into a tensor R
 * given by the caller and leave the computation to TenseurQChangeBase. The traits V supply the
 * classes, the chains and the few report words and exit codes that differ between the twins.
 */
#include "tensors/ordre4/Tenseur1Q_var.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Util_chaines.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre4/Tenseur1BBBB.h"
#include "tensors/ordre4/Tenseur1HHHH.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQChangeBase.h"

using namespace TenseurQOutils;
using namespace TenseurQ2Outils;

// The flag has no name because it is not read: with every index equal to 1, the products a_ij b_kl
// and a_ik b_jl are the same number. For a(1,1) = 2 and b(1,1) = 5, both give 10.
template <class V>
Tenseur1Q_var<V>::Tenseur1Q_var(bool, const Deux& a, const Deux& b) : Base()
{
  const char* fin = "Tenseur1BBBB::Tenseur1BBBB(bool normal, const TenseurBB & aBB, const TenseurBB & bBB);";
  // This wording comes from V since the twins do not print exactly the same text, while the report
  // on the second operand is common to both.
  if (!Dim1(a.Dimension()))
    this->Message(1, std::string(V::premierNonSymetrique) + V::Texte(fin));
  if (!Dim1(b.Dimension()))
    this->Message(1, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + V::Texte(fin));
  t[0] = a(1, 1) * b(1, 1);
}

template <class V>
Tenseur1Q_var<V>::Tenseur1Q_var(const Q& B) : Base()
{
  // Other codes are refused because the next step copies from B's storage without going through
  // its indices. TransfertDunTenseurGeneral is the way in for a tensor of another class.
  if (!Code11(B.Dimension()))
    this->Message(1, std::string("\n conversion d'un tenseur de dimension ") + ChangeEntierSTring(B.Dimension()) +
                         TexteVariance::Conversion(V::nom, " ( const Tenseur", V::variance));
  t[0] = B.t[0];
}

template <class V>
typename V::Deux& Tenseur1Q_var<V>::operator&&(const Dual& b) const
{
  if (!Dim1(b.Dimension())) this->Message(1, V::Texte("Tenseur1BBBB::operator && ( const TenseurHH & aHH)"));
  auto* res = new typename V::Deux1;
  V::MaillonsDeux::NouveauMaillon(res);
  // The operand has the opposite variance, so it cancels the last two indices and the result keeps
  // the variance of A.
  res->Coor(1, 1) = t[0] * b(1, 1);
  return *res;
}

template <class V>
typename V::Tenseur& Tenseur1Q_var<V>::Transpose1et2avec3et4() const
{
  // The transpose equals A, yet a new temporary is returned, so changing the result leaves A
  // untouched.
  auto* res = new typename V::Soi(t[0]);
  V::Maillons::NouveauMaillon(res);
  return *res;
}

template <class V>
typename V::Deux& Tenseur1Q_var<V>::Prod_gauche(const Dual& b) const
{
  if (!Dim1(b.Dimension())) this->Message(1, V::Texte("Tenseur1BBBB::Prod_gauche( const TenseurHH & F)"));
  auto* res = new typename V::Deux1;
  V::MaillonsDeux::NouveauMaillon(res);
  res->Coor(1, 1) = b(1, 1) * t[0];
  return *res;
}

namespace {
// The temporary of the static products; `nom` names the function in reports.
template <class V>
typename V::Tenseur& ProduitStatique1Q(const typename V::Deux& a, const typename V::Deux& b, const char* nom, int sortie)
{
  // The result joins its chain before the operands are checked, and its component is set only
  // after both checks.
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  if (!Dim1(a.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(true, V::Texte(nom).c_str(), true, sortie);
  if (!Dim1(b.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(false, V::Texte(nom).c_str(), true, sortie);
  res->t[0] = a(1, 1) * b(1, 1);
  return *res;
}
}  // namespace

template <class V>
typename V::Tenseur& Tenseur1Q_var<V>::Prod_tensoriel(const Deux& a, const Deux& b)
{
  // The exit code on a wrong operand depends on the variance here, 1 for BBBB and 2 for HHHH,
  // whereas Prod_tensoriel_barre passes 1 for both.
  return ProduitStatique1Q<V>(a, b, "Tenseur1BBBB::Prod_tensoriel(const TenseurBB & aBB, const TenseurBB & bBB)", V::sortieProduit);
}

template <class V>
typename V::Tenseur& Tenseur1Q_var<V>::Prod_tensoriel_barre(const Deux& a, const Deux& b)
{
  return ProduitStatique1Q<V>(a, b, "Tenseur1BBBB::Prod_tensoriel_barre(const TenseurBB & aBB, const TenseurBB & bBB)", 1);
}

// Reading through the accessor makes this independent of B's storage layout. Components of B other
// than 1111 are dropped without any report.
template <class V>
void Tenseur1Q_var<V>::TransfertDunTenseurGeneral(const Q& B) { t[0] = B(1, 1, 1, 1); }

template <class V>
typename V::Tenseur& Tenseur1Q_var<V>::Baselocale(Q& R, const typename V::BaseNat& gi) const
{
  // The cast holds only if the object really is a V::Soi, so this template must serve solely as
  // the base of the class named by its traits. The same applies to ChangeBase.
  return TenseurQChangeBase::produit44_1(R, static_cast<const typename V::Soi&>(*this), gi);
}

template <class V>
typename V::Tenseur& Tenseur1Q_var<V>::ChangeBase(Q& R, const typename V::BaseDual& gi) const
{
  return TenseurQChangeBase::produit55_1(R, static_cast<const typename V::Soi&>(*this), gi);
}

template class Tenseur1Q_var<Tenseur1Q_var_BB>;
template class Tenseur1Q_var<Tenseur1Q_var_HH>;
