/*
 * Provides the template code of the wedge kinds, enters their builders in the element factory, and
 * completes an 18-node wedge from an incomplete one. The header declares each SolideType
 * instantiation extern, so other units take the compiled members from here. Registration hands the
 * factory the address of each kind's static cons object, through which elements are later made.
 * Construct_from_imcomplet takes over existing node pointers, then has the missing nodes made and
 * computes their numbering bounds.
 */
#include "elements/solid/Pentaedres.h"

#include "containers/Basiques.h"
#include "nodes/Noeud.h"

// ---------------------------------------------------------------------------------------
// Conversion of a 15-node wedge
// ---------------------------------------------------------------------------------------

std::list<Noeud*> PentaQComp::Construct_from_imcomplet(const Element& incomplete, std::list<DeuxEntiers>& bounds,
                                                        int node_count)
{
  const Tableau<Noeud*>& source = incomplete.Tab_noeud_const();
  tab_noeud.Change_taille(nombre_V.nbne);
  // Pointers are copied, so both elements designate the same nodes. A 15-node source fills entries
  // 1 to 15 and leaves 16 to 18 to the new nodes.
  for (int i = 1; i <= source.Taille(); i++) tab_noeud(i) = source(i);
  std::list<Noeud*> li = Nouveaux_noeuds(incomplete, 16, 18, node_count);
  // Nodes 16, 17, 18 are the centres of faces 3, 5, 2: bounds over their eight other nodes.
  bounds.clear();
  const Tableau<Tableau<int> >& nonf = ElementGeometrique_const().Nonf();
  // The face order must stay that of nodes 16, 17 and 18: entry k of bounds goes with entry k of
  // the returned list.
  for (int f : {3, 5, 2}) bounds.push_back(Bornes(*this, nonf(f), 8));
  return li;
}

// ---------------------------------------------------------------------------------------
// Instantiations and registration
// ---------------------------------------------------------------------------------------

template class SolideType<PentaL, PentaMemb, penta::K_PentaL>;
// Each line matches an extern declaration of the header; a kind declared there but absent here
// would leave its members undefined at link time.
template class SolideType<PentaL_cm1pti, PentaMemb, penta::K_PentaL_cm1pti>;
template class SolideType<PentaL_cm6pti, PentaMemb, penta::K_PentaL_cm6pti>;
template class SolideType<PentaQ, PentaMemb, penta::K_PentaQ>;
template class SolideType<PentaQ_cm3pti, PentaMemb, penta::K_PentaQ_cm3pti>;
template class SolideType<PentaQ_cm9pti, PentaMemb, penta::K_PentaQ_cm9pti>;
template class SolideType<PentaQ_cm12pti, PentaMemb, penta::K_PentaQ_cm12pti>;
template class SolideType<PentaQ_cm18pti, PentaMemb, penta::K_PentaQ_cm18pti>;
template class SolideType<PentaQComp, PentaMemb, penta::K_PentaQComp>;
template class SolideType<PentaQComp_cm9pti, PentaMemb, penta::K_PentaQComp_cm9pti>;
template class SolideType<PentaQComp_cm12pti, PentaMemb, penta::K_PentaQComp_cm12pti>;
template class SolideType<PentaQComp_cm18pti, PentaMemb, penta::K_PentaQComp_cm18pti>;

void Enregistre_pentaedres()
{
  PentaL::cons.Enregistre();
  PentaL_cm1pti::cons.Enregistre();
  PentaL_cm6pti::cons.Enregistre();
  PentaQ::cons.Enregistre();
  PentaQ_cm3pti::cons.Enregistre();
  PentaQ_cm9pti::cons.Enregistre();
  PentaQ_cm12pti::cons.Enregistre();
  PentaQ_cm18pti::cons.Enregistre();
  PentaQComp::cons.Enregistre();
  PentaQComp_cm9pti::cons.Enregistre();
  PentaQComp_cm12pti::cons.Enregistre();
  PentaQComp_cm18pti::cons.Enregistre();
}
