#ifndef NOEUD_TABLES_H
#define NOEUD_TABLES_H

// Bookkeeping of the shared index tables of nodes (used by the Noeud sources only).
// A table has N+2 entries: 1..N by key, N+1 use count, N+2 number of items. N is the
// number of keys when the table was built; the names added at run time make it grow, so
// use count and number of items are found from the table's own size.

#include "nodes/Noeud.h"

namespace NoeudTables {

// Use count and number of items of a table.
inline int& Usage(Tableau<int>& t) { return t(t.Taille() - 1); }
inline int NbItems(const Tableau<int>& t) { return t(t.Taille()); }

// Table of a layout of n items whose item i has the key cle(i): the first equal table of
// the list (entries 1..N; found without allocation), else a new table put at the front
// with use count 0.
template <class Cle>
Noeud::PosiTable ChoisirTable(Noeud::ListeTables& liste, int N, int n, Cle cle)
{
  // A table of n items with entry cle(i) = i for each i holds no other entry, so it
  // equals the wanted one on 1..N: compare by the keys only.
  for (auto it = liste.begin(); it != liste.end(); ++it)
  {
    const Tableau<int>& t = *it;
    if (t.Taille() != N + 2 || t(N + 2) != n) continue;
    bool egal = true;
    for (int i = 1; i <= n && egal; ++i) egal = (t(cle(i)) == i);
    if (egal) return it;
  }
  Tableau<int> t(N + 2);
  for (int i = 1; i <= n; ++i) t(cle(i)) = i;
  t(N + 2) = n;
  liste.push_front(t);
  return liste.begin();
}

// Gives up the use of `courant` (the table leaves the list at its last use), takes a use
// of `choisi` (end(): none) and refers to it.
inline void ChangerTable(Noeud::ListeTables& liste, Noeud::PosiTable& courant,
                         Noeud::PosiTable choisi)
{
  if (courant == choisi) return;
  if (courant != liste.end())
  {
    if (Usage(*courant) <= 1)
      liste.erase(courant);
    else
      Usage(*courant)--;
  }
  if (choisi != liste.end()) Usage(*choisi)++;
  courant = choisi;
}

// One more use of t (a copy referring to the same table).
inline void PrendUsage(Noeud::ListeTables& liste, Noeud::PosiTable t)
{
  if (t != liste.end()) Usage(*t)++;
}

// Entry k of a table, 0 for a key beyond the keys it was built with.
inline int Entree(const Tableau<int>& t, int k)
{
  return k <= t.Taille() - 2 ? t(k) : 0;
}

// Index of the first item of tab for which est(item) holds, searched from the hint to the
// end then from 1 to the item before the hint; the index found becomes the hint. The hint
// is shared by every node: one left beyond this table's size restarts at 1. 0 when none.
template <class T, class Est>
int ChercheDepuisIndice(const Tableau<T>& tab, short& posi, Est est)
{
  const int n = tab.Taille();
  if (n == 0) return 0;
  int h = posi;
  if (h < 1 || h > n) h = 1;
  for (int i = h; i <= n; ++i)
    if (est(tab(i)))
    {
      posi = static_cast<short>(i);
      return i;
    }
  for (int i = 1; i < h; ++i)
    if (est(tab(i)))
    {
      posi = static_cast<short>(i);
      return i;
    }
  return 0;
}

}  // namespace NoeudTables

#endif
