#ifndef COPIE_VECTEURS_H
#define COPIE_VECTEURS_H

// Owning copies of vectors, shared by the matrix classes of Resolin; internal to Resolin.

#include "containers/Tableau.h"
#include "geometry/Vecteur.h"

namespace resolin {

// Owning copy of v (a copy-constructed view would share v's storage).
inline Vecteur Copie(const Vecteur& v) { return Vecteur(v.Taille(), static_cast<const double*>(v.Pointeur_vect())); }

// Owning copies of every vector of b.
inline Tableau<Vecteur> Copie(const Tableau<Vecteur>& b)
{
  Tableau<Vecteur> x(b.Taille());
  for (int k = 1; k <= b.Taille(); ++k) x(k) = Copie(b(k));
  return x;
}

}  // namespace resolin

#endif
