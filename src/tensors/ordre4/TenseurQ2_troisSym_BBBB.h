#ifndef TENSEURQ2_TROISSYM_BBBB_H
#define TENSEURQ2_TROISSYM_BBBB_H

// Two-dimensional fourth-order tensor with both minor symmetries and the major one,
// type code 206 (see TenseurQ2_troisSym_var.h).

#include <iosfwd>

#include "tensors/ordre4/TenseurQ2_troisSym_var.h"

class TenseurQ2_troisSym_BBBB : public TenseurQ2_troisSym_var<TenseurQ2_troisSym_var_BB>
{
 public:
  using TenseurQ2_troisSym_var::TenseurQ2_troisSym_var;
  using TenseurQ2_troisSym_var::operator=;
};

// Same text as Ecriture / Lecture; >> requires a target of code 206.
std::ostream& operator<<(std::ostream& sort, const TenseurQ2_troisSym_BBBB& A);
std::istream& operator>>(std::istream& entree, TenseurQ2_troisSym_BBBB& A);

#endif
