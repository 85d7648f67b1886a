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
// ---- SFE shells
#include "elements/sfe/TriaSfe.h"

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
  // ---- SFE shells
  Enregistre_sfe();
}
