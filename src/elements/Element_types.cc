// The element kinds of the program, registered family by family in a fixed order.

#include "elements/Element.h"
#include "elements/solid/Hexaedres.h"
// ---- pentahedra
#include "elements/solid/Pentaedres.h"

void Element::Enregistre_types_du_programme()
{
  Enregistre_hexaedres();
  // ---- pentahedra
  Enregistre_pentaedres();
}
