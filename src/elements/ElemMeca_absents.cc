// Hooks of the integration loops whose features this build does not have yet: transverse
// stabilisation, external-program laws. Each does nothing
// when its data are absent (no stabilisation record, hourglass kind 0), which is the only
// state the element can reach here, and stops with a clear message if ever asked for real work.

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

void ElemMeca::Cal_implicit_StabMembBiel(int, const Met_abstraite::Impli&, const int&, const double&,
                                         Tableau<double>*)
{
  if (pt_StabMembBiel != nullptr)
    Non_disponible("stabilisation transversale", "ElemMeca::Cal_implicit_StabMembBiel(...");
}

void ElemMeca::Cal_explicit_StabMembBiel(int, const Met_abstraite::Expli_t_tdt&, const int&, const double&,
                                         Tableau<double>*)
{
  if (pt_StabMembBiel != nullptr)
    Non_disponible("stabilisation transversale", "ElemMeca::Cal_explicit_StabMembBiel(...");
}

void ElemMeca::Indique_pti_Umat(int)
{
  const Enum_comp id = loiComp->Id_comport();
  if (id == LOI_VIA_UMAT || id == LOI_VIA_UMAT_CP)
    Non_disponible("loi via Umat", "ElemMeca::Indique_pti_Umat(int)");
}

