#ifndef CONTROLECOURBURESFE_H
#define CONTROLECOURBURESFE_H

// Checks of the curvature of the SFE shells made when a mesh is completed, on the initial
// positions (time 0):
// - the patch of an element that gives no curvature (a facet or a neighbouring triangle of
//   no area, a neighbour folded back onto the facet, a scheme that cannot solve it);
// - the patch test of the curvature scheme over a mesh. An exact quadratic transverse field
//   w = (k11 x^2 + 2 k12 x y + k22 y^2) / 2 is imposed on the patches of the elements around
//   each node whose patches are all complete; the bending energy of those elements, with the
//   node itself left free to take its best height, is compared with the exact one (the
//   constant curvature k over their facets). The scheme reproduces it on meshes of
//   one-direction diagonals and nearly on unstructured ones, whose local errors cancel; on
//   alternating or crossed diagonals it misses it by 10 % to 100 %, and the shells then
//   converge to a wrong deflection. The two ways a patch test fails are both measured: an
//   element curvature that differs from the exact one (SFE1, SFE2), and an exact element
//   curvature that still leaves the node forces of a constant moment unbalanced (SFE3,
//   SFE3C, exact for every quadratic field on its own patch).

#include <string>

#include "containers/Tableau.h"

class Element;
class SfeMembT;

class ControleCourbureSfe
{
 public:
  // True when the patch of e gives no curvature at time 0; raison says why, naming the
  // element's nodes. False for an element without its kind's data or in a space of
  // dimension other than 3.
  static bool Patch_degenere(SfeMembT& e, std::string& raison);

  // Result of the patch test over the SFE elements of a mesh.
  struct Bilan
  {
    int nb_elements_sfe = 0;  // SFE elements of the mesh
    int nb_noeuds = 0;        // nodes tested (every patch around them complete)
    int nb_elements = 0;      // elements around a node whose own deviation passes the threshold
    double ecart = 0.;        // relative deviation of the energy over all nodes tested, the
                              // largest over the quadratic fields
  };
  // The patch test over the SFE elements among elements (the others are passed over); a
  // node's own deviation is counted against seuil.
  static Bilan Test_champ_quadratique(const Tableau<Element*>& elements, double seuil);

  // Deviation beyond which a mesh is reported.
  static constexpr double seuil_maillage = 0.1;

  // The sides without neighbour of the SFE elements among elements across which the shell
  // is curved at time 0: the schemes take a zero curvature across such a side, which is
  // right at the edges of a shell flat across them (a plate, the curved ends of a cylinder)
  // and stiffens one curved across them (the straight free edges of a cylinder). The
  // curvature across the side is that of the elements with a neighbour across every side
  // around its element's vertices; it counts when it turns the normal by more than seuil
  // over the side's length.
  static int Bords_libres_courbes(const Tableau<Element*>& elements, double seuil);
  // Angle beyond which a free side is reported.
  static constexpr double seuil_bord_libre = 1.e-3;
};

#endif
