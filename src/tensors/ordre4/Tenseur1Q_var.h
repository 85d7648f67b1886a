#ifndef TENSEUR1Q_VAR_H
#define TENSEUR1Q_VAR_H

// The body shared by the one-dimensional twins Tenseur1BBBB (A_1111) and Tenseur1HHHH
// (A^1111), written once for both variances: type code 11, one stored component in a
// block of listdouble1(). Temporaries returned by reference are valid until the next
// LibereTenseurQ() (LibereTenseur() for second-order results) or the next =, += or -= of
// a tensor of their variance.
// Below, for Tenseur1BBBB; Tenseur1HHHH reads it with B and H exchanged.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"
#include "tensors/ordre4/Tenseur1Q_commun.h"
#include "tensors/ordre4/TexteVariance.h"

class BaseB;
class BaseH;
class ChangementIndex;
class Tenseur1BB; class Tenseur1HH;
class Tenseur1BBBB; class Tenseur1HHHH;

// Variance of Tenseur1BBBB.
struct Tenseur1Q_var_BB : TexteVariance::Meme {
  using Tenseur = TenseurBBBB;     // common base
  using Soi = Tenseur1BBBB;
  using Maillons = LesMaillonsBBBB;
  using Deux = TenseurBB;          // second order of the variance: operands of the products, results
  using Deux1 = Tenseur1BB;
  using MaillonsDeux = LesMaillonsBB;
  using Dual = TenseurHH;          // second-order operand of the contractions
  using BaseNat = BaseB;           // Baselocale
  using BaseDual = BaseH;          // ChangeBase
  static constexpr const char* nom = "Tenseur1BBBB";
  static constexpr const char* variance = "BBBB";
  // Words of the reports that are the twin's own.
  static constexpr const char* premierNonSymetrique = "produit tensoriel a partir d'un premier tenseur non symetriques \n";
  static constexpr const char* changePlus = "ChangePlus";
  // Exit code of Prod_tensoriel on an operand of a wrong dimension.
  static constexpr int sortieProduit = 1;
};

// Variance of Tenseur1HHHH.
struct Tenseur1Q_var_HH : TexteVariance::Echangee {
  using Tenseur = TenseurHHHH;
  using Soi = Tenseur1HHHH;
  using Maillons = LesMaillonsHHHH;
  using Deux = TenseurHH;
  using Deux1 = Tenseur1HH;
  using MaillonsDeux = LesMaillonsHH;
  using Dual = TenseurBB;
  using BaseNat = BaseH;
  using BaseDual = BaseB;
  static constexpr const char* nom = "Tenseur1HHHH";
  static constexpr const char* variance = "HHHH";
  static constexpr const char* premierNonSymetrique = "produit tensoriel a partir d'un premier tenseur non symétriques \n";
  static constexpr const char* changePlus = "Changeplus";
  static constexpr int sortieProduit = 2;
};

template <class V>
class Tenseur1Q_var : public Tenseur1Q_commun<V>
{
  using Base = Tenseur1Q_commun<V>;
  using Q = typename V::Tenseur;
  using Deux = typename V::Deux;
  using Dual = typename V::Dual;

 public:
  using Base::t;
  using Base::operator=;
  using Base::Change;

  // Zero tensor.
  Tenseur1Q_var() = default;
  // Every component val.
  explicit Tenseur1Q_var(double val) : Base(val) {}

  // a(1,1) b(1,1), a and b of dimension 1 or -1; the flag changes nothing in 1D.
  Tenseur1Q_var(bool normal, const Deux& a, const Deux& b);
  // Copy of an BBBB tensor of code 11; other codes stop.
  explicit Tenseur1Q_var(const Q& B);

  // A Tenseur1BB: A b(1,1); b of dimension 1 or -1.
  Deux& operator&&(const Dual& b) const override;
  Q& Transpose1et2avec3et4() const override;
  // A Tenseur1BB: b(1,1) A; b of dimension 1 or -1.
  Deux& Prod_gauche(const Dual& b) const override;

  // Temporaries Tenseur1BBBB holding a(1,1) b(1,1).
  static Q& Prod_tensoriel(const Deux& a, const Deux& b);
  static Q& Prod_tensoriel_barre(const Deux& a, const Deux& b);
  // A = B(1,1,1,1), whatever B's class.
  void TransfertDunTenseurGeneral(const Q& B);
  // Component in the local basis: A times the fourth power of gi(1)(1), into R (code 11).
  Q& Baselocale(Q& R, const typename V::BaseNat& gi) const;
  // Components in the frame of the vector gi(1), into R of code 11, 22 or 33.
  Q& ChangeBase(Q& R, const typename V::BaseDual& gi) const;

 protected:
  using Base::dimension;
  using Base::Cdex;
  using Base::Code11;
  // A temporary R (chain M) holding the same number (no metric).
  template <class R, class M>
  R& Copie() const
  {
    R* res = new R(t[0]);
    M::NouveauMaillon(res);
    return *res;
  }
};

#endif
