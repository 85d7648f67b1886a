/*
 * Builds and combines one-component mixed tensors: the tensor products, the two contractions and
 * the transpose each come down to one multiplication or one copy of t[0]. Results returned by
 * reference are allocated here and handed at once to the chain of their own variance, so the
 * caller must not delete them. Report texts are written for BBHH and pass through V::Texte to suit
 * the variance in use.
 */
#include "tensors/ordre4/Tenseur1Q_mixte_var.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Util_chaines.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre4/Tenseur1BBHH.h"
#include "tensors/ordre4/Tenseur1HHBB.h"
#include "tensors/ordre4/TenseurQ2Outils.h"

using namespace TenseurQOutils;
using namespace TenseurQ2Outils;

template <class V>
Tenseur1Q_mixte_var<V>::Tenseur1Q_mixte_var(const Un& a, const Deux& b) : Base()
{
  const char* fin = "Tenseur1BBHH::Tenseur1BBHH(bool normal, const TenseurBB & aBB, const TenseurHH & bHH);";
  // Both operands are checked before t[0] is computed, because the product stands for the whole
  // tensor only in dimension 1. With a(1,1) = 2 and b(1,1) = 3, t[0] is 6.
  if (!Dim1(a.Dimension()))
    this->Message(1, std::string("produit tensoriel a partir d'un premier tenseur non symétriques \n") + V::Texte(fin));
  if (!Dim1(b.Dimension()))
    this->Message(1, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + V::Texte(fin));
  t[0] = a(1, 1) * b(1, 1);
}

template <class V>
Tenseur1Q_mixte_var<V>::Tenseur1Q_mixte_var(const Q& B) : Base()
{
  // B.t is read directly instead of through the index accessor, so this test is what establishes
  // how B.t is laid out.
  if (!Code11(B.Dimension()))
    this->Message(1, std::string("\n conversion d'un tenseur de dimension ") + ChangeEntierSTring(B.Dimension()) +
                         TexteVariance::Conversion(V::nom, " ( const Tenseur", V::variance));
  t[0] = B.t[0];
}

template <class V>
typename V::Un& Tenseur1Q_mixte_var<V>::operator&&(const Un& b) const
{
  if (!Dim1(b.Dimension())) this->Message(1, V::Texte("Tenseur1BBHH::operator && ( const TenseurBB & aBB)"));
  auto* res = new typename V::Un1;
  // The contraction uses up the last index pair, which leaves a result of the first pair's
  // variance; it therefore goes into that chain, not the chain of A.
  V::MaillonsUn::NouveauMaillon(res);
  res->Coor(1, 1) = t[0] * b(1, 1);
  return *res;
}

template <class V>
typename V::Transpose& Tenseur1Q_mixte_var<V>::Transpose1et2avec3et4() const
{
  // A single component is its own transpose, so the number is copied unchanged and only the type
  // changes.
  auto* res = new typename V::Transpose1(t[0]);
  V::MaillonsTranspose::NouveauMaillon(res);
  return *res;
}

template <class V>
typename V::Deux& Tenseur1Q_mixte_var<V>::Prod_gauche(const Deux& b) const
{
  if (!Dim1(b.Dimension())) this->Message(1, V::Texte("Tenseur1BBHH::Prod_gauche( const TenseurHH & F)"));
  auto* res = new typename V::Deux1;
  V::MaillonsDeux::NouveauMaillon(res);
  res->Coor(1, 1) = b(1, 1) * t[0];
  return *res;
}

template <class V>
typename V::Tenseur& Tenseur1Q_mixte_var<V>::Prod_tensoriel(const Un& a, const Deux& b)
{
  const char* nom = "Tenseur1BBHH::Prod_tensoriel(const TenseurBB & aBB, const TenseurHH & bHH)";
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  // A static function has no object to call Message on; the first flag tells which operand is
  // wrong and the last argument is the exit code.
  if (!Dim1(a.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(true, V::Texte(nom).c_str(), true, 1);
  if (!Dim1(b.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(false, V::Texte(nom).c_str(), true, 1);
  res->t[0] = a(1, 1) * b(1, 1);
  return *res;
}

// The member definitions live in this source file, so a further variance would need its own
// instantiation here to link.
template class Tenseur1Q_mixte_var<Tenseur1Q_mixte_var_BB>;
template class Tenseur1Q_mixte_var<Tenseur1Q_mixte_var_HH>;
