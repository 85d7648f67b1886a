#ifndef NOEUD_TABLES_H
#define NOEUD_TABLES_H

// Bookkeeping of the shared index tables of nodes (used by the Noeud sources only).
// A table has N+2 entries: 1..N by key, N+1 use count, N+2 number of items.

#include "mesh/Noeud.h"

namespace NoeudTables {

// Table of a layout of n items whose item i has the key cle(i): the first table of the
// list when it fits (no allocation), else an equal table of the list (entries 1..N), else
// a new table put at the front with use count 0.
template <class Cle>
Noeud::PosiTable ChoisirTable(Noeud::ListeTables& liste, int N, int n, Cle cle)
{
  if (!liste.empty())
  {
    const Tableau<int>& t = liste.front();
    if (t(N + 2) == n)
    {
      bool egal = true;
      for (int i = 1; i <= n && egal; ++i) egal = (t(cle(i)) == i);
      if (egal) return liste.begin();
    }
  }
  Tableau<int> t(N + 2);
  for (int i = 1; i <= n; ++i) t(cle(i)) = i;
  t(N + 2) = n;
  for (auto it = liste.begin(); it != liste.end(); ++it)
  {
    bool egal = true;
    for (int k = 1; k <= N && egal; ++k) egal = ((*it)(k) == t(k));
    if (egal) return it;
  }
  liste.push_front(t);
  return liste.begin();
}

// Gives up the use of `courant` (the table leaves the list at its last use), takes a use
// of `choisi` (end(): none) and refers to it.
inline void ChangerTable(Noeud::ListeTables& liste, Noeud::PosiTable& courant,
                         Noeud::PosiTable choisi, int N)
{
  if (courant == choisi) return;
  if (courant != liste.end())
  {
    if ((*courant)(N + 1) <= 1)
      liste.erase(courant);
    else
      (*courant)(N + 1)--;
  }
  if (choisi != liste.end()) (*choisi)(N + 1)++;
  courant = choisi;
}

// One more use of t (a copy referring to the same table).
inline void PrendUsage(Noeud::ListeTables& liste, Noeud::PosiTable t, int N)
{
  if (t != liste.end()) (*t)(N + 1)++;
}

}  // namespace NoeudTables

#endif
