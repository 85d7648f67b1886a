#ifndef CHANGEMENTINDEX_H
#define CHANGEMENTINDEX_H

// Index map of a concrete second-order tensor class: stored position <-> (i, j).
// Each class of dimension 2 or 3 owns one, built on first use and never destroyed.

#include "containers/Tableau.h"
#include "containers/Tableau2.h"

class ChangementIndex
{
 public:
  // N stored positions in dimension d; position n holds (ii[n-1], jj[n-1]). For a
  // symmetric storage, (j, i) shares the position of (i, j).
  ChangementIndex(int N, int d, const int* ii, const int* jj);

  Tableau<int> idx_i;     // first index of each stored position
  Tableau<int> idx_j;     // second index of each stored position
  Tableau2<int> odVect;   // stored position of (i, j)
};

#endif
