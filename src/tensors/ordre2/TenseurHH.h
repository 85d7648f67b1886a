#ifndef TENSEURHH_H
#define TENSEURHH_H

// Second-order tensor with two upper (contravariant) indices, A^ij.
//
// Concrete classes: Tenseur1HH (code 1), Tenseur2HH (2), Tenseur3HH (3), Tenseur_ns2HH
// (-2), Tenseur_ns3HH (-3). Operators that return a tensor return a temporary: a tensor
// allocated by the operation and registered in the chain of its variance. A reference
// to a temporary is valid until the next LibereTenseur() or the next assignment into a
// tensor of the same variance (or, for Tenseur3HH, its += and -=).

#include "tensors/ordre2/LesMaillons_var.h"
#include "tensors/ordre2/Tenseur_var.h"

class TenseurHH : public Tenseur_var<Tenseur_var_HH>
{
 public:
  // Copies B, then frees every HH temporary (B included when it is one).
  virtual TenseurHH& operator=(const TenseurHH& B) = 0;
  // Temporaries BB, BH, HB holding the same component values (no metric).
  virtual TenseurBB& Baisse2Indices() const = 0;
  virtual TenseurBH& BaissePremierIndice() const = 0;
  virtual TenseurHB& BaisseDernierIndice() const = 0;
  // In place: A' = gamma A gamma^T, or with inverse set M^-1 A M^-T for M = gamma.
  void ChBase(const Mat_pleine& gamma, bool inverse = false);
};

// One registered HH temporary; owns its tensor.
class PtTenseurHH : public PtTenseur_var<PtTenseurHH, TenseurHH>
{
 public:
  using PtTenseur_var::PtTenseur_var;
};

// The chain of HH temporaries.
class LesMaillonsHH : public LesMaillons_var<PtTenseurHH, TenseurHH>
{
 public:
  static inline int& nbmailHH = nbmail;  // the chain's count, under its own name
};

// x times A: A's own operator*(x), a temporary HH.
TenseurHH& operator*(double x, const TenseurHH& A);
// v times A: the contravariant vector A^ij v_j (an index raised by A); A's own A*v.
CoordonneeH operator*(const CoordonneeB& v, const TenseurHH& A);

#endif
