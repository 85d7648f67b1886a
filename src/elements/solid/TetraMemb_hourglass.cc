// Hourglass control of the tetrahedra: only a kind with a hourglass reference element
// keeps the control; its internal element is the basic kind of its interpolation.

#include "elements/solid/TetraMemb.h"

Element* TetraMemb::Complet_Hourglass(LoiAbstraiteGeneral* loi, const BlocGen& bloc)
{
  // A kind without a hourglass reference element always ends with the control off.
  if (doCoMemb().elemGeomHourglass == nullptr) {
    type_stabHourglass = STABHOURGLASS_NON_DEFINIE;
    return this;
  }
  Init_hourglass_comp(*doCoMemb().elemGeomHourglass, "", loi, bloc);
  return this;
}
