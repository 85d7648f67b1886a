#ifndef TENSEURQ3_TROISSYM_BBBB_H
#define TENSEURQ3_TROISSYM_BBBB_H

// Three-dimensional fourth-order tensor with both minor symmetries and the major one,
// type code 306 (see TenseurQ3_troisSym_var.h).

#include <iosfwd>

#include "tensors/ordre4/TenseurQ3_troisSym_var.h"

class TenseurQ3_troisSym_BBBB : public TenseurQ3_troisSym_var<TenseurQ3_troisSym_var_BB>
{
 public:
  using TenseurQ3_troisSym_var::TenseurQ3_troisSym_var;
  using TenseurQ3_troisSym_var::operator=;
};

// Same text as Ecriture / Lecture; >> requires a target of code 306.
std::ostream& operator<<(std::ostream& sort, const TenseurQ3_troisSym_BBBB& A);
std::istream& operator>>(std::istream& entree, TenseurQ3_troisSym_BBBB& A);

#endif
