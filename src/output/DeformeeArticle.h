#ifndef DEFORMEEARTICLE_H
#define DEFORMEEARTICLE_H

// Surface dataset of the deformed shape of a small test assembly: one or two linear
// hexahedra, possibly joined to a bar. Each hexahedron face is drawn as n x n four-point
// facets on the bilinear surface through its deformed corners; a segment is the
// degenerate facet (a, b, a, a). Point numbers are 1-based.

#include <iosfwd>
#include <string>

#include "containers/Tableau.h"
#include "geometry/Coordonnee.h"

class LesMaillages;
class Noeud;

class DeformeeArticle
{
 public:
  // Surface of the hexahedron of the first eight nodes of tab, each face cut n x n (n >= 1).
  static void ZoomElem(const Tableau<Noeud*>& tab, int n, Tableau<Coordonnee>& points,
                       Tableau<Tableau<int> >& facettes);
  // Initial corners and the twelve initial edges of the hexahedron; n is not used.
  static void InitialC(const Tableau<Noeud*>& tab, int n, Tableau<Coordonnee>& points,
                       Tableau<Tableau<int> >& facettes);
  // Dataset of the assembly of case cas (1 to 5; negative adds the initial edges). False,
  // with a message, when the case, n or the needed elements do not fit; the tables are
  // then empty.
  static bool Construit(const LesMaillages& lesMail, int cas, int n, Tableau<Coordonnee>& points,
                        Tableau<Tableau<int> >& facettes);
  // Writes the dataset in the "fe" text form.
  static void Ecrit(std::ostream& sort, const Tableau<Coordonnee>& points, const Tableau<Tableau<int> >& facettes);
  // The whole operation: asks the case and n on the console and writes <racine>.def
  // (left empty when the case is none of 1 to 5 or cannot be built).
  static void Execute(const LesMaillages& lesMail, const std::string& racine);

  // Deformed position of a node: at t+dt when it exists, else the initial one.
  static const Coordonnee& Deformee(const Noeud& noe);
};

#endif
