#ifndef TENSEURQ1GENEHBBH_H
#define TENSEURQ1GENEHBBH_H

// One-dimensional general fourth-order tensor of variance HBBH, type code 10
// (TenseurQ1gene_var.h).

#include <iosfwd>

#include "tensors/ordre4/TenseurQ1gene_var.h"

class TenseurQ1geneHBBH : public TenseurQ1gene_var<TenseurQ1gene_var_HBBH>
{
 public:
  using TenseurQ1gene_var::TenseurQ1gene_var;
  using TenseurQ1gene_var::operator=;
};

// Same text as Ecriture / Lecture; >> requires a target of code 10.
std::ostream& operator<<(std::ostream& sort, const TenseurQ1geneHBBH& A);
std::istream& operator>>(std::istream& entree, TenseurQ1geneHBBH& A);

#endif
