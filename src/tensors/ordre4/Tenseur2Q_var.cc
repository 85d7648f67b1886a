/*
 * Builds, contracts, transposes and converts two-dimensional fourth-order tensors as operations on
 * a 3x3 matrix of index pairs. The bodies check dimension codes, then hand the nine numbers t to
 * shared kernels. A result returned by reference is a new tensor linked into the chain of its
 * variance, which owns it, so the caller copies it and does not delete it. Report texts are
 * written for BBBB and pass through V::Texte, which adapts them to the twin.
 */
#include "tensors/ordre4/Tenseur2Q_var.h"

#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Util_chaines.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "tensors/ordre2/ChangementIndex.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre4/Tenseur2BBBB.h"
#include "tensors/ordre4/Tenseur2HHHH.h"
#include "tensors/ordre4/TenseurQ2Outils.h"
#include "tensors/ordre4/TenseurQChangeBase.h"

using namespace TenseurQOutils;
using namespace TenseurQ2Outils;

template <class V>
Tenseur2Q_var<V>::Tenseur2Q_var(bool normal, const Deux& a, const Deux& b) : Base()
{
  const char* fin = "Tenseur2BBBB::Tenseur2BBBB(bool normal, const TenseurBB & aBB, const TenseurBB & bBB);";
  // Both operands are checked before Produit9 reads them. Only fin goes through V::Texte, since
  // V::premierNonSymetrique already has the wording of its variance.
  if (!Dim2(a.Dimension()))
    this->Message(2, std::string(V::premierNonSymetrique) + V::Texte(fin));
  if (!Dim2(b.Dimension()))
    this->Message(2, std::string("produit tensoriel a partir d'un second tenseur non symétriques \n") + V::Texte(fin));
  Produit9(normal ? KindProduit::normal : KindProduit::barre, a, b, t);
}

template <class V>
Tenseur2Q_var<V>::Tenseur2Q_var(const Q& B) : Base()
{
  auto conversion = [] { return TexteVariance::Conversion(V::nom, "(const Tenseur", V::variance); };
  const int code = AbsCode(B.Dimension());
  // Every tensor of the system answers the indices 1..2 except the 1D ones.
  const bool unidim = code == 11 || code == 106;
  const bool lisible = code == 20 || code == 22 || code == 30 || code == 33 || code == 206 || code == 306;
  // A 1D source has no index 2: reading its second component (1,1,2,1) stops the run in
  // its own accessor (the block goes back).
  if (unidim) static_cast<void>(B(1, 1, 2, 1));
  if (!unidim && !lisible) this->Message(2, conversion());
  // A source of code 22 has the same nine-number layout, so its block is copied without the index
  // map or the symmetry test.
  if (code == 22) {
    for (int k = 0; k < 9; ++k) t[k] = B.t[k];
    return;
  }
  const double m = B.MaxiComposante();
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= 2; ++k)
        for (int l = 1; l <= k; ++l) {
          // The pairs (1,1), (2,1), (2,2) on each side give nine writes, one per stored number.
          // The mirrored entries are only compared: with B(2,1,1,1) = 5 and B(1,2,1,1) = 7, the 5
          // is stored, at t[6].
          const double v = B(i, j, k, l);
          const double vji = B(j, i, k, l), vlk = B(i, j, l, k);
          if (NonSymetriqueQ(v, vji, vlk, m))
            AvertitNonSymetrique(V::variance, i, j, k, l, v, vji, vlk, conversion().c_str(), 1);
          Change(i, j, k, l, v);
        }
}

template <class V>
typename V::Deux& Tenseur2Q_var<V>::operator&&(const Dual& b) const
{
  if (!Dim2(b.Dimension())) this->Message(2, V::Texte("Tenseur2BBBB::operator && ( const TenseurHH & aHH)"));
  auto* res = new typename V::Deux2;
  V::MaillonsDeux::NouveauMaillon(res);
  double r[3];
  Contraction9(t, b, r);
  // Coor places each value by its indices, so the storage order of the second-order tensor is not
  // relied on.
  for (int I = 0; I < 3; ++I) res->Coor(ii3[I], jj3[I]) = r[I];
  return *res;
}

template <class V>
typename V::Tenseur& Tenseur2Q_var<V>::Transpose1et2avec3et4() const
{
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  Transpose(t, res->t, 3);
  return *res;
}

template <class V>
typename V::Deux& Tenseur2Q_var<V>::Prod_gauche(const Dual& b) const
{
  if (!Dim2(b.Dimension())) this->Message(2, V::Texte("Tenseur2BBBB::Prod_gauche( const TenseurHH & F)"));
  auto* res = new typename V::Deux2;
  V::MaillonsDeux::NouveauMaillon(res);
  double r[3];
  // Here b is summed with the first pair, so r is indexed by the last one; this matches operator&&
  // for every b only when the 3x3 matrix is symmetric.
  ProdGauche9(t, b, r);
  for (int J = 0; J < 3; ++J) res->Coor(ii3[J], jj3[J]) = r[J];
  return *res;
}

namespace {
// The temporary of the static products; `nom` names the function in reports.
template <class V>
typename V::Tenseur& ProduitStatique2Q(KindProduit kind, const typename V::Deux& a, const typename V::Deux& b, const char* nom)
{
  // The result is linked to its chain before the checks, so it already has an owner if a report
  // does not return.
  auto* res = new typename V::Soi;
  V::Maillons::NouveauMaillon(res);
  if (!Dim2(a.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(true, V::Texte(nom).c_str(), true, 2);
  if (!Dim2(b.Dimension())) TenseurQ2Outils::ProduitNonSymetrique(false, V::Texte(nom).c_str(), true, 2);
  Produit9(kind, a, b, res->t);
  return *res;
}
}  // namespace

template <class V>
typename V::Tenseur& Tenseur2Q_var<V>::Prod_tensoriel(const Deux& a, const Deux& b)
{
  return ProduitStatique2Q<V>(KindProduit::normal, a, b,
                         "Tenseur2BBBB::Prod_tensoriel(const TenseurBB & aBB, const TenseurBB & bBB)");
}

template <class V>
typename V::Tenseur& Tenseur2Q_var<V>::Prod_tensoriel_barre(const Deux& a, const Deux& b)
{
  return ProduitStatique2Q<V>(KindProduit::barre, a, b,
                         "Tenseur2BBBB::Prod_tensoriel_barre(const TenseurBB & aBB, const TenseurBB & bBB)");
}

template <class V>
void Tenseur2Q_var<V>::TransfertDunTenseurGeneral(const Q& B)
{
  const int code = AbsCode(B.Dimension());
  switch (code) {
    case 20: case 22: case 33:
      // Each pair is read in one order only, without a symmetry test.
      for (int I = 0; I < 3; ++I)
        for (int J = 0; J < 3; ++J) t[3 * I + J] = B(ii3[I], jj3[I], ii3[J], jj3[J]);
      break;
    case 11:
      // The other eight numbers keep their former values.
      t[0] = B(1, 1, 1, 1);
      break;
    default:
      this->Message(2, V::Texte("\n erreur *** aBBBB.Dimension()= ") + ChangeEntierSTring(B.Dimension()) +
                     V::Texte("\n Tenseur2BBBB::TransfertDunTenseurGeneral(..."));
  }
}

template <class V>
typename V::Tenseur& Tenseur2Q_var<V>::Baselocale(Q& A, const typename V::BaseNat& gi) const
{
  // The cast requires the object to really be a V::Soi, not a bare Tenseur2Q_var.
  return TenseurQChangeBase::produit44_2(A, static_cast<const typename V::Soi&>(*this), gi);
}

template <class V>
typename V::Tenseur& Tenseur2Q_var<V>::ChangeBase(Q& A, const typename V::BaseDual& gi) const
{
  return TenseurQChangeBase::produit55_2(A, static_cast<const typename V::Soi&>(*this), gi);
}

template <class V>
void Tenseur2Q_var<V>::Affiche_bidim(std::ostream& sort) const { AfficheTable(sort, t, 3, false); }

// The member bodies are visible only in this unit, so a further variance needs its own
// instantiation here.
template class Tenseur2Q_var<Tenseur2Q_var_BB>;
template class Tenseur2Q_var<Tenseur2Q_var_HH>;
