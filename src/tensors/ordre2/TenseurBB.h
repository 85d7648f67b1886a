#ifndef TENSEURBB_H
#define TENSEURBB_H

// Second-order tensor with two lower (covariant) indices, A_ij.
//
// Concrete classes: Tenseur1BB (code 1), Tenseur2BB (2), Tenseur3BB (3), Tenseur_ns2BB
// (-2), Tenseur_ns3BB (-3). Operators that return a tensor return a temporary: a tensor
// allocated by the operation and registered in the chain of its variance. A reference
// to a temporary is valid until the next LibereTenseur() or the next assignment into a
// tensor of the same variance (or, for Tenseur3BB, its += and -=).

#include "tensors/ordre2/LesMaillons_var.h"
#include "tensors/ordre2/Tenseur_var.h"

class TenseurBB : public Tenseur_var<Tenseur_var_BB>
{
 public:
  // Copies B, then frees every BB temporary (B included when it is one).
  virtual TenseurBB& operator=(const TenseurBB& B) = 0;
  // Temporaries HH, HB, BH holding the same component values (no metric).
  virtual TenseurHH& Monte2Indices() const = 0;
  virtual TenseurHB& MontePremierIndice() const = 0;
  virtual TenseurBH& MonteDernierIndice() const = 0;
  // In place: A' = beta A beta^T.
  void ChBase(const Mat_pleine& beta);
};

// One registered BB temporary; owns its tensor.
class PtTenseurBB : public PtTenseur_var<PtTenseurBB, TenseurBB>
{
 public:
  using PtTenseur_var::PtTenseur_var;
};

// The chain of BB temporaries.
class LesMaillonsBB : public LesMaillons_var<PtTenseurBB, TenseurBB>
{
 public:
  static inline int& nbmailBB = nbmail;  // the chain's count, under its own name
};

// x times A: A's own operator*(x), a temporary BB.
TenseurBB& operator*(double x, const TenseurBB& A);
// v times A: the covariant vector A_ij v^j (an index lowered by A); A's own A*v.
CoordonneeB operator*(const CoordonneeH& v, const TenseurBB& A);

#endif
