#ifndef CREATIONSFE_H
#define CREATIONSFE_H

// What the conversion of a triangle mesh into SFE shells needs of the elements: an SFE
// element of a kind built on an extended node table, the thickness of an element, and the
// check of the initial curvature of an SFE element.

#include "containers/Tableau.h"
#include "enums/Enum_interpol.h"

class Coordonnee;
class Element;
class Noeud;

class CreationSfe
{
 public:
  // A new SFE element (owned by the caller) of the kind chosen by interpol and the
  // integration choice choix: SFE1 (2 or 5 points through the thickness), SFE2, SFE3
  // (2, 3, 4, 5, 6, 7, 12 or 13), SFE3C, QSFE1, QSFE3, SFE3_3D (nodal thickness, h
  // unused); number num of mesh mail, thickness h, node table tab (own nodes then the
  // three outer nodes). Null for any other kind or choice.
  static Element* Nouvel_element(Enum_interpol interpol, int choix, double h, int mail, int num,
                                 const Tableau<Noeud*>& tab);
  // The initial thickness of element e at the integration point nearest to M; 0 for an
  // element without thickness.
  static double Epaisseur_initiale(Element& e, const Coordonnee& M);
  // Initial curvature check of an SFE element: 1 normal at every point, 0 abnormal at a
  // point, -1 the check failed; 1 for an element that is not an SFE element.
  static int Test_courbure_initiale(Element& e, double limite);
};

#endif
