#ifndef TENSEURQ3GENEBBHH_H
#define TENSEURQ3GENEBBHH_H

// General three-dimensional fourth-order tensor A_ij^kl, type code 30 (see TenseurQ3gene_var.h).

#include <iosfwd>

#include "tensors/ordre4/TenseurQ3gene_var.h"

class TenseurQ3geneBBHH : public TenseurQ3gene_var<TenseurQ3gene_var_BBHH>
{
 public:
  using TenseurQ3gene_var::TenseurQ3gene_var;
  using TenseurQ3gene_var::operator=;
};

// Same text as Ecriture / Lecture; >> requires a target of code 30.
std::ostream& operator<<(std::ostream& sort, const TenseurQ3geneBBHH& A);
std::istream& operator>>(std::istream& entree, TenseurQ3geneBBHH& A);

#endif
