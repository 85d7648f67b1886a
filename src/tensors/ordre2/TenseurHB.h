#ifndef TENSEURHB_H
#define TENSEURHB_H

// Mixed second-order tensor, first index upper and second lower, A^i_j.

#include "tensors/ordre2/LesMaillons_var.h"
#include "tensors/ordre2/Tenseur_mixte_var.h"

class TenseurHB : public Tenseur_mixte_var<Tenseur_mixte_var_HB>
{
 public:
  // Copies B, then frees every HB temporary (B included when it is one).
  virtual TenseurHB& operator=(const TenseurHB& B) = 0;
  // In place: A' = gamma A beta^T (gamma on the upper index, beta on the lower one).
  void ChBase(const Mat_pleine& beta, const Mat_pleine& gamma);
  // dA holds the variation of A in the old basis and receives that of A' in the new one.
  void Var_tenseur_dans_nouvelle_base(const Mat_pleine& beta, TenseurHB& dA, const Mat_pleine& dbeta,
                                      const Mat_pleine& gamma, const Mat_pleine& dgamma) const;
};

// One registered HB temporary; owns its tensor.
class PtTenseurHB : public PtTenseur_var<PtTenseurHB, TenseurHB>
{
 public:
  using PtTenseur_var::PtTenseur_var;
};

// The chain of HB temporaries.
class LesMaillonsHB : public LesMaillons_var<PtTenseurHB, TenseurHB>
{
 public:
  static inline int& nbmailHB = nbmail;  // the chain's count, under its own name
};

// x times A: A's own operator*(x), a temporary HB.
TenseurHB& operator*(double x, const TenseurHB& A);
// v^i A_i^j: the transpose of A (a temporary BH) times v.
CoordonneeB operator*(const CoordonneeB& v, const TenseurHB& A);

#endif
