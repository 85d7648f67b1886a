#include "elements/solid/Pentaedres.h"

#include "containers/Basiques.h"
#include "mesh/Noeud.h"

// ---------------------------------------------------------------------------------------
// Conversion of a 15-node wedge
// ---------------------------------------------------------------------------------------

std::list<Noeud*> PentaQComp::Construct_from_imcomplet(const Element& incomplete, std::list<DeuxEntiers>& bounds,
                                                        int node_count)
{
  Element& src = const_cast<Element&>(incomplete);
  const Tableau<Noeud*>& source = incomplete.Tab_noeud_const();
  std::list<Noeud*> li;
  tab_noeud.Change_taille(nombre_V.nbne);
  for (int i = 1; i <= source.Taille(); i++) tab_noeud(i) = source(i);
  Noeud* n1 = tab_noeud(1);
  for (int k = 16; k <= 18; k++) {
    Noeud* nouveau = new Noeud(*n1);
    nouveau->Change_num_noeud(node_count + (k - 15));
    tab_noeud(k) = nouveau;
  }
  ConstTabDdl();
  const Tableau<Coordonnee>& ref = ElementGeometrique_const().PtelemRef();
  const bool tdt = n1->Tdt();
  const bool en_service = n1->Existe_ici(X1) && n1->En_service(X1);
  for (int k = 16; k <= 18; k++) {
    Noeud* nouveau = tab_noeud(k);
    if (tdt) {
      Tableau<Coordonnee> M(3);
      src.Point_physique(ref(k), M);
      nouveau->Change_coord0(M(1));
      nouveau->Change_coord1(M(2));
      nouveau->Change_coord2(M(3));
    }
    else if (en_service) {
      Tableau<Coordonnee> M(2);
      src.Point_physique(ref(k), M);
      nouveau->Change_coord0(M(1));
      nouveau->Change_coord1(M(2));
    }
    else {
      Coordonnee M(3);
      src.Point_physique(ref(k), M, TEMPS_0);
      nouveau->Change_coord0(M);
    }
    li.push_back(nouveau);
  }
  // Nodes 16, 17, 18 are the centres of faces 3, 5, 2: bounds over their eight other nodes.
  bounds.clear();
  const Tableau<Tableau<int> >& nonf = ElementGeometrique_const().Nonf();
  for (int f : {3, 5, 2}) {
    int mini = Num_noeud(nonf(f)(1)), maxi = mini;
    for (int i = 2; i <= 8; i++) {
      const int m = Num_noeud(nonf(f)(i));
      if (m < mini) mini = m;
      if (m > maxi) maxi = m;
    }
    bounds.push_back(DeuxEntiers(mini, maxi));
  }
  return li;
}

// ---------------------------------------------------------------------------------------
// Instantiations and registration
// ---------------------------------------------------------------------------------------

template class SolideType<PentaL, PentaMemb, penta::K_PentaL>;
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
