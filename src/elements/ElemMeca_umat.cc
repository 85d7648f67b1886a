// Hook of the integration loops for the laws computed by an outside process: they are told
// which element and point they compute (the numbers travel in their requests).

#include "elements/ElemMeca.h"
#include "enums/Enum_comp.h"

void ElemMeca::Indique_pti_Umat(int i)
{
  const Enum_comp id = loiComp->Id_comport();
  if (id == LOI_VIA_UMAT || id == LOI_VIA_UMAT_CP)
    loiComp->Mise_a_jour_nbe_nbptinteg(num_elt, i);
}
