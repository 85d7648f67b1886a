#ifndef TENSEURQ_H
#define TENSEURQ_H

// The eight abstract fourth-order tensors, their chains of temporaries and their release.
//
// The four letters give the position of the four indices (H upper, B lower). Each class
// holds a type code (Dimension()) and a pointer to its stored components; the concrete
// classes take the components as one block of a pool of Reels.h and give it back when
// destroyed. Operators that return a tensor return a temporary: a heap object registered
// in the chain of its own variance. A reference to a temporary is valid until the next
// LibereTenseurQ() or the next =, += or -= of a concrete tensor of that variance.
//
// Type codes: 11, 22, 33 minor symmetries (1D to 3D); 106, 206, 306 minor and major
// symmetries; 10, 20, 30 general.
//
// The interface, the nodes and the chains are written once in TenseurQ_var.h.

#include "tensors/ordre2/LesMaillons_var.h"
#include "tensors/ordre4/TenseurQ_var.h"

// Fourth-order tensor of variance HHHH.
class TenseurHHHH : public TenseurQ_contracte_var<TenseurQ_var_HHHH>
{
 public:
  // Copies B, then frees the HHHH temporaries (B included when it is one).
  virtual TenseurHHHH& operator=(const TenseurHHHH& B) = 0;
};

// One registered HHHH temporary; owns its tensor.
class PtTenseurHHHH : public PtTenseur_var<PtTenseurHHHH, TenseurHHHH>
{
 public:
  using PtTenseur_var::PtTenseur_var;
};

// The chain of HHHH temporaries.
class LesMaillonsHHHH : public LesMaillons_var<PtTenseurHHHH, TenseurHHHH>
{
 public:
  static inline int& nbmailHHHH = nbmail;  // the chain's count, under its own name
};

// Fourth-order tensor of variance BBBB.
class TenseurBBBB : public TenseurQ_contracte_var<TenseurQ_var_BBBB>
{
 public:
  // Copies B, then frees the BBBB temporaries (B included when it is one).
  virtual TenseurBBBB& operator=(const TenseurBBBB& B) = 0;
};

// One registered BBBB temporary; owns its tensor.
class PtTenseurBBBB : public PtTenseur_var<PtTenseurBBBB, TenseurBBBB>
{
 public:
  using PtTenseur_var::PtTenseur_var;
};

// The chain of BBBB temporaries.
class LesMaillonsBBBB : public LesMaillons_var<PtTenseurBBBB, TenseurBBBB>
{
 public:
  static inline int& nbmailBBBB = nbmail;  // the chain's count, under its own name
};

// Fourth-order tensor of variance HHBB.
class TenseurHHBB : public TenseurQ_var<TenseurQ_var_HHBB>
{
 public:
  // Copies B, then frees the HHBB temporaries (B included when it is one).
  virtual TenseurHHBB& operator=(const TenseurHHBB& B) = 0;
};

// One registered HHBB temporary; owns its tensor.
class PtTenseurHHBB : public PtTenseur_var<PtTenseurHHBB, TenseurHHBB>
{
 public:
  using PtTenseur_var::PtTenseur_var;
};

// The chain of HHBB temporaries.
class LesMaillonsHHBB : public LesMaillons_var<PtTenseurHHBB, TenseurHHBB>
{
 public:
  static inline int& nbmailHHBB = nbmail;  // the chain's count, under its own name
};

// Fourth-order tensor of variance BBHH.
class TenseurBBHH : public TenseurQ_var<TenseurQ_var_BBHH>
{
 public:
  // Copies B, then frees the BBHH temporaries (B included when it is one).
  virtual TenseurBBHH& operator=(const TenseurBBHH& B) = 0;
};

// One registered BBHH temporary; owns its tensor.
class PtTenseurBBHH : public PtTenseur_var<PtTenseurBBHH, TenseurBBHH>
{
 public:
  using PtTenseur_var::PtTenseur_var;
};

// The chain of BBHH temporaries.
class LesMaillonsBBHH : public LesMaillons_var<PtTenseurBBHH, TenseurBBHH>
{
 public:
  static inline int& nbmailBBHH = nbmail;  // the chain's count, under its own name
};

// Fourth-order tensor of variance HBHB.
class TenseurHBHB : public TenseurQ_var<TenseurQ_var_HBHB>
{
 public:
  // Copies B, then frees the HBHB temporaries (B included when it is one).
  virtual TenseurHBHB& operator=(const TenseurHBHB& B) = 0;
};

// One registered HBHB temporary; owns its tensor.
class PtTenseurHBHB : public PtTenseur_var<PtTenseurHBHB, TenseurHBHB>
{
 public:
  using PtTenseur_var::PtTenseur_var;
};

// The chain of HBHB temporaries.
class LesMaillonsHBHB : public LesMaillons_var<PtTenseurHBHB, TenseurHBHB>
{
 public:
  static inline int& nbmailHBHB = nbmail;  // the chain's count, under its own name
};

// Fourth-order tensor of variance BHBH.
class TenseurBHBH : public TenseurQ_var<TenseurQ_var_BHBH>
{
 public:
  // Copies B, then frees the BHBH temporaries (B included when it is one).
  virtual TenseurBHBH& operator=(const TenseurBHBH& B) = 0;
};

// One registered BHBH temporary; owns its tensor.
class PtTenseurBHBH : public PtTenseur_var<PtTenseurBHBH, TenseurBHBH>
{
 public:
  using PtTenseur_var::PtTenseur_var;
};

// The chain of BHBH temporaries.
class LesMaillonsBHBH : public LesMaillons_var<PtTenseurBHBH, TenseurBHBH>
{
 public:
  static inline int& nbmailBHBH = nbmail;  // the chain's count, under its own name
};

// Fourth-order tensor of variance HBBH.
class TenseurHBBH : public TenseurQ_var<TenseurQ_var_HBBH>
{
 public:
  // Copies B, then frees the HBBH temporaries (B included when it is one).
  virtual TenseurHBBH& operator=(const TenseurHBBH& B) = 0;
};

// One registered HBBH temporary; owns its tensor.
class PtTenseurHBBH : public PtTenseur_var<PtTenseurHBBH, TenseurHBBH>
{
 public:
  using PtTenseur_var::PtTenseur_var;
};

// The chain of HBBH temporaries.
class LesMaillonsHBBH : public LesMaillons_var<PtTenseurHBBH, TenseurHBBH>
{
 public:
  static inline int& nbmailHBBH = nbmail;  // the chain's count, under its own name
};

// Fourth-order tensor of variance BHHB.
class TenseurBHHB : public TenseurQ_var<TenseurQ_var_BHHB>
{
 public:
  // Copies B, then frees the BHHB temporaries (B included when it is one).
  virtual TenseurBHHB& operator=(const TenseurBHHB& B) = 0;
};

// One registered BHHB temporary; owns its tensor.
class PtTenseurBHHB : public PtTenseur_var<PtTenseurBHHB, TenseurBHHB>
{
 public:
  using PtTenseur_var::PtTenseur_var;
};

// The chain of BHHB temporaries.
class LesMaillonsBHHB : public LesMaillons_var<PtTenseurBHHB, TenseurBHHB>
{
 public:
  static inline int& nbmailBHHB = nbmail;  // the chain's count, under its own name
};

// Frees the temporaries of the eight variances, in the order HHHH, BBBB, BBHH, HHBB,
// HBHB, BHBH, HBBH, BHHB. Every reference to a fourth-order temporary is invalid afterwards.
void LibereTenseurQ();

// r times A: A's own operator*(r), the same temporary as A * r.
TenseurHHHH& operator*(double r, const TenseurHHHH& A);
TenseurBBBB& operator*(double r, const TenseurBBBB& A);
// b && A: A's Prod_gauche(b), a temporary HH.
TenseurHH& operator&&(const TenseurBB& b, const TenseurHHHH& A);

#endif
