#ifndef LESVALVECPROPRES_H
#define LESVALVECPROPRES_H

// The eigenvalues and eigenvectors of a linear buckling calculation, numbered from 1.

#include <iosfwd>

#include "containers/Tableau.h"
#include "numerics/VeurPropre.h"

class LesValVecPropres
{
 public:
  // No entry.
  LesValVecPropres() : tab() {}
  // A copy of the table.
  explicit LesValVecPropres(const Tableau<VeurPropre>& t) : tab(t) {}
  LesValVecPropres(const LesValVecPropres& a) : tab(a.tab) {}
  LesValVecPropres& operator=(const LesValVecPropres& a)
  {
    tab = a.tab;
    return *this;
  }
  ~LesValVecPropres() {}

  // The pairs (entries 1 .. Taille()).
  const Tableau<VeurPropre>& Tab() const { return tab; }

  // Writes the listing of the buckling report: a header, then each value and vector
  // between separator lines.
  void Affiche(std::ostream& sort) const;

 private:
  Tableau<VeurPropre> tab;
};

#endif
