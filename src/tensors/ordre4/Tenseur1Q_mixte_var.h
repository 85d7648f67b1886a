#ifndef TENSEUR1Q_MIXTE_VAR_H
#define TENSEUR1Q_MIXTE_VAR_H

// The body shared by the one-dimensional twins Tenseur1BBHH (A_11^11) and Tenseur1HHBB
// (A^11_11), written once for both variances: type code 11, one stored component in a
// block of listdouble1(). Temporaries returned by reference are valid until the next
// LibereTenseurQ() (LibereTenseur() for second-order results) or the next =, += or -= of
// a tensor of their variance.
// Below, for Tenseur1BBHH; Tenseur1HHBB reads it with B and H exchanged.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"
#include "tensors/ordre4/Tenseur1Q_commun.h"
#include "tensors/ordre4/TexteVariance.h"

class ChangementIndex;
class Tenseur1BB; class Tenseur1HH;
class Tenseur1BBHH; class Tenseur1HHBB;

// Variance of Tenseur1BBHH.
struct Tenseur1Q_mixte_var_BB : TexteVariance::Meme {
  using Tenseur = TenseurBBHH;     // common base
  using Soi = Tenseur1BBHH;
  using Maillons = LesMaillonsBBHH;
  using Transpose = TenseurHHBB;   // the twin: the transpose
  using Transpose1 = Tenseur1HHBB;
  using MaillonsTranspose = LesMaillonsHHBB;
  using Un = TenseurBB;            // second order of the first pair
  using Un1 = Tenseur1BB;
  using MaillonsUn = LesMaillonsBB;
  using Deux = TenseurHH;          // second order of the last pair
  using Deux1 = Tenseur1HH;
  using MaillonsDeux = LesMaillonsHH;
  static constexpr const char* nom = "Tenseur1BBHH";
  static constexpr const char* variance = "BBHH";
  // The name of ChangePlus in its report.
  static constexpr const char* changePlus = "ChangePlus";
};

// Variance of Tenseur1HHBB.
struct Tenseur1Q_mixte_var_HH : TexteVariance::Echangee {
  using Tenseur = TenseurHHBB;
  using Soi = Tenseur1HHBB;
  using Maillons = LesMaillonsHHBB;
  using Transpose = TenseurBBHH;
  using Transpose1 = Tenseur1BBHH;
  using MaillonsTranspose = LesMaillonsBBHH;
  using Un = TenseurHH;
  using Un1 = Tenseur1HH;
  using MaillonsUn = LesMaillonsHH;
  using Deux = TenseurBB;
  using Deux1 = Tenseur1BB;
  using MaillonsDeux = LesMaillonsBB;
  static constexpr const char* nom = "Tenseur1HHBB";
  static constexpr const char* variance = "HHBB";
  static constexpr const char* changePlus = "ChangePlus";
};

template <class V>
class Tenseur1Q_mixte_var : public Tenseur1Q_commun<V>
{
  using Base = Tenseur1Q_commun<V>;
  using Q = typename V::Tenseur;
  using Un = typename V::Un;
  using Deux = typename V::Deux;

 public:
  using Base::t;
  using Base::operator=;
  using Base::Change;

  // Zero tensor.
  Tenseur1Q_mixte_var() = default;
  // Every component val.
  explicit Tenseur1Q_mixte_var(double val) : Base(val) {}

  // a_11 b^11, a and b of dimension 1.
  Tenseur1Q_mixte_var(const Un& a, const Deux& b);
  // Copy of an BBHH tensor of code 11; other codes stop.
  explicit Tenseur1Q_mixte_var(const Q& B);

  // A Tenseur1BB: A a_11; a of dimension 1.
  Un& operator&&(const Un& a) const override;
  // A Tenseur1HHBB holding the same number.
  typename V::Transpose& Transpose1et2avec3et4() const override;
  // A Tenseur1HH: F^11 A; F of dimension 1.
  Deux& Prod_gauche(const Deux& F) const override;

  // Temporary Tenseur1BBHH holding a_11 b^11.
  static Q& Prod_tensoriel(const Un& a, const Deux& b);

 protected:
  using Base::dimension;
  using Base::Cdex;
  using Base::Code11;
};

#endif
