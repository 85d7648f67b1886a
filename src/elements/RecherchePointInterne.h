#ifndef RECHERCHEPOINTINTERNE_H
#define RECHERCHEPOINTINTERNE_H

// The search of the local coordinates of a point of space in an element, by corrections
// from the natural bases of the element's metric, the estimate brought back into the
// reference element after each step. Shared by the element bases; what the result means
// (inside, on the frontier, outside) is left to them.

#include "containers/Tableau.h"

class Coordonnee;
class ElemGeomC0;
class Mat_pleine;
class Met_abstraite;
class Noeud;
class ParaAlgoControle;
class Vecteur;
class BaseB;
class BaseH;

class RecherchePointInterne
{
 public:
  // Position and bases operations of the metric at the chosen time.
  typedef const Coordonnee& (Met_abstraite::*Operation_PointM)(const Tableau<Noeud*>&, const Vecteur&);
  typedef void (Met_abstraite::*Operation_BaseND)(const Tableau<Noeud*>&, const Mat_pleine&, const Vecteur&,
                                                  BaseB&, BaseH&);

  // th (of the reference element's dimension) receives the local coordinates of M on the
  // nodes tab: a first estimate from the bases at the origin, then corrections until one
  // is below the control parameters' tolerance, or the estimate has been outside the
  // element too many times in a row, or after their number of corrections (then, at a
  // print level above 3, a warning ending with lieu, and the first estimate). Returns the
  // last estimate brought back into the element.
  static Coordonnee Coordonnees_locales(ElemGeomC0& elGeom, Met_abstraite& met, Operation_PointM point_M,
                                        Operation_BaseND base_ND, const Tableau<Noeud*>& tab, const Coordonnee& M,
                                        const ParaAlgoControle& pa, Coordonnee& th, const char* lieu);
};

#endif
