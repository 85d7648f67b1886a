#ifndef TENSEURQ2GENEBBHH_H
#define TENSEURQ2GENEBBHH_H

// General two-dimensional fourth-order tensor of variance BBHH, type code 20
// (TenseurQ2gene_var.h).

#include <iosfwd>

#include "tensors/ordre4/TenseurQ2gene_var.h"

class TenseurQ2geneBBHH : public TenseurQ2gene_var<TenseurQ2gene_var_BBHH>
{
 public:
  using TenseurQ2gene_var::TenseurQ2gene_var;
  using TenseurQ2gene_var::operator=;
};

// Same text as Ecriture / Lecture; >> requires a target of code 20.
std::ostream& operator<<(std::ostream& sort, const TenseurQ2geneBBHH& A);
std::istream& operator>>(std::istream& entree, TenseurQ2geneBBHH& A);

#endif
