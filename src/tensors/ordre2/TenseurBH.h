#ifndef TENSEURBH_H
#define TENSEURBH_H

// Mixed second-order tensor, first index lower and second upper, A_i^j.

#include "tensors/ordre2/LesMaillons_var.h"
#include "tensors/ordre2/Tenseur_mixte_var.h"

class TenseurBH : public Tenseur_mixte_var<Tenseur_mixte_var_BH>
{
 public:
  // Copies B, then frees every BH temporary (B included when it is one).
  virtual TenseurBH& operator=(const TenseurBH& B) = 0;
  // In place: beta acts on the lower index, gamma on the upper one.
  void ChBase(const Mat_pleine& beta, const Mat_pleine& gamma);
  // dA holds the variation of A in the old basis and receives that of A' in the new one.
  void Var_tenseur_dans_nouvelle_base(const Mat_pleine& beta, TenseurBH& dA, const Mat_pleine& dbeta,
                                      const Mat_pleine& gamma, const Mat_pleine& dgamma) const;
};

// One registered BH temporary; owns its tensor.
class PtTenseurBH : public PtTenseur_var<PtTenseurBH, TenseurBH>
{
 public:
  using PtTenseur_var::PtTenseur_var;
};

// The chain of BH temporaries.
class LesMaillonsBH : public LesMaillons_var<PtTenseurBH, TenseurBH>
{
 public:
  static inline int& nbmailBH = nbmail;  // the chain's count, under its own name
};

// x times A: A's own operator*(x), a temporary BH.
TenseurBH& operator*(double x, const TenseurBH& A);
// v^i A_i^j: the transpose of A (a temporary HB) times v.
CoordonneeH operator*(const CoordonneeH& v, const TenseurBH& A);

#endif
