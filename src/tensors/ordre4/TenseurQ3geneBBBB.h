#ifndef TENSEURQ3GENEBBBB_H
#define TENSEURQ3GENEBBBB_H

// General three-dimensional fourth-order tensor A_ijkl, type code 30 (see TenseurQ3gene_var.h).

#include <iosfwd>

#include "tensors/ordre4/TenseurQ3gene_var.h"

class TenseurQ3geneBBBB : public TenseurQ3gene_var<TenseurQ3gene_var_BB>
{
 public:
  using TenseurQ3gene_var::TenseurQ3gene_var;
  using TenseurQ3gene_var::operator=;
};

// Same text as Ecriture / Lecture; >> requires a target of code 30.
std::ostream& operator<<(std::ostream& sort, const TenseurQ3geneBBBB& A);
std::istream& operator>>(std::istream& entree, TenseurQ3geneBBBB& A);

#endif
