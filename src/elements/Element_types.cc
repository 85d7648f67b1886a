// The element kinds of the program, registered family by family in a fixed order.

#include "elements/Element.h"
#include "elements/solid/Hexaedres.h"
// ---- tetrahedra
#include "elements/solid/Tetraedres.h"
// ---- pentahedra
#include "elements/solid/Pentaedres.h"
// ---- bars
#include "elements/bars/Barres.h"
// ---- beams
#include "elements/beams/PoutSimple1.h"
// ---- axisymmetric triangles and quadrangles
#include "elements/axisymmetric/QuadranglesAxi.h"
#include "elements/axisymmetric/TrianglesAxi.h"
// ---- plane and membrane triangles and quadrangles
#include "elements/membrane/QuadranglesMemb.h"
#include "elements/membrane/TrianglesMemb.h"
// ---- SFE shells
#include "elements/sfe/TriaSfe.h"
// ---- thermal bar
#include "elements/thermal/BielletteThermi.h"
// ---- point elements of the UMAT service
#include "umat/ElemPoint_CP.h"

void Element::Enregistre_types_du_programme()
{
  Enregistre_hexaedres();
  // ---- tetrahedra
  Enregistre_tetraedres();
  // ---- pentahedra
  Enregistre_pentaedres();
  // ---- bars
  Enregistre_barres();
  // ---- beams
  Enregistre_poutres();
  // ---- axisymmetric triangles and quadrangles
  Enregistre_triangles_axi();
  Enregistre_quadrangles_axi();
  // ---- plane and membrane triangles and quadrangles
  Enregistre_triangles_membrane();
  Enregistre_quadrangles_membrane();
  // ---- SFE shells
  Enregistre_sfe();
  // ---- thermal bar
  BielletteThermi::construcElementbiel.Enregistre();
  // ---- point elements of the UMAT service
  ElemPoint::construcElemPoint.Enregistre();
  ElemPoint_CP::construcElemPoint_CP.Enregistre();
}
