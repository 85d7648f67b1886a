#ifndef NB_ASSEMB_H
#define NB_ASSEMB_H

// The number of an assembly case: one numbering of the active unknowns of all nodes.
// Cases are numbered from 1; 0 names no case. A plain value, passed wherever a global
// vector or matrix is meant for one case.

class Nb_assemb
{
 public:
  // Case 0: no case yet.
  Nb_assemb() = default;
  // Case nn.
  explicit Nb_assemb(int nn) : n(nn) {}
  Nb_assemb(const Nb_assemb&) = default;
  Nb_assemb& operator=(const Nb_assemb&) = default;
  // Same case number.
  bool operator==(const Nb_assemb& a) const { return n == a.n; }
  bool operator!=(const Nb_assemb& a) const { return n != a.n; }

  int n = 0;  // the case number
};

#endif
