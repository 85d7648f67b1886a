#ifndef LESMAILLAGES_BOUCLES_H
#define LESMAILLAGES_BOUCLES_H

// Loops of the collection's own files over every node or element of meshes 1..nb, meshes
// in order, then nodes (elements) in table order.

#include "containers/Tableau.h"
#include "mesh/Maillage.h"

namespace lesmaillages {

template <class F>
void PourChaqueNoeud(const Tableau<Maillage*>& tab, int nb, F f)
{
  for (int i = 1; i <= nb; ++i)
  {
    const Maillage& m = *tab(i);
    const int nbn = m.Nombre_noeud();
    for (int j = 1; j <= nbn; ++j)
      f(m.Noeud_mail(j));
  }
}

template <class F>
void PourChaqueElement(const Tableau<Maillage*>& tab, int nb, F f)
{
  for (int i = 1; i <= nb; ++i)
  {
    const Maillage& m = *tab(i);
    const int nbe = m.Nombre_element();
    for (int j = 1; j <= nbe; ++j)
      f(m.Element_mail(j));
  }
}

}  // namespace lesmaillages

#endif
