#ifndef TENSEURBH_H
#define TENSEURBH_H

// Mixed second-order tensor, first index lower and second upper, A_i^j.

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
class PtTenseurBH : public ObjetRecycle
{
 public:
  PtTenseurBH(PtTenseurBH* prec, const TenseurBH* tens) : precedent(prec), tenseur(tens) {}
  ~PtTenseurBH() { delete tenseur; }
  PtTenseurBH(const PtTenseurBH&) = delete;
  PtTenseurBH& operator=(const PtTenseurBH&) = delete;

  PtTenseurBH* precedent;    // link registered just before, null for the oldest; not owned
  const TenseurBH* tenseur;  // the temporary; owned
};

// The chain of BH temporaries (process-wide, one thread).
class LesMaillonsBH
{
 public:
  // Registers p (allocated with new) as a temporary; the chain now owns it.
  static void NouveauMaillon(const TenseurBH* p);
  // Deletes every registered BH temporary; does nothing on an empty chain.
  static void Libere();
  // Number of registered temporaries.
  static int NbMaillon() { return nbmailBH; }

  static PtTenseurBH* maille;  // most recent link, null when empty; owned
  static int nbmailBH;         // number of links
};

// x times A: A's own operator*(x), a temporary BH.
TenseurBH& operator*(double x, const TenseurBH& A);
// v^i A_i^j: the transpose of A (a temporary HB) times v.
CoordonneeH operator*(const CoordonneeH& v, const TenseurBH& A);

#endif
