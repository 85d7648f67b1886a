#ifndef TENSEUR3Q_VAR_H
#define TENSEUR3Q_VAR_H

// The body shared by the three-dimensional twins Tenseur3BBBB (A_ijkl) and Tenseur3HHHH
// (A^ijkl), written once for both variances: both minor symmetries, type code 33.
// 36 stored components in a block of listdouble36(): a 6x6 matrix over the index pairs
// 11, 22, 33, 21, 32, 31, row by row. (i,j,k,l), (j,i,k,l), (i,j,l,k) and (j,i,l,k) are one
// stored value. Temporaries returned by reference are valid until the next
// LibereTenseurQ() (LibereTenseur() for second-order results) or the next =, += or -= of
// a tensor of their variance.
// Below, for Tenseur3BBBB; Tenseur3HHHH reads it with B and H exchanged.

#include <iosfwd>
#include <list>
#include <string>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"
#include "tensors/ordre4/Tenseur3Q_commun.h"
#include "tensors/ordre4/TexteVariance.h"

class BaseH;
class BaseB;
class ChangementIndex;
class Tenseur3BB; class Tenseur3HH;
class Tenseur3BBBB; class Tenseur3HHHH; class Tenseur3BBHH; class Tenseur3HHBB;

// Variance of Tenseur3BBBB.
struct Tenseur3Q_var_BB : TexteVariance::Meme {
  using Tenseur = TenseurBBBB;     // common base
  using Soi = Tenseur3BBBB;
  using Maillons = LesMaillonsBBBB;
  using Deux = TenseurBB;          // second order of the variance: operands of the products, results
  using Deux3 = Tenseur3BB;
  using MaillonsDeux = LesMaillonsBB;
  using Dual = TenseurHH;          // second-order operand of the contractions
  using BaseNat = BaseB;           // Baselocale
  using BaseDual = BaseH;          // ChangeBase
  using MixteDual = TenseurHHBB;   // A && B of this variance
  using Duale = TenseurHHHH;       // A && B of the mixed variance ...
  using Mixte = TenseurBBHH;       // ... which is
  using Mixte3 = Tenseur3BBHH;
  using MaillonsMixte = LesMaillonsBBHH;
  static constexpr const char* nom = "Tenseur3BBBB";
  static constexpr const char* variance = "BBBB";
};

// Variance of Tenseur3HHHH.
struct Tenseur3Q_var_HH : TexteVariance::Echangee {
  using Tenseur = TenseurHHHH;
  using Soi = Tenseur3HHHH;
  using Maillons = LesMaillonsHHHH;
  using Deux = TenseurHH;
  using Deux3 = Tenseur3HH;
  using MaillonsDeux = LesMaillonsHH;
  using Dual = TenseurBB;
  using BaseNat = BaseH;
  using BaseDual = BaseB;
  using MixteDual = TenseurBBHH;
  using Duale = TenseurBBBB;
  using Mixte = TenseurHHBB;
  using Mixte3 = Tenseur3HHBB;
  using MaillonsMixte = LesMaillonsHHBB;
  static constexpr const char* nom = "Tenseur3HHHH";
  static constexpr const char* variance = "HHHH";
};

template <class V>
class Tenseur3Q_var : public Tenseur3Q_commun<V>
{
  using Base = Tenseur3Q_commun<V>;
  using Q = typename V::Tenseur;
  using Deux = typename V::Deux;
  using Dual = typename V::Dual;

 public:
  using Base::t;
  using Base::operator=;
  using Base::Change;

  // Zero tensor.
  Tenseur3Q_var() = default;
  // Every component val.
  explicit Tenseur3Q_var(double val) : Base(val) {}
  // Product of a and b (dimension 3 or -3): a(i,j) b(k,l) when normal, else the
  // symmetrised product of Prod_tensoriel_barre.
  Tenseur3Q_var(bool normal, const Deux& a, const Deux& b);
  // From an BBBB tensor of code 33, 30 or 306; the stored entries (i >= j, k >= l) are
  // taken as they are, with a warning when B lacks the minor symmetries. Other codes stop.
  explicit Tenseur3Q_var(const Q& B);

  // A Tenseur3BB: R^ij = A_ijkl b_kl; b of dimension 3 or -3.
  Deux& operator&&(const Dual& b) const override;
  Q& Transpose1et2avec3et4() const override;
  // A Tenseur3BB: R^kl = b_ij A_ijkl.
  Deux& Prod_gauche(const Dual& b) const override;

  // A Tenseur3BB: R^ij = A_ijkl b_lk.
  Deux& ContractionVerticale(const Dual& b) const;
  // A Tenseur3BBBB: A_ijkl B_kl^mn; B of code 33.
  Q& operator&&(const typename V::MixteDual& B) const;
  // A Tenseur3BBHH: A_ijkl B_klmn; B of code 33.
  typename V::Mixte& operator&&(const typename V::Duale& B) const;
  // Temporaries Tenseur3BBBB: a(i,j) b(k,l), and the symmetrised product 1/4 (a(i,k) b(j,l) + a(j,k) b(i,l) + a(i,l) b(j,k) + a(j,l) b(i,k)).
  static Q& Prod_tensoriel(const Deux& a, const Deux& b);
  static Q& Prod_tensoriel_barre(const Deux& a, const Deux& b);
  // Components in the local basis of natural vectors gi (dual ones for Tenseur3HHHH), into A
  // (code 33), which is returned.
  Q& Baselocale(Q& A, const typename V::BaseNat& gi) const;
  // Components in the frame of the vectors gi of this tensor's basis, into A (code 33).
  Q& ChangeBase(Q& A, const typename V::BaseDual& gi) const;

 protected:
  using Base::dimension;
  using Base::Cdex;
  using Base::Code33;
  // A temporary R (chain M) with the same 36 numbers (no metric).
  template <class R, class M>
  R& Copie() const
  {
    R* res = new R;
    M::NouveauMaillon(res);
    for (int k = 0; k < 36; ++k) res->t[k] = t[k];
    return *res;
  }
};

#endif
