/*
 * Builds quadratic hexahedra from lower-order ones, and instantiates and registers the twelve
 * kinds. Both conversions take over the source's node pointers, obtain the missing nodes from
 * Nouveaux_noeuds, and return them beside a list of node-number bounds. The two lists run in
 * parallel, so their orders must be changed together.
 */
#include "elements/solid/Hexaedres.h"

#include "containers/Basiques.h"
#include "nodes/Noeud.h"

// ---------------------------------------------------------------------------------------
// Conversions
// ---------------------------------------------------------------------------------------

std::list<Noeud*> HexaQ::Construct_from_lineaire(const Element& elemLin, std::list<DeuxEntiers>& a_garder,
                                                  int num_noeud)
{
  tab_noeud.Change_taille(nombre_V.nbne);
  // Pointers are copied, so both elements refer to the same corner nodes.
  for (int i = 1; i <= 8; i++) tab_noeud(i) = elemLin.Tab_noeud_const()(i);
  std::list<Noeud*> li = Nouveaux_noeuds(elemLin, 9, 20, num_noeud);
  a_garder.clear();
  const Tableau<Tableau<int> >& aretes = ElementGeometrique_const().NonS();
  for (int e = 1; e <= 12; e++) {
    Tableau<int> bouts(2);
    bouts(1) = aretes(e)(1);
    // The ends are the first and last entries of the edge's list: with three nodes, entries 1 and
    // 3 are used and the mid-edge node is skipped.
    bouts(2) = aretes(e)(aretes(e).Taille());
    a_garder.push_back(Bornes(*this, bouts, 2));
  }
  return li;
}

std::list<Noeud*> HexaQComp::Construct_from_imcomplet(const Element& incomplete, std::list<DeuxEntiers>& bounds,
                                                       int node_count)
{
  const Tableau<Noeud*>& source = incomplete.Tab_noeud_const();
  tab_noeud.Change_taille(nombre_V.nbne);
  for (int i = 1; i <= source.Taille(); i++) tab_noeud(i) = source(i);
  std::list<Noeud*> li = Nouveaux_noeuds(incomplete, 21, 27, node_count);
  bounds.clear();
  // Nodes 21..26 are the centres of faces 1, 3, 5, 6, 2, 4.
  const int faces[6] = {1, 3, 5, 6, 2, 4};
  const Tableau<Tableau<int> >& nonf = ElementGeometrique_const().Nonf();
  // Only the first eight of a face's nine nodes are passed on, which leaves out the centre being
  // bounded. The third pass, for instance, takes face 5 and gives the bounds of node 23.
  for (int f : faces) bounds.push_back(Bornes(*this, nonf(f), 8));
  Tableau<int> vingt(20);
  for (int i = 1; i <= 20; i++) vingt(i) = i;
  // Seventh and last entry, for node 27: its bounds span the twenty nodes of the source element.
  bounds.push_back(Bornes(incomplete, vingt, 20));
  return li;
}

// ---------------------------------------------------------------------------------------
// Instantiations and registration
// ---------------------------------------------------------------------------------------

template class SolideType<Hexa, HexaMemb, hexa::K_Hexa>;
// Each line pairs with an extern template declaration in the header; a kind declared there but not
// instantiated here would fail at link time.
template class SolideType<Hexa_cm1pti, HexaMemb, hexa::K_Hexa_cm1pti>;
template class SolideType<Hexa_cm27pti, HexaMemb, hexa::K_Hexa_cm27pti>;
template class SolideType<Hexa_cm64pti, HexaMemb, hexa::K_Hexa_cm64pti>;
template class SolideType<HexaQ, HexaMemb, hexa::K_HexaQ>;
template class SolideType<HexaQ_cm1pti, HexaMemb, hexa::K_HexaQ_cm1pti>;
template class SolideType<HexaQ_cm27pti, HexaMemb, hexa::K_HexaQ_cm27pti>;
template class SolideType<HexaQ_cm64pti, HexaMemb, hexa::K_HexaQ_cm64pti>;
template class SolideType<HexaQComp, HexaMemb, hexa::K_HexaQComp>;
template class SolideType<HexaQComp_cm1pti, HexaMemb, hexa::K_HexaQComp_cm1pti>;
template class SolideType<HexaQComp_cm27pti, HexaMemb, hexa::K_HexaQComp_cm27pti>;
template class SolideType<HexaQComp_cm64pti, HexaMemb, hexa::K_HexaQComp_cm64pti>;

void Enregistre_hexaedres()
{
  // Order of the calls: linear, quadratic, complete, and within each the plain kind, then 1, 27
  // and 64 points.
  Hexa::cons.Enregistre();
  Hexa_cm1pti::cons.Enregistre();
  Hexa_cm27pti::cons.Enregistre();
  Hexa_cm64pti::cons.Enregistre();
  HexaQ::cons.Enregistre();
  HexaQ_cm1pti::cons.Enregistre();
  HexaQ_cm27pti::cons.Enregistre();
  HexaQ_cm64pti::cons.Enregistre();
  HexaQComp::cons.Enregistre();
  HexaQComp_cm1pti::cons.Enregistre();
  HexaQComp_cm27pti::cons.Enregistre();
  HexaQComp_cm64pti::cons.Enregistre();
}
