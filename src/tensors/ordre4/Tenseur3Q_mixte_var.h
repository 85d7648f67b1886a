#ifndef TENSEUR3Q_MIXTE_VAR_H
#define TENSEUR3Q_MIXTE_VAR_H

// The body shared by the three-dimensional twins Tenseur3BBHH (A_ij^kl) and Tenseur3HHBB
// (A^ij_kl), written once for both variances: both minor symmetries, type code 33.
// 36 stored components in a block of listdouble36(): a 6x6 matrix, rows the pair (i,j),
// columns the pair (k,l), pairs numbered 11, 22, 33, 21, 32, 31. Temporaries returned by
// reference are valid until the next LibereTenseurQ() (LibereTenseur() for second-order
// results) or the next =, += or -= of a tensor of their variance.
// Below, for Tenseur3BBHH; Tenseur3HHBB reads it with B and H exchanged.

#include <iosfwd>
#include <list>

#include "geometry/Reels.h"
#include "tensors/ordre4/TenseurQ.h"
#include "tensors/ordre4/Tenseur3Q_commun.h"
#include "tensors/ordre4/TexteVariance.h"

class ChangementIndex;
class Tenseur3BB; class Tenseur3HH;
class Tenseur3BBBB; class Tenseur3HHHH; class Tenseur3BBHH; class Tenseur3HHBB;

// Variance of Tenseur3BBHH.
struct Tenseur3Q_mixte_var_BB : TexteVariance::Meme {
  using Tenseur = TenseurBBHH;     // common base
  using Soi = Tenseur3BBHH;
  using Maillons = LesMaillonsBBHH;
  using Transpose = TenseurHHBB;   // the twin: the transpose
  using Transpose3 = Tenseur3HHBB;
  using MaillonsTranspose = LesMaillonsHHBB;
  using Un = TenseurBB;            // second order of the first pair
  using Un3 = Tenseur3BB;
  using MaillonsUn = LesMaillonsBB;
  using Deux = TenseurHH;          // second order of the last pair
  using Deux3 = Tenseur3HH;
  using MaillonsDeux = LesMaillonsHH;
  using Q4 = TenseurBBBB;          // fourth order of the first pair's variance
  using Q4_3 = Tenseur3BBBB;
  using MaillonsQ4 = LesMaillonsBBBB;
  static constexpr const char* nom = "Tenseur3BBHH";
  static constexpr const char* variance = "BBHH";
  // The symmetrised product writes its report without the accent.
  static constexpr bool accentBarre = false;
};

// Variance of Tenseur3HHBB.
struct Tenseur3Q_mixte_var_HH : TexteVariance::Echangee {
  using Tenseur = TenseurHHBB;
  using Soi = Tenseur3HHBB;
  using Maillons = LesMaillonsHHBB;
  using Transpose = TenseurBBHH;
  using Transpose3 = Tenseur3BBHH;
  using MaillonsTranspose = LesMaillonsBBHH;
  using Un = TenseurHH;
  using Un3 = Tenseur3HH;
  using MaillonsUn = LesMaillonsHH;
  using Deux = TenseurBB;
  using Deux3 = Tenseur3BB;
  using MaillonsDeux = LesMaillonsBB;
  using Q4 = TenseurHHHH;
  using Q4_3 = Tenseur3HHHH;
  using MaillonsQ4 = LesMaillonsHHHH;
  static constexpr const char* nom = "Tenseur3HHBB";
  static constexpr const char* variance = "HHBB";
  // The symmetrised product writes its report with the accent.
  static constexpr bool accentBarre = true;
};

template <class V>
class Tenseur3Q_mixte_var : public Tenseur3Q_commun<V>
{
  using Base = Tenseur3Q_commun<V>;
  using Q = typename V::Tenseur;
  using Un = typename V::Un;
  using Deux = typename V::Deux;

 public:
  using Base::t;
  using Base::operator=;
  using Base::Change;

  // Zero tensor.
  Tenseur3Q_mixte_var() = default;
  // Every component val.
  explicit Tenseur3Q_mixte_var(double val) : Base(val) {}
  // Tensor product a^ij b_kl; a and b of dimension 3 or -3.
  Tenseur3Q_mixte_var(const Un& a, const Deux& b);
  // From an BBHH tensor of code 33 or 30 (stored entries i >= j, k >= l taken as they
  // are, with a warning when B lacks the minor symmetries); other codes stop the run.
  explicit Tenseur3Q_mixte_var(const Q& B);

  // A Tenseur3BB: r_ij = A_ij^kl a_kl; a of dimension 3 or -3.
  Un& operator&&(const Un& a) const override;
  // A Tenseur3HHBB, the transposed 6x6 matrix.
  typename V::Transpose& Transpose1et2avec3et4() const override;
  // A Tenseur3HH: r_kl = F_ij A_ij^kl.
  Deux& Prod_gauche(const Deux& F) const override;

  // A Tenseur3BB: r^ij = A_ij^kl a^lk.
  Un& ContractionVerticale(const Un& a) const;
  // A Tenseur3BBBB: A_ij^kl B^klmn; B of code 33.
  typename V::Q4& operator&&(const typename V::Q4& B) const;
  // A Tenseur3BBHH: A_ij^kl B^kl_mn; B of code 33.
  Q& operator&&(const Q& B) const;
  // Temporaries Tenseur3BBHH: a^ij b_kl, and the symmetrised product
  // 1/4 (a(i,k) b(j,l) + a(j,k) b(i,l) + a(i,l) b(j,k) + a(j,l) b(i,k)).
  static Q& Prod_tensoriel(const Un& a, const Deux& b);
  static Q& Prod_tensoriel_barre(const Un& a, const Deux& b);

 protected:
  using Base::dimension;
  using Base::Cdex;
  using Base::Code33;
};

#endif
