#ifndef TENSEURQ2GENEHHBB_H
#define TENSEURQ2GENEHHBB_H

// General two-dimensional fourth-order tensor of variance HHBB, type code 20
// (TenseurQ2gene_var.h).

#include <iosfwd>

#include "tensors/ordre4/TenseurQ2gene_var.h"

class TenseurQ2geneHHBB : public TenseurQ2gene_var<TenseurQ2gene_var_HHBB>
{
 public:
  using TenseurQ2gene_var::TenseurQ2gene_var;
  using TenseurQ2gene_var::operator=;
};

// Same text as Ecriture / Lecture; >> requires a target of code 20.
std::ostream& operator<<(std::ostream& sort, const TenseurQ2geneHHBB& A);
std::istream& operator>>(std::istream& entree, TenseurQ2geneHHBB& A);

#endif
