#ifndef TENSEURQ1_TROISSYM_BBBB_H
#define TENSEURQ1_TROISSYM_BBBB_H

// One-dimensional fourth-order tensor of the fully symmetric family, type code 106 (see
// TenseurQ1_troisSym_var.h).

#include <iosfwd>

#include "tensors/ordre4/TenseurQ1_troisSym_var.h"

class TenseurQ1_troisSym_BBBB : public TenseurQ1_troisSym_var<TenseurQ1_troisSym_var_BB>
{
 public:
  using TenseurQ1_troisSym_var::TenseurQ1_troisSym_var;
  using TenseurQ1_troisSym_var::operator=;
};

// Same text as Ecriture / Lecture; >> requires a target of code 106.
std::ostream& operator<<(std::ostream& sort, const TenseurQ1_troisSym_BBBB& A);
std::istream& operator>>(std::istream& entree, TenseurQ1_troisSym_BBBB& A);

#endif
