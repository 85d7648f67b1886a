#ifndef TENSEUR2Q_MIXTE_VAR_H
#define TENSEUR2Q_MIXTE_VAR_H

// The body shared by the two-dimensional twins Tenseur2BBHH (A_ij^kl) and Tenseur2HHBB
// (A^ij_kl), written once for both variances: both minor symmetries, type code 22.
// Nine stored components in a block of listdouble9(): a 3x3 matrix over the index pairs
// 11, 22, 12, row by row, rows for the first pair. (i,j,k,l), (j,i,k,l),
// (i,j,l,k) and (j,i,l,k) are one stored value. Temporaries returned by reference are
// valid until the next LibereTenseurQ() (LibereTenseur() for second-order results) or
// the next =, += or -= of a tensor of their variance.
// Below, for Tenseur2BBHH; Tenseur2HHBB reads it with B and H exchanged.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"
#include "tensors/ordre4/Tenseur2Q_commun.h"
#include "tensors/ordre4/TexteVariance.h"

class ChangementIndex;
class Tenseur2BB; class Tenseur2HH;
class Tenseur2BBHH; class Tenseur2HHBB;

// Variance of Tenseur2BBHH.
struct Tenseur2Q_mixte_var_BB : TexteVariance::Meme {
  using Tenseur = TenseurBBHH;     // common base
  using Soi = Tenseur2BBHH;
  using Maillons = LesMaillonsBBHH;
  using Transpose = TenseurHHBB;   // the twin: the transpose
  using Transpose2 = Tenseur2HHBB;
  using MaillonsTranspose = LesMaillonsHHBB;
  using Un = TenseurBB;            // second order of the first pair
  using Un2 = Tenseur2BB;
  using MaillonsUn = LesMaillonsBB;
  using Deux = TenseurHH;          // second order of the last pair
  static constexpr const char* nom = "Tenseur2BBHH";
  static constexpr const char* variance = "BBHH";
};

// Variance of Tenseur2HHBB.
struct Tenseur2Q_mixte_var_HH : TexteVariance::Echangee {
  using Tenseur = TenseurHHBB;
  using Soi = Tenseur2HHBB;
  using Maillons = LesMaillonsHHBB;
  using Transpose = TenseurBBHH;
  using Transpose2 = Tenseur2BBHH;
  using MaillonsTranspose = LesMaillonsBBHH;
  using Un = TenseurHH;
  using Un2 = Tenseur2HH;
  using MaillonsUn = LesMaillonsHH;
  using Deux = TenseurBB;
  static constexpr const char* nom = "Tenseur2HHBB";
  static constexpr const char* variance = "HHBB";
};

template <class V>
class Tenseur2Q_mixte_var : public Tenseur2Q_commun<V>
{
  using Base = Tenseur2Q_commun<V>;
  using Q = typename V::Tenseur;
  using Un = typename V::Un;
  using Deux = typename V::Deux;

 public:
  using Base::t;
  using Base::operator=;
  using Base::Change;

  // Zero tensor.
  Tenseur2Q_mixte_var() = default;
  // Every component val.
  explicit Tenseur2Q_mixte_var(double val) : Base(val) {}

  // Product a_ij b^kl; a and b of dimension 2 or -2.
  Tenseur2Q_mixte_var(const Un& a, const Deux& b);
  // From an BBHH tensor: code 22 copied; a 1D tensor gives its component 1111 (the others
  // 0); codes 20, 30 and 33 are read at indices 1..2 (entries i >= j, k >= l kept as they
  // are, with a warning when B lacks the minor symmetries). Other codes stop.
  explicit Tenseur2Q_mixte_var(const Q& B);

  // A Tenseur2BB: R_ij = A_ij^kl a_kl; a of dimension 2 or -2.
  Un& operator&&(const Un& a) const override;
  // A Tenseur2HHBB with the transposed matrix.
  typename V::Transpose& Transpose1et2avec3et4() const override;

  // Temporary Tenseur2BBHH: a_ij b^kl.
  static Q& Prod_tensoriel(const Un& a, const Deux& b);
  // The 3x3 table.
  void Affiche_bidim(std::ostream& sort) const;

 protected:
  using Base::dimension;
  using Base::Cdex;
  using Base::Code22;
};

#endif
