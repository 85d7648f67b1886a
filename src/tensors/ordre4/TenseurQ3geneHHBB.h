#ifndef TENSEURQ3GENEHHBB_H
#define TENSEURQ3GENEHHBB_H

// General three-dimensional fourth-order tensor A^ij_kl, type code 30 (see TenseurQ3gene_var.h).

#include <iosfwd>

#include "tensors/ordre4/TenseurQ3gene_var.h"

class TenseurQ3geneHHBB : public TenseurQ3gene_var<TenseurQ3gene_var_HHBB>
{
 public:
  using TenseurQ3gene_var::TenseurQ3gene_var;
  using TenseurQ3gene_var::operator=;
};

// Same text as Ecriture / Lecture; >> requires a target of code 30.
std::ostream& operator<<(std::ostream& sort, const TenseurQ3geneHHBB& A);
std::istream& operator>>(std::istream& entree, TenseurQ3geneHHBB& A);

#endif
