#ifndef OBJETS_GEOMVIEW_H
#define OBJETS_GEOMVIEW_H

// Text pieces shared by the geomview drawing orders: the points, the triangles and edges
// of a mesh or of its boundary, and the bodies of the OFF (faces) and SKEL (edges) objects
// of the main geomview file.

#include <array>
#include <iosfwd>
#include <list>
#include <string>
#include <vector>

class Coordonnee;
class Front;
class LesMaillages;

class Objets_geomview
{
 public:
  // Three node indices (node number minus 1) of a linear triangle.
  using Triangle = std::array<int, 3>;
  // Node indices of an edge, in the order of the reference element.
  using Arete = std::vector<int>;

  // A point: the first component in a width of 16, every component at 16 significant
  // digits followed by a blank, then a 0 in a width of 16 and a blank for each component
  // missing up to 3 in the problem's dimension. The precision stays set on the stream.
  static void Point(std::ostream& sort, const Coordonnee& M);
  // Initial coordinates of the nodes of mesh n, in node order.
  static std::vector<Coordonnee> Points_initiaux(LesMaillages& lesMail, int n);
  // Triangles of every face of every element of mesh n (elements, faces, triangles in
  // order). A triangle that does not hold 3 nodes prints the error with the name line
  // appel and stops the run.
  static std::vector<Triangle> Triangles_elements(LesMaillages& lesMail, int n, const std::string& appel);
  // Edges of every element of mesh n (elements, edges in order).
  static std::vector<Arete> Aretes_elements(LesMaillages& lesMail, int n);
  // Triangles of the boundary elements of a list (in list order); an entry without a
  // boundary element adds none. Same check as Triangles_elements.
  static std::vector<Triangle> Triangles_frontiere(std::list<Front>& frontiere, const std::string& appel);

  // Body of an OFF object, from its head comment to "\n    } )": counts, points, then each
  // triangle with the colour rgb.
  static void Corps_OFF(std::ostream& sort, const std::vector<Coordonnee>& points,
                        const std::vector<Triangle>& triangles, const std::array<double, 3>& rgb);
  // Body of a SKEL object, from its head comment to "\n    } )": counts, points, then
  // each edge with the colour rgb.
  static void Corps_SKEL(std::ostream& sort, const std::vector<Coordonnee>& points,
                         const std::vector<Arete>& aretes, const std::array<double, 3>& rgb);

  // The text with every double quote, backslash and control character replaced by '_':
  // what goes into a comment line or a name of the file can then neither end the line
  // nor open a string.
  static std::string Texte_sur(const std::string& texte);
};

#endif
