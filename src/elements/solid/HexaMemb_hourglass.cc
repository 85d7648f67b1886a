// Hourglass control of the hexahedra: the kinds with a hourglass reference element hand
// the block to the mechanical element with the variant of their fully integrated sibling.

#include "elements/solid/HexaMemb.h"

Element* HexaMemb::Complet_Hourglass(LoiAbstraiteGeneral* loi, const BlocGen& bloc)
{
  // A kind without a hourglass reference element always ends with the control off.
  if (doCoMemb().elemGeomHourglass == nullptr) {
    type_stabHourglass = STABHOURGLASS_NON_DEFINIE;
    return this;
  }
  const std::string variante = (id_interpol == QUADRATIQUE || id_interpol == QUADRACOMPL) ? "_cm27pti" : "";
  Init_hourglass_comp(*doCoMemb().elemGeomHourglass, variante, loi, bloc);
  return this;
}
