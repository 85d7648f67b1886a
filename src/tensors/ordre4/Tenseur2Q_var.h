#ifndef TENSEUR2Q_VAR_H
#define TENSEUR2Q_VAR_H

// The body shared by the two-dimensional twins Tenseur2BBBB (A_ijkl) and Tenseur2HHHH
// (A^ijkl), written once for both variances: both minor symmetries, type code 22.
// Nine stored components in a block of listdouble9(): a 3x3 matrix over the index pairs
// 11, 22, 12, row by row (1111, 1122, 1112, 2211, 2222, 2212, 1211, 1222, 1212).
// (i,j,k,l), (j,i,k,l), (i,j,l,k) and (j,i,l,k) are one stored value. Temporaries
// returned by reference are valid until the next LibereTenseurQ() (LibereTenseur() for
// second-order results) or the next =, += or -= of a tensor of their variance.
// Below, for Tenseur2BBBB; Tenseur2HHHH reads it with B and H exchanged.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"
#include "tensors/ordre4/Tenseur2Q_commun.h"
#include "tensors/ordre4/TexteVariance.h"

class BaseB;
class BaseH;
class ChangementIndex;
class Tenseur2BB; class Tenseur2HH;
class Tenseur2BBBB; class Tenseur2HHHH;

// Variance of Tenseur2BBBB.
struct Tenseur2Q_var_BB : TexteVariance::Meme {
  using Tenseur = TenseurBBBB;     // common base
  using Soi = Tenseur2BBBB;
  using Maillons = LesMaillonsBBBB;
  using Deux = TenseurBB;          // second order of the variance: operands of the products, results
  using Deux2 = Tenseur2BB;
  using MaillonsDeux = LesMaillonsBB;
  using Dual = TenseurHH;          // second-order operand of the contractions
  using BaseNat = BaseB;           // Baselocale
  using BaseDual = BaseH;          // ChangeBase
  static constexpr const char* nom = "Tenseur2BBBB";
  static constexpr const char* variance = "BBBB";
  // The product's report on its first operand, without the accent.
  static constexpr const char* premierNonSymetrique = "produit tensoriel a partir d'un premier tenseur non symetriques \n";
};

// Variance of Tenseur2HHHH.
struct Tenseur2Q_var_HH : TexteVariance::Echangee {
  using Tenseur = TenseurHHHH;
  using Soi = Tenseur2HHHH;
  using Maillons = LesMaillonsHHHH;
  using Deux = TenseurHH;
  using Deux2 = Tenseur2HH;
  using MaillonsDeux = LesMaillonsHH;
  using Dual = TenseurBB;
  using BaseNat = BaseH;
  using BaseDual = BaseB;
  static constexpr const char* nom = "Tenseur2HHHH";
  static constexpr const char* variance = "HHHH";
  static constexpr const char* premierNonSymetrique = "produit tensoriel a partir d'un premier tenseur non symétriques \n";
};

template <class V>
class Tenseur2Q_var : public Tenseur2Q_commun<V>
{
  using Base = Tenseur2Q_commun<V>;
  using Q = typename V::Tenseur;
  using Deux = typename V::Deux;
  using Dual = typename V::Dual;

 public:
  using Base::t;
  using Base::operator=;
  using Base::Change;

  // Zero tensor.
  Tenseur2Q_var() = default;
  // Every component val.
  explicit Tenseur2Q_var(double val) : Base(val) {}

  // Product of a and b (dimension 2 or -2): a(i,j) b(k,l) when normal, else the
  // symmetrised product of Prod_tensoriel_barre.
  Tenseur2Q_var(bool normal, const Deux& a, const Deux& b);
  // From an BBBB tensor: code 22 copied; a 1D tensor gives its component 1111 (the others
  // 0); any other tensor of the system is read at indices 1..2 (entries i >= j, k >= l
  // kept as they are, with a warning when B lacks the minor symmetries). Unknown codes stop.
  explicit Tenseur2Q_var(const Q& B);

  // A Tenseur2BB: R_ij = A_ijkl b^kl; b of dimension 2 or -2.
  Deux& operator&&(const Dual& b) const override;
  Q& Transpose1et2avec3et4() const override;
  // A Tenseur2BB: R_kl = b^ij A_ijkl.
  Deux& Prod_gauche(const Dual& b) const override;

  // Temporaries Tenseur2BBBB: a(i,j) b(k,l), and the symmetrised product
  // 1/4 (a(i,k) b(j,l) + a(j,k) b(i,l) + a(i,l) b(j,k) + a(j,l) b(i,k)).
  static Q& Prod_tensoriel(const Deux& a, const Deux& b);
  static Q& Prod_tensoriel_barre(const Deux& a, const Deux& b);
  // Fills the nine entries from B(i,j,k,l) for codes 20, 22, 33; code 11 sets 1111 only.
  void TransfertDunTenseurGeneral(const Q& B);
  // Components in the local basis of dual vectors gi (dimension 2), into A (code 22).
  Q& Baselocale(Q& A, const typename V::BaseNat& gi) const;
  // Components in the frame of the vectors gi, into A of code 22 (vectors of dimension 2)
  // or 33 (vectors of dimension 3).
  Q& ChangeBase(Q& A, const typename V::BaseDual& gi) const;
  // The 3x3 table.
  void Affiche_bidim(std::ostream& sort) const;

 protected:
  using Base::dimension;
  using Base::Cdex;
  using Base::Code22;
  // A temporary R (chain M) with the same nine numbers (no metric).
  template <class R, class M>
  R& Copie() const
  {
    R* res = new R;
    M::NouveauMaillon(res);
    for (int k = 0; k < 9; ++k) res->t[k] = t[k];
    return *res;
  }
};

#endif
