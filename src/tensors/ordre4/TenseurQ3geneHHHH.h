#ifndef TENSEURQ3GENEHHHH_H
#define TENSEURQ3GENEHHHH_H

// General three-dimensional fourth-order tensor A^ijkl, type code 30 (see TenseurQ3gene_var.h).

#include <iosfwd>

#include "tensors/ordre4/TenseurQ3gene_var.h"

class TenseurQ3geneHHHH : public TenseurQ3gene_var<TenseurQ3gene_var_HH>
{
 public:
  using TenseurQ3gene_var::TenseurQ3gene_var;
  using TenseurQ3gene_var::operator=;
};

// Same text as Ecriture / Lecture; >> requires a target of code 30.
std::ostream& operator<<(std::ostream& sort, const TenseurQ3geneHHHH& A);
std::istream& operator>>(std::istream& entree, TenseurQ3geneHHHH& A);

#endif
