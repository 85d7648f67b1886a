// Transfers of element values to the containers of the mesh's nodes: each element
// extrapolates (or accumulates) its own values; the mesh runs them in order.

#include "elements/Element.h"
#include "enums/Ddl_enum_etendu.h"
#include "mesh/Maillage.h"
#include "quantities/TypeQuelconque.h"

void Maillage::TransfertPtIntegAuNoeud(Element& e, const List_io<Ddl_enum_etendu>& lienu,
                                       const Tableau<Tableau<double> >& val, int cas)
{
  e.TransfertAjoutAuNoeuds(lienu, val, cas);
}

void Maillage::TransfertPtIntegAuNoeud(Element& e, const Tableau<List_io<TypeQuelconque> >& val,
                                       List_io<TypeQuelconque>& liQ, int cas)
{
  e.TransfertAjoutAuNoeuds(val, liQ, cas);
}

void Maillage::Accumul_aux_noeuds(const List_io<Ddl_enum_etendu>& lienu, List_io<TypeQuelconque>& liQ, int cas)
{
  for (int i = 1; i <= tab_element.Taille(); ++i)
    tab_element(i)->Accumul_aux_noeuds(lienu, liQ, cas);
}
