// Particular quantities of the quadrangles: those of every mechanical element, then the four
// thickness quantities (ElemMemb2D_loi.cc).

#include "elements/membrane/QuadraMemb.h"
#include "quantities/TypeQuelconque.h"

List_io<TypeQuelconque> QuadraMemb::Les_types_particuliers_internes(bool absolue) const
{
  return Types_particuliers_epaisseur(absolue);
}

void QuadraMemb::Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, int iteg)
{
  Grandeur_particuliere_epaisseur(absolue, liTQ, iteg);
}
