#ifndef TENSEURQ2GENEHHHH_H
#define TENSEURQ2GENEHHHH_H

// General two-dimensional fourth-order tensor A^ijkl, type code 20 (TenseurQ2gene_var.h).

#include <iosfwd>

#include "tensors/ordre4/TenseurQ2gene_var.h"

class TenseurQ2geneHHHH : public TenseurQ2gene_var<TenseurQ2gene_var_HHHH>
{
 public:
  using TenseurQ2gene_var::TenseurQ2gene_var;
  using TenseurQ2gene_var::operator=;
};

// Same text as Ecriture / Lecture; >> requires a target of code 20.
std::ostream& operator<<(std::ostream& sort, const TenseurQ2geneHHHH& A);
std::istream& operator>>(std::istream& entree, TenseurQ2geneHHHH& A);

#endif
