/*
 * Checks operand dimensions and runs the out-of-line work of the fourth-order tensors: the error
 * report, and the general paths of contraction and tensor product. Contracte and Prod_tensoriel
 * come here when their inline cases do not apply. A dimension that does not fit goes to Message,
 * which stops the run. The operand data is first expanded into local matrices, and the result is
 * stored from there or by a kernel.
 */
#include "tensors/ordre4/TenseurQ_var.h"

#include <iostream>

#include "frame/Sortie.h"
#include "tensors/ordre4/TenseurQ.h"
#include "tensors/ordre4/TenseurQOutils.h"

template <class V>
void TenseurQ_var<V>::Message(int n, std::string texte) const
{
  std::cout << V::entete
            << " dimension de l'argument = " << n << "\n"
            << texte << std::endl;
  Sortie(1);
}

namespace {
using namespace TenseurQOutils;

// The six pair values r (order 11, 22, 33, 21, 32, 31, a symmetric result) into res.
template <class T>
void EcritPaires(const double* r, T& res)
{
  // Dimension 3 stores the six values as they come; the other accepted dimension, -3, gets them
  // expanded to nine.
  if (res.Dimension() == 3)
    for (int k = 0; k < 6; ++k) res.t[k] = r[k];
  else
    TenseurOutils::LireSym(3, r, res.t);
}

// res = A && b (A of variance HHHH or BBBB).
template <class TQ, class TR, class TB>
void ContracteDans(const TQ& A, TR& res, const TB& b, const char* nom)
{
  const int code = A.Dimension() < 0 ? -A.Dimension() : A.Dimension();
  // The sign of the type code is dropped first, so 33 and -33 take the same path.
  if (code == 33 || code == 30) {
    if (!Dim3(b.Dimension())) A.Message(b.Dimension(), nom);
    if (!Dim3(res.Dimension())) A.Message(res.Dimension(), nom);
    double m[9], r[6];
    Matrice3(b, m);
    if (code == 33)
      Contraction36M(A.t, m, false, r);
    else
      Contraction81(A.t, m, r);
    // r is complete before res is touched, so res is not modified while the contraction still
    // reads its operands.
    EcritPaires(r, res);
    return;
  }
  // other codes: the operator form, copied by stored position
  const TR& c = A && b;
  const int n = c.Dimension() < 0 ? -c.Dimension() : c.Dimension();
  if ((res.Dimension() < 0 ? -res.Dimension() : res.Dimension()) != n) A.Message(res.Dimension(), nom);
  double m[9];
  if (c.Dimension() > 0)
    TenseurOutils::LireSym(n, c.t, m);
  else
    TenseurOutils::LireGen(n, c.t, m);
  if (res.Dimension() > 0) {
    // A symmetric result keeps one value per pair, so the place below the diagonal takes the mean:
    // 2 at (2,1) and 4 at (1,2) give 3.
    for (int i = 1; i < n; ++i)
      for (int j = 0; j < i; ++j) m[i * n + j] = (m[i * n + j] + m[j * n + i]) * 0.5;
    TenseurOutils::EcrireSym(n, m, res.t);
  } else {
    TenseurOutils::EcrireGen(n, m, res.t);
  }
}

// res(i,j,k,l) = a(i,j) b(k,l), res of code 33 or 30.
template <class TQ, class T>
void ProduitDans(TQ& res, const T& a, const T& b, const char* nom)
{
  const int code = res.Dimension() < 0 ? -res.Dimension() : res.Dimension();
  if (code != 33 && code != 30) res.Message(res.Dimension(), nom);
  if (!Dim3(a.Dimension())) res.Message(a.Dimension(), nom);
  if (!Dim3(b.Dimension())) res.Message(b.Dimension(), nom);
  if (code == 33) {
    Produit36(KindProduit::normal, a, b, res.t);
    return;
  }
  // Both operands are copied out before the first store. With a(2,1) at 3 and b(3,3) at 8, the
  // product goes to res.t[9 * 3 + 8], that is place 35.
  double ma[9], mb[9];
  Matrice3(a, ma);
  Matrice3(b, mb);
  for (int ij = 0; ij < 9; ++ij)
    for (int kl = 0; kl < 9; ++kl) res.t[9 * ij + kl] = ma[ij] * mb[kl];
}
}  // namespace

template <class V>
void TenseurQ_contracte_var<V>::Contracte_general(typename V::Et& res, const typename V::EtArg& b) const
{
  ContracteDans(static_cast<const typename V::Soi&>(*this), res, b, V::contracte);
}

template <class V>
void TenseurQ_contracte_var<V>::Prod_tensoriel_general(typename V::Soi& res, const typename V::Et& a,
                                                       const typename V::Et& b)
{
  ProduitDans(res, a, b, V::produit);
}

// The bodies above are visible only here, so each variance must be instantiated here; only HHHH
// and BBBB have the into-result forms.
template class TenseurQ_var<TenseurQ_var_HHHH>;
template class TenseurQ_var<TenseurQ_var_BBBB>;
template class TenseurQ_var<TenseurQ_var_HHBB>;
template class TenseurQ_var<TenseurQ_var_BBHH>;
template class TenseurQ_var<TenseurQ_var_HBHB>;
template class TenseurQ_var<TenseurQ_var_BHBH>;
template class TenseurQ_var<TenseurQ_var_HBBH>;
template class TenseurQ_var<TenseurQ_var_BHHB>;
template class TenseurQ_contracte_var<TenseurQ_var_HHHH>;
template class TenseurQ_contracte_var<TenseurQ_var_BBBB>;
