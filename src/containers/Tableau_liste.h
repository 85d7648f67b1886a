#ifndef TABLEAU_LISTE_H
#define TABLEAU_LISTE_H

// A Tableau written out in place: Liste({a, b, c}).

#include <initializer_list>

#include "containers/Tableau.h"

// The values of l in order, element 1 first.
template <class T>
Tableau<T> Liste(std::initializer_list<T> l)
{
  Tableau<T> t(static_cast<int>(l.size()));
  int i = 1;
  for (const T& x : l)
    t(i++) = x;
  return t;
}

#endif
