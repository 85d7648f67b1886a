#ifndef NOEUDSESSAI_H
#define NOEUDSESSAI_H

// Nodes for the boundary tests: owned by the fixture, with coordinates at 0, t and t+dt.

#include <memory>
#include <vector>

#include "containers/Tableau.h"
#include "enums/Enum_ddl.h"
#include "geometry/Coordonnee.h"
#include "nodes/Ddl.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"

// The position degrees of freedom X1..Xdim.
inline Tableau<Ddl> Ddl_X(int dim = 3)
{
  Tableau<Ddl> t(dim);
  for (int i = 1; i <= dim; i++)
    t(i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1));
  return t;
}

// Layout X1, X2, X3 at each of n nodes.
inline DdlElement DdlPosition(int n)
{
  DdlElement ddl(n, 3);
  for (int r = 1; r <= n; r++)
    for (int i = 1; i <= 3; i++)
      ddl.Change_Enum(r, i, static_cast<Enum_ddl>(X1 + i - 1));
  return ddl;
}

class NoeudsEssai
{
 public:
  // A new node numbered after the others, at X at every time; owned by this object.
  Noeud* Ajoute(const Coordonnee& X, int mail = 1)
  {
    noeuds.emplace_back(new Noeud(static_cast<int>(noeuds.size()) + 1, X, X, X, Ddl_X(X.Dimension()), mail));
    return noeuds.back().get();
  }
  // Node i (1-based).
  Noeud* operator()(int i) { return noeuds[static_cast<size_t>(i - 1)].get(); }
  // The nodes of the given numbers, in that order.
  Tableau<Noeud*> Tab(std::initializer_list<int> nums)
  {
    Tableau<Noeud*> t(static_cast<int>(nums.size()));
    int k = 1;
    for (int n : nums)
      t(k++) = (*this)(n);
    return t;
  }

 private:
  std::vector<std::unique_ptr<Noeud>> noeuds;
};

#endif
