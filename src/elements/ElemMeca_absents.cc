// Hooks of the integration loops whose features this build does not have yet:
// external-program laws. The hook does nothing for the other laws, and stops with a clear
// message if ever asked for real work.

#include <iostream>

#include "elements/ElemMeca.h"
#include "enums/Enum_comp.h"
#include "frame/Verif.h"

namespace {

[[noreturn]] void Non_disponible(const char* quoi, const char* fonction)
{
  KV_ARRET("\n *** " << quoi << " : non disponible dans cette version " << "\n " << fonction << "\n");
}

}  // namespace

void ElemMeca::Indique_pti_Umat(int)
{
  const Enum_comp id = loiComp->Id_comport();
  if (id == LOI_VIA_UMAT || id == LOI_VIA_UMAT_CP)
    Non_disponible("loi via Umat", "ElemMeca::Indique_pti_Umat(int)");
}

